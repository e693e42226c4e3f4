#include "tablehelper.h"

#include <QLocale>
#include <QTableWidget>

#include <algorithm>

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

bool TableHelper::isPlainText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0xff; });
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
