// Drag modes, zoom gestures and the quick drag, played as mouse event
// sequences on a paint box without a window. The box is 400 x 300 pixels
// showing the world (0, 0)-(400, 300), Y up, so world = (px, 300 - py).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "geometry/paint_box.h"
#include "platform/bitmap.h"
#include "platform/ui/qt_canvas.h"

namespace {

// Indexes 0 to 3 are left, bottom, right and top in world units, so y1 is the lower edge although
// pixel rows count downwards. The expectations are not fatal, so one failing call reports each
// wrong side.
void ExpectWindow(const TQPaintBox& box, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(box.GetWorldRect(0), x1, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(1), y1, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(2), x2, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(3), y2, 1e-9);
}

// Plays clicks and moves the way the platform reports them: a press carries
// its button in the shift state, a release no longer does.
struct TMouse {
    TQPaintBox& Box;
    // Buttons stay in here from press to release, so a second press carries both flags. The
    // two-button gestures depend on that.
    TShiftState Held = 0;
    // Keyboard modifiers are sent with each event until the test changes them, whereas the extra
    // argument of Down applies to that one press.
    TShiftState Keys = 0;

    void Move(int x, int y) { Box.MouseMove(Held | Keys, x, y); }
    void Down(TMouseButton b, int x, int y, TShiftState extra = 0) {
        // The flag is set before the event goes out, since a press has to report its own button.
        Held |= Flag(b);
        Box.MouseDown(b, Held | Keys | extra, x, y);
    }
    void Up(TMouseButton b, int x, int y) {
        // Cleared before the call, so the release reports the buttons that remain held.
        Held &= ~Flag(b);
        Box.MouseUp(b, Held | Keys, x, y);
    }
    void Click(TMouseButton b, int x, int y) {
        // The box sees the cursor arrive before the press, as it would with a real mouse. This
        // move also carries Keys and any button still held.
        Move(x, y);
        Down(b, x, y);
        Up(b, x, y);
    }
    static TShiftState Flag(TMouseButton b) { return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle; }
};

// Copies the bytes out of the back buffer, so a snapshot taken earlier keeps its content while the
// box goes on drawing. Painting on the canvas is ended first because the image is read directly.
std::vector<uint8_t> Pixels(TQPaintBox& box) {
    EndCanvasPainting(*box.Canvas());
    const QImage& img = BitmapImage(*box.Buffer());
    return std::vector<uint8_t>(img.constBits(), img.constBits() + img.sizeInBytes());
}

}  // namespace

TEST(PaintBoxDragModeTest, ZoomInPicksTwoCornersAndStoresThePreviousView) {
    TQPaintBox box(400, 300);
    box.SetDragMode(cQzZin1);
    EXPECT_EQ(box.Cursor(), crSizeAll);
    TMouse m{box};
    m.Click(mbLeft, 100, 100);
    EXPECT_EQ(box.DragLevel(), 1);
    m.Click(mbLeft, 300, 250);
    // Rows flip between pixels and world: row 250 becomes 300 - 250 = 50, the lower edge, and row
    // 100 becomes 200, the upper one.
    ExpectWindow(box, 100, 50, 300, 200);  // pixels (100,100)-(300,250) fill the view
    // The scale is world units per pixel: 200 / 400 and 150 / 300 both give 0.5, so the picked
    // rectangle fits with no slack on either axis.
    EXPECT_DOUBLE_EQ(box.Scale(), 0.5);
    // After a zoom in this mode the stored view equals the window just reached. The two-button
    // gestures store the window they started from instead.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.GetPrevView(i), box.GetWorldRect(i));
    EXPECT_EQ(box.DragLevel(), 0);
    EXPECT_EQ(box.DragMode(), cQzZin1);  // the mode stays for the next zoom
}

TEST(PaintBoxDragModeTest, ASecondClickWithin20PixelsDoesNotZoom) {
    // Each pair is short on one axis: (110, 250) is 10 columns away and (300, 115) is 15 rows
    // away. One short side is enough to refuse the zoom, however long the other is.
    for (auto [x, y] : {std::pair{110, 250}, std::pair{300, 115}}) {
        TQPaintBox box(400, 300);
        box.SetDragMode(cQzZin1);
        TMouse m{box};
        m.Click(mbLeft, 100, 100);
        m.Click(mbLeft, x, y);
        ExpectWindow(box, 0, 0, 400, 300);
        // The refused click leaves the first corner in place, so the box still waits for a second
        // one.
        EXPECT_EQ(box.DragLevel(), 1);
    }
}

TEST(PaintBoxDragModeTest, RightClickAtTheSecondCornerGoesBackToTheFirst) {
    TQPaintBox box(400, 300);
    box.SetDragMode(cQzZin1);
    TMouse m{box};
    m.Click(mbLeft, 100, 100);
    m.Move(300, 250);
    m.Down(mbRight, 300, 250);
    m.Up(mbRight, 300, 250);
    // The right button steps back one level, from 1 to 0, and leaves the view alone.
    EXPECT_EQ(box.DragLevel(), 0);
    ExpectWindow(box, 0, 0, 400, 300);
}

TEST(PaintBoxDragModeTest, VerticalDragZoomsContinuously) {
    TQPaintBox box(400, 300);
    box.SetDragMode(cQzZin1);
    TMouse m{box};
    m.Move(200, 100);
    // The button stays down here. A release at the same pixel would pick a corner, as in the click
    // tests, instead of starting the continuous zoom.
    m.Down(mbLeft, 200, 100);
    m.Move(200, 111);  // 11 pixels: continuous zoom starts
    EXPECT_EQ(box.DragLevel(), 100);
    m.Move(200, 150);  // 50 pixels down doubles the scale
    EXPECT_DOUBLE_EQ(box.Scale(), 2.0);
    // The press point keeps its world position (200, 200).
    EXPECT_NEAR(box.PixelToWorldX(200), 200, 1e-9);
    // Row 100 was world 300 - 100 = 200 at the press and has to remain so at the new scale.
    EXPECT_NEAR(box.PixelToWorldY(100), 200, 1e-9);
    m.Move(200, 50);  // 50 up halves it
    EXPECT_DOUBLE_EQ(box.Scale(), 0.5);
    m.Move(200, 100);  // back to the press row
    // Offsets of 50, -50 and 0 rows give scales 2, 0.5 and 1, so returning to the press row
    // restores the first scale whatever path the mouse took.
    EXPECT_DOUBLE_EQ(box.Scale(), 1.0);
    m.Up(mbLeft, 200, 100);
    // Ending the drag must not leave a picked corner behind, or the next click would be taken as
    // the second one.
    EXPECT_EQ(box.DragLevel(), 0);
}

TEST(PaintBoxDragModeTest, ZoomOutShrinksTheViewIntoThePickedRectangle) {
    TQPaintBox box(400, 300);
    box.SetDragMode(cQzZout1);
    TMouse m{box};
    m.Click(mbLeft, 100, 75);
    m.Click(mbLeft, 300, 225);  // the middle half of the view
    // The rectangle is half the view in each direction, so the scale becomes 2. World x 0 must
    // land on column 100, which puts the left edge at 0 - 100 * 2 = -200. World y 300 must land on
    // row 75, so the top is 300 + 75 * 2 = 450.
    ExpectWindow(box, -200, -150, 600, 450);
    // The old view now lies where the rectangle was picked.
    EXPECT_EQ(box.WorldToPixelX(0), 100);
    EXPECT_EQ(box.WorldToPixelY(300), 75);
    EXPECT_EQ(box.WorldToPixelX(400), 300);
    EXPECT_EQ(box.WorldToPixelY(0), 225);
}

TEST(PaintBoxDragModeTest, PanFollowsTheMouse) {
    TQPaintBox box(400, 300);
    box.SetDragMode(cQzMove);
    EXPECT_EQ(box.Cursor(), crHandPoint);
    TMouse m{box};
    m.Move(100, 100);
    m.Down(mbLeft, 100, 100);
    m.Move(130, 80);
    // A second move checks that the steps add up to the distance from press to release, with no
    // part counted twice.
    m.Move(150, 60);
    m.Up(mbLeft, 150, 60);
    // World point (100, 200) was under the press and must end at pixel (150, 60): the left edge is
    // 100 - 150 = -50 and the top is 200 + 60 = 260.
    ExpectWindow(box, -50, -40, 350, 260);
    box.SetDragMode(cQzNone);
    EXPECT_EQ(box.Cursor(), crDefault);
}

TEST(PaintBoxDragModeTest, OwnerMouseEventsDoNotFireInADragMode) {
    TQPaintBox box(400, 300);
    int owner = 0;
    box.OnMouseDown = [&](TMouseButton, TShiftState, int32_t, int32_t) { ++owner; };
    box.OnMouseMove = [&](TShiftState, int32_t, int32_t) { ++owner; };
    box.OnMouseUp = [&](TMouseButton, TShiftState, int32_t, int32_t) { ++owner; };
    box.SetDragMode(cQzZin1);
    TMouse m{box};
    m.Click(mbLeft, 10, 10);
    EXPECT_EQ(owner, 0);
    // The box keeps tracking the mouse position in world units even while it withholds the events
    // from the owner.
    EXPECT_NEAR(box.MouseWorldX(), 10, 1e-9);
    EXPECT_NEAR(box.MouseWorldY(), 290, 1e-9);
    box.SetDragMode(cQzNone);
    m.Click(mbLeft, 10, 10);
    // One click is a move, a press and a release, so each of the three handlers ran once.
    EXPECT_EQ(owner, 3);
}

TEST(PaintBoxDragModeTest, CrossHairsAreErasedExactlyWhenTheModeEnds) {
    TQPaintBox box(400, 300);
    // The diagonal gives the hairs something to cross, so erasing them has to bring back red
    // pixels as well as plain background.
    box.OnPaint = [&] {
        TCanvas& c = *box.Canvas();
        c.Pen()->SetColor(clRed);
        c.MoveTo(0, 0);
        c.LineTo(400, 300);
    };
    box.Repaint();
    std::vector<uint8_t> before = Pixels(box);
    box.SetDragMode(cQzZin1);
    TMouse m{box};
    m.Move(120, 80);
    m.Move(140, 90);
    m.Click(mbLeft, 140, 90);  // first corner fixed, second cross-hair shown
    m.Move(250, 200);
    EXPECT_NE(Pixels(box), before);
    // Column 5 is far from the vertical hair at 250, and the diagonal passes row 200 near column
    // 267, so lime here can come from the horizontal hair alone.
    EXPECT_EQ(box.Canvas()->GetPixel(5, 200), clLime);  // the second hair's row
    box.SetDragMode(cQzNone);
    EXPECT_EQ(Pixels(box), before);
}

TEST(PaintBoxGestureTest, BothButtonsCentreOnTheStartPoint) {
    TQPaintBox box(400, 300);
    std::vector<TJWfunc> states;
    box.OnJWZoomFunc = [&](TJWfunc s) { states.push_back(s); };
    int ownerDown = 0, ownerUp = 0;
    // Starts non-zero, so the later check for 0 passes only if the release handler ran and was
    // given an empty state.
    TShiftState upShift = 0xFF;
    box.OnMouseDown = [&](TMouseButton, TShiftState, int32_t, int32_t) { ++ownerDown; };
    box.OnMouseUp = [&](TMouseButton, TShiftState s, int32_t, int32_t) {
        ++ownerUp;
        upShift = s;
    };
    TMouse m{box};
    m.Move(100, 100);
    m.Down(mbLeft, 100, 100);
    // The second press while the left button is held starts the gesture. It is consumed by the box
    // and not passed to the owner.
    m.Down(mbRight, 100, 100);
    EXPECT_EQ(box.JWState(), cJWmove);
    m.Move(115, 100);  // 15 pixels: still centring
    EXPECT_EQ(box.JWState(), cJWmove);
    m.Up(mbRight, 115, 100);
    EXPECT_EQ(box.JWState(), cJWnone);
    // The press point counts, not the release point: 100 - 200 = -100 and 200 - 150 = 50. Centring
    // on column 115 would have given -85 on the left.
    ExpectWindow(box, -100, 50, 300, 350);  // centred on world (100, 200)
    const double start[4] = {0, 0, 400, 300};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.GetPrevView(i), start[i]);
    // Fatal, because the next lines index into the vector.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], cJWmove);
    EXPECT_EQ(states[1], cJWnone);
    // Only the first press reached the owner; the ending release comes
    // through with an empty shift state and no click.
    EXPECT_EQ(ownerDown, 1);
    EXPECT_EQ(ownerUp, 1);
    EXPECT_EQ(upShift, 0);
    EXPECT_EQ(box.ClickState(), 0);
    m.Up(mbLeft, 115, 100);
    EXPECT_EQ(box.ClickState(), 0);  // the pending quick drag was dropped
}

TEST(PaintBoxGestureTest, DragDownRightZoomsIntoTheRectangle) {
    TQPaintBox box(400, 300);
    std::vector<TJWfunc> states;
    box.OnJWZoomFunc = [&](TJWfunc s) { states.push_back(s); };
    TMouse m{box};
    m.Down(mbLeft, 100, 100);
    m.Down(mbRight, 100, 100);
    m.Move(200, 180);
    m.Move(300, 250);
    EXPECT_EQ(box.JWState(), cJWzmin);
    // Releasing either button ends a gesture; here it is the left one, elsewhere the right.
    m.Up(mbLeft, 300, 250);
    ExpectWindow(box, 100, 50, 300, 200);
    ExpectWindow(box, 100, 50, 300, 200);
    EXPECT_EQ(box.GetPrevView(2), 400);
    // The handler runs on a change of state and not for each move: two moves towards the lower
    // right add one cJWzmin.
    EXPECT_EQ(states, (std::vector<TJWfunc>{cJWmove, cJWzmin, cJWnone}));
}

TEST(PaintBoxGestureTest, TwoPreviousViewGesturesEndWhereTheyStarted) {
    TQPaintBox box(400, 300);
    TMouse m{box};
    auto gesture = [&](int x1, int y1, int x2, int y2) {
        m.Down(mbLeft, x1, y1);
        m.Down(mbRight, x1, y1);
        m.Move(x2, y2);
        m.Up(mbRight, x2, y2);
        // Both buttons must be up again, or Held would carry a stale flag into the next gesture.
        m.Up(mbLeft, x2, y2);
    };
    gesture(100, 100, 300, 250);  // zoom in
    ExpectWindow(box, 100, 50, 300, 200);
    // Going back swaps the two views: the window being left becomes the stored one. That is why
    // repeating the gesture alternates between them.
    gesture(200, 150, 150, 100);  // previous view
    ExpectWindow(box, 0, 0, 400, 300);
    gesture(200, 150, 150, 100);  // and back again
    ExpectWindow(box, 100, 50, 300, 200);
    gesture(200, 150, 150, 100);
    ExpectWindow(box, 0, 0, 400, 300);
}

TEST(PaintBoxGestureTest, UpRightShowsAllAndDownLeftFixesTheRange) {
    TQPaintBox box(400, 300);
    int zoomAll = 0;
    box.OnZoomAll = [&] { ++zoomAll; };
    TMouse m{box};
    // Offsets are in pixels, so a positive dy is downwards: (40, -40) is up and right, (-40, 40)
    // is down and left.
    auto gesture = [&](int dx, int dy) {
        m.Down(mbLeft, 200, 150);
        m.Down(mbRight, 200, 150);
        m.Move(200 + dx, 150 + dy);
        m.Up(mbRight, 200 + dx, 150 + dy);
        m.Up(mbLeft, 200 + dx, 150 + dy);
    };
    gesture(40, -40);
    EXPECT_EQ(zoomAll, 1);
    // This fixes the window shown at the moment, (0, 0)-(400, 300), as the range. The same gesture
    // further down releases it again.
    gesture(-40, 40);
    EXPECT_TRUE(box.FixedOn());
    // Moves to another view first, so that returning to the fixed range can be seen.
    box.ZoomToWorldRect(false, 0, 0, 40, 30);
    gesture(40, -40);  // with a fixed range, "show all" shows the range
    EXPECT_EQ(zoomAll, 1);
    ExpectWindow(box, 0, 0, 400, 300);
    gesture(-40, 40);
    EXPECT_FALSE(box.FixedOn());
}

TEST(PaintBoxGestureTest, OwnerCanCancelAGesture) {
    TQPaintBox box(400, 300);
    box.OnJWFunc = [](bool& cancel) { cancel = true; };
    int ownerDown = 0;
    box.OnMouseDown = [&](TMouseButton, TShiftState, int32_t, int32_t) { ++ownerDown; };
    TMouse m{box};
    m.Down(mbLeft, 100, 100);
    m.Down(mbRight, 100, 100);
    EXPECT_EQ(box.JWState(), cJWnone);
    // A cancelled gesture turns the second press back into an ordinary one, so the owner gets both
    // presses. In an accepted gesture it gets just the first.
    EXPECT_EQ(ownerDown, 2);
}

TEST(PaintBoxGestureTest, MiddleButtonPans) {
    TQPaintBox box(400, 300);
    // The middle button pan is switched on through this field.
    box.JWZoom2On = true;
    TMouse m{box};
    m.Down(mbMiddle, 100, 100);
    EXPECT_EQ(box.JWState(), cJWmove2);
    m.Move(150, 60);
    m.Up(mbMiddle, 150, 60);
    EXPECT_EQ(box.JWState(), cJWnone);
    ExpectWindow(box, -50, -40, 350, 260);
    // Like a drag mode, the middle button pan stores the window it ends with.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.GetPrevView(i), box.GetWorldRect(i));
}

TEST(PaintBoxGestureTest, GestureMarksLeaveNoTraceAfterTheGesture) {
    TQPaintBox box(400, 300);
    box.Repaint();
    std::vector<uint8_t> before = Pixels(box);
    TMouse m{box};
    m.Down(mbLeft, 200, 150);
    m.Down(mbRight, 200, 150);
    m.Move(150, 100);  // previous-view mark
    EXPECT_NE(Pixels(box), before);
    m.Move(220, 170);  // zoom mark, then back to a pan of 0
    m.Move(200, 150);
    // Releasing at offset 0 centres on the press point. That is pixel (200, 150), already the
    // centre of the view, so the window stays put and the two snapshots can be compared byte for
    // byte.
    m.Up(mbRight, 200, 150);
    m.Up(mbLeft, 200, 150);
    ExpectWindow(box, 0, 0, 400, 300);
    EXPECT_EQ(Pixels(box), before);
}

TEST(PaintBoxQuickDragTest, ClickStateTellsButtonDragKeysAndDoubleClick) {
    TQPaintBox box(400, 300);
    int drags = 0, ends = 0;
    box.OnQPDrag = [&] { ++drags; };
    box.OnQPDragEnd = [&] { ++ends; };
    TMouse m{box};

    m.Down(mbLeft, 100, 100);
    m.Move(125, 100);
    m.Up(mbLeft, 125, 100);
    // 5 marks a finished left drag. A plain left click gives 1 and a right click 3, and the keys
    // and the double click are added on top.
    EXPECT_EQ(box.ClickState(), 5);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(box.DragStartX, 100, 1e-9);
    EXPECT_NEAR(box.DragEndX, 125, 1e-9);

    m.Click(mbRight, 50, 50);
    EXPECT_EQ(box.ClickState(), 3);
    // A right click without movement raises no drag end, so the count from the drag above stands.
    EXPECT_EQ(ends, 1);

    m.Keys = ssCtrl;
    m.Click(mbLeft, 60, 60);
    EXPECT_EQ(box.ClickState(), 1 + 32);
    // The double click flag is sent with the press alone, so the box has to remember it until the
    // release. Ctrl is still held from above, which gives 1 + 16 + 32 = 49.
    m.Down(mbLeft, 60, 60, ssDouble);
    m.Up(mbLeft, 60, 60);
    EXPECT_EQ(box.ClickState(), 1 + 16 + 32);
    m.Keys = ssShift | ssAlt;
    m.Click(mbRight, 60, 60);
    EXPECT_EQ(box.ClickState(), 3 + 8 + 64);
    m.Keys = 0;
    m.Move(70, 70);
    // The click state lasts until the next move, so an owner has to read it before the mouse moves
    // on.
    EXPECT_EQ(box.ClickState(), 0);
}

TEST(PaintBoxQuickDragTest, ComingBackWithinTheDistanceDropsTheDragUnlessKept) {
    for (bool keep : {false, true}) {
        TQPaintBox box(400, 300);
        box.QPDragKeep = keep;
        box.Repaint();
        std::vector<uint8_t> before = Pixels(box);
        TMouse m{box};
        m.Down(mbLeft, 100, 100);
        m.Move(130, 125);
        EXPECT_NE(Pixels(box), before);  // the dotted rectangle
        // Now 10 columns and 5 rows from the press. This drops the drag unless QPDragKeep is set.
        m.Move(110, 105);
        if (!keep) {
            EXPECT_EQ(Pixels(box), before);
        }
        m.Up(mbLeft, 110, 105);
        // A dropped drag ends as an ordinary left click, 1, and a kept one as a drag, 5.
        EXPECT_EQ(box.ClickState(), keep ? 5 : 1);
        EXPECT_EQ(Pixels(box), before);
    }
}

TEST(PaintBoxQuickDragTest, LosingTheButtonsDropsTheDrag) {
    TQPaintBox box(400, 300);
    TMouse m{box};
    m.Down(mbLeft, 100, 100);
    // Calls the box directly, since TMouse would still report the left button as held.
    box.MouseMove(0, 150, 100);  // the release happened elsewhere
    box.MouseUp(mbLeft, 0, 150, 100);
    // The late release counts neither as a click, 1, nor as a drag, 5.
    EXPECT_EQ(box.ClickState(), 0);
}

TEST(PaintBoxCrossHairTest, TheCursorLinesFollowTheMouseAndEraseBehindThem) {
    TQPaintBox box(200, 100);
    box.Repaint();
    std::vector<uint8_t> blank = Pixels(box);
    box.CLineCursor = true;
    box.SetCLineColor(clBlack);
    box.MouseMove(0, 50, 40);
    // (10, 40) lies on the horizontal line and (50, 90) on the vertical one, each away from the
    // crossing, so both lines are checked separately.
    EXPECT_EQ(box.Canvas()->GetPixel(10, 40), clBlack);
    EXPECT_EQ(box.Canvas()->GetPixel(50, 90), clBlack);
    box.MouseMove(0, 120, 70);
    EXPECT_EQ(box.Canvas()->GetPixel(10, 40), clWhite);
    EXPECT_EQ(box.Canvas()->GetPixel(10, 70), clBlack);
    box.Repaint();  // drawn again where it was
    EXPECT_EQ(box.Canvas()->GetPixel(120, 5), clBlack);
    box.CLineCursor = false;
    box.Repaint();
    EXPECT_EQ(Pixels(box), blank);
}

TEST(PaintBoxGestureTest, TheBannerNamesTheGesture) {
    TQPaintBox box(400, 300);
    box.Repaint();
    TMouse m{box};
    m.Down(mbLeft, 200, 150);
    m.Down(mbRight, 200, 150);
    // Blue pixels are counted because the exact shape of the text depends on the font. A minimum
    // in the top 30 rows and zero in the next 30 show where the banner is.
    int blue = 0, below = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 400; ++x) blue += box.Canvas()->GetPixel(x, y) == clBlue;
    for (int y = 30; y < 60; ++y)
        for (int x = 0; x < 400; ++x) below += box.Canvas()->GetPixel(x, y) == clBlue;
    EXPECT_GT(blue, 20);  // "□ 中央移動 □" in the top strip
    EXPECT_EQ(below, 0);
    // One release ends the gesture, and the banner must go with it even though the left button is
    // still down.
    m.Up(mbRight, 200, 150);
    blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 400; ++x) blue += box.Canvas()->GetPixel(x, y) == clBlue;
    EXPECT_EQ(blue, 0);
}
