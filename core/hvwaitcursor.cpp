/*
 * Works through QApplication's override-cursor stack: setWait pushes the busy cursor and restore
 * pops one, so each restore must be followed by a setWait before the destructor pops again.
 */
#include "hvwaitcursor.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

HVWaitCursor::HVWaitCursor()
{
    setWait();
}

HVWaitCursor::~HVWaitCursor()
{
    restore();
}

void HVWaitCursor::restore()
{
    QApplication::restoreOverrideCursor();
}

void HVWaitCursor::setWait()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HVWaitCursor::showNow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // repaint draws at once instead of scheduling a paint event, which lets the windows update
    // without the event loop.
    for (QWidget* window : windows) {
        if (window->isVisible())
            window->repaint();
    }
}
