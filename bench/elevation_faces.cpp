// The elevation of the grid house at 14 x 10, 28 x 20 and 56 x 40 bays
// (16 times the bays from the first to the last) seen from its X side: the
// faces its members give, one by one, kept unless a nearer one covers them
// (the faces alone, as the elevation builder lays them out), and the whole
// elevation side in the union mode of the wind-pressure check. Each should
// grow no faster than n log n: an exponent log(t(16n) / t(n)) / log(16) of
// at most 1.15 between the first and the last size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "bench/bench_app.h"
#include "bench/bench_smoke.h"
#include "model/outlines/projected_faces.h"
#include "tests/support/houses/grid_house_runs.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{14, 10}, {28, 20}, {56, 40}};

struct TFace {
    TList_Point3D Points;
    TBox3D Box;
};

// The faces of the grid house seen from the side along X, in the order
// its member tables give them: the beams of both levels, the columns, the
// walls of both storeys, each table a bay at a time (the bays along X first,
// then those across the side, which show as bands at their nearer end).
// Along-position, height, depth; internal units.
std::vector<TFace> GridHouseFaces(TBays B) {
    constexpr double bay = 182000, w = 10500;
    std::vector<TFace> faces;
    auto rect = [&](double a1, double a2, double h1, double h2, double z) {
        TFace f;
        f.Points = TList_Point3D{{a1, h1, z}, {a2, h1, z}, {a2, h2, z}, {a1, h2, z}, {a1, h1, z}};
        f.Points.Extent(f.Box);
        faces.push_back(f);
    };
    auto bays = [&](double h1, double h2) {
        for (int j = 0; j <= B.Y; ++j)
            for (int i = 0; i < B.X; ++i) rect(i * bay, (i + 1) * bay, h1, h2, j * bay);
        for (int i = 0; i <= B.X; ++i)
            for (int j = 0; j < B.Y; ++j) rect(i * bay - w / 2, i * bay + w / 2, h1, h2, j * bay);
    };
    bays(311000, 335000);
    bays(601000, 625000);
    for (int i = 0; i <= B.X; ++i)
        for (int j = 0; j <= B.Y; ++j) rect(i * bay - w / 2, i * bay + w / 2, 45000, 625000, j * bay);
    bays(45000, 335000);
    bays(335000, 625000);
    return faces;
}

void BM_KeepUncoveredFace(benchmark::State& State) {
    const std::vector<TFace> faces = GridHouseFaces(cSizes[State.range(0)]);
    int32_t kept = 0;
    for (auto _ : State) {
        TKeptFaces k;
        for (const TFace& f : faces)
            if (KeepUncoveredFace(f.Box, k)) k.Add(f.Points, cElevationTagMembers, f.Box);
        kept = k.Count();
        benchmark::DoNotOptimize(kept);
    }
    State.counters["faces"] = static_cast<double>(faces.size());
    State.counters["kept"] = kept;
}
BENCHMARK(BM_KeepUncoveredFace)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_ElevationSideUnion(benchmark::State& State) {
    const TBays b = cSizes[State.range(0)];
    TGridHouseProject h(b.X, b.Y);
    int32_t faces = 0;
    for (auto _ : State) {
        TList_Face3D out;
        ElevationFaces(Model(), 0, 1, 0, 0, &out, cNoLowerLimit, cNoUpperLimit);
        faces = out.Count();
        benchmark::DoNotOptimize(faces);
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["faces"] = faces;
}
BENCHMARK(BM_ElevationSideUnion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
