// Plan data file: save and load of a model with 20,000 elements, and the
// yardstick of the load: reading the file's bytes alone into one buffer, as
// the program did before it read the plan a piece at a time (target: the
// load within twice that). Both count the page faults of an iteration.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "project/plan_data_file.h"

namespace {

// 20,000 elements over columns, beams, sills, joists, walls, openings,
// rooms and floor panels.
void FillModel(BuildingModel& m) {
    TColmRec c{};
    TBeamRec b{};
    TSillRec s{};
    TJoistRec j{};
    TWallRec w{};
    TOpeningRec o{};
    TRoomRec r{};
    TFlplRec f{};
    for (int i = 0; i < 20000; ++i) {
        double x = 910.0 * i;
        switch (i % 8) {
            case 0: c.ID = i; c.Pos = {x, 0}; m.Columns.Append(c); break;
            case 1: b.ID = i; b.Line = {{x, 0}, {x + 910, 0}}; m.Beams.Append(b); break;
            case 2: s.ID = i; s.Line = {{x, 0}, {x + 910, 0}}; m.Sills.Append(s); break;
            case 3: j.ID = i; j.Line = {{x, 0}, {x, 910}}; m.Joists.Append(j); break;
            case 4: w.ID = i; w.P1 = {x, 0}; w.P2 = {x + 910, 0}; m.Walls.Append(w); break;
            case 5: o.ID = i; o.WallID = i - 1; o.P1 = {x, 0}; o.P2 = {x + 455, 0}; m.Openings.Append(o); break;
            case 6: r.ID = i; r.PointCount = 4; m.Rooms.Append(r); break;
            default: f.ID = i; m.Floors.Append(f); break;
        }
    }
}

// Minor page faults of the process so far: blocks the system hands out
// afresh are faulted in page by page.
long PageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

void CountFaults(benchmark::State& state, long before) {
    state.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - before),
                                                  benchmark::Counter::kAvgIterations);
}

struct TBenchFolder {
    std::string dir;
    std::string oldDataDir = gDataDir;
    TBenchFolder() {
        char tmpl[] = "/tmp/bench_plan_file_XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "";
        SetOpenProjectDirForTest(PathFromUtf8(dir));
    }
    ~TBenchFolder() {
        SetOpenProjectDirForTest(oldDataDir);
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

void BM_SavePlanData20k(benchmark::State& state) {
    TBenchFolder folder;
    TScopedModel m;
    FillModel(*m);
    for (auto _ : state) benchmark::DoNotOptimize(WritePlanData());
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_SavePlanData20k)->Unit(benchmark::kMillisecond);

void BM_LoadPlanData20k(benchmark::State& state) {
    TBenchFolder folder;
    {
        TScopedModel m;
        FillModel(*m);
        WritePlanData();
    }
    TScopedModel m;
    TStringList remap;
    Integer version = 0;
    const long faults = PageFaults();
    for (auto _ : state) {
        Byte r = ReadPlanData(TElementKindSet::All(), remap, version);
        if (r != cPlanReadOk) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(m->Columns.Count());
    }
    CountFaults(state, faults);
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_LoadPlanData20k)->Unit(benchmark::kMillisecond);

void BM_ReadPlanFileBytes20k(benchmark::State& state) {
    TBenchFolder folder;
    {
        TScopedModel m;
        FillModel(*m);
        WritePlanData();
    }
    size_t size = 0;
    const long faults = PageFaults();
    for (auto _ : state) {
        const auto bytes = LoadFileBytes(IncludeTrailingPathDelimiter(gDataDir) + cPlanDataFileName);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    CountFaults(state, faults);
    state.SetItemsProcessed(state.iterations() * 20000);
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ReadPlanFileBytes20k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
