// The command availability of the plan editor: counts per floor, then the
// availability rule that the operation table names for each command.

#include "editor/command_availability.h"

#include <initializer_list>
#include <optional>

#include "core/dimension_lines.h"
#include "core/section_view_settings.h"
#include "editor/operation_table.h"
#include "model/access/member_type_codes.h"
#include "model/tables/annotation_figures.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"

std::array<int32_t, 160> gLevelCounts{};

namespace {

// The rules the operation table names: 0 .. kRuleCount - 1.
constexpr int kRuleCount = 154;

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

int32_t NonReinforcementColumns(const BuildingModel& M) {
    int32_t n = 0;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i)
        if (M.Columns[i].ColmType != 12) ++n;
    return n;
}

// The program's and the calculation's state.
std::optional<bool> StateRule(int Row, const BuildingModel& M, const TAvailabilityContext& C) {
    switch (Row) {
        // always (a project is open)
        case 0: return true;
        // the metal-maker settings file "\MetalMaker.ini" exists in the metal-maker folder `gMetalPath`
        case 1: return C.MetalMakerIniExists;
        // one of the environment settings `自動展開検索_縦材`, `自動展開検索_横材`, `自動展開検索_壁` (section [共通]) is on
        case 118: return C.AutoUnfoldSearch;
        // a calculation kind is set (kind not 0)
        case 122: return C.CalcKind != 0;
        // calculation results exist
        case 123: return C.Calculated;
        // calculation kind is not 2
        case 124: return C.CalcKind != 2;
        // calculation results exist and calculation kind is not 2
        case 125: return C.Calculated && C.CalcKind != 2;
        // load flows exist (`TList_LoadFlow` > 0) and calculation kind is not 2
        case 126: return M.Lists.LoadFlow.Count() > 0 && C.CalcKind != 2;
        // calculation results exist and calculation kind is 2 or 3
        case 127: return C.Calculated && (C.CalcKind == 2 || C.CalcKind == 3);
        // calculation results exist and are current and calculation kind is 1, 2 or 3
        case 128: return C.Calculated && C.ResultsCurrent && C.CalcKind >= 1 && C.CalcKind <= 3;
        // a plan DXF (drawing frame) is loaded
        case 140: return C.PlanDXFLoaded;
        // the project settings name a section DXF file
        case 141: return C.SectionDXFNamed;
        default: return std::nullopt;
    }
}

// Counts of grid, framing and foundation records.
std::optional<bool> FramingCountRule(int Row, const BuildingModel& M) {
    const int32_t axes = M.AxisPosX.Count() + M.AxisPosY.Count() + M.AxisLines.Count();
    const int32_t plain = NonReinforcementColumns(M);
    const int32_t lines = M.Beams.Count() + M.Sills.Count() + M.Sleepers.Count();
    switch (Row) {
        // grid axes exist (X and Y axis positions and axis lines together > 0)
        case 2: return axes > 0;
        // `TAxisLineRec` > 0
        case 3: return M.AxisLines.Count() > 0;
        // more than 1 column that is not a reinforcement column
        case 4: return plain > 1;
        // non-reinforcement columns > 0
        case 5: return plain > 0;
        // struts (`TTukaRec`) + non-reinforcement columns > 0
        case 6: return M.Tuka.Count() + plain > 0;
        // reinforcement columns > 0
        case 7: return M.Columns.Count() - plain > 0;
        // `TColmRec` > 1
        case 8: return M.Columns.Count() > 1;
        // `TBeamRec` > 0
        case 9: return M.Beams.Count() > 0;
        // `TBeamRec` > 1
        case 10: return M.Beams.Count() > 1;
        // `TSillRec` sills > 0
        case 11: return M.Sills.Count() > 0;
        // `TSillRec` sills > 1
        case 12: return M.Sills.Count() > 1;
        // `TRoomRec` > 0
        case 13: return M.Rooms.Count() > 0;
        // `TSillRec` sleepers > 0
        case 14: return M.Sleepers.Count() > 0;
        // `TSillRec` sleepers > 1
        case 15: return M.Sleepers.Count() > 1;
        // `TNunoKisoRec` > 0
        case 16: return M.NunoKiso.Count() > 0;
        // `TKisoBlockRec` > 0
        case 17: return M.KisoBlocks.Count() > 0;
        // `TBetaKisoRec` > 0
        case 18: return M.BetaKiso.Count() > 0;
        // `TNunoKisoRec` > 0 and grid axes exist
        case 19: return M.NunoKiso.Count() > 0 && axes > 0;
        // `TDamperRec` > 0
        case 20: return M.Dampers.Count() > 0;
        // `TKisoTukaRec` > 0
        case 21: return M.KisoTuka.Count() > 0;
        // `TGroundBeamRec` > 0
        case 22: return M.GroundBeams.Count() > 0;
        // `TList_Kiso` > 0
        case 23: return M.Lists.Kiso.Count() > 0;
        // `TOpeningFrameRec` > 0
        case 24: return M.OpeningFrames.Count() > 0;
        // `TJoistRec` > 0
        case 26: return M.Joists.Count() > 0;
        // beams + sills + sleepers > 0
        case 27: return lines > 0;
        // `TJoistLedgerRec` > 0
        case 28: return M.JoistLedgers.Count() > 0;
        // `TJoistLedgerRec` > 1
        case 29: return M.JoistLedgers.Count() > 1;
        default: return std::nullopt;
    }
}

// Counts of floor, drawing, list and hardware records.
std::optional<bool> RecordCountRule(int Row, const BuildingModel& M) {
    switch (Row) {
        // `TFlplRec` > 0
        case 30: return M.Floors.Count() > 0;
        // `TFloorOpeningRec` > 0
        case 31: return M.FloorOpenings.Count() > 0;
        // `TList_Dimensions` > 0
        case 32: return PlanCoreLists().Dimensions->Count() > 0;
        // `TAnnotationRec` > 0
        case 33: return M.Annotations.Count() > 0;
        // `TDummyMemberRec` > 0
        case 38: return M.DummyMembers.Count() > 0;
        // `TRoofFaceRec` > 0
        case 42: return M.RoofFaces.Count() > 0;
        // `TWallRec` > 0
        case 50: return M.Walls.Count() > 0;
        // `TWallRec` > 1
        case 51: return M.Walls.Count() > 1;
        // `TOpeningRec` > 0
        case 52: return M.Openings.Count() > 0;
        // `TList_DXFData` > 0
        case 105: return M.Lists.DXFData.Count() > 0;
        // `TAnkBoltRec` > 0
        case 107: return M.AnkBolts.Count() > 0;
        // `THiuchiRec` > 0
        case 108: return M.Hiuchi.Count() > 0;
        // `THoldDownRec` > 0
        case 109: return M.HoldDowns.Count() > 0;
        // `TList_Tanzaku` > 0
        case 110: return gTanzakuList.Count() > 0;
        // `TPerimeterRec` > 0
        case 112: return M.Perimeters.Count() > 0;
        // `TList_AdjstPos` > 0
        case 129: return M.Lists.AdjstPos.Count() > 0;
        // `TList_AdjstLine` > 0
        case 130: return M.Lists.AdjstLine.Count() > 0;
        // `TList_AdjstFace` > 0
        case 131: return M.Lists.AdjstFace.Count() > 0;
        // sills + sleepers > 0
        case 132: return M.Sills.Count() + M.Sleepers.Count() > 0;
        // columns + struts (`TTukaRec`) > 0
        case 133: return M.Columns.Count() + M.Tuka.Count() > 0;
        // `TColmRec` > 0
        case 134: return M.Columns.Count() > 0;
        // `TList_Nktn` > 0
        case 135: return M.Lists.Nktn.Count() > 0;
        // `TList_InclineCeilling` > 0
        case 137: return M.Lists.InclineCeilling.Count() > 0;
        // `TList_FlplBeamLoad` > 0
        case 138: return M.Lists.FlplBeamLoad.Count() > 0;
        // `TTukaRec` > 0
        case 147: return M.Tuka.Count() > 0;
        default: return std::nullopt;
    }
}

// Floor counts of wall members and finishes.
std::optional<bool> FinishFloorCountRule(int Row) {
    const auto& n = gLevelCounts;
    switch (Row) {
        // floor count of 貫 > 0
        case 39: return n[111] > 0;
        // floor count of ボード受材 > 0
        case 40: return n[120] > 0;
        // floor count of 胴縁 > 0
        case 41: return n[121] > 0;
        // floor count of ｹﾗﾊﾞ加工領域 > 0
        case 43: return n[112] > 0;
        // floor count of 根太領域 > 0
        case 44: return n[114] > 0;
        // floor count of 天井根太領域 > 0
        case 45: return n[115] > 0;
        // floor count of 間柱受材 > 0
        case 46: return n[118] > 0;
        // floor count of 笠木 > 0
        case 47: return n[155] > 0;
        // floor count of 壁シャクリ > 0
        case 63: return n[123] > 0;
        // floor count of ラスシャクリ > 0
        case 64: return n[124] > 0;
        // floor count of 柱シャクリ > 0
        case 65: return n[151] > 0;
        // floor count of 庇 > 0
        case 66: return n[152] > 0;
        // floor count of 入り隅調整材 > 0
        case 67: return n[126] > 0;
        default: return std::nullopt;
    }
}

// Floor counts of roof and horizontal members.
std::optional<bool> RoofFloorCountRule(int Row, const BuildingModel& M) {
    const auto& n = gLevelCounts;
    const int32_t lines = M.Beams.Count() + M.Sills.Count() + M.Sleepers.Count();
    switch (Row) {
        // floor count of 梁 > 2
        case 72: return n[2] > 2;
        // floor count of 桁 > 0
        case 73: return n[10] > 0;
        // floor count of 桁 > 0 or floor count of 屋根面 > 0
        case 74: return n[10] > 0 || n[12] > 0;
        // floor count of 屋根面 > 0
        case 75: return n[12] > 0;
        // floor count of 小屋束 > 0
        case 76: return n[15] > 0;
        // floor count of 柱 + floor count of 小屋束 > 1
        case 77: return n[1] + n[15] > 1;
        // floor count of 棟木 > 0
        case 78: return n[17] > 0;
        // floor count of 棟木 > 1
        case 79: return n[17] > 1;
        // floor count of 母屋 > 0
        case 80: return n[18] > 0;
        // floor count of 母屋 > 1
        case 81: return n[18] > 1;
        // floor count of 屋根面 > 0 or floor count of 隅木 > 0
        case 82: return n[12] > 0 || n[19] > 0;
        // floor count of 隅木 > 0
        case 83: return n[19] > 0;
        // floor count of 隅木 > 1
        case 84: return n[19] > 1;
        // floor count of 屋根面 > 0 or floor count of 谷木 > 0
        case 85: return n[12] > 0 || n[20] > 0;
        // floor count of 谷木 > 0
        case 86: return n[20] > 0;
        // floor count of 谷木 > 1
        case 87: return n[20] > 1;
        // floor count of 屋根面 > 0 or floor count of 登り梁 > 0
        case 88: return n[12] > 0 || n[21] > 0;
        // floor count of 登り梁 > 0
        case 89: return n[21] > 0;
        // floor count of 屋根面 > 0 or floor count of 垂木 > 0
        case 90: return n[12] > 0 || n[33] > 0;
        // floor count of 垂木 > 0
        case 91: return n[33] > 0;
        // floor count of 垂木 > 1
        case 92: return n[33] > 1;
        // floor count of 鼻隠し > 0
        case 93: return n[35] > 0;
        // floor count of 鼻隠し > 1
        case 94: return n[35] > 1;
        // floor count of 破風下地板 > 0
        case 95: return n[37] > 0;
        // floor count of 破風下地板 > 1
        case 96: return n[37] > 1;
        // floor count of 屋根面 > 0 or floor count of 転止 > 0
        case 97: return n[12] > 0 || n[26] > 0;
        // floor count of 屋根面 > 0 and floor count of 棟木 > 0
        case 98: return n[12] > 0 && n[17] > 0;
        // floor count of 転止 > 0
        case 99: return n[26] > 0;
        // floor count of 屋根面 > 0 or floor count of 垂木繋ぎ > 0
        case 100: return n[12] > 0 || n[27] > 0;
        // floor count of 垂木繋ぎ > 0
        case 101: return n[27] > 0;
        // floor count of 屋根面 > 0 or floor count of 野地合板 > 0
        case 102: return n[12] > 0 || n[48] > 0;
        // floor count of 野地合板 > 1
        case 103: return n[48] > 1;
        // floor count of 野地合板 > 0
        case 104: return n[48] > 0;
        // beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 0
        case 106: return lines + n[17] + n[18] > 0;
        // beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 1
        case 111: return lines + n[17] + n[18] > 1;
        // sills + sleepers + floor counts of 梁, 棟木, 母屋, 隅木, 谷木 and 登り梁 > 0
        case 136: return M.Sills.Count() + M.Sleepers.Count() + n[2] + n[17] + n[18] + n[19] + n[20] + n[21] > 0;
        default: return std::nullopt;
    }
}

// Outlines, walls and wall framing of some kind.
std::optional<bool> OutlineRule(int Row, const BuildingModel& M, const TAvailabilityContext& C) {
    const uint8_t cur = C.CurLevel;
    auto outline = [&](std::initializer_list<int> Kinds, bool OnFloor) {
        return Any(M.Perimeters, [&](const TPerimeterRec& r) {
            bool kind = false;
            for (int k : Kinds) kind = kind || r.RegionKind == k;
            return kind && (!OnFloor || (r.Floor == cur && r.Generated == 0));
        });
    };
    auto frame = [&](std::initializer_list<int> Kinds) {
        return Any(M.Hagara, [&](const THagaraRec& r) {
            for (int k : Kinds)
                if (r.FrameKind == k) return true;
            return false;
        });
    };
    auto wallType = [&](std::initializer_list<int> Types) {
        return Any(M.Walls, [&](const TWallRec& r) {
            for (int t : Types)
                if (r.WallType == t) return true;
            return false;
        });
    };
    switch (Row) {
        // a wall-framing member of kind 0 or 5 (studs) exists
        case 53: return frame({0, 5});
        // an outline (`TPerimeterRec`) of outline kind 0 exists
        case 54: return outline({0}, false);
        // an outline of kind 1 exists
        case 55: return outline({1}, false);
        // an outline of kind 2 exists
        case 56: return outline({2}, false);
        // an outline of kind 3 on the current floor level exists
        case 57: return outline({3}, true);
        // an outline of kind 4 on the current floor level exists
        case 58: return outline({4}, true);
        // an outline of kind 8 on the current floor level exists
        case 59: return outline({8}, true);
        // an outline of kind 5 exists
        case 60: return outline({5}, false);
        // an outline of kind 6 exists
        case 61: return outline({6}, false);
        // an outline of kind 7 on the current floor level exists
        case 62: return outline({7}, true);
        // an outline of kind 9 or 10 exists
        case 68: return outline({9, 10}, false);
        // an outline of kind 9 or 11 exists
        case 69: return outline({9, 11}, false);
        // a wall-framing member of kind 15 to 18 exists
        case 70: return frame({15, 16, 17, 18});
        // an outline of kind 9 exists
        case 71: return outline({9}, false);
        // a wall of wall type 0 or 1 exists
        case 148: return wallType({0, 1});
        // a wall of wall type 2 to 4 or 6 to 9 exists
        case 149: return wallType({2, 3, 4, 6, 7, 8, 9});
        // a wall of wall type 5 exists
        case 150: return wallType({5});
        // a wall-framing member of kind 0 or 5 exists
        case 151: return frame({0, 5});
        // a wall-framing member of kind 4 or 8 exists
        case 152: return frame({4, 8});
        // a wall-framing member of kind 6 exists
        case 153: return frame({6});
        default: return std::nullopt;
    }
}

// Other records, list items and sections of some kind.
std::optional<bool> RecordSearchRule(int Row, const BuildingModel& M, const TAvailabilityContext& C) {
    const uint8_t cur = C.CurLevel;
    auto boltKind = [&](int K) { return Any(M.Bolts, [&](const TBoltRec& r) { return r.Code == K; }); };
    auto rosuKind = [&](int K) { return Any(M.Rosu, [&](const TRosuRec& r) { return r.Kind == K; }); };
    auto hojo = [&](Byte Fig) { return AnyItem(M.Lists.HojoData, [&](const THojoData& d) { return d.FigType == Fig; }); };
    auto piece = [&](const auto& L, int Lo, int Hi) {
        return AnyItem(L, [&](const auto& d) { return d.PieceKind >= Lo && d.PieceKind <= Hi; });
    };
    const TList_TDanmen& danmen = *PlanCoreLists().Danmen;
    auto section = [&](auto Test) {
        for (int i = 0; i < danmen.Count(); ++i)
            if (Test(danmen.GetItem(i)->Kind)) return true;
        return false;
    };
    switch (Row) {
        // a `TKerabaAreaRec` region whose level equals the current floor level, whose first kind code is 96 (根太) and whose second kind code is 102 (部屋形状) exists
        case 25:
            return Any(M.KerabaAreas, [&](const TKerabaAreaRec& r) {
                return r.Floor == cur && r.OwnKind == kKindJoist && r.Attr13 == 102;
            });
        // auxiliary data lines > 0
        case 34: return hojo(cHojoLine);
        // auxiliary data rectangles > 0
        case 35: return hojo(cHojoRect);
        // auxiliary data circles > 0
        case 36: return hojo(cHojoCircle);
        // auxiliary data polygons > 0
        case 37: return hojo(cHojoPolyline);
        // a beam or roof framing member carries the barge-cut mark (value 1) at either end
        case 48: return Any(M.Rosu, [](const TRosuRec& r) { return r.KerabaCut1 == 1 || r.KerabaCut2 == 1; });
        // a bolt record of kind 31 exists
        case 49: return boltKind(31);
        // an insulation item (`TList_DanNet`) whose kind byte is 0, 1 or 2 (floor insulation) exists
        case 113: return piece(M.Lists.DanNet, 0, 2);
        // an insulation item whose kind byte is 3, 4, 5 or 6 (wall insulation) exists
        case 114: return piece(M.Lists.DanNet, 3, 6);
        // a board item (`TList_Gohan`) whose kind byte is 0, 1 or 2 (floor boards) exists
        case 115: return piece(M.Lists.Gohan, 0, 2);
        // a board item whose kind byte is 3, 4, 5 or 6 (wall boards) exists
        case 116: return piece(M.Lists.Gohan, 3, 6);
        // a floor opening with flag value 8192 exists
        case 117: return Any(M.FloorOpenings, [](const TFloorOpeningRec& r) { return r.Flags == 8192; });
        // an item of the section list `TList_TDanmen` of a kind other than 1 and 2 exists
        case 119: return section([](Byte k) { return k != 1 && k != 2; });
        // an item of `TList_TDanmen` of kind 1 exists
        case 120: return section([](Byte k) { return k == 1; });
        // an item of `TList_TDanmen` of kind 2 exists
        case 121: return section([](Byte k) { return k == 2; });
        // a bolt record of kind 62 exists
        case 139: return boltKind(62);
        // a roof framing member of kind code 18 (母屋) exists
        case 142: return rosuKind(18);
        // a roof framing member of kind code 17 (棟木) exists
        case 143: return rosuKind(17);
        // a roof framing member of kind code 19 (隅木) exists
        case 144: return rosuKind(19);
        // a roof framing member of kind code 20 (谷木) exists
        case 145: return rosuKind(20);
        // a roof framing member of kind code 21 (登り梁) exists
        case 146: return rosuKind(21);
        default: return std::nullopt;
    }
}
// The rule of one row, found by the kind of term it reads.
bool Condition(int Row, const BuildingModel& M, const TAvailabilityContext& C) {
    if (const auto r = StateRule(Row, M, C)) return *r;
    if (const auto r = FramingCountRule(Row, M)) return *r;
    if (const auto r = RecordCountRule(Row, M)) return *r;
    if (const auto r = FinishFloorCountRule(Row)) return *r;
    if (const auto r = RoofFloorCountRule(Row, M)) return *r;
    if (const auto r = OutlineRule(Row, M, C)) return *r;
    if (const auto r = RecordSearchRule(Row, M, C)) return *r;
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
    if (ask(kKindKeta)) {
        (void)Selector;  // the eave records hold no selector of their own
        for (int32_t i = 1; i <= M.RoofBodies.Count(); ++i)
            if (M.RoofBodies[i].Floor == L && M.RoofBodies[i].Mark == 0) add(kKindKeta);
    }
    if (ask(kKindRoofBody))
        for (int32_t i = 1; i <= M.Keta.Count(); ++i)
            if (M.Keta[i].Floor == L) add(kKindRoofBody);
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
    if (!C.ProjectOpen) {
        for (int op = 0; op < cOpeTypeCount; ++op)
            if (OperationHas(static_cast<TOpeType>(op), ofNeedsProject)) Set(1, static_cast<TOpeType>(op), false);
        Set(0, cOpMachineMast, false);
        return;
    }
    CountFloor(M, C);
    // Each rule once; a command under a head is recomputed only while its head is enabled.
    std::array<int8_t, kRuleCount> rule;
    rule.fill(-1);
    auto value = [&](int Rule) {
        if (Rule < 0 || Rule >= kRuleCount) return false;
        if (rule[Rule] < 0) rule[Rule] = Condition(Rule, M, C) ? 1 : 0;
        return rule[Rule] == 1;
    };
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (d.Rule < 0) continue;
        if (d.Head != cOpNone && !value(OperationDescriptor(d.Head).Rule)) continue;
        Set(1, d.Op, value(d.Rule));
    }
    Set(1, cOpMachineMast, true);
    Set(0, cOpMachineMast, C.MachineEnvSwitch && C.ZairaiListExists);
    Set(1, cOpNCOut, C.NCMachineKind != 0);
}
