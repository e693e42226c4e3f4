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
// Where somebody did, the lock is given up before the user is asked (the window holds while the box
// stands, see ModalHold); on Yes the write is tried again against the stamp read then, in a transaction
// of its own. Every write of a partner's or group's row goes through here. Call it outside any
// transaction: it must be able to give the lock up. Before each try the busy cursor shows, since
// beginning the transaction may wait for another program's lock. The records must outlive the call;
// should one go while the user is asked, nothing is written (NotStored).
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

    // Where a partner stands in the tree: as stored (the details pane edits its name and details, never
    // its group), or as the caller edited it (the new-partner command files it where the user chose).
    enum class Filing { AsStored, AsEdited };

    // The whole row: write stores the record, inside the transaction. A record whose group (or parent
    // group) was deleted by another user goes to the top level after a warning; one that was deleted is
    // restored after a warning; one that was changed is overwritten only when the user says so, and then
    // keeps the favourite mark that the row holds and, filed as stored, its group (a group keeps its
    // parent group): no answer about a name moves a partner back or takes its mark away. KeepTheirs: the
    // record holds the row as stored. Stored: the record holds what the database holds, stamp included.
    static Outcome storePartner(Partner* partner, const std::function<void()>& write,
                                Filing filing = Filing::AsStored);
    static Outcome storePartnerGroup(PartnerGroup* group, const std::function<void()>& write);
    // A deleted partner brought back by write, which also restores the deleted groups above it: that the
    // row and its groups are deleted is what the restore expects; a row that another user changed (or
    // restored) meanwhile is asked about as by storePartner.
    static Outcome restorePartner(Partner* partner, const std::function<void()>& write);

    // Some columns of the rows of records of one class (a move, a favourite mark, a rename): write runs
    // the statements that write them, false when refused or undone. Another user's values of other
    // columns stay as they are, so only a change of one of these columns is asked about; a deleted row
    // refuses the write. Whatever the outcome, the records then hold their stored rows whole (a partner's
    // ID record and settings too, unless the database refused).
    static Outcome storeColumns(const QList<DBObjectBase*>& records, const QStringList& columns,
                                const std::function<bool()>& write);

private:
    SimpleLockingHelper() = delete;
};
