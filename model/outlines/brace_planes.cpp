/*
 * Works out the floor bay around each horizontal brace of a storey. HiuchiPlaneFaces first builds
 * one line per beam, with BeamEndAtColumn settling where it ends, then uses LineAtPoint to find
 * the two beams a brace joins and SortLinesFarthestFirst to order the beams that could close the
 * bay. Overlapping results are thinned out with QuadBoxesOverlap. PerimeterRegionLabel stands
 * apart and numbers stored brace-plane records.
 */
#include "model/outlines/brace_planes.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/element_records.h"

namespace {

constexpr Extended kEps = 1e-4;

bool SamePlace(const TPoint2D& a, const TPoint2D& b) {
    return EqualEps(a.X, b.X, kEps) && EqualEps(a.Y, b.Y, kEps);
}

TPoint2D P2(const TPoint3D& p) { return {p.X, p.Y}; }

// The point lies on the segment: on its line and its foot within the ends.
bool OnSegment(const TPoint2D& p, const TLine3D& s) {
    double d = 0, t = 0, u = 0;
    if (!Pt_LineRelPos(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y, d, t, u)) return false;
    return EqualEps(d, 0, kEps) && LessEqEps(t, 0, kEps) && LessEqEps(u, 0, kEps);
}

// Callers act on the result code: 255 makes them drop the pair, 3 counts as a real meeting of both
// segments, and 1 or 2 calls for a check of the end points.
uint8_t Cross(const TLine3D& a, const TLine3D& b, TPoint2D& x) {
    double cx = 0, cy = 0;
    uint8_t r = IntersectLines2D(cx, cy, a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
    x = {cx, cy};
    return r;
}

// Turns line L so that it starts at V and runs towards M.
void StartAt(TLine3D& l, const TPoint2D& v, const TPoint2D& m) {
    const TPoint3D v3{v.X, v.Y, 0};
    if (SamePlace(P2(l.P1), v)) return;
    if (SamePlace(P2(l.P2), v)) {
        std::swap(l.P1, l.P2);
        return;
    }
    // When M's foot falls between P1 and V the line keeps its P1 side, otherwise its P2 side. From
    // (0,0)-(1000,0) with V (600,0) and M (400,100) comes (600,0)-(0,0).
    double d = 0, t = 0, u = 0;
    const bool between = Pt_LineRelPos(l.P1.X, l.P1.Y, v.X, v.Y, m.X, m.Y, d, t, u) && LessEqEps(t, 0, kEps) &&
                         LessEqEps(u, 0, kEps);
    if (between) l = TLine3D{v3, l.P1};
    else l = TLine3D{v3, l.P2};
}

void MakeCCW(TList_Point3D& f) {
    if (PolygonTurnSign(f.Items(), f.Count() - 1) == -1) f.Reverse();
}

}  // namespace

// Other beams on the same floor decide the case. An end that meets another beam's end is a joint
// and stops the scan; otherwise the end moves to a crossing close by, a later one replacing an
// earlier. Columns are looked at only for a joint, and if none fits, the crossing found so far or
// DefaultEnd is returned.
TPoint2D BeamEndAtColumn(const BuildingModel& Building, int32_t Beam, const TPoint2D& EndPoint,
                         const TPoint2D& DefaultEnd, const std::vector<TPoint2D>& Nodes) {
    const BuildingModel& m = Building;
    const TBeamRec b = m.Beams[Beam];
    TPoint2D result = DefaultEnd;
    bool joint = false;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        if (i == Beam) continue;
        const TBeamRec& o = m.Beams[i];
        if (o.Floor != b.Floor) continue;
        // A beam takes part only with an end at the end point or a crossing
        // within its half width of it; the crossing lies within 0.01 of the
        // beam's box. Farther than that plus 10 mm, it is passed by.
        const double half = std::fabs(b.Width) / 2;
        const double reach = std::max(std::fabs(o.Width) / 2, half) + 1000;
        const TSegment2D l = o.Line;
        if (EndPoint.X < std::min(l.P1.X, l.P2.X) - reach || EndPoint.X > std::max(l.P1.X, l.P2.X) + reach ||
            EndPoint.Y < std::min(l.P1.Y, l.P2.Y) - reach || EndPoint.Y > std::max(l.P1.Y, l.P2.Y) + reach)
            continue;
        // Ends meet within half the beam's width: one drawn a millimetre
        // short of or past the other still meets it.
        const auto meets = [&](const TPoint2D& q) {
            return SamePlace(q, EndPoint) || LessEqEps(Pt_Dist(q.X, q.Y, EndPoint.X, EndPoint.Y), half, kEps);
        };
        if (meets(o.Line.P1) || meets(o.Line.P2)) {
            joint = true;
            break;
        }
        TPoint2D x;
        if (Seg_Cross(b.Line.P1, b.Line.P2, o.Line.P1, o.Line.P2, x) < 2) continue;
        if (SamePlace(x, result)) continue;
        if (LessEqEps(Pt_Dist(x.X, x.Y, EndPoint.X, EndPoint.Y), o.Width / 2, kEps)) result = x;
    }
    if (!joint) return result;
    // Two beam ends meet: a column on the line near the end takes the end.
    const double third = Pt_Dist(b.Line.P1.X, b.Line.P1.Y, b.Line.P2.X, b.Line.P2.Y) / 3;
    double best = third;
    bool found = false;
    TPoint2D pick{};
    for (const TPoint2D& n : Nodes) {
        // Its distance is at least either offset, and best never grows.
        if (std::fabs(n.X - DefaultEnd.X) > third + 1000 || std::fabs(n.Y - DefaultEnd.Y) > third + 1000) continue;
        const double d = SignedDistancePointLine(b.Line.P1.X, b.Line.P1.Y, b.Line.P2.X, b.Line.P2.Y, n.X, n.Y);
        if (!LessEps(std::fabs(d), b.Width / 2, kEps)) continue;
        const double r = Pt_Dist(n.X, n.Y, DefaultEnd.X, DefaultEnd.Y);
        if (LessEps(r, best, kEps)) best = r, pick = n, found = true;
    }
    return found ? pick : result;
}

int32_t LineAtPoint(const TPoint2D& Point, const TList_Line3D& Lines) {
    int32_t best = -1;
    double bestDist = 2147483647.0;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TLine3D s = Lines.Item(i);
        double d = 0, t = 0, u = 0;
        if (!Pt_LineRelPos(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, Point.X, Point.Y, d, t, u)) continue;
        // A foot exactly on a line's end does not count, and of equally near lines the first in
        // the list is kept.
        if (!LessEps(t, 0, kEps) || !LessEps(u, 0, kEps)) continue;
        if (LessEps(std::fabs(d), bestDist, kEps)) bestDist = std::fabs(d), best = i;
    }
    return best;
}

void SortLinesFarthestFirst(const TPoint2D& Point, TList_Line3D& Lines) {
    auto dist = [&](int32_t i) {
        const TLine3D s = Lines.Item(i);
        return std::fabs(SignedDistancePointLine(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, Point.X, Point.Y));
    };
    const int32_t n = Lines.Count();
    TLine3D* L = Lines.Items();
    int32_t* T = Lines.Tags();
    // The distances are read afresh at each comparison, so they follow the swaps, and each tag
    // moves with its segment.
    for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = i + 1; j < n; ++j)
            if (LessEps(dist(i), dist(j), kEps)) {
                std::swap(L[i], L[j]);
                std::swap(T[i], T[j]);
            }
}

bool QuadBoxesOverlap(const TList_Point3D& A, const TList_Point3D& B) {
    if (A.Count() < 4 || B.Count() < 4) return false;
    struct TBox {
        double X1 = 2147483647.0, Y1 = 2147483647.0, X2 = -2147483647.0, Y2 = -2147483647.0;
    };
    auto box = [](const TList_Point3D& f) {
        TBox r;
        for (int32_t i = 0; i < 4; ++i) {
            const TPoint3D p = f.Item(i);
            const double x = p.X, y = p.Y;
            r.X1 = std::min(r.X1, x), r.Y1 = std::min(r.Y1, y);
            r.X2 = std::max(r.X2, x), r.Y2 = std::max(r.Y2, y);
        }
        return r;
    };
    const TBox a = box(A), b = box(B);
    // Boxes that only share an edge do not overlap, so neighbouring bays such as X 0 to 100 and
    // 100 to 200 both stay.
    return LessEps(a.X1, b.X2, kEps) && LessEps(b.X1, a.X2, kEps) && LessEps(a.Y1, b.Y2, kEps) &&
           LessEps(b.Y1, a.Y2, kEps);
}

void HiuchiPlaneFaces(const BuildingModel& Building, Byte Storey, TList_Face3D* Planes, TList_Line3D* BeamLines) {
    if (!Planes) return;
    Planes->Clear();
    const BuildingModel& m = Building;
    // Without braces on the storey the beam lines are wanted only by a caller that asks for them.
    bool braced = false;
    for (int32_t h = 1; h <= m.Hiuchi.Count() && !braced; ++h) braced = m.Hiuchi[h].Floor == Storey;
    if (!braced && !BeamLines) return;
    std::vector<TPoint2D> nodes;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // A column counts when its floor range includes the level below: for Storey 2 one with
        // FloorLo 1 and FloorHi 1 qualifies.
        if (c.FloorLo <= Storey - 1 && Storey - 1 <= c.FloorHi) nodes.push_back(c.Pos);
    }
    TList_Line3D pristine;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec b = m.Beams[i];
        if (b.Floor != Storey) continue;
        const TPoint2D s = BeamEndAtColumn(m, i, b.Line.P1, b.Line2.P1, nodes);
        const TPoint2D e = BeamEndAtColumn(m, i, b.Line.P2, b.Line2.P2, nodes);
        pristine.AddSegment(s.X, s.Y, 0, e.X, e.Y, 0, 0);
    }
    if (BeamLines) BeamLines->Assign(pristine);

    for (int32_t h = 1; h <= m.Hiuchi.Count(); ++h) {
        const THiuchiRec br = m.Hiuchi[h];
        if (br.Floor != Storey) continue;
        TList_Line3D lines(pristine);
        const TPoint2D e1 = br.Line.P1, e2 = br.Line.P2;
        const TPoint2D mid = Pt_Mid(e1, e2);
        const int32_t li = LineAtPoint(e1, lines), mi = LineAtPoint(e2, lines);
        if (li < 0 || mi < 0) continue;
        TLine3D l = lines.Item(li), ml = lines.Item(mi);
        TPoint2D v;
        // V is the corner where the lines of the two beams meet; it may lie beyond their ends, as
        // only code 255 is turned away.
        if (Cross(l, ml, v) == 255) continue;
        // Both beams are limited to the brace's side of the corner, so that beams crossing them on
        // the other side cannot close the bay.
        StartAt(l, v, mid);
        StartAt(ml, v, mid);
        TList_Line3D E, F;
        for (int32_t i = 0; i < lines.Count(); ++i) {
            if (i == li || i == mi) continue;
            const TLine3D o = lines.Item(i);
            TPoint2D x;
            if (Cross(o, l, x) == 3) E.AddSegment(o.P1, o.P2, 0);
            if (Cross(o, ml, x) == 3) F.AddSegment(o.P1, o.P2, 0);
        }
        SortLinesFarthestFirst(v, E);
        SortLinesFarthestFirst(v, F);
        bool closed = false;
        TLine3D ce{}, cf{};
        // The farthest beam across l is tried first, against the beams across ml from the far side
        // inwards, and the first pair that meets closes the bay.
        for (int32_t i = 0; i < E.Count() && !closed; ++i)
            for (int32_t j = 0; j < F.Count() && !closed; ++j) {
                const TLine3D a = E.Item(i), b = F.Item(j);
                TPoint2D x;
                const uint8_t r = Cross(a, b, x);
                // With codes 1 and 2 the pair still closes if an end of one beam rests on the
                // other.
                if (r == 3) closed = true;
                else if (r == 1) closed = OnSegment(P2(a.P1), b) || OnSegment(P2(a.P2), b);
                else if (r == 2) closed = OnSegment(P2(b.P1), a) || OnSegment(P2(b.P2), a);
                if (closed) ce = a, cf = b;
            }
        if (!closed) continue;
        // With V (0,0), l along X, ml along Y and closing beams at X 4000 and Y 3000, the corners
        // are (4000,0), (4000,3000) and (0,3000).
        TPoint2D q1, q2, q3;
        Cross(l, ce, q1);
        Cross(ce, cf, q2);
        Cross(ml, cf, q3);
        TList_Point3D f;
        for (const TPoint2D& p : {v, q1, q2, q3, v}) f.AddPoint(p.X, p.Y, 0, 0);
        if (!LessEps(0, PolygonArea(f.Count(), f.Items()), kEps)) continue;
        // A brace drawn from its other end gives the same corners the other way round, so the
        // direction is evened out here.
        MakeCCW(f);
        Planes->AddPoints(f, 0);
    }

    // One plane per bay: of two overlapping planes the larger one stays, the
    // later one on a tie.
    int32_t i = 0;
    // Planes before i overlap none after them. Deleting i brings the next plane to i, so i
    // advances only when nothing absorbed it; a larger plane i is first copied to slot j, where
    // later passes compare it again.
    while (i < Planes->Count()) {
        bool absorbed = false;
        for (int32_t j = i + 1; j < Planes->Count(); ++j) {
            if (!QuadBoxesOverlap(Planes->Face(i), Planes->Face(j))) continue;
            const TList_Point3D& fi = Planes->Face(i);
            const TList_Point3D& fj = Planes->Face(j);
            if (LessEps(PolygonArea(fj.Count(), fj.Items()), PolygonArea(fi.Count(), fi.Items()), kEps)) {
                const TList_Point3D keep(fi);
                Planes->Face(j).Assign(keep);
            }
            Planes->Delete(i);
            absorbed = true;
            break;
        }
        if (!absorbed) ++i;
    }
}

void PerimeterRegionLabel(const BuildingModel& Building, const std::string& Prefix, int32_t Region,
                          std::string& Label) {
    // Prefix must not be the same string as Label, which is emptied before Prefix is read.
    Label.clear();
    if (Region <= 0) return;
    const BuildingModel& m = Building;
    const TPerimeterRec own = m.Perimeters[Region];
    // The number is one plus the brace planes on lower floors and those earlier in the table on
    // the same floor. Records 1, 2 and 3 on floors 2, 1 and 2 get the numbers 2, 1 and 3, so
    // adding or removing a record can renumber others.
    int32_t n = 1;
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec r = m.Perimeters[i];
        if (r.RegionKind != kRegionBracePlane) continue;
        if (r.Floor < own.Floor || (r.Floor == own.Floor && i < Region)) ++n;
    }
    Label = Prefix + std::to_string(n);
}
