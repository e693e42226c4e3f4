#pragma once

#include "dbobjectbase.h"

// One of the fixed connection modes; SamName is the word the Halvora application understands.
class HalvoraMode : public DBObjectBase {
    Q_OBJECT

public:
    HalvoraMode();
    ~HalvoraMode() override;

    QString Name;
    QString SamName;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    QString name() const;
};
