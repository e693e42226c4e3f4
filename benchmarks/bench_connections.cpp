// What filling the Connections page costs in the real main window (built and shown on the offscreen
// platform) for the root "All partner": 1,000 partners in 100 groups with 100,000 connections in the
// range shown, against one plain joined SELECT of the same rows in the same run.
//
// Run: bench_connections [--benchmark_repetitions=N ...]; after Google Benchmark's table it prints both
// times and their ratio.

#include "benchdatabase.h"
#include "benchwindow.h"
#include "hvtreewidget.h"
#include "hvtreewidgetitem.h"
#include "optionstab.h"
#include "ratioreporter.h"

#include <QDateEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int partnerCount = 1000;
constexpr int connectionsPerPartner = 100;

// The connections all start in the range of the week before the day: partner by partner, one every two
// hours, each an hour long, every seventh with a comment.
bool addConnections(DBObjectManager* db, const QDate& day)
{
    DBTransaction transaction;
    QSqlQuery records = db->getNewQuery();
    if (!records.exec(QStringLiteral("SELECT ID FROM Halvora ORDER BY ID")))
        return false;
    QList<int> recordIDs;
    while (records.next())
        recordIDs << records.value(0).toInt();
    QSqlQuery insert = db->getNewQuery();
    insert.prepare(
        QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, Notes, IsDeleted, "
                       "WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"));
    const QDateTime first(day.addDays(-7), QTime(0, 0), Qt::UTC);
    quint32 hash = 1;
    for (int recordID : std::as_const(recordIDs)) {
        for (int i = 0; i < connectionsPerPartner; ++i) {
            const QDateTime start = first.addSecs(qint64(i) * 2 * 3600 % (6 * 24 * 3600) + recordID);
            insert.addBindValue(BenchDatabase::uuidText());
            insert.addBindValue(start);
            insert.addBindValue(start.addSecs(3600));
            insert.addBindValue(i % 7 == 0 ? QStringLiteral("Comment %1").arg(i) : QString());
            insert.addBindValue(i % 3 == 0 ? QStringLiteral("alice") : QStringLiteral("bob"));
            insert.addBindValue(42.5);
            insert.addBindValue(hash++);
            insert.addBindValue(recordID);
            if (!BenchDatabase::exec(insert))
                return false;
        }
    }
    return true;
}

OptionsTab* pane = nullptr;
HVTreeWidgetItem* root = nullptr;
DBObjectManager* database = nullptr;
QDate firstDay;
QDate lastDay;

void fillConnections(benchmark::State& state)
{
    auto* table = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (auto _ : state)
        pane->selectedItemChanged(root);
    state.counters["rows"] = table->rowCount();
}

// The same connections with their partners' addresses and names, each value read.
void plainJoin(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = database->getNewQuery();
        query.prepare(QStringLiteral(
            "SELECT HalvoraConnection.*, Halvora.Address, Partner.Name FROM HalvoraConnection JOIN Halvora "
            "ON Halvora.ID = HalvoraConnection.Halvora_ID JOIN Partner ON Partner.ID = Halvora.Partner_ID "
            "WHERE HalvoraConnection.IsDeleted = 0 AND Partner.IsDeleted = 0 AND HalvoraConnection.Start >= "
            "? "
            "AND HalvoraConnection.Start < ?"));
        query.addBindValue(QDateTime(firstDay, QTime(0, 0)).toUTC());
        query.addBindValue(QDateTime(lastDay.addDays(1), QTime(0, 0)).toUTC());
        query.exec();
        rows = BenchDatabase::readEveryValue(query);
    }
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    BenchDatabase::Databases databases;
    DBObjectManager* filled = databases.open(partnerCount);
    const QDate today = QDate::currentDate();
    if (!filled || !addConnections(filled, today)) {
        std::fprintf(stderr, "the database could not be filled\n");
        return 1;
    }
    HVManager* window = run.openWindow();
    database = DBObjectManager::current();
    pane = window->findChild<OptionsTab*>(QStringLiteral("optionsWidget"));
    root = static_cast<HVTreeWidgetItem*>(
        window->findChild<HVTreeWidget*>(QStringLiteral("tree"))->topLevelItem(0));
    // The root shows its Connections page alone; the range is the fortnight before today.
    firstDay = today.addDays(-14);
    lastDay = today;
    pane->findChild<QDateEdit*>(QStringLiteral("dateEditFrom"))->setDate(firstDay);
    pane->findChild<QDateEdit*>(QStringLiteral("dateEditTo"))->setDate(lastDay);

    benchmark::RegisterBenchmark("fill_connections", fillConnections)
        ->Arg(partnerCount)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain_join", plainJoin)->Arg(partnerCount)->Unit(benchmark::kMillisecond);
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double fill = RatioReporter::of(times, "fill_connections");
        const double plain = RatioReporter::of(times, "plain_join");
        if (plain > 0)
            std::printf("%s partners, %d connections: Connections page of the root %.2f ms, plain join "
                        "%.2f ms, ratio %.1f\n",
                        size.c_str(), partnerCount * connectionsPerPartner, fill, plain, fill / plain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    run.closeWindow();
    return 0;
}
