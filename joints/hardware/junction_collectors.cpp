/*
 * Finds which members meet a host by testing plan position against its outline and then comparing
 * heights. The collectors walk the model tables and pass each hit to the junction list, as a point
 * along a line host or as a height range on a face of a post; hips and valleys go to the separate
 * roof-crossing list. The partner finders use similar tests but stop at the first match in table
 * order and return its number. Outlines are rings of five points whose last repeats the first,
 * since edges are read as pairs of neighbouring points.
 */
#include "joints/hardware/junction_collectors.h"

#include "joints/hardware/placement_lists.h"

#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Cardinal kDeletedBits = 0x800 | 0x1000;
constexpr double kEps = 1e-4;

// Compares two vertical spans given by top and depth; touching counts. A top of 100 with depth 30
// and a top of 70 with depth 20 meet at 70 and overlap.
bool Overlap(double top1, double depth1, double top2, double depth2) {
    return top1 - depth1 <= top2 && top2 - depth2 <= top1;
}

// Projects P onto the centre line and measures from A. With A at (0,0) and B at (1000,0), the
// point (300,50) gives 300. A line of no length gives 0, which avoids dividing by zero.
double Along(const THostShape& H, const TPoint2D& P) {
    const double dx = H.B.X - H.A.X, dy = H.B.Y - H.A.Y, len = std::hypot(dx, dy);
    return len < kEps ? 0 : ((P.X - H.A.X) * dx + (P.Y - H.A.Y) * dy) / len;
}

// Tests one member against the host and records at most one of its ends. The start is tried first,
// so it wins when both ends lie in the outline.
void Candidate(const BuildingModel& Building, int Scheme, const THostShape& H, Integer Id, bool IsBeamOrRoof,
               TJunctionList& List) {
    if (Id == H.Host) return;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Id, m);
    const TPoint2D* ring = H.Outline.data();
    Byte end = 0;
    if (Poly_PointInside(m.P1, ring, 4) >= 2) end = 0;
    else if (Poly_PointInside(m.P2, ring, 4) >= 2) end = 1;
    else return;
    const TPoint2D p = end == 0 ? m.P1 : m.P2;
    // Height is taken at the end that was found, since a sloping member's two tops differ.
    const double top = end == 0 ? m.ZTopS : m.ZTopE;
    if (!Overlap(top, m.H, H.Top, H.Second)) return;
    const uint8_t locked = ((end == 0 ? m.EndFlagsS : m.EndFlagsE) & 1u) ? 1 : 0;
    TJunctionKinds kinds;
    kinds.Bit8 = true;
    kinds.Bit2 = Id / kOfsBaseStep == kBaseBeam && ListHolds(H.CarryingBeams, Id);
    if (!H.IsPoint()) {
        // Only the two long sides of a line host accept a member. An end inside the outline but on
        // neither side is dropped.
        int slot = -1;
        if (Pt_OnSegment(p, H.Outline[0], H.Outline[1])) slot = 0;
        else if (Pt_OnSegment(p, H.Outline[2], H.Outline[3])) slot = 1;
        if (slot < 0) return;
        AddJunctionPoint(Building, Scheme, Id, slot, top - H.Top, Along(H, p), locked, kinds, 0, end, {}, List);
        return;
    }
    // Where a beam rests on the column, a beam or roof member with a higher top does not join the
    // column's faces. Sills and sleepers arrive with the flag false and skip this test.
    if (IsBeamOrRoof && H.ColumnTop && H.Top < top - kEps) return;
    int face = -1;
    // The square outline is tried only after all four faces of the real outline have failed, and
    // the face number keeps the same meaning in both.
    for (const auto* o : {&H.Outline, &H.SquareOutline})
        for (int k = 0; k < 4 && face < 0; ++k)
            if (Pt_OnSegment(p, (*o)[size_t(k)], (*o)[size_t(k + 1)])) face = k;
    if (face < 0) return;
    const double bottom = H.Top - H.Second;
    // Marks a member whose underside is level with the post's foot. With the foot at 300, a member
    // with top 420 and height 120 has its underside at 300 and is marked; its range above the foot
    // is then 0 to 120.
    const uint8_t mark = std::fabs(bottom - (top - m.H)) < 10 ? 1 : 0;
    AddJunctionRange(Building, Scheme, Id, face, (top - bottom) - m.H, top - bottom, locked, kinds, mark, end, {},
                     List);
}

// A hip or valley passing over the host's centre line with the host's top
// inside the member's vertical thickness there.
void RoofCrossing(const BuildingModel& Building, const THostShape& H, Integer Id) {
    if (!H.RoofCrossings || H.IsPoint()) return;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Id, m);
    TPoint2D x;
    if (Seg_Cross(m.P1, m.P2, H.A, H.B, x) != 3) return;
    const TPoint2D* ring = H.Outline.data();
    // A member with an end in the host stops there and does not pass over it.
    if (Poly_PointInside(m.P1, ring, 4) >= 2 || Poly_PointInside(m.P2, ring, 4) >= 2) return;
    double zs = 0, ze = 0;
    GetMemberHeights(Building, Id, 2, zs, ze);
    const double top = InterpolateAlongSegment(m.P1.X, m.P1.Y, zs, m.P2.X, m.P2.Y, ze, x.X, x.Y);
    const double plan = std::hypot(m.P2.X - m.P1.X, m.P2.Y - m.P1.Y);
    if (plan < kEps) return;
    // Converts the height square to the slope into a vertical thickness. A rise of 2000 over a
    // plan length of 4000 gives s = 5, and sqrt(125) / 10 is about 1.118, so a height of 100
    // becomes 112 after rounding.
    const double s = (ze - zs) / (plan / 10);
    const double thick = static_cast<double>(RoundHalfUp(std::sqrt(s * s + 100) * m.H / 10));
    if (LessEqEps(top - thick, H.Top, kEps) && LessEps(H.Top, top, kEps)) H.RoofCrossings->Add(0, x, Along(H, x));
}

}  // namespace

// A column holds its position in both A and B, so its length is 0. Line hosts of 100 or less are
// also treated as points.
bool THostShape::IsPoint() const { return std::hypot(A.X - B.X, A.Y - B.Y) <= 100; }

// Table order matters, because the first member to reach a slot occupies it and a later one at the
// same place opens another item. Deletion flags are tested for sills and beams only. Addresses are
// built from the record's ID and not from its table index.
void CollectHorizontalJunctions(const BuildingModel& md, int Scheme, const THostShape& H, TJunctionList& List) {
    for (int32_t i = 1; i <= md.Sills.Count(); ++i) {
        const TSillRec r = md.Sills[i];
        if ((r.Flags & kDeletedBits) == 0) Candidate(md, Scheme, H, OfsAddress(kBaseSill, r.ID), false, List);
    }
    for (int32_t i = 1; i <= md.Sleepers.Count(); ++i)
        Candidate(md, Scheme, H, OfsAddress(kBaseSleeper, md.Sleepers[i].ID), false, List);
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const TBeamRec r = md.Beams[i];
        if ((r.Flags & kDeletedBits) == 0) Candidate(md, Scheme, H, OfsAddress(kBaseBeam, r.ID), true, List);
    }
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind == kKindMunagi || r.Kind == kKindMoya || r.Kind == kKindNoboriBari)
            Candidate(md, Scheme, H, OfsAddress(kBaseRosu, r.ID), true, List);
        else if (r.Kind == kKindSumigi || r.Kind == kKindTanigi)
            RoofCrossing(md, H, OfsAddress(kBaseRosu, r.ID));
    }
}

void CollectColumnJunctions(const BuildingModel& md, int Scheme, const THostShape& H, TJunctionList& List) {
    if (H.IsPoint()) return;
    // Shared by columns and struts, so both go through the same position and height tests.
    auto visit = [&](Integer id) {
        if (id == H.Host) return;
        TBuzaiInfoRec c;
        GetMemberInfo(md, id, c);
        if (Poly_PointInside(c.P1, H.Outline.data(), 4) != 3) return;
        double top = 0, bottom = 0;
        GetMemberHeights(md, id, 0, top, bottom);
        int slot = -1;
        // For a host with top 3000 and depth 300, a column foot at 2995 takes slot 3 and a column
        // top at 2705 takes slot 2. A column passing through at other heights takes neither and is
        // left out.
        if (std::fabs(bottom - H.Top) < 10) slot = 3;
        else if (std::fabs(top - (H.Top - H.Second)) < 10) slot = 2;
        if (slot < 0) return;
        const Byte end = slot == 3 ? 0 : 1;
        const uint8_t locked = ((end == 0 ? c.EndFlagsS : c.EndFlagsE) & 1u) ? 1 : 0;
        TKanaRec k{};
        CopyKanaRec(md, end == 0 ? c.JointNoS : c.JointNoE, k);
        // The joint record's offsets are added before projecting, so the junction lies where the
        // joint was shifted to and not at the column's own position.
        const TPoint2D at{c.P1.X + k.Real145, c.P1.Y + k.Real153};
        TJunctionKinds kinds;
        kinds.Bit8 = true;
        kinds.Bit4 = id / kOfsBaseStep == kBaseColumn && ListHolds(H.WallChangeColumns, id);
        AddJunctionPoint(md, Scheme, id, slot, 0, Along(H, at), locked, kinds, 0, end, {}, List);
    };
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec r = md.Columns[i];
        if (r.ColmType == 12 || (r.Flags & kDeletedBits) != 0) continue;
        visit(OfsAddress(kBaseColumn, r.ID));
    }
    for (int32_t i = 1; i <= md.Tuka.Count(); ++i) visit(OfsAddress(kBaseTuka, md.Tuka[i].ID));
}

namespace {

// The end point on one of the two end cuts of a square-ended outline.
bool OnEndFace(const TPoint2D& P1, const TPoint2D& P2, double Width, const TPoint2D& End) {
    std::array<TPoint2D, 5> q{};
    MemberOutline(P1, P2, Width, q, 0, 0);
    q[4] = q[0];
    return Pt_OnSegment(End, q[1], q[2]) || Pt_OnSegment(End, q[3], q[4]);
}

// Works on table indexes throughout: the own record is skipped by index and an index is returned.
// Only the ID inside the record forms the address for the member lookup.
Integer SillTablePartner(const BuildingModel& md, int Base, int32_t Count, Integer OwnIndex, const TPoint2D& End,
                         double Top) {
    for (int32_t i = 1; i <= Count; ++i) {
        if (i == OwnIndex) continue;
        const TSillRec r = Base == kBaseSill ? md.Sills[i] : md.Sleepers[i];
        TBuzaiInfoRec m;
        GetMemberInfo(md, OfsAddress(Base, r.ID), m);
        if (OnEndFace(m.P1, m.P2, m.W, End) && std::fabs(m.ZTopS - Top) < 10) return i;
    }
    return 0;
}

}  // namespace

Integer FindSillEndPartner(const BuildingModel& Building, Integer OwnIndex, const TPoint2D& End, double Top) {
    return SillTablePartner(Building, kBaseSill, Building.Sills.Count(), OwnIndex, End, Top);
}

Integer FindSleeperEndPartner(const BuildingModel& Building, Integer OwnIndex, const TPoint2D& End, double Top) {
    return SillTablePartner(Building, kBaseSleeper, Building.Sleepers.Count(), OwnIndex, End, Top);
}

Integer FindBeamEndPartner(const BuildingModel& md, Integer OwnId, const TPoint2D& End, double Top) {
    TBuzaiInfoRec own;
    GetMemberInfo(md, OwnId, own);
    auto partner = [&](Integer id) {
        if (id == OwnId) return false;
        TBuzaiInfoRec m;
        GetMemberInfo(md, id, m);
        // In line: the directions differ by a whole number of half turns.
        const Extended r = FloatModTol(std::fabs(m.Angle - own.Angle), 1800, 1e-4);
        // Angles of 0 and 1800 leave a remainder of 0 and count as in line, so drawing direction
        // does not matter; a difference of 900 is rejected.
        if (std::fabs(static_cast<double>(r)) > 1e-4) return false;
        return OnEndFace(m.P1, m.P2, m.W, End) && std::fabs(m.ZTopS - Top) < 10;
    };
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const Integer id = OfsAddress(kBaseBeam, md.Beams[i].ID);
        if (partner(id)) return id;
    }
    // Reached only when no beam matched, so a beam takes precedence over a ridge or purlin at the
    // same end.
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        const Integer id = OfsAddress(kBaseRosu, r.ID);
        if (partner(id)) return id;
    }
    return 0;
}

Integer FindUpperColumn(const BuildingModel& md, Integer OwnIndex, const TPoint2D& Position,
                        const std::array<TPoint2D, 5>& Footprint, double Top) {
    (void)Position;

    // Builds the address from the table index, not the record's ID, which is why heights are read
    // through the index variant. A result of 0 means no match and lets the loops below continue.
    auto stands = [&](int Base, int32_t i, const TPoint2D& At) {
        const Integer index = OfsAddress(Base, i);
        if (index == OwnIndex || Poly_PointInside(At, Footprint.data(), 4) < 2) return Integer(0);
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(md, index, 0, top, bottom);
        return std::fabs(bottom - Top) < 10 ? index : Integer(0);
    };
    for (int32_t i = 1; i <= md.Columns.Count(); ++i)
        if (const Integer k = stands(kBaseColumn, i, md.Columns[i].Pos)) return k;
    for (int32_t i = 1; i <= md.Tuka.Count(); ++i)
        if (const Integer k = stands(kBaseTuka, i, md.Tuka[i].Pos)) return k;
    return 0;
}
