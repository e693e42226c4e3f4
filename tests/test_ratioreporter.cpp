// The benchmarks' summary lines: each kind's time is the median of its repetitions, told by a real Google
// Benchmark run whose repetitions take times the test sets (manual timing), in an order that puts neither
// the median first nor last.

#include "ratioreporter.h"

#include <QList>
#include <QTest>

#include <sstream>

namespace {

// The times of the current case's repetitions, in milliseconds, by kind, taken in turn.
QMap<QString, QList<double>> repetitionTimes;
// How many repetitions each kind has finished in the current case; timedByTheTest reads it as the
// index into that kind's list, so the nth repetition reports the nth time.
QMap<QString, int> repetitionsDone;

// Each repetition runs one iteration (Iterations(1)), which reports its set time. SetIterationTime
// takes seconds, so 140 ms is passed as 0.14. The counter moves on once the loop ends, so the next
// repetition of the same kind takes the next time. An index past the list's end makes QList::value
// give 0.
void timedByTheTest(benchmark::State& state, const std::string& kind)
{
    // The kind arrives as the std::string bound at registration, "window" or "plain", and keys
    // both maps.
    const QString name = QString::fromStdString(kind);
    for (auto _ : state)
        state.SetIterationTime(repetitionTimes.value(name).value(repetitionsDone[name]) / 1e3);
    ++repetitionsDone[name];
}

} // namespace

class TestRatioReporter : public QObject {
    Q_OBJECT

private slots:
    // In every row both kinds have the same number of times, because one Repetitions count taken
    // from window serves both. The expected medians come from the sorted times. 140, 136, 151
    // sorts to 136, 140, 151, giving 140. 300, 200, 400, 250, 100 sorts to 100, 200, 250, 300,
    // 400, giving 250. With four times the two middle values are averaged: 10, 20, 30, 40 gives
    // 25, and 2, 4, 6, 8 gives 5.
    void summaryIsTheMedianOfTheRepetitions_data()
    {
        QTest::addColumn<QList<double>>("window");
        QTest::addColumn<QList<double>>("plain");
        QTest::addColumn<double>("windowMedian");
        QTest::addColumn<double>("plainMedian");
        QTest::addColumn<QString>("note");
        // With --benchmark_report_aggregates_only the reporter hears of the aggregates alone.
        QTest::addColumn<bool>("aggregatesOnly");
        QTest::newRow("three, the slowest last")
            << QList<double>{140, 136, 151} << QList<double>{50, 70, 60} << 140.0 << 60.0
            << "each time the median of its kind's 3 repetitions" << false;
        QTest::newRow("three, reported as aggregates only")
            << QList<double>{140, 136, 151} << QList<double>{50, 70, 60} << 140.0 << 60.0
            << "each time the median of its kind's 3 repetitions" << true;
        QTest::newRow("five, the fastest last")
            << QList<double>{300, 200, 400, 250, 100} << QList<double>{90, 110, 100, 120, 80} << 250.0
            << 100.0 << "each time the median of its kind's 5 repetitions" << false;
        QTest::newRow("four: the mean of the middle two")
            << QList<double>{10, 40, 20, 30} << QList<double>{8, 2, 4, 6} << 25.0 << 5.0
            << "each time the median of its kind's 4 repetitions" << false;
        QTest::newRow("one run") << QList<double>{42} << QList<double>{21} << 42.0 << 21.0
                                 << "one run of each kind" << false;
    }

    void summaryIsTheMedianOfTheRepetitions()
    {
        QFETCH(QList<double>, window);
        QFETCH(QList<double>, plain);
        QFETCH(double, windowMedian);
        QFETCH(double, plainMedian);
        QFETCH(QString, note);
        QFETCH(bool, aggregatesOnly);
        // The maps are globals that outlive a data row, so each row sets its own times and
        // restarts the counters from zero.
        repetitionTimes = {{QStringLiteral("window"), window}, {QStringLiteral("plain"), plain}};
        repetitionsDone.clear();

        // Registrations persist in the library between rows; without clearing, the previous rows'
        // benchmarks would run again and add summaries.
        benchmark::ClearRegisteredBenchmarks();
        // Arg(10000) makes the size the reporter keys its summary by "10000". Manual timing makes
        // the reported time the one set in timedByTheTest rather than the measured one.
        for (const char* kind : {"window", "plain"})
            benchmark::RegisterBenchmark(kind, timedByTheTest, std::string(kind))
                ->Arg(10000)
                ->Iterations(1)
                ->Repetitions(int(window.size()))
                ->UseManualTime()
                ->ReportAggregatesOnly(aggregatesOnly)
                ->Unit(benchmark::kMillisecond);

        // One entry per size that the reporter summarises; a second call for the same size would
        // overwrite the first.
        std::map<std::string, RatioReporter::MillisecondsByKind> summaries;
        RatioReporter reporter([&](const std::string& size, const RatioReporter::MillisecondsByKind& times) {
            summaries[size] = times;
        });
        // Both streams are captured, so the run prints nothing, and the summary line can be
        // searched for the row's note.
        std::ostringstream out;
        std::ostringstream errors;
        reporter.SetOutputStream(&out);
        reporter.SetErrorStream(&errors);
        benchmark::RunSpecifiedBenchmarks(&reporter);

        // Confirms every set time was consumed, so the median was taken over all of them and not
        // over a 0 read past the list.
        QCOMPARE(repetitionsDone.value(QStringLiteral("window")), int(window.size()));
        // Both kinds run at the single size 10000, so exactly one summary must arrive.
        QCOMPARE(summaries.size(), std::size_t(1));
        const RatioReporter::MillisecondsByKind& times = summaries["10000"];
        QVERIFY2(qAbs(RatioReporter::of(times, "window") - windowMedian) < 1e-6,
                 qPrintable(QString::number(RatioReporter::of(times, "window"))));
        QVERIFY2(qAbs(RatioReporter::of(times, "plain") - plainMedian) < 1e-6,
                 qPrintable(QString::number(RatioReporter::of(times, "plain"))));
        // On failure, the whole captured output is shown, so the actual summary line can be read.
        QVERIFY2(QString::fromStdString(out.str()).contains(note), out.str().c_str());
    }
};

// QTEST_APPLESS_MAIN, because the reporter needs no QApplication.
QTEST_APPLESS_MAIN(TestRatioReporter)
#include "test_ratioreporter.moc"
