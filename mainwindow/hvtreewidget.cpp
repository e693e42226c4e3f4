#include "hvtreewidget.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "hvtreewidgetitem.h"
#include "modalhold.h"
#include "partner.h"
#include "partnergroup.h"
#include "qobjecthelper.h"
#include "treehelper.h"
#include "wholetextdelegate.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include <utility>

HVTreeWidget::HVTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    // A drop lands on the node under the pointer, never beside it: that node is the parent stored, and
    // the tree must show the dropped node where the database has it. Beside the root it would become a
    // second top-level node.
    setDragDropOverwriteMode(true);
    setItemDelegate(new WholeTextDelegate(this));
}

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
    // Only a drag of this tree's own node lands here (see noteDrop).
    if (!dragging) {
        event->ignore();
        return;
    }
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

// The toolkit moves no node: the drop is only noted, and stored once the drag has ended (startDrag). Its
// write may wait for another program's lock or ask the user, and inside the drag's event loop the
// picture of the drag would stay on the screen over the busy window or the box.
void HVTreeWidget::dropEvent(QDropEvent* event)
{
    noteDrop(event);
    refuseDrop(event);
}

bool HVTreeWidget::noteDrop(QDropEvent* event)
{
    HVTreeWidgetItem* target = itemUnder(event->position().toPoint());
    // Without a pending drag node a rebuild in the middle of the drag has freed every node, the dragged
    // one included: what the tree shows now is what is stored, and nothing moves.
    HVTreeWidgetItem* dragged = std::exchange(dragItem, nullptr);
    if (!dragging || !dragged || !target || !dragged->getDBObject() || target == dragged ||
        TreeHelper::isChildOf(target, dragged))
        return false;
    const DBObjectBase* group = target->getDBObject();
    landed = Drop{dragged->getDBObject()->metaObject()->className(), dragged->getDBObject()->ID,
                  group ? group->ID : 0};
    return true;
}

void HVTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    landed.reset();
    dragging = true;
    QTreeWidget::startDrag(supportedActions);
    dragging = false;
    dragItem = nullptr;
    const std::optional<Drop> drop = std::exchange(landed, std::nullopt);
    if (!drop)
        return;
    // The gesture ends before the write: the drag hands the release of the button on once its own event
    // loop has ended, and a box of the write would deliver it in its loop, to a view that selects the node
    // under the pointer then. The dragged node is the one selected, as the user left it.
    setState(NoState);
    stopAutoScroll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MouseButtonRelease);
    if (HVTreeWidgetItem* dragged = nodeShowing(drop->draggedKind, drop->draggedID))
        setCurrentItem(dragged, 0, QItemSelectionModel::ClearAndSelect);
    if (HVTreeWidgetItem* moved = storeDrop(*drop))
        emit nodeMoved(moved);
}

HVTreeWidgetItem* HVTreeWidget::storeDrop(const Drop& drop)
{
    const QByteArray group("PartnerGroup");
    // A rebuild since the drop shows no node for what the database no longer holds.
    HVTreeWidgetItem* dragged = nodeShowing(drop.draggedKind, drop.draggedID);
    HVTreeWidgetItem* target = nodeShowing(group, drop.targetGroupID);
    RecordMove::Outcome outcome =
        !dragged  ? RecordMove::Outcome::Deleted
        : !target ? RecordMove::Outcome::TargetDeleted
                  : storeDBObjectAfterDrop(dragged, qobject_cast<PartnerGroup*>(target->getDBObject()));
    if (outcome == RecordMove::Outcome::Moved) {
        // The write may have asked the user: the nodes are looked up again.
        dragged = nodeShowing(drop.draggedKind, drop.draggedID);
        target = nodeShowing(group, drop.targetGroupID);
        if (!dragged || !target)
            outcome = RecordMove::Outcome::Deleted;
    }
    if (outcome != RecordMove::Outcome::Moved) {
        emit moveNotStored(outcome);
        return nullptr;
    }

    const BlockSignals blocked(this);
    QTreeWidgetItem* from = dragged->QTreeWidgetItem::parent();
    if (from != target) {
        from->removeChild(dragged);
        target->addChild(dragged);
    }
    target->setExpanded(true);
    setCurrentItem(dragged, 0, QItemSelectionModel::ClearAndSelect);
    return dragged;
}

HVTreeWidgetItem* HVTreeWidget::nodeShowing(const QByteArray& kind, int id)
{
    if (id == 0) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            auto* node = dynamic_cast<HVTreeWidgetItem*>(topLevelItem(i));
            if (node && node->nodeKind == HVTreeWidgetItem::RootNode)
                return node;
        }
        return nullptr;
    }
    const QList<HVTreeWidgetItem*> nodes = TreeHelper::nodesShowing(this, kind.constData(), {id});
    return nodes.isEmpty() ? nullptr : nodes.first();
}

// The toolkit takes a drop that nobody accepted for no move at all: no node is taken out of its place.
void HVTreeWidget::refuseDrop(QDropEvent* event)
{
    event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

RecordMove::Outcome HVTreeWidget::storeDBObjectAfterDrop(HVTreeWidgetItem* item, PartnerGroup* group)
{
    DBObjectBase* record = item->getDBObject();
    if (!qobject_cast<Partner*>(record) && !qobject_cast<PartnerGroup*>(record))
        return RecordMove::Outcome::Moved;
    return RecordMove::moveTo({record}, group ? group->ID : -1);
}

void HVTreeWidget::reportRefusedMove(RecordMove::Outcome outcome)
{
    QString text;
    switch (outcome) {
    case RecordMove::Outcome::Moved:
    case RecordMove::Outcome::KeepTheirs:
        return;
    case RecordMove::Outcome::WouldLoop:
        text = tr("A group cannot be moved into itself or into one of its own subgroups. Another user may "
                  "have moved the groups meanwhile.");
        break;
    case RecordMove::Outcome::Deleted:
        text = tr("Another user has deleted what was to be moved. Nothing was moved.");
        break;
    case RecordMove::Outcome::TargetDeleted:
        text = tr("Another user has deleted the group. Nothing was moved into it.");
        break;
    case RecordMove::Outcome::Refused:
        text = tr("The moved partners or groups could not be stored. Please try again.");
        break;
    }
    ModalHold::warning(window(), AppSettings::getApplicationTitle(true), text, QMessageBox::Ok);
}

Qt::DropActions HVTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
