#pragma once

#include <QObject>

class Partner;
class PartnerGroup;

// The optimistic check before a partner or group is stored: did somebody else change or delete it
// since it was read? Asks the user where it matters; stores nothing itself.
class SimpleLockingHelper : public QObject {
    Q_OBJECT

public:
    enum class Verdict {
        // Nobody else wrote the row, or the user chose to overwrite what they wrote: the caller stores.
        MayStore,
        // The user chose to keep the other user's version: nothing is stored.
        KeepTheirs,
        // The stored row could not be read (the database is locked or lost): the check cannot tell,
        // so nothing may be stored; the caller reports the store as failed.
        NotChecked
    };
    Q_ENUM(Verdict)

    static Verdict storePartner(Partner* partner);
    static Verdict storePartnerGroup(PartnerGroup* group);

private:
    SimpleLockingHelper() = delete;
};
