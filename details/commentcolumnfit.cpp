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
    // The narrowest any column may be (the partner's, giving way): a few letters and the "..." that says
    // more is there. The style's own minimum is made of the font's widest glyph and is wider than that.
    header->setMinimumSectionSize(4 * header->fontMetrics().averageCharWidth() +
                                  2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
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
    // The comment keeps at least its header's width; the dates, numbers and user names keep their texts.
    const int room = table->viewport()->width() - others - headerWidth(commentColumn);
    header->resizeSection(partnerColumn,
                          qMax(header->minimumSectionSize(), qMin(partnerContentsWidth, room)));
}
