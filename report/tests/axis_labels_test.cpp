#include "report/tables/axis_labels.h"

#include <gtest/gtest.h>

#include "model/outlines/member_outlines.h"
#include "report/tests/report_axes_fixture.h"
#include "tests/support/scoped_global.h"

// Offsets worked by hand from the axis coordinates.
TEST(AxisLabels, PositionsAreTheNearestAxisAndTheRoundedOffset) {
    TReportAxes axes;
    const struct {
        uint8_t kind;
        double pos;
        const char* want;
    } cases[] = {
        {1, 150000, "X1+135"},
        {1, 272996, "X2"},      // 0.04 mm rounds to 0
        {2, 100000, "Y1+90"},
        {0, 100000, "Y1+90"},   // any kind but 1 is Y
        {1, 136505, "X1+0.1"},  // 0.05 mm rounds up
        {1, 136495, "X1-0.1"},
        {1, 136504, "X1"},
        {1, 68250, "X0+682.5"},  // midway: the first axis in table order
        {1, 200000, "X1+635"},
        {1, 210000, "X2-630"},
        {1, -45500, "X0-455"},
        {2, 45501, "Y1-455"},  // 454.99 mm, rounded half up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(FormatAxisPosition(Model(), c.kind, c.pos), c.want);
    }
    EXPECT_EQ(FormatAxisPoint(Model(), TPoint2D{273000, 60000}), "X2/Y1-310");
    EXPECT_EQ(FormatAxisPoint(Model(), TPoint2D{0, 0}), "X0/Y0");
}

TEST(AxisLabels, EqualDistancesKeepTheEarlierAxis) {
    TReportAxes axes({{"X1", 0}, {"X2", 91000}}, {});
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 45500), "X1+455");
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 90000), "X2-10");
    // Table order, not coordinate order, decides.
    TReportAxes reversed({{"X2", 91000}, {"X1", 0}}, {});
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 45500), "X2-455");
}

TEST(AxisLabels, NoAxesGiveEmptyLabels) {
    TReportAxes axes({}, {{"Y0", 0}});
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 1000), "");
    EXPECT_EQ(FormatAxisPoint(Model(), TPoint2D{1000, 0}), "/Y0");
    TReportAxes none({}, {});
    EXPECT_EQ(FormatAxisPoint(Model(), TPoint2D{1000, 0}), "/");
}

// The plan lies far from the line Y = 0: the X offsets stay plain
// coordinate differences, not distances to the ends of the guide segments.
TEST(AxisLabels, PlanAwayFromTheOriginLineGivesTheSameOffsets) {
    TReportAxes axes({{"X0", 0}, {"X1", 136500}, {"X2", 273000}}, {{"Y0", 300000}, {"Y1", 391000}});
    TScopedGlobal<TGridExtent> extent(gGridExtent, TGridExtent{0, 300000, 273000, 391000});
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 150000), "X1+135");
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 272996), "X2");
    EXPECT_EQ(FormatAxisPoint(Model(), TPoint2D{273000, 360000}), "X2/Y1-310");
}

// While a report is composed each position's axis is looked for once: the
// labels are those found without the hold, ties to the earlier axis
// included, asked once or again; axes set after the hold are read anew.
TEST(AxisLabels, HeldLabelsAreTheScannedOnesAndEndWithTheHold) {
    {
        TReportAxes axes({{"X1", 0}, {"X2", 91000}}, {});
        const TAxisLabelsHeld hold;
        const struct {
            double Pos;
            const char* Want;
        } cases[] = {{45500, "X1+455"}, {90000, "X2-10"}, {0, "X1"}, {-10, "X1-0.1"}, {45500, "X1+455"}};
        for (const auto& c : cases) EXPECT_EQ(FormatAxisPosition(Model(), 1, c.Pos), c.Want) << c.Pos;
    }
    TReportAxes reversed({{"X2", 91000}, {"X1", 0}}, {});
    const TAxisLabelsHeld hold;
    EXPECT_EQ(FormatAxisPosition(Model(), 1, 45500), "X2-455");
}
