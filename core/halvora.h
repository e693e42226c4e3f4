#pragma once

#include "dbobjectbase.h"
#include "storedpassword.h"

// A partner's remote-control ID record: the ID, its password, the mode and the quality of sessions.
class Halvora : public DBObjectBase {
    Q_OBJECT

public:
    Halvora();
    ~Halvora() override;
    // The ID record of a partner that is made now (by the new-partner dialog, by the import): its
    // sessions start with the standard connection type and quality of the settings.
    static Halvora* createForNewPartner();

    int Partner_ID = -1;
    int M_ID = 1;
    int Q_ID = 1;
    QString Address;
    StoredPassword Password; // clear to the reader, encrypted in the column

    using DBObjectBase::Load;
    void Load(const QSqlQuery& query);
    QString getModeSamName() const;
    QString getQualitySamName() const;
    QString getIntelliAddress() const { return QString(); }
    // Takes every value of the other record, keys included, writing nothing.
    void assign(const Halvora& other);

public slots:
    void Store(bool notify) override;
};
