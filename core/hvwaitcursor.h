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
};
