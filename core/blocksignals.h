#pragma once

class QObject;

// Silences an object's signals for one scope, so that filling a widget in code does not fire the
// handlers meant for the user's edits. The end of the scope always unblocks.
class BlockSignals {
public:
    explicit BlockSignals(QObject* obj);
    ~BlockSignals();
    BlockSignals(const BlockSignals&) = delete;
    BlockSignals& operator=(const BlockSignals&) = delete;

private:
    QObject* object;
};
