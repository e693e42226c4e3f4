#pragma once

#include "dbobjectbase.h"

#include <QSqlRecord>

// One logged remote-control session. Start and Finish are held and stored as they come (UTC from
// the connection log).
class HalvoraConnection : public DBObjectBase {
    Q_OBJECT

public:
    HalvoraConnection();

    double Price = 0;
    int Halvora_ID = 0;
    bool IsDeleted = false;
    QDateTime Start;
    QDateTime Finish;
    QString Notes;
    QString WindowsUser;
    quint32 Hash = 0;
    // Display fields, filled only by queries that join them in.
    QString Address;
    QString Partner;

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    // The same from a row read earlier (a query's record of its current row).
    void Load(const QSqlRecord& row);
    // Store, telling whether the database took the row (an INSERT that was refused leaves the record empty).
    bool storeRow(bool notify);
    static void recalculatePrice();
    QString getIntelliPartnerString() const;

public slots:
    void Store(bool notify) override;
    void Delete() override;
};
