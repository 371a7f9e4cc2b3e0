/*
 * Computes the plan outline of a hip or valley member and stores it in the extension record passed
 * in; the building is read but not changed. Both entry points first order the member's ends by
 * height through FrameOf, so that G is the lower end and U the upper. HipValleyOutline starts from
 * a rectangle, cuts or mitres it against neighbouring hips and valleys, then trims free ends to
 * the eave. HipValleyOutlineStepped instead fills a fixed layout of ten points, with end forms
 * chosen by roof vertex codes. Both take the eave shape from EaveRegions and limit the trimming by
 * EndDistance.
 */
#include "roof/framing/hip_valley_outlines.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "roof/framing/framing_outline.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_lines.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kHip = 19, kValley = 20, kFascia = 35;
constexpr size_t kMaxNeighbours = 10, kMaxNotches = 10, kMaxClipPoints = 8;

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }
double Angle(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }
double Level(const BuildingModel& building, Byte Floor) { return Floor <= 6 ? building.LevelHeights[Floor] : 0; }

// M keeps the record as stored, so M.P1 may be either end. G, U, ZG and ZU are the ordered copies;
// the outline functions may move G and U later while M stays as it was.
struct THipFrame {
    TRosuRec M;
    TPoint2D G, U;  // lower and upper end
    double ZG = 0, ZU = 0;
    double Theta = 0;  // from U towards G
};

THipFrame FrameOf(const BuildingModel& building, int32_t Index) {
    THipFrame f;
    f.M = building.Rosu[Index];
    f.G = f.M.P1;
    f.U = f.M.P2;
    f.ZG = f.M.Z1;
    f.ZU = f.M.Z2;
    // Equal heights keep P1 as G. Theta is taken after the swap, so a step along Theta shortens
    // the member when made from U and lengthens it when made from G.
    if (GreaterEps(f.M.Z1, f.M.Z2, kEps)) {
        std::swap(f.G, f.U);
        std::swap(f.ZG, f.ZU);
    }
    f.Theta = Angle(f.U, f.G);
    return f;
}

// The other hips and valleys of the storey with an end at P (at most ten).
std::vector<int32_t> NeighboursAt(const BuildingModel& building, int32_t Index, const TRosuRec& M, const TPoint2D& P) {
    std::vector<int32_t> r;
    const auto& t = building.Rosu;
    for (int32_t i = 1; i <= t.Count() && r.size() < kMaxNeighbours; ++i) {
        if (i == Index) continue;
        const TRosuRec n = t[i];
        if ((n.Kind != kHip && n.Kind != kValley) || n.Floor != M.Floor) continue;
        if (Pt_Near(n.P1, P) || Pt_Near(n.P2, P)) r.push_back(i);
    }
    return r;
}

double EndDistance(Byte Kind) { return Kind == kHip ? gEnvSettings.EndRecogHip : gEnvSettings.EndRecogValley; }

// The outline ring as a closed point list (Count vertices + closing point).
struct TRing {
    // Count expects a closed ring: five stored points make four vertices. Between Open and Close
    // it is one short.
    std::vector<TPoint2D> P;
    int32_t Count() const { return static_cast<int32_t>(P.size()) - 1; }
    void Close() {
        if (!P.empty()) P.push_back(P.front());
    }
    void Open() {
        if (!P.empty()) P.pop_back();
    }
};

TRing Rectangle(const TPoint2D& G, const TPoint2D& U, double W) { return TRing{SquareOutline(G, U, W)}; }

// The ring cut by the line X1-X2, keeping the side away from Away.
void ClipRing(TRing& Ring, const TPoint2D& X1, const TPoint2D& X2, const TPoint2D& Away) {
    const int8_t s = Pt_Side(X1.X, X1.Y, X2.X, X2.Y, Away.X, Away.Y);
    std::vector<TPoint2D> out;
    auto add = [&](const TPoint2D& p) {
        if (out.size() >= kMaxClipPoints) return;
        if (!out.empty() && Pt_IsNear(out.back(), p)) return;
        out.push_back(p);
    };
    for (int32_t k = 0; k < Ring.Count(); ++k) {
        const TPoint2D a = Ring.P[size_t(k)], b = Ring.P[size_t(k + 1)];
        // The two sides of the line have opposite signs, so a sum of 0 means a lies on the side to
        // keep: with Away at 1, a corner at -1 stays. A corner on the line itself gives 0 and is
        // not added here; it can still enter as a crossing point.
        const bool keep = Pt_Side(X1.X, X1.Y, X2.X, X2.Y, a.X, a.Y) + s == 0;
        if (keep) add(a);
        TPoint2D x;
        const int32_t r = Seg_Cross(X1, X2, a, b, x);
        // The value 2 in the result means that the crossing lies within the edge a-b; X1-X2 counts
        // as an unbounded line.
        if (r != -1 && (r & 2) != 0) add(x);
    }
    // Fewer than three points enclose no area, so the ring stays as it was.
    if (out.size() < 3) return;
    Ring.P = out;
    Ring.Close();
}

// The faces of the rafter layer that meet at G at the member's height, made
// into one region with the fascias of those faces cut out. False unless
// exactly two faces meet there.
bool EaveRegions(const BuildingModel& building, const THipFrame& f, const TPoint2D& G, TList_Face3D& Regions) {
    const BuildingModel& m = building;
    const Byte layer = RoofMemberCategory(33);
    const double top = Level(building, f.M.Floor) + f.ZG, bottom = top - f.M.Depth;
    std::vector<Word> numbers;
    Regions.Clear();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec F = m.RoofFaces[i];
        if (F.Layer != layer || F.PointCount < 3) continue;
        const double h =
            PlaneHeightAt(G.X / 100, G.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD) + Level(building, F.Floor);
        // A member at level 3000 with ZG 200 and depth 105 spans 3095 to 3200; a face passes when
        // its height at G is above 3095 and at most 1 over the top.
        if (!GreaterEps(h, bottom, kEps) || !LessEqEps(h, top, 1.0)) continue;
        std::vector<TPoint2D> ring;
        for (int32_t k = 0; k <= F.PointCount && k <= 50; ++k) ring.push_back(F.Outline[size_t(k)]);
        const int code = PointInPolygon2D(ring.data(), F.PointCount, G.X, G.Y);
        if (code != 1 && code != 2) continue;
        TList_Point3D pts;
        for (int32_t k = 0; k < F.PointCount; ++k) pts.AddPoint(ring[size_t(k)].X, ring[size_t(k)].Y, 0, 0);
        Regions.AddPoints(pts, 0);
        numbers.push_back(F.FaceNo);
    }
    // On false, Regions may still hold the faces added so far; both callers read it only on
    // success.
    if (numbers.size() != 2) return false;
    // The two faces are joined first; the second trace below then takes the fascia footprints out
    // of the joined region.
    Regions.TraceRegions(0, 0, -1);
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        const TRoofBoardRec b = m.RoofBoards[i];
        if (b.Kind != kFascia) continue;
        bool ours = false;
        for (Word n : numbers) ours = ours || n == b.FaceNo;
        if (!ours) continue;
        std::vector<TPoint2D> o = ReadOutline(m.RoofBoards.Par(i));
        if (o.size() < 4) continue;
        TList_Point3D pts;
        for (size_t k = 0; k + 1 < o.size(); ++k) pts.AddPoint(o[k].X, o[k].Y, 0, 0);
        pts.AddPoint(o[0].X, o[0].Y, 0, 0);
        // Cut out: the footprint runs against the region.
        if (PolygonTurnSign(pts.Items(), pts.Count() - 1) == 1) pts.Reverse();
        Regions.AddPoints(pts, 0);
    }
    Regions.TraceRegions(0, 0, -1);
    return true;
}

template <class Fn>
void ForEachRegionEdge(const TList_Face3D& Regions, Fn&& fn) {
    for (int32_t r = 0; r < Regions.Count(); ++r) {
        const TList_Point3D& ring = Regions.Face(r);
        const TPoint3D* p = ring.Items();
        // No edge is made from the last point back to the first, so a ring must repeat its first
        // point to have its last side visited.
        for (int32_t k = 0; k + 1 < ring.Count(); ++k) fn(TPoint2D{p[k].X, p[k].Y}, TPoint2D{p[k + 1].X, p[k + 1].Y});
    }
}

struct TLine {
    TPoint2D S, E;
    TPoint2D& At(int End) { return End == 0 ? S : E; }
};

}  // namespace

bool TwoOutlineCrossings(const TPoint2D* A, int32_t EdgesA, const TPoint2D* B, int32_t EdgesB, TPoint2D& X1,
                         TPoint2D& X2) {
    std::vector<TPoint2D> found;
    for (int32_t i = 0; i < EdgesA; ++i)
        for (int32_t j = 0; j < EdgesB; ++j) {
            TPoint2D x;
            // The value 3 means that the crossing lies within both segments. The arrays need one
            // point more than their edge counts, the closing point included.
            if (Seg_Cross(A[i], A[i + 1], B[j], B[j + 1], x) != 3) continue;
            bool seen = false;
            // A line through a corner crosses two edges at one place; merging near points makes
            // that a single crossing.
            for (const TPoint2D& p : found) seen = seen || Pt_Near(p, x);
            if (!seen && found.size() < 10) found.push_back(x);
        }
    // One crossing, or more than two, gives no clear cutting line, so X1 and X2 are left
    // untouched.
    if (found.size() != 2) return false;
    X1 = found[0];
    X2 = found[1];
    return true;
}

void HipValleyOutline(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext) {
    THipFrame f = FrameOf(building, Index);
    const TRosuRec& M = f.M;
    const double W = M.Width;
    const Byte style = RoofCutStyle();
    const auto& table = building.Rosu;
    Ext.OwnerID = M.ID;
    // Corners 0 and 1 are the lower and upper ones of one side, 3 and 2 those of the other. The
    // corner numbers used further down rely on this order.
    TRing ring = Rectangle(f.G, f.U, W);
    // Bit 1 marks the lower end and bit 2 the upper end as shaped by another member; the eave
    // trimming skips such ends.
    int flags = 0;

    // A valley running into a hip stops at the hip's side.
    if (style != 0 && M.Kind == kValley && ClassifyRoofVertex(building, M.Floor, f.U, 0) == 2) {
        for (int32_t i = 1; i <= table.Count(); ++i) {
            const TRosuRec h = table[i];
            if (h.Kind != kHip || h.Floor != M.Floor || !Pt_OnSegment(f.U, h.P1, h.P2)) continue;
            // With a hip 120 wide, U moves back 60 along the valley's own axis, and the rectangle
            // is rebuilt on the shorter axis.
            f.U = Pt_Polar(f.U, f.Theta, h.Width / 2);
            ring = Rectangle(f.G, f.U, W);
            flags |= 2;
        }
    }

    std::vector<TLine> notches;
    for (int end = 0; end < 2; ++end) {
        const TPoint2D q = end == 0 ? f.G : f.U, other = end == 0 ? f.U : f.G;
        const std::vector<int32_t> nb = NeighboursAt(building, Index, M, q);
        if (nb.empty()) continue;
        flags |= 1 << end;
        // With two or more neighbours the end is not mitred. A neighbour whose rectangle crosses
        // the ring at exactly two points cuts off the part on its own side; the ring is read
        // afresh for each one because earlier cuts change it.
        if (nb.size() >= 2) {
            for (int32_t i : nb) {
                const TRosuRec n = table[i];
                const std::vector<TPoint2D> t = SquareOutline(n.P1, n.P2, n.Width);
                TPoint2D x1, x2;
                if (TwoOutlineCrossings(t.data(), 4, ring.P.data(), ring.Count(), x1, x2))
                    ClipRing(ring, x1, x2, Pt_Mid(n.P1, n.P2));
            }
            continue;
        }
        const TRosuRec n = table[nb[0]];
        TPoint2D x;
        // A parallel neighbour has no crossing to mitre at. The corner numbers below hold for a
        // rectangle, so a ring already clipped to another vertex count is left alone.
        if (Seg_Cross(M.P1, M.P2, n.P1, n.P2, x) == -1 || ring.Count() != 4) continue;
        const TPoint2D F = Pt_Near(n.P1, q) ? n.P2 : n.P1;
        const double a1 = Angle(q, other), a2 = Angle(q, F);
        // h turns the member's direction onto the bisector between the two members. Directions of
        // 0 and 90 degrees give 45; 0 and 270 give 135, less 180 is -45, which points into the
        // smaller angle between them.
        double h = (a2 - a1) / 2;
        if (a2 - a1 > M_PI) h -= M_PI;
        const TPoint2D o = Pt_RotateAbout(other, q, h);
        // Corners at this end: on side 0-1 and on side 3-2.
        const size_t c01 = end == 0 ? 0 : 1, c32 = end == 0 ? 3 : 2;
        const TPoint2D s01a = ring.P[0], s01b = ring.P[1], s32a = ring.P[3], s32b = ring.P[2];
        if (style == 1 || style == 3) {
            TPoint2D c;
            if (LineCrossing(q, o, s01a, s01b, c)) ring.P[c01] = c;
            if (LineCrossing(q, o, s32a, s32b, c)) ring.P[c32] = c;
            if ((M.Kind == kHip && n.Kind == kValley) || M.Kind == kValley) {
                if (notches.size() < kMaxNotches) {
                    const TPoint2D o2 = Pt_RotateAbout(o, q, M_PI / 2);
                    // The notch line runs through q at a right angle to the bisector, from W
                    // beyond q on one side to o2 on the other.
                    const TPoint2D q2 = Pt_Polar(q, Angle(o2, q), W);
                    notches.push_back({q2, o2});
                }
            }
        } else {
            // Only the side that the bisector meets within itself is cut; the
            // end's centre point, inserted below, completes the cut.
            TPoint2D c;
            const int32_t r1 = Seg_Cross(q, o, s01a, s01b, c);
            if (r1 != -1 && (r1 & 2) != 0) {
                ring.P[c01] = c;
            } else {
                const int32_t r2 = Seg_Cross(q, o, s32a, s32b, c);
                if (r2 != -1 && (r2 & 2) != 0) ring.P[c32] = c;
            }
        }
        // Corner 0 may have moved, and its closing copy has to follow.
        ring.P.back() = ring.P.front();
    }

    // Notch lines: a vertex whose two edges the notch crosses becomes two points.
    for (const TLine& nl : notches) {
        bool changed = true;
        // A cut adds a vertex and shifts the numbers behind it, so the search starts over after
        // it. The guard and the vertex limit end the loop even if cuts keep being found.
        for (int guard = 0; changed && guard < 50 && ring.Count() < 49; ++guard) {
            changed = false;
            const int32_t n = ring.Count();
            for (int32_t k = 0; k < n; ++k) {
                const TPoint2D prev = ring.P[size_t(k == 0 ? n - 1 : k - 1)], v = ring.P[size_t(k)],
                               next = ring.P[size_t(k + 1)];
                TPoint2D x1, x2;
                if (Seg_Cross(prev, v, nl.S, nl.E, x1) != 3 || Seg_Cross(v, next, nl.S, nl.E, x2) != 3) continue;
                // A crossing at the vertex itself would put the same point in again, and the
                // search would not settle.
                if (Pt_Near(x1, v) || Pt_Near(x2, v)) continue;
                ring.Open();
                ring.P[size_t(k)] = x1;
                ring.P.insert(ring.P.begin() + k + 1, x2);
                ring.Close();
                flags |= (k == 0 || k == 3) ? 1 : 2;
                changed = true;
                break;
            }
        }
    }

    // Centre points as vertices: the lower one first, the upper one after the
    // start of the edge nearest to it.
    auto hasNear = [&](const TPoint2D& p) {
        for (int32_t k = 0; k < ring.Count(); ++k)
            if (Pt_Near(ring.P[size_t(k)], p)) return true;
        return false;
    };
    if (!hasNear(f.G)) {
        ring.P.insert(ring.P.begin(), f.G);
        // The old closing point was a copy of the former first vertex. It becomes G, so the ring
        // runs from the last corner straight to G.
        ring.P.back() = ring.P.front();
    }
    if (!hasNear(f.U)) {
        int32_t best = 0;
        double bestD = 0;
        for (int32_t k = 0; k < ring.Count(); ++k) {
            const TPoint2D a = ring.P[size_t(k)], b = ring.P[size_t(k + 1)];
            const double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, f.U.X, f.U.Y);
            if (k == 0 || LessEps(d, bestD, kEps)) best = k, bestD = d;
        }
        // From a plain rectangle this yields G, corner 0, corner 1, U, corner 2, corner 3, which
        // is the six-vertex layout used below. At equal distance the earlier edge wins.
        ring.P.insert(ring.P.begin() + best + 1, f.U);
    }

    // Eave end: the three lines of the six-vertex layout cut to the faces and
    // fascias where exactly two faces meet at the lower end.
    TList_Face3D regions;
    if (ring.Count() == 6 && EaveRegions(building, f, f.G, regions)) {
        // Points 0-3 form the centre line, 1-2 and 5-4 the two sides, taken from the lower to the
        // upper point.
        std::array<TLine, 3> line = {TLine{ring.P[0], ring.P[3]}, TLine{ring.P[1], ring.P[2]},
                                     TLine{ring.P[5], ring.P[4]}};
        const double reach = EndDistance(M.Kind);
        for (int end = 0; end < 2; ++end) {
            if ((flags & (1 << end)) != 0) continue;
            std::array<TLine, 3> edge{};
            std::array<bool, 3> moved{};
            for (size_t n = 0; n < 3; ++n) {
                bool found = false;
                double bestD = 0;
                TPoint2D bestX;
                TLine bestEdge;
                ForEachRegionEdge(regions, [&](const TPoint2D& a, const TPoint2D& b) {
                    double x = 0, y = 0;
                    const uint8_t r = IntersectLines2D(x, y, line[n].S.X, line[n].S.Y, line[n].E.X, line[n].E.Y, a.X,
                                                       a.Y, b.X, b.Y);
                    // The crossing must lie on the region edge but may be beyond the member's end,
                    // so a line can be lengthened to the eave as well as cut back. 255 is tested
                    // apart because it has bit 2 set too.
                    if (r == 255 || (r & 2) == 0) return;
                    const TPoint2D X{x, y};
                    const double dS = Dist(line[n].S, X), dE = Dist(line[n].E, X);
                    if (end == 0 ? !(dS < dE) : !(dS > dE)) return;
                    const double d = end == 0 ? dS : dE;
                    if (!GreaterEps(reach, d, kEps)) return;
                    if (found && !LessEps(d, bestD, kEps)) return;
                    found = true;
                    bestD = d;
                    bestX = X;
                    bestEdge = {a, b};
                });
                if (!found) continue;
                line[n].At(end) = bestX;
                edge[n] = bestEdge;
                moved[n] = true;
            }
            TPoint2D c;
            // Where the sides end on two edges that meet, the centre line goes to their corner, so
            // the outline follows the corner of the eave. If both sides end on one edge or on
            // parallel edges, there is no such corner and the centre line keeps its own hit.
            if (moved[1] && moved[2] && Seg_Cross(edge[1].S, edge[1].E, edge[2].S, edge[2].E, c) == 3)
                line[0].At(end) = c;
        }
        ring.P[0] = line[0].S;
        ring.P[3] = line[0].E;
        ring.P[1] = line[1].S;
        ring.P[2] = line[1].E;
        ring.P[5] = line[2].S;
        ring.P[4] = line[2].E;
        ring.P[6] = ring.P[0];
    }
    ring.P.back() = ring.P.front();

    // Start the ring at the lower centre point.
    int32_t start = 0;
    // Eave trimming may have moved the lower centre point away from f.G; if no vertex matches, the
    // ring keeps its present order.
    for (int32_t k = 0; k < ring.Count(); ++k)
        if (Pt_Near(ring.P[size_t(k)], f.G)) {
            start = k;
            break;
        }
    ring.Open();
    std::vector<TPoint2D> out(ring.P.begin() + start, ring.P.end());
    out.insert(out.end(), ring.P.begin(), ring.P.begin() + start);
    WriteOutline(Ext, out, static_cast<int32_t>(out.size()));
}

void HipValleyOutlineStepped(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext) {
    THipFrame f = FrameOf(building, Index);
    const TRosuRec& M = f.M;
    const double W = M.Width;
    // For W = 120 these are a = 60, b = 42.43 and c = 84.85. s0 and s1 are the default shifts of a
    // hip's lower and upper end, which a strut's width may replace.
    const double a = W / 2, b = W / 2 / std::sqrt(2.0), c = W / 2 * std::sqrt(2.0);
    double s0 = c, s1 = b;
    Ext.OwnerID = M.ID;
    const BuildingModel& m = building;
    // -1 means that the end has no special form. For a valley, type[1] stays -1 and type[0] can
    // become 3.
    int type[2] = {-1, -1};
    // The unmoved ends are kept because the eave step looks up vertex codes at them after G and U
    // have shifted.
    const TPoint2D g0 = f.G, u0 = f.U;
    TLine lowEdge{};
    const Integer line = FindRoofLineNear(building, Pt_Mid(f.G, f.U), M.Floor, 0, W);
    // Without a roof line near the member's middle, both types stay -1 and neither end is shifted.
    for (int end = 0; line > 0 && end < 2; ++end) {
        const TRoofLineRec R = m.RoofLines[line];
        const TPoint2D p = end == 0 ? f.G : f.U;
        TPoint2D J;
        if (Pt_Near(R.P1, p)) J = R.P1;
        else if (Pt_Near(R.P2, p)) J = R.P2;
        else continue;
        Integer code = ClassifyRoofVertex(building, M.Floor, J, 0);
        const Integer strut = FindTukaNear(building, J, M.Floor, 1, Mul100(9999));
        const double sw = strut > 0 ? m.Tuka[strut].Width : 0;
        if (M.Kind == kHip) {
            type[end] = code == 1 ? 1 : (code == 2 || code == 5) ? 2 : code == 3 ? 3 : -1;
            if (strut > 0) {
                // A strut 90 wide gives s0 = 63.64 in place of c, or s1 = 31.82 in place of b.
                if (end == 0 && type[0] == 2 && code == 2) s0 = sw / 2 * std::sqrt(2.0);
                if (end == 1 && (type[1] == 1 || type[1] == 2) && (code == 1 || code == 5)) s1 = sw / 2 / std::sqrt(2.0);
            }
            // Both shifts run along the axis, so Theta stays valid: the lower end grows outwards
            // and the upper end draws back.
            if (end == 0 && type[0] == 2) f.G = Pt_Polar(f.G, f.Theta, s0);
            if (end == 1 && (type[1] == 1 || type[1] == 2)) f.U = Pt_Polar(f.U, f.Theta, s1);
        } else if (end == 0) {
            if (code != 8) continue;
            // A valley ending on an eave corner: cut to the first square face edge there.
            for (int32_t i = 1; i <= m.RoofFaces.Count() && type[0] != 3; ++i) {
                const TRoofFaceRec F = m.RoofFaces[i];
                if (F.Layer != 1 || F.Floor != M.Floor) continue;
                for (int32_t k = 0; k < F.PointCount && k < 50; ++k) {
                    const TPoint2D ea = F.Outline[size_t(k)], eb = F.Outline[size_t(k + 1)];
                    if (IntModTol(RadToDeg10(Angle(ea, eb)), 900) != 0) continue;
                    if (!Pt_Near(ea, f.G) && !Pt_Near(eb, f.G)) continue;
                    type[0] = 3;
                    lowEdge = {ea, eb};
                    break;
                }
            }
        } else {
            if (code == 2) {
                // A steep girder line under the valley takes the strut's shift.
                for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
                    const TRoofFaceRec F = m.RoofFaces[i];
                    if (F.Layer != 0 || F.Floor != M.Floor) continue;
                    bool along = false;
                    for (int32_t k = 0; k < F.PointCount && !along; ++k)
                        along = Seg_Relation(f.G, f.U, F.Outline[size_t(k)], F.Outline[size_t(k + 1)], 100, 100, 0);
                    if (!along) continue;
                    const int32_t keta = FindKeta(building, F.KetaID);
                    if (keta > 0 && LessEqEps(8.5, m.Keta[keta].SlopeNum / 100, kEps)) code = 5;
                    // The first face found along the valley decides, whether it is steep or not.
                    break;
                }
            }
            const double shift = strut > 0 ? sw / 2 * std::sqrt(2.0) : c;
            double move = 0;
            if (code == 2) move = 5250;
            else if (code == 4) move = a;
            else if (code == 3 || code == 5) move = shift;
            if (move != 0) f.U = Pt_Polar(f.U, f.Theta, move);
        }
    }
    const std::vector<TPoint2D> k = SquareOutline(f.G, f.U, W);
    // k0, k1 on the side at theta + 90 degrees (lower, upper), k2, k3 on the other (upper, lower).
    // The side at theta + 90 degrees is the right-hand side seen from G.
    const TPoint2D k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3];
    const double t = f.Theta, q = M_PI / 2;
    std::array<TPoint2D, 10> v{};
    v[0] = f.G;
    v[5] = f.U;
    if (type[0] == 1) {
        // For W = 120, d0 is 17.57: v1 and v9 come to lie 42.43 from the axis, v2 and v8 17.57 up
        // the sides, which bevels both corners at 45 degrees.
        const double d0 = a - b;
        v[1] = Pt_Polar(k0, t - q, d0), v[2] = Pt_Polar(k0, t - 2 * q, d0);
        v[8] = Pt_Polar(k3, t - 2 * q, d0), v[9] = Pt_Polar(k3, t + q, d0);
    } else if (type[0] == 2) {
        // With the sides set back by half the width, the end becomes a right-angled point at G.
        v[1] = f.G, v[2] = Pt_Polar(k0, t - 2 * q, a), v[8] = Pt_Polar(k3, t - 2 * q, a), v[9] = f.G;
    } else {
        v[1] = f.G, v[2] = k0, v[8] = k3, v[9] = f.G;
    }
    if (type[1] == 1 || type[1] == 2) {
        // For W = 120 without a strut, d1 is 17.57. Measured from the unmoved upper end, v4 lies
        // 42.43 back and 42.43 across, v3 60 back and 60 across, so the bevel runs on a 45 degree
        // line through that end.
        const double d1 = a - s1;
        v[3] = Pt_Polar(k1, t, d1), v[4] = Pt_Polar(k1, t - q, d1);
        v[6] = Pt_Polar(k2, t + q, d1), v[7] = Pt_Polar(k2, t, d1);
    } else {
        v[3] = k1, v[4] = f.U, v[6] = f.U, v[7] = k2;
    }
    // The five lines, each from its lower to its upper point.
    std::array<TLine, 5> ln = {TLine{v[0], v[5]}, TLine{v[1], v[4]}, TLine{v[2], v[3]}, TLine{v[9], v[6]},
                               TLine{v[8], v[7]}};
    // The lines hold copies of the points, so cuts made on ln reach v through this call and not
    // before.
    auto writeBack = [&] {
        v[0] = ln[0].S, v[5] = ln[0].E, v[1] = ln[1].S, v[4] = ln[1].E, v[2] = ln[2].S, v[3] = ln[2].E;
        v[9] = ln[3].S, v[6] = ln[3].E, v[8] = ln[4].S, v[7] = ln[4].E;
    };
    // A hip can have type 3 as well but gets no lowEdge, hence the test of the kind.
    if (M.Kind == kValley && type[0] == 3)
        for (TLine& l : ln) {
            TPoint2D x;
            if (LineCrossing(l.S, l.E, lowEdge.S, lowEdge.E, x)) l.S = x;
        }
    // Eave ends where exactly two faces meet at the (moved) lower end.
    const double reach = EndDistance(M.Kind);
    TList_Face3D regions;
    if (EaveRegions(building, f, f.G, regions)) {
        for (int end = 0; end < 2; ++end) {
            const Integer code = ClassifyRoofVertex(building, M.Floor, end == 0 ? g0 : u0, 0);
            if (code != 0 && code != 6 && code != 7) continue;
            for (TLine& l : ln) {
                // best starts at the reach and shrinks with each accepted hit, so one test covers
                // both the limit and the search for the nearest edge.
                double best = reach;
                bool found = false;
                TPoint2D bestX;
                ForEachRegionEdge(regions, [&](const TPoint2D& ea, const TPoint2D& eb) {
                    double x = 0, y = 0;
                    const uint8_t r = IntersectLines2D(x, y, l.S.X, l.S.Y, l.E.X, l.E.Y, ea.X, ea.Y, eb.X, eb.Y);
                    if (r == 255 || (r & 2) == 0) return;
                    const TPoint2D X{x, y};
                    const double dS = Dist(l.S, X), dE = Dist(l.E, X);
                    if (end == 0 ? !LessEps(dS, dE, kEps) : !GreaterEps(dS, dE, kEps)) return;
                    const double d = end == 0 ? dS : dE;
                    if (!GreaterEps(best, d, kEps)) return;
                    best = d;
                    bestX = X;
                    found = true;
                });
                if (found) l.At(end) = bestX;
            }
        }
    }
    writeBack();
    // At an end without a special form the inner points fold onto the centre point. Trimming may
    // have put them elsewhere, since an inner line slants when its other end is bevelled.
    if (type[0] == -1) v[1] = v[9] = v[0];
    if (type[1] == -1) v[4] = v[6] = v[5];

    // A column standing at the upper end cuts it to its footprint.
    TPoint2D x;
    const bool parallel = Seg_Cross(v[4], v[3], v[6], v[7], x) == -1;
    // Column cutting needs an upper end that is square or whose two shoulders sit at the same
    // places along the axis; a lopsided end is left as it is.
    const bool sameFeet = Pt_Near(Pt_ProjectOnLine(f.G, f.U, v[4]), Pt_ProjectOnLine(f.G, f.U, v[6])) &&
                          Pt_Near(Pt_ProjectOnLine(f.G, f.U, v[3]), Pt_ProjectOnLine(f.G, f.U, v[7]));
    if (parallel || sameFeet) {
        // Built anew because the folding above changed v after the last write back.
        ln = {TLine{v[0], v[5]}, TLine{v[1], v[4]}, TLine{v[2], v[3]}, TLine{v[9], v[6]}, TLine{v[8], v[7]}};
        const double zu = Level(building, M.Floor) + f.ZU;
        const auto& cols = m.Columns;
        for (int32_t i = 1; i <= cols.Count(); ++i) {
            const TColmRec col = cols[i];
            std::array<TPoint2D, 5> fp{};
            PointMemberOutline(col.Pos, fp, col.Width, col.Depth, col.Angle);
            // A column counts when a corner of its footprint is at the upper end and the member's
            // height there lies strictly between the column's foot and head.
            bool corner = false;
            for (size_t k = 0; k < 4; ++k) corner = corner || Pt_Near(fp[k], f.U);
            if (!corner) continue;
            const double foot = Level(building, col.FloorLo) + col.Z1, head = Level(building, col.FloorHi) + col.Z2;
            if (!LessEps(foot, zu, kEps) || !LessEps(zu, head, kEps)) continue;
            for (TLine& l : ln) {
                double best = reach;
                bool found = false;
                TPoint2D bestX;
                for (size_t k = 0; k < 4; ++k) {
                    TPoint2D c;
                    const int32_t r = Seg_Cross(l.S, l.E, fp[k], fp[k + 1], c);
                    if (r == -1 || (r & 2) == 0) continue;
                    const double dS = Dist(l.S, c), dE = Dist(l.E, c);
                    if (!GreaterEps(dS, dE, kEps) || !GreaterEps(best, dE, kEps)) continue;
                    best = dE;
                    bestX = c;
                    found = true;
                }
                if (found) l.E = bestX;
            }
        }
        writeBack();
    }
    // Ten points are written whatever the ends look like. Points that coincide are kept, so a
    // position in the record has the same role for a bevelled, pointed or square end.
    WriteOutline(Ext, v.data(), 10);
}
