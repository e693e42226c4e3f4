#pragma once

#include <QDate>
#include <QPair>

// The date ranges that the calendar button of the Connections page offers, counted from today.
class DateRangePreset {
public:
    enum Preset { Today, CurrentWeek, CurrentMonth, CurrentYear };

    // The first and the last day of the preset's range around the day: the day itself, its week from
    // Monday to Sunday, its month or its year.
    static QPair<QDate, QDate> range(Preset preset, const QDate& today);

    // Today by the system clock, or the day a test set.
    static QDate today();
    // Tests only: the day that counts as today; a null date goes back to the system clock.
    static void setTodayForTesting(const QDate& day);

private:
    static QDate fixedToday;
};
