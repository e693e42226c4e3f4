#pragma once

#include <QList>

#include <optional>

// Marks many partners and groups (or connections) deleted at once, with the same effect on their rows as their Delete()
// one by one (IsDeleted set, DateModified the current time, the change log written), but with a few
// statements per table however many rows go: deleting a whole tree of a team's database would otherwise
// send thousands. The groups and partners that stay alive below a deleted group go to the top level, so
// that no tree leaves them out. Only the rows change; the records in memory are left alone. False when a
// statement failed: the caller's transaction is then to be rolled back.
class RecordDeletion {
public:
    static bool markDeleted(const QList<int>& partnerIDs, const QList<int>& groupIDs);

    // What the user chose to delete: partners and groups with everything below them, every partner and
    // group (everything), the partners of the folder "Unknown partner".
    struct Selection {
        QList<int> partnerIDs;
        QList<int> groupIDs;
        bool everything = false;
        bool unknownPartners = false;
    };
    // The partners and groups that a delete marked.
    struct Marked {
        QList<int> partnerIDs;
        QList<int> groupIDs;
    };
    // Marks the selection deleted (as markDeleted) as the database holds it now, read in the caller's
    // transaction: below a group is what the database files there at that moment, not what the caller
    // last read. What another program moved out of a group stays; what it moved in goes with it. Nothing
    // when a statement failed (the transaction is then to be rolled back).
    static std::optional<Marked> markSubtreesDeleted(const Selection& selection);
    // The same for connections, as their Delete() one by one: IsDeleted set, nothing else.
    static bool markConnectionsDeleted(const QList<int>& connectionIDs);
};
