// Union and common part of a face set: every edge is cut at its crossings
// with the other faces, each piece is kept or dropped by the winding counts
// on its two sides, and the kept pieces are chained back into rings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/number_lists.h"
#include "geometry/point_sort.h"

namespace {

constexpr Extended cRadToDeg = 180.0L / cPi;

struct TPiece {
    TPoint3D A, B;
    int32_t Tag;
};

// Segments kept by the classification. Grows as pieces arrive instead of
// reserving edges x edges up front (5,000 edges would ask for 1.2 GB).
using TPieceStore = std::vector<TPiece>;

struct TCombineContext {
    bool OnPlane;
    TPoint3D Normal;
    Extended Tol;
    bool Same(const TPoint3D& a, const TPoint3D& b) const {
        return OnPlane ? Point3DEqualEps(a, b, GeomEps) : Point2DSameEps(a, b, Tol);
    }
};

TPoint3D PlanUnit(const TPoint3D& a, const TPoint3D& b, bool onPlane) {
    TPoint3D u;
    if (onPlane) Vec3UnitBetween(a, b, u);
    else Vec3UnitBetween(TPoint3D{a.X, a.Y, 0}, TPoint3D{b.X, b.Y, 0}, u);
    return u;
}

// Whether the plan line through edge A-B surely passes farther than the
// zero tolerance from M: the cross product in double, with room for its
// rounding, against the tolerance times the length.
bool SurelyOffLine(const TPoint3D& A, const TPoint3D& B, const TPoint3D& M) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, u = dx * (M.Y - A.Y), v = dy * (M.X - A.X);
    const double slack = 1e-12 * (std::fabs(u) + std::fabs(v)) + 1e-300;
    return std::fabs(u - v) > static_cast<double>(ZeroEps) * std::sqrt(dx * dx + dy * dy) * 1.000001 + slack;
}

// The plan winding code of M against a closed ring whose edges all stay
// more than Clear from M, by crossings; false when one comes nearer, for
// an open ring and for values that are not finite. Seen from that far, the
// angle sum below rounds to whole turns (the edges it skips as lying on M's
// line subtend at most pi ZeroEps / Clear each), so both give the same code.
bool CrossingCode(const TPoint3D* P, int32_t Edges, const TPoint3D& M, int& Code) {
    if (Edges < 1 || P[Edges].X != P[0].X || P[Edges].Y != P[0].Y || !std::isfinite(M.X + M.Y)) return false;
    const double clear = std::fmax(1.0, 2000.0 * static_cast<double>(ZeroEps) * Edges);
    int w = 0;
    for (int32_t k = 0; k < Edges; ++k) {
        const TPoint3D& a = P[k];
        const TPoint3D& b = P[k + 1];
        if (!std::isfinite(a.X + a.Y + b.X + b.Y)) return false;
        const bool far = M.X < std::min(a.X, b.X) - clear || M.X > std::max(a.X, b.X) + clear ||
                         M.Y < std::min(a.Y, b.Y) - clear || M.Y > std::max(a.Y, b.Y) + clear;
        if (!far) return false;
        const bool up = a.Y <= M.Y && b.Y > M.Y, down = b.Y <= M.Y && a.Y > M.Y;
        if (!up && !down) continue;
        // The crossing lies on the edge, so at least Clear from M.
        const Extended x = a.X + (static_cast<Extended>(M.Y) - a.Y) * (static_cast<Extended>(b.X) - a.X) /
                                     (static_cast<Extended>(b.Y) - a.Y);
        if (M.X < x) w += up ? 1 : -1;
    }
    if (w < 0) w = -w;
    Code = w == 0 ? 0 : w == 1 ? 3 : 1;
    return true;
}

// Where the piece with midpoint M starting at A lies against one face:
// 0 outside, 1 undetermined, 2 on its boundary, 3 inside. Dir: 1 when an
// edge of the face through M runs with the piece, 2 against it.
int EdgePieceSideAny(const TList_Point3D& face, const TPoint3D& M, const TPoint3D& A, int& Dir,
                     const TCombineContext& cx) {
    Dir = 0;
    Extended sum = 0;
    const TPoint3D* P = face.Items();
    // The piece's direction, made when an edge first lies on its line.
    TPoint3D am{};
    bool haveAm = false;
    const auto onLineDir = [&](int32_t k) {
        if (!haveAm) am = PlanUnit(A, M, cx.OnPlane), haveAm = true;
        TPoint3D e = PlanUnit(P[k], P[k + 1], cx.OnPlane);
        if (Point3DEqualEps(e, am, 1e-6L)) Dir = 1;
        else if (Point3DEqualEps(e, TPoint3D{-am.X, -am.Y, -am.Z}, 1e-6L)) Dir = 2;
    };
    const auto planOnLine = [&](int32_t k) {
        return IsZeroEps(SignedDistancePointLine(P[k].X, P[k].Y, P[k + 1].X, P[k + 1].Y, M.X, M.Y));
    };
    int code = 0;
    if (!cx.OnPlane && CrossingCode(P, face.Count() - 1, M, code)) {
        for (int32_t k = 0; k + 1 < face.Count(); ++k)
            if (!SurelyOffLine(P[k], P[k + 1], M) && planOnLine(k)) onLineDir(k);
        return code;
    }
    // AngleBetweenExt's two directions from M, each vertex's taken once:
    // the end of one edge is the start of the next.
    int32_t known = -1;
    Extended knownAngle = 0;
    const auto towards = [&](int32_t k) {
        if (k == known) return knownAngle;
        return std::atan2(static_cast<Extended>(P[k].Y) - static_cast<Extended>(M.Y),
                          static_cast<Extended>(P[k].X) - static_cast<Extended>(M.X));
    };
    for (int32_t k = 0; k + 1 < face.Count(); ++k) {
        bool onLine = cx.OnPlane ? IsZeroEps(DistancePointSegment3D(P[k], P[k + 1], M, true))
                                 : !SurelyOffLine(P[k], P[k + 1], M) && planOnLine(k);
        if (onLine) {
            onLineDir(k);
        } else if (cx.OnPlane) {
            sum += SignedAngleAroundExt(cx.Normal, M, P[k], P[k + 1]) * cRadToDeg;
        } else {
            const Extended from = towards(k), to = towards(k + 1);
            known = k + 1, knownAngle = to;
            sum += NormalizeAngle(to - from) * cRadToDeg;
        }
    }
    int64_t r = RoundHalfUp(sum);
    if (r < 0) r = -r;
    return r == 0 ? 0 : r == 180 ? 2 : r == 360 ? 3 : 1;
}

// The pieces by one of their ends, for "which pieces may end at P" without
// reading every piece; the reach is wider than the sameness tolerance.
// Answers come ascending, in the order a full scan meets them.
class TEndIndex {
public:
    TEndIndex(const TPieceStore& S, bool ByB, Extended Tol) : fReach(2 * static_cast<double>(Tol) + 1) {
        fGrid.Reserve(static_cast<int32_t>(S.size()));
        for (const TPiece& p : S) {
            const TPoint2D e{ByB ? p.B.X : p.A.X, ByB ? p.B.Y : p.A.Y};
            fGrid.Add(e, e);
        }
        fGrid.Build();
    }
    // Valid until the next call.
    const std::vector<int32_t>& Near(const TPoint3D& P) {
        fGrid.QueryNear({P.X, P.Y}, fReach, fOut);
        return fOut;
    }

private:
    double fReach;
    TBoxGrid fGrid;
    std::vector<int32_t> fOut;
};

void KeepUnmarked(TPieceStore& s, const std::vector<uint8_t>& Gone) {
    size_t k = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!Gone[i]) s[k++] = s[i];
    s.resize(k);
}

// From the last piece down, a piece and the nearest earlier one still there
// that runs the other way go together. Erasing keeps the order of the
// rest, so a piece's first index stands for its place.
void RemoveOppositeSegments(TPieceStore& s, const TCombineContext& cx) {
    TEndIndex byB(s, true, cx.Tol);
    std::vector<uint8_t> gone(s.size(), 0);
    for (int64_t a = static_cast<int64_t>(s.size()) - 1; a >= 1; --a) {
        if (gone[static_cast<size_t>(a)]) continue;
        int64_t match = -1;
        for (const int32_t b : byB.Near(s[static_cast<size_t>(a)].A)) {
            if (b >= a) break;
            if (!gone[static_cast<size_t>(b)] && cx.Same(s[a].A, s[b].B) && cx.Same(s[a].B, s[b].A)) match = b;
        }
        if (match >= 0) gone[static_cast<size_t>(a)] = gone[static_cast<size_t>(match)] = 1;
    }
    KeepUnmarked(s, gone);
}

// A piece with an earlier twin gives its place to the last piece. The
// places below the one looked at still hold their first pieces, so the
// twins are found on the store as it came.
void RemoveDuplicateSegments(TPieceStore& s, const TCombineContext& cx) {
    TEndIndex byA(s, false, cx.Tol);
    const int64_t n = static_cast<int64_t>(s.size());
    std::vector<uint8_t> twin(s.size(), 0);
    for (int64_t a = 1; a < n; ++a)
        for (const int32_t b : byA.Near(s[static_cast<size_t>(a)].A)) {
            if (b >= a) break;
            if (cx.Same(s[a].A, s[b].A) && cx.Same(s[a].B, s[b].B)) {
                twin[static_cast<size_t>(a)] = 1;
                break;
            }
        }
    for (int64_t a = n - 1; a >= 1; --a)
        if (twin[static_cast<size_t>(a)]) {
            s[static_cast<size_t>(a)] = s.back();
            s.pop_back();
        }
}

// Until none goes: a piece that no piece still there leads into or out of
// gives its place to the last piece.
void PruneOpenEnds(TPieceStore& s, const TCombineContext& cx) {
    const TPieceStore first = s;
    TEndIndex byA(first, false, cx.Tol), byB(first, true, cx.Tol);
    std::vector<int32_t> at(first.size());
    for (size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int32_t>(i);
    std::vector<uint8_t> gone(first.size(), 0);
    const auto endsAt = [&](TEndIndex& Index, bool ByB, const TPoint3D& P) {
        for (const int32_t t : Index.Near(P))
            if (!gone[static_cast<size_t>(t)] && cx.Same(ByB ? first[t].B : first[t].A, P)) return true;
        return false;
    };
    bool removed = true;
    while (removed) {
        removed = false;
        for (int64_t i = static_cast<int64_t>(at.size()) - 1; i >= 0; --i) {
            const TPiece& p = first[static_cast<size_t>(at[static_cast<size_t>(i)])];
            if (endsAt(byB, true, p.A) && endsAt(byA, false, p.B)) continue;
            gone[static_cast<size_t>(at[static_cast<size_t>(i)])] = 1;
            at[static_cast<size_t>(i)] = at.back();
            at.pop_back();
            removed = true;
        }
    }
    s.clear();
    for (const int32_t i : at) s.push_back(first[static_cast<size_t>(i)]);
}

double Turn(const TPiece& cur, const TPiece& t, const TCombineContext& cx) {
    if (cx.OnPlane) return static_cast<double>(NormalizeAngle(cPi - SignedAngleAround(cx.Normal, cur.B, t.B, cur.A)));
    TLine3D lc{cur.A, cur.B}, lt{t.A, t.B};
    return static_cast<double>(NormalizeAngle(static_cast<Extended>(Line3DDirection(lt)) - Line3DDirection(lc)));
}

// The plan box of an edge, for the test below: its lowest corner less the
// margin and its highest corner.
struct TEdgeBox {
    double LoX, LoY, HiX, HiY;
};
constexpr double cEdgeMargin = 1e-6;

TEdgeBox EdgeBoxOf(const TPoint3D& a, const TPoint3D& b) {
    return {std::fmin(a.X, b.X) - cEdgeMargin, std::fmin(a.Y, b.Y) - cEdgeMargin, std::fmax(a.X, b.X),
            std::fmax(a.Y, b.Y)};
}

// Whether the boxes of two edges meet within the margin.
bool EdgeBoxesMeet(const TEdgeBox& e, const TEdgeBox& f) {
    return e.LoX <= f.HiX && f.LoX <= e.HiX && e.LoY <= f.HiY && f.LoY <= e.HiY;
}

// False when the edge's box surely meets no edge box of a face inside Box:
// every edge's lowest corner lies at or above the box's, its highest at or
// below. A box that is not a number never rules out.
bool EdgeMayMeetFace(const TEdgeBox& e, const TBox3D& Box) {
    return !(e.LoX > Box.Max.X || Box.Min.X - cEdgeMargin > e.HiX || e.LoY > Box.Max.Y ||
             Box.Min.Y - cEdgeMargin > e.HiY);
}

bool BoxesOverlap(const TBox3D& a, const TBox3D& b, Extended tol, bool z) {
    bool r = LessEqEps(a.Min.X, b.Max.X, tol) && LessEqEps(b.Min.X, a.Max.X, tol) && LessEqEps(a.Min.Y, b.Max.Y, tol) &&
             LessEqEps(b.Min.Y, a.Max.Y, tol);
    if (z) r = r && LessEqEps(a.Min.Z, b.Max.Z, tol) && LessEqEps(b.Min.Z, a.Max.Z, tol);
    return r;
}

bool BoxContains(const TBox3D& b, const TPoint3D& m, Extended tol, bool z) {
    bool r = LessEqEps(b.Min.X, m.X, tol) && LessEqEps(m.X, b.Max.X, tol) && LessEqEps(b.Min.Y, m.Y, tol) &&
             LessEqEps(m.Y, b.Max.Y, tol);
    if (z) r = r && LessEqEps(b.Min.Z, m.Z, tol) && LessEqEps(m.Z, b.Max.Z, tol);
    return r;
}

// Whether the sort along an edge can take the edge's direction.
bool Directed(double DX, double DY, double DZ) {
    double x = 0, y = 0, z = 0;
    return Vec3Normalize(DX, DY, DZ, x, y, z) != 0;
}

}  // namespace

void TList_Face3D::CombineImpl(bool Intersect, Extended Tol, bool OnPlane, const TPoint3D& Normal) {
    TCombineContext cx{OnPlane, Normal, OnPlane ? GeomEps : (Tol <= 0 ? GeomEps : Tol)};
    const Extended tol = cx.Tol;
    const int32_t nf = Count();
    std::vector<TBox3D> box(nf);
    std::vector<int> sign(nf);
    int nCCW = 0;
    for (int32_t i = 0; i < nf; ++i) {
        TList_Point3D& f = *fFaces[i];
        f.RemoveDuplicates();
        Box3DInit(box[i]);
        Box3DExtend(box[i], f.Items(), f.Count());
        sign[i] = OnPlane ? PolygonTurnSignAbout(Normal, f.Items(), f.Count() - 1) : PolygonTurnSign(f.Items(), f.Count() - 1);
        if (sign[i] == 1) ++nCCW;
    }

    // The common part of counter-clockwise faces keeps a piece only where
    // every face contains it, within the tolerance of every face's box. When
    // two boxes lie farther apart than twice that, nothing is kept.
    if (Intersect && nf >= 2 && nCCW == nf) {
        const double apart = 2 * static_cast<double>(tol) + 1;
        for (int32_t j = 1; j < nf; ++j)
            if (box[j].Min.X > box[0].Max.X + apart || box[0].Min.X > box[j].Max.X + apart ||
                box[j].Min.Y > box[0].Max.Y + apart || box[0].Min.Y > box[j].Max.Y + apart) {
                Clear();
                return;
            }
    }

    // The box tests below read only the faces the grid finds near a face or
    // a piece, in face order; the reach is wider than the tests' tolerance.
    TBoxGrid grid;
    for (int32_t i = 0; i < nf; ++i) grid.Add({box[i].Min.X, box[i].Min.Y}, {box[i].Max.X, box[i].Max.Y});
    grid.Build();
    const double reach = static_cast<double>(tol) + 1;
    std::vector<int32_t> nearFace, nearEdge, nearOdd;

    // Each face's edge boxes from edgeAt[face] on, for the plan crossings.
    std::vector<TEdgeBox> edgeBox;
    std::vector<size_t> edgeAt(static_cast<size_t>(nf) + 1, 0);
    if (!OnPlane) {
        for (int32_t i = 0; i < nf; ++i) {
            const TList_Point3D& f = *fFaces[i];
            for (int32_t k = 0; k + 1 < f.Count(); ++k) edgeBox.push_back(EdgeBoxOf(f.Items()[k], f.Items()[k + 1]));
            edgeAt[static_cast<size_t>(i) + 1] = edgeBox.size();
        }
    }

    // With every face counter-clockwise the counts below only grow, and a
    // union keeps a piece only when no other face holds it: one whose
    // crossing test already holds its midpoint drops it without the angle
    // sums of the faces it lies on.
    const bool ccwUnion = !Intersect && !OnPlane && nCCW == nf;
    const auto heldByAnother = [&](const std::vector<int32_t>& Near, int32_t Own, const TPoint3D& M) {
        for (const int32_t j : Near) {
            if (j == Own || !BoxContains(box[j], M, tol, false)) continue;
            const TList_Point3D& f = *fFaces[j];
            int code = 0;
            if (CrossingCode(f.Items(), f.Count() - 1, M, code) && code == 3) return true;
        }
        return false;
    };

    TPieceStore store;
    // One edge's cut points with their tags, and the sort's scratch.
    std::vector<TPoint3D> cutAt;
    std::vector<int32_t> cutTag;
    std::vector<double> cutKey;
    for (int32_t i = 0; i < nf; ++i) {
        grid.Query({box[i].Min.X - reach, box[i].Min.Y - reach}, {box[i].Max.X + reach, box[i].Max.Y + reach},
                   nearFace);
        // The faces whose box meets this one's, for every edge of it.
        size_t meeting = 0;
        for (const int32_t j : nearFace)
            if (j != i && BoxesOverlap(box[i], box[j], tol, OnPlane)) nearFace[meeting++] = j;
        nearFace.resize(meeting);
        const TList_Point3D& fi = *fFaces[i];
        const TPoint3D* P = fi.Items();
        for (int32_t k = 0; k + 1 < fi.Count(); ++k) {
            cutAt.clear();
            cutTag.clear();
            const int32_t tagK = fi.Tags()[k];
            const auto cut = [&](double X, double Y, double Z, int32_t Tag) {
                cutAt.push_back({X, Y, Z});
                cutTag.push_back(Tag);
            };
            if (OnPlane) {
                cut(P[k].X, P[k].Y, P[k].Z, tagK);
                cut(P[k + 1].X, P[k + 1].Y, P[k + 1].Z, fi.Tags()[k + 1]);
            } else {
                cut(P[k].X, P[k].Y, 0, tagK);
                cut(P[k + 1].X, P[k + 1].Y, 0, fi.Tags()[k + 1]);
            }
            const TEdgeBox* ek = OnPlane ? nullptr : &edgeBox[edgeAt[static_cast<size_t>(i)] + static_cast<size_t>(k)];
            for (int32_t j : nearFace) {
                if (ek && !EdgeMayMeetFace(*ek, box[j])) continue;
                const TList_Point3D& fj = *fFaces[j];
                const TPoint3D* Q = fj.Items();
                for (int32_t m = 0; m + 1 < fj.Count(); ++m) {
                    if (OnPlane) {
                        TPoint3D x;
                        if (IntersectSegments3D(P[k], P[k + 1], Q[m], Q[m + 1], GeomEps, AngleEps, x) == 3)
                            cut(x.X, x.Y, x.Z, tagK);
                    } else {
                        // A crossing on both edges lies in both boxes (ends
                        // count within GeomEps): skip edges whose boxes are apart.
                        if (!EdgeBoxesMeet(*ek, edgeBox[edgeAt[static_cast<size_t>(j)] + static_cast<size_t>(m)])) continue;
                        double x = 0, y = 0;
                        if (IntersectSegments2D(P[k], P[k + 1], Q[m], Q[m + 1], x, y) == 3) cut(x, y, 0, tagK);
                    }
                }
            }
            // An edge too short to give a direction keeps its two ends as
            // one piece: the sort along it would take them as one point
            // while the chaining below meets them as two, and the ring it
            // opened would drop the whole face.
            const double dx = P[k + 1].X - P[k].X, dy = P[k + 1].Y - P[k].Y, dz = OnPlane ? P[k + 1].Z - P[k].Z : 0;
            const int32_t cuts = Directed(dx, dy, dz) ? SortPointsAlong(cutAt.data(), cutTag.data(),
                                                                         static_cast<int32_t>(cutAt.size()), true, dx,
                                                                         dy, dz, cutKey)
                                                      : 2;
            // Every piece's midpoint lies on the edge: the faces whose box
            // holds one within the tolerance are among those near the edge.
            const double edgeReach = reach + 1;
            grid.Query({std::min(P[k].X, P[k + 1].X) - edgeReach, std::min(P[k].Y, P[k + 1].Y) - edgeReach},
                       {std::max(P[k].X, P[k + 1].X) + edgeReach, std::max(P[k].Y, P[k + 1].Y) + edgeReach},
                       nearEdge);
            const TPoint3D* W = cutAt.data();
            for (int32_t o = 0; o + 1 < cuts; ++o) {
                const TPoint3D A = W[o], B = W[o + 1];
                TPoint3D M{(A.X + B.X) / 2, (A.Y + B.Y) / 2, OnPlane ? (A.Z + B.Z) / 2 : 0};
                int u = 1, v = 0;
                if (sign[i] == -1) u = 0, v = -1;
                // A midpoint that overflowed meets every box, as before.
                const bool odd = !std::isfinite(M.X) || !std::isfinite(M.Y);
                if (odd) grid.QueryNear({M.X, M.Y}, reach, nearOdd);
                const std::vector<int32_t>& near = odd ? nearOdd : nearEdge;
                if (ccwUnion && heldByAnother(near, i, M)) continue;
                for (int32_t j : near) {
                    if (j == i || !BoxContains(box[j], M, tol, OnPlane)) continue;
                    int dir = 0;
                    int code = EdgePieceSideAny(*fFaces[j], M, A, dir, cx);
                    if (code == 1 || code == 2) {
                        if (sign[j] < 1) {
                            if (dir == 1) --v;
                            else if (dir == 2) --u;
                        } else {
                            if (dir == 1) ++u;
                            else if (dir == 2) ++v;
                        }
                    } else if (code == 3) {
                        u += sign[j];
                        v += sign[j];
                    }
                }
                bool keep = Intersect ? (u == nCCW && v < nCCW) : (u >= 1 && v <= 0);
                if (keep) store.push_back({A, B, cutTag[static_cast<size_t>(o)]});
            }
        }
    }

    if (Intersect) {
        RemoveDuplicateSegments(store, cx);
        RemoveOppositeSegments(store, cx);
    } else {
        RemoveOppositeSegments(store, cx);
        RemoveDuplicateSegments(store, cx);
    }
    PruneOpenEnds(store, cx);

    Clear();
    const int64_t ns = static_cast<int64_t>(store.size());
    std::vector<uint8_t> mark(ns, 0);
    TEndIndex starts(store, false, cx.Tol);
    TList_Point3D work;
    TList_Longint chain;
    for (int64_t s = 0; s < ns; ++s) {
        if (mark[s] != 0) continue;
        work.Clear();
        chain.Clear();
        int64_t cur = s;
        mark[s] = 1;
        while (true) {
            const TPiece& c = store[cur];
            work.AddPoint(c.A.X, c.A.Y, c.A.Z, c.Tag);
            int64_t best = -1;
            double bestTurn = 0;
            for (const int64_t t : starts.Near(c.B)) {
                if (t == cur || mark[t] == 255 || !cx.Same(store[t].A, c.B)) continue;
                double turn = Turn(c, store[t], cx);
                if (AngleEqualEps(turn, cPi, AngleEps)) continue;
                if (best < 0 || (Intersect ? AngleLessEqEps(bestTurn, turn, AngleEps) : AngleLessEqEps(turn, bestTurn, AngleEps)))
                    best = t, bestTurn = turn;
            }
            if (best < 0) break;
            mark[best] = 255;
            if (best == s) {
                work.AddPoint(store[s].A.X, store[s].A.Y, store[s].A.Z, store[s].Tag);
                work.RemoveCollinear();
                if (work.Count() > 3) AddPoints(work, 0);
                chain.Clear();
                break;
            }
            chain.Add(static_cast<int32_t>(best));
            cur = best;
        }
        for (int32_t k = 0; k < chain.Count(); ++k) mark[chain[k]] = 0;
    }
}

void TList_Face3D::Combine(bool Intersect, Extended Tol) { CombineImpl(Intersect, Tol, false, TPoint3D{0, 0, 1}); }

void TList_Face3D::CombineOnPlane(bool Intersect, const TPoint3D& Normal) {
    CombineImpl(Intersect, GeomEps, true, Normal);
}

void TList_Face3D::TraceRegions(int32_t, int32_t, Extended Tol) {
    if (Count() == 0) return;
    // The union counts windings absolutely: turn the whole set so that its
    // first ring runs counter-clockwise and the rings against it subtract.
    const TList_Point3D& first = *fFaces[0];
    if (first.Count() >= 4 && PolygonTurnSign(first.Items(), first.Count() - 1) == -1)
        for (auto& f : fFaces) f->Reverse();
    Combine(false, Tol);
}
