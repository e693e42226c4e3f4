// The tree queries and the saved tree state, on the real main window's tree over a real SQLite file.

#include "guitestfixture.h"
#include "optionstab.h"
#include "treehelper.h"

#include <QtTest>

namespace {

// Reads one tree setting for the user 'tester'. The key is prefixed with "HVTreeWidget.", so
// "ItemsSelected" looks up the row named HVTreeWidget.ItemsSelected.
QString setting(const GuiTestFixture& gui, const char* key)
{
    return gui
        .value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName='tester'"),
               {{QStringLiteral(":name"), QStringLiteral("HVTreeWidget.") + QLatin1String(key)}})
        .toString();
}

// Keeps the list order, so a comparison checks both which partners came back and their order.
QStringList names(const QList<Partner*>& partners)
{
    QStringList texts;
    for (const Partner* partner : partners)
        texts << partner->Name;
    return texts;
}

// Office > (Lab > (Deep > (Deeper: Zoe)), Annex: Amy), Bob; Home: Carol; Dave without group.
struct Scenario {
    // Keeps the IDs that the fixture returns so that tests can find nodes by type and ID. Zoe sits
    // four groups below Office, which lets the subtree tests reach past one level. The addresses
    // differ on purpose: Zoe's contains a space, Carol's is upper case, and Bob and Dave have
    // empty ones.
    explicit Scenario(GuiTestFixture& gui)
    {
        office = gui.addGroup(QStringLiteral("Office"));
        lab = gui.addGroup(QStringLiteral("Lab"), office);
        deep = gui.addGroup(QStringLiteral("Deep"), lab);
        deeper = gui.addGroup(QStringLiteral("Deeper"), deep);
        annex = gui.addGroup(QStringLiteral("Annex"), office);
        home = gui.addGroup(QStringLiteral("Home"));
        zoe = gui.addPartner(QStringLiteral("Zoe"), deeper, QStringLiteral("100 200"));
        amy = gui.addPartner(QStringLiteral("Amy"), annex, QStringLiteral("300"));
        bob = gui.addPartner(QStringLiteral("Bob"), office, QString());
        carol = gui.addPartner(QStringLiteral("Carol"), home, QStringLiteral("ABC"));
        dave = gui.addPartner(QStringLiteral("Dave"), -1, QString());
    }
    int office, lab, deep, deeper, annex, home;
    int zoe, amy, bob, carol, dave;
};

} // namespace

class TestTreeHelper : public QObject {
    Q_OBJECT

private slots:
    void storeStateListsExpandedNodesInTreeOrder();
    void emptySelectionIsStoredAndRestoredAsNothing();
    void isChildOfLooksThroughTheWholeSubtree();
    void selectedRecordsOfOneType_data();
    void selectedRecordsOfOneType();
    void filteredPartnerListLeavesOutHiddenSubtrees();
    void partnerAddressQueries();
    void focusMovesToTheMatchingNodeOnly();
    void paneAsksTheWindowToShowAPartner();
};

// Home and Office are expanded by double-click, and Home is then selected by a single click. The
// expected value joins object names with commas and puts the root first.
void TestTreeHelper::storeStateListsExpandedNodesInTreeOrder()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    gui.doubleClickNode(gui.findNode("PartnerGroup", data.home));
    gui.doubleClickNode(gui.findNode("PartnerGroup", data.office));
    gui.clickNode(gui.findNode("PartnerGroup", data.home));
    const QString officeName = gui.findNode("PartnerGroup", data.office)->objectName();
    const QString homeName = gui.findNode("PartnerGroup", data.home)->objectName();

    // Exactly two HVTreeWidget rows may exist afterwards, one for expanded nodes and one for the
    // selection.
    TreeHelper::storeState(gui.tree());

    QCOMPARE(setting(gui, "ItemsExpanded"),
             QStringList({HVTreeWidgetItem::rootObjectName, homeName, officeName}).join(QLatin1Char(',')));
    QCOMPARE(setting(gui, "ItemsSelected"), homeName);
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM UserSetting WHERE Name LIKE 'HVTreeWidget.%'"))
                 .toInt(),
             2);
}

// A Ctrl-click toggles the selected root out of the selection and leaves nothing selected. Closing
// then writes the empty selection, and reopening must restore no selection while the root stays
// expanded.
void TestTreeHelper::emptySelectionIsStoredAndRestoredAsNothing()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    gui.clickNode(gui.rootNode(), Qt::ControlModifier);
    QVERIFY(gui.tree()->selectedItems().isEmpty());
    gui.closeWindow();
    // The result is compared with a QString variant, so the row has to exist and hold an empty
    // string.
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='HVTreeWidget.ItemsSelected'")),
        QVariant(QString()));

    gui.openWindow();
    QVERIFY(gui.tree()->selectedItems().isEmpty());
    QVERIFY(gui.rootNode()->isExpanded());
}

// isChildOf is true for any deeper descendant, but never for the node itself or for an ancestor.
// Amy under Annex is not under Lab. The list form is true when any listed item is an ancestor, and
// false for an empty list. The closing count shows that these queries change no groups.
void TestTreeHelper::isChildOfLooksThroughTheWholeSubtree()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    HVTreeWidgetItem* office = gui.findNode("PartnerGroup", data.office);
    HVTreeWidgetItem* lab = gui.findNode("PartnerGroup", data.lab);
    HVTreeWidgetItem* annex = gui.findNode("PartnerGroup", data.annex);
    HVTreeWidgetItem* home = gui.findNode("PartnerGroup", data.home);
    HVTreeWidgetItem* zoe = gui.findNode("Partner", data.zoe);
    HVTreeWidgetItem* amy = gui.findNode("Partner", data.amy);

    QVERIFY(TreeHelper::isChildOf(zoe, office));
    QVERIFY(TreeHelper::isChildOf(amy, office));
    QVERIFY(TreeHelper::isChildOf(zoe, gui.rootNode()));
    QVERIFY(!TreeHelper::isChildOf(office, office));
    QVERIFY(!TreeHelper::isChildOf(office, zoe));
    QVERIFY(!TreeHelper::isChildOf(amy, lab));
    QVERIFY(TreeHelper::isChildOf(zoe, QList<QTreeWidgetItem*>{home, lab}));
    QVERIFY(TreeHelper::isChildOf(amy, QList<QTreeWidgetItem*>{home, annex}));
    QVERIFY(!TreeHelper::isChildOf(amy, QList<QTreeWidgetItem*>{home, lab}));
    QVERIFY(!TreeHelper::isChildOf(amy, QList<QTreeWidgetItem*>{}));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")).toInt(), 6);
}

// Each row names the nodes to Ctrl-click and says whether the selection counts as one type. "All
// partner" is the root's text. An empty selection counts as one type, but the root does not share
// a type with "Unknown partner" or with a group.
void TestTreeHelper::selectedRecordsOfOneType_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("sameType");
    QTest::newRow("nothing") << QStringList() << true;
    QTest::newRow("the root alone") << QStringList{QStringLiteral("All partner")} << true;
    QTest::newRow("two partners") << QStringList{QStringLiteral("Dave"), QStringLiteral("Bob")} << true;
    QTest::newRow("two groups") << QStringList{QStringLiteral("Home"), QStringLiteral("Office")} << true;
    QTest::newRow("a partner and a group")
        << QStringList{QStringLiteral("Dave"), QStringLiteral("Home")} << false;
    QTest::newRow("the root and the folder")
        << QStringList{QStringLiteral("All partner"), QStringLiteral("Unknown partner")} << false;
    QTest::newRow("the root and a group")
        << QStringList{QStringLiteral("All partner"), QStringLiteral("Home")} << false;
}

// Office is expanded so that Bob's node can be clicked. unselectAll clears the selection restored
// at opening, so the clicks build exactly the listed set, which the size check confirms.
void TestTreeHelper::selectedRecordsOfOneType()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, sameType);
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    gui.findNode("PartnerGroup", data.office)->setExpanded(true);
    TreeHelper::unselectAll(gui.tree());
    for (const QString& text : selection)
        gui.clickNode(gui.findNode(text), Qt::ControlModifier);
    QCOMPARE(gui.tree()->selectedItems().size(), selection.size());
    QCOMPARE(TreeHelper::areSelectedItemsSameDBObjectType(gui.tree()), sameType);
    gui.closeWindow();
    // The stored selection holds one comma-separated entry per selected node. SkipEmptyParts makes
    // the empty value count as zero for the "nothing" row.
    QCOMPARE(setting(gui, "ItemsSelected").split(QLatin1Char(','), Qt::SkipEmptyParts).size(),
             selection.size());
}

// Without a filter, partners come in tree order: Carol from Home, then Office's subtree, then the
// ungrouped Dave. A null node gives an empty list.
void TestTreeHelper::filteredPartnerListLeavesOutHiddenSubtrees()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    HVTreeWidgetItem* office = gui.findNode("PartnerGroup", data.office);
    QCOMPARE(names(TreeHelper::getFilteredPartnerListFromNode(gui.rootNode())),
             (QStringList{QStringLiteral("Carol"), QStringLiteral("Amy"), QStringLiteral("Zoe"),
                          QStringLiteral("Bob"), QStringLiteral("Dave")}));
    QCOMPARE(names(TreeHelper::getFilteredPartnerListFromNode(office)),
             (QStringList{QStringLiteral("Amy"), QStringLiteral("Zoe"), QStringLiteral("Bob")}));
    QVERIFY(TreeHelper::getFilteredPartnerListFromNode(nullptr).isEmpty());

    // "a" matches Amy, Annex, Carol, Dave and Lab; Deep and Deeper stay hidden, so Zoe is left out
    // although her own node is marked shown.
    QVERIFY(gui.filter(QStringLiteral("a")));
    // An active filter adds " - filtered" to the root's text.
    QCOMPARE(gui.rootNode()->text(0), QStringLiteral("All partner - filtered"));
    gui.findNode("Partner", data.zoe)->setHidden(false);
    QCOMPARE(names(TreeHelper::getFilteredPartnerListFromNode(office)), QStringList{QStringLiteral("Amy")});
    QCOMPARE(names(TreeHelper::getFilteredPartnerListFromNode(gui.rootNode())),
             (QStringList{QStringLiteral("Carol"), QStringLiteral("Amy"), QStringLiteral("Dave")}));
    gui.closeWindow();
    // Filtering only hides nodes, so all five partners are still undeleted.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 5);
}

// Address lookup ignores spaces, so "100 200", "100200" and " 10 0 2 00" all find Zoe. The match
// is case-sensitive ("abc" misses "ABC") and needs the whole address, so "100" misses.
void TestTreeHelper::partnerAddressQueries()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    QTreeWidget* tree = gui.tree();
    auto* zoe = static_cast<Partner*>(gui.findNode("Partner", data.zoe)->getDBObject());

    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral("100 200")), zoe);
    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral("100200")), zoe);
    QCOMPARE(TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral(" 10 0 2 00")), zoe);
    QVERIFY(!TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral("abc")));
    QVERIFY(TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral("ABC")));
    QVERIFY(!TreeHelper::getPartnerByAddressFromTree(tree, QStringLiteral("100")));

    // The partner's own node counts as a match.
    QVERIFY(TreeHelper::containsPartnerAddress(tree, zoe));
    // Without a Halvora, the outsider has no address to match.
    Partner outsider;
    QVERIFY(!TreeHelper::containsPartnerAddress(tree, &outsider));
    outsider.setHalvora(new Halvora);
    QVERIFY(!TreeHelper::containsPartnerAddress(tree, &outsider)); // empty, though Bob's and Dave's are too
    outsider.halvora()->Address = QStringLiteral("300");
    // "300" is Amy's address, so an object outside the tree matches by address alone.
    QVERIFY(TreeHelper::containsPartnerAddress(tree, &outsider));
    QVERIFY(!TreeHelper::containsPartnerAddress(tree, nullptr));

    // containsObject matches by ID. A separate PartnerGroup object that carries Home's ID is
    // found, and ID 9999 is not.
    QVERIFY(TreeHelper::containsObject(tree, zoe));
    PartnerGroup stranger;
    stranger.ID = data.home;
    QVERIFY(TreeHelper::containsObject(tree, &stranger));
    stranger.ID = 9999;
    QVERIFY(!TreeHelper::containsObject(tree, &stranger));
    gui.closeWindow();
    // The lookups must not have written the outsider's "300", so only Amy's row holds it.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Halvora WHERE Address='300'")).toInt(), 1);
}

// The spy is attached before the first move and still reads zero at the end, so none of these
// focus moves emits itemSelectionChanged.
void TestTreeHelper::focusMovesToTheMatchingNodeOnly()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    QTreeWidget* tree = gui.tree();
    QSignalSpy selectionSignals(tree, &QTreeWidget::itemSelectionChanged);
    // True only when the node is the sole selected item and also the current item.
    auto onlySelected = [&](QTreeWidgetItem* node) {
        return tree->selectedItems() == QList<QTreeWidgetItem*>{node} && tree->currentItem() == node;
    };

    // The overloads find a node by partner ID, by address, by database object (type and ID) and by
    // the tree item itself.
    TreeHelper::setFocusOnObject(tree, data.zoe);
    QVERIFY(onlySelected(gui.findNode("Partner", data.zoe)));

    TreeHelper::setFocusOnObject(tree, QStringLiteral("ABC"));
    QVERIFY(onlySelected(gui.findNode("Partner", data.carol)));

    PartnerGroup lab;
    lab.ID = data.lab;
    // The cast selects the DBObjectBase overload, so Lab is found by its ID without being the
    // tree's own object.
    TreeHelper::setFocusOnObject(tree, static_cast<DBObjectBase*>(&lab));
    QVERIFY(onlySelected(gui.findNode("PartnerGroup", data.lab)));

    TreeHelper::setFocusOnObject(tree, gui.findNode("Partner", data.dave));
    QVERIFY(onlySelected(gui.findNode("Partner", data.dave)));

    // An ID that no partner has moves nothing.
    TreeHelper::setFocusOnObject(tree, 9999);
    QVERIFY(onlySelected(gui.findNode("Partner", data.dave)));
    QCOMPARE(selectionSignals.count(), 0);

    gui.closeWindow();
    // The last focus, Dave, is stored as his UniqueID, which shows that the selection is saved by
    // UniqueID.
    QCOMPARE(setting(gui, "ItemsSelected"),
             gui.value(QStringLiteral("SELECT UniqueID FROM Partner WHERE Name='Dave'")).toString());
}

// Emitting the pane's selectPartner signal with Amy's ID must select her node alone. After
// closing, her UniqueID is the stored selection.
void TestTreeHelper::paneAsksTheWindowToShowAPartner()
{
    GuiTestFixture gui;
    Scenario data(gui);
    gui.openWindow();
    auto* pane = gui.child<OptionsTab>("optionsWidget");
    QVERIFY(pane);
    emit pane->selectPartner(data.amy);
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.findNode("Partner", data.amy)});
    gui.closeWindow();
    QCOMPARE(setting(gui, "ItemsSelected"),
             gui.value(QStringLiteral("SELECT UniqueID FROM Partner WHERE Name='Amy'")).toString());
}

QTEST_MAIN(TestTreeHelper)
#include "test_treehelper.moc"
