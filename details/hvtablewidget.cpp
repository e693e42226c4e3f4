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

// The kind of most rows becomes the rows' default height, which sets every row (the rows a fill makes have
// the default height); the rows of the other kinds are set one by one.
void HVTableWidget::fitRowsToContents(const QList<int>& kindOfRow)
{
    QList<int> firstRowOfKind;
    QList<int> rowsOfKind;
    for (int row = 0; row < kindOfRow.size(); ++row) {
        const int kind = kindOfRow.at(row);
        if (kind >= firstRowOfKind.size()) {
            firstRowOfKind.resize(kind + 1, -1);
            rowsOfKind.resize(kind + 1, 0);
        }
        if (firstRowOfKind.at(kind) < 0)
            firstRowOfKind[kind] = row;
        ++rowsOfKind[kind];
    }
    if (firstRowOfKind.isEmpty())
        return;
    QHeaderView* rows = verticalHeader();
    QList<int> heightOfKind;
    for (const int row : std::as_const(firstRowOfKind))
        heightOfKind << (row < 0 ? 0 : qMax(sizeHintForRow(row), rows->sectionSizeHint(row)));
    const int mostRows = int(std::max_element(rowsOfKind.cbegin(), rowsOfKind.cend()) - rowsOfKind.cbegin());
    const int commonHeight = heightOfKind.at(mostRows);
    if (rows->defaultSectionSize() != commonHeight)
        rows->setDefaultSectionSize(commonHeight);
    for (int row = 0; row < kindOfRow.size(); ++row) {
        const int height = heightOfKind.at(kindOfRow.at(row));
        if (height != commonHeight)
            rows->resizeSection(row, height);
    }
}

// The editor of a cell is open on the current cell: opening one makes its cell current, and moving on
// closes it.
QTableWidgetItem* HVTableWidget::commitOpenEditor()
{
    if (state() != EditingState)
        return nullptr;
    const QModelIndex edited = currentIndex();
    QWidget* editor = indexWidget(edited);
    if (!editor)
        return nullptr;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return item(edited.row(), edited.column());
}

void HVTableWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    BlockSignals blocked(this);
    sortColumn(logicalIndex, order);
}

// The instant a cell of a time carries: its local text would be the same twice in the hour that the
// clocks go back.
QDateTime HVTableWidget::timeOf(const QTableWidgetItem* cell)
{
    const QVariant instant = cell->data(TableHelper::InstantRole);
    return instant.isValid() ? instant.toDateTime() : QDateTimeHelper::fromLocaleDateTimeString(cell->text());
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
                blocks.last().append({cell, timeOf(cell)});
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
