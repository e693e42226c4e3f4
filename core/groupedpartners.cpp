#include "groupedpartners.h"

#include "dbobjectmanager.h"
#include "parentclimb.h"
#include "partner.h"
#include "partnergroup.h"
#include "partnerrows.h"

#include <QSet>

#include <utility>

namespace {

const QString label = QStringLiteral("GroupedPartners");

// The IDs of the groups reachable from the top level through the groups read.
QSet<int> reachableGroups(const QHash<int, QList<PartnerGroup*>>& groupsByParent)
{
    QSet<int> reachable;
    QList<int> pending{GroupedPartners::topLevel};
    while (!pending.isEmpty()) {
        const int parentID = pending.takeLast();
        for (const PartnerGroup* group : groupsByParent.value(parentID)) {
            reachable.insert(group->ID);
            pending.append(group->ID);
        }
    }
    return reachable;
}

// The partners filed in one of the groups, with their ID records. Only the partners that the tree shows
// are kept.
QList<Partner*> readPartnersIn(const QSet<int>& groups)
{
    if (groups.isEmpty())
        return {};
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(PartnerRows::selectWithIDRecords() +
                  QStringLiteral(" WHERE IsDeleted=0 AND PartnerGroup_ID > 0 ORDER BY Partner.ID"));
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return {};
    QList<Partner*> partners = PartnerRows::read(query);
    partners.removeIf([&](Partner* partner) {
        if (groups.contains(partner->PartnerGroup_ID))
            return false;
        delete partner;
        return true;
    });
    return partners;
}

} // namespace

GroupedPartners::GroupedPartners()
{
    const QList<PartnerGroup*> groups = DBObjectManager::current()->getAllPartnerGroups();
    QHash<int, int> parents;
    for (const PartnerGroup* group : groups)
        parents.insert(group->ID, group->hasParent() ? group->ParentGroup_ID : topLevel);
    // A loop of parents hangs below no top-level group: its groups are filed as top-level ones, so that
    // neither they nor what they hold vanish from every screen.
    const QSet<int> inLoops = ParentClimb::loopMembers(parents);
    for (PartnerGroup* group : groups)
        groupsByParent[inLoops.contains(group->ID) ? topLevel : parents.value(group->ID)].append(group);
    for (Partner* partner : readPartnersIn(reachableGroups(groupsByParent)))
        partnersByGroup[partner->PartnerGroup_ID].append(partner);
}

GroupedPartners::~GroupedPartners()
{
    for (const QList<PartnerGroup*>& groups : std::as_const(groupsByParent))
        qDeleteAll(groups);
    for (const QList<Partner*>& partners : std::as_const(partnersByGroup))
        qDeleteAll(partners);
}

QList<PartnerGroup*> GroupedPartners::takeGroups(int parentID)
{
    return groupsByParent.take(parentID);
}

QList<Partner*> GroupedPartners::takePartners(int groupID)
{
    return partnersByGroup.take(groupID);
}
