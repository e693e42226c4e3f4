#pragma once

#include <QList>

class DBObjectBase;

// Files partners or groups under another group, or under none, as the user moves them in the tree. Only
// the parent is written, with the stamp and the change log, through the check against other users'
// changes, so that what another program wrote into the rest of a row since this one read it stays and
// shows. Nothing moves into a group that another user deleted, and nothing that another user deleted moves
// (a move would bring it back without what it held). No group is moved into itself or below itself as the
// database holds the groups at the moment of the move: the check reads them in the move's own transaction,
// after its write, so that of two programs moving two groups each into the other the second one finds the
// first one's move.
class RecordMove {
public:
    enum class Outcome { Moved, WouldLoop, Refused, KeepTheirs, Deleted, TargetDeleted };

    // The records are of one class (Partner or PartnerGroup); parentID is a group's ID, or not greater
    // than 0 for no group. Runs in a transaction of its own. Afterwards the records hold their stored
    // rows; Moved: with the new parent. Otherwise nothing is written: Refused says that the database
    // refused (logged), KeepTheirs that the user kept another user's move of one of them, Deleted that
    // another user deleted one of them, TargetDeleted that another user deleted the group.
    static Outcome moveTo(const QList<DBObjectBase*>& records, int parentID);
};
