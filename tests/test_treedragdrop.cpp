// Drag and drop in the partner tree, with real drags of the mouse. The offscreen platform ends every drag
// at once, so this program runs on the "minimal" platform, whose drag follows the mouse. recordspeer is
// the other program that moves groups and edits partners while the window shows them.

#include "guitestfixture.h"
#include "modalscript.h"
#include "recordstestsupport.h"

#include <QtTest>

namespace {

QVariant parentOfPartner(const GuiTestFixture& gui, int id)
{
    return gui.value(QStringLiteral("SELECT PartnerGroup_ID FROM Partner WHERE ID=:id"),
                     {{QStringLiteral(":id"), id}});
}

QVariant parentOfGroup(const GuiTestFixture& gui, int id)
{
    return gui.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id"),
                     {{QStringLiteral(":id"), id}});
}

// Where the pointer lets go over a row.
enum class RowPlace { UpperEdge, Middle, LowerEdge };

QPoint placeIn(const GuiTestFixture& gui, QTreeWidgetItem* node, RowPlace place)
{
    const QRect row = gui.tree()->visualItemRect(node);
    const int y = place == RowPlace::Middle      ? row.center().y()
                  : place == RowPlace::UpperEdge ? row.top() + 1
                                                 : row.bottom() - 1;
    return QPoint(row.center().x(), y);
}

// "Refresh" of the View menu: the tree is built again from the database.
void refresh(const GuiTestFixture& gui)
{
    gui.action("actionRefresh")->trigger();
}

const QString loopRefusal = QStringLiteral("cannot be moved into itself");

} // namespace

Q_DECLARE_METATYPE(RowPlace)

class TestTreeDragDrop : public QObject {
    Q_OBJECT

private slots:
    void partnerDroppedOnRootLeavesItsGroup();
    void groupDroppedOnGroupBecomesItsChild();
    void dropsOnPartnerOrUnknownFolderAreRefused_data();
    void dropsOnPartnerOrUnknownFolderAreRefused();
    void groupDroppedOnItselfKeepsItsParent_data();
    void groupDroppedOnItselfKeepsItsParent();
    void readOnlyTreeDragsNothing_data();
    void readOnlyTreeDragsNothing();
    void noDragWithTwoNodesSelected();
    void dropAtARowsEdgeStoresWhatTheTreeShows_data();
    void dropAtARowsEdgeStoresWhatTheTreeShows();
    void twoDropsMakeNoLoopOfParents();
    void twoProgramsMakeNoLoopOfParents_data();
    void twoProgramsMakeNoLoopOfParents();
    void dropAfterARebuildInTheMiddleOfTheDragMovesNothing();
    void dropLeavesAColleaguesNameAndNotes();
    void paneEditAfterADropKeepsAColleaguesNameAndNotes();
    void dropOfOrIntoWhatAColleagueDeletedIsRefused_data();
    void dropOfOrIntoWhatAColleagueDeletedIsRefused();
    void dropShowsWhatARebuildShows_data();
    void dropShowsWhatARebuildShows();
    void dropRefusedByTheDatabaseMovesNothing();
};

void TestTreeDragDrop::partnerDroppedOnRootLeavesItsGroup()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* partner = gui.findNode("Partner", bob);
    gui.clickNode(partner);

    QVERIFY(gui.dragNode(partner, gui.rootNode()));

    QVERIFY(parentOfPartner(gui, bob).isNull());
    QCOMPARE(partner->QTreeWidgetItem::parent(), gui.rootNode());
    QCOMPARE(gui.tree()->currentItem(), partner);
    QVERIFY(partner->isSelected());
    // The partner's record follows the node: a rebuild puts it below the root again.
    QCOMPARE(static_cast<Partner*>(partner->getDBObject())->PartnerGroup_ID, -1);
    gui.closeWindow();
    QVERIFY(parentOfPartner(gui, bob).isNull());
}

void TestTreeDragDrop::groupDroppedOnGroupBecomesItsChild()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    gui.addPartner(QStringLiteral("Bob"), home);
    gui.openWindow();
    HVTreeWidgetItem* homeNode = gui.findNode("PartnerGroup", home);
    HVTreeWidgetItem* officeNode = gui.findNode("PartnerGroup", office);
    gui.clickNode(homeNode);

    QVERIFY(gui.dragNode(homeNode, officeNode));

    QCOMPARE(parentOfGroup(gui, home).toInt(), office);
    QCOMPARE(homeNode->QTreeWidgetItem::parent(), officeNode);
    QVERIFY(officeNode->isExpanded());
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{homeNode});
    QCOMPARE(GuiTestFixture::childTexts(homeNode), QStringList{QStringLiteral("Bob")});
    gui.closeWindow();
    QCOMPARE(parentOfGroup(gui, office).isNull(), true);
}

void TestTreeDragDrop::dropsOnPartnerOrUnknownFolderAreRefused_data()
{
    QTest::addColumn<bool>("dragGroup");
    QTest::addColumn<QString>("target");
    QTest::newRow("partner on a partner") << false << QStringLiteral("Carol");
    QTest::newRow("partner on Unknown partner") << false << QStringLiteral("Unknown partner");
    QTest::newRow("group on a partner") << true << QStringLiteral("Carol");
    QTest::newRow("group on Unknown partner") << true << QStringLiteral("Unknown partner");
}

void TestTreeDragDrop::dropsOnPartnerOrUnknownFolderAreRefused()
{
    QFETCH(bool, dragGroup);
    QFETCH(QString, target);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"), office);
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    gui.addPartner(QStringLiteral("Carol"));
    gui.addPartner(QString(), -1, QStringLiteral("555 111"));
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* dragged = dragGroup ? gui.findNode("PartnerGroup", home) : gui.findNode("Partner", bob);
    HVTreeWidgetItem* targetNode = gui.findNode(target);
    QVERIFY(targetNode);
    gui.clickNode(dragged);

    QVERIFY(gui.dragNode(dragged, targetNode));

    QCOMPARE(dragged->QTreeWidgetItem::parent(), gui.findNode("PartnerGroup", office));
    QCOMPARE(targetNode->childCount(), target == QLatin1String("Unknown partner") ? 1 : 0);
    gui.closeWindow();
    QCOMPARE(parentOfPartner(gui, bob).toInt(), office);
    QCOMPARE(parentOfGroup(gui, home).toInt(), office);
}

// Over its own row, also at the edges where the drop would land beside it, a group must not become
// its own child: no later rebuild would show it again.
void TestTreeDragDrop::groupDroppedOnItselfKeepsItsParent_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("on its row") << 0;
    QTest::newRow("at the row's lower edge") << 1;
    QTest::newRow("at the row's upper edge") << -1;
}

void TestTreeDragDrop::groupDroppedOnItselfKeepsItsParent()
{
    QFETCH(int, offset);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"), office);
    gui.addGroup(QStringLiteral("Lab"), office);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* homeNode = gui.findNode("PartnerGroup", home);
    gui.clickNode(homeNode);
    const QRect row = gui.tree()->visualItemRect(homeNode);
    const int y = offset == 0 ? row.center().y() : (offset > 0 ? row.bottom() - 1 : row.top() + 1);

    QVERIFY(gui.dragNode(homeNode, QPoint(row.center().x(), y)));

    QCOMPARE(homeNode->QTreeWidgetItem::parent(), gui.findNode("PartnerGroup", office));
    gui.closeWindow();
    QCOMPARE(parentOfGroup(gui, home).toInt(), office);
}

void TestTreeDragDrop::readOnlyTreeDragsNothing_data()
{
    QTest::addColumn<bool>("dragGroup");
    QTest::addColumn<QString>("target");
    QTest::newRow("partner onto a group") << false << QStringLiteral("Home");
    QTest::newRow("partner onto the root") << false << QStringLiteral("All partner");
    QTest::newRow("group onto a group") << true << QStringLiteral("Home");
    QTest::newRow("group onto the root") << true << QStringLiteral("All partner");
}

// In read-only mode no node can be dragged: the mouse moves nothing, in the tree or in the database.
void TestTreeDragDrop::readOnlyTreeDragsNothing()
{
    QFETCH(bool, dragGroup);
    QFETCH(QString, target);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int team = gui.addGroup(QStringLiteral("Team"), office);
    gui.addGroup(QStringLiteral("Home"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    gui.setReadOnly(true);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* dragged = dragGroup ? gui.findNode("PartnerGroup", team) : gui.findNode("Partner", bob);
    gui.clickNode(dragged);
    const QString before = GuiTestFixture::shape(gui.rootNode());

    QVERIFY(!gui.dragNode(dragged, gui.findNode(target)));

    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), before);
    gui.closeWindow();
    QCOMPARE(parentOfPartner(gui, bob).toInt(), office);
    QCOMPARE(parentOfGroup(gui, team).toInt(), office);
}

void TestTreeDragDrop::noDragWithTwoNodesSelected()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    const int carol = gui.addPartner(QStringLiteral("Carol"), office);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.clickNode(gui.findNode("Partner", bob));
    gui.clickNode(gui.findNode("Partner", carol), Qt::ControlModifier);
    QCOMPARE(gui.tree()->selectedItems().size(), 2);

    QVERIFY(!gui.dragNode(gui.findNode("Partner", bob), gui.rootNode()));

    gui.closeWindow();
    QCOMPARE(parentOfPartner(gui, bob).toInt(), office);
    QCOMPARE(parentOfPartner(gui, carol).toInt(), office);
}

// At the edge of a row the drop indicator would place the node beside the row, yet the database would
// store it inside: a drop lands on the row, and the root stays the only top-level node.
void TestTreeDragDrop::dropAtARowsEdgeStoresWhatTheTreeShows_data()
{
    QTest::addColumn<bool>("dragGroup");
    QTest::addColumn<bool>("ontoRoot");
    QTest::addColumn<RowPlace>("place");
    QTest::newRow("a group at the upper edge of a group") << true << false << RowPlace::UpperEdge;
    QTest::newRow("a group at the lower edge of a group") << true << false << RowPlace::LowerEdge;
    QTest::newRow("a partner at the upper edge of a group") << false << false << RowPlace::UpperEdge;
    QTest::newRow("a partner at the upper edge of All partner") << false << true << RowPlace::UpperEdge;
    QTest::newRow("a group at the upper edge of All partner") << true << true << RowPlace::UpperEdge;
}

void TestTreeDragDrop::dropAtARowsEdgeStoresWhatTheTreeShows()
{
    QFETCH(bool, dragGroup);
    QFETCH(bool, ontoRoot);
    QFETCH(RowPlace, place);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"), ontoRoot ? office : -1);
    const int bob = gui.addPartner(QStringLiteral("Bob"), ontoRoot ? office : -1);
    gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    HVTreeWidgetItem* dragged = dragGroup ? gui.findNode("PartnerGroup", home) : gui.findNode("Partner", bob);
    HVTreeWidgetItem* target = ontoRoot ? gui.rootNode() : gui.findNode("PartnerGroup", office);
    gui.clickNode(dragged);

    QVERIFY(gui.dragNode(dragged, placeIn(gui, target, place)));

    QCOMPARE(dragged->QTreeWidgetItem::parent(), target);
    QCOMPARE(gui.tree()->topLevelItemCount(), 1);
    const QVariant stored = dragGroup ? parentOfGroup(gui, home) : parentOfPartner(gui, bob);
    QCOMPARE(stored.isNull(), ontoRoot);
    if (!ontoRoot)
        QCOMPARE(stored.toInt(), office);
    // What the tree shows is what a rebuild shows.
    refresh(gui);
    HVTreeWidgetItem* rebuilt = dragGroup ? gui.findNode("PartnerGroup", home) : gui.findNode("Partner", bob);
    QCOMPARE(rebuilt->QTreeWidgetItem::parent(),
             ontoRoot ? gui.rootNode() : gui.findNode("PartnerGroup", office));
    gui.closeWindow();
    QCOMPARE((dragGroup ? parentOfGroup(gui, home) : parentOfPartner(gui, bob)), stored);
}

// The first drop, at the upper edge of the other group's row, puts the group inside; the second, of the
// other group onto the first, must not make each the parent of the other, which would take both and
// their partners off every screen.
void TestTreeDragDrop::twoDropsMakeNoLoopOfParents()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    gui.addPartner(QStringLiteral("Bob"), home);
    gui.addPartner(QStringLiteral("Carol"), office);
    gui.openWindow();
    HVTreeWidgetItem* homeNode = gui.findNode("PartnerGroup", home);
    HVTreeWidgetItem* officeNode = gui.findNode("PartnerGroup", office);
    gui.clickNode(homeNode);
    QVERIFY(gui.dragNode(homeNode, placeIn(gui, officeNode, RowPlace::UpperEdge)));
    QCOMPARE(parentOfGroup(gui, home).toInt(), office);

    gui.clickNode(officeNode);
    {
        ModalScript noBoxes({});
        gui.dragNode(officeNode, homeNode);
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }

    QVERIFY(parentOfGroup(gui, office).isNull());
    QCOMPARE(parentOfGroup(gui, home).toInt(), office);
    refresh(gui);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Home[Bob],Carol]]"));
    gui.closeWindow();
    QVERIFY(parentOfGroup(gui, office).isNull());
}

// Two programs each move one of two groups into the other before either has seen the other's move (within
// one period of the change poll): whichever moves second finds the first one's move in the database and
// is refused.
void TestTreeDragDrop::twoProgramsMakeNoLoopOfParents_data()
{
    QTest::addColumn<bool>("windowFirst");
    QTest::newRow("the other program first") << false;
    QTest::newRow("this window first") << true;
}

void TestTreeDragDrop::twoProgramsMakeNoLoopOfParents()
{
    QFETCH(bool, windowFirst);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    gui.openWindow();
    gui.holdChangePoll();
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    HVTreeWidgetItem* homeNode = gui.findNode("PartnerGroup", home);
    HVTreeWidgetItem* officeNode = gui.findNode("PartnerGroup", office);
    if (!windowFirst)
        QCOMPARE(peer.ask({QStringLiteral("move-group"), QString::number(office), QString::number(home)}),
                 QStringLiteral("moved"));

    gui.clickNode(homeNode);
    {
        ModalScript script(windowFirst
                               ? QList<ModalScript::Step>()
                               : QList<ModalScript::Step>{ModalScript::box(loopRefusal, QMessageBox::Ok)});
        QVERIFY(gui.dragNode(homeNode, officeNode));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }
    if (windowFirst)
        QCOMPARE(peer.ask({QStringLiteral("move-group"), QString::number(office), QString::number(home)}),
                 QStringLiteral("would-loop"));
    QCOMPARE(peer.finish(), 0);

    // The tree shows the window's own move, or none.
    QCOMPARE(homeNode->QTreeWidgetItem::parent(), windowFirst ? officeNode : gui.rootNode());
    gui.closeWindow();
    if (windowFirst) {
        QCOMPARE(parentOfGroup(gui, home).toInt(), office);
        QVERIFY(parentOfGroup(gui, office).isNull());
    } else {
        QCOMPARE(parentOfGroup(gui, office).toInt(), home);
        QVERIFY(parentOfGroup(gui, home).isNull());
    }
}

// A colleague's write makes the change poll rebuild the tree while a partner is dragged over a group: the
// node dragged is gone, and the drop must neither show a move nor store one.
void TestTreeDragDrop::dropAfterARebuildInTheMiddleOfTheDragMovesNothing()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    gui.clickNode(gui.findNode("Partner", bob));
    QVERIFY(gui.selectionSettled());
    // The change log counts whole seconds: the last write so far is dated a minute back, so that the
    // colleague's counts without the test waiting for the clock. The first poll of a run takes it for
    // known.
    gui.query(QStringLiteral("UPDATE ChangeLog SET DateModified = :earlier"),
              {{QStringLiteral(":earlier"), QDateTime::currentDateTime().addSecs(-60)}}, [](QSqlQuery&) {});
    QVERIFY(GuiTestFixture::pollNow(poll));

    bool rebuilt = false;
    QVERIFY(gui.dragNode(gui.findNode("Partner", bob), gui.findNode("PartnerGroup", office), [&] {
        QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Carol"), QStringLiteral("333")})
                    .toInt() > 0);
        QSignalSpy reset(gui.tree()->model(), &QAbstractItemModel::modelReset);
        rebuilt = GuiTestFixture::pollNow(poll) && !reset.isEmpty();
    }));
    QVERIFY(rebuilt);
    QCOMPARE(peer.finish(), 0);

    const QString shown = GuiTestFixture::shape(gui.rootNode());
    QCOMPARE(shown, QStringLiteral("All partner[Unknown partner,Office,Bob,Carol (333)]"));
    QVERIFY(parentOfPartner(gui, bob).isNull());
    refresh(gui);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    gui.closeWindow();
    QVERIFY(parentOfPartner(gui, bob).isNull());
}

// A colleague renamed the partner and wrote its notes after this window read it; the drop, before the
// next poll, stores the new group alone.
void TestTreeDragDrop::dropLeavesAColleaguesNameAndNotes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("111"));
    gui.openWindow();
    gui.holdChangePoll();
    QVERIFY(RecordsTest::colleagueRenamesPartner(gui, bob, QStringLiteral("Robert"),
                                                 QStringLiteral("call back on Monday")));
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    gui.clickNode(node);

    QVERIFY(gui.dragNode(node, gui.findNode("PartnerGroup", office)));

    QCOMPARE(node->QTreeWidgetItem::parent(), gui.findNode("PartnerGroup", office));
    gui.closeWindow();
    QCOMPARE(parentOfPartner(gui, bob).toInt(), office);
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), bob}})
            .toString(),
        QStringLiteral("Robert"));
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Notes FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), bob}})
            .toString(),
        QStringLiteral("call back on Monday"));
}

// After the drop the partner's record holds what the database holds: an edit in the details pane that
// follows stores the colleague's name and notes with it, not the ones this window read before.
void TestTreeDragDrop::paneEditAfterADropKeepsAColleaguesNameAndNotes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int anna = gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("111"));
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    gui.holdChangePoll();
    QVERIFY(RecordsTest::colleagueRenamesPartner(gui, anna, QStringLiteral("Annabel"),
                                                 QStringLiteral("call back on Monday")));
    HVTreeWidgetItem* node = gui.findNode("Partner", anna);
    gui.selectNode(node);

    QVERIFY(gui.dragNode(node, gui.findNode("PartnerGroup", office)));
    QCOMPARE(node->text(0), QStringLiteral("Annabel (111)"));
    gui.selectNode(node);
    gui.clickPage("tab_partner");
    QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditFF2")), QStringLiteral("Acme"));
    {
        ModalScript noBoxes({});
        gui.selectNode(gui.findNode("Partner", carol));
        QVERIFY2(noBoxes.finished(), qPrintable(noBoxes.report()));
    }

    gui.closeWindow();
    const QList<QVariantMap> stored = gui.rows(QStringLiteral("SELECT Name, Notes, PartnerGroup_ID FROM Partner WHERE ID=:id"),
                                               {{QStringLiteral(":id"), anna}});
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("Name").toString(), QStringLiteral("Annabel"));
    QCOMPARE(stored.first().value("Notes").toString(), QStringLiteral("call back on Monday"));
    QCOMPARE(stored.first().value("PartnerGroup_ID").toInt(), office);
    QCOMPARE(gui.value(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2"),
                       {{QStringLiteral(":id"), anna}})
                 .toString(),
             QStringLiteral("Acme"));
}

// A colleague deleted the group a partner is dropped on, or the partner or group dropped: the drop is
// refused with a word to the user (a partner in a deleted group is in no tree; a deleted partner or group
// would come back without a word, a group without its partners), nothing is written, and the tree shows
// what a rebuild shows.
void TestTreeDragDrop::dropOfOrIntoWhatAColleagueDeletedIsRefused_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the group dropped on") << "Office" << "Another user has deleted the group."
                                          << "All partner[Unknown partner,Home[Bob],Carol]";
    QTest::newRow("the partner dropped") << "Carol" << "Another user has deleted what was to be moved."
                                         << "All partner[Unknown partner,Home[Bob],Office]";
    QTest::newRow("the group dropped") << "Home" << "Another user has deleted what was to be moved."
                                       << "All partner[Unknown partner,Office,Carol]";
}

void TestTreeDragDrop::dropOfOrIntoWhatAColleagueDeletedIsRefused()
{
    QFETCH(QString, deleted);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), home);
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    gui.holdChangePoll();
    const bool groupDragged = deleted == QLatin1String("Home");
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    const int deletedID = deleted == QLatin1String("Office") ? office : groupDragged ? home : carol;
    QCOMPARE(peer.ask({deleted == QLatin1String("Carol") ? QStringLiteral("delete-partner")
                                                         : QStringLiteral("delete-group"),
                       QString::number(deletedID)}),
             QStringLiteral("ok"));
    // The colleague deletes a group as the tree does: with its partners.
    if (groupDragged)
        QCOMPARE(peer.ask({QStringLiteral("delete-partner"), QString::number(bob)}), QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);
    const QList<QVariantMap> partners = gui.rows(QStringLiteral("SELECT * FROM Partner ORDER BY ID"));
    const QList<QVariantMap> groups = gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID"));
    HVTreeWidgetItem* dragged = gui.findNode(groupDragged ? "PartnerGroup" : "Partner", groupDragged ? home : carol);
    gui.clickNode(dragged);
    {
        ModalScript script({ModalScript::box(message, QMessageBox::Ok)});
        QVERIFY(gui.dragNode(dragged, gui.findNode("PartnerGroup", office)));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }

    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    refresh(gui);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    gui.closeWindow();
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM Partner ORDER BY ID")), partners);
    QCOMPARE(gui.rows(QStringLiteral("SELECT * FROM PartnerGroup ORDER BY ID")), groups);
}

// What a drop leaves in the tree is what a rebuild shows: a partner without a name and without a group
// goes to "Unknown partner"; a group taken out of a loop of parents takes the rest of the loop with it.
void TestTreeDragDrop::dropShowsWhatARebuildShows_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a partner without a name onto the root")
        << false << "All partner[Unknown partner[555],Alpha]";
    QTest::newRow("a group of a loop of three onto the root")
        << true << "All partner[Unknown partner,Alpha[Beta[Gamma]]]";
}

void TestTreeDragDrop::dropShowsWhatARebuildShows()
{
    QFETCH(bool, loop);
    QFETCH(QString, shown);
    GuiTestFixture gui;
    const int alpha = gui.addGroup(QStringLiteral("Alpha"));
    int nameless = 0;
    if (loop) {
        const int beta = gui.addGroup(QStringLiteral("Beta"), alpha);
        const int gamma = gui.addGroup(QStringLiteral("Gamma"), beta);
        // As older versions could write it: each group below the next, round.
        gui.query(QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=:parent WHERE ID=:id"),
                  {{QStringLiteral(":parent"), gamma}, {QStringLiteral(":id"), alpha}}, [](QSqlQuery&) {});
    } else {
        nameless = gui.addPartner(QString(), alpha, QStringLiteral("555"));
    }
    gui.openWindow();
    HVTreeWidgetItem* dragged = loop ? gui.findNode("PartnerGroup", alpha) : gui.findNode("Partner", nameless);
    if (!loop)
        gui.findNode("PartnerGroup", alpha)->setExpanded(true);
    gui.clickNode(dragged);

    QVERIFY(gui.dragNode(dragged, gui.rootNode()));

    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    refresh(gui);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shown);
    gui.closeWindow();
    if (loop)
        QVERIFY(parentOfGroup(gui, alpha).isNull());
    else
        QVERIFY(parentOfPartner(gui, nameless).isNull());
}

// Another program holds the file's write lock: the drop is not stored, the user is told, and the node
// stays where the database has it.
void TestTreeDragDrop::dropRefusedByTheDatabaseMovesNothing()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    gui.openWindow();
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    // The test's own delay: the program does not wait long for the other program's lock.
    RecordsTest::shortenLockWait(100);
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    gui.clickNode(node);
    {
        ModalScript script({ModalScript::box(QStringLiteral("could not be stored"), QMessageBox::Ok)});
        QVERIFY(gui.dragNode(node, gui.findNode("PartnerGroup", office)));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);

    QCOMPARE(node->QTreeWidgetItem::parent(), gui.rootNode());
    QVERIFY(static_cast<Partner*>(node->getDBObject())->PartnerGroup_ID <= 0);
    gui.closeWindow();
    QVERIFY(parentOfPartner(gui, bob).isNull());
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestTreeDragDrop test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_treedragdrop.moc"
