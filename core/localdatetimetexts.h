#pragma once

#include "textmemo.h"
#include "zoneoffsets.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// The texts QDateTimeHelper::toLocaleDateTimeString gives for many UTC times shown in one time zone, made
// for a table of tens of thousands of them: a month's times fall on a few dozen days and a day has 86,400
// seconds, so each day's text and each whole second's are formatted once, and the zone's rules are looked
// up once for every stretch of time with one offset from UTC instead of for every time (ZoneOffsets).
class LocalDateTimeTexts {
public:
    explicit LocalDateTimeTexts(const QTimeZone& zone = QTimeZone::systemTimeZone());

    // QDateTimeHelper::toLocaleDateTimeString(utc.toTimeZone(zone)).
    QString text(const QDateTime& utc);

    // Shows the times in zone from now on. The texts of days and seconds already made stay: they are the
    // locale's alone, which stays the same while the program runs.
    void useZone(const QTimeZone& zone);

private:
    QString timeText(const QTime& time);

    QLocale locale = QLocale::system();
    ZoneOffsets offsets;
    TextMemo<QDate> dateTexts;
    // By the second of the day, filled as they come (a hash of that many would cost more than it saves).
    QList<QString> secondTexts;
};
