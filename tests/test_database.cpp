// The database manager on real SQLite files: opening and creating the file, the creation script
// resources, the schema's constraints, execution with its one reconnect, transactions and the
// failures at opening (each answered box asserted).

#include "dbobjectmanager.h"
#include "dbtestfixture.h"
#include "dbtransaction.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <unistd.h>

namespace {

// The test's own connection to a file, beside whatever the program opens.
class DirectConnection {
public:
    // Opening a path that does not exist yet makes SQLite create an empty file. The result of open
    // is not checked here; callers see a failure through exec returning false or value returning
    // an invalid QVariant.
    explicit DirectConnection(const QString& path, const QString& name = QStringLiteral("direct"))
        : name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    // addDatabase with a name already in use replaces that connection, so two instances alive at
    // once need distinct names; this is why the probe test passes "probe".
    ~DirectConnection() { QSqlDatabase::removeDatabase(name); }

    QSqlDatabase db() const { return QSqlDatabase::database(name); }

    // Values are bound by position, in list order. The error text is written whether or not the
    // statement succeeded, so on success it is whatever lastError reports then.
    bool exec(const QString& statement, const QVariantList& values = {}, QString* error = nullptr)
    {
        QSqlQuery query(db());
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        const bool ok = query.exec();
        if (error)
            *error = query.lastError().text();
        return ok;
    }

    QVariant value(const QString& statement)
    {
        QSqlQuery query(db());
        // Returns the first column of the first row, or an invalid QVariant when the statement
        // fails or yields no rows; toInt on that invalid value gives 0.
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

    int rowCount(const QString& table)
    {
        // The table name is pasted into the statement unquoted.
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }

    // Counts only the tables DBObjectManager lists, so SQLite's own sqlite_sequence table is left
    // out.
    int allRows()
    {
        int rows = 0;
        for (const QString& table : DBObjectManager::getTableNames())
            rows += rowCount(table);
        return rows;
    }

private:
    QString name;
};

// Also reads Qt resource paths such as ":/HVManager/…". An unopenable path gives an empty array,
// which the BOM check in scriptResourcesHaveTheirForm then fails.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a file or folder unwritable even for the super-user, and writable again at the end of the scope.
class Unwritable {
public:
    // Permission bits do not stop the super-user, so as root the immutable attribute is set with
    // chattr; otherwise only the owner's read and execute bits are kept. done records success, so
    // tests can skip where neither works.
    explicit Unwritable(const QString& path) : path(path)
    {
        if (geteuid() == 0)
            done = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        else
            done = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Restores owner read, write and execute whatever the earlier bits were. QSKIP returns from
    // the test function, so this also runs for skipped tests.
    ~Unwritable()
    {
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isDone() const { return done; }

private:
    QString path;
    bool done = false;
};

} // namespace

// Drives DBObjectManager and DBTransaction on real SQLite files made through DbTestFixture, and
// cross-checks the files through a separate DirectConnection. It covers the script resources and
// the schema's constraints. It also covers ExecQueryAndRetry's single retry before and after
// initialisation and its behaviour inside transactions. Other tests cover nested transactions, the
// write lock, disposing and reopening, and opening failures with the message boxes they raise.
class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void scriptResourcesHaveTheirForm_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("indexCount");
        // SQLite also indexes the addresses without their blanks, an expression SQL Server cannot index,
        // and the connections' starts, which only SQLite's statements read through.
        QTest::newRow("SQLite") << ":/HVManager/Resources/database.sql" << 10;
        // SQL Server's script has two indexes fewer than SQLite's, per the comment above.
        QTest::newRow("SQL Server") << ":/HVManager/Resources/database_sql2005.sql" << 8;
    }

    void scriptResourcesHaveTheirForm()
    {
        QFETCH(QString, resource);
        QFETCH(int, indexCount);
        const QByteArray bytes = fileBytes(resource);
        // The script is UTF-16 little-endian behind a byte order mark, so the size must be even
        // and the text is decoded from the third byte on.
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QCOMPARE(bytes.size() % 2, 0);
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                                (bytes.size() - 2) / 2);
        QVERIFY(text.endsWith(QLatin1Char(';')));
        // A quoted € literal must survive the encoding, since the seed rows need it.
        QVERIFY(text.contains(QStringLiteral("'\u20AC'")));
        // Every line feed must belong to a CRLF pair; otherwise a lone \n would hide inside a line
        // after the split below.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));

        const QStringList lines = text.split(QStringLiteral("\r\n"));
        int statements = 0;
        int seedRows = 0;
        int indexes = 0;
        bool statementOpen = false;
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            // A line inside an unfinished statement must start with whitespace. A line at top
            // level must start with INSERT INTO, CREATE INDEX or CREATE TABLE.
            if (statementOpen)
                QVERIFY2(line.at(0).isSpace(), qPrintable(line));
            else if (line.startsWith(QLatin1String("INSERT INTO")))
                ++seedRows;
            else if (line.startsWith(QLatin1String("CREATE INDEX ")))
                ++indexes;
            else
                QVERIFY2(line.startsWith(QLatin1String("CREATE TABLE ")), qPrintable(line));
            // A statement ends at the first line ending in ';'.
            statementOpen = !line.endsWith(QLatin1Char(';'));
            if (!statementOpen)
                ++statements;
            // A table definition always spans several lines; the count of "\r\n\t);" below checks
            // how it closes.
            if (line.startsWith(QLatin1String("CREATE TABLE ")))
                QVERIFY(!line.endsWith(QLatin1Char(';')));
            // An index statement is one line of its own, between the tables and the seed rows.
            if (line.startsWith(QLatin1String("CREATE INDEX "))) {
                QVERIFY2(line.endsWith(QLatin1Char(';')), qPrintable(line));
                // Checks that no index line comes after any seed row.
                QCOMPARE(seedRows, 0);
            }
        }
        // There are 12 tables and 13 seed rows, so 25 statements plus the indexes; for SQLite that
        // is 25 + 10 = 35.
        QCOMPARE(statements, 25 + indexCount);
        QCOMPARE(seedRows, 13);
        QCOMPARE(indexes, indexCount);
        // Each of the 12 table definitions closes with a tab-indented ");" on its own line.
        QCOMPARE(text.count(QStringLiteral("\r\n\t);")), 12);
    }

    void missingFileIsCreatedWithSeedRowsAndOpened()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QVERIFY(DBObjectManager::isInitialized());
        QCOMPARE(manager->getDBType(), int(DBObjectManager::SQLite));
        const QString path = fixture.databasePath();

        const QStringList expected = {
            QStringLiteral("[INFO] - Database file '%1' not found.").arg(path),
            QStringLiteral("[INFO] - Trying to create SQLite database: %1").arg(path),
            QStringLiteral("[INFO] - Database successfully created."),
            QStringLiteral("[INFO] - Connected to database: %1 - ").arg(path), QStringLiteral("\tSQLite")};
        // Expected lines must appear in this order, with other lines allowed between them. Each
        // search starts after the previous match, so a line found earlier does not count.
        const QStringList lines = DbTestFixture::logLines();
        int at = -1;
        for (const QString& line : expected) {
            const int found = lines.indexOf(line, at + 1);
            QVERIFY2(found > at, qPrintable(line + QStringLiteral(" in\n") + lines.join(QLatin1Char('\n'))));
            at = found;
        }
        // The "\tSQLite" line must directly follow the "Connected to database" line.
        QCOMPARE(lines.indexOf(expected.at(4)), lines.indexOf(expected.at(3)) + 1);
        QVERIFY(!DbTestFixture::logText().contains(QLatin1String("[ERROR]")));
        // Closes the manager before a second connection reads the file, so the counts come from
        // the file itself.
        fixture.closeDatabase();

        DirectConnection direct(path);
        // All 13 seed rows are present; 4 of them are currencies.
        QCOMPARE(direct.allRows(), 13);
        QCOMPARE(direct.rowCount(QStringLiteral("Currency")), 4);
        QCOMPARE(direct
                     .value(QStringLiteral("SELECT Value FROM Currency WHERE "
                                           "UniqueID='{158be30d-c02d-4fc7-9553-2992232089c2}'"))
                     .toString(),
                 QStringLiteral("\u20AC"));
        QCOMPARE(direct.value(QStringLiteral("SELECT SamName FROM HalvoraMode WHERE ID=3")).toString(),
                 QStringLiteral("fileTransfer"));
        QCOMPARE(direct
                     .value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.DBVersion' "
                                           "AND UserName='All'"))
                     .toString(),
                 QStringLiteral("3.4"));
    }

    void existingFileIsBackedUpExceptInThePortableCopy_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("installed") << false;
        QTest::newRow("portable") << true;
    }

    void existingFileIsBackedUpExceptInThePortableCopy()
    {
        QFETCH(bool, portable);
        DbTestFixture fixture;
        fixture.openSQLite();
        fixture.closeDatabase();
        // The backup name is the database path plus the current ISO date, e.g.
        // "hvmanager.db.2024-01-31.bak" in form.
        const QString backup = fixture.databasePath() + QLatin1Char('.') +
                               QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".bak");
        // The first open created the file, so nothing was backed up yet.
        QVERIFY(!QFile::exists(backup));
        fixture.openSQLite({{QStringLiteral("ManagerPortable"), portable}});
        QVERIFY(DBObjectManager::isInitialized());
        // Reopening the existing file makes a backup only in the installed case; ManagerPortable
        // true suppresses it.
        QCOMPARE(QFile::exists(backup), !portable);
        // Only the first open reported the file missing.
        QCOMPARE(DbTestFixture::logText().count(QLatin1String("not found.")), 1);
    }

    void creationWithoutSeedRowsGivesEmptyTables()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString path = fixture.workPath() + QStringLiteral("/empty.db");
        // With false, the tables are created without seed rows, as the zero row count below shows;
        // the temporary connection used for creation is removed afterwards.
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, false));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("TempConnection")));
        DirectConnection direct(path);
        QStringList tables = direct.db().tables();
        // SQLite adds sqlite_sequence for tables with AUTOINCREMENT; it is not in the manager's
        // table list.
        tables.removeAll(QStringLiteral("sqlite_sequence"));
        QStringList expected = DBObjectManager::getTableNames();
        tables.sort();
        expected.sort();
        QCOMPARE(tables, expected);
        QCOMPARE(direct.allRows(), 0);
        // Pins the column count of RemoteDesktop and the position of Hash in HalvoraConnection,
        // which code reading columns by index depends on.
        QCOMPARE(direct.db().record(QStringLiteral("RemoteDesktop")).count(), 43);
        QCOMPARE(direct.db().record(QStringLiteral("HalvoraConnection")).fieldName(8),
                 QStringLiteral("Hash"));
    }

    void reusedFileLogsFailingStatementsAndStillSucceeds()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString path = fixture.workPath() + QStringLiteral("/twice.db");
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, true));
        DbTestFixture::clearLog();
        // A second creation on the same file logs each failing statement but still returns true.
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, false));
        QCOMPARE(DbTestFixture::logText().count(QLatin1String("[ERROR] - table PartnerGroup already exists")),
                 1);
        // Each of the twelve tables and ten indexes exists already.
        QCOMPARE(DbTestFixture::logText().count(QLatin1String("[ERROR]")), 22);
        DirectConnection direct(path);
        QCOMPARE(direct.allRows(), 13);
    }

    void constraintsRejectWhatTheSchemaForbids_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString connection = QStringLiteral(
            "INSERT INTO HalvoraConnection (UniqueID, Hash, Halvora_ID) VALUES ('{%1}', 77, 1)");
        // Two connections with the same Hash must be refused.
        QTest::newRow("same hash") << connection.arg(1) << connection.arg(2);
        const QString caption =
            QStringLiteral("INSERT INTO CustomFieldDesc (UniqueID, Name, Type) VALUES ('{%1}', 'x', 3)");
        QTest::newRow("same custom-field type") << caption.arg(1) << caption.arg(2);
        // An empty first statement means the second one is tried alone against the empty database.
        QTest::newRow("currency without value")
            << QString() << QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{c}', NULL)");
        QTest::newRow("same unique ID")
            << QStringLiteral("INSERT INTO Partner (UniqueID, Name) VALUES ('{p}', 'a')")
            << QStringLiteral("INSERT INTO Partner (UniqueID, Name) VALUES ('{p}', 'b')");
        QTest::newRow("no unique ID")
            << QString() << QStringLiteral("INSERT INTO PartnerGroup (Name) VALUES ('g')");
        QTest::newRow("connection without hash")
            << QString()
            << QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Halvora_ID) VALUES ('{h}', 1)");
    }

    void constraintsRejectWhatTheSchemaForbids()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString path = fixture.workPath() + QStringLiteral("/constraints.db");
        // Each row gets a fresh empty database, so rows cannot disturb one another.
        QVERIFY(DBObjectManager::CreateDatabaseSQLite(path, false));
        DirectConnection direct(path);
        QString error;
        if (!first.isEmpty())
            QVERIFY2(direct.exec(first, {}, &error), qPrintable(error));
        QVERIFY(!direct.exec(second, {}, &error));
        // "constraint failed" is part of SQLite's message for both UNIQUE and NOT NULL refusals.
        QVERIFY2(error.contains(QLatin1String("constraint failed")), qPrintable(error));
    }

    void failingStatementBeforeInitializationRunsTwice()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        const QString path = fixture.workPath() + QStringLiteral("/probe.db");
        // The test's own connection, not the manager's, since the manager is not initialised here.
        DirectConnection direct(path, QStringLiteral("probe"));
        QVERIFY(direct.exec(QStringLiteral("CREATE TABLE Attempts (N int)")));
        QVERIFY(direct.exec(QStringLiteral("CREATE TABLE Target (N int)")));
        // FAIL keeps what the statement did before it, so every attempt leaves its mark.
        QVERIFY(direct.exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Target BEGIN "
                           "INSERT INTO Attempts VALUES (1); SELECT RAISE(FAIL, 'refused'); END")));
        QSqlQuery query(direct.db());
        query.prepare(QStringLiteral("INSERT INTO Target VALUES (:n)"));
        query.bindValue(QStringLiteral(":n"), 5);
        // Before initialisation there is no reconnect: the statement is simply run a second time,
        // as the two rows in Attempts show.
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Probe")));
        QVERIFY(!DBObjectManager::isInitialized());
        QCOMPARE(direct.rowCount(QStringLiteral("Attempts")), 2);
        const QStringList lines = DbTestFixture::logLines();
        // Two attempts produce a single log line, made of the context, the driver's text and the
        // statement run together.
        QCOMPARE(lines, QStringList{QStringLiteral("[ERROR] - Probe: refused Unable to fetch row"
                                                   "INSERT INTO Target VALUES (:n)")});
        // The retry did not close the connection the query belongs to.
        QVERIFY(direct.db().isOpen());
    }

    void failingStatementAfterInitializationReconnectsAndRebindsByName()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QVERIFY(DBObjectManager::isInitialized());
        // A trigger of this connection only: it goes with the connection, so the retry succeeds.
        QSqlQuery trigger = manager->getNewQuery();
        // A TEMP trigger exists only on this connection, so after the reconnect it is gone and the
        // retry succeeds.
        QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON UserSetting BEGIN "
                                            "SELECT RAISE(ABORT, 'refused'); END")));
        DbTestFixture::clearLog();

        QSqlQuery query = manager->getNewQuery();
        query.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID, UserName, Name, Value) "
                                     "VALUES (:uuid, :zulu, :alpha, :mike)"));
        // The values are bound in an order different from the placeholders. The check below shows
        // each still lands in its own column after the query is rebuilt on the new connection.
        query.bindValue(QStringLiteral(":zulu"), QStringLiteral("user-z"));
        query.bindValue(QStringLiteral(":mike"), QStringLiteral("value-m"));
        query.bindValue(QStringLiteral(":alpha"), QStringLiteral("name-a"));
        query.bindValue(QStringLiteral(":uuid"), QStringLiteral("{retry}"));
        QVERIFY(DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test")));
        QCOMPARE(DbTestFixture::logLines(),
                 (QStringList{QStringLiteral("[WARN] - [DatabaseConnection] Lost - Trying to reconnect..."),
                              QStringLiteral("[INFO] - [DatabaseConnection] Reconnecting successful")}));
        // The rebuilt query is still forward-only, like those from getNewQuery.
        QVERIFY(query.isForwardOnly());

        QSqlQuery check = manager->getNewQuery();
        QVERIFY(check.exec(
            QStringLiteral("SELECT UserName, Name, Value FROM UserSetting WHERE UniqueID='{retry}'")));
        QVERIFY(check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("user-z"));
        QCOMPARE(check.value(1).toString(), QStringLiteral("name-a"));
        QCOMPARE(check.value(2).toString(), QStringLiteral("value-m"));
    }

    void failingStatementAfterInitializationIsLoggedOnce()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        DbTestFixture::clearLog();
        QSqlQuery query = manager->getNewQuery();
        query.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, NULL)"));
        query.bindValue(QStringLiteral(":uuid"), QStringLiteral("{null}"));
        // A constraint refusal is retried too; it fails again after the reconnect.
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Partner")));
        const QStringList lines = DbTestFixture::logLines();
        // Three lines: the reconnect warning, a second line not checked here, then the error with
        // context, SQLite's message and the statement.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("[WARN] - [DatabaseConnection] Lost - Trying to reconnect..."));
        QVERIFY2(lines.at(2).startsWith(
                     QLatin1String("[ERROR] - Partner: NOT NULL constraint failed: Currency.Value")),
                 qPrintable(lines.at(2)));
        QVERIFY(lines.at(2).endsWith(
            QLatin1String("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, NULL)")));
        // The manager's connection is open again after the failed retry.
        QVERIFY(manager->database().isOpen());
    }

    // Reconnecting would close the connection and with it the open transaction, and the rest would run
    // outside it. Nor may the transaction commit what came before the refused statement: a store is
    // whole or not at all, and its end says which.
    void failingStatementInsideTransactionIsUndoneWhole()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        DbTestFixture::clearLog();
        manager->beginTransaction();
        QSqlQuery first = manager->getNewQuery();
        first.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, :value)"));
        first.bindValue(QStringLiteral(":uuid"), QStringLiteral("{kept}"));
        first.bindValue(QStringLiteral(":value"), QStringLiteral("CHF"));
        QVERIFY(DBObjectManager::ExecQueryAndRetry(first, QStringLiteral("Currency")));

        QSqlQuery refused = manager->getNewQuery();
        refused.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, NULL)"));
        refused.bindValue(QStringLiteral(":uuid"), QStringLiteral("{refused}"));
        // Inside a transaction there is no reconnect; the log below has only the error line. The
        // transaction is marked refused instead.
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(refused, QStringLiteral("Currency")));
        QVERIFY(manager->isTransactionRefused());
        // Nothing more of a refused transaction is sent.
        QSqlQuery later = manager->getNewQuery();
        later.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{later}', 'EUR')"));
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(later, QStringLiteral("Currency")));
        // Ending a refused transaction does not commit; it reports false.
        QVERIFY(!manager->endTransaction());

        const QStringList lines = DbTestFixture::logLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).startsWith(QLatin1String("[ERROR] - Currency: NOT NULL constraint failed")),
                 qPrintable(lines.at(0)));
        QVERIFY(!manager->isTransactionOpen());
        QSqlQuery check = manager->getNewQuery();
        QVERIFY(check.exec(QStringLiteral(
            "SELECT COUNT(*) FROM Currency WHERE UniqueID IN ('{kept}', '{refused}', '{later}')")));
        QVERIFY(check.next());
        // Even "{kept}", which succeeded before the refusal, is gone.
        QCOMPARE(check.value(0).toInt(), 0);
    }

    // A transaction holds SQLite's write lock from its beginning, before it has written anything: a
    // store that reads before it writes cannot have its first write refused by another writer that came
    // in between, and the other program waits for it instead.
    void transactionTakesTheWriteLockWhenItBegins()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        const QString name = QStringLiteral("otherProgram");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(fixture.databasePath());
            // With a busy timeout of zero, the other connection fails at once on a locked database
            // instead of waiting.
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery write(other);
            const QString insert =
                QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('%1', 'CHF')");
            {
                DBTransaction transaction;
                QVERIFY(transaction.isBegun());
                // The transaction has written nothing yet, and still the other connection cannot
                // write.
                QVERIFY(!write.exec(insert.arg(QStringLiteral("{while open}"))));
                QVERIFY(transaction.commit());
            }
            // Once committed, the lock is released and the same write succeeds.
            QVERIFY2(write.exec(insert.arg(QStringLiteral("{after}"))), qPrintable(write.lastError().text()));
        }
        // The inner scope destroyed the QSqlQuery and QSqlDatabase copies first; removing a
        // connection still in use makes Qt warn.
        QSqlDatabase::removeDatabase(name);
        QVERIFY(!manager->isTransactionOpen());
    }

    // A transaction begun inside another joins it: only the outermost end commits, and a refusal inside
    // the inner one (its rollback, a refused statement) leaves the whole to be rolled back.
    void innerTransactionJoinsTheOuterOne_data()
    {
        QTest::addColumn<bool>("innerRollsBack");
        QTest::newRow("inner commits") << false;
        QTest::newRow("inner rolls back") << true;
    }

    void innerTransactionJoinsTheOuterOne()
    {
        QFETCH(bool, innerRollsBack);
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        const auto insert = [manager](const QString& uuid) {
            QSqlQuery query = manager->getNewQuery();
            query.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, 'CHF')"));
            query.bindValue(QStringLiteral(":uuid"), uuid);
            return DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Currency"));
        };
        // The outer transaction lives until the end of the test, after the inner scope has closed.
        DBTransaction outer;
        QVERIFY(insert(QStringLiteral("{outer}")));
        {
            DBTransaction inner;
            QVERIFY(inner.isBegun());
            QVERIFY(insert(QStringLiteral("{inner}")));
            if (innerRollsBack)
                inner.rollback();
            else
                QVERIFY(inner.commit());
        }
        // Neither the inner commit nor the inner rollback ended the joined transaction.
        QVERIFY(manager->isTransactionOpen());
        // The outer commit succeeds only if the inner part committed; after an inner rollback it
        // reports false, and both rows are gone.
        QCOMPARE(outer.commit(), !innerRollsBack);
        QSqlQuery check = manager->getNewQuery();
        QVERIFY(check.exec(
            QStringLiteral("SELECT COUNT(*) FROM Currency WHERE UniqueID IN ('{outer}', '{inner}')")));
        QVERIFY(check.next());
        QCOMPARE(check.value(0).toInt(), innerRollsBack ? 0 : 2);
    }

    // A statement that cannot even be prepared says why in the log, not "Parameter count mismatch".
    void statementThatCannotBePreparedLogsWhy()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        DbTestFixture::clearLog();
        QSqlQuery query = manager->getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM NoSuchTable WHERE ID=:id"));
        query.bindValue(QStringLiteral(":id"), 1);
        // prepare failed, so the log must carry SQLite's reason rather than the later binding
        // error.
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test")));
        const QString log = DbTestFixture::logText();
        QVERIFY2(log.contains(QStringLiteral("Test: no such table: NoSuchTable")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Parameter count mismatch")), qPrintable(log));
    }

    void succeedingStatementLogsNothing()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        DbTestFixture::clearLog();
        QSqlQuery query = manager->getNewQuery();
        // getNewQuery hands out forward-only queries.
        QVERIFY(query.isForwardOnly());
        query.prepare(QStringLiteral("SELECT Name FROM HalvoraMode WHERE ID=:id"));
        query.bindValue(QStringLiteral(":id"), 2);
        QVERIFY(DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test")));
        QVERIFY(query.next());
        // Seed row 2 of HalvoraMode is named "Presentation".
        QCOMPARE(query.value(0).toString(), QStringLiteral("Presentation"));
        QCOMPARE(DbTestFixture::logText(), QString());
    }

    void lastInsertIdIsTheNewRow()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QSqlQuery insert = manager->getNewQuery();
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{x}', 'CHF')")));
        // The new row comes after the four seeded currencies, so its ID is expected to be 5.
        QCOMPARE(DBObjectManager::lastInsertID(insert), 5);
    }

    void recordsOfTheRemainingRowsAndAClearedQuery()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QSqlQuery query = manager->getNewQuery();
        QVERIFY(query.exec(QStringLiteral("SELECT ID, SamName FROM HalvoraQuality ORDER BY ID")));
        // The query already stands on its first row when the records are collected.
        QVERIFY(query.next());
        QList<QSqlRecord> records;
        DBObjectManager::GetRecordsFromQuery(records, query);
        // Three records, and the first has SamName "2".
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.first().value(QStringLiteral("SamName")).toString(), QStringLiteral("2"));
        // After collecting, the query is finished and its statement cleared.
        QVERIFY(!query.isActive());
        QVERIFY(query.lastQuery().isEmpty());
        DBObjectManager::GetRecordsFromQuery(records, query);
        // A second call on the cleared query leaves the list at three records.
        QCOMPARE(records.size(), 3);
    }

    void transactionScopeCommitsAndRollbackIsOnlyLogged()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        const auto insertCurrency = [manager](const QString& value) {
            QSqlQuery insert = manager->getNewQuery();
            insert.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, :value)"));
            insert.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString());
            insert.bindValue(QStringLiteral(":value"), value);
            return insert.exec();
        };
        {
            // Leaving the scope without an explicit end commits.
            DBTransaction transaction;
            QVERIFY(insertCurrency(QStringLiteral("kept")));
        }
        DbTestFixture::clearLog();
        {
            DBTransaction transaction;
            QVERIFY(insertCurrency(QStringLiteral("undone")));
            // The manual rollback ends the transaction, so the scope's own commit fails and is
            // only logged, as one error line.
            manager->rollbackTransaction();
        }
        QCOMPARE(
            DbTestFixture::logLines(),
            QStringList{QStringLiteral("[ERROR] - Commit Transaction failed: 'cannot commit - no transaction "
                                       "is active Unable to commit transaction' ")});
        fixture.closeDatabase();
        DirectConnection direct(fixture.databasePath());
        // Read from the file after closing: the committed row is there, the rolled-back one is
        // not.
        QCOMPARE(direct.value(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value='kept'")).toInt(), 1);
        QCOMPARE(direct.value(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE Value='undone'")).toInt(),
                 0);
    }

    void tabEditingRegistration()
    {
        DbTestFixture fixture;
        DBObjectManager* manager = fixture.openSQLite();
        QVERIFY(!manager->wasTabEditing());
        QVERIFY(!manager->getTabObj());
        // 2 does not switch editing on.
        manager->TabEditing(2);
        QVERIFY(!manager->wasTabEditing());
        manager->TabEditing(DBObjectManager::SetEditing);
        QVERIFY(manager->wasTabEditing());
        // Once editing is set, 2 does not switch it off; only ClearEditing does.
        manager->TabEditing(2);
        QVERIFY(manager->wasTabEditing());
        manager->TabEditing(DBObjectManager::ClearEditing);
        QVERIFY(!manager->wasTabEditing());
        QObject pane;
        // setTabObj stores the pointer as given; getTabObj was null before it.
        manager->setTabObj(&pane);
        QCOMPARE(manager->getTabObj(), &pane);
    }

    void disposeEndsTheManagerAndTheNextRunOpensAgain()
    {
        DbTestFixture fixture;
        DBObjectManager* first = fixture.openSQLite();
        QCOMPARE(DBObjectManager::current(), first);
        QSqlQuery insert = first->getNewQuery();
        first->beginTransaction();
        QVERIFY(
            insert.exec(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES ('{open}', 'CHF')")));
        // Finishing the query before closing releases its statement, while the transaction is
        // still open.
        insert.finish();
        fixture.closeDatabase();
        QVERIFY(!DBObjectManager::isInitialized());
        // Closing removed the default connection as well as the manager.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));

        // current() builds and connects a new manager when none exists.
        DBObjectManager::current();
        QVERIFY(DBObjectManager::isInitialized());
        QSqlQuery count = DBObjectManager::current()->getNewQuery();
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM Currency WHERE UniqueID='{open}'")));
        QVERIFY(count.next());
        // The row inserted in the unfinished transaction is found after reopening.
        QCOMPARE(count.value(0).toInt(), 1);
    }

    void openingFailuresShowTheirBoxAndKeepTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<QString>("logPart");
        const QString connectionFailed =
            QStringLiteral("Connection to database failed. Please check your configuration. Error message: "
                           "'unable to open database file Error opening database'");
        const QString checkFailed = QStringLiteral("Database Check failed. Please check your configuration.");
        QTest::newRow("not a database")
            << "garbage"
            << QStringList{QStringLiteral(
                               "Error while executing database. Error message: 'file is not a database "
                               "Unable to execute statement'"),
                           checkFailed}
            << "[ERROR] - DBObjectManager: 'file is not a database";
        QTest::newRow("folder in place of the file")
            << "folder" << QStringList{connectionFailed}
            << "[ERROR] - Connection to database failed. Error message: 'unable to open database file Error "
               "opening database' ";
        // The folder exists but cannot be written, so the file cannot be created there.
        QTest::newRow("missing file in an unwritable folder")
            << "unwritable folder" << QStringList{connectionFailed} << "[ERROR] - Could not create database.";
    }

    void openingFailuresShowTheirBoxAndKeepTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxTexts);
        QFETCH(QString, logPart);
        DbTestFixture fixture;
        const QString path = fixture.workPath() + QStringLiteral("/data/hvmanager.db");
        // The data folder is made first, so only the file itself is affected by the cases below.
        QVERIFY(QDir().mkpath(fixture.workPath() + QStringLiteral("/data")));
        const QByteArray garbage = QByteArray("This is a text file, not a database.\n").repeated(100);
        if (kind == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        // Created only for the unwritable case; being declared before boxes and manager, it is
        // destroyed after them, which makes the folder writable again at the end.
        std::unique_ptr<Unwritable> lock;
        if (kind == QLatin1String("unwritable folder")) {
            lock = std::make_unique<Unwritable>(fixture.workPath() + QStringLiteral("/data"));
            if (!lock->isDone())
                QSKIP("this file system cannot make a folder unwritable");
        }

        // Answers each modal box with Ok and records its title and text, so the test does not
        // block.
        ModalBoxAnswerer boxes(QMessageBox::Ok);
        DBObjectManager* manager = fixture.openSQLite({{QStringLiteral("sqliteDatabase"), path}});
        QVERIFY(manager);
        // The manager object exists but is not initialised after a failed opening.
        QVERIFY(!DBObjectManager::isInitialized());
        QStringList shown;
        for (const ModalBoxAnswerer::SeenBox& box : boxes.boxes()) {
            QCOMPARE(box.title, QStringLiteral("Database Error"));
            shown << box.text;
        }
        QCOMPARE(shown, boxTexts);
        QVERIFY2(DbTestFixture::logText().contains(logPart), qPrintable(DbTestFixture::logText()));

        // No second attempt, and every later statement simply fails.
        QCOMPARE(DBObjectManager::current(), manager);
        QCOMPARE(boxes.count(), boxTexts.size());
        QSqlQuery query = manager->getNewQuery();
        // Unlike queries from an initialised manager, this one is not forward-only.
        QVERIFY(!query.isForwardOnly());
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Test")));
        fixture.closeDatabase();

        // The failed opening left the file as it was: the text file unchanged, the folder still a
        // folder, and no new file in the unwritable folder.
        if (kind == QLatin1String("garbage"))
            QCOMPARE(fileBytes(path), garbage);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QVERIFY(!QFile::exists(path));
    }

    void readOnlyFileOpensAndWritesFailWithoutDamage()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        QVERIFY(DBObjectManager::isInitialized());
        fixture.closeDatabase();
        const QString path = fixture.databasePath();
        const QByteArray before = fileBytes(path);
        // The lock stays in force until the end of the test, covering the reopen and the byte
        // comparison.
        Unwritable lock(path);
        if (!lock.isDone())
            QSKIP("this file system cannot make a file unwritable");

        ModalBoxAnswerer boxes(QMessageBox::Ok);
        DBObjectManager* manager = fixture.openSQLite();
        QVERIFY(DBObjectManager::isInitialized());
        // A read-only file opens without any box.
        QCOMPARE(boxes.count(), 0);
        QSqlQuery insert = manager->getNewQuery();
        insert.prepare(QStringLiteral("INSERT INTO Currency (UniqueID, Value) VALUES (:uuid, 'CHF')"));
        insert.bindValue(QStringLiteral(":uuid"), QStringLiteral("{ro}"));
        QVERIFY(!DBObjectManager::ExecQueryAndRetry(insert, QStringLiteral("Currency")));
        QVERIFY(DbTestFixture::logText().contains(
            QLatin1String("[ERROR] - Currency: attempt to write a readonly database")));
        QSqlQuery read = manager->getNewQuery();
        QVERIFY(read.exec(QStringLiteral("SELECT COUNT(*) FROM Currency")) && read.next());
        // Reads still work and see only the four seeded currencies.
        QCOMPARE(read.value(0).toInt(), 4);
        fixture.closeDatabase();
        // The file's bytes match those read before the lock.
        QCOMPARE(fileBytes(path), before);
    }
};

// QTEST_MAIN creates a widget application when widgets are linked, as the modal message boxes
// answered above need.
QTEST_MAIN(TestDatabase)
#include "test_database.moc"
