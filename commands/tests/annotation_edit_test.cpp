// Stretch, chamfer and offset of annotation lines through the command
// harness; the figures are worked by hand.

#include "commands/drawings/annotation_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/view/drawing_pattern_sets.h"
#include "geometry/point_lists.h"
#include "model/tables/object_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Coordinates and amounts run at 100 units to the millimetre, so 50000 is 500 mm. Items are
// numbered from 0 in the order they are added, which is why a new copy or chamfer line is found at
// the old count.
class AnnotationEditTest : public ::testing::Test {
protected:
    AnnotationEditTest() {
        H.Core.SetGridDivision(0);
        // The view has to take in the items and clicks of all the tests, out to the circle centred
        // at (400000, 200000).
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        H.Core.PlanRepainted();
    }
    TList_HojoData& Items() { return H.Model->Lists.HojoData; }
    // Adds an item of kind 0 in the drawing set of pattern 3 with colour 255. Unlike AddShown it
    // leaves the 0x400 flag alone; the stretch, chamfer and offset tests pick their lines without
    // it.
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
    // An item of a kind, drawn in the last redraw.
    int32_t AddShown(Byte Kind, const TPoint2D& A, const TPoint2D& B, Byte Hatch = 0, Integer Patterns = 1 << 3) {
        // The two points get different heights, 700 and 800, so a copy that swapped or dropped
        // them would be noticed.
        const int32_t i = Items().Add(Patterns, Kind, 0, 1, 0, -1, 255, 1, 3, A, B, 700, 800, Hatch, Hatch, Hatch);
        // Box marking passes over an item without this flag, as the rectangle in
        // BoxMarksByTheKindsOwnTest shows.
        Items().GetItem(i).Flags |= 0x400;
        return i;
    }
    int32_t AddPolyline(const std::vector<TPoint3D>& Pts, Byte Hatch) {
        const TList_Point3D pts(Pts.data(), static_cast<int32_t>(Pts.size()));
        const int32_t i = Items().AddPolyline(1 << 3, 0, 1, 0, -1, 255, 1, 3, Hatch, 2, 4.5, pts);
        Items().GetItem(i).Flags |= 0x400;
        return i;
    }
    // Pattern 3 matches the 1 << 3 set given to the items. Being declared before H, it is in force
    // before the harness is built and is restored only after the harness is gone.
    TScopedGlobal<int32_t> Pattern{gPatternNo, 3};
    TCommandHarness H;
};

// The amount is a signed shift of the nearer end along the line's folded direction, not a change
// of length. That is why +500 mm lengthens at the right end and shortens at the left. For the 150
// degree line, 10000 along -30 degrees adds 8660.25 to X and takes 5000 from Y, giving (-77942.29,
// 45000).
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
        // The answer has to be queued before the click, because the click itself opens the page
        // and takes it.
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

// Each line is picked well away from the corner, and its end at the corner, point 0, is the one
// cut back. The picked part stays.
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
    // Two cuts of 28284.27 at a right angle lie 28284.27 x sqrt 2 = 40000 apart, so the new line
    // has exactly the face size asked for.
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
    // Both notch lines have the inner corner as their point 1, and the original lines now begin
    // 15000 from the old corner.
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
    // One call in all: the parallel pair never reached the page, and this one comes from the pair
    // at a right angle, where the zero size was then turned down.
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
    // Press and release are sent with no Move since the pick, so no pointer side has been chosen
    // yet. The line runs to +X, which makes its counter-clockwise side +Y and puts the copy at
    // 30000.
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
    // The amount was positive again; the sign comes from the pointer lying below the line.
    EXPECT_DOUBLE_EQ(Pt(2, 0).Y, -30000);
    EXPECT_EQ(Items().GetItem(0).Mark, 0);
}


TEST_F(AnnotationEditTest, ChangeGivesEveryMarkedItemTheFirstOnesSetAndThePageStyle) {
    // Circles are given by their centre and a point on the circumference, here with a radius of
    // 30000. This one alone also belongs to the set of pattern 5, and b alone has hatching, so the
    // checks at the end can tell whose values were handed on.
    const int32_t a = AddShown(2, {0, 0}, {30000, 0}, 0, 1 << 3 | 1 << 5);
    const int32_t b = AddShown(2, {100000, 0}, {130000, 0}, 2);
    const int32_t c = AddShown(2, {200000, 0}, {230000, 0});
    const int32_t far = AddShown(2, {400000, 200000}, {430000, 200000});
    const int32_t line = AddShown(0, {100000, 100000}, {200000, 100000});
    H.Start(cOpHojoCircle_Chg);
    H.Click({30000, 0});  // on a's circumference
    H.Click({130000, 0});
    H.Click({130000, 0});  // the same item twice: unmarked again
    EXPECT_EQ(Items().GetItem(a).Mark, 1);
    EXPECT_EQ(Items().GetItem(b).Mark, 0);
    // A box over b's and c's circumferences; far's centre only is not enough,
    // and the line is of another kind.
    H.Drag({90000, -40000}, {240000, 110000});
    EXPECT_EQ(Items().GetItem(b).Mark, 1);
    EXPECT_EQ(Items().GetItem(c).Mark, 1);
    EXPECT_EQ(Items().GetItem(line).Mark, 0);
    // This box lies wholly inside the circle: its farthest corner is about 22361 from the centre,
    // short of the radius of 30000, so it touches no part of the circumference.
    H.Drag({410000, 190000}, {420000, 210000});
    EXPECT_EQ(Items().GetItem(far).Mark, 0);

    // A cancelled page keeps the marks.
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_EQ(Items().GetItem(c).Mark, 1);
    // The edit receives the values the page opens with, so the expectations inside check what was
    // offered before the new values are set.
    H.Panel.QueueEdit<TAnnotationStyleValues>([](TAnnotationStyleValues& v) {
        EXPECT_FALSE(v.WithHatching);
        EXPECT_EQ(v.Colour, 255);
        v.Colour = 99;
        v.LineType = 3;
        v.LineWidth = 5;
        v.HatchType = 4;  // not on this page: ignored
    });
    H.Confirm();
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入円変更");
    for (int32_t i : {a, b, c}) {
        const THojoData& h = Items().GetItem(i);
        EXPECT_EQ(h.Colour, 99);
        EXPECT_EQ(h.LineType, 3);
        EXPECT_EQ(h.LineWidth, 5);
        // For b and c this is a change: they were added with 8 and now hold 40, the bits of
        // patterns 3 and 5.
        EXPECT_EQ(h.PatternSet, 1 << 3 | 1 << 5) << "the drawing set of the first marked item";
        EXPECT_EQ(h.Mark, 0);
    }
    EXPECT_EQ(Items().GetItem(b).HatchType, 0) << "the first marked item's hatching, not the page's";
    EXPECT_EQ(Items().GetItem(far).Colour, 255);
}

TEST_F(AnnotationEditTest, BoxMarksByTheKindsOwnTest) {
    // A polyline whose edge crosses the box but none of its vertices lies in it.
    const int32_t poly = AddPolyline({{0, 0, 0}, {100000, 0, 0}, {100000, 100000, 0}}, 0);
    const int32_t rect = AddShown(1, {200000, 0}, {300000, 100000});
    H.Start(cOpHojoPoly_Chg);
    // This box straddles the edge along y = 0 between x 40000 and 60000. The next one holds the
    // vertex (100000, 100000), and that is what marks the polyline.
    H.Drag({40000, -10000}, {60000, 10000});
    EXPECT_EQ(Items().GetItem(poly).Mark, 0);
    H.Drag({90000, 90000}, {110000, 110000});
    EXPECT_EQ(Items().GetItem(poly).Mark, 1);
    H.Panel.QueueEdit<TAnnotationStyleValues>([](TAnnotationStyleValues& v) {
        EXPECT_TRUE(v.WithHatching);
        v.HatchType = 4;
        v.HatchPitch = 9;
    });
    H.Confirm();
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入連続線変更");
    EXPECT_EQ(Items().GetItem(poly).HatchType, 4);
    EXPECT_DOUBLE_EQ(Items().GetItem(poly).HatchPitch, 9);

    // Boxes overlapping a rectangle mark it; one not drawn is never marked.
    H.Start(cOpHojoRect_Chg);
    Items().GetItem(rect).Flags &= ~0x400;
    H.Drag({250000, 50000}, {260000, 60000});
    EXPECT_EQ(Items().GetItem(rect).Mark, 0);
    Items().GetItem(rect).Flags |= 0x400;
    // The same box as before, with only the flag put back. It lies entirely inside the rectangle
    // without touching an edge, which is enough here, whereas a circle has to be met on its
    // circumference.
    H.Drag({250000, 50000}, {260000, 60000});
    EXPECT_EQ(Items().GetItem(rect).Mark, 1);
}

// The base point is the item's own point 0, not the place where it was picked. The line is picked
// 10000 to the right of its start, yet the start lands on the destination and point 1 follows at
// its old distance: 60000 + 30000 = 90000.
TEST_F(AnnotationEditTest, CopyLandsTheBasePointOnTheDestination) {
    struct TCase {
        const char* Name;
        TOpeType Op;
        Byte Kind;
        TPoint2D A, B, Pick, To;
        TPoint2D P0, P1;
        Byte Hatch;
    } cases[] = {
        {"line starts there", cOpHojoLine_Ofs, 0, {10000, 30000}, {40000, 30000}, {20000, 30000}, {60000, 80000},
         {60000, 80000}, {90000, 80000}, 0},
        {"circle centred there", cOpHojoCircle_Ofs, 2, {0, 0}, {30000, 0}, {0, 30000}, {200000, 100000},
         {200000, 100000}, {230000, 100000}, 0},
        {"rectangle without hatching", cOpHojoRect_Ofs, 1, {0, 0}, {50000, 20000}, {25000, 0}, {100000, 100000},
         {100000, 100000}, {150000, 120000}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Items().Clear();
        // The source is added with hatching 3 in every case, so the 0 expected on the copy shows
        // that these kinds drop their hatching when copied.
        const int32_t i = AddShown(c.Kind, c.A, c.B, 3);
        H.Start(c.Op);
        H.Move(c.Pick);
        H.Click(c.Pick);
        EXPECT_EQ(H.Step().Step, 1);
        H.Move(c.Pick);
        H.Click(c.Pick);  // not 1 mm away from the pick: no copy
        EXPECT_EQ(Items().Count(), 1);
        H.Move(c.To);
        H.Click(c.To);
        ASSERT_EQ(Items().Count(), 2);
        const THojoData& copy = Items().GetItem(1);
        EXPECT_EQ(copy.FigType, c.Kind);
        EXPECT_NEAR(copy.GetX(0), c.P0.X, 1e-6);
        EXPECT_NEAR(copy.GetY(0), c.P0.Y, 1e-6);
        EXPECT_NEAR(copy.GetX(1), c.P1.X, 1e-6);
        EXPECT_NEAR(copy.GetY(1), c.P1.Y, 1e-6);
        EXPECT_DOUBLE_EQ(copy.GetZ(0), 700);
        EXPECT_DOUBLE_EQ(copy.GetZ(1), 800);
        EXPECT_EQ(copy.HatchType, 0);
        EXPECT_EQ(copy.Mark, 0);
        EXPECT_EQ(Items().GetItem(i).Mark, 0);
        EXPECT_NEAR(Items().GetItem(i).GetX(0), c.A.X, 1e-6) << "the copied item stays where it was";
    }
}

// Point 0 lies at the origin, so the shift equals the destination: vertex 2 goes from (100000,
// 100000) to (300000, 150000). Heights stay as they were, and the fourth vertex that closes the
// outline is kept.
TEST_F(AnnotationEditTest, PolylineCopyKeepsItsHatchingAndMovesShiftEveryVertex) {
    const int32_t poly = AddPolyline({{0, 0, 5}, {100000, 0, 6}, {100000, 100000, 7}, {0, 0, 5}}, 1);
    H.Start(cOpHojoPoly_Ofs);
    H.Click({50000, 0});
    H.Move({200000, 50000});
    H.Click({200000, 50000});
    ASSERT_EQ(Items().Count(), 2);
    const THojoData& copy = Items().GetItem(1);
    ASSERT_EQ(copy.Points.size(), 4u);
    EXPECT_NEAR(copy.GetX(2), 300000, 1e-6);
    EXPECT_NEAR(copy.GetY(2), 150000, 1e-6);
    EXPECT_DOUBLE_EQ(copy.GetZ(2), 7);
    EXPECT_EQ(copy.HatchType, 1);
    EXPECT_DOUBLE_EQ(copy.HatchPitch, 4.5);

    // A move: every vertex by the distance from point 0 to the destination.
    H.Start(cOpHojoPoly_Mov);
    // The pick is on the original's right-hand edge. The move works on that item itself, so the
    // count stays at 2 and vertex 2 ends at (50000, 50000).
    H.Click({100000, 50000});
    H.Move({-50000, -50000});
    H.Click({-50000, -50000});
    const THojoData& moved = Items().GetItem(poly);
    EXPECT_NEAR(moved.GetX(0), -50000, 1e-6);
    EXPECT_NEAR(moved.GetX(2), 50000, 1e-6);
    EXPECT_NEAR(moved.GetY(2), 50000, 1e-6);
    EXPECT_DOUBLE_EQ(moved.GetZ(1), 6);
    EXPECT_EQ(Items().Count(), 2);
}

TEST_F(AnnotationEditTest, MoveOfARectangleAndARightClickThatLetsGo) {
    const int32_t rect = AddShown(1, {0, 0}, {50000, 20000}, 2);
    H.Start(cOpHojoRect_Mov);
    H.Click({25000, 20000});
    EXPECT_EQ(Items().GetItem(rect).Mark, 1);
    H.Move({100000, 100000});
    // The right click comes after the pointer has moved, so it also shows that moving the pointer
    // alone leaves the stored points untouched.
    H.RightClick({100000, 100000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(Items().GetItem(rect).Mark, 0);
    EXPECT_NEAR(Items().GetItem(rect).GetX(0), 0, 1e-6);

    H.Click({25000, 20000});
    H.Move({20000, 30000});
    H.Click({20000, 30000});
    const THojoData& h = Items().GetItem(rect);
    // Corner 0 lands on the destination although the pick was on the opposite edge, and the far
    // corner keeps the size of 50000 by 20000: 20000 + 50000 = 70000 and 30000 + 20000 = 50000.
    EXPECT_NEAR(h.GetX(0), 20000, 1e-6);
    EXPECT_NEAR(h.GetY(0), 30000, 1e-6);
    EXPECT_NEAR(h.GetX(1), 70000, 1e-6);
    EXPECT_NEAR(h.GetY(1), 50000, 1e-6);
    EXPECT_EQ(h.HatchType, 2) << "a move keeps the hatching";
    EXPECT_EQ(Items().Count(), 1);
}

}  // namespace
