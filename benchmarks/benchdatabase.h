#pragma once

// The databases the benchmarks of the tree run on: SQLite files of a given number of partners in 100
// groups, filled once per size through plain inserts.

#include "appsettings.h"
#include "constants.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "partner.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace BenchDatabase {

inline constexpr int groupCount = 100;
inline constexpr int topLevelGroups = 10;

inline QString uuidText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

inline bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "fill failed: %s\n", qPrintable(query.lastQuery()));
    return false;
}

// 100 groups (10 at the top, 9 below each); of the partners, 80 % sit in the groups, 10 % have a name
// but no group, 10 % neither (the "Unknown partner" folder). Each has its ID record, its Remote Desktop
// row and all eight custom fields.
inline bool fill(DBObjectManager* db, int partners)
{
    DBTransaction transaction;
    QList<int> groups;
    QSqlQuery group = db->getNewQuery();
    group.prepare(
        QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, DateModified, IsDeleted, ParentGroup_ID) "
                       "VALUES (?, ?, ?, 0, ?)"));
    for (int i = 0; i < groupCount; ++i) {
        const bool top = i < topLevelGroups;
        group.addBindValue(uuidText());
        group.addBindValue(QStringLiteral("Group %1").arg(i));
        group.addBindValue(QDateTime::currentDateTime());
        group.addBindValue(top ? QVariant(QMetaType::fromType<int>())
                               : QVariant(groups.at(i % topLevelGroups)));
        if (!exec(group))
            return false;
        groups << DBObjectManager::lastInsertID(group);
    }

    const QString password = CryptoHelper::EncryptToHex(QStringLiteral("secret"));
    QSqlQuery partner = db->getNewQuery();
    partner.prepare(
        QStringLiteral("INSERT INTO Partner (UniqueID, Name, DateModified, Notes, IsDeleted, IsFavorite, "
                       "PartnerGroup_ID) VALUES (?, ?, ?, ?, 0, 0, ?)"));
    QSqlQuery record = db->getNewQuery();
    record.prepare(
        QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) VALUES "
                       "(?, ?, ?, ?, 1, 1)"));
    QSqlQuery field = db->getNewQuery();
    field.prepare(
        QStringLiteral("INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) VALUES (?, ?, ?, ?)"));
    QSqlQuery rdp = db->getNewQuery();
    rdp.prepare(QStringLiteral(
        "INSERT INTO RemoteDesktop (UniqueID, Partner_ID, mainUseRDP, mainUseConsole, mainComputer, "
        "mainUser, "
        "mainPassword, mainDomain, dispRes, dispPosX, dispPosY, dispWidth, dispHeight, dispColors, "
        "dispFullscreen, "
        "dispCBar, dispSmartSizing, dispHVMAutoSize, resAudio, resKeyboard, resPrinter, resClipboard, "
        "resSmartCards, "
        "resCOM, resPoS, resDrives, resPnP, programFile, programPath, expWallpaper, expFonts, expAero, "
        "expWinMoveDraw, expAnimate, expThemes, expBitmapCache, expReconnect, advAuthenticationLevel, "
        "advTSGProfileUsageMethod, advTSGUsageMethod, advTSGCredentialsSource, advTSGServerName) VALUES (?, "
        "?, 0, 0, "
        "'host', 'user', ?, 'domain', 5, 10, 10, 1295, 1059, 4, 1, 1, 0, 1, 0, 2, 1, 1, 1, 0, 0, '', '', '', "
        "'', 0, "
        "0, 0, 0, 0, 1, 1, 1, 2, 0, 2, 4, '')"));

    for (int i = 0; i < partners; ++i) {
        const int kind = i % 10;
        partner.addBindValue(uuidText());
        partner.addBindValue(kind == 9 ? QString()
                                       : QStringLiteral("Partner %1").arg(i, 6, 10, QLatin1Char('0')));
        partner.addBindValue(QDateTime::currentDateTime());
        partner.addBindValue(QStringLiteral("Notes of partner %1").arg(i));
        partner.addBindValue(kind < 8 ? QVariant(groups.at(i % groupCount))
                                      : QVariant(QMetaType::fromType<int>()));
        if (!exec(partner))
            return false;
        const int id = DBObjectManager::lastInsertID(partner);
        record.addBindValue(uuidText());
        record.addBindValue(QString::number(100000000 + i));
        record.addBindValue(password);
        record.addBindValue(id);
        rdp.addBindValue(uuidText());
        rdp.addBindValue(id);
        rdp.addBindValue(password);
        if (!exec(record) || !exec(rdp))
            return false;
        for (int type = Partner::Contact; type <= Partner::FreeField8; ++type) {
            field.addBindValue(uuidText());
            field.addBindValue(QStringLiteral("Field %1 of %2").arg(type).arg(i));
            field.addBindValue(type);
            field.addBindValue(id);
            if (!exec(field))
                return false;
        }
    }
    return true;
}

// One filled database per size, each in a folder of its own that is the program's profile; the manager
// is opened on the one a benchmark needs.
class Databases {
public:
    DBObjectManager* open(int partners)
    {
        auto found = folders.find(partners);
        const bool isNew = found == folders.end();
        if (isNew)
            found = folders.emplace(partners, std::make_unique<QTemporaryDir>()).first;
        if (openSize == partners)
            return DBObjectManager::current();
        DBObjectManager::dispose();
        QDir::setCurrent(found->second->path());
        {
            QSettings ini(gProfileFileName, QSettings::IniFormat);
            ini.setValue(gSettingProfile, gSettingProfile_Local);
        }
        AppSettings::Init();
        DBObjectManager* db = DBObjectManager::current();
        openSize = partners;
        if (isNew && !fill(db, partners))
            return nullptr;
        return db;
    }

    ~Databases() { DBObjectManager::dispose(); }

    // The database of the benchmark's size, or null with the benchmark marked as failed.
    DBObjectManager* openFor(benchmark::State& state)
    {
        DBObjectManager* db = open(static_cast<int>(state.range(0)));
        if (!db)
            state.SkipWithError("the database could not be filled");
        return db;
    }

private:
    std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    int openSize = 0;
};

// count connections stored in the order of their starts, as the import stores them: spread evenly over
// the seconds from first on, each an hour long, every seventh with a comment, two users, the ID records
// in turn in a scattered order.
inline bool storeConnections(DBObjectManager* db, const QList<int>& recordIDs, const QDateTime& first,
                             qint64 seconds, int count)
{
    QSqlQuery insert = db->getNewQuery();
    insert.prepare(
        QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                       "WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"));
    for (int k = 0; k < count; ++k) {
        const QDateTime start = first.addSecs(seconds * k / count);
        insert.addBindValue(uuidText());
        insert.addBindValue(start);
        insert.addBindValue(start.addSecs(3600));
        insert.addBindValue(k % 7 == 0 ? QStringLiteral("Comment %1").arg(k) : QString());
        insert.addBindValue(k % 3 == 0 ? QStringLiteral("alice") : QStringLiteral("bob"));
        insert.addBindValue(42.5);
        insert.addBindValue(quint32(k + 1));
        insert.addBindValue(recordIDs.at(int(qint64(k) * 7919 % recordIDs.size())));
        if (!exec(insert))
            return false;
    }
    return true;
}

// The first column of every row of the statement, as numbers (IDs); empty when it failed.
inline QList<int> ids(DBObjectManager* db, const QString& statement)
{
    QSqlQuery query = db->getNewQuery();
    QList<int> found;
    if (!query.exec(statement))
        return found;
    while (query.next())
        found << query.value(0).toInt();
    return found;
}

// Every value of every row of the executed query, the way a plain reader takes them; the number of rows.
inline int readEveryValue(QSqlQuery& query)
{
    int rows = 0;
    while (query.next()) {
        const QSqlRecord row = query.record();
        for (int column = 0; column < row.count(); ++column)
            benchmark::DoNotOptimize(row.value(column));
        ++rows;
    }
    return rows;
}

} // namespace BenchDatabase
