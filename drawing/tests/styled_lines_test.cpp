/*
 * Checks line, label, frame, ellipse and fill drawing by the calls they make on a recording
 * canvas, so no pixels are involved. A recorded call keeps its numbers together with the pen,
 * brush, font colour and alignment in force at that moment. Expected coordinates are worked out by
 * hand from small inputs and compared exactly where the arithmetic is exact, or with a small
 * tolerance where angles are involved.
 */
#include "drawing/params/styled_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "tests/support/recording_canvas.h"

namespace styled_lines_test {

namespace {

constexpr double kPi = static_cast<double>(cPi);

// Chain holds four points as x, y pairs: the outer end of the first tick, the two bracket corners
// and the outer end of the second tick.
struct TBracketCase {
    TPoint2D A, B;
    std::vector<double> Chain;  // T0, A', B', T3
    double TextX, TextY, TextAngle;
    uint8_t Align;
};

class BracketTest : public ::testing::TestWithParam<TBracketCase> {};

// The worked examples of the labelled line: Scale 1, Offset 5, TickLength 3.
TEST_P(BracketTest, BracketTextSitsBetweenBracketAndLine) {
    const TBracketCase& c = GetParam();
    TRecordingCanvas canvas;
    DrawLabelledLine(canvas, c.A, c.B, 1, 0, 1, 3, 0, 5, clRed, 2, "L", nullptr, nullptr, true);
    auto lines = canvas.CallsOf("Line");
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Line i joins point i of the chain to point i + 1, so its four numbers start at index 2 *
        // i and neighbouring lines share a point.
        EXPECT_NEAR(lines[i].Args[0], c.Chain[2 * i], 1e-9) << i;
        EXPECT_NEAR(lines[i].Args[1], c.Chain[2 * i + 1], 1e-9) << i;
        EXPECT_NEAR(lines[i].Args[2], c.Chain[2 * i + 2], 1e-9) << i;
        EXPECT_NEAR(lines[i].Args[3], c.Chain[2 * i + 3], 1e-9) << i;
    }
    auto texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].Args[0], c.TextX, 1e-9);
    EXPECT_NEAR(texts[0].Args[1], c.TextY, 1e-9);
    EXPECT_NEAR(texts[0].Args[2], c.TextAngle, 1e-9);
    EXPECT_EQ(texts[0].Args[3], 2);
    EXPECT_EQ(texts[0].Align, c.Align);
    EXPECT_EQ(texts[0].FontColor, clRed);
}

// The bracket lies to the left of the direction from A to B. Running from (0,0) to (1000,0) it is
// at y = 5 with ticks out to 5 + 3 = 8; reversed, it moves to y = -5 and -8. The text stays at the
// middle of the bracket and keeps its upright angle, so the alignment changes from 4 to 6 to hold
// it on the inner side.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BracketTest,
    ::testing::Values(
        TBracketCase{{0, 0}, {1000, 0}, {0, 8, 0, 5, 1000, 5, 1000, 8}, 500, 5, 0, 4},
        TBracketCase{{1000, 0}, {0, 0}, {1000, -8, 1000, -5, 0, -5, 0, -8}, 500, -5, 0, 6},
        TBracketCase{{0, 0}, {0, 1000}, {-8, 0, -5, 0, -5, 1000, -8, 1000}, -5, 500, kPi / 2, 4},
        TBracketCase{{0, 1000}, {0, 0}, {8, 1000, 5, 1000, 5, 0, 8, 0}, 5, 500, kPi / 2, 6}));

// With the last argument false, the list receives the same three segments as the first worked
// example, in order: tick, bracket, tick. Neither the label nor the end marks of kind 3 reach the
// canvas.
TEST(StyledLines, WithoutDrawTheSegmentsAreCollectedAndNothingDrawn) {
    TRecordingCanvas canvas;
    TList_Line3D segments;
    DrawLabelledLine(canvas, {0, 0}, {1000, 0}, 1, 0, 1, 3, 3, 5, clRed, 2, "L", nullptr, &segments, false);
    EXPECT_TRUE(canvas.CallsOf("Line").empty());
    EXPECT_TRUE(canvas.CallsOf("TextOut").empty());
    ASSERT_EQ(segments.Count(), 3);
    const double expected[3][4] = {{0, 8, 0, 5}, {0, 5, 1000, 5}, {1000, 5, 1000, 8}};
    for (int i = 0; i < 3; ++i) {
        const TLine3D& l = segments.Items()[i];
        EXPECT_NEAR(l.P1.X, expected[i][0], 1e-9);
        EXPECT_NEAR(l.P1.Y, expected[i][1], 1e-9);
        EXPECT_NEAR(l.P2.X, expected[i][2], 1e-9);
        EXPECT_NEAR(l.P2.Y, expected[i][3], 1e-9);
        EXPECT_EQ(l.P1.Z, 0);
        EXPECT_EQ(segments.Tags()[i], 0);
    }
}

TEST(StyledLines, EndMarksFollowTheMarkKind) {
    // Kinds 0 and 4 have no end marks. The zero TextOut count also shows that this variant does
    // not draw the label x, so both texts found for kind 3 are marks.
    for (int kind : {0, 4}) {
        TRecordingCanvas canvas;
        DrawLabelledLineFromRecs(canvas, {0, 0}, {1000, 1000}, 100, 0, 1, 0, kind, 0, clBlue, 2, "x", nullptr);
        EXPECT_EQ(canvas.Count("TextOut"), 0) << kind;
        // Three lines are drawn even with offset and tick length 0, where the ticks shrink to
        // points.
        EXPECT_EQ(canvas.Count("Line"), 3) << kind;
    }
    TRecordingCanvas canvas;
    DrawLabelledLineFromRecs(canvas, {0, 0}, {1000, 1000}, 100, 0, 1, 0, 3, 0, clBlue, 2, "x", nullptr);
    auto marks = canvas.CallsOf("TextOut");
    ASSERT_EQ(marks.size(), 2u);
    for (const auto& m : marks) {
        EXPECT_EQ(m.Text, "●");
        EXPECT_EQ(m.Align, 5);
        EXPECT_NEAR(m.Args[2], kPi / 4, 1e-12);  // the line direction, not made upright
        EXPECT_EQ(m.Args[3], 100);
    }
    EXPECT_EQ(marks[0].Args[0], 0);
    EXPECT_NEAR(marks[1].Args[0], 1000, 1e-9);
}

// Angles that would read upside down are turned by half a turn, while exactly pi / 2 is kept. The
// side sign is -1 for pi and 3 * pi / 2, which are turned, so callers can put the text back on the
// intended side.
TEST(StyledLines, UprightAngleNeverReadsUpsideDown) {
    EXPECT_NEAR(UprightTextAngle(kPi), 0, 1e-12);
    EXPECT_NEAR(UprightTextAngle(3 * kPi / 2), kPi / 2, 1e-12);
    EXPECT_NEAR(UprightTextAngle(kPi / 2), kPi / 2, 1e-12);
    EXPECT_NEAR(UprightTextAngle(-kPi / 2), kPi / 2, 1e-12);
    EXPECT_NEAR(UprightTextAngle(kPi / 4), kPi / 4, 1e-12);
    EXPECT_EQ(TextSideSign(kPi), -1);
    EXPECT_EQ(TextSideSign(kPi / 2), 1);
    EXPECT_EQ(TextSideSign(3 * kPi / 2), -1);
}

TEST(StyledLines, PolylineDrawsOneSegmentPerPointPair) {
    const std::vector<TPoint2D> ring = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (size_t n : {1u, 2u, 5u}) {
        TRecordingCanvas canvas;
        DrawStyledPolyline(canvas, std::span(ring).first(n), nullptr, 1, 2);
        // n points give n - 1 segments, and a single point draws nothing. The ring closes only
        // because its first point is repeated at the end.
        EXPECT_EQ(canvas.Count("Line"), n > 1 ? int(n) - 1 : 0) << n;
        for (const auto& c : canvas.CallsOf("Line")) {
            EXPECT_EQ(c.PenStyle, psDash);
            EXPECT_EQ(c.PenWidth, 2);
        }
    }
}

TEST(StyledLines, FramedTextCentresTheFrameOnTheText) {
    TRecordingCanvas canvas;
    // Four full-width characters of height 10 are 40 wide. The text starts at the point, so the
    // circle is centred at x = 20, with the given frame size 4 as its radius.
    DrawFramedText(canvas, {0, 0}, 0, 1, 1, 1, 4, clGreen, 10, 1, 0, "ああああ");
    auto text = canvas.CallsOf("TextOut");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].Align, 2);  // starts at the point, centred vertically
    auto circle = canvas.CallsOf("Circle");
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].Args, (std::vector<double>{20, 0, 4}));

    TRecordingCanvas square;
    // Two half-width characters are 10 wide and 10 high, which gives the centre (-5, 5). The half
    // side of 4 puts the first side at y = 1, from x = -9 to -1.
    DrawFramedLabel(square, {0, 0}, 0, 1, 1, 2, 4, clGreen, 10, -1, 1, "ab");
    auto sides = square.CallsOf("Line");
    ASSERT_EQ(sides.size(), 4u);
    // Centre (-5, 5): the text ends at the point and stands above it.
    EXPECT_EQ(sides[0].Args, (std::vector<double>{-9, 1, -1, 1}));
    EXPECT_EQ(square.CallsOf("TextOut")[0].Align, 9);
}

TEST(StyledLines, AxisEllipseReachesOneUnitFurtherOnTheFarSide) {
    TRecordingCanvas canvas;
    // The third point gives the half width across the axis: it is 200 away, so the box spans -200
    // to 200, plus one unit on the larger coordinate. Along the axis nothing is added.
    DrawAxisEllipse(canvas, {0, 0}, {1000, 0}, {500, 200}, 0, 1);
    ASSERT_EQ(canvas.Count("Ellipse"), 1);
    EXPECT_EQ(canvas.CallsOf("Ellipse")[0].Args, (std::vector<double>{0, -200, 1000, 201}));
    TRecordingCanvas upright;
    DrawAxisEllipse(upright, {0, 0}, {0, 1000}, {300, 500}, 0, 1);
    EXPECT_EQ(upright.CallsOf("Ellipse")[0].Args, (std::vector<double>{-300, 0, 301, 1000}));
}

TEST(StyledLines, SolidFillUsesThePenColourAndClearsTheBrushAfterwards) {
    TRecordingCanvas canvas;
    // Only the pen is given a colour, so a red brush in the recorded call must have been taken
    // from it.
    canvas.Pen.SetColor(clRed);
    const std::vector<TPoint2D> ring = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    FillPolygonSolid(canvas, ring, nullptr);
    auto poly = canvas.CallsOf("Polygon");
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0].BrushColor, clRed);
    EXPECT_EQ(poly[0].BrushStyle, bsSolid);
    EXPECT_EQ(poly[0].Args.size(), 8u);  // three corners and the closing point
    // A brush left solid would fill shapes drawn later on the same canvas.
    EXPECT_EQ(canvas.Brush.Style(), bsClear);
}

}  // namespace

}  // namespace styled_lines_test
