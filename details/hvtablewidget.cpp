#include "hvtablewidget.h"

#include "blocksignals.h"
#include "qdatetimehelper.h"
#include "sizingdelegate.h"
#include "tablehelper.h"

#include <QHeaderView>

#include <algorithm>

HVTableWidget::HVTableWidget(QWidget* parent) : QTableWidget(parent)
{
    initialize();
}

HVTableWidget::HVTableWidget(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    initialize();
}

void HVTableWidget::initialize()
{
    setSortingEnabled(false);
    setWordWrap(false);
    setItemDelegate(new SizingDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &HVTableWidget::sortIndicatorChanged);
}

// The rows on screen decide the widths, as they did in the toolkit's sizing before it learned to look up
// to a thousand rows beyond them (and so laid out thousands of texts for each fill of a long table). A
// table that is not on screen has no rows on screen: the toolkit's look beyond them stays for it.
void HVTableWidget::fitColumnsToContents(int exceptColumn)
{
    constexpr int toolkitPrecision = 1000;
    horizontalHeader()->setResizeContentsPrecision(isVisible() ? 0 : toolkitPrecision);
    SizingDelegate::Measuring measuring(*static_cast<SizingDelegate*>(itemDelegate()));
    for (int column = 0; column < columnCount(); ++column) {
        if (column != exceptColumn && !isColumnHidden(column))
            resizeColumnToContents(column);
    }
}

// Texts do not wrap, so all plain rows are as high as one of them. The rows a fill makes have the rows'
// default height, so that height becomes the default (which sets every row).
void HVTableWidget::fitRowsToContents(const QList<int>& measuredRows)
{
    int plainRow = 0;
    for (const int measured : measuredRows) {
        if (measured != plainRow)
            break;
        ++plainRow;
    }
    if (plainRow < rowCount()) {
        const int plainHeight = sizeHintForRow(plainRow);
        if (verticalHeader()->defaultSectionSize() != plainHeight)
            verticalHeader()->setDefaultSectionSize(plainHeight);
    }
    for (const int measured : measuredRows)
        resizeRowToContents(measured);
}

void HVTableWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    BlockSignals blocked(this);
    sortColumn(logicalIndex, order);
}

bool HVTableWidget::itemLessThan(const SortCell& a, const SortCell& b)
{
    if (a.time.isValid() && b.time.isValid())
        return a.time < b.time;
    return *a.item < *b.item;
}

// The data rows between two summary rows form a block (a group, or the whole ungrouped table); each block
// is sorted on its own.
void HVTableWidget::sortColumn(int column, Qt::SortOrder order)
{
    QList<QList<SortCell>> blocks(1);
    int previousKind = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const int kind = TableHelper::rowKind(this, row);
        if (kind == TableHelper::DataRow) {
            if (QTableWidgetItem* cell = item(row, column))
                blocks.last().append({cell, QDateTimeHelper::fromLocaleDateTimeString(cell->text())});
        } else if (kind == TableHelper::GroupHeaderRow && previousKind == TableHelper::SummaryRow) {
            blocks.append(QList<SortCell>());
        }
        previousKind = kind;
    }
    for (QList<SortCell>& block : blocks) {
        if (block.isEmpty())
            continue;
        if (order == Qt::AscendingOrder)
            std::stable_sort(block.begin(), block.end(), itemLessThan);
        else
            std::stable_sort(block.begin(), block.end(), itemGreaterThan);
        reorderRows(block);
    }
}

// Puts the rows of the sorted cells in the order of the cells, over the rows they took up; each row keeps
// its height.
void HVTableWidget::reorderRows(const QList<SortCell>& cells)
{
    QList<int> rows;
    rows.reserve(cells.size());
    for (const SortCell& cell : cells)
        rows << cell.item->row();
    QList<int> targets = rows;
    std::sort(targets.begin(), targets.end());

    QList<QList<QTableWidgetItem*>> contents;
    QList<int> heights;
    contents.reserve(rows.size());
    for (int row : std::as_const(rows)) {
        QList<QTableWidgetItem*> items;
        for (int column = 0; column < columnCount(); ++column)
            items << takeItem(row, column);
        contents << items;
        heights << rowHeight(row);
    }
    for (qsizetype k = 0; k < targets.size(); ++k) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* moved = contents.at(k).at(column))
                setItem(targets.at(k), column, moved);
        }
        setRowHeight(targets.at(k), heights.at(k));
    }
}
