#include "daterangepreset.h"

// Null until a test sets it, so today() reads the system clock.
QDate DateRangePreset::fixedToday;

QPair<QDate, QDate> DateRangePreset::range(Preset preset, const QDate& today)
{
    QDate first = today;
    switch (preset) {
    case Today:
        return {today, today};
    case CurrentWeek:
        // dayOfWeek counts Monday as 1, so a Wednesday (3) goes back two days to its Monday.
        first = today.addDays(-(today.dayOfWeek() - 1));
        return {first, first.addDays(6)};
    case CurrentMonth:
        first = QDate(today.year(), today.month(), 1);
        return {first, first.addDays(first.daysInMonth() - 1)};
    case CurrentYear:
        first = QDate(today.year(), 1, 1);
        return {first, first.addDays(first.daysInYear() - 1)};
    }
    // Reached only for a value outside the enum.
    return {today, today};
}

QDate DateRangePreset::today()
{
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void DateRangePreset::setTodayForTesting(const QDate& day)
{
    fixedToday = day;
}
