#pragma once

#include "zoneoffsets.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

// The modification stamps of many rows, each as the toolkit reads its column (QVariant::toDateTime). SQLite
// hands a stamp as the ISO text of a local date and time, which the toolkit turns into an instant through
// the C library's local time, and that looks at the zone's file again for every stamp: a start with tens
// of thousands of partners spent a fifth of a second on it. Here the zone's offset is found once for each
// stretch of one offset (ZoneOffsets); a text of another form, and a value the driver made a date-time
// itself, go the toolkit's way. The zone's rules are fetched at the second stamp, so that a load of one
// row costs what it did.
class LocalStamps {
public:
    QDateTime read(const QVariant& value);

private:
    std::optional<ZoneOffsets> offsets;
    bool readOne = false;
};
