#pragma once

// One transaction on the main connection for the lifetime of the object: begun at construction,
// committed at destruction unless commit() ended it before. It never rolls back on its own account; a
// caller that must undo calls DBObjectManager::rollbackTransaction() itself. A commit that fails is rolled
// back by the manager.
class DBTransaction {
public:
    DBTransaction();
    ~DBTransaction();
    DBTransaction(const DBTransaction&) = delete;
    DBTransaction& operator=(const DBTransaction&) = delete;

    // Commits now, for a caller that reports whether its work was stored; false when it was not.
    bool commit();
    // Undoes the transaction's work, for a caller whose statement failed.
    void rollback();

private:
    bool ended = false;
};
