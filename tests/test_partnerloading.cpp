// Partner lists as the finders load them at scale: every partner with its own ID record and Remote
// Desktop row, read for the whole list in a few statements (the number the tree rebuild sends to the
// SQL Server does not grow with the partners), and stored passwords decrypted only when they are read.

#include "cryptohelper.h"
#include "groupedpartners.h"
#include "halvora.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordsql.h"
#include "recordstestsupport.h"

#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

// Decrypting this stored text fails with the library's exception, which the program logs.
const QString undecryptable = QString(74, QLatin1Char('0'));
const QString decryptionFailure =
    QStringLiteral("[ERROR] - CryptoHelper: Exception occured during decryption");

// Where a partner of the test data lives, and what it holds: partner n has ID 1000 + n, its ID record
// the address "ADDR-n" and the password "pw-n", its Remote Desktop row the computer "host-n" and the
// password "rdp-n"; every seventh has no Remote Desktop row.
struct Layout {
    enum Place { InGroup, WithoutGroup, Unknown };
    std::function<Place(int)> place = [](int) { return WithoutGroup; };

    static int id(int n) { return 1000 + n; }
    static QString address(int n) { return QStringLiteral("ADDR-%1").arg(n, 5, 10, QLatin1Char('0')); }
    static QString name(int n) { return QStringLiteral("Partner %1").arg(n, 5, 10, QLatin1Char('0')); }
    static bool hasRemoteDesktop(int n) { return n % 7 != 3; }
};

// Fills a database through the test's own connection, the way many partners come to be: the rows are
// written directly, each partner's Remote Desktop row a copy of the one the program wrote for a
// template partner, with the partner's own computer and password.
class PartnerData {
public:
    explicit PartnerData(RecordsTest::Run& run) : run(run) {}

    // Groups for the partners: three at the top, two below each.
    bool makeGroups()
    {
        for (int top = 0; top < 3; ++top) {
            PartnerGroup group;
            group.Name = QStringLiteral("Top %1").arg(top);
            group.Store(false);
            groups << group.ID;
            for (int child = 0; child < 2; ++child) {
                PartnerGroup below;
                below.Name = QStringLiteral("Below %1.%2").arg(top).arg(child);
                below.ParentGroup_ID = group.ID;
                below.Store(false);
                groups << below.ID;
            }
        }
        return std::all_of(groups.cbegin(), groups.cend(), [](int id) { return id > 0; });
    }

    // Groups until there are count: the first three a chain (a top-level group, one below it, one below
    // that), each later one below an earlier one (every tenth at the top), so the tree nests several
    // levels deep.
    bool addGroups(int count)
    {
        while (groups.size() < count) {
            const int index = groups.size();
            PartnerGroup group;
            group.Name = QStringLiteral("Group %1").arg(index);
            if (index % 10 != 0)
                group.ParentGroup_ID = groups.at(index < 3 ? index - 1 : index / 2);
            group.Store(false);
            if (group.ID <= 0)
                return false;
            groups << group.ID;
        }
        return true;
    }

    // Partners first to last - 1 in the layout.
    bool add(int first, int last, const Layout& layout)
    {
        if (!templateRow.count() && !makeTemplate())
            return false;
        EngineDatabase& database = run.database;
        const bool onServer = database.setup.driverName() == QLatin1String("QODBC");
        bool ok = database.setup.transaction();
        ok = ok && (!onServer || database.exec(QStringLiteral("SET IDENTITY_INSERT Partner ON")));
        for (int n = first; ok && n < last; ++n) {
            const Layout::Place place = layout.place(n);
            const QVariant noGroup(QMetaType::fromType<int>());
            const QVariant name =
                place == Layout::Unknown
                    ? (n % 2 ? QVariant(QString("")) : QVariant(QMetaType::fromType<QString>()))
                    : QVariant(Layout::name(n));
            ok =
                database.exec(QStringLiteral("INSERT INTO Partner (ID, UniqueID, Name, DateModified, Notes, "
                                             "IsDeleted, IsFavorite, PartnerGroup_ID) VALUES (?, ?, ?, ?, ?, "
                                             "0, 0, ?)"),
                              {Layout::id(n), EngineDatabase::newUuid(), name, QDateTime::currentDateTime(),
                               QStringLiteral("Notes %1").arg(n),
                               place == Layout::InGroup ? QVariant(groups.at(n % groups.size())) : noGroup});
        }
        ok = ok && (!onServer || database.exec(QStringLiteral("SET IDENTITY_INSERT Partner OFF")));
        for (int n = first; ok && n < last; ++n) {
            ok = database.exec(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, "
                                              "M_ID, Q_ID) VALUES (?, ?, ?, ?, 2, 3)"),
                               {EngineDatabase::newUuid(), Layout::address(n),
                                CryptoHelper::EncryptToHex(QStringLiteral("pw-%1").arg(n)), Layout::id(n)});
            if (ok && Layout::hasRemoteDesktop(n))
                ok = addRemoteDesktopRow(Layout::id(n), QStringLiteral("host-%1").arg(n),
                                         QStringLiteral("rdp-%1").arg(n));
        }
        return database.setup.commit() && ok;
    }

    bool addRemoteDesktopRow(int partnerID, const QString& computer, const QString& password)
    {
        QStringList columns;
        QVariantList values;
        for (int i = 0; i < templateRow.count(); ++i) {
            const QString column = templateRow.fieldName(i);
            if (column == QLatin1String("ID"))
                continue;
            columns << column;
            if (column == QLatin1String("UniqueID"))
                values << EngineDatabase::newUuid();
            else if (column == QLatin1String("Partner_ID"))
                values << partnerID;
            else if (column == QLatin1String("mainComputer"))
                values << computer;
            else if (column == QLatin1String("mainPassword"))
                values << CryptoHelper::EncryptToHex(password);
            else
                values << templateRow.value(i);
        }
        return run.database.exec(QStringLiteral("INSERT INTO RemoteDesktop (%1) VALUES (%2)")
                                     .arg(columns.join(QStringLiteral(", ")),
                                          QStringList(columns.size(), QStringLiteral("?")).join(", ")),
                                 values);
    }

    QList<int> groups;

private:
    bool makeTemplate()
    {
        Partner partner;
        partner.Name = QStringLiteral("Template");
        partner.rdpData().dispWidth = 800;
        partner.Store(false);
        QSqlQuery query(run.database.setup);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM RemoteDesktop WHERE Partner_ID=%1").arg(partner.ID)) ||
            !query.next())
            return false;
        templateRow = query.record();
        return true;
    }

    RecordsTest::Run& run;
    QSqlRecord templateRow;
};

// A finder's partners, deleted with the list.
struct OwnedPartners {
    QList<Partner*> list;
    ~OwnedPartners() { qDeleteAll(list); }
};

// Every partner that the tree rebuild reads, in the order it meets them: the groups' subtrees (each
// group's child groups before its partners), then the partners without group and the unknown ones.
QList<Partner*> treePartners(DBObjectManager* db)
{
    QList<Partner*> partners;
    GroupedPartners grouped;
    std::function<void(int)> collect = [&](int parentID) {
        for (PartnerGroup* group : grouped.takeGroups(parentID)) {
            collect(group->ID);
            partners << grouped.takePartners(group->ID);
            delete group;
        }
    };
    collect(GroupedPartners::topLevel);
    partners << db->getPartnerWithoutGroup() << db->getUnknownPartner();
    return partners;
}

// Partner n as its rows were written.
void verifyPartner(const Partner* partner)
{
    const int n = partner->ID - 1000;
    QVERIFY(partner->halvora());
    QCOMPARE(partner->halvora()->Partner_ID, partner->ID);
    QCOMPARE(partner->halvora()->Address, Layout::address(n));
    QCOMPARE(partner->halvora()->Password, QStringLiteral("pw-%1").arg(n));
    QCOMPARE(partner->halvora()->M_ID, 2);
    QCOMPARE(partner->halvora()->Q_ID, 3);
    const sRDPData& rdp = partner->rdpData();
    if (Layout::hasRemoteDesktop(n)) {
        QVERIFY(rdp.ID > 0);
        QCOMPARE(rdp.mainComputer, QStringLiteral("host-%1").arg(n));
        QCOMPARE(rdp.mainPassword, QStringLiteral("rdp-%1").arg(n));
        QCOMPARE(rdp.dispWidth, 800);
    } else {
        QCOMPARE(rdp.ID, 0);
        QCOMPARE(rdp.mainComputer, QString(""));
        QCOMPARE(rdp.dispWidth, 1295);
    }
}

// The partner loaded on its own, the way a single partner's row is loaded (its ID record and Remote
// Desktop row by statements of their own).
std::unique_ptr<Partner> loadedAlone(int id)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    auto partner = std::make_unique<Partner>();
    if (!query.exec() || !query.next())
        return nullptr;
    QSqlRecord record = query.record();
    query.finish();
    partner->Load(record);
    return partner;
}

} // namespace

class TestPartnerLoading : public QObject {
    Q_OBJECT

private slots:
    void listLongerThanAChunk_data() { RecordsTest::addEngineRows(); }

    // More partners in one list than one statement takes IDs: each still gets its own rows, in the
    // finder's order.
    void listLongerThanAChunk()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        PartnerData data(run);
        const int count = RecordSql::idChunkSize + 60;
        QVERIFY(data.add(0, count, Layout()));

        const OwnedPartners owned{DBObjectManager::current()->getPartnerWithoutGroup()};
        const QList<Partner*>& partners = owned.list;
        QCOMPARE(partners.size(), count + 1);
        QCOMPARE(partners.first()->Name, Layout::name(0));
        QCOMPARE(partners.at(count - 1)->Name, Layout::name(count - 1));
        QCOMPARE(partners.last()->Name, QStringLiteral("Template"));
        for (int i = 0; i < count; ++i) {
            verifyPartner(partners.at(i));
            if (QTest::currentTestFailed())
                break;
        }
    }

    void sameAsLoadedAlone_data() { RecordsTest::addEngineRows(); }

    // A partner met twice by a finder's join (it has two ID records) comes twice, each with a record of
    // its own; a partner with two ID records or two Remote Desktop rows gets the one that loading it on
    // its own gives.
    void sameAsLoadedAlone()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        PartnerData data(run);
        Layout layout;
        layout.place = [](int n) { return n < 4 ? Layout::Unknown : Layout::WithoutGroup; };
        QVERIFY(data.add(0, 8, layout));
        // Partner 0: a second, later ID record; partner 4: a second Remote Desktop row.
        QVERIFY(
            run.database.exec(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, "
                                             "Partner_ID, M_ID, Q_ID) VALUES (?, 'AAA-second', '', ?, 4, 4)"),
                              {EngineDatabase::newUuid(), Layout::id(0)}));
        QVERIFY(data.addRemoteDesktopRow(Layout::id(4), QStringLiteral("second-host"), QStringLiteral("x")));

        DBObjectManager* db = DBObjectManager::current();
        OwnedPartners owned{db->getUnknownPartner()};
        QList<Partner*>& lists = owned.list;
        QCOMPARE(lists.size(), 5);
        // Ordered by the address of the record that the join met: the second record's "AAA-second" first.
        QCOMPARE(lists.at(0)->ID, Layout::id(0));
        QCOMPARE(lists.at(1)->ID, Layout::id(0));
        QVERIFY(lists.at(0)->halvora() != lists.at(1)->halvora());
        lists << db->getPartnerWithoutGroup();
        QCOMPARE(lists.size(), 10);
        for (const Partner* partner : std::as_const(lists)) {
            const std::unique_ptr<Partner> alone = loadedAlone(partner->ID);
            QVERIFY(alone);
            QCOMPARE(partner->Name, alone->Name);
            QCOMPARE(partner->Notes, alone->Notes);
            QCOMPARE(partner->PartnerGroup_ID, alone->PartnerGroup_ID);
            QCOMPARE(partner->halvora()->ID, alone->halvora()->ID);
            QCOMPARE(partner->halvora()->UniqueID, alone->halvora()->UniqueID);
            QCOMPARE(partner->halvora()->Address, alone->halvora()->Address);
            QCOMPARE(partner->halvora()->Password, alone->halvora()->Password);
            QCOMPARE(partner->rdpData().ID, alone->rdpData().ID);
            // Without a row each gets a new UUID of its own, as every new partner does.
            if (alone->rdpData().ID > 0)
                QCOMPARE(partner->rdpData().UniqueID, alone->rdpData().UniqueID);
            QCOMPARE(partner->rdpData().mainComputer, alone->rdpData().mainComputer);
            QCOMPARE(partner->rdpData().mainPassword, alone->rdpData().mainPassword);
        }
        const auto four = std::find_if(lists.cbegin(), lists.cend(),
                                       [](const Partner* partner) { return partner->ID == Layout::id(4); });
        QVERIFY(four != lists.cend());
        QCOMPARE((*four)->rdpData().mainComputer, QStringLiteral("host-4"));
        QCOMPARE(lists.at(0)->halvora()->Address, Layout::address(0));
    }

    void passwordsDecryptedWhenRead_data() { RecordsTest::addEngineRows(); }

    // Building the tree decrypts no password: a stored password that cannot be decrypted is reported
    // only when it is read, and then reads as the decryption left it.
    void passwordsDecryptedWhenRead()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        PartnerData data(run);
        QVERIFY(data.makeGroups());
        Layout layout;
        layout.place = [](int n) {
            return n % 3 == 0 ? Layout::InGroup : n % 3 == 1 ? Layout::WithoutGroup : Layout::Unknown;
        };
        QVERIFY(data.add(0, 9, layout));
        QVERIFY(run.database.exec(QStringLiteral("UPDATE Halvora SET Password=?"), {undecryptable}));
        QVERIFY(
            run.database.exec(QStringLiteral("UPDATE RemoteDesktop SET mainPassword=?"), {undecryptable}));
        DbTestFixture::clearLog();

        const OwnedPartners owned{treePartners(DBObjectManager::current())};
        const QList<Partner*>& partners = owned.list;
        QCOMPARE(partners.size(), 10);
        for (const Partner* partner : partners)
            QVERIFY(!partner->getIntelliName().isEmpty());
        QVERIFY(!DbTestFixture::logText().contains(decryptionFailure));

        Partner* partner = partners.first();
        QVERIFY(partner->halvora()->Password.isEmpty());
        QCOMPARE(DbTestFixture::logText().count(decryptionFailure), 1);
        QVERIFY(partner->halvora()->Password.isEmpty());
        QCOMPARE(DbTestFixture::logText().count(decryptionFailure), 1);
        QCOMPARE(partner->rdpData().mainPassword, QString());
        QCOMPARE(DbTestFixture::logText().count(decryptionFailure), 2);
    }

    // The statements of a tree rebuild on the SQL Server stand-in: as many for 500 partners as for 50,
    // and as many for 60 nested groups as for 3.
    void treeRebuildStatementsDoNotGrowWithPartners()
    {
        HV_OPEN_RUN(run, EngineDatabase::SqlServer);
        PartnerData data(run);
        Layout layout;
        layout.place = [](int n) {
            return n % 10 < 6 ? Layout::InGroup : n % 10 < 8 ? Layout::WithoutGroup : Layout::Unknown;
        };
        DBObjectManager* db = DBObjectManager::current();
        TdsStandIn& server = run.database.standIn;
        QString error;
        // The statements the SQL Server received while the list was read.
        const auto statementsReading = [&](const std::function<QList<Partner*>()>& read,
                                           OwnedPartners& owned) {
            const int before = server.statementCount(&error);
            owned.list = read();
            const int after = server.statementCount(&error);
            return before < 0 || after < 0 ? -1 : after - before;
        };
        struct Step {
            int groups;
            int partners;
        };
        QList<int> statements;
        int added = 0;
        for (const Step step : {Step{3, 50}, Step{3, 500}, Step{60, 550}, Step{60, 1000}}) {
            QVERIFY(data.addGroups(step.groups));
            QVERIFY(data.add(added, step.partners, layout));
            added = step.partners;
            OwnedPartners owned;
            statements << statementsReading([db] { return treePartners(db); }, owned);
            QVERIFY2(statements.last() >= 0, qPrintable(error));
            QCOMPARE(owned.list.size(), step.partners + 1);
            for (const Partner* partner : std::as_const(owned.list)) {
                if (partner->Name != QLatin1String("Template"))
                    verifyPartner(partner);
            }
        }
        // One statement for the groups, and three partner lists (those in groups, those without group
        // and the unknown ones), each read as a finder reads its list with the records and rows.
        OwnedPartners withoutGroup;
        const int perList = statementsReading([db] { return db->getPartnerWithoutGroup(); }, withoutGroup);
        QVERIFY2(perList > 0, qPrintable(error));
        for (const int count : std::as_const(statements))
            QCOMPARE(count, 1 + 3 * perList);
    }
};

QTEST_MAIN(TestPartnerLoading)
#include "test_partnerloading.moc"
