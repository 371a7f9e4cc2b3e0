/*
 * Takes the area of a polygon away from stored rooms or plane regions by merging a clockwise copy
 * of the polygon with each outline it overlaps. The first ring left over replaces the outline in
 * its own record, further rings are appended as new records, and a record with no ring left is
 * marked. Both cut routines finish with a deletion pass over the marked records, so table
 * positions hold still during the loop and may change afterwards. For rooms, that pass also takes
 * the regions generated from them, matched by room ID.
 */
#include "model/edits/region_cutting.h"

#include <vector>

#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletion.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"

namespace {

using TRing = std::vector<TPoint2D>;

// The ring turned to the wanted orientation (+1 counter-clockwise).
TList_Point3D Oriented(std::span<const TPoint2D> pts, int want) {
    TList_Point3D ring;
    for (const TPoint2D& p : pts) ring.AddPoint(p.X, p.Y, 0, 0);
    if (ring.Count() >= 3) {
        // The turn is measured over distinct corners, so a closing copy of the first point is left
        // out of the count.
        const bool closed = pts.front().X == pts.back().X && pts.front().Y == pts.back().Y;
        const int sign = PolygonTurnSign(ring.Items(), closed ? ring.Count() - 1 : ring.Count());
        if (sign == -want) {
            TList_Point3D rev;
            for (int32_t i = ring.Count(); i-- > 0;) rev.AddPoint(ring.Items()[i].X, ring.Items()[i].Y, 0, 0);
            return rev;
        }
    }
    // Reached when the turn already fits, when it has no sign, or when there are fewer than three
    // points; the order is then as given.
    return ring;
}

// The polygon as a clockwise ring: merged with a region's counter-clockwise
// ring it takes its area away. The polygon is reversed as drawn; one drawn
// clockwise is kept so, rather than added to the region.
TList_Point3D ReversedCutter(std::span<const TPoint2D> polygon) { return Oriented(polygon, -1); }

// A closed copy of the polygon for the overlap test.
TRing ClosedRing(std::span<const TPoint2D> polygon) {
    // The closing test is exact: a last point that differs at all from the first gets a further
    // copy of the first behind it.
    TRing r(polygon.begin(), polygon.end());
    if (!r.empty() && (r.front().X != r.back().X || r.front().Y != r.back().Y)) r.push_back(r.front());
    return r;
}

// The rings left of Outline (closed, n + 1 points) outside the cutter, as
// closed point rings; only rings whose turn sign passes Keep.
template <class Keep>
std::vector<TRing> RingsOutside(const TList_Point3D& cutter, const TRing& outline, Keep keep) {
    // Opposite orientations are what make the merge subtract: the cutter arrives clockwise and the
    // outline is turned counter-clockwise here.
    TList_Face3D faces;
    faces.AddPoints(cutter, 0);
    // A region stored clockwise is the same region: merged as it stands it
    // would vanish.
    faces.AddPoints(Oriented(outline, 1), 0);
    faces.Combine(false, -1);
    std::vector<TRing> out;
    for (int32_t i = 0; i < faces.Count(); ++i) {
        const TList_Point3D& f = faces.Face(i);
        // Merged faces repeat their first point at the end, hence Count - 1 corners; a square has
        // five points and is measured over four.
        if (!keep(PolygonTurnSign(f.Items(), f.Count() - 1))) continue;
        TRing r;
        for (int32_t k = 0; k < f.Count(); ++k) r.push_back({f.Items()[k].X, f.Items()[k].Y});
        out.push_back(std::move(r));
    }
    return out;
}

// Every ring fits a record of Capacity points (closing copy included).
bool RingsFit(const std::vector<TRing>& rings, size_t capacity) {
    // Checked over all rings before anything is written, so a cut is stored whole or not at all.
    for (const TRing& r : rings)
        if (r.size() < 2 || r.size() > capacity) return false;
    return true;
}

// Stores a closed ring in a room record: a square arrives as five points and gives PointCount 4.
// The outline is emptied first, so no points of a longer former outline stay behind the new ones,
// and the attribute point is worked out again from the new shape.
void WriteRoomRing(TRoomRec& r, const TRing& ring) {
    const int n = static_cast<int>(ring.size()) - 1;
    r.PointCount = static_cast<Byte>(n);
    r.Outline = {};
    for (size_t k = 0; k < ring.size(); ++k) r.Outline.set(k, ring[k]);
    r.AttrPoint = RingInteriorPoint(ring.data(), n);
}

// Works like the room version with 42 slots, thus at most 41 corners and the closing copy; the
// caller has to check the fit with RingsFit first.
void WriteRegionRing(TPerimeterRec& r, const TRing& ring) {
    r.PointCount = static_cast<Integer>(ring.size()) - 1;
    TRecArray<TPoint2D, 42> pts{};
    for (size_t k = 0; k < ring.size(); ++k) pts.set(k, ring[k]);
    r.Outline = pts;
}

}  // namespace

void CutRoomsByPolygon(BuildingModel& m, std::span<const TPoint2D> Polygon, Double Height) {
    const TList_Point3D cutter = ReversedCutter(Polygon);
    const TRing closed = ClosedRing(Polygon);
    // The count is fixed before the loop, so parts appended on the way are not cut again.
    const int32_t count = m.Rooms.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const TRoomRec room = m.Rooms[i];
        if (room.Mark == 2) continue;
        const Double h = m.LevelHeight(room.Floor) + room.Attr671;
        if (!Range_Relation(8, h, 1000, Height, 1000, 0)) continue;
        const int n = room.PointCount;
        // Points 0 to n are read below, n being the closing copy, so n itself must be a valid
        // slot.
        if (n < 3 || n >= static_cast<int>(room.Outline.size())) continue;
        TRing outline;
        for (int k = 0; k <= n; ++k) outline.push_back(room.Outline[static_cast<size_t>(k)]);
        if (Poly_Overlap(closed.data(), static_cast<int32_t>(closed.size()), outline.data(), n + 1) == 0) continue;
        const std::vector<TRing> rings = RingsOutside(cutter, outline, [](int s) { return s == 1; });
        // Nothing is left of the room. Mark 1 hands it to the deletion after the loop; removing it
        // here would shift the rooms still to be visited.
        if (rings.empty()) {
            m.Rooms[i].Mark = 1;
            continue;
        }
        // Refuse the cut for this room rather than store half a ring.
        if (!RingsFit(rings, room.Outline.size())) continue;
        // The first part keeps the room's ID, so whatever refers to the room by ID still finds it.
        // Each further part copies the original record and gets an ID of its own.
        TRoomRec first = room;
        WriteRoomRing(first, rings[0]);
        m.Rooms[i] = first;
        for (size_t k = 1; k < rings.size(); ++k) {
            TRoomRec part = room;
            WriteRoomRing(part, rings[k]);
            m.Rooms.ReserveNext();
            part.ID = m.FixID.NewID(102);
            m.Rooms.Append(part);
        }
    }
    // Goes by mark, so a room that already had mark 1 on entry is removed too.
    DeleteMarked_KerabaRegionsWithRooms(m);
}

void CutRegionsByPolygon(BuildingModel& m, Byte Kind, Byte Level, std::span<const TPoint2D> Polygon) {
    const TList_Point3D cutter = ReversedCutter(Polygon);
    const TRing closed = ClosedRing(Polygon);
    const int32_t count = m.Perimeters.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const TPerimeterRec region = m.Perimeters[i];
        if ((region.Flags & 4) != 0) continue;
        if (region.RegionKind != Kind || region.Floor != Level) continue;
        const int n = region.PointCount;
        if (n < 3 || n >= static_cast<int>(region.Outline.size())) continue;
        TRing outline;
        for (int k = 0; k <= n; ++k) outline.push_back(region.Outline[static_cast<size_t>(k)]);
        if (Poly_Overlap(closed.data(), static_cast<int32_t>(closed.size()), outline.data(), n + 1) == 0) continue;
        // Wider than the filter for rooms: a ring without a turn sign is kept here as well, and
        // just the clockwise ones are dropped.
        const std::vector<TRing> rings = RingsOutside(cutter, outline, [](int s) { return s != -1; });
        if (rings.empty()) {
            m.Perimeters[i].Flags = region.Flags | kFlagMarked;
            continue;
        }
        if (!RingsFit(rings, region.Outline.size())) continue;
        // The record in place keeps all its other fields, unlike the appended parts, which start
        // from an empty record.
        TPerimeterRec first = region;
        WriteRegionRing(first, rings[0]);
        m.Perimeters[i] = first;
        for (size_t k = 1; k < rings.size(); ++k) {
            // The append takes the level, the kind, the byte after it and the
            // point arrays; the ring then replaces the outline.
            TPerimeterRec v{};
            v.Floor = region.Floor;
            v.RegionKind = region.RegionKind;
            v.Attr9 = region.Attr9;
            std::vector<TPoint2D> pts;
            for (int q = 0; q < region.PointCount; ++q) pts.push_back(region.Outline[static_cast<size_t>(q)]);
            std::vector<Byte> attrs;
            for (size_t q = 0; q < region.PointAttrs.size(); ++q) attrs.push_back(region.PointAttrs[q]);
            // The outline given here is the uncut one, without its closing point; it is
            // overwritten with the part's ring right after the append.
            const int32_t at = AddPerimeter(m, v, pts, attrs);
            TPerimeterRec part = m.Perimeters[at];
            WriteRegionRing(part, rings[k]);
            m.Perimeters[at] = part;
        }
    }
    DeleteMarked_Planes(m);
}

bool DeleteMarked_KerabaRegionsWithRooms(BuildingModel& m) {
    // Regions marked by the caller are remembered by ID and unmarked, because the marks are needed
    // below to pick out the regions of dropped rooms.
    std::vector<Integer> premarked;
    for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
        TKerabaAreaRec& r = m.KerabaAreas[i];
        if ((r.Flags & kFlagMarked) == 0) continue;
        premarked.push_back(r.ID);
        r.Flags = r.Flags & ~kFlagMarked;
    }
    ClearSelect_KerabaRegions(m);
    // The IDs must be gathered before Pack, which removes the very records that hold them.
    std::vector<Integer> dropped;
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i)
        if (m.Rooms[i].Mark == 1) dropped.push_back(m.Rooms[i].ID);
    const int32_t removed = m.Rooms.Pack([&](int32_t i) { return m.Rooms[i].Mark != 1; });
    bool regionMarked = false;
    for (Integer id : dropped) {
        for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
            TKerabaAreaRec& r = m.KerabaAreas[i];
            // A region belongs to a dropped room when its source kind is 102 and its source number
            // is the room's ID; one room may have several, so the search goes on after a match.
            if (r.OwnKind == kKindJoist && r.Attr13 == 102 && r.Attr4 == id) {
                r.Flags = r.Flags | kFlagMarked;
                regionMarked = true;
            }
        }
    }
    if (removed > 0) {
        m.Rooms.SetCapacity(m.Rooms.Count());
        if (regionMarked) DeleteMarked_KerabaRegions(m);
    }
    // Runs even when no room was removed. An ID without a matching panel sets nothing.
    for (Integer id : premarked) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            if (m.Ropl[i].ID != id) continue;
            m.Ropl[i].Flags = m.Ropl[i].Flags | kFlagMarked;
            break;
        }
    }
    return removed > 0;
}
