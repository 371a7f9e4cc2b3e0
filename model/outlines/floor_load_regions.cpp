#include "model/outlines/floor_load_regions.h"

#include <algorithm>

#include "geometry/geometry_routines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

namespace {

// Points 0 .. last of a record outline as a closed ring; a ring whose last
// point does not repeat the first is closed here.
template <size_t N>
void RingOf(const TRecArray<TPoint2D, N>& pts, int32_t last, TList_Point3D& out) {
    out.Clear();
    last = std::clamp<int32_t>(last, -1, static_cast<int32_t>(N) - 1);
    for (int32_t i = 0; i <= last; ++i) {
        const TPoint2D p = pts[static_cast<size_t>(i)];
        out.AddPoint(p.X, p.Y, 0, 0);
    }
    if (out.Count() >= 2) {
        const TPoint3D a = out.Item(0), b = out.Item(out.Count() - 1);
        if (a.X != b.X || a.Y != b.Y) out.AddPoint(a.X, a.Y, 0, 0);
    }
    // A ring drawn clockwise would subtract in the merges below.
    if (PolygonTurnSign(out.Items(), out.Count() - 1) == -1) out.Reverse();
}

// Appends to Dst the parts of Ring that none of Covers covers.
void AddUncovered(const TList_Point3D& ring, const TList_Face3D& covers, TList_Face3D& dst) {
    if (ring.Count() < 4) return;
    TList_Face3D work;
    work.AddPoints(ring, 0);
    for (int32_t i = 0; i < covers.Count(); ++i) {
        TList_Point3D hole(covers.Face(i));
        hole.Reverse();
        work.AddPoints(hole, 0);
    }
    work.Combine(false);
    for (int32_t i = 0; i < work.Count(); ++i) dst.AddPoints(work.Face(i), 0);
}

}  // namespace

int32_t FindPerimeterRegion(const BuildingModel& Building, Byte Storey, Byte Kind) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec r = m.Perimeters[i];
        if (r.Floor == Storey && r.RegionKind == Kind) return i;
    }
    return -1;
}

void FloorLoadRegions(const BuildingModel& Building, Byte Storey, TList_Face3D* Faces) {
    if (!Faces) return;
    Faces->Clear();
    const BuildingModel& m = Building;
    TList_Point3D ring;
    // A room's count byte n gives its points 1 .. n + 1 (stored from 0).
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
        const TRoomRec r = m.Rooms[i];
        if (r.Floor != Storey) continue;
        const bool own = Storey == 1 ? r.RoomKind < 3 : r.RoomKind == kRoomVeranda;
        if (!own) continue;
        RingOf(r.Outline, r.PointCount, ring);
        if (ring.Count() >= 4) Faces->AddPoints(ring, 0);
    }
    if (Storey >= 2) {
        const TList_Face3D holes(*Faces);
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec r = m.Rooms[i];
            if (r.Floor != Storey - 1 || (r.RoomKind != kRoomRoom && r.RoomKind != kRoomVoid && r.RoomKind != kRoomEx)) continue;
            RingOf(r.Outline, r.PointCount, ring);
            AddUncovered(ring, holes, *Faces);
        }
    }
    const int32_t k = FindPerimeterRegion(m, Storey, Storey == 1 ? kRegionFloorArea : kRegionDiaphragm);
    if (k > 0) {
        const TPerimeterRec r = m.Perimeters[k];
        RingOf(r.Outline, r.PointCount, ring);
        const TList_Face3D covers(*Faces);
        AddUncovered(ring, covers, *Faces);
    }
}
