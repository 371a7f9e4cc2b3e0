// World drawing straight on a device canvas through the paint box.
#include <gtest/gtest.h>

#include "geometry/canvas_world_draw.h"
#include "geometry/paint_box.h"
#include "geometry/text_draw.h"
#include "platform/canvas.h"
#include "platform/ui/qt_canvas.h"

namespace {

// Gives each test a fresh 200 by 100 paint box. World y runs up and pixel rows run down, so a row
// is 100 minus the world y: world 20 is row 80. C refers to the canvas of Box, so Box must be
// declared before it.
struct TWorldDrawFixture : ::testing::Test {
    TQPaintBox Box{200, 100};  // world = pixels, Y up
    TCanvas& C = *Box.Canvas();
    void SetUp() override {
        Box.Repaint();
        C.Pen()->SetColor(clBlack);
        C.Brush()->SetStyle(bsClear);
    }
    bool Ink(int x, int y) { return C.GetPixel(x, y) != clWhite; }
    // Counts inked pixels in a square of side 2d + 1, so a check tolerates a pixel or so of
    // rounding.
    int InkNear(int x, int y, int d = 1) {
        int n = 0;
        for (int yy = y - d; yy <= y + d; ++yy)
            for (int xx = x - d; xx <= x + d; ++xx) n += Ink(xx, yy);
        return n;
    }
    // Painting is ended before the bitmap is read, and the deep copy keeps later drawing from
    // changing an image taken earlier.
    QImage Snapshot() {
        EndCanvasPainting(C);
        return BitmapImage(*Box.Buffer()).copy();
    }
};

}  // namespace

TEST_F(TWorldDrawFixture, EqualAnglesDrawTheWholeCircle) {
    DrawArcWorld(C, Box, 100, 50, 30, 1.0, 1.0);
    for (auto [x, y] : {std::pair{130, 50}, {70, 50}, {100, 20}, {100, 80}}) EXPECT_GT(InkNear(x, y), 0);
}

TEST_F(TWorldDrawFixture, ArcsRunCounterClockwiseInTheWorld) {
    DrawArcWorld(C, Box, 100, 50, 30, 3.14159265358979 / 2, 3.14159265358979);  // north to west
    // Halfway between north and west, 30 * cos 45° is about 21, giving (100 - 21, 50 - 21).
    EXPECT_GT(InkNear(79, 29, 3), 0);   // upper left on the screen
    EXPECT_EQ(InkNear(121, 29, 3), 0);
    EXPECT_EQ(InkNear(100, 80, 3), 0);
}

TEST_F(TWorldDrawFixture, HugeArcsBecomeClippedChords) {
    // A circle of ten million units whose top touches world y = 50.
    DrawArcWorld(C, Box, 100, 50 - 1e7, 1e7, 0, 3.14159265358979);
    // At 90 units from the centre line the circle has dropped only 90² / 2e7, about 0.0004, so it
    // looks like a flat line on row 50.
    EXPECT_GT(InkNear(10, 50), 0);
    EXPECT_GT(InkNear(190, 50), 0);
    EXPECT_EQ(InkNear(100, 20, 5), 0);
}

TEST_F(TWorldDrawFixture, ArcsThatCannotMeetTheViewDrawNothing) {
    QImage before = Snapshot();
    DrawArcWorld(C, Box, 1e9, 1e9, 10, 0, 1);
    DrawArcWorld(C, Box, 100, 50, 1e9, 0, 1);  // the view lies inside
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TWorldDrawFixture, LinesShareOneCurrentPointAndAreClipped) {
    // The call takes no canvas or box: the current point is shared state, so a line sequence has
    // to start by setting it.
    MoveToWorld(-1e12, 20);
    LineToWorld(C, Box, 1e12, 20);
    for (int x : {0, 100, 199}) EXPECT_TRUE(Ink(x, 80)) << x;
    LineToWorld(C, Box, 1e12, 1e12);  // outside: nothing, the point moves on
    LineToWorld(C, Box, 50, 60);      // from (1e12, 1e12)
    EXPECT_GT(InkNear(70, 20), 0);  // y = x + 10 near the view
    EXPECT_GT(InkNear(51, 40), 0);
}

TEST_F(TWorldDrawFixture, EllipsesOutsideTheViewAreSkipped) {
    QImage before = Snapshot();
    DrawEllipseWorld(C, Box, 300, 10, 400, 90);
    EXPECT_EQ(Snapshot(), before);
    DrawEllipseWorld(C, Box, 150, 90, 50, 10);  // corners in any order
    EXPECT_GT(InkNear(50, 50), 0);
    // The right edge is at x = 150, so the last column expected to hold ink is about 149.
    EXPECT_GT(InkNear(149, 50), 0);
}

TEST_F(TWorldDrawFixture, TextLengthsAreWorldLengths) {
    // 400 by 200 units on 200 by 100 pixels makes two units a pixel, so 40, 200 and 100 below must
    // match 20, 100 and 50 in the plain call.
    Box.ZoomToWorldRect(false, 0, 0, 400, 200);  // scale 2
    TextOutWorld(C, Box, "ＭＳ ゴシック", 40, 0, 0, clBlack, "Ab", 5, 200, 100, 0, 0);
    QImage world = Snapshot();
    // Repaints the box, so the second text is not drawn over the first.
    SetUp();
    DrawPlainText(C, "ＭＳ ゴシック", 20, 0, 0, clBlack, "Ab", 5, 100, 50, 0, 0);
    EXPECT_EQ(Snapshot(), world);
}

TEST_F(TWorldDrawFixture, PixelsTakeThePaintBoxPenColour) {
    Box.Canvas()->Pen()->SetColor(clRed);
    SetPixelWorld(C, Box, 10, 90);
    EXPECT_EQ(C.GetPixel(10, 10), clRed);
}
