/*
 * Checks polygon overlap, clipping and cutting by a line, segment chaining, face building and
 * label points against hand-worked numbers or slower reference code kept here. For chaining, a set
 * of loose segments goes through AllRings twice, once with ChainSegmentsToRing and once with
 * ChainAskingEverySegment. AllRings takes each found ring's segments away before asking for the
 * next, so the order in which rings are found matters too. SameBits then compares the two flat
 * point lists byte for byte. Label points are compared in the same exact way with a reference that
 * splits the face into convex pieces.
 */
#include "geometry/polygon_cutting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "geometry/geometry_routines.h"
#include "geometry/tests/geometry_test_support.h"

namespace polygon_cutting_test {

namespace {

TestRing Rect(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

class PolygonCuttingTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so this member is constructed before the
    // test body runs and destroyed after it.
    RuntimeZeroEps zeroEps;
};

TEST_F(PolygonCuttingTest, Overlap) {
    // touching is the answer wanted when the last argument of PolygonsOverlap is true, strict the
    // one when it is false. Only the shared edge tells the two apart: the squares meet along X =
    // 10 but have no area in common.
    struct {
        const char* name;
        TestRing a, b;
        bool touching, strict;
    } cases[] = {
        {"shared edge", Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), true, false},
        {"identical", Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), true, true},
        {"inside", Rect(0, 0, 10, 10), Rect(2, 2, 4, 4), true, true},
        {"crossing", Rect(0, 0, 10, 10), Rect(5, 5, 15, 15), true, true},
        {"apart", Rect(0, 0, 10, 10), Rect(20, 0, 30, 10), false, false},
        {"corner touch", Rect(0, 0, 10, 10), Rect(10, 10, 20, 20), false, false},  // no test point on a boundary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonsOverlap(FaceOf(c.a), FaceOf(c.b), true), c.touching);
        EXPECT_EQ(PolygonsOverlap(FaceOf(c.a), FaceOf(c.b), false), c.strict);
    }
}

TEST_F(PolygonCuttingTest, ClipLineToPolygon) {
    const TList_Point3D sq = FaceOf(Rect(0, 0, 1, 1));
    TList_Line3D r;
    // X runs from -1 to 2 while Z runs from 0 to 3, so Z = X + 1 along the line. It enters the
    // unit square at X = 0 with Z 1 and leaves at X = 1 with Z 2.
    ASSERT_TRUE(ClipLineToPolygon({-1, 0.5, 0}, {2, 0.5, 3}, sq, true, false, r));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_NEAR(r.Items()[0].P1.Z, 1, 1e-12);  // Z interpolated along A-B
    EXPECT_NEAR(r.Items()[0].P2.Z, 2, 1e-12);
    // With the first flag false the pieces outside are kept: X from -1 to 0 and from 1 to 2. The
    // list still holds the piece of the call before, so a count of 2 also shows that old results
    // do not stay in it.
    ASSERT_TRUE(ClipLineToPolygon({-1, 0.5, 0}, {2, 0.5, 3}, sq, false, false, r));
    EXPECT_EQ(r.Count(), 2);
    // This line runs along the bottom edge itself. The last flag decides whether such a stretch
    // counts: without it nothing is left and the call returns false, with it the edge from X = 0
    // to 1 comes back.
    EXPECT_FALSE(ClipLineToPolygon({-1, 0, 0}, {2, 0, 0}, sq, true, false, r));
    ASSERT_TRUE(ClipLineToPolygon({-1, 0, 0}, {2, 0, 0}, sq, true, true, r));
    EXPECT_EQ(r.Count(), 1);
    EXPECT_NEAR(r.Items()[0].P1.X, 0, 1e-12);
    EXPECT_NEAR(r.Items()[0].P2.X, 1, 1e-12);
}

TEST_F(PolygonCuttingTest, CutSquareByALine) {
    TList_Point3D sq = FaceOf(Rect(0, 0, 10, 10));
    // A tag belongs to the edge from its point to the next one: 100 is the bottom, 101 the right,
    // 102 the top and 103 the left edge.
    for (int i = 0; i < 4; ++i) sq.Tags()[i] = 100 + i;
    TList_Face3D out;
    // The line at X = 5 reaches past the square at both ends and halves it into two pieces of 5 by
    // 10. Tags 7 and 8 are for the new edges, which lie back to back on the cut.
    CutPolygonByLine(sq, {5, -20, 0}, {5, 20, 0}, 7, 8, out);
    ASSERT_EQ(out.Count(), 2);
    int along = 0, against = 0;
    for (int32_t f = 0; f < out.Count(); ++f) {
        const TList_Point3D& r = out.Face(f);
        // The area is taken without its sign, so the direction in which the pieces run is not
        // fixed here.
        EXPECT_NEAR(std::fabs(ShoelaceSigned(RingOf(r))), 50, 1e-9);
        for (int32_t i = 0; i + 1 < r.Count(); ++i) {
            const TPoint3D p = r.Items()[i], q = r.Items()[i + 1];
            // Exact comparison works because the cut lies at a whole number. Each piece has one
            // edge at X = 5, and the counters require one of them to carry 7 and the other 8,
            // whichever piece comes first.
            if (p.X == 5 && q.X == 5) {
                (r.Tags()[i] == 7 ? along : against) += 1;
                EXPECT_TRUE(r.Tags()[i] == 7 || r.Tags()[i] == 8);
            } else if (p.Y == 0 && q.Y == 0) {
                // The bottom edge is split at X = 5, and both halves must keep its tag.
                EXPECT_EQ(r.Tags()[i], 100);
            } else if (p.X == 10 && q.X == 10) {
                EXPECT_EQ(r.Tags()[i], 101);
            }
        }
    }
    EXPECT_EQ(along, 1);
    EXPECT_EQ(against, 1);
    TList_Face3D same;
    same.AddPoints(sq, 4);
    // Source and target are the same list, so the faces must be read before the target is
    // overwritten. The face tag 4 has to survive as well.
    CutFacesByLine(same, {50, -20, 0}, {50, 20, 0}, 7, 8, same);  // misses: unchanged copy, in place
    ASSERT_EQ(same.Count(), 1);
    EXPECT_EQ(same.Tag(0), 4);
}

// The chaining as it asked every segment at every step: the rings found
// through the segments' end cells must be these, point for point.
bool ChainAskingEverySegment(const TLine3D* Segs, int32_t Count, TList_Point3D& Ring) {
    Ring.Clear();
    if (Count <= 0) return false;
    // A copy of the first segment given. It goes on steering the choice of the start even if the
    // pruning below drops that segment.
    const TLine3D R = Segs[0];
    // Swaps and removals act on this index list only, so the caller's segments stay in place. The
    // first count entries are the live ones.
    std::vector<int32_t> idx(Count);
    for (int32_t i = 0; i < Count; ++i) idx[i] = i;
    int32_t count = Count;
    auto reverseOf = [&](const TLine3D& a, const TLine3D& b) {
        return Point2DSameEps(a.P1, b.P2, GeomEps) && Point2DSameEps(a.P2, b.P1, GeomEps);
    };
    // Pruning: a segment stays only if another ends at its start and another starts at its end. A
    // removal can leave a neighbour hanging, so the scan begins again at the last entry. An open
    // chain leading off a ring thus goes one segment at a time from its loose end.
    for (int32_t i = count - 1; i >= 0;) {
        const TLine3D s = Segs[idx[i]];
        bool before = false, after = false;
        for (int32_t k = 0; k < count; ++k) {
            if (k == i) continue;
            const TLine3D t = Segs[idx[k]];
            // Without this, a segment and its own reverse would each supply the other's
            // predecessor and successor, and a lone cut line given both ways would never be
            // pruned.
            if (reverseOf(s, t)) continue;
            if (Point2DSameEps(t.P2, s.P1, GeomEps)) before = true;
            if (Point2DSameEps(t.P1, s.P2, GeomEps)) after = true;
        }
        if (before && after) {
            --i;
        } else {
            idx[i] = idx[count - 1];
            --count;
            i = count - 1;
        }
    }
    if (count <= 0) return false;
    // Prefers as start a survivor that meets R and points the same way. Slot 0 is not tested
    // itself; if no other segment qualifies, whatever the pruning left there begins the ring.
    for (int32_t k = 1; k < count; ++k) {
        const TLine3D s = Segs[idx[k]];
        if (ParallelSegmentsMeet2D({R.P1.X, R.P1.Y}, {R.P2.X, R.P2.Y}, {s.P1.X, s.P1.Y}, {s.P2.X, s.P2.Y},
                                   static_cast<double>(GeomEps), static_cast<double>(GeomEps), 4) &&
            AngleEqualEps(Line3DDirection(s), Line3DDirection(R), AngleEps)) {
            std::swap(idx[0], idx[k]);
            break;
        }
    }
    // idx[0..p] is the chain built so far and the entries after p are still free.
    int32_t p = 0;
    bool closed = false;
    while (p >= 0 && p < count) {
        const TLine3D sp = Segs[idx[p]];
        // Closing needs at least three segments, so two that run there and back are no ring.
        // Cutting count to p + 1 leaves just the ring's segments for the output.
        if (p >= 2 && Point2DSameEps(sp.P2, Segs[idx[0]].P1, GeomEps)) {
            count = p + 1;
            closed = true;
            break;
        }
        int32_t best = -1;
        double bestTurn = 0;
        const double dp = Line3DDirection(sp);
        // The scan also covers segments already in the chain. If one of those wins, the step is
        // treated as a dead end further down.
        for (int32_t k = 0; k < count; ++k) {
            if (k == p) continue;
            const TLine3D sk = Segs[idx[k]];
            if (!Point2DSameEps(sk.P1, sp.P2, GeomEps)) continue;
            double turn = static_cast<double>(NormalizeAngle(static_cast<Extended>(Line3DDirection(sk)) - dp));
            // A turn of pi leads straight back, as along the reverse twin of a cut, and would
            // leave the piece being traced.
            if (AngleEqualEps(turn, cPi, AngleEps)) continue;
            // The largest turn wins. Turns equal within AngleEps go to the segment shorter in
            // plan, and equal lengths keep the earlier entry, so the result depends on the order
            // of idx.
            if (best < 0 || AngleLessEps(bestTurn, turn, AngleEps) ||
                (AngleEqualEps(turn, bestTurn, AngleEps) && Line3DPlanLength(Segs[idx[best]]) > Line3DPlanLength(sk))) {
                best = k, bestTurn = turn;
            }
        }
        // Dead end: nothing follows, or the best follower is already in the chain. The segment at
        // p is dropped for good and the step before it is tried again. If p was 0 it becomes -1,
        // which ends the loop with no ring.
        if (best < 0 || best <= p) {
            idx[p] = idx[count - 1];
            --count;
            --p;
        } else {
            ++p;
            std::swap(idx[p], idx[best]);
        }
    }
    if (!closed || count < 3) return false;
    const TLine3D s0 = Segs[idx[0]];
    // The start of the first segment and then the end of each one give count + 1 points. The last
    // repeats the first only within GeomEps, because it is the end point of the last segment as it
    // was given.
    Ring.AddPoint(s0.P1.X, s0.P1.Y, s0.P1.Z, 0);
    for (int32_t k = 0; k < count; ++k) {
        const TLine3D s = Segs[idx[k]];
        Ring.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
    }
    return true;
}

using TChain = bool (*)(const TLine3D*, int32_t, TList_Point3D&);

// Every ring a segment set gives, each ring's segments taken away before the
// next, as the cutting takes them: the rings' points in one list, each ring
// closed by a NaN row.
std::vector<double> AllRings(TList_Line3D Segs, TChain Chain) {
    // Segs is taken by value, so removals here do not reach the caller and both chaining functions
    // can start from the same list.
    std::vector<double> out;
    TList_Point3D ring;
    for (int guard = 0; guard < 1000 && Segs.Count() > 0 && Chain(Segs.Items(), Segs.Count(), ring); ++guard) {
        const int32_t before = Segs.Count();
        for (int32_t i = 0; i < ring.Count(); ++i) {
            const TPoint3D q = ring.Items()[i];
            out.insert(out.end(), {q.X, q.Y, q.Z});
            if (i + 1 == ring.Count()) break;
            // Each ring edge removes one matching segment, so a duplicate stays for a later ring.
            // The match needs a tolerance: a ring point is the end of one segment, and the start
            // of the next may differ from it slightly.
            for (int32_t s = 0; s < Segs.Count(); ++s) {
                const TLine3D l = Segs.Items()[s];
                if (Point3DEqualEps(l.P1, q, GeomEps) && Point3DEqualEps(l.P2, ring.Items()[i + 1], GeomEps)) {
                    Segs.Delete(s);
                    break;
                }
            }
        }
        out.push_back(std::nan(""));
        // If no segment could be taken away the next call would find the same ring again, so the
        // loop stops after recording it once.
        if (Segs.Count() == before) break;
    }
    return out;
}

// The NaN separators are unequal to themselves under ==, so the bytes are compared instead; this
// also tells 0 from -0. The empty test keeps memcmp from being handed a null pointer.
bool SameBits(const std::vector<double>& A, const std::vector<double>& B) {
    return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(double)) == 0);
}

// With x1 < x2 and y1 < y2 the edges run counter-clockwise. Swapping one pair turns the direction,
// as the call with 3, 0, 0, 3 does.
void AddRectEdges(TList_Line3D& Segs, double x1, double y1, double x2, double y2, double z = 0) {
    const TPoint3D p[5] = {{x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z}, {x1, y1, z}};
    for (int i = 0; i < 4; ++i) Segs.AddSegment(p[i], p[i + 1], 0);
}

TEST_F(PolygonCuttingTest, ChainingThroughEndCellsGivesTheRingsOfAskingEverySegment) {
    struct TCase {
        const char* Name;
        void (*Make)(TList_Line3D&);
        size_t Rings;
    };
    const TCase cases[] = {
        {"one square", [](TList_Line3D& s) { AddRectEdges(s, 0, 0, 10, 10); }, 1},
        {"row of cut pieces with both ways of every cut",
         [](TList_Line3D& s) {
             // Neighbouring pieces already run opposite ways along their common side. The extra
             // segment doubles the left edge of piece i, and the five spares must not produce a
             // seventh ring.
             for (int i = 0; i < 6; ++i) {
                 AddRectEdges(s, i * 10, 0, i * 10 + 10, 25);
                 if (i > 0) s.AddSegment({i * 10.0, 25, 0}, {i * 10.0, 0, 0}, 0);
             }
         },
         6},
        {"a dangling spur and an open chain are dropped",
         [](TList_Line3D& s) {
             // The spur comes first, so the segment that steers the choice of the start is one
             // that pruning removes: nothing begins at (-5, -5).
             s.AddSegment({0, 0, 0}, {-5, -5, 0}, 0);
             AddRectEdges(s, 0, 0, 4, 4);
             s.AddSegment({20, 0, 0}, {30, 0, 0}, 0);
             s.AddSegment({30, 0, 0}, {30, 10, 0}, 0);
         },
         1},
        {"ends that meet within the tolerance across a cell border",
         [](TList_Line3D& s) {
             // The ends that should meet lie 6e-8 apart at three corners and 3e-8 at the fourth,
             // on either side of a whole number or just beside it.
             const double e = 3e-8;
             s.AddSegment({0, 0, 0}, {1 - e, 0, 0}, 0);
             s.AddSegment({1 + e, 0, 0}, {1, 1 - e, 0}, 0);
             s.AddSegment({1, 1 + e, 0}, {-e, 1, 0}, 0);
             s.AddSegment({e, 1, 0}, {0, e, 0}, 0);
         },
         1},
        {"ends just beyond the tolerance do not meet",
         [](TList_Line3D& s) {
             // The gap of 2e-7 leaves the first segment without a successor. Once it is pruned the
             // third has none either, then the second, and no ring is left.
             s.AddSegment({0, 0, 0}, {2, 0, 0}, 0);
             s.AddSegment({2 + 2e-7, 0, 0}, {2, 2, 0}, 0);
             s.AddSegment({2, 2, 0}, {0, 0, 0}, 0);
         },
         0},
        {"two squares sharing a corner: the sharpest turn and ties by length",
         [](TList_Line3D& s) {
             // Both squares pass through (5, 5), so several segments start there. The pair between
             // (5, 5) and (7, 5) meets only its own reverse at (7, 5) and is pruned.
             AddRectEdges(s, 0, 0, 5, 5);
             AddRectEdges(s, 5, 5, 9, 9);
             s.AddSegment({5, 5, 0}, {9, 5, 0}, 0);
             s.AddSegment({5, 5, 0}, {7, 5, 0}, 0);
             s.AddSegment({7, 5, 0}, {5, 5, 0}, 0);
         },
         2},
        {"a square given twice and one reversed",
         [](TList_Line3D& s) {
             // The second copy lies at Z 1. Its ends coincide with the first in plan, where the
             // chaining compares them, while AllRings uses Point3DEqualEps when it removes
             // segments.
             AddRectEdges(s, 0, 0, 3, 3);
             AddRectEdges(s, 0, 0, 3, 3, 1);
             AddRectEdges(s, 3, 0, 0, 3);
         },
         3},
        {"segments with a point not finite are asked every time",
         [](TList_Line3D& s) {
             AddRectEdges(s, 0, 0, 2, 2);
             // No segment ends at the infinite point, so this one is pruned and must not disturb
             // the squares. At 1e16 doubles are 2 apart, so a side of 8 is still held exactly.
             s.AddSegment({std::numeric_limits<double>::infinity(), 0, 0}, {0, 0, 0}, 0);
             AddRectEdges(s, 1e16, 0, 1e16 + 8, 8);
         },
         2},
        {"nothing", [](TList_Line3D&) {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TList_Line3D segs;
        c.Make(segs);
        const std::vector<double> want = AllRings(segs, ChainAskingEverySegment);
        EXPECT_TRUE(SameBits(AllRings(segs, ChainSegmentsToRing), want));
        // Each ring ends in one NaN, so counting them gives the number of rings. This pins the
        // reference as well: two functions that agreed on a wrong count would still fail.
        EXPECT_EQ(static_cast<size_t>(std::count_if(want.begin(), want.end(), [](double v) { return std::isnan(v); })),
                  c.Rings);
    }
    // A band cut by many lines, as the wind areas are: every cut's segment
    // soup chains as before.
    TList_Face3D work;
    TList_Point3D band = FaceOf({{0, 0}, {400, 0}, {400, 120}, {220, 160}, {0, 120}});
    // The edges get 10 to 14 in ring order: bottom, right, right slope, left slope, left. The
    // modulo gives a repeated closing point the tag of the first edge.
    for (int32_t i = 0; i < band.Count(); ++i) band.Tags()[i] = 10 + i % 5;
    work.AddPoints(band, 0);
    // Five of these make a new piece boundary: 50, 130, 220, 310 and 175.5. The cut at 220 passes
    // through the peak of the band, and 399.99999999 is 1e-8 short of its right side.
    const std::vector<double> at = {50.0, 50.0, 130.0, 220.0, 0.0, 310.0, 399.99999999, 175.5};
    for (double a : at) {
        TList_Line3D segs;
        for (int32_t f = 0; f < work.Count(); ++f) {
            const TList_Point3D& face = work.Face(f);
            for (int32_t k = 0; k + 1 < face.Count(); ++k) segs.AddSegment(face.Items()[k], face.Items()[k + 1], 0);
        }
        // The cut goes in both ways so that the pieces on either side can close along it. Its
        // height of 200 clears the peak at 160.
        segs.AddSegment({a, 0, 0}, {a, 200, 0}, 0);
        segs.AddSegment({a, 200, 0}, {a, 0, 0}, 0);
        // Chaining joins segments only at their ends, so edges and cut must first be split where
        // they cross.
        segs.SplitAtCrossings3D(0);
        EXPECT_TRUE(SameBits(AllRings(segs, ChainSegmentsToRing), AllRings(segs, ChainAskingEverySegment))) << a;
        // work is cut in place, so each later round starts from the pieces of all the cuts before
        // it.
        CutFacesByLine(work, {a, -1000, 0}, {a, 1000, 0}, 7, 8, work);
    }
    // Edges along a cut take the cut's tags, the others the tag of the
    // band's edge they lie on.
    for (int32_t f = 0; f < work.Count(); ++f) {
        const TList_Point3D& r = work.Face(f);
        for (int32_t i = 0; i + 1 < r.Count(); ++i) {
            const TPoint3D p = r.Items()[i], q = r.Items()[i + 1];
            // X = 0 and X = 400 are the band's own sides, which keep their tags even where a cut
            // fell on them.
            const bool onCut = p.X == q.X && p.X > 0 && p.X < 400;
            // The slopes meet at X = 220, which is also a cut, so no edge spans it: those up to
            // 220 came from the left slope with 13, the rest from the right one with 12.
            int32_t want = 0;
            if (p.Y == 0 && q.Y == 0) want = 10;
            else if (p.X == 400 && q.X == 400) want = 11;
            else if (p.X == 0 && q.X == 0) want = 14;
            else if (!onCut) want = std::fmax(p.X, q.X) <= 220 ? 13 : 12;
            if (onCut) EXPECT_TRUE(r.Tags()[i] == 7 || r.Tags()[i] == 8) << p.X;
            else EXPECT_EQ(r.Tags()[i], want) << p.X << "," << p.Y << " " << q.X << "," << q.Y;
        }
    }
    // Six pieces: the repeated cut, the one on the edge and the one within
    // the tolerance of it add none.
    EXPECT_EQ(work.Count(), 6);
}

TEST_F(PolygonCuttingTest, PolygonToFaceListOfAFigureEight) {
    const TestRing eight = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};  // right loop clockwise, left counter-clockwise
    TList_Face3D f;
    ASSERT_TRUE(PolygonToFaceList(1, FaceOf(eight), f));
    ASSERT_EQ(f.Count(), 1);
    // The strokes cross at (5, 5). The left loop (0, 0), (5, 5), (0, 10) has area 10 * 5 / 2 = 25,
    // and the positive sign shows it runs counter-clockwise. The clockwise right loop is not in
    // the result.
    EXPECT_NEAR(ShoelaceSigned(RingOf(f.Face(0))), 25, 1e-9);
    EXPECT_TRUE(EvenOddInside(RingOf(f.Face(0)), 2, 5));
    EXPECT_FALSE(EvenOddInside(RingOf(f.Face(0)), 8, 5));
    TList_Point3D two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_FALSE(PolygonToFaceList(1, two, f));
}

// The label point of a face without a reflex corner is the one the convex
// split gives, bit for bit: clockwise and anticlockwise, open and closed,
// with duplicate and nearly collinear points, thin, turned and degenerate
// faces, and faces with a reflex corner for comparison.
TEST_F(PolygonCuttingTest, LabelPointOfConvexFacesIsTheSplitOne) {
    auto bySplit = [](const TList_Point3D& Poly) {
        TList_Face3D pieces;
        pieces.AddPoints(Poly, 0);
        pieces.SplitConvex();
        // Starts as a box of no size at the origin. A piece without width and height never beats
        // it, so a face that is a single point gives (0, 0).
        TBox3D best{};
        for (int32_t i = 0; i < pieces.Count(); ++i) {
            const TList_Point3D& f = pieces.Face(i);
            TBox3D b;
            Box3DInit(b);
            Box3DExtend(b, f.Items(), f.Count() - 1);
            const double bw = std::fabs(best.Max.X - best.Min.X), pw = std::fabs(b.Max.X - b.Min.X);
            const double bh = std::fabs(best.Max.Y - best.Min.Y), ph = std::fabs(b.Max.Y - b.Min.Y);
            // The widest box wins and height decides only between exactly equal widths. Both tests
            // are strict, so the first piece is kept on a full tie.
            if (bw < pw || (bw == pw && bh < ph)) best = b;
        }
        return TPoint2D{(best.Min.X + best.Max.X) / 2, (best.Min.Y + best.Max.Y) / 2};
    };
    const double e = 1e-7;
    const TestRing rings[] = {
        Rect(0.1, 0.3, 1820.7, 910.9),
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}},  // clockwise
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{0, 0}, {10, e}, {20, 0}, {20, 10}, {0, 10}},   // a hair outward
        {{0, 0}, {10, -e}, {20, 0}, {20, 10}, {0, 10}},  // a hair inward
        {{0, 0}, {5, 3}, {1, 8}},
        {{0, 0}, {1e5, 1}, {1e5 + 1, 2}, {1, 1}},
        {{3, 3}, {3, 3}, {3, 3}},
        {{0, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
        {{0, 0}, {10, 5}, {20, 0}, {20, 10}, {0, 10}},
    };
    for (size_t i = 0; i < std::size(rings); ++i) {
        SCOPED_TRACE(i);
        for (bool closed : {false, true}) {
            TList_Point3D poly = FaceOf(rings[i]);
            if (closed) poly.AddPoint(rings[i][0].x, rings[i][0].y, 0, 0);
            TPoint2D c;
            PolygonLabelPoint(poly, c);
            const TPoint2D want = bySplit(poly);
            EXPECT_EQ(std::memcmp(&c, &want, sizeof c), 0) << c.X << " " << c.Y << " / " << want.X << " " << want.Y;
        }
    }
}

TEST_F(PolygonCuttingTest, LabelPointAndHelpers) {
    TPoint2D c;
    // an L whose bottom bar (20 wide) is wider than its upright (10 wide)
    PolygonLabelPoint(FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), c);
    // The bar spans X 0 to 20 and Y 0 to 10, which puts its centre at (10, 5).
    EXPECT_DOUBLE_EQ(c.X, 10);
    EXPECT_DOUBLE_EQ(c.Y, 5);
    PolygonBoxCenter(FaceOf(Rect(2, 4, 6, 10)), c);
    EXPECT_EQ(c.X, 4);
    EXPECT_EQ(c.Y, 7);
    TList_Face3D nested;
    nested.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    nested.AddPoints(FaceOf(Rect(3, 3, 6, 6)), 0);
    // The answers seen here are 3 for inside, 0 for outside and 2 for on an edge. The point (3, 4)
    // lies on the left side of the inner square, and that counts before the parity of the faces.
    EXPECT_EQ(PointInFaceList(nested, 1, 1), 3);
    EXPECT_EQ(PointInFaceList(nested, 4, 4), 0);  // parity: inside two faces
    EXPECT_EQ(PointInFaceList(nested, 3, 4), 2);
    const TList_Point3D sq = FaceOf(Rect(0, 0, 10, 10));
    EXPECT_TRUE(SegmentCrossesPolygon({-5, 5, 0}, {5, 5, 0}, sq));
    // Both ends are inside and no edge is touched, yet this counts as crossing. An empty polygon
    // is crossed by nothing.
    EXPECT_TRUE(SegmentCrossesPolygon({2, 2, 0}, {3, 3, 0}, sq));
    EXPECT_FALSE(SegmentCrossesPolygon({20, 2, 0}, {30, 3, 0}, sq));
    EXPECT_FALSE(SegmentCrossesPolygon({2, 2, 0}, {3, 3, 0}, TList_Point3D()));
}

}  // namespace

}  // namespace polygon_cutting_test
