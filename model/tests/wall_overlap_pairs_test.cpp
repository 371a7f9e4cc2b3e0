/*
 * Checks that OverlappingWallPairs returns the same pairs in the same order as a plain scan with
 * OverlappingWall. AddWall turns specs in millimetres into wall records of the fixture's model,
 * and both searches then read that model. The first test holds both against pairs worked out by
 * hand, so the plain scan is proved before the second test uses it as the reference for 40 random
 * plans. One model serves all plans of a test, so its wall table is emptied before the next plan
 * is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "model/generation/wall_placement.h"
#include "model/tables/building_model.h"

namespace {

// The pairs as the wall command finds them, wall by wall against every
// later wall: what the sorted search must answer, pair for pair and in order.
std::vector<std::pair<Integer, Integer>> PairsOneByOne(const BuildingModel& M) {
    std::vector<std::pair<Integer, Integer>> out;
    for (Integer i = 1; i <= M.Walls.Count(); ++i) {
        const TWallBody body = WallBodyOf(M, M.Walls[i]);
        // The third argument is the first index to look at: starting at i + 1 gives pairs with i <
        // j, and going on from j + 1 keeps a pair from coming twice. A result of 0 ends the scan.
        for (Integer j = OverlappingWall(M, body, i + 1); j > 0; j = OverlappingWall(M, body, j + 1))
            out.emplace_back(i, j);
    }
    return out;
}

struct TWallSpec {
    double X1, Y1, X2, Y2;  // mm
    double Thickness;       // mm
    Byte Lo, Hi;
};

void AddWall(BuildingModel& M, const TWallSpec& S) {
    TWallRec w{};
    // Taken before Append, so the ID equals the wall's 1-based index in an emptied table.
    w.ID = M.Walls.Count() + 1;
    // The model counts in hundredths of a millimetre: 3640 mm is stored as 364000.
    w.P1 = {S.X1 * 100, S.Y1 * 100};
    w.P2 = {S.X2 * 100, S.Y2 * 100};
    w.Thickness = S.Thickness * 100;
    w.FloorLo = S.Lo;
    w.FloorHi = S.Hi;
    M.Walls.Append(w);
}

struct TCase {
    const char* Name;
    std::vector<TWallSpec> Walls;
    std::vector<std::pair<Integer, Integer>> Pairs;  // by hand
};

class WallOverlapPairs : public ::testing::Test {
protected:
    void SetUp() override { m->LevelHeights = {0, 0, 273000, 546000, 819000, 819000, 819000}; }
    std::unique_ptr<BuildingModel> m = std::make_unique<BuildingModel>();
};

TEST_F(WallOverlapPairs, PairsOfSmallPlansByHand) {
    // In the second plan the axes lie 100 mm apart and the half thicknesses add up to 60 + 60 =
    // 120, so the walls overlap; in the third 105 mm equals 52.5 + 52.5, so they only touch.
    const TCase cases[] = {
        {"one line: a wall inside another, one end to end, one on the storey above",
         {{0, 0, 3640, 0, 105, 1, 2}, {910, 0, 1820, 0, 105, 1, 2}, {3640, 0, 5460, 0, 105, 1, 2},
          {0, 0, 3640, 0, 105, 2, 3}},
         {{1, 2}}},
        {"the same line entered the other way round, and beside it within the thicknesses",
         {{0, 0, 1820, 0, 120, 1, 2}, {2730, 0, 910, 0, 120, 1, 2}, {0, 100, 1820, 100, 120, 1, 2}},
         {{1, 2}, {1, 3}, {2, 3}}},
        {"face to face and across: none",
         {{0, 0, 1820, 0, 105, 1, 2}, {0, 105, 1820, 105, 105, 1, 2}, {910, -910, 910, 910, 105, 1, 2}},
         {}},
        {"a two-storey wall meets the upper storey's wall on its line",
         {{0, 0, 0, 3640, 105, 2, 3}, {0, 1820, 0, 5460, 105, 1, 3}, {0, 0, 0, 2730, 105, 1, 2}},
         {{1, 2}, {2, 3}}},
        {"directions either side of 180 degrees on one diagonal",
         {{0, 0, 1000, -0.03, 105, 1, 2}, {500, 0, 1500, 0.03, 105, 1, 2}, {0, 0, 1000, 1000, 105, 1, 2},
          {1200, 1200, 300, 300, 105, 1, 2}},
         {{1, 2}, {3, 4}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        m->Walls.SetCount(0);
        for (const TWallSpec& w : c.Walls) AddWall(*m, w);
        EXPECT_EQ(OverlappingWallPairs(*m), c.Pairs);
        EXPECT_EQ(PairsOneByOne(*m), c.Pairs);
    }
}

// Many walls on a few lines, at many directions, slightly turned and moved,
// some doubled: the sorted search finds exactly the pairs of the one-by-one
// search.
TEST_F(WallOverlapPairs, RandomPlansGiveThePairsOfTheOneByOneSearch) {
    std::mt19937 rng(20270101);
    std::uniform_int_distribution<int> line(0, 5), storey(1, 3), pick(0, 9);
    std::uniform_real_distribution<double> along(0, 9100), len(300, 3640), jitter(-60, 60);
    // 179.995 and 0.004 degrees are almost the same line but lie at opposite ends of a half turn,
    // where a search sorted by direction could lose a pair.
    const double turns[] = {0, 90, 45, 30, 179.995, 0.004, 135};
    size_t total = 0;
    for (int plan = 0; plan < 40; ++plan) {
        m->Walls.SetCount(0);
        for (int k = 0; k < 150; ++k) {
            const double deg = turns[static_cast<size_t>(pick(rng)) % std::size(turns)] + (pick(rng) == 0 ? 0.003 : 0);
            const double a = deg * 3.14159265358979323846 / 180, off = line(rng) * 910 + (pick(rng) < 3 ? jitter(rng) : 0);
            const double s = along(rng), l = len(rng);
            const double ux = std::cos(a), uy = std::sin(a);
            const double x1 = s * ux - off * uy, y1 = s * uy + off * ux;
            const Byte lo = static_cast<Byte>(storey(rng));
            // Capped at 4, the highest level with a height of its own in SetUp: lo 3 plus 2 gives
            // 4.
            const Byte hi = static_cast<Byte>(std::min(4, lo + (pick(rng) == 0 ? 2 : 1)));
            const bool reversed = pick(rng) < 5;
            TWallSpec w{x1, y1, x1 + l * ux, y1 + l * uy, pick(rng) < 7 ? 105.0 : 150.0, lo, hi};
            if (reversed) std::swap(w.X1, w.X2), std::swap(w.Y1, w.Y2);
            AddWall(*m, w);
        }
        const auto expected = PairsOneByOne(*m);
        total += expected.size();
        ASSERT_EQ(OverlappingWallPairs(*m), expected) << "plan " << plan;
    }
    EXPECT_GT(total, 400u);  // the plans do overlap
}

}  // namespace
