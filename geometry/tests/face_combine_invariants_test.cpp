// The union of face sets as an elevation gives them (wall bands side by
// side, member bands over their edges, a roof triangle on top, a roof seen
// nearly edge-on as a sliver over a wall's edge), generated turned,
// reordered and moved far, against two invariants: its area is the
// area the faces cover, measured here by vertical slabs; and neither the
// order of the faces nor where each ring starts changes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/tests/geometry_test_support.h"

namespace face_combine_invariants {
namespace {

// The area covered by at least one ring (each ring even-odd), by slabs:
// between two neighbouring x of the vertices and of the edges' crossings
// no edge ends or crosses another, so the covered length of a vertical
// line is linear in x there and its value at the slab's middle times the
// slab's width is the slab's area.
double CoveredArea(const std::vector<TestRing>& Rings) {
    struct TEdge {
        TestPt A, B;
    };
    std::vector<TEdge> edges;
    std::vector<double> xs;
    for (const TestRing& r : Rings)
        for (size_t i = 0; i < r.size(); ++i) {
            edges.push_back({r[i], r[(i + 1) % r.size()]});
            xs.push_back(r[i].x);
        }
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const TestPt p = edges[i].A, q = edges[j].A;
            const long double rx = edges[i].B.x - p.x, ry = edges[i].B.y - p.y, sx = edges[j].B.x - q.x,
                              sy = edges[j].B.y - q.y;
            const long double d = rx * sy - ry * sx;
            if (d == 0) continue;
            const long double t = ((q.x - p.x) * sy - (q.y - p.y) * sx) / d,
                              u = ((q.x - p.x) * ry - (q.y - p.y) * rx) / d;
            if (t > 0 && t < 1 && u > 0 && u < 1) xs.push_back(static_cast<double>(p.x + t * rx));
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    long double area = 0;
    std::vector<std::pair<long double, long double>> spans;
    std::vector<long double> ys;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const long double x = (static_cast<long double>(xs[k]) + xs[k + 1]) / 2;
        spans.clear();
        for (const TestRing& r : Rings) {
            ys.clear();
            for (size_t i = 0; i < r.size(); ++i) {
                const TestPt a = r[i], b = r[(i + 1) % r.size()];
                if ((a.x < x) == (b.x < x)) continue;
                ys.push_back(a.y + (x - a.x) * (static_cast<long double>(b.y) - a.y) / (static_cast<long double>(b.x) - a.x));
            }
            std::sort(ys.begin(), ys.end());
            for (size_t i = 0; i + 1 < ys.size(); i += 2) spans.push_back({ys[i], ys[i + 1]});
        }
        std::sort(spans.begin(), spans.end());
        long double len = 0, lo = 0, hi = 0;
        bool open = false;
        for (const auto& [a, b] : spans) {
            if (open && a <= hi) {
                hi = std::max(hi, b);
                continue;
            }
            if (open) len += hi - lo;
            lo = a, hi = b, open = true;
        }
        if (open) len += hi - lo;
        area += len * (static_cast<long double>(xs[k + 1]) - xs[k]);
    }
    return static_cast<double>(area);
}

double Perimeter(const std::vector<TestRing>& Rings) {
    double s = 0;
    for (const TestRing& r : Rings)
        for (size_t i = 0; i < r.size(); ++i) s += std::hypot(r[(i + 1) % r.size()].x - r[i].x, r[(i + 1) % r.size()].y - r[i].y);
    return s;
}

TestRing Box(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

// One side of a two-storey gable house in elevation units (0.01 mm): along
// the base line 0 .. 546,000, heights 45,000 .. 625,000 in two storey
// bands, the posts' 10,500 bands over the ends and the middle, a gable
// triangle 592,000 wide rising 109,200 over its 45,500 verges, the roof's
// 22,000 thick band along its slopes, and, Sliver wide, the far slope seen
// nearly edge-on standing on the east wall's edge. Counter-clockwise.
std::vector<TestRing> GableSide(double Sliver) {
    std::vector<TestRing> r = {Box(0, 45000, 546000, 335000), Box(0, 335000, 546000, 625000),
                               Box(-5250, 45000, 5250, 625000), Box(540750, 45000, 551250, 625000),
                               Box(267750, 45000, 278250, 625000)};
    r.push_back({{-45500, 606800}, {591500, 606800}, {273000, 734000}});
    r.push_back({{-45500, 625000}, {591500, 625000}, {273000, 752200}});
    if (Sliver > 0) r.push_back({{546000, 625000}, {546000 + Sliver, 625000}, {546000 + Sliver, 752200}, {546000, 752200}});
    return r;
}

TestRing Turned(const TestRing& R, double Rad, TestPt About, TestPt Move) {
    const double c = std::cos(Rad), s = std::sin(Rad);
    TestRing out;
    for (const TestPt& p : R) {
        const double dx = p.x - About.x, dy = p.y - About.y;
        out.push_back({About.x + dx * c - dy * s + Move.x, About.y + dx * s + dy * c + Move.y});
    }
    return out;
}

double UnionArea(const std::vector<TestRing>& Rings, Extended Tol, int32_t* Faces = nullptr) {
    TList_Face3D f;
    for (const TestRing& r : Rings) f.AddPoints(FaceOf(r), 0);
    f.Combine(false, Tol);
    if (Faces) *Faces = f.Count();
    return SignedAreaSum(f);
}

struct TCase {
    std::string Name;
    std::vector<TestRing> Rings;
};

// Every side turned about the origin and about a point a kilometre off,
// and moved far, with the sliver from a hair to a hand wide.
std::vector<TCase> GeneratedCases() {
    std::vector<TCase> cases;
    for (const double sliver : {0.0, 0.01, 9.5, 95.3, 953.0, 9530.0})
        for (const double deg : {0.0, 0.001, 0.01, 0.1, 1.0, -0.01, 90.0})
            for (const TestPt about : {TestPt{0, 0}, TestPt{1e8, -7e7}})
                for (const TestPt move : {TestPt{0, 0}, TestPt{-1e8, 7e7}, TestPt{3.3e7, 1.2e7}}) {
                    std::vector<TestRing> rings;
                    for (const TestRing& r : GableSide(sliver)) rings.push_back(Turned(r, deg * std::acos(-1.0) / 180, about, move));
                    cases.push_back({"sliver " + std::to_string(sliver) + " turned " + std::to_string(deg) + " about " +
                                         std::to_string(about.x) + " moved " + std::to_string(move.x) + "," +
                                         std::to_string(move.y),
                                     rings});
                }
    return cases;
}

class FaceCombineInvariants : public testing::Test {
protected:
    RuntimeZeroEps zeroEps;
};

// The union covers what the faces cover: within the tolerances along the
// rings' length (a ring's edge read a tolerance away moves the area by at
// most that times its length), with room for the sums at a coordinate of
// 1e8 (a part in 1e15 of each corner's product).
TEST_F(FaceCombineInvariants, TheUnionKeepsTheCoveredArea) {
    int checked = 0;
    for (const TCase& c : GeneratedCases()) {
        for (const Extended tol : {Extended(-1), 10 * ZeroEps}) {
            const double want = CoveredArea(c.Rings), slack = Perimeter(c.Rings) * 1e-3 + want * 1e-9 + 1;
            EXPECT_NEAR(UnionArea(c.Rings, tol), want, slack) << c.Name << " tolerance " << static_cast<double>(tol);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 504);
}

// The faces given in any order, and each ring from any of its corners,
// give the same union: as many faces and the same area.
TEST_F(FaceCombineInvariants, TheUnionIsTheSameInAnyOrder) {
    std::mt19937 rng(5);
    int checked = 0;
    const std::vector<TCase> cases = GeneratedCases();
    for (size_t n = 0; n < cases.size(); ++n) {
        const TCase& c = cases[n];
        int32_t faces = 0;
        const double area = UnionArea(c.Rings, -1, &faces);
        std::vector<std::vector<TestRing>> orders = {c.Rings, std::vector<TestRing>(c.Rings.rbegin(), c.Rings.rend())};
        for (int k = 0; k < 3; ++k) {
            std::vector<TestRing> r = c.Rings;
            std::shuffle(r.begin(), r.end(), rng);
            for (TestRing& ring : r) std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(rng() % ring.size()), ring.end());
            orders.push_back(r);
        }
        for (size_t k = 0; k < orders.size(); ++k) {
            int32_t got = 0;
            EXPECT_NEAR(UnionArea(orders[k], -1, &got), area, Perimeter(c.Rings) * 1e-3 + area * 1e-9 + 1)
                << c.Name << " order " << k;
            EXPECT_EQ(got, faces) << c.Name << " order " << k;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1260);
}

}  // namespace
}  // namespace face_combine_invariants
