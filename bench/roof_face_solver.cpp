// The roof face solver on a 20-edge hip roof: an L whose inner corner steps
// in eight 1.5 m stairs, every edge an eave line of slope 4 in 10. The sweeps
// compare every pair of faces, so the time grows with the square of the
// edges. Each iteration starts from the bare eave lines (not timed).
#include <benchmark/benchmark.h>

#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/roof_face_solver.h"

namespace {

std::vector<TPoint2D> SteppedL() {
    const double m = 100000;  // one metre in hundredths of a millimetre
    std::vector<TPoint2D> p = {{0, 0}, {20 * m, 0}, {20 * m, 8 * m}};
    double x = 20 * m, y = 8 * m;
    for (int s = 0; s < 8; ++s) {
        x -= 1.5 * m;
        p.push_back({x, y});
        y += 1.5 * m;
        p.push_back({x, y});
    }
    p.push_back({0, 20 * m});
    return p;  // 20 corners, counter-clockwise
}

void BuildBody(const std::vector<TPoint2D>& corners) {
    BuildingModel& model = Model();
    for (size_t i = 0; i < corners.size(); ++i) {
        TKetaRec k{};
        k.Floor = 1;
        k.RoofBodyID = 1;
        k.ID = NewKetaId(Model());
        k.SlopeNum = 400;
        k.SlopeDen = 1000;
        k.P1 = corners[i];
        k.P2 = corners[(i + 1) % corners.size()];
        AddKeta(Model(), k, "軒桁線");
    }
    TRoofBodyRec b{};
    b.Floor = 1;
    b.ID = 1;
    b.PointCount = static_cast<Integer>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) b.Outline.set(i, corners[i]);
    b.Outline.set(corners.size(), corners[0]);
    model.RoofBodies.Append(b);
}

void BM_SolveSteppedLHipRoof(benchmark::State& State) {
    const std::vector<TPoint2D> corners = SteppedL();
    for (auto _ : State) {
        State.PauseTiming();
        TScopedModel model;
        BuildBody(corners);
        State.ResumeTiming();
        SolveRoofFaces(Model(), 1, 1, 1, nullptr);
        benchmark::DoNotOptimize(model->RoofFaces.Count());
    }
}

}  // namespace

BENCHMARK(BM_SolveSteppedLHipRoof)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
