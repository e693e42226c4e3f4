#include "partnerrecordlookup.h"

#include "dbobjectmanager.h"
#include "halvora.h"
#include "recordsql.h"

#include <memory>

PartnerRecordLookup::Found PartnerRecordLookup::find(const QString& address)
{
    DBObjectManager* db = DBObjectManager::current();
    if (!db->isTransactionOpen())
        known.clear();
    const auto remembered = known.constFind(address);
    if (remembered != known.cend())
        return remembered.value();

    Found found;
    // The address finder's statement, so that the same partner comes first.
    static const QString statement = DBObjectManager::partnerByAddressStatement(
        QStringLiteral("Partner.ID, Partner.IsDeleted"), -1, DBObjectManager::AllRows);
    QSqlQuery& query = addressStatements.prepared(statement);
    query.bindValue(QStringLiteral(":id"), address);
    if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("DBObjectManager")) || !query.next()) {
        query.finish();
        return found;
    }
    found.partnerID = query.value(0).toInt();
    found.deleted = query.value(1).toBool();
    query.finish();
    // The record the loaded partner would hold: the first its own look-up gives.
    const std::unique_ptr<Halvora> record(db->getHalvoraByPartner(found.partnerID));
    found.recordID = record->ID;
    if (!found.deleted)
        remember(address, found.partnerID, found.recordID);
    return found;
}

void PartnerRecordLookup::remember(const QString& address, int partnerID, int recordID)
{
    if (partnerID > 0 && recordID > 0 && DBObjectManager::current()->isTransactionOpen())
        known.insert(address, Found{partnerID, false, recordID});
}

bool PartnerRecordLookup::isImported(quint32 hash)
{
    static const QString statement = QStringLiteral("SELECT ID FROM HalvoraConnection WHERE Hash=:hash");
    DBObjectManager* db = DBObjectManager::current();
    const auto prepareAnew = [this, db] {
        hashQuery = db->getNewQuery();
        hashQuery.prepare(statement);
    };
    // The statement prepared before runs anew with the new hash while the pass's transaction is open: a
    // reconnect ends the transaction, and the statement belonged to the connection it closed. When it
    // cannot run, the look-up goes the way of every other: a new statement, executed and retried, its
    // failure logged.
    if (!db->isTransactionOpen() || hashQuery.lastQuery() != statement)
        prepareAnew();
    hashQuery.bindValue(QStringLiteral(":hash"), RecordSql::hash(hash));
    bool ran = hashQuery.exec();
    if (!ran) {
        prepareAnew();
        hashQuery.bindValue(QStringLiteral(":hash"), RecordSql::hash(hash));
        ran = DBObjectManager::ExecQueryAndRetry(hashQuery, QStringLiteral("DBObjectManager"));
    }
    const bool found = ran && hashQuery.next();
    // An ODBC connection serves one open result at a time.
    hashQuery.finish();
    return found;
}
