/*
 * Places boards along one plan line on a roof face, after working out where other members
 * interrupt that line. Positions are distances from StartPt: t0 and t1 are the line's ends, and
 * spans collects the stretches that are taken. Crossing boards are read first and may move t0, t1
 * or their own ends; rafters and panel frames then add further spans. The line is finally split at
 * the span ends, and each free piece that is long enough and not a duplicate is added with heights
 * from the face plane. Plan coordinates are in hundredths of a millimetre.
 */
#include "roof/placement/roof_board_placement.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/placement/placement_spans.h"

namespace {

constexpr double kEps = 1e-4;
// Slack on both ends of a height range, so that boards whose faces just touch still count as
// meeting.
constexpr double kHeightTol = 2;
using TRing = std::array<TPoint2D, 5>;

// The plane is evaluated at plan coordinates divided by 100, so raw coordinates must not be passed
// to PlaneHeightAt.
double FaceHeight(const TRoofFaceRec& f, const TPoint2D& p) {
    return PlaneHeightAt(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

bool InRing(const TPoint2D& p, const TPoint2D* ring, int32_t edges) { return Poly_PointInside(p, ring, edges) != 0; }

// A board lies on the plane through its end heights, constant across it;
// its underside lies the vertical depth lower.
struct TBoardBody {
    // P1 and P2 are the ends of the axis in plan.
    TPoint2D P1, P2;
    // Z1 and Z2 are the top heights at those ends, L the plan length, and VD the depth measured
    // vertically.
    double Z1, Z2, L, VD;
    double Top(const TPoint2D& c) const {
        if (IsZeroEps(L)) return Z1;
        // t is the share of the length at which c projects onto the axis. It isn't limited to
        // 0..1, so a point beyond an end gets the height of the extended slope.
        double t = ((c.X - P1.X) * (P2.X - P1.X) + (c.Y - P1.Y) * (P2.Y - P1.Y)) / (L * L);
        return Z1 + (Z2 - Z1) * t;
    }
    double Bottom(const TPoint2D& c) const { return Top(c) - VD; }
};

// Depth is measured square to the board, so the vertical depth grows with the slope. A rise of 3
// over 4 gives a slope of 0.75 and a factor of 1.25, so a depth of 100 becomes 125.
TBoardBody Body(const TPoint2D& p1, const TPoint2D& p2, double z1, double z2, double depth) {
    double L = Dist(p1, p2);
    double slope = IsZeroEps(L) ? 0 : (z2 - z1) / L;
    return {p1, p2, z1, z2, L, depth * std::sqrt(1 + slope * slope)};
}

// MemberSpanOnFace, but every crossing of a long side counts and a vertex of
// the ring on the outline's boundary counts too.
int32_t BoardSpanOnFace(const TPoint2D* Outline, const TPoint2D* Ring, int32_t EdgeCount, const TPoint2D& A,
                        const TPoint2D& B, TPoint2D& OutA, TPoint2D& OutB) {
    // OutA ends up as the hit nearest A and OutB as the one nearest B, both projected onto the
    // axis. The first hit fills both, so they can coincide; with a result of 0 neither is written.
    int32_t hits = 0;
    double bestA = 0, bestB = 0;
    auto take = [&](const TPoint2D& x) {
        ++hits;
        TPoint2D f = Pt_ProjectOnLine(A, B, x);
        // Distances are compared in whole millimetres, so hits that differ by less than the
        // rounding keep the one found first.
        double dA = std::nearbyint(Dist(f, A) / 100), dB = std::nearbyint(Dist(f, B) / 100);
        if (hits == 1 || LessEps(dA, bestA, kEps)) {
            OutA = f;
            bestA = dA;
        }
        if (hits == 1 || LessEps(dB, bestB, kEps)) {
            OutB = f;
            bestB = dB;
        }
    };
    // Sides 0-1 and 2-3 of the outline are the long ones; the two short end sides aren't tested.
    for (int32_t k = 0; k <= 2; k += 2)
        for (int32_t j = 0; j < EdgeCount; ++j) {
            TPoint2D x;
            if (Seg_Cross(Outline[k], Outline[k + 1], Ring[j], Ring[j + 1], x) == 3) take(x);
            // Ring corners are tested during the first side only, otherwise each would be counted
            // twice.
            if (k == 0 && InRing(Ring[j], Outline, 4)) take(Ring[j]);
        }
    return hits;
}

}  // namespace

void PlaceRoofBoards(BuildingModel& building, Byte Kind, Integer ExistingCount, Byte Method, Byte Floor,
                     const TPoint2D& StartPt, const TPoint2D& EndPt, Integer MaterialCode, Integer WidthCode,
                     Integer DepthCode, Double Width, Double Depth, Double PlanWidth, Word FaceNo, bool* Changed) {
    if (Changed) *Changed = false;
    BuildingModel& m = building;
    const Byte layer = Kind == kKindHanakakushi ? RoofMemberCategory(35) : 1;
    const int32_t faceIdx = FindRoofFace(building, layer, FaceNo);
    if (faceIdx <= 0) return;
    const TRoofFaceRec face = m.RoofFaces[faceIdx];
    // Corners 0 and 3 of the outline belong to the start and corners 1 and 2 to the end, an order
    // that startIn, endIn and the tests on abutting boards depend on.
    TRing outline{};
    MemberOutline(StartPt, EndPt, PlanWidth, outline, 0, 0);
    const double L = Dist(StartPt, EndPt);
    if (IsZeroEps(L)) return;
    const double theta = Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    // Directions are held in tenths of a degree, so 1800 is a half turn and 900 a right angle.
    const int32_t dir10 = RadToDeg10(theta);
    const TBoardBody self = Body(StartPt, EndPt, FaceHeight(face, StartPt), FaceHeight(face, EndPt), Depth);
    TPlacementSpanList spans;
    double t0 = 0, t1 = L;
    bool moved = false;

    auto startIn = [&](const TPoint2D* ring, int32_t n) {
        return InRing(StartPt, ring, n) || InRing(outline[0], ring, n) || InRing(outline[3], ring, n);
    };
    auto endIn = [&](const TPoint2D* ring, int32_t n) {
        return InRing(EndPt, ring, n) || InRing(outline[1], ring, n) || InRing(outline[2], ring, n);
    };

    // The count is taken once, and the loop rewrites records in place without adding any.
    const int32_t boards = m.RoofBoards.Count();
    for (int32_t i = 1; i <= boards; ++i) {
        TRoofBoardRec b = m.RoofBoards[i];
        if (b.Floor != Floor) continue;
        double d = std::fabs(double(dir10 - RadToDeg10(Pt_Angle(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y))));
        // Boards parallel to the new one, in the same or the opposite direction, never cut it.
        // Directions of 0 and 1800 differ by 1800, and the remainder is 0.
        if (IsZeroEps(FloatModTol(d, 1800, 1e-7))) continue;
        const int32_t bf = FindRoofFace(building, layer, b.FaceNo);
        if (bf <= 0) continue;
        TRing ring{};
        MemberOutline(b.P1, b.P2, b.Width, ring, 0, 0);
        if (IsZeroEps(Dist(b.P1, b.P2))) continue;
        const TBoardBody other = Body(b.P1, b.P2, b.Z1, b.Z2, b.Depth);
        // Boards of the same kind interrupt each other, but kinds 38 and 39 only within the same
        // face. Boards of different kinds matter only when one of the two is kKindHafuShita.
        if (b.Kind == Kind) {
            if ((Kind == kKindRoofGohanUke || Kind == kKindPacking) && b.FaceNo != FaceNo) continue;
        } else if (b.Kind != kKindHafuShita && Kind != kKindHafuShita) {
            continue;
        }
        TPoint2D c;
        Seg_Cross(StartPt, EndPt, b.P1, b.P2, c);
        // Both boards may slope, so their tops and undersides are compared at the one plan point
        // c.
        const double nt = self.Top(c), nb = self.Bottom(c), bt = other.Top(c), bb = other.Bottom(c);
        auto within = [](double v, double lo, double hi) { return lo - kHeightTol <= v && v <= hi + kHeightTol; };
        // Four tests are needed because one height range can lie wholly inside the other. With the
        // new board at 100..200 and the other at 150..180, neither of the new board's faces is
        // within the other, but both of the other's are within the new one.
        if (!(within(nt, bb, bt) || within(nb, bb, bt) || within(bt, nb, nt) || within(bb, nb, nt))) continue;
        // A side of 1 lengthens the new board at the end where it meets the other, -1 shortens it,
        // and 0 leaves its length alone.
        int side = 0;
        TPoint2D mid = Pt_Mid(b.P1, b.P2);
        if (Kind == kKindHafuShita && b.Kind == kKindHafuShita) side = 1;
        else if (Kind == kKindHafuShita && b.Kind == kKindHanakakushi)
            side = LessEqEps(Dist(mid, StartPt), Dist(mid, EndPt), kEps) ? 1 : -1;
        else if (Kind == kKindHanakakushi && b.Kind == kKindHafuShita)
            side = Pt_Side(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y, mid.X, mid.Y) == 1 ? 1 : -1;
        TPoint2D oa, ob;
        if (BoardSpanOnFace(outline.data(), ring.data(), 4, StartPt, EndPt, oa, ob) == 0) continue;
        enum { kNone, kStart, kEnd } endCase = kNone;
        double s0 = Dist(StartPt, oa), s1 = Dist(StartPt, ob);
        // When the other board covers an end, the span is carried right to that end, so no sliver
        // is left between the end and the first hit.
        if (startIn(ring.data(), 4)) {
            endCase = kStart;
            s0 = 0;
        } else if (endIn(ring.data(), 4)) {
            endCase = kEnd;
            s1 = L;
        }
        // Only a right-angled meeting at an end changes the length; every other meeting takes a
        // span out of the line. A board 3000 wide at the start gives t0 = -1500 with side 1 and t0
        // = 1500 with side -1.
        if (IsZeroEps(FloatModTol(d, 900, 1e-7)) && endCase != kNone) {
            double half = b.Width / 2;
            if (endCase == kStart) t0 -= side * half;
            else t1 += side * half;
            // The abutting board ends on the new centre line.
            TPoint2D fa, fb;
            if (side != 0 && BoardSpanOnFace(ring.data(), outline.data(), 4, b.P1, b.P2, fa, fb) > 0) {
                const TRoofFaceRec bFace = m.RoofFaces[bf];
                TRing bo = ring;
                if (InRing(b.P1, outline.data(), 4) || InRing(bo[0], outline.data(), 4) ||
                    InRing(bo[3], outline.data(), 4)) {
                    // The change is noted only when the end really shifts, so running the same
                    // placement again doesn't report one for an end already at c.
                    moved = moved || b.P1.X != c.X || b.P1.Y != c.Y;
                    b.P1 = c;
                    // The moved end takes its height from the abutting board's own face, which can
                    // differ from the face of the new board.
                    b.Z1 = FaceHeight(bFace, c);
                    m.RoofBoards[i] = b;
                } else if (InRing(b.P2, outline.data(), 4) || InRing(bo[1], outline.data(), 4) ||
                           InRing(bo[2], outline.data(), 4)) {
                    moved = moved || b.P2.X != c.X || b.P2.Y != c.Y;
                    b.P2 = c;
                    b.Z2 = FaceHeight(bFace, c);
                    m.RoofBoards[i] = b;
                }
            }
        } else {
            spans.AddPlacementSpan(2, s0, s1);
        }
    }

    // Takes the stretch covered by a member's ring out of the line. Touching the ring isn't
    // enough: when Seg_Cross returns -1 for the two axes, nothing is cut. A ring that covers an
    // end takes the stretch up to that end.
    auto cutAt = [&](const TPoint2D& q1, const TPoint2D& q2, const TPoint2D* ring, int32_t n) {
        TPoint2D oa, ob, x;
        if (BoardSpanOnFace(outline.data(), ring, n, StartPt, EndPt, oa, ob) == 0) return;
        if (Seg_Cross(StartPt, EndPt, q1, q2, x) == -1) return;
        if (startIn(ring, n)) spans.AddPlacementSpan(2, 0, Dist(StartPt, ob));
        else if (endIn(ring, n)) spans.AddPlacementSpan(2, Dist(StartPt, oa), L);
        else spans.AddPlacementSpan(2, Dist(StartPt, oa), Dist(StartPt, ob));
    };
    if (Kind == kKindRoofGohanUke || Kind == kKindPacking) {
        for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
            const TTaruRec r = m.Taru[i];
            if (r.Kind != kKindTaru || r.Floor != Floor || r.FaceNo != FaceNo) continue;
            const TRosuExtRec ext = m.Taru.Par(i);
            const int32_t n = ext.PointCount;  // corners; the closing point follows
            if (n < 3 || n > 50) continue;
            // PointCount holds corners only here, so one more point is copied to close the ring
            // while cutAt still gets n edges.
            std::vector<TPoint2D> ring(size_t(n + 1));
            for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = ext.Outline[size_t(k)];
            cutAt(r.P1, r.P2, ring.data(), n);
        }
    }
    if (Kind == kKindPacking) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec p = m.Ropl[i];
            if (p.Kind != '1' || p.Floor != Floor || p.FaceNo != FaceNo) continue;
            // The marks choose which frames belong to this panel. They are cleared after the inner
            // loop, so the next panel doesn't pick up frames of this one.
            if (MarkPanelFramesOfPanel(building, p.PanelNo) <= 0) continue;
            for (int32_t k = 1; k <= m.PanelFrames.Count(); ++k) {
                const TPanelFrameRec f = m.PanelFrames[k];
                if (f.Mark == 0 || f.PointCount < 4 || f.PointCount > 11) continue;
                std::vector<TPoint2D> ring(size_t(f.PointCount));
                for (int32_t j = 0; j < f.PointCount; ++j) ring[size_t(j)] = f.Outline[size_t(j)];
                // A frame's PointCount includes the closing point, so it has one edge fewer than
                // points.
                cutAt(f.Axis.P1, f.Axis.P2, ring.data(), f.PointCount - 1);
            }
            ClearPanelFrameMarks(m);
        }
    }

    // Only span ends strictly between t0 and t1 become cuts. For a line of 0..50000 with a span of
    // 20000..23000 the cuts are 0, 20000, 23000 and 50000; the middle part is covered, and two
    // pieces remain.
    std::vector<Double> cuts{t0, t1};
    for (const TPlacementSpan& s : spans.Spans()) {
        if (LessEps(t0, s.Start, kEps) && LessEps(s.Start, t1, kEps)) cuts.push_back(s.Start);
        if (LessEps(t0, s.End, kEps) && LessEps(s.End, t1, kEps)) cuts.push_back(s.End);
    }
    for (size_t i = 0; i < cuts.size(); ++i)
        for (size_t j = i + 1; j < cuts.size(); ++j)
            if (LessEps(cuts[j], cuts[i], kEps)) std::swap(cuts[i], cuts[j]);
    const double c = std::cos(theta), s = std::sin(theta);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double ti = cuts[k], tj = cuts[k + 1];
        // Pieces shorter than 1000, which is 10 mm, are dropped.
        if (!LessEqEps(1000, tj - ti, kEps)) continue;
        // Testing the middle is enough, because span ends are cuts and none falls inside a piece
        // by more than the tolerance.
        if (spans.Covers((ti + tj) / 2)) continue;
        TPoint2D p1{StartPt.X + ti * c, StartPt.Y + ti * s}, p2{StartPt.X + tj * c, StartPt.Y + tj * s};
        const double z1 = FaceHeight(face, p1), z2 = FaceHeight(face, p2);
        const double lo = LessEps(z1, z2, kEps) ? z1 : z2, hi = LessEps(z1, z2, kEps) ? z2 : z1;
        bool dup = false;
        // The search stops at ExistingCount, so pieces added in this run aren't tested against
        // each other unless the caller's count already includes them.
        for (int32_t i = 1; i <= std::min(ExistingCount, m.RoofBoards.Count()) && !dup; ++i) {
            const TRoofBoardRec b = m.RoofBoards[i];
            if (b.Kind != Kind || b.Floor != Floor || b.FaceNo != FaceNo) continue;
            if (!Seg_Relation(b.P1, b.P2, p1, p2, (b.Width + PlanWidth) / 2, 0, 4)) continue;
            // A board along the same line is a duplicate only if the height ranges also meet; one
            // at another height leaves the piece in place.
            dup = LessEqEps(lo, std::max(Double(b.Z1), Double(b.Z2)), kEps) && LessEqEps(std::min(Double(b.Z1), Double(b.Z2)), hi, kEps);
        }
        if (dup) continue;
        TRoofBoardRec r{};
        r.Kind = Kind;
        r.Method = Method;
        r.Floor = Floor;
        r.MaterialCode = MaterialCode;
        r.WidthCode = WidthCode;
        r.DepthCode = DepthCode;
        r.FaceNo = FaceNo;
        // The nominal width is stored as Thickness, while Width holds the plan width, which later
        // runs read to build the board's outline.
        r.Thickness = Width;
        r.Depth = Depth;
        r.Width = PlanWidth;
        r.P1 = p1;
        r.P2 = p2;
        r.Z1 = z1;
        r.Z2 = z2;
        AddRoofBoard(building, r, false);
        moved = true;
    }
    if (Changed) *Changed = moved;
}
