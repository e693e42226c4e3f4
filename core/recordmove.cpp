#include "recordmove.h"

#include "dbobjectmanager.h"
#include "parentclimb.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordcolumns.h"
#include "recordsql.h"

#include <QHash>

#include <memory>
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

bool isLiveGroup(int id)
{
    const std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
    return group && !group->IsDeleted;
}

} // namespace

RecordMove::Outcome RecordMove::moveTo(const QList<DBObjectBase*>& records, int parentID)
{
    if (records.isEmpty())
        return Outcome::Moved;
    const bool groups = qobject_cast<const PartnerGroup*>(records.first()) != nullptr;
    bool targetDeleted = false;
    bool wouldLoop = false;
    // Inside the move's transaction, after its write.
    const auto standsWhole = [&] {
        if (parentID > 0 && !isLiveGroup(parentID)) {
            targetDeleted = true;
            return false;
        }
        if (!groups)
            return true;
        const std::optional<QHash<int, int>> parents = readGroupParents();
        wouldLoop = parents && liesAboveItself(records, *parents);
        return parents && !wouldLoop;
    };
    const QString parentColumn =
        groups ? QStringLiteral("ParentGroup_ID") : QStringLiteral("PartnerGroup_ID");
    switch (RecordColumns::store(records, {{parentColumn, RecordSql::reference(parentID)}}, standsWhole)) {
    case RecordColumns::Outcome::Stored:
        break;
    case RecordColumns::Outcome::KeepTheirs:
        return Outcome::KeepTheirs;
    case RecordColumns::Outcome::Deleted:
        return Outcome::Deleted;
    case RecordColumns::Outcome::NotStored:
        return targetDeleted ? Outcome::TargetDeleted : wouldLoop ? Outcome::WouldLoop : Outcome::Refused;
    }
    // The parent as the move gave it, not as the column reads back: no group is -1 as for a new record.
    for (DBObjectBase* record : records) {
        if (auto* partner = qobject_cast<Partner*>(record))
            partner->PartnerGroup_ID = parentID;
        else if (auto* group = qobject_cast<PartnerGroup*>(record))
            group->ParentGroup_ID = parentID;
    }
    return Outcome::Moved;
}
