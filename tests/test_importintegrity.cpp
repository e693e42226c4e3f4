// The import pass keeps the database whole: a refused line changes nothing, a commit that fails is undone
// and reported, a line still being written waits for its end, and a partner brought back is reachable in
// the tree. On SQLite and on the SQL Server stand-in, with a second program where the fault needs one.

#include "appsettings.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "connectionlogtext.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordsql.h"
#include "recordstestsupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using RecordsTest::Peer;

namespace {

QDateTime utc(int hour, int minute)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute), Qt::UTC);
}

// A line of the log, tab-separated, ended by a line feed.
QByteArray logLine(const QString& address, const QDateTime& start, const QDateTime& finish, const QUuid& guid)
{
    return connectionLogLine(address, start, finish, QStringLiteral("john"), guid, QStringLiteral("\t")) +
           '\n';
}

quint32 lineHash(const QByteArray& line)
{
    return ConnectionLogLine::parse(QString::fromUtf8(line).trimmed())->hash();
}

class LogFile {
public:
    explicit LogFile(const QString& folder) : path(folder + QStringLiteral("/connections.txt")) {}

    void write(const QByteArray& content, QIODevice::OpenMode mode = QIODevice::Truncate)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | mode));
        QCOMPARE(file.write(content), content.size());
    }
    void append(const QByteArray& content) { write(content, QIODevice::Append); }

    int importPass()
    {
        QFile file(path);
        return ConnectionImporter::importConnections(file);
    }

private:
    QString path;
};

bool listed(const QList<Partner*>& partners, int id)
{
    bool found = false;
    for (const Partner* partner : partners)
        found = found || partner->ID == id;
    qDeleteAll(partners);
    return found;
}

} // namespace

class TestImportIntegrity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log's times are UTC, whatever the local zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // A line whose session GUID is stored already is refused by the database. Its merge into the earlier
    // session and the partner it would bring back must not outlive the refusal, pass after pass.
    void refusedLineChangesNothing_data() { RecordsTest::addEngineRows(); }

    void refusedLineChangesNothing()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        AppSettings::setMergeDistanceMin(10);
        AppSettings::setStandardRate(QStringLiteral("60"));
        LogFile log(run.fixture.workPath());
        const QUuid guid = QUuid::createUuid();
        log.write(logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), guid));
        QCOMPARE(log.importPass(), 1);
        const std::unique_ptr<Partner> called(partnerCalled(QStringLiteral("111")));
        QVERIFY(called);
        called->Delete();

        // Within the merge distance and carrying the first session's GUID; a good line follows it.
        const QByteArray refused = logLine(QStringLiteral("111"), utc(10, 38), utc(10, 39), guid);
        log.append(refused + logLine(QStringLiteral("222"), utc(11, 0), utc(11, 10), QUuid::createUuid()));
        QCOMPARE(log.importPass(), 1);
        QCOMPARE(log.importPass(), 0);
        QCOMPARE(log.importPass(), 0);

        const std::unique_ptr<HalvoraConnection> first(connectionWithGuid(guid));
        QVERIFY(first);
        QCOMPARE(first->Finish, utc(10, 30));
        QCOMPARE(first->Price, 30.0);
        QVERIFY(!first->IsDeleted);
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 2);
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("Hash=?"),
                           {RecordSql::hash(lineHash(refused))}),
                 0);
        const std::unique_ptr<Partner> stillDeleted(
            DBObjectManager::current()->getPartnerByID(called->ID, DBObjectManager::AllRows));
        QVERIFY(stillDeleted->IsDeleted);
    }

    // A commit that fails (SQLite: another program still reads the file when the time-out ends; SQL
    // Server: the connection is lost at the commit) is undone and reported, and leaves no transaction behind.
    void failedCommitIsUndoneAndReported_data() { RecordsTest::addEngineRows(); }

    void failedCommitIsUndoneAndReported()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        LogFile log(run.fixture.workPath());
        const QUuid guid = QUuid::createUuid();
        log.write(logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), guid));
        std::unique_ptr<Peer> reader;
        if (engine == EngineDatabase::SQLite) {
            reader = std::make_unique<Peer>(run.fixture);
            QVERIFY(reader->ready());
            QCOMPARE(reader->ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
            // The test's own delays: neither connection waits long for a lock.
            QVERIFY(QSqlQuery(DBObjectManager::current()->database())
                        .exec(QStringLiteral("PRAGMA busy_timeout = 100")));
            QVERIFY(run.database.exec(QStringLiteral("PRAGMA busy_timeout = 100")));
        } else {
            QString error;
            QVERIFY2(
                run.database.standIn.dropConnectionOnNext(1, QStringLiteral("^COMMIT TRANSACTION$"), &error),
                qPrintable(error));
        }
        DbTestFixture::clearLog();

        QCOMPARE(log.importPass(), 0);
        QVERIFY2(DbTestFixture::logText().contains(QStringLiteral("[ERROR] - Commit Transaction failed: ")),
                 qPrintable(DbTestFixture::logText()));
        if (reader) {
            // Nothing of the pass holds the file: another program can begin to write while the reader reads.
            QVERIFY(run.database.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(run.database.exec(QStringLiteral("ROLLBACK")));
            QCOMPARE(reader->ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
        }
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 0);

        // The next pass runs in a transaction of its own and commits.
        QCOMPARE(log.importPass(), 1);
        QCOMPARE(
            run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("UniqueID=?"), {guid.toString()}),
            1);
        if (reader)
            QCOMPARE(reader->finish(), 0);
    }

    // The application appends its lines; a pass may find the last one half written.
    void unfinishedLastLineWaitsForItsEnd_data()
    {
        QTest::addColumn<QString>("cutAfter");
        QTest::newRow("the user") << QStringLiteral("john\t");
        QTest::newRow("the connection type") << QStringLiteral("RemoteControl\t");
        QTest::newRow("half the GUID") << QStringLiteral("-");
    }

    void unfinishedLastLineWaitsForItsEnd()
    {
        QFETCH(QString, cutAfter);
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        LogFile log(run.fixture.workPath());
        const QUuid guid = QUuid::createUuid();
        const QByteArray line = logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), guid);
        const QByteArray cut = cutAfter.toUtf8();
        const qsizetype end = line.indexOf(cut) + cut.size();
        QVERIFY(end > cut.size());
        log.write(logLine(QStringLiteral("222"), utc(9, 0), utc(9, 10), QUuid::createUuid()) +
                  line.left(end));

        QCOMPARE(log.importPass(), 1);
        log.append(line.mid(end));
        QCOMPARE(log.importPass(), 1);

        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 2);
        const std::unique_ptr<HalvoraConnection> session(connectionWithGuid(guid));
        QVERIFY(session);
        QCOMPARE(session->WindowsUser, QStringLiteral("john"));
        QCOMPARE(session->Hash, lineHash(line));
    }

    // A partner deleted together with its group comes back when a session to it is logged; it must come
    // back where the tree shows it.
    void restoredPartnerIsShownInTheTree_data()
    {
        QTest::addColumn<bool>("groupDeleted");
        QTest::addColumn<bool>("parentDeleted");
        QTest::newRow("its group deleted") << true << false;
        QTest::newRow("the group above its group deleted") << false << true;
        QTest::newRow("its group still there") << false << false;
    }

    void restoredPartnerIsShownInTheTree()
    {
        QFETCH(bool, groupDeleted);
        QFETCH(bool, parentDeleted);
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        const int parent = TestData::storeGroup(QStringLiteral("Customers"));
        const int group = TestData::storeGroup(QStringLiteral("Smith & Co"), parent);
        const std::unique_ptr<Partner> smith =
            TestData::storePartner(QStringLiteral("Smith"), group, QStringLiteral("111"));
        smith->Delete();
        const std::unique_ptr<PartnerGroup> deleted(
            db->getPartnerGroupByIDIgnoreDeleted(parentDeleted ? parent : group));
        if (groupDeleted || parentDeleted)
            deleted->Delete();

        LogFile log(run.fixture.workPath());
        log.write(logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), QUuid::createUuid()));
        QCOMPARE(log.importPass(), 1);

        const std::unique_ptr<Partner> restored(
            db->getPartnerByID(smith->ID, DBObjectManager::OnlyNotDeleted));
        QVERIFY(restored);
        const std::unique_ptr<PartnerGroup> stillThere(db->getPartnerGroupByID(group));
        if (groupDeleted || parentDeleted) {
            QVERIFY(restored->PartnerGroup_ID <= 0);
            QVERIFY(listed(db->getPartnerWithoutGroup(), smith->ID));
        } else {
            QCOMPARE(restored->PartnerGroup_ID, group);
            QVERIFY(listed(stillThere->getPartner(), smith->ID));
        }
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("Halvora_ID=?"),
                           {restored->halvora()->ID}),
                 1);
    }

private:
    static Partner* partnerCalled(const QString& address)
    {
        return DBObjectManager::current()->getPartnerByHalvoraAddress(address, -1, DBObjectManager::AllRows);
    }

    static HalvoraConnection* connectionWithGuid(const QUuid& guid)
    {
        HalvoraConnection* found = nullptr;
        for (HalvoraConnection* connection : DBObjectManager::current()->getAllHalvoraConnections()) {
            if (!found && connection->UniqueID == guid)
                found = connection;
            else
                delete connection;
        }
        return found;
    }
};

QTEST_MAIN(TestImportIntegrity)
#include "test_importintegrity.moc"
