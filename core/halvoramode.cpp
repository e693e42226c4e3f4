#include "halvoramode.h"

#include "toolkitdebug.h"

HalvoraMode::HalvoraMode() = default;

HalvoraMode::~HalvoraMode()
{
    qCDebug(hvToolkit) << "Object destroyed: HalvoraMode";
}

// The display text comes from the ID, so that it follows the program's language rather than the row.
QString HalvoraMode::name() const
{
    switch (ID) {
    case 1:
        return tr("Remote control");
    case 2:
        return tr("Presentation");
    case 3:
        return tr("File transfer");
    case 4:
        return tr("VPN");
    default:
        return QString();
    }
}
