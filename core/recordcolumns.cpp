#include "recordcolumns.h"

#include "changelog.h"
#include "dbobjectbase.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "recordsql.h"

#include <QDateTime>
#include <QStringList>

namespace {

QString valueName(qsizetype index)
{
    return QStringLiteral(":value%1").arg(index);
}

} // namespace

bool RecordColumns::store(const QList<DBObjectBase*>& records, const Values& values)
{
    QList<int> ids;
    for (const DBObjectBase* record : records) {
        if (record && !record->IsEmpty())
            ids << record->ID;
    }
    if (ids.isEmpty() || values.isEmpty())
        return true;
    // The table has the name of the records' class; it is also the label of a refused statement, as
    // the records' own stores log theirs.
    const QString table = QString::fromLatin1(records.first()->metaObject()->className());
    QStringList assignments;
    for (qsizetype i = 0; i < values.size(); ++i)
        assignments << values.at(i).first + QLatin1Char('=') + valueName(i);
    assignments << QStringLiteral("DateModified=:modified");
    const QDateTime modified = QDateTime::currentDateTime();

    DBTransaction transaction;
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, assignments.join(QStringLiteral(", "))) +
            RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(valueName(i), values.at(i).second);
        query.bindValue(QStringLiteral(":modified"), modified);
        RecordSql::bindIDs(query, chunk);
        if (!DBObjectManager::ExecQueryAndRetry(query, table)) {
            transaction.rollback();
            return false;
        }
    }
    ChangeLog::WriteLog();
    if (!transaction.commit())
        return false;
    for (DBObjectBase* record : records) {
        if (record && !record->IsEmpty())
            record->DateModified = modified;
    }
    return true;
}
