#pragma once

#include "simplelockinghelper.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class DBObjectBase;

// Writes chosen columns of stored partners' or groups' rows, with a new DateModified and the change log,
// and leaves every other column as the row holds it. A command that changes one thing (the parent, the
// favourite mark, the name) must not write back the rest of a record that another program may have
// changed since this one read it: its store would put back the old name and notes.
class RecordColumns {
public:
    // A column's name and the value it takes, bound as it stands (RecordSql::reference for a parent,
    // RecordSql::flag for a flag).
    using Values = QList<QPair<QString, QVariant>>;
    using Outcome = SimpleLockingHelper::Outcome;

    // Writes the values into the rows of the records, which are of one class, the name of their table,
    // with a few statements however many records there are; records without a row are left out. It
    // writes in a transaction of its own, through the check against other users' changes
    // (SimpleLockingHelper::storeColumns): afterwards the records hold their stored rows whole, stamp
    // included. guard runs after the statements, in the same transaction; false undoes the write
    // (NotStored). NotStored also when the database refused (logged).
    static Outcome store(const QList<DBObjectBase*>& records, const Values& values,
                         const std::function<bool()>& guard = {});
    static Outcome store(DBObjectBase* record, const Values& values)
    {
        return store(QList<DBObjectBase*>{record}, values);
    }
};
