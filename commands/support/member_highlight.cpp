/*
 * Changes the mark of one member, whatever element table it lives in, and can draw that member
 * again at once. The id is resolved to a table and a record number, the record is rewritten, and
 * drawing follows only when a record was really changed.
 */
#include "commands/support/member_highlight.h"

#include "drawing/params/draw_params.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

void DrawMemberByOfsID(TEditorServices& Form, TQPaintBox* Box, bool Redraw, Integer OfsID, Byte Mark) {
    const Integer index = ResolveMemberId(Form.Building(), OfsID);
    if (index <= 0) return;
    const int base = OfsBaseOf(index);
    const Integer n = index - OfsBaseValue(base);
    bool found = false;
    VisitElementTable(Form.Building(), base, [&](auto& table) {
        // Tables whose records have no Mark field compile to an empty visit, so found stays false
        // and nothing is drawn.
        if constexpr (requires { table[1].Mark; }) {
            if (n < 1 || n > table.Count()) return;
            // The record is copied, changed and written back whole, so its other fields keep their
            // values.
            auto r = table[n];
            r.Mark = Mark;
            table[n] = r;
            found = true;
        }
    });
    if (!found || !Redraw) return;
    TCanvas* canvas = Form.GetCanvas();
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    if (!canvas || !Box || !drawing) return;
    TVCLCanvas ex(canvas, Box);
    TDrawParam params{};
    Form.GetDrawParams(params);
    drawing->DrawPlanRecord(base, n, ex, params);
}
