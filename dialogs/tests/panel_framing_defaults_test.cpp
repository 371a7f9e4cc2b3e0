// The panel reads the framing defaults that the environment dialog writes.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "dialogs/environment_dialog_model.h"
#include "editor/panel/parameter_panel.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace panel_framing_defaults_test {

namespace {

// A small master set with known codes, so that the tests can trace a stored code to its text.
// Codes are per sheet: 2 is "30" on sheet 1 but "90" on sheet 2. Sheet 0 names join species and
// grade with "?", and 杉 has two grades while 米松 has one.
std::unique_ptr<TMastSet> FramingMasters() {
    auto set = std::make_unique<TMastSet>();
    TMastSheet& s0 = set->GetSheet(0);
    AddMasterRow(s0, 10, "杉?E70", {1, 18, 22, 23, 30});
    AddMasterRow(s0, 11, "杉?特級", {18});
    AddMasterRow(s0, 20, "米松?E110", {18, 21, 22, 23, 24, 30});
    AddMasterRow(set->GetSheet(1), 1, "105", {1, 18, 22, 23, 24, 30});
    AddMasterRow(set->GetSheet(1), 2, "30", {18, 21, 22, 23, 24, 30});
    AddMasterRow(set->GetSheet(2), 1, "45", {18, 21, 22, 23, 24, 30});
    AddMasterRow(set->GetSheet(2), 2, "90", {18, 22, 23, 24, 30});
    AddMasterRow(set->GetSheet(2), 3, "120", {22, 23});
    return set;
}

// Points the user environment folder at scratch space for one test and clears the scripted
// dialogs. The old folder is saved by a member initializer, which runs before the constructor body
// overwrites the global. The destructor body restores it before the scratch folder member is
// destroyed.
struct TFolder {
    TScratchFolder folder;
    std::string root = folder.Dir();
    std::string savedEnvi = gEnviDir;
    TFolder() {
        gEnviDir = root + "/UserEnv";
        ForceDirectories(gEnviDir);
        ScriptedDialogs().Reset();
    }
    ~TFolder() {
        gEnviDir = savedEnvi;
    }
    std::string Ini() const { return root + "/環境.ini"; }
};

// Members are built in the order folder, masters, panel, so the panel is created with the small
// master set already in place. Destruction runs in reverse, and the panel is gone before the
// previous masters return.
class PanelFramingDefaults : public ::testing::Test {
protected:
    PanelFramingDefaults() : fSet(gMastSet, FramingMasters()) {
        fPanel = std::make_unique<TPF301>();
        fPanel->SetEnvironmentPath(fFolder.Ini());
    }
    TFolder fFolder;
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    std::unique_ptr<TPF301> fPanel;
};

TEST_F(PanelFramingDefaults, WhatTheDialogWritesReachesTheWallPages) {
    {
        // The inner block ends the dialog's life before the panel reads, so the values can only
        // travel through what Confirm stored.
        TEnvironmentDialogModel dlg(fFolder.Ini(), "", true, false, 91000, 2, gMastSet.get());
        TEnvironmentSettings& s = dlg.Settings;
        s.SetInt("平面環境", "間柱_基準", 3);
        // Materials and sizes are stored as master codes, not as text. Code 20 must come back as
        // 米松 with E110, width 2 as "30" and height 2 as "90".
        s.SetInt("平面環境", "間柱_材種", 20);
        s.SetInt("平面環境", "間柱_横幅", 2);
        s.SetInt("平面環境", "間柱_高幅", 2);
        s.SetText("平面環境", "間柱_ピッチ", "303");
        s.SetBool("平面環境", "間柱_ピッチ均等", false);
        s.SetText("平面環境", "間柱_本数", "3");
        s.SetBool("平面環境", "間柱_上欠き", false);
        s.SetInt("平面環境", "間柱_下欠き種類", 2);
        s.SetBool("平面環境", "間柱_始点配置", true);
        s.SetBool("平面環境", "間柱_床合板欠き", true);
        s.SetInt("平面環境", "筋違_材種", 20);
        s.SetInt("平面環境", "筋違_横幅", 2);
        s.SetInt("平面環境", "筋違_高幅", 1);
        // Switched off, yet given a material below, to show that the panel still fills in the
        // material of a part that is not placed.
        s.SetBool("平面環境", "頭つなぎ_配置", false);
        s.SetInt("平面環境", "頭つなぎ_材種", 10);
        s.SetInt("平面環境", "窓台_高幅", 3);
        s.SetInt("平面環境", "窓まぐさ_高幅", 2);
        s.SetBool("平面環境", "窓台_間柱欠き", true);
        s.SetBool("平面環境", "方立て_配置", false);
        dlg.Confirm();
    }
    fPanel->LoadProjectDefaults();
    EXPECT_EQ(fPanel->StudMethodDefault(), 3);

    const TPanelPage& w = fPanel->Page(37);
    // The stored method 3 selects the third radio button here, and the matching buttons of pages
    // 38 and 51 follow the same setting.
    EXPECT_TRUE(w["rdoWallInp_M3"].Checked);
    EXPECT_FALSE(w["rdoWallInp_M1"].Checked);
    EXPECT_EQ(w["cmbWallInp_MZai"].Combo.Text, "米松");
    EXPECT_EQ(w["cmbWallInp_MTou"].Combo.Text, "E110");
    EXPECT_EQ(w["cmbWallInp_MW"].Combo.Text, "30");
    EXPECT_EQ(w["cmbWallInp_MH"].Combo.Text, "90");
    EXPECT_EQ(w["edtWallInp_MPic"].Text, "303");
    EXPECT_FALSE(w["chkWallInp_MPicf"].Checked);
    EXPECT_EQ(w["edtWallInp_MHon"].Text, "3");
    EXPECT_FALSE(w["chkWallInp_MC1"].Checked);
    // The dialog was given no value for this notch, so it stays on while the other one was
    // switched off. Together they show that the two are read separately.
    EXPECT_TRUE(w["chkWallInp_MC2"].Checked);
    EXPECT_EQ(w["cmbWallInp_MT2"].Combo.Text, "角ホゾ");
    EXPECT_TRUE(w["chkWallInp_EdgeS"].Checked);
    // Only the start edge was set; the end edge must not follow it.
    EXPECT_FALSE(w["chkWallInp_EdgeE"].Checked);
    EXPECT_TRUE(w["chkWallInp_FlplCut"].Checked);
    EXPECT_EQ(w["cmbWallInp_STou"].Combo.Text, "E110");
    EXPECT_EQ(w["cmbWallInp_SW"].Combo.Text, "30");
    // The brace height was stored as code 1, which is "45", unlike the stud height with code 2.
    EXPECT_EQ(w["cmbWallInp_SH"].Combo.Text, "45");

    const TPanelPage& p = fPanel->Page(38);
    EXPECT_TRUE(p["rdoWallInp1_Maba3"].Checked);
    EXPECT_EQ(p["cmbWallInp1_MDaiH"].Combo.Text, "120");
    EXPECT_EQ(p["cmbWallInp1_MaguH"].Combo.Text, "90");
    EXPECT_TRUE(p["chkWallInp1_MDaiCut"].Checked);
    // Only the sill's stud notch was set, so the lintel's must stay off.
    EXPECT_FALSE(p["chkWallInp1_MaguCut"].Checked);

    const TPanelPage& g = fPanel->Page(51);
    EXPECT_TRUE(g["rdoWallInp2_M3"].Checked);
    EXPECT_FALSE(g["chkWallInp2_Atm"].Checked);
    EXPECT_EQ(g["cmbWallInp2_AZai"].Combo.Text, "杉");
    EXPECT_EQ(g["cmbWallInp2_ATou"].Combo.Text, "E70");

    // One stored stud pitch serves this page as well as page 37.
    EXPECT_EQ(fPanel->Page(58)["edtMabaInp_MPic"].Text, "303");
    EXPECT_FALSE(fPanel->Page(40)["chkOpenInp_HTate"].Checked);
    EXPECT_TRUE(fPanel->Page(40)["chkOpenInp_Magu"].Checked);
    EXPECT_EQ(fPanel->Page(40)["cmbOpenInp_MDaiH"].Combo.Text, "120");
}

TEST_F(PanelFramingDefaults, WithoutTheSectionEveryPageTakesTheDefaults) {
    // The module has to be set before loading, because the default pitch is worked out from it.
    // The module is in hundredths of a millimetre: 100000 is 1000 mm, and half of that gives 500.
    fPanel->SetModule(100000);
    fPanel->LoadProjectDefaults();
    const TPanelPage& w = fPanel->Page(37);
    EXPECT_TRUE(w["rdoWallInp_M1"].Checked);  // 無し
    EXPECT_EQ(w["rdoWallInp_M1"].Caption, "無し");
    EXPECT_EQ(w["edtWallInp_MPic"].Text, "500");  // half the module
    EXPECT_EQ(w["edtWallInp_MHon"].Text, "1");
    EXPECT_TRUE(w["chkWallInp_MPicf"].Checked);
    EXPECT_TRUE(w["chkWallInp_MC1"].Checked);
    EXPECT_TRUE(w["chkWallInp_MC2"].Checked);
    EXPECT_EQ(w["cmbWallInp_MT1"].Combo.Text, "大壁間柱欠き");
    EXPECT_FALSE(w["chkWallInp_EdgeS"].Checked);
    EXPECT_FALSE(w["chkWallInp_FlplCut"].Checked);
    EXPECT_TRUE(fPanel->Page(51)["chkWallInp2_Atm"].Checked);
    // These three lists have no default and must start with nothing selected, not with their first
    // entry.
    for (const char* c : {"cmbWallInp_FrMen", "cmbWallInp_FrZ", "cmbWallInp_ZikuGumi"})
        EXPECT_EQ(w[c].Combo.ItemIndex, -1) << c;
}

TEST_F(PanelFramingDefaults, NoStudMaterialKeepsTheShownSpecies) {
    TPanelPage& w = fPanel->Page(37);
    // A reference into the page, so the check after the load sees the panel's current state and
    // not a copy.
    TComboState& species = w["cmbWallInp_MZai"].Combo;
    species.Select(species.Items.IndexOf("米松"));
    // No stud material is stored, so the load must leave the chosen species alone. It still fills
    // the grade list for that species: 米松 has a single row, hence one entry, E110.
    fPanel->LoadWallFramingDefaults();
    EXPECT_EQ(species.Text, "米松");
    EXPECT_EQ(w["cmbWallInp_MTou"].Combo.Items.Count(), 1);
    EXPECT_EQ(w["cmbWallInp_MTou"].Combo.Items[0], "E110");
}

TEST_F(PanelFramingDefaults, ProjectStartValues) {
    fPanel->SetStoreyCount(3);
    fPanel->LoadProjectDefaults();
    EXPECT_EQ(fPanel->Page(20)["edtFndInpW"].Text, "120");
    EXPECT_EQ(fPanel->Page(22)["edtGbmInpZ"].Text, "-110");
    // With no sizes stored, each of the 70 slots must hold -1, meaning nothing chosen, and not 0.
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(fPanel->Slot(i).Size1, -1);
        EXPECT_EQ(fPanel->Slot(i).Size4, -1);
    }
    EXPECT_EQ(fPanel->Page(9)["edtBemOfsD"].Text, "910");
    // Half of the 910 above; no module is set in this test, so both come from the panel's starting
    // module.
    EXPECT_EQ(fPanel->Page(27)["edtJstAutSpn"].Text, "455");
    EXPECT_EQ(fPanel->Page(18)["edtGneMov"].Text, "455");
    EXPECT_FALSE(fPanel->Page(5)["chkClmInpS"].Checked);
    // The storey list is filled when the page is set up. Three storeys give four entries, as the
    // roof level Ｒ階 is added after them.
    fPanel->SetupPage(4);
    const TComboState& storeys = fPanel->Page(4)["cmbTmplFlrC"].Combo;
    ASSERT_EQ(storeys.Items.Count(), 4);
    EXPECT_EQ(storeys.Items[0], "１階");
    EXPECT_EQ(storeys.Items[2], "３階");
    EXPECT_EQ(storeys.Items[3], "Ｒ階");

    {
        TEnvironmentDialogModel dlg(fFolder.Ini(), "", true, false, 91000, 2, gMastSet.get());
        // The setting works in reverse on the panel: switching beam priority off ticks both column
        // boxes on page 5, which were clear before.
        dlg.Settings.SetBool("共通", "横架材優先", false);
        dlg.Settings.SetText("平面環境", "布基礎厚", "150");
        // The index is also the slot number on the panel. The codes go to the sizes in order, so
        // Size1 becomes 10 and Size3 becomes 2.
        dlg.Settings.InputSizes[1].Codes = {10, 1, 2, -1};  // 管柱
        dlg.Confirm();
    }
    // Loading a second time on the same panel must replace the earlier values, so the width goes
    // from 120 to 150.
    fPanel->LoadProjectDefaults();
    EXPECT_TRUE(fPanel->Page(5)["chkClmInpS"].Checked);
    EXPECT_TRUE(fPanel->Page(5)["chkClmInpE"].Checked);
    EXPECT_EQ(fPanel->Page(20)["edtFndInpW"].Text, "150");
    EXPECT_EQ(fPanel->Slot(1).Size1, 10);
    EXPECT_EQ(fPanel->Slot(1).Size3, 2);
}

}  // namespace

}  // namespace panel_framing_defaults_test
