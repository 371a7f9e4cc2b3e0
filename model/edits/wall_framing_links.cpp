#include "model/edits/wall_framing_links.h"

#include <algorithm>
#include <cmath>

#include "model/tables/building_model.h"

namespace {

constexpr Cardinal kStartLinked = 0x10;
constexpr Cardinal kEndLinked = 0x20;
constexpr Double kNear = 100;  // 1 mm

Double DistanceToSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const Double dx = B.X - A.X, dy = B.Y - A.Y;
    const Double len2 = dx * dx + dy * dy;
    Double t = len2 > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / len2 : 0;
    t = std::clamp<Double>(t, 0, 1);
    return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}

}  // namespace

void UpdateWallFramingLinks() {
    auto& hagara = Model().Hagara;
    const Integer n = hagara.Count();
    for (Integer i = 1; i <= n; ++i) {
        THagaraRec r = hagara[i];
        r.Flags &= ~(kStartLinked | kEndLinked);
        for (Integer k = 1; k <= n; ++k) {
            if (k == i) continue;
            const THagaraRec o = hagara[k];
            if (o.WallID != r.WallID || o.FloorLo != r.FloorLo) continue;
            if (DistanceToSegment(r.P1, o.P1, o.P2) <= kNear) r.Flags |= kStartLinked;
            if (DistanceToSegment(r.P2, o.P1, o.P2) <= kNear) r.Flags |= kEndLinked;
        }
        hagara[i] = r;
    }
}
