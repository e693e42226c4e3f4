#pragma once

#include <optional>

// While it lives, a statement on the main connection that finds the SQLite file locked by another
// program (or the SQL Server data locked by another session) fails at once instead of waiting out the
// busy (or lock) time-out, and such a failure is not logged: for the work of timers (the change poll, the
// import tick), which try again at their next tick rather than hold up the window meanwhile. A store the
// user asked for waits, once.
class DBNoWait {
public:
    DBNoWait();
    ~DBNoWait();
    DBNoWait(const DBNoWait&) = delete;
    DBNoWait& operator=(const DBNoWait&) = delete;

private:
    // The time-out in force before, put back at the end; none when none was changed.
    std::optional<int> previousTimeoutMs;
};
