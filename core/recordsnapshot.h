#pragma once

#include <memory>

class DBObjectBase;
class Partner;
class PartnerGroup;

// What a partner or a group held in memory before a store, to put back when the store did not stand:
// the record then holds what the database holds again, its stamp included, so that the next check
// against other users' changes finds no conflict of its own making, and its tree node shows it so.
// Records of other classes are left as they are.
class RecordSnapshot {
public:
    explicit RecordSnapshot(DBObjectBase* record);
    ~RecordSnapshot();
    RecordSnapshot(const RecordSnapshot&) = delete;
    RecordSnapshot& operator=(const RecordSnapshot&) = delete;

    void restore();

private:
    DBObjectBase* record;
    std::unique_ptr<Partner> partner;
    std::unique_ptr<PartnerGroup> group;
};
