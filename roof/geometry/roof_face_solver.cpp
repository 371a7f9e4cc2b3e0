/*
 * Turns the outline of a roof body into roof faces, led by the eave lines in the Keta table.
 * MatchEdgeGirders first gives the outline edges their lines, adding short ones at corners where
 * needed; ComputeEdgeHeights then derives a height for each matched edge and clears the body's
 * previous faces; BuildGirderLineFaces finally shapes an outline for each line by its kind and
 * hands it to AddFace. The steps share table indexes, so Keta must not be reordered between them.
 * RoofFaceFault stands apart and names the first reason it finds why a body's lines give no faces.
 */
#include "roof/geometry/roof_face_solver.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/shapes/polygon_planes.h"
#include "core/shapes/segment_overlap.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_solver_parts.h"

namespace roofsolver {

bool SameDir(double a, double b) { return NormAngle(std::fabs(a - b)) <= cDirEps; }
double Dir(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }
double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }
// Crossings beyond the ends of either segment are accepted too; CastRay therefore adds its own box
// tests.
bool LineCross(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2, TPoint2D& x) {
    return Seg_Cross(a1, a2, b1, b2, x) != -1;
}
double HeightAt(const TRoofFaceRec& f, const TPoint2D& p) {
    return PlaneHeightAt(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

// Closes the ring with a copy of the first corner instead of reading the stored closing entry, so
// it holds even if that entry is out of step.
Ring FaceRing(const TRoofFaceRec& f) {
    const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, cMaxPts);
    Ring r(size_t(n) + 1);
    for (int32_t k = 0; k < n; ++k) r[size_t(k)] = f.Outline[size_t(k)];
    if (n > 0) r[size_t(n)] = r[0];
    return r;
}

// Expects a closed ring with at least one point, and room in the record for its corners plus the
// closing one. The closing corner is stored as well because other readers take Outline[n] as the
// end of the last edge.
void SetFaceRing(TRoofFaceRec& f, const Ring& closed) {
    const int32_t n = static_cast<int32_t>(closed.size()) - 1;
    f.PointCount = n;
    for (int32_t k = 0; k < n; ++k) f.Outline.set(size_t(k), closed[size_t(k)]);
    f.Outline.set(size_t(n), closed[0]);
}

Ring Closed(Ring r) {
    if (r.empty()) return r;
    // Compared exactly, so a ring that is already closed stays as it is, while a last point merely
    // close to the first remains a corner of its own.
    if (!(r.front().X == r.back().X && r.front().Y == r.back().Y)) r.push_back(r.front());
    return r;
}

std::vector<TPoint3D> To3D(const Ring& closed, double A, double B, double C, double D) {
    std::vector<TPoint3D> p(closed.size());
    for (size_t k = 0; k < closed.size(); ++k) {
        const double x = closed[k].X / 100, y = closed[k].Y / 100;
        p[k] = {x, y, PlaneHeightAtRaw(x, y, A, B, C, D)};
    }
    return p;
}

TPoint3D NormalOf(const std::vector<TPoint3D>& p) {
    const int32_t n = static_cast<int32_t>(p.size()) - 1;
    // Fewer than two distinct positions cannot span a plane; the zero vector tells the caller so.
    if (n < 2) return {0, 0, 0};
    const TPoint2D s1{p[0].X, p[0].Y}, s2{p[1].X, p[1].Y};
    const double d = Dir(s1, s2), d2 = Dir(s2, s1);
    int32_t k = 2;
    // Looks for the first corner off the line through the first two, in either sense. Taking the
    // third corner blindly would give a zero cross product when an outline has a point in the
    // middle of a straight side.
    for (int32_t j = 2; j <= n; ++j) {
        const double a = Dir(s1, {p[size_t(j)].X, p[size_t(j)].Y});
        if (NormAngle(std::fabs(a - d)) > cDirEps && NormAngle(std::fabs(a - d2)) > cDirEps) {
            k = j;
            break;
        }
    }
    const double u[3] = {p[1].X - p[0].X, p[1].Y - p[0].Y, p[1].Z - p[0].Z};
    const double v[3] = {p[size_t(k)].X - p[0].X, p[size_t(k)].Y - p[0].Y, p[size_t(k)].Z - p[0].Z};
    double c[3];
    Vec3A_Cross(u, v, c);
    const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    // A shorter product comes from corners nearly in line; it is returned unscaled, since dividing
    // by it would blow up rounding errors.
    if (len >= 1e-5) c[0] /= len, c[1] /= len, c[2] /= len;
    return {c[0], c[1], c[2]};
}

// Body and ID must both match. Searching by the stored ID keeps the link valid after
// AddCornerGirderLine has shifted the table positions.
Integer GirderOfFace(const BuildingModel& building, const TRoofFaceRec& f) {
    const auto& t = building.Keta;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].RoofBodyID == f.RoofBodyID && t[i].ID == f.KetaID) return i;
    return 0;
}

int32_t AddFace(BuildingModel& building, Integer Keta, const Ring& closed, Byte Sets, Integer RoofBody, Double Height,
                Byte BodyId, Byte Storey, const TRoofFaceRec* Attributes) {
    const int32_t n = static_cast<int32_t>(closed.size()) - 1;
    // Outlines with fewer than 3 or more than cMaxPts corners give no face and return 0.
    if (n < 3 || n > cMaxPts) return 0;
    const TRoofBodyRec b = building.RoofBodies[RoofBody];
    // The solver works on reference outlines: the outline is that of face set 0.
    return MakeEaveLineFaces(building, Keta, closed, n, 0, Sets, b.TopThickness, b.BottomThickness, Height, Storey,
                             BodyId, Attributes);
}

}  // namespace roofsolver

using namespace roofsolver;

// ---------------------------------------------------------------------------
// Outline edges to eave lines

namespace {

// Relies on the lines of one body standing together in the table and returns the first such run.
// Both results are 0 when the body has no line.
void BodyRun(const BuildingModel& building, Byte id, Integer& first, Integer& last) {
    const auto& t = building.Keta;
    first = last = 0;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].RoofBodyID == id) {
            first = i;
            break;
        }
    if (first == 0) return;
    last = first;
    while (last < t.Count() && t[last + 1].RoofBodyID == id) ++last;
}

Ring BodyOutline(const TRoofBodyRec& b) {
    const int32_t n = std::clamp<int32_t>(+b.PointCount, 0, cMaxPts);
    // Place 0 stays unused and P[n + 1] repeats P[1], so edge i runs from P[i] to P[i + 1] for i
    // from 1 to n.
    Ring p(size_t(n) + 2);  // 1-based P1..P(N+1)
    for (int32_t i = 1; i <= n; ++i) p[size_t(i)] = b.Outline[size_t(i - 1)];
    if (n > 0) p[size_t(n + 1)] = p[1];
    return p;
}

}  // namespace

Integer AddCornerGirderLine(BuildingModel& building, Integer V, const TPoint2D& S, double T) {
    BuildingModel& m = building;
    auto& t = m.Keta;
    const TKetaRec v = t[V];
    // The new line is attached to whichever end of V lies nearer to S.
    const bool atStart = LessEps(Dist(S, v.P1), Dist(S, v.P2), cEps);
    TPoint2D a = atStart ? v.P1 : v.P2, b = a;
    const double mdir = Dir(v.P1, v.P2), up = NormAngle(T + M_PI / 2), down = NormAngle(T - M_PI / 2);
    // The line points along T in both cases; what changes is whether it ends or starts at the
    // corner. With V at 0 degrees and T at 90, down is 0 and matches V, so the line starts at the
    // corner. With T at 270, up matches and it ends there.
    if (LessEqEps(std::fabs(up - mdir), std::fabs(down - mdir), cEps)) a = Pt_Polar(a, T - M_PI, cCornerLen);
    else b = Pt_Polar(b, T, cCornerLen);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TKetaRec& k = t[i];
        // An earlier generated line of this body at the same place is used again, so repeated
        // solving does not pile up copies.
        if (k.RoofBodyID == v.RoofBodyID && k.Generated == 1 && Seg_Relation(k.P1, k.P2, a, b, 100, 100, 2)) return i;
    }
    TKetaRec r{};
    r.P1 = a;
    r.P2 = b;
    r.Floor = v.Floor;
    r.RoofBodyID = v.RoofBodyID;
    r.SimpleInput = v.SimpleInput;
    r.PosType = v.PosType;
    r.Height = v.Height;
    r.Overhang = v.Overhang;
    r.PosOffset[0] = v.PosOffset[0];
    r.PosOffset[1] = v.PosOffset[1];
    r.SlopeNum = v.SlopeNum;
    r.SlopeDen = v.SlopeDen;
    r.Reserved65 = 0;
    r.Generated = 1;
    r.KetaKind = cKetaEave;
    r.ID = NewKetaId(building);
    const int32_t added = AddKeta(building, r, "軒桁線");
    // The flag is set again on the stored record because the search above and RoofFaceFault depend
    // on it.
    t[added].Generated = 1;
    int32_t at = 0;
    // Finds the first line of another body behind V, which is where this body's run ends.
    for (int32_t i = V; i < added; ++i)
        if (t[i].RoofBodyID != v.RoofBodyID) {
            at = i;
            break;
        }
    if (at == 0) return added;
    // Moves the appended line down to the end of its body's run, which BodyRun needs. With bodies
    // A A B B and a new A in place 5, at is 3 and the result is A A A B B. Lines of later bodies
    // move up by one, so indexes to them held elsewhere go stale.
    for (int32_t i = added; i > at; --i) std::swap(t[i], t[i - 1]);
    return at;
}

void MatchEdgeGirders(BuildingModel& building, Integer FirstGirder, Integer RoofBody, TEdgeGirders& EdgeGirder) {
    const TRoofBodyRec b = building.RoofBodies[RoofBody];
    Integer first, last;
    BodyRun(building, b.ID, first, last);
    EdgeGirder.fill(0);
    if (first == 0) return;
    const Ring P = BodyOutline(b);
    const int32_t n = std::clamp<int32_t>(+b.PointCount, 0, cMaxPts);
    int32_t s = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double a = Dir(P[size_t(i)], P[size_t(i + 1)]);
        const Integer v = FirstGirder + i - 1 - s;
        // Past the body's original lines the remaining edges keep 0. The bound was taken before
        // lines were added, so those generated here are not matched as if they were input.
        if (v < first || v > last) break;
        const TKetaRec k = building.Keta[v];
        const double e = Dir(k.P1, k.P2);
        // An edge without length has no direction to compare and goes to the corner case.
        if (SameDir(a, e) && !Pt_IsNear(P[size_t(i)], P[size_t(i + 1)])) {
            EdgeGirder[size_t(i - 1)] = v;
            continue;
        }
        // The line just compared is the one after the corner, so the new line is attached to its
        // start. Eave and gable lines turn opposite ways; for other kinds the edge keeps 0 but is
        // still counted.
        if (k.KetaKind == cKetaEave) EdgeGirder[size_t(i - 1)] = AddCornerGirderLine(building, v, k.P1, e + M_PI / 2);
        else if (k.KetaKind == cKetaGable)
            EdgeGirder[size_t(i - 1)] = AddCornerGirderLine(building, v, k.P1, e - M_PI / 2);
        ++s;
    }
}

// ---------------------------------------------------------------------------
// Edge heights

void MarkStrayRoofLines(BuildingModel& building, Byte Storey) {
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        TRoofLineRec& l = m.RoofLines[i];
        if (l.Floor != Storey) continue;
        bool found = false;
        for (int32_t f = 1; f <= m.RoofFaces.Count() && !found; ++f) {
            const TRoofFaceRec& face = m.RoofFaces[f];
            if (face.Floor != Storey || face.Layer != 1) continue;
            const Ring r = FaceRing(face);
            for (size_t k = 0; k + 1 < r.size() && !found; ++k) {
                // A roof line may run against the outline, so both pairings of the ends are tried.
                const bool same = Pt_IsNear(r[k], l.P1) && Pt_IsNear(r[k + 1], l.P2);
                const bool swapped = Pt_IsNear(r[k], l.P2) && Pt_IsNear(r[k + 1], l.P1);
                if (!same && !swapped) continue;
                // Agreement in plan is not enough: both ends must also lie at the face's height,
                // or a line left from a face with another slope would stay.
                found = std::fabs(HeightAt(face, l.P1) - l.Z1) < cEps && std::fabs(HeightAt(face, l.P2) - l.Z2) < cEps;
            }
        }
        // Sets marks without clearing older ones; ComputeEdgeHeights has the marked lines removed
        // afterwards.
        if (!found) l.Mark = 1;
    }
}

void ComputeEdgeHeights(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                        const TEdgeGirders& EdgeGirder, TEdgeHeights& EdgeHeight) {
    BuildingModel& m = building;
    const TRoofBodyRec b = m.RoofBodies[RoofBody];
    bool mainFace = false;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        TRoofFaceRec& f = m.RoofFaces[i];
        // Marks of the other bodies' faces are cleared first, since the purge goes by the mark and
        // not by the body.
        f.Mark = 0;
        if (f.RoofBodyID == b.ID) {
            f.Mark = 1;
            if (f.Layer == 0) mainFace = true;
        }
    }
    EdgeHeight.fill(0);
    const Ring P = BodyOutline(b);
    const int32_t n = std::clamp<int32_t>(+b.PointCount, 0, cMaxPts);
    for (int32_t c = 1; c <= n; ++c) {
        // EdgeGirder counts edges from 0, while EdgeHeight counts them from 1 and leaves place 0
        // unused.
        const Integer g = EdgeGirder[size_t(c - 1)];
        if (g == 0) continue;
        const TKetaRec k = m.Keta[g];
        double h = 0;
        // Other position types start from 0 and receive just the offsets below.
        if (k.PosType == 0 || k.PosType == 1) h = k.Height;
        if (k.PosType == 1) {
            std::array<TPoint2D, 5> gr{};
            MemberOutline(k.P1, k.P2, 100, gr, 0, 0);
            const int32_t edgeAngle = RadToDeg10(Dir(P[size_t(c)], P[size_t(c + 1)]));
            for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
                const TBeamRec& beam = m.Beams[i];
                if (beam.Floor != Storey) continue;
                const double diff = std::abs(RadToDeg10(Dir(beam.Line.P1, beam.Line.P2)) - edgeAngle);
                // Angles in tenths of a degree modulo 1800 leave 0 for a beam parallel to the edge
                // in either sense.
                if (!IsZeroEps(FloatModTol(diff, 1800, 1e-7))) continue;
                std::array<TPoint2D, 5> br{};
                MemberOutline(beam.Line.P1, beam.Line.P2, beam.Width, br, 0, 0);
                // The first parallel beam of the storey whose outline overlaps the 100 wide band
                // along the line decides; later ones are not looked at.
                if (!Poly_OverlapSingle(br.data(), 5, gr.data(), 5)) continue;
                // Without a run the rise cannot be computed, and the line's plain height stands.
                if (k.SlopeDen == 0) break;
                const TPoint2D& e1 = P[size_t(c)];
                const TPoint2D& e2 = P[size_t(c + 1)];
                const double d1 = Pt_LineDistRound(e1.X, e1.Y, e2.X, e2.Y, br[0].X, br[0].Y);
                const double d4 = Pt_LineDistRound(e1.X, e1.Y, e2.X, e2.Y, br[3].X, br[3].Y);
                // Corners 0 and 3 stand for the two sides of the beam; the one nearer to the
                // outline edge is used.
                const TPoint2D corner = LessEps(d1, d4, cEps) ? br[0] : br[3];
                const double D = Pt_LineDistRound(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y, corner.X, corner.Y);
                // Raises the height by the slope over the distance from line to beam. A distance
                // of 600 with slope 400 over 1000 adds 240.
                h = k.Height + 100 * ((D / 100) / (k.SlopeDen / 100) * (k.SlopeNum / 100));
                break;
            }
        }
        if (!IsZeroEps(k.PosOffset[1])) h += k.PosOffset[1];
        // PosOffset[1] is a plain vertical shift, while PosOffset[0] is a horizontal one turned
        // into height by the slope: 500 at 400 over 1000 adds 200. Without a run it is ignored.
        if (!IsZeroEps(k.PosOffset[0]) && k.SlopeDen != 0) h += k.PosOffset[0] / k.SlopeDen * k.SlopeNum;
        EdgeHeight[size_t(c)] = h;
    }
    if (mainFace) {
        // The order matters: the old faces have to be gone before roof lines are checked, or a
        // line would be kept by a face about to vanish. Nothing is purged if the body has no face
        // of set 0.
        PurgeMarkedRoofFaces(building);
        if (FirstGirder >= 1 && FirstGirder <= m.Keta.Count()) MarkStrayRoofLines(building, m.Keta[FirstGirder].Floor);
        PurgeMarkedRoofLines(building);
    }
}

// ---------------------------------------------------------------------------
// Eave-line face outlines

namespace {

struct TOutlineBox {
    TPoint2D Min{}, Max{};
    double L = 0;
};

TOutlineBox OutlineBox(const Ring& P, int32_t n) {
    TOutlineBox b;
    b.Min = b.Max = P[1];
    for (int32_t i = 2; i <= n; ++i) {
        const TPoint2D& p = P[size_t(i)];
        if (LessEps(p.X, b.Min.X, cEps)) b.Min.X = p.X;
        if (LessEps(p.Y, b.Min.Y, cEps)) b.Min.Y = p.Y;
        if (GreaterEps(p.X, b.Max.X, cEps)) b.Max.X = p.X;
        if (GreaterEps(p.Y, b.Max.Y, cEps)) b.Max.Y = p.Y;
    }
    // The diagonal is at least as long as a straight line between two points of the box, so a ray
    // of this length from a corner reaches across the outline.
    b.L = Dist(b.Min, b.Max);
    return b;
}

double DirDiff(double a, double b) {
    double d = NormAngle(std::fabs(a - b));
    // Folds the difference to at most a half turn, so 10 and 350 degrees are 20 apart and not 340.
    return d > M_PI ? 2 * M_PI - d : d;
}

// The farthest crossing of the ray from Start in direction D with the outline
// edges not excluded (0 none).
int32_t CastRay(const Ring& P, int32_t n, const TPoint2D& Start, double D, double L, std::initializer_list<int32_t> Excluded,
                TPoint2D& Hit) {
    const TPoint2D end = Pt_Polar(Start, D, L);
    int32_t edge = 0;
    double best = 0;
    for (int32_t j = 1; j <= n; ++j) {
        if (std::find(Excluded.begin(), Excluded.end(), j) != Excluded.end()) continue;
        TPoint2D x;
        if (!LineCross(Start, end, P[size_t(j)], P[size_t(j + 1)], x)) continue;
        // Crossings on the extensions of the ray or the edge are dropped here.
        if (!Pt_InBoxNear(x, Start, end) || !Pt_InBoxNear(x, P[size_t(j)], P[size_t(j + 1)])) continue;
        // Edges that touch the start would otherwise stop the ray at once.
        if (Pt_IsNear(x, Start)) continue;
        const double a = Dir(Start, x);
        // The crossing has to lie ahead of the start; one behind it is closer to the opposite
        // direction.
        if (!LessEps(DirDiff(a, D), DirDiff(a, D + M_PI), cEps)) continue;
        const double d = Pt_Dist100Round(Start.X, Start.Y, x.X, x.Y);
        // On an outline with notches the ray may leave and enter again, and the last crossing is
        // the one wanted. Equal distances keep the lower edge number.
        if (edge == 0 || GreaterEps(d, best, cEps)) {
            edge = j;
            best = d;
            Hit = x;
        }
    }
    return edge;
}

// The nearest crossing of the ray's line with a wall-side line of the body.
void WallSideStop(const BuildingModel& building, const Ring& P, int32_t n, Byte BodyId, const TPoint2D& Start, double D,
                  TPoint2D& Hit, int32_t& Edge) {
    const auto& t = building.Keta;
    // The length 1000 just fixes a direction. No box test follows, so crossings farther away or
    // behind the start take part as well.
    const TPoint2D end = Pt_Polar(Start, D, 1000);
    bool found = false;
    double best = 0;
    TPoint2D keep{};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TKetaRec& k = t[i];
        if (k.KetaKind != cKetaWall || k.RoofBodyID != BodyId) continue;
        TPoint2D x;
        if (!LineCross(Start, end, k.P1, k.P2, x)) continue;
        const double d = Dist(Start, x);
        if (!found || LessEps(d, best, cEps)) {
            found = true;
            best = d;
            keep = x;
        }
    }
    // Without a wall-side line the hit and edge from the preceding CastRay stay in force.
    if (!found) return;
    Hit = keep;
    for (int32_t i = 1; i <= n; ++i)
        if (Pt_IsNear(P[size_t(i)], keep)) Edge = i;
}

// Compares with the last point only. A first and last point that coincide are not noticed here.
void PushApart(Ring& poly, const TPoint2D& p) {
    if (!poly.empty() && Pt_IsNear(poly.back(), p)) return;
    poly.push_back(p);
}

}  // namespace

TRoofFaceFaultAt RoofFaceFault(const BuildingModel& building, Byte BodyId) {
    const auto& t = building.Keta;
    std::vector<Integer> lines;
    // Generated corner lines are left out, so the reported position counts the input lines alone.
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].RoofBodyID == BodyId && t[i].Generated == 0) lines.push_back(i);
    auto at = [&](TRoofFaceFault Fault, size_t k) {
        return TRoofFaceFaultAt{Fault, lines[k], static_cast<int32_t>(k) + 1};
    };
    bool flat = false, other = false;
    for (Integer i : lines) (t[i].KetaKind == cKetaFlat ? flat : other) = true;
    // The checks run from the kinds to the geometry, and the first fault found is returned. For a
    // mix the first flat line is named.
    if (flat && other)
        for (size_t k = 0; k < lines.size(); ++k)
            if (t[lines[k]].KetaKind == cKetaFlat) return at(TRoofFaceFault::FlatMixed, k);
    if (!flat) {
        // Gable and half-gable lines only shape the faces of the eave lines beside them.
        const auto rises = [&](size_t k) {
            const Byte kind = t[lines[k]].KetaKind;
            return kind == cKetaEave || kind == cKetaIrimoya;
        };
        size_t first = lines.size();
        bool sloped = false;
        for (size_t k = 0; k < lines.size(); ++k)
            if (rises(k)) {
                first = std::min(first, k);
                sloped = sloped || t[lines[k]].SlopeDen / 100 > 1e-11;
            }
        // Also the answer for a body without lines, where first and the size are both 0.
        if (first == lines.size()) return {TRoofFaceFault::NoRisingLine, 0, 0};
        if (!sloped) return at(TRoofFaceFault::NoSlope, first);
    }
    // The remainder leads from the last line back to the first, so the closing gap is checked as
    // well.
    for (size_t k = 0; k < lines.size(); ++k)
        if (!Pt_IsNear(t[lines[k]].P2, t[lines[(k + 1) % lines.size()]].P1)) return at(TRoofFaceFault::NotClosed, k);
    return {TRoofFaceFault::Other, 0, 0};
}

bool BuildGirderLineFaces(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                          const TRoofFaceRec* Attributes, const TEdgeGirders& EdgeGirder,
                          const TEdgeHeights& EdgeHeight) {
    BuildingModel& m = building;
    const TRoofBodyRec body = m.RoofBodies[RoofBody];
    const int32_t n = std::clamp<int32_t>(+body.PointCount, 0, cMaxPts);
    const Ring P = BodyOutline(body);
    const auto& t = m.Keta;
    auto EG = [&](int32_t edge) { return EdgeGirder[size_t(edge - 1)]; };

    // Flat roofs: all lines flat give one face, a mix is refused.
    {
        // Edges without a line have no say in whether the roof is flat.
        bool flat = false, other = false;
        for (int32_t i = 1; i <= n; ++i)
            if (EG(i) != 0) (t[EG(i)].KetaKind == cKetaFlat ? flat : other) = true;
        if (flat && other) return false;
        // Also reached when no edge has a line; the whole outline then becomes one face on
        // FirstGirder. Too few corners or a bad index build nothing but still return true, so
        // false means just a mix.
        if (!other) {
            if (FirstGirder < 1 || FirstGirder > t.Count() || n < 3) return true;
            // Takes P[1] to P[n + 1], which is already closed.
            Ring poly(P.begin() + 1, P.begin() + n + 2);
            AddFace(building, FirstGirder, poly, cFaceSet0, RoofBody, EdgeHeight[1], t[FirstGirder].RoofBodyID, Storey,
                    Attributes);
            return true;
        }
    }
    if (n < 2) return true;
    const TOutlineBox box = OutlineBox(P, n);
    const double L = box.L;
    // 255 stands for an edge without a line in the comparisons of kinds below.
    auto kindOf = [&](Integer g) { return g == 0 ? Byte(255) : t[g].KetaKind; };

    for (int32_t i = 1; i <= n; ++i) {
        const Integer g = EG(i);
        if (g == 0) continue;
        const TKetaRec k = t[g];
        const int32_t prev = i == 1 ? n : i - 1, next = i == n ? 1 : i + 1;
        const Integer gPrev = EG(prev), gNext = EG(next);
        double a = Dir(P[size_t(i)], P[size_t(i + 1)]);
        // An edge without length borrows its direction from the line.
        if (Pt_IsNear(P[size_t(i)], P[size_t(i + 1)])) a = Dir(k.P1, k.P2);
        const double aPrev = Dir(P[size_t(prev)], P[size_t(prev + 1)]);
        const double aNext = Dir(P[size_t(next)], P[size_t(next + 1)]);
        Ring poly;
        Integer faceLine = g;
        double height = EdgeHeight[size_t(i)];
        // The face count before this edge tells afterwards which faces it added.
        const size_t before = size_t(m.RoofFaces.Count());

        if (k.KetaKind == cKetaEave || k.KetaKind == cKetaIrimoya) {
            const bool halfNeighbour = kindOf(gPrev) == cKetaHalfGable || kindOf(gNext) == cKetaHalfGable;
            const bool gablesInLine = (kindOf(gPrev) != cKetaGable || SameDir(aPrev, a)) &&
                                      (kindOf(gNext) != cKetaGable || SameDir(aNext, a));
            // With nothing at the sides to limit it, the face takes the whole outline, turned to
            // start at its own edge: for n = 4 and i = 3 the corners are 3, 4, 1, 2.
            if (!halfNeighbour && gablesInLine) {
                for (int32_t j = 0; j < n; ++j) poly.push_back(P[size_t((i - 1 + j) % n + 1)]);
            } else if (!SameDir(Dir(k.P1, k.P2), a)) {
                TPoint2D hit;
                const int32_t j = CastRay(P, n, P[size_t(i + 1)], Dir(k.P2, k.P1), L, {i, prev, next}, hit);
                if (j != 0) {
                    poly.push_back(hit);
                    PushApart(poly, P[size_t(i + 1)]);
                    // Walks the corners up to the start of the edge that was hit. With i = 1 and j
                    // = 4 the outline is the hit, P2, P3 and P4. The excluded edges ensure that j
                    // is reached within one turn.
                    for (int32_t q = i + 2;; ++q) {
                        const int32_t idx = (q - 1) % n + 1;
                        PushApart(poly, P[size_t(idx)]);
                        if (idx == j) break;
                    }
                }
            } else {
                const double nn = NormAngle(a + M_PI / 2), nn2 = NormAngle(a - M_PI / 2);
                TPoint2D S = P[size_t(i)], E = P[size_t(i + 1)], HS{}, HE{};
                int32_t kS = 0, kE = 0;
                auto nearerN = [&](double d) { return LessEps(DirDiff(d, nn), DirDiff(d, nn2), cEps); };
                auto sideRay = [&](const TPoint2D& from, double along, TPoint2D& hit) {
                    // Turns the side direction round if needed, so that both side rays go to the
                    // same side of the edge.
                    const double d = nearerN(along) ? along : along - M_PI;
                    int32_t e = CastRay(P, n, from, d, L, {}, hit);
                    // A wall-side line replaces the far hit, which is why it is looked for after
                    // the ray.
                    WallSideStop(building, P, n, body.ID, from, d, hit, e);
                    return e;
                };
                const bool startSide = kindOf(gPrev) == cKetaGable || kindOf(gPrev) == cKetaHalfGable;
                const bool endSide = kindOf(gNext) == cKetaGable || kindOf(gNext) == cKetaHalfGable;
                if (startSide) {
                    TPoint2D x;
                    // Here the corner moves to where the edge meets the gable line itself, which
                    // may lie apart from the outline edge.
                    if (LessEps(DirDiff(aPrev, nn), DirDiff(aPrev, nn2), cEps) &&
                        LineCross(P[size_t(i)], P[size_t(i + 1)], t[gPrev].P1, t[gPrev].P2, x))
                        S = x;
                    kS = sideRay(S, aPrev, HS);
                }
                if (endSide) {
                    TPoint2D x;
                    if (LessEps(DirDiff(aNext, nn2), DirDiff(aNext, nn), cEps) &&
                        LineCross(P[size_t(i)], P[size_t(i + 1)], t[gNext].P1, t[gNext].P2, x))
                        E = x;
                    kE = sideRay(E, aNext, HE);
                }
                poly.push_back(S);
                PushApart(poly, E);
                if (kE != 0) PushApart(poly, HE);
                else kE = next;
                const int32_t kS2 = kS != 0 ? kS : prev;
                // If both rays end on the same edge there is no corner between the hits: a
                // rectangle with gables on both sides gives S, E, HE and HS.
                if (kE != kS2)
                    for (int32_t q = kE + 1;; ++q) {
                        const int32_t idx = (q - 1) % n + 1;
                        PushApart(poly, P[size_t(idx)]);
                        if (idx == kS2) break;
                    }
                if (kS != 0 && !Pt_IsNear(poly.back(), HS)) poly.push_back(HS);
            }
            // Wall-side lines: the face runs past them by the overhang.
            if (k.KetaKind == cKetaEave && gPrev != 0 && gNext != 0 && poly.size() >= 3) {
                const double d = k.Overhang;
                TPoint2D c;
                // Adds a step at the start side. With corners (0,0), (10,0), (10,8), (0,8), a wall
                // line crossing at y = 3 and an overhang of 6, the first corner moves to (-6,0),
                // and (0,3) and (-6,3) are appended.
                if (kindOf(gPrev) == cKetaWall && LineCross(poly.back(), poly[0], t[gPrev].P1, t[gPrev].P2, c)) {
                    const double dir = Dir(poly[1], poly[0]);
                    poly[0] = Pt_Polar(poly[0], dir, d);
                    poly.push_back(c);
                    poly.push_back(Pt_Polar(c, dir, d));
                }
                // The same step at the end side, inserted in the middle to keep the order of the
                // outline. The first corner may have moved already, but along the same line, so
                // the direction read from it still holds.
                if (kindOf(gNext) == cKetaWall && LineCross(poly[1], poly[2], t[gNext].P1, t[gNext].P2, c)) {
                    const double dir = Dir(poly[0], poly[1]);
                    poly[1] = Pt_Polar(poly[1], dir, d);
                    poly.insert(poly.begin() + 2, {Pt_Polar(c, dir, d), c});
                }
            }
        } else if (k.KetaKind == cKetaGable) {
            const bool flagStart = kindOf(gPrev) == cKetaEave && SameDir(aPrev, a);
            const bool flagEnd = kindOf(gNext) == cKetaEave && SameDir(aNext, a);
            // A gable line yields a face of its own only where an eave line continues it in the
            // same direction.
            if (!flagStart && !flagEnd) continue;
            const double bdir = flagStart ? a - M_PI / 2 : a + M_PI / 2;
            int32_t found = 0;
            for (int32_t q = 1; q <= n && found == 0; ++q) {
                // Line FirstGirder + q - 1 is read as the line of outline edge q, which is how
                // found later serves as an edge number.
                const Integer lk = FirstGirder + q - 1;
                if (lk < 1 || lk > t.Count()) break;
                const TKetaRec o = t[lk];
                if (!SameDir(Dir(o.P1, o.P2), bdir)) continue;
                TPoint2D x;
                const int32_t rel = Seg_Cross(k.P1, k.P2, o.P1, o.P2, x);
                // Keeps crossings with bit 1 set and bit 2 clear, so a plain crossing of both
                // segments does not qualify.
                if (rel == -1 || (rel & 1) == 0 || (rel & 2) != 0) continue;
                if (Pt_IsNear(x, flagStart ? k.P1 : k.P2)) found = q;
            }
            TPoint2D c;
            if (found == 0 || !LineCross(P[size_t(found)], P[size_t(found + 1)], P[size_t(i)], P[size_t(i + 1)], c))
                continue;
            if (flagStart) {
                // Collects the corners after the gable edge up to the found edge, going round past
                // P[n] if needed: n = 6, i = 2 and found = 5 give P5, c, P3, P4.
                poly = {P[size_t(found)], c};
                bool met = false;
                for (int32_t q = i + 1; q <= n && !met; ++q)
                    if (q == found) met = true;
                    else poly.push_back(P[size_t(q)]);
                if (!met)
                    for (int32_t q = 1; q < found; ++q) poly.push_back(P[size_t(q)]);
            } else {
                // The other way round, from the found corner on to the start of the gable edge,
                // again with a wrap past P[n].
                poly = {c};
                bool met = false;
                for (int32_t q = found; q <= n && !met; ++q) {
                    poly.push_back(P[size_t(q)]);
                    if (q == i) met = true;
                }
                if (!met)
                    for (int32_t q = 1; q <= i; ++q) poly.push_back(P[size_t(q)]);
            }
            // The face belongs to the line that was found and takes its height, not those of the
            // gable.
            faceLine = FirstGirder + found - 1;
            height = EdgeHeight[size_t(found)];
        } else if (k.KetaKind == cKetaHalfGable) {
            if (kindOf(gPrev) != cKetaEave || kindOf(gNext) != cKetaEave) continue;
            const double a2 = Dir(P[size_t(i)], P[size_t(i + 1)]);
            const double u = Dir(P[size_t(i)], P[size_t(prev)]), w = Dir(P[size_t(i + 1)], P[size_t(next + 1)]);
            // True if x lies within the half turn counterclockwise from a2. The second part covers
            // the jump at a full turn: with a2 at 300 degrees, x at 30 is tested as 390 between
            // 300 and 480.
            auto between = [&](double x) {
                return (LessEps(a2, x, cEps) && LessEps(x, a2 + M_PI, cEps)) ||
                       (LessEps(a2, x + 2 * M_PI, cEps) && LessEps(x + 2 * M_PI, a2 + M_PI, cEps));
            };
            if (!between(u) || !between(w)) continue;
            const double mdir = a2 + M_PI / 2;
            // The face is a strip along the edge, as deep as the body's HalfGableRidgeOverhang and
            // cut off at its sides by the neighbouring edges' lines.
            const TPoint2D q1 = Pt_Polar(P[size_t(i)], mdir, body.HalfGableRidgeOverhang);
            const TPoint2D q2 = Pt_Polar(P[size_t(i + 1)], mdir, body.HalfGableRidgeOverhang);
            TPoint2D c3, c4;
            if (!LineCross(q1, q2, P[size_t(next)], P[size_t(next + 1)], c3) ||
                !LineCross(q1, q2, P[size_t(prev)], P[size_t(prev + 1)], c4))
                continue;
            poly = {P[size_t(i)], P[size_t(i + 1)], c3, c4};
        } else {
            continue;
        }
        // An outline that came out empty or too long is dropped without failing the whole body.
        if (poly.empty() || poly.size() > size_t(cMaxPts)) continue;
        AddFace(building, faceLine, Closed(poly), cFaceSet0, RoofBody, height, t[faceLine].RoofBodyID, Storey,
                Attributes);
        if (k.KetaKind == cKetaHalfGable)
            for (size_t f = before + 1; f <= size_t(m.RoofFaces.Count()); ++f) m.RoofFaces[int32_t(f)].Mark = 2;
    }
    return true;
}
