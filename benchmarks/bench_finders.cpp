// What the tree rebuild reads: the groups with the partners filed in them (GroupedPartners), the
// partners without a group and the unknown partners, each with its ID record, on SQLite databases of
// 1,000 and 10,000 partners in 100 groups, against one plain SELECT of what the tree shows (the names and
// IDs, plaintree.h), each value read.
//
// Run: bench_finders [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints, per
// size, both times and their ratio.

#include "benchdatabase.h"
#include "groupedpartners.h"
#include "partnergroup.h"
#include "plaintree.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

BenchDatabase::Databases* databases = nullptr;

// The partners filed below the groups of the parent, freed as they are counted.
int countGrouped(GroupedPartners& grouped, int parentID)
{
    int partners = 0;
    for (PartnerGroup* group : grouped.takeGroups(parentID)) {
        const QList<Partner*> members = grouped.takePartners(group->ID);
        partners += int(members.size()) + countGrouped(grouped, group->ID);
        qDeleteAll(members);
        delete group;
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
        GroupedPartners grouped;
        partners = countGrouped(grouped, GroupedPartners::topLevel);
        for (const QList<Partner*>& list : {db->getPartnerWithoutGroup(), db->getUnknownPartner()}) {
            partners += int(list.size());
            qDeleteAll(list);
        }
    }
    state.counters["partners"] = partners;
}

void plainSelect(benchmark::State& state)
{
    DBObjectManager* db = databases->openFor(state);
    if (!db)
        return;
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = db->getNewQuery();
        query.exec(PlainTree::statement());
        const int columns = query.record().count();
        rows = 0;
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(query.value(column));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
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
        benchmark::RegisterBenchmark("plain_select", plainSelect)
            ->Arg(partners)
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double tree = RatioReporter::of(times, "tree_finders");
        const double plain = RatioReporter::of(times, "plain_select");
        if (plain > 0)
            std::printf("%s partners: tree finders %.2f ms, plain select %.2f ms, ratio %.1f\n", size.c_str(),
                        tree, plain, tree / plain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
