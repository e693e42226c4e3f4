/*
 * Maps each UTC time to the zone's wall clock through ZoneOffsets, takes the day's text from a
 * memo and the time's from a per-second table, and joins them as QDateTimeHelper does.
 */
#include "localdatetimetexts.h"

#include "qdatetimehelper.h"

LocalDateTimeTexts::LocalDateTimeTexts(const QTimeZone& zone) : offsets(zone) {}

QString LocalDateTimeTexts::text(const QDateTime& utc)
{
    const QDateTime local = offsets.wallClock(utc);
    const QString& date = dateTexts.text(
        local.date(), [this](QDate day) { return locale.toString(day, QLocale::ShortFormat); });
    return QDateTimeHelper::joinDateAndTime(date, timeText(local.time()));
}

void LocalDateTimeTexts::useZone(const QTimeZone& zone)
{
    if (offsets.timeZone() != zone)
        offsets = ZoneOffsets(zone);
}

QString LocalDateTimeTexts::timeText(const QTime& time)
{
    const auto format = [this](QTime value) { return locale.toString(value, QLocale::ShortFormat); };
    // Times with milliseconds, and invalid ones, are formatted each time: only whole seconds have
    // a slot.
    if (!time.isValid() || time.msec() != 0)
        return format(time);
    if (secondTexts.isEmpty())
        secondTexts.resize(24 * 60 * 60);
    QString& text = secondTexts[time.msecsSinceStartOfDay() / 1000];
    if (text.isNull())
        text = format(time);
    return text;
}
