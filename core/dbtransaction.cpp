/*
 * Ties one transaction of the manager to the object's life; commit and rollback mark it ended so
 * the destructor does nothing more.
 */
#include "dbtransaction.h"

#include "dbnowait.h"
#include "dbobjectmanager.h"

DBTransaction::DBTransaction(LockWait wait)
{
    // Made before the beginning, so that beginning itself gives up on a lock; released only after
    // the end.
    if (wait == GiveUpWhenLocked)
        noWait = std::make_unique<DBNoWait>();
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
    const bool committed = DBObjectManager::current()->endTransaction();
    noWait.reset();
    return committed;
}

void DBTransaction::rollback()
{
    ended = true;
    DBObjectManager::current()->rollbackTransaction();
    noWait.reset();
}
