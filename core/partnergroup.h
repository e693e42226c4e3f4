#pragma once

#include "dbobjectbase.h"

#include <QList>
#include <QSqlRecord>

class LocalStamps;
class Partner;

// A node of the group tree in which partners are filed.
class PartnerGroup : public DBObjectBase {
    Q_OBJECT

public:
    PartnerGroup();
    ~PartnerGroup() override;

    int ParentGroup_ID = -1;
    QString Name;
    QString Notes;
    bool IsDeleted = false;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    // The same from a row taken out of its query; the stamps read the modification stamps of many rows.
    void loadOwnColumns(const QSqlRecord& row);
    void loadOwnColumns(const QSqlRecord& row, LocalStamps& stamps);
    bool hasParent() const { return ParentGroup_ID > 0; }
    // The caller owns what these return.
    PartnerGroup* getParent() const;
    QList<PartnerGroup*> getChildren() const;
    QList<Partner*> getPartner() const;
    PartnerGroup* clone() const;
    // Takes every value of the other group that its row holds, key and stamp included, writing nothing.
    void assign(const PartnerGroup& other);

public slots:
    void Store(bool notify) override;
    void Delete() override;
};
