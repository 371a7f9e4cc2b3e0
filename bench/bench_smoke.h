#pragma once

// The tests run every benchmark once at its smallest size (bench/smoke_run.cmake),
// to see that it still builds and runs clean, not how fast: they set
// NUPERAKU_BENCH_SMOKE. The iteration counts and minimum times a benchmark
// asks for then come down to a single iteration, and the benchmarks with only
// one, large, size take a small one.

#include <benchmark/benchmark.h>

#include <cstdlib>

inline bool BenchSmokeRun() {
    static const bool smoke = std::getenv("NUPERAKU_BENCH_SMOKE") != nullptr;
    return smoke;
}

inline benchmark::IterationCount BenchIterations(benchmark::IterationCount N) { return BenchSmokeRun() ? 1 : N; }

// Any time is longer than this: the first iteration ends the run.
inline double BenchMinTime(double Seconds) { return BenchSmokeRun() ? 1e-9 : Seconds; }
