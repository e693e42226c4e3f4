#include "dbnowait.h"

#include "dbobjectmanager.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Sets SQLite's busy time-out of the main connection; the one it replaces, or -1 when it could not.
int replaceBusyTimeout(DBObjectManager* db, int timeoutMs)
{
    if (db->getDBType() != DBObjectManager::SQLite || !db->database().isOpen())
        return -1;
    QSqlQuery query(db->database());
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout")) || !query.next())
        return -1;
    const int previous = query.value(0).toInt();
    query.finish();
    return query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeoutMs)) ? previous : -1;
}

} // namespace

DBNoWait::DBNoWait()
{
    DBObjectManager* db = DBObjectManager::current();
    // Nested scopes keep the time-out the outermost one found.
    if (db->noWaitScopes++ == 0)
        previousTimeoutMs = replaceBusyTimeout(db, 0);
}

DBNoWait::~DBNoWait()
{
    DBObjectManager* db = DBObjectManager::inst;
    if (!db)
        return;
    --db->noWaitScopes;
    if (previousTimeoutMs >= 0)
        replaceBusyTimeout(db, previousTimeoutMs);
}
