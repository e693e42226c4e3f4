#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

// A time zone's offset from UTC for many times in a row, looked up once for every stretch of time with one
// offset instead of for every time: the zone's own rules find the stretch (its transitions before and
// after), and a time inside it is shifted by the stretch's offset. Tens of thousands of times in a table or
// a load cost a few look-ups, where asking the zone or the C library's local time for each cost microseconds
// apiece (the C library looks at the zone's file again for every time).
class ZoneOffsets {
public:
    explicit ZoneOffsets(const QTimeZone& zone = QTimeZone::systemTimeZone());

    const QTimeZone& timeZone() const { return zone; }

    // The date and time of day that utc has in the zone (only date() and time() of the result count).
    QDateTime wallClock(const QDateTime& utc);

    // The instant at which the zone's clocks show date and time, the same instant as the toolkit's own
    // conversion of that local date and time (the C library's, which fromLocal does where no stretch
    // answers for sure: near a change of the offset, before 1970, or in a zone without transitions). The
    // result carries the offset it has there; null when date or time is invalid.
    QDateTime fromWallClock(const QDate& date, const QTime& time);

private:
    // Learns the stretch around the instant, which has the offset offsetFromUtc.
    void learnStretch(const QDateTime& instant, int offsetFromUtc);

    QTimeZone zone;
    // The stretch [offsetFrom, offsetUntil) of milliseconds since 1970 in which the zone is offsetSeconds
    // ahead of UTC; empty until the first time is converted.
    qint64 offsetFrom = 0;
    qint64 offsetUntil = 0;
    int offsetSeconds = 0;
};
