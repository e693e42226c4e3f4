#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

#include <vector>

class HVTreeWidget;
class QTreeWidgetItem;

// The filter of the partner tree: shows the nodes that match a text (a partner by its name or its
// remote-control ID, a group by its name, letter case aside; IDs without their blanks, Halvora::addressKey)
// or have a match below them, and hides the others.
//
// What a pass reads is kept in arrays in the order of the tree: each node's texts folded for letter
// case, its parent, its place, and whether the view hides it. Over a team's 50,000 nodes a pass through
// the nodes' own scattered objects spent most of its time waiting for memory, and asking the view which
// rows it hides cost as much again; through these arrays a pass reads its data in sequence and asks the
// view nothing. The arrays are built at the first pass after the tree changed: rows put in, taken out
// or moved, a node's text or its record stored anew.
class TreeFilter : public QObject {
    Q_OBJECT

public:
    explicit TreeFilter(HVTreeWidget* tree);

    // Filters the nodes below root (which stays shown) by text; an empty text shows every node. Rows are
    // set only where their state changes, by their place, which the arrays know. Returns whether the
    // partners listed at and below watched (those shown there, see
    // TreeHelper::getFilteredPartnerListFromNode) are others afterwards.
    bool apply(QTreeWidgetItem* root, const QString& text, QTreeWidgetItem* watched);
    // Drops the arrays, for a caller that showed or hid rows itself.
    void forget();

private:
    struct Node {
        QTreeWidgetItem* item = nullptr;
        QModelIndex index;
        int parent = -1;
        bool partner = false;
        // Where the node's folded name and ID lie in texts; a node without one has length -1.
        int nameBegin = 0;
        int nameLength = -1;
        int idBegin = 0;
        int idLength = -1;
    };

    void build(QTreeWidgetItem* root);
    void addNode(QTreeWidgetItem* item, const QModelIndex& index, int parent);
    int addText(const QString& text);
    // The name against the text, the remote-control ID against the text without its blanks.
    bool matches(const Node& node, QStringView folded, QStringView foldedID) const;
    void textsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    HVTreeWidget* tree;
    QTreeWidgetItem* indexedRoot = nullptr;
    bool built = false;
    std::vector<Node> nodes;
    // Whether the view hides the node now, as the passes set it.
    std::vector<char> hidden;
    // A pass's own states of the nodes, kept for the next pass: freeing them after each made the
    // allocator tidy up after the view's bookkeeping of hidden rows, a tenth of a pass over 50,000 nodes.
    std::vector<char> shown;
    std::vector<char> inside;
    std::vector<char> listed;
    QString texts;
};
