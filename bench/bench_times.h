#pragma once

// A console reporter that also keeps each run's CPU time, so that a
// benchmark can check its targets at the end of the run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TCpuTimesReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, as the default reporter is.
    TCpuTimesReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& r : Runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                fMs[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    r.GetAdjustedCPUTime() * Milliseconds(r.time_unit);
        ConsoleReporter::ReportRuns(Runs);
    }
    // The CPU milliseconds of one iteration of "BM_Name" or "BM_Name/args";
    // false when it did not run.
    bool Ms(const std::string& Key, double& Out) const {
        const auto it = fMs.find(Key);
        if (it == fMs.end()) return false;
        Out = it->second;
        return true;
    }

private:
    static double Milliseconds(benchmark::TimeUnit U) {
        switch (U) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kSecond: return 1e3;
            default: return 1;
        }
    }
    std::map<std::string, double> fMs;
};
