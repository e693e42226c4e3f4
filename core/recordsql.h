#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

class DBObjectBase;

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
    // that SQLite's text comparison orders them.
    static QDateTime utcWallClock(QDateTime time)
    {
        if (time.isValid() && time.timeSpec() != Qt::UTC)
            time.setTimeSpec(Qt::UTC);
        return time;
    }

    // An empty record gets the INSERT with its UUID bound to ":uuid", a stored one the UPDATE with its
    // ID bound to ":id".
    static void prepareInsertOrUpdate(QSqlQuery& query, const DBObjectBase& record,
                                      const QString& insertStatement, const QString& updateStatement);

    // Runs the record's prepared INSERT or UPDATE; after an INSERT the record takes the new row's ID, and
    // when asked it announces the store. Returns whether the statement ran.
    static bool storeRow(DBObjectBase& record, QSqlQuery& query, const QString& label, bool notify);
};
