#pragma once

// Whether the digits of a shown text, from a position on, read left to right as a left-to-right view
// lays the text out: each stands right of the one before (the bidirectional algorithm may show a run
// of them in reverse order).

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

inline bool digitsReadLeftToRight(const QString& shown, int from, const QFont& font = QFont())
{
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal previous = -1;
    for (int i = from; i < shown.size(); ++i) {
        if (!shown.at(i).isDigit())
            continue;
        const qreal x = line.cursorToX(i);
        if (x <= previous)
            return false;
        previous = x;
    }
    return true;
}
