// Every file the program reads or appends to from outside, planted as what a hostile user or a careless
// tool may leave at its place: a named pipe (which has no end, and whose opening waits for a writer), a
// link to an endless device, and a regular file holding one line of 20 MB without a line end. Each reader
// answers within a second with a message (in the log, on the debug output, or in the box of the dialog
// where the user asked), and nothing of the program waits.

#include "appsettings.h"
#include "connectionimporter.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "importconnectionsform.h"
#include "logging.h"
#include "nativeapi.h"
#include "recordingsimporter.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

const QString twentyMegabytes = QStringLiteral("20 MB line");
const QString pipe = QStringLiteral("named pipe");
const QString endlessDevice = QStringLiteral("link to /dev/zero");

// What "at once" allows: a reader that waits on a pipe or reads an endless device never answers. The
// address sanitizer makes every byte's handling several times slower, and a loaded machine slows it
// again: the pass over a 20 MB line takes 0.7 s under the sanitizer on a quiet machine.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 answersWithinMs = 3000;
#else
constexpr qint64 answersWithinMs = 1000;
#endif

// The debug output of the program's code while the test looks at it.
QStringList debugOutput;

void keepDebugOutput(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        debugOutput << message;
}

// Puts the hostile file of the kind at the path; false when it could not be made.
bool plant(const QString& kind, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == pipe)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == endlessDevice)
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(20 * 1024 * 1024, 'x')) == 20 * 1024 * 1024;
}

} // namespace

class TestOutsideFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log file's reader reports on the debug output, which the tests' environment switches off.
        static QLoggingCategory::CategoryFilter rules = nullptr;
        rules = QLoggingCategory::installFilter([](QLoggingCategory* category) {
            if (rules)
                rules(category);
            if (qstrcmp(category->categoryName(), "default") == 0)
                category->setEnabled(QtDebugMsg, true);
        });
    }

    void readerAnswersAtOnce_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("kind");
        // Where the message is: "log", "debug" or "box", and a part of it.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        const QString notRegular = QStringLiteral("is not a regular file");
        for (const QString& kind : {pipe, endlessDevice, twentyMegabytes}) {
            const bool huge = kind == twentyMegabytes;
            const auto row = [&kind](const char* reader, const char* where, const QString& message) {
                QTest::addRow("%s, %s", reader, qPrintable(kind))
                    << QString::fromLatin1(reader) << kind << QString::fromLatin1(where) << message;
            };
            row("connection log", "log", huge ? QStringLiteral("longer than 4096 characters") : notRegular);
            row("recording header", "log", huge ? QStringLiteral("is too old or corrupt") : notRegular);
            row("preferences", "log", huge ? QStringLiteral("is larger than 262144 bytes") : notRegular);
            row("settings file", "log", huge ? QStringLiteral("is larger than 1048576 bytes") : notRegular);
            // The log is only appended to: a large one takes the line as ever.
            if (huge)
                row("log file", "log", QStringLiteral("after the planted file"));
            else
                row("log file", "debug", QStringLiteral("Could not open log file"));
            row("file chosen for import", "box",
                huge ? QStringLiteral("No new connections imported.") : QStringLiteral("Please check your input."));
        }
    }

    void readerAnswersAtOnce()
    {
        QFETCH(QString, reader);
        QFETCH(QString, kind);
        QFETCH(QString, where);
        QFETCH(QString, message);
        DbTestFixture fixture;
        fixture.writeSettings();
        debugOutput.clear();
        QStringList boxes;
        std::function<void()> read;
        QString planted;

        if (reader == QLatin1String("connection log")) {
            QVERIFY(fixture.openSQLite());
            planted = fixture.homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
            read = [] {
                ConnectionImporter importer;
                importer.import();
            };
        } else if (reader == QLatin1String("recording header")) {
            const QString folder = fixture.workPath() + QStringLiteral("/recordings");
            planted = folder + QStringLiteral("/session.hvs");
            RecordingsImporter::FileAmount = 0;
            read = [folder] {
                RecordingsImporter::FindSessionRecords(folder);
                RecordingsImporter::FindSessionRecords(folder);
            };
        } else if (reader == QLatin1String("preferences")) {
            planted = NativeAPI::halvoraPreferencesPath();
            read = [] {
                NativeAPI::getHalvoraVersion(QString());
                NativeAPI::getHalvoraVersion(QString());
            };
        } else if (reader == QLatin1String("settings file")) {
            // The settings file of the working folder, read first at every start.
            QFile::remove(gProfileFileName);
            planted = fixture.workPath() + QLatin1Char('/') + gProfileFileName;
            // The program's start: the settings, then the log's beginning, which says what was not read.
            read = [] {
                AppSettings::Init();
                Logging::resetForTesting();
                Logging::LogBegin();
            };
        } else if (reader == QLatin1String("log file")) {
            const QString folder = fixture.workPath() + QStringLiteral("/logs");
            fixture.writeSettings({{QStringLiteral("loggingPath"), folder}});
            planted = folder + QLatin1Char('/') + gLogfileName;
            read = [] { Logging::LogInfo(QStringLiteral("after the planted file")); };
        } else {
            QVERIFY(fixture.openSQLite());
            planted = fixture.workPath() + QStringLiteral("/chosen.txt");
            read = [&planted, &boxes] {
                ImportConnectionsForm form(nullptr);
                DialogTest::show(form);
                QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("lineEditConnectionFile")), planted);
                ModalBoxAnswerer answerer(QMessageBox::Ok);
                DialogTest::click(form.findChild<QPushButton*>(QStringLiteral("pushButtonOK")));
                for (const ModalBoxAnswerer::SeenBox& box : answerer.boxes())
                    boxes << box.text;
            };
        }
        // What the reader logs is the whole log then; the log file's reader has the planted file as its log,
        // which is read back only where it is a regular file.
        const bool logged = where == QLatin1String("log");
        if (logged && reader != QLatin1String("log file"))
            DbTestFixture::clearLog();
        QVERIFY(plant(kind, planted));

        QtMessageHandler previous = qInstallMessageHandler(keepDebugOutput);
        QElapsedTimer clock;
        clock.start();
        read();
        const qint64 elapsed = clock.elapsed();
        qInstallMessageHandler(previous);

        QVERIFY2(elapsed < answersWithinMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        const QStringList said = logged                            ? QStringList{DbTestFixture::logText().right(4000)}
                                 : where == QLatin1String("debug") ? debugOutput
                                                                   : boxes;
        const QString all = said.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(message), qPrintable(all));
        // Said once, however often the reader came.
        if (logged && reader != QLatin1String("log file"))
            QVERIFY2(all.count(message) == 1, qPrintable(all));
        if (where == QLatin1String("box"))
            QCOMPARE(boxes.size(), 1);
    }
};

QTEST_MAIN(TestOutsideFiles)
#include "test_outsidefiles.moc"
