#include "model/picking/roof_face_at_point.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNear = 100;  // 1 mm: two plan points are one point

// A wall-abutment roof line (kinds 8 and 9) of the storey along the edge:
// parallel either way in whole tenths of a degree and passing through the
// edge's midpoint, as the roof-line finder judges it.
bool AbutmentAlong(const BuildingModel& building, Byte Floor, const TPoint2D& A, const TPoint2D& B) {
    const int32_t dir = RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y));
    const TPoint2D mid = Pt_Mid(A, B);
    const auto& lines = building.RoofLines;
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofLineRec l = lines[i];
        if (l.Floor != Floor || (l.LineKind != kRoofLineWallSloped && l.LineKind != kRoofLineWallLevel)) continue;
        const int32_t d = RadToDeg10(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y));
        if (d != dir && std::abs(d - dir) != 1800) continue;
        if (DistancePointSegment(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, mid.X, mid.Y) <= kEps) return true;
    }
    return false;
}

}  // namespace

Integer FindRoofFaceAtPoint(const BuildingModel& building, Byte Floor, const TPoint2D& P, Byte Layer, Double& Height,
                            Byte Mode) {
    const auto& faces = building.RoofFaces;
    Integer best = 0;
    Double bestH = 0;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        if (f.Floor != Floor || f.Layer != Layer) continue;
        const int32_t n = f.PointCount;
        if (n < 3 || n > 50) continue;
        std::vector<TPoint2D> pts(static_cast<size_t>(n) + 1);
        for (int32_t k = 0; k <= n; ++k) pts[static_cast<size_t>(k)] = f.Outline[static_cast<size_t>(k)];
        const TPoint2D* ring = pts.data();
        bool onEdge = false;
        for (int32_t j = 0; j < n; ++j) {
            const TPoint2D a = ring[j], b = ring[j + 1];
            const TPoint2D foot = Pt_ProjectOnLine(a, b, P);
            if (Pt_OnSegment(foot, a, b) && Pt_Dist(foot.X, foot.Y, P.X, P.Y) < kNear) onEdge = true;
        }
        if (!onEdge && Poly_PointInside(P, ring, n) == 0) continue;
        bool abuts = false;
        for (int32_t j = 0; j < n && !abuts; ++j)
            if (Pt_OnSegment(P, ring[j], ring[j + 1])) abuts = AbutmentAlong(building, Floor, ring[j], ring[j + 1]);
        if (abuts) continue;
        const Double h = PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        if (best == 0 || (Mode != 1 && GreaterEps(bestH, h, kEps)) || (Mode == 1 && LessEps(bestH, h, kEps))) {
            best = i;
            bestH = h;
        }
    }
    if (best != 0) Height = bestH;
    return best;
}
