// Runs one piece of the Halvora application's side in a process of its own, for tests that must kill
// it or place its executable somewhere:
//   importerprobe import FILE                 imports the log FILE into the database of the settings in
//                                             the working folder; prints the number of connections stored
//   importerprobe locate APPLICATIONS-FOLDER  prints the Halvora installation folder it finds, looking
//                                             into APPLICATIONS-FOLDER instead of "/Applications"

#include "appsettings.h"
#include "connectionimporter.h"
#include "dbobjectmanager.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    QTextStream out(stdout);
    AppSettings::Init();
    if (arguments.at(1) == QLatin1String("import")) {
        QFile log(arguments.at(2));
        const int count = ConnectionImporter::importConnections(log);
        DBObjectManager::dispose();
        out << count << Qt::endl;
        return 0;
    }
    if (arguments.at(1) == QLatin1String("locate")) {
        AppSettings::resetHalvoraSearchForTesting(arguments.at(2));
        out << AppSettings::getHalvoraInstallationDirectory() << Qt::endl;
        return 0;
    }
    return 2;
}
