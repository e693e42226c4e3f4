#include "partnerrows.h"

#include "dbobjectmanager.h"
#include "halvora.h"
#include "partner.h"
#include "recordsql.h"

#include <QMultiHash>

#include <utility>

namespace {

using PartnersByID = QMultiHash<int, Partner*>;

QString inCondition(qsizetype count)
{
    return RecordSql::inCondition(QStringLiteral("Partner_ID"), count);
}

// Runs the statement for one chunk of IDs; false when it failed (logged under the label).
bool runChunk(QSqlQuery& query, const QString& statement, const QList<int>& ids, const QString& label)
{
    query.prepare(statement);
    RecordSql::bindIDs(query, ids);
    return DBObjectManager::ExecQueryAndRetry(query, label);
}

void loadIDRecords(const PartnersByID& partners, const QList<int>& ids)
{
    DBObjectManager* db = DBObjectManager::current();
    QSqlQuery query = db->getNewQuery();
    if (!runChunk(query, QStringLiteral("SELECT * FROM Halvora WHERE ") + inCondition(ids.size()), ids,
                  QStringLiteral("DBObjectManager")))
        return;
    while (query.next()) {
        const int recordID = query.value(QStringLiteral("ID")).toInt();
        const int partnerID = query.value(QStringLiteral("Partner_ID")).toInt();
        for (auto it = partners.find(partnerID); it != partners.end() && it.key() == partnerID; ++it) {
            Partner* partner = it.value();
            if (partner->halvora() && partner->halvora()->ID <= recordID)
                continue;
            auto* record = new Halvora;
            // Handed the mutable query, the call would reach the base's Load, which reads nothing.
            record->Load(std::as_const(query));
            partner->setHalvora(record);
        }
    }
}

void loadRemoteDesktopRows(const PartnersByID& partners, const QList<int>& ids)
{
    DBObjectManager* db = DBObjectManager::current();
    QSqlQuery query = db->getNewQuery();
    if (!runChunk(query, Partner::rdpRowsStatement(inCondition(ids.size())), ids, QStringLiteral("Partner")))
        return;
    while (query.next()) {
        const int rowID = Partner::rdpRowID(query);
        const int partnerID = Partner::rdpRowPartnerID(query);
        for (auto it = partners.find(partnerID); it != partners.end() && it.key() == partnerID; ++it) {
            Partner* partner = it.value();
            // Until a row is loaded the partner holds the defaults, whose row ID is 0.
            const int loadedRowID = partner->rdpData().ID;
            if (loadedRowID != 0 && loadedRowID <= rowID)
                continue;
            partner->loadRdpRow(query);
        }
    }
}

} // namespace

void PartnerRows::load(const QList<Partner*>& partners)
{
    // A list may hold one partner twice (a finder's join meets it once per ID record); each copy gets
    // rows of its own.
    PartnersByID byID;
    byID.reserve(partners.size());
    QList<int> ids;
    ids.reserve(partners.size());
    for (Partner* partner : partners) {
        ids << partner->ID;
        byID.insert(partner->ID, partner);
    }
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        loadIDRecords(byID, chunk);
        loadRemoteDesktopRows(byID, chunk);
    }
    for (Partner* partner : partners) {
        if (!partner->halvora())
            partner->setHalvora(new Halvora);
    }
}
