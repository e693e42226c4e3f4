#include "servertextguard.h"

#include "sqlserverdriver.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

namespace {

// The characters that the server's single-byte code page (Windows-1252) holds besides Latin-1.
bool isWindows1252Extra(char16_t c)
{
    static const char16_t extras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                      0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (char16_t extra : extras) {
        if (c == extra)
            return true;
    }
    return false;
}

bool isCodePageCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || isWindows1252Extra(c);
}

bool fitsCodePage(const QString& text)
{
    for (QChar ch : text) {
        if (!isCodePageCharacter(ch))
            return false;
    }
    return true;
}

QString columnKey(const QString& table, const QString& column)
{
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

// The "table.column" keys of the single-byte text columns (varchar, char, text) that the SQL Server
// creation script declares; the upgrade brings older databases to the same types.
const QSet<QString>& singleByteColumns()
{
    static const QSet<QString> columns = [] {
        QSet<QString> found;
        QFile script(QStringLiteral(":/HVManager/Resources/database_sql2005.sql"));
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
            return found;
        QTextStream stream(&script);
        stream.setAutoDetectUnicode(true);
        static const QRegularExpression table(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression column(QStringLiteral("^\\s+(\\w+)\\s+(?:varchar|char|text)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        QString current;
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            const QRegularExpressionMatch tableMatch = table.match(line);
            const QRegularExpressionMatch columnMatch = column.match(line);
            if (tableMatch.hasMatch())
                current = tableMatch.captured(1);
            else if (columnMatch.hasMatch() && !current.isEmpty())
                found.insert(columnKey(current, columnMatch.captured(1)));
        }
        return found;
    }();
    return columns;
}

struct BoundColumn {
    QString table;
    QString column;
    QString placeholder;
};

// The columns that the program's INSERT ("INSERT INTO t (a, b) [OUTPUT ...] VALUES (:a, :b)") and UPDATE
// ("UPDATE t SET a=:a, b=:b WHERE ...") statements write from a placeholder.
QList<BoundColumn> boundColumns(const QString& statement)
{
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)[^;]*?\\bVALUES\\s*\\(([^)]*)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(
        QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s+(.*?)(?:\\s+WHERE\\s|;|$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression placeholder(QStringLiteral("^:\\w+$"));
    QList<BoundColumn> bound;
    auto add = [&](const QString& table, const QString& column, const QString& value) {
        if (placeholder.match(value.trimmed()).hasMatch())
            bound.append({table, column.trimmed(), value.trimmed()});
    };
    const QRegularExpressionMatch inserted = insert.match(statement);
    if (inserted.hasMatch()) {
        const QStringList columns = inserted.captured(2).split(QLatin1Char(','));
        const QStringList values = inserted.captured(3).split(QLatin1Char(','));
        for (int i = 0; i < columns.size() && i < values.size(); ++i)
            add(inserted.captured(1), columns.at(i), values.at(i));
        return bound;
    }
    const QRegularExpressionMatch updated = update.match(statement);
    if (updated.hasMatch()) {
        const QStringList assignments = updated.captured(2).split(QLatin1Char(','));
        for (const QString& assignment : assignments) {
            const int equals = assignment.indexOf(QLatin1Char('='));
            if (equals > 0)
                add(updated.captured(1), assignment.left(equals), assignment.mid(equals + 1));
        }
    }
    return bound;
}

QString notSent(const QString& what, const QSqlQuery& query)
{
    return what +
           QStringLiteral(" holds characters outside the server's code page (Windows-1252), "
                          "statement not sent: ") +
           query.lastQuery();
}

} // namespace

QString ServerTextGuard::reducedToCodePage(const QString& text)
{
    QString reduced = text;
    for (QChar& ch : reduced) {
        if (!isCodePageCharacter(ch))
            ch = QLatin1Char('?');
    }
    return reduced;
}

QString ServerTextGuard::refusal(const QSqlQuery& query)
{
    const QSqlDriver* driver = query.driver();
    if (!driver || driver->dbmsType() == QSqlDriver::SQLite)
        return QString();
    const QVariantList values = query.boundValues();
    const bool allFit = std::all_of(values.cbegin(), values.cend(), [](const QVariant& value) {
        return value.typeId() != QMetaType::QString || fitsCodePage(value.toString());
    });
    if (allFit)
        return QString();
    // The toolkit hands every text to the driver as narrow characters, which the server converts to its
    // code page.
    if (!SqlServerDriver::hasUnicode(driver))
        return notSent(QStringLiteral("text"), query);
    // The server would store a text that its single-byte column cannot hold with "?" in its place; only a
    // statement with such a text is read for the columns it writes.
    const QList<BoundColumn> columns = boundColumns(query.lastQuery());
    for (const BoundColumn& bound : columns) {
        const QVariant value = query.boundValue(bound.placeholder);
        if (singleByteColumns().contains(columnKey(bound.table, bound.column)) &&
            value.typeId() == QMetaType::QString && !fitsCodePage(value.toString()))
            return notSent(
                QStringLiteral("text for the single-byte column %1.%2").arg(bound.table, bound.column),
                query);
    }
    return QString();
}
