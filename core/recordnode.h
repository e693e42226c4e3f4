#pragma once

// What a record needs of the tree node that shows it. The tree's items implement it; the records keep
// a plain pointer to it, so the data layer does not depend on the window code.
class RecordNode {
public:
    virtual ~RecordNode() = default;
    // Re-reads the display text from the record after it was stored.
    virtual void updateAfterDBObjectStore() = 0;
};
