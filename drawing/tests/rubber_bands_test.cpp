/*
 * Checks the rubber-band figures by reading pixels back from an offscreen box. A test takes a
 * snapshot, draws, and then compares whole images or the bounding box of the changed pixels. The
 * figures are drawn by exclusive-or, so repeating a call with the same arguments serves as the
 * eraser, and the tests rely on this to return to a known image. The fixture repaints the
 * background in SetUp, which two tests also call inside their loops to start a case afresh.
 */
#include "drawing/params/rubber_bands.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/settings/environment_globals.h"
#include "geometry/paint_box.h"
#include "platform/canvas.h"

namespace {

// An offscreen paint box showing world 0..20000 x 0..20000 in 200 x 200
// pixels, on a background with some drawing already on it.
struct TRubberFixture : ::testing::Test {
    TQPaintBox Box{200, 200};
    TCanvas& C = *Box.Canvas();
    TColor SavedInput = 0, SavedBack = 0;

    void SetUp() override {
        SavedInput = gEnvColors[6];
        SavedBack = gEnvColors[0];
        gEnvColors[0] = clWhite;
        // The pen value is combined with the pixel below it: white ^ (white ^ blue) leaves blue.
        // Over the green line the same pen gives another colour.
        gEnvColors[6] = clWhite ^ clBlue;  // shows blue over the background
        // 20000 world units over 200 pixels make 100 units per pixel, the factor behind the pixel
        // distances expected below.
        Box.ZoomToWorldRect(false, 0, 0, 20000, 20000);
        // Copy mode has to be set before painting. When a test runs SetUp again, the last figure
        // has left the pen in pmXor, and the green line would be mixed into the background.
        C.Pen()->SetMode(pmCopy);
        C.Brush()->SetStyle(bsSolid);
        C.Brush()->SetColor(clWhite);
        C.FillRect(TRect{0, 0, 200, 200});
        C.Pen()->SetColor(clGreen);
        C.Pen()->SetWidth(3);
        C.MoveTo(0, 100);
        C.LineTo(200, 120);
        C.Brush()->SetStyle(bsClear);
    }
    void TearDown() override {
        gEnvColors[6] = SavedInput;
        gEnvColors[0] = SavedBack;
    }
    // Row by row from the top, so pixel (x, y) is at index y * 200 + x, as Changed expects.
    std::vector<TColor> Pixels() {
        std::vector<TColor> p;
        p.reserve(200 * 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) p.push_back(C.GetPixel(x, y));
        return p;
    }
    // Bounding box of the pixels that differ from Before.
    TRect Changed(const std::vector<TColor>& Before) {
        // Starts inside out, so the first differing pixel sets all four sides. If nothing differs,
        // it is returned like this, with Right less than Left. The sides are inclusive pixel
        // positions.
        TRect r{200, 200, -1, -1};
        const auto now = Pixels();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (now[y * 200 + x] != Before[y * 200 + x]) {
                    r.Left = std::min(r.Left, x), r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x), r.Bottom = std::max(r.Bottom, y);
                }
        return r;
    }
};

// A fresh snapshot is taken for each figure, so the green line and anything else already present
// counts as background.
TEST_F(TRubberFixture, EveryFigureDrawnTwiceLeavesTheImageUnchanged) {
    const std::vector<TPoint2D> chain = {{1000, 1000}, {9000, 3000}, {4000, 15000}, {1000, 1000}};
    const std::vector<std::pair<const char*, std::function<void()>>> figures = {
        {"line", [&] { DrawWorldLine(C, Box, 1000, 1000, 18000, 12000); }},
        {"coloured line", [&] { DrawXorLine(C, Box, clRed, 1000, 18000, 18000, 1000); }},
        {"cross", [&] { DrawCrossMark(C, Box, 10000, 10000); }},
        {"rect", [&] { DrawXorRect(C, Box, 15000, 2000, 3000, 14000); }},
        {"polyline", [&] { DrawXorPolyline(C, Box, chain, 4); }},
        {"arrow", [&] { DrawArrowHead(C, Box, {2000, 2000}, {10000, 10000}, false); }},
        {"reverse arrow", [&] { DrawArrowHead(C, Box, {2000, 2000}, {10000, 10000}, true); }},
        {"arc", [&] { DrawXorArc(C, Box, 10000, 10000, 0.3, 2.5, 6000); }},
        {"text", [&] { DrawTextAtWorld(C, Box, 20, 5, 10000, 10000, "壁量\r2行目"); }},
        {"angle", [&] { DrawAngleText(C, Box, {2000, 2000}, {10000, 10000}); }},
        {"beside", [&] { DrawTextBesideLine(C, Box, 16, 10000, 10000, 2000, 10000, "1820"); }},
    };
    for (const auto& [name, draw] : figures) {
        const auto before = Pixels();
        draw();
        // Without this check a figure that draws nothing would pass the comparison after the
        // second call.
        EXPECT_NE(Pixels(), before) << name << " drew nothing";
        draw();
        EXPECT_EQ(Pixels(), before) << name;
    }
}

TEST_F(TRubberFixture, FiguresUseTheRubberBandPen) {
    DrawWorldLine(C, Box, 1000, 3000, 18000, 3000);
    EXPECT_EQ(C.Pen()->Mode(), pmXor);
    EXPECT_EQ(C.Pen()->Width(), 2);
    EXPECT_EQ(C.Pen()->Style(), psSolid);
    EXPECT_EQ(C.Pen()->Color(), gEnvColors[6]);
    // Over the white background the band shows the chosen colour.
    EXPECT_EQ(C.GetPixel(Box.WorldToPixelX(5000), Box.WorldToPixelY(3000)), clBlue);
}

TEST_F(TRubberFixture, RectangleCornersInAnyOrder) {
    const auto before = Pixels();
    DrawXorRect(C, Box, 3000, 2000, 15000, 14000);
    const auto reference = Pixels();
    // Erases the reference rectangle, so the loop starts from the bare image and compares one
    // rectangle at a time.
    DrawXorRect(C, Box, 3000, 2000, 15000, 14000);
    for (auto corners : {std::array<double, 4>{15000, 14000, 3000, 2000}, std::array<double, 4>{3000, 14000, 15000, 2000},
                         std::array<double, 4>{15000, 2000, 3000, 14000}}) {
        DrawXorRect(C, Box, corners[0], corners[1], corners[2], corners[3]);
        EXPECT_EQ(Pixels(), reference);
        DrawXorRect(C, Box, corners[0], corners[1], corners[2], corners[3]);
        EXPECT_EQ(Pixels(), before);
    }
}

TEST_F(TRubberFixture, ArrowTailSitsOnBAndTheTipBeyondIt) {
    const auto before = Pixels();
    // A equal to B points along +X; the arrow is 30 pixels long.
    DrawArrowHead(C, Box, {6000, 6000}, {6000, 6000}, false);
    TRect r = Changed(before);
    const int bx = Box.WorldToPixelX(6000), by = Box.WorldToPixelY(6000);
    EXPECT_NEAR(r.Left, bx, 2);
    EXPECT_NEAR(r.Right, bx + 30, 2);
    EXPECT_NEAR(r.Top, by - 15, 2);
    EXPECT_NEAR(r.Bottom, by + 15, 2);
    // Removes the first arrow; otherwise Changed would measure both arrows together and the right
    // edge would still be at bx + 30.
    DrawArrowHead(C, Box, {6000, 6000}, {6000, 6000}, false);
    DrawArrowHead(C, Box, {6000, 6000}, {6000, 6000}, true);
    r = Changed(before);
    EXPECT_NEAR(r.Right, bx, 2);
    EXPECT_NEAR(r.Left, bx - 30, 2);
}

// Zero and negative radii fall back to 10 pixels. The full turn makes the bounding box show the
// whole diameter, 20 pixels both ways; the tolerance of 3 allows for pen width and rounding.
TEST_F(TRubberFixture, ArcOfNoRadiusHasTenPixels) {
    for (double radius : {0.0, -50.0}) {
        // Repaints the background, because the arc of the previous radius is still on it.
        SetUp();
        const auto before = Pixels();
        DrawXorArc(C, Box, 10000, 10000, 0, 2 * 3.14159265358979, radius);
        const TRect r = Changed(before);
        EXPECT_NEAR(r.Right - r.Left, 20, 3) << radius;
        EXPECT_NEAR(r.Bottom - r.Top, 20, 3) << radius;
    }
}

TEST_F(TRubberFixture, AngleTextStandsBesideTheEndPoint) {
    const int bx = Box.WorldToPixelX(10000), by = Box.WorldToPixelY(10000);
    struct TCase {
        TPoint2D A;
        int Side;  // 0 right, 1 above, 2 left, 3 below
    };
    // A lies 8000 units from B along one axis. With A to the left of B, at x 2000, the text is
    // expected to the right of B, on the side away from A.
    const TCase cases[] = {{{2000, 10000}, 0}, {{10000, 2000}, 1}, {{18000, 10000}, 2}, {{10000, 18000}, 3}};
    for (const TCase& c : cases) {
        SetUp();
        const auto before = Pixels();
        DrawAngleText(C, Box, c.A, {10000, 10000});
        const TRect r = Changed(before);
        // Pixel rows grow downwards, so text above B has its Bottom at a smaller row than by, and
        // text below has its Top at a larger one.
        switch (c.Side) {
            case 0: EXPECT_GT(r.Left, bx + 10); break;
            case 1: EXPECT_LT(r.Bottom, by - 10); break;
            case 2:
                // 5 pixels left of B, centred on its height (the cell of "°"
                // is wider than its ink).
                EXPECT_LT(r.Right, bx - 4);
                EXPECT_GT(r.Right, bx - 35);
                EXPECT_NEAR((r.Top + r.Bottom) / 2, by, 8);
                break;
            case 3: EXPECT_GT(r.Top, by + 10); break;
        }
    }
}

}  // namespace
