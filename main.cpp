/*
 * Sets up settings and the log file and refuses to start beside a running instance, then logs the
 * locale and version and hands the application object to ApplicationStart.
 */
#include "applicationstart.h"
#include "appsettings.h"
#include "logging.h"
#include "nativeapi.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    AppSettings::Init();
    AppSettings::ManageLogfile();
    Logging::LogBegin();
    // Logging has begun before the lock check, so a refused second start is still recorded.
    if (!NativeAPI::LockMutex()) {
        Logging::LogInfo(QStringLiteral("Start aborted: An instance of Halvora Manager is already running."));
        return -1;
    }
    Logging::LogInfo(QStringLiteral("Starting Application. Current culture: ") + QLocale::system().name());
    Logging::LogInfo(QStringLiteral("HVManager version: ") + AppSettings::getAppVersion());
    Logging::LogInfo(QStringLiteral("Using Halvora4"));

    QApplication app(argc, argv);
    return ApplicationStart::run(app);
}
