// What the user waits for at the program's start: the real main window (built and shown on the offscreen
// platform) on databases of 1,000, 10,000 and 50,000 partners in 100 groups (filled as for bench_finders)
// with a year of 1,000,000 connections, timed twice: until it is shown with its partner tree, and until the
// Connections page of "All partner" for this month is filled as well. Each against a plain program doing
// only what it needs to show the same in the same run: it opens the file, builds a plain tree of the same
// nodes from one SELECT of the names and IDs (plaintree.h), for the page also fills a plain table with
// this month's connections from one joined SELECT of the columns it shows, and shows them.
//
// The window's 200 ms selection delay is not waited out: for the page its timer is fired as soon as it
// runs, for the tree alone it is stopped, so the times compare work with work.
//
// Run: bench_startup --benchmark_repetitions=5 [--benchmark_enable_random_interleaving=true]; after Google
// Benchmark's table it prints per size both times of each pair (medians of the repetitions) and their
// ratio. Runs are named "kind/partners".

#include "benchdatabase.h"
#include "benchwindow.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "optionstab.h"
#include "plaintree.h"
#include "ratioreporter.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int connectionCount = 1000000;

// A year of connections up to today, spread evenly over the partners' ID records and the days, each an
// hour long, every seventh with a comment.
bool addConnections(DBObjectManager* db)
{
    DBTransaction transaction;
    const QList<int> recordIDs = BenchDatabase::ids(db, QStringLiteral("SELECT ID FROM Halvora ORDER BY ID"));
    const qint64 year = 365LL * 24 * 3600;
    return !recordIDs.isEmpty() &&
           BenchDatabase::storeConnections(db, recordIDs, QDateTime::currentDateTimeUtc().addSecs(-year),
                                           year, connectionCount);
}

BenchWindowRun* run = nullptr;
BenchDatabase::Databases* databases = nullptr;

// The database of the benchmark's size, filled with its connections the first time; its file.
QString databaseFor(benchmark::State& state)
{
    static std::map<int, QString> files;
    const int size = int(state.range(0));
    DBObjectManager* db = databases->openFor(state);
    if (!db)
        return QString();
    auto found = files.find(size);
    if (found == files.end()) {
        if (!addConnections(db)) {
            state.SkipWithError("the connections could not be added");
            return QString();
        }
        found = files.emplace(size, db->database().databaseName()).first;
    }
    return found->second;
}

// The window until it is shown with its tree, and with withPage until the Connections page of the root
// is filled too.
void startWindow(benchmark::State& state, bool withPage)
{
    if (databaseFor(state).isEmpty())
        return;
    int rows = 0;
    for (auto _ : state) {
        HVManager* shown = run->openWindow();
        auto* selection = shown->findChild<QTimer*>(QStringLiteral("selectionTimer"));
        auto* pane = shown->findChild<OptionsTab*>(QStringLiteral("optionsWidget"));
        if (withPage) {
            if (selection->isActive())
                selection->start(0);
            auto* root = static_cast<HVTreeWidgetItem*>(
                shown->findChild<HVTreeWidget*>(QStringLiteral("tree"))->topLevelItem(0));
            // The page reads and puts its rows in over turns of the event loop.
            if (!QTest::qWaitFor([&] { return pane->shownItem() == root && !pane->isFillingConnections(); },
                                 60000))
                state.SkipWithError("the Connections page of the root was not shown");
        } else {
            selection->stop();
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        rows = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount();
        run->closeWindow();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void windowWithTree(benchmark::State& state)
{
    startWindow(state, false);
}

void windowWithPage(benchmark::State& state)
{
    startWindow(state, true);
}

// This month's connections with their partners' addresses and names, a row of the table each: only the
// columns the table shows, each read by its position, the rows read first and the table sized once for
// them.
int fillPlainTable(const QSqlDatabase& db, QTableWidget* table)
{
    enum Column { Start, Finish, Price, User, Notes, Address, Name };
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT HalvoraConnection.Start, HalvoraConnection.Finish, HalvoraConnection.Price, "
        "HalvoraConnection.WindowsUser, HalvoraConnection.Notes, Halvora.Address, Partner.Name FROM "
        "HalvoraConnection JOIN Halvora ON Halvora.ID = HalvoraConnection.Halvora_ID JOIN Partner ON "
        "Partner.ID = Halvora.Partner_ID WHERE HalvoraConnection.IsDeleted = 0 AND Partner.IsDeleted = 0 AND "
        "HalvoraConnection.Start >= ? AND HalvoraConnection.Start < ?"));
    query.addBindValue(QDateTime(first, QTime(0, 0)).toUTC());
    query.addBindValue(QDateTime(first.addMonths(1), QTime(0, 0)).toUTC());
    query.exec();
    const QLocale locale;
    QList<QStringList> rows;
    while (query.next()) {
        const QDateTime start = query.value(Start).toDateTime();
        const QDateTime finish = query.value(Finish).toDateTime();
        rows << QStringList{
            QStringLiteral("%1 (%2)").arg(query.value(Name).toString(), query.value(Address).toString()),
            locale.toString(start.toLocalTime(), QLocale::ShortFormat),
            locale.toString(finish.toLocalTime(), QLocale::ShortFormat),
            QTime(0, 0).addSecs(int(start.secsTo(finish))).toString(QStringLiteral("hh:mm:ss")),
            locale.toString(query.value(Price).toDouble(), 'f', 2),
            query.value(User).toString(),
            query.value(Notes).toString()};
    }
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList& cells = rows.at(row);
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    table->resizeColumnsToContents();
    return int(rows.size());
}

// The plain program with its tree, and with withTable this month's table beside it.
void startPlainProgram(benchmark::State& state, bool withTable)
{
    const QString file = databaseFor(state);
    if (file.isEmpty())
        return;
    const QString name = QStringLiteral("plainprogram");
    int rows = 0;
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            db.open();
            QWidget program;
            auto* layout = new QHBoxLayout(&program);
            auto* tree = new QTreeWidget;
            layout->addWidget(tree);
            PlainTree::build(db, tree);
            if (withTable) {
                auto* table = new QTableWidget(0, 7);
                layout->addWidget(table);
                rows = fillPlainTable(db, table);
            }
            program.show();
            if (!QTest::qWaitForWindowExposed(&program))
                state.SkipWithError("the plain program's window was not exposed");
            QCoreApplication::processEvents();
            state.PauseTiming();
        }
        QSqlDatabase::removeDatabase(name);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void plainProgramWithTree(benchmark::State& state)
{
    startPlainProgram(state, false);
}

void plainProgramWithTable(benchmark::State& state)
{
    startPlainProgram(state, true);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    BenchDatabase::Databases filled;
    run = &windowRun;
    databases = &filled;
    for (const int partners : {1000, 10000, 50000}) {
        for (const auto& [kind, function] :
             {std::pair{"window_tree", &windowWithTree}, std::pair{"plain_tree", &plainProgramWithTree},
              std::pair{"window_page", &windowWithPage}, std::pair{"plain_page", &plainProgramWithTable}})
            benchmark::RegisterBenchmark(kind, function)
                ->Arg(partners)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double tree = RatioReporter::of(times, "window_tree");
        const double plainTree = RatioReporter::of(times, "plain_tree");
        const double page = RatioReporter::of(times, "window_page");
        const double plainPage = RatioReporter::of(times, "plain_page");
        if (plainTree > 0)
            std::printf("%s partners: window with its tree %.1f ms, plain program %.1f ms, ratio %.2f\n",
                        size.c_str(), tree, plainTree, tree / plainTree);
        if (plainPage > 0)
            std::printf("%s partners, %d connections: window with its tree and this month's page %.1f ms, "
                        "plain program %.1f ms, ratio %.2f\n",
                        size.c_str(), connectionCount, page, plainPage, page / plainPage);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
