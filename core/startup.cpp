/*
 * Runs the start steps that need the application object: the window icon and desktop entry name,
 * the style sheet from the resources, the translations for the system language, and a notice when
 * gFileNameHalvora is missing from the portable directory. A step that fails only logs a warning,
 * so the program still starts with the default look or untranslated texts.
 */
#include "startup.h"

#include "constants.h"
#include "logging.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace {

void installTranslation(QApplication& app, QTranslator& translator, const QString& pattern,
                        const QString& lang)
{
    const QString path = pattern.arg(lang);
    // English needs no translator, and a missing file is not an error: the texts stay untranslated
    // and nothing is logged.
    if (lang == QLatin1String("en") || !QFile::exists(path))
        return;
    // installTranslator keeps a pointer to the translator, so the caller's object has to live as
    // long as the application uses it.
    if (translator.load(path))
        app.installTranslator(&translator);
    else
        Logging::LogWarn(QStringLiteral("Could not load translation file: %1").arg(path));
}

} // namespace

void Startup::applyDesktopIdentity(QApplication& app)
{
    app.setWindowIcon(QIcon(QStringLiteral(":/HVManager/Resources/hvmanager.png")));
    app.setDesktopFileName(QStringLiteral("hvmanager"));
}

void Startup::applyStyleSheet(QApplication& app)
{
    QFile css(QStringLiteral(":/HVManager/Resources/style.qss"));
    if (!css.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Logging::LogWarn(QStringLiteral("Could not load css file"));
        return;
    }
    app.setStyleSheet(QString::fromUtf8(css.readAll()));
}

void Startup::installTranslations(QApplication& app, QTranslator& appTranslator, QTranslator& qtTranslator)
{
    // The first two letters of the locale name, so "de_DE" and "de_AT" both pick the files ending
    // in "_de.qm".
    const QString lang = QLocale::system().name().left(2);
    installTranslation(app, appTranslator,
                       QStringLiteral(":/HVManager/Resources/translations/hvmanager_%1.qm"), lang);
    installTranslation(app, qtTranslator, QStringLiteral(":/HVManager/Resources/translations/qt_%1.qm"),
                       lang);
}

void Startup::warnWhenPortableHalvoraIsMissing()
{
    // A relative path, resolved against the working directory rather than the program's directory.
    const QDir dir(QDir::cleanPath(QStringLiteral("./") + gHalvoraPortableDirNew));
    if (dir.exists(gFileNameHalvora))
        return;
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Halvora Manager Portable"),
        QObject::tr("You are using Halvora Manager Portable, but Halvora Portable can not be found in the "
                    "expected directory!\nPlease copy Halvora Portable to the following directory to make "
                    "full use of Halvora Manager Portable:\n\n%1\n\nHalvora Manager will use a locally "
                    "installed Halvora if available.")
            .arg(dir.absolutePath()),
        QMessageBox::Ok);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    Logging::LogWarn(QStringLiteral("Could not find Halvora Portable in path %1").arg(dir.absolutePath()));
}
