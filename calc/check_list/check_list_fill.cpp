/*
 * Turns the results of a finished structural calculation into the tree of the check list, one
 * captioned node per figure with its value and unit. FillCheckListMainTree builds a short-lived
 * filler over the tree, the building model, the results and the settings, and its Run adds the
 * sections one after another, choosing them by the calculation route. Section methods pass down
 * the node they have just added as the parent of the next rows, so a parent has to be added before
 * its children. Figures are read through small lambdas called inside Guard, while lists and
 * per-storey objects are fetched directly and must exist for the storeys walked. The building
 * model serves mainly for captions and jump keys: grid line names, member numbers and places on
 * the plan.
 */
#include "calc/check_list/check_list_fill.h"

#include <functional>

#include "calc/check_list/check_list_rows.h"
#include "calc/check_list/check_list_sections.h"
#include "calc/check_list/check_list_tree.h"
#include "calc/results/main/keisan_main.h"
#include "core/masters/joint_code_names.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"
#include "model/access/member_info.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/outlines/load_flows.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {

using namespace CheckRows;

// Number and 階 alone, so Floor(2) gives 2階. Unlike StoreyText it is not told the storey count, and
// it also serves storey 0 in AiDistribution, where it gives 0階.
std::string Floor(int S) { return Int(S) + "階"; }

// Filler for one run over one set of results. Apart from the storey count and three values taken
// from the settings it holds references, so the tree, the model, the results and the settings must
// outlive it. The section methods share no other state: each gets its top node from Top and works
// downwards from there, and so a section can be left out by the route without upsetting the
// others.
class TMainTreeFill {
public:
    // The route and both grades are cut to their low byte before use, so whatever the settings
    // hold in higher bits has no say: a route of 0x0102 would count as route 2, and a grade of
    // 0x0100 as no grade. The members are set in the order they are declared below; keep the two
    // orders alike when adding one.
    TMainTreeFill(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root, const TDataWorkKouzou& S,
                  int StoreyCount)
        : Building(Building),
          T(Tree),
          R(Root),
          Set(S),
          N(StoreyCount),
          K(static_cast<uint8_t>(S.KeisanRoute & 0xFF)),
          Seismic((S.SeismicGrade & 0xFF) != 0),
          WindGrade((S.WindGrade & 0xFF) != 0) {}

    // Adds the whole tree. Meant to be called once per filler: nothing here empties the tree
    // first, so a second call would add the sections again.
    void Run();

private:
    // Adds a node without a parent, which makes it a section of its own. The returned node is the
    // parent for the section's rows.
    TCheckNode* Top(std::string_view Name, std::string_view Value = {}) {
        return AddCheckNode(&T, 1, nullptr, Name, Value, {});
    }
    // The plain row: caption, value and unit as given, with value and unit empty where a node only
    // groups others. The value is read by the caller before this is called, outside Guard, unlike
    // the rows of F and B.
    TCheckNode* Add(TCheckNode* P, std::string_view Name, std::string_view Value = {}, std::string_view Unit = {}) {
        return AddCheckNode(&T, 1, P, Name, Value, Unit);
    }
    // A row for a decimal figure. V is called inside Guard and its text is ready before the node
    // is added, so a getter belongs inside the lambda and not in front of the call. As the call
    // happens at once and the lambda is not kept, the callers may capture loop variables and local
    // references with [&].
    TCheckNode* F(TCheckNode* P, std::string_view Name, const std::function<double()>& V, std::string_view Unit = {}) {
        return Add(P, Name, Guard([&] { return FloatText(V()); }), Unit);
    }
    // The same as F for a yes or no result: the byte goes through BoolText, and cYesNo takes the
    // place of the unit. Used for the verdicts as well as for plain flags such as 筋かい有無.
    TCheckNode* B(TCheckNode* P, std::string_view Name, const std::function<uint8_t()>& V) {
        return Add(P, Name, Guard([&] { return BoolText(V()); }), cYesNo);
    }
    // Group with the number of walls as its value and one row per wall index, in list order. An
    // empty list still gives the group, with the value 0 and no rows. The wall numbers stand in
    // the captions; the rows themselves have no value.
    void WallIndexRows(TCheckNode* P, const TList_Longint& L) {
        TCheckNode* n = Add(P, "壁インデックス", Int(L.Count()));
        for (int32_t i = 0; i < L.Count(); ++i) Add(n, "壁[" + Int(L.Items()[i]) + "]");
    }
    // Codes 0 to 2 index WallLineMarks; a code of 3 or more gives cUnknown instead of reading past
    // the marks. The code is unsigned, so there is no lower bound to test.
    std::string Mark(uint8_t Code) const { return Code < 3 ? WallLineMarks[Code] : cUnknown; }

    void BuildingInfo();
    void RegionRows(TCheckNode* P, const TFlplWHData& D);
    void CalcInputs();
    void WallQuantity();
    void Balance();
    void BalanceSide(TCheckNode* P, const TKeisanBalancePlusMnus& S, int Storey);
    void Wind();
    void Eccentricity();
    // Captions holds the two DirectionNames indices for the sides 0 and 1 of the data, since the
    // data itself numbers its sides 0 and 1 in both directions.
    void EccentStorey(TCheckNode* P, const TKeisanEccentData& D, int Storey, const int Captions[2]);
    void DecRows(TCheckNode* P, const TKeisanEccentBearQDec* D, int Storey);
    void AiDistribution();
    void PerformanceWalls();
    void WallLines();
    void FloorRatios();
    void FloorRatioAreas(TCheckNode* P, const TKeisanFlplPowerXY& XY, bool X);
    void ColumnSides();
    void AuxHardware(TCheckNode* P, TKeisanAuxHardware& H);
    void OuterBeamEdges();
    void FallMoment();
    void BorderBeams();

    const BuildingModel& Building;
    TCheckTree& T;
    // Not const, as several sections take non-const references to its parts and call their getters
    // through them.
    TKeisanMain& R;
    const TDataWorkKouzou& Set;
    // Storeys run from 1 to N and the levels above them from 2 to N + 1. With N = 2 a storey loop
    // visits 2 and 1, a level loop 3 and 2; both go from the top down, as the rows are to be read.
    int N;
    // Calculation route, 0 to 3 in the tests of Run. Route 0 gets both the sections of route 1 and
    // those shared by routes 2 and 3.
    uint8_t K;
    // Whether a seismic or a wind grade above 0 is set. They decide single rows inside
    // PerformanceWalls, FloorRatios and FloorRatioAreas, not whole sections.
    bool Seismic, WindGrade;
};

// The nodes are added in the order of these calls, so moving a call moves its section. Building
// data, inputs, wall quantity and balance come for every route. Route 1 adds wind, eccentricity,
// Ai and the overturning moment; route 2 adds the performance sections without wind; route 3 adds
// wind and the performance sections; route 0 adds all of these. CalcInputs and BuildingInfo test
// the route once more for their own rows.
void TMainTreeFill::Run() {
    // In this format mm is the month and nn the minutes, so the two cannot be mixed up.
    Top("計算日時", FormatDateTime("yyyy/mm/dd hh:nn:ss", R.CalcDate));
    BuildingInfo();
    CalcInputs();
    WallQuantity();
    Balance();
    if (K != 2) Wind();
    if (K == 0 || K == 1) {
        // The street and span sections are filled by another unit straight into the same tree. The
        // call stands here so that they come between wind and eccentricity.
        FillStreetAndSpanSections(T, Building, R, N);
        Eccentricity();
        AiDistribution();
    }
    if (K == 0 || K == 2 || K == 3) {
        PerformanceWalls();
        WallLines();
        FloorRatios();
        ColumnSides();
        OuterBeamEdges();
    }
    if (K == 0 || K == 1) {
        FallMoment();
        // The shear of the border beams is listed for the joint methods 2 and 3 only, and within
        // routes 0 and 1. The method is the same value that BuildingInfo shows by name.
        if (R.Build.ColmJointMethod == 2 || R.Build.ColmJointMethod == 3) BorderBeams();
    }
}

// Rows of one area region, shared by the floor area regions and the elevation regions of
// BuildingInfo. The coordinates carry 座標 as their unit, while width and height are in ｍ.
void TMainTreeFill::RegionRows(TCheckNode* P, const TFlplWHData& D) {
    // A shape code of 5 or more has no name and is shown as cUnknown.
    Add(P, "形状", D.Shape < 5 ? FaceShapeNames[D.Shape] : cUnknown);
    F(P, "座標Ｘ", [&] { return D.X; }, "座標");
    F(P, "座標Ｙ", [&] { return D.Y; }, "座標");
    F(P, "座標Ｚ", [&] { return D.Z; }, "座標");
    F(P, "Ｗ", [&] { return D.WidthW; }, "ｍ");
    F(P, "Ｈ", [&] { return D.HeightH; }, "ｍ");
    F(P, "面積", [&] { return D.Area; }, "㎡");
}

// Adds the general data of the building. Route 2 leaves out the use, the live loads, the grade
// factors, the column ratios and the joint method; the ground period Tc is left out for route 3
// too. The areas, heights and centroids below are given for every route. Note the two storey
// ranges: figures of a floor run from N to 1, those of a diaphragm or an attic from N + 1 to 2.
void TMainTreeFill::BuildingInfo() {
    TKeisanBuild& b = R.Build;
    TCheckNode* top = Top("建物情報");
    if (K != 2) {
        Add(top, "用途名称", b.UseName);
        F(top, "積載荷重(床用)Ｐ", [&] { return b.LiveLoadFloor; }, "N/㎡");
        F(top, "積載荷重(梁用)Ｐ", [&] { return b.LiveLoadBeam; }, "N/㎡");
        F(top, "積載荷重(地震用)Ｐ", [&] { return b.LiveLoadSeismic; }, "N/㎡");
    }
    if (K != 2 && K != 3) F(top, "地盤種別Tc", [&] { return b.GroundTc; }, "秒");
    F(top, "床面積に乗ずる数値の割増", [&] { return b.FloorFactorIncrease; });
    if (K != 2) {
        F(top, "耐震倍率", [&] { return b.SeismicGradeFactor; }, "倍");
        F(top, "耐風倍率", [&] { return b.WindGradeFactor; }, "倍");
        F(top, "耐積雪倍率", [&] { return b.SnowGradeFactor; }, "倍");
        F(top, "柱の小径割合(最上階)", [&] { return b.ColmRatioTop; });
        F(top, "柱の小径割合(その他階)", [&] { return b.ColmRatioOther; });
        // The method is signed here, so both ends are tested before it indexes the five names: 4
        // is the last one with a name, -1 or 5 gives cUnknown.
        const int32_t m = b.ColmJointMethod;
        Add(top, "柱頭柱脚接合部の必要引張耐力の算定方法", m >= 0 && m < 5 ? NValueMethodNames[m] : cUnknown);
    }
    TCheckNode* g = Add(top, "水平構面領域面積");
    for (int n = N + 1; n >= 2; --n) F(g, StoreyText(n, N), [&] { return b.GetDiaphragmRegionArea(n); }, "㎡");
    g = Add(top, "床面積領域面積");
    for (int n = N; n >= 1; --n) F(g, StoreyText(n, N), [&] { return b.GetFloorRegionArea(n); }, "㎡");
    g = Add(top, "床面積求積領域");
    for (int n = N; n >= 1; --n) {
        TCheckNode* s = Add(g, StoreyText(n, N));
        TList_FlplWHData* regions = b.GetFloorAreaRegions(n);
        for (int32_t i = 0; i < regions->Count(); ++i) {
            const TFlplWHData& d = *regions->GetItem(i);
            // The caption names the corner by its two grid lines. The first argument after the
            // model tells the kind of line: 1 goes with an X coordinate and 0 with a Y coordinate.
            // The region's coordinates are passed as they are, without the factor 1000 that
            // positions in metres get in the wall line captions.
            RegionRows(Add(s, AxisPositionText(Building, 1, d.X) + AxisPositionText(Building, 0, d.Y)), d);
        }
    }
    g = Add(top, "吹抜け面積");
    for (int n = N; n >= 1; --n) F(g, StoreyText(n, N), [&] { return b.GetAtriumArea(n); }, "㎡");
    g = Add(top, "小屋裏面積");
    for (int n = N + 1; n >= 2; --n) F(g, StoreyText(n, N), [&] { return b.GetAtticArea(n); }, "㎡");
    g = Add(top, "小屋裏の内法");
    for (int n = N + 1; n >= 2; --n) F(g, StoreyText(n, N), [&] { return b.GetAtticClearHeight(n); }, "㎜");
    g = Add(top, "床面積に加える小屋裏面積");
    for (int n = N + 1; n >= 2; --n) F(g, StoreyText(n, N), [&] { return b.GetAtticAreaAdded(n); }, "㎡");
    g = Add(top, "床面積");
    for (int n = N; n >= 1; --n) F(g, StoreyText(n, N), [&] { return b.GetFloorArea(n); }, "㎡");
    F(top, "延床面積", [&] { return b.TotalFloorArea; }, "㎡");
    F(top, "最高高さ", [&] { return b.MaxHeight; }, "ｍ");
    F(top, "軒高さ", [&] { return b.EaveHeight; }, "ｍ");
    g = Add(top, "図心");
    for (int n = N; n >= 1; --n) {
        F(g, StoreyText(n, N) + "[Ｘ]", [&] { return b.GetCentroidX(n); }, "ｍ");
        F(g, StoreyText(n, N) + "[Ｙ]", [&] { return b.GetCentroidY(n); }, "ｍ");
    }
    g = Add(top, "累積図心");
    for (int n = N; n >= 1; --n) {
        F(g, StoreyText(n, N) + "[Ｘ]", [&] { return b.GetCumCentroidX(n); }, "ｍ");
        F(g, StoreyText(n, N) + "[Ｙ]", [&] { return b.GetCumCentroidY(n); }, "ｍ");
    }
    // The two directions have separate getters, so each read chooses by dir. Regions are captioned
    // with their list index, starting at 0, and not with grid lines as the floor area regions are.
    for (int dir = 0; dir < 2; ++dir) {
        g = Add(top, dir == 0 ? "見付面積Ｘ方向" : "見付面積Ｙ方向");
        for (int n = N; n >= 1; --n) {
            TCheckNode* s = Add(g, StoreyText(n, N));
            TList_FlplWHData* regions = dir == 0 ? b.GetElevRegionsX(n) : b.GetElevRegionsY(n);
            TCheckNode* list = Add(s, "見付面積求積領域", Int(regions->Count()));
            for (int32_t i = 0; i < regions->Count(); ++i) RegionRows(Add(list, Int(i)), *regions->GetItem(i));
            if (dir == 0) {
                F(s, "階別見付面積", [&] { return b.GetStoreyElevAreaX(n); }, "㎡");
                F(s, "見付面積", [&] { return b.GetElevAreaX(n); }, "㎡");
            } else {
                F(s, "階別見付面積", [&] { return b.GetStoreyElevAreaY(n); }, "㎡");
                F(s, "見付面積", [&] { return b.GetElevAreaY(n); }, "㎡");
            }
        }
    }
}

// Adds the inputs worked out from the model before the checks: soffits, brace regions, openings,
// load adjustments and floor beam loads. Only the brace regions are given for route 2. Each entry
// refers back to the model by index, and the key made from that element, its value in the tree,
// tells where it lies on the plan. The index is looked up inside Guard or a try block, since
// results may outlast an edit of the model.
void TMainTreeFill::CalcInputs() {
    const BuildingModel& m = Building;
    if (K != 2) {
        TCheckNode* top = Top("軒裏天井");
        for (int32_t i = 0; i < R.EaveCeilings.Count(); ++i) {
            const TKeisanNktn& d = *R.EaveCeilings.GetItem(i);
            // The key is the storey and a label point of the first face. A soffit without faces
            // has no such point, so it gets cUnknown before Face(0) is asked for. The explicit
            // std::string is needed: a lambda with no stated return type must return the same type
            // from both places.
            const std::string key = Guard([&] {
                const TNktn& s = m.Lists.Nktn.GetItem(d.EaveCeilingIndex);
                if (s.Faces.Count() == 0) return std::string(cUnknown);
                TPoint2D p;
                PolygonLabelPoint(s.Faces.Face(0), p);
                return JumpKeyText(s.Storey, p.X, p.Y);
            });
            TCheckNode* n = Add(top, "軒裏天井" + Int(d.EaveCeilingIndex), key);
            F(n, "水平投影面積Ａ", [&] { return d.Area; }, "㎡");
            F(n, "勾配角度", [&] { return d.SlopeAngle; }, "Rad");
            Add(n, "仕上荷重名称", d.FinishLoadName);
            F(n, "単位固定荷重Ｇ", [&] { return d.FinishLoad; }, "N/㎡");
        }
    }
    TCheckNode* top = Top("火打構面領域");
    for (int32_t i = 0; i < R.BraceRegions.Count(); ++i) {
        const TKeisanHiucKouM& d = *R.BraceRegions.GetItem(i);
        const std::string key = Guard([&] {
            // Works on a copy of the record. The ring has room for 42 points, so the count is
            // limited to that before copying: an outline of 50 points would give a key from its
            // first 42, one of 6 points from all 6.
            const TPerimeterRec r = m.Perimeters[d.RegionNo];
            TPoint2D ring[42];
            const int n = std::min<int>(r.PointCount, 42);
            for (int j = 0; j < n; ++j) ring[j] = r.Outline[j];
            return RingJumpKey(r.Floor, ring, n);
        });
        TCheckNode* n = Add(top, "火打構面領域" + Int(d.RegionNo), key);
        Add(n, "記号", d.RegionSymbol);
        F(n, "面積Ａ", [&] { return d.Area; }, "㎡");
        F(n, "本数", [&] { return d.BraceCount; }, "本");
        F(n, "負担面積", [&] { return d.TributaryArea; }, "㎡");
        TCheckNode* info = Add(n, "火打ち情報", Int(d.BraceMultipliers.Count()));
        for (int32_t j = 0; j < d.BraceMultipliers.Count(); ++j) {
            // Identifiers and multipliers are two parallel lists, and the multipliers set the
            // number of rows. With three multipliers and two identifiers the third row still shows
            // its multiplier, under cUnknown as its number.
            const std::string id = j < d.BraceIds.Count() ? Int(d.BraceIds.Items()[j]) : cUnknown;
            F(info, "火打ち[" + id + "] 倍率", [&] { return d.BraceMultipliers.Items()[j]; }, "倍");
        }
        F(n, "構面倍率", [&] { return d.RegionMultiplier; }, "倍");
    }
    // Route 2 ends here; the sections below belong to the load calculation of the other routes.
    // Anything that route 2 should show as well must be added above this line.
    if (K == 2) return;
    top = Top("開口");
    for (int32_t i = 0; i < R.Openings.Count(); ++i) {
        const TKeisanOpen& d = *R.Openings.GetItem(i);
        // Caption and key start with values that hold without the model and are filled out in the
        // try block. If the opening or its wall cannot be read, opening 5 becomes 開口5 [?] with an
        // unknown key, and its areas and load are still listed. The height and wall number are
        // appended in one expression, so a failure while they are made leaves no half-written
        // bracket.
        std::string caption = "開口" + Int(d.OpeningIndex);
        std::string key = cUnknown;
        try {
            const TOpeningRec o = m.Openings[d.OpeningIndex];
            caption += " [H" + Inner100ToStr(o.Height) + " " + Int(FindWallIndexByID(Building, o.WallID)) + "]";
            key = MemberJumpKey(Building, OfsAddress(kBaseOpening, d.OpeningIndex));
        } catch (const Exception&) {
            caption += " [?]";
        }
        TCheckNode* n = Add(top, caption, key);
        F(n, "上側面積Ａ", [&] { return d.UpperArea; }, "㎡");
        F(n, "下側面積Ａ", [&] { return d.LowerArea; }, "㎡");
        Add(n, "荷重名称", d.LoadName);
        F(n, "単位固定荷重Ｇ", [&] { return d.Load; }, "N/㎡");
    }
    top = Top("荷重加減(線)");
    for (int32_t i = 0; i < R.LineLoadAdjs.Count(); ++i) {
        const TKeisanAjsL& d = *R.LineLoadAdjs.GetItem(i);
        // The key points at the middle of the loaded segment: ends at (0, 0) and (3000, 1000) give
        // (1500, 500). The adjustment itself names an element, not a storey, so the storey comes
        // from that element's member data.
        const std::string key = Guard([&] {
            const TAdjstLine& a = m.Lists.AdjstLine.GetItem(d.AdjIndex);
            TBuzaiInfoRec info;
            GetMemberInfo(Building, a.Element, info);
            return JumpKeyText(info.FloorS, (a.Seg.P1.X + a.Seg.P2.X) / 2, (a.Seg.P1.Y + a.Seg.P2.Y) / 2);
        });
        TCheckNode* n = Add(top, "荷重加減(線)" + Int(d.AdjIndex), key);
        F(n, "長さＬ", [&] { return d.AdjLength; }, "ｍ");
        F(n, "単位固定荷重Ｇ", [&] { return d.UnitLoad; }, "N/ｍ");
    }
    top = Top("荷重加減(面)");
    for (int32_t i = 0; i < R.FaceLoadAdjs.Count(); ++i) {
        const TKeisanAjsF& d = *R.FaceLoadAdjs.GetItem(i);
        const std::string key = Guard([&] {
            const TAdjstFace& a = m.Lists.AdjstFace.GetItem(d.AdjIndex);
            // At most 41 vertices are passed on, whatever the count in the record says.
            return RingJumpKey(a.Storey, a.Vertices.data(), std::min<int>(a.VertexCount, 41));
        });
        TCheckNode* n = Add(top, "荷重加減(面)" + Int(d.AdjIndex), key);
        F(n, "面積Ａ", [&] { return d.AdjArea; }, "㎡");
        F(n, "単位固定荷重Ｇ", [&] { return d.UnitLoad; }, "N/㎡");
    }
    top = Top("床ばり荷重");
    for (int32_t i = 0; i < R.FloorBeamLoads.Count(); ++i) {
        const TKeisanFlplBeam& d = *R.FloorBeamLoads.GetItem(i);
        const std::string key = Guard([&] {
            const TFlplBeamLoad& a = m.Lists.FlplBeamLoad.GetItem(d.RegionIndex);
            // The corners are made for this call and kept in a named local, because RingJumpKey is
            // given a bare pointer into the vector.
            const std::vector<TPoint2D> corners = FloorBeamLoadCorners(a);
            return RingJumpKey(a.Storey, corners.data(), static_cast<int>(corners.size()));
        });
        TCheckNode* n = Add(top, "床ばり荷重" + Int(d.RegionIndex), key);
        F(n, "面積Ａ", [&] { return d.RegionArea; }, "㎡");
        Add(n, "荷重名称", d.LoadName);
        F(n, "単位固定荷重Ｇ", [&] { return d.Load; }, "N/㎡");
    }
}

// Adds the wall quantity check of 46条, storey by storey from the top: the required quantities,
// then the walls on each line, then per direction the existing quantity, its ratios and verdicts
// and the stiffness figures. The figures are read ready-made from the results; nothing is worked
// out here. PerformanceWalls lists its walls in the same layout, so a change to the lines here
// usually belongs there too.
void TMainTreeFill::WallQuantity() {
    TKeisanWallComp& w = R.WallComp;
    TCheckNode* top = Top("壁量計算46条");
    F(top, "耐風単位必要壁量", [&] { return w.WindUnitReqWall; }, "ｍ/㎡");
    for (int n = N; n >= 1; --n) {
        TCheckNode* s = Add(top, Floor(n));
        F(s, "耐震単位必要壁量", [&] { return w.GetSeismicUnitReqWall(n); }, "ｍ/㎡");
        F(s, "地震力に対する必要壁量", [&] { return w.GetSeismicReqWall(n); }, "ｍ");
        F(s, "風圧力に対するＸ方向の必要壁量", [&] { return w.GetWindReqWallX(n); }, "ｍ");
        F(s, "風圧力に対するＹ方向の必要壁量", [&] { return w.GetWindReqWallY(n); }, "ｍ");
        for (int dir = 0; dir < 2; ++dir) {
            const TList_KeisanWallCompTori& lines = *(dir == 0 ? w.GetWallLinesX(n) : w.GetWallLinesY(n));
            TCheckNode* g = Add(s, dir == 0 ? "Ｘ方向通り" : "Ｙ方向通り", Int(lines.Count()));
            for (int32_t j = 0; j < lines.Count(); ++j) {
                // Lines of the X direction are listed from the end of the list, those of the Y
                // direction from its start: with three lines the X rows take items 2, 1, 0 and the
                // Y rows 0, 1, 2. WallLines and FloorRatioAreas keep the same order, so the
                // sections can be compared line by line.
                const TKeisanWallCompTori& l = *lines.GetItem(dir == 0 ? lines.Count() - 1 - j : j);
                // The position is held in metres and AxisPositionText is given it times 1000: a
                // line at 3.64 is looked up as 3640. A line running along X is placed by its Y
                // coordinate, hence kind 0 for the X direction.
                TCheckNode* ln = Add(g, AxisPositionText(Building, dir == 0 ? 0 : 1, l.Position * 1000));
                F(ln, "位置", [&] { return l.Position; }, "ｍ");
                WallIndexRows(ln, l.WallIndices);
                F(ln, "存在壁量", [&] { return l.ExistWall; }, "ｍ");
            }
        }
        for (int dir = 0; dir < 2; ++dir) {
            const bool x = dir == 0;
            TCheckNode* g = Add(s, x ? "Ｘ方向" : "Ｙ方向");
            F(g, "存在壁量", [&] { return x ? w.GetExistWallX(n) : w.GetExistWallY(n); }, "ｍ");
            F(g, "地震力に対する比", [&] { return x ? w.GetSeismicRatioX(n) : w.GetSeismicRatioY(n); });
            B(g, "地震力に対する検定", [&] { return x ? w.GetSeismicOkX(n) : w.GetSeismicOkY(n); });
            F(g, "風圧力に対する比", [&] { return x ? w.GetWindRatioX(n) : w.GetWindRatioY(n); });
            B(g, "風圧力に対する検定", [&] { return x ? w.GetWindOkX(n) : w.GetWindOkY(n); });
            F(g, "剛心", [&] { return x ? w.GetStiffCentreX(n) : w.GetStiffCentreY(n); }, "ｍ");
            F(g, "剛性２次モーメント", [&] { return x ? w.GetStiff2ndMomentX(n) : w.GetStiff2ndMomentY(n); }, "㎡･ｍ/ｍ");
            F(g, "ねじり剛性Kt", [&] { return x ? w.GetTorsionStiffX(n) : w.GetTorsionStiffY(n); }, "㎡･ｍ/ｍ");
            F(g, "弾力半径", [&] { return x ? w.GetElasticRadiusX(n) : w.GetElasticRadiusY(n); }, "ｍ");
            F(g, "偏心距離", [&] { return x ? w.GetEccentDistX(n) : w.GetEccentDistY(n); }, "ｍ");
            F(g, "偏心率", [&] { return x ? w.GetEccentRatioX(n) : w.GetEccentRatioY(n); });
        }
    }
}

// Rows for one side strip of a direction. The attic areas run from level N + 1 down to the one
// just above the storey: with N = 2, storey 1 lists levels 3 and 2, storey 2 only level 3. The
// strip's floor area and required quantity come once, and are followed by existing quantity,
// sufficiency and verdict under both ways of counting, 46条 and 性能表示.
void TMainTreeFill::BalanceSide(TCheckNode* P, const TKeisanBalancePlusMnus& S, int Storey) {
    F(P, "位置", [&] { return S.Position; }, "ｍ");
    F(P, "面積", [&] { return S.Area; }, "㎡");
    F(P, "バルコニー面積", [&] { return S.BalconyArea; }, "㎡");
    for (int m = N + 1; m >= Storey + 1; --m)
        F(P, "各階小屋裏面積[" + Int(m) + "]階", [&] { return S.GetAtticArea(m); }, "㎡");
    F(P, "小屋裏面積", [&] { return S.AtticAreaAdded; }, "㎡");
    F(P, "壁量計算用床面積", [&] { return S.FloorAreaForWalls; }, "㎡");
    F(P, "単位必要壁量", [&] { return S.UnitReqWall; }, "ｍ/㎡");
    F(P, "必要壁量", [&] { return S.ReqWall; }, "ｍ");
    WallIndexRows(P, S.WallIndices);
    TCheckNode* g = Add(P, "46条");
    F(g, "存在壁量", [&] { return S.ExistWall46; }, "ｍ");
    F(g, "壁量充足率", [&] { return S.SufficiencyRatio46; });
    B(g, "壁量充足率の検定", [&] { return S.SufficiencyOk46; });
    g = Add(P, "性能表示");
    F(g, "存在壁量", [&] { return S.ExistWallPerf; }, "ｍ");
    F(g, "壁量充足率", [&] { return S.SufficiencyRatioPerf; });
    B(g, "壁量充足率の検定", [&] { return S.SufficiencyOkPerf; });
}

// Adds the balance check per storey and direction: the ratio between the sides and its verdict
// under 46条 and under 性能表示, the overall verdict, and then the two side strips it rests on.
void TMainTreeFill::Balance() {
    TCheckNode* top = Top("バランス");
    for (int n = N; n >= 1; --n) {
        TCheckNode* s = Add(top, Floor(n));
        for (int dir = 0; dir < 2; ++dir) {
            const TKeisanBalanceXY& b = *(dir == 0 ? R.Balance.GetBalanceX(n) : R.Balance.GetBalanceY(n));
            TCheckNode* d = Add(s, dir == 0 ? "Ｘ方向" : "Ｙ方向");
            TCheckNode* g = Add(d, "46条");
            B(g, "両側壁量充足率の検定", [&] { return b.BothSidesOk46; });
            F(g, "壁率比", [&] { return b.WallRateRatio46; });
            B(g, "壁率比の検定", [&] { return b.WallRateOk46; });
            g = Add(d, "性能表示");
            B(g, "両側壁量充足率の検定", [&] { return b.BothSidesOkPerf; });
            F(g, "壁率比", [&] { return b.WallRateRatioPerf; });
            B(g, "壁率比の検定", [&] { return b.WallRateOkPerf; });
            B(d, "検定", [&] { return b.Verdict; });
            // The X direction shows the plus side first, the Y direction the minus side. That is
            // deliberate order, not a slip: swapping one would put the sides in a different
            // sequence for that direction only.
            if (dir == 0) {
                BalanceSide(Add(d, "＋側"), *b.PlusSide, n);
                BalanceSide(Add(d, "－側"), *b.MinusSide, n);
            } else {
                BalanceSide(Add(d, "－側"), *b.MinusSide, n);
                BalanceSide(Add(d, "＋側"), *b.PlusSide, n);
            }
        }
    }
}

// Adds the wind pressure figures: first those of the whole building, then the mean velocity
// pressure for the roofing under a group of its own, whose Zb, Zg, α and Er come from separate
// fields and may differ from the ones above, and last the height and force coefficients for each
// face and storey.
void TMainTreeFill::Wind() {
    TKeisanWindCa& w = R.Wind;
    TCheckNode* top = Top("風圧力算定");
    F(top, "平均の高さＨ", [&] { return w.MeanHeightH; }, "ｍ");
    F(top, "Zb", [&] { return w.TerrainZb; }, "Ｍ");
    F(top, "Zg", [&] { return w.TerrainZg; }, "Ｍ");
    F(top, "α", [&] { return w.TerrainAlpha; });
    F(top, "ガスト影響係数Gf", [&] { return w.GustFactorGf; });
    F(top, "Er", [&] { return w.FactorEr; });
    F(top, "E", [&] { return w.FactorE; });
    F(top, "速度圧", [&] { return w.VelocityPressure; }, "N/㎡");
    F(top, "Cpi", [&] { return w.Cpi; });
    F(top, "屋根面のCpe風上面(正)", [&] { return w.RoofCpeWindwardPos; });
    F(top, "屋根面のCpe風上面(負)", [&] { return w.RoofCpeWindwardNeg; });
    F(top, "屋根面のCpe風下面", [&] { return w.RoofCpeLeeward; });
    F(top, "屋根面風力係数Cf", [&] { return w.RoofCf; });
    F(top, "壁のCpe風上壁面", [&] { return w.WallCpeWindward; });
    F(top, "壁のCpe風下壁面", [&] { return w.WallCpeLeeward; });
    F(top, "ピーク外圧係数", [&] { return w.PeakCpe; });
    F(top, "ピーク内圧係数", [&] { return w.PeakCpi; });
    F(top, "ピーク風圧係数Cf", [&] { return w.PeakCf; });
    TCheckNode* g = Add(top, "平均速度圧");
    F(g, "Zb", [&] { return w.MeanZb; }, "ｍ");
    F(g, "Zg", [&] { return w.MeanZg; }, "ｍ");
    F(g, "α", [&] { return w.MeanAlpha; });
    F(g, "Er", [&] { return w.MeanEr; });
    F(g, "平均速度圧q", [&] { return w.MeanVelocityPressure; }, "N/㎡");
    F(g, "屋根ふき材風圧力Ｗ", [&] { return w.RoofingWindPressure; }, "N/㎡");
    // The faces are shown as 3, 1, 0, 2 rather than by number. This is the order of the captions
    // in Eccentricity, the pair 3 and 1 for the X direction followed by 0 and 2 for the Y
    // direction.
    for (int face : {3, 1, 0, 2}) {
        TCheckNode* f = Add(top, DirectionNames[face]);
        const TKeisanWindMenData& d = *w.GetFaceData(face);
        for (int n = N; n >= 1; --n) {
            TCheckNode* s = Add(f, Floor(n));
            F(s, "当該部分の地盤面からの高さZ", [&] { return d.GetHeightZ(n); }, "ｍ");
            F(s, "Kz", [&] { return d.GetKz(n); });
            F(s, "鉛直面風力係数Cf", [&] { return d.GetVerticalCf(n); });
            F(s, "耐風梁用風力係数Cf", [&] { return d.GetWindBeamCf(n); });
        }
    }
}

// One row for each storey above Storey, from the top: with N = 3, storey 1 lists 3 and 2, and
// storey 3 lists nothing. The values are read through D inside Guard, but the pointer itself is
// fetched by the caller, which has to deal with a failure there.
void TMainTreeFill::DecRows(TCheckNode* P, const TKeisanEccentBearQDec* D, int Storey) {
    for (int j = N; j >= Storey + 1; --j) F(P, StoreyText(j, N), [&] { return D->GetValue(j); });
}

// Adds the figures of one storey in one direction. The seismic weights do not depend on the side
// and come once; the rest is repeated for the sides 0 and 1, captioned through Captions. Within a
// side, the earthquake and wind cases share one set of rows, and the figures common to both follow
// after them.
void TMainTreeFill::EccentStorey(TCheckNode* P, const TKeisanEccentData& d, int s, const int Captions[2]) {
    F(P, "地震重量", [&] { return d.SeismicWeight; }, "Ｎ");
    F(P, "累積地震重量", [&] { return d.CumSeismicWeight; }, "Ｎ");
    F(P, "地震重量１次モーメント", [&] { return d.SeismicWeightMoment; }, "N･ｍ");
    F(P, "累積地震重量１次モーメント", [&] { return d.CumSeismicWeightMoment; }, "N･ｍ");
    F(P, "地震重量重心", [&] { return d.SeismicWeightCentroid; }, "ｍ");
    for (int b = 0; b < 2; ++b) {
        TCheckNode* n = Add(P, DirectionNames[Captions[b]]);
        F(n, "鉛直見付面積", [&] { return d.GetVertElevArea(b); }, "㎡");
        F(n, "勾配見付面積", [&] { return d.GetSlopeElevArea(b); }, "㎡");
        F(n, "見付面積", [&] { return d.GetProjectedArea(b); }, "㎡");
        F(n, "風圧力", [&] { return d.GetWindForce(b); }, "Ｎ");
        F(n, "累積風圧力", [&] { return d.GetCumWindForce(b); }, "Ｎ");
        F(n, "風圧力１次モーメント", [&] { return d.GetWind1stMoment(b); }, "N･ｍ");
        F(n, "累積風圧力１次モーメント", [&] { return d.GetCumWind1stMoment(b); }, "N･ｍ");
        F(n, "風圧力重心", [&] { return d.GetWindCentroid(b); }, "ｍ");
        F(n, "せん断許容耐力", [&] { return d.GetAllowShearCap(b); }, "Ｎ");
        F(n, "剛性", [&] { return d.GetStiffness(b); }, "N/rad");
        F(n, "剛性１次モーメント", [&] { return d.GetStiff1stMoment(b); }, "N･ｍ");
        F(n, "剛心", [&] { return d.GetStiffnessCentre(b); }, "ｍ");
        F(n, "剛性２次モーメント", [&] { return d.GetStiff2ndMoment(b); }, "㎡･N/rad");
        F(n, "ねじり剛性Kt", [&] { return d.GetTorsionalStiffness(b); }, "㎡･N/rad");
        F(n, "弾力半径", [&] { return d.GetElasticRadius(b); }, "ｍ");
        // Case 0 is the earthquake and case 1 the wind. Each lambda calls just the getter of its
        // case, so the two groups keep the same rows in the same order; a new row needs both
        // getters.
        for (int w = 0; w < 2; ++w) {
            const bool wind = w == 1;
            TCheckNode* g = Add(n, wind ? "風圧時" : "地震時");
            F(g, "偏心距離", [&] { return wind ? d.GetWindEccentDistance(b) : d.GetSeismicEccentDistance(b); }, "ｍ");
            F(g, "偏心率", [&] { return wind ? d.GetWindEccentRatio(b) : d.GetSeismicEccentRatio(b); });
            F(g, "通りＰ", [&] { return wind ? d.GetWindLineP(b) : d.GetLineP(b); }, "Ｎ");
            F(g, "α1", [&] { return wind ? d.GetWindAlpha1(b) : d.GetAlpha1(b); }, "Ｎ");
            F(g, "α2", [&] { return wind ? d.GetWindAlpha2(b) : d.GetAlpha2(b); }, "Ｎ");
            F(g, "通りＶ", [&] { return wind ? d.GetWindLineV(b) : d.GetLineV(b); }, "Ｎ");
            F(g, "区間捻れ補正算定用係数Ｃα", [&] { return wind ? d.GetWindCAlpha(b) : d.GetCAlpha(b); });
            F(g, "検定比", [&] { return wind ? d.GetWindCheckRatio(b) : d.GetSeismicCheckRatio(b); });
            F(g, "充足率", [&] { return wind ? d.GetWindSufficiency(b) : d.GetSeismicSufficiency(b); });
            TCheckNode* dec = Add(g, "負担せん断力低減率");
            // The reduction factors come as an object whose getter runs before F can guard
            // anything, so a failure there is caught here. The group then gets a cUnknown row and
            // the remaining figures of the case go on. The same holds for the final factors below.
            try {
                DecRows(dec, wind ? d.GetWindBearQDec(b) : d.GetSeismicBearQDec(b), s);
            } catch (const Exception&) {
                Add(dec, cUnknown);
            }
            B(g, "判定", [&] { return wind ? d.GetWindJudgeOk(b) : d.GetSeismicJudgeOk(b); });
        }
        TCheckNode* dec = Add(n, "負担せん断力低減率");
        try {
            DecRows(dec, d.GetFinalBearQDec(b), s);
        } catch (const Exception&) {
            Add(dec, cUnknown);
        }
        F(n, "地震時偏心率による割増係数Fe", [&] { return d.GetSeismicFe(b); });
        F(n, "風圧時偏心率による割増係数Fe", [&] { return d.GetWindFe(b); });
        F(n, "層間変形角γ", [&] { return d.GetDriftAngle(b); }, "rad");
        F(n, "１／γ", [&] { return d.GetInverseDrift(b); }, "1/rad");
        F(n, "剛性率用層間変形角γ", [&] { return d.GetDriftForStiffness(b); }, "rad");
        F(n, "rs", [&] { return d.GetRs(b); }, "1/rad");
        F(n, "相加平均rs", [&] { return d.GetMeanRs(b); }, "1/rad");
        F(n, "剛性率Rs", [&] { return d.GetStiffRatioRs(b); });
        F(n, "Fs", [&] { return d.GetFs(b); });
        F(n, "地震時せん断分布(ねじれ分)Me", [&] { return d.GetSeismicTorsionMe(b); }, "N･ｍ");
        F(n, "風圧時せん断分布(ねじれ分)Me", [&] { return d.GetWindTorsionMe(b); }, "N･ｍ");
        F(n, "スパン", [&] { return d.GetSpan(b); }, "ｍ");
        F(n, "地震時補正係数ΔＱ", [&] { return d.GetSeismicCorrectionDQ(b); }, "Ｎ");
        F(n, "風圧時補正係数ΔＱ", [&] { return d.GetWindCorrectionDQ(b); }, "Ｎ");
    }
}

// Adds the eccentricity section, each direction with its storeys from the top.
void TMainTreeFill::Eccentricity() {
    TCheckNode* top = Top("偏心率等");
    // Names for the sides 0 and 1 of the data, as indices into DirectionNames: side 0 of the X
    // data is direction 3 and side 1 direction 1, for the Y data they are 0 and 2.
    static const int captionsX[2] = {3, 1}, captionsY[2] = {0, 2};
    for (int dir = 0; dir < 2; ++dir) {
        TCheckNode* d = Add(top, dir == 0 ? "偏心率等Ｘ方向" : "偏心率等Ｙ方向");
        for (int s = N; s >= 1; --s) {
            const TKeisanEccentData& data = *(dir == 0 ? R.Eccent.GetDataX(s) : R.Eccent.GetDataY(s));
            EccentStorey(Add(d, Floor(s)), data, s, dir == 0 ? captionsX : captionsY);
        }
    }
}

// Adds the coefficients of the seismic force for the whole building, then the distribution over
// the storeys from the top down.
void TMainTreeFill::AiDistribution() {
    TKeisanAi& a = R.Ai;
    TCheckNode* top = Top("Ai分布と各階地震力の算定");
    F(top, "標準せん断係数Co", [&] { return a.Co; });
    F(top, "一次固有周期式のα", [&] { return a.PeriodAlpha; });
    F(top, "設計用１次固有周期T", [&] { return a.PeriodT; }, "秒");
    F(top, "振動特性係数Rt", [&] { return a.Rt; });
    F(top, "ＲＣ部累積地震重量", [&] { return a.RcCumWeight; }, "Ｎ");
    // The condition takes in both tests before the choice: the list goes down to storey 0 only in
    // route 1 with FirstStoreyRC set, otherwise it ends at storey 1. With N = 2 that gives 2, 1, 0
    // or 2, 1. Route 0 ends at storey 1 even when the setting is on.
    const int s0 = K == 1 && Set.FirstStoreyRC ? 0 : 1;
    for (int s = N; s >= s0; --s) {
        TCheckNode* n = Add(top, Floor(s));
        F(n, "αi", [&] { return a.GetAlphaI(s); });
        F(n, "Ai", [&] { return a.GetAi(s); });
        F(n, "層せん断係数Ci", [&] { return a.GetCi(s); });
        F(n, "地震力Qi", [&] { return a.GetQi(s); }, "Ｎ");
        F(n, "Pi", [&] { return a.GetPi(s); }, "Ｎ");
        F(n, "Ci'", [&] { return a.GetCiDash(s); });
    }
}

// Adds the wall quantity check by performance grade. Existing walls and stiffness figures are
// listed in any case; required quantities, ratios and verdicts appear only for the grade that is
// set, seismic or wind. Without either grade a storey shows what there is, with nothing to compare
// it against.
void TMainTreeFill::PerformanceWalls() {
    TKeisanWallCompEffic& e = R.WallCompEffic;
    TCheckNode* top = Top("性能表示による壁量計算");
    TCheckNode* g = Add(top, "水平構面領域面積");
    for (int s = N + 1; s >= 2; --s) F(g, StoreyText(s, N), [&] { return e.GetDiaphragmArea(s); }, "㎡");
    g = Add(top, "バルコニー面積");
    for (int s = N + 1; s >= 2; --s) F(g, StoreyText(s, N), [&] { return e.GetBalconyArea(s); }, "㎡");
    g = Add(top, "壁量計算用床面積");
    for (int s = N; s >= 1; --s) F(g, StoreyText(s, N), [&] { return e.GetFloorAreaForWalls(s); }, "㎡");
    F(top, "Rf", [&] { return e.Rf; });
    F(top, "K1", [&] { return e.K1; });
    F(top, "K2", [&] { return e.K2; });
    if (WindGrade) F(top, "耐風単位必要壁量", [&] { return e.WindUnitRequired; }, "ｍ/㎡");
    for (int s = N; s >= 1; --s) {
        TCheckNode* n = Add(top, StoreyText(s, N));
        const TKeisanWallCompEfficData& d = *e.GetStoreyData(s);
        if (Seismic) {
            Add(n, "計算式", d.Formula);
            F(n, "耐震単位必要壁量", [&] { return d.SeismicUnitRequired; }, "ｍ/㎡");
            F(n, "地震力に対する必要壁量", [&] { return d.SeismicRequired; }, "ｍ");
        }
        for (int dir = 0; dir < 2; ++dir) {
            const bool x = dir == 0;
            const TKeisanWallCompEfficXY& xy = x ? d.DirX : d.DirY;
            TCheckNode* dn = Add(n, x ? "Ｘ方向" : "Ｙ方向");
            if (WindGrade) F(dn, "風圧力に対する必要壁量", [&] { return xy.WindRequired; }, "ｍ");
            TCheckNode* lines = Add(dn, "通り情報", Int(xy.Lines.Count()));
            for (int32_t j = 0; j < xy.Lines.Count(); ++j) {
                const TKeisanWallCompTori& l = *xy.Lines.GetItem(x ? xy.Lines.Count() - 1 - j : j);
                TCheckNode* ln = Add(lines, AxisPositionText(Building, x ? 0 : 1, l.Position * 1000));
                F(ln, "位置", [&] { return l.Position; }, "ｍ");
                WallIndexRows(ln, l.WallIndices);
                F(ln, "存在壁量", [&] { return l.ExistWall; }, "ｍ");
            }
            F(dn, "存在壁量", [&] { return xy.Existing; }, "ｍ");
            if (Seismic) {
                F(dn, "地震力に対する比", [&] { return xy.SeismicRatio; });
                B(dn, "地震力に対する検定", [&] { return xy.SeismicOk; });
            }
            if (WindGrade) {
                F(dn, "風圧力に対する比", [&] { return xy.WindRatio; });
                B(dn, "風圧力に対する検定", [&] { return xy.WindOk; });
            }
            F(dn, "剛心", [&] { return xy.StiffnessCentre; }, "ｍ");
            F(dn, "剛性２次モーメント", [&] { return xy.StiffnessMoment; }, "㎡･ｍ/ｍ");
            F(dn, "ねじり剛性Kt", [&] { return xy.TorsionKt; }, "㎡･ｍ/ｍ");
            F(dn, "弾力半径", [&] { return xy.ElasticRadius; }, "ｍ");
            F(dn, "偏心距離", [&] { return xy.EccentricDistance; }, "ｍ");
            F(dn, "偏心率", [&] { return xy.EccentricRatio; });
        }
    }
}

// Adds the wall lines of each storey with their quantity, the floor length it is judged by and
// their class, both as found and after the correction that merges lines.
void TMainTreeFill::WallLines() {
    TCheckNode* top = Top("壁線");
    for (int s = N; s >= 1; --s) {
        TCheckNode* sn = Add(top, StoreyText(s, N));
        for (int dir = 0; dir < 2; ++dir) {
            const bool x = dir == 0;
            const TList_KeisanWallLineData& list = *(x ? R.WallLine.GetListX(s) : R.WallLine.GetListY(s));
            TCheckNode* dn = Add(sn, x ? "Ｘ方向" : "Ｙ方向", Int(list.Count()));
            for (int32_t j = 0; j < list.Count(); ++j) {
                const int32_t i = x ? list.Count() - 1 - j : j;
                const TKeisanWallLineData& l = *list.GetItem(i);
                // The number in brackets is the line's index in the results list, not its place on
                // the screen: three X lines are shown as [2], [1], [0]. Numbering by j instead
                // would cut the tie between the caption and the list.
                TCheckNode* ln = Add(dn, "[" + Int(i) + "]" + AxisPositionText(Building, x ? 0 : 1, l.Pos * 1000));
                F(ln, "位置", [&] { return l.Pos; }, "ｍ");
                WallIndexRows(ln, l.WallIndexes);
                F(ln, "存在壁量", [&] { return l.WallQuantity; }, "ｍ");
                F(ln, "床長さ", [&] { return l.FloorLength; }, "ｍ");
                F(ln, "床長さ60％", [&] { return l.FloorLength60; }, "ｍ");
                Add(ln, "区分", Mark(l.LineClass));
                F(ln, "補正後存在壁量", [&] { return l.CorrectedWallQuantity; }, "ｍ");
                Add(ln, "合算先壁線", Int(l.MergedInto));
                Add(ln, "補正後区分", Mark(l.CorrectedClass));
            }
        }
    }
}

// Adds one direction of a storey's floor ratio check. Each area lists its wall lines, then the
// intervals between neighbouring lines, and in each interval the floor divisions with the braces
// and faces that make up their ratio. X picks the kind of grid line for the captions and turns the
// order of the lists.
void TMainTreeFill::FloorRatioAreas(TCheckNode* P, const TKeisanFlplPowerXY& XY, bool X) {
    const uint8_t flag = X ? 0 : 1;
    for (int32_t k = 0; k < XY.Areas.Count(); ++k) {
        const TKeisanFlplPowerXYArea& a = *XY.Areas.GetItem(k);
        TCheckNode* an = Add(P, "計算区画[" + Int(k) + "]");
        const int32_t nl = a.WallLines.Count();
        TCheckNode* ln = Add(an, "耐力壁線", Int(nl));
        for (int32_t j = 0; j < nl; ++j) {
            const TKeisanFlplPowerWallLine& l = *a.WallLines.GetItem(X ? nl - 1 - j : j);
            TCheckNode* n = Add(ln, AxisPositionText(Building, flag, l.Pos * 1000));
            F(n, "位置", [&] { return l.Pos; }, "ｍ");
            Add(n, "区分", Mark(l.LineClass));
        }
        // Takes the index in the results list, not the place on the screen. Each name has a Guard
        // of its own, so the two ends of an interval's caption are looked up separately.
        const auto lineName = [&](int32_t j) {
            return Guard([&] { return AxisPositionText(Building, flag, a.WallLines.GetItem(j)->Pos * 1000); });
        };
        const int32_t ni = a.Intervals.Count();
        TCheckNode* in = Add(an, "耐力壁間", Int(ni));
        for (int32_t j = 0; j < ni; ++j) {
            const int32_t i = X ? ni - 1 - j : j;
            const TKeisanFlplPowerWallInter& iv = *a.Intervals.GetItem(i);
            const std::string caption =
                X ? lineName(i + 1) + "～" + lineName(i) : lineName(i) + "～" + lineName(i + 1);
            TCheckNode* n = Add(in, caption);
            F(n, "距離", [&] { return iv.Distance; }, "ｍ");
            B(n, "距離判定", [&] { return iv.DistanceOk; });
            F(n, "方向距離", [&] { return iv.DirDistance; }, "ｍ");
            F(n, "α", [&] { return iv.Alpha; });
            F(n, "耐震必要床倍率", [&] { return iv.SeismicRequiredRatio; }, "倍");
            F(n, "耐風必要床倍率", [&] { return iv.WindRequiredRatio; }, "倍");
            const int32_t nd = iv.Divisions.Count();
            TCheckNode* dn = Add(n, "床区画", Int(nd));
            for (int32_t q = 0; q < nd; ++q) {
                // Divisions follow one another along the wall lines, so order and grid kind are
                // the reverse of those for the lines: X takes them from the start and reads minus
                // to plus with kind 1, Y from the end and reads plus to minus with kind 0. With
                // three divisions, Y shows 2, 1, 0.
                const TKeisanFlplPowerDivi& d = *iv.Divisions.GetItem(X ? q : nd - 1 - q);
                const std::string dc = X ? AxisPositionText(Building, 1, d.PosMinus * 1000) + "～" +
                                               AxisPositionText(Building, 1, d.PosPlus * 1000)
                                         : AxisPositionText(Building, 0, d.PosPlus * 1000) + "～" +
                                               AxisPositionText(Building, 0, d.PosMinus * 1000);
                TCheckNode* v = Add(dn, dc);
                F(v, "－側位置", [&] { return d.PosMinus; }, "ｍ");
                F(v, "＋側位置", [&] { return d.PosPlus; }, "ｍ");
                F(v, "床区画の壁線間距離", [&] { return d.WallLineDistance; }, "ｍ");
                F(v, "床区画の壁線方向距離", [&] { return d.WallLineDirDistance; }, "ｍ");
                F(v, "床区画面積", [&] { return d.Area; }, "㎡");
                TCheckNode* br = Add(v, "火打ち", Int(d.Braces.Count()), "本");
                for (int32_t b = 0; b < d.Braces.Count(); ++b) {
                    const TKeisanFlplPowerDiviHiuc& h = *d.Braces.GetItem(b);
                    F(br, "火打ち[" + Int(h.BraceId) + "] 倍率", [&] { return h.Ratio; }, "倍");
                }
                F(v, "火打ち負担面積", [&] { return d.BraceTribArea; }, "㎡");
                F(v, "火打ち構面倍率", [&] { return d.BraceRatio; }, "倍");
                TCheckNode* fc = Add(v, "床構面", Int(d.Faces.Count()));
                for (int32_t f = 0; f < d.Faces.Count(); ++f) {
                    const TKeisanFlplPowerDiviKouMen& face = *d.Faces.GetItem(f);
                    TCheckNode* fn = Add(fc, ElementCaptionText(Building, face.FaceOfsIndex));
                    F(fn, "構面倍率", [&] { return face.FaceRatio; }, "倍");
                    F(fn, "構面長さ", [&] { return face.FaceLength; }, "ｍ");
                }
                F(v, "床構面平均倍率", [&] { return d.FaceMeanRatio; }, "倍");
                F(v, "平均存在床倍率", [&] { return d.MeanExistingRatio; }, "倍");
                if (Seismic) {
                    F(v, "地震力に対する比", [&] { return d.SeismicRatio; });
                    B(v, "耐震判定", [&] { return d.SeismicOk; });
                }
                if (WindGrade) {
                    F(v, "風圧力に対する比", [&] { return d.WindRatio; });
                    B(v, "耐風判定", [&] { return d.WindOk; });
                }
                F(v, "外周倍率", [&] { return d.PerimeterRatio; }, "倍");
                // The perimeter joint is listed by division only in a model without beams. The
                // joints of single beams are listed by ColumnSides and OuterBeamEdges.
                if (Building.Beams.Count() == 0) {
                    Add(v, "部位", d.PartName);
                    F(v, "外周接合部必要倍率", [&] { return d.PerimeterJointRequired; }, "倍");
                    Add(v, "外周接合部名称", d.PerimeterJointName);
                    Add(v, "外周接合部記号", d.PerimeterJointMark);
                    F(v, "外周存在接合部倍率", [&] { return d.PerimeterJointExisting; }, "倍");
                    F(v, "判定値", [&] { return d.JudgeValue; });
                    B(v, "判定", [&] { return d.JudgeOk; });
                }
            }
        }
    }
}

void TMainTreeFill::FloorRatios() {
    TCheckNode* top = Top("床倍率");
    B(top, "筋かい有無", [&] { return R.FlplPower.HasBraces; });
    for (int s = N; s >= 1; --s) {
        // The results are kept by storey s, but the floor checked is the one above it, so the
        // caption takes s + 1: with N = 2, the data of storeys 2 and 1 appear under levels 3 and
        // 2, as the diaphragm areas do.
        TCheckNode* n = Add(top, StoreyText(s + 1, N));
        const TKeisanFlplPowerData& d = *R.FlplPower.GetStoreyData(s);
        if (Seismic) F(n, "耐震単位必要壁量", [&] { return d.SeismicUnitRequired; }, "ｍ/㎡");
        if (WindGrade) F(n, "風圧力の係数", [&] { return d.WindFactor; });
        FloorRatioAreas(Add(n, "Ｘ方向", Int(d.DirX.Areas.Count())), d.DirX, true);
        FloorRatioAreas(Add(n, "Ｙ方向", Int(d.DirY.Areas.Count())), d.DirY, false);
    }
}

// Adds the auxiliary hardware of a joint, one group per kind. The number comes from the items and
// the rows from the names, two separate lists, so an empty kind still shows its count of 0.
void TMainTreeFill::AuxHardware(TCheckNode* P, TKeisanAuxHardware& H) {
    // In the order of the group numbers. The array takes its length from cAuxHardwareGroups, so
    // raising that constant without a new name here would leave a null pointer, from which the
    // string below cannot be made.
    static const char* const kinds[cAuxHardwareGroups] = {"羽子板ボルト", "短冊金物", "片引きボルト", "両引きボルト"};
    for (int g = 0; g < cAuxHardwareGroups; ++g) {
        const std::string kind = kinds[g];
        TCheckNode* n = Add(P, "補助金物数[" + kind + "]数", Int(H.GetItems(g).Count()));
        const TStringList& names = H.GetNames(g);
        for (int i = 0; i < names.Count(); ++i) Add(n, "補助金物名称[" + kind + "]", names[i]);
    }
}

// Adds the joints of beams at the sides of columns, by column, storey and beam, each with required
// ratio, existing ratio and verdict.
void TMainTreeFill::ColumnSides() {
    TCheckNode* top = Top("胴差・通し柱接合部");
    for (int32_t i = 0; i < R.ColmSides.Count(); ++i) {
        TKeisanColmSide& c = *R.ColmSides.GetItem(i);
        const std::string key = MemberJumpKey(Building, OfsAddress(kBaseColumn, c.ColumnIndex));
        TCheckNode* cn = Add(top, "柱[" + Int(c.ColumnIndex) + "]", key);
        for (int32_t j = 0; j < c.Storeys.Count(); ++j) {
            TKeisanColmSideData& d = *c.Storeys.GetItem(j);
            TCheckNode* sn = Add(cn, StoreyText(d.Storey, N), Int(d.Beams.Count()));
            for (int32_t b = 0; b < d.Beams.Count(); ++b) {
                TKeisanColmSideBeam& beam = *d.Beams.GetItem(b);
                // Kind 0 stands for a member that could not be told. If the lookup throws, the
                // caption stays cUnknown, the empty catch lets the row go on, and the ratios and
                // verdict from the results are still shown; the joint and hardware rows need a
                // known beam. The address holds kind and index together, and the remainder by
                // kOfsBaseStep brings back the index for the caption.
                uint8_t kind = 0;
                std::string caption = cUnknown;
                try {
                    TBuzaiInfoRec info;
                    FillMemberInfo(Building, beam.BeamOfsIndex, info);
                    kind = info.Kind;
                    if (kind != 0)
                        caption = ElementKindName(kind) + "[" + Int(beam.BeamOfsIndex % kOfsBaseStep) + "]";
                } catch (const Exception&) {
                }
                TCheckNode* n = Add(sn, caption);
                Add(n, "条件", beam.Condition);
                F(n, "必要接合部倍率", [&] { return beam.RequiredRatio; }, "倍");
                // Other kinds of member can be listed here too, and for them the rows of joint and
                // hardware are left out.
                if (kind == kKindBeam) {
                    Add(n, "仕口", JointCodeText(beam.JointKind));
                    Add(n, "金物名称", beam.HardwareName);
                    Add(n, "金物記号", beam.HardwareMark);
                    AuxHardware(n, beam.AuxHardware);
                }
                F(n, "存在接合部倍率", [&] { return beam.JointRatio; }, "倍");
                F(n, "判定値", [&] { return beam.JudgeValue; });
                B(n, "判定", [&] { return beam.JudgeOk; });
            }
        }
    }
}

// Adds the end joints of the outer beams, the plus end before the minus end. The three identifiers
// tell which area, interval and division the required ratio belongs to. Both ends are listed even
// where the flags say that an end is no part of the perimeter.
void TMainTreeFill::OuterBeamEdges() {
    TCheckNode* top = Top("外周横架材接合部");
    for (int32_t i = 0; i < R.OutBeamEdges.Count(); ++i) {
        TKeisanOutBeamEdge& e = *R.OutBeamEdges.GetItem(i);
        const std::string key = MemberJumpKey(Building, OfsAddress(kBaseBeam, e.BeamIndex));
        TCheckNode* bn = Add(top, "梁[" + Int(e.BeamIndex) + "]", key);
        for (int side = 0; side < 2; ++side) {
            TKeisanOutBeamEdgePlusMnus& d = side == 0 ? *e.PlusEnd : *e.MinusEnd;
            TCheckNode* n = Add(bn, side == 0 ? "＋側" : "－側");
            B(n, "小口接続", [&] { return d.EndGrainJoint; });
            B(n, "水平構面外周横架材", [&] { return d.DiaphragmPerimeter; });
            Add(n, "部位", d.PartName);
            Add(n, "区間ＩＤ", Int(d.AreaId));
            Add(n, "壁線間ＩＤ", Int(d.IntervalId));
            Add(n, "床区画ＩＤ", Int(d.DivisionId));
            F(n, "必要接合部倍率", [&] { return d.RequiredRatio; }, "倍");
            Add(n, "仕口", JointCodeText(d.JointKind));
            Add(n, "金物名称", d.HardwareName);
            Add(n, "金物記号", d.HardwareMark);
            AuxHardware(n, d.AuxHardware);
            F(n, "存在接合部倍率", [&] { return d.JointRatio; }, "倍");
            F(n, "判定値", [&] { return d.JudgeValue; });
            B(n, "判定", [&] { return d.JudgeOk; });
        }
    }
}

// Adds the overturning check: weights, their first moments and centres with index 0 for Ｘ and 1
// for Ｙ, the storey heights, and then the check itself in each direction.
void TMainTreeFill::FallMoment() {
    TKeisanFallMoment& f = R.FallMoment;
    TCheckNode* top = Top("転倒モーメント");
    F(top, "ΣＷ１", [&] { return f.SumW1; }, "Ｎ");
    F(top, "１階下Ｗ", [&] { return f.Floor1W; }, "Ｎ");
    F(top, "基礎Ｗ", [&] { return f.FoundationW; }, "Ｎ");
    F(top, "ベタ基礎Ｗ", [&] { return f.MatFoundationW; }, "Ｎ");
    static const char* const axes[2] = {"[Ｘ]", "[Ｙ]"};
    for (int a = 0; a < 2; ++a) F(top, std::string("１次モーメントΣＷ１") + axes[a], [&] { return f.GetMomentSumW1(a); }, "N･ｍ");
    for (int a = 0; a < 2; ++a) F(top, std::string("１次モーメント１階下Ｗ") + axes[a], [&] { return f.GetMomentFloor1W(a); }, "N･ｍ");
    for (int a = 0; a < 2; ++a) F(top, std::string("１次モーメント基礎Ｗ") + axes[a], [&] { return f.GetMomentFoundationW(a); }, "N･ｍ");
    for (int a = 0; a < 2; ++a)
        F(top, std::string("１次モーメントベタ基礎Ｗ") + axes[a], [&] { return f.GetMomentMatFoundationW(a); }, "N･ｍ");
    F(top, "建物総重量Ｗ", [&] { return f.TotalWeightW; }, "Ｎ");
    F(top, "基礎底盤領域面積", [&] { return f.BaseArea; }, "㎡");
    for (int a = 0; a < 2; ++a) F(top, std::string("図心") + axes[a], [&] { return f.GetCentroid(a); }, "ｍ");
    for (int a = 0; a < 2; ++a) F(top, std::string("重心") + axes[a], [&] { return f.GetGravityCentre(a); }, "ｍ");
    TCheckNode* h = Add(top, "Ｈ");
    for (int s = N; s >= 1; --s) F(h, StoreyText(s, N), [&] { return f.GetStoreyHeight(s); }, "ｍ");
    for (int dir = 0; dir < 2; ++dir) {
        const TKeisanFallMomentXY& d = dir == 0 ? *f.DirX : *f.DirY;
        TCheckNode* n = Add(top, dir == 0 ? "Ｘ方向" : "Ｙ方向");
        F(n, "架構幅Lw", [&] { return d.FrameWidthLw; }, "ｍ");
        F(n, "架構幅Lh", [&] { return d.FrameWidthLh; }, "ｍ");
        F(n, "塔状比", [&] { return d.TowerRatio; });
        B(n, "計算", [&] { return d.Calculated; });
        // The flag's own row has just been added, so the reader sees why the rest is absent. Only
        // this direction is skipped; the other one may still have its figures.
        if (d.Calculated == 0) continue;
        F(n, "地震時転倒モーメント", [&] { return d.SeismicMoment; }, "N･ｍ");
        F(n, "風圧時転倒モーメント", [&] { return d.WindMoment; }, "N･ｍ");
        F(n, "転倒モーメントＭ", [&] { return d.MomentM; }, "N･ｍ");
        F(n, "偏心距離L0", [&] { return d.EccentL0; }, "ｍ");
        F(n, "偏心距離ｅ", [&] { return d.EccentE; }, "ｍ");
        B(n, "転倒判定", [&] { return d.OverturnOk; });
        F(n, "ＺＢ", [&] { return d.ZB; }, "ｍ3");
        F(n, "核半径ｒ", [&] { return d.CoreRadius; }, "ｍ");
        F(n, "αｅ", [&] { return d.AlphaE; }, "N/㎡");
        F(n, "短期接地圧σe", [&] { return d.GroundPressure; }, "N/㎡");
        F(n, "検定比", [&] { return d.CheckRatio; });
        B(n, "判定", [&] { return d.JudgeOk; });
    }
}

// Adds the border beam shear by direction, frame and storey: the columns and walls that take part,
// the sums of moments and the resulting shear QG. Frames are listed in list order in both
// directions, unlike the wall lines. In the getters with an index, 0 is the upper end and 1 the
// lower.
void TMainTreeFill::BorderBeams() {
    TCheckNode* top = Top("境界梁せん断力");
    for (int dir = 0; dir < 2; ++dir) {
        const TList_BorderBeamQJiku& frames = dir == 0 ? R.BorderBeamQ.DirX.Frames : R.BorderBeamQ.DirY.Frames;
        TCheckNode* dn = Add(top, dir == 0 ? "Ｘ方向" : "Ｙ方向");
        TCheckNode* list = Add(dn, "軸組", Int(frames.Count()));
        for (int32_t i = 0; i < frames.Count(); ++i) {
            const TBorderBeamQJiku& a = *frames.GetItem(i);
            TCheckNode* an = Add(list, "軸組" + Int(i) + " [" + AxisPositionText(Building, dir == 0 ? 0 : 1, a.Position * 1000) + "]");
            F(an, "位置", [&] { return a.Position; }, "ｍ");
            for (int s = N; s >= 1; --s) {
                TCheckNode* sn = Add(an, StoreyText(s, N));
                const TBorderBeamQJikuData& d = *a.GetStoreyData(s);
                TCheckNode* cols = Add(sn, "柱", Int(d.Columns.Count()));
                for (int32_t c = 0; c < d.Columns.Count(); ++c) {
                    // The column number serves as caption and as value, so the same text is made
                    // once.
                    const std::string no = Int(d.Columns.Items()[c]);
                    Add(cols, "柱[" + no + "]", no);
                }
                F(sn, "ΣＬ", [&] { return d.SumL; }, "ｍ");
                TCheckNode* walls = Add(sn, "壁", Int(d.Walls.Count()));
                for (int32_t w = 0; w < d.Walls.Count(); ++w) {
                    const TBorderBeamQJikuWall& wall = *d.Walls.GetItem(w);
                    TCheckNode* wn = Add(walls, "壁[" + Int(wall.WallIndex) + "]");
                    F(wn, "壁長さＬ", [&] { return wall.WallLength; }, "ｍ");
                    F(wn, "Ｈ[上]", [&] { return wall.GetHeightH(0); }, "ｍ");
                    F(wn, "Ｈ[下]", [&] { return wall.GetHeightH(1); }, "ｍ");
                    F(wn, "反曲点高比Ｂ[上]", [&] { return wall.GetInflectionRatioB(0); });
                    F(wn, "反曲点高比Ｂ[下]", [&] { return wall.GetInflectionRatioB(1); });
                    for (int pm = 0; pm < 2; ++pm) {
                        const TBorderBeamQJikuWallPM& p = pm == 0 ? *wall.Plus : *wall.Minus;
                        TCheckNode* g = Add(wn, pm == 0 ? "＋方向" : "－方向");
                        F(g, "許容せん断耐力ΔQa[上]", [&] { return p.GetAllowableShearDQa(0); }, "N/ｍ");
                        F(g, "許容せん断耐力ΔQa[下]", [&] { return p.GetAllowableShearDQa(1); }, "N/ｍ");
                    }
                }
                for (int pm = 0; pm < 2; ++pm) {
                    const TBorderBeamQJikuDataPM& p = pm == 0 ? *d.Plus : *d.Minus;
                    TCheckNode* g = Add(sn, pm == 0 ? "＋方向" : "－方向");
                    F(g, "ΣMG[上]", [&] { return p.GetSumMG(0); }, "N･ｍ");
                    F(g, "ΣMG[下]", [&] { return p.GetSumMG(1); }, "N･ｍ");
                    F(g, "境界梁せん断力QG", [&] { return p.QG; }, "Ｎ");
                }
            }
        }
    }
}

}  // namespace

// The only entry from outside. StoreyCount is taken as given and must match the storeys held in
// Root, since the loops ask the results for each storey up to it, and one level beyond for
// diaphragms and attics. The filler is a temporary that lives until Run returns, so its references
// cannot outlast the arguments.
void FillCheckListMainTree(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root,
                           const TDataWorkKouzou& Settings, int StoreyCount) {
    TMainTreeFill(Tree, Building, Root, Settings, StoreyCount).Run();
}
