// The automatic joint re-set over the 5,004-member upper-floor plan with the
// maker's scheme 8 (column hardware from the calculation): every beam and
// column end decided again and stored. Target: under 10 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/large_plan.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "joints/runs/reset_joints.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace large_plan;

void BM_ResetJointsScheme8(benchmark::State& State) {
    // A folder of its own: runs of other builds may go on beside this one.
    const TScratchFolder scratch;
    const std::filesystem::path dir = scratch.Dir();
    const std::string savedMetal = gMetalPath, savedS = gIniSFile;
    gMetalPath = dir.string();
    SetOpenProjectIniSFileForTest((dir / "仕口設定.ini").string());
    {
        TMemIniFile ini(gMetalPath + "/MetalMaker.ini");
        ini.WriteInteger("会社", "配置", 8);
        ini.WriteBool("会社", "在来", true);
        ini.WriteBool("在来", "ホゾ", true);
        ini.UpdateFile();
    }
    LoadMasterLists();
    TScopedModel model;
    const int members = BuildUpperPlan(*model);
    TKeisanMain results;
    TList_KeisanWarning warnings;
    for (auto _ : State) ResetJointsCommand(*model, false, 0, {0, 0}, false, nullptr, results, warnings);
    State.counters["members"] = members;
    State.counters["joints"] = model->Kana.Count();
    FreeMasterLists();
    gMetalPath = savedMetal;
    SetOpenProjectIniSFileForTest(savedS);
}
BENCHMARK(BM_ResetJointsScheme8)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
