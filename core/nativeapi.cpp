#include "nativeapi.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtGlobal>

#include <plist/plist.h>

#include <pwd.h>
#include <unistd.h>

bool NativeAPI::LockMutex()
{
    // Several copies may run at once: they coordinate through the database, not through a lock.
    return true;
}

QString NativeAPI::getEnvironmentUserName()
{
    for (const char* variable : {"LOGNAME", "USER"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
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

namespace {

// A preference list far larger than any the application writes is not read at all.
constexpr qint64 maxPreferencesBytes = 16 * 1024 * 1024;

// The "Version" text of a property list (XML or binary); empty when the file, the value or its
// type is wrong.
QString versionFromPropertyList(const QByteArray& data)
{
    if (data.isEmpty())
        return QString();
    plist_t root = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    if (!root)
        return QString();
    QString version;
    if (plist_get_node_type(root) == PLIST_DICT) {
        plist_t item = plist_dict_get_item(root, "Version");
        if (item && plist_get_node_type(item) == PLIST_STRING) {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(item, &length);
            if (text)
                version = QString::fromUtf8(text, static_cast<qsizetype>(length));
        }
    }
    plist_free(root);
    return version;
}

int versionPart(const QString& version, int position, int length)
{
    bool isNumber = false;
    const int value = version.mid(position, length).toInt(&isNumber);
    return isNumber ? value : 0;
}

} // namespace

QString NativeAPI::halvoraPreferencesPath()
{
    return QDir::homePath() + QStringLiteral("/Library/Preferences/com.halvora.Halvora.plist");
}

QList<int> NativeAPI::getHalvoraVersion(const QString& /*folder*/)
{
    QFile preferences(halvoraPreferencesPath());
    QByteArray data;
    if (preferences.size() <= maxPreferencesBytes && preferences.open(QIODevice::ReadOnly))
        data = preferences.readAll();
    const QString version = versionFromPropertyList(data);
    // The application writes one-digit major and minor numbers and a build of up to four digits.
    return {versionPart(version, 0, 1), versionPart(version, 2, 1), versionPart(version, 4, 4)};
}

bool NativeAPI::openInFileBrowser(const QString& path)
{
    // A typed folder that begins with "-" would be read as an option of the opener.
    const QString argument = path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
}
