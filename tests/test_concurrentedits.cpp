// Two and three programs on one database while this window asks the user or writes, in the real main
// window driven by mouse and keys. Every box that a write or a refresh opens holds the change poll, the
// import tick and the tree's delayed selection until it closes (then each runs once), so that nothing
// the write holds is freed under it; every write acts on what the database holds, and afterwards the
// tree and the details pane show what is stored. The colleague is Python's sqlite3 on the SQLite file
// (SqliteColleague) or recordspeer, on the SQL Server stand-in too. Drags need a platform whose drag
// follows the mouse: the program runs on "minimal" (see main()).

#include "connectionlogtext.h"
#include "enginedatabase.h"
#include "guitestfixture.h"
#include "modalscript.h"
#include "recordstestsupport.h"
#include "refreshtimer.h"
#include "sqlitecolleague.h"
#include "sqlitestatementtrace.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlDriver>
#include <QTextEdit>
#include <QThread>
#include <QWindow>
#include <QtTest>

#include <sqlite3.h>

namespace {

const QString partnerModified =
    QStringLiteral("This partner has been modified. Do you want to overwrite those changes?");
const QString groupModified =
    QStringLiteral("This partner group has been modified. Do you want to overwrite this changes?");
const QString restoreQuestion = QStringLiteral("Do you want to restore the deleted partner?");

// A colleague's store on the SQLite file: one statement, with the time where "@now" stands among the
// values, and the change log, as another copy of the program writes them. True when it was written.
bool colleagueWrites(const GuiTestFixture& gui, const QString& statement, const QStringList& values)
{
    SqliteColleague colleague(gui.databasePath(), R"py(
import uuid
db.execute("BEGIN IMMEDIATE")
stamp = now_text()
db.execute(args[0], [stamp if value == '@now' else value for value in args[1:]])
db.execute("DELETE FROM ChangeLog")
db.execute("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) VALUES (?, 'colleague', ?)",
           ('{%s}' % uuid.uuid4(), stamp))
db.execute("COMMIT"))py",
                              QStringList{statement} + values);
    return colleague.finish();
}

RefreshTimer* importTimer(const GuiTestFixture& gui)
{
    return gui.window()->findChild<RefreshTimer*>(QStringLiteral("refreshTimer"));
}

int connectionCount(const GuiTestFixture& gui)
{
    return gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt();
}

// A session of the Halvora application for the ID, in its log in the test's home folder: the next import
// tick imports it.
void logSession(const GuiTestFixture& gui, const QString& id)
{
    const QString folder = gui.homePath() + QStringLiteral("/Library/Logs/Halvora");
    QVERIFY(QDir().mkpath(folder));
    QFile log(folder + QStringLiteral("/connections.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
    log.write(connectionLogLine(id, start, start.addSecs(600), QStringLiteral("tester")) + '\n');
}

// ---- the tree and the pane against the database

QString sortedShape(const QString& text, QStringList children)
{
    if (children.isEmpty())
        return text;
    std::sort(children.begin(), children.end());
    return text + QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The tree as GuiTestFixture::shape writes it, every node's children in the order of their texts.
QString treeShape(const QTreeWidgetItem* node)
{
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << treeShape(node->child(i));
    return sortedShape(node->text(0), children);
}

// The tree that the database holds, written as treeShape writes the tree: what a rebuild would show.
QString storedShape(const GuiTestFixture& gui)
{
    QMultiHash<int, int> childGroups;
    QHash<int, QString> groupNames;
    for (const QVariantMap& row : gui.rows(QStringLiteral(
             "SELECT ID, Name, COALESCE(ParentGroup_ID, 0) AS Parent FROM PartnerGroup WHERE IsDeleted=0"))) {
        groupNames.insert(row.value("ID").toInt(), row.value("Name").toString());
        childGroups.insert(row.value("Parent").toInt(), row.value("ID").toInt());
    }
    QMultiHash<int, QString> partners;
    QStringList unknown;
    for (const QVariantMap& row : gui.rows(QStringLiteral(
             "SELECT p.Name, COALESCE(p.PartnerGroup_ID, 0) AS GroupID, h.Address FROM Partner p LEFT JOIN "
             "Halvora h ON h.Partner_ID=p.ID WHERE p.IsDeleted=0"))) {
        const QString name = row.value("Name").toString();
        const QString address = row.value("Address").toString();
        const int group = row.value("GroupID").toInt();
        const QString text = name.isEmpty()      ? address
                             : address.isEmpty() ? name
                                                 : name + QStringLiteral(" (") + address + QLatin1Char(')');
        if (name.isEmpty() && group == 0) {
            if (!row.value("Address").isNull())
                unknown << text;
        } else {
            partners.insert(group, text);
        }
    }
    std::function<QString(int)> groupShape = [&](int id) {
        QStringList children = partners.values(id);
        for (int child : childGroups.values(id))
            children << groupShape(child);
        return sortedShape(groupNames.value(id), children);
    };
    QStringList top = partners.values(0);
    for (int group : childGroups.values(0))
        top << groupShape(group);
    top << sortedShape(QStringLiteral("Unknown partner"), unknown);
    return sortedShape(QStringLiteral("All partner"), top);
}

QLineEdit* paneEdit(const GuiTestFixture& gui, const char* name)
{
    return gui.pane()->findChild<QLineEdit*>(QLatin1String(name));
}

QTextEdit* paneNotes(const GuiTestFixture& gui)
{
    return gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes"));
}

// The details pane shows the node the tree selects, and what the database holds of its record.
void verifyPaneShowsTheDatabase(const GuiTestFixture& gui)
{
    QVERIFY(gui.selectionSettled());
    const QList<QTreeWidgetItem*> selected = gui.tree()->selectedItems();
    QVERIFY(!selected.isEmpty());
    HVTreeWidgetItem* shown = gui.pane()->shownItem();
    QCOMPARE(static_cast<QTreeWidgetItem*>(shown), selected.first());
    QVERIFY(gui.pane()->canRefresh());
    const DBObjectBase* record = shown->getDBObject();
    const QVariantMap id{{QStringLiteral(":id"), record ? record->ID : 0}};
    if (qobject_cast<const Partner*>(record)) {
        const QVariantMap row =
            gui.rows(QStringLiteral("SELECT p.Name, p.Notes, h.Address FROM Partner p LEFT "
                                    "JOIN Halvora h ON h.Partner_ID=p.ID WHERE p.ID=:id"),
                     id)
                .value(0);
        QCOMPARE(paneEdit(gui, "lineEditName")->text(), row.value("Name").toString());
        QCOMPARE(paneEdit(gui, "lineEditHalvoraID")->text(), row.value("Address").toString());
        QCOMPARE(paneNotes(gui)->toPlainText(), row.value("Notes").toString());
    } else if (qobject_cast<const PartnerGroup*>(record)) {
        QCOMPARE(paneNotes(gui)->toPlainText(),
                 gui.value(QStringLiteral("SELECT Notes FROM PartnerGroup WHERE ID=:id"), id).toString());
    }
}

// The tree and the pane show what the database holds, once the work held while boxes stood has run.
void verifyWindowShowsTheDatabase(const GuiTestFixture& gui)
{
    QTRY_COMPARE_WITH_TIMEOUT(treeShape(gui.rootNode()), storedShape(gui), 5000);
    verifyPaneShowsTheDatabase(gui);
}

// ---- the user's gestures

void select(const GuiTestFixture& gui, QTreeWidgetItem* node)
{
    QVERIFY(node);
    gui.clickNode(node);
    QVERIFY(gui.selectionSettled());
}

void typeOver(QLineEdit* field, const QString& text)
{
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

ModalScript::Answer enterPartner(const QString& alias, const QString& id)
{
    return [=](QWidget* form) {
        DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditAlias")), alias);
        DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditPartnerID")), id);
        DialogTest::click(form->findChild<QPushButton*>(QStringLiteral("buttonOK")));
    };
}

// ---- what runs under a box

// What a box found going on under it: the change poll, the import tick and the tree's delayed selection
// are fired while it stands, and none of them may change the window then.
struct UnderTheBoxes {
    int boxes = 0;
    int treesRebuilt = 0;
    int imports = 0;
    int selectionReports = 0;
};

void fireTimedWork(const GuiTestFixture& gui)
{
    QVERIFY(GuiTestFixture::pollNow(gui.child<QTimer>("changeCheckTimer")));
    importTimer(gui)->import();
    QTimer* selection = gui.child<QTimer>("selectionTimer");
    const int delay = selection->interval();
    QSignalSpy fired(selection, &QTimer::timeout);
    selection->start(0);
    QVERIFY(fired.wait(1000));
    selection->setInterval(delay);
}

// A record of the tree, whose node a rebuild frees.
DBObjectBase* anyTreeRecord(const GuiTestFixture& gui)
{
    for (QTreeWidgetItemIterator it(gui.tree()); *it; ++it) {
        if (DBObjectBase* record = static_cast<HVTreeWidgetItem*>(*it)->getDBObject())
            return record;
    }
    return nullptr;
}

// A message box whose text holds the fragment: first the timed work fires under it (and before then
// `meanwhile` runs, the colleague's move, say), then the button is clicked.
ModalScript::Step boxUnderFire(const GuiTestFixture& gui, UnderTheBoxes& under, const QString& fragment,
                               QMessageBox::StandardButton answer, std::function<void()> meanwhile = {})
{
    ModalScript::Step step = ModalScript::box(fragment, answer);
    step.action = [&gui, &under, answer, meanwhile](QWidget* window) {
        if (meanwhile)
            meanwhile();
        const QPointer<DBObjectBase> sentinel(anyTreeRecord(gui));
        const int connections = connectionCount(gui);
        QSignalSpy reports(gui.window(), &HVManager::selectedItemChanged);
        fireTimedWork(gui);
        ++under.boxes;
        under.treesRebuilt += sentinel ? 0 : 1;
        under.imports += connectionCount(gui) - connections;
        under.selectionReports += reports.count();
        if (QAbstractButton* button = static_cast<QMessageBox*>(window)->button(answer))
            button->click();
    };
    return step;
}

// ---- the scene of the doors

struct Scene {
    int office = 0;
    int customers = 0;
    int anna = 0;
    int bob = 0;
    int dora = 0;
    int unknown = 0;
};

Scene fillScene(GuiTestFixture& gui)
{
    Scene scene;
    scene.office = gui.addGroup(QStringLiteral("Office"));
    scene.customers = gui.addGroup(QStringLiteral("Customers"));
    scene.anna = gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("111111111"), QString(), true);
    scene.bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222222222"));
    scene.dora = gui.addPartner(QStringLiteral("Dora"), -1, QStringLiteral("444444444"));
    scene.unknown = gui.addPartner(QString(), -1, QStringLiteral("555555555"));
    gui.deletePartner(scene.dora);
    gui.value(QStringLiteral("UPDATE Partner SET Notes='old notes' WHERE ID=:id"),
              {{QStringLiteral(":id"), scene.dora}});
    return scene;
}

QVariant stored(const GuiTestFixture& gui, const QString& statement, int id)
{
    return gui.value(statement, {{QStringLiteral(":id"), id}});
}

QString storedText(const GuiTestFixture& gui, const QString& statement, int id)
{
    return stored(gui, statement, id).toString();
}

// A session where the one writes some columns of Anna's row while the other wrote others: the move of a
// drop or a paste, the favourite mark of the context menu.
enum class IDChange { Drop, FavoriteMark };

void addColumnWriteRows()
{
    QTest::addColumn<IDChange>("change");
    QTest::newRow("drop") << IDChange::Drop;
    QTest::newRow("favorite mark") << IDChange::FavoriteMark;
}

// The user's write of the column: the node dragged onto the group (whileOver runs while the drag is over
// it), or marked a favourite from the context menu.
void writeColumn(const GuiTestFixture& gui, IDChange change, QTreeWidgetItem* node, int group,
                 const std::function<void()>& whileOver = {})
{
    if (change == IDChange::Drop)
        QVERIFY(gui.dragNode(node, gui.findNode("PartnerGroup", group), whileOver));
    else
        gui.chooseFromContextMenu(node, QStringLiteral("Add to favorites"));
}

// Runs the colleague's sqlite3 statement and checks it was written.
#define HV_COLLEAGUE_WRITES(gui, statement, ...)                                                             \
    QVERIFY(colleagueWrites(gui, QStringLiteral(statement), QStringList{__VA_ARGS__}))

// The test's own wait handler on the program's SQLite connection: it runs, on the window's thread, when a
// statement of the program finds another program's lock, and notes what the window looks like then. It
// waits a little and lets the statement fail, as a busy time-out does.
class LockWaitProbe {
public:
    explicit LockWaitProbe(const QSqlDatabase& connection)
        : handle(*static_cast<sqlite3**>(connection.driver()->handle().data()))
    {
        sqlite3_busy_handler(handle, &LockWaitProbe::waiting, this);
    }
    ~LockWaitProbe() { sqlite3_busy_timeout(handle, 10000); }
    LockWaitProbe(const LockWaitProbe&) = delete;
    LockWaitProbe& operator=(const LockWaitProbe&) = delete;

    std::function<void()> onFirstWait;
    bool waited = false;

private:
    static int waiting(void* context, int count)
    {
        auto* probe = static_cast<LockWaitProbe*>(context);
        if (count == 0) {
            probe->waited = true;
            if (probe->onFirstWait)
                probe->onFirstWait();
        }
        QThread::msleep(10);
        return count < 20 ? 1 : 0;
    }

    sqlite3* handle;
};

// Whether the picture of a drag is on the screen (the platform shows it in a window of its own).
bool dragPictureShown()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow* window) {
        return window->isVisible() && qstrcmp(window->metaObject()->className(), "QShapedPixmapWindow") == 0;
    });
}

} // namespace

Q_DECLARE_METATYPE(IDChange)

class TestConcurrentEdits : public QObject {
    Q_OBJECT

private slots:
    void everyDoorThatAsksHoldsTheWindow_data();
    void everyDoorThatAsksHoldsTheWindow();
    void heldWorkRunsOnceAfterTheBox();
    void restoreUnderAnotherProgramsLockIsSaidAsRefused();
    void groupDeleteTakesWhatTheDatabaseHoldsBelowIt();
    void writeOfSomeColumnsTakesAColleaguesNewID_data();
    void writeOfSomeColumnsTakesAColleaguesNewID();
    void colleaguesTwoWritesWithinASecondReachTheTree_data();
    void colleaguesTwoWritesWithinASecondReachTheTree();
    void nameQuestionKeepsAThirdProgramsMove();
    void writeWaitingForALockShowsTheBusyWindow_data();
    void writeWaitingForALockShowsTheBusyWindow();
};

// ---- the doors that can ask

void TestConcurrentEdits::everyDoorThatAsksHoldsTheWindow_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<bool>("overwrite");
    for (const char* door : {"paste", "drop", "favorite mark", "in-place rename", "new partner",
                             "restore from the form", "pane's store", "F5 with an edit pending"}) {
        QTest::addRow("%s, Yes", door) << QString::fromLatin1(door) << true;
        QTest::addRow("%s, No", door) << QString::fromLatin1(door) << false;
    }
}

// A colleague's program changed what the user is about to write (or changes it while the box stands), so
// the write asks. While the box stands, the change poll (which would see the colleague's change and
// rebuild the tree, freeing every node and record), the import tick (a session waits in the log) and
// the tree's delayed selection are fired: none of them runs. The answer decides what is stored; after
// the box each held work runs once, and the tree and the pane show what the database holds.
void TestConcurrentEdits::everyDoorThatAsksHoldsTheWindow()
{
    QFETCH(QString, door);
    QFETCH(bool, overwrite);
    const QMessageBox::StandardButton answer = overwrite ? QMessageBox::Yes : QMessageBox::No;
    GuiTestFixture gui;
    const Scene scene = fillScene(gui);
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    // The poll has seen the database as the window shows it; the session waits for the next tick.
    QVERIFY(GuiTestFixture::pollNow(poll));
    logSession(gui, QStringLiteral("222222222"));
    const QString partnerIDs = QStringLiteral("SELECT Name FROM Partner WHERE ID=:id");
    UnderTheBoxes under;

    if (door == QLatin1String("paste") || door == QLatin1String("drop")) {
        HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET PartnerGroup_ID=?, DateModified=? WHERE ID=?",
                            QString::number(scene.customers), "@now", QString::number(scene.anna));
        HVTreeWidgetItem* anna = gui.findNode("Partner", scene.anna);
        select(gui, anna);
        ModalScript script({boxUnderFire(gui, under, partnerModified, answer)});
        if (door == QLatin1String("paste")) {
            gui.pressInTree(Qt::Key_X);
            select(gui, gui.findNode("PartnerGroup", scene.office));
            gui.pressInTree(Qt::Key_V);
        } else {
            QVERIFY(gui.dragNode(anna, gui.findNode("PartnerGroup", scene.office)));
        }
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(stored(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", scene.anna).toInt(),
                 overwrite ? scene.office : scene.customers);
    } else if (door == QLatin1String("favorite mark")) {
        HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET IsFavorite=0, DateModified=? WHERE ID=?", "@now",
                            QString::number(scene.anna));
        HVTreeWidgetItem* anna = gui.findNode("Partner", scene.anna);
        select(gui, anna);
        ModalScript script({boxUnderFire(gui, under, partnerModified, answer)});
        gui.chooseFromContextMenu(anna, QStringLiteral("Add to favorites"));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(stored(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", scene.anna).toInt(),
                 overwrite ? 1 : 0);
    } else if (door == QLatin1String("in-place rename")) {
        HV_COLLEAGUE_WRITES(gui, "UPDATE PartnerGroup SET Name='Office (theirs)', DateModified=? WHERE ID=?",
                            "@now", QString::number(scene.office));
        select(gui, gui.findNode("PartnerGroup", scene.office));
        ModalScript script({boxUnderFire(gui, under, groupModified, answer)});
        gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
        QLineEdit* editor = gui.treeEditor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Team"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(storedText(gui, "SELECT Name FROM PartnerGroup WHERE ID=:id", scene.office),
                 overwrite ? QStringLiteral("Team") : QStringLiteral("Office (theirs)"));
    } else if (door == QLatin1String("new partner")) {
        HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET Notes='colleague notes', DateModified=? WHERE ID=?",
                            "@now", QString::number(scene.unknown));
        select(gui, gui.rootNode());
        ModalScript script({ModalScript::dialog("AddPartnerForm", enterPartner(QStringLiteral("Nina"),
                                                                               QStringLiteral("555555555"))),
                            boxUnderFire(gui, under, partnerModified, answer)});
        gui.pressInTree(Qt::Key_N);
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(storedText(gui, partnerIDs, scene.unknown), overwrite ? QStringLiteral("Nina") : QString());
    } else if (door == QLatin1String("restore from the form")) {
        select(gui, gui.findNode("Partner", scene.bob));
        // While the restore question stands the colleague restores Dora and writes her name and notes.
        const auto colleagueRestores = [&gui, &scene] {
            QVERIFY(colleagueWrites(gui,
                                    QStringLiteral("UPDATE Partner SET IsDeleted=0, Name='Dora (colleague)', "
                                                   "Notes='colleague notes: invoice sent', DateModified=? "
                                                   "WHERE ID=?"),
                                    {QStringLiteral("@now"), QString::number(scene.dora)}));
        };
        QList<ModalScript::Step> steps{
            boxUnderFire(gui, under, restoreQuestion, QMessageBox::Yes, colleagueRestores),
            boxUnderFire(gui, under, partnerModified, answer)};
        if (overwrite)
            steps << ModalScript::box(QStringLiteral("has been restored."), QMessageBox::Ok);
        // Dora shows, selected: the ID typed for Bob is hers, and Bob's edit goes.
        steps << ModalScript::box(QStringLiteral("The partner ID 444444444 is already assigned"),
                                  QMessageBox::Discard);
        ModalScript script(steps);
        typeOver(paneEdit(gui, "lineEditHalvoraID"), QStringLiteral("444444444"));
        QTRY_VERIFY2_WITH_TIMEOUT(script.finished(), qPrintable(script.report()), 5000);
        QCOMPARE(stored(gui, "SELECT IsDeleted FROM Partner WHERE ID=:id", scene.dora).toInt(), 0);
        QCOMPARE(storedText(gui, partnerIDs, scene.dora),
                 overwrite ? QStringLiteral("Dora") : QStringLiteral("Dora (colleague)"));
        QCOMPARE(storedText(gui, "SELECT Notes FROM Partner WHERE ID=:id", scene.dora),
                 overwrite ? QStringLiteral("old notes") : QStringLiteral("colleague notes: invoice sent"));
        QCOMPARE(storedText(gui, "SELECT Address FROM Halvora WHERE Partner_ID=:id", scene.bob),
                 QStringLiteral("222222222"));
    } else {
        select(gui, gui.findNode("Partner", scene.anna));
        typeOver(paneEdit(gui, "lineEditName"), QStringLiteral("Anna (typed)"));
        HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET Name='Anna (theirs)', DateModified=? WHERE ID=?", "@now",
                            QString::number(scene.anna));
        ModalScript script({boxUnderFire(gui, under, partnerModified, answer)});
        if (door == QLatin1String("pane's store"))
            gui.clickNode(gui.findNode("Partner", scene.bob));
        else
            gui.pressInTree(Qt::Key_F5, Qt::NoModifier);
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(storedText(gui, partnerIDs, scene.anna),
                 overwrite ? QStringLiteral("Anna (typed)") : QStringLiteral("Anna (theirs)"));
    }

    QVERIFY(under.boxes > 0);
    QCOMPARE(under.treesRebuilt, 0);
    QCOMPARE(under.imports, 0);
    QCOMPARE(under.selectionReports, 0);
    // The tick held under the box has run since.
    QTRY_COMPARE(connectionCount(gui), 1);
    verifyWindowShowsTheDatabase(gui);
}

// Under a box each held work runs once after it closed: fired three times while the box stood, the
// change poll asks the change log once afterwards (and rebuilds the tree for the colleague's rename), the
// import tick imports the waiting session, and the selection is reported.
void TestConcurrentEdits::heldWorkRunsOnceAfterTheBox()
{
    GuiTestFixture gui;
    const Scene scene = fillScene(gui);
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    QVERIFY(GuiTestFixture::pollNow(poll));
    logSession(gui, QStringLiteral("222222222"));
    HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET Name='Bobby', DateModified=? WHERE ID=?", "@now",
                        QString::number(scene.bob));
    HV_COLLEAGUE_WRITES(gui, "UPDATE PartnerGroup SET Name='Office (theirs)', DateModified=? WHERE ID=?",
                        "@now", QString::number(scene.office));
    select(gui, gui.findNode("PartnerGroup", scene.office));
    QSignalSpy reports(gui.window(), &HVManager::selectedItemChanged);
    QSignalSpy rebuilds(gui.tree()->model(), &QAbstractItemModel::modelReset);
    std::unique_ptr<StatementTrace> afterTheBox;
    {
        ModalScript script({ModalScript::dialog("QMessageBox", [&](QWidget* box) {
            for (int i = 0; i < 3; ++i)
                fireTimedWork(gui);
            QVERIFY(reports.isEmpty());
            QVERIFY(rebuilds.isEmpty());
            QCOMPARE(connectionCount(gui), 0);
            afterTheBox = std::make_unique<StatementTrace>(DBObjectManager::current()->database());
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        })});
        gui.pressInTree(Qt::Key_F2, Qt::NoModifier);
        QLineEdit* editor = gui.treeEditor();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Team"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(script.seen().value(0).text, groupModified);
    }
    QTRY_COMPARE(connectionCount(gui), 1);
    QTRY_VERIFY(gui.findNode(QStringLiteral("Bobby (222222222)")));
    QVERIFY(gui.selectionSettled());
    QVERIFY(!reports.isEmpty());
    QVERIFY(afterTheBox);
    QCOMPARE(afterTheBox->statements.filter(QStringLiteral("SELECT * FROM ChangeLog")).size(), 1);
    afterTheBox.reset();
    QCOMPARE(storedText(gui, "SELECT Name FROM PartnerGroup WHERE ID=:id", scene.office),
             QStringLiteral("Office (theirs)"));
    verifyWindowShowsTheDatabase(gui);
}

// ---- the restore from the partner form

// Another program holds SQLite's write lock when the user answers "Restore": the restore is refused and
// said so; Dora stays deleted, the tree does not show her and the ID field shows Bob's own ID again.
void TestConcurrentEdits::restoreUnderAnotherProgramsLockIsSaidAsRefused()
{
    GuiTestFixture gui;
    const Scene scene = fillScene(gui);
    gui.openWindow();
    gui.holdChangePoll();
    select(gui, gui.findNode("Partner", scene.bob));
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    RecordsTest::shortenLockWait(200);
    {
        ModalScript script({ModalScript::box(restoreQuestion, QMessageBox::Yes),
                            ModalScript::box(QStringLiteral("could not be restored"), QMessageBox::Ok)});
        typeOver(paneEdit(gui, "lineEditHalvoraID"), QStringLiteral("444444444"));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    QCOMPARE(stored(gui, "SELECT IsDeleted FROM Partner WHERE ID=:id", scene.dora).toInt(), 1);
    QVERIFY(!gui.findNode("Partner", scene.dora));
    QCOMPARE(paneEdit(gui, "lineEditHalvoraID")->text(), QStringLiteral("222222222"));
    QVERIFY(!gui.pane()->findChild<QLabel*>(QStringLiteral("labelAlreadyAssignedMsg"))->isVisible());
    // Leaving Bob stores nothing of the refused restore.
    {
        ModalScript none({});
        select(gui, gui.findNode("Partner", scene.anna));
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(storedText(gui, "SELECT Address FROM Halvora WHERE Partner_ID=:id", scene.bob),
             QStringLiteral("222222222"));
    verifyWindowShowsTheDatabase(gui);
}

// ---- deleting a group

// Since this window read the tree, a colleague moved Eve out of Office into Customers, the group Sub
// out of Office to the top, and Gina from Customers into Office. Deleting Office deletes what the
// database holds below it then: Frank and Gina; Eve and Sub (with Sam in it) stay, and the tree shows
// them where they are.
void TestConcurrentEdits::groupDeleteTakesWhatTheDatabaseHoldsBelowIt()
{
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int customers = gui.addGroup(QStringLiteral("Customers"));
    const int sub = gui.addGroup(QStringLiteral("Sub"), office);
    const int eve = gui.addPartner(QStringLiteral("Eve"), office);
    const int frank = gui.addPartner(QStringLiteral("Frank"), office);
    const int sam = gui.addPartner(QStringLiteral("Sam"), sub);
    const int gina = gui.addPartner(QStringLiteral("Gina"), customers);
    gui.openWindow();
    gui.holdChangePoll();
    HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET PartnerGroup_ID=?, DateModified=? WHERE ID=?",
                        QString::number(customers), "@now", QString::number(eve));
    HV_COLLEAGUE_WRITES(gui, "UPDATE PartnerGroup SET ParentGroup_ID=NULL, DateModified=? WHERE ID=?", "@now",
                        QString::number(sub));
    HV_COLLEAGUE_WRITES(gui, "UPDATE Partner SET PartnerGroup_ID=?, DateModified=? WHERE ID=?",
                        QString::number(office), "@now", QString::number(gina));
    QCOMPARE(GuiTestFixture::shape(gui.findNode("PartnerGroup", office)),
             QStringLiteral("Office[Sub[Sam],Eve,Frank]"));

    HVTreeWidgetItem* node = gui.findNode("PartnerGroup", office);
    select(gui, node);
    {
        ModalScript script({ModalScript::box(
            QStringLiteral("Do you really want to delete this/these Group(s)?"), QMessageBox::Yes)});
        gui.chooseFromContextMenu(node, QStringLiteral("Delete"));
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

    const QString deleted = QStringLiteral("SELECT IsDeleted FROM %1 WHERE ID=:id");
    QCOMPARE(stored(gui, deleted.arg("PartnerGroup"), office).toInt(), 1);
    QCOMPARE(stored(gui, deleted.arg("Partner"), frank).toInt(), 1);
    QCOMPARE(stored(gui, deleted.arg("Partner"), gina).toInt(), 1);
    QCOMPARE(stored(gui, deleted.arg("Partner"), eve).toInt(), 0);
    QCOMPARE(stored(gui, deleted.arg("PartnerGroup"), sub).toInt(), 0);
    QCOMPARE(stored(gui, deleted.arg("Partner"), sam).toInt(), 0);
    QCOMPARE(stored(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", eve).toInt(), customers);
    QVERIFY(stored(gui, "SELECT ParentGroup_ID FROM PartnerGroup WHERE ID=:id", sub).isNull());
    // Without waiting for a rebuild.
    QCOMPARE(treeShape(gui.rootNode()), storedShape(gui));
    QCOMPARE(treeShape(gui.rootNode()),
             QStringLiteral("All partner[Customers[Eve],Sub[Sam],Unknown partner]"));
    verifyPaneShowsTheDatabase(gui);
}

// ---- writes of some columns

void TestConcurrentEdits::writeOfSomeColumnsTakesAColleaguesNewID_data()
{
    addColumnWriteRows();
}

// With an edit pending in Anna's Company, a colleague changes her partner ID. The drop (or the favourite
// mark) writes its column and takes the stored rows back, her ID record included: the tree and the pane
// show the new ID, and the pane's store keeps it, asking nothing.
void TestConcurrentEdits::writeOfSomeColumnsTakesAColleaguesNewID()
{
    QFETCH(IDChange, change);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int anna = gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("123456789"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222222222"));
    gui.openWindow();
    gui.holdChangePoll();
    HVTreeWidgetItem* node = gui.findNode("Partner", anna);
    select(gui, node);
    typeOver(paneEdit(gui, "lineEditFF2"), QStringLiteral("Acme"));
    RecordsTest::Peer colleague(gui);
    QVERIFY(colleague.ready());
    QCOMPARE(
        colleague.ask({QStringLiteral("set-address"), QString::number(anna), QStringLiteral("999111222")}),
        QStringLiteral("ok"));
    QCOMPARE(colleague.finish(), 0);
    {
        ModalScript none({});
        writeColumn(gui, change, node, office);
        QTRY_COMPARE(gui.findNode("Partner", anna)->text(0), QStringLiteral("Anna (999111222)"));
        QVERIFY(gui.selectionSettled());
        QTRY_COMPARE(paneEdit(gui, "lineEditHalvoraID")->text(), QStringLiteral("999111222"));
        select(gui, gui.findNode("Partner", bob));
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(storedText(gui, "SELECT Address FROM Halvora WHERE Partner_ID=:id", anna),
             QStringLiteral("999111222"));
    QCOMPARE(storedText(gui, "SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2", anna),
             QStringLiteral("Acme"));
    if (change == IDChange::Drop)
        QCOMPARE(stored(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", anna).toInt(), office);
    else
        QCOMPARE(stored(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", anna).toInt(), 1);
    verifyWindowShowsTheDatabase(gui);
}

// ---- the change poll

void TestConcurrentEdits::colleaguesTwoWritesWithinASecondReachTheTree_data()
{
    RecordsTest::addEngineRows();
}

// A colleague renames Tom twice, 0.3 s apart and within the same second: each rename reaches the tree
// by the second poll after it.
void TestConcurrentEdits::colleaguesTwoWritesWithinASecondReachTheTree()
{
    QFETCH(EngineDatabase::Engine, engine);
    GuiTestFixture gui;
    EngineDatabase database(gui, engine);
    const auto closeWindowFirst = qScopeGuard([&gui] { gui.closeWindow(); });
    QVERIFY(database.create());
    QVERIFY(database.openManager());
    const int tom = gui.addPartner(QStringLiteral("Tom"), -1, QStringLiteral("333"));
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    QVERIFY(GuiTestFixture::pollNow(poll));
    RecordsTest::Peer colleague(gui);
    QVERIFY(colleague.ready());
    const auto renameAndPollTwice = [&](const QString& name) {
        QCOMPARE(colleague.ask({QStringLiteral("rename-partner"), QString::number(tom), name}),
                 QStringLiteral("ok"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(GuiTestFixture::pollNow(poll));
        QCOMPARE(gui.findNode("Partner", tom)->text(0), name + QStringLiteral(" (333)"));
    };
    // Both renames fall in the first half of one second.
    QVERIFY(QTest::qWaitFor([] { return QTime::currentTime().msec() < 100; }, 1500));
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    renameAndPollTwice(QStringLiteral("Tom 1"));
    QVERIFY(sinceFirst.elapsed() < 300);
    QThread::msleep(300 - sinceFirst.elapsed());
    renameAndPollTwice(QStringLiteral("Tom 2"));
    QCOMPARE(colleague.finish(), 0);
}

// Three programs on SQL Server: this window types a new name for Paula; B renames her, C moves her into
// G2; leaving the field, the window asks, and Yes stores the typed name without moving her back.
void TestConcurrentEdits::nameQuestionKeepsAThirdProgramsMove()
{
    GuiTestFixture gui;
    EngineDatabase server(gui, EngineDatabase::SqlServer);
    const auto closeWindowFirst = qScopeGuard([&gui] { gui.closeWindow(); });
    QVERIFY(server.create());
    QVERIFY(server.openManager());
    const int g1 = gui.addGroup(QStringLiteral("G1"));
    const int g2 = gui.addGroup(QStringLiteral("G2"));
    const int paula = gui.addPartner(QStringLiteral("Paula"), g1, QStringLiteral("777"));
    const int quinn = gui.addPartner(QStringLiteral("Quinn"), -1, QStringLiteral("888"));
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    QVERIFY(GuiTestFixture::pollNow(poll));
    select(gui, gui.findNode("Partner", paula));
    typeOver(paneEdit(gui, "lineEditName"), QStringLiteral("Paula (A)"));
    {
        RecordsTest::Peer b(gui, QStringLiteral("bob"));
        QVERIFY(b.ready());
        QCOMPARE(
            b.ask({QStringLiteral("rename-partner"), QString::number(paula), QStringLiteral("Paula (B)")}),
            QStringLiteral("ok"));
        QCOMPARE(b.finish(), 0);
        RecordsTest::Peer c(gui, QStringLiteral("carol"));
        QVERIFY(c.ready());
        QCOMPARE(c.ask({QStringLiteral("move-partner"), QString::number(paula), QString::number(g2)}),
                 QStringLiteral("moved"));
        QCOMPARE(c.finish(), 0);
    }
    {
        ModalScript script({ModalScript::box(partnerModified, QMessageBox::Yes)});
        gui.clickNode(gui.findNode("Partner", quinn));
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }
    QCOMPARE(server.column(QStringLiteral("SELECT Name FROM Partner WHERE ID = ?"), {paula}),
             QStringList{QStringLiteral("Paula (A)")});
    QCOMPARE(server.column(QStringLiteral("SELECT PartnerGroup_ID FROM Partner WHERE ID = ?"), {paula}),
             QStringList{QString::number(g2)});
    // The colleagues' writes rebuild the tree at the next poll.
    QVERIFY(GuiTestFixture::pollNow(poll));
    QTRY_COMPARE(GuiTestFixture::shape(gui.findNode("PartnerGroup", g2)),
                 QStringLiteral("G2[Paula (A) (777)]"));
}

// ---- a write that waits for another program

void TestConcurrentEdits::writeWaitingForALockShowsTheBusyWindow_data()
{
    addColumnWriteRows();
}

// Another program holds SQLite's write lock. When the drop's or the favourite mark's write starts to
// wait for it, the busy cursor shows, the context menu is gone from the screen (the tree has been
// drawn again since it closed) and the drag is over, its picture gone; then the write is refused and
// said so.
void TestConcurrentEdits::writeWaitingForALockShowsTheBusyWindow()
{
    QFETCH(IDChange, change);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222222222"));
    gui.openWindow();
    gui.holdChangePoll();
    HVTreeWidgetItem* node = gui.findNode("Partner", bob);
    select(gui, node);
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));

    int paintsSinceMenuClosed = -1;
    QObject paintCounter;
    struct PaintFilter : QObject {
        int* count;
        explicit PaintFilter(int* count) : count(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && *count >= 0)
                ++*count;
            return false;
        }
    } filter(&paintsSinceMenuClosed);
    gui.tree()->viewport()->installEventFilter(&filter);
    QObject::connect(gui.contextMenu(), &QMenu::aboutToHide, &paintCounter,
                     [&] { paintsSinceMenuClosed = 0; });

    bool busyCursor = false;
    bool menuGone = false;
    bool dragOver = false;
    LockWaitProbe probe(DBObjectManager::current()->database());
    probe.onFirstWait = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        busyCursor = cursor && cursor->shape() == Qt::WaitCursor;
        menuGone = !gui.contextMenu()->isVisible() && paintsSinceMenuClosed > 0;
        dragOver = !dragPictureShown();
    };
    {
        ModalScript script({ModalScript::box(change == IDChange::Drop ? QStringLiteral("could not be stored")
                                                                      : QStringLiteral("could not be added"),
                                             QMessageBox::Ok)});
        bool pictureDuringDrag = false;
        writeColumn(gui, change, node, office, [&] { pictureDuringDrag = dragPictureShown(); });
        // The platform does show a picture while the drag runs.
        QCOMPARE(pictureDuringDrag, change == IDChange::Drop);
        QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    }
    QVERIFY(probe.waited);
    QVERIFY(busyCursor);
    if (change == IDChange::Drop)
        QVERIFY(dragOver);
    else
        QVERIFY(menuGone);
    gui.tree()->viewport()->removeEventFilter(&filter);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);
    QVERIFY(stored(gui, "SELECT PartnerGroup_ID FROM Partner WHERE ID=:id", bob).isNull());
    QCOMPARE(stored(gui, "SELECT IsFavorite FROM Partner WHERE ID=:id", bob).toInt(), 0);
    verifyWindowShowsTheDatabase(gui);
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    TestConcurrentEdits test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_concurrentedits.moc"
