// Drag and drop in the partner tree, with real drags of the mouse. The offscreen platform ends every drag
// at once, so this program runs on the "minimal" platform, whose drag follows the mouse.

#include "guitestfixture.h"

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

} // namespace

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

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestTreeDragDrop test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_treedragdrop.moc"
