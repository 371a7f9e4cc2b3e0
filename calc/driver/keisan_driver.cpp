#include "calc/driver/keisan_driver.h"
#include "calc/common/calc_inputs_edition.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <typeinfo>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_index.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_quadrature.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/common/keisan_wall_parts.h"
#include "calc/extraction/keisan_extract_braces.h"
#include "calc/extraction/keisan_extract_loads.h"
#include "calc/extraction/keisan_extract_roofs.h"
#include "calc/extraction/keisan_extract_rooms.h"
#include "calc/extraction/keisan_extract_walls.h"
#include "calc/extraction/keisan_wall_multipliers.h"
#include "calc/extraction/keisan_wind_pressure.h"
#include "calc/results/main/keisan_main.h"
#include "model/access/record_order_key.h"
#include "model/tables/fix_id.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/wall_quantity/keisan_quarter_balance.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/paths/open_project.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "platform/write_guard.h"
#include "model/access/element_lists.h"
#include "model/access/master_code_check.h"
#include "model/tables/element_record_fields.h"
#include "model/outlines/projected_faces.h"
#include "model/access/grid_address_names.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/outlines/storey_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/progress.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/building_info_dialog_model.h"
#include "project/calc_page_model.h"

std::vector<Integer> gCalcMemberList;
uint8_t gCalcWasCalculated = 0;

namespace {

constexpr double kEps = 1e-4;
constexpr double kToMetres = 0.001 / 100.0;  // internal units to m
constexpr double kAreaToM2 = 1e-10;          // internal units squared to m²

std::array<TCalcPhase, static_cast<size_t>(TCalcPhaseId::Count)> gPhases;
TCalcProgressFactory gProgressFactory;
TMachineSettingsPrompt gMachinePrompt;

// Leaves the run at a checkpoint (no message of the driver's own).
struct TCalcStopped {};

std::string ClassNameOf(const std::exception& E) {
    int status = 0;
    const char* mangled = typeid(E).name();
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : mangled;
    std::free(name);
    return text;
}

bool FoundationsRun(uint8_t Kind, const TDataWorkFile& Work);

// The whole-run state the phases share.
class TCalcDriver {
public:
    TCalcDriver(BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings, TDataWorkFile& Work,
                TKeisanEnv& Env, TProgressWindow* Progress, const TNCSet& NCSet)
        : fBuilding(Building), fRun{Building, Root, Warnings, Work, Env, gCalcMemberList}, fRoot(Root), fWork(Work),
          fEnv(Env), fProgress(Progress), fNCSet(NCSet), fKind(static_cast<uint8_t>(Work.Kouzou.KeisanRoute)),
          fN(Building.Info.FloorCount) {}

    void Run();

private:
    // Written by the region steps only; the phases read it through fRun.
    BuildingModel& fBuilding;
    TCalcRun fRun;
    TKeisanMain& fRoot;
    TDataWorkFile& fWork;
    TKeisanEnv& fEnv;
    TProgressWindow* fProgress;
    const TNCSet& fNCSet;
    uint8_t fKind;
    int32_t fN;
    bool fStop = false;
    TCalcStoreyRegions fRegions;
    TList_Face3D fElevation[2];                       // X, Y
    std::array<TList_Face3D, 6> fUpperFacade[2], fBand[2];

    bool K4() const { return fKind == cCalcKindSection; }
    bool Wall() const { return fKind == cCalcKindWall; }
    void Step(const std::string& Text) { SetCalcProgress(Text, fProgress); }
    // Missing: the remark of the row, what is to be drawn and where.
    void Warn(TCalcWarning W, int32_t Storey, int32_t Member = -1, const std::string& Missing = {}) {
        fRun.Warnings.AddWarning(W, Member, static_cast<uint8_t>(Storey), {}, Missing, 0, -1);
    }
    // A warning that stops every kind but K4.
    void WarnStopUnlessK4(TCalcWarning W, int32_t Storey, int32_t Member = -1, const std::string& Missing = {}) {
        Warn(W, Storey, Member, Missing);
        if (!K4()) fStop = true;
    }
    // The plan a stopping warning sends the designer to: storey s, or the
    // floor of level L (the roof level on the Ｒ階 plan).
    std::string StoreyPlace(int32_t S) const { return std::to_string(S) + "階"; }
    std::string LevelPlace(int32_t L) const { return L > fN ? std::string("Ｒ階") : std::to_string(L) + "階床"; }
    std::string FloorAreaMissing(int32_t S) const { return StoreyPlace(S) + "：外周の柱・外壁、または床面積領域がない"; }
    std::string OpenSpanMissing(int32_t S, int32_t A, int32_t B) const {
        return StoreyPlace(S) + "：" + ElementLabel(fBuilding, A) + "と" + ElementLabel(fBuilding, B) +
               "の間に外壁、または床面積領域がない";
    }
    std::string FacadeMissing(int32_t S) const {
        return StoreyPlace(S) + "：床から1.35 mより上に外壁または屋根がない";
    }
    // An outline of the storey that could not be made names the member its
    // ring breaks at, and with OpenMember the member whose end lies open there.
    int32_t OutlineBreaker(uint8_t Mode, int32_t Level, int32_t* OpenMember = nullptr) const {
        return StoreyOutlineBreaker(fBuilding, Mode, static_cast<Byte>(Level), OpenMember);
    }
    // A wall whose end reaches no post leaves the floor area open there: the
    // wall is named by the axes it spans, beside the post it falls short of.
    std::string FloorAreaOpenAt(int32_t S, int32_t Post, int32_t OpenMember) const {
        if (Post < 0 || OpenMember < 0 || OfsBaseOf(OpenMember) != kBaseWall) return FloorAreaMissing(S);
        TBuzaiInfoRec wall{};
        FillMemberInfo(fBuilding, OpenMember, wall);
        return StoreyPlace(S) + "：外壁（" + GridSpanName(fBuilding, TPoint2D{wall.P1.X, wall.P1.Y}, TPoint2D{wall.P2.X, wall.P2.Y}) + "）の端が" +
               ElementLabel(fBuilding, Post) + "に届いていない";
    }
    void Checkpoint() const {
        if (fStop) throw TCalcStopped{};
    }
    void RunPhase(TCalcPhaseId Id, const std::string& StepText) {
        Step(StepText);
        const TCalcPhase& phase = gPhases[static_cast<size_t>(Id)];
        if (!phase) throw EServiceNotAvailable("この計算はまだ使用できません: " + StepText);
        TCalcPhaseContext context{fRun, fRegions, fProgress, fNCSet};
        if (!phase(context)) fStop = true;
    }

    void Regions();
    void Elevations();
    void BuildingInformation();
    void InputPhases();
    void Ending();
};

void TCalcDriver::Regions() {
    const std::string R = "R";
    // The diaphragms are built on floor areas asked for just before.
    const TStoreyOutlinesHeld floorAreas;
    for (int32_t s = 1; s <= fN; ++s) {
        Step(std::to_string(s) + "階床面積取得中..");
        if (!AcquireCalcRegion(fBuilding, 0, static_cast<uint8_t>(s), &fRegions.FloorOutlines[static_cast<size_t>(s)])) {
            // An open span of the outer walls is named by its two posts,
            // where a wall or a floor region is to be drawn.
            int32_t a = -1, b = -1;
            if (StoreyOutlineGap(fBuilding, static_cast<Byte>(s), a, b))
                WarnStopUnlessK4(TCalcWarning::NoFloorArea, s, a, OpenSpanMissing(s, a, b));
            else {
                int32_t open = -1;
                const int32_t post = OutlineBreaker(0, s, &open);
                WarnStopUnlessK4(TCalcWarning::NoFloorArea, s, post, FloorAreaOpenAt(s, post, open));
            }
        }
    }
    for (int32_t l = 2; l <= fN + 1; ++l) {
        Step(CalcLevelLabel(l, fN) + "階水平構面(壁量)取得中..");
        TList_Point3D& diaphragm = fRegions.WallDiaphragms[static_cast<size_t>(l)];
        if (!AcquireCalcRegion(fBuilding, 1, static_cast<uint8_t>(l), &diaphragm)) {
            Warn(TCalcWarning::NoWallQuantityDiaphragm, l, OutlineBreaker(1, l),
                 LevelPlace(l) + "：外周の梁・下の階の外壁、または水平構面(壁量)領域がない");
            fStop = true;
        }
    }
    if (fKind == cCalcKindAllowable)
        for (int32_t l = 2; l <= fN + 1; ++l) {
            Step(CalcLevelLabel(l, fN) + "階水平構面取得中..");
            TList_Point3D& diaphragm = fRegions.SectionDiaphragms[static_cast<size_t>(l)];
            if (!AcquireCalcRegion(fBuilding, 2, static_cast<uint8_t>(l), &diaphragm)) {
                Warn(TCalcWarning::NoDiaphragm, l, OutlineBreaker(2, l),
                     LevelPlace(l) + (l > fN ? "：外周の梁（軒桁・妻梁）、または水平構面領域がない"
                                             : "：外周の梁、または水平構面領域がない"));
                fStop = true;
            }
        }
    for (int32_t l = 2; l <= fN + 1; ++l) {
        Step(CalcLevelLabel(l, fN) + "階火打ち構面取得中..");
        if (!AcquireHiuchiRegions(fBuilding, static_cast<uint8_t>(l), fRegions.HiuchiFaces[static_cast<size_t>(l)]) &&
            !(Wall() && fEnv.HiuchiKuga == 1))
            Warn(TCalcWarning::NoBraceDiaphragm, l);
    }
    if (!Wall()) {
        for (int32_t l = 1; l <= fN + 1; ++l) {
            Step(CalcLevelLabel(l, fN) + "階床ばり荷重領域取得中..");
            // Above the first floor the floor no room covers falls back on
            // the level's diaphragm: made here on the routes whose checks
            // do not ask for it, as those that do made it above.
            bool diaphragm = l < 2;
            if (!diaphragm && fKind == cCalcKindAllowable) {
                diaphragm = fRegions.SectionDiaphragms[static_cast<size_t>(l)].Count() > 2;
            } else if (!diaphragm) {
                TList_Point3D outline;
                diaphragm = AcquireCalcRegion(fBuilding, 2, static_cast<uint8_t>(l), &outline);
            }
            if (!AcquireFloorBeamLoadRegions(fBuilding, static_cast<uint8_t>(l))) {
                Warn(TCalcWarning::NoFloorBeamLoad, l, -1,
                     LevelPlace(l) + (l == 1      ? "：部屋、床面積領域または床ばり荷重がない"
                                      : diaphragm ? "：部屋または床ばり荷重がない"
                                                  : "：水平構面（外周の梁）がなく、部屋も床ばり荷重もない"));
                fStop = true;
            }
        }
        Step("基礎底盤領域取得中..");
        AcquireSlabRegion(fBuilding, fRegions.FloorOutline(1), &fRegions.SlabOutline);
    }
}

void TCalcDriver::Elevations() {
    const int32_t rule = fEnv.Mitsu;
    const double extra = fEnv.MitsuDist * 100;
    // Each side's faces are made once and clipped at every storey's heights.
    std::unique_ptr<const TElevationSide> sides[2];
    for (int d = 0; d < 2; ++d) {
        Step(d == 0 ? "X方面立面形状取得中.." : "Y方面立面形状取得中..");
        sides[d] = std::make_unique<const TElevationSide>(fRun.Building, rule, 0, static_cast<Byte>(d), extra);
        sides[d]->Faces(&fElevation[d], cNoLowerLimit, cNoUpperLimit);
        if (fElevation[d].Count() == 0)
            WarnStopUnlessK4(d == 0 ? TCalcWarning::NoElevationX : TCalcWarning::NoElevationY, 0, -1,
                             "建物：外壁または屋根がない");
    }
    for (int32_t s = 1; s <= fN; ++s) {
        const double lower = CalcFloorLevel(fBuilding, s) + 1350.0 * 100;
        const double upper = s < fN ? CalcFloorLevel(fBuilding, s + 1) + 1350.0 * 100 : cNoUpperLimit;
        for (int d = 0; d < 2; ++d) {
            Step(std::to_string(s) + (d == 0 ? "階X方面見付形状取得中.." : "階Y方面見付形状取得中.."));
            auto& facade = fUpperFacade[d][static_cast<size_t>(s)];
            sides[d]->Faces(&facade, lower, cNoUpperLimit);
            sides[d]->Faces(&fBand[d][static_cast<size_t>(s)], lower, upper);
            if (facade.Count() == 0)
                WarnStopUnlessK4(d == 0 ? TCalcWarning::NoProjectionX : TCalcWarning::NoProjectionY, s, -1,
                                 FacadeMissing(s));
        }
    }
}

void TCalcDriver::BuildingInformation() {
    Step("建物情報取得中..");
    TKeisanBuild& b = fRoot.Build;
    const auto& k = fWork.Kouzou;
    if (!Wall()) {
        std::string name;
        b.SetLiveLoadFloor(GetMastGeneralEntry(k.Youto, -1, 0, name));
        b.SetLiveLoadBeam(GetMastGeneralEntry(k.Youto, -1, 1, name));
        b.SetLiveLoadSeismic(GetMastGeneralEntry(k.Youto, -1, 2, name));
        b.SetUseName(name);
    }
    const TZibanSyu& ground = *fEnv.ZibanSyu->GetItem(k.SoilType);
    if (fKind == cCalcKindNone || fKind == cCalcKindAllowable || K4()) b.SetGroundTc(ground.Tc);
    b.SetFloorFactorIncrease(ground.GroundFactor);
    // The wall-quantity report prints the grade factors too ("等級１（1.00倍）"),
    // so they are kept for every kind.
    b.SetSeismicGradeFactor(fEnv.TouBai[static_cast<size_t>(k.SeismicGrade & 0x7F)][0]);
    b.SetWindGradeFactor(fEnv.TouBai[static_cast<size_t>(k.WindGrade & 0x7F)][1]);
    b.SetSnowGradeFactor(fEnv.TouBai[static_cast<size_t>(k.SnowGrade & 0x7F)][2]);
    if (!Wall()) {
        const size_t roof = k.RoofSpec == 0 ? 0 : 1;
        b.SetColmRatioTop(fEnv.ColmSWari[roof][0]);
        b.SetColmRatioOther(fEnv.ColmSWari[roof][1]);
        b.SetColmJointMethod(fEnv.ColmSetuWay);
    }
    auto m2 = [](double internal) { return ScaleCalcUnit(1, 0, internal); };
    // OutlineArea gives mm² already.
    auto outlineM2 = [](const TList_Point3D& o) { return ScaleCalcUnit(1, 1, std::fabs(OutlineArea(o))); };
    for (int32_t l = 2; l <= fN + 1; ++l)
        b.SetDiaphragmRegionArea(l, outlineM2(fRegions.SectionDiaphragms[static_cast<size_t>(l)]));
    for (int32_t s = 1; s <= fN; ++s) {
        b.SetFloorRegionArea(s, outlineM2(fRegions.FloorOutline(s)));
        if (LessEqEps(b.GetFloorRegionArea(s), 0, kEps)) WarnStopUnlessK4(TCalcWarning::FloorRegionAreaZero, s, -1, FloorAreaMissing(s));
        BuildFloorQuadrature(fRoot.RoundingMode, fRegions.FloorOutline(s), *b.GetFloorAreaRegions(s));
    }
    for (int32_t s = 1; s <= fN; ++s)
        b.SetAtriumArea(s, m2(CalcAtriumArea(fRun.Building, static_cast<uint8_t>(s), fRegions.FloorOutline(s))));
    for (int32_t l = 2; l <= fN + 1; ++l) {
        double clear = 0;
        const double area = CalcAtticArea(fRun.Building, static_cast<uint8_t>(l), fRegions.FloorOutline(l), clear,
                                          fRegions.AtticRegions[static_cast<size_t>(l)]);
        b.SetAtticArea(l, m2(area));
        if (LessEps(b.GetFloorRegionArea(l - 1) / 2, b.GetAtticArea(l), kEps))
            Warn(TCalcWarning::AtticOverHalfFloor, l);
        b.SetAtticClearHeight(l, clear / 100.0);
        if (LessEps(0, b.GetAtticArea(l), kEps) && LessEqEps(b.GetAtticClearHeight(l), 0, kEps))
            Warn(TCalcWarning::AtticClearHeightZero, l);
        b.SetAtticAreaAdded(l, b.GetAtticClearHeight(l) / 2100 * b.GetAtticArea(l));
    }
    auto attic = [&](int32_t level, int32_t storey) {
        if (!fEnv.KoyaUra1_8 && LessEqEps(b.GetAtticArea(level), 0.125 * b.GetFloorRegionArea(storey), kEps))
            return 0.0;
        return b.GetAtticAreaAdded(level);
    };
    double total = 0;
    for (int32_t s = 1; s <= fN; ++s) {
        double added = attic(s + 1, s);
        if (fEnv.KoyaUraFlr)
            for (int32_t l = s + 2; l <= fN + 1; ++l) added += attic(l, s);
        const double atrium = fEnv.HoleSpace ? 0 : b.GetAtriumArea(s);
        b.SetFloorArea(s, b.GetFloorRegionArea(s) - atrium + added);
        if (LessEqEps(b.GetFloorArea(s), 0, kEps)) WarnStopUnlessK4(TCalcWarning::FloorAreaZero, s, -1, FloorAreaMissing(s));
        total += b.GetFloorArea(s);
        const size_t i = static_cast<size_t>(s);
        b.SetStoreyElevAreaX(
            s, BuildElevationQuadrature(fRun.Building, 0, fRoot.RoundingMode, fBand[0][i], *b.GetElevRegionsX(s)));
        b.SetElevAreaX(s, FaceListArea(fUpperFacade[0][i]) * kAreaToM2);
        if (LessEqEps(b.GetElevAreaX(s), 0, kEps)) WarnStopUnlessK4(TCalcWarning::ProjectedAreaXZero, s, -1, FacadeMissing(s));
        b.SetStoreyElevAreaY(
            s, BuildElevationQuadrature(fRun.Building, 1, fRoot.RoundingMode, fBand[1][i], *b.GetElevRegionsY(s)));
        b.SetElevAreaY(s, FaceListArea(fUpperFacade[1][i]) * kAreaToM2);
        if (LessEqEps(b.GetElevAreaY(s), 0, kEps)) WarnStopUnlessK4(TCalcWarning::ProjectedAreaYZero, s, -1, FacadeMissing(s));
    }
    b.SetTotalFloorArea(total);
    if ((Wall() || fKind == cCalcKindWallSection) && LessEps(500, total, kEps))
        Warn(TCalcWarning::TotalFloorAreaOver500, 0);

    double top = 0;
    for (const auto& e : fElevation)
        for (int32_t i = 0; i < e.Count(); ++i)
            for (int32_t p = 0; p < e.Face(i).Count(); ++p) top = std::max(top, e.Face(i).Items()[p].Z);
    b.SetMaxHeight(top * kToMetres);
    if (IsZeroEps(b.MaxHeight)) {
        Warn(TCalcWarning::MaxHeightZero, 0, -1, "建物：外壁または屋根がない");
        fStop = true;
    } else if (LessEps(13, b.MaxHeight, kEps)) {
        Warn(TCalcWarning::MaxHeightOver13m, 0);
    }
    b.SetEaveHeight(CalcLevelHeight(fRun.Building, fN + 1) * kToMetres);
    if (IsZeroEps(b.EaveHeight)) {
        Warn(TCalcWarning::EaveHeightZero, 0, -1, "建物：最上階の横架材天端の高さ（設定→建物情報）が0");
        fStop = true;
    } else if (LessEps(9, b.EaveHeight, kEps)) {
        Warn(TCalcWarning::EaveHeightOver9m, 0);
    }

    double sumArea = 0;
    for (int32_t s = fN; s >= 1; --s) {
        TPoint2D c{};
        OutlineCentroid(fRegions.FloorOutline(s), c);
        b.SetCentroidX(s, c.X * kToMetres);
        b.SetCentroidY(s, c.Y * kToMetres);
        sumArea += b.GetFloorRegionArea(s);
        if (s == fN) {
            b.SetCumCentroidX(s, b.GetCentroidX(s));
            b.SetCumCentroidY(s, b.GetCentroidY(s));
            continue;
        }
        const double f = 1 - SafeDivide(b.GetFloorRegionArea(s), sumArea);
        const double ratio = IsZeroEps(sumArea) ? 0 : f;
        b.SetCumCentroidX(s, b.GetCentroidX(s) + ratio * (b.GetCumCentroidX(s + 1) - b.GetCentroidX(s)));
        b.SetCumCentroidY(s, b.GetCentroidY(s) + ratio * (b.GetCumCentroidY(s + 1) - b.GetCentroidY(s)));
    }
}

void TCalcDriver::InputPhases() {
    const BuildingModel& m = fRun.Building;
    const int32_t rooms = m.Rooms.Count(), faces = m.RoofFaces.Count();
    for (int32_t i = 1; i <= rooms; ++i) Step(CalcElementStepText("部屋情報①", i, rooms)), ExtractRoom(i, fRun);
    for (int32_t i = 1; i <= faces; ++i) Step(CalcElementStepText("屋根情報①", i, faces)), ExtractRoofFace(i, fRun);
    if (!Wall()) {
        for (int32_t i = 1; i <= rooms; ++i) {
            Step(CalcElementStepText("部屋情報②", i, rooms));
            if (!CheckRoomJoists(i, fRun)) fStop = true;
        }
        for (int32_t i = 1; i <= faces; ++i) {
            Step(CalcElementStepText("屋根情報②", i, faces));
            if (!CheckRafters(i, fRun)) fStop = true;
        }
        const int32_t soffits = m.Lists.Nktn.Count(), beams = m.Lists.FlplBeamLoad.Count();
        for (int32_t i = 0; i < soffits; ++i)
            Step(CalcElementStepText("軒裏天井情報", i + 1, soffits)), ExtractEaveCeiling(i, fRun);
        for (int32_t i = 0; i < beams; ++i)
            Step(CalcElementStepText("床ばり情報", i + 1, beams)), ExtractFloorBeamLoad(i, fRun);
        const int32_t openings = m.Openings.Count();
        for (int32_t i = 1; i <= openings; ++i)
            Step(CalcElementStepText("開口情報", i, openings)), ExtractOpening(i, fRun);
        const int32_t lines = m.Lists.AdjstLine.Count(), areas = m.Lists.AdjstFace.Count();
        for (int32_t i = 0; i < lines; ++i)
            Step(CalcElementStepText("荷重加減(点)情報", i + 1, lines)), ExtractLineLoadAdj(i, fRun);
        for (int32_t i = 0; i < areas; ++i)
            Step(CalcElementStepText("荷重加減(面)情報", i + 1, areas)), ExtractFaceLoadAdj(i, fRun);
    }
    const int32_t walls = m.Walls.Count();
    {
        // The wall extraction leaves the model as it is.
        const TCalcMemberIndex index(fRun.Building, fRun.Members);
        const TCalcWallParts parts(fRun.Building);
        fRun.MemberIndex = &index;
        fRun.WallParts = &parts;
        struct TDrop {
            TCalcRun& Run;
            ~TDrop() {
                Run.MemberIndex = nullptr;
                Run.WallParts = nullptr;
            }
        } drop{fRun};
        for (int32_t i = 1; i <= walls; ++i) {
            Step(CalcElementStepText("壁情報①", i, walls));
            if (!ExtractWall(i, fRun)) fStop = true;
        }
    }
    WarnOverlappingWalls(fRun);
    Step("壁情報② 壁倍率を設定中..");
    SetWallMultipliers(fRun);
    Checkpoint();
    if (!Wall()) {
        Step("風圧力算定中..");
        CalcWindPressure(fRun.Building, fRoot, fRun.Warnings, fWork, fEnv);
        for (int32_t i = 1; i <= faces; ++i) {
            Step(CalcElementStepText("屋根情報③", i, faces));
            const TRoofFaceRec f = m.RoofFaces[i];
            const TList_Point3D& d = f.Floor <= 5 ? fRegions.SectionDiaphragms[f.Floor] : TList_Point3D();
            std::vector<TPoint2D> outline;
            for (int32_t p = 0; p < d.Count(); ++p) outline.push_back({d.Items()[p].X, d.Items()[p].Y});
            CheckRoofWind(i, fRun, outline);
        }
    }
    const int32_t n = static_cast<int32_t>(gCalcMemberList.size()) - walls;
    RunPhase(TCalcPhaseId::SectionMembers, "断面算定用1/" + std::to_string(std::max(n, 0)) + "部材取得中..");
    Checkpoint();
    if (!Wall()) {
        RunPhase(TCalcPhaseId::SectionModel, "断面算定接続情報荷重方向更新中..");
        for (int32_t i = 1; i <= walls; ++i) {
            Step(CalcElementStepText("壁情報③", i, walls));
            if (fRoot.Walls.IndexOfId(i) >= 0) SetWallEffCapacities(i, fRun);
        }
        RunPhase(TCalcPhaseId::SectionChecks, CalcLevelLabel(fN + 1, 0) + "階座屈情報1/" +
                                                  std::to_string(std::max(n, 0)) + "取得中..");
    }
    Checkpoint();
}

void TCalcDriver::Ending() { RemoveBalanceWarnings(fKind, fEnv, fRun.Warnings); }

void TCalcDriver::Run() {
    RemoveGeneratedRegions(fBuilding, !Wall());
    Regions();
    Elevations();
    Checkpoint();
    BuildingInformation();
    Checkpoint();
    InputPhases();
    if (!K4()) {
        const int32_t braces = fRun.Building.Hiuchi.Count();
        for (int32_t i = 1; i <= braces; ++i)
            Step(CalcElementStepText("火打ち情報", i, braces)), ExtractHorizontalBrace(i, fRun);
        for (int32_t l = 2; l <= fN + 1; ++l) {
            Step(CalcLevelLabel(l, fN) + "階火打構面領域情報取得中..");
            const TList_Face3D& faces = fRegions.HiuchiFaces[static_cast<size_t>(l)];
            std::vector<TBraceRegion> regions;
            for (int32_t f = 0; f < faces.Count(); ++f) {
                TBraceRegion r;
                r.No = faces.Tag(f);
                for (int32_t p = 0; p < faces.Face(f).Count(); ++p)
                    r.Polygon.push_back({faces.Face(f).Items()[p].X, faces.Face(f).Items()[p].Y});
                regions.push_back(std::move(r));
            }
            ExtractBraceRegions(fRun, regions, static_cast<uint8_t>(l));
        }
        Step("46条壁量計算中..");
        CheckWallQuantity46(fRun.Building, fRoot, fRun.Warnings, fWork, fEnv);
        for (int32_t s = 1; s <= fN; ++s) {
            Step(std::to_string(s) + "階バランス計算中..");
            CheckQuarterBalance(fRun.Building, s, fRoot, fRun.Warnings, fWork, fEnv, fRegions);
        }
        if (fKind == cCalcKindNone || fKind == cCalcKindAllowable) {
            RunPhase(TCalcPhaseId::AllowableStressRoute, "1階壁線検索中..");
        } else {
            RunPhase(TCalcPhaseId::PerformanceRoute, "性能表示壁量計算中..");
            // The joint lists leave the route in identifier order, whatever
            // order its column loops filled them in.
            fRoot.NValues.Sort();
            fRoot.ColmSides.Sort();
            if (fKind == cCalcKindWallSection)
                RunPhase(TCalcPhaseId::ColumnBeamJoints, std::to_string(fN) + "階 柱頭柱脚接合部1/" +
                                                             std::to_string(gCalcMemberList.size()) + "取得中..");
        }
        Checkpoint();
        if (FoundationsRun(fKind, fWork)) {
            RunPhase(TCalcPhaseId::Foundations,
                     "べた基礎情報①1/" + std::to_string(fRun.Building.BetaKiso.Count()) + "取得中..");
            fRoot.KisoColmLegs.Sort();
        }
        Checkpoint();
        if (fKind == cCalcKindNone || fKind == cCalcKindAllowable) {
            RunPhase(TCalcPhaseId::Overturning, "転倒モーメント取得中..");
            Checkpoint();
        }
    }
    Ending();
}

bool FoundationsRun(uint8_t Kind, const TDataWorkFile& Work) {
    return Kind == cCalcKindWallSection ||
           ((Kind == cCalcKindNone || Kind == cCalcKindAllowable) && !Work.Kouzou.FirstStoreyRC);
}

void FillMemberList(const BuildingModel& Building) {
    gCalcMemberList.clear();
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet{1, 2, 3, 15, 17, 18, 19, 20, 21, 33, 88, 89, 94, 96}, &list, 0);
    for (int i = 0; i < list.Count(); ++i) gCalcMemberList.push_back(static_cast<Integer>(list.Objects(i)));
}

// The machine environment of the project is one of the stored ones, or no
// joint record needs the machine settings.
bool MachineSettingsHold(const BuildingModel& Building) {
    TStringList lines;
    const std::string listFile = gIniMDir.empty() ? std::string() : gIniMDir + "/_List.dat";
    if (!listFile.empty() && FileExists(listFile)) lines.LoadFromFile(listFile);
    const std::string current = ChangeFileExt(ExtractFileName(gIniMFile), "");
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        const std::string name = l.substr(0, l.find(','));
        if (!name.empty() && SameText(name, current)) return true;
    }
    const auto& kana = Building.Kana;
    for (int32_t i = 1; i <= kana.Count(); ++i)
        if (kana[i].Code < 2) return false;
    return true;
}

}  // namespace

void FillCalcMemberList(const BuildingModel& Building) { FillMemberList(Building); }

bool RunCalcPhase(TCalcPhaseId Id, TCalcPhaseContext& Context) {
    const TCalcPhase& phase = gPhases.at(static_cast<size_t>(Id));
    if (!phase) throw EServiceNotAvailable("この計算はまだ使用できません");
    return phase(Context);
}

void SetCalcPhase(TCalcPhaseId Id, TCalcPhase Phase) { gPhases.at(static_cast<size_t>(Id)) = std::move(Phase); }

void SetCalcProgressFactory(TCalcProgressFactory Factory) {
    NoteSeam("CalcProgressFactory", static_cast<bool>(Factory));
    gProgressFactory = std::move(Factory);
}
void SetMachineSettingsPrompt(TMachineSettingsPrompt Prompt) {
    NoteSeam("MachineSettingsPrompt", static_cast<bool>(Prompt));
    gMachinePrompt = std::move(Prompt);
}

TKeisanEnv& CalcKeisanEnv() {
    static TKeisanEnv env;
    return env;
}

std::string LoadCalcKeisanEnv() {
    // A settings file the open found damaged would be calculated with
    // the defaults of what it lost, and saved back with them.
    if (!gDataDir.empty()) {
        const std::string why = WriteRefusalOf(ProjectCalcSettingsFile());
        if (!why.empty()) return why;
    }
    // With the drawing patterns, so that the figure choices the run writes
    // back stay the designer's.
    CalcKeisanEnv().LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    return {};
}

void RemoveBalanceWarnings(uint8_t Kind, const TKeisanEnv& Env, TList_KeisanWarning& Warnings) {
    if (!Env.BalanceNGEccent) return;
    const bool perf = Env.EccentWallCompEffic;
    const TCalcWarning x = perf ? TCalcWarning::PerfEccentricityX : TCalcWarning::WallQuantityEccentricityX;
    const TCalcWarning y = perf ? TCalcWarning::PerfEccentricityY : TCalcWarning::WallQuantityEccentricityY;
    if (Warnings.IndexOfCode(x) >= 0 || Warnings.IndexOfCode(y) >= 0) return;
    // Only a kind that can raise those warnings may let their absence clear
    // a failed balance check: the performance-route pair comes from the
    // performance route only.
    const bool canRaise = !Env.EccentWallCompEffic || Kind == cCalcKindWall || Kind == cCalcKindWallSection;
    if (!canRaise) return;
    for (int32_t i = Warnings.Count() - 1; i >= 0; --i) {
        const TKeisanWarning& w = *Warnings.GetItem(i);
        if (w.Is(TCalcWarning::QuarterBalanceY) || w.Is(TCalcWarning::QuarterBalanceX)) Warnings.Delete(i);
    }
}

int32_t CalcStepCount(const BuildingModel& Building, uint8_t Kind, int32_t Storeys, const TKeisanEnv& Env,
                      const TDataWorkFile& Work) {
    const BuildingModel& m = Building;
    const int32_t n = Storeys, walls = m.Walls.Count(), rooms = m.Rooms.Count(), faces = m.RoofFaces.Count();
    const int32_t columns = m.Columns.Count(), beams = m.Beams.Count();
    // The member checks run over a list that does not exist yet: the
    // members of the run less its walls stand in for it.
    const int32_t members = std::max<int32_t>(static_cast<int32_t>(gCalcMemberList.size()) - walls, 0);
    const bool k2 = Kind == cCalcKindWall, k4 = Kind == cCalcKindSection;
    const bool allowable = Kind == cCalcKindNone || Kind == cCalcKindAllowable;
    int32_t c = 0;
    c += n + n + n;                                 // floor areas, wall-quantity diaphragms, hiuchi regions
    if (Kind == cCalcKindAllowable) c += n;         // section diaphragms
    if (!k2) c += (n + 1) + 1;                      // floor-beam load regions, slab
    c += 2 + 2 * n + 1;                             // elevations, facades, building information
    c += rooms + faces + walls + 1 + members;       // rooms, roofs, walls, wall ratios, section members
    if (!k2) {
        c += rooms + faces + m.Lists.Nktn.Count() + m.Lists.FlplBeamLoad.Count() + m.Openings.Count() +
             m.Lists.AdjstLine.Count() + m.Lists.AdjstFace.Count();
        c += 1 + faces;                             // wind pressure, roof wind
        c += 1 + 3 * members + 1 + members;         // directions, supports, sections, wind sections, paths, stresses
        if (allowable) c += members;                // on-beam stiffness reduction
        c += walls + (n + 1) * members + members;   // walls ③, buckling per level, bearing
    }
    if (k4) return c;
    c += m.Hiuchi.Count() + n + 1 + n;              // braces, brace regions, 46条, balance
    if (allowable) {
        c += n + 4 + 3 * n + 1 + 8 * n;             // wall lines, sides, axis/zone/eccentricity ①, Ai, rows 46..53
        if (Env.ColmSetuWay == 4) c += members;     // counterweights
        if (Env.ColmSetuWay == 2 || Env.ColmSetuWay == 3) c += 1;  // boundary-beam shear
        c += 2 * n * members + 2 * members + 3 * n + 2 * members + n;
    } else {
        c += 1 + 2 * n + n + n * columns + n * columns + beams;
        if (Kind == cCalcKindWallSection) c += 2 * n * members + members;
    }
    if (FoundationsRun(Kind, Work)) {
        const int32_t mats = m.BetaKiso.Count(), kiso = m.Lists.Kiso.Count();
        c += mats + kiso + n * columns + 3 * kiso + 1 + mats;
    }
    if (allowable) c += 1;                          // overturning
    return c;
}

std::string CalcLevelLabel(int32_t Level, int32_t Storeys) {
    return Storeys > 0 && Level == Storeys + 1 ? std::string("R") : std::to_string(Level);
}

std::string CalcSettingsProblem(uint8_t Kind, int32_t Storeys, const TDataWorkFile& Work, const TKeisanEnv& Env) {
    const auto& k = Work.Kouzou;
    if (Kind > cCalcKindSection) return "計算ルートの設定が正しくありません。建物情報で設定し直してください。";
    if (Storeys >= 5) return "5階建て以上の建物は構造計算できません。";
    const Integer seismic = k.SeismicGrade & 0x7F, wind = k.WindGrade & 0x7F, snow = k.SnowGrade & 0x7F;
    if ((Kind == cCalcKindNone || Kind == cCalcKindAllowable || seismic > 0) && !(k.ZoneFactorZ > 0))
        return "地震地域係数Zが0以下です。建物情報で地震地域係数Zを設定してください。";
    const bool wind_computed = Kind != cCalcKindWall;
    if ((wind_computed || wind > 0) && !(k.WindSpeedVo > 0))
        return "基準風速Vo[m/s]が0以下です。建物情報で基準風速Vo[m/s]を設定してください。";
    if (k.Roughness < 0 || k.Roughness >= Env.TihyoMenSodo->Count())
        return "地表面粗度区分の設定が正しくありません。建物情報で設定し直してください。";
    if (k.SoilType < 0 || k.SoilType >= Env.ZibanSyu->Count())
        return "地盤種別の設定が正しくありません。建物情報で設定し直してください。";
    // The grade factors the kind uses: all three unless K2, which uses a
    // grade only when it is set.
    struct TGrade {
        Integer Index;
        size_t Column;
        const char* Name;
    };
    for (const TGrade g : {TGrade{seismic, 0, "耐震等級"}, TGrade{wind, 1, "耐風等級"}, TGrade{snow, 2, "積雪等級"}}) {
        if (Kind == cCalcKindWall && g.Index == 0) continue;
        if (g.Index < 0 || g.Index > 2 || Env.TouBai[static_cast<size_t>(g.Index)][g.Column] < 0)
            return std::string(g.Name) + "の設定に使用できない等級が選ばれています。建物情報で" + g.Name +
                   "を設定し直してください。";
    }
    return {};
}

namespace {

// A master the run's codes index, as its refusal names it.
struct TCodeMaster {
    const std::unique_ptr<TList_MastGeneral>* List;
    const char* Name;
    const char* Word;  // what the code chooses
    const char* Loss;  // what the run would take without a row
};
const TCodeMaster cDeadLoads{&gMastEtcKajyu, "固定荷重マスター（MastEtcKajyu.CSV）", "荷重", "荷重が0になります"};
const TCodeMaster cLiveLoads{&gMastYoutoKajyu, "積載荷重マスター（MastYoutoKajyu.CSV）", "荷重", "荷重が0になります"};
const TCodeMaster cWallBoards{&gMastBaiWallMen, "壁面材倍率マスター（MastBaiWallMen.CSV）", "面材", "壁倍率が0になります"};
const TCodeMaster cDiaphragms{&gMastBaiFlplKoumen, "床・屋根構面倍率マスター（MastBaiFlplKoumen.CSV）", "構面",
                              "構面倍率が0になります"};
const TCodeMaster cHoldDowns{&gMastHoleDown, "ﾎｰﾙﾀﾞｳﾝマスター（MastHoleDown.CSV）", "金物", "耐力が0になります"};
const TCodeMaster cCornerBraces{&gMastHiuchi, "火打ちマスター（MastHiuchi.CSV）", "火打ち",
                                "重さが0になり、鋼製の火打ちとして数えます"};

// The page's name of a code ("外壁 壁軸組"), else its key.
std::string PageCaption(Integer TDataWorkKouzou::*Field, const char* Key) {
    for (const TCalcCodeCombo& c : CalcCodeCombos())
        if (c.Field == Field) return c.Caption;
    return Key;
}

// An element's code, or the page's when it has none (-1): a code that no
// row of its master carries reads as no row, weighing or counting nothing,
// so it is refused naming the element or the key, and where it is set.
class TRunCodes {
public:
    explicit TRunCodes(const TDataWorkKouzou& K) : fK(K) {}
    struct TElement {
        std::string Where;   // "2階の外壁"
        std::string Name;    // "壁[3]"
        std::string Setter;  // the command that sets its own codes
    };
    // A code of the element's own with no page default: -1 has no row either.
    std::string CheckOwn(const TElement& E, const char* What, Integer Own, const TCodeMaster& M) const {
        if (HasRow(M, Own)) return {};
        return NoMasterRowText({E.Where, E.Name, What, std::to_string(Own), M.Name, "計算できません", M.Loss, E.Setter});
    }
    std::string Check(const TElement& E, const char* What, Integer Own, Integer TDataWorkKouzou::*Default,
                      const char* Key, const TCodeMaster& M) const {
        if (Own != -1) return CheckOwn(E, What, Own, M);
        // None on the page either: a load is refused before this; a face or
        // floor with no board at all reads as bare.
        const Integer code = fK.*Default;
        if (code == -1 || HasRow(M, code)) return {};
        const std::string caption = PageCaption(Default, Key);
        return E.Where + "の" + M.Word + "「" + caption + "」（DataWork.ini [構造計算] " + Key + "=" +
               std::to_string(code) + "）は" + M.Name + "のどの行にもないため計算できません（" + M.Loss +
               "）。\n建物情報の構造計算ページで「" + caption + "」を選び直してください。";
    }

private:
    // A master start-up has not read (a test of parts) is not checked: the
    // program reads every master before any project opens.
    static bool HasRow(const TCodeMaster& M, Integer Code) {
        const TList_MastGeneral* l = M.List->get();
        return !l || l->IndexOfCode(Code) >= 0;
    }
    const TDataWorkKouzou& fK;
};

// The grade of the joists a room names, or the rafters a roof face names,
// for the bending checks that read them: a code no row of the material set
// carries would check a timber of no strength. −1 (none chosen) the check
// warns of itself.
std::string CheckedJoistAndRafterGrades(const BuildingModel& Building, const TDataWorkKouzou& K) {
    const TMastSheet* grades = gMastSet ? &gMastSet->GetSheet(0) : nullptr;
    if (!grades || grades->Rows.Count() == 0) return {};
    auto refused = [&](const std::string& Where, const char* What, Integer Code, const char* Setter) {
        return NoMasterRowText({Where, "", What, std::to_string(Code), MaterialSheetMasterText(0), "計算できません",
                                "その強度が0になります", Setter});
    };
    for (int32_t i = 1; i <= Building.Rooms.Count(); ++i) {
        const TRoomRec r = Building.Rooms[i];
        if (!RoomJoistCheckOn(r) || r.RoomKind == kRoomVoid ||
            LookupMastGeneralValue(RoomDiaphragmCode(r), K.FloorDiaphragm, TDiaphragmColumns::JoistEnd) == 0)
            continue;
        const Integer code = RoomJoistMaterial(r);
        if (code == -1 || grades->IndexOfCode(code) >= 0) continue;
        return refused("平面データ（PlanData.prs）の部屋[" + std::to_string(i) + "]", "根太の材種", code, "部屋[変更]");
    }
    for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = Building.RoofFaces[i];
        if (f.Layer != 1 || f.UseRafterInfo == 0 ||
            LookupMastGeneralValue(f.DiaphragmCode, K.RoofDiaphragm, TDiaphragmColumns::JoistEnd) == 0)
            continue;
        const Integer code = f.RafterMaterialCode;
        if (code == -1 || grades->IndexOfCode(code) >= 0) continue;
        return refused("屋根データ（RoofData.prs）の屋根面[" + std::to_string(i) + "]", "垂木の材種", code,
                       "屋根[変更構造計算値]");
    }
    return {};
}

}  // namespace

std::string CalcModelProblem(const BuildingModel& Building, uint8_t Kind, const TDataWorkFile& Work) {
    // The heights the run reads, as 建物情報 would hold them.
    TBuildInfoRec heights = Building.Info;
    for (size_t k = 1; k <= 6; ++k) heights.BL[k] = Building.LevelHeights[k] - Building.LevelHeights[k - 1];
    for (size_t k = 1; k <= 5; ++k) heights.FL[k] = Building.FloorLevels[k] - Building.FloorLevels[k - 1];
    const TBuildingHeightRefusal refused =
        ImpossibleHeights(heights, std::clamp<int>(Building.Info.FloorCount, 0, 5), DeepestBeamSection());
    if (!refused.Message.empty())
        return "建物の高さが正しくないため計算できません。\n" + refused.Message + "\n建物情報で高さを設定し直してください。";
    const auto& k = Work.Kouzou;
    using K = TDataWorkKouzou;
    const TRunCodes codes(k);
    auto storey = [](int Storey) { return std::to_string(Storey) + "階の"; };
    auto numbered = [](const char* Kind, int32_t I) { return std::string(Kind) + "[" + std::to_string(I) + "]"; };
    // The boards of every wall that holds them and the diaphragm of every
    // floor and roof: every route reads them (the page asks for them on
    // each), the wall-quantity one first of all.
    struct TWallCodes {
        const char* Row;
        Integer K::*Frame, K::*Finish1, K::*Finish2, K::*Board1, K::*Board2;
        const char* Keys[5];
    };
    // In the order of TWallLoadClass.
    static const TWallCodes walls[4] = {
        {"外壁", &K::OuterFrame, &K::OuterFinish1, &K::OuterFinish2, &K::OuterSheathing1, &K::OuterSheathing2,
         {"外壁_壁軸組", "外壁_壁仕上①", "外壁_壁仕上②", "外壁_壁面材倍率①", "外壁_壁面材倍率②"}},
        {"内壁", &K::InnerFrame, &K::InnerFinish1, &K::InnerFinish2, &K::InnerSheathing1, &K::InnerSheathing2,
         {"内壁_壁軸組", "内壁_壁仕上①", "内壁_壁仕上②", "内壁_壁面材倍率①", "内壁_壁面材倍率②"}},
        {"雑壁", &K::MinorFrame, &K::MinorFinish1, &K::MinorFinish2, &K::MinorSheathing1, &K::MinorSheathing2,
         {"雑壁_壁軸組", "雑壁_壁仕上①", "雑壁_壁仕上②", "雑壁_壁面材倍率①", "雑壁_壁面材倍率②"}},
        {"妻壁", &K::GableFrame, &K::GableFinish1, &K::GableFinish2, nullptr, nullptr,
         {"妻壁_壁軸組", "妻壁_壁仕上①", "妻壁_壁仕上②", nullptr, nullptr}},
    };
    for (int32_t i = 1; i <= Building.Walls.Count(); ++i) {
        const TWallRec w = Building.Walls[i];
        const TWallLoadClass row = WallLoadClass(w.WallType);
        if (row == cWallLoadNone || !walls[static_cast<size_t>(row)].Board1) continue;
        const TWallCodes& c = walls[static_cast<size_t>(row)];
        const TRunCodes::TElement e{storey(w.FloorLo) + c.Row, numbered("壁", i), "壁[詳細変更]"};
        for (int f = 1; f <= 2; ++f)
            if (std::string p = codes.Check(e, f == 1 ? "壁面材①" : "壁面材②", WallPanelCode(w, f),
                                            f == 1 ? c.Board1 : c.Board2, c.Keys[2 + f], cWallBoards);
                !p.empty())
                return p;
    }
    for (int32_t i = 1; i <= Building.Rooms.Count(); ++i) {
        const TRoomRec r = Building.Rooms[i];
        if (r.RoomKind == kRoomVoid) continue;
        const TRunCodes::TElement e{storey(r.Floor) + "部屋", numbered("部屋", i), "部屋[変更]"};
        if (std::string p = codes.Check(e, "床の構面", RoomDiaphragmCode(r), &K::FloorDiaphragm, "床_構面倍率", cDiaphragms);
            !p.empty())
            return p;
    }
    for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = Building.RoofFaces[i];
        if (f.Layer != 1) continue;
        const TRunCodes::TElement e{storey(f.Floor) + "屋根", numbered("屋根面", i), "屋根[変更構造計算値]"};
        if (std::string p = codes.Check(e, "屋根の構面", f.DiaphragmCode, &K::RoofDiaphragm, "屋根_構面倍率", cDiaphragms);
            !p.empty())
            return p;
    }
    // The hold-downs' capacities (column joints, N values, sills) and the
    // corner braces' weights and kinds: every route but the sections alone.
    if (Kind != cCalcKindSection) {
        for (int32_t i = 1; i <= Building.HoldDowns.Count(); ++i)
            if (std::string p = codes.CheckOwn({numbered("ﾎｰﾙﾀﾞｳﾝ", i), "", "ﾎｰﾙﾀﾞｳﾝ[変更]"}, "金物",
                                               Building.HoldDowns[i].HardwareCode, cHoldDowns);
                !p.empty())
                return p;
        for (int32_t i = 1; i <= Building.Hiuchi.Count(); ++i) {
            const THiuchiRec h = Building.Hiuchi[i];
            if (std::string p = codes.CheckOwn({storey(h.Floor) + "火打ち", numbered("火打ち", i), "火打ち[入力]"}, "種類",
                                               h.MasterCode, cCornerBraces);
                !p.empty())
                return p;
        }
        // A wooden brace weighs by the grade its master row names.
        if (std::string p = ModelMasterCodeProblem(Building, "計算できません", cCodeBraceMaterials | cCodeStructuralGrades);
            !p.empty())
            return p;
    }
    // The joints' own capacities on the allowable-stress route: the
    // hanger and pull bolts and strip plates its member-end joints add up
    // (a code no row carries adds nothing).
    if (Kind == cCalcKindNone || Kind == cCalcKindAllowable)
        if (std::string p = ModelMasterCodeProblem(Building, "計算できません", cCodeEndBolts); !p.empty()) return p;
    if (Kind == cCalcKindWall) return {};
    // Every other route reads the members' strengths and the braces'
    // weights by their grades; one no row carries would read as 0 (−1 is
    // "no grade", which the run warns of itself).
    if (std::string p = ModelMasterCodeProblem(Building, "計算できません",
                                               cCodeGrades | cCodeGradeNoneSaid | cCodeStructuralGrades |
                                                   cCodeFoundationPostGrades);
        !p.empty())
        return p;
    // The joists a room and the rafters a roof face give for their own
    // bending check, where the diaphragm has them checked: the same grades.
    if (std::string p = CheckedJoistAndRafterGrades(Building, k); !p.empty()) return p;
    // Every other route weighs the rooms, walls, roofs, soffits, floor-beam
    // loads and openings: each by its own code, else the project's on the
    // 構造計算 page. With neither, it would weigh nothing.
    auto unset = [&](Integer Own, Integer K::*Default) { return Own == -1 && k.*Default == -1; };
    // Named as the page names the code, with its key in DataWork.ini.
    auto unweighed = [](const std::string& Where, Integer K::*Default, const char* Key) {
        const std::string caption = PageCaption(Default, Key);
        return Where + "の荷重「" + caption + "」（DataWork.ini [構造計算] " + Key +
               "）が決まっていないため計算できません（荷重が0になります）。\n建物情報の構造計算ページで「" + caption +
               "」を選んでください。";
    };
    // The building's own use, which the report names.
    if (k.Youto != -1)
        if (std::string p = codes.Check({"建物", "", ""}, "用途", -1, &K::Youto, "用途", cLiveLoads); !p.empty()) return p;
    struct TLoad {
        const char* Name;
        Integer (*Code)(const TRoomRec&);
        Integer K::*Default;
        const char* Key;
        const TCodeMaster& Master;
        bool (*Used)(Byte);
    };
    const TLoad loads[] = {
        {"用途", RoomUseCode, &K::Youto, "用途", cLiveLoads,
         [](Byte R) { return R != kRoomVoid && R != kRoomFloorPlane; }},
        {"床の仕上荷重", RoomFloorFinishCode, &K::FloorFloor, "床_床", cDeadLoads, [](Byte R) { return R != kRoomVoid; }},
        {"天井の仕上荷重", RoomCeilingFinishCode, &K::Ceiling, "天井_天井", cDeadLoads,
         [](Byte R) { return R != kRoomVeranda && R != kRoomFloorPlane; }},
    };
    for (int32_t i = 1; i <= Building.Rooms.Count(); ++i) {
        const TRoomRec r = Building.Rooms[i];
        for (const TLoad& l : loads) {
            if (!l.Used(r.RoomKind)) continue;
            const std::string name = r.AttrText.str();
            if (unset(l.Code(r), l.Default)) {
                const std::string key = l.Key == std::string(l.Name) ? std::string()
                                                                     : std::string("（DataWork.ini [構造計算] ") + l.Key + "）";
                return storey(r.Floor) + "部屋" + (name.empty() ? std::string() : "「" + name + "」") + "の" + l.Name +
                       key + "が決まっていないため計算できません（荷重が0になります）。\n建物情報の構造計算ページで" +
                       l.Name + "を選んでください。";
            }
            const TRunCodes::TElement e{storey(r.Floor) + "部屋" + (name.empty() ? std::string() : "「" + name + "」"),
                                        numbered("部屋", i), "部屋[変更]"};
            if (std::string p = codes.Check(e, l.Name, l.Code(r), l.Default, l.Key, l.Master); !p.empty()) return p;
        }
    }
    for (int32_t i = 1; i <= Building.Walls.Count(); ++i) {
        const TWallRec w = Building.Walls[i];
        const TWallLoadClass row = WallLoadClass(w.WallType);
        if (!WallCarriesWeights(w.WallType) || row == cWallLoadNone) continue;
        const TWallCodes& c = walls[static_cast<size_t>(row)];
        const std::pair<Integer, Integer K::*> own[3] = {
            {WallFrameLoadCode(w), c.Frame}, {WallFinishLoadCode(w, 1), c.Finish1}, {WallFinishLoadCode(w, 2), c.Finish2}};
        static const char* const what[3] = {"壁軸組の荷重", "壁仕上①の荷重", "壁仕上②の荷重"};
        const TRunCodes::TElement e{storey(w.FloorLo) + c.Row, numbered("壁", i), "壁[詳細変更]"};
        for (size_t f = 0; f < 3; ++f) {
            if (unset(own[f].first, own[f].second)) return unweighed(storey(w.FloorLo) + c.Row, own[f].second, c.Keys[f]);
            if (std::string p = codes.Check(e, what[f], own[f].first, own[f].second, c.Keys[f], cDeadLoads); !p.empty())
                return p;
        }
    }
    for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = Building.RoofFaces[i];
        if (f.Layer != 1) continue;
        const std::string where = storey(f.Floor) + "屋根";
        if (unset(f.FinishLoadCode, &K::RoofRoof)) return unweighed(where, &K::RoofRoof, "屋根_屋根");
        if (unset(f.PurlinLoadCode, &K::RoofPurlin)) return unweighed(where, &K::RoofPurlin, "屋根_もや");
        const TRunCodes::TElement e{where, numbered("屋根面", i), "屋根[変更構造計算値]"};
        if (std::string p = codes.Check(e, "屋根の荷重", f.FinishLoadCode, &K::RoofRoof, "屋根_屋根", cDeadLoads); !p.empty())
            return p;
        if (std::string p = codes.Check(e, "もやの荷重", f.PurlinLoadCode, &K::RoofPurlin, "屋根_もや", cDeadLoads); !p.empty())
            return p;
    }
    for (int32_t i = 0; i < Building.Lists.Nktn.Count(); ++i) {
        const TNktn& s = Building.Lists.Nktn.GetItem(i);
        if (unset(s.LoadSettingId, &K::Soffit)) return unweighed(storey(s.Storey) + "軒天", &K::Soffit, "軒天_軒天");
        const TRunCodes::TElement e{storey(s.Storey) + "軒天", numbered("軒天", i + 1), "軒裏天井[荷重変更]"};
        if (std::string p = codes.Check(e, "荷重", s.LoadSettingId, &K::Soffit, "軒天_軒天", cDeadLoads); !p.empty())
            return p;
    }
    // The floor-beam loads the run derives over floors without a room take
    // the page's code: without it no floor beam weighs anything.
    if (k.FloorBeam == -1) {
        std::string where = "計算が求める床ばり荷重";
        for (int32_t i = 0; i < Building.Lists.FlplBeamLoad.Count(); ++i) {
            const TFlplBeamLoad& b = Building.Lists.FlplBeamLoad.GetItem(i);
            if (b.Load != -1) continue;
            where = storey(b.Storey) + "床ばり荷重";
            break;
        }
        return unweighed(where, &K::FloorBeam, "床_床ばり");
    }
    if (std::string p = codes.Check({"計算が求める床ばり荷重", "", ""}, "荷重", -1, &K::FloorBeam, "床_床ばり", cDeadLoads);
        !p.empty())
        return p;
    for (int32_t i = 0; i < Building.Lists.FlplBeamLoad.Count(); ++i) {
        const TFlplBeamLoad& b = Building.Lists.FlplBeamLoad.GetItem(i);
        const TRunCodes::TElement e{storey(b.Storey) + "床ばり荷重", numbered("床ばり荷重", i + 1), "床ばり荷重[詳細変更]"};
        if (std::string p = codes.Check(e, "荷重", b.Load, &K::FloorBeam, "床_床ばり", cDeadLoads); !p.empty()) return p;
    }
    // A mat foundation that carries the floor's live load takes its use.
    if (FoundationsRun(Kind, Work)) {
        for (int32_t i = 1; i <= Building.BetaKiso.Count(); ++i) {
            const TBetaKisoRec r = Building.BetaKiso[i];
            if (!r.Attr114) continue;
            if (unset(r.Attr115, &K::Youto)) return unweighed("ベタ基礎", &K::Youto, "用途");
            const TRunCodes::TElement e{"ベタ基礎", numbered("ベタ基礎", i), "ベタ基礎[詳細変更]"};
            if (std::string p = codes.Check(e, "用途", r.Attr115, &K::Youto, "用途", cLiveLoads); !p.empty()) return p;
        }
    }
    for (int32_t i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        if (unset(OpeningLoadCode(o), &K::Opening)) return unweighed(storey(o.Level) + "開口", &K::Opening, "開口_開口");
        const TRunCodes::TElement e{storey(o.Level) + "開口", numbered("開口", i), "開口[詳細変更]"};
        if (std::string p = codes.Check(e, "荷重", OpeningLoadCode(o), &K::Opening, "開口_開口", cDeadLoads); !p.empty())
            return p;
    }
    return {};
}

bool RunStructuralCalculation(BuildingModel& Building, TKeisanMain* Root, TList_KeisanWarning* Warnings,
                              bool* Refused) {
    if (Refused) *Refused = true;
    if (!Root || !Warnings) return false;
    gCalcStepText.clear();
    gCalcStepDetail.clear();
    std::unique_ptr<TProgressWindow> progress;
    bool result = false;
    std::optional<std::string> lastResults;
    TList_KeisanWarning lastWarnings;
    try {
        gCalcWasCalculated = Root->Calculated;
        TKeisanEnv& env = CalcKeisanEnv();
        if (const std::string why = LoadCalcKeisanEnv(); !why.empty()) {
            MessageDlg("構造計算用設定が読み込めないため計算できません。\n" + why, mtError, {mbOK});
            return false;
        }
        if (!env.LoadProblems.empty()) {
            std::string text = "構造計算用設定の一部が読めなかったため既定値を使用します。";
            for (const std::string& l : env.LoadProblems) text += "\r\n" + l;
            MessageDlg(text, mtWarning, {mbOK});
        }
        TDataWorkFile work;
        work.Read(gDataDir);
        const uint8_t kind = static_cast<uint8_t>(work.Kouzou.KeisanRoute);
        // Refused before anything is cleared: the last results stay.
        std::string problem = CalcSettingsProblem(kind, Building.Info.FloorCount, work, env);
        if (problem.empty()) problem = CalcModelProblem(Building, kind, work);
        if (!problem.empty()) {
            MessageDlg(problem, mtError, {mbOK});
            return false;
        }
        // The allowable-stress route reads the joints' machining sizes.
        if (kind != cCalcKindWall) {
            if (const std::string why = TNCSet(gMastDir, gIniSFile, gIniMFile).MachineEnvRefusal("構造計算[計算]");
                !why.empty()) {
                MessageDlg(why, mtError, {mbOK});
                return false;
            }
        }
        // The run first drops the floor-beam loads it derived last time and
        // then numbers its own: refused here, before anything is cleared,
        // when the numbers left could not serve as many as it derived last.
        {
            const auto& loads = Building.Lists.FlplBeamLoad;
            int32_t derived = 0;
            for (int32_t i = 0; i < loads.Count(); ++i) derived += loads.GetItem(i).Generated == 1;
            if (const int32_t free = FloorBeamLoadNumbersFree(Building, true); free < std::max(derived, 1))
                throw EIdentifierCounterFull(FloorBeamLoadNumbersShortText(
                    derived > 0 ? "前回の計算で作った床ばり荷重領域" : "構造計算が作る床ばり荷重領域", derived, free));
        }
        // Refused or cancelled here, the last results stay. The prompt comes
        // before the progress window, which would cover it.
        if (kind != cCalcKindWall && !MachineSettingsHold(Building)) {
            if (!gMachinePrompt) {
                MessageDlg("機械環境が設定されていません。機械環境を設定してから計算してください。", mtError, {mbOK});
                return false;
            }
            if (!gMachinePrompt()) return false;
        }
        if (!gDataDir.empty()) env.SaveToIni(gDataDir);
        if (Refused) *Refused = false;
        // A number the run cannot hand out is met only once it has begun:
        // the last results and warnings are then given back whole.
        lastResults = Root->SaveToBytes();
        lastWarnings = std::move(*Warnings);
        Warnings->Clear();
        Root->Clear();
        Root->SetRoundingMode(env.Frac);
        // The settings and masters as the run reads them: results made with
        // other ones are stale whatever their flags say.
        Root->SetInputsEdition(NoteCalcInputs(Building, gDataDir));
        progress = gProgressFactory ? gProgressFactory() : nullptr;
        // Not over the dialogs before: from here the run keeps the screen.
        const TBusyCursor busy;
        const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
        FillMemberList(Building);
        gCalcStepCount = 0;
        if (progress)
            progress->BeginPhase("構造計算", CalcStepCount(Building, kind, Building.Info.FloorCount, env, work));
        TCalcDriver driver(Building, *Root, *Warnings, work, env, progress.get(), ncSet);
        try {
            driver.Run();
            Root->SetCalculated(255);
            Root->SetNeedsRecalc(0);
            Root->SetCalcDate(Now());
            Root->SetPlanKey(RecordOrderKey(Building));
            Root->SetRoute(kind);
            result = true;
        } catch (const TCalcStopped&) {
            result = false;
        }
        if (progress) progress->Finish();
    } catch (const EIdentifierCounterFull&) {
        // A number the run cannot hand out refuses the whole command: the
        // caller takes back the plan the run had begun on.
        if (progress) progress->Finish();
        if (lastResults) {
            Root->LoadFromBytes(*lastResults);
            *Warnings = std::move(lastWarnings);
        }
        throw;
    } catch (const std::exception& e) {
        if (progress) progress->Finish();
        progress.reset();
        const Exception* own = dynamic_cast<const Exception*>(&e);
        MessageDlg("【例外】\r\n内容:" + (own ? own->Message() : std::string(e.what())) + "\r\n" + "ClassName:" +
                       ClassNameOf(e) + "\r\n" + "関数:" + gCalcStepText + "\r\n" + " 関数内情報:" + gCalcStepDetail,
                   mtError, {mbOK});
        result = false;
    }
    return result;
}
