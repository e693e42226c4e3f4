// Runs single start-up steps in a process of its own, so that tests can give each run its own system
// locale (the toolkit reads it once per process). Prints what it saw on standard output.
//   startupprobe documents     the URLs that opening the manual and the SQL Server help hand over
//   startupprobe translations  the translated texts after the start-up installed its translations

#include "appsettings.h"
#include "logging.h"
#include "startup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTextStream>
#include <QTranslator>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { QTextStream(stdout) << url.toString() << '\n'; }
};

int main(int argc, char* argv[])
{
    AppSettings::Init();
    QApplication app(argc, argv);
    const QString command = app.arguments().value(1);
    if (command == QLatin1String("documents")) {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        AppSettings::OpenManual();
        AppSettings::OpenMSSQLHelp();
        return 0;
    }
    if (command == QLatin1String("translations")) {
        QTranslator appTranslator;
        QTranslator qtTranslator;
        Startup::installTranslations(app, appTranslator, qtTranslator);
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        out << "app=" << QCoreApplication::translate("AppSettings", " (Read-Only)") << '\n'
            << "qt=" << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
        return 0;
    }
    return 2;
}

#include "startupprobe.moc"
