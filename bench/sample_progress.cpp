// The shipped sample project (55 members) calculated through the
// wall-quantity route, with and without the progress window on screen: on a
// small house the window's own work is what a user waits for. Targets,
// checked at the end of the run (CPU time, on stderr): the run without the
// window under 20 ms, and the run with it within 10 % of that.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "bench/bench_smoke.h"
#include "bench/bench_times.h"
#include "calc/driver/keisan_driver.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/ui/qt_progress_window.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "tests/support/houses/grid_house_runs.h"

namespace {

// The sample project copied into a project folder of its own and opened.
struct TSampleProject {
    TProjectFolder Folder;
    TKeisanMain Root;
    TList_KeisanWarning Warnings;
    std::string SFile = gIniSFile;
    int Members = 0;

    TSampleProject() {
        namespace fs = std::filesystem;
        for (const auto& project : fs::directory_iterator(NUPERAKU_SOURCE_DIR "/data/program/Data"))
            if (project.is_directory())
                for (const auto& f : fs::directory_iterator(project.path()))
                    if (f.is_regular_file())
                        fs::copy_file(f.path(), fs::path(Folder.Path()) / f.path().filename(),
                                      fs::copy_options::overwrite_existing);
        // The joint and machine settings as the project list sets them on
        // opening the project; the project folder puts the machine's back.
        SetOpenProjectIniSFileForTest(Folder.Path() + "/仕口設定.ini");
        TDataWorkFile w;
        w.Read(Folder.Path());
        gIniMDir = gMastDir + "/Zairai";
        gIniMFile = gIniMDir + "/" + w.MachineEnvName + ".ini";
        LoadBuildingInfo();
        TStringList remap;
        LoadProjectData(remap);
        const BuildingModel& m = Model();
        Members = m.Columns.Count() + m.Beams.Count() + m.Walls.Count();
    }
    ~TSampleProject() { SetOpenProjectIniSFileForTest(SFile); }
    TSampleProject(const TSampleProject&) = delete;
    TSampleProject& operator=(const TSampleProject&) = delete;

    // The route in the sample's own settings.
    void SetRoute(uint8_t Kind) {
        TDataWorkFile w;
        w.Read(Folder.Path());
        w.Kouzou.KeisanRoute = Kind;
        w.Write(Folder.Path());
    }
};

void SampleRun(benchmark::State& State, uint8_t Kind, bool Window) {
    if (Window) SetCalcProgressFactory([] { return std::make_unique<TQtProgressWindow>(); });
    {
        TSampleProject p;
        p.SetRoute(Kind);
        for (auto _ : State)
            if (!RunStructuralCalculation(Model(), &p.Root, &p.Warnings)) State.SkipWithError("the calculation stopped");
        State.counters["members"] = p.Members;
    }
    SetCalcProgressFactory(nullptr);
}

void BM_SampleWallQuantity(benchmark::State& State) { SampleRun(State, cCalcKindWall, false); }
BENCHMARK(BM_SampleWallQuantity)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
void BM_SampleWallQuantityWithProgressWindow(benchmark::State& State) { SampleRun(State, cCalcKindWall, true); }
BENCHMARK(BM_SampleWallQuantityWithProgressWindow)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

constexpr double cMaxSampleMs = 20;
constexpr double cMaxWindowPercent = 10;

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    benchmark::Initialize(&argc, argv);
    TCpuTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double plain = 0, window = 0;
    std::fflush(stdout);
    if (reporter.Ms("BM_SampleWallQuantity", plain))
        std::fprintf(stderr, "\nTargets (CPU time):\n  wall quantity %.1f ms, under %.0f ms %s\n", plain, cMaxSampleMs,
                    plain < cMaxSampleMs ? "met" : "MISSED");
    if (reporter.Ms("BM_SampleWallQuantity", plain) && reporter.Ms("BM_SampleWallQuantityWithProgressWindow", window))
        std::fprintf(stderr, "  with the progress window %+.1f %%, within %.0f %% %s\n", (window / plain - 1) * 100,
                    cMaxWindowPercent, window <= plain * (1 + cMaxWindowPercent / 100) ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
