#include "sqlserverdriver.h"

#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

namespace {

// FreeTDS by the name it is registered under with the driver manager.
const QString plainDriverAttribute = QStringLiteral("DRIVER={FreeTDS};");

// The shim by its path, braced where the path needs it.
QString shimDriverAttribute(const QString& path)
{
    return QStringLiteral("DRIVER=") + SqlServerDriver::connectionValue(path) + QLatin1Char(';');
}

// The driver manager (unixODBC) reports in its own name when it cannot load a driver or a driver fails
// to start; every other failure of an opening comes from the driver.
bool isDriverManagerFailure(const QSqlError& error)
{
    return error.databaseText().contains(QLatin1String("[Driver Manager]"));
}

QString narrowReason(const QString& connectionString, const QString& loadFailure)
{
    if (!loadFailure.isEmpty())
        return QStringLiteral("the driver %1 could not be loaded (%2)")
            .arg(SqlServerDriver::shimPath(), loadFailure);
    if (connectionString.startsWith(plainDriverAttribute))
        return QStringLiteral("the driver %1 was found neither beside the program nor in %2 from there")
            .arg(QStringLiteral(HV_ODBC_SHIM_FILE_NAME), QStringLiteral(HV_ODBC_SHIM_INSTALLED_DIR));
    return QStringLiteral("the ODBC driver of the toolkit turned Unicode off");
}

} // namespace

QString SqlServerDriver::connectionValue(const QString& value)
{
    // The driver takes a braced value up to the first "};" exactly as it stands (a doubled "}" stays
    // doubled), so a value holding "};" cannot be written at all: it becomes empty, and connecting fails
    // instead of reading attributes out of it.
    if (value.contains(QLatin1String("};")))
        return QStringLiteral("{}");
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
        !value.contains(QLatin1Char('}')))
        return value;
    return QLatin1Char('{') + value + QLatin1Char('}');
}

QString SqlServerDriver::appendedValue(const QString& value)
{
    // The toolkit appends user and password as they are, the password last: a braced value needs its own
    // ";" behind it to be read as braced.
    const QString written = connectionValue(value);
    return written == value ? value : written + QLatin1Char(';');
}

QString SqlServerDriver::valueOfAppended(const QString& appended)
{
    if (appended.startsWith(QLatin1Char('{')) && appended.endsWith(QLatin1String("};")))
        return appended.mid(1, appended.size() - 3);
    return appended;
}

QString SqlServerDriver::connectionString(const QString& host, const QString& database)
{
    const QString shim = shimPath();
    // A path the string cannot carry would only make every connection fail.
    const bool withShim = !shim.isEmpty() && !shim.contains(QLatin1String("};"));
    QString text = (withShim ? shimDriverAttribute(shim) : plainDriverAttribute) + QStringLiteral("SERVER=") +
                   connectionValue(host);
    if (!database.isEmpty())
        text += QStringLiteral(";DATABASE=") + connectionValue(database);
    // FreeTDS asks for no text size of its own unless configured to, and a configured one would cut
    // long notes; the largest one SQL Server takes reads every ntext value whole.
    return text + QStringLiteral(";TDS_Version=7.2;ClientCharset=UTF-8;TextSize=2147483647;");
}

QString SqlServerDriver::shimPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& dir : {QStringLiteral("."), QStringLiteral(HV_ODBC_SHIM_INSTALLED_DIR)}) {
        const QFileInfo shim(
            programDir.filePath(dir + QLatin1Char('/') + QStringLiteral(HV_ODBC_SHIM_FILE_NAME)));
        if (shim.isFile())
            return shim.canonicalFilePath();
    }
    return QString();
}

bool SqlServerDriver::open(QSqlDatabase& db, bool logTextMode)
{
    bool opened = db.open();
    QString loadFailure;
    const QString shimDriver = shimDriverAttribute(shimPath());
    if (!opened && isDriverManagerFailure(db.lastError()) && db.databaseName().startsWith(shimDriver)) {
        loadFailure = db.lastError().databaseText();
        db.setDatabaseName(plainDriverAttribute + db.databaseName().mid(shimDriver.size()));
        opened = db.open();
    }
    // A failed load is worth a word even when the plain driver does not open either.
    if (logTextMode && (!loadFailure.isEmpty() || (opened && !hasUnicode(db.driver()))))
        Logging::LogWarn(
            QStringLiteral("SQL Server texts are limited to the server's code page (Windows-1252): ") +
            narrowReason(db.databaseName(), loadFailure));
    return opened;
}

bool SqlServerDriver::hasUnicode(const QSqlDriver* driver)
{
    return driver && driver->hasFeature(QSqlDriver::Unicode);
}
