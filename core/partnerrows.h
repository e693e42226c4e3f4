#pragma once

#include <QList>

class Partner;

// The rows that belong to partners loaded by a finder, their remote-control ID records and Remote
// Desktop settings, read for the whole list at once: a few statements per table however long the
// list (the partners' IDs go in as RecordSql::idLists cuts them for the engine), where
// loading partner by partner sent two statements per partner. Each partner gets its first ID record
// (the lowest ID, as a look-up of its own finds it) or an empty one, and its first Remote Desktop row
// or keeps the defaults. False when the database refused a read (logged); the partners it could not read
// keep an empty record and the defaults.
class PartnerRows {
public:
    static bool load(const QList<Partner*>& partners);
};
