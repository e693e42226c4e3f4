// What an import pass of the connection log costs: 1,000, 10,000 and 100,000 realistic lines imported
// into a fresh SQLite database, a second pass over the same file (every line known), and as the
// baseline a plain program reading and parsing the same lines, asking for each whether its hash is
// stored and inserting the same rows (partners with their ID records and Remote Desktop rows, the
// connections, the change log) by plain prepared statements in one transaction.
//
// Run: bench_import [--benchmark_filter=...]; after Google Benchmark's table it prints, per size, the
// three times and the ratios of both passes to the baseline.

#include "appsettings.h"
#include "benchlog.h"
#include "connectionimporter.h"
#include "connectionlogline.h"
#include "constants.h"
#include "cryptohelper.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "nativeapi.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// A program profile of its own (working folder with "hvmanager.ini") holding a new database.
class FreshDatabase {
public:
    FreshDatabase()
    {
        QDir::setCurrent(folder.path());
        {
            QSettings ini(gProfileFileName, QSettings::IniFormat);
            ini.setValue(gSettingProfile, gSettingProfile_Local);
            ini.setValue(QStringLiteral("standardRate"), QStringLiteral("40"));
        }
        AppSettings::Init();
        db = DBObjectManager::current();
    }
    ~FreshDatabase() { DBObjectManager::dispose(); }
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    DBObjectManager* db = nullptr;

private:
    QTemporaryDir folder;
};

// The log files, one per size, written once.
class LogFiles {
public:
    QString path(int lines)
    {
        auto found = paths.find(lines);
        if (found != paths.end())
            return found->second;
        const QString path = folder.filePath(QStringLiteral("connections-%1.txt").arg(lines));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(BenchLog::realisticLog(lines)) < 0)
            return QString();
        return paths.emplace(lines, path).first->second;
    }

private:
    QTemporaryDir folder;
    std::map<int, QString> paths;
};

LogFiles* logFiles = nullptr;

int importPass(const QString& path)
{
    QFile file(path);
    return ConnectionImporter::importConnections(file);
}

void firstPass(benchmark::State& state)
{
    const QString path = logFiles->path(int(state.range(0)));
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshDatabase>();
        state.ResumeTiming();
        stored = importPass(path);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["stored"] = stored;
}

void secondPass(benchmark::State& state)
{
    const QString path = logFiles->path(int(state.range(0)));
    const FreshDatabase fresh;
    importPass(path);
    int stored = 0;
    for (auto _ : state)
        stored = importPass(path);
    if (stored != 0)
        state.SkipWithError("the second pass stored lines");
    state.counters["stored"] = stored;
}

// What a plain program does with the same log: it reads and parses every line, asks the database with
// a prepared statement whether the line's hash is known, and inserts the same rows with prepared
// statements in one transaction: a partner, its ID record and its Remote Desktop row of default settings
// for every new ID (each stored password encrypted on its own, as the stored form salts each anew), then
// the connection, and the change log once at the end. Among 100,000 lines the 28-bit hash repeats a few
// dozen times; like the importer, the plain program skips a line whose hash is stored already.
int importPlainly(DBObjectManager* db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    DBTransaction transaction;
    QSqlQuery known = db->getNewQuery();
    known.prepare(QStringLiteral("SELECT ID FROM HalvoraConnection WHERE Hash = ?"));
    QSqlQuery partner = db->getNewQuery();
    partner.prepare(QStringLiteral("INSERT INTO Partner (UniqueID, DateModified, IsDeleted, IsFavorite) "
                                   "VALUES (?, ?, 0, 0)"));
    QSqlQuery record = db->getNewQuery();
    record.prepare(QStringLiteral("INSERT INTO Halvora (UniqueID, Address, Password, Partner_ID, M_ID, Q_ID) "
                                  "VALUES (?, ?, ?, ?, 1, 1)"));
    QSqlQuery settings = db->getNewQuery();
    settings.prepare(QStringLiteral(
        "INSERT INTO RemoteDesktop (UniqueID, Partner_ID, mainPassword, mainUseRDP, mainUseConsole, "
        "mainComputer, mainUser, mainDomain, dispRes, dispPosX, dispPosY, dispWidth, dispHeight, dispColors, "
        "dispFullscreen, dispCBar, dispSmartSizing, dispHVMAutoSize, resAudio, resKeyboard, resPrinter, "
        "resClipboard, resSmartCards, resCOM, resPoS, resDrives, resPnP, programFile, programPath, "
        "expWallpaper, expFonts, expAero, expWinMoveDraw, expAnimate, expThemes, expBitmapCache, "
        "expReconnect, advAuthenticationLevel, advTSGProfileUsageMethod, advTSGUsageMethod, "
        "advTSGCredentialsSource, advTSGServerName) VALUES (?, ?, ?, 0, 0, '', '', '', 5, 10, 10, 1295, "
        "1059, 4, 1, 1, 0, 1, 0, 2, 1, 1, 1, 0, 0, '', '', '', '', 0, 0, 0, 0, 0, 1, 1, 1, 2, 0, 2, 4, '')"));
    QSqlQuery connection = db->getNewQuery();
    connection.prepare(
        QStringLiteral("INSERT INTO HalvoraConnection (UniqueID, Start, Finish, IsDeleted, "
                       "WindowsUser, Price, Hash, Halvora_ID) VALUES (?, ?, ?, 0, ?, ?, ?, ?)"));
    QHash<QString, int> records;
    int stored = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const std::optional<ConnectionLogLine> session = ConnectionLogLine::parse(line);
        if (!session)
            continue;
        known.addBindValue(session->hash());
        if (!known.exec())
            return -1;
        const bool isKnown = known.next();
        known.finish();
        if (isKnown)
            continue;
        auto found = records.find(session->address);
        if (found == records.end()) {
            partner.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
            partner.addBindValue(QDateTime::currentDateTime());
            if (!partner.exec())
                return -1;
            record.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
            record.addBindValue(session->address);
            const int partnerID = DBObjectManager::lastInsertID(partner);
            settings.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
            settings.addBindValue(partnerID);
            settings.addBindValue(CryptoHelper::EncryptToHex(QString()));
            if (!settings.exec())
                return -1;
            record.addBindValue(CryptoHelper::EncryptToHex(QString()));
            record.addBindValue(partnerID);
            if (!record.exec())
                return -1;
            found = records.insert(session->address, DBObjectManager::lastInsertID(record));
        }
        connection.addBindValue(session->guid.toString(QUuid::WithBraces));
        connection.addBindValue(session->start);
        connection.addBindValue(session->finish);
        connection.addBindValue(session->user);
        connection.addBindValue(ConnectionImporter::calculatePrice(session->start, session->finish));
        connection.addBindValue(session->hash());
        connection.addBindValue(found.value());
        if (!connection.exec())
            return -1;
        ++stored;
    }
    QSqlQuery changeLog = db->getNewQuery();
    if (!changeLog.exec(QStringLiteral("DELETE FROM ChangeLog")) ||
        !changeLog.prepare(QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName, DateModified) "
                                          "VALUES (?, ?, ?)")))
        return -1;
    changeLog.addBindValue(QUuid::createUuid().toString(QUuid::WithBraces));
    changeLog.addBindValue(NativeAPI::getEnvironmentUserName());
    changeLog.addBindValue(QDateTime::currentDateTime());
    if (!changeLog.exec())
        return -1;
    return stored;
}

void baseline(benchmark::State& state)
{
    const QString path = logFiles->path(int(state.range(0)));
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshDatabase>();
        state.ResumeTiming();
        stored = importPlainly(fresh->db, path);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    if (stored < 0)
        state.SkipWithError("a plain statement failed");
    state.counters["stored"] = stored;
}

} // namespace

BENCHMARK(firstPass)
    ->Name("first_pass")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(secondPass)
    ->Name("second_pass")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(baseline)
    ->Name("baseline")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString startFolder = QDir::currentPath();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        LogFiles files;
        logFiles = &files;
        RatioReporter reporter([](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
            const double first = RatioReporter::of(times, "first_pass");
            const double second = RatioReporter::of(times, "second_pass");
            const double plain = RatioReporter::of(times, "baseline");
            if (plain > 0)
                std::printf("%s lines: first pass %.1f ms (%.1f x baseline), second pass %.1f ms (%.2f x "
                            "baseline), plain import %.1f ms\n",
                            size.c_str(), first, first / plain, second, second / plain, plain);
        });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        logFiles = nullptr;
    }
    benchmark::Shutdown();
    QDir::setCurrent(startFolder);
    return 0;
}
