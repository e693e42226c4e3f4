#include "treehelper.h"

#include "blocksignals.h"
#include "dbtransaction.h"
#include "formhelper.h"
#include "halvora.h"
#include "hvtreewidgetitem.h"
#include "nativeapi.h"
#include "partner.h"
#include "qobjecthelper.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>

#include <functional>

namespace {

const QString partnerClass = QStringLiteral("Partner");

// The address looked for is an addressKey: a stored address that differs from it only by blanks is the
// same remote-control ID.
bool hasAddressKey(const Partner* partner, const QString& key)
{
    return partner && partner->halvora() && Halvora::addressKey(partner->halvora()->Address) == key;
}

// Visits every node of the tree, hidden ones included, depth first, each node before its children.
void forEachNode(QTreeWidget* tree, const std::function<void(HVTreeWidgetItem*)>& visit)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (HVTreeWidgetItem* treeNode = treeNodeOf(*it))
            visit(treeNode);
    }
}

// The first node, in iteration order, for which matches is true; null when none.
HVTreeWidgetItem* findNode(QTreeWidget* tree, const std::function<bool(HVTreeWidgetItem*)>& matches)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        HVTreeWidgetItem* treeNode = treeNodeOf(*it);
        if (treeNode && matches(treeNode))
            return treeNode;
    }
    return nullptr;
}

// Selects, makes current and shows every node that matches, with the tree's signals blocked. Each new
// current node becomes the only selected one, as after a click without a key held (whatever keys the
// user holds now), so the last match stays selected.
void focusEvery(QTreeWidget* tree, const std::function<bool(HVTreeWidgetItem*)>& matches)
{
    BlockSignals blocked(tree);
    forEachNode(tree, [&](HVTreeWidgetItem* treeNode) {
        if (!matches(treeNode))
            return;
        tree->setCurrentItem(treeNode, 0, QItemSelectionModel::ClearAndSelect);
        tree->scrollToItem(treeNode, QAbstractItemView::EnsureVisible);
    });
}

QString joinedNames(QTreeWidget* tree, const std::function<bool(HVTreeWidgetItem*)>& include)
{
    QStringList names;
    forEachNode(tree, [&](HVTreeWidgetItem* treeNode) {
        if (include(treeNode))
            names << treeNode->objectName();
    });
    return names.join(QLatin1Char(','));
}

// No row reads as the integer 0; a stored text never is "0".
bool isSaved(const QVariant& value)
{
    return value.toString() != QLatin1String("0");
}

// The saved object names, folded so that a name differing only in letter case still matches.
QSet<QString> namesOf(const QVariant& value)
{
    QSet<QString> names;
    if (!isSaved(value))
        return names;
    const QStringList parts = value.toString().split(QLatin1Char(','));
    for (const QString& part : parts)
        names.insert(part.toCaseFolded());
    return names;
}

QString settingName(const QTreeWidget* tree, const char* key)
{
    return QString::fromLatin1(tree->metaObject()->className()) + QLatin1Char('.') + QLatin1String(key);
}

} // namespace

QList<HVTreeWidgetItem*> TreeHelper::nodesShowing(QTreeWidget* tree, const char* className,
                                                  const QList<int>& ids)
{
    QHash<int, HVTreeWidgetItem*> byID;
    forEachNode(tree, [&](HVTreeWidgetItem* node) {
        const DBObjectBase* record = node->getDBObject();
        if (record && qstrcmp(record->metaObject()->className(), className) == 0)
            byID.insert(record->ID, node);
    });
    QList<HVTreeWidgetItem*> nodes;
    for (int id : ids) {
        if (HVTreeWidgetItem* node = byID.value(id))
            nodes << node;
    }
    return nodes;
}

QString TreeHelper::expandedSettingName(const QTreeWidget* tree)
{
    return settingName(tree, "ItemsExpanded");
}

QString TreeHelper::selectedSettingName(const QTreeWidget* tree)
{
    return settingName(tree, "ItemsSelected");
}

namespace {

// The expanded and selected nodes' object names as the user settings hold them; a value never saved is
// the integer 0.
struct TreeState {
    QVariant expanded;
    QVariant selected;
};

TreeState shownState(QTreeWidget* tree)
{
    return {joinedNames(tree, [](HVTreeWidgetItem* item) { return item->isExpanded(); }),
            joinedNames(tree, [](HVTreeWidgetItem* item) { return item->isSelected(); })};
}

void applyState(QTreeWidget* tree, const TreeState& state)
{
    BlockSignals blocked(tree);
    const QSet<QString> expanded = namesOf(state.expanded);
    if (!expanded.isEmpty()) {
        forEachNode(tree, [&](HVTreeWidgetItem* item) {
            if (expanded.contains(item->objectName().toCaseFolded()))
                item->setExpanded(true);
        });
    }

    // A user without a saved state (the first start) keeps the selection of the rebuild: the root.
    if (!isSaved(state.selected))
        return;
    TreeHelper::unselectAll(tree);
    const QSet<QString> selected = namesOf(state.selected);
    if (!selected.isEmpty())
        focusEvery(tree, [&](HVTreeWidgetItem* item) {
            return selected.contains(item->objectName().toCaseFolded());
        });
}

} // namespace

void TreeHelper::storeState(QTreeWidget* tree)
{
    if (!tree || !tree->metaObject())
        return;
    const TreeState state = shownState(tree);
    const QString user = NativeAPI::getEnvironmentUserName();
    const DBTransaction transaction(DBTransaction::GiveUpWhenLocked);
    FormHelper::setUserSetting(expandedSettingName(tree), user, state.expanded);
    FormHelper::setUserSetting(selectedSettingName(tree), user, state.selected);
}

void TreeHelper::restoreState(QTreeWidget* tree)
{
    if (!tree || !tree->metaObject())
        return;
    const QString user = NativeAPI::getEnvironmentUserName();
    applyState(tree, {FormHelper::getUserSetting(expandedSettingName(tree), user),
                      FormHelper::getUserSetting(selectedSettingName(tree), user)});
}

// The state goes through memory, not the database: a change of the tree waits for no other program's
// lock, and finds the state that it saved also when the saving was given up.
void TreeHelper::keepingState(QTreeWidget* tree, const std::function<void()>& change)
{
    if (!tree || !tree->metaObject()) {
        change();
        return;
    }
    const TreeState state = shownState(tree);
    change();
    applyState(tree, state);
    storeState(tree);
}

void TreeHelper::unselectAll(QTreeWidget* tree)
{
    BlockSignals blocked(tree);
    tree->clearSelection();
}

void TreeHelper::selectAll(QTreeWidget* tree)
{
    BlockSignals blocked(tree);
    tree->selectAll();
}

void TreeHelper::setFocusOnObject(QTreeWidget* tree, HVTreeWidgetItem* item)
{
    BlockSignals blocked(tree);
    tree->clearSelection();
    if (!item)
        return;
    tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void TreeHelper::setFocusOnObject(QTreeWidget* tree, DBObjectBase* object)
{
    if (!object)
        return;
    focusEvery(tree, [object](HVTreeWidgetItem* item) {
        DBObjectBase* record = item->getDBObject();
        return QObjectHelper::isTypeOf(record, object) && record->ID == object->ID;
    });
}

void TreeHelper::setFocusOnObject(QTreeWidget* tree, int id)
{
    focusEvery(tree, [id](HVTreeWidgetItem* item) {
        const Partner* partner = partnerOf(item);
        return partner && partner->ID == id;
    });
}

void TreeHelper::setFocusOnObject(QTreeWidget* tree, const QString& address)
{
    const QString key = Halvora::addressKey(address);
    focusEvery(tree, [&key](HVTreeWidgetItem* item) { return hasAddressKey(partnerOf(item), key); });
}

Partner* TreeHelper::getPartnerByAddressFromTree(QTreeWidget* tree, const QString& address)
{
    const QString key = Halvora::addressKey(address);
    HVTreeWidgetItem* found =
        findNode(tree, [&key](HVTreeWidgetItem* item) { return hasAddressKey(partnerOf(item), key); });
    return found ? partnerOf(found) : nullptr;
}

bool TreeHelper::containsPartnerAddress(QTreeWidget* tree, Partner* partner)
{
    if (!partner || !partner->halvora() || partner->halvora()->Address.isEmpty())
        return false;
    return getPartnerByAddressFromTree(tree, partner->halvora()->Address) != nullptr;
}

bool TreeHelper::containsObject(QTreeWidget* tree, DBObjectBase* object)
{
    if (!QObjectHelper::isTypeOf(object, partnerClass) &&
        !QObjectHelper::isTypeOf(object, QStringLiteral("PartnerGroup")))
        return false;
    return findNode(tree, [object](HVTreeWidgetItem* item) {
               DBObjectBase* record = item->getDBObject();
               return QObjectHelper::isTypeOf(record, object) && record->ID == object->ID;
           }) != nullptr;
}

QList<Partner*> TreeHelper::getFilteredPartnerListFromNode(QTreeWidgetItem* node)
{
    QList<Partner*> partners;
    if (node)
        getPartnerChildsRecursive(&partners, node);
    return partners;
}

void TreeHelper::getPartnerChildsRecursive(QList<Partner*>* list, QTreeWidgetItem* node)
{
    for (int index = 0; index < node->childCount(); ++index) {
        QTreeWidgetItem* child = node->child(index);
        if (child->isHidden())
            continue;
        if (Partner* partner = partnerOf(child))
            list->append(partner);
        if (child->childCount() > 0)
            getPartnerChildsRecursive(list, child);
    }
}

bool TreeHelper::areSelectedItemsSameDBObjectType(QTreeWidget* tree)
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    for (int index = 1; index < selected.size(); ++index) {
        if (!QObjectHelper::isTypeOf(recordOf(selected.at(index)), recordOf(selected.at(index - 1))))
            return false;
    }
    return true;
}

// An item lies below parent exactly when parent is one of its ancestors; walking up is cheaper than
// searching the subtree.
bool TreeHelper::isChildOf(QTreeWidgetItem* item, QTreeWidgetItem* parent)
{
    if (!item || !parent)
        return false;
    for (QTreeWidgetItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == parent)
            return true;
    }
    return false;
}

bool TreeHelper::isChildOf(QTreeWidgetItem* item, const QList<QTreeWidgetItem*>& list)
{
    for (QTreeWidgetItem* parent : list) {
        if (isChildOf(item, parent))
            return true;
    }
    return false;
}
