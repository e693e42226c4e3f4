/*
 * storeRow runs the query that prepareInsertOrUpdate picked and bound, and callers bind their
 * other values between the two calls; copiedValue and connectionTime convert values between
 * engines; inCondition, bindIDs and idChunks serve bounded lists, and idLists, idListCondition and
 * bindIDList choose between those and SQLite's single JSON list by the open database.
 */
#include "recordsql.h"

#include "dbobjectbase.h"
#include "dbobjectmanager.h"
#include "isodatetimetext.h"
#include "passstatements.h"

#include <QStringList>

#include <algorithm>

bool RecordSql::storeRow(DBObjectBase& record, QSqlQuery& query, const QString& label, bool notify)
{
    // Read before the statement runs: it decides whether the new row's ID is taken afterwards, and
    // a failed INSERT leaves the record's ID as it was.
    const bool isNew = record.IsEmpty();
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return false;
    if (isNew)
        record.ID = DBObjectManager::lastInsertID(query);
    if (notify)
        emit record.stored();
    return true;
}

QSqlQuery& RecordSql::prepareInsertOrUpdate(PassStatements& statements, const DBObjectBase& record,
                                            const QString& insertStatement, const QString& updateStatement)
{
    if (record.IsEmpty()) {
        QSqlQuery& query =
            statements.prepared(DBObjectManager::current()->insertReturningID(insertStatement));
        query.bindValue(QStringLiteral(":uuid"), uuid(record.UniqueID));
        return query;
    }
    QSqlQuery& query = statements.prepared(updateStatement);
    query.bindValue(QStringLiteral(":id"), record.ID);
    return query;
}

QVariant RecordSql::copiedValue(const QString& table, const QSqlField& field, bool toServer,
                                const QSqlRecord& serverColumns)
{
    QVariant value = field.value();
    // A NULL goes through untouched, whatever the column or table.
    if (value.isNull())
        return value;
    // Only text bound for the target's date-time column is parsed; text that QDateTime cannot read
    // in the ISO form with milliseconds stays text.
    if (toServer && value.typeId() == QMetaType::QString &&
        serverColumns.field(field.name()).metaType().id() == QMetaType::QDateTime) {
        const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (time.isValid())
            value = time;
    }
    if (table.compare(QLatin1String("HalvoraConnection"), Qt::CaseInsensitive) != 0)
        return value;
    // Example: SQLite gives back 4294967295 for the hash; toLongLong and the cast to quint32 keep
    // the bits, and hash() sends them as -1.
    if (toServer && field.name().compare(QLatin1String("Hash"), Qt::CaseInsensitive) == 0)
        return hash(static_cast<quint32>(value.toLongLong()), true);
    const bool connectionTime = field.name().compare(QLatin1String("Start"), Qt::CaseInsensitive) == 0 ||
                                field.name().compare(QLatin1String("Finish"), Qt::CaseInsensitive) == 0;
    // Only date-times are relabelled; a start or finish that arrives as text is left as it came.
    if (connectionTime && value.typeId() == QMetaType::QDateTime)
        return utcWallClock(value.toDateTime());
    return value;
}

QDateTime RecordSql::connectionTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        QDate date;
        QTime time;
        // Example: "2026-03-29T01:30:00.000Z" loses its "Z", splits into date and time and becomes
        // 01:30 UTC; text without the "Z", or that does not split, goes through toDateTime below.
        if (text.endsWith(QLatin1Char('Z')) &&
            IsoDateTimeText::split(QStringView(text).chopped(1), &date, &time))
            return QDateTime(date, time, Qt::UTC);
    }
    return utcWallClock(value.toDateTime());
}

QVariant RecordSql::hash(quint32 value)
{
    return hash(value, DBObjectManager::current()->getDBType() == DBObjectManager::MicrosoftSQL);
}

QVariant RecordSql::hash(quint32 value, bool onSqlServer)
{
    // The same bits read as signed: 3000000000 becomes -1294967296.
    if (onSqlServer)
        return static_cast<qint32>(value);
    return value;
}

QString RecordSql::inCondition(const QString& column, qsizetype count)
{
    QStringList placeholders;
    placeholders.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        placeholders << QStringLiteral(":id%1").arg(i);
    // Example: inCondition("ID", 3) gives "ID IN (:id0, :id1, :id2)"; bindIDs binds the same names
    // in the same order.
    return QStringLiteral("%1 IN (%2)").arg(column, placeholders.join(QStringLiteral(", ")));
}

void RecordSql::bindIDs(QSqlQuery& query, const QList<int>& ids)
{
    for (qsizetype i = 0; i < ids.size(); ++i)
        query.bindValue(QStringLiteral(":id%1").arg(i), ids.at(i));
}

namespace {

QList<int> ascendingOnce(QList<int> ids)
{
    // Sorted first, since std::unique drops only neighbouring repeats.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace

QList<QList<int>> RecordSql::idChunks(QList<int> ids)
{
    ids = ascendingOnce(std::move(ids));
    QList<QList<int>> chunks;
    // Example: 2000 distinct IDs give chunks of 900, 900 and 200; an empty list gives no chunk.
    for (qsizetype first = 0; first < ids.size(); first += idChunkSize)
        chunks << ids.mid(first, idChunkSize);
    return chunks;
}

namespace {

bool takesOneIDList()
{
    const DBObjectManager* db = DBObjectManager::current();
    return db && db->getDBType() == DBObjectManager::SQLite;
}

const QString idListName = QStringLiteral(":ids");

} // namespace

QList<QList<int>> RecordSql::idLists(const QList<int>& ids)
{
    if (!takesOneIDList())
        return idChunks(ids);
    const QList<int> all = ascendingOnce(ids);
    // An empty list gives no list, as idChunks does, so callers run no statement.
    return all.isEmpty() ? QList<QList<int>>() : QList<QList<int>>{all};
}

QString RecordSql::idListCondition(const QString& column, qsizetype count)
{
    if (!takesOneIDList())
        return inCondition(column, count);
    // Example: "ID IN (SELECT value FROM json_each(:ids))"; count is unused here, as one bound
    // text carries every ID.
    return QStringLiteral("%1 IN (SELECT value FROM json_each(%2))").arg(column, idListName);
}

void RecordSql::bindIDList(QSqlQuery& query, const QList<int>& ids)
{
    if (!takesOneIDList()) {
        bindIDs(query, ids);
        return;
    }
    QString array;
    // Room for about seven digits and a comma per ID plus the brackets; a longer text just grows.
    array.reserve(ids.size() * 8 + 2);
    array += QLatin1Char('[');
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            array += QLatin1Char(',');
        array += QString::number(ids.at(i));
    }
    array += QLatin1Char(']');
    // Example: the IDs 3 and 17 are bound as the text "[3,17]".
    query.bindValue(idListName, array);
}
