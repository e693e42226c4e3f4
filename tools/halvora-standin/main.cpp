// A STAND-IN for the Halvora remote-control application, not the application itself. It runs no
// session: it accepts the command lines that Halvora Manager starts the application with, notes what
// it was given, and leaves behind what the real application would: one line in its connection log and,
// when asked, a session recording with a text header. Tests use it, and a user can install it as
// "Halvora.app" to try the program end to end.
//
//   halvora-standin -i ID [-P PASSWORD | -B BASE64] [--mode MODE] [--quality QUALITY]
//   halvora-standin --play FILE
//
// Options for tests, all optional:
//   --standin-duration SECONDS   length of the logged session (default 60); it "ends" now
//   --standin-start TIME         start of the session, "dd-MM-yyyy hh:mm:ss" in UTC, instead
//   --standin-user NAME          user written to the log (default: the environment's LOGNAME)
//   --standin-guid GUID          session GUID (default: a new one)
//   --standin-recording FOLDER   also write a recording of the session into FOLDER
//   --standin-lines COUNT        append the same session this many times (default 1)
//
// When the environment variable HALVORA_STANDIN_RECORD names a file, one JSON object per start is
// appended to it: the arguments, the ID, the password as decoded, the mode, the quality, the file to
// play. It holds the password in clear, so it is meant for tests only.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUuid>

#include <cstdio>

namespace {

const QString timeFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");

struct Session {
    QString id;
    QString password;
    QString mode;
    QString quality;
    QDateTime start;
    QDateTime finish;
    QString user;
    QUuid guid;
};

// Date and time apart, so that no local clock change can reject a UTC time.
QDateTime parseUtcTime(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return QDateTime();
    return QDateTime(QDate::fromString(parts.at(0), QStringLiteral("dd-MM-yyyy")),
                     QTime::fromString(parts.at(1), QStringLiteral("hh:mm:ss")), Qt::UTC);
}

void fail(const QString& message)
{
    std::fprintf(stderr, "halvora-standin: %s\n", qPrintable(message));
}

// "-B" carries the password as Base64 of its 32-bit little-endian code units ending in one zero unit.
bool decodeBase64Password(const QString& text, QString& password)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bytes = decoded.decoded;
    if (!decoded || bytes.size() < 4 || bytes.size() % 4 != 0)
        return false;
    QList<char32_t> units;
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        units.append(char32_t(quint8(bytes[i])) | char32_t(quint8(bytes[i + 1])) << 8 |
                     char32_t(quint8(bytes[i + 2])) << 16 | char32_t(quint8(bytes[i + 3])) << 24);
    }
    if (units.takeLast() != 0)
        return false;
    password = QString::fromUcs4(units.constData(), units.size());
    return true;
}

bool appendToFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(text) == text.size();
}

void recordStart(const QStringList& arguments, const Session& session, const QString& playFile)
{
    const QString recordFile = qEnvironmentVariable("HALVORA_STANDIN_RECORD");
    if (recordFile.isEmpty())
        return;
    QJsonObject entry;
    entry.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(arguments.mid(1)));
    entry.insert(QStringLiteral("id"), session.id);
    entry.insert(QStringLiteral("password"), session.password);
    entry.insert(QStringLiteral("mode"), session.mode);
    entry.insert(QStringLiteral("quality"), session.quality);
    entry.insert(QStringLiteral("play"), playFile);
    if (!appendToFile(recordFile, QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n'))
        fail(QStringLiteral("cannot write ") + recordFile);
}

// One line per session, fields separated by tabs: ID, start, end (UTC), user, type, session GUID.
QByteArray logLine(const Session& session)
{
    const QString type = session.mode.isEmpty() ? QStringLiteral("RemoteControl") : session.mode;
    const QStringList fields = {session.id,
                                session.start.toString(timeFormat),
                                session.finish.toString(timeFormat),
                                session.user,
                                type,
                                session.guid.toString(QUuid::WithBraces)};
    return fields.join(QLatin1Char('\t')).toUtf8() + '\n';
}

bool writeLog(const Session& session, int lineCount)
{
    const QString folder = QDir::homePath() + QStringLiteral("/Library/Logs/Halvora");
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray line = logLine(session);
    return appendToFile(folder + QStringLiteral("/connections.txt"), line.repeated(lineCount));
}

bool writeRecording(const Session& session, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile file(QDir(folder).filePath(session.guid.toString(QUuid::WithoutBraces) + QStringLiteral(".hvs")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray header;
    header += "HVS session recording\n";
    header += "Date: " + session.start.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")).toLatin1() + '\n';
    header += "GUID: " + session.guid.toString(QUuid::WithBraces).toLatin1() + '\n';
    header += "ClientID: 100200300\n";
    header += "ServerID: " + QString(session.id).remove(QLatin1Char(' ')).toLatin1() + '\n';
    header += "BEGIN\n";
    // What follows the header is the recording itself: bytes that are no text.
    QByteArray data;
    for (int i = 0; i < 4096; ++i)
        data += char((i * 37 + 11) % 256);
    return file.write(header + data) == header.size() + data.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption idOption(QStringLiteral("i"), QString(), QStringLiteral("id"));
    const QCommandLineOption plainPasswordOption(QStringLiteral("P"), QString(), QStringLiteral("password"));
    const QCommandLineOption base64PasswordOption(QStringLiteral("B"), QString(), QStringLiteral("base64"));
    const QCommandLineOption modeOption(QStringLiteral("mode"), QString(), QStringLiteral("mode"));
    const QCommandLineOption qualityOption(QStringLiteral("quality"), QString(), QStringLiteral("quality"));
    const QCommandLineOption playOption(QStringLiteral("play"), QString(), QStringLiteral("file"));
    const QCommandLineOption durationOption(QStringLiteral("standin-duration"), QString(),
                                            QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption startOption(QStringLiteral("standin-start"), QString(), QStringLiteral("time"));
    const QCommandLineOption userOption(QStringLiteral("standin-user"), QString(), QStringLiteral("name"));
    const QCommandLineOption guidOption(QStringLiteral("standin-guid"), QString(), QStringLiteral("guid"));
    const QCommandLineOption recordingOption(QStringLiteral("standin-recording"), QString(),
                                             QStringLiteral("folder"));
    const QCommandLineOption linesOption(QStringLiteral("standin-lines"), QString(), QStringLiteral("count"),
                                         QStringLiteral("1"));
    parser.addOptions({idOption, plainPasswordOption, base64PasswordOption, modeOption, qualityOption,
                       playOption, durationOption, startOption, userOption, guidOption, recordingOption,
                       linesOption});
    if (!parser.parse(app.arguments())) {
        fail(parser.errorText());
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("unexpected argument ") + parser.positionalArguments().first());
        return 2;
    }

    Session session;
    session.id = parser.value(idOption);
    session.mode = parser.value(modeOption);
    session.quality = parser.value(qualityOption);
    session.password = parser.value(plainPasswordOption);
    if (parser.isSet(base64PasswordOption) &&
        !decodeBase64Password(parser.value(base64PasswordOption), session.password)) {
        fail(QStringLiteral("-B is no Base64 password"));
        return 2;
    }
    const QString playFile = parser.value(playOption);
    recordStart(app.arguments(), session, playFile);

    if (parser.isSet(playOption))
        return QFile::exists(playFile) ? 0 : 1;
    if (session.id.isEmpty()) {
        fail(QStringLiteral("-i ID or --play FILE is needed"));
        return 2;
    }

    bool durationOk = false;
    const qint64 duration = parser.value(durationOption).toLongLong(&durationOk);
    bool linesOk = false;
    const int lineCount = parser.value(linesOption).toInt(&linesOk);
    if (!durationOk || !linesOk || lineCount < 1) {
        fail(QStringLiteral("--standin-duration and --standin-lines take numbers"));
        return 2;
    }
    if (parser.isSet(startOption)) {
        session.start = parseUtcTime(parser.value(startOption));
        session.finish = session.start.addSecs(duration);
    } else {
        session.finish = QDateTime::currentDateTimeUtc();
        session.start = session.finish.addSecs(-duration);
    }
    if (!session.start.isValid()) {
        fail(QStringLiteral("--standin-start takes dd-MM-yyyy hh:mm:ss"));
        return 2;
    }
    session.user = parser.isSet(userOption) ? parser.value(userOption) : qEnvironmentVariable("LOGNAME");
    session.guid =
        parser.isSet(guidOption) ? QUuid::fromString(parser.value(guidOption)) : QUuid::createUuid();

    if (!writeLog(session, lineCount)) {
        fail(QStringLiteral("cannot write the connection log"));
        return 1;
    }
    if (parser.isSet(recordingOption) && !writeRecording(session, parser.value(recordingOption))) {
        fail(QStringLiteral("cannot write the recording"));
        return 1;
    }
    return 0;
}
