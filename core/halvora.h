#pragma once

#include "dbobjectbase.h"
#include "storedpassword.h"

#include <QSqlRecord>

class PassStatements;

// A partner's remote-control ID record: the ID, its password, the mode and the quality of sessions.
class Halvora : public DBObjectBase {
    Q_OBJECT

public:
    // The positions of the record's columns in the rows of a statement, looked up once for all its rows.
    struct Columns {
        // The columns named as in the table, or each with the prefix before its name (a record joined to
        // another table's row under an alias).
        explicit Columns(const QSqlRecord& record, const QString& prefix = QString());
        int id;
        int uniqueID;
        int partnerID;
        int mID;
        int qID;
        int address;
        int password;
    };

    Halvora();
    // A record read from the current row of a query: no UUID is made for it first.
    Halvora(const QSqlQuery& row, const Columns& columns);
    ~Halvora() override;
    // The ID record of a partner that is made now (by the new-partner dialog, by the import): its
    // sessions start with the standard connection type and quality of the settings.
    static Halvora* createForNewPartner();
    // What remote-control IDs are compared by: the ID without its white space. The application logs an
    // ID in digit groups ("555 666 777"), users type it with or without the blanks, and the stored
    // texts stay as they were written. The database compares the stored texts without their blanks
    // (DBObjectManager::partnerByAddressStatement).
    static QString addressKey(const QString& address);

    int Partner_ID = -1;
    int M_ID = 1;
    int Q_ID = 1;
    QString Address;
    StoredPassword Password; // clear to the reader, encrypted in the column

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    void Load(const QSqlQuery& query, const Columns& columns);
    QString getModeSamName() const;
    QString getQualitySamName() const;
    QString getIntelliAddress() const { return QString(); }
    // Takes every value of the other record, keys included, writing nothing.
    void assign(const Halvora& other);
    // Store with the statements of a pass that stores many records.
    void store(bool notify, PassStatements& statements);

public slots:
    void Store(bool notify) override;
};
