// The main window on a real SQLite file: the tree's shape, its sort orders, the filter, the selection
// report, the enabling rules of the commands, the saved tree and window state, and hostile input.

#include "digitorder.h"
#include "guitestfixture.h"
#include "nativeapi.h"
#include "sqlitestatementtrace.h"
#include "startup.h"
#include "treehelper.h"

#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Object name the root node carries: the tests compare root->objectName() with it, and when only
// the root is expanded or selected, the saved ItemsExpanded and ItemsSelected settings hold
// exactly this text.
const QString rootName = QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}");
// Object name of the "Unknown partner" folder, compared with that node's objectName() in the
// tree-shape test.
const QString unknownName = QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}");

// The texts of the nodes below the root that the user can see (shown, with every ancestor shown).
QStringList shownTexts(QTreeWidgetItem* root)
{
    // Collects the texts of every item from the root onward in tree order; the tests expect the
    // root to be the only top-level node.
    QStringList texts;
    for (QTreeWidgetItemIterator it(root); *it; ++it) {
        // A node counts as shown only when it and every ancestor are not hidden: a hidden group
        // hides its children even when their own hidden flag is clear.
        bool shown = true;
        for (QTreeWidgetItem* item = *it; item; item = item->parent())
            shown = shown && !item->isHidden();
        // The root is left out, so the lists compare only group, folder and partner texts.
        if (shown && *it != root)
            texts << (*it)->text(0);
    }
    // Sorted so the comparison does not depend on the tree's sort order; filterMatches sorts its
    // expected list the same way before comparing.
    texts.sort();
    return texts;
}

// QIcon has no equality, so the node's icon and the resource picture are both rendered at 16 x 16
// and their images are compared.
bool showsIcon(const QTreeWidgetItem* node, const char* picture)
{
    const QIcon expected(QStringLiteral(":/HVManager/Resources/") + QLatin1String(picture));
    // Without the isNull check a missing resource would yield an empty image, and that empty image
    // would equal the image of a node without any icon.
    return !expected.isNull() && node->icon(0).pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage();
}

QString userSetting(const GuiTestFixture& gui, const QString& name, const QString& user)
{
    // Reads the UserSetting row saved under this setting name for this user, with both values
    // bound as parameters.
    return gui
        .value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName=:user"),
               {{QStringLiteral(":name"), name}, {QStringLiteral(":user"), user}})
        .toString();
}

// The object names of the selected nodes in the tree's order, as the saved state lists them.
QString selectedObjectNames(QTreeWidget* tree)
{
    QStringList names;
    // The Selected flag makes the iterator visit only selected items, in tree order, which is the
    // order the saved ItemsSelected setting uses.
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::Selected); *it; ++it)
        names << static_cast<HVTreeWidgetItem*>(*it)->objectName();
    // Joined with commas, like the saved setting; an empty selection gives an empty string.
    return names.join(QLatin1Char(','));
}

// How a menu entry's row looks: how many of its pixels stand out from the menu's background, and whether
// any of them is near white (the text colour of an enabled entry).
struct RowLook {
    // Count of pixels in the row whose colour is more than 90 away from the background.
    int standingOut = 0;
    // Set once any pixel in the row has all three channels above 235.
    bool nearWhite = false;
};

RowLook lookOfRow(const QImage& menu, const QRect& row, const QColor& background)
{
    RowLook look;
    // grab() returns device pixels, so the row's logical rectangle is scaled by the image's pixel
    // ratio; at ratio 2 a row from (0,20) to (99,39) is read from (0,40) to (198,78), and with the
    // ratio of 1 that main configures the rectangle stays as it is.
    const qreal scale = menu.devicePixelRatio();
    const QRect pixels(QPoint(qRound(row.left() * scale), qRound(row.top() * scale)),
                       QPoint(qRound(row.right() * scale), qRound(row.bottom() * scale)));
    // Both bounds are inclusive, matching QRect's right() and bottom().
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor pixel = menu.pixelColor(x, y);
            // Manhattan distance in RGB; against the menu background (0,121,241), a white pixel is
            // 255 + 134 + 14 = 403 away, well past the threshold.
            const int distance = qAbs(pixel.red() - background.red()) +
                                 qAbs(pixel.green() - background.green()) +
                                 qAbs(pixel.blue() - background.blue());
            // A distance of 90 or less counts as background, so faint anti-aliasing near the
            // background colour is not counted as text.
            if (distance > 90)
                ++look.standingOut;
            // Near white means every channel is above 235; the enabled entries are drawn in white,
            // so a disabled row must have no such pixel.
            if (pixel.red() > 235 && pixel.green() > 235 && pixel.blue() > 235)
                look.nearWhite = true;
        }
    }
    return look;
}

// The application's style sheet for as long as this lives.
class ProgramStyleSheet {
public:
    // Applies the program's own style sheet to the running application, so the menu is drawn as
    // the program draws it.
    ProgramStyleSheet() { Startup::applyStyleSheet(*qApp); }
    // Clears the style sheet again, so tests that run later draw with the default style.
    ~ProgramStyleSheet() { qApp->setStyleSheet(QString()); }
    // Not copyable: a copy would clear the style sheet a second time when it is destroyed,
    // possibly while the first object still expects it to apply.
    ProgramStyleSheet(const ProgramStyleSheet&) = delete;
    ProgramStyleSheet& operator=(const ProgramStyleSheet&) = delete;
};

} // namespace

// Each test builds its own GuiTestFixture with a fresh database, adds records through it, opens
// the window, and usually closes the window before checking what was saved.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Slots ending in _data supply the rows for the slot of the same name without the suffix,
    // which QTest runs once for each row.
    void everyPictureIsCompiledIn_data();
    void everyPictureIsCompiledIn();
    void emptyDatabaseShowsRootAndUnknownFolder();
    void treeShapeFollowsNamesGroupsAndDeletion();
    void treeLeavesOutWhatHangsBelowADeletedOrMissingGroup();
    void treeShowsALoopOfParentsBelowTheRoot();
    void sortOrdersKeepGroupsFirstAtEveryLevel();
    void filterMatches_data();
    void filterMatches();
    void filterRunsOnceAfterTypingAndResetRestoresEverything();
    void filterHidingTheSelectedNodeSelectsTheRoot();
    void filterRefillsTheConnectionsPageOnlyWhenItsPartnersChange_data();
    void filterRefillsTheConnectionsPageOnlyWhenItsPartnersChange();
    void enablingRules_data();
    void enablingRules();
    void disabledMenuEntriesAreShownDimmed();
    void readOnlyWithoutFavoritesShowsFileViewAndHelp();
    void favoritesMenuListsFavoritesByName();
    void quickSelectionChangesAreReportedOnce();
    void doubleClickTogglesAGroupWithoutEditing();
    void contextMenuOpensAtThePointerOnlyWithASelection();
    void filterShortcutsFocusTheFilterField_data();
    void filterShortcutsFocusTheFilterField();
    void treeStateSurvivesResortAndRestartPerUser();
    void garbageTreeStateRowsAreHarmless();
    void firstStartGeometryAndSavedStateWins();
    void hostileNamesAreShownAsTheyAre();
    void idBesideARightToLeftNameKeepsItsOrder();
    void storedPartnerRefreshesItsNode();
    void addedRecordsGetNodes();
    void databaseOpenedBeforeTheWindowEndsTheProgram();
    // A slot like the others, so QTest can run it alone when its name is given on the command
    // line; in a normal run it skips because its environment variable is missing.
    void childOpensTheDatabaseBeforeTheWindow();
};

void TestMainWindow::everyPictureIsCompiledIn_data()
{
    // Resource file name and the pixel size it must have.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // An empty brace initializer gives an invalid QSize, which marks pictures whose size is not
    // checked.
    const QList<QPair<const char*, QSize>> pictures = {
        {"splashscreen.png", {480, 300}},
        {"hvmanager.png", {256, 256}},
        {"new-partner.png", {48, 48}},
        {"invite.png", {48, 48}},
        {"connect.png", {48, 48}},
        {"new-partner16.png", {16, 16}},
        {"new-folder16.png", {16, 16}},
        {"search.png", {32, 32}},
        {"searchremove.png", {32, 32}},
        {"tree-Folder-open.png", {16, 16}},
        {"tree-folder-closed.png", {16, 16}},
        {"tree-user.png", {16, 16}},
        {"lock.png", {32, 32}},
        {"calendar2.png", {16, 16}},
        {"calendar_1.png", {16, 16}},
        {"calendar_7.png", {16, 16}},
        {"calendar_31.png", {16, 16}},
        {"calendar.png", {16, 16}},
        {"hvm_movie.png", {16, 16}},
        {"delete2.png", {16, 16}},
        {"about.bmp", {}},
        {"bg-footer.png", {}},
        {"bg-left-toolbar.png", {}},
        {"check2.png", {}},
    };
    // Each row is named after its file, so a failure names the missing picture.
    for (const auto& [name, size] : pictures)
        QTest::newRow(name) << QString::fromLatin1(name) << size;
}

void TestMainWindow::everyPictureIsCompiledIn()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // A null pixmap from a ":/" path means the resource is not compiled into the binary or could
    // not be decoded.
    const QPixmap picture(QStringLiteral(":/HVManager/Resources/") + name);
    QVERIFY(!picture.isNull());
    // Only pictures listed with a valid size have their size compared.
    if (size.isValid())
        QCOMPARE(picture.size(), size);
    // Drawn, not blank.
    const QImage image = picture.toImage();
    // The picture counts as drawn when the centre or the point at one third of the way in differs
    // from the top-left pixel; for pictures without a listed size, the last operand makes the
    // check pass in any case.
    QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(0, 0) ||
            image.pixel(image.width() / 3, image.height() / 3) != image.pixel(0, 0) || !size.isValid());
}

void TestMainWindow::emptyDatabaseShowsRootAndUnknownFolder()
{
    // Each test builds its own fixture, so no records or settings carry over between tests.
    GuiTestFixture gui;
    HVManager* window = gui.openWindow();
    // The spy connects only after openWindow returns, so the single report counted below arrives
    // after the window is built, once the selection has settled.
    QSignalSpy reports(window, &HVManager::selectedItemChanged);
    HVTreeWidgetItem* root = gui.rootNode();
    QVERIFY(root);
    // Only the root sits at the top level, which is what shownTexts relies on when it walks from
    // the root.
    QCOMPARE(gui.tree()->topLevelItemCount(), 1);
    // The shape is a node's text followed by its children in brackets, separated by commas; an
    // empty database still has the root and the empty Unknown folder.
    QCOMPARE(GuiTestFixture::shape(root), QStringLiteral("All partner[Unknown partner]"));
    QVERIFY(root->isExpanded());
    // At the start the root is both the selected item and the current item.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{root});
    QCOMPARE(gui.tree()->currentItem(), root);
    QVERIFY(gui.selectionSettled());
    // Exactly one report at the start, and it names the root.
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().first().value<HVTreeWidgetItem*>(), root);

    QCOMPARE(window->windowTitle(), QStringLiteral("Halvora Manager"));
    // The export command is hidden.
    QVERIFY(!gui.action("actionExport_manager")->isVisible());
    // Closing the window saves the tree state; the checks after it read what was saved.
    gui.closeWindow();
    // Opening and closing the window adds no partner rows.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt(), 0);
    // With only the root expanded and selected, both saved settings hold just the root's object
    // name.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsExpanded"), QStringLiteral("tester")),
             rootName);
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             rootName);
}

void TestMainWindow::treeShapeFollowsNamesGroupsAndDeletion()
{
    GuiTestFixture gui;
    // Groups are added before the window opens, so the first build of the tree shows them; the
    // returned values are record IDs.
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int gone = gui.addGroup(QStringLiteral("Gone"));
    // This partner hangs below a group that is deleted next, so the partner gets no node.
    gui.addPartner(QStringLiteral("Gone member"), gone);
    gui.deleteGroup(gone);
    gui.addPartner(QStringLiteral("Bob"), office, QStringLiteral("123 456 789"));
    // A partner without a name is shown by its ID, here "777", inside its group.
    gui.addPartner(QString(), lab, QStringLiteral("777"));
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    // A group argument of -1 means no group; an unnamed partner with an ID and no group lands in
    // the Unknown partner folder.
    const int unknown = gui.addPartner(QString(), -1, QStringLiteral("555 111"));
    const int deleted = gui.addPartner(QStringLiteral("Deleted Dan"));
    // A deleted partner has no node; its row stays, flagged IsDeleted.
    gui.deletePartner(deleted);
    // An unnamed partner without group whose ID record is gone has no node at all.
    const int bare = gui.addPartner(QString(), -1, QStringLiteral("999"));
    {
        QSqlQuery drop = DBObjectManager::current()->getNewQuery();
        // Removes the partner's Halvora row, so the partner has no name, no group and no ID to
        // show.
        QVERIFY(drop.exec(QStringLiteral("DELETE FROM Halvora WHERE Partner_ID=%1").arg(bare)));
    }
    gui.openWindow();

    HVTreeWidgetItem* root = gui.rootNode();
    // Inside Office the Lab group comes before Bob, and a named partner with an ID is shown as
    // "Name (ID)".
    QCOMPARE(GuiTestFixture::shape(root),
             QStringLiteral("All partner[Unknown partner[555 111],Office[Lab[777],Bob (123 456 789)],"
                            "Carol]"));

    // What one node must carry: its kind, its item flags as an int, and the picture its icon must
    // show.
    struct Expected {
        QTreeWidgetItem* node;
        int kind;
        int flags;
        const char* icon;
    };
    HVTreeWidgetItem* unknownFolder = gui.findNode(QStringLiteral("Unknown partner"));
    // Kinds in this table: 1 for the root, 2 for the Unknown folder, 3 for record nodes. In Qt's
    // ItemFlag values, 0x29 is selectable, drop-enabled and enabled; 0x21 only selectable and
    // enabled; groups add editable and drag-enabled (0x2F); partners are drag- and drop-enabled
    // but not editable (0x2D).
    const QList<Expected> nodes = {
        {root, 1, 0x29, "tree-Folder-open.png"},
        {unknownFolder, 2, 0x21, "tree-folder-closed.png"},
        {gui.findNode("PartnerGroup", office), 3, 0x2F, "tree-folder-closed.png"},
        {gui.findNode("PartnerGroup", lab), 3, 0x2F, "tree-Folder-open.png"},
        {gui.findNode("Partner", carol), 3, 0x2D, "tree-user.png"},
        {gui.findNode("Partner", unknown), 3, 0x2D, "tree-user.png"},
    };
    for (const Expected& expected : nodes) {
        auto* node = static_cast<HVTreeWidgetItem*>(expected.node);
        QVERIFY(node);
        QCOMPARE(node->nodeKind, expected.kind);
        QCOMPARE(int(node->flags()), expected.flags);
        QVERIFY2(showsIcon(node, expected.icon), qPrintable(node->text(0)));
        // Record nodes take their record's UniqueID as their object name; the root and the Unknown
        // folder have no record.
        if (DBObjectBase* record = node->getDBObject())
            QCOMPARE(node->objectName(), record->UniqueID.toString());
    }
    QCOMPARE(root->objectName(), rootName);
    QCOMPARE(unknownFolder->objectName(), unknownName);
    // Partner records know their node; group records do not.
    QCOMPARE(gui.findNode("Partner", carol)->getDBObject()->sibling(),
             static_cast<RecordNode*>(gui.findNode("Partner", carol)));
    // A group record's sibling() is null.
    QVERIFY(!gui.findNode("PartnerGroup", office)->getDBObject()->sibling());

    gui.closeWindow();
    // All seven partners added still have rows, including the deleted one, the one whose group is
    // gone and the one whose ID row was removed; the tree only leaves them out.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt(), 7);
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=1")).toInt(), 1);
}

// A chain of three groups shows whole; a group below a deleted group, its own subgroups and partners,
// and a group whose parent is gone, are not reachable from the root and have no node, at the start as
// after a rebuild.
void TestMainWindow::treeLeavesOutWhatHangsBelowADeletedOrMissingGroup()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int bench = gui.addGroup(QStringLiteral("Bench"), lab);
    gui.addPartner(QStringLiteral("Ann"), bench);
    gui.addPartner(QString(), lab, QStringLiteral("777"));
    const int gone = gui.addGroup(QStringLiteral("Gone"));
    const int orphan = gui.addGroup(QStringLiteral("Orphan"), gone);
    const int deep = gui.addGroup(QStringLiteral("Deep"), orphan);
    gui.addPartner(QStringLiteral("Orphan member"), orphan);
    gui.addPartner(QStringLiteral("Deep member"), deep);
    gui.deleteGroup(gone);
    const int lost = gui.addGroup(QStringLiteral("Lost"));
    // Lost is a top-level group at first; the update below gives it a parent that does not exist.
    gui.addPartner(QStringLiteral("Lost member"), lost);
    {
        QSqlQuery detach = DBObjectManager::current()->getNewQuery();
        // Points Lost's parent at an ID far beyond the IDs of the groups added here, so Lost and
        // its member are not reachable from the root.
        QVERIFY(detach.exec(QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=%1 WHERE ID=%2")
                                .arg(lost + 1000)
                                .arg(lost)));
    }
    HVManager* window = gui.openWindow();

    // Bench three levels down is shown whole; Gone, Orphan, Deep, Lost and their members are
    // missing.
    const QString shape = QStringLiteral("All partner[Unknown partner,Office[Lab[Bench[Ann],777]]]");
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shape);
    // Records added after the window is open appear only after a rebuild, which F5 starts.
    const int carl = gui.addPartner(QStringLiteral("Carl"));
    gui.addPartner(QStringLiteral("Second deep member"), deep);
    // The rebuild shows Carl but still leaves out the partner added below Deep, since Deep hangs
    // below a deleted group.
    QTest::keyClick(window, Qt::Key_F5);
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Lab[Bench[Ann],777]],Carl]"));
    QVERIFY(gui.findNode("Partner", carl));
    QVERIFY(!gui.findNode("PartnerGroup", orphan));
    QVERIFY(!gui.findNode("PartnerGroup", lost));
    // The top-level group shows the closed-folder picture, the nested groups the open one.
    QVERIFY(showsIcon(gui.findNode("PartnerGroup", office), "tree-folder-closed.png"));
    for (const int nested : {lab, bench})
        QVERIFY(showsIcon(gui.findNode("PartnerGroup", nested), "tree-Folder-open.png"));

    gui.closeWindow();
    // The tree leaves out records but does not delete them: six groups remain undeleted (every
    // group but Gone) and seven partners, Carl and the second Deep member among them.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM PartnerGroup WHERE IsDeleted=0")).toInt(), 6);
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 7);
}

// Groups whose parents form a loop (another program wrote it) hang below no top-level group; the tree
// shows the loop's groups below the root, with what they hold, at the start as after a rebuild.
void TestMainWindow::treeShowsALoopOfParentsBelowTheRoot()
{
    GuiTestFixture gui;
    const int first = gui.addGroup(QStringLiteral("First"));
    const int second = gui.addGroup(QStringLiteral("Second"), first);
    const int third = gui.addGroup(QStringLiteral("Third"), second);
    const int below = gui.addGroup(QStringLiteral("Below"), first);
    gui.addPartner(QStringLiteral("Ann"), first);
    gui.addPartner(QStringLiteral("Ben"), below);
    gui.addPartner(QStringLiteral("Cid"), third);
    {
        QSqlQuery loop = DBObjectManager::current()->getNewQuery();
        // First gets Third as its parent; since Third's parent is Second and Second's is First,
        // the three groups form a loop and none of them is top-level.
        QVERIFY(loop.exec(
            QStringLiteral("UPDATE PartnerGroup SET ParentGroup_ID=%1 WHERE ID=%2").arg(third).arg(first)));
    }
    HVManager* window = gui.openWindow();

    // Each group of the loop is shown directly below the root: First keeps Below and Ann, Third
    // keeps Cid, and Second is shown empty even though it is Third's parent.
    const QString shape =
        QStringLiteral("All partner[Unknown partner,First[Below[Ben],Ann],Second,Third[Cid]]");
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shape);
    QTest::keyClick(window, Qt::Key_F5);
    // A rebuild with F5 gives the same shape.
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), shape);
    gui.closeWindow();
    // The window does not repair the loop: First's stored parent is still Third.
    QCOMPARE(gui.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id"),
                       {{QStringLiteral(":id"), first}})
                 .toInt(),
             third);
}

void TestMainWindow::sortOrdersKeepGroupsFirstAtEveryLevel()
{
    GuiTestFixture gui;
    // The group names "g" and "5" show that groups come before partners even where their names
    // would sort after them.
    const int lettered = gui.addGroup(QStringLiteral("g"));
    gui.addGroup(QStringLiteral("5"));
    gui.addGroup(QStringLiteral("z"), lettered);
    gui.addPartner(QStringLiteral("b2"), lettered);
    gui.addPartner(QStringLiteral("A1"), lettered);
    // Names chosen to show the sort: numbers in numeric order (1, 2, 9, 10, not 1, 10, 2, 9) and
    // letters regardless of case (a, B, c).
    for (const char* name : {"10", "9", "2", "x", "a", "B", "c", "1"})
        gui.addPartner(QLatin1String(name));
    // Two partners with the same name, to check that their order does not change when the tree is
    // resorted.
    const int sameFirst = gui.addPartner(QStringLiteral("Same"));
    const int sameSecond = gui.addPartner(QStringLiteral("Same"));
    // Unnamed partners without a group sort by ID inside the Unknown folder: 9 before 10.
    gui.addPartner(QString(), -1, QStringLiteral("10"));
    gui.addPartner(QString(), -1, QStringLiteral("9"));
    HVManager* window = gui.openWindow();
    QAction* ascending = gui.action("actionAscending");
    QAction* descending = gui.action("actionDescending");
    // Ascending order is checked at the start, and the two actions start out in opposite states.
    QVERIFY(ascending->isChecked() && !descending->isChecked());
    QCOMPARE(window->treeSortOrder(), Qt::AscendingOrder);

    HVTreeWidgetItem* root = gui.rootNode();
    // IDs of the root's children named "Same", in displayed order, so the two equal names can be
    // told apart.
    auto sameOrder = [&] {
        QList<int> ids;
        for (int i = 0; i < root->childCount(); ++i) {
            DBObjectBase* record = root->child(i)->getDBObject();
            if (record && root->child(i)->text(0) == QLatin1String("Same"))
                ids << record->ID;
        }
        return ids;
    };
    const QList<int> sameAtStart = sameOrder();
    QCOMPARE(sameAtStart.size(), 2);
    QVERIFY(sameAtStart.contains(sameFirst) && sameAtStart.contains(sameSecond));

    const QString ascendingShape =
        QStringLiteral("All partner[Unknown partner[9,10],5,g[z,A1,b2],1,2,9,10,a,B,c,Same,Same,x]");
    QCOMPARE(GuiTestFixture::shape(root), ascendingShape);

    descending->trigger();
    QVERIFY(descending->isChecked());
    QVERIFY(!ascending->isChecked());
    QCOMPARE(window->treeSortOrder(), Qt::DescendingOrder);
    QCOMPARE(GuiTestFixture::shape(root),
             QStringLiteral("All partner[Unknown partner[10,9],g[z,b2,A1],5,x,Same,Same,c,B,a,10,9,2,1]"));
    // The two equal names keep the order they had at the start, in descending order as well.
    QCOMPARE(sameOrder(), sameAtStart);

    // Unchecking one of the pair checks the other.
    descending->trigger();
    // The two order actions behave as a pair: unchecking Descending leaves Ascending checked and
    // brings back the ascending shape.
    QVERIFY(ascending->isChecked());
    QCOMPARE(GuiTestFixture::shape(root), ascendingShape);
    QCOMPARE(sameOrder(), sameAtStart);

    gui.closeWindow();
    // Fourteen partners: two in g, eight top-level names, the two "Same" and the two unnamed ones;
    // resorting deletes none.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 14);
    // The saved expanded list begins with the root's name; other entries may follow.
    QVERIFY(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsExpanded"), QStringLiteral("tester"))
                .startsWith(rootName));
}

void TestMainWindow::filterMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Typing "bob" shows Bobby's office because its own name matches, and Lab and Sub as ancestors
    // of bobcat; Alice and Dave, inside the matching office, stay hidden.
    const QStringList bob = {QStringLiteral("BOB (123 456 789)"), QStringLiteral("Bobby's office"),
                             QStringLiteral("Lab"), QStringLiteral("Sub"), QStringLiteral("bobcat")};
    // Matching ignores letter case.
    QTest::newRow("name, any letter case") << QStringLiteral("bob") << bob;
    // Blanks around the typed text are ignored.
    QTest::newRow("blanks around and upper case") << QStringLiteral("  BoB  ") << bob;
    // "456" is found in the IDs of three partners; the Unknown folder is shown because the unnamed
    // "456 000" hangs in it.
    QTest::newRow("digits of remote-control IDs")
        << QStringLiteral("456")
        << QStringList{QStringLiteral("456 000"), QStringLiteral("BOB (123 456 789)"),
                       QStringLiteral("Carol (987 456)"), QStringLiteral("Unknown partner")};
    // No match leaves no node shown below the root, but the root itself stays visible.
    QTest::newRow("no match") << QStringLiteral("zzz") << QStringList();
    // Case folding covers letters beyond ASCII: ä finds Ä.
    QTest::newRow("letters beyond ASCII, any case")
        << QStringLiteral("\u00e4rger") << QStringList{QStringLiteral("\u00c4RGER")};
    // Final and other sigma fold alike; the sharp s folds to itself, not to "ss".
    QTest::newRow("Greek sigma") << QStringLiteral("\u03c3\u03bf\u03c6\u03af\u03b1\u03c2")
                                 << QStringList{QStringLiteral("\u03a3\u039f\u03a6\u038a\u0391\u03a3")};
    // "strasse" finds nothing, because ß is not expanded to "ss".
    QTest::newRow("sharp s is no ss") << QStringLiteral("strasse") << QStringList();
    // Upper-case letters with ß find "Straße".
    QTest::newRow("sharp s") << QStringLiteral("STRA\u00dfE") << QStringList{QStringLiteral("Stra\u00dfe")};
    // IDs are compared without their blanks, as the finders compare them: an ID stored without blanks is
    // found by the ID typed in groups, one stored in groups by the ID typed without them.
    QTest::newRow("an ID typed in groups")
        << QStringLiteral("321 654 987") << QStringList{QStringLiteral("Dora (321654987)")};
    // Part of an ID typed in groups still finds an ID stored without blanks.
    QTest::newRow("groups of an ID") << QStringLiteral("654 987")
                                     << QStringList{QStringLiteral("Dora (321654987)")};
    QTest::newRow("an ID typed without blanks")
        << QStringLiteral("123456789") << QStringList{QStringLiteral("BOB (123 456 789)")};
    // "3456" spans the blank between "123" and "456", which matches because blanks are dropped
    // before comparing: "123456789" contains "3456".
    QTest::newRow("digits across a blank of an ID")
        << QStringLiteral("3456") << QStringList{QStringLiteral("BOB (123 456 789)")};
}

void TestMainWindow::filterMatches()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    GuiTestFixture gui;
    // Ten partners in all: two in the office, bobcat in Sub, four top-level ones with IDs or
    // names, and three names outside ASCII.
    const int office = gui.addGroup(QStringLiteral("Bobby's office"));
    gui.addPartner(QStringLiteral("Alice"), office, QStringLiteral("111 222"));
    gui.addPartner(QStringLiteral("Dave"), office);
    const int lab = gui.addGroup(QStringLiteral("Lab"));
    const int sub = gui.addGroup(QStringLiteral("Sub"), lab);
    gui.addPartner(QStringLiteral("bobcat"), sub);
    gui.addPartner(QStringLiteral("BOB"), -1, QStringLiteral("123 456 789"));
    gui.addPartner(QStringLiteral("Carol"), -1, QStringLiteral("987 456"));
    gui.addPartner(QString(), -1, QStringLiteral("456 000"));
    gui.addPartner(QStringLiteral("Dora"), -1, QStringLiteral("321654987"));
    for (const QString& name :
         {QStringLiteral("\u00c4RGER"), QStringLiteral("\u03a3\u039f\u03a6\u038a\u0391\u03a3"),
          QStringLiteral("Stra\u00dfe")})
        gui.addPartner(name);
    gui.openWindow();

    // Types the text and waits for the filter to run, through the fixture.
    QVERIFY(gui.filter(typed));
    // While filtered, the root's text carries the suffix " - filtered".
    QCOMPARE(gui.rootNode()->text(0), QStringLiteral("All partner - filtered"));
    shown.sort();
    QCOMPARE(shownTexts(gui.rootNode()), shown);
    QVERIFY(!gui.rootNode()->isHidden());

    gui.closeWindow();
    // Filtering only hides nodes; every partner row is still there.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 10);
}

void TestMainWindow::filterRunsOnceAfterTypingAndResetRestoresEverything()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Bob"), office);
    gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    HVTreeWidgetItem* root = gui.rootNode();
    // Everything shown before filtering, to compare after the reset.
    const QStringList everything = shownTexts(root);
    // The root is the model's first row, so row 0, column 0 is its index.
    const QModelIndex rootIndex = gui.tree()->model()->index(0, 0);
    // Each filter run changes the root's text, so counting the dataChanged signals that name the
    // root counts the runs.
    QSignalSpy rootChanges(gui.tree()->model(), &QAbstractItemModel::dataChanged);
    auto rootChangeCount = [&] {
        int count = 0;
        for (const QList<QVariant>& change : rootChanges)
            count += change.first().toModelIndex() == rootIndex ? 1 : 0;
        return count;
    };
    auto* reset = gui.child<QToolButton>("resetFilterButton");
    // The reset button is disabled while the field is empty.
    QVERIFY(!reset->isEnabled());

    QElapsedTimer typing;
    typing.start();
    QTest::keyClicks(gui.filterEdit(), QStringLiteral("bob"));
    // Nothing is filtered while the user is still typing: the filter waits on its timer.
    QVERIFY(gui.child<QTimer>("filterTimer")->isActive());
    QCOMPARE(root->text(0), QStringLiteral("All partner"));
    QCOMPARE(rootChangeCount(), 0);
    QVERIFY(reset->isEnabled());
    // Waits up to 1500 ms for the filter to run.
    QTRY_COMPARE_WITH_TIMEOUT(root->text(0), QStringLiteral("All partner - filtered"), 1500);
    // Not before the delay: a coarse timer such as the filter's may fire up to 5 % early.
    QVERIFY(typing.elapsed() >= gui.child<QTimer>("filterTimer")->interval() * 95 / 100);
    // Bob matches and his group Office is shown as his ancestor.
    QCOMPARE(shownTexts(root), (QStringList{QStringLiteral("Bob"), QStringLiteral("Office")}));
    // Once: the filter ran a single time, and its timer is not waiting to run it again.
    QCOMPARE(rootChangeCount(), 1);
    QVERIFY(!gui.child<QTimer>("filterTimer")->isActive());

    // The reset empties the field, disables the button again and, once the filter runs, brings
    // back the plain root text and every node.
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(gui.filterEdit()->text(), QString());
    QVERIFY(!reset->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(root->text(0), QStringLiteral("All partner"), 1500);
    QCOMPARE(shownTexts(root), everything);

    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 2);
}

void TestMainWindow::filterHidingTheSelectedNodeSelectsTheRoot()
{
    GuiTestFixture gui;
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.addPartner(QStringLiteral("Dave"));
    HVManager* window = gui.openWindow();
    // Carol is selected before the filter hides her.
    gui.clickNode(gui.findNode("Partner", carol));
    // Connected after the click, so only reports caused by the filter are counted.
    QSignalSpy reports(window, &HVManager::selectedItemChanged);

    QVERIFY(gui.filter(QStringLiteral("dave")));
    QCOMPARE(gui.rootNode()->text(0), QStringLiteral("All partner - filtered"));
    // Once the selected node is hidden, the root becomes both the selection and the current item.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.rootNode()});
    QCOMPARE(gui.tree()->currentItem(), gui.rootNode());
    // The report may wait on the selection timer, so up to 1000 ms are allowed for the last report
    // to name the root.
    QTRY_VERIFY_WITH_TIMEOUT(
        !reports.isEmpty() && reports.last().first().value<HVTreeWidgetItem*>() == gui.rootNode(), 1000);

    gui.closeWindow();
    // The saved selection is the root, not the hidden Carol.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             rootName);
}

void TestMainWindow::filterRefillsTheConnectionsPageOnlyWhenItsPartnersChange_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<bool>("refilled");
    // Bob still matches "bo", so the page keeps Bob and reads nothing again.
    QTest::newRow("a partner that stays shown") << "Bob"
                                                << "bo"
                                                << "Bob" << false;
    // Carol does not match "bo"; the page falls back to the root and reads the connections again.
    QTest::newRow("a partner the filter hides") << "Carol"
                                                << "bo"
                                                << "All partner - filtered" << true;
    // "o" matches both Bob and Carol, so the root's partners stay the same and nothing is read
    // again.
    QTest::newRow("the root, every partner still shown") << "All partner"
                                                         << "o"
                                                         << "All partner - filtered" << false;
    // "car" leaves only Carol, so the root's partners change and the connections are read again.
    QTest::newRow("the root, fewer partners shown") << "All partner"
                                                    << "car"
                                                    << "All partner - filtered" << true;
}

// The Connections page lists the connections of the partners shown at or below the selected node: a
// filter keystroke that changes neither the node nor those partners reads no connections again.
void TestMainWindow::filterRefillsTheConnectionsPageOnlyWhenItsPartnersChange()
{
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QString, shownAfter);
    QFETCH(bool, refilled);
    GuiTestFixture gui;
    const int bob = gui.addPartner(QStringLiteral("Bob"));
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    // Within this month, which the page shows.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Start of the current month, built from the UTC date and converted to UTC.
    const QDateTime monthStart =
        QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0)).toUTC();
    // Two minutes ago, unless that falls before the month's start: one minute into the first of
    // the month, now minus 120 s lies in the previous month, so the connection starts at the
    // month's start instead.
    const QDateTime start = std::max(now.addSecs(-120), monthStart);
    gui.addConnection(bob, start, start.addSecs(60));
    gui.addConnection(carol, start, start.addSecs(60));
    gui.openWindow();
    QVERIFY(gui.selectionSettled());
    // The root is already selected at the start, so only other nodes need selecting.
    if (selected != gui.rootNode()->text(0))
        gui.selectNode(gui.findNode(selected));
    gui.clickPage("tab_connections");
    auto* table = gui.pane()->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // Waits until the page is filled, so that the trace started next sees only what the filter
    // causes.
    QTRY_VERIFY(table->rowCount() > 0);

    // Records every statement run on the database while the trace lives.
    StatementTrace trace(DBObjectManager::current()->database());
    QVERIFY(gui.filter(typed));
    QVERIFY(gui.selectionSettled());
    // What the page shows after the filter: the selected partner, or the root where the partner
    // was hidden.
    QCOMPARE(gui.pane()->shownItem()->text(0), shownAfter);
    // The page was refilled exactly when some traced statement reads from HalvoraConnection.
    QCOMPARE(!trace.statements.filter(QStringLiteral("FROM HalvoraConnection")).isEmpty(), refilled);
    // The table still holds connections either way.
    QVERIFY(table->rowCount() > 0);

    gui.closeWindow();
    // Both connections are still stored and undeleted.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(),
             2);
}

// The rows of the enabling table; the Connect column means "when the remote-control application was
// found", and Paste needs nodes marked by Cut (a partner cut before the selection, in the rows that say so;
// in read-only mode Cut marks nothing).
void TestMainWindow::enablingRules_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("cutFirst");
    // One flag for each governed command, in the order the comment lists them.
    QTest::addColumn<QList<bool>>(
        "enabled"); // connect, favorites, group, partner, cut, paste, rename, delete
    struct Row {
        const char* selection;
        bool cutFirst;
        QList<bool> enabled;
    };
    // For the "nothing" selection the root is clicked twice, the second time with Ctrl, which
    // leaves nothing selected.
    const QList<Row> table = {
        {"nothing", false, {false, false, false, false, false, false, false, false}},
        {"two partners", false, {false, false, false, false, true, false, false, true}},
        {"a partner and a group", false, {false, false, false, false, false, false, false, true}},
        {"the root", false, {false, false, true, true, false, false, false, false}},
        {"the Unknown partner folder", false, {false, false, false, false, false, false, false, false}},
        {"one partner", false, {true, true, false, false, true, false, false, true}},
        {"one group", false, {false, false, true, true, true, false, true, true}},
        {"the root", true, {false, false, true, true, false, true, false, false}},
        {"the Unknown partner folder", true, {false, false, false, false, false, false, false, false}},
        {"one partner", true, {true, true, false, false, true, false, false, true}},
        {"one group", true, {false, false, true, true, true, true, true, true}},
    };
    for (const auto& [selection, cutFirst, enabled] : table) {
        // Rows with a cut partner get a suffix in their names, so both variants of a selection can
        // be told apart.
        const char* cut = cutFirst ? ", with nodes cut" : "";
        QTest::addRow("%s%s, writable", selection, cut)
            << QString::fromLatin1(selection) << false << cutFirst << enabled;
        // In read-only mode every governed command is disabled except Connect, which keeps its
        // value from the writable row; "one partner" becomes true followed by seven false.
        QList<bool> readOnlyEnabled(enabled.size(), false);
        readOnlyEnabled[0] = enabled[0];
        QTest::addRow("%s%s, read-only", selection, cut)
            << QString::fromLatin1(selection) << true << cutFirst << readOnlyEnabled;
    }
}

void TestMainWindow::enablingRules()
{
    QFETCH(QString, selection);
    QFETCH(bool, readOnly);
    QFETCH(bool, cutFirst);
    QFETCH(QList<bool>, enabled);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int home = gui.addGroup(QStringLiteral("Home"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    // Read-only mode is set before the window opens, so the window is built in it.
    gui.setReadOnly(readOnly);
    HVManager* window = gui.openWindow();
    // Office is expanded so that Bob's node is visible and can be clicked.
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    QSignalSpy reports(window, &HVManager::selectedItemChanged);
    QVERIFY(gui.selectionSettled());

    const QMap<QString, QList<QTreeWidgetItem*>> clicks = {
        {QStringLiteral("nothing"), {gui.rootNode(), gui.rootNode()}},
        {QStringLiteral("two partners"), {gui.findNode("Partner", carol), gui.findNode("Partner", bob)}},
        {QStringLiteral("a partner and a group"),
         {gui.findNode("Partner", carol), gui.findNode("PartnerGroup", home)}},
        {QStringLiteral("the root"), {gui.rootNode()}},
        {QStringLiteral("the Unknown partner folder"), {gui.findNode(QStringLiteral("Unknown partner"))}},
        {QStringLiteral("one partner"), {gui.findNode("Partner", carol)}},
        {QStringLiteral("one group"), {gui.findNode("PartnerGroup", home)}},
    };
    const QList<QTreeWidgetItem*> nodes = clicks.value(selection);
    // Bob is cut with Ctrl+X before the row's selection is made; in read-only mode Cut marks
    // nothing.
    if (cutFirst) {
        gui.clickNode(gui.findNode("Partner", bob));
        QVERIFY(gui.selectionSettled());
        QTest::keyClick(gui.tree(), Qt::Key_X, Qt::ControlModifier);
    }
    // Start from a selection that every row changes, so that each row ends in a new report.
    gui.clickNode(gui.findNode("PartnerGroup", office));
    QVERIFY(gui.selectionSettled());
    // Reports from the setup clicks are dropped.
    reports.clear();
    for (int i = 0; i < nodes.size(); ++i)
        gui.clickNode(nodes.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QVERIFY(gui.selectionSettled());
    // However many clicks a row makes, the settled selection is reported once.
    QCOMPARE(reports.count(), 1);
    QCOMPARE(gui.tree()->selectedItems().size(), selection == QLatin1String("nothing") ? 0 : nodes.size());
    // The clicks leave the focus in the tree, which the Edit menu's commands need.
    QVERIFY(gui.tree()->hasFocus());

    const QList<QAction*> context = gui.contextMenu()->actions();
    auto entry = [&](const char* caption) {
        for (QAction* action : context) {
            if (action->text() == QLatin1String(caption))
                return action;
        }
        // A missing entry yields null, so the check below fails for it.
        return static_cast<QAction*>(nullptr);
    };
    const QList<QAction*> governed = {entry("Connect"),      entry("Add to favorites"),
                                      entry("New group..."), entry("New partner..."),
                                      entry("Cut"),          entry("Paste"),
                                      entry("Rename"),       entry("Delete")};
    // Connect also needs the remote-control application, so the table's Connect value only applies
    // when it is installed.
    enabled[0] = enabled[0] && window->isViewerInstalled();
    for (int i = 0; i < governed.size(); ++i) {
        QVERIFY(governed.at(i));
        // A failing entry is named by its caption.
        QVERIFY2(governed.at(i)->isEnabled() == enabled.at(i), qPrintable(governed.at(i)->text()));
    }
    // Refresh is enabled for every selection.
    QVERIFY(entry("Refresh")->isEnabled());

    // The commands outside the context menu follow it; the Edit menu only while the tree has the focus.
    QCOMPARE(gui.action("actionCut")->isEnabled(), enabled[4]);
    QCOMPARE(gui.action("actionPaste")->isEnabled(), enabled[5]);
    QCOMPARE(gui.action("actionDelete")->isEnabled(), enabled[7]);
    QCOMPARE(gui.action("actionConnect_partner")->isEnabled(), enabled[0]);
    QCOMPARE(gui.child<QToolButton>("connectToolbarButton")->isEnabled(), enabled[0]);
    QCOMPARE(gui.action("actionNewGroup")->isEnabled(), enabled[2]);
    QCOMPARE(gui.action("actionNewPartner")->isEnabled(), enabled[3]);
    // The New button in the toolbar is enabled only when both New group and New partner are.
    QCOMPARE(gui.child<QToolButton>("newToolbarButton")->isEnabled(), enabled[2] && enabled[3]);
    // The Edit and Extras menus are shown only when the database is writable.
    QCOMPARE(gui.child<QMenu>("menuEdit")->menuAction()->isVisible(), !readOnly);
    QCOMPARE(gui.child<QMenu>("menuExtras")->menuAction()->isVisible(), !readOnly);

    // Ctrl+F moves the focus to the filter field, and without the tree's focus the Edit menu's
    // Cut, Paste and Delete turn off.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(gui.filterEdit()->hasFocus());
    QVERIFY(!gui.action("actionCut")->isEnabled());
    QVERIFY(!gui.action("actionPaste")->isEnabled());
    QVERIFY(!gui.action("actionDelete")->isEnabled());
    // The context menu's entries keep their state when the focus moves to the filter field.
    for (int i = 0; i < governed.size(); ++i)
        QCOMPARE(governed.at(i)->isEnabled(), enabled.at(i));

    // Read before closing, to compare with what closing saves.
    const QString selected = selectedObjectNames(gui.tree());
    gui.closeWindow();
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             selected);
    // Cutting without pasting moves nothing, and no partner is deleted.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 2);
}

// Under the program's style sheet the File menu, opened with the root selected, draws its disabled entry
// ("Connect partner") so that it can be read, and not in the white of the enabled ones.
void TestMainWindow::disabledMenuEntriesAreShownDimmed()
{
    // Declared before the fixture, so it is destroyed after the window is closed, and the style
    // sheet is cleared only then.
    const ProgramStyleSheet styleSheet;
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("111"));
    HVManager* window = gui.openWindow();
    QVERIFY(gui.selectionSettled());
    // With the root selected, Connect partner is disabled while Invite partner stays enabled; the
    // two rows compare the dimmed look against the normal one.
    QAction* disabled = gui.action("actionConnect_partner");
    QAction* enabled = gui.action("actionInvitePartner");
    QVERIFY(!disabled->isEnabled());
    QVERIFY(enabled->isEnabled());

    auto* file = gui.child<QMenu>("menuFile");
    QMenuBar* bar = window->menuBar();
    // Clicks the centre of File's title in the menu bar to open the menu.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QVERIFY(file->isVisible());
    // The image is grabbed while the menu is still open.
    const QImage shown = file->grab().toImage();
    file->close();

    // The background colour the rows are compared against: the menu background under the program's
    // style sheet.
    const QColor background(QStringLiteral("#0079f1"));
    const RowLook disabledLook = lookOfRow(shown, file->actionGeometry(disabled), background);
    const RowLook enabledLook = lookOfRow(shown, file->actionGeometry(enabled), background);
    // An enabled row has more than 20 pixels that stand out, some of them near white.
    QVERIFY2(enabledLook.standingOut > 20 && enabledLook.nearWhite,
             qPrintable(QString::number(enabledLook.standingOut)));
    // The disabled row also stands out in more than 20 pixels, so its text can be read, but none
    // of them is near white.
    QVERIFY2(disabledLook.standingOut > 20, qPrintable(QString::number(disabledLook.standingOut)));
    QVERIFY(!disabledLook.nearWhite);
    gui.closeWindow();
    // Opening the menu changes no data.
    QCOMPARE(gui.value("SELECT COUNT(*) FROM Partner").toInt(), 1);
}

void TestMainWindow::readOnlyWithoutFavoritesShowsFileViewAndHelp()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Bob"));
    gui.setReadOnly(true);
    HVManager* window = gui.openWindow();
    QStringList shownMenus;
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->isVisible())
            shownMenus << menu->text();
    }
    // Read-only without favourites leaves only File, View and the help menu; Edit, Extras and
    // Favorites are hidden.
    QCOMPARE(shownMenus, (QStringList{QStringLiteral("File"), QStringLiteral("&View"), QStringLiteral("?")}));
    // The title says the window is read-only.
    QCOMPARE(window->windowTitle(), QStringLiteral("Halvora Manager (Read-Only)"));
    QVERIFY(!gui.child<QToolButton>("newToolbarButton")->isEnabled());
    gui.closeWindow();
    // The read-only mode is stored as the text "true".
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.IsReadOnly'")).toString(),
        QStringLiteral("true"));
}

void TestMainWindow::favoritesMenuListsFavoritesByName()
{
    // Each mode gets a fresh fixture, since each loop pass builds its own.
    for (const bool readOnly : {false, true}) {
        GuiTestFixture gui;
        // The last argument marks the partner as a favourite, as the IsFavorite count below shows.
        const int zed = gui.addPartner(QStringLiteral("Zed"), -1, QStringLiteral("42"), QString(), true);
        const int anna = gui.addPartner(QStringLiteral("Anna & Co"), -1, QString(), QString(), true);
        gui.addPartner(QStringLiteral("Not a favourite"));
        gui.setReadOnly(readOnly);
        gui.openWindow();
        auto* favorites = gui.child<QMenu>("menuFavorites");
        // With favourites present, the menu is shown even in read-only mode.
        QVERIFY(favorites->menuAction()->isVisible());
        QList<QAction*> entries;
        QStringList fixed;
        for (QAction* action : favorites->actions()) {
            // Entries carrying data are favourites, whose data is the partner's ID; the others,
            // apart from separators, are the menu's fixed commands.
            if (action->data().isValid())
                entries << action;
            else if (!action->isSeparator())
                fixed << action->text();
        }
        const QStringList writableEntries = {QStringLiteral("Add to favorites"),
                                             QStringLiteral("Manage favorites...")};
        // The fixed commands change favourites, so read-only mode leaves none of them.
        QCOMPARE(fixed, readOnly ? QStringList() : writableEntries);
        QCOMPARE(entries.size(), 2);
        // "&" is doubled so that the menu shows it instead of taking it for a mnemonic.
        QCOMPARE(entries.at(0)->text(), QStringLiteral("Anna && Co"));
        QCOMPARE(entries.at(0)->data().toInt(), anna);
        // A favourite with an ID shows it in parentheses after its name.
        QCOMPARE(entries.at(1)->text(), QStringLiteral("Zed (42)"));
        QCOMPARE(entries.at(1)->data().toInt(), zed);
        gui.closeWindow();
        QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsFavorite=1")).toInt(), 2);
    }
}

void TestMainWindow::quickSelectionChangesAreReportedOnce()
{
    GuiTestFixture gui;
    QList<int> partners;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        partners << gui.addPartner(QLatin1String(name));
    HVManager* window = gui.openWindow();
    QSignalSpy reports(window, &HVManager::selectedItemChanged);
    QVERIFY(gui.selectionSettled());
    // Starts at A, with its report dropped.
    gui.clickNode(gui.findNode("Partner", partners.first()));
    QVERIFY(gui.selectionSettled());
    reports.clear();

    // Five moves down take the current node from A to F.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(gui.tree(), Qt::Key_Down);
    // The report waits on the selection timer, which every move started anew.
    QVERIFY(gui.child<QTimer>("selectionTimer")->isActive());
    // The current item moves at once; only the report waits.
    QCOMPARE(gui.tree()->currentItem(), gui.findNode("Partner", partners.last()));
    QCOMPARE(reports.count(), 0);
    // Waits up to 1000 ms for the delayed report.
    QVERIFY(reports.wait(1000));
    // Five moves give one report, naming F, and the timer does not start again afterwards.
    QCOMPARE(reports.count(), 1);
    QVERIFY(!gui.child<QTimer>("selectionTimer")->isActive());
    auto* reported = reports.first().first().value<HVTreeWidgetItem*>();
    QCOMPARE(reported, gui.findNode("Partner", partners.last()));

    gui.closeWindow();
    // The saved selection is F's UniqueID.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             gui.value(QStringLiteral("SELECT UniqueID FROM Partner WHERE ID=:id"),
                       {{QStringLiteral(":id"), partners.last()}})
                 .toString());
}

void TestMainWindow::doubleClickTogglesAGroupWithoutEditing()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Bob"), office);
    gui.openWindow();
    HVTreeWidgetItem* group = gui.findNode("PartnerGroup", office);
    // A group starts collapsed, with the closed-folder picture.
    QVERIFY(!group->isExpanded());
    QVERIFY(showsIcon(group, "tree-folder-closed.png"));

    // A double-click on a group expands it and switches to the open-folder picture.
    gui.doubleClickNode(group);
    QVERIFY(group->isExpanded());
    QVERIFY(showsIcon(group, "tree-Folder-open.png"));
    // No line edit appears, so the double-click started no rename.
    QVERIFY(!gui.tree()->findChild<QLineEdit*>());
    QCOMPARE(group->text(0), QStringLiteral("Office"));

    // A second double-click collapses it again.
    gui.doubleClickNode(group);
    QVERIFY(!group->isExpanded());
    QVERIFY(showsIcon(group, "tree-folder-closed.png"));
    QVERIFY(!gui.tree()->findChild<QLineEdit*>());

    gui.closeWindow();
    // The group's stored name is unchanged.
    QCOMPARE(gui.value(QStringLiteral("SELECT Name FROM PartnerGroup WHERE ID=:id"),
                       {{QStringLiteral(":id"), office}})
                 .toString(),
             QStringLiteral("Office"));
}

void TestMainWindow::contextMenuOpensAtThePointerOnlyWithASelection()
{
    GuiTestFixture gui;
    const int carol = gui.addPartner(QStringLiteral("Carol"));
    gui.openWindow();
    QMenu* menu = gui.contextMenu();
    HVTreeWidgetItem* node = gui.findNode("Partner", carol);

    // A click on the empty space below the nodes clears the selection.
    const QRect lastRow = gui.tree()->visualItemRect(node);
    // Three row heights below Carol's row, which is the last row, is empty space in the tree.
    const QPoint empty(lastRow.center().x(), lastRow.bottom() + 3 * lastRow.height());
    QSignalSpy requests(gui.tree(), &QWidget::customContextMenuRequested);
    // The right-click still emits the context-menu request, but with no node under the pointer the
    // selection is cleared and no menu opens.
    gui.rightClickAt(empty);
    QCOMPARE(requests.count(), 1);
    QVERIFY(gui.tree()->selectedItems().isEmpty());
    QVERIFY(!menu->isVisible());

    // A right-click on a node selects it and opens the menu.
    gui.rightClickNode(node);
    QTRY_VERIFY(menu->isVisible());
    // The menu opens within 3 pixels of the pointer.
    QVERIFY((menu->pos() - QCursor::pos()).manhattanLength() < 4);
    menu->close();

    gui.closeWindow();
    // The right-click left Carol selected, and closing saves her UniqueID.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             gui.value(QStringLiteral("SELECT UniqueID FROM Partner WHERE ID=:id"),
                       {{QStringLiteral(":id"), carol}})
                 .toString());
}

void TestMainWindow::filterShortcutsFocusTheFilterField_data()
{
    // Key and modifiers are stored as ints.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier);
    QTest::newRow("F3") << int(Qt::Key_F3) << int(Qt::NoModifier);
}

void TestMainWindow::filterShortcutsFocusTheFilterField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Bob"));
    HVManager* window = gui.openWindow();
    // Text typed first, so the shortcut has something to select.
    QTest::keyClicks(gui.filterEdit(), QStringLiteral("bo"));
    // Clicking the root moves the focus to the tree.
    gui.clickNode(gui.rootNode());
    QVERIFY(gui.tree()->hasFocus());

    QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(gui.filterEdit()->hasFocus());
    // The shortcut selects all the field's text, so typing replaces it.
    QCOMPARE(gui.filterEdit()->selectedText(), QStringLiteral("bo"));
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt(), 1);
}

void TestMainWindow::treeStateSurvivesResortAndRestartPerUser()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int lab = gui.addGroup(QStringLiteral("Lab"), office);
    const int home = gui.addGroup(QStringLiteral("Home"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), lab);
    const int carol = gui.addPartner(QStringLiteral("Carol"), home);

    // A double-click toggles a group, so each group in the list is expanded once; then the partner
    // is clicked.
    auto expandAndSelect = [&](const QList<int>& groups, int partner) {
        for (const int group : groups)
            gui.doubleClickNode(gui.findNode("PartnerGroup", group));
        gui.clickNode(gui.findNode("Partner", partner));
    };
    // IDs of the expanded groups, always checked in the order office, lab, home.
    auto expandedGroups = [&] {
        QList<int> ids;
        for (const int group : {office, lab, home}) {
            if (gui.findNode("PartnerGroup", group)->isExpanded())
                ids << group;
        }
        return ids;
    };
    // ID of the only selected record; 0 when the selection is not exactly one record node.
    auto selectedPartner = [&] {
        const QList<QTreeWidgetItem*> selected = gui.tree()->selectedItems();
        DBObjectBase* record =
            selected.size() == 1 ? static_cast<HVTreeWidgetItem*>(selected.first())->getDBObject() : nullptr;
        return record ? record->ID : 0;
    };

    // Sets which user's settings are read and written; Anna is first.
    GuiTestFixture::setUserName(QStringLiteral("anna"));
    gui.openWindow();
    expandAndSelect({office, lab}, bob);
    // Resorting keeps the expanded groups and the selection.
    gui.action("actionDescending")->trigger();
    QCOMPARE(expandedGroups(), (QList<int>{office, lab}));
    QCOMPARE(selectedPartner(), bob);
    gui.action("actionAscending")->trigger();
    QCOMPARE(expandedGroups(), (QList<int>{office, lab}));
    QCOMPARE(selectedPartner(), bob);
    gui.closeWindow();

    // Ben has no saved state, so he starts with nothing expanded and the root selected.
    GuiTestFixture::setUserName(QStringLiteral("ben"));
    gui.openWindow();
    QCOMPARE(expandedGroups(), QList<int>());
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.rootNode()});
    expandAndSelect({home}, carol);
    gui.closeWindow();

    // Each user gets back their own expanded groups and selection, which is also the current item.
    for (const auto& [user, groups, partner] : {std::make_tuple("anna", QList<int>{office, lab}, bob),
                                                std::make_tuple("ben", QList<int>{home}, carol)}) {
        GuiTestFixture::setUserName(QLatin1String(user));
        gui.openWindow();
        QCOMPARE(expandedGroups(), groups);
        QCOMPARE(selectedPartner(), partner);
        QCOMPARE(gui.tree()->currentItem(), gui.findNode("Partner", partner));
        gui.closeWindow();
    }

    // UniqueID of a record in the given table, to compare with the saved settings.
    auto uuid = [&](const char* table, int id) {
        return gui
            .value(QStringLiteral("SELECT UniqueID FROM %1 WHERE ID=:id").arg(QLatin1String(table)),
                   {{QStringLiteral(":id"), id}})
            .toString();
    };
    // The saved expanded list is the root followed by the group names, in tree order.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsExpanded"), QStringLiteral("anna")),
             QStringList({rootName, uuid("PartnerGroup", office), uuid("PartnerGroup", lab)})
                 .join(QLatin1Char(',')));
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("anna")),
             uuid("Partner", bob));
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsExpanded"), QStringLiteral("ben")),
             QStringList({rootName, uuid("PartnerGroup", home)}).join(QLatin1Char(',')));
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("ben")),
             uuid("Partner", carol));
}

void TestMainWindow::garbageTreeStateRowsAreHarmless()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office);
    const QString officeName = gui.value(QStringLiteral("SELECT UniqueID FROM PartnerGroup")).toString();
    const QString bobName =
        gui.value(QStringLiteral("SELECT UniqueID FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), bob}})
            .toString();
    // Names in another letter case still count; garbage around them is passed over.
    FormHelper::setUserSetting(QStringLiteral("HVTreeWidget.ItemsExpanded"), QStringLiteral("tester"),
                               QStringLiteral(",,<b>x</b>,\n,%1,{not-a-uuid},%2")
                                   .arg(officeName.toUpper(), QString(100000, QLatin1Char('#'))));
    // A stray "0", Bob's name in upper case and trailing whitespace.
    FormHelper::setUserSetting(QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester"),
                               QStringLiteral("0,%1,\r\n\t").arg(bobName.toUpper()));
    // Saved geometry that is not a boolean or a usable number.
    FormHelper::setUserSetting(QStringLiteral("HVManager.Maximized"), QStringLiteral("tester"),
                               QStringLiteral("banana"));
    FormHelper::setUserSetting(QStringLiteral("HVManager.Width"), QStringLiteral("tester"),
                               QStringLiteral("-5"));
    FormHelper::setUserSetting(QStringLiteral("HVManager.Height"), QStringLiteral("tester"),
                               QStringLiteral("huge"));
    HVManager* window = gui.openWindow();

    // The window opens despite the garbage.
    QVERIFY(window->isVisible());
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Office[Bob]]"));
    // The upper-case names still restore Office's expansion and Bob's selection.
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{gui.findNode("Partner", bob)});

    gui.closeWindow();
    // Closing rewrites the selection as the one name, in the form the Partner table stores it.
    QCOMPARE(userSetting(gui, QStringLiteral("HVTreeWidget.ItemsSelected"), QStringLiteral("tester")),
             bobName);
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE IsDeleted=0")).toInt(), 1);
}

void TestMainWindow::firstStartGeometryAndSavedStateWins()
{
    GuiTestFixture gui;
    HVManager* window = gui.openWindow();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // 90 % of the available width and height, but at least the minimum of 694 x 698.
    const QSize expected(qMax(694, int(available.width() * 0.9)), qMax(698, int(available.height() * 0.9)));
    QCOMPARE(window->size(), expected);
    QCOMPARE(window->minimumSize(), QSize(694, 698));
    // The screen that main configures.
    QCOMPARE(available.size(), QSize(1000, 600));
    // Worked out: 1000 x 0.9 = 900, which is above 694; 600 x 0.9 = 540, which is below 698, so
    // the height is 698.
    QCOMPARE(window->size(), QSize(900, 698));
    gui.closeWindow();
    QCOMPARE(userSetting(gui, QStringLiteral("HVManager.Width"), QStringLiteral("tester")),
             QStringLiteral("900"));
    QCOMPARE(userSetting(gui, QStringLiteral("HVManager.Height"), QStringLiteral("tester")),
             QStringLiteral("698"));

    // With a saved size and position, the window uses them instead of the first-start size: 800 x
    // 750 at (40, 30).
    FormHelper::setUserSetting(QStringLiteral("HVManager.Width"), QStringLiteral("tester"), 800);
    FormHelper::setUserSetting(QStringLiteral("HVManager.Height"), QStringLiteral("tester"), 750);
    FormHelper::setUserSetting(QStringLiteral("HVManager.Left"), QStringLiteral("tester"), 40);
    FormHelper::setUserSetting(QStringLiteral("HVManager.Top"), QStringLiteral("tester"), 30);
    window = gui.openWindow();
    QCOMPARE(window->size(), QSize(800, 750));
    QCOMPARE(window->pos(), QPoint(40, 30));
    gui.closeWindow();
    QCOMPARE(userSetting(gui, QStringLiteral("HVManager.Width"), QStringLiteral("tester")),
             QStringLiteral("800"));
    // A window that is not maximized saves false.
    QCOMPARE(userSetting(gui, QStringLiteral("HVManager.Maximized"), QStringLiteral("tester")),
             QStringLiteral("false"));
}

void TestMainWindow::hostileNamesAreShownAsTheyAre()
{
    GuiTestFixture gui;
    // A name of 10000 characters.
    const QString longName = QString(10000, QLatin1Char('W'));
    // Markup, an ampersand and a line break are shown as plain text, without being rendered or
    // taken as mnemonics.
    const QStringList names = {longName, QStringLiteral("<b>bold</b>"), QStringLiteral("Smith & Sons"),
                               QStringLiteral("first line\nsecond line"),
                               QStringLiteral("<img src=x onerror=y>")};
    QList<int> ids;
    for (const QString& name : names)
        ids << gui.addPartner(name, -1, QString(), QString(), true);
    const int group = gui.addGroup(QStringLiteral("<i>group</i> & co\r\n"));
    gui.openWindow();

    for (int i = 0; i < names.size(); ++i) {
        HVTreeWidgetItem* node = gui.findNode("Partner", ids.at(i));
        QVERIFY(node);
        QCOMPARE(node->text(0), names.at(i));
        // The display data equals the name itself.
        QCOMPARE(node->data(0, Qt::DisplayRole).toString(), names.at(i));
    }
    // The group's name keeps its CR LF.
    QCOMPARE(gui.findNode("PartnerGroup", group)->text(0), QStringLiteral("<i>group</i> & co\r\n"));
    // The filter matches "<b>" as plain characters and finds only the bold name.
    QVERIFY(gui.filter(QStringLiteral("<b>")));
    QCOMPARE(shownTexts(gui.rootNode()), QStringList{QStringLiteral("<b>bold</b>")});

    gui.closeWindow();
    // The stored names are unchanged.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"),
                           {{QStringLiteral(":id"), ids.at(i)}})
                     .toString(),
                 names.at(i));
}

// A name in a right-to-left script, or one that leaves an override open, does not turn the groups of the
// ID shown beside it: the tree shows them in their own order, the filter finds the partner by its ID, and
// the database holds the name and the ID as they were.
void TestMainWindow::idBesideARightToLeftNameKeepsItsOrder()
{
    GuiTestFixture gui;
    const QString id = QStringLiteral("321 321 999");
    // A Hebrew name after Latin letters, an Arabic name, and a name that ends with an open
    // right-to-left override.
    const QStringList names = {QStringLiteral("Dana \u05e9\u05dc\u05d5\u05dd"),
                               QStringLiteral("\u0645\u0631\u064a\u0645"), QStringLiteral("Eve\u202e")};
    QList<int> partners;
    for (int i = 0; i < names.size(); ++i)
        partners << gui.addPartner(names.at(i), -1, id.left(10) + QString::number(i + 7));
    gui.openWindow();
    for (int i = 0; i < names.size(); ++i) {
        HVTreeWidgetItem* node = gui.findNode("Partner", partners.at(i));
        QVERIFY(node);
        const QString shown = node->text(0);
        // The shown text begins with the name exactly as stored.
        QVERIFY(shown.startsWith(names.at(i)));
        // Checks the shown text from the end of the name onward, in the tree's font.
        QVERIFY2(digitsReadLeftToRight(shown, names.at(i).size(), gui.tree()->font()),
                 qPrintable(names.at(i)));
    }
    // The second partner's ID finds only that partner.
    QVERIFY(gui.filter(QStringLiteral("321 321 998")));
    QCOMPARE(shownTexts(gui.rootNode()).size(), 1);
    gui.closeWindow();
    for (int i = 0; i < names.size(); ++i) {
        const QVariantMap binds{{QStringLiteral(":id"), partners.at(i)}};
        QCOMPARE(gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), binds).toString(),
                 names.at(i));
        // The stored IDs are unchanged.
        QCOMPARE(
            gui.value(QStringLiteral("SELECT Address FROM Halvora WHERE Partner_ID=:id"), binds).toString(),
            id.left(10) + QString::number(i + 7));
    }
}

void TestMainWindow::storedPartnerRefreshesItsNode()
{
    GuiTestFixture gui;
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("123"));
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    // The node's record is the partner itself.
    auto* partner = static_cast<Partner*>(node->getDBObject());

    partner->Name = QStringLiteral("Robert");
    // Stored with false, the node still shows the old name.
    partner->Store(false);
    QCOMPARE(node->text(0), QStringLiteral("Bob (123)"));
    // Stored with true, the node shows the new name.
    partner->Store(true);
    QCOMPARE(node->text(0), QStringLiteral("Robert (123)"));

    gui.closeWindow();
    // The database holds the new name after either store.
    QCOMPARE(
        gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), bob}})
            .toString(),
        QStringLiteral("Robert"));
}

void TestMainWindow::addedRecordsGetNodes()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    gui.addPartner(QStringLiteral("Zed"), office);
    HVManager* window = gui.openWindow();
    QSignalSpy reports(window, &HVManager::selectedItemChanged);
    QVERIFY(gui.selectionSettled());
    reports.clear();

    // Added after the window is open, as the program adds a new partner.
    auto* amy = new Partner;
    amy->Name = QStringLiteral("Amy");
    amy->PartnerGroup_ID = office;
    // Stored first, so the partner has the ID that findNode looks for.
    amy->Store(false);
    window->addPartnerToTree(amy);
    HVTreeWidgetItem* amyNode = gui.findNode("Partner", amy->ID);
    // The new node is placed in its group, which gets expanded.
    QCOMPARE(amyNode->QTreeWidgetItem::parent(), gui.findNode("PartnerGroup", office));
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    // It is appended after Zed, not sorted into place.
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode("PartnerGroup", office)),
             (QStringList{QStringLiteral("Zed"), QStringLiteral("Amy")}));
    // The new node is selected and reported once.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{amyNode});
    QVERIFY(gui.selectionSettled());
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().first().value<HVTreeWidgetItem*>(), amyNode);

    auto* unknown = new Partner;
    // A partner with only an ID and no group lands in the Unknown folder.
    auto* record = new Halvora;
    record->Address = QStringLiteral("321");
    unknown->setHalvora(record);
    unknown->Store(false);
    window->addPartnerToTree(unknown);
    QCOMPARE(gui.findNode("Partner", unknown->ID)->QTreeWidgetItem::parent(),
             gui.findNode(QStringLiteral("Unknown partner")));

    // A partner whose group has no node is not placed; its record stays usable for the caller.
    auto* stray = new Partner;
    stray->Name = QStringLiteral("Stray");
    // A group ID that no node has.
    stray->PartnerGroup_ID = 9999;
    window->addPartnerToTree(stray);
    // The partner is not placed and is never stored.
    QVERIFY(!gui.findNode(QStringLiteral("Stray")));
    // The record is still usable: its name comes back.
    QCOMPARE(stray->getIntelliName(), QStringLiteral("Stray"));
    // Nothing is selected after this call.
    QVERIFY(gui.tree()->selectedItems().isEmpty());

    auto* lab = new PartnerGroup;
    lab->Name = QStringLiteral("A lab");
    lab->ParentGroup_ID = office;
    lab->Store(false);
    window->addGroupToTree(lab);
    HVTreeWidgetItem* labNode = gui.findNode("PartnerGroup", lab->ID);
    // The new group is placed before the partners, as groups are.
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode("PartnerGroup", office)),
             (QStringList{QStringLiteral("A lab"), QStringLiteral("Amy"), QStringLiteral("Zed")}));
    // The new group is selected and shows the open-folder picture.
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{labNode});
    QVERIFY(showsIcon(labNode, "tree-Folder-open.png"));
    // A line edit is open, so a new group starts in rename mode.
    QVERIFY(gui.tree()->findChild<QLineEdit*>());

    gui.closeWindow();
    // Two partners are stored in Office: Zed and Amy.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE PartnerGroup_ID=:id"),
                       {{QStringLiteral(":id"), office}})
                 .toInt(),
             2);
    // The new group's parent is Office.
    QCOMPARE(gui.value(QStringLiteral("SELECT ParentGroup_ID FROM PartnerGroup WHERE Name='A lab'")).toInt(),
             office);
}

void TestMainWindow::databaseOpenedBeforeTheWindowEndsTheProgram()
{
    GuiTestFixture gui;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child which working folder to use.
    environment.insert(QStringLiteral("HV_EARLY_DATABASE_CHILD"), gui.workPath());
    // The program ends at once, without tearing down the toolkit; under the leak checker what the
    // toolkit's libraries still hold would count as leaks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    // Runs this same test binary with only the slot to run as argument.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("childOpensTheDatabaseBeforeTheWindow")});
    // Waits up to 60 seconds for the child.
    QVERIFY(child.waitForFinished(60000));
    // The child exits normally with code 0.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The child prints the message box it saw, with its title and text.
    QVERIFY2(output.contains(
                 QStringLiteral("box: Halvora Manager | Error: Database opened too early! Quitting...")),
             qPrintable(output));
    // The window's constructor never returned.
    QVERIFY2(!output.contains(QStringLiteral("window built")), qPrintable(output));
    // The error is also in the log.
    QVERIFY(DbTestFixture::logText().contains(QStringLiteral("[ERROR] - The Database was opend early.")));
    // No partners were created.
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner")).toInt(), 0);
}

// Runs only as the child of databaseOpenedBeforeTheWindowEndsTheProgram, in its working folder.
void TestMainWindow::childOpensTheDatabaseBeforeTheWindow()
{
    const QString folder = qEnvironmentVariable("HV_EARLY_DATABASE_CHILD");
    // Without the variable the slot is skipped, so a normal run does nothing here.
    if (folder.isEmpty())
        QSKIP("run by databaseOpenedBeforeTheWindowEndsTheProgram");
    // Works in the parent's folder.
    QDir::setCurrent(folder);
    AppSettings::Init();
    // The database is open before the window is built, which is the case under test.
    QVERIFY(DBObjectManager::current()->isInitialized());
    // The program ends right after the box, so the box is described on the way out.
    QTimer answer;
    // Every 10 ms, looks for a modal message box; when it finds one, prints its title and text and
    // clicks OK.
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        std::printf("box: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
        std::fflush(stdout);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    // Building the window shows the box and ends the program, so "window built" should never be
    // printed.
    HVManager window;
    std::printf("window built\n");
}

// The offscreen screen is made 1000 x 600 pixels, so that the first-start size shows both rules: 90 %
// of the width, and the minimum height where 90 % would be less.
int main(int argc, char* argv[])
{
    // Temporary folder for the screen configuration, removed when main returns.
    QTemporaryDir screenFolder;
    const QString config = screenFolder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // One screen of 1000 x 600 at 96 dpi, with a pixel ratio of 1.
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1000, "height": 600,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // Set before QApplication is created, because the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestMainWindow test;
    // Runs the tests with the same arguments, so a slot's name can select it.
    return QTest::qExec(&test, argc, argv);
}
#include "test_mainwindow.moc"
