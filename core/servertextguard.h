#pragma once

#include <QString>

class QSqlQuery;

// Which texts a SQL Server connection stores unchanged. With Unicode in force every nvarchar and ntext
// column holds any text, and only the schema's single-byte (varchar) columns keep to the server's code
// page, Windows-1252; a connection without Unicode carries every text in that code page. SQLite holds
// any text.
class ServerTextGuard {
public:
    // Empty when every text bound to the query reaches its column unchanged; otherwise why not, for the
    // log (the statement is then not to be sent).
    static QString refusal(const QSqlQuery& query);
    // The text with every character outside the server's code page replaced by "?".
    static QString reducedToCodePage(const QString& text);
};
