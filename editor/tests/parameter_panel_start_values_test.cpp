// The panel's fixed start values, the foundation page's bar grids and the
// region name of the room page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using TMasterList = std::unique_ptr<TList_MastGeneral>;

// A general master whose rows get the codes First, First + 1, ...
TMasterList Master(Integer First, std::initializer_list<const char*> Names) {
    auto list = std::make_unique<TList_MastGeneral>();
    // Append takes its codes from here: Master(3, ...) with two names gives codes 3 and 4.
    list->NextCode = First;
    for (const char* n : Names) {
        TMastGeneral r;
        r.Name = n;
        list->Append(r);
    }
    return list;
}

// Sets up five small masters and a panel made over them. The lists are filled from the masters
// present when the panel is made, so the masters must be in place first. They are declared first
// for that reason, and in reverse order they are also the last to go, after the panel and its
// dialogs.
class PanelStartValues : public ::testing::Test {
protected:
    PanelStartValues()
        : fBars(gMastTekin, Master(7, {"D10", "D13"})),
          fConcrete(gMastConku, Master(1, {"Fc21", "Fc24"})),
          fRooms(gMastRoom, Master(3, {"居間", "寝室"})),
          fStrips(gMastFunb, Master(1, {"F1"})),
          fUses(gMastYoutoKajyu, Master(1, {"住宅"})) {
        SetDialogService(&fDialogs);
        fPanel = std::make_unique<TPF301>();
    }
    ~PanelStartValues() override { SetDialogService(nullptr); }

    TScopedGlobal<TMasterList> fBars, fConcrete, fRooms, fStrips, fUses;
    TScriptedDialogs fDialogs;
    std::unique_ptr<TPF301> fPanel;
};

TEST_F(PanelStartValues, LoadingOverwritesWhatTheUserLeft) {
    // Every start value spoilt first, so that each must be set again.
    TPanelPage& text = fPanel->Page(43);
    TPanelPage& aux = fPanel->Page(78);
    TPanelPage& kiso = fPanel->Page(82);
    TPanelPage& fnb = fPanel->Page(23);
    // The text 9 is none of the expected start values on these pages, so an edit that loading
    // skips shows up in the table below.
    for (TPanelPage* p : {&text, &aux, &kiso, &fnb, &fPanel->Page(73)})
        for (TPanelControl& c : p->Controls())
            if (c.Kind == TPanelControlKind::Edit) c.Text = "9";
    text.CheckRadio("rbMojiInp_Lay2");
    aux["pnlHojoDataInpC"].Color = 0x0000FF;
    aux["cmbHojoDataInpS"].Combo.Select(3);
    aux["cmbHojoDataInpHL"].Combo.Select(5);
    kiso.CheckRadio("btnKisoInp_ZureP");
    kiso["chkKisoInp_Aba"].Checked = false;
    fnb["chkFnbInp_Load"].Checked = true;
    // This combo starts with nothing selected, so it is spoilt by selecting a line; the others are
    // moved off their first line.
    fnb["cmbFnbInp_Select"].Combo.Select(0);
    fnb["cmbFnbInp_XCT"].Combo.Select(1);
    // A name typed by hand is replaced too, as long as the room master has a row to take a name
    // from.
    fPanel->Page(1)["edtRomInpDrawName"].Text = "手入力の名前";
    fPanel->Page(1)["cmbRomInp"].Combo.Select(1);

    fPanel->LoadProjectDefaults();

    struct TCase {
        int Page;
        const char* Control;
        const char* Text;
    };
    // Most of these are fixed texts. The last one is derived: it is the name of the first room in
    // the master. The four Kin counts 0, 1, 1, 0 also decide which bar grids are shown.
    const TCase edits[] = {
        {43, "mmMojiInp_Moji", ""},          {43, "edtMojiInp_Size", "3"},        {78, "edtHojoDataInpW", "1"},
        {78, "edtHojoDataInpHP", "0"},       {73, "edtAdjstInp", "1000"},         {82, "edtKisoInp_Fugo", ""},
        {82, "edtKisoInp_StandW", "150"},    {82, "edtKisoInp_FuchiW", "600"},    {82, "edtKisoInp_Dg", ""},
        {82, "edtKisoInp_Df", "-300"},       {82, "edtKisoInp_FuchiH", "150"},    {82, "edtKisoInp_TopKabH", "70"},
        {82, "edtKisoInp_BtmKabH", "70"},    {82, "edtKisoInp_AbaPichi", "200"},  {82, "edtKisoInp_FuchiPichi", "200"},
        {82, "edtKisoInp_EdgeTopKin", "0"},  {82, "edtKisoInp_EdgeBtmKin", "1"},  {82, "edtKisoInp_CentTopKin", "1"},
        {82, "edtKisoInp_CentBtmKin", "0"},  {23, "edtFnbInp_Fugo", ""},          {23, "edtFnbInp_GLD", "-100"},
        {23, "edtFnbInp_H", "180"},          {23, "edtFnbInp_TopKabH", "70"},     {23, "edtFnbInp_BtmKabH", "70"},
        {23, "edtFnbInp_XEB", "200"},        {23, "edtFnbInp_XCT", "200"},        {23, "edtFnbInp_YEB", "200"},
        {23, "edtFnbInp_YCT", "200"},        {1, "edtRomInpDrawName", "居間"},
    };
    for (const TCase& c : edits) EXPECT_EQ(fPanel->Page(c.Page)[c.Control].Text, c.Text) << c.Control;

    // A null text means that only the selected line is checked. The other texts are the first rows
    // of the fixture's masters, so they change with the fixture.
    const TCase combos[] = {
        {78, "cmbHojoDataInpS", nullptr},  {78, "cmbHojoDataInpHT", nullptr}, {78, "cmbHojoDataInpHL", nullptr},
        {23, "cmbFnbInp_Conk", "Fc21"},    {23, "cmbFnbInp_XEB", "D10"},      {23, "cmbFnbInp_XCT", "D10"},
        {23, "cmbFnbInp_YEB", "D10"},      {23, "cmbFnbInp_YCT", "D10"},      {23, "cmbFnbInp_Load", "住宅"},
        {1, "cmbRomInp", "居間"},
    };
    for (const TCase& c : combos) {
        const TComboState& combo = fPanel->Page(c.Page)[c.Control].Combo;
        EXPECT_EQ(combo.ItemIndex, 0) << c.Control;
        if (c.Text) {
            EXPECT_EQ(combo.Text, c.Text) << c.Control;
        }
    }
    // The exception among the combos: loading leaves it with no line selected and no text.
    EXPECT_EQ(fnb["cmbFnbInp_Select"].Combo.ItemIndex, -1);
    EXPECT_EQ(fnb["cmbFnbInp_Select"].Combo.Text, "");
    EXPECT_FALSE(fnb["chkFnbInp_Load"].Checked);

    EXPECT_TRUE(text["rbMojiInp_Lay0"].Checked);
    EXPECT_FALSE(text["rbMojiInp_Lay2"].Checked);
    EXPECT_EQ(aux["pnlHojoDataInpC"].Color, 0u);
    // The two buttons exclude each other, so setting the start choice must also release the one
    // spoilt above.
    EXPECT_TRUE(kiso["btnKisoInp_ZureN"].Checked);
    EXPECT_FALSE(kiso["btnKisoInp_ZureP"].Checked);
    EXPECT_TRUE(kiso["chkKisoInp_Aba"].Checked);
}

TEST_F(PanelStartValues, BarGridsAfterLoading) {
    fPanel->LoadProjectDefaults();
    // Counts 0, 1, 1, 0: the outer groups are emptied and hidden, the two
    // middle ones keep their five rows with the first bar code on top.
    struct TCase {
        const char* Grid;
        int Rows;
        bool Visible;
        const char* FirstCell;
    };
    // Code 7 is D10, the first bar in the fixture's master.
    const TCase cases[] = {{"advKisoInp_EdgeTopKin", 0, false, nullptr},
                           {"advKisoInp_EdgeBtmKin", 5, true, "7"},
                           {"AdvKisoInp_CentTopKin", 5, true, "7"},
                           {"advKisoInp_CentBtmKin", 0, false, nullptr}};
    for (const TCase& c : cases) {
        const TPanelControl& g = fPanel->Page(82)[c.Grid];
        EXPECT_EQ(g.Rows, c.Rows) << c.Grid;
        // There is one cell per row, and both must be resized together.
        EXPECT_EQ(g.Cells.size(), static_cast<size_t>(c.Rows)) << c.Grid;
        EXPECT_EQ(g.Visible, c.Visible) << c.Grid;
        if (c.FirstCell) {
            EXPECT_EQ(g.Cells[0], c.FirstCell) << c.Grid;
            // Loading fills the top row and leaves the others empty. This differs from the count's
            // exit handler, which gives the first bar to each row it adds.
            EXPECT_EQ(g.Cells[1], "") << c.Grid;
        }
    }
}

TEST_F(PanelStartValues, BarCountExit) {
    TPanelPage& k = fPanel->Page(82);
    TPanelControl& grid = k["advKisoInp_EdgeTopKin"];
    TPanelControl& count = k["edtKisoInp_EdgeTopKin"];
    // Rows follow the count rounded up; a kept row keeps its bar, new rows
    // take the first bar of the master.
    struct TCase {
        const char* Count;
        bool Taken;
        std::vector<std::string> Cells;
        bool Visible;
    };
    // The cases run on one grid, and each starts from the rows the last one left. 2.3 rounds up to
    // three rows, 5 is still accepted, and 6 is refused, so the five rows of the case before it
    // stay.
    const TCase cases[] = {
        {"2", true, {"7", "7"}, true},  {"0", true, {}, false},
        {"2.3", true, {"7", "7", "7"}, true},  {"5", true, {"7", "7", "7", "7", "7"}, true},
        {"6", false, {"7", "7", "7", "7", "7"}, true},
    };
    for (const TCase& c : cases) {
        // Emptied for each case, so that a count of zero speaks for that case alone.
        fDialogs.Reset();
        count.Text = c.Count;
        EXPECT_EQ(fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin"), c.Taken) << c.Count;
        EXPECT_EQ(grid.Cells, c.Cells) << c.Count;
        EXPECT_EQ(grid.Rows, static_cast<int>(c.Cells.size())) << c.Count;
        EXPECT_EQ(grid.Visible, c.Visible) << c.Count;
        if (c.Taken) {
            EXPECT_EQ(fDialogs.Count(), 0) << c.Count;
        } else {
            // The refusal has to be explained to the user, and the handler returns false.
            EXPECT_EQ(fDialogs.LastText(), "本数は５以下で設定してください");
        }
    }
    // Code 8 isn't the first bar, so finding it again proves that the row was kept and not
    // refilled. Going from five rows to one drops rows from the bottom.
    grid.Cells[0] = "8";
    count.Text = "1";
    fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin");
    EXPECT_EQ(grid.Cells, std::vector<std::string>{"8"});

    // The middle groups keep five rows whatever their count says.
    k["edtKisoInp_EdgeBtmKin"].Text = "2";
    // The same handler serves the other counts and picks its grid by the name passed in. The count
    // is accepted here although the number of rows doesn't follow it.
    EXPECT_TRUE(fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeBtmKin"));
    EXPECT_EQ(k["advKisoInp_EdgeBtmKin"].Rows, 5);

    // With no bar master a new row says -1.
    gMastTekin->Clear();
    // Row one exists already and keeps 8 although the master no longer has that code; only the
    // added row gets -1.
    count.Text = "2";
    fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin");
    EXPECT_EQ(grid.Cells, (std::vector<std::string>{"8", "-1"}));
}

TEST_F(PanelStartValues, ReloadPutsTheFirstBarInEveryRow) {
    fPanel->LoadProjectDefaults();
    // The fixture's scoped global still holds the list it replaced, so swapping the list here
    // needs no clean-up.
    gMastTekin = Master(40, {"D16"});
    fPanel->ReloadMasters();
    const TPanelPage& k = fPanel->Page(82);
    // Rows that were empty after loading get the code as well, not just the top one. The two
    // hidden grids have no cells, so the loop passes over them; the size check below shows that
    // there were cells to compare.
    for (const char* g :
         {"advKisoInp_EdgeTopKin", "advKisoInp_EdgeBtmKin", "AdvKisoInp_CentTopKin", "advKisoInp_CentBtmKin"})
        for (const std::string& cell : k[g].Cells) EXPECT_EQ(cell, "40") << g;
    EXPECT_EQ(k["advKisoInp_EdgeBtmKin"].Cells.size(), 5u);
    // The emptied lists come back on the next showing.
    EXPECT_EQ(fPanel->Page(23)["cmbFnbInp_XEB"].Combo.Items.Count(), 0);
    fPanel->ShowPage(23, nullptr, cPanelModeModal);
    ASSERT_EQ(fPanel->Page(23)["cmbFnbInp_XEB"].Combo.Items.Count(), 1);
    EXPECT_EQ(fPanel->Page(23)["cmbFnbInp_XEB"].Combo.Items[0], "D16");
}

TEST_F(PanelStartValues, EmptyMastersLeaveListsUnselected) {
    // The fixture's panel has its lists already, so the masters are emptied on top of the
    // fixture's and a second panel is made over them.
    TScopedGlobal<TMasterList> noBars(gMastTekin, Master(1, {}));
    TScopedGlobal<TMasterList> noRooms(gMastRoom, Master(1, {}));
    TScopedGlobal<TMasterList> noConcrete(gMastConku, Master(1, {}));
    TPF301 panel;
    panel.Page(1)["edtRomInpDrawName"].Text = "玄関";
    panel.LoadProjectDefaults();
    EXPECT_EQ(panel.Page(1)["cmbRomInp"].Combo.ItemIndex, -1);
    // With no first room to take a name from, the typed name is left alone.
    EXPECT_EQ(panel.Page(1)["edtRomInpDrawName"].Text, "玄関");
    EXPECT_EQ(panel.Page(23)["cmbFnbInp_Conk"].Combo.ItemIndex, -1);
    // The five rows are still made, but the first bar's place stays empty; it doesn't become -1 as
    // in the exit handler.
    EXPECT_EQ(panel.Page(82)["advKisoInp_EdgeBtmKin"].Cells[0], "");
}

TEST_F(PanelStartValues, BraceRowsOpenOnceTheDefaultsAreLoaded) {
    const char* braces[] = {"rdoWallInp_FN", "rdoWallInp_FS", "rdoWallInp_FE",
                            "rdoWallInp_RN", "rdoWallInp_RS", "rdoWallInp_RE"};
    // A panel that hasn't loaded its defaults keeps the six brace buttons disabled, so code that
    // drives them has to load first.
    for (const char* b : braces) EXPECT_FALSE(fPanel->Page(37)[b].Enabled) << b;
    fPanel->LoadProjectDefaults();
    for (const char* b : braces) EXPECT_TRUE(fPanel->Page(37)[b].Enabled) << b;
}

TEST_F(PanelStartValues, RegionNameBecomesTheShownName) {
    TPanelPage& p = fPanel->Page(1);
    ASSERT_EQ(p["cmbRomInp"].Combo.Items.Count(), 2);
    // Selecting a line from code doesn't run the change handler here, so it is called explicitly.
    p["cmbRomInp"].Combo.Select(1);
    fPanel->cmbRomInpChange();
    EXPECT_EQ(p["edtRomInpDrawName"].Text, "寝室");
    // The line carries the master's code beside its name: the rooms start at 3, so the second line
    // holds 4.
    EXPECT_EQ(p["cmbRomInp"].Combo.Items.Objects(1), 4);
}

}  // namespace
