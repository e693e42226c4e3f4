#include "appsettings.h"
#include "hvmanager.h"
#include "logging.h"
#include "nativeapi.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    AppSettings::Init();
    AppSettings::ManageLogfile();
    Logging::LogBegin();
    if (!NativeAPI::LockMutex()) {
        Logging::LogInfo(QStringLiteral("Start aborted: An instance of Halvora Manager is already running."));
        return -1;
    }
    Logging::LogInfo(QStringLiteral("Starting Application. Current culture: ") + QLocale::system().name());
    Logging::LogInfo(QStringLiteral("HVManager version: ") + AppSettings::getAppVersion());
    Logging::LogInfo(QStringLiteral("Using Halvora4"));

    QApplication app(argc, argv);
    Startup::applyStyleSheet(app);
    QTranslator appTranslator;
    QTranslator qtTranslator;
    Startup::installTranslations(app, appTranslator, qtTranslator);

    if (AppSettings::isManagerPortable())
        Startup::warnWhenPortableHalvoraIsMissing();
    if (AppSettings::isFirstStart())
        AppSettings::setFirstStart(false);

    HVManager window;
    if (AppSettings::getUseLogin()) {
        // The admin password cannot be asked for until the login dialog exists; a protected database
        // is not shown without it.
        Logging::LogError(QStringLiteral("Start aborted: the database requires the admin password."));
        return -1;
    }
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
