#pragma once

#include "recordmove.h"

#include <QByteArray>
#include <QTreeWidget>

#include <optional>

class HVTreeWidgetItem;
class PartnerGroup;

// The partner tree: limits dragging to one selected node, lets partners and groups land only on a group
// or the root, writes the new parent of a dropped record to the database, and hands double-clicks to
// the main window without editing or expanding on its own.
class HVTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit HVTreeWidget(QWidget* parent = nullptr);
    // Whether a node's text is open in the in-place editor.
    bool isEditing() const { return state() == EditingState; }

    // Forgets the node of a pending drag; the caller is about to free every node. A drop that has already
    // landed is stored all the same, on the nodes that show its records then.
    void cancelDragDropOpertaion() { dragItem = nullptr; }
    // Stores the dropped node's record below group (null: no group): its parent alone, refused when a
    // group would come to lie below itself as the database holds the groups.
    RecordMove::Outcome storeDBObjectAfterDrop(HVTreeWidgetItem* item, PartnerGroup* group);
    // Tells the user why a move (a drop, a paste) was not stored.
    void reportRefusedMove(RecordMove::Outcome outcome);

signals:
    // Every focus-in and focus-out, before the toolkit's own handling.
    void focusChanged();
    // The in-place editor closed, after its text was committed (or given up).
    void editorClosed();
    // A node's record was stored or taken back as stored: its name and ID may be others now, also where
    // the node shows the same text.
    void nodeRecordStored();
    // A dropped node was moved in the database and in the tree (its record holds the stored row).
    void nodeMoved(HVTreeWidgetItem* node);
    // A drop was not stored; sent once the drag has ended.
    void moveNotStored(RecordMove::Outcome outcome);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    Qt::DropActions supportedDropActions() const override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // What a drop is to store, by the IDs of its records: the write runs once the drag is over, and its
    // question may stand while held work waits; no node is kept across it.
    struct Drop {
        QByteArray draggedKind;
        int draggedID = 0;
        // 0 for the root, which stands for no group.
        int targetGroupID = 0;
    };

    HVTreeWidgetItem* itemUnder(const QPoint& position) const;
    // The node that shows the record of the class and ID, the root for a group ID of 0.
    HVTreeWidgetItem* nodeShowing(const QByteArray& kind, int id);
    // Notes the drop to store; false when it is refused.
    bool noteDrop(QDropEvent* event);
    void refuseDrop(QDropEvent* event);
    // The write of the noted drop and the move of its node; the moved node, null when nothing moved.
    HVTreeWidgetItem* storeDrop(const Drop& drop);

    HVTreeWidgetItem* dragItem = nullptr;
    bool dragging = false;
    std::optional<Drop> landed;
};
