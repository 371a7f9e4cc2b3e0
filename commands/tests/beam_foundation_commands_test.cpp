// Beams, sills, foundations, mat foundations and dampers entered through the
// command harness as a user would. Expected figures are worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/beams/beam_foundation_commands.h"
#include "commands/lines/horizontal_member_input.h"
#include "core/operations/step_fields.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace beam_foundation_commands_test {

namespace {

constexpr double kLevel1 = 50000, kLevel2 = 340000;

bool Has(const std::vector<std::string>& Texts, const std::string& Text) {
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}
bool Answered(const std::vector<uint8_t>& Results, uint8_t Result) {
    return std::find(Results.begin(), Results.end(), Result) != Results.end();
}

// The 3640 x 2730 box: four 管柱 from storey 1 to storey 2, heads at level 2.
class BeamFoundationTest : public ::testing::Test {
protected:
    BeamFoundationTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, kLevel1, kLevel2, 630000, 630000, 630000, 630000};
    }

    int32_t AddColumn(const TPoint2D& Pos, double Size = 10500) {
        TColmRec c{};
        c.Pos = c.RefPoint = Pos;
        c.Width = c.Depth = Size;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Flags = kFlagDisplayed;
        const int32_t k = AddColm(*H.Model, c, false);
        H.Model->Columns[k].Flags = H.Model->Columns[k].Flags | kFlagDisplayed;
        return k;
    }
    void AddBox() {
        for (const TPoint2D& p : kCorners) AddColumn(p);
    }
    int32_t AddStripFoundation(const TPoint2D& A, const TPoint2D& B, double Width = 12000) {
        TNunoKisoRec f{};
        f.Width = Width;
        f.Line = {A, B};
        const int32_t k = AddNunoKiso(*H.Model, f);
        H.Model->NunoKiso[k].Flags = H.Model->NunoKiso[k].Flags | kFlagDisplayed;
        return k;
    }
    void AddMat(const TPoint2D& A, const TPoint2D& B) {
        TBetaKisoRec r{};
        r.P1 = A;
        r.P2 = B;
        AddBetaKiso(*H.Model, r);
    }
    static TBeamInputValues Beam(double Width, double Depth, double Top = 0) {
        TBeamInputValues v;
        v.Width = Width;
        v.Height = Depth;
        v.TopHeight = Top;
        return v;
    }
    void TwoPoints(TOpeType Op, const TPoint2D& A, const TPoint2D& B) {
        H.Start(Op);
        H.Click(A);
        H.Click(B);
    }

    static constexpr TPoint2D kCorners[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    TCommandHarness H;
    TStepFields S{H.Step()};
};

TEST_F(BeamFoundationTest, BeamAlongTheBoxSettlesTheColumnHeadsUnderIt) {
    AddBox();
    H.ChangeFloor(2);
    H.Panel.Queue(Beam(10500, 24000));
    H.ClearRecords();
    TwoPoints(cOpBeam_Inp, {0, 0}, {364000, 0});
    ASSERT_EQ(H.Model->Beams.Count(), 1);
    const TBeamRec b = H.Model->Beams[1];
    EXPECT_NEAR(+std::min(+b.Line.P1.X, +b.Line.P2.X), 0, 1e-6);
    EXPECT_NEAR(+std::max(+b.Line.P1.X, +b.Line.P2.X), 364000, 1e-6);
    EXPECT_NEAR(+b.Line.P1.Y, 0, 1e-6);
    EXPECT_DOUBLE_EQ(+b.Width, 10500);
    EXPECT_DOUBLE_EQ(+b.Depth, 24000);
    EXPECT_EQ(H.Panel.Titles.back(), "梁の入力");
    // The columns under the beam carry it: heads at level 2 - 240 mm.
    for (int32_t c : {1, 2}) EXPECT_NEAR(+H.Model->Columns[c].Z2, -24000, 1e-6) << c;
    for (int32_t c : {3, 4}) EXPECT_NEAR(+H.Model->Columns[c].Z2, 0, 1e-6) << c;
    EXPECT_TRUE(Answered(H.ResultsSince(0), crModelChanged));
    EXPECT_TRUE(H.Core.ContinuousEnabled());
}

TEST_F(BeamFoundationTest, BeamOnTheFirstStoreyIsRefused) {
    AddBox();
    H.ChangeFloor(1);
    H.Panel.Queue(Beam(10500, 24000));
    H.ClearRecords();
    TwoPoints(cOpBeam_Inp, {0, 0}, {364000, 0});
    EXPECT_TRUE(Has(H.Messages(), "この階には入力できません"));
    EXPECT_EQ(H.Model->Beams.Count(), 0);
    EXPECT_EQ(H.Panel.Pending(), 1);
    for (int32_t c = 1; c <= 4; ++c) EXPECT_NEAR(+H.Model->Columns[c].Z2, 0, 1e-6);
}

TEST_F(BeamFoundationTest, CancelledBeamPageKeepsThePoints) {
    H.ChangeFloor(2);
    H.Panel.QueueCancel();
    TwoPoints(cOpBeam_Inp, {0, 0}, {364000, 0});
    EXPECT_EQ(H.Model->Beams.Count(), 0);
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_NEAR(+S.Pt2.X, 364000, 1e-6);
}

TEST_F(BeamFoundationTest, BeamBetweenColumnsLiesFlushWithTheChosenFace) {
    struct TCase {
        double CursorY;
        int Side;
        double BeamY;
    } cases[] = {
        {50000, 1, -750},   // face +52.5 mm less half of 120 mm
        {0, 0, 0},          // on the column line
        {-50000, -1, 750},  // face -52.5 mm plus half of 120 mm
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Side);
        H.Model->Beams.SetCount(0);
        H.Model->Columns.SetCount(0);
        AddColumn({0, 0});
        AddColumn({364000, 0});
        H.ChangeFloor(2);
        H.Start(cOpBeam_CtoC);
        H.Click({0, 0});
        EXPECT_EQ(H.Model->Columns[1].Mark, 1);
        H.Click({364000, 0});
        ASSERT_EQ(S.PointCount, 2);
        EXPECT_EQ(S.Side, -1);
        H.Move({182000, c.CursorY});
        EXPECT_EQ(S.Side, c.Side);
        H.Panel.Queue(Beam(12000, 24000));
        H.Click({182000, c.CursorY});
        ASSERT_EQ(H.Model->Beams.Count(), 1);
        const TBeamRec b = H.Model->Beams[1];
        EXPECT_NEAR(+b.Line.P1.Y, c.BeamY, 1e-6);
        EXPECT_NEAR(+b.Line.P2.Y, c.BeamY, 1e-6);
        EXPECT_EQ(H.Model->Columns[1].Mark, 0);
        EXPECT_EQ(H.Model->Columns[2].Mark, 0);
    }
}

TEST_F(BeamFoundationTest, BeamBetweenColumnsStepsBackAndRefusesTheFirstStorey) {
    AddColumn({0, 0});
    AddColumn({364000, 0});
    H.ChangeFloor(1);
    H.Start(cOpBeam_CtoC);
    H.ClearRecords();
    H.Click({0, 0});
    EXPECT_TRUE(Has(H.Messages(), "この階には入力できません"));
    EXPECT_EQ(S.PointCount, 0);
    H.ChangeFloor(2);
    H.Start(cOpBeam_CtoC);
    H.Click({0, 0});
    H.Click({364000, 0});
    ASSERT_EQ(S.PointCount, 2);
    H.RightClick({100000, 100000});
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_EQ(H.Model->Columns[2].Mark, 0);
    H.RightClick({100000, 100000});
    EXPECT_EQ(S.PointCount, 0);
    EXPECT_EQ(H.Model->Columns[1].Mark, 0);
}

TEST_F(BeamFoundationTest, RefusedBeamBetweenColumnsSaysSoAndChangesNothing) {
    AddColumn({0, 0});
    AddColumn({364000, 0});
    H.ChangeFloor(2);
    H.Start(cOpBeam_CtoC);
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Move({182000, 0});
    // A beam wider than the span between the faces leaves no piece.
    H.Panel.Queue(Beam(10500, 24000));
    H.Model->Columns[2].Pos = {10600, 0};
    H.ClearRecords();
    H.Click({182000, 0});
    EXPECT_EQ(H.Model->Beams.Count(), 0);
    EXPECT_TRUE(Has(H.Messages(), cNotPlacedMessage));
    EXPECT_TRUE(Answered(H.ResultsSince(0), crStepReset));
    EXPECT_FALSE(Answered(H.ResultsSince(0), crModelChanged));
}

TEST_F(BeamFoundationTest, StripFoundationAlongASillTakesTheSillsUnderside) {
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.Z = 0;
    s.Line = {{0, 0}, {364000, 0}};
    AddSill(Model(), s);
    H.ChangeFloor(1);
    TStripFoundationValues v;
    v.Thickness = 12000;
    v.TopHeight = 99999;  // the page's own value loses to the sill's
    H.Panel.Queue(v);
    TwoPoints(cOpFund_Inp, {0, 0}, {364000, 0});
    ASSERT_EQ(H.Model->NunoKiso.Count(), 1);
    EXPECT_NEAR(+H.Model->NunoKiso[1].Attr25, kLevel1 - 10500, 1e-6);
    EXPECT_DOUBLE_EQ(+H.Model->NunoKiso[1].Width, 12000);
    // Off the sill the page's height holds.
    H.Panel.Queue(v);
    TwoPoints(cOpFund_Inp, {0, 100000}, {364000, 100000});
    ASSERT_EQ(H.Model->NunoKiso.Count(), 2);
    EXPECT_NEAR(+H.Model->NunoKiso[2].Attr25, 99999, 1e-6);
}

TEST_F(BeamFoundationTest, SillHeightLookUpRules) {
    TSillRec s{};
    s.Width = 10500;
    s.Depth = 12000;
    s.Z = 3000;
    s.Line = {{0, 0}, {364000, 0}};
    AddSill(Model(), s);
    TSillRec p = s;
    p.Depth = 9000;
    p.Line = {{0, 100000}, {364000, 100000}};
    AddSleeper(Model(), p, 0, 0);
    struct TCase {
        TPoint2D A, B;
        bool Found;
        double Height;
    } cases[] = {
        {{100000, 0}, {200000, 0}, true, kLevel1 + 3000 - 12000},
        {{364000, 0}, {500000, 0}, true, kLevel1 + 3000 - 12000},  // touching the end
        {{0, 5300}, {364000, 5300}, false, 0},                     // half the width away
        {{0, 100000}, {100000, 100000}, true, kLevel1 + 3000 - 9000},
        {{0, 200000}, {100000, 200000}, false, 0},
    };
    for (const TCase& c : cases) {
        Double h = -1;
        EXPECT_EQ(FindSillHeightUnderLine(Model(), c.A, c.B, h), c.Found) << c.A.Y;
        if (c.Found) {
            EXPECT_NEAR(+h, c.Height, 1e-6) << c.A.Y;
        }
    }
}

TEST_F(BeamFoundationTest, GroundBeamAlongAStripFoundationSnapsToItsCentreLine) {
    AddStripFoundation({0, 0}, {364000, 0}, 12000);
    H.ChangeFloor(1);
    H.Start(cOpGbem_Inp);
    H.Click({50000, 2000});
    H.Click({300000, 2000});
    ASSERT_EQ(S.PointCount, 2);
    EXPECT_EQ(S.Pick1, 1);
    EXPECT_NEAR(+S.SideLine(0).P1.Y, 0, 1e-6);
    EXPECT_NEAR(+S.SideLine(0).P2.Y, 0, 1e-6);
    EXPECT_NEAR(+S.SideLine(0).P1.X, 50000, 1e-6);
    EXPECT_NEAR(+S.SideLine(1).P1.Y, 6000, 1e-6);
    EXPECT_NEAR(+S.SideLine(-1).P1.Y, -6000, 1e-6);
    // Side +1: the face line moved in by half the beam's width.
    H.Move({150000, 40000});
    EXPECT_EQ(S.Side, 1);
    TGroundBeamValues v;
    v.Width = 4000;
    v.Height = 30000;
    H.Panel.Queue(v);
    H.Click({150000, 40000});
    ASSERT_EQ(H.Model->GroundBeams.Count(), 1);
    const TGroundBeamRec g = H.Model->GroundBeams[1];
    EXPECT_NEAR(+g.Line.P1.Y, 4000, 1e-6);
    EXPECT_DOUBLE_EQ(+g.Width, 4000);
}

TEST_F(BeamFoundationTest, MatFoundationsTouchingAreAcceptedOverlappingRefused) {
    H.ChangeFloor(1);
    TMatFoundationValues v;
    v.Fugo = "FS1";
    v.Depth = -10000;
    v.Thickness = 18000;
    H.Panel.Queue(v);
    H.Start(cOpFunb_Rect);
    H.Click({0, 0});
    H.Click({364000, 273000});
    ASSERT_EQ(H.Model->BetaKiso.Count(), 1);
    EXPECT_EQ(H.Model->BetaKiso[1].Name.str(), "FS1");
    EXPECT_DOUBLE_EQ(+H.Model->BetaKiso[1].ZBottomAdd, -18000);
    // Sharing the edge x = 3640; the continuous box now skips the page.
    EXPECT_TRUE(H.Core.ContinuousEnabled());
    H.Click({364000, 0});
    H.Click({546000, 273000});
    ASSERT_EQ(H.Model->BetaKiso.Count(), 2);
    // 1 mm into the first one.
    H.ClearRecords();
    H.Click({-182000, 0});
    const size_t reads = H.Panel.Calls.size();
    H.Click({100, 273000});
    EXPECT_EQ(H.Model->BetaKiso.Count(), 2);
    EXPECT_TRUE(Has(H.Messages(), "重なるベタ基礎があります"));
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_EQ(H.Panel.Calls.size(), reads);
    // Moved back to the edge it is taken; the corners keep their order.
    H.Click({0, 273000});
    ASSERT_EQ(H.Model->BetaKiso.Count(), 3);
    EXPECT_NEAR(+H.Model->BetaKiso[3].P1.X, -182000, 1e-6);
    EXPECT_NEAR(+H.Model->BetaKiso[3].P2.X, 0, 1e-6);
}

TEST_F(BeamFoundationTest, MatFoundationRulesOfStoreysAndShapes) {
    AddMat({0, 0}, {364000, 273000});
    EXPECT_TRUE(MatFoundationOverlaps(Model(), {100000, 100000}, {200000, 200000}));  // inside
    EXPECT_FALSE(MatFoundationOverlaps(Model(), {364000, 273000}, {400000, 300000}));  // a corner
    EXPECT_FALSE(MatFoundationOverlaps(Model(), {0, 273000}, {364000, 300000}));       // an edge
    H.ChangeFloor(2);
    H.Start(cOpFunb_Rect);
    H.ClearRecords();
    H.Click({500000, 0});
    EXPECT_TRUE(Has(H.Messages(), "この階には入力できません"));
    EXPECT_EQ(S.PointCount, 0);
    H.ChangeFloor(1);
    H.Start(cOpFunb_Rect);
    H.Click({500000, 0});
    H.Click({600000, 0});  // no depth: ignored
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_EQ(H.Panel.Calls.size(), 0u);
}

TEST_F(BeamFoundationTest, DamperFromTheFoundationCentre) {
    AddStripFoundation({0, 0}, {364000, 0});
    H.ChangeFloor(1);
    TDamperValues v;
    v.Width = 48000;
    v.Height = 20000;
    v.Position = 1;  // 中心
    v.Offset = 0;
    v.MountingHeight = -13000;
    H.Start(cOpDamp_Fund);
    H.Panel.Queue(v);
    H.Click({100000, 0});
    EXPECT_EQ(H.Model->NunoKiso[1].Mark, 1);
    H.Click({100000, 0});
    ASSERT_EQ(H.Model->Dampers.Count(), 1);
    const TDamperRec d = H.Model->Dampers[1];
    EXPECT_NEAR(+d.Line.P1.X, 158000, 1e-6);
    EXPECT_NEAR(+d.Line.P2.X, 206000, 1e-6);
    EXPECT_EQ(H.Model->NunoKiso[1].Mark, 0);
    // The same again: refused, said, one damper kept.
    H.ClearRecords();
    H.Panel.Queue(v);
    H.Click({100000, 0});
    H.Click({100000, 0});
    EXPECT_EQ(H.Model->Dampers.Count(), 1);
    EXPECT_TRUE(Has(H.Messages(), cNotPlacedMessage));
    EXPECT_TRUE(Answered(H.ResultsSince(0), crStepReset));
    EXPECT_FALSE(Answered(H.ResultsSince(0), crModelChanged));
}

TEST(DamperEndsTest, CentreAndEndPositions) {
    const TPoint2D a{0, 0}, b{364000, 0};
    struct TCase {
        TPoint2D A, B, End;
        uint8_t Position, Basis;
        double Offset, X1, X2;
    } cases[] = {
        {a, b, a, 1, 0, 10000, 168000, 216000},  // +100 mm towards east
        {b, a, a, 1, 0, 10000, 216000, 168000},  // drawn westwards: still east
        {a, b, a, 0, 0, 0, 0, 48000},            // from the start, near end on it
        {a, b, b, 0, 0, 0, 316000, 364000},      // from the far end
        {a, b, a, 0, 1, 0, -24000, 24000},       // centred on the end
    };
    for (const TCase& c : cases) {
        TDamperValues v;
        v.Width = 48000;
        v.Position = c.Position;
        v.Basis = c.Basis;
        v.Offset = c.Offset;
        TPoint2D p1, p2;
        DamperEnds(c.A, c.B, c.End, v, p1, p2);
        EXPECT_NEAR(+p1.X, c.X1, 1e-6) << int(c.Position) << " " << c.X1;
        EXPECT_NEAR(+p2.X, c.X2, 1e-6) << int(c.Position) << " " << c.X1;
    }
}

}  // namespace

namespace {

TEST_F(BeamFoundationTest, MemberUnderABeamBetweenTheColumnsUnderIt) {
    AddColumn({0, 0});
    AddColumn({364000, 0});
    AddColumn({182000, 100000});  // not under the beam
    TBeamRec b{};
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.Line = b.Line2 = {{0, 0}, {364000, 0}};
    const int32_t k = AddBeam(Model(), b, 0, 0);
    H.Model->Beams[k].Flags = H.Model->Beams[k].Flags | kFlagDisplayed;
    H.ChangeFloor(2);
    H.Start(cOpBmdp_Inp, kKindBeam);
    H.Click({182000, 0});
    ASSERT_EQ(S.PointCount, 1);
    EXPECT_EQ(S.Pick1, k);
    H.Click({182000, 100000});  // beside the beam: refused
    EXPECT_EQ(S.PointCount, 1);
    H.Click({0, 0});
    ASSERT_EQ(S.PointCount, 2);
    H.Click({364000, 0});
    ASSERT_EQ(S.PointCount, 3);
    H.Move({182000, 50000});
    EXPECT_EQ(S.Side, 1);
    TBelowBeamValues v;
    v.Member.Width = 6000;
    v.Member.Height = 15000;
    v.Distance = 1000;
    H.Panel.Queue(v);
    H.Click({182000, 50000});
    ASSERT_EQ(H.Model->Beams.Count(), 2);
    const TBeamRec n = H.Model->Beams[2];
    // Face +52.5 mm less half of 60 mm; top under the beam's underside and the 10 mm offset.
    EXPECT_NEAR(+n.Line.P1.Y, 2250, 1e-6);
    EXPECT_DOUBLE_EQ(+n.Width, 6000);
    TBuzaiInfoRec info{};
    GetMemberInfo(Model(), OfsBaseValue(kBaseBeam) + n.ID, info);
    EXPECT_NEAR(+info.ZTopS, kLevel2 - 24000 - 1000, 1e-6);
    EXPECT_EQ(H.Model->Beams[1].Mark, 0);
}

}  // namespace

namespace {

class GridDamperTest : public BeamFoundationTest {
protected:
    GridDamperTest() {
        AddStripFoundation({0, 0}, {364000, 0});
        for (double x : {91000.0, 273000.0}) {
            const int32_t k = H.Model->AxisPosX.Append();
            H.Model->AxisPosX[k].Coord = x;
            H.Model->AxisPosX[k].Flags = kFlagDisplayed;
        }
        H.ChangeFloor(1);
    }
    static TDamperValues Damper(uint8_t Basis, double Offset) {
        TDamperValues v;
        v.Width = 48000;
        v.Height = 20000;
        v.Basis = Basis;
        v.Offset = Offset;
        return v;
    }
};

TEST_F(GridDamperTest, CrossingsOfTheFoundationWithTheGridAxes) {
    Byte kind = 9;
    Integer index = 0;
    TPoint2D x{};
    ASSERT_EQ(FindGridLineCrossing(Model(), {{0, 0}, {364000, 0}}, {95000, 3000}, 15000, kind, index, x), 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(+x.X, 91000, 1e-6);
    EXPECT_NEAR(+x.Y, 0, 1e-6);
    // Too far from the click, or the axis beyond the foundation's end.
    EXPECT_EQ(FindGridLineCrossing(Model(), {{0, 0}, {364000, 0}}, {182000, 0}, 15000, kind, index, x), 0);
    EXPECT_EQ(FindGridLineCrossing(Model(), {{0, 0}, {80000, 0}}, {91000, 0}, 15000, kind, index, x), 0);
}

TEST_F(GridDamperTest, FromAGridLineTowardsTheChosenSide) {
    struct TCase {
        double MouseX;
        uint8_t Basis;
        double Offset, X1, X2;
    } cases[] = {
        {150000, 0, 10000, 101000, 149000},  // east, near end 100 mm from the axis
        {150000, 1, 0, 67000, 115000},       // east, centred on the axis
        {30000, 0, 10000, 33000, 81000},     // west
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.MouseX);
        H.Model->Dampers.SetCount(0);
        H.Start(cOpDamp_Dtml);
        H.Click({50000, 0});
        H.Click({91000, 0});
        ASSERT_EQ(S.PointCount, 2);
        H.Move({c.MouseX, 20000});
        H.Panel.Queue(Damper(c.Basis, c.Offset));
        H.Click({c.MouseX, 20000});
        ASSERT_EQ(H.Model->Dampers.Count(), 1);
        const TDamperRec d = H.Model->Dampers[1];
        EXPECT_NEAR(std::min(+d.Line.P1.X, +d.Line.P2.X), c.X1, 1e-6);
        EXPECT_NEAR(std::max(+d.Line.P1.X, +d.Line.P2.X), c.X2, 1e-6);
        EXPECT_EQ(H.Model->NunoKiso[1].Mark, 0);
    }
}

TEST_F(GridDamperTest, CentredBetweenTwoGridLines) {
    H.Start(cOpDamp_DtoD);
    H.Click({50000, 0});
    H.Click({91000, 0});
    H.Panel.QueueCancel();
    H.Click({273000, 0});
    EXPECT_EQ(S.PointCount, 2);  // cancelled: back to the second crossing
    EXPECT_EQ(H.Model->Dampers.Count(), 0);
    H.Panel.Queue(Damper(0, 10000));
    H.Click({273000, 0});
    ASSERT_EQ(H.Model->Dampers.Count(), 1);
    const TDamperRec d = H.Model->Dampers[1];
    EXPECT_NEAR(+d.Line.P1.X, 192000 - 24000, 1e-6);  // centre 1820 moved 100 mm east
    EXPECT_NEAR(+d.Line.P2.X, 192000 + 24000, 1e-6);
}

}  // namespace

namespace {

TEST_F(BeamFoundationTest, BlockDivisionLinesRefuseSlantsAndOverlaps) {
    H.ChangeFloor(1);
    H.ClearRecords();
    TwoPoints(cOpKouzouBlockLine_Inp, {0, 0}, {100000, 50000});
    EXPECT_TRUE(Has(H.Messages(), "斜線の入力はできません"));
    EXPECT_EQ(H.Model->Lists.KouzouBlockLine.Count(), 0);
    TwoPoints(cOpKouzouBlockLine_Inp, {0, 100000}, {364000, 100000});
    ASSERT_EQ(H.Model->Lists.KouzouBlockLine.Count(), 1);
    H.ClearRecords();
    TwoPoints(cOpKouzouBlockLine_Inp, {100000, 100000}, {200000, 100000});
    EXPECT_TRUE(Has(H.Messages(), "構造ブロック分割線同士が重複する為、入力できませんでした"));
    EXPECT_EQ(H.Model->Lists.KouzouBlockLine.Count(), 1);
}

// A canopy 200 high mounted 100 above the opening would hang below its
// top: refused, the message naming the value to change, and the points
// given up. The next two clicks, the page at 取付高さ 300, place a canopy
// between those two clicks alone; once more at 200, exactly the H size, it
// is placed; at 199.99 it is refused again.
TEST_F(BeamFoundationTest, CanopyBelowItsSizeIsRefusedNamingTheValueAndLeavesNoPoint) {
    H.ChangeFloor(2);
    const struct {
        double Mount;
        TPoint2D A, B;
        const char* Said;
    } tries[] = {{10000, {0, 0}, {182000, 0}, "配置できません。\n取付高さ（100）をHｻｲｽﾞ（200）以上にしてください。"},
                 {30000, {0, 273000}, {182000, 273000}, nullptr},
                 {20000, {182000, 273000}, {364000, 273000}, nullptr},
                 {19999, {0, 0}, {182000, 0}, "配置できません。\n取付高さ（199.99）をHｻｲｽﾞ（200）以上にしてください。"}};
    H.Start(cOpHisashi_Inp);
    int placed = 0;
    for (const auto& t : tries) {
        SCOPED_TRACE(t.Mount);
        TCanopyValues v;
        v.HSize = 20000;
        v.MountingHeight = t.Mount;
        H.Panel.Queue(v);
        H.ClearRecords();
        // The page shown every time: no continuous input.
        H.SetContinuous(false);
        H.Click(t.A);
        H.Click(t.B);
        EXPECT_EQ(H.Panel.Titles.back(), "庇の入力");
        if (t.Said) {
            EXPECT_TRUE(Has(H.Messages(), t.Said)) << ::testing::PrintToString(H.Messages());
            EXPECT_EQ(S.PointCount, 0);
        } else {
            ++placed;
            ASSERT_EQ(H.Model->Canopies.Count(), placed);
            const TCanopyRec c = H.Model->Canopies[placed];
            EXPECT_DOUBLE_EQ(+c.P1.X, t.A.X);
            EXPECT_DOUBLE_EQ(+c.P1.Y, t.A.Y);
            EXPECT_DOUBLE_EQ(+c.P2.X, t.B.X);
            EXPECT_DOUBLE_EQ(+c.P2.Y, t.B.Y);
            EXPECT_DOUBLE_EQ(+c.Attr22, t.Mount);
        }
    }
    EXPECT_EQ(H.Model->Canopies.Count(), 2);
}

TEST_F(BeamFoundationTest, JoistLineEnteredFromThePage) {
    H.ChangeFloor(2);
    TJoistInputValues v;
    v.Member.Width = 4500;
    v.Member.Height = 4500;
    H.Panel.Queue(v);
    TwoPoints(cOpJist_Inp, {0, 100000}, {364000, 100000});
    EXPECT_GE(H.Model->Joists.Count(), 1);
    EXPECT_EQ(H.Panel.Titles.back(), "根太の入力");
}

}  // namespace

namespace {

TEST_F(BeamFoundationTest, BesideThePlanPageShownOnStartAndHiddenOnEnd) {
    H.ChangeFloor(2);
    H.Start(cOpBeam_Inp2);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadBeamInput");
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeShow);
    EXPECT_EQ(H.Panel.Calls.back().Call.Anchor, 2);
    const int hides = H.Panel.Hides;
    H.Start(cOpBase_Inp);
    EXPECT_EQ(H.Panel.Hides, hides + 1);
    // The beam at the second point takes the page as it stands, no dialog.
    H.ChangeFloor(2);
    TwoPoints(cOpBeam_Inp2, {0, 0}, {364000, 0});
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeReadBack);
}

}  // namespace

namespace {

TEST_F(BeamFoundationTest, CopingTakesTheBalconyWallsTopAndItsStretches) {
    TWallRec w{};
    w.WallType = 4;
    w.FloorLo = 2;
    w.FloorHi = 2;
    w.Thickness = 12000;
    w.Z2 = 110000;
    w.P1 = {0, 0};
    w.P2 = {364000, 0};
    const int32_t k = H.Model->Walls.Append();
    H.Model->Walls[k] = w;
    H.Model->Walls[k].Flags = kFlagDisplayed;
    H.ChangeFloor(2);
    TCopingValues seen;
    H.Panel.QueueEdit<TCopingValues>([&](TCopingValues& v) {
        seen = v;
        v.Member.Width = 15000;
        v.Member.Height = 3000;
        v.StartStretch = 1000;
        v.EndStretch = 2000;
    });
    TwoPoints(cOpKasagi_Inp, {0, 0}, {364000, 0});
    EXPECT_NEAR(+seen.Height, 110000, 1e-6);
    ASSERT_EQ(H.Model->Hagara.Count(), 1);
    const THagaraRec r = H.Model->Hagara[1];
    EXPECT_NEAR(std::min(+r.P1.X, +r.P2.X), -1000, 1e-6);
    EXPECT_NEAR(std::max(+r.P1.X, +r.P2.X), 366000, 1e-6);
}

}  // namespace

}  // namespace beam_foundation_commands_test
