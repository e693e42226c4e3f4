// A user in front of a real program, for the tests that start the program itself. Loaded into the program
// with LD_PRELOAD, it does nothing unless the environment names a script (HV_SIMULATED_USER); then, once
// the application object exists, it acts on the program's windows through mouse and key events the way the
// script says, and writes what it saw into a report file (HV_SIMULATED_USER_REPORT). It reaches the
// program's windows only through the toolkit (object names), so the program runs exactly as shipped.
//
// The script, a JSON object:
//   "logins"           the passwords typed into the login dialog, one per time it appears; Cancel after them
//   "export"           {"destination", "password", "readOnly"}: once the main window is up, the Extras menu's
//                      "Export portable copy..." is chosen and the export dialog filled in and confirmed
//   "look"             true: once the main window shows the selected node's pages, what the window shows
//                      goes into the report
//   "select"           the text of a tree node that is clicked once the main window is up (the look then
//                      waits for that node's pages)
//   "survey"           true: with the look, every menu, shortcut and text of the main window goes into the
//                      report as well
//   "open"             the object names of entries of the main window's menus that are chosen one after the
//                      other after the look; the dialogs they open are recorded and cancelled
//   "closeWhenExists"  a file: the main window is closed only once it exists
// Every message box is answered with OK (one without OK, a question, with its default button), any other
// dialog (a file dialog, say) is cancelled. When it is
// done, the user closes the main window, which ends the program.
//
// The report, a JSON object, rewritten after every step:
//   "boxes"   every modal window in the order it came: {"class", "name", "title", "text", "icon" (true when
//             it carries the program's own picture), "texts", "items" and "tabs" (as in "survey")}
//   "window"  what the main window showed: "title", "menus" (the menu bar's visible entries), "extras"
//             (the Extras menu's visible entries), "newPartnerEnabled", "nameReadOnly", "notesReadOnly",
//             "password" (the Common page's password field, as the user would see it unmasked),
//             "pages" (the details pane's page titles), "tree" (every node as the path from the root,
//             "All partner > Office > Anna"), "selected" (the text of the tree's current node),
//             "connections" (the Connections table, one text per row), "columns" (the table's column
//             titles), "rate" (the rate field beside it)
//   "survey"  the main window in full: "title", "icon", "menuBar" (the visible entries), "menus" (every
//             menu the window owns, context menus too: {"name", "title", "entries" (the visible ones), "all"
//             (hidden ones too: a context menu shows its entries by the node it is opened on)}), "shortcuts"
//             (every action and shortcut object with a key: {"name", "keys"}), "texts" (object name -> text
//             of every label, button and group box), "items" (object name -> the items of each combo box),
//             "tabs" (object name of each tab widget -> its page titles), "cutItems" (every item of a
//             shown combo box that is wider than the box's text field, "object name: item")
//   "exported" true once the export dialog has closed (false when the menu entry could not be chosen)

#include "menubarclick.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// Types the text key by key; letters outside ASCII arrive as key events carrying their text, as an input
// method delivers them.
void type(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void click(QAbstractButton* button)
{
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Object name -> text of every label, button and group box below `root`, hidden ones too (the pages of a
// tab widget that are not shown).
QJsonObject textsOf(QWidget* root)
{
    QJsonObject texts;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.insert(widget->objectName(), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.insert(widget->objectName(), button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts.insert(widget->objectName(), group->title());
    }
    return texts;
}

// Object name -> the items of every combo box below `root`.
QJsonObject itemsOf(QWidget* root)
{
    QJsonObject items;
    for (auto* combo : root->findChildren<QComboBox*>()) {
        QJsonArray texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        items.insert(combo->objectName(), texts);
    }
    return items;
}

// The items of the shown combo boxes below `root` that the box would cut short, as "object name: item".
QJsonArray cutItemsOf(QWidget* root)
{
    QJsonArray cut;
    for (auto* combo : root->findChildren<QComboBox*>()) {
        if (!combo->isVisible())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const int field =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field)
                cut.append(combo->objectName() + QStringLiteral(": ") + combo->itemText(i));
        }
    }
    return cut;
}

QJsonObject tabsOf(QWidget* root)
{
    QJsonObject tabs;
    for (auto* pages : root->findChildren<QTabWidget*>()) {
        QJsonArray titles;
        for (int i = 0; i < pages->count(); ++i)
            titles.append(pages->tabText(i));
        tabs.insert(pages->objectName(), titles);
    }
    return tabs;
}

// Whether a window shows the program's own picture as its icon.
bool carriesProgramPicture(QWidget* window)
{
    const QIcon icon = window->windowIcon();
    const QIcon picture(QStringLiteral(":/HVManager/Resources/hvmanager.png"));
    return !icon.isNull() && !picture.isNull() &&
           icon.pixmap(32, 32).toImage() == picture.pixmap(32, 32).toImage();
}

class SimulatedUser : public QObject {
public:
    SimulatedUser(const QJsonObject& script, const QString& reportPath)
        : QObject(QCoreApplication::instance()), script(script), reportPath(reportPath)
    {
        logins = script.value(QStringLiteral("logins")).toArray();
        connect(&poll, &QTimer::timeout, this, &SimulatedUser::look);
        poll.start(10);
    }

private:
    // Decides what to do next. Whatever may open a modal window of its own runs from a timer of its own:
    // the poll does not fire again while one of its own calls waits in a nested event loop.
    void look()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal != handled) {
                handled = modal;
                // The export dialog is active again for a moment between the boxes its OK raises; it was
                // filled in once and is not the user's to answer again. (The login dialog is: after
                // "Login failed!" the next password is typed.)
                if (modal == filledExportForm)
                    return;
                record(modal);
                later([this, modal = QPointer<QWidget>(modal)] {
                    if (modal)
                        answer(modal);
                });
            }
            return;
        }
        QMainWindow* window = mainWindow();
        if (!window || busy)
            return;
        if (script.contains(QStringLiteral("export")) && !exportStarted) {
            exportStarted = true;
            busy = true;
            later([this, window] {
                report.insert(QStringLiteral("exported"),
                              chooseFromMenuBar(window, window->findChild<QAction*>(
                                                            QStringLiteral("actionExportPortable"))));
                writeReport();
                busy = false;
            });
            return;
        }
        const QString select = script.value(QStringLiteral("select")).toString();
        if (!select.isEmpty() && !selected) {
            selected = clickNode(window, select);
            return;
        }
        if (script.value(QStringLiteral("look")).toBool() && !looked) {
            if (!paneSettled(window, !select.isEmpty()))
                return;
            looked = true;
            report.insert(QStringLiteral("window"), describe(window));
            if (script.value(QStringLiteral("survey")).toBool())
                report.insert(QStringLiteral("survey"), survey(window));
            writeReport();
        }
        const QJsonArray open = script.value(QStringLiteral("open")).toArray();
        if (opened < open.size()) {
            busy = true;
            later([this, window, name = open.at(opened++).toString()] {
                chooseFromMenuBar(window, window->findChild<QAction*>(name));
                busy = false;
            });
            return;
        }
        const QString waitFor = script.value(QStringLiteral("closeWhenExists")).toString();
        if (!waitFor.isEmpty() && !QFile::exists(waitFor))
            return;
        poll.stop();
        later([window] { window->close(); });
    }

    void later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }

    static QMainWindow* mainWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("HVManagerClass") && widget->isVisible())
                return qobject_cast<QMainWindow*>(widget);
        }
        return nullptr;
    }

    // The tree's selection reaches the details pane a moment after the window is shown; a clicked
    // partner or group has more pages than the root and the unknown partners' folder.
    static bool paneSettled(QMainWindow* window, bool nodeClicked)
    {
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        return pages && pages->count() > (nodeClicked ? 1 : 0);
    }

    // Clicks the tree node with the text once it is there; false while it is not.
    static bool clickNode(QMainWindow* window, const QString& text)
    {
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("tree"));
        if (!tree)
            return false;
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        return true;
    }

    static QJsonObject survey(QMainWindow* window)
    {
        QJsonArray menuBar;
        for (QAction* entry : window->menuBar()->actions()) {
            if (entry->isVisible())
                menuBar.append(entry->text());
        }
        QJsonArray menus;
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QJsonArray entries;
            QJsonArray all;
            for (QAction* entry : menu->actions()) {
                if (entry->isSeparator())
                    continue;
                all.append(entry->text());
                if (entry->isVisible())
                    entries.append(entry->text());
            }
            menus.append(QJsonObject{{QStringLiteral("name"), menu->objectName()},
                                     {QStringLiteral("title"), menu->title()},
                                     {QStringLiteral("entries"), entries},
                                     {QStringLiteral("all"), all}});
        }
        QJsonArray shortcuts;
        for (QAction* action : window->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts())
                shortcuts.append(
                    QJsonObject{{QStringLiteral("name"),
                                 action->objectName().isEmpty() ? action->text() : action->objectName()},
                                {QStringLiteral("keys"), keys.toString(QKeySequence::PortableText)}});
        }
        for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
            shortcuts.append(
                QJsonObject{{QStringLiteral("name"), shortcut->objectName()},
                            {QStringLiteral("keys"), shortcut->key().toString(QKeySequence::PortableText)}});
        }
        return {{QStringLiteral("title"), window->windowTitle()},
                {QStringLiteral("icon"), carriesProgramPicture(window)},
                {QStringLiteral("menuBar"), menuBar},
                {QStringLiteral("menus"), menus},
                {QStringLiteral("shortcuts"), shortcuts},
                {QStringLiteral("texts"), textsOf(window)},
                {QStringLiteral("items"), itemsOf(window)},
                {QStringLiteral("tabs"), tabsOf(window)},
                {QStringLiteral("cutItems"), cutItemsOf(window)}};
    }

    void record(QWidget* modal)
    {
        auto* box = qobject_cast<QMessageBox*>(modal);
        boxes.append(
            QJsonObject{{QStringLiteral("class"), QString::fromLatin1(modal->metaObject()->className())},
                        {QStringLiteral("name"), modal->objectName()},
                        {QStringLiteral("title"), modal->windowTitle()},
                        {QStringLiteral("text"), box ? box->text() : QString()},
                        {QStringLiteral("icon"), carriesProgramPicture(modal)},
                        {QStringLiteral("texts"), textsOf(modal)},
                        {QStringLiteral("items"), itemsOf(modal)},
                        {QStringLiteral("tabs"), tabsOf(modal)}});
        report.insert(QStringLiteral("boxes"), boxes);
        writeReport();
    }

    void answer(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            click(box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->defaultButton());
            return;
        }
        if (modal->objectName() == QLatin1String("LoginFormClass")) {
            logIn(modal);
            return;
        }
        if (modal->objectName() == QLatin1String("ExportManagerFormClass")) {
            filledExportForm = modal;
            fillExport(modal);
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    void logIn(QWidget* login)
    {
        if (nextLogin >= logins.size()) {
            click(login->findChild<QPushButton*>(QStringLiteral("pushButtonCancel")));
            return;
        }
        type(login->findChild<QLineEdit*>(QStringLiteral("lineEditPassword")),
             logins.at(nextLogin++).toString());
        click(login->findChild<QPushButton*>(QStringLiteral("pushButtonLogin")));
    }

    void fillExport(QWidget* form)
    {
        const QJsonObject order = script.value(QStringLiteral("export")).toObject();
        const QString password = order.value(QStringLiteral("password")).toString();
        type(form->findChild<QLineEdit*>(QStringLiteral("lineEditDestination")),
             order.value(QStringLiteral("destination")).toString());
        type(form->findChild<QLineEdit*>(QStringLiteral("lineEditPassword")), password);
        type(form->findChild<QLineEdit*>(QStringLiteral("lineEditPasswordConfirm")), password);
        auto* readOnly = form->findChild<QCheckBox*>(QStringLiteral("readOnly"));
        if (readOnly && readOnly->isChecked() != order.value(QStringLiteral("readOnly")).toBool(true))
            click(readOnly);
        click(form->findChild<QPushButton*>(QStringLiteral("pushButtonOK")));
    }

    static QJsonObject describe(QMainWindow* window)
    {
        QJsonArray menus;
        for (QAction* entry : window->menuBar()->actions()) {
            if (entry->isVisible())
                menus.append(entry->text());
        }
        QJsonArray extras;
        if (auto* menu = window->findChild<QMenu*>(QStringLiteral("menuExtras"))) {
            for (QAction* entry : menu->actions()) {
                if (entry->isVisible() && !entry->isSeparator())
                    extras.append(entry->text());
            }
        }
        QJsonArray nodes;
        QString selected;
        if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("tree"))) {
            if (tree->currentItem())
                selected = tree->currentItem()->text(0);
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QStringList path;
                for (QTreeWidgetItem* node = *it; node; node = node->parent())
                    path.prepend(node->text(0));
                nodes.append(path.join(QStringLiteral(" > ")));
            }
        }
        QJsonArray pages;
        if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
            for (int i = 0; i < tabs->count(); ++i)
                pages.append(tabs->tabText(i));
        }
        QJsonArray rows;
        QJsonArray columns;
        if (auto* table = window->findChild<QTableWidget*>(QStringLiteral("tableWidget"))) {
            for (int column = 0; column < table->columnCount(); ++column)
                columns.append(table->horizontalHeaderItem(column)
                                   ? table->horizontalHeaderItem(column)->text()
                                   : QString());
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
                rows.append(cells.join(QStringLiteral(" | ")));
            }
        }
        const auto* name = window->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        const auto* password = window->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"));
        const auto* notes = window->findChild<QTextEdit*>(QStringLiteral("textEditNotes"));
        const auto* newPartner = window->findChild<QAction*>(QStringLiteral("actionNewPartner"));
        const auto* rate = window->findChild<QLineEdit*>(QStringLiteral("lineEditRate"));
        return {{QStringLiteral("title"), window->windowTitle()},
                {QStringLiteral("menus"), menus},
                {QStringLiteral("extras"), extras},
                {QStringLiteral("newPartnerEnabled"), newPartner && newPartner->isEnabled()},
                {QStringLiteral("nameReadOnly"), name && name->isReadOnly()},
                {QStringLiteral("password"), password ? password->text() : QString()},
                {QStringLiteral("notesReadOnly"), notes && notes->isReadOnly()},
                {QStringLiteral("pages"), pages},
                {QStringLiteral("tree"), nodes},
                {QStringLiteral("selected"), selected},
                {QStringLiteral("connections"), rows},
                {QStringLiteral("columns"), columns},
                {QStringLiteral("rate"), rate ? rate->text() : QString()}};
    }

    void writeReport()
    {
        QSaveFile file(reportPath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(report).toJson());
            file.commit();
        }
    }

    const QJsonObject script;
    const QString reportPath;
    QJsonArray logins;
    int nextLogin = 0;
    QJsonArray boxes;
    QJsonObject report;
    QTimer poll;
    QPointer<QWidget> handled;
    QPointer<QWidget> filledExportForm;
    bool exportStarted = false;
    bool busy = false;
    bool looked = false;
    bool selected = false;
    int opened = 0;
};

void startSimulatedUser()
{
    const QString scriptPath = qEnvironmentVariable("HV_SIMULATED_USER");
    // The program's own child processes get no user of their own.
    qunsetenv("HV_SIMULATED_USER");
    qunsetenv("LD_PRELOAD");
    if (scriptPath.isEmpty())
        return;
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("simulated user: cannot read the script %s", qPrintable(scriptPath));
    const QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
    const QString reportPath = qEnvironmentVariable("HV_SIMULATED_USER_REPORT");
    // The application object is still being built here; the user starts once its event loop runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [script, reportPath] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            new SimulatedUser(script, reportPath);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startSimulatedUser)
