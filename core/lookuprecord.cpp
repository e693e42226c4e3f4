#include "lookuprecord.h"

void LookupRecord::Load(const QSqlQuery& query)
{
    ID = query.value(QStringLiteral("ID")).toInt();
    UniqueID = QUuid(query.value(QStringLiteral("UniqueID")).toString());
    Name = query.value(QStringLiteral("Name")).toString();
    SamName = query.value(QStringLiteral("SamName")).toString();
}
