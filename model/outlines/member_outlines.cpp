/*
 * Computes plan geometry for members, grid lines, foundations, floor panels and grooves, mostly as
 * rings written into the caller's buffer. PointMemberOutline and MemberOutline are the base that
 * the foundation, length and groove routines build on. The reach tests form a chain: the side
 * search finds where a line meets a ring, and EndShortOfPostSide then puts that side to
 * EndCutShortOfSide. The grid line routines depend on the shared extent and legs, which must be
 * filled before they are called.
 */
#include "model/outlines/member_outlines.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/exceptions.h"

TGridExtent gGridExtent;
TGridLegs gGridLegs;

const char* const cOutlineArrayTooSmall = "内部エラー:  配列要素が足りません";

namespace {

constexpr Extended kHalfPi = cPi / 2;

void RequireRing(std::span<TPoint2D> out) {
    if (out.size() < 5) throw Exception(cOutlineArrayTooSmall);
}

TPoint2D Add(const TPoint2D& a, const TPoint2D& b) { return {a.X + b.X, a.Y + b.Y}; }
TPoint2D Sub(const TPoint2D& a, const TPoint2D& b) { return {a.X - b.X, a.Y - b.Y}; }

// The side vector of one end: (0, -h) turned by the direction plus the end
// angle; an end at 0 or +-90 degrees is cut square.
TPoint2D EndSide(Double theta, Double w, Double a) {
    Extended h = w / 2;
    if (IsZeroEps(a) || EqualEps(a, kHalfPi, ZeroEps) || EqualEps(a, -kHalfPi, ZeroEps)) {
        a = 0;
    } else {
        // Dividing by the cosine of the angle lengthens the cut so that the side faces stay w / 2
        // from the centre line. With w = 100 and a = 45 degrees, h grows from 50 to about 70.7.
        // Angles at 90 degrees are taken out above, as the divisor would be zero.
        h = h / SinSnap(kHalfPi - std::fabs(static_cast<Extended>(a)));
    }
    return Pt_Rotate({0, static_cast<double>(-h)}, theta + a);
}

// P lies on segment A-B: on its line within the global tolerance and between
// its ends within 1e-4.
bool OnSegment(const TPoint2D& p, const TPoint2D& a, const TPoint2D& b) {
    Extended dx = static_cast<Extended>(b.X) - a.X, dy = static_cast<Extended>(b.Y) - a.Y;
    Extended len = std::hypot(dx, dy);
    Extended px = static_cast<Extended>(p.X) - a.X, py = static_cast<Extended>(p.Y) - a.Y;
    // A segment without length gives no direction to divide by, so the point is compared with its
    // start instead.
    if (len < 1e-8L) return IsZeroEps(std::hypot(px, py));
    Extended dist = (dx * py - dy * px) / len;
    Extended along = (dx * px + dy * py) / len;
    return IsZeroEps(dist) && GreaterEqEps(along, 0, 1e-4L) && LessEqEps(along, len, 1e-4L);
}

}  // namespace

// With Y axes from 0 to 910000 and legs of 200000, the line runs from -200000 to 1110000.
void GridLineX(TSegment2D& Seg, Double X) {
    Seg.P1 = {X, gGridExtent.YFirst - gGridLegs.Bottom};
    Seg.P2 = {X, gGridExtent.YLast + gGridLegs.Top};
}

void GridLineY(TSegment2D& Seg, Double Y) {
    Seg.P1 = {gGridExtent.XFirst - gGridLegs.Left, Y};
    Seg.P2 = {gGridExtent.XLast + gGridLegs.Right, Y};
}

int RingSideWithinReachBeyondEnd(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                                  Double Reach, Double& Gap) {
    const double len = Pt_Dist(Start.X, Start.Y, End.X, End.Y);
    // Written as !(x > 0), these tests also turn away NaN. Gap keeps the caller's value whenever
    // the result is -1.
    if (Ring.size() < 5 || !(len > 0) || !(Reach > 0)) return -1;
    if (Poly_PointInside(End, Ring.data(), 4) != 0) return -1;
    // Only the stretch from End to this point is tested. With Start (0,0), End (100,0) and Reach
    // 50 it stops at (150,0), and a side crossing it at X = 130 gives Gap 30.
    const TPoint2D far{End.X + (End.X - Start.X) / len * Reach, End.Y + (End.Y - Start.Y) / len * Reach};
    int side = -1;
    for (size_t k = 0; k < 4; ++k) {
        TPoint2D x;
        if (Seg_Cross(End, far, Ring[k], Ring[k + 1], x) != 3) continue;
        const double d = Pt_Dist(End.X, End.Y, x.X, x.Y);
        if (side < 0 || d < Gap) Gap = d, side = static_cast<int>(k);
    }
    return side;
}

bool RingWithinReachBeyondEnd(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                              Double Reach, Double& Gap) {
    return RingSideWithinReachBeyondEnd(Start, End, Ring, Reach, Gap) >= 0;
}

bool EndCutShortOfSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Centre, const TPoint2D& P,
                       const TPoint2D& Other) {
    const double side = Pt_Dist(A.X, A.Y, B.X, B.Y);
    if (!(side > 0)) return false;
    // Signed distance from the side's line; equal signs mean the same side of it. For A (0,0), B
    // (100,0), Centre (50,50), P (50,-20) and Other (50,-300), centre is 50, gap -20 and other
    // -300, so P and Other both lie outside, with Other farther away.
    const auto off = [&](const TPoint2D& Q) { return ((B.X - A.X) * (Q.Y - A.Y) - (B.Y - A.Y) * (Q.X - A.X)) / side; };
    const double gap = off(P), centre = off(Centre), other = off(Other);
    return (gap < 0) != (centre < 0) && ShortOfPostSide(gap, centre, 1e-4) && (other < 0) == (gap < 0) &&
           std::fabs(other) > std::fabs(gap) + 1e-4;
}

bool EndShortOfPostSide(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                        const TPoint2D& Centre, Double& Gap) {
    Double far = 0;
    for (size_t k = 0; k < Ring.size() && k < 4; ++k)
        far = std::max<Double>(far, Pt_Dist(Ring[k].X, Ring[k].Y, Centre.X, Centre.Y));
    // No ring corner is farther from End than far plus the distance from End to Centre, so this
    // reach passes the whole post.
    const Double reach = 2 * far + Pt_Dist(End.X, End.Y, Centre.X, Centre.Y);
    // Gap is written here, before the cut rule is tested, so it can change even when the answer is
    // False.
    if (!RingWithinReachBeyondEnd(Start, End, Ring, reach, Gap)) return false;
    // The side the line meets first, by the end's and the centre's
    // distances off its line.
    const double len = Pt_Dist(Start.X, Start.Y, End.X, End.Y);
    const TPoint2D x{End.X + (End.X - Start.X) / len * Gap, End.Y + (End.Y - Start.Y) / len * Gap};
    for (size_t k = 0; k < 4; ++k) {
        const TPoint2D &a = Ring[k], &b = Ring[k + 1];
        const double side = Pt_Dist(a.X, a.Y, b.X, b.Y);
        if (!(side > 0)) continue;
        const auto off = [&](const TPoint2D& p) {
            return ((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / side;
        };
        if (std::fabs(off(x)) > 1e-6 * (1 + side)) continue;
        return EndCutShortOfSide(a, b, Centre, End, Start);
    }
    return false;
}

void PointMemberOutline(const TPoint2D& Centre, std::span<TPoint2D> Out, Double W, Double D, Double R) {
    RequireRing(Out);
    Double angle = Deg10ToRad(R);
    TPoint2D a = Pt_Rotate({-W / 2, -D / 2}, angle);
    TPoint2D b = Pt_Rotate({W / 2, -D / 2}, angle);
    // Opposite corners mirror each other through the centre, so two rotations are enough.
    // Unrotated, W = 100 and D = 60 give the offsets (-50,-30), (50,-30), (50,30) and (-50,30).
    Out[0] = Add(Centre, a);
    Out[1] = Add(Centre, b);
    Out[2] = Sub(Centre, a);
    Out[3] = Sub(Centre, b);
    Out[4] = Out[0];
}

void MemberOutline(const TPoint2D& P1, const TPoint2D& P2, Double W, std::span<TPoint2D> Out, Double A1,
                   Double A2) {
    RequireRing(Out);
    Double theta = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    TPoint2D s1 = EndSide(theta, W, A1);
    TPoint2D s2 = EndSide(theta, W, A2);
    Out[0] = Add(P1, s1);
    Out[1] = Add(P2, s2);
    Out[2] = Sub(P2, s2);
    Out[3] = Sub(P1, s1);
    Out[4] = Out[0];
}

void RectOutline(const TPoint2D& A, const TPoint2D& B, std::span<TPoint2D> Out, bool Normalise) {
    RequireRing(Out);
    TPoint2D c1 = A, c2 = B;
    // Each axis is put in order separately, so any two opposite corners will do. Without this
    // step, A (10,0) and B (0,5) give a clockwise ring.
    if (Normalise) {
        if (c1.X > c2.X) std::swap(c1.X, c2.X);
        if (c1.Y > c2.Y) std::swap(c1.Y, c2.Y);
    }
    Out[0] = c1;
    Out[1] = {c2.X, c1.Y};
    Out[2] = c2;
    Out[3] = {c1.X, c2.Y};
    Out[4] = Out[0];
}

void MemberOutline3D(const TPoint3D& P1, const TPoint3D& P2, TList_Point3D& List, Double W) {
    Double theta = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    TPoint2D s = Pt_Rotate({0, -W / 2}, theta);
    List.Clear();
    List.AddPoint(P1.X + s.X, P1.Y + s.Y, P1.Z, 0);
    List.AddPoint(P2.X + s.X, P2.Y + s.Y, P2.Z, 0);
    List.AddPoint(P2.X - s.X, P2.Y - s.Y, P2.Z, 0);
    List.AddPoint(P1.X - s.X, P1.Y - s.Y, P1.Z, 0);
    List.AddPoint(P1.X + s.X, P1.Y + s.Y, P1.Z, 0);
}

void FoundationStripOutline(const BuildingModel& Building, int32_t OwnIndex, const TPoint2D& P1, const TPoint2D& P2,
                            Double W1, Double W2, int32_t S, std::span<TPoint2D> Strip, std::span<TPoint2D> Footing) {
    RequireRing(Strip);
    // Both buffers are checked before the first write, so a short Footing does not leave a Strip
    // already overwritten.
    RequireRing(Footing);
    MemberOutline(P1, P2, W1, Strip, 0, 0);
    Double theta = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    Double d = (W2 - W1) / 2;
    TPoint2D q1 = P1, q2 = P2;
    if (S != 0) {
        Double side = theta + S * kHalfPi;
        // Half the width difference brings one footing face flush with the strip's. With W1 = 120,
        // W2 = 450 and S = 1 the centre moves 165 to the left, and both right-hand faces lie 60
        // from the strip's centre line.
        q1 = Pt_Polar(P1, side, W2 / 2 - W1 / 2);
        q2 = Pt_Polar(P2, side, W2 / 2 - W1 / 2);
    }
    const TList_Kiso& list = Building.Lists.Kiso;
    bool found1 = false, found2 = false;
    for (int32_t i = 0; i < list.Count() && !(found1 && found2); ++i) {
        if (i == OwnIndex) continue;
        const TKiso& k = list.GetItem(i);
        TPoint2D a{k.StartX, k.StartY}, b{k.EndX, k.EndY};
        if (!found1 && OnSegment(P1, a, b)) found1 = true;
        if (!found2 && OnSegment(P2, a, b)) found2 = true;
    }
    if (!found1) q1 = Pt_Polar(q1, theta + cPi, d);
    if (!found2) q2 = Pt_Polar(q2, theta, d);
    MemberOutline(q1, q2, W2, Footing, 0, 0);
}

Byte FloorDiagonalSegments(const BuildingModel& Building, int32_t FloorIndex, bool FromFirst,
                           std::span<TSegment2D> Out) {
    constexpr int kMaxCrossings = 60;
    TFlplRec rec = Building.Floors[FloorIndex];
    TFlplShapeRec shape = Building.Floors.Par(FloorIndex);
    TPoint2D p = rec.Layout1, q = rec.Layout2;
    if (!FromFirst) std::swap(p, q);

    int count = std::clamp<int>(shape.PointCount, 0, static_cast<int>(shape.Outline.size()));
    TPoint2D ring[60];
    for (int i = 0; i < count; ++i) ring[i] = shape.Outline[static_cast<size_t>(i)];

    TPoint2D cross[kMaxCrossings];
    int n = 0;
    for (int i = 0; i + 1 < count && n < kMaxCrossings; ++i) {
        TPoint2D c;
        if (Seg_Cross(p, q, ring[i], ring[i + 1], c) == 3) cross[n++] = c;
    }

    auto dist = [&](const TPoint2D& c) { return Pt_Dist(p.X, p.Y, c.X, c.Y); };
    for (int i = 0; i + 1 < n; ++i) {
        int j = i + 1;
        while (j < n) {
            double di = dist(cross[i]), dj = dist(cross[j]);
            if (LessEps(dj, di, 1e-4L)) {
                std::swap(cross[i], cross[j]);
            } else if (std::fabs(di - dj) < 10) {
                // Crossings on one line at nearly the same distance from p are taken as one point,
                // as when the diagonal runs through an outline corner. The last entry fills the
                // slot, and j stays put because that entry has not been compared yet.
                cross[j] = cross[n - 1];
                --n;
                continue;
            }
            ++j;
        }
    }

    int high = static_cast<int>(Out.size()) - 1;
    int written = 0;
    for (int i = 0; i + 1 < n; ++i) {
        if (written >= high) break;
        TPoint2D mid = Pt_Mid(cross[i], cross[i + 1]);
        // The midpoint of two neighbouring crossings speaks for the whole piece between them. With
        // crossings at 0, 300, 500 and 900 and a notch from 300 to 500, the pieces 0-300 and
        // 500-900 are kept.
        if (count >= 2 && Poly_PointInside(mid, ring, count - 1) == 3) Out[static_cast<size_t>(written++)] = {cross[i], cross[i + 1]};
    }
    return static_cast<Byte>(written);
}

namespace {

template <class Table, class Ext>
void ExtendedEnds(const Table& t, Integer id, TPoint2D& e1, TPoint2D& e2, Ext ext) {
    e1 = {0, 0};
    e2 = {0, 0};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        auto r = t[i];
        // The search does not stop at a match, so if an identifier occurs twice the later record
        // decides.
        if (r.ID != id) continue;
        Double start = 0, end = 0;
        ext(r, start, end);
        TPoint2D p1 = r.P1, p2 = r.P2;
        Double theta = Pt_Angle(p1.X, p1.Y, p2.X, p2.Y);
        e1 = Pt_Polar(p1, theta + cPi, start);
        e2 = Pt_Polar(p2, theta, end);
    }
}

}  // namespace

void NukiInfoExtendedEnds(const BuildingModel& Building, Integer ID, TPoint2D& E1, TPoint2D& E2) {
    // Fields after the level and kind bytes: base height, start and end extension.
    ExtendedEnds(Building.NukiInfo, ID, E1, E2, [](const TNukiInfoRec& r, Double& s, Double& e) {
        s = r.StartExt;
        e = r.EndExt;
    });
}

void WallGrooveExtendedEnds(const BuildingModel& Building, Integer ID, TPoint2D& E1, TPoint2D& E2) {
    ExtendedEnds(Building.WallGrooves, ID, E1, E2, [](const TWallGrooveRec& r, Double& s, Double& e) {
        s = r.StartExt;
        e = r.EndExt;
    });
}

Double LineAngleDiff(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2) {
    Extended a = Pt_Angle(A1.X, A1.Y, A2.X, A2.Y);
    Extended b = Pt_Angle(B1.X, B1.Y, B2.X, B2.Y);
    Extended d = ReduceTurns(std::fabs(b - a), cPi);
    while (GreaterEqEps(d, cPi, 1e-4L)) d -= cPi;
    if (LessEps(b, a, 1e-4L)) d = -d;
    Extended r = kHalfPi - d;
    // Folds the result back below a right angle. A at 30 degrees and B at 0 give d = -30 and r =
    // 120, which becomes -60; with the lines exchanged r is 60 and stays.
    if (GreaterEps(r, kHalfPi, 1e-4L) && LessEps(r, 3 * kHalfPi, 1e-4L)) r -= cPi;
    return static_cast<Double>(r);
}

Double MemberLengthAt(const BuildingModel& building, const TPoint2D& P, const TPoint2D& Q, Integer OfsID) {
    TBuzaiInfoRec d;
    GetMemberInfo(building, OfsID, d);
    if (!(d.W > 0) || !std::isfinite(d.W)) return 0;
    TPoint2D ring[5];
    if (Pt_Dist(d.P1.X, d.P1.Y, d.P2.X, d.P2.Y) > 1e-4) MemberOutline(d.P1, d.P2, d.W, ring, 0, 0);
    else PointMemberOutline(d.P1, ring, d.W, d.H, d.Angle);
    // The ray from P as a segment 100 m long, beyond any partner.
    const TPoint2D far = Pt_Polar(P, Pt_Angle(P.X, P.Y, Q.X, Q.Y), 1e7);
    // Negative means that no face has been met yet. From a P inside the ring, the nearest crossing
    // is the face the ray leaves by.
    double best = -1;
    for (int i = 0; i < 4; ++i) {
        TPoint2D x;
        if (Seg_Cross(P, far, ring[i], ring[i + 1], x) != 3) continue;
        const double dist = Pt_Dist(P.X, P.Y, x.X, x.Y);
        if (best < 0 || dist < best) best = dist;
    }
    return best < 0 ? 0 : best;
}

void ColumnGrooveDefaults(const BuildingModel& Building, Byte Side, Byte Storey, int32_t ColumnIndex, TPoint2D& Start,
                          TPoint2D& End, Double& Width, Double& Bottom, Double& Top, Double& Value1, Double& Value2,
                          Double& Size2) {
    if (Side < 1 || Side > 8 || Storey > 5) throw ERangeError("Range check error");
    TColmRec c = Building.Columns[ColumnIndex];
    Double colBottom = c.Z1 + Building.LevelHeight(c.FloorLo);
    Double colTop = c.Z2 + Building.LevelHeight(c.FloorHi);
    // A column whose foot lies below its lower level belongs to the storey below.
    int own = c.FloorLo;
    if (c.FloorLo > 1 && GreaterEps(Building.LevelHeight(c.FloorLo), colBottom, 1e-4L)) own = c.FloorLo - 1;

    Double start = Building.LevelHeight(Storey), end = Building.LevelHeight(Storey + 1);
    // In the column's own storey the groove starts at the foot even below the level, so Bottom can
    // be negative: a level of 50000 and a foot at 45000 give -5000.
    if (colBottom > start || Storey == own) start = colBottom;
    if (colTop < end) end = colTop;
    Bottom = start - Building.LevelHeight(Storey);
    Top = end - Building.LevelHeight(Storey);

    Width = 1500;
    Size2 = 3000;
    Value1 = 0;
    Value2 = 0;

    TPoint2D ring[5];
    PointMemberOutline(c.Pos, ring, c.Width, c.Depth, 0);
    // Two codes share each face, starting from its opposite ends. Side 1 runs from ring[0] to
    // ring[1], side 2 from ring[1] to ring[0], and side 8 from ring[4], the repeated first corner,
    // to ring[3].
    int corner = Side / 2;
    int e = (Side % 2 == 1) ? 1 : -1;
    TPoint2D from = ring[corner], to = ring[corner + e];
    Double theta = Pt_Angle(from.X, from.Y, to.X, to.Y);
    // The ring is counter-clockwise, so the column lies to the left when going forward along it
    // and to the right when going back; e supplies the sign.
    Double inward = theta + e * (cPi / 2);
    Start = Pt_Polar(from, inward, Width / 2);
    // The line is 100 long and lies Width / 2 = 750 in from the face, so a strip of that Width
    // about it has one edge on the face.
    End = Pt_Polar(Pt_Polar(from, theta, 100), inward, Width / 2);
}
