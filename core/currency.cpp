#include "currency.h"

#include "dbobjectmanager.h"
#include "recordsql.h"

namespace {
const QString label = QStringLiteral("Currency");
}

void Currency::Load(const QSqlQuery& query)
{
    ID = query.value(QStringLiteral("ID")).toInt();
    UniqueID = QUuid(query.value(QStringLiteral("UniqueID")).toString());
    Value = query.value(QStringLiteral("Value")).toString();
}

void Currency::Store(bool)
{
    if (!IsEmpty())
        return;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(DBObjectManager::current()->insertReturningID(
        QStringLiteral("INSERT INTO Currency (UniqueID, Value ) VALUES (:uuid, :value)")));
    query.bindValue(QStringLiteral(":uuid"), RecordSql::uuid(UniqueID));
    query.bindValue(QStringLiteral(":value"), Value);
    // The manager's calls also serve SQL Server, whose INSERT hands the new ID back; without it a stored
    // currency would stay empty there and could neither be deleted nor stored only once.
    if (DBObjectManager::ExecQueryAndRetry(query, label))
        ID = DBObjectManager::lastInsertID(query);
}

void Currency::Delete()
{
    if (IsEmpty())
        return;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("DELETE FROM Currency WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), ID);
    DBObjectManager::ExecQueryAndRetry(query, label);
}
