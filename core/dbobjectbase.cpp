#include "dbobjectbase.h"

#include <QtDebug>

DBObjectBase::DBObjectBase(QObject* parent) : QObject(parent), UniqueID(QUuid::createUuid()) {}

DBObjectBase::~DBObjectBase()
{
    qDebug() << "DBObject: Base Destructor called";
}

void DBObjectBase::Store(bool) {}

void DBObjectBase::Delete() {}

void DBObjectBase::Load(QSqlQuery&) {}
