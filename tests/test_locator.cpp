// Where the Halvora application is found, its version from its property list, its log and recording
// folders.

#include "appsettings.h"
#include "constants.h"
#include "dbtestfixture.h"
#include "nativeapi.h"
#include "nestedpropertylist.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QTest>

#include <plist/plist.h>

#include <memory>

namespace {

void makeExecutableFile(const QString& path)
{
    // mkpath creates every missing folder on the way, so a path deep inside a bundle can be made
    // in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY inside this void helper ends only the helper on failure; the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The owner's execute bit is added to the permissions the new file got, so a check for an
    // executable file accepts this stub.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Lays out the application as a bundle, with its executable at Halvora.app/Contents/MacOS/Halvora
// under the given folder. The tests set this against a bare executable file named Halvora.app, and
// the search accepts both.
void makeBundle(const QString& folder)
{
    makeExecutableFile(folder + QStringLiteral("/Halvora.app/Contents/MacOS/Halvora"));
}

// The two encodings of the property-list library. The data rows carry them as int, and the tests
// cast them back.
enum class PlistFormat { Xml, Binary };

// The application's preferences as the application writes them, through the property-list library.
void writePreferences(plist_t root, PlistFormat format)
{
    // plist_to_xml and plist_to_bin allocate the buffer and report its length here.
    char* data = nullptr;
    uint32_t length = 0;
    if (format == PlistFormat::Xml)
        plist_to_xml(root, &data, &length);
    else
        plist_to_bin(root, &data, &length);
    // The bytes are copied before the buffer is freed with the free function that matches its
    // encoding.
    const QByteArray bytes(data, length);
    if (format == PlistFormat::Xml)
        plist_to_xml_free(data);
    else
        plist_to_bin_free(data);
    // Frees the whole tree, including the version node passed in, so callers hand the root over
    // and must not use it afterwards.
    plist_free(root);

    // Writes exactly where NativeAPI reads, so the reader under test and this writer agree on the
    // file; its parent folder is created first.
    QDir().mkpath(QFileInfo(NativeAPI::halvoraPreferencesPath()).absolutePath());
    QFile file(NativeAPI::halvoraPreferencesPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds a dictionary with a second key beside Version, so the reader has to find the key by name.
// The dictionary takes ownership of the version node.
plist_t preferencesWithVersion(plist_t version)
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "SessionRecorderDirectory", plist_new_string("/tmp/recordings"));
    plist_dict_set_item(root, "Version", version);
    return root;
}

} // namespace

// Each test gets a new fixture in init. Locating the application is pointed at the test's own
// folders, and cleanup undoes both in the reverse order.
class TestLocator : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can build a new fixture and cleanup can destroy it.
    std::unique_ptr<DbTestFixture> fixture;
    // The folder the search treats as the applications folder. It lies inside the fixture's work
    // path.
    QString applications;

private slots:
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        fixture->writeSettings();
        // Never the machine's own applications folder.
        applications = fixture->workPath() + QStringLiteral("/Applications");
        QDir().mkpath(applications);
        // Points the search at the test's applications folder, so a test's answers come only from
        // folders it made itself.
        AppSettings::resetHalvoraSearchForTesting(applications);
    }

    void cleanup()
    {
        // Called without a folder to undo the redirection before the fixture, and with it the
        // folders, goes away.
        AppSettings::resetHalvoraSearchForTesting();
        fixture.reset();
    }

    // A sibling bundle and an entry in the applications folder both exist. With the portable flag
    // set and the current folder at portable/HVManager, the sibling wins and is given relative to
    // the current folder.
    void portableCopyUsesItsSiblingFolderAtEveryCall()
    {
        const QString portable = fixture->workPath() + QStringLiteral("/portable");
        QDir().mkpath(portable + QStringLiteral("/HVManager"));
        makeBundle(portable + QStringLiteral("/Halvora"));
        makeExecutableFile(applications + QStringLiteral("/Halvora.app"));
        QDir::setCurrent(portable + QStringLiteral("/HVManager"));
        fixture->writeSettings({{gManagerPortable, true}});

        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), QStringLiteral("../Halvora"));
        // Asked twice, the relative answer stays the same.
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), QStringLiteral("../Halvora"));
        // The directory joined with the bundle name, still relative.
        QCOMPARE(AppSettings::getAbsoluteHalvoraFilePath(), QStringLiteral("../Halvora/Halvora.app"));
        // The executable path leads into the bundle's Contents/MacOS folder.
        QCOMPARE(AppSettings::getHalvoraExecutablePath(),
                 QStringLiteral("../Halvora/Halvora.app/Contents/MacOS/Halvora"));

        // The portable answer is not remembered: without it the search goes on to the applications folder.
        QVERIFY(QDir(portable + QStringLiteral("/Halvora")).removeRecursively());
        // The applications folder still holds its entry, so the search falls back to it once the
        // sibling is gone.
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), applications);
    }

    // The applications folder holds a bare executable named Halvora.app and home holds a full
    // bundle. The applications folder is searched first and wins.
    void applicationsFolderIsRememberedWhileItExists()
    {
        makeExecutableFile(applications + QStringLiteral("/Halvora.app"));
        makeBundle(fixture->homePath());
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), applications);
        // For the bare-file form the executable path is that file itself, with no Contents/MacOS
        // part.
        QCOMPARE(AppSettings::getHalvoraExecutablePath(), applications + QStringLiteral("/Halvora.app"));

        // Only the folder is looked at again, not the application in it.
        QVERIFY(QFile::remove(applications + QStringLiteral("/Halvora.app")));
        // Still the applications folder, even though nothing is in it now.
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), applications);

        // A vanished folder starts a new search, which finds the home folder's bundle.
        QVERIFY(QDir(applications).removeRecursively());
        // Home now wins, and its executable path goes into the bundle.
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), fixture->homePath());
        QCOMPARE(AppSettings::getHalvoraExecutablePath(),
                 fixture->homePath() + QStringLiteral("/Halvora.app/Contents/MacOS/Halvora"));
    }

    // Only the folder beside Manager.app holds a bundle. HOME and the working folder point at an
    // empty folder, and the applications folder passed in is empty, so only the probe's own
    // location can lead to top.
    void folderBesideTheProgramsBundle()
    {
        // The program lies in Manager.app/Contents/MacOS/; the folder holding Manager.app is searched.
        const QString top = fixture->workPath() + QStringLiteral("/programs");
        const QString macOS = top + QStringLiteral("/Manager.app/Contents/MacOS");
        QVERIFY(QDir().mkpath(macOS));
        // The probe runs as its own process from inside Manager.app, so the search starts from its
        // executable's place and not from this test program's.
        QVERIFY(QFile::copy(QStringLiteral(HV_IMPORTER_PROBE), macOS + QStringLiteral("/importerprobe")));
        makeBundle(top);
        const QString childHome = fixture->workPath() + QStringLiteral("/childhome");
        QDir().mkpath(childHome);

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), childHome);
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(childHome);
        // The probe is given the word locate and the applications folder, and its standard output
        // is compared with top.
        probe.start(macOS + QStringLiteral("/importerprobe"), {QStringLiteral("locate"), applications});
        // Thirty seconds at most. A probe that hangs fails here rather than blocking the run.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), top);
    }

    // Three outcomes of the dialog: a folder that holds the application, a folder that does not,
    // and a dialog that is cancelled.
    void folderDialogIsTheLastStep_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("chosenHoldsHalvora");
        QTest::addColumn<bool>("found");
        QTest::newRow("folder with the application") << true << true << true;
        QTest::newRow("folder without it") << true << false << false;
        QTest::newRow("cancelled") << false << false << false;
    }

    // Nothing is installed anywhere, so the search ends in a folder dialog. The lambda answers
    // each modal dialog that opens.
    void folderDialogIsTheLastStep()
    {
        QFETCH(bool, accept);
        QFETCH(bool, chosenHoldsHalvora);
        QFETCH(bool, found);
        const QString chosen = fixture->workPath() + QStringLiteral("/chosen");
        QDir().mkpath(chosen);
        if (chosenHoldsHalvora)
            makeExecutableFile(chosen + QStringLiteral("/Halvora.app"));

        QString startFolder;
        ModalBoxAnswerer answerer(QMessageBox::Ok, [&](QDialog* dialog) {
            auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
            // Any dialog other than the file dialog, and the file dialog in the cancel row, is
            // rejected.
            if (!fileDialog || !accept) {
                dialog->reject();
                return;
            }
            // Records the folder the dialog opened at, to check that it starts at home.
            startFolder = fileDialog->directory().absolutePath();
            // Accepting with the folder open and no name typed chooses that folder. Selecting the folder by
            // name instead depends on the dialog's listing, which the toolkit loads in the background.
            fileDialog->setDirectory(chosen);
            // Calls the dialog's accept slot by name, as a click on its button would.
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        const QString first = AppSettings::getHalvoraInstallationDirectory();
        // Exactly one dialog was shown, and it was the folder dialog.
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Select Halvora Directory"));
        QCOMPARE(answerer.boxes().first().className, QStringLiteral("QFileDialog"));
        if (accept)
            QCOMPARE(startFolder, fixture->homePath());

        if (found) {
            // The chosen folder is returned and then kept for the next call.
            QCOMPARE(first, chosen);
            QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), chosen);
        } else {
            // The first failed search returns a null text. Later calls return an empty but
            // non-null one, which tells a remembered failure apart from a fresh one.
            QVERIFY(first.isNull());
            // The failed search is remembered: an empty text at once, and no second dialog.
            const QString later = AppSettings::getHalvoraInstallationDirectory();
            QVERIFY(!later.isNull());
            QVERIFY(later.isEmpty());
            // The empty directory joined with the bundle name gives just /Halvora.app.
            QCOMPARE(AppSettings::getAbsoluteHalvoraFilePath(), QStringLiteral("/Halvora.app"));
        }
        // Waiting lets queued events run, so a dialog that opened late would still be counted.
        QTest::qWait(100);
        QCOMPARE(answerer.count(), 1);
    }

    // A folder passes the check as well as an executable file, since a folder carries the execute
    // bit. A missing path or an empty text does not pass.
    void checkForExecutable()
    {
        makeExecutableFile(fixture->homePath() + QStringLiteral("/tool"));
        QVERIFY(AppSettings::checkForExecutable(fixture->homePath() + QStringLiteral("/tool")));
        QVERIFY(AppSettings::checkForExecutable(fixture->homePath()));
        QVERIFY(!AppSettings::checkForExecutable(fixture->homePath() + QStringLiteral("/missing")));
        QVERIFY(!AppSettings::checkForExecutable(QString()));
    }

    void versionFromPropertyList_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QList<int>>("expected");
        // Each case is added once per encoding, and addRow puts the encoding's name in front of
        // the case name.
        for (const int format : {int(PlistFormat::Xml), int(PlistFormat::Binary)}) {
            const char* name = format == int(PlistFormat::Xml) ? "xml" : "binary";
            QTest::addRow("%s 4.0.5530", name) << format << "4.0.5530" << QList<int>{4, 0, 5530};
            QTest::addRow("%s 4.0.4830", name) << format << "4.0.4830" << QList<int>{4, 0, 4830};
            QTest::addRow("%s short build", name) << format << "5.1.77" << QList<int>{5, 1, 77};
            // A part that is not wholly a number reads as 0: x and 12ab give 0, and the 2 between
            // them is kept.
            QTest::addRow("%s letters", name) << format << "x.2.12ab" << QList<int>{0, 2, 0};
            // Missing parts read as 0, so 4 gives 4, 0, 0.
            QTest::addRow("%s only major", name) << format << "4" << QList<int>{4, 0, 0};
            QTest::addRow("%s empty", name) << format << "" << QList<int>{0, 0, 0};
            QTest::addRow("%s non-ASCII", name) << format << "4.\u00e9.5530" << QList<int>{4, 0, 5530};
        }
    }

    // Writes a property list holding only the given version text, then reads it back.
    void versionFromPropertyList()
    {
        QFETCH(int, format);
        QFETCH(QString, version);
        QFETCH(QList<int>, expected);
        writePreferences(preferencesWithVersion(plist_new_string(version.toUtf8().constData())),
                         PlistFormat(format));
        QCOMPARE(NativeAPI::getHalvoraVersion(QString()), expected);
    }

    // Each row gives preferences with no usable version: no file, an empty file, bytes that do not
    // parse, a cut-off binary list, a dictionary without Version, or an array at the root.
    void versionIsZeroWithoutUsablePreferences_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("writeFile");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        // The explicit lengths keep the NUL bytes, which would end a plain C string early.
        QTest::newRow("garbage") << QByteArray("\x00\x01\xffnot a property list<<", 24) << true;
        QTest::newRow("truncated binary") << QByteArray("bplist00\xd1\x01\x02", 11) << true;
        QTest::newRow("xml without version")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Other</key>"
                          "<string>4.0.5530</string></dict></plist>")
            << true;
        QTest::newRow("xml array") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array>"
                                                 "<string>4.0.5530</string></array></plist>")
                                   << true;
    }

    void versionIsZeroWithoutUsablePreferences()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, writeFile);
        // In the no-file row nothing is written and the file stays absent.
        if (writeFile) {
            QDir().mkpath(QFileInfo(NativeAPI::halvoraPreferencesPath()).absolutePath());
            QFile file(NativeAPI::halvoraPreferencesPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Every row reads as 0, 0, 0 and does not fail.
        QCOMPARE(NativeAPI::getHalvoraVersion(QString()), (QList<int>{0, 0, 0}));
    }

    // Preferences that would exhaust the reader: larger than the application's ever are, or nested deeper
    // than it nests them (a reader that recurses over the levels would overflow its stack), or nested
    // without end. The version is unknown then, and the log says why. A few levels are read as ever.
    void oversizedOrDeeplyNestedPreferences_data()
    {
        // 262144 bytes is 256 KiB. The size and depth limits are both checked against the reason
        // in the log.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("logged");
        const QByteArray version("4.0.5530");
        const QString tooLarge = QStringLiteral("is larger than 262144 bytes");
        const QString tooDeep = QStringLiteral("is nested more than 256 levels deep");
        // Deep and large at once, this row logs the size reason. The 210 KB row is under 256 KiB
        // and logs the depth reason instead.
        QTest::newRow("binary, 100,000 levels in 900 KB")
            << NestedPropertyList::binary(version, 100000, 4) << QList<int>{0, 0, 0} << tooLarge;
        QTest::newRow("binary, 30,000 levels in 210 KB")
            << NestedPropertyList::binary(version, 30000, 2) << QList<int>{0, 0, 0} << tooDeep;
        // These two rows sit on either side of the 256-level limit: 257 levels are refused and 255
        // are read.
        QTest::newRow("binary, 257 levels")
            << NestedPropertyList::binary(version, 256, 2) << QList<int>{0, 0, 0} << tooDeep;
        // A self-referencing array has no end, so it is refused as too deep.
        QTest::newRow("binary, an array that holds itself")
            << NestedPropertyList::binary(version, 3, 1, true) << QList<int>{0, 0, 0} << tooDeep;
        QTest::newRow("xml, 16,000 levels in 240 KB")
            << NestedPropertyList::xml(version, 16000) << QList<int>{0, 0, 0} << tooDeep;
        QTest::newRow("binary, 255 levels")
            << NestedPropertyList::binary(version, 254, 2) << QList<int>{4, 0, 5530} << QString();
        QTest::newRow("xml, 5 levels")
            << NestedPropertyList::xml(version, 5) << QList<int>{4, 0, 5530} << QString();
    }

    void oversizedOrDeeplyNestedPreferences()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, expected);
        QFETCH(QString, logged);
        QDir().mkpath(QFileInfo(NativeAPI::halvoraPreferencesPath()).absolutePath());
        {
            // The file is written in its own block, so it is closed and its bytes are flushed
            // before the read.
            QFile file(NativeAPI::halvoraPreferencesPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(NativeAPI::getHalvoraVersion(QString()), expected);
        // The warning the reader is expected to log: a fixed prefix, the file's path, the reason
        // and a period.
        const QString line = QStringLiteral("[WARN] - The Halvora application's preferences are not read: ") +
                             NativeAPI::halvoraPreferencesPath() + QLatin1Char(' ') + logged +
                             QLatin1Char('.');
        // That exact line appears only in rows that expect a reason. Accepted rows must log no
        // refusal at all.
        QCOMPARE(DbTestFixture::logLines().contains(line), !logged.isEmpty());
        if (logged.isEmpty())
            QVERIFY(!DbTestFixture::logText().contains(QStringLiteral("preferences are not read")));
    }

    // Preferences of a few hundred bytes that the library would build into millions of nodes, XML whose
    // entities stand for many characters, and XML that a strict reader refuses near its start but the
    // library reads 16,000 levels deep: each is refused at once, the version unknown, and said once, however
    // often the version is asked for. Lists that share their objects within bounds are read as ever.
    void hostilePreferencesAreRefusedAtOnce_data()
    {
        // Expansion limits: 100000 values or 4194304 bytes, which is 4 MiB.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged");
        const QByteArray version("4.0.5530");
        const QString tooLarge =
            QStringLiteral("would be read into more than 100000 values or 4194304 bytes");
        const QString declarations = QStringLiteral("declares entities or a document type of its own");
        const QString unreadable = QStringLiteral("is no property list that can be read");
        // 14 references on each of 8 levels would expand to 14^8, about 1.48 billion values,
        // against 10^4 = 10,000 for the accepted 4-level row.
        QTest::newRow("binary, 14 references on each of 8 levels")
            << NestedPropertyList::sharedLevels(version, 8, 14) << tooLarge;
        QTest::newRow("binary, 10 references on each of 9 levels")
            << NestedPropertyList::sharedLevels(version, 9, 10) << tooLarge;
        QTest::newRow("binary, 20,000 arrays on the bytes of one of 70,000 references")
            << NestedPropertyList::sharedBytes(version, 20000, 70000) << tooLarge;
        // 70,000 copies of a 68-byte text come to 4,760,000 bytes, above 4194304. The 70,000
        // values stay under the value limit, so the byte count is what trips.
        QTest::newRow("binary, one text shared 70,000 times")
            << NestedPropertyList::sharedBytes(version + QByteArray(60, 'x'), 1, 70000) << tooLarge;
        // Documents that declare entities or a document type are refused whatever they expand to.
        QTest::newRow("xml, entities") << NestedPropertyList::entities(version) << declarations;
        const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        // The xmlWith rows change one piece of a 16,000-level XML document, so a reader that got
        // past the change would face the depth as well.
        QTest::newRow("xml, unquoted attribute")
            << NestedPropertyList::xmlWith(version, 16000, "version=\"1.0\">", "version=1.0>") << unreadable;
        QTest::newRow("xml, document type with a subset")
            << NestedPropertyList::xmlWith(version, 16000, declaration,
                                           declaration + "<!DOCTYPE plist [ <!ELEMENT plist ANY> ]>\n")
            << declarations;
        QTest::newRow("xml, comment with a double hyphen")
            << NestedPropertyList::xmlWith(version, 16000, declaration, declaration + "<!-- a -- b -->\n")
            << unreadable;
        QTest::newRow("xml, second declaration")
            << NestedPropertyList::xmlWith(version, 16000, declaration,
                                           declaration + "<?xml version=\"1.0\"?>\n")
            << unreadable;
        QTest::newRow("xml, declared as UTF-16")
            << NestedPropertyList::xmlWith(version, 16000, "UTF-8", "UTF-16") << unreadable;
        QTest::newRow("xml, NUL byte in a tag")
            << NestedPropertyList::xmlWith(version, 16000, "<dict>", QByteArray("<dict\0>", 7)) << unreadable;
        QTest::newRow("binary, 10 references on each of 4 levels")
            << NestedPropertyList::sharedLevels(version, 4, 10) << QString();
        QTest::newRow("binary, 3 arrays on the bytes of one of 100 references")
            << NestedPropertyList::sharedBytes(version, 3, 100) << QString();
    }

    void hostilePreferencesAreRefusedAtOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        // Every row stays within 256 KiB, so none is refused for its size on disk alone.
        QVERIFY(content.size() <= 256 * 1024);
        QDir().mkpath(QFileInfo(NativeAPI::halvoraPreferencesPath()).absolutePath());
        {
            QFile file(NativeAPI::halvoraPreferencesPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QList<int> expected = logged.isEmpty() ? QList<int>{4, 0, 5530} : QList<int>{0, 0, 0};
        // Asked twice. A refused row must answer within 100 ms each time, so the refusal happens
        // before the expensive work.
        for (int call = 0; call < 2; ++call) {
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(NativeAPI::getHalvoraVersion(QString()), expected);
            if (!logged.isEmpty())
                QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
        }
        const QString line = QStringLiteral("[WARN] - The Halvora application's preferences are not read: ") +
                             NativeAPI::halvoraPreferencesPath() + QLatin1Char(' ') + logged +
                             QLatin1Char('.');
        // The warning appears exactly once across both calls, and accepted rows leave no refusal
        // in the log.
        QCOMPARE(DbTestFixture::logLines().count(line), logged.isEmpty() ? 0 : 1);
        QCOMPARE(DbTestFixture::logText().count(QStringLiteral("preferences are not read")),
                 logged.isEmpty() ? 0 : 1);
    }

    // Version stored as an unsigned integer and not as text reads as 0, 0, 0.
    void versionOfWrongTypeReadsAsZero()
    {
        writePreferences(preferencesWithVersion(plist_new_uint(4005530)), PlistFormat::Binary);
        QCOMPARE(NativeAPI::getHalvoraVersion(QString()), (QList<int>{0, 0, 0}));
    }

    // Through AppSettings the application is located first, here the home bundle. Its preferences
    // then lie under home's Library/Preferences, and the third part of the version is the build,
    // 4830.
    void appSettingsVersionSearchesTheApplicationFirst()
    {
        makeBundle(fixture->homePath());
        writePreferences(preferencesWithVersion(plist_new_string("4.0.4830")), PlistFormat::Xml);
        QCOMPARE(AppSettings::getHalvoraVersion().value(2), 4830);
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), fixture->homePath());
        QVERIFY(NativeAPI::halvoraPreferencesPath().startsWith(fixture->homePath() +
                                                               QStringLiteral("/Library/Preferences/")));
    }

    // With Logs present but no Halvora folder in it, Logs itself is returned and a warning is
    // written. Once the folder exists it is returned.
    void connectionLogFolder()
    {
        const QString logs = fixture->homePath() + QStringLiteral("/Library/Logs");
        QDir().mkpath(logs);
        QCOMPARE(AppSettings::getHalvoraAppDirectory().absolutePath(), logs);
        QVERIFY(fixture->logText().contains(
            QStringLiteral("[WARN] - Directory 'Halvora' doesnt exist under the current user scope.")));

        QDir().mkpath(logs + QStringLiteral("/Halvora"));
        QCOMPARE(AppSettings::getHalvoraAppDirectory().absolutePath(), logs + QStringLiteral("/Halvora"));
    }

    void recordingFolderInEffect()
    {
        // With the application's folder turned off, the folder from the settings is the one in
        // effect.
        fixture->writeSettings({{QStringLiteral("SessionFolder"), QStringLiteral("/data/recordings")},
                                {QStringLiteral("UseHalvoraSessionFolder"), false}});
        QCOMPARE(AppSettings::getCurrentSessionFolder(), QStringLiteral("/data/recordings"));
        // No registry here, so the application names no folder.
        AppSettings::setUseHalvoraSessionFolder(true);
        QVERIFY(AppSettings::getHalvoraSessionFolder().isEmpty());
        QVERIFY(AppSettings::getCurrentSessionFolder().isEmpty());
    }

    void versionGenerationSwitchesTheNames()
    {
        // The default generation is 4.
        QCOMPARE(AppSettings::getHalvoraVersionUsing(), AppSettings::Halvora4);
        const QString portable = fixture->workPath() + QStringLiteral("/portable");
        QDir().mkpath(portable + QStringLiteral("/HVManager"));
        // Only a Halvora3 sibling exists, so the generation-4 search passes it over and finds the
        // applications folder.
        makeBundle(portable + QStringLiteral("/Halvora3"));
        QDir::setCurrent(portable + QStringLiteral("/HVManager"));
        fixture->writeSettings({{gManagerPortable, true}});
        makeExecutableFile(applications + QStringLiteral("/Halvora.app"));
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), applications);

        AppSettings::setHalvoraVersionUsing(AppSettings::Halvora3);
        // Generation 3 looks for the Halvora3 sibling and finds it.
        QCOMPARE(AppSettings::getHalvoraInstallationDirectory(), QStringLiteral("../Halvora3"));
        // Set back so that later tests start at generation 4.
        AppSettings::setHalvoraVersionUsing(AppSettings::Halvora4);
    }

    void webBrowserWhereTheDesktopsOpenerLooks_data()
    {
        // Each row gives the programs placed on PATH, the handler xdg-mime prints, the value of
        // BROWSER and the expected answer.
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("htmlHandler");
        QTest::addColumn<QString>("browserVariable");
        QTest::addColumn<bool>("canOpen");
        const QStringList opener{QStringLiteral("xdg-open"), QStringLiteral("xdg-mime")};
        // Without an opener the answer is yes, and the attempt to open a page reports any failure
        // itself.
        QTest::newRow("no opener: the attempt tells") << QStringList() << ""
                                                      << "" << true;
        // An opener with no handler, no BROWSER and no x-www-browser gives the only no.
        QTest::newRow("an opener without a browser") << opener << ""
                                                     << "" << false;
        QTest::newRow("a handler for HTML pages") << opener << "firefox-esr.desktop"
                                                  << "" << true;
        QTest::newRow("the BROWSER variable") << opener << ""
                                              << "lynx" << true;
        QTest::newRow("the system's browser command")
            << (opener + QStringList{QStringLiteral("x-www-browser")}) << ""
            << "" << true;
    }

    // The desktop's opener (xdg-open) reports a page as opened even when it has no browser for it: the
    // question goes first to where it would find one. The programs are small scripts on a PATH of their
    // own; xdg-mime prints the handler it is given.
    void webBrowserWhereTheDesktopsOpenerLooks()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, htmlHandler);
        QFETCH(QString, browserVariable);
        QFETCH(bool, canOpen);
        const QString bin = fixture->workPath() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        // xdg-mime echoes the row's handler. Every other program is a script that exits with 0.
        for (const QString& program : programs) {
            QFile script(bin + QLatin1Char('/') + program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(program == QLatin1String("xdg-mime")
                             ? "#!/bin/sh\necho '" + htmlHandler.toUtf8() + "'\n"
                             : QByteArray("#!/bin/sh\nexit 0\n"));
            script.close();
            // Owner read, write and execute only, so the scripts can be run.
            QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner));
        }
        // PATH and BROWSER are saved and put back before the comparison, so a failing row does not
        // leave them changed for later tests.
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        // PATH is replaced wholly by the scripts' folder, so only these programs are found.
        // BROWSER is set even when the row leaves it empty.
        qputenv("PATH", bin.toLocal8Bit());
        qputenv("BROWSER", browserVariable.toLocal8Bit());
        const bool answer = NativeAPI::canOpenWebPages();
        qputenv("PATH", path);
        qputenv("BROWSER", browser);
        QCOMPARE(answer, canOpen);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot as a
// test.
QTEST_MAIN(TestLocator)
#include "test_locator.moc"
