#include "model/outlines/projected_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/outlines/storey_outlines.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tests/calc_geometry_fixture.h"

namespace {

// Area of an elevation face given in world coordinates (plan X, Y, height):
// the shoelace over (distance along the base line, height).
double ElevationArea(const TList_Point3D& f, const TSegment2D& base) {
    const double ang = std::atan2(base.P2.Y - base.P1.Y, base.P2.X - base.P1.X);
    TList_Point3D e;
    for (int32_t i = 0; i < f.Count(); ++i) {
        const TPoint3D p = f.Item(i);
        const double a = (p.X - base.P1.X) * std::cos(ang) + (p.Y - base.P1.Y) * std::sin(ang);
        e.AddPoint(a, p.Z, 0, 0);
    }
    return PolygonArea(e.Count(), e.Items());
}

double TotalM2(const TList_Face3D& faces, const TSegment2D& base) {
    double s = 0;
    for (int32_t i = 0; i < faces.Count(); ++i) s += ElevationArea(faces.Face(i), base);
    return s / 1e10;
}

double PiecesM2(const TWindAreaPieceList& pieces, const TSegment2D& base, Byte storey) {
    double s = 0;
    for (const TWindAreaPiece& p : pieces)
        if (p.Storey == storey) s += ElevationArea(p.Points, base);
    return s / 1e10;
}

void AddAxes(TCalcHouse& h, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    for (double x : xs) {
        TAxisPosRec a{};
        a.Coord = mm(x);
        h.M->AxisPosX.Append(a);
    }
    for (double y : ys) {
        TAxisPosRec a{};
        a.Coord = mm(y);
        h.M->AxisPosY.Append(a);
    }
}

std::array<double, 4> Base4(const TSegment2D& s) { return {s.P1.X, s.P1.Y, s.P2.X, s.P2.Y}; }

// The L-shaped two-storey house of the floor-area tests, walls and columns
// only: storey 1 the L (walls 450 .. 3150 mm), storey 2 its left half
// 0..3640 x 0..7280 (walls 3150 .. 5950 mm).
TEST(WindAreaFaces, LShapedTwoStoreyHouseByHand) {
    TCalcHouse h;
    OpenBuildInfo().FloorCount = 2;
    AddAxes(h, {0, 3640, 7280}, {0, 3640, 7280});
    h.Ring({{0, 0}, {7280, 0}, {7280, 3640}, {3640, 3640}, {3640, 7280}, {0, 7280}}, 1, 1, 2);
    h.Ring({{0, 0}, {3640, 0}, {3640, 7280}, {0, 7280}}, 2, 2, 3);
    // Floor areas of the same house: 7.28^2 - 3.64^2 = 39.7488 m2 and
    // 3.64 x 7.28 = 26.4992 m2.
    TList_Point3D o1, o2;
    StoreyOutline(Model(), 0, 1, &o1);
    StoreyOutline(Model(), 0, 2, &o2);
    EXPECT_NEAR(PolygonArea(o1.Count(), o1.Items()) / 1e10, 39.7488, 1e-9);
    EXPECT_NEAR(PolygonArea(o2.Count(), o2.Items()) / 1e10, 26.4992, 1e-9);
    struct Side {
        Byte dir;
        double storey1, storey2;
    } sides[] = {
        // Seen from the south (along X). Walls across the view are 105 mm
        // bands on their nearer end, so storey 1 spans -52.5 .. 7332.5
        // (7385) and storey 2 -52.5 .. 3692.5 (3745).
        // Storey 1, 1800 .. 4500 (450 + 1350, 3150 + 1350):
        //   7385 x (3150 - 1800) + 3745 x (4500 - 3150) = 9969750 + 5055750 mm2.
        // Storey 2, above 4500: 3745 x (5950 - 4500) = 5430250 mm2.
        {0, 15.0255, 5.43025},
        // Seen from the east (along Y): both storeys span -52.5 .. 7332.5.
        // Storey 1: 7385 x (4500 - 1800) = 19939500 mm2.
        // Storey 2: 7385 x (5950 - 4500) = 10708250 mm2.
        {1, 19.9395, 10.70825},
    };
    for (const Side& s : sides) {
        TSegment2D base;
        ASSERT_TRUE(ElevationBaseLine(Model(), s.dir, base));
        TList_Face3D faces;
        ElevationFaces(Model(), 0, 1, s.dir, 0, &faces, cNoLowerLimit, cNoUpperLimit);
        // The whole elevation: storey 1 450 .. 3150, storey 2 3150 .. 5950.
        const double whole = s.dir == 0 ? 7385 * 2700 + 3745 * 2800 : 7385.0 * 5500;
        EXPECT_NEAR(TotalM2(faces, base), whole / 1e6, 1e-6) << int(s.dir);
        std::vector<TWallLineList> lines(3);
        TWallLineList other;
        for (Byte st = 1; st <= 2; ++st)
            SearchWallLines(Model(), 0, st, s.dir == 0 ? &lines[st] : &other, s.dir == 0 ? &other : &lines[st],
                            mm(500));
        TWindAreaPieceList pieces;
        const std::array<double, 4> b4 = Base4(base);
        WindAreaFaces(Model(), b4.data(), faces, lines, &pieces);
        EXPECT_NEAR(PiecesM2(pieces, base, 1), s.storey1, 1e-6) << int(s.dir);
        EXPECT_NEAR(PiecesM2(pieces, base, 2), s.storey2, 1e-6) << int(s.dir);
        // Storey 1 is cut at its wall lines: seen from the south at X = 3640
        // and 7280 inside the band, so more than one piece.
        int n1 = 0;
        for (const TWindAreaPiece& p : pieces) n1 += p.Storey == 1;
        EXPECT_GT(n1, 1) << int(s.dir);
    }
}

// One storey 7280 x 5460, walls 450 .. 3150 mm, a gable roof with the ridge
// along X at y = 2730, slope 4/10 and no eaves: ridge at 3150 + 0.4 x 2730
// = 4242 mm. Gable walls on the east and west sides, two halves each, whose
// framing gives their top edge (framing offset + 45 mm).
class GableHouse : public ::testing::Test {
protected:
    TCalcHouse h;
    void SetUp() override {
        AddAxes(h, {0, 7280}, {0, 5460});
        h.Ring({{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}}, 1, 1, 2);
        Gable(7280, 0, 7280, 2730, -45, 1047);
        Gable(7280, 2730, 7280, 5460, 1047, -45);
        Gable(0, 5460, 0, 2730, -45, 1047);
        Gable(0, 2730, 0, 0, 1047, -45);
        Keta(1, 0, 0, 7280, 0);
        Keta(2, 7280, 5460, 0, 5460);
        // South face z = 0.4 y, north face z = 2184 - 0.4 y (mm above level 2);
        // the underside faces (layer 2) lie in the same planes.
        for (Byte layer : {1, 2}) {
            Face(layer, 1, 1, {0, 0.4, -1, 0}, {{0, 0}, {7280, 0}, {7280, 2730}, {0, 2730}});
            Face(layer, 2, 2, {0, 0.4, 1, -2184}, {{0, 2730}, {7280, 2730}, {7280, 5460}, {0, 5460}});
        }
    }
    void Gable(double x1, double y1, double x2, double y2, double z1, double z2) {
        const int32_t w = h.Wall(x1, y1, x2, y2, 2, 5);
        THagaraRec f{};
        f.WallID = h.M->Walls[w].ID;
        f.FrameKind = 6;
        f.FloorLo = f.FloorHi = 2;
        f.Z1 = mm(z1);
        f.Z2 = mm(z2);
        f.P1 = {mm(x1), mm(y1)};
        f.P2 = {mm(x2), mm(y2)};
        h.M->Hagara.Append(f);
    }
    void Keta(Byte id, double x1, double y1, double x2, double y2) {
        TKetaRec k{};
        k.ID = id;
        k.P1 = {mm(x1), mm(y1)};
        k.P2 = {mm(x2), mm(y2)};
        h.M->Keta.Append(k);
    }
    void Face(Byte layer, Word no, Byte keta, std::array<double, 4> plane,
              std::initializer_list<std::pair<double, double>> pts) {
        TRoofFaceRec f{};
        f.Layer = layer;
        f.FaceNo = no;
        f.KetaID = keta;
        f.Floor = 2;
        f.PlaneA = plane[0], f.PlaneB = plane[1], f.PlaneC = plane[2], f.PlaneD = plane[3];
        std::vector<TPoint2D> o;
        for (auto [x, y] : pts) o.push_back({mm(x), mm(y)});
        AddRoofFace(Model(), f, o);
    }
};

TEST_F(GableHouse, ProjectedAreaAboveOneThreeFiveByHand) {
    struct Side {
        Byte dir;
        double m2;
    } sides[] = {
        // From the south the roof is a 7280 x 1092 band 3150 .. 4242; the
        // gable walls, across the view, are 105 mm bands at their near end
        // up to the ridge height, so the band spans -52.5 .. 7332.5 as the
        // walls below do: 7385 x (4242 - 1800) = 18034170 mm2.
        {0, 18.03417},
        // From the east the roof is seen edge-on (no thickness here); the
        // gable is a triangle 5460 wide, 1092 high over the walls'
        // -52.5 .. 5512.5 band: 5565 x 1350 + 5460 x 1092 / 2
        // = 7512750 + 2981160 = 10493910 mm2.
        {1, 10.49391},
    };
    for (const Side& s : sides) {
        TSegment2D base;
        ASSERT_TRUE(ElevationBaseLine(Model(), s.dir, base));
        TList_Face3D faces;
        ElevationFaces(Model(), 0, 1, s.dir, 0, &faces, mm(450 + 1350), cNoUpperLimit);
        EXPECT_NEAR(TotalM2(faces, base), s.m2, 1e-6) << int(s.dir);
        // The projected-area pieces of the only storey add up to the same.
        TList_Face3D whole;
        ElevationFaces(Model(), 0, 1, s.dir, 0, &whole, cNoLowerLimit, cNoUpperLimit);
        TWindAreaPieceList pieces;
        const std::array<double, 4> b4 = Base4(base);
        WindAreaFaces(Model(), b4.data(), whole, {}, &pieces);
        EXPECT_NEAR(PiecesM2(pieces, base, 1), s.m2, 1e-6) << int(s.dir);
    }
}

TEST_F(GableHouse, RoofThicknessStaysInsideTheWallsAndGables) {
    // Undersides 100 mm below the top faces, girder lines of eave kind 1:
    // the thickness bands lie over the walls (from the south) or inside the
    // gable triangles (from the east), so the areas above 1800 mm stay.
    for (int32_t i = 1; i <= h.M->RoofFaces.Count(); ++i) {
        TRoofFaceRec f = h.M->RoofFaces[i];
        if (f.Layer == 2) f.PlaneD += f.PlaneC * 100;  // z lowered by 100 mm
        h.M->RoofFaces[i] = f;
    }
    for (int32_t i = 1; i <= h.M->Keta.Count(); ++i) {
        TKetaRec k = h.M->Keta[i];
        k.KetaKind = 1;
        h.M->Keta[i] = k;
    }
    const double want[] = {18.03417, 10.49391};
    for (Byte dir = 0; dir < 4; ++dir) {
        TSegment2D base;
        ElevationBaseLine(Model(), dir, base);
        for (Byte mode : {0, 1}) {
            TList_Face3D faces;
            ElevationFaces(Model(), 0, mode, dir, 0, &faces, mm(1800), cNoUpperLimit);
            EXPECT_NEAR(TotalM2(faces, base), want[dir % 2], 1e-6) << int(dir) << " " << int(mode);
        }
    }
}

TEST_F(GableHouse, RoofSeenEdgeOnIsAThreePointSliver) {
    TSegment2D base;
    ElevationBaseLine(Model(), 1, base);
    TList_Point3D f;
    ProjectRoofFace(Model(), 1, base.P1, base.P2, f);  // the south face, from the east
    ASSERT_EQ(f.Count(), 3);
    EXPECT_NEAR(f.Item(0).Y, mm(3150), 1e-6);  // eave
    EXPECT_NEAR(f.Item(1).Y, mm(4242), 1e-6);  // ridge
    EXPECT_NEAR(f.Item(2).Y, mm(3150), 1e-6);
    ElevationBaseLine(Model(), 0, base);
    ProjectRoofFace(Model(), 1, base.P1, base.P2, f);  // from the south: the whole slope
    EXPECT_EQ(f.Count(), 5);
    for (int32_t i = 0; i < f.Count(); ++i) EXPECT_DOUBLE_EQ(f.Item(i).Z, mm(910));  // nearest depth
}

TEST_F(GableHouse, VisibleFacesCoverWhatTheUnionCovers) {
    // The house is symmetric: the opposite sides see the same areas. From
    // the south 7385 x (4242 - 450); from the east 5565 x 2700 + the gable
    // triangle 5460 x 1092 / 2.
    const double want[] = {7385.0 * 3792 / 1e6, (5565.0 * 2700 + 5460.0 * 1092 / 2) / 1e6};
    for (Byte dir = 0; dir < 4; ++dir) {
        TSegment2D base;
        ElevationBaseLine(Model(), dir, base);
        TList_Face3D all, visible;
        ElevationFaces(Model(), 0, 1, dir, 0, &all, cNoLowerLimit, cNoUpperLimit);
        ElevationFaces(Model(), 0, 0, dir, 0, &visible, cNoLowerLimit, cNoUpperLimit);
        EXPECT_NEAR(TotalM2(all, base), want[dir % 2], 1e-6) << int(dir);
        // Hidden parts are removed, not counted twice.
        EXPECT_NEAR(TotalM2(visible, base), want[dir % 2], 1e-6) << int(dir);
    }
}

TEST(ElevationFaces, BaseLinesAndDirectionsOutsideTheFour) {
    TCalcHouse h;
    TSegment2D b;
    // No axes: the base line runs between the stand-ins.
    ASSERT_TRUE(ElevationBaseLine(Model(), 1, b));
    EXPECT_EQ(b.P1.X, 2147483647.0);
    EXPECT_EQ(b.P1.Y, -2147483647.0);
    EXPECT_EQ(b.P2.Y, 2147483647.0);
    AddAxes(h, {0, 3640}, {0, 2730});
    ASSERT_TRUE(ElevationBaseLine(Model(), 2, b));  // one module outside, counter-clockwise
    EXPECT_DOUBLE_EQ(b.P1.X, mm(3640 + 910));
    EXPECT_DOUBLE_EQ(b.P1.Y, mm(2730 + 910));
    EXPECT_DOUBLE_EQ(b.P2.X, mm(-910));
    EXPECT_FALSE(ElevationBaseLine(Model(), 4, b));
    TList_Face3D faces;
    faces.AddPoints(TList_Point3D{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 7);
    ElevationFaces(Model(), 0, 1, 4, 0, &faces, cNoLowerLimit, cNoUpperLimit);
    EXPECT_EQ(faces.Count(), 1);  // untouched
    ElevationFaces(Model(), 0, 1, 0, 0, nullptr, cNoLowerLimit, cNoUpperLimit);
}

// A box of walls 3640 x 2730 on storey 1 (walls and columns 450 .. 3150),
// with or without grid axes: the base line between the stand-ins sees the
// same elevation as the one a module outside the axes. From the south
// (3640 + 105) x 2700 = 10111500 mm2, from the east (2730 + 105) x 2700 =
// 7654500 mm2.
TEST(ElevationFaces, AModelWithoutAxesKeepsItsWallsAndBeams) {
    for (bool axes : {true, false}) {
        TCalcHouse h;
        if (axes) AddAxes(h, {0, 3640}, {0, 2730});
        h.Ring({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, 1, 1, 2);
        for (Byte dir : {Byte(0), Byte(1)}) {
            TSegment2D base;
            ASSERT_TRUE(ElevationBaseLine(Model(), dir, base));
            for (Byte mode : {Byte(1), Byte(0)}) {
                TList_Face3D faces;
                ElevationFaces(Model(), 0, mode, dir, 0, &faces, cNoLowerLimit, cNoUpperLimit);
                EXPECT_NEAR(TotalM2(faces, base), dir == 0 ? 10.1115 : 7.6545, 1e-6)
                    << axes << int(dir) << int(mode);
                // The south side runs from -52.5 to 3692.5 along X.
                if (dir != 0 || faces.Count() == 0) continue;
                TBox3D box;
                faces.Face(0).Extent(box);
                EXPECT_NEAR(box.Min.X, mm(-52.5), 1e-3) << axes;
                EXPECT_NEAR(box.Max.X, mm(3692.5), 1e-3) << axes;
            }
        }
    }
}

// The projected-area pieces start 1,350 mm above the floor (FL), not above
// the beam-top level: with FL 500 over the sill top 450, the south side of
// the box above 1850 is 3745 x (3150 - 1850) = 4868500 mm2 (above 1800 it
// would be 5055750).
TEST(WindAreaFaces, TheLineIsTakenFromTheFloorLevel) {
    TCalcHouse h;
    AddAxes(h, {0, 3640}, {0, 2730});
    h.Ring({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, 1, 1, 2);
    OpenFloorLevels()[1] = mm(500);
    TSegment2D base;
    ASSERT_TRUE(ElevationBaseLine(Model(), 0, base));
    TList_Face3D faces;
    ElevationFaces(Model(), 0, 1, 0, 0, &faces, cNoLowerLimit, cNoUpperLimit);
    TWindAreaPieceList pieces;
    const std::array<double, 4> b4 = Base4(base);
    WindAreaFaces(Model(), b4.data(), faces, {}, &pieces);
    EXPECT_NEAR(PiecesM2(pieces, base, 1), 4.8685, 1e-6);
    for (const TWindAreaPiece& p : pieces) {
        TBox3D box;
        p.Points.Extent(box);
        EXPECT_NEAR(box.Min.Z, mm(1850), 1e-3);
    }
}

TEST(ElevationFaces, MemberFaceWidthRules) {
    EXPECT_EQ(MemberFaceWidth(0, mm(20), mm(105)), mm(105));
    EXPECT_EQ(MemberFaceWidth(1, mm(20), mm(105)), mm(40));
    EXPECT_EQ(MemberFaceWidth(2, mm(20), mm(105)), mm(145));
}

TEST(ElevationFaces, CoveredFacesAreNotKeptAndFartherOnesGo) {
    TKeptFaces faces;
    auto box = [](double x1, double x2, double y1, double y2, double z) {
        return TBox3D{{x1, y1, z}, {x2, y2, z}};
    };
    auto add = [&](const TBox3D& b) {
        if (!KeepUncoveredFace(b, faces)) return false;
        faces.Add(TList_Point3D{{b.Min.X, b.Min.Y, b.Min.Z}, {b.Max.X, b.Min.Y, b.Min.Z},
                                {b.Max.X, b.Max.Y, b.Min.Z}, {b.Min.X, b.Min.Y, b.Min.Z}},
                  2, b);
        return true;
    };
    EXPECT_TRUE(add(box(0, 10, 0, 10, 5)));
    EXPECT_FALSE(add(box(0, 10, 0, 10, 5)));  // same extent, same depth
    EXPECT_FALSE(add(box(2, 8, 2, 8, 9)));    // inside and deeper
    EXPECT_TRUE(add(box(0, 20, 0, 20, 1)));   // nearer and larger: the first goes
    EXPECT_EQ(faces.Count(), 1);
    TList_Face3D kept;
    faces.Faces(kept);
    EXPECT_EQ(kept.Count(), 1);
}

// Faces given as boxes, each tagged with its number. With padding, forty
// faces far off come first, so that the look-up reads the kept faces
// through its grids rather than one by one; the answers must not change.
class KeptFaces : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        for (int i = 0; i < GetParam(); ++i) {
            const double x = 1e6 + 20.0 * i;
            Take(Box(x, x + 10, 1e6, 1e6 + 10, 3), -1);
        }
    }
    static TBox3D Box(double x1, double x2, double y1, double y2, double z) { return {{x1, y1, z}, {x2, y2, z}}; }
    void Take(const TBox3D& b, int32_t tag) {
        fFaces.Add(TList_Point3D{{b.Min.X, b.Min.Y, b.Min.Z},
                                 {b.Max.X, b.Min.Y, b.Min.Z},
                                 {b.Max.X, b.Max.Y, b.Min.Z},
                                 {b.Min.X, b.Max.Y, b.Min.Z}},
                   tag, b);
    }
    bool Keep(const TBox3D& b, int32_t tag) {
        if (!KeepUncoveredFace(b, fFaces)) return false;
        Take(b, tag);
        return true;
    }
    // The tags of the faces kept after the padding, in their order.
    std::vector<int32_t> Kept() const {
        TList_Face3D f;
        fFaces.Faces(f);
        std::vector<int32_t> tags;
        for (int32_t i = 0; i < f.Count(); ++i)
            if (f.Tag(i) >= 0) tags.push_back(f.Tag(i));
        return tags;
    }
    TKeptFaces fFaces;
};

INSTANTIATE_TEST_SUITE_P(Padding, KeptFaces, ::testing::Values(0, 40));

TEST_P(KeptFaces, DropsInTheMiddleKeepTheOrderOfTheOthers) {
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Keep(Box(2 * i, 2 * i + 1, 0, 1, 5), i));
    // Nearer, over faces 10 to 19 (x 20 .. 39).
    EXPECT_TRUE(Keep(Box(20, 39, 0, 1, 1), 100));
    // At their depth, over faces 0 and 1.
    EXPECT_TRUE(Keep(Box(0, 3, 0, 1, 5), 101));
    std::vector<int32_t> want;
    for (int i = 2; i < 10; ++i) want.push_back(i);
    for (int i = 20; i < 30; ++i) want.push_back(i);
    want.push_back(100);
    want.push_back(101);
    EXPECT_EQ(Kept(), want);
    EXPECT_EQ(fFaces.Count(), static_cast<int32_t>(want.size()) + GetParam());
}

TEST_P(KeptFaces, CoveringHoldsWithinTheTolerance) {
    ASSERT_TRUE(Keep(Box(0, 10, 0, 10, 5), 0));
    // Seen edge-on 0.00005 past the right edge: covered.
    EXPECT_FALSE(Keep(Box(10.00005, 10.00005, 2, 8, 6), 1));
    // 0.0002 wider: not covered, and deeper, so the first stays.
    EXPECT_TRUE(Keep(Box(0, 10.0002, 0, 10, 6), 2));
    // 0.00005 nearer counts as the same depth: covered.
    EXPECT_FALSE(Keep(Box(0, 10, 0, 10, 4.99995), 3));
    EXPECT_EQ(Kept(), (std::vector<int32_t>{0, 2}));
}

TEST_P(KeptFaces, ADroppedFaceCoversNothing) {
    ASSERT_TRUE(Keep(Box(0, 10.00006, 0, 10, 5), 0));
    // Faces far off after it: it shares its grid with them.
    for (int i = 0; i < 10; ++i) Take(Box(-1e5 - 20.0 * i, -1e5 - 20.0 * i + 10, 0, 10, 5), -1);
    // Within the first by the tolerance and nearer: the first goes.
    EXPECT_TRUE(Keep(Box(0, 10, 0, 10, 1), 1));
    // The first would have covered it (0.00006 past it); the second, 0.00012
    // narrower, does not.
    EXPECT_TRUE(Keep(Box(0, 10.00012, 0, 10, 7), 2));
    EXPECT_EQ(Kept(), (std::vector<int32_t>{1, 2}));
}

TEST_P(KeptFaces, EqualFacesTakenTwiceGoTogether) {
    Take(Box(0, 10, 0, 10, 5), 0);
    Take(Box(0, 10, 0, 10, 5), 1);
    EXPECT_FALSE(Keep(Box(0, 10, 0, 10, 5), 2));
    EXPECT_TRUE(Keep(Box(0, 10, 0, 10, 2), 3));
    EXPECT_EQ(Kept(), (std::vector<int32_t>{3}));
}

TEST_P(KeptFaces, ABoxThatIsNoNumberNeitherCoversNorIsCovered) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(Keep(Box(0, 10, 0, 10, 5), 0));
    EXPECT_TRUE(Keep(Box(nan, nan, nan, nan, nan), 1));
    EXPECT_FALSE(Keep(Box(2, 8, 2, 8, 6), 2));
    EXPECT_TRUE(Keep(Box(-1, 11, -1, 11, 0), 3));
    EXPECT_EQ(Kept(), (std::vector<int32_t>{1, 3}));
}

// Random boxes on a coarse lattice (shared edges, equal boxes, equal
// depths), corners and depths nudged within the tolerance, some taken
// whatever they cover: the faces kept are those of the rule read over
// every face kept so far.
TEST(KeepUncoveredFace, SameAsTheRuleOverEveryFace) {
    struct TPlain {
        TBox3D Box;
        int32_t Tag;
    };
    const auto plainKeep = [](const TBox3D& n, std::vector<TPlain>& kept) {
        const double e = 1e-4;
        const auto le = [&](double a, double b) { return a < b || std::fabs(a - b) < e; };
        for (const TPlain& k : kept) {
            const TBox3D& b = k.Box;
            if (le(b.Min.X, n.Min.X) && le(n.Max.X, b.Max.X) && le(b.Min.Y, n.Min.Y) && le(n.Max.Y, b.Max.Y) &&
                le(b.Min.Z, n.Min.Z))
                return false;
        }
        std::erase_if(kept, [&](const TPlain& k) {
            const TBox3D& b = k.Box;
            return le(n.Min.X, b.Min.X) && le(b.Max.X, n.Max.X) && le(n.Min.Y, b.Min.Y) && le(b.Max.Y, n.Max.Y) &&
                   le(n.Min.Z, b.Min.Z);
        });
        return true;
    };
    std::mt19937 rng(7);
    // One nudge is within the tolerance, two are not: a face within one
    // within another need not be within the third.
    const double nudges[] = {0, 0.00006, -0.00006};
    const auto nudge = [&] { return nudges[rng() % std::size(nudges)]; };
    for (int round = 0; round < 12; ++round) {
        TKeptFaces fast;
        std::vector<TPlain> plain;
        for (int32_t k = 0; k < 600; ++k) {
            const double x = 10.0 * static_cast<double>(rng() % 12) + nudge(),
                         y = 10.0 * static_cast<double>(rng() % 4) + nudge();
            const double w = 10.0 * static_cast<double>(rng() % 4) + nudge(),
                         h = 10.0 * static_cast<double>(rng() % 3) + nudge();
            const double z = static_cast<double>(rng() % 3) + nudge();
            const TBox3D b{{x, y, z}, {x + std::fabs(w), y + std::fabs(h), z + 1}};
            const TList_Point3D points{{x, y, z}, {x + 1, y, z}, {x + 1, y + 1, z}, {x, y + 1, z}};
            const bool take = rng() % 10 == 0;
            if (!take) {
                const bool kept = KeepUncoveredFace(b, fast);
                ASSERT_EQ(kept, plainKeep(b, plain)) << "round " << round << " face " << k;
                if (!kept) continue;
            }
            fast.Add(points, k, b);
            plain.push_back({b, k});
        }
        TList_Face3D faces;
        fast.Faces(faces);
        ASSERT_EQ(faces.Count(), static_cast<int32_t>(plain.size())) << "round " << round;
        for (int32_t i = 0; i < faces.Count(); ++i)
            EXPECT_EQ(faces.Tag(i), plain[static_cast<size_t>(i)].Tag) << "round " << round << " at " << i;
    }
}

}  // namespace

namespace {

bool SameFaces(const TList_Face3D& A, const TList_Face3D& B) {
    if (A.Count() != B.Count()) return false;
    for (int32_t i = 0; i < A.Count(); ++i) {
        const TList_Point3D& a = A.Face(i);
        const TList_Point3D& b = B.Face(i);
        if (A.Tag(i) != B.Tag(i) || a.Count() != b.Count()) return false;
        for (int32_t k = 0; k < a.Count(); ++k) {
            const TPoint3D p = a.Item(k), q = b.Item(k);
            if (p.X != q.X || p.Y != q.Y || p.Z != q.Z || a.Tag(k) != b.Tag(k)) return false;
        }
    }
    return true;
}

}  // namespace

// One side made once answers every height limit, in any order and as often
// as asked, exactly as a side made for each call.
TEST_F(GableHouse, OneSideGivesEveryLimitAsAFreshOne) {
    const std::pair<double, double> limits[] = {{cNoLowerLimit, cNoUpperLimit},
                                                {mm(1800), cNoUpperLimit},
                                                {mm(1800), mm(3500)},
                                                {cNoLowerLimit, mm(2000)},
                                                {mm(1800), cNoUpperLimit}};
    for (Byte dir = 0; dir < 4; ++dir)
        for (Byte mode : {0, 1}) {
            const TElevationSide side(Model(), 2, mode, dir, mm(10));
            for (const auto& [lo, hi] : limits) {
                TList_Face3D once, fresh;
                side.Faces(&once, lo, hi);
                ElevationFaces(Model(), 2, mode, dir, mm(10), &fresh, lo, hi);
                EXPECT_GT(fresh.Count(), 0);
                EXPECT_TRUE(SameFaces(once, fresh)) << int(dir) << " " << int(mode) << " " << lo << " " << hi;
            }
        }
    // A direction outside the four leaves the faces as they were.
    TList_Face3D kept;
    TList_Point3D ring;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {0.0, 0.0}}) ring.AddPoint(x, y, 0, 0);
    kept.AddPoints(ring, 5);
    TElevationSide(Model(), 0, 0, 9, 0).Faces(&kept, cNoLowerLimit, cNoUpperLimit);
    EXPECT_EQ(kept.Count(), 1);
}

// ---------------------------------------------------------------- the same house anywhere

namespace anywhere {

// A plan place: turned Quarter times 90 degrees counter-clockwise about the
// origin, then moved by (Dx, Dy) mm.
struct TPlace {
    int Quarter;
    double Dx, Dy;
    int Grid = 0;  // 0 the grid carried along, 1 left where it was, 2 none
    double Degrees = 0;  // then turned this much more about the origin
    std::pair<double, double> operator()(double x, double y) const {
        for (int q = 0; q < Quarter; ++q) std::tie(x, y) = std::pair{-y, x};
        std::tie(x, y) = Turned(x, y);
        return {x + Dx, y + Dy};
    }
    std::pair<double, double> Turned(double x, double y) const {
        if (Degrees == 0) return {x, y};
        const double t = Degrees * std::acos(-1.0) / 180, c = std::cos(t), s = std::sin(t);
        return {x * c - y * s, x * s + y * c};
    }
    // A x + B y + C z + D = 0 (mm) of the plane carried along.
    std::array<double, 4> Plane(std::array<double, 4> p) const {
        for (int q = 0; q < Quarter; ++q) p = {-p[1], p[0], p[2], p[3]};
        std::tie(p[0], p[1]) = Turned(p[0], p[1]);
        p[3] -= p[0] * Dx + p[1] * Dy;
        return p;
    }
};

void PlacedAxes(TCalcHouse& h, TPlace P, std::vector<double> xs, std::vector<double> ys) {
    if (P.Grid == 2) return;
    if (P.Grid == 1) P = {0, 0, 0};
    // A turned grid: the X axes (x = c) of a quarter turn are Y axes (y = c),
    // the Y axes (y = c) X axes (x = -c).
    for (int q = 0; q < P.Quarter; ++q) {
        std::vector<double> nx, ny = xs;
        for (double y : ys) nx.push_back(-y);
        xs = nx, ys = ny;
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (double x : xs) {
        TAxisPosRec a{};
        a.Coord = mm(x + P.Dx);
        h.M->AxisPosX.Append(a);
    }
    for (double y : ys) {
        TAxisPosRec a{};
        a.Coord = mm(y + P.Dy);
        h.M->AxisPosY.Append(a);
    }
}

void PlacedRing(TCalcHouse& h, const TPlace& P, std::vector<std::pair<double, double>> pts, Byte storey) {
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto a = P(pts[i].first, pts[i].second), b = P(pts[(i + 1) % pts.size()].first,
                                                                pts[(i + 1) % pts.size()].second);
        h.Wall(a.first, a.second, b.first, b.second, storey);
        h.Column(a.first, a.second, storey, static_cast<Byte>(storey + 1));
    }
}

// The L house of the hand-worked test above, placed.
void LHouse(TCalcHouse& h, const TPlace& P) {
    OpenBuildInfo().FloorCount = 2;
    PlacedAxes(h, P, {0, 3640, 7280}, {0, 3640, 7280});
    PlacedRing(h, P, {{0, 0}, {7280, 0}, {7280, 3640}, {3640, 3640}, {3640, 7280}, {0, 7280}}, 1);
    PlacedRing(h, P, {{0, 0}, {3640, 0}, {3640, 7280}, {0, 7280}}, 2);
}

// The gable house of the fixture above, placed.
void GableRoofHouse(TCalcHouse& h, const TPlace& P) {
    PlacedAxes(h, P, {0, 7280}, {0, 5460});
    PlacedRing(h, P, {{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}}, 1);
    const auto gable = [&](double x1, double y1, double x2, double y2, double z1, double z2) {
        const auto a = P(x1, y1), b = P(x2, y2);
        const int32_t w = h.Wall(a.first, a.second, b.first, b.second, 2, 5);
        THagaraRec f{};
        f.WallID = h.M->Walls[w].ID;
        f.FrameKind = 6;
        f.FloorLo = f.FloorHi = 2;
        f.Z1 = mm(z1);
        f.Z2 = mm(z2);
        f.P1 = {mm(a.first), mm(a.second)};
        f.P2 = {mm(b.first), mm(b.second)};
        h.M->Hagara.Append(f);
    };
    gable(7280, 0, 7280, 2730, -45, 1047);
    gable(7280, 2730, 7280, 5460, 1047, -45);
    gable(0, 5460, 0, 2730, -45, 1047);
    gable(0, 2730, 0, 0, 1047, -45);
    const auto keta = [&](Byte id, double x1, double y1, double x2, double y2) {
        const auto a = P(x1, y1), b = P(x2, y2);
        TKetaRec k{};
        k.ID = id;
        k.P1 = {mm(a.first), mm(a.second)};
        k.P2 = {mm(b.first), mm(b.second)};
        h.M->Keta.Append(k);
    };
    keta(1, 0, 0, 7280, 0);
    keta(2, 7280, 5460, 0, 5460);
    const auto face = [&](Byte layer, Word no, Byte k, std::array<double, 4> plane,
                          std::vector<std::pair<double, double>> pts) {
        TRoofFaceRec f{};
        f.Layer = layer;
        f.FaceNo = no;
        f.KetaID = k;
        f.Floor = 2;
        const std::array<double, 4> q = P.Plane(plane);
        f.PlaneA = q[0], f.PlaneB = q[1], f.PlaneC = q[2], f.PlaneD = q[3];
        std::vector<TPoint2D> o;
        for (auto [x, y] : pts) {
            const auto p = P(x, y);
            o.push_back({mm(p.first), mm(p.second)});
        }
        AddRoofFace(Model(), f, o);
    };
    for (Byte layer : {1, 2}) {
        face(layer, 1, 1, {0, 0.4, -1, 0}, {{0, 0}, {7280, 0}, {7280, 2730}, {0, 2730}});
        face(layer, 2, 2, {0, 0.4, 1, -2184}, {{0, 2730}, {7280, 2730}, {7280, 5460}, {0, 5460}});
    }
}

// Per side (the four directions): the whole elevation in both modes and the
// projected-area pieces of each storey, m2.
struct TSideFigures {
    double Union = 0, Visible = 0, Storey[3] = {0, 0, 0};
};

TSideFigures Side(Byte Dir) {
    TSideFigures r;
    TSegment2D base;
    if (!ElevationBaseLine(Model(), Dir, base)) return r;
    TList_Face3D faces;
    ElevationFaces(Model(), 0, 1, Dir, 0, &faces, cNoLowerLimit, cNoUpperLimit);
    r.Union = TotalM2(faces, base);
    TList_Face3D visible;
    ElevationFaces(Model(), 0, 0, Dir, 0, &visible, cNoLowerLimit, cNoUpperLimit);
    r.Visible = TotalM2(visible, base);
    std::vector<TWallLineList> lines(3);
    TWallLineList other;
    for (Byte st = 1; st <= OpenBuildInfo().FloorCount; ++st)
        SearchWallLines(Model(), 0, st, Dir % 2 == 0 ? &lines[st] : &other, Dir % 2 == 0 ? &other : &lines[st],
                        mm(500));
    TWindAreaPieceList pieces;
    const std::array<double, 4> b4 = Base4(base);
    WindAreaFaces(Model(), b4.data(), visible, lines, &pieces);
    for (Byte st = 1; st <= 2; ++st) r.Storey[st] = PiecesM2(pieces, base, st);
    return r;
}

}  // namespace anywhere

// Moved anywhere (its grid with it) and turned, a house shows the same
// faces: a side d of the house turned a quarter q is its side (d + q) mod 4.
// The gable house's south side above 1,800 mm is worked by hand in the
// fixture's test above: 7385 x (4242 - 1800) = 18.03417 m2, from the east
// 10.49391 m2; the L house's storey 2 from the south 3745 x (5950 - 4500)
// = 5.43025 m2.
TEST(ElevationFaces, AHouseMovedAnywhereAndTurnedShowsTheSameFaces) {
    using namespace anywhere;
    struct THouse {
        const char* Name;
        void (*Build)(TCalcHouse&, const TPlace&);
        double South1, South2;  // by hand
    } houses[] = {{"gable", GableRoofHouse, 18.03417, 0}, {"L", LHouse, 15.0255, 5.43025}};
    const TPlace places[] = {{0, 1000, 0},      {0, 123456.7, -98765.4}, {0, 1000000, 1000000},
                             {1, 0, 0},         {2, 0, 0},               {3, 0, 0},
                             {1, 123456.7, -98765.4}, {0, 1000, 0, 1},     {0, 123456.7, -98765.4, 1},
                             {0, 1000000, 1000000, 1}, {1, 0, 0, 1},     {2, 0, 0, 1},
                             {3, 0, 0, 1},      {0, 1000, 0, 2},         {1, 123456.7, -98765.4, 2}};
    for (const THouse& house : houses) {
        TSideFigures at[4];
        {
            TCalcHouse h;
            house.Build(h, {0, 0, 0});
            for (Byte d = 0; d < 4; ++d) at[d] = Side(d);
        }
        EXPECT_NEAR(at[0].Storey[1], house.South1, 1e-6) << house.Name;
        EXPECT_NEAR(at[0].Storey[2], house.South2, 1e-6) << house.Name;
        for (const TPlace& p : places) {
            TCalcHouse h;
            house.Build(h, p);
            for (Byte d = 0; d < 4; ++d) {
                const TSideFigures got = Side(static_cast<Byte>((d + p.Quarter) % 4)), want = at[d];
                const std::string what = std::string(house.Name) + " side " + std::to_string(d) + " turned " +
                                         std::to_string(p.Quarter) + " moved " + std::to_string(p.Dx) + "," +
                                         std::to_string(p.Dy) + " grid " + std::to_string(p.Grid);
                EXPECT_NEAR(got.Union, want.Union, 1e-6) << what;
                EXPECT_NEAR(got.Visible, want.Visible, 1e-6) << what;
                EXPECT_NEAR(got.Storey[1], want.Storey[1], 1e-6) << what;
                EXPECT_NEAR(got.Storey[2], want.Storey[2], 1e-6) << what;
            }
        }
    }
}

// A house turned a hair about the origin, as a plan traced from a drawing
// gives it, keeps its elevation: the members stand where they stood, seen a
// hair wider. Each height band of a side is as wide as its storey's turned
// outline seen along the base line, plus the 105 mm bands of the walls
// across the view at both ends. The L house from the south, turned t
// counter-clockwise: storey 1 spans x from -7280 sin t (its corner 0,7280)
// to 7280 cos t (7280,0), storey 2 from -7280 sin t to 3640 cos t; from the
// east storey 1 spans y from 0 to 7280 (sin t + cos t) less nothing, as its
// corner (7280,3640) and (3640,7280) give 7280 sin t + 3640 cos t and
// 3640 sin t + 7280 cos t. Storey 1 above 1800 mm takes 1350 mm of each
// storey's band, storey 2 the 1450 mm above 4500 (5950 - 4500).
// At t = 0.01 degrees the south storey 1 is 7280 (cos t + sin t) + 105 =
// 7386.270 wide against 7385: 0.017 % more.
TEST(ElevationFaces, AHouseTurnedAHairKeepsItsFaces) {
    using namespace anywhere;
    const std::vector<std::pair<double, double>> l1 = {{0, 0},       {7280, 0},    {7280, 3640},
                                                       {3640, 3640}, {3640, 7280}, {0, 7280}},
                                                 l2 = {{0, 0}, {3640, 0}, {3640, 7280}, {0, 7280}};
    const Extended zeroEps = ZeroEps;
    UseEditingZeroEps();
    for (const double deg : {0.0, 0.001, -0.001, 0.01, -0.01, 0.1, 0.5}) {
        const TPlace p{0, 0, 0, 0, deg};
        TCalcHouse h;
        OpenBuildInfo().FloorCount = 2;
        PlacedAxes(h, {0, 0, 0}, {0, 3640, 7280}, {0, 3640, 7280});
        PlacedRing(h, p, l1, 1);
        PlacedRing(h, p, l2, 2);
        // The width of a ring seen along a side's base line, with its bands.
        const auto width = [&](const std::vector<std::pair<double, double>>& ring, Byte dir) {
            double lo = 1e300, hi = -1e300;
            for (const auto& [x, y] : ring) {
                const auto [tx, ty] = p(x, y);
                const double a = dir % 2 == 0 ? tx : ty;
                lo = std::min(lo, a), hi = std::max(hi, a);
            }
            return (hi - lo + 105) / 1000;
        };
        for (Byte dir = 0; dir < 4; ++dir) {
            const double w1 = width(l1, dir), w2 = width(l2, dir);
            const TSideFigures got = Side(dir);
            const std::string what = "side " + std::to_string(dir) + " turned " + std::to_string(deg);
            EXPECT_NEAR(got.Union, w1 * 2.7 + w2 * 2.8, 1e-6) << what;
            EXPECT_NEAR(got.Storey[1], (w1 + w2) * 1.35, 1e-6) << what;
            EXPECT_NEAR(got.Storey[2], w2 * 1.45, 1e-6) << what;
        }
    }
    ZeroEps = zeroEps;
}
