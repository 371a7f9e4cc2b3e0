/*
 * Checks how the assumed load chapter turns work rows into text, for chapter 14 of the wall
 * quantity report and chapter 6 of the allowable stress report. Most tests add rows by hand, with
 * flags that select the printed form, and expand one placeholder. The last test lets the table
 * filler produce the rows from a small roof, which ties the filler's output to the quantities that
 * read it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>
#include <memory>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/filler/kinds/table_filler.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

// SetUp installs the quantities for two reports, so TearDown has to clear both chapters, 6 and 14,
// to leave nothing behind for other tests.
class AssumedLoadChapter : public ::testing::Test {
protected:
    void SetUp() override { InstallAssumedLoadChapterQuantities(); }
    void TearDown() override {
        SetChapterQuantityTable(cAllowableStressReport, 6, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, 14, nullptr);
    }
    // The expansion edits its text argument, so Text is taken by value and what remains is kept in
    // fText. Tests need both results: the lines tell what was printed, and the rest tells whether
    // a placeholder was removed or left alone.
    TLines Expand(std::string Text, uint8_t Report = cWallQuantityReport) {
        TStringList out;
        ExpandChapterQuantities(Model(), TestResults(), fTags.State, Text, out, Report, Report == cWallQuantityReport ? 14 : 6);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    void Add(uint8_t Kind, uint8_t First, TRowValues<7> Values) {
        fTags.State.Work.Katei.AddRow(0, {}, {}, {0, First, Kind}, 1, Values);
    }

    TTagFixture fTags;
    std::string fText;
};

TEST_F(AssumedLoadChapter, NumberedFormsOfTheLiveLoads) {
    Add(0, 1, {1800, 1300, 600});
    EXPECT_EQ(Expand("%積載荷重_床用･梁用･地震用1%"), TLines{"1800"});
    EXPECT_EQ(Expand("%積載荷重_床用･梁用･地震用3%"), TLines{"600"});
    EXPECT_EQ(Expand("%積載荷重_床用･梁用･地震用%"), TLines{"600"});
    // An unknown form gives no line and stays in the text, unlike the empty list further down,
    // where the placeholder is removed.
    EXPECT_EQ(Expand("%積載荷重_床用･梁用･地震用5%"), TLines{});
    EXPECT_EQ(fText, "%積載荷重_床用･梁用･地震用5%");
}

// The load combinations of the kind-61 rows, by hand: roof G 700 with snow
// 900 (多雪地域) gives 700, 1600, 700, 1600, 1015.
TEST_F(AssumedLoadChapter, DesignLoadsByForm) {
    // Forms 1 to 4 read their own value, and the others tested fall back to the fifth, 700 + 0.35
    // × 900 = 1015.
    Add(0, 1, {700, 1600, 700, 1600, 1015});
    const char* forms[] = {"1", "2", "3", "4", "", "5", "6"};
    const char* want[] = {"700", "1600", "700", "1600", "1015", "1015", "1015"};
    for (size_t i = 0; i < std::size(forms); ++i) {
        SCOPED_TRACE(forms[i]);
        EXPECT_EQ(Expand(std::string("%設計荷重_床用･梁用･地震用") + forms[i] + "%"), TLines{want[i]});
    }
}

TEST_F(AssumedLoadChapter, WindRowsByKindAndFirstLine) {
    Add(0, 1, {5, 0.8, 0.8, -0.4, 0, 1.2, 900});
    Add(1, 1, {5, 0.8, 0.5, -0.4, 0, 1.2, 900});
    Add(2, 1, {6, 0.9, 0.8, -0.5, 0, 1.3, 950});
    Add(2, 0, {6, 0.9, 0.8, -0.5, 0, 1.3, 950});
    EXPECT_EQ(Expand("%風圧力_Z%"), (TLines{"-", "〃1〃", "6.000", "6.000"}));
    // The kind sets the decoration: 0 prints the bare number, 1 puts (負) before it and 2 adds kz.
    // The last row repeats because its first-line flag is 0, yet its height and W above and below
    // print in full.
    EXPECT_EQ(Expand("%風圧力_Cpe(風上)%"), (TLines{"0.80000", "(負)0.50000", "0.80000kz", "〃1〃"}));
    EXPECT_EQ(Expand("%風圧力_Cpe(風下)%"), (TLines{"-0.40000", "〃1〃", "-0.50000", "〃1〃"}));
    EXPECT_EQ(Expand("%風圧力_Cpi%"), (TLines{"0.00000", "〃1〃", "〃1〃", "〃1〃"}));
    EXPECT_EQ(Expand("%風圧力_W%"), (TLines{"900.00", "〃1〃", "950.00", "950.00"}));
    // A quantity the rows hold no value of still gives a line per row.
    EXPECT_EQ(Expand("q=%風圧力_速度圧q%"), (TLines{"q=", "q=", "q=", "q="}));
}

TEST_F(AssumedLoadChapter, AddedAreaAndLengthCarryTheirOwnUnits) {
    Add(0, 1, {1000, 2.5});
    Add(1, 1, {500, 1.82});
    // A row of kind 0 carries an area and a row of kind 1 a length, so 2.5 prints with four
    // decimals and 1.82 with three.
    const TStaUnit area{4, 6, 4}, length{2, 3, 3};
    const TLines want{FormatValue(TestResults(), 6, 2.5, area, true), FormatValue(TestResults(), 3, 1.82, length, true)};
    EXPECT_EQ(Expand("%追加荷重_長さ%"), want);
    EXPECT_EQ(Expand("%追加荷重_面積_長さ%", cAllowableStressReport), want);
    EXPECT_EQ(want[0].substr(0, 6), "2.5000");
    EXPECT_EQ(want[1].substr(0, 5), "1.820");
}

TEST_F(AssumedLoadChapter, AnEmptyListRemovesThePlaceholder) {
    EXPECT_EQ(Expand("G=%固定荷重_単位固定荷重%."), TLines{});
    EXPECT_EQ(fText, "G=.");
}

// The dead loads of a 4/10 roof of tiles 600 on purlins 100 from the
// kind-57 table of a run: G = 700 / cos θ = 700 × √1.16 = 753.9; with
// heavy snow 900 the combination G + S = 1653.9, G + 0.35 S = 1068.9.
TEST_F(AssumedLoadChapter, RowsOfTheLoadTablesOfARun) {
    TScopedModel model;
    TKeisanMain root;
    auto r = std::make_unique<TKeisanRosu>();
    r->FinishLoadName = "瓦", r->FinishLoad = 600;
    r->PurlinLoadName = "もや", r->PurlinLoad = 100;
    r->SlopeAngle = std::atan(0.4), r->SlopeRise = 4, r->SlopeRun = 10;
    r->ShapeFactorMu = 1;
    r->SnowLoad = 900;
    root.RoofFaces.Add(std::move(r));
    fTags.Kouzou().HeavySnow = true;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &root;
    c.Env = &fTags.Env();
    c.DataWork = fTags.State.ProjectSettings.get();
    c.ReportMode = 1;
    c.TableKind = 57;
    FillReportTable(fTags.State.Work, c);
    ASSERT_EQ(fTags.State.Work.Katei.Count(), 4);
    const std::string unit = ReportUnitLabel(24);
    // Form 1 fills only the two component rows; the subtotal and the slope-corrected row keep
    // their lines with the unit alone.
    EXPECT_EQ(Expand("%固定荷重_単位固定荷重1%%固定荷重_単位固定荷重_単位%"),
              (TLines{"600" + unit, "100" + unit, unit, unit}));
    // The plain form is the reverse: components are blank, the subtotal 700 stands in brackets and
    // 753.9 rounds to 754.
    EXPECT_EQ(Expand("[%固定荷重_単位固定荷重%]"), (TLines{"[]", "[]", "[(700)]", "[754]"}));

    // The combinations of kind 61 build on the tables filled before them, and the expansion reads
    // the list filled last, so 61 has to end the sequence.
    for (const int32_t kind : {58, 59, 61}) {
        c.TableKind = kind;
        FillReportTable(fTags.State.Work, c);
    }
    ASSERT_GE(fTags.State.Work.Katei.Count(), 1);
    EXPECT_EQ(Expand("%設計荷重_床用･梁用･地震用2%%設計荷重_床用･梁用･地震用_単位%")[0], "1654" + unit);
    EXPECT_EQ(Expand("%設計荷重_床用･梁用･地震用5%")[0], "1069");
}

}  // namespace
