#pragma once

#include <QList>

class DBObjectBase;

// Files partners or groups under another group, or under none, as the user moves them in the tree. Only
// what the move changes is written (the parent, and the deletion mark, since what the tree moves it
// shows), with the stamp and the change log, so that what another program wrote into the rest of a row
// since this one read it stays. No group is moved into itself or below itself as the database holds the
// groups at the moment of the move: the check reads them in the move's own transaction, after its write,
// so that of two programs moving two groups each into the other the second one finds the first one's move.
class RecordMove {
public:
    enum class Outcome { Moved, WouldLoop, Refused };

    // The records are of one class (Partner or PartnerGroup); parentID is a group's ID, or not greater
    // than 0 for no group. Runs in a transaction of its own. Moved: the records hold the new parent and
    // the stamp written. Otherwise nothing is written and the records keep what they held; Refused says
    // that the database refused (logged).
    static Outcome moveTo(const QList<DBObjectBase*>& records, int parentID);
};
