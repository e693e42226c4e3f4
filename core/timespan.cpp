/*
 * Formats a second count as "dd:hh:mm:ss"; for example, 90061 seconds gives "01:01:01:01", and
 * more than 99 days take more digits.
 */
#include "timespan.h"

#include <QStringList>

namespace {

QString twoDigits(int part)
{
    return QString::number(part).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString TimeSpan::toString() const
{
    const int s = totalSeconds;
    return QStringList{twoDigits(s / 86400), twoDigits((s % 86400) / 3600), twoDigits((s % 3600) / 60),
                       twoDigits(s % 60)}
        .join(QLatin1Char(':'));
}
