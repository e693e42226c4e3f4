#include "tdsstandin.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QUuid>

namespace {
// Milliseconds. Start waits this long twice, once for the launch and once for the PORT line, so a
// failing start can take up to ten seconds.
const int startTimeoutMs = 5000;
const int commandTimeoutMs = 3000;
const int stopTimeoutMs = 2000;

QString modeName(TdsStandIn::Mode mode)
{
    return mode == TdsStandIn::Mode::Silent ? QStringLiteral("silent") : QStringLiteral("normal");
}
} // namespace

TdsStandIn::TdsStandIn(Mode mode)
    : startMode(mode), password(QUuid::createUuid().toString(QUuid::Id128).left(16))
{
}

TdsStandIn::~TdsStandIn()
{
    stop();
}

QString TdsStandIn::host() const
{
    return QStringLiteral("127.0.0.1,%1").arg(serverPort);
}

QString TdsStandIn::pythonExecutable()
{
    return QStringLiteral(HV_TDS_PYTHON);
}

QProcessEnvironment TdsStandIn::serverEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets "-m hvtds" find the server package, and keeps the interpreter from writing bytecode
    // caches beside it.
    environment.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(HV_TDSSERVER_DIR));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    return environment;
}

bool TdsStandIn::start(QString* error)
{
    // error is written without a null check, so every caller must pass a QString.
    if (!dataDirectory.isValid()) {
        *error = QStringLiteral("no temporary folder for the server's data");
        return false;
    }
    process.setProcessEnvironment(serverEnvironment());
    // The server's error output goes to the test's, so standard output carries only protocol
    // lines.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("-m"),
                          QStringLiteral("hvtds"),
                          QStringLiteral("--data-dir"),
                          dataDirectory.path(),
                          QStringLiteral("--admin-user"),
                          adminUser(),
                          QStringLiteral("--admin-password"),
                          password,
                          QStringLiteral("--mode"),
                          modeName(startMode)};
    // Set at all, even empty, the variable adds --verbose.
    if (qEnvironmentVariableIsSet("HV_TDS_VERBOSE")) {
        arguments << QStringLiteral("--verbose");
    }
    process.start(pythonExecutable(), arguments);
    if (!process.waitForStarted(startTimeoutMs)) {
        *error = QStringLiteral("the server did not start: %1").arg(process.errorString());
        return false;
    }
    QByteArray line;
    // On failure, whatever partial output arrived is shown in the reason, and the process is
    // stopped.
    if (!readLine(startTimeoutMs, &line) || !line.startsWith("PORT ")) {
        *error = QStringLiteral("the server did not report its port (got '%1')").arg(QString::fromUtf8(line));
        stop();
        return false;
    }
    // For example, "PORT 51234" gives "51234" and then 51234. Text that does not parse, or a value
    // over 65535, gives 0, and start returns false; the process then runs on until stop or the
    // destructor.
    serverPort = line.mid(5).trimmed().toUShort();
    return serverPort != 0;
}

bool TdsStandIn::stop()
{
    if (process.state() == QProcess::NotRunning) {
        return process.exitStatus() == QProcess::NormalExit;
    }
    // Closing standard input asks the server to end. A kill follows only after stopTimeoutMs and
    // always counts as failure.
    process.closeWriteChannel();
    if (process.waitForFinished(stopTimeoutMs)) {
        return process.exitStatus() == QProcess::NormalExit;
    }
    process.kill();
    process.waitForFinished(stopTimeoutMs);
    return false;
}

bool TdsStandIn::setMode(Mode mode, QString* error)
{
    return command(QStringLiteral("mode ") + modeName(mode), error);
}

bool TdsStandIn::dropConnectionOnNext(int count, const QString& pattern, QString* error)
{
    // For example, (2, "^INSERT") sends "drop 2 ^INSERT". The pattern is the rest of one line, so
    // a line break in it would split the command.
    return command(QStringLiteral("drop %1 %2").arg(count).arg(pattern), error);
}

int TdsStandIn::statementCount(QString* error, const QString& pattern)
{
    QByteArray answer;
    const QString line =
        pattern.isEmpty() ? QStringLiteral("statements") : QStringLiteral("statements ") + pattern;
    if (!command(line, error, &answer))
        return -1;
    bool isNumber = false;
    // The reply is expected as "OK statements <n>". The prefix length is skipped without comparing
    // its text: "OK statements 17" gives 17.
    const int count = answer.mid(int(qstrlen("OK statements "))).toInt(&isNumber);
    if (!isNumber) {
        *error = QStringLiteral("the server answered '%1' to '%2'").arg(QString::fromUtf8(answer), line);
        return -1;
    }
    return count;
}

bool TdsStandIn::command(const QString& line, QString* error, QByteArray* answer)
{
    // A process that is still starting is refused as well.
    if (process.state() != QProcess::Running) {
        *error = QStringLiteral("the server is not running");
        return false;
    }
    process.write(line.toUtf8() + '\n');
    QByteArray reply;
    // A reply that is not "OK…", or silence for commandTimeoutMs, fails and quotes the reply.
    if (!readLine(commandTimeoutMs, &reply) || !reply.startsWith("OK")) {
        *error = QStringLiteral("the server refused '%1': %2").arg(line, QString::fromUtf8(reply));
        return false;
    }
    if (answer)
        *answer = reply;
    return true;
}

bool TdsStandIn::readLine(int timeoutMs, QByteArray* line)
{
    QDeadlineTimer deadline(timeoutMs);
    // One deadline covers the whole loop, so several partial reads share timeoutMs rather than
    // each getting its own. On timeout, the incomplete text is consumed and returned for the error
    // message.
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime()))) {
            *line = process.readAll().trimmed();
            return false;
        }
    }
    *line = process.readLine().trimmed();
    return true;
}
