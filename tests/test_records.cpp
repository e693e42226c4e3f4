// The stored records on a real SQLite file and on the SQL Server stand-in: what each writes, reads back,
// changes and deletes, with the passwords encrypted in their columns.

#include "cryptohelper.h"
#include "currency.h"
#include "dbtransaction.h"
#include "digitorder.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "halvoramode.h"
#include "halvoraquality.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordnode.h"
#include "recordstestsupport.h"
#include "simplelockinghelper.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString partnerPassword = QStringLiteral("pa55-Wörd");
const QString rdpPassword = QStringLiteral("rdp-Secret");

// Texts that break naive SQL and naive encodings alike.
const QString awkward =
    QStringLiteral("O'Brien \"quoted\"; DROP TABLE Partner; -- 100% _x_ \u03a9\u6f22\u5b57 \U0001F600");

std::unique_ptr<Partner> newPartner(const QString& name, const QString& address)
{
    return TestData::newPartner(name, -1, address);
}

QDateTime utc(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// A tree node that counts how often it was asked to refresh its text.
class CountingNode : public RecordNode {
public:
    void updateAfterDBObjectStore() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // A default-constructed record counts as empty, and so does one whose ID is -1; an ID of 1
    // makes it non-empty. Each instance gets its own UniqueID.
    void newRecordsAreEmpty()
    {
        Partner first;
        Partner second;
        QVERIFY(first.IsEmpty());
        QVERIFY(first.UniqueID != second.UniqueID);
        first.ID = -1;
        QVERIFY(first.IsEmpty());
        first.ID = 1;
        QVERIFY(!first.IsEmpty());
        PartnerGroup group;
        group.Name = QStringLiteral("Group");
        // The group has a name, yet the base version of getIntelliName, called through a
        // DBObjectBase reference, still gives a null string.
        const DBObjectBase& base = group;
        QVERIFY(base.getIntelliName().isNull());

        // These are the field defaults that newPartnerRows later finds written to the Halvora and
        // Partner rows.
        Halvora record;
        QCOMPARE(record.Partner_ID, -1);
        QCOMPARE(record.M_ID, 1);
        QCOMPARE(record.Q_ID, 1);
        QVERIFY(record.Address.isNull() && record.Password.isNull());
        QCOMPARE(first.PartnerGroup_ID, -1);
        QCOMPARE(first.rdpData().dispWidth, 1295);
        // The Remote Desktop password defaults to an empty string, not a null one. newPartnerRows
        // relies on this: even this empty value is stored encrypted and decrypts back to nothing.
        QCOMPARE(first.rdpData().mainPassword, QStringLiteral(""));
        QVERIFY(!first.rdpData().mainPassword.isNull());
    }

    // rdpLoadDefaults(false) resets the display settings, resets the ID to 0 and draws a new
    // UniqueID, but keeps the login texts. Passing true clears those texts as well.
    void rdpDefaultsKeepLoginTexts()
    {
        Partner partner;
        partner.rdpData().mainUser = QStringLiteral("admin");
        partner.rdpData().dispWidth = 800;
        partner.rdpData().ID = 7;
        const QUuid before = partner.rdpData().UniqueID;
        partner.rdpLoadDefaults(false);
        QCOMPARE(partner.rdpData().mainUser, QStringLiteral("admin"));
        QCOMPARE(partner.rdpData().dispWidth, 1295);
        QCOMPARE(partner.rdpData().ID, 0);
        QVERIFY(partner.rdpData().UniqueID != before);
        partner.rdpLoadDefaults(true);
        QCOMPARE(partner.rdpData().mainUser, QStringLiteral(""));
    }

    // The expected forms are "name (address)" when both are set, and the bare name when the
    // address is empty or the partner has no Halvora record. When the name is empty, the bare
    // address is shown.
    void intelliName_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name and address") << true << "Smith"
                                          << "123 456 789"
                                          << "Smith (123 456 789)";
        QTest::newRow("empty address") << true << "Smith"
                                       << ""
                                       << "Smith";
        QTest::newRow("no record") << false << "Smith"
                                   << ""
                                   << "Smith";
        QTest::newRow("empty name") << true << ""
                                    << "123 456 789"
                                    << "123 456 789";
    }

    void intelliName()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        Partner partner;
        partner.Name = name;
        // Leaving out setHalvora gives the "no record" row: a partner with no Halvora record at
        // all, rather than one with an empty address.
        if (hasRecord) {
            // The record is created with new and is never deleted in this test; it is reached
            // afterwards only through halvora().
            partner.setHalvora(new Halvora);
            partner.halvora()->Address = address;
        }
        QCOMPARE(partner.getIntelliName(), expected);
    }

    // Where a name and its ID stand together, the ID reads in its own order whatever script the name
    // ends in: laid out left to right as a view shows it, each character of the ID stands right of the one
    // before. A name the marks are not needed for is shown as it stands.
    void intelliNameKeepsTheIDsOrder_data()
    {
        // Only rows marked plain must come out exactly as "name (address)". The other rows may
        // gain direction marks, so for them only the prefix and the order of the ID's characters
        // are checked.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("plain");
        const QString id = QStringLiteral("321 321 999");
        QTest::newRow("Latin name") << "Alice" << id << true;
        QTest::newRow("Latin accents")
            << QStringLiteral("Zo\u00eb M\u00fcller-\u0141\u0119ski") << id << true;
        // These rows end the name in right-to-left letters or a right-to-left digit, or leave a
        // directional control open. Each of these could pull the following ID into the wrong
        // visual order.
        QTest::newRow("ending in Hebrew") << QStringLiteral("Dana \u05e9\u05dc\u05d5\u05dd") << id << false;
        QTest::newRow("Arabic only") << QStringLiteral("\u0645\u0631\u064a\u0645") << id << false;
        QTest::newRow("ending in an Arabic-Indic digit") << QStringLiteral("Zoe \u0661") << id << false;
        QTest::newRow("an override left open") << QStringLiteral("Eve\u202e") << id << false;
        QTest::newRow("an isolate left open") << QStringLiteral("Eve\u2067\u05d0") << id << false;
    }

    void intelliNameKeepsTheIDsOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, plain);
        Partner partner;
        partner.Name = name;
        partner.setHalvora(new Halvora);
        partner.halvora()->Address = address;
        // The connection view must build the same text as the partner view from the same name and
        // address. A difference in the added marks would fail the comparison here, even before the
        // order is checked.
        HalvoraConnection connection;
        connection.Partner = name;
        connection.Address = address;
        const QString shown = partner.getIntelliName();
        QCOMPARE(connection.getIntelliPartnerString(), shown);
        if (plain)
            QCOMPARE(shown, name + QStringLiteral(" (") + address + QLatin1Char(')'));
        // Any marks must follow the name, never precede it, because the shown text must still
        // start with the name unchanged.
        QVERIFY(shown.startsWith(name));

        // The search starts after the name, so the name's own characters cannot match. For "Alice"
        // with "321 321 999", the shown text is "Alice (321 321 999)", and indexOf("321", 5) gives
        // 7.
        const int idStart = shown.indexOf(address.left(3), name.size());
        QVERIFY(idStart > 0);
        // From the ID's first character on, the test-support check lays the text out as a view
        // would and requires each character of the ID to stand to the right of the one before it.
        QVERIFY(digitsReadLeftToRight(shown, idStart));
    }

    // A partner is unknown only when its name is null or empty and its group is -1 or 0. Either a
    // name or a group ID such as 3 makes it known.
    void unknownPartner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("null name, group -1") << QString() << -1 << true;
        QTest::newRow("empty name, group 0") << QString("") << 0 << true;
        QTest::newRow("named") << QString("Smith") << 0 << false;
        QTest::newRow("in a group") << QString() << 3 << false;
    }

    void unknownPartner()
    {
        QFETCH(QString, name);
        QFETCH(int, group);
        QFETCH(bool, unknown);
        Partner partner;
        partner.Name = name;
        partner.PartnerGroup_ID = group;
        QCOMPARE(partner.isUnknown(), unknown);
    }

    // The mode's text follows its ID, not its Name field. ID 3 gives "File transfer", while ID 5
    // gives null even with Name set. For quality, ID 1 has a text and ID 0 gives null.
    void lookupNames()
    {
        HalvoraMode mode;
        mode.ID = 3;
        QCOMPARE(mode.name(), QStringLiteral("File transfer"));
        mode.ID = 5;
        mode.Name = QStringLiteral("Something");
        QVERIFY(mode.name().isNull());
        HalvoraQuality quality;
        quality.ID = 1;
        QCOMPARE(quality.name(), QStringLiteral("Automatic quality selection"));
        quality.ID = 0;
        QVERIFY(quality.name().isNull());
    }

    // With nothing set the result is a null string, with only an address it is the address, and
    // with both it is "Partner (Address)".
    void connectionPartnerText()
    {
        HalvoraConnection connection;
        QCOMPARE(connection.getIntelliPartnerString(), QString());
        connection.Address = QStringLiteral("123");
        QCOMPARE(connection.getIntelliPartnerString(), QStringLiteral("123"));
        connection.Partner = QStringLiteral("Smith");
        QCOMPARE(connection.getIntelliPartnerString(), QStringLiteral("Smith (123)"));
    }

    void partnerRoundTrip_data() { RecordsTest::addEngineRows(); }

    void partnerRoundTrip()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);

        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("123 456 789"));
        partner->Notes = QStringLiteral("first line\nsecond line");
        partner->IsFavorite = true;
        partner->halvora()->Password = partnerPassword;
        partner->halvora()->M_ID = 3;
        partner->halvora()->Q_ID = 2;
        partner->rdpData().mainUseRDP = true;
        partner->rdpData().mainComputer = QStringLiteral("host1");
        partner->rdpData().mainPassword = rdpPassword;
        partner->rdpData().dispColors = 3;
        QSignalSpy stored(partner.get(), &DBObjectBase::stored);
        // One Store(true) writes the Partner row together with its Halvora and RemoteDesktop rows,
        // and emits stored exactly once. All three objects come back with positive IDs.
        partner->Store(true);
        QCOMPARE(stored.count(), 1);
        QVERIFY(partner->ID > 0);
        QVERIFY(partner->halvora()->ID > 0);
        QVERIFY(partner->rdpData().ID > 0);
        const QString id = QString::number(partner->ID);

        // A group ID of -1 is written as NULL, which run.value shows as "<null>". Loading it back
        // gives 0 rather than -1, as checked further down.
        QCOMPARE(run.value("SELECT PartnerGroup_ID FROM Partner WHERE ID=" + id), QStringLiteral("<null>"));
        QCOMPARE(run.value("SELECT UniqueID FROM Partner WHERE ID=" + id), partner->UniqueID.toString());
        QCOMPARE(run.count("Halvora", "Partner_ID=" + id), 1);
        QCOMPARE(run.count("RemoteDesktop", "Partner_ID=" + id), 1);
        // Both passwords are stored as hex text. The plaintext must not appear inside that text,
        // yet DecryptFromHex must restore it exactly, the non-ASCII letter included.
        const QString storedPassword = run.value("SELECT Password FROM Halvora WHERE Partner_ID=" + id);
        const QString storedRdpPassword =
            run.value("SELECT mainPassword FROM RemoteDesktop WHERE Partner_ID=" + id);
        QVERIFY(!storedPassword.contains(partnerPassword) && !storedRdpPassword.contains(rdpPassword));
        QCOMPARE(CryptoHelper::DecryptFromHex(storedPassword), partnerPassword);
        QCOMPARE(CryptoHelper::DecryptFromHex(storedRdpPassword), rdpPassword);

        // The second argument of getPartnerByID decides whether deleted rows are found: 1 finds
        // only live rows, 0 also finds deleted ones, as the delete steps below show.
        std::unique_ptr<Partner> loaded(DBObjectManager::current()->getPartnerByID(partner->ID, 1));
        QVERIFY(loaded);
        QCOMPARE(loaded->Name, QStringLiteral("Smith"));
        QCOMPARE(loaded->Notes, partner->Notes);
        QVERIFY(loaded->IsFavorite && !loaded->IsDeleted);
        QCOMPARE(loaded->PartnerGroup_ID, 0);
        QCOMPARE(loaded->UniqueID, partner->UniqueID);
        // Only whole seconds of the modified time are compared between the stored object and the
        // loaded one.
        QCOMPARE(loaded->DateModified.toSecsSinceEpoch(), partner->DateModified.toSecsSinceEpoch());
        QCOMPARE(loaded->halvora()->Address, QStringLiteral("123 456 789"));
        QCOMPARE(loaded->halvora()->Password, partnerPassword);
        // Mode 3 reads back as the word "fileTransfer" and quality 2 as the text "2". Both are
        // derived from the stored IDs.
        QCOMPARE(loaded->halvora()->getModeSamName(), QStringLiteral("fileTransfer"));
        QCOMPARE(loaded->halvora()->getQualitySamName(), QStringLiteral("2"));
        QCOMPARE(loaded->rdpData().ID, partner->rdpData().ID);
        QCOMPARE(loaded->rdpData().UniqueID, partner->rdpData().UniqueID);
        QVERIFY(loaded->rdpData().mainUseRDP);
        QCOMPARE(loaded->rdpData().mainComputer, QStringLiteral("host1"));
        QCOMPARE(loaded->rdpData().mainPassword, rdpPassword);
        QCOMPARE(loaded->rdpData().dispColors, 3);
        // dispWidth was never set, so the default of 1295 comes back. expThemes on and resCOM off
        // are also defaults that survive the round trip.
        QCOMPARE(loaded->rdpData().dispWidth, 1295);
        QVERIFY(loaded->rdpData().expThemes && !loaded->rdpData().resCOM);

        loaded->Name = QStringLiteral("Smith & Sons");
        loaded->halvora()->Password = QStringLiteral("new");
        loaded->rdpData().dispWidth = 640;
        // Store(false) on a loaded partner updates its three rows in place. Each table still holds
        // one row, so an update never inserts a second one.
        loaded->Store(false);
        QCOMPARE(loaded->ID, partner->ID);
        QCOMPARE(run.count("Partner"), 1);
        QCOMPARE(run.count("Halvora"), 1);
        QCOMPARE(run.count("RemoteDesktop"), 1);
        std::unique_ptr<Partner> reloaded(DBObjectManager::current()->getPartnerByID(partner->ID, 1));
        QCOMPARE(reloaded->Name, QStringLiteral("Smith & Sons"));
        QCOMPARE(reloaded->halvora()->Password, QStringLiteral("new"));
        QCOMPARE(reloaded->rdpData().dispWidth, 640);

        // Delete sets IsDeleted to 1 in the row but leaves the object's own flag false. The
        // Halvora and RemoteDesktop rows stay in place.
        reloaded->Delete();
        QCOMPARE(run.value("SELECT IsDeleted FROM Partner WHERE ID=" + id).toInt(), 1);
        QVERIFY(!reloaded->IsDeleted);
        QVERIFY(!DBObjectManager::current()->getPartnerByID(partner->ID, 1));
        std::unique_ptr<Partner> deleted(DBObjectManager::current()->getPartnerByID(partner->ID, 0));
        QVERIFY(deleted && deleted->IsDeleted);
        QCOMPARE(run.count("Halvora"), 1);
        QCOMPARE(run.count("RemoteDesktop"), 1);

        // Clearing the flag and storing again makes the partner visible to the live-only lookup
        // once more.
        deleted->IsDeleted = false;
        deleted->Store(false);
        std::unique_ptr<Partner> restored(DBObjectManager::current()->getPartnerByID(partner->ID, 1));
        QVERIFY(restored);
    }

    // A partner stored with all its defaults gets a Halvora and a RemoteDesktop row too. A group
    // ID of 0 is written as NULL, just as -1 is.
    void newPartnerRows()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        Partner partner;
        partner.PartnerGroup_ID = 0;
        partner.Store(false);
        const QString id = QString::number(partner.ID);
        QCOMPARE(run.value("SELECT PartnerGroup_ID FROM Partner WHERE ID=" + id), QStringLiteral("<null>"));
        // SQLite's || joins mode, quality and partner ID, so "1/1/<id>" confirms the defaults and
        // the link in one value.
        QCOMPARE(run.value("SELECT M_ID || '/' || Q_ID || '/' || Partner_ID FROM Halvora"), "1/1/" + id);
        // Every default RDP column is joined into one string, so a change to any single default
        // fails this one comparison. The empty texts after the last slash add nothing to it.
        QCOMPARE(
            run.value(
                "SELECT dispRes || dispPosX || '/' || dispWidth || 'x' || dispHeight || '/' || dispColors "
                "|| dispFullscreen || dispCBar || dispSmartSizing || dispHVMAutoSize || resAudio || "
                "resKeyboard || resPrinter || resClipboard || resSmartCards || resCOM || resPoS || "
                "expWallpaper || expThemes || expBitmapCache || expReconnect || advAuthenticationLevel "
                "|| advTSGProfileUsageMethod || advTSGUsageMethod || advTSGCredentialsSource || '/' || "
                "mainComputer || resDrives || advTSGServerName FROM RemoteDesktop"),
            QStringLiteral("510/1295x1059/41101021110001112024/"));
        // Even an empty password is written encrypted: the column is non-empty hex that decrypts
        // to nothing.
        const QString stored = run.value("SELECT mainPassword FROM RemoteDesktop");
        QVERIFY(!stored.isEmpty());
        QCOMPARE(CryptoHelper::DecryptFromHex(stored), QString());

        // A real group ID, unlike 0 or -1, is written as it is.
        PartnerGroup group;
        group.Store(false);
        Partner grouped;
        grouped.PartnerGroup_ID = group.ID;
        grouped.Store(false);
        QCOMPARE(
            run.value("SELECT PartnerGroup_ID FROM Partner WHERE ID=" + QString::number(grouped.ID)).toInt(),
            group.ID);
    }

    // Only Store(true) on a partner asks its sibling node to refresh; Store(false) leaves the
    // count at 0. A group stored with true, and a partner whose store is refused, add nothing to
    // the count.
    void storeRefreshesTheNode()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        CountingNode node;
        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("1"));
        partner->setSibling(&node);
        partner->Store(false);
        QCOMPARE(node.refreshes, 0);
        partner->Store(true);
        QCOMPARE(node.refreshes, 1);
        PartnerGroup group;
        group.setSibling(&node);
        group.Store(true);
        QCOMPARE(node.refreshes, 1);

        // This partner has the same address "1", so its store is refused, as in
        // duplicateAddressRefused, and the node is never refreshed.
        auto duplicate = newPartner(QStringLiteral("Other"), QStringLiteral("1"));
        duplicate->setSibling(&node);
        duplicate->Store(true);
        QCOMPARE(node.refreshes, 1);
    }

    void customFields_data() { RecordsTest::addEngineRows(); }

    // Setting a field type twice keeps one row with the latest value. An empty value still gets a
    // row and reads back as empty rather than null, while a type never set reads as null.
    void customFields()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        auto partner = newPartner(QStringLiteral("Smith"), QString());
        partner->Store(false);
        QVERIFY(partner->getFFByType(Partner::EMail).isNull());
        partner->setFFByType(Partner::EMail, QStringLiteral("a@example.org"));
        partner->setFFByType(Partner::EMail, QStringLiteral("b@example.org"));
        partner->setFFByType(Partner::FreeField8, QString(""));
        // The count on Type=3 pins the single EMail row. The second row is FreeField8's empty
        // value.
        QCOMPARE(run.count("CustomField", "Type=3"), 1);
        QCOMPARE(run.count("CustomField"), 2);
        QCOMPARE(partner->getFFByType(Partner::EMail), QStringLiteral("b@example.org"));
        QCOMPARE(partner->getFFByType(Partner::FreeField8), QString(""));
        QVERIFY(partner->getFFByType(Partner::Phone).isNull());
    }

    void groupRoundTrip_data() { RecordsTest::addEngineRows(); }

    void groupRoundTrip()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();

        PartnerGroup top;
        top.Name = QStringLiteral("Customers");
        top.Notes = QStringLiteral("notes");
        QSignalSpy stored(&top, &DBObjectBase::stored);
        top.Store(true);
        QCOMPARE(stored.count(), 1);
        QVERIFY(top.ID > 0);
        // Without a parent, ParentGroup_ID is written as NULL and reads back as 0, and both
        // hasParent and getParent report no parent.
        QCOMPARE(run.value("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=" + QString::number(top.ID)),
                 QStringLiteral("<null>"));
        std::unique_ptr<PartnerGroup> loaded(db->getPartnerGroupByID(top.ID));
        QVERIFY(loaded);
        QCOMPARE(loaded->Name, top.Name);
        QCOMPARE(loaded->Notes, top.Notes);
        QCOMPARE(loaded->UniqueID, top.UniqueID);
        QCOMPARE(loaded->ParentGroup_ID, 0);
        QVERIFY(!loaded->hasParent());
        QVERIFY(!loaded->getParent());

        PartnerGroup child;
        child.Name = QStringLiteral("Child");
        child.ParentGroup_ID = top.ID;
        // Two children are stored under top, one of them marked deleted, along with one member
        // partner, so the lookups below can be seen to skip the deleted child.
        child.Store(false);
        PartnerGroup goneChild;
        goneChild.Name = QStringLiteral("Gone");
        goneChild.ParentGroup_ID = top.ID;
        goneChild.IsDeleted = true;
        goneChild.Store(false);
        auto partner = newPartner(QStringLiteral("Member"), QStringLiteral("1"));
        partner->PartnerGroup_ID = top.ID;
        partner->halvora()->Password = partnerPassword;
        partner->Store(false);

        // getChildren returns only the live child. The caller owns the returned objects and frees
        // them with qDeleteAll.
        QList<PartnerGroup*> children = loaded->getChildren();
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.first()->Name, QStringLiteral("Child"));
        std::unique_ptr<PartnerGroup> parent(children.first()->getParent());
        QVERIFY(parent && parent->ID == top.ID);
        qDeleteAll(children);
        QList<Partner*> members = loaded->getPartner();
        QCOMPARE(members.size(), 1);
        // A member loaded through its group carries its password decrypted, the same as one loaded
        // by ID.
        QCOMPARE(members.first()->halvora()->Password, partnerPassword);
        qDeleteAll(members);

        loaded->Name = QStringLiteral("Renamed");
        loaded->Store(false);
        // Renaming updates the group's row in place: the table holds top, the child and the
        // deleted child, three rows in all.
        QCOMPARE(run.count("PartnerGroup"), 3);
        loaded->Delete();
        QCOMPARE(run.value("SELECT IsDeleted FROM PartnerGroup WHERE ID=" + QString::number(top.ID)).toInt(),
                 1);
        QVERIFY(!db->getPartnerGroupByID(top.ID));
        // Only the lookup that ignores the deleted flag still finds the group, showing the name
        // written by the earlier store.
        std::unique_ptr<PartnerGroup> deleted(db->getPartnerGroupByIDIgnoreDeleted(top.ID));
        QVERIFY(deleted && deleted->IsDeleted && deleted->Name == QStringLiteral("Renamed"));
        // Only the group's own row changes; its members stay where they are.
        children = deleted->getChildren();
        members = deleted->getPartner();
        QCOMPARE(children.size(), 1);
        QCOMPARE(members.size(), 1);
        // A child's getParent still finds a parent that is marked deleted.
        std::unique_ptr<PartnerGroup> deletedParent(children.first()->getParent());
        QVERIFY(deletedParent && deletedParent->IsDeleted);
        qDeleteAll(children);
        qDeleteAll(members);
    }

    // The rows map mode 3 to "fileTransfer", and both mode 9 (which is not stored) and mode 1 to
    // "remoteControl". Quality 0 maps to "automatic", and other qualities to their number as text.
    void halvoraLookups_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("modeWord");
        QTest::addColumn<QString>("qualityWord");
        QTest::newRow("stored ids") << 3 << 2 << "fileTransfer"
                                    << "2";
        QTest::newRow("missing ids") << 9 << 0 << "remoteControl"
                                     << "automatic";
        QTest::newRow("first ids") << 1 << 4 << "remoteControl"
                                   << "4";
    }

    void halvoraLookups()
    {
        QFETCH(int, mode);
        QFETCH(int, quality);
        QFETCH(QString, modeWord);
        QFETCH(QString, qualityWord);
        // The lookups run with a database open, while the record itself is never stored.
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        Halvora record;
        record.M_ID = mode;
        record.Q_ID = quality;
        QCOMPARE(record.getModeSamName(), modeWord);
        QCOMPARE(record.getQualitySamName(), qualityWord);
    }

    // A Halvora record is stored alone with a Partner_ID of 4, which has no Partner row. Storing
    // again after changing the address updates the one row, and getHalvoraByPartner finds it with
    // its password decrypted.
    void halvoraStore()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        Halvora record;
        record.Partner_ID = 4;
        record.Address = QStringLiteral("987");
        record.Password = partnerPassword;
        QSignalSpy stored(&record, &DBObjectBase::stored);
        record.Store(true);
        QCOMPARE(stored.count(), 1);
        QVERIFY(record.ID > 0);
        record.Address = QStringLiteral("988");
        record.Store(false);
        QCOMPARE(run.count("Halvora"), 1);
        QCOMPARE(run.value("SELECT Address FROM Halvora"), QStringLiteral("988"));
        std::unique_ptr<Halvora> loaded(DBObjectManager::current()->getHalvoraByPartner(4));
        QCOMPARE(loaded->ID, record.ID);
        QCOMPARE(loaded->Password, partnerPassword);
        QCOMPARE(loaded->UniqueID, record.UniqueID);
    }

    void connectionRoundTrip_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<QByteArray>("zone");
        // Both zones move the clock reading away from UTC, Kolkata by a half-hour offset, so going
        // through local time anywhere would show in the comparisons.
        QTest::newRow("SQLite, Kolkata") << EngineDatabase::SQLite << QByteArray("Asia/Kolkata");
        QTest::newRow("SQLite, Berlin") << EngineDatabase::SQLite << QByteArray("Europe/Berlin");
        QTest::newRow("SQL Server, Kolkata") << EngineDatabase::SqlServer << QByteArray("Asia/Kolkata");
    }

    // Connection times are UTC and come back as the same clock reading, whatever the local zone.
    void connectionRoundTrip()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(QByteArray, zone);
        // The local zone is set for this test's scope only.
        RecordsTest::TimeZoneScope timeZone(zone);
        HV_OPEN_RUN(run, engine);
        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("123"));
        partner->Store(false);

        HalvoraConnection connection;
        connection.Start = utc(QStringLiteral("2026-03-29T01:30:00"));
        connection.Finish = utc(QStringLiteral("2026-03-29T03:00:00"));
        connection.Notes = QStringLiteral("comment");
        connection.WindowsUser = QStringLiteral("engineer");
        connection.Price = 12.5;
        // 3000000001 is above the largest signed 32-bit value, 2147483647, so this checks how each
        // engine keeps an unsigned hash.
        connection.Hash = 3000000001u;
        connection.Halvora_ID = partner->halvora()->ID;
        QSignalSpy stored(&connection, &DBObjectBase::stored);
        connection.Store(true);
        QCOMPARE(stored.count(), 1);
        QVERIFY(connection.ID > 0);
        const QString id = QString::number(connection.ID);
        // The column text holds the UTC reading 01:30:00 and not the local one.
        QVERIFY(run.value("SELECT Start FROM HalvoraConnection WHERE ID=" + id)
                    .contains(QStringLiteral("01:30:00")));

        std::unique_ptr<HalvoraConnection> loaded(
            DBObjectManager::current()->getHalvoraConnectionByID(connection.ID));
        QVERIFY(loaded);
        QCOMPARE(loaded->Start, connection.Start);
        QCOMPARE(loaded->Start.timeSpec(), Qt::UTC);
        QCOMPARE(loaded->Start.time(), QTime(1, 30));
        QCOMPARE(loaded->Finish, connection.Finish);
        QCOMPARE(loaded->Notes, QStringLiteral("comment"));
        QCOMPARE(loaded->WindowsUser, QStringLiteral("engineer"));
        QCOMPARE(loaded->Price, 12.5);
        QCOMPARE(loaded->Hash, 3000000001u);
        QVERIFY(DBObjectManager::current()->containsConnection(3000000001u));
        // SQL Server's INT column holds the same 32 bits as a signed number.
        const qint64 storedHash =
            engine == EngineDatabase::SQLite ? 3000000001LL : qint64(qint32(3000000001u));
        QCOMPARE(run.value("SELECT Hash FROM HalvoraConnection WHERE ID=" + id), QString::number(storedHash));
        QCOMPARE(loaded->Halvora_ID, partner->halvora()->ID);
        QCOMPARE(loaded->UniqueID, connection.UniqueID);
        // Loading by ID fills neither Address nor Partner, so both stay empty.
        QVERIFY(loaded->Address.isEmpty() && loaded->Partner.isEmpty());

        loaded->Notes = QStringLiteral("changed");
        loaded->WindowsUser = QStringLiteral("somebody else");
        loaded->Finish = utc(QStringLiteral("2026-03-29T04:00:00"));
        // The update writes Notes and Finish, but the WindowsUser column keeps "engineer" from the
        // first store.
        loaded->Store(false);
        QCOMPARE(run.count("HalvoraConnection"), 1);
        QCOMPARE(run.value("SELECT WindowsUser FROM HalvoraConnection"), QStringLiteral("engineer"));
        std::unique_ptr<HalvoraConnection> changed(
            DBObjectManager::current()->getHalvoraConnectionByID(connection.ID));
        QCOMPARE(changed->Notes, QStringLiteral("changed"));
        QCOMPARE(changed->Finish, loaded->Finish);

        // The connection is flagged in its row but not in the object. The lookup by ID skips it,
        // while getAllHalvoraConnections still returns it, flagged, and the caller frees that
        // list.
        changed->Delete();
        QVERIFY(!changed->IsDeleted);
        QVERIFY(!DBObjectManager::current()->getHalvoraConnectionByID(connection.ID));
        QCOMPARE(run.value("SELECT IsDeleted FROM HalvoraConnection").toInt(), 1);
        const QList<HalvoraConnection*> all = DBObjectManager::current()->getAllHalvoraConnections();
        QCOMPARE(all.size(), 1);
        QVERIFY(all.first()->IsDeleted);
        qDeleteAll(all);
    }

    // A connection time reads back as the same UTC clock reading whatever text SQLite's column holds:
    // this program's own ("...000Z", read digit by digit), older or foreign ISO texts, and texts that are
    // no time at all (a null time, as the general conversion gives).
    void storedTimeTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDateTime>("loaded");
        const QDateTime halfPastOne = utc(QStringLiteral("2026-03-29T01:30:00"));
        // "this program's" is the form its own store writes. The other valid rows are older or
        // foreign forms that must give the same reading, and the invalid ones must give a null
        // time.
        QTest::newRow("this program's") << "2026-03-29T01:30:00.000Z" << halfPastOne;
        QTest::newRow("milliseconds") << "2026-03-29T01:30:00.250Z" << halfPastOne.addMSecs(250);
        QTest::newRow("leap day, last millisecond")
            << "2024-02-29T23:59:59.999Z" << utc(QStringLiteral("2024-02-29T23:59:59.999"));
        QTest::newRow("without milliseconds") << "2026-03-29T01:30:00Z" << halfPastOne;
        QTest::newRow("without a zone") << "2026-03-29T01:30:00.000" << halfPastOne;
        QTest::newRow("no such day") << "2026-02-30T01:30:00.000Z" << QDateTime();
        QTest::newRow("no such hour") << "2026-03-29T24:30:00.000Z" << QDateTime();
        QTest::newRow("a letter for a digit") << "2026-03-29T01:3O:00.000Z" << QDateTime();
        QTest::newRow("not a time") << "yesterday" << QDateTime();
    }

    void storedTimeTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QDateTime, loaded);
        // With Kolkata as the local zone, reading any text as local time would shift it by five
        // and a half hours.
        RecordsTest::TimeZoneScope timeZone("Asia/Kolkata");
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("123"));
        partner->Store(false);
        HalvoraConnection connection;
        connection.Start = utc(QStringLiteral("2026-01-01T08:00:00"));
        connection.Finish = connection.Start.addSecs(600);
        connection.Hash = 7;
        connection.Halvora_ID = partner->halvora()->ID;
        connection.Store(false);
        // The Start text is overwritten with plain SQL, bypassing the store, so that the load has
        // to cope with each form exactly as given.
        QVERIFY(run.database.exec(QStringLiteral("UPDATE HalvoraConnection SET Start = ? WHERE ID = ?"),
                                  {stored, connection.ID}));

        std::unique_ptr<HalvoraConnection> read(
            DBObjectManager::current()->getHalvoraConnectionByID(connection.ID));
        QVERIFY(read);
        // An unreadable text gives a null QDateTime. Only valid readings are also required to be
        // marked as UTC.
        QCOMPARE(read->Start, loaded);
        if (loaded.isValid())
            QCOMPARE(read->Start.timeSpec(), Qt::UTC);
        // Finish was left untouched, so a bad Start text must not disturb how the other column is
        // read.
        QCOMPARE(read->Finish, connection.Finish);
    }

    void recalculatePrice_data() { RecordsTest::addEngineRows(); }

    void recalculatePrice()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("123"));
        partner->Store(false);
        // The rate is given as text: 40 per hour, as the prices below work out.
        AppSettings::setStandardRate(QStringLiteral("40"));

        const QDateTime start = utc(QStringLiteral("2026-01-10T08:00:00"));
        struct Session {
            qint64 seconds;
            bool deleted;
        };
        // The prices come to 40 × 5400/3600 = 60, 40 × −1800/3600 = −20 and 40 × 900/3600 = 10. So
        // a negative span gives a negative price, and the deleted row is priced as well.
        const QList<Session> sessions{{5400, false}, {-1800, false}, {900, true}};
        QList<int> ids;
        quint32 hash = 1;
        for (const Session& session : sessions) {
            HalvoraConnection connection;
            connection.Start = start;
            connection.Finish = start.addSecs(session.seconds);
            connection.IsDeleted = session.deleted;
            // Each connection gets its own hash, starting at 1.
            connection.Hash = hash++;
            connection.Halvora_ID = partner->halvora()->ID;
            connection.Store(false);
            ids << connection.ID;
        }
        HalvoraConnection::recalculatePrice();
        const QList<double> prices{60.0, -20.0, 10.0};
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(run.value("SELECT Price FROM HalvoraConnection WHERE ID=" + QString::number(ids[i]))
                         .toDouble(),
                     prices[i]);

        // A rate that is not a number sets every price to 0, the deleted row's included.
        AppSettings::setStandardRate(QStringLiteral("not a number"));
        HalvoraConnection::recalculatePrice();
        QCOMPARE(run.count("HalvoraConnection", "Price=0"), 3);
    }

    void currencyRoundTrip_data() { RecordsTest::addEngineRows(); }

    void currencyRoundTrip()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        DBObjectManager* db = DBObjectManager::current();
        // A fresh database already holds four currencies.
        QCOMPARE(run.count("Currency"), 4);

        // Deleting a currency that was never stored removes nothing.
        Currency never;
        never.Delete();
        QCOMPARE(run.count("Currency"), 4);

        Currency franc;
        franc.Value = QStringLiteral("CHF");
        franc.Store(false);
        QVERIFY(franc.ID > 0);
        QCOMPARE(run.count("Currency"), 5);
        // Storing the same object again updates its row instead of adding another one.
        franc.Store(false);
        QCOMPARE(run.count("Currency"), 5);
        QVERIFY(db->containsCurrency(QStringLiteral("CHF")));
        std::unique_ptr<Currency> loaded(db->getCurrencyByID(franc.ID));
        QVERIFY(loaded && loaded->Value == QStringLiteral("CHF") && loaded->UniqueID == franc.UniqueID);

        // A second object with the same Value is inserted as a row of its own; the store does not
        // check Value for uniqueness.
        Currency twin;
        twin.Value = QStringLiteral("CHF");
        twin.Store(false);
        QCOMPARE(run.count("Currency", "Value='CHF'"), 2);

        // Deleting currencies removes their rows, so the count falls back to four, unlike
        // partners, groups and connections, which are only flagged.
        loaded->Delete();
        twin.Delete();
        QCOMPARE(run.count("Currency"), 4);
        QVERIFY(!db->containsCurrency(QStringLiteral("CHF")));
        QVERIFY(!db->getCurrencyByID(franc.ID));
    }

    void awkwardTextsRoundTrip()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();

        PartnerGroup group;
        group.Name = awkward;
        group.Notes = awkward + QStringLiteral("\n") + awkward;
        group.Store(false);
        auto partner = newPartner(awkward, awkward);
        partner->Notes = group.Notes;
        partner->PartnerGroup_ID = group.ID;
        partner->halvora()->Password = awkward;
        sRDPData& rdp = partner->rdpData();
        // Each plain-text RDP field gets the same awkward value by pointer. mainPassword is read
        // back through value(), so it is set on its own below.
        for (QString* text : {&rdp.mainComputer, &rdp.mainUser, &rdp.mainDomain, &rdp.resDrives, &rdp.resPnP,
                              &rdp.programFile, &rdp.programPath, &rdp.advTSGServerName})
            *text = awkward;
        rdp.mainPassword = awkward;
        partner->Store(false);
        // As in customFields, the custom field is set once the partner has its row.
        partner->setFFByType(Partner::Company, awkward);
        HalvoraConnection connection;
        connection.Start = utc(QStringLiteral("2026-01-10T08:00:00"));
        connection.Notes = awkward;
        connection.WindowsUser = awkward;
        connection.Halvora_ID = partner->halvora()->ID;
        connection.Store(false);
        Currency currency;
        currency.Value = awkward;
        currency.Store(false);

        std::unique_ptr<PartnerGroup> loadedGroup(db->getPartnerGroupByID(group.ID));
        QCOMPARE(loadedGroup->Name, awkward);
        QCOMPARE(loadedGroup->Notes, group.Notes);
        // The partner is looked up by the awkward address itself, so the text also works as a
        // query parameter.
        std::unique_ptr<Partner> loaded(db->getPartnerByHalvoraAddress(awkward, -1, 1));
        QVERIFY(loaded);
        QCOMPARE(loaded->Name, awkward);
        QCOMPARE(loaded->Notes, group.Notes);
        QCOMPARE(loaded->halvora()->Address, awkward);
        QCOMPARE(loaded->halvora()->Password, awkward);
        const sRDPData& back = loaded->rdpData();
        for (const QString& text :
             {back.mainComputer, back.mainUser, back.mainPassword.value(), back.mainDomain, back.resDrives,
              back.resPnP, back.programFile, back.programPath, back.advTSGServerName})
            QCOMPARE(text, awkward);
        QCOMPARE(loaded->getFFByType(Partner::Company), awkward);
        std::unique_ptr<HalvoraConnection> loadedConnection(db->getHalvoraConnectionByID(connection.ID));
        QCOMPARE(loadedConnection->Notes, awkward);
        QCOMPARE(loadedConnection->WindowsUser, awkward);
        QVERIFY(db->containsCurrency(awkward));
        QCOMPARE(db->getHalvoraIDByAddress(awkward), partner->halvora()->ID);
        // Still one Partner row: the SQL fragment inside the texts was stored as data and never
        // run.
        QCOMPARE(run.count("Partner"), 1);
    }

    void duplicateAddressRefused_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<bool>("otherDeleted");
        QTest::newRow("SQLite, live") << EngineDatabase::SQLite << false;
        QTest::newRow("SQLite, deleted") << EngineDatabase::SQLite << true;
        QTest::newRow("SQL Server, live") << EngineDatabase::SqlServer << false;
        QTest::newRow("SQL Server, deleted") << EngineDatabase::SqlServer << true;
    }

    // Inside the caller's transaction the refusal undoes everything the transaction wrote.
    void duplicateAddressRefused()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(bool, otherDeleted);
        HV_OPEN_RUN(run, engine);
        auto first = newPartner(QStringLiteral("First"), QStringLiteral("123 456 789"));
        first->Store(false);
        // A deleted partner still blocks its address; the rows marked deleted repeat the check for
        // each engine.
        if (otherDeleted)
            first->Delete();
        // The ChangeLog reading taken here is compared after the refusal, to show the failed store
        // changed nothing there.
        const QString changeLogBefore = run.value(QStringLiteral("SELECT UniqueID FROM ChangeLog"));
        // The log is cleared so that the error line looked for below can only come from this
        // store.
        DbTestFixture::clearLog();

        auto second = newPartner(QStringLiteral("Second"), QStringLiteral("123 456 789"));
        QSignalSpy stored(second.get(), &DBObjectBase::stored);
        {
            // The group is written inside the same transaction before the refused store. When the
            // block ends its row is gone as well, which shows that the refusal undoes the whole
            // transaction.
            DBTransaction transaction;
            PartnerGroup group;
            group.Name = QStringLiteral("written in the same transaction");
            group.Store(false);
            second->Store(true);
        }
        // A refused store emits no stored signal.
        QCOMPARE(stored.count(), 0);
        QCOMPARE(run.count("Partner"), 1);
        QCOMPARE(run.count("Halvora"), 1);
        QCOMPARE(run.count("RemoteDesktop"), 1);
        QCOMPARE(run.count("PartnerGroup"), 0);
        QCOMPARE(run.value(QStringLiteral("SELECT UniqueID FROM ChangeLog")), changeLogBefore);
        QVERIFY(DbTestFixture::logLines().contains(
            QStringLiteral("[ERROR] - Partner.Store failed: Found other partner with the same Address")));

        // Without a transaction nothing is written either.
        second->Store(false);
        QCOMPARE(run.count("Partner"), 1);
        // The refusal leaves no ID on the object, so it still counts as empty.
        QVERIFY(second->IsEmpty());

        // The partner itself keeps its own address when it is stored again.
        first->Name = QStringLiteral("First again");
        // When a partner is stored again, its own row is not counted as another partner with the
        // same address.
        first->Store(false);
        QCOMPARE(run.value("SELECT Name FROM Partner WHERE ID=" + QString::number(first->ID)),
                 QStringLiteral("First again"));
    }

    // Empty addresses are exempt from the duplicate check. Even a partner built without a record
    // gets a Halvora row when it is stored, which gives three Halvora rows.
    void emptyAddressesMayRepeat()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        auto first = newPartner(QStringLiteral("First"), QString(""));
        auto second = newPartner(QStringLiteral("Second"), QString(""));
        first->Store(false);
        second->Store(false);
        Partner withoutRecord;
        withoutRecord.Store(false);
        QCOMPARE(run.count("Partner"), 3);
        QCOMPARE(run.count("Halvora"), 3);
    }

    void clones()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        PartnerGroup group;
        group.Name = QStringLiteral("Group");
        group.Notes = QStringLiteral("Notes");
        group.Store(false);
        // clone stores the copy straight away, with a new ID and UniqueID, the same name and the
        // same notes.
        std::unique_ptr<PartnerGroup> groupCopy(group.clone());
        QVERIFY(groupCopy->ID > 0 && groupCopy->ID != group.ID);
        QVERIFY(groupCopy->UniqueID != group.UniqueID);
        QCOMPARE(groupCopy->Name, group.Name);
        QCOMPARE(groupCopy->Notes, group.Notes);

        auto partner = newPartner(QStringLiteral("Smith"), QString(""));
        partner->PartnerGroup_ID = group.ID;
        partner->IsFavorite = true;
        partner->halvora()->Password = partnerPassword;
        partner->halvora()->M_ID = 2;
        partner->rdpData().dispWidth = 640;
        partner->Store(false);
        // The partner copy is stored at once. It matches the original under equals even though
        // IsFavorite is not carried over. Password and mode are copied into a new Halvora row,
        // while the RDP settings return to their defaults.
        std::unique_ptr<Partner> copy(partner->clone());
        QVERIFY(copy->ID > 0 && copy->ID != partner->ID);
        QVERIFY(copy->equals(partner.get()));
        QVERIFY(!copy->IsFavorite);
        QCOMPARE(copy->halvora()->Password, partnerPassword);
        QCOMPARE(copy->halvora()->M_ID, 2);
        QVERIFY(copy->halvora()->ID != partner->halvora()->ID);
        QCOMPARE(copy->rdpData().dispWidth, 1295);
        QCOMPARE(run.count("Partner"), 2);
        copy->Name = QStringLiteral("smith");
        // equals tells names apart by case: "smith" no longer matches "Smith".
        QVERIFY(!copy->equals(partner.get()));

        // A copy would carry the same non-empty ID as the original, which the store refuses.
        partner->halvora()->Address = QStringLiteral("123");
        partner->Store(false);
        std::unique_ptr<Partner> refused(partner->clone());
        QVERIFY(refused->IsEmpty());
        QCOMPARE(run.count("Partner"), 2);
    }

    // Deleting a partner and a group that were never stored writes nothing to their tables, but
    // the two deletes leave exactly one ChangeLog row under the local user.
    void neverStoredDeleteWritesChangeLog()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        Partner partner;
        partner.Delete();
        PartnerGroup group;
        group.Delete();
        QCOMPARE(run.count("Partner"), 0);
        QCOMPARE(run.count("PartnerGroup"), 0);
        QCOMPARE(run.count("ChangeLog", "UserName=?", {RecordsTest::localUser}), 1);
    }

    // Store, Delete and a Load through the base class on lookup records, and a Delete of an
    // unstored Halvora record, all leave the database snapshot unchanged. The base Load keeps the
    // mode's ID at 1.
    void baseOperationsChangeNothing()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const auto before = run.database.snapshot();
        HalvoraMode mode;
        mode.ID = 1;
        mode.Store(true);
        mode.Delete();
        Halvora record;
        record.Delete();
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        DBObjectBase& base = mode;
        base.Load(query);
        QCOMPARE(mode.ID, 1);
        QCOMPARE(run.database.snapshot(), before);
    }

    // Each list holds four entries in a fixed order, which the index checks pin. The caller frees
    // both lists.
    void lookupFinders()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const QList<HalvoraMode*> modes = DBObjectManager::current()->getHalvoraMode();
        const QList<HalvoraQuality*> qualities = DBObjectManager::current()->getHalvoraQuality();
        QCOMPARE(modes.size(), 4);
        QCOMPARE(qualities.size(), 4);
        QCOMPARE(modes[3]->SamName, QStringLiteral("vpn"));
        QCOMPARE(modes[3]->Name, QStringLiteral("VPN"));
        QCOMPARE(modes[1]->name(), QStringLiteral("Presentation"));
        QCOMPARE(qualities[2]->SamName, QStringLiteral("3"));
        // The stored UniqueID of this quality entry is compared as a fixed value.
        QCOMPARE(qualities[2]->UniqueID, QUuid(QStringLiteral("{04c4d328-ffd2-4eeb-b853-3e09442948ec}")));
        qDeleteAll(modes);
        qDeleteAll(qualities);
    }

    void vanishedRows_data() { RecordsTest::addEngineRows(); }

    // Rows removed behind the program's back (the repair deletes duplicate partners): the stores run their
    // updates, which find nothing, and nothing breaks.
    void vanishedRows()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        auto partner = newPartner(QStringLiteral("Smith"), QStringLiteral("1"));
        partner->Store(false);
        PartnerGroup group;
        group.Store(false);
        HalvoraConnection connection;
        connection.Start = utc(QStringLiteral("2026-01-10T08:00:00"));
        connection.Halvora_ID = partner->halvora()->ID;
        connection.Store(false);
        // Every row is removed with plain SQL, child tables first, while the objects still hold
        // their IDs.
        for (const char* table : {"HalvoraConnection", "RemoteDesktop", "Halvora", "Partner", "PartnerGroup"})
            QVERIFY(run.database.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));

        // Each store and delete runs an update that matches no row. No table gains a row, and even
        // the lookup that finds deleted rows returns nothing.
        partner->Name = QStringLiteral("Changed");
        partner->Store(false);
        group.Store(false);
        connection.Notes = QStringLiteral("note");
        connection.Store(false);
        connection.Delete();
        partner->Delete();
        QCOMPARE(run.count("Partner"), 0);
        QCOMPARE(run.count("PartnerGroup"), 0);
        QCOMPARE(run.count("HalvoraConnection"), 0);
        QVERIFY(!DBObjectManager::current()->getPartnerByID(partner->ID, 0));
        // The check before a store lets it through: there is no row to compare with.
        ModalBoxAnswerer boxes(QMessageBox::No);
        Partner* gone = partner.get();
        // With no row left to compare against, storePartner reports Stored without showing any
        // box.
        QCOMPARE(SimpleLockingHelper::storePartner(gone, [] {}), SimpleLockingHelper::Outcome::Stored);
        QCOMPARE(boxes.count(), 0);

        // A partner loaded from a row that has lost its Remote Desktop row gets a new one at its next store.
        auto other = newPartner(QStringLiteral("Other"), QStringLiteral("2"));
        other->Store(false);
        QVERIFY(run.database.exec(QStringLiteral("DELETE FROM RemoteDesktop")));
        std::unique_ptr<Partner> loaded(DBObjectManager::current()->getPartnerByID(other->ID, 1));
        // The loaded partner's RDP data has ID 0, so its next store inserts a new Remote Desktop
        // row for it.
        QCOMPARE(loaded->rdpData().ID, 0);
        loaded->Store(false);
        QCOMPARE(run.count("RemoteDesktop", "Partner_ID=" + QString::number(other->ID)), 1);
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRecords)
#include "test_records.moc"
