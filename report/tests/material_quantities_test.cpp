/*
 * Expands chapter 5 quantity tags against hand-filled work rows and compares the printed lines,
 * one per row. The fixture registers the chapter's tables before a test and unregisters them
 * afterwards; tests add rows to the work tables and then call Expand with a report number and a
 * text. The same tag can read another value, or be unknown, depending on the report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/tags/material_quantities.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

class MaterialChapter : public ::testing::Test {
protected:
    void SetUp() override { InstallMaterialChapterQuantities(); }
    // The tables are registered outside the fixture, so both reports are reset here; otherwise
    // they would stay installed for later tests.
    void TearDown() override {
        SetChapterQuantityTable(cAllowableStressReport, 5, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, 5, nullptr);
    }
    TLines Expand(uint8_t Report, std::string Text) {
        TStringList out;
        ExpandChapterQuantities(Model(), TestResults(), fTags.State, Text, out, Report, 5);
        // The expansion may also rewrite the text itself; the result is kept so that tests can
        // check it beside the lines.
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    void AddMaterial(uint8_t Kind, TRowValues<24> Values, const std::string& Symbol = "") {
        fTags.State.Work.Zairyou.AddRow({Symbol, "", "", ""}, Kind, 1, Values);
    }

    TTagFixture fTags;
    std::string fText;
};

TEST_F(MaterialChapter, MemberRowsAndAnEmptyList) {
    // With no rows a known tag yields no lines and is replaced by nothing in the text, leaving
    // "W=;".
    EXPECT_EQ(Expand(cAllowableStressReport, "W=%木材_W%;"), TLines{});
    EXPECT_EQ(fText, "W=;");
    // The five values belong together: 105 x 120 = 12600, 12600 x 120 / 6 = 252000 and 252000 x
    // 120 / 2 = 15120000. The H tag reads the second.
    fTags.State.Work.Buzai.AddRow(1, "土台", "", {105, 120, 12600, 252000, 15120000});
    fTags.State.Work.Buzai.AddRow(2, "梁", "", {120, 240, 28800, 1152000, 138240000});
    EXPECT_EQ(Expand(cWallQuantityReport, "%木材_H%"), (TLines{"120.0", "240.0"}));
}

TEST_F(MaterialChapter, YoungModulusOnTheThirdRowOfEachTimberBlock) {
    for (int i = 0; i < 10; ++i) {
        TRowValues<24> v{};
        // A different number per row shows which row a printed value came from.
        v[12] = 7000 + i;
        AddMaterial(1, v);
    }
    const TLines lines = Expand(cAllowableStressReport, "E%木材_ﾔﾝｸﾞ係数%");
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Blocks are five rows long, so indices 2 and 7 print the value; the other rows still keep
        // the "E" around the tag.
        EXPECT_EQ(lines[static_cast<size_t>(i)], i == 2 ? "E7002" : i == 7 ? "E7007" : "E");
    }
}

TEST_F(MaterialChapter, BarTensionOnTheFirstTwoRowsOfAMaterial) {
    for (int i = 0; i < 4; ++i) {
        TRowValues<24> v{};
        v[3] = 126.7;                   // area
        v[8] = i == 0 ? 195 : 295;      // tension
        AddMaterial(i == 0 ? 1 : 0, v, i < 2 ? "" : "杉E70");
    }
    // The second row prints its own 295 although its kind is 0, while the area below already shows
    // a ditto mark there.
    EXPECT_EQ(Expand(cAllowableStressReport, "%鉄筋及びアンカーボルト_引張%"),
              (TLines{"195.00", "295.00", "〃1〃", "〃1〃"}));
    EXPECT_EQ(Expand(cAllowableStressReport, "%鉄筋及びアンカーボルト_断面積%"),
              (TLines{"126.70", "〃1〃", "〃1〃", "〃1〃"}));
}

TEST_F(MaterialChapter, NumberedFormsOfTheBraceMultiplier) {
    TRowValues<24> v{};
    v[0] = 2, v[21] = 2.5, v[22] = 1.5;
    AddMaterial(1, v);
    EXPECT_EQ(Expand(cAllowableStressReport, "%筋かい_倍率1%"), TLines{"2.00"});
    EXPECT_EQ(Expand(cAllowableStressReport, "%筋かい_倍率2%"), TLines{"2.50"});
    EXPECT_EQ(Expand(cAllowableStressReport, "%筋かい_倍率%"), TLines{"1.50"});
    // The wall-quantity report knows no numbered forms of it.
    EXPECT_EQ(Expand(cWallQuantityReport, "%筋かい_倍率2%"), TLines{});
    // An unknown tag also gives no lines, but stays in the text; this tells it apart from a known
    // tag without rows.
    EXPECT_EQ(fText, "%筋かい_倍率2%");
    // Here the plain form reads the first value, 2, where the allowable-stress report took 1.5
    // from v[22].
    EXPECT_EQ(Expand(cWallQuantityReport, "%筋かい_倍率%"), TLines{"2.00"});
}

TEST_F(MaterialChapter, DittoRowsOfTheDiaphragmTables) {
    TRowValues<24> v{};
    v[0] = 3, v[2] = 1.25;
    AddMaterial(1, v, "F1");
    AddMaterial(0, v, "〃1〃");
    EXPECT_EQ(Expand(cWallQuantityReport, "%水平構面_Fsys%"), (TLines{"1.25", "〃1〃"}));
    EXPECT_EQ(Expand(cWallQuantityReport, "%水平構面_倍率%"), (TLines{"3.00", "〃1〃"}));
    // The ditto row of this column prints a dash instead of repeating the mark.
    EXPECT_EQ(Expand(cWallQuantityReport, "%壁面材_釘低減係数%"), (TLines{"0.00", "-"}));
}

TEST_F(MaterialChapter, JointTensionPrintsAsStoredInAnyForceUnit) {
    TRowValues<24> v{};
    v[8] = 20000, v[18] = 7000, v[19] = 3500;
    AddMaterial(1, v);
    AddMaterial(1, v);
    EXPECT_EQ(Expand(cAllowableStressReport, "%柱頭柱脚接合部_短期引張%"), (TLines{"20000.0", "20000.0"}));
    // Beam joints come in pairs: the short-term tension on the second row.
    EXPECT_EQ(Expand(cAllowableStressReport, "%横架材接合部_短期引張%"), (TLines{"", "20000.0"}));
    EXPECT_EQ(Expand(cAllowableStressReport, "%横架材接合部_せん断1%"), (TLines{"7000.0", "7000.0"}));
    EXPECT_EQ(Expand(cAllowableStressReport, "%横架材接合部_せん断2%"), (TLines{"3500.0", "3500.0"}));
}

}  // namespace
