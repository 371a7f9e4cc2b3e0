/*
 * Checks segment, range and angle helpers and the boolean operations on closed polygons, with op 1
 * for the common part, 2 for A minus B and 3 for the union. Poly_Boolean leaves its result rings
 * in shared work storage, counts them in gPolyWorkCount and hands them out through Poly_GetP; the
 * tests copy them from there. The results are held against hand-worked rings, against the general
 * face combine and against area and point tests written here. The fixture switches the global
 * ZeroEps for each test and puts it back, and frees the work storage at the end.
 */
#include "core/shapes/polygon_boolean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

using Ring = std::vector<TPoint2D>;  // closed

// Counter-clockwise for x1 < x2 and y1 < y2. The first point is repeated at the end, so there are
// five points and four edges, and calls that want edges are given 4.
Ring Square(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}; }

// Independent references written here: shoelace area and even-odd test.
double Shoelace(const Ring& r) {
    double s = 0;
    // Since the ring is closed, the last pair is the edge back to the start. The sum is positive
    // for counter-clockwise, so a ring returned the wrong way round fails an area check as well.
    // Writing i + 1 < size keeps an empty ring out of the loop, where size - 1 would wrap around.
    for (size_t i = 0; i + 1 < r.size(); ++i) s += r[i].X * r[i + 1].Y - r[i + 1].X * r[i].Y;
    return s / 2;
}
bool EvenOdd(const Ring& r, double x, double y) {
    bool in = false;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        const TPoint2D a = r[i], b = r[i + 1];
        // Counts the edges crossed by a ray going right from the point. A corner at the height y
        // belongs to one side only, so it is not counted twice, and a horizontal edge never passes
        // the first test, which keeps the divisor from being zero.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

struct Store {
    // Frees the result rings when the test object goes away, also when an ASSERT has left the test
    // early.
    ~Store() { Poly_FreeWork(); }
};

class PolygonBooleanTest : public testing::Test {
protected:
    // Taken while the fixture is constructed, before SetUp changes the global; TearDown needs the
    // old value.
    Extended saved = ZeroEps;
    void SetUp() override { UseEditingZeroEps(); }
    void TearDown() override { ZeroEps = saved; }
    Store store;
};

TEST_F(PolygonBooleanTest, SegCross) {
    TPoint2D c;
    EXPECT_EQ(Seg_Cross({0, 0}, {10, 0}, {5, -5}, {5, 5}, c), 3);
    EXPECT_EQ(c.X, 5);
    EXPECT_EQ(c.Y, 0);
    // The crossing at x = 15 lies on the second segment but past the end of the first, giving 2
    // and not 3.
    EXPECT_EQ(Seg_Cross({0, 0}, {10, 0}, {15, -5}, {15, 5}, c), 2);
    EXPECT_EQ(Seg_Cross({0, 0}, {10, 0}, {0, 1}, {10, 1.005}, c), -1);
    EXPECT_EQ(c.X, 0);
    EXPECT_EQ(c.Y, 0);
    EXPECT_EQ(Seg_Cross({0, 0}, {0.00005, 10}, {-5, 5}, {5, 5}, c), 3);
    EXPECT_EQ(c.X, 0);  // treated as the line x = 0
    EXPECT_FALSE(Seg_CrossProper({0, 0}, {10, 0}, {10, -5}, {10, 5}));
    EXPECT_TRUE(Seg_CrossProper({0, 0}, {10, 10}, {0, 10}, {10, 0}));
}

TEST_F(PolygonBooleanTest, SlopesAndRanges) {
    EXPECT_DOUBLE_EQ(SlopeLength({0, 0}, {10, 0}, 10, 0, 0), 10);
    // The run of 400 and rise of 300 give a slope length of 500, so a length of 10 grows to 10 *
    // 500 / 400 = 12.5.
    EXPECT_DOUBLE_EQ(SlopeLength({0, 0}, {400, 0}, 10, 0, 300), 12.5);
    EXPECT_FALSE(Range_Relation(0x08, 10, 5, 15, 5, 0));
    EXPECT_TRUE(Range_Relation(0x08, 10, 5, 15, 5, 0.001));
    EXPECT_TRUE(Range_Relation(0x08, 7, 0, 10, 5, 0));
    EXPECT_TRUE(Val_Range(0x80, 10, 0, 12, 4, 0));
    EXPECT_FALSE(Val_Range(0x80, 10, 0, 16, 6, 0));
    double top, bottom;
    TPoint2D c;
    int32_t kind;
    // The first member is 300 deep below 3000 and spans 2700 to 3000, the second 150 deep below
    // 2800 and spans 2650 to 2800, so they meet in height; top and bottom are those of the first.
    EXPECT_TRUE(Seg_CrossInHeight({0, 0}, {1000, 0}, 300, 3000, 3000, {500, -500}, {500, 500}, 150, 2800, 2800, kind,
                                  c, top, bottom));
    EXPECT_EQ(top, 3000);
    EXPECT_EQ(bottom, 2700);
    // With its top at 2700 the second spans 2550 to 2700 and only touches the first, which does
    // not count; top is then 0.
    EXPECT_FALSE(Seg_CrossInHeightRange({0, 0}, {1000, 0}, 300, 3000, 3000, {500, -500}, {500, 500}, 150, 2700, 2700,
                                        top, bottom));
    EXPECT_EQ(top, 0);
}

TEST_F(PolygonBooleanTest, PointInsideAndAngles) {
    const Ring sq = Square(0, 0, 1000, 1000);
    // For this square the answer is 3 inside, 2 on an edge, 1 on a corner and 0 outside. The count
    // is the number of edges, without the closing point.
    EXPECT_EQ(Poly_PointInside({500, 500}, sq.data(), 4), 3);
    EXPECT_EQ(Poly_PointInside({500, 0}, sq.data(), 4), 2);
    EXPECT_EQ(Poly_PointInside({0, 0}, sq.data(), 4), 1);
    EXPECT_EQ(Poly_PointInside({5000, 500}, sq.data(), 4), 0);
    // A footprint turned 30 degrees: points far out, also on the lines of its
    // edges (those edges drop out of the sum), just outside, on it and in it.
    const double c = std::cos(3.14159265358979323846 / 6), s = std::sin(3.14159265358979323846 / 6);
    Ring turned;
    for (const TPoint2D& p : sq) turned.push_back({100000 + p.X * c - p.Y * s, 50000 + p.X * s + p.Y * c});
    // along is the whole first edge as a vector, 1000 long, so adding a multiple of it to edge
    // gives points on that edge's line, 3 * along being 2000 past its far end.
    const TPoint2D edge = turned[0], along{turned[1].X - turned[0].X, turned[1].Y - turned[0].Y};
    struct {
        TPoint2D P;
        int Want;
    } const cases[] = {{{100000 + 40 * along.X, 50000 + 40 * along.Y}, 0},
                       {{edge.X - 25 * along.X, edge.Y - 25 * along.Y}, 0},
                       {{edge.X + 3 * along.X, edge.Y + 3 * along.Y}, 0},
                       {{-900000, 50000}, 0},
                       {{100000 - 300, 50000}, 0},
                       {{(turned[0].X + turned[1].X) / 2, (turned[0].Y + turned[1].Y) / 2}, 2},
                       {{(turned[0].X + turned[2].X) / 2, (turned[0].Y + turned[2].Y) / 2}, 3}};
    for (const auto& k : cases) EXPECT_EQ(Poly_PointInside(k.P, turned.data(), 4), k.Want) << k.P.X << " " << k.P.Y;
    // A tiny negative angle is left alone, while -0.1 is moved up by a full turn and then cut to
    // eleven decimals.
    EXPECT_EQ(NormAngle(-0.000005), -0.000005);
    EXPECT_DOUBLE_EQ(NormAngle(-0.1), TruncTo11(2 * 3.14159265358979323846 - 0.1));
    EXPECT_NEAR(NormAngle(7), 7 - 2 * 3.14159265358979323846, 1e-10);
    EXPECT_EQ(NormAngle(2 * 3.14159265358979323846), 0);
    EXPECT_DOUBLE_EQ(TruncTo11(0.123456789019), 0.12345678901);
    EXPECT_DOUBLE_EQ(TruncTo11(-0.123456789019), -0.12345678901);
    const Ring small = Square(200, 200, 400, 400), far = Square(3000, 0, 4000, 1000);
    // Here the count includes the closing point, 5 for a square, unlike the 4 given to
    // Poly_PointInside.
    EXPECT_EQ(Poly_OverlapSingle(sq.data(), 5, sq.data(), 5), 255);
    EXPECT_EQ(Poly_OverlapSingle(sq.data(), 5, far.data(), 5), 0);
    EXPECT_EQ(Poly_OverlapSingle(sq.data(), 5, small.data(), 5), 255);
}

// Points farther than 1,000 units from every edge of rings of plan size: a
// column square, a U whose notch holds a point on its inner edges' lines,
// the same square run clockwise and twice round. By hand: inside 3, in the
// notch 0, twice round 1 (a winding of 2).
TEST_F(PolygonBooleanTest, PointInsideRingsSeenFromClearOfTheirEdges) {
    const Ring column = Square(-5250, -5250, 5250, 5250);
    const Ring u = {{0, 0},         {30000, 0},     {30000, 30000}, {20000, 30000}, {20000, 10000},
                    {10000, 10000}, {10000, 30000}, {0, 30000},     {0, 0}};
    Ring clockwise(column.rbegin(), column.rend()), twice = column;
    // The second lap skips its first point, which the first lap already ends on; nine points make
    // eight edges.
    twice.insert(twice.end(), column.begin() + 1, column.end());
    struct {
        const Ring* R;
        TPoint2D P;
        int Want;
    } const cases[] = {{&column, {0, 0}, 3},    {&column, {1200, -3000}, 3}, {&clockwise, {0, 0}, 3},
                       {&twice, {0, 0}, 1},     {&u, {15000, 20000}, 0},     {&u, {15000, 5000}, 3},
                       {&u, {25000, 20000}, 3}, {&u, {15000, 30000}, 0},     {&u, {5000, 10000}, 3}};
    for (const auto& k : cases)
        EXPECT_EQ(Poly_PointInside(k.P, k.R->data(), static_cast<int32_t>(k.R->size()) - 1), k.Want)
            << k.P.X << " " << k.P.Y << " of a ring of " << k.R->size() - 1 << " edges";
}

TEST_F(PolygonBooleanTest, BooleanOfTwoSquares) {
    // The squares share a 5 by 5 corner: common 25, union 100 + 100 - 25 = 175, difference 100 -
    // 25 = 75.
    const Ring a = Square(0, 0, 10, 10), b = Square(5, 5, 15, 15);
    struct {
        uint8_t op;
        double area;
        int corners;
    } cases[] = {{1, 25, 4}, {3, 175, 8}, {2, 75, 6}};
    for (const auto& c : cases) {
        ASSERT_EQ(Poly_Boolean(a.data(), 4, b.data(), 4, c.op), 1) << (int)c.op;
        std::vector<TPoint2D> pts;
        int32_t high;
        Poly_GetP(1, pts, high);
        // high is the index of the closing point, so it equals the number of corners and pts holds
        // one entry more.
        EXPECT_EQ(high, c.corners);
        EXPECT_NEAR(Shoelace(pts), c.area, 1e-9);
    }
    EXPECT_THROW(Poly_Boolean(a.data(), 4, b.data(), 4, 4), Exception);
    EXPECT_THROW(Poly_Boolean(a.data(), 2, b.data(), 4, 1), Exception);
    // Filled beforehand to show that a failing call leaves the caller's vector as it was.
    std::vector<TPoint2D> pts{{1, 1}};
    int32_t high = 7;
    try {
        // Rings are numbered from 1, so this is the first index past the end.
        Poly_GetP(gPolyWorkCount + 1, pts, high);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "配列範囲を超えるIndexでPoly_GetPが呼び出されました");
    }
    EXPECT_EQ(pts.size(), 1u);
    Poly_FreeWork();
    EXPECT_EQ(gPolyWorkCount, 0);
    EXPECT_THROW(Poly_GetP(1, pts, high), Exception);
}

// The result rings of the last boolean operation.
std::vector<Ring> Taken() {
    std::vector<Ring> rings(static_cast<size_t>(gPolyWorkCount));
    for (int32_t r = 0; r < gPolyWorkCount; ++r) {
        int32_t high;
        Poly_GetP(r + 1, rings[static_cast<size_t>(r)], high);
    }
    return rings;
}

// The operation as the face combine gives it: B reversed for the
// difference, union or common part, clockwise rings dropped.
std::vector<Ring> ByFaceCombine(const Ring& a, const Ring& b, uint8_t op) {
    TList_Face3D faces;
    faces.AddFace();
    faces.AddFace();
    faces.Face(0).AddArrays2D(a.data(), nullptr, static_cast<int32_t>(a.size()), 0);
    faces.Face(1).AddArrays2D(b.data(), nullptr, static_cast<int32_t>(b.size()), 0);
    // With B reversed the combine yields A minus B; the flag on the next line is true for the
    // common part alone, so union and difference differ only in this reversal.
    if (op == 2) faces.Face(1).Reverse();
    faces.Combine(op == 1, -1.0L);
    std::vector<Ring> out;
    for (int32_t i = 0; i < faces.Count(); ++i) {
        const TList_Point3D& f = faces.Face(i);
        // For counter-clockwise inputs a clockwise ring is a hole, which the results of
        // Poly_Boolean leave out. The count passed here omits the closing point.
        if (PolygonTurnSign(f.Items(), f.Count() - 1) == -1) continue;
        Ring r;
        for (int32_t k = 0; k < f.Count(); ++k) r.push_back({f.Items()[k].X, f.Items()[k].Y});
        out.push_back(r);
    }
    return out;
}

bool SameRing(const Ring& got, const Ring& want, double eps) {
    // Points are compared in order from the start, so the same outline begun at another corner
    // does not match.
    if (got.size() != want.size()) return false;
    for (size_t k = 0; k < got.size(); ++k)
        if (std::fabs(got[k].X - want[k].X) > eps || std::fabs(got[k].Y - want[k].Y) > eps) return false;
    return true;
}

std::string Show(const std::vector<Ring>& rings) {
    std::string s;
    for (const Ring& r : rings) {
        s += "[";
        for (const TPoint2D& p : r) s += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
        s += "]";
    }
    return s;
}

Ring Stairs() { return {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 30}, {-10, 30}, {-10, 0}, {0, 0}}; }
Ring StairsBelow() { return {{0, -10}, {30, -10}, {30, 20}, {10, 20}, {10, 10}, {0, 10}, {0, -10}}; }

Ring Reversed(Ring r) {
    // Works on its own copy; a closed ring stays closed, as its equal end points change places.
    std::reverse(r.begin(), r.end());
    return r;
}

Ring L20() { return {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 0}}; }

// Hand-worked results: every ring counter-clockwise and closed, starting
// at its first point along A's outline; holes of a difference are dropped.
TEST_F(PolygonBooleanTest, BooleanOfHandWorkedShapes) {
    struct Case {
        const char* what;
        Ring a, b;
        uint8_t op;
        std::vector<Ring> want;
    };
    const Ring sq = Square(0, 0, 10, 10);
    const Case cases[] = {
        {"L common square", L20(), Square(5, 5, 15, 15), 1,
         {{{15, 10}, {10, 10}, {10, 15}, {5, 15}, {5, 5}, {15, 5}, {15, 10}}}},
        {"L union square", L20(), Square(5, 5, 15, 15), 3,
         {{{0, 0}, {20, 0}, {20, 10}, {15, 10}, {15, 15}, {10, 15}, {10, 20}, {0, 20}, {0, 0}}}},
        {"L minus square", L20(), Square(5, 5, 15, 15), 2,
         {{{0, 0}, {20, 0}, {20, 10}, {15, 10}, {15, 5}, {5, 5}, {5, 15}, {10, 15}, {10, 20}, {0, 20}, {0, 0}}}},
        {"hole common", Square(0, 0, 30, 30), Square(10, 10, 20, 20), 1, {Square(10, 10, 20, 20)}},
        {"hole union", Square(0, 0, 30, 30), Square(10, 10, 20, 20), 3, {Square(0, 0, 30, 30)}},
        {"hole difference drops the hole", Square(0, 0, 30, 30), Square(10, 10, 20, 20), 2, {Square(0, 0, 30, 30)}},
        {"shared edge union", sq, Square(10, 0, 20, 10), 3, {Square(0, 0, 20, 10)}},
        {"shared edge common", sq, Square(10, 0, 20, 10), 1, {}},
        {"shared edge difference", sq, Square(10, 0, 20, 10), 2, {sq}},
        {"part of an edge union", sq, Square(10, 5, 20, 15), 3,
         {{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 15}, {10, 15}, {10, 10}, {0, 10}, {0, 0}}}},
        {"part of an edge difference", sq, Square(10, 5, 20, 15), 2, {sq}},
        {"identical common", sq, sq, 1, {sq}},
        {"identical union", sq, sq, 3, {sq}},
        {"identical difference", sq, sq, 2, {}},
        {"disjoint common", sq, Square(30, 0, 40, 10), 1, {}},
        {"disjoint union", sq, Square(30, 0, 40, 10), 3, {sq, Square(30, 0, 40, 10)}},
        {"disjoint difference", sq, Square(30, 0, 40, 10), 2, {sq}},
        // The union runs through the shared corner twice, as one ring.
        {"corner to corner union", sq, Square(10, 10, 20, 20), 3,
         {{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}}},
        {"corner to corner common", sq, Square(10, 10, 20, 20), 1, {}},
        // Two staircases whose common part is two squares meeting at a
        // corner: the common part turns left there, into two rings.
        {"common part touching at a corner", Stairs(), StairsBelow(), 1, {sq, Square(10, 10, 20, 20)}},
    };
    for (const Case& c : cases) {
        const int32_t na = static_cast<int32_t>(c.a.size()) - 1, nb = static_cast<int32_t>(c.b.size()) - 1;
        ASSERT_EQ(Poly_Boolean(c.a.data(), na, c.b.data(), nb, c.op), static_cast<int32_t>(c.want.size())) << c.what;
        const std::vector<Ring> got = Taken();
        bool same = true;
        for (size_t r = 0; r < got.size(); ++r) same = same && SameRing(got[r], c.want[r], 0);
        EXPECT_TRUE(same) << c.what << ": " << Show(got);
        // The face combine the operation is defined by agrees.
        const std::vector<Ring> general = ByFaceCombine(c.a, c.b, c.op);
        ASSERT_EQ(general.size(), got.size()) << c.what << ": " << Show(general);
        // Area alone is compared here, so a ring of the general result may begin at another point.
        for (size_t r = 0; r < got.size(); ++r) EXPECT_NEAR(Shoelace(general[r]), Shoelace(got[r]), 1e-9) << c.what;
    }
}

// Curved shapes with crossings off the integer grid: the rings are those
// of the face combine, point for point, and crossings are exact.
TEST_F(PolygonBooleanTest, BooleanMatchesTheFaceCombineOnCurvedShapes) {
    auto star = [](int n, double cx, double cy, double r0, double ph) {
        Ring r;
        for (int i = 0; i < n; ++i) {
            double t = 2 * 3.14159265358979323846 * i / n;
            // The radius swings between 0.8 and 1.2 times r0 in five waves, and ph shifts them
            // along the outline. Copying the first point afterwards closes the ring exactly, which
            // computing it at a full turn might not.
            double rad = r0 * (1 + 0.2 * std::sin(5 * t + ph));
            r.push_back({cx + rad * std::cos(t), cy + rad * std::sin(t)});
        }
        r.push_back(r.front());
        return r;
    };
    const Ring shapes[][2] = {
        {star(40, 0, 0, 1000, 0.1), star(40, 700, 300, 900, 2.0)},
        {star(60, 0, 0, 100000, 0.4), star(50, 30000, -20000, 90000, 1.1)},
        {star(30, 0, 0, 1000, 0.0), star(30, 0, 0, 600, 1.0)},
        {L20(), star(24, 10, 10, 6, 0.3)},
        {star(300, 0, 0, 100000, 0.2), star(300, 40000, 15000, 90000, 1.3)},
        {Stairs(), StairsBelow()},
        {StairsBelow(), Stairs()},
        // A clockwise ring takes the face combine itself.
        {Reversed(L20()), Square(5, 5, 15, 15)},
    };
    for (const auto& s : shapes)
        for (uint8_t op : {1, 2, 3}) {
            const int32_t na = static_cast<int32_t>(s[0].size()) - 1, nb = static_cast<int32_t>(s[1].size()) - 1;
            Poly_Boolean(s[0].data(), na, s[1].data(), nb, op);
            const std::vector<Ring> got = Taken(), want = ByFaceCombine(s[0], s[1], op);
            ASSERT_EQ(got.size(), want.size()) << (int)op << ": " << Show(got) << " / " << Show(want);
            for (size_t r = 0; r < got.size(); ++r)
                EXPECT_TRUE(SameRing(got[r], want[r], 1e-6)) << (int)op << ": " << Show({got[r]}) << " / " << Show({want[r]});
        }
}

// Difference and union of two 40-point polygons against the even-odd test
// of the inputs on a grid, and areas by inclusion-exclusion.
TEST_F(PolygonBooleanTest, BooleanAgreesWithAnIndependentPointTest) {
    auto star = [](double cx, double cy, double r0, double ph) {
        Ring r;
        for (int i = 0; i < 40; ++i) {
            double t = 2 * 3.14159265358979323846 * i / 40;
            double rad = r0 * (1 + 0.2 * std::sin(5 * t + ph));
            r.push_back({cx + rad * std::cos(t), cy + rad * std::sin(t)});
        }
        r.push_back(r.front());
        return r;
    };
    const Ring a = star(0, 0, 1000, 0.1), b = star(700, 300, 900, 2.0);
    // Indexed by op; slot 0 stays unused.
    double areas[4] = {};
    for (uint8_t op : {1, 2, 3}) {
        int32_t n = Poly_Boolean(a.data(), 40, b.data(), 40, op);
        ASSERT_GE(n, 1);
        std::vector<Ring> rings(n);
        for (int32_t r = 0; r < n; ++r) {
            int32_t high;
            Poly_GetP(r + 1, rings[r], high);
            areas[op] += Shoelace(rings[r]);
        }
        // The first star reaches at most 1200 from the origin, the second at most 700 + 1080 =
        // 1780 in x and 300 + 1080 = 1380 in y, so the grid covers both and a margin around them.
        for (double x = -1300; x <= 2000; x += 37)
            for (double y = -1300; y <= 1500; y += 41) {
                bool ia = EvenOdd(a, x, y), ib = EvenOdd(b, x, y);
                bool want = op == 1 ? (ia && ib) : op == 2 ? (ia && !ib) : (ia || ib);
                bool got = false;
                // Parity is taken over the rings together, so a point covered by two of them would
                // count as outside and fail where inside is wanted.
                for (const Ring& r : rings) got = got != EvenOdd(r, x, y);
                ASSERT_EQ(got, want) << "op " << (int)op << " at " << x << "," << y;
            }
    }
    // The union is both areas less the part counted twice, and the difference is A less that part,
    // so the area of op 1 serves both checks.
    EXPECT_NEAR(areas[3], Shoelace(a) + Shoelace(b) - areas[1], 1e-6);
    EXPECT_NEAR(areas[2], Shoelace(a) - areas[1], 1e-6);
}

}  // namespace
