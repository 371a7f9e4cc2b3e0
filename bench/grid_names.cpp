// Grid-address names (番付), settings held as the NC output holds them: of
// both ends of every column, beam and wall of a grid house plan of 14 x 10,
// 28 x 20 and 56 x 40 bays, and of every axis of a plan of 100, 400 and
// 1,600 axes each way, as the calculation names its lines. A name should
// cost the same whatever the number of axes: from the first size to the
// last (16 times the bays, 16 times the axes) an exponent
// log(t(16n) / t(n)) / log(16) of at most 1.15.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_smoke.h"
#include "drawing/tests/plan_fixture.h"
#include "model/access/grid_address_names.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_cache.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{14, 10}, {28, 20}, {56, 40}};
constexpr double cBay = 182000;

// Columns at the crossings; a beam and a wall on every bay of every grid
// line, each named at both ends.
std::vector<TPoint2D> MemberEnds(TBays B) {
    std::vector<TPoint2D> ends;
    for (int i = 0; i <= B.X; ++i)
        for (int j = 0; j <= B.Y; ++j) ends.push_back({i * cBay, j * cBay});
    for (int member = 0; member < 2; ++member) {
        for (int j = 0; j <= B.Y; ++j)
            for (int i = 0; i < B.X; ++i) {
                ends.push_back({i * cBay, j * cBay});
                ends.push_back({(i + 1) * cBay, j * cBay});
            }
        for (int i = 0; i <= B.X; ++i)
            for (int j = 0; j < B.Y; ++j) {
                ends.push_back({i * cBay, j * cBay});
                ends.push_back({i * cBay, (j + 1) * cBay});
            }
    }
    return ends;
}

void BM_GridAddressNames(benchmark::State& State) {
    const TBays b = cSizes[State.range(0)];
    TScopedModel m;
    m->ModuleLength = 91000;
    for (int i = 0; i <= b.X; ++i) plan_fixture::AddAxis(m->AxisPosX, i * cBay, "X" + std::to_string(i + 1));
    for (int j = 0; j <= b.Y; ++j) plan_fixture::AddAxis(m->AxisPosY, j * cBay, "Y" + std::to_string(j + 1));
    const std::vector<TPoint2D> ends = MemberEnds(b);
    const TSettingsFilesHeld held;
    size_t bytes = 0;
    for (auto _ : State) {
        bytes = 0;
        for (const TPoint2D& p : ends) {
            Byte xi = 0, yi = 0;
            std::string x, y;
            GridAddressName(*m, p, xi, yi, x, 10, y, 10);
            bytes += x.size() + y.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    State.counters["names"] = static_cast<double>(ends.size());
}
BENCHMARK(BM_GridAddressNames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_GridAxisNames(benchmark::State& State) {
    const int axes = 100 << (2 * State.range(0));
    TScopedModel m;
    m->ModuleLength = 91000;
    for (int i = 0; i < axes; ++i) {
        plan_fixture::AddAxis(m->AxisPosX, i * 91000.0, "X" + std::to_string(i + 1));
        plan_fixture::AddAxis(m->AxisPosY, i * 91000.0, "Y" + std::to_string(i + 1));
    }
    const TSettingsFilesHeld held;
    size_t bytes = 0;
    for (auto _ : State) {
        bytes = 0;
        for (int i = 0; i < axes; ++i)
            for (const TPoint2D p : {TPoint2D{i * 91000.0, 0}, TPoint2D{0, i * 91000.0}}) {
                Byte xi = 0, yi = 0;
                std::string x, y;
                GridAddressName(*m, p, xi, yi, x, 255, y, 255);
                bytes += x.size() + y.size();
            }
        benchmark::DoNotOptimize(bytes);
    }
    State.counters["names"] = 2.0 * axes;
}
BENCHMARK(BM_GridAxisNames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

}  // namespace

BENCHMARK_MAIN();
