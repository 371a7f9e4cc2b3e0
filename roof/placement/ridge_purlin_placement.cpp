/*
 * Lays a horizontal roof member along a plan line and stores it in pieces between what carries it.
 * Posts, beams, ridge beams and purlins become support spans on a local axis that starts at P1,
 * the two ends are adjusted to members found there, and wide enough gaps between the sorted spans
 * become Rosu rows. Posts are marked by height on the way, and one refit follows once the pieces
 * are stored. The entry for two posts derives the line from the post snapshot first.
 */
#include "roof/placement/ridge_purlin_placement.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/column_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/services/edit_services.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_face_relations.h"
#include "roof/placement/roof_member_placement.h"
#include "roof/placement/roof_member_shape.h"

namespace {

constexpr Extended kEps = 1e-4L;

// What carries the member over a span of its length: a point (a post, or
// the member's own end) or a member it crosses.
enum TSupportKind : Byte { kSupportPoint = 1, kSupportMember = 2 };

// A stretch of the member's axis, measured from P1, that is already taken. Pieces stop at Start
// and End; RefStart and RefEnd are the positions from which the reference points Q1 and Q2 of the
// neighbouring pieces are taken.
struct TSupport {
    Double Start = 0, End = 0, RefStart = 0, RefEnd = 0;
    Byte Kind = 0;
};

// A new span inside a stored one is dropped, and a new one replaces the first stored span it
// covers. With 0..100 stored, 20..60 is dropped and -10..120 takes its place. Spans that partly
// overlap both stay; the gap between them comes out negative, so no piece is cut there.
void AddSupportSpan(std::vector<TSupport>& list, Byte kind, Double start, Double end, Double refStart,
                    Double refEnd) {
    for (TSupport& s : list) {
        if (LessEqEps(s.Start, start, kEps) && LessEqEps(end, s.End, kEps)) return;
        if (LessEqEps(start, s.Start, kEps) && LessEqEps(s.End, end, kEps)) {
            s = {start, end, refStart, refEnd, kind};
            return;
        }
    }
    list.push_back({start, end, refStart, refEnd, kind});
}

// Angles are in tenths of a degree: a step of 900 accepts parallel and right-angled lines, 1800
// parallel ones in either direction.
bool IsMultipleOf(double diff10, double step) { return IsZeroEps(FloatModTol(std::fabs(diff10), step, 1e-7)); }

}  // namespace

Integer PlaceRidgeOrPurlin(BuildingModel& building, Byte Kind, const TPoint2D& P1, const TPoint2D& P2,
                           const TPoint2D& RefP1, const TPoint2D& RefP2, Integer Code1, Integer Code2, Integer Code3,
                           Byte Floor, Double Width, Double Depth, Double Top, const TRosuPassThrough& Pass,
                           bool* Changed) {
    BuildingModel& m = building;
    const double a = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    const double a10 = RadToDeg10(a);
    auto local = [&](const TPoint2D& q) { return Pt_Rotate({q.X - P1.X, q.Y - P1.Y}, -a); };
    auto plan = [&](double along) {
        TPoint2D r = Pt_Rotate({along, 0}, a);
        return TPoint2D{P1.X + r.X, P1.Y + r.Y};
    };
    const double L = local(P2).X;
    double memberStart = 0, memberEnd = L;
    const double topAbs = m.LevelHeight(Floor) + Top, bottomAbs = topAbs - Depth;
    const double w = Width;
    std::vector<TSupport> supports;
    supports.reserve(10);

    // Posts: both tables carry the same fields under their own names.
    struct TPost {
        double Foot, Head, Width, Depth, Angle;
        TPoint2D Pos, Pos2;
        bool FootLock, HeadLock, SplitsAlways;
    };
    // Sets mark 1 for a head and mark 2 for a foot that meets the member, and adds a span for a
    // post that supports it. With a top of 3000 and a depth of 120, a free head at 2950 gets mark
    // 1, a locked one supports, and a head at exactly 2880 does neither. The mark is cleared
    // first, so an old one does not survive.
    auto classify = [&](const TPost& p, Byte& mark) {
        mark = 0;
        // Without depth there is no range to lie in: a free head or foot level with the member is
        // marked, and no post becomes a support.
        if (IsZeroEps(Depth)) {
            if (EqualEps(p.Head, bottomAbs, kEps) && !p.HeadLock) mark = 1;
            else if (EqualEps(p.Foot, topAbs, kEps) && !p.FootLock) mark = 2;
            return;
        }
        bool support = false;
        if (bottomAbs < p.Head && p.Head <= topAbs) {
            if (p.HeadLock) support = true;
            else mark = 1;
        } else if (bottomAbs <= p.Foot && p.Foot < topAbs) {
            if (p.FootLock) support = true;
            else mark = 2;
        } else if (p.Foot < topAbs && topAbs <= p.Head) {
            support = true;
            double side = 0, before = 0, after = 0;
            Pt_LineRelPos(P1.X, P1.Y, P2.X, P2.Y, p.Pos2.X, p.Pos2.Y, side, before, after);
            double along = -before;
            // A post passing right through supports the member, unless SplitsAlways is set and its
            // reference point lies at least half its width inside both ends; then it is marked
            // instead.
            if (p.SplitsAlways && LessEqEps(p.Width / 2, along, kEps) && LessEqEps(along, L - p.Width / 2, kEps)) {
                mark = 1;
                support = false;
            }
        }
        if (!support) return;
        double diff = p.Angle - a10;
        // A post that is not at a quarter turn to the member gives no span. An odd quarter turn
        // swaps its sides: 90 wide and 120 deep then takes 60 to each side along the member and 45
        // across.
        if (!IsMultipleOf(diff, 900)) return;
        TPoint2D c = local(p.Pos);
        bool odd = !IsMultipleOf(diff, 1800);
        double along = odd ? p.Depth / 2 : p.Width / 2, across = odd ? p.Width / 2 : p.Depth / 2;
        if (LessEps(0, c.X + along, kEps) && LessEps(c.X - along, L, kEps) && LessEps(c.Y - across, w / 2, kEps) &&
            LessEps(-w / 2, c.Y + across, kEps)) {
            double ref = local(Pt_ProjectOnLine(P1, P2, p.Pos2)).X;
            AddSupportSpan(supports, kSupportPoint, c.X - along, c.X + along, ref, ref);
        }
    };
    bool postsMarked = false;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        TPost p{m.LevelHeight(c.FloorLo) + c.Z1, m.LevelHeight(c.FloorHi) + c.Z2, c.Width, c.Depth, c.Angle,
                c.Pos, c.RefPoint, c.PostByte131 != 0, c.HeadFlag != 0, c.ColmType != 0 || c.FloorHi == Floor};
        classify(p, c.Mark);
        postsMarked = postsMarked || c.Mark != 0;
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        TPost p{m.LevelHeight(t.Floor1) + t.Z1, m.LevelHeight(t.Floor2) + t.Z2, t.Width, t.Depth, t.Angle,
                t.Pos, t.Pos2, t.FootWins != 0, t.HeadWins != 0, true};
        classify(p, t.Mark);
        postsMarked = postsMarked || t.Mark != 0;
        m.Tuka[i] = t;
    }

    // Beams, then ridge beams and purlins, crossing at right angles or parallel.
    int startCount = 0, endCount = 0;
    double startLo = 0, startHi = 0, endLo = 0, endHi = 0;
    // Turns another member into a support or an end stop. e is its half extent along this member,
    // s across it. A crossing one that covers only part of the width counts only when it overhangs
    // an end; memberStart and memberEnd are still 0 and L here.
    auto member = [&](double top, double depth, double width, const TSegment2D& line, const TSegment2D& line2) {
        if (!Range_Relation(8, top, depth, topAbs, Depth, 0)) return;
        double diff = RadToDeg10(Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y)) - a10;
        if (!IsMultipleOf(diff, 900)) return;
        bool crossing = !IsMultipleOf(diff, 1800);
        TPoint2D mid = local(Pt_Mid(line.P1, line.P2));
        double r = local(Pt_Mid(line2.P1, line2.P2)).X;
        double h = Pt_Dist(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y) / 2;
        double e = crossing ? width / 2 : h, s = crossing ? h : width / 2;
        if (!(mid.X + e > memberStart && mid.X - e < memberEnd)) return;
        bool whole = LessEqEps(mid.Y - s, -w / 2, kEps) && GreaterEqEps(mid.Y + s, w / 2, kEps);
        bool part = LessEps(mid.Y - s, w / 2, kEps) && LessEps(-w / 2, mid.Y + s, kEps);
        if (crossing && whole) {
            AddSupportSpan(supports, kSupportMember, mid.X - e, mid.X + e, r, r);
        } else if (crossing && part) {
            if (mid.X - e < memberStart) {
                startLo = startCount == 0 ? mid.X - e : std::min(startLo, mid.X - e);
                startHi = startCount == 0 ? mid.X + e : std::max(startHi, mid.X + e);
                ++startCount;
            } else if (mid.X + e > memberEnd) {
                endLo = endCount == 0 ? mid.X - e : std::min(endLo, mid.X - e);
                endHi = endCount == 0 ? mid.X + e : std::max(endHi, mid.X + e);
                ++endCount;
            }
        } else if (!crossing && part) {
            // A parallel member blocks its whole length, so no piece is laid over it.
            AddSupportSpan(supports, kSupportMember, mid.X - e, mid.X + e, r - h, r + h);
        }
    };
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec b = m.Beams[i];
        member(m.LevelHeight(b.Floor) + b.Z, b.Depth, b.Width, b.Line, b.Line2);
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        member(m.LevelHeight(r.Floor) + r.Z1, r.Depth, r.Width, {r.P1, r.P2}, {r.Q1, r.Q2});
    }

    // With one partial member at the start, this member runs to its far side; with two or more it
    // begins after them. For members 120 wide centred on the start, one gives -60 and two give 60.
    if (startCount == 1) {
        memberStart = startLo;
    } else if (startCount >= 2) {
        memberStart = startHi;
    } else {
        bool first = true;
        double bound = 0, found = memberStart;
        for (const TSupport& s : supports) {
            if (s.Kind != kSupportMember) continue;
            // The first match may also end up to w short of the start, which closes a small gap:
            // with w 105, a support at -200..-80 pulls the start from 0 back to -80, while one at
            // -60..60 pushes it to 60. The end is handled as the mirror image below.
            double limit = first ? s.End + w : bound;
            if (LessEqEps(s.Start, memberStart, kEps) && LessEqEps(memberStart, limit, kEps)) {
                found = s.End;
                bound = s.End;
                first = false;
            }
        }
        memberStart = found;
    }
    if (endCount == 1) {
        memberEnd = endHi;
    } else if (endCount >= 2) {
        memberEnd = endLo;
    } else {
        bool first = true;
        double bound = 0, found = memberEnd;
        for (const TSupport& s : supports) {
            if (s.Kind != kSupportMember) continue;
            double limit = first ? s.Start - w : bound;
            if (LessEqEps(limit, memberEnd, kEps) && LessEqEps(memberEnd, s.End, kEps)) {
                found = s.Start;
                bound = s.Start;
                first = false;
            }
        }
        memberEnd = found;
    }
    double ref1 = local(RefP1).X, ref2 = local(RefP2).X;
    // Zero-length spans close the outer gaps. An end already within a support is dropped by
    // AddSupportSpan, and that support's own reference is used.
    AddSupportSpan(supports, kSupportPoint, memberStart, memberStart, ref1, ref1);
    AddSupportSpan(supports, kSupportPoint, memberEnd, memberEnd, ref2, ref2);

    // The cutting loop looks at neighbours only, so the spans must be in order of Start.
    for (size_t i = 0; i < supports.size(); ++i)
        for (size_t j = i + 1; j < supports.size(); ++j)
            if (GreaterEps(supports[i].Start, supports[j].Start, kEps)) std::swap(supports[i], supports[j]);

    Integer pieces = 0;
    std::vector<int32_t> added;
    for (size_t i = 0; i + 1 < supports.size(); ++i) {
        const TSupport& s = supports[i];
        const TSupport& n = supports[i + 1];
        // A gap narrower than the member's own width gets no piece. Posts 100 wide centred at 0
        // and 3000 give a piece from 50 to 2950, while Q1 and Q2 come from the posts' reference
        // points.
        if (!LessEqEps(w, n.Start - s.End, kEps)) continue;
        TRosuRec r{};
        r.Kind = Kind;
        r.P1 = plan(s.End);
        r.P2 = plan(n.Start);
        r.Q1 = Pt_ProjectOnLine(RefP1, RefP2, plan(s.RefEnd));
        r.Q2 = Pt_ProjectOnLine(RefP1, RefP2, plan(n.RefStart));
        r.MaterialCode = Code1;
        r.WidthCode = Code2;
        r.DepthCode = Code3;
        r.Z1 = r.Z2 = Top;
        r.Depth = Depth;
        r.Width = Width;
        r.Floor = Floor;
        r.Method = Pass.Method;
        r.Reserved105 = Pass.Value2;
        r.Reserved113 = Pass.Value3;
        r.Reserved123 = Pass.Attr1;
        r.Reserved124 = Pass.Attr2;
        // Ridges and purlins already running into this piece stop at its side.
        if (Kind == kKindMunagi || Kind == kKindMoya)
            TrimRidgesAtCrossingMember(building, r.P1, r.P2, w / 2, bottomAbs, topAbs);
        // The trim above runs before this piece is in the table. The index is kept because the
        // shape update waits until the post heights are settled.
        added.push_back(AddRosu(building, r, false));
        ++pieces;
    }

    // Heights before the refit, to tell whether any post moved.
    auto heights = [&] {
        std::vector<double> h;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            h.push_back(Double(c.Z1));
            h.push_back(Double(c.Z2));
        }
        for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
            const TTukaRec t = m.Tuka[i];
            h.push_back(Double(t.Z1));
            h.push_back(Double(t.Z2));
        }
        return h;
    };
    // The two lists are compared position by position, so the refit must keep the number and order
    // of the posts.
    const std::vector<double> before = heights();
    if (postsMarked) RecalcMarkedColumnHeights(m);
    const std::vector<double> after = heights();
    bool moved = false;
    for (size_t k = 0; k < before.size(); ++k) moved = moved || !EqualEps(before[k], after[k], kEps);
    for (int32_t i : added) UpdateRosuShape(building, i, true);
    if (Changed) *Changed = pieces > 0 || moved;
    return pieces;
}

Integer PlaceRoofMemberBetweenPosts(BuildingModel& building, Byte Kind, Integer First, Integer Second, int8_t FacePos,
                                    Integer MaterialCode, Integer WidthCode, Integer HeightCode, Byte Floor,
                                    Double Width, Double Depth, Double Top, const TRosuPassThrough& Pass) {
    if (FacePos <= -2 || FacePos >= 2) throw Exception("面位置は-1,0,1のどれかです");
    std::array<TSegment2D, 3> segs{};
    if (!PostGapSegments(First, Second, segs)) return 0;
    TPoint2D p = segs[size_t(FacePos + 1)].P1, q = segs[size_t(FacePos + 1)].P2;
    if (FacePos != 0) {
        // The shift is at right angles to the gap line and the sign of FacePos picks the side: for
        // a width of 100 it is 50 one way for 1 and 50 the other way for -1.
        double dir = Pt_Angle(p.X, p.Y, q.X, q.Y) - cPi / 2;
        p = Pt_Polar(p, dir, FacePos * Width / 2);
        q = Pt_Polar(q, dir, FacePos * Width / 2);
    }
    // Top and the pass-through Value2 and Value3 are not handed on for these kinds, and the line
    // serves as its own reference line.
    if (Kind != kKindMunagi && Kind != kKindMoya)
        return PlaceRoofMembersOnFaces(building, Kind, p, q, p, q, MaterialCode, WidthCode, HeightCode, Floor, Width,
                                       Depth, 0, 0, Pass.Method, -1, -1, Pass.Attr1, Pass.Attr2);
    const TPostSnapshotRec& a = PostSnapshot().at(size_t(First - 1));
    const TPostSnapshotRec& b = PostSnapshot().at(size_t(Second - 1));
    // The reference ends lie on the line through the two posts' SnapPos, even when the member
    // itself is shifted to a face.
    TPoint2D r1 = Pt_ProjectOnLine(a.SnapPos, b.SnapPos, p), r2 = Pt_ProjectOnLine(a.SnapPos, b.SnapPos, q);
    return PlaceRidgeOrPurlin(building, Kind, p, q, r1, r2, MaterialCode, WidthCode, HeightCode, Floor, Width, Depth,
                              Top, Pass);
}
