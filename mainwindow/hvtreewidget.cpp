#include "hvtreewidget.h"

#include "blocksignals.h"
#include "hvtreewidgetitem.h"
#include "partner.h"
#include "partnergroup.h"
#include "qobjecthelper.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>

HVTreeWidget::HVTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

HVTreeWidgetItem* HVTreeWidget::itemUnder(const QPoint& position) const
{
    return dynamic_cast<HVTreeWidgetItem*>(itemAt(position));
}

void HVTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

// The main window decides what a double-click does (expand, collapse, start a session); the toolkit
// must neither open the text for editing nor toggle the node itself.
void HVTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit doubleClicked(index);
}

// A drag starts only from a single selected node: with several selected nothing reaches the toolkit.
void HVTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    if (selectedItems().size() == 1)
        QTreeWidget::mouseMoveEvent(event);
}

void HVTreeWidget::focusInEvent(QFocusEvent* event)
{
    emit focusChanged();
    QTreeWidget::focusInEvent(event);
}

void HVTreeWidget::focusOutEvent(QFocusEvent* event)
{
    emit focusChanged();
    QTreeWidget::focusOutEvent(event);
}

void HVTreeWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    emit editorClosed();
}

void HVTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    dragItem = selected.isEmpty() ? nullptr : dynamic_cast<HVTreeWidgetItem*>(selected.first());
    QTreeWidget::dragEnterEvent(event);
}

void HVTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    HVTreeWidgetItem* target = itemUnder(event->position().toPoint());
    if (!target) {
        event->ignore();
        return;
    }
    DBObjectBase* record = target->getDBObject();
    if (QObjectHelper::isTypeOf(record, QStringLiteral("Partner"))) {
        event->ignore();
        startAutoScroll();
        return;
    }
    if (!record && target->nodeKind != HVTreeWidgetItem::RootNode) {
        event->ignore();
        return;
    }
    QTreeView::dragMoveEvent(event);
}

void HVTreeWidget::dropEvent(QDropEvent* event)
{
    BlockSignals blocked(this);
    HVTreeWidgetItem* target = itemUnder(event->position().toPoint());
    if (dragItem && target && dragItem->getDBObject())
        storeDBObjectAfterDrop(dragItem, qobject_cast<PartnerGroup*>(target->getDBObject()));

    QTreeWidget::dropEvent(event);

    if (!dragItem)
        return;
    if (QTreeWidgetItem* newParent = dragItem->QTreeWidgetItem::parent())
        newParent->setExpanded(true);
    setCurrentItem(dragItem, 0, QItemSelectionModel::ClearAndSelect);
    dragItem = nullptr;
}

void HVTreeWidget::storeDBObjectAfterDrop(HVTreeWidgetItem* item, PartnerGroup* group)
{
    DBObjectBase* record = item->getDBObject();
    const int parentID = group ? group->ID : -1;
    if (auto* partner = qobject_cast<Partner*>(record))
        partner->PartnerGroup_ID = parentID;
    else if (auto* partnerGroup = qobject_cast<PartnerGroup*>(record))
        partnerGroup->ParentGroup_ID = parentID;
    else
        return;
    record->Store(false);
}

Qt::DropActions HVTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
