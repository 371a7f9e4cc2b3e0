#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/results/parts/keisan_floor_regions.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_quadrature.h"
#include "calc/wall_quantity/keisan_quarter_balance.h"
#include "calc/common/search_wall_lines.h"
#include "tests/support/houses/extract_house.h"
#include "geometry/geometry_routines.h"
#include "model/tables/model_appends.h"

namespace {

TList_Point3D Ring(std::initializer_list<std::pair<double, double>> Corners) {
    TList_Point3D r;
    for (auto [x, y] : Corners) r.AddPoint(mm(x), mm(y), 0, 0);
    r.AddPoint(mm(Corners.begin()->first), mm(Corners.begin()->second), 0, 0);
    return r;
}

void AddAxes(TExtractHouse& H, std::initializer_list<double> Xs, std::initializer_list<double> Ys) {
    for (double x : Xs) {
        TAxisPosRec a{};
        a.Coord = mm(x);
        H.M->AxisPosX.Append(a);
    }
    for (double y : Ys) {
        TAxisPosRec a{};
        a.Coord = mm(y);
        H.M->AxisPosY.Append(a);
    }
}

double SumArea(const TList_FlplWHData& Cells) {
    double s = 0;
    for (const auto& c : Cells) s += c->Area;
    return s;
}

TEST(Quadrature, RectangleIsOneCell) {
    TList_FlplWHData cells;
    BuildFloorQuadrature(0, Ring({{0, 0}, {8190, 0}, {8190, 5460}, {0, 5460}}), cells);
    ASSERT_EQ(cells.Count(), 1);
    const TFlplWHData& c = *cells.GetItem(0);
    EXPECT_EQ(c.Shape, 0);
    EXPECT_DOUBLE_EQ(c.X, 0);
    EXPECT_DOUBLE_EQ(c.Y, 0);
    EXPECT_DOUBLE_EQ(c.WidthW, 8.19);
    EXPECT_DOUBLE_EQ(c.HeightH, 5.46);
    EXPECT_DOUBLE_EQ(c.Area, 44.7174);
}

// An L of 7.28 square less its 3.64 square corner: 39.7488 m² by hand, in
// rectangles only (whatever the turn of the outline).
TEST(Quadrature, LShapeGivesRectanglesOnly) {
    const TList_Point3D ccw = Ring({{0, 0}, {7280, 0}, {7280, 3640}, {3640, 3640}, {3640, 7280}, {0, 7280}});
    const TList_Point3D cw = Ring({{0, 0}, {0, 7280}, {3640, 7280}, {3640, 3640}, {7280, 3640}, {7280, 0}});
    for (const TList_Point3D* outline : {&ccw, &cw}) {
        TList_FlplWHData cells;
        BuildFloorQuadrature(0, *outline, cells);
        ASSERT_EQ(cells.Count(), 2);
        for (const auto& c : cells) EXPECT_EQ(c->Shape, 0);
        EXPECT_NEAR(SumArea(cells), 39.7488, 1e-9);
        // Cut at x = 3,640: 3.64 × 7.28 and 3.64 × 3.64.
        std::vector<double> areas{cells.GetItem(0)->Area, cells.GetItem(1)->Area};
        std::sort(areas.begin(), areas.end());
        EXPECT_DOUBLE_EQ(areas[0], 13.2496);
        EXPECT_DOUBLE_EQ(areas[1], 26.4992);
    }
}

// A sloped side: the trapezoid 8 m wide, 2 m high on the right and 6 m on
// the left (32 m² by hand) is a 8 × 2 rectangle and a right triangle of
// 8 × 4 / 2 = 16 m² whose sloped edge starts at its (max x, min y) corner.
TEST(Quadrature, SlopedEdgeGivesHalfBoxTriangles) {
    TList_FlplWHData cells;
    BuildFloorQuadrature(0, Ring({{0, 0}, {8000, 0}, {8000, 2000}, {0, 6000}}), cells);
    ASSERT_EQ(cells.Count(), 2);
    EXPECT_NEAR(SumArea(cells), 32.0, 1e-9);
    const TFlplWHData* tri = cells.GetItem(0)->Shape ? cells.GetItem(0) : cells.GetItem(1);
    EXPECT_EQ(tri->Shape, 2);
    EXPECT_DOUBLE_EQ(tri->WidthW, 8.0);
    EXPECT_DOUBLE_EQ(tri->HeightH, 4.0);
    EXPECT_DOUBLE_EQ(tri->Area, 16.0);
    EXPECT_DOUBLE_EQ(tri->X, 0);  // floor cells keep their minimum corner
    EXPECT_DOUBLE_EQ(tri->Y, 2000);
}

// Walls 7,400 mm wide over a band 2,900 high with a roof's verges standing
// out 395 mm on both sides between 1,000 and 2,100: no line through a
// corner crosses an edge, yet the lines along the walls' sides cut the
// verges off. By hand 7.40 × 2.90 = 21.46 m² and two 0.395 × 1.10 = 0.4345
// m², 22.329 m² in all; never the 8.19 × 2.90 box.
TEST(Quadrature, VergesStandingOutBesideTheWallsAreCutOff) {
    TList_FlplWHData cells;
    BuildFloorQuadrature(0,
                         Ring({{0, 0}, {7400, 0}, {7400, 1000}, {7795, 1000}, {7795, 2100}, {7400, 2100}, {7400, 2900},
                               {0, 2900}, {0, 2100}, {-395, 2100}, {-395, 1000}, {0, 1000}}),
                         cells);
    EXPECT_NEAR(SumArea(cells), 22.329, 1e-9);
    std::vector<double> areas;
    for (const auto& c : cells) {
        EXPECT_EQ(c->Shape, 0);
        areas.push_back(c->Area);
    }
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_DOUBLE_EQ(areas[0], 0.4345);
    EXPECT_DOUBLE_EQ(areas[1], 0.4345);
    EXPECT_DOUBLE_EQ(areas[2], 21.46);
}

TEST(Quadrature, ShapeCodeByTheSlopedEdgesStart) {
    struct TCase {
        std::initializer_list<std::pair<double, double>> Corners;
        uint8_t Code;
        double X, Y;
    };
    const TCase cases[] = {
        {{{0, 0}, {10, 10}, {0, 10}}, 1, 0, 0},
        {{{0, 0}, {10, 0}, {0, 10}}, 2, 10, 0},
        {{{0, 10}, {10, 0}, {10, 10}}, 3, 0, 10},
        {{{10, 10}, {0, 0}, {10, 0}}, 4, 10, 10},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(CellShapeCode(Ring(c.Corners), x, y), c.Code) << int(c.Code);
        EXPECT_DOUBLE_EQ(x, mm(c.X)) << int(c.Code);
        EXPECT_DOUBLE_EQ(y, mm(c.Y)) << int(c.Code);
    }
}

// A gable seen from the south between the heights 1,800 and 5,000 mm,
// cut at the ridge (x 3,640) and at the eaves (3,350): two rectangles of
// 3.64 × 1.55 = 5.642 m² and two right triangles of 3.64 × 1.65 / 2 =
// 3.003 m², 17.29 m² in all; each cell keeps the face's plan position and
// the height of its shape corner.
TEST(Quadrature, ElevationBandIsUnfoldedOntoItsSide) {
    TList_Face3D band;
    TList_Point3D face;
    for (auto [x, z] : std::initializer_list<std::pair<double, double>>{
             {0, 1800}, {7280, 1800}, {7280, 3350}, {3640, 5000}, {0, 3350}, {0, 1800}})
        face.AddPoint(mm(x), mm(500), mm(z), 0);
    band.AddPoints(face, 0);
    struct TExpected {
        uint8_t Shape;
        double X, Z, Area;
    };
    const TExpected expected[] = {{0, 0, 1800, 5.642}, {0, 3640, 1800, 5.642}, {4, 3640, 5000, 3.003},
                                  {2, 7280, 3350, 3.003}};
    // With grid axes and without (an unbounded reference line) alike.
    for (bool axes : {true, false}) {
        TExtractHouse h;
        if (axes) AddAxes(h, {0, 7280}, {0, 7280});
        TList_FlplWHData cells;
        EXPECT_NEAR(BuildElevationQuadrature(Model(), 0, 0, band, cells), 17.29, 1e-9) << axes;
        ASSERT_EQ(cells.Count(), 4) << axes;
        for (const TExpected& e : expected) {
            bool found = false;
            for (const auto& c : cells)
                if (c->Shape == e.Shape && std::fabs(c->X - e.X) < 1e-6 && std::fabs(c->Z - e.Z) < 1e-6) {
                    found = true;
                    EXPECT_NEAR(c->Y, 500, 1e-6);
                    EXPECT_DOUBLE_EQ(c->WidthW, 3.64);
                    EXPECT_DOUBLE_EQ(c->HeightH, e.Shape ? 1.65 : 1.55);
                    EXPECT_DOUBLE_EQ(c->Area, e.Area);
                }
            EXPECT_TRUE(found) << int(e.Shape) << " at " << e.X << ", " << e.Z << (axes ? " with axes" : "");
        }
    }
}

TEST(DirectionReferenceLine, SidesRunCounterClockwise) {
    TExtractHouse h;
    AddAxes(h, {0, 910, 8190}, {0, 5460});
    struct TCase {
        int Direction;
        double X1, Y1, X2, Y2, Angle;
    };
    constexpr double pi = 3.14159265358979323846;
    for (const TCase c : {TCase{0, 0, 0, 8190, 0, 0}, TCase{1, 8190, 0, 8190, 5460, pi / 2},
                          TCase{2, 8190, 5460, 0, 5460, pi}, TCase{3, 0, 5460, 0, 0, 3 * pi / 2}}) {
        TSegment2D l{};
        double a = -1;
        ASSERT_TRUE(DirectionReferenceLine(Model(), c.Direction, l, a));
        EXPECT_DOUBLE_EQ(l.P1.X, mm(c.X1)) << c.Direction;
        EXPECT_DOUBLE_EQ(l.P1.Y, mm(c.Y1)) << c.Direction;
        EXPECT_DOUBLE_EQ(l.P2.X, mm(c.X2)) << c.Direction;
        EXPECT_DOUBLE_EQ(l.P2.Y, mm(c.Y2)) << c.Direction;
        EXPECT_NEAR(a, c.Angle, 1e-12) << c.Direction;
        EXPECT_NEAR(a, Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y), 1e-12) << c.Direction;
    }
    TSegment2D l{};
    double a = 0;
    EXPECT_FALSE(DirectionReferenceLine(Model(), 4, l, a));
}

// A balcony of 8,190 × 910 in front of the south side: 7.4529 m² beyond
// the diaphragm; inside the region nothing is left. In the Y balance's
// minus zone (x below 2,047.5) lies 2.0475 × 0.91 = 1.863225 m² of it.
TEST(VerandaFaces, PartsOutsideTheRegion) {
    TExtractHouse h;
    TRoomRec r{};
    r.ID = 1, r.Floor = 2, r.RoomKind = 1;
    const std::vector<TPoint2D> outside = {{0, mm(-910)}, {mm(8190), mm(-910)}, {mm(8190), 0}, {0, 0}};
    AddRoom(Model(), r, outside, "");
    r.ID = 2;
    const std::vector<TPoint2D> inside = {{mm(1000), mm(1000)}, {mm(2000), mm(1000)}, {mm(2000), mm(2000)},
                                          {mm(1000), mm(2000)}};
    AddRoom(Model(), r, inside, "");
    r.ID = 3, r.RoomKind = 0;  // a room of another kind does not count
    AddRoom(Model(), r, outside, "");
    const TList_Point3D region = Ring({{0, 0}, {8190, 0}, {8190, 5460}, {0, 5460}});
    TList_Face3D faces;
    CollectVerandaFaces(Model(), 2, region, faces);
    double area = 0;
    for (int32_t i = 0; i < faces.Count(); ++i) area += PolygonArea(faces.Face(i).Count(), faces.Face(i).Items());
    EXPECT_NEAR(area * 1e-10, 7.4529, 1e-9);
    EXPECT_NEAR(SideFaceArea(0, 0, faces, mm(2047.5)) * 1e-10, 1.863225, 1e-9);
    CollectVerandaFaces(Model(), 1, region, faces);
    EXPECT_EQ(faces.Count(), 0);
}

}  // namespace
