/*
 * Draws a rafter in plan and cuts its ends to the framing region of its face. The rafter is first
 * turned to run from its lower to its upper end, then laid out as centre and side lines. At each
 * flagged end, every line is crossed with the region's edges, and the accepted crossing that
 * shortens it most becomes its new end. The line ends, taken in order round the rafter, are the
 * vertices written. The regions in building.RosuPoly must be built beforehand, because a face
 * without one leaves the record untouched.
 */
#include "roof/framing/rafter_outlines.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/masters/globals_records.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "roof/framing/framing_outline.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_lines.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kRoofLineReach = 10000;  // 100 mm
// The standard form does not cut rafters with this Method to the region, whatever their end flags;
// the stepped form does not look at Method.
constexpr Byte kVergeSideMethod = 5;

// A line is cut by overwriting one of its two points. At maps 0 to the lower end and 1 to the
// upper, so one loop can treat both.
struct TLine {
    TPoint2D S, E;  // lower-end side, upper-end side
    TPoint2D& At(int End) { return End == 0 ? S : E; }
    const TPoint2D& At(int End) const { return End == 0 ? S : E; }
};

struct TEdge {
    TPoint2D A, B;
};

// The rafter being outlined: its ends ordered low to high.
struct TRafterFrame {
    TTaruRec R;
    TPoint2D L, U;
    // Index 0 goes with L and 1 with U, not with P1 and P2.
    bool Flag[2] = {false, false};
    // From the centre line to one side; the other side is reached by subtracting it.
    TPoint2D Off;
    // How far from an end a crossing may lie and still cut it.
    double D = 0;
};

// The first region tagged with the face number, or null. It still belongs to the building's list,
// so the pointer is good only until that list is cleared.
const TRosuPoly* RegionOf(const BuildingModel& building, Word FaceNo) {
    const TList_RosuPoly& list = building.RosuPoly;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Tag == FaceNo) return list.GetItem(i);
    return nullptr;
}

TRafterFrame FrameOf(const BuildingModel& building, int32_t Index, bool StartOnEdge, bool EndOnEdge, double HalfInset) {
    TRafterFrame f;
    f.R = building.Taru[Index];
    f.L = f.R.P1;
    f.U = f.R.P2;
    f.Flag[0] = StartOnEdge;
    f.Flag[1] = EndOnEdge;
    // The flags are swapped together with the points, so each stays with its own end. At equal
    // heights P1 counts as the lower end.
    if (GreaterEps(f.R.Z1, f.R.Z2, kEps)) {
        std::swap(f.L, f.U);
        std::swap(f.Flag[0], f.Flag[1]);
    }
    // Half the width, square to the rafter. For a rafter 4500 wide running along +X with no inset,
    // this is (0, -2250).
    f.Off = Pt_Rotate({0, -(f.R.Width / 2 - HalfInset)}, Pt_Angle(f.L.X, f.L.Y, f.U.X, f.U.Y));
    f.D = gEnvSettings.EndRecogRafter;
    return f;
}

TPoint2D Plus(const TPoint2D& a, const TPoint2D& b) { return {a.X + b.X, a.Y + b.Y}; }
TPoint2D Minus(const TPoint2D& a, const TPoint2D& b) { return {a.X - b.X, a.Y - b.Y}; }
double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

// Whether crossing X of line Ln with edge Ed counts for end End, and its
// distance from that end.
bool AcceptCrossing(const BuildingModel& building, const TRafterFrame& f, const TLine& Ln, const TEdge& Ed,
                    const TPoint2D& X, int End, double& DX) {
    const double dS = Dist(Ln.S, X), dE = Dist(Ln.E, X);
    bool belongs;
    Integer line = 0;
    // The roof line is looked up only if the crossing is about as far from one end as from the
    // other. With D 3000, distances of 10000 and 14000 differ by 4000, which is within 6000, so it
    // is.
    if (std::fabs(dS - dE) <= 2 * f.D) line = FindNearestRoofLine(building, Ed.A, Ed.B, f.R.Floor, 0, kRoofLineReach);
    if (line > 0) {
        // Near the middle of a short rafter the roof line decides the end.
        const Byte k = building.RoofLines[line].LineKind;
        // Kinds 1 and 3 belong to the upper end, 0 and 6 to the lower. A line of another kind
        // makes the crossing count for neither end.
        belongs = End == 1 ? (k == 1 || k == 3) : (k == 0 || k == 6);
    } else {
        // The nearer end gets the crossing; one exactly halfway goes to neither.
        belongs = End == 0 ? LessEps(dS, dE, kEps) : GreaterEps(dS, dE, kEps);
    }
    DX = End == 0 ? dS : dE;
    return belongs;
}

// The innermost accepted crossing within D of the end: Best and its edge.
struct TBestCrossing {
    bool Found = false;
    TPoint2D X;
    TEdge Edge;
    void Offer(const BuildingModel& building, const TRafterFrame& f, const TLine& Ln, int End, const TPoint2D& X0,
               const TEdge& Ed) {
        double dx;
        if (!AcceptCrossing(building, f, Ln, Ed, X0, End, dx)) return;
        // Progress is measured from the opposite end: the closer a crossing lies to it, the more
        // of the line is cut away.
        const TPoint2D& other = End == 0 ? Ln.E : Ln.S;
        // The first crossing must lie nearer than D. A later one replaces it only if it cuts
        // deeper: with D 1000, crossings 200 and 600 in from the end leave the one at 600.
        if (!Found) {
            if (!GreaterEps(f.D, dx, kEps)) return;
        } else if (!LessEqEps(dx, f.D, kEps) || !GreaterEps(Dist(X, other), Dist(X0, other), kEps)) {
            return;
        }
        Found = true;
        X = X0;
        Edge = Ed;
    }
};

// Visits the edges of all the region's rings. Points are taken in consecutive pairs, so a ring has
// to repeat its first point at the end for its last edge to be seen.
template <class Fn>
void ForEachRegionEdge(const TRosuPoly& Region, Fn&& fn) {
    for (int32_t r = 0; r < Region.Faces.Count(); ++r) {
        const TList_Point3D& ring = Region.Faces.Face(r);
        const TPoint3D* p = ring.Items();
        for (int32_t k = 0; k + 1 < ring.Count(); ++k) fn(TEdge{{p[k].X, p[k].Y}, {p[k + 1].X, p[k + 1].Y}});
    }
}

bool SamePoint(const TPoint2D& a, const TPoint2D& b) { return EqualEps(a.X, b.X, kEps) && EqualEps(a.Y, b.Y, kEps); }

bool AxisDirection(const TPoint2D& From, const TPoint2D& To) {
    // Angles are in tenths of a degree, so a multiple of 900 is a direction along X or Y: 1800
    // passes, 450 does not.
    return IntModTol(RadToDeg10(Pt_Angle(From.X, From.Y, To.X, To.Y)), 900) == 0;
}

}  // namespace

bool SegmentsCrossProperly(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D) {
    TPoint2D x;
    if (Seg_Cross(A, B, C, D, x) != 3) return false;
    double sc, b1, a1, sd, b2, a2;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, C.X, C.Y, sc, b1, a1)) return false;
    Pt_LineRelPos(A.X, A.Y, B.X, B.Y, D.X, D.Y, sd, b2, a2);
    return !IsZeroEps(sc) && !IsZeroEps(sd);
}

void RafterOutline(const BuildingModel& building, int32_t Index, Word FaceNo, bool StartOnEdge, bool EndOnEdge,
                   TRosuExtRec& Ext) {
    const TRosuPoly* region = RegionOf(building, FaceNo);
    if (!region) return;
    const TRafterFrame f = FrameOf(building, Index, StartOnEdge, EndOnEdge, 0);
    Ext.OwnerID = f.R.ID;
    // Side lines drawn 1 mm further in. They serve only to tell an edge that enters the rafter
    // from one that touches its side, and never become part of the outline.
    const TPoint2D inner = Pt_Rotate({0, -(f.R.Width / 2 - 100)}, Pt_Angle(f.L.X, f.L.Y, f.U.X, f.U.Y));
    std::array<TLine, 3> line = {TLine{f.L, f.U}, TLine{Plus(f.L, f.Off), Plus(f.U, f.Off)},
                                 TLine{Minus(f.L, f.Off), Minus(f.U, f.Off)}};
    const std::array<TLine, 3> innerLine = {TLine{f.L, f.U}, TLine{Plus(f.L, inner), Plus(f.U, inner)},
                                            TLine{Minus(f.L, inner), Minus(f.U, inner)}};
    if (f.R.Method != kVergeSideMethod) {
        for (int end = 0; end < 2; ++end) {
            if (!f.Flag[end]) continue;
            std::array<TEdge, 3> edge{};
            std::array<bool, 3> clipped{};
            for (size_t n = 0; n < 3; ++n) {
                TBestCrossing best;
                ForEachRegionEdge(*region, [&](const TEdge& ed) {
                    TPoint2D x;
                    const int32_t r = Seg_Cross(line[n].S, line[n].E, ed.A, ed.B, x);
                    // The -1 needs its own test, because it has all bits set and would pass the
                    // check for bit 2.
                    if (r == -1 || (r & 2) == 0) return;
                    // An edge that only touches a side at its vertex does not enter the rafter.
                    if (n > 0 && (SamePoint(x, ed.A) || SamePoint(x, ed.B))) {
                        TPoint2D y;
                        const int32_t ri = Seg_Cross(innerLine[n].S, innerLine[n].E, ed.A, ed.B, y);
                        if (ri == -1 || (ri & 2) == 0) return;
                    }
                    best.Offer(building, f, line[n], end, x, ed);
                });
                if (!best.Found) continue;
                // Stored only after all edges have been offered, so the distances to the end were
                // measured from its uncut position.
                line[n].At(end) = best.X;
                edge[n] = best.Edge;
                clipped[n] = true;
            }
            TPoint2D c;
            // When the sides were cut by two different edges that cross, the centre point moves to
            // their crossing, and the end follows the corner of the region.
            if (clipped[1] && clipped[2] && Seg_Cross(edge[1].A, edge[1].B, edge[2].A, edge[2].B, c) == 3)
                line[0].At(end) = c;
        }
    }
    // Round the rafter: lower centre, up one side, upper centre, back down the other.
    const TPoint2D v[6] = {line[0].S, line[1].S, line[1].E, line[0].E, line[2].E, line[2].S};
    WriteOutline(Ext, v, 6);
}

void RafterOutlineStepped(const BuildingModel& building, int32_t Index, Word FaceNo, bool StartOnEdge, bool EndOnEdge,
                          TRosuExtRec& Ext) {
    const TRosuPoly* region = RegionOf(building, FaceNo);
    if (!region) return;
    const TRafterFrame f = FrameOf(building, Index, StartOnEdge, EndOnEdge, 0);
    Ext.OwnerID = f.R.ID;
    // Lines 0, 1 and 3 start on the centre line and become the three corners
    // of a stepped end; 2 and 4 are the sides.
    std::array<TLine, 5> line = {TLine{f.L, f.U}, TLine{f.L, f.U}, TLine{Plus(f.L, f.Off), Plus(f.U, f.Off)},
                                 TLine{f.L, f.U}, TLine{Minus(f.L, f.Off), Minus(f.U, f.Off)}};
    for (int end = 0; end < 2; ++end) {
        if (!f.Flag[end]) continue;
        std::array<TEdge, 5> edge{};
        std::array<bool, 5> clipped{};
        for (size_t n = 0; n < 5; ++n) {
            TBestCrossing best;
            ForEachRegionEdge(*region, [&](const TEdge& ed) {
                // An edge has to pass properly through one of the sides before it may cut any
                // line. One that merely touches a side, or reaches only the centre, is passed
                // over.
                if (!SegmentsCrossProperly(line[2].S, line[2].E, ed.A, ed.B) &&
                    !SegmentsCrossProperly(line[4].S, line[4].E, ed.A, ed.B))
                    return;
                TPoint2D x;
                const int32_t r = Seg_Cross(line[n].S, line[n].E, ed.A, ed.B, x);
                if (r == -1 || (r & 2) == 0) return;
                best.Offer(building, f, line[n], end, x, ed);
            });
            if (!best.Found) continue;
            line[n].At(end) = best.X;
            edge[n] = best.Edge;
            clipped[n] = true;
        }
        TPoint2D c;
        if (clipped[2] && clipped[4] && Seg_Cross(edge[2].A, edge[2].B, edge[4].A, edge[4].B, c) == 3)
            for (size_t n : {0u, 1u, 3u}) line[n].At(end) = c;
    }

    // Moves the chosen end of all five lines onto the line through a and b. A line that has no
    // crossing with it keeps its end.
    auto cutAll = [&](int end, const TPoint2D& a, const TPoint2D& b) {
        for (TLine& ln : line) {
            TPoint2D x;
            if (LineCrossing(ln.S, ln.E, a, b, x)) ln.At(end) = x;
        }
    };
    // A lower end on a strut where valleys meet ends square beyond the strut's middle.
    if (ClassifyRoofVertex(building, f.R.Floor, f.L, 0) == 4) {
        const auto& struts = building.Tuka;
        double s = 0;
        for (int32_t i = 1; i <= struts.Count(); ++i) {
            const TTukaRec t = struts[i];
            // The first strut at this point that starts or ends on the rafter's storey decides. If
            // there is none, or its width is zero, the end stays as it was cut above.
            if (Pt_Near(t.Pos, f.L) && (t.Floor1 == f.R.Floor || t.Floor2 == f.R.Floor)) {
                s = t.Width;
                break;
            }
        }
        if (!IsZeroEps(s)) {
            const double up = Pt_Angle(f.L.X, f.L.Y, f.U.X, f.U.Y);
            // Half the strut's width past the lower end, away from the upper one: 5250 for a strut
            // of 10500. The cut is made even when this end is not flagged.
            const TPoint2D q = Pt_Polar(f.L, up + M_PI, s / 2);
            cutAll(0, Pt_Polar(q, up + M_PI / 2, 10000), Pt_Polar(q, up - M_PI / 2, 10000));
        }
    }
    // End step rule: a nearly square side cut is squared off, a slight step kept.
    const double w = f.R.Width;
    for (int end = 0; end < 2; ++end) {
        // Copies, because cutAll moves the very points this rule still compares.
        const TPoint2D C = line[0].At(end), S1 = line[2].At(end), S2 = line[4].At(end);
        const TPoint2D O = end == 0 ? f.U : f.L;
        TPoint2D x;
        if (Seg_Cross(C, S1, C, S2, x) == -1) continue;
        const bool ax1 = AxisDirection(C, S1), ax2 = AxisDirection(C, S2);
        // The rule needs exactly one half of the end running along X or Y, and the check below
        // wants the side on that half to be the shorter one.
        if (ax1 == ax2) continue;
        const TPoint2D Sa = ax1 ? S1 : S2, Sb = ax1 ? S2 : S1;
        if (!LessEps(Dist(Sa, O), Dist(Sb, O), kEps)) continue;
        const double d = Dist(C, Sa);
        // With a width of 4500 the limit is 1500. A distance of 1000 cuts the whole end along
        // C-Sb, 4000 is within 1500 of the full width and cuts it along C-Sa, and 2000 leaves the
        // end unchanged.
        if (LessEps(d, w / 3, kEps)) cutAll(end, C, Sb);
        else if (LessEps(std::fabs(w - d), w / 3, kEps)) cutAll(end, C, Sa);
    }
    // Five vertices up and over one half, five back down the other. The order must stay unbroken
    // for the outline not to cross itself.
    const TPoint2D v[10] = {line[0].S, line[1].S, line[2].S, line[2].E, line[1].E,
                            line[0].E, line[3].E, line[4].E, line[4].S, line[3].S};
    WriteOutline(Ext, v, 10);
}
