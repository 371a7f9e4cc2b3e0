#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/canvas_testing.h"
#include "platform/cp932.h"
#include "platform/ui/qt_canvas.h"

namespace {

// A white picture to draw on and read back.
class CanvasTest : public ::testing::Test {
protected:
    void Make(int w, int h, TColor background = clWhite) {
        bmp.SetSize(w, h);
        c = bmp.Canvas();
        c->Brush()->SetColor(background);
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(TRect{0, 0, w, h});
    }
    void SetUp() override { Make(120, 120); }

    TColor At(int x, int y) { return c->GetPixel(x, y); }

    std::vector<uint8_t> Bytes() {
        const QImage& img = BitmapImage(bmp);
        return std::vector<uint8_t>(img.constBits(), img.constBits() + img.sizeInBytes());
    }

    // Runs of equal "is ink" along row y from x0 to x1 (exclusive).
    std::vector<int> Runs(int y, int x0, int x1, TColor background = clWhite) {
        std::vector<int> runs;
        bool ink = At(x0, y) != background;
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            bool i = At(x, y) != background;
            if (i == ink) {
                ++n;
            } else {
                runs.push_back(n);
                ink = i;
                n = 1;
            }
        }
        runs.push_back(n);
        return runs;
    }

    int CountInk(TColor background = clWhite) {
        int n = 0;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x) n += At(x, y) != background;
        return n;
    }

    // Ink bounding box: left, top, right, bottom (inclusive); left -1 when none.
    TRect InkBox(TColor background = clWhite) {
        TRect r{-1, -1, -1, -1};
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x) {
                if (At(x, y) == background) continue;
                if (r.Left < 0) r = TRect{x, y, x, y};
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x);
                r.Bottom = std::max(r.Bottom, y);
            }
        return r;
    }

    TBitmap bmp;
    TCanvas* c = nullptr;
};

}  // namespace

// The cosmetic dash patterns of Windows GDI one-pixel pens (PS_DASH, PS_DOT ...), in
// pixels, drawn and skipped in turn from the line's start.
TEST_F(CanvasTest, EachPenStyleDrawsItsPattern) {
    struct Case {
        TPenStyle style;
        std::vector<int> period;  // on, off, on, off ...; empty: nothing drawn
    } cases[] = {
        {psSolid, {96}},
        {psDash, {18, 6}},
        {psDot, {3, 3}},
        {psDashDot, {9, 6, 3, 6}},
        {psDashDotDot, {9, 3, 3, 3, 3, 3}},
        {psClear, {}},
        {psInsideFrame, {96}},
    };
    for (const Case& k : cases) {
        Make(120, 20);
        c->Pen()->SetStyle(k.style);
        c->Pen()->SetWidth(1);
        c->MoveTo(0, 5);
        c->LineTo(96, 5);
        std::vector<int> expected;
        if (k.period.empty()) {
            expected = {120};
        } else {
            int len = 0;
            for (int i = 0; len < 96; i = (i + 1) % static_cast<int>(k.period.size())) {
                expected.push_back(k.period[i]);
                len += k.period[i];
            }
            // The last pixel (x = 96) is not drawn: it joins the white tail.
            if (expected.size() % 2 == 0) expected.back() += 120 - 96;
            else expected.push_back(120 - 96);
        }
        EXPECT_EQ(Runs(5, 0, 120), expected) << "style " << int(k.style);
        EXPECT_EQ(Runs(4, 0, 120), std::vector<int>{120}) << "one pixel wide";
    }
}

TEST_F(CanvasTest, WidthZeroDrawsNothingButTheBrushStillFills) {
    c->Pen()->SetWidth(0);
    c->Brush()->SetStyle(bsClear);
    c->MoveTo(5, 5);
    c->LineTo(100, 90);
    EXPECT_EQ(c->PenPos(), (TPoint{100, 90}));
    c->Rectangle(10, 10, 50, 50);
    c->Ellipse(10, 10, 50, 50);
    c->Arc(10, 10, 50, 50, 50, 30, 30, 10);
    TPoint pts[] = {{1, 1}, {60, 1}, {60, 60}};
    c->Polyline(pts);
    EXPECT_EQ(CountInk(), 0);

    c->Brush()->SetColor(clBlack);
    c->Rectangle(10, 10, 20, 20);
    // Without a pen the fill covers the box less its last row and column.
    EXPECT_EQ(InkBox(), (TRect{10, 10, 18, 18}));
    EXPECT_EQ(CountInk(), 81);
}

TEST_F(CanvasTest, WidePensAreSolidAndCentredOnTheLine) {
    c->Pen()->SetWidth(3);
    c->Pen()->SetStyle(psDash);
    c->MoveTo(10, 50);
    c->LineTo(100, 50);
    for (int y : {49, 50, 51}) EXPECT_EQ(Runs(y, 20, 90), std::vector<int>{70}) << y;
    EXPECT_EQ(Runs(47, 0, 120), std::vector<int>{120});
    EXPECT_EQ(Runs(53, 0, 120), std::vector<int>{120});
}

TEST_F(CanvasTest, FiguresExcludeTheirRightAndBottomEdge) {
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(2, 2, 8, 6);
    EXPECT_EQ(InkBox(), (TRect{2, 2, 7, 5}));
    EXPECT_EQ(CountInk(), 2 * 6 + 2 * 2);

    Make(120, 120);
    c->Brush()->SetStyle(bsClear);
    c->Ellipse(20, 30, 61, 51);
    EXPECT_EQ(InkBox(), (TRect{20, 30, 60, 50}));

    Make(120, 120);
    c->Brush()->SetColor(clBlack);
    c->FillRect(TRect{2, 3, 5, 7});
    EXPECT_EQ(InkBox(), (TRect{2, 3, 4, 6}));
    EXPECT_EQ(CountInk(), 12);

    Make(120, 120);
    c->Brush()->SetColor(clBlack);
    c->FrameRect(TRect{10, 10, 15, 14});
    EXPECT_EQ(CountInk(), 2 * 5 + 2 * 2);
    EXPECT_EQ(At(12, 12), clWhite);
}

TEST_F(CanvasTest, PolygonFillsWithTheBrushAndOutlinesWithThePen) {
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
    TPoint tri[] = {{10, 10}, {90, 10}, {10, 90}};
    c->Polygon(tri);
    EXPECT_EQ(At(10, 10), clBlack);
    EXPECT_EQ(At(50, 10), clBlack);
    EXPECT_EQ(At(20, 20), clRed);
    EXPECT_EQ(At(80, 80), clWhite);
}

// Drawing the same figures twice in an exclusive-or mode gives back the
// picture byte for byte.
TEST_F(CanvasTest, ExclusiveOrModesRestoreThePicture) {
    struct Case {
        TPenMode mode;
        TColor pen;
        TColor onWhite;  // what one stroke makes of a white pixel
    } cases[] = {
        {pmXor, clRed, 0xFFFF00},
        {pmNotXor, clBlack, clBlack},
        {pmNotXor, clRed, 0x0000FF},
        {pmNot, clRed, clBlack},
    };
    for (const Case& k : cases) {
        Make(120, 120);
        // Some picture underneath.
        c->Brush()->SetColor(clYellow);
        c->FillRect(TRect{0, 60, 120, 120});
        c->Pen()->SetColor(clBlue);
        c->Pen()->SetWidth(4);
        c->MoveTo(0, 0);
        c->LineTo(119, 119);
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetName("ＭＳ ゴシック");
        c->Font()->SetHeight(-16);
        c->TextOut(5, 70, "壁量");
        std::vector<uint8_t> before = Bytes();

        auto figures = [&] {
            c->Pen()->SetMode(k.mode);
            c->Pen()->SetColor(k.pen);
            c->Pen()->SetWidth(1);
            c->Pen()->SetStyle(psSolid);
            c->Brush()->SetStyle(bsClear);
            c->MoveTo(3, 30);
            c->LineTo(110, 30);
            c->LineTo(110, 100);
            TPoint pts[] = {{5, 5}, {50, 40}, {100, 5}, {5, 5}};
            c->Polyline(pts);
            c->Rectangle(20, 50, 70, 90);
            c->Arc(30, 30, 91, 91, 100, 60, 60, 0);
            c->Pen()->SetWidth(5);
            c->MoveTo(10, 110);
            c->LineTo(100, 80);
            c->Brush()->SetColor(clGreen);
            c->Brush()->SetStyle(bsSolid);
            c->Ellipse(60, 60, 100, 95);
            c->Brush()->SetStyle(bsDiagCross);
            TPoint tri[] = {{0, 119}, {60, 40}, {119, 119}};
            c->Polygon(tri);
            c->Pie(0, 0, 61, 61, 60, 30, 30, 0);
            c->Pen()->SetMode(pmCopy);
        };
        figures();
        EXPECT_NE(Bytes(), before) << "mode " << int(k.mode);
        figures();
        EXPECT_EQ(Bytes(), before) << "mode " << int(k.mode);

        Make(40, 40);
        c->Pen()->SetMode(k.mode);
        c->Pen()->SetColor(k.pen);
        c->MoveTo(0, 10);
        c->LineTo(30, 10);
        EXPECT_EQ(At(15, 10), k.onWhite) << "mode " << int(k.mode);
    }
}

// A rubber-band rectangle with a solid brush inverts every pixel of its box
// once: frame and fill do not overlap.
TEST_F(CanvasTest, ExclusiveOrRectangleInvertsEachPixelOnce) {
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetColor(clWhite);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(2, 2, 12, 10);
    EXPECT_EQ(CountInk(), 10 * 8);
    EXPECT_EQ(InkBox(), (TRect{2, 2, 11, 9}));

    // A polyline's inner vertex is inverted once, not twice.
    Make(40, 40);
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetColor(clWhite);
    TPoint pts[] = {{5, 5}, {20, 5}, {20, 20}};
    c->Polyline(pts);
    EXPECT_EQ(At(20, 5), clBlack);
    EXPECT_EQ(CountInk(), 15 + 15);
}

// The Windows GDI hatch brushes (HS_HORIZONTAL ...): lines every 8 pixels from the
// device origin, in the brush colour, with the gaps left as they were.
TEST_F(CanvasTest, HatchBrushesDrawTheirLinesOnly) {
    const int n = 64;
    // The families of lines: rows (y), columns (x), "\" downward left to
    // right (x - y) and "/" upward left to right (x + y), each one residue
    // modulo 8.
    using Key = int (*)(int, int);
    const Key keys[] = {[](int, int y) { return y; }, [](int x, int) { return x; },
                        [](int x, int y) { return x - y; }, [](int x, int y) { return x + y; }};
    struct Kind {
        TBrushStyle style;
        bool family[4];
    } kinds[] = {
        {bsHorizontal, {true, false, false, false}}, {bsVertical, {false, true, false, false}},
        {bsFDiagonal, {false, false, true, false}},  {bsBDiagonal, {false, false, false, true}},
        {bsCross, {true, true, false, false}},       {bsDiagCross, {false, false, true, true}},
    };
    auto mod8 = [](int v) { return ((v % 8) + 8) % 8; };
    for (const Kind& k : kinds) {
        Make(n, n, clYellow);
        c->Brush()->SetColor(clNavy);
        c->Brush()->SetStyle(k.style);
        c->FillRect(TRect{0, 0, n, n});
        int residue[4] = {-1, -1, -1, -1};
        for (int f = 0; f < 4; ++f) {
            if (!k.family[f]) continue;
            // The residue whose pixels are all ink.
            for (int r = 0; r < 8 && residue[f] < 0; ++r) {
                bool all = true;
                for (int y = 0; y < n && all; ++y)
                    for (int x = 0; x < n && all; ++x)
                        if (mod8(keys[f](x, y)) == r) all = At(x, y) == clNavy;
                if (all) residue[f] = r;
            }
            EXPECT_GE(residue[f], 0) << "style " << int(k.style) << " family " << f;
        }
        int wrong = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                bool on = false;
                for (int f = 0; f < 4; ++f) on = on || (residue[f] >= 0 && mod8(keys[f](x, y)) == residue[f]);
                wrong += (At(x, y) == (on ? clNavy : clYellow)) ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << "style " << int(k.style);
    }
}

// Arcs run counter-clockwise on the screen from the start radial to the end
// radial; equal radials give the whole ellipse.
TEST_F(CanvasTest, ArcsRunCounterClockwiseFromStartToEndRadial) {
    // Circle of radius 40 about (50, 50).
    auto quadrantInk = [&](int qx, int qy) {  // qx, qy: +1 right/up, -1 left/down
        int n = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                int dx = x - 50, dy = 50 - y;
                if (std::abs(dx) < 3 || std::abs(dy) < 3) continue;
                if ((dx > 0) == (qx > 0) && (dy > 0) == (qy > 0)) n += At(x, y) != clWhite;
            }
        return n;
    };
    c->Arc(10, 10, 91, 91, 100, 50, 50, 0);  // east to north
    EXPECT_GT(quadrantInk(1, 1), 40);
    EXPECT_EQ(quadrantInk(-1, 1), 0);
    EXPECT_EQ(quadrantInk(-1, -1), 0);
    EXPECT_EQ(quadrantInk(1, -1), 0);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (At(x, y) != clWhite) {
                double r = std::hypot(x - 50, y - 50);
                EXPECT_NEAR(r, 40, 1.5) << x << "," << y;
            }

    Make(120, 120);
    c->Arc(10, 10, 91, 91, 50, 0, 100, 50);  // north round to east: three quarters
    EXPECT_EQ(quadrantInk(1, 1), 0);
    EXPECT_GT(quadrantInk(-1, 1), 40);
    EXPECT_GT(quadrantInk(-1, -1), 40);
    EXPECT_GT(quadrantInk(1, -1), 40);

    Make(120, 120);
    c->Arc(10, 10, 91, 91, 90, 90, 70, 70);  // same radial: whole circle
    for (int qx : {-1, 1})
        for (int qy : {-1, 1}) EXPECT_GT(quadrantInk(qx, qy), 40);
}

// On an ellipse the radials are true directions from the centre, not
// parametric angles.
TEST_F(CanvasTest, PieOnAnEllipseFollowsTheRadials) {
    Make(220, 120);
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
    // Box (0,0)-(201,101): centre (100, 50), half axes 100 and 50. Start
    // radial through (200, 0): atan(50/100) = 26.6 degrees; end north.
    c->Pie(0, 0, 201, 101, 200, 0, 100, 0);
    auto filledAt = [&](double degrees, double r) {
        double t = degrees * M_PI / 180;
        return At(static_cast<int>(std::lround(100 + r * std::cos(t))),
                  static_cast<int>(std::lround(50 - r * std::sin(t)))) == clRed;
    };
    EXPECT_TRUE(filledAt(35, 40));
    EXPECT_TRUE(filledAt(60, 30));
    EXPECT_TRUE(filledAt(85, 30));
    EXPECT_FALSE(filledAt(20, 70));
    EXPECT_FALSE(filledAt(95, 30));
    EXPECT_FALSE(filledAt(200, 40));
    // The chord closes the arc with a straight line instead: the triangle
    // between the centre and the two ends stays empty, the filled part lies
    // beyond the line from the start point (where the radial meets the
    // ellipse, at (100 + 100 cos 45, 50 - 50 sin 45)) to the end point.
    Make(220, 120);
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetColor(clRed);
    c->Chord(0, 0, 201, 101, 200, 0, 100, 0);
    EXPECT_FALSE(filledAt(45, 28));
    double sx = 100 + 100 * std::sqrt(0.5), sy = 50 - 50 * std::sqrt(0.5);
    int red = 0, wrongSide = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 220; ++x) {
            if (At(x, y) != clRed) continue;
            ++red;
            // Sign of the cross product: the centre (100, 50) is on the other side.
            double side = (sx - 100) * (y + 0.5 - 0) - (sy - 0) * (x + 0.5 - 100);
            if (side > 30) ++wrongSide;
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(wrongSide, 0);
}

TEST_F(CanvasTest, TextCellsAndExtents) {
    c->Font()->SetName("ＭＳ ゴシック");
    c->Font()->SetHeight(-20);
    // IPA Gothic is fixed pitch: full-width characters are one em wide,
    // half-width ones half an em.
    EXPECT_EQ(c->TextExtent("漢字").cx, 40);
    EXPECT_EQ(c->TextExtent("AB").cx, 20);
    int cell = c->TextHeight("漢");
    EXPECT_GE(cell, 20);
    EXPECT_LE(cell, 23);
    c->SetTextCharacterExtra(3);
    EXPECT_EQ(c->TextWidth("AB"), 26);
    c->SetTextCharacterExtra(0);
    // A positive height is the cell height.
    c->Font()->SetHeight(30);
    EXPECT_NEAR(c->TextHeight("A"), 30, 1);
    c->Font()->SetHeight(-20);

    // Opaque over a solid brush, transparent over a clear one; glyphs are
    // the font colour exactly (no smoothing).
    c->Font()->SetColor(clRed);
    c->Brush()->SetColor(clYellow);
    c->TextOut(10, 10, "漢字");
    EXPECT_EQ(c->PenPos(), (TPoint{50, 10}));
    int red = 0;
    for (int y = 10; y < 10 + cell; ++y)
        for (int x = 10; x < 50; ++x) {
            TColor p = At(x, y);
            ASSERT_TRUE(p == clRed || p == clYellow) << x << "," << y;
            red += p == clRed;
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(InkBox(), (TRect{10, 10, 49, 10 + cell - 1}));

    Make(120, 120);
    c->Font()->SetName("ＭＳ 明朝");
    c->Font()->SetHeight(-20);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(10, 10, "漢字");
    TRect ink = InkBox();
    EXPECT_GE(ink.Left, 10);
    EXPECT_LE(ink.Right, 49);
    EXPECT_GE(ink.Top, 10);
    EXPECT_GT(ink.Right - ink.Left, 30);
}

// A font that measures more distinct texts than the canvas keeps (a
// report's long tables: every number of every row) gives each the width
// it gave before, whatever the canvas has dropped meanwhile. IPA Gothic at
// 20 px: a half-width digit 10 px, a full-width character 20.
TEST_F(CanvasTest, WidthsStayAsManyDistinctTextsComeAndGo) {
    c->Font()->SetName("ＭＳ ゴシック");
    c->Font()->SetHeight(-20);
    EXPECT_EQ(c->TextWidth("漢字"), 40);
    constexpr int cTexts = 40000;
    for (int pass = 1; pass <= 2; ++pass) {
        int wrong = 0;
        for (int i = 0; i < cTexts; ++i) {
            const std::string t = std::to_string(i);
            wrong += c->TextWidth(t) != 10 * static_cast<int>(t.size());
        }
        EXPECT_EQ(wrong, 0) << pass;
        EXPECT_EQ(c->TextWidth("漢字"), 40) << pass;
    }
}

// Drawn texts keep their pixels (a few KB each at 40 px): a font drawing
// ever more distinct ones starts over by the bytes it holds, well before
// 32,768 texts, and each text still draws the very pixels and width it drew
// first. The fullest font stays within the bound and one text more.
TEST_F(CanvasTest, ManyDistinctDrawnTextsStayWithinTheFontsBytes) {
    const auto setFont = [this] {
        c->Font()->SetName("ＭＳ ゴシック");
        c->Font()->SetHeight(-40);
        c->Font()->SetColor(clBlack);
        c->Brush()->SetStyle(bsClear);
    };
    const auto text = [](int I) { return "第" + std::to_string(I) + "号 ABC-" + std::to_string(I % 97); };
    const auto drawn = [&](int I, int& Width) {
        Make(480, 60);
        setFont();
        Width = c->TextWidth(text(I));
        c->TextOut(2, 2, text(I));
        return Bytes();
    };
    constexpr int cChecked[] = {0, 1, 777};
    std::vector<std::vector<uint8_t>> first;
    std::vector<int> widths;
    for (const int i : cChecked) {
        int w = 0;
        first.push_back(drawn(i, w));
        widths.push_back(w);
    }
    const size_t limit = MostTextBytesOfAFontForTest();
    Make(480, 60);
    setFont();
    size_t most = 0, before = TextBytesOfTheFullestFontForTest();
    int startedOver = 0;
    for (int i = 0; i < 12000; ++i) {
        c->TextOut(2, 2, text(i));
        const size_t now = TextBytesOfTheFullestFontForTest();
        most = std::max(most, now);
        startedOver += now < before;
        before = now;
    }
    EXPECT_GE(startedOver, 1);
    EXPECT_GT(most, limit / 2);
    EXPECT_LT(most, limit + 64 * 1024);
    for (size_t k = 0; k < std::size(cChecked); ++k) {
        int w = 0;
        EXPECT_EQ(drawn(cChecked[k], w), first[k]) << cChecked[k];
        EXPECT_EQ(w, widths[k]) << cChecked[k];
    }
}

// Texts are shaped once per font and reused: what the canvas writes is
// what drawText writes in the same font, at the first writing and after the
// font has changed and come back, turned, spaced and underlined alike.
TEST_F(CanvasTest, RewrittenTextsAreDrawTextsPixels) {
    struct Case {
        const char* face;
        int height, orientation, extra;
        bool underline;
        const char* text;
    } cases[] = {
        {"ＭＳ ゴシック", -12, 0, 0, false, "無し"},
        {"ＭＳ ゴシック", -9, 0, 0, false, "3(ｶ) AB-12"},
        {"ＭＳ 明朝", -16, 900, 0, false, "大入れ"},
        {"ＭＳ Ｐゴシック", -13, 0, 2, false, "蟻継手 X1"},
        {"ＭＳ ゴシック", -14, 0, 0, true, "胴差し"},
    };
    for (const Case& k : cases) {
        auto setFont = [&](TCanvas& C) {
            C.Font()->SetName(k.face);
            C.Font()->SetHeight(k.height);
            C.Font()->SetOrientation(k.orientation);
            C.Font()->SetStyle(k.underline ? fsUnderline : 0);
            C.Font()->SetColor(clBlack);
            C.SetTextCharacterExtra(k.extra);
        };
        Make(160, 160);
        c->Brush()->SetStyle(bsClear);
        setFont(*c);
        const int width = c->TextExtent(k.text).cx;
        c->TextOut(40, 70, k.text);
        c->Font()->SetHeight(k.height - 5);  // another font between
        c->TextOut(0, 0, "");
        c->TextExtent("間");
        setFont(*c);
        c->TextOut(40, 120, k.text);
        EXPECT_EQ(c->TextExtent(k.text).cx, width) << k.text;

        QImage ref(160, 160, QImage::Format_RGB32);
        ref.fill(Qt::white);
        {
            QPainter p(&ref);
            QFont f = ToQFont(*c->Font());
            if (k.extra != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, k.extra);
            const QString s = QString::fromStdString(Cp932ToUtf8(k.text));
            const QFontMetrics m(f, &ref);
            EXPECT_EQ(m.horizontalAdvance(s), width) << k.text;
            p.setFont(f);
            p.setPen(Qt::black);
            for (int y : {70, 120}) {
                p.setTransform(QTransform().translate(40, y).rotate(-k.orientation / 10.0));
                p.drawText(QPoint(0, m.ascent()), s);
            }
        }
        const QImage& got = BitmapImage(bmp);
        ASSERT_EQ(got.size(), ref.size());
        int differ = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) differ += (got.pixel(x, y) & 0xFFFFFF) != (ref.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differ, 0) << k.text;
        EXPECT_GT(CountInk(), 20) << k.text;
    }
}

// An upright text goes into the image as drawText puts it there, also where
// it runs off the picture's edges, in any colour, over a background or
// without, and on a canvas made afterwards for another picture (a new
// window writes the texts its predecessor wrote).
TEST_F(CanvasTest, TextsAtThePicturesEdgesAndOnNewCanvasesAreDrawTextsPixels) {
    struct Case {
        const char* face;
        int height;
        const char* text;
        int x, y;
        TColor colour;
        bool background;
    } cases[] = {
        {"ＭＳ ゴシック", -12, "無し", 30, 30, clBlack, false},
        {"ＭＳ ゴシック", -12, "無し", -7, -5, clRed, false},        // off the top-left corner
        {"ＭＳ ゴシック", -12, "無し", 100, 112, RGB(0, 128, 255), false},  // off the bottom-right
        {"ＭＳ 明朝", -23, "大入れ A", 70, -11, clBlack, false},
        {"ＭＳ Ｐゴシック", 18, "Y12 胴差し", -30, 60, RGB(12, 34, 56), false},
        {"ＭＳ ゴシック", -9, "3(ｶ)", 50, 50, clBlue, true},  // the brush fills its cell first
        {"ＭＳ ゴシック", -12, "", 50, 50, clBlack, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        for (int canvas = 0; canvas < 2; ++canvas) {
            TBitmap other;
            TBitmap& b = canvas == 0 ? bmp : other;
            b.SetSize(120, 120);
            TCanvas& C = *b.Canvas();
            C.Brush()->SetStyle(bsSolid);
            C.Brush()->SetColor(clWhite);
            C.FillRect(TRect{0, 0, 120, 120});
            C.Brush()->SetColor(clYellow);
            C.Brush()->SetStyle(k.background ? bsSolid : bsClear);
            C.Font()->SetName(k.face);
            C.Font()->SetHeight(k.height);
            C.Font()->SetColor(k.colour);
            C.TextOut(k.x, k.y, k.text);

            QImage ref(120, 120, QImage::Format_RGB32);
            ref.fill(Qt::white);
            const QFont f = ToQFont(*C.Font());
            const QFontMetrics m(f, &ref);
            const QString s = QString::fromStdString(Cp932ToUtf8(k.text));
            {
                QPainter p(&ref);
                p.translate(k.x, k.y);
                if (k.background) p.fillRect(QRect(0, 0, m.horizontalAdvance(s), m.height()), QColor(255, 255, 0));
                p.setFont(f);
                p.setPen(ToQColor(k.colour));
                p.drawText(QPoint(0, m.ascent()), s);
            }
            EXPECT_EQ(C.PenPos().X, k.x + m.horizontalAdvance(s)) << "case " << i;
            const QImage& got = BitmapImage(b);
            int differ = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 120; ++x) differ += (got.pixel(x, y) & 0xFFFFFF) != (ref.pixel(x, y) & 0xFFFFFF);
            EXPECT_EQ(differ, 0) << "case " << i << " canvas " << canvas;
        }
    }
}

// From the smallest label to a heading, in the plan's faces, an upright
// text lands on drawText's pixels.
TEST_F(CanvasTest, UprightTextsOfEverySizeAreDrawTextsPixels) {
    const char* const faces[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"};
    const char* const text = "無し 胴差し Ay-12(ｶ)";
    const QString s = QString::fromStdString(Cp932ToUtf8(text));
    for (size_t i = 0; i < std::size(faces); ++i)
        for (int px = 5; px <= 64; ++px) {
            const char* face = faces[i];
            Make(420, 90);
            c->Brush()->SetStyle(bsClear);
            c->Font()->SetName(face);
            c->Font()->SetHeight(-px);
            c->Font()->SetColor(clBlack);
            c->TextOut(3, 7, text);
            QImage ref(420, 90, QImage::Format_RGB32);
            ref.fill(Qt::white);
            {
                QPainter p(&ref);
                const QFont f = ToQFont(*c->Font());
                p.translate(3, 7);
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(QPoint(0, QFontMetrics(f, &ref).ascent()), s);
            }
            const QImage& got = BitmapImage(bmp);
            int differ = 0;
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 420; ++x) differ += (got.pixel(x, y) & 0xFFFFFF) != (ref.pixel(x, y) & 0xFFFFFF);
            EXPECT_EQ(differ, 0) << "face " << i << " at " << px << " px";
            EXPECT_GT(CountInk(), px) << px;
        }
}

// Escapement turns the text counter-clockwise about its reference point,
// the top-left corner of its cell.
TEST_F(CanvasTest, EscapementRotatesTheTextAboutItsReferencePoint) {
    struct Case {
        int orientation;
        TRect area;  // where the ink must lie (inclusive)
        bool tall;
    } cases[] = {
        {0, {60, 60, 100, 83}, false},
        {900, {60, 20, 83, 60}, true},   // runs upwards, cell to the right
        {1800, {20, 37, 60, 60}, false},  // upside down, to the left and above
        {2700, {37, 60, 60, 100}, true},  // runs downwards, cell to the left
    };
    for (const Case& k : cases) {
        Make(120, 120);
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetName("ＭＳ ゴシック");
        c->Font()->SetHeight(-20);
        c->Font()->SetOrientation(k.orientation);
        c->TextOut(60, 60, "漢字");
        TRect ink = InkBox();
        ASSERT_GE(ink.Left, 0) << k.orientation;
        EXPECT_GE(ink.Left, k.area.Left - 1) << k.orientation;
        EXPECT_LE(ink.Right, k.area.Right + 1) << k.orientation;
        EXPECT_GE(ink.Top, k.area.Top - 1) << k.orientation;
        EXPECT_LE(ink.Bottom, k.area.Bottom + 1) << k.orientation;
        int w = ink.Right - ink.Left, h = ink.Bottom - ink.Top;
        EXPECT_EQ(h > w, k.tall) << k.orientation;
        EXPECT_GT(std::max(w, h), 32) << k.orientation;
    }
}

TEST_F(CanvasTest, PixelsAndCopies) {
    c->SetPixel(3, 4, 0x123456);
    EXPECT_EQ(At(3, 4), 0x123456);
    EXPECT_EQ(At(-1, 0), clInvalidPixel);
    EXPECT_EQ(At(120, 0), clInvalidPixel);
    // SetPixel ignores the pen mode.
    c->Pen()->SetMode(pmXor);
    c->SetPixel(3, 4, clRed);
    EXPECT_EQ(At(3, 4), clRed);

    TBitmap block(10, 10);
    block.Canvas()->Brush()->SetColor(clBlue);
    block.Canvas()->FillRect(TRect{0, 0, 5, 10});
    std::vector<uint8_t> before = Bytes();
    c->SetCopyMode(cmSrcInvert);
    c->CopyRect(TRect{20, 20, 30, 30}, *block.Canvas(), TRect{0, 0, 10, 10});
    EXPECT_EQ(At(22, 22), clWhite ^ clBlue);
    EXPECT_EQ(At(27, 22), clBlack);  // white xor white
    c->Draw(20, 20, block);
    EXPECT_EQ(Bytes(), before);

    c->SetCopyMode(cmSrcCopy);
    c->StretchDraw(TRect{0, 0, 20, 40}, block);
    EXPECT_EQ(At(9, 39), clBlue);
    EXPECT_EQ(At(10, 0), clWhite);
    // Copying within one surface.
    c->CopyRect(TRect{50, 50, 60, 60}, *c, TRect{0, 0, 10, 10});
    EXPECT_EQ(At(55, 55), clBlue);
}

TEST_F(CanvasTest, InsideFramePenStaysInsideTheBox) {
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetWidth(5);
    c->Pen()->SetStyle(psInsideFrame);
    c->Rectangle(20, 20, 61, 61);
    TRect ink = InkBox();
    EXPECT_GE(ink.Left, 20);
    EXPECT_GE(ink.Top, 20);
    EXPECT_LE(ink.Right, 60);
    EXPECT_LE(ink.Bottom, 60);
    EXPECT_LE(ink.Left, 21);
    EXPECT_EQ(At(24, 40), clBlack);
}

TEST(Canvas, EmptyBitmapAndUnboundCanvas) {
    TBitmap empty;
    empty.Canvas()->Rectangle(0, 0, 10, 10);
    empty.Canvas()->TextOut(0, 0, "壁");
    EXPECT_EQ(empty.Canvas()->GetPixel(0, 0), clInvalidPixel);

    auto unbound = MakeDeviceCanvas(nullptr);
    EXPECT_FALSE(unbound->HasSurface());
    EXPECT_THROW(unbound->LineTo(5, 5), EInvalidGraphicOperation);
    // Measuring needs no surface.
    unbound->Font()->SetName("ＭＳ ゴシック");
    unbound->Font()->SetHeight(-10);
    EXPECT_EQ(unbound->TextWidth("漢"), 10);
}

TEST(Canvas, ImageCanvasOnAWidgetBuffer) {
    QImage buffer(30, 20, QImage::Format_ARGB32);
    buffer.fill(Qt::white);
    auto canvas = MakeImageCanvas(&buffer);
    EXPECT_EQ(buffer.format(), QImage::Format_RGB32);
    canvas->Pen()->SetColor(clRed);
    canvas->MoveTo(0, 1);
    canvas->LineTo(10, 1);
    EndCanvasPainting(*canvas);
    EXPECT_EQ(buffer.pixel(5, 1) & 0xFFFFFF, 0xFF0000u);
    // The buffer can be replaced between paints.
    buffer = QImage(40, 40, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    canvas->LineTo(10, 30);
    EXPECT_EQ(canvas->GetPixel(10, 20), clRed);
    EXPECT_EQ(canvas->PixelsPerInchX(), 96);
}

TEST_F(CanvasTest, FontWidthNarrowsOrWidensTheCharacters) {
    c->Font()->SetName("ＭＳ ゴシック");
    c->Font()->SetHeight(-20);
    EXPECT_EQ(c->TextWidth("ABCD"), 40);
    c->Font()->SetWidth(5);
    EXPECT_NEAR(c->TextWidth("ABCD"), 20, 2);
    c->Font()->SetWidth(20);
    EXPECT_NEAR(c->TextWidth("ABCD"), 80, 2);
    EXPECT_NEAR(c->TextHeight("A"), 21, 2);
}

// Every pen mode against its bitwise definition (P the pen, D the pixel).
TEST_F(CanvasTest, PenModesFollowTheirBitwiseDefinitions) {
    const uint32_t P = 0x0FF00F, D = 0x3C5AA5;
    struct Case {
        TPenMode mode;
        uint32_t expected;
    } cases[] = {
        {pmBlack, 0},           {pmWhite, ~0u},         {pmNop, D},
        {pmNot, ~D},            {pmCopy, P},            {pmNotCopy, ~P},
        {pmMergePenNot, P | ~D}, {pmMaskPenNot, P & ~D}, {pmMergeNotPen, ~P | D},
        {pmMaskNotPen, ~P & D}, {pmMerge, P | D},       {pmNotMerge, ~(P | D)},
        {pmMask, P & D},        {pmNotMask, ~(P & D)},  {pmXor, P ^ D},
        {pmNotXor, ~(P ^ D)},
    };
    for (const Case& k : cases) {
        Make(20, 20, TColor(D));
        c->Pen()->SetColor(TColor(P));
        c->Pen()->SetStyle(psSolid);
        c->Pen()->SetMode(k.mode);
        c->MoveTo(0, 5);
        c->LineTo(10, 5);
        EXPECT_EQ(uint32_t(At(5, 5)), k.expected & 0xFFFFFF) << "mode " << int(k.mode);
        // Fills take the mode too.
        c->Brush()->SetColor(TColor(P));
        c->Pen()->SetStyle(psClear);
        c->Rectangle(0, 10, 11, 20);
        EXPECT_EQ(uint32_t(At(5, 15)), k.expected & 0xFFFFFF) << "fill, mode " << int(k.mode);
    }
}

// Every copy mode against its bitwise definition (S the source, D the pixel).
TEST_F(CanvasTest, CopyModesFollowTheirBitwiseDefinitions) {
    const uint32_t S = 0x0FF00F, D = 0x3C5AA5;
    struct Case {
        TCopyMode mode;
        uint32_t expected;
    } cases[] = {
        {cmSrcCopy, S},       {cmSrcInvert, S ^ D},       {cmSrcAnd, S & D},
        {cmSrcPaint, S | D},  {cmNotSrcCopy, ~S},         {cmSrcErase, S & ~D},
        {cmNotSrcErase, ~(S | D)}, {cmMergePaint, ~S | D}, {cmDstInvert, ~D},
        {cmBlackness, 0},     {cmWhiteness, ~0u},
    };
    TBitmap source(4, 4);
    source.Canvas()->Brush()->SetColor(TColor(S));
    source.Canvas()->FillRect(TRect{0, 0, 4, 4});
    for (const Case& k : cases) {
        Make(20, 20, TColor(D));
        c->SetCopyMode(k.mode);
        c->Draw(2, 2, source);
        EXPECT_EQ(uint32_t(At(3, 3)), k.expected & 0xFFFFFF) << std::hex << k.mode;
        EXPECT_EQ(uint32_t(At(6, 6)), D) << std::hex << k.mode;
    }
}

TEST_F(CanvasTest, TextRectClipsAndFillsItsRectangle) {
    c->Font()->SetName("ＭＳ ゴシック");
    c->Font()->SetHeight(-20);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetColor(clYellow);
    c->TextRect(TRect{10, 10, 30, 20}, 10, 5, "漢字漢字");
    EXPECT_EQ(InkBox(), (TRect{10, 10, 29, 19}));
    int black = 0;
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x) black += At(x, y) == clBlack;
    EXPECT_GT(black, 5);
    EXPECT_EQ(c->PenPos(), (TPoint{0, 0}));
}

// Lines drawn into the pixels directly must look like the painter's: the
// same pixels on each of the eight octants, the last pixel left off, and
// lines reaching far outside the surface cut at its edge.
TEST_F(CanvasTest, LinesMatchThePaintersLines) {
    struct TCase {
        int X1, Y1, X2, Y2;
    };
    const TCase cases[] = {
        {10, 10, 100, 10}, {100, 12, 10, 12}, {15, 5, 15, 110}, {17, 110, 17, 5},   // axis-aligned both ways
        {5, 5, 110, 60},   {110, 62, 5, 7},   {5, 5, 60, 110},  {60, 110, 5, 5},    // shallow and steep
        {110, 5, 5, 60},   {5, 60, 110, 5},   {100, 5, 45, 110}, {45, 110, 100, 5}, // the other diagonals
        {3, 3, 90, 90},    {90, 3, 3, 90},    {7, 9, 8, 30},     {50, 50, 51, 51},  // 45 degrees, nearly vertical
        {-1000000, 40, 1000000, 41},          {60, -900000, 61, 900000},            // far beyond the surface
        {-50, -50, -10, 200},                                                        // wholly outside: none
    };
    for (const TCase& k : cases) {
        Make(120, 120);
        c->Pen()->SetColor(clBlack);
        c->Pen()->SetWidth(1);
        c->Pen()->SetStyle(psSolid);
        c->MoveTo(k.X1, k.Y1);
        c->LineTo(k.X2, k.Y2);
        QImage expected(120, 120, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            QPen pen(Qt::black);
            pen.setWidth(1);
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(k.X1, k.Y1, k.X2, k.Y2);
        }
        // Per column of a shallow line (row of a steep one) the same number
        // of pixels, and each at most one step from the painter's: where the
        // line passes exactly through a pixel corner either side will do.
        const bool steep = std::abs(k.Y2 - k.Y1) > std::abs(k.X2 - k.X1);
        for (int u = 0; u < 120; ++u) {
            std::vector<int> want, got;
            for (int v = 0; v < 120; ++v) {
                const int x = steep ? v : u, y = steep ? u : v;
                if (expected.pixel(x, y) != QColor(Qt::white).rgb()) want.push_back(v);
                if (At(x, y) != clWhite) got.push_back(v);
            }
            ASSERT_EQ(got.size(), want.size()) << k.X1 << "," << k.Y1 << " - " << k.X2 << "," << k.Y2 << " at " << u;
            for (size_t i = 0; i < got.size(); ++i) EXPECT_LE(std::abs(got[i] - want[i]), 1) << u;
        }
    }
}

// The pixels a direct line sets follow one rule, whatever its direction, pen
// mode or reach past the edges: along the major axis from the smaller end,
// up to but not including the larger, the minor coordinate at column (row) k
// is v0 + floor(dv (2k + c) / (2 du)), c 1 when it grows and 0 when it
// falls. The rule is worked here on its own, pixel by pixel, over a
// background of every colour so that each mode shows what it does.
TEST_F(CanvasTest, DirectLinesSetThePixelsOfTheirRuleInEveryMode) {
    constexpr int W = 90, H = 70;
    struct TCase {
        int X1, Y1, X2, Y2;
    };
    std::vector<TCase> cases = {
        {5, 7, 80, 7},   {80, 9, 5, 9},    {11, 3, 11, 66},  {13, 66, 13, 3},   // level and plumb, both ways
        {-40, 20, 200, 20}, {30, -40, 30, 300}, {-5, -1, 95, -1}, {-1, 5, -1, 60}, // past the edges, or just off
        {3, 4, 85, 30},  {85, 32, 3, 6},   {4, 3, 30, 65},   {30, 65, 4, 3},    // shallow and steep
        {85, 3, 2, 40},  {2, 40, 85, 3},   {60, 2, 40, 66},  {40, 66, 60, 2},   // the other diagonals
        {0, 0, 69, 69},  {69, 0, 0, 69},   {7, 8, 8, 8},     {20, 20, 21, 22},  // 45 degrees, one pixel, short
        {-300, -100, 400, 160}, {-20, 80, 50, -300}, {88, -10, 95, 75},         // entering and leaving off the surface
    };
    // Some lines at random, most of them crossing an edge.
    uint32_t seed = 12345;
    const auto next = [&](int lo, int hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + int((seed >> 8) % uint32_t(hi - lo + 1));
    };
    for (int i = 0; i < 60; ++i)
        cases.push_back({next(-30, W + 30), next(-30, H + 30), next(-30, W + 30), next(-30, H + 30)});
    const auto background = [](int x, int y) {
        return uint32_t(0xff000000u | ((x * 2654435761u + y * 40503u) & 0xffffffu));
    };
    const TPenMode modes[] = {pmCopy, pmXor, pmNot, pmMergePenNot, pmMask};
    const auto apply = [](TPenMode m, uint32_t s, uint32_t d) {
        uint32_t r = s;
        switch (m) {
        case pmXor: r = s ^ d; break;
        case pmNot: r = ~d; break;
        case pmMergePenNot: r = s | ~d; break;
        case pmMask: r = s & d; break;
        default: break;
        }
        return r | 0xff000000u;
    };
    const uint32_t pen = 0xff3060a0u;  // the colour 0x00A06030 as a pixel
    for (const TPenMode mode : modes)
        for (const TCase& k : cases) {
            bmp.SetSize(W, H);
            QImage& image = BitmapImage(bmp);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) image.setPixel(x, y, background(x, y));
            c = bmp.Canvas();
            c->Pen()->SetColor(TColor(0x00A06030));
            c->Pen()->SetWidth(1);
            c->Pen()->SetStyle(psSolid);
            c->Pen()->SetMode(mode);
            c->MoveTo(k.X1, k.Y1);
            c->LineTo(k.X2, k.Y2);
            std::vector<uint32_t> want(size_t(W) * H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) want[size_t(y) * W + x] = background(x, y);
            const bool xMajor = std::abs(k.X2 - k.X1) >= std::abs(k.Y2 - k.Y1);
            int u0 = xMajor ? k.X1 : k.Y1, v0 = xMajor ? k.Y1 : k.X1, u1 = xMajor ? k.X2 : k.Y2, v1 = xMajor ? k.Y2 : k.X2;
            if (u0 > u1) {
                std::swap(u0, u1);
                std::swap(v0, v1);
            }
            const int64_t du = u1 - u0, dv = v1 - v0;
            for (int64_t u = u0; u < u1; ++u) {
                const int64_t n = dv * (2 * (u - u0) + (dv >= 0 ? 1 : 0)), d = 2 * du;
                const int64_t v = v0 + (n >= 0 ? n / d : -((-n + d - 1) / d));
                const int64_t x = xMajor ? u : v, y = xMajor ? v : u;
                if (x < 0 || x >= W || y < 0 || y >= H) continue;
                uint32_t& px = want[size_t(y) * W + size_t(x)];
                px = apply(mode, pen, px);
            }
            int wrong = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) wrong += BitmapImage(bmp).pixel(x, y) != want[size_t(y) * W + x];
            EXPECT_EQ(wrong, 0) << "mode " << int(mode) << ": " << k.X1 << "," << k.Y1 << " - " << k.X2 << ","
                                << k.Y2;
        }
}

// Lines go into the pixels directly only while the picture is not shared: a
// copy taken before keeps its pixels, and the bitmap still gets the line.
TEST_F(CanvasTest, ACopyOfThePictureKeepsItsPixels) {
    c->MoveTo(10, 20);
    c->LineTo(60, 20);
    const QImage copy = BitmapImage(bmp);  // shares the pixels
    c->Pen()->SetColor(clRed);
    c->MoveTo(10, 30);
    c->LineTo(60, 30);
    c->SetPixel(5, 5, clBlue);
    EXPECT_EQ(copy.pixel(30, 30), QColor(Qt::white).rgb());
    EXPECT_EQ(copy.pixel(5, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(copy.pixel(30, 20), QColor(Qt::black).rgb());
    EXPECT_EQ(At(30, 30), clRed);
    EXPECT_EQ(At(5, 5), clBlue);
    // Once the copy is gone, drawing goes on as before.
    c->MoveTo(10, 40);
    c->LineTo(60, 40);
    EXPECT_EQ(At(30, 40), clRed);
}

// A clipping rectangle holds lines, fills and texts inside it, also across
// a TextRect of its own, until it is reset.
TEST_F(CanvasTest, ClipRectKeepsEveryDrawingInsideItUntilReset) {
    c->SetClipRect(TRect{20, 30, 60, 70});
    EXPECT_EQ(c->ClipRect(), (TRect{20, 30, 60, 70}));
    c->Pen()->SetColor(clBlack);
    c->MoveTo(0, 50);
    c->LineTo(120, 50);
    c->Brush()->SetColor(clRed);
    c->FillRect(TRect{0, 0, 120, 25});  // wholly outside
    c->Font()->SetName("ＭＳ ゴシック");
    c->Font()->SetHeight(-20);
    c->Font()->SetColor(clBlack);
    c->TextRect(TRect{50, 60, 100, 90}, 50, 60, "漢字漢字");
    c->Brush()->SetStyle(bsClear);
    c->TextOut(55, 35, "漢字漢字");
    c->SetPixel(5, 5, clBlack);
    c->Pen()->SetWidth(3);
    c->MoveTo(40, 0);
    c->LineTo(40, 120);
    c->Pen()->SetWidth(1);
    const TRect box = InkBox();
    EXPECT_GE(box.Left, 20);
    EXPECT_GE(box.Top, 30);
    EXPECT_LE(box.Right, 59);
    EXPECT_LE(box.Bottom, 69);
    EXPECT_EQ(At(20, 50), clBlack);
    EXPECT_EQ(At(59, 50), clBlack);
    c->ResetClipRect();
    EXPECT_EQ(c->ClipRect(), (TRect{0, 0, 120, 120}));
    c->MoveTo(0, 100);
    c->LineTo(120, 100);
    EXPECT_EQ(At(5, 100), clBlack);
}
