#include "dbtransaction.h"

#include "dbnowait.h"
#include "dbobjectmanager.h"

#include <optional>

DBTransaction::DBTransaction(LockWait wait)
{
    std::optional<DBNoWait> noWait;
    if (wait == GiveUpWhenLocked)
        noWait.emplace();
    begun = DBObjectManager::current()->beginTransaction();
}

DBTransaction::~DBTransaction()
{
    if (!ended)
        commit();
}

bool DBTransaction::commit()
{
    ended = true;
    return DBObjectManager::current()->endTransaction();
}

void DBTransaction::rollback()
{
    ended = true;
    DBObjectManager::current()->rollbackTransaction();
}
