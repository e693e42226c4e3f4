#include "partner.h"

#include "changelog.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "localstamps.h"
#include "logging.h"
#include "namewithid.h"
#include "passstatements.h"
#include "recordnode.h"
#include "recordsql.h"
#include "toolkitdebug.h"

#include <QSqlError>
#include <QStringList>

namespace {

const QString label = QStringLiteral("Partner");

QStringList rdpColumns()
{
    QStringList columns;
    const sRDPData none;
    forEachRdpColumn([&columns](const QString& column, const auto&) { columns << column; }, none);
    return columns;
}

QString placeholder(const QString& column)
{
    return QLatin1Char(':') + column.toLower();
}

QString rdpInsertStatement()
{
    QStringList names{QStringLiteral("UniqueID"), QStringLiteral("Partner_ID")};
    QStringList values{QStringLiteral(":uuid"), QStringLiteral(":id")};
    for (const QString& column : rdpColumns()) {
        names << column;
        values << placeholder(column);
    }
    return QStringLiteral("INSERT INTO RemoteDesktop (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString rdpUpdateStatement()
{
    QStringList assignments;
    for (const QString& column : rdpColumns())
        assignments << column + QLatin1Char('=') + placeholder(column);
    return QStringLiteral("UPDATE RemoteDesktop SET %1 WHERE Partner_ID=:id")
        .arg(assignments.join(QStringLiteral(", ")));
}

// The columns of rdpRowsStatement: the row's key, its UUID, its partner, then the settings columns.
enum RdpRowColumn { RdpRowID = 0, RdpRowUniqueID = 1, RdpRowPartnerID = 2, RdpRowFirstSetting = 3 };

// The placeholders of the settings columns, in the order of forEachRdpColumn.
const QStringList& rdpPlaceholders()
{
    static const QStringList placeholders = [] {
        QStringList names;
        for (const QString& column : rdpColumns())
            names << placeholder(column);
        return names;
    }();
    return placeholders;
}

// Binds the settings columns by the placeholders made once: an import binds them for every partner it
// creates, and making each name anew cost more than binding it.
struct RdpBinder {
    QSqlQuery& query;
    const QStringList& placeholders = rdpPlaceholders();
    int position = 0;
    const QString& next() { return placeholders.at(position++); }
    void operator()(const QString&, bool field) { query.bindValue(next(), RecordSql::flag(field)); }
    void operator()(const QString&, int field) { query.bindValue(next(), field); }
    // Every column of the table is NOT NULL: a null text from an editor goes in as the empty text.
    void operator()(const QString&, const QString& field) { query.bindValue(next(), notNull(field)); }
    void operator()(const QString&, const StoredPassword& field)
    {
        query.bindValue(next(), CryptoHelper::EncryptToHex(notNull(field)));
    }
    static QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
};

// Reads the settings columns of a row of rdpRowsStatement by their position, which the statement fixes:
// a look-up by name per column would cost more than the rest of loading a partner.
struct RdpLoader {
    const QSqlQuery& query;
    int position = RdpRowFirstSetting;
    QVariant next() { return query.value(position++); }
    void operator()(const QString&, bool& field) { field = next().toBool(); }
    void operator()(const QString&, int& field) { field = next().toInt(); }
    void operator()(const QString&, QString& field) { field = next().toString(); }
    void operator()(const QString&, StoredPassword& field) { field.setStored(next().toString()); }
};

} // namespace

Partner::Partner()
{
    rdpLoadDefaults(true);
}

Partner::Columns::Columns(const QSqlRecord& record)
    : id(record.indexOf(QStringLiteral("ID"))), uniqueID(record.indexOf(QStringLiteral("UniqueID"))),
      dateModified(record.indexOf(QStringLiteral("DateModified"))),
      name(record.indexOf(QStringLiteral("Name"))), notes(record.indexOf(QStringLiteral("Notes"))),
      isDeleted(record.indexOf(QStringLiteral("IsDeleted"))),
      isFavorite(record.indexOf(QStringLiteral("IsFavorite"))),
      group(record.indexOf(QStringLiteral("PartnerGroup_ID")))
{
}

Partner::Partner(const QSqlRecord& row, LocalStamps& stamps) : DBObjectBase(FromRow())
{
    setRdpDefaultValues(true);
    loadOwnColumns(row, stamps);
    rdpPending = !IsEmpty();
}

Partner::Partner(const QSqlQuery& row, const Columns& columns, LocalStamps& stamps) : DBObjectBase(FromRow())
{
    setRdpDefaultValues(true);
    readOwnColumns(row, columns, stamps);
    rdpPending = !IsEmpty();
}

template <typename Row>
void Partner::readOwnColumns(const Row& row, const Columns& columns, LocalStamps& stamps)
{
    ID = row.value(columns.id).toInt();
    UniqueID = QUuid(row.value(columns.uniqueID).toString());
    DateModified = stamps.read(row.value(columns.dateModified));
    Name = row.value(columns.name).toString();
    Notes = row.value(columns.notes).toString();
    IsDeleted = row.value(columns.isDeleted).toBool();
    IsFavorite = row.value(columns.isFavorite).toBool();
    PartnerGroup_ID = row.value(columns.group).toInt();
}

Partner::~Partner()
{
    delete hvRecord;
    qCDebug(hvToolkit) << "Object destroyed: Partner";
}

void Partner::setHalvora(Halvora* record)
{
    if (record == hvRecord)
        return;
    delete hvRecord;
    hvRecord = record;
}

sRDPData& Partner::rdpData()
{
    readPendingRdp();
    return rdp;
}

const sRDPData& Partner::rdpData() const
{
    readPendingRdp();
    return rdp;
}

void Partner::readPendingRdp() const
{
    // Without an open database the defaults are shown, and the row is read once it is open.
    if (!rdpPending || !DBObjectManager::isInitialized())
        return;
    rdpPending = false;
    readRdpRowOf(ID);
    if (rdp.ID == 0)
        rdp.UniqueID = QUuid::createUuid();
}

void Partner::rdpLoadDefaults(bool resetTexts)
{
    // The defaults replace what is stored (keeping its texts unless resetTexts): it must be read first.
    readPendingRdp();
    setRdpDefaultValues(resetTexts);
    rdp.UniqueID = QUuid::createUuid();
}

void Partner::setRdpDefaultValues(bool resetTexts)
{
    sRDPData defaults;
    defaults.dispRes = 5;
    defaults.dispPosX = 10;
    defaults.dispPosY = 10;
    defaults.dispWidth = 1295;
    defaults.dispHeight = 1059;
    defaults.dispColors = 4;
    defaults.dispFullscreen = true;
    defaults.dispCBar = true;
    defaults.dispHVMAutoSize = true;
    defaults.resKeyboard = 2;
    defaults.resPrinter = true;
    defaults.resClipboard = true;
    defaults.resSmartCards = true;
    defaults.expThemes = true;
    defaults.expBitmapCache = true;
    defaults.expReconnect = true;
    defaults.advAuthenticationLevel = 2;
    defaults.advTSGUsageMethod = 2;
    defaults.advTSGCredentialsSource = 4;
    defaults.resDrives = defaults.resPnP = defaults.programFile = defaults.programPath = QLatin1String("");
    defaults.advTSGServerName = QLatin1String("");
    if (resetTexts) {
        defaults.mainComputer = defaults.mainUser = defaults.mainDomain = QLatin1String("");
        defaults.mainPassword = QLatin1String("");
    } else {
        defaults.mainComputer = rdp.mainComputer;
        defaults.mainUser = rdp.mainUser;
        defaults.mainPassword = rdp.mainPassword;
        defaults.mainDomain = rdp.mainDomain;
    }
    rdp = defaults;
}

void Partner::Load(QSqlRecord& record)
{
    loadOwnColumns(record);
    setHalvora(DBObjectManager::current()->getHalvoraByPartner(ID));
    LoadRDP(ID);
}

void Partner::loadOwnColumns(const QSqlRecord& record)
{
    LocalStamps stamps;
    loadOwnColumns(record, stamps);
}

void Partner::loadOwnColumns(const QSqlRecord& record, LocalStamps& stamps)
{
    readOwnColumns(record, Columns(record), stamps);
}

void Partner::LoadRDP(int partnerID)
{
    rdpPending = false;
    readRdpRowOf(partnerID);
}

void Partner::readRdpRowOf(int partnerID) const
{
    static const QString statement = rdpRowsStatement(QStringLiteral("Partner_ID=:id"));
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), partnerID);
    DBObjectManager::ExecLookup(query, label, [this](const QSqlQuery& row) { loadRdpRow(row); });
}

QString Partner::rdpRowsStatement(const QString& condition)
{
    QStringList columns{QStringLiteral("ID"), QStringLiteral("UniqueID"), QStringLiteral("Partner_ID")};
    columns << rdpColumns();
    return QStringLiteral("SELECT %1 FROM RemoteDesktop WHERE %2")
        .arg(columns.join(QStringLiteral(", ")), condition);
}

int Partner::rdpRowPartnerID(const QSqlQuery& query)
{
    return query.value(RdpRowPartnerID).toInt();
}

void Partner::loadRdpRow(const QSqlQuery& query) const
{
    rdp.ID = query.value(RdpRowID).toInt();
    rdp.UniqueID = QUuid(query.value(RdpRowUniqueID).toString());
    forEachRdpColumn(RdpLoader{query}, rdp);
}

void Partner::takeRdpRow(const QSqlQuery& query)
{
    // Until a row is taken the partner holds the defaults, whose row ID is 0.
    if (rdp.ID != 0 && rdp.ID <= query.value(RdpRowID).toInt())
        return;
    loadRdpRow(query);
    rdpPending = false;
}

void Partner::rdpRowsRead()
{
    if (!rdpPending)
        return;
    rdpPending = false;
    rdp.UniqueID = QUuid::createUuid();
}

QString Partner::getIntelliName() const
{
    return NameWithID::text(Name, hvRecord ? hvRecord->Address : QString());
}

bool Partner::isUnknown() const
{
    return Name.isEmpty() && PartnerGroup_ID <= 0;
}

bool Partner::equals(const Partner* other) const
{
    return other && other->PartnerGroup_ID == PartnerGroup_ID && other->Name == Name;
}

Partner* Partner::clone() const
{
    auto* copy = new Partner;
    copy->Name = Name;
    copy->Notes = Notes;
    copy->IsDeleted = IsDeleted;
    copy->PartnerGroup_ID = PartnerGroup_ID;
    auto* record = new Halvora;
    if (hvRecord) {
        record->Address = hvRecord->Address;
        record->Password = hvRecord->Password;
        record->M_ID = hvRecord->M_ID;
        record->Q_ID = hvRecord->Q_ID;
    }
    copy->setHalvora(record);
    copy->Store(false);
    return copy;
}

void Partner::assign(const Partner& other)
{
    assignKeys(other);
    PartnerGroup_ID = other.PartnerGroup_ID;
    Name = other.Name;
    Notes = other.Notes;
    IsDeleted = other.IsDeleted;
    IsFavorite = other.IsFavorite;
    // Settings not read yet are read from the row of the same partner, whichever record reads them.
    rdp = other.rdp;
    rdpPending = other.rdpPending;
    if (!other.hvRecord) {
        setHalvora(nullptr);
        return;
    }
    if (!hvRecord)
        setHalvora(new Halvora);
    hvRecord->assign(*other.hvRecord);
}

QString Partner::getFFByType(CustomFieldType type) const
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:pID AND Type=:type"));
    query.bindValue(QStringLiteral(":pID"), ID);
    query.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    QString value;
    DBObjectManager::ExecLookup(query, label,
                                [&value](const QSqlQuery& row) { value = row.value(0).toString(); });
    return value;
}

bool Partner::readCustomFields(QMap<CustomFieldType, QString>& values) const
{
    values.clear();
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    // Read one by one, the fields would each wait out another program's lock on the file in turn.
    query.prepare(QStringLiteral("SELECT Type, Value FROM CustomField WHERE PartnerID=:pID ORDER BY ID"));
    query.bindValue(QStringLiteral(":pID"), ID);
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return false;
    while (query.next()) {
        const int type = query.value(0).toInt();
        // Of several rows of one type, the first one stored.
        if (type >= Contact && type <= FreeField8 && !values.contains(static_cast<CustomFieldType>(type)))
            values.insert(static_cast<CustomFieldType>(type), query.value(1).toString());
    }
    return true;
}

void Partner::setFFByType(CustomFieldType type, const QString& value)
{
    int fieldRowID = 0;
    QSqlQuery lookup = DBObjectManager::current()->getNewQuery();
    lookup.prepare(QStringLiteral("SELECT ID FROM CustomField WHERE PartnerID=:pID AND Type=:type"));
    lookup.bindValue(QStringLiteral(":pID"), ID);
    lookup.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    const bool found = DBObjectManager::ExecLookup(
        lookup, label, [&fieldRowID](const QSqlQuery& row) { fieldRowID = row.value(0).toInt(); });
    // A look-up that failed (it keeps its error) must not add a second row for the field.
    if (!found && lookup.lastError().isValid())
        return;

    QSqlQuery write = DBObjectManager::current()->getNewQuery();
    if (fieldRowID > 0) {
        write.prepare(QStringLiteral("UPDATE CustomField SET Value=:value WHERE ID=:id"));
        write.bindValue(QStringLiteral(":id"), fieldRowID);
    } else {
        write.prepare(
            QStringLiteral("INSERT INTO CustomField (UniqueID, Value , Type , PartnerID ) VALUES ( :uuid , "
                           ":value , :type , :pID)"));
        write.bindValue(QStringLiteral(":uuid"), RecordSql::uuid(QUuid::createUuid()));
        write.bindValue(QStringLiteral(":type"), static_cast<int>(type));
        write.bindValue(QStringLiteral(":pID"), ID);
    }
    write.bindValue(QStringLiteral(":value"), value);
    DBObjectManager::ExecQueryAndRetry(write, label);
}

bool Partner::hasAddressOfAnotherPartner(PassStatements& statements) const
{
    if (!hvRecord || hvRecord->Address.isEmpty())
        return false;
    // The address finder's statement; whether it finds a partner is all the check needs of it.
    QSqlQuery& query = statements.prepared(DBObjectManager::partnerByAddressStatement(
        QStringLiteral("Partner.ID"), ID, DBObjectManager::AllRows));
    query.bindValue(QStringLiteral(":id"), Halvora::addressKey(hvRecord->Address));
    if (ID != -1)
        query.bindValue(QStringLiteral(":current"), ID);
    return DBObjectManager::ExecLookup(query, QStringLiteral("DBObjectManager"));
}

void Partner::storePartnerRow(PassStatements& statements)
{
    const bool isNew = IsEmpty();
    DateModified = QDateTime::currentDateTime();
    QSqlQuery& query = RecordSql::prepareInsertOrUpdate(
        statements, *this,
        QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, Notes, IsDeleted, "
                       "IsFavorite, PartnerGroup_ID) VALUES (:uuid, :name, :modified, :notes, "
                       ":flag_deleted , :favorite , :group )"),
        QStringLiteral("UPDATE Partner SET Name=:name, DateModified=:modified, Notes=:notes, "
                       "IsDeleted=:flag_deleted, IsFavorite=:favorite, PartnerGroup_ID=:group WHERE "
                       "ID=:id"));
    query.bindValue(QStringLiteral(":modified"), DateModified);
    query.bindValue(QStringLiteral(":name"), Name);
    query.bindValue(QStringLiteral(":notes"), Notes);
    query.bindValue(QStringLiteral(":flag_deleted"), RecordSql::flag(IsDeleted));
    query.bindValue(QStringLiteral(":favorite"), RecordSql::flag(IsFavorite));
    query.bindValue(QStringLiteral(":group"), RecordSql::reference(PartnerGroup_ID));
    DBObjectManager::ExecQueryAndRetry(query, label);
    if (isNew)
        ID = DBObjectManager::lastInsertID(query);
}

void Partner::storeRdpRow(PassStatements& statements)
{
    static const QString insertStatement = rdpInsertStatement();
    static const QString updateStatement = rdpUpdateStatement();
    const bool isNew = rdp.ID == 0;
    QSqlQuery& query = statements.prepared(
        isNew ? DBObjectManager::current()->insertReturningID(insertStatement) : updateStatement);
    if (isNew)
        query.bindValue(QStringLiteral(":uuid"), RecordSql::uuid(rdp.UniqueID));
    query.bindValue(QStringLiteral(":id"), ID);
    forEachRdpColumn(RdpBinder{query}, static_cast<const sRDPData&>(rdp));
    DBObjectManager::ExecQueryAndRetry(query, label);
    if (isNew)
        rdp.ID = DBObjectManager::lastInsertID(query);
}

void Partner::Store(bool notify)
{
    PassStatements statements;
    store(notify, statements);
}

void Partner::store(bool notify, PassStatements& statements)
{
    // Settings not read yet would go in as the defaults.
    readPendingRdp();
    // The partner's rows stand or fall together: in the caller's transaction, or in one of their own.
    DBTransaction transaction;
    // Checked before anything is written, so that a refused store leaves no rows behind; the caller's
    // transaction cannot stand either.
    if (hasAddressOfAnotherPartner(statements)) {
        Logging::LogError(QStringLiteral("Partner.Store failed: Found other partner with the same Address"));
        transaction.rollback();
        return;
    }

    const StoredKeys before = storedKeys();
    storePartnerRow(statements);
    // A new partner whose row was refused has no ID: whatever is written for it now would belong to no
    // partner, or to the one whose ID the connection handed out last.
    if (!IsEmpty()) {
        storeRdpRow(statements);
        if (!hvRecord)
            setHalvora(new Halvora);
        hvRecord->Partner_ID = ID;
        hvRecord->store(notify, statements);
        ChangeLog::WriteLog();
    }
    if (!transaction.commit()) {
        // Nothing of the store stands: the record keeps the keys and the stamp that the database holds,
        // so that its next store is no new row and finds no conflict of its own making.
        restoreKeys(before);
        return;
    }

    if (notify) {
        if (sibling())
            sibling()->updateAfterDBObjectStore();
        emit stored();
    }
}

Partner::StoredKeys Partner::storedKeys() const
{
    return {ID, DateModified, rdp.ID, hvRecord ? hvRecord->ID : 0};
}

void Partner::restoreKeys(const StoredKeys& keys)
{
    ID = keys.id;
    DateModified = keys.modified;
    rdp.ID = keys.rdpID;
    if (hvRecord)
        hvRecord->ID = keys.recordID;
}

void Partner::Delete()
{
    if (!IsEmpty()) {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(
            QStringLiteral("UPDATE Partner SET IsDeleted = 1 , DateModified=:modified WHERE ID=:id"));
        query.bindValue(QStringLiteral(":id"), ID);
        query.bindValue(QStringLiteral(":modified"), QDateTime::currentDateTime());
        DBObjectManager::ExecQueryAndRetry(query, label);
    }
    ChangeLog::WriteLog();
}
