#include <gtest/gtest.h>

#include <memory>

#include "calc/results/main/keisan_main.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "model/tables/building_model.h"
#include "tests/support/houses/extract_house.h"

namespace {

// A storey-1 wall and its calculated record with its 令46条 quantity [m].
void AddQuantifiedWall(TExtractHouse& H, double X1, double Y1, double X2, double Y2, double Qty) {
    const int32_t i = H.Wall(X1, Y1, X2, Y2, 1);
    auto k = std::make_unique<TKeisanWall>();
    k->WallIndex = i;
    k->StartX = X1, k->StartY = Y1, k->EndX = X2, k->EndY = Y2;
    k->SetWallQty46(1, Qty);
    H.Root.Walls.Add(std::move(k));
}

// Walls 150 mm apart share a line whose position is the first wall's; 151
// mm apart they make two. An oblique wall with both ends on two lines counts
// half in each.
TEST(WallQuantity, LinesBySpacing) {
    for (double gap : {150.0, 151.0}) {
        TExtractHouse h;
        auto add = [&](double x1, double y1, double x2, double y2, double qty) {
            AddQuantifiedWall(h, x1, y1, x2, y2, qty);
        };
        add(1000, 0, 1000, 2000, 2000);
        add(1000 + gap, 0, 1000 + gap, 2000, 1000);
        add(1000, 3000, 4000, 5000, 600);  // oblique, ends on x 1000 and 4000
        add(4000, 0, 4000, 2000, 2000);
        TList_KeisanWallCompTori lines;
        const double total = CollectWallLines(Model(), 0, 0, 1, lines, h.Root, h.Env);
        if (gap == 150.0) {
            ASSERT_EQ(lines.Count(), 2);
            EXPECT_DOUBLE_EQ(lines.GetItem(0)->Position, 1.0);
            EXPECT_DOUBLE_EQ(lines.GetItem(0)->ExistWall, 3.3);
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->ExistWall, 2.3);
        } else {
            ASSERT_EQ(lines.Count(), 3);
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->Position, 1.151);
            // The oblique wall's end at 1,000 is 151 mm from the second line.
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->ExistWall, 1.0);
        }
        EXPECT_NEAR(total, 5.6, 1e-9) << gap;
    }
}

// A wall drawn a little off square, its far end 0.1, 1, 20 or 52 mm across
// (within half its 105 mm thickness), stands on its line as the square one
// does: two lines, 2.0 m of wall on each, none of it split as oblique.
TEST(WallQuantity, AWallALittleOffSquareStaysOnItsLine) {
    for (double skew : {0.0, 0.1, 1.0, 20.0, 52.0, -52.0}) {
        SCOPED_TRACE(skew);
        TExtractHouse h;
        auto add = [&](double x1, double y1, double x2, double y2, double qty) {
            AddQuantifiedWall(h, x1, y1, x2, y2, qty);
        };
        add(1000, 0, 1000 + skew, 2000, 2000);
        add(4000, 0, 4000, 2000, 2000);
        TList_KeisanWallCompTori lines;
        const double total = CollectWallLines(Model(), 0, 0, 1, lines, h.Root, h.Env);
        ASSERT_EQ(lines.Count(), 2);
        EXPECT_DOUBLE_EQ(lines.GetItem(0)->Position, 1.0);
        EXPECT_DOUBLE_EQ(lines.GetItem(0)->ExistWall, 2.0);
        EXPECT_DOUBLE_EQ(lines.GetItem(1)->ExistWall, 2.0);
        EXPECT_NEAR(total, 4.0, 1e-9);
    }
}

// The centre of rigidity of two lines 3.64 m apart, each of 2.830 m of wall
// as kept (2.83034 unrounded, so the total the phase passes is 5.66068):
// by hand 3.64 x 2.830 / 5.66068 = 1.81978 m past the first line, however
// far from the plan's origin the house stands. Taken from the origin, the
// 0.00068 m the rounding leaves out, over 5.66 m and times 98.77 m, moved
// it by 12 mm.
TEST(WallQuantity, StiffnessCentreIsTheSameHouseFarFromTheOrigin) {
    const double byHand = 3.64 * 2.830 / 5.66068;
    for (const double origin : {0.0, 1.82, -98.7654, 123.4567, 4000.0}) {
        SCOPED_TRACE(origin);
        TList_KeisanWallCompTori lines;
        for (const double at : {0.0, 3.64}) {
            auto l = std::make_unique<TKeisanWallCompTori>();
            l->Position = origin + at;
            l->ExistWall = 2.830;
            lines.Add(std::move(l));
        }
        EXPECT_NEAR(CalcStiffnessCentre(lines, 5.66068) - origin, byHand, 1e-9);
        EXPECT_NEAR(byHand, 1.81978, 1e-5);
        EXPECT_EQ(CalcStiffnessCentre(lines, 0), 0);
        EXPECT_EQ(CalcStiffnessCentre(TList_KeisanWallCompTori{}, 5.66068), 0);
    }
}

TEST(WallQuantity, SnowCoefficient) {
    TExtractHouse h;
    h.Work.Kouzou.HeavySnow = true;
    // The older section-check keys of the same names are not the current ones.
    h.Work.Danmen.HeavySnow = false;
    struct TCase {
        Integer Depth;
        double Expected;
    };
    for (const TCase c : {TCase{80, 0.25}, TCase{150, 0.32}, TCase{300, 0.53}}) {
        h.Work.Kouzou.SnowDepth = c.Depth;
        EXPECT_NEAR(FloorAreaCoefficient(h.Env, h.Work, 1, 1), c.Expected, 1e-12) << c.Depth;
    }
}

}  // namespace
