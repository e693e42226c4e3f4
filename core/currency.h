#pragma once

#include "dbobjectbase.h"

// A currency text offered for prices; only ever added or removed.
class Currency : public DBObjectBase {
    Q_OBJECT

public:
    QString Value;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);

public slots:
    void Store(bool notify) override;
    void Delete() override;
};
