#include "model/picking/roof_face_snaps.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Double kEps = 1e-4;

Double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

}  // namespace

bool FindRoofFaceVertexNear(const BuildingModel& m, Byte Storey, Byte Type, const TPoint2D& P, TPoint2D& Q,
                            Double Distance) {
    bool found = false;
    Double best = Distance;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Floor != Storey || f.Layer != Type || (f.Flags & kFlagDisplayed) == 0) continue;
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        for (int32_t k = 0; k < n; ++k) {
            const TPoint2D v = f.Outline.get(static_cast<size_t>(k));
            const Double d = Dist(v, P);
            if (!LessEps(d, best, kEps)) continue;
            best = d;
            Q = v;
            found = true;
        }
    }
    return found;
}

bool NearestEdgeAxisCrossing(const BuildingModel& m, const TPoint2D& A, const TPoint2D& B, const TPoint2D& P,
                             TPoint2D& Q, Double Distance) {
    bool found = false;
    Double best = Distance;
    auto consider = [&](const TPoint2D& X) {
        const Double d = Dist(X, P);
        if (!LessEps(d, best, kEps)) return;
        best = d;
        Q = X;
        found = true;
    };
    // x = c crosses the segment's line unless it runs along y.
    if (std::fabs(B.X - A.X) > kEps)
        for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
            const TAxisPosRec a = m.AxisPosX[i];
            if ((a.Flags & kFlagDisplayed) == 0) continue;
            const Double t = (a.Coord - A.X) / (B.X - A.X);
            consider({a.Coord, A.Y + t * (B.Y - A.Y)});
        }
    if (std::fabs(B.Y - A.Y) > kEps)
        for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
            const TAxisPosRec a = m.AxisPosY[i];
            if ((a.Flags & kFlagDisplayed) == 0) continue;
            const Double t = (a.Coord - A.Y) / (B.Y - A.Y);
            consider({A.X + t * (B.X - A.X), a.Coord});
        }
    return found;
}
