#include "dbsavepoint.h"

#include "dbobjectmanager.h"

#include <QSqlQuery>

namespace {

bool onSqlServer()
{
    return DBObjectManager::current()->getDBType() == DBObjectManager::MicrosoftSQL;
}

} // namespace

DBSavepoint::DBSavepoint(const QString& name, Span span) : name(name), span(span)
{
    refusalsBefore = DBObjectManager::current()->refusalsInTransaction();
    if (span == OneStatement) {
        isSet = !DBObjectManager::current()->isTransactionRefused();
        return;
    }
    isSet = run(
        (onSqlServer() ? QStringLiteral("SAVE TRANSACTION %1") : QStringLiteral("SAVEPOINT %1")).arg(name));
}

DBSavepoint::~DBSavepoint()
{
    // SQL Server keeps its savepoints until the transaction ends; SQLite stacks them until released.
    if (isSet && span == SeveralStatements && !onSqlServer())
        run(QStringLiteral("RELEASE SAVEPOINT %1").arg(name));
}

bool DBSavepoint::isRefused() const
{
    return !isSet || DBObjectManager::current()->refusalsInTransaction() > refusalsBefore;
}

void DBSavepoint::rollback()
{
    if (!isSet)
        return;
    // The refusals since the savepoint concern writes that are undone now; should the undoing itself be
    // refused, that refusal counts, and the transaction cannot stand.
    DBObjectManager::current()->restoreRefusalsInTransaction(refusalsBefore);
    if (span == OneStatement)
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
