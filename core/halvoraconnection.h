#pragma once

#include "dbobjectbase.h"

#include <QSqlQuery>
#include <QSqlRecord>

class PassStatements;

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
    // Where a statement's columns stand, looked up once for all of its rows (-1: the statement has none).
    struct Columns {
        explicit Columns(const QSqlRecord& record);
        int id, uniqueID, start, finish, notes, isDeleted, windowsUser, price, hash, halvoraID, address,
            partner;
    };

    // The connection of the query's current row.
    HalvoraConnection(const QSqlQuery& query, const Columns& columns);

    void Load(const QSqlQuery& query);
    void Load(const QSqlQuery& query, const Columns& columns);
    // A new record holding the same values, for a caller that owes the same row twice.
    HalvoraConnection* copy() const;
    // Store, telling whether the database took the row (an INSERT that was refused leaves the record empty).
    bool storeRow(bool notify);
    bool storeRow(bool notify, PassStatements& statements);
    // Prices every connection at the standard rate, or at the given one (a rate not stored yet: the options
    // store the rate only once the database took the prices).
    static void recalculatePrice();
    static void recalculatePrice(double rate);
    QString getIntelliPartnerString() const;

public slots:
    void Store(bool notify) override;
    void Delete() override;
};
