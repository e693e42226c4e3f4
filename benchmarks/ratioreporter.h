#pragma once

// Google Benchmark's table, then one summary line per size, made by the benchmark program from the times
// of that size by kind. Runs are named "kind/size", as Google Benchmark names an argument run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using MillisecondsByKind = std::map<std::string, double>;
    using Summary = std::function<void(const std::string& size, const MillisecondsByKind& times)>;

    // Colours only on a terminal, so that a saved report stays plain text.
    explicit RatioReporter(Summary summary)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), summary(std::move(summary))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.benchmark_name();
            const std::size_t kindEnd = name.find('/');
            const std::size_t sizeEnd = name.find('/', kindEnd + 1);
            times[name.substr(kindEnd + 1, sizeEnd - kindEnd - 1)][name.substr(0, kindEnd)] =
                run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const auto& [size, kinds] : times)
            summary(size, kinds);
    }

    // The time of one kind, 0 when it did not run.
    static double of(const MillisecondsByKind& times, const char* kind)
    {
        const auto found = times.find(kind);
        return found == times.end() ? 0.0 : found->second;
    }

private:
    Summary summary;
    std::map<std::string, MillisecondsByKind> times;
};
