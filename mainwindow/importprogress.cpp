#include "importprogress.h"

#include "appsettings.h"

#include <QLocale>

namespace {

// A pass shorter than this shows nothing.
constexpr qint64 showAfterMs = 1000;
// How often the windows get their turn: often enough to paint and to answer their timers, rarely enough
// to cost the pass nothing worth telling.
constexpr qint64 turnEveryMs = 50;

} // namespace

ImportProgress::ImportProgress(QWidget* parent) : parent(parent)
{
    clock.start();
}

ImportProgress::~ImportProgress() = default;

void ImportProgress::linesRead(qint64 lines)
{
    const qint64 now = clock.elapsed();
    if (now - lastTurn < turnEveryMs)
        return;
    lastTurn = now;
    if (!box && now >= showAfterMs) {
        box = std::make_unique<QProgressDialog>(parent);
        box->setObjectName(QLatin1String(boxName));
        box->setWindowTitle(AppSettings::getApplicationTitle(false));
        // Nothing of a pass can be kept without the rest of it (one transaction): it cannot be cancelled.
        box->setCancelButton(nullptr);
        box->setRange(0, 0);
        box->setMinimumDuration(0);
        box->show();
    }
    if (box)
        box->setLabelText(tr("Importing connections: %1 lines read").arg(QLocale().toString(lines)));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
