#pragma once

// The connection logs the benchmarks of the import read: realistic session lines of 500 partners, and a
// database that holds every session of such a log as the importer stores it, filled by plain inserts (a
// million lines are stored in seconds that way; the importer would take minutes).

#include "connectionimporter.h"
#include "connectionlogline.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "recordsql.h"
#include "sessionhashes.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace BenchLog {

inline constexpr int partnerCount = 500;

// Session i of 500 partners by a handful of users, one to ninety minutes long, hours apart, over years.
inline QByteArray realisticLine(int i)
{
    static const QStringList users = {QStringLiteral("jdoe"), QStringLiteral("support"),
                                      QStringLiteral("J\u00fcrgen"), QStringLiteral("Anna Maria"),
                                      QStringLiteral("admin")};
    static const QDateTime first(QDate(2009, 1, 5), QTime(8, 0), Qt::UTC);
    const int partner = int(qint64(i) * 7919 % partnerCount);
    const QString id =
        QStringLiteral("%1 %2 %3").arg(100 + partner % 900).arg(200 + partner / 3 % 700).arg(300 + partner % 600);
    const QDateTime start = first.addSecs(qint64(i) * 4 * 3600 + (i % 13) * 60);
    const QDateTime finish = start.addSecs(60 + (i * 37) % 5340);
    return (id + QStringLiteral("    ") + start.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) +
            QStringLiteral("   ") + finish.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) + QStringLiteral("   ") +
            users.at(i % users.size()) + QStringLiteral("   RemoteControl   ") +
            QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('\n'))
        .toUtf8();
}

inline QByteArray realisticLog(int lines)
{
    QByteArray log;
    for (int i = 0; i < lines; ++i)
        log += realisticLine(i);
    return log;
}

// Writes lines realistic lines, from line first on, to the end of the file.
inline bool appendRealisticLines(const QString& path, int first, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray chunk;
    for (int i = first; i < first + lines; ++i) {
        chunk += realisticLine(i);
        if (chunk.size() > (1 << 20) || i + 1 == first + lines) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return true;
}

// Stores every session line of the log as the importer does (the same partners, connections, prices and
// hashes, a session whose line hash another took under the next value of its own sequence), without
// merging: the log's sessions are hours apart. False when a statement failed.
inline bool storeAsImported(DBObjectManager* db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DBTransaction transaction;
    QSqlQuery partner = db->getNewQuery();
    partner.prepare(QStringLiteral("INSERT INTO Partner (UniqueID, DateModified, IsDeleted, IsFavorite) "
                                   "VALUES (?, ?, 0, 0)"));
    QSqlQuery record = db->getNewQuery();
    record.prepare(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                  "VALUES (?, ?, ?, ?, 1, 1)"));
    QSqlQuery connection = db->getNewQuery();
    connection.prepare(
        QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, IsDeleted, WindowsUser, Price, "
                       "Hash, Halvora_ID) VALUES (?, ?, ?, 0, ?, ?, ?, ?)"));
    const QString password = CryptoHelper::EncryptToHex(QString());
    QHash<QString, int> records;
    QSet<quint32> taken;
    while (!file.atEnd()) {
        const std::optional<ConnectionLogLine> session =
            ConnectionLogLine::parse(QString::fromUtf8(file.readLine()).chopped(1));
        if (!session)
            continue;
        auto found = records.find(session->address);
        if (found == records.end()) {
            partner.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
            partner.addBindValue(QDateTime::currentDateTime());
            if (!partner.exec())
                return false;
            record.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
            record.addBindValue(session->address);
            record.addBindValue(password);
            record.addBindValue(DBObjectManager::lastInsertID(partner));
            if (!record.exec())
                return false;
            found = records.insert(session->address, DBObjectManager::lastInsertID(record));
        }
        quint32 hash = 0;
        for (int attempt = 0; taken.contains(hash = SessionHashes::candidate(*session, attempt)); ++attempt) {
        }
        taken.insert(hash);
        connection.addBindValue(session->guid.toString(QUuid::WithBraces));
        connection.addBindValue(RecordSql::utcWallClock(session->start));
        connection.addBindValue(RecordSql::utcWallClock(session->finish));
        connection.addBindValue(session->user);
        connection.addBindValue(ConnectionImporter::calculatePrice(session->start, session->finish));
        connection.addBindValue(hash);
        connection.addBindValue(found.value());
        if (!connection.exec())
            return false;
    }
    return transaction.commit();
}

} // namespace BenchLog
