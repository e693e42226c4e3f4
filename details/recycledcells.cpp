/*
 * Pools the ConnectionCells of a table's previous fill: takeFrom empties the table into the pool,
 * make hands pooled cells out with new contents before it allocates any, and clear or the
 * destructor deletes whatever was not handed out again.
 */
#include "recycledcells.h"

#include "connectioncell.h"

#include <QSignalBlocker>
#include <QTableWidget>

RecycledCells::~RecycledCells()
{
    clear();
}

void RecycledCells::clear()
{
    qDeleteAll(kept);
    kept.clear();
}

void RecycledCells::takeFrom(QTableWidget* table)
{
    // Without the blocker each takeItem would signal a change of the model; the block is lifted
    // when the function returns.
    const QSignalBlocker quiet(table->model());
    kept.reserve(kept.size() + qsizetype(table->rowCount()) * table->columnCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem* cell = table->takeItem(row, column);
            auto* reusable = dynamic_cast<ConnectionCell*>(cell);
            // An empty position comes back null and fails the cast, and deleting null does
            // nothing.
            if (reusable && reusable->holdsOnlyItsMembers())
                kept.append(reusable);
            else
                delete cell;
        }
    }
}

ConnectionCell* RecycledCells::make(const QString& text, Qt::ItemFlags flags, Qt::Alignment alignment,
                                    int connectionID, const QDateTime& instant)
{
    if (kept.isEmpty())
        return new ConnectionCell(text, flags, alignment, connectionID, instant);
    ConnectionCell* cell = kept.takeLast();
    cell->reset(text, flags, alignment, connectionID, instant);
    return cell;
}
