#include "refreshtimer.h"

#include "appsettings.h"
#include "connectionimporter.h"
#include "dbobjectmanager.h"
#include "recordingsimporter.h"

#include <QTimer>

namespace {

// The portable copy keeps no recordings; its scan counts as finding nothing new.
bool rescanRecordings()
{
    return !AppSettings::isManagerPortable() &&
           RecordingsImporter::FindSessionRecords(AppSettings::getCurrentSessionFolder());
}

} // namespace

RefreshTimer::RefreshTimer(int interval, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("refreshTimer"));
    // The first passes are not reported: the window builds its tree after this.
    importer = new ConnectionImporter(this);
    rescanRecordings();
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("importTimer"));
    connect(timer, &QTimer::timeout, this, &RefreshTimer::import);
    timer->start(interval);
}

RefreshTimer::~RefreshTimer()
{
    timer->stop();
}

void RefreshTimer::import()
{
    // Both run on every tick, whatever the first one found.
    const bool newConnections = importer->import();
    const bool newRecordings = rescanRecordings();
    if ((newConnections || newRecordings) && !DBObjectManager::current()->wasTabEditing())
        emit refresh();
}
