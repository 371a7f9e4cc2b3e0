// The command availability of the plan editor: counts per floor, then the
// availability rule that the operation table names for each command. Each
// rule is a function named after what it checks.

#include "editor/operations/command_availability.h"

#include <initializer_list>
#include <map>

#include "core/shapes/dimension_lines.h"
#include "core/settings/section_view_settings.h"
#include "editor/operations/operation_table.h"
#include "model/access/member_type_codes.h"
#include "model/tables/annotation_figures.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/nc_kinds.h"
#include "core/settings/nc_settings.h"
#include "model/access/generated_regions.h"

std::array<int32_t, 160> gLevelCounts{};

namespace {

template <class Tab, class F>
bool Any(const Tab& T, F Test) {
    for (int32_t i = 1; i <= T.Count(); ++i)
        if (Test(T[i])) return true;
    return false;
}

template <class List, class F>
bool AnyItem(const List& L, F Test) {
    for (int32_t i = 0; i < L.Count(); ++i)
        if (Test(L.GetItem(i))) return true;
    return false;
}

int32_t PlainColumnCount(const BuildingModel& M) {
    int32_t n = 0;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i)
        if (M.Columns[i].ColmType != 12) ++n;
    return n;
}

int32_t GridAxisCount(const BuildingModel& M) { return M.AxisPosX.Count() + M.AxisPosY.Count() + M.AxisLines.Count(); }

// Beams, sills and sleepers.
int32_t LineMemberCount(const BuildingModel& M) { return M.Beams.Count() + M.Sills.Count() + M.Sleepers.Count(); }

// An outline of one of the kinds; OnFloor: on the current floor and not made
// by the calculation.
bool HasOutline(const TAvailabilityContext& C, std::initializer_list<int> Kinds, bool OnFloor) {
    const bool generated = GeneratedOfThisPlan();
    return Any(C.Model->Perimeters, [&](const TPerimeterRec& r) {
        bool kind = false;
        for (int k : Kinds) kind = kind || r.RegionKind == k;
        return kind && RegionOfThisPlan(r, generated) && (!OnFloor || (r.Floor == C.CurLevel && r.Generated == 0));
    });
}

bool HasFraming(const BuildingModel& M, std::initializer_list<int> Kinds) {
    return Any(M.Hagara, [&](const THagaraRec& r) {
        for (int k : Kinds)
            if (r.FrameKind == k) return true;
        return false;
    });
}

bool HasWallType(const BuildingModel& M, std::initializer_list<int> Types) {
    return Any(M.Walls, [&](const TWallRec& r) {
        for (int t : Types)
            if (r.WallType == t) return true;
        return false;
    });
}

bool HasBoltCode(const BuildingModel& M, int Code) {
    return Any(M.Bolts, [&](const TBoltRec& r) { return r.Code == Code; });
}

bool HasRoofMemberKind(const BuildingModel& M, int Kind) {
    return Any(M.Rosu, [&](const TRosuRec& r) { return r.Kind == Kind; });
}

bool HasDrawnFigure(const BuildingModel& M, Byte Fig) {
    return AnyItem(M.Lists.HojoData, [&](const THojoData& d) { return d.FigType == Fig; });
}

template <class List>
bool HasPiece(const List& L, int Lo, int Hi) {
    return AnyItem(L, [&](const auto& d) { return d.PieceKind >= Lo && d.PieceKind <= Hi; });
}

template <class F>
bool HasSection(F Test) {
    const TList_TDanmen& danmen = *PlanCoreLists().Danmen;
    for (int i = 0; i < danmen.Count(); ++i)
        if (Test(danmen.GetItem(i)->Kind)) return true;
    return false;
}

// The floor counts the table reads.
void CountFloor(const BuildingModel& M, const TAvailabilityContext& C) {
    CountLevelMembers(M, {111, 112, 114, 115, 118, 120, 121, 123, 124, 126, 151, 152, 155}, C.CurLevel, -1, C);
    CountLevelMembers(M, {10}, C.CurLevel, 0, C);
    CountLevelMembers(M, {2, 12, 14}, C.CurLevel, 1, C);
    CountLevelMembers(M, {1, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 35, 36, 37, 38, 39, 40,
                          60, 79},
                      C.CurLevel, 1, C);
    CountLevelMembers(M, {12, 48}, C.CurLevel, 0, C);
}

}  // namespace

namespace avail {

// ---- the program's and the calculation's state.
// Always (a project is open)
bool Always(const TAvailabilityContext&) { return true; }
// The metal-maker settings file "\MetalMaker.ini" exists in the metal-maker folder `gMetalPath`
bool HasMetalMakerSettings(const TAvailabilityContext& C) { return C.MetalMakerIniExists; }

bool MachineEnvironmentReady(const TAvailabilityContext& C) { return C.MachineEnvSwitch && C.ZairaiListExists; }

bool NamesNcMachine(const TAvailabilityContext& C) { return C.NCMachineKind != kNcNone; }
// One of the environment settings `自動展開検索_縦材`, `自動展開検索_横材`, `自動展開検索_壁` (section [共通]) is on
bool AutoUnfoldSearchOn(const TAvailabilityContext& C) { return C.AutoUnfoldSearch; }
// A calculation kind is set (kind not 0)
bool CalculationKindSet(const TAvailabilityContext& C) { return C.CalcKind != cCalcKindNone; }
// Calculation results exist
bool HasResults(const TAvailabilityContext& C) { return C.Calculated; }
// Calculation kind is not 2
bool CalculationKindNotTwo(const TAvailabilityContext& C) { return C.CalcKind != cCalcKindWall; }
// Calculation results exist and calculation kind is not 2
bool HasResultsOfKindNotTwo(const TAvailabilityContext& C) { return C.Calculated && C.CalcKind != cCalcKindWall; }
// Load flows exist (`TList_LoadFlow` > 0) and calculation kind is not 2
bool HasLoadFlowsOfKindNotTwo(const TAvailabilityContext& C) {
    return C.Model->Lists.LoadFlow.Count() > 0 && C.CalcKind != cCalcKindWall;
}
// Calculation results exist and calculation kind is 2 or 3
bool HasResultsOfKindTwoOrThree(const TAvailabilityContext& C) {
    return C.Calculated && (C.CalcKind == cCalcKindWall || C.CalcKind == cCalcKindWallSection);
}
// Calculation results exist and are current and calculation kind is 1, 2 or 3
bool HasCurrentResultsOfKindOneToThree(const TAvailabilityContext& C) {
    return C.Calculated && C.ResultsCurrent && C.CalcKind >= 1 && C.CalcKind <= 3;
}
// A plan DXF (drawing frame) is loaded
bool PlanDxfLoaded(const TAvailabilityContext& C) { return C.PlanDXFLoaded; }
// The project settings name a section DXF file
bool SectionDxfNamed(const TAvailabilityContext& C) { return C.SectionDXFNamed; }

// ---- counts of grid, framing and foundation records.
// Grid axes exist (X and Y axis positions and axis lines together > 0)
bool HasGridAxes(const TAvailabilityContext& C) { return GridAxisCount(*C.Model) > 0; }
// `TAxisLineRec` > 0
bool HasAxisLines(const TAvailabilityContext& C) { return C.Model->AxisLines.Count() > 0; }
// More than 1 column that is not a reinforcement column
bool HasTwoPlainColumns(const TAvailabilityContext& C) { return PlainColumnCount(*C.Model) > 1; }
// Non-reinforcement columns > 0
bool HasPlainColumns(const TAvailabilityContext& C) { return PlainColumnCount(*C.Model) > 0; }
// Struts (`TTukaRec`) + non-reinforcement columns > 0
bool HasStrutsOrPlainColumns(const TAvailabilityContext& C) {
    return C.Model->Tuka.Count() + PlainColumnCount(*C.Model) > 0;
}
// Reinforcement columns > 0
bool HasReinforcementColumns(const TAvailabilityContext& C) {
    return C.Model->Columns.Count() - PlainColumnCount(*C.Model) > 0;
}
// `TColmRec` > 1
bool HasTwoColumns(const TAvailabilityContext& C) { return C.Model->Columns.Count() > 1; }
// `TBeamRec` > 0
bool HasBeams(const TAvailabilityContext& C) { return C.Model->Beams.Count() > 0; }
// `TBeamRec` > 1
bool HasTwoBeams(const TAvailabilityContext& C) { return C.Model->Beams.Count() > 1; }
// `TSillRec` sills > 0
bool HasSills(const TAvailabilityContext& C) { return C.Model->Sills.Count() > 0; }
// `TSillRec` sills > 1
bool HasTwoSills(const TAvailabilityContext& C) { return C.Model->Sills.Count() > 1; }
// `TRoomRec` > 0
bool HasRooms(const TAvailabilityContext& C) { return C.Model->Rooms.Count() > 0; }
// `TSillRec` sleepers > 0
bool HasSleepers(const TAvailabilityContext& C) { return C.Model->Sleepers.Count() > 0; }
// `TSillRec` sleepers > 1
bool HasTwoSleepers(const TAvailabilityContext& C) { return C.Model->Sleepers.Count() > 1; }
// `TNunoKisoRec` > 0
bool HasStripFootings(const TAvailabilityContext& C) { return C.Model->NunoKiso.Count() > 0; }
// `TKisoBlockRec` > 0
bool HasFootingBlocks(const TAvailabilityContext& C) { return C.Model->KisoBlocks.Count() > 0; }
// `TBetaKisoRec` > 0
bool HasMatFootings(const TAvailabilityContext& C) { return C.Model->BetaKiso.Count() > 0; }
// `TNunoKisoRec` > 0 and grid axes exist
bool HasStripFootingsAndGridAxes(const TAvailabilityContext& C) {
    return C.Model->NunoKiso.Count() > 0 && GridAxisCount(*C.Model) > 0;
}
// `TDamperRec` > 0
bool HasDampers(const TAvailabilityContext& C) { return C.Model->Dampers.Count() > 0; }
// `TKisoTukaRec` > 0
bool HasFootingPosts(const TAvailabilityContext& C) { return C.Model->KisoTuka.Count() > 0; }
// `TGroundBeamRec` > 0
bool HasGroundBeams(const TAvailabilityContext& C) { return C.Model->GroundBeams.Count() > 0; }
// `TList_Kiso` > 0
bool HasFootings(const TAvailabilityContext& C) { return C.Model->Lists.Kiso.Count() > 0; }
// `TOpeningFrameRec` > 0
bool HasOpeningFrames(const TAvailabilityContext& C) { return C.Model->OpeningFrames.Count() > 0; }
// `TJoistRec` > 0
bool HasJoists(const TAvailabilityContext& C) { return C.Model->Joists.Count() > 0; }
// Beams + sills + sleepers > 0
bool HasHorizontalMembers(const TAvailabilityContext& C) { return LineMemberCount(*C.Model) > 0; }
// `TJoistLedgerRec` > 0
bool HasJoistLedgers(const TAvailabilityContext& C) { return C.Model->JoistLedgers.Count() > 0; }
// `TJoistLedgerRec` > 1
bool HasTwoJoistLedgers(const TAvailabilityContext& C) { return C.Model->JoistLedgers.Count() > 1; }

// ---- counts of floor, drawing, list and hardware records.
// `TFlplRec` > 0
bool HasFloorPanels(const TAvailabilityContext& C) { return C.Model->Floors.Count() > 0; }
// `TFloorOpeningRec` > 0
bool HasFloorOpenings(const TAvailabilityContext& C) { return C.Model->FloorOpenings.Count() > 0; }
// `TList_Dimensions` > 0
bool HasDimensions(const TAvailabilityContext&) { return PlanCoreLists().Dimensions->Count() > 0; }
// `TAnnotationRec` > 0
bool HasAnnotations(const TAvailabilityContext& C) { return C.Model->Annotations.Count() > 0; }
// `TDummyMemberRec` > 0
bool HasDummyMembers(const TAvailabilityContext& C) { return C.Model->DummyMembers.Count() > 0; }
// `TRoofFaceRec` > 0
bool HasRoofFaces(const TAvailabilityContext& C) { return C.Model->RoofFaces.Count() > 0; }
// `TWallRec` > 0
bool HasWalls(const TAvailabilityContext& C) { return C.Model->Walls.Count() > 0; }
// `TWallRec` > 1
bool HasTwoWalls(const TAvailabilityContext& C) { return C.Model->Walls.Count() > 1; }
// `TOpeningRec` > 0
bool HasOpenings(const TAvailabilityContext& C) { return C.Model->Openings.Count() > 0; }
// `TList_DXFData` > 0
bool HasDxfFigures(const TAvailabilityContext& C) { return C.Model->Lists.DXFData.Count() > 0; }
// `TAnkBoltRec` > 0
bool HasAnchorBolts(const TAvailabilityContext& C) { return C.Model->AnkBolts.Count() > 0; }
// `THiuchiRec` > 0
bool HasHiuchi(const TAvailabilityContext& C) { return C.Model->Hiuchi.Count() > 0; }
// `THoldDownRec` > 0
bool HasHoldDowns(const TAvailabilityContext& C) { return C.Model->HoldDowns.Count() > 0; }
// `TList_Tanzaku` > 0
bool HasStripHardware(const TAvailabilityContext&) { return OpenTanzakuList().Count() > 0; }
// `TPerimeterRec` > 0
bool HasPerimeters(const TAvailabilityContext& C) { return C.Model->Perimeters.Count() > 0; }
// `TList_AdjstPos` > 0
bool HasPointLoadAdjustments(const TAvailabilityContext& C) { return C.Model->Lists.AdjstPos.Count() > 0; }
// `TList_AdjstLine` > 0
bool HasLineLoadAdjustments(const TAvailabilityContext& C) { return C.Model->Lists.AdjstLine.Count() > 0; }
// `TList_AdjstFace` > 0
bool HasFaceLoadAdjustments(const TAvailabilityContext& C) { return C.Model->Lists.AdjstFace.Count() > 0; }
// Sills + sleepers > 0
bool HasSillsOrSleepers(const TAvailabilityContext& C) {
    return C.Model->Sills.Count() + C.Model->Sleepers.Count() > 0;
}
// Columns + struts (`TTukaRec`) > 0
bool HasColumnsOrStruts(const TAvailabilityContext& C) { return C.Model->Columns.Count() + C.Model->Tuka.Count() > 0; }
// `TColmRec` > 0
bool HasColumns(const TAvailabilityContext& C) { return C.Model->Columns.Count() > 0; }
// `TList_Nktn` > 0
bool HasEaveSoffits(const TAvailabilityContext& C) { return C.Model->Lists.Nktn.Count() > 0; }
// `TList_InclineCeilling` > 0
bool HasSlopedCeilings(const TAvailabilityContext& C) { return C.Model->Lists.InclineCeilling.Count() > 0; }
// A floor-beam load of the plan's (`TList_FlplBeamLoad`)
bool HasFloorBeamLoads(const TAvailabilityContext& C) {
    const bool generated = GeneratedOfThisPlan();
    const auto& loads = C.Model->Lists.FlplBeamLoad;
    for (int32_t i = 0; i < loads.Count(); ++i)
        if (FloorBeamLoadOfThisPlan(loads.GetItem(i), generated)) return true;
    return false;
}
// `TTukaRec` > 0
bool HasStruts(const TAvailabilityContext& C) { return C.Model->Tuka.Count() > 0; }

// ---- floor counts of wall members and finishes.
// Floor count of 貫 > 0
bool FloorHasNuki(const TAvailabilityContext&) { return gLevelCounts[111] > 0; }
// Floor count of ボード受材 > 0
bool FloorHasBoardReceivers(const TAvailabilityContext&) { return gLevelCounts[120] > 0; }
// Floor count of 胴縁 > 0
bool FloorHasFurringStrips(const TAvailabilityContext&) { return gLevelCounts[121] > 0; }
// Floor count of ｹﾗﾊﾞ加工領域 > 0
bool FloorHasBargeAreas(const TAvailabilityContext&) { return gLevelCounts[112] > 0; }
// Floor count of 根太領域 > 0
bool FloorHasJoistRegions(const TAvailabilityContext&) { return gLevelCounts[114] > 0; }
// Floor count of 天井根太領域 > 0
bool FloorHasCeilingJoistRegions(const TAvailabilityContext&) { return gLevelCounts[115] > 0; }
// Floor count of 間柱受材 > 0
bool FloorHasStudReceivers(const TAvailabilityContext&) { return gLevelCounts[118] > 0; }
// Floor count of 笠木 > 0
bool FloorHasCopings(const TAvailabilityContext&) { return gLevelCounts[155] > 0; }
// Floor count of 壁シャクリ > 0
bool FloorHasWallGrooves(const TAvailabilityContext&) { return gLevelCounts[123] > 0; }
// Floor count of ラスシャクリ > 0
bool FloorHasLathGrooves(const TAvailabilityContext&) { return gLevelCounts[124] > 0; }
// Floor count of 柱シャクリ > 0
bool FloorHasColumnGrooves(const TAvailabilityContext&) { return gLevelCounts[151] > 0; }
// Floor count of 庇 > 0
bool FloorHasCanopies(const TAvailabilityContext&) { return gLevelCounts[152] > 0; }
// Floor count of 入り隅調整材 > 0
bool FloorHasCornerFillers(const TAvailabilityContext&) { return gLevelCounts[126] > 0; }

// ---- floor counts of roof and horizontal members.
// Floor count of 梁 > 2
bool FloorHasThreeBeams(const TAvailabilityContext&) { return gLevelCounts[2] > 2; }
// Floor count of 桁 > 0
bool FloorHasEaveLines(const TAvailabilityContext&) { return gLevelCounts[10] > 0; }
// Floor count of 桁 > 0 or floor count of 屋根面 > 0
bool FloorHasEaveLinesOrRoofFaces(const TAvailabilityContext&) { return gLevelCounts[10] > 0 || gLevelCounts[12] > 0; }
// Floor count of 屋根面 > 0
bool FloorHasRoofFaces(const TAvailabilityContext&) { return gLevelCounts[12] > 0; }
// Floor count of 小屋束 > 0
bool FloorHasStruts(const TAvailabilityContext&) { return gLevelCounts[15] > 0; }
// Floor count of 柱 + floor count of 小屋束 > 1
bool FloorHasTwoColumnsOrStruts(const TAvailabilityContext&) { return gLevelCounts[1] + gLevelCounts[15] > 1; }
// Floor count of 棟木 > 0
bool FloorHasRidges(const TAvailabilityContext&) { return gLevelCounts[17] > 0; }
// Floor count of 棟木 > 1
bool FloorHasTwoRidges(const TAvailabilityContext&) { return gLevelCounts[17] > 1; }
// Floor count of 母屋 > 0
bool FloorHasPurlins(const TAvailabilityContext&) { return gLevelCounts[18] > 0; }
// Floor count of 母屋 > 1
bool FloorHasTwoPurlins(const TAvailabilityContext&) { return gLevelCounts[18] > 1; }
// Floor count of 屋根面 > 0 or floor count of 隅木 > 0
bool FloorHasRoofFacesOrHips(const TAvailabilityContext&) { return gLevelCounts[12] > 0 || gLevelCounts[19] > 0; }
// Floor count of 隅木 > 0
bool FloorHasHips(const TAvailabilityContext&) { return gLevelCounts[19] > 0; }
// Floor count of 隅木 > 1
bool FloorHasTwoHips(const TAvailabilityContext&) { return gLevelCounts[19] > 1; }
// Floor count of 屋根面 > 0 or floor count of 谷木 > 0
bool FloorHasRoofFacesOrValleys(const TAvailabilityContext&) { return gLevelCounts[12] > 0 || gLevelCounts[20] > 0; }
// Floor count of 谷木 > 0
bool FloorHasValleys(const TAvailabilityContext&) { return gLevelCounts[20] > 0; }
// Floor count of 谷木 > 1
bool FloorHasTwoValleys(const TAvailabilityContext&) { return gLevelCounts[20] > 1; }
// Floor count of 屋根面 > 0 or floor count of 登り梁 > 0
bool FloorHasRoofFacesOrClimbingBeams(const TAvailabilityContext&) {
    return gLevelCounts[12] > 0 || gLevelCounts[21] > 0;
}
// Floor count of 登り梁 > 0
bool FloorHasClimbingBeams(const TAvailabilityContext&) { return gLevelCounts[21] > 0; }
// Floor count of 屋根面 > 0 or floor count of 垂木 > 0
bool FloorHasRoofFacesOrRafters(const TAvailabilityContext&) { return gLevelCounts[12] > 0 || gLevelCounts[33] > 0; }
// Floor count of 垂木 > 0
bool FloorHasRafters(const TAvailabilityContext&) { return gLevelCounts[33] > 0; }
// Floor count of 垂木 > 1
bool FloorHasTwoRafters(const TAvailabilityContext&) { return gLevelCounts[33] > 1; }
// Floor count of 鼻隠し > 0
bool FloorHasFasciae(const TAvailabilityContext&) { return gLevelCounts[35] > 0; }
// Floor count of 鼻隠し > 1
bool FloorHasTwoFasciae(const TAvailabilityContext&) { return gLevelCounts[35] > 1; }
// Floor count of 破風下地板 > 0
bool FloorHasBargeBoards(const TAvailabilityContext&) { return gLevelCounts[37] > 0; }
// Floor count of 破風下地板 > 1
bool FloorHasTwoBargeBoards(const TAvailabilityContext&) { return gLevelCounts[37] > 1; }
// Floor count of 屋根面 > 0 or floor count of 転止 > 0
bool FloorHasRoofFacesOrRafterStops(const TAvailabilityContext&) {
    return gLevelCounts[12] > 0 || gLevelCounts[26] > 0;
}
// Floor count of 屋根面 > 0 and floor count of 棟木 > 0
bool FloorHasRoofFacesAndRidges(const TAvailabilityContext&) { return gLevelCounts[12] > 0 && gLevelCounts[17] > 0; }
// Floor count of 転止 > 0
bool FloorHasRafterStops(const TAvailabilityContext&) { return gLevelCounts[26] > 0; }
// Floor count of 屋根面 > 0 or floor count of 垂木繋ぎ > 0
bool FloorHasRoofFacesOrRafterTies(const TAvailabilityContext&) { return gLevelCounts[12] > 0 || gLevelCounts[27] > 0; }
// Floor count of 垂木繋ぎ > 0
bool FloorHasRafterTies(const TAvailabilityContext&) { return gLevelCounts[27] > 0; }
// Floor count of 屋根面 > 0 or floor count of 野地合板 > 0
bool FloorHasRoofFacesOrRoofSheathing(const TAvailabilityContext&) {
    return gLevelCounts[12] > 0 || gLevelCounts[48] > 0;
}
// Floor count of 野地合板 > 1
bool FloorHasTwoRoofSheathings(const TAvailabilityContext&) { return gLevelCounts[48] > 1; }
// Floor count of 野地合板 > 0
bool FloorHasRoofSheathing(const TAvailabilityContext&) { return gLevelCounts[48] > 0; }
// Beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 0
bool HasLineMembers(const TAvailabilityContext& C) {
    return LineMemberCount(*C.Model) + gLevelCounts[17] + gLevelCounts[18] > 0;
}
// Beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 1
bool HasTwoLineMembers(const TAvailabilityContext& C) {
    return LineMemberCount(*C.Model) + gLevelCounts[17] + gLevelCounts[18] > 1;
}
// Sills + sleepers + floor counts of 梁, 棟木, 母屋, 隅木, 谷木 and 登り梁 > 0
bool HasHorizontalOrRoofMembers(const TAvailabilityContext& C) {
    return C.Model->Sills.Count() + C.Model->Sleepers.Count() + gLevelCounts[2] + gLevelCounts[17] + gLevelCounts[18] +
               gLevelCounts[19] + gLevelCounts[20] + gLevelCounts[21] >
           0;
}

// ---- outlines, walls and wall framing of some kind.
// A wall-framing member of kind 0 or 5 (studs) exists
bool HasStuds(const TAvailabilityContext& C) { return HasFraming(*C.Model, {0, 5}); }
// An outline (`TPerimeterRec`) of outline kind 0 exists
bool HasOutlines(const TAvailabilityContext& C) { return HasOutline(C, {0}, false); }
// An outline of kind 1 exists
bool HasInsulationOutlines(const TAvailabilityContext& C) { return HasOutline(C, {1}, false); }
// An outline of kind 2 exists
bool HasVoidRegions(const TAvailabilityContext& C) { return HasOutline(C, {2}, false); }
// An outline of kind 3 on the current floor level exists
bool FloorHasFloorAreaRegions(const TAvailabilityContext& C) { return HasOutline(C, {3}, true); }
// An outline of kind 4 on the current floor level exists
bool FloorHasWallQuantityDiaphragms(const TAvailabilityContext& C) { return HasOutline(C, {4}, true); }
// An outline of kind 8 on the current floor level exists
bool FloorHasDiaphragms(const TAvailabilityContext& C) { return HasOutline(C, {8}, true); }
// An outline of kind 5 exists
bool HasHiuchiDiaphragms(const TAvailabilityContext& C) { return HasOutline(C, {5}, false); }
// An outline of kind 6 exists
bool HasSeparateFloorDivisions(const TAvailabilityContext& C) { return HasOutline(C, {6}, false); }
// An outline of kind 7 on the current floor level exists
bool FloorHasFootingSlabs(const TAvailabilityContext& C) { return HasOutline(C, {7}, true); }
// An outline of kind 9 or 10 exists
bool HasCeilingNobuchiAreas(const TAvailabilityContext& C) { return HasOutline(C, {9, 10}, false); }
// An outline of kind 9 or 11 exists
bool HasCeilingTsurigiAreas(const TAvailabilityContext& C) { return HasOutline(C, {9, 11}, false); }
// A wall-framing member of kind 15 to 18 exists
bool HasCeilingFraming(const TAvailabilityContext& C) { return HasFraming(*C.Model, {15, 16, 17, 18}); }
// An outline of kind 9 exists
bool HasCeilingAreas(const TAvailabilityContext& C) { return HasOutline(C, {9}, false); }
// A wall of wall type 0 or 1 exists
bool HasOuterOrInnerWalls(const TAvailabilityContext& C) { return HasWallType(*C.Model, {0, 1}); }
// A wall of wall type 2 to 4 or 6 to 9 exists
bool HasWallsOfOtherTypes(const TAvailabilityContext& C) { return HasWallType(*C.Model, {2, 3, 4, 6, 7, 8, 9}); }
// A wall of wall type 5 exists
bool HasGableWalls(const TAvailabilityContext& C) { return HasWallType(*C.Model, {5}); }
// A wall-framing member of kind 4 or 8 exists
bool HasStudReceiverFraming(const TAvailabilityContext& C) { return HasFraming(*C.Model, {4, 8}); }
// A wall-framing member of kind 6 exists
bool HasHeadTies(const TAvailabilityContext& C) { return HasFraming(*C.Model, {6}); }

// ---- other records, list items and sections of some kind.
// A `TKerabaAreaRec` region whose level equals the current floor level, whose first kind code is 96 (根太) and whose
// second kind code is 102 (部屋形状) exists
bool FloorHasRoomShapedJoistArea(const TAvailabilityContext& C) {
    return Any(C.Model->KerabaAreas, [&](const TKerabaAreaRec& r) {
        return r.Floor == C.CurLevel && r.OwnKind == kKindJoist && r.Attr13 == 102;
    });
}
// Auxiliary data lines > 0
bool HasDrawnLines(const TAvailabilityContext& C) { return HasDrawnFigure(*C.Model, cHojoLine); }
// Auxiliary data rectangles > 0
bool HasDrawnRectangles(const TAvailabilityContext& C) { return HasDrawnFigure(*C.Model, cHojoRect); }
// Auxiliary data circles > 0
bool HasDrawnCircles(const TAvailabilityContext& C) { return HasDrawnFigure(*C.Model, cHojoCircle); }
// Auxiliary data polygons > 0
bool HasDrawnPolylines(const TAvailabilityContext& C) { return HasDrawnFigure(*C.Model, cHojoPolyline); }
// A beam or roof framing member carries a barge cut (its word's present bit) at either end
bool HasBargeCuts(const TAvailabilityContext& C) {
    // A cut word always carries a type bit besides the present bit, and a
    // beam end holds its word as a ridge's or purlin's does.
    return Any(C.Model->Beams,
               [](const TBeamRec& b) { return HasKerabaCut(b.EndFlags2S) || HasKerabaCut(b.EndFlags2E); }) ||
           Any(C.Model->Rosu,
               [](const TRosuRec& r) { return HasKerabaCut(r.KerabaCut1) || HasKerabaCut(r.KerabaCut2); });
}
// A bolt record of kind 31 exists
bool HasHugBeamBolts(const TAvailabilityContext& C) { return HasBoltCode(*C.Model, 31); }
// An insulation item (`TList_DanNet`) whose kind byte is 0, 1 or 2 (floor insulation) exists
bool HasFloorInsulation(const TAvailabilityContext& C) { return HasPiece(C.Model->Lists.DanNet, 0, 2); }
// An insulation item whose kind byte is 3, 4, 5 or 6 (wall insulation) exists
bool HasWallInsulation(const TAvailabilityContext& C) { return HasPiece(C.Model->Lists.DanNet, 3, 6); }
// A board item (`TList_Gohan`) whose kind byte is 0, 1 or 2 (floor boards) exists
bool HasFloorBoards(const TAvailabilityContext& C) { return HasPiece(C.Model->Lists.Gohan, 0, 2); }
// A board item whose kind byte is 3, 4, 5 or 6 (wall boards) exists
bool HasWallBoards(const TAvailabilityContext& C) { return HasPiece(C.Model->Lists.Gohan, 3, 6); }
// A floor opening with flag value 8192 exists
bool HasCeilingHatches(const TAvailabilityContext& C) {
    return Any(C.Model->FloorOpenings, [](const TFloorOpeningRec& r) { return r.Flags == 8192; });
}
// An item of the section list `TList_TDanmen` of a kind other than 1 and 2 exists
bool HasSectionsOfOtherKinds(const TAvailabilityContext&) {
    return HasSection([](Byte k) { return k != 1 && k != 2; });
}
// An item of `TList_TDanmen` of kind 1 exists
bool HasSectionsOfKindOne(const TAvailabilityContext&) {
    return HasSection([](Byte k) { return k == 1; });
}
// An item of `TList_TDanmen` of kind 2 exists
bool HasSectionsOfKindTwo(const TAvailabilityContext&) {
    return HasSection([](Byte k) { return k == 2; });
}
// A bolt record of kind 62 exists
bool HasRafterApexBolts(const TAvailabilityContext& C) { return HasBoltCode(*C.Model, 62); }
// A roof framing member of kind code 18 (母屋) exists
bool HasPurlins(const TAvailabilityContext& C) { return HasRoofMemberKind(*C.Model, 18); }
// A roof framing member of kind code 17 (棟木) exists
bool HasRidges(const TAvailabilityContext& C) { return HasRoofMemberKind(*C.Model, 17); }
// A roof framing member of kind code 19 (隅木) exists
bool HasHips(const TAvailabilityContext& C) { return HasRoofMemberKind(*C.Model, 19); }
// A roof framing member of kind code 20 (谷木) exists
bool HasValleys(const TAvailabilityContext& C) { return HasRoofMemberKind(*C.Model, 20); }
// A roof framing member of kind code 21 (登り梁) exists
bool HasClimbingBeams(const TAvailabilityContext& C) { return HasRoofMemberKind(*C.Model, 21); }
}  // namespace avail

void CountLevelMembers(const BuildingModel& M, const TElementKindSet& K, uint8_t L, int32_t Selector,
                       const TAvailabilityContext& Ctx) {
    auto& n = gLevelCounts;
    const uint8_t C = Ctx.CurLevel;
    auto ask = [&](int k) {
        if (!K.Contains(k)) return false;
        n[static_cast<size_t>(k)] = 0;
        return true;
    };
    auto add = [&](int k) {
        if (K.Contains(k)) ++n[static_cast<size_t>(k)];
    };
    if (ask(kKindGrid)) {
        for (int32_t i = 1; i <= M.AxisPosX.Count(); ++i)
            if (M.AxisPosX[i].Status == 1) add(kKindGrid);
        for (int32_t i = 1; i <= M.AxisPosY.Count(); ++i)
            if (M.AxisPosY[i].Status == 1) add(kKindGrid);
        // The axis lines hold no level of their own.
        for (int32_t i = 1; i <= M.AxisLines.Count(); ++i) add(kKindGrid);
    }
    if (ask(kKindColumn)) {
        for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
            const TColmRec& c = M.Columns[i];
            bool through = c.FloorLo <= C && c.FloorHi > C;
            bool top = c.FloorHi == C && ((c.FloorLo == c.FloorHi && c.Z2 >= 0) || (c.FloorLo != c.FloorHi && c.HeadFlag != 0));
            if (through || top) add(kKindColumn);
        }
    }
    if (ask(kKindBeam))
        for (int32_t i = 1; i <= M.Beams.Count(); ++i)
            if (M.Beams[i].Floor == L) add(kKindBeam);
    // The eave lines' selector is their entry byte (0 full page, 1 short page).
    if (ask(kKindKeta))
        for (int32_t i = 1; i <= M.Keta.Count(); ++i) {
            const TKetaRec& k = M.Keta[i];
            if (k.Floor == L && (Selector == -1 || k.SimpleInput == Selector) && k.Mark == 0) add(kKindKeta);
        }
    if (ask(kKindRoofBody))
        for (int32_t i = 1; i <= M.RoofBodies.Count(); ++i)
            if (M.RoofBodies[i].Floor == L) add(kKindRoofBody);
    if (ask(kKindRoofFace))
        for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i)
            if (M.RoofFaces[i].Floor == L) add(kKindRoofFace);
    if (ask(kKindRoofLine))
        for (int32_t i = 1; i <= M.RoofLines.Count(); ++i)
            if (M.RoofLines[i].Floor == L) add(kKindRoofLine);
    if (ask(kKindRoofOpening))
        for (int32_t i = 1; i <= M.RoofOpenings.Count(); ++i)
            if (M.RoofOpenings[i].Floor == L) add(kKindRoofOpening);
    if (ask(kKindTuka)) {
        for (int32_t i = 1; i <= M.Tuka.Count(); ++i) {
            const TTukaRec& t = M.Tuka[i];
            bool through = t.Floor1 <= C && t.Floor2 > C;
            bool top = t.Floor2 == C && (t.Floor1 == t.Floor2 || t.HeadWins != 0);
            if (through || top) add(kKindTuka);
        }
    }
    // Group tables: the group's first kind and the record's own kind.
    auto group = [&](const auto& T, int First, int Last) {
        bool any = false;
        for (int k = First; k <= Last; ++k) any = ask(k) || any;
        if (!any) return;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            if (T[i].Floor != L) continue;
            add(First);
            int own = T[i].Kind;
            if (own > First && own <= Last) add(own);
        }
    };
    group(M.Rosu, kKindRosu, kKindKerabaUke);
    group(M.Taru, kKindKoyaZaimoku, kKindTaru);
    group(M.RoofBoards, kKindRoofBoard, kKindTaruUke);
    group(M.RoofWalls, kKindRoofWall, kKindFloorKokabe);
    group(M.Ropl, kKindRopl, kKindNojiArea);
    group(M.RoofRegions, kKindRoofArea, kKindNoUrethaneArea);
    const bool roofLevel = C == Ctx.StoreyCount + 1;
    if (ask(kKindFlatPanel) && roofLevel)
        for (int32_t i = 1; i <= M.Floors.Count(); ++i)
            if (M.Floors[i].Floor == C + 1) add(kKindFlatPanel);
    if (ask(kKindRoofJoistLedger) && roofLevel)
        for (int32_t i = 1; i <= M.JoistLedgers.Count(); ++i)
            if (M.JoistLedgers[i].Floor == C + 1) add(kKindRoofJoistLedger);
    // The temporary grid points, the 貫 family and the grooves carry no floor
    // field the model names: they count on every floor.
    if (ask(kKindTempGrid)) n[kKindTempGrid] = M.TempGrids.Count();
    if (ask(kKindNuki) | ask(kKindBoardUke) | ask(kKindDobuchi)) {
        for (int32_t i = 1; i <= M.NukiInfo.Count(); ++i) {
            Byte type = M.NukiInfo[i].Kind;
            add(type == 0 ? kKindNuki : type == 1 ? kKindBoardUke : type == 2 ? kKindDobuchi : -1);
        }
    }
    if (ask(kKindKerabaArea) | ask(kKindJoistArea) | ask(kKindCeilingJoistArea)) {
        for (int32_t i = 1; i <= M.KerabaAreas.Count(); ++i) {
            const TKerabaAreaRec& r = M.KerabaAreas[i];
            if (r.Floor == L && (r.OwnKind == kKindKerabaArea || r.OwnKind == kKindJoistArea ||
                r.OwnKind == kKindCeilingJoistArea)) add(r.OwnKind);
        }
    }
    if (ask(kKindMabashiraUke))
        for (int32_t i = 1; i <= M.Hagara.Count(); ++i)
            if ((M.Hagara[i].FrameKind == kFrameMabashiraUke || M.Hagara[i].FrameKind == kFrameMabashiraUke2) &&
                M.Hagara[i].FloorLo == L) add(kKindMabashiraUke);
    if (ask(kKindIrisumiChosei) | ask(kKindKasagi)) {
        for (int32_t i = 1; i <= M.Hagara.Count(); ++i) {
            if (M.Hagara[i].FrameKind == kFrameIrisumiChosei) add(kKindIrisumiChosei);
            if (M.Hagara[i].FrameKind == kFrameKasagi) add(kKindKasagi);
        }
    }
    if (ask(kKindWallGroove) | ask(kKindLathGroove) | ask(kKindColumnGroove)) {
        for (int32_t i = 1; i <= M.WallGrooves.Count(); ++i) {
            Byte k = M.WallGrooves[i].Kind;
            if (k == kKindWallGroove || k == kKindLathGroove || k == kKindColumnGroove) add(k);
        }
    }
    if (ask(kKindCanopy))
        for (int32_t i = 1; i <= M.Canopies.Count(); ++i)
            if (M.Canopies[i].Attr12 == L) add(kKindCanopy);
    if (ask(kKindOpeningFrame))
        for (int32_t i = 1; i <= M.OpeningFrames.Count(); ++i)
            if (M.OpeningFrames[i].Level == L) add(kKindOpeningFrame);
}

void UpdateCommandAvailability(const BuildingModel& M, const TAvailabilityContext& C, const TCommandStateSetter& Set) {
    // A command that reads or changes the building works on the open project.
    auto needsProject = [](const TOperationDescriptor& D) { return D.Op != cOpNone && !D.Has(ofWithoutProject); };
    if (!C.ProjectOpen) {
        for (int op = 0; op < cOpeTypeCount; ++op) {
            const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(op));
            if (needsProject(d)) Set(1, d.Op, false);
        }
        return;
    }
    // Those no rule sets come back with the project.
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(op));
        if (needsProject(d) && !d.Available) Set(1, d.Op, true);
    }
    CountFloor(M, C);
    // Each rule once; a command under a head is recomputed only while its head is enabled.
    TAvailabilityContext c = C;
    c.Model = &M;
    std::map<TAvailabilityRule, bool> known;
    auto value = [&](TAvailabilityRule Rule) {
        if (!Rule) return false;
        auto it = known.find(Rule);
        if (it == known.end()) it = known.emplace(Rule, Rule(c)).first;
        return it->second;
    };
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!d.Available) continue;
        if (d.Head != cOpNone && !value(OperationDescriptor(d.Head).Available)) continue;
        Set(1, d.Op, value(d.Available));
    }
}

std::string UnavailableReason(TOpeType Op, const TAvailabilityContext& C) {
    const TOperationDescriptor& d = OperationDescriptor(Op);
    if (!C.ProjectOpen && !d.Has(ofWithoutProject)) return "物件が開かれていません。物件を開くと使えます。";
    if (d.Available == avail::HasMetalMakerSettings && !C.MetalMakerIniExists)
        return "金物メーカーの設定（MetalMaker.ini）が読めないため使えません。建物情報で金物メーカーを選び直してください。";
    if (d.Available == avail::NamesNcMachine && C.NCMachineKind == kNcNone) {
        // A name the maker table lacks is not "no machine": say which.
        if (std::string why = UnknownNcMakerText(C.NCMakerName, "", "使えません"); !why.empty())
            return why;
        return "加工機が設定されていないため使えません。";
    }
    // The calculation's entries say what to run or choose first.
    const TAvailabilityRule rule = d.Available;
    const bool needsResults = rule == avail::HasResults || rule == avail::HasResultsOfKindNotTwo ||
                              rule == avail::HasResultsOfKindTwoOrThree ||
                              rule == avail::HasCurrentResultsOfKindOneToThree;
    const bool readsKind = needsResults || rule == avail::CalculationKindSet || rule == avail::CalculationKindNotTwo ||
                           rule == avail::HasLoadFlowsOfKindNotTwo;
    if (readsKind && C.CalcKind == cCalcKindNone)
        return "計算の種類が決まっていないため使えません。先に建物情報の構造計算で計算の種類を選んでください。";
    if ((rule == avail::CalculationKindNotTwo || rule == avail::HasResultsOfKindNotTwo ||
         rule == avail::HasLoadFlowsOfKindNotTwo) &&
        C.CalcKind == cCalcKindWall)
        return "計算の種類が壁量計算のため使えません。建物情報の構造計算で許容応力度計算などを選ぶと使えます。";
    if (rule == avail::HasResultsOfKindTwoOrThree && C.CalcKind != cCalcKindWall && C.CalcKind != cCalcKindWallSection)
        return "壁量計算の物件でだけ使えます。建物情報の構造計算で計算の種類を選んでください。";
    if (rule == avail::HasCurrentResultsOfKindOneToThree && C.CalcKind == cCalcKindSection)
        return "計算の種類が断面算定のため使えません。建物情報の構造計算で計算の種類を選んでください。";
    if (needsResults && !C.Calculated)
        return "構造計算の結果がないため使えません。先に 図面・計算 → 構造計算[計算] を実行してください。";
    if (rule == avail::HasCurrentResultsOfKindOneToThree && !C.ResultsCurrent)
        return "構造計算の後に物件が変わったため使えません。先に 図面・計算 → 構造計算[計算] をやり直してください。";
    if (rule == avail::HasLoadFlowsOfKindNotTwo)
        return "荷重方向がないため使えません。先に 図面・計算 → 構造計算[計算] を実行してください。";
    return "今の物件の状態では使えません。";
}
