// The merge of partners that share one remote-control ID, run at every opening, on SQLite and on the
// SQL Server stand-in.

#include "dbtestfixture.h"
#include "enginedatabase.h"
#include "sqlitestatementtrace.h"

#include <QRegularExpression>
#include <QTest>

// Tests the repair that merges partners sharing one Halvora address when DBObjectManager opens a
// database, on both engines. Each case fills the Partner, CustomField, RemoteDesktop, Halvora and
// HalvoraConnection tables through arrange, opens the manager and checks which partners, records
// and connections remain. The other tests run on SQLite only: they trace the repair's statements
// to count searches, BEGIN and COMMIT, or add triggers that make deletes ignored or failing. A
// snapshot taken before opening shows that a logged error leaves the whole database as it was. The
// macro lets the engine enum serve as a QTest column type.
Q_DECLARE_METATYPE(EngineDatabase::Engine)

namespace {

// The opening text of the repair's duplicate search; each traced statement starting with it is one
// pass. It is matched literally, so its spacing must equal the query text.
const QString searchStart = QStringLiteral("SELECT  p1.isdeleted AS p1del");

// Partners are written "A" or "A*" (deleted); records "A=111" (owner and address, "A=" empty,
// "A=<null>" NULL); connections by the 1-based number of their record.
bool arrange(EngineDatabase& database, const QStringList& partners, const QStringList& records,
             const QStringList& connections)
{
    // Once any insert fails, the && skips every later exec call and the function returns false.
    bool ok = true;
    QStringList names;
    for (const QString& partner : partners) {
        const bool deleted = partner.endsWith(QLatin1Char('*'));
        names << partner.left(partner.size() - (deleted ? 1 : 0));
        ok = ok && database.exec(
                       QStringLiteral(
                           "INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES (?, ?, ?, 0)"),
                       {EngineDatabase::newUuid(), names.last(), deleted ? 1 : 0});
        // IDs are assumed to follow insertion order from 1 on a freshly created table, so the
        // second partner is taken to have ID 2.
        const int id = names.size();
        // CustomField Value and RemoteDesktop mainComputer both hold the partner name, so the
        // final checks can compare them with the surviving names.
        ok = ok && database.exec(
                       QStringLiteral(
                           "INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) VALUES (?, ?, 1, ?)"),
                       {EngineDatabase::newUuid(), names.last(), id});
        ok = ok &&
             database.exec(
                 QStringLiteral("INSERT INTO RemoteDesktop (UniqueID, mainUseRDP, mainUseConsole, "
                                "mainComputer, mainUser, mainPassword, mainDomain, dispRes, dispPosX, "
                                "dispPosY, dispWidth, dispHeight, dispColors, dispFullscreen, dispCBar, "
                                "dispSmartSizing, dispHVMAutoSize, resAudio, resKeyboard, resPrinter, "
                                "resClipboard, resSmartCards, resCOM, resPoS, resDrives, resPnP, "
                                "programFile, programPath, expWallpaper, expFonts, expAero, "
                                "expWinMoveDraw, expAnimate, expThemes, expBitmapCache, expReconnect, "
                                "advAuthenticationLevel, advTSGProfileUsageMethod, advTSGUsageMethod, "
                                "advTSGCredentialsSource, advTSGServerName, Partner_ID) VALUES (?, 0, 0, "
                                "?, '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', "
                                "'', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', ?)"),
                 {EngineDatabase::newUuid(), names.last(), id});
    }
    for (const QString& record : records) {
        // "A=111" gives owner "A" and address "111"; "A=" gives an empty address, since section
        // from 1 takes everything after the first '='.
        const QString owner = record.section(QLatin1Char('='), 0, 0);
        const QString address = record.section(QLatin1Char('='), 1);
        // "<null>" becomes a null QString variant, so the column gets NULL rather than the text.
        const QVariant addressValue =
            address == QLatin1String("<null>") ? QVariant(QMetaType(QMetaType::QString)) : QVariant(address);
        ok = ok &&
             database.exec(
                 QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                "VALUES (?, ?, '', ?, 1, 1)"),
                 {EngineDatabase::newUuid(), addressValue, names.indexOf(owner) + 1});
    }
    // Hash counts up from 1, so each connection gets a distinct value.
    int hash = 0;
    for (const QString& record : connections) {
        ok = ok &&
             database.exec(QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, IsDeleted, Price, Hash, "
                                          "Halvora_ID) VALUES (?, 0, 1.5, ?, ?)"),
                           {EngineDatabase::newUuid(), ++hash, record.toInt()});
    }
    return ok;
}

void addEngineRows(const char* name, const QStringList& partners, const QStringList& records,
                   const QStringList& connections, const QStringList& survivors, const QStringList& owners,
                   const QString& logged)
{
    // One row per engine, named from the case name and engineName, with identical data.
    for (const EngineDatabase::Engine engine : {EngineDatabase::SQLite, EngineDatabase::SqlServer}) {
        QTest::addRow("%s %s", name, qPrintable(EngineDatabase::engineName(engine)))
            << engine << partners << records << connections << survivors << owners << logged;
    }
}

} // namespace

class TestRepair : public QObject {
    Q_OBJECT

private slots:
    void repairAtOpening_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QStringList>("partners");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("connections");
        QTest::addColumn<QStringList>("survivors");
        QTest::addColumn<QStringList>("owners"); // the record of each connection afterwards
        QTest::addColumn<QString>("logged");

        addEngineRows("no duplicates", {"A", "B"}, {"A=111", "B=222"}, {"1", "2"}, {"A", "B"}, {"1", "2"},
                      {});
        // B's record 2 holds two connections; both must move to A's record 1.
        addEngineRows("A and B share an address: B goes", {"A", "B"}, {"A=111", "B=111"}, {"1", "2", "2"},
                      {"A"}, {"1", "1", "1"}, {});
        // Deletion outweighs order: deleted A goes even though it came first, and its connection
        // moves to B's record 2.
        addEngineRows("A deleted: A goes, B keeps A's connections", {"A*", "B"}, {"A=111", "B=111"},
                      {"1", "2"}, {"B"}, {"2", "2"}, {});
        // With both deleted, the later partner B is kept.
        addEngineRows("both deleted: the second survives", {"A*", "B*"}, {"A=111", "B=111"}, {"1"}, {"B"},
                      {"2"}, {});
        // One pair is merged per pass, so three partners need two passes to leave only A.
        addEngineRows("three records, one address: two passes", {"A", "B", "C"}, {"A=111", "B=111", "C=111"},
                      {"1", "2", "3"}, {"A"}, {"1", "1", "1"}, {});
        // Two records of one partner make the repair stop with an error and change nothing, so
        // both partners stay.
        addEngineRows(
            "one partner, two records: uncommon structure", {"A", "B"}, {"A=111", "A=111", "B=222"},
            {"1", "2", "3"}, {"A", "B"}, {"1", "2", "3"},
            "[ERROR] - Repair: Uncommon database structure. Multiple Halvora point to single partner.");
        // Empty and NULL addresses are never matched as shared ones.
        addEngineRows("empty addresses are no duplicates", {"A", "B"}, {"A=", "B="}, {"1", "2"}, {"A", "B"},
                      {"1", "2"}, {});
        addEngineRows("NULL addresses are no duplicates", {"A", "B"}, {"A=<null>", "B=<null>"}, {"1", "2"},
                      {"A", "B"}, {"1", "2"}, {});
    }

    void repairAtOpening()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QStringList, partners);
        QFETCH(QStringList, records);
        QFETCH(QStringList, connections);
        QFETCH(QStringList, survivors);
        QFETCH(QStringList, owners);
        QFETCH(QString, logged);
        DbTestFixture fixture;
        EngineDatabase database(fixture, engine);
        QVERIFY(database.create());
        QVERIFY(arrange(database, partners, records, connections));
        // Taken before opening, for the no-change check when an error is logged.
        const QMap<QString, QStringList> before = database.snapshot();

        // Opening the manager runs the repair.
        QVERIFY(database.openManager() != nullptr);
        // The check goes on whatever the repair found.
        QVERIFY(DBObjectManager::isInitialized());

        QCOMPARE(database.column(QStringLiteral("SELECT Name FROM Partner ORDER BY Name")), survivors);
        QCOMPARE(database.column(QStringLiteral("SELECT Halvora_ID FROM HalvoraConnection ORDER BY ID")),
                 owners);
        // A victim leaves nothing behind; a survivor keeps everything.
        const QString ownedByLivingPartner = QStringLiteral(" WHERE %1 IN (SELECT ID FROM Partner)");
        // Equal counts mean no Halvora record is left owned by a removed partner.
        QCOMPARE(database.column(QStringLiteral("SELECT COUNT(*) FROM Halvora")),
                 database.column(QStringLiteral("SELECT COUNT(*) FROM Halvora") +
                                 ownedByLivingPartner.arg("Partner_ID")));
        // Victims' custom fields and remote settings are gone, while survivors' remain, since both
        // hold the partner names.
        QCOMPARE(database.column(QStringLiteral("SELECT Value FROM CustomField ORDER BY Value")), survivors);
        QCOMPARE(
            database.column(QStringLiteral("SELECT mainComputer FROM RemoteDesktop ORDER BY mainComputer")),
            survivors);

        // Without an expected message, no repair message may appear at all.
        if (logged.isEmpty()) {
            QVERIFY2(!fixture.logText().contains(QStringLiteral("Repair: ")), qPrintable(fixture.logText()));
        } else {
            QVERIFY2(fixture.logText().contains(logged), qPrintable(fixture.logText()));
            // A logged error means the repair changed nothing.
            QCOMPARE(database.snapshot(), before);
        }
    }

    void noDuplicatesNoTransaction()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.create());
        QVERIFY(arrange(database, {"A", "B"}, {"A=111", "B=222"}, {}));
        DBObjectManager* manager = database.openManager();
        QVERIFY(DBObjectManager::isInitialized());

        // The trace starts after opening, so it only sees the explicit databaseRepair call below.
        StatementTrace trace(manager->database());
        manager->databaseRepair();
        // Without duplicates the repair issues only its search, with no transaction.
        QCOMPARE(trace.statements.size(), 1);
        QVERIFY(trace.statements.first().startsWith(searchStart));
    }

    void onePassPerPair()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.create());
        DBObjectManager* manager = database.openManager();
        QVERIFY(DBObjectManager::isInitialized());
        // Rows are added after opening, so the opening repair saw empty tables and the explicit
        // call does all the merging.
        QVERIFY(arrange(database, {"A", "B", "C"}, {"A=111", "B=111", "C=111"}, {}));

        StatementTrace trace(manager->database());
        manager->databaseRepair();
        // Two pairs give two transactions; the third search finds nothing and ends the loop.
        QCOMPARE(trace.statements.filter(QRegularExpression(QStringLiteral("^BEGIN"))).size(), 2);
        QCOMPARE(trace.statements.filter(QRegularExpression(QStringLiteral("^COMMIT"))).size(), 2);
        QCOMPARE(trace.statements.filter(searchStart).size(), 3);
        QCOMPARE(database.column(QStringLiteral("SELECT Name FROM Partner")), QStringList{"A"});
    }

    void loopGuard()
    {
        // Deletions that the database ignores leave the same pairs behind after a pass.
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.create());
        // One connection, on B's record 2.
        QVERIFY(arrange(database, {"A", "B"}, {"A=111", "B=111"}, {"2"}));
        // RAISE(IGNORE) silently skips each delete, so the pass succeeds yet the same pair is
        // found again.
        QVERIFY(database.exec(QStringLiteral(
            "CREATE TRIGGER keepHalvora BEFORE DELETE ON Halvora BEGIN SELECT RAISE(IGNORE); END")));
        QVERIFY(database.exec(QStringLiteral(
            "CREATE TRIGGER keepPartner BEFORE DELETE ON Partner BEGIN SELECT RAISE(IGNORE); END")));

        QVERIFY(database.openManager() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());
        QVERIFY2(
            fixture.logText().contains(QStringLiteral("[ERROR] - Repair: Possible inifinite loop detected!")),
            qPrintable(fixture.logText()));
        // Both partners survive because their deletes were ignored.
        QCOMPARE(database.column(QStringLiteral("SELECT Name FROM Partner ORDER BY Name")),
                 (QStringList{"A", "B"}));
        // The one pass that ran was committed: the connection moved.
        QCOMPARE(database.column(QStringLiteral("SELECT Halvora_ID FROM HalvoraConnection")),
                 QStringList{"1"});
    }

    void failingStepRollsBackThePass_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("logged");
        // The trigger aborts the Partner delete with an error, after the record and its
        // connections were handled.
        QTest::newRow("SQLite")
            << EngineDatabase::SQLite
            << "CREATE TRIGGER refuse BEFORE DELETE ON Partner BEGIN SELECT RAISE(ABORT, 'no'); END"
            << "[ERROR] - Repair: Could not delete duplicate id 2 in partner.";
        // The server keeps its foreign keys: the victim's other record still has a connection.
        QTest::newRow("SQL Server") << EngineDatabase::SqlServer << QString()
                                    << "[ERROR] - Repair: Could not delete duplicate id 2 in halvora.";
    }

    void failingStepRollsBackThePass()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QString, breakage);
        QFETCH(QString, logged);
        DbTestFixture fixture;
        EngineDatabase database(fixture, engine);
        QVERIFY(database.create());
        // B owns record 2, sharing A's address, and record 3, with its own address; both have a
        // connection.
        QVERIFY(arrange(database, {"A", "B"}, {"A=111", "B=111", "B=222"}, {"2", "3"}));
        // Only the SQLite row installs a failing trigger.
        if (!breakage.isEmpty())
            QVERIFY(database.exec(breakage));
        const QMap<QString, QStringList> before = database.snapshot();

        QVERIFY(database.openManager() != nullptr);
        QVERIFY(DBObjectManager::isInitialized());
        QVERIFY2(fixture.logText().contains(logged), qPrintable(fixture.logText()));
        // The failed pass was rolled back whole, including any connection it had already moved.
        QCOMPARE(database.snapshot(), before);
    }
};

// Builds main to run TestRepair; the moc include is needed because Q_OBJECT is declared in this
// source file.
QTEST_MAIN(TestRepair)
#include "test_repair.moc"
