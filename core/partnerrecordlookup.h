#pragma once

#include <QHash>
#include <QString>

// What an import pass needs of the partner that a session called: the ID of its remote-control ID
// record. The partner is found by the address without being loaded (no Remote Desktop row, no
// passwords); a deleted one is brought back and an address that no partner has gets a new partner
// without a name, as the import asks. What was learned is kept for the rest of the pass, which meets
// the same few addresses on thousands of lines, but only while the pass's transaction is open: a
// rollback takes the partners the pass made or brought back with it.
class PartnerRecordLookup {
public:
    // The record's ID; 0 when no partner was found and none could be stored.
    int recordIDFor(const QString& address);

private:
    QHash<QString, int> known;
};
