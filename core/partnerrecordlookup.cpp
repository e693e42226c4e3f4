#include "partnerrecordlookup.h"

#include "dbobjectmanager.h"
#include "halvora.h"
#include "partner.h"

#include <memory>

namespace {

struct FoundPartner {
    int id = 0;
    bool deleted = false;
};

// The partner that the address finder would give first (same rows, same order), with only what the
// import needs of it; deleted partners included.
FoundPartner findPartner(const QString& address)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Partner.ID, Partner.IsDeleted FROM Partner INNER JOIN Halvora ON "
                                 "Partner.ID = Halvora.Partner_ID WHERE Halvora.Address = :id "));
    query.bindValue(QStringLiteral(":id"), address);
    FoundPartner found;
    if (DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("DBObjectManager")) && query.next()) {
        found.id = query.value(0).toInt();
        found.deleted = query.value(1).toBool();
    }
    return found;
}

// The record the partner's own look-up gives (its first), as the loaded partner would hold it.
int recordOf(int partnerID)
{
    const std::unique_ptr<Halvora> record(DBObjectManager::current()->getHalvoraByPartner(partnerID));
    return record->ID;
}

int restore(int partnerID)
{
    const std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(partnerID, DBObjectManager::AllRows));
    if (!partner)
        return 0;
    partner->IsDeleted = false;
    partner->Store(false);
    return partner->halvora() ? partner->halvora()->ID : 0;
}

int createPartner(const QString& address)
{
    Partner partner;
    auto* record = new Halvora();
    record->Address = address;
    partner.setHalvora(record);
    partner.Store(false);
    return record->ID;
}

} // namespace

int PartnerRecordLookup::recordIDFor(const QString& address)
{
    const bool inPass = DBObjectManager::current()->isTransactionOpen();
    if (!inPass) {
        known.clear();
    } else {
        const auto remembered = known.constFind(address);
        if (remembered != known.cend())
            return remembered.value();
    }

    const FoundPartner partner = findPartner(address);
    int recordID = 0;
    if (partner.id <= 0)
        recordID = createPartner(address);
    else if (partner.deleted)
        recordID = restore(partner.id);
    else
        recordID = recordOf(partner.id);

    if (recordID > 0 && inPass && DBObjectManager::current()->isTransactionOpen())
        known.insert(address, recordID);
    return recordID;
}
