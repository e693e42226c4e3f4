// The real main window keeping its view current: the import timer's ticks (driven by the test) with the
// stand-in Halvora application's sessions and recordings, the change poll following a second program on
// the same SQLite file, read-only mode, the rebuild by F5 and the context menu with an edit pending in the
// details pane, and the connection-log import dialog.

#include "connectionimporter.h"
#include "connectionlogline.h"
#include "connectionlogtext.h"
#include "dialogtestsupport.h"
#include "importprogress.h"
#include "modalscript.h"
#include "optionstab.h"
#include "recordstestsupport.h"
#include "refreshtimer.h"
#include "sessiontestsupport.h"
#include "sqlitecolleague.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTextEdit>
#include <QtTest>

using SessionTest::markTree;
using SessionTest::StandIn;
using SessionTest::startTimeout;
using SessionTest::treeWasRebuilt;
using SessionTest::typeNotes;

namespace {

const QString colleague = QStringLiteral("colleague");
const QString unknownID = QStringLiteral("555 666 777");

RefreshTimer* importTimer(const GuiTestFixture& gui)
{
    return gui.window()->findChild<RefreshTimer*>(QStringLiteral("refreshTimer"));
}

int count(const GuiTestFixture& gui, const QString& statement, const QVariantMap& binds = {})
{
    return gui.value(statement, binds).toInt();
}

// The partner whose ID record a stored connection belongs to.
QList<int> partnersOfConnections(const GuiTestFixture& gui)
{
    QList<int> ids;
    for (const QVariantMap& row :
         gui.rows(QStringLiteral("SELECT h.Partner_ID AS P FROM HalvoraConnection c JOIN Halvora h ON "
                                 "c.Halvora_ID = h.ID ORDER BY c.ID")))
        ids << row.value(QStringLiteral("P")).toInt();
    return ids;
}

// A recording header as the application writes it, for a session of its own.
void writeRecording(const QString& folder, const QUuid& guid)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + guid.toString(QUuid::WithoutBraces) + QStringLiteral(".hvs"));
    file.open(QIODevice::WriteOnly);
    file.write("HVS session recording\nDate: 2009.02.01 10:00:00\nGUID: " + guid.toString().toLatin1() +
               "\nClientID: 1\nServerID: 2\nBEGIN\n");
}

QTimer* holdChangePoll(const GuiTestFixture& gui)
{
    return gui.holdChangePoll();
}

bool pollNow(QTimer* poll)
{
    return GuiTestFixture::pollNow(poll);
}

QStringList selectedNames(const GuiTestFixture& gui)
{
    QStringList names;
    for (QTreeWidgetItem* item : gui.tree()->selectedItems())
        names << item->text(0);
    return names;
}

} // namespace

class TestRefresh : public QObject {
    Q_OBJECT

private slots:
    void init() { SessionTest::forgetRecordings(); }
    void cleanup() { SessionTest::forgetRecordings(); }

    void startImportsTheLogBeforeTheTreeIsBuilt();
    void tickImportsTheSessionAndRebuilds_data();
    void tickImportsTheSessionAndRebuilds();
    void tickWithOnlyNewRecordingsRebuilds();
    void tickDuringAnUnsavedEditStoresButKeepsTheView();
    void pollWithoutADatabaseLogsNothing();
    void changePollFollowsASecondProgram_data();
    void changePollFollowsASecondProgram();
    void changePollSeesTheFirstWriteAfterAnEmptyLog();
    void colleaguesChangeArrivesAlthoughThisWindowStoredAfterIt_data();
    void colleaguesChangeArrivesAlthoughThisWindowStoredAfterIt();
    void rebuildWaitsForTheNameBeingTyped_data();
    void rebuildWaitsForTheNameBeingTyped();
    void refreshStoresTheEditAndKeepsTheView_data();
    void refreshStoresTheEditAndKeepsTheView();
    void refreshLeavesAnEditThatCannotBeStoredYet();
    void importDialog_data();
    void importDialog();
    void longImportShowsItsProgress();
    void loggedIDTakesTheNameTypedInEitherForm_data();
    void loggedIDTakesTheNameTypedInEitherForm();
    void correctedIDKeepsItsLoggedSessionsOnce();
    void ticksAndStartsReadOnlyWhatTheLogAdded();
    void startWhileAnotherProgramHoldsTheDatabase_data();
    void startWhileAnotherProgramHoldsTheDatabase();
};

// The import timer imports the log once when the window is built, before the tree is filled, so the new
// partner is in the first tree; then it ticks every 30 s, beside the 3 s change poll.
void TestRefresh::startImportsTheLogBeforeTheTreeIsBuilt()
{
    GuiTestFixture gui;
    StandIn standIn(gui);
    QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID}));
    gui.openWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 1);
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))),
             QStringList{unknownID});

    QVERIFY(importTimer(gui));
    auto* timer = importTimer(gui)->findChild<QTimer*>(QStringLiteral("importTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 30000);
    auto* poll = gui.child<QTimer>("changeCheckTimer");
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 3000);
}

void TestRefresh::tickImportsTheSessionAndRebuilds_data()
{
    QTest::addColumn<QString>("session");
    QTest::newRow("first session ever, started from the tree") << "known partner";
    QTest::newRow("unknown ID, log found only now") << "unknown, new log";
    QTest::newRow("unknown ID appended to the log") << "unknown, log grows";
}

// The stand-in's session line is imported by the next tick, and the rebuilt tree shows its partner (a new
// one without a name under "Unknown partner" when nobody had the ID), keeping the expanded and selected
// nodes.
void TestRefresh::tickImportsTheSessionAndRebuilds()
{
    QFETCH(QString, session);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office, QStringLiteral("123456789"));
    StandIn standIn(gui);
    if (session == QLatin1String("unknown, log grows"))
        QVERIFY(
            standIn.runSession({QStringLiteral("-i"), QStringLiteral("42"), QStringLiteral("--standin-start"),
                                QStringLiteral("01-02-2009 10:00:00")}));
    gui.openWindow();
    const int before = count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection"));
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.selectNode(gui.findNode("Partner", bob));
    markTree(gui);

    if (session == QLatin1String("known partner")) {
        gui.doubleClickNode(gui.findNode("Partner", bob));
        QTRY_COMPARE_WITH_TIMEOUT(standIn.connectionLogLines().size(), 1, startTimeout);
    } else {
        QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID}));
        standIn.touchConnectionLog();
    }
    QVERIFY(!treeWasRebuilt(gui));
    importTimer(gui)->import();

    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), before + 1);
    QVERIFY(treeWasRebuilt(gui));
    HVTreeWidgetItem* unknownFolder = gui.findNode(QStringLiteral("Unknown partner"));
    if (session == QLatin1String("known partner")) {
        QCOMPARE(partnersOfConnections(gui), QList<int>{bob});
        QCOMPARE(GuiTestFixture::childTexts(unknownFolder), QStringList());
    } else {
        QVERIFY(GuiTestFixture::childTexts(unknownFolder).contains(unknownID));
        QCOMPARE(count(gui,
                       QStringLiteral("SELECT COUNT(*) FROM Partner p JOIN Halvora h ON h.Partner_ID = p.ID "
                                      "WHERE h.Address = :id AND COALESCE(p.Name, '') = ''"),
                       {{QStringLiteral(":id"), unknownID}}),
                 1);
    }
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    QCOMPARE(selectedNames(gui), QStringList{QStringLiteral("Bob (123456789)")});
    QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), gui.findNode("Partner", bob),
                              GuiTestFixture::selectionTimeout);

    // A tick with nothing new leaves the view alone.
    markTree(gui);
    importTimer(gui)->import();
    QVERIFY(!treeWasRebuilt(gui));
}

// A tick that finds only a new recording rebuilds the view too; the index then knows the recording.
void TestRefresh::tickWithOnlyNewRecordingsRebuilds()
{
    GuiTestFixture gui;
    const QString folder = gui.workPath() + QStringLiteral("/recordings");
    gui.writeSettings({{QStringLiteral("SessionFolder"), folder}});
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("123456789"));
    gui.openWindow();
    markTree(gui);
    const QUuid guid = QUuid::createUuid();
    writeRecording(folder, guid);

    importTimer(gui)->import();
    QVERIFY(treeWasRebuilt(gui));
    QCOMPARE(RecordingsImporter::FileList.count(guid), 1);
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 0);

    markTree(gui);
    importTimer(gui)->import();
    QVERIFY(!treeWasRebuilt(gui));
}

// A tick while the user edits in the details pane stores the imported session but does not rebuild the
// view under the edit; the next refresh stores the edit and shows the new partner.
void TestRefresh::tickDuringAnUnsavedEditStoresButKeepsTheView()
{
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111111111"));
    StandIn standIn(gui);
    HVManager* window = gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", alice);
    gui.selectNode(node);
    typeNotes(gui, QStringLiteral("call back"));
    markTree(gui);

    QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID}));
    importTimer(gui)->import();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 1);
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM Halvora WHERE Address = :id"),
                   {{QStringLiteral(":id"), unknownID}}),
             1);
    QVERIFY(!treeWasRebuilt(gui));
    QCOMPARE(gui.pane()->shownItem(), node);
    QVERIFY(!gui.pane()->canRefresh());
    QVERIFY(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))).isEmpty());
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", alice}}).toString(), QString());

    QTest::keyClick(window, Qt::Key_F5);
    QVERIFY(treeWasRebuilt(gui));
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))),
             QStringList{unknownID});
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", alice}}).toString(),
             QStringLiteral("call back"));
}

// The database could not be opened (its server is not there): the empty window's change poll has no
// other user's change to follow, and writes no empty error line into the log every three seconds.
void TestRefresh::pollWithoutADatabaseLogsNothing()
{
    GuiTestFixture gui;
    QTcpServer gone;
    QVERIFY(gone.listen(QHostAddress::LocalHost));
    const QString host = QStringLiteral("127.0.0.1,%1").arg(gone.serverPort());
    gone.close();
    gui.useSqlServer(host, QStringLiteral("hvgone"), QStringLiteral("hvuser"), QStringLiteral("pw"));
    {
        ModalScript error(
            {ModalScript::box(QStringLiteral("Connection to database failed."), QMessageBox::Ok)});
        gui.openWindow();
        QVERIFY2(error.finished(), qPrintable(error.report()));
    }
    QTimer* poll = holdChangePoll(gui);
    DbTestFixture::clearLog();
    QVERIFY(pollNow(poll));
    QVERIFY(pollNow(poll));
    QCOMPARE(DbTestFixture::logLines().filter(QStringLiteral("Changelog")), QStringList());
}

void TestRefresh::changePollFollowsASecondProgram_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only") << true;
}

// Two programs on one SQLite file: a partner that the second one (another operating-system user) stores
// appears at the first one's next poll; the first poll after the start only remembers what it saw. In
// read-only mode nothing is imported, not even at the start, but the poll runs all the same.
void TestRefresh::changePollFollowsASecondProgram()
{
    QFETCH(bool, readOnly);
    GuiTestFixture gui;
    const QString folder = gui.workPath() + QStringLiteral("/recordings");
    gui.writeSettings({{QStringLiteral("SessionFolder"), folder}});
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), office, QStringLiteral("123456789"));
    gui.setReadOnly(readOnly);
    StandIn standIn(gui);
    QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID}));
    writeRecording(folder, QUuid::createUuid());

    RecordsTest::Peer peer(gui, colleague);
    QVERIFY(peer.ready());
    QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Early"), QStringLiteral("333333333")})
                .toInt() > 0);

    gui.openWindow();
    QTimer* poll = holdChangePoll(gui);
    // The change log counts whole seconds: the last write so far (the colleague's, or this program's
    // import at the start) is dated a minute back, so that the colleague's next one counts without the
    // test waiting for the clock.
    gui.query(QStringLiteral("UPDATE ChangeLog SET DateModified = :earlier"),
              {{QStringLiteral(":earlier"), QDateTime::currentDateTime().addSecs(-60)}}, [](QSqlQuery&) {});
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), readOnly ? 0 : 1);
    QCOMPARE(importTimer(gui) == nullptr, readOnly);
    QCOMPARE(RecordingsImporter::FileList.size(), readOnly ? 0 : 1);
    QVERIFY(gui.findNode(QStringLiteral("Early (333333333)")));

    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.selectNode(gui.findNode("Partner", bob));
    markTree(gui);
    QVERIFY(pollNow(poll));
    QVERIFY(!treeWasRebuilt(gui));

    QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Late"), QStringLiteral("444444444")})
                .toInt() > 0);
    QVERIFY(pollNow(poll));
    QVERIFY(gui.findNode(QStringLiteral("Late (444444444)")));
    QVERIFY(treeWasRebuilt(gui));
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    QCOMPARE(selectedNames(gui), QStringList{QStringLiteral("Bob (123456789)")});
    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), readOnly ? 0 : 1);
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM Partner")), readOnly ? 3 : 4);
}

// A colleague's first write to a database whose change log was still empty when the window started is a
// change like any later one: the next poll rebuilds the view.
void TestRefresh::changePollSeesTheFirstWriteAfterAnEmptyLog()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("123456789"));
    gui.query(QStringLiteral("DELETE FROM ChangeLog"), {}, [](QSqlQuery&) {});
    RecordsTest::Peer peer(gui, colleague);
    QVERIFY(peer.ready());
    gui.openWindow();
    QTimer* poll = holdChangePoll(gui);
    QVERIFY(pollNow(poll));
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM ChangeLog")), 0);
    markTree(gui);

    QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Late"), QStringLiteral("444444444")})
                .toInt() > 0);
    QVERIFY(pollNow(poll));
    QVERIFY(treeWasRebuilt(gui));
    QVERIFY(gui.findNode(QStringLiteral("Late (444444444)")));
    markTree(gui);
    QVERIFY(pollNow(poll));
    QVERIFY(!treeWasRebuilt(gui));
    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT UserName FROM ChangeLog")).toString(), colleague);
}

// A colleague writes while this window holds an edit; the window's store then replaces the one row of the
// change log with its own. The colleague's change must arrive all the same, with the poll's own period.
void TestRefresh::colleaguesChangeArrivesAlthoughThisWindowStoredAfterIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a partner renamed") << QStringLiteral("rename");
    QTest::newRow("the edited partner's group deleted") << QStringLiteral("delete group");
}

void TestRefresh::colleaguesChangeArrivesAlthoughThisWindowStoredAfterIt()
{
    QFETCH(QString, change);
    const bool deleteGroup = change == QLatin1String("delete group");
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int dave = gui.addPartner(QStringLiteral("Dave"), deleteGroup ? office : -1, QStringLiteral("111"));
    const int carol = gui.addPartner(QStringLiteral("Carol"), -1, QStringLiteral("222"));
    RecordsTest::Peer peer(gui, colleague);
    QVERIFY(peer.ready());
    gui.openWindow();
    // The first poll remembers what it found; then the poll runs on its own again.
    QTimer* poll = holdChangePoll(gui);
    QVERIFY(pollNow(poll));
    poll->setSingleShot(false);
    poll->start(3000);
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.selectNode(gui.findNode("Partner", dave));
    QTest::keyClicks(gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditFF2")), QStringLiteral("Acme"));
    QVERIFY(!gui.pane()->canRefresh());

    QCOMPARE(peer.ask(deleteGroup ? QStringList{QStringLiteral("delete-group"), QString::number(office)}
                                  : QStringList{QStringLiteral("rename-partner"), QString::number(carol),
                                                QStringLiteral("Caroline")}),
             QStringLiteral("ok"));
    QCOMPARE(peer.finish(), 0);
    {
        ModalScript boxes(deleteGroup ? QList<ModalScript::Step>{ModalScript::box(
                                            QStringLiteral("The current group was deleted by another user."),
                                            QMessageBox::Ok)}
                                      : QList<ModalScript::Step>());
        gui.selectNode(gui.findNode("Partner", carol));
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    // The window's store took the change log's one row.
    QVERIFY(gui.value(QStringLiteral("SELECT UserName FROM ChangeLog")).toString() != colleague);
    markTree(gui);

    if (deleteGroup) {
        QTRY_VERIFY_WITH_TIMEOUT(treeWasRebuilt(gui), 6000);
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
                 QStringLiteral("All partner[Unknown partner,Carol (222),Dave (111)]"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(gui.findNode(QStringLiteral("Caroline (222)")), 6000);
    }
    gui.closeWindow();
    const QList<QVariantMap> stored = gui.rows(
        QStringLiteral("SELECT PartnerGroup_ID, Name FROM Partner WHERE ID=:id"), {{QStringLiteral(":id"), dave}});
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.first().value(QStringLiteral("PartnerGroup_ID")).isNull());
    QCOMPARE(gui.value(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2"),
                       {{QStringLiteral(":id"), dave}})
                 .toString(),
             QStringLiteral("Acme"));
}

void TestRefresh::rebuildWaitsForTheNameBeingTyped_data()
{
    QTest::addColumn<QString>("rebuild");
    QTest::newRow("change poll after a colleague's write") << "poll";
    QTest::newRow("import tick with a new recording") << "tick";
    QTest::newRow("F5") << "F5";
}

// Ctrl+Shift+N opens the new group's name for typing. A rebuild that comes meanwhile waits until the name is
// committed: the typing goes on in the editor, Return stores the whole name, and then the view is rebuilt
// with the colleague's partner and the new group selected.
void TestRefresh::rebuildWaitsForTheNameBeingTyped()
{
    QFETCH(QString, rebuild);
    GuiTestFixture gui;
    const QString folder = gui.workPath() + QStringLiteral("/recordings");
    gui.writeSettings({{QStringLiteral("SessionFolder"), folder}});
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("123456789"));
    RecordsTest::Peer peer(gui, colleague);
    QVERIFY(peer.ready());
    HVManager* window = gui.openWindow();
    QTimer* poll = holdChangePoll(gui);
    // Dated back, so that the colleague's write counts without the test waiting for the clock.
    gui.query(QStringLiteral("UPDATE ChangeLog SET DateModified = :earlier"),
              {{QStringLiteral(":earlier"), QDateTime::currentDateTime().addSecs(-60)}}, [](QSqlQuery&) {});
    QVERIFY(pollNow(poll));
    gui.selectNode(gui.rootNode());

    QTest::keyClick(gui.tree(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QPointer<QLineEdit> editor;
    QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) &&
                editor->text() == QStringLiteral("New group"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sup"));
    markTree(gui);
    QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Late"), QStringLiteral("444444444")})
                .toInt() > 0);
    if (rebuild == QLatin1String("poll")) {
        QVERIFY(pollNow(poll));
    } else if (rebuild == QLatin1String("tick")) {
        writeRecording(folder, QUuid::createUuid());
        importTimer(gui)->import();
    } else {
        QTest::keyClick(window, Qt::Key_F5);
    }
    QVERIFY(!treeWasRebuilt(gui));
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(QApplication::focusWidget(), editor.data());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("port"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(treeWasRebuilt(gui));
    QVERIFY(gui.findNode(QStringLiteral("Late (444444444)")));
    QCOMPARE(selectedNames(gui), QStringList{QStringLiteral("Support")});
    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM PartnerGroup")), 1);
    QCOMPARE(gui.value(QStringLiteral("SELECT Name FROM PartnerGroup")).toString(),
             QStringLiteral("Support"));
}

void TestRefresh::refreshStoresTheEditAndKeepsTheView_data()
{
    QTest::addColumn<bool>("byContextMenu");
    QTest::newRow("F5") << false;
    QTest::newRow("context menu Refresh") << true;
}

// A refresh with an unsaved edit in the pane stores the edit first, then rebuilds the tree; the selected
// and expanded nodes stay selected and expanded, and the pane shows the selected node again.
void TestRefresh::refreshStoresTheEditAndKeepsTheView()
{
    QFETCH(bool, byContextMenu);
    GuiTestFixture gui;
    const int office = gui.addGroup(QStringLiteral("Office"));
    const int team = gui.addGroup(QStringLiteral("Team"), office);
    const int home = gui.addGroup(QStringLiteral("Home"));
    gui.addPartner(QStringLiteral("Carol"), home, QStringLiteral("999999999"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), team, QStringLiteral("123456789"));
    HVManager* window = gui.openWindow();
    gui.findNode("PartnerGroup", office)->setExpanded(true);
    gui.findNode("PartnerGroup", team)->setExpanded(true);
    gui.selectNode(gui.findNode("Partner", bob));
    typeNotes(gui, QStringLiteral("new notes"));
    markTree(gui);

    if (byContextMenu) {
        gui.chooseFromContextMenu(gui.findNode("Partner", bob), QStringLiteral("Refresh"));
    } else {
        QTest::keyClick(window, Qt::Key_F5);
    }

    QVERIFY(treeWasRebuilt(gui));
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", bob}}).toString(),
             QStringLiteral("new notes"));
    QVERIFY(gui.pane()->canRefresh());
    QVERIFY(!DBObjectManager::current()->wasTabEditing());
    QVERIFY(gui.findNode("PartnerGroup", office)->isExpanded());
    QVERIFY(gui.findNode("PartnerGroup", team)->isExpanded());
    QVERIFY(!gui.findNode("PartnerGroup", home)->isExpanded());
    HVTreeWidgetItem* bobNode = gui.findNode("Partner", bob);
    QCOMPARE(gui.tree()->selectedItems(), QList<QTreeWidgetItem*>{bobNode});
    QCOMPARE(gui.tree()->currentItem(), bobNode);
    QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), bobNode, GuiTestFixture::selectionTimeout);
    auto* tabs = gui.pane()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(!tabs->tabText(i).contains(QLatin1Char('*')));
    QCOMPARE(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes"))->toPlainText(),
             QStringLiteral("new notes"));
    gui.closeWindow();
    QCOMPARE(gui.value("SELECT Notes FROM Partner WHERE ID=:id", {{":id", bob}}).toString(),
             QStringLiteral("new notes"));
}

// An ID that another partner holds cannot be stored; when the user keeps editing it, the refresh leaves
// the tree and the edit as they are.
void TestRefresh::refreshLeavesAnEditThatCannotBeStoredYet()
{
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111111111"));
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222222222"));
    HVManager* window = gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode("Partner", alice);
    gui.selectNode(node);
    auto* id = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
    id->selectAll();
    QTest::keyClicks(id, QStringLiteral("222222222"));
    markTree(gui);
    {
        ModalBoxAnswerer keepEditing(QMessageBox::Ok);
        QTest::keyClick(window, Qt::Key_F5);
        QCOMPARE(keepEditing.count(), 1);
        QVERIFY2(keepEditing.lastText().contains(QStringLiteral("already assigned to another partner")),
                 qPrintable(keepEditing.lastText()));
    }
    QVERIFY(!treeWasRebuilt(gui));
    QCOMPARE(gui.pane()->shownItem(), node);
    QVERIFY(!gui.pane()->canRefresh());
    QCOMPARE(id->text(), QStringLiteral("222222222"));

    // Closing asks again; the edit is discarded.
    {
        ModalScript discard(
            {ModalScript::box(QStringLiteral("already assigned to another partner, so the changes to this "
                                             "partner were not saved."),
                              QMessageBox::Discard)});
        gui.closeWindow();
        QVERIFY2(discard.finished(), qPrintable(discard.report()));
    }
    QCOMPARE(gui.value("SELECT Address FROM Halvora WHERE Partner_ID=:id", {{":id", alice}}).toString(),
             QStringLiteral("111111111"));
}

void TestRefresh::importDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// "Import connections..." imports the chosen log; an accepted dialog rebuilds the view.
void TestRefresh::importDialog()
{
    QFETCH(bool, accept);
    GuiTestFixture gui;
    const QString path = gui.workPath() + QStringLiteral("/exported connections.txt");
    {
        QFile log(path);
        log.open(QIODevice::WriteOnly);
        log.write("777 888 999\t01-02-2009 10:00:00\t01-02-2009 10:30:00\ttester\tRemoteControl\t" +
                  QUuid::createUuid().toString().toLatin1() + "\n");
    }
    gui.openWindow();
    markTree(gui);
    ModalBoxAnswerer boxes(QMessageBox::Ok, [&](QDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lineEditConnectionFile")), path);
        auto* button = dialog->findChild<QPushButton*>(accept ? QStringLiteral("pushButtonOK")
                                                              : QStringLiteral("pushButtonCancel"));
        // Clicked from the dialog's own loop, where the answer to the box that follows can come.
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    });
    gui.action("actionImport_connections")->trigger();

    QCOMPARE(boxes.count(), accept ? 2 : 1);
    QCOMPARE(boxes.boxes().first().className, QStringLiteral("ImportConnectionsForm"));
    if (accept)
        QCOMPARE(boxes.lastText(), QStringLiteral("1 connections successfully imported."));
    QCOMPARE(treeWasRebuilt(gui), accept);
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))),
             accept ? QStringList{QStringLiteral("777 888 999")} : QStringList());
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), accept ? 1 : 0);
}

void TestRefresh::loggedIDTakesTheNameTypedInEitherForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("laterSession");
    QTest::newRow("typed without blanks, later logged with them") << "555666777" << unknownID;
    QTest::newRow("typed without blanks, later started without them") << "555666777"
                                                                      << "555666777";
    QTest::newRow("typed with blanks, later logged with them") << unknownID << unknownID;
    QTest::newRow("typed with blanks, later started without them") << unknownID << "555666777";
}

// The application logs an ID in digit groups; the user types it with or without the blanks. Either way
// it is one partner: the unnamed one waiting in "Unknown partner" takes the typed name, keeps the address
// as logged, and every later session of the ID, in either form, is filed under it.
void TestRefresh::loggedIDTakesTheNameTypedInEitherForm()
{
    QFETCH(QString, typed);
    QFETCH(QString, laterSession);
    GuiTestFixture gui;
    StandIn standIn(gui);
    QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID, QStringLiteral("--standin-start"),
                                QStringLiteral("01-02-2009 10:00:00")}));
    gui.openWindow();
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))),
             QStringList{unknownID});
    const int waiting = count(gui, QStringLiteral("SELECT Partner_ID FROM Halvora"));
    gui.selectNode(gui.rootNode());

    ModalScript script({ModalScript::dialog("AddPartnerForm", [&typed](QWidget* form) {
        DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditAlias")),
                           QStringLiteral("Carl Weber"));
        DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditPartnerID")), typed);
        DialogTest::click(form->findChild<QPushButton*>(QStringLiteral("buttonOK")));
    })});
    gui.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.window()));
    QTest::keyClick(gui.tree(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Carl Weber (555 666 777)]"));
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM Partner")), 1);

    QVERIFY(standIn.runSession({QStringLiteral("-i"), laterSession, QStringLiteral("--standin-start"),
                                QStringLiteral("01-02-2009 14:00:00")}));
    standIn.touchConnectionLog();
    importTimer(gui)->import();
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
             QStringLiteral("All partner[Unknown partner,Carl Weber (555 666 777)]"));
    gui.closeWindow();
    QCOMPARE(partnersOfConnections(gui), (QList<int>{waiting, waiting}));
    QCOMPARE(gui.rows(QStringLiteral("SELECT p.Name, h.Address FROM Partner p JOIN Halvora h ON "
                                     "h.Partner_ID = p.ID")),
             (QList<QVariantMap>{{{QStringLiteral("Name"), QStringLiteral("Carl Weber")},
                                  {QStringLiteral("Address"), unknownID}}}));
}

// A manual import that runs longer than about a second shows the lines it has read while the window keeps
// answering its timers; it ends with the count as any import does. Each line names an ID of its own, the
// costliest kind of line (a partner with its records is made for it), so that the file can stay small.
void TestRefresh::longImportShowsItsProgress()
{
    GuiTestFixture gui;
    // About twice what a quiet machine imports in the second after which the progress shows (the
    // sanitizer's build imports a third as fast).
#if defined(__SANITIZE_ADDRESS__)
    const int lines = 5000;
#else
    const int lines = 12000;
#endif
    const QString path = gui.workPath() + QStringLiteral("/large connections.txt");
    {
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        const QDateTime first(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        for (int n = 0; n < lines; ++n) {
            const QDateTime start = first.addSecs(n * 60LL);
            log.write(connectionLogLine(QStringLiteral("7%1").arg(n, 8, 10, QLatin1Char('0')), start,
                                        start.addSecs(1800), QStringLiteral("tester")));
            log.write("\n");
        }
    }
    HVManager* window = gui.openWindow();

    // The test's own timer, and what it saw while the pass ran.
    int ticksDuringPass = 0;
    QStringList progressTexts;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!ConnectionImporter::isPassRunning())
            return;
        ++ticksDuringPass;
        auto* box = window->findChild<QProgressDialog*>(QLatin1String(ImportProgress::boxName));
        if (box && box->isVisible() && !progressTexts.contains(box->labelText()))
            progressTexts << box->labelText();
    });
    probe.start();
    ModalBoxAnswerer boxes(QMessageBox::Ok, [&](QDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lineEditConnectionFile")), path);
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOK")),
                                  &QPushButton::click, Qt::QueuedConnection);
    });
    gui.action("actionImport_connections")->trigger();
    probe.stop();

    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.lastText(), QStringLiteral("%1 connections successfully imported.").arg(lines));
    QVERIFY2(ticksDuringPass >= 5, qPrintable(QString::number(ticksDuringPass)));
    QVERIFY2(!progressTexts.isEmpty(), "no progress was shown");
    const QRegularExpression progressText(QStringLiteral("^Importing connections: ([0-9,]+) lines read$"));
    for (const QString& text : std::as_const(progressTexts)) {
        const QRegularExpressionMatch match = progressText.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const int read = match.captured(1).remove(QLatin1Char(',')).toInt();
        QVERIFY2(read > 0 && read <= lines, qPrintable(text));
    }
    // The box went with the pass.
    const auto* box = window->findChild<QProgressDialog*>(QLatin1String(ImportProgress::boxName));
    QVERIFY(!box || !box->isVisible());
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), lines);
}

// Sessions logged without a session GUID are known by what the log says of them. After the user corrected
// their partner's ID on the Common page, the next pass (the application logged one more session) reads them
// again and stores none of them a second time, under a new partner of the old ID or anywhere else.
void TestRefresh::correctedIDKeepsItsLoggedSessionsOnce()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    const QString log = gui.homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
    QVERIFY(QDir().mkpath(QFileInfo(log).path()));
    const QDateTime first(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);
    const auto logSession = [&log](const QString& id, const QDateTime& start) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(connectionLogLine(id, start, start.addSecs(3600), QStringLiteral("tester"), QUuid()) + '\n');
    };
    for (int day = 0; day < 3; ++day)
        logSession(QStringLiteral("333"), first.addDays(day));
    gui.openWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 3);

    gui.selectNode(gui.findNode(QStringLiteral("333")));
    auto* id = gui.pane()->findChild<QLineEdit*>(QStringLiteral("lineEditHalvoraID"));
    QVERIFY(id);
    id->selectAll();
    QTest::keyClicks(id, QStringLiteral("334"));
    gui.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.window()));
    QTest::keyClick(gui.window(), Qt::Key_F5);
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM Halvora WHERE Address = '334'")), 1);

    logSession(QStringLiteral("334"), first.addDays(3));
    importTimer(gui)->import();
    importTimer(gui)->import();
    QCOMPARE(GuiTestFixture::childTexts(gui.findNode(QStringLiteral("Unknown partner"))),
             QStringList{QStringLiteral("334")});
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 4);
    QCOMPARE(count(gui, QStringLiteral("SELECT ROUND(SUM(julianday(Finish) - julianday(Start)) * 24) FROM "
                                       "HalvoraConnection WHERE IsDeleted = 0")),
             4);
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM Partner")), 3);
}

// The window's ticks and its next start read only what the application added to the log since the last
// pass: a session whose connection was taken out of the database behind the window's back stays out while
// the log only grows or is touched, and comes back when the log is rotated and read whole.
void TestRefresh::ticksAndStartsReadOnlyWhatTheLogAdded()
{
    GuiTestFixture gui;
    const QString log = gui.homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
    QVERIFY(QDir().mkpath(QFileInfo(log).path()));
    const QDateTime first(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);
    const auto line = [&first](int day) {
        return connectionLogLine(QStringLiteral("333"), first.addDays(day), first.addDays(day).addSecs(3600),
                                 QStringLiteral("tester")) +
               '\n';
    };
    QList<QByteArray> lines;
    for (int day = 0; day < 5; ++day)
        lines << line(day);
    const auto append = [&log](const QByteArray& text) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write(text), text.size());
    };
    const auto hashOf = [](const QByteArray& text) {
        return ConnectionLogLine::parse(QString::fromUtf8(text.trimmed()))->hash();
    };
    const auto stored = [&](int day) {
        return count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE Hash = :hash"),
                     {{QStringLiteral(":hash"), hashOf(lines.at(day))}}) == 1;
    };
    append(lines.at(0) + lines.at(1));
    gui.openWindow();
    QVERIFY(stored(0) && stored(1));
    gui.value(QStringLiteral("DELETE FROM HalvoraConnection WHERE Hash = :hash"),
              {{QStringLiteral(":hash"), hashOf(lines.at(0))}});
    QVERIFY(!stored(0));

    append(lines.at(2));
    markTree(gui);
    importTimer(gui)->import();
    QVERIFY(treeWasRebuilt(gui));
    QVERIFY(stored(2));
    QVERIFY(!stored(0));

    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    markTree(gui);
    importTimer(gui)->import();
    QVERIFY(!treeWasRebuilt(gui));
    QVERIFY(!stored(0));

    gui.closeWindow();
    append(lines.at(3));
    gui.openWindow();
    QVERIFY(stored(3));
    QVERIFY(!stored(0));
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 3);

    QVERIFY(QFile::rename(log, log + QStringLiteral(".1")));
    append(lines.at(0) + lines.at(1) + lines.at(2) + lines.at(3) + lines.at(4));
    markTree(gui);
    importTimer(gui)->import();
    QVERIFY(treeWasRebuilt(gui));
    gui.closeWindow();
    for (int day = 0; day < 5; ++day)
        QVERIFY2(stored(day), qPrintable(QString::number(day)));
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), 5);
}

void TestRefresh::startWhileAnotherProgramHoldsTheDatabase_data()
{
    QTest::addColumn<bool>("byF5");
    QTest::addColumn<bool>("protectedCopy");
    QTest::newRow("opened at the next tick of the change poll") << false << false;
    QTest::newRow("opened by F5, a read-only copy that asks for the login") << true << true;
}

// Started while another program holds the database locked (a colleague's long import): the start waits for
// the lock once, then says that the database is held, and the window tries again at every tick of its change
// poll (without waiting, and without a word while it is still held) and on F5 (where a database still held
// is said again). Once the lock is gone the tree and the import are whole without a restart; a database
// that asks for the login or is read-only is taken up as at a start.
void TestRefresh::startWhileAnotherProgramHoldsTheDatabase()
{
    QFETCH(bool, byF5);
    QFETCH(bool, protectedCopy);
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    if (protectedCopy) {
        gui.setReadOnly(true);
        AppSettings::setUseLogin(true);
        AppSettings::setAdminPwdHash(QStringLiteral("secret"));
    }
    StandIn standIn(gui);
    QVERIFY(standIn.runSession({QStringLiteral("-i"), unknownID}));
    gui.closeDatabase();
    const QString released = gui.workPath() + QStringLiteral("/released");
    SqliteColleague colleague(gui.databasePath(), R"(
import os
db.execute("BEGIN EXCLUSIVE")
say("holding")
while not os.path.exists(args[0]):
    time.sleep(0.02)
db.execute("COMMIT"))",
                              {released});
    QVERIFY(colleague.waitFor(QStringLiteral("holding")));

    const QString held = QStringLiteral("is held by another program");
    {
        ModalScript boxes({ModalScript::box(held, QMessageBox::Ok)});
        gui.openWindow();
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    const QString empty = QStringLiteral("All partner[Unknown partner]");
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), empty);
    QTimer* poll = holdChangePoll(gui);
    {
        ModalScript none({});
        QVERIFY(pollNow(poll));
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    gui.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.window()));
    if (byF5) {
        ModalScript again({ModalScript::box(held, QMessageBox::Ok)});
        QTest::keyClick(gui.window(), Qt::Key_F5);
        QVERIFY2(again.finished(), qPrintable(again.report()));
    }
    QCOMPARE(GuiTestFixture::shape(gui.rootNode()), empty);

    QFile(released).open(QIODevice::WriteOnly);
    QVERIFY(colleague.finish());
    {
        QList<ModalScript::Step> steps;
        if (protectedCopy)
            steps << ModalScript::dialog("LoginForm", [](QWidget* form) {
                DialogTest::retype(form->findChild<QLineEdit*>(QStringLiteral("lineEditPassword")),
                                   QStringLiteral("secret"));
                DialogTest::click(form->findChild<QPushButton*>(QStringLiteral("pushButtonLogin")));
            });
        ModalScript login(steps);
        if (byF5) {
            gui.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(gui.window()));
            QTest::keyClick(gui.window(), Qt::Key_F5);
        }
        else
            QVERIFY(pollNow(poll));
        QVERIFY2(login.finished(), qPrintable(login.report()));
    }
    if (protectedCopy) {
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()), QStringLiteral("All partner[Unknown partner,Alice (111)]"));
        QVERIFY(gui.window()->windowTitle().contains(QStringLiteral("(Read-Only)")));
        QVERIFY(!gui.child<QMenu>("menuEdit")->menuAction()->isVisible());
        QVERIFY(!importTimer(gui));
    } else {
        QCOMPARE(GuiTestFixture::shape(gui.rootNode()),
                 QStringLiteral("All partner[Unknown partner[%1],Alice (111)]").arg(unknownID));
    }
    gui.closeWindow();
    QCOMPARE(count(gui, QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")), protectedCopy ? 0 : 1);
}

QTEST_MAIN(TestRefresh)
#include "test_refresh.moc"
