/*
 * Finds which stretches of a new member's axis are taken by posts, framing members, beams and
 * rafters. The passes pick candidates, compare height ranges and then let MemberSpanOnFace find
 * the hits that become start and end distances in the span list. The line's L, Dir10, Outline and
 * both planes must be filled in before the call. The post pass also rewrites heads in the post
 * snapshot and in the column and strut tables, so the model can change even when no span is added.
 */
#include "roof/placement/member_obstacle_spans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_face_heights.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr Byte kSnapColumn = 1, kSnapStrut = 15;
constexpr Byte kFreeStandingColumn = 3;

using TRing = std::array<TPoint2D, 5>;

double Level(const BuildingModel& building, Byte storey) { return building.LevelHeight(storey); }

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

bool Parallel(const TMemberLine& l, const TPoint2D& a, const TPoint2D& b) {
    // Angles are in tenths of a degree and folded at 1800, so a line drawn the other way round
    // still counts as parallel: 900 against 2700 leaves 1800, which folds to 0.
    const double d = std::fabs(double(l.Dir10 - RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y))));
    return IsZeroEps(FloatModTol(d, 1800, 1e-7));
}

// Two height ranges meet when an end of one lies within the other.
bool RangesMeet(double top, double bot, double eTop, double eBot) {
    // Ranges that only touch do not meet: a member from 27000 to 30000 and another from 30000 to
    // 33000 fail all four tests. Both directions are tested so that a range lying wholly inside
    // the other is found whichever is the larger.
    return (GreaterEps(top, eBot, kEps) && LessEqEps(top, eTop, kEps)) ||
           (GreaterEqEps(bot, eBot, kEps) && LessEps(bot, eTop, kEps)) ||
           (GreaterEps(eTop, bot, kEps) && LessEqEps(eTop, top, kEps)) ||
           (GreaterEqEps(eBot, bot, kEps) && LessEps(eBot, top, kEps));
}

struct TSpan {
    double Start, End;
};

// The stretch the ring occupies: from the start when it holds the start
// end, to the end when it holds the end end, else between the hits.
TSpan SpanOf(const TMemberLine& l, const TPoint2D* ring, const TPoint2D& a, const TPoint2D& b) {
    // A ring that holds both ends is treated as holding the start, so the span then ends at b. The
    // points a and b are read without a check, so callers go on only after MemberSpanOnFace has
    // reported a hit.
    if (l.StartInside(ring)) return {0, Dist(l.StartPt, b)};
    if (l.EndInside(ring)) return {Dist(l.StartPt, a), l.L};
    return {Dist(l.StartPt, a), Dist(l.StartPt, b)};
}

// Another line member's outline and its top and bottom planes.
struct TOther {
    TRing Outline{};
    TRoofPlane Top, Bottom;
};

bool OtherMember(const TPoint2D& p1, const TPoint2D& p2, double width, double depth, double z1, double z2,
                 TOther& o) {
    const double len = Dist(p1, p2);
    // A line without length has no direction, and VerticalDepth divides by the length.
    if (IsZeroEps(len)) return false;
    MemberOutline(p1, p2, width, o.Outline, 0, 0);
    o.Top = MemberOutlinePlane(o.Outline, z1, z2);
    const double vd = VerticalDepth(depth, z2 - z1, len);
    o.Bottom = MemberOutlinePlane(o.Outline, z1 - vd, z2 - vd);
    return true;
}

// The plan box of the member's outline, widened by 10 mm past any
// tolerance of the overlap tests; not finite when a corner is not (then a
// lookup reads everything).
void OutlineBox(const TMemberLine& l, TPoint2D& Lo, TPoint2D& Hi) {
    constexpr double kSlack = 1000;
    Lo = Hi = l.Outline[0];
    for (const TPoint2D& p : l.Outline) {
        Lo = {std::min(Lo.X, p.X), std::min(Lo.Y, p.Y)};
        Hi = {std::max(Hi.X, p.X), std::max(Hi.Y, p.Y)};
        // std::min returns its first argument when a comparison with NaN fails, so once Lo.X is
        // NaN no later corner replaces it, and the mark survives the widening below.
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) Lo.X = NAN;
    }
    Lo = {Lo.X - kSlack, Lo.Y - kSlack};
    Hi = {Hi.X + kSlack, Hi.Y + kSlack};
}

bool PostsPass(BuildingModel& building, TMemberLine& l) {
    BuildingModel& m = building;
    const bool carriesHeads = l.Kind == kKindMunagi || l.Kind == kKindMoya;
    const Byte cond0 = gRoofClearance.GetExtFlag(0);
    bool moved = false;
    const auto& snap = PostSnapshot();
    // A post acts only where its footprint meets the member's outline.
    TPoint2D lo, hi;
    OutlineBox(l, lo, hi);
    std::vector<int32_t> near;
    PostSnapshotNear(lo, hi, near);
    for (const int32_t at : near) {
        const size_t i = static_cast<size_t>(at);
        const TPostSnapshotRec p = snap[i];
        const TPoint2D probe = gRoofSettings.StrutBasePoint != 0 ? p.SnapPos : p.Pos;
        TRing rect{};
        PointMemberOutline(p.Pos, rect, p.Width, p.Depth, p.Angle);
        const double postTop = Level(building, p.Floor2) + p.Z2, postFoot = Level(building, p.Floor1) + p.Z1;
        const double memTop = Level(building, l.Floor) + PlaneHeightOf(l.TopPlane, probe);
        const double memBot = Level(building, l.Floor) + PlaneHeightOf(l.BottomPlane, probe);
        // The head ends inside the member's depth. With the underside at 27000 and the top at
        // 30000, a head at 28000 or 30000 passes the height test; one at exactly 27000 neither
        // carries nor cuts, because the test further down also wants the head above the underside.
        const bool carrying = GreaterEps(postTop, memBot, kEps) && LessEqEps(postTop, memTop, kEps) &&
                              p.Floor2 == l.Floor && p.Flag1 == 0 && p.ColumnKind != kFreeStandingColumn;
        if (carrying) {
            if (carriesHeads && Poly_Overlap(rect.data(), 5, l.Outline.data(), 5) != 0) {
                // The post's head meets the member's underside over its footprint.
                double h = 0;
                if (p.ColumnKind == 0) ExtremePlaneHeight(std::span(&p.Pos, 1), l.BottomPlane, 0, 0, h);
                else ExtremePlaneHeight(std::span(rect.data(), 4), l.BottomPlane, 0, 0, h);
                const Integer entry = static_cast<Integer>(i) + 1;
                const Integer rec = FindRecordOfPostSnapshot(building, entry);
                if (rec > 0) {
                    // Carrying posts share the member's storey, so the two levels cancel and the
                    // new Z2 equals h.
                    const double newTop = Level(building, l.Floor) + h - Level(building, p.Floor2);
                    moved = moved || !EqualEps(newTop, p.Z2, kEps);
                    SetPostSnapshotHead(entry, newTop);
                    if (p.Kind == kSnapColumn) {
                        TColmRec c = m.Columns[rec];
                        c.Z2 = newTop;
                        m.Columns[rec] = c;
                    } else if (p.Kind == kSnapStrut) {
                        TTukaRec t = m.Tuka[rec];
                        t.Z2 = newTop;
                        m.Tuka[rec] = t;
                    }
                }
            }
            // A carrying post adds no span for any member kind; kinds other than kKindMunagi and
            // kKindMoya just leave its head where it is.
            continue;
        }
        // A post standing exactly on the member's top fails the strict foot test and does not cut
        // it.
        if (!(GreaterEps(postTop, memBot, kEps) && LessEps(postFoot, memTop, kEps))) continue;
        TPoint2D a, b;
        if (MemberSpanOnFace(l.Outline.data(), rect.data(), 4, 4, l.StartPt, l.EndPt, a, b) <= 0) continue;
        // Tested after the carrying branch, so the clearance flag decides only about spans and not
        // about moving heads; kKindTsukeSumigi gets no span from a post.
        const bool allowed = (l.Kind == kKindSumigi || l.Kind == kKindTanigi) ? cond0 == 2 : l.Kind != kKindTsukeSumigi;
        if (!allowed) continue;
        const TSpan s = SpanOf(l, rect.data(), a, b);
        // The nominal position is a single point, so both nominal bounds are the post's abscissa;
        // it is signed and may fall outside 0 to L.
        const double n = l.Abscissa(p.SnapPos);
        l.Spans.AddPlacementSpan(1, s.Start, s.End, n, n);
    }
    return moved;
}

// Kind pairs that never cut each other.
bool NeverMeet(Byte a, Byte b) {
    auto pair = [&](Byte x, Byte y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair(kKindMunagi, kKindMochidashiMunagi) || pair(kKindMoya, kKindMochidashiMoya) ||
        pair(kKindSumigi, kKindTsukeSumigi))
        return true;
    // True when exactly one of the two is of the kind; two members of kKindKorobidome, or two of
    // kKindMochidashiKeta, still go on to the geometric tests.
    if ((a == kKindKorobidome) != (b == kKindKorobidome)) return true;
    if ((a == kKindMochidashiKeta) != (b == kKindMochidashiKeta)) return true;
    return (a == kKindSumiTaruKake && b == kKindSumiTaruKake) || (a == kKindKerabaUke && b == kKindKerabaUke);
}

bool LevelKind(Byte k) { return k == kKindMunagi || k == kKindMoya || k == kKindChukanBari; }

void FramingPass(const BuildingModel& building, TMemberLine& l, Integer existing) {
    const BuildingModel& m = building;
    // Another member cuts this one only where their outlines meet.
    TPoint2D lo, hi;
    OutlineBox(l, lo, hi);
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Rosu, lo, hi, near);
    for (const int32_t i : near) {
        // The break, rather than a skip, relies on the index handing out record numbers in
        // ascending order.
        if (i > existing) break;
        const TRosuRec e = m.Rosu[i];
        if (NeverMeet(l.Kind, e.Kind) || e.Floor != l.Floor || Parallel(l, e.P1, e.P2)) continue;
        TOther o;
        if (!OtherMember(e.P1, e.P2, e.Width, e.Depth, e.Z1, e.Z2, o)) continue;
        TPoint2D x;
        // Only -1 is refused, so x may lie beyond an end of either line; MemberSpanOnFace decides
        // below whether the outlines really meet.
        if (Seg_Cross(l.StartPt, l.EndPt, e.P1, e.P2, x) == -1) continue;
        double top, bot, eTop, eBot;
        if (LevelKind(l.Kind)) {
            // The lower end counts: end heights 30000 and 30500 with Depth 3000 give the range
            // 27000 to 30000. Heights stay relative to the storey here, which works because both
            // members are on the same one.
            top = std::min(l.HeightA, l.HeightB);
            bot = top - l.Depth;
        } else {
            top = PlaneHeightOf(l.TopPlane, x);
            bot = PlaneHeightOf(l.BottomPlane, x);
        }
        if (LevelKind(e.Kind)) {
            const double z1 = e.Z1, z2 = e.Z2;
            eTop = std::min(z1, z2);
            eBot = eTop - e.Depth;
        } else {
            eTop = PlaneHeightOf(o.Top, x);
            eBot = PlaneHeightOf(o.Bottom, x);
        }
        if (!RangesMeet(top, bot, eTop, eBot)) continue;
        TPoint2D a, b;
        if (MemberSpanOnFace(l.Outline.data(), o.Outline.data(), 4, 4, l.StartPt, l.EndPt, a, b) <= 0) continue;
        TPoint2D y1 = e.Q1, y2 = e.Q2, y;
        // Where the reference lines cross, both nominal bounds shrink to that point; otherwise
        // they are the distances to Q1 and Q2 of the other member. An end held by the other
        // outline then sets its own bound to 0 or L.
        if (Seg_Cross(l.RefStart, l.RefEnd, e.Q1, e.Q2, y) != -1) y1 = y2 = y;
        if (l.StartInside(o.Outline.data()))
            l.Spans.AddPlacementSpan(2, 0, Dist(l.StartPt, b), 0, Dist(l.StartPt, y2));
        else if (l.EndInside(o.Outline.data()))
            l.Spans.AddPlacementSpan(2, Dist(l.StartPt, a), l.L, Dist(l.StartPt, y1), l.L);
        else
            l.Spans.AddPlacementSpan(2, Dist(l.StartPt, a), Dist(l.StartPt, b), Dist(l.StartPt, y1),
                                     Dist(l.StartPt, y2));
    }
}

void BeamPass(const BuildingModel& building, TMemberLine& l) {
    const BuildingModel& m = building;
    // For kKindNoboriBari beams always count; other kinds need the clearance flag at 2.
    const bool allowed = l.Kind == kKindNoboriBari || gRoofClearance.GetExtFlag(0) == 2;
    // A beam cuts the member only where their outlines meet, so the beams
    // near the member's outline are all there is to read.
    TPoint2D lo, hi;
    OutlineBox(l, lo, hi);
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Beams, lo, hi, near);
    for (const int32_t i : near) {
        const TBeamRec b = m.Beams[i];
        const TPoint2D p1 = b.Line.P1, p2 = b.Line.P2;
        if (Parallel(l, p1, p2)) continue;
        TOther o;
        if (!OtherMember(p1, p2, b.Width, b.Depth, b.Z, b.Z, o)) continue;
        TPoint2D x;
        if (Seg_Cross(l.StartPt, l.EndPt, p1, p2, x) == -1) continue;
        // Beams are not filtered by storey, so both sides are compared as absolute heights with
        // their own storey level added.
        const double top = Level(building, l.Floor) + PlaneHeightOf(l.TopPlane, x);
        const double bot = Level(building, l.Floor) + PlaneHeightOf(l.BottomPlane, x);
        const double bTop = Level(building, b.Floor) + b.Z, bBot = bTop - b.Depth;
        if (!RangesMeet(top, bot, bTop, bBot)) continue;
        TPoint2D a, c;
        if (MemberSpanOnFace(l.Outline.data(), o.Outline.data(), 4, 4, l.StartPt, l.EndPt, a, c) <= 0) continue;
        if (!allowed) continue;
        const TSpan s = SpanOf(l, o.Outline.data(), a, c);
        l.Spans.AddPlacementSpan(2, s.Start, s.End, s.Start, s.End);
    }
}

void RafterPass(const BuildingModel& building, TMemberLine& l) {
    const BuildingModel& m = building;
    constexpr double kSlack = 1000;
    auto within = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        if (r.Kind != kKindTaru || r.Floor != l.Floor || Parallel(l, r.P1, r.P2)) continue;
        TOther o;
        if (!OtherMember(r.P1, r.P2, r.Width, r.Depth, r.Z1, r.Z2, o)) continue;
        TPoint2D x;
        if (Seg_Cross(l.StartPt, l.EndPt, r.P1, r.P2, x) == -1) continue;
        const double top = PlaneHeightOf(l.TopPlane, x), bot = PlaneHeightOf(l.BottomPlane, x);
        const double rt = PlaneHeightOf(o.Top, x), rb = PlaneHeightOf(o.Bottom, x);
        // The slack of 1000 lets a rafter count although it passes just clear of the member: with
        // the member's underside at 20000, a rafter top at 19200 lies above 19000 and meets, while
        // one at 18900 does not.
        const bool meet = within(rt, bot - kSlack, top + kSlack) || within(rb, bot - kSlack, top + kSlack) ||
                          within(top, rb - kSlack, rt + kSlack) || within(bot, rb - kSlack, rt + kSlack);
        if (!meet) continue;
        TPoint2D a, c;
        if (MemberSpanOnFace(l.Outline.data(), o.Outline.data(), 4, 4, l.StartPt, l.EndPt, a, c) <= 0) continue;
        const TSpan s = SpanOf(l, o.Outline.data(), a, c);
        l.Spans.AddPlacementSpan(2, s.Start, s.End, s.Start, s.End);
    }
}

}  // namespace

bool AddMemberObstacleSpans(BuildingModel& building, TMemberLine& Line) {
    const Byte k = Line.Kind;
    // Only members that stood before this placement are obstacles.
    const Integer existing = building.Rosu.Count();
    bool moved = false;
    if (k != kKindKorobidome && k != kKindTaruTsunagi && k != kKindSumiTaruKake) moved = PostsPass(building, Line);
    // kKindSumigi and kKindTanigi skip the framing members and are tested against beams instead;
    // kKindNoboriBari goes through both.
    if (k != kKindSumigi && k != kKindTanigi) FramingPass(building, Line, existing);
    if (k == kKindSumigi || k == kKindTanigi || k == kKindNoboriBari) BeamPass(building, Line);
    if (k == kKindKorobidome) RafterPass(building, Line);
    return moved;
}
