#pragma once

#include "partnergroup.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

// Brings back the deleted groups that a restored partner is filed in: its group and every deleted group
// above it, up to the first that is missing or alive. It runs in the caller's transaction, the one that
// restores the partner, so that the partner is never alive in a group that is still deleted, nor a group
// restored for a partner whose restore did not stand.
class GroupRestore {
public:
    struct Restored {
        // The groups stored with IsDeleted false, the topmost first; the caller takes them.
        std::vector<std::unique_ptr<PartnerGroup>> groups;
        // Those of them that lie on a loop of parents (written by another program), which hang below no
        // other group.
        QList<int> loop;
    };

    // What was restored, nothing when the group is missing or alive; nullopt when a read or a store was
    // refused (the caller's transaction then does not stand).
    static std::optional<Restored> restoreAbove(int groupID);
};
