#pragma once

#include "dbobjectbase.h"

// The single row naming who last changed a partner or a group, so that other programs on the same
// database notice and rebuild their view.
class ChangeLog : public DBObjectBase {
    Q_OBJECT

public:
    static void WriteLog();

    // While one stands, WriteLog only notes that a change was made, and write() stores the log once:
    // for a pass whose stores all commit together (an import), where other programs could see only
    // the last of its rows anyway, and every further one cost as much as storing a partner.
    class OncePerPass {
    public:
        OncePerPass();
        ~OncePerPass();
        OncePerPass(const OncePerPass&) = delete;
        OncePerPass& operator=(const OncePerPass&) = delete;

        // Stores the log if a change was noted since the pass began; false when that store was refused.
        bool write();

    private:
        bool outermost;
    };
    static bool Changes();

    // Forgets what the last poll saw, as at the start of a run.
    static void resetForTesting();

private:
    ChangeLog() = delete;

    // What the polls have read so far: nothing (no poll read the table yet), an empty table, or a row,
    // whose writer and time the two members below hold.
    enum class Seen { Nothing, EmptyTable, Row };

    static QString userName;
    static QDateTime modified;
    static Seen seen;
    // A store of this program replaced a row that another user wrote after the last poll: the next poll
    // reports their change, which the row no longer shows.
    static bool othersRowReplaced;
    // How WriteLog behaves now: it writes, or it notes a change for the OncePerPass that stands.
    enum class Pass { None, Open, Changed };
    static Pass pass;

    static bool store();
    // Notes whether the row about to be replaced is another user's that no poll has seen.
    static void noteReplacedRow();
};
