#pragma once

#include <QString>

// A point inside the open transaction on the main connection to which the writes made after it can be
// taken back alone: one refused step of a long transaction (a line of an import pass) then undoes what
// that step wrote, and nothing that came before it.
class DBSavepoint {
public:
    explicit DBSavepoint(const QString& name);
    ~DBSavepoint();
    DBSavepoint(const DBSavepoint&) = delete;
    DBSavepoint& operator=(const DBSavepoint&) = delete;

    // Undoes every write since the savepoint was set; the transaction stays open.
    void rollback();

private:
    bool run(const QString& statement);

    QString name;
    bool isSet = false;
};
