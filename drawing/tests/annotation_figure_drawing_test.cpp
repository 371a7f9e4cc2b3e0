// The plan figures a redraw draws get the drawn flag that picks and boxes test.

#include "drawing/elements/annotation_figure_drawing.h"

#include <gtest/gtest.h>

#include "drawing/pass/plan_draw_pass.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// The first case passes every filter, and each later one differs from it in a single field, so a
// failing case number names the filter concerned.
TEST(AnnotationFigureDrawing, OnlyPlanFiguresOfTheStoreyTypeAndPatternAreDrawn) {
    TScopedModel M;
    TQPaintBox box{100, 100};
    TVCLCanvas canvas{box.Canvas(), &box};
    // The view covers 0 to 100000 both ways and the figures run from 10000 to 20000, so none is
    // left out for lying outside it.
    box.ZoomToWorldRect(false, 0, 0, 100000, 100000);
    TDrawParam p;
    p.Building = &*M;
    p.PaintBox = &box;
    p.WorldRect = {0, 0, 100000, 100000};
    p.Floor = 1;
    p.PtnData.ID = 4;
    TList_HojoData& l = M->Lists.HojoData;
    // Patterns is a bit mask tested against PtnData.ID: with ID 4, 1 << 4 matches and 1 << 3 does
    // not.
    struct TCase {
        Integer Patterns;
        Byte Type, Window, Storey;
        bool Drawn;
    } cases[] = {
        {1 << 4, 2, 0, 1, true},
        {1 << 3, 2, 0, 1, false},  // another pattern
        {1 << 4, 1, 0, 1, false},  // another type
        {1 << 4, 2, 1, 1, false},  // a section window's
        {1 << 4, 2, 0, 2, false},  // another storey
    };
    for (const TCase& c : cases)
        l.Add(c.Patterns, c.Type, c.Window, c.Storey, 0, -1, 255, 0, 1, {10000, 10000}, {20000, 10000}, 0, 0, 0, 0,
              0);
    DrawPlan_HojoData(canvas, 2, p);
    for (int32_t i = 0; i < l.Count(); ++i)
        EXPECT_EQ((l.GetItem(i).Flags & cFlagDrawn) != 0, cases[i].Drawn) << "case " << i;
}

}  // namespace
