/*
 * Expands %name% placeholders for report chapters 7, 9 and 13 and compares the resulting lines
 * with values worked out by hand. The tests fill the work lists of the tag fixture or the shared
 * test results, then call Expand with a template and a chapter number. Quantities held in list
 * rows come out one line per row, single results as one line. A name or form that the chapter does
 * not know stays in the text as written, so a placeholder inside an expected line is intended.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/results/main/keisan_main.h"
#include "report/tags/allowable_stress_quantities.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

// The quantity tables are registered per report and chapter, not per fixture, so TearDown sets
// chapters 7, 9 and 13 back to null. Without that, later tests in the same process would still
// find them.
class AllowableStressQuantities : public ::testing::Test {
protected:
    void SetUp() override { InstallAllowableStressChapterQuantities(); }
    void TearDown() override {
        for (uint8_t c : {7, 9, 13}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
    }
    TTagFixture f;
};

// Design limits -----------------------------------------------------------------

TEST_F(AllowableStressQuantities, DeflectionLimitsOneLinePerSettingRow) {
    TList_Statement_Work_Keisan& rows = f.State.Work.Keisan;
    // Only the second row passes 1 as its third argument, and only its absolute limit prints: 15.5
    // rounds to 16, while the 20 and 10 of the other rows stay hidden.
    rows.AddRow("梁", 0, 0, 0, {250, 20, 2, 1.25});
    rows.AddRow("床梁", 0, 1, 0, {300, 15.5, 2, 1.5});
    rows.AddRow("垂木", 0, 0, 0, {200, 10, 1.5, 1});
    EXPECT_EQ(f.Expand("1/%たわみ制限_スパン比%", 7), (TLines{"1/250", "1/300", "1/200"}));
    // Only the second row states an absolute limit (㎜, no decimals).
    EXPECT_EQ(f.Expand("[%たわみ制限_たわみ量%]", 7), (TLines{"[]", "[16]", "[]"}));
    EXPECT_EQ(f.Expand("%たわみ制限_めり込み応力度割増係数%", 7), (TLines{"1.25", "1.50", "1.00"}));
    // A unit is resolved once and not per row, so three rows still give a single line.
    EXPECT_EQ(f.Expand("%たわみ制限_スパン比_単位%", 7), TLines{""});
    EXPECT_EQ(f.Expand("%たわみ制限_スパン比%", 5), TLines{"%たわみ制限_スパン比%"});
}

TEST_F(AllowableStressQuantities, SectionLossByNumberedForm) {
    // Form k reads value k, so form 3 gives 30 and form 1 rounds 10.4 to 10. The form without a
    // number reads the fourth value, 40.
    f.State.Work.Keisan.AddRow("", 0, 0, 0, {10.4, 20.6, 30, 40});
    EXPECT_EQ(f.Expand("%断面欠損率_断面欠損率3%", 7), TLines{"30"});
    EXPECT_EQ(f.Expand("%断面欠損率_断面欠損率1%", 7), TLines{"10"});
    EXPECT_EQ(f.Expand("%断面欠損率_断面欠損率5%|%断面欠損率_断面欠損率%", 7), TLines{"%断面欠損率_断面欠損率5%|40"});
    EXPECT_EQ(f.Expand("%断面欠損率_断面欠損率6%", 7), TLines{"%断面欠損率_断面欠損率6%"});
    EXPECT_EQ(f.Expand("%断面欠損率_断面欠損率_単位%", 7), TLines{"%"});
}

TEST_F(AllowableStressQuantities, EmptySettingRowsDropThePlaceholder) {
    // An empty list differs from an unknown name: the placeholder goes, and the text around it
    // still comes out as one line.
    EXPECT_EQ(f.Expand("比=%たわみ制限_スパン比%", 7), TLines{"比="});
}

// Bearing walls on beams ----------------------------------------------------------

class BeamWalls : public AllowableStressQuantities {
protected:
    // A beam row: Flag5, Flag6, the wall flags 7 to 9 and flags 10 to 13 of
    // the tag rules, and Value k = k + 0.25 for every field.
    void Beam(uint8_t F5, uint8_t F6, uint8_t Wall1, uint8_t F13, uint8_t F10 = 0) {
        TRowValues<59> v{};
        // Index k holds field k + 1, so an expected number names the field it came from: 55.25 is
        // Value 55 and 12.25 is Value 12.
        for (int k = 0; k < 59; ++k) v[static_cast<size_t>(k)] = k + 1.25;
        f.State.Work.Hari.AddRow(Model(), {"X1", "Y1", "Y2"}, {1, 1, 1}, {0, 0, 0, 0}, 1, {F5, F6}, {Wall1, 0, 0},
                                 {F10, 0, 0, F13}, {0, 0}, {0, 0}, {}, {}, {}, v);
    }
};

TEST_F(BeamWalls, NumberedFormsAndTheirGates) {
    Beam(0, 0, 1, 0);
    Beam(1, 1, 0, 1);
    EXPECT_EQ(f.Expand("%梁上耐力壁の剛性低減係数_W_単位% %梁上耐力壁の剛性低減係数_W_単位%", 9),
              TLines{"㎜ %梁上耐力壁の剛性低減係数_W_単位%"});
    EXPECT_EQ(f.Expand("W=%梁上耐力壁の剛性低減係数_W%", 9), (TLines{"W=1.3", "W=1.3"}));
    // The plain form of a numbered item prints empty; 4 is known, 5 is not.
    EXPECT_EQ(f.Expand("[%梁上耐力壁の剛性低減係数_I%]", 9), (TLines{"[]", "[]"}));
    EXPECT_EQ(f.Expand("[%梁上耐力壁の剛性低減係数_I4%]", 9), (TLines{"[]", "[]"}));
    EXPECT_EQ(f.Expand("[%梁上耐力壁の剛性低減係数_I5%]", 9), TLines{"[%梁上耐力壁の剛性低減係数_I5%]"});
    // Value 4 is 4.25 and prints without decimals as 4. The first beam fails the gate, yet keeps
    // its line as a blank.
    EXPECT_EQ(f.Expand("%梁上耐力壁の剛性低減係数_I2%", 9), (TLines{"", "4"}));
    // M8 needs Flag6; N･m with 2 decimals.
    EXPECT_EQ(f.Expand("[%に対する断面検定_M8%]", 9), (TLines{"[]", "[55.25]"}));
    // The wall flag of the first wall and the flag after them (the T ≠ 1 gate).
    EXPECT_EQ(f.Expand("[%梁上耐力壁の剛性低減係数_a，b，c，l，a1，b11%]", 9), (TLines{"[12.25]", "[]"}));
    EXPECT_EQ(f.Expand("[%に対する断面検定_M2%]", 9), (TLines{"[]", "[49.25]"}));
    EXPECT_EQ(f.Expand("[%に対する断面検定_a，b，c，l，a1，b1_1%]", 9),
              TLines{"[%に対する断面検定_a，b，c，l，a1，b1_1%]"});
}

// The second span of the bending check shows on the first flag after the
// wall flags (the row's "T is not 1"), not on a wall flag.
TEST_F(BeamWalls, BendingSpansGateOnTheFlagAfterTheWalls) {
    // One beam has just the wall flag and the other just flag 10, so a gate on the wrong flag
    // would swap the expected results.
    Beam(0, 0, 1, 0, 0);
    Beam(0, 0, 0, 0, 1);
    EXPECT_EQ(f.Expand("[%に対する断面検定_a，b，c，l，a1，b12%]", 9), (TLines{"[]", "[13.25]"}));
    EXPECT_EQ(f.Expand("[%梁上耐力壁の剛性低減係数_a，b，c，l，a1，b12%]", 9), (TLines{"[]", "[]"}));
    EXPECT_EQ(f.Expand("[%に対する断面検定_a，b，c，l，a1，b11%]", 9), (TLines{"[12.25]", "[12.25]"}));
}

TEST_F(BeamWalls, TwoPlaceholdersGiveRowsOfTheFirstThenTheSecond) {
    Beam(0, 0, 0, 0);
    Beam(0, 0, 0, 0);
    // Each quantity makes its own pass over the two beams: first two lines with the second
    // placeholder still in place, then two with the first one already removed.
    EXPECT_EQ(f.Expand("%梁上耐力壁の剛性低減係数_W%/%下部横架材の短期曲げ_ΣPa%", 9),
              (TLines{"1.3/%下部横架材の短期曲げ_ΣPa%", "1.3/%下部横架材の短期曲げ_ΣPa%", "/40.25", "/40.25"}));
    EXPECT_EQ(f.Expand("%梁上耐力壁の剛性低減係数_I% %梁上耐力壁の剛性低減係数_I1%", 9),
              (TLines{" %梁上耐力壁の剛性低減係数_I1%", " %梁上耐力壁の剛性低減係数_I1%"}));
}

// Roofing ----------------------------------------------------------------------

TEST_F(AllowableStressQuantities, RoofingSingleValuesAreLinesOfTheirOwn) {
    TKeisanMain& m = TestResults();
    m.Wind.SetMeanVelocityPressure(1234.5678);
    m.Wind.SetMeanEr(0.9876543);
    m.Wind.SetMeanZb(5);
    m.Wind.SetMeanZg(350);
    m.Wind.SetMeanAlpha(0.15);
    m.Wind.SetMeanHeightH(7.25);
    m.Build.SetWindGradeFactor(1.2);
    f.Kouzou().WindSpeedVo = 34;
    EXPECT_EQ(f.Expand("q=%屋根葺き材に作用する風圧力の計算_平均速度圧q%", 13), TLines{"q=1234.57N/m$^2$"});
    EXPECT_EQ(f.LastText, "q=");
    EXPECT_EQ(f.Expand("%屋根葺き材の検討_平均速度圧q%", 13), TLines{"1234.57N/m$^2$"});
    // The decimals are read from the settings at expansion time, so 1234.5678 changes from 1234.57
    // to 1235 at once.
    f.Env().KyoSta_Fuki[8].Decimals = 0;
    EXPECT_EQ(f.Expand("%屋根葺き材の検討_平均速度圧q%", 13), TLines{"1235N/m$^2$"});
    EXPECT_EQ(f.Expand("Vo=%屋根葺き材に作用する風圧力の計算_Vo%", 13), TLines{"Vo=34m/s"});
    EXPECT_EQ(f.Expand("%屋根葺き材に作用する風圧力の計算_耐風倍率%", 13), TLines{"1.20倍"});
    EXPECT_EQ(f.Expand("%屋根葺き材に作用する風圧力の計算_Er%", 13), TLines{"0.9877"});
    EXPECT_EQ(f.Expand("%屋根葺き材に作用する風圧力の計算_H%", 13), TLines{"7.250m"});
    EXPECT_EQ(f.Expand("%屋根葺き材に作用する風圧力の計算_ZG%", 13), TLines{"350m"});
    // Each quantity its own line, in table order.
    EXPECT_EQ(f.Expand("%屋根葺き材に作用する風圧力の計算_Zb%,%屋根葺き材に作用する風圧力の計算_α%", 13),
              (TLines{"5m,%屋根葺き材に作用する風圧力の計算_α%", ",0.15"}));
}

TEST_F(AllowableStressQuantities, RoofingRowsWithoutLabels) {
    const std::string w = "%屋根葺き材の検討_W_単位%:%屋根葺き材の検討_W%";
    EXPECT_EQ(f.Expand(w, 13), TLines{"N/m$^2$:"});
    // W is the fourth value and the check ratio the sixth, so k = 3 gives 3000.00 and 1.500.
    for (double k : {1.0, 2.0, 3.0}) f.State.Work.Fuki.AddRow(1, "", 0, {-2.5, 0, 2.5, 1000 * k, 2000, 0.5 * k});
    EXPECT_EQ(f.Expand(w, 13), (TLines{"N/m$^2$:1000.00", "N/m$^2$:2000.00", "N/m$^2$:3000.00"}));
    EXPECT_EQ(f.Expand("%屋根葺き材の検討_ピーク外圧係数%|%屋根葺き材の検討_検定値%", 13),
              (TLines{"-2.50000|%屋根葺き材の検討_検定値%", "-2.50000|%屋根葺き材の検討_検定値%",
                      "-2.50000|%屋根葺き材の検討_検定値%", "|0.500", "|1.000", "|1.500"}));
    // A repeated placeholder is replaced only at its first occurrence, and the second one does not
    // start another pass.
    EXPECT_EQ(f.Expand("%屋根葺き材の検討_W% %屋根葺き材の検討_W%", 13),
              (TLines{"1000.00 %屋根葺き材の検討_W%", "2000.00 %屋根葺き材の検討_W%", "3000.00 %屋根葺き材の検討_W%"}));
}

}  // namespace
