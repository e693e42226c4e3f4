#pragma once

// The baseline of the benchmarks that build the partner tree: what a plain program does to show the same
// tree, and nothing more. One SELECT of what the nodes show, the groups' and partners' names and IDs
// (with the parent of each and a partner's remote-control ID, which its text shows), each value read by
// its column's position; and a plain QTreeWidget with a node of the same text for every group and
// partner under the same parent ("All partner" with "Unknown partner", the groups nested, the partners in
// their groups), sorted and the root expanded and selected.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace PlainTree {

// The rows of the groups come first (kind 0), then those of the partners (kind 1).
inline const QString& statement()
{
    static const QString text = QStringLiteral(
        "SELECT 0 AS Kind, ID, Name, ParentGroup_ID, NULL AS Address FROM PartnerGroup WHERE IsDeleted = 0 "
        "UNION ALL SELECT 1, Partner.ID, Partner.Name, Partner.PartnerGroup_ID, Halvora.Address FROM "
        "Partner LEFT JOIN Halvora ON Halvora.Partner_ID = Partner.ID WHERE Partner.IsDeleted = 0 ORDER BY "
        "Kind");
    return text;
}

// Clears the tree and builds it anew from the connection's database; the number of nodes made.
inline int build(const QSqlDatabase& db, QTreeWidget* tree)
{
    enum Column { Kind, ID, Name, Parent, Address };
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, QStringList{QStringLiteral("All partner")});
    auto* unknown = new QTreeWidgetItem(root, QStringList{QStringLiteral("Unknown partner")});
    int nodes = 2;

    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    rows.exec(statement());
    QHash<int, QTreeWidgetItem*> groups;
    QHash<int, int> parents;
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> children;
    bool groupsPlaced = false;
    // Every group goes below its parent once all groups are read, before the first partner.
    const auto placeGroups = [&] {
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            groups.value(parents.value(it.key()), root)->addChild(it.value());
        nodes += int(groups.size());
        groupsPlaced = true;
    };
    while (rows.next()) {
        const QString name = rows.value(Name).toString();
        const int parentID = rows.value(Parent).toInt();
        if (rows.value(Kind).toInt() == 0) {
            const int id = rows.value(ID).toInt();
            groups.insert(id, new QTreeWidgetItem(QStringList{name}));
            parents.insert(id, parentID);
            continue;
        }
        if (!groupsPlaced)
            placeGroups();
        const QVariant address = rows.value(Address);
        QTreeWidgetItem* parent = parentID > 0 ? groups.value(parentID) : (name.isEmpty() ? unknown : root);
        if (!parent || (parent == unknown && address.isNull()))
            continue;
        const QString id = address.toString();
        const QString text = name.isEmpty() ? id
                             : id.isEmpty() ? name
                                            : QStringLiteral("%1 (%2)").arg(name, id);
        children[parent] << new QTreeWidgetItem(QStringList{text});
        ++nodes;
    }
    if (!groupsPlaced)
        placeGroups();
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        it.key()->addChildren(it.value());

    tree->sortItems(0, Qt::AscendingOrder);
    root->setExpanded(true);
    tree->setCurrentItem(root, 0, QItemSelectionModel::ClearAndSelect);
    tree->resizeColumnToContents(0);
    return nodes;
}

} // namespace PlainTree
