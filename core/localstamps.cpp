/*
 * A split ISO stamp becomes an instant through cached ZoneOffsets, except the first, which like
 * every unsplit value goes through QVariant::toDateTime.
 */
#include "localstamps.h"

#include "isodatetimetext.h"

QDateTime LocalStamps::read(const QVariant& value)
{
    QDate date;
    QTime time;
    if (value.typeId() != QMetaType::QString || !IsoDateTimeText::split(value.toString(), &date, &time))
        return value.toDateTime();
    if (!offsets) {
        if (!readOne) {
            readOne = true;
            return value.toDateTime();
        }
        offsets.emplace(QTimeZone::systemTimeZone());
    }
    return offsets->fromWallClock(date, time);
}
