#include "recordmove.h"

#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "parentclimb.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordcolumns.h"
#include "recordsql.h"

#include <QHash>

#include <optional>

namespace {

// Every group's parent, deleted groups included: a loop through a deleted group is a loop all the same,
// which its restore would climb.
std::optional<QHash<int, int>> readGroupParents()
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT ID, ParentGroup_ID FROM PartnerGroup"));
    if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("PartnerGroup")))
        return std::nullopt;
    QHash<int, int> parents;
    while (query.next())
        parents.insert(query.value(0).toInt(), query.value(1).toInt());
    return parents;
}

// Whether one of the groups now lies above itself.
bool liesAboveItself(const QList<DBObjectBase*>& groups, const QHash<int, int>& parents)
{
    for (const DBObjectBase* group : groups) {
        const ParentClimb climb(group->ID, [&parents](int id) { return parents.value(id); });
        if (climb.loop().contains(group->ID))
            return true;
    }
    return false;
}

} // namespace

RecordMove::Outcome RecordMove::moveTo(const QList<DBObjectBase*>& records, int parentID)
{
    if (records.isEmpty())
        return Outcome::Moved;
    const bool groups = qobject_cast<const PartnerGroup*>(records.first()) != nullptr;
    QList<QDateTime> stamps;
    for (const DBObjectBase* record : records)
        stamps << record->DateModified;
    auto keepStamps = [&] {
        for (qsizetype i = 0; i < records.size(); ++i)
            records.at(i)->DateModified = stamps.at(i);
    };

    DBTransaction transaction;
    const QString parentColumn =
        groups ? QStringLiteral("ParentGroup_ID") : QStringLiteral("PartnerGroup_ID");
    if (!RecordColumns::store(records, {{parentColumn, RecordSql::reference(parentID)},
                                        {QStringLiteral("IsDeleted"), RecordSql::flag(false)}})) {
        transaction.rollback();
        keepStamps();
        return Outcome::Refused;
    }
    if (groups) {
        const std::optional<QHash<int, int>> parents = readGroupParents();
        if (!parents || liesAboveItself(records, *parents)) {
            transaction.rollback();
            keepStamps();
            return parents ? Outcome::WouldLoop : Outcome::Refused;
        }
    }
    if (!transaction.commit()) {
        keepStamps();
        return Outcome::Refused;
    }
    for (DBObjectBase* record : records) {
        if (auto* partner = qobject_cast<Partner*>(record)) {
            partner->PartnerGroup_ID = parentID;
            partner->IsDeleted = false;
        } else if (auto* group = qobject_cast<PartnerGroup*>(record)) {
            group->ParentGroup_ID = parentID;
            group->IsDeleted = false;
        }
    }
    return Outcome::Moved;
}
