// The member information pass (update button and tally) over the 5,004-member
// upper plan with a machining stand-in: every end's connection search is
// quadratic in the members. Target: 2 s.
#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "editor/plan/member_info_refresh.h"
#include "model/services/edit_services.h"
#include "model/tables/scoped_model_testing.h"

namespace {

struct TFixedLengths : IModelMachining {
    TKakoSummary MakeKakoSummary(Integer) override { return {}; }
    std::string MachiningNameOf(Integer) override { return ""; }
    void MachiningLengths(const std::vector<Integer>& Ofs, std::vector<Double>& L) override {
        L.assign(Ofs.size(), 910);
    }
};

void BM_MemberInfoPassLargePlan(benchmark::State& State) {
    TScopedModel model;
    const int members = large_plan::BuildUpperPlan(*model);
    TFixedLengths lengths;
    SetModelMachining(&lengths);
    for (auto _ : State) benchmark::DoNotOptimize(RefreshMemberInfo(nullptr));
    SetModelMachining(nullptr);
    State.counters["members"] = members;
}
BENCHMARK(BM_MemberInfoPassLargePlan)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
