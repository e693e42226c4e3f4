#pragma once

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

// A climb from a group over the groups above it. Every climb of the program goes through here, so that a
// loop of parents in the database (two groups each the other's parent, written by another program) ends
// it at the group where it comes back instead of running on until the stack is gone.
class ParentClimb {
public:
    // Visits a group and names the group above it to visit next; a value not greater than 0 ends the
    // climb after this group.
    using Visit = std::function<int(int groupID)>;

    ParentClimb(int groupID, const Visit& visit);

    // The groups visited, the first one first.
    const QList<int>& groups() const { return visited; }
    // The groups of the loop that the climb came back into, from the group it came back to upwards;
    // empty when the climb ended without coming back.
    QList<int> loop() const;

    // The groups that lie on a loop of parents, given each group's parent (a parent not greater than 0,
    // or one that is not given, ends a climb). Each group is climbed over once.
    static QSet<int> loopMembers(const QHash<int, int>& parentByGroup);

private:
    QList<int> visited;
    qsizetype loopStart = -1;
};
