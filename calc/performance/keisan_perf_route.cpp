/*
 * Runs the performance-indication calculation as one fixed sequence and installs it as a phase of
 * the driver. The steps share the run's Root: the wall quantity and wall lines put there early are
 * read back by the diaphragm check, so the order of the loops matters. Storey s is paired
 * throughout with the diaphragm at level s + 1, the one above its walls.
 */
#include "calc/performance/keisan_perf_route.h"

#include <algorithm>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/common/search_wall_lines.h"
#include "calc/driver/keisan_driver.h"
#include "calc/horizontal/keisan_girth_check.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/performance/keisan_perf_beam_joints.h"
#include "calc/performance/keisan_perf_checks.h"
#include "calc/performance/keisan_perf_diaphragms.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/outlines/bearing_wall_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

bool PerformanceRoute(TCalcPhaseContext& C) {
    TCalcRun& run = C.Run;
    // Four storeys at most, so the top storey's own diaphragm, level n + 1, is still among the
    // five outlines filled below.
    const int32_t n = std::min<int32_t>(run.Building.Info.FloorCount, 4);
    TCalcLevelOutlines outlines;
    for (int32_t l = 1; l <= 5; ++l) outlines[static_cast<size_t>(l)] = C.Regions.WallDiaphragm(l);
    CalcPerformanceWallQuantity(run.Building, run.Root, outlines, run.Work, run.Warnings, run.Env);
    for (int32_t s = 1; s <= n; ++s) {
        SetCalcProgress(std::to_string(s) + "階壁線検索中..", C.Progress);
        TWallLineList x, y;
        SearchWallLines(run.Building, static_cast<Byte>(-1), static_cast<Byte>(s), &x, &y,
                        run.Env.WallLineDist * 100);
        TList_SearchWallLine lines0, lines1;
        CopySearchLines(x, lines0);
        CopySearchLines(y, lines1);
        SetCalcProgress(std::to_string(s) + "階壁線取得中..", C.Progress);
        BuildWallLines(run.Building, s, C.Regions.WallDiaphragm(s + 1), lines0, lines1, run.Root, run.Env,
                       gCalcWasCalculated != 0);
    }
    // A loop of its own, since the diaphragm check of storey s also looks at the wall lines of the
    // storey above; joined to the loop before, it would run before those lines exist.
    for (int32_t s = 1; s <= n; ++s) {
        SetCalcProgress(std::to_string(s) + "階床倍率取得中..", C.Progress);
        const TList_Point3D& above = C.Regions.WallDiaphragm(s + 2);
        // The top storey has no diaphragm two levels up and passes null: with n = 2, storey 1 gets
        // levels 2 and 3, storey 2 only level 3.
        CalcFloorDiaphragm(run.Building, s, C.Regions.WallDiaphragm(s + 1), s < n ? &above : nullptr, run.Root,
                           run.Warnings, run.Work, run.Env);
    }
    const int32_t columns = run.Building.Columns.Count();
    for (int32_t s = n; s >= 1; --s) {
        // Built once per storey and shared by all its columns; it belongs to storey s and must not
        // be carried over to the next.
        const TNValueStoreyIndex index(run.Building, s, run.Root);
        for (int32_t c = 1; c <= columns; ++c) {
            SetCalcProgress(std::to_string(s) + "階 Ｎ値計算" + std::to_string(c) + "/" + std::to_string(columns) +
                                "取得中..",
                            C.Progress);
            CalcColumnNValue(run.Building, s, c, C.Regions.WallDiaphragm(s + 1), run.Work, &run.Warnings, run.Root,
                             C.Regions.FloorOutline(s + 1), run.Env, &index);
        }
    }
    run.Root.NValues.Sort();
    // Counts levels, not storeys: with n = 2 it visits level 3, then level 2, the tops of storeys
    // 2 and 1.
    for (int32_t l = n + 1; l >= 2; --l)
        for (int32_t c = 1; c <= columns; ++c) {
            SetCalcProgress(std::to_string(l) + "階 胴差・通し柱接合部" + std::to_string(c) + "/" +
                                std::to_string(columns) + "取得中..",
                            C.Progress);
            CalcGirthJoints(run.Building, l, c, run.Root, run.Work, run.Warnings, run.Env);
        }
    run.Root.ColmSides.Sort();
    const auto& beams = run.Building.Beams;
    for (int32_t b = 1; b <= beams.Count(); ++b) {
        SetCalcProgress(CalcElementStepText("外周横架材接合部", b, beams.Count()), C.Progress);
        // A beam names its level directly, so its own outline is at that level and the next one up
        // at level + 1.
        const int32_t level = beams[b].Floor;
        CalcPerimeterBeamJoint(run.Building, b, C.Regions.WallDiaphragm(level), C.Regions.WallDiaphragm(level + 1),
                               run.Work, run.Warnings, run.Root, run.Env);
    }
    return true;
}

}  // namespace

void InstallPerformanceRoute() { SetCalcPhase(TCalcPhaseId::PerformanceRoute, PerformanceRoute); }
