/*
 * Covers a polygon or a circle with parallel hatch lines, in one pass or in two at right angles.
 * Both shapes take the same path: the kind gives a base angle, pitch and spacing are made usable,
 * the generator is handed a line list, and that list is either drawn as styled segments or given
 * back to the caller. The spacings have to be settled before the generator runs, because the pitch
 * decides how many lines it produces.
 */
#include "drawing/texts/area_hatching.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

constexpr double kDefaultPitch = 10000;
// More hatch lines than this across one area draw a solid smear and would
// hang the redraw; the pitch is widened so that the area gets this many.
constexpr double kMaxLinesPerPass = 20000;

// Base angle of a kind in degrees; false for an unknown kind.
bool BaseAngle(int32_t Kind, bool WideOrSquare, double& Degrees) {
    switch (Kind) {
        case kHatchCrossed: Degrees = 45; return true;
        case kHatch45: Degrees = 45; return true;
        case kHatchMinus45: Degrees = -45; return true;
        case kHatchAcross: Degrees = WideOrSquare ? 90 : 0; return true;
        case kHatchGrid: Degrees = 90; return true;
        case kHatchTriples: Degrees = 45; return true;
        default: return false;
    }
}

// Pitch and spacing as the generator can use them: a pitch from a pattern
// file may be 0, negative or absurdly fine, and must never stall the loop.
void SaneSpacings(double Extent, int32_t LinesPerGroup, double& Pitch, double& Spacing) {
    // The negated comparison also replaces NaN, which fails any ordered comparison; the test for
    // finite values catches infinity.
    if (!(Pitch > 0) || !std::isfinite(Pitch)) Pitch = kDefaultPitch;
    if (!(Spacing >= 0) || !std::isfinite(Spacing)) Spacing = 0;
    if (LinesPerGroup == 1) Spacing = 0;
    // One period of the pattern is the pitch plus the gaps inside the group. Only the pitch is
    // widened, so a group keeps its look. Example: extent 1,000,000, one line per group and pitch
    // 10 would give 100,000 periods; the limit asks for a step of 50, so the pitch becomes 10 + 50
    // - 10 = 50.
    const double step = Pitch + (LinesPerGroup - 1) * Spacing;
    if (std::isfinite(Extent) && Extent / step > kMaxLinesPerPass)
        Pitch += Extent / kMaxLinesPerPass - step;
}

void Emit(TExCanvas& Canvas, const TList_Line3D& Lines, int32_t Style, int32_t Width, TList_Line3D* Segments) {
    if (Segments) {
        Segments->Assign(Lines);
        return;
    }
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TLine3D& l = Lines.Items()[i];
        DrawStyledSegment(Canvas, TPoint2D{l.P1.X, l.P1.Y}, TPoint2D{l.P2.X, l.P2.Y}, Style, Width);
    }
}

}  // namespace

void DrawAreaHatch(TExCanvas& Canvas, int32_t Kind, double Pitch, double Spacing, std::span<const TPoint2D> Points,
                   int32_t N, const TDrawPtnParam*, int32_t Style, int32_t Width, TList_Line3D* Segments) {
    if (N < 0 || static_cast<size_t>(N) > Points.size()) throw ERangeError("Range check error");
    // Fewer than two points leave nothing to measure once the closing point is taken off. A known
    // kind still empties the caller's list, so that no old lines remain in it; an unknown kind
    // leaves the list alone, as it does further down.
    if (N < 2) {
        double unused;
        if (BaseAngle(Kind, true, unused) && Segments) Segments->Clear();
        return;
    }
    TPoint2D mn, mx;
    Poly_Extent(Points.data(), N - 1, mn, mx);
    const bool wide = GreaterEqEps(mx.X - mn.X, mx.Y - mn.Y, 1e-4);
    double base;
    if (!BaseAngle(Kind, wide, base)) return;
    const TPoint2D ref{(mn.X + mx.X) / 2, (mn.Y + mx.Y) / 2};
    const int32_t perGroup = Kind == kHatchTriples ? 3 : 1;
    // The diagonal of the bounding box is the longest distance the lines can have to cover at any
    // angle, so the limit holds for both passes.
    SaneSpacings(Pt_Dist(mn.X, mn.Y, mx.X, mx.Y), perGroup, Pitch, Spacing);
    TList_Line3D lines;
    const int passes = (Kind == kHatchCrossed || Kind == kHatchGrid) ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const double angle = (base + 90.0 * pass) * static_cast<double>(cPi) / 180;
        HatchPolygon(N, Points.data(), perGroup, Spacing, Pitch, ref, angle, lines);
    }
    Emit(Canvas, lines, Style, Width, Segments);
}

void DrawPolygonHatch(TExCanvas& Canvas, int32_t Kind, double Pitch, double Spacing,
                      std::span<const TPoint2D> Points, int32_t N, int32_t Style, int32_t Width) {
    DrawAreaHatch(Canvas, Kind, Pitch, Spacing, Points, N, nullptr, Style, Width, nullptr);
}

void DrawCircleHatch(TExCanvas& Canvas, int32_t Kind, int32_t Style, double Pitch, double Spacing, double X,
                     double Y, double R, int32_t Width) {
    double base;
    if (!BaseAngle(Kind, false, base)) return;
    // Zero, negative and NaN radii end here.
    if (!(R > 0)) return;
    const TPoint2D centre{X, Y};
    const int32_t perGroup = Kind == kHatchTriples ? 3 : 1;
    // The diagonal of the square around the circle, the counterpart of the box diagonal used for
    // polygons: R = 1000 gives about 2828.
    SaneSpacings(2 * R * std::sqrt(2.0), perGroup, Pitch, Spacing);
    TList_Line3D lines;
    const int passes = (Kind == kHatchCrossed || Kind == kHatchGrid) ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const double angle = (base + 90.0 * pass) * static_cast<double>(cPi) / 180;
        HatchCircle(perGroup, Spacing, Pitch, centre, angle, centre, R, lines);
    }
    Emit(Canvas, lines, Style, Width, nullptr);
}
