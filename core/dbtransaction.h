#pragma once

#include <memory>

class DBNoWait;

// One transaction on the main connection for the lifetime of the object: begun at construction,
// committed at destruction unless commit() or rollback() ended it before. Inside another transaction it
// joins that one, whose outermost end commits. A transaction in which a statement was refused cannot
// stand whole: its commit rolls it back and reports false, so that a caller reports a store as done only
// when all of it is stored. A commit that fails is rolled back by the manager.
class DBTransaction {
public:
    // How a transaction meets another program's lock on the database, at its beginning, at any statement
    // and at its commit (which must wait for the readers of a SQLite file to finish): it waits out the
    // busy time-out (a store the user asked for), or gives up at once (the work of timers, which try
    // again later, and what nobody waits for, such as the state of a closing window).
    enum LockWait { WaitForLock, GiveUpWhenLocked };

    explicit DBTransaction(LockWait wait = WaitForLock);
    ~DBTransaction();
    DBTransaction(const DBTransaction&) = delete;
    DBTransaction& operator=(const DBTransaction&) = delete;

    // False when the transaction could not begin (another program holds the file, the connection is
    // lost): nothing written in its scope is sent.
    bool isBegun() const { return begun; }
    // Commits now, for a caller that reports whether its work was stored; false when it was not.
    bool commit();
    // Undoes the transaction's work, for a caller whose statement failed.
    void rollback();

private:
    // Held from the beginning to the end of a transaction that gives up when locked.
    std::unique_ptr<DBNoWait> noWait;
    bool begun = false;
    bool ended = false;
};
