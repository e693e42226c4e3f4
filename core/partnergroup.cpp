/*
 * Loads a partner group from a row, walks the group tree with one query per step (parent, live
 * children, live partners), and stores or soft-deletes the group's row together with the change
 * log. Load and loadOwnColumns fill the fields from a row; getParent, getChildren and getPartner
 * each run a statement of their own and hand the caller new objects. Store writes the row and the
 * log in one transaction and restores the key and stamp if the commit fails.
 */
#include "partnergroup.h"

#include "changelog.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "localstamps.h"
#include "partner.h"
#include "passstatements.h"
#include "recordsql.h"
#include "toolkitdebug.h"

#include <QSqlRecord>

#include <utility>

namespace {
const QString label = QStringLiteral("PartnerGroup");
}

PartnerGroup::PartnerGroup() = default;

PartnerGroup::~PartnerGroup()
{
    qCDebug(hvToolkit) << "Object destroyed: PartnerGroup";
}

void PartnerGroup::Load(const QSqlQuery& query)
{
    loadOwnColumns(query.record());
}

// A single row gets a LocalStamps of its own; callers loading many rows pass one shared instance
// instead.
void PartnerGroup::loadOwnColumns(const QSqlRecord& row)
{
    LocalStamps stamps;
    loadOwnColumns(row, stamps);
}

void PartnerGroup::loadOwnColumns(const QSqlRecord& row, LocalStamps& stamps)
{
    ID = row.value(QStringLiteral("ID")).toInt();
    UniqueID = QUuid(row.value(QStringLiteral("UniqueID")).toString());
    DateModified = stamps.read(row.value(QStringLiteral("DateModified")));
    Name = row.value(QStringLiteral("Name")).toString();
    Notes = row.value(QStringLiteral("Notes")).toString();
    IsDeleted = row.value(QStringLiteral("IsDeleted")).toBool();
    // A NULL parent column reads as 0, which hasParent and getParent treat as no parent.
    ParentGroup_ID = row.value(QStringLiteral("ParentGroup_ID")).toInt();
}

PartnerGroup* PartnerGroup::getParent() const
{
    // The default of -1 and a read 0 both mean a root group, so no statement is run for them.
    if (ParentGroup_ID <= 0)
        return nullptr;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID=:id"));
    query.bindValue(QStringLiteral(":id"), ParentGroup_ID);
    PartnerGroup* parent = nullptr;
    // parent stays null unless the lookup's callback runs, so a missing or unreadable parent row
    // gives nullptr.
    DBObjectManager::ExecLookup(query, label, [&parent](const QSqlQuery& row) {
        parent = new PartnerGroup;
        parent->Load(row);
    });
    return parent;
}

QList<PartnerGroup*> PartnerGroup::getChildren() const
{
    QList<PartnerGroup*> children;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    // Deleted children are left out, so a deleted subtree is not walked.
    query.prepare(QStringLiteral("SELECT * FROM PartnerGroup WHERE ParentGroup_ID=:id AND IsDeleted = 0 "));
    query.bindValue(QStringLiteral(":id"), ID);
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return children;
    while (query.next()) {
        auto* child = new PartnerGroup;
        // std::as_const picks the Load overload that takes a const QSqlQuery& rather than the one
        // from DBObjectBase.
        child->Load(std::as_const(query));
        children.append(child);
    }
    return children;
}

QList<Partner*> PartnerGroup::getPartner() const
{
    QList<Partner*> partners;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT * FROM Partner WHERE PartnerGroup_ID = :id AND IsDeleted = 0 "));
    query.bindValue(QStringLiteral(":id"), ID);
    if (!DBObjectManager::ExecQueryAndRetry(query, label))
        return partners;
    QList<QSqlRecord> records;
    DBObjectManager::GetRecordsFromQuery(records, query);
    DBObjectManager::AppendRecordsToPartnerList(records, partners);
    return partners;
}

PartnerGroup* PartnerGroup::clone() const
{
    auto* copy = new PartnerGroup;
    copy->ParentGroup_ID = ParentGroup_ID;
    copy->Name = Name;
    copy->Notes = Notes;
    copy->IsDeleted = IsDeleted;
    // The copy is stored at once, without notification, so it comes back as a row of its own
    // rather than sharing this group's key.
    copy->Store(false);
    return copy;
}

void PartnerGroup::assign(const PartnerGroup& other)
{
    // Key and stamp come over with the values, so the record stands for the other group's row
    // again.
    assignKeys(other);
    ParentGroup_ID = other.ParentGroup_ID;
    Name = other.Name;
    Notes = other.Notes;
    IsDeleted = other.IsDeleted;
}

void PartnerGroup::Store(bool notify)
{
    // The row and the change log stand or fall together: in the caller's transaction, or in one of
    // their own.
    DBTransaction transaction;
    // These are the two values a store changes on the record before the commit is known.
    const int storedID = ID;
    const QDateTime storedModified = DateModified;
    {
        // The statements of this single store are released before the change log is written.
        PassStatements statements;
        DateModified = QDateTime::currentDateTime();
        // Only the values common to both statements are bound below; :uuid and :id are not bound
        // here.
        QSqlQuery& query = RecordSql::prepareInsertOrUpdate(
            statements, *this,
            QStringLiteral("INSERT INTO PartnerGroup (UniqueID, Name, DateModified, Notes, IsDeleted, "
                           "ParentGroup_ID) VALUES (:uuid, :name, :modified, :notes, :flag_deleted, "
                           ":parent)"),
            QStringLiteral("UPDATE PartnerGroup SET Name=:name, DateModified=:modified, Notes=:notes, "
                           "IsDeleted=:flag_deleted, ParentGroup_ID=:parent WHERE ID=:id"));
        query.bindValue(QStringLiteral(":modified"), DateModified);
        query.bindValue(QStringLiteral(":name"), Name);
        query.bindValue(QStringLiteral(":notes"), Notes);
        query.bindValue(QStringLiteral(":flag_deleted"), RecordSql::flag(IsDeleted));
        query.bindValue(QStringLiteral(":parent"), RecordSql::reference(ParentGroup_ID));
        // storeRow can give a new row its ID, which is why storedID is kept above.
        RecordSql::storeRow(*this, query, label, false);
    }
    // The log is written inside the same transaction, so it is undone with the row if the commit
    // fails.
    ChangeLog::WriteLog();
    if (!transaction.commit()) {
        // The record keeps the key and the stamp that the database holds.
        ID = storedID;
        DateModified = storedModified;
        return;
    }
    // stored is emitted only once the commit has gone through.
    if (notify)
        emit stored();
}

// Marks the row deleted rather than removing it; the object's IsDeleted stays as it was and no
// stored signal is emitted.
void PartnerGroup::Delete()
{
    {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(
            QStringLiteral("UPDATE PartnerGroup SET IsDeleted=1, DateModified=:modified WHERE ID=:id"));
        query.bindValue(QStringLiteral(":id"), ID);
        query.bindValue(QStringLiteral(":modified"), QDateTime::currentDateTime());
        DBObjectManager::ExecQueryAndRetry(query, label);
    }
    ChangeLog::WriteLog();
}
