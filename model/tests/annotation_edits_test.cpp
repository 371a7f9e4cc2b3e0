/*
 * Checks the edits made to annotation lines and dimensions: stretching, chamfering, offsetting and
 * moving, with some helpers for text and leaders. Most tests build a small list, apply one edit
 * and read the geometry back, comparing it with values worked out by hand. Lengths in the model
 * are hundredths of a millimetre, so 100000 is one metre. Refused edits are tested as well, and
 * those must leave the lines as they were.
 */
#include "model/edits/annotation_edits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/shapes/dimension_lines.h"
#include "model/tables/object_lists.h"

namespace {

// The fixed attributes are there to be recognised later: pattern set 3, colour 5, second height
// 20, hatch type 1 and hatch pitch 300 are what the chamfer and offset tests look for in new
// lines.
int32_t AddLine(TList_HojoData& L, TPoint2D A, TPoint2D B) {
    return L.Add(3, 0, 1, 2, 0, -1, 5, 1, 2, A, B, 10, 20, 1, 2, 300);
}

// Returns a copy, so it has to be called again after an edit to see the new ends.
TSegment2D LineOf(const TList_HojoData& L, int32_t I) {
    TSegment2D s;
    L.GetItem(I).GetLine(s);
    return s;
}

// End 0 is P1 and 1 is P2. WantEnd is where that end should land, while the opposite end has to
// stay put.
struct StretchCase {
    TPoint2D A, B;
    int32_t End;
    double Amount;
    TPoint2D WantEnd;
};

TEST(AnnotationEditsTest, StretchMovesTheChosenEndAlongTheFoldedDirection) {
    // A line of length 100000 at 150 degrees ends at about (-86603, 50000).
    const double c = std::cos(150 * M_PI / 180) * 100000, s = std::sin(150 * M_PI / 180) * 100000;
    const StretchCase cases[] = {
        {{0, 0}, {100000, 0}, 1, 50000, {150000, 0}},  // right end +500 mm: longer
        {{0, 0}, {100000, 0}, 0, 50000, {50000, 0}},   // left end +500 mm: shorter
        {{100000, 0}, {0, 0}, 0, 50000, {150000, 0}},  // drawn leftwards: still right
        // 150 deg folds to -30 deg: a positive amount goes to the lower right
        {{0, 0}, {c, s}, 1, 10000, {c + 10000 * std::cos(-M_PI / 6), s + 10000 * std::sin(-M_PI / 6)}},
    };
    for (const auto& k : cases) {
        // A fresh list for each case keeps one stretch from feeding into the next.
        TList_HojoData L;
        AddLine(L, k.A, k.B);
        ASSERT_TRUE(AnnotationLineStretch(L.GetItem(0), k.End, k.Amount));
        TSegment2D r = LineOf(L, 0);
        TPoint2D e = k.End == 0 ? r.P1 : r.P2, o = k.End == 0 ? r.P2 : r.P1;
        EXPECT_NEAR(e.X, k.WantEnd.X, 1e-6);
        EXPECT_NEAR(e.Y, k.WantEnd.Y, 1e-6);
        EXPECT_NEAR(o.X, k.End == 0 ? k.B.X : k.A.X, 1e-9);
    }
    // the 150 deg line's end went right and down
    TList_HojoData L;
    AddLine(L, {0, 0}, {c, s});
    ASSERT_TRUE(AnnotationLineStretch(L.GetItem(0), 1, 5000));
    EXPECT_GT(LineOf(L, 0).P2.X, c);
    EXPECT_LT(LineOf(L, 0).P2.Y, s);
}

TEST(AnnotationEditsTest, StretchRefusesALineShorterThanTenMillimetres) {
    TList_HojoData L;
    AddLine(L, {0, 0}, {100000, 0});
    EXPECT_FALSE(AnnotationLineStretch(L.GetItem(0), 1, -99100));  // 9 mm left
    // A refused stretch must not have moved the end, and the next call relies on the full length
    // still being there.
    EXPECT_DOUBLE_EQ(LineOf(L, 0).P2.X, 100000);
    EXPECT_TRUE(AnnotationLineStretch(L.GetItem(0), 1, -99000));  // exactly 10 mm
    EXPECT_NEAR(LineOf(L, 0).P2.X, 1000, 1e-9);
    // The line now runs from 0 to 1000, so x = 900 is nearer end 1 and x = 100 nearer end 0.
    EXPECT_EQ(AnnotationNearEnd(L.GetItem(0), {900, 5}), 1);
    EXPECT_EQ(AnnotationNearEnd(L.GetItem(0), {100, 5}), 0);
}

TEST(AnnotationEditsTest, ChamferByFaceSizeCutsBothLinesAndJoinsThem) {
    TList_HojoData L;
    AddLine(L, {0, 0}, {100000, 0});
    AddLine(L, {0, 0}, {0, 100000});
    TPoint2D base;
    ASSERT_TRUE(LinesMeetForChamfer(L, 0, 1, base));
    // In pattern 1 the size is the length of the new face, not the cut along the lines. At a right
    // angle each line loses 40000 / (2 sin 45°) = 28284.
    ASSERT_TRUE(AnnotationLinesChamfer(L, 0, 1, 1, 40000, 0));
    ASSERT_EQ(L.Count(), 3);
    const double d = 40000 / (2 * std::sin(M_PI / 4));  // 28284
    EXPECT_NEAR(LineOf(L, 0).P1.X, d, 1e-6);
    EXPECT_NEAR(std::round(LineOf(L, 0).P1.X), 28284, 0);
    EXPECT_NEAR(LineOf(L, 1).P1.Y, d, 1e-6);
    EXPECT_DOUBLE_EQ(LineOf(L, 0).P2.X, 100000);
    const TSegment2D face = LineOf(L, 2);
    EXPECT_NEAR(face.P1.X, d, 1e-6);
    EXPECT_NEAR(face.P2.Y, d, 1e-6);
    EXPECT_NEAR(std::hypot(face.P2.X - face.P1.X, face.P2.Y - face.P1.Y), 40000, 1e-6);
    // the new line takes the first line's attributes, without hatching
    const THojoData n = L.GetItem(2);
    EXPECT_EQ(n.PatternSet, 3);
    EXPECT_EQ(n.Colour, 5);
    EXPECT_EQ(n.HatchType, 0);
    EXPECT_DOUBLE_EQ(n.GetZ(1), 20);
}

TEST(AnnotationEditsTest, ChamferPatternsBySideSizesNotchAndRound) {
    {  // pattern 0, y 0 takes x: 300 mm along both lines
        TList_HojoData L;
        AddLine(L, {0, 0}, {100000, 0});
        // Drawn towards the corner, so this time P2 is the end that is cut; the edit has to find
        // the corner end of each line by itself.
        AddLine(L, {0, 100000}, {0, 0});
        ASSERT_TRUE(AnnotationLinesChamfer(L, 0, 1, 0, 30000, 0));
        EXPECT_NEAR(LineOf(L, 0).P1.X, 30000, 1e-6);
        EXPECT_NEAR(LineOf(L, 1).P2.Y, 30000, 1e-6);
        EXPECT_EQ(L.Count(), 3);
    }
    {  // pattern 3, x = y = 150 mm: two lines meeting at (15000, 15000)
        TList_HojoData L;
        AddLine(L, {0, 0}, {100000, 0});
        AddLine(L, {0, 0}, {0, 100000});
        // Each line is cut back by 15000, and two new lines run from the cut ends to the inner
        // point, both finishing there.
        ASSERT_TRUE(AnnotationLinesChamfer(L, 0, 1, 3, 15000, 15000));
        ASSERT_EQ(L.Count(), 4);
        for (int32_t i : {2, 3}) {
            EXPECT_NEAR(LineOf(L, i).P2.X, 15000, 1e-6);
            EXPECT_NEAR(LineOf(L, i).P2.Y, 15000, 1e-6);
        }
        EXPECT_NEAR(LineOf(L, 2).P1.X, 15000, 1e-6);
        EXPECT_NEAR(LineOf(L, 3).P1.Y, 15000, 1e-6);
    }
    {  // pattern 2: an arc about (10000, 10000) from the smaller direction
        TList_HojoData L;
        AddLine(L, {0, 0}, {100000, 0});
        AddLine(L, {0, 0}, {0, 100000});
        ASSERT_TRUE(AnnotationLinesChamfer(L, 0, 1, 2, 10000, 0));
        ASSERT_EQ(L.Count(), 3);
        const THojoData a = L.GetItem(2);
        EXPECT_EQ(a.FigType, 5);
        // Point 0 of the arc is its centre, point 1 the start and point 2 the end.
        EXPECT_NEAR(a.GetX(0), 10000, 1e-6);
        EXPECT_NEAR(a.GetY(0), 10000, 1e-6);
        // (10000,0) lies at 270 deg, (0,10000) at 180 deg: the latter starts
        EXPECT_NEAR(a.GetX(1), 0, 1e-6);
        EXPECT_NEAR(a.GetY(2), 0, 1e-6);
    }
}

TEST(AnnotationEditsTest, ChamferCancelsOnParallelLinesZeroSizeOrAMissedCorner) {
    TList_HojoData L;
    AddLine(L, {0, 0}, {100000, 0});
    AddLine(L, {0, 5000}, {100000, 5000});  // parallel
    AddLine(L, {0, 0}, {0, 100000});
    AddLine(L, {200000, 0}, {200000, 100000});  // crosses beyond the first line
    TPoint2D base;
    EXPECT_FALSE(LinesMeetForChamfer(L, 0, 1, base));
    EXPECT_FALSE(AnnotationLinesChamfer(L, 0, 1, 1, 40000, 0));
    // These two lines do meet at a right angle, so the zero size alone causes the refusal.
    EXPECT_FALSE(AnnotationLinesChamfer(L, 0, 2, 1, 0, 0));
    EXPECT_FALSE(LinesMeetForChamfer(L, 0, 3, base));
    EXPECT_TRUE(LinesMeetForChamfer(L, 3, 0, base));  // the second may need lengthening
    EXPECT_EQ(L.Count(), 4);
    EXPECT_DOUBLE_EQ(LineOf(L, 0).P1.X, 0);
}

TEST(AnnotationEditsTest, OffsetFollowsTheSideAndTakesPlusOneBeforeTheFirstMove) {
    const TSegment2D ref{{0, 0}, {100000, 0}};
    EXPECT_EQ(AnnotationOffsetSide(ref, {5, 10}), 1);
    EXPECT_EQ(AnnotationOffsetSide(ref, {5, -10}), -1);
    // A point exactly on the line counts as the plus side.
    EXPECT_EQ(AnnotationOffsetSide(ref, {5, 0}), 1);
    struct {
        int8_t Side;
        double Dist, WantY;
    } cases[] = {{1, 30000, 30000}, {-1, 30000, -30000}, {0, 30000, 30000}, {1, -30000, -30000}};
    for (const auto& k : cases) {
        TList_HojoData L;
        AddLine(L, ref.P1, ref.P2);
        const int32_t n = AnnotationLineOffset(L, 0, k.Side, k.Dist);
        ASSERT_EQ(n, 1);
        EXPECT_NEAR(LineOf(L, 1).P1.Y, k.WantY, 1e-6);
        EXPECT_NEAR(LineOf(L, 1).P2.X, 100000, 1e-6);
        EXPECT_EQ(L.GetItem(1).HatchType, 1);  // every attribute copied
        EXPECT_DOUBLE_EQ(L.GetItem(1).HatchPitch, 300);
    }
}

TEST(AnnotationEditsTest, DrawingMoveAddsTheRoundedSheetDistance) {
    // extent 200000 x 100000 from (0, 0); band corner 98765 right, 12340 down
    int32_t dx = 0, dy = 0;
    // The point less half the extent leaves (98765, -12340). At 1 : 100 that is 987.65 and -123.4,
    // rounded to the nearest whole number.
    DrawingMoveOffsetDelta({98765 + 100000, -12340 + 50000}, {200000, 100000}, {0, 0}, 100, dx, dy);
    EXPECT_EQ(dx, 988);  // 987.65
    EXPECT_EQ(dy, -123);
}

TEST(AnnotationEditsTest, TextInputPlacementAngleAndLeaderBase) {
    // The sheet offset is multiplied by the scale: 1000 + 100 * 100 = 11000 and 2000 - 50 * 100 =
    // -3000.
    const TPoint2D p = TextInputPosition({1000, 2000}, 100, -50);
    EXPECT_DOUBLE_EQ(p.X, 11000);
    EXPECT_DOUBLE_EQ(p.Y, -3000);
    EXPECT_EQ(TextAngleTenths(45.5), 455);
    EXPECT_EQ(TextAngleTenths(0.1), 1);
    // Extra decimals are cut off, not rounded: 455.8 becomes 455.
    EXPECT_EQ(TextAngleTenths(45.58), 455);
    EXPECT_EQ(LeaderBaseCode({10000, 0}, {0, 5000}), 8);  // right to left: "右下"
    EXPECT_EQ(LeaderBaseCode({0, 0}, {10000, 5000}), 2);
    // With both points at the same x the leader is treated like one running left to right.
    EXPECT_EQ(LeaderBaseCode({0, 0}, {0, 5000}), 2);
}

TEST(AnnotationEditsTest, DimensionMoveTakesTheGroupEachAlongItsOwnNormal) {
    TList_Dimensions L;
    auto add = [&](TPoint2D a, TPoint2D b, int32_t group) {
        TDimensionInit i;
        i.P1 = a;
        i.P2 = b;
        i.P3 = {a.X, a.Y + 100};
        i.Number = group;
        return L.Add(i);
    };
    // Dimensions 0 and 2 share group 4 but lie at right angles, so one move has to shift them in
    // different directions.
    add({0, 0}, {10000, 0}, 4);
    add({0, 0}, {0, 10000}, 0);
    add({0, 0}, {0, 10000}, 4);
    add({5, 5}, {6, 5}, 0);
    const auto held = DimensionMoveGroup(L, 0);
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as an argument separator.
    ASSERT_EQ(held, (std::vector<int32_t>{0, 2}));
    // Number 0 means no group: dimension 3 has it too, yet dimension 1 is moved alone.
    EXPECT_EQ(DimensionMoveGroup(L, 1), (std::vector<int32_t>{1}));
    // Marks are set by hand so that the check after the move can show they are cleared.
    for (int32_t i : held) L.GetItem(i)->Mark = 1;
    DimensionMoveApply(L, held, 2000);
    EXPECT_NEAR(L.GetItem(0)->P1.Y, 2000, 1e-9);  // horizontal: moves up
    EXPECT_NEAR(L.GetItem(0)->P3.Y, 2100, 1e-9);
    EXPECT_NEAR(L.GetItem(2)->P1.X, -2000, 1e-9);  // vertical: moves left
    EXPECT_NEAR(L.GetItem(2)->P2.Y, 10000, 1e-9);
    EXPECT_EQ(L.GetItem(0)->Mark, 0);
    EXPECT_DOUBLE_EQ(L.GetItem(1)->P1.X, 0);  // group 0 stays
}

}  // namespace
