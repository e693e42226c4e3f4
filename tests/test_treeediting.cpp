// The tree's editing commands in the real main window on a real SQLite file, driven by mouse and keys:
// cut and paste, in-place rename, new groups and partners through the new-partner dialog, favourites,
// and the delete of partners and groups with their subtrees (also while the details pane shows a node
// that goes). Every test reads the rows back; recordspeer is the other program that deletes what a
// command is about to use.

#include "cryptohelper.h"
#include "dbtransaction.h"
#include "dialogtestsupport.h"
#include "enginedatabase.h"
#include "guitestfixture.h"
#include "longtext.h"
#include "modalscript.h"
#include "optionstab.h"
#include "recordstestsupport.h"
#include "sqlitestatementtrace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Each editing command is driven through the window as a user would drive it, and the test then
// checks the tree, the details pane and the stored rows. GuiTestFixture seeds rows before
// openWindow and gives access to the tree, pane, actions, timers and queries; most row checks come
// after closeWindow. The helpers below turn selection, menu choice and in-place typing into mouse
// and key events. A ModalScript built before a command lists the boxes and dialogs that command
// must bring up, in order, with the answer to each; finished() and report() are checked
// afterwards. RecordsTest::Peer is the second program: ask() sends it a word list and compares its
// reply, and finish() is expected to return 0.
const QColor cutMark(Qt::lightGray);
// A cut node shows cutMark as the foreground of column 0; a paste or a later cut of other nodes
// gives it back this colour.
const QColor uncut(Qt::black);

// Selects the nodes as the user does, a click on the first and Ctrl+click on the others, and waits for
// the window to take the selection.
void select(const GuiTestFixture& gui, const QList<QTreeWidgetItem*>& nodes)
{
    for (int i = 0; i < nodes.size(); ++i) {
        // A null node stops here rather than inside clickNode; findNode yields null for a node the
        // tree does not show. A failed QVERIFY returns from this helper only, and the test records
        // the failure.
        QVERIFY(nodes.at(i));
        // Only the first click is plain, so it replaces whatever was selected; the Ctrl on the
        // others adds each to it.
        gui.clickNode(nodes.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    // The window follows a new selection after a delay (the selectionTimer that one test holds
    // back); without this wait the next command could meet the old selection.
    QVERIFY(gui.selectionSettled());
}

// A click on the New tool button, whose menu pops up at once (and runs its own event loop), then a click
// on the menu's entry.
void chooseFromNewButton(const GuiTestFixture& gui, const QString& caption)
{
    auto* button = gui.child<QToolButton>("newToolbarButton");
    QVERIFY(button && button->isEnabled());
    // The timer keeps firing every 20 ms until the function returns, so this flag keeps a second
    // timeout from clicking the entry again.
    bool chosen = false;
    // Counts the timeouts spent waiting for the focus: 25 polls of 20 ms make the half second the
    // comment below speaks of.
    int polls = 0;
    // The timer has to run before the click, because the click does not return while the menu's
    // own event loop runs.
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        // Null until the menu is on screen, so early timeouts do nothing.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* entry = menu ? GuiTestFixture::menuEntry(menu, caption) : nullptr;
        if (!entry || chosen)
            return;
        // The offscreen platform hands the focus to the menu's window some time after it opened; coming
        // after the click, it would take the focus from what the command opened (an in-place editor,
        // which then closes). Half a second is the longest the platform is given.
        if (QGuiApplication::focusWindow() != menu->windowHandle() && ++polls < 25)
            return;
        // Set before the click, so a timeout that comes while the click is handled finds the work
        // done.
        chosen = true;
        GuiTestFixture::clickMenuEntry(menu, caption);
    });
    choose.start(20);
    // Returns once the menu has closed, which the timer's click on the entry brings about.
    QTest::mouseClick(button, Qt::LeftButton);
    // Waits, within QTRY's default time, for the entry to have been clicked; a caption the menu
    // lacks fails here.
    QTRY_VERIFY(chosen);
}

// Types over the editor's text and commits it with Return.
void typeIntoEditor(QLineEdit* editor, const QString& text)
{
    QVERIFY(editor);
    // Selecting everything first makes the typed text replace the whole name instead of going in
    // at the cursor.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The delegate commits from the event loop.
    const QPointer<QLineEdit> open = editor;
    QTest::keyClick(editor, Qt::Key_Return);
    // The caller reads the tree only after the editor is gone or hidden, that is, after the commit
    // has run.
    QTRY_VERIFY(!open || !open->isVisible());
}

// Fills in the new-partner dialog and clicks OK.
ModalScript::Answer enterPartner(const QString& alias, const QString& id, bool notKnown = false)
{
    // The answer runs later, when the dialog opens, so the strings are captured by value.
    return [=](QWidget* form) {
        DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditAlias")), alias);
        // With notKnown the ID field is left alone and the checkbox is clicked instead, so the id
        // argument is ignored.
        if (notKnown)
            DialogTest::click(form->findChild<QCheckBox*>(QStringLiteral("checkBoxPartnerID")));
        else
            DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditPartnerID")), id);
        DialogTest::click(form->findChild<QPushButton*>(QStringLiteral("buttonOK")));
    };
}

// Captures the pointer only; every caller passes a string literal, which outlives the script.
ModalScript::Answer clickButton(const char* name)
{
    return
        [name](QWidget* dialog) { DialogTest::click(dialog->findChild<QPushButton*>(QLatin1String(name))); };
}

// toInt yields 0 for a NULL value as for a missing row, so a partner at the root reads as group 0
// here; checks that must tell NULL from 0 use column and isNull.
int integer(const GuiTestFixture& gui, const QString& statement, int id = 0)
{
    return gui.value(statement, {{QStringLiteral(":id"), id}}).toInt();
}

// Table and column names are pasted into the statement text and only the id is bound, so callers
// pass fixed names alone.
QVariant column(const GuiTestFixture& gui, const QString& table, const QString& name, int id)
{
    return gui.value(QStringLiteral("SELECT %1 FROM %2 WHERE ID=:id").arg(name, table),
                     {{QStringLiteral(":id"), id}});
}

// A missing row and any value but 1 both count as not deleted.
bool isDeleted(const GuiTestFixture& gui, const QString& table, int id)
{
    return column(gui, table, QStringLiteral("IsDeleted"), id).toInt() == 1;
}

// What the rows of a partner hold, the stored passwords decrypted (each store encrypts them anew) and
// without the columns a move or a restore writes; a missing or second row shows as such.
QVariantMap partnerRows(const GuiTestFixture& gui, int id)
{
    QVariantMap all;
    // Each table with the column that ties its rows to the partner: the partner's own ID, and
    // Partner_ID in the two others.
    const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("Partner"), QStringLiteral("ID")},
        {QStringLiteral("Halvora"), QStringLiteral("Partner_ID")},
        {QStringLiteral("RemoteDesktop"), QStringLiteral("Partner_ID")}};
    for (const auto& [table, key] : tables) {
        const QList<QVariantMap> rows = gui.rows(
            QStringLiteral("SELECT * FROM %1 WHERE %2=:id").arg(table, key), {{QStringLiteral(":id"), id}});
        // The row count goes into the map, so a lost row or a second row makes two maps differ
        // even when the first rows agree.
        all.insert(table + QStringLiteral(" rows"), rows.size());
        if (rows.isEmpty())
            continue;
        // Only the first row's columns are kept; a second row shows only through the count.
        for (auto it = rows.first().cbegin(); it != rows.first().cend(); ++it) {
            const QString name = it.key();
            // The columns a move or restore writes are left out, so two maps taken around such a
            // command compare equal.
            if (name == QLatin1String("DateModified") || name == QLatin1String("PartnerGroup_ID") ||
                name == QLatin1String("IsDeleted"))
                continue;
            // Each store encrypts the password anew, so the hex differs between two stores of the
            // same password; comparing the decrypted text compares the password itself.
            const bool secret = name == QLatin1String("Password") || name == QLatin1String("mainPassword");
            all.insert(table + QLatin1Char('.') + name,
                       secret ? QVariant(CryptoHelper::DecryptFromHex(it.value().toString())) : it.value());
        }
    }
    return all;
}

// Deletes the group of the node as the user does: selects it, chooses "Delete" from its context menu and
// answers the question Yes.
void deleteGroupAnsweringYes(const GuiTestFixture& gui, QTreeWidgetItem* node)
{
    select(gui, {node});
    // The script must exist before the menu choice, since the question box is modal and comes up
    // inside that call.
    ModalScript script({ModalScript::box(QStringLiteral("Do you really want to delete this/these Group(s)?"),
                                         QMessageBox::Yes)});
    gui.chooseFromContextMenu(node, QStringLiteral("Delete"));
    // report() tells which step was not met when the question did not come or read otherwise.
    QVERIFY2(script.finished(), qPrintable(script.report()));
}

// Types the ID of a deleted partner into the ID field of the partner the pane shows and has the partner
// form restore the deleted one; the shown partner then gives up the typed ID.
void restoreByTypingItsID(const GuiTestFixture& gui, const QString& id)
{
    // The field is looked up in the pane each time, as the pane shows the partner selected by the
    // caller.
    QLineEdit* field = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
    QVERIFY(field);
    // Three boxes in this order: the restore question, its confirmation, and the notice that the
    // ID is taken, answered Discard so the shown partner drops the ID it was typed with.
    ModalScript script(
        {ModalScript::box(QStringLiteral("Do you want to restore the deleted partner?"), QMessageBox::Yes),
         ModalScript::box(QStringLiteral("has been restored."), QMessageBox::Ok),
         ModalScript::box(QStringLiteral("The partner ID %1 is already assigned").arg(id),
                          QMessageBox::Discard)});
    // Selecting the field's text first makes the typed ID replace the shown partner's own.
    field->selectAll();
    // No Return and no focus change follow: the boxes come from the typing alone.
    QTest::keyClicks(field, id);
    // The boxes can come later than QTRY's default wait, so the fixture's longer selection
    // time-out is used.
    QTRY_VERIFY2_WITH_TIMEOUT(script.finished(), qPrintable(script.report()),
                              GuiTestFixture::selectionTimeout);
}

} // namespace

// Each slot builds its own GuiTestFixture at its start; init runs before every slot and makes a
// warning from the item view fail it.
class TestTreeEditing : public QObject {
    Q_OBJECT

private slots:
    // An edit in the tree, a new group's name above all, leaves the terminal quiet: the view's own
    // complaints mean that the tree changed under an open editor.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^QAbstractItemView"))); }

    // Each _data slot fills the rows of the slot of the same name, and QtTest runs that slot once
    // per row.
    void cutAndPasteTwoPartnersOntoAGroup();
    void pasteRefusedByTheDatabaseMovesNothing();
    void pasteInsideTheCutNodesMovesNothing_data();
    void pasteInsideTheCutNodesMovesNothing();
    void pasteOnTheRootLeavesNoGroup_data();
    void pasteOnTheRootLeavesNoGroup();
    void secondCutReplacesTheFirst();
    void cutMarkStoresNothing();
    void anotherProgramDeletedWhatThePasteUses_data();
    void anotherProgramDeletedWhatThePasteUses();
    void pasteLeavesAColleaguesNameAndNotes();
    void paneEditAfterAPasteKeepsAColleaguesNameAndNotes();
    void pasteIntoAGroupMovedBelowTheCutGroupIsRefused();
    void renameGroupInPlace_data();
    void renameGroupInPlace();
    void renameUnderAnotherProgramsLock();
    void anotherSqlServerSessionsLockIsWaitedForOnce_data();
    void anotherSqlServerSessionsLockIsWaitedForOnce();
    void readOnlyF2RenamesNothing();
    void renameInPlaceKeepsAColleaguesNotes();
    void longNameSurvivesTheEditor();
    void addGroupBelowTheSelection_data();
    void addGroupBelowTheSelection();
    void addPartnerWithAnIDTheTreeShows_data();
    void addPartnerWithAnIDTheTreeShows();
    void addPartnerBringsBackADeletedPartner();
    void addPartnerUnderAnotherProgramsLock_data();
    void addPartnerUnderAnotherProgramsLock();
    void addPartnerNotKnownAlwaysCreatesOne();
    void filterFindsWhatWasStoredSinceItsLastPass_data();
    void filterFindsWhatWasStoredSinceItsLastPass();
    void newPartnerTakesTheStandardTypeAndQuality_data();
    void newPartnerTakesTheStandardTypeAndQuality();
    void addPartnerIntoAGroupAnotherProgramDeleted();
    void newPartnerDialogInput_data();
    void newPartnerDialogInput();
    void refusedFirstStoreShowsNoNode_data();
    void refusedFirstStoreShowsNoNode();
    void deleteQuestionFollowsTheFirstNode_data();
    void deleteQuestionFollowsTheFirstNode();
    void commandsFollowTheSelectionTheyMeet_data();
    void commandsFollowTheSelectionTheyMeet();
    void deleteGroupWithItsPartners();
    void deleteRefusedByTheDatabaseKeepsEverything();
    void deleteParentAndChildSelectedTogether_data();
    void deleteParentAndChildSelectedTogether();
    void deleteRootAndAGroupLeavesOnlyTheSpecialNodes();
    void deleteWhileThePaneShowsANodeThatGoes_data();
    void deleteWhileThePaneShowsANodeThatGoes();
    void treeRebuiltWhileThePaneAsksStopsTheDelete();
    void deleteOfManySendsAFewStatements();
    void restoreOfAGroupChainThreeLevelsDeep();
    void restoreOverALoopOfDeletedGroups();
    void deleteOfAGroupInALoopLeavesNothingUnreachable();
    void favoritesAddedAndManaged();
    void favoriteMarkKeepsAColleaguesEdits();
    void favoriteMarkUnderAnotherProgramsLock();
};

// ---- cut and paste

// A paste whose commit the database refuses (a second program reads the file) moves nothing: the user is
// told and the tree shows the partners where they are stored.
void TestTreeEditing::pasteRefusedByTheDatabaseMovesNothing()
{
    GuiTestFixture gui;
    // addGroup and addPartner return the new row's ID, which the checks later use.
    const int office = gui.addGroup(QStringLiteral("Office"));
    // -1 puts the partner in no group, so it sits directly below the root.
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.openWindow();
    select(gui, {gui.findNode("Partner", alice)});
    // X in the tree is the cut; it writes nothing, as cutMarkStoresNothing shows.
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode("PartnerGroup", office)});

    // The second program opens the same file, then keeps a read transaction open on it, so this
    // window's commit cannot take the lock it needs.
    RecordsTest::Peer reader(gui);
    QVERIFY(reader.ready());
    QCOMPARE(reader.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
    // The test's own delay: the program does not wait long for the reader's lock.
    QVERIFY(
        QSqlQuery(DBObjectManager::current()->database()).exec(QStringLiteral("PRAGMA busy_timeout = 100")));
    {
        // The box is matched on this part of its text and answered Ok.
        ModalScript script({ModalScript::box(QStringLiteral("could not be stored"), QMessageBox::Ok)});
        gui.pressInTree(Qt::Key_V);
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    // The reader lets go only after the box, and before any further read of the rows.
    QCOMPARE(reader.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(reader.finish(), 0);
    // The partner still stands at the root in the tree, next to the group it was pasted onto.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office,Alice (111)]"));
    gui.closeWindow();
    // COALESCE turns NULL into -1, so the check tells "no group" apart from any stored group ID.
    QCOMPARE(gui.value(QStringLiteral("SELECT COALESCE(PartnerGroup_ID, -1) FROM Partner WHERE ID=:id"),
                       {{QStringLiteral(":id"), alice}})
                 .toInt(),
             -1);
}

void TestTreeEditing::cutAndPasteTwoPartnersOntoAGroup()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // The fourth argument gives the partner a password, so partnerRows also compares the decrypted
    // password before and after the move.
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"), QStringLiteral("pw"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    gui.openWindow();
    // Taken before the cut, so the final comparison shows the move changed nothing but the skipped
    // columns.
    const QVariantMap aliceBefore = partnerRows(gui, alice);
    auto node = [&](int id) { return gui.findNode("Partner", id); };

    select(gui, {node(alice), node(bob)});
    gui.pressInTree(Qt::Key_X);
    QCOMPARE(node(alice)->foreground(0).color(), cutMark);
    QCOMPARE(node(bob)->foreground(0).color(), cutMark);
    select(gui, {gui.findNode("PartnerGroup", office)});
    // With a non-empty cut list and a group selected, Paste is offered.
    QVERIFY(gui.action("actionPaste")->isEnabled());
    gui.pressInTree(Qt::Key_V);

    // Both partners now stand inside the group, and nothing stays at the root.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Alice (111),Bob (222)]]"));
    QCOMPARE(node(alice)->foreground(0).color(), uncut);
    QCOMPARE(node(bob)->foreground(0).color(), uncut);
    // The target group is expanded, so the moved nodes are on show.
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    // After a paste of two, the later of the two is selected alone.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{node(bob)});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), node(bob));
    // The cut list is empty: the group takes nothing more.
    select(gui, {gui.findNode("PartnerGroup", office)});
    // Paste empties the cut list: with the same group selected again, Paste is no longer offered.
    QVERIFY(!gui.action("actionPaste")->isEnabled());

    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", alice), office);
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", bob), office);
    // The partner's rows are the same apart from the group and date columns, the password
    // included.
    QCOMPARE(partnerRows(gui, alice), aliceBefore);
    // Still two rows: the paste moves, it never copies.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 2);
}

void TestTreeEditing::pasteInsideTheCutNodesMovesNothing_data()
{
    // The node the paste targets, found by its shown text.
    QTest::addColumn<QString>("target");
    // Whether an unrelated group is cut as well, so the refusal is seen to hold for the whole cut
    // and not only for the part inside.
    QTest::addColumn<bool>("unrelatedCutToo");
    QTest::newRow("onto the cut group itself") << "A" << false;
    QTest::newRow("onto its child") << "A1" << false;
    QTest::newRow("onto its grandchild") << "A2" << false;
    QTest::newRow("onto its grandchild, an unrelated group cut too") << "A2" << true;
}

void TestTreeEditing::pasteInsideTheCutNodesMovesNothing()
{
    QFETCH(QString, target);
    QFETCH(bool, unrelatedCutToo);
    GuiTestFixture gui;
    // A chain A > A1 > A2 with a partner in A2, and two top-level groups B and C outside it.
    const int a = gui.addGroup(QStringLiteral("A"));
    const int a1 = gui.addGroup(QStringLiteral("A1"), a);
    const int a2 = gui.addGroup(QStringLiteral("A2"), a1);
    const int b = gui.addGroup(QStringLiteral("B"));
    const int c = gui.addGroup(QStringLiteral("C"));
    gui.addPartner(QStringLiteral("Deep"), a2);
    gui.openWindow();
    // Each group of the chain is expanded, so the nested targets are shown and can be clicked.
    for (const int id : {a, a1, a2})
        gui.findNode("PartnerGroup", id)->setExpanded(true);
    const QString before = GuiTestFixture::shape(gui.rootNode());
    // Every column of every group, read to show that the refused paste wrote nothing.
    const QList<QVariantMap> rowsBefore = gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID"));

    QList<QTreeWidgetItem*> cut{gui.findNode("PartnerGroup", a)};
    if (unrelatedCutToo)
        cut << gui.findNode("PartnerGroup", b);
    select(gui, cut);
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode(target)});
    // Paste stays offered on a group inside the cut: the refusal comes when it runs, not through
    // the action's state.
    QVERIFY(gui.action("actionPaste")->isEnabled());
    gui.pressInTree(Qt::Key_V);
    // Nothing moved, B included when it was cut too: the paste is refused as a whole.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), before);
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID")), rowsBefore);

    // The cut nodes keep their mark and go with the next paste onto a group outside them.
    for (QTreeWidgetItem* node : std::as_const(cut))
        QCOMPARE(node->foreground(0).color(), cutMark);
    // C lies outside every cut node, so this paste is accepted.
    select(gui, {gui.findNode("PartnerGroup", c)});
    gui.pressInTree(Qt::Key_V);
    QCOMPARE(gui.findNode("PartnerGroup", a)->parent(), gui.findNode("PartnerGroup", c));
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", a), c);
    // B moves to C only when it was cut; otherwise its parent stays NULL, which integer reads as
    // 0.
    QCOMPARE(integer(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", b),
             unrelatedCutToo ? c : 0);
    // A2 stays below A1: a cut group moves with its whole subtree.
    QCOMPARE(integer(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", a2), a1);
}

void TestTreeEditing::pasteOnTheRootLeavesNoGroup_data()
{
    QTest::addColumn<bool>("groups");
    QTest::newRow("two partners") << false;
    QTest::newRow("a group") << true;
}

void TestTreeEditing::pasteOnTheRootLeavesNoGroup()
{
    QFETCH(bool, groups);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int alice = gui.addPartner(QStringLiteral("Alice"), office);
    const int bob = gui.addPartner(QStringLiteral("Bob"), lab);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.findNode("PartnerGroup", lab)->setExpanded(true);
    // Either one group or two partners from different levels of the chain.
    select(gui, groups
                    ? QList<QTreeWidgetItem*>{gui.findNode("PartnerGroup", lab)}
                    : QList<QTreeWidgetItem*>{gui.findNode("Partner", alice), gui.findNode("Partner", bob)});
    // The cut goes through the context menu here, the paste too, not through the keys.
    gui.chooseFromContextMenu(gui.tree()->selectedItems().first(), QStringLiteral("Cut"));
    select(gui, {gui.rootNode()});
    gui.chooseFromContextMenu(gui.rootNode(), QStringLiteral("Paste"));
    // A pasted group takes its partner with it; pasted partners stand directly below the root,
    // each leaving its own group.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             groups ? QStringLiteral("All partner[Unknown partner,Office[Alice],Lab[Bob]]")
                    : QStringLiteral("All partner[Unknown partner,Office[Lab],Alice,Bob]"));
    gui.closeWindow();
    if (groups) {
        // Pasted onto the root, a group gets a NULL parent, not 0.
        QVERIFY(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("ParentGroup_ID"), lab).isNull());
        QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", bob), lab);
    } else {
        for (const int id : {alice, bob})
            QVERIFY(column(gui, QStringLiteral("Partner"), QStringLiteral("PartnerGroup_ID"), id).isNull());
        // In the partners' row, the group Lab keeps its place inside Office.
        QCOMPARE(integer(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", lab), office);
    }
}

void TestTreeEditing::secondCutReplacesTheFirst()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"));
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    gui.openWindow();
    select(gui, {gui.findNode("Partner", alice)});
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode("Partner", bob)});
    // A second cut of another node replaces the first cut list and does not add to it.
    gui.pressInTree(Qt::Key_X);
    // The first node has lost its mark.
    QCOMPARE(gui.findNode("Partner", alice)->foreground(0).color(), uncut);
    QCOMPARE(gui.findNode("Partner", bob)->foreground(0).color(), cutMark);
    select(gui, {gui.findNode("PartnerGroup", office)});
    gui.pressInTree(Qt::Key_V);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Bob],Alice]"));
    gui.closeWindow();
    // The first partner was not moved: its group is still NULL.
    QVERIFY(column(gui, QStringLiteral("Partner"), QStringLiteral("PartnerGroup_ID"), alice).isNull());
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", bob), office);
}

// A group whose stored name has blanks around it takes the cut mark (a change of its node) without a
// store and without losing the selection of the other cut nodes.
void TestTreeEditing::cutMarkStoresNothing()
{
    GuiTestFixture gui;
    // Blanks on both sides of the stored name, kept as stored.
    const int spaced = gui.addGroup(QStringLiteral("  Lab  "));
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    // Read after the window opened, so anything the window itself writes on opening is already in
    // the comparison.
    const QList<QVariantMap> before = gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID"));
    const QList<QTreeWidgetItem*> cut{gui.findNode("PartnerGroup", spaced),
                                      gui.findNode("PartnerGroup", office)};
    select(gui, cut);
    gui.pressInTree(Qt::Key_X);
    // The cut keeps both nodes selected, in the order they were clicked.
    QCOMPARE(gui.tree()->selectedItems(), cut);
    for (QTreeWidgetItem* node : cut)
        QCOMPARE(node->foreground(0).color(), cutMark);
    gui.closeWindow();
    // Every column is unchanged, DateModified included, so the mark stored nothing even for the
    // name with blanks.
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID")), before);
}

// Another program deleted the group the paste targets, or the partner being cut: the paste is refused with
// a word to the user (a partner moved into a deleted group would be in no tree, a deleted one moved would
// come back without a word), nothing is written, and the tree shows what is stored.
void TestTreeEditing::anotherProgramDeletedWhatThePasteUses_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::newRow("the group the paste targets") << "group";
    QTest::newRow("the partner being cut") << "partner";
}

void TestTreeEditing::anotherProgramDeletedWhatThePasteUses()
{
    QFETCH(QString, deleted);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice =
        gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"), QStringLiteral("pw"));
    gui.openWindow();
    // The change poll is held, so the window does not learn of the second program's delete before
    // the paste.
    gui.holdChangePoll();
    select(gui, {gui.findNode("Partner", alice)});
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode("PartnerGroup", office)});

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    const bool groupGone = deleted == QLatin1String("group");
    // The peer takes the word and the ID of what it deletes, and answers "ok".
    QCOMPARE(peer.ask({groupGone ? "delete-group" : "delete-partner",
                       QString::number(groupGone ? office : alice)}),
             QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);
    // Read after the peer's delete and before the paste, so the comparison at the end shows that
    // the paste wrote nothing.
    const QList<QVariantMap> stored = gui.rows(QStringLiteral("SELECT * FROM Partner ORDER BY ID"));
    {
        ModalScript boxes(
            {ModalScript::box(groupGone ? QStringLiteral("Another user has deleted the group.")
                                        : QStringLiteral("Another user has deleted what was to be moved."),
                              QMessageBox::Ok)});
        gui.pressInTree(Qt::Key_V);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    // After the refusal the tree drops what was deleted: the group node when the group went, the
    // partner node when the partner went.
    const QString shown = GuiTestFixture::shape(gui.rootNode());
    QCOMPARE(shown, groupGone ? QStringLiteral("All partner[Unknown partner,Alice (111)]")
                              : QStringLiteral("All partner[Unknown partner,Office]"));
    // A full rebuild from the database shows the same tree, so the tree already matched what is
    // stored.
    gui.action("actionRefresh")->trigger();
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);

    gui.closeWindow();
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM Partner ORDER BY ID")), stored);
    // The partner was never put into the group, whether the group or the partner went.
    QVERIFY(gui.value("SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", {{":id", alice}}).isNull());
    // Only the peer's own delete is in the rows: each of the two rows is deleted exactly in its
    // own row of the data.
    QCOMPARE(isDeleted(gui, QStringLiteral("Partner"), alice), !groupGone);
    QCOMPARE(isDeleted(gui, QStringLiteral("PartnerGroup"), office), groupGone);
}

// A colleague renamed the partner and wrote its notes after this window read it; the paste, before the
// next poll, stores the new group alone.
void TestTreeEditing::pasteLeavesAColleaguesNameAndNotes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.openWindow();
    // The poll is held so that the colleague's rename is not read into the window before the
    // paste.
    gui.holdChangePoll();
    // The colleague writes a new name and notes to the partner's row.
    QVERIFY(RecordsTest::colleagueRenamesPartner(gui, alice, QStringLiteral("Alicia"),
                                                 QStringLiteral("call back on Monday")));
    select(gui, {gui.findNode("Partner", alice)});
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode("PartnerGroup", office)});
    {
        // An empty script: no box may come with this paste.
        ModalScript noBoxes({});
        gui.pressInTree(Qt::Key_V);
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }

    QCOMPARE(gui.findNode("Partner", alice)->parent(), gui.findNode("PartnerGroup", office));
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", alice), office);
    // The name and notes are the colleague's, so the paste wrote the group column and not the
    // record this window had read.
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), alice).toString(),
             QStringLiteral("Alicia"));
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Notes"), alice).toString(),
             QStringLiteral("call back on Monday"));
}

// After the paste the partner's record holds what the database holds: an edit in the details pane that
// follows stores the colleague's name and notes with it, not the ones this window read before.
void TestTreeEditing::paneEditAfterAPasteKeepsAColleaguesNameAndNotes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int anna = gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("111"));
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    // The poll is held, so only the paste can bring the colleague's change into the window.
    gui.holdChangePoll();
    QVERIFY(RecordsTest::colleagueRenamesPartner(gui, anna, QStringLiteral("Annabel"),
                                                 QStringLiteral("call back on Monday")));
    select(gui, {gui.findNode("Partner", anna)});
    gui.pressInTree(Qt::Key_X);
    select(gui, {gui.findNode("PartnerGroup", office)});
    gui.pressInTree(Qt::Key_V);
    HVTreeWidgetItem* node = gui.findNode("Partner", anna);
    // The node already shows the colleague's name after the paste, so the paste read the record
    // back.
    QCOMPARE(node->text(0), QStringLiteral("Annabel (111)"));
    gui.selectNode(node);
    // The page with lineEditFF2 must be open before typing into that field.
    gui.clickPage("tab_partner");
    QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditFF2")),
                     QStringLiteral("Acme"));
    {
        // The pane stores its edit when another node is chosen; no box may come with that store.
        ModalScript noBoxes({});
        gui.selectNode(gui.findNode("Partner", carol));
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }

    gui.closeWindow();
    // The pane's store kept the colleague's name and notes beside the typed field and the group
    // from the paste.
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), anna).toString(),
             QStringLiteral("Annabel"));
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Notes"), anna).toString(),
             QStringLiteral("call back on Monday"));
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", anna), office);
}

// Another program moved the target group into the cut one after this window showed them side by side:
// the paste would make the cut group its own ancestor, and is refused with a word to the user.
void TestTreeEditing::pasteIntoAGroupMovedBelowTheCutGroupIsRefused()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    gui.openWindow();
    // The poll is held, so the tree keeps showing the two groups side by side after the peer's
    // move.
    gui.holdChangePoll();
    select(gui, {gui.findNode("PartnerGroup", home)});
    gui.pressInTree(Qt::Key_X);
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // The peer is given the group to move and its new parent: it puts the target group inside the
    // cut one.
    QCOMPARE(peer.ask({QStringLiteral("move-group"), QString::number(office), QString::number(home)}),
             QStringLiteral("moved"));
    QCOMPARE(peer.finish(), 0);
    // The tree still shows this group at the top, as the poll was held.
    select(gui, {gui.findNode("PartnerGroup", office)});
    {
        // Pasting the cut group into a group now below it would close a loop; the box is matched
        // on this part of its text.
        ModalScript script(
            {ModalScript::box(QStringLiteral("cannot be moved into itself"), QMessageBox::Ok)});
        gui.pressInTree(Qt::Key_V);
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

    // The cut group's node stays below the root.
    QCOMPARE(gui.findNode("PartnerGroup", home)->parent(), gui.rootNode());
    gui.closeWindow();
    // Only the peer's move is stored: the target group is below the cut group, and the cut group
    // still has no parent.
    QCOMPARE(integer(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", office), home);
    QVERIFY(gui.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id"),
                      {{QStringLiteral(":id"), home}})
                .isNull());
}

// ---- renaming a group in place

void TestTreeEditing::renameGroupInPlace_data()
{
    // The text typed over the name in the editor.
    QTest::addColumn<QString>("typed");
    // The name the row holds after the commit.
    QTest::addColumn<QString>("stored");
    // The texts of the root's children after the commit, in their shown order: the folder first,
    // then the groups sorted.
    QTest::addColumn<QStringList>("shown");
    // 500 x's followed by 500 y's, so a name cut short at either end would differ.
    const QString thousand = QString(500, QLatin1Char('x')) + QString(500, QLatin1Char('y'));
    const QString unknown = QStringLiteral("Unknown partner");
    // Blanks only bring back the old name, in the tree and in the row.
    QTest::newRow("blanks only: the old name comes back")
        << "   "
        << "Office" << QStringList{unknown, "Alpha", "Office"};
    // The name with blanks around it counts as unchanged: nothing is stored, while the node keeps
    // the typed text.
    QTest::newRow("the same name with blanks: nothing stored")
        << "  Office  "
        << "Office" << QStringList{unknown, "Alpha", "  Office  "};
    // "Aardvark" sorts before "Alpha", so the node moves up among the groups.
    QTest::newRow("a new name, sorted into place") << "Aardvark"
                                                   << "Aardvark" << QStringList{unknown, "Aardvark", "Alpha"};
    QTest::newRow("a new name with blanks around it, stored as entered")
        << " Aardvark  "
        << " Aardvark  " << QStringList{unknown, " Aardvark  ", "Alpha"};
    // The whole 1,000 characters are stored and shown, so neither the editor nor the store cuts
    // the name.
    QTest::newRow("1,000 characters") << thousand << thousand << QStringList{unknown, "Alpha", thousand};
}

void TestTreeEditing::renameGroupInPlace()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    GuiTestFixture gui;
    gui.addGroup(QStringLiteral("Alpha"));
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    // Reads the group's DateModified, which changes only when a rename is stored.
    auto modified = [&] {
        return column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), office).toString();
    };
    const QString modifiedBefore = modified();
    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    select(gui, {node});
    // The rename goes through the context menu here; other tests use F2.
    gui.chooseFromContextMenu(node, QStringLiteral("Rename"));
    typeIntoEditor(gui.treeEditor(), typed);

    // Only the root's direct children are compared, so the order among groups is checked as well
    // as the texts.
    QCOMPARE(GuiTestFixture::childTexts(gui.rootNode()), shown);
    // The group stays selected, and the pane shows it.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{node});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), node);
    gui.closeWindow();
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Name"), office).toString(), stored);
    // DateModified moves exactly when the stored name differs from "Office": in the row with
    // blanks only it is "Office" again, so the date stays.
    QCOMPARE(modified() != modifiedBefore, stored != QLatin1String("Office"));
}

// F2 while another program holds SQLite's write lock longer than the program waits for it: the user is
// told, and the node shows the name the database holds.
void TestTreeEditing::renameUnderAnotherProgramsLock()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    select(gui, {node});
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // The peer begins a write and keeps SQLite's write lock.
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    // Shortens the program's wait for the lock, so the rename gives up and the box comes soon.
    RecordsTest::shortenLockWait(200);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The group could not be renamed."), QMessageBox::Ok)});
        QTest::keyClick(gui.tree(), Qt::Key_F2);
        typeIntoEditor(gui.treeEditor(), QStringLiteral("Team"));
        // The box comes after the delegate's commit runs from the event loop, so the test waits
        // for it.
        QTRY_VERIFY(boxes.finished());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    // The node shows the stored name again, not the typed one.
    QCOMPARE(node->text(0), QStringLiteral("Office"));
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    // Read after the peer ended its transaction, so the read is not held by the lock.
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Name"), office).toString(),
             QStringLiteral("Office"));
}

void TestTreeEditing::anotherSqlServerSessionsLockIsWaitedForOnce_data()
{
    QTest::addColumn<QString>("action");
    // How many lock time-outs the action may spend; 0 means it must not wait for the lock at all.
    QTest::addColumn<int>("lockWaits");
    QTest::newRow("paste") << "paste" << 1;
    QTest::newRow("rename") << "rename" << 1;
    QTest::newRow("F5") << "F5" << 0;
    QTest::newRow("a colleague's store, followed by the change poll") << "poll" << 0;
}

// On SQL Server another session holds a write transaction on the partner groups for as long as it likes.
// A write the user asked for waits for it once, as long as the session's lock time-out, and is refused;
// a rebuild of the tree (F5, the change poll's) waits for nothing: the tree's state is saved only when
// nobody holds the database.
void TestTreeEditing::anotherSqlServerSessionsLockIsWaitedForOnce()
{
    QFETCH(QString, action);
    QFETCH(int, lockWaits);
    GuiTestFixture gui;
    // A second database on SQL Server, which the program is then pointed at.
    EngineDatabase server(gui, EngineDatabase::SqlServer);
    // The window goes first: closing, it stores its state on the server.
    const auto closeWindowFirst = qScopeGuard([&gui] { gui.closeWindow(); });
    QVERIFY(server.create());
    QVERIFY(server.openManager());
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.openWindow();
    // The poll's timer is returned held; pollNow runs one pass of it when the test says.
    QTimer* poll = gui.holdChangePoll();
    // One pass before anything is held, which sets the point from which the later pass looks for
    // changes.
    QVERIFY(GuiTestFixture::pollNow(poll));
    constexpr int lockWaitMs = 1500;
    // On the program's own connection: any statement meeting a lock gives up after 1,500 ms.
    QVERIFY(QSqlQuery(DBObjectManager::current()->database())
                .exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(lockWaitMs)));
    // Each action is prepared before the lock, so only the action itself runs while the lock is
    // held.
    if (action == QLatin1String("paste")) {
        select(gui, {gui.findNode("Partner", alice)});
        gui.pressInTree(Qt::Key_X);
        select(gui, {gui.findNode("PartnerGroup", office)});
    } else if (action == QLatin1String("rename")) {
        select(gui, {gui.findNode("PartnerGroup", office)});
    } else if (action == QLatin1String("poll")) {
        RecordsTest::Peer colleague(gui);
        QVERIFY(colleague.ready());
        QVERIFY(
            colleague.ask({QStringLiteral("store-partner"), QStringLiteral("Carol"), QStringLiteral("333")})
                .toInt() > 0);
        QCOMPARE(colleague.finish(), 0);
        // The poll counts a colleague's write once a second has passed since it last looked.
        QTest::qWait(1100);
    }
    // The server's own session starts a transaction and keeps it open until the COMMIT below.
    QVERIFY(server.exec(QStringLiteral("BEGIN TRAN")));
    // The update holds a lock on the group's row, which a paste into it or a rename of it has to
    // wait for.
    QVERIFY(server.exec(QStringLiteral("UPDATE PartnerGroup SET Notes = 'held' WHERE ID = ?"), {office}));

    // Timed from the moment the lock is held, so the time the action took is what is measured.
    QElapsedTimer held;
    held.start();
    if (action == QLatin1String("paste")) {
        ModalScript boxes({ModalScript::box(QStringLiteral("could not be stored"), QMessageBox::Ok)});
        gui.pressInTree(Qt::Key_V);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    } else if (action == QLatin1String("rename")) {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("The group could not be renamed."), QMessageBox::Ok)});
        QTest::keyClick(gui.tree(), Qt::Key_F2);
        typeIntoEditor(gui.treeEditor(), QStringLiteral("Team"));
        // 20 lock waits, 30 seconds, so a slow refusal fails on the time check below rather than
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), 20 * lockWaitMs);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    } else if (action == QLatin1String("F5")) {
        gui.pressInTree(Qt::Key_F5, Qt::NoModifier);
    } else {
        QVERIFY(GuiTestFixture::pollNow(poll));
        QVERIFY(gui.findNode(QStringLiteral("Carol (333)")));
    }
    // The window answers a timer once the action is done.
    bool timerRan = false;
    // The single shot runs only once the window's event loop turns again, that is, after the
    // action has returned.
    QTimer::singleShot(0, gui.window(), [&timerRan] { timerRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(timerRan, 20 * lockWaitMs);
    const qint64 elapsed = held.elapsed();
    // With a 1,500 ms wait and 2/3 of it as slack, a paste or rename may take under 2,500 ms, F5
    // or the poll under 1,000 ms, less than one whole wait.
    QVERIFY2(elapsed < lockWaitMs * lockWaits + lockWaitMs * 2 / 3, qPrintable(QString::number(elapsed)));
    QVERIFY(server.exec(QStringLiteral("COMMIT")));

    // The refused rename stored nothing, and the refused paste left the partner outside any group.
    QCOMPARE(server.column(QStringLiteral("SELECT Name FROM PartnerGroup WHERE ID = ?"), {office}),
             QStringList{QStringLiteral("Office")});
    QCOMPARE(server.column(QStringLiteral("SELECT COALESCE(PartnerGroup_ID, -1) FROM Partner WHERE ID = ?"),
                           {alice}),
             QStringList{QStringLiteral("-1")});
}

// In read-only mode F2 opens no editor on a group: what the user types next renames nothing.
void TestTreeEditing::readOnlyF2RenamesNothing()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // Read-only mode is set before the window opens.
    gui.setReadOnly(true);
    gui.openWindow();
    const QVariant modifiedBefore =
        column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), office);
    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    select(gui, {node});
    gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
    // The keys go wherever the focus is, which would be the editor had F2 opened one.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Team"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // No line edit may be left visible in the tree's viewport.
    QTRY_VERIFY(!gui.tree()->viewport()->findChild<QLineEdit*>() ||
                !gui.tree()->viewport()->findChild<QLineEdit*>()->isVisible());
    QCOMPARE(node->text(0), QStringLiteral("Office"));
    gui.closeWindow();
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Name"), office).toString(),
             QStringLiteral("Office"));
    // DateModified is unchanged, so nothing was stored at all.
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), office),
             modifiedBefore);
}

// Another program wrote the group's notes after this one read the group, and before its next poll: F2
// stores the new name and leaves the notes as the other program wrote them, which the pane then shows.
void TestTreeEditing::renameInPlaceKeepsAColleaguesNotes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    // The change poll is stopped, so only F2's own read brings the colleague's notes into the
    // window.
    gui.child<QTimer>("changeCheckTimer")->stop();
    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    gui.selectNode(node);
    RecordsTest::Peer colleague(gui);
    QVERIFY(colleague.ready());
    // The colleague keeps the name and writes the notes.
    QCOMPARE(colleague.ask({QStringLiteral("rename-group"), QString::number(office), QStringLiteral("Office"),
                            QStringLiteral("their notes")}),
             QStringLiteral("ok"));
    QCOMPARE(colleague.finish(), 0);

    gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
    typeIntoEditor(gui.treeEditor(), QStringLiteral("Team"));

    QCOMPARE(node->text(0), QStringLiteral("Team"));
    // The pane shows the notes once it has read the group again, which can happen after the commit
    // returns.
    QTRY_COMPARE(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes"))->toPlainText(),
                 QStringLiteral("their notes"));
    gui.closeWindow();
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Name"), office).toString(),
             QStringLiteral("Team"));
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Notes"), office).toString(),
             QStringLiteral("their notes"));
}

// A group name far longer than a line edit takes by default, written by another program: F2 and Return
// without typing store nothing, and the node keeps the whole name.
void TestTreeEditing::longNameSurvivesTheEditor()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // 40,003 characters, more than the 32,767 a QLineEdit takes by default.
    const QString name = longText(QStringLiteral("Office "), 40003);
    // Written straight to the row, as another program would.
    gui.value(QStringLiteral("UPDATE PartnerGroup SET Name=:name WHERE ID=:id"),
              {{QStringLiteral(":name"), name}, {QStringLiteral(":id"), office}});
    const QVariant modifiedBefore =
        column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), office);
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    QVERIFY(node);
    // The node is far wider than the tree: its start is where the user clicks.
    const QRect shown = gui.tree()->visualItemRect(node);
    // 40 pixels from the node's left edge rather than its centre, which lies far outside the
    // viewport for a node this wide.
    QTest::mouseClick(gui.tree()->viewport(), Qt::LeftButton, {},
                      QPoint(shown.left() + 40, shown.center().y()));
    QVERIFY(gui.selectionSettled());
    gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
    const QPointer<QLineEdit> editor = gui.treeEditor();
    QVERIFY(editor);
    // The editor holds every character; with the default length limit it would hold only 32,767.
    QCOMPARE(editor->text().size(), name.size());
    // Return without typing commits the unchanged text.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
    // QVERIFY rather than QCOMPARE, so a failure does not print both 40,003-character strings.
    QVERIFY(node->text(0) == name);
    gui.closeWindow();
    const QString stored =
        column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("Name"), office).toString();
    // Sizes first, so a failure reports the lengths rather than the texts.
    QCOMPARE(stored.size(), name.size());
    QVERIFY(stored == name);
    // An unchanged DateModified shows that nothing was stored.
    QCOMPARE(column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), office),
             modifiedBefore);
}

// ---- new groups

void TestTreeEditing::addGroupBelowTheSelection_data()
{
    // The shown text of the node selected before the command.
    QTest::addColumn<QString>("selected");
    // How the command is given: the shortcut, the context menu, the New button, or the shortcut
    // straight after a click.
    QTest::addColumn<QString>("way");
    // The text of the node the new group must land under; empty for the root.
    QTest::addColumn<QString>("parent");
    QTest::newRow("a group, File menu") << "Office"
                                        << "shortcut"
                                        << "Office";
    QTest::newRow("a group, context menu") << "Office"
                                           << "context menu"
                                           << "Office";
    QTest::newRow("the root, New button") << "All partner"
                                          << "New button"
                                          << "";
    // A key that meets a partner clicked just before it, when the menus have not yet followed, still
    // makes a group: below the root, as nothing is harmed by it.
    QTest::newRow("a partner, clicked just before the shortcut") << "Bob"
                                                                 << "quick shortcut"
                                                                 << "";
}

void TestTreeEditing::addGroupBelowTheSelection()
{
    QFETCH(QString, selected);
    QFETCH(QString, way);
    QFETCH(QString, parent);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Bob"), office);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* node = gui.findNode(selected);
    // A settled selection on the group, then a click on the partner with no wait, then the
    // shortcut at once.
    if (way == QLatin1String("quick shortcut")) {
        select(gui, {gui.findNode("PartnerGroup", office)});
        gui.clickNode(node);
        // Ctrl+Shift+N makes a new group.
        gui.pressInTree(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        select(gui, {node});
        if (way == QLatin1String("shortcut"))
            gui.pressInTree(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        else if (way == QLatin1String("context menu"))
            gui.chooseFromContextMenu(node, QStringLiteral("New group..."));
        else
            chooseFromNewButton(gui, QStringLiteral("New group..."));
    }
    // The new group is shown with this name at once, before the user types anything.
    HVTreeWidgetItem* added = gui.findNode(QStringLiteral("New group"));
    QVERIFY(added);
    QCOMPARE(added->parent(), parent.isEmpty() ? gui.rootNode() : gui.findNode(parent));
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{added});
    // An in-place editor is open on the new node straight away, holding the default name.
    QLineEdit* editor = gui.treeEditor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("New group"));
    typeIntoEditor(editor, QStringLiteral("Team"));
    QCOMPARE(added->text(0), QStringLiteral("Team"));

    gui.closeWindow();
    // Every group but the one seeded, so exactly one new row must be found.
    const QList<QVariantMap> groups = gui.rows(QStringLiteral("SELECT * FROM PartnerGroup WHERE ID<>:id"),
                                               {{QStringLiteral(":id"), office}});
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().value(QStringLiteral("Name")).toString(), QStringLiteral("Team"));
    QCOMPARE(groups.first().value(QStringLiteral("IsDeleted")).toInt(), 0);
    // A group made below the root has a NULL parent.
    if (parent.isEmpty())
        QVERIFY(groups.first().value(QStringLiteral("ParentGroup_ID")).isNull());
    else
        QCOMPARE(groups.first().value(QStringLiteral("ParentGroup_ID")).toInt(), office);
}

// ---- new partners

void TestTreeEditing::addPartnerWithAnIDTheTreeShows_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("an unnamed partner of the folder gets the name and the group") << true;
    QTest::newRow("a named partner is kept and the user is told") << false;
}

void TestTreeEditing::addPartnerWithAnIDTheTreeShows()
{
    QFETCH(bool, unnamed);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // An empty name puts the partner in the "Unknown partner" folder; a named one stands at the
    // root.
    const int known =
        gui.addPartner(unnamed ? QString() : QStringLiteral("Bob"), -1, QStringLiteral("555111"));
    gui.openWindow();
    HVTreeWidgetItem* knownNode = gui.findNode("Partner", known);
    QCOMPARE(knownNode->parent(), unnamed ? gui.findNode(QStringLiteral("Unknown partner")) : gui.rootNode());
    select(gui, {gui.findNode("PartnerGroup", office)});

    // The ID is typed with blanks around and between its digits, yet it matches the stored
    // "555111".
    QList<ModalScript::Step> steps{ModalScript::dialog(
        "AddPartnerForm", enterPartner(QStringLiteral("Carol"), QStringLiteral(" 555 111 ")))};
    // For a named partner an extra box says the ID is taken, and the partner is left as it is.
    if (!unnamed)
        steps << ModalScript::box(QStringLiteral("There is already a partner with this id"), QMessageBox::Ok);
    ModalScript script(steps);
    gui.pressInTree(Qt::Key_N);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // The last window seen: the new-partner dialog itself when nothing more comes, or the box
    // otherwise.
    QVERIFY(script.titles().endsWith(unnamed ? QStringLiteral("New partner")
                                             : QStringLiteral("Halvora Manager")));

    // The same node object: the partner was found, not added again.
    QCOMPARE(gui.findNode("Partner", known), knownNode);
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{knownNode});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), knownNode);
    if (unnamed) {
        // The unnamed partner takes the typed alias and the group selected when the command was
        // given.
        QCOMPARE(knownNode->text(0), QStringLiteral("Carol (555111)"));
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
                 QStringLiteral("All partner[Unknown partner,Office[Carol (555111)]]"));
    } else {
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
                 QStringLiteral("All partner[Unknown partner,Office,Bob (555111)]"));
    }
    gui.closeWindow();
    // No new row in either table: the typed ID led back to the row there was.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 1);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Halvora"), 1);
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), known).toString(),
             unnamed ? QStringLiteral("Carol") : QStringLiteral("Bob"));
    const QVariant group = column(gui, QStringLiteral("Partner"), QStringLiteral("PartnerGroup_ID"), known);
    // The named partner keeps its NULL group; the unnamed one went into the selected group.
    QVERIFY(unnamed ? group.toInt() == office : group.isNull());
}

void TestTreeEditing::addPartnerBringsBackADeletedPartner()
{
    GuiTestFixture gui;
    const int dora = gui.addPartner(QStringLiteral("Dora"), -1, QStringLiteral("333"), QStringLiteral("pw"));
    const QDateTime start(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);
    // One connection of an hour, 3,600 seconds, tied to the partner, to be checked after the
    // restore.
    const int connection = gui.addConnection(dora, start, start.addSecs(3600));
    // A soft delete: the row stays, marked deleted.
    gui.deletePartner(dora);
    gui.openWindow();
    // Read after the delete, so the comparison below covers only the restore.
    const QVariantMap before = partnerRows(gui, dora);
    // A deleted partner has no node.
    QVERIFY(!gui.findNode("Partner", dora));

    // Typing the deleted partner's ID brings that partner back instead of making a new one.
    ModalScript script({ModalScript::dialog(
        "AddPartnerForm", enterPartner(QStringLiteral("Dora again"), QStringLiteral("333")))});
    gui.pressInTree(Qt::Key_N);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    HVTreeWidgetItem* node = gui.findNode("Partner", dora);
    QVERIFY(node);
    QCOMPARE(node->text(0), QStringLiteral("Dora again (333)"));
    // The restored partner stands at the root.
    QCOMPARE(node->parent(), gui.rootNode());
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), node);

    gui.closeWindow();
    // One row: the restore used the deleted row.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 1);
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), dora));
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), dora).toString(),
             QStringLiteral("Dora again"));
    // Only the name differs from before: the password and the other rows come back as they were.
    QVariantMap expected = before;
    expected.insert(QStringLiteral("Partner.Name"), QStringLiteral("Dora again"));
    QCOMPARE(partnerRows(gui, dora), expected);
    // Its connection is still its own.
    QCOMPARE(integer(gui,
                     "SELECT Halvora.Partner_ID FROM HalvoraConnection JOIN Halvora ON Halvora.ID = "
                     "HalvoraConnection.Halvora_ID WHERE HalvoraConnection.ID=:id",
                     connection),
             dora);
    // The connection was not deleted with or after the partner.
    QCOMPARE(integer(gui, "SELECT IsDeleted FROM HalvoraConnection WHERE ID=:id", connection), 0);
}

void TestTreeEditing::addPartnerUnderAnotherProgramsLock_data()
{
    // Three paths through the same dialog: a new ID, the ID of the folder's unnamed partner, and
    // the ID of the deleted partner.
    QTest::addColumn<QString>("id");
    QTest::newRow("a new partner") << "777";
    QTest::newRow("the unnamed partner of the folder") << "555111";
    QTest::newRow("a deleted partner brought back") << "333";
}

// Another program holds SQLite's write lock longer than the program waits for it: the user is told, and
// the tree shows no partner, name or group that the database does not hold.
void TestTreeEditing::addPartnerUnderAnotherProgramsLock()
{
    QFETCH(QString, id);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // The unnamed partner the ID "555111" leads to.
    gui.addPartner(QString(), -1, QStringLiteral("555111"));
    // Seeded deleted, for the ID "333".
    gui.deletePartner(gui.addPartner(QStringLiteral("Dora"), -1, QStringLiteral("333")));
    gui.openWindow();
    select(gui, {gui.findNode("PartnerGroup", office)});
    // The shape and rows before, to show that the refused store changed neither.
    const QString shapeBefore = GuiTestFixture::shape(gui.rootNode());
    const QList<QVariantMap> rowsBefore =
        gui.rows(QStringLiteral("SELECT ID, Name, PartnerGroup_ID, IsDeleted FROM Partner ORDER BY ID"));
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    RecordsTest::shortenLockWait(200);
    {
        ModalScript script(
            {ModalScript::dialog("AddPartnerForm", enterPartner(QStringLiteral("Carol"), id)),
             ModalScript::box(QStringLiteral("The new partner could not be saved."), QMessageBox::Ok)});
        gui.pressInTree(Qt::Key_N);
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    // The tree shows no node, name or group that was not stored, on every one of the three paths.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shapeBefore);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    // Read after the peer has ended its transaction.
    QCOMPARE(gui.rows(QStringLiteral("SELECT ID, Name, PartnerGroup_ID, IsDeleted FROM Partner ORDER BY ID")),
             rowsBefore);
}

// A new partner's sessions start with the connection type and quality that the options set as standard.
void TestTreeEditing::newPartnerTakesTheStandardTypeAndQuality_data()
{
    QTest::addColumn<QString>("id");
    // "777 888" goes through the typed-ID path; the empty ID ticks the checkbox for an ID not
    // known.
    QTest::newRow("with its ID") << "777 888";
    QTest::newRow("ID not known") << QString();
}

void TestTreeEditing::newPartnerTakesTheStandardTypeAndQuality()
{
    QFETCH(QString, id);
    GuiTestFixture gui;
    // Written to the settings before the window opens.
    gui.writeSettings({{QStringLiteral("standardMode"), 2}, {QStringLiteral("standardQuality"), 3}});
    gui.openWindow();
    select(gui, {gui.rootNode()});
    ModalScript script(
        {ModalScript::dialog("AddPartnerForm", enterPartner(QStringLiteral("Fay"), id, id.isEmpty()))});
    gui.pressInTree(Qt::Key_N);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // The pane must have followed the new partner before its combo boxes are read.
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->findChild<QComboBox*>(QStringLiteral("comboBoxType"))->currentText(),
             QStringLiteral("Presentation"));
    QCOMPARE(gui.pane()->findChild<QComboBox*>(QStringLiteral("comboBoxQuality"))->currentText(),
             QStringLiteral("Optimize speed"));
    gui.closeWindow();
    const QList<QVariantMap> rows = gui.rows(QStringLiteral(
        "SELECT Halvora.M_ID, Halvora.Q_ID FROM Partner JOIN Halvora ON Halvora.Partner_ID = Partner.ID "
        "WHERE Partner.Name = 'Fay'"));
    QCOMPARE(rows.size(), 1);
    // The stored numbers are those written to the settings.
    QCOMPARE(rows.first().value(QStringLiteral("M_ID")).toInt(), 2);
    QCOMPARE(rows.first().value(QStringLiteral("Q_ID")).toInt(), 3);
}

void TestTreeEditing::filterFindsWhatWasStoredSinceItsLastPass_data()
{
    // Name and ID given to the partner at the start.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    // How the partner or group changes between the two filter passes.
    QTest::addColumn<QString>("change");
    // The text of the second pass.
    QTest::addColumn<QString>("typed");
    // The texts of the nodes left visible, joined by commas; empty when none is.
    QTest::addColumn<QString>("found");
    // The partner's name and ID as stored at the end.
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedID");
    QTest::newRow("ID typed into the pane")
        << QStringLiteral("Bob") << QStringLiteral("111") << QStringLiteral("id") << QStringLiteral("999")
        << QStringLiteral("Bob (999)") << QStringLiteral("Bob") << QStringLiteral("999");
    // The node shows "Bob (999)" before and after: only the stored record tells of the new name and ID.
    QTest::newRow("the same shown text from another name and ID")
        << QStringLiteral("Bob (999)") << QString() << QStringLiteral("name and id") << QStringLiteral("(999")
        << QString() << QStringLiteral("Bob") << QStringLiteral("999");
    // The group is renamed in place, and the lowercase "zed" finds "Zed".
    QTest::newRow("group renamed in place")
        << QStringLiteral("Bob") << QStringLiteral("111") << QStringLiteral("rename") << QStringLiteral("zed")
        << QStringLiteral("Zed") << QStringLiteral("Bob") << QStringLiteral("111");
    QTest::newRow("another program's rename, F5")
        << QStringLiteral("Bob") << QStringLiteral("111") << QStringLiteral("colleague")
        << QStringLiteral("zed") << QStringLiteral("Zed (111)") << QStringLiteral("Zed")
        << QStringLiteral("111");
}

// The filter keeps what it searches from one pass to the next: what was stored in the meantime is
// searched all the same.
void TestTreeEditing::filterFindsWhatWasStoredSinceItsLastPass()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, change);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(QString, storedName);
    QFETCH(QString, storedID);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(name, -1, id);
    const int carol = gui.addPartner(QStringLiteral("Carol"), -1, QStringLiteral("222"));
    gui.openWindow();
    // The poll is stopped, so only the change the row makes reaches the window before the second
    // pass.
    gui.child<QTimer>("changeCheckTimer")->stop();
    // "o" is in all three shown texts, so this first pass shows every node.
    QVERIFY(gui.filter(QStringLiteral("o")));
    const QList<QPair<const char*, int>> nodes = {
        {"PartnerGroup", office}, {"Partner", bob}, {"Partner", carol}};
    for (const auto& [type, key] : nodes)
        QVERIFY(!gui.findNode(type, key)->isHidden());

    if (change == QLatin1String("colleague")) {
        RecordsTest::Peer colleague(gui);
        QVERIFY(colleague.ready());
        QCOMPARE(
            colleague.ask({QStringLiteral("rename-partner"), QString::number(bob), QStringLiteral("Zed")}),
            QStringLiteral("ok"));
        QCOMPARE(colleague.finish(), 0);
        // F5 rebuilds the tree from the database, bringing in the colleague's rename.
        gui.pressInTree(Qt::Key_F5, Qt::NoModifier);
    } else if (change == QLatin1String("rename")) {
        gui.selectNode(gui.findNode("PartnerGroup", office));
        gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
        typeIntoEditor(gui.treeEditor(), QStringLiteral("Zed"));
    } else {
        gui.selectNode(gui.findNode("Partner", bob));
        // The name becomes "Bob" and the ID "999", so the node shows the same text as before from
        // another name and ID.
        if (change == QLatin1String("name and id")) {
            QLineEdit* nameField = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
            nameField->selectAll();
            QTest::keyClicks(nameField, QStringLiteral("Bob"));
        }
        QLineEdit* idField = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
        idField->selectAll();
        QTest::keyClicks(idField, QStringLiteral("999"));
        // The pane stores its edit when another node is chosen.
        gui.selectNode(gui.findNode("Partner", carol));
        QCOMPARE(gui.findNode("Partner", bob)->text(0), QStringLiteral("Bob (999)"));
    }

    // Ctrl+A in the filter selects its text, so the next pass's text replaces it.
    QTest::keyClick(gui.filterEdit(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(gui.filter(typed));
    QStringList shown;
    // Visible nodes in the list's order: the group, then the two partners.
    for (const auto& [type, key] : nodes) {
        if (!gui.findNode(type, key)->isHidden())
            shown << gui.findNode(type, key)->text(0);
    }
    // In the row with the same shown text, "(999" finds nothing: the filter matches the stored
    // name and ID, not the node's text.
    QCOMPARE(shown.join(QLatin1Char(',')), found);
    gui.closeWindow();
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), bob).toString(), storedName);
    // The ID is stored in the Address column of the table keyed by Partner_ID.
    QCOMPARE(gui.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=:id"),
                       {{QStringLiteral(":id"), bob}})
                 .toString(),
             storedID);
}

void TestTreeEditing::addPartnerNotKnownAlwaysCreatesOne()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    // Once from the File menu, once from the New button.
    for (const QString& alias : {QStringLiteral("First"), QStringLiteral("Second")}) {
        select(gui, {gui.rootNode()});
        // Each time the ID is marked as not known, so no ID is typed.
        ModalScript script({ModalScript::dialog("AddPartnerForm", enterPartner(alias, QString(), true))});
        if (alias == QLatin1String("First"))
            gui.pressInTree(Qt::Key_N);
        else
            chooseFromNewButton(gui, QStringLiteral("New partner..."));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(gui.findNode(alias));
    }
    gui.closeWindow();
    // The seeded partner and two new ones: two partners without an ID are never taken for each
    // other.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 3);
    const QList<QVariantMap> added = gui.rows(QStringLiteral(
        "SELECT Halvora.Address FROM Partner JOIN Halvora ON Halvora.Partner_ID = Partner.ID WHERE Name IN "
        "('First', 'Second')"));
    QCOMPARE(added.size(), 2);
    // Both new rows have an empty address.
    for (const QVariantMap& row : added)
        QVERIFY(row.value(QStringLiteral("Address")).toString().isEmpty());
}

// The locking check of the new partner: its group was deleted by another program since the tree was built.
void TestTreeEditing::addPartnerIntoAGroupAnotherProgramDeleted()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.openWindow();
    select(gui, {gui.findNode("PartnerGroup", office)});
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    // The group is deleted after the tree was built, and the tree is not told.
    QCOMPARE(peer.ask({"delete-group", QString::number(office)}), QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);

    ModalScript script(
        {ModalScript::dialog("AddPartnerForm", enterPartner(QStringLiteral("Eve"), QStringLiteral("777"))),
         ModalScript::box(QStringLiteral("The current group was deleted by another user."),
                          QMessageBox::Ok)});
    // The context menu is opened on the stale group's node.
    gui.chooseFromContextMenu(gui.findNode("PartnerGroup", office), QStringLiteral("New partner..."));
    QVERIFY2(script.finished(), qPrintable(script.report()));
    HVTreeWidgetItem* eve = gui.findNode(QStringLiteral("Eve (777)"));
    QVERIFY(eve);
    // The new partner lands at the root instead of the deleted group.
    QCOMPARE(eve->parent(), gui.rootNode());
    gui.closeWindow();
    const QList<QVariantMap> rows = gui.rows(QStringLiteral("SELECT * FROM Partner"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("Name")).toString(), QStringLiteral("Eve"));
    QVERIFY(rows.first().value(QStringLiteral("PartnerGroup_ID")).isNull());
    // The group stays deleted: adding a partner does not bring it back.
    QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), office));
}

void TestTreeEditing::newPartnerDialogInput_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("id");
    // Whether the dialog refuses the input with a box.
    QTest::addColumn<bool>("refused");
    // The name stored in the row; empty in the refused rows.
    QTest::addColumn<QString>("name");
    // The address stored in the row; empty in the refused rows.
    QTest::addColumn<QString>("address");
    // 999 a's and a closing z, so a cut at the end would lose the z.
    const QString longAlias = QString(999, QLatin1Char('a')) + QLatin1Char('z');
    const QString longID = QString(1000, QLatin1Char('7'));
    // An alias of blanks gives the default name.
    QTest::newRow("an alias of blanks") << "    "
                                        << "123" << false << "New partner"
                                        << "123";
    // Blanks around the alias go; blanks anywhere in the ID go: "  123 456 789  " becomes
    // "123456789".
    QTest::newRow("blanks around alias and ID") << "  Smith  "
                                                << "  123 456 789  " << false << "Smith"
                                                << "123456789";
    // Letters stay and keep their case; only the blank goes: "ab 12C" becomes "ab12C".
    QTest::newRow("an ID with letters") << "Lee"
                                        << "ab 12C" << false << "Lee"
                                        << "ab12C";
    QTest::newRow("an ID of blanks") << "Kim"
                                     << "     " << true << ""
                                     << "";
    QTest::newRow("no ID") << "Kim"
                           << "" << true << ""
                           << "";
    QTest::newRow("an alias of 1,000 characters") << longAlias << "42" << false << longAlias << "42";
    QTest::newRow("an ID of 1,000 characters: the field takes 20")
        << "Long" << longID << false << "Long" << longID.left(20);
}

void TestTreeEditing::newPartnerDialogInput()
{
    QFETCH(QString, alias);
    QFETCH(QString, id);
    QFETCH(bool, refused);
    QFETCH(QString, name);
    QFETCH(QString, address);
    GuiTestFixture gui;
    gui.openWindow();
    QList<ModalScript::Step> steps{ModalScript::dialog("AddPartnerForm", enterPartner(alias, id))};
    QString aliasKept;
    // A refused input brings a box, then the dialog again with the input kept; that second dialog
    // is cancelled.
    if (refused) {
        steps << ModalScript::box(QStringLiteral("Please verify your details."), QMessageBox::Ok)
              << ModalScript::dialog("AddPartnerForm", [&aliasKept](QWidget* form) {
                     // The alias field is read before the cancel, to check that it kept what was
                     // typed.
                     aliasKept = form->findChild<QLineEdit*>(QStringLiteral("lineEditAlias"))->text();
                     DialogTest::click(form->findChild<QPushButton*>(QStringLiteral("buttonCancel")));
                 });
    }
    ModalScript script(steps);
    gui.pressInTree(Qt::Key_N);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    if (refused) {
        // The second window of the script is the box, not the dialog.
        QCOMPARE(script.titles().at(1), QStringLiteral("Halvora Manager"));
        QCOMPARE(aliasKept, alias);
        // The tree shows only the root and the folder.
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner]"));
    } else {
        // A new partner's node reads name, blank, then the ID in brackets, for example "Smith
        // (123456789)".
        HVTreeWidgetItem* node = gui.findNode(name + QStringLiteral(" (") + address + QLatin1Char(')'));
        QVERIFY(node);
        QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{node});
    }
    gui.closeWindow();
    const QList<QVariantMap> rows = gui.rows(QStringLiteral(
        "SELECT Partner.Name, Halvora.Address FROM Partner JOIN Halvora ON Halvora.Partner_ID = Partner.ID"));
    // A refused input or a cancel leaves no row in either table.
    QCOMPARE(rows.size(), refused ? 0 : 1);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), refused ? 0 : 1);
    if (!refused) {
        QCOMPARE(rows.first().value(QStringLiteral("Name")).toString(), name);
        QCOMPARE(rows.first().value(QStringLiteral("Address")).toString(), address);
    }
}

// A first store that the database refuses (here a trigger; on SQL Server a name beyond the column's
// 300 characters) leaves no node for a record that has no row.
void TestTreeEditing::refusedFirstStoreShowsNoNode_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("a new group") << "PartnerGroup";
    QTest::newRow("a new partner") << "Partner";
}

void TestTreeEditing::refusedFirstStoreShowsNoNode()
{
    QFETCH(QString, table);
    GuiTestFixture gui;
    // A partner there before the trigger, so the counts at the end show that the earlier rows
    // stay.
    gui.addPartner(QStringLiteral("Carol"));
    {
        // Created before the window opens; RAISE(ABORT) fails every insert into the named table.
        QSqlQuery trigger = DBObjectManager::current()->getNewQuery();
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON %1 BEGIN SELECT "
                                            "RAISE(ABORT, 'refused by the test'); END")
                                 .arg(table)));
    }
    gui.openWindow();
    const QString before = GuiTestFixture::shape(gui.rootNode());
    const bool group = table == QLatin1String("PartnerGroup");
    QList<ModalScript::Step> steps;
    // Only a new partner goes through the dialog; a new group is stored at once.
    if (!group)
        steps << ModalScript::dialog("AddPartnerForm",
                                     enterPartner(QStringLiteral("Dan"), QStringLiteral("444")));
    steps << ModalScript::box(group ? QStringLiteral("The new group could not be saved.")
                                    : QStringLiteral("The new partner could not be saved."),
                              QMessageBox::Ok);
    ModalScript script(steps);
    // Ctrl+Shift+N for a group, Ctrl+N for a partner.
    gui.pressInTree(Qt::Key_N, group ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(script.titles().last(), QStringLiteral("Halvora Manager"));
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), before);
    // No in-place editor is left open for the group that was not stored.
    QVERIFY(!gui.tree()->viewport()->findChild<QLineEdit*>() ||
            !gui.tree()->viewport()->findChild<QLineEdit*>()->isVisible());
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 1);
    // No group row, and one row in each partner table: the seeded partner's only.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM PartnerGroup"), 0);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Halvora"), 1);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM RemoteDesktop"), 1);
}

// ---- delete

void TestTreeEditing::deleteQuestionFollowsTheFirstNode_data()
{
    // The nodes selected, by shown text, in click order.
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("question");
    // The first node chooses the question: a partner gives the partner question, a group the group
    // question.
    QTest::newRow("a partner first") << QStringList{"Bob", "Office"}
                                     << "Do you really want to delete this/these Partner(s)?";
    QTest::newRow("a group first") << QStringList{"Office", "Bob"}
                                   << "Do you really want to delete this/these Group(s)?";
    // The root or the folder first asks about deleting everything.
    QTest::newRow("the root first") << QStringList{"All partner", "Office"}
                                    << "Do you really want to delete all Groups and Partners?";
    QTest::newRow("the folder first")
        << QStringList{"Unknown partner", "Bob"} << "Do you really want to delete all Groups and Partners?";
}

// No, the default answer, changes nothing.
void TestTreeEditing::deleteQuestionFollowsTheFirstNode()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, question);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Alice"), office);
    gui.addPartner(QStringLiteral("Bob"));
    // An unnamed partner with an ID, so the folder has a child.
    gui.addPartner(QString(), -1, QStringLiteral("999"));
    gui.openWindow();
    const QString before = GuiTestFixture::shape(gui.rootNode());
    QList<QTreeWidgetItem*> nodes;
    for (const QString& text : std::as_const(selection))
        nodes << gui.findNode(text);
    select(gui, nodes);
    QMessageBox::StandardButton defaultAnswer = QMessageBox::NoButton;
    // A step given as the widget's class, the code that answers it, and the text it must show.
    ModalScript script({{QStringLiteral("QMessageBox"),
                         [&defaultAnswer](QWidget* box) {
                             auto* question = static_cast<QMessageBox*>(box);
                             // The default button is read before clicking No, so the check is on
                             // the box's own default.
                             defaultAnswer = question->standardButton(question->defaultButton());
                             question->button(QMessageBox::No)->click();
                         },
                         question}});
    gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // Only the question came, no other window.
    QCOMPARE(script.titles(), QStringList{QStringLiteral("Halvora Manager")});
    QCOMPARE(defaultAnswer, QMessageBox::No);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), before);
    gui.closeWindow();
    // All three partners and the group stay alive.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=0"), 3);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=0"), 1);
}

void TestTreeEditing::commandsFollowTheSelectionTheyMeet_data()
{
    // The node selected, and followed by the window, before the click.
    QTest::addColumn<QString>("settled");
    // The node clicked just before the key, whose report the test holds back.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("action");
    // The key and modifiers are kept as ints and turned back into Qt types when pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier;
    QTest::newRow("Del on Unknown partner") << "Bob"
                                            << "Unknown partner"
                                            << "actionDelete" << int(Qt::Key_Delete) << none;
    QTest::newRow("Del on the root") << "Bob"
                                     << "All partner"
                                     << "actionDelete" << int(Qt::Key_Delete) << none;
}

// A key pressed at once after a click, before the window has followed the new selection (its report is
// held back here, as if the key came within its 200 ms): the command meets the node just clicked and
// does what its rule allows for it, which is nothing. No box comes, nothing is written.
void TestTreeEditing::commandsFollowTheSelectionTheyMeet()
{
    QFETCH(QString, settled);
    QFETCH(QString, clicked);
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Bob"), office);
    gui.addPartner(QStringLiteral("Carol"));
    gui.addPartner(QString(), -1, QStringLiteral("999"));
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    const QString before = GuiTestFixture::shape(gui.rootNode());
    select(gui, {gui.findNode(settled)});
    // The action is found by its object name.
    QAction* command = gui.action(action.toLatin1().constData());
    // On the settled partner the command is offered.
    QVERIFY(command && command->isEnabled());

    auto* report = gui.child<QTimer>("selectionTimer");
    const int delay = report->interval();
    // An hour's interval holds back the report of the next selection.
    report->setInterval(60 * 60 * 1000);
    {
        ModalScript noWindow({});
        gui.clickNode(gui.findNode(clicked));
        // The action still shows the state of the settled selection.
        QVERIFY(command->isEnabled());
        gui.pressInTree(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The usual interval comes back, and the report runs now.
        report->setInterval(delay);
        report->start();
        QVERIFY(gui.selectionSettled());
        QVERIFY2(noWindow.finished(), qPrintable(noWindow.report()));
    }
    // Once the window follows the click, the command is no longer offered on that node.
    QVERIFY(!command->isEnabled());
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), before);
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=0"), 3);
    // Counts with and without the deleted rows: nothing deleted, nothing added.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner"), 3);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=0"), 1);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM PartnerGroup"), 1);
}

void TestTreeEditing::deleteGroupWithItsPartners()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    QList<int> members;
    for (const QString& name : {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")})
        members << gui.addPartner(name, office, QString(), QString(), name == QLatin1String("Bob"));
    // A partner outside the group, whose row must stay unchanged.
    const int dan = gui.addPartner(QStringLiteral("Dan"));
    gui.openWindow();
    QVERIFY(GuiTestFixture::menuEntry(gui.child<QMenu>("menuFavorites"), QStringLiteral("Bob")));
    const QString modifiedBefore =
        column(gui, QStringLiteral("Partner"), QStringLiteral("DateModified"), dan).toString();
    deleteGroupAnsweringYes(gui, gui.findNode("PartnerGroup", office));

    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner,Dan]"));
    // After the delete the root is selected and shown.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.rootNode()});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), gui.rootNode());
    // A deleted favourite leaves the Favorites menu.
    QVERIFY(!GuiTestFixture::menuEntry(gui.child<QMenu>("menuFavorites"), QStringLiteral("Bob")));
    gui.closeWindow();
    QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), office));
    for (const int id : std::as_const(members)) {
        QVERIFY(isDeleted(gui, QStringLiteral("Partner"), id));
        // DateModified within a minute of now: each partner's row was written by this delete.
        QVERIFY(column(gui, QStringLiteral("Partner"), QStringLiteral("DateModified"), id)
                    .toDateTime()
                    .secsTo(QDateTime::currentDateTime()) < 60);
    }
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), dan));
    // The partner outside the group keeps its date: the delete did not write its row.
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("DateModified"), dan).toString(),
             modifiedBefore);
    // The rows stay: the delete is soft.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Halvora"), 4);
}

// A delete whose statements the database refuses (a second program reads the file) deletes nothing: the
// user is told, the nodes stay in the tree, the rows stay as they were; the same delete works afterwards.
void TestTreeEditing::deleteRefusedByTheDatabaseKeepsEverything()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), office);
    gui.openWindow();
    RecordsTest::Peer reader(gui);
    QVERIFY(reader.ready());
    // The reader keeps a read transaction open, so the delete cannot commit.
    QCOMPARE(reader.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));
    // The test's own delay: the program does not wait long for the reader's lock.
    QVERIFY(
        QSqlQuery(DBObjectManager::current()->database()).exec(QStringLiteral("PRAGMA busy_timeout = 100")));

    HVTreeWidgetItem* officeNode = gui.findNode("PartnerGroup", office);
    select(gui, {officeNode});
    {
        // The question, answered Yes, then the box telling that nothing could be deleted.
        ModalScript script(
            {ModalScript::box(QStringLiteral("Do you really want to delete this/these Group(s)?"),
                              QMessageBox::Yes),
             ModalScript::box(QStringLiteral("could not be deleted"), QMessageBox::Ok)});
        gui.chooseFromContextMenu(officeNode, QStringLiteral("Delete"));
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    // Both nodes stay in the tree after the refusal.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Alice]]"));
    QCOMPARE(reader.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(reader.finish(), 0);
    // Read after the reader has ended, with the window still open.
    QVERIFY(!isDeleted(gui, QStringLiteral("PartnerGroup"), office));
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), alice));

    // The node is looked up again rather than kept from before the refusal.
    officeNode = gui.findNode("PartnerGroup", office);
    QVERIFY(officeNode);
    // The same delete, now without the reader, goes through.
    deleteGroupAnsweringYes(gui, officeNode);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner]"));
    gui.closeWindow();
    QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), office));
    QVERIFY(isDeleted(gui, QStringLiteral("Partner"), alice));
}

void TestTreeEditing::deleteParentAndChildSelectedTogether_data()
{
    QTest::addColumn<bool>("childFirst");
    QTest::newRow("the parent first") << false;
    QTest::newRow("the child first") << true;
}

void TestTreeEditing::deleteParentAndChildSelectedTogether()
{
    QFETCH(bool, childFirst);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int eve = gui.addPartner(QStringLiteral("Eve"), lab);
    const int alice = gui.addPartner(QStringLiteral("Alice"), office);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    QList<QTreeWidgetItem*> nodes{gui.findNode("PartnerGroup", office), gui.findNode("PartnerGroup", lab)};
    // The child is clicked first in the second row, so it becomes the first selected node.
    if (childFirst)
        std::reverse(nodes.begin(), nodes.end());
    select(gui, nodes);
    ModalScript script({ModalScript::box(QStringLiteral("Do you really want to delete this/these Group(s)?"),
                                         QMessageBox::Yes)});
    gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // Both groups are gone with both partners, in either order.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner]"));
    // The child's parent goes too: the node left standing above them is selected.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.rootNode()});
    gui.closeWindow();
    for (const int id : {office, lab})
        QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), id));
    for (const int id : {eve, alice})
        QVERIFY(isDeleted(gui, QStringLiteral("Partner"), id));
}

void TestTreeEditing::deleteRootAndAGroupLeavesOnlyTheSpecialNodes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addGroup(QStringLiteral("Lab"), office);
    gui.addPartner(QStringLiteral("Alice"), office);
    gui.addPartner(QStringLiteral("Bob"));
    gui.addPartner(QString(), -1, QStringLiteral("999"));
    gui.openWindow();
    // The root first, so the question asks about deleting everything.
    select(gui, {gui.rootNode(), gui.findNode("PartnerGroup", office)});
    ModalScript script({ModalScript::box(
        QStringLiteral("Do you really want to delete all Groups and Partners?"), QMessageBox::Yes)});
    gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // Only the root and the folder stay.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner]"));
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.rootNode()});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(gui.pane()->shownItem(), gui.rootNode());
    gui.closeWindow();
    // All three partners, the folder's unnamed one too.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=1"), 3);
    // Both groups, the nested one included.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=1"), 2);
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=0"), 0);
}

// The details pane stores what the user typed for a node that goes before the node is freed (the row is
// then marked deleted with the edit in it); nothing freed is touched afterwards, which the sanitizer run
// of this test proves.
void TestTreeEditing::deleteWhileThePaneShowsANodeThatGoes_data()
{
    // The partner the pane shows, by name, or by ID for the unnamed one.
    QTest::addColumn<QString>("shown");
    // What the user types into the pane before the delete: notes, a name, another partner's ID, or
    // nothing.
    QTest::addColumn<QString>("edit");
    // Whether another node is clicked just before the delete, with the window's report still
    // pending.
    QTest::addColumn<bool>("quick");
    QTest::newRow("the selected partner, with notes typed") << "Alice"
                                                            << "notes" << false;
    QTest::newRow("the selected partner, unedited") << "Alice"
                                                    << "" << false;
    QTest::newRow("a partner inside the group selected just before, with notes typed") << "Alice"
                                                                                       << "notes" << true;
    QTest::newRow("a partner inside the group selected just before, unedited") << "Alice"
                                                                               << "" << true;
    // The root is added to the selection, so the delete takes every partner.
    QTest::newRow("an unnamed partner named in the form, with the root selected just before")
        << "555"
        << "name" << true;
    // The second partner is given the first's ID, so the pane's store of it is refused.
    QTest::newRow("a partner with another's ID typed") << "Bob"
                                                       << "duplicate" << false;
}

void TestTreeEditing::deleteWhileThePaneShowsANodeThatGoes()
{
    QFETCH(QString, shown);
    QFETCH(QString, edit);
    QFETCH(bool, quick);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int alice = gui.addPartner(QStringLiteral("Alice"), lab, QStringLiteral("111"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    const int unnamed = gui.addPartner(QString(), -1, QStringLiteral("555"));
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.findNode("PartnerGroup", lab)->setExpanded(true);
    gui.findNode(QStringLiteral("Unknown partner"))->setExpanded(true);
    // Maps the row's label to the partner's ID.
    const QMap<QString, int> ids{
        {QStringLiteral("Alice"), alice}, {QStringLiteral("Bob"), bob}, {QStringLiteral("555"), unnamed}};
    const int shownID = ids.value(shown);
    HVTreeWidgetItem* shownNode = gui.findNode("Partner", shownID);
    select(gui, {shownNode});
    QCOMPARE(gui.pane()->shownItem(), shownNode);
    const QString typedNotes = QStringLiteral("typed before the delete");
    if (edit == QLatin1String("notes")) {
        gui.clickPage("tab_notes");
        QTest::keyClicks(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes")), typedNotes);
    } else if (edit == QLatin1String("name")) {
        QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditName")),
                         QStringLiteral("Named at last"));
    } else if (edit == QLatin1String("duplicate")) {
        QLineEdit* id = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
        id->selectAll();
        QTest::keyClicks(id, QStringLiteral("111"));
    }
    // The pane can refresh only when nothing was typed.
    QCOMPARE(gui.pane()->canRefresh(), edit.isEmpty());

    QList<ModalScript::Step> steps;
    // A click on the group above the shown partner; deleting it takes the partner along, and the
    // pane still shows the partner.
    if (shown == QLatin1String("Alice") && quick) {
        // The group is clicked and deleted before the pane hears of it.
        gui.clickNode(gui.findNode("PartnerGroup", office));
        steps << ModalScript::box(QStringLiteral("Group(s)?"), QMessageBox::Yes);
    } else if (shown == QLatin1String("555")) {
        // Ctrl adds the root; the unnamed partner stays first, so the question is about partners,
        // yet the root brings down everything.
        gui.clickNode(gui.rootNode(), Qt::ControlModifier);
        steps << ModalScript::box(QStringLiteral("Partner(s)?"), QMessageBox::Yes);
    } else {
        steps << ModalScript::box(QStringLiteral("Partner(s)?"), QMessageBox::Yes);
    }
    // The typed ID is taken, so a box says the pane's edits are discarded.
    if (edit == QLatin1String("duplicate"))
        steps << ModalScript::box(QStringLiteral("They are discarded."), QMessageBox::Ok);
    // The report of a click is pending exactly in the quick rows.
    QCOMPARE(gui.child<QTimer>("selectionTimer")->isActive(), quick);
    {
        ModalScript script(steps);
        gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    QVERIFY(!gui.findNode("Partner", shownID));
    // After the delete the pane has no edit left to store.
    QVERIFY(gui.pane()->canRefresh());
    QVERIFY(!DBObjectManager::current()->wasTabEditing());
    QVERIFY(gui.selectionSettled());
    QVERIFY(gui.pane()->shownItem());
    // The pane shows the first selected node, not the one freed.
    QCOMPARE(gui.pane()->shownItem(), gui.tree()->selectedItems().value(0));
    // Typing now goes to the node shown now, not to the freed one.
    QTest::keyClicks(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes")), QStringLiteral("x"));
    gui.closeWindow();

    QVERIFY(isDeleted(gui, QStringLiteral("Partner"), shownID));
    const QString notes = column(gui, QStringLiteral("Partner"), QStringLiteral("Notes"), shownID).toString();
    // The typed notes were stored into the row before it was marked deleted; the other edits leave
    // the notes empty.
    QCOMPARE(notes, edit == QLatin1String("notes") ? typedNotes : QString());
    // A typed name is stored; the unnamed partner stays without a name; the others keep the name
    // they had.
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), shownID).toString(),
             edit == QLatin1String("name")   ? QStringLiteral("Named at last")
             : shown == QLatin1String("555") ? QString()
                                             : shown);
    // The partner whose ID was changed in the pane keeps "222": the discarded edit was not stored.
    QCOMPARE(gui.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=:id"),
                       {{QStringLiteral(":id"), bob}})
                 .toString(),
             QStringLiteral("222"));
    // The root delete leaves no live partner; each other row deletes one of three partners,
    // leaving two.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=0"),
             shown == QLatin1String("555") ? 0 : 2);
}

// Should the tree be rebuilt while the pane asks about the edit it stores for a node that goes, the delete
// stops there: none of the freed nodes is touched.
void TestTreeEditing::treeRebuiltWhileThePaneAsksStopsTheDelete()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    gui.openWindow();
    select(gui, {gui.findNode("Partner", bob)});
    QLineEdit* id = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
    id->selectAll();
    // The second partner is given the first's ID, so deleting it brings the box about discarded
    // edits.
    QTest::keyClicks(id, QStringLiteral("111"));
    // The question is answered Yes; while the second box is open the tree is cleared, as a rebuild
    // would do, and then Ok is clicked.
    ModalScript script({ModalScript::box(QStringLiteral("Partner(s)?"), QMessageBox::Yes),
                        {QStringLiteral("QMessageBox"),
                         [&gui](QWidget* box) {
                             gui.tree()->clear();
                             static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                         },
                         QStringLiteral("They are discarded.")}});
    gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // The delete did not put any node back in the cleared tree.
    QCOMPARE(gui.tree()->topLevelItemCount(), 0);
    QVERIFY(gui.pane()->canRefresh());
    gui.closeWindow();
    // Both partners are still alive: the delete stopped at the rebuild.
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=0"), 2);
    QCOMPARE(gui.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=:id"),
                       {{QStringLiteral(":id"), bob}})
                 .toString(),
             QStringLiteral("222"));
}

// Deleting a group of more partners than one statement names sends a few statements, not one per row.
void TestTreeEditing::deleteOfManySendsAFewStatements()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    // 1,000 partners, more than one statement names, so the partners' update has to come in
    // chunks.
    const int count = 1000;
    {
        // A DBTransaction is held while the partners are added; it ends with the block.
        DBTransaction transaction;
        for (int i = 0; i < count; ++i)
            gui.addPartner(QStringLiteral("Partner %1").arg(i), office);
    }
    const int outside = gui.addPartner(QStringLiteral("Outside"));
    gui.openWindow();
    select(gui, {gui.findNode("PartnerGroup", office)});
    QStringList sent;
    {
        // Collects the statements sent on the program's connection while it exists.
        StatementTrace trace(DBObjectManager::current()->database());
        ModalScript script({ModalScript::box(QStringLiteral("Group(s)?"), QMessageBox::Yes)});
        gui.pressInTree(Qt::Key_Delete, Qt::NoModifier);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // Copied out before the trace ends with the block.
        sent = trace.statements;
    }
    // Two chunks of partners and the group, and one statement per table that takes out of the deleted
    // group what stays alive below it.
    QCOMPARE(sent.filter(QStringLiteral("UPDATE Partner ")).size(), 3);
    // Two updates of PartnerGroup, nowhere near one per row.
    QCOMPARE(sent.filter(QStringLiteral("UPDATE PartnerGroup ")).size(), 2);
    // Fewer than 40 statements in all, where one per partner would be over 1,000.
    QVERIFY2(sent.size() < 40, qPrintable(QString::number(sent.size())));
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT COUNT(*) FROM Partner WHERE IsDeleted=1"), count);
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), outside));
    QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), office));
}

// ---- the restore of a deleted group chain, through the partner form

void TestTreeEditing::restoreOfAGroupChainThreeLevelsDeep()
{
    GuiTestFixture gui;
    // The group that stays alive, above the chain that is deleted.
    const int kept = gui.addGroup(QStringLiteral("Customers"));
    const int top = gui.addGroup(QStringLiteral("Old"), kept);
    const int middle = gui.addGroup(QStringLiteral("Older"), top);
    const int bottom = gui.addGroup(QStringLiteral("Oldest"), middle);
    const int pat = gui.addPartner(QStringLiteral("Pat"), bottom, QStringLiteral("444"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    // The partner first, then the groups from the bottom of the chain up.
    gui.deletePartner(pat);
    for (const int id : {bottom, middle, top})
        gui.deleteGroup(id);
    gui.openWindow();
    // The deleted chain shows nowhere; the group that stays alive is empty.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Customers,Alice (111)]"));
    // The live partner's ID field is where the deleted partner's ID is typed.
    select(gui, {gui.findNode("Partner", alice)});
    restoreByTypingItsID(gui, QStringLiteral("444"));
    // The whole chain comes back, each group inside its parent, below the group that stayed alive.
    QCOMPARE(
        GuiTestFixture::shape(gui.rootNode()),
        QStringLiteral("All partner[Unknown partner,Customers[Old[Older[Oldest[Pat (444)]]]],Alice (111)]"));
    // The pane ends on the restored partner.
    QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), gui.findNode("Partner", pat),
                              GuiTestFixture::selectionTimeout);
    gui.closeWindow();
    for (const int group : {kept, top, middle, bottom})
        QVERIFY(!isDeleted(gui, QStringLiteral("PartnerGroup"), group));
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), pat));
    // The topmost deleted group was stored first, the requested one last.
    const QDateTime topStored =
        column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), top).toDateTime();
    const QDateTime bottomStored =
        column(gui, QStringLiteral("PartnerGroup"), QStringLiteral("DateModified"), bottom).toDateTime();
    // At most equal: both can fall within the same second.
    QVERIFY(topStored <= bottomStored);
    // The live partner keeps its own ID after giving up the typed one.
    QCOMPARE(gui.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=:id"),
                       {{QStringLiteral(":id"), alice}})
                 .toString(),
             QStringLiteral("111"));
}

// Two groups, each the other's parent (as older versions could write them): the tree shows both at the
// top. Deleting one leaves the other where the tree showed it, with its partners, also after a rebuild and
// a restart: nothing stays alive below a deleted group, where no tree would show it.
void TestTreeEditing::deleteOfAGroupInALoopLeavesNothingUnreachable()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bobbys = gui.addGroup(QStringLiteral("Bobby's office"), office);
    // Sets Office's parent to the group below it, making a loop of two groups.
    gui.query(QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=:parent WHERE ID=:id"),
              {{QStringLiteral(":parent"), bobbys}, {QStringLiteral(":id"), office}}, [](QSqlQuery&) {});
    const int bob = gui.addPartner(QStringLiteral("Bob"), bobbys, QStringLiteral("111"));
    const int olga = gui.addPartner(QStringLiteral("Olga"), office, QStringLiteral("222"));
    gui.openWindow();
    // Neither group is below the other in the tree: both stand at the top.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Bobby's office[Bob (111)],Office[Olga (222)]]"));
    // Office is deleted with its partner.
    deleteGroupAnsweringYes(gui, gui.findNode("PartnerGroup", office));

    const QString shown = QStringLiteral("All partner[Unknown partner,Bobby's office[Bob (111)]]");
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    // A rebuild and, below, a restart each show the same tree.
    gui.action("actionRefresh")->trigger();
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    gui.closeWindow();
    gui.openWindow();
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    gui.closeWindow();
    QVERIFY(isDeleted(gui, QStringLiteral("PartnerGroup"), office));
    QVERIFY(isDeleted(gui, QStringLiteral("Partner"), olga));
    QVERIFY(!isDeleted(gui, QStringLiteral("PartnerGroup"), bobbys));
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), bob));
    // The surviving group's parent is cleared, so it is below no deleted group.
    QVERIFY(gui.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id"),
                      {{QStringLiteral(":id"), bobbys}})
                .isNull());
}

// Two deleted groups, each the other's parent: the climb of the restore ends where it comes back, and the
// two groups are shown below the root, as a rebuild shows them.
void TestTreeEditing::restoreOverALoopOfDeletedGroups()
{
    GuiTestFixture gui;
    const int first = gui.addGroup(QStringLiteral("First"));
    const int second = gui.addGroup(QStringLiteral("Second"), first);
    {
        QSqlQuery loop = DBObjectManager::current()->getNewQuery();
        // Sets First's parent to Second, so each is the other's parent.
        QVERIFY(loop.exec(
            QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=%1 WHERE ID=%2").arg(second).arg(first)));
    }
    const int pat = gui.addPartner(QStringLiteral("Pat"), first, QStringLiteral("444"));
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.deletePartner(pat);
    // Both groups of the loop are deleted.
    gui.deleteGroup(first);
    gui.deleteGroup(second);
    gui.openWindow();
    select(gui, {gui.findNode("Partner", alice)});
    restoreByTypingItsID(gui, QStringLiteral("444"));
    // Both groups come back below the root, First with the partner and Second empty.
    const QString shape = QStringLiteral("All partner[Unknown partner,First[Pat (444)],Second,Alice (111)]");
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shape);
    gui.action("actionRefresh")->trigger();
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shape);
    gui.closeWindow();
    QVERIFY(!isDeleted(gui, QStringLiteral("PartnerGroup"), first));
    QVERIFY(!isDeleted(gui, QStringLiteral("PartnerGroup"), second));
    QVERIFY(!isDeleted(gui, QStringLiteral("Partner"), pat));
    // The partner is back in the group it was deleted from.
    QCOMPARE(integer(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", pat), first);
}

// ---- favourites

void TestTreeEditing::favoritesAddedAndManaged()
{
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"));
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    // Marked as a favourite from the start.
    const int zed = gui.addPartner(QStringLiteral("Zed"), -1, QString(), QString(), true);
    gui.openWindow();
    auto* favorites = gui.child<QMenu>("menuFavorites");
    // Only entries with data count as favourites; "Manage favorites..." and the other fixed
    // entries carry none.
    auto listed = [favorites] {
        QStringList names;
        for (const QAction* action : favorites->actions()) {
            if (action->data().isValid())
                names << action->text();
        }
        return names;
    };
    QCOMPARE(listed(), QStringList{QStringLiteral("Zed")});
    HVTreeWidgetItem* aliceNode = gui.findNode("Partner", alice);
    select(gui, {aliceNode});
    gui.chooseFromContextMenu(aliceNode, QStringLiteral("Add to favorites"));
    // The menu lists the favourites by name.
    QCOMPARE(listed(), (QStringList{QStringLiteral("Alice"), QStringLiteral("Zed")}));
    // Read with the window open: the mark was stored at once.
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", alice), 1);

    {
        // The dialog removes the entry, the question is answered Yes, and the dialog comes again
        // and is closed.
        ModalScript script(
            {ModalScript::dialog("ManageFavoritesForm",
                                 [](QWidget* dialog) {
                                     auto* list =
                                         dialog->findChild<QListWidget*>(QStringLiteral("listWidget"));
                                     const QList<QListWidgetItem*> found =
                                         list->findItems(QStringLiteral("Alice"), Qt::MatchExactly);
                                     QCOMPARE(found.size(), 1);
                                     // Clicks the centre of the entry, as the user would, to
                                     // select it.
                                     QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                       list->visualItemRect(found.first()).center());
                                     DialogTest::click(
                                         dialog->findChild<QPushButton*>(QStringLiteral("pushButtonRemove")));
                                 }),
             ModalScript::box(QStringLiteral("Do you really want to remove this item?"), QMessageBox::Yes),
             ModalScript::dialog("ManageFavoritesForm", clickButton("pushButtonClose"))});
        QAction* manage = GuiTestFixture::menuEntry(favorites, QStringLiteral("Manage favorites..."));
        QVERIFY(manage);
        manage->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    // Removed from the menu, and from the row below.
    QCOMPARE(listed(), QStringList{QStringLiteral("Zed")});
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", alice), 0);

    // An edit of the partner afterwards neither marks it again nor is taken for another user's change.
    select(gui, {aliceNode});
    gui.clickPage("tab_notes");
    QTest::keyClicks(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes")),
                     QStringLiteral("called"));
    {
        ModalScript noBoxes({});
        // Choosing another partner makes the pane store the notes; no box may come.
        select(gui, {gui.findNode("Partner", bob)});
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }
    QCOMPARE(listed(), QStringList{QStringLiteral("Zed")});
    gui.closeWindow();
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", alice), 0);
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Notes"), alice).toString(),
             QStringLiteral("called"));
    // The other favourite keeps its mark.
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", zed), 1);
}

// Another program renamed the partner and wrote its notes after this one read it, and before its next poll:
// the favourite mark stores the mark and leaves the name and the notes as the other program wrote them.
// The tree, the Favorites menu and the pane show them, and a later edit in the pane keeps them.
void TestTreeEditing::favoriteMarkKeepsAColleaguesEdits()
{
    GuiTestFixture gui;
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("111"));
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    // The poll is stopped, so only the mark's own store brings the colleague's change into the
    // window.
    gui.child<QTimer>("changeCheckTimer")->stop();
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    gui.selectNode(node);
    // The colleague writes a new name and notes to the row.
    QVERIFY(RecordsTest::colleagueRenamesPartner(gui, bob, QStringLiteral("Robert"),
                                                 QStringLiteral("their notes")));

    gui.chooseFromContextMenu(node, QStringLiteral("Add to favorites"));

    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", bob), 1);
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), bob).toString(),
             QStringLiteral("Robert"));
    // The tree shows the colleague's name after the mark was stored.
    QCOMPARE(node->text(0), QStringLiteral("Robert (111)"));
    // The Favorites menu lists the new name with the ID.
    QVERIFY(GuiTestFixture::menuEntry(gui.child<QMenu>("menuFavorites"), QStringLiteral("Robert (111)")));
    auto* notes = gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes"));
    // The pane shows the colleague's notes once it has read them again.
    QTRY_COMPARE(notes->toPlainText(), QStringLiteral("their notes"));
    gui.clickPage("tab_notes");
    // The cursor goes to the end, so the typed text is added after the colleague's notes.
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral(", called"));
    {
        ModalScript noBoxes({});
        select(gui, {gui.findNode("Partner", carol)});
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }
    gui.closeWindow();
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Name"), bob).toString(),
             QStringLiteral("Robert"));
    QCOMPARE(column(gui, QStringLiteral("Partner"), QStringLiteral("Notes"), bob).toString(),
             QStringLiteral("their notes, called"));
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", bob), 1);
}

// "Add to favorites" while another program holds SQLite's write lock longer than the program waits for it:
// the user is told, and neither the database nor the Favorites menu has the mark.
void TestTreeEditing::favoriteMarkUnderAnotherProgramsLock()
{
    GuiTestFixture gui;
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    select(gui, {node});
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    // Shortens the program's wait for the lock, so the mark gives up and the box comes soon.
    RecordsTest::shortenLockWait(200);
    {
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("could not be added to the favorites"), QMessageBox::Ok)});
        gui.chooseFromContextMenu(node, QStringLiteral("Add to favorites"));
        // The box can come after the menu choice has returned.
        QTRY_VERIFY(boxes.finished());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QVERIFY(!GuiTestFixture::menuEntry(gui.child<QMenu>("menuFavorites"), QStringLiteral("Bob")));
    // The partner object behind the node has no mark either.
    QVERIFY(!static_cast<Partner*>(node->getDBObject())->IsFavorite);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    // Read after the peer ended and the window closed: the mark was never stored.
    QCOMPARE(integer(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", bob), 0);
}

// QTEST_MAIN makes the application object and runs the test slots in the order they are declared.
QTEST_MAIN(TestTreeEditing)
#include "test_treeediting.moc"
