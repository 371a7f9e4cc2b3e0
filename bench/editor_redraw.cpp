// The plan editor's full redraw, 200 times in a row, of a plan of 5,000
// members on a 1920 x 1080 paint box at 1/100: background, sheet, grid axes
// and the plan tables, as the main window repaints. A new window (paint box
// and canvas) opens every 50 frames and its first frame counts with the
// others; the process's first frame, which makes the plan's fonts at their
// sizes, is one of them. Reports the median and the worst frame, in
// wall-clock time and in the thread's processor time (on a shared machine
// the wall clock also counts the time other processes held the processor),
// and the page faults, waits and preemptions of the worst frame.
//
// With --image=FOLDER it writes the frames of the ground and the upper
// plan, whole and zoomed in, with and without the column joint labels, as
// PNG files instead (before and after a change of the drawing they must be
// equal byte for byte).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_smoke.h"
#include "bench/large_plan.h"
#include "core/shapes/drawing_styles.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/plan/plan_drawing_service.h"
#include "editor/view/plan_redraw.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/bitmap.h"

namespace {

using namespace large_plan;

constexpr int kFramesPerWindow = 50;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Page faults, waits and preemptions of the thread so far: a slow frame
// that faulted in fresh memory, waited for something or lost the processor
// to another process shows it.
struct TThreadEvents {
    long Faults = 0, Waits = 0, Preempted = 0;
};

TThreadEvents ThreadEvents() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {u.ru_minflt + u.ru_majflt, u.ru_nvcsw, u.ru_nivcsw};
}

// Median and worst of a list of frame times, in milliseconds.
void Report(benchmark::State& State, std::vector<double> Frames, const std::string& Prefix) {
    if (Frames.empty()) return;
    std::sort(Frames.begin(), Frames.end());
    State.counters[Prefix + "median_ms"] = Frames[Frames.size() / 2] * 1000;
    State.counters[Prefix + "max_ms"] = Frames.back() * 1000;
}

TDrawPtnData Pattern() {
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    TDrawPtnData pattern;
    list.GetPattern(1, pattern);
    return pattern;
}

// A plan window: its paint box fitted to the plan and the canvas on it.
struct TBenchWindow {
    TQPaintBox Box{1920, 1080};
    TDrawParam Params;
    std::unique_ptr<TVCLCanvas> Canvas;

    TBenchWindow(BuildingModel& M, const TDrawPtnData& Pattern, Byte Floor, double Zoom = 1) {
        TPlanViewWindow view;
        view.FitViewWindow(Box, M, true);
        if (Zoom != 1) {
            const double cx = (Box.GetWorldRect(0) + Box.GetWorldRect(2)) / 2;
            const double cy = (Box.GetWorldRect(1) + Box.GetWorldRect(3)) / 2;
            Box.ZoomAtScale(cx, cy, Box.Scale() / Zoom);
        }
        Params.Building = &M;
        Params.Floor = Floor;
        Params.Layer = Floor;
        Params.PtnData = Pattern;
        Params.Scale = gScale;
        Params.PaintBox = &Box;
        Params.WorldRect = {Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2), Box.GetWorldRect(3)};
        Params.PixelSize = {1920, 1080};
        Canvas = std::make_unique<TVCLCanvas>(Box.Canvas(), &Box);
    }
    void Draw(BuildingModel& M) { DrawPlanView(*Canvas, Box, M, Params); }
};

void SetSheet() {
    gGridDiv = 2;
    gScale = 10000;
    gPaperNo = 3;  // A1横 holds the 31 x 23 m plan at 1/100
}

// Item 178: the joints at every column, head over foot, as a designer
// checking the joints views the plan.
constexpr int32_t cColumnJointLabels = 178;

// Labels are drawn at columns with an address, as a saved plan's columns have.
void ShowColumnJointLabels(BuildingModel& M, TDrawPtnData& Pattern) {
    Pattern.Params[cColumnJointLabels].Visible = true;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        TColmRec c = M.Columns[i];
        c.ID = i;
        M.Columns[i] = c;
    }
}

void EditorRedraw(benchmark::State& State, bool JointLabels) {
    TScopedModel model;
    const int members = BuildGroundPlan(*model);
    TDrawPtnData pattern = Pattern();
    if (JointLabels) ShowColumnJointLabels(*model, pattern);
    InstallPlanDrawing();
    SetSheet();
    std::unique_ptr<TBenchWindow> window;
    std::vector<double> frames, cpu;
    std::vector<TThreadEvents> events;
    frames.reserve(200);
    cpu.reserve(200);
    events.reserve(200);
    for (auto _ : State) {
        if (frames.size() % kFramesPerWindow == 0) {
            window.reset();
            window = std::make_unique<TBenchWindow>(*model, pattern, 1);
        }
        const TThreadEvents e0 = ThreadEvents();
        const double c0 = ThreadSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        window->Draw(*model);
        const auto t1 = std::chrono::steady_clock::now();
        cpu.push_back(ThreadSeconds() - c0);
        const TThreadEvents e1 = ThreadEvents();
        events.push_back({e1.Faults - e0.Faults, e1.Waits - e0.Waits, e1.Preempted - e0.Preempted});
        const double s = std::chrono::duration<double>(t1 - t0).count();
        frames.push_back(s);
        State.SetIterationTime(s);
    }
    window.reset();
    if (!frames.empty()) {
        double windowFirst = 0;
        for (size_t i = 0; i < frames.size(); i += kFramesPerWindow) windowFirst = std::max(windowFirst, frames[i]);
        State.counters["first_ms"] = frames.front() * 1000;
        State.counters["window_first_max_ms"] = windowFirst * 1000;
        State.counters["cpu_first_ms"] = cpu.front() * 1000;
        // What the slowest frame went through; the most faults a new
        // window's first frame and any other frame took.
        const size_t worst = size_t(std::max_element(frames.begin(), frames.end()) - frames.begin());
        State.counters["max_frame_no"] = double(worst);
        State.counters["max_frame_faults"] = double(events[worst].Faults);
        State.counters["max_frame_waits"] = double(events[worst].Waits);
        State.counters["max_frame_preempted"] = double(events[worst].Preempted);
        long windowFaults = 0, laterFaults = 0;
        for (size_t i = 1; i < events.size(); ++i) {
            long& most = i % kFramesPerWindow == 0 ? windowFaults : laterFaults;
            most = std::max(most, events[i].Faults);
        }
        State.counters["first_faults"] = double(events.front().Faults);
        State.counters["window_first_faults_max"] = double(windowFaults);
        State.counters["later_faults_max"] = double(laterFaults);
    }
    Report(State, frames, "");
    Report(State, cpu, "cpu_");
    State.counters["members"] = members;
    UninstallPlanDrawing();
}
void BM_EditorRedraw(benchmark::State& State) { EditorRedraw(State, false); }
BENCHMARK(BM_EditorRedraw)->Iterations(BenchIterations(200))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditorRedrawJointLabels(benchmark::State& State) { EditorRedraw(State, true); }
BENCHMARK(BM_EditorRedrawJointLabels)->Iterations(BenchIterations(200))->UseManualTime()->Unit(benchmark::kMillisecond);

int WriteImages(const std::string& Folder) {
    std::filesystem::create_directories(Folder);
    InstallPlanDrawing();
    struct TPlan {
        const char* Name;
        int (*Build)(BuildingModel&);
        Byte Floor;
        bool JointLabels;
    };
    for (const TPlan& plan : {TPlan{"ground", BuildGroundPlan, 1, false}, TPlan{"upper", BuildUpperPlan, 2, false},
                              TPlan{"ground_joints", BuildGroundPlan, 1, true},
                              TPlan{"upper_joints", BuildUpperPlan, 2, true}}) {
        TScopedModel model;
        plan.Build(*model);
        TDrawPtnData pattern = Pattern();
        if (plan.JointLabels) ShowColumnJointLabels(*model, pattern);
        SetSheet();
        for (double zoom : {1.0, 6.0}) {
            TBenchWindow window(*model, pattern, plan.Floor, zoom);
            window.Draw(*model);
            window.Box.Buffer()->SaveToFile(Folder + "/" + plan.Name + (zoom == 1 ? "" : "_zoom") + ".png");
        }
    }
    UninstallPlanDrawing();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // As the program's start-up: the plan's faces open before any frame.
    OpenPlanFontFaces();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--image=", 8) == 0) return WriteImages(argv[i] + 8);
    // The program's main window measures its menus in the application font
    // before any plan is drawn: the platform's font list is read by then.
    benchmark::DoNotOptimize(QFontMetrics(QApplication::font()).height());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
