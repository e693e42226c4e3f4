/*
 * Finds a partner and its remote-control ID record by the address's key, caching live results for
 * as long as a transaction stays open.
 */
#include "partnerrecordlookup.h"

#include "dbobjectmanager.h"
#include "halvora.h"

#include <memory>

PartnerRecordLookup::Found PartnerRecordLookup::find(const QString& address)
{
    DBObjectManager* db = DBObjectManager::current();
    // Outside a transaction every call starts with an empty cache, so nothing remembered outlives
    // the pass's transaction.
    if (!db->isTransactionOpen())
        known.clear();
    const QString key = Halvora::addressKey(address);
    const auto remembered = known.constFind(key);
    if (remembered != known.cend())
        return remembered.value();

    Found found;
    // The address finder's statement, so that the same partner comes first.
    static const QString statement = DBObjectManager::partnerByAddressStatement(
        QStringLiteral("Partner.ID, Partner.IsDeleted"), -1, DBObjectManager::AllRows);
    QSqlQuery& query = addressStatements.prepared(statement);
    query.bindValue(QStringLiteral(":id"), key);
    if (!DBObjectManager::ExecLookup(query, QStringLiteral("DBObjectManager"),
                                     [&found](const QSqlQuery& row) {
                                         found.partnerID = row.value(0).toInt();
                                         found.deleted = row.value(1).toBool();
                                     }))
        return found;
    // The record the loaded partner would hold: the first its own look-up gives.
    const std::unique_ptr<Halvora> record(db->getHalvoraByPartner(found.partnerID));
    found.recordID = record->ID;
    // Deleted partners are not cached, so their address is looked up afresh each time.
    if (!found.deleted)
        remember(address, found.partnerID, found.recordID);
    return found;
}

void PartnerRecordLookup::remember(const QString& address, int partnerID, int recordID)
{
    // Partner or record IDs of 0 or below, and calls outside a transaction, are not remembered.
    if (partnerID > 0 && recordID > 0 && DBObjectManager::current()->isTransactionOpen())
        known.insert(Halvora::addressKey(address), Found{partnerID, false, recordID});
}
