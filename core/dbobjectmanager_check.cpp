#include "dbobjectmanager.h"

#include "logging.h"
#include "modalhold.h"

#include <QMessageBox>
#include <QObject>
#include <QSqlError>

// The check that runs every time the database is opened: the lookup table must be readable and the
// schema current (older ones are upgraded), then duplicate partners are merged and missing indexes
// added.
bool DBObjectManager::databaseCheck()
{
    Logging::LogDebug(QStringLiteral("Begin database check..."));

    // A read refused for another program's lock is no fault of the database: it is opened again later.
    const auto isHeld = [this](const QSqlError& error) {
        if (!isLockedByAnother(error))
            return false;
        heldByAnother = true;
        Logging::LogWarn(QStringLiteral("DBObjectManager: another program holds the database: ") + error.text());
        return true;
    };

    QSqlQuery modes = getNewQuery();
    if (!modes.prepare(QStringLiteral("SELECT * FROM HalvoraMode")) || !modes.exec()) {
        if (isHeld(modes.lastError()))
            return false;
        const QString error = modes.lastError().text();
        Logging::LogError(QStringLiteral("DBObjectManager: '%1' [%2]").arg(error, modes.lastQuery()));
        ModalHold::critical(nullptr, QStringLiteral("Database Error"),
                            QObject::tr("Error while executing database. Error message: '%1'").arg(error),
                            QMessageBox::Ok);
        return false;
    }
    modes.finish();

    QSqlQuery versionQuery = getNewQuery();
    QString version;
    if (versionQuery.prepare(
            QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")) &&
        versionQuery.exec() && versionQuery.next()) {
        version = versionQuery.value(0).toString();
    } else if (isHeld(versionQuery.lastError())) {
        // Not an old schema: one that cannot be read now.
        return false;
    }
    // No statement of the check may still be reading while the upgrade changes the tables.
    versionQuery.finish();
    // The database is readable: what follows waits for another program's lock as long as any statement
    // does, also where the opening itself was not to wait.
    if (dbType == SQLite) {
        QSqlQuery wait = getNewQuery();
        wait.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(sqliteBusyTimeoutMs));
    }

    if (version != QLatin1String("3.4")) {
        Logging::LogInfo(QStringLiteral("Updating database..."));
        if (!databaseUpdate(version)) {
            Logging::LogInfo(QStringLiteral("Updating database aborted!"));
            return false;
        }
    }

    databaseRepair();
    addMissingIndexes();
    Logging::LogDebug(QStringLiteral("Database check successful."));
    return true;
}
