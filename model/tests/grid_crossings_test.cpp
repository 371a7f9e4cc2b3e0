#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/level_heights.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// The fixture's axes: X 1, 2, 3 at 0, 182000, 364000; Y い, ろ at 0, 182000.
class GridCrossings : public ::testing::Test {
protected:
    void SetUp() override {
        fSegs = gAxisSegments;
        fInfo = OpenBuildInfo();
        gAxisSegments.clear();
    }
    void TearDown() override {
        gAxisSegments = fSegs;
        OpenBuildInfo() = fInfo;
    }
    TTwoBayModel f;

private:
    std::vector<TAxisSegRec> fSegs;
    TBuildInfoRec fInfo;
};

TEST_F(GridCrossings, NearestAxisByKindSet) {
    // A vertical axis line 100 units right of axis 1, from axis line record 7.
    gAxisSegments.push_back({7, kFlagDisplayed, 0, 0, {{100, -10000}, {100, 200000}}});
    const struct {
        const char* what;
        TPoint2D point;
        std::vector<int> kinds;
        bool found;
        Integer index;
        Byte kind;
    } cases[] = {
        {"all: the axis line is nearest", {150, 91000}, {}, true, 7, 2},
        {"{4}: X positions only", {150, 91000}, {4}, true, 1, 0},
        {"{2}: horizontal only", {150, 91000}, {2}, true, 1, 1},  // Y axis い, 91000 away
        {"X and Y equally near: X wins", {1000, 1000}, {4, 5}, true, 1, 0},
        {"axis position before an equally near line", {50, 91000}, {}, true, 1, 0},
        {"beyond the distance", {91000, 300000}, {4}, false, 0, 255},
    };
    for (const auto& c : cases) {
        TAxisKindSet set;
        for (int k : c.kinds) set.set(static_cast<size_t>(k));
        Integer index = -5;
        Byte kind = 255;
        EXPECT_EQ(FindNearest_GridAxis(Model(), c.point, index, kind, 95000, set, true), c.found) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
}

TEST_F(GridCrossings, NearestCrossing) {
    TPoint2D cross{-1, -1};
    EXPECT_TRUE(NearestGridIntersection(Model(), {1000, 500}, cross, {}, 5000, 0, true));
    EXPECT_DOUBLE_EQ(cross.X, 0);
    EXPECT_DOUBLE_EQ(cross.Y, 0);
    cross = {-1, -1};
    EXPECT_FALSE(NearestGridIntersection(Model(), {3000, 4000}, cross, {}, 5000, 0, true));  // exactly 5000 away
    EXPECT_DOUBLE_EQ(cross.X, -1);
    EXPECT_TRUE(NearestGridIntersection(Model(), {3000, 4000}, cross, {}, 5000.001, 0, true));
    f.M->AxisPosY.SetCount(0);
    cross = {-1, -1};
    EXPECT_FALSE(NearestGridIntersection(Model(), {1000, 500}, cross, {}, 5000, 0, true));  // only parallel axes
    EXPECT_DOUBLE_EQ(cross.X, -1);
}

// An axis moved between two runs: the next run finds the moved axis's
// crossings, held or not; a hold of another building leaves this one asked
// as it stands.
TEST_F(GridCrossings, AxisMovedBetweenRuns) {
    const TPoint2D p{181000, 1000};
    const struct {
        const char* what;
        bool held;
    } runs[] = {{"unheld", false}, {"held", true}};
    for (const auto& r : runs) {
        f.M->AxisPosX[2].Coord = 182000;
        TPoint2D cross{-1, -1};
        {
            std::optional<TGridCrossingsHeld> hold;
            if (r.held) hold.emplace(Model());
            ASSERT_TRUE(NearestGridIntersection(Model(), p, cross, {}, 1e9, 0, false)) << r.what;
            EXPECT_DOUBLE_EQ(cross.X, 182000) << r.what;
            EXPECT_DOUBLE_EQ(cross.Y, 0) << r.what;
        }
        f.M->AxisPosX[2].Coord = 180000;  // now 1000 to the left of the point, 1000 below
        {
            std::optional<TGridCrossingsHeld> hold;
            if (r.held) hold.emplace(Model());
            ASSERT_TRUE(NearestGridIntersection(Model(), p, cross, {}, 1e9, 0, false)) << r.what;
            EXPECT_DOUBLE_EQ(cross.X, 180000) << r.what;
            EXPECT_DOUBLE_EQ(cross.Y, 0) << r.what;
        }
    }
    const BuildingModel other;
    const TGridCrossingsHeld hold(other);
    f.M->AxisPosX[2].Coord = 182500;
    TPoint2D cross{-1, -1};
    ASSERT_TRUE(NearestGridIntersection(Model(), p, cross, {}, 1e9, 0, false));
    EXPECT_DOUBLE_EQ(cross.X, 182500);
}

// The axis positions the grid snap reads: ascending, a position within
// 0.0001 of the one kept before it left out, a NaN told; a run's hold
// gathers them at its first ask and a new run afresh.
TEST_F(GridCrossings, DistinctAxisPositionsAscending) {
    // The fixture's X axes 0, 182000, 364000, with 91000.00005 (a duplicate
    // within the tolerance of 91000) and 91000 put before them.
    for (const double at : {91000.00005, 91000.0}) {
        TAxisPosRec a{};
        a.Coord = at;
        f.M->AxisPosX.Append(a);
    }
    TAxisPositions own;
    const TAxisPositions& x = DistinctAxisPositions(Model(), false, own);
    EXPECT_EQ(&x, &own);
    EXPECT_EQ(x.At, (std::vector<double>{0, 91000, 182000, 364000}));
    EXPECT_FALSE(x.NaN);
    TAxisPositions ownY;
    EXPECT_EQ(DistinctAxisPositions(Model(), true, ownY).At, (std::vector<double>{0, 182000}));
    {
        const TGridCrossingsHeld hold(Model());
        TAxisPositions unused;
        const TAxisPositions& held = DistinctAxisPositions(Model(), false, unused);
        EXPECT_NE(&held, &unused);
        EXPECT_EQ(held.At, x.At);
        EXPECT_EQ(&DistinctAxisPositions(Model(), false, unused), &held);
        EXPECT_TRUE(unused.At.empty());
    }
    f.M->AxisPosX[1].Coord = std::nan("");
    TAxisPositions again;
    EXPECT_TRUE(DistinctAxisPositions(Model(), false, again).NaN);
}

// Every pair of lines in order, a crossing taking the best's place when
// nearer by more than the tolerance: what the nearest crossing must answer.
bool EveryPairInOrder(const TPoint2D& P, Double Dist, TPoint2D& Cross) {
    bool found = false;
    Double best = Dist;
    for (size_t i = 0; i < gAxisSegments.size(); ++i)
        for (size_t j = i + 1; j < gAxisSegments.size(); ++j) {
            const TSegment2D a = gAxisSegments[i].Seg, b = gAxisSegments[j].Seg;
            TPoint2D c;
            if (Seg_Cross(a.P1, a.P2, b.P1, b.P2, c) != 3) continue;
            const Double d = Pt_Dist(P.X, P.Y, c.X, c.Y);
            if (GreaterEps(best, d, 1e-4)) {
                best = d;
                Cross = c;
                found = true;
            }
        }
    return found;
}

// Lines on a coarse lattice (ties of distance are common there), some moved
// by less than, about and more than the tolerance, some slanted, some of no
// length;
// points on and between the crossings, limits near the nearest distance.
TEST_F(GridCrossings, NearestCrossingIsTheFirstOfEveryPairInOrder) {
    f.M->AxisPosX.SetCount(0);
    f.M->AxisPosY.SetCount(0);
    std::mt19937 rng(11);
    auto pick = [&](std::initializer_list<double> v) {
        return *(v.begin() + std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng));
    };
    std::uniform_int_distribution<int> lattice(0, 8);
    int withCrossings = 0, found = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        gAxisSegments.clear();
        const int n = std::uniform_int_distribution<int>(0, 12)(rng);
        for (int k = 0; k < n; ++k) {
            const double at = lattice(rng) * 1000 + pick({0, 0, 0, 5e-7, 5e-5, 1e-4, 2e-4, 0.5, 3});
            const double from = pick({-1000, 0, 2000}), to = pick({4000, 9000});
            const double slant = pick({0, 0, 0, 5e-5, 1000, -3000});
            TSegment2D s = k % 2 == 0 ? TSegment2D{{at, from}, {at + slant, to}} : TSegment2D{{from, at}, {to, at + slant}};
            if (pick({0, 0, 0, 0, 1}) == 1) s.P2 = s.P1;  // a line of no length, as axes before their extent is known
            gAxisSegments.push_back({k, kFlagDisplayed, 0, 0, s});
        }
        const TPoint2D p{lattice(rng) * 500 + pick({0, 0, 1e-5, 250}), lattice(rng) * 500 + pick({0, 0, 3e-5, 700})};
        TPoint2D want{-7, -7};
        const bool any = EveryPairInOrder(p, 1e9, want);
        const Double nearest = any ? Pt_Dist(p.X, p.Y, want.X, want.Y) : 0;
        // Held, as a whole-house run asks: the lines gathered once for both limits.
        const bool held = trial % 2 == 1;
        std::optional<TGridCrossingsHeld> hold;
        if (held) hold.emplace(Model());
        for (const Double dist : {1e9, nearest + pick({0, 5e-5, 2e-4, 0.5, 2})}) {
            TPoint2D expected{-7, -7}, got{-7, -7};
            const bool e = EveryPairInOrder(p, dist, expected);
            const bool g = NearestGridIntersection(Model(), p, got, {}, dist, -1, false);
            ASSERT_EQ(g, e) << "trial " << trial << " held " << held;
            // The same pair's crossing, bit for bit (or untouched).
            ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "trial " << trial << " held " << held;
            found += g;
        }
        withCrossings += any;
    }
    EXPECT_GT(found, 1000);  // the trials do find crossings
    EXPECT_GT(withCrossings, 1000);
}

TEST_F(GridCrossings, HeightLinesAndLevels) {
    // A user line 300 mm above, then a floor line 300 mm below storey 1's datum.
    const struct {
        Byte kind, floor;
        Double z;
    } lines[] = {{0, 1, 30000}, {1, 1, -30000}, {1, 2, 0}};
    for (const auto& l : lines) {
        const int32_t k = f.M->Grids.Append();
        f.M->Grids[k].Kind = l.kind;
        f.M->Grids[k].Floor = l.floor;
        f.M->Grids[k].Z = l.z;
    }
    Double diff = 0;
    EXPECT_EQ(NearestGridRecByHeight(Model(), 1, diff, -1, 0), 2);  // the floor line on a tie
    EXPECT_DOUBLE_EQ(diff, 30000);
    EXPECT_EQ(NearestGridRecByHeight(Model(), 1, diff, 0, 0), 1);
    EXPECT_DOUBLE_EQ(diff, -30000);
    EXPECT_EQ(NearestGridRecByHeight(Model(), 2, diff, -1, 1000), 3);
    EXPECT_THROW(NearestGridRecByHeight(Model(), 7, diff, -1, 0), ERangeError);
    EXPECT_EQ(FindGridRecOfLevel(Model(), 2), 3);
    EXPECT_EQ(FindGridRecOfLevel(Model(), 3), 0);
    EXPECT_DOUBLE_EQ(GridRecZ(Model(), 1), 75000);
    EXPECT_DOUBLE_EQ(HeightAboveGridRec(Model(), 1, 2, 0), 300000 - 75000);
    EXPECT_EQ(NearestFloorLineOfGridRec(Model(), 1, diff), 2);
    EXPECT_DOUBLE_EQ(diff, 60000);

    OpenBuildInfo().FloorCount = 2;
    EXPECT_EQ(LevelOfHeight(Model(), 300000), 2);
    EXPECT_EQ(LevelOfHeight(Model(), 300000 - 0.00005), 2);
    EXPECT_EQ(LevelOfHeight(Model(), 299999), 1);
    EXPECT_EQ(LevelOfHeight(Model(), -100), 1);
    EXPECT_EQ(LevelOfHeight(Model(), 900000), 3);
}

TEST_F(GridCrossings, AxisTexts) {
    EXPECT_EQ(FormatAxisOffset(Model(), -50000), " " + Inner100ToStr(-50000));
    EXPECT_EQ(FormatAxisOffset(Model(), 20000), "");
    std::string x, y;
    FormatPointTexts(Model(), {45500, 0}, x, y);
    EXPECT_EQ(x, "1 +455");
    EXPECT_EQ(y, "い");
    FormatPointTexts(Model(), {192000, 182000}, x, y);
    EXPECT_EQ(x, "2");
    EXPECT_EQ(y, "ろ");
    f.M->AxisPosY[1].NoNaming = 1;
    f.M->AxisPosY[2].NoNaming = 1;
    FormatPointTexts(Model(), {0, 12300}, x, y);
    EXPECT_EQ(y, Inner100ToStr(12300));
}

}  // namespace
