#pragma once

#include <QDateTime>
#include <QString>

// Date-times as text in the system's short date and time formats, and back.
class QDateTimeHelper {
public:
    static QString toLocaleDateTimeString(const QDateTime& dt);
    // The text of a date-time made of the texts of its date and of its time of day.
    static QString joinDateAndTime(const QString& date, const QString& time);
    static QDateTime fromLocaleDateTimeString(const QString& text);
};
