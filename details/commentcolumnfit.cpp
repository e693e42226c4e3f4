#include "commentcolumnfit.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

CommentColumnFit::CommentColumnFit(QTableView* table, int partnerColumn, int commentColumn)
    : QObject(table), table(table), partnerColumn(partnerColumn), commentColumn(commentColumn)
{
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(commentColumn, QHeaderView::Stretch);
    // The style's own minimum is made of the font's widest glyph and can be wider than the word.
    header->setMinimumSectionSize(headerWidth(commentColumn));
    table->viewport()->installEventFilter(this);
}

void CommentColumnFit::columnsSized()
{
    partnerContentsWidth = table->horizontalHeader()->sectionSize(partnerColumn);
    fit();
}

bool CommentColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table->viewport() && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

int CommentColumnFit::headerWidth(int column) const
{
    const QHeaderView* header = table->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
    return header->fontMetrics().horizontalAdvance(text) + 3 * margin + mark;
}

void CommentColumnFit::fit()
{
    if (partnerContentsWidth <= 0)
        return;
    QHeaderView* header = table->horizontalHeader();
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != partnerColumn && column != commentColumn && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    const int room = table->viewport()->width() - others - header->minimumSectionSize();
    header->resizeSection(partnerColumn, qMax(headerWidth(partnerColumn), qMin(partnerContentsWidth, room)));
}
