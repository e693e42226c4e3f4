#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>

// "Column IN (:id0, :id1, ...)" for the integer IDs of one chunk, so that the rows of a whole list of
// records come in a few statements instead of one per record. The IDs are bound by name like every
// statement of the program (the retry after a reconnect binds them again by their names).
class SqlInList {
public:
    // IDs bound to one statement: below the 999 of SQLite builds before 3.32 and SQL Server's 2,100,
    // with room for a statement's other values.
    static constexpr int chunkSize = 900;

    static QString condition(const QString& column, qsizetype count);
    static void bind(QSqlQuery& query, const QList<int>& ids);
    // The IDs once each, in ascending order, cut into chunks of at most chunkSize.
    static QList<QList<int>> chunks(QList<int> ids);
};
