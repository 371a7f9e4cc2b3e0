// Building model core: appends, address resolution and the model clear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/access/element_address.h"
#include "model/access/record_order_key.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// 100,000 elements spread over beams, columns, sills, joists and walls.
void FillMixed(int n) {
    TBeamRec b{};
    b.Line = TSegment2D{TPoint2D{0, 0}, TPoint2D{91000, 0}};
    TColmRec c{};
    TSillRec s{};
    s.Line = b.Line;
    TJoistRec j{};
    j.Line = b.Line;
    TWallRec w{};
    for (int i = 0; i < n; ++i) {
        switch (i % 5) {
            case 0: AddBeam(Model(), b, 0, 0); break;
            case 1: AddColm(Model(), c, false); break;
            case 2: AddSill(Model(), s); break;
            case 3: AddJoist(Model(), j); break;
            default: AddWall(Model(), w, 0, false, {}); break;
        }
    }
}

void BM_AppendMixed100k(benchmark::State& state) {
    for (auto _ : state) {
        TScopedModel m;
        FillMixed(100000);
        benchmark::DoNotOptimize(m->Beams.Count());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_AppendMixed100k)->Unit(benchmark::kMillisecond);

void BM_Resolve1M(benchmark::State& state) {
    TScopedModel m;
    FillMixed(100000);
    std::vector<Integer> ids;
    const int bases[] = {2, 6, 0, 5, 19};
    for (int i = 0; i < 1000000; ++i) {
        int k = static_cast<int>((int64_t(i) * 7919) % 100000);
        ids.push_back(bases[k % 5] * kOfsBaseStep + k / 5 + 1);
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (Integer id : ids) sum += ResolveMemberId(*m, id);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Resolve1M)->Unit(benchmark::kMillisecond);

void BM_ClearFullModel(benchmark::State& state) {
    TScopedModel m;
    for (auto _ : state) {
        state.PauseTiming();
        FillMixed(100000);
        state.ResumeTiming();
        ClearBuildingModel();
        ClearRoofData();
    }
}
BENCHMARK(BM_ClearFullModel)->Unit(benchmark::kMillisecond);

// The record-order key every reader of the results asks for, on 80,000
// members (16,000 posts and 16,000 beams): worked out again after a post was
// reached for writing (arg 1), and kept between two changes (arg 0), as
// every menu refresh asks for it.
void BM_PlanKey80k(benchmark::State& state) {
    TScopedModel m;
    FillMixed(80000);
    const bool changed = state.range(0) != 0;
    for (auto _ : state) {
        if (changed) m->Columns[1] = TColmRec(m->Columns[1]);
        benchmark::DoNotOptimize(PlanRecordOrderKey(*m));
    }
}
BENCHMARK(BM_PlanKey80k)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The key of every table and list a project file holds, made at every save
// and checked at every open with the results, on the same 80,000 members.
void BM_PlanTablesKey80k(benchmark::State& state) {
    TScopedModel m;
    FillMixed(80000);
    for (auto _ : state) benchmark::DoNotOptimize(PlanTablesKey(*m, {}));
}
BENCHMARK(BM_PlanTablesKey80k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
