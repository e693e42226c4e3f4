#include "connectionplaces.h"

#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"

#include <algorithm>
#include <vector>

ConnectionPlaces::ConnectionPlaces(const QList<Partner*>& partners)
{
    // The IDs are gathered first, in a loop that does nothing else: the partners lie all over the heap,
    // and the processor fetches many of them at once only while no other work stands between.
    std::vector<int> recordIDs(std::size_t(partners.size()), 0);
    for (std::size_t place = 0; place < recordIDs.size(); ++place) {
        const Partner* partner = partners.at(qsizetype(place));
        const Halvora* record = partner ? partner->halvora() : nullptr;
        recordIDs[place] = record ? record->ID : 0;
    }
    firstPlaces.reserve(partners.size());
    for (std::size_t place = 0; place < recordIDs.size(); ++place) {
        const int recordID = recordIDs[place];
        // A record that was never stored has no connections (they refer to it by a stored ID).
        if (recordID <= 0)
            continue;
        if (firstPlaces.contains(recordID))
            laterPlaces.insert(recordID, qsizetype(place));
        else
            firstPlaces.insert(recordID, qsizetype(place));
    }
}

QList<HalvoraConnection*> ConnectionPlaces::arrange(const QList<HalvoraConnection*>& found) const
{
    struct Placed {
        qsizetype place;
        HalvoraConnection* connection;
    };
    std::vector<Placed> placed;
    placed.reserve(std::size_t(found.size()));
    for (HalvoraConnection* connection : found) {
        placed.push_back({firstPlaces.value(connection->Halvora_ID), connection});
        for (auto later = laterPlaces.constFind(connection->Halvora_ID);
             later != laterPlaces.cend() && later.key() == connection->Halvora_ID; ++later)
            placed.push_back({later.value(), connection->copy()});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.place != b.place ? a.place < b.place : a.connection->ID < b.connection->ID;
    });
    QList<HalvoraConnection*> arranged;
    arranged.reserve(qsizetype(placed.size()));
    for (const Placed& row : placed)
        arranged.append(row.connection);
    return arranged;
}
