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

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Dates the file a minute later, as a write in a later second would.
    bool setModifiedLater()
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(QFileInfo(file).lastModified().addSecs(60),
                                                                   QFileDevice::FileModificationTime);
    }

    int importPass()
    {
        QFile file(path);
        return ConnectionImporter::importConnections(file);
    }

private:
    QString path;
};

// Makes the next commit fail: on SQLite a second program holds a read lock that the commit cannot get
// past, on the SQL Server stand-in the connection drops on the commit.
class CommitFault {
public:
    CommitFault(RecordsTest::Run& run, EngineDatabase::Engine engine) : run(run)
    {
        if (engine == EngineDatabase::SQLite) {
            reader = std::make_unique<Peer>(run.fixture);
            isArmed = reader->ready() &&
                      reader->ask({QStringLiteral("hold-read")}) == QLatin1String("holding") &&
                      // The test's own delays: neither connection waits long for a lock.
                      QSqlQuery(DBObjectManager::current()->database())
                          .exec(QStringLiteral("PRAGMA busy_timeout = 100")) &&
                      run.database.exec(QStringLiteral("PRAGMA busy_timeout = 100"));
        } else {
            QString error;
            isArmed =
                run.database.standIn.dropConnectionOnNext(1, QStringLiteral("^COMMIT TRANSACTION$"), &error);
            if (!isArmed)
                qWarning("%s", qPrintable(error));
        }
    }

    bool armed() const { return isArmed; }

    // Lets commits through again; false when the rolled-back pass still held the database.
    bool disarm()
    {
        if (!reader)
            return true;
        return run.database.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
               run.database.exec(QStringLiteral("ROLLBACK")) &&
               reader->ask({QStringLiteral("end-transaction")}) == QLatin1String("ended");
    }

    // The second program's exit code (0 where there is none).
    int finish() { return reader ? reader->finish() : 0; }

private:
    RecordsTest::Run& run;
    std::unique_ptr<Peer> reader;
    bool isArmed = false;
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
        CommitFault fault(run, engine);
        QVERIFY(fault.armed());
        DbTestFixture::clearLog();

        QCOMPARE(log.importPass(), -1);
        QVERIFY2(DbTestFixture::logText().contains(QStringLiteral("[ERROR] - Commit Transaction failed: ")),
                 qPrintable(DbTestFixture::logText()));
        // Nothing of the pass holds the file: another program can begin to write while the reader reads.
        QVERIFY(fault.disarm());
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 0);

        // The next pass runs in a transaction of its own and commits.
        QCOMPARE(log.importPass(), 1);
        QCOMPARE(
            run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("UniqueID=?"), {guid.toString()}),
            1);
        QCOMPARE(fault.finish(), 0);
    }

    // A pass that was rolled back is tried again by the next call, though the application has not
    // written the log since: its sessions must not wait for the next session to be logged.
    void rolledBackPassIsTriedAgainOnAnUnchangedLog_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<bool>("failsWhenFound");
        for (const bool failsWhenFound : {true, false}) {
            const char* pass = failsWhenFound ? "the pass of the log found" : "the pass of the log changed";
            QTest::addRow("SQLite, %s", pass) << EngineDatabase::SQLite << failsWhenFound;
            QTest::addRow("SQL Server, %s", pass) << EngineDatabase::SqlServer << failsWhenFound;
        }
    }

    void rolledBackPassIsTriedAgainOnAnUnchangedLog()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(bool, failsWhenFound);
        HV_OPEN_RUN(run, engine);
        const QString folder = run.fixture.homePath() + QStringLiteral("/Library/Logs/Halvora");
        QVERIFY(QDir().mkpath(folder));
        LogFile log(folder);
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        log.write(logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), first));

        std::unique_ptr<CommitFault> fault;
        if (failsWhenFound) {
            fault = std::make_unique<CommitFault>(run, engine);
            QVERIFY(fault->armed());
        }
        ConnectionImporter importer;
        if (!failsWhenFound) {
            QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 1);
            log.append(logLine(QStringLiteral("222"), utc(11, 0), utc(11, 30), second));
            QVERIFY(log.setModifiedLater());
            fault = std::make_unique<CommitFault>(run, engine);
            QVERIFY(fault->armed());
            QVERIFY(!importer.import());
        }
        QVERIFY(fault->disarm());
        const int storedBefore = run.count(QStringLiteral("HalvoraConnection"));
        QCOMPARE(storedBefore, failsWhenFound ? 0 : 1);

        QVERIFY(importer.import());
        const QUuid retried = failsWhenFound ? first : second;
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("UniqueID=?"),
                           {retried.toString()}),
                 1);
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), storedBefore + 1);
        // Once a pass stood, the unchanged log is not read again.
        QVERIFY(!importer.import());
        QCOMPARE(fault->finish(), 0);
    }

    // A deleted partner and a live one with the same address (written by another program): the session
    // goes to the live partner. Bringing the deleted one back would be refused as a second partner of
    // the address, and the refusal would undo the whole pass.
    void sharedAddressGoesToTheLivePartner_data() { RecordsTest::addEngineRows(); }

    void sharedAddressGoesToTheLivePartner()
    {
        QFETCH(EngineDatabase::Engine, engine);
        HV_OPEN_RUN(run, engine);
        const std::unique_ptr<Partner> deleted =
            TestData::storePartner(QStringLiteral("Deleted"), -1, QStringLiteral("111"));
        deleted->Delete();
        const std::unique_ptr<Partner> live =
            TestData::storePartner(QStringLiteral("Live"), -1, QStringLiteral("112"));
        QVERIFY(run.database.exec(QStringLiteral("UPDATE Halvora SET Address='111'")));
        LogFile log(run.fixture.workPath());
        log.write(logLine(QStringLiteral("111"), utc(10, 0), utc(10, 30), QUuid::createUuid()));

        QCOMPARE(log.importPass(), 1);
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection"), QStringLiteral("Halvora_ID=?"),
                           {live->halvora()->ID}),
                 1);
        QCOMPARE(run.count(QStringLiteral("Partner")), 2);
        QCOMPARE(run.value(QStringLiteral("SELECT IsDeleted FROM Partner WHERE ID=?"), {deleted->ID}),
                 QStringLiteral("1"));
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
    // back where the tree shows it. The tree shows the groups of a loop of parents below its root.
    void restoredPartnerIsShownInTheTree_data()
    {
        QTest::addColumn<bool>("groupDeleted");
        QTest::addColumn<bool>("parentDeleted");
        QTest::addColumn<bool>("loop");
        QTest::newRow("its group deleted") << true << false << false;
        QTest::newRow("the group above its group deleted") << false << true << false;
        QTest::newRow("its group still there") << false << false << false;
        QTest::newRow("its group in a loop of parents") << false << false << true;
        QTest::newRow("a deleted group in the loop above its group") << false << true << true;
    }

    void restoredPartnerIsShownInTheTree()
    {
        QFETCH(bool, groupDeleted);
        QFETCH(bool, parentDeleted);
        QFETCH(bool, loop);
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        DBObjectManager* db = DBObjectManager::current();
        const int parent = TestData::storeGroup(QStringLiteral("Customers"));
        const int group = TestData::storeGroup(QStringLiteral("Smith & Co"), parent);
        if (loop) {
            QVERIFY(run.database.exec(
                QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID = ? WHERE ID = ?"), {group, parent}));
        }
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

    // The database ends the pass's transaction itself: the disk fills up in the middle of a pass (SQLite's
    // limit on the file's pages stands for the full file system). The pass stops there: nothing of it is
    // committed, no statement runs outside its transaction, no ID record is left without its partner;
    // once there is room again the next pass stores every session once.
    void fullDiskEndsThePassAndTheNextOneStoresItWhole()
    {
        HV_OPEN_RUN(run, EngineDatabase::SQLite);
        LogFile log(run.fixture.workPath());
        const int sessions = 2000;
        const int addresses = 303;
        QByteArray lines;
        for (int i = 0; i < sessions; ++i) {
            const QDateTime start = utc(8, 0).addSecs(600LL * i);
            lines += logLine(QString::number(100000 + i % addresses), start, start.addSecs(300),
                             QUuid::createUuid());
        }
        log.write(lines);
        const int partnersBefore = run.count(QStringLiteral("Partner"));
        QSqlQuery pragma(DBObjectManager::current()->database());
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next());
        const int pages = pragma.value(0).toInt();
        pragma.finish();
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 16)));
        pragma.finish();
        DbTestFixture::clearLog();

        QCOMPARE(log.importPass(), -1);
        const auto orphans = [&run] {
            return run.count(QStringLiteral("Halvora"), QStringLiteral("Partner_ID NOT IN (SELECT ID FROM Partner)"));
        };
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), 0);
        QCOMPARE(run.count(QStringLiteral("Partner")), partnersBefore);
        QCOMPARE(orphans(), 0);
        QVERIFY2(!DbTestFixture::logText().contains(QStringLiteral("no transaction is active")) &&
                     !DbTestFixture::logText().contains(QStringLiteral("no such savepoint")),
                 qPrintable(DbTestFixture::logText()));

        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
        pragma.finish();
        QCOMPARE(log.importPass(), sessions);
        QCOMPARE(log.importPass(), 0);
        QCOMPARE(run.count(QStringLiteral("HalvoraConnection")), sessions);
        QCOMPARE(run.count(QStringLiteral("Partner")), partnersBefore + addresses);
        QCOMPARE(orphans(), 0);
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
