/*
 * Finds the straight strip that joins two point members and returns it as three parallel lines:
 * right edge, centre and left edge, seen from the first member to the second. Each identifier is
 * loaded into a ring, the ring corners are projected onto the line between the centres, and the
 * projections give the strip's length and width. Lines is both input and output, because its
 * middle entry supplies the position of an end that has no member.
 */
#include "model/outlines/member_pair.h"

#include <algorithm>
#include <cmath>

#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_bases.h"

namespace {

constexpr Double kEps = 1e-4;

struct TPointMember {
    bool Present = false;
    TPoint2D Pos;
    TPoint2D Ring[5];
};

bool IsPointMemberBase(Integer OfsID) {
    const int base = static_cast<int>(OfsID / kOfsBaseStep);
    return base == kBaseColumn || base == kBaseTuka;
}

bool LoadPointMember(const BuildingModel& Building, Integer OfsID, TPointMember& M) {
    // Identifier 0 is a valid free end: the load succeeds with Present left false.
    if (OfsID == 0) return true;
    if (!IsPointMemberBase(OfsID)) return false;
    if (ResolveMemberId(Building, OfsID) < 1) return false;
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    M.Present = true;
    M.Pos = info.P1;
    PointMemberOutline(info.P1, M.Ring, info.W, info.H, info.Angle);
    return true;
}

}  // namespace

bool MemberPairPolygon(const BuildingModel& Building, Integer OfsID1, Integer OfsID2, std::array<TSegment2D, 3>& Lines,
                       Byte Mode) {
    (void)Mode;
    TPointMember a, b;
    if (!LoadPointMember(Building, OfsID1, a) || !LoadPointMember(Building, OfsID2, b)) return false;
    if (!a.Present && !b.Present) return false;
    // Copied by value before Lines is overwritten at the end; every False return leaves Lines as
    // the caller passed it.
    const TPoint2D pa = a.Present ? a.Pos : Lines[1].P1;
    const TPoint2D pb = b.Present ? b.Pos : Lines[1].P2;
    const Double len = std::hypot(pb.X - pa.X, pb.Y - pa.Y);
    if (len < kEps) return false;
    const TPoint2D u{(pb.X - pa.X) / len, (pb.Y - pa.Y) / len};
    const TPoint2D n{-u.Y, u.X};  // left of the line, Y up
    auto along = [&](const TPoint2D& p) { return (p.X - pa.X) * u.X + (p.Y - pa.Y) * u.Y; };
    auto across = [&](const TPoint2D& p, const TPoint2D& c) {
        return std::fabs((p.X - c.X) * n.X + (p.Y - c.Y) * n.Y);
    };
    // The span runs from the far face of the first member to the near face
    // of the second; its width is the narrower member's, so it meets both.
    Double start = 0, end = len, half = -1;
    for (int i = 0; i < 4; ++i) {
        if (a.Present) {
            start = i == 0 ? along(a.Ring[i]) : std::max(start, along(a.Ring[i]));
        }
        if (b.Present) {
            end = i == 0 ? along(b.Ring[i]) : std::min(end, along(b.Ring[i]));
        }
    }
    for (const TPointMember* m : {&a, &b}) {
        if (!m->Present) continue;
        Double h = 0;
        for (int i = 0; i < 4; ++i) h = std::max(h, across(m->Ring[i], m->Pos));
        half = half < 0 ? h : std::min(half, h);
    }
    // Members that touch or overlap leave no strip. For squares of 120 and 105, unrotated and 3640
    // apart along X, start is 60, end 3587.5 and half 52.5.
    if (end - start <= kEps) return false;
    auto at = [&](Double t, Double s) {
        return TPoint2D{pa.X + u.X * t + n.X * s, pa.Y + u.Y * t + n.Y * s};
    };
    Lines[0] = {at(start, -half), at(end, -half)};
    Lines[1] = {at(start, 0), at(end, 0)};
    Lines[2] = {at(start, half), at(end, half)};
    return true;
}
