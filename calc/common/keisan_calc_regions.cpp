/*
 * Finds the plan regions a calculation run works on and measures areas on them. The acquiring
 * routines look through the building's stored records, take what is there, derive what is missing
 * and store it flagged as generated. Because they write into Building, a later call finds the
 * earlier result, so RemoveGeneratedRegions has to run before a fresh derivation, or old derived
 * regions are taken as if drawn. Rings travel as closed point lists, and one outline is cut out of
 * another by adding it in reverse direction before Combine(false).
 */
#include "calc/common/keisan_calc_regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/edits/marked_deletion.h"
#include "model/outlines/brace_planes.h"
#include "model/outlines/floor_load_regions.h"
#include "model/outlines/load_flows.h"
#include "model/outlines/storey_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"

namespace {

// Indexed by Mode, so mode 2 looks up and stores kind 8. RemoveGeneratedRegions repeats these
// kinds as literals; a kind changed only here would leave its derived regions behind for the next
// run.
constexpr uint8_t kKinds[3] = {3, 4, 8};
constexpr uint8_t kHiuchiKind = 5, kSlabKind = 7;

// Corners of a closed ring (without the closing point), at most 41.
std::vector<TPoint2D> Corners(const TList_Point3D& Ring) {
    std::vector<TPoint2D> pts;
    int32_t n = Ring.Count();
    if (n > 1) {
        // Only X and Y decide whether the ring is closed: five points whose last lies within 1e-4
        // of the first give four corners, while an open ring keeps all its points.
        const TPoint3D a = Ring.Items()[0], b = Ring.Items()[n - 1];
        if (EqualEps(a.X, b.X, 1e-4) && EqualEps(a.Y, b.Y, 1e-4)) --n;
    }
    for (int32_t i = 0; i < n && pts.size() < 41; ++i) pts.push_back({Ring.Items()[i].X, Ring.Items()[i].Y});
    return pts;
}

// Returns what AddPerimeter gives back, which AcquireHiuchiRegions uses as the tag of the new
// face. Generated = 1 is what lets RemoveGeneratedRegions tell this region from a drawn one.
int32_t StoreRegion(BuildingModel& Building, uint8_t Level, uint8_t Kind, const TList_Point3D& Ring) {
    TPerimeterRec r{};
    r.ID = static_cast<Integer>(Building.Perimeters.Count() + 1);
    r.RegionKind = Kind;
    r.Floor = Level;
    r.Generated = 1;
    const std::vector<TPoint2D> pts = Corners(Ring);
    return AddPerimeter(Building, r, pts, {});
}

// Each face is tested in a list of its own, so one face holding the point is enough, whatever the
// other faces are.
bool PointInFaces(const TList_Face3D& Faces, const TPoint2D& P) {
    for (int32_t i = 0; i < Faces.Count(); ++i) {
        TList_Face3D one;
        one.AddPoints(Faces.Face(i), 0);
        if (PointInFaceList(one, P.X, P.Y) != 0) return true;
    }
    return false;
}

// Turns a ring's direction so that Combine(false) takes it away from the others instead of joining
// it; Z is dropped to 0.
TList_Point3D Reversed(const TList_Point3D& P) {
    TList_Point3D r;
    for (int32_t i = P.Count() - 1; i >= 0; --i) r.AddPoint(P.Items()[i].X, P.Items()[i].Y, 0, 0);
    return r;
}

double PlanArea(const TList_Face3D& Faces) {
    double s = 0;
    for (int32_t i = 0; i < Faces.Count(); ++i) s += PolygonArea(Faces.Face(i).Count(), Faces.Face(i).Items());
    return s;
}

}  // namespace

void ReadRegion(const TPerimeterRec& R, TList_Point3D& Out) {
    Out.Clear();
    const int32_t count = R.PointCount;  // a copy: the record is packed
    // The loop below includes index n, the closing point: a PointCount of 4 gives five points,
    // Outline[0] to Outline[4]. A count of 0 or less gives an empty ring, and one above 41 is cut
    // to 41.
    const int32_t n = std::clamp<int32_t>(count, 0, 41);
    for (int32_t i = 0; i <= n && n > 0; ++i) {
        const TPoint2D p = R.Outline[static_cast<size_t>(i)];
        Out.AddPoint(p.X, p.Y, 0, 0);
    }
}

void RoomRing(const TRoomRec& R, TList_Point3D& Out) {
    Out.Clear();
    const int32_t count = R.PointCount;
    // Caps the ring at 40 points including the closing one; a negative count passes through but
    // the loop then never starts.
    const int32_t n = std::min<int32_t>(count, 39);
    for (int32_t i = 0; i <= n && n > 0; ++i) {
        const TPoint2D p = R.Outline[static_cast<size_t>(i)];
        Out.AddPoint(p.X, p.Y, 0, 0);
    }
}

bool AcquireCalcRegion(BuildingModel& Building, uint8_t Mode, uint8_t Level, TList_Point3D* Outline) {
    if (Mode > 2 || !Outline) return false;
    const uint8_t kind = kKinds[Mode];
    Outline->Clear();
    const auto& regions = Building.Perimeters;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        const TPerimeterRec r = regions[i];
        if (r.RegionKind == kind && r.Floor == Level) {
            ReadRegion(r, *Outline);
            // The first stored region of the kind and level decides. If it has too few points the
            // answer is false, and no outline is derived in its place.
            return Outline->Count() > 2;
        }
    }
    StoreyOutline(Building, Mode, Level, Outline);
    // An outline of two points or fewer is not stored, so the next call derives it again.
    if (Outline->Count() > 2) StoreRegion(Building, Level, kind, *Outline);
    return Outline->Count() > 2;
}

bool AcquireHiuchiRegions(BuildingModel& Building, uint8_t Level, TList_Face3D& Faces) {
    Faces.Clear();
    const auto& regions = Building.Perimeters;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        const TPerimeterRec r = regions[i];
        if (r.RegionKind != kHiuchiKind || r.Floor != Level) continue;
        TList_Point3D ring;
        ReadRegion(r, ring);
        // The tag is the region's 1-based number, matching the one given to derived faces further
        // down.
        Faces.AddPoints(ring, i);
    }
    // Taken before derived faces are added: a derived face gives way to a stored one it overlaps,
    // but derived faces are not compared with each other.
    const int32_t drawn = Faces.Count();
    TList_Face3D found;
    HiuchiPlaneFaces(Building, Level, &found, nullptr);
    for (int32_t c = found.Count() - 1; c >= 0; --c)
        for (int32_t d = 0; d < drawn; ++d)
            if (PolygonsOverlap(found.Face(c), Faces.Face(d), false)) {
                // Walking c downwards keeps the faces still to be visited in place after a
                // deletion. The break is needed because index c no longer means the face just
                // tested.
                found.Delete(c);
                break;
            }
    for (int32_t c = 0; c < found.Count(); ++c) {
        const int32_t at = StoreRegion(Building, Level, kHiuchiKind, found.Face(c));
        Faces.AddPoints(found.Face(c), at);
    }
    const auto& braces = Building.Hiuchi;
    for (int32_t i = 1; i <= braces.Count(); ++i) {
        const THiuchiRec h = braces[i];
        if (h.Floor != Level) continue;
        const TSegment2D l = h.Line;
        // A brace counts as covered by its midpoint alone: one from (0, 0) to (2, 2) is tested at
        // (1, 1), so its ends may lie outside the faces.
        if (!PointInFaces(Faces, {(l.P1.X + l.P2.X) / 2, (l.P1.Y + l.P2.Y) / 2})) return false;
    }
    return true;
}

bool AcquireFloorBeamLoadRegions(BuildingModel& Building, uint8_t Level) {
    auto& loads = Building.Lists.FlplBeamLoad;
    TList_Face3D existing;
    for (int32_t i = 0; i < loads.Count(); ++i) {
        const TFlplBeamLoad& l = loads.GetItem(i);
        if (l.Storey != Level) continue;
        const std::vector<TPoint2D> corners = FloorBeamLoadCorners(l);
        TList_Point3D ring;
        // Corners A B C D become the ring D C B A D. The reversed direction makes the loads
        // already on the level cut their area out of the automatic regions below.
        for (auto p = corners.rbegin(); p != corners.rend(); ++p) ring.AddPoint(p->X, p->Y, 0, 0);
        if (!corners.empty()) ring.AddPoint(corners.back().X, corners.back().Y, 0, 0);
        existing.AddPoints(ring, 0);
    }
    TList_Face3D automatic, fresh;
    FloorLoadRegions(Building, Level, &automatic);
    if (existing.Count() == 0) {
        fresh.Assign(automatic);
    } else {
        for (int32_t i = 0; i < automatic.Count(); ++i) {
            // Each automatic region is cut in a list of its own, so neighbouring automatic regions
            // never meet in one Combine and stay separate loads. One region may still fall into
            // several pieces, each becoming a load.
            TList_Face3D work(existing);
            work.AddPoints(automatic.Face(i), 0);
            work.Combine(false);
            for (int32_t k = 0; k < work.Count(); ++k) fresh.AddPoints(work.Face(k), 0);
        }
    }
    // All the level's regions or none: the run is refused with its counts.
    if (fresh.Count() > 0)
        if (const int32_t free = FloorBeamLoadNumbersFree(Building, false); free < fresh.Count()) {
            // Levels above the floor count are named R: with two floors, level 3 reads as R.
            const std::string level = Level > Building.Info.FloorCount ? std::string("R") : std::to_string(Level);
            throw EIdentifierCounterFull(
                FloorBeamLoadNumbersShortText("構造計算が作る" + level + "階の床ばり荷重領域", fresh.Count(), free));
        }
    for (int32_t i = 0; i < fresh.Count(); ++i) {
        TFlplBeamLoad item;
        item.ID = loads.NextOrFreeId();
        item.Generated = 1;
        item.Storey = Level;
        item.Load = -1;
        SetFloorBeamLoadCorners(item, Corners(fresh.Face(i)));
        loads.Add(item);
    }
    // Looks at the whole list again, so loads that were there before count as well as those just
    // added.
    for (int32_t i = 0; i < loads.Count(); ++i)
        if (loads.GetItem(i).Storey == Level) return true;
    return false;
}

int32_t FloorBeamLoadNumbersFree(const BuildingModel& Building, bool WithoutDerived) {
    const auto& loads = Building.Lists.FlplBeamLoad;
    const int32_t last = loads.cLastId;
    // One slot per number, with slot 0 unused, so a number held twice is counted once: with a last
    // number of 10 and loads numbered 1, 2 and 2, two are taken and 8 are free. Numbers outside 1
    // to last are ignored, which also keeps the index in range.
    std::vector<bool> held(size_t(last) + 1, false);
    int32_t taken = 0;
    for (int32_t i = 0; i < loads.Count(); ++i) {
        const TFlplBeamLoad& l = loads.GetItem(i);
        if (WithoutDerived && l.Generated == 1) continue;
        if (l.ID >= 1 && l.ID <= last && !held[size_t(l.ID)]) held[size_t(l.ID)] = true, ++taken;
    }
    return last - taken;
}

std::string FloorBeamLoadNumbersShortText(const std::string& Regions, int32_t Needed, int32_t Free) {
    return TList_FlplBeamLoad::CounterFullMessage() + "\n" + Regions +
           (Needed > 0 ? " " + std::to_string(Needed) + " 件" : std::string()) + "に対し、空いている識別番号は " +
           std::to_string(Free) + " 件です。";
}

bool AcquireSlabRegion(BuildingModel& Building, const TList_Point3D& FloorOutline, TList_Point3D* Slab) {
    if (!Slab) return false;
    Slab->Clear();
    const auto& regions = Building.Perimeters;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        const TPerimeterRec r = regions[i];
        // The level is not compared, unlike in the other lookups: the first slab region found
        // serves the whole building, and a derived one is stored on level 1.
        if (r.RegionKind == kSlabKind) {
            ReadRegion(r, *Slab);
            return Slab->Count() > 2;
        }
    }
    FoundationSlabRegion(Building, FloorOutline, Slab);
    if (Slab->Count() > 2) StoreRegion(Building, 1, kSlabKind, *Slab);
    return Slab->Count() > 2;
}

void RemoveGeneratedRegions(BuildingModel& Building, bool WithSlab) {
    auto& regions = Building.Perimeters;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        TPerimeterRec r = regions[i];
        const uint8_t k = r.RegionKind;
        if (r.Generated == 1 && (k == 3 || k == 4 || k == 5 || k == 8 || (WithSlab && k == kSlabKind))) {
            r.Flags |= kFlagMarked;
            // r is a copy, so the mark has to be written back. Regions are only marked here and
            // deleted together after the loop, which keeps the numbering steady while it runs.
            regions[i] = r;
        }
    }
    DeleteMarked_Planes(Building);
    auto& loads = Building.Lists.FlplBeamLoad;
    // Goes from the end so that a deletion does not shift items still to be checked. Generated
    // loads go on every level, whatever WithSlab says.
    for (int32_t i = loads.Count() - 1; i >= 0; --i)
        if (loads.GetItem(i).Generated == 1) loads.Delete(i);
}

double CalcAtriumArea(const BuildingModel& Building, uint8_t Storey, const TList_Point3D& FloorOutline) {
    double sum = 0;
    const auto& rooms = Building.Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if (r.Floor != Storey || r.RoomKind != kRoomVoid) continue;
        TList_Point3D ring;
        RoomRing(r, ring);
        TList_Face3D work;
        work.AddPoints(FloorOutline, 0);
        work.AddPoints(ring, 0);
        // Each void room meets the floor outline in its own list, so where two void rooms overlap,
        // the shared part enters the sum twice.
        work.Combine(true);
        sum += PlanArea(work);
    }
    return sum;
}

double CalcAtticArea(const BuildingModel& Building, uint8_t Level, const TList_Point3D& FloorOutline,
                     double& ClearHeight, TList_Face3D& Attic) {
    ClearHeight = 0;
    Attic.Clear();
    double sum = 0;
    const auto& rooms = Building.Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if (r.Floor != Level || r.RoomKind != kRoomRoom) continue;
        TList_Point3D ring;
        RoomRing(r, ring);
        TList_Face3D work;
        work.AddPoints(ring, 0);
        // Only what lies outside the floor outline counts as attic. With an outline of two points
        // or fewer nothing is cut away and the whole room counts.
        if (FloorOutline.Count() > 2) work.AddPoints(Reversed(FloorOutline), 0);
        work.Combine(false);
        // A room with nothing left must not raise ClearHeight, so it is skipped before the height
        // is looked at.
        if (work.Count() == 0) continue;
        sum += PlanArea(work);
        for (int32_t k = 0; k < work.Count(); ++k) Attic.AddPoints(work.Face(k), 0);
        // Keeps the largest height of the rooms that count: 1200 followed by 1400 gives 1400, and
        // a later 1300 changes nothing.
        if (LessEqEps(ClearHeight, r.Attr671, 1e-4)) ClearHeight = r.Attr671;
    }
    // Joins the pieces for the caller only; the sum was already taken room by room.
    if (Attic.Count() > 1) Attic.Combine(false);
    return sum;
}

double FaceListArea(const TList_Face3D& Faces) {
    double sum = 0;
    for (int32_t i = 0; i < Faces.Count(); ++i) {
        const TList_Point3D& f = Faces.Face(i);
        if (f.Count() < 3) continue;
        TPlane3D plane{};
        PolygonPlaneNormal(f.Items(), f.Count(), plane);
        // Measured in each face's own plane, so a sloping face gives its true area rather than its
        // plan area. The absolute value makes the ring's direction irrelevant, so a reversed ring
        // adds area too.
        sum += std::fabs(FanArea3D({plane.X, plane.Y, plane.Z}, f.Count(), f.Items()));
    }
    return sum;
}

void CollectVerandaFaces(const BuildingModel& Building, uint8_t Level, const TList_Point3D& Region,
                         TList_Face3D& Faces) {
    Faces.Clear();
    const auto& rooms = Building.Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if (r.Floor != Level || r.RoomKind != kRoomVeranda) continue;
        TList_Point3D ring;
        RoomRing(r, ring);
        Faces.AddPoints(ring, 0);
    }
    // Without a veranda the reversed region would go into Combine alone, so the list is left empty
    // instead.
    if (Faces.Count() == 0) return;
    if (Region.Count() > 2) Faces.AddPoints(Reversed(Region), 0);
    Faces.Combine(false);
}
