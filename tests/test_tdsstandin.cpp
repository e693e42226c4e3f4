// The SQL Server stand-in driven through the real client stack: QODBC -> unixODBC -> FreeTDS -> TDS 7.2.

#include "tdsstandin.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <signal.h>
#include <sqlext.h>

namespace {

const QString testDatabase = QStringLiteral("hvtest");

// The tables in the forms the program's SQL Server script writes them: continuation lines begin with a tab
// and are joined without a separator.
const QStringList schema = {
    QStringLiteral(
        "CREATE TABLE PartnerGroup (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE "
        "NOT NULL,\tDateModified DATETIME NULL,\tName nvarchar(300) NULL,\tNotes ntext NULL,\tIsDeleted "
        "bit,\tParentGroup_ID int null,\tFOREIGN KEY (ParentGroup_ID) references PartnerGroup(ID)\t);"),
    QStringLiteral(
        "CREATE TABLE Partner (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE NOT "
        "NULL,\tDateModified DATETIME NULL,\tName nvarchar(300) NULL,\tNotes ntext NULL,\tIsDeleted bit,"
        "\tIsFavorite bit,\tPartnerGroup_ID int NULL,\tFOREIGN KEY (PartnerGroup_ID) references "
        "PartnerGroup(ID)\t);"),
    QStringLiteral(
        "CREATE TABLE CustomFieldDesc (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE "
        "NOT NULL,\tName nvarchar(300) NULL,\tType INTEGER UNIQUE NOT NULL\t);"),
    QStringLiteral(
        "CREATE TABLE HalvoraMode (\tID INTEGER PRIMARY KEY,\tUniqueID nvarchar(50) UNIQUE NOT NULL,"
        "\tName nvarchar(300) NULL,\tSamName nvarchar(300) NULL,\tNotes ntext NULL\t);"),
    QStringLiteral(
        "CREATE TABLE HalvoraQuality (\tID INTEGER PRIMARY KEY,\tUniqueID nvarchar(50) UNIQUE NOT NULL,"
        "\tName nvarchar(300) NULL,\tSamName nvarchar(300) NULL,\tNotes ntext NULL\t);"),
    QStringLiteral(
        "CREATE TABLE Halvora (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE NOT "
        "NULL,\tAddress nvarchar(200) NULL,\tPassword nvarchar(500) NULL,\tPartner_ID INTEGER NOT NULL,"
        "\tM_ID INTEGER NOT NULL,\tQ_ID INTEGER NOT NULL,\tFOREIGN KEY (Partner_ID) references "
        "Partner(ID),\tFOREIGN KEY (M_ID) references HalvoraMode(ID),\tFOREIGN KEY (Q_ID) references "
        "HalvoraQuality(ID)\t);"),
    QStringLiteral(
        "CREATE TABLE HalvoraConnection (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) "
        "UNIQUE NOT NULL,\tStart DATETIME NULL,\tFinish DATETIME NULL,\tNotes ntext NULL,\tIsDeleted bit,"
        "\tWindowsUser nvarchar(300) NULL,\tPrice DECIMAL(18,4) NULL,\tHash INT UNIQUE NOT NULL,"
        "\tHalvora_ID INT NOT NULL,\tFOREIGN KEY (Halvora_ID) references Halvora(ID)\t);"),
    QStringLiteral(
        "CREATE TABLE Currency (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE NOT "
        "NULL,\tValue varchar(300) NOT NULL\t);"),
    QStringLiteral(
        "CREATE TABLE UserSetting (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE NOT "
        "NULL,\tUserName nvarchar(300),\tName nvarchar(300),\tValue ntext\t);"),
    QStringLiteral(
        "CREATE TABLE ChangeLog (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(300) UNIQUE NOT "
        "NULL,\tUserName nvarchar(300) NOT NULL,\tDateModified DATETIME NULL,\tValue ntext NULL\t);"),
    QStringLiteral(
        "CREATE TABLE RemoteDesktop(ID INTEGER PRIMARY KEY IDENTITY, UniqueID nvarchar(50) UNIQUE NOT "
        "NULL, mainUseRDP bit NOT NULL, mainComputer nvarchar(255) NOT NULL, mainPassword nvarchar(255) "
        "NOT NULL, dispRes tinyint NOT NULL, dispPosX int NOT NULL, Partner_ID INTEGER NOT NULL, FOREIGN "
        "KEY (Partner_ID) references Partner(ID));"),
    QStringLiteral(
        "INSERT INTO Currency ( UniqueID, Value ) Values ( '{cab1bd98-f42c-4b40-9e7e-578781ede25d}', "
        "'EUR' );"),
    QStringLiteral(
        "INSERT INTO Currency ( UniqueID, Value ) Values ( '{158be30d-c02d-4fc7-9553-2992232089c2}', "
        "'\u20ac' );"),
    QStringLiteral("INSERT INTO HalvoraMode ( ID, UniqueID , Name , SamName ) VALUES ( 1 , "
                   "'{aff41688-df0e-4408-9e24-c8ef723d9a81}' , 'Remote control' , 'remoteControl' );"),
    QStringLiteral("INSERT INTO HalvoraQuality ( ID, UniqueID , Name , SamName ) VALUES ( 1 , "
                   "'{c717130d-4d5d-4b9a-af9b-372c45942b48}' , 'Automatic quality selection' , '1' );"),
    QStringLiteral("INSERT INTO UserSetting (UniqueID , UserName , Name , Value ) VALUES ( "
                   "'{6a107034-920f-4240-8dc5-0514bd2cfa24}', 'All', 'Manager.DBVersion', '3.4' );"),
};

// Makes a value safe to place in the connection string. If the value holds ';', '{' or '}', it is
// wrapped in braces and each '}' inside is doubled, so the string's key=value; parsing reads it as
// one value. Otherwise it is returned unchanged. Examples: "a;b" becomes "{a;b}", "x}y" becomes
// "{x}}y}", and "shop]db" stays as it is.
QString braced(const QString& value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
        !value.contains(QLatin1Char('}'))) {
        return value;
    }
    // The copy lets replace() work on a new string, so the const argument is left as it was.
    return QLatin1Char('{') + QString(value).replace(QStringLiteral("}"), QStringLiteral("}}")) +
           QLatin1Char('}');
}

// The connection string the program builds for SQL Server.
QString connectionString(const QString& host, const QString& database)
{
    // Host and database go through braced(); the TDS version and the UTF-8 client charset come
    // last. For database "hvtest" this gives
    // "DRIVER={FreeTDS};SERVER=<host>;DATABASE=hvtest;TDS_Version=7.2;ClientCharset=UTF-8;".
    QString text = QStringLiteral("DRIVER={FreeTDS};SERVER=") + braced(host) + QLatin1Char(';');
    // With an empty database the DATABASE key is left out, so the login names no database. The
    // tests use this for the connections that create or drop databases.
    if (!database.isEmpty()) {
        text += QStringLiteral("DATABASE=") + braced(database) + QLatin1Char(';');
    }
    return text + QStringLiteral("TDS_Version=7.2;ClientCharset=UTF-8;");
}

// Returns true when the process no longer runs. That is the case when kill() with signal 0 fails,
// or when /proc reports it as a zombie: it has exited but its parent has not reaped it yet. If the
// stat file cannot be read, the result is false.
bool processGone(qint64 pid)
{
    // Signal 0 sends nothing; the call only checks whether the pid can be signalled.
    if (::kill(pid_t(pid), 0) != 0) {
        return true;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // In a stat line such as "1234 (python3) Z 1 ...", the third space-separated field is the
    // state. value(2) gives an empty array when there are fewer fields, so it compares unequal to
    // "Z".
    return stat.open(QIODevice::ReadOnly) && stat.readAll().split(' ').value(2) == "Z";
}

// Reports a port as free when a fresh listener can bind it on localhost. The listener closes again
// when probe is destroyed at return, so the check does not keep the port.
bool portFree(quint16 port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

// One named QODBC connection, removed with this object.
class Connection {
public:
    // Each connection gets its own registry name: "tds1", "tds2", and so on. A connection opened
    // in one test therefore never replaces another that is still open. The connection is opened
    // right away, and the outcome is kept in opened.
    Connection(const TdsStandIn& server, const QString& database, const QString& user,
               const QString& password, const QString& options = QString())
        : name(QStringLiteral("tds%1").arg(++counter))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(connectionString(server.host(), database));
        db.setUserName(user);
        db.setPassword(password);
        // A non-empty options string replaces the default entirely. A caller that passes options
        // must give its own login timeout, as silentServerTimesOutLogin does.
        db.setConnectOptions(options.isEmpty() ? QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5") : options);
        opened = db.open();
    }
    // The connection is closed before its name is removed. removeDatabase expects no other
    // QSqlDatabase or QSqlQuery to still use the name, so handles taken from db() should go out of
    // scope first.
    ~Connection()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Passing false means fetching the handle never reopens a closed connection by itself;
    // dropsConnectionMidQuery closes and opens it explicitly.
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    QString errorText() const { return db().lastError().text(); }

    // Set only by the open in the constructor. A later close() or open() through db() does not
    // update it.
    bool opened = false;

private:
    // Shared by every Connection and never reset, so names stay unique for the whole process.
    static int counter;
    QString name;
};
int Connection::counter = 0;

// Runs statements, each on a new forward-only query; fails the test at the first error.
#define EXEC(db, sql)                                                                                        \
    do {                                                                                                     \
        QSqlQuery q_(db);                                                                                    \
        q_.setForwardOnly(true);                                                                             \
        QVERIFY2(q_.exec(sql), qPrintable(q_.lastError().text() + QStringLiteral(" <- ") + (sql)));          \
    } while (false)

// Returns the first column of the first row. On an error, or when there is no row, it returns the
// text "failed: ..." instead. A mismatched QCOMPARE then shows the server's message, but toInt()
// on that text gives 0 and isNull() is false. A null result therefore means a row whose value is
// NULL.
QVariant scalar(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql) || !query.next()) {
        return QStringLiteral("failed: %1").arg(query.lastError().text());
    }
    return query.value(0);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and all of them share server and
// the admin connection. Later tests build on earlier rows: for example, the partner '{typed}' from
// readsTypedValues is used by selectsTopRowsInOrder, enforcesForeignKeys and runsTheRepairQuery.
class TdsStandInTest : public QObject {
    Q_OBJECT

private slots:
    // Starts the shared server, creates the test database and runs the schema. If this fails, no
    // test function in the class runs.
    void initTestCase();
    void startsAndStopsQuickly();
    void endsWhenItsParentDies();
    void refusesWrongPassword();
    void reportsItsVersion();
    void createsTheProgramTables();
    void refusesValuesTheColumnCannotHold_data();
    void refusesValuesTheColumnCannotHold();
    void readsTypedValues();
    void scrollsThroughServerCursors();
    void bindsNamedPlaceholdersInAnyOrder();
    void selectsTopRowsInOrder();
    void transactionsCommitAndRollBack_data();
    void transactionsCommitAndRollBack();
    void reportsIdentityPerConnection();
    void guardsIdentityInsert();
    void enforcesForeignKeys();
    void reportsUniqueViolations();
    void altersColumnKeepingRows();
    void runsTheRepairQuery();
    void createsDatabaseWithLogin();
    void servesTwoClientsSeparately();
    void silentServerTimesOutLogin();
    void dropsConnectionMidQuery();

private:
    // A raw pointer to the connection that adminConnection owns; it is valid only after
    // initTestCase has opened it.
    Connection* admin() { return adminConnection.get(); }

    // Declared before server, so it is constructed before the server and destroyed after it.
    TestEnvironment environment;
    TdsStandIn server;
    // Members are destroyed in reverse order, so this connection is closed and removed before
    // server is destroyed.
    std::unique_ptr<Connection> adminConnection;
};

void TdsStandInTest::initTestCase()
{
    QString error;
    // On failure, start() fills error, and the test prints it.
    QVERIFY2(server.start(&error), qPrintable(error));
    {
        // The inner scope closes and removes the master connection before the admin connection
        // into the new database is opened. The empty database name logs in without a DATABASE key.
        Connection master(server, QString(), server.adminUser(), server.adminPassword());
        QVERIFY2(master.opened, qPrintable(master.errorText()));
        // The brackets make the name a quoted identifier.
        EXEC(master.db(), QStringLiteral("CREATE DATABASE [%1]").arg(testDatabase));
    }
    adminConnection =
        std::make_unique<Connection>(server, testDatabase, server.adminUser(), server.adminPassword());
    QVERIFY2(admin()->opened, qPrintable(admin()->errorText()));
    // Order matters: each table is created after the tables its foreign keys reference
    // (PartnerGroup, then Partner, then Halvora after HalvoraMode and HalvoraQuality), and the
    // seed rows follow the tables.
    for (const QString& statement : schema) {
        EXEC(admin()->db(), statement);
    }
}

void TdsStandInTest::startsAndStopsQuickly()
{
    QElapsedTimer timer;
    timer.start();
    // A second, separate instance, so that stopping it leaves the shared server running. The timer
    // covers both start and stop.
    TdsStandIn other;
    QString error;
    QVERIFY2(other.start(&error), qPrintable(error));
    const quint16 port = other.port();
    const qint64 pid = other.processId();
    // While the instance runs, its port is taken, so a fresh listener cannot bind it.
    QVERIFY(!portFree(port));
    QVERIFY(other.stop());
    const qint64 elapsed = timer.elapsed();
    qInfo("start and stop took %lld ms", elapsed);
    // The whole start-and-stop cycle must take less than one second.
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
    QVERIFY(processGone(pid));
    // After stop() the process has exited and the port can be bound again.
    QVERIFY(portFree(port));
}

void TdsStandInTest::endsWhenItsParentDies()
{
    // A parent that is killed outright (as a crashing test is) closes the server's standard input.
    QTemporaryDir data;
    QProcess parent;
    parent.setProcessEnvironment(TdsStandIn::serverEnvironment());
    // The Python parent starts the server module as its child, with piped stdin and stdout. It
    // prints the child's pid and the second word of the child's first output line, which the test
    // then uses as the port. It then sleeps 60 seconds, so it only ends when the test kills it.
    parent.start(
        TdsStandIn::pythonExecutable(),
        {QStringLiteral("-c"),
         QStringLiteral("import subprocess, sys, time\n"
                        "child = subprocess.Popen([sys.executable, '-m', 'hvtds', '--data-dir', sys.argv[1],"
                        " '--admin-password', 'x'], stdin=subprocess.PIPE, stdout=subprocess.PIPE)\n"
                        "print(child.pid, child.stdout.readline().split()[1].decode(), flush=True)\n"
                        "time.sleep(60)\n"),
         data.path()});
    // Waits up to five seconds for the parent's single line.
    QTRY_VERIFY_WITH_TIMEOUT(parent.canReadLine(), 5000);
    const QByteArray line = parent.readLine().trimmed();
    const QList<QByteArray> fields = line.split(' ');
    // Exactly two fields are expected; anything else fails with the raw line in the message.
    QVERIFY2(fields.size() == 2, line.constData());
    const qint64 pid = fields[0].toLongLong();
    const quint16 port = fields[1].toUShort();
    QVERIFY(!processGone(pid));
    // kill() ends the parent at once, so the parent runs no cleanup. The child's stdin pipe closes
    // only because the parent process is gone.
    parent.kill();
    parent.waitForFinished();
    // The child gets three seconds to notice and end. After that its port must be free as well.
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 3000);
    QVERIFY(portFree(port));
}

void TdsStandInTest::refusesWrongPassword()
{
    // Appending "x" makes the password wrong. The expected message names the admin user as 'sa'.
    Connection wrong(server, testDatabase, server.adminUser(), server.adminPassword() + QStringLiteral("x"));
    QVERIFY(!wrong.opened);
    QVERIFY2(wrong.errorText().contains(QStringLiteral("Login failed for user 'sa'")),
             qPrintable(wrong.errorText()));
    // The native code is matched as a substring, because the driver may add more around it.
    QVERIFY2(wrong.db().lastError().nativeErrorCode().contains(QStringLiteral("18456")),
             qPrintable(wrong.db().lastError().nativeErrorCode()));
    // An unknown login is refused with the same form of message as a wrong password.
    Connection unknown(server, testDatabase, QStringLiteral("nobody"), QStringLiteral("x"));
    QVERIFY(!unknown.opened);
    QVERIFY(unknown.errorText().contains(QStringLiteral("Login failed for user 'nobody'")));
}

void TdsStandInTest::reportsItsVersion()
{
    const QString version = scalar(admin()->db(), QStringLiteral("SELECT @@VERSION")).toString();
    QVERIFY2(version.startsWith(QStringLiteral("Microsoft SQL Server 2005")), qPrintable(version));
    QVERIFY(version.contains(QStringLiteral("stand-in")));
}

void TdsStandInTest::createsTheProgramTables()
{
    QSqlQuery query(admin()->db());
    // Identity values rise with each insert, so ordering by ID gives the seed rows in the order
    // the schema inserted them: first "EUR", then the euro sign.
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM Currency ORDER BY ID")));
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("Value")).toString(), QStringLiteral("EUR"));
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("Value")).toString(), QStringLiteral("\u20ac"));
    QCOMPARE(
        scalar(admin()->db(), QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")),
        QVariant(QStringLiteral("3.4")));
    QCOMPARE(scalar(admin()->db(), QStringLiteral("SELECT SamName FROM HalvoraMode WHERE ID=1")),
             QVariant(QStringLiteral("remoteControl")));
}

// Each row gives a statement with a :value placeholder, the value to bind, and part of the
// expected error. Each bound value is one the column cannot hold. NULL goes into NOT NULL. Text of
// 51 characters goes into nvarchar(50). 3000000000 is above int's 2147483647, and 300 is above
// tinyint's 255.
void TdsStandInTest::refusesValuesTheColumnCannotHold_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("NULL into NOT NULL")
        << QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{v}', :value)")
        << QVariant(QMetaType(QMetaType::QString))
        << QStringLiteral("Cannot insert the value NULL into column 'Value', table 'hvtest.dbo.Currency'");
    QTest::newRow("text longer than nvarchar(50)")
        << QStringLiteral("INSERT INTO HalvoraMode (ID, UniqueID) VALUES (9, :value)")
        << QVariant(QString(51, QLatin1Char('u')))
        << QStringLiteral("String or binary data would be truncated.");
    QTest::newRow("unsigned 32-bit value into INT")
        << QStringLiteral("UPDATE RemoteDesktop SET dispPosX = :value") << QVariant(quint32(3000000000u))
        << QStringLiteral("Arithmetic overflow error converting expression to data type int.");
    QTest::newRow("300 into tinyint")
        << QStringLiteral("UPDATE RemoteDesktop SET dispRes = :value") << QVariant(300)
        << QStringLiteral("Arithmetic overflow error converting expression to data type tinyint.");
}

void TdsStandInTest::refusesValuesTheColumnCannotHold()
{
    QFETCH(QString, statement);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    // The partner and its RemoteDesktop row give the two UPDATE rows a row to change. Each data
    // row adds them and then deletes them.
    EXEC(admin()->db(), QStringLiteral("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES "
                                       "('{range}', 'R', 0, 0)"));
    EXEC(admin()->db(),
         QStringLiteral("INSERT INTO RemoteDesktop (UniqueID, mainUseRDP, mainComputer, mainPassword, "
                        "dispRes, dispPosX, Partner_ID) SELECT '{rdp}', 0, 'c', 'p', 1, 0, ID FROM "
                        "Partner WHERE UniqueID = '{range}'"));
    QSqlQuery query(admin()->db());
    query.setForwardOnly(true);
    QVERIFY(query.prepare(statement));
    query.bindValue(QStringLiteral(":value"), value);
    QVERIFY(!query.exec());
    QVERIFY2(query.lastError().text().contains(message), qPrintable(query.lastError().text()));
    // RemoteDesktop is deleted before Partner, because RemoteDesktop's foreign key references
    // Partner.
    EXEC(admin()->db(), QStringLiteral("DELETE FROM RemoteDesktop WHERE UniqueID = '{rdp}'"));
    EXEC(admin()->db(), QStringLiteral("DELETE FROM Partner WHERE UniqueID = '{range}'"));
}

void TdsStandInTest::readsTypedValues()
{
    QSqlDatabase db = admin()->db();
    // Adds the favourite partner '{typed}' and its Halvora at '111 222'. Later tests use both, and
    // they are not deleted.
    EXEC(db,
         QStringLiteral(
             "INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES ('{typed}', 'T', 0, 1)"));
    EXEC(db, QStringLiteral(
                 "INSERT INTO Halvora (UniqueID, Address, Partner_ID, M_ID, Q_ID) SELECT '{typed-hv}', "
                 "'111 222', ID, 1, 1 FROM Partner WHERE UniqueID = '{typed}'"));
    // A UTC time with 250 milliseconds, to check that the time, milliseconds included, comes back
    // unchanged.
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 15, 30, 250), Qt::UTC);
    QSqlQuery insert(db);
    insert.setForwardOnly(true);
    QVERIFY(insert.prepare(QStringLiteral(
        "INSERT INTO HalvoraConnection (UniqueID, Start, Finish , Notes, IsDeleted , WindowsUser, Price, "
        "Hash, "
        "Halvora_ID) VALUES (:uuid, :start, :finish, :notes, :isdeleted, :user, :price, :hash, :hvid)")));
    insert.bindValue(QStringLiteral(":uuid"), QStringLiteral("{typed-c}"));
    insert.bindValue(QStringLiteral(":start"), start);
    insert.bindValue(QStringLiteral(":finish"), start.addSecs(3600));
    insert.bindValue(QStringLiteral(":notes"), QStringLiteral("Grüße, naïve café"));
    insert.bindValue(QStringLiteral(":isdeleted"), 0);
    // A null QString variant binds SQL NULL into WindowsUser.
    insert.bindValue(QStringLiteral(":user"), QVariant(QMetaType(QMetaType::QString)));
    insert.bindValue(QStringLiteral(":price"), 12.3456);
    insert.bindValue(QStringLiteral(":hash"), 123456789);
    // The Halvora_ID is looked up by address, because the identity value depends on the rows
    // inserted before it.
    insert.bindValue(QStringLiteral(":hvid"),
                     scalar(db, QStringLiteral("SELECT ID FROM Halvora WHERE Address='111 222'")));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    QCOMPARE(insert.numRowsAffected(), 1);

    QSqlQuery query(db);
    query.setForwardOnly(true);
    QVERIFY(query.exec(
        QStringLiteral("SELECT HalvoraConnection.*, Partner.IsFavorite FROM HalvoraConnection, "
                       "Halvora, Partner WHERE Halvora.ID = Halvora_ID AND Partner.ID = Partner_ID "
                       "AND HalvoraConnection.UniqueID = '{typed-c}'")));
    QVERIFY(query.next());
    // Each column arrives with the ODBC type of its declared SQL Server type, whatever its value (the
    // driver reports decimal columns as SQL_NUMERIC).
    const QSqlRecord record = query.record();
    // Each column name paired with the ODBC type code the driver must report for it.
    const std::pair<QString, int> declared[] = {
        {QStringLiteral("ID"), SQL_INTEGER},      {QStringLiteral("UniqueID"), SQL_WVARCHAR},
        {QStringLiteral("Start"), SQL_TIMESTAMP}, {QStringLiteral("Notes"), SQL_WLONGVARCHAR},
        {QStringLiteral("IsDeleted"), SQL_BIT},   {QStringLiteral("WindowsUser"), SQL_WVARCHAR},
        {QStringLiteral("Price"), SQL_NUMERIC},   {QStringLiteral("Hash"), SQL_INTEGER}};
    for (const auto& [name, sqlType] : declared) {
        QVERIFY2(record.field(name).typeID() == sqlType,
                 qPrintable(QStringLiteral("%1: %2").arg(name).arg(record.field(name).typeID())));
    }
    QCOMPARE(record.field(QStringLiteral("Start")).metaType().id(), QMetaType::QDateTime);
    // The column holds the UTC fields as bound; the client reads them back without a time zone.
    const QDateTime read = query.value(QStringLiteral("Start")).toDateTime();
    QCOMPARE(read.date(), start.date());
    QCOMPARE(read.time(), start.time());
    QCOMPARE(query.value(QStringLiteral("Hash")), QVariant(123456789));
    // 12.3456 has exactly four decimals, so it fits DECIMAL(18,4) and reads back equal as a
    // double.
    QCOMPARE(query.value(QStringLiteral("Price")).toDouble(), 12.3456);
    QCOMPARE(query.value(QStringLiteral("Notes")).toString(), QStringLiteral("Grüße, naïve café"));
    QVERIFY(query.value(QStringLiteral("WindowsUser")).isNull());
    QCOMPARE(query.value(QStringLiteral("IsDeleted")).toBool(), false);
    // IsFavorite comes from the joined Partner row, which readsTypedValues inserted with 1.
    QCOMPARE(query.value(QStringLiteral("IsFavorite")).toBool(), true);
}

void TdsStandInTest::scrollsThroughServerCursors()
{
    QSqlDatabase db = admin()->db();
    EXEC(db, QStringLiteral(
                 "CREATE TABLE Scroll (ID INTEGER PRIMARY KEY IDENTITY, Label nvarchar(20) NOT NULL)"));
    for (const char* label : {"one", "two", "three", "four"}) {
        EXEC(db, QStringLiteral("INSERT INTO Scroll (Label) VALUES ('%1')").arg(QLatin1String(label)));
    }
    QSqlQuery query(db);
    // Queries are not forward-only by default, so the QODBC driver needs a scrollable cursor for
    // this result.
    QVERIFY(!query.isForwardOnly());
    QVERIFY(query.exec(QStringLiteral("SELECT Label FROM Scroll ORDER BY ID")));
    QVERIFY(query.last());
    QCOMPARE(query.value(0).toString(), QStringLiteral("four"));
    QVERIFY(query.previous());
    QCOMPARE(query.value(0).toString(), QStringLiteral("three"));
    QVERIFY(query.first());
    QCOMPARE(query.value(0).toString(), QStringLiteral("one"));
    // seek() counts from zero, so index 1 is the second row, "two".
    QVERIFY(query.seek(1));
    QCOMPARE(query.value(0).toString(), QStringLiteral("two"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("three"));
    QVERIFY(query.next());
    // After "two" come "three" and then "four", so a third next() finds no row.
    QVERIFY(!query.next());

    QSqlQuery prepared(db);
    QVERIFY(prepared.prepare(
        QStringLiteral("SELECT ID, Label FROM Scroll WHERE Label <> :skip ORDER BY ID DESC")));
    prepared.bindValue(QStringLiteral(":skip"), QStringLiteral("two"));
    QVERIFY2(prepared.exec(), qPrintable(prepared.lastError().text()));
    QStringList labels;
    while (prepared.next()) {
        // The ID column of a prepared result must read as Int.
        QCOMPARE(prepared.record().field(0).metaType().id(), QMetaType::Int);
        labels << prepared.value(1).toString();
    }
    // Descending by ID and without "two": four, three, one.
    QCOMPARE(labels, (QStringList{QStringLiteral("four"), QStringLiteral("three"), QStringLiteral("one")}));
}

void TdsStandInTest::bindsNamedPlaceholdersInAnyOrder()
{
    QSqlDatabase db = admin()->db();
    QSqlQuery insert(db);
    insert.setForwardOnly(true);
    QVERIFY(insert.prepare(
        QStringLiteral("INSERT INTO UserSetting (UniqueID , UserName , Name , Value ) VALUES ( "
                       ":uuid , :user , :name , :value )")));
    // The values are bound in a different order from the placeholders, so the driver must map each
    // name to its position in the statement.
    insert.bindValue(QStringLiteral(":value"), QStringLiteral("v1"));
    insert.bindValue(QStringLiteral(":name"), QStringLiteral("Window.State"));
    insert.bindValue(QStringLiteral(":user"), QStringLiteral("jürgen"));
    insert.bindValue(QStringLiteral(":uuid"), QStringLiteral("{bind-1}"));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    QSqlQuery select(db);
    select.setForwardOnly(true);
    QVERIFY(
        select.prepare(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName=:user")));
    // Only the case differs from the stored "jürgen", and the umlaut changes case too.
    select.bindValue(QStringLiteral(":user"), QStringLiteral("JÜRGEN"));
    select.bindValue(QStringLiteral(":name"), QStringLiteral("Window.State"));
    QVERIFY(select.exec());
    QVERIFY2(select.next(), "text compares without regard to case, as under the server's default collation");
    QCOMPARE(select.value(0).toString(), QStringLiteral("v1"));
    // Rebinding :name keeps the earlier :user binding, so the new exec finds no row.
    select.bindValue(QStringLiteral(":name"), QStringLiteral("Other"));
    QVERIFY(select.exec());
    QVERIFY(!select.next());
}

void TdsStandInTest::selectsTopRowsInOrder()
{
    QSqlDatabase db = admin()->db();
    // A second Halvora, at '333', for the partner '{typed}'. Its connections are kept apart by
    // address.
    EXEC(db,
         QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Partner_ID, M_ID, Q_ID) SELECT '{top-hv}', "
                        "'333', ID, 1, 1 FROM Partner WHERE UniqueID = '{typed}'"));
    const QVariant halvora = scalar(db, QStringLiteral("SELECT ID FROM Halvora WHERE Address='333'"));
    const QDateTime base(QDate(2024, 4, 1), QTime(8, 0), Qt::UTC);
    // Hour h gives a Finish at base + h hours and a Start ten minutes earlier. With base 08:00,
    // the Finish times are 09:00, 10:00 and 11:00. The hashes 9001 to 9003 keep the Hash column
    // unique.
    for (int hour = 1; hour <= 3; ++hour) {
        QSqlQuery insert(db);
        insert.setForwardOnly(true);
        insert.prepare(
            QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, IsDeleted, Price, "
                           "Hash, Halvora_ID) VALUES (:uuid, :start, :finish, 0, 1, :hash, :hvid)"));
        insert.bindValue(QStringLiteral(":uuid"), QStringLiteral("{top-%1}").arg(hour));
        insert.bindValue(QStringLiteral(":start"), base.addSecs(3600 * hour - 600));
        insert.bindValue(QStringLiteral(":finish"), base.addSecs(3600 * hour));
        insert.bindValue(QStringLiteral(":hash"), 9000 + hour);
        insert.bindValue(QStringLiteral(":hvid"), halvora);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    QSqlQuery merge(db);
    merge.setForwardOnly(true);
    QVERIFY(merge.prepare(QStringLiteral(
        "SELECT TOP 1 HalvoraConnection.* FROM HalvoraConnection, Halvora WHERE HalvoraConnection.Halvora_ID "
        "= "
        "Halvora.ID AND HalvoraConnection.IsDeleted=0 AND HalvoraConnection.Finish > :start AND "
        "HalvoraConnection.Finish < :finish AND Halvora.Address = :addr ORDER BY Finish DESC ")));
    // The window is after 08:00 and before 11:00. {top-3} finishes at exactly 11:00, which is not
    // before 11:00, so it is left out. Of 09:00 and 10:00, TOP 1 with descending order picks
    // 10:00, which is {top-2}.
    merge.bindValue(QStringLiteral(":addr"), QStringLiteral("333"));
    merge.bindValue(QStringLiteral(":finish"), base.addSecs(3 * 3600));
    merge.bindValue(QStringLiteral(":start"), base);
    QVERIFY2(merge.exec(), qPrintable(merge.lastError().text()));
    QVERIFY(merge.next());
    QCOMPARE(merge.value(QStringLiteral("UniqueID")).toString(), QStringLiteral("{top-2}"));
    QVERIFY(!merge.next());
}

// Covers both ways to run a transaction, driver calls and T-SQL statements, each with commit and
// with rollback.
void TdsStandInTest::transactionsCommitAndRollBack_data()
{
    QTest::addColumn<bool>("viaTransactionRequests");
    QTest::addColumn<bool>("commit");
    QTest::newRow("driver commit") << true << true;
    QTest::newRow("driver rollback") << true << false;
    QTest::newRow("T-SQL commit") << false << true;
    QTest::newRow("T-SQL rollback") << false << false;
}

void TdsStandInTest::transactionsCommitAndRollBack()
{
    QFETCH(bool, viaTransactionRequests);
    QFETCH(bool, commit);
    QSqlDatabase db = admin()->db();
    // Each row gets its own table name. For example, "driver rollback" gives "Txn10". Tables from
    // committed rows stay behind without clashing with later rows.
    const QString table = QStringLiteral("Txn%1%2").arg(int(viaTransactionRequests)).arg(int(commit));
    if (viaTransactionRequests) {
        QVERIFY(db.transaction());
    } else {
        EXEC(db, QStringLiteral("BEGIN TRANSACTION"));
    }
    // The CREATE TABLE runs inside the transaction, so a rollback removes the table too.
    EXEC(db,
         QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY IDENTITY, Name nvarchar(10))").arg(table));
    EXEC(db, QStringLiteral("INSERT INTO %1 (Name) VALUES ('a')").arg(table));
    EXEC(db, QStringLiteral("UPDATE UserSetting SET Value='9.9' WHERE Name='Manager.DBVersion'"));
    if (viaTransactionRequests) {
        QVERIFY(commit ? db.commit() : db.rollback());
    } else {
        EXEC(db, commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    }
    {
        QSqlQuery check(db);
        check.setForwardOnly(true);
        QCOMPARE(check.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)), commit);
        if (commit) {
            QVERIFY(check.next());
            QCOMPARE(check.value(0).toInt(), 1);
        } else {
            // After a rollback the table does not exist, so the query fails and does not count
            // zero rows.
            QVERIFY(check.lastError().text().contains(QStringLiteral("Invalid object name")));
        }
    }
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion'")).toString(),
        commit ? QStringLiteral("9.9") : QStringLiteral("3.4"));
    // Puts back the seeded "3.4", so later rows and tests read the version as the schema set it.
    EXEC(db, QStringLiteral("UPDATE UserSetting SET Value='3.4' WHERE Name='Manager.DBVersion'"));
}

void TdsStandInTest::reportsIdentityPerConnection()
{
    QSqlDatabase db = admin()->db();
    QSqlQuery insert(db);
    QVERIFY(insert.exec(
        QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('{g1}', 'G', 0)")));
    // The driver must say it supports lastInsertId before that result is trusted.
    QVERIFY(db.driver()->hasFeature(QSqlDriver::LastInsertId));
    const int groupId = insert.lastInsertId().toInt();
    QCOMPARE(groupId,
             scalar(db, QStringLiteral("SELECT ID FROM PartnerGroup WHERE UniqueID='{g1}'")).toInt());

    // A second connection has its own @@IDENTITY: NULL before it inserts anything, and afterwards
    // the identity of its own insert.
    Connection other(server, testDatabase, server.adminUser(), server.adminPassword());
    QVERIFY(other.opened);
    QVERIFY(scalar(other.db(), QStringLiteral("SELECT @@IDENTITY")).isNull());
    EXEC(other.db(), QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{ident}', 'CHF')"));
    // The other connection's insert leaves the admin connection's @@IDENTITY at the group's ID.
    QCOMPARE(scalar(db, QStringLiteral("SELECT @@IDENTITY")).toInt(), groupId);
    QCOMPARE(scalar(other.db(), QStringLiteral("SELECT @@IDENTITY")).toInt(),
             scalar(db, QStringLiteral("SELECT ID FROM Currency WHERE UniqueID='{ident}'")).toInt());
}

void TdsStandInTest::guardsIdentityInsert()
{
    QSqlDatabase db = admin()->db();
    QSqlQuery refused(db);
    // Giving an explicit ID is refused while IDENTITY_INSERT is off.
    QVERIFY(!refused.exec(
        QStringLiteral("INSERT INTO Currency (ID, UniqueID, Value) VALUES (50, '{c50}', 'X')")));
    QVERIFY2(refused.lastError().text().contains(
                 QStringLiteral("Cannot insert explicit value for identity column in table 'Currency' when "
                                "IDENTITY_INSERT is set to "
                                "OFF.")),
             qPrintable(refused.lastError().text()));
    // IDENTITY_INSERT is switched on only around the copied row. It is switched off again before
    // an insert without an ID.
    EXEC(db, QStringLiteral("SET IDENTITY_INSERT Currency ON"));
    QSqlQuery copy(db);
    copy.setForwardOnly(true);
    QVERIFY(copy.prepare(
        QStringLiteral("INSERT INTO Currency(ID, UniqueID, Value) VALUES( :ID, :UniqueID, :Value )")));
    copy.bindValue(QStringLiteral(":ID"), 50);
    copy.bindValue(QStringLiteral(":UniqueID"), QStringLiteral("{c50}"));
    copy.bindValue(QStringLiteral(":Value"), QStringLiteral("X"));
    QVERIFY2(copy.exec(), qPrintable(copy.lastError().text()));
    EXEC(db, QStringLiteral("SET IDENTITY_INSERT Currency OFF"));
    EXEC(db, QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{c51}', 'Y')"));
    // After the explicit 50, the next generated identity is 51, following the highest value and
    // not the lower ones the table held before (EUR, the euro sign and CHF).
    QCOMPARE(scalar(db, QStringLiteral("SELECT ID FROM Currency WHERE UniqueID='{c51}'")).toInt(), 51);
}

void TdsStandInTest::enforcesForeignKeys()
{
    QSqlDatabase db = admin()->db();
    QSqlQuery orphan(db);
    // PartnerGroup 999 does not exist, so the foreign key refuses the row.
    QVERIFY(!orphan.exec(
        QStringLiteral("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite, PartnerGroup_ID) "
                       "VALUES ('{orphan}', 'O', 0, 0, 999)")));
    QVERIFY2(orphan.lastError().text().contains(
                 QStringLiteral("The INSERT statement conflicted with the FOREIGN KEY constraint")),
             qPrintable(orphan.lastError().text()));
    QVERIFY(orphan.lastError().text().contains(QStringLiteral("table \"dbo.PartnerGroup\", column 'ID'")));
    QVERIFY(orphan.lastError().nativeErrorCode().contains(QStringLiteral("547")));
    // No part of the refused row was kept.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Partner WHERE UniqueID='{orphan}'")).toInt(), 0);

    QSqlQuery parent(db);
    // The Halvora rows from readsTypedValues still reference '{typed}', so deleting it is refused.
    QVERIFY(!parent.exec(QStringLiteral("DELETE FROM Partner WHERE UniqueID='{typed}'")));
    QVERIFY2(parent.lastError().text().contains(
                 QStringLiteral("The DELETE statement conflicted with the REFERENCE")),
             qPrintable(parent.lastError().text()));
}

void TdsStandInTest::reportsUniqueViolations()
{
    QSqlDatabase db = admin()->db();
    QSqlQuery duplicate(db);
    // The GUID is that of the seeded EUR row, so the UNIQUE column refuses the duplicate with
    // error 2627.
    QVERIFY(!duplicate.exec(QStringLiteral("INSERT INTO Currency ( UniqueID, Value ) Values ( "
                                           "'{cab1bd98-f42c-4b40-9e7e-578781ede25d}', 'EUR' );")));
    QVERIFY2(duplicate.lastError().text().contains(QStringLiteral("Violation of UNIQUE KEY constraint")),
             qPrintable(duplicate.lastError().text()));
    QVERIFY(duplicate.lastError().nativeErrorCode().contains(QStringLiteral("2627")));
    QSqlQuery sameType(db);
    // CustomFieldDesc.Type is UNIQUE as well, so a second row of type 1 gets the same error code.
    EXEC(db,
         QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, Name , Type ) VALUES ( '{f1}', 'A', 1 )"));
    QVERIFY(!sameType.exec(
        QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, Name , Type ) VALUES ( '{f2}', 'B', 1 )")));
    QVERIFY(sameType.lastError().nativeErrorCode().contains(QStringLiteral("2627")));

    // The rows already in UserSetting ('All'/'Manager.DBVersion' and 'jürgen'/'Window.State') are
    // distinct, so the index can be created. A duplicate against the index gets a different
    // message than one against a column constraint.
    EXEC(db, QStringLiteral("CREATE UNIQUE INDEX IX_Setting ON UserSetting (UserName, Name)"));
    EXEC(db, QStringLiteral(
                 "INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES ('{u1}', 'a', 'n', 'v')"));
    QSqlQuery indexed(db);
    QVERIFY(!indexed.exec(
        QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) VALUES ('{u2}', "
                       "'a', 'n', 'w')")));
    QVERIFY2(
        indexed.lastError().text().contains(QStringLiteral(
            "Cannot insert duplicate key row in object 'dbo.UserSetting' with unique index 'IX_Setting'.")),
        qPrintable(indexed.lastError().text()));
    // The index is dropped so that later tests see UserSetting without it. Row '{u1}' stays.
    EXEC(db, QStringLiteral("DROP INDEX UserSetting.IX_Setting"));
}

void TdsStandInTest::altersColumnKeepingRows()
{
    QSqlDatabase db = admin()->db();
    // 400 characters twice gives 800, more than Password's nvarchar(500) holds, so the first
    // update is refused.
    const QString longValue(400, QLatin1Char('p'));
    QSqlQuery tooLong(db);
    QVERIFY(!tooLong.exec(QStringLiteral("UPDATE Halvora SET Password='%1' WHERE Address='111 222'")
                              .arg(longValue + longValue)));
    // The upgrade runs its changes in one transaction; a rolled-back change leaves the old column.
    QVERIFY(db.transaction());
    EXEC(db, QStringLiteral("ALTER TABLE HalvoraConnection ALTER COLUMN Price DECIMAL(18,4) NOT NULL;"));
    // The rollback must undo the ALTER. The update to NULL that follows shows that Price still
    // accepts NULL.
    QVERIFY(db.rollback());
    EXEC(db, QStringLiteral("UPDATE HalvoraConnection SET Price=NULL WHERE UniqueID='{top-1}'"));

    QVERIFY(db.transaction());
    // Widening to nvarchar(800) is committed. After that, the same 800-character value fits.
    EXEC(db, QStringLiteral("ALTER TABLE Halvora ALTER COLUMN Password nvarchar(800) NULL;"));
    QVERIFY(db.commit());
    EXEC(db, QStringLiteral("UPDATE Halvora SET Password='%1' WHERE Address='111 222'")
                 .arg(longValue + longValue));
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT Password FROM Halvora WHERE Address='111 222'")).toString().size(),
        800);
    // Two Halvora rows ('111 222' and '333') and four connections ('{typed-c}' and '{top-1}' to
    // '{top-3}'). The ALTERs kept them all.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Halvora")).toInt(), 2);
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM HalvoraConnection")).toInt(), 4);

    QSqlQuery nulls(db);
    // '{top-1}' now has a NULL Price, so tightening the column to NOT NULL fails, and the row
    // count stays four.
    QVERIFY(!nulls.exec(
        QStringLiteral("ALTER TABLE HalvoraConnection ALTER COLUMN Price DECIMAL(18,4) NOT NULL")));
    QVERIFY2(
        nulls.lastError().text().contains(QStringLiteral("Cannot insert the value NULL into column 'Price'")),
        qPrintable(nulls.lastError().text()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM HalvoraConnection")).toInt(), 4);
}

void TdsStandInTest::runsTheRepairQuery()
{
    QSqlDatabase db = admin()->db();
    // A deleted partner '{dup}' with a second Halvora at '111 222', the same address as that of
    // '{typed}'. This gives the repair query one duplicate pair.
    EXEC(db, QStringLiteral(
                 "INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES ('{dup}', 'D', 1, 0)"));
    EXEC(db,
         QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Partner_ID, M_ID, Q_ID) SELECT '{dup-hv}', "
                        "'111 222', ID, 1, 1 FROM Partner WHERE UniqueID = '{dup}'"));
    QSqlQuery repair(db);
    repair.setForwardOnly(true);
    // The lower-case table and column names must match the mixed-case schema. The condition hv1.id
    // < hv2.id returns each pair only once, with the older Halvora as hv1.
    QVERIFY(repair.prepare(QStringLiteral("SELECT  p1.isdeleted AS p1del, p2.isdeleted AS p2del,  hv1.id AS "
                                          "hv1id, hv2.id AS hv2id,  hv1.partner_id AS "
                                          "hv1pid, hv2.partner_id AS hv2pid,  hv1.address FROM halvora AS "
                                          "hv1, halvora AS hv2, partner AS p1, partner AS "
                                          "p2 WHERE hv1.address=hv2.address AND hv1.id!=hv2.id AND "
                                          "p1.id=hv1.partner_id AND p2.id=hv2.partner_id  AND "
                                          "hv1.address!='' AND hv1.id < hv2.id;")));
    QVERIFY2(repair.exec(), qPrintable(repair.lastError().text()));
    QVERIFY(repair.next());
    // An IsDeleted alias must still be reported as SQL_BIT.
    QCOMPARE(repair.record().field(QStringLiteral("p1del")).typeID(), SQL_BIT);
    const bool firstDeleted = repair.value(QStringLiteral("p1del")).toBool();
    const bool secondDeleted = repair.value(QStringLiteral("p2del")).toBool();
    const int firstPartner = repair.value(QStringLiteral("hv1pid")).toInt();
    const int secondPartner = repair.value(QStringLiteral("hv2pid")).toInt();
    QVERIFY(!repair.next());
    // Releases the result before further statements run on this connection.
    repair.finish();
    QCOMPARE(firstDeleted, false);
    QCOMPARE(secondDeleted, true);
    QCOMPARE(firstPartner,
             scalar(db, QStringLiteral("SELECT ID FROM Partner WHERE UniqueID='{typed}'")).toInt());
    QCOMPARE(secondPartner,
             scalar(db, QStringLiteral("SELECT ID FROM Partner WHERE UniqueID='{dup}'")).toInt());
    // Only the duplicate Halvora is removed. Partner '{dup}' stays.
    EXEC(db, QStringLiteral("DELETE FROM Halvora WHERE UniqueID='{dup-hv}'"));
}

void TdsStandInTest::createsDatabaseWithLogin()
{
    // ']' and "'" in the names test the escaping. In a bracketed identifier, ']' is doubled:
    // "shop]db" becomes [shop]]db]. In a string literal, "'" is doubled: "o'brien" becomes
    // 'o''brien'.
    const QString database = QStringLiteral("shop]db");
    const QString user = QStringLiteral("o'brien");
    const QString password = QStringLiteral("pa'ss");
    const auto bracket = [](QString text) { return text.replace(QStringLiteral("]"), QStringLiteral("]]")); };
    const auto quote = [](QString text) { return text.replace(QStringLiteral("'"), QStringLiteral("''")); };
    {
        Connection master(server, QStringLiteral("master"), server.adminUser(), server.adminPassword());
        QVERIFY(master.opened);
        QSqlDatabase db = master.db();
        EXEC(db, QStringLiteral("CREATE DATABASE [%1]").arg(bracket(database)));
        // The arguments are login, password, default database and language.
        EXEC(db, QStringLiteral("EXEC sp_addlogin '%1', '%2', '%3', 'german'")
                     .arg(quote(user), quote(password), quote(database)));
        EXEC(db, QStringLiteral("USE [%1]").arg(bracket(database)));
        EXEC(db, QStringLiteral("EXEC sp_grantdbaccess '%1', '%1'").arg(quote(user)));
        EXEC(db, QStringLiteral("EXEC sp_addrolemember 'db_owner', '%1'").arg(quote(user)));
        EXEC(db, QStringLiteral("CREATE TABLE Shop (ID INTEGER PRIMARY KEY IDENTITY, Item nvarchar(20))"));
        EXEC(db, QStringLiteral("INSERT INTO Shop (Item) VALUES ('in %1')").arg(quote(database)));
        QSqlQuery again(db);
        // Creating the same database a second time is refused with "already exists".
        QVERIFY(!again.exec(QStringLiteral("CREATE DATABASE [%1]").arg(bracket(database))));
        QVERIFY(again.lastError().text().contains(QStringLiteral("already exists")));
    }
    {
        // The database name has no ';', '{' or '}', so braced() passes it into the connection
        // string unchanged.
        Connection wrong(server, database, user, QStringLiteral("pass"));
        QVERIFY(!wrong.opened);
        QVERIFY2(wrong.errorText().contains(QStringLiteral("Login failed for user 'o'brien'")),
                 qPrintable(wrong.errorText()));
        Connection right(server, database, user, password);
        QVERIFY2(right.opened, qPrintable(right.errorText()));
        QCOMPARE(scalar(right.db(), QStringLiteral("SELECT Item FROM Shop")).toString(),
                 QStringLiteral("in shop]db"));
        QSqlQuery notAdmin(right.db());
        // Membership in db_owner of one database does not allow creating databases.
        QVERIFY(!notAdmin.exec(QStringLiteral("CREATE DATABASE other")));
        QVERIFY(notAdmin.lastError().text().contains(QStringLiteral("permission denied")));
        // The login was given access only to its own database, so it cannot open the test
        // database.
        Connection elsewhere(server, testDatabase, user, password);
        QVERIFY(!elsewhere.opened);

        Connection master(server, QString(), server.adminUser(), server.adminPassword());
        QSqlQuery inUse(master.db());
        // The connections `right` and `wrong` are still open in this scope, so the drop is refused
        // as "currently in use".
        QVERIFY(!inUse.exec(QStringLiteral("DROP DATABASE [%1]").arg(bracket(database))));
        QVERIFY2(inUse.lastError().text().contains(QStringLiteral("currently in use")),
                 qPrintable(inUse.lastError().text()));
    }
    // The scope above has closed every connection to the database, so now the drop succeeds.
    Connection master(server, QString(), server.adminUser(), server.adminPassword());
    EXEC(master.db(), QStringLiteral("DROP DATABASE [%1]").arg(bracket(database)));
    Connection gone(server, database, server.adminUser(), server.adminPassword());
    QVERIFY(!gone.opened);
    QVERIFY2(gone.errorText().contains(QStringLiteral("Cannot open database")), qPrintable(gone.errorText()));
}

void TdsStandInTest::servesTwoClientsSeparately()
{
    Connection master(server, QString(), server.adminUser(), server.adminPassword());
    // Two databases. Each of them gets its own Item table.
    EXEC(master.db(), QStringLiteral("CREATE DATABASE clientA"));
    EXEC(master.db(), QStringLiteral("CREATE DATABASE clientB"));
    Connection first(server, QStringLiteral("clientA"), server.adminUser(), server.adminPassword());
    Connection second(server, QStringLiteral("clientB"), server.adminUser(), server.adminPassword());
    Connection sameAsFirst(server, QStringLiteral("clientA"), server.adminUser(), server.adminPassword());
    QVERIFY(first.opened && second.opened && sameAsFirst.opened);
    for (const Connection* connection : {&first, &second}) {
        EXEC(connection->db(),
             QStringLiteral("CREATE TABLE Item (ID INTEGER PRIMARY KEY IDENTITY, Name nvarchar(9))"));
    }
    QVERIFY(first.db().transaction());
    QVERIFY(second.db().transaction());
    EXEC(first.db(), QStringLiteral("INSERT INTO Item (Name) VALUES ('a')"));
    EXEC(second.db(), QStringLiteral("INSERT INTO Item (Name) VALUES ('b')"));
    // Through a third connection to clientA, the uncommitted 'a' is not seen.
    QCOMPARE(scalar(sameAsFirst.db(), QStringLiteral("SELECT count(*) FROM Item")).toInt(), 0);
    QVERIFY(second.db().commit());
    // The commit on clientB and the rollback on clientA each stay in their own database.
    QVERIFY(first.db().rollback());
    QCOMPARE(scalar(first.db(), QStringLiteral("SELECT count(*) FROM Item")).toInt(), 0);
    QCOMPARE(scalar(second.db(), QStringLiteral("SELECT Name FROM Item")).toString(), QStringLiteral("b"));
    // Without a transaction the insert is committed at once, so the third connection sees 'c'.
    EXEC(first.db(), QStringLiteral("INSERT INTO Item (Name) VALUES ('c')"));
    QCOMPARE(scalar(sameAsFirst.db(), QStringLiteral("SELECT Name FROM Item")).toString(),
             QStringLiteral("c"));
}

void TdsStandInTest::silentServerTimesOutLogin()
{
    // A separate instance in Silent mode; the shared server is not touched.
    TdsStandIn silent(TdsStandIn::Mode::Silent);
    QString error;
    QVERIFY2(silent.start(&error), qPrintable(error));
    QElapsedTimer timer;
    timer.start();
    // The two-second login timeout replaces the default five.
    Connection connection(silent, testDatabase, silent.adminUser(), silent.adminPassword(),
                          QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=2"));
    QVERIFY(!connection.opened);
    qInfo("login gave up after %lld ms: %s", timer.elapsed(), qPrintable(connection.errorText()));
    // The failure must come near the two-second timeout: not under 1.5 seconds, and under 6
    // seconds.
    QVERIFY(timer.elapsed() >= 1500 && timer.elapsed() < 6000);
    // After the mode switch, the same instance accepts a login.
    QVERIFY(silent.setMode(TdsStandIn::Mode::Normal, &error));
    Connection served(silent, QString(), silent.adminUser(), silent.adminPassword());
    QVERIFY2(served.opened, qPrintable(served.errorText()));
}

void TdsStandInTest::dropsConnectionMidQuery()
{
    Connection connection(server, testDatabase, server.adminUser(), server.adminPassword());
    QVERIFY(connection.opened);
    QString error;
    // The call is expected to make the next statement matching "FROM\s+HalvoraMode" end the
    // connection, once.
    QVERIFY2(server.dropConnectionOnNext(1, QStringLiteral("FROM\\s+HalvoraMode"), &error),
             qPrintable(error));
    QSqlQuery dropped(connection.db());
    dropped.setForwardOnly(true);
    QVERIFY(!dropped.exec(QStringLiteral("SELECT * FROM HalvoraMode")));
    // After the drop, the connection stays broken even for a statement that does not match.
    QVERIFY(!QSqlQuery(connection.db()).exec(QStringLiteral("SELECT 1")));
    // What execute-and-retry does: close, open again, run the statement once more.
    connection.db().close();
    // The reopened connection runs a statement that matches the pattern again and gets its result,
    // so the drop happened only once.
    QVERIFY(connection.db().open());
    QCOMPARE(scalar(connection.db(), QStringLiteral("SELECT SamName FROM HalvoraMode")).toString(),
             QStringLiteral("remoteControl"));
}

// The test needs no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TdsStandInTest)
#include "test_tdsstandin.moc"
