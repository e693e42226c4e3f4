/*
 * Checks what Logging writes to its file: the line format, the levels that write, the reduction of
 * text to Latin-1, the switch that turns logging off, and a folder that is missing or blocked. It
 * also checks that the configuration is read once per run and that AppSettings::ManageLogfile
 * moves an oversized log aside. Each case starts with startRun, which writes the profile INI, runs
 * AppSettings::Init and then Logging::resetForTesting. That order lets Logging read the settings
 * of the new run. cleanup deletes both log files after every case, so no case sees another case's
 * output.
 */
#include "appsettings.h"
#include "constants.h"
#include "logging.h"
#include "testenvironment.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

// Each case is a fresh "run": settings written to the working folder, then read by Init.
class TestLogging : public QObject {
    Q_OBJECT

private:
    // Supplies the working folder that holds the log files and the profile INI.
    TestEnvironment env;

    QString logPath() const { return QDir(env.workPath()).filePath(gLogfileName); }
    QString oldLogPath() const { return QDir(env.workPath()).filePath(gLogfileNameOld); }

    // The INI is cleared first, so keys written by the previous case cannot leak into this one. It
    // is synced before Init so that Init reads what was just written. Logging is reset only after
    // that, so it picks up the new settings.
    void startRun(const QVariantMap& keys = {})
    {
        QSettings ini(gProfileFileName, QSettings::IniFormat);
        ini.clear();
        ini.setValue(gSettingProfile, gSettingProfile_Local);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        AppSettings::Init();
        Logging::resetForTesting();
    }

    // An empty array when the file is absent or cannot be opened.
    QByteArray logBytes() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates or truncates the file and resizes it to exactly size bytes. A failing QVERIFY
    // returns only from this helper.
    static void writeFileOfSize(const QString& path, qint64 size)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(size));
    }

private slots:
    void cleanup()
    {
        QFile::remove(logPath());
        QFile::remove(oldLogPath());
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("info") << "INFO";
        QTest::newRow("warn") << "WARN";
        QTest::newRow("error") << "ERROR";
        QTest::newRow("fatal") << "FATAL";
    }

    // The file holds only this one line, so the pattern is anchored at both ends. The date is
    // taken before and after the call, so a run that crosses midnight still matches one of the
    // two.
    void lineFormat()
    {
        QFETCH(QString, level);
        startRun();
        const QDate before = QDate::currentDate();
        const QString text = QStringLiteral("Component: something happened");
        if (level == QLatin1String("INFO"))
            Logging::LogInfo(text);
        else if (level == QLatin1String("WARN"))
            Logging::LogWarn(text);
        else if (level == QLatin1String("ERROR"))
            Logging::LogError(text);
        else
            Logging::LogFatal(text);
        const QDate after = QDate::currentDate();

        const QString line = QString::fromLatin1(logBytes());
        // Matches a line such as "[05.3.2009 10:20:30][INFO] - Component: something happened"
        // followed by a newline. The text is escaped so that its characters match as written.
        const QRegularExpression format(
            QStringLiteral("^\\[(\\d\\d\\.\\d{1,2}\\.\\d{4}) \\d\\d:\\d\\d:\\d\\d\\]\\[%1\\] - %2\\n$")
                .arg(level, QRegularExpression::escape(text)));
        const QRegularExpressionMatch m = format.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const QString date = m.captured(1);
        QVERIFY(date == before.toString(QStringLiteral("dd.M.yyyy")) ||
                date == after.toString(QStringLiteral("dd.M.yyyy")));
    }

    void monthHasNoLeadingZero()
    {
        // The date format gives a two-digit day and a month with no leading zero.
        QCOMPARE(QDate(2009, 3, 5).toString(QStringLiteral("dd.M.yyyy")), QStringLiteral("05.3.2009"));
    }

    void textIsWrittenUnchangedAndReducedToLatin1()
    {
        startRun();
        // Percent signs and %1 reach the file as typed, with no format substitution.
        Logging::LogInfo(QStringLiteral("folder 100%s done %1 %d"));
        // Characters in Latin-1 keep their single byte (ü as 0xFC, ß as 0xDF), and each character
        // outside it becomes "?". The six Cyrillic letters give six, and the euro sign gives one.
        Logging::LogInfo(QStringLiteral("Grüße Привет €"));
        const QList<QByteArray> lines = logBytes().split('\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines[0].endsWith("] - folder 100%s done %1 %d"));
        QVERIFY(lines[1].endsWith(QByteArray("] - Gr\xFC\xDF"
                                             "e ?????? ?")));
    }

    void debugWritesNothing()
    {
        startRun();
        Logging::LogDebug(QStringLiteral("never seen"));
        // Debug output does not even create the file.
        QVERIFY(!QFile::exists(logPath()));
    }

    void beginWritesTwoEmptyLines()
    {
        startRun();
        Logging::LogBegin();
        Logging::LogInfo(QStringLiteral("first"));
        const QByteArray bytes = logBytes();
        // LogBegin writes two newlines at the very start, before the first bracketed line.
        QVERIFY(bytes.startsWith("\n\n["));
    }

    void switchedOffWritesNoFile()
    {
        startRun({{QStringLiteral("isLoggingActivated"), false}});
        Logging::LogBegin();
        Logging::LogError(QStringLiteral("nothing"));
        // With logging switched off, neither LogBegin nor an error creates the file.
        QVERIFY(!QFile::exists(logPath()));
    }

    void missingOrUnwritableFolderCostsOnlyTheLine()
    {
        startRun({{QStringLiteral("loggingPath"), QDir(env.workPath()).filePath(QStringLiteral("missing"))}});
        Logging::LogBegin();
        Logging::LogError(QStringLiteral("lost"));
        // A missing folder is not created; the line is lost and the call returns.
        QVERIFY(!QDir(env.workPath()).exists(QStringLiteral("missing")));

        // A folder in place of the file: the file cannot be opened, the caller goes on.
        QDir(env.workPath()).mkdir(QStringLiteral("blocked"));
        // A directory with the log file's name takes the file's place, so opening the file fails.
        QDir(env.workPath()).mkpath(QStringLiteral("blocked/") + gLogfileName);
        startRun({{QStringLiteral("loggingPath"), QDir(env.workPath()).filePath(QStringLiteral("blocked"))}});
        Logging::LogInfo(QStringLiteral("lost too"));
        // The blocking directory is left as it is.
        QVERIFY(QFileInfo(QDir(env.workPath()).filePath(QStringLiteral("blocked/") + gLogfileName)).isDir());
    }

    void configurationIsReadOncePerRun()
    {
        startRun();
        Logging::LogInfo(QStringLiteral("one"));
        AppSettings::setLoggingActivated(false);
        Logging::LogInfo(QStringLiteral("two"));
        // Switching logging off in the middle of a run does not stop the second line. The
        // configuration read when the run started still holds, so the file has two lines.
        QCOMPARE(logBytes().count('\n'), 2);
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        // The limit is 1048576 bytes: a file of exactly that size stays, and one byte more is
        // moved aside.
        QTest::newRow("exactly the limit stays") << qint64(1048576) << false;
        QTest::newRow("one byte over moves aside") << qint64(1048577) << true;
        QTest::newRow("small stays") << qint64(10) << false;
    }

    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotated);
        startRun();
        writeFileOfSize(logPath(), size);
        // The old log holds 7 bytes beforehand. A rotation replaces it with the full current file,
        // and without one its size stays 7.
        writeFileOfSize(oldLogPath(), 7);
        AppSettings::ManageLogfile();
        Logging::LogBegin();
        Logging::LogInfo(QStringLiteral("new run"));
        QCOMPARE(QFileInfo(oldLogPath()).size(), rotated ? size : qint64(7));
        // After a rotation the new file holds only the new lines, which are fewer than size bytes.
        // Without one the lines are added to the existing bytes.
        QCOMPARE(QFileInfo(logPath()).size() >= size, !rotated);
    }

    void rotationRunsWithLoggingOff()
    {
        startRun({{QStringLiteral("isLoggingActivated"), false}});
        // Rotation does not depend on the logging switch. The oversized file is moved aside, and
        // since logging is off no new file is started.
        writeFileOfSize(logPath(), 2000000);
        AppSettings::ManageLogfile();
        QVERIFY(!QFile::exists(logPath()));
        QCOMPARE(QFileInfo(oldLogPath()).size(), qint64(2000000));
    }
};

// The logging tests need no GUI, so they run under a core application.
QTEST_GUILESS_MAIN(TestLogging)
#include "test_logging.moc"
