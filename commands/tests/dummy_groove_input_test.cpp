// Grooves and dummy members between two columns and in one column.

#include "commands/columns/dummy_groove_input.h"

#include <gtest/gtest.h>

#include "core/panels/panel_column_wall_values.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

TEST(ColumnGroove, PositionsAtTheCornersOfOneFace) {
    // 105 mm column at the origin: corner 0 (-52.5, -52.5), corner 1 (52.5, -52.5).
    const TSegment2D g1 = ColumnGrooveAxis({0, 0}, 10500, 10500, 1, 1500);
    // The two positions start at opposite corners of the same face and run 1 mm towards each
    // other: -5250 to -5150 here, and 5250 to 5150 for the second.
    EXPECT_NEAR(g1.P1.X, -5250, 1e-6);
    EXPECT_NEAR(g1.P1.Y, -5250 + 750, 1e-6);  // half the thickness inside, left of the run
    EXPECT_NEAR(g1.P2.X, -5150, 1e-6);
    const TSegment2D g2 = ColumnGrooveAxis({0, 0}, 10500, 10500, 2, 1500);
    EXPECT_NEAR(g2.P1.X, 5250, 1e-6);  // from corner 1 back towards corner 0
    EXPECT_NEAR(g2.P2.X, 5150, 1e-6);
    EXPECT_NEAR(g2.P1.Y, -5250 + 750, 1e-6);
}

class DummyGrooveInput : public ::testing::Test {
protected:
    DummyGrooveInput() {
        H.Core.SetGridDivision(0);
        // The index is the storey number: storey 1 lies at 0 and storey 2 at 2730 mm, so the 2400
        // mm groove entered below fits between them.
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        for (double x : {0.0, 182000.0}) {
            TColmRec c{};
            c.ColmType = 1;
            c.Width = c.Depth = 10500;
            c.FloorLo = 1;
            c.FloorHi = 2;
            c.Pos = {x, 0};
            const int32_t i = AddColm(*H.Model, c, false);
            H.Model->Columns[i].Flags = kFlagDisplayed;
        }
    }
    TCommandHarness H;
};

TEST_F(DummyGrooveInput, WallGrooveOnTheLineThroughTheFirstColumn) {
    H.Start(cOpKabSya_Inp, 123);
    // The first two clicks choose the columns and the third tells the side.
    H.Click({0, 0});
    H.Click({182000, 0});
    H.Move({91000, 20000});
    TGrooveValues v;
    v.Level = 1;
    v.Thickness = 1200;
    v.Bottom = 0;
    v.Top = 240000;
    // The panel opens during the third click, so its answer has to be queued before that click is
    // played.
    H.Panel.Queue(v);
    H.Click({91000, 20000});
    ASSERT_EQ(H.Panel.Calls.back().Call.Caption, "壁シャクリの入力");
    ASSERT_GE(H.Model->WallGrooves.Count(), 1);
    // Record tables count from 1, so this is the first groove. Its axis has y = 0 because it runs
    // on the line through the column centres and not on the side clicked.
    const TWallGrooveRec g = H.Model->WallGrooves[1];
    EXPECT_NEAR(+g.P1.Y, 0, 1e-6);
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crModelChanged);
}

}  // namespace
