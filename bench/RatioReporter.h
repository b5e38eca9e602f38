#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Prints as the console reporter does and keeps each run's real time per iteration in
// nanoseconds, so a program can print how an engine path compares with the plain code beside it
// in the same run. Runs are keyed by the benchmark's name, followed by "/" and its arguments
// when it has any ("BM_EngineFrame/1").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const std::string& args = run.run_name.args;
                const std::string key =
                    args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
                m_nanoseconds[key] = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Empty when that benchmark did not run (filtered out) or took no time.
    std::optional<double> Nanoseconds(const std::string& key) const {
        const auto found = m_nanoseconds.find(key);
        if (found == m_nanoseconds.end() || found->second <= 0.0) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    static double NanosecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1.0;
        }
    }

    std::map<std::string, double> m_nanoseconds;
};

// The body of a benchmark program's main: runs what the command line selects, then lets
// `printRatios` print its comparisons from the times kept.
inline int RunWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& printRatios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
