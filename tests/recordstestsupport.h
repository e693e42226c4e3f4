#pragma once

// Shared by the tests of the stored records, finders, change log and locking check: a database on
// either engine opened the way the program opens it, row counts through the test's own connection,
// a time-zone scope, and a second program on the same database (a child process, see recordspeer.cpp).

#include "changelog.h"
#include "dbtestfixture.h"
#include "enginedatabase.h"

#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <time.h>

Q_DECLARE_METATYPE(EngineDatabase::Engine)

namespace RecordsTest {

inline const QString localUser = QStringLiteral("alice");
inline const QString peerUser = QStringLiteral("bob");

// The engine column of a data-driven test: one row per engine.
inline void addEngineRows()
{
    QTest::addColumn<EngineDatabase::Engine>("engine");
    QTest::newRow("SQLite") << EngineDatabase::SQLite;
    QTest::newRow("SQL Server") << EngineDatabase::SqlServer;
}

// One run of the program on a fresh database: the manager is open, the change log's poll forgotten and
// this process's operating-system user is "alice".
class Run {
public:
    explicit Run(EngineDatabase::Engine engine) : database(fixture, engine)
    {
        qputenv("LOGNAME", localUser.toLatin1());
        ChangeLog::resetForTesting();
    }
    ~Run() { ChangeLog::resetForTesting(); }

    bool open(QString* error)
    {
        if (!database.create(error))
            return false;
        if (!database.openManager() || !DBObjectManager::isInitialized()) {
            *error = QStringLiteral("the manager did not open the database");
            return false;
        }
        return true;
    }

    int count(const QString& table, const QString& where = QString(), const QVariantList& values = {})
    {
        const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table) +
                                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        return database.column(statement, values).value(0, QStringLiteral("-1")).toInt();
    }

    // One column of one row, as text ("<null>" for NULL).
    QString value(const QString& statement, const QVariantList& values = {})
    {
        return database.column(statement, values).value(0);
    }

    DbTestFixture fixture;
    EngineDatabase database;
};

// The program's wait for another program's lock on its SQLite file, shortened for a test: the program
// waits the same way, only not the ten seconds it waits otherwise.
inline void shortenLockWait(int ms)
{
    QVERIFY(QSqlQuery(DBObjectManager::current()->database())
                .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)));
}

// Sets the process's time zone for one scope.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const QByteArray& zone)
        : previous(qgetenv("TZ")), hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (hadZone)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray previous;
    bool hadZone;
};

// A second program on the same database, run by another operating-system user: a child process that
// opens the profile of the working folder and answers one line per command (see recordspeer.cpp). With a
// null user the child runs without LOGNAME and USER, as a service may.
class Peer {
public:
    explicit Peer(const DbTestFixture& fixture, const QString& user = peerUser)
    {
        // The program writes its settings file lazily; the child must find every key this run set.
        QSettings(QDir(fixture.workPath()).filePath(gProfileFileName), QSettings::IniFormat).sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (user.isNull()) {
            environment.remove(QStringLiteral("LOGNAME"));
            environment.remove(QStringLiteral("USER"));
        } else {
            environment.insert(QStringLiteral("LOGNAME"), user);
        }
        environment.insert(QStringLiteral("HOME"), fixture.homePath());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(fixture.workPath());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(HV_RECORDS_PEER), QStringList());
    }
    ~Peer() { finish(); }

    // Ends the program as closing its input would; its exit code, or -1 when it did not end cleanly
    // (a crash, or a leak report under the sanitizers, shows here).
    int finish()
    {
        if (process.state() != QProcess::NotRunning) {
            process.closeWriteChannel();
            if (!process.waitForFinished(10000)) {
                process.kill();
                process.waitForFinished(2000);
                return -1;
            }
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    bool ready() { return readLine() == QLatin1String("ready"); }

    // Sends one command (fields separated by tabs) and returns the answer line.
    QString ask(const QStringList& command)
    {
        send(command);
        return readLine();
    }
    // The same in two steps, for a command that waits (for a lock) while the test acts.
    void send(const QStringList& command) { process.write(command.join(QLatin1Char('\t')).toUtf8() + '\n'); }
    QString readAnswer() { return readLine(); }

private:
    QString readLine()
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(15000))
                return QStringLiteral("<no answer>");
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    QProcess process;
};

// A colleague's program renames a partner and writes its notes, then ends: the change a test's window
// has not seen yet. True when the colleague stored it and ended cleanly.
inline bool colleagueRenamesPartner(const DbTestFixture& fixture, int partnerID, const QString& name,
                                    const QString& notes)
{
    Peer colleague(fixture);
    return colleague.ready()
        && colleague.ask({QStringLiteral("rename-partner"), QString::number(partnerID), name, notes})
            == QLatin1String("ok")
        && colleague.finish() == 0;
}

} // namespace RecordsTest

// Declares `run`, a fresh run of the program on the engine, or fails the test with the reason.
#define HV_OPEN_RUN(run, engine)                                                                             \
    RecordsTest::Run run(engine);                                                                            \
    do {                                                                                                     \
        QString openError;                                                                                   \
        QVERIFY2(run.open(&openError), qPrintable(openError));                                               \
    } while (false)
