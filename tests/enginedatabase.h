#pragma once

// A current database on either engine, made the way the program makes it, with a direct connection of
// the test's own beside the program's: the tests arrange rows through it (or turn the database into an
// older schema) and read everything back through it afterwards.
//
//     DbTestFixture fixture;
//     EngineDatabase database(fixture, EngineDatabase::SQLite);
//     QVERIFY(database.create());
//     QVERIFY(database.exec("INSERT INTO Partner (UniqueID, Name) VALUES (?, ?)", {uuid, "Alice"}));
//     database.openManager();

#include "dbtestfixture.h"
#include "modalscript.h"
#include "tdsstandin.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariantList>

#include <functional>

class EngineDatabase {
public:
    enum Engine { SQLite, SqlServer };

    static constexpr const char* serverDatabase = "hvtest";
    static constexpr const char* serverUser = "hvuser";
    static constexpr const char* serverPassword = "Hv-user-1";

    EngineDatabase(DbTestFixture& fixture, Engine engine, const QVariantMap& keys = {})
        : fixture(fixture), engine(engine), keys(keys)
    {
    }

    // The manager goes first: its connection must not outlive the server it talks to.
    ~EngineDatabase()
    {
        fixture.closeDatabase();
        setup = QSqlDatabase();
        QSqlDatabase::removeDatabase(setupConnectionName);
    }

    EngineDatabase(const EngineDatabase&) = delete;
    EngineDatabase& operator=(const EngineDatabase&) = delete;

    static QString engineName(Engine engine) { return engine == SQLite ? "SQLite" : "SQL Server"; }

    // The same, printing why it failed, for QVERIFY(database.create()).
    bool create()
    {
        QString error;
        if (create(&error))
            return true;
        qWarning("%s", qPrintable(error));
        return false;
    }

    // Makes the database with its seed rows and opens the test's connection to it.
    bool create(QString* error)
    {
        if (engine == SQLite) {
            fixture.writeSettings(keys);
            if (!DBObjectManager::CreateDatabaseSQLite(fixture.databasePath(), true)) {
                *error = QStringLiteral("the SQLite file was not created");
                return false;
            }
            setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), setupConnectionName);
            setup.setDatabaseName(fixture.databasePath());
        } else {
            if (!standIn.start(error))
                return false;
            fixture.useSqlServer(standIn.host(), serverDatabase, serverUser, serverPassword, keys);
            if (!createOnServer(standIn, serverDatabase, serverUser, serverPassword, error))
                return false;
            setup = DBObjectManager::InitMicrosoftSQL(standIn.host(), serverDatabase, standIn.adminUser(),
                                                      standIn.adminPassword(), setupConnectionName);
        }
        if (!setup.open()) {
            *error = QStringLiteral("the test's connection did not open: ") + setup.lastError().text();
            return false;
        }
        return true;
    }

    // Makes a database with its login on the stand-in as the options dialog makes it (with the current
    // database's rows when asked), through the administrator's login; its success box must come and is
    // answered with OK.
    static bool createOnServer(const TdsStandIn& server, const QString& database, const QString& user,
                               const QString& password, QString* error, bool insertCurrentData = false)
    {
        sDBData data;
        data.server = server.host();
        data.database = database;
        data.user = user;
        data.password = password;
        data.adminUser = server.adminUser();
        data.adminPassword = server.adminPassword();
        data.insertCurrentData = insertCurrentData;
        ModalScript successBox(
            {ModalScript::box(QStringLiteral("Database successfully created!"), QMessageBox::Ok)});
        const sReturnWithReport created = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        if (!created.ok) {
            *error = QStringLiteral("the SQL Server database was not created: ") + created.report;
            return false;
        }
        if (!successBox.finished()) {
            *error = QStringLiteral("the success box did not come: ") + successBox.report();
            return false;
        }
        return true;
    }

    // Opens the test's connection to a SQLite file that the test wrote itself, in place of create().
    bool openOwnSQLiteFile()
    {
        fixture.writeSettings(keys);
        setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), setupConnectionName);
        setup.setDatabaseName(fixture.databasePath());
        return setup.open();
    }

    // The program's first use of the database: opening, check, upgrade, repair.
    DBObjectManager* openManager()
    {
        if (engine == SQLite)
            return fixture.openSQLite(keys);
        return fixture.openSqlServer(standIn.host(), serverDatabase, serverUser, serverPassword, keys);
    }

    // Fills the upgrade dialog with a login and presses OK.
    static void answerUpgradeDialog(QDialog* dialog, const QString& user, const QString& password)
    {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineUser"))->setText(user);
        dialog->findChild<QLineEdit*>(QStringLiteral("linePassword"))->setText(password);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    }

    std::function<void(QDialog*)> adminAnswer() const
    {
        const QString user = standIn.adminUser();
        const QString password = standIn.adminPassword();
        return [user, password](QDialog* dialog) { answerUpgradeDialog(dialog, user, password); };
    }

    // Runs one statement with positional values; a failure is printed, so that the test says which.
    bool exec(const QString& statement, const QVariantList& values = {})
    {
        QSqlQuery query(setup);
        query.setForwardOnly(true);
        bool ok = query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
        if (!ok)
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return ok;
    }

    // The first rows of a fresh database: a partner with its ID record and one connection of 5,400
    // seconds at the given price.
    bool addPartnerWithConnection(double price)
    {
        return exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) "
                                   "VALUES (?, 'Alice', 0, 0)"),
                    {newUuid()}) &&
               exec(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Partner_ID, M_ID, Q_ID) "
                                   "VALUES (?, '123 456 789', 1, 1, 1)"),
                    {newUuid()}) &&
               exec(QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Price, Hash, "
                                   "Halvora_ID, IsDeleted) VALUES (?, ?, ?, ?, 11, 1, 0)"),
                    {newUuid(), QDateTime(QDate(2026, 1, 2), QTime(3, 0), Qt::UTC),
                     QDateTime(QDate(2026, 1, 2), QTime(4, 30), Qt::UTC), price});
    }

    // The first column of every row, as text ("<null>" for NULL); empty when the statement fails.
    QStringList column(const QString& statement, const QVariantList& values = {})
    {
        QStringList texts;
        QSqlQuery query(setup);
        query.setForwardOnly(true);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec()) {
            while (query.next())
                texts << text(query.value(0));
        }
        return texts;
    }

    QString version()
    {
        return column(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'"))
            .value(0);
    }

    // Every row of every table that exists, as "Column=value" texts in the order of the IDs, leaving out
    // the columns named as "Table.Column".
    QMap<QString, QStringList> snapshot(const QStringList& ignoredColumns = {})
    {
        return snapshotOf(setup, ignoredColumns);
    }

    // The same of any open connection (a copy of the database, say).
    static QMap<QString, QStringList> snapshotOf(const QSqlDatabase& db,
                                                 const QStringList& ignoredColumns = {})
    {
        QMap<QString, QStringList> tables;
        for (const QString& table : DBObjectManager::getTableNames()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table)))
                continue;
            QStringList rows;
            while (query.next()) {
                const QSqlRecord record = query.record();
                QStringList fields;
                for (int i = 0; i < record.count(); ++i) {
                    if (!ignoredColumns.contains(table + QLatin1Char('.') + record.fieldName(i)))
                        fields << record.fieldName(i) + QLatin1Char('=') + text(record.value(i));
                }
                rows << fields.join(QLatin1Char('|'));
            }
            tables.insert(table, rows);
        }
        return tables;
    }

    static QString newUuid() { return QUuid::createUuid().toString(); }

    QSqlDatabase setup;
    TdsStandIn standIn;

private:
    static QString text(const QVariant& value)
    {
        return value.isNull() ? QStringLiteral("<null>") : value.toString();
    }

    const QString setupConnectionName = QStringLiteral("testSetupConnection");
    DbTestFixture& fixture;
    const Engine engine;
    const QVariantMap keys;
};
