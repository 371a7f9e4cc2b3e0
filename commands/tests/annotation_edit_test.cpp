// Stretch, chamfer and offset of annotation lines through the command
// harness; the figures are worked by hand.

#include "commands/annotation_edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/drawing_pattern_sets.h"
#include "model/tables/object_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

class AnnotationEditTest : public ::testing::Test {
protected:
    AnnotationEditTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        H.Core.PlanRepainted();
    }
    TList_HojoData& Items() { return H.Model->Lists.HojoData; }
    int32_t AddLine(const TPoint2D& A, const TPoint2D& B) {
        return Items().Add(1 << 3, 0, 0, 1, 0, -1, 255, 1, 3, A, B, 0, 0, 0, 0, 0);
    }
    TPoint2D Pt(int32_t Item, int32_t Index) {
        TPoint2D p;
        Items().GetItem(Item).GetPoint(Index, p);
        return p;
    }
    static TMoveAmountValues Amount(double A) {
        TMoveAmountValues v;
        v.Amount = A;
        return v;
    }
    static TChamferValues Chamfer(uint8_t Pattern, double X, double Y) {
        TChamferValues v;
        v.Pattern = Pattern, v.SizeX = X, v.SizeY = Y;
        return v;
    }
    TScopedGlobal<int32_t> Pattern{gPatternNo, 3};
    TCommandHarness H;
};

TEST_F(AnnotationEditTest, StretchMovesTheEndNearerThePick) {
    struct TCase {
        const char* Name;
        TPoint2D A, B, Click;
        double Amount;
        TPoint2D P0, P1;
    } cases[] = {
        {"right end +500 lengthens", {0, 0}, {100000, 0}, {90000, 0}, 50000, {0, 0}, {150000, 0}},
        {"left end +500 shortens", {0, 0}, {100000, 0}, {10000, 0}, 50000, {50000, 0}, {100000, 0}},
        // 150 deg folds to -30 deg: a positive amount goes to the lower right.
        {"150 deg line", {0, 0}, {-86602.54, 50000}, {-80000, 46188}, 10000, {0, 0}, {-77942.29, 45000}},
        {"9 mm left is refused", {0, 0}, {100000, 0}, {90000, 0}, -99100, {0, 0}, {100000, 0}},
        {"10 mm left is taken", {0, 0}, {100000, 0}, {90000, 0}, -99000, {0, 0}, {1000, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Items().Clear();
        const int32_t i = AddLine(c.A, c.B);
        H.Start(cOpHojoLine_Edge);
        H.Panel.Queue(Amount(c.Amount));
        H.Click(c.Click);
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入線の伸縮");
        EXPECT_NEAR(Pt(i, 0).X, c.P0.X, 0.01);
        EXPECT_NEAR(Pt(i, 0).Y, c.P0.Y, 0.01);
        EXPECT_NEAR(Pt(i, 1).X, c.P1.X, 0.01);
        EXPECT_NEAR(Pt(i, 1).Y, c.P1.Y, 0.01);
        EXPECT_EQ(Items().GetItem(i).Mark, 0);
        EXPECT_EQ(Items().Count(), 1);
    }
}

TEST_F(AnnotationEditTest, CancelledStretchLetsTheLineGo) {
    const int32_t i = AddLine({0, 0}, {100000, 0});
    H.Start(cOpHojoLine_Edge);
    H.Panel.QueueCancel();
    H.Click({90000, 0});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(Items().GetItem(i).Mark, 0);
    EXPECT_DOUBLE_EQ(Pt(i, 1).X, 100000);
}

TEST_F(AnnotationEditTest, ChamferByFaceSizeAndNotch) {
    // Pattern 1, x 400 mm: 400 / (2 sin 45 deg) = 282.84 mm from the corner.
    const int32_t h = AddLine({0, 0}, {100000, 0});
    const int32_t v = AddLine({0, 0}, {0, 100000});
    H.Start(cOpHojoLine_Men);
    H.Panel.Queue(Chamfer(1, 40000, 40000));
    H.Click({60000, 500});
    H.Click({500, 60000});
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入線の面取");
    ASSERT_EQ(Items().Count(), 3);
    EXPECT_NEAR(Pt(h, 0).X, 28284.27, 0.01);
    EXPECT_NEAR(Pt(h, 0).Y, 0, 0.01);
    EXPECT_NEAR(Pt(v, 0).X, 0, 0.01);
    EXPECT_NEAR(Pt(v, 0).Y, 28284.27, 0.01);
    EXPECT_NEAR(std::hypot(Pt(2, 1).X - Pt(2, 0).X, Pt(2, 1).Y - Pt(2, 0).Y), 40000, 0.01);
    EXPECT_EQ(Items().GetItem(2).Colour, 255);
    EXPECT_EQ(Items().GetItem(h).Mark + Items().GetItem(v).Mark, 0);
    EXPECT_TRUE(H.Core.ContinuousEnabled());

    // Pattern 3, 150 x 150 mm: two new lines meet at (15000, 15000).
    Items().Clear();
    AddLine({0, 0}, {100000, 0});
    AddLine({0, 0}, {0, 100000});
    H.Start(cOpHojoLine_Men);
    H.Panel.Queue(Chamfer(3, 15000, 15000));
    H.Click({60000, 500});
    H.Click({500, 60000});
    ASSERT_EQ(Items().Count(), 4);
    for (int32_t n : {2, 3}) {
        EXPECT_NEAR(Pt(n, 1).X, 15000, 0.01);
        EXPECT_NEAR(Pt(n, 1).Y, 15000, 0.01);
    }
    EXPECT_NEAR(Pt(0, 0).X, 15000, 0.01);
    EXPECT_NEAR(Pt(1, 0).Y, 15000, 0.01);
}

TEST_F(AnnotationEditTest, ParallelSecondLineOrZeroSizeCancelsQuietly) {
    AddLine({0, 0}, {100000, 0});
    AddLine({0, 50000}, {100000, 50000});
    AddLine({0, 0}, {0, 100000});
    H.Start(cOpHojoLine_Men);
    H.Click({60000, 500});
    H.Click({60000, 50500});  // parallel: back to the start, no page
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_TRUE(H.Panel.Calls.empty());
    EXPECT_EQ(Items().GetItem(0).Mark, 0);

    H.Panel.Queue(Chamfer(0, 0, 0));
    H.Click({60000, 500});
    H.Click({500, 60000});
    EXPECT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(Items().Count(), 3);
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_DOUBLE_EQ(Pt(0, 0).X, 0);
    for (int32_t n = 0; n < 3; ++n) EXPECT_EQ(Items().GetItem(n).Mark, 0);
    EXPECT_TRUE(H.Messages().empty());
}

TEST_F(AnnotationEditTest, OffsetGoesToThePointersSideAndUnmovedTakesPlusOne) {
    AddLine({0, 0}, {100000, 0});
    H.Start(cOpHojoData_OfsL);
    H.Click({50000, 500});
    // Confirmed before the pointer moved: the counter-clockwise side.
    H.Panel.Queue(Amount(30000));
    H.Press({50000, 500});
    H.Release({50000, 500});
    ASSERT_EQ(Items().Count(), 2);
    EXPECT_DOUBLE_EQ(Pt(1, 0).Y, 30000);
    EXPECT_DOUBLE_EQ(Pt(1, 1).Y, 30000);
    EXPECT_DOUBLE_EQ(Pt(1, 1).X, 100000);

    H.Start(cOpHojoData_OfsL);
    H.Click({50000, 500});
    H.Move({50000, -40000});
    H.Panel.Queue(Amount(30000));
    H.Click({50000, -40000});
    ASSERT_EQ(Items().Count(), 3);
    EXPECT_DOUBLE_EQ(Pt(2, 0).Y, -30000);
    EXPECT_EQ(Items().GetItem(0).Mark, 0);
}

TEST_F(AnnotationEditTest, OtherAnnotationEditsSayTheyAreNotReady) {
    H.Start(cOpHojoLine_Chg);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], "この機能はまだ使用できません。");
}

}  // namespace
