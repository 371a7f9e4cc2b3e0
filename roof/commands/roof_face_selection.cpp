/*
 * Keeps the selection of roof faces in their Mark fields and redraws each face whose mark changes.
 * A click toggles one face and a dragged band adds the faces inside it, while the remaining
 * functions clear the selection, query it or draw a cross-hair. Because the marks live in the
 * building model, they stay set between events until a command clears them.
 */
#include "roof/commands/roof_face_selection.h"

#include <algorithm>

#include "core/shapes/polygon_boolean.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/roof_element_search.h"

void RedrawRoofFace(TEditorServices& F, TQPaintBox* Box, Integer Index) {
    RedrawOnPlan(F, Box, Index, DrawPlan_RoofFace);
}

bool ToggleRoofFaceAt(TEditorServices& F, TQPaintBox* Box, const TPoint2D& P, Byte Layer, uint8_t Floor) {
    const Integer face = FindRoofFaceContaining(F.Building(), P, Floor, Layer, F.PickDistance());
    if (face == 0) return false;
    BuildingModel& m = F.Building();
    // Any nonzero mark is cleared, and only 0 becomes 1.
    m.RoofFaces[face].Mark = m.RoofFaces[face].Mark == 0 ? 1 : 0;
    RedrawRoofFace(F, Box, face);
    return true;
}

void MarkRoofFacesInBand(TEditorServices& F, TQPaintBox* Box, Byte Layer, uint8_t Floor) {
    if (!Box) return;
    // The band's sides are rounded to whole units. With min and max the drag may run in any
    // direction: from X 120 to 20.4 gives x1 = 20 and x2 = 120.
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    const double x1 = r(std::min(Box->DragStartX, Box->DragEndX)), x2 = r(std::max(Box->DragStartX, Box->DragEndX));
    const double y1 = r(std::min(Box->DragStartY, Box->DragEndY)), y2 = r(std::max(Box->DragStartY, Box->DragEndY));
    const TPoint2D rect[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        // Faces already marked are skipped, so a band only adds to the selection and never
        // toggles.
        if (f.Mark != 0 || f.Layer != Layer || f.Floor != Floor) continue;
        // Wholly inside: a corner on the band's edge counts as inside.
        const int32_t n = std::clamp<Integer>(Integer(f.PointCount), 0, 50);
        // A face with fewer than three corners is never selected; without this the empty loop
        // would count it as inside.
        bool inside = n >= 3;
        for (int32_t k = 0; k < n && inside; ++k) inside = Poly_PointInside(f.Outline[size_t(k)], rect, 4) != 0;
        if (!inside) continue;
        m.RoofFaces[i].Mark = 1;
        RedrawRoofFace(F, Box, i);
    }
}

void UnmarkRoofFaces(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    // Only the value 1 counts as selected here, as in AnyRoofFaceMarked; other mark values are
    // left alone.
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark == 1) {
            m.RoofFaces[i].Mark = 0;
            RedrawRoofFace(F, Box, i);
        }
}

bool AnyRoofFaceMarked(const BuildingModel& Building) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark == 1) return true;
    return false;
}

void DrawPlanCrossHair(TShapeGuide& G, const TQPaintBox* Box, const TPoint2D& P) {
    // Without a box there is no visible extent, so the lines reach 1e9 units to each side of the
    // point.
    double x1 = P.X - 1e9, y1 = P.Y - 1e9, x2 = P.X + 1e9, y2 = P.Y + 1e9;
    if (Box) {
        // Opposite corners of the world rectangle are sorted, so the lines span the view even if
        // an axis runs backwards.
        x1 = std::min(Box->GetWorldRect(0), Box->GetWorldRect(2));
        x2 = std::max(Box->GetWorldRect(0), Box->GetWorldRect(2));
        y1 = std::min(Box->GetWorldRect(1), Box->GetWorldRect(3));
        y2 = std::max(Box->GetWorldRect(1), Box->GetWorldRect(3));
    }
    G.Line({x1, P.Y}, {x2, P.Y});
    G.Line({P.X, y1}, {P.X, y2});
}
