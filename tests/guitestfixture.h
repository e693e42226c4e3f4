#pragma once

// What every test of the main window needs: a real SQLite file filled through the records, the real
// HVManager built on it and shown on the offscreen platform, and helpers that act on the tree the way a
// user does and read the database back afterwards.
//
// Typical use, one fixture per test function:
//
//     GuiTestFixture gui;                           // fresh HOME, working folder and SQLite file
//     const int office = gui.addGroup("Office");    // stored through PartnerGroup::Store
//     const int bob = gui.addPartner("Bob", office, "123 456 789", "secret");
//     HVManager* window = gui.openWindow();         // the database is closed first: the window opens it
//     HVTreeWidgetItem* node = gui.findNode("Bob (123 456 789)");
//     gui.clickNode(node);
//     QTRY_COMPARE(...);                            // the window's own delays, never a sleep
//     gui.closeWindow();                            // closeEvent stores the tree state, the manager closes
//     QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", bob}}), QVariant("Bob"));
//
// Filling: addGroup, addPartner, addConnection, deletePartner, deleteGroup and setReadOnly write through
// the records and FormHelper while no window is open (they open the manager when needed).
// The window: openWindow() builds and shows a new HVManager (a second call after closeWindow() is a
// restart of the program on the same file); window(), tree(), filterEdit(), contextMenu() and
// action(name) give its parts, child<T>(name) any other by object name (the window's timers are
// "filterTimer", "selectionTimer" and "changeCheckTimer", so a test can see whether one still waits).
// The tree: rootNode(), findNode(text), findNode(className, id), shape(node), childTexts(node), clickNode,
// pressInTree (a key with the window active), treeEditor (the in-place editor), doubleClickNode,
// rightClickNode and rightClickAt (with the mouse cursor moved there), and dragNode, a real drag with the
// mouse. The offscreen platform ends every drag at once, so a test program that drags runs on the
// "minimal" platform (its main sets QT_QPA_PLATFORM; see test_treedragdrop.cpp).
// The change poll: holdChangePoll() stops it, so that only pollNow(poll) fires it, once.
// Menus: chooseFromContextMenu(node, caption) right-clicks the node and clicks the entry with the mouse;
// menuEntry and clickMenuEntry serve any open menu.
// The selection: selectNode clicks a node and waits until the details pane, pane(), shows it;
// selectionSettled() waits until the window has reported the selection; clickPage clicks a pane's tab.
// The filter: filter(text) types into the filter field and runs the filter without waiting out its delay.
// Reading back: value() and rows() run a statement on a connection of their own to the same file, so
// they see what the program committed, with the window open or closed.
// The operating-system user is LOGNAME; setUserName() switches it for the settings stored per user.
// A Halvora application is "installed" (an empty "Halvora.app" in the home folder) unless
// removeHalvora() is called before openWindow(), so no locator dialog ever opens.

#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "formhelper.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "hvmanager.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "nativeapi.h"
#include "optionstab.h"
#include "partner.h"
#include "partnergroup.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <memory>

class GuiTestFixture : public DbTestFixture {
public:
    // A little above the window's selection delay.
    static constexpr int selectionTimeout = 2000;

    GuiTestFixture()
    {
        // So that a QSignalSpy can record the window's selection report.
        qRegisterMetaType<HVTreeWidgetItem*>();
        setUserName(QStringLiteral("tester"));
        writeSettings();
        installHalvora();
    }

    ~GuiTestFixture() { closeWindow(); }

    // ---- the operating-system user and the Halvora application

    static void setUserName(const QString& name) { qputenv("LOGNAME", name.toLocal8Bit()); }

    // ---- filling the database through the records (no window open)

    int addGroup(const QString& name, int parentID = -1)
    {
        database();
        return TestData::storeGroup(name, parentID);
    }

    // A partner with its remote-control ID record (address and password may be empty).
    int addPartner(const QString& name, int groupID = -1, const QString& address = QString(),
                   const QString& password = QString(), bool favorite = false)
    {
        database();
        return TestData::storePartner(name, groupID, address, password, favorite)->ID;
    }

    // A connection of the partner's ID record, start and finish in UTC, with a hash of its own (the
    // column is unique).
    int addConnection(int partnerID, const QDateTime& start, const QDateTime& finish,
                      const QString& user = QStringLiteral("tester"), double price = 0)
    {
        DBObjectManager* db = database();
        std::unique_ptr<Halvora> record(db->getHalvoraByPartner(partnerID));
        static quint32 lastHash = 0;
        HalvoraConnection connection;
        connection.Hash = ++lastHash;
        connection.Halvora_ID = record ? record->ID : 0;
        connection.Start = start;
        connection.Finish = finish;
        connection.WindowsUser = user;
        connection.Price = price;
        connection.Store(false);
        return connection.ID;
    }

    void deletePartner(int id)
    {
        database();
        std::unique_ptr<Partner> partner(DBObjectManager::current()->getPartnerByID(id, 0));
        if (partner)
            partner->Delete();
    }

    void deleteGroup(int id)
    {
        database();
        std::unique_ptr<PartnerGroup> group(DBObjectManager::current()->getPartnerGroupByIDIgnoreDeleted(id));
        if (group)
            group->Delete();
    }

    void setReadOnly(bool on)
    {
        database();
        FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), on);
    }

    // A setting of the operating-system user's own, such as a row of a window's stored place.
    void setUserSetting(const QString& name, const QVariant& value)
    {
        database();
        FormHelper::setUserSetting(name, NativeAPI::getEnvironmentUserName(), value);
    }

    // ---- the window

    // Builds and shows a new main window on the file, as the program's start does: the database must
    // not be open before the window opens it.
    HVManager* openWindow()
    {
        closeWindow();
        closeDatabase();
        AppSettings::resetHalvoraSearchForTesting(emptyApplicationsFolder());
        mainWindow = std::make_unique<HVManager>();
        mainWindow->show();
        mainWindow->activateWindow();
        if (!QTest::qWaitForWindowExposed(mainWindow.get()) || !QTest::qWaitForWindowActive(mainWindow.get()))
            qWarning("GuiTestFixture: the main window was not exposed and active");
        return mainWindow.get();
    }

    // Closes the window as the user does (closeEvent runs) and destroys it, which closes the database.
    void closeWindow()
    {
        if (!mainWindow)
            return;
        mainWindow->close();
        mainWindow.reset();
        resetProcessStatics();
    }

    HVManager* window() const { return mainWindow.get(); }
    HVTreeWidget* tree() const { return child<HVTreeWidget>("tree"); }
    QLineEdit* filterEdit() const { return child<QLineEdit>("filterEdit"); }
    QMenu* contextMenu() const
    {
        return tree() ? tree()->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    template <typename T> T* child(const char* name) const
    {
        return mainWindow ? mainWindow->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    // ---- the tree

    HVTreeWidgetItem* rootNode() const
    {
        return tree() && tree()->topLevelItemCount() > 0
                   ? dynamic_cast<HVTreeWidgetItem*>(tree()->topLevelItem(0))
                   : nullptr;
    }

    // The first node, depth first, whose text is exactly text (hidden nodes included).
    HVTreeWidgetItem* findNode(const QString& text) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if ((*it)->text(0) == text)
                return dynamic_cast<HVTreeWidgetItem*>(*it);
        }
        return nullptr;
    }

    // The node whose record is of the class ("Partner", "PartnerGroup") and has the ID.
    HVTreeWidgetItem* findNode(const char* className, int id) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            auto* node = dynamic_cast<HVTreeWidgetItem*>(*it);
            DBObjectBase* record = node ? node->getDBObject() : nullptr;
            if (record && record->ID == id && qstrcmp(record->metaObject()->className(), className) == 0)
                return node;
        }
        return nullptr;
    }

    // The subtree as text: a node's text, then its children in brackets, hidden nodes included, e.g.
    // "All partner[Unknown partner,Office[Bob],Carol]".
    static QString shape(const QTreeWidgetItem* node)
    {
        QString text = node->text(0);
        if (node->childCount() == 0)
            return text;
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << shape(node->child(i));
        return text + QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    // The texts of the node's children in their order; with onlyShown, the hidden ones are left out.
    static QStringList childTexts(const QTreeWidgetItem* node, bool onlyShown = false)
    {
        QStringList texts;
        for (int i = 0; node && i < node->childCount(); ++i) {
            if (!onlyShown || !node->child(i)->isHidden())
                texts << node->child(i)->text(0);
        }
        return texts;
    }

    // The centre of the node's row in viewport coordinates, scrolled into view first.
    QPoint nodeCenter(QTreeWidgetItem* node) const
    {
        tree()->scrollToItem(node);
        return tree()->visualItemRect(node).center();
    }

    void clickNode(QTreeWidgetItem* node, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, nodeCenter(node));
    }

    // A key pressed in the tree, where the Edit and File menus' shortcuts reach their commands. The window
    // is made active first, as the window system does when a dialog over it has closed (the offscreen
    // platform does not).
    void pressInTree(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        if (!window()->isActiveWindow()) {
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
        }
        QTest::keyClick(tree(), key, modifiers);
    }

    // The in-place editor of the tree once it is open; null when none opens.
    QLineEdit* treeEditor() const
    {
        QLineEdit* editor = nullptr;
        const bool open = QTest::qWaitFor([&] {
            editor = tree()->viewport()->findChild<QLineEdit*>();
            return editor && editor->isVisible();
        });
        return open ? editor : nullptr;
    }

    void doubleClickNode(QTreeWidgetItem* node) const
    {
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, nodeCenter(node));
    }

    // A right-click at a place of the tree's viewport with the mouse cursor there (the context menu
    // opens at the cursor). QTest's mouse events on a widget bypass the window system, which would
    // turn the click into a context-menu request, so that request is sent here.
    void rightClickAt(const QPoint& position) const
    {
        QWidget* viewport = tree()->viewport();
        const QPoint global = viewport->mapToGlobal(position);
        QCursor::setPos(global);
        QTest::mouseClick(viewport, Qt::RightButton, {}, position);
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, global);
        QCoreApplication::sendEvent(viewport, &request);
    }

    void rightClickNode(QTreeWidgetItem* node) const { rightClickAt(nodeCenter(node)); }

    // Presses the left button on the node, moves the mouse until the tree starts a drag and lets go at
    // dropAt (viewport coordinates). The drag runs an event loop of its own from the move that starts
    // it, so the end of the gesture comes from a timer inside that loop. False when no drag started
    // (the button is then released where it was). A second press at the same place within the
    // double-click interval is a double-click, which starts no drag: one drag per test function.
    // whileOver runs while the drag is over dropAt, before the button is let go.
    bool dragNode(QTreeWidgetItem* node, const QPoint& dropAt,
                  const std::function<void()>& whileOver = {}) const
    {
        QWidget* viewport = tree()->viewport();
        // The drag of an earlier gesture may still wait for its deletion.
        const QList<QDrag*> earlier = tree()->findChildren<QDrag*>();
        const QPoint from = nodeCenter(node);
        bool started = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const QList<QDrag*> drags = tree()->findChildren<QDrag*>();
            if (std::all_of(drags.cbegin(), drags.cend(),
                            [&](QDrag* drag) { return earlier.contains(drag); }))
                return;
            poll.stop();
            started = true;
            QTest::mouseMove(viewport, dropAt);
            QTest::mouseMove(viewport, dropAt + QPoint(1, 0));
            if (whileOver)
                whileOver();
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, dropAt + QPoint(1, 0));
        });
        poll.start(5);
        // The first move arms the drag, the second one, beyond the start distance, starts it.
        const QPoint armed = from + QPoint(0, 1);
        const QPoint beyond = armed + QPoint(0, 2 * QApplication::startDragDistance());
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, armed);
        QTest::mouseMove(viewport, beyond);
        poll.stop();
        if (!started)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, beyond);
        return started;
    }

    bool dragNode(QTreeWidgetItem* node, QTreeWidgetItem* target,
                  const std::function<void()>& whileOver = {}) const
    {
        return dragNode(node, nodeCenter(target), whileOver);
    }

    // ---- the change poll

    // The window's change poll, held so that only the test fires it (its 3 s are not waited out).
    QTimer* holdChangePoll() const
    {
        auto* poll = child<QTimer>("changeCheckTimer");
        poll->stop();
        poll->setSingleShot(true);
        return poll;
    }

    // Fires the held change poll once, as its interval would.
    static bool pollNow(QTimer* poll)
    {
        QSignalSpy fired(poll, &QTimer::timeout);
        poll->start(0);
        return fired.wait(1000);
    }

    // ---- the selection and the details pane

    OptionsTab* pane() const { return child<OptionsTab>("optionsWidget"); }

    // Waits until the window has told the details pane of the selection (and set its commands' states):
    // its selection timer no longer waits.
    bool selectionSettled() const
    {
        QTimer* timer = child<QTimer>("selectionTimer");
        return timer && QTest::qWaitFor([timer] { return !timer->isActive(); }, selectionTimeout);
    }

    // A click on the node, and the pane showing it once the window's selection delay has passed.
    void selectNode(HVTreeWidgetItem* node) const
    {
        QVERIFY(node);
        clickNode(node);
        QTRY_COMPARE_WITH_TIMEOUT(pane()->shownItem(), node, selectionTimeout);
    }

    // A click on the tab of the pane's page with the object name.
    void clickPage(const char* name) const
    {
        auto* tabs = pane()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        const int index = tabs->indexOf(pane()->findChild<QWidget*>(QLatin1String(name)));
        QVERIFY2(index >= 0, name);
        DialogTest::clickTab(tabs, index);
    }

    // ---- the filter

    // Types into the filter field, then runs the window's filter at once instead of waiting out its delay.
    // False when the typing left the filter nothing to do or it did not run.
    bool filter(const QString& text) const
    {
        // Letters that no key of the test's keyboard has come as typed text, as from an input method.
        for (const QChar letter : text) {
            if (letter.unicode() < 0x80)
                QTest::keyClick(filterEdit(), letter.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, filterEdit(), Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
        }
        QTimer* timer = child<QTimer>("filterTimer");
        if (!timer || !timer->isActive())
            return false;
        const int delay = timer->interval();
        QSignalSpy ran(timer, &QTimer::timeout);
        timer->start(0);
        const bool filtered = ran.wait(1000);
        timer->setInterval(delay);
        return filtered;
    }

    // ---- menus

    // The entry of the menu with the caption, or null.
    static QAction* menuEntry(const QMenu* menu, const QString& caption)
    {
        const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
        const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                        [&](const QAction* entry) { return entry->text() == caption; });
        return found == entries.cend() ? nullptr : *found;
    }

    // A click with the mouse on the open menu's entry, which must be enabled.
    static void clickMenuEntry(QMenu* menu, const QString& caption)
    {
        QAction* entry = menuEntry(menu, caption);
        QVERIFY2(entry && entry->isEnabled(), qPrintable(caption));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    // A right-click on the node, then a click on the context menu's entry.
    void chooseFromContextMenu(QTreeWidgetItem* node, const QString& caption) const
    {
        QMenu* menu = contextMenu();
        QVERIFY(menu);
        rightClickNode(node);
        QTRY_VERIFY(menu->isVisible());
        clickMenuEntry(menu, caption);
    }

    // ---- reading the database back

    // The first column of the first row, or an invalid value when there is none.
    QVariant value(const QString& statement, const QVariantMap& binds = {}) const
    {
        QVariant first;
        query(statement, binds, [&first](QSqlQuery& result) {
            if (result.next())
                first = result.value(0);
        });
        return first;
    }

    // Every row as column name -> value.
    QList<QVariantMap> rows(const QString& statement, const QVariantMap& binds = {}) const
    {
        QList<QVariantMap> all;
        query(statement, binds, [&all](QSqlQuery& result) {
            while (result.next()) {
                const QSqlRecord record = result.record();
                QVariantMap row;
                for (int i = 0; i < record.count(); ++i)
                    row.insert(record.fieldName(i), record.value(i));
                all << row;
            }
        });
        return all;
    }

    // Runs the statement on a connection of its own to the SQLite file and hands the result to read.
    void query(const QString& statement, const QVariantMap& binds,
               const std::function<void(QSqlQuery&)>& read) const
    {
        const QString name = QStringLiteral("GuiTestFixtureReader");
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            reader.setDatabaseName(databasePath());
            if (reader.open()) {
                QSqlQuery result(reader);
                result.prepare(statement);
                for (auto it = binds.cbegin(); it != binds.cend(); ++it)
                    result.bindValue(it.key(), it.value());
                if (result.exec())
                    read(result);
                else
                    qWarning("GuiTestFixture: %s failed", qPrintable(statement));
            } else {
                qWarning("GuiTestFixture: %s cannot be opened", qPrintable(databasePath()));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    // The manager on the fixture's file; the window must be closed, since it owns the connection.
    DBObjectManager* database()
    {
        if (mainWindow)
            qWarning("GuiTestFixture: the database is filled while the window is open");
        return DBObjectManager::current();
    }

    std::unique_ptr<HVManager> mainWindow;
};
