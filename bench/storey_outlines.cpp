// The storey outlines the calculation asks for (the 1F floor area, the
// wall-quantity diaphragm and the diaphragm of level 2) on the grid house at
// 28 x 20, 56 x 40, 80 x 55 and 112 x 78 bays (5,281 to about 80,000
// members). No target: the figures show how the outline grows with the
// house (k between two sizes: time ratio over member ratio, in logarithms).
#include <benchmark/benchmark.h>

#include "model/outlines/storey_outlines.h"
#include "tests/support/houses/grid_house.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{28, 20}, {56, 40}, {80, 55}, {112, 78}};

void BM_StoreyOutlines(benchmark::State& State) {
    const TBays b = cSizes[State.range(0)];
    TGridHouse h(b.X, b.Y);
    int32_t corners = 0;
    for (auto _ : State) {
        corners = 0;
        for (const Byte mode : {Byte(0), Byte(1), Byte(2)}) {
            TList_Point3D ring;
            StoreyOutline(Model(), mode, mode == 0 ? 1 : 2, &ring);
            corners += ring.Count();
        }
        benchmark::DoNotOptimize(corners);
    }
    State.counters["members"] = h.StructuralMembers();
    State.counters["corners"] = corners;
}
BENCHMARK(BM_StoreyOutlines)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
