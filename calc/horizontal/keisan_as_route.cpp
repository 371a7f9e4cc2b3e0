/*
 * Runs the allowable-stress calculation as one fixed sequence of phases over the storeys. Wall
 * lines are searched first, then the wind rows of the four building faces are made, and both feed
 * the first line and span phases; the later phases work on the shared results in run.Root. Two
 * joint stages held in gStages are called part way through. A checked phase or stage that returns
 * false ends the route with false, and a stage that is not installed ends it with an exception.
 */
#include "calc/horizontal/keisan_as_route.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_quadrature.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/common/search_wall_lines.h"
#include "calc/horizontal/keisan_as_forces.h"
#include "calc/horizontal/keisan_as_lines.h"
#include "calc/horizontal/keisan_as_spans.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "core/keisan/keisan_env.h"
#include "model/outlines/bearing_wall_lines.h"
#include "model/outlines/projected_faces.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// One slot a stage, empty until SetAllowableJointStage fills it; Count only sizes the array.
std::array<TCalcPhase, static_cast<size_t>(TAllowableJointStage::Count)> gStages;

bool RunStage(TAllowableJointStage Stage, const char* What, TCalcPhaseContext& C) {
    // Looked up at each run, so a stage may be installed after the route itself.
    const TCalcPhase& phase = gStages[static_cast<size_t>(Stage)];
    if (!phase) throw EServiceNotAvailable(std::string("この計算はまだ使用できません: ") + What);
    return phase(C);
}

bool AllowableStressRoute(TCalcPhaseContext& C) {
    TCalcRun& run = C.Run;
    TKeisanMain& root = run.Root;
    TList_KeisanWarning& warnings = run.Warnings;
    const TKeisanEnv& env = run.Env;
    // The driver refuses five storeys, so level 6 never comes up.
    const int32_t n = std::min<int32_t>(run.Building.Info.FloorCount, 4);
    const auto step = [&](const std::string& Text) { SetCalcProgress(Text, C.Progress); };
    const auto s_ = [](int32_t s) { return std::to_string(s); };
    // Static because the lambda below returns a reference to it, as with kNoFaces.
    static const TList_Point3D kNone;
    // The calls below pass s + 1, the level on top of storey s, so storey 4 reads level 5, the
    // last one accepted here.
    const auto diaphragm = [&](int32_t Level) -> const TList_Point3D& {
        return Level >= 1 && Level <= 5 ? C.Regions.SectionDiaphragms[static_cast<size_t>(Level)] : kNone;
    };
    static const TList_Face3D kNoFaces;
    const auto braces = [&](int32_t Level) -> const TList_Face3D& {
        return Level >= 1 && Level <= 5 ? C.Regions.HiuchiFaces[static_cast<size_t>(Level)] : kNoFaces;
    };

    // Lines of constant X (the Y-direction lines) and of constant Y.
    TCalcWallLineSets first, second;
    for (int32_t s = 1; s <= n; ++s) {
        // The driver has announced the first storey's search already.
        if (s > 1) step(s_(s) + "階壁線検索中..");
        TWallLineList x, y;
        // WallLineDist is scaled by 100 to the internal unit of 0.01 mm; the span phase scales its
        // Reach the same way.
        SearchWallLines(run.Building, 0, static_cast<Byte>(s), &x, &y, env.WallLineDist * 100);
        CopySearchLines(x, first[static_cast<size_t>(s)]);
        CopySearchLines(y, second[static_cast<size_t>(s)]);
    }
    // Indexed by d in the order of kSides. The span phase picks faces by these numbers (3 is X(+),
    // 1 is X(-)), so the order has to change in both places or not at all.
    std::array<TList_WindMitsu, 4> rows;
    static const char* const kSides[4] = {"Ｙ(+)", "Ｘ(-)", "Ｙ(-)", "Ｘ(+)"};
    for (uint8_t d = 0; d < 4; ++d) {
        step(std::string(kSides[d]) + "面見付け形状取得中..");
        TList_Face3D elevation;
        ElevationFaces(run.Building, env.Mitsu, 0, d, env.MitsuDist * 100, &elevation, cNoLowerLimit, cNoUpperLimit);
        // Takes the line sets of all storeys, so the search loop above must have finished.
        BuildDirectionWindRows(run.Building, d, elevation, first, second, rows[d]);
    }
    // Holds pointers into rows, which must stay in place until the line and span loops below are
    // done.
    const TWindMitsuFaces faces{&rows[0], &rows[1], &rows[2], &rows[3]};
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階通り算定①取得中..");
        CalcAxisCheck1(run.Building, s, diaphragm(s + 1), first[static_cast<size_t>(s)], second[static_cast<size_t>(s)],
                       faces, run.Work, warnings, root, env);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階区間算定①取得中");
        CalcZoneCheck1(run.Building, s, first[static_cast<size_t>(s)], second[static_cast<size_t>(s)], braces(s + 1),
                       diaphragm(s + 1), faces, run.Work, warnings, root, env);
    }
    bool ok = true;
    for (int32_t s = n; s >= 1; --s) {
        step(s_(s) + "階偏心率等①取得中");
        // The call stands before && ok so that the remaining storeys still run, and can still add
        // their warnings, after one has failed; the result is tested after the loop.
        ok = CalcEccentricity1(run.Building, s, root, warnings) && ok;
    }
    if (!ok) return false;
    step("Ai分布と各階地震力の算定中");
    if (!CalcAiDistribution(run.Building, root, warnings, run.Work, env)) return false;
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階通り算定②取得中..");
        CalcWallLineStiffMoments(s, root);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階偏心率等②取得中");
        ok = CalcEccentricity2(s, root, warnings, env) && ok;
    }
    if (!ok) return false;
    for (int32_t s = n; s >= 1; --s) {
        step(s_(s) + "階通り算定③取得中..");
        CalcWallLineShear(run.Building, s, root, warnings, env);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階区間算定②取得中");
        CalcSpanCorrBases(s, root);
    }
    for (int32_t s = n; s >= 1; --s) {
        step(s_(s) + "階偏心率等③取得中");
        CalcEccentricity3(run.Building, s, root, warnings, env);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階偏心率等(剛性率)取得中");
        CalcStiffnessRatio(run.Building, s, root, warnings, env);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階区間算定③取得中");
        CalcSpanShear(run.Building, s, root, warnings, env);
    }
    for (int32_t s = n; s >= 1; --s) {
        step(s_(s) + "階通り算定④取得中..");
        DistributeWallLineMoments(run.Building, s, root);
    }
    // A false result stops the route before the fourth span phase. A slot left empty is noticed
    // only here, after the phases above have run.
    if (!RunStage(TAllowableJointStage::AfterLineMoments, "柱頭柱脚接合部", C)) return false;
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階区間算定④取得中");
        CalcSpanShearDistrib(s, root);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階偏心率等④取得中");
        CalcEccentricity4(s, root);
    }
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階区間算定⑤取得中");
        CalcSpanCorrectedMoments(s, root);
    }
    if (!RunStage(TAllowableJointStage::AfterSpanMoments, "横架材端部接合部", C)) return false;
    for (int32_t s = 1; s <= n; ++s) {
        step(s_(s) + "階通り算定⑤取得中..");
        CheckWallLineAnchorShear(run.Building, s, root, warnings);
    }
    return true;
}

}  // namespace

void SetAllowableJointStage(TAllowableJointStage Stage, TCalcPhase Phase) {
    // at throws for a value outside the slots, Count included. A second call for the same stage
    // replaces the first.
    gStages.at(static_cast<size_t>(Stage)) = std::move(Phase);
}

void InstallAllowableStressRoute() { SetCalcPhase(TCalcPhaseId::AllowableStressRoute, AllowableStressRoute); }
