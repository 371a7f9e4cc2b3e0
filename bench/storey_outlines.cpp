// The storey outlines the calculation asks for (the 1F floor area, the
// wall-quantity diaphragm and the diaphragm of level 2) on the grid house at
// 28 x 20, 56 x 40, 80 x 55 and 112 x 78 bays (5,281 to about 80,000
// members); and the floor area of a house of as many bays whose south side
// steps in and out every bay, so that its outline has a corner for every
// bay of that side. No target: the figures show how the outline grows with
// the house (k between two sizes: time ratio over member ratio, in
// logarithms).
#include <benchmark/benchmark.h>

#include <algorithm>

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

// X x Y bays of 1,820 mm, a post at every crossing inside; the walls round
// it, the south side one bay deeper under every other bay.
void SteppedHouse(TExtractHouse& H, int X, int Y) {
    constexpr double b = 1820;
    const auto low = [](int i) { return i % 2 == 0 ? 0.0 : b; };
    for (int i = 0; i < X; ++i) {
        H.Wall(i * b, low(i), (i + 1) * b, low(i), 1);
        if (i + 1 < X && low(i) != low(i + 1)) H.Wall((i + 1) * b, low(i), (i + 1) * b, low(i + 1), 1);
        H.Wall(i * b, Y * b, (i + 1) * b, Y * b, 1);
    }
    H.Wall(0, low(0), 0, Y * b, 1);
    H.Wall(X * b, low(X - 1), X * b, Y * b, 1);
    for (int i = 0; i <= X; ++i)
        for (int j = 0; j <= Y; ++j) {
            const double lo = std::min(low(std::max(i - 1, 0)), low(std::min(i, X - 1)));
            if (j * b >= lo) H.Column(i * b, j * b, 1, 2);
        }
}

void BM_SteppedFloorArea(benchmark::State& State) {
    const TBays b = cSizes[State.range(0)];
    TExtractHouse h;
    SteppedHouse(h, b.X, b.Y);
    int32_t corners = 0;
    for (auto _ : State) {
        TList_Point3D ring;
        StoreyOutline(Model(), 0, 1, &ring);
        corners = ring.Count();
        benchmark::DoNotOptimize(corners);
    }
    State.counters["posts"] = Model().Columns.Count();
    State.counters["corners"] = corners;
}
BENCHMARK(BM_SteppedFloorArea)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
