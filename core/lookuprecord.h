#pragma once

#include "dbobjectbase.h"

// A row of one of the fixed lookup tables (connection modes, qualities): IDs 1 to 4 from the schema,
// never written by the program. SamName is the word the Halvora application understands.
class LookupRecord : public DBObjectBase {
    Q_OBJECT

public:
    QString Name;
    QString SamName;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
};
