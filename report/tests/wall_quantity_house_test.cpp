#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/driver/keisan_driver.h"
#include "calc/performance/keisan_perf_route.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "core/settings/project_settings.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "report/tests/wall_route_house_fixture.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"

namespace {

// The two-storey box after a wall-quantity (K2) run with default settings
// but 計算ルート 2, heavy roof. By hand: floor areas 7.28 × 3.64 = 26.4992 m²;
// seismic required 0.33 × 26.4992 = 8.7447 m (1F) and 0.21 × 26.4992 =
// 5.5648 m (2F); existing X 2 × 7.28 × 2.5 = 36.40 m, Y 2 × 3.64 × 2.5 =
// 18.20 m on each storey; ratios 4.1625 / 2.0813 (1F) and 6.5411 / 3.2705
// (2F). Quarter zones 7.28 × 0.91 = 6.6248 m² need 2.1862 m (1F) and
// 1.3912 m (2F); a Y zone holds 9.10 m (4.1625, 6.5411), an X zone 18.20 m
// (8.3250, 13.0822).
using WallQuantityHouse = WallCheckChapterHouse;

TEST_F(WallQuantityHouse, BoxHouseChecksAsWorkedByHand) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    for (const int16_t code : {36, 37, 38, 39, 229, 230}) EXPECT_LT(h.Warnings.IndexOfCode(code), 0) << code;

    const TKeisanWallComp& w = h.Root.WallComp;
    EXPECT_NEAR(h.Root.Build.GetFloorArea(1), 26.4992, 1e-7);
    EXPECT_NEAR(h.Root.Build.GetFloorArea(2), 26.4992, 1e-7);
    EXPECT_NEAR(w.GetSeismicReqWall(1), 8.7447, 5e-4);
    EXPECT_NEAR(w.GetSeismicReqWall(2), 5.5648, 5e-4);
    for (const int s : {1, 2}) {
        EXPECT_NEAR(w.GetExistWallX(s), 36.40, 1e-9) << s;
        EXPECT_NEAR(w.GetExistWallY(s), 18.20, 1e-9) << s;
    }
    // The calculation keeps the required quantity (8.745, 5.565) and the
    // ratios to three decimals, so they stand within 1e-3 of the hand
    // figures.
    EXPECT_NEAR(w.GetSeismicRatioX(1), 4.1625, 1e-3);
    EXPECT_NEAR(w.GetSeismicRatioY(1), 2.0813, 1e-3);
    EXPECT_NEAR(w.GetSeismicRatioX(2), 6.5411, 1e-3);
    EXPECT_NEAR(w.GetSeismicRatioY(2), 3.2705, 1e-3);

    // The chapters as the shipped unit settings print them: m² with four
    // decimals, m and ratios with three. Rows from the top storey down.
    TTagFixture f(2);
    EXPECT_EQ(Column(f, h.Root, 17, 6, "必要壁量の算定_(地震)床面積"), (TLines{"26.4992", "26.4992"}));
    EXPECT_EQ(Column(f, h.Root, 17, 6, "必要壁量の算定_(地震)必要壁量"), (TLines{"5.565", "8.745"}));
    EXPECT_EQ(Column(f, h.Root, 20, 6, "地震力・風圧力に対する検定_存在壁量"),
              (TLines{"36.400", "18.200", "36.400", "18.200"}));
    const TLines ratios = Column(f, h.Root, 20, 6, "地震力・風圧力に対する検定_(地震)充足率");
    ASSERT_EQ(ratios.size(), 4u);
    EXPECT_EQ(ratios[0], "6.541");
    EXPECT_EQ(ratios[1], "3.270");  // 18.20 / 5.565
    EXPECT_EQ(ratios[3], "2.081");

    EXPECT_EQ(Column(f, h.Root, 13, 7, "1/4必要壁量の算定_1/4面積"), TLines(8, "6.6248"));
    EXPECT_EQ(Column(f, h.Root, 13, 7, "1/4必要壁量の算定_必要壁量"),
              (TLines{"1.391", "1.391", "1.391", "1.391", "2.186", "2.186", "2.186", "2.186"}));
    EXPECT_EQ(Column(f, h.Root, 15, 7, "壁配置のチェック_存在壁量"),
              (TLines{"18.200", "18.200", "9.100", "9.100", "18.200", "18.200", "9.100", "9.100"}));
    // Over the quarter requirements kept to 0.001 m: 18.20 / 1.391, 9.10 /
    // 1.391, 18.20 / 2.186, 9.10 / 2.186 (hand 13.0822, 6.5411, 8.3250,
    // 4.1625).
    EXPECT_EQ(Column(f, h.Root, 15, 7, "壁配置のチェック_充足率"),
              (TLines{"13.084", "13.084", "6.542", "6.542", "8.326", "8.326", "4.163", "4.163"}));
}

// The east ground-floor wall without a face: 令46条 Y of storey 1 still
// passes (9.10 / 8.7447 = 1.0406); its quarter holds 0 m, the wall-rate
// ratio is 0 and warning 229 is raised.
TEST_F(WallQuantityHouse, AnUnfacedEastWallFailsTheBalanceOnly) {
    TTwoStoreyBoxHouse h(1);
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const TKeisanWallComp& w = h.Root.WallComp;
    EXPECT_NEAR(w.GetExistWallY(1), 9.10, 1e-9);
    EXPECT_NEAR(w.GetSeismicRatioY(1), 1.0406, 5e-4);
    EXPECT_TRUE(w.GetSeismicOkY(1));
    const TKeisanBalanceXY& by = *h.Root.Balance.GetBalanceY(1);
    EXPECT_NEAR(by.PlusSide->ExistWall46, 0, 1e-9);
    EXPECT_NEAR(by.MinusSide->ExistWall46, 9.10, 1e-9);
    EXPECT_NEAR(by.WallRateRatio46, 0, 1e-9);
    EXPECT_EQ(by.WallRateOk46, 0);
    EXPECT_GE(h.Warnings.IndexOfCode(229), 0);

    TTagFixture f(2);
    const TLines existing = Column(f, h.Root, 15, 7, "壁配置のチェック_存在壁量");
    ASSERT_EQ(existing.size(), 8u);
    EXPECT_EQ(existing[7], "0.000");  // 1F Y first side
    EXPECT_EQ(Column(f, h.Root, 15, 7, "壁配置のチェック_壁率比")[6], "0.000");
}

// A storey whose two quarters are both sufficient passes the balance
// whatever its wall ratio: a ratio of 0.341 is marked ×, the row's verdict
// is OK; with one quarter short the same ratio fails the row.
TEST_F(WallQuantityHouse, TheBalanceRowMarksTheRatioAndJudgesTheBalance) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    TKeisanBalanceXY& by = *h.Root.Balance.GetBalanceY(1);
    by.SetWallRateRatio46(0.341);
    by.SetWallRateOk46(0);
    struct Case {
        Byte bothSides;
        const char* ratio;
        const char* verdict;
    } cases[] = {{255, "×", "OK"}, {0, "×", "NG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(+c.bothSides);
        by.SetBothSidesOk46(c.bothSides);
        by.SetVerdict(c.bothSides != 0 || by.WallRateOk46 != 0 ? 255 : 0);
        TTagFixture f(2);
        // Rows: 2F X+, X-, Y-, Y+, then 1F; the 1F Y rows are the last two,
        // the second of them ditto.
        const TLines ratio = Column(f, h.Root, 15, 7, "$バランスよい壁_壁率比判定$");
        const TLines verdict = Column(f, h.Root, 15, 7, "$バランスよい壁_検定$");
        ASSERT_EQ(ratio.size(), 8u);
        ASSERT_EQ(verdict.size(), 8u);
        EXPECT_EQ(ratio[6], c.ratio);
        EXPECT_EQ(verdict[6], c.verdict);
        EXPECT_EQ(ratio[4], "○");  // 1F X: 18.20 / 18.20
        EXPECT_EQ(verdict[4], "OK");
    }
}

// The 位置 column of the balance tables names the quarter lines by the grid
// axes (X1 .. X5 every 1820, Y1 .. Y3 every 1820): the X zones end at
// y = 3640 - 910 = 2730 (Y2+910) and 910 (Y1+910), the Y zones at
// x = 7280 / 4 = 1820 (X2) and 5460 (X4); the existing-wall rows name the
// wall lines instead (Y3, Y1, X1, X5). Storey 2 first, then storey 1.
TEST_F(WallQuantityHouse, BalanceRowsNameTheirQuarterLinesAndWallLines) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const TLines quarter{"Y2+910", "Y1+910", "X2", "X4", "Y2+910", "Y1+910", "X2", "X4"};
    for (int kind : {13, 15}) {
        TTagFixture f(2);
        EXPECT_EQ(Column(f, h.Root, kind, 7, "$バランスよい壁_1/4境界$"), quarter) << kind;
    }
    TTagFixture f(2);
    EXPECT_EQ(Column(f, h.Root, 14, 7, "$バランスよい壁_通り$"),
              (TLines{"Y3", "Y1", "X1", "X5", "Y3", "Y1", "X1", "X5"}));
}

}  // namespace
