#pragma once

#include <QString>

// A point inside the open transaction to which the writes made after it can be taken back alone: one
// refused step of a long transaction (a line of an import pass) then undoes what that step wrote, and
// nothing that came before it; the transaction can stand again as it stood at the savepoint.
class DBSavepoint {
public:
    // What the savepoint has to undo: writes of several statements, or those of one statement alone,
    // which the database undoes by itself when it refuses the statement (then nothing is sent for the
    // savepoint; only the refusal is taken back).
    enum Span { SeveralStatements, OneStatement };

    explicit DBSavepoint(const QString& name, Span span = SeveralStatements);
    ~DBSavepoint();
    DBSavepoint(const DBSavepoint&) = delete;
    DBSavepoint& operator=(const DBSavepoint&) = delete;

    // Whether the database refused a statement since the savepoint was set (or could not set it).
    bool isRefused() const;
    // Undoes every write since the savepoint was set; the transaction stays open.
    void rollback();

private:
    bool run(const QString& statement);

    QString name;
    Span span;
    bool isSet = false;
    // The refusals counted against the transaction when the savepoint was set.
    int refusalsBefore = 0;
};
