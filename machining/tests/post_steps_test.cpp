// The column and strut steps and the wall framing of the machining build.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/roof_settings.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/reversed_plan.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;
constexpr double cPi = std::numbers::pi;

class PostSteps : public ::testing::Test {
protected:
    void SetUp() override { Levels(*model); }
    std::unique_ptr<TNCSet> Set(uint8_t Kind) { return Settings(folder, Kind); }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-posts-"};
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

// --- Wall framing -----------------------------------------------------------

TEST(WallFramingAngles, RangesInTenthsOfADegree) {
    struct Case {
        double Deg;
        bool Outside45To225, In135To315;
    };
    const Case cases[] = {{0, true, false},     {44.9, true, false},  {45, false, false},  {90, false, false},
                          {134.9, false, false}, {135, false, true},   {180, false, true},  {224.9, false, true},
                          {225, true, true},    {314.9, true, true},  {315, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(AngleOutside45To225(c.Deg * cPi / 180), c.Outside45To225) << c.Deg;
        EXPECT_EQ(AngleIn135To315(c.Deg * cPi / 180), c.In135To315) << c.Deg;
    }
}

TEST_F(PostSteps, LintelAgainstItsWallIsTurnedAndExtendedAtBothEnds) {
    TWallRec w{};
    w.FloorLo = w.FloorHi = 1;
    w.Thickness = 10500;
    w.P1 = {0, 0};
    w.P2 = {364000, 0};  // west to east
    const int32_t wi = AddWall(Model(), w, 0, false, std::span<const TPoint2D>{});
    const Integer wallId = model->Walls[wi].ID;
    THagaraRec h{};
    h.FrameKind = 1;  // window lintel
    h.WallID = wallId;
    h.FloorLo = h.FloorHi = 1;
    h.Width = 10500;
    h.Depth = 4500;
    h.Z1 = h.Z2 = 200000;
    h.P1 = {200000, 0};  // east to west, 1,000 mm
    h.P2 = {100000, 0};
    const int32_t hi = AddHagara(*model, h, false, false, false, false);
    auto set = Set(1);
    set->EnvIni->FrameClear2 = 1000;  // 窓台マグサｸﾘｱ2 10 mm
    set->EnvIni->FrameClear1 = 0;
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseHagara, hi), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 25);
    EXPECT_NEAR(kako->Length, 102000, 1e-6);
    EXPECT_NEAR(kako->StartExtension, 1000, 1e-6);
    EXPECT_NEAR(kako->EndExtension, 1000, 1e-6);
    EXPECT_NEAR(kako->StockLength, 102000, 1e-6);
    EXPECT_NEAR(V(kako->StartPt.X), 100000, 1e-6);  // 1800 lies in [1350, 3149]: ends exchanged
    EXPECT_NEAR(V(kako->EndPt.X), 200000, 1e-6);
    EXPECT_EQ(kako->WallReversed, 1);  // the wall's 0 is below 450
    TGridNameRec a{}, b{};
    MakeGridName(Model(), w.P1, a);
    MakeGridName(Model(), w.P2, b);
    EXPECT_EQ(std::memcmp(&kako->WallStartGridName, &b, sizeof b), 0);
    EXPECT_EQ(std::memcmp(&kako->WallEndGridName, &a, sizeof a), 0);
}

TEST_F(PostSteps, FramingWithoutItsWallKeepsOnlyTheHeader) {
    THagaraRec h{};
    h.FrameKind = 0;
    h.WallID = 999;
    h.FloorLo = 1;
    h.FloorHi = 2;
    h.Width = 3000;
    h.Depth = 10500;
    h.P1 = h.P2 = {91000, 0};
    const int32_t hi = AddHagara(Model(), h, false, false, false, false);
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseHagara, hi), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 20);
    EXPECT_EQ(kako->Length, 0);
    EXPECT_EQ(kako->WallReversed, 0);
}

TEST(WallFramingBraceCut, FiguresAndTheZeroRunMend) {
    std::array<double, 5> f{};
    // A 45-degree brace 90 mm deep with no clearances: the cut is half the
    // depth across each face.
    const double d = BraceEndCutFigures(91000, 91000, 9000, 0, 0, f);
    EXPECT_NEAR(d, 0, 1e-9);
    EXPECT_EQ(f[1], 4500);
    EXPECT_EQ(f[3], 4500);
    EXPECT_EQ(f[0], 4500);  // e / a x b
    EXPECT_EQ(f[2], 4500);
    // No run, or no rise: zero figures instead of a division by zero.
    EXPECT_EQ(BraceEndCutFigures(0, 91000, 9000, 0, 0, f), 0);
    EXPECT_EQ(f[0] + f[1] + f[2] + f[3] + f[4], 0);
    EXPECT_EQ(BraceEndCutFigures(91000, 0, 9000, 0, 0, f), 0);
}

TEST_F(PostSteps, BraceOfNoPlanLengthGetsItsHeaderWithoutACut) {
    TWallRec w{};
    w.FloorLo = w.FloorHi = 1;
    w.P1 = {0, 0};
    w.P2 = {182000, 0};
    const int32_t wi = AddWall(Model(), w, 0, false, std::span<const TPoint2D>{});
    THagaraRec h{};
    h.FrameKind = 7;
    h.WallID = model->Walls[wi].ID;
    h.FloorLo = 1;
    h.FloorHi = 2;
    h.Width = 4500;
    h.Depth = 9000;
    h.P1 = h.P2 = {91000, 0};
    const int32_t hi = AddHagara(*model, h, false, false, false, false);
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseHagara, hi), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 15);
    for (double v : kako->EndValues.BraceCut) EXPECT_EQ(v, 0);
    EXPECT_NEAR(kako->Length, 280000, 1e-6);  // storey 1 to storey 2
}

// --- Header steps -----------------------------------------------------------

TEST_F(PostSteps, LevelMarksOfATwoStoreyColumn) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    auto set = Set(1);
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako);
    b.BuildColumnLevelMarks(1, 2, 0, 0);
    ASSERT_EQ(kako->LevelMarkCount, 4);
    const struct {
        double Height;
        const char* Name;
    } want[] = {{0, "土台天"}, {0, ""}, {280000, "2階梁天"}, {280000, ""}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(V(kako->LevelMarks[i].MarkHeight), want[i - 1].Height, 1e-6) << i;
        EXPECT_EQ(kako->LevelMarks[i].MarkName.str(), want[i - 1].Name) << i;
    }
    EXPECT_EQ(LevelMarkName(Model(), 0), "GL");
    EXPECT_EQ(LevelMarkName(Model(), 3), "R階梁天");
    EXPECT_EQ(LevelMarkName(Model(), 2), "2階梁天");
}

TEST(OrientSection, QuadrantsSwapWidthAndDepth) {
    struct Case {
        double Angle;
        bool Swapped;
    };
    for (const Case c : {Case{0, false}, Case{450, true}, Case{900, true}, Case{1800, false}}) {
        Double w = 0, h = 0, a = 0;
        OrientPointMemberSection(w, h, a, c.Angle, 12000, 10500);
        EXPECT_EQ(w, c.Swapped ? 12000 : 10500) << c.Angle;
        EXPECT_EQ(h, c.Swapped ? 10500 : 12000) << c.Angle;
    }
}

TEST_F(PostSteps, EndCodesGoToTheirSideSlots) {
    auto set = Set(1);
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako);
    const std::array<Byte, 2> codes{23, 7};
    b.SplitEndCodes(1, codes);
    EXPECT_EQ(kako->EndCodeDigits[1][3], 3);  // end 1, side 2
    EXPECT_EQ(kako->EndCodeDigits[2][1], 7);  // tens 0: side 1
    kako->Clear();
    kako->Reversed = 255;
    b.SplitEndCodes(1, codes);
    EXPECT_EQ(kako->EndCodeDigits[1][1], 3);
    EXPECT_EQ(kako->EndCodeDigits[2][3], 7);
}

TEST_F(PostSteps, HoldDownSpacingsCountFromThePosition) {
    auto hd = std::make_unique<TList_MastGeneral>();
    auto row = std::make_unique<TMastGeneral>();
    row->Code = 5;
    row->Ints[10] = 0;
    row->Ints[3] = 100;  // tenths of a millimetre
    row->Ints[4] = 0;
    row->Ints[5] = 150;
    hd->Add(std::move(row));
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> master(gMastHoleDown, std::move(hd));
    const int32_t c = AddColm(Model(), ColumnRec({91000, 91000}, 1), false);
    const Integer id = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, c));
    THoldDownRec h{};
    h.HardwareCode = 5;
    h.UpperColumnID = id;  // first member: counted upwards
    h.P = 0;
    h.Position = {91000, 91000 - 8000};  // outside one face
    AddHoldDown(Model(), h);
    auto set = Set(1);
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, c), *kako);
    kako->MemberId = id;
    kako->StartPt = {91000, 91000};
    kako->Width = kako->Height = 10500;
    kako->Length = 280000;
    b.AddColumnHoldDownHoles();
    ASSERT_EQ(kako->HoleCount, 2);
    EXPECT_NEAR(V(kako->Holes[1].X), 1000, 1e-6);
    EXPECT_NEAR(V(kako->Holes[2].X), 2500, 1e-6);
    EXPECT_EQ(kako->Holes[1].HoleClass, 3);
    EXPECT_EQ(kako->Holes[1].Mark, 6);
    EXPECT_NEAR(V(kako->Holes[1].Radius), 600, 1e-6);
}

// A hold-down stands on the face of the post the plan's compass gives,
// its hole offset along that face by what the input stepped it aside,
// whatever the post's angle. The input steps the hardware out from the
// centre along a plan axis (half the post plus the master's distance,
// here 150 mm in all) and aside along the face. A 105 x 105 post at
// (910, 910) mm; the master row drills one hole 100 mm up.
//   - East at 30 degrees: the turned outline's first face the point lies
//     beyond is its south face (150 cos 60 = 75 > 52.5), 150 sin 60 =
//     129.9 mm off that face's centre, off the 105 mm post; by the compass
//     it is the east face, on its centre.
//   - At 2 degrees south, on the turned face the point lies 150 sin 2 =
//     5.2 mm aside; by the compass 0, so the tally's lag screws count.
//   - Aside by 20 or 30 mm: that offset; aside by 80 mm, past the face's
//     end (52.5 mm): at the end, within the post.
//   - A 105 x 210 post turned 90 degrees lays 210 mm along X: east 200 mm
//     out it stands 200 - 105 = 95 mm beyond its east face, 30 mm aside.
//   - A point 30 mm east of the centre lies within the post: no hole.
TEST_F(PostSteps, HoldDownHolesTakeTheFaceByThePlansCompass) {
    auto hd = std::make_unique<TList_MastGeneral>();
    auto row = std::make_unique<TMastGeneral>();
    row->Code = 5;
    row->Ints[3] = 1000;  // tenths of a millimetre
    hd->Add(std::move(row));
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> master(gMastHoleDown, std::move(hd));
    struct Case {
        double Angle, Width, Depth, Dx, Dy;  // tenths of a degree; mm
        bool Drilled;
        Byte Face;  // 0 S, 1 E, 2 N, 3 W
        double Along;  // mm
    };
    const Case cases[] = {
        {0, 105, 105, 150, 0, true, 1, 0},       {300, 105, 105, 150, 0, true, 1, 0},
        {20, 105, 105, 0, -150, true, 0, 0},     {450, 105, 105, 0, 150, true, 2, 0},
        {300, 105, 105, 150, 20, true, 1, 20},   {450, 105, 105, -150, -30, true, 3, 30},
        {300, 105, 105, 80, -150, true, 0, 52.5}, {-20, 105, 105, -150, 0, true, 3, 0},
        {900, 105, 210, 200, 30, true, 1, 30},   {2700, 105, 210, 0, -150, true, 0, 0},
        {300, 105, 105, 30, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        model->Columns.Clear();
        model->HoldDowns.Clear();
        TColmRec col = ColumnRec({91000, 91000}, 1);
        col.Width = c.Width * 100;
        col.Depth = c.Depth * 100;
        col.Angle = c.Angle;
        const int32_t at = AddColm(Model(), col, false);
        THoldDownRec h{};
        h.HardwareCode = 5;
        h.UpperColumnID = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, at));
        h.Position = {91000 + c.Dx * 100, 91000 + c.Dy * 100};
        AddHoldDown(Model(), h);
        auto set = Set(1);
        kako->Clear();
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, at), *kako), 0) << c.Angle;
        int holes = 0;
        for (int i = 1; i <= kako->HoleCount; ++i) {
            const THoleRec r = kako->Holes[i];
            if (r.HoleClass != 3) continue;
            ++holes;
            EXPECT_EQ(r.Face, c.Face) << c.Angle << " " << c.Dx << "," << c.Dy;
            EXPECT_NEAR(V(r.Y), c.Along * 100, 1e-6) << c.Angle << " " << c.Dx << "," << c.Dy;
            EXPECT_NEAR(V(r.X), 10000, 1e-6);
        }
        EXPECT_EQ(holes, c.Drilled ? 1 : 0) << c.Angle << " " << c.Dx << "," << c.Dy;
    }
}

// --- Tenon bolt holes -------------------------------------------------------

// The band lies around the tenon's middle across the partner, and along it
// over the tenon's length: from the partner's start at a foot, down from its
// far end at a head. The sill's record keeps its length in millimetres
// (3640), the bolt spacings are hundredths: at the head the band runs over
// [364000 - 9000, 364000], so a bolt 3600 mm along is drilled, at X = 364000
// - 360000 + 280000 = 284000, and one 30 mm along lies far outside it.
TEST_F(PostSteps, TenonBoltHolesLieInTheBandAroundTheTenonMiddle) {
    // An existing machine file without a tenon table: the built-in rows,
    // 79 mm for a 105 mm column.
    TStringList empty;
    empty.Add(";");
    empty.SaveToFile(folder.Path() + "machine.ini");
    const int32_t s = AddSill(Model(), SillRec({0, 0}, {364000, 0}));
    const Integer sillId = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, s));
    struct Case {
        bool AtHead;
        double Tolerance, Candidate, Spacing;
        bool Drilled;
        double X;
    };
    // Half 39.5 mm (79 / 2): with no tolerance only that place; with 3 mm
    // the band [36.5, 42.5].
    const Case cases[] = {{false, 0, 3950, 3000, true, -3000},   {false, 0, 4100, 3000, false, 0},
                          {false, 300, 4100, 3000, true, -3000}, {false, 300, 4300, 3000, false, 0},
                          {false, 300, 3650, 3000, true, -3000}, {false, 300, 3600, 3000, false, 0},
                          {true, 0, 3950, 360000, true, 284000}, {true, 0, 3950, 3000, false, 0},
                          {true, 0, 3950, 354000, false, 0}};
    for (const Case& c : cases) {
        auto set = Set(1);
        ASSERT_GT(set->HozoSet->Rows.Count(), 0);
        set->EnvIni->HozoBoltTolerance = c.Tolerance;
        model->Bolts.Clear();
        const std::array<Double, 6> spacings{c.Spacing, 0, 0, 0, 0, 0};
        AddBolt(Model(), 1, sillId, 2, 31, spacings, {-c.Candidate, 0});
        kako->Clear();
        kako->Width = kako->Height = 10500;
        kako->Length = 280000;
        TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako);
        TKanaRec joint{};
        joint.Code = 20;
        joint.Partner = sillId;
        joint.Real161 = 9000;
        b.AddTenonBoltHoles(c.AtHead, {0, 0}, joint);
        ASSERT_EQ(kako->HoleCount, c.Drilled ? 1 : 0) << c.AtHead << " " << c.Tolerance << " " << c.Candidate << " "
                                                       << c.Spacing;
        if (c.Drilled) {
            EXPECT_NEAR(V(kako->Holes[1].X), c.X, 1e-6);
            EXPECT_NEAR(V(kako->Holes[1].Y), c.Candidate, 1e-6);
        }
    }
}

// --- Post top cuts ----------------------------------------------------------

TEST(PostTopSide, DownhillDirectionPicksTheSide) {
    const struct {
        double Deg;
        int Side;
    } cases[] = {{45, 3}, {135, 4}, {225, 1}, {315, 2}, {350, 2}, {0, 2}, {44.9, 2}, {134.9, 3}};
    for (const auto& c : cases) EXPECT_EQ(PostTopSideOfDirection(c.Deg * cPi / 180), c.Side) << c.Deg;
}

TEST_F(PostSteps, RoofFaceAtTheEndOfTheTableCutsNoSide) {
    TScopedGlobal<TClear> clear(gRoofClearance);
    gRoofClearance.RoofSpec = 2;
    // One face over the post and nothing after it in the table.
    TRoofFaceRec f{};
    f.Layer = 0;
    f.Floor = 2;
    f.RoofBodyID = 1;
    f.PlaneB = -0.5;  // z = 0.5 y (mm)
    f.PlaneC = 1;
    f.PointCount = 4;
    const TPoint2D ring[5] = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
    model->RoofFaces.Append(f);
    auto set = Set(1);
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako);
    kako->StartPt = {182000, 182000};
    kako->Width = kako->Height = 10500;
    b.BuildPostTopCuts(1, 400000);
    for (int e = 1; e <= 8; ++e) EXPECT_EQ(kako->PostTopCut.TopCutOn[e], 0) << e;
    // A byte of 0 leaves the block untouched even with cuts possible.
    kako->PostTopCut.TopCutRun[1] = 7;
    b.BuildPostTopCuts(0, 400000);
    EXPECT_EQ(kako->PostTopCut.TopCutRun[1], 7);
}

// --- Face joints ------------------------------------------------------------

TEST_F(PostSteps, HousedBeamEndingInAColumnOpensOneLevel) {
    const int32_t c = AddColm(Model(), ColumnRec({91000, 91000}, 1), false);
    const Integer columnId = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, c));
    const std::array<Double, 7> values{};
    const Integer housing = AddKanaRec(Model(), columnId, 19, 0, values, 0, 0, 1500, 0, 0, 0, 0, 0);
    const int32_t bi = AddBeam(Model(), BeamRec({91000, 91000}, {273000, 91000}), 0, 0);
    TBeamRec beam = model->Beams[bi];
    beam.JointNo1 = housing;
    model->Beams[bi] = beam;
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, c), *kako), 0);
    // The beam's top is the column's top: a side joint, not one on the top.
    ASSERT_EQ(kako->MidJointCount, 1);
    const TMidJointRec& mj = kako->MidJoints[1];
    EXPECT_NEAR(V(mj.Pos), 280000, 1e-6);
    EXPECT_NEAR(V(mj.Value0), 280000 - 24000, 1e-6);
    int used = 0;
    for (size_t f = 0; f < 4; ++f) {
        if (mj.FaceUsed.get(f) == 0) continue;
        ++used;
        EXPECT_EQ(mj.FaceJoint.get(f).Code, 19);
        EXPECT_NEAR(mj.PartnerLevel.get(f), 280000, 1e-6);
        EXPECT_NEAR(mj.PartnerDepth.get(f), 24000, 1e-6);
    }
    EXPECT_EQ(used, 1);
    for (size_t f = 0; f < 4; ++f) EXPECT_EQ(kako->ColmTop.Used[f], 0);
}

// The bearer is the beam whose underside is the column top (120 mm wide
// here), not the deeper beam ending on it, which is recorded on the face it
// enters: it comes up from the south, so the post's south side, face 0
// (side 1 of the footprint, which faces the plan's south).
TEST_F(PostSteps, BeamOnTheColumnTopIsTheBearer) {
    const int32_t c = AddColm(Model(), ColumnRec({182000, 182000}, 1), false);
    TBeamRec bearer = BeamRec({0, 182000}, {364000, 182000});
    bearer.Z = 24000;
    bearer.Width = 12000;
    AddBeam(Model(), bearer, 0, 0);
    TBeamRec deep = BeamRec({182000, 0}, {182000, 182000});
    deep.Z = 24000;
    deep.Depth = 30000;
    const int32_t di = AddBeam(Model(), deep, 0, 0);
    TBeamRec d = model->Beams[di];
    d.JointNo2 = AddKanaRec(Model(), MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, 1)), 2, 0, std::array<Double, 7>{}, 0, 0, 0, 0,
                            0, 0, 0, 0);
    model->Beams[di] = d;
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, c), *kako), 0);
    ASSERT_NE(kako->ColmTop.Used[0], 0);
    for (size_t f = 1; f < 4; ++f) EXPECT_EQ(kako->ColmTop.Used[f], 0) << f;
    EXPECT_EQ(kako->ColmTop.Member[0], MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, di)));
    EXPECT_NEAR(kako->ColmTop.Values[0][ctBearerWidth], 12000, 1e-6);
    EXPECT_NEAR(kako->ColmTop.Values[0][ctSeat], 0, 1e-6);
    EXPECT_NEAR(kako->ColmTop.Values[0][ctCutDepth], 6000, 1e-6);
}

// A housed (大入れ) beam whose top is 10 mm above the column foot: its housing
// reaches the column unless its upper allowance (上まくり, the joint record's
// first value) takes that 10 mm away; the third value is no allowance.
TEST_F(PostSteps, HousingAtTheColumnFootKeepsItsUpperAllowance) {
    struct {
        int Slot;
        bool Recorded;
    } const cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        TScopedModel fresh;
        Levels(*fresh);
        const int32_t col = AddColm(Model(), ColumnRec({91000, 91000}, 1), false);
        const Integer columnId = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, col));
        std::array<Double, 7> values{};
        values[static_cast<size_t>(c.Slot)] = 1500;
        TBeamRec low = BeamRec({91000, 91000}, {273000, 91000}, 1);
        low.Z = 1000;
        const int32_t bi = AddBeam(Model(), low, 0, 0);
        TBeamRec beam = fresh->Beams[bi];
        beam.JointNo1 = AddKanaRec(Model(), columnId, 19, 0, values, 2000, 0, 0, 0, 0, 0, 0, 0);
        fresh->Beams[bi] = beam;
        auto set = Set(1);
        EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, col), *kako), 0);
        EXPECT_EQ(kako->MidJointCount, c.Recorded ? 1 : 0) << c.Slot;
    }
}

// Two beams ending on a post at different heights, each bolted to it by a
// 片引きボルト 120 mm below its top: the east one (identifier 1) at the
// post's top, its top 3,300 − 500 = 2,800 mm over the post's foot, the
// north one (identifier 2) 300 mm lower, 2,500 mm. The post's side joints
// go up it, the lower level first; its holes come in the beams' address
// order. So the plan file written last record first, as another program
// may write it, gives the same machining data: level 1 the north beam's,
// level 2 the east one's, the first hole the east beam's and the second
// the north one's, each way twice over.
TEST_F(PostSteps, BoltedBeamsGiveTheirJointsAndHolesInAddressOrder) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> kata(gMastKataBolt, std::make_unique<TList_MastGeneral>());
    auto* k1 = gMastKataBolt->Get(gMastKataBolt->Add(std::make_unique<TMastGeneral>()));
    k1->Code = 3;
    k1->SetInt(1, 12);
    const int32_t c = AddColm(Model(), ColumnRec({182000, 182000}, 1), false);
    const Integer columnId = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, c));
    TBeamRec north = BeamRec({182000, 364000}, {182000, 182000});
    north.Z = -30000;
    for (const TBeamRec& rec : {BeamRec({364000, 182000}, {182000, 182000}), north}) {
        const int32_t bi = AddBeam(Model(), rec, 0, 0);
        TBeamRec b = model->Beams[bi];
        b.JointNo2 = AddKanaRec(Model(), columnId, 2, 0, std::array<Double, 7>{}, 0, 0, 0, 0, 0, 0, 0, 0);
        model->Beams[bi] = b;
        TShikuEndRec r = EndBolts(MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, bi)), 1);
        SetEndBolt(r, 0, columnId, kEndBoltKatabiki, 3);
        r.Height.set(0, 12000);
        model->ShikuEnds.Append(r);
    }
    auto set = Set(1);
    for (const bool reversed : {false, true, false, true}) {
        if (reversed != (V(model->Beams[1].ID) == 2)) ReversePlanTables(Model());
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako), 0) << reversed;
        ASSERT_EQ(kako->MidJointCount, 2) << reversed;
        EXPECT_NEAR(V(kako->MidJoints[1].Pos), 250000, 1e-6) << reversed;
        EXPECT_NEAR(V(kako->MidJoints[2].Pos), 280000, 1e-6) << reversed;
        ASSERT_EQ(kako->HoleCount, 2) << reversed;
        const THoleRec &east = kako->Holes[1], &up = kako->Holes[2];
        EXPECT_NEAR(V(east.X), 280000, 1e-6) << reversed;
        EXPECT_NEAR(V(up.X), 250000, 1e-6) << reversed;
        EXPECT_NE(V(east.Face), V(up.Face)) << reversed;
        for (const THoleRec* h : {&east, &up}) EXPECT_NEAR(V(h->Z), 12000, 1e-6) << reversed;
    }
}

TEST_F(PostSteps, ThroughRailsFillTheirTableAndTheBuildGoesOn) {
    const int32_t c = AddColm(Model(), ColumnRec({91000, 91000}, 1), false);
    TNukiInfoRec line{};
    line.ID = 7;
    line.Kind = 0;
    line.P1 = {182000, 91000};  // drawn westwards: turned before use
    line.P2 = {0, 91000};
    model->NukiInfo.Append(line);
    for (int i = 0; i < 31; ++i) {
        TNukiRec rail{};
        rail.InfoID = 7;
        rail.Level = 1;
        rail.Z = 30000 + 5000 * i;
        rail.Width = 1500;
        rail.Depth = 10500;
        model->Nuki.Append(rail);
    }
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, c), *kako), KakoBit(NukiTableFull));
    ASSERT_EQ(kako->ColmNukiCount, 30);
    const TNukiPassRec p = kako->ColmNuki[1];
    EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(p.Faces)), 2);  // in one face and out of the opposite
    EXPECT_NEAR(p.Height, 30000, 1e-6);
    EXPECT_NEAR(p.Width, 1500, 1e-6);
    EXPECT_NEAR(p.EndDist, 0, 1e-6);
}

TEST_F(PostSteps, RoofPlanesBoundingTheHeadCutOneSide) {
    TScopedGlobal<TClear> clear(gRoofClearance);
    gRoofClearance.RoofSpec = 2;
    TRoofBodyRec body{};
    body.ID = 1;
    model->RoofBodies.Append(body);
    TKetaRec keta{};
    keta.ID = 3;
    keta.SlopeNum = 5;  // 5 寸 pitch
    keta.SlopeDen = 10;
    model->Keta.Append(keta);
    const TPoint2D ring[5] = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}, {0, 0}};
    // The face rises northwards, z = y / 2 (mm); the planes over and under
    // the head follow it in the table, 200 mm higher and 100 mm lower.
    auto face = [&](Byte Layer, Byte Body, double D) {
        TRoofFaceRec f{};
        f.Layer = Layer;
        f.RoofBodyID = Body;
        f.KetaID = 3;
        f.PlaneB = -0.5;
        f.PlaneC = 1;
        f.PlaneD = D;
        f.PointCount = 4;
        for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
        return model->RoofFaces.Append(f);
    };
    face(0, 1, 0);
    face(1, 1, -200);
    const int32_t below = face(1, 1, 100);
    auto set = Set(1);
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, 1), *kako);
    kako->StartPt = {182000, 182000};
    kako->Width = kako->Height = 10500;
    b.BuildPostTopCuts(1, 100000);
    // Side 1 runs eastwards along y = 1,767.5 mm, where the face stands at
    // 883.75 mm: 116.25 mm to cut, over 232.5 mm of run at 5 in 10.
    const TPostTopCutGroup& g = kako->PostTopCut;
    EXPECT_EQ(g.TopCutOn[1], 255);
    EXPECT_EQ(g.TopCutKind[1], 0);
    EXPECT_NEAR(g.TopCutRise[1], 11625, 1e-6);
    EXPECT_NEAR(g.TopCutRun[1], 23250, 1e-6);
    EXPECT_NEAR(g.TopCutPitch[1], 500, 1e-6);
    for (int e = 2; e <= 8; ++e) EXPECT_EQ(g.TopCutOn[e], 0) << e;
    // The plane under the head belongs to another roof: no cut.
    TRoofFaceRec f = model->RoofFaces[below];
    f.RoofBodyID = 2;
    model->RoofFaces[below] = f;
    kako->Clear();
    kako->StartPt = {182000, 182000};
    kako->Width = kako->Height = 10500;
    b.BuildPostTopCuts(1, 100000);
    EXPECT_EQ(kako->PostTopCut.TopCutOn[1], 0);
}

}  // namespace
