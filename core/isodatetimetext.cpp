/*
 * Parses the two fixed-width date-time forms by checking each separator at its fixed position and
 * reading every field's digits directly.
 */
#include "isodatetimetext.h"

int IsoDateTimeText::digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // For example, "12" read from position 0 with a count of 2 gives 1, then 12.
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool IsoDateTimeText::split(QStringView text, QDate* date, QTime* time)
{
    // Only the two lengths are accepted: 19 characters without milliseconds and 23 with them.
    if (text.size() != 19 && text.size() != 23)
        return false;
    if (text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u'T' || text.at(13) != u':' ||
        text.at(16) != u':' || (text.size() == 23 && text.at(19) != u'.'))
        return false;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    // The 19-character form has no milliseconds, so they count as 0.
    const int msec = text.size() == 23 ? digits(text, 20, 3) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || msec < 0)
        return false;
    const QDate readDate(year, month, day);
    const QTime readTime(hour, minute, second, msec);
    // The digits can still form an impossible value, such as month 13, February 30 or hour 24;
    // QDate and QTime reject these.
    if (!readDate.isValid() || !readTime.isValid())
        return false;
    *date = readDate;
    *time = readTime;
    return true;
}
