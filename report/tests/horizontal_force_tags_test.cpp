#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace horizontal_force_tags_test {

namespace {

using TRow = TStatement_Work_Suihei82;

class HorizontalForceTags : public ::testing::Test {
protected:
    void SetUp() override { InstallAllowableStressTable2(); }
    void TearDown() override { SetAllowableStressTable2({}); }
    // A row with its position and name texts; flags and ints by number.
    TRow& Add(std::string Pos, std::string Name, std::vector<std::pair<int, uint8_t>> Flags = {},
              std::vector<std::pair<int, int32_t>> Ints = {}) {
        const int i =
            f.State.Work.Suihei82.AddRow(Model(), {Name, Name + "2", "", ""}, {}, {}, {}, {}, 255, 0, 0, {}, {}, {});
        TRow& r = *f.State.Work.Suihei82.GetItem(i);
        r.PosText1 = Pos;
        r.PosText2 = Pos + "b";
        for (auto [k, v] : Flags) r.Flag(k) = v;
        for (auto [k, v] : Ints) r.Int(k) = v;
        return r;
    }
    TLines Ten(const std::string& Text) { return f.Expand(Text, 10); }

    TTagFixture f;
};

TEST_F(HorizontalForceTags, TableHoldsItsTagsInSearchOrder) {
    const auto t = AllowableStressTable2();
    ASSERT_EQ(t.size(), 394u);
    EXPECT_STREQ(t[0].Name, "$水平力に対する検定82条_位置1$");
    EXPECT_STREQ(t[12].Name, "$(地震時：偏心率)_偏心率判定1$");
    EXPECT_STREQ(t[49].Name, "$風圧力と偏心率の算定_単位風圧力1_1Y-$");
    EXPECT_STREQ(t[65].Name, "$鉛直構面のねじれ補正係数の算定_G_3Y-$");
    EXPECT_STREQ(t[158].Name, "$鉛直構面の負担水平力（地震力）_地震力Qi_1$");
    EXPECT_STREQ(t[219].Name, "$水平力に対する検定82条_判定1$");
    EXPECT_STREQ(t[274].Name, "$(地震時：面積比例配分)_Af_1$");
    EXPECT_STREQ(t[339].Name, "$(旧詳細計算法：引張耐力の検定)_階高H_1$");
    EXPECT_STREQ(t[388].Name, "$(引抜力)_TN1，TN2，TN3，T$");
    EXPECT_STREQ(t[393].Name, "$水平力に対する検定82条_名称15$");
}

// The table is searched in the horizontal-force chapter only.
TEST_F(HorizontalForceTags, SecondTableOnlyInChapterTen) {
    f.Kouzou().ZoneFactorZ = 0.9;
    EXPECT_EQ(f.One("Z=$Ai分布と各階地震力の算定_Z$", 9), "Z=$Ai分布と各階地震力の算定_Z$");
    EXPECT_EQ(f.One("Z=$Ai分布と各階地震力の算定_Z$", 3), "Z=$Ai分布と各階地震力の算定_Z$");
    EXPECT_EQ(f.One("Z=$Ai分布と各階地震力の算定_Z$", 10), "Z=0.900");
}

TEST_F(HorizontalForceTags, RowTagsGateShowAndDitto) {
    Add("X1", "壁A", {{7, 1}, {1, 1}}, {{6, 1}});
    Add("X2", "壁B", {{1, 3}}, {{6, 2}});
    Add("X3", "壁C", {{7, 1}, {1, 0}}, {{6, 2}});
    EXPECT_EQ(Ten("[$水平力に対する検定82条_位置6$]"), (TLines{"[X1]", "[X3]"}));
    EXPECT_EQ(Ten("[$水平力に対する検定82条_名称5$]"), (TLines{"[壁A]", "[]", "[壁C]"}));
    EXPECT_EQ(Ten("$水平力に対する検定82条_位置5$"), (TLines{"X1", "〃1〃", "〃1〃"}));
    EXPECT_EQ(Ten("<$水平力に対する検定82条_判定1$>"), (TLines{"<OK>", "<->", "<>"}));
    EXPECT_EQ(Ten("$水平力に対する検定82条_名称15$"), (TLines{"壁A", "〃1〃", "壁C"}));
    // Judged on Flag1 for the rows of Flag7 only.
    EXPECT_EQ(Ten("$水平力に対する検定82条_判定5$"), (TLines{"OK", ""}));
    // The first row's name, once.
    EXPECT_EQ(Ten("名称:$水平力に対する検定82条_名称10$"), TLines{"名称:壁A"});
}

TEST_F(HorizontalForceTags, FirstRowNameOfAnEmptyListIsEmpty) {
    EXPECT_EQ(Ten("名称:$水平力に対する検定82条_名称10$"), TLines{"名称:"});
    EXPECT_EQ(Ten("$水平力に対する検定82条_位置1$"), TLines{""});
}

// The wind eccentricity judges Flag1 twice; codes beyond 4 print blank.
TEST_F(HorizontalForceTags, EccentricityMarksByCode) {
    for (uint8_t code : {1, 2, 3, 4, 7}) Add("", "", {{1, code}, {2, 1}});
    EXPECT_EQ(Ten("$(地震時：偏心率)_偏心率判定1$"), (TLines{"(≦0.3)", "(＞0.3)", "(≦0.15)", "(＞0.15)", ""}));
    EXPECT_EQ(Ten("$(地震時：偏心率)_偏心率判定4$"), (TLines{"OK", "OK", "OK", "OK", "OK"}));
    EXPECT_EQ(Ten("$(風圧時：偏心率)_偏心率判定2$"), (TLines{"OK", "NG", "OK", "NG", ""}));
}

// Storey ratio 0.16 through the eccentricity table: above 13 m the limit is
// 0.15 and the storey fails; at 12 m with 8 m eaves the limit is 0.3.
TEST_F(HorizontalForceTags, EccentricityTableJudgesAgainstTheHeightLimit) {
    TKeisanMain& m = TestResults();
    m.Eccent.GetDataX(1)->SetSeismicEccentRatio(0, 0.16);
    m.Eccent.GetDataX(1)->SetSeismicEccentRatio(1, 0.16);
    struct TCase {
        double Height, Eave;
        const char *Limit, *Verdict;
    } cases[] = {{13.5, 8.0, "(＞0.15)", "NG"}, {12.0, 8.0, "(≦0.3)", "OK"}};
    for (const TCase& c : cases) {
        m.Build.SetMaxHeight(c.Height);
        m.Build.SetEaveHeight(c.Eave);
        TReportFillContext fill;
        fill.Building = &Model();
        fill.KeisanMain = &m;
        fill.Env = &f.Env();
        fill.ReportMode = 2;
        fill.TableKind = 98;
        fill.TableParam1 = 1, fill.TableParam2 = 0;
        FillReportTable(f.State.Work, fill);
        ASSERT_EQ(f.State.Work.Suihei82.Count(), 1);
        // Each row tag gives its own lines; the later one's are the text without the earlier tag.
        EXPECT_EQ(Ten("$(地震時：偏心率)_偏心率判定1$ $(地震時：偏心率)_偏心率判定3$"),
                  (TLines{std::string(c.Limit) + " $(地震時：偏心率)_偏心率判定3$", " " + std::string(c.Verdict)}));
        EXPECT_EQ(Ten("$(地震時：偏心率)_偏心率判定1$"), TLines{c.Limit}) << c.Height;
        EXPECT_EQ(Ten("$(地震時：偏心率)_偏心率判定3$"), TLines{c.Verdict}) << c.Height;
    }
}

TEST_F(HorizontalForceTags, AiAndWindFigures) {
    TKeisanMain& m = TestResults();
    m.Ai.SetRt(1.0);
    m.Ai.SetPeriodT(0.21);
    m.Ai.SetPeriodAlpha(0.01);
    m.Build.SetGroundTc(0.6);
    m.Build.SetSeismicGradeFactor(1.25);
    m.Build.SetMaxHeight(7.5);
    m.Build.SetEaveHeight(6.5);
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_Rt$", 10), "1.000");
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_T$", 10), "0.210秒");
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_Tc$", 10), "0.600秒");
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_耐震倍率$", 10), "1.250");
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_h$", 10), "7.000m");  // (7.5 + 6.5) / 2
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_α$", 10), "0.010");
    EXPECT_EQ(f.One("$Ai分布と各階地震力の算定_Co$", 10), "0.200");
    // q 1000 N/㎡ times each face's Cf: Y- is face 2, X+ face 3.
    m.Wind.SetVelocityPressure(1000);
    m.Wind.GetFaceData(2)->SetVerticalCf(3, 1.2);
    m.Wind.GetFaceData(3)->SetVerticalCf(1, 0.8);
    m.Wind.SetRoofCf(0.45);
    EXPECT_EQ(f.One("$風圧力と偏心率の算定_単位風圧力1_3Y-$", 10), "1200.00N/m$^2$");
    EXPECT_EQ(f.One("$風圧力と偏心率の算定_単位風圧力1_1X+$", 10), "800.00N/m$^2$");
    EXPECT_EQ(f.One("$風圧力と偏心率の算定_単位風圧力2$", 10), "450.00N/m$^2$");
}

TEST_F(HorizontalForceTags, StoreyAndSenseFamilies) {
    TKeisanMain& m = TestResults();
    m.Eccent.GetDataY(3)->SetRigidityCentre(1, 4.5678);
    m.Eccent.GetDataX(2)->SetStiffness(0, 1234567);
    m.Eccent.GetDataY(3)->SetLineV(0, 15000);
    m.Eccent.GetDataY(2)->SetLineV(0, 9000);
    m.Build.SetDiaphragmRegionArea(2, 33.12);
    m.Eccent.GetDataY(1)->GetFinalBearQDec(1)->SetValue(3, 0.75);
    m.Ai.SetCiDash(3, 0.31);
    m.Ai.SetQi(5, 777);
    OpenBuildInfo().BL[4] = 290000;  // storey 3
    EXPECT_EQ(f.One("$鉛直構面のねじれ補正係数の算定_G_3Y-$", 10), "4.568m");
    // One stiffness, three settings.
    f.Env().KyoSta_Suihei82[80].Decimals = 0;  // に対する検定(地震時)_剛性Ki
    EXPECT_EQ(f.One("$に対する検定(地震時)_剛性Ki_2X+$", 10), "1234567N/m");
    EXPECT_EQ(f.One("$鉛直構面のねじれ補正係数の算定_ΣD_2X+$", 10), "1234567.00N/m");
    EXPECT_EQ(f.One("$鉛直構面の負担水平力（地震力）_地震力Qi_5$", 10), "777.00N");
    // The storey above's share; nothing above storey 5.
    EXPECT_EQ(f.One("<$(地震時：面積比例配分)_QE2_5X+$>", 10), "<>");
    EXPECT_EQ(f.One("$(地震時：面積比例配分)_QE2_2Y+$", 10), "15000.00N");
    EXPECT_EQ(f.One("$(地震時：面積比例配分)_QE1_2Y+$", 10), "9000.00N");
    EXPECT_EQ(f.One("$(地震時：面積比例配分)_Af_1$", 10), "33.120000m$^2$");
    EXPECT_EQ(f.One("<$(ラーメン置換：付加軸力)_QG低減2_4Y-$>", 10), "<>");
    EXPECT_EQ(f.One("$(ラーメン置換：付加軸力)_QG低減2_1Y-$", 10), "0.750");
    EXPECT_EQ(f.One("$水平構面の負担水平力（地震力）_Ci_3$", 10), "0.31000");
    EXPECT_EQ(f.One("$水平構面のねじれ補正係数の算定_Ci’_3$", 10), "0.31000");
    EXPECT_EQ(f.One("$(旧詳細計算法：引張耐力の検定)_階高H_3$", 10), "2.90000m");
    EXPECT_EQ(f.One("$(引抜力)_TN1，TN2，TN3，T$", 10), "3000.00N");
}

}  // namespace

}  // namespace horizontal_force_tags_test
