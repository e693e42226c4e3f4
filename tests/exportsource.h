#pragma once

// What the tests of the portable export share: the source database they export, a connection of the
// test's own on an exported snapshot, and a second program that writes to the source while it is exported.

#include "appsettings.h"
#include "currency.h"
#include "formhelper.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "partner.h"
#include "partnergroup.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace ExportSource {

// Partners in a group and without, a deleted one, their ID records with passwords, Remote Desktop
// rows, a custom field, connections on the first three days from firstDay (the second one deleted), a
// currency, and settings of users and of everybody. The tree then shows "Office" with "Anna (111 222 333)"
// in it, and "444 555 666" in "Unknown partner".
inline void fillSource(const QDate& firstDay = QDate(2024, 3, 1))
{
    PartnerGroup group;
    group.Name = QStringLiteral("Office");
    group.Store(false);

    Partner anna;
    anna.Name = QStringLiteral("Anna");
    anna.Notes = QStringLiteral("Calls on Mondays");
    anna.PartnerGroup_ID = group.ID;
    anna.IsFavorite = true;
    auto* record = new Halvora();
    record->Address = QStringLiteral("111 222 333");
    record->Password = QStringLiteral("s3cret-pw");
    record->M_ID = 2;
    record->Q_ID = 3;
    anna.setHalvora(record);
    anna.rdpData().mainComputer = QStringLiteral("anna-pc");
    anna.rdpData().mainPassword = QStringLiteral("rdp-pw");
    anna.rdpData().resDrives = QStringLiteral("C:;");
    anna.Store(false);
    anna.setFFByType(Partner::Company, QStringLiteral("ACME"));

    Partner unknown;
    auto* unknownRecord = new Halvora();
    unknownRecord->Address = QStringLiteral("444 555 666");
    unknown.setHalvora(unknownRecord);
    unknown.Store(false);

    Partner gone;
    gone.Name = QStringLiteral("Gone");
    gone.IsDeleted = true;
    gone.Store(false);

    for (int i = 0; i < 3; ++i) {
        HalvoraConnection connection;
        connection.Start = QDateTime(firstDay.addDays(i), QTime(9, 0), Qt::UTC);
        connection.Finish = connection.Start.addSecs(1800);
        connection.Halvora_ID = i == 2 ? unknown.halvora()->ID : anna.halvora()->ID;
        connection.WindowsUser = QStringLiteral("alice");
        connection.Price = 12.5;
        connection.Hash = 1000 + i;
        connection.Notes = QStringLiteral("comment %1").arg(i);
        connection.IsDeleted = i == 1;
        connection.Store(false);
    }

    Currency currency;
    currency.Value = QStringLiteral("CHF");
    currency.Store(false);

    FormHelper::setUserSetting(QStringLiteral("HVManager.Width"), QStringLiteral("alice"), 800);
    FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), false);
    FormHelper::setUserSetting(QStringLiteral("Manager.SomethingElse"), QStringLiteral("All"), true);
    AppSettings::setUseLogin(false);
    AppSettings::setAdminPwdHash(QStringLiteral("the old one"));
}

// Every table but the user settings, which the export replaces. A UTC time reads back from SQL Server
// without the zone mark that SQLite's stored form carries; both stand for the same time.
inline QMap<QString, QStringList> dataTables(QMap<QString, QStringList> tables)
{
    tables.remove(QStringLiteral("UserSetting"));
    static const QRegularExpression utcMark(QStringLiteral("(=\\d{4}-\\d\\d-\\d\\dT[\\d:.]+)Z(?=\\||$)"));
    for (QStringList& rows : tables) {
        for (QString& row : rows)
            row.replace(utcMark, QStringLiteral("\\1"));
    }
    return tables;
}

// A connection of the test's own on an exported snapshot.
class Snapshot {
public:
    explicit Snapshot(const QString& path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened = QFileInfo::exists(path) && db.open();
    }
    ~Snapshot()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // "Name=Value" of every UserSetting row (with its UUID and user), in name order.
    QStringList userSettings()
    {
        QStringList rows;
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT UniqueID, UserName, Name, Value FROM UserSetting ORDER BY Name"));
        while (query.next())
            rows << QStringLiteral("%1 %2 %3=%4")
                        .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString());
        return rows;
    }

    QString value(const QString& statement)
    {
        QSqlQuery query(db);
        return query.exec(statement) && query.next() ? query.value(0).toString() : QString();
    }

    QSqlDatabase db;
    bool opened = false;

private:
    // Each snapshot has a connection of its own, so that two can be open at once.
    const QString connectionName = QStringLiteral("testSnapshotConnection%1").arg(quintptr(this));
};

// A second program on the database: commits a partner into its write-ahead log (and keeps it there),
// then begins a write transaction that it finishes only when its standard input closes.
inline const char writerScript[] = R"py(
import sqlite3, sys, uuid
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode=WAL")
db.execute("PRAGMA wal_autocheckpoint=0")
db.execute("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES (?, 'Committed', 0, 0)", ("{%s}" % uuid.uuid4(),))
db.execute("BEGIN IMMEDIATE")
db.execute("INSERT INTO Partner (UniqueID, Name, IsDeleted, IsFavorite) VALUES (?, 'Unfinished', 0, 0)", ("{%s}" % uuid.uuid4(),))
print("ready", flush=True)
sys.stdin.read()
db.execute("ROLLBACK")
)py";

} // namespace ExportSource
