#pragma once

// Drawing one record on the editor's plan canvas, where there is one.

#include "core/operations/editor_services.h"
#include "drawing/params/draw_params.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "platform/types.h"

// Runs Draw with the plan's drawing parameters and canvas, or with none
// when the editor has no canvas (the marks are still set).
template <class F>
void WithPlanCanvas(TEditorServices& Form, TQPaintBox* Box, F Draw) {
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) {
        Draw(static_cast<const TDrawParam*>(nullptr), static_cast<TExCanvas*>(nullptr));
        return;
    }
    TDrawParam p{};
    Form.GetDrawParams(p);
    TVCLCanvas ex(c, Box);
    Draw(static_cast<const TDrawParam*>(&p), static_cast<TExCanvas*>(&ex));
}

// Draws record Index again with DrawPlan (a table's DrawPlan_... in the
// record's own marking), and nothing when the editor has no canvas.
template <class TDraw>
void RedrawOnPlan(TEditorServices& Form, TQPaintBox* Box, Integer Index, TDraw DrawPlan) {
    WithPlanCanvas(Form, Box, [&](const TDrawParam* P, TExCanvas* C) {
        if (C) DrawPlan(*C, Index, *P);
    });
}
