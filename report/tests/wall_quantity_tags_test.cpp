/*
 * Checks the expansion of the wall-quantity report's tags by running short texts through
 * ExpandWallQuantityTags and comparing the lines that come out. Each test first puts rows into the
 * work tables or changes the settings of its fixture, then expands a tag that reads them. A tag
 * over a table can give several lines, and text around it is repeated on each. The last test goes
 * through the template run instead, where the expander has to be registered for the report kind
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_report_units.h"
#include "report/tables/report_work.h"
#include "report/template/template_run.h"
#include "report/tests/tag_expansion_support.h"
#include "report/tags/wall_quantity_tags.h"
#include "tests/support/test_results.h"

namespace wall_quantity_tags_test {

namespace {

// Printed where a row goes on from the one above instead of showing its own value.
const std::string cDitto = "〃1〃";

class WallQuantityTags : public ::testing::Test {
protected:
    // Copies the result into TLines so that a test can compare the whole list at once, including
    // the number of lines. Text without a known tag comes back as one unchanged line.
    TLines Expand(std::string Text, uint8_t Chapter = 4) {
        TStringList out;
        ExpandWallQuantityTags(Model(), TestResults(), f.State, Text, out, Chapter, -1);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    TStatement_Work& Work() { return f.State.Work; }

    // gtest builds a new fixture object for each test, so the rows and settings held here start
    // afresh every time.
    TTagFixture f{2};
    std::string fText;
};

TEST_F(WallQuantityTags, TableOrderAndItsRules) {
    const auto table = WallQuantityTagTable();
    ASSERT_EQ(table.size(), 214u);
    // Positions are pinned at the first entry, the last (213 of 214) and some between, so an entry
    // added or moved within the table shifts the marks after it.
    const struct {
        size_t At;
        const char* Name;
    } marks[] = {{0, "$工事名$"},          {16, "$使用材料_数量$"},          {44, "$地域地震係数Z$"},
                 {62, "$筋かいの有無$"},    {102, "$計算設定_項目$"},         {103, "$計算設定_設定$"},
                 {140, "$使用材料_寸法$"},  {176, "$の検定_ΣW，ΣW1，W0，WB1$"}, {213, "$積雪量H$"}};
    for (const auto& m : marks) EXPECT_STREQ(table[m.At].Name, m.Name) << m.At;
    int shared = 0;
    for (const TReportTagRule& r : table) {
        ASSERT_NE(r.Rule, nullptr) << r.Name;
        // Compares addresses, not names: a name listed twice would fail at its second entry, since
        // the lookup can return just one of them.
        EXPECT_EQ(FindWallQuantityTag(r.Name), &r) << r.Name;
        // Adds 1 where both tables know the name and use the same rule. A shared name with a rule
        // of its own adds 0, which is how 147 names give 145.
        if (const TReportTagRule* a = FindAllowableStressTag(r.Name)) shared += a->Rule == r.Rule;
    }
    // 147 names are shared; the listing has rules of its own.
    EXPECT_EQ(shared, 145);
    EXPECT_NE(FindWallQuantityTag("$計算設定_設定$")->Rule, FindAllowableStressTag("$計算設定_設定$")->Rule);
}

TEST_F(WallQuantityTags, AllowableStressOnlyTagsStayInTheText) {
    // The brackets show that the text around an unknown tag is kept as well.
    for (const std::string text : {"$設計方針$", "$階数（大）$", "$計算設定_名称1$", "$降順階1階RC混構造$"}) {
        EXPECT_EQ(Expand("[" + text + "]"), TLines{"[" + text + "]"});
    }
    EXPECT_EQ(Expand("$階数$階"), TLines{"2階"});
}

TEST_F(WallQuantityTags, SettingListing) {
    // Two separate tags print the two columns of one listing, so line i of one must belong to line
    // i of the other and both need the same count.
    const TLines items = Expand("$計算設定_項目$");
    const TLines values = Expand("$計算設定_設定$");
    ASSERT_EQ(items.size(), 14u);
    ASSERT_EQ(values.size(), 14u);  // no blank line after the last
    EXPECT_EQ(items[6], "見付幅");
    EXPECT_EQ(values[6], "部材面");
    EXPECT_EQ(items[7], "Ｎ値計算の最寄距離");
    EXPECT_EQ(values[7], "1000 ㎜");
    EXPECT_EQ(values[8], "距離の比の逆数");
    EXPECT_EQ(items[10], "耐力壁の高さ制限(最小値)");
    EXPECT_EQ(values[10], "1350 ㎜");
    EXPECT_EQ(values[11], "3.5");
    EXPECT_EQ(values[12], "900 ㎜");
    EXPECT_EQ(values.back(), "しない");

    f.Env().NValueZatuWall = true;
    EXPECT_EQ(Expand("$計算設定_項目$").size(), 18u);
    // Switched off again so that the next count shows the grade alone: 14 + 7 = 21 lines, against
    // 14 + 4 = 18 for the setting just tried.
    f.Env().NValueZatuWall = false;
    f.Kouzou().SeismicGrade = 1;
    const TLines all = Expand("$計算設定_設定$");
    ASSERT_EQ(all.size(), 21u);
    // Place 12 held "900 ㎜" before, so the grade's lines are put in among the others, not added at
    // the end.
    EXPECT_EQ(all[12], "耐力壁線間床区画");
    EXPECT_EQ(all[17], "耐力に含める");

    f.Env().Mitsu = 2;
    f.Env().MitsuDist = 100;
    EXPECT_EQ(Expand("$計算設定_設定$")[6], "部材面＋100㎜");
    f.Env().Mitsu = 1;
    EXPECT_EQ(Expand("$計算設定_設定$")[6], "部材芯＋100㎜");
    // Out-of-range choices print empty but keep their line.
    f.Env().Mitsu = 7;
    f.Env().NValueUnderColmWay = 2;
    const TLines odd = Expand("$計算設定_設定$");
    ASSERT_EQ(odd.size(), 21u);
    EXPECT_EQ(odd[6], "");
    EXPECT_EQ(odd[8], "");
    // The count function has to agree with the listing, lines with empty text included.
    EXPECT_EQ(WallQuantitySettingLineCount(f.Env(), *f.State.ProjectSettings), 21);
}

// The shared wind tag takes its setting from the wall-quantity block.
TEST_F(WallQuantityTags, SharedUnitTagsUseTheirOwnBlock) {
    f.Kouzou().WindSpeedVo = 34;
    const int wallBlock = 20, allowableBlock = 2;
    // The section's entries and the units of the settings run in parallel, so the index of the
    // matching key is also the index of the unit to change.
    auto setDecimals = [&](int Block, uint8_t Decimals) {
        const TStaUnitSection& s = StaUnitSections[Block];
        std::span<const TStaUnit> units = ChapterUnits(f.Env(), Block);
        for (size_t k = 0; k < s.Count; ++k)
            if (std::string_view(s.Entries[k].Key) == "風圧力_Vo") const_cast<TStaUnit&>(units[k]).Decimals = Decimals;
    };
    EXPECT_EQ(Expand("$風圧力_Vo$"), TLines{"34m/s"});
    // Changed before the wall block: the text staying at 34m/s shows that this block is not read.
    setDecimals(allowableBlock, 2);
    EXPECT_EQ(Expand("$風圧力_Vo$"), TLines{"34m/s"});
    setDecimals(wallBlock, 1);
    EXPECT_EQ(Expand("$風圧力_Vo$"), TLines{"34.0m/s"});
}

TEST_F(WallQuantityTags, SiteValuesOfThePerformanceMethod) {
    f.Kouzou().ZoneFactorZ = 0.9;
    f.Kouzou().WindSpeedVo = 34;
    f.Kouzou().SnowDepth = 100;
    // Units and decimals come from the tags, not the text: 0.9 prints as 0.90. Three single values
    // still make one line.
    EXPECT_EQ(Expand("Z=$地域地震係数Z$ Vo=$基準風速Vo$ H=$積雪量H$"), TLines{"Z=0.90 Vo=34m/s H=100㎝"});
}

TEST_F(WallQuantityTags, ColumnJointRows) {
    // Storeys 1, 1, 2, 2, 3 print as 1, ditto, 2, ditto, R: a storey equal to the row above
    // becomes a ditto, and 3 prints as R in this fixture.
    for (const uint8_t storey : {1, 1, 2, 2, 3})
        Work().Chutou.AddRow(Model(), storey, {"-", "BP", "ろ"}, {1, 2, 0, 0, 0, 0}, {}, {}, {}, "", {"a", "b", "c"},
                             {}, 0, 0, 0, {});
    TStatement_Work_Chutou& second = *Work().Chutou.GetItem(1);
    second.FromText = "X1Y1";
    second.ToText = "X2Y1";
    // In the first row flag 1 prints OK and flag 2 prints NG; here 0 and 3 must both print "-".
    second.Flag(1) = 0;
    second.Flag(2) = 3;
    EXPECT_EQ(Expand("$柱頭柱脚接合部_階$"), (TLines{"1", cDitto, "2", cDitto, "R"}));
    EXPECT_EQ(Expand("$柱頭柱脚接合部_位置2$")[1], "");
    EXPECT_EQ(Expand("$柱頭柱脚接合部_位置4$")[1], "X2Y1");
    EXPECT_EQ(Expand("$柱頭柱脚接合部_位置3$"), Expand("$柱頭柱脚接合部_位置1$"));
    EXPECT_EQ(Expand("$柱頭柱脚接合部_判定1$")[0], "OK");
    EXPECT_EQ(Expand("$柱頭柱脚接合部_判定2$")[0], "NG");
    EXPECT_EQ(Expand("$柱頭柱脚接合部_判定1$")[1], "-");
    EXPECT_EQ(Expand("$柱頭柱脚接合部_判定2$")[1], "-");
    EXPECT_EQ(Expand("[$柱頭柱脚接合部_記号3$]")[4], "[c]");
    // A first row of storey 0 repeats the storey before it.
    Work().Chutou.Clear();
    Work().Chutou.AddRow(Model(), 0, {}, {}, {}, {}, {}, "", {}, {}, 0, 0, 0, {});
    EXPECT_EQ(Expand("$柱頭柱脚接合部_階$"), TLines{cDitto});
    Work().Chutou.Clear();
    // With no rows the tag gives an empty text, and the line around it stays.
    EXPECT_EQ(Expand("<$柱頭柱脚接合部_仕様$>"), TLines{"<>"});
}

TEST_F(WallQuantityTags, PerformanceJudgementsFollowTheGrades) {
    Work().Seinou.AddRow(Model(), 1, "", "X", {}, {1, 2}, 0, 0, 0, {});
    Work().Seinou.AddRow(Model(), 1, "", "Y", {}, {2, 1}, 0, 0, 0, {});
    // The rows already carry judgements 1 and 2, yet both print "-" until a seismic grade is set.
    // The wind judgement keeps its "-" even then.
    EXPECT_EQ(Expand("$性能表示の壁量_(地震)判定$"), (TLines{"-", "-"}));
    f.Kouzou().SeismicGrade = 1;
    EXPECT_EQ(Expand("$性能表示の壁量_(地震)判定$"), (TLines{"OK", "NG"}));
    EXPECT_EQ(Expand("$性能表示の壁量_(風圧)判定$"), (TLines{"-", "-"}));
    EXPECT_EQ(Expand("$性能表示の壁量_方向$"), (TLines{"X", "Y"}));
}

TEST_F(WallQuantityTags, FloorRatioRows) {
    // The fourth flag is 1 on a row that opens a group and 0 on one that continues it. The count
    // tag skips the 0 row, so three rows give two lines, while the judgement tags keep a line for
    // it and print the ditto.
    for (const uint8_t first : {1, 0, 1})
        Work().Yuka.AddRow(Model(), 2, "X", "F1", "○", 3, {1, 2, 1, first, 0}, 0, 0, 0, {});
    EXPECT_EQ(Expand("$床倍率_本数$"), (TLines{"3", "3"}));
    EXPECT_EQ(Expand("$床倍率_判定1$"), (TLines{"OK", cDitto, "OK"}));
    EXPECT_EQ(Expand("$床倍率_判定2$"), (TLines{"-", cDitto, "-"}));
    f.Kouzou().SeismicGrade = 1;
    EXPECT_EQ(Expand("$床倍率_判定2$"), (TLines{"NG", cDitto, "NG"}));
    EXPECT_EQ(Expand("$床倍率_判定3$"), (TLines{"-", cDitto, "-"}));
    EXPECT_EQ(Expand("$床倍率_区分$")[0], "○");
}

TEST_F(WallQuantityTags, GirthAndPerimeterJoints) {
    // No rows have been added yet: these symbols, conditions and ratios are fixed lists.
    EXPECT_EQ(Expand("$胴差と通し柱_記号$"), (TLines{"T1", "T2", "T3"}));
    EXPECT_EQ(Expand("$胴差と通し柱_必要倍率$"), (TLines{"1.9", "1.9", "3"}));
    EXPECT_EQ(Expand("$胴差と通し柱_条件$")[1], "柱の両側に胴差がとりつく");
    EXPECT_EQ(Expand("$胴差と通し柱_仕口$")[2], "胴差を通し柱に15KN用引き寄せ金物を水平に用いて緊結");
    EXPECT_EQ(Expand("$外周横架材_記号$"), (TLines{"A", "B", "C", "D"}));
    // The lines match symbols A to D by place: the formula stands beside A, its lower bound of 0.7
    // beside B, and C repeats.
    EXPECT_EQ(Expand("$外周横架材_必要倍率$"),
              (TLines{"耐力壁線間距離×存在床倍率×0.185", "（0.7以下の時は0.7とする）", cDitto, "0.7"}));
    EXPECT_EQ(Expand("$外周横架材_部位$")[3], "その他");

    Work().Dousashi.AddRow(Model(), 2, {"T1", "羽子板", "-"}, 1, 1, {}, {}, {});
    // With 2 and 0 where the first row has 1 and 1, this row continues it: symbol and judgement
    // print the ditto, but the auxiliary hardware prints its own text on both rows.
    Work().Dousashi.AddRow(Model(), 2, {"T1", "羽子板", "-"}, 2, 0, {}, {}, {});
    EXPECT_EQ(Expand("$胴差と通し柱_条件記号$"), (TLines{"T1", cDitto}));
    EXPECT_EQ(Expand("$胴差と通し柱_補助金物$"), (TLines{"-", "-"}));
    EXPECT_EQ(Expand("$胴差と通し柱_判定$"), (TLines{"OK", cDitto}));

    // The first flag is the judgement (1 OK, 2 NG). A 0 in the second prints "-" for symbol and
    // joint but leaves the judgement, and a 0 in the third makes all three columns a ditto.
    Work().Gaisyuu.AddRow(Model(), 2, {"A", "短冊", ""}, "X", {1, 0, 1}, {}, 0, 0, {});
    Work().Gaisyuu.AddRow(Model(), 2, {"A", "短冊", ""}, "X", {1, 1, 0}, {}, 0, 0, {});
    Work().Gaisyuu.AddRow(Model(), 2, {"B", "かね折", ""}, "X", {2, 1, 1}, {}, 0, 0, {});
    EXPECT_EQ(Expand("$外周横架材_部位記号$"), (TLines{"-", cDitto, "B"}));
    EXPECT_EQ(Expand("$外周横架材_接合部$"), (TLines{"-", cDitto, "かね折"}));
    EXPECT_EQ(Expand("$外周横架材_判定$"), (TLines{"OK", cDitto, "NG"}));
}

TEST_F(WallQuantityTags, MaterialCountsAndBraceSpacing) {
    Work().Zairyou.AddRow({"S1", "構造用合板", "", ""}, 0, 4, {});
    // A count of 0 prints the ditto, not "0".
    Work().Zairyou.AddRow({"S1", "構造用合板", "", ""}, 0, 0, {});
    EXPECT_EQ(Expand("$使用材料_数量$"), (TLines{"4", cDitto}));
    EXPECT_EQ(Expand("間隔 $筋かいの有無$ m 以下"), TLines{"間隔 12 m 以下"});
    // The tag prints a spacing, not a yes or no: 12 before the results report braces, 8 after.
    TestResults().FlplPower.SetHasBraces(1);
    EXPECT_EQ(Expand("間隔 $筋かいの有無$ m 以下"), TLines{"間隔 8 m 以下"});
}

// Installed, it expands the texts of the wall-quantity templates; chapters
// 1 and 2 keep to the common tags.
TEST_F(WallQuantityTags, TemplateTextsOfTheReport) {
    InstallWallQuantityExpander();
    f.State.Kijun.Paper.ReportKind = cWallQuantityReport;
    TemplateRunState run(f.State, Model(), TestResults());
    TStringList out;
    // Returns the text of a one-line result. Any other count gives "<lines>", and the caller then
    // looks into out.
    auto expand = [&](uint8_t Chapter, std::string Text) {
        run.PageKind = Chapter;
        ExpandRecordText(run, Text, out, -1);
        return out.Count() == 1 ? out[0] : "<lines>";
    };
    EXPECT_EQ(expand(4, "$階数$階 $胴差と通し柱_記号$"), "<lines>");
    EXPECT_EQ(out[2], "2階 T3");
    EXPECT_EQ(expand(1, "[$筋かいの有無$]"), "[$筋かいの有無$]");
    // The registration is kept per report kind outside this fixture, so it is taken out here and
    // does not reach later tests. Chapter 4 then leaves the tag unexpanded too.
    SetReportTextExpander(cWallQuantityReport, {});
    EXPECT_EQ(expand(4, "[$筋かいの有無$]"), "[$筋かいの有無$]");
}

}  // namespace

}  // namespace wall_quantity_tags_test
