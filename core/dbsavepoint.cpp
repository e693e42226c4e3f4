#include "dbsavepoint.h"

#include "dbobjectmanager.h"

#include <QSqlQuery>

namespace {

bool onSqlServer()
{
    return DBObjectManager::current()->getDBType() == DBObjectManager::MicrosoftSQL;
}

} // namespace

DBSavepoint::DBSavepoint(const QString& name) : name(name)
{
    isSet = run(
        (onSqlServer() ? QStringLiteral("SAVE TRANSACTION %1") : QStringLiteral("SAVEPOINT %1")).arg(name));
}

DBSavepoint::~DBSavepoint()
{
    // SQL Server keeps its savepoints until the transaction ends; SQLite stacks them until released.
    if (isSet && !onSqlServer())
        run(QStringLiteral("RELEASE SAVEPOINT %1").arg(name));
}

void DBSavepoint::rollback()
{
    if (!isSet)
        return;
    run((onSqlServer() ? QStringLiteral("ROLLBACK TRANSACTION %1")
                       : QStringLiteral("ROLLBACK TO SAVEPOINT %1"))
            .arg(name));
}

bool DBSavepoint::run(const QString& statement)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    return DBObjectManager::ExecQueryDirect(query, QStringLiteral("DBSavepoint: "));
}
