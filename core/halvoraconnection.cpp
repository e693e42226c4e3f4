#include "halvoraconnection.h"

#include "appsettings.h"
#include "dbobjectmanager.h"
#include "recordsql.h"

#include <QSqlRecord>

namespace {
const QString label = QStringLiteral("Halvora");
}

HalvoraConnection::HalvoraConnection() : Finish(QDateTime::currentDateTime()) {}

void HalvoraConnection::Load(const QSqlQuery& query)
{
    Load(query.record());
}

void HalvoraConnection::Load(const QSqlRecord& row)
{
    ID = row.value(QStringLiteral("ID")).toInt();
    UniqueID = QUuid(row.value(QStringLiteral("UniqueID")).toString());
    Start = RecordSql::utcWallClock(row.value(QStringLiteral("Start")).toDateTime());
    Finish = RecordSql::utcWallClock(row.value(QStringLiteral("Finish")).toDateTime());
    Notes = row.value(QStringLiteral("Notes")).toString();
    IsDeleted = row.value(QStringLiteral("IsDeleted")).toBool();
    WindowsUser = row.value(QStringLiteral("WindowsUser")).toString();
    Price = row.value(QStringLiteral("Price")).toDouble();
    Hash = row.value(QStringLiteral("Hash")).toUInt();
    Halvora_ID = row.value(QStringLiteral("Halvora_ID")).toInt();
    if (row.contains(QStringLiteral("Address")))
        Address = row.value(QStringLiteral("Address")).toString();
    if (row.contains(QStringLiteral("Partner")))
        Partner = row.value(QStringLiteral("Partner")).toString();
}

void HalvoraConnection::Store(bool notify)
{
    storeRow(notify);
}

bool HalvoraConnection::storeRow(bool notify)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    RecordSql::prepareInsertOrUpdate(
        query, *this,
        QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish , Notes, IsDeleted , "
                       "WindowsUser, Price, Hash, Halvora_ID) VALUES (:uuid, :start, :finish, :notes, "
                       ":isdeleted, :user, :price, :hash, :hvid)"),
        QStringLiteral("UPDATE HalvoraConnection SET Notes=:notes, Price=:price , Start=:start , "
                       "Finish=:finish ,  IsDeleted=:isdeleted WHERE ID=:id"));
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
    return RecordSql::storeRow(*this, query, label, notify) && !IsEmpty();
}

void HalvoraConnection::Delete()
{
    if (IsEmpty())
        return;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("UPDATE HalvoraConnection SET IsDeleted=:isDel WHERE ID=:id"));
    query.bindValue(QStringLiteral(":isDel"), 1);
    query.bindValue(QStringLiteral(":id"), ID);
    DBObjectManager::ExecQueryAndRetry(query, label);
}

void HalvoraConnection::recalculatePrice()
{
    const double rate = AppSettings::getStandardRate().toDouble();
    const QList<HalvoraConnection*> connections = DBObjectManager::current()->getAllHalvoraConnections();
    for (HalvoraConnection* connection : connections) {
        connection->Price = connection->Start.secsTo(connection->Finish) / 60.0 / 60 * rate;
        connection->Store(false);
    }
    qDeleteAll(connections);
}

QString HalvoraConnection::getIntelliPartnerString() const
{
    if (Partner.isEmpty())
        return Address;
    return QStringLiteral("%1 (%2)").arg(Partner, Address);
}
