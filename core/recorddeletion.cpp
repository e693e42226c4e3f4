#include "recorddeletion.h"

#include "changelog.h"
#include "dbobjectmanager.h"
#include "recordsql.h"

#include <QDateTime>

namespace {

// The table's name is also the label under which a failed statement is logged, as the records log theirs.
// modified is the stamp the rows get, or null for a table without one. False at the first statement that
// failed.
bool markRows(const QString& table, const QList<int>& ids, const QDateTime& modified)
{
    DBObjectManager* db = DBObjectManager::current();
    const QString assignments = modified.isNull() ? QStringLiteral("IsDeleted=1")
                                                  : QStringLiteral("IsDeleted=1, DateModified=:modified");
    for (const QList<int>& chunk : RecordSql::idChunks(ids)) {
        QSqlQuery query = db->getNewQuery();
        query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, assignments) +
                      RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
        if (!modified.isNull())
            query.bindValue(QStringLiteral(":modified"), modified);
        RecordSql::bindIDs(query, chunk);
        if (!DBObjectManager::ExecQueryAndRetry(query, table))
            return false;
    }
    return true;
}

// What stays alive below a deleted group would be in no tree: a group of a loop of parents (which the tree
// shows at the top, beside the deleted one), or what another program filed there since this one read the
// tree. It goes to the top level, where the tree shows it.
bool liftOutOfDeletedGroups(const QString& table, const QString& parentColumn, const QList<int>& groupIDs,
                            const QDateTime& modified)
{
    DBObjectManager* db = DBObjectManager::current();
    for (const QList<int>& chunk : RecordSql::idChunks(groupIDs)) {
        QSqlQuery query = db->getNewQuery();
        query.prepare(QStringLiteral("UPDATE %1 SET %2=NULL, DateModified=:modified WHERE IsDeleted=0 AND ")
                          .arg(table, parentColumn) +
                      RecordSql::inCondition(parentColumn, chunk.size()));
        query.bindValue(QStringLiteral(":modified"), modified);
        RecordSql::bindIDs(query, chunk);
        if (!DBObjectManager::ExecQueryAndRetry(query, table))
            return false;
    }
    return true;
}

} // namespace

bool RecordDeletion::markDeleted(const QList<int>& partnerIDs, const QList<int>& groupIDs)
{
    if (partnerIDs.isEmpty() && groupIDs.isEmpty())
        return true;
    const QDateTime now = QDateTime::currentDateTime();
    if (!markRows(QStringLiteral("Partner"), partnerIDs, now) ||
        !markRows(QStringLiteral("PartnerGroup"), groupIDs, now) ||
        !liftOutOfDeletedGroups(QStringLiteral("PartnerGroup"), QStringLiteral("ParentGroup_ID"), groupIDs, now) ||
        !liftOutOfDeletedGroups(QStringLiteral("Partner"), QStringLiteral("PartnerGroup_ID"), groupIDs, now))
        return false;
    ChangeLog::WriteLog();
    return true;
}

bool RecordDeletion::markConnectionsDeleted(const QList<int>& connectionIDs)
{
    return markRows(QStringLiteral("HalvoraConnection"), connectionIDs, QDateTime());
}
