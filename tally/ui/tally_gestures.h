#pragma once

// The two-button gestures of the tally sheet views (centre, zoom box, whole
// sheet, fixed range, previous view) with their exclusive-or feedback.

#include <functional>
#include <string>

#include "geometry/paint_box.h"
#include "tally/tally_pages.h"

class TQPaintBoxWidget;

// The mouse events the sheet views hand on.
enum TTallyMouseEvent : int { kTallyPress = 1, kTallyMove = 2, kTallyRelease = 3 };

class TTallyGestures {
public:
    // Kind is a TTallyMouseEvent. True while the event belongs to a
    // gesture (started, running or just finished); the view is repainted
    // after a finished one.
    bool Handle(int Kind, TShiftState Shift, int X, int Y, TQPaintBoxWidget& Box, TTallyView& View,
                const TallyPageSettings& Page);
    // After the buffer was repainted: the feedback of a running gesture
    // goes back on.
    void Repainted(TQPaintBoxWidget& Box);
    bool Active() const { return fKind != kGestureNone; }
    std::function<void(const std::string&)> OnHint;

private:
    void Feedback(TQPaintBoxWidget& Box);
    void Hint(const std::string& Text) {
        if (OnHint) OnHint(Text);
    }
    int fKind = kGestureNone;
    int fPressX = 0, fPressY = 0, fCurX = 0, fCurY = 0;
    bool fShown = false;
};

int TallyViewMargin();
