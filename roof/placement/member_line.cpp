/*
 * Measures along a member's axis, tests which of its ends a ring holds, and builds and reads the
 * sloped planes through its outline; coordinates and heights are in hundredths, and the plane math
 * works on them divided by 100.
 */
#include "roof/placement/member_line.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "model/outlines/roof_plane_height.h"

Double TMemberLine::Abscissa(const TPoint2D& P) const {
    return Pt_Rotate({P.X - StartPt.X, P.Y - StartPt.Y}, -Theta).X;
}

TPoint2D TMemberLine::At(Double T) const {
    return {StartPt.X + T * std::cos(Theta), StartPt.Y + T * std::sin(Theta)};
}

bool TMemberLine::StartInside(const TPoint2D* Ring) const {
    return Poly_PointInside(StartPt, Ring, 4) != 0 || Poly_PointInside(Outline[0], Ring, 4) != 0 ||
           Poly_PointInside(Outline[3], Ring, 4) != 0;
}

bool TMemberLine::EndInside(const TPoint2D* Ring) const {
    return Poly_PointInside(EndPt, Ring, 4) != 0 || Poly_PointInside(Outline[1], Ring, 4) != 0 ||
           Poly_PointInside(Outline[2], Ring, 4) != 0;
}

TRoofPlane MemberOutlinePlane(const std::array<TPoint2D, 5>& Outline, Double H03, Double H12) {
    std::array<Double, 4> x{}, y{}, z{};
    for (size_t k = 0; k < 4; ++k) {
        x[k] = Div100(Outline[k].X);
        y[k] = Div100(Outline[k].Y);
        z[k] = Div100(k == 0 || k == 3 ? H03 : H12);
    }
    return PlaneFromOutline(3, x, y, z);
}

Double PlaneHeightOf(const TRoofPlane& Plane, const TPoint2D& P) {
    return PlaneHeightAt(Div100(P.X), Div100(P.Y), Plane.A, Plane.B, Plane.C, Plane.D);
}

Double VerticalDepth(Double Depth, Double Rise, Double L) {
    // Multiplies Depth by the slope length over the plan length, so L must not be zero: Depth
    // 12000, Rise 3000 and L 4000 give d 120 and r 90, hence 150 and a result of 15000.
    const double d = Div100(Depth), r = Div100(std::fabs(Rise)) * Depth / L;
    return Mul100(std::sqrt(d * d + r * r));
}
