/*
 * Answers pick and snap queries on the building's roof tables: which record lies nearest to a
 * point, contains it or runs along a line. The distance finders walk a table in record order, drop
 * records by tests such as storey, kind or drawn flag, and offer the rest to a running best, so on
 * a tie the order of records matters. Table finders return 1-based numbers with 0 for none,
 * whereas the ceiling finders return 0-based positions with -1 for none. Finders that return a
 * bool write their output point or edge only on success. Roof line directions are the one thing
 * kept between calls, per thread.
 */
#include "roof/geometry/roof_element_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"

namespace {

// Two distances closer together than this count as equal, which keeps rounding noise from deciding
// between records.
constexpr double cEps = 1e-4;

bool Drawn(Cardinal Flags) { return (Flags & kFlagDisplayed) != 0; }

// An empty set means any kind. The test against 32 comes first because the set has one bit per
// kind, and a higher number has no bit to ask for.
bool KindIn(TRoofLineKinds Kinds, Byte Kind) { return Kinds == 0 || (Kind < 32 && (Kinds & RoofLineKind(Kind)) != 0); }

// The running best of a distance finder.
struct TBest {
    // Starts at the caller's limit, so a record at the limit or beyond is refused by the same test
    // that compares two records.
    double Dist;
    Integer Index = 0;
    bool Offer(double d, Integer i) {
        // Only a clear gain replaces the best, so the earlier record keeps a tie. With a limit of
        // 100 and distances 50, 49.99995 and 49, record 1 is taken, record 2 is refused as too
        // small a gain, and record 3 wins.
        if (!LessEps(d, Dist, cEps)) return false;
        Dist = d;
        Index = i;
        return true;
    }
};

// Corner count of a face (at most 50) and its closed ring.
int32_t FaceCorners(const TRoofFaceRec& f) { return f.PointCount < 0 ? 0 : (f.PointCount > 50 ? 50 : f.PointCount); }
int32_t PanelCorners(const TRoplRec& r) { return r.PointCount > 20 ? 20 : r.PointCount; }

// Copies n corners and the point after them, so slot n of the record's outline has to hold the
// first corner again. EdgeLineMeasure needs that point for the last edge.
template <class Rec>
void Ring(const Rec& r, int32_t n, std::vector<TPoint2D>& out) {
    out.resize(size_t(n + 1));
    for (int32_t k = 0; k <= n; ++k) out[size_t(k)] = r.Outline[size_t(k)];
}

bool FaceOn(const TRoofFaceRec& f, Byte Storey, Byte Layer, bool NeedDrawn) {
    return f.Floor == Storey && f.Layer == Layer && (!NeedDrawn || Drawn(f.Flags));
}

// Smallest rounded distance from P to the lines of the ring's edges.
double EdgeLineMeasure(const std::vector<TPoint2D>& ring, int32_t n, const TPoint2D& P) {
    // Measures to the endless line through each edge, not to the edge itself. The callers use the
    // value only to rank records that already contain P.
    double m = 0;
    for (int32_t j = 0; j < n; ++j) {
        const TPoint2D a = ring[size_t(j)], b = ring[size_t(j + 1)];
        const double d = Pt_LineDistRound(a.X, a.Y, b.X, b.Y, P.X, P.Y);
        if (j == 0 || d < m) m = d;
    }
    return m;
}

// Containment finders: the first containing record is the best whatever
// its measure; later ones replace it only when clearly nearer.
struct TContainBest {
    double Dist = 0;
    Integer Index = 0;
    // There is no limit here: Index 0 lets the first record in at any distance, and the starting
    // Dist of 0 is never compared.
    void Offer(double d, Integer i) {
        if (Index == 0 || LessEps(d, Dist, cEps)) {
            Dist = d;
            Index = i;
        }
    }
};

// Where faces overlap, the one with an edge line clearly nearest to P wins. Faces with fewer than
// three corners enclose nothing and are passed over before the ring is built.
Integer FaceContaining(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer, bool NeedDrawn) {
    const auto& t = building.RoofFaces;
    TContainBest best;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (!FaceOn(f, Storey, Layer, NeedDrawn)) continue;
        const int32_t n = FaceCorners(f);
        if (n < 3) continue;
        Ring(f, n, ring);
        if (Poly_PointInside(P, ring.data(), n) == 0) continue;
        best.Offer(EdgeLineMeasure(ring, n, P), i);
    }
    return best.Index;
}

// NegativeNearestZero of the run-out values before and after the line.
double RunOut(double u, double r) {
    const bool un = LessEps(u, 0, cEps), rn = LessEps(r, 0, cEps);
    if (un && rn) return u > r ? u : r;
    if (un) return u;
    if (rn) return r;
    return 2147483647.0;
}

void LineRel(const TKetaRec& k, const TPoint2D& P, double& s, double& u, double& r) {
    Pt_LineRelPos(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y, P.X, P.Y, s, u, r);
}

// A vertical or horizontal grid axis as two points of its line.
void AxisLine(bool Vertical, double Coord, TPoint2D& A, TPoint2D& B) {
    if (Vertical) {
        A = {Coord, 0};
        B = {Coord, 100000};
    } else {
        A = {0, Coord};
        B = {100000, Coord};
    }
}

}  // namespace

bool FindRoofFaceVertexNear(const BuildingModel& building, Byte Storey, Byte Layer, const TPoint2D& P, double Limit,
                            TPoint2D& Out) {
    const auto& t = building.RoofFaces;
    // The limit goes in as the first distance to beat, and Index stays 0 until some corner does
    // so.
    TBest best{Limit};
    TPoint2D found{};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (!FaceOn(f, Storey, Layer, true)) continue;
        for (int32_t j = 0; j < FaceCorners(f); ++j) {
            const TPoint2D c = f.Outline[size_t(j)];
            if (best.Offer(Pt_Dist(P.X, P.Y, c.X, c.Y), i)) found = c;
        }
    }
    if (best.Index == 0) return false;
    Out = found;
    return true;
}

bool FindRoofFaceEdgeCrossing(const BuildingModel& building, Byte Storey, Byte Layer, const TPoint2D& A,
                              const TPoint2D& B, const TPoint2D& P, double Limit, TPoint2D& Out) {
    const auto& t = building.RoofFaces;
    TBest best{Limit};
    TPoint2D found{};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (!FaceOn(f, Storey, Layer, true)) continue;
        const int32_t n = FaceCorners(f);
        for (int32_t j = 0; j < n; ++j) {
            TPoint2D x;
            const int32_t r = Seg_Cross(A, B, f.Outline[size_t(j)], f.Outline[size_t(j + 1)], x);
            // A crossing counts only if bit 2 of the result is set, besides the result not being
            // -1. FindGuideLineCrossing is less strict and refuses only -1.
            if (r == -1 || (r & 2) == 0) continue;
            if (best.Offer(Pt_Dist(P.X, P.Y, x.X, x.Y), i)) found = x;
        }
    }
    if (best.Index == 0) return false;
    Out = found;
    return true;
}

bool FindGuideLineCrossing(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, const TPoint2D& P,
                           TPoint2D& Out, double Limit) {
    const BuildingModel& m = building;
    TBest best{Limit};
    TPoint2D found{};
    // Numbers the crossings through both axis tables. The number itself is never used; it only
    // makes Index non-zero, so that a hit can be told from none.
    Integer n = 0;
    auto axes = [&](const TRecordTable<TAxisPosRec>& t, bool vertical) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const TAxisPosRec a = t[i];
            if (!Drawn(a.Flags)) continue;
            TPoint2D g1, g2, x;
            AxisLine(vertical, a.Coord, g1, g2);
            if (Seg_Cross(A, B, g1, g2, x) == -1) continue;
            if (best.Offer(Pt_Dist(P.X, P.Y, x.X, x.Y), ++n)) found = x;
        }
    };
    axes(m.AxisPosX, true);
    axes(m.AxisPosY, false);
    if (best.Index == 0) return false;
    Out = found;
    return true;
}

bool FindRoplEdgeNear(const BuildingModel& building, Integer Panel, const TPoint2D& P, TPoint2D& Edge1, TPoint2D& Edge2,
                      double Limit) {
    const TRoplRec r = building.Ropl[Panel];
    // Panel is used as a record number without a range check, so the caller has to pass one that
    // exists.
    const int32_t n = PanelCorners(r);
    if (!Drawn(r.Flags) || n < 1) return false;
    TBest best{Limit};
    TPoint2D e1{}, e2{};
    for (int32_t j = 0; j < n; ++j) {
        const TPoint2D a = r.Outline[size_t(j)], b = r.Outline[size_t(j + 1)];
        // The edge is offered as j + 1, since a hit on edge 0 would otherwise look like no hit.
        if (best.Offer(DistancePointSegment(P, a, b), j + 1)) {
            e1 = a;
            e2 = b;
        }
    }
    if (best.Index == 0) return false;
    Edge1 = e1;
    Edge2 = e2;
    return true;
}

bool FindRoplPointNear(const BuildingModel& building, Byte Storey, Byte Kind, const TPoint2D& P, TPoint2D& Out,
                       double Limit) {
    const auto& t = building.Ropl;
    TBest best{Limit};
    TPoint2D found{};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoplRec r = t[i];
        if (r.Floor != Storey || r.Kind != Kind || !Drawn(r.Flags)) continue;
        const int32_t n = PanelCorners(r);
        for (int32_t j = 0; j < n; ++j) {
            const TPoint2D c = r.Outline[size_t(j)], d = r.Outline[size_t(j + 1)];
            if (best.Offer(Pt_Dist(P.X, P.Y, c.X, c.Y), i)) found = c;
            TPoint2D x;
            // Each edge offers its first corner and then its nearest crossing with a drawn grid
            // axis. Passing the running distance as the limit means a crossing is reported only if
            // it already beats all earlier points, corners included.
            if (FindGuideLineCrossing(building, c, d, P, x, best.Dist) && best.Offer(Pt_Dist(P.X, P.Y, x.X, x.Y), i))
                found = x;
        }
    }
    if (best.Index == 0) return false;
    Out = found;
    return true;
}

// Finds the nearest drawn record of the storey that was not generated; Variant -1 takes both kinds
// of input. Distance alone cannot decide when P lies past an end that two lines share, so equal
// distances are settled by how far P runs out beyond each line.
Integer FindKetaNear(const BuildingModel& building, int Variant, const TPoint2D& P, Byte Storey, double Limit) {
    const auto& t = building.Keta;
    double bestDist = Limit;
    Integer bestIndex = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TKetaRec k = t[i];
        if (k.Floor != Storey || !Drawn(k.Flags) || k.Generated != 0) continue;
        if (Variant != -1 && k.SimpleInput != Variant) continue;
        const double d = DistancePointSegment(P, k.P1, k.P2);
        if (LessEps(d, bestDist, cEps)) {
            bestDist = d;
            bestIndex = i;
            continue;
        }
        // With nothing found yet, a distance equal to the limit is no tie and must not reach the
        // lookup of record bestIndex.
        if (bestIndex == 0 || !EqualEps(d, bestDist, cEps)) continue;
        double sB, uB, rB, sL, uL, rL;
        LineRel(t[bestIndex], P, sB, uB, rB);
        LineRel(k, P, sL, uL, rL);
        const double vB = std::fabs(RunOut(uB, rB)), v = RunOut(uL, rL), vL = std::fabs(v);
        // The newcomer needs a run-out of its own, and a smaller one than the kept line. At equal
        // distance, -5 replaces -30, and it also replaces a line without run-out, whose value is
        // 2147483647. If the run-outs are equal too, a negative sL decides for the newcomer.
        if (LessEqEps(v, 0, cEps) && (LessEps(vL, vB, cEps) || (EqualEps(vL, vB, cEps) && sL < 0))) {
            bestDist = d;
            bestIndex = i;
        }
    }
    return bestIndex;
}

Integer FindRoofFaceContaining(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer,
                               double Limit) {
    (void)Limit;  // a containing face is found whatever its distance
    return FaceContaining(building, P, Storey, Layer, true);
}

// Differs from FindRoofFaceContaining only in that faces not drawn count as well.
Integer FindRoofFaceContainingAny(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer,
                                  double Limit) {
    (void)Limit;
    return FaceContaining(building, P, Storey, Layer, false);
}

// Returns the first face in record order that holds both points, drawn or not, with no ranking by
// distance. With HeightFree the plan test alone decides and Z1 and Z2 are not read.
Integer FindRoofFaceUnderPoints(const BuildingModel& building, Byte Storey, Byte Layer, bool HeightFree,
                                const TPoint2D& P1, double Z1, const TPoint2D& P2, double Z2) {
    const auto& t = building.RoofFaces;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (!FaceOn(f, Storey, Layer, false)) continue;
        const int32_t n = FaceCorners(f);
        if (n < 3) continue;
        Ring(f, n, ring);
        if (Poly_PointInside(P1, ring.data(), n) == 0 || Poly_PointInside(P2, ring.data(), n) == 0) continue;
        if (HeightFree) return i;
        // The plane takes plan coordinates divided by 100, so X 45500 goes in as 455.
        const double h1 = PlaneHeightAt(P1.X / 100, P1.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        const double h2 = PlaneHeightAt(P2.X / 100, P2.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        if (Val_Differ10(h1, Z1) && Val_Differ10(h2, Z2)) return i;
    }
    return 0;
}

TPoint2D UpperFaceCorner(const BuildingModel& building, const TRoofFaceRec& Face, int32_t Index) {
    const int32_t n = FaceCorners(Face);
    if (n < 1) return Face.Outline[0];
    // Wraps any index into 0..n-1. The second step is needed because % keeps the sign in C++: for
    // n = 4, index -1 gives -1, then 3, and index 4 gives 0.
    const size_t at = size_t(((Index % n) + n) % n);
    if (Face.Layer != 1) {
        const auto& t = building.RoofFaces;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const TRoofFaceRec u = t[i];
            // The corner counts must agree, or the same index could name a different corner on the
            // two faces. Without such a partner the face's own corner is returned.
            if (u.Layer == 1 && u.Floor == Face.Floor && u.FaceNo == Face.FaceNo && u.PointCount == Face.PointCount)
                return u.Outline[at];
        }
    }
    return Face.Outline[at];
}

Integer FindRoofFaceEdgeNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer, int32_t& EdgeNo,
                             double Limit) {
    const auto& t = building.RoofFaces;
    TBest best{Limit};
    // Cleared first, so the caller reads 0 when no edge is within the limit. Otherwise edge j + 1
    // runs from corner j to the next one, and the number changes only together with the best face.
    EdgeNo = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (!FaceOn(f, Storey, Layer, true)) continue;
        for (int32_t j = 0; j < FaceCorners(f); ++j)
            if (best.Offer(DistancePointSegment(P, f.Outline[size_t(j)], f.Outline[size_t(j + 1)]), i)) EdgeNo = j + 1;
    }
    return best.Index;
}

// Roof lines are taken whether drawn or not; storey and kind are the only filters.
Integer FindRoofLineNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, TRoofLineKinds Kinds,
                         double Limit) {
    const auto& t = building.RoofLines;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofLineRec l = t[i];
        if (l.Floor != Storey || !KindIn(Kinds, l.LineKind)) continue;
        best.Offer(DistancePointSegment(P, l.P1, l.P2), i);
    }
    return best.Index;
}

namespace {

// A roof line's direction in tenths of a degree, kept by record number with
// the ends it was worked out from: every machined member end asks about
// every roof line, and off the axes (a hip, or a ridge a rounding off them)
// each answer is a long atan2. Ends compared bit for bit, so an answer kept
// is the one the line gives now.
int32_t RoofLineDirection(int32_t Index, const TRoofLineRec& Line) {
    struct TKept {
        bool Set = false;
        TPoint2D P1, P2;
        int32_t Dir = 0;
    };
    // One store per thread, so no locking is needed. It may serve several buildings in turn,
    // because an entry counts only while both ends match the line that is asked about.
    thread_local std::vector<TKept> kept;
    const TPoint2D p1 = Line.P1, p2 = Line.P2;
    // Index is 1-based and must be at least 1. The resize comes before the reference is taken,
    // since growing the vector would leave the reference dangling.
    if (kept.size() < static_cast<size_t>(Index)) kept.resize(static_cast<size_t>(Index));
    TKept& k = kept[static_cast<size_t>(Index - 1)];
    if (!k.Set || std::memcmp(&k.P1, &p1, sizeof p1) != 0 || std::memcmp(&k.P2, &p2, sizeof p2) != 0) {
        k.Dir = RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y));
        k.P1 = p1, k.P2 = p2, k.Set = true;
    }
    return k.Dir;
}

}  // namespace

// Looks for the roof line parallel to A-B that lies nearest to its midpoint. It searches a box
// around the midpoint and widens it until the pick is certain to equal that of a scan over the
// whole table.
Integer FindNearestRoofLine(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey,
                            TRoofLineKinds Kinds, double Limit) {
    const auto& t = building.RoofLines;
    const int32_t dir = RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y));
    const TPoint2D mid = Pt_Mid(A, B);
    // The distance of line I when it is one the search takes.
    const auto offered = [&](int32_t I, double& D) {
        const TRoofLineRec l = t[I];
        if (l.Floor != Storey || !KindIn(Kinds, l.LineKind)) return false;
        const int32_t d = RoofLineDirection(I, l);
        // Parallel means equal in whole tenths of a degree or exactly opposite. For a member at
        // 450, lines at 450 and 2250 pass and one at 451 does not.
        if (d != dir && std::abs(d - dir) != 1800) return false;
        D = DistancePointSegment(mid, l.P1, l.P2);
        return true;
    };
    // The lines in record order, each taken when it comes nearer than the
    // last taken by cEps or more. Read from the lines near the midpoint: a
    // line at the limit or beyond is never taken; and the nearest and those
    // a chain of steps under 4 cEps above it hold the pick once every other
    // line lies 4 cEps or more beyond them: the scan, whatever it took
    // before, takes the first of them it meets and never leaves them.
    constexpr double kGap = 4 * cEps;
    std::vector<int32_t> near;
    std::vector<double> found;
    // An infinite or NaN value would give a useless box or a loop without end, so such input goes
    // to the plain scan at the bottom.
    if (std::isfinite(mid.X) && std::isfinite(mid.Y) && std::isfinite(Limit))
        for (double reach = std::min(10000.0, Limit);; reach = std::min(reach * 8, Limit)) {
            // Every line within reach of the midpoint is among those near.
            building.PlanIndex().Near(TPlanTable::RoofLines, {mid.X - reach, mid.Y - reach},
                                      {mid.X + reach, mid.Y + reach}, near);
            // At the limit the box holds every line that could be taken, so one pass over it
            // settles the search, even with nothing found.
            if (reach >= Limit) {
                TBest best{Limit};
                for (const int32_t i : near)
                    if (double d = 0; offered(i, d)) best.Offer(d, i);
                return best.Index;
            }
            found.clear();
            for (const int32_t i : near)
                if (double d = 0; offered(i, d) && d <= reach) found.push_back(d);
            if (found.empty()) continue;
            std::sort(found.begin(), found.end());
            double last = found.front();
            // Follows the sorted distances upwards while each step is under 0.0004. For 20,
            // 20.00005 and 35 it stops at 20.00005.
            for (size_t k = 1; k < found.size() && found[k] - last < kGap; ++k) last = found[k];
            // A line just outside reach could still continue the chain, so the box has to grow
            // before the group can be trusted as complete.
            if (reach - last < kGap) continue;
            TBest best{Limit};
            // Goes through the group in the order of the list, not by distance, as a full scan
            // would. If record 1 lies at 20.00005 and record 2 at 20, record 1 is kept, because
            // the gain is below cEps.
            for (const int32_t i : near)
                if (double d = 0; offered(i, d) && d <= last) best.Offer(d, i);
            return best.Index;
        }
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (double d = 0; offered(i, d)) best.Offer(d, i);
    return best.Index;
}

Integer FindTukaNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, int Mode, double Limit) {
    if (Mode != 0 && Mode != 1) return 0;
    const auto& t = building.Tuka;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TTukaRec s = t[i];
        // Mode 0 takes struts that are drawn, on whatever storey. Mode 1 takes those whose foot or
        // head storey is Storey, drawn or not.
        if (Mode == 0 ? !Drawn(s.Flags) : (s.Floor1 != Storey && s.Floor2 != Storey)) continue;
        const TPoint2D c = s.Pos;
        best.Offer(Pt_Dist(P.X, P.Y, c.X, c.Y), i);
    }
    return best.Index;
}

// The kind must match exactly and the record must be drawn. No storey is asked for, so the drawn
// flag alone limits the search to what is on view; FindTaruNear works the same way.
Integer FindRosuNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, double Limit) {
    const auto& t = building.Rosu;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRosuRec r = t[i];
        if (r.Kind == Kind && Drawn(r.Flags)) best.Offer(DistancePointSegment(P, r.P1, r.P2), i);
    }
    return best.Index;
}

Integer FindTaruNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, double Limit) {
    const auto& t = building.Taru;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TTaruRec r = t[i];
        if (r.Kind == Kind && Drawn(r.Flags)) best.Offer(DistancePointSegment(P, r.P1, r.P2), i);
    }
    return best.Index;
}

Integer FindRoofBoardNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, Byte Storey, double Limit) {
    const auto& t = building.RoofBoards;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofBoardRec r = t[i];
        // kKindRoofBoard stands for boards of every kind, and any other value must match the
        // record's own kind.
        if ((Kind != kKindRoofBoard && r.Kind != Kind) || r.Floor != Storey || !Drawn(r.Flags)) continue;
        best.Offer(DistancePointSegment(P, r.P1, r.P2), i);
    }
    return best.Index;
}

Integer FindRoplAt(const BuildingModel& building, Byte Kind, const TPoint2D& P, Byte Storey, Integer Excluded,
                   double Limit) {
    (void)Limit;
    const auto& t = building.Ropl;
    TContainBest best;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoplRec r = t[i];
        // Excluded is a record number to pass over; 0 excludes none, as records count from 1.
        // kKindRopl accepts panels of every kind.
        if ((Kind != kKindRopl && r.Kind != Kind) || r.Floor != Storey || !Drawn(r.Flags) || i == Excluded) continue;
        const int32_t n = PanelCorners(r);
        if (n < 3) continue;
        Ring(r, n, ring);
        if (Poly_PointInside(P, ring.data(), n) == 0) continue;
        best.Offer(EdgeLineMeasure(ring, n, P), i);
    }
    return best.Index;
}

Integer FindRoplLineNear(BuildingModel& building, Byte LineKind, const TPoint2D& P, double Limit, Byte CommandKind) {
    (void)Limit;  // the nearest line wins whatever its distance
    BuildingModel& m = building;
    const auto& t = m.RoofRec40;
    const Byte layer = RoofMemberCategory(CommandKind);
    Integer bestIndex = 0;
    double bestDist = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofRec40 l = t[i];
        const int32_t f = FindRoofFace(building, layer, l.FaceNo);
        // A line counts only if its face is found in the layer that belongs to the command and has
        // a non-zero Par entry. The check for 0 has to come first, because f is then used as a
        // record number.
        if (f == 0 || m.RoofFaces.Par(f) == 0 || l.Tag == 2) continue;
        if (LineKind != kAnyRoplLine && l.LineKind != LineKind) continue;
        const double d = DistancePointSegment(P, l.P1, l.P2);
        // The starting distance of 0 could never be beaten, so the first line is let in by the
        // index test. Later ones must be strictly nearer, with no tolerance.
        if (bestIndex == 0 || d < bestDist) {
            bestIndex = i;
            bestDist = d;
        }
    }
    return bestIndex;
}

namespace {

std::vector<TPoint3D> ClosedRing(const TList_Point3D& pts) {
    std::vector<TPoint3D> ring(pts.Items(), pts.Items() + pts.Count());
    // Compares X and Y only: a ring whose ends differ just in height already counts as closed.
    if (!ring.empty() && (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y))
        ring.push_back(ring.front());
    return ring;
}

// Orientation of a closed ring and whether P is not outside it.
int RingSign(const std::vector<TPoint3D>& ring) {
    // A closed ring of three corners has four points, so anything shorter has no orientation and
    // gives 0.
    return ring.size() < 4 ? 0 : PolygonTurnSign(ring.data(), static_cast<int>(ring.size() - 1));
}
bool NotOutside(const std::vector<TPoint3D>& ring, const TPoint2D& P) {
    return ring.size() >= 4 && PointInPolygonXY(ring.data(), static_cast<int>(ring.size() - 1), P.X, P.Y) != 0;
}

// Runs the given containment test over the drawn items of a list. Candidates may be null.
template <class Contains, class List>
Integer CeilingAt(const List& list, const char* name, TStringList* Candidates, Contains contains) {
    if (Candidates) Candidates->Clear();
    Integer result = -1;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& item = list.GetItem(i);
        if ((Cardinal(item.Flags) & kFlagDisplayed) == 0 || !contains(item)) continue;
        // Later hits overwrite earlier ones, so without a candidate list the last matching item is
        // returned.
        result = i;
        if (Candidates) AddMemberCsvLine(i, name, (item.Flags & 2) != 0, 1, *Candidates, false);
    }
    // With a list, more than one entry makes the pick ambiguous: the result is -1 and the list
    // tells the caller what to choose from.
    if (Candidates && Candidates->Count() > 1) return -1;
    return result;
}

}  // namespace

Integer FindSoffitCeilingAt(const BuildingModel& building, const TPoint2D& P, TStringList* Candidates) {
    return CeilingAt(building.Lists.Nktn, "軒裏天井", Candidates, [&](const TNktn& s) {
        // The turn direction tells outer faces (1) from holes (-1). All faces are examined before
        // deciding, since a hole may come before or after the outline it cuts.
        bool inOuter = false, inHole = false;
        for (int32_t f = 0; f < s.Faces.Count(); ++f) {
            const std::vector<TPoint3D> ring = ClosedRing(s.Faces.Face(f));
            const int sign = RingSign(ring);
            if (sign == 1 && NotOutside(ring, P)) inOuter = true;
            if (sign == -1 && NotOutside(ring, P)) inHole = true;
        }
        return inOuter && !inHole;
    });
}

Integer FindInclineCeilingAt(const BuildingModel& building, const TPoint2D& P, TStringList* Candidates) {
    return CeilingAt(building.Lists.InclineCeilling, "勾配天井", Candidates, [&](const TInclineCeilling& c) {
        const std::vector<TPoint3D> ring = ClosedRing(c.Points);
        // A ceiling has a single ring here, which must turn the outer way. Too few corners give
        // sign 0 and never match.
        return RingSign(ring) == 1 && NotOutside(ring, P);
    });
}

Integer FindTukaAtHeight(BuildingModel& building, const TPoint2D& P, int Levels, double& Width, double Widen,
                         double RangeLength, double RangeTop) {
    BuildingModel& m = building;
    double top = RangeTop;
    for (int k = 1; k <= Levels; ++k) top += m.LevelHeight(k);
    const auto& t = m.Tuka;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TTukaRec s = t[i];
        std::array<TPoint2D, 5> fp{};
        // Widen is added to the full width and depth, so a strut of 105 with Widen 10 is tested as
        // 115. The turned footprint has four corners.
        PointMemberOutline(s.Pos, fp, s.Width + Widen, s.Depth + Widen, s.Angle);
        if (Poly_PointInside(P, fp.data(), 4) == 0) continue;
        const double bottom = s.Z1 + m.LevelHeight(s.Floor1), head = s.Z2 + m.LevelHeight(s.Floor2);
        if (!Range_Relation(8, head, head - bottom, top, RangeLength, 1e-4)) continue;
        // Reports the strut's own width without Widen. Width is left alone when no strut is found.
        Width = s.Width;
        return i;
    }
    return 0;
}

bool SnapToGuideCrossing(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, TPoint2D& Out) {
    // The snapped point need not lie on A-B, so it serves only to choose one vertical and one
    // horizontal grid line, which are then crossed with A-B.
    const TPoint2D s = ModelEditorServices().SnapPoint(-1, P);
    TSegment2D v, h;
    GridLineX(v, s.X);
    GridLineY(h, s.Y);
    TPoint2D xv, xh;
    const bool hasV = Seg_Cross(A, B, v.P1, v.P2, xv) != -1;
    const bool hasH = Seg_Cross(A, B, h.P1, h.P2, xh) != -1;
    if (hasV && hasH)
        Out = LessEps(Pt_Dist(P.X, P.Y, xv.X, xv.Y), Pt_Dist(P.X, P.Y, xh.X, xh.Y), cEps) ? xv : xh;
    else if (hasV)
        Out = xv;
    else if (hasH)
        Out = xh;
    return hasV || hasH;
}

namespace {

// Lower end first.
void ByHeight(TPoint3D& P, TPoint3D& Q) {
    // Ends of equal height keep the order they came in.
    if (Q.Z < P.Z) std::swap(P, Q);
}

double LineDistance3D(const TPoint3D& M, const TPoint3D& L1, const TPoint3D& L2) {
    const double ux = L2.X - L1.X, uy = L2.Y - L1.Y, uz = L2.Z - L1.Z;
    const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
    // A line without length has no direction and would cause a division by zero below, so the
    // distance to its one point is used.
    if (len == 0) return std::sqrt((M.X - L1.X) * (M.X - L1.X) + (M.Y - L1.Y) * (M.Y - L1.Y) + (M.Z - L1.Z) * (M.Z - L1.Z));
    const double mx = M.X - L1.X, my = M.Y - L1.Y, mz = M.Z - L1.Z;
    // The length of the cross product divided by the line's length is the distance to the endless
    // line. For a line from (0,0,0) to (10,0,0) and M at (3,4,0) that is 40 / 10 = 4.
    const double cx = my * uz - mz * uy, cy = mz * ux - mx * uz, cz = mx * uy - my * ux;
    return std::sqrt(cx * cx + cy * cy + cz * cz) / len;
}

}  // namespace

Integer FindRoofLineAlong3D(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey,
                            TRoofLineKinds Kinds, double Limit, double ZB, double ZA) {
    // ZB comes before ZA in the parameter list, but ZA belongs to A and ZB to B; swapping them
    // would tilt the member the other way.
    TPoint3D s1{A.X, A.Y, ZA}, s2{B.X, B.Y, ZB};
    ByHeight(s1, s2);
    const TPoint3D mid{(s1.X + s2.X) / 2, (s1.Y + s2.Y) / 2, (s1.Z + s2.Z) / 2};
    const auto& t = building.RoofLines;
    TBest best{Limit};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofLineRec l = t[i];
        if (l.Floor != Storey || !KindIn(Kinds, l.LineKind)) continue;
        TPoint3D q1{l.P1.X, l.P1.Y, l.Z1}, q2{l.P2.X, l.P2.Y, l.Z2};
        // Both segments are put lower end first, so a roof line drawn from top to bottom is
        // compared in the same sense as the member.
        ByHeight(q1, q2);
        if (!ParallelSegmentsMeet(s1, s2, q1, q2, 4, false, 0, Limit)) continue;
        // The meeting test has already tied the line to the member's extent, so ranking by
        // distance to the endless line through q1 and q2 is enough. The limit applies here once
        // more.
        best.Offer(LineDistance3D(mid, q1, q2), i);
    }
    return best.Index;
}
