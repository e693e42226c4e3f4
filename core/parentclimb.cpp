/*
 * Walks a group's chain of parents, keeping each group once, and stops at the first group met
 * twice, where a loop begins; loopMembers runs such walks over a whole parent table, sharing the
 * groups already climbed.
 */
#include "parentclimb.h"

ParentClimb::ParentClimb(int groupID, const Visit& visit)
{
    QSet<int> passed;
    for (int id = groupID; id > 0; id = visit(id)) {
        if (passed.contains(id)) {
            // For the climb 5→3→7→3, visited is 5,3,7 and loopStart is 1, so loop() gives 3,7.
            loopStart = visited.indexOf(id);
            return;
        }
        passed.insert(id);
        visited << id;
    }
}

QList<int> ParentClimb::loop() const
{
    return loopStart < 0 ? QList<int>() : visited.mid(loopStart);
}

QSet<int> ParentClimb::loopMembers(const QHash<int, int>& parentByGroup)
{
    QSet<int> members;
    QSet<int> climbed;
    for (auto it = parentByGroup.cbegin(); it != parentByGroup.cend(); ++it) {
        if (climbed.contains(it.key()))
            continue;
        // A group climbed over before lies on a loop or not as found then: the climb ends there.
        const ParentClimb climb(it.key(), [&](int id) {
            const int parent = parentByGroup.value(id);
            return climbed.contains(parent) ? 0 : parent;
        });
        for (const int id : climb.loop())
            members.insert(id);
        for (const int id : climb.groups())
            climbed.insert(id);
    }
    return members;
}
