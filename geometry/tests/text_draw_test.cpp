// Text placement, the font cache, multi-line blocks and markup runs on an
// offscreen bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/text_draw.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/ui/qt_canvas.h"

namespace text_draw_test {

namespace {

constexpr double cPiD = 3.14159265358979323846;
const std::string cFace = "ＭＳ ゴシック";

// Bounding box of the drawn pixels, edges included. It starts inside out, so the first pixel found
// sets all four edges, and Right stays -1 when there is none.
struct TInk {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    bool Empty() const { return Right < 0; }
    // Divided by 2.0 to keep halves: edges 10 and 13 give 11.5.
    double CX() const { return (Left + Right) / 2.0; }
    double CY() const { return (Top + Bottom) / 2.0; }
};

struct TTextFixture : ::testing::Test {
    TBitmap Bmp{300, 200};
    // Refers into Bmp, which therefore has to be declared first.
    TCanvas& C = *Bmp.Canvas();

    void SetUp() override { Clear(); }
    // Paints the bitmap white and leaves the brush clear, so each picture in a test starts from
    // the same state.
    void Clear() {
        C.Brush()->SetStyle(bsSolid);
        C.Brush()->SetColor(clWhite);
        C.FillRect(TRect{0, 0, 300, 200});
        C.Brush()->SetStyle(bsClear);
    }
    // Both corners are inclusive. Tests pass a smaller window to look at a single line or run of
    // the text.
    TInk Ink(int x0 = 0, int y0 = 0, int x1 = 299, int y1 = 199) {
        TInk ink;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (C.GetPixel(x, y) != clWhite) {
                    ink.Left = std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x);
                    ink.Top = std::min(ink.Top, y);
                    ink.Bottom = std::max(ink.Bottom, y);
                }
        return ink;
    }
    // The painting is ended before the image is read, and the deep copy keeps the result unchanged
    // when the test clears the bitmap and draws again.
    QImage Snapshot() {
        EndCanvasPainting(C);
        return BitmapImage(Bmp).copy();
    }
};

}  // namespace

TEST_F(TTextFixture, AlignmentPutsTheNamedPointOfTheBoxOnTheReferencePoint) {
    // The number after the text is the alignment: 5 puts the centre of the text box on (150, 100),
    // 1 its upper left corner and 9 its lower right.
    DrawStyledText(C, cFace, -24, 0, 0, clBlack, "HHHH", 5, 150, 100, 0, 0);
    TInk ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.CX(), 150, 3);
    EXPECT_NEAR(ink.CY(), 100, 4);

    Clear();
    DrawStyledText(C, cFace, -24, 0, 0, clBlack, "HHHH", 1, 150, 100, 0, 0);
    ink = Ink();
    // Glyphs begin a little inside their box, hence more room on the inner side of the corner than
    // on the outer, where one pixel is allowed.
    EXPECT_GE(ink.Left, 149);
    EXPECT_LE(ink.Left, 155);
    EXPECT_GE(ink.Top, 99);
    EXPECT_LE(ink.Top, 110);

    Clear();
    DrawStyledText(C, cFace, -24, 0, 0, clBlack, "HHHH", 9, 150, 100, 0, 0);
    ink = Ink();
    EXPECT_LE(ink.Right, 151);
    EXPECT_GE(ink.Right, 143);
    EXPECT_LE(ink.Bottom, 101);
}

TEST_F(TTextFixture, TurnedTextStillCentresOnThePoint) {
    // The angle is in radians, here a quarter turn, so the ink has to become taller than it is
    // wide.
    DrawStyledText(C, cFace, -24, 0, cPiD / 2, clBlack, "HHHHH", 5, 150, 100, 0, 0);
    TInk ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_GT(ink.Bottom - ink.Top, ink.Right - ink.Left);  // it runs upwards
    EXPECT_NEAR(ink.CX(), 150, 4);
    EXPECT_NEAR(ink.CY(), 100, 4);
}

TEST_F(TTextFixture, TheFontIsMadeOnlyWhenItsDescriptionChanges) {
    DrawStyledText(C, cFace, -16, 0, 0, clBlack, "a", 1, 10, 10, 0, 0);
    // Read after the first draw, so fonts made earlier do not count and only the differences
    // matter below.
    uint64_t made = RotatedFontsCreated();
    DrawStyledText(C, cFace, -16, 0, 0, clBlack, "b", 1, 10, 40, 0, 0);
    // A new colour is set on the existing font; text and position do not matter to the cache
    // either.
    DrawStyledText(C, cFace, -16, 0, 0, clRed, "c", 1, 10, 70, 0, 0);
    EXPECT_EQ(RotatedFontsCreated(), made);
    EXPECT_EQ(C.Font()->Color(), clRed);
    DrawStyledText(C, cFace, -18, 0, 0, clRed, "d", 1, 10, 100, 0, 0);
    EXPECT_EQ(RotatedFontsCreated(), made + 1);
    DrawStyledText(C, cFace, -18, 0, 0.5, clRed, "d", 1, 10, 100, 0, 0);
    EXPECT_EQ(RotatedFontsCreated(), made + 2);
    // 0.5 radians is 28.647 degrees, so 286.47 tenths become 286.
    EXPECT_EQ(C.Font()->Orientation(), 286);  // tenths of a degree, truncated
}

TEST_F(TTextFixture, ZeroAndExcessiveHeightsDrawNothing) {
    DrawStyledText(C, cFace, 0, 0, 0, clBlack, "HH", 5, 150, 100, 0, 0);
    // 96 * 21 is 2016; the limit is tested with both signs, and through the plain and markup
    // routines as well as the styled one.
    DrawPlainText(C, cFace, 96 * 21, 0, 0, clBlack, "HH", 5, 150, 100, 0, 0);
    DrawMarkupText(C, cFace, -96 * 21, 0, 0, clBlack, "HH", 5, 150, 100, 0, 0);
    EXPECT_TRUE(Ink().Empty());
}

TEST_F(TTextFixture, LineBreaksAreCrOrCrLf) {
    DrawPlainText(C, cFace, -16, 0, 0, clBlack, "AB\r\nCDEF\r\nG", 5, 150, 100, 0, 2);
    QImage crlf = Snapshot();
    Clear();
    DrawPlainText(C, cFace, -16, 0, 0, clBlack, "AB\rCDEF\rG", 5, 150, 100, 0, 2);
    // The pictures must agree in every pixel, so a stray LF drawn as a glyph or counted as a line
    // would fail.
    EXPECT_EQ(Snapshot(), crlf);
}

TEST_F(TTextFixture, CentredLinesInACentredBlock) {
    DrawPlainText(C, cFace, -20, 0, 0, clBlack, "W\rWWWWW\rWWW", 5, 150, 100, 0, 2);
    TInk all = Ink();
    EXPECT_NEAR(all.CY(), 100, 4);
    // Each line's ink is centred under the block's centre.
    int lineH = (all.Bottom - all.Top + 1) / 3;
    for (int i = 0; i < 3; ++i) {
        // One row is cut from the top and bottom of the band, so that the rounding of lineH does
        // not let in ink of the neighbouring line.
        TInk line = Ink(0, all.Top + i * lineH + 1, 299, all.Top + (i + 1) * lineH - 2);
        ASSERT_FALSE(line.Empty()) << i;
        EXPECT_NEAR(line.CX(), 150, 3) << i;
    }
    // Left-aligned lines share their left edge.
    Clear();
    DrawPlainText(C, cFace, -20, 0, 0, clBlack, "W\rWWWWW", 1, 50, 50, 0, 1);
    // The first line, 20 high from y = 50, ends near row 69. Rows 70 and 71 belong to neither
    // window.
    TInk first = Ink(0, 0, 299, 69), second = Ink(0, 72, 299, 199);
    EXPECT_NEAR(first.Left, second.Left, 1);
}

TEST_F(TTextFixture, MarkupRunsAreHalfSizeAndSubscriptsSitLower) {
    DrawMarkupText(C, cFace, -30, 0, 0, clBlack, "H$^2$", 1, 20, 20, 0, 0);
    TInk H = Ink(0, 0, 40, 199);
    // Columns up to 40 are taken as the H and those from 41 on as the run.
    TInk sup = Ink(41, 0, 299, 199);
    ASSERT_FALSE(sup.Empty());
    // The run is half size; three quarters leaves room for the rounding of small glyphs.
    EXPECT_LT(sup.Bottom - sup.Top, (H.Bottom - H.Top) * 3 / 4);
    Clear();
    DrawMarkupText(C, cFace, -30, 0, 0, clBlack, "H$_2$", 1, 20, 20, 0, 0);
    TInk sub = Ink(41, 0, 299, 199);
    EXPECT_GT(sub.Top, sup.Top + 5);
    EXPECT_NEAR(sub.Bottom, H.Bottom, 4);

    // Without an end marker the rest is normal text.
    Clear();
    DrawMarkupText(C, cFace, -30, 0, 0, clBlack, "x$^2", 1, 20, 20, 0, 0);
    QImage unclosed = Snapshot();
    Clear();
    DrawStyledText(C, cFace, -30, 0, 0, clBlack, "x2", 1, 20, 20, 0, 0);
    // The opening marker disappears but the 2 keeps its full size, so the picture equals that of
    // the plain text x2.
    EXPECT_EQ(Snapshot(), unclosed);
}

TEST_F(TTextFixture, MeasureTakesAZeroHeightAsOne) {
    TSize size;
    MeasureText(C, cFace, 0, 0, 0, clBlack, "abc", 0, 0, size);
    // Unlike drawing, measuring does not stop at height 0: it sets up a font of height 1.
    EXPECT_EQ(C.Font()->Height(), 1);
    MeasureText(C, cFace, -20, 0, 0, clBlack, "abc", 3, 0, size);
    TSize plain;
    MeasureText(C, cFace, -20, 0, 0, clBlack, "abc", 0, 0, plain);
    // Three characters with a spacing of 3 give 9; spacing between characters alone would give 6.
    EXPECT_EQ(size.cx, plain.cx + 9);  // spacing after every character
}

TEST(XorBlendColorTest, IsTheExclusiveOrOfTheRgbValues) {
    // Red sits in the low byte of the colour value: 0xFFFFFF with 0x0000FF gives 0xFFFF00.
    EXPECT_EQ(XorBlendColor(clWhite, clRed), 0xFFFF00);
    EXPECT_EQ(XorBlendColor(clBlack, clBlue), clBlue);
    EXPECT_EQ(XorBlendColor(clWindow, clWindow), 0);
}

}  // namespace text_draw_test
