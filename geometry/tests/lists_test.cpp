/*
 * Checks the number and point lists: growth, editing, geometry on rings, and the stream form.
 * Capacities are compared as well as contents, so a change in the growth rule fails here even when
 * the items stay right. Expected stream bytes are put together from the layout helpers instead of
 * being saved and read back, which keeps a matching error in writer and reader from passing.
 * Out-of-range edits are ignored, while a bad read index, too few distances and damaged streams
 * raise exceptions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/tests/layout_bytes.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

// Works for any list with a SaveToStream and returns the exact bytes written.
template <class L>
std::string Saved(const L& list) {
    TMemoryStream m;
    list.SaveToStream(m);
    return m.Bytes();
}

TEST(ListCapacity, StepTable) {
    // The argument is the count already held and the result has room for at least one more, so 3
    // gives 4 but 4 gives 8. The steps widen with size: 4 to 8, 32 to 48, 96 to 128.
    const int32_t cases[][2] = {{0, 4}, {3, 4}, {4, 8}, {11, 12}, {12, 16}, {31, 32}, {32, 48}, {69, 80}, {70, 96}, {96, 128}};
    for (const auto& c : cases) EXPECT_EQ(ListCapacityFor(c[0]), c[1]) << c[0];
    // The next step would not fit in an Int32; it must raise instead of wrapping to a negative
    // capacity.
    EXPECT_THROW(ListCapacityFor(INT32_MAX), EIntOverflow);
}

TEST(NumberLists, GrowthInsertDeleteRotate) {
    TList_Longint l;
    EXPECT_EQ(l.Capacity(), 0);
    l.Add(1);
    EXPECT_EQ(l.Capacity(), 4);
    l.AddArray({2, 3, 4});
    EXPECT_EQ(l.Capacity(), 4);  // grows only when Capacity < Count + n
    l.Add(5);
    EXPECT_EQ(l.Capacity(), 8);
    // Count is the last valid place to insert, so Count + 1 and -1 do nothing. The same goes for
    // deleting at Count or at -1.
    l.Insert(l.Count() + 1, 9);
    l.Insert(-1, 9);
    EXPECT_EQ(l.Count(), 5);
    l.Delete(5);
    l.Delete(-1);
    EXPECT_EQ(l.Count(), 5);
    l.RotateStart(0);
    l.RotateStart(5);
    // Starts 0 and 5 leave the five items alone. Start 2 moves 1 and 2 behind the rest, giving 3 4
    // 5 1 2.
    l.RotateStart(2);
    EXPECT_EQ((std::vector<int32_t>(l.Items(), l.Items() + 5)), (std::vector<int32_t>{3, 4, 5, 1, 2}));
    l.Delete(0);
    EXPECT_EQ(l.Capacity(), 8);  // Delete never shrinks
    l.Insert(l.Count(), 7);       // Insert(Count) appends
    EXPECT_EQ(l[l.Count() - 1], 7);
    l.Reverse();
    EXPECT_EQ(l[0], 7);
    EXPECT_EQ(l.IndexOf(5), 3);  // 7 2 1 5 4
    EXPECT_EQ(l.IndexOf(42), -1);
    EXPECT_THROW(l.GetItem(l.Count()), ERangeError);
    TList_Longint empty, target{1, 2};
    target.Assign(empty);
    // Assigning an empty list also gives the storage back, unlike loading a count of zero from a
    // stream, which keeps the capacity.
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.Capacity(), 0);
    // The source lies in the list's own storage. Ten items do not fit in a capacity of 8, so the
    // storage is replaced during the call and the source must not be read from a released block.
    l.AddArray(l.Items(), l.Count());  // own contents
    EXPECT_EQ(l.Count(), 10);
}

TEST(NumberLists, DoubleIndexOfIsExact) {
    TList_Double d{0.1, 0.3};
    // In doubles 0.1 + 0.2 is slightly above 0.3, and the search has no tolerance to bridge that.
    EXPECT_EQ(d.IndexOf(0.1 + 0.2), -1);
    EXPECT_EQ(d.IndexOf(0.3), 1);
}

TEST(NumberLists, StreamFormMatchesTheLayout) {
    TList_Longint l{1, -2};
    EXPECT_EQ(Saved(l), I32(2) + I32(1) + I32(-2));
    TList_Double d{1.5};
    EXPECT_EQ(Saved(d), I32(1) + F64(1.5));
    EXPECT_EQ(Saved(TList_Double()), I32(0));

    // The count takes 4 bytes and three doubles take 24, so reading stops at 28 and the tail is
    // left for whatever follows in the stream.
    TMemoryStream in(I32(3) + F64(1) + F64(-2.5) + F64(1e300) + "tail");
    TList_Double r;
    r.LoadFromStream(in);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r[1], -2.5);
    EXPECT_EQ(r.Capacity(), 4);
    EXPECT_EQ(in.Position(), 28);  // consumes exactly its bytes
    TMemoryStream zero(I32(0));
    r.LoadFromStream(zero);
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(r.Capacity(), 4);
}

TEST(NumberLists, DamagedStreamsAreRejected) {
    // In turn: no count at all, a negative count, fewer values than promised, and a count whose
    // doubles would need about 16 GB. The last must also end in a read error and not in a failed
    // allocation.
    const std::string bad[] = {"", I32(-1), I32(3) + F64(1), I32(0x7FFFFFFF)};
    for (const auto& b : bad) {
        TMemoryStream in(b);
        TList_Double r{9};
        EXPECT_THROW(r.LoadFromStream(in), EReadError);
    }
}

// A positive distance moves an edge to the right of its direction: outward on a counter-clockwise
// ring, inward on a clockwise one. There is one distance per edge, four for five points, and the
// closing point follows the first. In the third case just the bottom edge moves, so its two
// corners drop to y = -1 and the others stay.
TEST(PointList2D, InflateSquare) {
    const TPoint2D ccw[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    struct {
        bool clockwise;
        std::vector<double> d;
        std::vector<TPoint2D> want;
    } cases[] = {
        {false, {1, 1, 1, 1}, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}},
        {true, {1, 1, 1, 1}, {{1, 1}, {1, 9}, {9, 9}, {9, 1}, {1, 1}}},
        {false, {1, 0, 0, 0}, {{0, -1}, {10, -1}, {10, 10}, {0, 10}, {0, -1}}},
    };
    for (const auto& c : cases) {
        TList_Point2D l(ccw, 5);
        if (c.clockwise) l.Reverse();
        l.InflateAry(c.d);
        ASSERT_EQ(l.Count(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(l.Items()[i].X, c.want[i].X, 1e-12) << i;
            EXPECT_NEAR(l.Items()[i].Y, c.want[i].Y, 1e-12) << i;
        }
    }
    TList_Point2D l(ccw, 5);
    // Three distances for four edges are refused before any point is moved, as the comparison
    // after the second attempt shows.
    EXPECT_THROW(l.InflateAry(std::vector<double>{1, 1, 1}), EListError);
    try {
        l.InflateAry(std::vector<double>{1});
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "引き数エラー: TList_Point2D.InflateAry(稜線数未満)");
    }
    EXPECT_TRUE(l.Equals(TList_Point2D(ccw, 5)));  // unchanged after the error
    TList_Point2D open{{0, 0}, {10, 0}, {10, 10}};
    // A chain whose ends differ is left as it is, and even an empty set of distances raises
    // nothing for it.
    open.InflateAry(std::vector<double>{});
    EXPECT_EQ(open.Items()[1].X, 10);
}

TEST(PointList2D, StraightThroughVertexAndRemoveCollinear) {
    TList_Point2D l{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    TList_Point2D copy;
    copy.Assign(l);
    copy.InflateAry(1.0);
    EXPECT_EQ(copy.Items()[1].X, 5);  // parallel edges: keeps its position
    EXPECT_EQ(copy.Items()[1].Y, 0);
    // Without this step the point at x = 5 would stay on y = 0 while the corners beside it move
    // down, leaving a dent in the offset ring. Once it is removed the same offset gives a plain
    // square.
    l.RemoveCollinear();
    EXPECT_TRUE(l.Equals(TList_Point2D{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    l.InflateAry(1.0);
    EXPECT_TRUE(l.Equals(TList_Point2D{{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}));

    // The start vertex itself lies in the middle of an edge. Removing it means a new start and a
    // new closing point: the ring now begins at (0, 0), the vertex that came before the old
    // closing point.
    TList_Point2D start{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}};
    start.RemoveCollinear();
    EXPECT_TRUE(start.Equals(TList_Point2D{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    TList_Point2D four{{5, 0}, {10, 0}, {0, 0}, {5, 0}};  // Count 4: start vertex kept
    four.RemoveCollinear();
    EXPECT_EQ(four.Items()[0].X, 5);
}

TEST(PointList2D, DuplicatesSortRotateFind) {
    const TPoint2D p[] = {{0, 0}, {0, 0}, {5, 0}};
    const int32_t t[] = {1, 2, 3};
    TList_Point2D d(p, t, 3);
    d.RemoveDuplicates();
    ASSERT_EQ(d.Count(), 2);
    // Of two equal neighbours the later tag survives: tags 1 2 3 become 2 3.
    EXPECT_EQ(d.Tags()[0], 2);
    EXPECT_EQ(d.Tags()[1], 3);

    TList_Point2D s{{3, 0}, {1, 0}, {2, 0}};
    // Orders the points by their projection on the direction (1, 0), which here is simply X.
    s.SortAlongDirection(false, 1, 0);
    EXPECT_EQ(s.Items()[0].X, 1);
    EXPECT_EQ(s.Items()[2].X, 3);
    EXPECT_EQ(s.Capacity(), 4);
    TList_Point2D m{{1, 0}, {1, 5}, {0, 0}};
    m.Tags()[1] = 8;
    // With true, points with the same projection become one even when they lie apart: (1, 0) and
    // (1, 5) both project to 1.
    m.SortAlongDirection(true, 1, 0);
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Items()[1].Y, 0);  // the first met survives
    EXPECT_EQ(m.Tags()[1], 8);     // and takes the other's tag for its 0

    TList_Point2D r{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}};  // a b c d a
    // A closed ring is turned without its doubled point: the old closing a is dropped, and the new
    // start c is repeated at the end.
    r.RotateStart(2);
    EXPECT_TRUE(r.Equals(TList_Point2D{{2, 0}, {3, 0}, {0, 0}, {1, 0}, {2, 0}}));
    // The last index is the closing point, the same place as the start, so nothing moves.
    r.RotateStart(r.Count() - 1);
    EXPECT_EQ(r.Items()[0].X, 2);

    TList_Point2D f{{0, 0}, {2, 0}, {0, 2}};
    int32_t idx;
    EXPECT_TRUE(f.FindNear(idx, 0, 0, 0));
    EXPECT_EQ(idx, 0);
    // All three points are the square root of 2 away from (1, 1) and so within 5; the last of them
    // is returned.
    EXPECT_TRUE(f.FindNear(idx, 1, 1, 5));
    EXPECT_EQ(idx, 2);  // two at the same distance: the higher index
    EXPECT_FALSE(f.FindNear(idx, 10, 10, 1));
    EXPECT_EQ(idx, -1);
    // No points may come with a null pointer; the result is 3, the count as it stands.
    EXPECT_EQ(f.AddPoints(nullptr, 0), 3);
    EXPECT_EQ(f.Count(), 3);
}

TEST(PointList2D, StreamForm) {
    const TPoint2D p[] = {{1, 2}, {-3, 4.5}};
    const int32_t t[] = {7, -1};
    TList_Point2D l(p, t, 2);
    // All coordinates come first and all tags after them; the tags are not mixed in with their
    // points.
    const std::string want = I32(2) + F64(1) + F64(2) + F64(-3) + F64(4.5) + I32(7) + I32(-1);
    EXPECT_EQ(Saved(l), want);
    EXPECT_EQ(Saved(TList_Point2D()), I32(0));
    TMemoryStream in(want);
    TList_Point2D r;
    r.LoadFromStream(in);
    EXPECT_TRUE(r.Equals(l));
    EXPECT_EQ(r.Tags()[1], -1);
    // Two bytes short cuts into the last tag, so the coordinates are complete and the load must
    // still fail.
    TMemoryStream shortIn(want.substr(0, want.size() - 2));
    EXPECT_THROW(r.LoadFromStream(shortIn), EReadError);
}

TEST(PointList3D, OffsetKeepsHeightsAndClosureNeedsZ) {
    TList_Point3D l{{0, 0, 5}, {10, 0, 5}, {10, 10, 7}, {0, 10, 7}, {0, 0, 5}};
    l.InflateAry2D3(1.0);
    EXPECT_TRUE(l.Equals(TList_Point3D{{-1, -1, 5}, {11, -1, 5}, {11, 11, 7}, {-1, 11, 7}, {-1, -1, 5}}));
    // The ends agree in X and Y but not in height, 5 against 6, so this is not a closed ring and
    // the offset leaves it alone.
    TList_Point3D open{{0, 0, 5}, {10, 0, 5}, {10, 10, 7}, {0, 0, 6}};
    open.InflateAry2D3(1.0);
    EXPECT_EQ(open.Items()[0].X, 0);
    try {
        TList_Point3D c{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
        c.InflateAry2D3(std::vector<double>{1, 1});
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "引き数エラー: TList_Point3D.InflateAry2D3(稜線数未満)");
    }
}

TEST(PointList3D, CollinearFindExtentSelfIntersects) {
    TList_Point3D c{{0, 0, 0}, {5, 0, 1}, {10, 0, 1}};
    c.RemoveCollinear();
    EXPECT_EQ(c.Count(), 3);  // a rising edge and a level one are not collinear
    TList_Point3D f{{0, 0, 100}};
    int32_t idx;
    // The search works in plan: the point is 100 up and is still found within a reach of 1.
    EXPECT_TRUE(f.FindNear(idx, 0, 0, 1));
    TList_Point3D e{{1, 2, 3}, {-1, 5, 0}};
    TBox3D b;
    e.Extent(b);
    EXPECT_EQ(b.Min.X, -1);
    EXPECT_EQ(b.Min.Y, 2);
    EXPECT_EQ(b.Min.Z, 0);
    EXPECT_EQ(b.Max.X, 1);
    EXPECT_EQ(b.Max.Y, 5);
    EXPECT_EQ(b.Max.Z, 3);
    // An empty list gives an inside-out box, Min at the top and Max at the bottom of the range, so
    // it has to be checked before its size is used.
    TList_Point3D().Extent(b);
    EXPECT_EQ(b.Min.X, 2147483647.0);
    EXPECT_EQ(b.Max.Z, -2147483647.0);

    // In order: a plain square, a bow tie whose diagonals cross at (5, 5), a ring with a doubled
    // corner and one that touches itself. Both the zero-length edge and the touch count as
    // crossing.
    struct {
        std::vector<TPoint3D> ring;
        bool crosses;
    } cases[] = {
        {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false},
        {{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {10, 10, 0}, {0, 10, 0}, {5, 0, 0}, {0, 0, 0}}, true},  // vertex on an edge
    };
    for (const auto& k : cases) {
        TList_Point3D r(k.ring.data(), static_cast<int32_t>(k.ring.size()));
        EXPECT_EQ(r.SelfIntersects(), k.crosses);
    }
    TList_Point3D l;
    const TPoint2D p2[] = {{1, 2}, {3, 4}};
    // The 2D points all get the one height given, and tag 0.
    l.AddPoints2D(p2, 2, 2.5);
    EXPECT_EQ(l.Items()[1].Z, 2.5);
    EXPECT_EQ(l.Tags()[1], 0);
}

TEST(PointList3D, StreamForm) {
    const TPoint3D p[] = {{1, 2, 3}};
    const int32_t t[] = {5};
    TList_Point3D l(p, t, 1);
    EXPECT_EQ(Saved(l), I32(1) + F64(1) + F64(2) + F64(3) + I32(5));
}

}  // namespace
