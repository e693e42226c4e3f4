#include "hvtreewidgetitem.h"

#include "dbobjectbase.h"
#include "partner.h"
#include "partnergroup.h"
#include "qobjecthelper.h"
#include "toolkitdebug.h"

#include <QList>

#include <algorithm>

const QString HVTreeWidgetItem::rootObjectName = QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}");
const QString HVTreeWidgetItem::unknownPartnerObjectName =
    QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}");

namespace {

using IndexedItem = QPair<HVTreeWidgetItem*, int>;

// Both texts as numbers when both read as numbers (so 9 sorts before 10), else case-insensitive text;
// the result is below, at or above zero as a is below, equal to or above b.
int compareTexts(const HVTreeWidgetItem* a, const HVTreeWidgetItem* b)
{
    const QString textA = a->text(0);
    const QString textB = b->text(0);
    bool numberA = false;
    bool numberB = false;
    const double valueA = textA.toDouble(&numberA);
    const double valueB = textB.toDouble(&numberB);
    if (numberA && numberB)
        return valueA < valueB ? -1 : (valueA > valueB ? 1 : 0);
    return textA.compare(textB, Qt::CaseInsensitive);
}

} // namespace

HVTreeWidgetItem::HVTreeWidgetItem(DBObjectBase* object) : record(object) {}

HVTreeWidgetItem::HVTreeWidgetItem(QTreeWidget* view, int type, DBObjectBase* object)
    : QTreeWidgetItem(view, type), record(object)
{
}

HVTreeWidgetItem::HVTreeWidgetItem(QTreeWidgetItem* parent, int type, DBObjectBase* object)
    : QTreeWidgetItem(parent, type), record(object)
{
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
}

bool HVTreeWidgetItem::itemLessThan(const IndexedItem& a, const IndexedItem& b)
{
    return compareTexts(a.first, b.first) < 0;
}

bool HVTreeWidgetItem::itemGreaterThan(const IndexedItem& a, const IndexedItem& b)
{
    return compareTexts(a.first, b.first) > 0;
}

void HVTreeWidgetItem::sortChildren(int, Qt::SortOrder order)
{
    const QList<QTreeWidgetItem*> children = takeChildren();
    QList<IndexedItem> groups;
    QList<IndexedItem> partners;
    QList<IndexedItem> fixed;
    for (int index = 0; index < children.size(); ++index) {
        auto* item = static_cast<HVTreeWidgetItem*>(children.at(index));
        if (item->childCount() > 0)
            item->sortChildren(0, order);
        if (QObjectHelper::isTypeOf(item->getDBObject(), QStringLiteral("PartnerGroup")))
            groups.append({item, index});
        else if (QObjectHelper::isTypeOf(item->getDBObject(), QStringLiteral("Partner")))
            partners.append({item, index});
        else
            fixed.append({item, index});
    }

    const auto comparator = order == Qt::AscendingOrder ? itemLessThan : itemGreaterThan;
    std::stable_sort(groups.begin(), groups.end(), comparator);
    std::stable_sort(partners.begin(), partners.end(), comparator);
    const QList<IndexedItem> sorted = groups + partners;

    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(children.size());
    auto nextFixed = fixed.cbegin();
    auto nextSorted = sorted.cbegin();
    for (int position = 0; position < children.size(); ++position) {
        if (nextFixed != fixed.cend() && nextFixed->second == position)
            ordered.append((nextFixed++)->first);
        if (nextSorted != sorted.cend())
            ordered.append((nextSorted++)->first);
    }
    addChildren(ordered);
}
