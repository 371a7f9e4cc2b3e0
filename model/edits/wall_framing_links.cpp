/*
 * Compares every framing member's two ends with the other members of its wall and floor and stores
 * the result as two flag bits.
 */
#include "model/edits/wall_framing_links.h"

#include <algorithm>
#include <cmath>

#include "geometry/vector_math.h"
#include "model/tables/building_model.h"

namespace {

constexpr Cardinal kStartLinked = 0x10;
constexpr Cardinal kEndLinked = 0x20;
constexpr Double kNear = 100;  // 1 mm


}  // namespace

void UpdateWallFramingLinks(BuildingModel& Building) {
    auto& hagara = Building.Hagara;
    const Integer n = hagara.Count();
    for (Integer i = 1; i <= n; ++i) {
        THagaraRec r = hagara[i];
        r.Flags &= ~(kStartLinked | kEndLinked);
        for (Integer k = 1; k <= n; ++k) {
            if (k == i) continue;
            const THagaraRec o = hagara[k];
            // Only position, wall and floor of the other member are read, not its flags, so rows
            // already rewritten do not affect later ones.
            if (o.WallID != r.WallID || o.FloorLo != r.FloorLo) continue;
            if (DistancePointSegment(r.P1, o.P1, o.P2) <= kNear) r.Flags |= kStartLinked;
            if (DistancePointSegment(r.P2, o.P1, o.P2) <= kNear) r.Flags |= kEndLinked;
        }
        hagara[i] = r;
    }
}
