// What the user waits for when the Connections page of the root "All partner" shows this month, in the
// real main window (built and shown on the offscreen platform): 10,000 and then 50,000 partners in 100
// groups, each with a year of connections, 100,000 and then 1,000,000 of them, against one plain joined
// SELECT of the same month's rows, read through an index on the start, in the same run; and the page's
// finder alone. Runs are named "kind/partners/connections".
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
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

// The window on the database of that many partners, opened anew when the size changes.
bool openPartnerDatabase(int partners)
{
    if (openPartners == partners)
        return true;
    run->closeWindow();
    if (!databases->open(partners))
        return false;
    HVManager* window = run->openWindow();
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

void fillConnections(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    auto* table = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (auto _ : state)
        pane->selectedItemChanged(root);
    shownRows[sizeName(state)] = table->rowCount();
    state.counters["rows"] = table->rowCount();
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

// The same month's connections with their partners' addresses and names, each value read.
void plainJoin(benchmark::State& state)
{
    if (!prepareSize(state))
        return;
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = database->getNewQuery();
        query.prepare(
            QStringLiteral(
                "SELECT HalvoraConnection.*, Halvora.Address, Partner.Name FROM HalvoraConnection "
                "INDEXED BY %1 JOIN Halvora ON Halvora.ID = HalvoraConnection.Halvora_ID JOIN Partner "
                "ON Partner.ID = Halvora.Partner_ID WHERE HalvoraConnection.IsDeleted = 0 AND "
                "Partner.IsDeleted = 0 AND HalvoraConnection.Start >= ? AND HalvoraConnection.Start < ?")
                .arg(plainIndex));
        query.addBindValue(QDateTime(firstDay, QTime(0, 0)).toUTC());
        query.addBindValue(QDateTime(lastDay.addDays(1), QTime(0, 0)).toUTC());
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
            benchmark::RegisterBenchmark("fill_connections", fillConnections)
                ->Args({partners, connections})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("find_connections", findConnections)
                ->Args({partners, connections})
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("plain_join", plainJoin)
                ->Args({partners, connections})
                ->Unit(benchmark::kMillisecond);
        }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double fill = RatioReporter::of(times, "fill_connections");
        const double find = RatioReporter::of(times, "find_connections");
        const double plain = RatioReporter::of(times, "plain_join");
        const int rows = shownRows[size];
        const std::size_t slash = size.find('/');
        if (plain > 0 && rows > 0)
            std::printf(
                "%s partners, %s connections in a year, %d table rows this month: Connections page of the "
                "root %.2f ms (%.2f us a row), its finder %.2f ms, plain indexed join %.2f ms; ratios %.2f "
                "(page) and %.2f (finder)\n",
                size.substr(0, slash).c_str(), size.substr(slash + 1).c_str(), rows, fill, 1000 * fill / rows,
                find, plain, fill / plain, find / plain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
