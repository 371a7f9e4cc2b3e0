/*
 * Answers geometric questions about the building for the hardware placement, reading the model
 * without changing it. Two builders scan it for beams that carry other members and for columns
 * between unequal walls, and return OfsIDs that ListHolds can look up. BuildPerimeterEdgeTable
 * classifies the corners of the perimeter regions, and ComputeSideCode needs that table to code a
 * member end. The remaining functions judge a column's head from the beams, roof members and
 * junction items around it. Lengths are in hundredths of a millimetre, so a tolerance of 10 is 0.1
 * mm and 100 is 1 mm.
 */
#include "joints/hardware/placement_lists.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

// The fifth point repeats the first, so a loop over edges can read k and k + 1 without wrapping.
// The point-inside tests pass 4 and use only the corners.
TRing LineOutline(const TBuzaiInfoRec& m) {
    TRing q{};
    MemberOutline(m.P1, m.P2, m.W, q, 0, 0);
    q[4] = q[0];
    return q;
}

// Id must be the ID form of the address. The height look-ups beside the calls take the index form
// of the same column instead.
TRing ColumnFootprint(const BuildingModel& Building, Integer Id, const TPoint2D& At) {
    TRing q{};
    double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Id, w, d, a);
    PointMemberOutline(At, q, w, d, a);
    q[4] = q[0];
    return q;
}

// Compares two height bands given by top and depth; bands that only touch count as overlapping.
// Top 300 with depth 100 spans 200..300, top 200 with depth 50 spans 150..200, and the result is
// true.
bool Overlap(double top1, double depth1, double top2, double depth2) {
    return top1 - depth1 <= top2 && top2 - depth2 <= top1;
}

TPoint2D Project(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    // A line without length has no direction; returning A avoids dividing by zero.
    if (l2 <= 0) return A;
    // The foot of the perpendicular on the endless line, as t is not limited to 0..1. For A (0,0),
    // B (10,0) and P (4,3), t is 40 / 100 = 0.4 and the result is (4,0).
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2;
    return {A.X + t * dx, A.Y + t * dy};
}

// C's end lying in B's outline, overlapping B in height, with no column
// under it.
bool CarriesEnd(const BuildingModel& md, const TBuzaiInfoRec& B, const TRing& Ring, const TBuzaiInfoRec& C) {
    // Points at the end of C that lies in the outline. The start is tried first, and the other end
    // counts only when the start is outside.
    const TPoint2D* p = nullptr;
    double top = 0;
    if (Poly_PointInside(C.P1, Ring.data(), 4) >= 2) {
        p = &C.P1;
        top = C.ZTopS;
    } else if (Poly_PointInside(C.P2, Ring.data(), 4) >= 2) {
        p = &C.P2;
        top = C.ZTopE;
    } else {
        return false;
    }
    if (!Overlap(top, C.H, B.ZTopS, B.H)) return false;
    // The end is moved onto B's centre line before looking for a column, because it may lie off
    // the axis. The level compared is C's underside at that end.
    return NoColumnCarriesAt(md, Project(*p, B.P1, B.P2), top - C.H);
}

// True as soon as one load is found: a column standing on the beam, another beam's end, or the end
// of a kKindMunagi or kKindMoya member.
bool IsCarrying(const BuildingModel& md, const TBuzaiInfoRec& B) {
    const TRing ring = LineOutline(B);
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        if (Poly_PointInside(c.Pos, ring.data(), 4) != 3) continue;
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(md, OfsAddress(kBaseColumn, i), 0, top, bottom);
        // The column's foot must meet the top of the beam. A foot at 300005 on a top of 300000
        // differs by 5 and counts.
        if (std::fabs(bottom - B.ZTopS) < 10) return true;
    }
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const Integer id = OfsAddress(kBaseBeam, md.Beams[i].ID);
        // The beam's own ends lie in its own outline at its own height, so without this skip it
        // could count as carrying itself.
        if (id == B.OfsID) continue;
        TBuzaiInfoRec c;
        GetMemberInfo(md, id, c);
        if (CarriesEnd(md, B, ring, c)) return true;
    }
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        TBuzaiInfoRec c;
        GetMemberInfo(md, OfsAddress(kBaseRosu, r.ID), c);
        if (CarriesEnd(md, B, ring, c)) return true;
    }
    return false;
}

}  // namespace

// A column counts when the point is inside its footprint and its top is within 0.1 mm of Level.
// With no columns the answer is true.
bool NoColumnCarriesAt(const BuildingModel& md, const TPoint2D& Point, double Level) {
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        const TRing foot = ColumnFootprint(md, OfsAddress(kBaseColumn, c.ID), c.Pos);
        if (Poly_PointInside(Point, foot.data(), 4) != 3) continue;
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(md, OfsAddress(kBaseColumn, i), 0, top, bottom);
        if (std::fabs(top - Level) < 10) return false;
    }
    return true;
}

std::vector<Integer> BuildCarryingBeamList(const BuildingModel& md) {
    std::vector<Integer> out;
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        TBuzaiInfoRec b;
        GetMemberInfo(md, OfsAddress(kBaseBeam, md.Beams[i].ID), b);
        // IsCarrying recognises the beam itself by this address, so it is set here in the same
        // form as the one it compares with.
        b.OfsID = OfsAddress(kBaseBeam, md.Beams[i].ID);
        if (IsCarrying(md, b)) out.push_back(Integer{b.OfsID});  // copied: the field is packed
    }
    return out;
}

// A null list holds nothing.
bool ListHolds(const std::vector<Integer>* List, Integer Id) {
    return List && std::find(List->begin(), List->end(), Id) != List->end();
}

// Lists columns where walls meeting opposite faces differ in Multiplier. A face without a wall
// takes no part in the comparison.
std::vector<Integer> BuildWallChangeColumnList(const BuildingModel& md) {
    std::vector<Integer> out;
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        const Integer id = OfsAddress(kBaseColumn, c.ID);
        const TRing foot = ColumnFootprint(md, id, c.Pos);
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(md, OfsAddress(kBaseColumn, i), 0, top, bottom);
        std::array<bool, 4> has{};
        std::array<double, 4> size{};
        for (int32_t k = 1; k <= md.Walls.Count(); ++k) {
            const TWallRec w = md.Walls[k];
            if (w.WallType > 1) continue;
            const double wTop = md.LevelHeight(w.FloorHi) + w.Z2, wBottom = md.LevelHeight(w.FloorLo) + w.Z1;
            // Walls that share no height with the column are skipped; one that just touches its
            // top or bottom level still counts.
            if (wTop < bottom || top < wBottom) continue;
            for (size_t f = 0; f < 4; ++f) {
                TPoint2D x;
                // A wall is booked on the first face it crosses and on no other. When several
                // walls cross one face, the last in table order sets its size.
                if (Seg_Cross(w.P1, w.P2, foot[f], foot[f + 1], x) != 3) continue;
                has[f] = true;
                size[f] = w.Multiplier;
                break;
            }
        }
        // Faces 0 and 2 are opposite, as are 1 and 3. Sizes 25 and 20 differ by exactly 5 and
        // count; 25 and 21 do not.
        auto differs = [&](size_t a, size_t b) { return has[a] && has[b] && std::fabs(size[a] - size[b]) >= 5; };
        if (differs(0, 2) || differs(1, 3)) out.push_back(id);
    }
    return out;
}

bool IsColumnTopUnderBeam(const BuildingModel& md, const TPoint2D& Position, double Top) {
    auto under = [&](Integer id) {
        TBuzaiInfoRec m;
        GetMemberInfo(md, id, m);
        const TRing ring = LineOutline(m);
        if (Poly_PointInside(Position, ring.data(), 4) < 2) return false;
        // The underside is taken at the column's own position, so a sloping member is compared at
        // the right height.
        double top = 0, bottom = 0;
        GetMemberHeightsAtPoint(md, id, Position, top, bottom);
        return std::fabs(bottom - Top) < 100;
    };
    for (int32_t i = 1; i <= md.Beams.Count(); ++i)
        if (under(OfsAddress(kBaseBeam, md.Beams[i].ID))) return true;
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if ((r.Kind == kKindMunagi || r.Kind == kKindMoya) && under(OfsAddress(kBaseRosu, r.ID))) return true;
    }
    return false;
}

namespace {

// The region's vertices without a closing repeat of the first.
int VertexCount(const TPerimeterRec& R) {
    const int count = R.PointCount;
    // The limit of 41 keeps a bad count from reading past the outline. Dropping the closing point
    // matters too: five points with the last near the first give 4, and no edge of zero length
    // remains to spoil the corner angles.
    int n = std::clamp(count, 0, 41);
    if (n > 1 && Pt_IsNear(R.Outline.get(0), R.Outline.get(static_cast<size_t>(n - 1)))) --n;
    return n;
}

// Wraps at both ends, so j may be -1 or n: with n = 4, -1 gives vertex 3 and 4 gives vertex 0. n
// must be above zero, which holds inside the callers' loops.
TPoint2D Vertex(const TPerimeterRec& R, int n, int j) { return R.Outline.get(static_cast<size_t>((j + n) % n)); }

bool OnAnyEdge(const TPerimeterRec& R, const TPoint2D& P) {
    const int n = VertexCount(R);
    for (int j = 0; j < n; ++j)
        if (Pt_OnSegment(P, Vertex(R, n, j), Vertex(R, n, j + 1))) return true;
    return false;
}

}  // namespace

TPerimeterEdges BuildPerimeterEdgeTable(const BuildingModel& md) {
    // One row per perimeter record, in table order, so row i - 1 belongs to record i. Regions of
    // another kind keep a row of zeros to hold that match.
    TPerimeterEdges table(static_cast<size_t>(md.Perimeters.Count()));
    for (int32_t i = 1; i <= md.Perimeters.Count(); ++i) {
        const TPerimeterRec r = md.Perimeters[i];
        auto& entry = table[static_cast<size_t>(i - 1)];
        entry.fill(0);
        if (r.RegionKind != kRegionPerimeter) continue;
        const int n = VertexCount(r);
        for (int j = 0; j < n; ++j) {
            const TPoint2D v = Vertex(r, n, j), next = Vertex(r, n, j + 1), prev = Vertex(r, n, j - 1);
            // The turn from the edge leaving the corner to the one arriving, brought into -pi..pi.
            // On a square (0,0), (10,0), (10,10), (0,10) the corner (10,0) sees its predecessor at
            // pi and its successor at pi/2, which leaves +pi/2. Run the other way round, the same
            // corner gives -pi/2, so the codes depend on the direction of the outline.
            double a = static_cast<double>(ReduceTurns(
                std::atan2(prev.Y - v.Y, prev.X - v.X) - std::atan2(next.Y - v.Y, next.X - v.X), 2 * M_PI));
            while (a <= -M_PI) a += 2 * M_PI;
            while (a > M_PI) a -= 2 * M_PI;
            // In tenths of a degree, so a right angle is 900; the tests below allow about 0.09 of
            // that unit. Corners at other angles keep code 0.
            const double deg10 = a * 1800 / M_PI;
            if (std::fabs(deg10 - 900) <= 1e-4 * 900 + 1e-4) {
                entry[static_cast<size_t>(j)] = 1;
                for (int32_t k = 1; k <= md.Perimeters.Count(); ++k) {
                    if (k == i) continue;
                    const TPerimeterRec s = md.Perimeters[k];
                    // A +90 degree corner changes from 1 to 2 when it also lies on an edge of a
                    // region one floor up. That region may be of any kind.
                    if (s.Floor == r.Floor + 1 && OnAnyEdge(s, v)) {
                        entry[static_cast<size_t>(j)] = 2;
                        break;
                    }
                }
            } else if (std::fabs(deg10 + 900) <= 1e-4 * 900 + 1e-4) {
                // The right angle turning the opposite way, which is an inward corner on an
                // outline running counter-clockwise.
                entry[static_cast<size_t>(j)] = 4;
            }
        }
    }
    return table;
}

std::array<Byte, 3> ComputeSideCode(const BuildingModel& md, const TPerimeterEdges& Table, Byte Floor,
                                    const TPoint2D& End, const TPoint2D& Second, const TPoint2D& Third) {
    constexpr double kReach = 10000;  // 100 mm
    std::array<Byte, 3> code{};
    // The three codes stand for the member's own floor, the floor above and the floor below, in
    // that order.
    const int offsets[3] = {0, 1, -1};
    // Equal points give no direction to test, so nearness to a corner or an edge alone decides.
    const bool alongNothing = Pt_IsNear(Second, Third);
    for (size_t k = 0; k < 3; ++k) {
        bool found = false;
        for (int32_t i = 1; i <= md.Perimeters.Count() && !found; ++i) {
            const TPerimeterRec r = md.Perimeters[i];
            // Only perimeter regions follow the floor offset; other kinds are matched with the
            // member's own floor for all three codes.
            const int want = r.RegionKind == kRegionPerimeter ? Floor + offsets[k] : Floor;
            // The size test keeps a table with fewer rows than the model has regions from being
            // read past its end.
            if (r.Floor != want || static_cast<size_t>(i) > Table.size()) continue;
            const int n = VertexCount(r);
            for (int j = 0; j < n && !found; ++j) {
                const TPoint2D v = Vertex(r, n, j);
                // Nearness is a box: less than 100 mm in X and in Y, taken separately.
                if (std::fabs(End.X - v.X) >= kReach || std::fabs(End.Y - v.Y) >= kReach) continue;
                if (Pt_OnSegment(Second, Vertex(r, n, j - 1), v) || Pt_OnSegment(Second, v, Vertex(r, n, j + 1)) ||
                    alongNothing) {
                    // A corner that matches ends the search for this floor even when its code is
                    // 0, so the edge search below is then not run.
                    code[k] = Table[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
                    found = true;
                }
            }
        }
        for (int32_t i = 1; i <= md.Perimeters.Count() && !found; ++i) {
            const TPerimeterRec r = md.Perimeters[i];
            if (r.RegionKind != kRegionPerimeter || r.Floor != Floor + offsets[k]) continue;
            const int n = VertexCount(r);
            for (int j = 0; j < n && !found; ++j) {
                const TPoint2D a = Vertex(r, n, j), b = Vertex(r, n, j + 1);
                if (DistancePointSegment(a.X, a.Y, b.X, b.Y, End.X, End.Y) > kReach) continue;
                // cross / lens is the sine of the angle between the edge and the line from Second
                // to Third. Edge (10,0) with direction (5,0) gives 0 and code 3, while direction
                // (0,5) gives 50 / 50 = 1 and no match. Testing lens first avoids dividing by
                // zero.
                const double cross = (b.X - a.X) * (Third.Y - Second.Y) - (b.Y - a.Y) * (Third.X - Second.X);
                const double lens = std::hypot(b.X - a.X, b.Y - a.Y) * std::hypot(Third.X - Second.X, Third.Y - Second.Y);
                if (alongNothing || (lens > 0 && std::fabs(cross / lens) <= 1e-7)) {
                    code[k] = 3;
                    found = true;
                }
            }
        }
    }
    return code;
}

TColumnTop AnalyseColumnTop(const BuildingModel& md, const TJunctionList& List, double Height,
                            const std::array<TPoint2D, 5>& Ring, double Top, int ColumnWinLose, Byte UpperFloor) {
    TColumnTop t;
    // The setting's offset, 900 being 9 mm, stands unless a junction at the head decides otherwise
    // below.
    t.HeadOffset = ColumnWinLose == 1 ? 900 : 0;
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        // Positions are compared with the column's height, so they must be measured from its foot.
        // The first item within 1 mm of the top decides and the rest are not looked at.
        if (!(std::fabs(it.Pos - Height) < 100)) continue;
        const bool x = it.MemberId[0] > 0 || it.MemberId[2] > 0;
        const bool y = it.MemberId[1] > 0 || it.MemberId[3] > 0;
        // With members on one axis only, slot 0 or 1 gives offset 0 and slot 2 or 3 alone gives
        // 900. With both axes occupied the setting's offset stays and BeamAtTop is set.
        if (x != y) t.HeadOffset = (it.MemberId[0] > 0 || it.MemberId[1] > 0) ? 0 : 900;
        else if (x && y) t.BeamAtTop = true;
        break;
    }

    for (int32_t i = 1; i <= md.Rosu.Count() && !t.Hip; ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind != kKindSumigi && r.Kind != kKindTanigi) continue;
        // An UpperFloor of 0 switches the floor filter off.
        if (UpperFloor != 0 && r.Floor != UpperFloor) continue;
        std::array<TPoint2D, 5> out{};
        MemberOutline(r.P1, r.P2, r.Width, out, 0, 0);
        out[4] = out[0];
        if (Poly_OverlapSingle(out.data(), 5, Ring.data(), 5) == 0) continue;
        // The member's top over the footprint: the highest of the corners'
        // projections onto its line.
        double high = -1e300;
        for (size_t k = 0; k < 4; ++k)
            high = std::max(high, InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, Ring[k].X,
                                                          Ring[k].Y));
        // Z1 and Z2 are relative to the member's floor, while Top is an absolute height, so the
        // level is added before comparing.
        high += md.LevelHeight(r.Floor);
        const double low = high - SlopeLength(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
        // The head must lie above the member's underside and no higher than its top. With low
        // 293000 and high 305000, a Top of 300000 sets Hip, but a Top of exactly 293000 does not.
        if (low < Top && Top <= high + 1e-4) t.Hip = true;
    }
    return t;
}
