/*
 * Checks the quantities that the outline chapter of a report prints for its tags. A test fills the
 * shared results or build information, expands a text through the fixture, and looks at two
 * outcomes: the text with its tags replaced, and the lines that a quantity with several rows puts
 * out. The chapter tables are shared by the whole program, so they are installed before a test and
 * taken out after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/masters/master_catalogue.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/tags/material_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

class OutlineChapter : public ::testing::Test {
protected:
    void SetUp() override {
        InstallOutlineChapterQuantities();
        InstallMaterialChapterQuantities();
    }
    void TearDown() override {
        // The tables outlive the fixture, so the four pairs of report and chapter are emptied
        // here; otherwise a later test would still find the quantities.
        for (const uint8_t report : {cAllowableStressReport, cWallQuantityReport})
            for (const uint8_t chapter : {uint8_t{3}, uint8_t{5}}) SetChapterQuantityTable(report, chapter, nullptr);
    }
    // The expansion edits Text in place and adds the rows of a multi-row quantity to out. The rows
    // are returned and the edited text stays in fText, so a test must read fText before it calls
    // Expand again.
    TLines Expand(TTagFixture& F, uint8_t Report, uint8_t Chapter, std::string Text) {
        TStringList out;
        ExpandChapterQuantities(Model(), TestResults(), F.State, Text, out, Report, Chapter);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    std::string fText;
};

// The one-storey house after a wall-quantity run, default settings: the
// module of a new project 910 ㎜, fe 50,000 N/m² printed in kN, the floor
// area 8.19 × 5.46 = 44.7174 m² with two decimals.
TEST_F(OutlineChapter, OneStoreyHouseWithDefaultSettings) {
    TExtractHouse::LoadShippedMasters();
    TProjectFolder folder;
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = cCalcKindWall;
    w.Write(folder.Path());
    ClearCalcPhases();
    // Stubs that only report success stand in for these two phases during the run.
    SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
    SetCalcPhase(TCalcPhaseId::PerformanceRoute, [](TCalcPhaseContext&) { return true; });
    TOneStoreyHouse h;
    const bool ran = RunStructuralCalculation(Model(), &h.Root, &h.Warnings);
    // The stubs and the masters go before the assertion: a failed ASSERT leaves the test at once
    // and would skip the clean-up.
    ClearCalcPhases();
    FreeMasterLists();
    ASSERT_TRUE(ran) << ScriptedDialogs().LastText();

    TTagFixture f(1);
    // The module is held in hundredths of a millimetre: 91000 prints as 910㎜.
    OpenBuildInfo().Module = 91000;
    TestResults().Build.SetTotalFloorArea(h.Root.Build.TotalFloorArea);
    const std::string text =
        "%建物概要_モジュール%|%建物概要_モジュール_単位%|%建設予定地概要_許容地耐力fe%|%規格･各部寸法_延べ床面積%";
    EXPECT_EQ(Expand(f, cWallQuantityReport, 3, text), TLines{});
    EXPECT_EQ(fText, "910㎜|㎜|50.0kN/m$^2$|44.72m$^2$");
    // Chapter 5 has none of these quantities.
    Expand(f, cWallQuantityReport, 5, text);
    // A tag that the chapter's table does not know stays in the text as it was written.
    EXPECT_EQ(fText, text);
}

TEST_F(OutlineChapter, TcOnlyInTheAllowableStressReport) {
    TTagFixture f(1);
    const std::string text = "%建設予定地概要_Tc%";
    Expand(f, cWallQuantityReport, 3, text);
    EXPECT_EQ(fText, text);
    Expand(f, cAllowableStressReport, 3, text);
    EXPECT_NE(fText, text);
}

TEST_F(OutlineChapter, StoreyRowsFromTheRoofDown) {
    TTagFixture f(2);
    // Heights are in hundredths of a millimetre and sit one index above their storey: 290000 at
    // index 2 prints as 2900.0 for storey 1, and 280000 at index 3 as 2800.0 for storey 2. The
    // roof row, printed first, has no height and shows a dash.
    OpenBuildInfo().BL = {0, 45000, 290000, 280000, 0, 0, 0};
    TestResults().Build.SetFloorArea(1, 60), TestResults().Build.SetFloorArea(2, 40);
    TestResults().Build.SetAtticClearHeight(3, 1200);
    // The text around the tag is repeated on each row, while the text itself only loses the tag
    // and keeps "[]".
    EXPECT_EQ(Expand(f, cWallQuantityReport, 3, "[%規格･各部寸法_階高%]"), (TLines{"[-]", "[2800.0]", "[2900.0]"}));
    EXPECT_EQ(fText, "[]");
    EXPECT_EQ(Expand(f, cWallQuantityReport, 3, "%規格･各部寸法_床面積%"), (TLines{"-", "40.00", "60.00"}));
    // Here the roof row has the value, stored under 3, one above the two storeys. Storey 2 was
    // given none and prints 0.0; the lowest row prints a dash.
    EXPECT_EQ(Expand(f, cWallQuantityReport, 3, "%規格･各部寸法_小屋裏内法%"), (TLines{"1200.0", "0.0", "-"}));
}

TEST_F(OutlineChapter, OneLinePerDistinctRoofPitchAndBlanksAfterTheFirst) {
    TTagFixture f(1);
    // Two of the three faces share the pitch 4/10, so two lines come out rather than three.
    for (const double rise : {4.0, 4.0, 6.0}) {
        auto face = std::make_unique<TKeisanRosu>();
        face->SlopeRise = rise, face->SlopeRun = 10;
        face->SlopeAngle = std::atan(rise / 10);
        TestResults().RoofFaces.Add(std::move(face));
    }
    const TLines lines = Expand(f, cWallQuantityReport, 3, "勾配 %規格･各部寸法_屋根勾配% 以上");
    ASSERT_EQ(lines.size(), 2u);
    // The lengths count CP932 bytes: 勾配 takes 4, the blank 1, "4/10" 4 and the wide bracket 2,
    // together 11. On the second line five blanks replace the first 5 bytes, so the pitches stand
    // under each other.
    EXPECT_EQ(lines[0].substr(0, 11), "勾配 4/10（");
    EXPECT_EQ(lines[1].substr(0, 11), "     6/10（");
    EXPECT_EQ(fText, "勾配  以上");
}

// A report printed from results handed to it rounds by their mode (here
// down), whatever the program's own results say (half up).
TEST_F(OutlineChapter, PrintsByTheRoundingOfTheResultsItIsHanded) {
    TTagFixture f(1);
    // Both results hold the same area and height, so a difference in print can come only from the
    // rounding mode. Cut down, 44.7174 gives 44.71 and 7.1236 gives 7.123; half up, the height
    // gives 7.124.
    TKeisanMain handed;
    handed.RoundingMode = 2;
    handed.Build.SetTotalFloorArea(44.7174);
    handed.Build.SetMaxHeight(7.1236);
    TestResults().Build.SetTotalFloorArea(44.7174);
    TestResults().Build.SetMaxHeight(7.1236);
    ASSERT_EQ(TestResults().RoundingMode, 0);
    for (const uint8_t report : {cWallQuantityReport, cAllowableStressReport}) {
        std::string text = "%規格･各部寸法_延べ床面積%";
        TStringList out;
        ExpandChapterQuantities(Model(), handed, f.State, text, out, report, 3);
        EXPECT_EQ(text, "44.71m$^2$") << int(report);
    }
    std::string text = "$構造計算チェックリスト_最高高さ$";
    TStringList out;
    ExpandAllowableStressTags(Model(), handed, f.State, text, out, 3, -1);
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0], "7.123m");
    // The program's own results still print by theirs.
    EXPECT_EQ(f.One("$構造計算チェックリスト_最高高さ$"), "7.124m");
}

}  // namespace
