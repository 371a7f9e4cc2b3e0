#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/performance/keisan_perf_route.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/building_model.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "tests/support/test_results.h"

namespace wall_check_quantities_test {

namespace {

const std::string cDitto = "〃1〃";

class WallCheckChapters : public ::testing::Test {
protected:
    void SetUp() override { InstallWallCheckChapterQuantities(); }
    void TearDown() override {
        for (uint8_t c = 8; c <= 13; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    }
    TLines Expand(uint8_t Chapter, std::string Text) {
        TStringList out;
        ExpandWallQuantityTags(Model(), TestResults(), f.State, Text, out, Chapter, -1);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    TStatement_Work& Work() { return f.State.Work; }

    TTagFixture f{1};
    std::string fText;
};

// The hand case of a column between a faced and an open bay: A1 2.5,
// B1 0.5, L 0.6, N = 2.5 × 0.5 − 0.6 = 0.65; the row below continues it.
TEST_F(WallCheckChapters, ColumnJointLinesCarryEveryQuantity) {
    TRowValues<15> v{};
    v[3] = 2.5, v[4] = 0.5, v[8] = 0.6, v[9] = 0.65;
    Work().Chutou.AddRow(Model(), 1, {"ろ", "-", ""}, {0, 0, 1, 0, 0, 1}, {}, {}, v, "", {}, {}, 0, 0, 0, {});
    Work().Chutou.AddRow(Model(), 1, {"-", "-", ""}, {0, 0, 1, 0, 0, 0}, {}, {}, v, "", {}, {}, 0, 0, 0, {});
    const std::string line =
        "%柱頭柱脚接合部の必要引張力の算定_A1%|%柱頭柱脚接合部の必要引張力の算定_B1%|"
        "%柱頭柱脚接合部の必要引張力の算定_L%|%柱頭柱脚接合部の必要引張力の算定_N値%|"
        "%柱頭柱脚接合部の必要引張力の算定_筋かい補正%";
    EXPECT_EQ(Expand(8, line), (TLines{"2.50|0.5|0.6|0.650|0.0", cDitto + "|" + cDitto + "|" + cDitto + "|" + cDitto + "|" + cDitto}));
    // Walls on neither side leave the brace correction empty; no brace
    // on a side with a wall prints "-".
    Work().Chutou.GetItem(0)->Flag(3) = 0;
    EXPECT_EQ(Expand(8, "[%柱頭柱脚接合部の必要引張力の算定_筋かい補正%]")[0], "[]");
    Work().Chutou.GetItem(0)->Flag(3) = 1;
    Work().Chutou.GetItem(0)->Text(1) = "-";
    EXPECT_EQ(Expand(8, "[%柱頭柱脚接合部の必要引張力の算定_筋かい補正%]")[0], "[-]");
}

// The same column through the N-value table of storey 1 in X: the
// quantities read the fields the table fills.
TEST_F(WallCheckChapters, ColumnJointLinesOfTheNValueTable) {
    TScopedModel model;
    TKeisanMain root;
    auto n = std::make_unique<TKeisanNValue>();
    n->SetColumnIndex(1);
    auto d = std::make_unique<TKeisanNValueData>();
    d->SetStorey(1);
    d->SetHoldEffectB(0.5);
    d->SetHoldDownForceL(0.6);
    d->DirX->SetWallRatioDiffA(2.5);
    d->DirX->SetNValue(0.65);
    auto wall = std::make_unique<TKeisanNValuePlusMnusWall>();
    wall->SetBraceConnection(0);
    wall->SetEffectiveWallRatio(2.5);
    d->DirX->MinusSide->Walls.Add(std::move(wall));
    n->Storeys.Add(std::move(d));
    root.NValues.Add(std::move(n));
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &root;
    c.ReportMode = 1;
    c.TableKind = 23;
    FillReportTable(Work(), c);
    ASSERT_EQ(Work().Chutou.Count(), 1);
    EXPECT_EQ(Expand(8, "%柱頭柱脚接合部の必要引張力の算定_壁倍率－側%|[%柱頭柱脚接合部の必要引張力の算定_壁倍率＋側%]|"
                        "%柱頭柱脚接合部の必要引張力の算定_筋かい補正%|%柱頭柱脚接合部の必要引張力の算定_A1%|"
                        "%柱頭柱脚接合部の必要引張力の算定_B1%|%柱頭柱脚接合部の必要引張力の算定_L%|"
                        "%柱頭柱脚接合部の必要引張力の算定_N値%|[%柱頭柱脚接合部の必要引張力の算定_A2%]"),
              TLines{"2.50|[]|-|2.50|0.5|0.6|0.650|[]"});
}

TEST_F(WallCheckChapters, WallItemsAndTheirNumberedForms) {
    TRowValues<14> w{};
    // inner height, length, opening, sheath 1, 2, aspect, ratio 1, 2,
    // reduction 1, 2, effective 1, 2, brace, wall.
    w = {2700, 910, 600, 2400, 2000, 2.9, 2.5, 1.0, 1.0, 0.9, 2.5, 0.9, 2.0, 5.4};
    Work().Chutou.AddRow(Model(), 1, {}, {}, {}, {}, {}, "X", {"S1", "S2", "B"}, {1, 1, 1, 1, 1, 1}, 0, 0, 0, w);
    const std::string head = "存在壁倍率の算定_";
    EXPECT_EQ(Expand(8, "%" + head + "壁長%|%" + head + "倍率1%")[0], "(斜)0.910|2.50");
    for (const char* plain : {"倍率", "倍率2", "倍率5"}) EXPECT_EQ(Expand(8, "%" + head + plain + "%")[0], "1.00") << plain;
    EXPECT_EQ(Expand(8, "%" + head + "低減2%")[0], "(0.9)");
    EXPECT_EQ(Expand(8, "%" + head + "有効倍率3%")[0], "2.000");
    EXPECT_EQ(Expand(8, "%" + head + "有効倍率%")[0], "(手)5.400");
    EXPECT_EQ(Expand(8, "%" + head + "有効倍率4%")[0], "(手)5.400");
    EXPECT_EQ(Expand(8, "%" + head + "開口h%|%" + head + "高/幅比%")[0], "0.600|2.900");
    Work().Chutou.GetItem(0)->Text(5).clear();
    EXPECT_EQ(Expand(8, "[%" + head + "貼高さ2%]")[0], "[]");
    EXPECT_EQ(Expand(8, "[%" + head + "貼高さ1%]")[0], "[2.400]");
    Work().Chutou.Clear();
    EXPECT_EQ(Expand(8, "<%" + head + "壁長%>"), TLines{"<>"});
}

// The one-storey house with 耐震等級 2 through the performance route.
TEST_F(WallCheckChapters, PerformanceCheckOfTheOneStoreyHouse) {
    TExtractHouse::LoadShippedMasters();
    TProjectFolder folder;
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = cCalcKindWall;
    w.Kouzou.RoofSpec = 0;
    w.Kouzou.ZoneFactorZ = 1.0;
    w.Kouzou.SeismicGrade = 1;
    w.Write(folder.Path());
    ClearCalcPhases();
    SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
    InstallPerformanceRoute();
    TOneStoreyHouse h;
    const bool ran = RunStructuralCalculation(Model(), &h.Root, &h.Warnings);
    ClearCalcPhases();
    FreeMasterLists();
    ASSERT_TRUE(ran) << ScriptedDialogs().LastText();

    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &h.Root;
    c.ReportMode = 1;
    c.TableKind = 32;
    FillReportTable(Work(), c);
    ASSERT_EQ(Work().Seinou.Count(), 2);
    f.Kouzou().SeismicGrade = 1;
    const TLines values = Expand(9, "%性能表示の壁量チェック_存在壁量%|%性能表示の壁量チェック_(地震)必要壁量%|"
                                    "%性能表示の壁量チェック_(地震)充足率%|%性能表示の壁量チェック_(風圧)充足率%");
    // Required 0.18 × 44.7174 = 8.0491 m, existing 40.95 and 27.30 m,
    // ratios 5.0875 and 3.3917, as stored and with the shipped decimals.
    EXPECT_EQ(values, (TLines{"40.950|8.049|5.088|-", "27.300|" + cDitto + "|3.392|-"}));
    EXPECT_EQ(Expand(9, "$性能表示の壁量_(地震)判定$"), (TLines{"OK", "OK"}));
}

TEST_F(WallCheckChapters, PerformanceWallItems) {
    TRowValues<28> v{};
    v[8] = 0.99995;  // apportioning ratio
    Work().Seinou.AddRow(Model(), 1, "", "X", {}, {}, 0, 0, 0, v);
    v[8] = 0.5;
    Work().Seinou.AddRow(Model(), 1, "", "X", {}, {}, 0, 0, 0, v);
    EXPECT_EQ(Expand(9, "[%性能表示の存在壁量_按分率%]"), (TLines{"[]", "[(0.500)]"}));
    EXPECT_EQ(Expand(9, "[%性能表示の必要壁量_地域地震係数Z%]%性能表示の必要壁量_地域地震係数Z_単位%"),
              (TLines{"[]", "[]"}));
    EXPECT_EQ(Expand(9, "%性能表示の必要壁量_Rf%"), (TLines{"0.0000", cDitto}));
    // Grade 1 on both: no requirement is printed.
    EXPECT_EQ(Expand(9, "%性能表示の壁量チェック_(地震)充足率%"), (TLines{"-", "-"}));
    EXPECT_EQ(Expand(9, "%性能表示の壁量チェック_(地震)必要壁量%"), (TLines{"-", cDitto}));
}

TEST_F(WallCheckChapters, BearingWallLines) {
    for (const uint8_t kind : {0, 1, 2, 3})
        Work().Tairyoku.AddRow(Model(), 1, "X", "○", "○", kind, 0, {9.1, 5.46, 4.55, 6.37});
    EXPECT_EQ(Expand(10, "[%耐力壁線のチェック_補正壁量%]"), (TLines{"[]", "[6.370]", "[↑]", "[↓]"}));
    EXPECT_EQ(Expand(10, "%耐力壁線のチェック_床長さ60%%|%耐力壁線のチェック_床長さ60%_単位%")[0], "5.460|m");
}

TEST_F(WallCheckChapters, FloorRatios) {
    TRowValues<22> v{};
    for (int k = 0; k < 22; ++k) v[static_cast<size_t>(k)] = k + 1;
    Work().Yuka.AddRow(Model(), 2, "X", "", "", 0, {0, 0, 0, 1, 1}, 0, 1, 0, v);
    Work().Yuka.AddRow(Model(), 2, "X", "", "", 0, {0, 0, 0, 0, 0}, 0, 0, 0, v);
    Work().Yuka.AddRow(Model(), 2, "X", "", "", 0, {0, 0, 0, 1, 0}, 0, 0, 0, v);
    // A continuing row gives no line for the brace areas.
    EXPECT_EQ(Expand(11, "%存在床倍率の算定_(火打構面)面積%"), (TLines{"11.0000", "11.0000"}));
    EXPECT_EQ(Expand(11, "[%存在床倍率の算定_(火打構面)梁せい%]"), (TLines{"[13]", "[" + cDitto + "]", "[]"}));
    EXPECT_EQ(Expand(11, "[%存在床倍率の算定_(床･屋根構面)長さ%]"), (TLines{"[9.000]", "[]", "[]"}));
    // Wind grade 1: "-" where the ditto mark does not come first.
    EXPECT_EQ(Expand(11, "%と必要床倍率の算定_(風圧)係数%"), (TLines{"-", cDitto, cDitto}));
    EXPECT_EQ(Expand(11, "%床倍率のチェック_(風圧)充足率%"), (TLines{"-", cDitto, "-"}));
    f.Kouzou().WindGrade = 1;
    EXPECT_EQ(Expand(11, "%床倍率のチェック_(風圧)充足率%"), (TLines{"22.000", cDitto, "22.000"}));
    // The wall-line distance prints as stored whatever its length setting.
    EXPECT_EQ(Expand(11, "%存在床倍率の算定_壁線方向距離%")[0], "17.000");
}

TEST_F(WallCheckChapters, GirthAndPerimeterJointQuantities) {
    Work().Dousashi.AddRow(Model(), 2, {}, 1, 1, {}, {}, {1.9, 2.2, 0.864});
    Work().Dousashi.AddRow(Model(), 2, {}, 1, 0, {}, {}, {1.9, 2.2, 0.864});
    EXPECT_EQ(Expand(12, "%接合部のチェック_検定値%"), (TLines{"0.864", cDitto}));
    Work().Gaisyuu.AddRow(Model(), 2, {}, "", {1, 1, 1}, {}, 0, 0, {3.64, 1.2, 0.81, 1.4, 0.58});
    Work().Gaisyuu.AddRow(Model(), 2, {}, "", {1, 0, 1}, {}, 0, 0, {3.64, 1.2, 0.81, 1.4, 0.58});
    Work().Gaisyuu.AddRow(Model(), 2, {}, "", {1, 0, 0}, {}, 0, 0, {3.64, 1.2, 0.81, 1.4, 0.58});
    EXPECT_EQ(Expand(13, "%床･屋根の外周の横架材の_耐力壁線間距離%"), (TLines{"3.640", "-", cDitto}));
    EXPECT_EQ(Expand(13, "%接合部倍率のチェック_検定値%"), (TLines{"0.580", "0.580", cDitto}));
}

// An end without capacity: the calculation stores demand over a capacity
// of 0 as 9999, and the check-value column prints the mark of no value
// (its verdict stays NG). A ratio next to it is printed as a number, and
// so is 9999 in a column that holds no check value (the N value here).
TEST_F(WallCheckChapters, ACheckValueOfNoCapacityPrintsTheMark) {
    for (const double ratio : {9999.0, 0.829, 9998.5}) {
        TRowValues<15> v{};
        v[11] = 9999, v[12] = 2.32, v[13] = ratio, v[14] = 0;
        Work().Chutou.AddRow(Model(), 1, {"", "", "金物を留める部材なし"}, {2, 1}, {}, {}, v, "", {}, {}, 0, 0, 0, {});
    }
    EXPECT_EQ(Expand(8, "%柱頭柱脚接合部のチェック_検定値1%"), (TLines{"-", "0.829", "9998.500"}));
    EXPECT_EQ(Expand(8, "%柱頭柱脚接合部のチェック_検定値2%"), (TLines{"0.000", "0.000", "0.000"}));
    EXPECT_EQ(Expand(8, "%柱頭柱脚接合部のチェック_N値1%"), (TLines{"9999.000", "9999.000", "9999.000"}));
    // The girth joint of no capacity in its own chapter, and its ditto row.
    Work().Dousashi.AddRow(Model(), 2, {}, 1, 1, {}, {}, {1.9, 0, 9999});
    Work().Dousashi.AddRow(Model(), 2, {}, 1, 0, {}, {}, {1.9, 0, 9999});
    EXPECT_EQ(Expand(12, "%接合部のチェック_検定値%"), (TLines{"-", cDitto}));
}

}  // namespace

}  // namespace wall_check_quantities_test
