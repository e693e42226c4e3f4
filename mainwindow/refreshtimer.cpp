#include "refreshtimer.h"

#include "appsettings.h"
#include "connectionimporter.h"
#include "dbobjectmanager.h"
#include "importprogress.h"
#include "modalhold.h"
#include "recordingsimporter.h"

#include <QTimer>
#include <QWidget>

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
    // Its rebuild of the view would free what a write holds while it asks the user.
    if (ModalHold::postpones(this, &RefreshTimer::import))
        return;
    // A long pass lets the timers run while it shows its progress: this tick comes again later.
    if (ConnectionImporter::isPassRunning())
        return;
    // Nothing can be stored while the database is not open (another program holds it): the tick that
    // follows its opening imports all.
    if (!DBObjectManager::isInitialized())
        return;
    bool newConnections = false;
    {
        ImportProgress progress(qobject_cast<QWidget*>(parent()));
        newConnections = importer->import([&progress](qint64 lines) { progress.linesRead(lines); });
    }
    // Both run on every tick, whatever the first one found.
    const bool newRecordings = rescanRecordings();
    if ((newConnections || newRecordings) && !DBObjectManager::current()->wasTabEditing())
        emit refresh();
}
