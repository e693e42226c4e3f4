#include "halvoraquality.h"

#include "toolkitdebug.h"

HalvoraQuality::HalvoraQuality() = default;

HalvoraQuality::~HalvoraQuality()
{
    qCDebug(hvToolkit) << "Object destroyed: HalvoraQuality";
}

// The display text comes from the ID, so that it follows the program's language rather than the row.
QString HalvoraQuality::name() const
{
    switch (ID) {
    case 1:
        return tr("Automatic quality selection");
    case 2:
        return tr("Optimize quality");
    case 3:
        return tr("Optimize speed");
    case 4:
        return tr("Custom settings");
    default:
        return QString();
    }
}
