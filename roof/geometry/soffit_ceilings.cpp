/*
 * Builds and edits the ceiling polygons that belong to roof faces. Rings are handled flat in plan,
 * counter-clockwise for areas and clockwise for holes, and are lifted onto the face's plane just
 * before they are stored. LayoutSoffitCeilings starts the shared list afresh from the faces, while
 * EditSoffitByPolygon merges a drawn outline with the items of each marked face. An edit flags the
 * old items, appends their replacements and purges what is still flagged at the end, so an item
 * that should survive must have its flag cleared.
 */
#include "roof/geometry/soffit_ceilings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr Byte kKindSoffit = 82;

// Storeys above 6 have no entry to read here and count as level 0.
double LevelOf(const BuildingModel& building, Byte Storey) {
    return Storey <= 6 ? double(building.LevelHeights[Storey]) : 0.0;
}

std::vector<TPoint2D> FaceRing(const TRoofFaceRec& F) {
    std::vector<TPoint2D> r;
    const int32_t count = F.PointCount;
    // The clamp keeps the index within 0..49 whatever count the record holds.
    const int32_t n = std::clamp<int32_t>(count, 0, 50);
    for (int32_t k = 0; k < n; ++k) r.push_back(F.Outline[size_t(k)]);
    return r;
}

// A closed, counter-clockwise ring at height 0.
TList_Point3D PlanRing(std::vector<TPoint2D> R) {
    // A closing corner is dropped first, so the ring is not closed twice below.
    if (R.size() >= 2 && R.front().X == R.back().X && R.front().Y == R.back().Y) R.pop_back();
    double area = 0;
    for (size_t i = 0; i < R.size(); ++i) {
        const TPoint2D a = R[i], b = R[(i + 1) % R.size()];
        // Sums twice the signed area: a 10 by 10 square gives 200 counter-clockwise and -200
        // clockwise, which is then reversed.
        area += a.X * b.Y - b.X * a.Y;
    }
    if (area < 0) std::reverse(R.begin(), R.end());
    TList_Point3D out;
    for (const TPoint2D& p : R) out.AddPoint(p.X, p.Y, 0, 0);
    if (!R.empty()) out.AddPoint(R.front().X, R.front().Y, 0, 0);
    return out;
}

void LiftOntoFace(const BuildingModel& building, TList_Point3D& Ring, const TRoofFaceRec& F) {
    const double level = LevelOf(building, F.Floor);
    for (int32_t k = 0; k < Ring.Count(); ++k) {
        TPoint3D p = Ring.Item(k);
        // The plane takes coordinates a hundred times smaller than the ring's, hence the division;
        // X and Y themselves stay unchanged.
        p.Z = PlaneHeightAt(p.X / 100, p.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD) + level;
        Ring.SetItem(k, p);
    }
}

// Expects a closed ring, as no edge is added from last to first. Clockwise rings come out
// negative, so holes subtract when areas are summed.
double PlanArea(const TList_Point3D& R) {
    double a = 0;
    for (int32_t k = 0; k + 1 < R.Count(); ++k) {
        const TPoint3D p = R.Item(k), q = R.Item(k + 1);
        a += p.X * q.Y - q.X * p.Y;
    }
    return a / 2;
}

// Gives 0 for anything smaller than a closed triangle, and leaves the closing corner out of the
// count.
int TurnOf(const TList_Point3D& R) { return R.Count() < 4 ? 0 : PolygonTurnSign(R.Items(), R.Count() - 1); }

}  // namespace

bool LayoutSoffitCeilings(BuildingModel& building) {
    BuildingModel& m = building;
    TList_Nktn& list = m.Lists.Nktn;
    // Answering no leaves the existing items untouched and returns false.
    if (list.Count() > 0 && MessageDlg(cDiscardSoffitsQuestion, mtConfirmation, {mbYes, mbNo}) != mrYes) return false;
    list.Clear();
    const Byte set = RoofMemberCategory(kKindSoffit);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != set) continue;
        TList_Point3D ring = PlanRing(FaceRing(f));
        if (ring.Count() < 4) continue;
        LiftOntoFace(building, ring, f);
        TList_Face3D faces;
        faces.AddPoints(ring, 0);
        list.Add(Integer(f.FaceNo), f.Floor, faces);
    }
    return list.Count() > 0;
}

bool SoffitItemsOfFace(const BuildingModel& building, Integer FaceNo, TStringList* List) {
    if (!List) return false;
    List->Clear();
    const TList_Nktn& list = building.Lists.Nktn;
    // The indexes stored hold only until the list next changes.
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.GetItem(i).RoofFaceNo == FaceNo) List->AddObject("", i);
    return List->Count() > 0;
}

bool EditSoffitByPolygon(BuildingModel& building, Byte Mode, std::span<const TPoint2D> Outline) {
    BuildingModel& m = building;
    TList_Nktn& list = m.Lists.Nktn;
    const TList_Point3D drawn = PlanRing(std::vector<TPoint2D>(Outline.begin(), Outline.end()));
    // A degenerate outline ends the edit before anything is flagged or purged.
    if (drawn.Count() < 4) return false;
    bool rebuilt = false;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 1) continue;
        TList_Face3D w;
        w.AddPoints(drawn, 0);
        if (Mode == 1) {
            w.AddPoints(PlanRing(FaceRing(f)), 0);
            // Keeps only the part of the drawn outline that lies inside the face.
            w.Combine(true);
        }
        TStringList items;
        SoffitItemsOfFace(building, f.FaceNo, &items);
        // The outline does not touch this face, so its items lose the flag and survive the purge.
        if (w.Count() == 0) {
            for (int k = 0; k < items.Count(); ++k) {
                TNktn& n = list.GetItem(int32_t(items.Objects(k)));
                n.Flags = n.Flags & ~cSoffitEditFlag;
            }
            continue;
        }
        // Turned clockwise, the drawn outline acts as a hole and cuts the soffit when the rings
        // are combined.
        if (Mode == 0)
            for (int32_t k = 0; k < w.Count(); ++k) w.Face(k).Reverse();
        // The items reworked are replaced by the result.
        for (int k = 0; k < items.Count(); ++k) {
            TNktn& n = list.GetItem(int32_t(items.Objects(k)));
            n.Flags = n.Flags | cSoffitEditFlag;
        }
        double before = 0;
        for (int k = 0; k < items.Count(); ++k) {
            const TNktn& n = list.GetItem(int32_t(items.Objects(k)));
            for (int32_t j = 0; j < n.Faces.Count(); ++j) before += PlanArea(n.Faces.Face(j));
        }
        for (int k = 0; k < items.Count(); ++k) {
            const TNktn& n = list.GetItem(int32_t(items.Objects(k)));
            for (int32_t j = 0; j < n.Faces.Count(); ++j) {
                TList_Point3D flat = n.Faces.Face(j);
                for (int32_t p = 0; p < flat.Count(); ++p) {
                    TPoint3D q = flat.Item(p);
                    // Stored rings carry heights, but combining works in plan; the results are
                    // lifted again below.
                    q.Z = 0;
                    flat.SetItem(p, q);
                }
                w.AddPoints(flat, n.Faces.Tag(j));
            }
        }
        w.Combine(false);
        w.SortNested();
        double after = 0;
        for (int32_t k = 0; k < w.Count(); ++k) after += PlanArea(w.Face(k));
        // An outline that misses the soffit changes nothing: the items stay.
        if (items.Count() > 0 && std::fabs(after - before) <= 1e-4 * std::max(1.0, std::fabs(before))) {
            for (int k = 0; k < items.Count(); ++k) {
                TNktn& n = list.GetItem(int32_t(items.Objects(k)));
                n.Flags = n.Flags & ~cSoffitEditFlag;
            }
            continue;
        }
        // An outer ring and the holes after it make one item.
        TList_Face3D group;
        // Does nothing on an empty group, so the call before the first outer ring adds no item.
        const auto flush = [&] {
            if (group.Count() > 0) list.Add(Integer(f.FaceNo), f.Floor, group);
            group.Clear();
        };
        for (int32_t k = 0; k < w.Count(); ++k) {
            TList_Point3D ring = w.Face(k);
            const int turn = TurnOf(ring);
            if (turn == 0) continue;
            LiftOntoFace(building, ring, f);
            // Relies on SortNested's order: outer, hole, outer gives two items, the first with the
            // hole.
            if (turn > 0) flush();
            group.AddPoints(ring, w.Tag(k));
        }
        // The last group has no outer ring after it to trigger its flush.
        flush();
        rebuilt = true;
    }
    // Runs even when nothing was rebuilt, so items the caller flagged on unmarked faces go too.
    PurgeFlaggedSoffits(m);
    return rebuilt;
}
