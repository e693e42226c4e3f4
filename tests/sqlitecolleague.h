#pragma once

// A colleague's program that is not this one: a Python script with Python's own sqlite3 module on the
// test's SQLite file, run as a child process. It reports its steps as lines on its standard output, so
// that the test can act while it holds a lock or after it wrote. The interpreter is HV_PYTHON.
//
//     SqliteColleague colleague(gui.databasePath(), R"(
//     db.execute("BEGIN IMMEDIATE"); say("holding"); time.sleep(4); db.execute("COMMIT"))");
//     QVERIFY(colleague.waitFor("holding"));
//
// The script sees `db` (autocommit: it begins its transactions itself), `say(text)`, `args` (the further
// arguments), `now_text(ms=0)` (the local time, ms milliseconds on, as the program writes its stamps)
// and the modules time and datetime.

#include <QProcess>
#include <QString>
#include <QStringList>

class SqliteColleague {
public:
    SqliteColleague(const QString& databasePath, const char* script, const QStringList& args = {})
    {
        static const char* prelude = R"(
import datetime, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)
args = sys.argv[2:]
def say(text):
    print(text, flush=True)
def now_text(ms=0):
    moment = datetime.datetime.now() + datetime.timedelta(milliseconds=ms)
    return moment.strftime('%Y-%m-%dT%H:%M:%S.') + '%03d' % (moment.microsecond // 1000)
)";
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(HV_PYTHON), QStringList{QStringLiteral("-c"),
                                                             QString::fromLatin1(prelude) +
                                                                 QString::fromLatin1(script) +
                                                                 QStringLiteral("\nsay('done')\n"),
                                                             databasePath} +
                                                     args);
    }
    ~SqliteColleague() { finish(); }

    // Waits until the script said the line; false when it ended or went silent first.
    bool waitFor(const QString& line, int timeoutMs = 15000)
    {
        for (;;) {
            while (process.canReadLine()) {
                if (QString::fromUtf8(process.readLine()).trimmed() == line)
                    return true;
            }
            if (!process.waitForReadyRead(timeoutMs))
                return false;
        }
    }

    // Waits for the script's end; true when it ran to its end.
    bool finish()
    {
        if (!finished)
            finished = waitFor(QStringLiteral("done"), 20000);
        process.waitForFinished(5000);
        return finished;
    }

private:
    QProcess process;
    bool finished = false;
};
