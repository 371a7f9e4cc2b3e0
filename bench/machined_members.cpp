// The machined-member list: built on every project load, so the 5,004
// members of the large plan must take well under 100 ms.
#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "machining/machined_members.h"
#include "model/tables/scoped_model_testing.h"

namespace {

void BM_ListMachinedMembersLargePlan(benchmark::State& state) {
    TScopedModel m;
    const int members = large_plan::BuildGroundPlan(*m);
    TProcessKindSet kinds;
    for (int k = 0; k < 45; ++k) kinds.Include(k);
    for (auto _ : state) {
        TMachinedMemberList list;
        benchmark::DoNotOptimize(ListMachinedMembersOfKind(Model(), static_cast<uint8_t>(state.range(0)), kinds, list));
    }
    state.counters["members"] = members;
}
BENCHMARK(BM_ListMachinedMembersLargePlan)->Arg(3)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
