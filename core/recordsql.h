#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <QVariant>

class DBObjectBase;
class PassStatements;

// How the records put their values into statements and write their rows, the same on both engines.
class RecordSql {
public:
    // Flags go in as the integers 0 and 1.
    static int flag(bool on) { return on ? 1 : 0; }

    // A reference that is not greater than 0 points nowhere and goes in as NULL.
    static QVariant reference(int id) { return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<int>()); }

    // The braced lower-case text under which every row keeps its UUID.
    static QString uuid(const QUuid& id) { return id.toString(QUuid::WithBraces); }

    // A connection's hash is unsigned, but SQL Server's column is a signed INT that refuses half of all
    // hashes: there the same 32 bits go in as a signed number (reading it as unsigned gives them back).
    static QVariant hash(quint32 value);
    // The same for a database of the given engine, whichever is open.
    static QVariant hash(quint32 value, bool onSqlServer);

    // Connection times are UTC wall-clock values. Drivers hand them back as local or unspecified
    // times; relabelling keeps the clock reading and makes every stored text end the same way, so
    // that SQLite's text comparison orders them. A reading that the local clock skipped (the hour of a
    // change to summer time) is no valid local time, but keeps its date and time: it is relabelled too.
    static QDateTime utcWallClock(QDateTime time)
    {
        if (!time.isNull() && time.timeSpec() != Qt::UTC)
            time.setTimeSpec(Qt::UTC);
        return time;
    }

    // A connection time as a query reads it, as utcWallClock gives it. This program's UTC text on SQLite
    // ("2026-03-29T01:30:00.000Z") is read by IsoDateTimeText (a page holds tens of thousands of them);
    // any other text and a driver's date-time go the toolkit's way.
    static QDateTime connectionTime(const QVariant& value);

    // A column's value read from one database as this program writes it into another: connection times
    // as UTC wall-clock values, everything else as it came. Into a SQL Server (its columns given) also
    // date-times that SQLite holds as ISO text go in as date-times (SQL Server's datetime does not take
    // that text with its "Z"), and a connection's hash as the same 32 bits signed.
    static QVariant copiedValue(const QString& table, const QSqlField& field, bool toServer = false,
                                const QSqlRecord& serverColumns = QSqlRecord());

    // An empty record gets the INSERT (handing back the new ID where the engine needs it) with its UUID
    // bound to ":uuid", a stored one the UPDATE with its ID bound to ":id"; the query is the pass's.
    static QSqlQuery& prepareInsertOrUpdate(PassStatements& statements, const DBObjectBase& record,
                                            const QString& insertStatement, const QString& updateStatement);

    // Statements about many rows name their IDs in chunks small enough for every engine's limit on bound
    // values (below the 999 of SQLite builds before 3.32 and SQL Server's 2,100):
    // "<column> IN (:id0, :id1, ...)" for count IDs, and the binding of one chunk's IDs to those names (by
    // name like every statement of the program, so that the retry after a reconnect binds them again).
    static constexpr int idChunkSize = 900;
    static QString inCondition(const QString& column, qsizetype count);
    static void bindIDs(QSqlQuery& query, const QList<int>& ids);
    // The IDs once each, in ascending order, cut into chunks of at most idChunkSize.
    static QList<QList<int>> idChunks(QList<int> ids);

    // Statements that read the rows of many IDs, the same on both engines to their callers. On SQLite all
    // IDs go into one statement as one bound text, a JSON array that SQLite's json_each reads: a list of
    // tens of thousands costs one statement, and neither its text nor its bindings grow with the list
    // (binding and preparing hundreds of named values per chunk cost more than reading the rows). SQL
    // Server's 2005 dialect has no such reader: there the chunks above. idLists cuts the IDs as the open
    // database's statements take them (once each, ascending), idListCondition is the condition on the
    // column for one of those lists of count IDs, bindIDList binds one list to it.
    static QList<QList<int>> idLists(const QList<int>& ids);
    static QString idListCondition(const QString& column, qsizetype count);
    static void bindIDList(QSqlQuery& query, const QList<int>& ids);

    // Runs the record's prepared INSERT or UPDATE; after an INSERT the record takes the new row's ID, and
    // when asked it announces the store. Returns whether the statement ran.
    static bool storeRow(DBObjectBase& record, QSqlQuery& query, const QString& label, bool notify);
};
