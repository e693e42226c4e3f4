// The whereabouts of the Halvora application: its installation folder (searched once per run and
// remembered), its connection-log folder, its version and its recording folder.

#include "appsettings.h"

#include "constants.h"
#include "logging.h"
#include "nativeapi.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {

// Set only by tests, which must not look into the machine's real applications folder.
QString applicationsFolderForTesting;

QString applicationsFolder()
{
    return applicationsFolderForTesting.isEmpty() ? NativeAPI::getSpecialFolderPath(NativeAPI::Applications)
                                                  : applicationsFolderForTesting;
}

bool holdsHalvora(const QString& folder)
{
    return AppSettings::checkForExecutable(folder + QLatin1Char('/') + gFileNameHalvora);
}

} // namespace

QDir AppSettings::getHalvoraAppDirectory()
{
    QDir folder(NativeAPI::getSpecialFolderPath(NativeAPI::UserLogs));
    if (!folder.cd(QStringLiteral("Halvora")))
        Logging::LogWarn(QStringLiteral("Directory 'Halvora' doesnt exist under the current user scope."));
    return folder;
}

QString AppSettings::getHalvoraInstallationDirectory()
{
    if (isManagerPortable()) {
        const QString portableFolder =
            hvVersion == Halvora4 ? gHalvoraPortableDirNew : gHalvoraPortableDirOld;
        if (holdsHalvora(QDir(portableFolder).path()))
            return QDir(portableFolder).path();
    }

    if (!applicationPath.isNull()) {
        // An empty text is a failed search: it is not repeated in this run.
        if (applicationPath.isEmpty() || QDir(applicationPath).exists())
            return applicationPath;
    }

    applicationPath = applicationsFolder();
    if (holdsHalvora(applicationPath))
        return applicationPath;

    applicationPath = QDir::homePath();
    if (holdsHalvora(applicationPath))
        return applicationPath;

    // The executable lies two folders deep inside this program's bundle; the bundle's folder counts.
    applicationPath = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../"));
    if (holdsHalvora(applicationPath))
        return applicationPath;

    applicationPath = QFileDialog::getExistingDirectory(
        QWidget::mouseGrabber(), tr("Select Halvora Directory"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (holdsHalvora(applicationPath))
        return applicationPath;

    applicationPath = QLatin1String("");
    return QString();
}

bool AppSettings::checkForExecutable(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString AppSettings::getAbsoluteHalvoraFilePath()
{
    return getHalvoraInstallationDirectory() + QLatin1Char('/') + gFileNameHalvora;
}

QString AppSettings::getHalvoraExecutablePath()
{
    const QString application = getAbsoluteHalvoraFilePath();
    if (QFileInfo(application).isDir())
        return application + QStringLiteral("/Contents/MacOS/Halvora");
    return application;
}

QList<int> AppSettings::getHalvoraVersion()
{
    return NativeAPI::getHalvoraVersion(getHalvoraInstallationDirectory());
}

AppSettings::HalvoraVersion AppSettings::getHalvoraVersionUsing()
{
    return hvVersion;
}

void AppSettings::setHalvoraVersionUsing(HalvoraVersion version)
{
    hvVersion = version;
}

QString AppSettings::getHalvoraSessionFolder()
{
    // The application keeps its recording folder in a registry; this platform has none, so it names
    // no folder and the user sets one in the options.
    return QString();
}

QString AppSettings::getCurrentSessionFolder()
{
    return getUseHalvoraSessionFolder() ? getHalvoraSessionFolder() : getSessionFolder();
}

void AppSettings::resetHalvoraSearchForTesting(const QString& applicationsFolder)
{
    applicationPath = QString();
    applicationsFolderForTesting = applicationsFolder;
}
