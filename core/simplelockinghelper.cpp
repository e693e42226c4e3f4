#include "simplelockinghelper.h"

#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "dbtransaction.h"
#include "logging.h"
#include "partner.h"
#include "partnergroup.h"
#include "storedrows.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace {

using Outcome = SimpleLockingHelper::Outcome;
using Rows = QHash<int, QSqlRecord>;

QString boxTitle()
{
    return QObject::tr("Halvora Manager");
}

void warn(const QString& text)
{
    QApplication::restoreOverrideCursor();
    QMessageBox::warning(nullptr, boxTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askOverwrite(const QString& text)
{
    QApplication::restoreOverrideCursor();
    return QMessageBox::question(nullptr, boxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString modifiedText(const DBObjectBase* record)
{
    return qobject_cast<const PartnerGroup*>(record)
               ? QObject::tr("This partner group has been modified. Do you want to overwrite this changes?")
               : QObject::tr("This partner has been modified. Do you want to overwrite those changes?");
}

QDateTime stampOf(const QSqlRecord& row)
{
    return row.value(QStringLiteral("DateModified")).toDateTime();
}

bool isDeletedGroup(int groupID)
{
    const std::unique_ptr<PartnerGroup> group(
        DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(groupID));
    return group && group->IsDeleted;
}

// A read that failed is no row that is missing: without it nothing can be told, and nothing asked.
std::optional<Rows> lockAndReadRows(const QList<DBObjectBase*>& records, const DBRefusals& reads)
{
    std::optional<Rows> rows = StoredRows::lockAndRead(records);
    if (rows && !reads.any())
        return rows;
    Logging::LogError(QStringLiteral("The check for other users' changes could not read the stored record %1; "
                                     "it is not stored.")
                          .arg(records.first()->ID));
    return std::nullopt;
}

// The whole row of one record, the group that holds it (or the parent of a group) checked first.
template <typename Record>
Outcome storeWholeRow(Record* record, int& groupID, const QString& deletedText,
                      const std::function<void()>& write)
{
    for (;;) {
        QSqlRecord stored;
        bool groupDeleted = false;
        {
            const DBRefusals reads;
            DBTransaction transaction;
            if (!transaction.isBegun())
                return Outcome::NotStored;
            groupDeleted = isDeletedGroup(groupID);
            const std::optional<Rows> rows = lockAndReadRows({record}, reads);
            if (!rows) {
                transaction.rollback();
                return Outcome::NotStored;
            }
            stored = rows->value(record->ID);
            const bool changed = !stored.isEmpty() && !StoredRows::sameStamp(record->DateModified, stampOf(stored));
            if (!groupDeleted && !changed) {
                write();
                StoredRows::takeInto({record});
                return transaction.commit() ? Outcome::Stored : Outcome::NotStored;
            }
            transaction.rollback();
        }
        // The lock is given up before anybody is asked: a question would keep every other program out.
        if (groupDeleted) {
            warn(QObject::tr("The current group was deleted by another user."));
            groupID = -1;
            continue;
        }
        if (stored.value(QStringLiteral("IsDeleted")).toBool()) {
            warn(deletedText);
            record->IsDeleted = false;
        } else if (!askOverwrite(modifiedText(record))) {
            StoredRows::takeInto(record, stored);
            return Outcome::KeepTheirs;
        }
        record->DateModified = stampOf(stored);
    }
}

// What a record holds of a column that writes of some columns write, comparable with the stored value.
QVariant heldValue(const DBObjectBase* record, const QString& column)
{
    if (const auto* partner = qobject_cast<const Partner*>(record)) {
        if (column == QLatin1String("Name"))
            return partner->Name;
        if (column == QLatin1String("Notes"))
            return partner->Notes;
        if (column == QLatin1String("IsFavorite"))
            return int(partner->IsFavorite);
        if (column == QLatin1String("IsDeleted"))
            return int(partner->IsDeleted);
        if (column == QLatin1String("PartnerGroup_ID"))
            return qMax(0, partner->PartnerGroup_ID);
    } else if (const auto* group = qobject_cast<const PartnerGroup*>(record)) {
        if (column == QLatin1String("Name"))
            return group->Name;
        if (column == QLatin1String("Notes"))
            return group->Notes;
        if (column == QLatin1String("IsDeleted"))
            return int(group->IsDeleted);
        if (column == QLatin1String("ParentGroup_ID"))
            return qMax(0, group->ParentGroup_ID);
    }
    return QVariant();
}

// A column that no record holds counts as changed: then the user is asked rather than a value lost.
bool columnChanged(const DBObjectBase* record, const QSqlRecord& stored, const QString& column)
{
    const QVariant held = heldValue(record, column);
    if (!held.isValid())
        return true;
    const QVariant value = stored.value(column);
    // A reference without a group reads as NULL, a flag as a number or a bool.
    return held.typeId() == QMetaType::QString ? held.toString() != value.toString()
                                               : held.toInt() != value.toInt();
}

void takeRows(const QList<DBObjectBase*>& records, const Rows& rows)
{
    for (DBObjectBase* record : records) {
        if (rows.contains(record->ID))
            StoredRows::takeInto(record, rows.value(record->ID));
    }
}

} // namespace

SimpleLockingHelper::Outcome SimpleLockingHelper::storePartner(Partner* partner, const std::function<void()>& write)
{
    return storeWholeRow(partner, partner->PartnerGroup_ID,
                         QObject::tr("This partner has been deleted by another user."), write);
}

SimpleLockingHelper::Outcome SimpleLockingHelper::storePartnerGroup(PartnerGroup* group,
                                                                    const std::function<void()>& write)
{
    return storeWholeRow(group, group->ParentGroup_ID,
                         QObject::tr("This partner group has been deleted by another user."), write);
}

SimpleLockingHelper::Outcome SimpleLockingHelper::storeColumns(const QList<DBObjectBase*>& records,
                                                               const QStringList& columns,
                                                               const std::function<bool()>& write)
{
    if (records.isEmpty())
        return Outcome::Stored;
    // The stamp up to which each record's values are the user's: the one it read, or the one read when
    // the user chose to overwrite.
    QHash<int, QDateTime> accepted;
    for (const DBObjectBase* record : records)
        accepted.insert(record->ID, record->DateModified);
    for (;;) {
        Rows rows;
        bool deleted = false;
        bool changed = false;
        {
            const DBRefusals reads;
            DBTransaction transaction;
            if (!transaction.isBegun())
                return Outcome::NotStored;
            const std::optional<Rows> read = lockAndReadRows(records, reads);
            if (!read) {
                transaction.rollback();
                return Outcome::NotStored;
            }
            rows = *read;
            for (const DBObjectBase* record : records) {
                if (record->IsEmpty())
                    continue;
                const QSqlRecord stored = rows.value(record->ID);
                if (stored.isEmpty() || stored.value(QStringLiteral("IsDeleted")).toBool()) {
                    deleted = true;
                } else if (!StoredRows::sameStamp(accepted.value(record->ID), stampOf(stored))) {
                    for (const QString& column : columns)
                        changed = changed || columnChanged(record, stored, column);
                }
            }
            if (!deleted && !changed) {
                if (!write() || !StoredRows::takeInto(records))
                    transaction.rollback();
                else if (transaction.commit())
                    return Outcome::Stored;
                // Nothing of it stands: the records hold what the database held before.
                takeRows(records, rows);
                return Outcome::NotStored;
            }
            transaction.rollback();
        }
        takeRows(records, rows);
        if (deleted)
            return Outcome::Deleted;
        if (!askOverwrite(modifiedText(records.first())))
            return Outcome::KeepTheirs;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            accepted.insert(it.key(), stampOf(it.value()));
    }
}
