// What the rebuild of the partner tree costs in the real main window (built and shown on the offscreen
// platform): fillTreeWidget() over 10,000 partners in 100 groups, against one plain joined SELECT of the
// same rows in the same run, and one pass of the filter over those nodes.
//
// Run: bench_filltree [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints the
// rebuild's time, the plain join's, their ratio, and the time of one filter pass.

#include "benchdatabase.h"
#include "benchwindow.h"
#include "ratioreporter.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

constexpr int partnerCount = 10000;

class FillTreeBenchmark {
public:
    static void rebuild(HVManager& window) { window.fillTreeWidget(); }
};

namespace {

HVManager* window = nullptr;
DBObjectManager* database = nullptr;

void fillTree(benchmark::State& state)
{
    for (auto _ : state)
        FillTreeBenchmark::rebuild(*window);
    state.counters["nodes"] = window->findChild<QTreeWidget*>(QStringLiteral("tree"))->model()->rowCount();
}

void plainJoin(benchmark::State& state)
{
    int partners = 0;
    for (auto _ : state)
        partners = BenchDatabase::readPlainJoin(database);
    state.counters["partners"] = partners;
}

// One pass of the filter: every node hidden, then the matches shown with their ancestors. "12" matches
// names and remote-control IDs all over the tree.
void filterPass(benchmark::State& state)
{
    auto* filterEdit = window->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    filterEdit->setText(QStringLiteral("12"));
    for (auto _ : state)
        window->filterTreeByFilterText();
    filterEdit->setText(QString());
    window->filterTreeByFilterText();
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    BenchDatabase::Databases databases;
    if (!databases.open(partnerCount)) {
        std::fprintf(stderr, "the database could not be filled\n");
        return 1;
    }
    window = run.openWindow();
    database = DBObjectManager::current();

    benchmark::RegisterBenchmark("fill_tree", fillTree)->Arg(partnerCount)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain_join", plainJoin)->Arg(partnerCount)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("filter_pass", filterPass)->Arg(partnerCount)->Unit(benchmark::kMillisecond);
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double tree = RatioReporter::of(times, "fill_tree");
        const double plain = RatioReporter::of(times, "plain_join");
        if (plain > 0)
            std::printf("%s partners: fillTreeWidget %.2f ms, plain join %.2f ms, ratio %.1f\n", size.c_str(),
                        tree, plain, tree / plain);
        std::printf("%s partners: one filter pass %.2f ms\n", size.c_str(),
                    RatioReporter::of(times, "filter_pass"));
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    run.closeWindow();
    return 0;
}
