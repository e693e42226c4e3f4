#include "recordsql.h"

#include "dbobjectbase.h"
#include "dbobjectmanager.h"

bool RecordSql::storeRow(DBObjectBase& record, QSqlQuery& query, const QString& label, bool notify)
{
    const bool isNew = record.IsEmpty();
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return false;
    if (isNew)
        record.ID = DBObjectManager::lastInsertID(query);
    if (notify)
        emit record.stored();
    return true;
}

void RecordSql::prepareInsertOrUpdate(QSqlQuery& query, const DBObjectBase& record,
                                      const QString& insertStatement, const QString& updateStatement)
{
    if (record.IsEmpty()) {
        query.prepare(insertStatement);
        query.bindValue(QStringLiteral(":uuid"), uuid(record.UniqueID));
    } else {
        query.prepare(updateStatement);
        query.bindValue(QStringLiteral(":id"), record.ID);
    }
}

QVariant RecordSql::hash(quint32 value)
{
    return hash(value, DBObjectManager::current()->getDBType() == DBObjectManager::MicrosoftSQL);
}

QVariant RecordSql::hash(quint32 value, bool onSqlServer)
{
    if (onSqlServer)
        return static_cast<qint32>(value);
    return value;
}
