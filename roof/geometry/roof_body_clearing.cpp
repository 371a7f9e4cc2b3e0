/*
 * Clears the building model of what lies on or under one roof body. The first passes only set
 * marks or shorten struts, and the purges run after them, so record numbers hold still while a
 * table is being walked. One copy of the body's record supplies the outline, storey and ID that
 * the tests use: plan points are tested against a closed ring, and face members are matched by
 * storey and face number. Parts that hang on roof panels are marked only once the panels are
 * purged, and the post snapshot is rebuilt from the struts that remain.
 */
#include "roof/geometry/roof_body_clearing.h"

#include <algorithm>
#include <vector>

#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr Byte kRidge = 17, kPurlin = 18;

struct TOutline {
    std::vector<TPoint2D> Ring;  // closed
    bool Inside(const TPoint2D& P) const {
        // The last ring entry repeats the first, so the corner count is one less than the size. An
        // empty ring gives -1, and with fewer than three corners no point counts as inside.
        const int32_t n = static_cast<int32_t>(Ring.size()) - 1;
        return n >= 3 && Poly_PointInside(P, Ring.data(), n) != 0;
    }
};

TOutline BodyOutline(const TRoofBodyRec& B) {
    TOutline o;
    // The stored count is clamped to 0..50 before it indexes the outline, and the closing point is
    // added here rather than read from the record.
    const int32_t n = std::clamp<Integer>(Integer(B.PointCount), 0, 50);
    for (int32_t i = 0; i < n; ++i) o.Ring.push_back(B.Outline[size_t(i)]);
    if (!o.Ring.empty()) o.Ring.push_back(o.Ring.front());
    return o;
}

// Takes one storey off each strut concerned and marks it when none is left. For Storey 2, a strut
// from 1 to 3 becomes 1 to 2 and stays, while one from 2 to 3 becomes 2 to 2 and is marked. Marked
// struts remain in the table until PurgeMarkedTuka runs.
void ClearStruts(BuildingModel& building, const TOutline& O, Byte Storey) {
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        if (t.Floor1 > Storey) continue;
        // A strut that ends above Storey qualifies at once. One that ends on Storey depends on its
        // head: if it also starts there, the head offset must be 0 or more within 1e-4, otherwise
        // HeadWins must be set.
        bool considered = Storey < t.Floor2;
        if (!considered && Storey == t.Floor2)
            considered = t.Floor1 == t.Floor2 ? LessEqEps(0, t.Z2, 1e-4) : t.HeadWins != 0;
        if (!considered || !O.Inside(t.Pos)) continue;
        t.Floor2 = static_cast<Byte>(t.Floor2 - 1);
        // The head offset counts from the level of the top storey, so the old value means nothing
        // once Floor2 has changed.
        t.Z2 = 0;
        if (t.Floor1 >= t.Floor2) t.Mark = 1;
        m.Tuka[i] = t;
    }
}

}  // namespace

void ClearRoofBodyMembers(BuildingModel& building, Integer RoofBody, bool WithFaceMembers) {
    BuildingModel& m = building;
    // A number outside 1..Count leaves the model and the post snapshot as they were.
    if (RoofBody < 1 || RoofBody > m.RoofBodies.Count()) return;
    const TRoofBodyRec body = m.RoofBodies[RoofBody];
    const Byte storey = body.Floor;
    const TOutline o = BodyOutline(body);

    for (int32_t i = 1; i <= m.RoofOpenings.Count(); ++i) {
        const TRoofOpeningRec r = m.RoofOpenings[i];
        const int32_t n = std::clamp<Integer>(Integer(r.PointCount), 0, 50);
        for (int32_t k = 0; k < n; ++k)
            if (o.Inside(r.Outline[size_t(k)])) {
                m.RoofOpenings[i].Mark = 1;
                break;
            }
    }
    if (gRoofSettings.RoofMemberDeletion) {
        ClearStruts(building, o, storey);
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            const TRosuRec r = m.Rosu[i];
            if ((r.Kind == kRidge || r.Kind == kPurlin) && r.Floor == storey && (o.Inside(r.P1) || o.Inside(r.P2)))
                m.Rosu[i].Mark = 1;
        }
    }
    if (WithFaceMembers) {
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
            const TRoofFaceRec face = m.RoofFaces[f];
            // Rafters, boards and panels carry a storey and a face number but are not matched by
            // body ID, so the body's faces are the link to them.
            if (face.Floor != storey || face.RoofBodyID != body.ID) continue;
            for (int32_t i = 1; i <= m.Taru.Count(); ++i)
                if (m.Taru[i].Mark == 0 && m.Taru[i].Floor == storey && m.Taru[i].FaceNo == face.FaceNo) m.Taru[i].Mark = 1;
            for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i)
                if (m.RoofBoards[i].Mark == 0 && m.RoofBoards[i].Floor == storey && m.RoofBoards[i].FaceNo == face.FaceNo)
                    m.RoofBoards[i].Mark = 1;
            for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
                if (m.Ropl[i].Mark == 0 && m.Ropl[i].Floor == storey && m.Ropl[i].FaceNo == face.FaceNo) m.Ropl[i].Mark = 1;
        }
    }
    for (int32_t i = 1; i <= m.RoofWalls.Count(); ++i) {
        const TRoofWallRec r = m.RoofWalls[i];
        if (r.Floor == storey && (o.Inside(r.Seg1.P1) || o.Inside(r.Seg1.P2))) m.RoofWalls[i].Mark = 1;
    }
    // The regions of this body only: every other body of the storey keeps its own.
    for (int32_t i = 1; i <= m.RoofRegions.Count(); ++i) {
        const TRoofRegionRec r = m.RoofRegions[i];
        if (r.Floor == storey && r.RoofBodyID == body.ID) m.RoofRegions[i].Mark = 1;
    }

    PurgeMarkedRoofOpenings(m);
    PurgeMarkedTuka(m, true);
    PurgeMarkedRosu(m);
    if (WithFaceMembers) {
        // The panels have to be gone before the marking calls below, which look for parts whose
        // panel no longer exists.
        PurgeMarkedTaru(m);
        PurgeMarkedRoofBoards(m);
        PurgeMarkedRopl(m);
        // What hung on the panels gone (the layer panels share their base's frame).
        MarkPanelFramesWithoutPanel(building);
        MarkUrethanePortsWithoutPanel(building);
        MarkScrewNailHolesWithoutPanel(building);
        MarkLiftingFixturesWithoutPanel(building);
        PurgeMarkedPanelFrames(m);
        PurgeMarkedUrethanePorts(m);
        PurgeMarkedScrewNailHoles(m);
        PurgeMarkedLiftingFixtures(m);
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
            const TRoofFaceRec face = m.RoofFaces[f];
            if (face.Floor != storey || face.RoofBodyID != body.ID) continue;
            for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
                TKerabaAreaRec a = m.KerabaAreas[i];
                // An area names its face in Attr4 and carries its mark as a bit in Flags, so the
                // bit is or-ed in and the other flags survive.
                if (a.OwnKind == kKindKerabaArea && a.Attr4 == Integer(face.FaceNo)) {
                    a.Flags |= kFlagMarked;
                    m.KerabaAreas[i] = a;
                }
            }
        }
        DeleteMarked_KerabaRegions(m);
    }
    PurgeMarkedRoofWalls(m);
    PurgeMarkedRoofRegions(m);
    // Has to follow the strut purge: a snapshot taken earlier would still list struts that are
    // gone and heads that have been lowered.
    BuildPostSnapshot(building, storey);
}
