// How an import pass finds the ID record of the partner a session called: once per address and pass,
// without loading the partner, and forgotten when the pass's transaction is rolled back.

#include "connectionimporter.h"
#include "connectionlogtext.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnerrecordlookup.h"
#include "recordstestsupport.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

// A session line as the application writes it.
QByteArray logLine(const QString& address, int session)
{
    const QDateTime start =
        QDateTime(QDate(2009, 2, 1), QTime(10, 0), Qt::UTC).addSecs(qint64(session) * 7200);
    return connectionLogLine(address, start, start.addSecs(600), QStringLiteral("john")) + '\n';
}

std::unique_ptr<Partner> storedPartner(const QString& name, const QString& address, bool deleted)
{
    std::unique_ptr<Partner> partner = TestData::storePartner(name, -1, address);
    if (deleted)
        partner->Delete();
    return partner;
}

int statements(TdsStandIn& server, const QString& pattern)
{
    QString error;
    const int count = server.statementCount(&error, pattern);
    if (count < 0)
        qWarning("%s", qPrintable(error));
    return count;
}

} // namespace

class TestImportLookup : public QObject {
    Q_OBJECT

private slots:
    void oncePerAddressAndPass_data() { RecordsTest::addEngineRows(); }

    // Sixty lines for three addresses (a live partner, a deleted one, one nobody has): three look-ups,
    // and only the deleted partner, which is stored again, is loaded whole.
    void oncePerAddressAndPass()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const auto live = storedPartner(QStringLiteral("Live"), QStringLiteral("222"), false);
        const auto gone = storedPartner(QStringLiteral("Gone"), QStringLiteral("333"), true);
        const QString liveModified = run.value("SELECT DateModified FROM Partner WHERE ID=?", {live->ID});
        QByteArray log;
        for (int i = 0; i < 60; ++i)
            log += logLine(QStringList{"111", "222", "333"}.at(i % 3), i);
        const QString path = run.fixture.workPath() + QStringLiteral("/connections.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(log) == log.size());
        file.close();

        const bool onServer = engine == EngineDatabase::SqlServer;
        TdsStandIn& server = run.database.standIn;
        const QString lookUp =
            QStringLiteral("^SELECT Partner\\.ID, Partner\\.IsDeleted FROM Partner INNER JOIN");
        const QString remoteDesktopRead = QStringLiteral("^SELECT .* FROM RemoteDesktop WHERE");
        const int lookUpsBefore = onServer ? statements(server, lookUp) : 0;
        const int readsBefore = onServer ? statements(server, remoteDesktopRead) : 0;
        QCOMPARE(ConnectionImporter::importConnections(file), 60);
        if (onServer) {
            QCOMPARE(statements(server, lookUp) - lookUpsBefore, 3);
            QCOMPARE(statements(server, remoteDesktopRead) - readsBefore, 1);
        }

        QCOMPARE(run.count("Partner"), 3);
        QCOMPARE(run.value("SELECT IsDeleted FROM Partner WHERE ID=?", {gone->ID}), QStringLiteral("0"));
        QCOMPARE(run.value("SELECT DateModified FROM Partner WHERE ID=?", {live->ID}), liveModified);
        QCOMPARE(run.count("Partner", "Name IS NULL"), 1);
        for (const QString& address : {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")}) {
            QCOMPARE(run.count("HalvoraConnection", "Halvora_ID = (SELECT ID FROM Halvora WHERE Address=?)",
                               {address}),
                     20);
        }
    }

    // A rollback inside the pass takes the partners the pass wrote with it: what was learned of them is
    // forgotten, and the address is looked up again.
    void rollbackForgetsWhatThePassWrote()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        PartnerRecordLookup partners;
        DBTransaction pass;
        QCOMPARE(partners.find(QStringLiteral("777")).partnerID, 0);
        const auto made = storedPartner(QString(), QStringLiteral("777"), false);
        partners.remember(QStringLiteral("777"), made->ID, made->halvora()->ID);
        const auto live = storedPartner(QStringLiteral("Live"), QStringLiteral("888"), false);
        const PartnerRecordLookup::Found found = partners.find(QStringLiteral("888"));
        QCOMPARE(found.partnerID, live->ID);
        QCOMPARE(found.recordID, live->halvora()->ID);
        QVERIFY(!found.deleted);
        QCOMPARE(partners.find(QStringLiteral("777")).recordID, made->halvora()->ID);

        db->rollbackTransaction();
        QCOMPARE(run.count("Halvora"), 0);
        for (const QString& address : {QStringLiteral("777"), QStringLiteral("888")}) {
            const PartnerRecordLookup::Found gone = partners.find(address);
            QCOMPARE(gone.partnerID, 0);
            QCOMPARE(gone.recordID, 0);
        }
    }

    // A deleted partner is found as deleted, and is not taken for a live one later in the pass unless the
    // pass reports that it brought it back.
    void deletedPartnerIsNotRemembered()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const auto gone = storedPartner(QStringLiteral("Gone"), QStringLiteral("333"), true);
        PartnerRecordLookup partners;
        DBTransaction pass;
        for (int i = 0; i < 2; ++i) {
            const PartnerRecordLookup::Found found = partners.find(QStringLiteral("333"));
            QCOMPARE(found.partnerID, gone->ID);
            QVERIFY(found.deleted);
            QCOMPARE(found.recordID, gone->halvora()->ID);
        }
        partners.remember(QStringLiteral("333"), gone->ID, gone->halvora()->ID);
        QVERIFY(!partners.find(QStringLiteral("333")).deleted);
    }
};

QTEST_MAIN(TestImportLookup)
#include "test_importlookup.moc"
