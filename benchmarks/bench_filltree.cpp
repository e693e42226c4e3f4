// What the rebuild of the partner tree costs in the real main window (built and shown on the offscreen
// platform): fillTreeWidget() over 1,000, 10,000 and 50,000 partners in 100 groups, against a plain
// program building the same nodes in a plain QTreeWidget from joined SELECTs of the same rows in the same
// run, and one pass of the filter over those nodes.
//
// Run: bench_filltree [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints per size
// the rebuild's time, the plain tree's, their ratio, and the time per node of one filter pass (one that
// shows or hides rows all over the tree, and one that sets no row) with its ratio to that at the smallest
// size.

#include "benchdatabase.h"
#include "benchwindow.h"
#include "plaintree.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

class FillTreeBenchmark {
public:
    static void rebuild(HVManager& window) { window.fillTreeWidget(); }
};

namespace {

BenchWindowRun* run = nullptr;
BenchDatabase::Databases* databases = nullptr;
HVManager* window = nullptr;
int windowSize = 0;
std::map<std::string, int> nodesBySize;

// The window on the database of the benchmark's size, opened anew when the size changes.
HVManager* windowFor(benchmark::State& state)
{
    const int size = int(state.range(0));
    if (size != windowSize) {
        run->closeWindow();
        if (!databases->openFor(state))
            return nullptr;
        window = run->openWindow();
        windowSize = size;
    }
    return window;
}

QTreeWidget* treeOf(HVManager* shown)
{
    return shown->findChild<QTreeWidget*>(QStringLiteral("tree"));
}

int nodeCount(QTreeWidget* tree)
{
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++nodes;
    return nodes;
}

// Between two rebuilds the user's tree is laid out and painted: its next clear costs more than that of a
// tree that never was.
void paintBetweenRuns(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void fillTree(benchmark::State& state)
{
    HVManager* shown = windowFor(state);
    if (!shown)
        return;
    for (auto _ : state) {
        FillTreeBenchmark::rebuild(*shown);
        paintBetweenRuns(state);
    }
    const int nodes = nodeCount(treeOf(shown));
    nodesBySize[std::to_string(state.range(0))] = nodes;
    state.counters["nodes"] = nodes;
}

// A plain program's tree of the same nodes, in a tree widget of its own that is shown as the window's is.
void plainTree(benchmark::State& state)
{
    DBObjectManager* db = databases->openFor(state);
    if (!db)
        return;
    QTreeWidget tree;
    tree.show();
    if (!QTest::qWaitForWindowExposed(&tree))
        state.SkipWithError("the plain tree was not exposed");
    int nodes = 0;
    for (auto _ : state) {
        nodes = PlainTree::build(db->database(), &tree);
        paintBetweenRuns(state);
    }
    state.counters["nodes"] = nodes;
}

// Passes of the filter for a new text each, as after keystrokes, the two texts taking turns.
void filterPasses(benchmark::State& state, const QString& one, const QString& other)
{
    HVManager* shown = windowFor(state);
    if (!shown)
        return;
    auto* filterEdit = shown->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    bool first = false;
    for (auto _ : state) {
        state.PauseTiming();
        first = !first;
        filterEdit->setText(first ? one : other);
        state.ResumeTiming();
        shown->filterTreeByFilterText();
    }
    filterEdit->setText(QString());
    shown->filterTreeByFilterText();
    nodesBySize[std::to_string(state.range(0))] = nodeCount(treeOf(shown));
}

// "1" and "12": every pass shows or hides rows all over the tree (every ID has a 1, one node in ten has
// a 12), so that the view's own bookkeeping of hidden rows is timed with the filter. The same text again
// would find every row as it is and set none.
void filterPass(benchmark::State& state)
{
    filterPasses(state, QStringLiteral("1"), QStringLiteral("12"));
}

// "Partner" and "partner" match the same nodes: the filter's own work, which sets no row.
void filterPassSameRows(benchmark::State& state)
{
    filterPasses(state, QStringLiteral("Partner"), QStringLiteral("partner"));
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    BenchDatabase::Databases filled;
    run = &windowRun;
    databases = &filled;

    for (const int partners : {1000, 10000, 50000}) {
        benchmark::RegisterBenchmark("fill_tree", fillTree)->Arg(partners)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("plain_tree", plainTree)->Arg(partners)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("filter_pass", filterPass)->Arg(partners)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("filter_pass_same_rows", filterPassSameRows)
            ->Arg(partners)
            ->Unit(benchmark::kMillisecond);
    }
    // The filter's times per node at the smallest size, which the summary reports first, for the ratios of
    // the larger ones: a linear pass costs the same per node at every size.
    double filterPerNodeAtFirst = 0;
    double sameRowsPerNodeAtFirst = 0;
    RatioReporter reporter([&](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double tree = RatioReporter::of(times, "fill_tree");
        const double plain = RatioReporter::of(times, "plain_tree");
        if (plain > 0)
            std::printf("%s partners: fillTreeWidget %.2f ms, plain tree %.2f ms, ratio %.1f\n", size.c_str(),
                        tree, plain, tree / plain);
        const int nodes = nodesBySize[size];
        const auto perNode = [nodes](double milliseconds) {
            return nodes > 0 ? milliseconds * 1e3 / nodes : 0.0;
        };
        const double filter = perNode(RatioReporter::of(times, "filter_pass"));
        const double sameRows = perNode(RatioReporter::of(times, "filter_pass_same_rows"));
        if (filterPerNodeAtFirst <= 0 || sameRowsPerNodeAtFirst <= 0) {
            filterPerNodeAtFirst = filter;
            sameRowsPerNodeAtFirst = sameRows;
        }
        std::printf("%s partners (%d nodes): one filter pass %.3f us per node (ratio %.1f to the smallest "
                    "size), setting no row %.3f us per node (ratio %.1f)\n",
                    size.c_str(), nodes, filter,
                    filterPerNodeAtFirst > 0 ? filter / filterPerNodeAtFirst : 0.0, sameRows,
                    sameRowsPerNodeAtFirst > 0 ? sameRows / sameRowsPerNodeAtFirst : 0.0);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
