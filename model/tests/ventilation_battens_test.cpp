#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "model/generation/ventilation_battens.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// A one-storey building of 9100 x 7280 mm, exterior walls of 105 mm on the
// grid lines, from the sill top (450 mm) to 3000 mm. The south wall line is
// the outer face y = -52.5 mm, running east from x = 0.
class VentilationBattens : public ::testing::Test {
protected:
    void SetUp() override {
        fInfo = OpenBuildInfo();
        OpenBuildInfo().FloorCount = 1;
        M->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
        Wall({0, 0}, {910000, 0});
        Wall({910000, 0}, {910000, 728000});
        Wall({910000, 728000}, {0, 728000});
        Wall({0, 728000}, {0, 0});
    }
    void TearDown() override { OpenBuildInfo() = fInfo; }
    void Wall(TPoint2D a, TPoint2D b) {
        const int32_t k = M->Walls.Append();
        TWallRec w = M->Walls[k];
        w.ID = k;
        w.WallType = 0;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 10500;
        w.P1 = a;
        w.P2 = b;
        M->Walls[k] = w;
    }
    // Items on the south face (both ends at y = -5250).
    std::vector<const TTsuukiSo*> South() {
        std::vector<const TTsuukiSo*> v;
        const auto& l = M->Lists.TsuukiSo;
        for (int32_t i = 0; i < l.Count(); ++i) {
            const TTsuukiSo& t = l.GetItem(i);
            if (std::abs(t.Line.P1.Y + 5250) < 1e-6 && std::abs(t.Line.P2.Y + 5250) < 1e-6) v.push_back(&t);
        }
        return v;
    }
    TScopedModel M;
    TBuildInfoRec fInfo;
};

TEST_F(VentilationBattens, FourOuterWallLines) {
    TStringList members;
    for (Integer i = 1; i <= 4; ++i) members.AddObject("", OfsBaseValue(kBaseWall) + i);
    TList_Line3D lines;
    StoreyOuterWallLines(Model(), 1, members, lines);
    ASSERT_EQ(lines.Count(), 4);
    std::multiset<long> lengths;
    for (int32_t i = 0; i < lines.Count(); ++i)
        lengths.insert(std::lround(Distance2D(lines.Item(i).P1.X, lines.Item(i).P1.Y, lines.Item(i).P2.X,
                                              lines.Item(i).P2.Y)));
    // The wall bands end square at the grid crossings: the 52.5 mm corner
    // notches are shorter than the wall thickness and drop out.
    EXPECT_EQ(lengths, (std::multiset<long>{728000, 728000, 910000, 910000}));
}

// Horizontal siding: vertical battens 455 mm apart from one pitch past the
// facade's leftmost face point (the wall's start x = 0), every sixth (k =
// 5, 11, 17) of kind 3, each from 450 to 3000 mm.
TEST_F(VentilationBattens, VerticalBattensForHorizontalSiding) {
    EXPECT_TRUE(GenerateTsuukiSo(Model(), false));
    std::vector<double> marked, plain;
    for (const TTsuukiSo* t : South()) {
        const double x = t->Line.P1.X, z1 = t->Line.P1.Z, z2 = t->Line.P2.Z;
        if (t->Kind == 3) marked.push_back(x);
        if (t->Kind == 1) plain.push_back(x);
        if (t->Kind == 1 || t->Kind == 3) {
            EXPECT_NEAR(std::min(z1, z2), 45000, 1e-6);
            EXPECT_NEAR(std::max(z1, z2), 300000, 1e-6);
        }
    }
    std::sort(marked.begin(), marked.end());
    std::sort(plain.begin(), plain.end());
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_NEAR(marked[0], 273000, 1e-6);
    EXPECT_NEAR(marked[1], 546000, 1e-6);
    EXPECT_NEAR(marked[2], 819000, 1e-6);
    ASSERT_FALSE(plain.empty());
    EXPECT_NEAR(plain.front(), 45500, 1e-6);
}

// Vertical siding on storey 1: horizontal battens from the facade's lowest
// point; the lowest (k = 0) is of kind 4, the five above it of kind 0.
TEST_F(VentilationBattens, HorizontalBattensForVerticalSiding) {
    EXPECT_TRUE(GenerateTsuukiSo(Model(), true));
    std::vector<double> marked, plain;
    for (const TTsuukiSo* t : South()) {
        const double z = t->Line.P1.Z;
        if (t->Kind == 4) marked.push_back(z);
        if (t->Kind == 0) plain.push_back(z);
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(marked[0], 45000, 1e-6);
    ASSERT_EQ(plain.size(), 5u);
    std::sort(plain.begin(), plain.end());
    EXPECT_NEAR(plain[0], 90500, 1e-6);
    EXPECT_NEAR(plain[4], 272500, 1e-6);
}

TEST_F(VentilationBattens, RegenerationReplacesEveryItem) {
    M->Lists.TsuukiSo.Add(7, TLine3D{{1, 2, 3}, {4, 5, 6}});
    const TTsuukiSoRegeneration r = RegenerateTsuukiSo(Model(), false);
    EXPECT_TRUE(r.Changed());
    for (int32_t i = 0; i < M->Lists.TsuukiSo.Count(); ++i) EXPECT_NE(M->Lists.TsuukiSo.GetItem(i).Kind, 7);

    // Without members the list ends empty; the removal still counts.
    M->Walls.SetCount(0);
    const TTsuukiSoRegeneration e = RegenerateTsuukiSo(Model(), false);
    EXPECT_TRUE(e.Removed);
    EXPECT_FALSE(e.Generated);
    EXPECT_EQ(M->Lists.TsuukiSo.Count(), 0);
}

// A second storey of the same walls (3000 to 5800 mm): its horizontal
// battens start one pitch above the storey's lowest face point (3455 mm);
// counting from k = 0 there, k = 5 (5730 mm) is marked, the lowest is not.
TEST_F(VentilationBattens, SecondStoreyMarksEveryFifthFromOnePitchUp) {
    OpenBuildInfo().FloorCount = 2;
    M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const int32_t n = M->Walls.Count();
    for (int32_t i = 1; i <= n; ++i) {
        TWallRec w = M->Walls[i];
        Wall(w.P1, w.P2);
        TWallRec u = M->Walls[M->Walls.Count()];
        u.FloorLo = 2;
        u.FloorHi = 3;
        M->Walls[M->Walls.Count()] = u;
    }
    EXPECT_TRUE(GenerateTsuukiSo(Model(), true));
    std::vector<double> marked, plain;
    for (const TTsuukiSo* t : South()) {
        const double z = t->Line.P1.Z;
        if (z <= 300000) continue;
        if (t->Kind == 4) marked.push_back(z);
        if (t->Kind == 0) plain.push_back(z);
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(marked[0], 573000, 1e-6);
    std::sort(plain.begin(), plain.end());
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_NEAR(plain[0], 345500, 1e-6);
}

}  // namespace
