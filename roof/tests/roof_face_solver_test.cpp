#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/roof_face_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"

namespace {

constexpr double kW = 1200000, kD = 800000;  // 12 m x 8 m

struct TSolverFixture {
    TScopedModel M;
    Byte Storey = 1;
    Byte Body = 1;

    int32_t Line(TPoint2D a, TPoint2D b, Byte kind, double height = 0) {
        TKetaRec k{};
        k.Floor = Storey;
        k.RoofBodyID = Body;
        k.ID = NewKetaId(Model());
        k.KetaKind = kind;
        k.Height = height;
        k.SlopeNum = 400;
        k.SlopeDen = 1000;
        k.P1 = a;
        k.P2 = b;
        return AddKeta(Model(), k, "桁");
    }
    // The rectangle's four lines counter-clockwise from the south side.
    void Rectangle(Byte south, Byte east, Byte north, Byte west) {
        Line({0, 0}, {kW, 0}, south);
        Line({kW, 0}, {kW, kD}, east);
        Line({kW, kD}, {0, kD}, north);
        Line({0, kD}, {0, 0}, west);
    }
    int32_t RoofBody(const std::vector<TPoint2D>& outline) {
        TRoofBodyRec b{};
        b.Floor = Storey;
        b.ID = Body;
        b.SlopeNum = 400;
        b.SlopeDen = 1000;
        b.PointCount = static_cast<Integer>(outline.size());
        for (size_t i = 0; i < outline.size(); ++i) b.Outline.set(i, outline[i]);
        b.Outline.set(outline.size(), outline[0]);
        return M->RoofBodies.Append(b);
    }
    void Solve(double wallOffset = 0, double vergeOverhang = 0, double halfGableDepth = 0) {
        const int32_t body = RoofBody({{0, 0}, {kW, 0}, {kW, kD}, {0, kD}});
        M->RoofBodies[body].GableWallOffset = wallOffset;
        M->RoofBodies[body].GableVergeOverhang = vergeOverhang;
        M->RoofBodies[body].HalfGableRidgeOverhang = halfGableDepth;
        SolveRoofFaces(Model(), 1, body, Storey, nullptr);
    }
    std::vector<int32_t> FacesOfLayer(Byte layer) {
        std::vector<int32_t> r;
        for (int32_t i = 1; i <= M->RoofFaces.Count(); ++i)
            if (M->RoofFaces[i].Layer == layer) r.push_back(i);
        return r;
    }
    std::vector<TPoint2D> Ring(int32_t face) {
        const TRoofFaceRec& f = M->RoofFaces[face];
        std::vector<TPoint2D> r;
        for (int32_t k = 0; k < f.PointCount; ++k) r.push_back(f.Outline[size_t(k)]);
        return r;
    }
    int32_t FaceOf(int32_t keta, Byte layer) { return FindRoofFaceOfKeta(Model(), layer, M->Keta[keta].ID); }
    double Height(int32_t face, double xMm, double yMm) {
        const TRoofFaceRec& f = M->RoofFaces[face];
        return PlaneHeightAt(xMm, yMm, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    }
};

// Shoelace area in square metres of a ring in hundredths of a millimetre.
double AreaM2(const std::vector<TPoint2D>& r) {
    double s = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const TPoint2D& a = r[i];
        const TPoint2D& b = r[(i + 1) % r.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2 / 1e10;
}

// True when ring is expected, read from some start point in the same sense.
bool SameRing(const std::vector<TPoint2D>& ring, const std::vector<TPoint2D>& expected) {
    if (ring.size() != expected.size()) return false;
    for (size_t s = 0; s < ring.size(); ++s) {
        bool all = true;
        for (size_t k = 0; k < ring.size() && all; ++k) {
            const TPoint2D& p = ring[(s + k) % ring.size()];
            all = std::fabs(p.X - expected[k].X) < 1 && std::fabs(p.Y - expected[k].Y) < 1;
        }
        if (all) return true;
    }
    return false;
}

std::string Describe(const std::vector<TPoint2D>& r) {
    std::string s;
    for (const TPoint2D& p : r) s += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return s;
}

TEST(RoofFaceSolver, HipRoofOfFourEaveLines) {
    TSolverFixture f;
    f.Rectangle(0, 0, 0, 0);
    f.Solve();
    ASSERT_EQ(f.M->RoofBodies.Count(), 1);
    ASSERT_EQ(f.M->RoofFaces.Count(), 12);
    for (Byte layer : {0, 1, 2}) EXPECT_EQ(f.FacesOfLayer(layer).size(), 4u) << int(layer);

    const std::vector<std::vector<TPoint2D>> expected = {
        {{0, 0}, {kW, 0}, {800000, 400000}, {400000, 400000}},
        {{kW, 0}, {kW, kD}, {800000, 400000}},
        {{kW, kD}, {0, kD}, {400000, 400000}, {800000, 400000}},
        {{0, kD}, {0, 0}, {400000, 400000}},
    };
    // Areas by hand: trapezoids (12 + 4) / 2 x 4 m, triangles 8 x 4 / 2 m.
    const double areas[4] = {32, 16, 32, 16};
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t face = f.FaceOf(k, 1);
        ASSERT_GT(face, 0);
        EXPECT_TRUE(SameRing(f.Ring(face), expected[size_t(k - 1)])) << k << Describe(f.Ring(face));
        EXPECT_NEAR(AreaM2(f.Ring(face)), areas[k - 1], 1e-6) << k;
        // Every face rises 400 / 1000 from its eave at 0 to the ridge at 1600 mm.
        double lo = 1e9, hi = -1e9;
        for (const TPoint2D& p : f.Ring(face)) {
            lo = std::min(lo, f.Height(face, p.X / 100, p.Y / 100));
            hi = std::max(hi, f.Height(face, p.X / 100, p.Y / 100));
        }
        EXPECT_NEAR(lo, 0, 1e-3) << k;
        EXPECT_NEAR(hi, 160000, 1e-3) << k;
    }
    EXPECT_NEAR(f.Height(f.FaceOf(1, 1), 6000, 0), 0, 1e-3);

    // Roof lines: 4 eaves at 0, 4 hips at 45 degrees in plan from 0 to 160000, 1 ridge.
    ASSERT_EQ(f.M->RoofLines.Count(), 9);
    int eaves = 0, hips = 0, ridges = 0;
    for (int32_t i = 1; i <= f.M->RoofLines.Count(); ++i) {
        const TRoofLineRec& l = f.M->RoofLines[i];
        const double dx = std::fabs(l.P2.X - l.P1.X), dy = std::fabs(l.P2.Y - l.P1.Y);
        if (l.LineKind == 0) {
            ++eaves;
            EXPECT_NEAR(l.Z1, 0, 1e-3);
            EXPECT_NEAR(l.Z2, 0, 1e-3);
        } else if (l.LineKind == 3) {
            ++hips;
            EXPECT_NEAR(dx, 400000, 1);
            EXPECT_NEAR(dy, 400000, 1);
            EXPECT_NEAR(std::min(+l.Z1, +l.Z2), 0, 1e-3);
            EXPECT_NEAR(std::max(+l.Z1, +l.Z2), 160000, 1e-3);
        } else if (l.LineKind == 2) {
            ++ridges;
            EXPECT_NEAR(std::min(+l.P1.X, +l.P2.X), 400000, 1);
            EXPECT_NEAR(std::max(+l.P1.X, +l.P2.X), 800000, 1);
            EXPECT_NEAR(l.P1.Y, 400000, 1);
            EXPECT_NEAR(l.Z1, 160000, 1e-3);
            EXPECT_NEAR(l.Z2, 160000, 1e-3);
        }
    }
    EXPECT_EQ(eaves, 4);
    EXPECT_EQ(hips, 4);
    EXPECT_EQ(ridges, 1);
}

TEST(RoofFaceSolver, GableRoofMeetsAtTheRidge) {
    TSolverFixture f;
    f.Rectangle(0, 1, 0, 1);
    f.Solve();
    ASSERT_EQ(f.M->RoofFaces.Count(), 6);
    const int32_t south = f.FaceOf(1, 1), north = f.FaceOf(3, 1);
    ASSERT_GT(south, 0);
    ASSERT_GT(north, 0);
    EXPECT_TRUE(SameRing(f.Ring(south), {{0, 0}, {kW, 0}, {kW, 400000}, {0, 400000}})) << Describe(f.Ring(south));
    EXPECT_TRUE(SameRing(f.Ring(north), {{kW, kD}, {0, kD}, {0, 400000}, {kW, 400000}})) << Describe(f.Ring(north));
    EXPECT_NEAR(f.Height(south, 0, 4000), 160000, 1e-3);
    EXPECT_NEAR(f.Height(north, 12000, 4000), 160000, 1e-3);
    // No face for the gable lines, and nothing shaped as a hip-and-gable end.
    EXPECT_EQ(f.FaceOf(2, 1), 0);
    EXPECT_EQ(f.FaceOf(4, 1), 0);
    for (int32_t s : {south, north}) EXPECT_EQ(+f.M->RoofFaces[s].PointCount, 4);

    ASSERT_EQ(f.M->RoofLines.Count(), 7);
    int kinds[14] = {};
    for (int32_t i = 1; i <= f.M->RoofLines.Count(); ++i) ++kinds[f.M->RoofLines[i].LineKind];
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[1], 4);
    EXPECT_EQ(kinds[2], 1);
}

TEST(RoofFaceSolver, ShedRoofIsOneFaceWithoutSweeps) {
    TSolverFixture f;
    f.Rectangle(0, 1, 3, 1);
    f.Solve();
    ASSERT_EQ(f.M->RoofFaces.Count(), 3);
    // One face number for the first face and one for its final three sets: no sweep re-made it.
    EXPECT_EQ(f.M->FixID.GetCounter(12), 2);
    const int32_t face = f.FaceOf(1, 1);
    ASSERT_GT(face, 0);
    EXPECT_NEAR(f.Height(face, 6000, 8000), 320000, 1e-3);
    ASSERT_EQ(f.M->RoofLines.Count(), 4);
    const Byte kinds[4] = {0, 1, 4, 1};
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(+f.M->RoofLines[i].LineKind, +kinds[i - 1]) << i;
}

TEST(RoofFaceSolver, HipAndGableEndsCutAtTheWallAndReachTheVerge) {
    // Eaves south and north, 入母屋 lines east and west; wall 1 m, verge 0.5 m past the hip apex.
    TSolverFixture f;
    f.Rectangle(0, 2, 0, 2);
    f.Solve(100000, 50000);
    ASSERT_EQ(f.FacesOfLayer(1).size(), 4u);
    const int32_t east = f.FaceOf(2, 1), south = f.FaceOf(1, 1);
    ASSERT_GT(east, 0);
    ASSERT_GT(south, 0);
    // The end triangle (16 m2) loses its top 1 m beyond the apex: a trapezoid of 15 m2.
    EXPECT_TRUE(SameRing(f.Ring(east), {{kW, 0}, {kW, kD}, {900000, 500000}, {900000, 300000}}))
        << Describe(f.Ring(east));
    EXPECT_NEAR(AreaM2(f.Ring(east)), 15, 1e-6);
    // The side face runs 1.5 m past each apex (x = 4 m and 8 m) along the ridge:
    // 32 m2 and at each end the 1.125 m2 triangle beyond the hip.
    EXPECT_TRUE(SameRing(f.Ring(south), {{0, 0}, {kW, 0}, {950000, 250000}, {950000, 400000}, {250000, 400000},
                                         {250000, 250000}}))
        << Describe(f.Ring(south));
    EXPECT_NEAR(AreaM2(f.Ring(south)), 34.25, 1e-6);
    EXPECT_NEAR(f.Height(south, 9500, 4000), 160000, 1e-3);
}

TEST(RoofFaceSolver, HalfGableStripBecomesTheSmallHipUnderTheRidgeEnd) {
    // Eaves south and north, 半切妻 lines east and west with a 1 m strip.
    TSolverFixture f;
    f.Rectangle(0, 5, 0, 5);
    f.Solve(0, 0, 100000);
    ASSERT_EQ(f.FacesOfLayer(1).size(), 4u);
    const int32_t east = f.FaceOf(2, 1), south = f.FaceOf(1, 1);
    ASSERT_GT(east, 0);
    ASSERT_GT(south, 0);
    // The strip's plane is lifted to meet the ridge (1600 mm) at x = 11 m; its base
    // corners sit where it meets the eave faces, 1200 mm up the gable.
    EXPECT_TRUE(SameRing(f.Ring(east), {{kW, 300000}, {kW, 500000}, {1100000, 400000}})) << Describe(f.Ring(east));
    EXPECT_NEAR(f.Height(east, 11000, 4000), 160000, 1e-3);
    EXPECT_NEAR(f.Height(east, 12000, 3000), 120000, 1e-3);
    EXPECT_NEAR(AreaM2(f.Ring(east)), 1, 1e-6);
    EXPECT_TRUE(SameRing(f.Ring(south), {{0, 0}, {kW, 0}, {kW, 300000}, {1100000, 400000}, {100000, 400000}, {0, 300000}}))
        << Describe(f.Ring(south));
    EXPECT_NEAR(AreaM2(f.Ring(south)), 47, 1e-6);
}

TEST(RoofFaceSolver, TwoEaveLinesInOnePlaneMergeIntoOneFace) {
    // The south side entered as two eave lines: their faces lie in one plane and merge.
    TSolverFixture f;
    f.Line({0, 0}, {600000, 0}, 0);
    f.Line({600000, 0}, {kW, 0}, 0);
    f.Line({kW, 0}, {kW, kD}, 0);
    f.Line({kW, kD}, {0, kD}, 0);
    f.Line({0, kD}, {0, 0}, 0);
    const int32_t body = f.RoofBody({{0, 0}, {600000, 0}, {kW, 0}, {kW, kD}, {0, kD}});
    SolveRoofFaces(Model(), 1, body, f.Storey, nullptr);
    ASSERT_EQ(f.FacesOfLayer(1).size(), 4u);
    double total = 0;
    for (int32_t face : f.FacesOfLayer(1)) total += AreaM2(f.Ring(face));
    EXPECT_NEAR(total, 96, 1e-6);
    const int32_t south = f.FaceOf(1, 1) ? f.FaceOf(1, 1) : f.FaceOf(2, 1);
    ASSERT_GT(south, 0);
    EXPECT_NEAR(AreaM2(f.Ring(south)), 32, 1e-6) << Describe(f.Ring(south));
}

TEST(RoofFaceSolver, LShapedHipRoofCoversItsOutlineOnce) {
    // Two 6 m wings of an L, all eave lines: six faces, a valley at the inner
    // corner, ridges 3 m in from the eaves at 1200 mm.
    TSolverFixture f;
    const std::vector<TPoint2D> l = {{0, 0}, {kW, 0}, {kW, 600000}, {600000, 600000}, {600000, kW}, {0, kW}};
    for (size_t i = 0; i < l.size(); ++i) f.Line(l[i], l[(i + 1) % l.size()], 0);
    const int32_t body = f.RoofBody(l);
    SolveRoofFaces(Model(), 1, body, f.Storey, nullptr);
    ASSERT_EQ(f.FacesOfLayer(1).size(), 6u);
    double total = 0, top = 0;
    for (int32_t face : f.FacesOfLayer(1)) {
        total += AreaM2(f.Ring(face));
        for (const TPoint2D& p : f.Ring(face)) top = std::max(top, f.Height(face, p.X / 100, p.Y / 100));
    }
    EXPECT_NEAR(total, 108, 1e-6);
    EXPECT_NEAR(top, 120000, 1e-3);
    int valleys = 0;
    for (int32_t i = 1; i <= f.M->RoofLines.Count(); ++i) valleys += f.M->RoofLines[i].LineKind == 6;
    EXPECT_EQ(valleys, 1);
}

TEST(RoofFaceSolver, SteppedOutlineOfTwentyEdgesIsCoveredOnce) {
    // The benchmark's roof: an L whose inner corner steps in eight 1.5 m stairs.
    const double m = 100000;
    std::vector<TPoint2D> l = {{0, 0}, {20 * m, 0}, {20 * m, 8 * m}};
    double x = 20 * m, y = 8 * m;
    for (int s = 0; s < 8; ++s) {
        l.push_back({x -= 1.5 * m, y});
        l.push_back({x, y += 1.5 * m});
    }
    l.push_back({0, 20 * m});
    ASSERT_EQ(l.size(), 20u);
    TSolverFixture f;
    for (size_t i = 0; i < l.size(); ++i) f.Line(l[i], l[(i + 1) % l.size()], 0);
    SolveRoofFaces(Model(), 1, f.RoofBody(l), f.Storey, nullptr);
    double total = 0;
    for (int32_t face : f.FacesOfLayer(1)) total += AreaM2(f.Ring(face));
    // 20 x 8 m below the stairs, then eight 1.5 m bands from 18.5 m down to 8 m wide.
    EXPECT_NEAR(AreaM2(l), 160 + 1.5 * (18.5 + 8) * 8 / 2, 1e-6);
    EXPECT_NEAR(total, AreaM2(l), 1e-3);
}

TEST(RoofFaceSolver, BodyMixingAFlatRoofLineIsRemovedAndItsLinesStay) {
    TSolverFixture f;
    f.Rectangle(0, 4, 0, 0);
    f.Solve();
    EXPECT_EQ(f.M->RoofBodies.Count(), 0);
    EXPECT_EQ(f.M->RoofFaces.Count(), 0);
    EXPECT_EQ(f.M->Keta.Count(), 4);
}

TEST(RoofFaceSolver, AllFlatLinesGiveOneFlatFace) {
    TSolverFixture f;
    f.Rectangle(4, 4, 4, 4);
    f.Solve();
    ASSERT_EQ(f.M->RoofBodies.Count(), 1);
    ASSERT_EQ(f.M->RoofFaces.Count(), 3);
    EXPECT_NEAR(AreaM2(f.Ring(f.FaceOf(1, 1))), 96, 1e-6);
}

// Why a body's lines give no face, by the first fault in outline order.
TEST(RoofFaceSolver, FaultsOfLinesThatGiveNoFace) {
    struct TCase {
        const char* Name;
        Byte Kinds[4];
        double SlopeDen;
        bool Gap;  // the north line stops 1 m short of the north-west corner
        TRoofFaceFault Fault;
        int32_t Position;
    };
    const TCase cases[] = {
        {"a hip roof", {0, 0, 0, 0}, 1000, false, TRoofFaceFault::Other, 0},
        {"a flat line among eaves", {0, 0, 4, 0}, 1000, false, TRoofFaceFault::FlatMixed, 3},
        {"gables and shed ridges only", {1, 3, 1, 3}, 1000, false, TRoofFaceFault::NoRisingLine, 0},
        {"wall-side lines only", {6, 6, 6, 6}, 1000, false, TRoofFaceFault::NoRisingLine, 0},
        {"eaves without a run", {0, 1, 0, 1}, 0, false, TRoofFaceFault::NoSlope, 1},
        {"a hip-and-gable line without a run", {6, 2, 6, 6}, 0, false, TRoofFaceFault::NoSlope, 2},
        {"an open outline", {0, 0, 0, 0}, 1000, true, TRoofFaceFault::NotClosed, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSolverFixture f;
        f.Rectangle(c.Kinds[0], c.Kinds[1], c.Kinds[2], c.Kinds[3]);
        for (int32_t i = 1; i <= 4; ++i) f.M->Keta[i].SlopeDen = c.SlopeDen;
        if (c.Gap) f.M->Keta[3].P2 = {100000, kD};
        const TRoofFaceFaultAt at = RoofFaceFault(Model(), f.Body);
        EXPECT_EQ(at.Fault, c.Fault);
        EXPECT_EQ(at.Position, c.Position);
        EXPECT_EQ(at.Line, c.Position);  // the lines are the table's first four
    }
}

TEST(RoofFaceSolver, ResolvingReplacesTheOldFaces) {
    TSolverFixture f;
    f.Rectangle(0, 0, 0, 0);
    f.Solve();
    SolveRoofFaces(Model(), 1, 1, f.Storey, nullptr);
    EXPECT_EQ(f.M->RoofFaces.Count(), 12);
    EXPECT_EQ(f.M->RoofLines.Count(), 9);
}

TEST(RoofFaceSolver, FaceNumbersPastTheirFieldTakeFreeNumbers) {
    TSolverFixture f;
    f.Rectangle(0, 0, 0, 0);
    f.M->FixID.SetCounter(12, 65530);
    f.Solve();
    std::vector<Word> numbers;
    for (int32_t i : f.FacesOfLayer(1)) numbers.push_back(+f.M->RoofFaces[i].FaceNo);
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
}

TEST(RoofEdgeGirders, OneToOneAndCornerLines) {
    TSolverFixture f;
    f.Rectangle(0, 0, 0, 0);
    const int32_t body = f.RoofBody({{0, 0}, {kW, 0}, {kW, kD}, {0, kD}});
    TEdgeGirders eg{};
    MatchEdgeGirders(Model(), 1, body, eg);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(eg[size_t(i)], i + 1);
    EXPECT_EQ(f.M->Keta.Count(), 4);

    // An outline edge of 0.5 mm in the east line's direction is not the east
    // line's: a corner line takes it (once) and the east line the next edge.
    TSolverFixture g;
    g.Rectangle(0, 0, 0, 0);
    const int32_t b2 = g.RoofBody({{0, 0}, {kW, 0}, {kW, 50}, {kW, kD}, {0, kD}});
    MatchEdgeGirders(Model(), 1, b2, eg);
    EXPECT_EQ(g.M->Keta.Count(), 5);
    const Integer want[5] = {1, 5, 2, 3, 4};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(eg[size_t(i)], want[i]) << i;
    const TKetaRec corner = g.M->Keta[5];
    EXPECT_EQ(+corner.Generated, 1);
    EXPECT_EQ(+corner.KetaKind, 0);
    EXPECT_NEAR(std::hypot(corner.P2.X - corner.P1.X, corner.P2.Y - corner.P1.Y), 1000, 1e-6);
    MatchEdgeGirders(Model(), 1, b2, eg);
    EXPECT_EQ(g.M->Keta.Count(), 5);  // the corner line is found again
}

TEST(RoofEdgeHeights, RaiseAndShift) {
    struct TCase {
        double Raise, Shift, Expected;
    };
    const TCase cases[] = {{300, 0, 5300}, {0, 910, 5364}, {0, 0, 5000}};
    for (const TCase& c : cases) {
        TSolverFixture f;
        f.Rectangle(0, 0, 0, 0);
        f.M->Keta[1].Height = 5000;
        f.M->Keta[1].PosOffset[0] = c.Shift;
        f.M->Keta[1].PosOffset[1] = c.Raise;
        const int32_t body = f.RoofBody({{0, 0}, {kW, 0}, {kW, kD}, {0, kD}});
        TEdgeGirders eg{};
        TEdgeHeights eh{};
        MatchEdgeGirders(Model(), 1, body, eg);
        ComputeEdgeHeights(Model(), 1, body, f.Storey, eg, eh);
        EXPECT_NEAR(eh[1], c.Expected, 1e-9) << c.Raise << " " << c.Shift;
        EXPECT_NEAR(eh[2], 0, 1e-9);
    }
}

TEST(RoofSegmentRings, DiagonalCutOfASquare) {
    const std::vector<TPoint2D> square = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    std::vector<std::vector<TPoint2D>> rings;
    // The cut from the far corner back to the start keeps the triangle with the first edge.
    ASSERT_EQ(TraceSegmentRings(1, square, 4, {{10000, 10000}, {0, 0}}, rings), 1);
    std::vector<TPoint2D> r(rings[0].begin(), rings[0].end() - 1);
    EXPECT_TRUE(SameRing(r, {{0, 0}, {10000, 0}, {10000, 10000}})) << Describe(r);
    // A cut running out of the square: the turn rule stays on the outline,
    // mode 3 takes the last candidate (the cut) and runs into a dead end.
    ASSERT_EQ(TraceSegmentRings(1, square, 4, {{10000, 10000}, {15000, 5000}}, rings), 1);
    EXPECT_EQ(rings[0].size(), 5u);
    EXPECT_EQ(TraceSegmentRings(3, square, 4, {{10000, 10000}, {15000, 5000}}, rings), 0);
}

TEST(RoofChainCut, ChainAcrossTheFaceAndOneEndingInside) {
    // Face 10 m x 10 m (millimetres), flat plane z = 0.
    std::vector<TPoint3D> face = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    int32_t n = 4;
    // Two collinear overlapping pieces across at y = 60 mm: merged into one chain.
    std::vector<TPoint2D> segs = {{10000, 6000}, {4000, 6000}, {6000, 6000}, {0, 6000}};
    ASSERT_TRUE(CutFaceAlongChain(n, face, 0, 0, 1, 0, 0, M_PI, segs, false));
    EXPECT_EQ(n, 4);
    double maxY = 0;
    for (const TPoint3D& p : face) maxY = std::max(maxY, +p.Y);
    EXPECT_NEAR(maxY, 60, 1e-6);
    EXPECT_TRUE(segs.empty());

    std::vector<TPoint3D> face2 = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    int32_t n2 = 4;
    std::vector<TPoint2D> inside = {{10000, 6000}, {5000, 6000}};
    EXPECT_FALSE(CutFaceAlongChain(n2, face2, 0, 0, 1, 0, 0, M_PI, inside, false));
    EXPECT_EQ(n2, 4);
    EXPECT_NEAR(face2[2].Y, 100, 1e-9);
}

}  // namespace
