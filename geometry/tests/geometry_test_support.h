#pragma once

// Independent references for the polygon tests: the shoelace area and an
// even-odd crossing test, written here apart from the code under test.

#include <cmath>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/tolerance.h"

struct TestPt {
    double x, y;
};
using TestRing = std::vector<TestPt>;  // open ring, no closing point

inline double ShoelaceSigned(const TestRing& r) {
    double s = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const TestPt a = r[i], b = r[(i + 1) % r.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

inline bool EvenOddInside(const TestRing& r, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        if ((r[i].y > y) != (r[j].y > y) && x < (r[j].x - r[i].x) * (y - r[i].y) / (r[j].y - r[i].y) + r[i].x) in = !in;
    }
    return in;
}

inline double DistToRing(const TestRing& r, double x, double y) {
    double best = 1e300;
    for (size_t i = 0; i < r.size(); ++i) {
        const TestPt a = r[i], b = r[(i + 1) % r.size()];
        double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        best = std::fmin(best, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
    }
    return best;
}

inline TestRing RingOf(const TList_Point3D& f) {
    TestRing r;
    for (int32_t i = 0; i + 1 < f.Count(); ++i) r.push_back({f.Items()[i].X, f.Items()[i].Y});
    return r;
}

inline TList_Point3D FaceOf(const TestRing& r, double z = 0) {
    TList_Point3D l;
    for (const auto& p : r) l.AddPoint(p.x, p.y, z, 0);
    l.AddPoint(r[0].x, r[0].y, z, 0);
    return l;
}

// Region of a face set by the sum of signed orientations (outer rings count
// +1, holes -1), the way union results are read.
inline int Coverage(const TList_Face3D& faces, double x, double y) {
    int c = 0;
    for (int32_t i = 0; i < faces.Count(); ++i) {
        TestRing r = RingOf(faces.Face(i));
        if (EvenOddInside(r, x, y)) c += ShoelaceSigned(r) > 0 ? 1 : -1;
    }
    return c;
}

inline double SignedAreaSum(const TList_Face3D& faces) {
    double s = 0;
    for (int32_t i = 0; i < faces.Count(); ++i) s += ShoelaceSigned(RingOf(faces.Face(i)));
    return s;
}

// A star-shaped ring of n points, radius varying, counter-clockwise.
inline TestRing StarRing(int n, double cx, double cy, double r0, double wobble, double phase) {
    TestRing r;
    for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979323846 * i / n;
        double rad = r0 * (1 + wobble * std::sin(7 * a + phase) + 0.5 * wobble * std::cos(3 * a));
        r.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
    }
    return r;
}

struct RuntimeZeroEps {
    Extended saved = ZeroEps;
    RuntimeZeroEps() { UseEditingZeroEps(); }  // the main window's raise
    ~RuntimeZeroEps() { ZeroEps = saved; }
};
