/*
 * Restores the deleted groups from the given one upwards. A ParentClimb follows parent IDs while
 * each group it reads is deleted, and keeps those records by ID. The collected chain is then
 * stored alive from the top down. Any refusal seen during the pass turns the whole result into
 * nullopt.
 */
#include "grouprestore.h"

#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "parentclimb.h"
#include "partnergroup.h"

#include <map>

std::optional<GroupRestore::Restored> GroupRestore::restoreAbove(int groupID)
{
    // The deleted groups from this one upwards; a loop of deleted parents ends the climb where it comes
    // back.
    DBObjectManager* db = DBObjectManager::current();
    const DBRefusals refusals;
    std::map<int, std::unique_ptr<PartnerGroup>> deleted;
    const ParentClimb climb(groupID, [&](int id) {
        std::unique_ptr<PartnerGroup> group(db->getPartnerGroupByIDIgnoreDeleted(id));
        // Returning 0 ends the climb, so a missing or alive group is neither collected nor
        // changed.
        if (!group || !group->IsDeleted)
            return 0;
        const int parentID = group->ParentGroup_ID;
        deleted.emplace(id, std::move(group));
        return parentID;
    });
    Restored restored;
    restored.loop = climb.loop();
    const QList<int>& chain = climb.groups();
    // The chain is walked from its far end, so the topmost group is stored and handed out first.
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const auto found = deleted.find(*it);
        // Only the IDs collected as deleted are stored; any other ID in the chain is skipped.
        if (found == deleted.end())
            continue;
        found->second->IsDeleted = false;
        found->second->Store(false);
        restored.groups.push_back(std::move(found->second));
    }
    if (refusals.any())
        return std::nullopt;
    return restored;
}
