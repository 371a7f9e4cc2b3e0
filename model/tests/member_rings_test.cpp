/*
 * Builds small frames of beams, sills and columns in a private model and checks the closed rings
 * that BuildMemberRings finds in them. A test fills the tables first, runs the builder and then
 * reads the result from the shared polygon work area, where gPolyWorkCount holds the number of
 * rings and Ring copies one out. That area lies outside the model, so the beam tests release it
 * themselves at the end. Coordinates are in hundredths of a millimetre: 364000 is 3640 mm.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "model/generation/member_rings.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace member_rings_test {

namespace {

using TLines = std::vector<TSegment2D>;

// The default floor is the storey 2 that the beam tests pass to BuildMemberRings.
void Beams(BuildingModel& m, const TLines& lines, Byte floor = 2) {
    for (const TSegment2D& s : lines) {
        const int32_t k = m.Beams.Append();
        m.Beams[k].Floor = floor;
        m.Beams[k].Width = 10500;
        m.Beams[k].Depth = 24000;
        m.Beams[k].Line = s;
    }
}

// Goes round from (x0, y0) along X first; each side starts exactly where the last one ended, so
// the frame has no gaps to bridge.
TLines Rect(Double x0, Double y0, Double x1, Double y1) {
    return {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}};
}

TLines Join(TLines a, const TLines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows count from 1. The size of the returned vector serves as the point count, so high is not
// passed on.
std::vector<TPoint2D> Ring(int row) {
    std::vector<TPoint2D> p;
    int32_t high = 0;
    Poly_GetP(row, p, high);
    return p;
}

}  // namespace

TEST(MemberRings, OutlinesOfBeamFrames) {
    const struct {
        const char* what;
        TLines beams;
        // With -1 the points on straight runs are dropped, with 0 they stay. The frame with a
        // cross beam gives 4 corners and the closing point, 5; with 0 the two points where that
        // beam meets the long sides come on top, 7.
        Integer flag;
        int rings;
        int points;  // of the first ring
    } cases[] = {
        {"rectangle", Rect(0, 0, 364000, 182000), -1, 1, 5},
        {"7280 x 3640 with a cross beam, straight runs left out",
         Join(Rect(0, 0, 728000, 364000), {{{364000, 0}, {364000, 364000}}}), -1, 1, 5},
        {"the same keeping the points on straight runs",
         Join(Rect(0, 0, 728000, 364000), {{{364000, 0}, {364000, 364000}}}), 0, 1, 7},
        {"three rooms in a row",
         Join(Rect(0, 0, 546000, 182000), {{{{182000, 0}, {182000, 182000}}, {{364000, 0}, {364000, 182000}}}}), -1,
         1, 5},
        {"two separate rectangles", Join(Rect(0, 0, 100000, 100000), Rect(300000, 0, 400000, 100000)), -1, 2, 5},
        {"a small frame inside a larger one", Join(Rect(0, 0, 400000, 400000), Rect(100000, 100000, 200000, 200000)),
         -1, 1, 5},
        {"a beam past a corner is cut there",
         {{{-50000, 0}, {364000, 0}}, {{364000, 0}, {364000, 182000}}, {{364000, 182000}, {0, 182000}},
          {{0, 182000}, {0, 0}}},
         -1, 1, 5},
        {"L-shaped frame",
         {{{0, 0}, {200000, 0}}, {{200000, 0}, {200000, 100000}}, {{200000, 100000}, {100000, 100000}},
          {{100000, 100000}, {100000, 200000}}, {{100000, 200000}, {0, 200000}}, {{0, 200000}, {0, 0}}},
         -1, 1, 7},
        {"a beam 1.5 mm short of a 105 mm crossing beam still closes",
         {{{0, 0}, {364000, 0}}, {{364000, 0}, {364000, 182000}}, {{364000, 182000}, {0, 182000}},
          {{0, 182000}, {0, 150}}},
         -1, 1, 5},
        {"collinear beams meeting end to end join",
         {{{0, 0}, {182000, 0}}, {{182150, 0}, {364000, 0}}, {{364000, 0}, {364000, 182000}},
          {{364000, 182000}, {0, 182000}}, {{0, 182000}, {0, 0}}},
         -1, 1, 5},
        {"an open frame", {{{0, 0}, {364000, 0}}, {{364000, 0}, {364000, 182000}}}, -1, 0, 0},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        Beams(*m, c.beams);
        EXPECT_EQ(BuildMemberRings(Model(), 2, 2, c.flag), c.rings) << c.what;
        // The work area is not freed between cases, so this also shows that a run replaces the
        // rings of the run before instead of adding to them.
        EXPECT_EQ(gPolyWorkCount, c.rings) << c.what;
        // Without a ring there is no row 1 to read.
        if (c.rings == 0) continue;
        std::vector<TPoint2D> r = Ring(1);
        EXPECT_EQ(static_cast<int>(r.size()), c.points) << c.what;
        // A ring repeats its first point at the end, which is why a rectangle counts 5 points and
        // the L shape 7.
        EXPECT_TRUE(Pt_Near(r.front(), r.back())) << c.what;
    }
    Poly_FreeWork();
}

TEST(MemberRings, RingIsTheFrameOutline) {
    TScopedModel m;
    Beams(*m, Join(Rect(0, 0, 728000, 364000), {{{364000, 0}, {364000, 364000}}}));
    ASSERT_EQ(BuildMemberRings(Model(), 2, 2, -1), 1);
    // The points are compared one by one, so the test fixes the start at the lower left corner and
    // the counter-clockwise turn as well as the shape.
    const std::vector<TPoint2D> want{{0, 0}, {728000, 0}, {728000, 364000}, {0, 364000}, {0, 0}};
    std::vector<TPoint2D> r = Ring(1);
    ASSERT_EQ(r.size(), want.size());
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_NEAR(r[i].X, want[i].X, 1e-6) << i;
        EXPECT_NEAR(r[i].Y, want[i].Y, 1e-6) << i;
    }
    Poly_FreeWork();
}

TEST(MemberRings, SillsOnTheFirstStoreyAndColumnsStretchEnds) {
    // A 105 mm column has a half diagonal of 74.25 mm: an end 50 mm short of
    // its centre is stretched there, one 80 mm short is not.
    const struct {
        Double gap;
        int rings;
    } cases[] = {{5000, 1}, {8000, 0}};
    for (const auto& c : cases) {
        TScopedModel m;
        // The left side is two sills. The lower one starts at the column centre, y = 30000; the
        // upper one stops at 35000 or 38000, and only the first lies within the 7425 units of the
        // half diagonal.
        const TLines lines{{{0, 0}, {364000, 0}}, {{364000, 0}, {364000, 182000}}, {{364000, 182000}, {0, 182000}},
                           {{0, 182000}, {0, 30000 + c.gap}}, {{0, 30000}, {0, 0}}};
        for (const TSegment2D& s : lines) {
            const int32_t k = m->Sills.Append();
            m->Sills[k].Width = 10500;
            m->Sills[k].Line = s;
        }
        const int32_t col = m->Columns.Append();
        m->Columns[col].Width = 10500;
        m->Columns[col].Depth = 10500;
        m->Columns[col].FloorLo = 1;
        m->Columns[col].FloorHi = 2;
        m->Columns[col].Pos = {0, 30000};
        EXPECT_EQ(BuildMemberRings(Model(), 1, 2, -1), c.rings) << c.gap;
        EXPECT_EQ(BuildMemberRings(Model(), 1, 1, -1), 0) << c.gap;  // columns alone make no ring
        // In the first case the call before the last one found a ring, so a run without rings has
        // to reset the count.
        EXPECT_EQ(gPolyWorkCount, 0);
    }
}

}  // namespace member_rings_test
