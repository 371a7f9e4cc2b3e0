#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/horizontal/joint_kind_classes_testing.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/common/keisan_member_meeting.h"
#include "calc/entries/keisan_joint_recalc.h"
#include "calc/extraction/keisan_extract_walls.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/performance/keisan_perf_checks.h"
#include "calc/performance/keisan_perf_route.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/common/search_wall_lines.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/services/edit_services.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"

namespace {

const char* const kQmt = NUPERAKU_SOURCE_DIR "/data/program/Master/QMT";

class PerfRoute : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TExtractHouse::LoadShippedMasters();
        gMastShikuSetu->LoadFromFolder(kQmt);
        gMastHoleDown->LoadFromFolder(kQmt);
    }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        ClearCalcPhases();
        SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
        InstallPerformanceRoute();
        SetJointKindClasses({});
    }
    void TearDown() override {
        ClearCalcPhases();
        SetJointKindClasses(DefaultJointKindClasses());
    }
    // 耐震等級 2 (value 1), light roof, Z 1.0, no wind grade.
    void WriteSettings() {
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = cCalcKindWall;
        w.Kouzou.RoofSpec = 0;
        w.Kouzou.ZoneFactorZ = 1.0;
        w.Kouzou.SeismicGrade = 1;
        w.Kouzou.WindGrade = 0;
        w.Write(fFolder.Path());
    }
    static int Count(const TList_KeisanWarning& W, int16_t Code) {
        int n = 0;
        for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
        return n;
    }

    TProjectFolder fFolder;
};

// By hand: diaphragm 8.19 × 5.46 = 44.7174 m², no attic or balcony; one
// storey, so Rf = K1 = K2 = 0; the grade-2 light-roof formula 18*%Z% with
// Z 1.0 gives 18 cm/m², 0.18 m/m², required 0.18 × 44.7174 = 8.0491 m;
// existing X 2 × 8.19 × 2.5 = 40.95 m (40.95 / 8.0491 = 5.0875), Y 2 ×
// 5.46 × 2.5 = 27.30 m (3.3917). No wind grade.
TEST_F(PerfRoute, OneStoreyHouseWallQuantityAndLines) {
    TOneStoreyHouse h;
    WriteSettings();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const TKeisanWallCompEffic& e = h.Root.WallCompEffic;
    EXPECT_NEAR(e.GetDiaphragmArea(2), 44.7174, 1e-7);
    EXPECT_NEAR(e.GetFloorAreaForWalls(1), 44.7174, 1e-7);
    EXPECT_EQ(e.Rf, 0);
    EXPECT_EQ(e.K1, 0);
    EXPECT_EQ(e.K2, 0);
    const TKeisanWallCompEfficData& d = *e.GetStoreyData(1);
    EXPECT_EQ(d.Formula, "18*%Z%");
    EXPECT_NEAR(d.SeismicUnitRequired, 0.18, 1e-12);
    // The fields keep three decimals (rounded at the fourth place): the
    // stored figures lie within the rounding of the hand ones.
    EXPECT_NEAR(d.SeismicRequired, 8.0491, 5e-4);
    EXPECT_DOUBLE_EQ(d.SeismicRequired, 8.049);
    EXPECT_NEAR(d.DirX.Existing, 40.95, 1e-9);
    EXPECT_NEAR(d.DirY.Existing, 27.30, 1e-9);
    EXPECT_NEAR(d.DirX.SeismicRatio, 5.0875, 1e-3);
    EXPECT_NEAR(d.DirY.SeismicRatio, 3.3917, 5e-4);
    EXPECT_DOUBLE_EQ(d.DirX.SeismicRatio, 5.088);  // 40.95 / 8.049
    EXPECT_DOUBLE_EQ(d.DirY.SeismicRatio, 3.392);
    EXPECT_EQ(d.DirX.SeismicOk, 255);
    EXPECT_EQ(d.DirY.SeismicOk, 255);
    EXPECT_EQ(Count(h.Warnings, 231), 0);
    EXPECT_EQ(Count(h.Warnings, 232), 0);
    // No wind grade: its fields keep their cleared values.
    EXPECT_EQ(d.DirX.WindRatio, 0);
    EXPECT_EQ(Count(h.Warnings, 234), 0);
    // Symmetric walls: the centres lie on the building's centre lines.
    EXPECT_NEAR(d.DirY.StiffnessCentre, 4.095, 1e-9);
    EXPECT_NEAR(d.DirX.StiffnessCentre, 2.73, 1e-9);

    // Wall lines of constant X: the two outer lines, 13.65 m each, class 2.
    const TList_KeisanWallLineData& y = *h.Root.WallLine.GetListY(1);
    ASSERT_EQ(y.Count(), 2);
    const double positions[2] = {0, 8.19};
    for (int32_t i = 0; i < 2; ++i) {
        const TKeisanWallLineData& l = *y.GetItem(i);
        EXPECT_NEAR(l.Pos, positions[i], 1e-9);
        EXPECT_NEAR(l.WallQuantity, 13.65, 1e-9);
        EXPECT_NEAR(l.FloorLength, 5.46, 1e-9);
        EXPECT_NEAR(l.FloorLength60, 3.276, 1e-9);
        EXPECT_EQ(l.LineClass, 2);
        EXPECT_EQ(l.CorrectedClass, 2);
        EXPECT_EQ(l.MergedInto, -1);
        EXPECT_EQ(l.SourceId, -1);
        EXPECT_EQ(l.WallIndexes.Count(), 1);
    }
    const TList_KeisanWallLineData& x = *h.Root.WallLine.GetListX(1);
    ASSERT_EQ(x.Count(), 2);
    EXPECT_NEAR(x.GetItem(1)->WallQuantity, 20.475, 1e-9);
    // Floor diaphragm of the roof level, by hand: lines X = 0 and 8.19 m,
    // both ◎ on the top storey, α 1.0, required 1.0 × 8.19 × 0.18 × 0.5 =
    // 0.7371 (stored 0.737); Y = 0 and 5.46 m, 0.4914 (0.491). No floor
    // faces: existing 0, NG against the earthquake in both directions.
    const TKeisanFlplPowerData& f = *h.Root.FlplPower.GetStoreyData(1);
    EXPECT_NEAR(f.SeismicUnitRequired, 0.18, 1e-12);
    struct TDir {
        const TKeisanFlplPowerXY* Xy;
        double Distance, Along, Required;
    };
    for (const TDir c : {TDir{&f.DirY, 8.19, 5.46, 0.737}, TDir{&f.DirX, 5.46, 8.19, 0.491}}) {
        ASSERT_EQ(c.Xy->Areas.Count(), 1);
        ASSERT_EQ(c.Xy->Areas.GetItem(0)->Intervals.Count(), 1);
        const TKeisanFlplPowerWallInter& in = *c.Xy->Areas.GetItem(0)->Intervals.GetItem(0);
        EXPECT_NEAR(in.Distance, c.Distance, 1e-9);
        EXPECT_NEAR(in.DirDistance, c.Along, 1e-9);
        EXPECT_DOUBLE_EQ(in.Alpha, 1.0);
        EXPECT_NEAR(in.SeismicRequiredRatio, c.Required, 1e-9);
        ASSERT_EQ(in.Divisions.Count(), 1);
        EXPECT_NEAR(in.Divisions.GetItem(0)->Area, 44.7174, 1e-7);
        EXPECT_EQ(in.Divisions.GetItem(0)->SeismicOk, 0);
    }
    EXPECT_EQ(Count(h.Warnings, 237), 1);
    EXPECT_EQ(Count(h.Warnings, 238), 1);
    // The level-2 beams lie on the diaphragm's edge; they sit on the
    // columns and meet each other at no end, so nothing is required.
    ASSERT_EQ(h.Root.OutBeamEdges.Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.Root.OutBeamEdges.GetItem(i)->BeamIndex, i + 5);
        EXPECT_EQ(h.Root.OutBeamEdges.GetItem(i)->PlusEnd->JudgeOk, 255);
    }
    EXPECT_EQ(Count(h.Warnings, 248) + Count(h.Warnings, 249), 0);
    // Every column of the house has its N-value record, in column order.
    ASSERT_EQ(h.Root.NValues.Count(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(h.Root.NValues.GetItem(i)->ColumnIndex, i + 1);
}

// The level-2 south beam drawn a millimetre long or short at its west end,
// past the corner or short of it: through the whole route its perimeter
// joints keep the unmoved house's figures, the west end on the diaphragm's
// edge in division 0 ("D", nothing required, as it meets nothing end on).
TEST_F(PerfRoute, PerimeterBeamAMillimetreLongOrShortKeepsItsJoints) {
    struct TEnd {
        uint8_t Butt, OnEdge;
        std::string Part;
        int32_t Zone, Interval, Division;
        double Required;
    };
    auto ends = [](const TKeisanMain& Root) {
        std::vector<TEnd> out;
        for (int32_t i = 0; i < Root.OutBeamEdges.Count(); ++i)
            for (const TKeisanOutBeamEdgePlusMnus* e :
                 {Root.OutBeamEdges.GetItem(i)->PlusEnd.get(), Root.OutBeamEdges.GetItem(i)->MinusEnd.get()})
                out.push_back({e->EndGrainJoint, e->DiaphragmPerimeter, e->PartName, e->AreaId, e->IntervalId,
                               e->DivisionId, e->RequiredRatio});
        return out;
    };
    std::vector<TEnd> want;
    {
        TOneStoreyHouse h;
        WriteSettings();
        ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
        want = ends(h.Root);
        ASSERT_EQ(want.size(), 8u);
        const TEnd& west = want[1];  // beam 5's － end
        EXPECT_EQ(west.Butt, 0);
        EXPECT_EQ(west.OnEdge, 255);
        EXPECT_EQ(west.Part, "D");
        EXPECT_EQ(west.Division, 0);
        EXPECT_EQ(west.Required, 0);
    }
    for (const double longer : {0.1, 1.0, -1.0, 5.0, -5.0}) {
        SCOPED_TRACE(longer);
        TOneStoreyHouse h;
        TBeamRec b = h.M->Beams[5];
        b.Line.P1.X = mm(-longer);
        b.Line2 = b.Line;
        h.M->Beams[5] = b;
        WriteSettings();
        ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
        const std::vector<TEnd> got = ends(h.Root);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].Butt, want[i].Butt);
            EXPECT_EQ(got[i].OnEdge, want[i].OnEdge);
            EXPECT_EQ(got[i].Part, want[i].Part);
            EXPECT_EQ(got[i].Zone, want[i].Zone);
            EXPECT_EQ(got[i].Interval, want[i].Interval);
            EXPECT_EQ(got[i].Division, want[i].Division);
            EXPECT_DOUBLE_EQ(got[i].Required, want[i].Required);
        }
    }
}

std::unique_ptr<TKeisanWallLineData> Line(double Pos, double Qty, uint8_t Class, int32_t Tie = -1) {
    auto l = std::make_unique<TKeisanWallLineData>();
    l->SetPos(Pos);
    l->SetWallQuantity(Qty);
    l->SetCorrectedWallQuantity(Qty);
    l->SetFloorLength(5.46);
    l->SetFloorLength60(3.276);
    l->SetLineClass(Class);
    l->SetCorrectedClass(Class);
    l->SetMergedInto(-1);
    l->SetSourceId(Tie);
    return l;
}

// An inner weak line of 3.0 m and a weaker one 0.9 m away with 1.5 m make
// one class-2 line of 4.5 m (60 % of 5.46 m is 3.276 m); the other keeps 0
// and points to it. Lines 1.2 m apart merge only when the user tied them.
TEST(WallLines, WeakLinesMergeIntoTheStrongerNeighbour) {
    struct TCase {
        const char* Name;
        double SecondPos;
        int32_t SecondTie;
        bool PreviousValid;
        bool Merged;
    };
    for (const TCase c : {TCase{"near", 4.9, -1, false, true}, TCase{"far", 5.2, -1, false, false},
                          TCase{"far but tied", 5.2, 1, true, true}, TCase{"tie of stale results", 5.2, 1, false, false}}) {
        TList_KeisanWallLineData lines;
        lines.Add(Line(0, 13.65, 2));
        lines.Add(Line(4.0, 3.0, 0));
        lines.Add(Line(c.SecondPos, 1.5, 0, c.SecondTie));
        lines.Add(Line(8.19, 13.65, 2));
        MergeWeakWallLines(lines, c.PreviousValid);
        const TKeisanWallLineData& inner = *lines.GetItem(1);
        const TKeisanWallLineData& weak = *lines.GetItem(2);
        if (c.Merged) {
            EXPECT_NEAR(inner.CorrectedWallQuantity, 4.5, 1e-9) << c.Name;
            EXPECT_EQ(inner.CorrectedClass, 2) << c.Name;
            EXPECT_EQ(inner.MergedInto, -1) << c.Name;
            EXPECT_EQ(weak.CorrectedWallQuantity, 0) << c.Name;
            EXPECT_EQ(weak.CorrectedClass, 0) << c.Name;
            EXPECT_EQ(weak.MergedInto, 1) << c.Name;
        } else {
            EXPECT_NEAR(inner.CorrectedWallQuantity, 3.0, 1e-9) << c.Name;
            EXPECT_EQ(inner.CorrectedClass, 0) << c.Name;
            EXPECT_NEAR(weak.CorrectedWallQuantity, 1.5, 1e-9) << c.Name;
            EXPECT_EQ(weak.MergedInto, -1) << c.Name;
        }
        EXPECT_EQ(weak.WallQuantity, 1.5) << c.Name;
        EXPECT_EQ(lines.GetItem(0)->CorrectedClass, 2) << c.Name;
    }
}

TEST(WallLines, ClassFromQuantityAndFloorLength) {
    struct TCase {
        bool Outer;
        double Qty, F60;
        uint8_t Class;
    };
    for (const TCase c : {TCase{false, 4.0, 3.9, 2}, TCase{true, 3.99, 3.9, 1}, TCase{false, 3.99, 3.9, 0},
                          TCase{false, 4.5, 4.5, 2}, TCase{false, 4.4, 4.5, 0}, TCase{true, 4.0, 3.99995, 2}})
        EXPECT_EQ(ClassifyWallLine(c.Outer, c.Qty, c.F60), c.Class) << c.Qty << " " << c.F60;
}

// An L-shaped outline: the line through the notch counts the gap between
// its two pieces.
TEST(WallLines, FloorLengthSpansTheOutlineAlongTheLine) {
    TList_Point3D o;
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {mm(6000), 0}, {mm(6000), mm(4000)}, {mm(3000), mm(4000)}, {mm(3000), mm(2000)},
             {0, mm(2000)}, {0, 0}})
        o.AddPoint(x, y, 0, 0);
    EXPECT_NEAR(FloorLengthAlongLine(0, o, mm(1000)), mm(2000), 1e-6);
    EXPECT_NEAR(FloorLengthAlongLine(0, o, mm(4000)), mm(4000), 1e-6);
    EXPECT_NEAR(FloorLengthAlongLine(1, o, mm(3000)), mm(3000), 1e-6);
    EXPECT_EQ(FloorLengthAlongLine(0, o, mm(7000)), 0);
}

// Search lines at X = 0 and 8,190 mm and Y = 0 and 5,460 mm, no walls, the
// outline drawn a millimetre outside or inside them: they stay the two
// outer lines of each direction (class 1, no line added beside them), each
// measuring the floor along the outline's edge: 5,460 (or 8,190) + 2 × the
// offset mm.
TEST(WallLines, OutlineAMillimetreOffTheOuterLines) {
    for (const double off : {0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TExtractHouse h;
        h.Env.WallLineDist = 150;
        TList_SearchWallLine x, y;
        x.AddLine(-1, -1, 0, 0, 0, mm(5460));
        x.AddLine(-1, -1, mm(8190), 0, mm(8190), mm(5460));
        y.AddLine(-1, -1, 0, 0, mm(8190), 0);
        y.AddLine(-1, -1, 0, mm(5460), mm(8190), mm(5460));
        TList_Point3D o;
        for (auto [px, py] : std::vector<std::pair<double, double>>{
                 {-off, -off}, {8190 + off, -off}, {8190 + off, 5460 + off}, {-off, 5460 + off}, {-off, -off}})
            o.AddPoint(mm(px), mm(py), 0, 0);
        BuildWallLines(Model(), 1, o, x, y, h.Root, h.Env, false);
        struct TCase {
            const TList_KeisanWallLineData* Lines;
            double First, Last, Length;
        };
        for (const TCase c : {TCase{h.Root.WallLine.GetListY(1), 0, 8.19, 5.46 + 2 * off / 1000},
                              TCase{h.Root.WallLine.GetListX(1), 0, 5.46, 8.19 + 2 * off / 1000}}) {
            ASSERT_EQ(c.Lines->Count(), 2);
            EXPECT_NEAR(c.Lines->GetItem(0)->Pos, c.First, 1e-9);
            EXPECT_NEAR(c.Lines->GetItem(1)->Pos, c.Last, 1e-9);
            for (int32_t i = 0; i < 2; ++i) {
                // Stored to three decimals.
                EXPECT_NEAR(c.Lines->GetItem(i)->FloorLength, c.Length, 5e-4);
                EXPECT_EQ(c.Lines->GetItem(i)->LineClass, 1);
            }
        }
    }
}

// Lever rule and weights: by hand 910 / 2,730 gives 0.75 and 0.25, and two
// lower columns at 1 m and 3 m the same.
TEST(NValueShares, LeverRuleAndWeights) {
    double a = 0, b = 0;
    LeverShares(910, 2730, 1.0, a, b);
    EXPECT_DOUBLE_EQ(a, 0.75);
    EXPECT_DOUBLE_EQ(b, 0.25);
    LeverShares(0, 0, 1.0, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    std::vector<double> s;
    SharesByWeight(0, {0, 0}, {{mm(1000), 0}, {0, mm(3000)}}, s);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0], 0.75, 1e-12);
    EXPECT_NEAR(s[1], 0.25, 1e-12);
    // A candidate on the column itself weighs nothing: no NaN reaches the shares.
    SharesByWeight(0, {0, 0}, {{0, 0}, {mm(1000), 0}}, s);
    for (double v : s) EXPECT_TRUE(std::isfinite(v));
    // Four columns round the centre at equal distances share alike by sectors.
    SharesByWeight(1, {0, 0}, {{mm(1000), 0}, {0, mm(1000)}, {mm(-1000), 0}, {0, mm(-1000)}}, s);
    for (double v : s) EXPECT_NEAR(v, 0.25, 1e-9);
}

// A row of three columns 1,820 mm apart at y = 0 on storey 1 of 1; the
// bay west of the middle column is faced with 構造用合板 (2.5), the east
// bay is open. With ToFaces the wall runs between the column faces, as the
// wall commands store it.
class TBayRow : public TExtractHouse {
public:
    explicit TBayRow(bool ToFaces = false) {
        OpenBuildInfo().FloorCount = 1;
        M->LevelHeights = {0, mm(450), mm(3350), mm(3350), mm(3350), mm(3350), mm(3350)};
        OpenFloorLevels() = M->LevelHeights;
        for (double x : {0.0, 1820.0, 3640.0}) Column(x, 0, 1, 2);
        const double half = ToFaces ? M->Columns[2].Width / 200 : 0;
        const int32_t w = Wall(half, 0, 1820 - half, 0, 1);
        ExtractWall(w, Run);
        TKeisanWall& cw = *Root.Walls.GetItem(Root.Walls.IndexOfId(w));
        cw.SetWallMultN(2.5);
        cw.SetApportionRatio(2, 1.0);
        TColmRec c = M->Columns[2];
        c.Attr152[0] = 2;  // not a corner
        c.JointNo1 = 1, c.JointNo2 = 2;
        M->Columns[2] = c;
        for (Integer no : {1, 2}) {
            TKanaRec k{};
            k.JointNo = no;
            k.Code = 19;
            M->Kana.Append(k);
        }
    }
};

// N = 2.5 × 0.5 − 0.6 = 0.65 in X, the wall ending at the column's centre
// or at its face alike; a (ろ) joint of 0.65 judges 1.0 and
// passes, a (い) joint of 0 judges 9999 with warnings 245 and 246.
TEST_F(PerfRoute, ColumnBetweenAFacedAndAnOpenBay) {
    struct TCase {
        int32_t Class;
        double Judge;
        uint8_t Ok;
        int Warnings;
    };
    for (const TCase c : {TCase{1, 1.0, 255, 0}, TCase{0, 9999, 0, 1}}) {
        for (const bool toFaces : {false, true}) {
            TBayRow h(toFaces);
            TJointKindClassTable table(65, -1);
            table[19] = c.Class;
            SetJointKindClasses(table);
            TList_Point3D none;
            CalcColumnNValue(Model(), 1, 2, none, h.Work, &h.Warnings, h.Root, none, h.Env);
            ASSERT_EQ(h.Root.NValues.Count(), 1);
            const TKeisanNValueData& d = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0);
            EXPECT_EQ(d.IsCorner, 0);
            EXPECT_DOUBLE_EQ(d.HoldEffectB, 0.5);
            EXPECT_DOUBLE_EQ(d.HoldDownForceL, 0.6);
            const TKeisanNValueXY& x = *d.DirX;
            EXPECT_DOUBLE_EQ(x.WallRatioDiffA, 2.5);
            EXPECT_NEAR(x.NValue, 0.65, 1e-12);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(d.GetShiku(k)->JointRatio, c.Class == 1 ? 0.65 : 0, 1e-12);
                EXPECT_NEAR(x.GetJudgeValue(k), c.Judge, 1e-9);
                EXPECT_EQ(x.GetJudgeOk(k), c.Ok);
            }
            // Nothing in Y: N = −0.6, judged 0.
            EXPECT_NEAR(d.DirY->NValue, -0.6, 1e-12);
            EXPECT_EQ(d.DirY->GetJudgeValue(0), 0);
            EXPECT_EQ(Count(h.Warnings, 245), c.Warnings);
            EXPECT_EQ(Count(h.Warnings, 246), c.Warnings);
            EXPECT_EQ(Count(h.Warnings, 243), 0);
            if (c.Warnings) {
                const int32_t at = h.Warnings.IndexOfCode(245);
                EXPECT_EQ(h.Warnings.GetItem(at)->ElementId, OfsAddress(kBaseColumn, 2));
            }
        }
    }
}

// A 45 × 90 brace whose foot is at the far end of the faced bay (connection
// 1, the "上" sense at this column) against no brace: the table of the
// shipped settings gives 0.5 ("－×" row, 45×90 上), so A = 2.5 + 0.5 = 3.0
// and N = 3.0 × 0.5 − 0.6 = 0.9.
TEST_F(PerfRoute, BraceCorrectionFromTheSettingsTable) {
    TBayRow h;
    h.Brace(1, false, 45, 90);
    TList_Point3D none;
    CalcColumnNValue(Model(), 1, 2, none, h.Work, nullptr, h.Root, none, h.Env);
    const TKeisanNValueXY& x = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0)->DirX;
    ASSERT_EQ(x.MinusSide->Walls.Count(), 1);
    EXPECT_EQ(x.MinusSide->Walls.GetItem(0)->BraceConnection, 1);
    EXPECT_DOUBLE_EQ(x.BraceCorrection, h.Env.NValueSuji[4][2][6]);
    EXPECT_DOUBLE_EQ(x.BraceCorrection, 0.5);
    EXPECT_NEAR(x.NValue, 0.9, 1e-12);
}

// A column without a joint record is a joint of capacity 0: judged 9999
// with its warning, never an error that stops the run.
TEST_F(PerfRoute, ColumnWithoutJointRecordHasCapacityZero) {
    TBayRow h;
    TColmRec c = h.M->Columns[2];
    c.JointNo1 = -1, c.JointNo2 = 77;
    h.M->Columns[2] = c;
    TList_Point3D none;
    EXPECT_NO_THROW(CalcColumnNValue(Model(), 1, 2, none, h.Work, &h.Warnings, h.Root, none, h.Env));
    const TKeisanNValueXY& x = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0)->DirX;
    EXPECT_EQ(x.GetJudgeValue(0), 9999);
    EXPECT_EQ(x.GetJudgeValue(1), 9999);
    EXPECT_EQ(Count(h.Warnings, 245), 1);
}

// The capacity of each kind of column end, by the public joint table:
// (は) かど金物 1.0, (ろ) 0.65, hold-downs 10 kN 1.8 and 15 kN 2.8. A
// hardware joint keeps its own capacity with a hold-down beside it; other
// joints take the hold-downs' sum. A through head: スギ無等級 Ft 13.5,
// 2/3 × 13.5 × 105 × 105 / 5300 = 18.7217, kept with three decimals.
TEST_F(PerfRoute, ColumnEndCapacityByJointKind) {
    gMastColmMetal->LoadFromFolder(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物");
    struct TCase {
        const char* Name;
        Byte Code;            // foot joint kind
        Integer Hardware;     // its column hardware, kind 1 only
        std::vector<Integer> HoldDowns;  // hold-down codes under the foot
        double Foot;
        const char* Mark;
        int MissingFoot;
        Byte TopLevel = 2;    // 3: the head runs through storey 1
        double Head = 0.65;
    };
    const TCase cases[] = {
        {"hardware with a hold-down", 1, 2, {1}, 1.0, "は", 0},
        {"hardware alone", 1, 2, {}, 1.0, "は", 0},
        {"hold-down only", 19, -1, {1}, 2.8, "", 0},
        {"two hold-downs", 19, -1, {0, 1}, 4.6, "", 0},
        {"joint class only", 19, -1, {}, 0.65, "", 0},
        {"missing hardware row", 1, 99, {1}, 0, "", 1},
        {"through head", 19, -1, {}, 0.65, "", 0, 3, 18.722},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBayRow h;
        TJointKindClassTable table(65, -1);
        table[19] = 1;
        SetJointKindClasses(table);
        TKanaRec foot = h.M->Kana[1];
        foot.Code = c.Code;
        foot.Values.set(0, c.Hardware);
        h.M->Kana[1] = foot;
        TColmRec col = h.M->Columns[2];
        col.FloorHi = c.TopLevel;
        h.M->Columns[2] = col;
        for (Integer code : c.HoldDowns) {
            THoldDownRec r{};
            r.ID = h.M->HoldDowns.Count() + 1;
            r.HardwareCode = code;
            r.UpperColumnID = OfsAddress(kBaseColumn, 2);
            h.M->HoldDowns.Append(r);
        }
        TList_Point3D none;
        CalcColumnNValue(Model(), 1, 2, none, h.Work, &h.Warnings, h.Root, none, h.Env);
        const TKeisanNValueData& d = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0);
        const TKeisanNValueShiku& f = *d.GetShiku(0);
        EXPECT_EQ(f.JointKind, c.Code);
        EXPECT_NEAR(f.JointRatio, c.Foot, 1e-9);
        EXPECT_EQ(f.HardwareMark, c.Mark);
        EXPECT_EQ(f.AuxHardware.Count(), static_cast<int32_t>(c.HoldDowns.size()));
        EXPECT_EQ(d.GetShiku(1)->JointKind, c.TopLevel == 3 ? -1 : 19);
        EXPECT_NEAR(d.GetShiku(1)->JointRatio, c.Head, 1e-9);
        // N 0.65 in X: judged against the foot's capacity.
        EXPECT_NEAR(d.DirX->GetJudgeValue(0), c.Foot > 0 ? 0.65 / c.Foot : 9999, 1e-4);
        EXPECT_EQ(Count(h.Warnings, 255), c.MissingFoot);
        EXPECT_EQ(Count(h.Warnings, 256), 0);
        if (c.MissingFoot) {
            const TKeisanWarning& w = *h.Warnings.GetItem(h.Warnings.IndexOfCode(255));
            EXPECT_EQ(w.ElementId, OfsAddress(kBaseColumn, 2));
            EXPECT_EQ(w.Storey, 1);
        }
    }
    // A head of hardware without a row names the head's master, at the
    // column's upper storey: the head of a storey-1 column stands on level 2.
    TBayRow h;
    TKanaRec head = h.M->Kana[2];
    head.Code = 1;
    head.Values.set(0, 99);
    h.M->Kana[2] = head;
    ASSERT_EQ(h.M->Columns[2].FloorHi, 2);
    TList_Point3D none;
    CalcColumnNValue(Model(), 1, 2, none, h.Work, &h.Warnings, h.Root, none, h.Env);
    EXPECT_EQ(Count(h.Warnings, 255), 0);
    ASSERT_EQ(Count(h.Warnings, 256), 1);
    EXPECT_EQ(h.Warnings.GetItem(h.Warnings.IndexOfCode(256))->Storey, 2);
    gMastColmMetal->Clear();
}

// A column of storey 2 standing on a level-2 beam 910 mm from the column
// under the beam's west end and 2,730 mm from the one under its east end
// hands its share to them as 0.75 and 0.25.
TEST_F(PerfRoute, ColumnOnABeamSharesByTheLeverRule) {
    TExtractHouse h;
    const int32_t west = h.Column(0, 0, 1, 2);
    const int32_t east = h.Column(3640, 0, 1, 2);
    const int32_t upper = h.Column(910, 0, 2, 3);
    h.Beam(0, 0, 3640, 0, 2, 240);
    TList_Point3D none;
    CalcColumnNValue(Model(), 2, upper, none, h.Work, nullptr, h.Root, none, h.Env);
    ASSERT_EQ(h.Root.NValues.Count(), 1);
    const TKeisanNValueData& d = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0);
    ASSERT_EQ(d.LowerTargets.Count(), 2);
    EXPECT_EQ(d.LowerTargets.Items()[0], west);
    EXPECT_EQ(d.LowerTargets.Items()[1], east);
    EXPECT_NEAR(d.LowerRatios.Items()[0], 0.75, 1e-12);
    EXPECT_NEAR(d.LowerRatios.Items()[1], 0.25, 1e-12);
    // The column below takes it up with its own storey's check.
    CalcColumnNValue(Model(), 1, west, none, h.Work, nullptr, h.Root, none, h.Env);
    const int32_t at = h.Root.NValues.IndexOfId(west);
    ASSERT_GE(at, 0);
    const TKeisanNValueXY& x = *h.Root.NValues.GetItem(at)->Storeys.GetItem(0)->DirX;
    ASSERT_EQ(x.TopColumns.Count(), 1);
    EXPECT_EQ(x.TopColumns.GetItem(0)->ColumnIndex, upper);
    EXPECT_NEAR(x.TopColumns.GetItem(0)->ShareRatio, 0.75, 1e-12);
}

// After a hardware change only the N values and warnings 243..246 change;
// every other result stays byte for byte and the reports are out of date.
TEST_F(PerfRoute, RecalcAfterHardwareReplacesOnlyTheNValues) {
    TOneStoreyHouse h;
    WriteSettings();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    // Corner columns with 2.5 on one side: N = 2.5 × 0.8 − 0.4 = 1.6, no
    // joint capacity yet.
    const TKeisanNValueXY& before = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0)->DirX;
    EXPECT_NEAR(before.NValue, 1.6, 1e-12);
    EXPECT_EQ(before.GetJudgeValue(0), 9999);
    EXPECT_EQ(Count(h.Warnings, 245), 4);
    h.Warnings.AddWarning(36, -1, 1, {}, {}, 0, -1);  // another check's warning
    const int others = h.Warnings.Count() - Count(h.Warnings, 243) - Count(h.Warnings, 244) -
                       Count(h.Warnings, 245) - Count(h.Warnings, 246);
    h.Root.SetAuxFlag(255);
    TKeisanMain stale;
    ASSERT_TRUE(stale.LoadFromBytes(h.Root.SaveToBytes()));

    // The placement puts (ぬ) joints of 5.6 on every column end.
    TKanaRec k{};
    k.JointNo = 1;
    k.Code = 19;
    h.M->Kana.Append(k);
    for (int32_t i = 1; i <= h.M->Columns.Count(); ++i) {
        TColmRec c = h.M->Columns[i];
        c.JointNo1 = c.JointNo2 = 1;
        h.M->Columns[i] = c;
    }
    TJointKindClassTable table(65, -1);
    table[19] = 9;
    SetJointKindClasses(table);
    RecalcNValueJoints(Model(), h.Root, &h.Warnings);

    EXPECT_EQ(h.Root.ReportCurrent, 0);
    ASSERT_EQ(h.Root.NValues.Count(), 4);
    const TKeisanNValueXY& after = *h.Root.NValues.GetItem(0)->Storeys.GetItem(0)->DirX;
    EXPECT_NEAR(after.GetJudgeValue(0), 0.2857, 1e-12);  // 1.6 / 5.6, four decimals kept
    for (int16_t code : {243, 244, 245, 246}) EXPECT_EQ(Count(h.Warnings, code), 0) << code;
    EXPECT_EQ(h.Warnings.Count(), others);
    EXPECT_EQ(Count(h.Warnings, 36), 1);

    // Every other section of Keisan.dat is unchanged.
    h.Root.NValues.Clear();
    stale.NValues.Clear();
    h.Root.SetCalcDate(stale.CalcDate);
    h.Root.SetAuxFlag(stale.ReportCurrent);
    EXPECT_EQ(h.Root.SaveToBytes(), stale.SaveToBytes());
}

// The N values worked again over the joints they were worked from are the
// same figures: the results keep their date and the report its currency,
// so the command that asked is no step. One column's joints changed, the
// figures change and are stamped; asked again, they stand.
TEST_F(PerfRoute, ARecheckThatChangesNoFigureKeepsTheDate) {
    TOneStoreyHouse h;
    WriteSettings();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    h.Root.SetCalcDate(1.5);
    h.Root.SetAuxFlag(1);
    const std::string figures = h.Root.SaveToBytes();
    for (int run = 0; run < 2; ++run) {
        RecalcNValueJoints(Model(), h.Root, &h.Warnings);
        EXPECT_EQ(h.Root.CalcDate, 1.5) << run;
        EXPECT_EQ(h.Root.ReportCurrent, 1) << run;
        EXPECT_EQ(h.Root.SaveToBytes(), figures) << run;
    }

    // (ぬ) 5.6 on both ends of the first column: its N value over the
    // capacity, 1.6 / 5.6 = 0.2857, is a new figure.
    TKanaRec k{};
    k.JointNo = 1;
    k.Code = 19;
    h.M->Kana.Append(k);
    TColmRec c = h.M->Columns[1];
    c.JointNo1 = c.JointNo2 = 1;
    h.M->Columns[1] = c;
    TJointKindClassTable table(65, -1);
    table[19] = 9;
    SetJointKindClasses(table);
    RecalcNValueJoints(Model(), h.Root, &h.Warnings);
    EXPECT_NE(h.Root.CalcDate, 1.5);
    EXPECT_EQ(h.Root.ReportCurrent, 0);
    const TDateTime stamped = h.Root.CalcDate;
    const std::string changed = h.Root.SaveToBytes();
    EXPECT_NE(changed, figures);
    h.Root.SetAuxFlag(1);
    RecalcNValueJoints(Model(), h.Root, &h.Warnings);
    EXPECT_EQ(h.Root.CalcDate, stamped);
    EXPECT_EQ(h.Root.ReportCurrent, 1);
}

// Walls of 120 mm on the one-storey house: the X walls run over the column
// centres, the Y walls stop at the X walls' faces (60 mm off the centre
// line, 7.5 mm short of the 105 columns' faces), as the wall command stores
// a wall meeting a crossing wall at a column. The N values are those of the
// Y walls drawn to the centres. By hand for the corner column (0, 0),
// N = A × B − L with A the multiplier difference of its two sides, 2.5 − 0,
// B 0.8 and L 0.4 for an outer corner of a one-storey house: 1.6 in X and
// in Y.
TEST_F(PerfRoute, WallsStoppingAtCrossingWallsKeepTheirColumnsNValues) {
    std::string bytes[2];
    for (const bool toFaces : {false, true}) {
        SCOPED_TRACE(toFaces ? "to faces" : "to centres");
        TOneStoreyHouse h;
        WriteSettings();
        for (int32_t w = 1; w <= h.M->Walls.Count(); ++w) {
            TWallRec r = h.M->Walls[w];
            r.Thickness = mm(120);
            if (toFaces && r.P1.X == r.P2.X) {
                r.P1.Y += mm(60);
                r.P2.Y -= mm(60);
            }
            h.M->Walls[w] = r;
        }
        ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
        // Column 1 stands at (0, 0).
        const int32_t at = h.Root.NValues.IndexOfId(1);
        ASSERT_GE(at, 0);
        const TKeisanNValueData& d = *h.Root.NValues.GetItem(at)->Storeys.GetItem(0);
        EXPECT_NEAR(d.DirX->NValue, 1.6, 1e-12);
        EXPECT_NEAR(d.DirY->NValue, 1.6, 1e-12);
        ASSERT_EQ(d.DirY->PlusSide->Walls.Count(), 1);
        EXPECT_EQ(d.DirY->PlusSide->Walls.GetItem(0)->WallIndex, 3);
        TMemoryStream s;
        h.Root.NValues.SaveToStream(s);
        bytes[toFaces] = s.Bytes();
    }
    EXPECT_TRUE(bytes[0] == bytes[1]);
}

// Without valid results nothing changes, not even the date.
TEST_F(PerfRoute, RecalcWithoutResultsDoesNothing) {
    TOneStoreyHouse h;
    h.Root.SetCalcDate(1.5);
    h.Warnings.AddWarning(245, -1, 1, {}, {}, 0, -1);
    RecalcNValueJoints(Model(), h.Root, &h.Warnings);
    EXPECT_EQ(h.Root.CalcDate, 1.5);
    EXPECT_EQ(h.Warnings.Count(), 1);
    EXPECT_EQ(h.Root.NValues.Count(), 0);
}

}  // namespace

namespace {

// The column-joint recalculation replaces the joint and sill warnings and
// results through the driver's table; a missing entry reaches the caller.
TEST_F(PerfRoute, ColumnJointRecalcRunsTheTablePhases) {
    TOneStoreyHouse h;
    WriteSettings();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const int before = h.Warnings.Count();
    for (int16_t code : {131, 133, 142, 194, 130, 195}) h.Warnings.AddWarning(code, -1, 1, {}, {}, 0, -1);
    h.Root.SetAuxFlag(255);
    std::vector<std::string> order;
    SetCalcPhase(TCalcPhaseId::ColumnBeamJoints, [&](TCalcPhaseContext& C) {
        order.push_back("joints");
        EXPECT_GT(C.Regions.WallDiaphragm(2).Count(), 2);
        EXPECT_GT(C.Regions.SectionDiaphragms[2].Count(), 2);
        C.Run.Warn(TCalcWarning::SillShear, -1, 1);
        return true;
    });
    EXPECT_THROW(RecalcColumnJoints(Model(), h.Root, &h.Warnings), EServiceNotAvailable);
    SetCalcPhase(TCalcPhaseId::Sills, [&](TCalcPhaseContext&) {
        order.push_back("sills");
        return true;
    });
    RecalcColumnJoints(Model(), h.Root, &h.Warnings);
    EXPECT_EQ(order, (std::vector<std::string>{"joints", "joints", "sills"}));
    EXPECT_EQ(h.Root.ReportCurrent, 0);
    for (int16_t code : {131, 133, 142, 194}) EXPECT_EQ(Count(h.Warnings, code), 0) << code;
    EXPECT_EQ(Count(h.Warnings, 130), 1);
    EXPECT_EQ(Count(h.Warnings, 195), 1);
    EXPECT_EQ(Count(h.Warnings, 150), 1);
    EXPECT_EQ(h.Warnings.Count(), before + 3);
}

}  // namespace
