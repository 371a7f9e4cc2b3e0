/*
 * Runs the two-button mouse gestures over a sheet view as a small state machine. A press with both
 * buttons starts one, moves classify it anew by the distance from the press point, and letting go
 * of both buttons applies it to the view. fKind holds the running gesture and fShown tells whether
 * its figure is in the box's buffer, so a repaint of the buffer has to be followed by Repainted.
 */
#include "tally/ui/tally_gestures.h"

#include <QApplication>

#include <cmath>

#include "core/settings/environment_globals.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/canvas.h"

int TallyViewMargin() { return static_cast<int>(std::lround(gEnvSettings.ViewMarginPx)); }

namespace {

int DragDistance() { return static_cast<int>(std::lround(gEnvSettings.DragPx)); }

}  // namespace

// Exclusive or: drawing the same figure again takes it away.
void TTallyGestures::Feedback(TQPaintBoxWidget& Box) {
    TCanvas& c = *Box.Canvas();
    c.Pen()->SetColor(gEnvColors.size() > 9 ? gEnvColors[9] : clAqua);
    c.Pen()->SetMode(pmXor);
    c.Pen()->SetStyle(psSolid);
    c.Pen()->SetWidth(1);
    c.Brush()->SetStyle(bsClear);
    const int x = fPressX, y = fPressY;
    switch (fKind) {
    case kGestureCentre:
        c.MoveTo(x - 20, y);
        c.LineTo(x + 21, y);
        c.MoveTo(x, y - 20);
        c.LineTo(x, y + 21);
        break;
    case kGestureZoomBox:
        c.MoveTo(x, y);
        c.LineTo(fCurX, y);
        c.LineTo(fCurX, fCurY);
        c.LineTo(x, fCurY);
        c.LineTo(x, y);
        break;
    case kGestureWholeSheet:
    case kGesturePrevious: {
        // A small square above the press point: right for the whole sheet,
        // left for the previous view.
        const int dx = fKind == kGestureWholeSheet ? 8 : -16;
        // With the press at x = 100 the square spans 108 to 116 for the whole sheet and 84 to 92
        // for the previous view.
        c.Rectangle(x + dx, y - 16, x + dx + 8, y - 8);
        break;
    }
    default: break;
    }
    c.Pen()->SetMode(pmCopy);
    fShown = !fShown;
    Box.BufferChanged();
}

void TTallyGestures::Repainted(TQPaintBoxWidget& Box) {
    // A fresh buffer holds no figure, so the flag is cleared before Feedback draws it and flips
    // the flag back.
    fShown = false;
    if (fKind != kGestureNone) Feedback(Box);
}

bool TTallyGestures::Handle(int Kind, TShiftState Shift, int X, int Y, TQPaintBoxWidget& Box, TTallyView& View,
                            const TallyPageSettings& Page) {
    const bool left = Shift & ssLeft, right = Shift & ssRight;
    if (Kind == kTallyPress && fKind == kGestureNone && left && right) {
        Hint("");
        fPressX = fCurX = X;
        fPressY = fCurY = Y;
        fKind = kGestureCentre;
        Feedback(Box);
        Hint(GestureHint(1, View.FixedOn));
        return true;
    }
    if (fKind == kGestureNone) return false;
    if (Kind == kTallyMove && (left || right)) {
        const int k = GestureKindOf(X - fPressX, Y - fPressY, DragDistance());
        if (k != fKind || X != fCurX || Y != fCurY) {
            // The old figure must go while fKind, fCurX and fCurY still describe it.
            if (fShown) Feedback(Box);
            fKind = k;
            fCurX = X;
            fCurY = Y;
            Feedback(Box);
            Hint(GestureHint(k, View.FixedOn));
        }
        return true;
    }
    // Letting go of one button alone keeps the gesture running.
    if (Kind == kTallyRelease && !left && !right) {
        if (fShown) Feedback(Box);
        const int k = fKind;
        // Cleared before the repaint, or Repainted would bring the finished gesture's figure back.
        fKind = kGestureNone;
        if (!ApplyGesture(View, k, fPressX, fPressY, X, Y, Page, TallyViewMargin())) QApplication::beep();
        Box.Repaint();
        Hint("");
    }
    return true;
}
