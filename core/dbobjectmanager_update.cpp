// DEVELOPMENT SCAFFOLD - replaced by the upgrade, repair and backup work before anything lands.
#include "dbobjectmanager.h"

bool DBObjectManager::databaseUpdate(const QString&)
{
    return false;
}

void DBObjectManager::databaseRepair() {}

void DBObjectManager::BackupSQLite(const QString&, const QDate&) {}
