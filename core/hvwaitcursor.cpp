#include "hvwaitcursor.h"

#include <QApplication>
#include <QCursor>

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
