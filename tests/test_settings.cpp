/*
 * Tests AppSettings::Init and its getters and setters against new folders. init() builds a new
 * TestEnvironment before every case, and its home path locates the default profile folder. A case
 * may first seed a bootstrap INI file in the working folder. It then calls Init and checks which
 * profile folder was chosen and which values read back. The bootstrap file's profile key decides
 * the folder. A case may call Init again to reread what a setter wrote, because values are checked
 * as Init loads them.
 */
#include "appsettings.h"
#include "constants.h"
#include "logging.h"
#include "testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

// The profile folder and the settings file. Every case is a fresh "run" of Init in fresh folders.
class TestSettings : public QObject {
    Q_OBJECT

private:
    // Replaced in init() before every case, so no folder or settings file carries over from one
    // case to the next.
    std::unique_ptr<TestEnvironment> env;

    // The default profile folder under the test home path. Whether it exists afterwards shows
    // whether Init fell back to it.
    QString userProfile() const { return env->homePath() + QStringLiteral("/Library/Logs/Halvora Manager"); }

    // Writes the keys into gProfileFileName under a relative path, that is, in the working folder,
    // where Init reads the bootstrap file first. sync() flushes the file to disk before Init opens
    // it.
    static void writeBootstrap(const QVariantMap& keys)
    {
        QSettings ini(gProfileFileName, QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
    }

    // Gives an empty string when the file cannot be opened, so a missing file makes the later
    // contains() checks fail instead of aborting.
    static QString fileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Logging::resetForTesting();
    }

    // With no bootstrap file at all, Init creates the default profile folder and reports a first
    // start. Logging and the SQLite database both point into that folder.
    void noSettingsAnywhereGivesTheUserProfileAndDefaults()
    {
        AppSettings::Init();
        QVERIFY(QFileInfo(userProfile()).isDir());
        QCOMPARE(AppSettings::getProfileDir().absolutePath(), QDir(userProfile()).absolutePath());
        QVERIFY(AppSettings::isFirstStart());
        QCOMPARE(AppSettings::getStandardCurrency(), QStringLiteral("EUR"));
        QCOMPARE(AppSettings::getStandardMode(), 1);
        QCOMPARE(AppSettings::getStandardQuality(), 1);
        QCOMPARE(AppSettings::getMinSecForConnectionImport(), 5);
        QCOMPARE(AppSettings::getMergeDistanceMin(), 0);
        QCOMPARE(AppSettings::getStandardRate(), QStringLiteral("0"));
        QVERIFY(AppSettings::getLoggingActivated());
        QCOMPARE(QDir(AppSettings::getLoggingPath()).absolutePath(), QDir(userProfile()).absolutePath());
        QCOMPARE(AppSettings::getSQLiteDatabase(), QDir(userProfile()).filePath(gDatabaseFileName));
        QVERIFY(!AppSettings::getUseSqlServer());
        QVERIFY(!AppSettings::isManagerPortable());
        QVERIFY(!AppSettings::isShowOptionsOnStart());

        // The setter writes into the profile's own settings file. After a second Init the value
        // comes back from that file, where it appears as currency=CHF.
        AppSettings::setStandardCurrency(QStringLiteral("CHF"));
        AppSettings::Init();
        QCOMPARE(AppSettings::getStandardCurrency(), QStringLiteral("CHF"));
        QVERIFY(
            fileText(QDir(userProfile()).filePath(gProfileFileName)).contains(QLatin1String("currency=CHF")));
    }

    // makeFolder is created before Init runs. expected is the folder Init must choose, and "."
    // means the working folder. Only the exact upper-case LOCAL or an empty value means the
    // working folder outright. Any other name is taken as a folder and is used only if it exists,
    // so lower-case local behaves like any other name.
    void profileChoice_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("makeFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LOCAL is the working folder") << "LOCAL"
                                                     << ""
                                                     << ".";
        QTest::newRow("empty is the working folder") << ""
                                                     << ""
                                                     << ".";
        QTest::newRow("existing folder") << "profiles/team"
                                         << "profiles/team"
                                         << "profiles/team";
        QTest::newRow("missing folder falls back silently") << "nowhere"
                                                            << ""
                                                            << ".";
        QTest::newRow("lower-case local names a folder") << "local"
                                                         << "local"
                                                         << "local";
        QTest::newRow("lower-case local without folder") << "local"
                                                         << ""
                                                         << ".";
    }

    void profileChoice()
    {
        QFETCH(QString, profile);
        QFETCH(QString, makeFolder);
        QFETCH(QString, expected);
        // QVERIFY returns from the case on failure, so Init never runs without a folder the row
        // depends on.
        if (!makeFolder.isEmpty())
            QVERIFY(QDir().mkpath(makeFolder));
        // The currency key marks the bootstrap file. The currency read back therefore tells which
        // file Init used for settings.
        writeBootstrap(
            {{gSettingProfile, profile}, {QStringLiteral("currency"), QStringLiteral("bootstrap")}});
        AppSettings::Init();
        QCOMPARE(AppSettings::getProfileDir().absolutePath(), QDir(expected).absolutePath());
        // Staying in the working folder keeps the bootstrap file as the settings file.
        QCOMPARE(AppSettings::getStandardCurrency(),
                 expected == QLatin1String(".") ? QStringLiteral("bootstrap") : QStringLiteral("EUR"));
        // Once a bootstrap file exists, Init never creates the default profile folder, even when
        // the named folder is missing and it falls back to the working folder.
        QVERIFY(!QFileInfo::exists(userProfile()));
    }

    // With the LOCAL profile, the database path stays the bare gDatabaseFileName and is not joined
    // to an absolute folder.
    void localProfileKeepsRelativeDatabasePath()
    {
        writeBootstrap({{gSettingProfile, gSettingProfile_Local}});
        AppSettings::Init();
        QCOMPARE(AppSettings::getSQLiteDatabase(), gDatabaseFileName);
    }

    // relativeToProfile is the path expected under the default profile. An empty value means the
    // stored path must come back exactly as stored.
    void databasePathRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("relativeToProfile");
        QTest::newRow("relative") << "data/my.db"
                                  << "data/my.db";
        // The dots are resolved: "./data/../my.db" becomes "my.db" directly under the profile. An
        // empty stored path falls back to a default file name.
        QTest::newRow("dots are cleaned") << "./data/../my.db"
                                          << "my.db";
        QTest::newRow("empty") << ""
                               << "hvmanager.db";
        QTest::newRow("absolute stays") << "/srv/shared/team.db"
                                        << "";
    }

    void databasePathRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, relativeToProfile);
        AppSettings::Init();
        AppSettings::setSQLiteDatabase(stored);
        // Relative paths are resolved against the default profile folder, and an absolute path is
        // returned unchanged.
        const QString expected =
            relativeToProfile.isEmpty() ? stored : QDir(userProfile()).filePath(relativeToProfile);
        QCOMPARE(AppSettings::getSQLiteDatabase(), expected);
    }

    // The bootstrap file names no profile, so the separate default profile is used and this is its
    // first start.
    void showOptionsOnlyOnFirstStartOfSeparateProfile()
    {
        writeBootstrap({{gShowSQLConfig, true}});
        AppSettings::Init();
        QVERIFY(AppSettings::isShowSQLConfig());
        QVERIFY(AppSettings::isShowOptionsOnStart());
        // Clearing the flag does not change what isShowOptionsOnStart reports. That answer is
        // fixed when Init runs and changes only after the next Init.
        AppSettings::setFirstStart(false);
        QVERIFY(AppSettings::isShowOptionsOnStart());
        AppSettings::Init();
        QVERIFY(!AppSettings::isShowOptionsOnStart());
    }

    // With LOCAL, a first start is still reported, but the options are never shown at start.
    void showOptionsNeverWithLocalProfile()
    {
        writeBootstrap({{gShowSQLConfig, true}, {gSettingProfile, gSettingProfile_Local}});
        AppSettings::Init();
        QVERIFY(AppSettings::isFirstStart());
        QVERIFY(!AppSettings::isShowOptionsOnStart());
    }

    // A legacy clear-text sqlPwd value can still be read once. After setSqlPwd and a reread, only
    // the encrypted key remains in the file.
    void sqlPasswordNeverStaysInClearText()
    {
        writeBootstrap({{gSettingProfile, gSettingProfile_Local},
                        {QStringLiteral("sqlPwd"), QStringLiteral("old clear")}});
        AppSettings::Init();
        QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("old clear"));
        AppSettings::setSqlPwd(QStringLiteral("new sécret"));
        QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("new sécret"));
        AppSettings::Init();
        QCOMPARE(AppSettings::getSqlPwd(), QStringLiteral("new sécret"));
        // The check looks for the ASCII tail "cret", so it catches the new password whatever form
        // the accented letter would take in the file.
        const QString text = fileText(gProfileFileName);
        QVERIFY(text.contains(QLatin1String("sqlPwdEncrypted=")));
        QVERIFY(!text.contains(QLatin1String("sqlPwd=")));
        QVERIFY(!text.contains(QLatin1String("old clear")));
        QVERIFY(!text.contains(QLatin1String("cret")));
    }

    // Both rows must leave Init on first-start defaults without failing. One writes garbage bytes
    // into the file; the other puts a directory where the file should be.
    void unreadableOrCorruptFileReadsAsDefaults_data()
    {
        QTest::addColumn<bool>("folderInPlace");
        QTest::newRow("binary garbage") << false;
        QTest::newRow("a folder in place of the file") << true;
    }

    void unreadableOrCorruptFileReadsAsDefaults()
    {
        QFETCH(bool, folderInPlace);
        QVERIFY(QDir().mkpath(userProfile()));
        const QString path = QDir(userProfile()).filePath(gProfileFileName);
        if (folderInPlace) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The literal holds embedded zero bytes. Its length is therefore taken from sizeof
            // minus the terminating zero, not from a string length.
            static const char garbage[] = "\x00\xff[\x01=\n\xfe\xfd=\x00garbage";
            file.write(garbage, sizeof garbage - 1);
        }
        AppSettings::Init();
        QVERIFY(AppSettings::isFirstStart());
        QCOMPARE(AppSettings::getStandardCurrency(), QStringLiteral("EUR"));
        QCOMPARE(AppSettings::getMinSecForConnectionImport(), 5);
    }

    void versionAndPlainTitle()
    {
        QCOMPARE(AppSettings::getAppVersion(), QStringLiteral("4.0.599 "));
        QCOMPARE(AppSettings::getApplicationTitle(true), QStringLiteral("Halvora Manager"));
    }

    // Leading and trailing white space, tab included, is trimmed before hashing, so both spellings
    // give the same lower-case hex digest.
    void adminDigestIsTrimmedLowerHexMd5()
    {
        QCOMPARE(AppSettings::adminPwdDigestText(QStringLiteral("  secret \t")),
                 AppSettings::adminPwdDigestText(QStringLiteral("secret")));
        QCOMPARE(AppSettings::adminPwdDigestText(QStringLiteral("secret")),
                 QStringLiteral("5ebe2294ecd0e0f08eab7690d2a6ee69"));
    }

    // Every German locale, whatever its region, selects the _DE documents. Every other locale
    // tested gets the _EN ones.
    void documentsFollowTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("help");
        QTest::newRow("de_AT") << "de_AT.UTF-8"
                               << "HVManager_Manual_DE.pdf"
                               << "SQLServer_Configuration_DE.pdf";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "HVManager_Manual_DE.pdf"
                               << "SQLServer_Configuration_DE.pdf";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << "HVManager_Manual_EN.pdf"
                               << "SQLServer_Configuration_EN.pdf";
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << "HVManager_Manual_EN.pdf"
                               << "SQLServer_Configuration_EN.pdf";
    }

    // The system locale is read once per process, so the probe runs in a child with the locale set.
    void documentsFollowTheSystemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, manual);
        QFETCH(QString, help);
        // The child is the HV_STARTUP_PROBE program, run with the argument "documents". LC_ALL
        // sets its locale, and the offscreen platform lets it run without a display. It must print
        // two lines, the manual URL and then the help URL, each a file URL beside the probe
        // program.
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(HV_STARTUP_PROBE), {QStringLiteral("documents")});
        // The child gets at most twenty seconds; a hang fails the row instead of stalling the run.
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList urls =
            QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(urls.size(), 2);
        const QString programDir = QFileInfo(QStringLiteral(HV_STARTUP_PROBE)).absolutePath();
        QCOMPARE(urls[0], QUrl::fromLocalFile(programDir + QLatin1Char('/') + manual).toString());
        QCOMPARE(urls[1], QUrl::fromLocalFile(programDir + QLatin1Char('/') + help).toString());
    }
};

// No GUI application object is created, because only settings and a child process are involved.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
