/*
 * Writes a few chosen columns of records' stored rows with one UPDATE per chunk of IDs, stamping
 * DateModified and writing the change log. store drops null and rowless records, takes the table
 * name from the first record's class, and hands the write to SimpleLockingHelper::storeColumns,
 * whose callback runs writeValues and then the caller's guard.
 */
#include "recordcolumns.h"

#include "changelog.h"
#include "dbobjectbase.h"
#include "dbobjectmanager.h"
#include "recordsql.h"

#include <QDateTime>
#include <QStringList>

namespace {

QString valueName(qsizetype index)
{
    // Placeholders are numbered by position, so column names never enter a bound name: the first
    // and second values bind to :value0 and :value1.
    return QStringLiteral(":value%1").arg(index);
}

// The statements of the write, inside the check's transaction.
bool writeValues(const QList<int>& ids, const QString& table, const RecordColumns::Values& values)
{
    QStringList assignments;
    for (qsizetype i = 0; i < values.size(); ++i)
        assignments << values.at(i).first + QLatin1Char('=') + valueName(i);
    assignments << QStringLiteral("DateModified=:modified");
    // One stamp is taken before the loop, so every chunk of a call gets the same DateModified.
    const QDateTime modified = QDateTime::currentDateTime();
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, assignments.join(QStringLiteral(", "))) +
            RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(valueName(i), values.at(i).second);
        query.bindValue(QStringLiteral(":modified"), modified);
        RecordSql::bindIDs(query, chunk);
        // A refused chunk ends the write at once with false, before the change log is written.
        if (!DBObjectManager::ExecQueryAndRetry(query, table))
            return false;
    }
    ChangeLog::WriteLog();
    return true;
}

} // namespace

RecordColumns::Outcome RecordColumns::store(const QList<DBObjectBase*>& records, const Values& values,
                                            const std::function<bool()>& guard)
{
    QList<DBObjectBase*> stored;
    QList<int> ids;
    for (DBObjectBase* record : records) {
        // A record without a row has no ID to update, so it is left out of both lists.
        if (record && !record->IsEmpty()) {
            stored << record;
            ids << record->ID;
        }
    }
    if (stored.isEmpty() || values.isEmpty())
        return Outcome::Stored;
    // The table has the name of the records' class; it is also the label of a refused statement, as the
    // records' own stores log theirs.
    const QString table = QString::fromLatin1(stored.first()->metaObject()->className());
    QStringList columns;
    for (const auto& value : values)
        columns << value.first;
    return SimpleLockingHelper::storeColumns(stored, columns, [&] {
        // The guard runs only after every statement succeeded, and a missing guard counts as
        // passed.
        return writeValues(ids, table, values) && (!guard || guard());
    });
}
