/*
 * Draws the annotation figures of a plan, one figure type per call. DrawPlan_HojoData selects the
 * figures by window, type, storey and pattern, flags them as drawn and passes them to
 * DrawHojoData. There the points take their meaning from the figure type: corners, centre and
 * radius, or vertices.
 */
#include "drawing/elements/annotation_figure_drawing.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/settings/environment_globals.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr int32_t kSelectionColourEntry = 7;
// Counts the repeated closing point, so a closed polyline of 40 corners is still hatched and one
// of 41 is not.
constexpr size_t kMaxHatchPoints = 41;

TPoint2D At(const THojoData& F, int32_t I) { return {F.GetX(I), F.GetY(I)}; }

double Direction(const TPoint2D& From, const TPoint2D& To) { return std::atan2(To.Y - From.Y, To.X - From.X); }

}  // namespace

void DrawHojoData(TExCanvas& Canvas, const THojoData& F, const TDrawParam& P, TColor Highlight) {
    if (F.Points.size() < 2) return;
    const TPoint2D a = At(F, 0), b = At(F, 1);
    if (!PlanPointSane(a) || !PlanPointSane(b) || !SegmentInView(P, a, b, 0)) return;
    // Monochrome output wins over everything, then a mark or flag bit 2 gives the highlight, and
    // only then the figure's own colour counts.
    const TColor pen = P.Monochrome == 1 ? clBlack : (F.Mark == 1 || (F.Flags & 2) != 0) ? Highlight : F.Colour;
    SetPenColour(Canvas, pen);
    const int32_t style = F.LineType, width = F.LineWidth;
    const double pitch = F.HatchPitch * P.Scale;
    switch (F.FigType) {
        case 0: DrawStyledSegment(Canvas, a, b, style, width); break;
        case 1: {
            // The two points may be any opposite corners: (5,1) and (2,4) give lo (2,1) and hi
            // (5,4). The ring repeats lo at its end so that the loop draws all four sides.
            const TPoint2D lo{std::min(a.X, b.X), std::min(a.Y, b.Y)}, hi{std::max(a.X, b.X), std::max(a.Y, b.Y)};
            const std::vector<TPoint2D> ring{lo, {hi.X, lo.Y}, hi, {lo.X, hi.Y}, lo};
            for (size_t i = 1; i < ring.size(); ++i) DrawStyledSegment(Canvas, ring[i - 1], ring[i], style, width);
            DrawPolygonHatch(Canvas, F.HatchType, pitch, 0, ring, static_cast<int32_t>(ring.size()), F.HatchLineType,
                             width);
            break;
        }
        case 2: {
            // The second point lies on the circle: centre (0,0) and point (3,4) give radius 5.
            const double r = std::hypot(b.X - a.X, b.Y - a.Y);
            DrawArcWithPen(Canvas, style, width, a.X, a.Y, r, 0, 2 * std::numbers::pi);
            DrawCircleHatch(Canvas, F.HatchType, F.HatchLineType, pitch, 0, a.X, a.Y, r, width);
            break;
        }
        case 3: {
            std::vector<TPoint2D> pts;
            for (const TPoint3D& q : F.Points) {
                // One unusable vertex drops the whole polyline, and since the points are checked
                // first, no part of it has been drawn by then.
                if (!PlanValueSane(q.X) || !PlanValueSane(q.Y)) return;
                pts.push_back({q.X, q.Y});
            }
            for (size_t i = 1; i < pts.size(); ++i) DrawStyledSegment(Canvas, pts[i - 1], pts[i], style, width);
            const TPoint3D& first = F.Points.front();
            const TPoint3D& last = F.Points.back();
            // Height counts as well: ends that meet in plan but differ in Z leave the polyline
            // open and without hatching.
            const bool closed = std::abs(first.X - last.X) < 1e-4 && std::abs(first.Y - last.Y) < 1e-4 &&
                                std::abs(first.Z - last.Z) < 1e-4;
            if (closed && pts.size() <= kMaxHatchPoints)
                DrawPolygonHatch(Canvas, F.HatchType, pitch, 0, pts, static_cast<int32_t>(pts.size()),
                                 F.HatchLineType, width);
            break;
        }
        case 4:
            if (F.Points.size() >= 3) DrawAxisEllipse(Canvas, a, b, At(F, 2), style, width);
            break;
        // The second point gives radius and start, the third only the end direction. Centre (0,0),
        // then (5,0) and (0,9), give radius 5 from 0 to a quarter turn.
        case 5:
            if (F.Points.size() >= 3)
                DrawArcWithPen(Canvas, style, width, a.X, a.Y, std::hypot(b.X - a.X, b.Y - a.Y), Direction(a, b),
                               Direction(a, At(F, 2)));
            break;
        default: break;
    }
}

void DrawPlan_HojoData(TExCanvas& Canvas, Byte FigType, const TDrawParam& P) {
    TList_HojoData& list = DrawnBuilding(P).Lists.HojoData;
    const int32_t pattern = P.PtnData.ID;
    const TColor highlight = gEnvColors[kSelectionColourEntry];
    for (int32_t i = 0; i < list.Count(); ++i) {
        THojoData& f = list.GetItem(i);
        if (f.Window != 0 || f.Storey != P.Floor || f.FigType != FigType) continue;
        // PatternSet holds one bit per pattern, so pattern 3 tests the bit of value 8. The range
        // test comes first because shifting a 32-bit value by 32 or more is undefined.
        if (pattern < 0 || pattern >= 32 || ((static_cast<uint32_t>(f.PatternSet) >> pattern) & 1u) == 0) continue;
        // f refers to the list's own item, so the flag stays in the building's data after the
        // drawing.
        f.Flags = static_cast<Integer>(static_cast<uint32_t>(f.Flags) | cFlagDrawn);
        DrawHojoData(Canvas, f, P, highlight);
    }
}
