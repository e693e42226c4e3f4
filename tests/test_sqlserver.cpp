// The database manager against a SQL Server: the stand-in server on loopback, reached through the real
// QODBC -> unixODBC -> FreeTDS stack.

#include "changelog.h"
#include "connectionimporter.h"
#include "currency.h"
#include "dbtestfixture.h"
#include "formhelper.h"
#include "sqlserverdriver.h"
#include "tdsstandin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

namespace {

// The password for every database user that creationData sets up. Several cases check that it
// never reaches the log.
const QString userPassword = QStringLiteral("Hv-user-1");

// The test's own connection, beside the program's.
class ServerConnection {
public:
    // A static counter gives each instance its own connection name, "check1", "check2" and so on.
    // Several connections can then be open at once without clashing with each other or with the
    // program's connections. The open result and error text are kept for QVERIFY2 messages.
    ServerConnection(const QString& host, const QString& database, const QString& user,
                     const QString& password)
        : name(QStringLiteral("check%1").arg(++counter))
    {
        QSqlDatabase db = DBObjectManager::InitMicrosoftSQL(host, database, user, password, name);
        opened = db.open();
        error = db.lastError().text();
    }
    // database(name, false) fetches the connection without trying to open it again. It is closed
    // before removeDatabase drops the name.
    ~ServerConnection()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Returns a temporary handle each time, so no copy held here outlives the object when the
    // destructor removes the connection.
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

    // Reports only whether the statement ran; the error text is dropped, and callers QVERIFY the
    // result.
    bool exec(const QString& statement)
    {
        QSqlQuery query(db());
        return query.exec(statement);
    }

    // Gives the first column of the first row, or an invalid QVariant when the statement fails or
    // returns no row. Callers then read that as 0 with toInt() or as an empty string with
    // toString().
    QVariant value(const QString& statement)
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

    bool opened = false;
    QString error;

private:
    // Declared inline, so the counter needs no separate definition outside the class and is shared
    // by all instances.
    static inline int counter = 0;
    QString name;
};

// Writes the lines into the connection log file as the Halvora application leaves it, in UTF-8.
bool writeLog(QFile& log, const QString& lines)
{
    const QByteArray bytes = lines.toUtf8();
    if (!log.open(QIODevice::WriteOnly))
        return false;
    // Returns false when the file cannot be opened or not every byte was written. The file is
    // closed before returning in both write cases.
    const bool written = log.write(bytes) == bytes.size();
    log.close();
    return written;
}

} // namespace

class TestSqlServer : public QObject {
    Q_OBJECT

private slots:
    // The server is started once for all cases, and its error text is shown when it cannot start.
    void initTestCase()
    {
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
    }

    // After each case the manager is disposed, so no case inherits the previous case's database
    // manager.
    void cleanup() { DBObjectManager::dispose(); }

    // Expected text after the DRIVER part. Traced through the rows: plain values go in as typed, a
    // value holding ';' is wrapped whole in braces, and the last row's host comes out as an empty
    // braced value.
    void connectionStringForms_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("text");
        QTest::newRow("host and port")
            << "db.example,1433"
            << "HVM"
            << "SERVER=db.example,1433;DATABASE=HVM;TDS_Version=7.2;ClientCharset=UTF-8;TextSize=2147483647;";
        QTest::newRow("no database name")
            << "db.example\\SQLEXPRESS"
            << ""
            << "SERVER=db.example\\SQLEXPRESS;TDS_Version=7.2;ClientCharset=UTF-8;TextSize=2147483647;";
        QTest::newRow("attributes typed into the host")
            << "h;DATABASE=master"
            << "HVM"
            << "SERVER={h;DATABASE=master};DATABASE=HVM;TDS_Version="
               "7.2;ClientCharset=UTF-8;TextSize=2147483647;";
        QTest::newRow("braces in the name")
            << "h"
            << "a}b{;c"
            << "SERVER=h;DATABASE={a}b{;c};TDS_Version=7.2;ClientCharset=UTF-8;TextSize=2147483647;";
        QTest::newRow("a value the driver cannot read")
            << "h};DATABASE=master"
            << "HVM"
            << "SERVER={};DATABASE=HVM;TDS_Version=7.2;ClientCharset=UTF-8;TextSize=2147483647;";
    }

    // The driver is the shim beside the program (the test programs have their own copy); the rest of
    // the string is read as the user typed it, whatever it holds.
    void connectionStringForms()
    {
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, text);
        // The shim must sit in the running program's own directory.
        const QString shim = SqlServerDriver::shimPath();
        QCOMPARE(QFileInfo(shim).dir(), QDir(QCoreApplication::applicationDirPath()));
        const QString expected = QStringLiteral("DRIVER=") + shim + QLatin1Char(';') + text;
        QCOMPARE(DBObjectManager::microsoftConnectionString(host, database), expected);
        {
            // The block limits the QSqlDatabase handle's lifetime, so none is alive when
            // removeDatabase runs after it.
            QSqlDatabase db = DBObjectManager::InitMicrosoftSQL(
                host, database, QStringLiteral("u"), QStringLiteral("secret"), QStringLiteral("built"));
            QCOMPARE(db.driverName(), QStringLiteral("QODBC"));
            QCOMPARE(db.databaseName(), expected);
            QCOMPARE(db.userName(), QStringLiteral("u"));
            QCOMPARE(db.password(), QStringLiteral("secret"));
            // Only the presence of a login time-out option is checked, not its value.
            QVERIFY(db.connectOptions().contains(QLatin1String("SQL_ATTR_LOGIN_TIMEOUT=")));
            // InitMicrosoftSQL only sets up the connection and does not open it.
            QVERIFY(!db.isOpen());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("built"));
    }

    // The reserved .invalid name can never resolve, so a success could only come from the server
    // address appended after it.
    void typedHostCannotAddAttributes()
    {
        // Unbraced, the second SERVER would win and the test would reach the server.
        const sReturnWithReport result =
            DBObjectManager::TestConnection(QStringLiteral("nohost.invalid;SERVER=") + server.host(),
                                            QString(), server.adminUser(), server.adminPassword());
        QVERIFY(!result.ok);
    }

    // TestConnection must leave the fixture's open SQLite connection alone and remove its own
    // "UserTestConnection" afterwards. It returns a null report on success and keeps the admin
    // password out of the log.
    void testConnectionSucceedsAndLeavesTheMainConnection()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QVERIFY(DBObjectManager::isInitialized());
        const sReturnWithReport result = DBObjectManager::TestConnection(
            server.host(), QString(), server.adminUser(), server.adminPassword());
        QVERIFY(result.ok);
        QVERIFY(result.report.isNull());
        QVERIFY(manager->database().isOpen());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("UserTestConnection")));
        QVERIFY(!DbTestFixture::logText().contains(server.adminPassword()));
    }

    // Each kind of failure must pass the driver's own message through in the report.
    void testConnectionFailsWithTheDriversText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reportPart");
        QTest::newRow("wrong password") << "password"
                                        << "Login failed for user 'sa'";
        QTest::newRow("nothing listening") << "closed"
                                           << "Unable to connect";
        QTest::newRow("listener that never answers") << "silent"
                                                     << "Unable to connect";
    }

    void testConnectionFailsWithTheDriversText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reportPart);
        QString host = server.host();
        QString password = server.adminPassword();
        QTcpServer listener;
        // The "password" kind keeps the real server and appends one character to the password. The
        // other kinds point at a local listener's port: "closed" shuts it so nothing listens, and
        // "silent" keeps it open without ever answering.
        if (kind == QLatin1String("password")) {
            password += QStringLiteral("x");
        } else {
            QVERIFY(listener.listen(QHostAddress::LocalHost));
            host = QStringLiteral("127.0.0.1,%1").arg(listener.serverPort());
            if (kind == QLatin1String("closed"))
                listener.close();
        }
        // All kinds must fail within nine seconds. A listener that accepts but never answers
        // therefore has to be cut off by a time-out.
        QElapsedTimer timer;
        timer.start();
        const sReturnWithReport result =
            DBObjectManager::TestConnection(host, QString(), server.adminUser(), password);
        QVERIFY(!result.ok);
        QVERIFY2(result.report.contains(reportPart), qPrintable(result.report));
        QVERIFY2(timer.elapsed() < 9000, qPrintable(QString::number(timer.elapsed())));
    }

    // With no manager open, creation makes the database, the login, the user and the tables. It
    // shows exactly one success box and removes its "TempConnection".
    void createsDatabaseLoginUserAndTables()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        sDBData data = creationData(QStringLiteral("hvfresh"), QStringLiteral("fresh"));
        // Answers every message box with Ok and records the count and the last title and text, so
        // the modal boxes do not block the case.
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        const sReturnWithReport result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        QVERIFY2(result.ok, qPrintable(result.report));
        QVERIFY(result.report.isNull());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Create database: Success"));
        QCOMPARE(boxes.lastText(), QStringLiteral("Database successfully created!"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("TempConnection")));
        const QString log = DbTestFixture::logText();
        QVERIFY(log.contains(QLatin1String("[INFO] - Trying to create database. (Microsoft SQL)")));
        QVERIFY(log.contains(QLatin1String("[INFO] - Database successfully created.")));
        QVERIFY(!log.contains(userPassword));

        // Logging in as the new user shows that the login and its rights on the new database work.
        ServerConnection asUser(server.host(), data.database, data.user, data.password);
        QVERIFY2(asUser.opened, qPrintable(asUser.error));
        int rows = 0;
        // Sums the rows over every table the program knows. A new database must hold exactly 13
        // seeded rows in all, with currency 3 storing the euro sign intact.
        for (const QString& table : DBObjectManager::getTableNames())
            rows += asUser.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        QCOMPARE(rows, 13);
        QCOMPARE(asUser.value(QStringLiteral("SELECT Value FROM Currency WHERE ID=3")).toString(),
                 QStringLiteral("\u20AC"));
        // The new user must be able to write, not only read.
        QVERIFY(asUser.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name) VALUES ('{p}', 'owner')")));
    }

    // The copy must keep each row's ID, including gaps: PartnerGroup 1 and Currency 2 are deleted
    // and Partner is inserted with the explicit ID 7 before the copy.
    void copiesTheCurrentDataWithItsIDs()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QSqlQuery arrange = manager->getNewQuery();
        QVERIFY(arrange.exec(
            QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('{g1}', 'a', 0)")));
        QVERIFY(arrange.exec(
            QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('{g2}', 'b', 0)")));
        QVERIFY(arrange.exec(QStringLiteral("DELETE FROM PartnerGroup WHERE ID=1")));
        QVERIFY(
            arrange.exec(QStringLiteral("INSERT INTO Partner (ID, UniqueID, Name, IsDeleted, IsFavorite, "
                                        "PartnerGroup_ID) VALUES (7, '{p7}', 'Zo\u00EB \u20AC', 0, 1, 2)")));
        QVERIFY(arrange.exec(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Partner_ID, M_ID, Q_ID) "
                                            "VALUES ('{h}', '123 456 789', 7, 2, 3)")));
        QVERIFY(arrange.exec(
            QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Price, Hash, "
                           "Halvora_ID, IsDeleted) VALUES ('{c}', '2026-01-02T03:04:05', "
                           "'2026-01-02T04:04:05', 12.5, -7, 1, 0)")));
        QVERIFY(arrange.exec(QStringLiteral("DELETE FROM Currency WHERE ID=2")));

        sDBData data = creationData(QStringLiteral("hvcopy"), QStringLiteral("copier"));
        data.insertCurrentData = true;
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        const sReturnWithReport result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        QVERIFY2(result.ok, qPrintable(result.report));
        QVERIFY(manager->database().isOpen());

        ServerConnection copy(server.host(), data.database, data.user, data.password);
        QVERIFY2(copy.opened, qPrintable(copy.error));
        // Every known table must match its SQLite counterpart under tableKeys, one table at a
        // time.
        for (const QString& table : DBObjectManager::getTableNames())
            QCOMPARE(tableKeys(copy.db(), table), tableKeys(manager->database(), table));
        QCOMPARE(copy.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=7")).toString(),
                 QStringLiteral("Zo\u00EB \u20AC"));
        // 12.5 is exact in binary, so the double comparison can be exact.
        QCOMPARE(copy.value(QStringLiteral("SELECT Price FROM HalvoraConnection")).toDouble(), 12.5);
        QCOMPARE(copy.value(QStringLiteral("SELECT Start FROM HalvoraConnection")).toDateTime(),
                 QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        // The numbering goes on after the copied IDs.
        QVERIFY(copy.exec(QStringLiteral("INSERT INTO Partner (UniqueID, Name) VALUES ('{next}', 'next')")));
        // With IDs up to 7 copied, the server's identity continues at 8 rather than at the number
        // of copied rows.
        QCOMPARE(copy.value(QStringLiteral("SELECT ID FROM Partner WHERE UniqueID='{next}'")).toInt(), 8);
    }

    // databaseRemains is true only when the database existed before creation began. In every other
    // case the newly made database has to be dropped again.
    void failedCreationDropsTheDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reportStart");
        QTest::addColumn<bool>("databaseRemains");
        QTest::newRow("database exists") << "exists"
                                         << "Could not create database hvtaken. Error message:\n"
                                         << true;
        QTest::newRow("login exists") << "login"
                                      << "Could not create user login. Error message:\n"
                                      << false;
        QTest::newRow("a currency its single-byte column cannot hold")
            << "narrow"
            << "Could not insert from current database." << false;
        QTest::newRow("master unreachable") << "master"
                                            << "Could not open the master database. Error message:\n"
                                            << false;
    }

    void failedCreationDropsTheDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reportStart);
        QFETCH(bool, databaseRemains);
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        // The admin's own connection sets up each conflict before the program tries to create
        // anything.
        ServerConnection admin(server.host(), QString(), server.adminUser(), server.adminPassword());
        QVERIFY2(admin.opened, qPrintable(admin.error));
        sDBData data = creationData(QStringLiteral("hvfail") + kind, QStringLiteral("failer") + kind);
        // Each kind makes a different step fail. The database hvtaken already exists, the login
        // taken already exists, a rouble-sign currency cannot be copied into the single-byte
        // column, or a wrong admin password keeps master from opening.
        if (kind == QLatin1String("exists")) {
            data.database = QStringLiteral("hvtaken");
            QVERIFY(admin.exec(QStringLiteral("CREATE DATABASE hvtaken")));
        } else if (kind == QLatin1String("login")) {
            QVERIFY(admin.exec(QStringLiteral("EXEC sp_addlogin 'taken', 'x', 'master', 'german'")));
            data.user = QStringLiteral("taken");
        } else if (kind == QLatin1String("narrow")) {
            data.insertCurrentData = true;
            QSqlQuery arrange = manager->getNewQuery();
            QVERIFY(arrange.exec(
                QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{rouble}', '\u20BD')")));
        } else {
            data.adminPassword += QStringLiteral("x");
        }

        ModalBoxAnswerer boxes(QMessageBox::Ok);
        const sReturnWithReport result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        QVERIFY(!result.ok);
        QVERIFY2(result.report.startsWith(reportStart), qPrintable(result.report));
        // A failure shows no box; the report carries the message instead.
        QCOMPARE(boxes.count(), 0);
        // The administrator's connection is closed and gone: the user's next attempt makes its own.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("TempConnection")));
        // From here any warning matching "duplicate connection name" fails the case, so the
        // repeated creation must register its connection afresh.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("duplicate connection name")));
        QVERIFY(!DBObjectManager::CreateDatabaseMicrosoft(data, nullptr).ok);
        // The same report text is also logged as an error line.
        QVERIFY(DbTestFixture::logText().contains(QStringLiteral("[ERROR] - ") + reportStart));
        // Opening the named database as admin succeeds only if that database still exists.
        ServerConnection probe(server.host(), data.database, server.adminUser(), server.adminPassword());
        QCOMPARE(probe.opened, databaseRemains);
        QVERIFY(manager->database().isOpen());
    }

    // Brackets, quotes, semicolons and braces in names and passwords must all end up as literal
    // text.
    void namesAndPasswordsCannotBreakOut_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("bracket and quote in the name") << "hv]x'; DROP DATABASE master --"
                                                       << "plain1"
                                                       << "Pw-1";
        QTest::newRow("quote and bracket in the user") << "hvquote1"
                                                       << "o'b]r"
                                                       << "Pw-1";
        QTest::newRow("quote and bracket in the password") << "hvquote2"
                                                           << "plain2"
                                                           << "pa'ss]'--";
        QTest::newRow("semicolon and braces in user and password") << "hvquote3"
                                                                   << "pl;ain}"
                                                                   << "a;b}c{";
    }

    void namesAndPasswordsCannotBreakOut()
    {
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, password);
        DbTestFixture fixture;
        fixture.writeSettings();
        sDBData data = creationData(database, user);
        data.password = password;
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        const sReturnWithReport result = DBObjectManager::CreateDatabaseMicrosoft(data, nullptr);
        QVERIFY2(result.ok, qPrintable(result.report));
        // The login must work with exactly the given password and fail with one extra character,
        // so the password was stored whole, not cut at a quote or semicolon.
        const sReturnWithReport login =
            DBObjectManager::TestConnection(server.host(), database, user, password);
        QVERIFY2(login.ok, qPrintable(login.report));
        QVERIFY(
            !DBObjectManager::TestConnection(server.host(), database, user, password + QStringLiteral("x"))
                 .ok);
        // master must still open, so the DROP inside the first row's name never ran as a
        // statement.
        ServerConnection master(server.host(), QStringLiteral("master"), server.adminUser(),
                                server.adminPassword());
        QVERIFY2(master.opened, qPrintable(master.error));
    }

    // The log must name host and database, followed by a tab-indented line describing the server.
    void opensTheServerDatabaseAndInsertsWithIdentity()
    {
        DbTestFixture fixture;
        sDBData data;
        DBObjectManager* manager =
            openNewServerDatabase(fixture, QStringLiteral("hvmain"), QStringLiteral("mainuser"), data);
        QVERIFY(manager);
        QCOMPARE(manager->getDBType(), int(DBObjectManager::MicrosoftSQL));
        const QStringList lines = DbTestFixture::logLines();
        const int connected =
            lines.indexOf(QStringLiteral("[INFO] - Connected to database: %1.hvmain - ").arg(server.host()));
        QVERIFY2(connected >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.value(connected + 1).startsWith(QLatin1String("\tMicrosoft SQL Server")));
        QVERIFY(!DbTestFixture::logText().contains(data.password));

        QSqlQuery fresh = manager->getNewQuery();
        // A query that inserted nothing reports 0.
        QCOMPARE(DBObjectManager::lastInsertID(fresh), 0);
        QSqlQuery insert = manager->getNewQuery();
        insert.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, :value)"));
        insert.bindValue(QStringLiteral(":uuid"), QStringLiteral("{chf}"));
        insert.bindValue(QStringLiteral(":value"), QStringLiteral("CHF"));
        QVERIFY(DBObjectManager::ExecQueryAndRetry(insert, QStringLiteral("Currency")));
        // The result is the identity of the row just inserted, which is 5 after the seeded
        // currency rows.
        QCOMPARE(DBObjectManager::lastInsertID(insert), 5);

        // The server drops the connection on the next identity query: proof that it is the one asked.
        QString error;
        QVERIFY(server.dropConnectionOnNext(1, QStringLiteral("@@IDENTITY"), &error));
        QSqlQuery again = manager->getNewQuery();
        // lastInsertID also gives 0 when its own identity query fails.
        QCOMPARE(DBObjectManager::lastInsertID(again), 0);
    }

    // A dropped INSERT must be retried on a new connection, with every value still bound to its
    // own placeholder name.
    void reconnectsAfterALostConnectionAndRebindsByName()
    {
        DbTestFixture fixture;
        sDBData data;
        DBObjectManager* manager =
            openNewServerDatabase(fixture, QStringLiteral("hvretry"), QStringLiteral("retryuser"), data);
        QVERIFY(manager);
        // The log is cleared so that the lines compared below are only the two from the reconnect.
        DbTestFixture::clearLog();
        QString error;
        QVERIFY2(server.dropConnectionOnNext(1, QStringLiteral("INSERT INTO UserSetting"), &error),
                 qPrintable(error));
        QSqlQuery query = manager->getNewQuery();
        query.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                     "VALUES (:uuid, :zulu, :alpha, :mike)"));
        // The values are bound in an order different from the placeholders. A retry that rebound
        // them by position would swap them, and the read-back below would not find value-m.
        query.bindValue(QStringLiteral(":zulu"), QStringLiteral("user-z"));
        query.bindValue(QStringLiteral(":mike"), QStringLiteral("value-m"));
        query.bindValue(QStringLiteral(":alpha"), QStringLiteral("name-a"));
        query.bindValue(QStringLiteral(":uuid"), QStringLiteral("{retry}"));
        QVERIFY(DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test")));
        const QStringList lines = DbTestFixture::logLines();
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("[WARN] - [DatabaseConnection] Lost - Trying to reconnect..."),
                              QStringLiteral("[INFO] - [DatabaseConnection] Reconnecting successful")}));
        // Reads the row back through the program's getter, so name, user and value must each have
        // landed in its own column.
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("name-a"), QStringLiteral("user-z")).toString(),
                 QStringLiteral("value-m"));
    }

    // With Unicode in force the program's own texts go through in any script; only the one single-byte
    // (varchar) column of the schema refuses what it cannot hold, before anything is sent.
    void singleByteColumnRefusesTextBeforeItIsSent()
    {
        DbTestFixture fixture;
        sDBData data;
        DBObjectManager* manager =
            openNewServerDatabase(fixture, QStringLiteral("hvnarrow"), QStringLiteral("narrowuser"), data);
        QVERIFY(manager);
        DbTestFixture::clearLog();

        ModalBoxAnswerer boxes(QMessageBox::Ok);
        // Unicode columns take text outside Windows-1252 both ways without any box.
        AppSettings::setFFDescByType(Partner::Contact, QStringLiteral("\u0141\u00F3d\u017A"));
        QCOMPARE(AppSettings::getFFDescByType(Partner::Contact), QStringLiteral("\u0141\u00F3d\u017A"));
        FormHelper::setUserSetting(QStringLiteral("Tree.State"), QStringLiteral("\u0141ukasz"), 1);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("Tree.State"), QStringLiteral("\u0141ukasz"))
                     .toString(),
                 QStringLiteral("1"));
        QCOMPARE(boxes.count(), 0);

        // Storing a value the single-byte column cannot hold leaves ID at 0 and shows one box
        // titled with the program name.
        Currency rouble;
        rouble.Value = QStringLiteral("\u20BD");
        rouble.Store(false);
        QCOMPARE(rouble.ID, 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Halvora Manager"));
        QVERIFY2(boxes.lastText().contains(QLatin1String("could not be saved")),
                 qPrintable(boxes.lastText()));
        QVERIFY2(DbTestFixture::logText().contains(QLatin1String(
                     "[ERROR] - Currency: text for the single-byte column Currency.Value holds "
                     "characters outside the server's code page (Windows-1252), statement not sent")),
                 qPrintable(DbTestFixture::logText()));
        // No reconnect appears in the log: the statement was refused locally and never failed on
        // the server.
        QVERIFY(!DbTestFixture::logText().contains(QLatin1String("Reconnect")));

        // Only the single-byte column is held to the code page, in every form of statement that writes it.
        QSqlQuery update = manager->getNewQuery();
        update.prepare(QStringLiteral("UPDATE Currency SET Value=:value WHERE ID=:id"));
        update.bindValue(QStringLiteral(":value"), QStringLiteral("\u20BD"));
        update.bindValue(QStringLiteral(":id"), 1);
        // With a null second argument, only the bound values are judged. Both the UPDATE and the
        // INSERT ... OUTPUT forms writing Currency.Value are refused, while Partner's Name and
        // Notes accept the same character.
        QVERIFY(!DBObjectManager::isStorableOnConnection(update, nullptr));
        update.prepare(QStringLiteral(
            "INSERT INTO Currency (UniqueID, Value) OUTPUT INSERTED.ID VALUES (:uuid, :value)"));
        update.bindValue(QStringLiteral(":uuid"), QStringLiteral("{rouble}"));
        update.bindValue(QStringLiteral(":value"), QStringLiteral("\u20BD"));
        QVERIFY(!DBObjectManager::isStorableOnConnection(update, nullptr));
        update.prepare(QStringLiteral("UPDATE Partner SET Name=:name, Notes=:notes WHERE ID=:id"));
        update.bindValue(QStringLiteral(":name"), QStringLiteral("\u20BD"));
        update.bindValue(QStringLiteral(":notes"), QStringLiteral("\u20BD"));
        update.bindValue(QStringLiteral(":id"), 1);
        QVERIFY(DBObjectManager::isStorableOnConnection(update, nullptr));

        // A look-up with such a text simply finds nothing, without a box.
        QVERIFY(!manager->containsCurrency(QStringLiteral("\u20BD")));
        // The failed look-up added no box.
        QCOMPARE(boxes.count(), 1);

        // The connection is as good as before, and the column's own characters go through unchanged.
        Currency euro;
        // The euro sign, the pound sign and curly quotes all exist in Windows-1252, so they fit
        // the single-byte column.
        euro.Value = QStringLiteral("\u20AC \u00A3 \u201Cquoted\u201D");
        euro.Store(false);
        QVERIFY(euro.ID > 0);
        QVERIFY(manager->containsCurrency(euro.Value));
        QSqlQuery count = manager->getNewQuery();
        // No row may hold the rouble sign, nor the '?' that a lossy conversion would leave behind.
        QVERIFY(
            count.exec(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value='\u20BD' OR Value='?'")) &&
            count.next());
        QCOMPARE(count.value(0).toInt(), 0);
        QCOMPARE(boxes.count(), 1);

        // The writer's user name is kept whole, and the poll still knows the write for its own.
        const QByteArray logname = qgetenv("LOGNAME");
        qputenv("LOGNAME", QStringLiteral("\u0141ukasz \u738B").toUtf8());
        ChangeLog::resetForTesting();
        QVERIFY(!ChangeLog::Changes());
        ChangeLog::WriteLog();
        QSqlQuery writer = manager->getNewQuery();
        QVERIFY(writer.exec(QStringLiteral("SELECT UserName FROM ChangeLog")) && writer.next());
        QCOMPARE(writer.value(0).toString(), QStringLiteral("\u0141ukasz \u738B"));
        // finish() releases the result set before Changes() queries again on the same connection.
        writer.finish();
        QVERIFY(!ChangeLog::Changes());
        qputenv("LOGNAME", logname);
    }

    // A session logged by a user whose name is outside the server's code page keeps the name whole.
    void importedUserNameIsKeptWhole()
    {
        DbTestFixture fixture;
        sDBData data;
        DBObjectManager* manager =
            openNewServerDatabase(fixture, QStringLiteral("hvimport"), QStringLiteral("importuser"), data);
        QVERIFY(manager);
        // The log file goes into the fixture's work folder, with fields separated by runs of
        // blanks.
        QFile log(fixture.workPath() + QStringLiteral("/connections.txt"));
        QVERIFY(writeLog(log, QStringLiteral("123 456 789    01-02-2009 10:00:00   01-02-2009 10:30:00   "
                                             "\u0141ukasz   RemoteControl   "
                                             "{0e3b4a52-7d8c-4f21-9a6e-5b1c2d3e4f50}\n")));
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        // Exactly one line is stored, and no box is shown.
        QCOMPARE(ConnectionImporter::importConnections(log), 1);
        QCOMPARE(boxes.count(), 0);
        QSqlQuery stored = manager->getNewQuery();
        QVERIFY(stored.exec(QStringLiteral("SELECT WindowsUser FROM HalvoraConnection")) && stored.next());
        QCOMPARE(stored.value(0).toString(), QStringLiteral("\u0141ukasz"));
        stored.finish();
        // The line is known by its hash afterwards, so the next pass stores nothing again.
        QCOMPARE(ConnectionImporter::importConnections(log), 0);
    }

    // Another session holds a write transaction for as long as it likes: an import waits for it once, as
    // long as the session's lock time-out, and not again for each of its lines; nothing is stored, and
    // once the lock is gone the same file imports whole.
    void importWaitsForAnotherSessionsLockOnce()
    {
        DbTestFixture fixture;
        sDBData data;
        DBObjectManager* manager =
            openNewServerDatabase(fixture, QStringLiteral("hvlocked"), QStringLiteral("lockeduser"), data);
        QVERIFY(manager);
        // Five lines, each with its own ID (101 to 105), day and new UUID, so every line would be
        // a new row.
        constexpr int lines = 5;
        QString text;
        for (int i = 0; i < lines; ++i)
            text += QStringLiteral(
                        "10%1    0%1-02-2009 10:00:00   0%1-02-2009 10:30:00   alice   RemoteControl   "
                        "%2\n")
                        .arg(i + 1)
                        .arg(QUuid::createUuid().toString());
        QFile log(fixture.workPath() + QStringLiteral("/connections.txt"));
        QVERIFY(writeLog(log, text));
        ServerConnection holder(server.host(), QStringLiteral("hvlocked"), server.adminUser(),
                                server.adminPassword());
        QVERIFY2(holder.opened, qPrintable(holder.error));
        // The holder's open transaction keeps its write locks on Currency until the COMMIT below.
        QVERIFY(holder.exec(QStringLiteral("BEGIN TRAN")));
        QVERIFY(holder.exec(QStringLiteral("UPDATE Currency SET Value = Value")));
        constexpr int lockWaitMs = 800;
        // The lock time-out applies only to the manager's own session, not to the holder's.
        QVERIFY(manager->getNewQuery().exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(lockWaitMs)));

        QElapsedTimer waited;
        waited.start();
        // DBTransaction::WaitForLock is passed explicitly, so this pass waits on the lock instead
        // of giving up at once.
        const ConnectionImporter::ImportResult pass =
            ConnectionImporter::importPass(log, DBTransaction::WaitForLock);
        const qint64 elapsed = waited.elapsed();
        QCOMPARE(pass.stored, 0);
        // The pass must end within 1.5 times the time-out, 1200 ms for 800. Waiting once per line
        // would take about 4000 ms, so this proves a single wait.
        QVERIFY2(elapsed < lockWaitMs * 3 / 2, qPrintable(QString::number(elapsed)));
        QVERIFY(holder.exec(QStringLiteral("COMMIT")));
        // Once the lock is released, the same file imports all five lines.
        QCOMPARE(ConnectionImporter::importConnections(log), lines);
    }

private:
    // The manager opened on a new database of the server, made the way the options dialog makes it
    // (the log then begins with the opening); null when either fails.
    DBObjectManager* openNewServerDatabase(DbTestFixture& fixture, const QString& database,
                                           const QString& user, sDBData& data) const
    {
        data = creationData(database, user);
        {
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            fixture.writeSettings();
            // The box answerer's scope ends before opening, so it only answers the creation's
            // success box.
            if (!DBObjectManager::CreateDatabaseMicrosoft(data, nullptr).ok)
                return nullptr;
        }
        DbTestFixture::clearLog();
        DBObjectManager* manager =
            fixture.openSqlServer(server.host(), data.database, data.user, data.password);
        // Also null when creation succeeded but the opening failed.
        return DBObjectManager::isInitialized() ? manager : nullptr;
    }

    // Data for a new database and user on the test server, with the shared userPassword and the
    // server's admin login.
    sDBData creationData(const QString& database, const QString& user) const
    {
        sDBData data;
        data.database = database;
        data.server = server.host();
        data.user = user;
        data.password = userPassword;
        data.adminUser = server.adminUser();
        data.adminPassword = server.adminPassword();
        return data;
    }

    // Declared before server, so it is constructed first and destroyed last.
    TestEnvironment environment;
    // Shared by every case and started once in initTestCase.
    TdsStandIn server;
};

QTEST_MAIN(TestSqlServer)
#include "test_sqlserver.moc"
