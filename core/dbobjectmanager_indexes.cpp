#include "dbobjectmanager.h"

#include "logging.h"

#include <QSet>
#include <QSqlError>

// The indexes of the creation scripts (on the columns that the finders and the importer look rows up
// by), added at every opening to a database made before the scripts had them. They change no row and
// no column, so the schema version stays and older programs on the same database do not notice them.
// A database that may not be changed (a SQL Server login without the right to create an index, a
// read-only file) is used without them: the failure is logged once and opening goes on.

namespace {

const QString createIndex = QStringLiteral("CREATE INDEX ");

// "CREATE INDEX <name> ON ..." gives its name.
QString indexName(const QString& statement)
{
    return statement.trimmed().section(QLatin1Char(' '), 2, 2);
}

} // namespace

void DBObjectManager::addMissingIndexes()
{
    const bool onServer = dbType == MicrosoftSQL;
    QStringList wanted;
    const QStringList statements =
        creationScriptStatements(onServer ? QStringLiteral(":/HVManager/Resources/database_sql2005.sql")
                                          : QStringLiteral(":/HVManager/Resources/database.sql"));
    for (const QString& statement : statements) {
        if (statement.trimmed().startsWith(createIndex, Qt::CaseInsensitive))
            wanted << statement.trimmed();
    }
    if (wanted.isEmpty())
        return;

    QSqlQuery query = getNewQuery();
    if (!query.exec(onServer ? QStringLiteral("SELECT name FROM sys.indexes")
                             : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) {
        Logging::LogWarn(
            QStringLiteral("DBObjectManager: Could not read the indexes of the database, going on "
                           "without adding any: ") +
            query.lastError().text());
        return;
    }
    QSet<QString> existing;
    while (query.next())
        existing.insert(query.value(0).toString().toLower());

    for (const QString& statement : std::as_const(wanted)) {
        const QString name = indexName(statement);
        if (existing.contains(name.toLower()))
            continue;
        if (!query.exec(statement)) {
            Logging::LogWarn(
                QStringLiteral("DBObjectManager: Could not add the index %1, going on without the indexes "
                               "still missing: %2")
                    .arg(name, query.lastError().text()));
            return;
        }
        Logging::LogInfo(QStringLiteral("DBObjectManager: Index %1 added.").arg(name));
    }
}
