#include "hvmanager.h"

#include "appsettings.h"
#include "dbobjectmanager.h"

HVManager::HVManager(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    setWindowTitle(AppSettings::getApplicationTitle(false));
    resize(800, 600);
}

HVManager::~HVManager()
{
    DBObjectManager::dispose();
}
