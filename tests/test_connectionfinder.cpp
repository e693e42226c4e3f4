// The connections of a whole list of partners and of a list of IDs, as the Connections page and its actions
// read them: the same records, in the same order, as asking partner by partner or ID by ID, on both
// engines, in a number of statements that does not grow with the list, reading only the connections in
// the range.

#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "recordsql.h"
#include "recordstestsupport.h"
#include "sqlitestatementtrace.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Partner n: ID 5000 + n, address "HV-n", name "Partner n"; its ID record's ID is found after the insert.
struct Scene {
    QList<int> recordIDs;
    QList<int> connectionIDs;
    QDate first;
    QDate last;
};

QString describe(const HalvoraConnection* connection)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
        .arg(connection->ID)
        .arg(connection->UniqueID.toString(), connection->Start.toString(Qt::ISODateWithMs),
             connection->Finish.toString(Qt::ISODateWithMs), connection->Notes, connection->WindowsUser)
        .arg(connection->Price)
        .arg(connection->Hash)
        .arg(connection->Halvora_ID)
        .arg(connection->Address, connection->Partner);
}

QStringList describeAll(const QList<HalvoraConnection*>& connections)
{
    QStringList texts;
    for (const HalvoraConnection* connection : connections)
        texts << describe(connection);
    return texts;
}

struct OwnedConnections {
    ~OwnedConnections() { qDeleteAll(list); }
    QList<HalvoraConnection*> list;
};

struct OwnedPartnerList {
    ~OwnedPartnerList() { qDeleteAll(list); }
    QList<Partner*> list;
};

// SQLite's plan for a statement as it was sent (its parameters unbound: the plan does not depend on them),
// one line per step.
QStringList queryPlan(const QSqlDatabase& connection, const QString& statement)
{
    sqlite3* handle = *static_cast<sqlite3**>(connection.driver()->handle().data());
    sqlite3_stmt* explained = nullptr;
    QStringList steps;
    if (sqlite3_prepare_v2(handle, ("EXPLAIN QUERY PLAN " + statement).toUtf8().constData(), -1, &explained,
                           nullptr) != SQLITE_OK)
        return {QStringLiteral("not prepared: ") + QString::fromUtf8(sqlite3_errmsg(handle))};
    while (sqlite3_step(explained) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(explained, 3)));
    sqlite3_finalize(explained);
    return steps;
}

// Partners with their ID records, and connections of theirs written round the partners (so that a
// partner's rows are not neighbours by ID) with starts that fall as their IDs rise, some outside the
// range, some deleted, around local midnight.
bool fill(RecordsTest::Run& run, int partners, int connectionsEach, Scene& scene)
{
    EngineDatabase& database = run.database;
    const bool onServer = database.setup.driverName() == QLatin1String("QODBC");
    bool ok = database.setup.transaction();
    ok = ok && (!onServer || database.exec(QStringLiteral("SET IDENTITY_INSERT Partner ON")));
    for (int n = 0; ok && n < partners; ++n) {
        ok = database.exec(QStringLiteral("INSERT INTO Partner (ID, UniqueID, Name, DateModified, IsDeleted, "
                                          "IsFavorite) VALUES (?, ?, ?, ?, 0, 0)"),
                           {5000 + n, EngineDatabase::newUuid(), QStringLiteral("Partner %1").arg(n),
                            QDateTime::currentDateTime()});
    }
    ok = ok && (!onServer || database.exec(QStringLiteral("SET IDENTITY_INSERT Partner OFF")));
    for (int n = 0; ok && n < partners; ++n) {
        ok = database.exec(
            QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, "
                           "Q_ID) VALUES (?, ?, '', ?, 1, 1)"),
            {EngineDatabase::newUuid(), QStringLiteral("HV-%1").arg(n), 5000 + n});
    }
    ok = database.setup.commit() && ok;
    for (int n = 0; ok && n < partners; ++n) {
        const QString id =
            database.column(QStringLiteral("SELECT ID FROM Halvora WHERE Partner_ID=?"), {5000 + n}).value(0);
        scene.recordIDs << id.toInt();
    }
    // The range is one local day; the day before and the day after hold connections too.
    scene.first = QDate(2024, 3, 31);
    scene.last = scene.first;
    const QDateTime dayStart = QDateTime(scene.first, QTime(0, 0), Qt::LocalTime).toUTC();
    ok = ok && database.setup.transaction();
    quint32 hash = 1;
    for (int k = 0; ok && k < connectionsEach; ++k) {
        for (int n = 0; ok && n < partners; ++n) {
            // k = 0 starts a second before the day, the last k at the day's last second, one more after
            // the day; the others inside it, earlier as k rises.
            const int kind = k % 5;
            QDateTime start = kind == 0   ? dayStart.addSecs(-1)
                              : kind == 4 ? dayStart.addSecs(24 * 3600)
                                          : dayStart.addSecs(23 * 3600 - 1 - k * 60 - n);
            if (k == 1 && n == 0)
                start = dayStart.addSecs(23 * 3600 - 1); // the last second of the day (23 hours: DST)
            ok = database.exec(
                QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                               "WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {EngineDatabase::newUuid(), start, start.addSecs(600 + k),
                 QStringLiteral("note %1/%2").arg(n).arg(k), k == 2 && n % 3 == 0 ? 1 : 0,
                 k % 2 ? QStringLiteral("bob") : QStringLiteral("Zoe"), 1.25 * k + n, hash++,
                 scene.recordIDs.at(n)});
        }
    }
    ok = database.setup.commit() && ok;
    for (const QString& id : database.column(QStringLiteral("SELECT ID FROM HalvoraConnection ORDER BY ID")))
        scene.connectionIDs << id.toInt();
    return ok;
}

} // namespace

class TestConnectionFinder : public QObject {
    Q_OBJECT

private slots:
    void sameAsPartnerByPartner_data();
    void sameAsPartnerByPartner();
    void statementsDoNotGrowWithTheList();
    void readsOnlyTheRangeThroughItsIndex_data();
    void readsOnlyTheRangeThroughItsIndex();
    void sameAsIDByID_data() { RecordsTest::addEngineRows(); }
    void sameAsIDByID();
    void chunksHoldEveryIDOnce();
};

void TestConnectionFinder::sameAsPartnerByPartner_data()
{
    QTest::addColumn<EngineDatabase::Engine>("engine");
    QTest::addColumn<int>("partners");
    // How many of them the list names (the first ones): on SQLite a list of most of the stored ID records
    // is read as the whole range, a shorter one record by record.
    QTest::addColumn<int>("listed");
    QTest::newRow("SQLite, all of a few") << EngineDatabase::SQLite << 7 << 7;
    QTest::newRow("SQLite, a quarter, record by record") << EngineDatabase::SQLite << 40 << 10;
    QTest::newRow("SQLite, most, the range") << EngineDatabase::SQLite << 40 << 34;
    QTest::newRow("SQLite, more than a chunk")
        << EngineDatabase::SQLite << RecordSql::idChunkSize + 40 << RecordSql::idChunkSize + 40;
    QTest::newRow("SQL Server, two chunks")
        << EngineDatabase::SqlServer << RecordSql::idChunkSize + 40 << RecordSql::idChunkSize + 40;
}

// Each partner's connections where the partner stands in the list, in the order its own statement gives;
// a partner listed twice gets them twice (records of their own), a partner without a stored ID record and
// a null entry none.
void TestConnectionFinder::sameAsPartnerByPartner()
{
    QFETCH(EngineDatabase::Engine, engine);
    QFETCH(int, partners);
    QFETCH(int, listed);
    RecordsTest::TimeZoneScope zone("Europe/Berlin");
    HV_OPEN_RUN(run, engine);
    Scene scene;
    QVERIFY(fill(run, partners, 6, scene));
    DBObjectManager* db = DBObjectManager::current();

    OwnedPartnerList owned{db->getPartnerWithoutGroup()};
    QCOMPARE(owned.list.size(), partners);
    QList<Partner*> list = owned.list.mid(0, listed);
    std::reverse(list.begin(), list.begin() + list.size() / 2);
    auto* withoutRecord = new Partner;
    owned.list << withoutRecord;
    list.insert(1, withoutRecord);
    list.insert(2, nullptr);
    list << list.at(0) << list.at(3);

    OwnedConnections alone;
    for (Partner* partner : std::as_const(list))
        alone.list += db->getHalvoraConnectionsByPartner(partner, scene.first, scene.last);
    OwnedConnections together{db->getHalvoraConnectionsByPartners(list, scene.first, scene.last)};

    // Three of the six connections of each partner start in the day; of every third partner one of them
    // is deleted.
    qsizetype expected = 0;
    for (const Partner* partner : std::as_const(list)) {
        if (partner && partner != withoutRecord)
            expected += (partner->ID - 5000) % 3 == 0 ? 2 : 3;
    }
    QCOMPARE(alone.list.size(), expected);
    QCOMPARE(describeAll(together.list), describeAll(alone.list));
    const QSet<HalvoraConnection*> distinct(together.list.cbegin(), together.list.cend());
    QCOMPARE(distinct.size(), together.list.size());

    QVERIFY(db->getHalvoraConnectionsByPartners({}, scene.first, scene.last).isEmpty());
    // A first day after the last: nothing, as for a partner alone.
    QVERIFY(db->getHalvoraConnectionsByPartners(list, scene.last, scene.first.addDays(-1)).isEmpty());
}

// The stand-in counts what the clients execute: the whole list costs one statement per chunk of partners.
void TestConnectionFinder::statementsDoNotGrowWithTheList()
{
    HV_OPEN_RUN(run, EngineDatabase::SqlServer);
    Scene scene;
    const int partners = RecordSql::idChunkSize + 40;
    QVERIFY(fill(run, partners, 2, scene));
    DBObjectManager* db = DBObjectManager::current();
    OwnedPartnerList owned{db->getPartnerWithoutGroup()};
    QString error;
    QList<int> counts;
    for (const qsizetype size : {qsizetype(3), qsizetype(RecordSql::idChunkSize), owned.list.size()}) {
        const int before = run.database.standIn.statementCount(&error, QStringLiteral("HalvoraConnection"));
        QVERIFY2(before >= 0, qPrintable(error));
        OwnedConnections found{db->getHalvoraConnectionsByPartners(
            owned.list.mid(0, size), scene.first.addDays(-1), scene.last.addDays(1))};
        QCOMPARE(found.list.size(), 2 * size);
        const int after = run.database.standIn.statementCount(&error, QStringLiteral("HalvoraConnection"));
        QVERIFY2(after >= 0, qPrintable(error));
        counts << after - before;
    }
    QCOMPARE(counts, (QList<int>{1, 1, 2}));
}

void TestConnectionFinder::readsOnlyTheRangeThroughItsIndex_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<QStringList>("searches");
    const int partners = RecordSql::idChunkSize + 40;
    QTest::newRow("a hundred partners: the index on the ID record and the start")
        << 100
        << QStringList{
               QStringLiteral("USING COVERING INDEX IX_HalvoraConnection_Halvora_ID_Start (Halvora_ID=? "
                              "AND Start>? AND Start<?)"),
               QStringLiteral("SEARCH HalvoraConnection USING INTEGER PRIMARY KEY (rowid=?)")};
    QTest::newRow("every partner: the range in the index on the start")
        << partners
        << QStringList{
               QStringLiteral("SEARCH HalvoraConnection USING INDEX IX_HalvoraConnection_Start (Start>? "
                              "AND Start<?)")};
}

// On SQLite the page's statement reads the connections of the range alone, through an index, without a
// sort of the rows, in one statement for a list of any length (here more partners than a chunk of named
// IDs holds): for a part of the partners the listed ones' connections are found in the index on the ID
// record and the start and read in the order of their IDs; for most of them the range is read in the
// index on the start, and the rows of the others are passed over.
void TestConnectionFinder::readsOnlyTheRangeThroughItsIndex()
{
    QFETCH(int, listed);
    QFETCH(QStringList, searches);
    HV_OPEN_RUN(run, EngineDatabase::SQLite);
    Scene scene;
    QVERIFY(fill(run, RecordSql::idChunkSize + 40, 2, scene));
    DBObjectManager* db = DBObjectManager::current();
    OwnedPartnerList owned{db->getPartnerWithoutGroup()};
    StatementTrace trace(db->database());
    OwnedConnections found{
        db->getHalvoraConnectionsByPartners(owned.list.mid(0, listed), scene.first, scene.last)};
    QVERIFY(!found.list.isEmpty());
    QStringList sent;
    for (const QString& statement : std::as_const(trace.statements)) {
        if (statement.contains(QLatin1String("HalvoraConnection")))
            sent << statement;
    }
    QCOMPARE(sent.size(), 1);

    const QStringList plan = queryPlan(db->database(), sent.first());
    const QString steps = plan.join(QLatin1Char('\n'));
    for (const QString& search : std::as_const(searches))
        QVERIFY2(steps.contains(search), qPrintable(steps));
    for (const QString& step : plan) {
        // The list of IDs itself is read from end to end, no table of the database.
        QVERIFY2(!step.startsWith(QLatin1String("SCAN ")) ||
                     step.startsWith(QLatin1String("SCAN json_each ")),
                 qPrintable(steps));
        QVERIFY2(!step.contains(QLatin1String("TEMP B-TREE")), qPrintable(steps));
    }
}

// What the re-pricing and the deletion load: each ID's connection unless it is deleted or does not exist.
void TestConnectionFinder::sameAsIDByID()
{
    QFETCH(EngineDatabase::Engine, engine);
    HV_OPEN_RUN(run, engine);
    Scene scene;
    QVERIFY(fill(run, RecordSql::idChunkSize / 3 + 5, 5, scene));
    DBObjectManager* db = DBObjectManager::current();
    QVERIFY(scene.connectionIDs.size() > RecordSql::idChunkSize);
    const QList<int> ids = scene.connectionIDs +
                           QList<int>{scene.connectionIDs.first(), -1, 0, scene.connectionIDs.last() + 1000};

    QStringList alone;
    for (int id : std::as_const(scene.connectionIDs)) {
        std::unique_ptr<HalvoraConnection> connection(db->getHalvoraConnectionByID(id));
        if (connection)
            alone << describe(connection.get());
    }
    OwnedConnections together{db->getHalvoraConnectionsByIDs(ids)};
    QStringList found = describeAll(together.list);
    found.sort();
    alone.sort();
    QCOMPARE(found, alone);
    // Every third partner has one deleted connection.
    QCOMPARE(found.size(), scene.connectionIDs.size() - (scene.recordIDs.size() + 2) / 3);
}

void TestConnectionFinder::chunksHoldEveryIDOnce()
{
    QList<int> ids;
    for (int i = 2 * RecordSql::idChunkSize + 10; i > 0; --i)
        ids << i << i;
    const QList<QList<int>> chunks = RecordSql::idChunks(ids);
    QCOMPARE(chunks.size(), 3);
    QCOMPARE(chunks.at(0).size(), RecordSql::idChunkSize);
    QCOMPARE(chunks.at(2), (QList<int>{2 * RecordSql::idChunkSize + 1, 2 * RecordSql::idChunkSize + 2,
                                       2 * RecordSql::idChunkSize + 3, 2 * RecordSql::idChunkSize + 4,
                                       2 * RecordSql::idChunkSize + 5, 2 * RecordSql::idChunkSize + 6,
                                       2 * RecordSql::idChunkSize + 7, 2 * RecordSql::idChunkSize + 8,
                                       2 * RecordSql::idChunkSize + 9, 2 * RecordSql::idChunkSize + 10}));
    QCOMPARE(RecordSql::inCondition(QStringLiteral("ID"), 3), QStringLiteral("ID IN (:id0, :id1, :id2)"));
    QVERIFY(RecordSql::idChunks({}).isEmpty());
}

QTEST_MAIN(TestConnectionFinder)
#include "test_connectionfinder.moc"
