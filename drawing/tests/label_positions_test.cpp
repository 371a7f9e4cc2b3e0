/*
 * Checks where column, end joint and bolt labels land by drawing them on a real 400 x 400 pixel
 * canvas and reading the pixels back. Each test puts joints, bolts or a stored label position into
 * a scoped model, calls a locating routine, and compares the returned world points and the canvas
 * with expected ones. The paint box and the draw parameters must describe the same view, because
 * expected places are converted through the box while the routines receive the parameters. One
 * pixel covers 1000 world units, or 10 mm, which is why many tolerances are 1000.
 */
#include "drawing/pass/label_positions.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/params/draw_primitives.h"
#include "drawing/pass/plan_draw_pass.h"
#include "geometry/paint_box.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/canvas.h"

namespace {

// Code 9 gets a real glyph, so the drawn label can be compared with the same character written by
// hand.
struct TJointNames : IModelJointNames {
    std::string JointCodeName(int code) const override { return code == 9 ? "蟻" : "J" + std::to_string(code); }
};

// World 0..400,000 x 0..400,000 (4 m) in 400 x 400 pixels at 1:100: labels
// of 2 paper mm are 20 pixels high.
struct TLabelFixture : ::testing::Test {
    TScopedModel M;
    TJointNames Names;
    TQPaintBox Box{400, 400};
    // Bound to the canvas that Box owns. Members are initialised in order of declaration, so Box
    // has to stay above this line.
    TCanvas& C = *Box.Canvas();
    TDrawParam P;

    void SetUp() override {
        P.Building = &*M;
        M->JointNames = &Names;
        gDrawScale = 10000;
        // The same rectangle goes to the box here and to P.WorldRect below; if they differed,
        // hand-computed pixels would no longer match the routine's.
        Box.ZoomToWorldRect(false, 0, 0, 400000, 400000);
        P.PaintBox = &Box;
        P.WorldRect = {0, 0, 400000, 400000};
        P.PixelSize = {400, 400};
        P.PtnData.ID = 3;
        Clear();
    }
    // Paints the canvas white and leaves the brush clear, so that text written afterwards does not
    // fill its background. The copy pen mode undoes whatever mode earlier drawing left behind.
    void Clear() {
        C.Pen()->SetMode(pmCopy);
        C.Brush()->SetStyle(bsSolid);
        C.Brush()->SetColor(clWhite);
        C.FillRect(TRect{0, 0, 400, 400});
        C.Brush()->SetStyle(bsClear);
    }
    // Reads the canvas row by row into 160000 colours, pixel (x, y) at index y * 400 + x, so two
    // drawings can be compared as vectors.
    std::vector<TColor> Pixels() {
        std::vector<TColor> p;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) p.push_back(C.GetPixel(x, y));
        return p;
    }
    // Returns the number of the new joint record, which is what the locating routines take to find
    // it.
    Integer AddJoint(Byte Code) {
        const Double values[1] = {0};
        return AddKanaRec(Model(), 0, Code, 0, values, 0, 0, 0, -1, 0, 0, 0, 0);
    }
};

TEST_F(TLabelFixture, MissingHeadJointReadsNone) {
    const Integer footNo = AddJoint(9);
    TPoint2D leader, e1, e2;
    // The foot's number comes before the head's; 999 belongs to no record.
    ASSERT_TRUE(LocateColumnJointLabels(C, 6000001, {100000, 300000}, footNo, 999, false, false, 2, P, leader, e1, e2,
                                        false));
    EXPECT_EQ(Pixels(), std::vector<TColor>(400 * 400, clWhite));  // laid out only

    ASSERT_TRUE(LocateColumnJointLabels(C, 6000001, {100000, 300000}, footNo, 999, false, false, 2, P, leader, e1, e2,
                                        true));
    const auto drawn = Pixels();
    // The same two lines written by hand, centred 500 mm right of the column,
    // the first one text height plus 50 mm below it.
    Clear();
    const int s = PaperMmToPixels(2, P.WorldRect, P.PixelSize);
    // The column at X 100000 is at pixel 100, and 500 mm adds 50 pixels, so both lines are centred
    // near pixel 150.
    const int x = Box.WorldToPixelX(100000) + Box.WorldToPixelLen(50000);
    const int y = Box.WorldToPixelY(300000) + Box.WorldToPixelLen(5000);
    TPoint bl1, br1, bl2, br2;
    // The head's line comes first, with its base one text height (20 pixels) below y, and the
    // foot's line another 20 pixels down.
    DrawRotatedTextEx(C, "無し", PlanMemberColour(177, 0, 0, 0), s, TPoint{x, y + s}, 0, 0, 1, bl1, br1, true);
    DrawRotatedTextEx(C, "蟻", PlanMemberColour(177, 0, 0, 0), s, TPoint{x, y + 2 * s}, 0, 0, 1, bl2, br2, true);
    const auto expectedText = Pixels();
    int differ = 0, inkMissing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        differ += drawn[i] != expectedText[i];
        // Looks one way only: ink of the handwritten text that is blank in the label. The label
        // may have extra ink, so the two pictures cannot simply be equal.
        inkMissing += expectedText[i] != clWhite && drawn[i] == clWhite;
    }
    EXPECT_EQ(inkMissing, 0);  // every glyph pixel is there
    EXPECT_GT(differ, 0);      // plus the underlines and the leader
    // The returned ends are those of the second line. Both sides come from the same pixel, hence
    // the tight tolerance.
    EXPECT_NEAR(e1.X, Box.PixelToWorldX(bl2.X), 1e-6);
    EXPECT_NEAR(e2.X, Box.PixelToWorldX(br2.X), 1e-6);
    EXPECT_EQ(leader.X, 100000);
}

TEST_F(TLabelFixture, MovedColumnLabelStartsAtTheGivenPoint) {
    TDrawPosi d;
    d.Element = 6000001;
    d.Storey = P.Floor;
    d.LabelKind = 1;
    d.LabelNumber = 3;
    d.PosSet = 1;
    d.Pos = {50000, 50000, 0};
    // The first stored point moves the start of the leader, from the column's X of 100000 to
    // 50000; this second one moves the text.
    d.Pos2Set = 1;
    d.Pos2 = {200000, 200000, 0};
    M->Lists.DrawPosi.Add(d);
    TPoint2D leader, e1, e2;
    ASSERT_TRUE(LocateColumnJointLabels(C, 6000001, {100000, 300000}, 0, 0, false, false, 2, P, leader, e1, e2, true));
    EXPECT_EQ(leader.X, 50000);
    // Line 2 stands on the given point, starting there.
    EXPECT_NEAR(e1.X, 200000, 1000);
    EXPECT_NEAR(e1.Y, 200000, 1000);
    EXPECT_GT(e2.X, e1.X);

    // Clearing Shown in the stored entry suppresses the label altogether, even though both
    // positions are still set and drawing is asked for.
    M->Lists.DrawPosi.GetItem(0).Shown = 0;
    Clear();
    EXPECT_FALSE(LocateColumnJointLabels(C, 6000001, {100000, 300000}, 0, 0, false, false, 2, P, leader, e1, e2, true));
    EXPECT_EQ(Pixels(), std::vector<TColor>(400 * 400, clWhite));
}

TEST_F(TLabelFixture, EndLabelOutsideTheViewIsNotShown) {
    const Integer number = AddJoint(9);
    // Distinct starting values reveal whether a call that returns false has written to its output
    // points.
    TPoint2D base{1, 2}, e1{3, 4}, e2{5, 6};
    // 300 mm beyond an end near the right edge.
    EXPECT_FALSE(LocateEndJointLabel(C, true, 2000001, 0, {390000, 200000}, number, 0, false, 2, 300, P, base, e1, e2,
                                     true));
    EXPECT_EQ(base.X, 1);
    EXPECT_EQ(e1.X, 3);
    EXPECT_EQ(e2.X, 5);
    // No joint has this number, so there is nothing to label although the place is inside the
    // view.
    EXPECT_FALSE(LocateEndJointLabel(C, true, 2000001, 0, {100000, 200000}, number + 100, 0, false, 2, 300, P, base, e1,
                                     e2, true));
    ASSERT_TRUE(LocateEndJointLabel(C, true, 2000001, 0, {100000, 200000}, number, 0, false, 2, 300, P, base, e1, e2,
                                    false));
    // 100000 plus 300 mm is 130000. The base is not rounded to a pixel, unlike the text's start
    // checked below it.
    EXPECT_NEAR(base.X, 130000, 1e-6);
    // Direction 0: the text starts at the base.
    EXPECT_NEAR(e1.X, 130000, 1000);
}

TEST_F(TLabelFixture, BoltLabels) {
    const Double params[2] = {0, 0};
    // Both bolts share one point and differ in number and type, so only the type can decide which
    // of them gets a label.
    AddBolt(Model(), 7, 2000001, 0, 31, params, TPoint2D{100000, 300000});
    AddBolt(Model(), 8, 2000001, 0, 9, params, TPoint2D{100000, 300000});
    TPoint2D leader, e1, e2;
    EXPECT_FALSE(LocateBoltLabel(C, 50000007, 2, P, leader, e1, e2, true));  // type 31 has no label
    EXPECT_FALSE(LocateBoltLabel(C, 2000001, 2, P, leader, e1, e2, true));   // not a bolt
    ASSERT_TRUE(LocateBoltLabel(C, 50000008, 2, P, leader, e1, e2, true));
    EXPECT_EQ(leader.X, 100000);
    // 200 mm right of and below the bolt, the text starting there.
    EXPECT_NEAR(e1.X, 120000, 1000);
    EXPECT_NEAR(e1.Y, 280000, 1000);
    EXPECT_NE(Pixels(), std::vector<TColor>(400 * 400, clWhite));
}

}  // namespace
