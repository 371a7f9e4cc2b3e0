// The two-point line input played as a user would through the command
// harness: Shift angle steps, the side band, the face lines of member pairs
// and the steps back. Expected values are worked by hand from the inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/lines/linear_member_input.h"
#include "core/operations/step_fields.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "platform/canvas.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace linear_member_input_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint2D Polar(const TPoint2D& Base, double Degrees, double Length) {
    return {Base.X + Length * std::cos(Degrees * kPi / 180), Base.Y + Length * std::sin(Degrees * kPi / 180)};
}

// A harness without grid snapping, so the points are the pixels clicked.
class LinearInputTest : public ::testing::Test {
protected:
    LinearInputTest() { H.Core.SetGridDivision(0); }

    Integer AddColumn(const TPoint2D& Pos, double Size = 10500) {
        TColmRec c{};
        c.Pos = Pos;
        c.Width = c.Depth = Size;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Flags = kFlagDisplayed;
        const int32_t k = AddColm(Model(), c, false);
        H.Model->Columns[k].Flags = H.Model->Columns[k].Flags | kFlagDisplayed;
        return OfsBaseValue(kBaseColumn) + H.Model->Columns[k].ID;
    }
    void AddAxisY(double Y) {
        const int32_t k = H.Model->AxisPosY.Append();
        H.Model->AxisPosY[k].Coord = Y;
        H.Model->AxisPosY[k].Flags = kFlagDisplayed;
    }
    Byte MarkOf(int32_t Column) { return H.Model->Columns[Column].Mark; }

    TCommandHarness H;
    TStepFields S{H.Step()};
};

TEST_F(LinearInputTest, ShiftTurnsTheSecondPointToFifteenDegreeSteps) {
    struct TCase {
        double Degrees, Expected;
    } cases[] = {
        {40, 45}, {37, 30}, {52, 45}, {53, 60}, {7, 0}, {8, 15}, {172, 165}, {353, 0}, {-97, 270},
    };
    const TPoint2D p1{0, 0};
    for (const TCase& c : cases) {
        H.Start(cOpTmpl_GtoG);
        H.Click(p1);
        ASSERT_EQ(S.PointCount, 1);
        const TPoint2D cursor = H.OnPixel(Polar(p1, c.Degrees, 200000));
        const double length = std::hypot(cursor.X - p1.X, cursor.Y - p1.Y);
        H.Move(cursor, ssShift);
        const TPoint2D want = Polar(p1, c.Expected, length);
        EXPECT_NEAR(S.Pt2.X, want.X, 1e-6) << c.Degrees;
        EXPECT_NEAR(S.Pt2.Y, want.Y, 1e-6) << c.Degrees;
        EXPECT_EQ(S.ShowAngle, 1) << c.Degrees;
        // Without Shift the cursor point itself.
        H.Move(cursor);
        EXPECT_NEAR(S.Pt2.X, cursor.X, 1e-6);
        EXPECT_EQ(S.ShowAngle, 0);
    }
}

TEST_F(LinearInputTest, TheClickKeepsTheConstrainedEndWhenShiftIsLetGo) {
    H.Start(cOpTmpl_GtoG);
    H.Click({0, 0});
    const TPoint2D cursor = H.OnPixel(Polar({0, 0}, 40, 200000));
    H.Move(cursor, ssShift);
    const TPoint2D constrained = S.Pt2;
    H.Press(cursor);
    EXPECT_DOUBLE_EQ(S.Pt2.X, constrained.X);
    EXPECT_DOUBLE_EQ(S.Pt2.Y, constrained.Y);
}

TEST_F(LinearInputTest, SideBandOfTwentyPixels) {
    struct TCase {
        TOpeType Op;
        double Pixels;
        int Side;
    } cases[] = {
        {cOpWall_Inp, 19, 0},   {cOpWall_Inp, -19, 0},  {cOpWall_Inp, 21, 1},  {cOpWall_Inp, -21, -1},
        {cOpWall_Inp, 0, 0},    {cOpWall_Inp3, 0, 1},   {cOpWall_Inp3, 19, 1}, {cOpWall_Inp3, -21, -1},
        {cOpBord_Inp, 21, 1},   {cOpDouB_Inp, -19, 0},
    };
    for (const TCase& c : cases) {
        H.Start(c.Op);
        H.Click({0, 0});
        H.Click({300000, 0});
        ASSERT_EQ(S.PointCount, 2) << c.Op;
        // Off the far side first, so that the side really changes.
        H.Move({150000, c.Pixels >= 0 ? -5000000.0 / 100 : 5000000.0 / 100});
        H.Move({150000, c.Pixels * H.Scale()});
        EXPECT_EQ(S.Side, c.Side) << c.Op << " at " << c.Pixels << " px";
        EXPECT_EQ(S.BandShown, 255);
    }
}

TEST_F(LinearInputTest, FacesOfALineWithoutEndMembersAreOffsetByHalfTheWidth) {
    H.Start(cOpWall_Inp);
    H.Click({0, 0});
    H.Click({300000, 0});
    EXPECT_DOUBLE_EQ(S.SideLine(0).P1.Y, 0);
    EXPECT_DOUBLE_EQ(S.SideLine(1).P1.Y, 5250);   // left of the direction, Y up
    EXPECT_DOUBLE_EQ(S.SideLine(-1).P2.Y, -5250);
    EXPECT_EQ(S.Side, 0);
}

TEST_F(LinearInputTest, ABoardReceiverTakesTheThicknessOfTheWallUnderIt) {
    TWallRec w{};
    w.P1 = {0, 1000};
    w.P2 = {300000, 1000};
    w.Thickness = 12000;
    w.FloorLo = 1;
    w.FloorHi = 2;
    H.Model->Walls[H.Model->Walls.Append()] = w;
    struct TCase {
        TPoint2D From, To;
        double Half;
    } cases[] = {{{0, 0}, {300000, 0}, 6000}, {{0, 500000}, {300000, 500000}, 5250}};
    for (const TCase& c : cases) {
        H.Start(cOpBord_Inp);
        H.Click(c.From);
        H.Click(c.To);
        ASSERT_EQ(S.PointCount, 2);
        EXPECT_DOUBLE_EQ(S.SideLine(1).P1.Y - S.SideLine(0).P1.Y, c.Half) << c.From.Y;
    }
}

TEST_F(LinearInputTest, ColumnsOnAnAxisGiveTheFacesBetweenThem) {
    AddAxisY(0);
    // 2 mm off the axis: the centre line is moved onto it.
    AddColumn({0, 200});
    AddColumn({364000, 200});
    H.Start(cOpWall_CtoC);
    H.Click({1000, 1000});
    H.Click({363000, -1000});
    ASSERT_EQ(S.PointCount, 2);
    const TSegment2D centre = S.SideLine(0), left = S.SideLine(1), right = S.SideLine(-1);
    EXPECT_DOUBLE_EQ(centre.P1.Y, 0);
    EXPECT_DOUBLE_EQ(centre.P2.Y, 0);
    EXPECT_NEAR(centre.P1.X, 5250, 1e-6);    // the first column's face
    EXPECT_NEAR(centre.P2.X, 358750, 1e-6);  // the second column's face
    EXPECT_NEAR(left.P1.Y, 200 + 5250, 1e-6);
    EXPECT_NEAR(right.P1.Y, 200 - 5250, 1e-6);
    EXPECT_EQ(MarkOf(1), 1);
    EXPECT_EQ(MarkOf(2), 1);
}

TEST_F(LinearInputTest, ASlantedLineBetweenColumnsGetsOffsetFaces) {
    AddColumn({0, 0});
    AddColumn({300000, 400000});  // 5000 mm away, 3-4-5
    H.Start(cOpWall_CtoC);
    H.Click({0, 0});
    H.Click({300000, 400000});
    ASSERT_EQ(S.PointCount, 2);
    const TSegment2D centre = S.SideLine(0), left = S.SideLine(1), right = S.SideLine(-1);
    EXPECT_DOUBLE_EQ(centre.P2.X, 300000);
    // The left normal of (3, 4)/5 is (-4, 3)/5: 5250 along it is (-4200, 3150).
    EXPECT_NEAR(left.P1.X, -4200, 1e-6);
    EXPECT_NEAR(left.P1.Y, 3150, 1e-6);
    EXPECT_NEAR(right.P2.X, 304200, 1e-6);
    EXPECT_NEAR(right.P2.Y, 396850, 1e-6);
}

TEST_F(LinearInputTest, SideOperationsTakeTheColumnsTheirPointsLieIn) {
    AddAxisY(0);
    AddColumn({0, 0});
    AddColumn({364000, 0});
    H.Start(cOpWall_Inp);
    H.Click({2000, 0});     // inside the first column
    H.Click({182000, 0});   // in no column
    ASSERT_EQ(S.PointCount, 2);
    EXPECT_EQ(S.Pick1, OfsBaseValue(kBaseColumn) + 1);
    EXPECT_EQ(S.Pick2, 0);
    EXPECT_NEAR(S.SideLine(0).P1.X, 5250, 1e-6);  // from the column's face to the open end
    EXPECT_NEAR(S.SideLine(0).P2.X, 182000, 1e-6);
    // The cursor on the end member chooses the line through its position.
    H.Move({0, 3000});
    H.Move({0, 0});
    EXPECT_EQ(S.Side, 2);
}

TEST_F(LinearInputTest, RightClickAfterTheFirstColumnUnhighlightsIt) {
    AddColumn({0, 0});
    AddColumn({364000, 0});
    H.Start(cOpWall_CtoC);
    H.Click({0, 0});
    ASSERT_EQ(S.PointCount, 1);
    EXPECT_EQ(MarkOf(1), 1);
    H.RightClick({100000, 0});
    EXPECT_EQ(S.PointCount, 0);
    EXPECT_EQ(MarkOf(1), 0);
    // A click beside every column is ignored.
    H.Click({180000, 50000});
    EXPECT_EQ(S.PointCount, 0);
}

TEST_F(LinearInputTest, RightClickAtTheSideStepsBackToTheSecondPoint) {
    H.Start(cOpWall_Inp);
    H.Click({0, 0});
    H.Click({300000, 0});
    H.RightClick({200000, 100000});
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_DOUBLE_EQ(S.Pt2.X, H.OnPixel({200000, 100000}).X);
    H.RightClick({200000, 100000});
    EXPECT_EQ(S.PointCount, 0);
}

TEST_F(LinearInputTest, StoreyRules) {
    struct TCase {
        TOpeType Op;
        uint8_t Floor;
        bool Refused;
    } cases[] = {
        {cOpBeam_Inp, 1, true},  {cOpBeam_Inp, 2, false}, {cOpBase_Inp, 2, true}, {cOpBase_Inp, 1, false},
        {cOpKiso_Inp, 3, true},  {cOpGbem_Inp, 1, false}, {cOpWall_Inp, 1, false}, {cOpTmpl_GtoG, 3, false},
    };
    for (const TCase& c : cases) {
        ScriptedDialogs().Reset();
        H.ChangeFloor(c.Floor);
        H.Start(c.Op);
        H.Click({0, 0});
        EXPECT_EQ(S.PointCount, c.Refused ? 0 : 1) << c.Op << " on " << int(c.Floor);
        EXPECT_EQ(ScriptedDialogs().LastText(), c.Refused ? "この階には入力できません" : "") << c.Op;
    }
}

TEST_F(LinearInputTest, CancelledPageKeepsThePoints) {
    H.ChangeFloor(1);
    H.Start(cOpKiso_Inp);
    H.Click({0, 0});
    const size_t from = H.Calls.size();
    H.Panel.QueueCancel();
    H.Click({300000, 0});
    const std::vector<uint8_t> results = H.ResultsSince(from);
    EXPECT_EQ(std::count(results.begin(), results.end(), crModelChanged), 0);
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_DOUBLE_EQ(S.Pt2.X, H.OnPixel({300000, 0}).X);
    EXPECT_EQ(H.Model->Lists.Kiso.Count(), 0);
    EXPECT_FALSE(H.Core.Modified());
    // A wall is made on the confirm its side click posts: a gable wall
    // without a roof above it is refused.
    ScriptedDialogs().Reset();
    H.Start(cOpWall_Inp2);
    H.Panel.Queue(TGableWallValues{});
    H.Click({0, 0});
    H.Click({300000, 0});
    H.Click({150000, 50000});
    EXPECT_EQ(H.CallsOf(ceConfirm).size(), 1u);
    EXPECT_EQ(H.Panel.Titles.back(), "妻壁の入力");
    EXPECT_EQ(ScriptedDialogs().LastText(), "配置できませんでした");
    EXPECT_EQ(H.Model->Walls.Count(), 0);
}

// Pixels of the paint box that are not the background.
int InkedPixels(TCommandHarness& H) {
    TCanvas& c = *H.Box.Canvas();
    const TColor background = c.GetPixel(0, 0);
    int n = 0;
    for (int32_t y = 0; y < H.Box.Height(); y += 1)
        for (int32_t x = 0; x < H.Box.Width(); x += 1) n += c.GetPixel(x, y) != background;
    return n;
}

TEST(LinearInputPixelsTest, TheSideBandLeavesNoPixelBehindWhenItMoves) {
    // 400 by 300 pixels over 400 by 300 mm.
    TCommandHarness h(400, 300, -5000, -5000);
    h.Core.SetGridDivision(0);
    TStepFields s(h.Step());
    h.Start(cOpWall_Inp);
    h.Click({0, 0});
    h.Click({30000, 0});
    h.Move({15000, 10000});
    const int oneBand = InkedPixels(h);
    EXPECT_GT(oneBand, 0);
    // To the other side and back: the band is erased and drawn once each time.
    h.Move({15000, -3000});
    h.Move({15000, 10000});
    EXPECT_EQ(InkedPixels(h), oneBand);
    // A restart while the band is shown leaves it shown once, not erased.
    h.Core.CanvasEvent(ceRestart, 0, 0, 0);
    EXPECT_EQ(InkedPixels(h), oneBand);
    h.RightClick({15000, 10000});
    h.RightClick({15000, 10000});
    EXPECT_EQ(s.BandShown, 0);
    EXPECT_EQ(InkedPixels(h), 0);
}

TEST_F(LinearInputTest, TheBandIsDrawnInXorAndErasedByTheSameDrawing) {
    H.Start(cOpTmpl_GtoG);
    H.Move({0, 0});
    EXPECT_EQ(S.BandShown, 255);
    H.Click({0, 0});
    EXPECT_EQ(S.BandShown, 0);
    H.Move({300000, 100000});
    EXPECT_EQ(S.BandShown, 255);
    // The redraw of the whole plan takes the band away; the restart draws it again.
    H.RedrawPlan();
    EXPECT_EQ(S.BandShown, 255);
    H.Core.CanvasEvent(ceRepainted, 0, 0, 0);
    EXPECT_EQ(S.BandShown, 255);
    // A restart without a redraw keeps one band on the canvas.
    H.Core.CanvasEvent(ceRestart, 0, 0, 0);
    EXPECT_EQ(S.BandShown, 255);
}

}  // namespace

}  // namespace linear_member_input_test
