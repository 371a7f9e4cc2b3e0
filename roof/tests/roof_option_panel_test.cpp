#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/panel/roof_option_panel.h"
#include "tests/support/scripted_panel_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>

#include "core/masters/master_catalogue.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "core/paths/program_paths.h"
#include "core/settings/roof_settings.h"
#include "core/text/numeric_helpers.h"
#include "model/access/roof_height_probe.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/master_rows.h"
#include "tests/support/radio_group.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

// The window as the panel sees it: 400 x 300 on a 1920 x 1040 work area;
// the modal loop runs the next scripted user action.
using TFakeRoofView = TScriptedPanelView<TTF301>;

// Rafters (13), struts (7) and hips (10) in a small master set.
std::unique_ptr<TMastSet> SmallMasterSet() {
    auto set = std::make_unique<TMastSet>();
    TMastSheet& s0 = set->GetSheet(0);
    AddMasterRow(s0, 10, "杉?E70", {7, 8, 9, 10, 13});
    AddMasterRow(s0, 11, "米松?E110", {10, 13});
    AddMasterRow(set->GetSheet(1), 1, "45", {7, 13});
    AddMasterRow(set->GetSheet(1), 2, "105", {7, 8, 9, 10});
    AddMasterRow(set->GetSheet(2), 1, "90", {7, 8, 9, 10, 13});
    AddMasterRow(set->GetSheet(2), 2, "105", {7, 10, 13});
    return set;
}

class TTF301Test : public ::testing::Test {
protected:
    void SetUp() override {
        SetDialogService(&fDialogs);
        fDir = std::filesystem::temp_directory_path() / ("nuperaku_roofpanel_" + std::to_string(::getpid()) + "_" +
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(fDir);
    }
    void TearDown() override {
        fView.reset();
        fPanel.reset();
        SetDialogService(nullptr);
        std::filesystem::remove_all(fDir);
    }
    // A project folder whose 環境.ini holds these lines (CP932 from literals).
    void WriteIni(const std::string& Text) {
        std::ofstream f(fDir / std::filesystem::path(u8"環境.ini"), std::ios::binary);
        f << Text;
    }
    std::string Folder() const { return fDir.string() + "/"; }
    TTF301& Make() {
        fView.reset();
        fPanel.reset();
        fPanel = std::make_unique<TTF301>();
        fView = std::make_unique<TFakeRoofView>(*fPanel);
        fPanel->SetView(fView.get());
        return *fPanel;
    }
    TPanelPage& P(int I) { return fPanel->Page(I); }

    TScriptedDialogs fDialogs;
    std::filesystem::path fDir;
    std::unique_ptr<TTF301> fPanel;
    std::unique_ptr<TFakeRoofView> fView;
    TScopedOpenProjectDir fData;
    TScopedGlobal<Byte> fSpec{gRoofClearance.RoofSpec};
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet{gMastSet, SmallMasterSet()};
};

TPanelCall At(const char* Title, int32_t X = 500, int32_t Y = 400) {
    TPanelCall c;
    c.Caption = Title;
    c.X = X;
    c.Y = Y;
    return c;
}

// ---------------------------------------------------------------- roof defaults

TEST_F(TTF301Test, EmptySettingsFileAndNoProjectGiveTheDefaults) {
    for (bool project : {true, false}) {
        SCOPED_TRACE(project);
        WriteIni("");
        SetOpenProjectDirForTest(project ? Folder() : std::string());
        TTF301& t = Make();
        t.SetModule(91000);
        t.LoadRoofEnv();
        EXPECT_EQ(P(4)["edtRosuInp1Ut"].Text, "89");
        EXPECT_EQ(P(4)["edtRosuInp1Dt"].Text, "131");
        EXPECT_EQ(P(2)["edtKetaInpBunsi"].Text, "4");
        EXPECT_EQ(P(2)["edtKetaInpBunbo"].Text, "10");
        EXPECT_EQ(P(3)["edtKetaInp1Bunsi"].Text, "4");
        EXPECT_EQ(P(3)["edtKetaInp1Bunbo"].Text, "10");
        EXPECT_EQ(P(4)["edtRosuInp1Sumi"].Text, "105");
        EXPECT_EQ(P(4)["edtRosuInp1Taru"].Text, "90");
        EXPECT_TRUE(P(9)["rdoKetaMovDi1"].Checked);
        EXPECT_EQ(P(9)["edtKetaMovDs"].Text, "60");
        EXPECT_TRUE(P(3)["spdKetaInp1Ptyp1"].Checked);
        EXPECT_FALSE(P(3)["edtKetaInp1Pmov"].Enabled);
        EXPECT_EQ(P(3)["edtKetaInp1Pmov"].Text, "0");
        EXPECT_EQ(P(3)["edtKetaInp1Haba"].Text, "500");  // an eave line's overhang entry default, 500 mm
        EXPECT_TRUE(P(13)["rdoSumiAutT1"].Checked);
        EXPECT_TRUE(P(15)["rdoTaniAutT1"].Checked);
        EXPECT_TRUE(P(19)["spdKoroAutT1"].Checked);
        EXPECT_TRUE(P(19)["spdKoroAutY1"].Checked);
        EXPECT_EQ(P(19)["edtKoroAutTL"].Text, "500");
        EXPECT_EQ(P(19)["edtKoroAutYL"].Text, "500");
        for (auto [page, edit] : {std::pair{17, "edtClimAutSpn"}, std::pair{24, "edtTaruAutSpn"},
                                  std::pair{26, "edtTaruOfsPich"}, std::pair{26, "edtTaruOfsD"},
                                  std::pair{21, "edtKeepAutSpn"}, std::pair{23, "edtKeepOfsD"},
                                  std::pair{31, "edtRoplMovD"}, std::pair{39, "edtMoveLine"},
                                  std::pair{49, "EdtRoplAut3Wdis"}})
            EXPECT_EQ(P(page)[edit].Text, "455") << edit;
        EXPECT_EQ(P(1)["edtTmpOfsD"].Text, "910");
        EXPECT_EQ(P(4)["edtRosuInp1_MoyaPichi"].Text, "910");
        EXPECT_EQ(P(41)["edtRoplAAutT"].Text, "0");
        EXPECT_FALSE(P(7)["chkTukaInpS"].Checked);
        EXPECT_FALSE(P(7)["chkTukaInpE"].Checked);
        EXPECT_EQ(P(2)["cmbKetaInpNam"].Combo.ItemIndex, 0);
    }
}

TEST_F(TTF301Test, SettingsFileValuesFillTheirPages) {
    WriteIni("[屋根環境]\r\n垂木スパン設定=1\r\n垂木スパン値=600\r\n垂木架け位置=7\r\n軒裏形状=1\r\n"
             "垂木繋ぎスパン設定=0\r\n垂木繋ぎスパン値=800\r\n[共通]\r\n横架材優先=0\r\n"
             "[入力初期ｻｲｽﾞ]\r\n垂木=12,3\r\n表示初期値=0\r\n");
    SetOpenProjectDirForTest(Folder());
    TTF301& t = Make();
    EXPECT_EQ(P(24)["edtTaruAutSpn"].Text, "600");
    EXPECT_EQ(P(26)["edtTaruOfsPich"].Text, "600");
    EXPECT_EQ(P(21)["edtKeepAutSpn"].Text, "455");  // 設定 0: the value key is not read
    EXPECT_TRUE(P(3)["spdKetaInp1Ptyp4"].Checked);
    EXPECT_TRUE(P(40)["spdRikuRosuInpPtyp4"].Checked);
    EXPECT_TRUE(P(3)["edtKetaInp1Pmov"].Enabled);
    EXPECT_TRUE(P(4)["rdoRosuInp1Ustyle2"].Checked);
    EXPECT_TRUE(P(40)["rdoRikuInpUstyle2"].Checked);
    EXPECT_TRUE(P(7)["chkTukaInpS"].Checked);
    // The input sizes are read from the second load on.
    EXPECT_EQ(t.Slot(14).Size1, -1);
    EXPECT_EQ(t.RememberSwitch(), 1);
    t.LoadRoofEnv();
    for (int slot : {14, 15, 18}) {
        EXPECT_EQ(t.Slot(slot).Size1, 12);
        EXPECT_EQ(t.Slot(slot).Size2, 3);
        EXPECT_EQ(t.Slot(slot).Size3, -1);
        EXPECT_EQ(t.Slot(slot).Size4, -1);
    }
    EXPECT_EQ(t.Slot(0).Size1, -1);
    EXPECT_EQ(t.RememberSwitch(), 0);
}

// ---------------------------------------------------------------- field handlers

TEST_F(TTF301Test, RoofThicknessFollowsTheReferenceDepths) {
    // 105·√(2·10² + 5²) / (√2·√(10² + 5²)) = 105·15 / (√2·√125) = 99.6117 (by hand).
    EXPECT_NEAR(static_cast<double>(RoofThicknessTop(105, 5, 10)), 99.6117, 1e-4);
    EXPECT_NEAR(static_cast<double>(RoofThicknessTop(105, 4, 10)), 101.3146, 1e-4);
    gRoofClearance.RoofSpec = 1;
    TTF301& t = Make();
    TPanelPage& p = P(4);
    p["edtRosuInp1Sumi"].Text = "105";
    p["edtRosuInp1Taru"].Text = "90";
    p["edtRosuInp1Bunsi"].Text = "5";
    p["edtRosuInp1Bunbo"].Text = "10";
    t.EditExited(4, "edtRosuInp1Bunsi");
    EXPECT_NEAR(std::stod(p["edtRosuInp1Ut"].Text), 99.6117, 1e-4);
    EXPECT_NEAR(std::stod(p["edtRosuInp1Dt"].Text), -9.6117, 1e-4);
    // Another roofing kind derives nothing.
    gRoofClearance.RoofSpec = 0;
    p["edtRosuInp1Ut"].Text = "89";
    t.EditExited(4, "edtRosuInp1Sumi");
    EXPECT_EQ(p["edtRosuInp1Ut"].Text, "89");
}

TEST_F(TTF301Test, LeavingAnEditNormalisesItsNumber) {
    TTF301& t = Make();
    struct TCase {
        int Page;
        const char* Edit;
        const char* Typed;
        const char* Left;
    } cases[] = {
        {4, "edtRosuInp1Hker", "1O5", "15"}, {4, "edtRosuInp1Hker", "-", "0"},
        {4, "edtRosuInp1Hker", "", "0"},     {7, "edtTukaInpTop", "123.456789", "123.4568"},
        {9, "edtKetaMovDs", "60.500", "60.5"},
    };
    for (const TCase& c : cases) {
        P(c.Page)[c.Edit].Text = c.Typed;
        t.EditExited(static_cast<uint8_t>(c.Page), c.Edit);
        EXPECT_EQ(P(c.Page)[c.Edit].Text, c.Left) << c.Typed;
    }
    EXPECT_TRUE(RoofEditKeyAccepted('c', true));
    EXPECT_FALSE(RoofEditKeyAccepted('c', false));
    EXPECT_FALSE(RoofEditKeyAccepted('\r', true));
    EXPECT_TRUE(RoofEditKeyAccepted('-', false));
}

TEST_F(TTF301Test, EaveOffsetOfTheSecondEavePage) {
    gRoofClearance.RoofSpec = 1;
    TTF301& t = Make();
    TPanelPage& p = P(34);
    p["edtKetaInp1Yofs_2"].Text = "12";
    p["edtKetaInp1Bunsi_2"].Text = "3.5";
    t.EditExited(34, "edtKetaInp1Bunsi_2");
    EXPECT_EQ(p["edtKetaInp1Yofs_2"].Text, "0");
}

TEST_F(TTF301Test, RealRafterDataNeedsShift) {
    TTF301& t = Make();
    TPanelPage& p = P(4);
    fView->Shown = true;
    p.CheckRadio("rdoRosuInp1_TFalse");
    t.ControlChanged(4, "rdoRosuInp1_TFalse", false);
    EXPECT_TRUE(p["rdoRosuInp1_TTrue"].Checked);
    p.CheckRadio("rdoRosuInp1_TFalse");
    t.ControlChanged(4, "rdoRosuInp1_TFalse", true);
    EXPECT_TRUE(p["rdoRosuInp1_TFalse"].Checked);
    EXPECT_FALSE(p["cmbRosuInp1_TZai"].Enabled);
    EXPECT_FALSE(p["edtRosuInp1_MoyaPichi"].Enabled);
    P(19)["chkKoroAut_Ga"].Checked = false;
    t.ControlChanged(19, "chkKoroAut_Ga", false);
    EXPECT_FALSE(P(19)["edtKoroAut_Ga"].Enabled);
    EXPECT_FALSE(P(19)["lblKoroAut_Ga"].Enabled);
}

// ---------------------------------------------------------------- page switch and placement

TEST_F(TTF301Test, ClientHeightIsThePageWithTheRowAndTheProperties) {
    TTF301& t = Make();
    const int32_t page = P(4).Height;
    t.ShowPage(4, nullptr, 1);
    EXPECT_EQ(fView->ClientH, page + TTF301::cBarHeight);
    EXPECT_EQ(fView->ClientW, P(4).Width);
    EXPECT_TRUE(t.BarShown());
    t.ShowPage(4, nullptr, 2);
    EXPECT_EQ(fView->ClientH, page);
    EXPECT_FALSE(t.BarShown());
    const std::vector<std::string> lines = {"部材,隅木", "長さ,1820", "高さ,3000"};
    t.ShowPage(4, &lines, 1);
    EXPECT_EQ(fView->ClientH, page + TTF301::cBarHeight + 3 * TTF301::cPropertyRowHeight + 6);
    try {
        t.ShowPage(50, nullptr, 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "PanelTypeが不正");
    }
    EXPECT_EQ(t.CurrentPage(), 4);
}

TEST_F(TTF301Test, PlacementBesideThePoint) {
    TTF301& t = Make();
    t.PlacePanel(500, 400, 0);
    EXPECT_EQ(fView->Left, 530);
    EXPECT_EQ(fView->Top, 250);
    t.PlacePanel(1800, 400, 0);
    EXPECT_EQ(fView->Left + 400, 1770);
    t.PlacePanel(10, 10, 0);
    EXPECT_EQ(fView->Top, 0);
    t.PlacePanel(900, 500, 4);  // the centre on the point
    EXPECT_EQ(fView->Left, 700);
    EXPECT_EQ(fView->Top, 350);
    t.SetPinned(true);
    t.PlacePanel(100, 900, 0);
    EXPECT_EQ(fView->Left, 700);
    EXPECT_EQ(fView->Top, 350);
}

TEST_F(TTF301Test, TypedSizesBecomeMasterRowsAndBadNamesAreRefused) {
    TTF301& t = Make();
    t.ShowPage(7, nullptr, 1);
    TComboState& w = P(7)["cmbTukaInpW"].Combo;
    w.Select(-1);
    w.Text = "1,5";
    EXPECT_FALSE(t.btnOkClick());
    EXPECT_EQ(fDialogs.LastText(), "寸法にカンマ、引用符、改行は使えません。");
    EXPECT_EQ(gMastSet->GetSheet(1).IndexOfName("1,5"), -1);
    w.Text = " ";
    EXPECT_FALSE(t.btnOkClick());
    EXPECT_EQ(fDialogs.LastText(), "寸法が入力されていません。");
    w.Text = "150";
    EXPECT_TRUE(t.btnOkClick());
    const TMastSheet& s1 = gMastSet->GetSheet(1);
    const Integer code = s1.IndexOfName("150");
    ASSERT_GE(code, 0);
    EXPECT_EQ(s1.Rows.Get(s1.IndexOfCode(code))->Usage[7], 2);
    EXPECT_EQ(w.ItemIndex, -1);
    EXPECT_EQ(w.Text, "150");
}

// ---------------------------------------------------------------- readers

TEST_F(TTF301Test, EavePositionTravelsAsTypeAndOffset) {
    TTF301& t = Make();
    struct TCase {
        int Button;
        uint8_t Type;
        double X, Y;
    } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 4500}, {3, 0, 0, 4500}, {4, 0, 4500, 0}};
    for (const TCase& c : cases) {
        fView->Script.push_back({[&](TTF301& f) {
                                     TPanelPage& p = f.Page(3);
                                     for (int i = 1; i <= 4; ++i) p["spdKetaInp1Ptyp" + std::to_string(i)].Checked = false;
                                     p["spdKetaInp1Ptyp" + std::to_string(c.Button)].Checked = true;
                                     f.ControlChanged(3, "spdKetaInp1Ptyp" + std::to_string(c.Button), false);
                                     p["edtKetaInp1Pmov"].Text = "45";
                                 },
                                 true});
        TKetaInp1Values v;
        ASSERT_TRUE(t.ReadKetaInp1(At("桁の入力"), v));
        EXPECT_EQ(v.PositionType, c.Type) << c.Button;
        EXPECT_EQ(v.OffsetX, c.X);
        EXPECT_EQ(v.OffsetY, c.Y);
        EXPECT_EQ(v.SlopeNum, 400);
        EXPECT_EQ(v.SlopeDen, 1000);
        EXPECT_EQ(v.Name, "軒桁線");
        EXPECT_EQ(v.Width, 50000);  // 出幅 500 mm untouched
    }
    // Re-read: the last values without showing the page.
    const int shown = fView->Modals;
    TPanelCall again = At("桁の入力");
    again.Silent = true;
    TKetaInp1Values v;
    ASSERT_TRUE(t.ReadKetaInp1(again, v));
    EXPECT_EQ(fView->Modals, shown);
    EXPECT_EQ(v.OffsetX, 4500);
    // Cancel leaves the values as passed.
    TKetaInp1Values keep;
    keep.Height = 123;
    EXPECT_FALSE(t.ReadKetaInp1(At("桁の入力"), keep));
    EXPECT_EQ(keep.Height, 123);
}

TEST_F(TTF301Test, StoredEaveLineShowsItsOffset) {
    TTF301& t = Make();
    TKetaInp1Values v;
    v.Change = true;
    v.PositionType = 0;
    v.OffsetY = 3000;
    v.SlopeNum = 500;
    v.SlopeDen = 1000;
    fView->Script.push_back({nullptr, false});
    EXPECT_FALSE(t.ReadKetaInp1(At("桁の変更"), v));
    EXPECT_EQ(P(3)["edtKetaInp1Pmov"].Text, "0");
    EXPECT_EQ(P(3)["edtKetaInp1Bunsi"].Text, "5");
    EXPECT_FALSE(P(3)["edtKetaInp1Pmov"].Enabled);
}

TEST_F(TTF301Test, AnEaveNumeratorWithTextIsReadLeniently) {
    WriteIni("[屋根環境]\r\n勾配 １ ： 分子=4寸\r\n");
    SetOpenProjectDirForTest(Folder());
    gRoofClearance.RoofSpec = 1;
    TTF301& t = Make();
    fView->Script.push_back({nullptr, true});
    TKetaInp1Values v;
    EXPECT_NO_THROW(EXPECT_TRUE(t.ReadKetaInp1(At("桁の入力"), v)));
    EXPECT_EQ(v.SlopeNum, 400);
}

TEST_F(TTF301Test, ModelessMemberPageAndItsReadBack) {
    TTF301& t = Make();
    TPanelCall show = At("隅木の入力");
    show.Mode = cPanelModeShow;
    TRoofMemberInputValues v;
    v.Offsets = true;
    EXPECT_FALSE(t.ReadSumiInp(show, v));
    EXPECT_EQ(fView->NonModals, 1);
    EXPECT_EQ(fView->Modals, 0);
    EXPECT_TRUE(fView->Shown);
    EXPECT_FALSE(t.BarShown());
    // The user types while the command runs; the command reads back.
    P(14)["edtSumiInpX"].Text = "12.5";
    P(14).CheckRadio("rdoSumiInpKesyo3");
    TPanelCall back = At("隅木の入力");
    back.Mode = cPanelModeReadBack;
    ASSERT_TRUE(t.ReadSumiInp(back, v));
    EXPECT_EQ(v.StartX, 1250);
    EXPECT_EQ(v.Finish, 3);
    TPanelCall silent = At("隅木の入力");
    silent.Silent = true;
    v.StartX = 0;
    ASSERT_TRUE(t.ReadSumiInp(silent, v));
    EXPECT_EQ(v.StartX, 1250);
    // The command's end hides the panel; a page not showing reads nothing.
    t.HidePanel();
    EXPECT_FALSE(fView->Shown);
    EXPECT_FALSE(t.ReadSumiInp(back, v));
}

TEST_F(TTF301Test, NoPanelRaises) {
    TTF301& t = Make();
    TScopedGlobal<bool> gone(gTF301Exists, false);
    TKetaInpValues v;
    try {
        t.ReadKetaInp(At("桁の入力"), v);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TTF301のｲﾝｽﾀﾝｽが無い");
    }
    EXPECT_EQ(fView->Modals, 0);
}

TEST_F(TTF301Test, RafterAndSheathingPages) {
    TTF301& t = Make();
    // 垂木の均等割 with 本数 4 gives 400.
    fView->Script.push_back({[](TTF301& f) { f.Page(26)["edtTaruOfsH"].Text = "4"; }, true});
    TTaruOfsValues ofs;
    ASSERT_TRUE(t.ReadTaruOfs(At("垂木の均等割"), ofs));
    EXPECT_EQ(ofs.Value, 400);
    EXPECT_TRUE(P(26)["pnlTaruOfs_2"].Visible);
    EXPECT_FALSE(P(26)["pnlTaruOfs_1"].Visible);
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadTaruOfs(At("ケラバ横垂木自動配置"), ofs));
    EXPECT_EQ(P(26)["lblTaruOfsD"].Caption, "ピッチ");
    EXPECT_EQ(ofs.Value, 45500);

    // Barge cut without the base member: 5 whatever is checked.
    TKerabaCutValues cut;
    cut.WithBase = false;
    P(48).CheckRadio("rbKerabaCut_Bt2");
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadKerabaCut(At("ケラバカット"), cut));
    EXPECT_EQ(cut.BaseMember, 5);
    cut.WithBase = true;
    cut.BaseMember = 2;
    cut.Roofing = 1;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadKerabaCut(At("ケラバカット"), cut));
    EXPECT_EQ(cut.BaseMember, 2);
    EXPECT_EQ(cut.Roofing, 1);
    EXPECT_EQ(P(48)["rbKerabaCut_Yt1"].Caption, "化粧スレート");

    // Horizontal-only sheathing: 横割付 from the eave side.
    TRoplAutValues rop;
    rop.HorizontalOnly = true;
    P(30).CheckRadio("rdoRoplAut2Dir2");
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadRoplAut2(At("野地合板割付"), rop));
    EXPECT_EQ(rop.Kind, 1);
    EXPECT_EQ(rop.Direction, 0);
    EXPECT_FALSE(P(30)["rdoRoplAut2Vie1"].Enabled);

    // Fascia unticked: its values stay, its slot is not stored.
    TTaruAutValues aut;
    aut.Fascia.Material = 77;
    fView->Script.push_back({[](TTF301& f) { f.Page(24)["chkTaruAutN"].Checked = false; }, true});
    ASSERT_TRUE(t.ReadTaruAut(At("垂木の入力"), aut));
    EXPECT_EQ(aut.Fascia.Material, 77);
    EXPECT_EQ(aut.WithFascia, 0);
    EXPECT_EQ(t.Slot(16).Size1, -1);
    EXPECT_EQ(aut.Pitch, 45500);
}

TEST_F(TTF301Test, RememberedSectionComesBackOnTheNextInput) {
    TTF301& t = Make();
    fView->Script.push_back({[](TTF301& f) {
                                 TPanelPage& p = f.Page(25);
                                 p["cmbTaruInpZai"].Combo.Select(p["cmbTaruInpZai"].Combo.Items.IndexOf("米松"));
                                 f.ControlChanged(25, "cmbTaruInpZai", false);
                                 p["cmbTaruInpTou"].Combo.Select(0);
                                 p["cmbTaruInpH"].Combo.Select(1);
                             },
                             true});
    TTaruInpValues v;
    ASSERT_TRUE(t.ReadTaruInp(At("垂木の入力"), v));
    EXPECT_EQ(v.Rafter.Material, 11);
    EXPECT_EQ(v.Rafter.WidthCode, 1);
    EXPECT_EQ(v.Rafter.Width, 4500);
    EXPECT_EQ(v.Rafter.HeightCode, 2);
    EXPECT_EQ(v.Rafter.Height, 10500);
    EXPECT_EQ(t.Slot(18).Size1, 11);
    EXPECT_EQ(t.Slot(18).Size3, 2);
    t.RememberSection(18, 10, 1, 1, -1);
    t.Slot(18).Size4 = 3;
    t.RememberSection(18, 10, 1, 1, -1);
    EXPECT_EQ(t.Slot(18).Size4, 3);
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadTaruInp(At("垂木の入力"), v));
    EXPECT_EQ(v.Rafter.Material, 10);
    EXPECT_EQ(v.Rafter.HeightCode, 1);
}

TEST_F(TTF301Test, RoofBodyChangeEditsOnlyTheCalculationGroup) {
    TTF301& t = Make();
    TRosuInp1Values v;
    v.NewBody = false;
    v.SlopeNum = 400;
    v.SlopeDen = 1000;
    v.SoffitShape = 1;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の変更構造計算値"), v));
    EXPECT_FALSE(P(4)["edtRosuInp1Ut"].Enabled);
    EXPECT_TRUE(P(4)["cmbRosuInp1_RosuKouM"].Enabled);
    EXPECT_EQ(v.ThickTop, 8900);
    EXPECT_EQ(v.ThickBottom, 13100);
    EXPECT_EQ(v.HipGableVerge, 75000);
    EXPECT_EQ(v.SoffitShape, 1);
    EXPECT_EQ(v.Calc.Diaphragm, -1);
    v.NewBody = true;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の入力"), v));
    EXPECT_TRUE(P(4)["edtRosuInp1Ut"].Enabled);
}

TEST_F(TTF301Test, LinePagesReturnTheirChoice) {
    TTF301& t = Make();
    TMoveLineValues m;
    fView->Script.push_back({[](TTF301& f) { f.Page(39).CheckRadio("rdoMoveLine_LB"); }, true});
    ASSERT_TRUE(t.ReadMoveLine(At("棟線の移動"), m));
    EXPECT_EQ(P(39)["rdoMoveLine_LB"].Caption, "下方向");
    EXPECT_EQ(m.Direction, 1);
    m.Horizontal = true;
    fView->Script.push_back({[](TTF301& f) { f.Page(39).CheckRadio("rdoMoveLine_RT"); }, true});
    ASSERT_TRUE(t.ReadMoveLine(At("棟線の移動"), m));
    EXPECT_EQ(P(39)["rdoMoveLine_RT"].Caption, "右方向");
    EXPECT_EQ(m.Direction, 0);
    EXPECT_EQ(m.Distance, 45500);

    TRoliChgValues r;
    r.Length = 182000;
    r.Kind = 3;
    fView->Script.push_back({[](TTF301& f) { f.Page(6)["edtRoliChg_Long"].Text = "1"; }, true});
    ASSERT_TRUE(t.ReadRoliChg(At("屋根線の変更"), r));
    EXPECT_EQ(r.Kind, 3);
    EXPECT_EQ(r.Length, 182000);
    // No re-read flag: a silent call shows the page all the same.
    TPanelCall silent = At("屋根線の変更");
    silent.Silent = true;
    const int shown = fView->Modals;
    t.ReadRoliChg(silent, r);
    EXPECT_EQ(fView->Modals, shown + 1);
}

TEST(TScriptedRoofPanel, AnswersInOrderAndRereadsTheLast) {
    TScriptedRoofPanel panel;
    TKetaMovValues v;
    v.Side = 1;
    v.Distance = 6000;
    panel.Queue(v);
    panel.QueueCancel();
    TKetaMovValues got;
    EXPECT_TRUE(panel.ReadKetaMov(At("桁の移動"), got));
    EXPECT_EQ(got.Distance, 6000);
    TKetaMovValues kept;
    EXPECT_FALSE(panel.ReadKetaMov(At("桁の移動"), kept));
    EXPECT_EQ(kept.Distance, 0);
    TPanelCall silent = At("桁の移動");
    silent.Silent = true;
    EXPECT_TRUE(panel.ReadKetaMov(silent, kept));
    EXPECT_EQ(kept.Side, 1);
    EXPECT_EQ(panel.Calls.size(), 3u);
}

}  // namespace

namespace {

TEST_F(TTF301Test, RafterStopsReturnOnlyTheTickedDirections) {
    TTF301& t = Make();
    TKoroAutValues v;
    v.VerticalLength = 11;
    v.HorizontalLength = 22;
    P(19)["chkKoroAutT"].Checked = false;
    P(19)["chkKoroAutY"].Checked = false;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadKoroAut(At("転止の入力"), v));
    EXPECT_EQ(v.Vertical, 0);
    EXPECT_EQ(v.Horizontal, 0);
    EXPECT_EQ(v.VerticalLength, 11);
    EXPECT_EQ(v.HorizontalLength, 22);
    EXPECT_FALSE(P(19)["edtKoroAutTL"].Enabled);
    EXPECT_TRUE(P(19)["chkKoroAutT"].Enabled);
    // Ticked, against a rafter: the placement and its length come back.
    P(19)["chkKoroAutT"].Checked = true;
    fView->Script.push_back({[](TTF301& f) {
                                 f.Page(19)["spdKoroAutT2"].Checked = true;
                                 f.ControlChanged(19, "spdKoroAutT2", false);
                                 f.Page(19)["edtKoroAutTL"].Text = "450";
                             },
                             true});
    ASSERT_TRUE(t.ReadKoroAut(At("転止の入力"), v));
    EXPECT_EQ(v.Vertical, cRoofYes);
    EXPECT_EQ(v.VerticalPlace, 1);
    EXPECT_EQ(v.VerticalLength, 45000);
    EXPECT_FALSE(P(19)["spdKoroAutT1"].Checked);
}

TEST_F(TTF301Test, AutomaticFramingRemembersItsFiveSections) {
    TTF301& t = Make();
    fView->Script.push_back({[](TTF301& f) {
                                 TPanelPage& p = f.Page(37);
                                 p["cmbAuto_SumiH"].Combo.Select(1);
                             },
                             true});
    TBuzaiAutoValues v;
    ASSERT_TRUE(t.ReadBuzaiAuto(At("部材自動配置"), v));
    EXPECT_EQ(v.Hip.HeightCode, 2);
    EXPECT_EQ(v.Hip.Height, 10500);
    EXPECT_EQ(v.Strut.Material, 10);
    EXPECT_EQ(t.Slot(26).Size3, 2);
    EXPECT_EQ(t.Slot(23).Size1, 10);
}

TEST_F(TTF301Test, FlatRoofPositionAndParapet) {
    TTF301& t = Make();
    fView->Script.push_back({[](TTF301& f) {
                                 TPanelPage& p = f.Page(40);
                                 for (int i = 1; i <= 4; ++i) p["spdRikuRosuInpPtyp" + std::to_string(i)].Checked = i == 3;
                                 f.ControlChanged(40, "spdRikuRosuInpPtyp3", false);
                                 p["edtRikuRosuInpPMov"].Text = "30";
                                 p["chkRikuRosuInpP"].Checked = true;
                                 f.ControlChanged(40, "chkRikuRosuInpP", false);
                                 p["edtRikuRosuInpPTop"].Text = "600";
                                 p.CheckRadio("rdoRikuInpTyp2");
                                 f.ControlChanged(40, "rdoRikuInpTyp2", false);
                             },
                             true});
    TRikuRosuValues v;
    ASSERT_TRUE(t.ReadRikuRosu(At("陸屋根の入力"), v));
    EXPECT_EQ(v.PositionType, 0);
    EXPECT_EQ(v.OffsetY, 3000);
    EXPECT_EQ(v.OffsetX, 0);
    EXPECT_EQ(v.Parapet, cRoofYes);
    EXPECT_EQ(v.ParapetTop, 60000);
    EXPECT_EQ(v.Vertical, 0);
    EXPECT_EQ(P(40)["rdoRikuInpFlg1"].Caption, "上");
    EXPECT_EQ(v.ThickTop, 8900);
    EXPECT_TRUE(P(40)["edtRikuRosuInpPTop"].Enabled);
}

}  // namespace

namespace {

TEST_F(TTF301Test, SheathingPatternNamesAreBuiltOncePerPanel) {
    TScopedGlobal<TRoplPatternSet> kept(gRoplPatterns);
    gRoplPatterns = TRoplPatternSet{};
    gRoplPatterns.Count = 2;
    gRoplPatterns.Patterns[0].Name.set("標準");
    gRoplPatterns.Patterns[1].Name.set("瓦用");
    gRoplPatterns.Patterns[0].Switches[reRidge] = 1;
    gRoplPatterns.Patterns[0].Clearances[reRidge] = 1500;
    TTF301& t = Make();
    t.ShowPage(41, nullptr, 1);
    const TComboState& names = P(41)["cmbRoplAAutClrNam"].Combo;
    ASSERT_EQ(names.Items.Count(), 2);
    EXPECT_EQ(names.Items[1], "瓦用");
    EXPECT_EQ(names.ItemIndex, 0);
    EXPECT_TRUE(P(41)["RdoRoplAAutClr3_2"].Checked);
    EXPECT_TRUE(P(41)["RdoRoplAAutClr1_1"].Checked);
    EXPECT_EQ(P(41)["EdtRoplAAutClr3"].Text, "15");
    gRoplPatterns.Patterns[1].Name.set("変更後");
    EXPECT_EQ(BuildRoplPatternNames()[1], "瓦用");
}

}  // namespace

namespace {

TEST_F(TTF301Test, MemberListButtons) {
    TTF301& t = Make();
    t.ShowPage(24, nullptr, 1);
    t.btnMastDataAddClick(24, "btnTaruAutTMast", true);
    EXPECT_EQ(fDialogs.LastText(), "この機能はまだ使用できません。");
    EXPECT_FALSE(P(24)["btnTaruAutTMast"].Checked);
    std::vector<int> opened;
    int closed = 0;
    t.OpenMemberList = [&](int Kind, int32_t, int32_t) { opened.push_back(Kind); };
    t.CloseMemberList = [&] { ++closed; };
    t.btnMastDataAddClick(24, "btnTaruAutTMast", true);
    t.btnMastDataAddClick(24, "btnTaruAutNMast", true);
    EXPECT_EQ(opened, (std::vector<int>{13, 14}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(P(24)["btnTaruAutTMast"].Checked);
    EXPECT_TRUE(P(24)["btnTaruAutNMast"].Checked);
    // The next page switch pops every member list button up.
    t.ShowPage(25, nullptr, 1);
    EXPECT_FALSE(P(24)["btnTaruAutNMast"].Checked);
}

}  // namespace

namespace {

// One level record "2FL" 5 mm above its storey and one eave line seated on
// the outer face of its beam, raised 30 and shifted 50, slope 4 / 10.
void RoofModel() {
    ClearBuildingModel();
    BuildingModel& m = Model();
    m.Grids.SetCapacity(1);
    m.Grids.SetCount(1);
    TGridRec g{};
    g.Kind = 1;
    g.Name.set("2FL");
    g.Z = 500;
    m.Grids[1] = g;
    m.Keta.SetCapacity(1);
    m.Keta.SetCount(1);
    TKetaRec k{};
    k.PosType = 1;
    k.PosOffset[0] = 5000;
    k.PosOffset[1] = 3000;
    k.SlopeNum = 400;
    k.SlopeDen = 1000;
    m.Keta[1] = k;
}

TEST_F(TTF301Test, RoofHeightUnderTheEaveSeat) {
    RoofModel();
    RoofHeightProbeRec probe;
    probe.Chosen = 1;
    probe.Height[1] = 300000;
    probe.KetaRec[1] = 1;
    probe.GridRec[1] = 1;
    // 300000 − 10500/2·0.4 − 3000 − 5000·0.4 − 500 = 292400 (by hand).
    EXPECT_DOUBLE_EQ(RoofAdjustedHeight(Model(), probe, 10500), 292400);
    probe.KetaRec[1] = 0;
    probe.GridRec[1] = 0;
    EXPECT_DOUBLE_EQ(RoofAdjustedHeight(Model(), probe, 10500), 300000);
    ClearBuildingModel();
}

// A width chosen after the page was read takes the top from the building the
// page was read for, not from the open one.
TEST_F(TTF301Test, WidthChangeReadsTheBuildingOfThePage) {
    RoofModel();  // the open building: level 2FL at 500
    BuildingModel handed;
    TGridRec g{};
    g.Kind = 1;
    g.Name.set("2FL");
    g.Z = 800;
    handed.Grids.Append(g);
    TTF301& t = Make();
    TRidgeInputValues v;
    v.InputGridRec = 1;
    v.PanelProbe.Height[0] = 250000;
    v.PanelProbe.GridRec[0] = 1;
    std::string shown;
    fView->Script.push_back({[&shown](TTF301& f) {
                                 f.Page(11)["cmbMuneInpW"].Combo.Text = "105";
                                 f.ControlChanged(11, "cmbMuneInpW", false);
                                 shown = f.Page(11)["edtMuneInpZ"].Text;
                             },
                             true});
    t.ReadMuneInp(handed, At("棟木の入力"), v);
    EXPECT_EQ(shown, "2492");  // (250000 − 800) / 100
    ClearBuildingModel();
}

TEST_F(TTF301Test, RidgeTopFromTheEditOrFromTheRoof) {
    RoofModel();
    TTF301& t = Make();
    TRidgeInputValues v;
    v.InputGridRec = 1;
    v.ShownProbe.Height[0] = 250000;
    v.ShownProbe.GridRec[0] = 1;
    v.Text = "x";
    fView->Script.push_back({[](TTF301& f) { f.Page(11)["edtMuneInpZ"].Text = "2400"; }, true});
    ASSERT_TRUE(t.ReadMuneInp(Model(), At("棟木の入力"), v));
    EXPECT_EQ(P(11)["lblMuneInpZ"].Caption, "2FL(上端)");
    EXPECT_EQ(v.Section.Width, 10500);
    EXPECT_EQ(v.Top, 500 + 240000);
    EXPECT_TRUE(v.Text.empty());
    EXPECT_EQ(t.Slot(2).Size2, 2);
    EXPECT_FALSE(P(11)["chkMuneInpRZ"].Visible);
    // The top shown is the roof height at the point for the width chosen.
    v.RoofHeightSwitch = true;
    fView->Script.push_back({[](TTF301& f) {
                                 EXPECT_EQ(f.Page(11)["edtMuneInpZ"].Text, "2495");
                                 f.Page(11)["chkMuneInpRZ"].Checked = true;
                                 f.Page(11)["edtMuneInpZ"].Text = "1";
                             },
                             true});
    ASSERT_TRUE(t.ReadMuneInp(Model(), At("棟木の入力"), v));
    EXPECT_EQ(v.Top, 500 + 249500);
    EXPECT_EQ(P(11)["edtMuneInpZ"].Width, 70);
    // A purlin change sets the caller's extra height to 0 even on cancel.
    TRidgeInputValues purlin;
    purlin.Extra = 777;
    fView->Script.push_back({nullptr, false});
    EXPECT_FALSE(t.ReadMoyaInp(Model(), At("母屋の変更"), purlin));
    EXPECT_EQ(purlin.Extra, 0);
    fView->Script.push_back({[](TTF301& f) { f.Page(12)["edtMoyaInpPlus"].Text = "10"; }, true});
    purlin.InputGridRec = 1;
    ASSERT_TRUE(t.ReadMoyaInp(Model(), At("母屋の入力"), purlin));
    EXPECT_EQ(purlin.Extra, 1000);
    EXPECT_EQ(purlin.ExtraCopy, 1000);
    EXPECT_EQ(purlin.Top, 500 + 0 + 1000);
    ClearBuildingModel();
}

}  // namespace

namespace {

TEST_F(TTF301Test, ClimbingBeamReReadGivesThePassedTopsRounded) {
    RoofModel();
    BuildingModel& built = Model();
    TTF301& t = Make();
    TClimInputValues v;
    v.StartGridRec = 1;
    v.StartTop = 123456.789;
    v.EndTop = 200000;
    TPanelCall silent = At("登り梁の入力");
    silent.Silent = true;
    {
        // Another document open: the labels name the levels of the building handed in.
        TScopedModel open;
        ASSERT_TRUE(t.ReadClimInp(built, silent, v));
    }
    EXPECT_EQ(fView->Modals, 0);
    EXPECT_DOUBLE_EQ(v.StartTop, 123456.79);
    EXPECT_EQ(v.EndTop, 200000);
    EXPECT_EQ(P(18)["lblClimInp_Sz"].Caption, "始点2FL(上端)");
    EXPECT_EQ(P(18)["lblClimInp_Ez"].Caption, "終点(上端)");
    ClearBuildingModel();
}

}  // namespace

namespace {

// 1FL and 2FL (kind 1) and a beam-top level 300 below 2FL (kind 0).
void StoreyModel() {
    ClearBuildingModel();
    BuildingModel& m = Model();
    m.LevelHeights[1] = 0;
    m.LevelHeights[2] = 290000;
    m.Grids.SetCapacity(3);
    m.Grids.SetCount(3);
    const std::tuple<uint8_t, const char*, uint8_t, double> rows[] = {
        {1, "1FL", 1, 0}, {1, "2FL", 2, 0}, {0, "2F梁天", 2, -30000}};
    for (int i = 0; i < 3; ++i) {
        TGridRec g{};
        g.Kind = std::get<0>(rows[i]);
        g.Name.set(std::get<1>(rows[i]));
        g.Floor = std::get<2>(rows[i]);
        g.Z = std::get<3>(rows[i]);
        m.Grids[i + 1] = g;
    }
}

TEST_F(TTF301Test, StrutPageFromTheBaseLevel) {
    StoreyModel();
    TTF301& t = Make();
    TStrutInputValues v;
    v.InputGridRec = 3;
    v.TopGridRec = 2;
    v.ExtendAllowed = true;
    v.Probe.Height[0] = 100000;
    fView->Script.push_back({[](TTF301& f) {
                                 TPanelPage& p = f.Page(7);
                                 // The probe is raised by the input level less the base: 1000 − 300 = 700.
                                 EXPECT_EQ(p["edtTukaInpTop"].Text, "700");
                                 EXPECT_EQ(p["edtTukaInpBtm"].Text, "-300");
                                 EXPECT_EQ(p["lblTukaInpFlrS"].Caption, "2FL");
                                 EXPECT_EQ(p["cmbTukaInpFlr"].Combo.Items.Count(), 2);
                                 p["edtTukaInpTop"].Text = "650";
                             },
                             true});
    ASSERT_TRUE(t.ShowRoofPanelPage(Model(), At("小屋束の入力"), v));
    EXPECT_EQ(v.Top, 65000);
    EXPECT_EQ(v.TopStorey, 2);
    EXPECT_EQ(v.Bottom, -30000);
    EXPECT_EQ(v.ExtendToRoof, 0);
    // Extended to the roof: the raised probe for the width chosen, whole x100.
    fView->Script.push_back({[](TTF301& f) { f.Page(7)["chkTukaInpERof"].Checked = true; }, true});
    ASSERT_TRUE(t.ShowRoofPanelPage(Model(), At("小屋束の入力"), v));
    EXPECT_EQ(v.Top, 70000);
    EXPECT_EQ(v.ExtendToRoof, 1);
    // Not allowed: the edit, whatever the box says.
    v.ExtendAllowed = false;
    fView->Script.push_back({[](TTF301& f) { f.Page(7)["edtTukaInpTop"].Text = "600"; }, true});
    ASSERT_TRUE(t.ShowRoofPanelPage(Model(), At("小屋束の入力"), v));
    EXPECT_EQ(v.Top, 60000);
    EXPECT_EQ(v.FinishKind, 0);
    ClearBuildingModel();
}

}  // namespace

namespace {

TEST_F(TTF301Test, HipChangeShowsItsPropertyLines) {
    TTF301& t = Make();
    TPanelCall call = At("隅木の変更");
    call.PropertyLines = {"部材,隅木1", "長さ,2730"};
    TRoofMemberInputValues v;
    v.Finish = 3;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadSumiChg(call, v));
    EXPECT_EQ(t.PropertyRows().size(), 2u);
    EXPECT_EQ(fView->ClientH, P(14).Height + TTF301::cBarHeight + 2 * TTF301::cPropertyRowHeight + 6);
    EXPECT_EQ(v.Finish, 3);
    EXPECT_EQ(v.StartX, 0);
}


// ---------------------------------------------------------------- the roof face's stored calculation codes

// The roof face's change page (屋根面の変更構造計算値) shows the face's
// calculation codes; a code no line carries (one past the last row of a
// master edited to fewer rows, 999, the largest integer) shows blank, said
// as 「番号N（一覧にない番号です）」, and its OK gives it back unchanged,
// twice over, instead of -1 over it. -1 is "none": blank, nothing said.
// The diaphragm, the one combo the page shows, stores a line chosen after.
TEST_F(TTF301Test, RoofFaceChangeKeepsAStoredCodeNoLineCarries) {
    using TList = std::unique_ptr<TList_MastGeneral>;
    auto general = [](Integer First, std::initializer_list<std::pair<const char*, Integer>> Rows, int Field) {
        auto list = std::make_unique<TList_MastGeneral>();
        list->NextCode = First;
        for (const auto& [n, v] : Rows) {
            TMastGeneral r;
            r.Name = n;
            r.Ints[static_cast<size_t>(Field)] = v;
            list->Append(r);
        }
        return list;
    };
    // Dead loads 10 瓦 and 11 スレート (roof, part 0), 12 もや荷重 (part 8);
    // diaphragms 30 (floor, part 0) and 31 (roof, part 1); roofing 0 and 1;
    // eave and purlin joints 0 and 1.
    TScopedGlobal<TList> loads(gMastEtcKajyu, general(10, {{"瓦", 0}, {"スレート", 0}, {"もや荷重", 8}}, 1));
    TScopedGlobal<TList> diaphragms(gMastBaiFlplKoumen, general(30, {{"床合板", 0}, {"屋根合板", 1}}, 2));
    TScopedGlobal<TList> roofing(gMastRosuFuki, general(0, {{"瓦", 0}, {"金属板", 0}}, 0));
    TScopedGlobal<TList> joints(gMastTaruKetaSetu, general(0, {{"ひねり金物", 0}, {"くら金物", 0}}, 0));
    TTF301& t = Make();
    struct TField {
        const char* Combo;
        int32_t TRoofCalcValues::*Code;
        int32_t Listed;
        int32_t Past;  // one past the master's last row
    };
    const TField fields[] = {
        {"cmbRosuInp1_RosuSiage", &TRoofCalcValues::RoofFinish, 11, 13},
        {"cmbRosuInp1_Moya", &TRoofCalcValues::PurlinLoad, 12, 13},
        {"cmbRosuInp1_RosuKouM", &TRoofCalcValues::Diaphragm, 31, 32},
        {"cmbRosuInp1_RosuFuki", &TRoofCalcValues::RoofingMaterial, 1, 2},
        {"cmbRosuInp1_NokiSetu", &TRoofCalcValues::EaveJoint, 1, 2},
        {"cmbRosuInp1_MoyaSetu", &TRoofCalcValues::PurlinJoint, 0, 2},
    };
    auto listedFace = [&fields] {
        TRosuInp1Values v;
        v.NewBody = false;
        for (const TField& f : fields) v.Calc.*f.Code = f.Listed;
        return v;
    };
    for (const TField& f : fields) {
        for (const int32_t code : {f.Listed, f.Past, int32_t{999}, int32_t{2147483647}, int32_t{-1}}) {
            SCOPED_TRACE(std::string(f.Combo) + " " + std::to_string(code));
            TRosuInp1Values v = listedFace();
            v.Calc.*f.Code = code;
            const bool listed = code == f.Listed;
            for (int shown = 0; shown < 2; ++shown) {
                fView->Script.push_back({[&](TTF301& F) {
                                             const TPanelControl& c = F.Page(4)[f.Combo];
                                             EXPECT_EQ(c.Combo.ItemIndex >= 0, listed);
                                             const std::string said =
                                                 listed || code == -1 ? ""
                                                                      : "番号" + std::to_string(code) + "（一覧にない番号です）";
                                             EXPECT_EQ(c.NotSelectedText, said);
                                         },
                                         true});
                ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の変更構造計算値"), v));
                EXPECT_EQ(v.Calc.*f.Code, code);
                for (const TField& g : fields) {
                    if (&g != &f) {
                        EXPECT_EQ(v.Calc.*g.Code, g.Listed) << g.Combo;
                    }
                }
            }
        }
    }
    // A line chosen in the window stores its code, and its words go.
    TRosuInp1Values v = listedFace();
    v.Calc.Diaphragm = 999;
    fView->Script.push_back({[](TTF301& F) {
                                 TComboState& c = F.Page(4)["cmbRosuInp1_RosuKouM"].Combo;
                                 ASSERT_EQ(c.Items.Count(), 1);
                                 c.Select(0);
                                 F.ComboChanged(4, "cmbRosuInp1_RosuKouM");
                                 EXPECT_EQ(F.Page(4)["cmbRosuInp1_RosuKouM"].NotSelectedText, "");
                             },
                             true});
    ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の変更構造計算値"), v));
    EXPECT_EQ(v.Calc.Diaphragm, 31);
    // A new face after a change: nothing kept from that showing.
    v = listedFace();
    v.Calc.Diaphragm = 999;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の変更構造計算値"), v));
    v.NewBody = true;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(t.ReadRosuInp1(At("屋根面の入力"), v));
    EXPECT_EQ(v.Calc.Diaphragm, -1);
}

// A roof file another program wrote can hold any byte for an eave line's
// kind (seven names, 0..6) and a roof line's kind (fourteen, 0..13). On
// 桁の変更 and 屋根線種の変更 such a kind shows blank and said, and OK keeps
// it (with the eave line's stored name) until a line is chosen; before, the
// eave page read back kind 0 with an empty name and the roof-line page 0.
TEST_F(TTF301Test, EaveAndRoofLineKindsNoLineCarriesComeBackAsStored) {
    TTF301& t = Make();
    struct TPage {
        uint8_t Page;
        const char* Combo;
        int Lines;
        std::function<int(uint8_t Kind)> Run;  // the kind read back
    };
    std::string name;
    const TPage pages[] = {
        {3, "cmbKetaInp1Nam", 7,
         [&](uint8_t Kind) {
             TKetaInp1Values v;
             v.Change = true;
             v.Name = "桁線Ａ";
             v.NameIndex = Kind;
             EXPECT_TRUE(t.ReadKetaInp1(At("桁の変更"), v));
             name = v.Name;
             return int{v.NameIndex};
         }},
        {6, "cmbRoliChg_Typ", 14,
         [&](uint8_t Kind) {
             TRoliChgValues v;
             v.Kind = Kind;
             EXPECT_TRUE(t.ReadRoliChg(At("屋根線種の変更"), v));
             return int{v.Kind};
         }},
    };
    for (const TPage& g : pages) {
        // The last line, the next kind, a middling byte and the largest.
        for (const int kind : {g.Lines - 1, g.Lines, 99, 255}) {
            const bool listed = kind < g.Lines;
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(g.Combo) + " " + std::to_string(kind) + " showing " + std::to_string(shown));
                fView->Script.push_back({[&](TTF301& F) {
                                             const TPanelControl& c = F.Page(g.Page)[g.Combo];
                                             EXPECT_EQ(c.Combo.ItemIndex, listed ? kind : -1);
                                             EXPECT_EQ(c.NotSelectedText,
                                                       listed ? "" : "番号" + std::to_string(kind) + "（一覧にない番号です）");
                                         },
                                         true});
                EXPECT_EQ(g.Run(static_cast<uint8_t>(kind)), kind);
                if (g.Page == 3) {
                    // A listed kind names the line by its kind; a kept one keeps its name.
                    EXPECT_EQ(name, listed ? cEaveLineNames[kind] : "桁線Ａ");
                }
            }
        }
        // A line chosen in the window stores its kind, and the words go.
        fView->Script.push_back({[&](TTF301& F) {
                                     F.Page(g.Page)[g.Combo].Combo.Select(2);
                                     F.ComboChanged(g.Page, g.Combo);
                                     EXPECT_EQ(F.Page(g.Page)[g.Combo].NotSelectedText, "");
                                 },
                                 true});
        EXPECT_EQ(g.Run(200), 2);
        if (g.Page == 3) {
            EXPECT_EQ(name, "入母屋桁線");
        }
        // The next showing of a listed kind keeps nothing from that one.
        fView->Script.push_back({nullptr, true});
        EXPECT_EQ(g.Run(1), 1);
    }
}

}  // namespace

namespace {

// Every change page of a roof member shows its stored section; a width,
// depth or material code no master row carries (one past the last row of
// a master edited to fewer rows, 999, the largest integer) shows blank,
// said as 「番号N（一覧にない番号です）」, and OK gives the code back with
// the length stored beside it, twice over, instead of -1 and 0 mm. -1 is
// "none": blank, nothing said, -1 and 0. A line chosen after stores it.
TEST_F(TTF301Test, RoofMemberChangePagesKeepAStoredSizeNoMasterRowCarries) {
    RoofModel();
    // The listed section below is listed for the kind of every page here.
    for (int sheet = 0; sheet < 3; ++sheet) {
        TMastSheet& rows = gMastSet->GetSheet(sheet);
        TMastRec& row = *rows.Rows.Get(rows.IndexOfCode(sheet == 0 ? 10 : 1));
        for (int kind : {11, 12, 14, 15, 16, 27}) row.Usage[static_cast<size_t>(kind)] = 1;
    }
    TTF301& t = Make();
    using TRun = std::function<bool(TTF301&, TRoofSection&)>;
    struct TPageCase {
        const char* Caption;
        uint8_t Page;
        TRun Run;
    };
    auto member = [](bool Hip) -> TRun {
        return [Hip](TTF301& T, TRoofSection& S) {
            TRoofMemberInputValues v;
            v.Section = S;
            const bool ok = Hip ? T.ReadSumiChg(At("隅木の変更"), v) : T.ReadTaniChg(At("谷木の変更"), v);
            S = v.Section;
            return ok;
        };
    };
    auto ridge = [](bool Purlin) -> TRun {
        return [Purlin](TTF301& T, TRoofSection& S) {
            TRidgeInputValues v;
            v.InputGridRec = 1;
            v.Section = S;
            const bool ok = Purlin ? T.ReadMoyaInp(Model(), At("母屋の変更"), v) : T.ReadMuneInp(Model(), At("棟木の変更"), v);
            S = v.Section;
            return ok;
        };
    };
    auto board = [](bool Fascia) -> TRun {
        return [Fascia](TTF301& T, TRoofSection& S) {
            TRoofBoardInputValues v;
            v.Section = S;
            const bool ok = Fascia ? T.ReadNoseInp(At("鼻隠し詳細変更"), v) : T.ReadGablInp(At("破風詳細変更"), v);
            S = v.Section;
            return ok;
        };
    };
    const TPageCase pages[] = {
        {"隅木の変更", 14, member(true)},
        {"谷木の変更", 16, member(false)},
        {"棟木の変更", 11, ridge(false)},
        {"母屋の変更", 12, ridge(true)},
        {"登り梁の変更", 18,
         [](TTF301& T, TRoofSection& S) {
             TClimInputValues v;
             v.Section = S;
             const bool ok = T.ReadClimChg(Model(), At("登り梁の変更"), v);
             S = v.Section;
             return ok;
         }},
        {"転止の変更", 20,
         [](TTF301& T, TRoofSection& S) {
             TKoroInpValues v;
             v.Section = S;
             const bool ok = T.ReadKoroChg(At("転止の変更"), v);
             S = v.Section;
             return ok;
         }},
        {"垂木繋ぎの変更", 22,
         [](TTF301& T, TRoofSection& S) {
             TKeepInpValues v;
             v.Section = S;
             const bool ok = T.ReadKeepChg(At("垂木繋ぎの変更"), v);
             S = v.Section;
             return ok;
         }},
        {"垂木の変更", 25,
         [](TTF301& T, TRoofSection& S) {
             TTaruInpValues v;
             v.Rafter = S;
             const bool ok = T.ReadTaruChg(At("垂木の変更"), v);
             S = v.Rafter;
             return ok;
         }},
        {"鼻隠し詳細変更", 35, board(true)},
        {"破風詳細変更", 36, board(false)},
        {"小屋束の変更", 7,
         [](TTF301& T, TRoofSection& S) {
             TStrutInputValues v;
             v.Change = true;
             v.InputGridRec = v.TopGridRec = 1;
             v.Section = S;
             const bool ok = T.ShowRoofPanelPage(Model(), At("小屋束の変更"), v);
             S = v.Section;
             return ok;
         }},
        {"屋根面の変更構造計算値", 4,
         [](TTF301& T, TRoofSection& S) {
             TRosuInp1Values v;
             v.NewBody = false;
             v.Calc.UseThisRafter = cRoofYes;
             v.Calc.Rafter = S;
             const bool ok = T.ReadRosuInp1(At("屋根面の変更構造計算値"), v);
             S = v.Calc.Rafter;
             return ok;
         }},
    };
    // The listed section: 杉 E70 (code 10), width "45" (1), depth "90" (1).
    TRoofSection listed;
    listed.Material = 10;
    listed.WidthCode = 1;
    listed.HeightCode = 1;
    listed.Width = 4500;
    listed.Height = 9000;
    struct TField {
        const char* Word;
        int32_t TRoofSection::*Code;
        double TRoofSection::*Length;  // none for the material
        int32_t Past;                  // one past the master's last row
    };
    const TField fields[] = {
        {"幅", &TRoofSection::WidthCode, &TRoofSection::Width, 3},
        {"せい", &TRoofSection::HeightCode, &TRoofSection::Height, 3},
        {"材種", &TRoofSection::Material, nullptr, 12},
    };
    for (const TPageCase& c : pages) {
        const TRoofSectionDef& def = RoofPageSections(c.Page).at(0);
        for (const TField& f : fields) {
            const char* combo = f.Length == &TRoofSection::Width    ? def.W
                                : f.Length == &TRoofSection::Height ? def.H
                                                                    : def.Zai;
            for (const int32_t code : {f.Past, int32_t{999}, int32_t{2147483647}, int32_t{-1}}) {
                SCOPED_TRACE(std::string(c.Caption) + " " + f.Word + " " + std::to_string(code));
                TRoofSection s = listed;
                s.*f.Code = code;
                // A stored length no master row gives: 123.45 mm.
                if (f.Length) s.*f.Length = code == -1 ? 0 : 12345;
                const TRoofSection stored = s;
                for (int shown = 0; shown < 2; ++shown) {
                    // A member's size is never none: a stored -1 takes what the
                    // page did before (asked for, or a line), unasserted here.
                    const bool none = code == -1 && f.Length && c.Page != 4;
                    fView->Script.push_back({[&](TTF301& F) {
                                                 const TPanelControl& k = F.Page(c.Page)[combo];
                                                 if (!none) {
                                                     EXPECT_LT(k.Combo.ItemIndex, 0);
                                                 }
                                                 EXPECT_EQ(k.NotSelectedText,
                                                           code == -1 ? std::string()
                                                                      : "番号" + std::to_string(code) + "（一覧にない番号です）");
                                             },
                                             true});
                    const bool ok = c.Run(t, s);
                    if (none) continue;
                    ASSERT_TRUE(ok);
                    EXPECT_EQ(s.Material, stored.Material);
                    EXPECT_EQ(s.WidthCode, stored.WidthCode);
                    EXPECT_EQ(s.HeightCode, stored.HeightCode);
                    EXPECT_EQ(s.Width, stored.Width);
                    EXPECT_EQ(s.Height, stored.Height);
                }
            }
        }
        // A width line chosen after stores that line: "105", code 2, 105 mm
        // where the kind lists it, else the first line.
        SCOPED_TRACE(c.Caption);
        TRoofSection s = listed;
        s.WidthCode = 999;
        s.Width = 12345;
        int32_t chosenCode = -1;
        fView->Script.push_back({[&](TTF301& F) {
                                     TComboState& w = F.Page(c.Page)[def.W].Combo;
                                     ASSERT_GT(w.Items.Count(), 0);
                                     w.Select(0);
                                     chosenCode = static_cast<int32_t>(w.Items.Objects(0));
                                     F.ComboChanged(c.Page, def.W);
                                     EXPECT_EQ(F.Page(c.Page)[def.W].NotSelectedText, "");
                                 },
                                 true});
        ASSERT_TRUE(c.Run(t, s));
        EXPECT_EQ(s.WidthCode, chosenCode);
        EXPECT_EQ(s.Width, chosenCode == 1 ? 4500 : 10500);
    }
    ClearBuildingModel();
}

}  // namespace

namespace {

// A size row chosen on a roof member's page whose name is no size in mm
// would store 0 mm (or the digits of the name): the page's OK refuses it,
// naming the master, the row and its name, before anything changes, on the
// change page and on the input; a plain size runs.
TEST_F(TTF301Test, ASizeRowNameThatIsNoSizeIsRefusedAtThePagesOk) {
    StoreyModel();
    for (const char* name : {"10.5cm", "1e3", "abc", "", "-105", "0", "105.0", "0105", "105.5"}) {
        SCOPED_TRACE(name);
        const bool size = std::string(name) == "105.5";
        auto set = SmallMasterSet();
        TMastSheet& widths = set->GetSheet(1);
        // Row 2 renamed, as a hand edit of MastSet1.CSV leaves it.
        widths.Rows.Get(widths.IndexOfCode(2))->Name = name;
        TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
        TTF301& t = Make();
        for (const char* caption : {"小屋束の変更", "小屋束の入力"}) {
            SCOPED_TRACE(caption);
            TStrutInputValues v;
            v.Change = std::string(caption) == "小屋束の変更";
            v.InputGridRec = v.TopGridRec = 1;
            v.Section.Material = 10;
            v.Section.WidthCode = v.Change ? 2 : 1;
            v.Section.HeightCode = 1;
            v.Section.Width = 4500;
            v.Section.Height = 9000;
            const TRoofSection before = v.Section;
            const size_t said = fDialogs.Records().size();
            fView->Script.push_back({[](TTF301& F) {
                                         TComboState& w = F.Page(7)["cmbTukaInpW"].Combo;
                                         const int line = w.Items.IndexOfObject(2);
                                         ASSERT_GE(line, 0);
                                         w.Select(line);
                                         F.ComboChanged(7, "cmbTukaInpW");
                                     },
                                     true});
            const bool ok = t.ShowRoofPanelPage(Model(), At(caption), v);
            if (size) {
                ASSERT_TRUE(ok);
                EXPECT_EQ(v.Section.WidthCode, 2);
                EXPECT_EQ(v.Section.Width, 10550);
                EXPECT_EQ(fDialogs.Records().size(), said);
                continue;
            }
            EXPECT_FALSE(ok);
            ASSERT_EQ(fDialogs.Records().size(), said + 1);
            const std::string text = fDialogs.LastText();
            EXPECT_NE(text.find("幅マスター（MastSet1.CSV）の番号2の行の名前「" + std::string(name) + "」"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(std::string(caption) + "を実行できません（小屋束の幅"), std::string::npos) << text;
            EXPECT_EQ(v.Section.WidthCode, before.WidthCode);
            EXPECT_EQ(v.Section.Width, before.Width);
        }
    }
    // A size typed on the page becomes a row of that name: one that is no
    // size is refused before the row is added; a plain one is added.
    for (const char* typed : {"10.5cm", "1e3", "abc", "-105", "0", "105.0", "0105", "120.5"}) {
        SCOPED_TRACE(typed);
        const bool size = std::string(typed) == "120.5";
        TTF301& t = Make();
        t.ShowPage(7, nullptr, 1);
        TComboState& w = P(7)["cmbTukaInpW"].Combo;
        w.Select(-1);
        w.Text = typed;
        EXPECT_EQ(t.btnOkClick(), size);
        EXPECT_EQ(gMastSet->GetSheet(1).IndexOfName(typed) >= 0, size);
        if (!size) {
            EXPECT_EQ(fDialogs.LastText(), "寸法はmmの数値で、単位も指数も余分な0も付けずに入力してください（例: 105、10.5）。");
        }
    }
    ClearBuildingModel();
}

}  // namespace

namespace {

// The finish radios of a roof member's change page carry 0 (化粧無し), 1
// (あらわし) and 3 (サンダー). A stored finish none carries (2, the next
// byte 4, 99, 255: another program's or an older file's) checks no radio,
// is said on them, and comes back unchanged, twice over, instead of 0. A
// radio chosen stores its finish and the words go; a listed finish after
// and the input page keep nothing from it.
TEST_F(TTF301Test, RoofMemberChangePagesKeepAStoredFinishNoRadioCarries) {
    RoofModel();
    TTF301& t = Make();
    using TRun = std::function<bool(TTF301&, uint8_t&)>;
    struct TPageCase {
        const char* Caption;
        uint8_t Page;
        const char* Group;
        TRun Run;
    };
    auto member = [](bool Hip) -> TRun {
        return [Hip](TTF301& T, uint8_t& Finish) {
            TRoofMemberInputValues v;
            v.Finish = Finish;
            const bool ok = Hip ? T.ReadSumiChg(At("隅木の変更"), v) : T.ReadTaniChg(At("谷木の変更"), v);
            Finish = v.Finish;
            return ok;
        };
    };
    auto ridge = [](bool Purlin) -> TRun {
        return [Purlin](TTF301& T, uint8_t& Finish) {
            TRidgeInputValues v;
            v.InputGridRec = 1;
            v.Finish = Finish;
            const bool ok = Purlin ? T.ReadMoyaInp(Model(), At("母屋の変更"), v) : T.ReadMuneInp(Model(), At("棟木の変更"), v);
            Finish = v.Finish;
            return ok;
        };
    };
    const TPageCase pages[] = {
        {"隅木の変更", 14, "rdoSumiInpKesyo", member(true)},
        {"谷木の変更", 16, "rdoTaniInpKesyo", member(false)},
        {"棟木の変更", 11, "rdoMuneInpKesyo", ridge(false)},
        {"母屋の変更", 12, "rdoMoyaInpKesyo", ridge(true)},
        {"登り梁の変更", 18, "rdoClimInpKesyo",
         [](TTF301& T, uint8_t& Finish) {
             TClimInputValues v;
             v.Finish = Finish;
             const bool ok = T.ReadClimChg(Model(), At("登り梁の変更"), v);
             Finish = v.Finish;
             return ok;
         }},
    };
    for (const TPageCase& c : pages) {
        const std::string g = c.Group;
        const struct {
            int Finish;
            const char* Radio;  // the radio shown checked; "" none
        } finishes[] = {{0, "1"}, {1, "2"}, {3, "3"}, {2, ""}, {4, ""}, {99, ""}, {255, ""}};
        for (const auto& f : finishes) {
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(c.Caption) + " " + std::to_string(f.Finish) + " showing " +
                             std::to_string(shown));
                const bool listed = *f.Radio != '\0';
                fView->Script.push_back({[&](TTF301& F) {
                                             EXPECT_EQ(CheckedRadioNames(F.Page(c.Page), g), listed ? g + f.Radio : "");
                                             EXPECT_EQ(SaidOnRadioGroup(F.Page(c.Page), g),
                                                       listed ? "" : "番号" + std::to_string(f.Finish) + "（一覧にない番号です）");
                                         },
                                         true});
                uint8_t finish = static_cast<uint8_t>(f.Finish);
                ASSERT_TRUE(c.Run(t, finish));
                EXPECT_EQ(finish, f.Finish);
            }
        }
        // サンダー chosen over a kept 2: 3 is stored and the words go.
        fView->Script.push_back({[&](TTF301& F) {
                                     F.Page(c.Page)[g + "3"].Checked = true;
                                     F.RadioClicked(c.Page, g + "3", false);
                                     EXPECT_EQ(SaidOnRadioGroup(F.Page(c.Page), g), "");
                                 },
                                 true});
        uint8_t finish = 2;
        ASSERT_TRUE(c.Run(t, finish));
        EXPECT_EQ(finish, 3);
        // The next showing of あらわし keeps nothing of that one.
        fView->Script.push_back({[&](TTF301& F) {
                                     EXPECT_EQ(CheckedRadioNames(F.Page(c.Page), g), g + "2");
                                     EXPECT_EQ(SaidOnRadioGroup(F.Page(c.Page), g), "");
                                 },
                                 true});
        finish = 1;
        ASSERT_TRUE(c.Run(t, finish));
        EXPECT_EQ(finish, 1);
    }
    // The hip input page after a kept finish on its change page: 化粧無し, unsaid.
    uint8_t kept = 2;
    fView->Script.push_back({nullptr, true});
    ASSERT_TRUE(pages[0].Run(t, kept));
    fView->Script.push_back({[&](TTF301& F) {
                                 EXPECT_EQ(CheckedRadioNames(F.Page(14), "rdoSumiInpKesyo"), "rdoSumiInpKesyo1");
                                 EXPECT_EQ(SaidOnRadioGroup(F.Page(14), "rdoSumiInpKesyo"), "");
                             },
                             true});
    TRoofMemberInputValues input;
    ASSERT_TRUE(t.ReadSumiInp(At("隅木の入力"), input));
    EXPECT_EQ(input.Finish, 0);
}

}  // namespace

namespace {

std::string SheetBytes(int Sheet) {
    TMemoryStream s;
    gMastSet->GetSheet(Sheet).SaveToStream(s, TMastSheet::cVersion);
    return s.Bytes();
}

// A change page whose member holds a size row its kind does not list shows
// the row's name in the combo, as a typed size would be. OK leaves the size
// masters byte for byte as they were (before, it took the shown name for a
// typed one and rewrote the row's usage for the kind), and gives back the
// stored code; a size the user does type there is still made a row.
TEST_F(TTF301Test, AStoredRowsNameAChangePageShowsIsNoTypedSizeAndLeavesTheMasterAsItWas) {
    RoofModel();
    struct TCase {
        const char* Caption;
        uint8_t Page;
        int Kind;
        int32_t WidthCode;  // a width row the kind does not list
        const char* Name;
        double Width;
    };
    // Width "105" (code 2) is listed for struts to hips, not for rafters;
    // "45" (code 1) for struts and rafters, not for hips.
    const TCase cases[] = {
        {"垂木の変更", 25, 13, 2, "105", 10500},
        {"隅木の変更", 14, 10, 1, "45", 4500},
    };
    auto run = [](TTF301& T, const TCase& C, TRoofSection& S) {
        if (C.Page == 25) {
            TTaruInpValues v;
            v.Rafter = S;
            const bool ok = T.ReadTaruChg(At(C.Caption), v);
            S = v.Rafter;
            return ok;
        }
        TRoofMemberInputValues v;
        v.Section = S;
        const bool ok = T.ReadSumiChg(At(C.Caption), v);
        S = v.Section;
        return ok;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        TTF301& t = Make();
        const char* combo = RoofPageSections(c.Page).at(0).W;
        TRoofSection stored;
        stored.Material = 10;
        stored.WidthCode = c.WidthCode;
        stored.HeightCode = 1;
        stored.Width = c.Width;
        stored.Height = 9000;
        const std::string widths = SheetBytes(1), depths = SheetBytes(2);
        // Shown twice, each time OK with nothing touched.
        for (int shown = 0; shown < 2; ++shown) {
            fView->Script.push_back({[&](TTF301& F) {
                                         const TComboState& w = F.Page(c.Page)[combo].Combo;
                                         EXPECT_EQ(w.ItemIndex, -1);
                                         EXPECT_EQ(w.Text, c.Name);
                                         EXPECT_LT(w.Items.IndexOf(c.Name), 0);
                                     },
                                     true});
            TRoofSection s = stored;
            ASSERT_TRUE(run(t, c, s));
            EXPECT_EQ(s.WidthCode, c.WidthCode);
            EXPECT_EQ(s.Width, c.Width);
            EXPECT_EQ(s.HeightCode, 1);
            EXPECT_TRUE(SheetBytes(1) == widths) << "the width master changed";
            EXPECT_TRUE(SheetBytes(2) == depths) << "the depth master changed";
            const TMastSheet& w = gMastSet->GetSheet(1);
            EXPECT_EQ(w.Rows.Get(w.IndexOfCode(c.WidthCode))->Usage[static_cast<size_t>(c.Kind)], 0);
        }
        // Typed over it: 150 becomes a width row usable for the kind.
        fView->Script.push_back({[&](TTF301& F) { F.Page(c.Page)[combo].Combo.Text = "150"; }, true});
        TRoofSection s = stored;
        ASSERT_TRUE(run(t, c, s));
        const TMastSheet& w = gMastSet->GetSheet(1);
        const Integer typed = w.IndexOfName("150");
        ASSERT_GE(typed, 0);
        EXPECT_EQ(w.Rows.Get(w.IndexOfCode(typed))->Usage[static_cast<size_t>(c.Kind)], 2);
        EXPECT_EQ(s.WidthCode, typed);
        EXPECT_EQ(s.Width, 15000);
        // The shown row itself still untouched.
        EXPECT_EQ(w.Rows.Get(w.IndexOfCode(c.WidthCode))->Usage[static_cast<size_t>(c.Kind)], 0);
        gMastSet = SmallMasterSet();
    }
    ClearBuildingModel();
}

// Continuous input reads a page again without showing it. A master edited
// since the page's OK (the chosen width row renamed to no size, or deleted)
// is refused as the OK refuses it, naming the master's row and the command;
// a species list the master change emptied is said too. Before, the next
// member took 0 mm and no material without a word.
TEST_F(TTF301Test, AContinuousInputsReReadRefusesASizeRowTheMasterEditLeftNoSize) {
    StoreyModel();
    struct TCase {
        const char* Caption;
        uint8_t Page;
        int32_t Code;   // the width row chosen on the page
        double Width;   // its size
        const char* Label;
    };
    const TCase cases[] = {
        {"小屋束の入力", 7, 2, 10500, "小屋束"},
        {"隅木の入力", 14, 2, 10500, "隅木"},
        {"垂木の入力", 25, 1, 4500, "垂木"},
    };
    // The page's reader as the command calls it; the width it gave.
    auto read = [](TTF301& T, const TCase& C, bool Silent, double& Width) {
        TPanelCall call = At(C.Caption);
        call.Silent = Silent;
        bool ok = false;
        if (C.Page == 7) {
            TStrutInputValues v;
            v.InputGridRec = v.TopGridRec = 1;
            ok = T.ShowRoofPanelPage(Model(), call, v);
            Width = v.Section.Width;
        } else if (C.Page == 14) {
            TRoofMemberInputValues v;
            ok = T.ReadSumiInp(call, v);
            Width = v.Section.Width;
        } else {
            TTaruInpValues v;
            ok = T.ReadTaruInp(call, v);
            Width = v.Rafter.Width;
        }
        return ok;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        gMastSet = SmallMasterSet();
        TTF301& t = Make();
        const char* combo = RoofPageSections(c.Page).at(0).W;
        fView->Script.push_back({[&](TTF301& F) {
                                     TComboState& w = F.Page(c.Page)[combo].Combo;
                                     const int line = w.Items.IndexOfObject(c.Code);
                                     ASSERT_GE(line, 0);
                                     w.Select(line);
                                     F.ComboChanged(c.Page, combo);
                                 },
                                 true});
        double width = 0;
        ASSERT_TRUE(read(t, c, false, width));
        EXPECT_EQ(width, c.Width);
        const int modals = fView->Modals;
        // The next member, twice, the masters as they were.
        for (int i = 0; i < 2; ++i) {
            width = 0;
            EXPECT_TRUE(read(t, c, true, width));
            EXPECT_EQ(width, c.Width);
        }
        const std::string code = std::to_string(c.Code);
        struct TEdit {
            const char* Name;  // the row renamed; none: deleted
            std::string Said;
        };
        const TEdit edits[] = {
            {"10.5cm", "幅マスター（MastSet1.CSV）の番号" + code + "の行の名前「10.5cm」"},
            {"1e3", "幅マスター（MastSet1.CSV）の番号" + code + "の行の名前「1e3」"},
            {nullptr, "幅マスター（MastSet1.CSV）に番号" + code + "の行がないため"},
        };
        for (const TEdit& e : edits) {
            SCOPED_TRACE(e.Name ? e.Name : "deleted");
            gMastSet = SmallMasterSet();
            TMastSheet& w = gMastSet->GetSheet(1);
            const int row = w.IndexOfCode(c.Code);
            if (e.Name) w.Rows.Get(row)->Name = e.Name;
            else w.Rows.Delete(row);
            // As the main window does after the master editor closes.
            t.ClearRoofMaterialLists();
            const size_t said = fDialogs.Records().size();
            EXPECT_FALSE(read(t, c, true, width));
            ASSERT_EQ(fDialogs.Records().size(), said + 1);
            const std::string text = fDialogs.LastText();
            EXPECT_NE(text.find(e.Said), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(c.Caption) + "を実行できません（" + c.Label + "の幅"), std::string::npos)
                << text;
        }
        // The row put back, the species lists still emptied by the master
        // change: the member would get no material, which is said.
        gMastSet = SmallMasterSet();
        const size_t said = fDialogs.Records().size();
        EXPECT_FALSE(read(t, c, true, width));
        ASSERT_EQ(fDialogs.Records().size(), said + 1);
        EXPECT_EQ(fDialogs.LastText(), std::string(c.Caption) + "を実行できません（ページの" + c.Label +
                                           "の材種が選ばれていません。部材マスターの変更の後は、ページで選び直して"
                                           "ください）。\n「連続」を外して、もう一度指示してください。");
        EXPECT_EQ(fView->Modals, modals) << "a re-read shows no page";
        // Shown again and confirmed, the next member reads again.
        fView->Script.push_back({[&](TTF301& F) {
                                     TComboState& w = F.Page(c.Page)[combo].Combo;
                                     w.Select(w.Items.IndexOfObject(c.Code));
                                     F.ComboChanged(c.Page, combo);
                                 },
                                 true});
        ASSERT_TRUE(read(t, c, false, width));
        EXPECT_TRUE(read(t, c, true, width));
        EXPECT_EQ(width, c.Width);
    }
    // A page left open beside the plan is read back at each confirm: the
    // same check.
    gMastSet = SmallMasterSet();
    TTF301& t = Make();
    TPanelCall show = At("隅木の入力");
    show.Mode = cPanelModeShow;
    TRoofMemberInputValues v;
    EXPECT_FALSE(t.ReadSumiInp(show, v));
    TComboState& w = P(14)["cmbSumiInpW"].Combo;
    w.Select(w.Items.IndexOfObject(2));
    t.ComboChanged(14, "cmbSumiInpW");
    TPanelCall back = At("隅木の入力");
    back.Mode = cPanelModeReadBack;
    ASSERT_TRUE(t.ReadSumiInp(back, v));
    EXPECT_EQ(v.Section.Width, 10500);
    TMastSheet& widths = gMastSet->GetSheet(1);
    widths.Rows.Get(widths.IndexOfCode(2))->Name = "abc";
    const size_t said = fDialogs.Records().size();
    EXPECT_FALSE(t.ReadSumiInp(back, v));
    ASSERT_EQ(fDialogs.Records().size(), said + 1);
    EXPECT_NE(fDialogs.LastText().find("幅マスター（MastSet1.CSV）の番号2の行の名前「abc」"), std::string::npos);
    EXPECT_NE(fDialogs.LastText().find("隅木の入力を実行できません（隅木の幅"), std::string::npos);
    ClearBuildingModel();
}

// Page 24 reads its fascia and barge board only when ticked, page 37 only
// the sections of what the command places: a size row that is no size in
// a section left unread does not refuse the OK; ticked (or placed), it does.
TEST_F(TTF301Test, AnOptionalSectionLeftUnreadIsNotCheckedAtTheOk) {
    auto set = SmallMasterSet();
    // Width row 3 "abc" for fascias, barge boards and valleys.
    AddMasterRow(set->GetSheet(1), 3, "abc", {11, 14, 27});
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    TTF301& t = Make();
    auto choose = [](TTF301& F, uint8_t Page, const char* Combo) {
        TComboState& w = F.Page(Page)[Combo].Combo;
        const int line = w.Items.IndexOfObject(3);
        ASSERT_GE(line, 0);
        w.Select(line);
        F.ComboChanged(Page, Combo);
    };
    for (const char* tick : {"", "chkTaruAutN", "chkTaruAutG"}) {
        SCOPED_TRACE(tick);
        const size_t said = fDialogs.Records().size();
        fView->Script.push_back({[&](TTF301& F) {
                                     choose(F, 24, "cmbTaruAutNW");
                                     choose(F, 24, "cmbTaruAutGW");
                                     F.Page(24)["chkTaruAutN"].Checked = std::string(tick) == "chkTaruAutN";
                                     F.Page(24)["chkTaruAutG"].Checked = std::string(tick) == "chkTaruAutG";
                                 },
                                 true});
        TTaruAutValues v;
        const bool ok = t.ReadTaruAut(At("垂木の入力"), v);
        if (!*tick) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(fDialogs.Records().size(), said);
            EXPECT_EQ(v.WithFascia, 0);
            EXPECT_EQ(v.WithBargeBoard, 0);
            fView->Script.clear();
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(fDialogs.Records().size(), said + 1);
        const std::string member = std::string(tick) == "chkTaruAutN" ? "鼻隠し" : "破風下地板";
        EXPECT_NE(fDialogs.LastText().find("垂木の入力を実行できません（" + member + "の幅"), std::string::npos)
            << fDialogs.LastText();
    }
    // Page 37: the valley's width row is no size; a hip roof places none.
    for (const bool valleys : {false, true}) {
        SCOPED_TRACE(valleys);
        const size_t said = fDialogs.Records().size();
        fView->Script.push_back({[&](TTF301& F) { choose(F, 37, "cmbAuto_TaniW"); }, true});
        TBuzaiAutoValues v;
        v.Places[4] = valleys;
        const bool ok = t.ReadBuzaiAuto(At("小屋部材自動配置"), v);
        EXPECT_EQ(ok, !valleys);
        EXPECT_EQ(fDialogs.Records().size(), said + (valleys ? 1 : 0));
        if (valleys) {
            EXPECT_NE(fDialogs.LastText().find("小屋部材自動配置を実行できません（谷木の幅"), std::string::npos)
                << fDialogs.LastText();
        }
        fView->Script.clear();
    }
}

}  // namespace
