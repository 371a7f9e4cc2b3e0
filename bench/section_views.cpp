// The section views of a plan added one by one (each new view numbered with
// the smallest free identifier, as the automatic section marks add them)
// and read from a plan file, 500, 2,000 and 8,000 views (16 times from the
// first to the last). Each should grow no faster than n log n: an exponent
// log(t(16n) / t(n)) / log(16) of at most 1.15.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_smoke.h"
#include "core/settings/section_view_settings.h"
#include "platform/streams.h"

namespace {

constexpr int cViews[] = {500, 2000, 8000};

std::unique_ptr<TDanmen> ViewAt(int I) {
    // Views at every module along X and Y in turn, as marks on grid lines.
    const double x = (I / 2) * 91000.0;
    return I % 2 == 0 ? TDanmen::CreateWith(0, 0, "軸組断面図Ｘ通り", x, -100000, x, 100000, 0, 0)
                      : TDanmen::CreateWith(1, 0, "軸組断面図Ｙ通り", -100000, x, 100000, x, 0, 0);
}

void BM_SectionViewAdd(benchmark::State& State) {
    const int n = cViews[State.range(0)];
    for (auto _ : State) {
        TList_TDanmen list;
        for (int i = 0; i < n; ++i) {
            auto v = ViewAt(i);
            list.Add(v);
        }
        // The same views again: each finds its equal.
        for (int i = 0; i < n; i += 4) {
            auto v = ViewAt(i);
            benchmark::DoNotOptimize(list.Add(v));
        }
        benchmark::DoNotOptimize(list.Count());
    }
    State.counters["views"] = n;
}
BENCHMARK(BM_SectionViewAdd)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_SectionViewLoad(benchmark::State& State) {
    const int n = cViews[State.range(0)];
    TMemoryStream file;
    {
        TList_TDanmen list;
        for (int i = 0; i < n; ++i) {
            auto v = ViewAt(i);
            list.Add(v);
        }
        list.Save(file);
    }
    for (auto _ : State) {
        file.SetPosition(0);
        TList_TDanmen list;
        list.Load(TDanmen::cSideVersion, true, file);
        benchmark::DoNotOptimize(list.Count());
    }
    State.counters["views"] = n;
}
BENCHMARK(BM_SectionViewLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

}  // namespace

BENCHMARK_MAIN();
