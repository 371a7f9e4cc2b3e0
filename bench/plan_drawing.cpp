// A full redraw of a plan of 5,000 members into a 1920 x 1080 back buffer:
// the module grid and DrawPlanAll, as the main window paints. The ground
// floor has columns, sills, walls, joists, openings and strip foundations in
// equal shares; the upper floor has beams with a joint at either end in
// place of the sills and foundations.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/large_plan.h"
#include "core/shapes/drawing_styles.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using namespace large_plan;

void Redraw(benchmark::State& State, int (*Build)(BuildingModel&), Byte Floor) {
    TScopedModel model;
    Build(*model);
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    TDrawPtnData pattern;
    list.GetPattern(1, pattern);
    InstallPlanDrawing();
    gGridDiv = 2;
    TQPaintBox box(1920, 1080);
    box.ZoomToWorldRect(false, -50000, -50000, kCellsX * kCell + 50000, kCellsY * kCell + 50000);
    TDrawParam p;
    p.Building = &*model;
    p.Floor = Floor;
    p.Layer = Floor;
    p.PtnData = pattern;
    p.Scale = 10000;
    p.PaintBox = &box;
    p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
    p.PixelSize = {1920, 1080};
    TVCLCanvas canvas(box.Canvas(), &box);
    for (auto _ : State) {
        DrawGridAxes(canvas, 0, p);
        DrawPlanAll(canvas, p);
    }
    State.counters["members"] = static_cast<double>(model->Columns.Count() + model->Sills.Count() +
                                                    model->Beams.Count() + model->Walls.Count() +
                                                    model->Joists.Count() + model->NunoKiso.Count() +
                                                    model->Openings.Count());
    UninstallPlanDrawing();
}

void BM_FullPlanRedraw(benchmark::State& State) { Redraw(State, BuildGroundPlan, 1); }
void BM_UpperPlanRedraw(benchmark::State& State) { Redraw(State, BuildUpperPlan, 2); }
BENCHMARK(BM_FullPlanRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpperPlanRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
