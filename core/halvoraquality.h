#pragma once

#include "dbobjectbase.h"

// One of the fixed quality settings; SamName is the word the Halvora application understands.
class HalvoraQuality : public DBObjectBase {
    Q_OBJECT

public:
    HalvoraQuality();
    ~HalvoraQuality() override;

    QString Name;
    QString SamName;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    QString name() const;
};
