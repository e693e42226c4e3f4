#include "logging.h"

#include "appsettings.h"
#include "boundedfile.h"
#include "constants.h"

#include <QDateTime>
#include <QTextStream>
#include <QtDebug>

bool Logging::_isConfigured = false;
bool Logging::_isEnabled = false;
QString Logging::logFileName = gLogfileName;
QString Logging::logFilePath;

namespace {

// A log that the program begins is its owner's only, like the database whose doings it reports. Only a
// regular file is appended to: a named pipe at its place would hold the program in every log line.
bool openForAppend(BoundedFile& file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return true;
    qDebug() << "Could not open log file";
    return false;
}

// The log is 8-bit Latin-1 text: every character outside it is written as "?".
QString toLatin1Text(const QString& text)
{
    QString reduced = text;
    for (QChar& c : reduced) {
        if (c.unicode() > 0xFF)
            c = QLatin1Char('?');
    }
    return reduced;
}

} // namespace

void Logging::LogInfo(const QString& text)
{
    CheckConfigure();
    DoLog(QStringLiteral("INFO"), text);
}

void Logging::LogWarn(const QString& text)
{
    CheckConfigure();
    DoLog(QStringLiteral("WARN"), text);
}

void Logging::LogError(const QString& text)
{
    CheckConfigure();
    DoLog(QStringLiteral("ERROR"), text);
}

void Logging::LogFatal(const QString& text)
{
    CheckConfigure();
    DoLog(QStringLiteral("FATAL"), text);
}

void Logging::LogDebug(const QString&) {}

void Logging::LogBegin()
{
    CheckConfigure();
    if (!_isEnabled)
        return;
    {
        BoundedFile file(logFilePath, BoundedFile::unbounded);
        if (!openForAppend(file))
            return;
        file.file().write("\n\n");
    }
    for (const QString& unread : AppSettings::takeUnreadSettings())
        LogWarn(unread);
}

void Logging::CheckConfigure()
{
    if (_isConfigured)
        return;
    _isConfigured = true;
    _isEnabled = AppSettings::getLoggingActivated();
    logFilePath = AppSettings::getLoggingPath() + QLatin1Char('/') + logFileName;
}

void Logging::DoLog(const QString& level, const QString& text)
{
    if (!_isEnabled)
        return;
    const QString message = toLatin1Text(text);
    BoundedFile file(logFilePath, BoundedFile::unbounded);
    if (!openForAppend(file))
        return;
    const QTime time = QTime::currentTime();
    const QDate date = QDate::currentDate();
    QTextStream out(&file.file());
    out.setEncoding(QStringConverter::Latin1);
    out << '[' << date.toString(QStringLiteral("dd.M.yyyy")) << ' '
        << time.toString(QStringLiteral("HH:mm:ss")) << "][" << level << "] - " << message << '\n';
}

void Logging::resetForTesting()
{
    _isConfigured = false;
    _isEnabled = false;
    logFilePath.clear();
}
