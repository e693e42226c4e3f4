// The change log: one row naming the last writer, polled by every program on the database. A second
// program is a real child process run by another operating-system user.

#include "halvora.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordstestsupport.h"

#include <QTest>

#include <memory>

using RecordsTest::Peer;

namespace {

// What another program would leave in the table.
bool writeRow(RecordsTest::Run& run, const QString& user, const QDateTime& time)
{
    return run.database.exec(QStringLiteral("DELETE FROM ChangeLog")) &&
           run.database.exec(
               QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) VALUES (?, ?, ?)"),
               {EngineDatabase::newUuid(), user, time});
}

} // namespace

class TestChangeLog : public QObject {
    Q_OBJECT

private slots:
    void pollsOfOtherUsersWrites_data() { RecordsTest::addEngineRows(); }

    void pollsOfOtherUsersWrites()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const QDateTime first = QDateTime::currentDateTime().addSecs(-600);

        QVERIFY(writeRow(run, RecordsTest::peerUser, first));
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());

        QVERIFY(writeRow(run, RecordsTest::peerUser, first.addSecs(5)));
        QVERIFY(ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());

        // Half a second later, within the same second: a write of its own, which the poll reports once.
        QVERIFY(writeRow(run, RecordsTest::peerUser, first.addSecs(5).addMSecs(500)));
        QVERIFY(ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());

        // A different writer than the one seen last counts even with the same time.
        QVERIFY(writeRow(run, QStringLiteral("carol"), first.addSecs(5)));
        QVERIFY(ChangeLog::Changes());

        QVERIFY(writeRow(run, RecordsTest::localUser, first.addSecs(60)));
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(writeRow(run, RecordsTest::localUser, first.addSecs(120)));
        QVERIFY(!ChangeLog::Changes());
    }

    // This program's own write replaces the table's one row. Another user's row that the last poll saw
    // goes without a word; one written since then is a change that the next poll reports, once.
    void ownWriteOverAnUnseenRowIsReported_data() { RecordsTest::addEngineRows(); }

    void ownWriteOverAnUnseenRowIsReported()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const QDateTime first = QDateTime::currentDateTime().addSecs(-600);
        QVERIFY(writeRow(run, RecordsTest::peerUser, first));
        QVERIFY(!ChangeLog::Changes());

        ChangeLog::WriteLog();
        QVERIFY(!ChangeLog::Changes());

        QVERIFY(writeRow(run, RecordsTest::peerUser, first.addSecs(5)));
        ChangeLog::WriteLog();
        QCOMPARE(run.count(QStringLiteral("ChangeLog")), 1);
        QCOMPARE(run.value(QStringLiteral("SELECT UserName FROM ChangeLog")), RecordsTest::localUser);
        QVERIFY(ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());
    }

    void emptyTableKeepsWhatWasSeen()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        const QDateTime seen = QDateTime::currentDateTime().addSecs(-600);
        QVERIFY(writeRow(run, RecordsTest::peerUser, seen));
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(run.database.exec(QStringLiteral("DELETE FROM ChangeLog")));
        QVERIFY(!ChangeLog::Changes());
        // Had the empty table reset the memory, this would be a first poll and report nothing.
        QVERIFY(writeRow(run, RecordsTest::peerUser, seen.addSecs(10)));
        QVERIFY(ChangeLog::Changes());
    }

    void firstPollOfARunReportsNothing()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        QVERIFY(writeRow(run, QStringLiteral("carol"), QDateTime::currentDateTime().addSecs(-60)));
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());
    }

    void firstWriteAfterAnEmptyLog_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("another user") << QStringLiteral("carol") << true;
        QTest::newRow("this user") << RecordsTest::localUser << false;
    }

    // The empty table that the first poll finds is what was there before the start, not a lack of it:
    // the first row after it is a write since. Its time does not matter (the writer's clock may be behind).
    void firstWriteAfterAnEmptyLog()
    {
        QFETCH(QString, writer);
        QFETCH(bool, reported);
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());
        QVERIFY(writeRow(run, writer, QDateTime::currentDateTime().addSecs(-60)));
        QCOMPARE(ChangeLog::Changes(), reported);
        QVERIFY(!ChangeLog::Changes());
    }

    void writeLeavesOneRow_data() { RecordsTest::addEngineRows(); }

    void writeLeavesOneRow()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        for (int i = 0; i < 2; ++i)
            QVERIFY(run.database.exec(
                QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) VALUES (?, ?, ?)"),
                {EngineDatabase::newUuid(), RecordsTest::peerUser, QDateTime::currentDateTime()}));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        ChangeLog::WriteLog();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(run.count("ChangeLog"), 1);
        QCOMPARE(run.value("SELECT UserName FROM ChangeLog"), RecordsTest::localUser);
        QVERIFY(!QUuid(run.value("SELECT UniqueID FROM ChangeLog")).isNull());
        QSqlQuery query(run.database.setup);
        QVERIFY(query.exec(QStringLiteral("SELECT DateModified FROM ChangeLog")) && query.next());
        const QDateTime written = query.value(0).toDateTime();
        QVERIFY2(written >= before && written <= after, qPrintable(written.toString(Qt::ISODateWithMs)));
    }

    void twoPrograms_data() { RecordsTest::addEngineRows(); }

    // Each program sees the other's stores at its next poll and never its own.
    void twoPrograms()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        Peer peer(run.fixture);
        QVERIFY2(peer.ready(), qPrintable(DbTestFixture::logText()));

        // Both programs start on a database somebody has written before.
        ChangeLog::WriteLog();
        QVERIFY(!ChangeLog::Changes());
        QCOMPARE(peer.ask({"poll"}), QStringLiteral("false"));

        // A second between the writes, as between two polls of the program.
        QTest::qWait(1100);
        const int peerPartner = peer.ask({"store-partner", "Written by bob", "555"}).toInt();
        QVERIFY(peerPartner > 0);
        QCOMPARE(peer.ask({"poll"}), QStringLiteral("false"));
        QVERIFY(ChangeLog::Changes());
        QVERIFY(!ChangeLog::Changes());
        std::unique_ptr<Partner> seen(DBObjectManager::current()->getPartnerByID(peerPartner, 1));
        QVERIFY(seen && seen->Name == QStringLiteral("Written by bob"));

        QTest::qWait(1100);
        PartnerGroup group;
        group.Name = QStringLiteral("Written by alice");
        group.Store(false);
        QVERIFY(!ChangeLog::Changes());
        QCOMPARE(peer.ask({"poll"}), QStringLiteral("true"));
        QCOMPARE(peer.ask({"poll"}), QStringLiteral("false"));

        QTest::qWait(1100);
        QCOMPARE(peer.ask({"delete-partner", QString::number(peerPartner)}), QStringLiteral("ok"));
        QVERIFY(ChangeLog::Changes());
        QCOMPARE(run.count("ChangeLog"), 1);
        QCOMPARE(peer.finish(), 0);
    }
};

QTEST_MAIN(TestChangeLog)
#include "test_changelog.moc"
