#pragma once

// Every statement that a SQLite connection starts while another statement of that connection still has
// rows to give (a read neither read to its end nor finished), for the tests of the rule that a SQL Server
// connection holds the program to: without multiple active result sets it serves one open result at a
// time, and FreeTDS refuses any other statement meanwhile ("Invalid cursor state"). SQLite serves both,
// so there the overlap is only seen by watching for it. Link sqlite3.
//
//     OpenResultsWatch watch(DBObjectManager::current()->database());
//     ...
//     QVERIFY2(watch.overlaps.isEmpty(), qPrintable(watch.overlaps.join('\n')));

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

class OpenResultsWatch {
public:
    explicit OpenResultsWatch(const QSqlDatabase& connection)
        : handle(*static_cast<sqlite3**>(connection.driver()->handle().data()))
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &OpenResultsWatch::started, this);
    }
    ~OpenResultsWatch() { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }
    OpenResultsWatch(const OpenResultsWatch&) = delete;
    OpenResultsWatch& operator=(const OpenResultsWatch&) = delete;

    // "<the statement started> while <the statement with rows open>", in the order they were started.
    QStringList overlaps;

private:
    static int started(unsigned, void* context, void* statement, void* text)
    {
        // A trigger's statements announce themselves with "--" in front; they run inside the one that
        // fired them.
        const QString sql = QString::fromUtf8(static_cast<const char*>(text));
        if (sql.startsWith(QLatin1String("--")))
            return 0;
        auto* watch = static_cast<OpenResultsWatch*>(context);
        for (sqlite3_stmt* other = sqlite3_next_stmt(watch->handle, nullptr); other;
             other = sqlite3_next_stmt(watch->handle, other)) {
            if (other != statement && sqlite3_stmt_busy(other))
                watch->overlaps << sql + QStringLiteral(" while ") + QString::fromUtf8(sqlite3_sql(other));
        }
        return 0;
    }

    sqlite3* handle;
};
