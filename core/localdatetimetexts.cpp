#include "localdatetimetexts.h"

#include "qdatetimehelper.h"

#include <algorithm>
#include <limits>

LocalDateTimeTexts::LocalDateTimeTexts(const QTimeZone& zone) : zone(zone) {}

QString LocalDateTimeTexts::text(const QDateTime& utc)
{
    const QDateTime local = wallClock(utc);
    const QString& date = dateTexts.text(
        local.date(), [this](QDate day) { return locale.toString(day, QLocale::ShortFormat); });
    return QDateTimeHelper::joinDateAndTime(date, timeText(local.time()));
}

QString LocalDateTimeTexts::timeText(const QTime& time)
{
    const auto format = [this](QTime value) { return locale.toString(value, QLocale::ShortFormat); };
    if (!time.isValid() || time.msec() != 0)
        return format(time);
    if (secondTexts.isEmpty())
        secondTexts.resize(24 * 60 * 60);
    QString& text = secondTexts[time.msecsSinceStartOfDay() / 1000];
    if (text.isNull())
        text = format(time);
    return text;
}

QDateTime LocalDateTimeTexts::wallClock(const QDateTime& utc)
{
    const qint64 msecs = utc.toMSecsSinceEpoch();
    if (utc.isValid() && msecs >= offsetFrom && msecs < offsetUntil)
        return QDateTime::fromMSecsSinceEpoch(msecs + offsetSeconds * qint64(1000), Qt::UTC);
    const QDateTime local = utc.toTimeZone(zone);
    // Before 1970 the toolkit gives a zone its standard offset whatever its rules say, and a zone that
    // tells no transitions tells no stretch either: such times are converted one by one.
    if (local.isValid() && msecs >= 0 && zone.hasTransitions()) {
        const QTimeZone::OffsetData before = zone.previousTransition(utc.addMSecs(1));
        const QTimeZone::OffsetData after = zone.nextTransition(utc);
        offsetFrom = before.atUtc.isValid() ? std::max<qint64>(0, before.atUtc.toMSecsSinceEpoch()) : 0;
        offsetUntil =
            after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        offsetSeconds = local.offsetFromUtc();
    }
    return local;
}
