/*
 * Checks the drawing helpers behind number text, pens, paper sizes, arrows, clipped lines, member
 * ends, rotated text and pattern cells against results worked out by hand. The pen tests read the
 * pen back from a recording canvas, while those that need pixels share a fixture that paints a 100
 * x 100 box white, draws, then counts or samples the pixels that are no longer white. Pen widths
 * and paper sizes also depend on globals, so those tests set the globals before calling the
 * helper.
 */
#include "drawing/params/draw_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/settings/environment_globals.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"

namespace draw_primitives_test {

namespace {

constexpr double kPi = static_cast<double>(cPi);

TEST(DrawPrimitives, NumberTextRoundsByThePatternEntry) {
    TDrawParam p;
    // Values[2] is the number of decimals and Values[3] the rounding method, so the pair has to be
    // set before each group of calls.
    p.PtnData.Params[100].Values[2] = 0;
    p.PtnData.Params[100].Values[3] = 2;
    EXPECT_EQ(FormatNumberText(p, 100, 12.5), " 13");
    p.PtnData.Params[100].Values[2] = 2;
    p.PtnData.Params[100].Values[3] = 0;
    // Method 0 cuts off: 1.239 keeps 1.23, where plain formatting would give 1.24.
    EXPECT_EQ(FormatNumberText(p, 100, 1.239), " 1.23");
    p.PtnData.Params[100].Values[3] = 5;  // unknown method: formatted only
    EXPECT_EQ(FormatNumberText(p, 100, 1.236), " 1.24");
    p.PtnData.Params[100].Values[3] = 1;
    // Method 1 goes up on any remainder here, so 1.231 becomes 1.24 although its third decimal is
    // 1.
    EXPECT_EQ(FormatNumberText(p, 100, 1.231), " 1.24");
    // To halves: remainder 3..7 of the tenth adds a half, 8 or 9 a whole.
    p.PtnData.Params[100].Values[2] = 0;
    p.PtnData.Params[100].Values[3] = 3;
    EXPECT_EQ(FormatNumberText(p, 100, 2.2), "  2");
    EXPECT_EQ(FormatNumberText(p, 100, 2.8), "  3");
    EXPECT_EQ(FormatNumberText(p, 100, 12.2), " 12");
    EXPECT_EQ(FormatNumberText(p, 100, 12.3), " 13");  // 12.5, written without decimals
}

TEST(DrawPrimitives, PlanPenWidthIsScaledOnlyForPrinting) {
    const double saved = gEnvSettings.PrintLineScale;
    gEnvSettings.PrintLineScale = 1.5;
    TRecordingCanvas canvas;
    gMonochrome = 1;
    SetPlanPen(canvas, 2, 1);
    // Monochrome output applies the scale: 1 x 1.5 = 1.5, which becomes 2 whole pixels.
    EXPECT_EQ(canvas.Pen.Width(), 2);
    EXPECT_EQ(canvas.Pen.Style(), psDashDot);
    gMonochrome = 0;
    // Style 7 lies beyond the five known styles and falls back to solid; with gMonochrome 0 the
    // width stays 1 despite the scale of 1.5.
    SetPlanPen(canvas, 7, 1);
    EXPECT_EQ(canvas.Pen.Width(), 1);
    EXPECT_EQ(canvas.Pen.Style(), psSolid);
    const TPenStyle styles[] = {psSolid, psDash, psDashDot, psDot, psDashDotDot};
    for (int s = 0; s <= 4; ++s) {
        SetPlanPen(canvas, s, 3);
        EXPECT_EQ(canvas.Pen.Style(), styles[s]) << s;
        EXPECT_EQ(canvas.Pen.Width(), 3);
    }
    // The settings are shared by the whole test process, so the old scale is put back for later
    // tests.
    gEnvSettings.PrintLineScale = saved;
}

TEST(DrawPrimitives, PlanPenWidthStaysOnThePageWhateverTheScaleFileSays) {
    const double saved = gEnvSettings.PrintLineScale;
    TRecordingCanvas canvas;
    gMonochrome = 1;
    const struct {
        double scale;
        int32_t width;
        int32_t expected;
    } cases[] = {
        {2.1e9, 1, 1000},  // was cast to int32: -2147483648
        {1e300, 3, 1000},
        {-2, 3, 3},        // a negative scale scales nothing
        {std::numeric_limits<double>::quiet_NaN(), 2, 2},
        {std::numeric_limits<double>::infinity(), 2, 2},
        {0, 5, 0},
    };
    // Finite scales from 0 up multiply the width, capped at 1000; zero is a valid factor (5 x 0 =
    // 0). Negative, NaN and infinite scales leave the width as given.
    for (const auto& c : cases) {
        gEnvSettings.PrintLineScale = c.scale;
        SetPlanPen(canvas, 0, c.width);
        EXPECT_EQ(canvas.Pen.Width(), c.expected) << c.scale;
    }
    gMonochrome = 0;
    gEnvSettings.PrintLineScale = saved;
}

TEST(DrawPrimitives, PaperMillimetresKeepTheirPrintedSize) {
    gDrawScale = 10000;
    // 5 mm at 1/10000 units is 50000 world units; 400000 units over 800 pixels make 500 per pixel,
    // hence 100 pixels. Doubling the world width alone makes 1000 per pixel, hence 50.
    EXPECT_EQ(PaperMmToPixels(5, TRect2D{0, 0, 400000, 300000}, TPixelSize{800, 600}), 100);
    EXPECT_EQ(PaperMmToPixels(5, TRect2D{0, 0, 800000, 300000}, TPixelSize{800, 600}), 50);
}

TEST(DrawPrimitives, DoubleArrowOutline) {
    std::array<TPoint2D, 11> pts{};
    EXPECT_EQ(BuildDoubleArrow({0, 0}, pts, 0, 50000, 4000), 11);
    auto near = [](const TPoint2D& p, double x, double y) {
        return std::fabs(p.X - x) < 1e-6 && std::fabs(p.Y - y) < 1e-6;
    };
    const double q = 12500;  // L / 4
    // With L = 50000 the tips lie L/2 = 25000 either side of the centre. Points 1 to 4 run along
    // the negative Y side and 6 to 9 return along the positive one.
    EXPECT_TRUE(near(pts[0], -25000, 0));
    EXPECT_TRUE(near(pts[5], 25000, 0));
    EXPECT_TRUE(near(pts[1], -25000 + q * std::cos(kPi / 6), -q / 2));
    EXPECT_TRUE(near(pts[9], -25000 + q * std::cos(kPi / 6), q / 2));
    EXPECT_TRUE(near(pts[2], pts[1].X, -q / 2 + 4000));
    EXPECT_TRUE(near(pts[8], pts[9].X, q / 2 - 4000));
    EXPECT_TRUE(near(pts[4], 25000 - q * std::cos(kPi / 6), -q / 2));
    EXPECT_TRUE(near(pts[3], pts[4].X, -q / 2 + 4000));
    EXPECT_TRUE(near(pts[6], 25000 - q * std::cos(kPi / 6), q / 2));
    EXPECT_TRUE(near(pts[7], pts[6].X, q / 2 - 4000));
    // The eleventh point repeats the first, closing the outline.
    EXPECT_TRUE(near(pts[10], -25000, 0));
    // Each head is L/4 wide at its base; the shaft L/4 - 2a.
    EXPECT_NEAR(pts[9].Y - pts[1].Y, q, 1e-6);
    EXPECT_NEAR(pts[8].Y - pts[2].Y, q - 8000, 1e-6);
    // Ten places cannot hold the eleven points, so the call must throw rather than write past the
    // end.
    std::array<TPoint2D, 10> small{};
    EXPECT_THROW(BuildDoubleArrow({0, 0}, small, 0, 1, 1), ERangeError);
}

// A paint box showing world 0..1000 x 0..1000 in 100 x 100 pixels.
struct TBoxFixture : ::testing::Test {
    TQPaintBox Box{100, 100};
    // Bound to the canvas owned by Box, so Box has to be declared first: members are initialised
    // in declaration order.
    TCanvas& C = *Box.Canvas();
    // Maps ten world units to one pixel and wipes the canvas; a test can call it again to start
    // from blank.
    void SetUp() override {
        Box.ZoomToWorldRect(false, 0, 0, 1000, 1000);
        C.Brush()->SetColor(clWhite);
        C.FillRect(TRect{0, 0, 100, 100});
        C.Pen()->SetColor(clBlack);
    }
    int Ink() {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += C.GetPixel(x, y) != clWhite;
        return n;
    }
};

TEST_F(TBoxFixture, ClippedSegmentsOutsideTheViewDrawNothing) {
    DrawClippedSegment(C, Box, {2000, 0}, {3000, 1000}, 0, 1);
    EXPECT_EQ(Ink(), 0);
    // Both ends lie far outside, yet the line crosses the view, so a full row of about 100 pixels
    // is expected, with a little slack at the edges.
    DrawClippedSegment(C, Box, {-5000, 500}, {5000, 500}, 0, 1);
    EXPECT_GE(Ink(), 95);
    // The pixel row is the paint box's mapping of the world Y.
    EXPECT_NE(C.GetPixel(50, Box.WorldToPixelY(500)), clWhite);
}

TEST_F(TBoxFixture, MemberEndLeadLinesAreAQuarterOfTheMemberAtMost150mm) {
    // Straight ends of a member 200 wide: the start end runs (100, 600)-(100, 400).
    TMemberEndShapeRec shapes;
    MemberEndShape(Model(), 0, {100, 500}, {500, 500}, 0, 0, shapes, 1.0, cMemberEndPullBack, -1, -1, 200);
    // Empties the far end's outline, so ink can come from the start end alone.
    shapes.OutlineCount[1] = 0;
    // A member 400 long: leads of 100 from each outline point along the member.
    DrawMemberEndShapes(C, Box, {100, 500}, {500, 500}, 4, shapes, 0);
    // The lead from (100, 400) is 400 / 4 = 100 long and stops at X 200: X 150 is inked, X 250 is
    // still white.
    const int y = Box.WorldToPixelY(400);
    EXPECT_NE(C.GetPixel(Box.WorldToPixelX(150), y), clWhite);
    EXPECT_EQ(C.GetPixel(Box.WorldToPixelX(250), y), clWhite);
    SetUp();
    // Without flag 4 or 8 neither end is drawn.
    DrawMemberEndShapes(C, Box, {100, 500}, {500, 500}, 0, shapes, 0);
    EXPECT_EQ(Ink(), 0);
    // Flag 8 draws the far end only; its outline is empty here.
    DrawMemberEndShapes(C, Box, {100, 500}, {500, 500}, 8, shapes, 0);
    EXPECT_EQ(Ink(), 0);
}

TEST_F(TBoxFixture, RotatedTextCornersTurnWithTheText) {
    TPoint c1, c2;
    DrawRotatedTextEx(C, "AB", clBlack, 20, TPoint{50, 50}, 0, 1, 1, c1, c2, false);
    EXPECT_EQ(Ink(), 0);  // measured only
    EXPECT_EQ(c1, (TPoint{50, 50}));
    EXPECT_GT(c2.X, 50);
    EXPECT_EQ(c2.Y, 50);
    const int width = c2.X - c1.X;
    DrawRotatedTextEx(C, "AB", clBlack, 20, TPoint{50, 50}, kPi / 2, 1, 1, c1, c2, false);
    EXPECT_EQ(c1, (TPoint{50, 50}));
    // A quarter turn moves the far corner up by the measured width, because pixel Y grows
    // downwards.
    EXPECT_EQ(c2, (TPoint{50, 50 - width}));
    const std::string before = C.Font()->Name();
    DrawRotatedText(C, "AB", clRed, 20, TPoint{20, 50}, 0, 1, 1);
    EXPECT_GT(Ink(), 0);
    EXPECT_EQ(C.Font()->Name(), before);
}

TEST_F(TBoxFixture, PatternCellOfOneLineHeightStillEnds) {
    // Equal Y values give a cell without height; the point is that the call returns. Both cells
    // also have their X corners given right to left.
    DrawPatternCell(C, TPoint{90, 10}, TPoint{10, 10}, 100, 1);  // no height
    DrawPatternCell(C, TPoint{90, 10}, TPoint{10, 40}, 100, 1);
    EXPECT_GT(Ink(), 0);
}

}  // namespace

}  // namespace draw_primitives_test
