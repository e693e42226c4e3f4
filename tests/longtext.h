#pragma once

// A text longer than a line edit takes by default (32,767 characters), as another program may store it:
// the start given, digits up to the size, and "END", so that a cut text shows at once.

#include <QString>

inline QString longText(const QString& start, int size)
{
    QString text = start;
    while (text.size() < size - 3)
        text += QString::number(text.size() % 10);
    return text + QStringLiteral("END");
}
