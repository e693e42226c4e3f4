#pragma once

// The baseline of the benchmarks that build the partner tree: what a plain program does to show the same
// tree, one joined SELECT of the groups and one of the partners with their ID records and Remote Desktop
// rows (every value read), and a plain QTreeWidget with a node of the same text for every group and
// partner under the same parent ("All partner" with "Unknown partner", the groups nested, the partners in
// their groups), sorted and the root expanded and selected.

#include "benchdatabase.h"

#include <QHash>
#include <QSqlDatabase>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace PlainTree {

// Clears the tree and builds it anew from the connection's database; the number of nodes made.
inline int build(const QSqlDatabase& db, QTreeWidget* tree)
{
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, QStringList{QStringLiteral("All partner")});
    auto* unknown = new QTreeWidgetItem(root, QStringList{QStringLiteral("Unknown partner")});
    int nodes = 2;

    QHash<int, QTreeWidgetItem*> groups;
    QHash<int, int> parents;
    QSqlQuery groupRows(db);
    groupRows.setForwardOnly(true);
    groupRows.exec(QStringLiteral("SELECT * FROM PartnerGroup WHERE IsDeleted = 0"));
    while (groupRows.next()) {
        const QSqlRecord row = groupRows.record();
        const int id = row.value(QStringLiteral("ID")).toInt();
        groups.insert(id, new QTreeWidgetItem(QStringList{row.value(QStringLiteral("Name")).toString()}));
        parents.insert(id, row.value(QStringLiteral("ParentGroup_ID")).toInt());
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QTreeWidgetItem* parent = groups.value(parents.value(it.key()), root);
        parent->addChild(it.value());
    }
    nodes += int(groups.size());

    QSqlQuery partnerRows(db);
    partnerRows.setForwardOnly(true);
    partnerRows.exec(
        QStringLiteral("SELECT Partner.*, Halvora.Address, Halvora.Password, Halvora.M_ID, Halvora.Q_ID, "
                       "RemoteDesktop.* FROM Partner LEFT JOIN Halvora ON Halvora.Partner_ID = "
                       "Partner.ID LEFT JOIN RemoteDesktop ON RemoteDesktop.Partner_ID = Partner.ID WHERE "
                       "Partner.IsDeleted = 0"));
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> children;
    while (partnerRows.next()) {
        const QSqlRecord row = partnerRows.record();
        for (int column = 0; column < row.count(); ++column)
            benchmark::DoNotOptimize(row.value(column));
        const QString name = row.value(QStringLiteral("Name")).toString();
        const QString address = row.value(QStringLiteral("Address")).toString();
        const int group = row.value(QStringLiteral("PartnerGroup_ID")).toInt();
        QTreeWidgetItem* parent = group > 0 ? groups.value(group) : (name.isEmpty() ? unknown : root);
        if (!parent || (parent == unknown && row.isNull(QStringLiteral("Address"))))
            continue;
        const QString text = name.isEmpty()      ? address
                             : address.isEmpty() ? name
                                                 : QStringLiteral("%1 (%2)").arg(name, address);
        children[parent] << new QTreeWidgetItem(QStringList{text});
        ++nodes;
    }
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        it.key()->addChildren(it.value());

    tree->sortItems(0, Qt::AscendingOrder);
    root->setExpanded(true);
    tree->setCurrentItem(root, 0, QItemSelectionModel::ClearAndSelect);
    tree->resizeColumnToContents(0);
    return nodes;
}

} // namespace PlainTree
