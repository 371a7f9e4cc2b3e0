#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/extraction/keisan_extract_braces.h"
#include "calc/horizontal/joint_kind_classes_testing.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/performance/keisan_perf_beam_joints.h"
#include "calc/performance/keisan_perf_diaphragms.h"
#include "tests/support/houses/extract_house.h"
#include "model/access/member_info.h"
#include "model/tables/strip_plates.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"

namespace keisan_perf_diaphragms_test {

namespace {

const char* const kQmt = NUPERAKU_SOURCE_DIR "/data/program/Master/QMT";

int Count(const TList_KeisanWarning& W, int16_t Code) {
    int n = 0;
    for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
    return n;
}

TList_Point3D Rect(double X1, double Y1, double X2, double Y2) {
    TList_Point3D r;
    for (auto [x, y] : std::vector<std::pair<double, double>>{{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}})
        r.AddPoint(mm(x), mm(y), 0, 0);
    return r;
}

void AddLine(TList_KeisanWallLineData& L, double Pos, uint8_t Class) {
    auto l = std::make_unique<TKeisanWallLineData>();
    l->SetPos(Pos);
    l->SetLineClass(Class);
    l->SetCorrectedClass(Class);
    l->SetMergedInto(-1);
    l->SetSourceId(-1);
    L.Add(std::move(l));
}

class FloorDiaphragm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TExtractHouse::LoadShippedMasters();
        gMastHagoBolt->LoadFromFolder(kQmt);
        gMastTanzakuMetal->LoadFromFolder(kQmt);
    }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override { SetJointKindClasses({}); }
    void TearDown() override {
        OpenTanzakuList().Clear();
        SetJointKindClasses(DefaultJointKindClasses());
    }
};

// A room on the level above with its diaphragm multiplier.
void Room(TExtractHouse& H, const std::vector<TPoint2D>& Corners, Byte Floor, double Multiplier) {
    TRoomRec r{};
    r.Floor = Floor;
    std::vector<TPoint2D> pts;
    for (const TPoint2D& p : Corners) pts.push_back({mm(p.X), mm(p.Y)});
    const int32_t i = AddRoom(Model(), r, pts, "");
    auto k = std::make_unique<TKeisanRoom>();
    k->SetRoomIndex(i);
    k->SetDiaphragmMultiplier(Multiplier);
    H.Root.Rooms.Add(std::move(k));
}

// One storey, a 6,000 × 4,000 mm diaphragm on its top with bearing-wall
// lines on its four edges; the roof-level floor is an L-shaped room of 1.0
// and a 3,000 × 1,000 mm room of 3.0 in its north-west corner. No beams.
class TDiaphragmHouse : public TExtractHouse {
public:
    TDiaphragmHouse() {
        OpenBuildInfo().FloorCount = 1;
        Work.Kouzou.SeismicGrade = 1;
        Root.WallCompEffic.GetStoreyData(1)->SetSeismicUnitRequired(0.18);
        AddLine(*Root.WallLine.GetListY(1), 0, 2);
        AddLine(*Root.WallLine.GetListY(1), 6.0, 2);
        AddLine(*Root.WallLine.GetListX(1), 0, 2);
        AddLine(*Root.WallLine.GetListX(1), 4.0, 2);
        Room(*this, {{0, 0}, {6000, 0}, {6000, 4000}, {3000, 4000}, {3000, 3000}, {0, 3000}}, 2, 1.0);
        Room(*this, {{0, 3000}, {3000, 3000}, {3000, 4000}, {0, 4000}}, 2, 3.0);
        Outline = Rect(0, 0, 6000, 4000);
    }
    TList_Point3D Outline;
};

// By hand, Ｙ方向 (lines X = 0 and 6 m): α 1.0 on the top storey with both
// lines ◎, required 1.0 × 6.0 × 0.18 × 0.5 = 0.54; the sections along Y
// west of X = 3 m cross 3.0 m of the 1.0 room and 1.0 m of the 3.0 room
// (6.0), east of it 4.0 m of the 1.0 room (4.0): the smaller, 4.0 over the
// 4.0 m along, averages 1.0, ratio 1.0 / 0.54 = 1.8519 (1.852); perimeter 6.0 ×
// 1.0 × 0.185 = 1.11. Ｘ方向 (lines Y = 0 and 4 m): required 4.0 × 0.18 ×
// 0.5 = 0.36, sections along X 6.0 (south) and 3.0 + 9.0 (north): 6.0 /
// 6.0 = 1.0, ratio 2.7778 (2.778), perimeter 4.0 × 1.0 × 0.185 = 0.74.
TEST_F(FloorDiaphragm, SmallestSectionOfTheFloorFaces) {
    TDiaphragmHouse h;
    CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
    const TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
    EXPECT_DOUBLE_EQ(d.SeismicUnitRequired, 0.18);
    EXPECT_EQ(h.Root.FlplPower.HasBraces, 0);
    struct TCase {
        const TKeisanFlplPowerXY* Dir;
        double Distance, Along, Required, Ratio, Perimeter, Across;
        int32_t Faces;
    };
    // The ratios are stored at their field's digit (three decimals kept).
    for (const TCase c : {TCase{&d.DirY, 6.0, 4.0, 0.54, 1.852, 1.11, 6.0, 1},
                          TCase{&d.DirX, 4.0, 6.0, 0.36, 2.778, 0.74, 4.0, 1}}) {
        ASSERT_EQ(c.Dir->Areas.Count(), 1);
        const TKeisanFlplPowerXYArea& a = *c.Dir->Areas.GetItem(0);
        ASSERT_EQ(a.WallLines.Count(), 2);
        ASSERT_EQ(a.Intervals.Count(), 1);
        const TKeisanFlplPowerWallInter& in = *a.Intervals.GetItem(0);
        EXPECT_NEAR(in.Distance, c.Distance, 1e-9);
        EXPECT_EQ(in.DistanceOk, 255);
        EXPECT_NEAR(in.DirDistance, c.Along, 1e-9);
        EXPECT_DOUBLE_EQ(in.Alpha, 1.0);
        EXPECT_NEAR(in.SeismicRequiredRatio, c.Required, 1e-9);
        ASSERT_EQ(in.Divisions.Count(), 1);
        const TKeisanFlplPowerDivi& v = *in.Divisions.GetItem(0);
        EXPECT_NEAR(v.WallLineDistance, c.Across, 1e-9);
        EXPECT_NEAR(v.Area, 24.0, 1e-9);
        EXPECT_NEAR(v.FaceMeanRatio, 1.0, 1e-9);
        EXPECT_NEAR(v.MeanExistingRatio, 1.0, 1e-9);
        EXPECT_NEAR(v.SeismicRatio, c.Ratio, 1e-9);
        EXPECT_EQ(v.SeismicOk, 255);
        EXPECT_NEAR(v.PerimeterRatio, c.Perimeter, 1e-9);
        ASSERT_EQ(v.Faces.Count(), c.Faces);
        EXPECT_EQ(v.Faces.GetItem(0)->FaceOfsIndex, 30000001);
        EXPECT_NEAR(v.Faces.GetItem(0)->FaceLength, c.Along, 1e-9);
        EXPECT_EQ(v.Braces.Count(), 0);
        EXPECT_EQ(v.WindRatio, 0);  // no wind grade
    }
    for (int16_t code : {235, 236, 237, 238, 239, 240, 241, 242}) EXPECT_EQ(Count(h.Warnings, code), 0) << code;
}

// Without beams each division judges its perimeter joints: the chord of
// the 6 m interval (over 4 m) is a middle joint, "C", required the
// perimeter ratio 1.11; the 4 m interval has only "その他" joints, "D",
// 0.7. No hardware set: existing 0, judged 9999; warned only when both
// grades are set.
TEST_F(FloorDiaphragm, PerimeterJointsWithoutBeams) {
    for (Integer wind : {0, 1}) {
        TDiaphragmHouse h;
        h.Work.Kouzou.WindGrade = wind;
        h.Work.Kouzou.WindSpeedVo = 34;
        CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
        const TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
        const TKeisanFlplPowerDivi& y = *d.DirY.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.GetItem(0);
        const TKeisanFlplPowerDivi& x = *d.DirX.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.GetItem(0);
        EXPECT_EQ(y.PartName, "C");
        EXPECT_NEAR(y.PerimeterJointRequired, 1.11, 1e-9);
        EXPECT_EQ(x.PartName, "D");
        EXPECT_NEAR(x.PerimeterJointRequired, 0.7, 1e-9);
        for (const TKeisanFlplPowerDivi* v : {&y, &x}) {
            EXPECT_EQ(v->PerimeterJointExisting, 0);
            EXPECT_EQ(v->JudgeValue, 9999);
            EXPECT_EQ(v->JudgeOk, 0);
        }
        EXPECT_EQ(Count(h.Warnings, 241), wind);
        EXPECT_EQ(Count(h.Warnings, 242), wind);
    }
}

// Lines 12.0 m apart pass without braces; a wall brace (kind 7) anywhere
// in the model lowers the limit to 8.0 m and, with a grade, warns.
TEST_F(FloorDiaphragm, DistanceLimitWithBraces) {
    for (bool braces : {false, true}) {
        TExtractHouse h;
        OpenBuildInfo().FloorCount = 1;
        h.Work.Kouzou.SeismicGrade = 1;
        AddLine(*h.Root.WallLine.GetListY(1), 0, 2);
        AddLine(*h.Root.WallLine.GetListY(1), 12.0, 2);
        if (braces) h.Brace(h.Wall(0, 0, 0, 4000, 1), false);
        CalcFloorDiaphragm(Model(), 1, Rect(0, 0, 12000, 4000), nullptr, h.Root, h.Warnings, h.Work, h.Env);
        EXPECT_EQ(h.Root.FlplPower.HasBraces, braces ? 255 : 0);
        const TKeisanFlplPowerWallInter& in =
            *h.Root.FlplPower.GetStoreyData(1)->DirY.Areas.GetItem(0)->Intervals.GetItem(0);
        EXPECT_NEAR(in.Distance, 12.0, 1e-9);
        EXPECT_EQ(in.DistanceOk, braces ? 0 : 255);
        EXPECT_EQ(Count(h.Warnings, 235), braces ? 1 : 0);
        // No floor faces: existing 0, NG against the earthquake.
        EXPECT_EQ(Count(h.Warnings, 237), 1);
    }
}

// A division calculated on its own (kind 6, Y only) over the east half:
// in Ｙ方向 the rest of the floor and the division are two zones, each
// with its own interval; the weak line at X = 3 m on their common edge
// counts as ○, so each interval takes α 2.0 (1.0 × 3.0 × 0.18 × 0.5 × 2 =
// 0.54). Ｘ方向 keeps one zone.
TEST_F(FloorDiaphragm, SeparateDivisionMakesZones) {
    TDiaphragmHouse h;
    TList_KeisanWallLineData& y = *h.Root.WallLine.GetListY(1);
    y.Clear();
    AddLine(y, 0, 2);
    AddLine(y, 3.0, 0);
    AddLine(y, 6.0, 2);
    TPerimeterRec r{};
    r.RegionKind = 6;
    r.Attr9 = 2;
    r.Floor = 2;
    const std::vector<TPoint2D> ring{{mm(3000), 0}, {mm(6000), 0}, {mm(6000), mm(4000)}, {mm(3000), mm(4000)}};
    AddPerimeter(Model(), r, ring, {});
    CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
    const TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
    ASSERT_EQ(d.DirY.Areas.Count(), 2);
    const double lines[2][2] = {{0, 3.0}, {3.0, 6.0}};
    for (int32_t z = 0; z < 2; ++z) {
        const TKeisanFlplPowerXYArea& a = *d.DirY.Areas.GetItem(z);
        ASSERT_EQ(a.WallLines.Count(), 2) << z;
        EXPECT_NEAR(a.WallLines.GetItem(0)->Pos, lines[z][0], 1e-9);
        EXPECT_NEAR(a.WallLines.GetItem(1)->Pos, lines[z][1], 1e-9);
        EXPECT_EQ(a.WallLines.GetItem(z == 0 ? 1 : 0)->LineClass, 1);
        ASSERT_EQ(a.Intervals.Count(), 1);
        const TKeisanFlplPowerWallInter& in = *a.Intervals.GetItem(0);
        EXPECT_NEAR(in.Distance, 3.0, 1e-9);
        EXPECT_DOUBLE_EQ(in.Alpha, 2.0);
        EXPECT_NEAR(in.SeismicRequiredRatio, 0.54, 1e-9);
        ASSERT_EQ(in.Divisions.Count(), 1);
        EXPECT_NEAR(in.Divisions.GetItem(0)->Area, 12.0, 1e-9);
    }
    EXPECT_EQ(d.DirX.Areas.Count(), 1);
}

// The division drawn a millimetre off the line X = 3 m: the line still
// bounds both zones as ○, each interval 3.0 m with α 2.0 and 0.54; each
// division is the strip between the lines within its zone, 4 m along and
// 3 m less the part of the strip the other zone holds (by hand).
TEST_F(FloorDiaphragm, SeparateDivisionAMillimetreOffTheLine) {
    for (const double off : {0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TDiaphragmHouse h;
        h.Env.WallLineDist = 150;
        TList_KeisanWallLineData& y = *h.Root.WallLine.GetListY(1);
        y.Clear();
        AddLine(y, 0, 2);
        AddLine(y, 3.0, 0);
        AddLine(y, 6.0, 2);
        TPerimeterRec r{};
        r.RegionKind = 6;
        r.Attr9 = 2;
        r.Floor = 2;
        const double x = 3000 + off;
        const std::vector<TPoint2D> ring{{mm(x), 0}, {mm(6000), 0}, {mm(6000), mm(4000)}, {mm(x), mm(4000)}};
        AddPerimeter(Model(), r, ring, {});
        CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
        const TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
        ASSERT_EQ(d.DirY.Areas.Count(), 2);
        const double lines[2][2] = {{0, 3.0}, {3.0, 6.0}};
        const double widths[2] = {off < 0 ? 3.0 + off / 1000 : 3.0, off > 0 ? 3.0 - off / 1000 : 3.0};
        for (int32_t z = 0; z < 2; ++z) {
            const TKeisanFlplPowerXYArea& a = *d.DirY.Areas.GetItem(z);
            ASSERT_EQ(a.WallLines.Count(), 2) << z;
            EXPECT_NEAR(a.WallLines.GetItem(0)->Pos, lines[z][0], 1e-9);
            EXPECT_NEAR(a.WallLines.GetItem(1)->Pos, lines[z][1], 1e-9);
            EXPECT_EQ(a.WallLines.GetItem(z == 0 ? 1 : 0)->LineClass, 1);
            ASSERT_EQ(a.Intervals.Count(), 1);
            const TKeisanFlplPowerWallInter& in = *a.Intervals.GetItem(0);
            EXPECT_NEAR(in.Distance, 3.0, 1e-9);
            EXPECT_DOUBLE_EQ(in.Alpha, 2.0);
            EXPECT_NEAR(in.SeismicRequiredRatio, 0.54, 1e-9);
            ASSERT_EQ(in.Divisions.Count(), 1);
            EXPECT_NEAR(in.Divisions.GetItem(0)->Area, widths[z] * 4.0, 1e-6);
        }
    }
}

// A lower storey whose lines X = 0 and 6 m are both ◎ takes α 1.0 only
// for a line of the storey above strictly between them. The upper storey's
// own lines drawn a millimetre off the lower ones stand on them: α 0.5,
// required 0.5 × 6.0 × 0.18 × 0.5 = 0.27, as when they coincide.
TEST_F(FloorDiaphragm, UpperLinesAMillimetreOffTheLowerOnes) {
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TDiaphragmHouse h;
        OpenBuildInfo().FloorCount = 2;
        h.Env.WallLineDist = 150;
        AddLine(*h.Root.WallLine.GetListY(2), off / 1000, 2);
        AddLine(*h.Root.WallLine.GetListY(2), 6.0 + off / 1000, 2);
        CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
        const TKeisanFlplPowerWallInter& in =
            *h.Root.FlplPower.GetStoreyData(1)->DirY.Areas.GetItem(0)->Intervals.GetItem(0);
        EXPECT_DOUBLE_EQ(in.Alpha, 0.5);
        EXPECT_NEAR(in.SeismicRequiredRatio, 0.27, 1e-9);
    }
}

TMastGeneral BraceRow(Integer Code, Integer MinWidth, double Mult) {
    TMastGeneral r("火打ち構面", {1000, Mult, 0, 0, 0, 0, 0, 0, 0, 0}, {"", "", "", "", ""},
                   {1, MinWidth, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
    r.SetCode(Code);
    return r;
}

// Three braces of 90, 105 and 120 mm in the division take 0.24, 0.3 and
// 0.6: their mean 0.38 (the smallest, 0.24, with "火打ち構面倍率"), each
// carrying a third of the 24 m² box; with "火打ち構面の区画" set the braces
// add to the faces' 1.0.
TEST_F(FloorDiaphragm, BracesOfADivision) {
    for (bool least : {false, true}) {
        TDiaphragmHouse h;
        h.Env.HiuchiKuga = 1;
        h.Env.HiucKMenMin = least;
        auto rows = std::make_unique<TList_MastGeneral>();
        rows->Add(std::make_unique<TMastGeneral>(BraceRow(0, 0, 0.24)));
        rows->Add(std::make_unique<TMastGeneral>(BraceRow(1, 100, 0.3)));
        rows->Add(std::make_unique<TMastGeneral>(BraceRow(2, 110, 0.6)));
        TScopedGlobal<std::unique_ptr<TList_MastGeneral>> masters(gMastBaiHiuKoumen, std::move(rows));
        double x = 1000;
        for (double width : {90.0, 105.0, 120.0}) {
            THiuchiRec b{};
            b.Floor = 2;
            b.MasterCode = -1;
            b.Width = mm(width), b.Depth2 = mm(90);
            b.Line = {{mm(x), mm(1000)}, {mm(x + 600), mm(1600)}};
            ExtractHorizontalBrace(h.M->Hiuchi.Append(b), h.Run);
            x += 1500;
        }
        CalcFloorDiaphragm(Model(), 1, h.Outline, nullptr, h.Root, h.Warnings, h.Work, h.Env);
        const TKeisanFlplPowerDivi& v =
            *h.Root.FlplPower.GetStoreyData(1)->DirY.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.GetItem(0);
        ASSERT_EQ(v.Braces.Count(), 3);
        const double ratios[3] = {0.24, 0.3, 0.6};
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v.Braces.GetItem(i)->BraceId, i + 1);
            EXPECT_DOUBLE_EQ(v.Braces.GetItem(i)->Ratio, ratios[i]);
        }
        EXPECT_NEAR(v.BraceTribArea, 8.0, 1e-9);
        EXPECT_NEAR(v.BraceRatio, least ? 0.24 : 0.38, 1e-9);
        EXPECT_NEAR(v.MeanExistingRatio, least ? 1.24 : 1.38, 1e-9);
    }
}

TList_Point3D Ring(const std::vector<std::pair<double, double>>& Corners) {
    TList_Point3D r;
    for (auto [x, y] : Corners) r.AddPoint(mm(x), mm(y), 0, 0);
    r.AddPoint(mm(Corners.front().first), mm(Corners.front().second), 0, 0);
    return r;
}

// Without beams a division's perimeter joints are placed by the outline's
// edges across its lines. Two one-storey-below floors, each with one corner
// moved a millimetre off square (by hand, as when square):
// - an L of 8,190 mm less its north-east part above Y = 3,000: the edge into
//   the re-entrant corner (4,095, 3,000), 4.095 m from both lines X = 0 and
//   8.19 m, gives "B";
// - a floor running out east of an upper storey 3,000 mm wide, its south
//   edge bent at (3,000, 0) under the upper east wall: the two halves of
//   that edge make one, as when straight, so the chord's middle joint of
//   the 6 m interval, "C", is the lowest class.
TEST_F(FloorDiaphragm, DivisionJointsWithAnEdgeAMillimetreOffSquare) {
    struct TCase {
        const char* Name;
        double Width;
        bool Upper;
        const char* Part;
    };
    for (const TCase c : {TCase{"re-entrant corner", 8190, false, "B"}, TCase{"lower roof", 6000, true, "C"}})
        for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(off));
            TExtractHouse h;
            OpenBuildInfo().FloorCount = c.Upper ? 2 : 1;
            h.Env.WallLineDist = 150;
            h.Work.Kouzou.SeismicGrade = 1;
            AddLine(*h.Root.WallLine.GetListY(1), 0, 2);
            AddLine(*h.Root.WallLine.GetListY(1), c.Width / 1000, 2);
            const TList_Point3D lower =
                c.Upper ? Ring({{0, 0}, {3000, 0}, {6000, off}, {6000, 4000}, {0, 4000}})
                        : Ring({{0, 0}, {8190, 0}, {8190, 3000 + off}, {4095, 3000}, {4095, 8190}, {0, 8190}});
            const TList_Point3D upper = Rect(0, 0, 3000, 4000);
            CalcFloorDiaphragm(Model(), 1, lower, c.Upper ? &upper : nullptr, h.Root, h.Warnings, h.Work, h.Env);
            const TKeisanFlplPowerXY& y = h.Root.FlplPower.GetStoreyData(1)->DirY;
            ASSERT_EQ(y.Areas.Count(), 1);
            ASSERT_EQ(y.Areas.GetItem(0)->Intervals.Count(), 1);
            ASSERT_EQ(y.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.Count(), 1);
            EXPECT_EQ(y.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.GetItem(0)->PartName, c.Part);
        }
}

// Location classes of a joint at P2 of a member along X, with lines at
// X = 0 and 8 m (an 8 m interval): the root of a lower roof where the
// upper storey's edge X = 4 m runs inside the floor below (only up to the
// storey count), the re-entrant corner (4 m, 4 m) of an L-shaped floor,
// the middle of the long interval for an end joint, else "その他".
TEST(JointLocation, ClassesOfAJoint) {
    TExtractHouse h;  // two storeys
    TKeisanFlplPowerXYArea zone;
    for (double p : {0.0, 8.0}) {
        auto l = std::make_unique<TKeisanFlplPowerWallLine>();
        l->SetPos(p);
        l->SetLineClass(2);
        zone.WallLines.Add(std::move(l));
    }
    auto in = std::make_unique<TKeisanFlplPowerWallInter>();
    in->SetDistance(8.0);
    zone.Intervals.Add(std::move(in));
    const TList_Point3D square = Ring({{0, 0}, {8000, 0}, {8000, 8000}, {0, 8000}});
    const TList_Point3D upper = Ring({{0, 0}, {4000, 0}, {4000, 8000}, {0, 8000}});
    const TList_Point3D ell = Ring({{0, 0}, {8000, 0}, {8000, 4000}, {4000, 4000}, {4000, 8000}, {0, 8000}});
    const TPoint2D p1{mm(6000), mm(2000)}, p2{mm(4000), mm(2000)};
    EXPECT_EQ(JointLocationClass(Model(), square, &upper, 1, zone, false, p1, p2, 1), 0);
    EXPECT_EQ(JointLocationClass(Model(), square, &upper, 1, zone, false, p1, p2, 3), 3);  // beyond the storeys
    EXPECT_EQ(JointLocationClass(Model(), square, &upper, 1, zone, true, p1, p2, 3), 2);
    EXPECT_EQ(JointLocationClass(Model(), square, nullptr, 1, zone, false, p1, p2, 1), 3);
    const TPoint2D c1{mm(6000), mm(4000)}, c2{mm(4000), mm(4000)};
    EXPECT_EQ(JointLocationClass(Model(), ell, nullptr, 1, zone, false, c1, c2, 1), 1);
    EXPECT_EQ(JointLocationClass(Model(), square, nullptr, 1, zone, false, c1, c2, 1), 3);
}

TEST(DiaphragmAlphaTest, TopAndLowerStoreys) {
    TExtractHouse h;  // two storeys
    AddLine(*h.Root.WallLine.GetListY(2), 3.0, 2);
    AddLine(*h.Root.WallLine.GetListY(2), 6.0, 1);
    struct TCase {
        int32_t Storey;
        uint8_t A, B;
        double PosA, PosB, Alpha;
    };
    for (const TCase c : {TCase{2, 2, 2, 0, 6, 1.0}, TCase{2, 2, 1, 0, 6, 2.0}, TCase{1, 2, 2, 0, 6, 1.0},
                          TCase{1, 2, 2, 4, 6, 0.5}, TCase{1, 2, 2, 6, 9, 0.5}, TCase{1, 1, 2, 0, 6, 2.0}})
        EXPECT_DOUBLE_EQ(DiaphragmAlpha(Model(), 0, c.Storey, c.A, c.B, c.PosA, c.PosB, h.Root), c.Alpha)
            << c.Storey << " " << c.PosA << ".." << c.PosB;
}

TEST(JointJudge, ZeroCases) {
    EXPECT_EQ(JointJudgeValue(0, 0), 0);
    EXPECT_EQ(JointJudgeValue(0.7, 0), 9999);
    EXPECT_DOUBLE_EQ(JointJudgeValue(0.7, 1.4), 0.5);
    EXPECT_TRUE(IntervalsOverlap(8.19, 0, 0, 8.19));
    EXPECT_FALSE(IntervalsOverlap(8.19, 9.0, 0, 8.19));
}

// Two storeys; through columns at the corners of 8,190 × 5,460 mm; level-2
// beams on the outline, the south one in two halves meeting at X = 4,095,
// and one beam inside. The floor diaphragm results of storey 1 are set by
// hand: lines X = 0 and 8.19 m (Ｙ方向), Y = 0 and 5.46 m (Ｘ方向).
class TBeamHouse : public TExtractHouse {
public:
    // WestOff turns the west beam a hair off square; PostOff moves the
    // south-west corner post.
    explicit TBeamHouse(double Perimeter, double WestOff = 0, TPoint2D PostOff = {}) {
        Work.Kouzou.SeismicGrade = 1;
        Column(PostOff.X, PostOff.Y, 1, 3, 0);
        for (auto [x, y] : std::vector<std::pair<double, double>>{{8190, 0}, {0, 5460}, {8190, 5460}})
            Column(x, y, 1, 3, 0);
        SouthWest = Beam(0, 0, 4095, 0, 2, 240);
        SouthEast = Beam(4095, 0, 8190, 0, 2, 240);
        Beam(0, 5460, 8190, 5460, 2, 240);
        West = Beam(0, 0, WestOff, 5460, 2, 240);
        Beam(8190, 0, 8190, 5460, 2, 240);
        Inner = Beam(2000, 1000, 6000, 1000, 2, 240);
        Outline = Rect(0, 0, 8190, 5460);
        TKeisanFlplPowerData& d = *Root.FlplPower.GetStoreyData(1);
        Results(d.DirY, 8.19, 5.46, Perimeter);
        Results(d.DirX, 5.46, 8.19, Perimeter);
    }
    static void Results(TKeisanFlplPowerXY& Xy, double Across, double Along, double Perimeter) {
        auto area = std::make_unique<TKeisanFlplPowerXYArea>();
        for (double p : {0.0, Across}) {
            auto l = std::make_unique<TKeisanFlplPowerWallLine>();
            l->SetPos(p);
            l->SetLineClass(2);
            area->WallLines.Add(std::move(l));
        }
        auto in = std::make_unique<TKeisanFlplPowerWallInter>();
        in->SetDistance(Across);
        auto div = std::make_unique<TKeisanFlplPowerDivi>();
        div->SetPosMinus(0);
        div->SetPosPlus(Along);
        div->SetPerimeterRatio(Perimeter);
        in->Divisions.Add(std::move(div));
        area->Intervals.Add(std::move(in));
        Xy.Areas.Add(std::move(area));
    }
    void RunAll(const TList_Point3D& Above = {}) {
        for (int32_t b = 1; b <= M->Beams.Count(); ++b)
            CalcPerimeterBeamJoint(*M, b, Outline, Above, Work, Warnings, Root, Env);
    }
    int32_t SouthWest = 0, SouthEast = 0, West = 0, Inner = 0;
    TList_Point3D Outline;
};

// The two halves meet end to end in the middle of the 8.19 m interval:
// class 2 ("C"), required the division's perimeter ratio raised to 0.7;
// their ends at the corner columns are "その他" ("D"), 0.7. The inner beam
// has no record. No hardware: existing 0, judged 9999 with 249 (＋側) and
// 248 (－側) once per end.
TEST_F(FloorDiaphragm, PerimeterBeamJointsByLocation) {
    for (double perimeter : {0.5, 1.2}) {
        TBeamHouse h(perimeter);
        h.RunAll();
        ASSERT_EQ(h.Root.OutBeamEdges.Count(), 5);
        for (int32_t i = 0; i < 5; ++i) EXPECT_NE(h.Root.OutBeamEdges.GetItem(i)->BeamIndex, h.Inner);
        const TKeisanOutBeamEdge& sw = *h.Root.OutBeamEdges.GetItem(0);
        EXPECT_EQ(sw.BeamIndex, h.SouthWest);
        const TKeisanOutBeamEdgePlusMnus& middle = *sw.PlusEnd;
        EXPECT_EQ(middle.EndGrainJoint, 255);
        EXPECT_EQ(middle.DiaphragmPerimeter, 255);
        EXPECT_EQ(middle.PartName, "C");
        EXPECT_EQ(middle.AreaId, 0);
        EXPECT_EQ(middle.IntervalId, 0);
        EXPECT_EQ(middle.DivisionId, 0);
        EXPECT_DOUBLE_EQ(middle.RequiredRatio, perimeter < 0.7 ? 0.7 : perimeter);
        const TKeisanOutBeamEdgePlusMnus& corner = *sw.MinusEnd;
        EXPECT_EQ(corner.EndGrainJoint, 255);
        EXPECT_EQ(corner.PartName, "D");
        EXPECT_DOUBLE_EQ(corner.RequiredRatio, 0.7);
        for (const TKeisanOutBeamEdgePlusMnus* e : {&middle, &corner}) {
            EXPECT_EQ(e->JointRatio, 0);
            EXPECT_EQ(e->JudgeValue, 9999);
            EXPECT_EQ(e->JudgeOk, 0);
        }
        // A beam along Y reads the Ｘ方向 results.
        const TKeisanOutBeamEdge& west = *h.Root.OutBeamEdges.GetItem(3);
        EXPECT_EQ(west.BeamIndex, h.West);
        EXPECT_EQ(west.PlusEnd->DivisionId, 0);
        EXPECT_EQ(west.PlusEnd->PartName, "D");
        EXPECT_EQ(Count(h.Warnings, 249), 5);
        EXPECT_EQ(Count(h.Warnings, 248), 5);
    }
}

// The west beam drawn a millimetre off square is still a beam along Y: it
// reads the Ｘ方向 results and ends as the square one does.
TEST_F(FloorDiaphragm, PerimeterBeamAMillimetreOffSquareKeepsItsDirection) {
    TBeamHouse square(1.2);
    square.RunAll();
    const TKeisanOutBeamEdge& want = *square.Root.OutBeamEdges.GetItem(3);
    for (double off : {0.1, 1.0, -1.0}) {
        SCOPED_TRACE(off);
        TBeamHouse h(1.2, off);
        h.RunAll();
        ASSERT_EQ(h.Root.OutBeamEdges.Count(), 5);
        const TKeisanOutBeamEdge& west = *h.Root.OutBeamEdges.GetItem(3);
        EXPECT_EQ(west.BeamIndex, h.West);
        for (auto [got, exp] : {std::pair{west.PlusEnd.get(), want.PlusEnd.get()},
                                std::pair{west.MinusEnd.get(), want.MinusEnd.get()}}) {
            EXPECT_EQ(got->PartName, exp->PartName);
            EXPECT_EQ(got->AreaId, exp->AreaId);
            EXPECT_EQ(got->IntervalId, exp->IntervalId);
            EXPECT_EQ(got->DivisionId, exp->DivisionId);
            EXPECT_DOUBLE_EQ(got->RequiredRatio, exp->RequiredRatio);
            EXPECT_EQ(got->JudgeValue, exp->JudgeValue);
        }
    }
}

void ExpectSameEnd(const TKeisanOutBeamEdgePlusMnus& Got, const TKeisanOutBeamEdgePlusMnus& Want) {
    EXPECT_EQ(Got.EndGrainJoint, Want.EndGrainJoint);
    EXPECT_EQ(Got.DiaphragmPerimeter, Want.DiaphragmPerimeter);
    EXPECT_EQ(Got.PartName, Want.PartName);
    EXPECT_EQ(Got.AreaId, Want.AreaId);
    EXPECT_EQ(Got.IntervalId, Want.IntervalId);
    EXPECT_EQ(Got.DivisionId, Want.DivisionId);
    EXPECT_DOUBLE_EQ(Got.RequiredRatio, Want.RequiredRatio);
    EXPECT_EQ(Got.JudgeValue, Want.JudgeValue);
}

// The millimetres a post or a beam end is moved by, and the directions.
const double kOffsets[] = {0.1, 1.0, -1.0, 5.0};
const TPoint2D kDirections[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// The corner post a millimetre off the outline's corner, outward or in:
// both beams still end at it on the outline's edge, at the corner ("D",
// 0.7 as 「その他」, division 0), as the unmoved house's.
TEST_F(FloorDiaphragm, PerimeterBeamsAtACornerPostAMillimetreOff) {
    TBeamHouse square(1.2);
    square.RunAll();
    const TKeisanOutBeamEdge& sw = *square.Root.OutBeamEdges.GetItem(0);
    const TKeisanOutBeamEdge& west = *square.Root.OutBeamEdges.GetItem(3);
    for (const TKeisanOutBeamEdgePlusMnus* e : {sw.MinusEnd.get(), west.MinusEnd.get()}) {
        EXPECT_EQ(e->EndGrainJoint, 255);
        EXPECT_EQ(e->DiaphragmPerimeter, 255);
        EXPECT_EQ(e->PartName, "D");
        EXPECT_EQ(e->DivisionId, 0);
        EXPECT_DOUBLE_EQ(e->RequiredRatio, 0.7);
    }
    for (const TPoint2D dir : kDirections)
        for (const double off : kOffsets) {
            SCOPED_TRACE(std::to_string(dir.X * off) + ", " + std::to_string(dir.Y * off));
            TBeamHouse h(1.2, 0, {dir.X * off, dir.Y * off});
            h.RunAll();
            ASSERT_EQ(h.Root.OutBeamEdges.Count(), 5);
            ExpectSameEnd(*h.Root.OutBeamEdges.GetItem(0)->MinusEnd, *sw.MinusEnd);
            ExpectSameEnd(*h.Root.OutBeamEdges.GetItem(3)->MinusEnd, *west.MinusEnd);
        }
}

// The lower storey's floor runs out east of an upper storey 4,095 mm wide:
// the south-east half's end at the post under the upper wall is the root
// of a lower roof, "A", required the division's 1.2. The post a millimetre
// off the upper wall's line keeps it so.
TEST_F(FloorDiaphragm, LowerRoofRootAtAPostAMillimetreOff) {
    const TList_Point3D above = Rect(0, 0, 4095, 5460);
    for (const TPoint2D dir : kDirections)
        for (const double off : kOffsets) {
            SCOPED_TRACE(std::to_string(dir.X * off) + ", " + std::to_string(dir.Y * off));
            TBeamHouse h(1.2);
            h.Column(4095 + dir.X * off, dir.Y * off, 1, 3, 0);
            h.RunAll(above);
            const TKeisanOutBeamEdgePlusMnus& root = *h.Root.OutBeamEdges.GetItem(1)->MinusEnd;
            EXPECT_EQ(h.Root.OutBeamEdges.GetItem(1)->BeamIndex, h.SouthEast);
            EXPECT_EQ(root.EndGrainJoint, 255);
            EXPECT_EQ(root.DiaphragmPerimeter, 255);
            EXPECT_EQ(root.PartName, "A");
            EXPECT_EQ(root.AreaId, 0);
            EXPECT_EQ(root.IntervalId, 0);
            EXPECT_EQ(root.DivisionId, 0);
            EXPECT_DOUBLE_EQ(root.RequiredRatio, 1.2);
        }
}

// An L-shaped floor, 8,190 mm square less its north-east quarter, with a
// beam along the re-entrant edge from the corner post at (4,095, 4,095):
// the corner lies 4.095 m inside both outermost lines (over 1.5 m), so the
// end there is "B", required the division's 1.2; the post a millimetre off
// the corner keeps it so.
TEST_F(FloorDiaphragm, ReEntrantCornerPostAMillimetreOff) {
    for (const TPoint2D dir : kDirections)
        for (const double off : kOffsets) {
            SCOPED_TRACE(std::to_string(dir.X * off) + ", " + std::to_string(dir.Y * off));
            TExtractHouse h;
            h.Work.Kouzou.SeismicGrade = 1;
            h.Column(4095 + dir.X * off, 4095 + dir.Y * off, 1, 3, 0);
            const int32_t b = h.Beam(4095, 4095, 8190, 4095, 2, 240);
            TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
            TBeamHouse::Results(d.DirY, 8.19, 8.19, 1.2);
            TBeamHouse::Results(d.DirX, 8.19, 8.19, 1.2);
            const TList_Point3D ell =
                Ring({{0, 0}, {8190, 0}, {8190, 4095}, {4095, 4095}, {4095, 8190}, {0, 8190}});
            TList_Point3D none;
            CalcPerimeterBeamJoint(Model(), b, ell, none, h.Work, h.Warnings, h.Root, h.Env);
            ASSERT_EQ(h.Root.OutBeamEdges.Count(), 1);
            const TKeisanOutBeamEdgePlusMnus& corner = *h.Root.OutBeamEdges.GetItem(0)->MinusEnd;
            EXPECT_EQ(corner.EndGrainJoint, 255);
            EXPECT_EQ(corner.DiaphragmPerimeter, 255);
            EXPECT_EQ(corner.PartName, "B");
            EXPECT_EQ(corner.DivisionId, 0);
            EXPECT_DOUBLE_EQ(corner.RequiredRatio, 1.2);
        }
}

// No post at the south-west corner: the south beam runs out to the west
// beam's outer face and the west beam ends on its face, so the joint is at
// the crossing of their lines, the outline's corner (on its edge, line X =
// 0, division 0, "D"; not end-jointed, so nothing required). The south
// beam's end drawn a millimetre long or short of that face keeps it so.
TEST_F(FloorDiaphragm, BeamEndAMillimetreOffTheCrossBeamsFace) {
    for (const double off : kOffsets) {
        SCOPED_TRACE(off);
        TExtractHouse h;
        h.Work.Kouzou.SeismicGrade = 1;
        const int32_t south = h.Beam(-52.5 + off, 0, 4095, 0, 2, 240);
        h.Beam(0, 52.5, 0, 5460, 2, 240);
        TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
        TBeamHouse::Results(d.DirY, 8.19, 5.46, 1.2);
        TBeamHouse::Results(d.DirX, 5.46, 8.19, 1.2);
        TList_Point3D none;
        CalcPerimeterBeamJoint(Model(), south, Rect(0, 0, 8190, 5460), none, h.Work, h.Warnings, h.Root, h.Env);
        ASSERT_EQ(h.Root.OutBeamEdges.Count(), 1);
        const TKeisanOutBeamEdgePlusMnus& end = *h.Root.OutBeamEdges.GetItem(0)->MinusEnd;
        EXPECT_EQ(end.EndGrainJoint, 0);
        EXPECT_EQ(end.DiaphragmPerimeter, 255);
        EXPECT_EQ(end.PartName, "D");
        EXPECT_EQ(end.AreaId, 0);
        EXPECT_EQ(end.IntervalId, 0);
        EXPECT_EQ(end.DivisionId, 0);
        EXPECT_EQ(end.RequiredRatio, 0);
    }
}

// An L corner with no post: the south beam runs out to the west beam's
// outer face (X = -52.5) and the west beam is drawn to the south beam's
// face (Y = 52.5), to its centre line (Y = 0, 52.5 mm longer) or half a
// millimetre either side of that. Wherever it starts inside the south beam
// the west beam's start frames into it at the crossing (0, 0), the
// outline's corner: a butt joint on the edge (line X = 0), no end joint
// (the south beam runs on), so 「その他」 ("D") and 0.7 required; the
// south beam's start butts nothing and requires 0, as drawn to the face.
// In both record orders.
TEST_F(FloorDiaphragm, LCornerDrawnToTheCentreLineKeepsItsPerimeterJoint) {
    for (const double start : {52.5, 0.0, 0.5, -0.5})
        for (const bool southFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(start) + (southFirst ? ", south first" : ", west first"));
            TExtractHouse h;
            h.Work.Kouzou.SeismicGrade = 1;
            int32_t south = 0, west = 0;
            const auto addSouth = [&] { south = h.Beam(-52.5, 0, 4095, 0, 2, 240); };
            const auto addWest = [&] { west = h.Beam(0, start, 0, 5460, 2, 240); };
            if (southFirst) addSouth(), addWest();
            else addWest(), addSouth();
            TKeisanFlplPowerData& d = *h.Root.FlplPower.GetStoreyData(1);
            TBeamHouse::Results(d.DirY, 8.19, 5.46, 1.2);
            TBeamHouse::Results(d.DirX, 5.46, 8.19, 1.2);
            TList_Point3D none;
            for (const int32_t b : {south, west})
                CalcPerimeterBeamJoint(Model(), b, Rect(0, 0, 8190, 5460), none, h.Work, h.Warnings, h.Root, h.Env);
            ASSERT_EQ(h.Root.OutBeamEdges.Count(), 2);
            const TKeisanOutBeamEdgePlusMnus& w = *h.Root.OutBeamEdges.GetItem(1)->MinusEnd;
            EXPECT_EQ(h.Root.OutBeamEdges.GetItem(1)->BeamIndex, west);
            EXPECT_EQ(w.EndGrainJoint, 255);
            EXPECT_EQ(w.DiaphragmPerimeter, 255);
            EXPECT_EQ(w.PartName, "D");
            EXPECT_EQ(w.DivisionId, 0);
            EXPECT_DOUBLE_EQ(w.RequiredRatio, 0.7);
            const TKeisanOutBeamEdgePlusMnus& s = *h.Root.OutBeamEdges.GetItem(0)->MinusEnd;
            EXPECT_EQ(s.EndGrainJoint, 0);
            EXPECT_EQ(s.RequiredRatio, 0);
        }
}

// Lines at X = 0, 4.095 and 8.19 m (two 4.095 m intervals): the south
// halves meet end to end on the middle line, so the joint is no interval's
// middle: "D", 0.7. Their ends drawn a millimetre off the line keep it so.
TEST_F(FloorDiaphragm, EndJointAMillimetreOffAWallLine) {
    for (const double off : kOffsets) {
        SCOPED_TRACE(off);
        TExtractHouse h;
        h.Work.Kouzou.SeismicGrade = 1;
        const int32_t west = h.Beam(0, 0, 4095 + off, 0, 2, 240);
        const int32_t east = h.Beam(4095 + off, 0, 8190, 0, 2, 240);
        auto made = std::make_unique<TKeisanFlplPowerXYArea>();
        TKeisanFlplPowerXYArea& area = *made;
        h.Root.FlplPower.GetStoreyData(1)->DirY.Areas.Add(std::move(made));
        for (double p : {0.0, 4.095, 8.19}) {
            auto l = std::make_unique<TKeisanFlplPowerWallLine>();
            l->SetPos(p);
            l->SetLineClass(2);
            area.WallLines.Add(std::move(l));
        }
        for (int k = 0; k < 2; ++k) {
            auto in = std::make_unique<TKeisanFlplPowerWallInter>();
            in->SetDistance(4.095);
            auto div = std::make_unique<TKeisanFlplPowerDivi>();
            div->SetPosMinus(0);
            div->SetPosPlus(5.46);
            div->SetPerimeterRatio(1.2);
            in->Divisions.Add(std::move(div));
            area.Intervals.Add(std::move(in));
        }
        TList_Point3D none;
        for (int32_t b : {west, east})
            CalcPerimeterBeamJoint(Model(), b, Rect(0, 0, 8190, 5460), none, h.Work, h.Warnings, h.Root, h.Env);
        ASSERT_EQ(h.Root.OutBeamEdges.Count(), 2);
        struct TCase {
            const TKeisanOutBeamEdgePlusMnus* End;
            int32_t Interval;
        };
        for (const TCase c : {TCase{h.Root.OutBeamEdges.GetItem(0)->PlusEnd.get(), 0},
                              TCase{h.Root.OutBeamEdges.GetItem(1)->MinusEnd.get(), 1}}) {
            EXPECT_EQ(c.End->EndGrainJoint, 255);
            EXPECT_EQ(c.End->DiaphragmPerimeter, 255);
            EXPECT_EQ(c.End->PartName, "D");
            EXPECT_EQ(c.End->IntervalId, c.Interval);
            EXPECT_EQ(c.End->DivisionId, 0);
            EXPECT_DOUBLE_EQ(c.End->RequiredRatio, 0.7);
        }
    }
}

// A column at the meeting point makes both halves end at it: "D" there.
// Hardware at the south-west half's ＋ end: a 羽子板ボルト M12 (1.4) and a
// strip plate of an unknown code, listed with capacity 0: existing 1.4,
// required 0.7, judged 0.5.
TEST_F(FloorDiaphragm, PerimeterBeamEndAtAColumnWithHardware) {
    TBeamHouse h(1.2);
    h.Column(4095, 0, 1, 3, 0);
    TShikuEndRec e{};
    TBuzaiInfoRec info{};
    FillMemberInfo(Model(), OfsAddress(kBaseBeam, h.SouthWest), info);
    e.Member = info.OfsID;
    e.End = 1;
    e.InUse.set(0, 1);
    e.BoltKind.set(0, 0);
    e.NameCode.set(0, 0);
    h.M->ShikuEnds.Append(e);
    const Integer codes[1] = {99};
    const Double heights[1] = {0};
    const Byte faces[1] = {0}, bores[1] = {0};
    OpenTanzakuList().Add(info.OfsID, 1, -1, 0, 1, codes, heights, faces, bores);
    h.RunAll();
    const TKeisanOutBeamEdgePlusMnus& end = *h.Root.OutBeamEdges.GetItem(0)->PlusEnd;
    EXPECT_EQ(end.EndGrainJoint, 255);
    EXPECT_EQ(end.PartName, "D");
    EXPECT_DOUBLE_EQ(end.RequiredRatio, 0.7);
    EXPECT_EQ(end.AuxHardware.Items[0].Count(), 1);
    EXPECT_EQ(end.AuxHardware.Items[1].Count(), 1);
    EXPECT_DOUBLE_EQ(end.JointRatio, 1.4);
    EXPECT_DOUBLE_EQ(end.JudgeValue, 0.5);
    EXPECT_EQ(end.JudgeOk, 255);
}

// A beam whose end meets nothing needs no joint ratio: judged 0.
TEST_F(FloorDiaphragm, PerimeterBeamEndMeetingNothing) {
    TExtractHouse h;
    h.Work.Kouzou.SeismicGrade = 1;
    const int32_t b = h.Beam(0, 0, 4095, 0, 2, 240);
    TList_Point3D none;
    CalcPerimeterBeamJoint(Model(), b, Rect(0, 0, 8190, 5460), none, h.Work, h.Warnings, h.Root, h.Env);
    ASSERT_EQ(h.Root.OutBeamEdges.Count(), 1);
    for (const TKeisanOutBeamEdgePlusMnus* e :
         {h.Root.OutBeamEdges.GetItem(0)->PlusEnd.get(), h.Root.OutBeamEdges.GetItem(0)->MinusEnd.get()}) {
        EXPECT_EQ(e->EndGrainJoint, 0);
        EXPECT_EQ(e->RequiredRatio, 0);
        EXPECT_EQ(e->JudgeValue, 0);
        EXPECT_EQ(e->JudgeOk, 255);
    }
    EXPECT_EQ(h.Warnings.Count(), 0);
    // An empty outline: no record at all.
    CalcPerimeterBeamJoint(Model(), b, none, none, h.Work, h.Warnings, h.Root, h.Env);
    EXPECT_EQ(h.Root.OutBeamEdges.Count(), 1);
}

}  // namespace

namespace {

// The fixed table of the 65 joint kinds: every kind has a class, e.g. 3
// (茶臼) its own class 2, 19 class 8, 20 to 26 and 43 class 9, 57 and 58
// class 12.
TEST(JointKindClasses, FixedTable) {
    const TJointKindClassTable t = DefaultJointKindClasses();
    ASSERT_EQ(t.size(), 65u);
    for (int32_t c : t) EXPECT_GE(c, 0);
    struct TCase {
        int32_t Kind, Class;
    };
    for (const TCase c : {TCase{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}, {13, 6}, {18, 7}, {19, 8},
                          {20, 9}, {26, 9}, {43, 9}, {30, 10}, {39, 11}, {58, 12}, {64, 0}, {46, 7}, {56, 6}})
        EXPECT_EQ(t[static_cast<size_t>(c.Kind)], c.Class) << c.Kind;
}

// A post end cut to a tenon is the notice's (い) 短ほぞ差し, the column
// joint master's class 0 (N value 0.0), whatever class the kind has among
// the beams' joints: 20 平ホゾ would otherwise read row 9, (ぬ) 5.6. The
// other kinds keep the table's class.
TEST(JointKindClasses, APostEndCutToATenonIsAShortTenon) {
    for (int32_t kind : {20, 21, 22, 23, 24, 25, 26, 43, 59, 60}) EXPECT_EQ(ColumnEndJointClass(kind), 0) << kind;
    for (int32_t kind : {0, 1, 2, 3, 19, 27, 58, 64})
        EXPECT_EQ(ColumnEndJointClass(kind), JointKindClass(kind)) << kind;
    EXPECT_EQ(ColumnEndJointClass(-1), -1);
    EXPECT_EQ(ColumnEndJointClass(65), -1);
}

}  // namespace

}  // namespace keisan_perf_diaphragms_test
