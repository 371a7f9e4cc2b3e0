// The member choice for stress-diagram output: pages, marks, maxima,
// sorting and the flags written on confirmation.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "calc/results/main/keisan_main.h"
#include "calc/tests/diagram_fixture.h"
#include "calc/ui/stress_output_dialog.h"
#include "calc/views/stress_output_choice.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_env_globals.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

// Sets up two beams that differ in the one thing the page list depends on: beam 1 has type 0 and
// flag bit 27, beam 2 has type 4 and no flags. Only beam 1 gets section-check results, so the
// tests can compare a member with maxima to one without. Env is a plain member handed to Build,
// and a test may change its switches freely.
class TStressChoiceTest : public ::testing::Test {
protected:
    TScopedGlobal<std::array<int32_t, 3>> Decimals{gOuryokuDecimals, {0, 1, 2}};
    TScopedGlobal<uint8_t> Calculated{TestResults().Calculated, 1};
    TKeisanEnv Env;

    void SetUp() override {
        ClearBuildingModel();
        TestResults().SectionChecks.Clear();
        // All switches start on, so a test shows the effect of one by turning it off.
        Env.KyoSta_Ouryoku.fill(true);
        Env.HekSta_Ouryoku.fill(true);
        // Beams 1 (floor beam, kept out) and 2 (桁, drawn right to left).
        AddBeam(0, 1u << 27, {0, 0}, {364000, 0});
        AddBeam(4, 0, {364000, 91000}, {0, 91000});
        // Beam 1 carries the simple beam's results.
        TDiagramBeam b;
        // The index ties the results to beam 1 and is set before Owned moves into the list.
        b.M.SetOfsIndex(OfsAddress(kBaseBeam, 1));
        TestResults().SectionChecks.Add(std::move(b.Owned));
    }
    void TearDown() override {
        TestResults().SectionChecks.Clear();
        ClearBuildingModel();
    }
    // Appends a record, fills a copy and writes the copy back. ID repeats the index that Append
    // returned, and the first beam after clearing is number 1, as the calls to FlagsOf rely on.
    static void AddBeam(uint8_t Type, uint32_t Flags, TPoint2D A, TPoint2D B) {
        const int32_t i = Model().Beams.Append();
        TBeamRec r = Model().Beams[i];
        r.ID = i;
        r.BeamType = Type;
        r.Flags = Flags;
        // Width and depth are stored in hundredths of the listed figure: 10500 shows as "105" and
        // 24000 as "240".
        r.Width = 10500, r.Depth = 24000;
        r.Line = {A, B};
        r.Line2 = {A, B};
        Model().Beams[i] = r;
    }
    // Reads the flags from the model on each call, so a test sees what Confirm has just written.
    static uint32_t FlagsOf(int32_t I) { return Model().Beams[I].Flags; }
};

TEST_F(TStressChoiceTest, PagesMarksAndMaxima) {
    TStressOutputChoice c(Model(), TestResults());
    c.Build(Env, 1, false);
    EXPECT_FALSE(c.LongSnowEnabled);
    ASSERT_EQ(c.Pages[3].Rows.size(), 1u);  // 梁(床)
    ASSERT_EQ(c.Pages[4].Rows.size(), 1u);  // 梁(桁)
    EXPECT_STREQ(cStressPageCaptions[4], "梁(桁)");
    const TStressChoiceRow& floor = c.Pages[3].Rows[0];
    // Bit 27 marks a member as left out of the output, so beam 1 starts without a tick.
    EXPECT_FALSE(floor.Checked);
    EXPECT_EQ(floor.Cells[0], std::to_string(OfsAddress(kBaseBeam, 1)));
    EXPECT_EQ(floor.Cells[4], "105");
    EXPECT_EQ(floor.Cells[5], "240");
    // Shear 500 N, moment 910,000 N·mm (not converted here), deflection 1.1867 mm.
    EXPECT_EQ(floor.Cells[7], "500");
    // The decimals {0, 1, 2} apply to shear, moment and deflection in turn, which gives "500",
    // "910000.0" and "1.19".
    EXPECT_EQ(floor.Cells[8], "910000.0");
    EXPECT_EQ(floor.Cells[9], "1.19");
    // A member without results shows zeros.
    EXPECT_EQ(c.Pages[4].Rows[0].Cells[7], "0");
    // Pages before 3 have no rows with this model, so the floor beam page is the first one to
    // show.
    EXPECT_EQ(c.FirstVisiblePage(), 3);
    // The 長期積雪 button stays off outside heavy-snow regions.
    c.SwitchMaxCase(2);
    EXPECT_EQ(c.MaxCaseTag, 0);
    c.SwitchMaxCase(1);
    // The button tag is not the load case: tag 1 selects case 3.
    EXPECT_EQ(c.LoadCase(), 3);
    // Without the beam switch there is nothing to list.
    Env.KyoSta_Ouryoku[0] = false;
    // Build can be called again on the same object. It replaces the rows and the long-snow state
    // of the previous call.
    c.Build(Env, 1, true);
    EXPECT_FALSE(c.Pages[3].Visible());
    EXPECT_TRUE(c.LongSnowEnabled);
    c.Build(Env, 2, true);  // the other kinds use the second group
    EXPECT_TRUE(c.Pages[3].Visible());
}

TEST_F(TStressChoiceTest, ConfirmWritesTheExclusionFlagsAndInvertCoversAllPages) {
    TStressOutputChoice c(Model(), TestResults());
    c.Build(Env, 1, false);
    c.AllPages = true;
    c.CheckListItems(2);  // 反転 on every visible page
    // The invert swaps the starting marks: beam 1 was off because of bit 27 and goes on, beam 2
    // was on and goes off.
    EXPECT_TRUE(c.Pages[3].Rows[0].Checked);
    EXPECT_FALSE(c.Pages[4].Rows[0].Checked);
    TestResults().SetAuxFlag(1);
    c.Confirm(Model());
    // Confirm writes the mark in reverse sense: a ticked row clears bit 27 and an unticked row
    // sets it. Beam 1 therefore loses the bit and beam 2 gains it.
    EXPECT_EQ(FlagsOf(1) & (1u << 27), 0u);
    EXPECT_NE(FlagsOf(2) & (1u << 27), 0u);
    EXPECT_EQ(TestResults().ReportCurrent, 0);
    // 個別: only the active page.
    c.AllPages = false;
    c.ActivePage = 4;
    c.CheckListItems(0);
    // Choice 0 ticks the rows of page 4, while the row on page 3 still has its tick from the
    // invert.
    EXPECT_TRUE(c.Pages[4].Rows[0].Checked);
    EXPECT_TRUE(c.Pages[3].Rows[0].Checked);
}

TEST_F(TStressChoiceTest, SortingFlipsOnASecondClickAndMaximaCompareByMagnitude) {
    // The sort column is a global shared by all choices, so it is set to 0 here to make the first
    // click below count as a first one.
    TScopedGlobal<int32_t> sort(StressOutputSortColumn, 0);
    TStressOutputChoice c(Model(), TestResults());
    c.ActivePage = 0;
    auto row = [](const char* Id, const char* M) {
        TStressChoiceRow r;
        r.Cells[0] = Id;
        r.Cells[8] = M;
        return r;
    };
    c.Pages[0].Rows = {row("3", "-900"), row("1", "50"), row("2", "300")};
    c.ListColumnClick(8);
    // The global holds the column index plus one, with the sign as direction: column 8 becomes 9
    // and the second click makes it -9. The offset lets column 0 carry a sign as well.
    EXPECT_EQ(StressOutputSortColumn, 9);
    EXPECT_EQ(c.Pages[0].Rows[0].Cells[8], "50");
    // Ordered by magnitude the values are 50, 300 and 900, so "-900" comes last although it is the
    // smallest number.
    EXPECT_EQ(c.Pages[0].Rows[2].Cells[8], "-900");
    c.ListColumnClick(8);
    EXPECT_EQ(StressOutputSortColumn, -9);
    EXPECT_EQ(c.Pages[0].Rows[0].Cells[8], "-900");
    c.ListColumnClick(0);
    // A click on another column starts ascending again and does not inherit the descending order
    // of column 8.
    EXPECT_EQ(c.Pages[0].Rows[0].Cells[0], "1");
    EXPECT_EQ(c.Pages[0].Rows[2].Cells[0], "3");
}

TEST(StressChoice, StoreyLabelsAndPages) {
    TScopedGlobal<uint8_t> floors(OpenBuildInfo().FloorCount, 2);
    EXPECT_EQ(StoreyLabel(Model(), 1), "1");
    // With two floors, storey 3 lies above the last one and is labelled "R".
    EXPECT_EQ(StoreyLabel(Model(), 3), "R");
    TBuzaiInfoRec i{};
    // Kind 2 is spread over pages 3 to 9 by Use, and not in numeric order: Use 4 goes to page 4
    // but Use 1 to page 5. The other kinds are tested with Use 0, and kind 104 falls to page 0.
    struct TCase {
        uint8_t Kind, Use;
        int Page;
    } cases[] = {{1, 0, 1}, {15, 0, 2}, {2, 0, 3}, {2, 4, 4}, {2, 1, 5}, {2, 5, 6}, {2, 6, 7}, {2, 2, 8}, {2, 3, 9},
                 {88, 0, 10}, {89, 0, 11}, {18, 0, 12}, {17, 0, 13}, {19, 0, 14}, {20, 0, 15}, {21, 0, 16},
                 {96, 0, 17}, {33, 0, 18}, {104, 0, 0}};
    for (const TCase& c : cases) {
        i.Kind = c.Kind, i.SubType = c.Use;
        // The casts to int make a failure print numbers, since a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(PageOfMember(i), c.Page) << int(c.Kind) << "/" << int(c.Use);
    }
}

}  // namespace


namespace {

TEST_F(TStressChoiceTest, DialogShowsVisiblePagesAndDrawsTheSelectedMember) {
    TScopedGlobal<double> size(gDrawTextSize, 4.5);
    TKOF07 d(nullptr, Model(), TestResults());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("応力図出力部材選択"));
    d.State.Build(Env, 1, false);
    // The tabs are made from State, so Build has to come first. Only pages with rows get a tab,
    // while Lists keeps the page number as its index: tab 0 belongs to Lists[3].
    d.ShowPages();
    ASSERT_EQ(d.PageControl1->count(), 2);
    EXPECT_EQ(FromQString(d.PageControl1->tabText(0)), "梁(床)");
    EXPECT_EQ(FromQString(d.PageControl1->tabText(1)), "梁(桁)");
    QTreeWidget* list = d.Lists[3];
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
    d.resize(973, 646);
    // The paint box gets a fixed size, so the drawing has a known area.
    d.pntBrd->SetSize(272, 560);
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(d.State.SelectedMemberIndex(), 0);
    const QImage img = d.pntBrd->grab().toImage();
    int inked = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++inked;
    EXPECT_GT(inked, 20);
    // A ticked box reaches the model on 確定.
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    d.btnOk->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(d.State.Pages[3].Rows[0].Checked);
}

}  // namespace
