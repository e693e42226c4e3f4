// What the user waits for when the Connections page of the root "All partner" shows this month, in the
// real main window (built and shown on the offscreen platform): 10,000 and then 50,000 partners in 100
// groups, each with a year of connections, 100,000 and then 1,000,000 of them, against one plain joined
// SELECT of the columns the page shows of the same month's rows, read through an index on the start, in
// the same run; the page's finder alone; and the longest stretch in which the page's fill holds the window
// (it reads and puts its rows in over turns of the event loop). At 50,000 partners over 1,000,000
// connections, with "All partner" shown: four filter keys ("2", "25", and back to "2" and the empty
// field), each filtering the tree and filling the page again, timed by the longest stretch without events
// of the four, against a plain program that for each text picks the matching partners from a list of
// their names and IDs and reads this month's rows of those from the same plain SELECT, each in one go.
// Runs are named "kind/partners/connections".
//
// Run: bench_connections [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints the
// times per size (medians of the repetitions), their ratios and the page's time per row shown.

#include "benchdatabase.h"
#include "benchwindow.h"
#include "halvoraconnection.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "optionstab.h"
#include "ratioreporter.h"
#include "treehelper.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int partnerCounts[] = {10000, 50000};
constexpr int connectionCounts[] = {100000, 1000000};

// The baseline's own index, so that it reads the month alone whatever indexes the program made.
const QString plainIndex = QStringLiteral("BenchPlainStart");

BenchWindowRun* run = nullptr;
BenchDatabase::Databases* databases = nullptr;
int openPartners = 0;
DBObjectManager* database = nullptr;
OptionsTab* pane = nullptr;
HVTreeWidgetItem* root = nullptr;
HVManager* shownWindow = nullptr;
QDate firstDay;
QDate lastDay;
QList<int> recordIDs;
int storedConnections = 0;
std::map<std::string, int> shownRows;

// The twelve calendar months that end with the one shown (its days to come included, so that the month
// holds a twelfth of the rows whatever the day of the run).
QDateTime yearStart()
{
    return QDateTime(firstDay.addMonths(-11), QTime(0, 0)).toUTC();
}

qint64 yearSeconds()
{
    return yearStart().secsTo(QDateTime(lastDay.addDays(1), QTime(0, 0)).toUTC());
}

bool readRecordIDs();
QString plainMonthStatement();
void bindPlainMonth(QSqlQuery& query);

// The window on the database of that many partners, opened anew when the size changes.
bool openPartnerDatabase(int partners)
{
    if (openPartners == partners)
        return true;
    run->closeWindow();
    if (!databases->open(partners))
        return false;
    HVManager* window = run->openWindow();
    shownWindow = window;
    database = DBObjectManager::current();
    openPartners = partners;
    storedConnections = 0;
    if (!readRecordIDs())
        return false;
    pane = window->findChild<OptionsTab*>(QStringLiteral("optionsWidget"));
    root = static_cast<HVTreeWidgetItem*>(
        window->findChild<HVTreeWidget*>(QStringLiteral("tree"))->topLevelItem(0));
    // The pane starts with the current month.
    firstDay = pane->findChild<QDateEdit*>(QStringLiteral("dateEditFrom"))->date();
    lastDay = pane->findChild<QDateEdit*>(QStringLiteral("dateEditTo"))->date();
    return true;
}

// The database holds count connections, stored in the order of their starts as the import stores them:
// spread evenly over the year, each an hour long, every seventh with a comment, two users, the partners in
// turn in a scattered order. A new count replaces the connections of the one before.
bool storeConnections(int count)
{
    if (storedConnections == count)
        return true;
    DBTransaction transaction;
    QSqlQuery clear = database->getNewQuery();
    if (!clear.exec(QStringLiteral("DELETE FROM HalvoraConnection")) ||
        !BenchDatabase::storeConnections(database, recordIDs, yearStart(), yearSeconds() - 3600, count))
        return false;
    storedConnections = count;
    return true;
}

bool prepareSize(benchmark::State& state)
{
    if (!openPartnerDatabase(int(state.range(0)))) {
        state.SkipWithError("the partners could not be filled or read");
        return false;
    }
    if (storeConnections(int(state.range(1))))
        return true;
    state.SkipWithError("the connections could not be stored");
    return false;
}

std::string sizeName(benchmark::State& state)
{
    return std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

// Milliseconds since the clock was started or restarted last.
double millisecondsOf(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Runs start, then the window's events (the selection delay fired at once) until the pane shows the root's
// page whole; the longest stretch without events (start's own included) and, in whole, the time to the
// whole page.
struct Stretches {
    double longest = 0;
    double whole = 0;
};

Stretches runUntilThePageIsWhole(const std::function<void()>& start)
{
    auto* selection = shownWindow->findChild<QTimer*>(QStringLiteral("selectionTimer"));
    QElapsedTimer all;
    all.start();
    QElapsedTimer stretch;
    stretch.start();
    start();
    Stretches stretches;
    stretches.longest = millisecondsOf(stretch);
    while (selection->isActive() || pane->isFillingConnections() || pane->shownItem() != root) {
        if (selection->isActive() && selection->remainingTime() > 0)
            selection->start(0);
        stretch.restart();
        QCoreApplication::processEvents();
        stretches.longest = std::max(stretches.longest, millisecondsOf(stretch));
    }
    stretches.whole = millisecondsOf(all);
    return stretches;
}

// The time until the page is whole.
void fillConnections(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    auto* table = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (auto _ : state)
        state.SetIterationTime(runUntilThePageIsWhole([] { pane->selectedItemChanged(root); }).whole / 1e3);
    shownRows[sizeName(state)] = table->rowCount();
    state.counters["rows"] = table->rowCount();
}

// The longest stretch of the same fill in which the window takes no event.
void fillStretch(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    for (auto _ : state)
        state.SetIterationTime(runUntilThePageIsWhole([] { pane->selectedItemChanged(root); }).longest / 1e3);
}

// The texts of the field after each of the four keys.
const QStringList filterTexts = {QStringLiteral("2"), QStringLiteral("25"), QStringLiteral("2"), QString()};

// Each key typed into the filter field, its filter pass run at once (instead of after its delay), and
// the page filled again for the partners still shown; the longest stretch without events of the four.
void filterKeys(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    auto* field = shownWindow->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    auto* filterTimer = shownWindow->findChild<QTimer*>(QStringLiteral("filterTimer"));
    root->treeWidget()->setCurrentItem(root);
    runUntilThePageIsWhole([] {});
    for (auto _ : state) {
        double longest = 0;
        for (const QString& text : filterTexts) {
            const Stretches stretches = runUntilThePageIsWhole([&] {
                if (text.size() < field->text().size())
                    QTest::keyClick(field, Qt::Key_Backspace);
                else
                    QTest::keyClicks(field, text.right(1));
                filterTimer->start(0);
                QCoreApplication::processEvents();
            });
            longest = std::max(longest, stretches.longest);
        }
        state.SetIterationTime(longest / 1e3);
    }
}

// The plain program's partners: names and IDs folded once, by ID record.
struct PlainPartner {
    int recordID = 0;
    QString name;
    QString address;
};

std::vector<PlainPartner> plainPartners;

// For each text the matching partners' IDs picked from the list, then this month's rows of those read
// and each shown value read; the longest of the four, each in one go.
void filterPlain(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    if (plainPartners.empty()) {
        QSqlQuery query = database->getNewQuery();
        query.prepare(QStringLiteral("SELECT Halvora.ID, Partner.Name, Halvora.Address FROM Partner JOIN "
                                     "Halvora ON Halvora.Partner_ID = Partner.ID WHERE Partner.IsDeleted = 0"));
        if (BenchDatabase::exec(query))
            while (query.next())
                plainPartners.push_back({query.value(0).toInt(), query.value(1).toString().toCaseFolded(),
                                         query.value(2).toString()});
    }
    for (auto _ : state) {
        double longest = 0;
        for (const QString& text : filterTexts) {
            QElapsedTimer stretch;
            stretch.start();
            QSet<int> shown;
            for (const PlainPartner& partner : plainPartners) {
                if (partner.name.contains(text) || partner.address.contains(text))
                    shown.insert(partner.recordID);
            }
            QSqlQuery query = database->getNewQuery();
            query.prepare(plainMonthStatement());
            bindPlainMonth(query);
            if (!BenchDatabase::exec(query)) {
                state.SkipWithError("the plain join failed");
                return;
            }
            const int columns = query.record().count();
            qsizetype values = 0;
            while (query.next()) {
                if (!shown.contains(query.value(0).toInt()))
                    continue;
                for (int column = 1; column < columns; ++column)
                    values += query.value(column).isValid();
            }
            benchmark::DoNotOptimize(values);
            longest = std::max(longest, millisecondsOf(stretch));
        }
        state.SetIterationTime(longest / 1e3);
    }
}

// The statement alone: the records the page shows, read for the partners that it lists.
void findConnections(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    const QList<Partner*> partners = TreeHelper::getFilteredPartnerListFromNode(root);
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<HalvoraConnection*> found =
            database->getHalvoraConnectionsByPartners(partners, firstDay, lastDay);
        rows = found.size();
        qDeleteAll(found);
    }
    state.counters["rows"] = double(rows);
}

// This month's connections with what the page shows of them (their ID record first, for the filter's
// plain program): their IDs, starts, finishes, prices, users and comments, and their partners' addresses
// and names.
QString plainMonthStatement()
{
    return QStringLiteral(
               "SELECT HalvoraConnection.Halvora_ID, HalvoraConnection.ID, HalvoraConnection.UniqueID, "
               "HalvoraConnection.Start, HalvoraConnection.Finish, HalvoraConnection.Price, "
               "HalvoraConnection.WindowsUser, HalvoraConnection.Notes, Halvora.Address, Partner.Name FROM "
               "HalvoraConnection INDEXED BY %1 JOIN Halvora ON Halvora.ID = HalvoraConnection.Halvora_ID "
               "JOIN Partner ON Partner.ID = Halvora.Partner_ID WHERE HalvoraConnection.IsDeleted = 0 AND "
               "Partner.IsDeleted = 0 AND HalvoraConnection.Start >= ? AND HalvoraConnection.Start < ?")
        .arg(plainIndex);
}

void bindPlainMonth(QSqlQuery& query)
{
    query.addBindValue(QDateTime(firstDay, QTime(0, 0)).toUTC());
    query.addBindValue(QDateTime(lastDay.addDays(1), QTime(0, 0)).toUTC());
}

// The same month's rows, each value read.
void plainJoin(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = database->getNewQuery();
        query.prepare(plainMonthStatement());
        bindPlainMonth(query);
        if (!BenchDatabase::exec(query)) {
            state.SkipWithError("the plain join failed");
            return;
        }
        rows = BenchDatabase::readEveryValue(query);
    }
    state.counters["rows"] = rows;
}

bool readRecordIDs()
{
    recordIDs = BenchDatabase::ids(database, QStringLiteral("SELECT ID FROM Halvora ORDER BY ID"));
    QSqlQuery index = database->getNewQuery();
    return !recordIDs.isEmpty() &&
           index.exec(
               QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON HalvoraConnection (Start)").arg(plainIndex));
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    BenchDatabase::Databases filled;
    run = &windowRun;
    databases = &filled;

    // Size by size: the larger set of connections replaces the smaller one, then the next database of
    // partners is opened.
    for (const int partners : partnerCounts)
        for (const int connections : connectionCounts) {
            const auto add = [partners, connections](const char* kind, void (*timed)(benchmark::State&),
                                                     bool manualTime) {
                auto* registered = benchmark::RegisterBenchmark(kind, timed)
                                       ->Args({partners, connections})
                                       ->Unit(benchmark::kMillisecond);
                if (manualTime)
                    registered->UseManualTime();
            };
            add("fill_connections", fillConnections, true);
            add("fill_stretch", fillStretch, true);
            add("find_connections", findConnections, false);
            add("plain_join", plainJoin, false);
            if (partners == 50000 && connections == 1000000) {
                add("filter_keys", filterKeys, true);
                add("filter_plain", filterPlain, true);
            }
        }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double fill = RatioReporter::of(times, "fill_connections");
        const double stretch = RatioReporter::of(times, "fill_stretch");
        const double find = RatioReporter::of(times, "find_connections");
        const double plain = RatioReporter::of(times, "plain_join");
        const double keys = RatioReporter::of(times, "filter_keys");
        const double keysPlain = RatioReporter::of(times, "filter_plain");
        const int rows = shownRows[size];
        const std::size_t slash = size.find('/');
        if (plain > 0 && rows > 0)
            std::printf(
                "%s partners, %s connections in a year, %d table rows this month: Connections page of the "
                "root %.2f ms (%.2f us a row), its longest stretch without events %.2f ms, its finder %.2f ms, "
                "plain indexed join %.2f ms; ratios %.2f (page), %.2f (longest stretch) and %.2f (finder)\n",
                size.substr(0, slash).c_str(), size.substr(slash + 1).c_str(), rows, fill, 1000 * fill / rows,
                stretch, find, plain, fill / plain, stretch / plain, find / plain);
        if (keys > 0 && keysPlain > 0)
            std::printf("%s partners, %s connections in a year: filter keys with \"All partner\" shown, the "
                        "longest stretch without events of four keys %.2f ms, the plain program's longest "
                        "%.2f ms; ratio %.2f\n",
                        size.substr(0, slash).c_str(), size.substr(slash + 1).c_str(), keys, keysPlain,
                        keys / keysPlain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
