#pragma once

#include "recordnode.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QTreeWidgetItem>

class DBObjectBase;
class Partner;
class PartnerGroup;
class QTreeWidget;

// One node of the partner tree. It owns the record it shows (a Partner or a PartnerGroup; none for the
// root "All partner" and the folder "Unknown partner") and carries a stable text key, its object name,
// by which the tree's expanded and selected nodes are saved and found again.
class HVTreeWidgetItem : public QTreeWidgetItem, public RecordNode {
public:
    // The node kinds; whoever creates a node sets its kind before adding it to the tree.
    enum NodeKind { RootNode = 1, UnknownPartnerNode = 2, DBObjectNode = 3 };

    // The fixed object names of the two special nodes.
    static const QString rootObjectName;
    static const QString unknownPartnerObjectName;

    explicit HVTreeWidgetItem(DBObjectBase* object = nullptr);
    HVTreeWidgetItem(QTreeWidget* view, int type, DBObjectBase* object);
    HVTreeWidgetItem(QTreeWidgetItem* parent, int type, DBObjectBase* object);
    ~HVTreeWidgetItem() override;
    HVTreeWidgetItem(const HVTreeWidgetItem&) = delete;
    HVTreeWidgetItem& operator=(const HVTreeWidgetItem&) = delete;

    int nodeKind = 0;

    // Binds the record; a record bound before is neither deleted nor released.
    void setDBObject(DBObjectBase* object);
    DBObjectBase* getDBObject() const { return record; }
    // The record when it is a partner, else null.
    Partner* getPartner() const { return partnerRecord; }
    void setObjectName(const QString& name) { name_ = name; }
    QString objectName() const { return name_; }

    // Every node of the tree is an HVTreeWidgetItem; a foreign item gives null.
    HVTreeWidgetItem* parent() const;
    HVTreeWidgetItem* child(int index) const;

    // Shows the record's display name again after the record was stored.
    void updateAfterDBObjectStore() override;

    // Sorts the children, and first theirs, in column 0: groups before partners, each kind by its text,
    // and the nodes without a record back at their former places. Hides QTreeWidgetItem::sortChildren.
    void sortChildren(int column, Qt::SortOrder order);

    // The int of a pair is the child's index before sorting; it takes no part in the comparison.
    static bool itemLessThan(const QPair<HVTreeWidgetItem*, int>& a, const QPair<HVTreeWidgetItem*, int>& b);
    static bool itemGreaterThan(const QPair<HVTreeWidgetItem*, int>& a,
                                const QPair<HVTreeWidgetItem*, int>& b);

private:
    DBObjectBase* record = nullptr;
    // The record's type is found once, when it is bound: the Connections page of the root asks it of
    // fifty thousand nodes, whose records lie all over the heap.
    Partner* partnerRecord = nullptr;
    QString name_;
};

// The node travels in the main window's selection report.
Q_DECLARE_METATYPE(HVTreeWidgetItem*)

// What a node of the partner tree shows: null for an item of another kind, for the two special nodes and
// for a record of the other type.
HVTreeWidgetItem* treeNodeOf(QTreeWidgetItem* item);
DBObjectBase* recordOf(QTreeWidgetItem* item);
Partner* partnerOf(QTreeWidgetItem* item);
PartnerGroup* groupOf(QTreeWidgetItem* item);
