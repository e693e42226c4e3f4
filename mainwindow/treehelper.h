#pragma once

#include <QList>
#include <QString>

#include <functional>

class DBObjectBase;
class HVTreeWidgetItem;
class Partner;
class QTreeWidget;
class QTreeWidgetItem;

// Questions asked of the partner tree (which node shows a record, an ID or a remote-control ID; which
// partners lie visibly below a node), moving the selection to a node, and the expanded and selected
// nodes saved per operating-system user. The functions that select or expand block the tree's
// signals: a caller that wants the details pane to follow restarts the selection handling itself.
class TreeHelper {
public:
    TreeHelper() = delete;

    // Saves the expanded and selected nodes for the user; given up while another program holds the
    // database, which nobody waits for.
    static void storeState(QTreeWidget* tree);
    static void restoreState(QTreeWidget* tree);
    // Runs change (a rebuild or a sort of the tree), expands and selects again the nodes that were
    // expanded and selected before it, and then saves them.
    static void keepingState(QTreeWidget* tree, const std::function<void()>& change);
    static void unselectAll(QTreeWidget* tree);
    static void selectAll(QTreeWidget* tree);

    // Only item selected and current, scrolled into view.
    static void setFocusOnObject(QTreeWidget* tree, HVTreeWidgetItem* item);
    // Every node whose record has the class and ID of object.
    static void setFocusOnObject(QTreeWidget* tree, DBObjectBase* object);
    // Every partner node with that partner ID.
    static void setFocusOnObject(QTreeWidget* tree, int id);
    // Every partner node whose remote-control ID is address (compared without blanks, Halvora::addressKey).
    static void setFocusOnObject(QTreeWidget* tree, const QString& address);

    // The nodes that show the records of the class ("Partner" or "PartnerGroup") with the IDs, in the
    // order of the IDs, found in one walk over the tree; an ID that no node shows has none. For finding
    // nodes again after a box, whose event loop may have rebuilt the tree.
    static QList<HVTreeWidgetItem*> nodesShowing(QTreeWidget* tree, const char* className,
                                                 const QList<int>& ids);

    // The records stay owned by their nodes; addresses are compared without blanks.
    static Partner* getPartnerByAddressFromTree(QTreeWidget* tree, const QString& address);
    static bool containsPartnerAddress(QTreeWidget* tree, Partner* partner);
    static bool containsObject(QTreeWidget* tree, DBObjectBase* object);
    // The partners shown below node, depth first in the tree's order.
    static QList<Partner*> getFilteredPartnerListFromNode(QTreeWidgetItem* node);
    static void getPartnerChildsRecursive(QList<Partner*>* list, QTreeWidgetItem* node);

    static bool areSelectedItemsSameDBObjectType(QTreeWidget* tree);
    // item lies somewhere below parent (parent itself excluded), or below a node of list.
    static bool isChildOf(QTreeWidgetItem* item, QTreeWidgetItem* parent);
    static bool isChildOf(QTreeWidgetItem* item, const QList<QTreeWidgetItem*>& list);

    // The names under which the tree's state is saved: class name, ".", the key.
    static QString expandedSettingName(const QTreeWidget* tree);
    static QString selectedSettingName(const QTreeWidget* tree);
};
