// One column and one beam placed into the upper floor of the 5,004-member
// plan: every placement walks the tables. Each iteration builds the plan
// afresh (not timed).
#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "model/generation/beam_placement.h"
#include "model/generation/column_placement.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using namespace large_plan;

void BM_PlaceColumn(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        TScopedModel model;
        BuildUpperPlan(*model);
        State.ResumeTiming();
        // Mid-span of the beam along y = 910 mm, through levels 1 to 3: cuts it.
        const Integer r = PlaceColumnOrStrut(*model, model->Columns.Count(), {45500 + 5 * kCell, 10 * kCell},
                                             {45500 + 5 * kCell, 10 * kCell}, 0, 0, 0, 10500, 10500, 0, 0, 1, 3, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, false);
        benchmark::DoNotOptimize(r);
    }
}

void BM_PlaceBeam(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        TScopedModel model;
        BuildUpperPlan(*model);
        State.ResumeTiming();
        // Across ten cells halfway between two beam rows: cut at every beam it crosses.
        const TPoint2D a{0, 10.5 * kCell}, b{10 * kCell, 10.5 * kCell};
        const Integer n = PlaceBeam(Model(), 2, TElementKindSet{1, 15, 2, 88, 89}, a, b, a, b, 0, 0, 0, 0, 2, 10500,
                                    24000, 0, 0, 0, 0);
        benchmark::DoNotOptimize(n);
    }
}

}  // namespace

BENCHMARK(BM_PlaceColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceBeam)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
