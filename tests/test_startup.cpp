#include "appsettings.h"
#include "constants.h"
#include "filemode.h"
#include "logging.h"
#include "programrun.h"
#include "startup.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// The program's start as a whole: the real executable in an empty home folder, and the start-up steps
// that depend on the system language in a probe process of their own.
class TestStartup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

    QString profile() const { return env->homePath() + QStringLiteral("/Library/Logs/Halvora Manager"); }

    static QString fileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QProcessEnvironment processEnvironment(const QString& locale = QStringLiteral("C")) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), env->homePath());
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QString logText() const { return fileText(QDir(profile()).filePath(gLogfileName)); }

    // The program's settings file in the profile folder, before the program makes it.
    void setProfileSetting(const QString& key, const QString& value) const
    {
        QDir().mkpath(profile());
        QSettings ini(QDir(profile()).filePath(gProfileFileName), QSettings::IniFormat);
        ini.setValue(key, value);
    }

    // Writes over the first bytes of the table's first page, as a failing disk may: SQLite's check finds
    // the page damaged, while the rest of the file opens and reads as before.
    static void damageTable(const QString& path, const QString& table)
    {
        const QString name = QStringLiteral("TestStartupDamage");
        int pageSize = 0;
        int rootPage = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
            pageSize = query.value(0).toInt();
            QVERIFY(query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1'").arg(table)) &&
                    query.next());
            rootPage = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        QFile file(path);
        QVERIFY(rootPage > 1 && file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(rootPage - 1) * pageSize));
        QCOMPARE(file.write(QByteArray(16, '\xff')), 16);
    }

    // Starts the program and waits until its event loop has run (the first start's flag is then
    // written back) and the run's log lines stand in the log, then ends it.
    void runProgramUntilShown(int run = 1)
    {
        QProcess program;
        program.setProcessEnvironment(processEnvironment());
        program.setWorkingDirectory(env->workPath());
        program.start(QStringLiteral(HV_PROGRAM));
        QVERIFY(program.waitForStarted());
        const QString ini = QDir(profile()).filePath(gProfileFileName);
        QTRY_VERIFY_WITH_TIMEOUT(fileText(ini).contains(QLatin1String("firstStart=false")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(logText().count(QLatin1String("Connected to database")) == run, 20000);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // The Halvora application is installed, so that the window's check for it does not end in the
        // locator's folder dialog, which would hold the start.
        QDir(env->homePath()).mkpath(gFileNameHalvora);
    }

    void firstRunInEmptyHome()
    {
        runProgramUntilShown();
        QVERIFY(QFileInfo(profile()).isDir());
        QVERIFY(QFileInfo::exists(QDir(profile()).filePath(gDatabaseFileName)));
        const QString log = logText();
        const QString stamp =
            QStringLiteral("\\[\\d\\d\\.\\d{1,2}\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\]\\[INFO\\] - ");
        const QRegularExpression begin(QStringLiteral("^\\n\\n") + stamp +
                                       QStringLiteral("Starting Application\\. Current culture: C\\n") +
                                       stamp + QStringLiteral("HVManager version: 4\\.0\\.599 \\n") + stamp +
                                       QStringLiteral("Using Halvora4\\n"));
        QVERIFY2(begin.match(log).hasMatch(), qPrintable(log));

        // Every later run begins the same way, after the earlier run's lines.
        runProgramUntilShown(2);
        const QString second = logText();
        QCOMPARE(second.count(QLatin1String("Using Halvora4")), 2);
        QVERIFY(second.mid(log.size()).startsWith(QLatin1String("\n\n[")));
    }

    // The database holds passwords that the build's pass phrase decrypts: what the program makes of the new
    // profile (folder, settings, database, log, the next start's backup) is for its owner alone.
    void filesOfANewProfileAreTheOwnersOnly()
    {
        runProgramUntilShown();
        runProgramUntilShown(2);
        const QDir folder(profile());
        const QStringList backups =
            folder.entryList({gDatabaseFileName + QStringLiteral(".*.bak")}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(FileMode::of(folder.path()), 0700);
        for (const QString& name : {gProfileFileName, gDatabaseFileName, gLogfileName, backups.first()}) {
            const QString path = folder.filePath(name);
            QVERIFY2(FileMode::of(path) == 0600, qPrintable(FileMode::text(path)));
        }
    }

    // The working folder's settings ask for the SQL Server set-up on a new profile's first start. The user
    // cancels it: the program opens its SQLite file, as a profile without the set-up does, and the first
    // start stays due, so that the next start offers the set-up again.
    void cancelledSqlServerSetUpIsOfferedAgain()
    {
        {
            QSettings bootstrap(QDir(env->workPath()).filePath(gProfileFileName), QSettings::IniFormat);
            bootstrap.setValue(gShowSQLConfig, true);
        }
        const QJsonObject look{{QStringLiteral("look"), true}};
        for (int run = 1; run <= 2; ++run) {
            ProgramRun program(QStringLiteral(HV_PROGRAM), env->workPath(), env->homePath(), look);
            QVERIFY(program.finished());
            QCOMPARE(modalWindows(program.report()), QStringList{QStringLiteral("OptionsFormClass")});
            QCOMPARE(
                program.report().value(QStringLiteral("window")).toObject().value(QStringLiteral("title")),
                QStringLiteral("Halvora Manager"));
            QSettings ini(QDir(profile()).filePath(gProfileFileName), QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("useSqlServer"), false).toBool(), false);
            QCOMPARE(ini.value(gFirstStart, true).toBool(), true);
            QCOMPARE(logText().count(QStringLiteral("Connected to database: ") +
                                     QDir(profile()).filePath(gDatabaseFileName)),
                     run);
            QVERIFY2(!logText().contains(QStringLiteral("[ERROR]")), qPrintable(logText()));
        }
    }

    void translations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("appText");
        QTest::addColumn<QString>("qtText");
        QTest::newRow("en_US installs nothing") << "en_US.UTF-8"
                                                << " (Read-Only)"
                                                << "Cancel";
        QTest::newRow("fr_FR installs both") << "fr_FR.UTF-8"
                                             << " (Lecture seule)"
                                             << "Annuler";
        QTest::newRow("de_DE installs both") << "de_DE.UTF-8"
                                             << " (Schreibgeschützt)"
                                             << "Abbrechen";
        QTest::newRow("it_IT only the program's own") << "it_IT.UTF-8"
                                                      << " (Sola lettura)"
                                                      << "Cancel";
        QTest::newRow("ja_JP neither exists") << "ja_JP.UTF-8"
                                              << " (Read-Only)"
                                              << "Cancel";
    }

    void translations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, appText);
        QFETCH(QString, qtText);
        {
            QSettings ini(QDir(env->workPath()).filePath(gProfileFileName), QSettings::IniFormat);
            ini.setValue(gSettingProfile, gSettingProfile_Local);
        }
        QProcess probe;
        probe.setProcessEnvironment(processEnvironment(locale));
        probe.setWorkingDirectory(env->workPath());
        probe.start(QStringLiteral(HV_STARTUP_PROBE), {QStringLiteral("translations")});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("app=") + appText + QLatin1Char('\n')), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("qt=") + qtText + QLatin1Char('\n')), qPrintable(out));
        // A translation that does not exist is passed over without a word.
        QVERIFY(
            !fileText(QDir(env->workPath()).filePath(gLogfileName)).contains(QLatin1String("translation")));
    }

    void styleSheetIsCompiledIn()
    {
        QFile css(QStringLiteral(":/HVManager/Resources/style.qss"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(css.readAll());
        for (const QString& picture : {QStringLiteral("check2.png"), QStringLiteral("bg-left-toolbar.png"),
                                       QStringLiteral("bg-footer.png"), QStringLiteral("about.bmp")}) {
            QVERIFY(text.contains(QStringLiteral(":/HVManager/Resources/") + picture));
            QVERIFY2(QFile::exists(QStringLiteral(":/HVManager/Resources/") + picture), qPrintable(picture));
        }
        Startup::applyStyleSheet(*qApp);
        QCOMPARE(qApp->styleSheet(), text);
    }

    // A named pipe named as the database file: the program does not open it (it would wait there for
    // ever), says so at start as it says that it cannot open a database, and goes on without one.
    void pipeAsTheDatabaseIsReported()
    {
        const QString pipe = QDir(env->homePath()).filePath(QStringLiteral("partners.db"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        setProfileSetting(QStringLiteral("sqliteDatabase"), pipe);
        ProgramRun program(QStringLiteral(HV_PROGRAM), env->workPath(), env->homePath(), QJsonObject());
        QVERIFY(program.finished());
        const QStringList boxes = modalWindows(program.report());
        QVERIFY2(boxes.contains(QStringLiteral("Database Error: Connection to database failed. Please check "
                                               "your configuration. Error message: ''%1' is not a regular "
                                               "file'")
                                    .arg(pipe)),
                 qPrintable(boxes.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // A database with a damaged page opens, but the user is told at start, with the newest backup beside
    // it that passes the check; the program then goes on.
    void damagedDatabaseIsReportedWithItsNewestSoundBackup()
    {
        runProgramUntilShown();
        const QDir folder(profile());
        const QString database = folder.filePath(gDatabaseFileName);
        const QString sound = folder.filePath(
            gDatabaseFileName + QDate::currentDate().addDays(-3).toString(QStringLiteral(".yyyy-MM-dd.bak")));
        QVERIFY(QFile::copy(database, sound));
        damageTable(database, QStringLiteral("CustomField"));
        ProgramRun program(QStringLiteral(HV_PROGRAM), env->workPath(), env->homePath(), QJsonObject());
        QVERIFY(program.finished());
        const QStringList boxes = modalWindows(program.report());
        const QStringList told =
            boxes.filter(QStringLiteral("Database Error: The database file '%1' fails its check").arg(database));
        QVERIFY2(told.size() == 1, qPrintable(boxes.join(QLatin1Char('\n'))));
        QVERIFY2(told.constFirst().endsWith(
                     QStringLiteral("The newest backup beside it that passes the check is '%1'. To go back to "
                                    "it, close the program and copy the backup over the database file.")
                         .arg(sound)),
                 qPrintable(told.constFirst()));
        QCOMPARE(logText().count(QLatin1String("Connected to database")), 2);
    }

    void portableCopyWithoutItsHalvoraWarns()
    {
        AppSettings::Init();
        Logging::resetForTesting();
        QString boxTitle;
        QString boxText;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxTitle = box->windowTitle();
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(20);
        Startup::warnWhenPortableHalvoraIsMissing();
        const QString expected =
            QDir(QDir(env->workPath()).filePath(QStringLiteral("../Halvora"))).absolutePath();
        QCOMPARE(boxTitle, QStringLiteral("Halvora Manager Portable"));
        QVERIFY(boxText.contains(QLatin1String("\n\n") + expected + QLatin1String("\n\n")));
        const QString log = fileText(QDir(AppSettings::getLoggingPath()).filePath(gLogfileName));
        QVERIFY(log.contains(QStringLiteral("[WARN] - Could not find Halvora Portable in path ") + expected));

        boxTitle.clear();
        QVERIFY(QDir().mkpath(QStringLiteral("../Halvora/Halvora.app")));
        Startup::warnWhenPortableHalvoraIsMissing();
        QVERIFY(boxTitle.isEmpty());
        QDir(QStringLiteral("../Halvora")).removeRecursively();
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
