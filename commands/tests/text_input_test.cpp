// Free texts and leader texts written through the command harness.

#include "commands/drawings/text_input.h"

#include <gtest/gtest.h>

#include "editor/view/drawing_pattern_sets.h"
#include "model/tables/element_records.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Writes free texts and leader texts through scripted clicks and checks the annotation records
// that result. A free text needs one click, which opens the page; a leader text takes its start
// from a first click and opens the page at the second. Page edits or cancels are queued
// beforehand, and the values they set are then looked for in the record. Pattern index 2 is
// current throughout, which is why the records carry the bit 1 << 2.
class TextInputTest : public ::testing::Test {
protected:
    TextInputTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        H.Core.PlanRepainted();
    }
    TAnnotationRec Text(int32_t I) { return H.Model->Annotations[I]; }
    TScopedGlobal<int32_t> Pattern{gPatternNo, 2};
    TCommandHarness H;
};

TEST_F(TextInputTest, TextIsPlacedByTheBaseMoveAndKeepsThePageValues) {
    H.Start(cOpMoji_Inp);
    H.Panel.QueueEdit<TTextValues>([](TTextValues& t) {
        EXPECT_EQ(t.Flags, 0);
        t.Text = "居間,LDK";
        t.BasePoint = 7;
        t.Size = 5;
        t.Angle = 455;  // 45.5 degrees as the page reads it
        t.Alignment = 1;
        t.MoveX = 10000;  // 100 mm
        t.MoveY = -5000;  // -50 mm
    });
    // The text lands at the click plus the page's move: 100000 + 10000 = 110000 and 100000 - 5000
    // = 95000.
    H.Click({100000, 100000});
    ASSERT_EQ(H.Model->Annotations.Count(), 1);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入文字入力");
    const TAnnotationRec r = Text(1);
    EXPECT_DOUBLE_EQ(r.P2.X, 110000);
    EXPECT_DOUBLE_EQ(r.P2.Y, 95000);
    EXPECT_DOUBLE_EQ(r.P1.X, 110000) << "no leader: the start is the text point";
    EXPECT_DOUBLE_EQ(r.P1.Y, 95000);
    // Base 7 ("右"): the direction point 100 mm to the left.
    EXPECT_DOUBLE_EQ(r.P3.X, 100000);
    // X equals the clicked X just because 100 mm right and 100 mm left cancel out; Y at 95000
    // shows that the point follows the moved text.
    EXPECT_DOUBLE_EQ(r.P3.Y, 95000);
    EXPECT_EQ(r.Text.str(), "居間,LDK");
    EXPECT_EQ(+r.Attr5, 1 << 2);
    EXPECT_EQ(r.Attrs567[29], 1 << 2);
    EXPECT_EQ(+r.Attr10, 1);
    EXPECT_EQ(+r.Attr11, 0);
    EXPECT_DOUBLE_EQ(r.Attr12, 455);
    EXPECT_EQ(+r.Attr20, 5);
    EXPECT_EQ(+r.Attr24, 1);
    EXPECT_EQ(+r.Attr25, 7);
    EXPECT_EQ(+r.Attr307, -1);

    // The next text proposes the base of the last one; a cancel adds nothing.
    H.Panel.QueueCancel();
    H.Click({0, 0});
    // A cancelled page still counts as a call, so the annotation count is what proves nothing was
    // added.
    EXPECT_EQ(H.Panel.Calls.size(), 2u);
    EXPECT_EQ(H.Model->Annotations.Count(), 1);
    H.Panel.QueueEdit<TTextValues>([](TTextValues& t) {
        EXPECT_EQ(t.BasePoint, 7);
        t.Text.clear();
    });
    H.Click({0, 0});
    ASSERT_EQ(H.Model->Annotations.Count(), 2);
    EXPECT_EQ(Text(2).Text.str(), "") << "an empty text is kept";
}

TEST_F(TextInputTest, LeaderProposesItsBaseByTheDirectionDrawn) {
    // The base depends on X alone: a text left of its start gets 8, and one to the right or at the
    // same X gets 2.
    struct TCase {
        TPoint2D Start, At;
        uint8_t Base;
    } cases[] = {
        {{100000, 0}, {0, 50000}, 8},      // right to left: "右下"
        {{0, 0}, {100000, 50000}, 2},      // left to right: "左下"
        {{50000, 0}, {50000, 100000}, 2},  // straight up
    };
    int32_t n = 0;
    for (const TCase& c : cases) {
        H.Start(cOpMoji_Inp1);
        H.Panel.QueueEdit<TTextValues>([&](TTextValues& t) {
            EXPECT_EQ(t.BasePoint, c.Base);
            EXPECT_EQ(t.Flags, 1);
            t.Text = "注記";
        });
        H.Click(c.Start);
        // 50 units are 0.5 mm. The queued edit stays unused here and serves the click at c.At.
        H.Click({c.Start.X + 50, c.Start.Y});  // within 1 mm of the start: nothing
        EXPECT_EQ(H.Model->Annotations.Count(), n);
        H.Click(c.At);
        // Records pile up over the cases in one model, so n is both the expected count and the
        // index of the newest text.
        ASSERT_EQ(H.Model->Annotations.Count(), ++n);
        const TAnnotationRec r = Text(n);
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入引出線文字入力");
        EXPECT_DOUBLE_EQ(r.P1.X, c.Start.X);
        EXPECT_DOUBLE_EQ(r.P2.X, c.At.X);
        EXPECT_DOUBLE_EQ(r.P2.Y, c.At.Y);
        EXPECT_EQ(+r.Attr11, 1);
        EXPECT_EQ(+r.Attr25, c.Base);
    }
}

TEST_F(TextInputTest, RightClickTakesTheLeaderBack) {
    H.Start(cOpMoji_Inp1);
    H.Click({0, 0});
    EXPECT_EQ(H.Step().Step, 1);
    // Returning to step 0 with no panel call shows the start was dropped before the page opened.
    H.RightClick({50000, 0});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_TRUE(H.Panel.Calls.empty());
}

}  // namespace
