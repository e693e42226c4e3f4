#include "dbobjectmanager.h"

#include "connectionplaces.h"
#include "currency.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "halvoramode.h"
#include "halvoraquality.h"
#include "localstamps.h"
#include "partner.h"
#include "partnergroup.h"
#include "partnerconnectionsreader.h"
#include "partnerrows.h"
#include "recordsql.h"

#include <QElapsedTimer>
#include <QTime>

#include <algorithm>
#include <utility>

// The finders: each runs one fixed statement and hands back newly allocated records that the caller
// owns. A failed statement gives the empty answer (empty list, null, false or -1).

namespace {

const QString label = QStringLiteral("DBObjectManager");

bool run(QSqlQuery& query)
{
    return DBObjectManager::ExecQueryAndRetry(query, label);
}

// The first instant of a local calendar day, in UTC. Where the clock jumps over midnight (from 23:59:59
// to 01:00:00, say) midnight is no local time at all: the day then begins where the jump ends.
QDateTime localDayStartUtc(const QDate& day)
{
    QDateTime start(day, QTime(0, 0), Qt::LocalTime);
    for (int minutes = 1; !start.isValid() && minutes < 24 * 60; ++minutes)
        start = QDateTime(day, QTime(0, 0).addSecs(60 * minutes), Qt::LocalTime);
    return start.toUTC();
}

// The connections that are not deleted, with their partner's address and name joined in; the caller
// adds the conditions on the ID records and the range (bound by bindLocalDays).
const QString connectionsWithPartnerColumns = QStringLiteral(
    "SELECT HalvoraConnection.* , Halvora.Address as Address , Partner.Name as Partner FROM "
    "HalvoraConnection, Halvora, Partner WHERE HalvoraConnection.Halvora_ID = Halvora.ID AND Partner.ID = "
    "Halvora.Partner_ID AND HalvoraConnection.IsDeleted=0 ");

// The columns hold UTC; the range is the user's local calendar days. The last day ends 3 ms before the
// next one begins, at the last instant SQL Server's DATETIME can hold before it: it would round .999
// up to the next day and so take in sessions that started at the following midnight.
void bindLocalDays(QSqlQuery& query, const QDate& from, const QDate& to)
{
    query.bindValue(QStringLiteral(":start"), localDayStartUtc(from));
    query.bindValue(QStringLiteral(":finish"), localDayStartUtc(to.addDays(1)).addMSecs(-3));
}

// Every row becomes a new record loaded by its own Load. The records' Load takes a const query; handed
// a mutable one, the call would reach the base's virtual Load, which reads nothing.
template <typename Record> QList<Record*> loadAll(QSqlQuery& query)
{
    QList<Record*> records;
    if (!run(query))
        return records;
    while (query.next()) {
        auto* record = new Record;
        record->Load(std::as_const(query));
        records.append(record);
    }
    return records;
}

// Connections come by the thousand: their columns are looked up once for all rows.
QList<HalvoraConnection*> loadConnections(QSqlQuery& query)
{
    QList<HalvoraConnection*> connections;
    if (!run(query))
        return connections;
    const HalvoraConnection::Columns columns(query.record());
    while (query.next())
        connections.append(new HalvoraConnection(query, columns));
    return connections;
}

// The range's connections of the listed ID records: one statement for the list, or one per chunk where
// the engine takes the IDs in chunks. The index on the ID record and the start is searched once for each
// record, and the rows are then read in the order of their IDs, the order in which they lie in the table.
QList<HalvoraConnection*> connectionsOfEachRecord(DBObjectManager* db, const QList<int>& recordIDs,
                                                  const QDate& from, const QDate& to)
{
    QList<HalvoraConnection*> connections;
    for (const QList<int>& chunk : RecordSql::idLists(recordIDs)) {
        QSqlQuery query = db->getNewQuery();
        query.prepare(connectionsWithPartnerColumns +
                      QStringLiteral("AND HalvoraConnection.ID IN (SELECT InRange.ID FROM HalvoraConnection "
                                     "InRange WHERE ") +
                      RecordSql::idListCondition(QStringLiteral("InRange.Halvora_ID"), chunk.size()) +
                      QStringLiteral(" AND InRange.Start >= :start AND InRange.Start <= :finish) ORDER BY "
                                     "HalvoraConnection.ID"));
        RecordSql::bindIDList(query, chunk);
        bindLocalDays(query, from, to);
        connections += loadConnections(query);
    }
    return connections;
}

// The same for a list that holds most of the stored ID records: the range itself is read through the
// index on the start, once, and the rows of records not listed are passed over before they become
// records. Searching the index once per record would cost more than the few rows passed over.
QList<HalvoraConnection*> connectionsOfRangeKeeping(DBObjectManager* db, const ConnectionPlaces& places,
                                                    const QDate& from, const QDate& to)
{
    QList<HalvoraConnection*> connections;
    QSqlQuery query = db->getNewQuery();
    query.prepare(
        connectionsWithPartnerColumns +
        QStringLiteral("AND HalvoraConnection.Start >= :start AND HalvoraConnection.Start <= :finish"));
    bindLocalDays(query, from, to);
    if (!run(query))
        return connections;
    const HalvoraConnection::Columns columns(query.record());
    while (query.next()) {
        if (places.isListed(query.value(columns.halvoraID).toInt()))
            connections.append(new HalvoraConnection(query, columns));
    }
    return connections;
}

// Whether the listed IDs are at least three quarters of the stored ID records, so that reading the whole
// range fetches at most a third more rows than are kept. Only SQLite's database has the index on the
// start for it.
bool listsMostRecords(DBObjectManager* db, qsizetype listed)
{
    if (db->getDBType() != DBObjectManager::SQLite || listed == 0)
        return false;
    QSqlQuery count = db->getNewQuery();
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM Halvora"));
    qlonglong stored = 0;
    return DBObjectManager::ExecLookup(
               count, label, [&stored](const QSqlQuery& row) { stored = row.value(0).toLongLong(); }) &&
           4 * listed >= 3 * stored;
}

// The first row as a new record, or null.
template <typename Record> Record* loadFirst(QSqlQuery& query)
{
    Record* record = nullptr;
    DBObjectManager::ExecLookup(query, label, [&record](const QSqlQuery& row) {
        record = new Record;
        record->Load(row);
    });
    return record;
}

// The partners with their ID records; their Remote Desktop settings are read when asked for.
QList<Partner*> loadPartners(QSqlQuery& query)
{
    return run(query) ? PartnerRows::read(query) : QList<Partner*>();
}

Partner* firstPartner(QSqlQuery& query)
{
    QList<Partner*> partners = loadPartners(query);
    if (partners.isEmpty())
        return nullptr;
    Partner* first = partners.takeFirst();
    qDeleteAll(partners);
    return first;
}

bool hasRow(QSqlQuery& query)
{
    return DBObjectManager::ExecLookup(query, label);
}

} // namespace

void DBObjectManager::AppendRecordsToPartnerList(QList<QSqlRecord>& records, QList<Partner*>& partners)
{
    QList<Partner*> loaded;
    loaded.reserve(records.size());
    LocalStamps stamps;
    for (const QSqlRecord& record : std::as_const(records))
        loaded.append(new Partner(record, stamps));
    PartnerRows::loadIDRecords(loaded);
    partners += loaded;
}

QList<Partner*> DBObjectManager::getAllPartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(PartnerRows::selectWithIDRecords() + QStringLiteral(" WHERE IsDeleted=0 ORDER BY Name"));
    return loadPartners(query);
}

namespace {

// The partners of the folder "Unknown partner", once for each of their ID records.
const QString unknownPartnersFrom = QStringLiteral("INNER JOIN Halvora ON Partner.ID = Halvora.Partner_ID");
const QString unknownPartnersCondition = QStringLiteral(
    "IsDeleted=0 AND ( PartnerGroup_ID IS NULL OR PartnerGroup_ID <= 0 ) AND ( Name IS NULL OR "
    "NAME='' )");

} // namespace

QString DBObjectManager::unknownPartnersStatement(const QString& columns)
{
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Partner ") + unknownPartnersFrom +
           QStringLiteral(" WHERE ") + unknownPartnersCondition;
}

QList<Partner*> DBObjectManager::getUnknownPartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(PartnerRows::selectWithIDRecords(unknownPartnersFrom) + QStringLiteral(" WHERE ") +
                  unknownPartnersCondition + QStringLiteral(" ORDER BY Halvora.Address ASC"));
    return loadPartners(query);
}

QList<Partner*> DBObjectManager::getPartnerWithoutGroup()
{
    QSqlQuery query = getNewQuery();
    query.prepare(PartnerRows::selectWithIDRecords() +
                  QStringLiteral(" WHERE IsDeleted=0 AND ( PartnerGroup_ID IS NULL OR PartnerGroup_ID <= 0 ) "
                                 "AND ( Name IS NOT NULL AND NAME <> '' ) ORDER BY Name ASC"));
    return loadPartners(query);
}

QList<Partner*> DBObjectManager::getFavoritePartner()
{
    QSqlQuery query = getNewQuery();
    query.prepare(PartnerRows::selectWithIDRecords() +
                  QStringLiteral(" WHERE IsFavorite=1 AND IsDeleted = 0 ORDER BY Name ASC"));
    return loadPartners(query);
}

QString DBObjectManager::partnerByAddressStatement(const QString& columns, int excludedID, int flags)
{
    QString statement =
        QStringLiteral("SELECT ") + columns +
        QStringLiteral(" FROM Partner INNER JOIN Halvora ON Partner.ID = Halvora.Partner_ID WHERE "
                       "REPLACE(Halvora.Address, ' ', '') = :id ");
    if (excludedID != -1)
        statement += QStringLiteral("AND Partner.ID <> :current ");
    if (flags == OnlyNotDeleted)
        statement += QStringLiteral("AND IsDeleted = 0 ");
    // Partners written by other programs may share an address. Whoever asks then gets the same one:
    // the live partner before a deleted one, so that the import does not bring back a deleted partner
    // whose address a live one holds (a store that the duplicate check refuses).
    return statement + QStringLiteral("ORDER BY Partner.IsDeleted ASC, Partner.ID ASC");
}

Partner* DBObjectManager::getPartnerByHalvoraAddress(const QString& address, int excludedID, int flags)
{
    QSqlQuery query = getNewQuery();
    query.prepare(partnerByAddressStatement(QStringLiteral("Partner.*"), excludedID, flags));
    query.bindValue(QStringLiteral(":id"), Halvora::addressKey(address));
    if (excludedID != -1)
        query.bindValue(QStringLiteral(":current"), excludedID);
    return firstPartner(query);
}

Partner* DBObjectManager::getPartnerByID(int id, int flags)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(flags == OnlyNotDeleted
                      ? QStringLiteral("SELECT * FROM Partner WHERE ID=:id AND IsDeleted=0")
                      : QStringLiteral("SELECT * FROM Partner WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    return firstPartner(query);
}

PartnerGroup* DBObjectManager::getPartnerGroupByID(int id)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID=:id AND IsDeleted = 0 "));
    query.bindValue(QStringLiteral(":id"), id);
    return loadFirst<PartnerGroup>(query);
}

PartnerGroup* DBObjectManager::getPartnerGroupByIDIgnoreDeleted(int id)
{
    if (id <= 0)
        return nullptr;
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID=:id "));
    query.bindValue(QStringLiteral(":id"), id);
    return loadFirst<PartnerGroup>(query);
}

QList<PartnerGroup*> DBObjectManager::getPartnerGroupsWithoutParent()
{
    QSqlQuery query = getNewQuery();
    query.prepare(
        QStringLiteral("SELECT * FROM PartnerGroup WHERE IsDeleted=0 AND ( ParentGroup_ID IS NULL OR "
                       "ParentGroup_ID <= 0 )"));
    return loadAll<PartnerGroup>(query);
}

QList<PartnerGroup*> DBObjectManager::getAllPartnerGroups()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE IsDeleted=0 ORDER BY ID"));
    QList<PartnerGroup*> groups;
    if (!run(query))
        return groups;
    LocalStamps stamps;
    while (query.next()) {
        auto* group = new PartnerGroup;
        group->loadOwnColumns(query.record(), stamps);
        groups.append(group);
    }
    return groups;
}

QList<Currency*> DBObjectManager::getAllCurrency()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Currency "));
    return loadAll<Currency>(query);
}

Currency* DBObjectManager::getCurrencyByID(int id)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Currency WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    return loadFirst<Currency>(query);
}

bool DBObjectManager::containsCurrency(const QString& value)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM Currency WHERE Value=:value"));
    query.bindValue(QStringLiteral(":value"), value);
    return hasRow(query);
}

QList<HalvoraQuality*> DBObjectManager::getHalvoraQuality()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM HalvoraQuality"));
    return loadAll<HalvoraQuality>(query);
}

QList<HalvoraMode*> DBObjectManager::getHalvoraMode()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM HalvoraMode"));
    return loadAll<HalvoraMode>(query);
}

Halvora* DBObjectManager::getHalvoraByPartner(int partnerID)
{
    Halvora* record = nullptr;
    if (partnerID > 0) {
        QSqlQuery query = getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM Halvora WHERE Partner_ID=:id"));
        query.bindValue(QStringLiteral(":id"), partnerID);
        record = loadFirst<Halvora>(query);
    }
    return record ? record : new Halvora;
}

int DBObjectManager::getHalvoraIDByAddress(const QString& address)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM Halvora WHERE Address=:addr"));
    query.bindValue(QStringLiteral(":addr"), address);
    int id = -1;
    DBObjectManager::ExecLookup(query, label, [&id](const QSqlQuery& row) { id = row.value(0).toInt(); });
    return id;
}

QList<HalvoraConnection*> DBObjectManager::getAllHalvoraConnections()
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM HalvoraConnection"));
    return loadConnections(query);
}

QList<HalvoraConnection*> DBObjectManager::getHalvoraConnectionsByPartner(Partner* partner, const QDate& from,
                                                                          const QDate& to)
{
    const Halvora* record = partner ? partner->halvora() : nullptr;
    QSqlQuery query = getNewQuery();
    // In the order of the IDs, as for many partners: read through the index on the ID record and the
    // start, the rows would otherwise come in the order of their starts.
    query.prepare(
        connectionsWithPartnerColumns +
        QStringLiteral("AND HalvoraConnection.Halvora_ID=:hvID AND HalvoraConnection.Start >= :start "
                       "AND HalvoraConnection.Start <= :finish ORDER BY HalvoraConnection.ID"));
    query.bindValue(QStringLiteral(":hvID"), record ? record->ID : -1);
    bindLocalDays(query, from, to);
    return loadConnections(query);
}

QList<HalvoraConnection*> DBObjectManager::getHalvoraConnectionsByPartners(const QList<Partner*>& partners,
                                                                           const QDate& from, const QDate& to)
{
    return PartnerConnectionsReader(this, partners, from, to).takeAll();
}

PartnerConnectionsReader::PartnerConnectionsReader(DBObjectManager* db, const QList<Partner*>& partners,
                                                   const QDate& from, const QDate& to)
    : db(db), places(partners), next(from), last(to)
{
    if (places.recordCount() == 0)
        next = last.addDays(1);
    else
        rangeKeeping = listsMostRecords(db, places.recordCount());
    // SQL Server takes the IDs in chunks, a statement each, and every statement goes over the network:
    // there the range is read in one stretch.
    if (db->getDBType() != DBObjectManager::SQLite && from.isValid() && to.isValid())
        stretchDays = int(std::max<qint64>(1, from.daysTo(to) + 1));
}

PartnerConnectionsReader::~PartnerConnectionsReader()
{
    qDeleteAll(found);
}

bool PartnerConnectionsReader::hasMore() const
{
    return next.isValid() && last.isValid() && next <= last;
}

// A stretch read in a few milliseconds is followed by one twice as long.
void PartnerConnectionsReader::readMore()
{
    if (!hasMore())
        return;
    QElapsedTimer clock;
    clock.start();
    readUntil(std::min(last, next.addDays(stretchDays - 1)));
    constexpr int quickMs = 10;
    if (clock.elapsed() < quickMs)
        stretchDays *= 2;
}

void PartnerConnectionsReader::readUntil(const QDate& end)
{
    found += rangeKeeping ? connectionsOfRangeKeeping(db, places, next, end)
                          : connectionsOfEachRecord(db, places.recordIDs(), next, end);
    next = end.addDays(1);
}

QList<HalvoraConnection*> PartnerConnectionsReader::takeAll()
{
    if (hasMore())
        readUntil(last);
    QList<HalvoraConnection*> read;
    read.swap(found);
    return places.arrange(read);
}

QList<HalvoraConnection*> DBObjectManager::getHalvoraConnectionsByWindowsUser(const QString&, const QDate&,
                                                                              const QDate&)
{
    return {};
}

HalvoraConnection* DBObjectManager::getHalvoraConnectionByID(int id)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM HalvoraConnection WHERE ID=:id AND IsDeleted=0"));
    query.bindValue(QStringLiteral(":id"), id);
    return loadFirst<HalvoraConnection>(query);
}

QList<HalvoraConnection*> DBObjectManager::getHalvoraConnectionsByIDs(const QList<int>& ids)
{
    QList<HalvoraConnection*> connections;
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        QSqlQuery query = getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM HalvoraConnection WHERE IsDeleted=0 AND ") +
                      RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
        RecordSql::bindIDs(query, chunk);
        connections += loadConnections(query);
    }
    return connections;
}

// The ID record is found as the partner finders find it, its address without blanks: the application logs
// an ID without the blanks that the user may have typed between its groups, or with them.
HalvoraConnection* DBObjectManager::getHalvoraConnectionMerge(const QString& address, const QDateTime& start,
                                                              const QDateTime& finish)
{
    const QString conditions = QStringLiteral(
        "HalvoraConnection.* FROM HalvoraConnection, Halvora WHERE HalvoraConnection.Halvora_ID = Halvora.ID "
        "AND HalvoraConnection.IsDeleted=0 AND HalvoraConnection.Finish > :start AND "
        "HalvoraConnection.Finish < :finish AND REPLACE(Halvora.Address, ' ', '') = :addr ORDER BY Finish "
        "DESC");
    QSqlQuery query = getNewQuery();
    query.prepare(getDBType() == MicrosoftSQL
                      ? QStringLiteral("SELECT TOP 1 ") + conditions
                      : QStringLiteral("SELECT ") + conditions + QStringLiteral(" LIMIT 1"));
    query.bindValue(QStringLiteral(":addr"), Halvora::addressKey(address));
    query.bindValue(QStringLiteral(":finish"), RecordSql::utcWallClock(finish));
    query.bindValue(QStringLiteral(":start"), RecordSql::utcWallClock(start));
    return loadFirst<HalvoraConnection>(query);
}

bool DBObjectManager::containsConnection(quint32 hash)
{
    QSqlQuery query = getNewQuery();
    query.prepare(QStringLiteral("SELECT ID FROM HalvoraConnection WHERE Hash=:hash"));
    query.bindValue(QStringLiteral(":hash"), RecordSql::hash(hash));
    return hasRow(query);
}
