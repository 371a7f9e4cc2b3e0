#include "roof/geometry/roof_face_relations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numeric_helpers.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"

namespace {

constexpr double cEps = 1e-4;
constexpr Byte cKindMunagi = 17, cKindMoya = 18;

double Level(int storey) { return storey >= 0 && storey <= 6 ? Model().LevelHeights[size_t(storey)] : 0; }

int32_t Corners(const TRoofFaceRec& f) { return std::clamp<int32_t>(+f.PointCount, 0, 50); }

std::vector<TPoint2D> Ring(const TRoofFaceRec& f) {
    const int32_t n = Corners(f);
    std::vector<TPoint2D> r(size_t(n) + 1);
    for (int32_t k = 0; k <= n; ++k) r[size_t(k)] = f.Outline[size_t(k)];
    return r;
}

double Len(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

// Plan length of the part of A-B inside the ring.
double LengthInside(const TPoint2D& A, const TPoint2D& B, const std::vector<TPoint2D>& ring, int32_t n) {
    const double L = Len(A, B);
    if (L <= 0 || n < 3) return 0;
    std::vector<double> ts{0, 1};
    for (int32_t j = 0; j < n; ++j) {
        TPoint2D x;
        const int32_t k = Seg_Cross(A, B, ring[size_t(j)], ring[size_t(j + 1)], x);
        if (k != 3) continue;
        ts.push_back(std::clamp(((x.X - A.X) * (B.X - A.X) + (x.Y - A.Y) * (B.Y - A.Y)) / (L * L), 0.0, 1.0));
    }
    std::sort(ts.begin(), ts.end());
    double inside = 0;
    for (size_t i = 0; i + 1 < ts.size(); ++i) {
        const double t = (ts[i] + ts[i + 1]) / 2;
        const TPoint2D m{A.X + (B.X - A.X) * t, A.Y + (B.Y - A.Y) * t};
        if (Poly_PointInside(m, ring.data(), n) == 3) inside += (ts[i + 1] - ts[i]) * L;
    }
    return inside;
}

}  // namespace

void TrimRidgesAtCrossingMember(const TPoint2D& Start, const TPoint2D& End, Double HalfWidth, Double Bottom,
                                Double Top) {
    auto& t = Model().Rosu;
    const double memberDir = RadToDeg10(Pt_Angle(Start.X, Start.Y, End.X, End.Y));
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRosuRec r = t[i];
        if ((r.Kind != cKindMunagi && r.Kind != cKindMoya) || r.Floor > 6) continue;
        const double lv = Level(r.Floor);
        const double rTop = lv + std::max<double>(+r.Z1, +r.Z2), rBottom = lv + std::min<double>(+r.Z1, +r.Z2) - r.Depth;
        if (!Val_Range(8, rTop, rBottom, Top, Bottom, cEps)) continue;
        const TPoint2D S = r.P1, RE = r.P2;
        const double ridgeAngle = Pt_Angle(S.X, S.Y, RE.X, RE.Y);
        const double ridgeDir = RadToDeg10(ridgeAngle);
        if (!EqualEps(FloatModTol(std::fabs(memberDir - ridgeDir), 1800, 1e-7), 900, 1e-7)) continue;
        const TPoint2D ms = Pt_RotateAbout(Start, S, -ridgeAngle), me = Pt_RotateAbout(End, S, -ridgeAngle);
        const TPoint2D re = Pt_RotateAbout(RE, S, -ridgeAngle);
        const double x0 = ms.X, lowY = std::min(ms.Y, me.Y), highY = std::max(ms.Y, me.Y);
        const double w = HalfWidth, rw = r.Width / 2;
        const bool crossing = LessEps(x0 - w, re.X, cEps) && LessEps(S.X, x0 + w, cEps) &&
                              LessEps(lowY, S.Y + rw, cEps) && LessEps(S.Y - rw, highY, cEps);
        if (!crossing) continue;
        TRosuRec& o = t[i];
        if (x0 - w <= S.X) {
            const TPoint2D n = Pt_RotateAbout({x0 + w, S.Y}, S, ridgeAngle);
            if (!Pt_Within1(n, r.P1)) {
                o.P1 = n;
                o.JointNo1 = -1;
                o.EndByte1 = -1;
                o.HardwareBits1 = 0;
            }
        } else if (re.X <= x0 + w) {
            const TPoint2D n = Pt_RotateAbout({x0 - w, S.Y}, S, ridgeAngle);
            if (!Pt_Within1(n, r.P2)) {
                o.P2 = n;
                o.JointNo2 = -1;
                o.EndByte2 = -1;
                o.HardwareBits2 = 0;
            }
        }
    }
}

void FaceEdge3D(Integer FaceIndex, int32_t K, TLine3D& Line) {
    const auto& faces = Model().RoofFaces;
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return;
    const TRoofFaceRec& f = faces[FaceIndex];
    const int32_t n = Corners(f);
    if (K < 0 || K >= n) return;
    const TPoint2D a = f.Outline[size_t(K)], b = f.Outline[size_t(K + 1)];
    const double lv = Level(f.Floor);
    auto z = [&](const TPoint2D& p) {
        return PlaneHeightAtRaw(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) * 100 + lv;
    };
    Line.P1 = {a.X, a.Y, z(a)};
    Line.P2 = {b.X, b.Y, z(b)};
}

bool FacesShareEdge(Integer FaceA, Integer FaceB) {
    const auto& faces = Model().RoofFaces;
    if (FaceA < 1 || FaceB < 1 || FaceA > faces.Count() || FaceB > faces.Count()) return false;
    const int32_t na = Corners(faces[FaceA]), nb = Corners(faces[FaceB]);
    for (int32_t i = 0; i < na; ++i) {
        TLine3D a{};
        FaceEdge3D(FaceA, i, a);
        for (int32_t j = 0; j < nb; ++j) {
            TLine3D b{};
            FaceEdge3D(FaceB, j, b);
            if (ParallelSegmentsMeet(a.P1, a.P2, b.P1, b.P2, 4, true, cEps, cEps)) return true;
        }
    }
    return false;
}

bool ConnectedFaces(Integer FaceIndex, TStringList* List) {
    if (!List) return false;
    const auto& faces = Model().RoofFaces;
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return List->Count() > 0;
    List->AddObject(faces[FaceIndex].Name.str(), FaceIndex);
    const Byte set = faces[FaceIndex].Layer;
    bool added = true;
    while (added) {
        added = false;
        for (int k = 0; k < List->Count(); ++k) {
            const Integer listed = static_cast<Integer>(List->Objects(k));
            for (int32_t i = 1; i <= faces.Count(); ++i) {
                if (faces[i].Layer != set || List->IndexOfObject(i) >= 0) continue;
                if (!FacesShareEdge(listed, i)) continue;
                List->AddObject(faces[i].Name.str(), i);
                added = true;
            }
        }
    }
    return List->Count() > 0;
}

bool SegmentEdgeMismatch(const TPoint2D& S, const TPoint2D& E, const TPoint2D& EdgeStart, const TPoint2D& EdgeEnd,
                         Double& Mismatch) {
    const TPoint3D s{S.X, S.Y, 0}, e{E.X, E.Y, 0}, a{EdgeStart.X, EdgeStart.Y, 0}, b{EdgeEnd.X, EdgeEnd.Y, 0};
    if (!ParallelSegmentsMeet(s, e, a, b, 4, true, cEps, cEps)) return false;
    TPoint2D es = EdgeStart, ee = EdgeEnd;
    if (!AngleEqualEps(Pt_Angle(S.X, S.Y, E.X, E.Y), Pt_Angle(es.X, es.Y, ee.X, ee.Y), 1e-7)) std::swap(es, ee);
    const double L = Len(S, E);
    const double ux = (E.X - S.X) / L, uy = (E.Y - S.Y) / L;
    const double ts = (es.X - S.X) * ux + (es.Y - S.Y) * uy, te = (ee.X - S.X) * ux + (ee.Y - S.Y) * uy;
    const double q1 = ts > cEps ? ts : 0;
    const double q2 = te < L - cEps ? te : L;
    Mismatch = L + Len(es, ee) - 2 * std::fabs(q2 - q1);
    return true;
}

Integer FaceOfMemberSegment(Byte Storey, const TPoint2D& Start, const TPoint2D& End, Byte Set, Double& StartHeight,
                            Double& EndHeight) {
    const auto& faces = Model().RoofFaces;
    std::vector<Integer> candidates;
    Integer best = 0;
    double bestMismatch = 2147483647.0;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        if (f.Layer != Set || f.Floor != Storey) continue;
        candidates.push_back(i);
        const std::vector<TPoint2D> ring = Ring(f);
        for (int32_t j = 0; j + 1 < static_cast<int32_t>(ring.size()); ++j) {
            Double mm = 0;
            if (!SegmentEdgeMismatch(Start, End, ring[size_t(j)], ring[size_t(j + 1)], mm)) continue;
            if (LessEps(mm, bestMismatch, cEps)) {
                bestMismatch = mm;
                best = i;
            }
        }
    }
    if (best == 0) {
        double bestLength = -2147483647.0;
        for (const Integer i : candidates) {
            const TRoofFaceRec& f = faces[i];
            const double inside = LengthInside(Start, End, Ring(f), Corners(f));
            if (inside > 0 && GreaterEps(inside, bestLength, cEps)) {
                bestLength = inside;
                best = i;
            }
        }
    }
    if (best != 0) {
        const TRoofFaceRec& f = faces[best];
        StartHeight = PlaneHeightAt(Start.X / 100, Start.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        EndHeight = PlaneHeightAt(End.X / 100, End.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    }
    return best;
}
