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

#include "core/drawing_styles.h"
#include "drawing/grid_drawing.h"
#include "drawing/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/plan_redraw.h"
#include "editor/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"

namespace {

using namespace plan_fixture;

std::string Label(char Axis, int N) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%d", Axis, N);
    return text;
}

// A 34 x 25 grid of 910 mm cells; every cell gets a column and members
// along its south and west sides until 5,000 are placed.
int BuildLargePlan(BuildingModel& M) {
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
    return members;
}

void BM_EditorRedraw(benchmark::State& State) {
    TScopedModel model;
    const int members = BuildLargePlan(*model);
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
