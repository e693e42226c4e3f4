// The stand-in Halvora application, run as a real child process, and what the program makes of what
// it leaves behind.

#include "appsettings.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "dbtestfixture.h"
#include "halvoraconnection.h"
#include "recordingsimporter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// The "-B" form: Base64 of the password's 32-bit little-endian code units and one zero unit.
QString base64Password(const QString& password)
{
    // Example: the password "a" gives the units 0x61 and 0, that is the eight bytes 61 00 00 00 00
    // 00 00 00 before Base64.
    QByteArray bytes;
    // toUcs4 yields one unit per code point, so a character outside the basic plane is one unit
    // here, not two.
    QList<uint> units = password.toUcs4();
    units.append(0);
    for (const uint unit : units) {
        // Shift 0 comes first, so the lowest byte of each unit is written first (little-endian).
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((unit >> shift) & 0xff);
    }
    return QString::fromLatin1(bytes.toBase64());
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after a trailing newline, so a file of one line counts
    // as one line. A file that cannot be opened yields an empty list, which the tests read as "no
    // log".
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestHalvoraStandIn : public QObject {
    Q_OBJECT

private:
    // Created anew in init and destroyed in cleanup, so each test has its own home and work
    // folders.
    std::unique_ptr<DbTestFixture> fixture;

    // The child program appends one JSON line per run to this file, which it finds through the
    // HALVORA_STANDIN_RECORD environment variable.
    QString recordPath() const { return fixture->workPath() + QStringLiteral("/standin-record.jsonl"); }
    QString logPath() const
    {
        // Lies under the fixture's home, because runStandIn points HOME there.
        return fixture->homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
    }

    // Runs the program to completion with HOME, LOGNAME and the record path set. A timeout of 30 s
    // or a crash returns -1, which differs from the exit codes 0, 1 and 2 the tests expect. The
    // program can be replaced, as the bundle test does.
    int runStandIn(const QStringList& arguments, const QString& program = QStringLiteral(HV_HALVORA_STANDIN))
    {
        QProcess standIn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), fixture->homePath());
        environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("jdoe"));
        environment.insert(QStringLiteral("HALVORA_STANDIN_RECORD"), recordPath());
        standIn.setProcessEnvironment(environment);
        standIn.start(program, arguments);
        if (!standIn.waitForFinished(30000) || standIn.exitStatus() != QProcess::NormalExit)
            return -1;
        return standIn.exitCode();
    }

    QJsonObject lastRecord() const
    {
        const QStringList records = readLines(recordPath());
        // With no record the result is an empty object, so every value read from it is empty and
        // the comparisons fail.
        return records.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(records.last().toUtf8()).object();
    }

private slots:
    void init() { fixture = std::make_unique<DbTestFixture>(); }
    void cleanup()
    {
        // FileList and FileAmount are static, so they would otherwise carry over into the next
        // test.
        RecordingsImporter::FileList.clear();
        RecordingsImporter::FileAmount = 0;
        fixture.reset();
    }

    void sessionCommandLine_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("asBase64");
        QTest::newRow("plain -P") << "secret" << false;
        QTest::newRow("-B ASCII") << "secret" << true;
        QTest::newRow("-B non-ASCII") << QString::fromUtf8("p\xc3\xa4ss \xf0\x9d\x84\x9e") << true;
        // An empty password still gets the zero unit, so four zero bytes are encoded.
        QTest::newRow("-B empty") << "" << true;
    }

    void sessionCommandLine()
    {
        QFETCH(QString, password);
        QFETCH(bool, asBase64);
        const QStringList arguments = {QStringLiteral("-i"),
                                       QStringLiteral("123456789"),
                                       asBase64 ? QStringLiteral("-B") : QStringLiteral("-P"),
                                       asBase64 ? base64Password(password) : password,
                                       QStringLiteral("--mode"),
                                       QStringLiteral("fileTransfer"),
                                       QStringLiteral("--quality"),
                                       QStringLiteral("2")};
        QCOMPARE(runStandIn(arguments), 0);

        const QJsonObject record = lastRecord();
        // The record keeps the command line exactly as passed.
        QCOMPARE(record.value(QStringLiteral("arguments")).toVariant().toStringList(), arguments);
        QCOMPARE(record.value(QStringLiteral("id")).toString(), QStringLiteral("123456789"));
        // The record holds the decoded password, so the -P row and the -B rows compare against the
        // same plain text.
        QCOMPARE(record.value(QStringLiteral("password")).toString(), password);
        QCOMPARE(record.value(QStringLiteral("mode")).toString(), QStringLiteral("fileTransfer"));
        QCOMPARE(record.value(QStringLiteral("quality")).toString(), QStringLiteral("2"));

        const QStringList log = readLines(logPath());
        // One session writes exactly one line to the connection log.
        QCOMPARE(log.size(), 1);
        const std::optional<ConnectionLogLine> line = ConnectionLogLine::parse(log.first());
        QVERIFY(line);
        QCOMPARE(line->address, QStringLiteral("123456789"));
        QCOMPARE(line->user, QStringLiteral("jdoe"));
        // Without --standin-duration a session lasts 60 s.
        QCOMPARE(line->durationSecs(), qint64(60));
        QVERIFY(!line->guid.isNull());
        // The finish is the current time, give or take two minutes.
        QVERIFY(qAbs(line->finish.secsTo(QDateTime::currentDateTimeUtc())) < 120);
    }

    void wrongCommandLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"-i", "1", "--bogus"};
        QTest::newRow("no ID") << QStringList{"--mode", "remoteControl"};
        QTest::newRow("-B not Base64") << QStringList{"-i", "1", "-B", "***"};
        QTest::newRow("-B without the zero unit") << QStringList{"-i", "1", "-B", "YQAAAA=="};
        QTest::newRow("-B not whole units") << QStringList{"-i", "1", "-B", "YQAA"};
        QTest::newRow("bad start") << QStringList{"-i", "1", "--standin-start", "yesterday"};
    }

    void wrongCommandLinesAreRefused()
    {
        QFETCH(QStringList, arguments);
        // Every refused command line exits with 2 and creates no connection log.
        QCOMPARE(runStandIn(arguments), 2);
        QVERIFY(!QFile::exists(logPath()));
    }

    void playingARecordingWritesNoLogLine()
    {
        const QString recording = fixture->workPath() + QStringLiteral("/some.hvs");
        // Opening for writing creates an empty file, which is all --play needs.
        QFile(recording).open(QIODevice::WriteOnly);
        QCOMPARE(runStandIn({QStringLiteral("--play"), recording}), 0);
        QCOMPARE(lastRecord().value(QStringLiteral("play")).toString(), recording);
        QVERIFY(!QFile::exists(logPath()));
        // A recording that does not exist makes the program exit with 1.
        QCOMPARE(runStandIn({QStringLiteral("--play"), recording + QStringLiteral(".missing")}), 1);
    }

    void whatItLeavesBehindIsImportedAndIndexed()
    {
        // At a rate of 60 an hour, the 1800 s session below costs 1800 / 3600 × 60 = 30.
        QVERIFY(fixture->openSQLite({{QStringLiteral("standardRate"), QStringLiteral("60")}}));
        const QString recordings = fixture->workPath() + QStringLiteral("/recordings");
        // The start text is read with the day before the month, and the session ends 1800 s (30
        // minutes) later.
        QCOMPARE(runStandIn({QStringLiteral("-i"), QStringLiteral("123 456 789"),
                             QStringLiteral("--standin-start"), QStringLiteral("01-02-2009 10:00:00"),
                             QStringLiteral("--standin-duration"), QStringLiteral("1800"),
                             QStringLiteral("--standin-user"), QStringLiteral("John Smith"),
                             QStringLiteral("--standin-recording"), recordings}),
                 0);

        // The connection is in the database right after the importer is constructed, before any
        // call to import.
        ConnectionImporter importer;
        QList<HalvoraConnection*> connections = DBObjectManager::current()->getAllHalvoraConnections();
        QCOMPARE(connections.size(), 1);
        HalvoraConnection* connection = connections.first();
        QCOMPARE(connection->Start, QDateTime(QDate(2009, 2, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(connection->Finish, QDateTime(QDate(2009, 2, 1), QTime(10, 30), Qt::UTC));
        QCOMPARE(connection->WindowsUser, QStringLiteral("John Smith"));
        QCOMPARE(connection->Price, 30.0);
        const QUuid guid = connection->UniqueID;
        // The returned objects belong to the caller.
        qDeleteAll(connections);

        // The recording's header names the same session.
        QVERIFY(RecordingsImporter::FindSessionRecords(recordings));
        // The recording is found exactly once, under the same UniqueID as the imported connection.
        QCOMPARE(RecordingsImporter::FileList.count(guid), 1);
        const RecordingsImporter::ConnectionStruct recording = RecordingsImporter::FileList.value(guid);
        // The date is written as year.month.day with dots, and the start time as hours:minutes
        // followed by "h".
        QCOMPARE(recording.date, QStringLiteral("2009.02.01"));
        QCOMPARE(recording.startTime, QStringLiteral("10:00h"));
        QCOMPARE(recording.folderPath, recordings);

        // A second session appended later is picked up by the timer's next pass.
        QTest::qWait(20);
        QCOMPARE(runStandIn({QStringLiteral("-i"), QStringLiteral("42"), QStringLiteral("--standin-lines"),
                             QStringLiteral("3")}),
                 0);
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Moves the log's modification time 5 s ahead, so it is surely later than when the first
        // pass read the file.
        QVERIFY(log.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        QVERIFY(importer.import());
        QList<HalvoraConnection*> all = DBObjectManager::current()->getAllHalvoraConnections();
        // The same line three times is one connection.
        QCOMPARE(all.size(), 2);
        qDeleteAll(all);
    }

    void installedAsBundleItIsWhatGetsStarted()
    {
        fixture->writeSettings();
        // Restricts the search to an empty folder under the work path, so only the bundle copied
        // into the fixture's home can be found. The call without an argument at the end restores
        // the normal search.
        AppSettings::resetHalvoraSearchForTesting(fixture->workPath() + QStringLiteral("/Applications"));
        const QString executable =
            fixture->homePath() + QStringLiteral("/Halvora.app/Contents/MacOS/Halvora");
        QVERIFY(QDir().mkpath(QFileInfo(executable).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(HV_HALVORA_STANDIN), executable));
        // The search finds the executable inside the bundle, not the bundle folder.
        QCOMPARE(AppSettings::getHalvoraExecutablePath(), executable);
        QCOMPARE(
            runStandIn({QStringLiteral("-i"), QStringLiteral("7")}, AppSettings::getHalvoraExecutablePath()),
            0);
        // The copied program behaves like the original and writes one log line.
        QCOMPARE(readLines(logPath()).size(), 1);
        AppSettings::resetHalvoraSearchForTesting();
    }
};

QTEST_MAIN(TestHalvoraStandIn)
#include "test_halvorastandin.moc"
