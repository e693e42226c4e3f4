// A second program on the SQL Server database of the profile in its working folder, for the tests of
// texts on SQL Server: they run copies of it from folders of their own, beside the driver shim or
// without it. It opens the database as the program does and prints, one line each (UTF-8):
//   unicode true|false          whether the connection carries texts as Unicode
//   <n>=<text>                  for the n-th argument: the text stored as the user setting "probe.<n>"
//                               and read back ("0" when it was not stored)
// and then writes the change log, whose user name comes from LOGNAME.

#include "appsettings.h"
#include "changelog.h"
#include "dbobjectmanager.h"
#include "formhelper.h"
#include "sqlserverdriver.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppSettings::Init();
    DBObjectManager* manager = DBObjectManager::current();
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << "unicode " << (SqlServerDriver::hasUnicode(manager->database().driver()) ? "true" : "false")
        << '\n';
    const QStringList texts = app.arguments().mid(1);
    for (int i = 0; i < texts.size(); ++i) {
        const QString name = QStringLiteral("probe.%1").arg(i + 1);
        FormHelper::setUserSetting(name, QStringLiteral("All"), texts.at(i));
        out << i + 1 << '=' << FormHelper::getUserSetting(name, QStringLiteral("All")).toString() << '\n';
    }
    ChangeLog::WriteLog();
    DBObjectManager::dispose();
    return 0;
}
