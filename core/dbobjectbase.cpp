/*
 * Gives each new record a random UUID, except one built for loading from its row, plus empty
 * store, delete and load slots for subclasses to override.
 */
#include "dbobjectbase.h"

#include "toolkitdebug.h"

DBObjectBase::DBObjectBase(QObject* parent) : QObject(parent), UniqueID(QUuid::createUuid()) {}

// UniqueID stays a null UUID here until the row's load sets it.
DBObjectBase::DBObjectBase(FromRow, QObject* parent) : QObject(parent) {}

DBObjectBase::~DBObjectBase()
{
    qCDebug(hvToolkit) << "DBObject: Base Destructor called";
}

void DBObjectBase::Store(bool) {}

void DBObjectBase::Delete() {}

void DBObjectBase::Load(QSqlQuery&) {}
