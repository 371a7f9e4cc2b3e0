// The window canvas on an offscreen back buffer: dashes, clipping, arcs,
// fills, exclusive-or drawing and the device binding, checked in pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/canvas_style_line.h"
#include "geometry/paint_box.h"
#include "geometry/text_draw.h"
#include "geometry/vcl_canvas.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/ui/qt_canvas.h"

namespace {

constexpr double cPiD = 3.14159265358979323846;

// A white box whose world is its pixel grid with Y up: world (x, y) is
// pixel (x, Height - y).
struct TCanvasFixture : ::testing::Test {
    // Declared before Cv, which is given its canvas and address, so that Cv is destroyed first.
    TQPaintBox Box{200, 100};
    std::unique_ptr<TVCLCanvas> Cv;

    // Tests also call this midway to get a white page and a fresh canvas. Pen and brush are set in
    // full because the new canvas works on the same device, where settings of the previous drawing
    // may remain.
    void SetUp() override {
        Box.Repaint();
        Cv = std::make_unique<TVCLCanvas>(Box.Canvas(), &Box);
        TPen* pen = Cv->GetPen();
        pen->SetColor(clBlack);
        pen->SetWidth(1);
        pen->SetStyle(psSolid);
        pen->SetMode(pmCopy);
        Cv->GetBrush()->SetStyle(bsClear);
    }
    bool Ink(int x, int y) { return Box.Canvas()->GetPixel(x, y) != clWhite; }
    // The row y from x0 to x1 as '#' for ink and '.' for white.
    std::string Row(int y, int x0, int x1) {
        std::string s;
        for (int x = x0; x <= x1; ++x) s += Ink(x, y) ? '#' : '.';
        return s;
    }
    // The painting is ended before the buffer is read. The bytes are copied, so a result can be
    // kept and compared after more drawing.
    std::vector<uint8_t> Pixels() {
        EndCanvasPainting(*Box.Canvas());
        const QImage& img = BitmapImage(*Box.Buffer());
        return std::vector<uint8_t>(img.constBits(), img.constBits() + img.sizeInBytes());
    }
    // Corners are inclusive, and each inked pixel adds 1.
    int InkCount(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Ink(x, y);
        return n;
    }
};

// Writes out run lengths as a row picture: 3 of # and 2 of . give ###.. to compare with Row.
std::string Runs(const std::vector<std::pair<int, char>>& runs) {
    std::string s;
    for (auto [n, c] : runs) s += std::string(n, c);
    return s;
}

}  // namespace

TEST_F(TCanvasFixture, DashWalkerKeepsItsPlaceAcrossLineTo) {
    TStyleLine line;
    line.Canvas = Box.Canvas();
    line.SetStyle(3);  // 24 on, 8 off
    line.MoveTo(0, 10);
    line.LineTo(10, 10);
    // Index and position both count from 1: after 10 pixels the next one is the 11th of the first
    // run.
    EXPECT_EQ(line.PatternIndex, 1);
    EXPECT_EQ(line.DashPos, 11);
    line.LineTo(30, 10);
    // 30 pixels are 24 of the dash and 6 of the gap, so the next is the 7th of the second run.
    EXPECT_EQ(line.PatternIndex, 2);
    EXPECT_EQ(line.DashPos, 7);
    // 10 + 14 pixels of the dash, then 6 of the gap.
    EXPECT_EQ(Row(10, 0, 31), Runs({{24, '#'}, {8, '.'}}));
    line.LineTo(60, 10);  // 2 more gap pixels, a whole dash, then 4
    EXPECT_EQ(Row(10, 0, 60), Runs({{24, '#'}, {8, '.'}, {24, '#'}, {5, '.'}}));
    EXPECT_EQ(line.PatternIndex, 2);
    EXPECT_EQ(line.DashPos, 5);
}

TEST_F(TCanvasFixture, PenStylesGiveTheirPatternsOnLinesAndArcs) {
    struct {
        TPenStyle Style;
        std::vector<int32_t> Pattern;
        // Dots and dashes have swapped numbers in the two walkers, 2 and 3 for lines but 3 and 2
        // for arcs, while the patterns have to be the same.
        uint8_t LineStyle, ArcStyle;
    } cases[] = {
        {psDot, {4, 4}, 2, 3},
        {psDash, {24, 8}, 3, 2},
        {psDashDot, {12, 8, 4, 8}, 4, 4},
        {psDashDotDot, {12, 4, 4, 4, 4, 4}, 5, 5},
    };
    for (const auto& c : cases) {
        Cv->GetPen()->SetStyle(c.Style);
        EXPECT_EQ(Cv->StyleLine.Style, c.LineStyle);
        EXPECT_EQ(Cv->StyleArcLine.Style, c.ArcStyle);
        // Asserted first, because the loop below indexes both patterns by the expected length.
        ASSERT_EQ(Cv->StyleLine.PatternCount, int(c.Pattern.size()));
        ASSERT_EQ(Cv->StyleArcLine.PatternCount, int(c.Pattern.size()));
        for (size_t i = 0; i < c.Pattern.size(); ++i) {
            EXPECT_EQ(Cv->StyleLine.Pattern[i], c.Pattern[i]);
            EXPECT_EQ(Cv->StyleArcLine.Pattern[i], c.Pattern[i]);
        }
    }
}

TEST_F(TCanvasFixture, DashedLineInPixels) {
    Cv->GetPen()->SetStyle(psDash);
    Cv->Line(0, 50, 100, 50);  // pixel row 50
    // Three periods of 32 fill 96 pixels, and the remaining 4 begin a fourth dash.
    EXPECT_EQ(Row(50, 0, 99), Runs({{24, '#'}, {8, '.'}, {24, '#'}, {8, '.'}, {24, '#'}, {8, '.'}, {4, '#'}}));
    EXPECT_EQ(Row(49, 0, 99), std::string(100, '.'));

    Cv->GetPen()->SetStyle(psDashDot);
    Cv->Line(0, 40, 64, 40);
    // World y 40 is pixel row 60. Two periods of 12 + 8 + 4 + 8 = 32 end at column 63, and column
    // 64 is white because the end point is not drawn.
    EXPECT_EQ(Row(60, 0, 64), Runs({{12, '#'}, {8, '.'}, {4, '#'}, {8, '.'}, {12, '#'}, {8, '.'}, {4, '#'}, {8, '.'},
                                    {1, '.'}}));
}

TEST_F(TCanvasFixture, WidePensKeepTheirDashes) {
    Cv->GetPen()->SetStyle(psDash);
    Cv->GetPen()->SetWidth(3);
    Cv->Line(0, 50, 100, 50);
    // A width of 3 covers one row on either side. Columns 4 to 20 keep clear of both ends of the
    // dash.
    for (int y : {49, 50, 51}) EXPECT_EQ(Row(y, 4, 20), std::string(17, '#')) << y;
    // The gap covers columns 24 to 31; its middle alone is checked, leaving room for dash ends
    // widened by the pen.
    EXPECT_EQ(Row(50, 28, 29), "..");
}

TEST_F(TCanvasFixture, PolylineRestartsThePatternAtEveryVertex) {
    Cv->GetPen()->SetStyle(psDash);
    Cv->MoveTo(0, 50);
    Cv->LineTo(10, 50);
    Cv->LineTo(40, 50);
    // Ten pixels of the first line and a full dash of 24 make 34. A pattern carried over the
    // vertex would turn white at column 24, as it does when TStyleLine is used directly.
    EXPECT_EQ(Row(50, 0, 39), Runs({{34, '#'}, {6, '.'}}));  // the second line starts a new dash at 10
}

TEST_F(TCanvasFixture, FarAwayLinesAreClippedBeforeTheyBecomePixels) {
    // Ends this far out do not fit a 32-bit pixel coordinate, so the line has to be cut in world
    // coordinates first.
    Cv->Line(-1e12, 50, 1e12, 50);
    EXPECT_EQ(Row(50, 0, 199), std::string(200, '#'));
    Cv->Line(-1e15, -1e15, 1e15, 1e15);  // the diagonal y = x
    // World (20, 20) is pixel (20, 80), and (90, 90) is (90, 10).
    EXPECT_TRUE(Ink(20, 80));
    EXPECT_TRUE(Ink(90, 10));
}

TEST_F(TCanvasFixture, ALineOutsideDrawsNothingButMovesTheCurrentPoint) {
    std::vector<uint8_t> before = Pixels();
    Cv->Line(-100, -100, -50, 500);
    EXPECT_EQ(Pixels(), before);
    // The current point is the end as given, not a clipped one, since the next LineTo must start
    // from there.
    EXPECT_EQ(Cv->CurX, -50);
    EXPECT_EQ(Cv->CurY, 500);
    Cv->MoveTo(300, 20);
    Cv->LineTo(300, 80);
    EXPECT_EQ(Pixels(), before);
    Cv->LineTo(0, 80);  // starts at the unclipped end; the last pixel is left out
    // The line runs leftwards from (300, 80) in row 20, so the pixel left out is column 0 and the
    // check begins at 1.
    EXPECT_EQ(Row(20, 1, 199), std::string(199, '#'));
}

TEST_F(TCanvasFixture, OnlyPenWidthZeroSuppressesLines) {
    std::vector<uint8_t> before = Pixels();
    Cv->GetPen()->SetWidth(0);
    Cv->Line(0, 50, 100, 50);
    Cv->Circle(100, 50, 20);
    Cv->Arc(100, 50, 30, 0, 1);
    Cv->Ellipse(10, 10, 60, 40);
    EXPECT_EQ(Pixels(), before);
    Cv->GetPen()->SetWidth(1);
    Cv->GetPen()->SetStyle(psClear);
    Cv->Line(0, 50, 100, 50);
    // The clear style does not hide the line, which comes out solid.
    EXPECT_EQ(Row(50, 0, 99), std::string(100, '#'));
}

TEST_F(TCanvasFixture, CirclesAndArcsLieWhereTheWorldPutsThem) {
    Cv->Circle(100, 50, 40);  // pixel centre (100, 50)
    // The four outermost points of the circle, each with one pixel of slack for rounding.
    for (auto [x, y] : {std::pair{140, 50}, {60, 50}, {100, 10}, {100, 90}})
        EXPECT_GE(InkCount(x - 1, y - 1, x + 1, y + 1), 1) << x << "," << y;
    // The corners of this square are about 28 pixels from the centre, inside the radius of 40, and
    // the clear brush must leave it unfilled.
    EXPECT_EQ(InkCount(80, 30, 120, 70), 0);

    // A second box gives the arc a white page of its own, without the circle above.
    TQPaintBox box2(200, 100);
    box2.Repaint();
    TVCLCanvas cv2(box2.Canvas(), &box2);
    cv2.GetPen()->SetColor(clBlack);
    cv2.Arc(100, 50, 40, 0, cPiD / 2);  // counter-clockwise from east to north
    auto ink = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += box2.Canvas()->GetPixel(x, y) != clWhite;
        return n;
    };
    // The quarter arc is about 63 pixels long, so more than 30 must be inked. The angle grows
    // counter-clockwise with world Y up, which puts the arc above the centre on the screen; the
    // other quadrants stay white.
    EXPECT_GT(ink(101, 8, 142, 49), 30);  // upper right on the screen
    EXPECT_EQ(ink(58, 8, 98, 49), 0);
    EXPECT_EQ(ink(58, 52, 142, 92), 0);
}

TEST_F(TCanvasFixture, DashedArcs) {
    Cv->GetPen()->SetStyle(psDash);
    std::vector<uint8_t> before = Pixels();
    Cv->Arc(100, 50, 40, 0, 0.5);  // 20 pixels: shorter than the first dash
    EXPECT_EQ(Pixels(), before);
    Cv->Circle(100, 50, 40);  // dashes once round from angle 0
    EXPECT_GE(InkCount(139, 45, 141, 50), 1);  // a dash starts at 3 o'clock
    int dashed = InkCount(0, 0, 199, 99);
    // Wipes the page and puts the pen back to solid for the comparison circle.
    SetUp();
    Cv->Circle(100, 50, 40);
    int solid = InkCount(0, 0, 199, 99);
    // 24 of every 32 pixels are drawn.
    EXPECT_GT(dashed, solid * 6 / 10);
    // The expected share is 24/32 = 0.75. The limits of 0.6 and 0.9 allow for the pattern being
    // cut off after about 251 pixels, which is not a whole number of periods.
    EXPECT_LT(dashed, solid * 9 / 10);
}

TEST_F(TCanvasFixture, InvisibleArcsAreSkippedWithoutPixels) {
    std::vector<uint8_t> before = Pixels();
    Cv->Circle(1e13, 1e13, 5);    // far away
    // The bounding box of this circle covers the view although its outline is far away, so a test
    // of boxes alone would not skip it.
    Cv->Circle(100, 50, 1e13);    // the window lies inside it
    EXPECT_EQ(Pixels(), before);
}

TEST_F(TCanvasFixture, RectanglesAndPolygonsFillAndOutline) {
    Cv->GetBrush()->SetColor(clRed);
    Cv->GetBrush()->SetStyle(bsSolid);
    Cv->Rectangle(60, 70, 20, 30);  // any corner order
    // Kept to compare with the same rectangle given from its lower left corner; both must match
    // byte for byte.
    std::vector<uint8_t> a = Pixels();
    EXPECT_EQ(Box.Canvas()->GetPixel(40, 50), clRed);
    EXPECT_EQ(Box.Canvas()->GetPixel(20, 50), clBlack);
    SetUp();
    // SetUp has made the brush clear again, so the fill is set anew.
    Cv->GetBrush()->SetColor(clRed);
    Cv->GetBrush()->SetStyle(bsSolid);
    Cv->Rectangle(20, 30, 60, 70);
    EXPECT_EQ(Pixels(), a);

    // A triangle far larger than the view fills all of it.
    SetUp();
    Cv->GetBrush()->SetColor(clRed);
    Cv->GetBrush()->SetStyle(bsSolid);
    // The fourth point repeats the first: Polygon is given the number of corners and an array that
    // closes the ring.
    const TPoint2D tri[4] = {{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}, {-1e12, -1e12}};
    Cv->Polygon(tri, 3);
    EXPECT_EQ(Box.Canvas()->GetPixel(0, 0), clRed);
    EXPECT_EQ(Box.Canvas()->GetPixel(199, 99), clRed);
}

TEST_F(TCanvasFixture, PointArraysShorterThanTheCountRaiseRangeError) {
    const TPoint2D p[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    // A count of 4 needs 5 points with the closing one, and there are 4; a count of 3 just fits.
    EXPECT_THROW(Cv->Polygon(p, 4), ERangeError);
    EXPECT_NO_THROW(Cv->Polygon(p, 3));
    // Segments takes two points for each segment, so 3 need 6 points while 2 use exactly the 4
    // present.
    EXPECT_THROW(Cv->Segments(p, 3), ERangeError);
    EXPECT_NO_THROW(Cv->Segments(p, 2));
}

TEST_F(TCanvasFixture, ExclusiveOrBandsDrawnTwiceLeaveTheImageByteIdentical) {
    Cv->GetBrush()->SetColor(clYellow);
    Cv->GetBrush()->SetStyle(bsSolid);
    Cv->Rectangle(10, 10, 120, 80);
    Cv->GetPen()->SetColor(clBlue);
    Cv->Line(0, 0, 200, 100);
    std::vector<uint8_t> scene = Pixels();

    // Sets mode, colour, style and brush itself and puts the width back to 1, because the second
    // call has to hit exactly the pixels of the first.
    auto band = [&] {
        TPen* pen = Cv->GetPen();
        pen->SetMode(pmXor);
        // The exclusive or of white and red turns a white background into red when it is drawn
        // over it.
        pen->SetColor(XorColor(clWhite, clRed));
        pen->SetStyle(psDash);
        Cv->GetBrush()->SetStyle(bsClear);
        const TPoint2D ring[5] = {{30, 20}, {170, 25}, {150, 90}, {35, 70}, {30, 20}};
        Cv->Polygon(ring, 4);
        Cv->Circle(100, 50, 33);
        pen->SetStyle(psSolid);
        pen->SetWidth(3);
        Cv->Line(5, 95, 195, 5);
        pen->SetWidth(1);
        DrawXorTextBlock(*Box.Canvas(), "ＭＳ ゴシック", "ABC\rxyz", clRed, clWhite, -14, 60, 40, 2, 5);
    };
    band();
    // Without this check a band that drew nothing would pass the comparison below.
    EXPECT_NE(Pixels(), scene);
    band();
    // Applying the same value twice restores a pixel, but a pixel touched twice in one pass and
    // once in the other would remain changed.
    EXPECT_EQ(Pixels(), scene);
}

TEST_F(TCanvasFixture, XorTextShowsItsColourOnTheBackground) {
    DrawXorTextBlock(*Box.Canvas(), "ＭＳ ゴシック", "WWW", clRed, clWhite, -20, 100, 50, 1, 5);
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) red += Box.Canvas()->GetPixel(x, y) == clRed;
    // Pixels of exactly the wanted colour count; blended glyph edges do not.
    EXPECT_GT(red, 20);
}

TEST_F(TCanvasFixture, BindingAnotherDeviceScalesTheDashes) {
    QImage page(100, 100, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 600 / 0.0254 is about 23622, which has to read
    // back as 600 per inch.
    page.setDotsPerMeterX(int(std::lround(600 / 0.0254)));
    page.setDotsPerMeterY(int(std::lround(600 / 0.0254)));
    std::unique_ptr<TCanvas> printer = MakeImageCanvas(&page);
    ASSERT_EQ(printer->PixelsPerInchX(), 600);
    Cv->GetPen()->SetStyle(psDash);
    EXPECT_EQ(Cv->StyleLine.Pattern[0], 24);
    Cv->SetCanvas(printer.get());  // the canvas takes the page's pen
    // Set again because the page has its own pen, which has not been given the dash style.
    Cv->GetPen()->SetStyle(psDash);
    // 6.25 is 600 / 96, so a dash keeps its length on paper; the gap of 8 becomes 50 in the same
    // way.
    EXPECT_EQ(Cv->StyleLine.Pattern[0], 150);  // 24 x 6.25
    EXPECT_EQ(Cv->StyleLine.Pattern[1], 50);
    EXPECT_EQ(Cv->StyleArcLine.Pattern[0], 150);
    // The pen of the box still has its dash style, so binding alone must bring back the short
    // pattern. It also takes Cv off the printer canvas, which ends with this test body, before the
    // fixture does.
    Cv->SetCanvas(Box.Canvas());
    EXPECT_EQ(Cv->StyleLine.Pattern[0], 24);
    EXPECT_EQ(Cv->GetPen()->Style(), psDash);
}

TEST_F(TCanvasFixture, PenChangesReachTheDevice) {
    TPen* pen = Cv->GetPen();
    pen->SetColor(clGreen);
    EXPECT_EQ(Box.Canvas()->Pen()->Color(), clGreen);
    TBrush b;
    b.SetColor(clAqua);
    Cv->SetBrush(b);
    EXPECT_EQ(Box.Canvas()->Brush()->Color(), clAqua);
    Box.Canvas()->Pen()->SetColor(clMaroon);  // someone drew directly
    // GetPen has to show the present state of the device rather than a copy from the last change
    // made through Cv.
    EXPECT_EQ(Cv->GetPen()->Color(), clMaroon);
}

TEST_F(TCanvasFixture, PixelsAndPictures) {
    Box.Canvas()->Pen()->SetColor(clRed);
    // World (10, 90) is pixel (10, 10), as the height is 100.
    Cv->SetPixel(10, 90);  // the paint box's own pen colour
    EXPECT_EQ(Box.Canvas()->GetPixel(10, 10), clRed);
    EXPECT_EQ(Cv->GetPixel(10, 90), clRed);

    TBitmap pic(2, 2);
    pic.Canvas()->Brush()->SetColor(clBlue);
    pic.Canvas()->FillRect(TRect{0, 0, 2, 2});
    // World y 20 to 60 becomes rows 40 to 80, so column 99 and row 39 lie just outside the picture
    // and must stay white.
    Cv->StretchDraw(TPoint2D{100, 20}, TPoint2D{140, 60}, &pic);  // lower left, upper right
    EXPECT_EQ(Box.Canvas()->GetPixel(120, 60), clBlue);
    EXPECT_EQ(Box.Canvas()->GetPixel(99, 60), clWhite);
    EXPECT_EQ(Box.Canvas()->GetPixel(120, 39), clWhite);
}

TEST(DimensionBoxTest, CornersAroundTheSegment) {
    // Keeps the polygon instead of painting it, so the corners can be compared as numbers without
    // rounding to pixels.
    struct TRec : TExCanvas {
        std::vector<TPoint2D> Got;
        int32_t Count = 0;
        void Polygon(std::span<const TPoint2D> P, int32_t C) override {
            Got.assign(P.begin(), P.end());
            Count = C;
        }
        void SetPixel(double, double) override {}
        TColor GetPixel(double, double) override { return 0; }
    } rec;
    TSegment2D seg{{10, 10}, {10, 30}};  // pointing up: its left is -X
    // The distances are left 2, right 3, before the start 1 and past the end 4. With the left on
    // -X, x runs from 10 - 2 = 8 to 10 + 3 = 13 and y from 10 - 1 = 9 to 30 + 4 = 34.
    DrawDimensionBox(rec, seg, 2, 3, 1, 4);
    ASSERT_EQ(rec.Count, 4);
    // Four corners and the first one again, as the ring is closed.
    ASSERT_EQ(rec.Got.size(), 5u);
    const double want[5][2] = {{13, 9}, {13, 34}, {8, 34}, {8, 9}, {13, 9}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(rec.Got[i].X, want[i][0], 1e-9) << i;
        EXPECT_NEAR(rec.Got[i].Y, want[i][1], 1e-9) << i;
    }
}

TEST(TextExtentTest, PixelSizeTimesTheScaleTruncated) {
    TQPaintBox box(200, 100);
    box.ZoomToWorldRect(false, 0, 0, 100, 50);  // scale 0.5
    // 100 world units across 200 pixels make 0.5 units per pixel, so the text height of 10 below
    // is 20 pixels.
    ASSERT_EQ(box.Scale(), 0.5);
    TVCLCanvas cv(box.Canvas(), &box);
    cv.GetFont()->SetName("ＭＳ ゴシック");
    TSize px;
    MeasureText(*box.Canvas(), "ＭＳ ゴシック", box.WorldToPixelLen(10), 0, 0, clBlack, "Wall 1", 0, 0, px);
    TExTextSize size;
    cv.TextExtent("Wall 1", 5, 0, 0, 0, 10, size);
    // Integer division by 2 matches the truncated product with 0.5: 61 pixels would give 30.
    EXPECT_EQ(size.cx, px.cx / 2);
    EXPECT_EQ(size.cy, px.cy / 2);
    // Rules out a match between two empty measurements.
    EXPECT_GT(size.cx, 0);
}
