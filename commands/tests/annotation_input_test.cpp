// Annotation lines, rectangles and circles drawn through the command harness.

#include "commands/drawings/annotation_input.h"

#include <gtest/gtest.h>

#include "editor/view/drawing_pattern_sets.h"
#include "model/tables/object_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// 5 mm a pixel, no grid snap: a click lands on the point given.
class AnnotationInputTest : public ::testing::Test {
protected:
    AnnotationInputTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -250000, 750000, 350000);
        H.Core.PlanRepainted();
    }
    TList_HojoData& Items() { return H.Model->Lists.HojoData; }
    static TAnnotationStyleValues Style(int32_t Colour, int32_t LineType, int32_t Width) {
        TAnnotationStyleValues v;
        v.Colour = Colour, v.LineType = LineType, v.LineWidth = Width;
        return v;
    }
    TScopedGlobal<int32_t> Pattern{gPatternNo, 3};
    TCommandHarness H;
};

TEST_F(AnnotationInputTest, EachShapeKeepsItsTwoPointsAsEntered) {
    struct TCase {
        TOpeType Op;
        const char* Caption;
        Byte Kind;
    } cases[] = {
        {cOpHojoLine_Inp, "記入線入力", 0},
        {cOpHojoRect_Inp, "記入矩形入力", 1},
        {cOpHojoCircle_Inp, "記入円入力", 2},
    };
    int32_t n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        H.Start(c.Op);
        H.Panel.Queue(Style(255, 2, 5));
        // From the lower right to the upper left: the rectangle is not sorted.
        H.Click({300000, 0});
        EXPECT_EQ(Items().Count(), n);
        H.Click({100000, 200000});
        ASSERT_EQ(Items().Count(), ++n);
        const THojoData h = Items().GetItem(n - 1);
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, c.Caption);
        EXPECT_EQ(h.FigType, c.Kind);
        ASSERT_EQ(h.Points.size(), 2u);
        EXPECT_DOUBLE_EQ(h.Points[0].X, 300000);
        EXPECT_DOUBLE_EQ(h.Points[0].Y, 0);
        EXPECT_DOUBLE_EQ(h.Points[1].X, 100000);
        EXPECT_DOUBLE_EQ(h.Points[1].Y, 200000);
        EXPECT_EQ(h.PatternSet, 1 << 3) << "only the pattern current at input";
        EXPECT_EQ(h.Storey, 1);
        EXPECT_EQ(h.Window, 0);
        EXPECT_EQ(h.Section, -1);
        EXPECT_EQ(h.Colour, 255);
        EXPECT_EQ(h.LineType, 2);
        EXPECT_EQ(h.LineWidth, 5);
        EXPECT_EQ(h.HatchType, 0);
        EXPECT_EQ(H.Step().Step, 0) << "the dispatcher starts over";
    }
    EXPECT_TRUE(H.Core.ContinuousEnabled());
}

TEST_F(AnnotationInputTest, CancelKeepsTheFirstPointAndARightClickStartsOver) {
    H.Start(cOpHojoLine_Inp);
    H.Click({0, 0});
    H.Panel.QueueCancel();
    H.Click({100000, 0});
    EXPECT_EQ(Items().Count(), 0);
    EXPECT_EQ(H.Step().Step, 1);
    // Confirmed at the next click: still from the first point.
    H.Panel.Queue(Style(1, 0, 3));
    H.Click({0, 100000});
    ASSERT_EQ(Items().Count(), 1);
    EXPECT_DOUBLE_EQ(Items().GetItem(0).Points[0].Y, 0);
    EXPECT_DOUBLE_EQ(Items().GetItem(0).Points[1].Y, 100000);

    H.Click({0, 0});
    H.RightClick({50000, 50000});
    EXPECT_EQ(H.Step().Step, 0);
    H.Click({200000, 0});
    H.Panel.Queue(Style(1, 0, 3));
    H.Click({200000, 100000});
    ASSERT_EQ(Items().Count(), 2);
    EXPECT_DOUBLE_EQ(Items().GetItem(1).Points[0].X, 200000);
}

TEST_F(AnnotationInputTest, ZeroSizeIsStoredAndContinuousSkipsThePanel) {
    H.Start(cOpHojoCircle_Inp);
    H.Panel.Queue(Style(7, 1, 4));
    H.Click({50000, 50000});
    H.Click({50000, 50000});
    ASSERT_EQ(Items().Count(), 1);
    EXPECT_DOUBLE_EQ(Items().GetItem(0).Points[1].X, 50000);

    H.SetContinuous(true);
    const size_t calls = H.Panel.Calls.size();
    H.Click({0, 0});
    H.Click({10000, 0});
    ASSERT_EQ(Items().Count(), 2);
    EXPECT_EQ(H.Panel.Pending(), 0);
    ASSERT_EQ(H.Panel.Calls.size(), calls + 1);
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent);
    EXPECT_EQ(Items().GetItem(1).Colour, 7) << "the page's last values";
    EXPECT_EQ(Items().GetItem(1).LineWidth, 4);
}

}  // namespace
