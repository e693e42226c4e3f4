// Writes that the database does not take, in the real main window on a real SQLite file: a second
// program holding SQLite's write or exclusive lock (recordspeer), a trigger refusing a statement, a file
// that became read-only. Nothing refused is shown as stored, nothing is stored in part, no refusal turns
// into a conflict with another user, the check for other users' changes never lets a store through
// unchecked, the import tick tries a refused pass again, and no lock of another program holds up the
// window's timers.

#include "connectionlogtext.h"
#include "guitestfixture.h"
#include "modalscript.h"
#include "optionstab.h"
#include "recordstestsupport.h"
#include "refreshtimer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString notSavedText = QStringLiteral("The changes could not be saved in the database.");

QLineEdit* paneEdit(const GuiTestFixture& gui, const char* name)
{
    return gui.pane()->findChild<QLineEdit*>(QLatin1String(name));
}

QTextEdit* paneNotes(const GuiTestFixture& gui)
{
    return gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes"));
}

// Types over the text of the field, as the user does after selecting it.
void typeOver(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

QString stored(const GuiTestFixture& gui, const QString& statement, int id)
{
    return gui.value(statement, {{QStringLiteral(":id"), id}}).toString();
}

QString storedName(const GuiTestFixture& gui, int partnerID)
{
    return stored(gui, QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), partnerID);
}

QString storedCompany(const GuiTestFixture& gui, int partnerID)
{
    return stored(gui, QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:id AND Type=2"),
                  partnerID);
}

int connectionCount(const GuiTestFixture& gui)
{
    return gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")).toInt();
}

// The Halvora application's log in the test's home folder, with a session per ID.
void writeLog(const GuiTestFixture& gui, const QStringList& ids)
{
    const QString folder = gui.homePath() + QStringLiteral("/Library/Logs/Halvora");
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/connections.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < ids.size(); ++i)
        log.write(connectionLogLine(ids.at(i), start.addDays(i), start.addDays(i).addSecs(600),
                                    QStringLiteral("tester")) +
                  '\n');
}

// Alice, whose name the user types over in the details pane, and Bob, whose node the user clicks next,
// which stores the typed name.
struct TypedName {
    int alice = 0;
    int bob = 0;
    HVTreeWidgetItem* aliceNode = nullptr;
};

TypedName typeAlicesName(GuiTestFixture& gui, const QString& typed)
{
    TypedName scene;
    scene.alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    scene.bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    gui.openWindow();
    scene.aliceNode = gui.findNode("Partner", scene.alice);
    gui.selectNode(scene.aliceNode);
    typeOver(paneEdit(gui, "lineEditName"), typed);
    return scene;
}

RefreshTimer* importTimer(const GuiTestFixture& gui)
{
    return gui.window()->findChild<RefreshTimer*>(QStringLiteral("refreshTimer"));
}

} // namespace

class TestLockedWrites : public QObject {
    Q_OBJECT

private slots:
    void typedNameUnderAnotherProgramsLock_data();
    void typedNameUnderAnotherProgramsLock();
    void refusedStatementStoresNothingAndLeavesNoConflict_data();
    void refusedStatementStoresNothingAndLeavesNoConflict();
    void databaseMadeReadOnlyAfterTheStart();
    void checkThatCannotReadStoresNothing();
    void refusedImportPassIsTriedAtTheNextTick();
    void windowKeepsRespondingWhileAnotherProgramHoldsTheFile_data();
    void windowKeepsRespondingWhileAnotherProgramHoldsTheFile();
    void partnerSelectedWhileAnotherProgramHoldsTheFile();
    void importTickWhileAnotherProgramReads();
    void neverStorableLineIsTriedOnce();
};

void TestLockedWrites::typedNameUnderAnotherProgramsLock_data()
{
    QTest::addColumn<bool>("lockOutlastsTheWait");
    QTest::newRow("the lock goes while the store waits") << false;
    QTest::newRow("the lock outlasts the wait") << true;
}

// A typed name is stored once the other program lets go of the file, or the user is told and the edit
// stays pending; the tree never shows a name the database does not hold.
void TestLockedWrites::typedNameUnderAnotherProgramsLock()
{
    QFETCH(bool, lockOutlastsTheWait);
    GuiTestFixture gui;
    const auto [alice, bob, aliceNode] = typeAlicesName(gui, QStringLiteral("Alice Smith"));

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    if (lockOutlastsTheWait) {
        RecordsTest::shortenLockWait(300);
        QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
        ModalScript boxes({ModalScript::box(notSavedText, QMessageBox::Ok)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        // Nothing is shown as stored: the node keeps the stored name, the pane keeps the typed one.
        QCOMPARE(aliceNode->text(0), QStringLiteral("Alice (111)"));
        QCOMPARE(gui.pane()->shownItem(), aliceNode);
        QCOMPARE(paneEdit(gui, "lineEditName")->text(), QStringLiteral("Alice Smith"));
        QCOMPARE(storedName(gui, alice), QStringLiteral("Alice"));
        QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    } else {
        QCOMPARE(peer.ask({QStringLiteral("hold-write-lock-for"), QStringLiteral("500")}),
                 QStringLiteral("holding"));
    }
    {
        ModalScript none({});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), gui.findNode("Partner", bob),
                                  GuiTestFixture::selectionTimeout);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QCOMPARE(aliceNode->text(0), QStringLiteral("Alice Smith (111)"));
    QCOMPARE(storedName(gui, alice), QStringLiteral("Alice Smith"));
    QCOMPARE(peer.finish(), 0);
}

void TestLockedWrites::refusedStatementStoresNothingAndLeavesNoConflict_data()
{
    QTest::addColumn<bool>("group");
    QTest::newRow("a partner's name and custom field") << false;
    QTest::newRow("a group's notes") << true;
}

// A trigger refuses the UPDATE of the record's own row, as a server may refuse one statement of a store:
// nothing of the store is kept (not the custom field written before it), the user is told, and once the
// database takes it the same edit is stored without the question about another user's change.
void TestLockedWrites::refusedStatementStoresNothingAndLeavesNoConflict()
{
    QFETCH(bool, group);
    GuiTestFixture gui;
    const QString table = group ? QStringLiteral("PartnerGroup") : QStringLiteral("Partner");
    const int mine = group ? gui.addGroup(QStringLiteral("Office"))
                           : gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    const int other = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    const QString modified = QStringLiteral("SELECT DateModified FROM %1 WHERE ID=:id").arg(table);
    const QString stampBefore = stored(gui, modified, mine);
    gui.closeDatabase();
    gui.value(QStringLiteral("CREATE TRIGGER refuseRow BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, "
                             "'refused by the test'); END")
                  .arg(table));
    gui.openWindow();
    HVTreeWidgetItem* node = gui.findNode(group ? "PartnerGroup" : "Partner", mine);
    gui.selectNode(node);
    if (group) {
        QTest::keyClicks(paneNotes(gui), QStringLiteral("group notes"));
    } else {
        typeOver(paneEdit(gui, "lineEditFF2"), QStringLiteral("ACME"));
        typeOver(paneEdit(gui, "lineEditName"), QStringLiteral("Alice Smith"));
    }
    {
        ModalScript boxes({ModalScript::box(notSavedText, QMessageBox::Ok)});
        gui.clickNode(gui.findNode("Partner", other));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(stored(gui, modified, mine), stampBefore);
    QCOMPARE(node->text(0), group ? QStringLiteral("Office") : QStringLiteral("Alice (111)"));
    if (!group) {
        QCOMPARE(storedName(gui, mine), QStringLiteral("Alice"));
        QCOMPARE(storedCompany(gui, mine), QString());
    }

    gui.value(QStringLiteral("DROP TRIGGER refuseRow"));
    {
        // Kept pending, the edits are stored as soon as the database takes them: no other user wrote.
        ModalScript none({});
        gui.clickNode(gui.findNode("Partner", other));
        QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), gui.findNode("Partner", other),
                                  GuiTestFixture::selectionTimeout);
        QVERIFY2(none.finished(), qPrintable(none.report()));
    }
    QVERIFY(stored(gui, modified, mine) != stampBefore);
    if (group) {
        QCOMPARE(stored(gui, QStringLiteral("SELECT Notes FROM PartnerGroup WHERE ID=:id"), mine),
                 QStringLiteral("group notes"));
    } else {
        QCOMPARE(storedName(gui, mine), QStringLiteral("Alice Smith"));
        QCOMPARE(storedCompany(gui, mine), QStringLiteral("ACME"));
        QCOMPARE(node->text(0), QStringLiteral("Alice Smith (111)"));
    }
}

// The database file becomes read-only under the running program (another program or the administrator
// made it immutable): an edit is refused, said, and not shown as stored.
void TestLockedWrites::databaseMadeReadOnlyAfterTheStart()
{
    GuiTestFixture gui;
    const auto [alice, bob, aliceNode] = typeAlicesName(gui, QStringLiteral("Alice_RO"));
    const QString path = gui.databasePath();
    // Only an immutable file is read-only to every user, the owner and root included.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
        QSKIP("chattr +i is not possible here");
    {
        ModalScript boxes({ModalScript::box(notSavedText, QMessageBox::Discard)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QVERIFY(gui.findNode(QStringLiteral("Alice (111)")));
    QVERIFY(!gui.findNode(QStringLiteral("Alice_RO (111)")));
    QTRY_COMPARE_WITH_TIMEOUT(gui.pane()->shownItem(), gui.findNode("Partner", bob),
                              GuiTestFixture::selectionTimeout);
    gui.closeWindow();
    QCOMPARE(storedName(gui, alice), QStringLiteral("Alice"));
}

// Another program renamed the partner and then holds the file so that nothing can read it: the check for
// other users' changes cannot read the stored row, and the store it cannot check does not happen. Once
// the file can be read again, the check asks about the other user's change.
void TestLockedWrites::checkThatCannotReadStoresNothing()
{
    GuiTestFixture gui;
    const auto [alice, bob, aliceNode] = typeAlicesName(gui, QStringLiteral("Mine"));
    // The colleague's store, a minute later than the one the window read.
    gui.value(QStringLiteral("UPDATE Partner SET Name='Theirs', DateModified=:modified WHERE ID=:id"),
              {{QStringLiteral(":modified"), QDateTime::currentDateTime().addSecs(60)},
               {QStringLiteral(":id"), alice}});

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-exclusive-lock")}), QStringLiteral("holding"));
    RecordsTest::shortenLockWait(300);
    {
        ModalScript boxes({ModalScript::box(notSavedText, QMessageBox::Ok)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
    }
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(storedName(gui, alice), QStringLiteral("Theirs"));
    QCOMPARE(gui.pane()->shownItem(), aliceNode);
    {
        ModalScript question({ModalScript::box(
            QStringLiteral("This partner has been modified. Do you want to overwrite those changes?"),
            QMessageBox::No)});
        gui.clickNode(gui.findNode("Partner", bob));
        QTRY_VERIFY_WITH_TIMEOUT(question.finished(), GuiTestFixture::selectionTimeout);
        QVERIFY2(question.finished(), qPrintable(question.report()));
    }
    QCOMPARE(storedName(gui, alice), QStringLiteral("Theirs"));
    QCOMPARE(peer.finish(), 0);
}

// The start-time import meets another program's write lock: it gives up at once, and the next tick
// imports the log, although the log has not changed since. The refusal is one line in the log.
void TestLockedWrites::refusedImportPassIsTriedAtTheNextTick()
{
    GuiTestFixture gui;
    const QStringList ids{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                          QStringLiteral("104"), QStringLiteral("105")};
    writeLog(gui, ids);
    gui.closeDatabase();
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
    DbTestFixture::clearLog();
    QElapsedTimer opening;
    opening.start();
    gui.openWindow();
    // The start does not wait out the lock (ten seconds).
    QVERIFY2(opening.elapsed() < 5000, qPrintable(QString::number(opening.elapsed())));
    QCOMPARE(connectionCount(gui), 0);
    QCOMPARE(DbTestFixture::logLines().filter(QStringLiteral("ConnectionImporter: ")).size(), 1);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));

    importTimer(gui)->import();
    QCOMPARE(connectionCount(gui), ids.size());
    QTRY_VERIFY(gui.findNode(QStringLiteral("Unknown partner")) &&
                gui.findNode(QStringLiteral("Unknown partner"))->childCount() == ids.size());
    QCOMPARE(peer.finish(), 0);
}

void TestLockedWrites::windowKeepsRespondingWhileAnotherProgramHoldsTheFile_data()
{
    QTest::addColumn<QStringList>("hold");
    // A large transaction that SQLite has begun to write into the file keeps readers out too.
    QTest::newRow("a write lock") << QStringList{QStringLiteral("hold-write-lock")};
    QTest::newRow("a large transaction being written")
        << QStringList{QStringLiteral("hold-write"), QStringLiteral("3000")};
}

// While another program holds the file for as long as it likes, the change poll and the import tick
// give up at once and try again later: the window still handles a timer and a key within a second.
void TestLockedWrites::windowKeepsRespondingWhileAnotherProgramHoldsTheFile()
{
    QFETCH(QStringList, hold);
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    gui.openWindow();
    // The details pane has shown the selection of the start (it reads the Connections page).
    QVERIFY(gui.selectionSettled());
    // The change poll fires when the test says, not every three seconds.
    auto* poll = gui.child<QTimer>("changeCheckTimer");
    QVERIFY(poll && importTimer(gui));
    poll->stop();
    poll->setSingleShot(true);
    RecordsTest::Peer peer(gui, QStringLiteral("colleague"));
    QVERIFY(peer.ready());
    // A colleague's write that the poll would follow, then a session that the tick would import.
    QVERIFY(peer.ask({QStringLiteral("store-partner"), QStringLiteral("Carol"), QStringLiteral("333")}).toInt() >
            0);
    // A log that appears only now is imported at the next tick.
    writeLog(gui, {QStringLiteral("444")});
    QCOMPARE(peer.ask(hold), QStringLiteral("holding"));

    QElapsedTimer held;
    held.start();
    QSignalSpy polled(poll, &QTimer::timeout);
    poll->start(0);
    QVERIFY(polled.wait(1000));
    importTimer(gui)->import();
    bool timerRan = false;
    QTimer::singleShot(0, gui.window(), [&timerRan] { timerRan = true; });
    QCoreApplication::postEvent(gui.filterEdit(), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, QStringLiteral("x")));
    QTRY_VERIFY_WITH_TIMEOUT(timerRan && gui.filterEdit()->text() == QLatin1String("x"), 1000);
    QVERIFY2(held.elapsed() < 1000, qPrintable(QString::number(held.elapsed())));

    // Once the file is free, the next tick catches up.
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(connectionCount(gui), 0);
    importTimer(gui)->import();
    QCOMPARE(connectionCount(gui), 1);
    QCOMPARE(peer.finish(), 0);
}

// Another program holds the file exclusively when the user selects a partner whose custom fields are
// filled: the pane waits out the lock once, not once for each field, and says that it could not read
// the partner. It shows none of its fields, so none shows empty, and nothing can be typed over what is
// stored. Selected again once the lock is gone, the partner is shown whole.
void TestLockedWrites::partnerSelectedWhileAnotherProgramHoldsTheFile()
{
    GuiTestFixture gui;
    const int alice = gui.addPartner(QStringLiteral("Alice"), -1, QStringLiteral("111"));
    const int bob = gui.addPartner(QStringLiteral("Bob"), -1, QStringLiteral("222"));
    for (const auto& [type, value] : {std::pair{1, "Ann Contact"}, std::pair{2, "ACME"}})
        gui.value(QStringLiteral("INSERT INTO CustomField (UniqueID, Value, Type, PartnerID) VALUES "
                                 "(:uuid, :value, :type, :id)"),
                  {{QStringLiteral(":uuid"), QUuid::createUuid().toString()},
                   {QStringLiteral(":value"), QString::fromLatin1(value)},
                   {QStringLiteral(":type"), type},
                   {QStringLiteral(":id"), alice}});
    gui.openWindow();
    gui.selectNode(gui.findNode("Partner", bob));
    QVERIFY(gui.selectionSettled());

    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-exclusive-lock")}), QStringLiteral("holding"));
    constexpr int lockWaitMs = 1500;
    RecordsTest::shortenLockWait(lockWaitMs);
    DbTestFixture::clearLog();
    QElapsedTimer answered;
    answered.start();
    gui.clickNode(gui.findNode("Partner", alice));
    // The window answers a timer and a key once the selection was shown, after one wait for the lock.
    bool timerRan = false;
    QTimer::singleShot(GuiTestFixture::selectionTimeout / 4, gui.window(), [&timerRan] { timerRan = true; });
    QTimer::singleShot(GuiTestFixture::selectionTimeout / 4, gui.window(), [&gui] {
        QCoreApplication::postEvent(gui.filterEdit(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, QStringLiteral("x")));
    });
    QTRY_VERIFY_WITH_TIMEOUT(timerRan && gui.filterEdit()->text() == QLatin1String("x"), 20 * lockWaitMs);
    QVERIFY2(answered.elapsed() < 2 * lockWaitMs + GuiTestFixture::selectionTimeout / 2,
             qPrintable(QString::number(answered.elapsed())));
    QCOMPARE(DbTestFixture::logLines().filter(QStringLiteral("database is locked")).size(), 1);

    auto* notRead = gui.pane()->findChild<QLabel*>(QStringLiteral("labelNotRead"));
    QVERIFY(notRead && notRead->isVisible());
    QCOMPARE(notRead->text(), QStringLiteral("The partner could not be read from the database; another "
                                             "program may be holding it. Press F5 or select the partner "
                                             "again to read it once more."));
    for (const char* field : {"lineEditName", "lineEditFF1", "lineEditFF2", "lineEditFF3"})
        QVERIFY2(!paneEdit(gui, field)->isVisible(), field);
    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    QCOMPARE(peer.finish(), 0);

    // The probe's letter goes again, and the filter with it at once.
    QTest::keyClick(gui.filterEdit(), Qt::Key_Backspace);
    auto* filterTimer = gui.child<QTimer>("filterTimer");
    QSignalSpy filtered(filterTimer, &QTimer::timeout);
    filterTimer->start(0);
    QVERIFY(filtered.wait(1000));
    gui.selectNode(gui.findNode("Partner", bob));
    gui.selectNode(gui.findNode("Partner", alice));
    QVERIFY(!notRead->isVisible());
    QCOMPARE(paneEdit(gui, "lineEditFF1")->text(), QStringLiteral("Ann Contact"));
    QCOMPARE(paneEdit(gui, "lineEditFF2")->text(), QStringLiteral("ACME"));
    QCOMPARE(paneEdit(gui, "lineEditName")->text(), QStringLiteral("Alice"));
    QCOMPARE(storedCompany(gui, alice), QStringLiteral("ACME"));
}

// Another program keeps a read transaction open: the tick's pass may write, but its commit must wait for
// the reader to finish. It gives up at once instead of waiting out the busy time-out, and the next tick
// after the reader is gone stores the sessions.
void TestLockedWrites::importTickWhileAnotherProgramReads()
{
    GuiTestFixture gui;
    gui.openWindow();
    QVERIFY(gui.selectionSettled() && importTimer(gui));
    writeLog(gui, {QStringLiteral("444"), QStringLiteral("555")});
    RecordsTest::Peer peer(gui);
    QVERIFY(peer.ready());
    QCOMPARE(peer.ask({QStringLiteral("hold-read")}), QStringLiteral("holding"));

    QElapsedTimer held;
    held.start();
    QTimer* tick = gui.child<QTimer>("importTimer");
    QSignalSpy ticked(tick, &QTimer::timeout);
    const int interval = tick->interval();
    tick->start(0);
    QVERIFY(ticked.wait(1000));
    tick->start(interval);
    bool timerRan = false;
    QTimer::singleShot(0, gui.window(), [&timerRan] { timerRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(timerRan, 1000);
    QVERIFY2(held.elapsed() < 1000, qPrintable(QString::number(held.elapsed())));
    QCOMPARE(connectionCount(gui), 0);

    QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
    importTimer(gui)->import();
    QCOMPARE(connectionCount(gui), 2);
    QCOMPARE(peer.finish(), 0);
}

// A session line that the database can never take (its session GUID is one that an earlier line has) is
// logged once with its line. The ticks after it do not read the whole log again for it: they hold the
// window for no time, and once the log grows, the next tick imports the new line and passes over the
// refused one.
void TestLockedWrites::neverStorableLineIsTriedOnce()
{
    GuiTestFixture gui;
    const QString folder = gui.homePath() + QStringLiteral("/Library/Logs/Halvora");
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/connections.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    constexpr int lines = 3000;
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
    const QUuid reused = QUuid::createUuid();
    QByteArray refusedLine;
    for (int i = 0; i < lines; ++i) {
        const QDateTime begin = start.addSecs(3600 * i);
        const QByteArray line = connectionLogLine(QString::number(100 + i % 10), begin, begin.addSecs(600),
                                                  QStringLiteral("tester"),
                                                  i == 0 || i == lines / 2 ? reused : QUuid::createUuid());
        if (i == lines / 2)
            refusedLine = line;
        log.write(line + '\n');
    }
    log.close();
    DbTestFixture::clearLog();
    gui.openWindow();
    // Lines whose hashes happen to be alike count as imported before; the rest is stored.
    const int stored = connectionCount(gui);
    QVERIFY2(stored > lines / 2, qPrintable(QString::number(stored)));
    const auto refusals = [] {
        return DbTestFixture::logLines().filter(QStringLiteral("UNIQUE constraint failed"));
    };
    QCOMPARE(refusals().size(), 1);
    QVERIFY2(refusals().constFirst().contains(QString::fromUtf8(refusedLine)), qPrintable(refusals().join('\n')));

    QTimer* tick = gui.child<QTimer>("importTimer");
    QSignalSpy ticked(tick, &QTimer::timeout);
    const int interval = tick->interval();
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer held;
        held.start();
        tick->start(0);
        QVERIFY(ticked.wait(1000));
        bool timerRan = false;
        QTimer::singleShot(0, gui.window(), [&timerRan] { timerRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(timerRan, 1000);
        QVERIFY2(held.elapsed() < 1000, qPrintable(QString::number(held.elapsed())));
    }
    tick->start(interval);
    QCOMPARE(refusals().size(), 1);

    // The application appends a session, a second later than the file's last change.
    QTest::qWait(1100);
    QVERIFY(log.open(QIODevice::Append));
    const QDateTime latest = start.addSecs(3600 * lines);
    log.write(connectionLogLine(QStringLiteral("100"), latest, latest.addSecs(600), QStringLiteral("tester")) +
              '\n');
    log.close();
    importTimer(gui)->import();
    QCOMPARE(connectionCount(gui), stored + 1);
    QCOMPARE(refusals().size(), 1);
}

QTEST_MAIN(TestLockedWrites)
#include "test_lockedwrites.moc"
