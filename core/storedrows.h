#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlRecord>

#include <optional>

class DBObjectBase;

// The rows of stored partners or groups as the check against other users' changes needs them: read inside
// the write's own transaction, after the rows were locked, so that nobody can write them between the check
// and the write; and taken back into the records after the write, so that the records (and the tree nodes
// of partners) hold what the database holds, another user's values and the stamp to its own precision
// included.
class StoredRows {
public:
    // Locks the records' rows (all of one class, the name of their table) and reads them whole, keyed by ID;
    // a record without a row has none. The lock lasts until the transaction ends: SQLite's BEGIN IMMEDIATE
    // holds the file already, SQL Server's write of each row holds that row. Call it inside a transaction.
    // Nothing when the database refused (logged).
    static std::optional<QHash<int, QSqlRecord>> lockAndRead(const QList<DBObjectBase*>& records);

    // Gives each record what the database holds of it: the columns of its own row and, for a partner, its
    // remote-control ID record and its Remote Desktop settings; and refreshes the text of a partner's tree
    // node. A few statements per table however many records. False when a read was refused (logged); the
    // records are then unchanged.
    static bool takeInto(const QList<DBObjectBase*>& records);
    // The columns of the record's own row from a row read before (its ID record and settings stay).
    static void takeInto(DBObjectBase* record, const QSqlRecord& row);

    // Whether a stamp that a record holds is the one stored, to the precision of the open database:
    // exactly on SQLite, which keeps the milliseconds written; to SQL Server's own three-hundredths of a
    // second there, where a stamp written with milliseconds reads back as (about) the nearest of those.
    static bool sameStamp(const QDateTime& held, const QDateTime& stored);
};
