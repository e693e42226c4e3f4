#pragma once

// For tests of the program's start (ApplicationStart::run in the test's process): notes whether the main
// window was shown, lets the test look at it then, and closes it, which ends the event loop and so the run.

#include "hvmanager.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

class MainWindowWatcher : public QObject {
public:
    explicit MainWindowWatcher(std::function<void(HVManager*)> whenShown = nullptr)
        : whenShown(std::move(whenShown))
    {
        qApp->installEventFilter(this);
    }

    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<HVManager*>(watched)) {
            shown = true;
            auto* window = static_cast<HVManager*>(watched);
            QTimer::singleShot(0, window, [this, window] {
                if (whenShown)
                    whenShown(window);
                window->close();
            });
        }
        return false;
    }

private:
    std::function<void(HVManager*)> whenShown;
};
