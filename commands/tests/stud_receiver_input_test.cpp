// Lower stud receivers along a wall through the command harness.

#include "commands/walls/stud_receiver_input.h"

#include <gtest/gtest.h>

#include "core/panels/panel_column_wall_values.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace {

// One wall 3640 mm long runs along X, with its bottom at Z1 = 1000, or 10 mm. The scripted dialogs
// are shared between tests, so they are reset both before and after.
class StudReceiverInput : public ::testing::Test {
protected:
    StudReceiverInput() {
        H.Core.SetGridDivision(0);
        ScriptedDialogs().Reset();
        TWallRec w{};
        w.ID = 7;
        w.Flags = kFlagDisplayed;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 12000;
        w.Z1 = 1000;
        w.P1 = {0, 0};
        w.P2 = {364000, 0};
        H.Model->Walls.Append(w);
    }
    ~StudReceiverInput() override { ScriptedDialogs().Reset(); }
    // The first click picks the wall, inside its 120 mm thickness; the next two give the ends of
    // the receiver. Both ends are clicked 30 mm off the wall line on purpose, to show that they
    // are brought onto it. The page is queued before the last click, which asks for it.
    void Enter(double X1, double X2) {
        H.Start(cOpMabaUk_Inp);
        H.Click({100000, 1000});
        H.Click({X1, 3000});
        H.Move({X2, 3000});
        TStudReceiverValues v;
        v.Member = {5, 6, 7, 4500, 3000};
        H.Panel.Queue(v);
        H.Click({X2, 3000});
    }
    TCommandHarness H;
};

// Beside the wall the result is the foot of the perpendicular. Beyond an end it is held at that
// end: 150000 becomes 100000 and -10 becomes 0.
TEST(WallLinePoint, FootOrTheNearerEnd) {
    const TPoint2D a{0, 0}, b{100000, 0};
    EXPECT_DOUBLE_EQ(PointOnWallLine(a, b, {40000, 5000}).X, 40000);
    EXPECT_DOUBLE_EQ(PointOnWallLine(a, b, {40000, 5000}).Y, 0);
    EXPECT_DOUBLE_EQ(PointOnWallLine(a, b, {150000, 0}).X, 100000);
    EXPECT_DOUBLE_EQ(PointOnWallLine(a, b, {-10, 0}).X, 0);
}

TEST_F(StudReceiverInput, OnTheWallLineHAboveItsBottomAndNoOverlap) {
    Enter(50000, 150000);
    ASSERT_EQ(H.Panel.Calls.back().Call.Caption, "間柱受材の入力");
    ASSERT_EQ(H.Model->Hagara.Count(), 1);
    const THagaraRec r = H.Model->Hagara[1];
    EXPECT_EQ(+r.FrameKind, 4);
    EXPECT_EQ(+r.WallID, 7);
    EXPECT_EQ(+r.FloorLo, 1);
    EXPECT_DOUBLE_EQ(+r.Z1, 4000);  // 10 mm bottom + 30 mm receiver
    EXPECT_DOUBLE_EQ(+r.P1.X, 50000);
    EXPECT_DOUBLE_EQ(+r.P1.Y, 0);
    EXPECT_DOUBLE_EQ(+r.P2.X, 150000);
    EXPECT_DOUBLE_EQ(+r.Width, 4500);
    EXPECT_EQ(+H.Model->Walls[1].Flags & 2u, 0u);  // unmarked again

    // Overlapping by 1 mm: refused; end to end: accepted.
    Enter(149900, 250000);
    EXPECT_EQ(ScriptedDialogs().LastText(), "重なりがあります");
    EXPECT_EQ(H.Model->Hagara.Count(), 1);
    Enter(150000, 250000);
    EXPECT_EQ(H.Model->Hagara.Count(), 2);
}

}  // namespace
