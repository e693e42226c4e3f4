#include "dbtransaction.h"

#include "dbobjectmanager.h"

DBTransaction::DBTransaction()
{
    DBObjectManager::current()->beginTransaction();
}

DBTransaction::~DBTransaction()
{
    DBObjectManager::current()->endTransaction();
}
