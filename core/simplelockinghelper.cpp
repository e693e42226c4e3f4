#include "simplelockinghelper.h"

#include "dbobjectmanager.h"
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
bool resolveConflict(Record* record, const Record& stored, const QString& deletedText,
                     const QString& modifiedText)
{
    if (stored.IsDeleted) {
        warn(deletedText);
        record->IsDeleted = false;
        return true;
    }
    return askOverwrite(modifiedText);
}

} // namespace

bool SimpleLockingHelper::storePartner(Partner* partner)
{
    detachFromDeletedGroup(partner->PartnerGroup_ID);
    std::unique_ptr<Partner> stored(
        DBObjectManager::current()->getPartnerByID(partner->ID, DBObjectManager::AllRows));
    if (!stored || sameModification(partner->DateModified, stored->DateModified))
        return true;
    return resolveConflict(
        partner, *stored, QObject::tr("This partner has been deleted by another user."),
        QObject::tr("This partner has been modified. Do you want to overwrite those changes?"));
}

bool SimpleLockingHelper::storePartnerGroup(PartnerGroup* group)
{
    detachFromDeletedGroup(group->ParentGroup_ID);
    std::unique_ptr<PartnerGroup> stored(
        DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(group->ID));
    if (!stored || sameModification(group->DateModified, stored->DateModified))
        return true;
    return resolveConflict(
        group, *stored, QObject::tr("This partner group has been deleted by another user."),
        QObject::tr("This partner group has been modified. Do you want to overwrite this changes?"));
}
