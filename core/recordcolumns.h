#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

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

    // Writes the values into the rows of the records, which are of one class, the name of their table,
    // with a few statements however many records there are; records without a row are left out. It
    // writes in the caller's transaction, or in one of its own. True when the database took it: each
    // record then holds the stamp written, and the caller sets the members it changed. False when the
    // database refused (logged): nothing of it stands, and the records keep the stamps they had. Inside
    // the caller's transaction, true says that the statements ran; the caller's commit says whether
    // they stand.
    static bool store(const QList<DBObjectBase*>& records, const Values& values);
    static bool store(DBObjectBase* record, const Values& values)
    {
        return store(QList<DBObjectBase*>{record}, values);
    }
};
