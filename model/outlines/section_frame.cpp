/*
 * Converts points between world coordinates and an upright frame standing on a plan line A-B: X
 * runs along the line, Y is the height and Z the distance to the left of A->B. The two point
 * conversions are exact opposites apart from rounding, and the list and board routines apply them
 * point by point.
 */
#include "model/outlines/section_frame.h"

#include <cmath>

#include "geometry/tolerance.h"

namespace {

// Unit vector of A->B; the X axis for a zero-length line.
void UnitOf(const TPoint2D& A, const TPoint2D& B, Extended& ux, Extended& uy) {
    const Extended dx = static_cast<Extended>(B.X) - A.X, dy = static_cast<Extended>(B.Y) - A.Y;
    const Extended l = std::sqrt(dx * dx + dy * dy);
    // Dividing by a zero length would give NaN in every coordinate.
    if (l == 0) {
        ux = 1;
        uy = 0;
        return;
    }
    ux = dx / l;
    uy = dy / l;
}

}  // namespace

TPoint3D ToSectionFrame(const TPoint3D& P, const TPoint2D& A, const TPoint2D& B) {
    Extended ux = 0, uy = 0;
    UnitOf(A, B, ux, uy);
    const Extended ex = static_cast<Extended>(P.X) - A.X, ey = static_cast<Extended>(P.Y) - A.Y;
    // For A (0, 0), B (0, 10) and P (-3, 4, 7) the result is (4, 7, 3); FromSectionFrame leads
    // back to P.
    return {static_cast<double>(ex * ux + ey * uy), P.Z, static_cast<double>(ux * ey - uy * ex)};
}

TPoint3D FromSectionFrame(const TPoint3D& F, const TPoint2D& A, const TPoint2D& B) {
    Extended ux = 0, uy = 0;
    UnitOf(A, B, ux, uy);
    const Extended x = F.X, w = F.Z;
    return {static_cast<double>(A.X + x * ux - w * uy), static_cast<double>(A.Y + x * uy + w * ux), F.Y};
}

void OutlineToSectionFrame(const TList_Point3D& Source, TList_Point3D& Target, const TPoint2D& A, const TPoint2D& B) {
    // Target changes only after the last read, so it may be the same list as Source.
    TList_Point3D out;
    for (int32_t i = 0; i < Source.Count(); ++i)
        {
        const TPoint3D f = ToSectionFrame(Source.Item(i), A, B);
        out.AddPoint(f.X, f.Y, f.Z, Source.Tag(i));
    }
    Target.Assign(out);
}

void OutlineFromSectionFrame(const TList_Point3D& Source, TList_Point3D& Target, const TPoint2D& A,
                             const TPoint2D& B) {
    TList_Point3D out;
    for (int32_t i = 0; i < Source.Count(); ++i)
        {
        const TPoint3D p = FromSectionFrame(Source.Item(i), A, B);
        out.AddPoint(p.X, p.Y, p.Z, Source.Tag(i));
    }
    Target.Assign(out);
}

void FromBoardFrame(const TPoint3D& BaseStart, const TPoint3D& BaseEnd, const TPoint3D& F, TPoint3D& Out,
                    bool WithOffset) {
    TPoint3D f = F;
    // Without the offset the point lands in the vertical plane through the base line.
    if (!WithOffset) f.Z = 0;
    Out = FromSectionFrame(f, {BaseStart.X, BaseStart.Y}, {BaseEnd.X, BaseEnd.Y});
}

void BoardFrameOutline(const std::vector<TPoint3D>& Outline, const TLine3D& BaseLine, TList_Point3D& Out) {
    const TPoint2D a{BaseLine.P1.X, BaseLine.P1.Y}, b{BaseLine.P2.X, BaseLine.P2.Y};
    Out.Clear();
    for (const TPoint3D& p : Outline) {
        const TPoint3D f = ToSectionFrame(p, a, b);
        // Depth is dropped, which flattens the outline onto the board plane.
        Out.AddPoint(f.X, f.Y, 0, 0);
    }
}

TList_Point3D ClosedOutlineRing(const std::vector<TPoint3D>& Points) {
    TList_Point3D r;
    for (const TPoint3D& p : Points) r.AddPoint(p.X, p.Y, p.Z, 0);
    // A single point equals itself and is not doubled; an empty list stays empty.
    if (r.Count() > 0 && !Point3DEqualEps(r.Item(0), r.Item(r.Count() - 1), GeomEps)) {
        const TPoint3D f = r.Item(0);
        r.AddPoint(f.X, f.Y, f.Z, 0);
    }
    return r;
}
