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

#include "core/drawing_styles.h"
#include "drawing/grid_drawing.h"
#include "drawing/plan_draw_pass.h"
#include "drawing/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/joint_store.h"

namespace {

using namespace plan_fixture;

std::string Label(char Axis, int N) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%d", Axis, N);
    return text;
}

// A 34 × 25 grid of 910 mm cells on the ground floor; every cell gets a
// column and members along its south and west sides until 5,000 are placed.
void BuildLargePlan(BuildingModel& M) {
    M.LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    AddStorey(M, 1);
    AddStorey(M, 2);
    constexpr int nx = 34, ny = 25;
    constexpr double cell = 91000;
    for (int i = 0; i <= nx; ++i) AddAxis(M.AxisPosX, i * cell, Label('X', i));
    for (int j = 0; j <= ny; ++j) AddAxis(M.AxisPosY, j * cell, Label('Y', j));
    gGridExtent = {0, 0, nx * cell, ny * cell};
    int members = 0;
    Integer wallId = 1;
    for (int j = 0; j < ny && members < 5000; ++j)
        for (int i = 0; i < nx && members < 5000; ++i) {
            const TPoint2D a{i * cell, j * cell}, east{(i + 1) * cell, j * cell}, north{i * cell, (j + 1) * cell};
            M.Columns.Append(Column(a, (i + j) % 5 == 0 ? 0 : 1, 1, 2));
            M.Sills.Append(Sill(a, east));
            M.Walls.Append(Wall(wallId++, a, north, 1, 2, (i + j) % 2));
            TJoistRec jr{};
            jr.Floor = 1;
            jr.Width = 4500;
            jr.Line = {{a.X + cell / 2, a.Y}, {a.X + cell / 2, a.Y + cell}};
            M.Joists.Append(jr);
            TNunoKisoRec k{};
            k.Width = 15000;
            k.Line = {a, east};
            M.NunoKiso.Append(k);
            TOpeningRec o{};
            o.WallID = wallId - 1;
            o.P1 = {a.X, a.Y + 20000};
            o.P2 = {a.X, a.Y + 60000};
            M.Openings.Append(o);
            members += 6;
        }
}

// Storey 2 of the same grid: columns, beams along the south and west sides
// of the cells (a dovetail at the start, hardware at the end), walls, joists
// and openings until 5,000 are placed.
void BuildUpperPlan(BuildingModel& M) {
    M.LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    AddStorey(M, 1);
    AddStorey(M, 2);
    constexpr int nx = 34, ny = 25;
    constexpr double cell = 91000;
    for (int i = 0; i <= nx; ++i) AddAxis(M.AxisPosX, i * cell, Label('X', i));
    for (int j = 0; j <= ny; ++j) AddAxis(M.AxisPosY, j * cell, Label('Y', j));
    gGridExtent = {0, 0, nx * cell, ny * cell};
    const Double none[7] = {};
    int members = 0;
    Integer wallId = 1;
    for (int j = 0; j < ny && members < 5000; ++j)
        for (int i = 0; i < nx && members < 5000; ++i) {
            const TPoint2D a{i * cell, j * cell}, east{(i + 1) * cell, j * cell}, north{i * cell, (j + 1) * cell};
            M.Columns.Append(Column(a, 1, 1, 2));
            for (const TPoint2D& to : {east, north}) {
                TBeamRec b = Beam(a, to, 2, 0);
                b.JointNo1 = M.Kana[AddKanaRec(0, 2, 1, none, 0, 0, 0, -1, -1, 0, 0, 0)].JointNo;
                b.JointNo2 = M.Kana[AddKanaRec(0, 1, 0, none, 0, 0, 0, -1, -1, 0, 0, 0)].JointNo;
                M.Beams.Append(b);
            }
            M.Walls.Append(Wall(wallId++, a, north, 2, 3, (i + j) % 2));
            TJoistRec jr{};
            jr.Floor = 2;
            jr.Width = 4500;
            jr.Line = {{a.X + cell / 2, a.Y}, {a.X + cell / 2, a.Y + cell}};
            M.Joists.Append(jr);
            TOpeningRec o{};
            o.WallID = wallId - 1;
            o.P1 = {a.X, a.Y + 20000};
            o.P2 = {a.X, a.Y + 60000};
            M.Openings.Append(o);
            members += 6;
        }
}

void Redraw(benchmark::State& State, void (*Build)(BuildingModel&), Byte Floor) {
    TScopedModel model;
    Build(*model);
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    TDrawPtnData pattern;
    list.GetPattern(1, pattern);
    InstallPlanDrawing();
    gGridDiv = 2;
    TQPaintBox box(1920, 1080);
    box.ZoomToWorldRect(false, -50000, -50000, 34 * 91000 + 50000, 25 * 91000 + 50000);
    TDrawParam p;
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

void BM_FullPlanRedraw(benchmark::State& State) { Redraw(State, BuildLargePlan, 1); }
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
