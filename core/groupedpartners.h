#pragma once

#include <QHash>
#include <QList>

class Partner;
class PartnerGroup;

// The groups of the partner tree and the partners filed in them, read at once for a rebuild of the
// tree: one statement for the groups, one for their partners and one load of those partners' ID records,
// however many groups there are (asking each group for its children and its partners sent four statements
// per group; the partners' Remote Desktop settings are read when they are asked for). Only what hangs below
// the top-level groups is kept: a group whose parent is deleted or missing, and the partners of a deleted
// group, are not reachable from the root and are not loaded or are freed here. The groups of a loop of
// parents count as top-level groups.
class GroupedPartners {
public:
    // The parent ID under which the top-level groups are filed.
    static constexpr int topLevel = 0;

    // Reads the snapshot; a failed statement (logged) leaves out what it would have read.
    GroupedPartners();
    ~GroupedPartners();
    GroupedPartners(const GroupedPartners&) = delete;
    GroupedPartners& operator=(const GroupedPartners&) = delete;

    // The groups below the parent, and the partners in the group, in the order of their IDs. The caller
    // owns what these hand out; each record is handed out once, so a second call gives an empty list.
    QList<PartnerGroup*> takeGroups(int parentID);
    QList<Partner*> takePartners(int groupID);

private:
    QHash<int, QList<PartnerGroup*>> groupsByParent;
    QHash<int, QList<Partner*>> partnersByGroup;
};
