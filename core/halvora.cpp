/*
 * Reads, writes and describes a partner's remote-control ID record. Columns resolves the column
 * positions once per statement, so Load can read many rows by index. Store and store bind the
 * record's values into an INSERT or an UPDATE prepared through RecordSql, with the password
 * encrypted to hex. The mode and quality names are looked up with one statement per call, and each
 * has a fixed fallback.
 */
#include "halvora.h"

#include "appsettings.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "passstatements.h"
#include "recordsql.h"
#include "sessioncommandline.h"
#include "toolkitdebug.h"

#include <algorithm>

namespace {

const QString label = QStringLiteral("Halvora");

// The first column of the lookup row with the given ID, or the fallback when there is none.
QString lookupSamName(const QString& statement, int id, const QString& fallback)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), id);
    // The fallback stays unless the callback runs for a row, so an ID with no row gives the
    // fallback.
    QString samName = fallback;
    DBObjectManager::ExecLookup(query, label,
                                [&samName](const QSqlQuery& row) { samName = row.value(0).toString(); });
    return samName;
}

} // namespace

// QSqlRecord::indexOf gives -1 for a name the record lacks, so a statement without some column
// leaves that position at -1.
Halvora::Columns::Columns(const QSqlRecord& record, const QString& prefix)
    : id(record.indexOf(prefix + QStringLiteral("ID"))),
      uniqueID(record.indexOf(prefix + QStringLiteral("UniqueID"))),
      partnerID(record.indexOf(prefix + QStringLiteral("Partner_ID"))),
      mID(record.indexOf(prefix + QStringLiteral("M_ID"))),
      qID(record.indexOf(prefix + QStringLiteral("Q_ID"))),
      address(record.indexOf(prefix + QStringLiteral("Address"))),
      password(record.indexOf(prefix + QStringLiteral("Password")))
{
}

Halvora::Halvora() = default;

Halvora::Halvora(const QSqlQuery& row, const Columns& columns) : DBObjectBase(FromRow())
{
    Load(row, columns);
}

QString Halvora::addressKey(const QString& address)
{
    return SessionCommandLine::withoutWhiteSpace(address);
}

Halvora* Halvora::createForNewPartner()
{
    auto* record = new Halvora();
    // A value below 1 names no mode or quality; the record's own default stands then.
    record->M_ID = std::max(record->M_ID, AppSettings::getStandardMode());
    // Quality follows the same rule as mode. With the default of 1, a standard quality of 2 gives
    // Q_ID 2, and a standard quality of 0 keeps 1.
    record->Q_ID = std::max(record->Q_ID, AppSettings::getStandardQuality());
    return record;
}

Halvora::~Halvora()
{
    qCDebug(hvToolkit) << "Object destroyed: Halvora";
}

void Halvora::Load(const QSqlQuery& query)
{
    Load(query, Columns(query.record()));
}

void Halvora::Load(const QSqlQuery& query, const Columns& columns)
{
    // Each value is read by its resolved position. For a position of -1, QSqlQuery::value gives an
    // invalid QVariant, and the member becomes 0 or empty.
    ID = query.value(columns.id).toInt();
    Partner_ID = query.value(columns.partnerID).toInt();
    M_ID = query.value(columns.mID).toInt();
    Q_ID = query.value(columns.qID).toInt();
    UniqueID = QUuid(query.value(columns.uniqueID).toString());
    Address = query.value(columns.address).toString();
    Password.setStored(query.value(columns.password).toString());
}

void Halvora::Store(bool notify)
{
    // A pass of its own, whose statements serve only this one store.
    PassStatements statements;
    store(notify, statements);
}

void Halvora::store(bool notify, PassStatements& statements)
{
    // UniqueID appears only in the INSERT, so an update never changes a stored record's UUID.
    QSqlQuery& query = RecordSql::prepareInsertOrUpdate(
        statements, *this,
        QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                       "VALUES (:uuid, :addr, :pwd, :pID, :mID, :qID)"),
        QStringLiteral("UPDATE Halvora SET Address=:addr, Password=:pwd, Partner_ID=:pID, M_ID=:mID, "
                       "Q_ID=:qID WHERE ID=:id"));
    query.bindValue(QStringLiteral(":addr"), Address);
    query.bindValue(QStringLiteral(":pwd"), CryptoHelper::EncryptToHex(Password));
    query.bindValue(QStringLiteral(":pID"), Partner_ID);
    query.bindValue(QStringLiteral(":mID"), M_ID);
    query.bindValue(QStringLiteral(":qID"), Q_ID);
    RecordSql::storeRow(*this, query, label, notify);
}

void Halvora::assign(const Halvora& other)
{
    assignKeys(other);
    Partner_ID = other.Partner_ID;
    M_ID = other.M_ID;
    Q_ID = other.Q_ID;
    Address = other.Address;
    Password = other.Password;
}

QString Halvora::getModeSamName() const
{
    // Each call runs a statement. An M_ID with no row in HalvoraMode gives "remoteControl".
    return lookupSamName(QStringLiteral("SELECT SamName FROM HalvoraMode WHERE ID=:id"), M_ID,
                         QStringLiteral("remoteControl"));
}

QString Halvora::getQualitySamName() const
{
    // A Q_ID with no row in HalvoraQuality gives "automatic".
    return lookupSamName(QStringLiteral("SELECT SamName FROM HalvoraQuality WHERE ID=:id"), Q_ID,
                         QStringLiteral("automatic"));
}
