#include "passstatements.h"

#include "dbobjectmanager.h"

#include <QSqlError>

QSqlQuery& PassStatements::prepared(const QString& statement)
{
    DBObjectManager* db = DBObjectManager::current();
    auto found = queries.find(statement);
    // A statement prepared before runs again only inside the transaction it ran in: a reconnect ends the
    // transaction, and the statement belonged to the connection it closed. One that failed is prepared
    // anew, so that a failure of the next run is not reported with the reason of this one.
    if (found == queries.end() || !db->isTransactionOpen() || found->lastError().isValid()) {
        QSqlQuery query = db->getNewQuery();
        query.prepare(statement);
        found = queries.insert(statement, query);
    }
    return *found;
}
