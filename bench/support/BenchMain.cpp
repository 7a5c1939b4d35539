#include "BenchMain.h"

#include "gui/application/TApplication.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Repetitions give each benchmark a median; flags given on the command line still win.
const char *const DefaultFlags[] = {"--benchmark_repetitions=9",
                                    "--benchmark_report_aggregates_only=true"};

// The console output, plus each benchmark's median real time in nanoseconds.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e9;
    }

    void PrintRatios(const std::vector<Comparison> &comparisons) const
    {
        for (const Comparison &comparison : comparisons) {
            const auto benchmark = medians_.find(comparison.benchmark);
            const auto baseline = medians_.find(comparison.baseline);
            if (benchmark == medians_.end() || baseline == medians_.end())
                continue;
            std::printf("%s / %s: %.2f (medians %.0f ns / %.0f ns)\n", comparison.benchmark,
                        comparison.baseline, benchmark->second / baseline->second,
                        benchmark->second, baseline->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int RunBenchmarks(int argc, char **argv, const std::vector<Comparison> &comparisons)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    std::vector<char *> arguments{argv[0]};
    for (const char *flag : DefaultFlags)
        arguments.push_back(const_cast<char *>(flag));
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(comparisons);
    benchmark::Shutdown();
    return 0;
}
