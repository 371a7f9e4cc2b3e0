// Polygon engine timings: boolean operations of two 2,000-vertex polygons
// (through Poly_Boolean, through the face combine alone, and Clipper by
// itself on the same shapes rounded to whole units, as the yardstick), the
// union of faces with 5,000 edges in all, and point-in-polygon tests of
// 100,000 points. Memory is reported as the process's peak resident size.
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>
#include <sys/resource.h>

#include <cmath>
#include <vector>

#include "bench/bench_smoke.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"

namespace {

// A wobbly star of n points, counter-clockwise, closed (n + 1 points).
std::vector<TPoint2D> Star(int n, double cx, double cy, double r0, double phase) {
    std::vector<TPoint2D> p;
    for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979323846 * i / n;
        // The two ripples add at most 0.15 and 0.05, so the radius stays between 0.8 and 1.2 times
        // r0 (80,000 to 120,000 for r0 = 100,000). As the angle only grows and the radius stays
        // positive, the outline cannot cross itself.
        double r = r0 * (1 + 0.15 * std::sin(9 * a + phase) + 0.05 * std::cos(31 * a));
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    p.push_back(p.front());
    return p;
}

// On Linux ru_maxrss is in kilobytes, hence the division by 1024. It is the highest mark of the
// whole process and never falls, so a figure also carries what earlier benchmarks of the same run
// used.
double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The op code selects the operation: 1 common part, 2 difference a - b, 3 union. The result stays
// in the global gPolyWork, which is released once after the loop, outside the timing.
void BooleanOf2000(benchmark::State& state, uint8_t op) {
    UseEditingZeroEps();
    // The outlines really cross: b's first point lies near x = 40,000 + 90,000 * 1.1945 = 147,500,
    // beyond a's largest radius of 120,000, while a reaches at least 80,000 to the left, where b
    // ends by -68,000.
    const auto a = Star(2000, 0, 0, 100000, 0.2), b = Star(2000, 40000, 15000, 90000, 1.3);
    int32_t rings = 0;
    for (auto _ : state) {
        // The count is 2000 although the arrays hold 2001 points: the closing point is left out
        // here, whereas AddArrays2D below is given it.
        rings = Poly_Boolean(a.data(), 2000, b.data(), 2000, op);
        benchmark::DoNotOptimize(gPolyWork);
    }
    state.counters["rings"] = rings;
    state.counters["peak_rss_MB"] = PeakRssMb();
    Poly_FreeWork();
}

void BM_Union2000(benchmark::State& state) { BooleanOf2000(state, 3); }
void BM_Difference2000(benchmark::State& state) { BooleanOf2000(state, 2); }
void BM_Common2000(benchmark::State& state) { BooleanOf2000(state, 1); }

// The same operations through the face combine alone (B reversed for the
// difference), the general path of two rings that are not both
// counter-clockwise.
void FaceCombineOf2000(benchmark::State& state, uint8_t op) {
    UseEditingZeroEps();
    const auto a = Star(2000, 0, 0, 100000, 0.2), b = Star(2000, 40000, 15000, 90000, 1.3);
    int32_t faces = 0;
    for (auto _ : state) {
        // Combine leaves its result in the same list, so each iteration needs a fresh one. Filling
        // it is part of the measured time here, unlike in BM_Merge5000Edges.
        TList_Face3D f;
        f.AddFace();
        f.AddFace();
        f.Face(0).AddArrays2D(a.data(), nullptr, 2001, 0);
        f.Face(1).AddArrays2D(b.data(), nullptr, 2001, 0);
        if (op == 2) f.Face(1).Reverse();
        // The first argument is true for the common part alone. Union and difference both pass
        // false and differ only in the direction of the second face.
        f.Combine(op == 1, -1.0L);
        faces = f.Count();
    }
    state.counters["faces"] = faces;
}

void BM_FaceCombineUnion2000(benchmark::State& state) { FaceCombineOf2000(state, 3); }
void BM_FaceCombineDifference2000(benchmark::State& state) { FaceCombineOf2000(state, 2); }
void BM_FaceCombineCommon2000(benchmark::State& state) { FaceCombineOf2000(state, 1); }

void ClipperOf2000(benchmark::State& state, ClipperLib::ClipType type) {
    auto path = [](const std::vector<TPoint2D>& r) {
        ClipperLib::Path p;
        // Stops one short of the end to drop the repeated closing point, as AddPath closes the
        // path itself: 2001 points become 2000. Writing i + 1 < size also keeps an empty ring from
        // wrapping the unsigned size.
        for (size_t i = 0; i + 1 < r.size(); ++i) p.emplace_back(std::llround(r[i].X), std::llround(r[i].Y));
        return p;
    };
    const auto a = path(Star(2000, 0, 0, 100000, 0.2)), b = path(Star(2000, 40000, 15000, 90000, 1.3));
    size_t rings = 0;
    for (auto _ : state) {
        // A Clipper object accumulates the paths added to it, so a new one is made for each
        // iteration and adding the paths is timed too.
        ClipperLib::Clipper c;
        c.AddPath(a, ClipperLib::ptSubject, true);
        c.AddPath(b, ClipperLib::ptClip, true);
        ClipperLib::Paths out;
        c.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        rings = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["rings"] = static_cast<double>(rings);
}

void BM_ClipperUnion2000(benchmark::State& state) { ClipperOf2000(state, ClipperLib::ctUnion); }
void BM_ClipperDifference2000(benchmark::State& state) { ClipperOf2000(state, ClipperLib::ctDifference); }
void BM_ClipperCommon2000(benchmark::State& state) { ClipperOf2000(state, ClipperLib::ctIntersection); }

// Ten overlapping 500-edge faces: 5,000 edges merged into one outline.
void BM_Merge5000Edges(benchmark::State& state) {
    UseEditingZeroEps();
    std::vector<std::vector<TPoint2D>> rings;
    // Radii run from 32,000 to 48,000 and centres lie 60,000 apart. Neighbours therefore always
    // overlap (at least 64,000 together), while next-but-one stars, 120,000 apart, never touch:
    // the faces form a chain.
    for (int k = 0; k < 10; ++k) rings.push_back(Star(500, 60000.0 * k, 0, 40000, 0.7 * k));
    int32_t faces = 0;
    for (auto _ : state) {
        // Combine consumes its input, so the list is refilled with the clock stopped and only the
        // merge is timed.
        state.PauseTiming();
        TList_Face3D f;
        for (const auto& r : rings) {
            int32_t i = f.AddFace();
            f.Face(i).AddArrays2D(r.data(), nullptr, static_cast<int32_t>(r.size()), 0);
        }
        state.ResumeTiming();
        f.Combine(false);
        faces = f.Count();
    }
    state.counters["faces"] = faces;
    state.counters["peak_rss_MB"] = PeakRssMb();
}

// 100,000 points over the polygons' square (a tenth in a smoke run).
std::vector<TPoint2D> Probes() {
    const int n = BenchSmokeRun() ? 10000 : 100000;
    std::vector<TPoint2D> p;
    // The fixed seed gives every call the same points, so the three tests below, which also share
    // one star, can be compared by their inside counts.
    uint32_t s = 12345;
    // The 32-bit product wraps modulo 2^32, and dividing by 2^32 gives a value from 0 up to but
    // not including 1. The probes thus span -130,000 to 130,000, a margin around the star's
    // largest radius of 120,000.
    auto rnd = [&] { return (s = s * 1664525u + 1013904223u) / 4294967296.0; };
    for (int i = 0; i < n; ++i) p.push_back({-130000 + 260000 * rnd(), -130000 + 260000 * rnd()});
    return p;
}

// 100,000 points against a 200-vertex polygon, with the face-list test
// (angle sum about the normal) and the internal-unit test of the plan code.
void BM_PointInPolygonXY_100k(benchmark::State& state) {
    const auto ring2 = Star(200, 0, 0, 100000, 0.4);
    std::vector<TPoint3D> ring;
    for (const auto& p : ring2) ring.push_back({p.X, p.Y, 0});
    const auto probes = Probes();
    int inside = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows the hits of one pass however many
        // iterations run.
        inside = 0;
        // Only a result of exactly 3 counts as inside; any other result adds nothing.
        for (const auto& q : probes) inside += PointInPolygonXY(ring.data(), 200, q.X, q.Y) == 3;
    }
    state.counters["inside"] = inside;
}

void BM_Poly_PointInside_100k(benchmark::State& state) {
    const auto ring = Star(200, 0, 0, 100000, 0.4);
    const auto probes = Probes();
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const auto& q : probes) inside += Poly_PointInside(q, ring.data(), 200) == 3;
    }
    state.counters["inside"] = inside;
}

void BM_CrossingTest2D_100k(benchmark::State& state) {
    const auto ring = Star(200, 0, 0, 100000, 0.4);
    const auto probes = Probes();
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        // The result is added as it comes, not compared with 3 as in the two tests above.
        for (const auto& q : probes) inside += CrossingTest2D(ring.data(), 200, q.X, q.Y);
    }
    state.counters["inside"] = inside;
}

}  // namespace

// The benchmarks run in the order registered here, so the peak memory reported by the merge
// includes that of the boolean runs before it unless a filter leaves them out.
BENCHMARK(BM_Union2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Difference2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Common2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceCombineUnion2000)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_FaceCombineDifference2000)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_FaceCombineCommon2000)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK(BM_ClipperUnion2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperDifference2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperCommon2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge5000Edges)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(2));
BENCHMARK(BM_PointInPolygonXY_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Poly_PointInside_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingTest2D_100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
