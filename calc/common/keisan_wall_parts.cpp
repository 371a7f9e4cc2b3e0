#include "calc/common/keisan_wall_parts.h"

#include <algorithm>
#include <cmath>

#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"

namespace {

// Beyond this distance from the box of a closed ring the point test finds
// a point outside (polygon_boolean.cpp); a little more for good measure.
constexpr double cRoomReach = 1000 + 100;

}  // namespace

TCalcWallParts::TCalcWallParts(const BuildingModel& Building) {
    const BuildingModel& m = Building;
    // By value: the identifiers lie inside packed records.
    for (int32_t k = 1; k <= m.Openings.Count(); ++k) {
        const Integer wall = m.Openings[k].WallID;
        fByWall[wall].Openings.push_back(k);
    }
    for (int32_t h = 1; h <= m.Hagara.Count(); ++h) {
        const Integer wall = m.Hagara[h].WallID;
        if (m.Hagara[h].FrameKind == kFrameSujikai) fByWall[wall].Braces.push_back(h);
    }
    // A room's ring as the wall's point test reads it: points 0..n, n at
    // most 39. A ring that is not closed or not finite is met everywhere.
    fRooms.Reserve(m.Rooms.Count());
    for (int32_t k = 1; k <= m.Rooms.Count(); ++k) {
        const TRoomRec& r = m.Rooms[k];
        const int n = std::min<int>(r.PointCount, 39);
        bool regular = n > 0;
        TPoint2D lo{}, hi{};
        for (int i = 0; regular && i <= n; ++i) {
            const TPoint2D p = r.Outline.get(static_cast<size_t>(i));
            regular = std::isfinite(p.X) && std::isfinite(p.Y);
            if (i == 0) lo = hi = p;
            lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
            hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
        }
        const TPoint2D first = n > 0 ? r.Outline.get(0) : TPoint2D{};
        const TPoint2D last = n > 0 ? r.Outline.get(static_cast<size_t>(n)) : TPoint2D{};
        if (!regular || first.X != last.X || first.Y != last.Y) {
            fRooms.Add({NAN, NAN}, {NAN, NAN});
            continue;
        }
        fRooms.Add({lo.X - cRoomReach, lo.Y - cRoomReach}, {hi.X + cRoomReach, hi.Y + cRoomReach});
    }
    fRooms.Build();
}

void TCalcWallParts::RoomsAt(const TPoint2D& P, std::vector<int32_t>& Out) const {
    fRooms.Query(P, P, Out);
    for (int32_t& k : Out) ++k;
}

const TCalcWallParts::TParts& TCalcWallParts::Of(Integer WallId) const {
    static const TParts cNone;
    const auto it = fByWall.find(WallId);
    return it == fByWall.end() ? cNone : it->second;
}
