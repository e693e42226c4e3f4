#pragma once

#include <QDateTime>
#include <QTableWidget>

// The connections table of the details pane's Connections page. A click on a column header sorts the data
// rows within each group of the table only: group headers and summary rows keep their places.
class HVTableWidget : public QTableWidget {
    Q_OBJECT

public:
    // A cell to sort, with its time read once when it shows one.
    struct SortCell {
        QTableWidgetItem* item = nullptr;
        QDateTime time;
    };

    explicit HVTableWidget(QWidget* parent = nullptr);
    HVTableWidget(int rows, int columns, QWidget* parent = nullptr);

    // Whether the last fill grouped the rows.
    void setGrouped(bool grouped) { groupedRows = grouped; }
    bool isGrouped() const { return groupedRows; }

    // Every shown column but the one given as wide as its contents on screen need, as
    // resizeColumnToContents() makes it, each text of plain cells measured once (SizingDelegate).
    void fitColumnsToContents(int exceptColumn);
    // Every row of a new fill as high as its contents need, as resizeRowsToContents() makes them, without
    // measuring each of a hundred thousand rows: the rows of one kind (RowHeightKinds, by row) are as high
    // as each other, so one row of each kind is measured.
    void fitRowsToContents(const QList<int>& kindOfRow);

    // Stores what the user typed into the editor that is open on a cell into that cell, as Enter does, and
    // closes the editor; the cell, or null when no editor was open.
    QTableWidgetItem* commitOpenEditor();

    void sortColumn(int column, Qt::SortOrder order);
    // Cells of times compare by the instants they show (TableHelper::InstantRole), cells whose texts are
    // both local date-times by those, any others by text.
    static bool itemLessThan(const SortCell& a, const SortCell& b);
    static bool itemGreaterThan(const SortCell& a, const SortCell& b) { return itemLessThan(b, a); }

public slots:
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

private:
    static QDateTime timeOf(const QTableWidgetItem* cell);
    void initialize();
    void reorderRows(const QList<SortCell>& cells);

    bool groupedRows = false;
};
