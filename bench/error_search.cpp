// The error search's side lists and a full search over the 5,004-member
// upper-floor plan: every horizontal member and column is compared with
// every member table. Target: under 5 s each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/large_plan.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_search.h"
#include "errorcheck/side_data.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "tests/support/quiet_search_progress.h"

namespace {

using namespace large_plan;

void BM_SideLists(benchmark::State& State) {
    TScopedModel model;
    const int members = BuildUpperPlan(*model);
    TStringList side, columns;
    for (auto _ : State) BuildSideLists(*model, side, columns);
    State.counters["members"] = members;
    State.counters["side_lines"] = side.Count();
    State.counters["column_lines"] = columns.Count();
}
BENCHMARK(BM_SideLists)->Unit(benchmark::kMillisecond);

void BM_FullSearch(benchmark::State& State) {
    TScopedModel model;
    BuildUpperPlan(*model);
    SetOpenProjectIniFileForTest("");
    gMetalPath.clear();
    TQuietSearchProgress progress;
    TStringList errors;
    for (auto _ : State) RunErrorSearch(*model, 1, errors, progress);
    State.counters["errors"] = errors.Count();
}
BENCHMARK(BM_FullSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
