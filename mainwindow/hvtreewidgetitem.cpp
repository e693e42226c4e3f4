#include "hvtreewidgetitem.h"

#include "dbobjectbase.h"
#include "hvtreewidget.h"
#include "partner.h"
#include "partnergroup.h"
#include "toolkitdebug.h"

#include <QList>

#include <algorithm>

const QString HVTreeWidgetItem::rootObjectName = QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}");
const QString HVTreeWidgetItem::unknownPartnerObjectName =
    QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}");

namespace {

using IndexedItem = QPair<HVTreeWidgetItem*, int>;

// What a node is sorted by, read once per node rather than once per comparison.
struct SortKey {
    HVTreeWidgetItem* item;
    QString text;
    double number = 0;
    bool isNumber = false;
};

// Whether the text can read as a number at all: QString::toDouble takes blanks, a sign, digits, a point
// and "inf" and "nan" in either case. Asking it of every name cost a sixth of a rebuild's sort.
bool mayBeNumber(const QString& text)
{
    for (const QChar character : text) {
        if (character.isSpace())
            continue;
        const char16_t c = character.toLower().unicode();
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'i' || c == u'n';
    }
    return false;
}

SortKey sortKeyOf(HVTreeWidgetItem* item)
{
    SortKey key{item, item->text(0)};
    if (mayBeNumber(key.text))
        key.number = key.text.toDouble(&key.isNumber);
    return key;
}

// Both texts as numbers when both read as numbers (so 9 sorts before 10), else case-insensitive text;
// the result is below, at or above zero as a is below, equal to or above b.
int compareKeys(const SortKey& a, const SortKey& b)
{
    if (a.isNumber && b.isNumber)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

} // namespace

HVTreeWidgetItem::HVTreeWidgetItem(DBObjectBase* object)
{
    setDBObject(object);
}

HVTreeWidgetItem::HVTreeWidgetItem(QTreeWidget* view, int type, DBObjectBase* object)
    : QTreeWidgetItem(view, type)
{
    setDBObject(object);
}

HVTreeWidgetItem::HVTreeWidgetItem(QTreeWidgetItem* parent, int type, DBObjectBase* object)
    : QTreeWidgetItem(parent, type)
{
    setDBObject(object);
}

void HVTreeWidgetItem::setDBObject(DBObjectBase* object)
{
    record = object;
    partnerRecord = qobject_cast<Partner*>(object);
}

HVTreeWidgetItem::~HVTreeWidgetItem()
{
    delete record;
    qCDebug(hvToolkit) << "Object destroyed: HVTreeWidgetItem";
}

HVTreeWidgetItem* HVTreeWidgetItem::parent() const
{
    return dynamic_cast<HVTreeWidgetItem*>(QTreeWidgetItem::parent());
}

HVTreeWidgetItem* HVTreeWidgetItem::child(int index) const
{
    return dynamic_cast<HVTreeWidgetItem*>(QTreeWidgetItem::child(index));
}

void HVTreeWidgetItem::updateAfterDBObjectStore()
{
    if (auto* partner = qobject_cast<Partner*>(record))
        setText(0, partner->getIntelliName());
    else if (auto* group = qobject_cast<PartnerGroup*>(record))
        setText(0, group->Name);
    if (auto* tree = qobject_cast<HVTreeWidget*>(treeWidget()))
        emit tree->nodeRecordStored();
}

bool HVTreeWidgetItem::itemLessThan(const IndexedItem& a, const IndexedItem& b)
{
    return compareKeys(sortKeyOf(a.first), sortKeyOf(b.first)) < 0;
}

bool HVTreeWidgetItem::itemGreaterThan(const IndexedItem& a, const IndexedItem& b)
{
    return compareKeys(sortKeyOf(a.first), sortKeyOf(b.first)) > 0;
}

void HVTreeWidgetItem::sortChildren(int, Qt::SortOrder order)
{
    const QList<QTreeWidgetItem*> children = takeChildren();
    QList<SortKey> groups;
    QList<SortKey> partners;
    QList<IndexedItem> fixed;
    for (int index = 0; index < children.size(); ++index) {
        auto* item = static_cast<HVTreeWidgetItem*>(children.at(index));
        if (item->childCount() > 0)
            item->sortChildren(0, order);
        if (item->getPartner())
            partners.append(sortKeyOf(item));
        else if (qobject_cast<PartnerGroup*>(item->getDBObject()))
            groups.append(sortKeyOf(item));
        else
            fixed.append({item, index});
    }

    // The same order as itemLessThan and itemGreaterThan give; equal texts keep their former order.
    const auto inOrder = [order](const SortKey& a, const SortKey& b) {
        const int comparison = compareKeys(a, b);
        return order == Qt::AscendingOrder ? comparison < 0 : comparison > 0;
    };
    std::stable_sort(groups.begin(), groups.end(), inOrder);
    std::stable_sort(partners.begin(), partners.end(), inOrder);
    const QList<SortKey> sorted = groups + partners;

    // The nodes without a record go back to their former places; groups, then partners, fill the rest.
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(children.size());
    auto nextFixed = fixed.cbegin();
    auto nextSorted = sorted.cbegin();
    for (int position = 0; position < children.size(); ++position) {
        if (nextFixed != fixed.cend() && nextFixed->second == position)
            ordered.append((nextFixed++)->first);
        if (nextSorted != sorted.cend())
            ordered.append((nextSorted++)->item);
    }
    addChildren(ordered);
}

HVTreeWidgetItem* treeNodeOf(QTreeWidgetItem* item)
{
    return dynamic_cast<HVTreeWidgetItem*>(item);
}

DBObjectBase* recordOf(QTreeWidgetItem* item)
{
    const HVTreeWidgetItem* node = treeNodeOf(item);
    return node ? node->getDBObject() : nullptr;
}

Partner* partnerOf(QTreeWidgetItem* item)
{
    const HVTreeWidgetItem* node = treeNodeOf(item);
    return node ? node->getPartner() : nullptr;
}

PartnerGroup* groupOf(QTreeWidgetItem* item)
{
    return qobject_cast<PartnerGroup*>(recordOf(item));
}
