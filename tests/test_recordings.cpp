// The index of session recordings by the GUID in their text headers.

#include "dbtestfixture.h"
#include "recordingheader.h"
#include "recordingsimporter.h"

#include <QBuffer>
#include <QTest>

#include <memory>

namespace {

// This is the GUID the helpers write by default. The tests compare parsed results to this exact
// text, lower case and braces included.
const QString guidText = QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}");

// Builds a whole header: Date, GUID, ClientID and ServerID lines, closed by BEGIN. The guid
// argument puts another GUID, or another spelling of one, into the same layout.
QByteArray header(const QByteArray& guid = guidText.toLatin1())
{
    return "HVS session recording\nDate: 2009.02.01 14:05:33\nGUID: " + guid +
           "\nClientID: 123456789\nServerID: 987654321\nBEGIN\n";
}

} // namespace

// RecordingsImporter keeps FileAmount and FileList as static state, so init and cleanup reset them
// and no test sees another test's files. Each test gets a new fixture and its own recordings
// folder.
class TestRecordings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DbTestFixture> fixture;
    QString folder;

    // QVERIFY and QCOMPARE return from this helper, not from the calling test. A failed write is
    // recorded as a failure, but the test goes on running.
    void writeRecording(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // Parses from a QBuffer over a copy of content, so no file is involved. hasGuid receives
    // RecordingHeader::read's return value, which the tests take as "a GUID was found".
    static RecordingsImporter::ConnectionStruct readHeader(const QByteArray& content, bool* hasGuid = nullptr)
    {
        QByteArray data = content;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        RecordingsImporter::ConnectionStruct recording;
        const bool found = RecordingHeader::read(buffer, recording);
        if (hasGuid)
            *hasGuid = found;
        return recording;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        fixture->writeSettings();
        folder = fixture->workPath() + QStringLiteral("/recordings");
        QDir().mkpath(folder);
        // Starting from 0 means the first scan in a test reports a change only when the folder
        // holds recordings.
        RecordingsImporter::FileAmount = 0;
        RecordingsImporter::FileList.clear();
    }

    void cleanup()
    {
        RecordingsImporter::FileList.clear();
        fixture.reset();
    }

    void headerFields()
    {
        bool hasGuid = false;
        const RecordingsImporter::ConnectionStruct recording =
            readHeader(header() + "\x01\x02binary", &hasGuid);
        QVERIFY(hasGuid);
        QCOMPARE(recording.guid, guidText);
        QCOMPARE(recording.date, QStringLiteral("2009.02.01"));
        // Date and time are split from the one Date line, and the time keeps only hours and
        // minutes: 14:05:33 becomes "14:05h".
        QCOMPARE(recording.startTime, QStringLiteral("14:05h"));
        // The old greedy pattern leaves only the last digit in the number's group; nothing reads these.
        QCOMPARE(recording.clientID, 9);
        // ServerID 987654321 ends in 1 and ClientID 123456789 ends in 9, which matches the
        // last-digit rule described above.
        QCOMPARE(recording.serverID, 1);
    }

    void headerEndsAtBeginOrTwentyLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasGuid");
        // BEGIN ends the header before the GUID line is reached, so that GUID is not taken.
        QTest::newRow("BEGIN first") << QByteArray("BEGIN\nGUID: " + guidText.toLatin1() + "\n") << false;
        // The line holding BEGIN is still read, so a GUID on that same line is found.
        QTest::newRow("GUID on the BEGIN line")
            << QByteArray("x BEGIN GUID: " + guidText.toLatin1() + "\n") << true;
        QTest::newRow("GUID on line 20")
            << QByteArray(QByteArray("noise\n").repeated(19) + "GUID: " + guidText.toLatin1()) << true;
        QTest::newRow("GUID on line 21")
            << QByteArray(QByteArray("noise\n").repeated(20) + "GUID: " + guidText.toLatin1()) << false;
        // With CRLF line ends, the trailing \r must not become part of the GUID.
        QTest::newRow("CRLF lines") << QByteArray(header().replace("\n", "\r\n")) << true;
        // Without braces, the GUID is not recognised.
        QTest::newRow("no braces") << QByteArray("GUID: 6f9619ff-8b86-d011-b42d-00c04fc964ff\nBEGIN\n")
                                   << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The explicit lengths 7 and 8 keep the NUL bytes that a plain literal would cut off.
        // "GUID" followed by a NUL instead of ": " still yields the GUID.
        QTest::newRow("NUL bytes") << QByteArray(QByteArray("\0\0GUID\0", 7) + guidText.toLatin1() +
                                                 QByteArray("\0\nBEGIN\n", 8))
                                   << true;
        QTest::newRow("invalid UTF-8")
            << QByteArray("\xff\xfe\xc3GUID: " + guidText.toLatin1() + " \xe2\x82\n") << true;
        // A huge first line is taken in pieces that count as lines; nothing far into the file is read.
        QTest::newRow("no line ends") << QByteArray(QByteArray(RecordingHeader::maxLineBytes * 25, 'x') +
                                                    "GUID: " + guidText.toLatin1())
                                      << false;
    }

    void headerEndsAtBeginOrTwentyLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasGuid);
        bool found = false;
        const RecordingsImporter::ConnectionStruct recording = readHeader(content, &found);
        QCOMPARE(found, hasGuid);
        if (hasGuid)
            QCOMPARE(recording.guid, guidText);
    }

    // Later GUID and Date lines before BEGIN replace earlier ones, so the result holds the second
    // of each.
    void laterLinesOverwriteEarlierOnes()
    {
        const QByteArray content =
            "GUID: {11111111-1111-1111-1111-111111111111}\nDate: 2001.01.01 01:01:01\n"
            "GUID: {22222222-2222-2222-2222-222222222222}\nDate: 2002.02.02 02:02:02\nBEGIN\n";
        const RecordingsImporter::ConnectionStruct recording = readHeader(content);
        QCOMPARE(recording.guid, QStringLiteral("{22222222-2222-2222-2222-222222222222}"));
        QCOMPARE(recording.date, QStringLiteral("2002.02.02"));
        QCOMPARE(recording.startTime, QStringLiteral("02:02h"));
    }

    // filePath is set first so clear has a field from outside the header to empty. Afterwards both
    // IDs must be 0 and every text must be empty but not null, like a freshly built struct.
    void clearEmptiesEveryField()
    {
        RecordingsImporter::ConnectionStruct recording = readHeader(header());
        recording.filePath = QStringLiteral("/x");
        recording.clear();
        QCOMPARE(recording.clientID, 0);
        QCOMPARE(recording.serverID, 0);
        for (const QString* text : {&recording.guid, &recording.filePath, &recording.folderPath,
                                    &recording.startTime, &recording.date})
            QVERIFY(text->isEmpty() && !text->isNull());
        const RecordingsImporter::ConnectionStruct fresh;
        QVERIFY(fresh.guid.isEmpty() && !fresh.guid.isNull() && !fresh.date.isNull());
    }

    // FindSessionRecords returns true only when the number of .hvs files differs from FileAmount,
    // and only then rebuilds FileList. An empty folder with FileAmount at 0 returns false.
    void rescanOnlyWhenTheCountChanges()
    {
        QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
        QCOMPARE(RecordingsImporter::FileAmount, 0);

        writeRecording(QStringLiteral("first.hvs"), header());
        QVERIFY(RecordingsImporter::FindSessionRecords(folder));
        QCOMPARE(RecordingsImporter::FileAmount, 1);
        QCOMPARE(RecordingsImporter::FileList.size(), 1);
        const RecordingsImporter::ConnectionStruct found =
            RecordingsImporter::FileList.value(QUuid(guidText));
        QCOMPARE(found.filePath, folder + QStringLiteral("/first.hvs"));
        QCOMPARE(found.folderPath, folder);
        QVERIFY(!RecordingsImporter::FindSessionRecords(folder));

        // A file replaced while the count stays goes unnoticed.
        writeRecording(QStringLiteral("first.hvs"), header("{22222222-2222-2222-2222-222222222222}"));
        QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
        QVERIFY(RecordingsImporter::FileList.contains(QUuid(guidText)));

        // other.txt and a folder named folder.hvs leave the count at 1, because only files ending
        // in .hvs count.
        writeRecording(QStringLiteral("other.txt"), header());
        QVERIFY(!RecordingsImporter::FindSessionRecords(folder));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("folder.hvs")));
        QVERIFY(!RecordingsImporter::FindSessionRecords(folder));

        // An upper-case extension counts too. The count goes from 1 to 2, so the folder is scanned
        // again.
        writeRecording(QStringLiteral("SECOND.HVS"), header());
        QVERIFY(RecordingsImporter::FindSessionRecords(folder));
        QCOMPARE(RecordingsImporter::FileAmount, 2);
        QCOMPARE(RecordingsImporter::FileList.size(), 2);
    }

    // FileList can hold several entries under one key, so two files with one GUID both stay. The
    // upper-case GUID maps to the same QUuid, and its stored text comes back in lower case.
    void sameGuidKeepsBothFilesAndCaseDoesNotMatter()
    {
        writeRecording(QStringLiteral("a.hvs"), header());
        writeRecording(QStringLiteral("b.hvs"), header(guidText.toUpper().toLatin1()));
        QVERIFY(RecordingsImporter::FindSessionRecords(folder));
        const QList<RecordingsImporter::ConnectionStruct> both =
            RecordingsImporter::FileList.values(QUuid(guidText));
        QCOMPARE(both.size(), 2);
        for (const RecordingsImporter::ConnectionStruct& recording : both)
            QCOMPARE(recording.guid, guidText);
    }

    // old.hvs puts BEGIN before its GUID, and empty.hvs has no bytes. All four files count toward
    // FileAmount, but only good.hvs enters FileList, and each of the others gets a log line naming
    // it.
    void illegalHeadersAreLoggedAndLeftOut()
    {
        writeRecording(QStringLiteral("good.hvs"), header());
        writeRecording(QStringLiteral("old.hvs"), "BEGIN\nGUID: " + guidText.toLatin1() + "\n");
        QByteArray garbage;
        for (int i = 0; i < 100000; ++i)
            garbage += char((i * 131 + 7) % 256);
        writeRecording(QStringLiteral("garbage.hvs"), garbage);
        writeRecording(QStringLiteral("empty.hvs"), QByteArray());

        QVERIFY(RecordingsImporter::FindSessionRecords(folder));
        QCOMPARE(RecordingsImporter::FileAmount, 4);
        QCOMPARE(RecordingsImporter::FileList.size(), 1);
        const QString log = fixture->logText();
        for (const char* name : {"old.hvs", "garbage.hvs", "empty.hvs"}) {
            QVERIFY2(
                log.contains(
                    QStringLiteral("[INFO] - Recording: IllegalHeader - File (") + QLatin1String(name) +
                    QStringLiteral(") is too old or corrupt. This file cannot be attached to a connection.")),
                name);
        }
        // A valid header is never logged.
        QVERIFY(!log.contains(QStringLiteral("good.hvs")));
    }

    void missingFolderHoldsNoFiles()
    {
        // The nonzero start shows that a missing folder still counts as a change, from 3 to 0, and
        // returns true.
        RecordingsImporter::FileAmount = 3;
        QVERIFY(RecordingsImporter::FindSessionRecords(folder + QStringLiteral("/missing")));
        QCOMPARE(RecordingsImporter::FileAmount, 0);
        QVERIFY(RecordingsImporter::FileList.isEmpty());
        // No folder set: recordings lying in the working folder are not taken for the recording folder.
        QFile stray(QDir::current().filePath(QStringLiteral("stray.hvs")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write(header());
        stray.close();
        // An empty path returns false and leaves FileAmount at 0, even with stray.hvs lying in the
        // current directory.
        QVERIFY(!RecordingsImporter::FindSessionRecords(QString()));
        QCOMPARE(RecordingsImporter::FileAmount, 0);
        // Removing the file keeps the working folder free of stray recordings for later tests.
        QVERIFY(stray.remove());
    }
};

QTEST_MAIN(TestRecordings)
#include "test_recordings.moc"
