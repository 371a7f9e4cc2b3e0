// The page "断面算定" of the check list for the section checks of the
// 5,004-member upper plan: members, connections, supports, sections with
// their load entries and stress curves, and the joints at both ends of
// every beam.
#include <benchmark/benchmark.h>

#include "bench/bench_smoke.h"
#include "bench/large_plan.h"
#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_tree.h"
#include "calc/common/section_loads.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/nc_settings.h"
#include "core/settings/project_settings.h"
#include "model/access/element_address.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using namespace large_plan;

void BM_CheckListSectionPage(benchmark::State& State) {
    TNCSet nc("", "", "");
    TScopedModel model;
    BuildUpperPlan(*model);
    std::vector<int32_t> members;
    for (int32_t i = 1; i <= model->Columns.Count(); ++i) members.push_back(OfsAddress(kBaseColumn, i));
    for (int32_t i = 1; i <= model->Beams.Count(); ++i) members.push_back(OfsAddress(kBaseBeam, i));
    TKeisanMain root;
    TList_KeisanWarning warnings;
    TDataWorkFile work;
    work.Kouzou.KeisanRoute = 1;
    TKeisanEnv env;
    TSectionRunContext run{*model, root, warnings, work, env, members, 1, nullptr, nullptr, nullptr, nullptr};
    for (int32_t ofs : members) ExtractSectionMembers(nc, ofs, run);
    UpdateSectionLoadDirections(run);
    TList_DSantei& list = root.SectionChecks;
    for (int32_t i = 0; i < list.Count(); ++i) BuildSectionSupports(run, *list.GetItem(i));
    for (int32_t i = 0; i < list.Count(); ++i) BuildSectionInfo(run, *list.GetItem(i));
    const std::vector<TPlanRing> outlines(5);
    BuildLoadPaths(run, outlines);
    for (int32_t i = 0; i < list.Count(); ++i) CalcStressDeflection(run, *list.GetItem(i));
    // A joint record at both ends of every beam: their nodes name the grid
    // addresses of the ends.
    for (int32_t i = 1; i <= model->Beams.Count(); ++i) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = OfsAddress(kBaseBeam, i);
        j->EndMinus->EndConnect = j->EndPlus->EndConnect = 1;
        root.BeamJoints.Add(std::move(j));
    }
    size_t rows = 0;
    for (auto _ : State) {
        TCheckTree page;
        TCheckTreeLock lock(page);
        FillCheckListSectionPage(page, *model, root, work.Kouzou, -1);
        rows = page.Nodes().size();
        benchmark::DoNotOptimize(rows);
    }
    State.counters["rows"] = static_cast<double>(rows);
    State.counters["members"] = static_cast<double>(list.Count());
}
BENCHMARK(BM_CheckListSectionPage)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

}  // namespace

BENCHMARK_MAIN();
