#pragma once

// Shows the busy cursor for one scope; restore() and setWait() drop and take it up again around a
// question box.
class HVWaitCursor {
public:
    HVWaitCursor();
    ~HVWaitCursor();
    HVWaitCursor(const HVWaitCursor&) = delete;
    HVWaitCursor& operator=(const HVWaitCursor&) = delete;

    void restore();
    void setWait();
    // Draws every window now, with the busy cursor over it: for work that is about to wait (for another
    // program's lock) without the event loop, which would otherwise leave a menu that just closed on the
    // screen and the arrow cursor over it until the wait is over.
    void showNow();
};
