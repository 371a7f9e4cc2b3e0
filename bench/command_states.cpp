// The plan window's command states on the shipped sample, as one change of
// the model refreshes them: every command's availability with the reason of
// each greyed entry, then the menu bar, the button panel and the direct
// command buttons. BM_RefreshCommandStates is the refresh the window runs;
// BM_CommandStatesShownOneByOne shows each state on its own as it is set (the
// menu bar brought up to date after every one of them), the cost that a
// refresh of many states must not pay. Both report the menu bar updates per
// refresh (syncs_per_refresh).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "bench/bench_smoke.h"
#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/operations/command_availability.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/work_copy.h"
#include "startup/ui/program_services.h"

namespace {

constexpr const char* kSample = "サンプル住宅";

// The shipped program in a folder of its own, its window started and the
// sample opened as the project list opens it.
struct TSampleWindow {
    QTemporaryDir Dir;
    std::unique_ptr<TProgramServices> Services;
    std::unique_ptr<TPF900> Window;
    bool Ready = false;

    TSampleWindow() {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!Dir.isValid() || !CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return;
        InitProgramGlobals(app, {});
        // Nobody answers a message: the declining answers.
        SetDialogService(&ScriptedDialogs());
        Services = std::make_unique<TProgramServices>();
        Window = std::make_unique<TPF900>(Services->Handlers());
        Services->InstallWindowServices(*Window);
        Window->resize(1280, 900);
        Window->show();
        QApplication::processEvents();
        OpenProjectFolder(gDataPath + kSample);
        LoadBuildingInfo();
        if (gTmpPath.empty()) gTmpPath = gAppPath + "Tmp/";
        ForceDirectories(gTmpPath);
        TFileControl fc(gDataDir, "");
        if (fc.OpenWorkCopy(gTmpPath, kSample)) gDataTmp = fc.FDataTmp;
        Window->Project().LoadProjectIntoEditor();
        QApplication::processEvents();
        Ready = Model().Columns.Count() > 0;
    }
    ~TSampleWindow() {
        if (Services) Services->RemoveWindowServices();
        Window.reset();
        OpenProjectFolder("");
        SetDialogService(nullptr);
    }
};

// Made in main, within the application's lifetime.
TSampleWindow* gSample = nullptr;

TSampleWindow& SampleWindow() { return *gSample; }

template <class Refresh>
void Run(benchmark::State& State, Refresh Once) {
    TSampleWindow& w = SampleWindow();
    if (!w.Ready) {
        State.SkipWithError("the sample did not open");
        return;
    }
    const int before = w.Window->MenuBarSyncs();
    int64_t refreshes = 0;
    for (auto _ : State) {
        Once(*w.Window);
        ++refreshes;
    }
    State.counters["syncs_per_refresh"] =
        refreshes ? static_cast<double>(w.Window->MenuBarSyncs() - before) / static_cast<double>(refreshes) : 0;
}

void BM_RefreshCommandStates(benchmark::State& State) {
    Run(State, [](TPF900& W) { W.Project().RefreshCommandStates(); });
}
BENCHMARK(BM_RefreshCommandStates)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(1));

void BM_CommandStatesShownOneByOne(benchmark::State& State) {
    Run(State, [](TPF900& W) {
        const TAvailabilityContext context = W.Project().AvailabilityContext();
        UpdateCommandAvailability(Model(), context, [&](int Mode, TOpeType Op, bool Value) {
            if (Mode == 1) W.SetUnavailableReason(Op, Value ? std::string() : UnavailableReason(Op, context));
            W.SetCommandState(Mode, Op, Value);
        });
    });
}
BENCHMARK(BM_CommandStatesShownOneByOne)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(1));

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        TSampleWindow sample;
        gSample = &sample;
        benchmark::RunSpecifiedBenchmarks();
        gSample = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
