#include "simplelockinghelper.h"

#include "dbobjectmanager.h"
#include "dbrefusals.h"
#include "logging.h"
#include "partner.h"
#include "partnergroup.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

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

// Moves the record to the top level when the group that holds it was deleted by somebody else.
void detachFromDeletedGroup(int& groupID)
{
    std::unique_ptr<PartnerGroup> group(
        DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(groupID));
    if (group && group->IsDeleted) {
        warn(QObject::tr("The current group was deleted by another user."));
        groupID = -1;
    }
}

// Same to the second: the stores write milliseconds, but a stored row need not give them back.
bool sameModification(const QDateTime& held, const QDateTime& stored)
{
    return held.secsTo(stored) == 0;
}

// The row was written by somebody else since it was read: a deleted row is restored after a warning,
// a changed one is overwritten only when the user says so.
template <typename Record>
SimpleLockingHelper::Verdict resolveConflict(Record* record, const Record& stored, const QString& deletedText,
                                             const QString& modifiedText)
{
    if (stored.IsDeleted) {
        warn(deletedText);
        record->IsDeleted = false;
        return SimpleLockingHelper::Verdict::MayStore;
    }
    return askOverwrite(modifiedText) ? SimpleLockingHelper::Verdict::MayStore
                                      : SimpleLockingHelper::Verdict::KeepTheirs;
}

// The check of one record: its group, then its own row, each read with the given finder. A read that
// failed is no row that is missing: without it nothing can be told, and nothing asked.
template <typename Record, typename FindStored>
SimpleLockingHelper::Verdict check(Record* record, int& groupID, FindStored findStored,
                                   const QString& deletedText, const QString& modifiedText)
{
    const DBRefusals reads;
    const auto unreadable = [&reads, record] {
        if (!reads.any())
            return false;
        Logging::LogError(QStringLiteral("The check for other users' changes could not read the stored "
                                         "record %1; it is not stored.")
                              .arg(record->ID));
        return true;
    };
    // A database that refused the first read is not asked again: each read would wait for its lock.
    detachFromDeletedGroup(groupID);
    if (unreadable())
        return SimpleLockingHelper::Verdict::NotChecked;
    const std::unique_ptr<Record> stored(findStored(record->ID));
    if (unreadable())
        return SimpleLockingHelper::Verdict::NotChecked;
    if (!stored || sameModification(record->DateModified, stored->DateModified))
        return SimpleLockingHelper::Verdict::MayStore;
    return resolveConflict(record, *stored, deletedText, modifiedText);
}

} // namespace

SimpleLockingHelper::Verdict SimpleLockingHelper::storePartner(Partner* partner)
{
    return check(
        partner, partner->PartnerGroup_ID,
        [](int id) { return DBObjectManager::current()->getPartnerByID(id, DBObjectManager::AllRows); },
        QObject::tr("This partner has been deleted by another user."),
        QObject::tr("This partner has been modified. Do you want to overwrite those changes?"));
}

SimpleLockingHelper::Verdict SimpleLockingHelper::storePartnerGroup(PartnerGroup* group)
{
    return check(
        group, group->ParentGroup_ID,
        [](int id) { return DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id); },
        QObject::tr("This partner group has been deleted by another user."),
        QObject::tr("This partner group has been modified. Do you want to overwrite this changes?"));
}
