#pragma once

// Google Benchmark's table, then one summary line per size, made by the benchmark program from the times
// of that size by kind. Runs are named "kind/size", as Google Benchmark names an argument run.
//
// A kind that ran several times (--benchmark_repetitions, or Repetitions()) is summed up by the median of
// its runs, so that one quick or slow run does not make the line; the reporter says so above the lines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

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
            if (run.error_occurred)
                continue;
            const double milliseconds =
                run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& kind = times[run.run_name.args][run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                kind.runs.push_back(milliseconds);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // With --benchmark_report_aggregates_only the repetitions come as their aggregates alone.
                kind.reportedMedian = milliseconds;
                kind.reportedRepetitions = std::size_t(run.repetitions);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\n" << repetitionsNote() << "\n";
        out.flush();
        for (const auto& [size, kinds] : times) {
            MillisecondsByKind medians;
            for (const auto& [kind, runs] : kinds)
                medians[kind] = runs.runs.empty() ? runs.reportedMedian : median(runs.runs);
            summary(size, medians);
        }
        std::fflush(stdout);
    }

    // The time of one kind, 0 when it did not run.
    static double of(const MillisecondsByKind& times, const char* kind)
    {
        const auto found = times.find(kind);
        return found == times.end() ? 0.0 : found->second;
    }

    // The middle one of the runs' times, or the mean of the middle two of an even number.
    static double median(std::vector<double> runs)
    {
        if (runs.empty())
            return 0.0;
        std::sort(runs.begin(), runs.end());
        const std::size_t middle = runs.size() / 2;
        return runs.size() % 2 ? runs[middle] : (runs[middle - 1] + runs[middle]) / 2;
    }

private:
    std::string repetitionsNote() const
    {
        std::size_t fewest = 0;
        std::size_t most = 0;
        for (const auto& [size, kinds] : times)
            for (const auto& [kind, runs] : kinds) {
                const std::size_t count = runs.runs.empty() ? runs.reportedRepetitions : runs.runs.size();
                fewest = fewest == 0 ? count : std::min(fewest, count);
                most = std::max(most, count);
            }
        if (most <= 1)
            return "Summary (one run of each kind):";
        const std::string count =
            fewest == most ? std::to_string(most) : std::to_string(fewest) + " to " + std::to_string(most);
        return "Summary (each time the median of its kind's " + count + " repetitions):";
    }

    // A kind's times at one size: its runs, or the median that Google Benchmark reported of them.
    struct Times {
        std::vector<double> runs;
        double reportedMedian = 0;
        std::size_t reportedRepetitions = 0;
    };

    Summary summary;
    std::map<std::string, std::map<std::string, Times>> times;
};
