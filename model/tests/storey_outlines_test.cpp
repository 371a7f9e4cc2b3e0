#include "model/outlines/storey_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tests/calc_geometry_fixture.h"

namespace {

double AreaM2(const TList_Point3D& r) { return PolygonArea(r.Count(), r.Items()) / 1e10; }

std::vector<std::pair<double, double>> CornersMm(const TList_Point3D& r) {
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < r.Count(); ++i) {
        const TPoint3D p = r.Item(i);
        v.emplace_back(p.X / kMm, p.Y / kMm);
    }
    return v;
}

// The L of the tests: 7280 x 7280 less the upper right 3640 x 3640 quarter.
void LShape(TCalcHouse& h, Byte storey, Byte lo, Byte hi) {
    h.Ring({{0, 0}, {7280, 0}, {7280, 3640}, {3640, 3640}, {3640, 7280}, {0, 7280}}, storey, lo, hi);
}

TEST(StoreyOutline, RectangleHouseFloorAreaOnCentreLines) {
    TCalcHouse h;
    // 9100 x 5460 on the wall centre lines, a column midway on the long sides.
    h.Ring({{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}}, 1, 1, 2);
    h.Column(4550, 0, 1, 2);
    h.Column(4550, 5460, 1, 2);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    // Closed ring of the four corner columns, counter-clockwise from (0, 0).
    const std::vector<std::pair<double, double>> want = {{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}, {0, 0}};
    EXPECT_EQ(CornersMm(r), want);
    // Hand: 9.1 m x 5.46 m = 49.686 m2.
    EXPECT_NEAR(AreaM2(r), 49.686, 1e-9);
    for (int32_t i = 0; i < r.Count(); ++i) EXPECT_EQ(r.Item(i).Z, 0);
}

// 120 walls around 105 corner columns as an earlier wall command left
// them: the walls along Y from column face to column face, those along X
// stopped at the Y walls' faces, 7.5 mm short of the columns. The outline
// still closes on the column centres.
TEST(StoreyOutline, ThickWallsShortOfTheCornerColumnsStillClose) {
    TCalcHouse h;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}})
        h.Column(x, y, 1, 2);
    h.Wall(0, 52.5, 0, 5407.5, 1, 0, 120);
    h.Wall(9100, 52.5, 9100, 5407.5, 1, 0, 120);
    h.Wall(60, 0, 9040, 0, 1, 0, 120);
    h.Wall(60, 5460, 9040, 5460, 1, 0, 120);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    const std::vector<std::pair<double, double>> want = {{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}, {0, 0}};
    EXPECT_EQ(CornersMm(r), want);
    // Hand: 9.1 m x 5.46 m = 49.686 m2.
    EXPECT_NEAR(AreaM2(r), 49.686, 1e-9);
}

TEST(StoreyOutline, LShapedHouseKeepsTheInnerCorner) {
    TCalcHouse h;
    LShape(h, 1, 1, 2);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    const std::vector<std::pair<double, double>> want = {{0, 0},       {7280, 0},    {7280, 3640}, {3640, 3640},
                                                         {3640, 7280}, {0, 7280},    {0, 0}};
    EXPECT_EQ(CornersMm(r), want);
    // Hand: 7.28^2 - 3.64^2 = 52.9984 - 13.2496 = 39.7488 m2.
    EXPECT_NEAR(AreaM2(r), 39.7488, 1e-9);
}

TEST(StoreyOutline, TwoStoreysWithSmallerUpperStorey) {
    TCalcHouse h;
    OpenBuildInfo().FloorCount = 2;
    LShape(h, 1, 1, 2);
    // Upper storey over the left half only: 3640 x 7280.
    h.Ring({{0, 0}, {3640, 0}, {3640, 7280}, {0, 7280}}, 2, 2, 3);
    TList_Point3D r1, r2, d2;
    StoreyOutline(Model(), 0, 1, &r1);
    StoreyOutline(Model(), 0, 2, &r2);
    EXPECT_NEAR(AreaM2(r1), 39.7488, 1e-9);
    // Hand: 3.64 x 7.28 = 26.4992 m2; the lower columns standing clear of
    // the upper walls (7280, 0) and (7280, 3640) must not add anything.
    EXPECT_NEAR(AreaM2(r2), 26.4992, 1e-9);
    EXPECT_EQ(r2.Count(), 5);
    // Wall-quantity diaphragm of floor 2 without beams: the walls of storey
    // 1 merged with the storey-2 floor, i.e. the whole L.
    StoreyOutline(Model(), 1, 2, &d2);
    EXPECT_NEAR(AreaM2(d2), 39.7488, 1e-6);
}

TEST(StoreyOutline, ModesThatGiveNothing) {
    TCalcHouse h;
    LShape(h, 1, 1, 2);
    struct Case {
        Byte mode, storey;
    } cases[] = {{1, 1}, {3, 1}, {0, 0}, {0, 2}, {2, 1}};
    for (const Case& c : cases) {
        TList_Point3D r;
        r.AddPoint(1, 2, 3, 4);  // cleared first
        StoreyOutline(Model(), c.mode, c.storey, &r);
        EXPECT_LE(r.Count(), 2) << int(c.mode) << " " << int(c.storey);
    }
    StoreyOutline(Model(), 0, 1, nullptr);  // no list: nothing happens
}

TEST(StoreyOutline, WallsOnTheOutlineAndInsideDoNotChangeIt) {
    TCalcHouse h;
    h.Ring({{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}}, 1, 1, 2);
    h.Wall(0, 0, 4550, 0, 1, 0);        // a second exterior wall on the outline
    h.Wall(4550, 0, 4550, 5460, 1, 1);  // interior wall: kind 1 takes no part
    h.Wall(4550, 0, 4550, 5460, 1, 6);  // kind 6 does, but lies inside
    h.Column(4550, 0, 1, 2);
    h.Column(4550, 5460, 1, 2);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    EXPECT_NEAR(AreaM2(r), 49.686, 1e-9);
    EXPECT_EQ(r.Count(), 5);
}

TEST(StoreyOutline, DegenerateStoreysGiveNoOutline) {
    TCalcHouse h;
    // Storey 1: one wall between two columns, nothing encloses an area.
    h.Wall(0, 0, 3640, 0, 1);
    h.Column(0, 0, 1, 2);
    h.Column(3640, 0, 1, 2);
    // Storey 2: columns only.
    h.Column(0, 0, 2, 3);
    h.Column(3640, 3640, 2, 3);
    for (Byte storey : {1, 2, 3}) {
        TList_Point3D r;
        StoreyOutline(Model(), 0, storey, &r);
        EXPECT_LE(r.Count(), 2) << int(storey);
    }
}

TEST(StoreyOutline, CornerWithoutColumnLosesTheOutline) {
    TCalcHouse h;
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 9100, 0}, {9100, 0, 9100, 5460},
                                  {9100, 5460, 0, 5460}, {0, 5460, 0, 0}})
        h.Wall(x1, y1, x2, y2, 1);
    h.Column(0, 0, 1, 2);
    h.Column(9100, 0, 1, 2);
    h.Column(0, 5460, 1, 2);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    // The chain finds no successor at (9100, 0) and unwinds: no outline.
    EXPECT_LE(r.Count(), 2);
}

TEST(StoreyOutline, DiaphragmFromBeamCrossings) {
    TCalcHouse h;
    // Floor-2 beams on a 3640 x 2730 frame, the long ones overhanging.
    h.Beam(-910, 0, 4550, 0, 2);
    h.Beam(-910, 2730, 4550, 2730, 2);
    h.Beam(0, 0, 0, 2730, 2);
    h.Beam(3640, 0, 3640, 2730, 2);
    TList_Point3D r;
    StoreyOutline(Model(), 2, 2, &r);
    // Nodes are the four crossings; the overhangs have no node square at
    // their ends, so the ring runs through the crossings only.
    EXPECT_NEAR(AreaM2(r), 3.64 * 2.73, 1e-9);
    EXPECT_EQ(r.Count(), 5);
}

// The 2F floor beams of an L as the beam command leaves them: cut at the
// faces of the 120 through columns at the corners and on the south side,
// and at the L's inner corner each stopping at the other's side face over
// a 105 column. Their segments cross nowhere there; the columns close the
// ring on the centre lines: 5.46 x 5.46 + 3.64 x 3.64 = 43.0612 m2.
TEST(StoreyOutline, DiaphragmClosesAtTheColumnsItsBeamsEndOn) {
    for (const bool columns : {true, false}) {
        TCalcHouse h;
        if (columns) {
            for (const auto& [x, y] : {std::pair{0.0, 0.0}, {5460.0, 0.0}, {5460.0, 5460.0}, {0.0, 5460.0}})
                h.Column(x, y, 1, 3, 0, 120);
            for (const auto& [x, y] : {std::pair{9100.0, 0.0}, {9100.0, 3640.0}, {5460.0, 3640.0}})
                h.Column(x, y, 1, 2);
        }
        h.Beam(60, 0, 5400, 0, 2);
        h.Beam(5520, 0, 9047.5, 0, 2);
        h.Beam(9100, -52.5, 9100, 3587.5, 2);
        h.Beam(9152.5, 3640, 5512.5, 3640, 2);
        h.Beam(5460, 3587.5, 5460, 5400, 2);
        h.Beam(5400, 5460, 60, 5460, 2);
        h.Beam(0, 5400, 0, 60, 2);
        TList_Point3D r;
        StoreyOutline(Model(), 2, 2, &r);
        if (!columns) {
            EXPECT_LE(r.Count(), 2) << "open beams alone";
            continue;
        }
        EXPECT_NEAR(AreaM2(r), 43.0612, 1e-9);
        EXPECT_EQ(r.Count(), 7);
    }
}

// A perimeter beam cut short of a post's face, where the beam lines cross
// at the post, still reaches it while the gap is less than the face's
// distance from the post's centre, as the section model rests the end on
// the post: the L above with its first beam's west or east end cut short of
// a 120 post (60 mm from its centre to a face), or its second beam's east
// end short of the 105 post at (9100, 0) (52.5 mm). Reached, the diaphragm
// is the 43.0612 m2 on the posts' centres; at or beyond the face's distance
// the ring is open there and that outline is not found.
TEST(StoreyOutline, ABeamCutShortOfAPostsFaceReachesItWithinTheFacesDistanceFromItsCentre) {
    enum TEnd { West120, East120, East105 };
    struct TCase {
        TEnd End;
        double Cut;
        bool Reaches;
    } cases[] = {
        {West120, 0, true},     {West120, 1, true},     {West120, 20, true},    {West120, 30, true},
        {West120, 52, true},    {West120, 52.5, true},  {West120, 53, true},    {West120, 59, true},
        {West120, 59.9, true},  {West120, 60, false},   {West120, 60.1, false}, {West120, 61, false},
        {East120, 52.5, true},  {East120, 59.9, true},  {East120, 60, false},   {East120, 61, false},
        {East105, 0, true},     {East105, 52, true},    {East105, 52.4, true},  {East105, 52.5, false},
        {East105, 53, false},   {East105, 59, false},   {East105, 60, false},   {East105, 61, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.End << " end cut " << c.Cut << " mm short");
        TCalcHouse h;
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {5460.0, 0.0}, {5460.0, 5460.0}, {0.0, 5460.0}})
            h.Column(x, y, 1, 3, 0, 120);
        for (const auto& [x, y] : {std::pair{9100.0, 0.0}, {9100.0, 3640.0}, {5460.0, 3640.0}})
            h.Column(x, y, 1, 2);
        h.Beam(60 + (c.End == West120 ? c.Cut : 0), 0, 5400 - (c.End == East120 ? c.Cut : 0), 0, 2);
        h.Beam(5520, 0, 9047.5 - (c.End == East105 ? c.Cut : 0), 0, 2);
        h.Beam(9100, -52.5, 9100, 3587.5, 2);
        h.Beam(9152.5, 3640, 5512.5, 3640, 2);
        h.Beam(5460, 3587.5, 5460, 5400, 2);
        h.Beam(5400, 5460, 60, 5460, 2);
        h.Beam(0, 5400, 0, 60, 2);
        for (const Byte mode : {Byte(1), Byte(2)}) {
            TList_Point3D r;
            StoreyOutline(Model(), mode, 2, &r);
            if (c.Reaches) EXPECT_NEAR(AreaM2(r), 43.0612, 1e-9) << +mode;
            else EXPECT_GT(std::fabs(AreaM2(r) - 43.0612), 1e-3) << +mode;
        }
    }
}

// The same L far out on a wide plan beside a grid of columns no beam ends
// on: only the seven columns the beams stop at join the ring.
TEST(StoreyOutline, DiaphragmFindsTheColumnsItsBeamsEndOnAmongMany) {
    TCalcHouse h;
    const double ox = 182000, oy = 91000;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 8; ++j) h.Column(ox - 40000 + i * 9100, oy + 20000 + j * 9100, 1, 2);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {5460.0, 0.0}, {5460.0, 5460.0}, {0.0, 5460.0}})
        h.Column(ox + x, oy + y, 1, 3, 0, 120);
    for (const auto& [x, y] : {std::pair{9100.0, 0.0}, {9100.0, 3640.0}, {5460.0, 3640.0}})
        h.Column(ox + x, oy + y, 1, 2);
    auto beam = [&](double x1, double y1, double x2, double y2) { h.Beam(ox + x1, oy + y1, ox + x2, oy + y2, 2); };
    beam(60, 0, 5400, 0);
    beam(5520, 0, 9047.5, 0);
    beam(9100, -52.5, 9100, 3587.5);
    beam(9152.5, 3640, 5512.5, 3640);
    beam(5460, 3587.5, 5460, 5400);
    beam(5400, 5460, 60, 5460);
    beam(0, 5400, 0, 60);
    TList_Point3D r;
    StoreyOutline(Model(), 2, 2, &r);
    // Hand: 5.46 x 5.46 + 3.64 x 3.64 = 43.0612 m2, seven corners closed.
    EXPECT_NEAR(AreaM2(r), 43.0612, 1e-9);
    EXPECT_EQ(r.Count(), 7);
}

TEST(TrimBeamEndsToColumns, OverhangIsDrawnBackOnlyPastTwoColumns) {
    TCalcHouse h;
    // Beam on level 2 from x = -910 to 4550; columns at 0, 1820, 3640.
    const int32_t b = h.Beam(-910, 0, 4550, 0, 2);
    h.Column(0, 0, 1, 2);
    TPoint2D s, e;
    TrimBeamEndsToColumns(Model(), 0, b, s, e);
    EXPECT_DOUBLE_EQ(s.X, mm(-910));  // one intermediate column: untouched
    EXPECT_DOUBLE_EQ(e.X, mm(4550));
    h.Column(1820, 0, 1, 2);
    h.Column(3640, 0, 1, 2);
    TrimBeamEndsToColumns(Model(), 0, b, s, e);
    // Start: the column face farthest from the end, 0 - 52.5; end likewise.
    EXPECT_DOUBLE_EQ(s.X, mm(-52.5));
    EXPECT_DOUBLE_EQ(e.X, mm(3692.5));
    TrimBeamEndsToColumns(Model(), 2, b, s, e);  // mode 2 never trims
    EXPECT_DOUBLE_EQ(s.X, mm(-910));
}

// The same overhang past the three columns, a beam of the same level
// ending Gap mm short of its start (x = −910) on its line, from x = −2,730:
// while the ends lie less than a quarter of the narrower width apart (105 /
// 4 = 26.25 mm; 22.5 mm for a 90 partner) the start is held end to end, as
// the section model and the joint relations meet two beams end to end, and
// stays at −910; farther apart it is drawn back to the face of the column
// at 0, −52.5. The end is held by nothing and drawn back to 3,640 + 52.5.
TEST(TrimBeamEndsToColumns, AnEndIsHeldByAPartnersEndLessThanAQuarterOfTheNarrowerWidthAway) {
    struct TCase {
        double Gap, PartnerWidth;
        bool Held;
    } const cases[] = {{0, 105, true},    {26, 105, true},  {27, 105, false}, {52, 105, false},
                       {53, 105, false},  {22, 90, true},   {23, 90, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Gap << " mm apart, partner " << c.PartnerWidth);
        TCalcHouse h;
        const int32_t b = h.Beam(-910, 0, 4550, 0, 2);
        for (double x : {0.0, 1820.0, 3640.0}) h.Column(x, 0, 1, 2);
        h.Beam(-2730, 0, -910 - c.Gap, 0, 2, c.PartnerWidth);
        TPoint2D s, e;
        TrimBeamEndsToColumns(Model(), 0, b, s, e);
        EXPECT_DOUBLE_EQ(s.X, mm(c.Held ? -910 : -52.5));
        EXPECT_DOUBLE_EQ(e.X, mm(3692.5));
    }
}

TEST(FoundationOutline, StripsMeetingAtOneEndGiveOneNode) {
    TCalcHouse h;
    auto strip = [&](double x1, double y1, double x2, double y2) {
        TKiso k;
        k.StemWidth = mm(150);
        k.StartX = mm(x1), k.StartY = mm(y1), k.EndX = mm(x2), k.EndY = mm(y2);
        h.M->Lists.Kiso.Add(k);
    };
    strip(0, 0, 7280, 0);
    strip(7280, 0, 7280, 5460);
    strip(7280, 5460, 0, 5460);
    strip(0, 5460, 0, 0);
    TList_Point3D f;
    FoundationOutline(Model(), &f);
    EXPECT_EQ(f.Count(), 5);
    EXPECT_NEAR(AreaM2(f), 7.28 * 5.46, 1e-9);
    // The slab region: a mat foundation reaching out beyond the strips wins.
    TBetaKisoRec mat{};
    mat.P1 = {mm(7280), mm(0)};
    mat.P2 = {mm(9100), mm(5460)};
    h.M->BetaKiso.Append(mat);
    TList_Point3D floor, region;
    FoundationSlabRegion(Model(), floor, &region);
    EXPECT_NEAR(AreaM2(region), 9.1 * 5.46, 1e-9);
    // Nothing at all: empty region, not a stale one.
    TCalcHouse empty;
    region.AddPoint(0, 0, 0, 0);
    FoundationSlabRegion(Model(), floor, &region);
    EXPECT_EQ(region.Count(), 0);
}

// The level-3 diaphragm of a 5,460 x 3,640 box whose level-3 beams run
// centre to centre round it, posts through both storeys every 1,820 along
// its sides and, at its corners, posts of the lower storey only: the beams
// meet end to end there with no post of their level. The south beam's east
// end drawn a little past, short of or beside the east beam's end still
// meets it (less than a quarter of the beams' 105 mm apart, 26.25 mm): the
// outline is the box. The end
// moved across leaves the beam a hair off square, along its axis: the
// corner stays on the post's centre, as the house is the box. 60 mm short
// it meets nothing, is cut at the last post's face and the outline cannot
// close.
TEST(StoreyOutline, ABeamEndALittleOffItsPartnersStillMeetsIt) {
    const double W = 5460, D = 3640;
    struct TCase {
        double Dx, Dy;
        bool Closes;
    } cases[] = {{0, 0, true},  {0.1, 0, true}, {1, 0, true},  {-1, 0, true},   {5, 0, true}, {-5, 0, true},
                 {0, 0.1, true}, {0, 1, true},  {0, -1, true}, {0, 5, true},    {-60, 0, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx << ", " << c.Dy);
        TCalcHouse h;
        OpenBuildInfo().FloorCount = 2;
        h.Beam(0, 0, W + c.Dx, c.Dy, 3);
        h.Beam(W, 0, W, D, 3);
        h.Beam(W, D, 0, D, 3);
        h.Beam(0, D, 0, 0, 3);
        for (double x : {1820.0, 3640.0}) h.Column(x, 0, 1, 3, 0), h.Column(x, D, 1, 3, 0);
        h.Column(0, 1820, 1, 3, 0), h.Column(W, 1820, 1, 3, 0);
        h.Ring({{0, 0}, {W, 0}, {W, D}, {0, D}}, 1, 1, 2);
        TList_Point3D r;
        StoreyOutline(Model(), 1, 3, &r);
        if (!c.Closes) {
            EXPECT_LE(r.Count(), 2);
            continue;
        }
        const std::vector<std::pair<double, double>> want = {{0, 0}, {W, 0}, {W, D}, {0, D}, {0, 0}};
        const std::vector<std::pair<double, double>> got = CornersMm(r);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-6) << i;
        }
        // 5.46 x 3.64 = 19.8744 m².
        EXPECT_NEAR(AreaM2(r), W * D * 1e-6, 1e-9);
    }
}

}  // namespace

// The same thick walls short of the columns over a plan of many metres:
// columns on metre lines, one with its face on a metre line so that a wall
// ends in the cell before its column's square, and columns between; and
// columns inside that no wall reaches. Every short wall still reaches its
// column.
TEST(StoreyOutline, ThickWallsShortOfColumnsAcrossALongPlanStillClose) {
    TCalcHouse h;
    const double xs[] = {0, 1052.5, 3000, 4550, 7000, 9100, 12000, 15470};
    const double ys[] = {0, 2000, 4000, 6370};
    for (double x : xs)
        for (double y : {0.0, 6370.0}) h.Column(x, y, 1, 2);
    for (double y : ys)
        if (y != 0 && y != 6370) h.Column(0, y, 1, 2), h.Column(15470, y, 1, 2);
    h.Column(7000, 3000, 1, 2);
    h.Column(3000, 2000, 1, 2);
    // Along Y from face to face, along X stopped 7.5 mm short of the faces.
    for (double x : {0.0, 15470.0})
        for (int i = 0; i + 1 < 4; ++i) h.Wall(x, ys[i] + 52.5, x, ys[i + 1] - 52.5, 1, 0, 120);
    for (double y : {0.0, 6370.0})
        for (int i = 0; i + 1 < 8; ++i) h.Wall(xs[i] + 60, y, xs[i + 1] - 60, y, 1, 0, 120);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    const std::vector<std::pair<double, double>> want = {{0, 0}, {15470, 0}, {15470, 6370}, {0, 6370}, {0, 0}};
    EXPECT_EQ(CornersMm(r), want);
    // Hand: 15.47 m x 6.37 m = 98.5439 m2.
    EXPECT_NEAR(AreaM2(r), 98.5439, 1e-9);
}

TEST(StoreyOutline, WallsCutBackToColumnFacesGiveTheCentreLineOutline) {
    TCalcHouse h;
    // 7280 x 5460: 120 corner columns, 105 columns every 1820 along x and
    // at mid-height of the short sides; every wall runs face to face, as the
    // wall placement cuts it.
    const double xs[] = {0, 1820, 3640, 5460, 7280}, ys[] = {0, 2730, 5460};
    auto width = [](double x, double y) {
        return ((x == 0 || x == 7280) && (y == 0 || y == 5460)) ? 120.0 : 105.0;
    };
    for (double x : xs)
        for (double y : {0.0, 5460.0}) h.Column(x, y, 1, 2, 1, width(x, y));
    for (double x : {0.0, 7280.0}) h.Column(x, 2730, 1, 2, 1, 105);
    for (double y : {0.0, 5460.0})
        for (int i = 0; i + 1 < 5; ++i)
            h.Wall(xs[i] + width(xs[i], y) / 2, y, xs[i + 1] - width(xs[i + 1], y) / 2, y, 1);
    for (double x : {0.0, 7280.0})
        for (int i = 0; i + 1 < 3; ++i)
            h.Wall(x, ys[i] + width(x, ys[i]) / 2, x, ys[i + 1] - width(x, ys[i + 1]) / 2, 1);
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    const std::vector<std::pair<double, double>> want = {{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 0}};
    EXPECT_EQ(CornersMm(r), want);
    // Hand: 7.28 m x 5.46 m = 39.7488 m2.
    EXPECT_NEAR(AreaM2(r), 39.7488, 1e-9);
}

// The house of the test above, its outer walls moved across: Out mm outward
// on every side (Side -1: only the south wall, by Out, the others as drawn).
void FaceToFaceHouse(TCalcHouse& h, double Out, int Side = -1, bool AlsoOnAxis = false) {
    const double xs[] = {0, 1820, 3640, 5460, 7280}, ys[] = {0, 2730, 5460};
    auto width = [](double x, double y) {
        return ((x == 0 || x == 7280) && (y == 0 || y == 5460)) ? 120.0 : 105.0;
    };
    for (double x : xs)
        for (double y : {0.0, 5460.0}) h.Column(x, y, 1, 2, 1, width(x, y));
    for (double x : {0.0, 7280.0}) h.Column(x, 2730, 1, 2, 1, 105);
    const auto off = [&](int side) { return Side < 0 || Side == side ? Out : 0.0; };
    for (double y : {0.0, 5460.0}) {
        const double o = y == 0 ? -off(0) : off(2);
        for (int i = 0; i + 1 < 5; ++i) {
            h.Wall(xs[i] + width(xs[i], y) / 2, y + o, xs[i + 1] - width(xs[i + 1], y) / 2, y + o, 1);
            if (AlsoOnAxis && y == 0) h.Wall(xs[i] + width(xs[i], y) / 2, y, xs[i + 1] - width(xs[i + 1], y) / 2, y, 1);
        }
    }
    for (double x : {0.0, 7280.0}) {
        const double o = x == 0 ? -off(3) : off(1);
        for (int i = 0; i + 1 < 3; ++i)
            h.Wall(x + o, ys[i] + width(x, ys[i]) / 2, x + o, ys[i + 1] - width(x, ys[i + 1]) / 2, 1);
    }
}

// Walls drawn flush with a thicker post's face were only aligned with it:
// the 105 walls of the house above set flush with the outer (or inner)
// faces of its 120 corner posts, their centre lines (120 - 105) / 2 = 7.5
// mm off the axes, still give the floor area on the posts' centres, 7.28 x
// 5.46 = 39.7488 m2; so does a south side where a wall on the axis and one
// flush 7.5 mm outside lie side by side (the one nearer the posts' centres
// is taken, not whichever was drawn first). A wall only 3 mm off is no
// flush wall: the corner is where the walls' centre lines cross, inside
// the post: 7.286 x 5.466 = 39.825276 m2 outward on every side.
TEST(StoreyOutline, WallsFlushWithThickerPostsKeepTheFloorAreaOnThePosts) {
    struct TCase {
        const char* Name;
        double Out;
        int Side;
        bool AlsoOnAxis;
        double Area;
    } const cases[] = {
        {"flush outside", 7.5, -1, false, 39.7488},
        {"flush inside", -7.5, -1, false, 39.7488},
        {"south flush outside", 7.5, 0, false, 39.7488},
        {"south flush beside a wall on the axis", 7.5, 0, true, 39.7488},
        {"south flush inside beside a wall on the axis", -7.5, 0, true, 39.7488},
        {"3 mm off", 3, -1, false, 7.286 * 5.466},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCalcHouse h;
        FaceToFaceHouse(h, c.Out, c.Side, c.AlsoOnAxis);
        TList_Point3D r;
        StoreyOutline(Model(), 0, 1, &r);
        EXPECT_NEAR(AreaM2(r), c.Area, 1e-9);
        EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
    }
}

// A wall a hair off square is along its axis: the house above with its
// first south wall's end moved 0.5 or 1 mm across, out or in, at the 105
// post or at the 120 corner post, keeps 7.28 x 5.46 = 39.7488 m2 and its
// corners on the posts. (Moved out, the gap its end leaves beside the
// post's face split the floor area at that post.)
TEST(StoreyOutline, AWallAHairOffSquareKeepsTheFloorArea) {
    for (const bool far : {true, false})
        for (const double off : {0.5, -0.5, 1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << (far ? "far" : "corner") << " end moved " << off << " mm");
            TCalcHouse h;
            FaceToFaceHouse(h, 0);
            TWallRec w = Model().Walls[1];
            TPoint2D& end = far ? w.P2 : w.P1;
            const double y = end.Y;
            end.Y = y + mm(off);
            Model().Walls[1] = w;
            TList_Point3D r;
            StoreyOutline(Model(), 0, 1, &r);
            const std::vector<std::pair<double, double>> want = {{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 0}};
            EXPECT_EQ(CornersMm(r), want);
            EXPECT_NEAR(AreaM2(r), 39.7488, 1e-9);
        }
}

// A post moved beyond its square, its walls as drawn, is named: the house
// above with its 120 corner post on (0, 0) or its 105 post at (0, 2730)
// on the west side moved 60 and 80 mm in eight directions. Either the
// outline is the walls' own (7.28 x 5.46 = 39.7488 m2: the walls still
// meet inside the post's square, their ends within half a wall's width of
// it) or there is none and the post is named; never another area.
TEST(StoreyOutline, APostBeyondItsSquareGivesTheWallsOutlineOrIsNamed) {
    const std::pair<double, double> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    int named = 0;
    for (const bool corner : {true, false})
        for (const double step : {60.0, 80.0})
            for (const auto& [wx, wy] : ways) {
                SCOPED_TRACE(testing::Message() << (corner ? "corner" : "side") << " post moved " << step << " mm "
                                                << wx << "," << wy);
                TCalcHouse h;
                FaceToFaceHouse(h, 0);
                const int32_t post = corner ? 1 : 11;
                TColmRec c = Model().Columns[post];
                const double x0 = c.Pos.X, y0 = c.Pos.Y;
                ASSERT_EQ(x0, 0);
                ASSERT_EQ(y0, corner ? 0 : mm(2730));
                const double len = std::hypot(wx, wy);
                c.Pos = {mm(wx * step / len), y0 + mm(wy * step / len)};
                Model().Columns[post] = c;
                TList_Point3D r;
                StoreyOutline(Model(), 0, 1, &r);
                if (r.Count() > 2) {
                    EXPECT_NEAR(AreaM2(r), 39.7488, 1e-9);
                    continue;
                }
                ++named;
                EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), OfsBaseValue(kBaseColumn) + post);
            }
    // Moved 60 or 80 mm straight off a wall it holds, it is named every time.
    EXPECT_GE(named, 16);
}

// Inside a hold the floor-area outlines are made once per storey and given
// again, the same as made afresh; the diaphragm that reads them gives the
// same too. Once the hold ends a changed building is seen again.
// A second 105 post beside a post of a 5,460 x 3,640 house of 120 walls
// cut at its posts' faces (120 posts at the corners, 105 midway along the
// south side): the new post on the south wall line, its centre at X mm.
// Cut: the wall it stands in is cut at its faces too, as 柱[入力] cuts it;
// else the wall runs on through it. Gives the corner post on X0/Y0.
int32_t SecondPostHouse(TCalcHouse& h, bool Cut, double X) {
    const double xs[] = {0, 2730, 5460};
    const auto half = [](double x) { return x == 2730 ? 52.5 : 60.0; };
    int32_t corner = 0;
    for (const double x : xs) {
        const int32_t k = h.Column(x, 0, 1, 2, 1, x == 2730 ? 105 : 120);
        if (x == 0) corner = k;
    }
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{5460, 3640}, {0, 3640}})
        h.Column(x, y, 1, 2, 1, 120);
    h.Column(X, 0, 1, 2, 1, 105);
    for (int i = 0; i < 2; ++i) {
        const double a = xs[i] + half(xs[i]), b = xs[i + 1] - half(xs[i + 1]);
        if (Cut && a < X && X < b) {
            h.Wall(a, 0, X - 52.5, 0, 1, 0, 120);
            h.Wall(X + 52.5, 0, b, 0, 1, 0, 120);
        } else {
            h.Wall(a, 0, b, 0, 1, 0, 120);
        }
    }
    h.Wall(5460, 60, 5460, 3580, 1, 0, 120);
    h.Wall(5400, 3640, 60, 3640, 1, 0, 120);
    h.Wall(0, 3580, 0, 60, 1, 0, 120);
    return corner;
}

// The second post Apart mm east of the corner post or of the side post:
// either way the outline is the corner posts': 5.46 x 3.64 = 19.8744 m2.
// Between 157.5 and 175 mm from the side post the outline's corner shrunk
// in from the side post's narrower face lies inside the new post's square;
// between 165 and 182.5 mm from the corner post the step at the new post's
// narrower faces leaves its corner inside the corner post's square.
TEST(StoreyOutline, ASecondPostBesideAPostKeepsTheOutline) {
    for (const bool cut : {false, true})
        for (const double from : {0.0, 2730.0})
            for (const double apart : {125.0, 157.0, 158.0, 165.0, 166.0, 174.0, 176.0, 182.0, 183.0, 230.0}) {
                SCOPED_TRACE(testing::Message() << (cut ? "cut" : "through") << ", " << apart << " mm from " << from);
                TCalcHouse h;
                SecondPostHouse(h, cut, from + apart);
                TList_Point3D r;
                StoreyOutline(Model(), 0, 1, &r);
                EXPECT_NEAR(AreaM2(r), 19.8744, 1e-9);
                EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
            }
}

// The wall running on through the second post, 125-230 mm east of the
// corner post, and the corner post moved within its square (its half width
// 60 mm): 59 mm north, or 80 mm north-east (56.6 mm on each axis), or 84
// mm north-east or north-west (59.4 mm on each axis). The step between its
// faces and its walls' lies beside the second post, which stands in the
// south wall's span and holds none of its corners: the outline is still
// the corner posts', 19.8744 m2, and nothing is named.
TEST(StoreyOutline, APostInAWallsSpanHoldsNoCornerOfThePostBesideIt) {
    struct TMove {
        double Step, Wx, Wy;
    } const moves[] = {{59, 0, 1}, {80, 1, 1}, {84, -1, 1}, {84, 1, 1}};
    for (const double apart : {125.0, 150.0, 175.0, 200.0, 230.0})
        for (const TMove& mv : moves) {
            SCOPED_TRACE(testing::Message() << apart << " mm apart, the corner post moved " << mv.Step << " mm "
                                            << mv.Wx << "," << mv.Wy);
            TCalcHouse h;
            const int32_t corner = SecondPostHouse(h, false, apart);
            TColmRec c = Model().Columns[corner];
            const double len = std::hypot(mv.Wx, mv.Wy);
            c.Pos = {mm(mv.Wx * mv.Step / len), mm(mv.Wy * mv.Step / len)};
            Model().Columns[corner] = c;
            TList_Point3D r;
            StoreyOutline(Model(), 0, 1, &r);
            EXPECT_NEAR(AreaM2(r), 19.8744, 1e-9);
            EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
        }
}

// A two-storey 5,460 x 3,640 box of 105 walls on its posts' centre lines:
// 120 管柱 at its corners on the 1F (foot on the 1F, head under the 2F
// floor) and above them on the 2F, and the roof level's 105 beams cut at
// the 2F posts' faces, 60 mm short of the corners. A post moved 60-200 mm
// diagonally (42.4-141.4 mm on each axis: inside its 60 mm half width at
// 60 and 80 mm, beyond it from 100 mm) leaves the other storey's outlines
// as they are; its own storey's are the box, 5.46 x 3.64 = 19.8744 m2, or
// they name the moved post, never the other storey's post standing at the
// corner nor a corner post a wall's length away.
TEST(StoreyOutline, APostMovedNamesItsOwnStoreyOnly) {
    const std::pair<double, double> ways[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const std::pair<double, double> corners[] = {{0, 0}, {5460, 0}, {5460, 3640}, {0, 3640}};
    struct TAsk {
        Byte Mode, Level, Storey;  // the storey whose posts make it
    } const asks[] = {{0, 1, 1}, {1, 2, 1}, {0, 2, 2}, {1, 3, 2}, {2, 3, 2}};
    int named[2] = {};
    for (const Byte storey : {Byte{1}, Byte{2}})
        for (int corner = 0; corner < 4; ++corner)
            for (const double step : {60.0, 80.0, 100.0, 150.0, 200.0})
                for (const auto& [wx, wy] : ways) {
                    SCOPED_TRACE(testing::Message() << int(storey) << "F post at " << corners[corner].first << ","
                                                    << corners[corner].second << " moved " << step << " mm " << wx
                                                    << "," << wy);
                    TCalcHouse h;
                    OpenBuildInfo().FloorCount = 2;
                    for (const Byte s : {Byte{1}, Byte{2}})
                        for (int k = 0; k < 4; ++k) {
                            const auto [x1, y1] = corners[k];
                            const auto [x2, y2] = corners[(k + 1) % 4];
                            h.Column(x1, y1, s, static_cast<Byte>(s + 1), 1, 120);
                            h.Wall(x1, y1, x2, y2, s);
                        }
                    for (int k = 0; k < 4; ++k) {
                        const auto [x1, y1] = corners[k];
                        const auto [x2, y2] = corners[(k + 1) % 4];
                        const double len = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / len, uy = (y2 - y1) / len;
                        h.Beam(x1 + 60 * ux, y1 + 60 * uy, x2 - 60 * ux, y2 - 60 * uy, 3);
                    }
                    // The corners' posts in order: 1-4 on the 1F, 5-8 on the 2F.
                    const int32_t post = (storey - 1) * 4 + corner + 1;
                    TColmRec c = Model().Columns[post];
                    const double x0 = c.Pos.X, y0 = c.Pos.Y;
                    const int lo = c.FloorLo;
                    ASSERT_EQ(x0, mm(corners[corner].first));
                    ASSERT_EQ(y0, mm(corners[corner].second));
                    ASSERT_EQ(lo, storey);
                    const double d = step / std::sqrt(2.0);
                    c.Pos = {x0 + mm(wx * d), y0 + mm(wy * d)};
                    Model().Columns[post] = c;
                    for (const TAsk& a : asks) {
                        SCOPED_TRACE(testing::Message() << "mode " << int(a.Mode) << " of level " << int(a.Level));
                        TList_Point3D r;
                        StoreyOutline(Model(), a.Mode, a.Level, &r);
                        const int32_t breaker = StoreyOutlineBreaker(Model(), a.Mode, a.Level);
                        if (a.Storey != storey) {
                            EXPECT_NEAR(AreaM2(r), 19.8744, 1e-9);
                            EXPECT_EQ(breaker, -1);
                        } else if (r.Count() > 2) {
                            EXPECT_NEAR(AreaM2(r), 19.8744, 1e-9);
                        } else {
                            ++named[storey - 1];
                            EXPECT_EQ(breaker, OfsBaseValue(kBaseColumn) + post);
                        }
                    }
                }
    // Beyond its square the moved post leaves its members apart at least at
    // the largest steps on each storey.
    EXPECT_GT(named[0], 0);
    EXPECT_GT(named[1], 0);
}

TEST(StoreyOutline, HeldFloorAreasAreTheOnesMadeAfresh) {
    TCalcHouse h;
    OpenBuildInfo().FloorCount = 2;
    LShape(h, 1, 1, 2);
    h.Ring({{0, 0}, {3640, 0}, {3640, 7280}, {0, 7280}}, 2, 2, 3);
    struct TAsk {
        Byte Mode, Storey;
    };
    const TAsk asks[] = {{0, 1}, {0, 2}, {1, 2}, {0, 2}, {1, 3}, {2, 2}, {0, 1}};
    std::vector<std::vector<std::pair<double, double>>> fresh;
    for (const TAsk& a : asks) {
        TList_Point3D r;
        StoreyOutline(Model(), a.Mode, a.Storey, &r);
        fresh.push_back(CornersMm(r));
    }
    {
        const TStoreyOutlinesHeld held;
        for (size_t i = 0; i < std::size(asks); ++i) {
            TList_Point3D r;
            StoreyOutline(Model(), asks[i].Mode, asks[i].Storey, &r);
            EXPECT_EQ(CornersMm(r), fresh[i]) << i;
        }
    }
    LShape(h, 2, 2, 3);  // the upper storey now the whole L
    TList_Point3D r2;
    StoreyOutline(Model(), 0, 2, &r2);
    EXPECT_NEAR(AreaM2(r2), 39.7488, 1e-9);
}

namespace {

// A 7,280 x 5,460 storey on 105 posts, 1,820 mm apart on the long sides and
// at the middle of the short ones, its outer walls cut at the posts' faces,
// with the south spans listed in Open left without a wall: a 垂れ壁 over
// those in Hanging (an open bay), nothing over the others.
struct TOpenHouse {
    TCalcHouse H;
    int32_t SouthPost[5] = {};  // the posts at x = 0, 1,820, ... 7,280 on y = 0

    TOpenHouse(std::vector<int> Open, std::vector<int> Hanging) {
        const double xs[] = {0, 1820, 3640, 5460, 7280}, ys[] = {0, 2730, 5460};
        for (int i = 0; i < 5; ++i) {
            SouthPost[i] = H.Column(xs[i], 0, 1, 2);
            H.Column(xs[i], 5460, 1, 2);
        }
        for (double x : {0.0, 7280.0}) H.Column(x, 2730, 1, 2);
        const auto has = [](const std::vector<int>& L, int I) {
            for (const int k : L)
                if (k == I) return true;
            return false;
        };
        for (int i = 0; i + 1 < 5; ++i) {
            if (!has(Open, i)) H.Wall(xs[i] + 52.5, 0, xs[i + 1] - 52.5, 0, 1);
            if (has(Hanging, i)) H.Wall(xs[i] + 52.5, 0, xs[i + 1] - 52.5, 0, 1, kWallHanging);
            H.Wall(xs[i] + 52.5, 5460, xs[i + 1] - 52.5, 5460, 1);
        }
        for (double x : {0.0, 7280.0})
            for (int i = 0; i + 1 < 3; ++i) H.Wall(x, ys[i] + 52.5, x, ys[i + 1] - 52.5, 1);
    }
    int32_t Post(int I) const { return OfsBaseValue(kBaseColumn) + SouthPost[I]; }
};

// A south span open, under a 垂れ壁 or under nothing: there is no floor
// area, and the span is named by its two posts, the first by record number
// first; with the wall drawn under the 垂れ壁 the outline is the walls'
// (7.28 x 5.46 = 39.7488 m2) and there is no gap. Each span of the side,
// the corner spans included.
TEST(StoreyOutlineGap, AnOpenBayIsNamedByItsTwoPosts) {
    for (int span = 0; span < 4; ++span)
        for (const bool hanging : {true, false}) {
            SCOPED_TRACE(testing::Message() << "span " << span << (hanging ? " under a 垂れ壁" : " open"));
            TOpenHouse h({span}, hanging ? std::vector<int>{span} : std::vector<int>{});
            TList_Point3D r;
            StoreyOutline(Model(), 0, 1, &r);
            EXPECT_LE(r.Count(), 2);
            int32_t a = -1, b = -1;
            ASSERT_TRUE(StoreyOutlineGap(Model(), 1, a, b));
            EXPECT_EQ(a, h.Post(span));
            EXPECT_EQ(b, h.Post(span + 1));
        }
    TOpenHouse closed({}, {1});
    TList_Point3D r;
    StoreyOutline(Model(), 0, 1, &r);
    ASSERT_GT(r.Count(), 2);
    EXPECT_NEAR(PolygonArea(r.Count(), r.Items()) / 1e10, 39.7488, 1e-9);
    int32_t a = -1, b = -1;
    EXPECT_FALSE(StoreyOutlineGap(Model(), 1, a, b));
    EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
}

// Two spans open: the one under the 垂れ壁 is the gap; with none, or with
// one over each, no one span is to blame and there is none.
TEST(StoreyOutlineGap, OfTwoOpenSpansTheOneUnderAHangingWall) {
    {
        TOpenHouse h({0, 2}, {2});
        int32_t a = -1, b = -1;
        ASSERT_TRUE(StoreyOutlineGap(Model(), 1, a, b));
        EXPECT_EQ(a, h.Post(2));
        EXPECT_EQ(b, h.Post(3));
    }
    {
        TOpenHouse h({0, 2}, {});
        int32_t a = -1, b = -1;
        EXPECT_FALSE(StoreyOutlineGap(Model(), 1, a, b));
    }
    {
        // The first 垂れ壁 drawn names its span.
        TOpenHouse h({0, 2}, {0, 2});
        int32_t a = -1, b = -1;
        ASSERT_TRUE(StoreyOutlineGap(Model(), 1, a, b));
        EXPECT_EQ(a, h.Post(0));
        EXPECT_EQ(b, h.Post(1));
    }
}

}  // namespace
