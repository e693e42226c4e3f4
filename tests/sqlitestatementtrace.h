#pragma once

// Every statement a SQLite connection runs while the trace is installed, for looking at what the code under
// test sent (e.g. that a command over many rows sends a few statements, not one per row). Link sqlite3.
//
//     StatementTrace trace(DBObjectManager::current()->database());
//     ...
//     QVERIFY(trace.statements.size() < 20);

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

class StatementTrace {
public:
    explicit StatementTrace(const QSqlDatabase& connection)
        : handle(*static_cast<sqlite3**>(connection.driver()->handle().data()))
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementTrace::record, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    QStringList statements;

private:
    static int record(unsigned, void* context, void*, void* text)
    {
        static_cast<StatementTrace*>(context)->statements
            << QString::fromUtf8(static_cast<const char*>(text));
        return 0;
    }

    sqlite3* handle;
};
