/*
 * Plays the moving of dimension lines: one click takes a line in hand together with the lines of
 * its group, and a second click drops them. While in hand the lines carry a mark, which is cleared
 * by the drop or by a right click. The tests build lines directly in the shared dimension list,
 * which the fixture empties around each test.
 */
#include "commands/drawings/dimension_move.h"

#include <gtest/gtest.h>

#include "core/shapes/dimension_lines.h"
#include "core/operations/input_state.h"
#include "model/tables/plan_core_lists.h"
#include "tests/support/harness/command_harness.h"

namespace {

class DimensionMoveTest : public ::testing::Test {
protected:
    void SetUp() override { PlanCoreLists().Dimensions->Clear(); }
    void TearDown() override { PlanCoreLists().Dimensions->Clear(); }

    // The returned reference is used after further calls, so the list has to keep its items in
    // place while it grows. The drawn flag is set by hand, since no plan drawing runs here to set
    // it.
    TDimensions& AddShown(TPoint2D A, TPoint2D B, int32_t Group) {
        TDimensionInit i;
        i.P1 = A;
        i.P2 = B;
        i.P3 = A;
        i.Layers = -1;
        i.Number = Group;
        TList_Dimensions& l = *PlanCoreLists().Dimensions;
        TDimensions& d = *l.GetItem(l.Add(i));
        d.Flags |= cDimDrawnFlag;
        return d;
    }

    TCommandHarness H;
};

TEST_F(DimensionMoveTest, AGroupMovesTogetherEachAcrossItsOwnDirection) {
    TDimensions& a = AddShown({0, 0}, {100000, 0}, 3);
    TDimensions& b = AddShown({200000, 0}, {200000, 100000}, 3);
    TDimensions& c = AddShown({0, 300000}, {100000, 300000}, 0);
    H.Start(cOpDtld_Move);
    H.Click({50000, 0});
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_EQ(a.Mark, 1);
    EXPECT_EQ(b.Mark, 1);
    EXPECT_EQ(c.Mark, 0);
    H.Move({50000, 20000});
    H.Click({50000, 20000});
    EXPECT_NEAR(a.P1.Y, 20000, 1e-6);
    EXPECT_NEAR(a.P2.Y, 20000, 1e-6);
    // The pointer moved 20000 to the left of the first line. The same distance to the left of this
    // upward line takes x from 200000 to 180000.
    EXPECT_NEAR(b.P1.X, 180000, 1e-6);  // left of an upward line is -X
    EXPECT_NEAR(b.P2.Y, 100000, 1e-6);
    EXPECT_NEAR(c.P1.Y, 300000, 1e-6);
    EXPECT_EQ(a.Mark, 0);
    EXPECT_EQ(b.Mark, 0);
}

TEST_F(DimensionMoveTest, GroupZeroMovesAloneAndARightClickLetsGo) {
    TDimensions& a = AddShown({0, 0}, {100000, 0}, 0);
    TDimensions& b = AddShown({0, 50000}, {100000, 50000}, 0);
    H.Start(cOpDtld_Move);
    H.Click({50000, 0});
    EXPECT_EQ(a.Mark, 1);
    EXPECT_EQ(b.Mark, 0);
    H.RightClick({50000, 10000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(a.Mark, 0);
    H.Click({50000, 0});
    H.Move({50000, -10000});
    H.Click({50000, -10000});
    EXPECT_NEAR(a.P1.Y, -10000, 1e-6);
    EXPECT_NEAR(b.P1.Y, 50000, 1e-6);
}

}  // namespace
