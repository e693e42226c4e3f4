#pragma once

// A menu command chosen as a user chooses it: a click on the menu's title in the window's menu bar opens
// the menu, a click on the entry chooses it. Returns once the command is done (a dialog it opens has been
// answered); false when the entry is in none of the menu bar's menus or is not shown.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

inline bool chooseFromMenuBar(QMainWindow* window, QAction* entry)
{
    QMenuBar* bar = window->menuBar();
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !menu->actions().contains(entry))
            continue;
        if (!title->isVisible() || !entry->isVisible())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (!menu->isVisible())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return true;
    }
    return false;
}
