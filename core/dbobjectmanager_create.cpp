/*
 * Creates the application's database from a script in the program's resources, either as an SQLite
 * file or on SQL Server, and copies tables between connections. readScriptStatements splits a
 * script into statements for both creators, which can skip its INSERT INTO seed rows. The SQL
 * Server path goes through MicrosoftCreation. It opens master under the administrator's account,
 * creates the database, login and role, and runs the script in one transaction. It can then fill
 * the database from the current one by CopyTable, and on any failure it rolls back and drops what
 * it made. Both paths add the connection name "TempConnection" and remove it again when done.
 */
#include "dbobjectmanager.h"

#include "hvwaitcursor.h"
#include "logging.h"
#include "owneronly.h"
#include "recordsql.h"
#include "sqlserverdriver.h"

#include <QFile>
#include <QMessageBox>
#include <QObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QTextStream>

namespace {

// Both creators share this name. Each removes its connection before returning, so the next
// creation can add the name again.
const QString tempConnectionName = QStringLiteral("TempConnection");

// The statements of a creation script: lines are joined as they are until one ends with ";". The
// scripts begin every continuation line with white space, so joining needs no separator.
bool readScriptStatements(const QString& resource, QStringList& statements)
{
    QFile script(resource);
    // An unreadable resource returns false and leaves the list untouched. Statements are only
    // appended, so whatever the list already holds stays in front.
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&script);
    stream.setAutoDetectUnicode(true);
    while (!stream.atEnd()) {
        QString statement;
        QString line;
        do {
            line = stream.readLine();
            statement += line;
        } while (!line.endsWith(QLatin1Char(';')) && !stream.atEnd());
        statements << statement;
    }
    return true;
}

bool isSeedRow(const QString& statement)
{
    // Leading white space is ignored and the match ignores case, so "  insert into Currency ..."
    // also counts as a seed row.
    return statement.trimmed().startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive);
}

// A name written between square brackets, and a text written between single quotes, with the one
// character doubled that would otherwise end them early.
QString bracketed(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char(']'), QStringLiteral("]]"));
    // For example, the name a]b becomes [a]]b].
    return QLatin1Char('[') + escaped + QLatin1Char(']');
}

QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    // For example, O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The SQL Server creation on the connection "TempConnection": each step either succeeds or leaves its
// failure text, and the end of the creation undoes what the failure left behind.
class MicrosoftCreation {
public:
    // Keeps a reference to the caller's data, which must outlive the creation; the server, names
    // and passwords are read from it.
    explicit MicrosoftCreation(sDBData& data) : data(data) {}
    // The administrator's connection goes with the creation, whatever its outcome, so that the next
    // creation can open it again.
    ~MicrosoftCreation()
    {
        // The query and every copy of the handle are released before removeDatabase, which Qt
        // would otherwise report as a connection still in use.
        query = QSqlQuery();
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(tempConnectionName);
    }
    MicrosoftCreation(const MicrosoftCreation&) = delete;
    MicrosoftCreation& operator=(const MicrosoftCreation&) = delete;

    sReturnWithReport run()
    {
        Logging::LogInfo(QStringLiteral("Trying to create database. (Microsoft SQL)"));
        // With current data, the script's seed rows are skipped and the current database's tables
        // are copied in instead.
        const bool insertCurrentData = data.insertCurrentData;
        // The busy cursor ends when the creation does, before the caller shows its result.
        HVWaitCursor waitCursor;
        // The steps run in this order and stop at the first failure. failed then undoes only what
        // the two flags say was done.
        if (!createDatabase() || !runScript(insertCurrentData) || (insertCurrentData && !copyCurrentData()))
            return failed();

        // Only the script's transaction is committed here. The database, login and user made in
        // createDatabase lie outside it.
        connection.commit();
        Logging::LogInfo(QStringLiteral("Database successfully created."));
        sReturnWithReport result;
        result.ok = true;
        return result;
    }

private:
    bool createDatabase()
    {
        // The script is read before the server is contacted, so a missing resource fails with
        // nothing to undo.
        if (!readScriptStatements(QStringLiteral(":/HVManager/Resources/database_sql2005.sql"), statements))
            return fail(
                QObject::tr("Could not create database. Internal error. Please contact the support."));
        // Connects to master with the administrator's credentials; the new database and login are
        // created from there.
        connection = DBObjectManager::InitMicrosoftSQL(data.server, QStringLiteral("master"), data.adminUser,
                                                       data.adminPassword, tempConnectionName);
        if (!SqlServerDriver::open(connection))
            return fail(QObject::tr("Could not open the master database. Error message:\n%1")
                            .arg(DBObjectManager::errorText(connection)));

        // The name is bracketed, so a database name with spaces or "]" still forms one identifier.
        if (!execute(QStringLiteral("CREATE DATABASE %1").arg(bracketed(data.database))))
            return fail(
                QObject::tr("Could not create database %1. Error message:\n%2").arg(data.database, errors()));
        // Set before the later steps, so any failure from here on drops the new database.
        databaseCreated = true;
        // Creates the login with the new database as its default and 'german' as its language. All
        // three values are quoted texts, not identifiers.
        if (!execute(QStringLiteral("EXEC sp_addlogin %1, %2, %3, 'german'")
                         .arg(quoted(data.user), quoted(data.password), quoted(data.database))))
            return fail(QObject::tr("Could not create user login. Error message:\n%1").arg(errors()));
        // The two procedures that follow act on the current database, so the connection must be in
        // the new one first.
        if (!execute(QStringLiteral("USE %1").arg(bracketed(data.database))))
            return fail(QObject::tr("Could not switch to database %1. Error message:\n%2")
                            .arg(data.database, DBObjectManager::errorText(connection)));
        if (!execute(QStringLiteral("EXEC sp_grantdbaccess %1, %1").arg(quoted(data.user))))
            return fail(QObject::tr("Could not grant database access. Error message:\n%1").arg(errors()));
        if (!execute(QStringLiteral("EXEC sp_addrolemember 'db_owner', %1").arg(quoted(data.user))))
            return fail(QObject::tr("Could not create user role. Error message:\n%1").arg(errors()));
        return true;
    }

    bool runScript(bool insertCurrentData)
    {
        // The flag tells failed to roll back. Any statement that fails with an error aborts the
        // whole script.
        connection.transaction();
        transactionStarted = true;
        for (const QString& statement : std::as_const(statements)) {
            if (insertCurrentData && isSeedRow(statement))
                continue;
            // A statement that fails but leaves no valid error is passed over rather than ending
            // the creation.
            if (!execute(statement) && query.lastError().isValid())
                return fail(QObject::tr("Could not create table. Error message:\n%1").arg(errors()));
        }
        return true;
    }

    bool copyCurrentData()
    {
        // Copies from the application's current database into the new one, table by table, in the
        // order getTableNames gives. The first table that fails ends the copy.
        QSqlDatabase& source = DBObjectManager::current()->database();
        const QStringList tables = DBObjectManager::getTableNames();
        for (const QString& table : tables) {
            if (!DBObjectManager::CopyTable(source, connection, table))
                return fail(QObject::tr("Could not insert from current database."));
        }
        return true;
    }

    bool execute(const QString& statement)
    {
        // A fresh query for each statement, kept as a member so that errors and runScript read the
        // one that just ran.
        query = QSqlQuery(connection);
        return query.prepare(statement) && query.exec();
    }

    // Joins the connection's error text with the last query's; either may be empty.
    QString errors() const { return DBObjectManager::errorText(connection) + query.lastError().text(); }

    // Returns false so that a step can end with return fail(...).
    bool fail(const QString& text)
    {
        failure = text;
        return false;
    }

    sReturnWithReport failed()
    {
        if (transactionStarted)
            connection.rollback();
        if (databaseCreated) {
            // The connection may still be in the new database after "USE", and a database in use cannot
            // be dropped.
            execute(QStringLiteral("USE [master]"));
            execute(QStringLiteral("DROP DATABASE %1").arg(bracketed(data.database)));
        }
        query.clear();
        // The failing statements and their errors can carry the user's or the administrator's
        // password, so both are stripped before the text is logged and returned.
        failure = DBObjectManager::withoutPasswords(failure, {data.password, data.adminPassword});
        Logging::LogError(failure);
        sReturnWithReport result;
        result.report = failure;
        return result;
    }

    sDBData& data;
    // Filled by createDatabase and run by runScript.
    QStringList statements;
    QSqlDatabase connection;
    QSqlQuery query;
    QString failure;
    // The two flags record what has been done, so failed undoes nothing that was never made.
    bool databaseCreated = false;
    bool transactionStarted = false;
};

// The column types of a table on the target, from an empty result of it.
QSqlRecord targetColumns(QSqlDatabase& target, const QString& table)
{
    QSqlQuery probe(target);
    probe.setForwardOnly(true);
    // WHERE 1=0 returns no rows but still describes every column. A failed query gives an empty
    // record.
    if (!probe.exec(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table)))
        return QSqlRecord();
    return probe.record();
}

} // namespace

bool DBObjectManager::CreateDatabaseSQLite(const QString& path, bool withSeedRows)
{
    Logging::LogInfo(QStringLiteral("Trying to create SQLite database: %1").arg(path));
    QStringList statements;
    // A missing script returns false before the file is touched or opened.
    if (!readScriptStatements(QStringLiteral(":/HVManager/Resources/database.sql"), statements))
        return false;
    // SQLite would make the file for everybody to read; its journals take the file's permissions.
    OwnerOnly::file(path);
    {
        // The block ends this handle's life before removeDatabase below.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), tempConnectionName);
        connection.setDatabaseName(path);
        if (!connection.open()) {
            // The handle is dropped before the name is removed, as in MicrosoftCreation's
            // destructor.
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(tempConnectionName);
            return false;
        }
        connection.transaction();
        for (const QString& statement : std::as_const(statements)) {
            if (!withSeedRows && isSeedRow(statement))
                continue;
            QSqlQuery query(connection);
            // A failing statement is only logged. The rest still run, and the creation still
            // reports success.
            if (!(query.prepare(statement) && query.exec()) && query.lastError().isValid())
                Logging::LogError(query.lastError().text());
        }
        connection.commit();
        connection.close();
    }
    QSqlDatabase::removeDatabase(tempConnectionName);
    Logging::LogInfo(QStringLiteral("Database successfully created."));
    return true;
}

sReturnWithReport DBObjectManager::CreateDatabaseMicrosoft(sDBData& data, QWidget* parent)
{
    // The temporary creation is destroyed at the end of this statement. The administrator's
    // connection is gone and the wait cursor has ended before the message box opens.
    const sReturnWithReport result = MicrosoftCreation(data).run();
    if (result.ok)
        QMessageBox::information(parent, QObject::tr("Create database: Success"),
                                 QObject::tr("Database successfully created!"), QMessageBox::Ok);
    return result;
}

bool DBObjectManager::CopyTable(QSqlDatabase& source, QSqlDatabase& target, const QString& table)
{
    const QString select = QStringLiteral("SELECT * FROM %1").arg(table);
    const QString identityOn = QStringLiteral("SET IDENTITY_INSERT %1 ON").arg(table);
    const QString identityOff = QStringLiteral("SET IDENTITY_INSERT %1 OFF").arg(table);
    // Only an ODBC target gets SET IDENTITY_INSERT, and only for tables that hasTableIdentity
    // accepts.
    const bool toServer = target.driverName() == QLatin1String("QODBC");
    const bool identityMode = toServer && hasTableIdentity(table);
    auto failed = [](const QString& statement, const QString& error) {
        Logging::LogError(QStringLiteral("CopyTable failed: %1 - %2").arg(statement, error));
        return false;
    };

    if (!source.isOpen()) {
        Logging::LogError(QStringLiteral("Connection Lost!!!"));
        return false;
    }
    QSqlQuery rows(source);
    rows.setForwardOnly(true);
    if (!rows.exec(select))
        return failed(select, rows.lastError().text());
    // An empty source table succeeds without touching the target, not even the identity switch.
    if (!rows.next())
        return true;

    const QSqlRecord first = rows.record();
    QStringList columns;
    QStringList placeholders;
    // Columns and placeholders come from the first row. For example, ID and Name give INSERT INTO
    // Partner(ID, Name) VALUES( :ID, :Name ).
    for (int i = 0; i < first.count(); ++i) {
        columns << first.fieldName(i);
        placeholders << QLatin1Char(':') + first.fieldName(i);
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1(%2) VALUES( %3 )")
            .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));

    // Only a server target is probed for its column types. They are passed to copiedValue with
    // each field.
    const QSqlRecord serverColumns = toServer ? targetColumns(target, table) : QSqlRecord();
    QSqlQuery writer(target);
    writer.setForwardOnly(true);
    // Switched on before the first insert so the source's ID values are written as they are, and
    // off again after the last row.
    if (identityMode && !writer.exec(identityOn))
        return failed(identityOn, writer.lastError().text());
    if (!writer.prepare(insert))
        return failed(insert, writer.lastError().text());
    do {
        const QSqlRecord row = rows.record();
        for (int i = 0; i < row.count(); ++i)
            writer.bindValue(placeholders.at(i),
                             RecordSql::copiedValue(table, row.field(i), toServer, serverColumns));
        QString refusal;
        // A value the target connection refuses stops the copy, with the refusal logged as the
        // error.
        if (!isStorableOnConnection(writer, &refusal))
            return failed(insert, refusal);
        if (!writer.exec())
            return failed(insert, writer.lastError().text());
    } while (rows.next());
    if (identityMode && !writer.exec(identityOff))
        return failed(identityOff, writer.lastError().text());
    return true;
}

QStringList DBObjectManager::creationScriptStatements(const QString& resource)
{
    QStringList statements;
    // An unreadable resource gives an empty list, the same as an empty script.
    if (!readScriptStatements(resource, statements))
        statements.clear();
    return statements;
}

QStringList DBObjectManager::getTableNames()
{
    // These are the tables that copyCurrentData copies, in this order.
    return {QStringLiteral("PartnerGroup"),    QStringLiteral("Partner"),
            QStringLiteral("CustomFieldDesc"), QStringLiteral("CustomField"),
            QStringLiteral("HalvoraMode"),     QStringLiteral("HalvoraQuality"),
            QStringLiteral("Halvora"),         QStringLiteral("HalvoraConnection"),
            QStringLiteral("Currency"),        QStringLiteral("UserSetting"),
            QStringLiteral("ChangeLog"),       QStringLiteral("RemoteDesktop")};
}

bool DBObjectManager::hasTableIdentity(const QString& table)
{
    // Only HalvoraMode and HalvoraQuality, in any letter case, count as having no identity column.
    // Every other name, even an unknown one, returns true.
    return table.compare(QLatin1String("HalvoraMode"), Qt::CaseInsensitive) != 0 &&
           table.compare(QLatin1String("HalvoraQuality"), Qt::CaseInsensitive) != 0;
}
