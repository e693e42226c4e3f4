#pragma once

#include <QObject>

class Partner;
class PartnerGroup;

// The optimistic check before a partner or group is stored: did somebody else change or delete it
// since it was read? Asks the user where it matters; stores nothing itself.
class SimpleLockingHelper : public QObject {
    Q_OBJECT

public:
    static bool storePartner(Partner* partner);
    static bool storePartnerGroup(PartnerGroup* group);

private:
    SimpleLockingHelper() = delete;
};
