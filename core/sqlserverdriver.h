#pragma once

#include <QString>

class QSqlDatabase;
class QSqlDriver;

// The ODBC set-up of every SQL Server connection. Connections go through the project's driver shim
// (odbcshim/, FreeTDS with the toolkit kept in Unicode), found beside the program or at its installed
// place, so that texts in every script are stored and read whole. Without the shim, or when it cannot be
// loaded, they go to FreeTDS itself (registered with the driver manager as "FreeTDS"); the toolkit then
// sends texts in the server's single-byte code page, and the text guard keeps to it.
class SqlServerDriver {
public:
    // The ODBC connection string: the driver, "SERVER=", "DATABASE=" (only for a name), the protocol
    // version, the client character set and the largest text size, so that long texts are read whole.
    static QString connectionString(const QString& host, const QString& database);
    // A value of the connection string as the driver reads it (braced where it must be).
    static QString connectionValue(const QString& value);
    // A value the toolkit appends to the string as it stands (user and password).
    static QString appendedValue(const QString& value);
    // The value that a text written by appendedValue() carries to the server.
    static QString valueOfAppended(const QString& appended);

    // Opens the connection; when the shim cannot be loaded, opens it through FreeTDS itself. A connection
    // that is open without Unicode is logged as such, unless `logTextMode` is false.
    static bool open(QSqlDatabase& db, bool logTextMode = true);
    // Whether the driver carries texts as UTF-16, so that any text reaches a national column whole.
    static bool hasUnicode(const QSqlDriver* driver);

    // The shim's path beside the program or at its installed place; empty when it is in neither.
    static QString shimPath();
};
