/*
 * Loads, copies, stores, deletes and prices logged remote-control sessions. Rows are read through
 * Columns, which is resolved once per statement, so list queries can build one record per row.
 * storeRow binds into either the INSERT or the UPDATE text, and the columns that tie a connection
 * to its user, hash and ID record are written only by the INSERT. recalculatePrice reads just the
 * IDs and the times and hands all the new prices to ConnectionPrices in one list.
 */
#include "halvoraconnection.h"

#include "appsettings.h"
#include "connectionprices.h"
#include "dbobjectmanager.h"
#include "namewithid.h"
#include "passstatements.h"
#include "recordsql.h"

#include <QSqlRecord>

namespace {
const QString label = QStringLiteral("Halvora");
const QString insertStatement =
    QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish , Notes, IsDeleted , "
                   "WindowsUser, Price, Hash, Halvora_ID) VALUES (:uuid, :start, :finish, :notes, "
                   ":isdeleted, :user, :price, :hash, :hvid)");
// The UPDATE leaves WindowsUser, Hash and Halvora_ID untouched; once a row exists, only its times,
// notes, price and deleted flag change.
const QString updateStatement = QStringLiteral("UPDATE HalvoraConnection SET Notes=:notes, Price=:price , "
                                               "Start=:start , Finish=:finish ,  IsDeleted=:isdeleted WHERE "
                                               "ID=:id");
} // namespace

// A new connection finishes now, and Start stays a null QDateTime until it is set.
HalvoraConnection::HalvoraConnection() : Finish(QDateTime::currentDateTime()) {}

// Every member comes from the row: neither a new UUID nor the clock's time is made for it first.
HalvoraConnection::HalvoraConnection(const QSqlQuery& query, const Columns& columns) : DBObjectBase(FromRow())
{
    Load(query, columns);
}

HalvoraConnection::Columns::Columns(const QSqlRecord& record)
    : id(record.indexOf(QStringLiteral("ID"))), uniqueID(record.indexOf(QStringLiteral("UniqueID"))),
      start(record.indexOf(QStringLiteral("Start"))), finish(record.indexOf(QStringLiteral("Finish"))),
      notes(record.indexOf(QStringLiteral("Notes"))), isDeleted(record.indexOf(QStringLiteral("IsDeleted"))),
      windowsUser(record.indexOf(QStringLiteral("WindowsUser"))),
      price(record.indexOf(QStringLiteral("Price"))), hash(record.indexOf(QStringLiteral("Hash"))),
      halvoraID(record.indexOf(QStringLiteral("Halvora_ID"))),
      address(record.indexOf(QStringLiteral("Address"))), partner(record.indexOf(QStringLiteral("Partner")))
{
}

void HalvoraConnection::Load(const QSqlQuery& query)
{
    Load(query, Columns(query.record()));
}

void HalvoraConnection::Load(const QSqlQuery& query, const Columns& columns)
{
    ID = query.value(columns.id).toInt();
    UniqueID = QUuid(query.value(columns.uniqueID).toString());
    Start = RecordSql::connectionTime(query.value(columns.start));
    Finish = RecordSql::connectionTime(query.value(columns.finish));
    Notes = query.value(columns.notes).toString();
    IsDeleted = query.value(columns.isDeleted).toBool();
    WindowsUser = query.value(columns.windowsUser).toString();
    Price = query.value(columns.price).toDouble();
    Hash = query.value(columns.hash).toUInt();
    Halvora_ID = query.value(columns.halvoraID).toInt();
    // Unlike the other columns, the two display columns are checked first. A statement without the
    // join therefore leaves Address and Partner as they were.
    if (columns.address >= 0)
        Address = query.value(columns.address).toString();
    if (columns.partner >= 0)
        Partner = query.value(columns.partner).toString();
}

HalvoraConnection* HalvoraConnection::copy() const
{
    // The twin keeps ID and UniqueID, so it names the same row as this record. Its constructor's
    // Finish of now is overwritten below.
    auto* twin = new HalvoraConnection;
    twin->ID = ID;
    twin->UniqueID = UniqueID;
    twin->DateModified = DateModified;
    twin->Price = Price;
    twin->Halvora_ID = Halvora_ID;
    twin->IsDeleted = IsDeleted;
    twin->Start = Start;
    twin->Finish = Finish;
    twin->Notes = Notes;
    twin->WindowsUser = WindowsUser;
    twin->Hash = Hash;
    twin->Address = Address;
    twin->Partner = Partner;
    return twin;
}

void HalvoraConnection::Store(bool notify)
{
    // The slot cannot return a value, so whether the row was taken is dropped here; callers who
    // need it use storeRow.
    storeRow(notify);
}

bool HalvoraConnection::storeRow(bool notify)
{
    PassStatements statements;
    return storeRow(notify, statements);
}

bool HalvoraConnection::storeRow(bool notify, PassStatements& statements)
{
    QSqlQuery& query = RecordSql::prepareInsertOrUpdate(statements, *this, insertStatement, updateStatement);
    // :user, :hash and :hvid appear only in the INSERT, so they are bound only while the record is
    // still empty, which is the insert case.
    if (IsEmpty()) {
        query.bindValue(QStringLiteral(":user"), WindowsUser);
        query.bindValue(QStringLiteral(":hash"), RecordSql::hash(Hash));
        query.bindValue(QStringLiteral(":hvid"), RecordSql::reference(Halvora_ID));
    }
    query.bindValue(QStringLiteral(":start"), RecordSql::utcWallClock(Start));
    query.bindValue(QStringLiteral(":finish"), RecordSql::utcWallClock(Finish));
    query.bindValue(QStringLiteral(":notes"), Notes);
    query.bindValue(QStringLiteral(":price"), Price);
    query.bindValue(QStringLiteral(":isdeleted"), RecordSql::flag(IsDeleted));
    // The second test gives false for an INSERT that left the record empty, whatever
    // RecordSql::storeRow reported.
    return RecordSql::storeRow(*this, query, label, notify) && !IsEmpty();
}

void HalvoraConnection::Delete()
{
    // An empty record has no row to mark.
    if (IsEmpty())
        return;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    // The row is only flagged and stays in the table, and this record's own IsDeleted is left
    // unchanged.
    query.prepare(QStringLiteral("UPDATE HalvoraConnection SET IsDeleted=:isDel WHERE ID=:id"));
    query.bindValue(QStringLiteral(":isDel"), 1);
    query.bindValue(QStringLiteral(":id"), ID);
    DBObjectManager::ExecQueryAndRetry(query, label);
}

// Only the times are read: a team's hundred thousand connections are priced without loading them whole.
void HalvoraConnection::recalculatePrice()
{
    recalculatePrice(AppSettings::getStandardRateValue());
}

void HalvoraConnection::recalculatePrice(double rate)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    // There is no WHERE clause, so every row is priced, deleted ones included.
    query.prepare(QStringLiteral("SELECT ID, Start, Finish FROM HalvoraConnection"));
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return;
    QList<ConnectionPrices::Price> prices;
    while (query.next()) {
        const QDateTime start = RecordSql::connectionTime(query.value(1));
        const QDateTime finish = RecordSql::connectionTime(query.value(2));
        // The price is hours times the rate. For example, 10:00 to 11:30 is 5400 seconds, which is
        // 1.5 hours, and at a rate of 20 gives 30. A Finish before Start gives a negative price,
        // and an invalid time makes secsTo give 0.
        prices.append({query.value(0).toInt(), start.secsTo(finish) / 60.0 / 60 * rate});
    }
    // All the prices go to the database in one call, rather than in one store per record.
    ConnectionPrices::store(prices);
}

QString HalvoraConnection::getIntelliPartnerString() const
{
    // Partner and Address are filled only by joined queries, so elsewhere both are empty here.
    return NameWithID::text(Partner, Address);
}
