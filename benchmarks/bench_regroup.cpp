// What the user waits for when the Connections page of the root "All partner" is filled and then grouped
// by partner, in the real main window (built and shown on the offscreen platform): 60,000 rows of this
// month over 1,000 partners, whose names are in Western European letters in one kind of run and in
// Cyrillic letters in the other. Everything else is the same, so the Western run is the baseline of the
// Cyrillic one: a name beyond Western European letters must cost no more than twice as much. Runs are
// named "kind/rows".
//
// Run: bench_regroup [--benchmark_repetitions=N --benchmark_enable_random_interleaving=true ...]; after
// Google Benchmark's table it prints both times (medians of the repetitions) and their ratio.

#include "benchdatabase.h"
#include "benchwindow.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "optionstab.h"
#include "ratioreporter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int partnerCount = 1000;
constexpr int rowCount = 60000;

enum Names { Western, Cyrillic };

DBObjectManager* database = nullptr;
OptionsTab* pane = nullptr;
QComboBox* groupBy = nullptr;
HVTreeWidgetItem* root = nullptr;
int namesStored = -1;
std::map<std::string, int> shownRows;

// Names of the same length in either alphabet: a family name, a given name and the partner's number.
QString partnerName(Names names, int i)
{
    static const QStringList western{QStringLiteral("Müller Jürgen"), QStringLiteral("Dubois Hélène"),
                                     QStringLiteral("García Íñigo"), QStringLiteral("Søndergaard Åse"),
                                     QStringLiteral("Rossi Niccolò")};
    static const QStringList cyrillic{QStringLiteral("Иванов Сергей"), QStringLiteral("Петрова Ольга"),
                                      QStringLiteral("Кузнецов Юрий"), QStringLiteral("Смирнова Дарья"),
                                      QStringLiteral("Волков Андрей")};
    const QStringList& pool = names == Western ? western : cyrillic;
    return pool.at(i % pool.size()) + QStringLiteral(" %1").arg(i, 4, 10, QLatin1Char('0'));
}

bool storeNames(Names names)
{
    if (namesStored == names)
        return true;
    DBTransaction transaction;
    const QList<int> partners =
        BenchDatabase::ids(database, QStringLiteral("SELECT ID FROM Partner ORDER BY ID"));
    QSqlQuery rename = database->getNewQuery();
    rename.prepare(QStringLiteral("UPDATE Partner SET Name = ? WHERE ID = ?"));
    for (int i = 0; i < partners.size(); ++i) {
        rename.addBindValue(partnerName(names, i));
        rename.addBindValue(partners.at(i));
        if (!BenchDatabase::exec(rename))
            return false;
    }
    namesStored = names;
    return transaction.commit();
}

// This month's rows, spread over its days up to 22:00 of the last (BenchDatabase::storeConnections).
bool storeConnections()
{
    const QList<int> recordIDs =
        BenchDatabase::ids(database, QStringLiteral("SELECT ID FROM Halvora ORDER BY ID"));
    const QDate firstDay = pane->findChild<QDateEdit*>(QStringLiteral("dateEditFrom"))->date();
    const QDate lastDay = pane->findChild<QDateEdit*>(QStringLiteral("dateEditTo"))->date();
    const QDateTime first = QDateTime(firstDay, QTime(0, 0)).toUTC();
    DBTransaction transaction;
    return !recordIDs.isEmpty() &&
           BenchDatabase::storeConnections(database, recordIDs, first,
                                           first.secsTo(QDateTime(lastDay, QTime(22, 0)).toUTC()),
                                           rowCount) &&
           transaction.commit();
}

// The page of the root filled ungrouped, then grouped by partner.
void fillAndRegroup(benchmark::State& state, Names names)
{
    if (!storeNames(names)) {
        state.SkipWithError("the names could not be stored");
        return;
    }
    auto* table = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(groupBy);
            groupBy->setCurrentIndex(OptionsTab::NoGrouping);
        }
        pane->selectedItemChanged(root);
        groupBy->setCurrentIndex(OptionsTab::ByPartner);
        // The page reads and puts its rows in over turns of the event loop.
        while (pane->isFillingConnections())
            QCoreApplication::processEvents();
    }
    shownRows[std::to_string(state.range(0))] = table->rowCount();
    state.counters["rows"] = table->rowCount();
}

void western(benchmark::State& state)
{
    fillAndRegroup(state, Western);
}

void cyrillic(benchmark::State& state)
{
    fillAndRegroup(state, Cyrillic);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    BenchDatabase::Databases filled;
    if (!filled.open(partnerCount)) {
        std::fprintf(stderr, "the partners could not be filled\n");
        return 1;
    }
    HVManager* window = windowRun.openWindow();
    database = DBObjectManager::current();
    pane = window->findChild<OptionsTab*>(QStringLiteral("optionsWidget"));
    groupBy = pane->findChild<QComboBox*>(QStringLiteral("comboBoxGroupBy"));
    root = static_cast<HVTreeWidgetItem*>(
        window->findChild<HVTreeWidget*>(QStringLiteral("tree"))->topLevelItem(0));
    if (!storeConnections()) {
        std::fprintf(stderr, "the connections could not be stored\n");
        return 1;
    }

    benchmark::RegisterBenchmark("western", western)->Arg(rowCount)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cyrillic", cyrillic)->Arg(rowCount)->Unit(benchmark::kMillisecond);
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double westernTime = RatioReporter::of(times, "western");
        const double cyrillicTime = RatioReporter::of(times, "cyrillic");
        if (westernTime > 0)
            std::printf("%s connections of this month (%d table rows grouped by partner), filled and grouped "
                        "by partner: Western names %.1f ms, Cyrillic names %.1f ms; ratio %.2f (goal: at "
                        "most 2)\n",
                        size.c_str(), shownRows[size], westernTime, cyrillicTime, cyrillicTime / westernTime);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
