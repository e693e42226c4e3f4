#include "nativeapi.h"

#include "boundedfile.h"
#include "logging.h"
#include "propertylistbounds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

#include <plist/plist.h>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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

// The application's preferences are a few kilobytes, nest a few levels deep and hold a few hundred values. A
// list far larger, nested deeper than the property-list library can follow on its stack (it recurses over
// the levels), or one that it would build into more nodes or copied bytes than a reader can afford (it builds
// every use of a shared object anew) is not read.
constexpr qint64 maxPreferencesBytes = 256 * 1024;
constexpr PropertyListBounds::Limits preferencesLimits{256, 100000, 4 * 1024 * 1024};

// Says once why the preferences are not read: the version is asked for at every session start, and the
// file stays as it is until someone changes it.
void logRefusal(const QString& path, const QString& why)
{
    static QString lastRefusal;
    const QFileInfo file(path);
    const QString refusal = QStringLiteral("%1 %2 %3 %4")
                                .arg(path, why)
                                .arg(file.size())
                                .arg(file.lastModified().toMSecsSinceEpoch());
    if (refusal == lastRefusal)
        return;
    lastRefusal = refusal;
    Logging::LogWarn(
        QStringLiteral("The Halvora application's preferences are not read: %1 %2.").arg(path, why));
}

// The preferences as far as they may be read: empty when they are missing, or not to be read (logged).
QByteArray readablePreferences(const QString& path)
{
    BoundedFile preferences(path, maxPreferencesBytes);
    const auto refuse = [&path](const QString& why) {
        logRefusal(path, why);
        return QByteArray();
    };
    if (!preferences.open(QIODevice::ReadOnly))
        return preferences.refusal() == BoundedFile::Refusal::Missing ? QByteArray() : refuse(preferences.why());
    const QByteArray data = preferences.readAll();
    if (data.size() > maxPreferencesBytes)
        return refuse(QStringLiteral("is larger than %1 bytes").arg(maxPreferencesBytes));
    switch (PropertyListBounds::check(data, preferencesLimits)) {
    case PropertyListBounds::Within:
        return data;
    case PropertyListBounds::TooDeep:
        return refuse(QStringLiteral("is nested more than %1 levels deep").arg(preferencesLimits.levels));
    case PropertyListBounds::TooLarge:
        return refuse(QStringLiteral("would be read into more than %1 values or %2 bytes")
                          .arg(preferencesLimits.nodes)
                          .arg(preferencesLimits.bytes));
    case PropertyListBounds::Declarations:
        return refuse(QStringLiteral("declares entities or a document type of its own"));
    case PropertyListBounds::Unreadable:
        break;
    }
    return refuse(QStringLiteral("is no property list that can be read"));
}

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
    const QString version = versionFromPropertyList(readablePreferences(halvoraPreferencesPath()));
    // The application writes one-digit major and minor numbers and a build of up to four digits.
    return {versionPart(version, 0, 1), versionPart(version, 2, 1), versionPart(version, 4, 4)};
}

bool NativeAPI::openInFileBrowser(const QString& path)
{
    // A typed folder that begins with "-" would be read as an option of the opener.
    const QString argument = path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
}

bool NativeAPI::canOpenWebPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() ||
        !qEnvironmentVariableIsEmpty("BROWSER") ||
        !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
        return true;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!query.waitForStarted() || !query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

NativeAPI::Opening NativeAPI::openRegularFile(QFile& file, QIODevice::OpenMode mode, QString* error)
{
    const bool appending = mode & QIODevice::WriteOnly;
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (appending ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY);
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), flags, S_IRUSR | S_IWUSR);
    if (handle < 0) {
        const int reason = errno;
        *error = qt_error_string(reason);
        if (reason == ENOENT)
            return Opening::Missing;
        // A named pipe that nobody reads cannot be opened for writing without waiting.
        return reason == ENXIO ? Opening::NotRegularFile : Opening::Failed;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0) {
        *error = qt_error_string(errno);
        ::close(handle);
        return Opening::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(handle);
        return Opening::NotRegularFile;
    }
    // A regular file is read and written without waiting anyway; the toolkit expects a blocking handle.
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(handle);
        return Opening::Failed;
    }
    return Opening::Opened;
}

QString NativeAPI::fileIdentity(const QFile& file)
{
    struct stat status {};
    if (file.handle() < 0 || ::fstat(file.handle(), &status) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}
