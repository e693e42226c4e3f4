// The portable export end to end, with the real program: the program itself (started as a child process
// on a database the test filled) exports through its Extras menu into a fresh folder, and the exported
// copy is then started in that folder. A simulated user (simulateduser.cpp, loaded into each run with
// LD_PRELOAD) answers the windows and reports what the program showed; the program runs as shipped.
// The window's own entry to the export is tested here too, in the test's own window.

#include "connectionlogtext.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "enginedatabase.h"
#include "exportmanagerform.h"
#include "exportsource.h"
#include "guitestfixture.h"
#include "menubarclick.h"
#include "programrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <ctime>
#include <memory>

Q_DECLARE_METATYPE(EngineDatabase::Engine)

namespace {

using ExportSource::dataTables;
using ExportSource::Snapshot;

const QString exportTitle = QStringLiteral("Export manager");
const QString loginFailed = QStringLiteral("Login failed! Please try again.");
const QString readWriteNotice =
    QStringLiteral("You chose to export read-and-write. (not read-only)\n\nPlease note that you can not "
                   "reimport changes made to your exported database!");

QString exportedText(const QString& destination)
{
    return QStringLiteral("Halvora Manager successfully exported!\n\nCopy Halvora Portable to the following "
                          "location to use it with your exported Halvora Manager Portable:\n") +
           QDir(destination + QStringLiteral("/../Halvora/")).absolutePath();
}

QString portableHalvoraMissingText(const QString& folder)
{
    return QStringLiteral(
               "You are using Halvora Manager Portable, but Halvora Portable can not be found in the "
               "expected directory!\nPlease copy Halvora Portable to the following directory to make "
               "full use of Halvora Manager Portable:\n\n%1\n\nHalvora Manager will use a locally "
               "installed Halvora if available.")
        .arg(QDir(folder + QStringLiteral("/../Halvora")).absolutePath());
}

// What the tree of the exported source shows, each node as its path from the root.
const QStringList sourceTree = {"All partner", "All partner > Office",
                                "All partner > Office > Anna (111 222 333)", "All partner > Unknown partner",
                                "All partner > Unknown partner > 444 555 666"};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QJsonObject exportScript(const QString& destination, const QString& password, bool readOnly)
{
    return {{QStringLiteral("export"), QJsonObject{{QStringLiteral("destination"), destination},
                                                   {QStringLiteral("password"), password},
                                                   {QStringLiteral("readOnly"), readOnly}}}};
}

QJsonObject loginScript(const QStringList& passwords)
{
    return {{QStringLiteral("logins"), QJsonArray::fromStringList(passwords)},
            {QStringLiteral("look"), true}};
}

} // namespace

class TestPortableExport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("TZ", "UTC");
        tzset();
        qputenv("LOGNAME", "alice");
    }

    // The Extras menu offers the export by an entry of its own; the original entry stays hidden. The
    // dialog belongs to the window and runs modally; in read-only mode the menu and the entry are hidden.
    void entryInTheExtrasMenu_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read and write") << false;
        QTest::newRow("read-only") << true;
    }

    void entryInTheExtrasMenu()
    {
        QFETCH(bool, readOnly);
        GuiTestFixture gui;
        gui.addPartner(QStringLiteral("Anna"));
        gui.setReadOnly(readOnly);
        HVManager* window = gui.openWindow();
        auto* extras = gui.child<QMenu>("menuExtras");
        QCOMPARE(extras->menuAction()->isVisible(), !readOnly);
        QStringList shown;
        for (QAction* entry : extras->actions()) {
            if (entry->isVisible() && !entry->isSeparator())
                shown << entry->text();
        }
        QVERIFY(!shown.contains(QStringLiteral("Export Manager Portable...")));
        QCOMPARE(shown.first(), QStringLiteral("Export portable copy..."));
        QVERIFY(gui.action("actionExport_manager")->isVisible() == false);
        if (readOnly)
            return;

        QString seen;
        ModalBoxAnswerer answer(QMessageBox::Ok, [&](QDialog* dialog) {
            seen = dialog->objectName();
            QCOMPARE(dialog->parentWidget(), window);
            QVERIFY(dialog->isModal());
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
        });
        QVERIFY(chooseFromMenuBar(window, gui.action("actionExportPortable")));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(seen, QStringLiteral("ExportManagerFormClass"));
        QCOMPARE(answer.lastTitle(), exportTitle);
        // The original entry, which no user reaches, is connected to nothing.
        gui.action("actionExport_manager")->trigger();
        QCOMPARE(answer.count(), 1);
    }

    // The program exports twice into a fresh folder (the second snapshot replaces the first, which stays
    // as the backup); the exported copy, started in that folder, runs as the portable copy on its own
    // snapshot, asks for the password of the last export, follows the read-only switch and shows every
    // partner of the source.
    void exportedCopyRuns_data()
    {
        QTest::addColumn<EngineDatabase::Engine>("engine");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("SQLite, read-only") << EngineDatabase::SQLite << true;
        QTest::newRow("SQL Server, read and write") << EngineDatabase::SqlServer << false;
    }

    void exportedCopyRuns()
    {
        QFETCH(EngineDatabase::Engine, engine);
        QFETCH(bool, readOnly);
        DbTestFixture fixture;
        EngineDatabase database(fixture, engine);
        QVERIFY(database.create());
        QVERIFY(database.openManager());
        ExportSource::fillSource(QDate::currentDate().addDays(1 - QDate::currentDate().day()));
        closeSource(fixture);
        const QMap<QString, QStringList> source = database.snapshot();

        const QString destination = fixture.workPath() + QStringLiteral("/Portable Kopie Ærø");
        for (const QString& password : {QStringLiteral("first one"), QStringLiteral(" second one ")}) {
            ProgramRun run(QStringLiteral(HV_PROGRAM), fixture.workPath(), fixture.homePath(),
                           exportScript(destination, password, readOnly));
            QVERIFY(run.finished());
            QStringList expected{QStringLiteral("ExportManagerFormClass")};
            if (!readOnly)
                expected << QStringLiteral("Halvora Manager: ") + readWriteNotice;
            expected << QStringLiteral("Halvora Manager: ") + exportedText(destination);
            QCOMPARE(modalWindows(run.report()), expected);
        }
        const QDir folder(destination);
        QCOMPARE(sorted(folder.entryList(QDir::Files)),
                 QStringList({"HVManager.app", "hvmanager.db", "hvmanager.db.bak", "hvmanager.ini"}));
        {
            Snapshot backup(folder.filePath(QStringLiteral("hvmanager.db.bak")));
            QCOMPARE(
                backup.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.AdminPwd'")),
                AppSettings::adminPwdDigestText(QStringLiteral("first one")));
        }

        const QMap<QString, QStringList> sourceBeforeCopy = database.snapshot();

        // The portable copy finds its Halvora application beside its folder, or says that it is missing.
        const bool portableHalvora = engine == EngineDatabase::SqlServer;
        if (portableHalvora)
            QVERIFY(QDir().mkpath(destination + QStringLiteral("/../Halvora/Halvora.app")));
        ProgramRun copy(folder.filePath(QStringLiteral("HVManager.app")), destination, fixture.homePath(),
                        loginScript({QStringLiteral("first one"), QStringLiteral("second one")}));
        QVERIFY(copy.finished());
        const QJsonObject report = copy.report();
        // The copy's title says what it is; the login's box carries it as well.
        const QString title = readOnly ? QStringLiteral("Halvora Manager Portable (Read-Only)")
                                       : QStringLiteral("Halvora Manager Portable");
        QStringList expected;
        if (!portableHalvora)
            expected << QStringLiteral("Halvora Manager Portable: ") +
                            portableHalvoraMissingText(destination);
        expected << QStringLiteral("LoginFormClass") << title + QStringLiteral(": ") + loginFailed
                 << QStringLiteral("LoginFormClass");
        QCOMPARE(modalWindows(report), expected);

        const QJsonObject window = report.value(QStringLiteral("window")).toObject();
        QCOMPARE(window.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(sorted(texts(window.value(QStringLiteral("tree")))), sourceTree);
        // With every partner selected the copy lists the source's connections that are not deleted (the
        // user and comment of each) and their summary.
        QCOMPARE(window.value(QStringLiteral("selected")).toString(), QStringLiteral("All partner"));
        const QStringList users = database.column(
            QStringLiteral("SELECT WindowsUser FROM HalvoraConnection WHERE IsDeleted = 0 ORDER BY ID"));
        const QStringList comments = database.column(
            QStringLiteral("SELECT Notes FROM HalvoraConnection WHERE IsDeleted = 0 ORDER BY ID"));
        QCOMPARE(users.size(), 2);
        QStringList undeleted;
        for (int i = 0; i < users.size(); ++i)
            undeleted << users.at(i) + QStringLiteral(" | ") + comments.at(i);
        QStringList shown = texts(window.value(QStringLiteral("connections")));
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.takeLast().startsWith(QStringLiteral(" | Summary |")), qPrintable(shown.join('\n')));
        for (QString& row : shown)
            row = row.section(QStringLiteral(" | "), -2);
        QCOMPARE(sorted(shown), sorted(undeleted));
        QCOMPARE(texts(window.value(QStringLiteral("menus"))),
                 readOnly ? QStringList({"File", "&View", "Favorites", "?"})
                          : QStringList({"File", "Edit", "&View", "Favorites", "Extras", "?"}));
        if (!readOnly) {
            QCOMPARE(texts(window.value(QStringLiteral("extras"))),
                     QStringList({"Export portable copy...", "Import connections...", "Options..."}));
        }
        QCOMPARE(window.value(QStringLiteral("newPartnerEnabled")).toBool(), !readOnly);
        QCOMPARE(window.value(QStringLiteral("nameReadOnly")).toBool(), readOnly);
        QCOMPARE(window.value(QStringLiteral("notesReadOnly")).toBool(), readOnly);

        // The copy ran on the snapshot in its own folder (the database's path is relative to the folder
        // it started in), which holds its log and no backup of its own; the snapshot still holds every row
        // of the source, and the source is as it was.
        const QString log = fileText(folder.filePath(QStringLiteral("hvmanager.log")));
        QVERIFY2(log.contains(QStringLiteral("Connected to database: hvmanager.db - \n\tSQLite")),
                 qPrintable(log));
        QCOMPARE(folder.entryList({QStringLiteral("hvmanager.db.*-*.bak")}, QDir::Files), QStringList());
        {
            Snapshot snapshot(folder.filePath(QStringLiteral("hvmanager.db")));
            QVERIFY(snapshot.opened);
            QCOMPARE(dataTables(EngineDatabase::snapshotOf(snapshot.db)), dataTables(source));
        }
        QCOMPARE(database.snapshot(), sourceBeforeCopy);
    }

    // The destination holds the settings file of an earlier copy that names the database in use, and a
    // logging folder of its own: the export writes the copy's settings anew, and the copy opens its own
    // snapshot, read-only, behind its login, and logs beside it. The database in use stays as it was.
    void staleSettingsInTheDestinationAreNotTaken()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.create());
        QVERIFY(database.openManager());
        ExportSource::fillSource();
        closeSource(fixture);

        const QString destination = fixture.workPath() + QStringLiteral("/stale");
        const QString elsewhere = fixture.homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(destination));
        QVERIFY(QDir().mkpath(elsewhere));
        {
            QSettings stale(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat);
            stale.setValue(QStringLiteral("profileDir"), QStringLiteral("LOCAL"));
            stale.setValue(QStringLiteral("firstStart"), false);
            stale.setValue(QStringLiteral("ManagerPortable"), true);
            stale.setValue(QStringLiteral("sqliteDatabase"), fixture.databasePath());
            stale.setValue(QStringLiteral("useSqlServer"), false);
            stale.setValue(QStringLiteral("loggingPath"), elsewhere);
        }
        {
            ProgramRun run(QStringLiteral(HV_PROGRAM), fixture.workPath(), fixture.homePath(),
                           exportScript(destination, QStringLiteral("pw"), true));
            QVERIFY(run.finished());
            QCOMPARE(
                modalWindows(run.report()),
                QStringList({"ExportManagerFormClass", "Halvora Manager: " + exportedText(destination)}));
        }
        QCOMPARE(
            sorted(QSettings(destination + QStringLiteral("/hvmanager.ini"), QSettings::IniFormat).allKeys()),
            QStringList({"ManagerPortable", "firstStart", "profileDir"}));
        // What the database in use holds after the export is not the copy's.
        QVERIFY(database.exec(QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) "
                                             "VALUES (?, 'After the export', 0)"),
                              {EngineDatabase::newUuid()}));
        const QMap<QString, QStringList> sourceBeforeCopy = database.snapshot();

        ProgramRun copy(destination + QStringLiteral("/HVManager.app"), destination, fixture.homePath(),
                        loginScript({QStringLiteral("wrong"), QStringLiteral("pw")}));
        QVERIFY(copy.finished());
        const QJsonObject report = copy.report();
        const QString title = QStringLiteral("Halvora Manager Portable (Read-Only)");
        QCOMPARE(modalWindows(report),
                 QStringList(
                     {QStringLiteral("Halvora Manager Portable: ") + portableHalvoraMissingText(destination),
                      QStringLiteral("LoginFormClass"), title + QStringLiteral(": ") + loginFailed,
                      QStringLiteral("LoginFormClass")}));
        const QJsonObject window = report.value(QStringLiteral("window")).toObject();
        QCOMPARE(window.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(sorted(texts(window.value(QStringLiteral("tree")))), sourceTree);
        QVERIFY(window.value(QStringLiteral("nameReadOnly")).toBool());
        const QString log = fileText(destination + QStringLiteral("/hvmanager.log"));
        QVERIFY2(log.contains(QStringLiteral("Connected to database: hvmanager.db - \n\tSQLite")),
                 qPrintable(log));
        QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/hvmanager.log")));
        QCOMPARE(database.snapshot(), sourceBeforeCopy);
    }

    // A read-and-write copy of a source whose settings give a standard rate and currency of their own:
    // the copy shows them, and prices a session that its Halvora application logged at that rate.
    void readAndWriteCopyPricesAtTheSourcesRate()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite,
                                {{QStringLiteral("standardRate"), QStringLiteral("75")},
                                 {QStringLiteral("currency"), QStringLiteral("CHF")}});
        QVERIFY(database.create());
        QVERIFY(database.openManager());
        ExportSource::fillSource();
        closeSource(fixture);

        const QString destination = fixture.workPath() + QStringLiteral("/team");
        {
            ProgramRun run(QStringLiteral(HV_PROGRAM), fixture.workPath(), fixture.homePath(),
                           exportScript(destination, QStringLiteral("pw"), false));
            QVERIFY(run.finished());
            QCOMPARE(modalWindows(run.report()),
                     QStringList({"ExportManagerFormClass", "Halvora Manager: " + readWriteNotice,
                                  "Halvora Manager: " + exportedText(destination)}));
        }
        // An hour with Anna this month, in the log of the Halvora application the copy finds.
        const QString logFolder = fixture.homePath() + QStringLiteral("/Library/Logs/Halvora");
        QVERIFY(QDir().mkpath(logFolder));
        const QDate today = QDate::currentDate();
        const QDateTime start(today.addDays(1 - today.day()), QTime(0, 10), Qt::UTC);
        DialogTest::writeFile(logFolder + QStringLiteral("/connections.txt"),
                              connectionLogLine(QStringLiteral("111 222 333"), start, start.addSecs(3600),
                                                QStringLiteral("carol")) +
                                  "\n");

        ProgramRun copy(destination + QStringLiteral("/HVManager.app"), destination, fixture.homePath(),
                        loginScript({QStringLiteral("pw")}));
        QVERIFY(copy.finished());
        const QJsonObject window = copy.report().value(QStringLiteral("window")).toObject();
        QCOMPARE(window.value(QStringLiteral("title")).toString(),
                 QStringLiteral("Halvora Manager Portable"));
        QVERIFY2(texts(window.value(QStringLiteral("columns"))).contains(QStringLiteral("Costs (CHF)")),
                 qPrintable(texts(window.value(QStringLiteral("columns"))).join(QStringLiteral(", "))));
        QCOMPARE(window.value(QStringLiteral("rate")).toString(), QStringLiteral("75"));
        Snapshot snapshot(destination + QStringLiteral("/hvmanager.db"));
        QVERIFY(snapshot.opened);
        QCOMPARE(
            snapshot.value(QStringLiteral("SELECT Price FROM HalvoraConnection WHERE WindowsUser='carol'")),
            QStringLiteral("75"));
    }

    // A source whose settings name a pass phrase of their own: its copy shows a partner's password as the
    // source stores it, and its log reports no password that could not be decrypted.
    void copyReadsThePasswordsOfItsSource()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite,
                                {{QStringLiteral("cryptoPassPhrase"), QStringLiteral("Unser eigener Satz")}});
        QVERIFY(database.create());
        QVERIFY(database.openManager());
        ExportSource::fillSource();
        closeSource(fixture);

        const QString destination = fixture.workPath() + QStringLiteral("/portable");
        {
            ProgramRun run(QStringLiteral(HV_PROGRAM), fixture.workPath(), fixture.homePath(),
                           exportScript(destination, QStringLiteral("pw"), true));
            QVERIFY(run.finished());
            QCOMPARE(
                modalWindows(run.report()),
                QStringList({"ExportManagerFormClass", "Halvora Manager: " + exportedText(destination)}));
        }
        QJsonObject script = loginScript({QStringLiteral("pw")});
        script.insert(QStringLiteral("select"), QStringLiteral("Anna (111 222 333)"));
        ProgramRun copy(destination + QStringLiteral("/HVManager.app"), destination, fixture.homePath(),
                        script);
        QVERIFY(copy.finished());
        const QJsonObject window = copy.report().value(QStringLiteral("window")).toObject();
        QCOMPARE(window.value(QStringLiteral("selected")).toString(), QStringLiteral("Anna (111 222 333)"));
        QCOMPARE(window.value(QStringLiteral("password")).toString(), QStringLiteral("s3cret-pw"));
        const QString log = fileText(destination + QStringLiteral("/hvmanager.log"));
        QVERIFY2(!log.contains(QStringLiteral("decryption")), qPrintable(log));
    }

    // Another program has committed a partner that is still only in its write-ahead log and holds an
    // unfinished write transaction while the program exports: the copy shows the first and not the second.
    void exportWhileAnotherProgramWrites()
    {
        DbTestFixture fixture;
        EngineDatabase database(fixture, EngineDatabase::SQLite);
        QVERIFY(database.create());
        QVERIFY(database.openManager());
        ExportSource::fillSource();
        closeSource(fixture);

        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(
            QStringLiteral(HV_PYTHON),
            {QStringLiteral("-c"), QString::fromLatin1(ExportSource::writerScript), fixture.databasePath()});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));

        const QString destination = fixture.workPath() + QStringLiteral("/while-writing");
        const QString writerDone = fixture.homePath() + QStringLiteral("/writer-done");
        QJsonObject script = exportScript(destination, QStringLiteral("pw"), true);
        script.insert(QStringLiteral("closeWhenExists"), writerDone);
        {
            ProgramRun run(QStringLiteral(HV_PROGRAM), fixture.workPath(), fixture.homePath(), script);
            // The writer keeps its transaction open until the export is done.
            QTRY_VERIFY_WITH_TIMEOUT(run.report().value(QStringLiteral("exported")).toBool(), 60000);
            writer.closeWriteChannel();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitCode(), 0);
            DialogTest::writeFile(writerDone, QByteArray());
            QVERIFY(run.finished());
            QCOMPARE(
                modalWindows(run.report()),
                QStringList({"ExportManagerFormClass", "Halvora Manager: " + exportedText(destination)}));
        }
        // Nothing the program did waited for the writer's lock in vain.
        const QString log = fileText(fixture.workPath() + QStringLiteral("/hvmanager.log"));
        QVERIFY2(log.contains(QStringLiteral("HVM Export: Exporting")) &&
                     !log.contains(QStringLiteral("[ERROR]")),
                 qPrintable(log));
        {
            Snapshot snapshot(destination + QStringLiteral("/hvmanager.db"));
            QVERIFY(snapshot.opened);
            QCOMPARE(snapshot.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }

        ProgramRun copy(destination + QStringLiteral("/HVManager.app"), destination, fixture.homePath(),
                        loginScript({QStringLiteral("pw")}));
        QVERIFY(copy.finished());
        const QJsonObject window = copy.report().value(QStringLiteral("window")).toObject();
        QStringList expected = sourceTree;
        expected << QStringLiteral("All partner > Committed");
        QCOMPARE(sorted(texts(window.value(QStringLiteral("tree")))), sorted(expected));
    }

private:
    // The program reads the database and the settings (the SQL Server password among them) from their
    // files, and looks for the Halvora application in the home folder, so that it never asks for it.
    static void closeSource(DbTestFixture& fixture)
    {
        fixture.closeDatabase();
        AppSettings::Init();
        installHalvora(fixture.homePath());
    }

    // Where the program looks for the Halvora application, so that it never asks for its folder.
    static void installHalvora(const QString& home)
    {
        QVERIFY(QDir(home).mkpath(QStringLiteral("Halvora.app/Contents/MacOS")));
    }
};

QTEST_MAIN(TestPortableExport)
#include "test_portableexport.moc"
