// The 面消 mode: faces filled in shaded colours, each drawn only after every
// waiting face it covers (a painter's order decided face against face).

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "views/pers/persp_render.h"

namespace {

// Y on the line (A, AY) - (B, BY) at X; 0 for a degenerate span.
double Interp(double A, double AY, double B, double BY, double X) {
    // The guard avoids dividing by a span of nearly zero. Between (0, 10) and (4, 30), X = 1 gives
    // 10 + 20 * 1 / 4 = 15.
    if (std::fabs(B - A) < 1e-9) return 0;
    return AY + (BY - AY) * (X - A) / (B - A);
}

// Such a plane is seen as a line, so a screen point has no single depth on it.
bool EdgeOn(const TPlane3D& P) { return std::fabs(P.Z) < 1e-7; }
// Solves the plane equation for Z, so callers must rule out EdgeOn first. For the plane (1, 0, 1,
// -5) at X = 2 the depth is -(2 - 5) / 1 = 3.
double DepthAt(const TPlane3D& P, double X, double Y) { return -(P.X * X + P.Y * Y + P.D) / P.Z; }

// Depth of a face at a crossing on its edge (I, I+1).
double DepthOnEdge(TRing3S F, const TPlane3D& P, size_t I, float X, float Y) {
    if (!EdgeOn(P)) return DepthAt(P, X, Y);
    const TPoint3S& a = F[I];
    const TPoint3S& b = F[I + 1];
    // Runs along X unless the edge is upright on the screen; then only Y changes enough to divide
    // by.
    if (std::fabs(double(b.X) - a.X) > 1e-7) return Interp(a.X, a.Z, b.X, b.Z, X);
    return Interp(a.Y, a.Z, b.Y, b.Z, Y);
}

}  // namespace

// Returns 1 when A lies behind B, 2 when B lies behind A and 0 when nothing decides; a larger Z is
// nearer. Both rings must be closed, the last point repeating the first.
uint8_t FaceOverlapOrder(TRing3S A, TRing3S B, const TPlane3D& PlaneA, const TPlane3D& PlaneB) {
    const size_t na = A.size() - 1, nb = B.size() - 1;
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j) {
            float x = 0, y = 0;
            if (LineCross2D(x, y, A[i].X, A[i].Y, A[i + 1].X, A[i + 1].Y, B[j].X, B[j].Y, B[j + 1].X, B[j + 1].Y) != 3)
                continue;
            const double za = DepthOnEdge(A, PlaneA, i, x, y), zb = DepthOnEdge(B, PlaneB, j, x, y);
            // Faces that merely touch have equal depths at their crossings, so a difference up to
            // 0.1 decides nothing and the search goes on. Depths 10 and 12 return 1.
            if (std::fabs(za - zb) > 0.1) return za < zb ? 1 : 2;
        }
    // Needed when no crossing decides, for instance when one outline lies wholly inside the other.
    // The first edge midpoint inside the other face with a clear depth difference settles it.
    auto midpoints = [](TRing3S F, TRing3S Other, const TPlane3D& PO, bool FIsA) -> uint8_t {
        for (size_t i = 0; i + 1 < F.size(); ++i) {
            const TPoint3S m{(F[i].X + F[i + 1].X) / 2, (F[i].Y + F[i + 1].Y) / 2, (F[i].Z + F[i + 1].Z) / 2};
            if (!InsideConvexFace2D(Other, m.X, m.Y)) continue;
            const double z = EdgeOn(PO) ? Other[0].Z : DepthAt(PO, m.X, m.Y);
            if (std::fabs(m.Z - z) <= 0.1) continue;
            const bool behind = m.Z < z;
            return FIsA ? (behind ? 1 : 2) : (behind ? 2 : 1);
        }
        return 0;
    };
    if (uint8_t r = midpoints(A, B, PlaneB, true)) return r;
    return midpoints(B, A, PlaneA, false);
}

void TPerspRenderer::DrawDepthSorted(TExCanvas& Canvas) {
    struct TVisible {
        size_t Index;
        TBox3S Box;
        TPlane3D Plane;
        uint8_t State = 0;  // 0 waiting, 1 on the z-list, 2 drawn
    };
    std::vector<TVisible> v;
    for (size_t i = 0; i < View.Faces.size(); ++i) {
        const TSceneFace& f = View.Faces[i];
        if (!ClipAndProject(Cam, f.Ring(), f.Count, ProjFaces[i], true)) continue;
        const auto& r = ProjFaces[i];
        // A closed triangle already has four points; anything smaller has no area and no plane.
        if (r.size() < 4) continue;
        TVisible x{i, {}, {}};
        FaceBounds(TRing3S(r.data(), r.size()), x.Box);
        PlaneOf3Points(r[0], r[1], r[2], x.Plane);
        v.push_back(x);
    }
    const size_t V = v.size();
    if (OnProgress) OnProgress(0, int(V));
    auto ring = [&](size_t k) { return TRing3S(ProjFaces[v[k].Index].data(), ProjFaces[v[k].Index].size()); };
    auto elem = [&](size_t k) { return View.Faces[v[k].Index].Elem; };
    std::vector<size_t> zlist;
    zlist.reserve(V);
    std::vector<TPoint2D> poly;
    size_t drawn = 0, next = 0;
    constexpr double eps = 1e-4;
    for (;;) {
        while (next < V && v[next].State != 0) ++next;
        if (next >= V) break;
        // A face on the list is not pushed again, which keeps faces that cover each other in a
        // circle from looping for ever.
        v[next].State = 1;
        zlist.push_back(next);
        while (!zlist.empty()) {
            const size_t t = zlist.back();
            const TBox3S& bt = v[t].Box;
            bool pushed = false;
            for (size_t k = 0; k < V; ++k) {
                // Faces of one element are not ordered against each other.
                if (v[k].State != 0 || elem(k) == elem(t)) continue;
                const TBox3S& bk = v[k].Box;
                if (!(LessEqEps(bk.MinX, bt.MaxX, eps) && LessEqEps(bk.MinY, bt.MaxY, eps) &&
                      LessEqEps(bt.MinX, bk.MaxX, eps) && LessEqEps(bt.MinY, bk.MaxY, eps)))
                    continue;
                if (!LessEqEps(bk.MinZ, bt.MaxZ, eps)) continue;  // k wholly nearer
                // If k lies wholly behind t, the overlapping boxes are enough to draw it first;
                // the costly comparison runs only when the depth ranges mix.
                if (!LessEps(bk.MaxZ, bt.MinZ, eps) && FaceOverlapOrder(ring(t), ring(k), v[t].Plane, v[k].Plane) != 2)
                    continue;
                v[k].State = 1;
                zlist.push_back(k);
                pushed = true;
                break;
            }
            // The new top may cover faces of its own, so it is handled first. If t covers k and k
            // covers m, the drawing order is m, k, t.
            if (pushed) continue;
            const auto& r = ProjFaces[v[t].Index];
            poly.clear();
            for (const TPoint3S& p : r) poly.push_back({p.X, p.Y});
            const TSceneElem& e = ElemOf(elem(t));
            const TColor c = ShadeColor(TRing3S(r.data(), r.size()), e.ColorNo, uint8_t(e.Flags), Cam.LightVec.X,
                                        Cam.LightVec.Y, Cam.LightVec.Z);
            Canvas.GetPen()->SetColor(c);
            Canvas.GetBrush()->SetStyle(bsSolid);
            Canvas.GetBrush()->SetColor(c);
            ApplyPen(Canvas, e);
            // The count leaves out the closing point, which repeats the first.
            Canvas.Polygon(poly, int32_t(r.size() - 1));
            v[t].State = 2;
            zlist.pop_back();
            if (OnProgress) OnProgress(int(++drawn), int(V));
        }
    }
}
