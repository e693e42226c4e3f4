#include "nativeapi.h"

#include <QDir>
#include <QtGlobal>

bool NativeAPI::LockMutex()
{
    // Several copies may run at once: they coordinate through the database, not through a lock.
    return true;
}

QString NativeAPI::getEnvironmentUserName()
{
    if (!qEnvironmentVariableIsSet("LOGNAME"))
        return QString();
    return qEnvironmentVariable("LOGNAME");
}

QString NativeAPI::getEnvironmentUserDomainName()
{
    return QString();
}

QString NativeAPI::getSpecialFolderPath(int folder)
{
    switch (folder) {
    case UserLogs:
        return QDir::homePath() + QStringLiteral("/Library/Logs");
    case Applications:
        return QStringLiteral("/Applications");
    default:
        return QDir::homePath() + QStringLiteral("/Library/Logs/");
    }
}
