// What a long connection log whose sessions are all stored costs: a database of 500 partners holding
// every session of a log of 100,000 and then 1,000,000 realistic lines (filled once per run by plain
// inserts, the log in the Halvora application's log folder), and
//
// - the pass over the whole log (ConnectionImporter::importConnections, as the import dialog and a log that
//   was replaced run it) against a plain program that reads the file, parses its lines (the importer's
//   own parse) and looks each up in the hashes and session GUIDs it read from the database in one
//   statement;
// - the import tick (ConnectionImporter::import) after the application added one line, against a plain
//   program that reads the log's bytes once (what any check that the lines read before are still there
//   must read), then parses the new line, looks up its hash and inserts the connection in a transaction;
// - the tick after a touch of the log (its date changed, nothing else), against the same plain program
//   without a new line: it reads the log's bytes and finds nothing to do;
// - at 1,000,000 lines, the start of the real main window (offscreen) until it is shown with its tree,
//   against the same start with the log taken out of the log folder: what the log adds to the start.
//
// Run: bench_longlog --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true; after Google
// Benchmark's table it prints per size the medians and their ratios. Filling the 1,000,000-line database
// takes about a minute; --benchmark_filter=/100000 runs the smaller size only.

#include "appsettings.h"
#include "benchlog.h"
#include "benchwindow.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "constants.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "ratioreporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

BenchWindowRun* run = nullptr;

QString logFolder()
{
    return QDir::homePath() + QStringLiteral("/Library/Logs/Halvora");
}

QString logPath()
{
    return logFolder() + QStringLiteral("/connections.txt");
}

// The profile and database of one log size, the log of that size in the log folder, and an importer that
// has read it (so that its ticks read on from where it ended, as at every tick after the start). The log
// of the other size waits beside it under another name.
class LongLogs {
public:
    // Opens the database of the benchmark's size, making it the first time; false with the benchmark
    // marked as failed.
    bool openFor(benchmark::State& state)
    {
        const int lines = int(state.range(0));
        if (lines != openLines && !open(lines)) {
            state.SkipWithError("the log or its database could not be made");
            return false;
        }
        return true;
    }

    ConnectionImporter* importer() { return current.get(); }
    int linesLogged() const { return logged.at(openLines); }
    void addLine()
    {
        BenchLog::appendRealisticLines(logPath(), logged[openLines], 1);
        ++logged[openLines];
    }

    void closeAll()
    {
        current.reset();
        DBObjectManager::dispose();
        openLines = 0;
    }

private:
    QString parkedLog(int lines) const { return logFolder() + QStringLiteral("/log-%1.txt").arg(lines); }

    bool open(int lines)
    {
        closeAll();
        if (inFolder != lines) {
            if (inFolder != 0)
                QFile::rename(logPath(), parkedLog(inFolder));
            QFile::rename(parkedLog(lines), logPath());
            inFolder = lines;
        }
        auto found = profiles.find(lines);
        const bool isNew = found == profiles.end();
        if (isNew)
            found = profiles.emplace(lines, std::make_unique<QTemporaryDir>()).first;
        QDir::setCurrent(found->second->path());
        {
            QSettings ini(gProfileFileName, QSettings::IniFormat);
            ini.setValue(gSettingProfile, gSettingProfile_Local);
            ini.setValue(QStringLiteral("standardRate"), QStringLiteral("40"));
        }
        AppSettings::Init();
        if (isNew) {
            std::fprintf(stderr, "making a log of %d lines and its database...\n", lines);
            QDir().mkpath(logFolder());
            QFile::remove(logPath());
            if (!BenchLog::appendRealisticLines(logPath(), 0, lines) ||
                !BenchLog::storeAsImported(DBObjectManager::current(), logPath()))
                return false;
            logged[lines] = lines;
        }
        openLines = lines;
        // The first importer of a size reads the log whole (no position is kept yet) and must find every
        // session stored; the others read on from where it ended.
        current = std::make_unique<ConnectionImporter>();
        QSqlQuery count = DBObjectManager::current()->getNewQuery();
        if (!isNew)
            return true;
        if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection")) || !count.next())
            return false;
        if (count.value(0).toInt() != lines)
            std::fprintf(stderr, "the importer found %d connections where the log has %d\n", count.value(0).toInt(),
                         lines);
        return count.value(0).toInt() == lines;
    }

    std::map<int, std::unique_ptr<QTemporaryDir>> profiles;
    std::map<int, int> logged;
    int openLines = 0;
    // The size whose log is the log folder's "connections.txt"; the others wait beside it.
    int inFolder = 0;
    std::unique_ptr<ConnectionImporter> current;
};

LongLogs* logs = nullptr;

void wholePass(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    int stored = 0;
    for (auto _ : state) {
        QFile file(logPath());
        stored = ConnectionImporter::importConnections(file);
    }
    if (stored != 0)
        state.SkipWithError("the pass stored lines");
}

// The plain pass: the stored hashes and session GUIDs in one statement, then every line parsed and looked
// up; the number of lines found stored.
int passPlainly()
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT Hash, UniqueID FROM HalvoraConnection")))
        return -1;
    QHash<quint32, QUuid> stored;
    while (query.next())
        stored.insert(quint32(query.value(0).toLongLong()), QUuid(query.value(1).toString()));
    query.finish();
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int found = 0;
    QByteArray rest;
    while (!file.atEnd()) {
        const QByteArray bytes = rest + file.read(1 << 20);
        const qsizetype end = bytes.lastIndexOf('\n');
        rest = bytes.sliced(end + 1);
        for (const QString& line : QString::fromUtf8(bytes.first(end)).split(QLatin1Char('\n'))) {
            const std::optional<ConnectionLogLine> session = ConnectionLogLine::parse(line);
            if (!session)
                continue;
            // A session whose line hash another took is stored under the next value of its own sequence.
            for (int attempt = 0;; ++attempt) {
                const auto known = stored.constFind(SessionHashes::candidate(*session, attempt));
                if (known == stored.cend())
                    break;
                if (known.value() == session->guid) {
                    ++found;
                    break;
                }
            }
        }
    }
    return found;
}

void plainPass(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    int found = 0;
    for (auto _ : state)
        found = passPlainly();
    state.counters["found"] = found;
}

void tickAfterALine(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    bool stored = false;
    for (auto _ : state) {
        state.PauseTiming();
        logs->addLine();
        state.ResumeTiming();
        stored = logs->importer()->import();
    }
    if (!stored)
        state.SkipWithError("the tick stored nothing");
}

void tickAfterATouch(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    bool stored = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile file(logPath());
            file.open(QIODevice::ReadOnly);
            file.setFileTime(QDateTime::currentDateTime().addSecs(logs->linesLogged() % 60 + 60),
                             QFileDevice::FileModificationTime);
        }
        state.ResumeTiming();
        stored = logs->importer()->import();
    }
    if (stored)
        state.SkipWithError("the tick after a touch stored something");
}

// The plain tick: the log's bytes read once, then with newLine the last line parsed, its hash looked up and
// the connection inserted in a transaction.
bool tickPlainly(bool newLine)
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray last;
    while (!file.atEnd()) {
        const QByteArray bytes = file.read(1 << 20);
        benchmark::DoNotOptimize(bytes.data());
        if (file.atEnd())
            last = bytes;
    }
    if (!newLine)
        return true;
    const qsizetype begin = last.lastIndexOf('\n', last.size() - 2) + 1;
    const std::optional<ConnectionLogLine> session =
        ConnectionLogLine::parse(QString::fromUtf8(last.sliced(begin)).chopped(1));
    if (!session)
        return false;
    DBObjectManager* db = DBObjectManager::current();
    DBTransaction transaction;
    QSqlQuery known = db->getNewQuery();
    known.prepare(QStringLiteral("SELECT UniqueID FROM HalvoraConnection WHERE Hash = ?"));
    // The first value of the session's sequence that no other session took.
    quint32 hash = 0;
    for (int attempt = 0;; ++attempt) {
        hash = SessionHashes::candidate(*session, attempt);
        known.addBindValue(hash);
        if (!known.exec())
            return false;
        const bool taken = known.next();
        if (taken && QUuid(known.value(0).toString()) == session->guid)
            return false;
        known.finish();
        if (!taken)
            break;
    }
    QSqlQuery insert = db->getNewQuery();
    insert.prepare(QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, IsDeleted, WindowsUser, "
                                  "Price, Hash, Halvora_ID) SELECT ?, ?, ?, 0, ?, ?, ?, ID FROM Halvora WHERE "
                                  "Address = ?"));
    insert.addBindValue(session->guid.toString(QUuid::WithBraces));
    insert.addBindValue(session->start);
    insert.addBindValue(session->finish);
    insert.addBindValue(session->user);
    insert.addBindValue(ConnectionImporter::calculatePrice(session->start, session->finish));
    insert.addBindValue(hash);
    insert.addBindValue(session->address);
    return insert.exec() && transaction.commit();
}

void plainTickAfterALine(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    bool done = false;
    for (auto _ : state) {
        state.PauseTiming();
        logs->addLine();
        // The importer reads the line at its next tick as well; the plain program's row must not keep it
        // out.
        state.ResumeTiming();
        done = tickPlainly(true);
        state.PauseTiming();
        QSqlQuery undo = DBObjectManager::current()->getNewQuery();
        undo.exec(QStringLiteral("DELETE FROM HalvoraConnection WHERE ID = (SELECT MAX(ID) FROM "
                                 "HalvoraConnection)"));
        logs->importer()->import();
        state.ResumeTiming();
    }
    if (!done)
        state.SkipWithError("the plain tick failed");
}

void plainTickAfterATouch(benchmark::State& state)
{
    if (!logs->openFor(state))
        return;
    for (auto _ : state)
        tickPlainly(false);
}

// The real window's start until it is shown with its tree (the selection delay stopped), with the log in
// the log folder or without it.
void startWindow(benchmark::State& state, bool withLog)
{
    if (!logs->openFor(state))
        return;
    const QString away = logPath() + QStringLiteral(".away");
    logs->closeAll();
    // The first start on a new database makes its backup; neither kind of start is timed with it.
    static bool backedUp = false;
    if (!backedUp) {
        run->openWindow();
        run->closeWindow();
        backedUp = true;
    }
    if (!withLog)
        QFile::rename(logPath(), away);
    for (auto _ : state) {
        HVManager* shown = run->openWindow();
        shown->findChild<QTimer*>(QStringLiteral("selectionTimer"))->stop();
        QCoreApplication::processEvents();
        state.PauseTiming();
        run->closeWindow();
        state.ResumeTiming();
    }
    if (!withLog)
        QFile::rename(away, logPath());
}

void startWithLog(benchmark::State& state)
{
    startWindow(state, true);
}

void startWithoutLog(benchmark::State& state)
{
    startWindow(state, false);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun windowRun(argc, argv);
    run = &windowRun;
    const QString startFolder = QDir::currentPath();
    {
        LongLogs made;
        logs = &made;
        for (const int lines : {100000, 1000000}) {
            for (const auto& [kind, function] :
                 {std::pair{"pass", &wholePass}, std::pair{"plain_pass", &plainPass},
                  std::pair{"tick_line", &tickAfterALine}, std::pair{"plain_tick_line", &plainTickAfterALine},
                  std::pair{"tick_touch", &tickAfterATouch}, std::pair{"plain_tick_touch", &plainTickAfterATouch}})
                benchmark::RegisterBenchmark(kind, function)->Arg(lines)->Iterations(1)->Unit(benchmark::kMillisecond);
        }
        for (const auto& [kind, function] :
             {std::pair{"start_log", &startWithLog}, std::pair{"start_nolog", &startWithoutLog}})
            benchmark::RegisterBenchmark(kind, function)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
        RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
            const auto pair = [&size, &times](const char* what, const char* kind, const char* plainKind) {
                const double program = RatioReporter::of(times, kind);
                const double plain = RatioReporter::of(times, plainKind);
                if (plain > 0)
                    std::printf("%s lines, %s: %.2f ms, plain %.2f ms, ratio %.2f\n", size.c_str(), what,
                                program, plain, program / plain);
            };
            pair("pass over the stored log", "pass", "plain_pass");
            pair("tick after one line", "tick_line", "plain_tick_line");
            pair("tick after a touch", "tick_touch", "plain_tick_touch");
            const double withLog = RatioReporter::of(times, "start_log");
            const double withoutLog = RatioReporter::of(times, "start_nolog");
            if (withoutLog > 0)
                std::printf("%s lines, start to the window with its tree: %.1f ms with the log, %.1f ms "
                            "without, %.1f ms more, ratio %.2f\n",
                            size.c_str(), withLog, withoutLog, withLog - withoutLog, withLog / withoutLog);
        });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        windowRun.closeWindow();
        made.closeAll();
        logs = nullptr;
    }
    benchmark::Shutdown();
    QDir::setCurrent(startFolder);
    return 0;
}
