// The hardware, hold-down, hiuchi, ceiling underlay, generic member and
// species pages of the plan panel, driven without a window.

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <unistd.h>

#include "core/keisan/keisan_labels.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/panel/parameter_panel.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/master_rows.h"
#include "tests/support/radio_group.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_panel_view.h"

namespace parameter_panel_hardware_test {

namespace {

using TMasterList = std::unique_ptr<TList_MastGeneral>;

// Builds a small master set with known codes: sheet 0 holds species, sheet 1 widths and sheet 2
// heights, the last two named in mm. Row codes, not positions, link the sheets to other records,
// so width 2 is 90 and height 2 is 40. Many expected numbers below come from these rows, so a
// changed name or code shifts them.
std::unique_ptr<TMastSet> Masters() {
    // The member usages that each base row is offered to. Usage 48, which the bulk and material
    // tests pass, must stay in this list for those pages to find 杉, and kind 18 must stay out of
    // it for the species editor test.
    const std::initializer_list<int> all = {48, 49, 50, 51, 60};
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", all);
    AddMasterRow(set->GetSheet(1), 1, "45", all);
    AddMasterRow(set->GetSheet(1), 2, "90", all);
    AddMasterRow(set->GetSheet(2), 1, "105", all);
    AddMasterRow(set->GetSheet(2), 2, "40", all);
    return set;
}

// Builds a master list from name and number pairs. ints[i] goes to field i, so the leading 0 in
// the fixture's rows fills field 0. Codes count up from NextCode, so the first row gets code 1 and
// the second code 2; the tests rely on that order.
TMasterList General(std::initializer_list<std::pair<const char*, std::vector<Integer>>> Rows) {
    auto list = std::make_unique<TList_MastGeneral>();
    list->NextCode = 1;
    for (const auto& [name, ints] : Rows) {
        TMastGeneral r;
        r.Name = name;
        for (size_t i = 0; i < ints.size(); ++i) r.SetInt(static_cast<int>(i), ints[i]);
        list->Append(r);
    }
    return list;
}

using TFakeView = TScriptedPanelView<TPF301>;

// Makes a call with just its caption set; a test that needs a silent or modeless read sets Silent
// or Mode afterwards. The caption is more than a title: 火打ち[配置] and 火打ち[詳細変更] go through the same
// reader on the same page but keep or replace different values.
TPanelCall Call(const char* Caption) {
    TPanelCall c;
    c.Caption = Caption;
    return c;
}

// Gives each test a fresh panel over the small masters, with a scripted view in place of a window.
// Members are destroyed in reverse order of declaration, so the view goes before the panel it
// refers to, and both go before the folder and the scoped globals. Keep the panel and the view
// declared last.
class HardwarePages : public ::testing::Test {
protected:
    // Hold-down rows carry the foot P in field 1 and the head P in field 2, in tenths of a mm.
    // HD-20's 250 is thus 25.0 mm, which the panel returns as 2500, because lengths in the value
    // records are in hundredths of a mm.
    HardwarePages()
        : fSet(gMastSet, Masters()),
          // Code, name; fields 1 width code, 2 height code, 3 kind (1 steel), 4 distance.
          fHiuchi(gMastHiuchi, General({{"HB-1", {0, 2, 1, 1, 300}}, {"木火打", {0, 1, 2, 0, 450}}})),
          fHoldDown(gMastHoleDown, General({{"HD-15", {0, 150, 200}}, {"HD-20", {0, 250, 300}}})),
          fIni(std::string()) {
        ScriptedDialogs().Reset();
        // fIni starts with an empty path because it is declared before fFolder and fDir. The real
        // path can be set only here, once the folder exists.
        SetOpenProjectIniSFileForTest(fDir + "/仕口設定.ini");
        fPanel = std::make_unique<TPF301>();
        fView = std::make_unique<TFakeView>(*fPanel);
        // After a refused OK the view goes on to the next queued step on the same page, as the
        // ceiling test needs. When no step is left the read returns false.
        fView->RetryRefused = true;
        fPanel->SetView(fView.get());
        // With two storeys, storey 3 is the one above the top, which the first hiuchi test uses to
        // reach the separate ini key.
        fPanel->SetStoreyCount(2);
        fPanel->SetCalcKind(cCalcKindAllowable);
    }

    // Writes one steel brace height, in mm, to the ini that the panel reads. UpdateFile must
    // follow WriteString, since TMemIniFile holds its changes in memory until then.
    void SteelHeight(const char* Key, const char* Value) {
        TMemIniFile ini(gIniSFile);
        ini.WriteString("仕口環境", Key, Value);
        ini.UpdateFile();
    }
    // Queues one showing of a page: Edit runs on the open page, then OK is pressed. Steps are used
    // in the order queued and must be queued before the read that takes them, because the read
    // does not return until the page is closed.
    void Confirm(std::function<void(TPF301&)> Edit = {}) { fView->Script.emplace_back(std::move(Edit), true); }
    // Queues one showing that ends in a cancel; the read then returns false and the caller's
    // values stay as they were.
    void Cancel() { fView->Script.emplace_back(nullptr, false); }
    // Reaches a page's controls without showing it, to set up state before a read or to look at it
    // afterwards.
    TPanelPage& Page(int I) { return fPanel->Page(I); }

    TScopedModel fModel;
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    TScopedGlobal<TMasterList> fHiuchi, fHoldDown;
    TScopedOpenProjectIniSFile fIni;
    TScratchFolder fFolder;
    std::string fDir = fFolder.Dir();
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TFakeView> fView;
};

// The page shows a steel brace's height to its top, while the record holds the height to its
// centre, so half the depth is added on OK. The record starts without a metal and the page opens
// on HB-1, whose width code 2 and height code 1 give 90 and 105 mm.
TEST_F(HardwarePages, NewSteelHiuchiShowsTheTopHeightAndReturnsTheCentre) {
    SteelHeight("鋼製火打ち高さ2", "120");
    SteelHeight("鋼製火打ち高さ6", "300");
    THiuchiValues v;
    v.Storey = 2;
    std::string shown;
    bool topChecked = false;
    Confirm([&](TPF301& p) {
        shown = p.Page(77)["edtHiuchiZ"].Text;
        topChecked = p.Page(77)["rdoHiuchiZ2"].Checked;
    });
    ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[配置]"), v));
    EXPECT_TRUE(topChecked);
    EXPECT_EQ(shown, "120");
    EXPECT_EQ(v.MetalName, "HB-1");
    EXPECT_EQ(v.MetalCode, 1);
    EXPECT_DOUBLE_EQ(v.W, 9000);
    EXPECT_DOUBLE_EQ(v.H, 10500);
    EXPECT_DOUBLE_EQ(v.Height, 17250);  // 120 + 105 / 2 mm
    EXPECT_DOUBLE_EQ(v.Distance, 30000);
    // The unary plus turns the 8-bit value into an int, so a failure prints a number and not a
    // character. The same is done for other small fields below.
    EXPECT_EQ(+v.Finish, 0);

    // The storey over the top one reads key 6; switching to 材中心 adds H/2.
    v.Storey = 3;
    Confirm([&](TPF301& p) {
        shown = p.Page(77)["edtHiuchiZ"].Text;
        // The edit sets both radios itself and then raises the change event, as a click would. The
        // event is what turns the shown 300 into 300 + 105 / 2 = 352.5 and changes the note.
        p.Page(77)["rdoHiuchiZ2"].Checked = false;
        p.Page(77)["rdoHiuchiZ1"].Checked = true;
        p.ControlChanged(77, "rdoHiuchiZ1", false);
        EXPECT_EQ(p.Page(77)["edtHiuchiZ"].Text, "352.5");
        EXPECT_EQ(p.Page(77)["lblHiuchiZNote"].Caption, "（材中心まで）");
    });
    ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[配置]"), v));
    EXPECT_EQ(shown, "300");
    // With the centre radio checked the shown 352.5 is taken as it stands; adding half the depth
    // again would give 40500.
    EXPECT_DOUBLE_EQ(v.Height, 35250);
}

// Opening and confirming with no edit must not move the brace. The height goes out as 172.5 - 40 /
// 2 = 152.5 and comes back as 152.5 + 20 = 172.5, so both conversions must use the same depth.
TEST_F(HardwarePages, HiuchiDetailChangeShowsTheGivenHeightAtTheTop) {
    THiuchiValues v;
    v.Storey = 1;
    v.MetalCode = 2;  // a timber row: no steel height
    v.Height = 17250;
    v.Finish = 1;
    std::string shown;
    Confirm([&](TPF301& p) { shown = p.Page(77)["edtHiuchiZ"].Text; });
    ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[詳細変更]"), v));
    EXPECT_EQ(v.MetalName, "木火打");
    EXPECT_EQ(shown, "152.5");  // 172.5 to the centre, 40 deep
    EXPECT_DOUBLE_EQ(v.Height, 17250);
    EXPECT_EQ(+v.Finish, 1);  // the finish row is hidden by the metal choice: kept
}

// An OK with no metal selected and a cancel look alike to the caller: the read returns false. The
// odd height of 5 shows that the refused read did not write to the record.
TEST_F(HardwarePages, HiuchiWithNoMetalChosenIsNotConfirmed) {
    THiuchiValues v;
    v.Height = 5;
    Confirm([](TPF301& p) { p.Page(77)["KanaCmbBox2"].Combo.Select(-1); });
    EXPECT_FALSE(fPanel->ReadHiuchiInp(Call("火打ち[配置]"), v));
    EXPECT_DOUBLE_EQ(v.Height, 5);
    Cancel();
    EXPECT_FALSE(fPanel->ReadHiuchiInp(Call("火打ち[配置]"), v));
}

// A hiuchi whose stored metal code no row of the master carries (one past
// its two rows, 999, the largest integer): 火打ち[詳細変更] shows the metal
// blank and said, with the brace's own width and depth, not the first row's,
// and 確定 gives the code and sizes back. A row chosen gives its code and
// sizes.
TEST_F(HardwarePages, HiuchiDetailChangeKeepsAMetalCodeNoRowCarries) {
    for (const int32_t code : {3, 999, 2147483647}) {
        SCOPED_TRACE(code);
        THiuchiValues v;
        v.Storey = 1;
        v.MetalCode = code;
        v.W = 6000;
        v.H = 12000;
        v.Height = 17250;
        // Starts as a question mark because the expected text is empty; an edit that never ran
        // would otherwise pass.
        std::string shown = "?", said, width, depth;
        Confirm([&](TPF301& p) {
            TPanelPage& g = p.Page(77);
            shown = g["KanaCmbBox2"].Combo.Text;
            said = g["KanaCmbBox2"].NotSelectedText;
            width = g["WEdit"].Text;
            depth = g["HEdit"].Text;
        });
        ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[詳細変更]"), v));
        EXPECT_EQ(shown, "");
        EXPECT_EQ(said, "番号" + std::to_string(code) + "（一覧にない番号です）");
        EXPECT_EQ(width, "60");
        EXPECT_EQ(depth, "120");
        EXPECT_EQ(v.MetalCode, code);
        EXPECT_DOUBLE_EQ(v.W, 6000);
        EXPECT_DOUBLE_EQ(v.H, 12000);
        // The brace's own depth of 120 is used for the conversion, since there is no master row to
        // give one: 172.5 - 60 = 112.5 shown, and 60 added back on OK.
        EXPECT_DOUBLE_EQ(v.Height, 17250);  // shown 112.5 at the top, 120 deep

        // 木火打: width code 1 (45), height code 2 (40), distance 450.
        Confirm([](TPF301& p) {
            TComboState& c = p.Page(77)["KanaCmbBox2"].Combo;
            // Finds the line by the code stored with it, so the test does not depend on where the
            // row stands in the list. ComboChanged must follow, as it brings in the new row's
            // sizes.
            c.Select(c.Items.IndexOfObject(2));
            p.ComboChanged(77, "KanaCmbBox2");
        });
        ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[詳細変更]"), v));
        EXPECT_EQ(v.MetalCode, 2);
        EXPECT_EQ(v.MetalName, "木火打");
        EXPECT_DOUBLE_EQ(v.W, 4500);
        EXPECT_DOUBLE_EQ(v.H, 4000);
        EXPECT_DOUBLE_EQ(v.Distance, 45000);
    }
}

// Each of the two boxes is one bit: own is 2048 and partner is 4096, so both give 6144. The foot
// and head boxes are set the opposite way round, so a page that mixed up the two ends would fail
// in the first two cases.
TEST_F(HardwarePages, HoldDownCounterboreBitsFromTheTwoBoxes) {
    struct TCase {
        bool own, partner;
        int32_t bits;
    };
    for (const TCase& c : std::vector<TCase>{{true, false, 2048}, {false, true, 4096}, {true, true, 6144},
                                             {false, false, 0}}) {
        EXPECT_EQ(CounterboreSet(c.own, c.partner), c.bits);
        THdwnInpNewValues v;
        Confirm([&](TPF301& p) {
            p.Page(68)["chkHdwnInpNew_Bz1"].Checked = c.own;
            p.Page(68)["chkHdwnInpNew_Bz2"].Checked = c.partner;
            p.Page(68)["chkHdwnInpNew_T"].Checked = true;
            p.Page(68)["chkHdwnInpNew_Tz1"].Checked = c.partner;
            p.Page(68)["chkHdwnInpNew_Tz2"].Checked = c.own;
        });
        ASSERT_TRUE(fPanel->ReadHdwnInpNew(Call("ﾎｰﾙﾀﾞｳﾝの入力"), v));
        EXPECT_EQ(v.FootCounterbore, c.bits);
        EXPECT_EQ(v.HeadCounterbore, CounterboreSet(c.partner, c.own));
        EXPECT_EQ(+v.FootMachining, 255);
        EXPECT_EQ(v.FootCode, 1);
    }
}

// The washer size can be edited only when all three conditions hold: calculation kind 1, no
// partner counterbore at the foot, and CalcAllowed set. The first case meets them all and each
// later one breaks a single condition.
TEST_F(HardwarePages, HoldDownCalculationGroupFollowsTheFootAndTheCalculationKind) {
    struct TCase {
        uint8_t kind;
        bool partner;
        uint8_t allowed;
        bool enabled;
    };
    for (const TCase& c : std::vector<TCase>{{1, false, 1, true}, {2, false, 1, false}, {1, true, 1, false},
                                             {1, false, 0, false}}) {
        fPanel->SetCalcKind(c.kind);
        THdwnInpNewValues v;
        v.CalcAllowed = c.allowed;
        // These boxes are set before the read and still count when the page opens, so the page
        // keeps its state from one read to the next. That is why the partner box is written in
        // every case and not only where it is true.
        Page(68)["chkHdwnInpNew_B"].Checked = true;
        Page(68)["chkHdwnInpNew_Bz2"].Checked = c.partner;
        // Starts at the opposite of the expected value, so the case fails if the edit never runs.
        bool enabled = !c.enabled;
        Confirm([&](TPF301& p) { enabled = p.Page(68)["edtHdwnInpNew_ZaganeSize"].Enabled; });
        ASSERT_TRUE(fPanel->ReadHdwnInpNew(Call("ﾎｰﾙﾀﾞｳﾝの入力"), v));
        EXPECT_EQ(enabled, c.enabled) << +c.kind << c.partner << +c.allowed;
    }
}

TEST_F(HardwarePages, HoldDownNameGivesItsPValues) {
    THdwnInpNewValues v;
    Confirm([](TPF301& p) {
        p.Page(68)["cmbHdwnInpNew_Bn"].Combo.Select(1);
        p.ControlChanged(68, "cmbHdwnInpNew_Bn", false);
        p.Page(68)["cmbHdwnInpNew_Tn"].Combo.Select(1);
        p.ControlChanged(68, "cmbHdwnInpNew_Tn", false);
    });
    ASSERT_TRUE(fPanel->ReadHdwnInpNew(Call("ﾎｰﾙﾀﾞｳﾝの入力"), v));
    EXPECT_EQ(v.FootCode, 2);
    EXPECT_DOUBLE_EQ(v.FootP, 2500);  // 25.0 mm foot P
    EXPECT_DOUBLE_EQ(v.HeadP, 3000);
}

// With 連続 ticked the page is not shown and hands back what was confirmed
// last, so the next column gets the same hold-downs.
TEST_F(HardwarePages, HoldDownSilentReadGivesTheLastConfirmedValues) {
    THdwnInpNewValues first;
    Confirm([](TPF301& p) {
        p.Page(68)["chkHdwnInpNew_B"].Checked = true;
        p.Page(68)["cmbHdwnInpNew_Bn"].Combo.Select(1);
        p.ControlChanged(68, "cmbHdwnInpNew_Bn", false);
        p.Page(68)["edtHdwnInpNew_Bm"].Text = "30";
    });
    ASSERT_TRUE(fPanel->ReadHdwnInpNew(Call("ﾎｰﾙﾀﾞｳﾝの入力"), first));
    ASSERT_TRUE(first.FootOn);
    TPanelCall silent = Call("ﾎｰﾙﾀﾞｳﾝの入力");
    silent.Silent = true;
    // A fresh record, so the values checked below can come only from the page. No step is queued
    // either, and the unchanged Modals count shows that nothing was opened.
    THdwnInpNewValues again;
    const int modals = fView->Modals;
    ASSERT_TRUE(fPanel->ReadHdwnInpNew(silent, again));
    EXPECT_EQ(fView->Modals, modals);
    EXPECT_TRUE(again.FootOn);
    EXPECT_FALSE(again.HeadOn);
    EXPECT_EQ(again.FootCode, 2);
    EXPECT_DOUBLE_EQ(again.FootP, 2500);
    EXPECT_DOUBLE_EQ(again.FootOffset, 3000);
}

// The grid is a flat list of two cells per row, with the headings in row 0. Row r has its kind
// name at 2r and its species code at 2r + 1. Rows 1 to 8 become the list entries in order, so row
// 3 at cell 7 changes the third entry, kind 22.
TEST_F(HardwarePages, SpeciesPageReturnsEightKindsInOrder) {
    // The entry already in the list must be gone after the read: the result replaces the list and
    // is not appended to it.
    TSpeciesChangeList list{{99, 5}};
    Confirm([](TPF301& p) {
        TPanelControl& g = p.Page(66)["AdvZaisyuChg_All"];
        EXPECT_EQ(g.Cells[0], "部材");
        EXPECT_EQ(g.Cells[2], "間柱");
        EXPECT_EQ(g.Cells[17], "-1");
        g.Cells[3 * 2 + 1] = "10";  // 窓まぐさ
        g.Cells[8 * 2 + 1] = "";    // an emptied cell is unchanged too
    });
    ASSERT_TRUE(fPanel->ReadZaisyu_Hg(Call("羽柄材樹種一括変換"), list));
    const TSpeciesChangeList want = {{18, -1}, {23, -1}, {22, 10}, {24, -1}, {29, -1}, {27, -1}, {14, -1}, {21, -1}};
    EXPECT_EQ(list, want);
    // The grid is rebuilt on every call: the earlier choice is gone.
    Confirm();
    ASSERT_TRUE(fPanel->ReadZaisyu_Hg(Call("羽柄材樹種一括変換"), list));
    for (const TSpeciesChange& s : list) EXPECT_EQ(s.Code, -1);
}

// Covers two rules: a zero joist pitch is refused with a message while the page stays open, and
// values in disabled controls are still read. One read uses both queued steps, the second of them
// being the retry after the refusal.
TEST_F(HardwarePages, CeilingPageRefusesAZeroPitchAndKeepsSlopeValues) {
    TClplSitajiValues v;
    v.Height = 240000;
    int refusedBefore = 0;
    Confirm([](TPF301& p) { p.Page(98)["edtClplSitaji_Nobuchi_Pichi"].Text = "0"; });
    Confirm([&](TPF301& p) {
        // Taken as the retry starts, so the count of 1 proves that the first OK was refused and
        // that this edit runs on the same showing.
        refusedBefore = fView->Refused;
        TPanelPage& g = p.Page(98);
        EXPECT_EQ(g["edtClplSitaji_Z"].Text, "2400");
        EXPECT_FALSE(g["chkClplSitaji_Kbai"].Checked);
        EXPECT_FALSE(g["edtClplSitaji_Bunsi"].Enabled);
        EXPECT_FALSE(g["edtClplSitaji_Bunbo"].Enabled);
        EXPECT_FALSE(g["cmbClplSitaji_KbaiMuki"].Enabled);
        // The 0 from the refused step is still in the box, so it has to be replaced here or the
        // second OK would be refused as well.
        g["edtClplSitaji_Nobuchi_Pichi"].Text = "455";
        g["edtClplSitaji_Bunsi"].Text = "3";
        g["edtClplSitaji_Bunbo"].Text = "10";
        g["cmbClplSitaji_KbaiMuki"].Combo.Select(1);
        g["rdoClplSitaji_WariX"].Checked = false;
        g["rdoClplSitaji_WariY"].Checked = true;
    });
    ASSERT_TRUE(fPanel->ReadClplSitaji(Call("天井下地"), v));
    EXPECT_EQ(refusedBefore, 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("野縁の割付ピッチが０です"), std::string::npos);
    EXPECT_DOUBLE_EQ(v.JoistPitch, 45500);
    EXPECT_FALSE(v.Sloped);
    // The slope fraction is scaled by 100 like the lengths, so 3 over 10 is held as 300 over 1000.
    // Both parts are kept although Sloped is false.
    EXPECT_DOUBLE_EQ(v.Numerator, 300);
    EXPECT_DOUBLE_EQ(v.Denominator, 1000);
    EXPECT_EQ(+v.SlopeDirection, 1);
    EXPECT_EQ(+v.Direction, 1);
    EXPECT_EQ(+v.UnderlayKind, 0);

    // 勾配 checked enables the three; the hanger group off disables its controls.
    v.WithHangers = false;
    Confirm([](TPF301& p) {
        p.Page(98)["chkClplSitaji_Kbai"].Checked = true;
        p.ControlChanged(98, "chkClplSitaji_Kbai", false);
        EXPECT_TRUE(p.Page(98)["edtClplSitaji_Bunsi"].Enabled);
        EXPECT_FALSE(p.Page(98)["edtClplSitaji_Turigi_Pichi"].Enabled);
    });
    ASSERT_TRUE(fPanel->ReadClplSitaji(Call("天井下地"), v));
    EXPECT_TRUE(v.Sloped);
    EXPECT_DOUBLE_EQ(v.HangerPitch, 91000);  // still read
}

// Each row is a caption, a type, a number and a text, and the type decides which is shown and how.
// Type 4 is a length, so 45500 shows as 455, type 2 shows its decimals, and type 0 uses the text.
// The value of row r is at cell 2r + 1, so cells 1 and 7 belong to rows 0 and 3.
TEST_F(HardwarePages, GenericPageShowsAndReadsItsRows) {
    TPage99Values v;
    v.WithSize = false;
    v.Rows = {{"本数", 1, 3, ""}, {"勾配", 2, 0.25, ""}, {"欠き", 3, 1, ""}, {"長さ", 4, 45500, ""}, {"名称", 0, 0, "台輪"}};
    Confirm([](TPF301& p) {
        TPanelControl& g = p.Page(99)["grdGeneData"];
        EXPECT_TRUE(g.Visible);
        EXPECT_FALSE(p.Page(99)["pnlGeneInp_Size"].Visible);
        EXPECT_EQ(g.Cells, (std::vector<std::string>{"本数", "3", "勾配", "0.25", "欠き", "1", "長さ", "455", "名称",
                                                     "台輪"}));
        g.Cells[1] = "4";
        g.Cells[7] = "500";
    });
    ASSERT_TRUE(fPanel->ReadPage99(Call("台輪下地"), v));
    EXPECT_DOUBLE_EQ(v.Rows[0].Value, 4);
    EXPECT_DOUBLE_EQ(v.Rows[1].Value, 0.25);
    EXPECT_DOUBLE_EQ(v.Rows[2].Value, 1);
    EXPECT_DOUBLE_EQ(v.Rows[3].Value, 50000);
    EXPECT_EQ(v.Rows[4].Text, "台輪");

    // A call with no rows hides the grid, yet the page can still be confirmed.
    TPage99Values empty;
    empty.WithSize = false;
    Confirm([](TPF301& p) { EXPECT_FALSE(p.Page(99)["grdGeneData"].Visible); });
    EXPECT_TRUE(fPanel->ReadPage99(Call("台輪下地"), empty));
}

TEST_F(HardwarePages, BulkPageFinishClickedAgainIsNotKnown) {
    TPage105Values v;
    v.Usage = 48;
    // The five parts of a change value are: whether the command uses it, whether it is known, then
    // Code, Value and Flag. Known is false on the way in when the members differ, and on the way
    // out when nothing is to be changed.
    v.Finish = {true, true, 1, 0, false};            // あらわし on every member
    v.TopHeight = {true, false, 0, 0, false};         // the members differ
    v.ColumnTopWins = {true, true, 0, 0, true};
    v.ExtendToRoof = {true, false, 0, 0, false};
    v.ColumnBottomWins = {false, true, 0, 0, true};   // not enabled
    bool shownChecked = false, topVisible = false, grayed = false;
    Confirm([&](TPF301& p) {
        TPanelPage& g = p.Page(105);
        shownChecked = g["RdoYokoChgA_cf2"].Checked;
        topVisible = g["pnlYokoChgA_Z"].Visible;
        grayed = g["chkYokoChgA_Roof"].Grayed;
        EXPECT_EQ(g["EdtYokoChgA_Z"].Text, "");
        // The checked radio clicked again: no choice is left.
        p.RdoChgAMouseDown(105, "RdoYokoChgA_cf2");
        p.RdoChgAMouseUp(105, "RdoYokoChgA_cf2");
        // Unchecking the box is a real choice, so ColumnTopWins stays known with its flag now
        // false. A box left gray, such as the roof one, makes no choice and comes back unknown.
        g["chkYokoChgA_Top"].Checked = false;
    });
    ASSERT_TRUE(fPanel->ReadPage105(Call("一括変更"), v));
    EXPECT_TRUE(shownChecked);
    EXPECT_TRUE(topVisible);
    EXPECT_TRUE(grayed);
    EXPECT_FALSE(v.Finish.Known);
    EXPECT_FALSE(v.TopHeight.Known);
    EXPECT_TRUE(v.ColumnTopWins.Known);
    EXPECT_FALSE(v.ColumnTopWins.Flag);
    EXPECT_FALSE(v.ExtendToRoof.Known);      // left grayed
    EXPECT_FALSE(v.ColumnBottomWins.Known);  // a value not enabled is cleared
}

// 横材変更: an unknown value shows empty and comes back unknown; a shown
// value typed over comes back known; values not enabled are left alone.
TEST_F(HardwarePages, BulkHorizontalPageLeavesEmptyValuesUnchanged) {
    TYokoChgValues v;
    v.TopHeight = {true, true, 0, -270000, false};  // -2700 mm under the level
    v.Width = {true, false, 0, 0, false};           // the members differ
    v.Finish = {true, false, 0, 0, false};
    v.MoveX = {true, true, 0, 0, false};
    // Goes in as known with code 2 but not in use. This page hands such a value back untouched,
    // whereas the other bulk page clears it to unknown.
    v.StartClearance = {false, true, 2, 0, false};  // not used by the command
    std::string shownTop, shownWidth;
    bool unchangedFinish = false, clearanceEnabled = true;
    Confirm([&](TPF301& p) {
        TPanelPage& g = p.Page(96);
        shownTop = g["edtYokoChgZ"].Text;
        shownWidth = g["cmbYokoChgW"].Combo.Text;
        unchangedFinish = g["RdoYokoChgcf00"].Checked;
        clearanceEnabled = g["RdoYokoChgObikiS3"].Enabled;
        // MoveX goes in as a known 0, and typing 300 over it returns 30000. TopHeight is not
        // edited and must survive the trip through text with its sign: -270000 shows as -2700 and
        // comes back the same.
        g["edtYokoChgX"].Text = "300";
        g["RdoYokoChgcf00"].Checked = false;
        g["RdoYokoChgcf12"].Checked = true;
    });
    ASSERT_TRUE(fPanel->ReadYokoChg(Call("横材変更"), v));
    EXPECT_EQ(shownTop, "-2700");
    EXPECT_EQ(shownWidth, "");
    EXPECT_TRUE(unchangedFinish);
    EXPECT_FALSE(clearanceEnabled);
    EXPECT_TRUE(v.TopHeight.Known);
    EXPECT_DOUBLE_EQ(+v.TopHeight.Value, -270000);
    EXPECT_FALSE(v.Width.Known);
    EXPECT_TRUE(v.MoveX.Known);
    EXPECT_DOUBLE_EQ(+v.MoveX.Value, 30000);
    EXPECT_TRUE(v.Finish.Known);
    EXPECT_EQ(+v.Finish.Code, 1);
    EXPECT_TRUE(v.StartClearance.Known);  // untouched
    EXPECT_EQ(+v.StartClearance.Code, 2);
}

// A kind with no radio falls back to the first one, so 9 is returned as 0 and is not kept. Compare
// the finish and metal codes in other tests, which are kept when no row or radio carries them.
TEST_F(HardwarePages, VentLayerPagesCheckTheKindAndReadItBack) {
    uint8_t kind = 9;  // out of range: the first radio
    bool first = false;
    Confirm([&](TPF301& p) { first = p.Page(109)["RdoTsuukiSoChg_0"].Checked; });
    ASSERT_TRUE(fPanel->ReadPage109(Call("通気層"), kind));
    EXPECT_TRUE(first);
    EXPECT_EQ(+kind, 0);
    // Goes in as 0 and comes out as 45500, that is 455 mm, although the edit does not type a
    // distance.
    double distance = 0;
    kind = 4;
    Confirm([](TPF301& p) { EXPECT_TRUE(p.Page(110)["RdoTsuukiSoOfs_4"].Checked); });
    ASSERT_TRUE(fPanel->ReadPage110(Call("通気層"), distance, kind));
    EXPECT_EQ(+kind, 4);
    EXPECT_DOUBLE_EQ(distance, 45500);
}

// A hold-down whose stored name code no row of the hold-down master
// carries (one past its last row, 999, the largest integer): 確定 with the
// name left alone gives it back as stored, not -1.
TEST_F(HardwarePages, HoldDownChangeKeepsANameCodeNoRowCarries) {
    for (const int32_t code : {3, 999, 2147483647}) {
        SCOPED_TRACE(code);
        THdwnChgNewValues v;
        v.Side = 1;
        v.Code = code;
        std::string shown = "?";
        // Only looks at the combo and raises no change event. The blank line must therefore mean
        // that the stored code is kept, not that there is none.
        Confirm([&](TPF301& p) { shown = p.Page(69)["cmbHdwnChgNew_N"].Combo.Text; });
        ASSERT_TRUE(fPanel->ReadHdwnChgNew(Call("ﾎｰﾙﾀﾞｳﾝの変更"), v));
        EXPECT_EQ(shown, "");
        EXPECT_EQ(v.Code, code);
    }
}

// Checks the page both ways: hundredths of a mm go out as mm text (2550 as 25.5) and come back on
// OK. It also checks that the washer box follows the partner tick while the page is open, and that
// a new name takes P for the side the record is on.
TEST_F(HardwarePages, HoldDownChangeShowsTheRecordAndReadsItBack) {
    fPanel->SetCalcKind(1);
    THdwnChgNewValues v;
    v.Side = 1;  // column head
    v.Code = 2;
    v.P = 2550;
    v.Offset = 1000;
    // Both bits are set, 2048 + 4096, so the partner box starts ticked and the washer size starts
    // disabled. Clearing that box leaves 2048 and enables it.
    v.Counterbore = 6144;
    v.Machining = 1;
    v.WasherSize = 8000;
    v.Hook = true;
    std::string shownP, shownOffset, shownWasher;
    bool calcWhilePartner = true, calcAfter = false;
    Confirm([&](TPF301& p) {
        TPanelPage& g = p.Page(69);
        shownP = g["edtHdwnChgNew_P"].Text;
        shownOffset = g["edtHdwnChgNew_Z"].Text;
        shownWasher = g["edtHdwnChgNew_ZaganeSize"].Text;
        calcWhilePartner = g["edtHdwnChgNew_ZaganeSize"].Enabled;
        EXPECT_TRUE(g["chkHdwnChgNew_Z1"].Checked);
        EXPECT_EQ(g["cmbHdwnChgNew_N"].Combo.Text, "HD-20");
        g["chkHdwnChgNew_Z2"].Checked = false;
        p.ControlChanged(69, "chkHdwnChgNew_Z2", false);
        calcAfter = g["edtHdwnChgNew_ZaganeSize"].Enabled;
        // Another name: the head P of its master row (the side is the head).
        g["cmbHdwnChgNew_N"].Combo.Select(0);
        p.ControlChanged(69, "cmbHdwnChgNew_N", false);
    });
    ASSERT_TRUE(fPanel->ReadHdwnChgNew(Call("ﾎｰﾙﾀﾞｳﾝの変更"), v));
    EXPECT_EQ(shownP, "25.5");
    EXPECT_EQ(shownOffset, "10");
    EXPECT_EQ(shownWasher, "80");
    EXPECT_FALSE(calcWhilePartner);
    EXPECT_TRUE(calcAfter);
    EXPECT_EQ(v.Code, 1);
    EXPECT_DOUBLE_EQ(v.P, 2000);  // HD-15 head P 20 mm
    EXPECT_EQ(v.Counterbore, 2048);
    EXPECT_EQ(+v.Machining, 1);
    EXPECT_DOUBLE_EQ(v.WasherSize, 8000);
    EXPECT_TRUE(v.Hook);

    // The foot side takes the foot P; calculation kind 2 keeps the group off.
    fPanel->SetCalcKind(2);
    v.Side = 0;
    v.Counterbore = 0;
    bool calc = true;
    Confirm([&](TPF301& p) {
        calc = p.Page(69)["edtHdwnChgNew_ZaganeSize"].Enabled;
        p.Page(69)["cmbHdwnChgNew_N"].Combo.Select(1);
        p.ControlChanged(69, "cmbHdwnChgNew_N", false);
    });
    ASSERT_TRUE(fPanel->ReadHdwnChgNew(Call("ﾎｰﾙﾀﾞｳﾝの変更"), v));
    EXPECT_FALSE(calc);
    EXPECT_DOUBLE_EQ(v.P, 2500);
    Cancel();
    // A marker value, to show that a cancelled page writes nothing back.
    v.P = 1;
    EXPECT_FALSE(fPanel->ReadHdwnChgNew(Call("ﾎｰﾙﾀﾞｳﾝの変更"), v));
    EXPECT_DOUBLE_EQ(v.P, 1);
}

// The side radios are named by the beam's direction: 1 gives 東 and 西, while 0 and 2 give 南 and 北.
// With the values used here the bolt panel is hidden, and bolt code 7 comes back as -1, so a code
// from an earlier choice is not carried on.
TEST_F(HardwarePages, DoubledBeamBoltPagesCaptionTheirButtonsAndDropTheBolt) {
    struct TCase {
        uint8_t direction;
        const char *second, *third;
    };
    for (const TCase& c : std::vector<TCase>{{1, "東", "西"}, {0, "南", "北"}, {2, "南", "北"}}) {
        TBBoltInpValues v;
        v.Direction = c.direction;
        v.Fill = 1;
        v.HeightA = 12000;
        v.Counterbore = 2;
        v.BoltCode = 7;
        std::string second, third, heightA;
        Confirm([&](TPF301& p) {
            TPanelPage& g = p.Page(42);
            second = g["rdoBBoltInp_Z1"].Caption;
            third = g["rdoBBoltInp_Z2"].Caption;
            heightA = g["edtBBoltInp_Taka1"].Text;
            EXPECT_TRUE(g["rdoBBoltInp_Z2"].Checked);
            EXPECT_FALSE(g["pnlBBoltInp1"].Visible);
            g["edtBBoltInp_Mov"].Text = "30";
        });
        TPanelCall call = Call("抱かせ梁入力");
        call.Silent = true;  // this page is shown all the same
        ASSERT_TRUE(fPanel->ReadBBoltInp(call, v));
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(third, c.third);
        EXPECT_EQ(heightA, "120");
        EXPECT_DOUBLE_EQ(v.Move, 3000);
        EXPECT_EQ(+v.Counterbore, 2);
        EXPECT_EQ(v.BoltCode, -1);
    }
    TBBoltInpValues v;
    v.Fill = 1;
    v.Counterbore = 1;
    Confirm([](TPF301& p) {
        EXPECT_TRUE(p.Page(112)["rdoBBoltInpUD_Z1"].Checked);
        EXPECT_EQ(p.Page(112)["rdoBBoltInpUD_Z1"].Caption, "下");
        // CheckRadio is used where a choice within a group is made in one call, in place of
        // setting two Checked values by hand.
        p.Page(112).CheckRadio("rdoBBoltInpUD_Z2");
    });
    ASSERT_TRUE(fPanel->ReadPage112(Call("抱かせ梁変更"), v));
    EXPECT_EQ(+v.Counterbore, 2);
    EXPECT_EQ(v.BoltCode, -1);
}

// 火打ちの一括変更: a value the selected hiuchi differ on comes back unset
// when left empty; a steel metal's height is the storey's, to the centre.
TEST_F(HardwarePages, BulkHiuchiPageLeavesUnsetValuesUnset) {
    SteelHeight("鋼製火打ち高さ2", "120");
    TPage106Values v;
    v.Storey = 2;
    Confirm([](TPF301& p) {
        TPanelPage& g = p.Page(106);
        EXPECT_EQ(g["cmbHiuchiChgA"].Combo.Text, "");
        EXPECT_EQ(g["cmbHiuchiChgA"].Combo.Items.Count(), 3);  // the empty line and two rows
        EXPECT_EQ(g["edtHiuchiChgA_Z"].Text, "");
        EXPECT_TRUE(g["RdoHiuchiChgA_Z2"].Checked);
        EXPECT_FALSE(g["RdoHiuchiChgA_cf1"].Checked);
    });
    ASSERT_TRUE(fPanel->ReadPage106(Call("火打ち一括変更"), v));
    // Goes through all six values of the page, since each starts unset and must remain so after an
    // OK with no edits.
    for (const TChgValueRec* r : {&v.MetalCode, &v.W, &v.H, &v.Distance, &v.Height, &v.Finish})
        EXPECT_FALSE(r->Known);

    // The user picks the steel metal: its sizes and the storey's height.
    Confirm([](TPF301& p) {
        TPanelPage& g = p.Page(106);
        g["cmbHiuchiChgA"].Combo.Select(1);
        p.ControlChanged(106, "cmbHiuchiChgA", false);
        EXPECT_EQ(g["edtHiuchiChgA_Z"].Text, "120");
        EXPECT_FALSE(g["pnlHiuchiChgA4"].Visible);
    });
    ASSERT_TRUE(fPanel->ReadPage106(Call("火打ち一括変更"), v));
    EXPECT_TRUE(v.MetalCode.Known);
    EXPECT_EQ(+v.MetalCode.Code, 1);
    EXPECT_DOUBLE_EQ(+v.H.Value, 10500);
    EXPECT_DOUBLE_EQ(+v.Distance.Value, 30000);
    EXPECT_TRUE(v.Height.Known);
    EXPECT_DOUBLE_EQ(+v.Height.Value, 17250);
    EXPECT_FALSE(v.Finish.Known);  // the finish row is hidden

    // A given height is shown to the top and read back to the centre.
    v.Height.Value = 20000;
    std::string shown;
    Confirm([&](TPF301& p) {
        shown = p.Page(106)["edtHiuchiChgA_Z"].Text;
        p.Page(106).CheckRadio("RdoHiuchiChgA_Z1");
        p.ControlChanged(106, "RdoHiuchiChgA_Z1", false);
        EXPECT_EQ(p.Page(106)["edtHiuchiChgA_Z"].Text, "200");
    });
    ASSERT_TRUE(fPanel->ReadPage106(Call("火打ち一括変更"), v));
    EXPECT_EQ(shown, "147.5");
    EXPECT_DOUBLE_EQ(+v.Height.Value, 20000);
}

TEST_F(HardwarePages, MaterialChangePageShowsOneWideComboForTheHeight) {
    TZaisyuChgValues v;
    v.Usage = 48;
    v.What = 1;
    v.Value = 2;
    Confirm([](TPF301& p) {
        TPanelPage& g = p.Page(36);
        EXPECT_EQ(g["lblZaisyuChg"].Caption, "Ｈ");
        EXPECT_FALSE(g["cmbZaisyuChgT"].Visible);
        EXPECT_EQ(g["cmbZaisyuChg"].Width, 187);
        EXPECT_EQ(g["cmbZaisyuChg"].Combo.Text, "40");
        g["cmbZaisyuChg"].Combo.Select(0);
    });
    ASSERT_TRUE(fPanel->ReadZaisyuChg(Call("材種変更"), v));
    EXPECT_EQ(v.Value, 1);

    v.What = 0;
    v.Value = 10;
    Confirm([](TPF301& p) {
        TPanelPage& g = p.Page(36);
        EXPECT_EQ(g["lblZaisyuChg"].Caption, "材");
        EXPECT_TRUE(g["cmbZaisyuChgT"].Visible);
        EXPECT_EQ(g["cmbZaisyuChg"].Width, 93);
        EXPECT_EQ(g["cmbZaisyuChg"].Combo.Text, "杉");
        EXPECT_EQ(g["cmbZaisyuChgT"].Combo.Text, "E70");
    });
    ASSERT_TRUE(fPanel->ReadZaisyuChg(Call("材種変更"), v));
    EXPECT_EQ(v.Value, 10);
}

TEST_F(HardwarePages, RafterEndPageReturnsTheChosenLine) {
    TTaruChgEdgValues v;
    v.Choices = {"垂直", "直角", "水平"};
    v.Index = 1;
    Confirm([](TPF301& p) {
        EXPECT_EQ(p.Page(41)["cmbTaruChgEdg"].Combo.Text, "直角");
        p.Page(41)["cmbTaruChgEdg"].Combo.Select(2);
    });
    ASSERT_TRUE(fPanel->ReadTaruChgEdg(Call("垂木端部"), v));
    EXPECT_EQ(v.Index, 2);
}

// Looks at the pages as the panel's constructor left them, with no read made. Their controls must
// exist with these starting values even though the pages stay hidden.
TEST_F(HardwarePages, PanelFramePagesAreKeptButNeverShown) {
    for (int i : {83, 84, 85, 86, 93, 94, 95, 100, 111}) EXPECT_FALSE(Page(i).Shown) << i;
    EXPECT_EQ(Page(83)["edtPWWakuCnt"].Text, "3");
    EXPECT_TRUE(Page(85)["rdoPWWakuPit_0"].Checked);
    EXPECT_EQ(Page(85)["edtPWWakuPit"].Text, "3");
    EXPECT_TRUE(Page(95)["rbMenCutP1"].Checked);
    EXPECT_TRUE(Page(95).Has("rbMenCutP9"));
    EXPECT_EQ(Page(111)["cmbPWWakuZokMaster"].Tag, 1);
}

TEST_F(HardwarePages, SpeciesPageEditorOffersTheRowsKindAndNamesTheCodes) {
    // This row is given to kind 18 alone, and 杉 is not given to kind 18. The editor for 間柱 must
    // therefore offer 30 but not 10, with -1 for no change at the front.
    AddMasterRow(gMastSet->GetSheet(0), 30, "桧?無等級", {18});
    // Row 1 is 間柱 (kind 18); row 2 窓台 (kind 23) has no usable species.
    EXPECT_EQ(fPanel->GridEditorCodes(66, 1, 1), (std::vector<std::string>{"-1", "30"}));
    EXPECT_TRUE(fPanel->GridEditorCodes(66, 1, 2).empty());
    // Column 0 holds the kind names and has no editor choices. Column 1 has tag 5, the same number
    // that GridCodeName takes below to turn a species code into text.
    EXPECT_TRUE(fPanel->GridEditorCodes(66, 0, 1).empty());
    EXPECT_EQ(Page(66)["AdvZaisyuChg_All"].ColumnTags, (std::vector<int>{0, 5}));
    EXPECT_EQ(GridCodeName(5, "-1"), "変更無し");
    EXPECT_EQ(GridCodeName(5, "30"), "桧 無等級");
}

// The older hold-down page has no reader but keeps its handlers.
TEST_F(HardwarePages, OlderHoldDownPageHandlersStillWork) {
    TPanelPage& g = Page(48);
    TMastGeneral row;
    // Appended as the third row, so it gets code 3, which the combo line below carries. Its field
    // 0 holds the distance in tenths of a mm, so 455 shows as 45.5.
    row.Name = "HD-old";
    row.SetInt(0, 455);
    gMastHoleDown->Append(row);
    // The lines are added by hand here, each with its master code, because the handler needs the
    // selected line's code to find the row.
    g["cmbHdwnInp_Name"].Combo.Items.AddObject("HD-15", 1);
    g["cmbHdwnInp_Name"].Combo.Items.AddObject("HD-20", 2);
    g["cmbHdwnInp_Name"].Combo.Items.AddObject("HD-old", 3);
    g["cmbHdwnInp_Name"].Combo.Select(2);
    fPanel->ControlChanged(48, "cmbHdwnInp_Name", false);
    EXPECT_EQ(g["edtHdwnInp_Dist"].Text, "45.5");
    g["chkHdwnInp_Top"].Checked = true;
    fPanel->ControlChanged(48, "chkHdwnInp_Top", false);
    EXPECT_TRUE(g["chkHdwnInp_TopKako"].Enabled);
    g["chkHdwnInp_Btm"].Checked = false;
    fPanel->ControlChanged(48, "chkHdwnInp_Btm", false);
    EXPECT_FALSE(g["chkHdwnInp_BtmKako"].Enabled);
}

// Species and grade are two lists that together give one master code. The order matters: choosing
// 杉 and raising its change fills the grade list for usage 48, and only then can E70 be found
// there. The pair gives code 10.
TEST_F(HardwarePages, BulkPageSpeciesListsTheGradesOfItsMemberKind) {
    TPage105Values v;
    v.Usage = 48;
    v.Material = {true, false, 0, 0, false};
    Confirm([](TPF301& p) {
        TPanelPage& g = p.Page(105);
        TComboState& zai = g["cmbYokoChgA_Zai"].Combo;
        EXPECT_EQ(zai.Text, "");
        zai.Select(zai.Items.IndexOf("杉"));
        p.cmbZaiChange(105, "cmbYokoChgA_Zai");
        TComboState& tou = g["cmbYokoChgA_Tou"].Combo;
        tou.Select(tou.Items.IndexOf("E70"));
    });
    ASSERT_TRUE(fPanel->ReadPage105(Call("一括変更"), v));
    EXPECT_TRUE(v.Material.Known);
    EXPECT_EQ(+v.Material.Code, 10);
}

}  // namespace

namespace {

// A brace row whose width row (MastSet1.CSV) is named as no size in mm
// would give a brace of 0 mm or the name's digits: 火打ち's pages refuse
// it at 確定, naming the master, the row and the brace row, and the page
// stays open; nothing is read back. A plain size runs: 105.5 mm, which
// the page shows to the whole millimetre, half up: 106.
TEST_F(HardwarePages, AHiuchiRowsSizeRowNameThatIsNoSizeIsRefusedAtItsPagesOk) {
    for (const char* name : {"10.5cm", "1e3", "abc", "", "-105", "0", "105.0", "105.5"}) {
        SCOPED_TRACE(name);
        // The single name in the list that is accepted. Even 105.0 is refused, as are 0, a sign,
        // an exponent and a unit.
        const bool size = std::string(name) == "105.5";
        TMastSheet& widths = gMastSet->GetSheet(1);
        // HB-1's width row, code 2, as a hand edit of the master leaves it.
        widths.Rows.Get(widths.IndexOfCode(2))->Name = name;
        for (const char* caption : {"火打ち[配置]", "火打ち[詳細変更]", "火打ち一括変更"}) {
            SCOPED_TRACE(caption);
            const bool bulk = std::string(caption) == "火打ち一括変更";
            // Reset for each page so that the count of one message below belongs to this attempt
            // alone.
            ScriptedDialogs().Reset();
            Confirm([bulk](TPF301& p) {
                const uint8_t page = bulk ? 106 : 77;
                const char* combo = bulk ? "cmbHiuchiChgA" : "KanaCmbBox2";
                TComboState& metal = p.Page(page)[combo].Combo;
                // Selected by code because the bulk page has a blank first line and the other page
                // does not, so HB-1 is on a different line in each.
                metal.Select(metal.Items.IndexOfObject(1));
                p.ControlChanged(page, combo, false);
            });
            bool ok = false;
            double width = 0;
            if (bulk) {
                TPage106Values v;
                v.Storey = 1;
                ok = fPanel->ReadPage106(Call(caption), v);
                width = v.W.Value;
            } else {
                THiuchiValues v;
                v.Storey = 1;
                // Opens on the timber row, so that choosing HB-1 is a real change and its width
                // row has to be looked up.
                v.MetalCode = 2;
                v.W = 4500;
                ok = fPanel->ReadHiuchiInp(Call(caption), v);
                width = v.W;
            }
            if (size) {
                EXPECT_TRUE(ok);
                // 105.5 mm is shown as 106 and read back from what is shown, hence 10600 and not
                // 10550.
                EXPECT_DOUBLE_EQ(width, 10600);
                EXPECT_TRUE(ScriptedDialogs().Records().empty());
                continue;
            }
            EXPECT_FALSE(ok);
            ASSERT_EQ(ScriptedDialogs().Records().size(), 1U);
            const std::string text = ScriptedDialogs().LastText();
            EXPECT_NE(text.find("幅マスター（MastSet1.CSV）の番号2の行の名前「" + std::string(name) + "」"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(std::string(caption) + "を実行できません（火打ちマスター（MastHiuchi.CSV）の番号1の行「HB-1」の幅"),
                      std::string::npos)
                << text;
        }
    }
}

// 火打ち[詳細変更] hides the finish row for every metal; the brace keeps its
// own finish, listed or not, each showing, instead of 0 over it. A new brace
// (火打ち[配置]) takes 0.
TEST_F(HardwarePages, HiuchiDetailChangeKeepsTheBracesFinishItsPageHides) {
    for (const int finish : {0, 1, 3, 2, 4, 99, 255}) {
        // The second pass uses the same panel with a fresh record, so anything the first showing
        // left behind on the hidden finish row would be noticed.
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(finish) + " showing " + std::to_string(shown));
            THiuchiValues v;
            v.Storey = 1;
            v.MetalCode = 2;
            v.Height = 17250;
            v.Finish = static_cast<uint8_t>(finish);
            bool hidden = false;
            Confirm([&](TPF301& p) { hidden = !p.Page(77)["pnlHiuchiInp_cf"].Visible; });
            ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[詳細変更]"), v));
            EXPECT_TRUE(hidden);
            EXPECT_EQ(+v.Finish, finish);
        }
    }
    THiuchiValues v;
    v.Storey = 1;
    // A finish other than 0 goes in, to show that placement overwrites it; a record that already
    // held 0 would prove nothing.
    v.Finish = 3;
    Confirm([](TPF301&) {});
    ASSERT_TRUE(fPanel->ReadHiuchiInp(Call("火打ち[配置]"), v));
    EXPECT_EQ(+v.Finish, 0);
}

// 一括変更 and 横材変更: a finish every marked member shares that no radio
// carries checks none (横材変更: not even 変更しない) and is said; read back
// it is unknown, so each member keeps its own, twice over. A shared listed
// finish checks its radio and comes back; members that differ check none
// (横材変更: 変更しない) and say nothing. A radio chosen after a kept finish
// gives its own and the words go.
TEST_F(HardwarePages, BulkPagesKeepASharedFinishNoRadioCarries) {
    // Describes one page so that a single loop can test both. Run puts the finish into that page's
    // own record, reads the page and hands the finish back, which hides that the two records have
    // different types.
    struct TPageCase {
        const char* Name;
        uint8_t Page;
        const char* Group;
        const char* Unchanged;  // the radio members that differ show; "" none
        const char* Arawashi;   // the あらわし radio
        const char* Sander;     // the サンダー radio
        std::function<bool(TChgValueRec&)> Run;
    };
    const TPageCase pages[] = {
        {"一括変更", 105, "YokoChgACf", "", "RdoYokoChgA_cf2", "RdoYokoChgA_cf4",
         [this](TChgValueRec& Finish) {
             TPage105Values v;
             v.Usage = 48;
             v.Finish = Finish;
             const bool ok = fPanel->ReadPage105(Call("一括変更"), v);
             Finish = v.Finish;
             return ok;
         }},
        {"横材変更", 96, "YokoChgCf", "RdoYokoChgcf00", "RdoYokoChgcf12", "RdoYokoChgcf14",
         [this](TChgValueRec& Finish) {
             TYokoChgValues v;
             v.Finish = Finish;
             const bool ok = fPanel->ReadYokoChg(Call("横材変更"), v);
             Finish = v.Finish;
             return ok;
         }},
    };
    for (const TPageCase& c : pages) {
        // The codes go through the same page one after another. A listed code followed by
        // differing members, and then by unlisted codes, shows that the checked radio and the note
        // from the previous showing are cleared each time.
        const struct {
            bool Known;
            int Code;
        } shares[] = {{true, 1}, {true, 3}, {false, 0}, {true, 2}, {true, 4}, {true, 99}, {true, 255}};
        for (const auto& f : shares) {
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(c.Name) + (f.Known ? " shared " + std::to_string(f.Code) : " differing") +
                             " showing " + std::to_string(shown));
                // Codes 1 and 3 are the finishes tested here that have a radio; 2, 4, 99 and 255
                // do not.
                const bool listed = f.Known && (f.Code == 1 || f.Code == 3);
                std::string checked = "?", said = "?";
                Confirm([&](TPF301& p) {
                    checked = CheckedRadioNames(p.Page(c.Page), c.Group);
                    said = SaidOnRadioGroup(p.Page(c.Page), c.Group);
                });
                TChgValueRec finish{true, f.Known, f.Code, 0, false};
                ASSERT_TRUE(c.Run(finish));
                if (listed) {
                    EXPECT_EQ(checked, f.Code == 3 ? c.Sander : c.Arawashi);
                } else {
                    EXPECT_EQ(checked, f.Known ? "" : c.Unchanged);
                }
                EXPECT_EQ(said, f.Known && !listed ? "番号" + std::to_string(f.Code) + "（一覧にない番号です）" : "");
                EXPECT_EQ(finish.Known, listed);
                // The code is compared only when the finish came back known; an unknown value
                // tells the caller to leave the members alone, whatever its code.
                if (listed) {
                    EXPECT_EQ(+finish.Code, f.Code);
                }
            }
        }
        // サンダー chosen over a kept 99: 3, and the words go.
        std::string said = "?";
        Confirm([&](TPF301& p) {
            p.Page(c.Page).CheckRadio(c.Sander);
            // CheckRadio sets the state and RadioClicked raises the event. Both are needed, since
            // the note about code 99 has to go while the page is still open.
            p.RadioClicked(c.Page, c.Sander, false);
            said = SaidOnRadioGroup(p.Page(c.Page), c.Group);
        });
        TChgValueRec finish{true, true, 99, 0, false};
        ASSERT_TRUE(c.Run(finish));
        EXPECT_EQ(said, "");
        EXPECT_TRUE(finish.Known);
        EXPECT_EQ(+finish.Code, 3);
    }
}

}  // namespace

// 火打ち[配置] read again without showing (continuous input) or read back
// from the page left open: a master edit since the page's OK that leaves
// HB-1's width row no size (renamed, deleted) or its depth row renamed is
// refused with the OK's own message, naming the row; before, the re-read
// took the brace as it stood. Each edit undone, the re-read goes through.
TEST_F(HardwarePages, AHiuchiReReadRefusesAMasterEditSinceItsOk) {
    // One edit made to the masters after the first OK: the sheet it touches, the part of the
    // message it must produce, and the edit itself. Apply finds its row by code, so it fits any
    // fresh set from Masters.
    struct TEdit {
        const char* Name;
        int Sheet;
        const char* Said;
        std::function<void(TMastSheet&)> Apply;
    };
    const TEdit edits[] = {
        {"width renamed", 1, "幅マスター（MastSet1.CSV）の番号2の行の名前「abc」",
         [](TMastSheet& S) { S.Rows.Get(S.IndexOfCode(2))->Name = "abc"; }},
        {"width deleted", 1, "幅マスター（MastSet1.CSV）",
         [](TMastSheet& S) { S.DeleteRow(S.IndexOfCode(2)); }},
        {"depth renamed", 2, "せいマスター（MastSet2.CSV）の番号1の行の名前「10.5cm」",
         [](TMastSheet& S) { S.Rows.Get(S.IndexOfCode(1))->Name = "10.5cm"; }},
    };
    for (const bool readBack : {false, true}) {
        SCOPED_TRACE(readBack ? "read back" : "silent");
        for (const TEdit& e : edits) {
            SCOPED_TRACE(e.Name);
            // Each edit starts from a new set, as the one before left its own damaged. Assigning
            // to the global frees the old set, so do not hold a sheet reference across this line.
            gMastSet = Masters();
            ScriptedDialogs().Reset();
            THiuchiValues v;
            v.Storey = 1;
            TPanelCall first = Call("火打ち[配置]");
            if (readBack) {
                first.Mode = cPanelModeShow;
                // Cleared first so that the check after the read proves that this call opened the
                // page. In this mode the read comes back with the page still open, so its result
                // is not tested.
                fView->Shown = false;
                fPanel->ReadHiuchiInp(first, v);
                ASSERT_TRUE(fView->Shown);
            } else {
                Confirm();
                ASSERT_TRUE(fPanel->ReadHiuchiInp(first, v));
            }
            ASSERT_EQ(fPanel->Page(77)["KanaCmbBox2"].Combo.Text, "HB-1");
            // The read-back call has an empty caption, yet the refusal must still name 火打ち[配置].
            // The panel therefore has to remember the caption the page was opened with.
            TPanelCall again = Call(readBack ? "" : "火打ち[配置]");
            if (readBack) again.Mode = cPanelModeReadBack;
            else again.Silent = true;
            // A re-read before the edit has to succeed without a message; otherwise the refusal
            // that follows could have some other cause.
            ASSERT_TRUE(fPanel->ReadHiuchiInp(again, v));
            EXPECT_TRUE(ScriptedDialogs().Records().empty());
            e.Apply(gMastSet->GetSheet(e.Sheet));
            EXPECT_FALSE(fPanel->ReadHiuchiInp(again, v));
            ASSERT_EQ(ScriptedDialogs().Records().size(), 1U);
            const std::string text = ScriptedDialogs().LastText();
            EXPECT_NE(text.find(e.Said), std::string::npos) << text;
            EXPECT_NE(text.find("火打ち[配置]を実行できません（火打ちマスター（MastHiuchi.CSV）の番号1の行「HB-1」"),
                      std::string::npos)
                << text;
            // Puts the rows back and repeats the same call. Its success shows that a refusal does
            // not spoil the values the page holds from the earlier OK.
            gMastSet = Masters();
            ScriptedDialogs().Reset();
            EXPECT_TRUE(fPanel->ReadHiuchiInp(again, v));
            EXPECT_TRUE(ScriptedDialogs().Records().empty());
        }
    }
}

}  // namespace parameter_panel_hardware_test
