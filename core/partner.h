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

    // The positions of the partner's own columns in the rows of a statement, looked up once for all rows.
    struct Columns {
        explicit Columns(const QSqlRecord& record);
        int id;
        int uniqueID;
        int dateModified;
        int name;
        int notes;
        int isDeleted;
        int isFavorite;
        int group;
    };

    Partner();
    // A partner read from a row of its table (its own columns, no statement), for loading many at once:
    // no UUID is made for what the rows bring. The stamps read the rows' modification stamps. A stored
    // partner's Remote Desktop settings are read from its row when they are first asked for, unless
    // takeRdpRow and rdpRowsRead hand them over first (for many partners at once).
    Partner(const QSqlRecord& row, LocalStamps& stamps);
    Partner(const QSqlQuery& row, const Columns& columns, LocalStamps& stamps);
    ~Partner() override;

    int PartnerGroup_ID = -1;
    QString Name;
    QString Notes;
    bool IsDeleted = false;
    bool IsFavorite = false;

    Halvora* halvora() const { return hvRecord; }
    // Takes ownership of the record; a previous one is deleted.
    void setHalvora(Halvora* record);
    // The Remote Desktop settings; those of a partner read from its row are read at the first call.
    sRDPData& rdpData();
    const sRDPData& rdpData() const;

    void rdpLoadDefaults(bool resetTexts);
    using DBObjectBase::Load;
    void Load(QSqlRecord& record);
    void LoadRDP(int partnerID);

    // For loading many partners at once: the partner's own columns of a finder row (no statement), and
    // its Remote Desktop settings from the current row of a query made with rdpRowsStatement.
    void loadOwnColumns(const QSqlRecord& record);
    void loadOwnColumns(const QSqlRecord& record, LocalStamps& stamps);
    static QString rdpRowsStatement(const QString& condition);
    static int rdpRowPartnerID(const QSqlQuery& query);
    // Takes the settings of the current row unless a row of a lower ID was taken before: a partner's
    // first row is the one a look-up of its own finds.
    void takeRdpRow(const QSqlQuery& query);
    // Every row of the partner was offered: without one, the settings keep their defaults, under a new
    // UUID as settings not stored yet have.
    void rdpRowsRead();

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
    template <typename Row> void readOwnColumns(const Row& row, const Columns& columns, LocalStamps& stamps);
    void loadRdpRow(const QSqlQuery& query) const;
    void readRdpRowOf(int partnerID) const;
    void readPendingRdp() const;

    Halvora* hvRecord = nullptr;
    // Read on demand (readPendingRdp) for a partner read from its row: the tree shows none of it, and
    // reading the rows of fifty thousand partners for it held up every rebuild.
    mutable sRDPData rdp;
    mutable bool rdpPending = false;
};
