#include "tablehelper.h"

#include <QLocale>
#include <QTableWidget>

int TableHelper::rowKind(const QTableWidget* table, int row)
{
    return table->columnSpan(row, rowKindColumn);
}

void TableHelper::resetSpanForRow(QTableWidget* table, int row)
{
    if (!table)
        return;
    // A 1 x 1 span on a cell that no span covers is refused with a warning, so only spans are reset.
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->rowSpan(row, column) > 1 || table->columnSpan(row, column) > 1)
            table->setSpan(row, column, 1, 1);
    }
}

QString TableHelper::storedText(const QTableWidgetItem* cell)
{
    if (!cell)
        return QString();
    const QVariant stored = cell->data(StoredTextRole);
    return stored.isValid() ? stored.toString() : cell->text();
}

QString TableHelper::costsText(double costs)
{
    return QLocale::system().toString(costs, 'f', 2);
}

QIcon TableHelper::recordingIcon()
{
    static const QIcon icon(QStringLiteral(":/HVManager/Resources/hvm_movie.png"));
    return icon;
}
