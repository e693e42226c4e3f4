#include "storedrows.h"

#include "dbobjectmanager.h"
#include "localstamps.h"
#include "partner.h"
#include "partnergroup.h"
#include "partnerrows.h"
#include "recordnode.h"
#include "recordsql.h"

namespace {

QList<int> storedIDs(const QList<DBObjectBase*>& records)
{
    QList<int> ids;
    for (const DBObjectBase* record : records) {
        if (record && !record->IsEmpty())
            ids << record->ID;
    }
    return ids;
}

// The table has the name of the records' class; it is also the label of a refused statement, as the
// records' own stores log theirs.
QString tableOf(const QList<DBObjectBase*>& records)
{
    return QString::fromLatin1(records.first()->metaObject()->className());
}

bool run(const QString& table, const QString& statement, const QList<int>& chunk, QSqlQuery& query)
{
    query.prepare(statement.arg(table) + RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
    RecordSql::bindIDs(query, chunk);
    return DBObjectManager::ExecQueryAndRetry(query, table);
}

std::optional<QHash<int, QSqlRecord>> readRows(const QList<DBObjectBase*>& records, bool lock)
{
    QHash<int, QSqlRecord> rows;
    const QList<int> ids = storedIDs(records);
    if (ids.isEmpty())
        return rows;
    const QString table = tableOf(records);
    DBObjectManager* db = DBObjectManager::current();
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        if (lock) {
            // A write that changes nothing, for its lock: a read alone would leave SQL Server's rows open to
            // another writer until this transaction writes them.
            QSqlQuery touch = db->getNewQuery();
            if (!run(table, QStringLiteral("UPDATE %1 SET DateModified=DateModified WHERE "), chunk, touch))
                return std::nullopt;
        }
        QSqlQuery read = db->getNewQuery();
        if (!run(table, QStringLiteral("SELECT * FROM %1 WHERE "), chunk, read))
            return std::nullopt;
        while (read.next()) {
            const QSqlRecord row = read.record();
            rows.insert(row.value(QStringLiteral("ID")).toInt(), row);
        }
    }
    return rows;
}

} // namespace

std::optional<QHash<int, QSqlRecord>> StoredRows::lockAndRead(const QList<DBObjectBase*>& records)
{
    return readRows(records, true);
}

bool StoredRows::takeInto(const QList<DBObjectBase*>& records)
{
    const std::optional<QHash<int, QSqlRecord>> rows = readRows(records, false);
    if (!rows)
        return false;
    if (records.isEmpty() || !qobject_cast<const Partner*>(records.first())) {
        for (DBObjectBase* record : records) {
            if (record && rows->contains(record->ID))
                takeInto(record, rows->value(record->ID));
        }
        return true;
    }
    // A partner's ID record and settings are rows of their own, which another program may have changed
    // with the partner's stamp: read whole partners, then hand their values over.
    QHash<int, Partner*> stored;
    LocalStamps stamps;
    for (auto it = rows->cbegin(); it != rows->cend(); ++it)
        stored.insert(it.key(), new Partner(it.value(), stamps));
    const QList<Partner*> read = stored.values();
    const bool whole = PartnerRows::load(read);
    if (whole) {
        for (DBObjectBase* record : records) {
            auto* partner = qobject_cast<Partner*>(record);
            if (const Partner* row = partner ? stored.value(partner->ID) : nullptr) {
                partner->assign(*row);
                if (partner->sibling())
                    partner->sibling()->updateAfterDBObjectStore();
            }
        }
    }
    qDeleteAll(read);
    return whole;
}

void StoredRows::takeInto(DBObjectBase* record, const QSqlRecord& row)
{
    if (auto* partner = qobject_cast<Partner*>(record)) {
        partner->loadOwnColumns(row);
        if (partner->sibling())
            partner->sibling()->updateAfterDBObjectStore();
    } else if (auto* group = qobject_cast<PartnerGroup*>(record)) {
        group->loadOwnColumns(row);
    }
}

bool StoredRows::sameStamp(const QDateTime& held, const QDateTime& stored)
{
    if (held.isNull() || stored.isNull())
        return held.isNull() == stored.isNull();
    if (DBObjectManager::current()->getDBType() != DBObjectManager::MicrosoftSQL)
        return held == stored;
    // Written with milliseconds, a stamp is kept as the nearest three-hundredth and read back as
    // milliseconds again: at most 2 ms off, where two kept stamps differ by 3 ms or more.
    return qAbs(held.msecsTo(stored)) < 3;
}
