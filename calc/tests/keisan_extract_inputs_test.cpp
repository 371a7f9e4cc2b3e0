#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/extraction/keisan_extract_braces.h"
#include "calc/extraction/keisan_extract_loads.h"
#include "calc/extraction/keisan_extract_roofs.h"
#include "calc/extraction/keisan_extract_rooms.h"
#include "calc/extraction/keisan_extract_walls.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/parts/keisan_warnings.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/houses/extract_house.h"
#include "geometry/geometry_routines.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/progress.h"
#include "core/masters/master_catalogue.h"
#include "tests/support/scoped_global.h"

namespace {

class ExtractInputs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
};

int32_t AddRoom(TExtractHouse& h, std::initializer_list<TPoint2D> mmPoints, Byte storey, Byte kind) {
    TRoomRec r{};
    r.Floor = storey;
    r.RoomKind = kind;
    r.Attr679 = r.Attr692 = r.Attr700 = r.FloorSpec = -1;
    r.MatCode = -1;
    Byte n = 0;
    for (const TPoint2D& p : mmPoints) r.Outline.set(n++, TPoint2D{mm(p.X), mm(p.Y)});
    r.Outline.set(n, r.Outline.get(0));
    r.PointCount = n;
    return h.M->Rooms.Append(r);
}

TEST(CalcRunHelpers, GuardedArithmeticUnitsAndLabels) {
    EXPECT_EQ(SafeDivide(5, 0.00005), 0);
    EXPECT_DOUBLE_EQ(SafeDivide(5, 0.0002), 25000);
    EXPECT_EQ(SqrtRatio(9, 0), 0);
    EXPECT_DOUBLE_EQ(ScaleCalcUnit(1, 0, 1e10), 1);  // squared 1/100 mm to ㎡
    EXPECT_DOUBLE_EQ(ScaleCalcUnit(0, 0, 1e4), 1);
    EXPECT_DOUBLE_EQ(ScaleCalcUnit(1, 1, 1e6), 1);
    std::string t;
    DirectionLabel(1, 0, t);
    EXPECT_EQ(t, "Ｙ(+)");
    DirectionLabel(1, 1, t);
    EXPECT_EQ(t, "Ｙ(-)");
    DirectionLabel(0, 0, t);
    EXPECT_EQ(t, "Ｘ(+)");
    DirectionLabel(0, 1, t);
    EXPECT_EQ(t, "Ｘ(-)");
    EXPECT_EQ(MemberKindToLoadClass(2, 3), 2);
    EXPECT_EQ(MemberKindToLoadClass(96, 7), 6);
    EXPECT_EQ(MemberKindToLoadClass(1, 0), 2);
    EXPECT_EQ(MemberKindSupportClass(94, 0), 0);
    EXPECT_EQ(MemberKindSupportClass(2, 6), 1);
    EXPECT_EQ(MemberKindSupportClass(2, 2), 2);
}

TEST(CalcRunHelpers, ProgressStepsTheWindowAndKeepsTheStep) {
    TRecordingProgressWindow win;
    gCalcStepCount = 0;
    gCalcStepDetail = "old";
    SetCalcProgress(CalcElementStepText("部屋情報①", 1, 3), &win);
    SetCalcProgress("風圧力算定中..", &win);
    EXPECT_EQ(gCalcStepText, "風圧力算定中..");
    EXPECT_EQ(gCalcStepDetail, "");
    ASSERT_EQ(win.Captions().size(), 2u);
    EXPECT_EQ(win.Captions()[0], "部屋情報①1/3取得中..");
}

TEST_F(ExtractInputs, RoomAreaLoadsAndVoids) {
    TExtractHouse h;
    h.Work.Kouzou.Youto = 0;       // 住宅の居室・寝室・病室
    h.Work.Kouzou.FloorFloor = 3;  // 薄鉄板ぶき 200 N/㎡ stands in for a floor finish
    h.Work.Kouzou.FloorDiaphragm = 2;
    int32_t room = AddRoom(h, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, 2, 0);
    int32_t voidRoom = AddRoom(h, {{0, 0}, {0, 910}, {910, 910}, {910, 0}}, 2, 2);  // clockwise
    ExtractRoom(room, h.Run);
    ExtractRoom(voidRoom, h.Run);
    const TKeisanRoom& a = *h.Root.Rooms.GetItem(0);
    EXPECT_DOUBLE_EQ(a.Area, 9.9372);  // 3.64 × 2.73
    EXPECT_DOUBLE_EQ(a.FloorLoad, 200);
    EXPECT_DOUBLE_EQ(a.LiveLoadFloor, 1800);
    EXPECT_DOUBLE_EQ(a.LiveLoadBeam, 1300);
    EXPECT_DOUBLE_EQ(a.LiveLoadSeismic, 600);
    EXPECT_DOUBLE_EQ(a.DiaphragmMultiplier, 3.92 / 1960);
    const TKeisanRoom& v = *h.Root.Rooms.GetItem(1);
    EXPECT_DOUBLE_EQ(v.Area, 0.8281);  // the outline's turn does not matter
    EXPECT_EQ(v.FloorLoad, 0);
    EXPECT_EQ(v.FloorLoadName, "");
    EXPECT_EQ(v.LiveLoadFloor, 0);
    EXPECT_EQ(v.UseName, "");
    EXPECT_EQ(v.DiaphragmMultiplier, 0);
    EXPECT_EQ(v.DiaphragmSymbol, "");
    EXPECT_TRUE(CheckRoomJoists(voidRoom, h.Run));
    EXPECT_EQ(v.JoistCheck, 0);
    EXPECT_EQ(h.Warnings.Count(), 0);
}

// Joist 45 × 105 at 303 mm over 910 mm, floor 600 + live 1,800 N/㎡. By
// hand: W = 2,400 × 0.303 × 0.910 = 661.752 N (661.75 stored); M = W L / 8 =
// 75,274 N·mm; Z = 105² × 45 / 6 = 82,687.5 mm³; σb = M / Z = 0.910 N/mm².
TEST_F(ExtractInputs, JoistBendingByHand) {
    TExtractHouse h;
    auto floors = std::make_unique<TList_MastGeneral>();
    floors->Add(std::make_unique<TMastGeneral>("根太 @303 落とし込み", std::vector<double>{2, 1, 3.92, 0, 0, 0, 0, 0, 0, 0},
                                               std::vector<std::string>{"J1", "", "", "", ""},
                                               std::vector<Integer>{1, 303, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0));
    floors->Get(0)->SetCode(50);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> diaphragms(gMastBaiFlplKoumen, std::move(floors));
    auto finishes = std::make_unique<TList_MastGeneral>();
    finishes->Add(std::make_unique<TMastGeneral>("床仕上げ", std::vector<double>(10, 0), std::vector<std::string>(5),
                                                 std::vector<Integer>{600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0));
    finishes->Get(0)->SetCode(7);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> loads(gMastEtcKajyu, std::move(finishes));
    auto set = std::make_unique<TMastSet>();
    // Fb 22.2 is すぎ 甲種構造材 3級 of 告示第1452号 (2級 is 25.8); the verdict only needs σb below it.
    TMastRec timber(5, "スギ?甲種3級");
    timber.Strength.E = 7000, timber.Strength.Fb = 22.2, timber.Strength.H0 = 300, timber.Strength.K = 0.11111;
    set->GetSheet(0).InsertRow(0, timber);
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));

    h.Work.Kouzou.Youto = 0;
    int32_t room = AddRoom(h, {{0, 0}, {910, 0}, {910, 1820}, {0, 1820}}, 2, 0);
    TRoomRec r = h.M->Rooms[room];
    r.Attr700 = 7, r.FloorSpec = 50;
    r.JoistDirMark = 255;  // この情報を使用
    r.MatCode = 5, r.Length1 = mm(45), r.Length2 = mm(105), r.JoistDir = 0;
    h.M->Rooms[room] = r;
    ExtractRoom(room, h.Run);
    EXPECT_TRUE(CheckRoomJoists(room, h.Run));
    const TKeisanRoom& k = *h.Root.Rooms.GetItem(0);
    EXPECT_NE(k.JoistCheck, 0);
    EXPECT_DOUBLE_EQ(k.Joist.Span, 910);
    EXPECT_DOUBLE_EQ(k.GetJoistBendLoadW(0), 661.75);
    EXPECT_DOUBLE_EQ(k.GetJoistMoment(0), 75274);
    EXPECT_NEAR(k.Joist.Z, 82687.5, 0.5);  // stored to a whole mm³
    EXPECT_DOUBLE_EQ(k.GetJoistBendStress(0), 0.910);
    EXPECT_NE(k.GetJoistBendVerdict(0), 0);
    EXPECT_EQ(h.Warnings.Count(), 0);
}

TEST_F(ExtractInputs, JoistWithoutSectionOrTimberStopsAfterItsWarnings) {
    TExtractHouse h;
    h.Work.Kouzou.FloorDiaphragm = 2;  // 落とし込み: joists are checked
    int32_t room = AddRoom(h, {{0, 0}, {910, 0}, {910, 910}, {0, 910}}, 2, 0);
    TRoomRec r = h.M->Rooms[room];
    r.JoistDirMark = 255;
    r.MatCode = 99999;
    h.M->Rooms[room] = r;
    ExtractRoom(room, h.Run);
    EXPECT_FALSE(CheckRoomJoists(room, h.Run));
    const TKeisanRoom& k = *h.Root.Rooms.GetItem(0);
    EXPECT_EQ(k.GetJoistDeflection(0), 0);  // no E·I: no deflection, no NaN
    EXPECT_GE(h.Warnings.IndexOfCode(91), 0);
    EXPECT_GE(h.Warnings.IndexOfCode(92), 0);
}

// Openings of 780 mm against a split height of FL + 2,100 (a 4,200 mm storey):
// a 2,000 mm door lies below it, 0.78 × 2.0 = 1.560 ㎡.
struct TOpeningCase {
    const char* Name;
    double Bottom, Height, Upper, Lower;
};
class OpeningSplit : public ExtractInputs, public ::testing::WithParamInterface<TOpeningCase> {};

TEST_P(OpeningSplit, AreasAboveAndBelowTheSplitHeight) {
    const TOpeningCase& c = GetParam();
    TExtractHouse h;
    h.M->LevelHeights[2] = mm(450 + 4200);
    TOpeningRec o{};
    o.WallID = -1;
    o.Level = 1;
    o.HeightRef = 1;  // Z is the bottom
    o.Z = mm(c.Bottom);
    o.Height = mm(c.Height);
    o.Width = mm(780);
    o.LoadCode = -1;
    int32_t i = h.M->Openings.Append(o);
    ExtractOpening(i, h.Run);
    const TKeisanOpen& k = *h.Root.Openings.GetItem(0);
    EXPECT_NEAR(k.UpperArea, c.Upper, 1e-9);
    EXPECT_NEAR(k.LowerArea, c.Lower, 1e-9);
    EXPECT_EQ(k.Load, 0);
    EXPECT_EQ(k.LoadName, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningSplit,
                         ::testing::Values(TOpeningCase{"DoorBelow", 0, 2000, 0, 1.560},
                                           TOpeningCase{"WindowAbove", 2400, 1000, 0.78, 0},
                                           TOpeningCase{"WindowAcross", 1600, 1000, 0.39, 0.39}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The phases' missing-input warnings with their element, storey and prefix.
struct TWarningCase {
    const char* Name;
    void (*Build)(TExtractHouse&);
    int16_t Code;
    int32_t ElementId;
    uint8_t Storey;
    const char* Prefix;
    uint8_t Highlight;
};

void RoomWithoutArea(TExtractHouse& h) {
    int32_t i = AddRoom(h, {{0, 0}, {910, 0}, {1820, 0}}, 2, 0);
    ExtractRoom(i, h.Run);
}
void RoofFaceWithoutArea(TExtractHouse& h) {
    h.M->RoofFaces.Append(TRoofFaceRec{});
    TRoofFaceRec f{};
    f.Floor = 3;
    f.Layer = 1;
    f.PointCount = 2;
    f.Outline.set(0, {0, 0});
    f.Outline.set(1, {mm(910), 0});
    f.Outline.set(2, {0, 0});
    int32_t i = h.M->RoofFaces.Append(f);
    ExtractRoofFace(i, h.Run);
}
void BraceWithoutEndMembers(TExtractHouse& h) {
    h.Work.Kouzou.KeisanRoute = 2;
    h.Work.Kouzou.BeamDepth2F = 0;  // no average beam to stand in
    THiuchiRec b{};
    b.Floor = 2;
    b.Width = mm(90), b.Depth2 = mm(90);
    b.Line = {{0, 0}, {mm(600), mm(600)}};
    int32_t i = h.M->Hiuchi.Append(b);
    ExtractHorizontalBrace(i, h.Run);
}
void WallWithoutLength(TExtractHouse& h) { ExtractWall(h.Wall(910, 910, 910, 910, 1), h.Run); }
void WallWithoutClearHeight(TExtractHouse& h) {
    int32_t w = h.Wall(0, 0, 1820, 0, 1);
    TWallRec r = h.M->Walls[w];
    r.FloorHi = 1;
    h.M->Walls[w] = r;
    ExtractWall(w, h.Run);
}
void LineAdjustmentWithoutLength(TExtractHouse& h) {
    TAdjstLine a;
    a.Element = OfsAddress(kBaseColumn, h.Column(0, 0, 2, 3));
    a.Seg = {{mm(100), 0}, {mm(100), 0}};
    a.Value = 500;
    h.M->Lists.AdjstLine.Add(a);
    ExtractLineLoadAdj(0, h.Run);
}
void FaceAdjustmentWithoutArea(TExtractHouse& h) {
    TAdjstFace a;
    a.Storey = 2;
    h.M->Lists.AdjstFace.Add(TAdjstFace{});
    h.M->Lists.AdjstFace.Add(a);
    ExtractFaceLoadAdj(1, h.Run);
}
void FloorBeamRegionWithoutArea(TExtractHouse& h) {
    TFlplBeamLoad a;
    a.Storey = 3;
    a.Load = -1;
    h.M->Lists.FlplBeamLoad.Add(a);
    ExtractFloorBeamLoad(0, h.Run);
}

class PhaseWarnings : public ExtractInputs, public ::testing::WithParamInterface<TWarningCase> {};

TEST_P(PhaseWarnings, ElementStoreyAndPrefix) {
    const TWarningCase& c = GetParam();
    TExtractHouse h;
    c.Build(h);
    const int32_t at = h.Warnings.IndexOfCode(c.Code);
    ASSERT_GE(at, 0);
    const TKeisanWarning& w = *h.Warnings.GetItem(at);
    EXPECT_EQ(w.ElementId, c.ElementId);
    EXPECT_EQ(w.LocateId, c.ElementId);
    EXPECT_EQ(w.Storey, c.Storey);
    EXPECT_EQ(w.Prefix, c.Prefix);
    EXPECT_EQ(w.Highlight, c.Highlight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseWarnings,
    ::testing::Values(TWarningCase{"Room21", RoomWithoutArea, 21, 30000001, 2, "", 0},
                      TWarningCase{"RoofFace22", RoofFaceWithoutArea, 22, 18000002, 3, "", 0},
                      TWarningCase{"BraceStart24", BraceWithoutEndMembers, 24, 10000001, 2, "", 0},
                      TWarningCase{"BraceEnd25", BraceWithoutEndMembers, 25, 10000001, 2, "", 0},
                      TWarningCase{"WallLength27", WallWithoutLength, 27, 19000001, 1, "", 1},
                      TWarningCase{"WallClear28", WallWithoutClearHeight, 28, 19000001, 1, "", 1},
                      TWarningCase{"LineAdjustment33", LineAdjustmentWithoutLength, 33, -1, 2, "[1]", 0},
                      TWarningCase{"FaceAdjustment34", FaceAdjustmentWithoutArea, 34, -1, 2, "[2]", 0},
                      TWarningCase{"FloorBeam35", FloorBeamRegionWithoutArea, 35, -1, 3, "[1]", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExtractInputs, BraceTakesTheAverageBeamOnTheWallQuantityRoute) {
    TExtractHouse h;
    h.Work.Kouzou.KeisanRoute = 2;
    THiuchiRec b{};
    b.Floor = 3;  // the roof level of a two-storey house
    b.Width = mm(90), b.Depth2 = mm(90);
    b.Line = {{0, 0}, {mm(600), mm(600)}};
    int32_t i = h.M->Hiuchi.Append(b);
    ExtractHorizontalBrace(i, h.Run);
    const TKeisanHiuc& k = *h.Root.Braces.GetItem(0);
    EXPECT_DOUBLE_EQ(k.StartDepth, 105);  // Ｒ階平均梁背
    EXPECT_DOUBLE_EQ(k.EndWidth, 105);
    EXPECT_DOUBLE_EQ(k.CornerLength, 600);
    EXPECT_EQ(h.Warnings.Count(), 0);
}

// A timber brace between two beams of the second storey takes their sizes
// and its volume from the building the run was handed, also while another
// document (without these members) is open: the same figures either way.
TEST_F(ExtractInputs, BraceReadsTheBuildingHandedInWhileAnotherIsOpen) {
    struct TFigures {
        double StartDepth, EndDepth, StartWidth, Volume;
    } got[2]{};
    for (int i = 0; i < 2; ++i) {
        TExtractHouse h;
        h.Beam(0, 0, 1820, 0, 2, 240);
        h.Beam(0, 0, 0, 1820, 2, 180);
        THiuchiRec b{};
        b.Floor = 2;
        b.MasterCode = 0;  // HW90, timber
        b.Width = mm(90), b.Depth2 = mm(90);
        b.Line = {{mm(600), 0}, {0, mm(600)}};
        const int32_t at = h.M->Hiuchi.Append(b);
        std::optional<TScopedModel> open;
        if (i == 1) open.emplace();
        ExtractHorizontalBrace(at, h.Run);
        const TKeisanHiuc& k = *h.Root.Braces.GetItem(0);
        got[i] = {k.StartDepth, k.EndDepth, k.StartWidth, k.Volume};
        EXPECT_EQ(h.Warnings.Count(), 0);
    }
    EXPECT_DOUBLE_EQ(got[0].StartDepth, 240);
    EXPECT_DOUBLE_EQ(got[0].EndDepth, 180);
    EXPECT_DOUBLE_EQ(got[0].StartWidth, 105);
    EXPECT_GT(got[0].Volume, 0);
    EXPECT_DOUBLE_EQ(got[1].StartDepth, got[0].StartDepth);
    EXPECT_DOUBLE_EQ(got[1].EndDepth, got[0].EndDepth);
    EXPECT_DOUBLE_EQ(got[1].StartWidth, got[0].StartWidth);
    EXPECT_DOUBLE_EQ(got[1].Volume, got[0].Volume);
}

TEST_F(ExtractInputs, LoadAdjustmentUnitLoads) {
    TExtractHouse h;
    TAdjstFace a;
    a.Storey = 1;
    a.Value = 1000;
    const TPoint2D pts[4] = {{0, 0}, {mm(2000), 0}, {mm(2000), mm(1000)}, {0, mm(1000)}};
    for (int k = 0; k < 4; ++k) a.Vertices[static_cast<size_t>(k)] = pts[k];
    a.VertexCount = 4;
    h.M->Lists.AdjstFace.Add(a);
    ExtractFaceLoadAdj(0, h.Run);
    EXPECT_DOUBLE_EQ(h.Root.FaceLoadAdjs.GetItem(0)->AdjArea, 2);
    EXPECT_DOUBLE_EQ(h.Root.FaceLoadAdjs.GetItem(0)->UnitLoad, 500);
}

}  // namespace

namespace {

// A 3,640 × 1,820 face on level 3 with every master code unset.
const TPoint2D kFacePoints[5] = {{0, 0}, {mm(3640), 0}, {mm(3640), mm(1820)}, {0, mm(1820)}, {0, 0}};
TRoofFaceRec PlainRoofFace() {
    TRoofFaceRec f{};
    f.Floor = 3;
    f.Layer = 1;
    f.FinishLoadCode = f.PurlinLoadCode = f.DiaphragmCode = f.RoofingCode = -1;
    f.EaveJointCode = f.PurlinJointCode = -1;
    for (int k = 0; k < 5; ++k) f.Outline.set(static_cast<size_t>(k), kFacePoints[k]);
    f.PointCount = 4;
    return f;
}

// A roof face without its rafter check: the pull-out verdicts hold, and a
// roofing with no allowable uplift fails under any wind (ratio 9999).
TEST_F(ExtractInputs, RoofWindOnRoofingWithoutAllowance) {
    TExtractHouse h;
    const TRoofFaceRec f = PlainRoofFace();
    int32_t i = h.M->RoofFaces.Append(f);
    ExtractRoofFace(i, h.Run);
    EXPECT_TRUE(CheckRafters(i, h.Run));
    h.Root.Wind.SetVelocityPressure(1000);
    h.Root.Wind.SetRoofingWindPressure(-1500);
    const std::vector<TPoint2D> storey(kFacePoints, kFacePoints + 5);
    CheckRoofWind(i, h.Run, storey);
    const TKeisanRosu& k = *h.Root.RoofFaces.GetItem(0);
    EXPECT_DOUBLE_EQ(k.Area, 3.64 * 1.82);
    EXPECT_EQ(k.RoofingRatio, 9999);
    EXPECT_EQ(k.RoofingVerdict, 0);
    EXPECT_NE(k.EaveJointVerdict, 0);
    EXPECT_NE(k.PurlinJointVerdict, 0);
    EXPECT_GE(h.Warnings.IndexOfCode(138), 0);
    EXPECT_LT(h.Warnings.IndexOfCode(136), 0);
}

// A lean-to over a one-storey part X 5,460 to 7,280 of a 7,280 x 5,460
// storey, its eave line 455 mm outside the part's south wall: the hip end
// falling south is the triangle (5,460, -455), (7,735, -455), (5,460,
// 1,820), its eave running east (0 rad). The storey's diaphragm runs round
// its perimeter beams, a corner over the wall below on X 3,640 splitting the
// south beam's edge. By hand the eave overhangs the south beam by 0 - (-455)
// = 455 mm, measured across the beam, not along it from that corner (5,460
// - 3,640 = 1,820). Its east eave corner moved d across the eave (south,
// outward, or north) leaves the eave edge between 455 and 455 + d from the
// beam, whichever end it is measured at; the beam's edge with its east end
// 0.01 or 1 mm off (within that), the lean-to alone turned a hair about its
// west eave corner (within what the turn moves the eave's far end across the
// beam, 2,275 x sin t), or the whole storey with it about a point 94 m away
// (within 0.01 mm), keep it. The upper end (the face's far side, facing north) has no
// storey edge to pass: 0. Both starts of the storey's ring alike.
TEST_F(ExtractInputs, LeanToEaveOverhangIsMeasuredPastItsEaveBeam) {
    struct Case {
        const char* name;
        double corner;      // the eave's east corner moved south, mm
        double beamHair;    // the beam edge's east end moved north, mm
        double wingTurn;    // the lean-to turned about its west eave corner, degrees
        double houseTurn;   // everything turned about (-50 m, -80 m), degrees
    } cases[] = {
        {"square", 0, 0, 0, 0},
        {"corner 0.01 mm", 0.01, 0, 0, 0},
        {"corner 0.1 mm", 0.1, 0, 0, 0},
        {"corner 1 mm", 1, 0, 0, 0},
        {"corner 5 mm", 5, 0, 0, 0},
        {"corner 0.01 mm in", -0.01, 0, 0, 0},
        {"corner 5 mm in", -5, 0, 0, 0},
        {"beam end 0.01 mm", 0, 0.01, 0, 0},
        {"beam end 1 mm", 0, 1, 0, 0},
        {"wing turned 0.001°", 0, 0, 0.001, 0},
        {"wing turned -0.001°", 0, 0, -0.001, 0},
        {"wing turned 0.1°", 0, 0, 0.1, 0},
        {"house turned 0.001°", 0, 0, 0, 0.001},
        {"house turned 0.1°", 0, 0, 0, 0.1},
        {"house turned 1°", 0, 0, 0, 1},
        {"corner 1 mm, house turned 0.01°", 1, 0, 0, 0.01},
    };
    const auto turn = [](const TPoint2D& P, const TPoint2D& C, double Deg) {
        const double t = Deg * M_PI / 180, dx = P.X - C.X, dy = P.Y - C.Y;
        return TPoint2D{C.X + dx * std::cos(t) - dy * std::sin(t), C.Y + dx * std::sin(t) + dy * std::cos(t)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPoint2D far{mm(-50000), mm(-80000)}, west{mm(5460), mm(-455)};
        std::vector<TPoint2D> storey = {{0, 0}, {mm(3640), 0}, {mm(7280), mm(c.beamHair)}, {mm(7280), mm(5460)},
                                        {0, mm(5460)}, {0, 0}};
        std::vector<TPoint2D> face = {west, {mm(7735), mm(-455 - c.corner)}, {mm(5460), mm(1820)}, west};
        for (TPoint2D& p : face) p = turn(turn(p, west, c.wingTurn), far, c.houseTurn);
        for (TPoint2D& p : storey) p = turn(p, far, c.houseTurn);
        const double theta = (c.wingTurn + c.houseTurn) * M_PI / 180;
        const double hand = 455;
        const double hair = 0.01 + c.beamHair + 2275 * std::fabs(std::sin(c.wingTurn * M_PI / 180));
        for (const bool other : {false, true}) {
            SCOPED_TRACE(other ? "storey ring from its north-east corner" : "storey ring as made");
            std::vector<TPoint2D> ring = storey;
            if (other) ring = {storey[3], storey[4], storey[0], storey[1], storey[2], storey[3]};
            const double a = EaveOverhangA(ring, face, theta) / 100;
            EXPECT_GE(a, hand + std::min(c.corner, 0.0) - hair);
            EXPECT_LE(a, hand + std::max(c.corner, 0.0) + hair);
            EXPECT_DOUBLE_EQ(UpperEndOverhangB(ring, face, theta + M_PI) / 100, 0);
        }
    }
}

// A roof face rising from the eave line y = 0 at 5/10 over 3640 x 1820 on
// level 3 (6,250 mm), and a beam of that level along X at y = 910 with its
// top at 6,250. The face lies 0.5 y above the beam's top, so the beam holds
// the rafters where 0.5 y is within its depth plus the roof body's two
// thicknesses, y up to 2 (depth + thicknesses); its half-width band is
// 883.75 .. 936.25. Holding: the supports are the eave, the beam and the top
// edge (span 910); not: the eave and the top edge (span 1820).
TEST_F(ExtractInputs, RafterSpanSupportsAreMembersTheFaceReaches) {
    struct Case {
        double depth, top, bottom, span;
    } cases[] = {
        {240, 0, 0, 1820},    // reach 480: 455 mm below the face there is too far
        {240, 150, 100, 910}, // reach 980 with the thicknesses
        {480, 0, 0, 910},     // reach 960
        {440, 0, 0, 1820},    // reach 880 stops short of the band
    };
    for (const Case& c : cases) {
        TExtractHouse h;
        TKetaRec k{};
        k.ID = 1;
        k.SlopeNum = 500, k.SlopeDen = 1000;
        k.P1 = {0, 0}, k.P2 = {mm(3640), 0};
        h.M->Keta.Append(k);
        TRoofBodyRec body{};
        body.ID = 1;
        body.TopThickness = mm(c.top), body.BottomThickness = mm(c.bottom);
        h.M->RoofBodies.Append(body);
        TRoofFaceRec f = PlainRoofFace();
        f.KetaID = 1;
        f.FaceNo = 1;
        const int32_t i = h.M->RoofFaces.Append(f);
        f.Layer = 2;
        f.RoofBodyID = 1;
        f.PlaneA = 0, f.PlaneB = 0.5, f.PlaneC = -1, f.PlaneD = 0;  // z = 0.5 y (mm)
        h.M->RoofFaces.Append(f);
        h.Beam(0, 910, 3640, 910, 3, c.depth);
        EXPECT_NEAR(CalcRafterSpan(i, h.Run), mm(c.span), 1e-6) << c.depth << " " << c.top;
    }
}

// The common part of a horizontal square and a face rising 0.5 y where the
// face lies between the square's height and 100 above it (y 0 .. 200):
// the square over y 150 .. 250 keeps 100 x 50, whichever way either ring
// runs; over y 250 .. 350 nothing. A face falling 0.5 y the same over
// y 800 .. 1000: the square over 750 .. 850 keeps 100 x 50, over 650 .. 750
// nothing.
TEST(PlaneStripOverlap, TheBandWhereTheFaceLiesWithinTheOffset) {
    auto face = [](bool Rising, bool Ccw) {
        auto z = [Rising](double y) { return Rising ? 0.5 * y : 0.5 * (1000 - y); };
        TList_Point3D f{{0, 0, z(0)}, {1000, 0, z(0)}, {1000, 1000, z(1000)}, {0, 1000, z(1000)}, {0, 0, z(0)}};
        if (!Ccw) f.Reverse();
        return f;
    };
    auto square = [](double y, bool ccw) {
        TList_Point3D s{{0, y, 0}, {100, y, 0}, {100, y + 100, 0}, {0, y + 100, 0}, {0, y, 0}};
        if (!ccw) s.Reverse();
        return s;
    };
    for (bool rising : {true, false})
        for (bool ccw : {true, false})
            for (bool ccwFace : {true, false}) {
                const double meets = rising ? 150 : 750, misses = rising ? 250 : 650;
                TList_Face3D common;
                ASSERT_TRUE(PlaneStripOverlap(square(meets, ccw), face(rising, ccwFace), common, 100))
                    << rising << ccw << ccwFace;
                ASSERT_EQ(common.Count(), 1);
                EXPECT_NEAR(PolygonArea(common.Face(0).Count(), common.Face(0).Items()), 5000, 1e-6);
                EXPECT_FALSE(PlaneStripOverlap(square(misses, ccw), face(rising, ccwFace), common, 100))
                    << rising << ccw << ccwFace;
            }
}

// The shipped roofing master is empty: two faces name it once, instead of
// a silent allowance of 0; the row the designer enters is taken.
TEST_F(ExtractInputs, RoofingRowOrItsEmptyMasterIsNamed) {
    TExtractHouse h;
    const TRoofFaceRec f = PlainRoofFace();
    ASSERT_EQ(gMastRosuFuki->Count(), 0);
    for (int n = 0; n < 2; ++n) {
        const int32_t i = h.M->RoofFaces.Append(f);
        ExtractRoofFace(i, h.Run);
        EXPECT_TRUE(CheckRafters(i, h.Run));
    }
    ASSERT_EQ(h.Warnings.Count(), 1);
    EXPECT_EQ(h.Warnings.GetItem(0)->Code, WarningCode(TCalcWarning::EmptyMaster));
    EXPECT_EQ(h.Warnings.GetItem(0)->Detail, "屋根ふき材(MastRosuFuki.CSV)");

    TMastGeneral roofing;
    roofing.SetName("瓦葺き");
    roofing.SetText(0, "K1");
    roofing.SetFloat(0, 1600);
    const int at = gMastRosuFuki->Append(roofing);
    h.Work.Kouzou.RoofingMaterial = gMastRosuFuki->Get(at)->Code;
    h.Warnings.Clear();
    const int32_t i = h.M->RoofFaces.Append(f);
    ExtractRoofFace(i, h.Run);
    EXPECT_TRUE(CheckRafters(i, h.Run));
    gMastRosuFuki->Clear();
    const TKeisanRosu& k = *h.Root.RoofFaces.GetItem(h.Root.RoofFaces.Count() - 1);
    EXPECT_EQ(k.RoofingName, "瓦葺き");
    EXPECT_DOUBLE_EQ(k.RoofingUpliftAllow, 1600);
    EXPECT_EQ(h.Warnings.Count(), 0);
}

// A rafter or joist section is checked as entered, and one the shipped
// stock does not carry (the 15 x 15 first line of the size lists) is said
// to be a stand-in, naming the member and its size. The stock, from the
// shipped MastData.CSV: 垂木 45 x 60, 45 x 90 and 45 x 105; 根太 45 x 45,
// 45 x 60 and 45 x 105. A stock that carries no rafter or joist at all
// cannot tell, and says nothing.
TEST_F(ExtractInputs, AStandInRafterOrJoistSectionIsSaid) {
    auto diaphragms = std::make_unique<TList_MastGeneral>();
    diaphragms->Add(std::make_unique<TMastGeneral>("落とし込み", std::vector<double>{2, 1, 3.92, 0, 0, 0, 0, 0, 0, 0},
                                                   std::vector<std::string>{"J1", "", "", "", ""},
                                                   std::vector<Integer>{1, 455, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                   0));
    diaphragms->Get(0)->SetCode(50);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> held(gMastBaiFlplKoumen, std::move(diaphragms));
    auto stock = std::make_unique<TList_MastData>();
    stock->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
    ASSERT_GT(stock->Count(), 0);
    TScopedGlobal<std::unique_ptr<TList_MastData>> stocked(gMastData, std::move(stock));
    const Integer sugi = FindMaterialCode(*gMastSet, "スギ", "無等級");
    ASSERT_GE(sugi, 0);

    const struct {
        bool Rafter;
        double W, H;
        const char* Said;  // the warning's detail, "" for none
    } cases[] = {{true, 15, 15, "垂木 15×15"}, {true, 45, 60, ""},       {true, 45, 61, "垂木 45×61"},
                 {true, 44, 60, "垂木 44×60"}, {true, 45, 105, ""},      {true, 45, 45, "垂木 45×45"},
                 {false, 15, 15, "根太 15×15"}, {false, 45, 45, ""},     {false, 45, 46, "根太 45×46"},
                 {false, 45, 105, ""},          {false, 45, 90, "根太 45×90"}};
    const auto run = [&](bool Rafter, double W, double H, TExtractHouse& h) {
        if (Rafter) {
            TRoofFaceRec f = PlainRoofFace();
            f.DiaphragmCode = 50;
            f.UseRafterInfo = 255;
            f.RafterMaterialCode = sugi, f.RafterWidth = mm(W), f.RafterDepth = mm(H);
            const int32_t i = h.M->RoofFaces.Append(f);
            ExtractRoofFace(i, h.Run);
            CheckRafters(i, h.Run);
            ASSERT_NE(h.Root.RoofFaces.GetItem(0)->RafterCheck, 0);
        } else {
            const int32_t room = AddRoom(h, {{0, 0}, {910, 0}, {910, 1820}, {0, 1820}}, 2, 0);
            TRoomRec r = h.M->Rooms[room];
            r.FloorSpec = 50, r.JoistDirMark = 255;
            r.MatCode = sugi, r.Length1 = mm(W), r.Length2 = mm(H);
            h.M->Rooms[room] = r;
            ExtractRoom(room, h.Run);
            CheckRoomJoists(room, h.Run);
            ASSERT_NE(h.Root.Rooms.GetItem(0)->JoistCheck, 0);
        }
    };
    const auto said = [](const TExtractHouse& h) {
        std::vector<std::string> v;
        for (int32_t n = 0; n < h.Warnings.Count(); ++n)
            if (h.Warnings.GetItem(n)->Is(TCalcWarning::StandInSection)) v.push_back(h.Warnings.GetItem(n)->Detail);
        return v;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rafter ? "rafter " : "joist ") + std::to_string(c.W) + " x " + std::to_string(c.H));
        TExtractHouse h;
        h.Work.Kouzou.Youto = 0;
        ASSERT_NO_FATAL_FAILURE(run(c.Rafter, c.W, c.H, h));
        EXPECT_EQ(said(h), *c.Said ? std::vector<std::string>{c.Said} : std::vector<std::string>{});
    }
    // A stock of neither member: no word, the check as before.
    gMastData->Clear();
    for (bool rafter : {true, false}) {
        TExtractHouse h;
        ASSERT_NO_FATAL_FAILURE(run(rafter, 15, 15, h));
        EXPECT_TRUE(said(h).empty());
    }
}

}  // namespace

namespace {

TMastGeneral BraceDiaphragmRow(Integer Code, Integer MinWidth, double Mult) {
    TMastGeneral r("火打ち構面", {1000, Mult, 0, 0, 0, 0, 0, 0, 0, 0}, {"", "", "", "", ""},
                   {1, MinWidth, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
    r.SetCode(Code);
    return r;
}

// Two braces of a region with multipliers 0.5 (90 mm wide) and 1.0 (120 mm
// wide, the second row applying too): the region takes their mean 0.75, or
// the smaller 0.5 with "火打ち構面倍率".
TEST_F(ExtractInputs, BraceRegionMeanOrLeastMultiplier) {
    for (bool least : {false, true}) {
        TExtractHouse h;
        h.Env.HiucKMenMin = least;
        auto rows = std::make_unique<TList_MastGeneral>();
        rows->Add(std::make_unique<TMastGeneral>(BraceDiaphragmRow(0, 0, 0.5)));
        rows->Add(std::make_unique<TMastGeneral>(BraceDiaphragmRow(1, 100, 1.0)));
        TScopedGlobal<std::unique_ptr<TList_MastGeneral>> masters(gMastBaiHiuKoumen, std::move(rows));
        for (double width : {90.0, 120.0}) {
            THiuchiRec b{};
            b.Floor = 2;
            b.MasterCode = -1;
            b.Width = mm(width), b.Depth2 = mm(90);
            const double x = width * 10;
            b.Line = {{mm(x), mm(100)}, {mm(x + 600), mm(700)}};
            ExtractHorizontalBrace(h.M->Hiuchi.Append(b), h.Run);
        }
        TPerimeterRec plane{};
        plane.RegionKind = 5;  // brace plane
        plane.Floor = 2;
        TBraceRegion region;
        region.No = h.M->Perimeters.Append(plane);
        region.Polygon = {{0, 0}, {mm(3640), 0}, {mm(3640), mm(3640)}, {0, mm(3640)}, {0, 0}};
        ExtractBraceRegions(h.Run, {region}, 2);
        const TKeisanHiucKouM& k = *h.Root.BraceRegions.GetItem(0);
        EXPECT_EQ(k.BraceCount, 2);
        EXPECT_NEAR(k.Area, 3.64 * 3.64, 1e-7);
        EXPECT_NEAR(k.TributaryArea, 3.64 * 3.64 / 2, 1e-6);
        EXPECT_DOUBLE_EQ(k.RegionMultiplier, least ? 0.5 : 0.75);
        EXPECT_EQ(k.Storey, 2);
        EXPECT_EQ(k.RegionSymbol, h.Env.HKouMHeader + "1");
    }
}

}  // namespace
