#pragma once

#include <QDateTime>
#include <QString>

// Date-times as text in the system's short date and time formats, and back.
class QDateTimeHelper {
public:
    static QString toLocaleDateTimeString(const QDateTime& dt);
    static QDateTime fromLocaleDateTimeString(const QString& text);
};
