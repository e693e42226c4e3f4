#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <Qt>

class ConnectionCell;
class QTableWidget;

// The cells of a table's last fill, taken out of it so that its next fill gives them new contents: a
// refill of a page of tens of thousands of rows makes and frees no more cells than it adds or leaves
// over. Only cells that hold nothing but their members are kept (ConnectionCell::holdsOnlyItsMembers:
// an edited comment, a new price, a bold label, a marker with its icon are not); what the fill does not
// take again is deleted when it ends.
class RecycledCells {
public:
    RecycledCells() = default;
    RecycledCells(const RecycledCells&) = delete;
    RecycledCells& operator=(const RecycledCells&) = delete;
    ~RecycledCells();

    // Takes every cell out of the table, without a signal of its model for each; the table is left
    // with its rows and no cells.
    void takeFrom(QTableWidget* table);

    // A kept cell with these contents, or a new one.
    ConnectionCell* make(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment = {},
                         int connectionID = 0, const QDateTime& instant = QDateTime());
    // Deletes the kept cells that were not taken again.
    void clear();

private:
    QList<ConnectionCell*> kept;
};
