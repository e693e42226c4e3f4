#include "dbrefusals.h"

#include "dbobjectmanager.h"

DBRefusals::DBRefusals(Logging logging) : logsEach(logging == Logged)
{
    DBObjectManager* db = DBObjectManager::current();
    outer = db->refusalWatch;
    db->refusalWatch = this;
}

DBRefusals::~DBRefusals()
{
    // The manager may be gone with the program's end; it forgot every watch then.
    if (DBObjectManager::inst)
        DBObjectManager::inst->refusalWatch = outer;
}

void DBRefusals::count(const QString& refusalReason, bool ofTheValues)
{
    if (refusals++ == 0)
        reason = refusalReason;
    if (ofTheValues)
        ++refusalsOfTheValues;
    else if (refusals - refusalsOfTheValues == 1)
        otherReason = refusalReason;
}
