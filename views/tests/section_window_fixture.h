#pragma once

// What the elevation command tests share: a section window on an 800 x 600
// box behind the editor's host, driven by the mouse in world units.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "platform/string_list.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/section_window_model.h"

inline TStringList MenuLines(std::initializer_list<const char*> Lines) {
    TStringList l;
    for (const char* s : Lines) l.Add(s);
    return l;
}

class TSectionWindowFixture : public ::testing::Test {
protected:
    int32_t Px(double X) const { return Box.WorldToPixelX(X); }
    int32_t Py(double Y) const { return Box.WorldToPixelY(Y); }
    void Move(const TPoint2D& P) {
        Box.MouseMove(0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceMove, 0);
    }
    // Moves to P and presses and releases there; what the command posts waits.
    void Press(const TPoint2D& P, TMouseButton B = mbLeft) {
        Move(P);
        Box.MouseDown(B, B == mbRight ? ssRight : ssLeft, Px(P.X), Py(P.Y));
        W.CommandDispatch(cePress, 0);
        Box.MouseUp(B, 0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceRelease, 0);
    }
    int Undos() const {
        return static_cast<int>(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo));
    }

    TCommandHarness H;
    TEditorSectionHost Host{H.Core, H};
    TQPaintBox Box{800, 600};
    TRecordingCanvas Canvas;
    TSectionWindowModel W{H.Core.Building(), &H.Core.Results(), Box, Canvas};
};
