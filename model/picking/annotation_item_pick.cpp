/*
 * Finds the nearest annotation figure by filtering the list on window, storey, figure kind and
 * pattern, then measuring the plan distance to the outlines that remain. A negative distance marks
 * a figure with too few points, and the search passes over it.
 */
#include "model/picking/annotation_item_pick.h"

#include <cmath>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/object_lists.h"

namespace {

double SegDist(const TPoint3D& A, const TPoint3D& B, const TPoint2D& P) {
    return DistancePointSegment(A.X, A.Y, B.X, B.Y, P.X, P.Y);
}

// Distances go to the drawn outline, so a point inside a figure is not at zero: 200 from the
// centre of a circle of radius 500 gives 300.
double OutlineDistance(const THojoData& h, const TPoint2D& P) {
    const auto& pts = h.Points;
    switch (h.FigType) {
        case 0: return pts.size() < 2 ? -1 : SegDist(pts[0], pts[1], P);
        case 1: {
            if (pts.size() < 2) return -1;
            // The two stored points are opposite corners; the other two are built from them, so
            // the sides run parallel to the axes.
            const TPoint3D a = pts[0], c = pts[1];
            const TPoint3D b{c.X, a.Y, 0}, d{a.X, c.Y, 0};
            return std::min({SegDist(a, b, P), SegDist(b, c, P), SegDist(c, d, P), SegDist(d, a, P)});
        }
        case 2: {
            if (pts.size() < 2) return -1;
            const double r = std::hypot(pts[1].X - pts[0].X, pts[1].Y - pts[0].Y);
            return std::fabs(std::hypot(P.X - pts[0].X, P.Y - pts[0].Y) - r);
        }
        default: {
            if (pts.size() < 2) return -1;
            double best = -1;
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                const double d = SegDist(pts[i], pts[i + 1], P);
                if (best < 0 || d < best) best = d;
            }
            return best;
        }
    }
}

}  // namespace

int32_t FindNearestHojoData(const TList_HojoData& List, const TPoint2D& P, Byte Storey, Byte Pattern, Byte Kind,
                            double Dist) {
    int32_t found = -1;
    double best = Dist;
    for (int32_t i = 0; i < List.Count(); ++i) {
        const THojoData& h = List.GetItem(i);
        if (h.Window != 0 || h.Storey != Storey || h.FigType != Kind) continue;
        // Refusing patterns above 30 keeps the shift below the sign bit of a 32-bit Integer.
        if (Pattern > 30 || (h.PatternSet & (Integer{1} << Pattern)) == 0) continue;
        const double d = OutlineDistance(h, P);
        if (d >= 0 && LessEps(d, best, 1e-4)) best = d, found = i;
    }
    return found;
}
