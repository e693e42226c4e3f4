// The finders of the database manager: their answers at the edges (IDs that cannot exist, deleted rows,
// the excluded partner, names that are NULL or empty, local calendar days across time zones) and the
// empty answers when their statement fails.

#include "currency.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnergroup.h"
#include "partnerrecordlookup.h"
#include "recordstestsupport.h"

#include <QTest>

#include <memory>

namespace {

// Stores a partner with its ID record.
std::unique_ptr<Partner> storePartner(const QString& name, const QString& address, int group = -1)
{
    // Only reorders the arguments so that the address comes second, as the tests below read best;
    // the group, -1 by default, is handed on unchanged.
    return TestData::storePartner(name, group, address);
}

// One line per partner as name/address, in the finder's order: a NULL name prints as "<null>" and
// an empty one as nothing, so "<null>/300" and "/100" tell the two apart, and a partner without an
// ID record shows an empty address.
QStringList names(const QList<Partner*>& partners)
{
    QStringList list;
    for (const Partner* partner : partners)
        list << (partner->Name.isNull() ? QStringLiteral("<null>") : partner->Name) + QLatin1Char('/') +
                    (partner->halvora() ? partner->halvora()->Address : QString());
    return list;
}

// Takes the finder's list by value and deletes every partner in it once their lines are read, so
// each finder call can be checked in one expression without leaking.
QStringList takeNames(QList<Partner*> partners)
{
    const QStringList list = names(partners);
    qDeleteAll(partners);
    return list;
}

// Stores one connection of the given ID record and returns it on the heap; the caller owns it and
// frees it with qDeleteAll. The hash is only a label that tells the tests which stored rows a
// finder gave back.
HalvoraConnection* storeConnection(int halvoraID, const QDateTime& start, const QDateTime& finish,
                                   quint32 hash, bool deleted = false)
{
    auto* connection = new HalvoraConnection;
    connection->Start = start;
    connection->Finish = finish;
    connection->Hash = hash;
    connection->Halvora_ID = halvoraID;
    connection->IsDeleted = deleted;
    connection->Store(false);
    return connection;
}

// Every table that a finder reads, children before the tables that they reference.
void dropTables(RecordsTest::Run& run)
{
    // Each drop is verified, so a drop that fails marks the test failed here instead of leaving a
    // table that would let a later finder's statement succeed.
    for (const char* table : {"HalvoraConnection", "RemoteDesktop", "CustomField", "Halvora", "HalvoraMode",
                              "HalvoraQuality", "Partner", "PartnerGroup", "Currency"})
        QVERIFY(run.database.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
}

// True when any log line since the last clearLog starts with the manager's error prefix; the
// callers clear the log first so only the finders they then call count.
bool finderLoggedAnError()
{
    const QStringList lines = DbTestFixture::logLines();
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.startsWith(QStringLiteral("[ERROR] - DBObjectManager: "));
    });
}

} // namespace

// Each slot opens its own run with HV_OPEN_RUN and reaches the finders through
// DBObjectManager::current(), so no state carries from one slot to the next.
class TestFinders : public QObject {
    Q_OBJECT

private slots:
    // Nine partners, each meant to fall inside or outside a particular finder: unnamed ones, one
    // without an ID record, grouped ones, a favourite, and deleted ones, one of them a favourite
    // too.
    void partnerLists()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        PartnerGroup group;
        group.Name = QStringLiteral("Group");
        group.Store(false);

        // A NULL name, then an empty one: both count as unnamed below, and names() prints them
        // differently.
        storePartner(QString(), QStringLiteral("300"));
        storePartner(QString(""), QStringLiteral("100"));
        auto withoutRecord = storePartner(QString(), QString());
        // Removes the partner's ID record after storing, so it is unnamed but has no address; it
        // is absent from the unknown list and appears in the full list with an empty address.
        QVERIFY(
            run.database.exec(QStringLiteral("DELETE FROM Halvora WHERE Partner_ID=?"), {withoutRecord->ID}));
        storePartner(QString(), QStringLiteral("200"), group.ID);
        // The temporary is marked deleted and freed at the end of the statement; only its row
        // matters below.
        storePartner(QString(), QStringLiteral("050"))->Delete();
        storePartner(QStringLiteral("Zeta"), QStringLiteral("1"));
        auto favourite = storePartner(QStringLiteral("Alpha"), QStringLiteral("2"));
        favourite->IsFavorite = true;
        favourite->Store(false);
        storePartner(QStringLiteral("Member"), QStringLiteral("3"), group.ID);
        auto gone = storePartner(QStringLiteral("Gone"), QStringLiteral("4"));
        gone->IsFavorite = true;
        gone->Store(false);
        gone->Delete();

        // The unknown list keeps the two unnamed partners that are ungrouped, not deleted and have
        // a record, and "/100" comes before "<null>/300" although 300 was stored first.
        QCOMPARE(takeNames(db->getUnknownPartner()), (QStringList{"/100", "<null>/300"}));
        // Alpha comes before Zeta although Zeta was stored first, and the ungrouped unnamed
        // partners are not in this list.
        QCOMPARE(takeNames(db->getPartnerWithoutGroup()), (QStringList{"Alpha/2", "Zeta/1"}));
        // Gone was a favourite too, but it is deleted.
        QCOMPARE(takeNames(db->getFavoritePartner()), (QStringList{"Alpha/2"}));
        const QStringList all = takeNames(db->getAllPartner());
        // Nine stored less the two deleted gives 7; the four unnamed partners come first, so
        // mid(4) starts at the named ones, in name order.
        QCOMPARE(all.size(), 7);
        QCOMPARE(all.mid(4), (QStringList{"Alpha/2", "Member/3", "Zeta/1"}));
    }

    void partnerByAddress_data() { RecordsTest::addEngineRows(); }

    // The second argument is an ID to leave out and the third selects rows: with 1 the deleted
    // partner is not found, with 0 it is.
    void partnerByAddress()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        auto live = storePartner(QStringLiteral("Live"), QStringLiteral("111"));
        auto deleted = storePartner(QStringLiteral("Deleted"), QStringLiteral("222"));
        deleted->Delete();

        std::unique_ptr<Partner> found(db->getPartnerByHalvoraAddress(QStringLiteral("111"), -1, 1));
        QVERIFY(found && found->ID == live->ID);
        QCOMPARE(found->halvora()->Address, QStringLiteral("111"));
        found.reset(db->getPartnerByHalvoraAddress(QStringLiteral("222"), -1, 0));
        QVERIFY(found && found->ID == deleted->ID && found->IsDeleted);
        QVERIFY(!db->getPartnerByHalvoraAddress(QStringLiteral("222"), -1, 1));
        // Leaving out the only live partner with this address leaves nothing to find.
        QVERIFY(!db->getPartnerByHalvoraAddress(QStringLiteral("111"), live->ID, 1));
        // An ID is the same whatever blanks it is written with, in the database or in the question.
        found.reset(db->getPartnerByHalvoraAddress(QStringLiteral("1 11 "), -1, 0));
        QVERIFY(found && found->ID == live->ID);
        // The stored address has a blank and the question has none; the match is on the whole
        // address, so the prefix "3334" finds nothing.
        auto grouped = storePartner(QStringLiteral("Grouped"), QStringLiteral("333 444"));
        found.reset(db->getPartnerByHalvoraAddress(QStringLiteral("333444"), -1, 1));
        QVERIFY(found && found->ID == grouped->ID);
        QCOMPARE(found->halvora()->Address, QStringLiteral("333 444"));
        QVERIFY(!db->getPartnerByHalvoraAddress(QStringLiteral("3334"), -1, 0));
        // An ID that no partner has leaves nothing out.
        found.reset(db->getPartnerByHalvoraAddress(QStringLiteral("111"), live->ID + 100, 0));
        QVERIFY(found && found->ID == live->ID);
        // An unknown address gives -1, not 0.
        QCOMPARE(db->getHalvoraIDByAddress(QStringLiteral("111")), live->halvora()->ID);
        QCOMPARE(db->getHalvoraIDByAddress(QStringLiteral("999")), -1);
    }

    // Partners written by other programs may share an address: every finder of it takes the live
    // partner before a deleted one, then the lowest ID, whatever order the rows were stored in.
    void partnersSharingAnAddress_data() { RecordsTest::addEngineRows(); }

    void partnersSharingAnAddress()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        auto deleted = storePartner(QStringLiteral("Deleted"), QStringLiteral("555"));
        deleted->Delete();
        auto live = storePartner(QStringLiteral("Live"), QStringLiteral("556"));
        auto later = storePartner(QStringLiteral("Later"), QStringLiteral("557"));
        // Gives all three records the same address, so the deleted partner now has the lowest ID
        // of the three.
        QVERIFY(run.database.exec(QStringLiteral("UPDATE Halvora SET Address='555'")));
        // Owns the partner found so it is freed at once, and turns the answer into an ID, with 0
        // for no partner.
        const auto foundID = [db](int excludedID, int flags) {
            const std::unique_ptr<Partner> found(
                db->getPartnerByHalvoraAddress(QStringLiteral("555"), excludedID, flags));
            return found ? found->ID : 0;
        };

        QCOMPARE(foundID(-1, DBObjectManager::AllRows), live->ID);
        QCOMPARE(foundID(-1, DBObjectManager::OnlyNotDeleted), live->ID);
        QCOMPARE(foundID(live->ID, DBObjectManager::AllRows), later->ID);
        // The import lookup, run inside a committed transaction, must choose the same live partner
        // as the finder above.
        DBTransaction pass;
        PartnerRecordLookup partners;
        const PartnerRecordLookup::Found byImport = partners.find(QStringLiteral("555"));
        QCOMPARE(byImport.partnerID, live->ID);
        QVERIFY(!byImport.deleted);
        QVERIFY(pass.commit());

        // With both live partners deleted, the finder taking all rows falls back to the deleted
        // one with the lowest ID, and the one taking live rows finds nothing.
        live->Delete();
        later->Delete();
        QCOMPARE(foundID(-1, DBObjectManager::AllRows), deleted->ID);
        QCOMPARE(foundID(-1, DBObjectManager::OnlyNotDeleted), 0);
    }

    void byIdEdges_data() { RecordsTest::addEngineRows(); }

    // Covers a missing partner ID, a deleted group, and the IDs 0 and below, which should run no
    // statement at all.
    void byIdEdges()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        auto partner = storePartner(QStringLiteral("Smith"), QStringLiteral("1"));
        PartnerGroup group;
        group.Store(false);
        group.Delete();

        std::unique_ptr<Partner> byID(db->getPartnerByID(partner->ID, 1));
        QVERIFY(byID && byID->Name == QStringLiteral("Smith"));
        QVERIFY(!db->getPartnerByID(partner->ID + 1, 0));
        // The plain finder skips the deleted group; only the IgnoreDeleted variant returns it,
        // marked deleted.
        QVERIFY(!db->getPartnerGroupByID(group.ID));
        std::unique_ptr<PartnerGroup> deletedGroup(db->getPartnerGroupByIDIgnoreDeleted(group.ID));
        QVERIFY(deletedGroup && deletedGroup->IsDeleted);

        // For a partner that does not exist the record finder still returns an object, empty and
        // with ID 0, never null; callers need no null check.
        std::unique_ptr<Halvora> none(db->getHalvoraByPartner(partner->ID + 1));
        QVERIFY(none && none->ID == 0 && none->IsEmpty());
        none.reset(db->getHalvoraByPartner(0));
        QVERIFY(none && none->ID == 0);

        // With the tables gone every statement fails and is logged: the edges below run none.
        dropTables(run);
        // Cleared so that only lines logged by the calls below are seen.
        DbTestFixture::clearLog();
        QVERIFY(!db->getPartnerByID(0, 1));
        QVERIFY(!db->getPartnerByID(-3, 0));
        QVERIFY(!db->getPartnerGroupByID(0));
        QVERIFY(!db->getPartnerGroupByIDIgnoreDeleted(-1));
        none.reset(db->getHalvoraByPartner(-1));
        QVERIFY(none && none->IsEmpty());
        // The tables are gone yet nothing is logged, which shows that IDs of 0 and below, like 0,
        // -3 and -1, returned before any statement ran.
        QVERIFY(!finderLoggedAnError());
        // ID 1 could exist, so its statement runs, fails on the dropped table, and is logged.
        QVERIFY(!db->getPartnerByID(1, 1));
        QVERIFY(finderLoggedAnError());
    }

    // After the drop, each finder gives the empty answer of its kind: an empty list, null, false
    // or -1, and the record finder an empty record instead of null.
    void failedStatementsGiveEmptyAnswers()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        auto partner = storePartner(QStringLiteral("Smith"), QStringLiteral("1"));
        dropTables(run);
        QVERIFY(db->getAllPartner().isEmpty());
        QVERIFY(db->getUnknownPartner().isEmpty());
        QVERIFY(db->getPartnerWithoutGroup().isEmpty());
        QVERIFY(db->getFavoritePartner().isEmpty());
        QVERIFY(!db->getPartnerByHalvoraAddress(QStringLiteral("1"), -1, 0));
        QVERIFY(db->getPartnerGroupsWithoutParent().isEmpty());
        QVERIFY(db->getAllCurrency().isEmpty());
        QVERIFY(!db->getCurrencyByID(1));
        QVERIFY(!db->containsCurrency(QStringLiteral("EUR")));
        QVERIFY(db->getHalvoraMode().isEmpty());
        QVERIFY(db->getHalvoraQuality().isEmpty());
        std::unique_ptr<Halvora> record(db->getHalvoraByPartner(partner->ID));
        QVERIFY(record && record->IsEmpty());
        QCOMPARE(db->getHalvoraIDByAddress(QStringLiteral("1")), -1);
        QVERIFY(db->getAllHalvoraConnections().isEmpty());
        QVERIFY(db->getHalvoraConnectionsByPartner(partner.get(), QDate(2026, 1, 1), QDate(2026, 12, 31))
                    .isEmpty());
        QVERIFY(!db->getHalvoraConnectionByID(1));
        QVERIFY(!db->getHalvoraConnectionMerge(QStringLiteral("1"),
                                               QDateTime::currentDateTimeUtc().addDays(-1),
                                               QDateTime::currentDateTimeUtc()));
        QVERIFY(!db->containsConnection(1));
        QVERIFY(finderLoggedAnError());
    }

    // Of the three groups only Top has no parent and is live: the deleted one and the child are
    // both left out.
    void groupsAndLookups()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        PartnerGroup top;
        top.Name = QStringLiteral("Top");
        top.Store(false);
        PartnerGroup deletedTop;
        deletedTop.Store(false);
        deletedTop.Delete();
        PartnerGroup child;
        child.ParentGroup_ID = top.ID;
        child.Store(false);
        const QList<PartnerGroup*> groups = db->getPartnerGroupsWithoutParent();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first()->ID, top.ID);
        qDeleteAll(groups);

        // The test stores no currencies, so these four come with the opened run; the expected list
        // fixes both the values and their order.
        const QList<Currency*> currencies = db->getAllCurrency();
        QStringList values;
        for (const Currency* currency : currencies)
            values << currency->Value;
        QCOMPARE(values, (QStringList{"EUR", "USD", QStringLiteral("\u20ac"), "$"}));
        qDeleteAll(currencies);
        QVERIFY(db->containsCurrency(QStringLiteral("\u20ac")));
        // The lookup is exact: "eur" is not found though "EUR" is there.
        QVERIFY(!db->containsCurrency(QStringLiteral("eur")));
        QVERIFY(
            db->getHalvoraConnectionsByWindowsUser(QStringLiteral("x"), QDate(2000, 1, 1), QDate(2100, 1, 1))
                .isEmpty());
    }

    // Zones with half-hour offsets, Kolkata ahead of UTC and St. John's behind it, plus Berlin on
    // the days its clocks change in 2026, which last 23 and 25 hours.
    void connectionsOfLocalDay_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("SQLite, Kolkata")
            << EngineDatabase::SQLite << QByteArray("Asia/Kolkata") << QDate(2026, 6, 15);
        QTest::newRow("SQLite, Berlin summer")
            << EngineDatabase::SQLite << QByteArray("Europe/Berlin") << QDate(2026, 7, 1);
        QTest::newRow("SQLite, Berlin clocks go forward")
            << EngineDatabase::SQLite << QByteArray("Europe/Berlin") << QDate(2026, 3, 29);
        QTest::newRow("SQLite, Berlin clocks go back")
            << EngineDatabase::SQLite << QByteArray("Europe/Berlin") << QDate(2026, 10, 25);
        QTest::newRow("SQLite, St. John's")
            << EngineDatabase::SQLite << QByteArray("America/St_Johns") << QDate(2026, 1, 5);
        QTest::newRow("SQL Server, Kolkata")
            << EngineDatabase::SqlServer << QByteArray("Asia/Kolkata") << QDate(2026, 6, 15);
        QTest::newRow("SQL Server, Berlin clocks go forward")
            << EngineDatabase::SqlServer << QByteArray("Europe/Berlin") << QDate(2026, 3, 29);
    }

    // The range is whole local days; the stored times are UTC.
    void connectionsOfLocalDay()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        // Set before anything converts local times, so both localUtc and the finder work in this
        // zone.
        RecordsTest::TimeZoneScope timeZone(zone);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        auto partner = storePartner(QStringLiteral("Smith"), QStringLiteral("123"));
        auto other = storePartner(QStringLiteral("Other"), QStringLiteral("456"));
        const int hv = partner->halvora()->ID;

        // Converts a local wall-clock time to the UTC that is stored. For example, midnight on 15
        // June in Kolkata is 18:30 on 14 June UTC, so a finder that compared UTC dates would put
        // connection 1 on the wrong day.
        auto localUtc = [](const QDate& date, const QTime& time) {
            return QDateTime(date, time, Qt::LocalTime).toUTC();
        };
        // Hash 1 starts at the day's first second and hash 2 at its last; hash 3 starts the second
        // before the day and hash 4 at the next day's midnight; hash 5 is deleted and hash 6
        // belongs to the other partner.
        QList<HalvoraConnection*> stored{
            storeConnection(hv, localUtc(day, QTime(0, 0)), localUtc(day, QTime(1, 0)), 1),
            storeConnection(hv, localUtc(day, QTime(23, 59, 59)), localUtc(day.addDays(1), QTime(1, 0)), 2),
            storeConnection(hv, localUtc(day.addDays(-1), QTime(23, 59, 59)), localUtc(day, QTime(0, 30)), 3),
            storeConnection(hv, localUtc(day.addDays(1), QTime(0, 0)), localUtc(day.addDays(1), QTime(1, 0)),
                            4),
            storeConnection(hv, localUtc(day, QTime(12, 0)), localUtc(day, QTime(13, 0)), 5, true),
            storeConnection(other->halvora()->ID, localUtc(day, QTime(12, 0)), localUtc(day, QTime(13, 0)),
                            6),
        };

        QList<HalvoraConnection*> found = db->getHalvoraConnectionsByPartner(partner.get(), day, day);
        QList<quint32> hashes;
        // Each connection returned must carry its partner's address and name, not only the record
        // ID.
        for (const HalvoraConnection* connection : found) {
            hashes << connection->Hash;
            QCOMPARE(connection->Address, QStringLiteral("123"));
            QCOMPARE(connection->Partner, QStringLiteral("Smith"));
            QCOMPARE(connection->getIntelliPartnerString(), QStringLiteral("Smith (123)"));
        }
        // The finder's order is not checked, so the hashes are sorted before comparing; a
        // connection is chosen by its start, so 3, which ends inside the day, is left out.
        std::sort(hashes.begin(), hashes.end());
        QCOMPARE(hashes, (QList<quint32>{1, 2}));
        // Both hashes found start on the day, so whichever comes first passes.
        QCOMPARE(found.first()->Start.toLocalTime().date(), day);
        qDeleteAll(found);

        // Across three days 1 to 4 are found; the deleted 5 and the other partner's 6 never are.
        found = db->getHalvoraConnectionsByPartner(partner.get(), day.addDays(-1), day.addDays(1));
        QCOMPARE(found.size(), 4);
        qDeleteAll(found);
        // A partner that has no ID record gets an empty list.
        Partner withoutRecord;
        QVERIFY(db->getHalvoraConnectionsByPartner(&withoutRecord, day, day).isEmpty());
        qDeleteAll(stored);
    }

    void connectionToMerge_data() { RecordsTest::addEngineRows(); }

    // The window runs from 10:00 to 10:10 UTC, and every stored connection starts an hour before
    // 10:00.
    void connectionToMerge()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        auto partner = storePartner(QStringLiteral("Smith"), QStringLiteral("123"));
        auto other = storePartner(QStringLiteral("Other"), QStringLiteral("456"));
        const int hv = partner->halvora()->ID;
        QDateTime from = QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC);
        const QDateTime to = from.addSecs(600);

        // 1 finishes exactly at from and 2 exactly at to, 3 is deleted, and 4 belongs to the other
        // partner; none is chosen, so with these rows both ends of the window are left out.
        QList<HalvoraConnection*> stored{
            storeConnection(hv, from.addSecs(-3600), from, 1),
            storeConnection(hv, from.addSecs(-3600), to, 2),
            storeConnection(hv, from.addSecs(-3600), from.addSecs(300), 3, true),
            storeConnection(other->halvora()->ID, from.addSecs(-3600), from.addSecs(400), 4),
        };
        QVERIFY(!db->getHalvoraConnectionMerge(QStringLiteral("123"), from, to));

        stored << storeConnection(hv, from.addSecs(-3600), from.addSecs(100), 5)
               << storeConnection(hv, from.addSecs(-3600), from.addSecs(200), 6);
        std::unique_ptr<HalvoraConnection> merge(
            db->getHalvoraConnectionMerge(QStringLiteral("123"), from, to));
        QVERIFY(merge);
        // Of 5 and 6, both finishing inside the window, 6 is returned; it finishes later, at from
        // plus 200 seconds, and was also stored later.
        QCOMPARE(merge->Hash, 6u);
        QCOMPARE(merge->Finish, from.addSecs(200));
        // Times handed in without a zone are read as the UTC clock readings they are.
        from.setTimeSpec(Qt::LocalTime);
        merge.reset(db->getHalvoraConnectionMerge(QStringLiteral("123"), from, to));
        QVERIFY(merge && merge->Hash == 6u);
        // Six connections are stored, with hashes 1 to 6, so 7 matches none.
        QVERIFY(db->containsConnection(6));
        QVERIFY(!db->containsConnection(7));
        qDeleteAll(stored);
    }
};

QTEST_MAIN(TestFinders)
#include "test_finders.moc"
