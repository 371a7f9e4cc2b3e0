/*
 * Answers the plan and elevation questions the calculation asks of the building model: what a
 * position is called on the grid, where the outer axes run, whether two outlines share area, and
 * whether a post stands at an outside corner. The functions keep no state between calls; results
 * go back as return values or through reference arguments. Lengths are internal units, 100 to the
 * millimetre, except the grid-name positions, which come in mm. Outlines are expected closed, with
 * the first point repeated last, so Count() - 1 is the number of corners.
 */
#include "calc/common/keisan_plan_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/outlines/post_faces.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/access/member_type_codes.h"

bool IsMemberKindInCalc(uint32_t Flags, uint8_t Kind, const TKeisanEnv& Env) {
    // The flag is tested before the kind, so a flagged member stays out even when its kind is
    // switched on.
    if (Flags & (1u << 27)) return false;
    // The order of the switches is fixed by the indices below; a kind moved in the settings array
    // has to move here too.
    const auto& on = Env.KyoSta_Ouryoku;  // 梁 棟木 母屋 隅木 谷木 登り梁 大引き 根太 垂木
    switch (Kind) {
        case kKindBeam: return on[0];
        case kKindMunagi: return on[1];
        case kKindMoya: return on[2];
        case kKindSumigi: return on[3];
        case kKindTanigi: return on[4];
        case kKindNoboriBari: return on[5];
        case kKindSleeper: return on[6];
        case kKindJoist: return on[7];
        case kKindTaru: return on[8];
        // Kinds without a switch of their own count as part of the calculation.
        default: return true;
    }
}

void GridAxisName(const BuildingModel& Building, uint8_t YAxis, std::string& Text, double Coordinate) {
    // The name lookup works in internal units: 910 mm becomes 91000. The other coordinate is held
    // at 0, and the name found for it is dropped.
    const TPoint2D p = YAxis ? TPoint2D{0, Coordinate * 100} : TPoint2D{Coordinate * 100, 0};
    Byte xi = 0, yi = 0;
    std::string x, y;
    GridAddressName(Building, p, xi, yi, x, 255, y, 255);
    Text = YAxis ? y : x;
}

void GridRangeName(const BuildingModel& Building, uint8_t YAxis, uint8_t Reversed, std::string& Text, double Centre,
                   double Width) {
    std::string a, b;
    // A centre of 1000 and a width of 200 name the positions 900 and 1100. Reversing swaps only
    // the order of the two names in the text, not the edges.
    GridAxisName(Building, YAxis, a, Centre - Width / 2);
    GridAxisName(Building, YAxis, b, Centre + Width / 2);
    Text = Reversed ? b + "～" + a : a + "～" + b;
}

bool GridFrameSide(const BuildingModel& Building, int Side, TSegment2D& Segment) {
    if (Side < 0 || Side > 3) return false;
    const BuildingModel& m = Building;
    // The axis tables are 1-based, and their first and last entries serve as the limits without a
    // search, so they have to be in ascending order. An empty table gives limits far outside any
    // plan instead of a read of entry 1.
    const double xmin = m.AxisPosX.Count() ? m.AxisPosX[1].Coord : -2147483647.0;
    const double xmax = m.AxisPosX.Count() ? m.AxisPosX[m.AxisPosX.Count()].Coord : 2147483647.0;
    const double ymin = m.AxisPosY.Count() ? m.AxisPosY[1].Coord : -2147483647.0;
    const double ymax = m.AxisPosY.Count() ? m.AxisPosY[m.AxisPosY.Count()].Coord : 2147483647.0;
    // The sides run up at xmin, right at ymax, down at xmax and back at ymin, which is clockwise.
    // DirectionReferenceLine numbers and turns its sides differently: its 0 is the ymin side, so
    // the two numbers can't be exchanged.
    switch (Side) {
        case 0: Segment = Seg_FromPoints({xmin, ymin}, {xmin, ymax}); break;
        case 1: Segment = Seg_FromPoints({xmin, ymax}, {xmax, ymax}); break;
        case 2: Segment = Seg_FromPoints({xmax, ymax}, {xmax, ymin}); break;
        default: Segment = Seg_FromPoints({xmax, ymin}, {xmin, ymin}); break;
    }
    return true;
}

bool DirectionReferenceLine(const BuildingModel& Building, int Direction, TSegment2D& Line, double& Angle) {
    if (Direction < 0 || Direction > 3) return false;
    const BuildingModel& m = Building;
    const double xmin = m.AxisPosX.Count() ? m.AxisPosX[1].Coord : -2147483647.0;
    const double xmax = m.AxisPosX.Count() ? m.AxisPosX[m.AxisPosX.Count()].Coord : 2147483647.0;
    const double ymin = m.AxisPosY.Count() ? m.AxisPosY[1].Coord : -2147483647.0;
    const double ymax = m.AxisPosY.Count() ? m.AxisPosY[m.AxisPosY.Count()].Coord : 2147483647.0;
    switch (Direction) {
        case 0: Line = Seg_FromPoints({xmin, ymin}, {xmax, ymin}); break;
        case 1: Line = Seg_FromPoints({xmax, ymin}, {xmax, ymax}); break;
        case 2: Line = Seg_FromPoints({xmax, ymax}, {xmin, ymax}); break;
        default: Line = Seg_FromPoints({xmin, ymax}, {xmin, ymin}); break;
    }
    // The angle of the side, also for a degenerate frame of one axis.
    constexpr double kHalfPi = 1.57079632679489661923;
    // Taken from the number and not from the two points, which coincide when the table along the
    // side holds one axis. Direction 2 gives pi, matching its line from xmax to xmin.
    Angle = Direction * kHalfPi;
    return true;
}

void BuildRectOutline(const BuildingModel& Building, int32_t Index, TList_Point3D& Outline) {
    const TBetaKisoRec r = Building.BetaKiso[Index];
    Outline.Clear();
    const TPoint2D a = r.P1, b = r.P2;
    // P1 and P2 are opposite corners in either order, so the ring may turn either way. From (0,10)
    // to (10,0) it runs (0,10), (10,10), (10,0), (0,0), which is clockwise and gets reversed
    // below.
    for (const TPoint2D& p : {a, TPoint2D{b.X, a.Y}, b, TPoint2D{a.X, b.Y}, a}) Outline.AddPoint(p.X, p.Y, 0, 0);
    if (PolygonTurnSign(Outline.Items(), Outline.Count() - 1) == -1) {
        // The points are copied out first because Clear empties the list they are read from. A
        // closed ring stays closed when reversed.
        std::vector<TPoint3D> pts(Outline.Items(), Outline.Items() + Outline.Count());
        std::reverse(pts.begin(), pts.end());
        Outline.Clear();
        Outline.AddPoints(pts.data(), static_cast<int32_t>(pts.size()));
    }
}

namespace {

bool AxisParallelQuad(const TPoint2D* P, int High) {
    // High is the index of the closing point, so 4 means four edges and five points; the loop
    // reads P[4] as the end of the last edge.
    if (High != 4) return false;
    for (int k = 0; k < 4; ++k) {
        // The angle is in tenths of a degree, so an edge along an axis gives a multiple of 900.
        const double deg10 = static_cast<double>(RadToDeg10(Pt_Angle(P[k].X, P[k].Y, P[k + 1].X, P[k + 1].Y)));
        if (std::fmod(deg10, 900) != 0) return false;
    }
    return true;
}

void Box(const TPoint2D* P, TPoint2D& Lo, TPoint2D& Hi) {
    // Four points are enough, as the fifth repeats the first. Callers must have passed
    // AxisParallelQuad, otherwise the box is larger than the outline.
    Lo = Hi = P[0];
    for (int k = 1; k < 4; ++k) {
        Lo.X = std::min(Lo.X, P[k].X), Lo.Y = std::min(Lo.Y, P[k].Y);
        Hi.X = std::max(Hi.X, P[k].X), Hi.Y = std::max(Hi.Y, P[k].Y);
    }
}

}  // namespace

bool PolygonOverlapArea(const TPoint2D* A, int HighA, const TPoint2D* B, int HighB) {
    TList_Face3D faces;
    TList_Point3D a, b;
    // The high index counts from 0 and includes the closing point, hence one more point than
    // HighA.
    a.AddPoints2D(A, HighA + 1, 0);
    b.AddPoints2D(B, HighB + 1, 0);
    faces.AddPoints(a, 0);
    faces.AddPoints(b, 0);
    faces.Combine(true, 0.01);
    double sum = 0;
    // The common part may come in several faces, so their areas are added before the limit is
    // applied: two pieces of 0.6 mm² make 1.2 and count as an overlap.
    for (int32_t f = 0; f < faces.Count(); ++f) sum += PolygonArea(faces.Face(f).Count(), faces.Face(f).Items());
    return GreaterEps(ScaleCalcUnit(0, 0, sum), 1, 1e-4);
}

// The plane of a ring given closed or open: the plane routine takes the
// number of corners and reads the closing point after the last of them.
static void RingPlane(const TList_Point3D& Ring, TPlane3D& Plane) {
    std::vector<TPoint3D> p(Ring.Items(), Ring.Items() + Ring.Count());
    // An empty ring leaves Plane as the caller set it.
    if (p.empty()) return;
    const TPoint3D &first = p.front(), &last = p.back();
    // An open ring is closed on the copy, so the caller's list stays unchanged. The comparison is
    // exact: a last point that differs at all from the first counts as a corner.
    if (p.size() == 1 || first.X != last.X || first.Y != last.Y || first.Z != last.Z) p.push_back(p.front());
    PolygonPlaneNormal(p.data(), static_cast<int>(p.size()) - 1, Plane);
}

bool PlaneStripOverlap(const TList_Point3D& A, const TList_Point3D& B, TList_Face3D& Faces, double Offset) {
    Faces.Clear();
    TPlane3D pa{}, pb{};
    RingPlane(A, pa);
    RingPlane(B, pb);
    TPoint3D p{}, d{};
    // Parallel planes have no line in common, so there is no strip to build and Faces stays empty.
    if (!PlanesIntersection(pa, pb, p, d)) return false;
    // Raised in height, whichever way the ring of A turns.
    TPlane3D raised = pa;
    // Multiplying by the normal's Z makes the shift independent of its direction. For the height
    // 100 and an Offset of 30, the normal (0,0,1) takes D from -100 to -130 and (0,0,-1) takes it
    // from 100 to 130; both describe the height 130.
    raised.D -= Offset * pa.Z;
    TPoint3D q{}, dq{};
    if (!PlanesIntersection(raised, pb, q, dq)) return false;
    // The line is unbounded but the strip has to be a ring, so it is drawn out far both ways from
    // P to reach past the outlines.
    constexpr double far = 10000000.0;
    const TPoint2D e1{p.X + far * d.X, p.Y + far * d.Y}, e2{p.X - far * d.X, p.Y - far * d.Y};
    // The band runs from the line where B meets A to the one where it meets
    // A raised: toward Q, on whichever side of the first line Q lies.
    const double dist = Pt_LineDistRound(e1.X, e1.Y, e2.X, e2.Y, q.X, q.Y);
    // The signed distance supplies only the side; the amount comes from dist.
    const double side = Pt_SignedLineDist(e1.X, e1.Y, e2.X, e2.Y, q.X, q.Y) < 0 ? -dist : dist;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    OffsetSegment2D(e1.X, e1.Y, e2.X, e2.Y, side, x1, y1, x2, y2);
    TList_Point3D strip;
    strip.AddPoint(e1.X, e1.Y, 0, 0);
    strip.AddPoint(e2.X, e2.Y, 0, 0);
    strip.AddPoint(x2, y2, 0, 0);
    strip.AddPoint(x1, y1, 0, 0);
    strip.AddPoint(e1.X, e1.Y, 0, 0);
    // The common part counts counter-clockwise rings only: a clockwise one
    // would cut a hole instead.
    for (const TList_Point3D* ring : {&A, &B, static_cast<const TList_Point3D*>(&strip)}) {
        // A copy is turned, as A and B belong to the caller.
        TList_Point3D f(*ring);
        if (PolygonTurnSign(f.Items(), f.Count() - 1) == -1) f.Reverse();
        Faces.AddPoints(f, 0);
    }
    Faces.Combine(true);
    if (Faces.Count() == 0) return false;
    const TList_Point3D& f = Faces.Face(0);
    return LessEqEps(0.25, PolygonArea(f.Count(), f.Items()), 1e-4);
}

bool RectOrPolygonOverlap(const TPoint2D* A, int HighA, const TPoint2D* B, int HighB) {
    // Both outlines have to be axis-parallel for the box test; one tilted outline sends the pair
    // to the area test.
    if (AxisParallelQuad(A, HighA) && AxisParallelQuad(B, HighB)) {
        TPoint2D alo, ahi, blo, bhi;
        Box(A, alo, ahi);
        Box(B, blo, bhi);
        // The boxes overlap only if they do so along both axes. Spans 0 to 10 and 10 to 20 merely
        // touch, and the strict comparison with its tolerance rejects them.
        return LessEps(blo.X, ahi.X, 1e-4) && LessEps(alo.X, bhi.X, 1e-4) && LessEps(blo.Y, ahi.Y, 1e-4) &&
               LessEps(alo.Y, bhi.Y, 1e-4);
    }
    return PolygonOverlapArea(A, HighA, B, HighB);
}

void WallElevationOutline(const BuildingModel& Building, int32_t I, const TPoint2D& S, const TPoint2D& E,
                          TList_Point3D& Outline) {
    const BuildingModel& m = Building;
    const TWallRec w = m.Walls[I];
    Outline.Clear();
    // Without a direction there is no distance along the line, so the outline stays empty.
    if (EqualEps(S.X, E.X, 1e-4) && EqualEps(S.Y, E.Y, 1e-4)) return;
    auto along = [&](const TPoint2D& P) {
        double side = 0, before = 0, after = 0;
        Pt_LineRelPos(S.X, S.Y, E.X, E.Y, P.X, P.Y, side, before, after);
        // The routine gives the distance from S with a minus sign for points past S; negated, it
        // grows from S towards E.
        return -before;
    };
    const double a = along(w.P1), b = along(w.P2);
    const double bottom = CalcLevelHeight(m, w.FloorLo) + w.Z1, top = CalcLevelHeight(m, w.FloorHi) + w.Z2;
    // Other walls are plain rectangles. Their ring follows the wall's own direction and so turns
    // clockwise when the wall runs against S→E; only the gable outline below is reoriented.
    if (w.WallType != kWallGable) {
        for (const TPoint2D& p : {TPoint2D{a, bottom}, {b, bottom}, {b, top}, {a, top}, {a, bottom}})
            Outline.AddPoint(p.X, p.Y, 0, 0);
        return;
    }
    // Both tops start at the wall's own top, which stands if no member below matches.
    double topA = top, topB = top;
    for (int32_t h = 1; h <= m.Hagara.Count(); ++h) {
        const THagaraRec r = m.Hagara[h];
        if ((r.FrameKind != kFrameAtamaTsunagi && r.FrameKind != kFrameUnset) || r.WallID != w.ID) continue;
        const double z1 = CalcLevelHeight(m, r.FloorLo) + r.Z1, z2 = CalcLevelHeight(m, r.FloorHi) + r.Z2;
        // The member's slope is read at the wall's ends, not at its own. If it rises from 3000 to
        // 5000 and the wall ends halfway along it, the top there is 4000. The first matching
        // member decides.
        topA = InterpolateAlongSegment(r.P1.X, r.P1.Y, z1, r.P2.X, r.P2.Y, z2, w.P1.X, w.P1.Y);
        topB = InterpolateAlongSegment(r.P1.X, r.P1.Y, z1, r.P2.X, r.P2.Y, z2, w.P2.X, w.P2.Y);
        break;
    }
    Outline.AddPoint(a, bottom, 0, 0);
    Outline.AddPoint(b, bottom, 0, 0);
    // A top that meets the bottom is left out, as it would add an edge of no length. With the
    // bottom and topA at 3000 and topB at 4500, the ring is a triangle of three corners and the
    // closing point.
    if (!EqualEps(topB, bottom, 1e-4)) Outline.AddPoint(b, topB, 0, 0);
    if (!EqualEps(topA, bottom, 1e-4)) Outline.AddPoint(a, topA, 0, 0);
    Outline.AddPoint(a, bottom, 0, 0);
    if (PolygonTurnSign(Outline.Items(), Outline.Count() - 1) == -1) {
        std::vector<TPoint3D> pts(Outline.Items(), Outline.Items() + Outline.Count());
        std::reverse(pts.begin(), pts.end());
        Outline.Clear();
        Outline.AddPoints(pts.data(), static_cast<int32_t>(pts.size()));
    }
    // The gable ring is made to start at its leftmost corner, the lower one of two at the same
    // distance. The closing point is left out of the search.
    int first = 0;
    for (int k = 1; k + 1 < Outline.Count(); ++k) {
        const TPoint3D p = Outline.Item(k), f = Outline.Item(first);
        if (LessEps(p.X, f.X, 1e-4) || (EqualEps(p.X, f.X, 1e-4) && p.Y < f.Y)) first = k;
    }
    if (first != 0) Outline.RotateStart(first);
}

void OutlineCentroid(const TList_Point3D& Outline, TPoint2D& Point) {
    const int n = Outline.Count();
    const TPoint3D* p = Outline.Items();
    if (n < 1) return;
    // From the first point: the cross products of coordinates far from the
    // plan's origin cancel all but a few of their digits.
    const double ox = p[0].X, oy = p[0].Y;
    // The sum a is twice the signed area, so the usual divisor of six areas becomes 3 * a. A
    // square of side 2 gives a = 8 and cx = 24, and 24 / 24 puts the centre 1 from its corner. The
    // sign cancels, so either turn works.
    double a = 0, cx = 0, cy = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const double x0 = p[i].X - ox, y0 = p[i].Y - oy, x1 = p[i + 1].X - ox, y1 = p[i + 1].Y - oy;
        const double cross = x0 * y1 - x1 * y0;
        a += cross;
        cx += (x0 + x1) * cross;
        cy += (y0 + y1) * cross;
    }
    if (a == 0) return;
    Point = {ox + cx / (3 * a), oy + cy / (3 * a)};
}

bool PlanPolygonsOverlap(const TList_Point3D& A, const TList_Point3D& B) {
    auto plan = [](const TList_Point3D& L) {
        std::vector<TPoint2D> v;
        for (int32_t i = 0; i < L.Count(); ++i) v.push_back({L.Item(i).X, L.Item(i).Y});
        return v;
    };
    const std::vector<TPoint2D> a = plan(A), b = plan(B);
    // The last point of each list is taken as the closing one and not passed on as a corner;
    // heights are dropped.
    if (a.size() < 2 || b.size() < 2) return false;
    return Poly_Overlap(a.data(), static_cast<int32_t>(a.size()) - 1, b.data(), static_cast<int32_t>(b.size()) - 1) != 0;
}

void FeetBeyondLineEnds(const TPoint2D& S, const TPoint2D& E, const std::vector<TPoint2D>& Points,
                        TPoint2D& Before, TPoint2D& Past) {
    if (Points.size() > 51) throw ERangeError("Range check error");
    // Starting from 0 leaves out feet between S and E. For S (0,0), E (100,0) and the points
    // (-5,30), (-20,4) and (130,7), Before becomes (-20,0) and Past (130,0). Equal distances keep
    // the earlier point.
    double farBefore = 0, farPast = 0;
    for (const TPoint2D& p : Points) {
        const TPoint2D foot = Pt_ProjectOnLine(S, E, p);
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(S.X, S.Y, E.X, E.Y, foot.X, foot.Y, side, before, after)) continue;
        // before = minus the distance along from S; after = along minus the length.
        if (GreaterEps(before, 0, 1e-4) && GreaterEps(before, farBefore, 1e-4)) farBefore = before, Before = foot;
        if (GreaterEps(after, 0, 1e-4) && GreaterEps(after, farPast, 1e-4)) farPast = after, Past = foot;
    }
}

bool IsCornerColumn(const BuildingModel& Building, const TBuzaiInfoRec& Column, const TList_Point3D& Outline,
                    const TKeisanEnv& Env) {
    // The walls and corners meet the post as it lies square to the plan, at
    // any angle.
    TPoint2D fp[5];
    PostCompassOutline(Column.P1, Column.W, Column.H, Column.Angle, fp);
    fp[4] = fp[0];
    const int n = Outline.Count() - 1;  // without the closing point
    const auto at = [&](int i) {
        const TPoint3D q = Outline.Item(i);
        return TPoint2D{q.X, q.Y};
    };
    bool result = false, found = false;
    for (int i = 0; i < n && !found; ++i) {
        const TPoint2D q = at(i);
        if (Poly_PointInside(q, fp, 4) == 0) continue;
        // The first corner inside the post settles the question: even when the checks below skip
        // it, no later corner is tried, nor the test for a post without corners.
        found = true;
        // The corners either side beyond the footprint: an outline that
        // passes within the post a little off its line turns there by
        // nothing a designer drew.
        int a = i, b = i;
        for (int k = 0; k < n; ++k) {
            a = (a + n - 1) % n;
            if (Poly_PointInside(at(a), fp, 4) == 0) break;
        }
        for (int k = 0; k < n; ++k) {
            b = (b + 1) % n;
            if (Poly_PointInside(at(b), fp, 4) == 0) break;
        }
        const TPoint2D prev = at(a), next = at(b);
        // After n steps the index is back at i, meaning every corner lies in the post; a == b
        // means just one lies outside. Neither gives a turn to measure. A line between the
        // neighbours that meets the post marks a nearly straight run, not a corner.
        if (a == i || b == i || a == b || SegmentMeetsSquare(prev, next, fp)) continue;
        const Extended v =
            NormalizeAngle(static_cast<Extended>(Pt_Angle(prev.X, prev.Y, next.X, next.Y)) - Pt_Angle(prev.X, prev.Y, q.X, q.Y));
        // A left turn is an outside corner, since the outline runs counter-clockwise. With prev
        // (0,0), q (10,0) and next (10,10), the difference is 45° - 0° and the post counts.
        result = AngleLessEps(0, v, 1e-4);
    }
    if (!found && n >= 3) {
        // A post the outline passes through stands on its side; one wholly
        // outside it, at a corner of its own.
        bool meets = false;
        for (int i = 0; i < n && !meets; ++i) meets = SegmentMeetsSquare(at(i), at(i + 1), fp);
        result = !meets && PointInPolygonXY(Outline.Items(), Outline.Count() - 1, Column.P1.X, Column.P1.Y) == 0;
    }
    // With WallSlant set, a post that failed so far still counts if a wall oblique to both axes
    // ends in it.
    if (result || !Env.WallSlant) return result;
    const BuildingModel& m = Building;
    for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec r = m.Walls[w];
        if (RunsAlongAxis(r.P1, r.P2, true, AlongAxisReach(r.Thickness)) || RunsAlongAxis(r.P1, r.P2, false, AlongAxisReach(r.Thickness)))
            continue;
        const double bottom = CalcLevelHeight(m, r.FloorLo) + r.Z1, top = CalcLevelHeight(m, r.FloorHi) + r.Z2;
        // The wall has to share some height with the range from ZTopS to ZTopE; ending exactly at
        // either limit is not enough.
        if (!LessEps(bottom, Column.ZTopE, 1e-4) || !GreaterEps(top, Column.ZTopS, 1e-4)) continue;
        if (Poly_PointInside(r.P1, fp, 4) != 0 || Poly_PointInside(r.P2, fp, 4) != 0) return true;
    }
    return false;
}
