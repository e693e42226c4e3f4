#include "treefilter.h"

#include "halvora.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "partner.h"
#include "partnergroup.h"

TreeFilter::TreeFilter(HVTreeWidget* tree) : QObject(tree), tree(tree)
{
    QAbstractItemModel* model = tree->model();
    connect(model, &QAbstractItemModel::modelReset, this, &TreeFilter::forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TreeFilter::forget);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TreeFilter::forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TreeFilter::forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TreeFilter::forget);
    connect(model, &QAbstractItemModel::dataChanged, this, &TreeFilter::textsChanged);
    // A record stored anew may have another ID under the same shown name.
    connect(tree, &HVTreeWidget::nodeRecordStored, this, &TreeFilter::forget);
}

void TreeFilter::forget()
{
    built = false;
}

// Only a node with a record is searched: the texts of the root (which the filter itself changes) and of
// the folder "Unknown partner", and every node's picture, leave the arrays as they are.
void TreeFilter::textsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles)
{
    if (!built || (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole)))
        return;
    const QModelIndex parent = topLeft.parent();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (recordOf(tree->itemFromIndex(tree->model()->index(row, 0, parent)))) {
            forget();
            return;
        }
    }
}

void TreeFilter::build(QTreeWidgetItem* root)
{
    nodes.clear();
    hidden.clear();
    texts.clear();
    addNode(root, tree->indexFromItem(root), -1);
    indexedRoot = root;
    built = true;
}

void TreeFilter::addNode(QTreeWidgetItem* item, const QModelIndex& index, int parent)
{
    Node node;
    node.item = item;
    node.index = index;
    node.parent = parent;
    const Partner* partner = partnerOf(item);
    node.partner = partner != nullptr;
    const HVTreeWidgetItem* treeNode = treeNodeOf(item);
    if (treeNode && treeNode->nodeKind == HVTreeWidgetItem::DBObjectNode) {
        if (partner) {
            node.nameBegin = addText(partner->Name);
            node.nameLength = int(partner->Name.size());
            // IDs are compared without their blanks, as the finders compare them.
            if (const Halvora* record = partner->halvora()) {
                const QString key = Halvora::addressKey(record->Address);
                node.idBegin = addText(key);
                node.idLength = int(key.size());
            }
        } else if (const PartnerGroup* group = groupOf(item)) {
            node.nameBegin = addText(group->Name);
            node.nameLength = int(group->Name.size());
        }
    }
    const int self = int(nodes.size());
    nodes.push_back(node);
    hidden.push_back(parent >= 0 && tree->isRowHidden(index.row(), nodes[size_t(parent)].index));
    for (int row = 0; row < item->childCount(); ++row)
        addNode(item->child(row), tree->model()->index(row, 0, index), self);
}

int TreeFilter::addText(const QString& text)
{
    const int begin = int(texts.size());
    texts += text.toCaseFolded();
    return begin;
}

bool TreeFilter::matches(const Node& node, QStringView folded, QStringView foldedID) const
{
    const QStringView all(texts);
    return (node.nameLength >= 0 && all.mid(node.nameBegin, node.nameLength).contains(folded)) ||
           (node.idLength >= 0 && !foldedID.isEmpty() &&
            all.mid(node.idBegin, node.idLength).contains(foldedID));
}

bool TreeFilter::apply(QTreeWidgetItem* root, const QString& text, QTreeWidgetItem* watched)
{
    if (!built || root != indexedRoot)
        build(root);
    // Folding keeps every text's length, and a case-insensitive search compares letters by their folded
    // forms: a plain search in the folded texts finds what that search finds in the texts as they are.
    const QString folded = text.toCaseFolded();
    const QString foldedID = Halvora::addressKey(folded);
    const size_t count = nodes.size();

    // Children come after their parent: walked backwards, a node's children are done before it, and a
    // shown child shows its parent.
    shown.assign(count, 0);
    for (size_t i = count; i-- > 1;) {
        if (!shown[i])
            shown[i] = folded.isEmpty() || matches(nodes[i], folded, foldedID);
        if (shown[i])
            shown[size_t(nodes[i].parent)] = 1;
    }

    // Walked forwards, a node's parent is done before it. inside: the node is the watched one or below
    // it; listed: besides, every node from the watched one down to it was shown before the pass, so that
    // its children were listed where shown. A shown node's ancestors are all shown after the pass, so
    // being shown inside the watched node is being listed then.
    inside.assign(count, 0);
    listed.assign(count, 0);
    const bool rootWatched = root == watched;
    inside[0] = rootWatched;
    listed[0] = rootWatched;
    bool listedPartnersChanged = false;
    for (size_t i = 1; i < count; ++i) {
        const Node& node = nodes[i];
        const size_t parent = size_t(node.parent);
        const bool isWatched = node.item == watched;
        const bool listedBefore = listed[parent] && !hidden[i];
        inside[i] = inside[parent] || isWatched;
        listed[i] = isWatched || listedBefore;
        if (node.partner && listedBefore != (inside[parent] && shown[i]))
            listedPartnersChanged = true;
        if (shown[i] == hidden[i]) {
            tree->setRowHidden(node.index.row(), nodes[parent].index, !shown[i]);
            hidden[i] = !shown[i];
        }
    }
    return listedPartnersChanged;
}
