// The perspective of the large plan: its scene built from the model (5,000
// ground-floor members and the grid axes) and one wireframe render at
// 1920 x 1080.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "bench/large_plan.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "views/pers/persp_build.h"
#include "views/pers/persp_navigation.h"

namespace {

// Builds the large plan once per benchmark, then times either turning it into a scene or drawing a
// finished scene. M is constructed before the constructor body runs, so the scoped model is in
// place when the floor data and plan are filled in. It lives as long as this struct, which must
// outlast the scene builds that read it.
struct TLargeScene {
    TScopedModel M;
    TPerspBuildOptions O;
    TLargeScene() {
        OpenBuildInfo().FloorCount = 2;
        OpenBuildInfo().BL = {0, 50000, 280000, 280000, 0, 0, 0};
        large_plan::BuildGroundPlan(*M);
        O.Visible.fill(true);
        O.ReadNotation = false;
    }
};

void BM_PerspectiveSceneBuild(benchmark::State& State) {
    TLargeScene l;
    TPerspScene s;
    for (auto _ : State) {
        BuildPerspScene(s, *l.M, l.O);
        // The same scene object is built anew in each iteration; the counters below describe the
        // last build.
        benchmark::DoNotOptimize(s.Faces.data());
    }
    State.counters["elements"] = double(s.Elems.size());
    State.counters["faces"] = double(s.Faces.size());
}
BENCHMARK(BM_PerspectiveSceneBuild)->Unit(benchmark::kMillisecond);

void BM_PerspectiveWireframe(benchmark::State& State) {
    TLargeScene l;
    TPerspRenderer r;
    BuildPerspScene(r.Scene, *l.M, l.O);
    r.Cam.ViewWidth = 1920, r.Cam.ViewHeight = 1080;
    TPerspNavigator nav(r);
    nav.XAxisDeg = 20, nav.ZAxisDeg = 30, nav.FormWidth = 1920;
    nav.Reset();
    ResizeCamera(r.Cam, 1920, 1080, 1920);
    TQPaintBox box(1920, 1080);
    // The zoom copies the camera's clip bounds, so it has to come after the reset and the resize;
    // earlier it would frame the old bounds.
    box.ZoomToWorldRect(true, r.Cam.ClipLeft, r.Cam.ClipBottom, r.Cam.ClipRight, r.Cam.ClipTop);
    TVCLCanvas canvas(box.Canvas(), &box);
    for (auto _ : State) {
        // The view update is timed together with the drawing, though the camera settings stay the
        // same between frames.
        r.UpdateView();
        r.Render(canvas, TPerspMode::Wireframe, clWhite);
    }
    State.counters["faces"] = double(r.Scene.Faces.size());
}
BENCHMARK(BM_PerspectiveWireframe)->Unit(benchmark::kMillisecond);

}  // namespace

// Label plates draw text: the fonts need a GUI application.
int main(int argc, char** argv) {
    // Qt picks its platform when the application object is constructed, so this must come first. A
    // platform the user has already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
