#pragma once

#include <QList>

// Marks many partners and groups (or connections) deleted at once, with the same effect on their rows as their Delete()
// one by one (IsDeleted set, DateModified the current time, the change log written), but with a few
// statements per table however many rows go: deleting a whole tree of a team's database would otherwise
// send thousands. The groups and partners that stay alive below a deleted group go to the top level, so
// that no tree leaves them out. Only the rows change; the records in memory are left alone. False when a
// statement failed: the caller's transaction is then to be rolled back.
class RecordDeletion {
public:
    static bool markDeleted(const QList<int>& partnerIDs, const QList<int>& groupIDs);
    // The same for connections, as their Delete() one by one: IsDeleted set, nothing else.
    static bool markConnectionsDeleted(const QList<int>& connectionIDs);
};
