/*
 * Upgrades an older database's schema to version 3.4. databaseUpdate accepts only 3.1, 3.2 and
 * 3.3. For a SQLite file it gets the user's consent; for SQL Server it gets a login allowed to
 * alter the database, on a connection of its own. It then hands the connection to SchemaUpgrade.
 * SchemaUpgrade runs every step on one forward-only query inside one transaction: the table
 * changes for the starting version, the re-encryption of stored passwords where needed, and last
 * the new version number.
 */
#include "dbobjectmanager.h"

#include "appsettings.h"
#include "cryptohelper.h"
#include "dbupdate.h"
#include "logging.h"
#include "sqlserverdriver.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSqlError>

namespace {

// Written into the Manager.DBVersion user setting as the last step of every upgrade.
const QString currentVersion = QStringLiteral("3.4");
// The name under which the upgrading login's SQL Server connection is opened.
const QString upgradeConnectionName = QStringLiteral("TempConnection");

// The columns of the Remote Desktop table as the first version that had it declared them; later
// steps widen mainPassword on SQL Server.
const QString remoteDesktopColumns = QStringLiteral(
    "UniqueID nvarchar(50) UNIQUE NOT NULL, mainUseRDP bit NOT NULL, mainUseConsole bit NOT NULL, "
    "mainComputer nvarchar(255) NOT NULL, mainUser nvarchar(255) NOT NULL, mainPassword nvarchar(255) NOT "
    "NULL, "
    "mainDomain nvarchar(255) NOT NULL, dispRes tinyint NOT NULL, dispPosX int NOT NULL, dispPosY int NOT "
    "NULL, "
    "dispWidth int NOT NULL, dispHeight int NOT NULL, dispColors tinyint NOT NULL, dispFullscreen bit NOT "
    "NULL, "
    "dispCBar bit NOT NULL, dispSmartSizing bit NOT NULL, dispHVMAutoSize bit NOT NULL, resAudio tinyint NOT "
    "NULL, "
    "resKeyboard tinyint NOT NULL, resPrinter bit NOT NULL, resClipboard bit NOT NULL, resSmartCards bit NOT "
    "NULL, "
    "resCOM bit NOT NULL, resPoS bit NOT NULL, resDrives nvarchar(255) NOT NULL, resPnP nvarchar(255) NOT "
    "NULL, "
    "programFile nvarchar(255) NOT NULL, programPath nvarchar(255) NOT NULL, expWallpaper bit NOT NULL, "
    "expFonts bit NOT NULL, expAero bit NOT NULL, expWinMoveDraw bit NOT NULL, expAnimate bit NOT NULL, "
    "expThemes bit NOT NULL, expBitmapCache bit NOT NULL, expReconnect bit NOT NULL, "
    "advAuthenticationLevel tinyint NOT NULL, advTSGProfileUsageMethod bit NOT NULL, "
    "advTSGUsageMethod tinyint NOT NULL, advTSGCredentialsSource tinyint NOT NULL, "
    "advTSGServerName nvarchar(255) NOT NULL, Partner_ID INTEGER NOT NULL, "
    "FOREIGN KEY (Partner_ID) references Partner(ID));");

// failure is the message logged, followed by the query's and the connection's errors, when
// statement is refused.
struct UpgradeStep {
    QString statement;
    QString failure;
};

// Brings one database from an older schema version to the current one inside a single transaction,
// so that a failing step leaves it exactly as it was.
class SchemaUpgrade {
public:
    // The query is bound to the given connection, so every step runs on the upgrading login's
    // connection on SQL Server.
    SchemaUpgrade(QSqlDatabase& connection, bool onServer)
        : connection(connection), onServer(onServer), query(connection)
    {
        // The results are only read once from front to back.
        query.setForwardOnly(true);
    }

    bool run(const QString& fromVersion)
    {
        connection.transaction();
        QString failure = runSteps(fromVersion);
        // A commit that fails leaves the old schema in place; it must not be reported as an upgrade.
        if (failure.isEmpty() && !connection.commit())
            failure = QStringLiteral("Could not commit database update. ");
        if (failure.isEmpty())
            return true;
        Logging::LogError(failure + query.lastError().text() + DBObjectManager::errorText(connection));
        connection.rollback();
        return false;
    }

private:
    UpgradeStep onServerOnly(const QString& statement, const QString& failure) const
    {
        // SQLite keeps any text in any column, so its steps only hold the place of the server's ALTERs.
        return {onServer ? statement : QStringLiteral("SELECT 1;"), failure};
    }

    // The column list carries the closing parenthesis and semicolon; only the key column differs:
    // IDENTITY on SQL Server, AUTOINCREMENT on SQLite.
    QString remoteDesktopCreation() const
    {
        return onServer
                   ? QStringLiteral("CREATE TABLE RemoteDesktop(ID INTEGER PRIMARY KEY IDENTITY, ") +
                         remoteDesktopColumns
                   : QStringLiteral("CREATE TABLE RemoteDesktop (ID INTEGER PRIMARY KEY AUTOINCREMENT, ") +
                         remoteDesktopColumns;
    }

    // The steps build on each other by version. From 3.1: RemoteDesktop is created, Password
    // widened to 255 and Price changed, and the version moves to 3.2, so the 500-wide columns and
    // the re-encryption follow too. From 3.3: only the two widenings (placeholders on SQLite) and
    // the version write run.
    QString runSteps(QString version)
    {
        QList<UpgradeStep> steps;
        // Moving the version on makes the 3.2 re-encryption below run for a 3.1 database as well.
        if (version == QLatin1String("3.1")) {
            version = QStringLiteral("3.2");
            steps << UpgradeStep{remoteDesktopCreation(),
                                 QStringLiteral("Could not create table RemoteDesktop. ")}
                  << onServerOnly(
                         QStringLiteral("ALTER TABLE Halvora ALTER COLUMN Password nvarchar(255) NULL;"),
                         QStringLiteral("Could not update Password column. "))
                  << onServerOnly(QStringLiteral(
                                      "ALTER TABLE HalvoraConnection ALTER COLUMN Price DECIMAL(18,4) NULL;"),
                                  QStringLiteral("Could not update Price column. "));
        }
        // These run for every upgradable version; the first refused step ends the run with its
        // message, and run rolls the transaction back.
        steps << onServerOnly(QStringLiteral("ALTER TABLE Halvora ALTER COLUMN Password nvarchar(500) NULL;"),
                              QStringLiteral("Could not update Password column. (HV2)"))
              << onServerOnly(QStringLiteral(
                                  "ALTER TABLE RemoteDesktop ALTER COLUMN mainPassword nvarchar(500) NULL;"),
                              QStringLiteral("Could not update Password column. (RDP)"));
        for (const UpgradeStep& step : steps) {
            if (!query.prepare(step.statement) || !query.exec())
                return step.failure;
        }

        if (version == QLatin1String("3.2")) {
            QString failure = reencryptPasswords(QStringLiteral("Halvora"), QStringLiteral("Password"),
                                                 QStringLiteral("Could not get Halvora passwords."),
                                                 QStringLiteral("Could not update Halvora passwords."));
            if (failure.isEmpty())
                failure = reencryptPasswords(QStringLiteral("RemoteDesktop"), QStringLiteral("mainPassword"),
                                             QStringLiteral("Could not get RDP passwords."),
                                             QStringLiteral("Could not update RDP passwords."));
            if (!failure.isEmpty())
                return failure;
        }

        // Last, so the version number changes only after every earlier step succeeded.
        if (!query.prepare(
                QStringLiteral("UPDATE UserSetting SET Value=:ver WHERE Name='Manager.DBVersion';")))
            return QStringLiteral("Could not update database version.");
        query.bindValue(QStringLiteral(":ver"), currentVersion);
        if (!query.exec())
            return QStringLiteral("Could not update database version.");
        return QString();
    }

    // Moves every password of one column from the old stored form to the current one.
    QString reencryptPasswords(const QString& table, const QString& column, const QString& readFailure,
                               const QString& writeFailure)
    {
        // Table and column are identifiers, which cannot be bound, so they are spliced in: arg
        // fills %1 with the table and %2 with the column, e.g. "SELECT ID, Password FROM
        // Halvora;".
        if (!query.prepare(QStringLiteral("SELECT ID, %2 FROM %1;").arg(table, column)) || !query.exec())
            return readFailure;
        // All rows are gathered first, because the same query object is prepared again for the
        // updates, which gives up its result.
        QList<QSqlRecord> rows;
        DBObjectManager::GetRecordsFromQuery(rows, query);

        const QString update = QStringLiteral("UPDATE %1 SET %2=:pw WHERE ID=:id;").arg(table, column);
        for (const QSqlRecord& row : rows) {
            // Each stored value is decrypted from the old form, encrypted to hex and written back
            // by ID; the first refused update ends the pass.
            const QString password = CryptoHelper::DecryptString(row.value(column).toString());
            if (!query.prepare(update))
                return writeFailure;
            query.bindValue(QStringLiteral(":id"), row.value(QStringLiteral("ID")).toInt());
            query.bindValue(QStringLiteral(":pw"), CryptoHelper::EncryptToHex(password));
            if (!query.exec())
                return writeFailure;
        }
        return QString();
    }

    QSqlDatabase& connection;
    const bool onServer;
    QSqlQuery query;
};

// Any other version, the current one included, makes databaseUpdate show an error box and return
// false.
bool isUpgradableVersion(const QString& version)
{
    return version == QLatin1String("3.1") || version == QLatin1String("3.2") ||
           version == QLatin1String("3.3");
}

bool userConfirmsSQLiteUpdate()
{
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Update database"),
        QObject::tr("Your database needs to be updated.\nIf you share the database with other users, "
                    "make sure they use the same version of Halvora Manager.\n\nClick OK to continue."),
        QMessageBox::Ok | QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    // Any answer but OK, Cancel or closing the box included, declines the update.
    return box.exec() == QMessageBox::Ok;
}

} // namespace

bool DBObjectManager::databaseUpdate(const QString& version)
{
    if (!isUpgradableVersion(version)) {
        QMessageBox::critical(nullptr, QStringLiteral("Database Error"),
                              QObject::tr("Invalid database version: %1").arg(version), QMessageBox::Ok);
        return false;
    }

    const bool onServer = dbType == MicrosoftSQL;
    QSqlDatabase connection;
    if (onServer) {
        // The everyday login may not alter tables, so the user names one that may.
        sDBData login;
        login.info =
            QObject::tr("The database needs to be updated to the new version of Halvora Manager.\nPlease "
                        "enter a username and password that is allowed to alter the database.");
        // Server and database are prefilled from the settings; the dialog writes the entered
        // values back into login.
        login.server = AppSettings::getSqlHost();
        login.database = AppSettings::getSqlDatabase();
        DBUpdate dialog(login);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        connection =
            InitMicrosoftSQL(login.server, login.database, login.user, login.password, upgradeConnectionName);
        // A connection that does not open is logged, and the database stays at its old version.
        if (!SqlServerDriver::open(connection)) {
            Logging::LogError(QStringLiteral("Update: Connection to database failed. Error message: '%1' ")
                                  .arg(errorText(connection)));
            return false;
        }
    } else {
        if (!userConfirmsSQLiteUpdate()) {
            Logging::LogInfo(QStringLiteral("Update: aborted by user."));
            return false;
        }
        // Reopening drops every statement the check left open on the file before the schema changes.
        db.close();
        if (!db.open()) {
            Logging::LogError(QStringLiteral("Update: Could not reopen temp database. Error message: '%1' ")
                                  .arg(errorText(db)));
            return false;
        }
        // QSqlDatabase is a handle, so the upgrade works on the main connection itself, which is
        // therefore not closed afterwards.
        connection = db;
    }

    // The temporary SchemaUpgrade, with its query, is destroyed at the end of this statement,
    // before the server connection is closed below.
    const bool upgraded = SchemaUpgrade(connection, onServer).run(version);
    if (onServer)
        connection.close();
    return upgraded;
}
