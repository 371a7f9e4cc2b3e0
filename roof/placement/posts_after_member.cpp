/*
 * Brings posts back into line after a horizontal member or a beam joint has changed.
 * UpdatePostsUnderMember marks columns and struts whose head or foot is affected, has the heights
 * recalculated from those marks and then clears them, while studs are shifted directly.
 * RefitPostsAtBeamJoint sets heads near a beam's underside exactly onto it and calls
 * OrientPostHardware for the joint that touches the beam. Heights are compared as absolute values
 * and stored relative to the record's storey.
 */
#include "roof/placement/posts_after_member.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/column_heights.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

// The first rule that holds gives the work mark: 1 refit the head, 2 the foot.
Byte PostMark(double F, double H, bool headLocked, bool footLocked, double T, double oldDepth, double N,
              double newDepth) {
    if (T - oldDepth == H && !headLocked) return 1;
    if (F == T && !headLocked) return 2;
    // The head lies inside the new member's depth: with N 30000 and newDepth 3000, heads above
    // 27000 up to and including 30000 are marked.
    if (LessEps(N - newDepth, H, 1e-4) && LessEqEps(H, N, 1e-4) && !headLocked) return 1;
    // For feet the bounds swap: 27000 itself is included and 30000 is not, since a foot at the new
    // top already stands on it.
    if (LessEqEps(N - newDepth, F, 1e-4) && LessEps(F, N, 1e-4) && !footLocked) return 2;
    // The post ran through the old member, reaching from below its top to above its underside.
    if (F < T && T - oldDepth < H && !headLocked) return 1;
    return 0;
}

// A stud's band has no width: its line meets the member's band when an end
// lies in it or the line crosses one of its edges.
bool LineMeetsBand(const TPoint2D& a, const TPoint2D& b, const TRing& band) {
    if (Poly_PointInside(a, band.data(), 4) != 0 || Poly_PointInside(b, band.data(), 4) != 0) return true;
    // Catches a line that passes right across with both ends outside; band[4] must repeat band[0]
    // to close the last edge.
    for (size_t k = 0; k < 4; ++k) {
        TPoint2D x;
        if (Seg_Cross(a, b, band[k], band[k + 1], x) == 3) return true;
    }
    return false;
}

}  // namespace

void UpdatePostsUnderMember(BuildingModel& building, Byte Level, const TPoint2D& Start, const TPoint2D& End,
                            Double Width, Double NewDepth, Double NewTop, Double OldDepth, Double OldTop,
                            Double CutAngle1, Double CutAngle2) {
    BuildingModel& m = building;
    const double base = m.LevelHeight(Level);
    const double T = base + OldTop, N = base + NewTop;
    TRing band{};
    MemberOutline(Start, End, Width, band, CutAngle1, CutAngle2);
    const auto footOnBand = [&band](const TPoint2D& Pos, Double W, Double D, Double Angle) {
        TRing foot{};
        PointMemberOutline(Pos, foot, W, D, Angle);
        return Poly_Overlap(foot.data(), 5, band.data(), 5) != 0;
    };
    bool marked = false;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        if (!footOnBand(c.Pos, c.Width, c.Depth, c.Angle)) continue;
        c.Mark = PostMark(m.LevelHeight(c.FloorLo) + c.Z1, m.LevelHeight(c.FloorHi) + c.Z2, c.HeadFlag != 0,
                          c.PostByte131 != 0, T, OldDepth, N, NewDepth);
        // The refit starts from the head reference: at the new underside it
        // finds the member also when it was raised clear of the old head.
        if (c.Mark == 1) c.Z2b = N - NewDepth - m.LevelHeight(c.FloorHi);
        marked = marked || c.Mark != 0;
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        if (!footOnBand(t.Pos, t.Width, t.Depth, t.Angle)) continue;
        t.Mark = PostMark(m.LevelHeight(t.Floor1) + t.Z1, m.LevelHeight(t.Floor2) + t.Z2, t.HeadWins != 0,
                          t.FootWins != 0, T, OldDepth, N, NewDepth);
        if (t.Mark == 1) t.SavedZ2 = N - NewDepth - m.LevelHeight(t.Floor2);
        marked = marked || t.Mark != 0;
        m.Tuka[i] = t;
    }
    // Studs: the sub-kind is the byte at offset 20, the length the double at
    // 81, the head the double at 105 with its copy at 113.
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec s = m.Hagara[i];
        if (s.FrameKind != kFrameMabashiraUke && s.FrameKind != kFrameMabashiraUke2) continue;
        if (!LineMeetsBand(s.P1, s.P2, band)) continue;
        const double lb = m.LevelHeight(s.FloorLo), head = lb + s.Z1, length = s.Depth;
        // A stud that ended at the old underside ends at the new one; one that stood on the old
        // top keeps its length: T 30000, N 30500 and length 4000 move its head from 34000 to
        // 34500.
        if (EqualEps(head, T - OldDepth, 1e-4)) s.Z1 = N - NewDepth - lb;
        else if (EqualEps(head - length, T, 1e-4)) s.Z1 = N + length - lb;
        else continue;
        s.Z2 = s.Z1;
        m.Hagara[i] = s;
    }
    // The recalculation works from the marks, so they are cleared only afterwards; it is skipped
    // when no post was marked.
    if (marked) RecalcMarkedColumnHeights(m);
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        c.Mark = 0;
        m.Columns[i] = c;
    }
    ClearTukaMarks(m);
}

void RefitPostsAtBeamJoint(BuildingModel& building, const TPoint2D& Point, Integer BeamA, Integer BeamB) {
    BuildingModel& m = building;
    struct TBeam {
        Integer Id;
        double Upper, Lower;
        TRing Band;
    };
    auto beam = [&](Integer id) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        TSegment2D line{};
        GetMemberLine(m, id, line);
        // The start heights stand for the whole beam, so one Upper and one Lower serve at every
        // point of it.
        TBeam b{id, info.ZTopS, info.ZBotS, {}};
        MemberOutline(line.P1, line.P2, info.W, b.Band, 0, 0);
        return b;
    };
    const TBeam a = beam(BeamA), b = beam(BeamB);
    auto inBand = [](const TPoint2D& p, const TBeam& x) { return Poly_PointInside(p, x.Band.data(), 4) != 0; };
    // Head and foot (absolute) of one post, written back through set.
    auto refit = [&](const TPoint2D& pos, double& head, double foot, Integer footJoint, Integer headJoint) {
        const bool inA = inBand(pos, a);
        // Heads less than 100 from either underside are drawn onto the beam over the post's
        // centre, BeamA first: with a.Lower 27000, a head at 26950 is near enough and one at 26900
        // is not. With the centre in neither band the head is kept.
        if (std::fabs(head - a.Lower) < 100 || std::fabs(head - b.Lower) < 100) {
            if (inA) head = a.Lower;
            else if (inBand(pos, b)) head = b.Lower;
        }
        const TBeam& on = inA ? a : b;
        // The head must already be drawn onto the underside, or the comparison at 1e-4 would miss
        // it. A foot on the beam wins, so at most one joint is turned per post.
        if (EqualEps(foot, on.Upper, 1e-4)) OrientPostHardware(building, footJoint, on.Id, pos);
        else if (EqualEps(head, on.Lower, 1e-4)) OrientPostHardware(building, headJoint, on.Id, pos);
    };
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        TRing foot{};
        PointMemberOutline(c.Pos, foot, c.Width, c.Depth, c.Angle);
        if (Poly_PointInside(Point, foot.data(), 4) != 3) continue;
        double head = m.LevelHeight(c.FloorHi) + c.Z2;
        refit(c.Pos, head, m.LevelHeight(c.FloorLo) + c.Z1, c.JointNo1, c.JointNo2);
        c.Z2 = head - m.LevelHeight(c.FloorHi);
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        TRing foot{};
        PointMemberOutline(t.Pos, foot, t.Width, t.Depth, t.Angle);
        if (Poly_PointInside(Point, foot.data(), 4) != 3) continue;
        double head = m.LevelHeight(t.Floor2) + t.Z2;
        refit(t.Pos, head, m.LevelHeight(t.Floor1) + t.Z1, t.JointNo1, t.JointNo2);
        t.Z2 = head - m.LevelHeight(t.Floor2);
        m.Tuka[i] = t;
    }
}

void OrientPostHardware(BuildingModel& building, Integer JointNo, Integer Beam, const TPoint2D& Point) {
    const Integer k = FindKanaRec(building, JointNo);
    if (k <= 0) return;
    BuildingModel& m = building;
    TSegment2D line{};
    GetMemberLine(m, Beam, line);
    const double dir = RadToDeg10(Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y));
    // Turned so that P1 to P2 runs rightward or straight up, which makes the near end independent
    // of the order the beam was drawn in: 1800 and 2700 are swapped, 900 is kept.
    if (LessEps(900, dir, 1e-4) && LessEqEps(dir, 2700, 1e-4)) std::swap(line.P1, line.P2);
    const bool alongY = EqualEps(dir, 900, 1e-4) || EqualEps(dir, 2700, 1e-4);
    const bool nearEnd = LessEps(Pt_Dist(Point.X, Point.Y, line.P2.X, line.P2.Y),
                                 Pt_Dist(Point.X, Point.Y, line.P1.X, line.P1.Y), 1e-4);
    TKanaRec r = m.Kana[k];
    r.Partner = Beam;
    // Codes 21, 22, 24 and 25 are chosen again from axis and end: a 24 on a beam along Y, with the
    // post nearer P2, becomes 21. Code 1 keeps its code and records the axis in a value; codes not
    // listed change only their Partner.
    switch (r.Code) {
        case 1: r.Values.set(2, alongY ? 1.0 : 0.0); break;
        case 20:
        case 23: r.Code = alongY ? 20 : 23; break;
        case 21:
        case 22:
        case 24:
        case 25: r.Code = alongY ? (nearEnd ? 21 : 22) : (nearEnd ? 25 : 24); break;
        default: break;
    }
    m.Kana[k] = r;
}
