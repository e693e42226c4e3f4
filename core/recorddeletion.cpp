#include "recorddeletion.h"

#include "changelog.h"
#include "dbobjectmanager.h"
#include "parentclimb.h"
#include "recordsql.h"

#include <QDateTime>
#include <QHash>
#include <QMultiHash>
#include <QSet>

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

// The first column of every row, or nothing when the statement failed.
std::optional<QList<int>> readIDs(QSqlQuery& query, const QString& label)
{
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return std::nullopt;
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

// The live groups below the given ones (themselves included), as the database files them now: one read
// of every live group's parent, the climb down in memory. A group of a loop of parents lies below no
// other group, as the tree shows it at the top: it goes only when it is given itself.
std::optional<QList<int>> groupsBelow(const QList<int>& groupIDs, bool everything)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT ID, ParentGroup_ID FROM PartnerGroup WHERE IsDeleted=0"));
    if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("PartnerGroup")))
        return std::nullopt;
    QHash<int, int> parents;
    QList<int> live;
    while (query.next()) {
        live << query.value(0).toInt();
        parents.insert(live.last(), query.value(1).toInt());
    }
    if (everything)
        return live;
    const QSet<int> inLoops = ParentClimb::loopMembers(parents);
    QMultiHash<int, int> children;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        if (!inLoops.contains(it.key()))
            children.insert(it.value(), it.key());
    }
    QList<int> below;
    QSet<int> seen;
    for (QList<int> next = groupIDs; !next.isEmpty();) {
        const int id = next.takeLast();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        below << id;
        next += children.values(id);
    }
    return below;
}

std::optional<QList<int>> partnersIn(const QList<int>& groupIDs)
{
    QList<int> partners;
    for (const QList<int>& chunk : RecordSql::idChunks(groupIDs)) {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("SELECT ID FROM Partner WHERE IsDeleted=0 AND ") +
                      RecordSql::inCondition(QStringLiteral("PartnerGroup_ID"), chunk.size()));
        RecordSql::bindIDs(query, chunk);
        const std::optional<QList<int>> ids = readIDs(query, QStringLiteral("Partner"));
        if (!ids)
            return std::nullopt;
        partners += *ids;
    }
    return partners;
}

// Every live partner, or those the folder "Unknown partner" shows (as its finder reads them).
std::optional<QList<int>> partnersOutsideGroups(bool everything)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(everything ? QStringLiteral("SELECT ID FROM Partner WHERE IsDeleted=0")
                             : DBObjectManager::unknownPartnersStatement(QStringLiteral("Partner.ID")));
    return readIDs(query, QStringLiteral("Partner"));
}

QList<int> distinct(const QList<int>& ids)
{
    QList<int> unique;
    QSet<int> seen;
    for (int id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            unique << id;
        }
    }
    return unique;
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

std::optional<RecordDeletion::Marked> RecordDeletion::markSubtreesDeleted(const Selection& selection)
{
    const std::optional<QList<int>> groups = groupsBelow(selection.groupIDs, selection.everything);
    if (!groups)
        return std::nullopt;
    Marked marked;
    marked.groupIDs = distinct(selection.groupIDs + *groups);
    QList<int> partners = selection.partnerIDs;
    const std::optional<QList<int>> inGroups = partnersIn(*groups);
    if (!inGroups)
        return std::nullopt;
    partners += *inGroups;
    if (selection.everything || selection.unknownPartners) {
        const std::optional<QList<int>> outside = partnersOutsideGroups(selection.everything);
        if (!outside)
            return std::nullopt;
        partners += *outside;
    }
    marked.partnerIDs = distinct(partners);
    if (!markDeleted(marked.partnerIDs, marked.groupIDs))
        return std::nullopt;
    return marked;
}

bool RecordDeletion::markConnectionsDeleted(const QList<int>& connectionIDs)
{
    return markRows(QStringLiteral("HalvoraConnection"), connectionIDs, QDateTime());
}
