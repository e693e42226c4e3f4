#pragma once

#include "dbobjectbase.h"
#include "srdpdata.h"

#include <QMap>
#include <QSqlRecord>

class Halvora;
class LocalStamps;
class PassStatements;

// A person or computer that is supported, with its remote-control ID record, its Remote Desktop
// settings and its eight custom fields.
class Partner : public DBObjectBase {
    Q_OBJECT

public:
    enum CustomFieldType {
        Contact = 1,
        Company = 2,
        EMail = 3,
        Phone = 4,
        OS = 5,
        Hardware = 6,
        FreeField7 = 7,
        FreeField8 = 8
    };

    Partner();
    // A partner read from a finder's row (its own columns, no statement), for loading many at once: no UUID
    // is made for what the rows bring. Its Remote Desktop settings hold the defaults until loadRdpRow, or
    // until keepRdpDefaults when it has no row. The stamps read the rows' modification stamps.
    Partner(const QSqlRecord& row, LocalStamps& stamps);
    ~Partner() override;

    int PartnerGroup_ID = -1;
    QString Name;
    QString Notes;
    bool IsDeleted = false;
    bool IsFavorite = false;

    Halvora* halvora() const { return hvRecord; }
    // Takes ownership of the record; a previous one is deleted.
    void setHalvora(Halvora* record);
    sRDPData& rdpData() { return rdp; }
    const sRDPData& rdpData() const { return rdp; }

    void rdpLoadDefaults(bool resetTexts);
    using DBObjectBase::Load;
    void Load(QSqlRecord& record);
    void LoadRDP(int partnerID);

    // For loading many partners at once: the partner's own columns of a finder row (no statement), and
    // its Remote Desktop settings from the current row of a query made with rdpRowsStatement.
    void loadOwnColumns(const QSqlRecord& record);
    void loadOwnColumns(const QSqlRecord& record, LocalStamps& stamps);
    static QString rdpRowsStatement(const QString& condition);
    static int rdpRowID(const QSqlQuery& query);
    static int rdpRowPartnerID(const QSqlQuery& query);
    void loadRdpRow(const QSqlQuery& query);
    // No Remote Desktop row was found: the settings keep their defaults, under a new UUID as settings not
    // stored yet have.
    void keepRdpDefaults();

    QString getIntelliName() const;
    bool isUnknown() const;
    bool equals(const Partner* other) const;
    Partner* clone() const;
    // Takes every value of the other partner that its rows hold, keys and stamp included (with a copy of
    // its ID record), writing nothing: to put a record back as it was before a store that did not stand.
    void assign(const Partner& other);

    QString getFFByType(CustomFieldType type) const;
    // All custom fields of the partner, read in one statement: a field without a row is absent. False
    // (and nothing read) when the database refused the read.
    bool readCustomFields(QMap<CustomFieldType, QString>& values) const;
    void setFFByType(CustomFieldType type, const QString& value);

    // Store with the statements of a pass that stores many partners (an import).
    void store(bool notify, PassStatements& statements);

public slots:
    void Store(bool notify) override;
    void Delete() override;

private:
    // What a store changes of the record before it knows that the store stands.
    struct StoredKeys {
        int id;
        QDateTime modified;
        int rdpID;
        int recordID;
    };
    void setRdpDefaultValues(bool resetTexts);
    StoredKeys storedKeys() const;
    void restoreKeys(const StoredKeys& keys);
    bool hasAddressOfAnotherPartner(PassStatements& statements) const;
    void storePartnerRow(PassStatements& statements);
    void storeRdpRow(PassStatements& statements);

    Halvora* hvRecord = nullptr;
    sRDPData rdp;
};
