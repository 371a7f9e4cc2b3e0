// Mouse interpretation of the paint box: drag modes, zoom gestures and the
// quick drag, ahead of the owner's own mouse events.
#include <cmath>
#include <cstdlib>

#include "geometry/paint_box.h"
#include "geometry/paint_box_device.h"
#include "platform/canvas.h"

namespace {

constexpr double cPiD = 3.14159265358979323846;

bool Has(TShiftState S, TShiftFlag F) { return (S & F) != 0; }

// With a fixed range on, cJWzall shows that range and cJWzfix releases it, hence the two texts for
// each; this matches ZoomFixedOrAll and the toggle in GestureMachine. States without a text give
// an empty string, for which DrawBanner only clears its strip.
const char* BannerText(TJWfunc State, bool FixedOn) {
    switch (State) {
        case cJWmove:
            return "□ 中央移動 □";
        case cJWzmin:
            return "□ 画面拡大 □";
        case cJWzall:
            return FixedOn ? "□ 固定範囲表示 □" : "□ 全体表示 □";
        case cJWzfix:
            return FixedOn ? "□ 範囲固定解除 □" : "□ 範囲固定 □";
        case cJWprev:
            return "□ 前画面 □";
        default:
            return "";
    }
}

}  // namespace

// --- Routing ---

void TQPaintBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    FocusInner();
    MouseEvent(kMouseDown, Button, Shift, X, Y);
}

// A move has no button of its own; mbLeft is a filler that MouseEvent does not pass on to
// OnMouseMove.
void TQPaintBox::MouseMove(TShiftState Shift, int32_t X, int32_t Y) { MouseEvent(kMouseMove, mbLeft, Shift, X, Y); }

void TQPaintBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    MouseEvent(kMouseUp, Button, Shift, X, Y);
}

void TQPaintBox::MouseLeave() { fClickState = 0; }

void TQPaintBox::DragOverAt(int32_t X, int32_t Y) {
    fMouseWorldX = PixelToWorldX(X);
    fMouseWorldY = PixelToWorldY(Y);
}

// Sends an event either to the drag mode or through the gestures and then the quick drag. In a
// drag mode the owner's mouse events do not fire and Kind is not used, because DragMachine works
// out presses and releases from Shift.
void TQPaintBox::MouseEvent(int Kind, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    bool fire = false;
    if (fDragMode != cQzNone) {
        DragMachine(kCrossMouse, Shift, X, Y);
    } else {
        // GestureMachine may clear this copy to keep the event from QuickDrag, while the original
        // Kind still selects the owner's event below. Shift is changed in place, so QuickDrag and
        // the owner both see the cleared value.
        int k = Kind;
        if (JWZoomOn || JWZoom2On || JWZoom3On) GestureMachine(k, Shift, X, Y);
        // Tested after the gesture machine has run: the event that starts a gesture is withheld
        // from the owner, while the one that ends it is delivered with Shift 0.
        fire = fJWState == cJWnone;
        if (fire) MoveCLine(X, Y);
        fClickState = QuickDrag(k, Shift, X, Y);
    }
    // The machines above may have moved or scaled the view, so the world position is computed
    // after them, and before the owner's handlers can ask for it.
    fMouseWorldX = PixelToWorldX(X);
    fMouseWorldY = PixelToWorldY(Y);
    if (!fire) return;
    switch (Kind) {
        case kMouseDown:
            if (OnMouseDown) OnMouseDown(Button, Shift, X, Y);
            break;
        case kMouseMove:
            if (OnMouseMove) OnMouseMove(Shift, X, Y);
            break;
        default:
            if (OnMouseUp) OnMouseUp(Button, Shift, X, Y);
            break;
    }
}

// --- Drag modes ---

void TQPaintBox::SetDragMode(TQPZoomCmd Cmd) {
    // The old cross hairs must go while fDragMode, fDragLevel and the exclusive-or colour are
    // still those they were drawn with.
    if (fDragMode != cQzNone) DragMachine(kCrossErase, 0, 0, 0);
    switch (Cmd) {
        case cQzNone:
            SetCursor(crDefault);
            break;
        case cQzMove:
            SetCursor(crHandPoint);
            break;
        default:
            SetCursor(crSizeAll);
            break;
    }
    TCanvas& c = *Canvas();
    // The pen is saved on entering a drag mode from none and put back on returning to none.
    // Switching directly between two modes does neither, so the saved pen stays the one from
    // before the first mode.
    if (fDragMode != cQzNone && Cmd == cQzNone) {
        c.Pen()->SetStyle(fSavedPenStyle);
        c.Pen()->SetMode(fSavedPenMode);
        c.Pen()->SetWidth(fSavedPenWidth);
        c.Pen()->SetColor(fSavedPenColor);
    } else if (fDragMode == cQzNone && Cmd != cQzNone) {
        fSavedPenStyle = c.Pen()->Style();
        fSavedPenMode = c.Pen()->Mode();
        fSavedPenWidth = c.Pen()->Width();
        fSavedPenColor = c.Pen()->Color();
        // Over a background of 0xFFFFFF the pen becomes 0xFF00FF, which exclusive-or turns into
        // 0x00FF00 on the screen.
        fModeXorColor = XorColor(fColor, TColor(0x00FF00));
        fDragLevel = 0;
        fDragLeftDown = false;
        fDragRightDown = false;
    }
    fDragMode = Cmd;
    BufferChanged();
}

void TQPaintBox::DrawOneCrossHair(int32_t X, int32_t Y) {
    TCanvas& c = *Canvas();
    c.MoveTo(fPixelRect[0], Y);
    c.LineTo(fPixelRect[2], Y);
    c.MoveTo(X, fPixelRect[1]);
    c.LineTo(X, fPixelRect[3]);
}

// Drawing twice with the same corners and level cancels out, so this one method both shows and
// erases. If OnQPZoomXor is set, the owner draws instead and must keep to the same rule; it gets
// zeros for the second corner unless the level is 1.
void TQPaintBox::DrawCrossHairs() {
    bool two = fDragLevel == 1;
    if (OnQPZoomXor) {
        OnQPZoomXor(fDragMode, fDragLevel, fDragX1, fDragY1, two ? fDragX2 : 0, two ? fDragY2 : 0);
        return;
    }
    TCanvas& c = *Canvas();
    TSavedDeviceTools saved(c);
    SetXorPen(c, fModeXorColor, 3, psSolid);
    DrawOneCrossHair(fDragX1, fDragY1);
    if (two) DrawOneCrossHair(fDragX2, fDragY2);
}

// Kind: a TCrossHairStep; the mouse goes into the first or second corner.
void TQPaintBox::UpdateCrossHairs(int Kind, int32_t X, int32_t Y, bool Second) {
    // Erasing comes before the new corner is stored, since it has to repeat the old coordinates
    // exactly. fDragShown prevents an erase when nothing is shown, which would draw the hairs
    // instead.
    if ((Kind == kCrossErase || Kind == kCrossMouse) && fDragShown) {
        DrawCrossHairs();
        fDragShown = false;
    }
    if (Kind == kCrossMouse) {
        if (Second) {
            fDragX2 = X;
            fDragY2 = Y;
        } else {
            fDragX1 = X;
            fDragY1 = Y;
        }
    }
    if (Kind == kCrossErase) return;
    DrawCrossHairs();
    fDragShown = true;
}

// Zooming in makes the dragged rectangle the view. Zooming out does the reverse and enlarges the
// window until the old view fits inside that rectangle.
void TQPaintBox::DragZoom() {
    double ax = PixelToWorldX(fDragX1), ay = PixelToWorldY(fDragY1);
    double bx = PixelToWorldX(fDragX2), by = PixelToWorldY(fDragY2);
    if (fDragMode == cQzZin1) {
        ZoomToWorldRect(true, ax, ay, bx, by);
        return;
    }
    if (ax > bx) std::swap(ax, bx);
    if (ay > by) std::swap(ay, by);
    double xmin = fWorldRect[0], ymin = fWorldRect[1], xmax = fWorldRect[2], ymax = fWorldRect[3];
    double v;
    // Takes the larger of the two ratios. For a view of 0..100 both ways and a rectangle x 40..60,
    // y 25..75, v is 100 / 20 = 5, and the new window is x -200..300, y -125..375. The old view
    // then covers a fifth of each side, starting at the rectangle's lower corner.
    if ((by - ay) / (bx - ax) > (ymax - ymin) / (xmax - xmin))
        v = (xmax - xmin) / (bx - ax);
    else
        v = (ymax - ymin) / (by - ay);
    ZoomToWorldRect(true, xmin + v * (xmin - ax), ymin + v * (ymin - ay), xmin + v * (xmax - ax),
                    ymin + v * (ymax - ay));
}

// Runs the modes set by SetDragMode. For the zoom modes, fDragLevel 0 follows the mouse with the
// first corner, 1 with the second, and 100 scales live while the left button is held. Paint also
// calls this with kCrossRedraw to bring the hairs back.
void TQPaintBox::DragMachine(int Kind, TShiftState Shift, int32_t X, int32_t Y) {
    // A button is Pressed or Released when Shift disagrees with the flag kept from the previous
    // mouse event. Erase and redraw calls carry no mouse state, so they yield just Held or Up and
    // leave the flags alone.
    auto transition = [&](bool now, bool before) {
        if (Kind != kCrossMouse) return before ? TButtonMove::Held : TButtonMove::Up;
        if (now) return before ? TButtonMove::Held : TButtonMove::Pressed;
        return before ? TButtonMove::Released : TButtonMove::Up;
    };
    TButtonMove left = transition(Has(Shift, ssLeft), fDragLeftDown);
    TButtonMove right = transition(Has(Shift, ssRight), fDragRightDown);
    if (Kind == kCrossMouse) {
        fDragLeftDown = Has(Shift, ssLeft);
        fDragRightDown = Has(Shift, ssRight);
    }

    if (fDragMode == cQzMove) {
        if (Kind != kCrossMouse) return;
        if (left == TButtonMove::Pressed) {
            fDragX1 = X;
            fDragY1 = Y;
        } else if (left == TButtonMove::Held) {
            // Moves the window against the mouse so the picture follows it: at scale 2, with
            // ReverseX off, 10 pixels to the right shift the window by -20. The start point then
            // becomes the current pixel, because each step is relative to the last.
            ShiftWorld(PixelToWorldX(fDragX1) - PixelToWorldX(X), PixelToWorldY(fDragY1) - PixelToWorldY(Y));
            fDragX1 = X;
            fDragY1 = Y;
            Repaint();
        }
        return;
    }
    if (fDragMode != cQzZin1 && fDragMode != cQzZout1) return;

    switch (fDragLevel) {
        case 0:
            // While the left button is down the first corner stays put, so the distance is
            // measured from where the mouse last hovered. A vertical pull of more than 10 pixels,
            // such as from row 100 to 111, starts live scaling; a release before that fixes the
            // corner.
            if (Kind == kCrossMouse && (left != TButtonMove::Up || (X == fDragX1 && Y == fDragY1))) {
                if (left == TButtonMove::Held && std::abs(fDragY1 - Y) > 10) {
                    UpdateCrossHairs(kCrossErase, X, Y, false);
                    fDragX2 = X;
                    fDragY2 = Y;
                    fDragLevel = 100;
                    fDragScale = fScale;
                } else if (left == TButtonMove::Released) {
                    UpdateCrossHairs(kCrossErase, X, Y, false);
                    fDragX2 = X;
                    fDragY2 = Y;
                    fDragLevel = 1;
                    UpdateCrossHairs(kCrossRedraw, X, Y, false);
                }
            } else {
                UpdateCrossHairs(Kind, X, Y, false);
            }
            break;
        case 1:
            if (Kind == kCrossMouse && (left != TButtonMove::Up || (X == fDragX2 && Y == fDragY2) ||
                                        std::abs(fDragX1 - X) <= 20 || std::abs(fDragY1 - Y) <= 20)) {
                if (left == TButtonMove::Released && std::abs(fDragX1 - X) > 20 && std::abs(fDragY1 - Y) > 20) {
                    // Erased before the level changes, because DrawCrossHairs draws the second
                    // pair only at level 1 and would leave it on the picture. The level is back at
                    // 0 before Repaint, whose redraw step then shows a single pair.
                    UpdateCrossHairs(kCrossErase, X, Y, true);
                    fDragLevel = 2;
                    fDragLevel = 0;
                    DragZoom();
                    Repaint();
                } else if (right == TButtonMove::Released) {
                    // Releasing the right button gives up the second corner and goes back to
                    // choosing the first.
                    UpdateCrossHairs(kCrossErase, X, Y, true);
                    fDragLevel = 0;
                    UpdateCrossHairs(kCrossRedraw, X, Y, false);
                }
            } else {
                UpdateCrossHairs(Kind, X, Y, true);
            }
            break;
        case 100:
            if (Kind != kCrossMouse) break;
            if (left == TButtonMove::Held) {
                fDragX2 = X;
                fDragY2 = Y;
                double px = PixelToWorldX(fDragX1), py = PixelToWorldY(fDragY1);
                // The scale is world units per pixel, so pulling down zooms out: 50 rows below the
                // start doubles it, 50 above halves it, within the limits of ClampScale. Working
                // from fDragScale, not the current scale, keeps steps from adding up, and
                // returning to the start row restores the original scale.
                if (Y > fDragY1)
                    ZoomAtScale(px, py, fDragScale * (1 + 0.02 * (Y - fDragY1)));
                else
                    ZoomAtScale(px, py, fDragScale / (1 + 0.02 * (fDragY1 - Y)));
                Repaint();
            } else if (left == TButtonMove::Released) {
                fDragLevel = 0;
            }
            break;
        default:
            break;
    }
    BufferChanged();
}

// --- Zoom gestures ---

void TQPaintBox::DrawGestureMark() {
    int32_t sx = WorldToPixelX(DragStartX), sy = WorldToPixelY(DragStartY);
    int32_t cx = WorldToPixelX(DragEndX), cy = WorldToPixelY(DragEndY);
    TCanvas& c = *Canvas();
    TSavedDeviceTools saved(c);
    SetXorPen(c, fJWXorColor, 1, psSolid);
    c.Brush()->SetStyle(bsClear);
    switch (fJWState) {
        case cJWmove:
            c.MoveTo(sx - 20, sy);
            c.LineTo(sx + 20, sy);
            c.MoveTo(sx, sy - 20);
            c.LineTo(sx, sy + 20);
            break;
        case cJWzmin:
            c.Rectangle(sx, sy, cx, cy);
            break;
        case cJWzall:
            c.MoveTo(sx + 1, sy - 31);
            c.LineTo(sx + 32, sy);
            c.MoveTo(sx + 1, sy - 1);
            c.LineTo(sx + 32, sy - 32);
            c.Rectangle(sx, sy - 32, sx + 33, sy + 1);
            break;
        case cJWprev:
            c.Rectangle(sx - 20, sy - 20, sx + 1, sy + 1);
            break;
        default:
            break;
    }
}

// Paints over the top 30 rows instead of using exclusive-or, so the picture beneath comes back
// only with a repaint. Text 20 pixels high starts at row 5.
void TQPaintBox::DrawBanner() {
    TCanvas& c = *Canvas();
    TSavedDeviceTools saved(c);
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(fColor);
    c.FillRect(TRect{0, 0, fPixelRect[2], 30});
    std::string text = BannerText(fJWState, fFixedOn);
    if (text.empty()) return;
    c.Brush()->SetStyle(bsClear);
    TSize size = c.TextExtent(text);
    c.TextOut((fPixelRect[2] - size.cx) / 2, (30 - size.cy) / 2, text);
}

// Starts, follows and ends a zoom gesture. When it starts or ends one, and while left and right
// are held together, it sets Kind to kMouseNone and Shift to 0 so that QuickDrag does not act on
// the event.
void TQPaintBox::GestureMachine(int& Kind, TShiftState& Shift, int32_t X, int32_t Y) {
    const bool left = Has(Shift, ssLeft), right = Has(Shift, ssRight);
    const bool middle = Has(Shift, ssMiddle), ctrl = Has(Shift, ssCtrl);

    if (fJWState == cJWnone) {
        bool start = (left && right && JWZoomOn) || (middle && JWZoom2On) || (ctrl && (left || right) && JWZoom3On);
        if (!start) return;
        bool cancel = false;
        // Asked before any state is touched, so a cancelled start leaves nothing to undo.
        if (OnJWFunc) OnJWFunc(cancel);
        if (cancel) return;
        fSavedCursor = fCursor;
        if (middle && JWZoom2CursorChange) SetCursor(JWZoom2MoveCursorResNo);
        // Drops a quick drag that the first of two button presses may already have begun.
        fQPButton = 0;
        Canvas()->Font()->SetColor(fJWColor);
        Canvas()->Font()->SetSize(14);
        Kind = kMouseNone;
        DragStartX = PixelToWorldX(X);
        DragStartY = PixelToWorldY(Y);
        DragEndX = DragStartX;
        DragEndY = DragStartY;
        fJWState = ((JWZoom2On && middle) || (JWZoom3On && ctrl)) ? cJWmove2 : cJWmove;
        Shift = 0;
        DrawGestureMark();
        fMarkDrawn = true;
        fJWActive = true;
        if (JWZoomOn) DrawBanner();
        BufferChanged();
        if (OnJWZoomFunc) OnJWZoomFunc(fJWState);
        return;
    }

    if (left && right && JWZoomOn && fJWState != cJWmove2) {
        Shift = 0;
        Kind = kMouseNone;
        fJWActive = true;
        int32_t sx = WorldToPixelX(DragStartX), sy = WorldToPixelY(DragStartY);
        double d = std::hypot(double(X - sx), double(Y - sy));
        // Below JWZoomDist the gesture stays cJWmove; beyond it the quarter chooses. Pixel rows
        // grow downwards, so a negative angle is up: a mouse 30 right and 30 up of the start is 42
        // pixels away at about -0.79, giving cJWzall. Up-left gives cJWprev, down-right cJWzmin
        // and down-left cJWzfix.
        TJWfunc candidate;
        if (d < JWZoomDist) {
            candidate = cJWmove;
        } else {
            double a = std::atan2(double(Y - sy), double(X - sx));
            if (a < -cPiD / 2)
                candidate = cJWprev;
            else if (a < 0)
                candidate = cJWzall;
            else if (a < cPiD / 2)
                candidate = cJWzmin;
            else
                candidate = cJWzfix;
        }
        bool changed = false;
        if (X != WorldToPixelX(DragEndX) || Y != WorldToPixelY(DragEndY)) {
            if (candidate != fJWState) {
                // The old mark is removed while fJWState and the end corner still describe it;
                // only then do they change and the new mark appear.
                if (fMarkDrawn)
                    DrawGestureMark();
                else
                    fMarkDrawn = true;
                DragEndX = PixelToWorldX(X);
                DragEndY = PixelToWorldY(Y);
                fJWState = candidate;
                DrawGestureMark();
                DrawBanner();
                // Remembered so that OnJWZoomFunc is called once per change of state, after the
                // buffer is complete.
                changed = true;
            } else if (candidate == cJWzmin) {
                DrawGestureMark();
                DragEndX = PixelToWorldX(X);
                DragEndY = PixelToWorldY(Y);
                DrawGestureMark();
            }
        }
        BufferChanged();
        if (changed && OnJWZoomFunc) OnJWZoomFunc(fJWState);
        return;
    }

    if (fJWState == cJWmove2 && ((middle && JWZoom2On) || (ctrl && right && JWZoom3On))) {
        fJWActive = true;
        double mx = PixelToWorldX(X), my = PixelToWorldY(Y);
        // Shifts the centre by start minus mouse, which brings the grabbed world point back under
        // the cursor.
        CenterOn((fWorldRect[0] + fWorldRect[2]) / 2 + DragStartX - mx,
                 (fWorldRect[1] + fWorldRect[3]) / 2 + DragStartY - my);
        // Converted again because the view has just changed; the earlier mx and my belong to the
        // old window.
        DragStartX = PixelToWorldX(X);
        DragStartY = PixelToWorldY(Y);
        Repaint();
        return;
    }

    if (fJWState == cJWmove2 && ctrl && left && JWZoom3On) {
        fJWActive = true;
        // Each side of the window moves out by dy. With ReverseY on and scale 2, moving 10 pixels
        // down gives dy 20 and a larger window, so the view zooms out; moving up zooms in.
        double dy = DragStartY - PixelToWorldY(Y);
        ZoomToWorldRect(false, fWorldRect[0] - dy, fWorldRect[1] - dy, fWorldRect[2] + dy, fWorldRect[3] + dy);
        DragStartX = PixelToWorldX(X);
        DragStartY = PixelToWorldY(Y);
        Repaint();
        return;
    }

    // Any other event ends the gesture.
    if (!fJWActive) return;
    SetCursor(fSavedCursor);
    Shift = 0;
    Kind = kMouseNone;
    if (fMarkDrawn) {
        // Has to happen before the view changes below, since the mark's pixels are computed from
        // world corners.
        DrawGestureMark();
        fMarkDrawn = false;
    }
    TJWfunc state = fJWState;
    if (JWZoomOn) {
        fJWState = cJWnone;  // the banner of no gesture is an empty strip
        DrawBanner();
        fJWState = state;
    }
    // Called before the view is altered, so that cJWprev can return to it.
    auto storePrev = [this] {
        for (int i = 0; i < 4; ++i) fPrevView[i] = fWorldRect[i];
    };
    switch (state) {
        case cJWmove:
            storePrev();
            CenterOn(DragStartX, DragStartY);
            break;
        case cJWmove2:
            storePrev();
            break;
        case cJWzmin: {
            storePrev();
            // Uses the position of the ending event, converted before the zoom changes the
            // mapping.
            double ex = PixelToWorldX(X), ey = PixelToWorldY(Y);
            ZoomToWorldRect(false, DragStartX, DragStartY, ex, ey);
            break;
        }
        case cJWzall:
            ZoomFixedOrAll();
            break;
        case cJWzfix:
            SetFixedRange(!fFixedOn);
            break;
        case cJWprev:
            // Swapping instead of copying makes a second cJWprev return to the view left by the
            // first.
            for (int i = 0; i < 4; ++i) std::swap(fWorldRect[i], fPrevView[i]);
            // The swap exchanges only the corners, so the scale has to be worked out again from
            // them.
            ZoomToWorldRect(false, fWorldRect[0], fWorldRect[1], fWorldRect[2], fWorldRect[3]);
            break;
        default:
            break;
    }
    // Cleared before Repaint, so OnPaint and the final OnJWZoomFunc already find no gesture
    // running. The repaint also restores the strip under the banner.
    fJWState = cJWnone;
    fJWActive = false;
    Repaint();
    if (OnJWZoomFunc) OnJWZoomFunc(cJWnone);
}

// --- Quick drag ---

void TQPaintBox::DrawQuickDragRect() {
    if (!QPDragDraw) return;
    TCanvas& c = *Canvas();
    TSavedDeviceTools saved(c);
    SetXorPen(c, fDragXorColor, 1, psDot);
    c.Brush()->SetStyle(bsClear);
    c.Rectangle(WorldToPixelX(DragStartX), WorldToPixelY(DragStartY), WorldToPixelX(DragEndX),
                WorldToPixelY(DragEndY));
}

// Tracks one button from press to release and returns a click code on the release, 0 for every
// other event.
uint8_t TQPaintBox::QuickDrag(int Kind, TShiftState Shift, int32_t X, int32_t Y) {
    switch (Kind) {
        case kMouseDown: {
            // A second button pressed during tracking is ignored; the first decides the click
            // code.
            if (fQPButton != 0) return 0;
            if (Has(Shift, ssLeft))
                fQPButton = 1;
            else if (Has(Shift, ssRight))
                fQPButton = 2;
            else
                return 0;  // a middle press is not tracked
            fQPDouble = Has(Shift, ssDouble) && EnableDblClick;
            fQPDragging = 0;
            DragStartX = DragEndX = PixelToWorldX(X);
            DragStartY = DragEndY = PixelToWorldY(Y);
            fQPDrawn = false;
            Canvas()->Brush()->SetStyle(bsClear);
            return 0;
        }
        case kMouseMove: {
            if (fQPButton == 0) return 0;
            // Removes the old rectangle before DragEndX and DragEndY move on.
            if (QPDragDraw && fQPDrawn) DrawQuickDragRect();
            if (Has(Shift, ssLeft) || Has(Shift, ssRight)) {
                DragEndX = PixelToWorldX(X);
                DragEndY = PixelToWorldY(Y);
                // The world distance is turned back into pixels, so QPDragDist means the same at
                // every zoom.
                double d = WorldToPixelLen(std::hypot(DragEndX - DragStartX, DragEndY - DragStartY));
                if (d < QPDragDist) {
                    // Coming back within the distance ends the drag, unless QPDragKeep holds it in
                    // state 2. From 2 it can return to 1 without OnQPDrag firing again; from 0 it
                    // fires anew.
                    fQPDragging = (fQPDragging != 0 && QPDragKeep) ? 2 : 0;
                } else {
                    if (fQPDragging == 0 && OnQPDrag) OnQPDrag();
                    fQPDragging = 1;
                }
                if (fQPDragging != 0) {
                    fQPDrawn = true;
                    DrawQuickDragRect();
                } else {
                    fQPDrawn = false;
                }
            } else {
                // A move with no left or right button held means the release was not seen here, so
                // tracking stops without a click code.
                fQPDrawn = false;
                fQPButton = 0;
            }
            BufferChanged();
            return 0;
        }
        case kMouseUp: {
            if (fQPButton == 0) return 0;
            if (fQPDrawn) {
                DrawQuickDragRect();
                fQPDrawn = false;
            }
            TCanvas& c = *Canvas();
            c.Pen()->SetColor(fColor);
            c.Pen()->SetMode(pmCopy);
            c.Pen()->SetStyle(psSolid);
            // Stored before OnQPDragEnd, whose handler reads the rectangle's corners.
            DragEndX = PixelToWorldX(X);
            DragEndY = PixelToWorldY(Y);
            if (fQPDragging != 0 && OnQPDragEnd) OnQPDragEnd();
            // Left counts 1 and right 3; a drag adds 4, Shift 8, a double click 16, Ctrl 32 and
            // Alt 64. A right drag with Ctrl gives 3 + 4 + 32 = 39, and the highest sum, 127, fits
            // the byte.
            uint8_t r = fQPButton == 2 ? 3 : 1;
            if (fQPDragging != 0) r += 4;
            if (Has(Shift, ssShift)) r += 8;
            if (fQPDouble) r += 16;
            if (Has(Shift, ssCtrl)) r += 32;
            if (Has(Shift, ssAlt)) r += 64;
            fQPButton = 0;
            fQPDouble = false;
            BufferChanged();
            return r;
        }
        default:
            return 0;
    }
}
