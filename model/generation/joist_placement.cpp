/*
 * Adds joists and joist ledgers to the building's tables and trims the pieces that meet end to
 * side. Candidates are compared by height band first, then by plan direction, then by where the
 * two axes cross, so pieces outside the band are left alone. PlaceJoistLine cuts one run into
 * several joists between obstacles, while PlaceJoist and PlaceJoistLedgers add a single piece and
 * shorten joists that end on it. The Mark field of the joists is scratch space for the passes of
 * PlaceJoist and is zeroed again before it returns. TrimLowEndToHeight stands apart and only moves
 * an end point it is given.
 */
#include "model/generation/joist_placement.h"

#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/member_deletion.h"
#include "model/generation/foundation_placement.h"
#include "model/generation/placement_geometry.h"
#include "model/outlines/member_line_list.h"
#include "model/outlines/wall_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"

namespace {

constexpr Extended kEps = 1e-4L;
// Shortest gap or ledger worth placing, in coordinate units.
constexpr Double kMinPiece = 1000;
// Joist type that other joists end against. Both placement routines for joists stop a new piece
// short of it, much as they do at a ledger.
constexpr Byte kJoistReceiving = 2;

struct TBand {
    Double Lo, Hi;
};

bool Overlap(const TBand& a, const TBand& b) { return HeightRangesOverlap(a.Lo, a.Hi, b.Lo, b.Hi); }

// Z places the joist's top relative to its floor level and the depth hangs below it: level 60000,
// Z -1200 and depth 10500 give the band 48300 to 58800.
TBand JoistBand(const BuildingModel& Building, const TJoistRec& j) {
    Double top = Building.LevelHeight(j.Floor) + j.Z;
    return {top - j.Depth, top};
}

// Directions are in tenths of a degree. Taking the difference modulo 1800 ignores which way each
// line was drawn: 2700 against 0 leaves 900 and counts as perpendicular, just as 900 against 0
// does.
bool Perpendicular10(Double a, Double b) {
    return EqualEps(FloatModTol(std::fabs(a - b), 1800, 1e-7L), 900, kEps);
}

// Crossing of the lines through a-b and c-d; false when parallel.
bool LineCrossing(const TPoint2D& a, const TPoint2D& b, const TPoint2D& c, const TPoint2D& d, TPoint2D& x) {
    Double ax = b.X - a.X, ay = b.Y - a.Y, cx = d.X - c.X, cy = d.Y - c.Y;
    Double den = ax * cy - ay * cx;
    // A zero-length segment also gives 0 here, so the division below is never by zero.
    if (den == 0) return false;
    // t is not limited to 0..1, so the crossing may lie beyond either segment. Callers must check
    // its distance from the segments themselves.
    Double t = ((c.X - a.X) * cy - (c.Y - a.Y) * cx) / den;
    x = {a.X + t * ax, a.Y + t * ay};
    return true;
}

// Point at distance d from the first point in the direction of the second. d is not limited to the
// distance between them, and coinciding points return the first one because they give no
// direction.
TPoint2D Towards(const TPoint2D& from, const TPoint2D& to, Double d) {
    Double l = Pt_Dist(from.X, from.Y, to.X, to.Y);
    if (l == 0) return from;
    return {from.X + (to.X - from.X) * d / l, from.Y + (to.Y - from.Y) * d / l};
}

// Sets the piece end nearer to X back to Dist from X when it lies closer.
void SetBack(TPoint2D& a, TPoint2D& b, const TPoint2D& x, Double dist) {
    Double da = Pt_Dist(a.X, a.Y, x.X, x.Y), db = Pt_Dist(b.X, b.Y, x.X, x.Y);
    TPoint2D& e = LessEqEps(da, db, kEps) ? a : b;
    const TPoint2D& other = (&e == &a) ? b : a;
    // The new end is measured from x and not from the old end, so an end that ran past x comes
    // back too: with a piece from 0 to 3000, x at 2980 and dist 150, the end moves to 2830.
    if (LessEqEps(Pt_Dist(e.X, e.Y, x.X, x.Y), dist, kEps)) e = Towards(x, other, dist);
}

}  // namespace

void PlaceJoistLine(BuildingModel& Building, Integer ExistingCount, Byte Floor, const TPoint2D& StartPt,
                    const TPoint2D& EndPt, Integer Material, Integer WCode, Integer HCode, Double W, Double H, Double Z,
                    Double Clr, Byte Kind) {
    const Double theta = Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    const Double a10 = PlacementDirection10(StartPt, EndPt);
    const Double s0 = 0, s1 = Pt_Dist(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    TCoveredSpanList spans;
    // Zero-width spans at both ends of the run make the stretches before the first obstacle and
    // after the last one appear as ordinary gaps between neighbours. A run without obstacles
    // becomes one gap.
    AddCoveredSpan(spans, 1, s0, s0);
    AddCoveredSpan(spans, 1, s1, s1);
    const Double top = Building.LevelHeight(Floor) + Z;
    const TBand band{top - H, top};

    // Tests a rectangle centred at uv, reaching hA along the run and hB across it, against the
    // strip of width W around the run. Only its extent along the run is recorded: centre 5000 with
    // hA 525 covers 4475 to 5525.
    auto addIfInside = [&](const TPoint2D& uv, Double hA, Double hB, Byte kind) {
        if (LessEps(s0, uv.X + hA, kEps) && LessEps(uv.X - hA, s1, kEps) && LessEps(uv.Y - hB, W / 2, kEps) &&
            LessEps(-W / 2, uv.Y + hB, kEps))
            AddCoveredSpan(spans, kind, uv.X - hA, uv.X + hA);
    };
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        TColmRec c = Building.Columns[i];
        TBand cb{Building.LevelHeight(c.FloorLo) + c.Z1, Building.LevelHeight(c.FloorHi) + c.Z2};
        // Columns turned by anything but a multiple of 90 degrees against the run do not cut it,
        // since their sides would not line up with the local frame.
        if (!Overlap(cb, band) || !AngleMultipleOf(c.Angle, a10, 900)) continue;
        // A half turn leaves the column's width along the run; a quarter turn puts its depth
        // there, so the two half extents swap.
        bool parallel = AngleMultipleOf(c.Angle, a10, 1800);
        Double hA = (parallel ? c.Width : c.Depth) / 2, hB = (parallel ? c.Depth : c.Width) / 2;
        addIfInside(ToLocalFrame(c.Pos, StartPt, theta), hA, hB, 1);
    }
    const bool skipSleepers = gEnvSettings.JoistsOnSleepers != 0;
    for (const TMemberLine& e : gMemberLines) {
        // With this setting on, joists run across sleepers uncut.
        if (skipSleepers && e.Kind == kKindSleeper) continue;
        Double etop = Building.LevelHeight(e.Floor) + e.TopHeight;
        if (!Overlap({etop - e.Height, etop}, band)) continue;
        Double d10 = PlacementDirection10(e.P1, e.P2);
        if (!AngleMultipleOf(d10, a10, 900)) continue;
        bool parallel = AngleMultipleOf(d10, a10, 1800);
        Double half = Pt_Dist(e.P1.X, e.P1.Y, e.P2.X, e.P2.Y) / 2;
        // The member becomes a rectangle around its midpoint. A parallel one blocks its whole
        // length, a perpendicular one just its width.
        addIfInside(ToLocalFrame(Pt_Mid(e.P1, e.P2), StartPt, theta), parallel ? half : e.Width / 2,
                    parallel ? e.Width / 2 : half, 2);
    }

    SortCoveredSpans(spans);
    const auto& v = spans.Items;

    // Fixed before the loop, so joists added for earlier gaps do not extend the range and cannot
    // refuse later ones.
    const Integer existing = std::min<Integer>(ExistingCount, Building.Joists.Count());
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // The gap is measured before the clearance comes off: a gap of 1000 with Clr 50 passes and
        // gives a piece of 900.
        if (!LessEqEps(kMinPiece, v[i + 1].Lo - v[i].Hi, kEps)) continue;
        TPoint2D a = FromLocalFrame({v[i].Hi, 0}, StartPt, theta);
        TPoint2D b = FromLocalFrame({v[i + 1].Lo, 0}, StartPt, theta);
        bool refused = false;
        for (Integer k = 1; k <= existing && !refused; ++k) {
            TJoistRec j = Building.Joists[k];
            // The limit is half the summed widths less one unit, so joists lying exactly face to
            // face do not clash: two of width 4500 are 4500 apart on their axes, beyond the limit
            // of 4499.
            refused = Overlap(JoistBand(Building, j), band) &&
                      Seg_Relation(a, b, j.Line.P1, j.Line.P2, (j.Width + W) / 2 - 1, 0, 0);
        }
        if (refused) continue;
        // Both ends are computed from the uncut a and b, so neither setback affects the other.
        TPoint2D pa = Towards(a, b, Clr), pb = Towards(b, a, Clr);
        const Double p10 = PlacementDirection10(pa, pb);
        for (int32_t k = 1; k <= Building.JoistLedgers.Count(); ++k) {
            TJoistLedgerRec l = Building.JoistLedgers[k];
            Double ltop = Building.LevelHeight(l.Floor) + l.Z;
            if (!Overlap({ltop - l.Depth, ltop}, band)) continue;
            if (!Perpendicular10(PlacementDirection10(l.Line.P1, l.Line.P2), p10)) continue;
            TPoint2D x{};
            if (!LineCrossing(pa, pb, l.Line.P1, l.Line.P2, x)) continue;
            // LineCrossing works on endless lines, so the crossing must also lie on the ledger or
            // within half the joist's width of its end.
            if (!LessEqEps(DistancePointSegment(l.Line.P1.X, l.Line.P1.Y, l.Line.P2.X, l.Line.P2.Y, x.X, x.Y), W / 2,
                           kEps))
                continue;
            // The setback runs from the ledger's axis: half its width reaches the face and Clr is
            // added. The next ledger is tested against the piece as already shortened.
            SetBack(pa, pb, x, l.Width / 2 + Clr);
        }
        for (Integer k = 1; k <= existing; ++k) {
            TJoistRec j = Building.Joists[k];
            // Receiving joists are treated like ledgers, but again only those among the first
            // existing ones.
            if (j.JoistType != kJoistReceiving || !Overlap(JoistBand(Building, j), band)) continue;
            if (!Perpendicular10(PlacementDirection10(j.Line.P1, j.Line.P2), p10)) continue;
            TPoint2D x{};
            if (!LineCrossing(pa, pb, j.Line.P1, j.Line.P2, x)) continue;
            if (!LessEqEps(DistancePointSegment(j.Line.P1.X, j.Line.P1.Y, j.Line.P2.X, j.Line.P2.Y, x.X, x.Y), W / 2,
                           kEps))
                continue;
            SetBack(pa, pb, x, j.Width / 2 + Clr);
        }
        TJoistRec r{};
        r.Floor = Floor;
        r.MatCode1 = Material;
        r.MatCode2 = WCode;
        r.MatCode3 = HCode;
        r.JoistType = Kind;
        r.Width = W;
        r.Depth = H;
        r.Z = Z;
        r.Line = {pa, pb};
        AddJoist(Building, r);
    }
}

namespace {

// Type 0 can be replaced by PlaceJoist, type 1 is what it stores for a joist that receives no
// other, and type 4 is passed over when it looks for perpendicular joists.
constexpr Byte kJoistOrdinary = 0, kJoistPlaced = 1, kJoistOther = 4;

// Records are copied out, changed and stored back. PlaceJoist needs zero marks at the start,
// because its first pass selects joists for deletion by mark.
void ClearJoistMarks(BuildingModel& Building) {
    for (int32_t i = 1; i <= Building.Joists.Count(); ++i) {
        TJoistRec j = Building.Joists[i];
        j.Mark = 0;
        Building.Joists[i] = j;
    }
}

// The end of the joist nearer to X (the start on a tie).
TPoint2D& NearerEnd(TSegment2D& s, const TPoint2D& x) {
    // The result refers into s, so assigning to it moves that end of the caller's segment.
    return LessEqEps(Pt_Dist(s.P1.X, s.P1.Y, x.X, x.Y), Pt_Dist(s.P2.X, s.P2.Y, x.X, x.Y), kEps) ? s.P1 : s.P2;
}

Double SegDist(const TSegment2D& s, const TPoint2D& p) {
    return DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y);
}

}  // namespace

void PlaceJoist(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Integer Material,
                Integer WCode, Integer HCode, Byte Floor, Double W, Double H, Double Z, Double Clr) {
    ClearJoistMarks(Building);
    const Double top = Building.LevelHeight(Floor) + Z;
    const TBand band{top - H, top};
    for (int32_t i = 1; i <= Building.Joists.Count(); ++i) {
        TJoistRec j = Building.Joists[i];
        if (!Overlap(JoistBand(Building, j), band) ||
            !Seg_Relation(StartPt, EndPt, j.Line.P1, j.Line.P2, (W + j.Width) / 2 - 1, 0, 0))
            continue;
        // One joist of another type refuses the whole placement. Deletion waits until the loop has
        // checked every joist, so nothing has been removed at this point and only the marks need
        // wiping.
        if (j.JoistType != kJoistOrdinary) {
            ClearJoistMarks(Building);
            return;
        }
        j.Mark = 1;
        Building.Joists[i] = j;
    }
    DeleteMarked_Joists(Building);

    TSegment2D seg{StartPt, EndPt};
    const Double s10 = PlacementDirection10(StartPt, EndPt);
    Byte kind = kJoistOrdinary;
    for (int32_t i = 1; i <= Building.Joists.Count(); ++i) {
        TJoistRec j = Building.Joists[i];
        // The mark is reset and stored before any test can skip the joist. From here on, mark 3
        // means a receiving joist that the new one may have to stop at.
        j.Mark = 0;
        Building.Joists[i] = j;
        if (j.JoistType == kJoistOther || !Overlap(JoistBand(Building, j), band)) continue;
        if (!Perpendicular10(PlacementDirection10(j.Line.P1, j.Line.P2), s10)) continue;
        TPoint2D x{};
        if (!LineCrossing(StartPt, EndPt, j.Line.P1, j.Line.P2, x)) continue;
        if (!LessEqEps(SegDist(seg, x), j.Width / 2, kEps)) continue;
        TSegment2D line = j.Line;
        TPoint2D& e = NearerEnd(line, x);
        // The joist must end near the crossing; one that passes well through it is not trimmed.
        if (!LessEqEps(Pt_Dist(e.X, e.Y, x.X, x.Y), W / 2 + Clr, kEps)) continue;
        if (j.JoistType != kJoistReceiving) {
            const TPoint2D other = (&e == &line.P1) ? line.P2 : line.P1;
            // The end moves by the full width W from where it was, not from the crossing: with W
            // 4500, an end 1000 short of the crossing finishes 5500 short of it.
            e = Towards(e, other, W);
            j.Line = line;
            // Length has to follow the moved end; it is counted in units of 100 coordinate units.
            j.Length = Pt_Dist(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y) / 100;
            if (j.JoistType == kJoistPlaced) j.Mark = 2;
            kind = kJoistReceiving;
        } else {
            j.Mark = 3;
        }
        Building.Joists[i] = j;
    }
    // A joist that received others keeps the ends it was given. Only one that trimmed nothing is
    // itself cut back at ledgers and receiving joists.
    if (kind == kJoistOrdinary) {
        for (int32_t k = 1; k <= Building.JoistLedgers.Count(); ++k) {
            TJoistLedgerRec l = Building.JoistLedgers[k];
            Double ltop = Building.LevelHeight(l.Floor) + l.Z;
            if (!Overlap({ltop - l.Depth, ltop}, band)) continue;
            if (!Perpendicular10(PlacementDirection10(l.Line.P1, l.Line.P2), s10)) continue;
            TPoint2D x{};
            if (!LineCrossing(seg.P1, seg.P2, l.Line.P1, l.Line.P2, x)) continue;
            const Double back = Clr + l.Width / 2;
            // The ledger must be met within the setback distance of the joist, and the joist
            // within half its width of the ledger's extent.
            if (!LessEqEps(SegDist(seg, x), back, kEps) || !LessEqEps(SegDist(l.Line, x), W / 2, kEps)) continue;
            TPoint2D& e = NearerEnd(seg, x);
            const TPoint2D other = (&e == &seg.P1) ? seg.P2 : seg.P1;
            // Changes seg through the reference, so later ledgers and the receiving joists below
            // see the shortened joist.
            e = Towards(x, other, back);
        }
        for (int32_t i = 1; i <= Building.Joists.Count(); ++i) {
            const TJoistRec j = Building.Joists[i];
            if (j.Mark != 3) continue;
            TPoint2D x{};
            if (!LineCrossing(seg.P1, seg.P2, j.Line.P1, j.Line.P2, x)) continue;
            TPoint2D& e = NearerEnd(seg, x);
            const TPoint2D other = (&e == &seg.P1) ? seg.P2 : seg.P1;
            // Half the receiving joist's width plus the clearance: width 4500 and Clr 50 end the
            // new joist 2300 from the crossing.
            e = Towards(x, other, Clr + j.Width / 2);
        }
    }
    ClearJoistMarks(Building);
    TJoistRec r{};
    r.Floor = Floor;
    r.MatCode1 = Material;
    r.MatCode2 = WCode;
    r.MatCode3 = HCode;
    // Stored as type 1 instead of 0, so a later PlaceJoist over the same spot is refused and does
    // not replace this joist.
    r.JoistType = kind == kJoistOrdinary ? kJoistPlaced : kind;
    r.Width = W;
    r.Depth = H;
    r.Z = Z;
    r.Line = seg;
    AddJoist(Building, r);
}

void PlaceJoistLedgers(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Integer Material,
                       Double Z, Double H, Double W, Byte Floor, Integer Code1, Integer Code2) {
    if (!LessEqEps(kMinPiece, Pt_Dist(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y), kEps)) return;
    const Double top = Building.LevelHeight(Floor) + Z;
    const TBand band{top - H, top};
    for (int32_t k = 1; k <= Building.JoistLedgers.Count(); ++k) {
        const TJoistLedgerRec l = Building.JoistLedgers[k];
        const Double ltop = Building.LevelHeight(l.Floor) + l.Z;
        // An overlapping ledger ends the call before any joist has been shortened.
        if (Overlap({ltop - l.Depth, ltop}, band) &&
            Seg_Relation(StartPt, EndPt, l.Line.P1, l.Line.P2, (l.Width + W) / 2 - 1, 0, 0)) {
            ClearJoistMarks(Building);
            return;
        }
    }
    const TSegment2D seg{StartPt, EndPt};
    const Double s10 = PlacementDirection10(StartPt, EndPt);
    for (int32_t i = 1; i <= Building.Joists.Count(); ++i) {
        TJoistRec j = Building.Joists[i];
        j.Mark = 0;
        const TBand jb = JoistBand(Building, j);
        // Joists other than receiving ones must have their top exactly level with the ledger's;
        // there is no tolerance here.
        const bool related = j.JoistType == kJoistReceiving ? Overlap(jb, band) : jb.Hi == band.Hi;
        TPoint2D x{};
        if (related && Perpendicular10(PlacementDirection10(j.Line.P1, j.Line.P2), s10) &&
            Seg_Cross(StartPt, EndPt, j.Line.P1, j.Line.P2, x) == 3 &&
            LessEqEps(SegDist(seg, x), j.Width / 2, kEps) &&
            (j.JoistType == kJoistOrdinary || j.JoistType == kJoistPlaced)) {
            TSegment2D line = j.Line;
            TPoint2D& e = NearerEnd(line, x);
            // Only an end within W of the crossing is moved, so joists running on across the
            // ledger keep their length.
            if (LessEqEps(Pt_Dist(e.X, e.Y, x.X, x.Y), W, kEps)) {
                const TPoint2D other = (&e == &line.P1) ? line.P2 : line.P1;
                e = Towards(e, other, W);
                j.Line = line;
                j.Length = Pt_Dist(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y) / 100;
            }
        }
        Building.Joists[i] = j;
    }
    TJoistLedgerRec r{};
    r.Floor = Floor;
    r.MatCode1 = Material;
    r.MatCode2 = Code1;
    r.MatCode3 = Code2;
    r.Width = W;
    r.Depth = H;
    r.Z = Z;
    r.Line = seg;
    AddJoistLedger(Building, r);
}

void TrimLowEndToHeight(BuildingModel& Building, TPoint2D& P1, TPoint2D& P2, Double TargetHeight, Double SecondHeight) {
    Byte underBeam = 0;
    Double face2 = 0, face1 = 0, h1 = 0, h2 = 0;
    if (!SegmentEndHeights(Building, P1, P2, 2147483647, -1, underBeam, face2, face1, h1, h2, TargetHeight,
                           SecondHeight))
        return;
    // On equal heights P2 is taken as the low end, which does no harm because the level case
    // returns below.
    const bool firstIsLow = LessEps(h1, h2, kEps);
    TPoint2D& low = firstIsLow ? P1 : P2;
    // The high end is copied while the low end stays a reference, so the final assignment changes
    // the caller's point.
    const TPoint2D high = firstIsLow ? P2 : P1;
    const Double lowH = firstIsLow ? h1 : h2, highH = firstIsLow ? h2 : h1;
    if (!LessEps(lowH, TargetHeight, kEps)) return;
    const Double l = Pt_Dist(low.X, low.Y, high.X, high.Y);
    const Extended t = TanSnap(std::atan2(static_cast<Extended>(highH - lowH), static_cast<Extended>(l)));
    // A level member never reaches the target: it is left as it is.
    if (t == 0) return;
    // Rise still needed divided by the slope gives the plan distance: a low end at 20000, a high
    // end at 30000 and a length of 10000 give t = 1, so a target of 24000 moves the end by 4000.
    const Double d = static_cast<Double>((TargetHeight - lowH) / t);
    low = Pt_Polar(low, Pt_Angle(low.X, low.Y, high.X, high.Y), d);
}
