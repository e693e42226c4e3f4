#pragma once

#include "dbobjectbase.h"

// The single row naming who last changed a partner or a group, so that other programs on the same
// database notice and rebuild their view.
class ChangeLog : public DBObjectBase {
    Q_OBJECT

public:
    static void WriteLog();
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
};
