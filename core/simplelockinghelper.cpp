#include "simplelockinghelper.h"

#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "dbtransaction.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "partner.h"
#include "partnergroup.h"
#include "storedrows.h"

#include <QApplication>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

using Outcome = SimpleLockingHelper::Outcome;
using Rows = QHash<int, QSqlRecord>;

QString boxTitle()
{
    return QObject::tr("Halvora Manager");
}

// The boxes stand in the middle of a write: the window holds under them (ModalHold), so that nothing the
// caller holds is freed meanwhile.
void warn(const QString& text)
{
    QApplication::restoreOverrideCursor();
    ModalHold::warning(nullptr, boxTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askOverwrite(const QString& text)
{
    QApplication::restoreOverrideCursor();
    return ModalHold::question(nullptr, boxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Beginning the transaction may wait for another program's lock, with no event handled meanwhile: the
// busy cursor shows first, on windows that no longer draw a menu that just closed.
class WaitingWrite {
public:
    WaitingWrite() { busy.showNow(); }

private:
    HVWaitCursor busy;
};

// What the box's caller left of the record once the box has closed: nothing, should it have gone.
template <typename Record> bool outlived(const QPointer<Record>& record)
{
    if (record)
        return true;
    Logging::LogError(
        QStringLiteral("The record to be stored went while the user was asked; nothing is stored."));
    return false;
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

int& parentOf(Partner* partner)
{
    return partner->PartnerGroup_ID;
}

int& parentOf(PartnerGroup* group)
{
    return group->ParentGroup_ID;
}

// Overwriting another user's changes writes what the caller edits: the columns that it does not edit
// (where a partner or group is filed, the favourite mark) keep what the row holds.
void takeUnedited(Partner* partner, const QSqlRecord& stored, SimpleLockingHelper::Filing filing)
{
    if (filing == SimpleLockingHelper::Filing::AsStored)
        partner->PartnerGroup_ID = stored.value(QStringLiteral("PartnerGroup_ID")).toInt();
    partner->IsFavorite = stored.value(QStringLiteral("IsFavorite")).toBool();
}

void takeUnedited(PartnerGroup* group, const QSqlRecord& stored, SimpleLockingHelper::Filing /*filing*/)
{
    group->ParentGroup_ID = stored.value(QStringLiteral("ParentGroup_ID")).toInt();
}

enum class WholeRow { Store, Restore };

// The whole row of one record, the group that holds it (or the parent of a group) checked first. A
// restore brings back a deleted row: that it is deleted, and its groups with it, is no news (its write
// restores the groups).
template <typename Record>
Outcome storeWholeRow(Record* held, const QString& deletedText, const std::function<void()>& write,
                      WholeRow kind = WholeRow::Store,
                      SimpleLockingHelper::Filing filing = SimpleLockingHelper::Filing::AsStored)
{
    const QPointer<Record> record(held);
    for (;;) {
        QSqlRecord stored;
        bool groupDeleted = false;
        {
            const WaitingWrite waiting;
            const DBRefusals reads;
            DBTransaction transaction;
            if (!transaction.isBegun())
                return Outcome::NotStored;
            groupDeleted = kind == WholeRow::Store && isDeletedGroup(parentOf(record.data()));
            const std::optional<Rows> rows = lockAndReadRows({record.data()}, reads);
            if (!rows) {
                transaction.rollback();
                return Outcome::NotStored;
            }
            stored = rows->value(record->ID);
            const bool restoring =
                kind == WholeRow::Restore && stored.value(QStringLiteral("IsDeleted")).toBool();
            const bool changed = !stored.isEmpty() && !restoring &&
                                 !StoredRows::sameStamp(record->DateModified, stampOf(stored));
            if (!groupDeleted && !changed) {
                write();
                StoredRows::takeInto({record.data()});
                return transaction.commit() ? Outcome::Stored : Outcome::NotStored;
            }
            transaction.rollback();
        }
        // The lock is given up before anybody is asked: a question would keep every other program out.
        if (groupDeleted) {
            warn(QObject::tr("The current group was deleted by another user."));
            if (!outlived(record))
                return Outcome::NotStored;
            parentOf(record.data()) = -1;
            continue;
        }
        if (stored.value(QStringLiteral("IsDeleted")).toBool()) {
            warn(deletedText);
            if (!outlived(record))
                return Outcome::NotStored;
            record->IsDeleted = false;
        } else {
            const bool overwrite = askOverwrite(modifiedText(record.data()));
            if (!outlived(record))
                return Outcome::NotStored;
            if (!overwrite) {
                // Their version as it is stored now, the partner's ID record and settings included.
                if (!StoredRows::takeInto({record.data()}))
                    StoredRows::takeInto(record.data(), stored);
                return Outcome::KeepTheirs;
            }
            takeUnedited(record.data(), stored, filing);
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

SimpleLockingHelper::Outcome
SimpleLockingHelper::storePartner(Partner* partner, const std::function<void()>& write, Filing filing)
{
    return storeWholeRow(partner, QObject::tr("This partner has been deleted by another user."), write,
                         WholeRow::Store, filing);
}

SimpleLockingHelper::Outcome SimpleLockingHelper::restorePartner(Partner* partner,
                                                                 const std::function<void()>& write)
{
    return storeWholeRow(partner, QObject::tr("This partner has been deleted by another user."), write,
                         WholeRow::Restore);
}

SimpleLockingHelper::Outcome SimpleLockingHelper::storePartnerGroup(PartnerGroup* group,
                                                                    const std::function<void()>& write)
{
    return storeWholeRow(group, QObject::tr("This partner group has been deleted by another user."), write);
}

SimpleLockingHelper::Outcome SimpleLockingHelper::storeColumns(const QList<DBObjectBase*>& records,
                                                               const QStringList& columns,
                                                               const std::function<bool()>& write)
{
    if (records.isEmpty())
        return Outcome::Stored;
    QList<QPointer<DBObjectBase>> held;
    for (DBObjectBase* record : records)
        held << record;
    // The stamp up to which each record's values are the user's: the one it read, or the one read when
    // the user chose to overwrite.
    QHash<int, QDateTime> accepted;
    for (const DBObjectBase* record : records)
        accepted.insert(record->ID, record->DateModified);
    QList<DBObjectBase*> current = records;
    for (;;) {
        Rows rows;
        bool deleted = false;
        bool changed = false;
        {
            const WaitingWrite waiting;
            const DBRefusals reads;
            DBTransaction transaction;
            if (!transaction.isBegun())
                return Outcome::NotStored;
            const std::optional<Rows> read = lockAndReadRows(current, reads);
            if (!read) {
                transaction.rollback();
                return Outcome::NotStored;
            }
            rows = *read;
            for (const DBObjectBase* record : std::as_const(current)) {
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
                if (!write() || !StoredRows::takeInto(current))
                    transaction.rollback();
                else if (transaction.commit())
                    return Outcome::Stored;
                // Nothing of it stands: the records hold what the database held before.
                takeRows(current, rows);
                return Outcome::NotStored;
            }
            transaction.rollback();
        }
        takeRows(current, rows);
        if (deleted) {
            StoredRows::takeInto(current);
            return Outcome::Deleted;
        }
        const bool overwrite = askOverwrite(modifiedText(current.first()));
        current.clear();
        for (const QPointer<DBObjectBase>& record : std::as_const(held)) {
            if (!outlived(record))
                return Outcome::NotStored;
            current << record.data();
        }
        if (!overwrite) {
            // Their version as it is stored now, the partners' ID records and settings included.
            StoredRows::takeInto(current);
            return Outcome::KeepTheirs;
        }
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            accepted.insert(it.key(), stampOf(it.value()));
    }
}
