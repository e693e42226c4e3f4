#include "zoneoffsets.h"

#include <algorithm>
#include <limits>

namespace {

// No zone's offset changes by a day; a wall-clock time further than that from either end of a stretch
// can only mean the one instant inside it (a time in the hour that a change repeats or skips lies
// nearer than that to its end).
constexpr qint64 unambiguousMargin = 24LL * 60 * 60 * 1000;

} // namespace

ZoneOffsets::ZoneOffsets(const QTimeZone& zone) : zone(zone) {}

QDateTime ZoneOffsets::wallClock(const QDateTime& utc)
{
    const qint64 msecs = utc.toMSecsSinceEpoch();
    if (utc.isValid() && msecs >= offsetFrom && msecs < offsetUntil)
        return QDateTime::fromMSecsSinceEpoch(msecs + offsetSeconds * qint64(1000), Qt::UTC);
    const QDateTime local = utc.toTimeZone(zone);
    if (local.isValid())
        learnStretch(utc, local.offsetFromUtc());
    return local;
}

QDateTime ZoneOffsets::fromWallClock(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 msecs = wall - offsetSeconds * qint64(1000);
    if (offsetUntil > offsetFrom && msecs >= offsetFrom + unambiguousMargin &&
        msecs < offsetUntil - unambiguousMargin)
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offsetSeconds);
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        learnStretch(local, local.offsetFromUtc());
    return local;
}

void ZoneOffsets::learnStretch(const QDateTime& instant, int offsetFromUtc)
{
    // Before 1970 the toolkit gives a zone its standard offset whatever its rules say, and a zone that
    // tells no transitions tells no stretch either: such times are converted one by one.
    const qint64 msecs = instant.toMSecsSinceEpoch();
    if (msecs < 0 || !zone.hasTransitions())
        return;
    const QTimeZone::OffsetData before = zone.previousTransition(instant.addMSecs(1));
    const QTimeZone::OffsetData after = zone.nextTransition(instant);
    offsetFrom = before.atUtc.isValid() ? std::max<qint64>(0, before.atUtc.toMSecsSinceEpoch()) : 0;
    offsetUntil =
        after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    offsetSeconds = offsetFromUtc;
}
