// The modes over the visible faces: 面消 fills them in shaded colours, each
// drawn only after every waiting face it covers (a painter's order decided
// face against face); 線消 draws their edges without the covered pieces.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ex_canvas.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "views/pers/persp_render.h"

namespace {

// Y on the line (A, AY) - (B, BY) at X; 0 for a degenerate span.
double Interp(double A, double AY, double B, double BY, double X) {
    // Also serves DrawHiddenLines, which picks an axis with enough length before calling it.
    if (std::fabs(B - A) < 1e-9) return 0;
    return AY + (BY - AY) * (X - A) / (B - A);
}

bool EdgeOn(const TPlane3D& P) { return std::fabs(P.Z) < 1e-7; }
double DepthAt(const TPlane3D& P, double X, double Y) { return -(P.X * X + P.Y * Y + P.D) / P.Z; }

// Depth of a face at a crossing on its edge (I, I+1).
double DepthOnEdge(TRing3S F, const TPlane3D& P, size_t I, float X, float Y) {
    // An edge-on plane cannot give a depth, so the edge's own end points do. I + 1 is valid
    // because rings are closed.
    if (!EdgeOn(P)) return DepthAt(P, X, Y);
    const TPoint3S& a = F[I];
    const TPoint3S& b = F[I + 1];
    if (std::fabs(double(b.X) - a.X) > 1e-7) return Interp(a.X, a.Z, b.X, b.Z, X);
    return Interp(a.Y, a.Z, b.Y, b.Z, Y);
}

}  // namespace

// Tries edge crossings first and midpoints second, and returns at the first clear difference. It
// does not look for contradictions, so two faces that pass through each other get the order of
// whichever crossing is met first; SplitFace is there to separate such pairs.
uint8_t FaceOverlapOrder(TRing3S A, TRing3S B, const TPlane3D& PlaneA, const TPlane3D& PlaneB) {
    const size_t na = A.size() - 1, nb = B.size() - 1;
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j) {
            float x = 0, y = 0;
            if (LineCross2D(x, y, A[i].X, A[i].Y, A[i + 1].X, A[i + 1].Y, B[j].X, B[j].Y, B[j + 1].X, B[j + 1].Y) != 3)
                continue;
            const double za = DepthOnEdge(A, PlaneA, i, x, y), zb = DepthOnEdge(B, PlaneB, j, x, y);
            if (std::fabs(za - zb) > 0.1) return za < zb ? 1 : 2;
        }
    auto midpoints = [](TRing3S F, TRing3S Other, const TPlane3D& PO, bool FIsA) -> uint8_t {
        for (size_t i = 0; i + 1 < F.size(); ++i) {
            const TPoint3S m{(F[i].X + F[i + 1].X) / 2, (F[i].Y + F[i + 1].Y) / 2, (F[i].Z + F[i + 1].Z) / 2};
            if (!InsideConvexFace2D(Other, m.X, m.Y)) continue;
            // An edge-on face has no depth at the midpoint, so its first corner stands for it.
            const double z = EdgeOn(PO) ? Other[0].Z : DepthAt(PO, m.X, m.Y);
            if (std::fabs(m.Z - z) <= 0.1) continue;
            const bool behind = m.Z < z;
            // The answer is always given from A's side, so it flips when the tested midpoints
            // belong to B.
            return FIsA ? (behind ? 1 : 2) : (behind ? 2 : 1);
        }
        return 0;
    };
    if (uint8_t r = midpoints(A, B, PlaneB, true)) return r;
    return midpoints(B, A, PlaneA, false);
}

// Projects all faces of the view into ProjFaces at their own index and returns entries only for
// those that survive clipping. The entries hold indexes, not points, so ProjFaces must keep its
// order while they are in use.
std::vector<TPerspRenderer::TVisibleFace> TPerspRenderer::VisibleFaces() {
    std::vector<TVisibleFace> v;
    for (size_t i = 0; i < View.Faces.size(); ++i) {
        const TSceneFace& f = View.Faces[i];
        if (!ClipAndProject(Cam, f.Ring(), f.Count, ProjFaces[i], true)) continue;
        const auto& r = ProjFaces[i];
        if (r.size() < 4) continue;
        TVisibleFace x{i, {}, {}};
        FaceBounds(TRing3S(r.data(), r.size()), x.Box);
        PlaneOf3Points(r[0], r[1], r[2], x.Plane);
        v.push_back(x);
    }
    return v;
}

// Keeps a stack of faces: the top one is painted once no waiting face behind it remains, otherwise
// that face goes on top of it. Elems is indexed like ProjFaces and must therefore also cover split
// pieces. BreakCycles decides what happens when a face is found behind the top while already on
// the stack: skipped as a candidate, or given up.
void TPerspRenderer::PaintInOrder(TExCanvas& Canvas, const std::vector<TVisibleFace>& v,
                                  const std::vector<int16_t>& Elems, bool BreakCycles) {
    const size_t V = v.size();
    std::vector<uint8_t> state(V, 0);  // 0 waiting, 1 on the z-list, 2 drawn or left out
    auto ring = [&](size_t k) { return TRing3S(ProjFaces[v[k].Index].data(), ProjFaces[v[k].Index].size()); };
    auto elem = [&](size_t k) { return Elems[v[k].Index]; };
    std::vector<size_t> zlist;
    zlist.reserve(V);
    std::vector<TPoint2D> poly;
    size_t popped = 0, next = 0;
    constexpr double eps = 1e-4;
    for (;;) {
        while (next < V && state[next] != 0) ++next;
        if (next >= V) break;
        state[next] = 1;
        zlist.push_back(next);
        while (!zlist.empty()) {
            const size_t t = zlist.back();
            if (state[t] == 2) {  // a face of a cycle, left out
                zlist.pop_back();
                if (OnProgress) OnProgress(int(++popped), int(V));
                continue;
            }
            const TBox3S& bt = v[t].Box;
            bool pushed = false;
            for (size_t k = 0; k < V; ++k) {
                // Without BreakCycles a face already on the stack is passed over, so every face
                // gets painted, even in a cycle.
                if (k == t || state[k] == 2 || (!BreakCycles && state[k] != 0) || elem(k) == elem(t)) continue;
                const TBox3S& bk = v[k].Box;
                if (!(LessEqEps(bk.MinX, bt.MaxX, eps) && LessEqEps(bk.MinY, bt.MaxY, eps) &&
                      LessEqEps(bt.MinX, bk.MaxX, eps) && LessEqEps(bt.MinY, bk.MaxY, eps)))
                    continue;
                if (!LessEqEps(bk.MinZ, bt.MaxZ, eps)) continue;  // k wholly nearer
                if (!LessEps(bk.MaxZ, bt.MinZ, eps) && FaceOverlapOrder(ring(t), ring(k), v[t].Plane, v[k].Plane) != 2)
                    continue;
                if (state[k] == 1) {  // already waiting further down: a cycle
                    // If A covers B, B covers C and C covers A, the stack is A, B, C when A turns
                    // up again. A is marked as done, C and B are painted, and A is then taken off
                    // unpainted.
                    state[k] = 2;
                    continue;
                }
                state[k] = 1;
                zlist.push_back(k);
                pushed = true;
                break;
            }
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
            Canvas.Polygon(poly, int32_t(r.size() - 1));
            state[t] = 2;
            zlist.pop_back();
            if (OnProgress) OnProgress(int(++popped), int(V));
        }
    }
}

void TPerspRenderer::DrawDepthSorted(TExCanvas& Canvas) {
    const std::vector<TVisibleFace> v = VisibleFaces();
    if (OnProgress) OnProgress(0, int(v.size()));
    // No pieces exist in this mode, so the element numbers match the view's faces one to one.
    std::vector<int16_t> elems(View.Faces.size());
    for (size_t i = 0; i < elems.size(); ++i) elems[i] = View.Faces[i].Elem;
    PaintInOrder(Canvas, v, elems, false);
}

namespace {

// Appends P to a split piece (Count the index of its last point, -1 when
// empty): near repeats dropped, a point going out and back undone, a point
// in line with the last two replacing the middle one.
void AddSplitPoint(std::vector<TPoint3S>& Piece, int& Count, const TPoint3S& P, size_t Room, const TPoint3D& Normal) {
    if (Count < 0) {
        Count = 0;
        Piece[0] = P;
        return;
    }
    const TPoint3S& last = Piece[size_t(Count)];
    // Only X and Y are compared, so two points that differ in depth alone count as one.
    if (Dist2S(last.X, last.Y, P.X, P.Y) < 0.1) return;
    if (Count > 0) {
        const TPoint3S& before = Piece[size_t(Count) - 1];
        // The line went out to the last point and came back: the last point goes, and P is not
        // stored because the one before already stands there.
        if (Dist2S(before.X, before.Y, P.X, P.Y) < 0.1) {
            --Count;
            return;
        }
        // The angle is rounded to whole degrees, so a bend of less than about half a degree counts
        // as straight: 179.6 becomes 180, while 179.4 becomes 179 and keeps its corner.
        const int a = RoundHalfUpInt(cadAngleVPD3(last, before, P, Normal) * 180 / M_PI);
        if (IntModTol(a, 180) == 0) {
            Piece[size_t(Count)] = P;
            return;
        }
    }
    // A concave face would need more room: the point is dropped (no box while painting).
    if (size_t(Count) >= Room) return;
    // Count is below Room here, so the highest index written is Room itself; the caller has to
    // provide Room + 1 slots.
    Piece[size_t(++Count)] = P;
}

}  // namespace

// Cuts F2 along the plane of F1. It succeeds only if the plane crosses F2's outline at least twice
// and the two faces really meet; then both pieces are closed rings, otherwise both come back
// empty.
bool SplitFace(TRing3S F1, TRing3S F2, const TPoint3D& Normal1, const TPoint3D& Normal2, std::vector<TPoint3S>& PieceA,
               std::vector<TPoint3S>& PieceB) {
    const int N1 = int(F1.size()) - 1, N2 = int(F2.size()) - 1;
    // A square F2 has N2 = 4, giving room 6 and seven slots for each piece.
    const size_t room = size_t(N2) + 2;
    PieceA.assign(room + 1, {});
    PieceB.assign(room + 1, {});
    int ca = -1, cb = -1, crossings = 0;
    bool inside = false;
    for (int g = 0; g < N2; ++g) {
        // Corners go to A up to the first crossing, to B until the second and to A again after it.
        // For a square p0 to p3 cut at c1 on its first edge and c2 on its third, A becomes p0, c1,
        // c2, p3 and B becomes c1, p1, p2, c2.
        if (crossings == 0 || crossings == 2) AddSplitPoint(PieceA, ca, F2[size_t(g)], room, Normal2);
        else if (crossings == 1) AddSplitPoint(PieceB, cb, F2[size_t(g)], room, Normal2);
        TPoint3S c;
        if (SegmentPlaneCross(F2[size_t(g)], F2[size_t(g) + 1], F1[0], Normal1.X, Normal1.Y, Normal1.Z, c) &&
            WithinSegmentSpan(c, F2[size_t(g)], F2[size_t(g) + 1])) {
            ++crossings;
            if (crossings <= 2) {
                AddSplitPoint(PieceA, ca, c, room, Normal2);
                AddSplitPoint(PieceB, cb, c, room, Normal2);
            }
            // The plane reaches beyond F1, so a crossing alone does not prove that the faces meet;
            // it also has to fall within F1's outline.
            if (!inside) inside = PointInRing2D(c, F1, N1) != 0;
        }
    }
    // The cut may pass through F1 although both crossings lie outside it, as when F1 is the
    // smaller face. Then an edge of F1 must pierce F2 within its outline.
    if (crossings > 1 && !inside)
        for (int g = 0; g < N1 && !inside; ++g) {
            TPoint3S c;
            inside = SegmentPlaneCross(F1[size_t(g)], F1[size_t(g) + 1], F2[0], Normal2.X, Normal2.Y, Normal2.Z, c) &&
                     WithinSegmentSpan(c, F1[size_t(g)], F1[size_t(g) + 1]) && PointInRing2D(c, F2, N2) != 0;
        }
    if (crossings > 1 && inside && ca >= 2 && cb >= 2) {
        const TPoint3S a0 = PieceA[0], b0 = PieceB[0];
        // The closing point may stand in for the last one (in line) or be
        // a repeat; either way the ring ends on its first point.
        AddSplitPoint(PieceA, ca, a0, room, Normal2);
        AddSplitPoint(PieceB, cb, b0, room, Normal2);
        // Index 3 means four points, a triangle with its closing point; a thinner piece makes the
        // whole split fail.
        if (ca >= 3 && cb >= 3) {
            PieceA.resize(size_t(ca) + 1);
            PieceB.resize(size_t(cb) + 1);
            // Makes the closure exact even where AddSplitPoint dropped or merged the closing
            // point.
            PieceA.back() = PieceA.front();
            PieceB.back() = PieceB.front();
            return true;
        }
    }
    PieceA.clear();
    PieceB.clear();
    return false;
}

// Splits faces that pass through each other until the pairs can be put in order, then paints all
// pieces. Elements, rings and visible entries grow side by side and must stay in step.
void TPerspRenderer::DrawSplitFaces(TExCanvas& Canvas) {
    // Pieces of an earlier picture go; the visible entries are made afresh.
    ProjFaces.resize(View.Faces.size());
    std::vector<TVisibleFace> v = VisibleFaces();
    std::vector<int16_t> elems(View.Faces.size());
    for (size_t i = 0; i < elems.size(); ++i) elems[i] = View.Faces[i].Elem;
    if (OnProgress) OnProgress(0, int(2 * v.size()));
    constexpr double eps = 1e-4;
    auto normal = [](const TPlane3D& P) { return TPoint3D{P.X, P.Y, P.Z}; };
    std::vector<TPoint3S> a, b;
    for (size_t pos = 0; pos + 1 < v.size(); ++pos) {
        if (OnProgress) OnProgress(int(pos + 1), int(2 * v.size()));
        // Pieces added during this pass are not tested against the same face again, since its
        // plane has just cut them. The outer loop does reach them, so they can split later faces
        // in turn.
        const size_t end = v.size();
        for (size_t pos2 = pos + 1; pos2 < end; ++pos2) {
            const TBox3S &A = v[pos].Box, &B = v[pos2].Box;
            if (!(LessEqEps(B.MinX, A.MaxX, eps) && LessEqEps(B.MinY, A.MaxY, eps) && LessEqEps(B.MinZ, A.MaxZ, eps) &&
                  LessEqEps(A.MinX, B.MaxX, eps) && LessEqEps(A.MinY, B.MaxY, eps) && LessEqEps(A.MinZ, B.MaxZ, eps)))
                continue;
            if (elems[v[pos].Index] == elems[v[pos2].Index]) continue;
            // These references are fetched anew for each pair because the push_back calls below
            // may move the arrays.
            const auto& f1 = ProjFaces[v[pos].Index];
            const auto& f2 = ProjFaces[v[pos2].Index];
            if (!SplitFace(TRing3S(f1.data(), f1.size()), TRing3S(f2.data(), f2.size()), normal(v[pos].Plane),
                           normal(v[pos2].Plane), a, b))
                continue;
            // The face keeps its first piece; the second is a face of its own.
            ProjFaces[v[pos2].Index] = a;
            FaceBounds(TRing3S(a.data(), a.size()), v[pos2].Box);
            ProjFaces.push_back(b);
            // Appended together with the ring, so that the new index finds the same element as the
            // face it was cut from.
            elems.push_back(elems[v[pos2].Index]);
            // A piece lies in the plane of its parent, so the plane is copied; only the box has to
            // be computed afresh.
            TVisibleFace piece{ProjFaces.size() - 1, {}, v[pos2].Plane};
            FaceBounds(TRing3S(b.data(), b.size()), piece.Box);
            v.push_back(piece);
        }
    }
    // Keeps the elements of the pieces alone: entry n belongs to the ring at View.Faces.size() +
    // n.
    ProjPieceElems.assign(elems.begin() + std::ptrdiff_t(View.Faces.size()), elems.end());
    PaintInOrder(Canvas, v, elems, true);
}

// Cuts each edge wherever its visibility can change, then tests the middle of each stretch against
// the covering faces. Nothing is filled, so faces can be handled in any order.
void TPerspRenderer::DrawHiddenLines(TExCanvas& Canvas) {
    const std::vector<TVisibleFace> v = VisibleFaces();
    const size_t V = v.size();
    if (OnProgress) OnProgress(0, int(V));
    constexpr double eps = 1e-4;
    auto ring = [&](size_t k) { return TRing3S(ProjFaces[v[k].Index].data(), ProjFaces[v[k].Index].size()); };
    std::vector<size_t> covers;
    std::vector<TPoint3S> cuts;
    for (size_t i = 0; i < V; ++i) {
        if (OnProgress) OnProgress(int(i + 1), int(V));
        const TSceneElem& e = ElemOf(View.Faces[v[i].Index].Elem);
        Canvas.GetBrush()->SetStyle(bsClear);
        Canvas.GetPen()->SetColor(ElementColor(e));
        ApplyPen(Canvas, e);
        // Faces that overlap on the screen and reach at least as near.
        const TBox3S& bi = v[i].Box;
        covers.clear();
        // Faces of the same element count as covers here, so an element hides its own rear edges.
        for (size_t k = 0; k < V; ++k) {
            const TBox3S& bk = v[k].Box;
            if (k != i && LessEqEps(bk.MinX, bi.MaxX, eps) && LessEqEps(bk.MinY, bi.MaxY, eps) &&
                LessEqEps(bi.MinX, bk.MaxX, eps) && LessEqEps(bi.MinY, bk.MaxY, eps) && LessEqEps(bi.MinZ, bk.MaxZ, eps))
                covers.push_back(k);
        }
        const TRing3S fi = ring(i);
        for (size_t j = 0; j + 1 < fi.size(); ++j) {
            const TPoint3S P = fi[j], Q = fi[j + 1];
            // Both ends are in the list from the start, so an edge without crossings is tested as
            // one stretch.
            cuts.assign({P, Q});
            for (size_t k : covers) {
                const TRing3S fk = ring(k);
                for (size_t c = 0; c + 1 < fk.size(); ++c) {
                    const TPoint3S &R = fk[c], &S = fk[c + 1];
                    float x = 0, y = 0;
                    if (LineCross2D(x, y, P.X, P.Y, Q.X, Q.Y, R.X, R.Y, S.X, S.Y) != 3) continue;
                    double z = P.Z;
                    // The depth is taken along the edge itself, by X or else by Y. An edge seen
                    // end-on is a single point on the screen, so the depth then comes from the
                    // other face's edge.
                    if (!EqualEps(P.X, Q.X, eps)) z = Interp(P.X, P.Z, Q.X, Q.Z, x);
                    else if (!EqualEps(P.Y, Q.Y, eps)) z = Interp(P.Y, P.Z, Q.Y, Q.Z, y);
                    else if (!EqualEps(R.X, S.X, eps)) z = Interp(R.X, R.Z, S.X, S.Z, x);
                    else if (!EqualEps(R.Y, S.Y, eps)) z = Interp(R.Y, R.Z, S.Y, S.Z, y);
                    cuts.push_back({x, y, float(z)});
                }
                const TPlane3D& pk = v[k].Plane;
                TPoint3S C;
                // Where the edge pierces a face, it can pass from visible to hidden without
                // crossing any outline, so this point must be a cut as well.
                if (SegmentPlaneCross(P, Q, fk[0], pk.X, pk.Y, pk.Z, C) &&
                    PointInRing2D(C, fk, int(fk.size()) - 1) == 3)
                    cuts.push_back(C);
            }
            // Along the edge from P, repeated points dropped.
            std::stable_sort(cuts.begin(), cuts.end(), [&](const TPoint3S& A, const TPoint3S& B) {
                return Dist2S(P.X, P.Y, A.X, A.Y) < Dist2S(P.X, P.Y, B.X, B.Y);
            });
            // Works only after the sort, as it compares neighbours. The first of equal points
            // stays, so the list still begins at P.
            cuts.erase(std::unique(cuts.begin(), cuts.end(),
                                   [&](const TPoint3S& A, const TPoint3S& B) {
                                       return EqualEps(Dist2S(P.X, P.Y, A.X, A.Y), Dist2S(P.X, P.Y, B.X, B.Y), eps);
                                   }),
                       cuts.end());
            bool drawing = false;
            for (size_t p = 0; p + 1 < cuts.size(); ++p) {
                const TPoint3S& a = cuts[p];
                const TPoint3S& b = cuts[p + 1];
                // No cut lies between a and b, so the middle speaks for the whole stretch.
                const TPoint3S m{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
                bool visible = true;
                for (size_t k : covers) {
                    const TRing3S fk = ring(k);
                    if (PointInRing2D(m, fk, int(fk.size()) - 1) == 0) continue;
                    const TPlane3D& pk = v[k].Plane;
                    // A face seen exactly edge-on is given a depth behind the point, so it hides
                    // nothing.
                    const double zk = pk.Z == 0 ? m.Z - 1 : SafeDiv(-(pk.X * m.X + pk.Y * m.Y + pk.D), pk.Z);
                    // Truncation leaves a margin of 0.1, which keeps a face from hiding the edges
                    // it shares with a neighbour. With m.Z = 5, a face at 5.05 gives -0.5,
                    // truncated to zero, and the stretch shows; at 5.25 it gives -2.5, truncated
                    // to -2, and the stretch is hidden.
                    if (std::trunc((m.Z - zk) * 10) < 0) {
                        visible = false;
                        break;
                    }
                }
                // Visible stretches in a row become one line: the pen moves only at the start of
                // the run and draws when a hidden stretch begins.
                if (visible && !drawing) {
                    Canvas.MoveTo(a.X, a.Y);
                    drawing = true;
                } else if (!visible && drawing) {
                    Canvas.LineTo(a.X, a.Y);
                    drawing = false;
                }
            }
            // A run still open at the end of the edge is drawn to the last cut.
            if (drawing) Canvas.LineTo(cuts.back().X, cuts.back().Y);
        }
    }
}
