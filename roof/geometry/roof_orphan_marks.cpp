/*
 * Finds roof records whose parent can no longer be found and marks them, by scanning the parent
 * table once or more for a record. The links are the face number, the roof body ID or the panel
 * number, except for roof lines, which are matched by geometry. Some passes write 0 as well as 1
 * and so replace earlier marks, while others only add marks, which matters when passes are
 * combined. PurgeRecordsWithoutPanel also runs the purges itself. The two region functions at the
 * end pick records by kind, face and position instead of by a lost parent.
 */
#include "roof/geometry/roof_orphan_marks.h"

#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Byte kKindUnderRoofing = 60;
constexpr Cardinal kFlagOrphan = 2;

bool FaceNoExists(const BuildingModel& building, Word FaceNo) {
    const auto& t = building.RoofFaces;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].FaceNo == FaceNo) return true;
    return false;
}

bool FaceOfBodyExists(const BuildingModel& building, Byte Body) {
    const auto& t = building.RoofFaces;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].RoofBodyID == Body) return true;
    return false;
}

bool PanelOfFrameExists(const BuildingModel& building, Word Frame) {
    const auto& t = building.Ropl;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].PanelNo == Frame) return true;
    return false;
}

// Mark 1 on every record whose face number no face carries.
template <class Table>
void MarkWithoutFace(const BuildingModel& building, Table& t) {
    // Both values are written, so a mark set earlier on a record whose face exists is lost here.
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = FaceNoExists(building, t[i].FaceNo) ? 0 : 1;
}

// Records marked before stay; every other gets 1 unless a panel carries its
// frame, and a record left marked marks the later ones of its frame too.
template <class Table>
void MarkWithoutPanel(const BuildingModel& building, Table& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) {
        // This also skips the records the inner loop below has marked, which saves a panel scan
        // for them.
        if (t[i].Mark == 1) continue;
        const Word frame = t[i].PanelNo;
        if (PanelOfFrameExists(building, frame)) {
            t[i].Mark = 0;
            continue;
        }
        t[i].Mark = 1;
        // If frame 7 has no panel and stands in records 3, 5 and 9, record 3 does the scan and
        // marks 5 and 9 on the way.
        for (int32_t k = i + 1; k <= t.Count(); ++k)
            if (t[k].PanelNo == frame) t[k].Mark = 1;
    }
}

bool InRegion(const TPoint2D& P, std::span<const TPoint2D> Region) {
    // Fewer than three points enclose nothing, so an empty region matches no record.
    if (Region.size() < 3) return false;
    std::vector<TPoint2D> ring(Region.begin(), Region.end());
    // The region may come open or closed. The comparison is exact, and an open ring gets its first
    // point again at the end, which the corner count below leaves out: 4 corners make 5 points and
    // pass 4.
    if (!(ring.front().X == ring.back().X && ring.front().Y == ring.back().Y)) ring.push_back(ring.front());
    return Poly_PointInside(P, ring.data(), static_cast<int32_t>(ring.size() - 1)) != 0;
}

// The size test must come first, because bitset::test throws for a position outside the set.
bool KindIn(const TRoofKindSet& Kinds, Byte Kind) { return Kind < Kinds.size() && Kinds.test(Kind); }

}  // namespace

void MarkRoofBodiesWithoutFaces(BuildingModel& building) {
    auto& t = building.RoofBodies;
    // Marks are only added; a body that has a face keeps whatever mark it had.
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (!FaceOfBodyExists(building, t[i].ID)) t[i].Mark = 1;
}

void MarkFacesWithoutEaves(BuildingModel& building) {
    BuildingModel& m = building;
    auto& t = m.RoofFaces;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        bool eave = false;
        // Face and eave line are matched through their common roof body, not through the eave ID
        // stored in the face. One eave line is enough for all faces of that body.
        for (int32_t k = 1; k <= m.Keta.Count() && !eave; ++k) eave = m.Keta[k].RoofBodyID == t[i].RoofBodyID;
        t[i].Mark = eave ? 0 : 1;
    }
}

// A line counts as carried when a face of layer 1 on the same storey has the line's heights in its
// plane and an outline edge with the same two ends. Lines of other storeys are left alone, and a
// carried line keeps its earlier mark.
void MarkRoofLinesWithoutFaceEdge(BuildingModel& building, Byte Storey) {
    BuildingModel& m = building;
    auto& lines = m.RoofLines;
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofLineRec l = lines[i];
        if (l.Floor != Storey) continue;
        bool carried = false;
        for (int32_t f = 1; f <= m.RoofFaces.Count() && !carried; ++f) {
            const TRoofFaceRec face = m.RoofFaces[f];
            if (face.Layer != 1 || face.Floor != Storey) continue;
            // Limited to 50, so that reading corner k + 1 below goes no further than entry 50.
            const int32_t n = face.PointCount < 0 ? 0 : (face.PointCount > 50 ? 50 : face.PointCount);
            // The plane takes plan coordinates divided by 100, so an X of 4550 enters as 45.5.
            const double za = PlaneHeightAt(l.P1.X / 100, l.P1.Y / 100, face.PlaneA, face.PlaneB, face.PlaneC,
                                            face.PlaneD);
            const double zb = PlaneHeightAt(l.P2.X / 100, l.P2.Y / 100, face.PlaneA, face.PlaneB, face.PlaneC,
                                            face.PlaneD);
            if (!EqualEps(za, l.Z1, 1e-4) || !EqualEps(zb, l.Z2, 1e-4)) continue;
            for (int32_t k = 0; k < n && !carried; ++k) {
                const TPoint2D a = face.Outline[size_t(k)], b = face.Outline[size_t(k + 1)];
                // The edge may run either way, since line and outline need not share a direction.
                carried = (Pt_Near(a, l.P1) && Pt_Near(b, l.P2)) || (Pt_Near(a, l.P2) && Pt_Near(b, l.P1));
            }
        }
        if (!carried) lines[i].Mark = 1;
    }
}

void MarkRoofOpeningsWithoutFace(BuildingModel& building) { MarkWithoutFace(building, building.RoofOpenings); }
void MarkTaruWithoutFace(BuildingModel& building) { MarkWithoutFace(building, building.Taru); }
void MarkRoofBoardsWithoutFace(BuildingModel& building) { MarkWithoutFace(building, building.RoofBoards); }

void MarkRoplWithoutFace(BuildingModel& building, bool SkipUnderRoofing) {
    auto& t = building.Ropl;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        // Skipped before the write, so such a record keeps its mark.
        if (SkipUnderRoofing && t[i].Kind == kKindUnderRoofing) continue;
        t[i].Mark = FaceNoExists(building, t[i].FaceNo) ? 0 : 1;
    }
}

void MarkRoofRegionsWithoutFace(BuildingModel& building) {
    auto& t = building.RoofRegions;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (!FaceOfBodyExists(building, t[i].RoofBodyID)) t[i].Mark = 1;
}

void MarkPanelFramesWithoutPanel(BuildingModel& building) { MarkWithoutPanel(building, building.PanelFrames); }
void MarkUrethanePortsWithoutPanel(BuildingModel& building) { MarkWithoutPanel(building, building.UrethanePorts); }
void MarkScrewNailHolesWithoutPanel(BuildingModel& building) { MarkWithoutPanel(building, building.ScrewNailHoles); }
void MarkLiftingFixturesWithoutPanel(BuildingModel& building) { MarkWithoutPanel(building, building.LiftingFixtures); }

void PurgeRecordsWithoutPanel(BuildingModel& building) {
    // Each table is marked and purged before the next one. MarkWithoutPanel keeps earlier marks,
    // so a record that arrives here with mark 1 reaches the purge even if its panel exists.
    MarkPanelFramesWithoutPanel(building);
    PurgeMarkedPanelFrames(building);
    MarkUrethanePortsWithoutPanel(building);
    PurgeMarkedUrethanePorts(building);
    MarkScrewNailHolesWithoutPanel(building);
    PurgeMarkedScrewNailHoles(building);
    MarkLiftingFixturesWithoutPanel(building);
    PurgeMarkedLiftingFixtures(building);
}

void FlagKerabaAreasWithoutFace(BuildingModel& building) {
    auto& t = building.KerabaAreas;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        if (t[i].OwnKind != kKindKerabaArea) continue;
        const Integer face = t[i].Attr4;
        // The range is checked before narrowing to Word, since 65537 would otherwise turn into 1
        // and could match a face that has nothing to do with the area.
        const bool exists = face >= 0 && face <= 65535 && FaceNoExists(building, static_cast<Word>(face));
        // The flag is taken back when the face exists, so the pass can be repeated after faces
        // change.
        if (exists) t[i].Flags = t[i].Flags & ~kFlagOrphan;
        else t[i].Flags = t[i].Flags | kFlagOrphan;
    }
}

int32_t MarkTaruInRegion(BuildingModel& building, const TRoofKindSet& Kinds, Word FaceNo,
                         std::span<const TPoint2D> Region) {
    auto& t = building.Taru;
    int32_t n = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TTaruRec r = t[i];
        if (!KindIn(Kinds, r.Kind) || r.FaceNo != FaceNo) continue;
        // Both ends must be in the region; a rafter crossing the boundary is neither marked nor
        // shortened. One that was marked before is counted again.
        if (InRegion(r.P1, Region) && InRegion(r.P2, Region)) {
            t[i].Mark = 1;
            ++n;
        }
    }
    return n;
}

int32_t ClearRoofBoardsInRegion(BuildingModel& building, const TRoofKindSet& Kinds, Word FaceNo,
                                std::span<const TPoint2D> Region) {
    auto& t = building.RoofBoards;
    int32_t n = 0;
    const int32_t edges = static_cast<int32_t>(Region.size());
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TRoofBoardRec r = t[i];
        if (!KindIn(Kinds, r.Kind) || r.FaceNo != FaceNo) continue;
        const bool in1 = InRegion(r.P1, Region), in2 = InRegion(r.P2, Region);
        if (in1 && in2) {
            t[i].Mark = 1;
            ++n;
            continue;
        }
        // With both ends outside, the board stays whole even where its middle passes through the
        // region.
        if (in1 == in2 || edges < 2) continue;
        const TPoint2D out = in1 ? r.P2 : r.P1;
        const double len = Pt_Dist(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
        TPoint2D inside = in1 ? r.P1 : r.P2;
        for (int32_t j = 0; j < edges; ++j) {
            // The modulo joins the last corner to the first, so an open region is walked all the
            // way round.
            const TPoint2D a = Region[size_t(j)], b = Region[size_t((j + 1) % edges)];
            TPoint2D x;
            if (Seg_Cross(r.P1, r.P2, a, b, x) != 3) continue;
            // A crossing at the inside end is as far from the outer end as the board is long, so
            // it is passed over. Without any usable crossing the end stays where it was.
            if (LessEps(Pt_Dist(out.X, out.Y, x.X, x.Y), len, 1e-4)) inside = x;
        }
        // The end inside the region moves to the crossing and the outer part survives. A board
        // from X 0 (inside) to 1000 with the boundary at 400 then runs from 400 to 1000. It is not
        // counted in the result.
        if (in1) r.P1 = inside;
        else r.P2 = inside;
        t[i] = r;
    }
    return n;
}
