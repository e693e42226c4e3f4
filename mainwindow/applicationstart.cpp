/*
 * Sets up the application object, builds the main window, asks for the login if the settings call
 * for one, then runs the event loop until the last window closes.
 */
#include "applicationstart.h"

#include "appsettings.h"
#include "hvmanager.h"
#include "loginform.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

int ApplicationStart::run(QApplication& app)
{
    Startup::applyDesktopIdentity(app);
    Startup::applyStyleSheet(app);
    // Both translators are locals of this frame, which lasts until app.exec() returns, so they
    // stay in place for the whole run.
    QTranslator appTranslator;
    QTranslator qtTranslator;
    Startup::installTranslations(app, appTranslator, qtTranslator);

    if (AppSettings::isManagerPortable())
        Startup::warnWhenPortableHalvoraIsMissing();
    if (AppSettings::isFirstStart())
        AppSettings::setFirstStart(false);

    HVManager window;
    if (AppSettings::getUseLogin()) {
        LoginForm login(nullptr);
        if (login.exec() != QDialog::Accepted)
            return -1;
    }
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
