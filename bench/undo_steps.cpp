// Undo steps of the plan editor after the allowable-stress route on the grid
// house at 28 x 20, 56 x 40, 80 x 55 and 112 x 78 bays (5,281, 20,641,
// 40,276 and 79,575 members), with the results as the program keeps them
// beside the model:
// - one column moved 1 mm, then 元に戻す and やり直し of that step;
// - 仕口[全自動] right after 構造計算 (the joints placed and the column and
//   beam-end joints of the results checked again), then 元に戻す and やり直し
//   of it, and the same re-set once more, which changes nothing;
// - the calculation's own offer of column hardware answered はい (the column
//   ends placed from the results and checked again);
// - 構造計算 itself and its step, beside the run's time.
// The yardstick is the step of the model alone (no results beside it) after
// the move. A pick just after the move, with that step between and without,
// shows whether the step keeps the plan index. Each benchmark reports the bytes it wrote per step and the size
// of the model image. One size alone: --benchmark_filter='/4/' (79,575).
//
// Targets, checked at the end of the run (real time, on stderr): the move's
// step at 40,276 members under 0.3 s, and its bytes within twice the model
// image; at every size the steps of the joint re-set and of the hardware
// offer, and of the re-set that changes nothing, within 4 times the
// model-only step's time and bytes; 構造計算's step within a tenth of the
// run, its peak memory within 1.2 times the results' image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_app.h"
#include "bench/bench_settings.h"
#include "bench/bench_smoke.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/plan/undo_result_parts.h"
#include "joints/runs/reset_joints.h"
#include "editor/plan/undo_snapshots.h"
#include "model/picking/element_pick.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/scratch_folder.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{7, 5}, {28, 20}, {56, 40}, {80, 55}, {112, 78}};
constexpr int cLargest = 4;
// The size of the move's targets (40,276 members).
constexpr int cMoveTargetSize = 3;

// The house after the allowable-stress route, with its undo history in a
// folder of its own started as a project load starts it.
struct TUndoHouse : TGridHouseProject {
    TUndoHouse(TBays B, bool WithResults) : TGridHouseProject(B.X, B.Y), fSFile(gIniSFile) {
        CopySampleProjectSettings(Folder.Path());
        SetOpenProjectIniSFileForTest(Folder.Path() + "/仕口設定.ini");
        WriteRouteSettings(Folder.Path(), cCalcKindAllowable);
        House.M->CalcKind = cCalcKindAllowable;  // as the editor takes it from the settings
        Calculated = RunStructuralCalculation(Model(), &House.Root, &House.Warnings);
        if (WithResults) AddResultsUndoParts(Undo, [this]() -> TKeisanMain& { return House.Root; });
        Undo.Start(5);
    }
    ~TUndoHouse() { SetOpenProjectIniSFileForTest(fSFile); }
    TUndoHouse(const TUndoHouse&) = delete;
    TUndoHouse& operator=(const TUndoHouse&) = delete;

    // One column 1 mm over (back again every other time), the results
    // marked stale as an edit on the plan marks them.
    void MoveColumn() {
        TColmRec c = House.M->Columns[1];
        c.Pos.X += (fMoves++ % 2 == 0) ? 1 : -1;
        House.M->Columns[1] = c;
        if (House.Root.Calculated) House.Root.SetNeedsRecalc(1);
    }
    // The joints placed again as 仕口[全自動] places them (ColumnsOnly false)
    // or as the calculation's hardware offer does (true): the results are
    // current, so the run checks their joints again.
    void ResetJoints(bool ColumnsOnly) {
        ResetJointsCommand(*House.M, false, 0, {0, 0}, ColumnsOnly, nullptr, House.Root, House.Warnings);
    }
    // The bytes of the files a step wrote: the slot's own and the images
    // new since Before.
    uint64_t WrittenSince(const std::map<std::string, uint64_t>& Before) const {
        const std::string slot = "~QMTHOUSE_PLAN" + std::to_string(Undo.Position());
        uint64_t n = 0;
        for (const auto& [name, size] : Files()) {
            const bool own = name.rfind(slot, 0) == 0 && name.size() > slot.size() &&
                             (name[slot.size()] == '.' || name[slot.size()] == '_');
            if (own || (name.rfind("~QMTHOUSE_PLANG", 0) == 0 && !Before.count(name))) n += size;
        }
        return n;
    }
    std::map<std::string, uint64_t> Files() const {
        std::map<std::string, uint64_t> files;
        for (const auto& f : std::filesystem::directory_iterator(UndoFolder.Path()))
            files[f.path().filename().string()] = f.file_size();
        return files;
    }
    double ModelImageBytes() {
        return double(UndoMainImage(*House.M, {}).size() + UndoStreamImage(*House.M).size() +
                      UndoSoffitImage(*House.M).size());
    }

    TScratchFolder UndoFolder;
    TUndoSnapshots Undo{UndoFolder.Path()};
    bool Calculated = false;

private:
    std::string fSFile;
    int fMoves = 0;
};

TBays SizeOf(const benchmark::State& State) { return cSizes[State.range(0)]; }

void StepBenchmark(benchmark::State& State, bool WithResults) {
    TUndoHouse h(SizeOf(State), WithResults);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    uint64_t written = 0;
    for (auto _ : State) {
        State.PauseTiming();
        h.MoveColumn();
        const auto before = h.Files();
        State.ResumeTiming();
        h.Undo.Push();
        State.PauseTiming();
        written += h.WrittenSince(before);
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["bytes/step"] = double(written) / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
    State.counters["model image"] = h.ModelImageBytes();
}

// A pick of a column just after the move, with the move's model-only step
// between (Step) or without: the plan index follows the one column moved
// unless the step made it lay every table out again.
void PickAfterMoveBenchmark(benchmark::State& State, bool Step) {
    TUndoHouse h(SizeOf(State), false);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    BuildingModel& m = *h.House.M;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;
    const std::vector<Byte> kinds = {kKindColumn};
    const TPoint2D at = std::as_const(m).Columns[1].Pos;
    Integer hits = 0;
    for (auto _ : State) {
        State.PauseTiming();
        h.MoveColumn();
        if (Step) h.Undo.Push();
        State.ResumeTiming();
        Byte side = 0;
        hits += PickElementAt(Model(), true, true, at, 15000, kinds, side, nullptr, nullptr, false) != 0;
    }
    benchmark::DoNotOptimize(hits);
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["hits"] = double(hits);
}

void BM_PickAfterModelOnlyStep(benchmark::State& State) { PickAfterMoveBenchmark(State, true); }
BENCHMARK(BM_PickAfterModelOnlyStep)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
void BM_PickAfterMove(benchmark::State& State) { PickAfterMoveBenchmark(State, false); }
BENCHMARK(BM_PickAfterMove)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));

void BM_StepWithResults(benchmark::State& State) { StepBenchmark(State, true); }
BENCHMARK(BM_StepWithResults)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
void BM_StepModelOnly(benchmark::State& State) { StepBenchmark(State, false); }
BENCHMARK(BM_StepModelOnly)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));

// 元に戻す of the step above and やり直し of it, each timed alone (the other
// brings the history back between iterations).
void UndoRedoBenchmark(benchmark::State& State, bool TimeUndo) {
    TUndoHouse h(SizeOf(State), true);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    h.MoveColumn();
    h.Undo.Push();
    if (!TimeUndo) h.Undo.Undo();
    for (auto _ : State) {
        const bool done = TimeUndo ? h.Undo.Undo() : h.Undo.Redo();
        State.PauseTiming();
        if (!done) State.SkipWithError("nothing to undo or redo");
        if (TimeUndo) h.Undo.Redo();
        else h.Undo.Undo();
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
}
void BM_Undo(benchmark::State& State) { UndoRedoBenchmark(State, true); }
BENCHMARK(BM_Undo)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));
void BM_Redo(benchmark::State& State) { UndoRedoBenchmark(State, false); }
BENCHMARK(BM_Redo)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));

// The step of a joint re-set right after the calculation (its slot the
// one the calculation's step wrote): the history is taken back to that slot
// between iterations, untimed, so every step is the re-set's after 構造計算.
// Same: the re-set done once more first, so the step is of a re-set that
// changes nothing.
void JointStepBenchmark(benchmark::State& State, bool ColumnsOnly, bool Same) {
    TUndoHouse h(SizeOf(State), true);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    uint64_t written = 0;
    for (auto _ : State) {
        State.PauseTiming();
        h.ResetJoints(ColumnsOnly);
        if (Same) {
            h.Undo.Push();
            h.ResetJoints(ColumnsOnly);
        }
        const auto before = h.Files();
        State.ResumeTiming();
        h.Undo.Push();
        State.PauseTiming();
        written += h.WrittenSince(before);
        while (h.Undo.CanUndo()) h.Undo.Undo();
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["bytes/step"] = double(written) / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
    State.counters["model image"] = h.ModelImageBytes();
}
void BM_StepJointReset(benchmark::State& State) { JointStepBenchmark(State, false, false); }
BENCHMARK(BM_StepJointReset)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
void BM_StepHardwareOffer(benchmark::State& State) { JointStepBenchmark(State, true, false); }
BENCHMARK(BM_StepHardwareOffer)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
void BM_StepJointResetSame(benchmark::State& State) { JointStepBenchmark(State, false, true); }
BENCHMARK(BM_StepJointResetSame)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));

// 元に戻す and やり直し of the re-set's step after the calculation.
void JointUndoRedoBenchmark(benchmark::State& State, bool TimeUndo) {
    TUndoHouse h(SizeOf(State), true);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    h.ResetJoints(false);
    h.Undo.Push();
    if (!TimeUndo) h.Undo.Undo();
    for (auto _ : State) {
        const bool done = TimeUndo ? h.Undo.Undo() : h.Undo.Redo();
        State.PauseTiming();
        if (!done) State.SkipWithError("nothing to undo or redo");
        if (TimeUndo) h.Undo.Redo();
        else h.Undo.Undo();
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
}
void BM_UndoJointReset(benchmark::State& State) { JointUndoRedoBenchmark(State, true); }
BENCHMARK(BM_UndoJointReset)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
void BM_RedoJointReset(benchmark::State& State) { JointUndoRedoBenchmark(State, false); }
BENCHMARK(BM_RedoJointReset)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));

// The process's resident and peak resident bytes (Linux), and the peak
// started again from now; 0 where the system does not say.
double StatusBytes(const char* Key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    const size_t n = std::strlen(Key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, Key, n) == 0) kb = std::atof(line + n);
    std::fclose(f);
    return kb * 1024;
}
void RestartPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// 構造計算 and the step the editor pushes after it, the history restarted
// between iterations so that each run's step is the first after it. The
// step is the benchmark's time; the run's is "run ms", the images of the
// results before it written first (untimed: the run's clearing would write
// them). "step peak" is the peak resident memory during the step above
// what the run left, beside the results' image; "later ms" is the run's
// image written when first needed (the results about to change, as by the
// next run or an undo), timed after the step.
void BM_StepCalculation(benchmark::State& State) {
    TUndoHouse h(SizeOf(State), true);
    if (!h.Calculated) State.SkipWithError("the calculation stopped");
    double runMs = 0, laterMs = 0, peak = 0;
    for (auto _ : State) {
        State.PauseTiming();
        h.Undo.Restart();
        MarkResultsChanged(h.House.Root);
        const auto start = std::chrono::steady_clock::now();
        if (!RunStructuralCalculation(Model(), &h.House.Root, &h.House.Warnings))
            State.SkipWithError("the calculation stopped");
        runMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double resident = StatusBytes("VmRSS:");
        RestartPeak();
        State.ResumeTiming();
        h.Undo.Push();
        State.PauseTiming();
        peak = std::max(peak, StatusBytes("VmHWM:") - resident);
        const auto later = std::chrono::steady_clock::now();
        MarkResultsChanged(h.House.Root);
        laterMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - later).count();
        State.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
    double image = 0;
    for (int s = 1; s <= cKeisanMemberCount; ++s) image += double(h.House.Root.SaveSectionToBytes(s).size());
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["run ms"] = runMs / n;
    State.counters["later ms"] = laterMs / n;
    State.counters["step peak"] = peak;
    State.counters["results image"] = image;
}
BENCHMARK(BM_StepCalculation)->DenseRange(BenchSmokeRun() ? 0 : 1, BenchSmokeRun() ? 0 : cLargest)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(2));

// Keeps each run's real time and counters for the targets.
class TStepsReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& C) override { return fShown->ReportContext(C); }
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& r : Runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                TRun& t = fRuns[r.run_name.function_name + "/" + r.run_name.args];
                const double unit = r.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6;
                t.Ms = r.GetAdjustedRealTime() * unit;
                t.CpuMs = r.GetAdjustedCPUTime() * unit;
                for (const auto& [k, c] : r.counters) t.Counters[k] = c.value;
            }
        fShown->ReportRuns(Runs);
    }
    void Finalize() override { fShown->Finalize(); }

    struct TRun {
        double Ms = 0, CpuMs = 0;
        std::map<std::string, double> Counters;
    };
    const TRun* Find(const std::string& Key) const {
        const auto it = fRuns.find(Key);
        return it == fRuns.end() ? nullptr : &it->second;
    }

private:
    benchmark::BenchmarkReporter* fShown = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, TRun> fRuns;
};

constexpr double cMaxStepMs = 300;
constexpr double cMaxBytesOverModel = 2;
constexpr double cMaxJointStepOverModelOnly = 4;

constexpr double cMaxCalcStepOverRun = 0.10;
constexpr double cMaxCalcStepPeakOverImage = 1.2;

void ReportTargets(const TStepsReporter& R) {
    std::fflush(stdout);
    const auto met = [](bool M) { return M ? "met" : "MISSED"; };
    std::fprintf(stderr, "\n構造計算's step (real time; peak resident memory during it above the run's):\n");
    for (int s = 1; s <= cLargest; ++s) {
        const auto* c = R.Find("BM_StepCalculation/" + std::to_string(s));
        if (!c) continue;
        const double run = c->Counters.at("run ms"), peak = c->Counters.at("step peak"),
                     image = c->Counters.at("results image");
        std::fprintf(stderr,
                     "  %6.0f members: run %8.1f ms, step %7.1f ms (%.1f%% of the run) %s; peak %7.1f MB "
                     "(%.2fx the results' image of %.1f MB) %s; image written later %7.1f ms\n",
                     c->Counters.at("members"), run, c->Ms, 100 * c->Ms / std::max(run, 1e-9),
                     met(c->Ms <= cMaxCalcStepOverRun * run), peak / 1e6, peak / std::max(image, 1.0), image / 1e6,
                     met(peak <= cMaxCalcStepPeakOverImage * image), c->Counters.at("later ms"));
    }
    std::fprintf(stderr, "  target: the step within %.0f%% of the run, its peak within %.1fx the results' image\n",
                 100 * cMaxCalcStepOverRun, cMaxCalcStepPeakOverImage);
    std::fprintf(stderr, "\nSteps (real time per step; bytes written per step against the model image):\n");
    for (int s = 1; s <= cLargest; ++s) {
        const std::string arg = "/" + std::to_string(s);
        const auto* with = R.Find("BM_StepWithResults" + arg);
        const auto* model = R.Find("BM_StepModelOnly" + arg);
        const auto* undo = R.Find("BM_Undo" + arg);
        const auto* redo = R.Find("BM_Redo" + arg);
        if (!model) continue;
        std::fprintf(stderr, "  %6.0f members: model-only step %7.1f ms, CPU %6.1f ms; %9.0f bytes (model image %9.0f)\n",
                     model->Counters.at("members"), model->Ms, model->CpuMs, model->Counters.at("bytes/step"),
                     model->Counters.at("model image"));
        if (with) {
            const double bytes = with->Counters.at("bytes/step"), image = with->Counters.at("model image");
            std::fprintf(stderr,
                         "    move:            step %7.1f ms, CPU %6.1f ms; %10.0f bytes (%.2fx the model image); "
                         "undo %.1f ms, redo %.1f ms\n",
                         with->Ms, with->CpuMs, bytes, bytes / std::max(image, 1.0), undo ? undo->Ms : -1,
                         redo ? redo->Ms : -1);
            if (s == cMoveTargetSize)
                std::fprintf(stderr, "    target at 40,276: step under %.0f ms %s; bytes within %.0fx the model image %s\n",
                             cMaxStepMs, met(with->Ms < cMaxStepMs), cMaxBytesOverModel,
                             met(bytes <= cMaxBytesOverModel * image));
        }
        const struct {
            const char* Name;
            const char* Caption;
            double Times;
        } joints[] = {{"BM_StepJointReset", "仕口[全自動]", cMaxJointStepOverModelOnly},
                      {"BM_StepHardwareOffer", "hardware offer", cMaxJointStepOverModelOnly},
                      {"BM_StepJointResetSame", "re-set, same", cMaxJointStepOverModelOnly}};
        for (const auto& j : joints) {
            const auto* r = R.Find(j.Name + arg);
            if (!r) continue;
            const double bytes = r->Counters.at("bytes/step"), modelBytes = model->Counters.at("bytes/step");
            const bool timeMet = r->Ms <= j.Times * model->Ms, bytesMet = bytes <= j.Times * modelBytes;
            std::fprintf(stderr,
                         "    %-16s step %7.1f ms (%.2fx the model-only step) %s, CPU %6.1f ms; %10.0f bytes (%.2fx) %s\n",
                         j.Caption, r->Ms, r->Ms / std::max(model->Ms, 1e-9), met(timeMet), r->CpuMs, bytes,
                         bytes / std::max(modelBytes, 1.0), met(bytesMet));
        }
        const auto* ju = R.Find("BM_UndoJointReset" + arg);
        const auto* jr = R.Find("BM_RedoJointReset" + arg);
        if (ju || jr)
            std::fprintf(stderr, "    仕口[全自動]'s undo %.1f ms, redo %.1f ms\n", ju ? ju->Ms : -1, jr ? jr->Ms : -1);
    }
    std::fprintf(stderr, "  target: the joint steps within %.0fx the model-only step's time and bytes\n",
                 cMaxJointStepOverModelOnly);
}

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    benchmark::Initialize(&argc, argv);
    TStepsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ReportTargets(reporter);
    benchmark::Shutdown();
    return 0;
}
