// The main window's way to the portable export. The Extras menu's original entry "Export Manager
// Portable..." stays hidden and unconnected; the export is offered by an entry of its own, which goes with
// the Extras menu in read-only mode.

#include "exportmanagerform.h"
#include "hvmanager.h"

void HVManager::exportManager()
{
    ExportManagerForm form(this);
    form.exec();
}
