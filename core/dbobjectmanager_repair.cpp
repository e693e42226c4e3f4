/*
 * Finds pairs of Halvora rows that share a non-empty address but belong to two different partners,
 * and folds one partner into the other. The surviving record takes over the other record's
 * connections, then the losing partner and its rows are deleted. Every step of the repair runs on
 * one reused query through execute.
 */
#include "dbobjectmanager.h"

#include "logging.h"

#include <QSqlError>

#include <initializer_list>
#include <utility>

namespace {

// Each pair is reported once, with the lower Halvora ID first; p1del tells whether the first
// record's partner is marked deleted.
const QString duplicateSearch = QStringLiteral("SELECT  p1.isdeleted AS p1del, p2.isdeleted AS p2del,  "
                                               "hv1.id AS hv1id, hv2.id AS hv2id,  hv1.partner_id AS "
                                               "hv1pid, hv2.partner_id AS hv2pid,  hv1.address FROM halvora "
                                               "AS hv1, halvora AS hv2, partner AS p1, partner AS "
                                               "p2 WHERE hv1.address=hv2.address AND hv1.id!=hv2.id AND "
                                               "p1.id=hv1.partner_id AND p2.id=hv2.partner_id  AND "
                                               "hv1.address!='' AND hv1.id < hv2.id;");

// failure takes the victim's partner ID in its %1.
struct DeleteStep {
    QString statement;
    QString failure;
};

// What removes a duplicate partner for good, children first.
const QList<DeleteStep> victimDeletion = {
    {QStringLiteral("DELETE FROM Halvora WHERE Partner_ID=:id"),
     QStringLiteral("Repair: Could not delete duplicate id %1 in halvora.")},
    {QStringLiteral("DELETE FROM CustomField WHERE PartnerID=:id"),
     QStringLiteral("Repair: Could not delete duplicate id %1 in customfield.")},
    {QStringLiteral("DELETE FROM RemoteDesktop WHERE Partner_ID=:id"),
     QStringLiteral("Repair: Could not delete duplicate id %1 in remotedesktop.")},
    {QStringLiteral("DELETE FROM Partner WHERE ID=:id"),
     QStringLiteral("Repair: Could not delete duplicate id %1 in partner.")},
};

// Prepares one statement of a pass, binds its integer values and executes it.
bool execute(QSqlQuery& query, const QString& statement,
             std::initializer_list<std::pair<QString, int>> values)
{
    // A statement that cannot be prepared is reported like one that fails to execute; the caller
    // then logs the query's last error.
    if (!query.prepare(statement))
        return false;
    for (const auto& [name, value] : values)
        query.bindValue(name, value);
    return query.exec();
}

} // namespace

// Merges partners that share one remote-control ID: one pass per pair, each in its own transaction,
// until no pair is left. A failure ends the repair; passes already committed stay.
void DBObjectManager::databaseRepair()
{
    QSqlQuery query = getNewQuery();
    // -1 matches no count, so the first pass is never taken for a stalled loop.
    int lastPairCount = -1;
    QString failure;

    for (;;) {
        if (!query.prepare(duplicateSearch) || !query.exec()) {
            failure = QStringLiteral("Repair: Could not get doubles.");
            break;
        }
        QList<QSqlRecord> pairs;
        GetRecordsFromQuery(pairs, query);
        if (pairs.isEmpty())
            return;
        // A pass that removed nothing would find the same pairs again for ever.
        if (pairs.size() == lastPairCount) {
            failure = QStringLiteral("Repair: Possible inifinite loop detected!");
            break;
        }

        // Only the first pair is merged per pass; the search runs again afterwards, since one
        // merge can remove or change other pairs.
        const QSqlRecord& pair = pairs.first();
        const bool firstDeleted = pair.value(QStringLiteral("p1del")).toBool();
        const int firstRecord = pair.value(QStringLiteral("hv1id")).toInt();
        const int secondRecord = pair.value(QStringLiteral("hv2id")).toInt();
        const int firstPartner = pair.value(QStringLiteral("hv1pid")).toInt();
        const int secondPartner = pair.value(QStringLiteral("hv2pid")).toInt();
        if (firstPartner == secondPartner) {
            failure = QStringLiteral(
                "Repair: Uncommon database structure. Multiple Halvora point to single partner.");
            break;
        }

        // The first partner survives unless it is deleted already.
        const int newId = firstDeleted ? secondRecord : firstRecord;
        // Example: hv1id 5 of partner 10 and hv2id 9 of partner 12, partner 10 not deleted:
        // connections of record 9 move to record 5 and partner 12 is removed. Were partner 10
        // deleted, record 5's connections would move to 9 and partner 10 would go.
        const int oldId = firstDeleted ? firstRecord : secondRecord;
        const int victim = firstDeleted ? firstPartner : secondPartner;

        beginTransaction();
        if (!execute(
                query,
                QStringLiteral("UPDATE HalvoraConnection SET Halvora_ID=:newid WHERE Halvora_ID=:oldid;"),
                {{QStringLiteral(":newid"), newId}, {QStringLiteral(":oldid"), oldId}})) {
            failure = QStringLiteral("Repair: Could not update connections with oldid %1.").arg(oldId);
            break;
        }
        // The break below leaves only this loop, so the failure is checked again after it to leave
        // the outer one.
        for (const DeleteStep& step : victimDeletion) {
            if (!execute(query, step.statement, {{QStringLiteral(":id"), victim}})) {
                failure = step.failure.arg(victim);
                break;
            }
        }
        if (!failure.isEmpty())
            break;
        endTransaction();
        // Kept for the next pass's stall check.
        lastPairCount = pairs.size();
    }

    // Reached only after a failure, which is logged with both the connection's and the query's
    // last error before the rollback.
    Logging::LogError(failure + db.lastError().text() + QLatin1Char(' ') + query.lastError().text());
    rollbackTransaction();
}
