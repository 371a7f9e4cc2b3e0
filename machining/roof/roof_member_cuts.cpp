// Plan helpers shared by the builders of the sloped roof members.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_kinds.h"

// Supplies small independent steps for sloped-member builders: testing and tidying outlines,
// offsetting segments, widening a crossing, filling the cut and hole tables, and finding supports
// under a point. Results go back through reference arguments or into the build's own tables, and
// no state is kept between calls. The two support searches share one walk over the member tables,
// whose callback decides when to stop. Plan outlines are handled as closed rings, with the first
// point repeated at the end.
bool RayCrossesOutline(bool Down, const TPoint2D& Start, std::span<const TPoint2D> Points, double Length) {
    const TPoint2D end = Pt_Polar(Start, Down ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2, Length);
    for (size_t i = 0; i + 1 < Points.size(); ++i) {
        TPoint2D c{};
        // A ray is often started at a corner of the outline itself, so a crossing at the start
        // point does not count.
        if (Seg_Cross(Start, end, Points[i], Points[i + 1], c) == 3 && !Pt_IsNear(c, Start)) return true;
    }
    return false;
}

// Works in place and lowers Count; slots past the new Count keep old values. Only neighbours are
// compared, so a closing point equal to the first one survives.
void RemoveRepeatedPoints(int& Count, std::span<TPoint2D> Points) {
    int i = 0;
    while (i < Count - 1) {
        const TPoint2D& a = Points[size_t(i)];
        const TPoint2D& b = Points[size_t(i + 1)];
        if (EqualEps(a.X, b.X, 1e-4) && EqualEps(a.Y, b.Y, 1e-4)) {
            // The index stays where it is after a removal, so a run of equal points shrinks to
            // one: A, A, A, B becomes A, A, B and then A, B.
            for (int j = i + 1; j < Count - 1; ++j) Points[size_t(j)] = Points[size_t(j + 1)];
            --Count;
        } else {
            ++i;
        }
    }
}

// P must lie off the segment's line. The sign from Pt_Side turns the segment's direction by 90
// degrees toward P, and a sign of 0 would leave a shift along the segment itself.
void OffsetSegmentToward(const TPoint2D& P, TSegment2D& Segment, double Distance) {
    const double theta = Pt_Angle(Segment.P1.X, Segment.P1.Y, Segment.P2.X, Segment.P2.Y);
    const int side = Pt_Side(Segment.P1.X, Segment.P1.Y, Segment.P2.X, Segment.P2.Y, P.X, P.Y);
    Segment = Seg_OffsetByAngle(Segment, theta + side * std::numbers::pi / 2, Distance);
}

// Low and High come in as a starting span and go out widened to where the two members' edges
// really cross. For other kinds than hips and valleys the span grows along one plan axis, chosen
// by the direction of A.
void WidenCrossingSpan(const TPoint2D& A0, const TPoint2D& A1, const TPoint2D& B0, double WidthA, const TPoint2D& B1,
                       double WidthB, TPoint2D& Low, TPoint2D& High, Byte RoofKind) {
    std::array<TPoint2D, 5> a{}, b{};
    MemberOutline(A0, A1, WidthA, a, 0, 0);
    MemberOutline(B0, B1, WidthB, b, 0, 0);
    const bool alongY = EqualEps(A0.X, A1.X, 1e-4);
    const bool hip = RoofKind == kKindSumigi || RoofKind == kKindTanigi;
    // Low changes during the loop, so its starting value is kept as the fixed reference point.
    const TPoint2D r = Low;
    auto dist = [](const TPoint2D& p, const TPoint2D& q) { return Pt_Dist(p.X, p.Y, q.X, q.Y); };
    auto take = [&](TPoint2D x) {
        if (hip) {
            x = Pt_ProjectOnLine(B0, B1, x);
            // The reference splits the line: a crossing nearer B0 can move Low, the rest can move
            // High. With the reference 5000 from B0, crossings at 4200 and 5900 give exactly those
            // two limits, provided they lie farther out than the current ones.
            if (dist(B0, r) > dist(B0, x)) {
                if (dist(r, Low) < dist(r, x)) Low = x;
            } else if (dist(r, High) < dist(r, x)) {
                High = x;
            }
        } else if (alongY) {
            if (x.X < Low.X) Low.X = x.X;
            if (x.X > High.X) High.X = x.X;
        } else {
            if (x.Y < Low.Y) Low.Y = x.Y;
            if (x.Y > High.Y) High.Y = x.Y;
        }
    };
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        TPoint2D c{};
        for (size_t j = 0; j + 1 < b.size(); ++j)
            if (Seg_Cross(a[i], a[i + 1], b[j], b[j + 1], c) == 3) take(c);
        // The centre line of B is tested as well as its edges.
        if (Seg_Cross(a[i], a[i + 1], B0, B1, c) == 3) take(c);
    }
    // The crossings found lie on the edges of B, half a width off its axis, so the results are
    // brought back onto the axis.
    Low = Pt_ProjectOnLine(B0, B1, Low);
    High = Pt_ProjectOnLine(B0, B1, High);
}

bool AddSlopedCutItem(TKakoBuild& Build, int Kind, Byte Flag1, Byte Flag2, const TPoint2D& P1, const TPoint2D& P2) {
    TSlopedBlock& s = Build.Kako.SlopedBlock;
    // Kind is stored in one byte, so a value outside 0 to 255 throws before the table is touched.
    if (Kind < 0 || Kind > 255) throw ERangeError("Range check error");
    if (s.CutCount >= TFixedTable<TSlopedCut, 1, 50>::High) {
        // A full table is reported; the items already there stay whole.
        Build.AddResult(BuildFailed);
        return false;
    }
    s.Cuts[++s.CutCount] = {static_cast<Byte>(Kind), Flag1, Flag2, P1, P2};
    return true;
}

// Adds to the Count already reached by the caller. A missing master or unknown code adds nothing.
void AppendHardwareHoles(Integer Code, const TPoint2D& Centre, int& Count, std::span<TPoint2D> Holes) {
    TMetalData hw;
    if (!gMastBeamMetal || !gMastBeamMetal->CopyOfCode(hw, Code)) return;
    // Holes are mirrored with the side of the centre: an offset of 30 puts the hole at -8000 for a
    // centre at -5000 and at 8000 for one at 5000. A centre at 0 counts as positive.
    const double side = Centre.X < 0 ? -1 : 1;
    const int n = hw.GetInt(5);
    for (int k = 0; k < n; ++k) {
        const TPoint3D p = hw.GetPosB(k);
        // Thrown before writing; holes added earlier remain and Count covers them.
        if (Count < 0 || size_t(Count) >= Holes.size()) throw ERangeError("Range check error");
        Holes[size_t(Count)] = {Centre.X + side * Mul100(p.X), Centre.Y + Mul100(p.Y)};
        ++Count;
    }
}

namespace {

// Every member of the bases and (for the roof framing table) kinds given,
// with its snapshot.
template <class F>
void ForMembers(const BuildingModel& m, std::initializer_list<int> Bases, bool PointSupports, F&& Each) {
    // A callback returning true ends the whole walk, including the bases not yet visited.
    for (int base : Bases) {
        const int32_t count = base == kBaseColumn ? m.Columns.Count()
                              : base == kBaseTuka ? m.Tuka.Count()
                              : base == kBaseBeam ? m.Beams.Count()
                                                  : m.Rosu.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(m, OfsAddress(base, i), info);
            if (base == kBaseRosu && info.Kind != kKindMunagi && info.Kind != kKindMoya) continue;
            if (Each(base, info)) return;
        }
    }
    (void)PointSupports;
}

}  // namespace

bool PointOverSupport(const BuildingModel& Building, const TPoint2D& P, double Level) {
    bool found = false;
    ForMembers(Building, {kBaseColumn, kBaseBeam, kBaseTuka, kBaseRosu}, true, [&](int base, const TBuzaiInfoRec& info) {
        const bool post = base == kBaseColumn || base == kBaseTuka;
        // Braced lists copy the packed fields rather than bind them.
        const double top = std::max({info.ZTopS, info.ZTopE});
        // For a post the two top values are the heights of its two ends, so the smaller is its
        // foot. A lying member uses the bottom at its start.
        const double bottom = post ? std::min({info.ZTopS, info.ZTopE}) : info.ZBotS;
        // Both limits are inclusive, so a point level with the top of a support still rests on it.
        if (!(LessEqEps(bottom, Level, 1e-4) && LessEqEps(Level, top, 1e-4))) return false;
        std::array<TPoint2D, 5> o{};
        if (post) PointMemberOutline(info.P1, o, info.W, info.H, info.Angle);
        else MemberOutline(info.P1, info.P2, info.W, o, 0, 0);
        o[4] = o[0];
        found = Poly_PointInside(P, o.data(), 4) == 3;
        return found;
    });
    return found;
}

// X and Y are snapped independently, so Dst may take its Y from one member and its X from another.
// An axis with no candidate keeps the value of Src.
void SnapToSupportAxes(const BuildingModel& Building, const TPoint2D& Src, TPoint2D& Dst, double HighLevel,
                       double LowLevel, double Width) {
    Dst = Src;
    // The starting distance is also a limit: a member whose nearer end is 999900 or more away is
    // ignored.
    double bestX = Mul100(9999), bestY = bestX, levelX = bestX, levelY = bestX;
    ForMembers(Building, {kBaseBeam, kBaseRosu}, false, [&](int, const TBuzaiInfoRec& info) {
        const double h = info.ZTopS;
        if (!(LessEqEps(LowLevel, h, 1e-4) && LessEqEps(h, HighLevel, 1e-4))) return false;
        double side = 0, before = 0, after = 0;
        Pt_LineRelPos(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y, Src.X, Src.Y, side, before, after);
        // Only the sideways distance is tested; a point beyond the member's ends still qualifies.
        if (!(std::fabs(side) < Width / 2)) return false;
        const double d = std::min(Pt_Dist(Src.X, Src.Y, info.P1.X, info.P1.Y), Pt_Dist(Src.X, Src.Y, info.P2.X, info.P2.Y));
        const double e = std::fabs(HighLevel - h);
        // The angle is compared in tenths of a degree, so 0 and 180 degrees both count as running
        // along X and fix Y. Any other direction fixes X.
        const bool alongX = RadToDeg10(Pt_Angle(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y)) % 1800 == 0;
        double& best = alongX ? bestY : bestX;
        double& level = alongX ? levelY : levelX;
        // The nearest member end wins, and at equal distance the member whose top is closer to
        // HighLevel.
        if (d < best || (EqualEps(d, best, 1e-4) && e < level)) {
            best = d, level = e;
            if (alongX)
                Dst.Y = info.P1.Y;
            else
                Dst.X = info.P1.X;
        }
        // Never stops early, because a later member may be nearer.
        return false;
    });
}
