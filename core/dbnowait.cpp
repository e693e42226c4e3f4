#include "dbnowait.h"

#include "dbobjectmanager.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Sets how long a statement of the main connection waits for a lock of another program: SQLite's busy
// time-out, or the SQL Server session's lock time-out (-1 there waits without end). The time-out it
// replaces, or none when it could not.
std::optional<int> replaceLockTimeout(DBObjectManager* db, int timeoutMs)
{
    const bool sqlite = db->getDBType() == DBObjectManager::SQLite;
    if (!(sqlite || db->getDBType() == DBObjectManager::MicrosoftSQL) || !db->database().isOpen())
        return std::nullopt;
    QSqlQuery query(db->database());
    if (!query.exec(sqlite ? QStringLiteral("PRAGMA busy_timeout") : QStringLiteral("SELECT @@LOCK_TIMEOUT")) ||
        !query.next())
        return std::nullopt;
    const int previous = query.value(0).toInt();
    query.finish();
    const QString set = sqlite ? QStringLiteral("PRAGMA busy_timeout = %1") : QStringLiteral("SET LOCK_TIMEOUT %1");
    if (!query.exec(set.arg(timeoutMs)))
        return std::nullopt;
    return previous;
}

} // namespace

DBNoWait::DBNoWait()
{
    DBObjectManager* db = DBObjectManager::current();
    // Nested scopes keep the time-out the outermost one found.
    if (db->noWaitScopes++ == 0)
        previousTimeoutMs = replaceLockTimeout(db, 0);
}

DBNoWait::~DBNoWait()
{
    DBObjectManager* db = DBObjectManager::inst;
    if (!db)
        return;
    --db->noWaitScopes;
    if (previousTimeoutMs)
        replaceLockTimeout(db, *previousTimeoutMs);
}
