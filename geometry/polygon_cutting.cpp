/*
 * Answers region questions in plan (overlap, clipping, cutting, label placement) for closed rings
 * whose last point repeats the first, which is why point tests get Count() - 1. Overlap and
 * clipping work alike: edges are broken where they meet and the middle of each piece is classified
 * by a point-in-polygon test, where 3 means inside, 0 outside, and 1 or 2 on the boundary. Cutting
 * turns faces into loose directed segments, adds the cut in both directions, and has
 * ChainSegmentsToRing pull rings out until none is left. Ends are matched within GeomEps
 * throughout, so segments must be split at their meeting points before they are chained.
 */
#include "geometry/polygon_cutting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/geometry_routines.h"

namespace {

TPoint3D MidPoint(const TPoint3D& a, const TPoint3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

// Flattens all faces into one list of edges; which face an edge came from is lost, as the overlap
// test asks only about the set as a whole.
void AddFaceEdges(const TList_Face3D& set, TList_Line3D& segs) {
    for (int32_t f = 0; f < set.Count(); ++f) {
        const TList_Point3D& face = set.Face(f);
        segs.AddPolyline3D(face.Items(), face.Tags(), face.Count());
    }
}

// Test points of set S against the other set's edges; true when two edges
// cross at interior points of both.
bool CollectTestPoints(const TList_Line3D& S, const TList_Line3D& O, TList_Point2D& pts) {
    for (int32_t i = 0; i < S.Count(); ++i) {
        const TLine3D q = S.Items()[i];
        bool finished = false;
        for (int32_t j = 0; j < O.Count() && !finished; ++j) {
            const TLine3D f = O.Items()[j];
            double x = 0, y = 0;
            if (IntersectLineRecs2D(q, f, x, y) != 3) continue;
            const TPoint2D c{x, y};
            // One bit for each segment end the meeting point coincides with: 1 and 2 for q, 4 and
            // 8 for f. Zero is a true crossing; 4 or 8 alone means an end of f touches q between
            // q's ends; any other value involves an end of q and leaves q whole.
            int code = (Point2DSameEps(c, q.P1, GeomEps) ? 1 : 0) + (Point2DSameEps(c, q.P2, GeomEps) ? 2 : 0) +
                       (Point2DSameEps(c, f.P1, GeomEps) ? 4 : 0) + (Point2DSameEps(c, f.P2, GeomEps) ? 8 : 0);
            if (code == 0) return true;
            if (code == 4 || code == 8) {
                // q may change sides where f touches it, so each half gives its own test point.
                // For q from (0,0) to (10,0) touched at (4,0) they are (2,0) and (7,0). The scan
                // of O stops at the first such touch.
                pts.AddPoint((x + q.P1.X) / 2, (y + q.P1.Y) / 2, 0);
                pts.AddPoint((x + q.P2.X) / 2, (y + q.P2.Y) / 2, 0);
                finished = true;
            }
        }
        if (!finished) pts.AddPoint((q.P1.X + q.P2.X) / 2, (q.P1.Y + q.P2.Y) / 2, 0);
    }
    return false;
}

}  // namespace

// Even-odd rule over the set: a point in an outer face and also in a hole face counts 2 and is
// outside. A boundary code from any face is returned at once, even if other faces contain the
// point. An empty set gives 0.
int PointInFaceList(const TList_Face3D& Faces, double X, double Y) {
    int inside = 0;
    for (int32_t f = 0; f < Faces.Count(); ++f) {
        const TList_Point3D& face = Faces.Face(f);
        int code = PointInPolygonXY(face.Items(), face.Count() - 1, X, Y);
        if (code == 1 || code == 2) return code;
        if (code == 3) ++inside;
    }
    return (inside % 2) ? 3 : 0;
}

// Looks for a true crossing of edges first, then classifies the collected test points of each set
// against the other.
bool FaceSetsOverlap(const TList_Face3D& A, const TList_Face3D& B, bool TouchCounts) {
    TList_Line3D sa, sb;
    AddFaceEdges(A, sa);
    AddFaceEdges(B, sb);
    TList_Point2D pa, pb;
    if (CollectTestPoints(sa, sb, pa)) return true;
    // The second direction is needed for its points: when B lies wholly within A, the middles of
    // A's edges are all outside B and only B's points land inside A.
    if (CollectTestPoints(sb, sa, pb)) return true;
    bool boundary = false, outside = false;
    const TList_Point2D* pts[2] = {&pa, &pb};
    const TList_Face3D* other[2] = {&B, &A};
    for (int s = 0; s < 2; ++s) {
        for (int32_t i = 0; i < pts[s]->Count(); ++i) {
            const TPoint2D p = pts[s]->Items()[i];
            int code = PointInFaceList(*other[s], p.X, p.Y);
            if (code == 3) return true;
            if (code == 1 || code == 2) {
                if (TouchCounts) return true;
                boundary = true;
            } else {
                outside = true;
            }
        }
    }
    // Reached when no test point was strictly inside. Two identical squares have all their edge
    // middles on each other's boundary and none outside, so they overlap even without TouchCounts;
    // squares sharing just one edge have other middles outside and do not.
    return boundary && !outside;
}

bool PolygonsOverlap(const TList_Point3D& A, const TList_Point3D& B, bool TouchCounts) {
    TList_Face3D fa, fb;
    fa.AddPoints(A, 0);
    fb.AddPoints(B, 0);
    return FaceSetsOverlap(fa, fb, TouchCounts);
}

// Breaks A-B at its meetings with the outline and keeps the pieces whose middle passes the test. A
// line from x = 0 to 10 through a square spanning x = 2 to 6 breaks at 0, 2, 6 and 10: Inside
// keeps 2-6, otherwise 0-2 and 6-10 are kept.
bool ClipLineToPolygon(const TPoint3D& A, const TPoint3D& B, const TList_Point3D& Poly, bool Inside, bool WithBoundary,
                       TList_Line3D& Result) {
    Result.Clear();
    TList_Point3D work;
    work.AddPoint(A.X, A.Y, A.Z, 0);
    work.AddPoint(B.X, B.Y, B.Z, 0);
    const TPoint3D* P = Poly.Items();
    for (int32_t k = 0; k + 1 < Poly.Count(); ++k) {
        double x = 0, y = 0;
        // The height 0 is a placeholder, replaced after sorting by the height of A-B at that
        // place.
        if (IntersectSegments2D(A, B, P[k], P[k + 1], x, y) == 3) work.AddPoint(x, y, 0, 0);
    }
    // The direction has no Z part, so the placeholder heights cannot disturb the order. Merging is
    // needed because a line through a corner meets both edges there and would otherwise leave a
    // piece of no length.
    work.SortAlongDirection(true, B.X - A.X, B.Y - A.Y, 0);
    TPoint3D* W = work.Items();
    for (int32_t i = 0; i < work.Count(); ++i) W[i].Z = SegmentZAt(A.X, A.Y, A.Z, B.X, B.Y, B.Z, W[i].X, W[i].Y);
    for (int32_t i = 0; i + 1 < work.Count(); ++i) {
        const TPoint3D m = MidPoint(W[i], W[i + 1]);
        int code = PointInPolygonXY(P, Poly.Count() - 1, m.X, m.Y);
        // With WithBoundary, a piece running along the outline is kept whether Inside is set or
        // not.
        bool accept = (Inside ? code == 3 : code == 0) || (WithBoundary && code == 2);
        if (accept) Result.AddSegment(W[i], W[i + 1], 0);
    }
    Result.MergeParallel(false);
    return Result.Count() > 0;
}

namespace {

// Segments by their starts and by their ends, so that the chaining asks
// only the segments whose start (or end) lies within a reach of a point,
// wider than twice GeomEps, instead of every segment.
class TSegmentEnds {
public:
    TSegmentEnds(const TLine3D* Segs, int32_t Count) : fReach(2 * static_cast<double>(GeomEps) + 1) {
        fStarts.Reserve(Count);
        fEnds.Reserve(Count);
        // Both grids are filled in segment order, one zero-size box per segment, so an index a
        // query returns is also the index into Segs. Build comes after the last Add and before any
        // query.
        for (int32_t i = 0; i < Count; ++i) {
            const TPoint2D a{Segs[i].P1.X, Segs[i].P1.Y}, b{Segs[i].P2.X, Segs[i].P2.Y};
            fStarts.Add(a, a);
            fEnds.Add(b, b);
        }
        fStarts.Build();
        fEnds.Build();
    }
    // Calls Visit for every segment whose start (or end) may lie within
    // GeomEps of P, and maybe others; ascending.
    template <class F>
    void Near(bool Starts, const TPoint3D& P, F&& Visit) const {
        (Starts ? fStarts : fEnds).QueryNear({P.X, P.Y}, fReach, fNear);
        // fNear is shared by all queries on this object: Visit must not call Near again, or the
        // list being walked would be overwritten.
        for (const int32_t i : fNear) Visit(i);
    }

private:
    double fReach;
    TBoxGrid fStarts, fEnds;
    mutable std::vector<int32_t> fNear;
};

// False only where the segments meet nowhere within Margin of each other
// in plan: their boxes, widened by Margin, lie apart.
bool PlanBoxesNear(const TLine3D& A, const TLine3D& B, double Margin) {
    // For x ranges 0..2 and 5..8, Margin 1 sets the boxes apart (3 < 5) while Margin 3 does not (5
    // < 5 fails). With a NaN margin every comparison is false, so the pair counts as near and goes
    // on to the exact test.
    return !(std::fmax(A.P1.X, A.P2.X) + Margin < std::fmin(B.P1.X, B.P2.X) ||
             std::fmax(B.P1.X, B.P2.X) + Margin < std::fmin(A.P1.X, A.P2.X) ||
             std::fmax(A.P1.Y, A.P2.Y) + Margin < std::fmin(B.P1.Y, B.P2.Y) ||
             std::fmax(B.P1.Y, B.P2.Y) + Margin < std::fmin(A.P1.Y, A.P2.Y));
}

// A margin far above the tolerances and the roundings of the parallel
// tests for points this far out (the sum of their coordinates' sizes).
double MeetMargin(double Size) { return 1 + 1e-6 * Size; }

// Feeds MeetMargin: a segment with all four coordinates near 1000000 has size 4000000 and adds 4
// to the base margin of 1.
double PlanSize(const TLine3D& L) {
    return std::fabs(L.P1.X) + std::fabs(L.P1.Y) + std::fabs(L.P2.X) + std::fabs(L.P2.Y);
}

// False only where Q lies beyond the box of A-B widened by the meeting
// margin, in any of the three directions.
bool NearBox(const TPoint3D& A, const TPoint3D& B, const TPoint3D& Q, double QSize) {
    const double m = MeetMargin(QSize + std::fabs(A.X) + std::fabs(A.Y) + std::fabs(A.Z) + std::fabs(B.X) +
                                std::fabs(B.Y) + std::fabs(B.Z));
    return !(Q.X < std::fmin(A.X, B.X) - m || Q.X > std::fmax(A.X, B.X) + m || Q.Y < std::fmin(A.Y, B.Y) - m ||
             Q.Y > std::fmax(A.Y, B.Y) + m || Q.Z < std::fmin(A.Z, B.Z) - m || Q.Z > std::fmax(A.Z, B.Z) + m);
}

}  // namespace

// Works in three stages: drop segments that cannot be part of a loop, move a suitable start to
// place 0, then walk from end to start, backing up at dead ends. Ring stays empty whenever the
// result is false.
bool ChainSegmentsToRing(const TLine3D* Segs, int32_t Count, TList_Point3D& Ring) {
    Ring.Clear();
    if (Count <= 0) return false;
    const TLine3D R = Segs[0];
    const TSegmentEnds ends(Segs, Count);
    // idx holds the segments still in play; at[] is each one's place in idx,
    // -1 once dropped.
    std::vector<int32_t> idx(Count), at(Count);
    for (int32_t i = 0; i < Count; ++i) idx[i] = i, at[i] = i;
    int32_t count = Count;
    auto reverseOf = [&](const TLine3D& a, const TLine3D& b) {
        return Point2DSameEps(a.P1, b.P2, GeomEps) && Point2DSameEps(a.P2, b.P1, GeomEps);
    };
    // Drops the segment at place i, the last one taking its place.
    auto drop = [&](int32_t i) {
        const int32_t gone = idx[i];
        idx[i] = idx[count - 1];
        at[idx[i]] = i;
        // Must follow the line above: when the dropped segment is itself the last one, that line
        // has just given it place i, and -1 has to win.
        at[gone] = -1;
        --count;
    };
    // Whether another segment in play, not s's reverse, ends where s starts
    // (Before) or starts where s ends.
    auto linked = [&](int32_t si, bool Before) {
        const TLine3D s = Segs[si];
        bool found = false;
        ends.Near(!Before, Before ? s.P1 : s.P2, [&](int32_t j) {
            if (found || j == si || at[j] < 0) return;
            const TLine3D t = Segs[j];
            // Cuts come in both directions; without this a dangling cut and its reverse would link
            // to each other at both ends and never be dropped.
            if (reverseOf(s, t)) return;
            found = Before ? Point2DSameEps(t.P2, s.P1, GeomEps) : Point2DSameEps(t.P1, s.P2, GeomEps);
        });
        return found;
    };
    for (int32_t i = count - 1; i >= 0;) {
        if (linked(idx[i], true) && linked(idx[i], false)) {
            --i;
        } else {
            drop(i);
            // A drop may leave a neighbour already passed without its link, so the scan restarts
            // from the last place. It ends because each restart has one segment fewer.
            i = count - 1;
        }
    }
    if (count <= 0) return false;
    // Only a segment near R's box can lie along R: the others are not asked.
    const bool plainR = R.P1.X != R.P2.X || R.P1.Y != R.P2.Y;
    // The drops may have put any segment at place 0, where the walk starts. The first other
    // segment lying along R in the same direction is brought there; if there is none, place 0
    // stays as it is.
    for (int32_t k = 1; k < count; ++k) {
        const TLine3D s = Segs[idx[k]];
        if (plainR && !PlanBoxesNear(R, s, MeetMargin(PlanSize(R) + PlanSize(s)))) continue;
        if (ParallelSegmentsMeet2D({R.P1.X, R.P1.Y}, {R.P2.X, R.P2.Y}, {s.P1.X, s.P1.Y}, {s.P2.X, s.P2.Y},
                                   static_cast<double>(GeomEps), static_cast<double>(GeomEps), 4) &&
            AngleEqualEps(Line3DDirection(s), Line3DDirection(R), AngleEps)) {
            std::swap(idx[0], idx[k]);
            at[idx[0]] = 0, at[idx[k]] = k;
            break;
        }
    }
    // Places 0 to p hold the chain in order, and places p + 1 to count - 1 the segments still
    // free. Swaps and drops keep at[] in step with this.
    int32_t p = 0;
    bool closed = false;
    std::vector<int32_t> next;
    while (p >= 0 && p < count) {
        const TLine3D sp = Segs[idx[p]];
        // Closing needs at least three segments, so a segment and its way back never count as a
        // ring. Shrinking count to p + 1 then discards everything outside the chain.
        if (p >= 2 && Point2DSameEps(sp.P2, Segs[idx[0]].P1, GeomEps)) {
            count = p + 1;
            closed = true;
            break;
        }
        // The segments that may follow, in their order of place.
        next.clear();
        // Segments already in the chain are let through on purpose; only the current one is left
        // out. Choosing one of them shows below that the chain has run into itself.
        ends.Near(true, sp.P2, [&](int32_t j) {
            if (at[j] >= 0 && at[j] != p) next.push_back(at[j]);
        });
        // Place order settles full ties: a later candidate with the same turn and the same length
        // does not replace the earlier one.
        std::sort(next.begin(), next.end());
        int32_t best = -1;
        double bestTurn = 0;
        const double dp = Line3DDirection(sp);
        for (const int32_t k : next) {
            const TLine3D sk = Segs[idx[k]];
            if (!Point2DSameEps(sk.P1, sp.P2, GeomEps)) continue;
            double turn = static_cast<double>(NormalizeAngle(static_cast<Extended>(Line3DDirection(sk)) - dp));
            // A half-turn would run straight back over the current segment.
            if (AngleEqualEps(turn, cPi, AngleEps)) continue;
            // The largest turn wins. Between equal turns the shorter segment wins, so of two
            // candidates 3 and 5 long in one direction the walk takes the 3 and does not jump over
            // the junction at its end.
            if (best < 0 || AngleLessEps(bestTurn, turn, AngleEps) ||
                (AngleEqualEps(turn, bestTurn, AngleEps) && Line3DPlanLength(Segs[idx[best]]) > Line3DPlanLength(sk))) {
                best = k, bestTurn = turn;
            }
        }
        // With no continuation, or with the best one already in the chain, the current segment is
        // given up for good and the walk resumes from the one before it. If place 0 goes too, p
        // becomes -1 and the loop ends unclosed.
        if (best < 0 || best <= p) {
            drop(p);
            --p;
        } else {
            ++p;
            std::swap(idx[p], idx[best]);
            at[idx[p]] = p, at[idx[best]] = best;
        }
    }
    // A chain that never closed (its first segment dropped) yields no ring.
    if (!closed || count < 3) return false;
    const TLine3D s0 = Segs[idx[0]];
    // Three segments give four points: the start of the first, then the end of each. The last
    // point matches the first within GeomEps, not necessarily exactly.
    Ring.AddPoint(s0.P1.X, s0.P1.Y, s0.P1.Z, 0);
    for (int32_t k = 0; k < count; ++k) {
        const TLine3D s = Segs[idx[k]];
        Ring.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
    }
    return true;
}

// Cutting the square (0,0)-(4,4) along x = 1 yields cut points (1,0) and (1,4). The bottom and top
// edges split in two, which makes 6 edge segments, and the cut adds one each way, so 8 segments
// chain into two rings of 4.
void CutFacesByLine(const TList_Face3D& Src, const TPoint3D& A, const TPoint3D& B, int32_t TagAlong,
                    int32_t TagAgainst, TList_Face3D& Dst) {
    const TList_Face3D src(Src);  // Src and Dst may be one list
    TList_Line3D segs;
    TList_Point3D cuts;
    for (int32_t f = 0; f < src.Count(); ++f) {
        const TList_Point3D& face = src.Face(f);
        const TPoint3D* P = face.Items();
        for (int32_t k = 0; k + 1 < face.Count(); ++k) {
            segs.AddSegment(P[k], P[k + 1], 0);
            double x = 0, y = 0;
            uint8_t kind = IntersectSegments2D(A, B, P[k], P[k + 1], x, y);
            // Kind 2 is taken besides 3, unlike in ClipLineToPolygon, because the line reaches
            // past A and B. A cut point gets its height from the face edge it lies on, not from
            // A-B.
            if (kind == 2 || kind == 3)
                cuts.AddPoint(x, y, SegmentZAt(P[k].X, P[k].Y, P[k].Z, P[k + 1].X, P[k + 1].Y, P[k + 1].Z, x, y), 0);
        }
    }
    cuts.SortAlongDirection(true, B.X - A.X, B.Y - A.Y, 0);
    // One cut point or none bounds no piece, so the faces pass through unchanged.
    if (cuts.Count() < 2) {
        Dst.Assign(src);
        return;
    }
    Dst.Clear();
    const TPoint3D* C = cuts.Items();
    const TPoint3D a1 = C[0], b1 = C[cuts.Count() - 1];
    for (int32_t i = 0; i + 1 < cuts.Count(); ++i) {
        const TPoint3D m = MidPoint(C[i], C[i + 1]);
        // Strictly inside only: a piece along an existing edge would double that edge, and one in
        // a gap between faces or in a hole would join what is apart.
        if (PointInFaceList(src, m.X, m.Y) == 3) {
            // Each piece borders a new face on either side, and the two rings run along it in
            // opposite directions, so each needs a copy of its own.
            segs.AddSegment(C[i], C[i + 1], 0);
            segs.AddSegment(C[i + 1], C[i], 0);
        }
    }
    // Chaining joins segments only at their ends, so face edges must be split where the cuts meet
    // them before rings are sought.
    segs.SplitAtCrossings3D(0);
    TList_Point3D ring;
    while (segs.Count() > 0 && ChainSegmentsToRing(segs.Items(), segs.Count(), ring)) {
        const int32_t before = segs.Count();
        const TPoint3D* R = ring.Items();
        for (int32_t i = 0; i + 1 < ring.Count(); ++i) {
            for (int32_t s = 0; s < segs.Count(); ++s) {
                const TLine3D l = segs.Items()[s];
                // Direction matters here: the reverse copy of a cut stays for the neighbouring
                // ring. Only one match is removed for each ring edge.
                if (Point3DEqualEps(l.P1, R[i], GeomEps) && Point3DEqualEps(l.P2, R[i + 1], GeomEps)) {
                    segs.Delete(s);
                    break;
                }
            }
        }
        for (int32_t i = 0; i + 1 < ring.Count(); ++i) {
            bool tagged = false;
            // An edge lying along a face's edge has its middle within that
            // edge's box: the edges whose boxes miss it are not asked.
            const TPoint3D mid = MidPoint(R[i], R[i + 1]);
            const double midSize = std::fabs(mid.X) + std::fabs(mid.Y) + std::fabs(mid.Z);
            for (int32_t f = 0; f < src.Count() && !tagged; ++f) {
                const TList_Point3D& face = src.Face(f);
                const TPoint3D* P = face.Items();
                for (int32_t k = 0; k + 1 < face.Count(); ++k) {
                    if (!NearBox(P[k], P[k + 1], mid, midSize)) continue;
                    if (ParallelSegmentsMeet(P[k], P[k + 1], R[i], R[i + 1], 1, false, static_cast<double>(GeomEps),
                                             static_cast<double>(GeomEps))) {
                        // The tag of an edge sits on its start point, so edge i takes the tag of
                        // the first face edge found along it. Edges matching no face edge come
                        // from the cut and are told apart by their direction relative to a1-b1,
                        // with TagAgainst as the fallback.
                        ring.Tags()[i] = face.Tags()[k];
                        tagged = true;
                        break;
                    }
                }
            }
            if (!tagged)
                ring.Tags()[i] = ParallelSegmentsMeet(a1, b1, R[i], R[i + 1], 1, false, static_cast<double>(GeomEps),
                                                      static_cast<double>(GeomEps))
                                     ? TagAlong
                                     : TagAgainst;
        }
        ring.Tags()[ring.Count() - 1] = ring.Tags()[0];
        // R points into ring, so points may be removed only once the tagging has finished with it.
        ring.RemoveCollinear();
        Dst.AddPoints(ring, 0);
        if (segs.Count() == before) break;  // nothing used up: stop rather than loop
    }
}

void CutPolygonByLine(const TList_Point3D& Poly, const TPoint3D& A, const TPoint3D& B, int32_t TagAlong,
                      int32_t TagAgainst, TList_Face3D& Dst) {
    TList_Face3D one;
    one.AddPoints(Poly, 0);
    CutFacesByLine(one, A, B, TagAlong, TagAgainst, Dst);
}

// Adds the outline as one face, splits it where it crosses itself, combines the parts and keeps
// those of the wanted turn. Poly must not be a face held by Faces, which is emptied first.
bool PolygonToFaceList(int WantSign, const TList_Point3D& Poly, TList_Face3D& Faces) {
    Faces.Clear();
    if (Faces.AddPoints(Poly, 0) < 0) return false;
    TList_Point3D& f = Faces.Face(0);
    f.Tags()[f.Count() - 1] = f.Tags()[0];
    Faces.SplitCrossings(true);
    Faces.Combine(false, -1);
    // Runs backwards so that a deletion does not shift faces still to be checked.
    for (int32_t i = Faces.Count() - 1; i >= 0; --i)
        if (PolygonTurnSign(Faces.Face(i).Items(), Faces.Face(i).Count() - 1) != WantSign) Faces.Delete(i);
    return Faces.Count() > 0;
}

namespace {

// Keeps the piece of the wider box, then the taller one.
void KeepWiderBox(const TList_Point3D& F, TBox3D& Best) {
    TBox3D b;
    Box3DInit(b);
    Box3DExtend(b, F.Items(), F.Count() - 1);
    double bw = std::fabs(Best.Max.X - Best.Min.X), pw = std::fabs(b.Max.X - b.Min.X);
    double bh = std::fabs(Best.Max.Y - Best.Min.Y), ph = std::fabs(b.Max.Y - b.Min.Y);
    // Width decides and height only breaks ties: against a best of 4 by 3, a box 4 by 5 wins but 3
    // by 9 does not. Equal boxes keep the earlier one.
    if (bw < pw || (bw == pw && bh < ph)) Best = b;
}

}  // namespace

// The centre of a convex shape's box lies in the shape or on its edge, which is why an outline
// with a reflex corner is split into convex pieces first and the widest piece used.
void PolygonLabelPoint(const TList_Point3D& Poly, TPoint2D& C) {
    TBox3D best{};
    // A face SplitConvex would leave whole is its one piece: the face as the
    // list adds it (closed, duplicates removed), without the list's copies.
    TList_Point3D face;
    if (Poly.Count() >= 3) {
        face.Assign(Poly);
        // A copy, not a reference, since adding the closing point may move the list's storage.
        const TPoint3D first = face.Items()[0];
        if (!Point3DEqualEps(face.Items()[face.Count() - 1], first, GeomEps)) face.AddPoint(first.X, first.Y, first.Z, 0);
        face.RemoveDuplicates();
    }
    if (Poly.Count() >= 3 && !HasStrictlyReflexCorner(face)) {
        KeepWiderBox(face, best);
    } else {
        TList_Face3D pieces;
        pieces.AddPoints(Poly, 0);
        pieces.SplitConvex();
        for (int32_t i = 0; i < pieces.Count(); ++i) KeepWiderBox(pieces.Face(i), best);
    }
    C = {(best.Min.X + best.Max.X) / 2, (best.Min.Y + best.Max.Y) / 2};
}

// Takes the whole outline's box, so the centre can fall outside a bent shape: an L with arms 10
// long and 1 wide along both axes gives (5,5), in the open corner.
void PolygonBoxCenter(const TList_Point3D& Poly, TPoint2D& C) {
    TBox3D b;
    Box3DInit(b);
    Box3DExtend(b, Poly.Items(), Poly.Count());
    C = {(b.Min.X + b.Max.X) / 2, (b.Min.Y + b.Max.Y) / 2};
}

bool SegmentCrossesPolygon(const TPoint3D& S1, const TPoint3D& S2, const TList_Point3D& Poly) {
    if (Poly.Count() == 0) return false;
    const TPoint3D* P = Poly.Items();
    for (int32_t i = 1; i < Poly.Count(); ++i) {
        // Both halves are needed. The segment (-1,5)-(1,5) has its ends on either side of the line
        // through the edge (0,0)-(0,1), yet both ends of that edge lie below the segment, so they
        // do not cross.
        if (PointSideOfLine(P[i - 1], P[i], S1) != PointSideOfLine(P[i - 1], P[i], S2) &&
            PointSideOfLine(S1, S2, P[i - 1]) != PointSideOfLine(S1, S2, P[i]))
            return true;
    }
    const TPoint3D m = MidPoint(S1, S2);
    // Catches a segment that meets no edge because it lies wholly within, such as (2,5)-(4,5) in a
    // square from 0 to 10. A middle on the boundary counts as well.
    return PointInPolygonXY(P, Poly.Count() - 1, m.X, m.Y) != 0;
}
