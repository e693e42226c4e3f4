// The indexes of the creation scripts: a new database has them, an existing database made before the
// scripts had them gets them when it is opened (every row kept, a second opening changes nothing), and
// a SQL Server user who may not create an index still opens the database.

#include "cryptohelper.h"
#include "halvora.h"
#include "partner.h"
#include "recordstestsupport.h"

#include <QSqlError>
#include <QTest>

#include <memory>

namespace {

const QString sqliteScript = QStringLiteral(":/HVManager/Resources/database.sql");
const QString serverScript = QStringLiteral(":/HVManager/Resources/database_sql2005.sql");
const QString indexAdded = QStringLiteral("[INFO] - DBObjectManager: Index ");
const QString indexRefused = QStringLiteral("[WARN] - DBObjectManager: Could not add the index ");
// Only SQLite's statements read through them: the key of an address without its blanks, and the
// connections' start (a page of most partners reads the range alone).
const QMap<QString, QString> sqliteOnlyIndexes{
    {QStringLiteral("IX_Halvora_AddressKey"), QStringLiteral("Halvora")},
    {QStringLiteral("IX_HalvoraConnection_Start"), QStringLiteral("HalvoraConnection")}};

bool isIndexStatement(const QString& statement)
{
    return statement.trimmed().startsWith(QLatin1String("CREATE INDEX "));
}

// The indexes a script creates, by name, with their tables ("IX_Halvora_Address" -> "Halvora").
QMap<QString, QString> scriptIndexes(const QString& script)
{
    QMap<QString, QString> indexes;
    for (const QString& statement : DBObjectManager::creationScriptStatements(script)) {
        if (isIndexStatement(statement))
            indexes.insert(statement.trimmed().section(QLatin1Char(' '), 2, 2),
                           statement.trimmed().section(QLatin1Char(' '), 4, 4));
    }
    return indexes;
}

// The names of the indexes the database holds that a script creates.
QStringList indexesOf(EngineDatabase& database, EngineDatabase::Engine engine)
{
    const QStringList all =
        database.column(engine == EngineDatabase::SQLite
                            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")
                            : QStringLiteral("SELECT name FROM sys.indexes"));
    QStringList ours;
    for (const QString& name : all) {
        if (scriptIndexes(sqliteScript).contains(name))
            ours << name;
    }
    ours.sort();
    return ours;
}

QStringList logLinesStartingWith(const QString& start)
{
    QStringList found;
    for (const QString& line : DbTestFixture::logLines()) {
        if (line.startsWith(start))
            found << line;
    }
    return found;
}

// Rows in the tables the indexes are on, written through the test's own connection with their IDs: a
// group below a group, partners in it and without one, their records, custom fields and connections.
bool fillRows(EngineDatabase& database, EngineDatabase::Engine engine)
{
    const QVariant none(QMetaType::fromType<int>());
    const QList<QPair<QString, QList<QVariantList>>> tables = {
        {QStringLiteral("PartnerGroup (ID, UniqueID, Name, IsDeleted, ParentGroup_ID)"),
         {{1, EngineDatabase::newUuid(), "Top", 0, none}, {2, EngineDatabase::newUuid(), "Below", 0, 1}}},
        {QStringLiteral("Partner (ID, UniqueID, Name, IsDeleted, IsFavorite, PartnerGroup_ID)"),
         {{1, EngineDatabase::newUuid(), "Partner 0", 0, 0, none},
          {2, EngineDatabase::newUuid(), "Partner 1", 0, 0, 2},
          {3, EngineDatabase::newUuid(), "Partner 2", 0, 1, 2}}},
        {QStringLiteral("Halvora (ID, UniqueID, Address, Password, Partner_ID, M_ID, Q_ID)"), {}},
        {QStringLiteral("CustomField (ID, UniqueID, Value, Type, PartnerID)"), {}},
        {QStringLiteral(
             "HalvoraConnection (ID, UniqueID, Start, Finish, IsDeleted, WindowsUser, Price, Hash, "
             "Halvora_ID)"),
         {}}};
    QList<QPair<QString, QList<QVariantList>>> rows = tables;
    for (int i = 1; i <= 3; ++i) {
        rows[2].second << QVariantList{i,
                                       EngineDatabase::newUuid(),
                                       QStringLiteral("12%1").arg(i),
                                       CryptoHelper::EncryptToHex(QStringLiteral("secret")),
                                       i,
                                       1,
                                       1};
        rows[3].second << QVariantList{i, EngineDatabase::newUuid(), QStringLiteral("p%1@example.org").arg(i),
                                       3, i};
        rows[4].second << QVariantList{i,
                                       EngineDatabase::newUuid(),
                                       QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC),
                                       QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC),
                                       0,
                                       "john",
                                       1.5,
                                       100 + i,
                                       i};
    }
    for (const auto& [table, values] : std::as_const(rows)) {
        const QString name = table.section(QLatin1Char(' '), 0, 0);
        const bool identity = engine == EngineDatabase::SqlServer;
        if (identity && !database.exec(QStringLiteral("SET IDENTITY_INSERT %1 ON").arg(name)))
            return false;
        for (const QVariantList& row : values) {
            if (!database.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                   .arg(table, QStringList(row.size(), QStringLiteral("?")).join(", ")),
                               row))
                return false;
        }
        if (identity && !database.exec(QStringLiteral("SET IDENTITY_INSERT %1 OFF").arg(name)))
            return false;
    }
    return true;
}

} // namespace

class TestIndexes : public QObject {
    Q_OBJECT

private slots:
    // Both scripts create the same indexes, on columns of tables that exist; SQLite also indexes the
    // addresses without their blanks, an expression that SQL Server can index only through a new column.
    void scriptsCreateTheSameIndexes()
    {
        QMap<QString, QString> indexes = scriptIndexes(sqliteScript);
        for (auto only = sqliteOnlyIndexes.cbegin(); only != sqliteOnlyIndexes.cend(); ++only)
            QCOMPARE(indexes.take(only.key()), only.value());
        QCOMPARE(scriptIndexes(serverScript), indexes);
        QCOMPARE(indexes.size(), 8);
        for (const QString& table : indexes)
            QVERIFY2(DBObjectManager::getTableNames().contains(table), qPrintable(table));
    }

    void newDatabaseHasThem_data() { RecordsTest::addEngineRows(); }

    void newDatabaseHasThem()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        QCOMPARE(indexesOf(run.database, engine),
                 QStringList(
                     scriptIndexes(engine == EngineDatabase::SQLite ? sqliteScript : serverScript).keys()));
        QVERIFY(logLinesStartingWith(indexAdded).isEmpty());
        QVERIFY(logLinesStartingWith(indexRefused).isEmpty());
    }

    // A file made by the creation script as it was before the indexes: opening adds them and keeps every
    // row; the next opening finds them and changes nothing, not even the schema's version counter.
    void oldSQLiteFileGetsThemOnce()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.openOwnSQLiteFile());
        for (const QString& statement : DBObjectManager::creationScriptStatements(sqliteScript)) {
            if (!isIndexStatement(statement))
                QVERIFY(database.exec(statement));
        }
        QVERIFY(indexesOf(database, EngineDatabase::SQLite).isEmpty());
        QVERIFY(fillRows(database, EngineDatabase::SQLite));
        const QMap<QString, QStringList> rows = database.snapshot();
        QCOMPARE(rows.value(QStringLiteral("Partner")).size(), 3);

        QVERIFY(database.openManager() && DBObjectManager::isInitialized());
        QCOMPARE(logLinesStartingWith(indexAdded).size(), scriptIndexes(sqliteScript).size());
        fixture.closeDatabase();
        QCOMPARE(indexesOf(database, EngineDatabase::SQLite),
                 QStringList(scriptIndexes(sqliteScript).keys()));
        QCOMPARE(database.snapshot(), rows);

        const QString schemaVersion = database.column(QStringLiteral("PRAGMA schema_version")).value(0);
        DbTestFixture::clearLog();
        QVERIFY(database.openManager() && DBObjectManager::isInitialized());
        fixture.closeDatabase();
        QVERIFY(logLinesStartingWith(indexAdded).isEmpty());
        QCOMPARE(database.column(QStringLiteral("PRAGMA schema_version")).value(0), schemaVersion);
        QCOMPARE(database.snapshot(), rows);
        QCOMPARE(database.version(), QStringLiteral("3.4"));
    }

    // The same on SQL Server: the indexes that a database lacks are made at opening, once.
    void oldServerDatabaseGetsThemOnce()
    {
        HV_OPEN_RUN(run, EngineDatabase::SqlServer);
        EngineDatabase& database = run.database;
        QVERIFY(fillRows(database, EngineDatabase::SqlServer));
        run.fixture.closeDatabase();
        const QMap<QString, QString> indexes = scriptIndexes(serverScript);
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
            QVERIFY(database.exec(QStringLiteral("DROP INDEX %1.%2").arg(it.value(), it.key())));
        QVERIFY(indexesOf(database, EngineDatabase::SqlServer).isEmpty());
        const QMap<QString, QStringList> rows = database.snapshot();

        QString error;
        const int creationsBefore = database.standIn.statementCount(&error, QStringLiteral("^CREATE INDEX"));
        QVERIFY2(creationsBefore >= 0, qPrintable(error));
        QVERIFY(database.openManager() && DBObjectManager::isInitialized());
        QCOMPARE(logLinesStartingWith(indexAdded).size(), 8);
        run.fixture.closeDatabase();
        QCOMPARE(indexesOf(database, EngineDatabase::SqlServer), QStringList(indexes.keys()));
        QCOMPARE(database.snapshot(), rows);
        QCOMPARE(database.standIn.statementCount(&error, QStringLiteral("^CREATE INDEX")),
                 creationsBefore + 8);

        DbTestFixture::clearLog();
        QVERIFY(database.openManager() && DBObjectManager::isInitialized());
        run.fixture.closeDatabase();
        QVERIFY(logLinesStartingWith(indexAdded).isEmpty());
        QCOMPARE(database.standIn.statementCount(&error, QStringLiteral("^CREATE INDEX")),
                 creationsBefore + 8);
        QCOMPARE(database.snapshot(), rows);
        QCOMPARE(database.version(), QStringLiteral("3.4"));
    }

    // A login that may use the database but not change its schema opens it as before, without the
    // indexes; the refusal is logged once per opening, and nothing is shown.
    void userWithoutSchemaRightsStillOpens()
    {
        HV_OPEN_RUN(run, EngineDatabase::SqlServer);
        EngineDatabase& database = run.database;
        QVERIFY(fillRows(database, EngineDatabase::SqlServer));
        run.fixture.closeDatabase();
        QVERIFY(database.exec(QStringLiteral("DROP INDEX Partner.IX_Partner_PartnerGroup_ID")));
        QVERIFY(database.exec(QStringLiteral("DROP INDEX Halvora.IX_Halvora_Address")));
        QVERIFY(database.exec(QStringLiteral("EXEC sp_addlogin 'reader', 'Rd-pass-1', '%1'")
                                  .arg(QLatin1String(EngineDatabase::serverDatabase))));
        QVERIFY(database.exec(QStringLiteral("EXEC sp_grantdbaccess 'reader', 'reader'")));
        const QMap<QString, QStringList> rows = database.snapshot();

        for (int opening = 0; opening < 2; ++opening) {
            DbTestFixture::clearLog();
            ModalBoxAnswerer boxes(QMessageBox::Ok);
            DBObjectManager* db =
                run.fixture.openSqlServer(database.standIn.host(), EngineDatabase::serverDatabase,
                                          QStringLiteral("reader"), QStringLiteral("Rd-pass-1"));
            QVERIFY(DBObjectManager::isInitialized());
            QCOMPARE(boxes.count(), 0);
            const QStringList refused = logLinesStartingWith(indexRefused);
            QCOMPARE(refused.size(), 1);
            QVERIFY2(refused.first().contains(QLatin1String("IX_")), qPrintable(refused.first()));
            QVERIFY(logLinesStartingWith(indexAdded).isEmpty());
            QVERIFY(!DbTestFixture::logText().contains(QLatin1String("[ERROR]")));
            const QList<Partner*> partners = db->getPartnerWithoutGroup();
            QCOMPARE(partners.size(), 1);
            QCOMPARE(partners.first()->halvora()->Password, QStringLiteral("secret"));
            qDeleteAll(partners);
            run.fixture.closeDatabase();
        }
        QCOMPARE(indexesOf(database, EngineDatabase::SqlServer).size(), 6);
        QCOMPARE(database.snapshot(), rows);
    }
};

QTEST_MAIN(TestIndexes)
#include "test_indexes.moc"
