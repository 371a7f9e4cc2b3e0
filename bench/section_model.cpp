// The first five phases of the section checks (members with their
// connections, load directions, supports, sections and wind sections, load
// paths) on the 5,004-member upper plan. Target: 10 s.
#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "calc/common/section_loads.h"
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

// Times the phases in sequence on a fresh model and fresh results, with the setup kept off the
// clock. The member addresses go into the run context, extraction fills the section list in root,
// and the later phases work through that list. The benchmark is fixed at one iteration, so the
// library does not repeat this long run to steady its figure.
void BM_SectionModelPhases(benchmark::State& State) {
    TNCSet nc("", "", "");
    for (auto _ : State) {
        State.PauseTiming();
        TScopedModel model;
        BuildUpperPlan(*model);
        std::vector<int32_t> members;
        // Model tables count from 1, so the last index is Count() itself; the section list further
        // down counts from 0.
        for (int32_t i = 1; i <= model->Columns.Count(); ++i) members.push_back(OfsAddress(kBaseColumn, i));
        for (int32_t i = 1; i <= model->Beams.Count(); ++i) members.push_back(OfsAddress(kBaseBeam, i));
        for (int32_t i = 1; i <= model->Walls.Count(); ++i) members.push_back(OfsAddress(kBaseWall, i));
        TKeisanMain root;
        TList_KeisanWarning warnings;
        TDataWorkFile work;
        TKeisanEnv env;
        TSectionRunContext run{*model, root, warnings, work, env, members, 1, nullptr, nullptr, nullptr, nullptr};
        State.ResumeTiming();
        // Walls stay in the member list the context receives, but no sections are extracted for
        // them.
        for (int32_t ofs : members)
            if (OfsBaseOf(ofs) != kBaseWall) ExtractSectionMembers(nc, ofs, run);
        UpdateSectionLoadDirections(run);
        TList_DSantei& list = root.SectionChecks;
        // Each phase finishes for the whole list before the next begins.
        for (int32_t i = 0; i < list.Count(); ++i) BuildSectionSupports(run, *list.GetItem(i));
        for (int32_t i = 0; i < list.Count(); ++i) BuildSectionInfo(run, *list.GetItem(i));
        // Five default-constructed rings stand for the outlines, shared by the wind sections and
        // the load paths.
        const std::vector<TPlanRing> outlines(5);
        for (int32_t i = 0; i < list.Count(); ++i) BuildWindSectionInfo(run, outlines, *list.GetItem(i));
        BuildLoadPaths(run, outlines);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_SectionModelPhases)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
