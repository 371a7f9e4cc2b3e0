#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace member_outlines_test {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-6;

// Twice the signed area of the ring 0..4 (shoelace), positive counter-clockwise.
double TwiceSignedArea(const TPoint2D* r) {
    double s = 0;
    for (int i = 0; i < 4; ++i) s += r[i].X * r[i + 1].Y - r[i + 1].X * r[i].Y;
    return s;
}

void ExpectPoint(const TPoint2D& p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.X, x, kEps) << what;
    EXPECT_NEAR(p.Y, y, kEps) << what;
}

struct TRingCase {
    const char* name;
    std::function<void(std::span<TPoint2D>)> build;
    TPoint2D corners[4];  // expected elements 0..3, worked out by hand
    double area;
};

}  // namespace

// Every outline builder: elements 0..3 in the documented order, element 4
// closing the ring, counter-clockwise with the member's area.
TEST(MemberOutlines, RingsAreCounterClockwiseInTheDocumentedCornerOrder) {
    const double s = std::sqrt(0.5);
    const TPoint2D c{1000, 2000};
    const std::vector<TRingCase> cases = {
        // Columns: W along local X, D along local Y, start at the local lower left.
        {"column 0", [&](auto o) { PointMemberOutline(c, o, 200, 100, 0); },
         {{900, 1950}, {1100, 1950}, {1100, 2050}, {900, 2050}}, 20000},
        {"column 900", [&](auto o) { PointMemberOutline(c, o, 200, 100, 900); },
         {{1050, 1900}, {1050, 2100}, {950, 2100}, {950, 1900}}, 20000},
        {"column 1800", [&](auto o) { PointMemberOutline(c, o, 200, 100, 1800); },
         {{1100, 2050}, {900, 2050}, {900, 1950}, {1100, 1950}}, 20000},
        {"column 2700", [&](auto o) { PointMemberOutline(c, o, 200, 100, 2700); },
         {{950, 2100}, {950, 1900}, {1050, 1900}, {1050, 2100}}, 20000},
        {"column -900", [&](auto o) { PointMemberOutline(c, o, 200, 100, -900); },
         {{950, 2100}, {950, 1900}, {1050, 1900}, {1050, 2100}}, 20000},
        {"column 450", [&](auto o) { PointMemberOutline(c, o, 200, 100, 450); },
         {{1000 - 50 * s, 2000 - 150 * s},
          {1000 + 150 * s, 2000 + 50 * s},
          {1000 + 50 * s, 2000 + 150 * s},
          {1000 - 150 * s, 2000 - 50 * s}},
         20000},
        // Line members (beams, sills, walls): 0->1 the right-hand face.
        {"beam east", [](auto o) { MemberOutline({0, 0}, {1000, 0}, 100, o, 0, 0); },
         {{0, -50}, {1000, -50}, {1000, 50}, {0, 50}}, 100000},
        {"beam north", [](auto o) { MemberOutline({0, 0}, {0, 1000}, 100, o, 0, 0); },
         {{50, 0}, {50, 1000}, {-50, 1000}, {-50, 0}}, 100000},
        {"beam west", [](auto o) { MemberOutline({1000, 0}, {0, 0}, 100, o, 0, 0); },
         {{1000, 50}, {0, 50}, {0, -50}, {1000, -50}}, 100000},
        {"beam south", [](auto o) { MemberOutline({0, 1000}, {0, 0}, 100, o, 0, 0); },
         {{-50, 1000}, {-50, 0}, {50, 0}, {50, 1000}}, 100000},
        {"sill 3-4-5", [](auto o) { MemberOutline({0, 0}, {300, 400}, 100, o, 0, 0); },
         {{40, -30}, {340, 370}, {260, 430}, {-40, 30}}, 50000},
        // Cut ends keep the faces 50 from the centre line.
        {"wall start 45", [&](auto o) { MemberOutline({0, 0}, {1000, 0}, 100, o, kPi / 4, 0); },
         {{50, -50}, {1000, -50}, {1000, 50}, {-50, 50}}, 100000},
        {"wall end -30", [](auto o) { MemberOutline({0, 0}, {1000, 0}, 100, o, 0, -kPi / 6); },
         {{0, -50}, {1000 - 50 / std::sqrt(3.0), -50}, {1000 + 50 / std::sqrt(3.0), 50}, {0, 50}}, 100000},
        {"wall ends 90 and -90 are square", [](auto o) { MemberOutline({0, 0}, {1000, 0}, 100, o, kPi / 2, -kPi / 2); },
         {{0, -50}, {1000, -50}, {1000, 50}, {0, 50}}, 100000},
        {"degenerate line lies along X", [](auto o) { MemberOutline({5, 5}, {5, 5}, 100, o, 0, 0); },
         {{5, -45}, {5, -45}, {5, 55}, {5, 55}}, 0},
        // Rooms and openings from two picked corners.
        {"rect normalised", [](auto o) { RectOutline({10, 20}, {0, 0}, o, true); },
         {{0, 0}, {10, 0}, {10, 20}, {0, 20}}, 200},
        {"rect as picked", [](auto o) { RectOutline({10, 20}, {0, 0}, o, false); },
         {{10, 20}, {0, 20}, {0, 0}, {10, 0}}, 200},
        // Example figure samples.
        {"sample 100", [](auto o) { DefaultRectOutline100(o); },
         {{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}}, 1e8},
        {"sample 40", [](auto o) { DefaultRectOutline40(o); },
         {{-2000, -5000}, {2000, -5000}, {2000, 5000}, {-2000, 5000}}, 4e7},
        {"sample line", [](auto o) { DefaultRectOutline(o); },
         {{0, -5000}, {120000, -5000}, {120000, 5000}, {0, 5000}}, 1.2e9},
    };
    for (const TRingCase& t : cases) {
        TPoint2D ring[6];
        ring[5] = {-7, -7};
        t.build(ring);
        for (int i = 0; i < 4; ++i)
            ExpectPoint(ring[i], t.corners[i].X, t.corners[i].Y, std::string(t.name) + " element " + std::to_string(i));
        ExpectPoint(ring[4], ring[0].X, ring[0].Y, std::string(t.name) + " closes");
        ExpectPoint(ring[5], -7, -7, std::string(t.name) + " leaves element 5");
        EXPECT_NEAR(TwiceSignedArea(ring) / 2, t.area, 1e-3 * (1 + t.area)) << t.name;
    }
}

TEST(MemberOutlines, TooSmallArraysAreRefusedBeforeAnythingIsWritten) {
    TScopedModel m;
    TPoint2D four[4] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    TPoint2D five[5];
    auto unchanged = [&] {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(four[i].X, i + 1);
    };
    const std::vector<std::function<void()>> calls = {
        [&] {
            PointMemberOutline({0, 0}, four, 100, 100, 0);
        },
        [&] {
            MemberOutline({0, 0}, {100, 0}, 100, four, 0, 0);
        },
        [&] {
            RectOutline({0, 0}, {100, 100}, four, true);
        },
        [&] {
            FoundationStripOutline(Model(), 0, {0, 0}, {100, 0}, 10, 20, 0, five, four);
        },
        [&] {
            FoundationStripOutline(Model(), 0, {0, 0}, {100, 0}, 10, 20, 0, four, five);
        },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "内部エラー:  配列要素が足りません");
        }
        unchanged();
    }
}

TEST(MemberOutlines, GridLinesSpanTheAxesWithTheLegs) {
    TGridExtent savedExtent = gGridExtent;
    TGridLegs savedLegs = gGridLegs;
    gGridExtent = {-1000, 0, 182000, 91000};
    TSegment2D s;
    GridLineX(s, 500);
    ExpectPoint(s.P1, 500, -200000, "X start");
    ExpectPoint(s.P2, 500, 291000, "X end");
    gGridLegs = {100, 200, 300, 400};
    GridLineY(s, 700);
    ExpectPoint(s.P1, -1100, 700, "Y start");
    ExpectPoint(s.P2, 182200, 700, "Y end");
    GridLineX(s, 0);
    ExpectPoint(s.P1, 0, -400, "bottom leg");
    ExpectPoint(s.P2, 0, 91300, "top leg");
    gGridExtent = savedExtent;
    gGridLegs = savedLegs;
}

TEST(MemberOutlines, Outline3DKeepsTheHeightOfEachEnd) {
    TList_Point3D list;
    list.AddPoint(9, 9, 9, 5);
    MemberOutline3D({0, 0, 10}, {0, 1000, 30}, list, 100);
    ASSERT_EQ(list.Count(), 5);
    const double expect[5][3] = {{50, 0, 10}, {50, 1000, 30}, {-50, 1000, 30}, {-50, 0, 10}, {50, 0, 10}};
    for (int i = 0; i < 5; ++i) {
        TPoint3D p = list.Items()[i];
        EXPECT_NEAR(p.X, expect[i][0], kEps) << i;
        EXPECT_NEAR(p.Y, expect[i][1], kEps) << i;
        EXPECT_NEAR(p.Z, expect[i][2], kEps) << i;
        EXPECT_EQ(list.Tags()[i], 0) << i;
    }
}

namespace {

void AddKiso(BuildingModel& m, double x1, double y1, double x2, double y2) {
    TKiso k;
    k.StartX = x1;
    k.StartY = y1;
    k.EndX = x2;
    k.EndY = y2;
    m.Lists.Kiso.Add(k);
}

}  // namespace

TEST(MemberOutlines, FootingsGrowOnlyAtFreeEnds) {
    TScopedModel m;
    AddKiso(*m, 0, 0, 100000, 0);             // the strip itself
    AddKiso(*m, 100000, -50000, 100000, 50000);  // meets its end
    TPoint2D strip[5], footing[5];

    FoundationStripOutline(Model(), 0, {0, 0}, {100000, 0}, 15000, 45000, 0, strip, footing);
    ExpectPoint(strip[0], 0, -7500, "strip");
    ExpectPoint(strip[2], 100000, 7500, "strip");
    ExpectPoint(footing[0], -15000, -22500, "free start extended by half the difference");
    ExpectPoint(footing[1], 100000, -22500, "joined end kept");
    ExpectPoint(footing[2], 100000, 22500, "joined end kept");

    FoundationStripOutline(Model(), 0, {0, 0}, {100000, 0}, 15000, 45000, 1, strip, footing);
    ExpectPoint(footing[0], -15000, -7500, "moved to the left");
    ExpectPoint(footing[2], 100000, 37500, "moved to the left");
    FoundationStripOutline(Model(), 0, {0, 0}, {100000, 0}, 15000, 45000, -1, strip, footing);
    ExpectPoint(footing[0], -15000, -37500, "moved to the right");

    // Both ends meet other items: never longer than the strip. (The own item
    // holds both ends too, yet above the free start was extended.)
    AddKiso(*m, 0, -50000, 0, 50000);
    FoundationStripOutline(Model(), 0, {0, 0}, {100000, 0}, 15000, 45000, 0, strip, footing);
    ExpectPoint(footing[0], 0, -22500, "joined start");
    ExpectPoint(footing[1], 100000, -22500, "joined end");
}

namespace {

int32_t AddFloorPanel(BuildingModel& m, TPoint2D a, TPoint2D b, const std::vector<TPoint2D>& outline) {
    int32_t i = m.Floors.Append();
    TFlplRec r = m.Floors[i];
    r.Layout1 = a;
    r.Layout2 = b;
    m.Floors[i] = r;
    TFlplShapeRec s{};
    s.PointCount = static_cast<SmallInt>(outline.size());
    for (size_t k = 0; k < outline.size(); ++k) s.Outline.set(k, outline[k]);
    m.Floors.Par(i) = s;
    return i;
}

}  // namespace

// A U-shaped panel whose box diagonal crosses the notch: two pieces, nearest
// first from the chosen corner; the duplicate crossings at vertices count once.
TEST(MemberOutlines, FloorDiagonalSkipsTheNotch) {
    TScopedModel m;
    int32_t i = AddFloorPanel(*m, {0, 0}, {2000, 2000},
                              {{0, 0}, {2000, 0}, {2000, 2000}, {1200, 2000}, {1200, 600}, {800, 600}, {800, 2000},
                               {0, 2000}, {0, 0}});
    TSegment2D out[10];
    ASSERT_EQ(FloorDiagonalSegments(Model(), i, false, out), 2);
    ExpectPoint(out[0].P1, 2000, 2000, "from the second corner");
    ExpectPoint(out[0].P2, 1200, 1200, "");
    ExpectPoint(out[1].P1, 800, 800, "");
    ExpectPoint(out[1].P2, 0, 0, "");

    ASSERT_EQ(FloorDiagonalSegments(Model(), i, true, out), 2);
    ExpectPoint(out[0].P1, 0, 0, "from the first corner");
    ExpectPoint(out[0].P2, 800, 800, "");

    TSegment2D two[2];
    EXPECT_EQ(FloorDiagonalSegments(Model(), i, true, two), 1) << "one fewer than the array holds";

    // A notch narrower than 0.1 mm along the diagonal: its two crossings
    // count once, so the mark runs across it.
    int32_t k = AddFloorPanel(*m, {0, 0}, {2000, 2000},
                              {{0, 0}, {2000, 0}, {2000, 2000}, {1003, 2000}, {1003, 600}, {997, 600}, {997, 2000},
                               {0, 2000}, {0, 0}});
    ASSERT_EQ(FloorDiagonalSegments(Model(), k, true, out), 2);
    ExpectPoint(out[0].P2, 997, 997, "");
    ExpectPoint(out[1].P1, 997, 997, "");
    ExpectPoint(out[1].P2, 2000, 2000, "");

    // A rectangle: the whole diagonal.
    int32_t j = AddFloorPanel(*m, {0, 0}, {3000, 1000}, {{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}, {0, 0}});
    ASSERT_EQ(FloorDiagonalSegments(Model(), j, false, out), 1);
    ExpectPoint(out[0].P1, 3000, 1000, "");
    ExpectPoint(out[0].P2, 0, 0, "");
}

TEST(MemberOutlines, ExtendedEndsOfBracesAndGrooves) {
    TScopedModel m;
    TPoint2D e1{1, 1}, e2{1, 1};
    NukiInfoExtendedEnds(Model(), 7, e1, e2);
    ExpectPoint(e1, 0, 0, "none");
    ExpectPoint(e2, 0, 0, "none");

    TNukiInfoRec n{};
    n.ID = 7;
    n.P1 = {0, 0};
    n.P2 = {0, 1000};
    n.BaseZ = 99999;  // base height: not an extension
    n.StartExt = 3000;
    n.EndExt = 500;
    m->NukiInfo.Append(n);
    NukiInfoExtendedEnds(Model(), 7, e1, e2);
    ExpectPoint(e1, 0, -3000, "start moved back");
    ExpectPoint(e2, 0, 1500, "end moved on");
    n.P1 = {0, 0};
    n.P2 = {1000, 0};
    m->NukiInfo.Append(n);
    NukiInfoExtendedEnds(Model(), 7, e1, e2);
    ExpectPoint(e1, -3000, 0, "the later record wins");

    TWallGrooveRec g{};
    g.ID = 3;
    g.P1 = {1000, 0};
    g.P2 = {0, 0};
    g.Thickness = 1500;
    g.StartExt = 100;
    g.EndExt = 3000;
    m->WallGrooves.Append(g);
    WallGrooveExtendedEnds(Model(), 3, e1, e2);
    ExpectPoint(e1, 1100, 0, "");
    ExpectPoint(e2, -3000, 0, "");
}

TEST(MemberOutlines, LineAngleDiff) {
    const TPoint2D o{0, 0};
    EXPECT_NEAR(LineAngleDiff(o, {1, 0}, o, {0, 1}), 0, 1e-12) << "perpendicular";
    EXPECT_NEAR(LineAngleDiff(o, {1, 0}, {5, 5}, {9, 5}), kPi / 2, 1e-12) << "parallel";
    EXPECT_NEAR(LineAngleDiff(o, {1, 0}, {9, 5}, {5, 5}), kPi / 2, 1e-12) << "anti-parallel";
    EXPECT_NEAR(LineAngleDiff(o, {1, 0}, o, {1, 1}), kPi / 4, 1e-12);
    EXPECT_NEAR(LineAngleDiff(o, {1, 1}, o, {1, 0}), -kPi / 4, 1e-12) << "B's direction below A's";
    EXPECT_NEAR(LineAngleDiff(o, {0, 1}, o, {-1, 0}), 0, 1e-12);
}

TEST(SampleShapes, LineSampleRunsAlongX) {
    TSegment2D rec{{9, 9}, {9, 9}};
    InitDefaultMemberRec(rec);
    ExpectPoint(rec.P1, 0, 0, "");
    ExpectPoint(rec.P2, 120000, 0, "1200 mm");
}

// A line's end short of a post's side meets it while the gap off the side
// is less than the side's distance from the post's centre, the line
// leaving the post: a 120 post at the origin (sides 60 = 6,000 units off
// its centre), a line along X from 1,820 mm back to Cut mm east of the east
// side; the gap reported is along the line. Turned 30 degrees the line,
// running through the centre, meets the side 60 / cos 30 = 69.282 mm from
// the centre along it: the end 1 mm short (perpendicular 0.866 mm) meets it
// 1 mm beyond the end; 15 mm short of the side measured perpendicular (the
// end 17.321 along the line) too, and 65 mm along it (65 cos 30 = 56.292
// off the side), but not 70 mm along it (60.622 off). An end inside the square, a line missing
// the post, or one pointing away from it meets nothing.
TEST(MemberOutlines, AnEndShortOfAPostsSideMeetsItWithinTheSidesDistanceFromTheCentre) {
    std::array<TPoint2D, 5> square{};
    PointMemberOutline({0, 0}, square, 12000, 12000, 0);
    struct TCase {
        double Cut;
        bool Meets;
    } cases[] = {{0.1, true}, {1, true}, {52.5, true}, {59.9, true}, {59.999, true}, {60, false}, {60.1, false}, {61, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Cut << " mm short");
        const TPoint2D end{6000 + c.Cut * 100, 0}, start{182000, 0};
        Double gap = -1;
        EXPECT_EQ(EndShortOfPostSide(start, end, square, {0, 0}, gap), c.Meets);
        if (c.Meets) {
            EXPECT_NEAR(gap, c.Cut * 100, 1e-6);
        }
    }
    Double gap = -1;
    const double cos30 = std::cos(static_cast<double>(cPi) / 6), sin30 = 0.5;
    const double along = 6000 / cos30;  // 6,928.2 units from the centre to the side
    for (const double off : {100.0, 1500.0 / cos30, 6500.0, 7000.0}) {
        SCOPED_TRACE(off);
        const TPoint2D dir{cos30, sin30};
        const TPoint2D end{dir.X * (along + off), dir.Y * (along + off)};
        const TPoint2D start{dir.X * 182000, dir.Y * 182000};
        const bool meets = off < 7000;
        EXPECT_EQ(EndShortOfPostSide(start, end, square, {0, 0}, gap), meets);
        if (meets) {
            EXPECT_NEAR(gap, off, 1e-6);
        }
    }
    EXPECT_FALSE(EndShortOfPostSide({182000, 0}, {5000, 0}, square, {0, 0}, gap)) << "inside the square";
    EXPECT_FALSE(EndShortOfPostSide({182000, 7000}, {7000, 7000}, square, {0, 0}, gap)) << "beside the post";
    EXPECT_FALSE(EndShortOfPostSide({6100, 0}, {182000, 0}, square, {0, 0}, gap)) << "leaving it";
}

}  // namespace member_outlines_test
