#pragma once

#include <QDate>
#include <QStringView>
#include <QTime>

// The date and the time of day written as "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-ddTHH:mm:ss.zzz", the forms in
// which the toolkit writes a date-time into SQLite (a UTC one with a "Z" after them), read digit by digit:
// the toolkit's own reading tries the text against the ISO forms one by one, which counts where tens of
// thousands of rows are read. False, and both left as they were, for any other text (with a zone, a blank
// for the T, other digits of the second, a day or an hour that does not exist).
class IsoDateTimeText {
public:
    static bool split(QStringView text, QDate* date, QTime* time);
    // The number written by the ASCII digits at [from, from + count) of text, or -1 when one of them is no
    // such digit.
    static int digits(QStringView text, qsizetype from, qsizetype count);
};
