// The real main window on a team's database of many partners: a colleague's save (a second program, run
// as another operating-system user, storing a partner) makes the change poll rebuild the tree, and the
// rebuild holds the window no longer than a few times what a plain program takes to show the same tree
// from one SELECT of the names and IDs. The plain program is timed in the same run on the same file, so
// that the machine's speed and load weigh on both alike.

#include "plaintree.h"
#include "recordstestsupport.h"
#include "sessiontestsupport.h"
#include "sqlitecolleague.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using SessionTest::markTree;
using SessionTest::treeWasRebuilt;

namespace {

// As many partners as the suite can afford to fill and to show twice, also under the sanitizers.
constexpr int partnerCount = 20000;

// How long the rebuild may hold the window, in times what the plain program takes to show the same tree:
// at 50,000 partners a colleague's save may hold it a second, and there the plain program's tree takes
// about a fifth of a second (both grow with the partners), so five times; and as much again as a loaded
// machine adds to the program's rebuild, which makes and frees two records per partner, beyond what it
// adds to the plain tree (at a load of 15 on 8 cores, the ratio rose from 3 to 5). The sanitizers slow
// the plain tree's build as much as the rebuild (a ratio of 2.7 there).
constexpr double allowedRatio = 8;
// Saves, each followed by a rebuild, and as many timings of the plain program taking turns with them:
// the shortest of each are compared, so that a stretch of load on the machine during a timing counts
// for neither.
constexpr int rounds = 3;

// The team's partners, written as another program writes rows: 100 groups (10 at the top, 9 below each);
// of the partners 80 % in the groups, 10 % with a name and no group, 10 % neither; each with its ID record
// and its Remote Desktop row, a copy of the row this program wrote for the partner "Template".
const char* fillScript = R"py(
import uuid
count = int(args[0])
columns = [row[1] for row in db.execute("PRAGMA table_info(RemoteDesktop)")
           if row[1] not in ("ID", "UniqueID", "Partner_ID")]
template = db.execute("SELECT RemoteDesktop.ID FROM RemoteDesktop JOIN Partner ON Partner.ID = "
                      "RemoteDesktop.Partner_ID WHERE Partner.Name = 'Template'").fetchone()[0]
db.execute("BEGIN")
groups = []
for i in range(100):
    parent = None if i < 10 else groups[i % 10]
    groups.append(db.execute("INSERT INTO PartnerGroup (UniqueID, Name, DateModified, IsDeleted, "
                             "ParentGroup_ID) VALUES (?, ?, ?, 0, ?)",
                             ("{%s}" % uuid.uuid4(), "Group %d" % i, now_text(), parent)).lastrowid)
first = db.execute("SELECT COALESCE(MAX(ID), 0) + 1 FROM Partner").fetchone()[0]
partners = []
for i in range(count):
    kind = i % 10
    partners.append((first + i, "{%s}" % uuid.uuid4(), None if kind == 9 else "Partner %06d" % i,
                     now_text(), "Notes of partner %d" % i, groups[i % 100] if kind < 8 else None))
db.executemany("INSERT INTO Partner (ID, UniqueID, Name, DateModified, Notes, IsDeleted, IsFavorite, "
               "PartnerGroup_ID) VALUES (?, ?, ?, ?, ?, 0, 0, ?)", partners)
db.executemany("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) VALUES "
               "(?, ?, '', ?, 1, 1)",
               [("{%s}" % uuid.uuid4(), str(100000000 + i), first + i) for i in range(count)])
db.executemany("INSERT INTO RemoteDesktop (UniqueID, Partner_ID, %s) SELECT ?, ?, %s FROM RemoteDesktop "
               "WHERE ID = ?" % (", ".join(columns), ", ".join(columns)),
               [("{%s}" % uuid.uuid4(), first + i, template) for i in range(count)])
db.execute("COMMIT")
)py";

qint64 median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The plain program's tree on its own connection to the file, shown and painted as the window's is
// before each build (a tree that never was laid out clears faster); its median time of three builds after
// the first, in milliseconds.
qint64 plainTreeMilliseconds(const QString& file)
{
    const QString name = QStringLiteral("plainprogram");
    QList<qint64> times;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            return -1;
        QTreeWidget tree;
        tree.show();
        if (!QTest::qWaitForWindowExposed(&tree))
            return -1;
        PlainTree::build(db, &tree);
        for (int run = 0; run < 3; ++run) {
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            if (PlainTree::build(db, &tree) < partnerCount)
                return -1;
            times << clock.elapsed();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return median(times);
}

// The longest time between two of the window's timer events while it lives: how long the window took
// no event.
class EventGaps {
public:
    EventGaps()
    {
        QObject::connect(&ticks, &QTimer::timeout, [this] { longest = std::max(longest, clock.restart()); });
        clock.start();
        ticks.start(0);
    }
    qint64 longestMilliseconds() const { return std::max(longest, clock.elapsed()); }

private:
    QTimer ticks;
    QElapsedTimer clock;
    qint64 longest = 0;
};

} // namespace

class TestLargeTree : public QObject {
    Q_OBJECT

private slots:
    void colleaguesSaveRebuildsWithoutHoldingTheWindow();
};

void TestLargeTree::colleaguesSaveRebuildsWithoutHoldingTheWindow()
{
    GuiTestFixture gui;
    gui.addPartner(QStringLiteral("Template"), -1, QStringLiteral("999999999"));
    {
        SqliteColleague filler(gui.databasePath(), fillScript, {QString::number(partnerCount)});
        QVERIFY(filler.finish());
    }
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM RemoteDesktop")).toInt(), partnerCount + 1);

    RecordsTest::Peer peer(gui, QStringLiteral("colleague"));
    QVERIFY(peer.ready());
    gui.openWindow();
    QTimer* poll = gui.holdChangePoll();
    // The change log counts whole seconds: the last write so far is dated back before each save, so that
    // the colleague's save counts at once.
    const auto dateLastWriteBack = [&gui] {
        gui.query(QStringLiteral("UPDATE ChangeLog SET DateModified = :earlier"),
                  {{QStringLiteral(":earlier"), QDateTime::currentDateTime().addSecs(-60)}},
                  [](QSqlQuery&) {});
    };
    dateLastWriteBack();
    // The first poll after the start only notes what it saw.
    QVERIFY(GuiTestFixture::pollNow(poll));
    QVERIFY(gui.findNode(QStringLiteral("Partner 000001 (100000001)")));

    QList<qint64> holds;
    QList<qint64> plainTimes;
    for (int round = 0; round < rounds; ++round) {
        plainTimes << plainTreeMilliseconds(gui.databasePath());
        QVERIFY(plainTimes.last() >= 0);
        const QString name = QStringLiteral("Zoe %1").arg(round);
        const QString address = QString::number(777777770 + round);
        dateLastWriteBack();
        QVERIFY(peer.ask({QStringLiteral("store-partner"), name, address}).toInt() > 0);
        markTree(gui);
        {
            const EventGaps gaps;
            QVERIFY(GuiTestFixture::pollNow(poll));
            holds << gaps.longestMilliseconds();
        }
        QVERIFY(treeWasRebuilt(gui));
        QVERIFY(gui.findNode(QStringLiteral("%1 (%2)").arg(name, address)));
    }
    const qint64 hold = *std::min_element(holds.cbegin(), holds.cend());
    const qint64 plain = *std::min_element(plainTimes.cbegin(), plainTimes.cend());
    const double allowed = allowedRatio * double(plain);
    qInfo("%d partners: the rebuild held the window %lld ms, the plain tree took %lld ms (ratio %.2f, "
          "allowed %.0f ms; the shortest of %d)",
          partnerCount, hold, plain, plain > 0 ? double(hold) / double(plain) : 0.0, allowed, rounds);
    QVERIFY2(double(hold) <= allowed,
             qPrintable(QStringLiteral("the rebuild held the window %1 ms, %2 times the plain tree's %3 ms")
                            .arg(hold)
                            .arg(plain > 0 ? double(hold) / double(plain) : 0.0, 0, 'f', 2)
                            .arg(plain)));

    QCOMPARE(peer.finish(), 0);
    gui.closeWindow();
    QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM Partner WHERE Name LIKE 'Zoe %'")).toInt(),
             rounds);
}

QTEST_MAIN(TestLargeTree)
#include "test_largetree.moc"
