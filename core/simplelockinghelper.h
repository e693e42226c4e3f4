#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class DBObjectBase;
class Partner;
class PartnerGroup;

// The check against other users' changes and the write it guards, as one step: the check runs inside the
// write's transaction, with the rows locked, and compares the stamp that a record read with the stored one
// exactly, so that nobody can write between the check and the write, not even within the same second.
// Where somebody did, the lock is given up before the user is asked; on Yes the write is tried again
// against the stamp read then. Every write of a partner's or group's row goes through here. Call it
// outside any transaction: it must be able to give the lock up.
class SimpleLockingHelper : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        // Written: nobody else wrote the row, or the user chose to overwrite what they wrote.
        Stored,
        // The user chose to keep the other user's version: nothing is written, and the record holds the
        // stored row.
        KeepTheirs,
        // A write of some columns found a row that another user deleted: nothing is written, and the
        // records hold the stored rows.
        Deleted,
        // The database refused the check or the write (logged), or the write undid itself: nothing is
        // written.
        NotStored
    };
    Q_ENUM(Outcome)

    // The whole row: write stores the record (the values it holds then are the user's). A record whose
    // group (or parent group) was deleted by another user goes to the top level after a warning; one
    // that was deleted is restored after a warning; one that was changed is overwritten only when the user
    // says so. Stored: the record holds the stamp as the database holds it.
    static Outcome storePartner(Partner* partner, const std::function<void()>& write);
    static Outcome storePartnerGroup(PartnerGroup* group, const std::function<void()>& write);

    // Some columns of the rows of records of one class (a move, a favourite mark, a rename): write runs
    // the statements that write them, false when refused or undone. Another user's values of other
    // columns stay as they are, so only a change of one of these columns is asked about; a deleted row
    // refuses the write. Whatever the outcome, the records then hold their stored rows whole.
    static Outcome storeColumns(const QList<DBObjectBase*>& records, const QStringList& columns,
                                const std::function<bool()>& write);

private:
    SimpleLockingHelper() = delete;
};
