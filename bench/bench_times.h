#pragma once

// The reporter --benchmark_format picks, keeping each run's CPU time as well
// so that a benchmark can check its targets at the end of the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class TCpuTimesReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& C) override { return fShown->ReportContext(C); }
    // With repetitions, the least time of a benchmark: what another process
    // on a shared machine added to the others is not the benchmark's.
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& r : Runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const double ms = r.GetAdjustedCPUTime() * Milliseconds(r.time_unit);
                const auto [it, added] =
                    fMs.emplace(r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args), ms);
                if (!added) it->second = std::min(it->second, ms);
                for (const auto& [name, counter] : r.counters) fCounters[it->first][name] = counter.value;
            }
        fShown->ReportRuns(Runs);
    }
    void Finalize() override { fShown->Finalize(); }

    // The CPU milliseconds of one iteration of "BM_Name" or "BM_Name/args";
    // false when it did not run.
    bool Ms(const std::string& Key, double& Out) const {
        const auto it = fMs.find(Key);
        if (it == fMs.end()) return false;
        Out = it->second;
        return true;
    }

    // A counter of the last run of "BM_Name/args"; false when it has none.
    bool Counter(const std::string& Key, const std::string& Name, double& Out) const {
        const auto it = fCounters.find(Key);
        if (it == fCounters.end()) return false;
        const auto c = it->second.find(Name);
        if (c == it->second.end()) return false;
        Out = c->second;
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
    // The library's own, kept by it.
    benchmark::BenchmarkReporter* fShown = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, double> fMs;
    std::map<std::string, std::map<std::string, double>> fCounters;
};
