// The plan editor's full redraw, 200 times in a row, of a plan of 5,000
// members on a 1920 x 1080 paint box at 1/100: background, sheet, grid axes
// and the plan tables, as the main window repaints. Reports the median
// frame time.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/large_plan.h"
#include "core/drawing_styles.h"
#include "drawing/grid_drawing.h"
#include "drawing/plan_drawing_service.h"
#include "editor/plan_redraw.h"
#include "editor/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"

namespace {

using namespace large_plan;

void BM_EditorRedraw(benchmark::State& State) {
    TScopedModel model;
    const int members = BuildGroundPlan(*model);
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    TDrawPtnData pattern;
    list.GetPattern(1, pattern);
    InstallPlanDrawing();
    gGridDiv = 2;
    gScale = 10000;
    gPaperNo = 3;  // A1横 holds the 31 x 23 m plan at 1/100
    TQPaintBox box(1920, 1080);
    TPlanViewWindow view;
    view.FitViewWindow(box, *model, true);
    TDrawParam p;
    p.Floor = 1;
    p.Layer = 1;
    p.PtnData = pattern;
    p.Scale = gScale;
    p.PaintBox = &box;
    p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
    p.PixelSize = {1920, 1080};
    TVCLCanvas canvas(box.Canvas(), &box);
    std::vector<double> frames;
    frames.reserve(200);
    for (auto _ : State) {
        const auto t0 = std::chrono::steady_clock::now();
        DrawPlanView(canvas, box, *model, p);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        frames.push_back(s);
        State.SetIterationTime(s);
    }
    // The first frame apart: it pays for what is made once (fonts, pens).
    if (!frames.empty()) State.counters["first_ms"] = frames.front() * 1000;
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        State.counters["median_ms"] = frames[frames.size() / 2] * 1000;
        State.counters["max_ms"] = frames.back() * 1000;
    }
    State.counters["members"] = members;
    UninstallPlanDrawing();
}
BENCHMARK(BM_EditorRedraw)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
