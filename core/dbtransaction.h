#pragma once

// One transaction on the main connection for the lifetime of the object: begun at construction,
// committed at destruction. It never rolls back; a caller that must undo calls
// DBObjectManager::rollbackTransaction() itself.
class DBTransaction {
public:
    DBTransaction();
    ~DBTransaction();
    DBTransaction(const DBTransaction&) = delete;
    DBTransaction& operator=(const DBTransaction&) = delete;
};
