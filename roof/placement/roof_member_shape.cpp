/*
 * Rebuilds the plan outlines kept beside the roof framing members and flags the walls around them.
 * One entry point works on a single record, the other finds the records by level and centre line,
 * refreshes their outlines and then marks the walls at both the old and the new place. Walls are
 * only flagged here; moving them is left to a later refit.
 */
#include "roof/placement/roof_member_shape.h"

#include <array>

#include "core/shapes/point_helpers.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "roof/placement/walls_after_member.h"

void UpdateRosuShape(BuildingModel& building, int32_t Index, bool NewMember) {
    BuildingModel& m = building;
    const TRosuRec r = m.Rosu[Index];
    std::array<TPoint2D, 5> ring{};
    MemberOutline(r.P1, r.P2, r.Width, ring, 0, 0);
    TRosuExtRec ext{};
    ext.OwnerID = r.ID;
    // Plain kinds: four corners, the closing point after them.
    ext.PointCount = 4;
    for (size_t k = 0; k < ring.size(); ++k) ext.Outline.set(k, ring[k]);
    m.Rosu.Par(Index) = ext;
    // Old and new place are passed alike; only the old depth of -1 keeps MarkWallsAtMember from
    // taking this as no change.
    if (NewMember)
        MarkWallsAtMember(building, r.Floor, r.P1, r.P2, false, r.Z1, -1, r.Width, r.P1, r.P2, r.Z1, r.Depth, r.Width);
}

void UpdateRoofMemberShapeAt(BuildingModel& building, Byte Level, const TPoint2D& NewStart, const TPoint2D& NewEnd,
                             Double NewWidth, Double NewDepth, Double NewTop, const TPoint2D& OldStart,
                             const TPoint2D& OldEnd, Double OldWidth, Double OldDepth, Double OldTop) {
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Floor != Level) continue;
        // A member counts whichever way round its ends are stored.
        bool same = (Pt_Near(r.P1, NewStart) && Pt_Near(r.P2, NewEnd)) ||
                    (Pt_Near(r.P1, NewEnd) && Pt_Near(r.P2, NewStart));
        if (same) UpdateRosuShape(building, i, false);
    }
    MarkWallsAtMember(building, Level, OldStart, OldEnd, false, OldTop, OldDepth, OldWidth, NewStart, NewEnd, NewTop,
                      NewDepth, NewWidth);
}
