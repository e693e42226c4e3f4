// What the user waits for at the program's start: the real main window (built and shown on the offscreen
// platform) with its partner tree and the Connections page of "All partner" for this month, on databases
// of 10,000 and 50,000 partners in 100 groups (filled as for bench_finders) with a year of connections,
// against a plain program doing the same work in the same run: it opens the file, builds a plain tree of
// the same nodes (plaintree.h) and fills a plain table with this month's connections from one joined
// SELECT, and shows both.
//
// The window's 200 ms selection delay is not waited out: its timer is fired as soon as it runs, so the
// times compare work with work.
//
// Run: bench_startup [--benchmark_filter=...]; after Google Benchmark's table it prints per size both
// times and their ratio.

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

namespace {

constexpr int connectionCount = 100000;

// A year of connections up to today, spread evenly over the partners' ID records and the days, each an
// hour long, every seventh with a comment.
bool addConnections(DBObjectManager* db)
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
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 year = 365LL * 24 * 3600;
    for (int i = 0; i < connectionCount; ++i) {
        const QDateTime start = now.addSecs(-year + year * i / connectionCount);
        insert.addBindValue(BenchDatabase::uuidText());
        insert.addBindValue(start);
        insert.addBindValue(start.addSecs(3600));
        insert.addBindValue(i % 7 == 0 ? QStringLiteral("Comment %1").arg(i) : QString());
        insert.addBindValue(i % 3 == 0 ? QStringLiteral("alice") : QStringLiteral("bob"));
        insert.addBindValue(42.5);
        insert.addBindValue(quint32(i + 1));
        insert.addBindValue(recordIDs.at(int(qint64(i) * 7919 % recordIDs.size())));
        if (!BenchDatabase::exec(insert))
            return false;
    }
    return true;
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

void window(benchmark::State& state)
{
    if (databaseFor(state).isEmpty())
        return;
    int rows = 0;
    for (auto _ : state) {
        HVManager* shown = run->openWindow();
        auto* selection = shown->findChild<QTimer*>(QStringLiteral("selectionTimer"));
        if (selection->isActive())
            selection->start(0);
        auto* pane = shown->findChild<OptionsTab*>(QStringLiteral("optionsWidget"));
        auto* root = static_cast<HVTreeWidgetItem*>(
            shown->findChild<HVTreeWidget*>(QStringLiteral("tree"))->topLevelItem(0));
        if (!QTest::qWaitFor([&] { return pane->shownItem() == root; }, 60000))
            state.SkipWithError("the Connections page of the root was not shown");
        QCoreApplication::processEvents();
        state.PauseTiming();
        rows = pane->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount();
        run->closeWindow();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

// This month's connections with their partners' addresses and names, a row of the table each.
int fillPlainTable(const QSqlDatabase& db, QTableWidget* table)
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT HalvoraConnection.*, Halvora.Address, Partner.Name FROM HalvoraConnection JOIN Halvora ON "
        "Halvora.ID = HalvoraConnection.Halvora_ID JOIN Partner ON Partner.ID = Halvora.Partner_ID WHERE "
        "HalvoraConnection.IsDeleted = 0 AND Partner.IsDeleted = 0 AND HalvoraConnection.Start >= ? AND "
        "HalvoraConnection.Start < ?"));
    query.addBindValue(QDateTime(first, QTime(0, 0)).toUTC());
    query.addBindValue(QDateTime(first.addMonths(1), QTime(0, 0)).toUTC());
    query.exec();
    const QLocale locale;
    int row = 0;
    while (query.next()) {
        const QSqlRecord values = query.record();
        const QDateTime start = values.value(QStringLiteral("Start")).toDateTime();
        const QDateTime finish = values.value(QStringLiteral("Finish")).toDateTime();
        table->insertRow(row);
        const QStringList cells = {
            QStringLiteral("%1 (%2)").arg(values.value(QStringLiteral("Name")).toString(),
                                          values.value(QStringLiteral("Address")).toString()),
            locale.toString(start.toLocalTime(), QLocale::ShortFormat),
            locale.toString(finish.toLocalTime(), QLocale::ShortFormat),
            QTime(0, 0).addSecs(int(start.secsTo(finish))).toString(QStringLiteral("hh:mm:ss")),
            locale.toString(values.value(QStringLiteral("Price")).toDouble(), 'f', 2),
            values.value(QStringLiteral("WindowsUser")).toString(),
            values.value(QStringLiteral("Notes")).toString()};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        ++row;
    }
    table->resizeColumnsToContents();
    return row;
}

void plainProgram(benchmark::State& state)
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
            auto* table = new QTableWidget(0, 7);
            layout->addWidget(tree);
            layout->addWidget(table);
            PlainTree::build(db, tree);
            rows = fillPlainTable(db, table);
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

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    BenchDatabase::Databases filled;
    run = &windowRun;
    databases = &filled;
    for (const int partners : {10000, 50000}) {
        benchmark::RegisterBenchmark("window", window)
            ->Arg(partners)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("plain_program", plainProgram)
            ->Arg(partners)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
        const double shown = RatioReporter::of(times, "window");
        const double plain = RatioReporter::of(times, "plain_program");
        if (plain > 0)
            std::printf("%s partners, %d connections: window with tree and this month's page %.1f ms, plain "
                        "program %.1f ms, ratio %.1f\n",
                        size.c_str(), connectionCount, shown, plain, shown / plain);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windowRun.closeWindow();
    return 0;
}
