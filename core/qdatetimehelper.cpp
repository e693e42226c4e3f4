/*
 * Converts date-times to and from text in the system locale's short date and time formats, with
 * one space between the date and the time of day.
 */
#include "qdatetimehelper.h"

#include <QLocale>
#include <QStringBuilder>

QString QDateTimeHelper::toLocaleDateTimeString(const QDateTime& dt)
{
    const QLocale locale = QLocale::system();
    // The date and the time are formatted separately and then joined, the same layout that
    // fromLocaleDateTimeString builds its parsing format from.
    return joinDateAndTime(locale.toString(dt.date(), QLocale::ShortFormat),
                           locale.toString(dt.time(), QLocale::ShortFormat));
}

QString QDateTimeHelper::joinDateAndTime(const QString& date, const QString& time)
{
    // Built in one piece: a table joins one for every start and finish it shows.
    return date % QLatin1Char(' ') % time;
}

QDateTime QDateTimeHelper::fromLocaleDateTimeString(const QString& text)
{
    const QLocale locale = QLocale::system();
    // The format is the short date format, a space and the short time format; text of another
    // layout gives an invalid QDateTime.
    const QString format = QStringLiteral("%1 %2").arg(locale.dateFormat(QLocale::ShortFormat),
                                                       locale.timeFormat(QLocale::ShortFormat));
    return QDateTime::fromString(text, format);
}
