// What the tree rebuild costs: the finders it calls (the top-level groups with their children and
// partners, the partners without a group, the unknown partners) on SQLite databases of 1,000 and 10,000
// partners in 100 groups, against one plain SELECT of the same rows with a join.
//
// Run: bench_finders [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints, per
// size, both times and their ratio.

#include "benchdatabase.h"
#include "partnergroup.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

BenchDatabase::Databases* databases = nullptr;

int countTree(const QList<PartnerGroup*>& groups)
{
    int partners = 0;
    for (const PartnerGroup* group : groups) {
        const QList<Partner*> members = group->getPartner();
        partners += members.size();
        qDeleteAll(members);
        const QList<PartnerGroup*> children = group->getChildren();
        partners += countTree(children);
        qDeleteAll(children);
    }
    return partners;
}

void treeFinders(benchmark::State& state)
{
    DBObjectManager* db = databases->openFor(state);
    if (!db)
        return;
    int partners = 0;
    for (auto _ : state) {
        const QList<PartnerGroup*> top = db->getPartnerGroupsWithoutParent();
        partners = countTree(top);
        qDeleteAll(top);
        for (const QList<Partner*>& list : {db->getPartnerWithoutGroup(), db->getUnknownPartner()}) {
            partners += list.size();
            qDeleteAll(list);
        }
    }
    state.counters["partners"] = partners;
}

void plainJoin(benchmark::State& state)
{
    DBObjectManager* db = databases->openFor(state);
    if (!db)
        return;
    int partners = 0;
    for (auto _ : state)
        partners = BenchDatabase::readPlainJoin(db);
    state.counters["partners"] = partners;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());

    benchmark::Initialize(&argc, argv);
    BenchDatabase::Databases owned;
    databases = &owned;
    for (const int partners : {1000, 10000}) {
        benchmark::RegisterBenchmark("tree_finders", treeFinders)
            ->Arg(partners)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("plain_join", plainJoin)->Arg(partners)->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double tree = RatioReporter::of(times, "tree_finders");
        const double plain = RatioReporter::of(times, "plain_join");
        if (plain > 0)
            std::printf("%s partners: tree finders %.2f ms, plain join %.2f ms, ratio %.1f\n", size.c_str(),
                        tree, plain, tree / plain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
