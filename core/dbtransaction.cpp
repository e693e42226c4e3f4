#include "dbtransaction.h"

#include "dbobjectmanager.h"

DBTransaction::DBTransaction()
{
    DBObjectManager::current()->beginTransaction();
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
