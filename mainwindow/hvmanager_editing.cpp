// The main window's commands that change the tree: cut and paste, in-place rename of groups, new groups
// and partners, favourites, and the soft delete of partners and groups with their subtrees.

#include "hvmanager.h"

#include "addpartnerform.h"
#include "blocksignals.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "managefavoritesform.h"
#include "modalhold.h"
#include "parentclimb.h"
#include "partner.h"
#include "partnergroup.h"
#include "recordcolumns.h"
#include "recorddeletion.h"
#include "recordmove.h"
#include "recordsnapshot.h"
#include "recordsql.h"
#include "simplelockinghelper.h"
#include "storedrows.h"
#include "treehelper.h"

#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Whether node is one of nodes or lies below one of them.
bool liesIn(const QTreeWidgetItem* node, const QSet<QTreeWidgetItem*>& nodes)
{
    for (const QTreeWidgetItem* item = node; item; item = item->parent()) {
        if (nodes.contains(const_cast<QTreeWidgetItem*>(item)))
            return true;
    }
    return false;
}

// The selected nodes that do not lie below another selected node, in selection order: a subtree that
// goes takes its selected descendants with it.
QList<QTreeWidgetItem*> topMostNodes(const QList<QTreeWidgetItem*>& selected)
{
    const QSet<QTreeWidgetItem*> all(selected.cbegin(), selected.cend());
    QList<QTreeWidgetItem*> topMost;
    for (QTreeWidgetItem* node : selected) {
        if (!liesIn(node->parent(), all))
            topMost << node;
    }
    return topMost;
}

// The nearest node above node that a delete of the selected subtrees leaves standing: the root and the
// folder "Unknown partner" always stay.
QTreeWidgetItem* survivingAncestor(QTreeWidgetItem* node, const QSet<QTreeWidgetItem*>& selected)
{
    QTreeWidgetItem* ancestor = node->parent();
    while (ancestor && recordOf(ancestor) && liesIn(ancestor, selected))
        ancestor = ancestor->parent();
    return ancestor;
}

QString boxTitle()
{
    return HVManager::tr("Halvora Manager");
}

// Tells the user why a write of some of a record's columns did not stand. True when another program
// changed the record (deleted it, or the user kept its version), so that the tree is to be rebuilt.
bool explainColumnsNotStored(QWidget* parent, RecordColumns::Outcome outcome, const QString& deletedText,
                             const QString& refusedText)
{
    if (outcome == RecordColumns::Outcome::Deleted)
        ModalHold::warning(parent, boxTitle(), deletedText, QMessageBox::Ok);
    else if (outcome == RecordColumns::Outcome::NotStored)
        ModalHold::warning(parent, boxTitle(), refusedText, QMessageBox::Ok);
    return outcome != RecordColumns::Outcome::NotStored;
}

} // namespace

PartnerGroup* HVManager::firstSelectedGroup() const
{
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    return selected.isEmpty() ? nullptr : groupOf(selected.first());
}

// ---- cut and paste

void HVManager::cutObject()
{
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    // The root and the folder have no record: they cannot move.
    const bool allStored =
        std::all_of(selected.cbegin(), selected.cend(), [](QTreeWidgetItem* node) { return recordOf(node); });
    if (!allStored || !TreeHelper::areSelectedItemsSameDBObjectType(ui.tree))
        return;
    for (QTreeWidgetItem* node : std::as_const(cutList))
        node->setForeground(0, QBrush(Qt::black));
    cutList.clear();
    cutMode = 1;
    for (QTreeWidgetItem* node : selected) {
        node->setForeground(0, QBrush(Qt::lightGray));
        cutList << node;
    }
    updateUI();
}

void HVManager::pasteObject()
{
    HVWaitCursor wait;
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    if (selected.size() != 1) {
        Logging::LogDebug(QStringLiteral("Paste not allowed because no object or more than one selected"));
        return;
    }
    QTreeWidgetItem* target = selected.first();
    PartnerGroup* group = groupOf(target);
    // Only a group or the root (which stands for no group) takes nodes.
    if ((!group && target != rootItem) || cutList.contains(target) ||
        TreeHelper::isChildOf(target, cutList)) {
        Logging::LogDebug(QStringLiteral("Paste could not be processed."));
        return;
    }

    const bool moves = cutMode == 1 && !cutList.isEmpty();
    if (moves) {
        // Every moved record at once, its parent alone: what another user wrote into the rest stays.
        QList<DBObjectBase*> records;
        QList<int> ids;
        for (QTreeWidgetItem* node : std::as_const(cutList)) {
            records << recordOf(node);
            ids << records.last()->ID;
        }
        const char* kind = records.first()->metaObject()->className();
        const int targetID = group ? group->ID : -1;
        const RecordMove::Outcome outcome = RecordMove::moveTo(records, targetID);
        if (outcome != RecordMove::Outcome::Moved) {
            wait.restore();
            moveNotStored(outcome);
            // Nothing moved in the database: after a refused write the tree is built again as it is
            // stored; a group that would lie below itself keeps its cut mark for another target.
            if (outcome == RecordMove::Outcome::Refused)
                refreshView();
            return;
        }
        // The move may have asked the user: the nodes are looked up again. Should the tree no longer show
        // them all, it is built again as stored.
        const QList<HVTreeWidgetItem*> found = TreeHelper::nodesShowing(ui.tree, kind, ids);
        const QList<QTreeWidgetItem*> moved(found.cbegin(), found.cend());
        target = targetID > 0 ? findGroupNode(targetID) : rootItem;
        if (!target || moved.size() != ids.size()) {
            cutMode = 0;
            refreshView();
            return;
        }
        for (QTreeWidgetItem* node : moved) {
            if (QTreeWidgetItem* from = node->parent())
                from->removeChild(node);
            node->setForeground(0, QBrush(Qt::black));
            target->addChild(node);
        }
        placeMovedNodes(moved);
        // Focusing each pasted node in turn would leave only the last one selected.
        TreeHelper::setFocusOnObject(ui.tree, treeNodeOf(moved.last()));
    }
    target->setExpanded(true);
    cutMode = 0;
    cutList.clear();
    if (moves)
        treeSelectionChanged();
    updateUI();
}

void HVManager::placeMovedNodes(const QList<QTreeWidgetItem*>& moved)
{
    for (QTreeWidgetItem* node : moved) {
        // The stored row may bring another user's name.
        treeNodeOf(node)->updateAfterDBObjectStore();
        const Partner* partner = partnerOf(node);
        if (!partner)
            continue;
        QTreeWidgetItem* place = partner->isUnknown()         ? unknownItem
                                 : partner->PartnerGroup_ID > 0 ? findGroupNode(partner->PartnerGroup_ID)
                                                                : rootItem;
        if (place && node->parent() != place) {
            node->parent()->removeChild(node);
            place->addChild(node);
        }
    }
    // A group of a loop of parents stands at the top; once a move opened the loop, its groups stand below
    // their parents again.
    QHash<int, int> parents;
    QHash<int, QTreeWidgetItem*> groupNodes;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        if (const PartnerGroup* group = groupOf(*it)) {
            parents.insert(group->ID, qMax(0, group->ParentGroup_ID));
            groupNodes.insert(group->ID, *it);
        }
    }
    const QSet<int> inLoops = ParentClimb::loopMembers(parents);
    for (auto it = groupNodes.cbegin(); it != groupNodes.cend(); ++it) {
        const int parentID = parents.value(it.key());
        QTreeWidgetItem* place =
            inLoops.contains(it.key()) || parentID <= 0 ? rootItem : groupNodes.value(parentID);
        QTreeWidgetItem* node = it.value();
        if (place && node->parent() != place && !TreeHelper::isChildOf(place, node)) {
            node->parent()->removeChild(node);
            place->addChild(node);
        }
    }
}

void HVManager::moveNotStored(RecordMove::Outcome outcome)
{
    ui.tree->reportRefusedMove(outcome);
    if (outcome == RecordMove::Outcome::KeepTheirs || outcome == RecordMove::Outcome::Deleted ||
        outcome == RecordMove::Outcome::TargetDeleted)
        refreshView();
}

// ---- renaming and the texts of nodes

void HVManager::renameObject()
{
    if (!commandRules().rename)
        return;
    ui.tree->editItem(ui.tree->selectedItems().first(), 0);
}

void HVManager::treeItemChanged(QTreeWidgetItem* item, int)
{
    if (PartnerGroup* group = groupOf(item))
        groupNodeChanged(item, group);
    else if (Partner* partner = partnerOf(item))
        partnerNodeChanged(item, partner);
}

void HVManager::groupNodeChanged(QTreeWidgetItem* node, PartnerGroup* group)
{
    const QString text = node->text(0);
    if (text.trimmed().isEmpty()) {
        if (text != group->Name)
            node->setText(0, group->Name);
        return;
    }
    // A change of the node's look (the cut mark) leaves its text as stored, blanks and all.
    if (text == group->Name || text.trimmed() == group->Name)
        return;
    // Only the name is written: another program may have written the notes since the tree was built.
    const int groupID = group->ID;
    const RecordColumns::Outcome outcome = RecordColumns::store(group, {{QStringLiteral("Name"), text}});
    // The write may have asked the user: the node is looked up again.
    HVTreeWidgetItem* renamed = findGroupNode(groupID);
    // The node shows the name the database holds, the one written or another user's.
    if (renamed)
        renamed->updateAfterDBObjectStore();
    if (outcome != RecordColumns::Outcome::Stored) {
        if (explainColumnsNotStored(
                this, outcome, QObject::tr("This partner group has been deleted by another user."),
                tr("The group could not be renamed. The tree shows its name as it is stored.")))
            refreshView();
        return;
    }
    // A name typed in the tree arrives while its editor is still open: sorting now would move the rows
    // under the editor, the view would let it go, and then complain on the terminal when the editor
    // asks to be closed. The node is sorted into place once the editor has closed (found again by its
    // group, so that nothing points at a node that went meanwhile).
    const auto sortIntoPlace = [this, groupID] {
        treeSortItemsChildren(treeNodeOf(rootItem));
        if (HVTreeWidgetItem* sorted = findGroupNode(groupID))
            TreeHelper::setFocusOnObject(ui.tree, sorted);
        treeSelectionChanged();
    };
    if (ui.tree->isEditing())
        connect(ui.tree, &HVTreeWidget::editorClosed, this, sortIntoPlace, Qt::SingleShotConnection);
    else
        sortIntoPlace();
}

// A partner of the folder "Unknown partner" that got a name or a group leaves the folder.
void HVManager::partnerNodeChanged(QTreeWidgetItem* node, Partner* partner)
{
    const HVTreeWidgetItem* folder = treeNodeOf(node->parent());
    if (partner->isUnknown() || !folder || folder->objectName() != HVTreeWidgetItem::unknownPartnerObjectName)
        return;
    QTreeWidgetItem* newParent =
        partner->PartnerGroup_ID < 1 ? rootItem : findGroupNode(partner->PartnerGroup_ID);
    // Without a node for its group the partner stays where the user can still find it.
    if (!newParent)
        return;
    node->parent()->removeChild(node);
    newParent->addChild(node);
    if (newParent != rootItem)
        newParent->setExpanded(true);
    treeSortItemsChildren(treeNodeOf(newParent));
    if (!filterEdit->text().trimmed().isEmpty())
        filterTreeByFilterText();
}

// ---- new groups and partners

// A new group or partner harms nothing wherever it goes: with a partner or "Unknown partner" met by a key
// before the menus followed the selection, it goes below the root. Only a read-only database stops it.
void HVManager::addGroup()
{
    if (readOnly)
        return;
    const PartnerGroup* parent = firstSelectedGroup();
    auto group = std::make_unique<PartnerGroup>();
    group->Name = tr("New group");
    group->IsDeleted = false;
    group->ParentGroup_ID = parent ? parent->ID : 0;
    group->Store(false);
    // A group without a row would be shown as if it were stored (the log has the reason).
    if (group->IsEmpty()) {
        ModalHold::warning(this, boxTitle(), tr("The new group could not be saved."), QMessageBox::Ok);
        return;
    }
    addGroupToTree(group.release());
}

void HVManager::addPartner()
{
    if (readOnly)
        return;
    const PartnerGroup* group = firstSelectedGroup();
    std::unique_ptr<Partner> entered;
    {
        AddPartnerForm form(this, group ? group->ID : -1);
        if (form.exec() != QDialog::Accepted)
            return;
        entered.reset(form.getPartner());
    }
    if (!entered)
        return;
    // The tree is asked only now: the dialog's event loop may have rebuilt it.
    if (TreeHelper::containsPartnerAddress(ui.tree, entered.get())) {
        Partner* shown = TreeHelper::getPartnerByAddressFromTree(ui.tree, entered->halvora()->Address);
        fillInPartnerShownByTree(shown, *entered);
        return;
    }
    storeEnteredPartner(std::move(entered));
}

// The entered ID is one the tree shows: an unnamed partner of the folder "Unknown partner" takes the entered
// name and group (its node then leaves the folder); any other keeps its own, and the user is told.
void HVManager::fillInPartnerShownByTree(Partner* shown, const Partner& entered)
{
    const int partnerID = shown->ID;
    if (shown->isUnknown()) {
        HVWaitCursor wait;
        RecordSnapshot stored(shown);
        shown->Name = entered.Name;
        shown->PartnerGroup_ID = entered.PartnerGroup_ID;
        const SimpleLockingHelper::Outcome outcome = SimpleLockingHelper::storePartner(
            shown, [shown] { shown->Store(true); }, SimpleLockingHelper::Filing::AsEdited);
        if (outcome == SimpleLockingHelper::Outcome::KeepTheirs)
            return;
        if (outcome != SimpleLockingHelper::Outcome::Stored) {
            // The partner stays in the folder with the values the database holds.
            stored.restore();
            wait.restore();
            ModalHold::warning(this, boxTitle(), tr("The new partner could not be saved."), QMessageBox::Ok);
            return;
        }
    } else {
        ModalHold::information(this, boxTitle(), tr("There is already a partner with this id"),
                               QMessageBox::Ok);
    }
    // A box may have stood: the partner is found again by its ID.
    TreeHelper::setFocusOnObject(ui.tree, partnerID);
    treeSelectionChanged();
}

// A partner of the database with the entered ID but without a node (typically a deleted one) comes back
// with its connections under the entered name and group; otherwise the entered partner is stored as new.
void HVManager::storeEnteredPartner(std::unique_ptr<Partner> entered)
{
    HVWaitCursor wait;
    const QString address = entered->halvora()->Address;
    std::unique_ptr<Partner> found(address.isEmpty() ? nullptr
                                                     : DBObjectManager::current()->getPartnerByHalvoraAddress(
                                                           address, -1, DBObjectManager::AllRows));
    if (found) {
        found->IsDeleted = false;
        found->Name = entered->Name;
        found->PartnerGroup_ID = entered->PartnerGroup_ID;
        // Its address differs from the entered one at most by blanks and stays as it is stored.
        if (!found->halvora()) {
            found->setHalvora(new Halvora);
            found->halvora()->Address = address;
        }
        entered = std::move(found);
    }
    Partner* partner = entered.get();
    const SimpleLockingHelper::Outcome outcome = SimpleLockingHelper::storePartner(
        partner, [partner] { partner->Store(false); }, SimpleLockingHelper::Filing::AsEdited);
    if (outcome == SimpleLockingHelper::Outcome::KeepTheirs)
        return;
    // A partner whose store did not stand whole (or could not be checked) is not shown as stored.
    if (outcome != SimpleLockingHelper::Outcome::Stored) {
        wait.restore();
        ModalHold::warning(this, boxTitle(), tr("The new partner could not be saved."), QMessageBox::Ok);
        wait.setWait();
        return;
    }
    addPartnerToTree(entered.release());
}

// ---- favourites

void HVManager::addToFavorites()
{
    if (!commandRules().addToFavorites)
        return;
    HVWaitCursor wait;
    Partner* partner = partnerOf(ui.tree->selectedItems().first());
    // Only the mark is written: another program may have renamed the partner since the tree was built.
    const RecordColumns::Outcome outcome =
        RecordColumns::store(partner, {{QStringLiteral("IsFavorite"), RecordSql::flag(true)}});
    if (outcome != RecordColumns::Outcome::Stored) {
        wait.restore();
        if (explainColumnsNotStored(this, outcome, QObject::tr("This partner has been deleted by another user."),
                                    tr("The partner could not be added to the favorites. Please try again.")))
            refreshView();
        return;
    }
    fillFavoriteMenu();
    // The pane shows what the partner's row holds now.
    treeSelectionChanged();
}

void HVManager::manageFavorites()
{
    {
        ManageFavoritesForm dialog(this);
        dialog.exec();
    }
    HVWaitCursor wait;
    takeFavoriteMarksFromDatabase();
    fillFavoriteMenu();
}

// The favourites dialog stores records of its own. The tree's records of the partners it took the mark
// from still hold the mark and the time they were read: their next store (an edit in the details pane, a
// paste) would mark them again, and the details pane would take the dialog's store for another user's.
void HVManager::takeFavoriteMarksFromDatabase()
{
    DBObjectManager* db = DBObjectManager::current();
    const QList<Partner*> favorites = db->getFavoritePartner();
    QSet<int> favoriteIDs;
    for (const Partner* partner : favorites)
        favoriteIDs.insert(partner->ID);
    qDeleteAll(favorites);
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        Partner* partner = partnerOf(*it);
        if (!partner || !partner->IsFavorite || favoriteIDs.contains(partner->ID))
            continue;
        const std::unique_ptr<Partner> stored(db->getPartnerByID(partner->ID, DBObjectManager::AllRows));
        if (!stored)
            continue;
        partner->IsFavorite = stored->IsFavorite;
        partner->DateModified = stored->DateModified;
    }
}

// ---- delete

void HVManager::treeContextMenuDelete()
{
    // The root or the folder alone, just clicked, would otherwise have every partner below it deleted.
    if (!commandRules().remove)
        return;
    const QList<QTreeWidgetItem*> asked = ui.tree->selectedItems();
    const DBObjectBase* first = recordOf(asked.first());
    const QString question = qobject_cast<const Partner*>(first)
                                 ? tr("Do you really want to delete this/these Partner(s)?")
                             : qobject_cast<const PartnerGroup*>(first)
                                 ? tr("Do you really want to delete this/these Group(s)?")
                                 : tr("Do you really want to delete all Groups and Partners?");
    if (ModalHold::question(this, boxTitle(), question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) != QMessageBox::Yes)
        return;

    // No node is kept across the question: what is selected once it has closed goes, when the rule allows
    // it for that.
    if (!commandRules().remove)
        return;
    const QList<QTreeWidgetItem*> selected = ui.tree->selectedItems();
    const QList<QTreeWidgetItem*> going = topMostNodes(selected);
    // A selection report still due would hand the pane a node that is about to go.
    selectionTimer->stop();
    if (!releaseFromDetailsPane(going)) {
        treeSelectionChanged();
        return;
    }
    HVWaitCursor wait;
    if (QTreeWidgetItem* parent =
            survivingAncestor(selected.first(), QSet<QTreeWidgetItem*>(selected.cbegin(), selected.cend())))
        TreeHelper::setFocusOnObject(ui.tree, treeNodeOf(parent));
    // The delete may wait for another program's lock.
    wait.showNow();
    if (!deleteNodes(going)) {
        wait.restore();
        ModalHold::warning(this, boxTitle(),
                           tr("The selected partners and groups could not be deleted. Please try again."),
                           QMessageBox::Ok);
    }
    fillFavoriteMenu();
    // The pane follows the node that is selected now.
    treeSelectionChanged();
    updateUI();
}

// The details pane lets go of a node of the subtrees that go, after storing what the user typed for it.
// Storing may ask the user (a nested event loop); should a rebuild of the tree free every node meanwhile,
// nothing of the old nodes is touched again: false.
bool HVManager::releaseFromDetailsPane(const QList<QTreeWidgetItem*>& nodes)
{
    bool cleared = false;
    const QMetaObject::Connection watch = connect(ui.tree->model(), &QAbstractItemModel::modelAboutToBeReset,
                                                  this, [&cleared] { cleared = true; });
    {
        // A stored name must not move or re-sort nodes that are about to go.
        BlockSignals blocked(ui.tree);
        for (QTreeWidgetItem* node : nodes) {
            if (cleared)
                break;
            ui.optionsWidget->releaseItem(node);
        }
    }
    disconnect(watch);
    return !cleared;
}

// What the database holds below the nodes at this moment is marked deleted in one transaction with a few
// statements per table (RecordDeletion::markSubtreesDeleted): not what the tree showed there, since
// another program may have moved partners and groups out of a group or into it. When the database
// refuses, nothing is deleted and every node stays: false.
bool HVManager::deleteNodes(const QList<QTreeWidgetItem*>& nodes)
{
    RecordDeletion::Selection selection;
    for (QTreeWidgetItem* node : nodes) {
        if (const Partner* partner = partnerOf(node))
            selection.partnerIDs << partner->ID;
        else if (const PartnerGroup* group = groupOf(node))
            selection.groupIDs << group->ID;
        else if (node == rootItem)
            selection.everything = true;
        else if (node == unknownItem)
            selection.unknownPartners = true;
    }
    std::optional<RecordDeletion::Marked> marked;
    {
        DBTransaction transaction;
        marked = RecordDeletion::markSubtreesDeleted(selection);
        if (!marked) {
            transaction.rollback();
            return false;
        }
        if (!transaction.commit())
            return false;
    }
    removeDeletedNodes(*marked);
    return true;
}

// The tree follows a delete: the nodes of what was marked go (each frees its record, and leaves the cut
// list); a node below them whose record was not marked (another program moved it out) comes out first and
// stands where the database files it, showing its stored row.
void HVManager::removeDeletedNodes(const RecordDeletion::Marked& marked)
{
    const QSet<int> partners(marked.partnerIDs.cbegin(), marked.partnerIDs.cend());
    const QSet<int> groups(marked.groupIDs.cbegin(), marked.groupIDs.cend());
    QSet<QTreeWidgetItem*> going;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        const Partner* partner = partnerOf(*it);
        const PartnerGroup* group = groupOf(*it);
        if ((partner && partners.contains(partner->ID)) || (group && groups.contains(group->ID)))
            going.insert(*it);
    }
    QList<QTreeWidgetItem*> freed;
    QList<QTreeWidgetItem*> staying;
    QList<DBObjectBase*> stayingPartners;
    QList<DBObjectBase*> stayingGroups;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        const bool parentGoes = going.contains((*it)->parent());
        if (going.contains(*it) && !parentGoes) {
            freed << *it;
        } else if (!going.contains(*it) && parentGoes) {
            staying << *it;
            (partnerOf(*it) ? stayingPartners : stayingGroups) << recordOf(*it);
        }
    }
    for (QTreeWidgetItem* node : std::as_const(staying)) {
        node->parent()->removeChild(node);
        rootItem->addChild(node);
    }
    const QSet<QTreeWidgetItem*> freedSet(freed.cbegin(), freed.cend());
    cutList.removeIf([&freedSet](const QTreeWidgetItem* cut) { return liesIn(cut, freedSet); });
    // Nor may a drag that never ended keep one.
    ui.tree->cancelDragDropOpertaion();
    ui.tree->setUpdatesEnabled(false);
    qDeleteAll(freed);
    ui.tree->setUpdatesEnabled(true);
    StoredRows::takeInto(stayingPartners);
    StoredRows::takeInto(stayingGroups);
    placeMovedNodes(staying);
    takeGroupsOutOfDeletedOnes(groups);
}

// The groups that the tree shows outside the deleted subtrees (of a loop of parents) but that lay below a
// deleted group now stand at the top in the database: their records take the stored rows, and the rest
// of their loop its place below them.
void HVManager::takeGroupsOutOfDeletedOnes(const QSet<int>& deletedGroups)
{
    QList<DBObjectBase*> records;
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        PartnerGroup* group = groupOf(*it);
        if (group && deletedGroups.contains(group->ParentGroup_ID)) {
            records << group;
            nodes << *it;
        }
    }
    if (records.isEmpty())
        return;
    StoredRows::takeInto(records);
    placeMovedNodes(nodes);
}
