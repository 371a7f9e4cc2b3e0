// The perspective of the large plan: the scene of its 5,000 members built by
// the box builders (a column, a sill, a wall, a joist-like beam, a footing
// and a beam per cell), and one wireframe render at 1920 x 1080.

#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "views/pers/persp_navigation.h"

namespace {

void BuildLargeScene(TPerspScene& S) {
    S.Clear();
    S.Levels.LevelZ = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    int16_t n = 1;
    large_plan::EachCell(6, [&](const TPoint2D& a, const TPoint2D& east, const TPoint2D& north, Integer, int) {
        S.AddPostBox(a, 1, 2, 0, 0, n, 432, 12, 0, 0, 0, 10500, 10500);
        S.AddBeamBox(a, east, 1, 0, 0, n, 447, 14, 0, 0, 10500, 10500);
        S.AddWallBox(a, north, 1, 0, 0, n, 449, 30, 2, 0, 0, 12000);
        S.AddBeamBox({a.X + large_plan::kCell / 2, a.Y}, {a.X + large_plan::kCell / 2, north.Y}, 1, 0, 0, n, 472,
                     20, 0, 0, 4500, 4500);
        S.AddBeamBox(a, east, 0, 0, 0, n, 489, 40, 0, 0, 40000, 15000);
        S.AddBeamBox(a, east, 2, 0, 0, n, 444, 21, 0, 0, 24000, 10500);
        ++n;
    });
}

void BM_PerspectiveSceneBuild(benchmark::State& State) {
    TPerspScene s;
    for (auto _ : State) {
        BuildLargeScene(s);
        benchmark::DoNotOptimize(s.Faces.data());
    }
    State.counters["faces"] = double(s.Faces.size());
}
BENCHMARK(BM_PerspectiveSceneBuild)->Unit(benchmark::kMillisecond);

void BM_PerspectiveWireframe(benchmark::State& State) {
    TPerspRenderer r;
    BuildLargeScene(r.Scene);
    r.Cam.ViewWidth = 1920, r.Cam.ViewHeight = 1080;
    TPerspNavigator nav(r);
    nav.XAxisDeg = 20, nav.ZAxisDeg = 30, nav.FormWidth = 1920;
    nav.Reset();
    ResizeCamera(r.Cam, 1920, 1080, 1920);
    TQPaintBox box(1920, 1080);
    box.ZoomToWorldRect(true, r.Cam.ClipLeft, r.Cam.ClipBottom, r.Cam.ClipRight, r.Cam.ClipTop);
    TVCLCanvas canvas(box.Canvas(), &box);
    for (auto _ : State) {
        r.UpdateView();
        r.Render(canvas, TPerspMode::Wireframe, clWhite);
    }
}
BENCHMARK(BM_PerspectiveWireframe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
