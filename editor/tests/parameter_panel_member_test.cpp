// Region, move, foundation, joist, horizontal member, text and name pages of
// the parameter panel, read through their readers with a scripted window.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <numbers>

#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "editor/panel/parameter_panel.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/master_rows.h"
#include "tests/support/radio_group.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_panel_view.h"

namespace parameter_panel_member_test {

namespace {

using TMasterList = std::unique_ptr<TList_MastGeneral>;

// Beams (1), copings (59), joists (4) and hangers (5).
std::unique_ptr<TMastSet> MemberMasters() {
    auto set = std::make_unique<TMastSet>();
    // The last argument lists the uses a row is offered for. Widths 45 and heights 60 carry just 4
    // and 5, so the lists for beams (1) and copings (59) do not have them.
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", {1, 4, 5, 59});
    AddMasterRow(set->GetSheet(0), 20, "米松?E110", {1, 4, 5, 59});
    // Codes count separately in each sheet: code 1 is 105 as a width but 240 as a height. In the
    // values the readers return, sizes are hundredths of a millimetre, so these become 10500 and
    // 24000.
    AddMasterRow(set->GetSheet(1), 1, "105", {1, 4, 5, 59});
    AddMasterRow(set->GetSheet(1), 2, "120", {1, 4, 5, 59});
    AddMasterRow(set->GetSheet(1), 3, "45", {4, 5});
    AddMasterRow(set->GetSheet(2), 1, "240", {1, 4, 5, 59});
    AddMasterRow(set->GetSheet(2), 2, "300", {1, 4, 5, 59});
    AddMasterRow(set->GetSheet(2), 3, "60", {4, 5});
    return set;
}

// Rows get the codes First, First + 1, ...
TMasterList Master(Integer First, std::initializer_list<const char*> Names) {
    auto list = std::make_unique<TList_MastGeneral>();
    // The count starts at First before a row is appended; the fixture's bars from 7 are therefore
    // D10 = 7 and D13 = 8, the codes the foundation tests use.
    list->NextCode = First;
    for (const char* n : Names) {
        TMastGeneral r;
        r.Name = n;
        list->Append(r);
    }
    return list;
}

// The window as the panel sees it; the modal loop runs the next scripted
// user action and then presses 確定 (true) or 中止 (false).
using TFakeView = TScriptedPanelView<TPF301>;

struct TTempFolder {
    TScratchFolder Folder;
    std::string Path = Folder.Dir();
    // EXPECT is used because a constructor cannot hold an ASSERT, which returns from the function
    // it stands in. The test goes on after a failure here.
    TTempFolder() { EXPECT_FALSE(Path.empty()); }
};

// The masters the panel fills its lists from when it is made, as before a
// project loads them: an earlier test may have left them loaded.
struct TNoProjectMasters {
    using TGeneral = std::unique_ptr<TList_MastGeneral>;
    // A test that needs one of these masters puts its own TScopedGlobal over the null. That one is
    // a local of the test body, so it ends before the fixture does and the globals unwind in
    // reverse order.
    TScopedGlobal<TGeneral> Room{gMastRoom, nullptr}, Open{gMastOpen, nullptr}, Wall{gMastWall, nullptr},
        HoleDown{gMastHoleDown, nullptr}, Youto{gMastYoutoKajyu, nullptr}, Etc{gMastEtcKajyu, nullptr},
        WallFaces{gMastBaiWallMen, nullptr}, Diaphragms{gMastBaiFlplKoumen, nullptr}, Concrete{gMastConku, nullptr},
        Strips{gMastKiso, nullptr}, Mats{gMastFunb, nullptr};
    TScopedGlobal<std::unique_ptr<TList_MastData>> Data{gMastData, nullptr};
    TScopedGlobal<std::unique_ptr<TList_MastGroup>> Group{gMastGroup, nullptr};
};

// Shared setting of the page tests. A test queues user actions with Confirm or Cancel and then
// calls a reader of the panel; the reader fills its page, and the window runs the next queued
// action and presses the button that goes with it. An action therefore has to be queued before the
// reader that uses it, and a page whose 確定 is refused needs a further entry.
class MemberPages : public ::testing::Test {
protected:
    MemberPages()
        : fSet(gMastSet, MemberMasters()), fBars(gMastTekin, Master(7, {"D10", "D13"})),
          fDataDir(std::string()) {
        // The panel is made in the constructor body, when the members above it are complete: the
        // masters are in place and the dialog service is set before the panel reads its lists.
        SetDialogService(&fDialogs);
        fPanel = std::make_unique<TPF301>();
        fView = std::make_unique<TFakeView>(*fPanel);
        // A refused 確定 keeps the page open and takes the next entry of the script, as the
        // whole-number test and the ZaisyuChg test need.
        fView->RetryRefused = true;
        fPanel->SetView(fView.get());
        // Allowable stress is the starting point for the tests; the region table below sets
        // another calculation kind for each row.
        fPanel->SetCalcKind(cCalcKindAllowable);
    }
    // The destructor body runs before the members are destroyed, so the global service pointer is
    // cleared while fDialogs still exists.
    ~MemberPages() override { SetDialogService(nullptr); }

    // Confirms after Edit, or unchanged.
    void Confirm(std::function<void(TPF301&)> Edit = {}) { fView->Script.emplace_back(std::move(Edit), true); }
    // No edit runs, and false stands for 中止: the reader returns false and the caller's values are
    // expected to stay.
    void Cancel() { fView->Script.emplace_back(nullptr, false); }
    TPanelPage& Page(int I) { return fPanel->Page(I); }

    // Level records: 1 the first storey (level 1), 2 a beam level on level 2.
    void TwoLevels() {
        // Heights are hundredths of a millimetre and are indexed by level: level 1 lies at 500 mm
        // and level 2 at 3200 mm.
        fModel->LevelHeights[1] = 50000;
        fModel->LevelHeights[2] = 320000;
        TGridRec g{};
        g.Kind = 1;
        g.Name.set("1FL");
        g.Floor = 1;
        fModel->Grids.Append(g);
        g.Kind = 2;
        g.Name.set("2F梁");
        g.Floor = 2;
        // The beam level lies 300 mm above its level. The first record keeps Z 0 from the empty
        // initialiser, so a result that is 30000 higher shows that the offset of record 2 was
        // added.
        g.Z = 30000;
        fModel->Grids.Append(g);
    }

    // The order of the members matters. The masters are emptied first, fSet and fBars then put
    // theirs in, and the panel and its window come last because they depend on what is above them.
    TNoProjectMasters fNoMasters;
    TScopedModel fModel;
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    TScopedGlobal<TMasterList> fBars;
    TScopedOpenProjectDir fDataDir;
    TScriptedDialogs fDialogs;
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TFakeView> fView;
};

// The caption is an input and not just a title: the readers tell 入力 from 変更 by it, and ReadGneMov
// takes its default length from it.
TPanelCall Call(const char* Caption, bool Silent = false) {
    TPanelCall c;
    c.Caption = Caption;
    c.Silent = Silent;
    return c;
}

// ---------------------------------------------------------------- beams and copings

TEST_F(MemberPages, BeamTopConfirmedUnchangedComesBackAsTheTopPlusTheOffset) {
    TwoLevels();
    // Worked numbers with T = 270000: kind 0 shows T itself, 2700. Kind 3 shows 270000 + 320000 +
    // 30000 - 50000 = 570000, thus 5700, and kind 2 takes off the beam height 24000, giving 546000
    // or 5460. The label names record 2 for kind 0 and record 1 for the others.
    struct TCase {
        uint8_t Kind;
        const char* Shown;
        const char* Label;
    } cases[] = {
        {0, "2700", "2F梁(上端)"},
        // T + level(a) + offset(a) - level(b), less the beam height 240.
        {2, "5460", "1FL(下端)"},
        {3, "5700", "1FL(上端)"},
    };
    for (const TCase& c : cases) {
        TBeamInputValues v;
        v.MemberLevelRecord = 2;
        v.Level = 1;
        v.Kind = c.Kind;
        v.Material = 10;
        v.WidthCode = 1;
        v.HeightCode = 1;
        v.RoofHeight = [](double) { return 270000.0; };
        std::string shown, label;
        // The page is looked at from inside the scripted action, after the reader has filled it
        // and before 確定 is pressed.
        Confirm([&](TPF301& P) {
            shown = P.Page(8)["edtBemInpZ"].Text;
            label = P.Page(8)["lblBemInpZ"].Caption;
        });
        ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁変更(1 ～ 2)"), v)) << int(c.Kind);
        EXPECT_EQ(shown, c.Shown) << int(c.Kind);
        EXPECT_EQ(label, c.Label) << int(c.Kind);
        // The three kinds show different numbers but read back as the same top, 270000 + 30000 =
        // 300000: reading undoes the conversion made for showing and adds the record's offset.
        EXPECT_DOUBLE_EQ(v.TopHeight, 300000) << int(c.Kind);
        EXPECT_EQ(v.Kind, c.Kind);
        EXPECT_DOUBLE_EQ(v.Height, 24000);
    }
}

TEST_F(MemberPages, CopingStoresNoSizeIntoTheSlotABeamPageLoaded) {
    fPanel->SetStoreyCount(3);
    TBeamInputValues beam;
    beam.Level = 2;
    Confirm([](TPF301& P) {
        TPanelPage& p = P.Page(8);
        // Both chosen lines have code 2 in their sheets. The coping below uses code 1 for width
        // and height, so a coping stored into this slot would show.
        p["cmbBemInpW"].Combo.Select(p["cmbBemInpW"].Combo.Items.IndexOf("120"));
        p["cmbBemInpH"].Combo.Select(p["cmbBemInpH"].Combo.Items.IndexOf("300"));
    });
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の入力"), beam));
    ASSERT_EQ(fPanel->CurrentSlot(), 13);
    EXPECT_EQ(fPanel->Slot(13).Size2, 2);
    EXPECT_EQ(fPanel->Slot(13).Size3, 2);
    // This is a copy and not a reference; a reference would compare the slot with itself after the
    // coping page.
    const TInputSize before = fPanel->Slot(13);

    TCopingValues coping;
    // Material 20, width code 1 and height code 1. The coping gets its own values back, while the
    // current slot still holds what the beam page stored.
    coping.Member = {20, 1, 1, 0, 0};
    Confirm();
    ASSERT_TRUE(fPanel->ReadPage103(Call("笠木の入力"), coping));
    EXPECT_EQ(coping.Member.Material, 20);
    EXPECT_EQ(coping.Member.WidthCode, 1);
    EXPECT_DOUBLE_EQ(coping.Member.Width, 10500);
    EXPECT_EQ(fPanel->Slot(13).Size1, before.Size1);
    EXPECT_EQ(fPanel->Slot(13).Size2, 2);
    EXPECT_EQ(fPanel->Slot(13).Size3, 2);
}

TEST_F(MemberPages, SleeperPageOffersTheEnvironmentClearancesAndReturnsNone) {
    TTempFolder folder;
    const std::string env = folder.Path + "/env.ini";
    {
        // One clearance is written to the file. The list still ends with 124.5, which this file
        // does not set, so a clearance without an entry keeps a value of its own.
        TMemIniFile ini(env);
        ini.WriteString("共通", "大引きクリア１", "10");
        // TMemIniFile holds its entries in memory until UpdateFile writes them, so without this
        // call the panel would find no file at the path.
        ini.UpdateFile();
    }
    fPanel->SetEnvironmentPath(env);
    TwoLevels();
    TSillInputValues v;
    v.MemberLevelRecord = 2;
    v.TopHeight = 10000;
    // Both ends start from a clearance other than 0, so the zeros expected below can come only
    // from the reader.
    v.StartClearance = 2;
    v.EndClearance = 1;
    std::vector<std::string> lines;
    Confirm([&](TPF301& P) {
        const TStringList& items = P.Page(16)["grpPulInpClr_S"].Combo.Items;
        for (int i = 0; i < items.Count(); ++i) lines.push_back(items[i]);
    });
    ASSERT_TRUE(fPanel->ReadPulInp(Call("大引き変更(1 ～ 2)"), v));
    EXPECT_EQ(lines, (std::vector<std::string>{"なし", "10", "124.5"}));
    EXPECT_EQ(v.StartClearance, 0);
    EXPECT_EQ(v.EndClearance, 0);
    // The shown height plus the member level record's own offset.
    EXPECT_DOUBLE_EQ(v.TopHeight, 10000 + 30000);
    EXPECT_EQ(Page(16)["lblPulInpZ"].Caption, "2F梁(上端)");
}

// ---------------------------------------------------------------- regions

TEST_F(MemberPages, RegionCalculationInputsFollowRegionKindAndCalculationKind) {
    // Code 30 is a diaphragm that takes joists.
    auto diaphragms = Master(30, {"合板24"});
    // Ints[0] = 1 is what lets a diaphragm take joists. It is set while the list is still a local,
    // before it moves into the global.
    diaphragms->Get(0)->Ints[0] = 1;
    TScopedGlobal<TMasterList> d(gMastBaiFlplKoumen, std::move(diaphragms));
    // One row gives a region kind, a calculation kind and the inputs expected to be enabled. Under
    // calculation 1, kind 2 leaves just the ceiling and kind 3 loses use and ceiling. Under
    // calculation 2 the diaphragm alone is left, and for kind 2 nothing. Calculation 3 brings the
    // ceiling of kind 2 back.
    struct TCase {
        uint8_t Kind, Calc;
        bool Use, Ceiling, Floor, Diaphragm, Joists;
    } cases[] = {
        {0, 1, true, true, true, true, true},        {1, 1, true, false, true, true, true},
        {2, 1, false, true, false, false, false},     {3, 1, false, false, true, true, true},
        {4, 1, true, true, true, true, true},        {0, 2, false, false, false, true, false},
        {1, 2, false, false, false, true, false},     {2, 2, false, false, false, false, false},
        {3, 2, false, false, false, true, false},     {4, 2, false, false, false, true, false},
        {2, 3, false, true, false, false, false},
    };
    for (const TCase& c : cases) {
        fPanel->SetCalcKind(c.Calc);
        TRegionValues v;
        v.Kind = c.Kind;
        // The region names diaphragm 30 itself, so the joist column depends on the two kinds of
        // the row and not on a project default.
        v.FloorDiaphragm = 30;
        v.Storey = 1;
        TPanelPage& p = Page(1);
        bool use = false, ceiling = false, floor = false, diaphragm = false, joists = false, joistMember = false;
        Confirm([&](TPF301&) {
            // The label has to follow its combo; if one of the two stayed enabled, the result
            // would be false. The pair of joist buttons below is read in the same way.
            use = p["cmbRoomInp_Youto"].Enabled && p["lblRoomInp_Youto"].Enabled;
            ceiling = p["cmbRoomInp_CeilSiage"].Enabled;
            floor = p["cmbRoomInp_FlplSiage"].Enabled;
            diaphragm = p["cmbRoomInp_FlplKouM"].Enabled;
            joists = p["rdoRoomInp_JTrue"].Enabled && p["rdoRoomInp_JFalse"].Enabled;
            joistMember = p["cmbRoomInp_JZai"].Enabled;
        });
        ASSERT_TRUE(fPanel->ReadRomInp(Call("領域入力"), v));
        const std::string at = "kind " + std::to_string(c.Kind) + " calc " + std::to_string(c.Calc);
        EXPECT_EQ(use, c.Use) << at;
        EXPECT_EQ(ceiling, c.Ceiling) << at;
        EXPECT_EQ(floor, c.Floor) << at;
        EXPECT_EQ(diaphragm, c.Diaphragm) << at;
        EXPECT_EQ(joists, c.Joists) << at;
        EXPECT_EQ(joistMember, c.Joists) << at;
        // Disabling inputs must not touch the kind: it comes back as given in each row.
        EXPECT_EQ(v.Kind, c.Kind) << at;
    }
}

TEST_F(MemberPages, RegionJoistsOfTheModelOnlyWithShiftHeld) {
    auto diaphragms = Master(30, {"合板24"});
    diaphragms->Get(0)->Ints[0] = 1;
    TScopedGlobal<TMasterList> d(gMastBaiFlplKoumen, std::move(diaphragms));
    TRegionValues v;
    v.FloorDiaphragm = 30;
    bool refused = false, taken = false, memberOff = false;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(1);
        p.CheckRadio("rdoRoomInp_JFalse");
        // The second argument is the Shift key. Without it the handler checks rdoRoomInp_JTrue
        // again; with it rdoRoomInp_JFalse stands and the joist member and direction combos are
        // disabled.
        P.rdoRoomInp_JFalseClick(0, false);
        refused = p["rdoRoomInp_JTrue"].Checked;
        // The refused click moved the check back, so the button has to be checked again before the
        // second try.
        p.CheckRadio("rdoRoomInp_JFalse");
        P.rdoRoomInp_JFalseClick(0, true);
        taken = p["rdoRoomInp_JFalse"].Checked;
        memberOff = !p["cmbRoomInp_JZai"].Enabled && !p["cmbRoomInp_JMuki"].Enabled;
    });
    ASSERT_TRUE(fPanel->ReadRomInp(Call("領域入力"), v));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(memberOff);
    EXPECT_FALSE(v.UseThisJoist);
}

TEST_F(MemberPages, RegionWithoutDiaphragmChoiceTakesTheProjectDefault) {
    TTempFolder folder;
    SetOpenProjectDirForTest(folder.Path);
    TDataWorkFile settings;
    // The project default is 31, the row that takes joists, and row 30 does not. The joist buttons
    // therefore tell which of the two codes the page worked with.
    settings.Kouzou.FloorDiaphragm = 31;
    settings.Write(folder.Path);
    // 30 takes no joists, 31 does.
    auto diaphragms = Master(30, {"火打ち", "合板24"});
    diaphragms->Get(1)->Ints[0] = 1;
    TScopedGlobal<TMasterList> d(gMastBaiFlplKoumen, std::move(diaphragms));
    for (int32_t chosen : {-1, 30}) {
        TRegionValues v;
        v.FloorDiaphragm = chosen;
        bool joists = false;
        Confirm([&](TPF301& P) { joists = P.Page(1)["rdoRoomInp_JTrue"].Enabled; });
        ASSERT_TRUE(fPanel->ReadRomInp(Call("属性変更"), v));
        EXPECT_EQ(joists, chosen == -1) << chosen;
        // The default decides what is enabled, but it is not written into the region: -1 comes
        // back as -1 and not as 31.
        EXPECT_EQ(v.FloorDiaphragm, chosen);
    }
}

// A region whose stored use, finish and floor diaphragm codes no row of
// their masters carries, as another program leaves them: 属性変更 confirmed
// with the page as shown gives each back as stored, not -1 (the project's
// default); a new region reads the page as shown.
TEST_F(MemberPages, RegionCodesNoRowCarriesComeBackAsStored) {
    // The fixture has emptied the masters of use, finish and diaphragm, so none of these codes can
    // have a row, however small it is.
    for (const int32_t code : {100000, 999, 2147483647}) {
        SCOPED_TRACE(code);
        TRegionValues v;
        v.Use = v.CeilingFinish = v.FloorFinish = v.FloorDiaphragm = code;
        Confirm();
        ASSERT_TRUE(fPanel->ReadRomInp(Call("属性変更"), v));
        for (int32_t c : {v.Use, v.CeilingFinish, v.FloorFinish, v.FloorDiaphragm}) EXPECT_EQ(c, code);
        TRegionValues fresh;
        // NewInput is what separates the two halves: the same unlisted codes are kept for a stored
        // region and read as -1 for a new one.
        fresh.NewInput = true;
        fresh.Use = fresh.CeilingFinish = fresh.FloorFinish = fresh.FloorDiaphragm = code;
        Confirm();
        ASSERT_TRUE(fPanel->ReadRomInp(Call("領域入力"), fresh));
        for (int32_t c : {fresh.Use, fresh.CeilingFinish, fresh.FloorFinish, fresh.FloorDiaphragm}) EXPECT_EQ(c, -1);
    }
}

TEST_F(MemberPages, RegionFloorHeightStartsFromTheStoreyOnlyForNewInput) {
    // Building data and floor levels belong to the whole program, so both are scoped before the
    // lines below change them for this test.
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    TScopedGlobal<std::array<Double, 7>> fl(OpenFloorLevels());
    OpenBuildInfo().CL[1] = 240000;
    OpenFloorLevels()[1] = 100000;
    // The new region starts at floor level minus level height, 100000 - 40000 = 60000, shown as
    // 600. A stored region shows its own 0. The ceiling comes from CL in both cases, 240000 shown
    // as 2400.
    fModel->LevelHeights[1] = 40000;
    for (bool fresh : {true, false}) {
        TRegionValues v;
        v.NewInput = fresh;
        std::string flz, ceil;
        Confirm([&](TPF301& P) {
            flz = P.Page(1)["edtRomInpFLz"].Text;
            ceil = P.Page(1)["edtRomInpCeil"].Text;
        });
        ASSERT_TRUE(fPanel->ReadRomInp(Call("領域入力"), v));
        EXPECT_EQ(flz, fresh ? "600" : "0");
        EXPECT_EQ(ceil, "2400");
    }
}

// ---------------------------------------------------------------- moves and temporary lines

TEST_F(MemberPages, MoveAmountTakesTheDivisionDefaultOfItsCaption) {
    TTempFolder folder;
    const std::string env = folder.Path + "/env.ini";
    {
        TMemIniFile ini(env);
        // The sleeper has a key of its own and gets 455. 梁の分割 has none and falls back to the
        // general 分割寸法, 910. The row with kind 1 reads the roof section instead and gets 303.
        ini.WriteString("平面環境", "分割寸法_大引き", "455");
        ini.WriteString("平面環境", "分割寸法", "910");
        ini.WriteString("屋根環境", "分割寸法_土台", "303");
        ini.UpdateFile();
    }
    fPanel->SetEnvironmentPath(env);
    // The rows run on one panel and build on each other, so their order has to stay. A caption
    // that is no division shows the amount confirmed last: 梁の移動 first shows the 910 of the row
    // before, then the 123 typed into it, and 梁の伸縮 shows the 303 of 土台の分割.
    struct TCase {
        const char* Caption;
        uint8_t Kind;
        const char* Typed;  // typed before 確定, or nullptr
        const char* Shown;
        const char* Label;
        double Amount;
    } cases[] = {
        {"大引きの分割", 0, nullptr, "455", "移動量", 45500},
        {"梁の分割", 0, nullptr, "910", "移動量", 91000},
        {"梁の移動", 0, "123", "910", "移動量", 12300},
        {"梁の移動", 0, nullptr, "123", "移動量", 12300},
        {"土台の分割", 1, nullptr, "303", "移動量", 30300},
        {"梁の伸縮", 100, nullptr, "303", "伸縮量", 30300},
    };
    for (const TCase& c : cases) {
        // The values are new for each row, so an amount carried over to the next row is remembered
        // by the panel.
        TMoveAmountValues v;
        v.Kind = c.Kind;
        std::string shown, label;
        Confirm([&](TPF301& P) {
            TPanelPage& p = P.Page(18);
            shown = p["edtGneMov"].Text;
            label = p["BvLabel31"].Caption;
            // The text is typed after the shown one has been noted. The typed 123 is read as
            // 12300.
            if (c.Typed) p["edtGneMov"].Text = c.Typed;
        });
        ASSERT_TRUE(fPanel->ReadGneMov(Call(c.Caption), v)) << c.Caption;
        EXPECT_EQ(shown, c.Shown) << c.Caption;
        EXPECT_EQ(label, c.Label) << c.Caption;
        EXPECT_DOUBLE_EQ(v.Amount, c.Amount) << c.Caption;
    }
}

TEST_F(MemberPages, TemporaryLineStoreyFlags) {
    fPanel->SetStoreyCount(3);
    TTempOffsetValues none;
    // With no storey flagged the panel of storey boxes stays hidden, and the four flags come back
    // false in their full number.
    none.Storeys.assign(4, false);
    Confirm();
    ASSERT_TRUE(fPanel->ReadTmpOfs(Call("仮線オフセット"), none));
    EXPECT_FALSE(Page(2)["pnlTmpOfsC"].Visible);
    EXPECT_EQ(none.Storeys, std::vector<bool>(4, false));

    TTempAngleValues v;
    // Storey 4 is flagged although the building has three. Its box is disabled, yet the flag
    // survives, and box 2 checked in the script adds its own: true, true, false, true.
    v.Storeys = {true, false, false, true};
    // Both start opposite to what is expected, so a script that never ran would fail the checks.
    bool enabled3 = false, enabled4 = true;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(3);
        enabled3 = p["chkTmpGtoGC3"].Enabled;
        enabled4 = p["chkTmpGtoGC4"].Enabled;
        p["cmbTmpGtoG_Ang"].Combo.Text = "90";
        p["edtTmpGtoG_Dst"].Text = "1820";
        p["chkTmpGtoGC2"].Checked = true;
    });
    ASSERT_TRUE(fPanel->ReadTmpGtoG(Call("仮線角度"), v));
    EXPECT_TRUE(enabled3);
    EXPECT_FALSE(enabled4);
    // The typed 90 degrees are turned into radians, hence the tolerance. The length needs none:
    // 1820 becomes 182000.
    EXPECT_NEAR(v.Angle, std::numbers::pi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(v.Length, 182000);
    EXPECT_EQ(v.Storeys, (std::vector<bool>{true, true, false, true}));
    // A zero length is no line.
    Confirm([](TPF301& P) { P.Page(3)["edtTmpGtoG_Dst"].Text = "0"; });
    EXPECT_FALSE(fPanel->ReadTmpGtoG(Call("仮線角度"), v));
}

// ---------------------------------------------------------------- foundations

TEST_F(MemberPages, BarCountAboveFiveIsRefusedAndTheGridKeepsItsRows) {
    TPanelPage& p = Page(82);
    p["edtKisoInp_EdgeTopKin"].Text = "2";
    // The cells are emptied to show what the handler fills in: 7, the code of the first bar D10,
    // in each of the two rows.
    for (std::string& cell : p["advKisoInp_EdgeTopKin"].Cells) cell.clear();
    ASSERT_TRUE(fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin"));
    EXPECT_EQ(p["advKisoInp_EdgeTopKin"].Rows, 2);
    EXPECT_EQ(p["advKisoInp_EdgeTopKin"].Cells, (std::vector<std::string>{"7", "7"}));
    // Six is one more than the limit. The handler returns false and shows its message before it
    // touches the grid, so the two rows of the accepted count remain.
    p["edtKisoInp_EdgeTopKin"].Text = "6";
    EXPECT_FALSE(fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin"));
    EXPECT_EQ(fDialogs.LastText(), "本数は５以下で設定してください");
    EXPECT_EQ(p["advKisoInp_EdgeTopKin"].Rows, 2);
    EXPECT_EQ(p["advKisoInp_EdgeTopKin"].Cells.size(), 2u);
}

TEST_F(MemberPages, StripSpecificationBarListsAndMasterMatch) {
    auto kiso = Master(1, {"F150"});
    // The row is filled while kiso still owns the list; after the move below, the list belongs to
    // the scoped global.
    TMastGeneral& r = *kiso->Get(0);
    r.Texts[0] = "F1";
    r.Ints = {1, 0, 2, 8, 1, 7, 1, 7, 7};
    r.Floats = {150, 600, 400, -300, 150, 70, 70, 200, 200};
    TScopedGlobal<TMasterList> specs(gMastKiso, std::move(kiso));
    TScopedGlobal<TMasterList> concrete(gMastConku, Master(1, {"Fc21"}));
    TStripSpecValues v;
    v.EdgeTop = {8};
    v.CentreBottom = {};
    v.Concrete = 1;
    std::string matched, afterPitch;
    bool footingOff = false;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(82);
        TComboState& select = p["cmbKisoInp_Select"].Combo;
        // Selecting a line sets just the combo. The change handler then takes over the row's
        // values, and the exit handler looks for the master row equal to the fields and shows its
        // name.
        select.Select(0);
        P.cmbKisoInp_SelectChange();
        P.edtKisoInp_Exit();
        matched = select.Text;
        // The row has pitch 200. With 250 no row equals the page any more, so the name goes blank,
        // while the typed pitch is still read, as 25000.
        p["edtKisoInp_AbaPichi"].Text = "250";
        P.edtKisoInp_Exit();
        afterPitch = select.Text;
        // Without a footing height there is no footing: the core shift button and the footing bar
        // combo are disabled, and the shift reads as 0.
        p["edtKisoInp_FuchiH"].Text = "0";
        P.edtKisoInp_FuchiWExit();
        footingOff = !p["btnKisoInp_ZureP"].Enabled && !p["cmbKisoInp_Fuchi"].Enabled;
    });
    ASSERT_TRUE(fPanel->ReadKisoInp(Call("布基礎の入力"), v));
    EXPECT_EQ(matched, "F150");
    EXPECT_EQ(afterPitch, "");
    EXPECT_TRUE(footingOff);
    EXPECT_EQ(v.Fugo, "F1");
    EXPECT_EQ(v.EdgeTop, std::vector<int32_t>{8});
    EXPECT_EQ(v.EdgeBottom, (std::vector<int32_t>{8, 8}));
    EXPECT_EQ(v.CentreTop, std::vector<int32_t>{7});
    EXPECT_TRUE(v.CentreBottom.empty());
    EXPECT_DOUBLE_EQ(v.StirrupPitch, 25000);
    EXPECT_EQ(v.CoreShift, 0);
}

TEST_F(MemberPages, MatFoundationWithEmptyMastersStaysUsableByTyping) {
    // These masters exist but have no rows, which is another case than the null ones of the
    // fixture. The bars replace the D10 and D13 that the fixture put in.
    TScopedGlobal<TMasterList> none(gMastFunb, Master(1, {}));
    TScopedGlobal<TMasterList> concrete(gMastConku, Master(1, {}));
    TScopedGlobal<TMasterList> bars(gMastTekin, Master(1, {}));
    TMatFoundationValues v;
    // No line can carry 5. Under the caption 入力 it reads back as -1; the 変更 captions further down
    // keep such a code.
    v.Concrete = 5;
    v.TopCover = v.BottomCover = 7000;
    v.XEdgePitch = v.XCentrePitch = v.YEdgePitch = v.YCentrePitch = 20000;
    Confirm([](TPF301& P) {
        TPanelPage& p = P.Page(23);
        p["edtFnbInp_Fugo"].Text = "S1";
        p["edtFnbInp_H"].Text = "200";
    });
    ASSERT_TRUE(fPanel->ReadFnbInp(Call("ベタ基礎の入力"), v));
    EXPECT_EQ(Page(23)["cmbFnbInp_Select"].Combo.Items.Count(), 0);
    EXPECT_EQ(v.Fugo, "S1");
    EXPECT_EQ(v.Concrete, -1);
    EXPECT_DOUBLE_EQ(v.Thickness, 20000);
    EXPECT_EQ(Page(23).Height, 412);
}

TEST_F(MemberPages, DamperPositionKinds) {
    TDamperValues centre;
    // Kind 2 is the middle between two grid lines: the page shows a fixed text in place of a
    // position, disables the side choice, and the basis reads as 1.
    centre.PositionKind = 2;
    centre.Position = 9;
    Confirm();
    ASSERT_TRUE(fPanel->ReadDmpInp(Call("ダンパー"), centre));
    TPanelPage& p = Page(24);
    EXPECT_EQ(p["edtDmpInpPo2"].Text, "通り芯間中心");
    EXPECT_FALSE(p["rdoDmpInpBSid"].Enabled);
    EXPECT_EQ(p["lblDmpInpOfs"].Caption, "～移動量");
    EXPECT_EQ(centre.Basis, 1);
    TDamperValues bare;
    // For kind 3 the position and the offset are expected back as given; the 7 is a raw value of
    // 0.07 mm, so a trip through a rounded text would show.
    bare.PositionKind = 3;
    bare.Position = 9;
    bare.Offset = 7;
    Confirm();
    ASSERT_TRUE(fPanel->ReadDmpInp(Call("ダンパー"), bare));
    EXPECT_EQ(bare.Position, 9);
    EXPECT_DOUBLE_EQ(bare.Offset, 7);
}

// ---------------------------------------------------------------- joists and floor panels

TEST_F(MemberPages, JoistAreaKeepsUncheckedMembersAndStoresTheJoistIntoItsOwnSlot) {
    TwoLevels();
    fPanel->SetStoreyCount(2);
    TJoistAreaValues v;
    v.Level = 1;
    v.Storey = 2;
    // Codes 99, 98 and 97 have no rows. They come back because the hanger box is unchecked below
    // and the reader then leaves the hanger as it was, while count and count mode are set to 0.
    v.Hanger = {99, 98, 97, 1, 2};
    v.Count = 5;
    v.CountMode = 1;
    Confirm([](TPF301& P) {
        TPanelPage& p = P.Page(27);
        p["chkJstAutHng"].Checked = false;
        // 45 has width code 3 and is offered to joists and hangers but not to beams, so a 3 in a
        // slot shows that this page stored it.
        p["cmbJstAutJW"].Combo.Select(p["cmbJstAutJW"].Combo.Items.IndexOf("45"));
        p["edtJstAutZ"].Text = "100";
    });
    ASSERT_TRUE(fPanel->ReadJstAut(Call("根太の範囲入力"), v));
    EXPECT_EQ(v.Hanger.Material, 99);
    EXPECT_EQ(v.Hanger.WidthCode, 98);
    EXPECT_EQ(v.Count, 0);
    EXPECT_EQ(v.CountMode, 0);
    EXPECT_EQ(v.Joist.WidthCode, 3);
    // Level record 1 lies at 500 mm.
    EXPECT_DOUBLE_EQ(v.JoistTop, 10000 + 50000);
    // The first argument tells the members apart: 2 is the joist, 4 the hanger, and 3 the side
    // joist of a later test. The other two are the same, so the slots differ by the member alone.
    const uint8_t joistSlot = MemberSizeSlot(2, 2, 2), hangerSlot = MemberSizeSlot(4, 2, 2);
    EXPECT_EQ(fPanel->Slot(joistSlot).Size2, 3);
    EXPECT_NE(fPanel->Slot(hangerSlot).Size2, 3);
}

TEST_F(MemberPages, SingleJoistChangeHidesTheClearanceAndKeepsUnlistedCodes) {
    TJoistInputValues v;
    // Width code 42 has no row and height code 2 is 300. Under this caption the width shows blank
    // and reads as -1, while the height comes back as it was.
    v.Member = {10, 42, 2, 0, 0};
    std::string width;
    Confirm([&](TPF301& P) { width = P.Page(29)["cmbJstInpW"].Combo.Text; });
    ASSERT_TRUE(fPanel->ReadJstInp(Call("根太変更"), v));
    // A change hides the clearance choice; the input caption in the next test shows it.
    EXPECT_FALSE(Page(29)["pnlJstInpClr"].Visible);
    EXPECT_EQ(width, "");
    EXPECT_EQ(v.Member.WidthCode, -1);
    EXPECT_EQ(v.Member.HeightCode, 2);
}

TEST_F(MemberPages, SideJoistInputStartsFromTheSideJoistSlotOfTheStorey) {
    fPanel->SetStoreyCount(2);
    const uint8_t side = MemberSizeSlot(3, 2, 2);
    // Material 20, width code 3 (45) and height code 3 (60) are put into the side joist slot
    // before the page opens. The values passed in name no member, so what comes back was taken
    // from the slot, with 60 as 6000.
    fPanel->Slot(side).Size1 = 20;
    fPanel->Slot(side).Size2 = 3;
    fPanel->Slot(side).Size3 = 3;
    TJoistInputValues v;
    v.Storey = 2;
    Confirm();
    ASSERT_TRUE(fPanel->ReadJstInp(Call("際根太の入力"), v));
    EXPECT_EQ(fPanel->CurrentSlot(), side);
    EXPECT_EQ(v.Member.Material, 20);
    EXPECT_EQ(v.Member.WidthCode, 3);
    EXPECT_DOUBLE_EQ(v.Member.Height, 6000);
    EXPECT_TRUE(Page(29)["pnlJstInpClr"].Visible);
}

TEST_F(MemberPages, SmallJoistAndFloorPages) {
    TFloorOpeningValues opening;
    opening.Fill = true;
    opening.Corner = 2;
    Confirm();
    ASSERT_TRUE(fPanel->ReadFlopGrid1(Call("床開口"), opening));
    EXPECT_EQ(opening.Corner, 2);
    // The buttons count from 1 and the corners from 0: corner 2 is the button ending in 3.
    EXPECT_TRUE(Page(35)["btnFlopInp3"].Checked);

    TTongueValues tongue;
    tongue.Kind = 2;
    Confirm();
    ASSERT_TRUE(fPanel->ReadPage101(Call("サネ"), tongue));
    EXPECT_EQ(tongue.Kind, 2);  // メス where the choice is not offered: kept, not オス

    TFaceDirectionValues face;
    face.Direction = 7;
    Confirm();
    ASSERT_TRUE(fPanel->ReadGohanSEWN(Call("面方位"), face));
    EXPECT_EQ(face.Direction, 7);  // no button carries it: kept, not 南

    TFloorPanelValues panel;
    // The pattern is chosen through the click handler of the picture, and its argument 4 is the
    // pattern that is read.
    Confirm([](TPF301& P) { P.imgFlplInpPtn1Click(4); });
    ASSERT_TRUE(fPanel->ReadFlplRect3(Call("床合板"), panel));
    EXPECT_EQ(panel.Pattern, 4);
}

// 記入文字変更 of a text whose stored alignment byte no button carries (the
// next past 右・中・左, 99, the largest byte): no button is checked, the
// number is said and OK keeps it, shown twice after a listed text; a button
// chosen stores its alignment; a listed one shows its button again. Before,
// the previous text's button stayed checked and its alignment was stored.
TEST_F(MemberPages, TextChangeKeepsAStoredAlignmentNoButtonCarries) {
    // Runs the page once and gives back the alignment that 確定 stored. One script entry must have
    // been queued before. Change sets both the flag in the values and the caption, so the two
    // agree.
    auto run = [this](int Alignment, bool Change = true) {
        TTextValues v;
        v.Change = Change;
        v.Text = "文字";
        v.Size = 3;
        v.Alignment = static_cast<uint8_t>(Alignment);
        EXPECT_TRUE(fPanel->ReadMojiInp(Call(Change ? "記入文字変更" : "記入文字入力"), v));
        return int{v.Alignment};
    };
    // Queues a 確定 without an edit that notes the checked button and the group's hint. The
    // references are written later, when run opens the page, so the variables passed in have to
    // live until then.
    auto seen = [this](int& Tag, std::string& Hint) {
        Confirm([&Tag, &Hint](TPF301& P) {
            Tag = CheckedRadioTag(P.Page(43), "Lay");
            Hint = SaidOnRadioGroup(P.Page(43), "Lay");
        });
    };
    for (const int value : {3, 99, 255}) {
        // 中 first, which an unlisted value left checked.
        Confirm();
        EXPECT_EQ(run(1), 1);
        // The second showing starts from a page that already holds the unlisted value, so the kept
        // state has to survive being shown again.
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(value) + " showing " + std::to_string(shown));
            // -1 means that no button is checked, so -2 marks a look that never took place.
            int tag = -2;
            std::string hint = "?";
            seen(tag, hint);
            EXPECT_EQ(run(value), value);
            EXPECT_EQ(tag, -1);
            EXPECT_EQ(hint, "番号" + std::to_string(value) + "（一覧にない番号です）");
        }
    }
    std::string hint = "?";
    Confirm([&](TPF301& P) {
        P.Page(43).CheckRadio("rbMojiInp_Lay2");
        // CheckRadio sets the state, and RadioClicked tells the panel that the user did it. That
        // ends the keeping of 200, and the hint disappears from the other buttons of the group
        // too, as Lay0 shows.
        P.RadioClicked(43, "rbMojiInp_Lay2", false);
        hint = P.Page(43)["rbMojiInp_Lay0"].Hint;
    });
    // The digit in the name is not the value: rbMojiInp_Lay2 stores 0.
    EXPECT_EQ(run(200), 0);  // 右
    EXPECT_EQ(hint, "");
    int tag = -2;
    seen(tag, hint);
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(hint, "");
    // New text after a kept value starts from 左, unsaid.
    Confirm();
    EXPECT_EQ(run(99), 99);
    seen(tag, hint);
    // The 0 passed in is not used for a new text; it starts from 2.
    EXPECT_EQ(run(0, false), 2);
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(hint, "");
}

// 面材方位指示 of a piece whose stored direction no button carries (the next
// past 南・東・北・西, 99, 255, a number past a byte, below zero): no button
// is checked, the number is said and OK keeps it, shown twice after a listed
// direction; a button chosen stores it; a listed one shows its button.
// Before, 南 was checked and 0 stored.
TEST_F(MemberPages, FaceDirectionKeepsAStoredDirectionNoButtonCarries) {
    // The direction is returned as a 32-bit number. Cut to a byte, 70000 would come back as 112,
    // so the loop below would notice it.
    auto run = [this](int32_t Direction) {
        TFaceDirectionValues v;
        v.Direction = Direction;
        EXPECT_TRUE(fPanel->ReadGohanSEWN(Call("面材方位指示"), v));
        return v.Direction;
    };
    auto seen = [this](int& Tag, std::string& Hint) {
        Confirm([&Tag, &Hint](TPF301& P) {
            Tag = CheckedRadioTag(P.Page(70), "D");
            Hint = SaidOnRadioGroup(P.Page(70), "D");
        });
    };
    for (const int32_t value : {4, 99, 255, 70000, -1}) {
        Confirm();
        // A listed direction comes first, so that a button is checked when the unlisted value
        // arrives and has to be unchecked.
        EXPECT_EQ(run(2), 2);
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(value) + " showing " + std::to_string(shown));
            int tag = -2;
            std::string hint = "?";
            seen(tag, hint);
            EXPECT_EQ(run(value), value);
            EXPECT_EQ(tag, -1);
            EXPECT_EQ(hint, "番号" + std::to_string(value) + "（一覧にない番号です）");
        }
    }
    std::string hint = "?";
    Confirm([&](TPF301& P) {
        P.Page(70).CheckRadio("rdoGohanSEWN3");
        P.RadioClicked(70, "rdoGohanSEWN3", false);
        // The hint is read from another button than the one clicked: the click has to clear it on
        // the whole group.
        hint = P.Page(70)["rdoGohanSEWN0"].Hint;
    });
    EXPECT_EQ(run(200), 3);  // 西
    EXPECT_EQ(hint, "");
    int tag = -2;
    seen(tag, hint);
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(hint, "");
}

// 床合板サネ変更 of a panel whose stored tongue state the page cannot show:
// メス (2) where the material offers no オス・メス choice, the next past the
// three states, 99, the largest integer and -1. Neither radio is checked
// (the オス・メス row shows so that one can be chosen), the state is said
// and OK keeps it, shown twice after a listed state; オス, オス with the
// サネカット box, and メス chosen store 0, 1 and 2; a listed state after it
// shows as before. Before, オス was forced and 0 stored.
TEST_F(MemberPages, TongueChangeKeepsAStoredStateThePageCannotShow) {
    // WithChoice tells whether the material offers オス and メス. The same stored state can be shown
    // with it and not without it, so the two are passed together.
    auto run = [this](int32_t Kind, uint8_t WithChoice) {
        TTongueValues v;
        v.WithChoice = WithChoice;
        v.Kind = Kind;
        EXPECT_TRUE(fPanel->ReadPage101(Call("床合板サネ変更"), v));
        return v.Kind;
    };
    // The starting values fit no expected result as a whole: a tag of -2 and the hint ? show that
    // the page was never looked at.
    struct TSeen {
        int Tag = -2;  // the checked radio's, -1 none
        bool Row = false, Cut = false, CutEnabled = false;
        std::string Hint = "?";
    };
    auto seen = [this](TSeen& S) {
        Confirm([&S](TPF301& P) {
            TPanelPage& p = P.Page(101);
            S.Tag = CheckedRadioTag(p, "S");
            S.Hint = SaidOnRadioGroup(p, "S");
            S.Row = p["pnlFlplSane1_1"].Visible;
            S.Cut = p["chbFlplSane1_Cut"].Checked;
            S.CutEnabled = p["chbFlplSane1_Cut"].Enabled;
        });
    };
    struct TKept {
        int32_t Kind;
        uint8_t WithChoice;
        std::string Said;
    };
    // メス is a known state, so its message names it instead of giving a number. It needs one here
    // because the page has no choice row to show it with.
    const std::string female = "記録のサネはメスのため、選ばなければそのまま残します";
    const TKept kept[] = {
        {2, 0, female},
        {3, 1, "番号3（一覧にない番号です）"},
        {99, 0, "番号99（一覧にない番号です）"},
        {2147483647, 1, "番号2147483647（一覧にない番号です）"},
        {-1, 0, "番号-1（一覧にない番号です）"},
    };
    for (const TKept& k : kept) {
        Confirm();
        // オス with the cut is shown first. It leaves the box checked and enabled, so the two false
        // checks on the box prove that the kept state clears it.
        EXPECT_EQ(run(kTongueMaleCut, k.WithChoice), kTongueMaleCut);
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(k.Kind) + " showing " + std::to_string(shown));
            TSeen s;
            seen(s);
            EXPECT_EQ(run(k.Kind, k.WithChoice), k.Kind);
            EXPECT_EQ(s.Tag, -1);
            // The row is visible even where WithChoice is 0; without it the user could not replace
            // the kept state.
            EXPECT_TRUE(s.Row);
            EXPECT_FALSE(s.Cut);
            EXPECT_FALSE(s.CutEnabled);  // the cut is an オス's
            EXPECT_EQ(s.Hint, k.Said);
        }
    }
    struct TChoice {
        const char* Radio;
        bool Cut;
        int32_t Stored;
    };
    // Each choice is made over a kept メス without the choice row. For the last one the stored
    // number is the same 2 as before, so there it is the empty hint that shows the choice was
    // taken.
    for (const TChoice& c : {TChoice{"rdbFlplSane1_Osu", false, kTongueMale},
                             TChoice{"rdbFlplSane1_Osu", true, kTongueMaleCut},
                             TChoice{"rdbFlplSane1_Mesu", false, kTongueFemale}}) {
        SCOPED_TRACE(std::string(c.Radio) + (c.Cut ? " cut" : ""));
        std::string hint = "?";
        bool cutEnabled = false;
        Confirm([&](TPF301& P) {
            P.Page(101).CheckRadio(c.Radio);
            P.RadioClicked(101, c.Radio, false);
            // Read after the click and before the box is checked: オス enables the cut, メス leaves it
            // disabled.
            cutEnabled = P.Page(101)["chbFlplSane1_Cut"].Enabled;
            if (c.Cut) P.Page(101)["chbFlplSane1_Cut"].Checked = true;
            hint = P.Page(101)[c.Radio].Hint;
        });
        EXPECT_EQ(run(2, 0), c.Stored);
        EXPECT_EQ(cutEnabled, c.Stored != kTongueFemale);
        EXPECT_EQ(hint, "");
    }
    // Listed states after it: オス with the cut, without the choice row; メス
    // with the choice.
    TSeen s;
    // Both looks write into the same s. Each overwrites the five fields when its page opens, so
    // the checks after a run belong to that run.
    seen(s);
    EXPECT_EQ(run(kTongueMaleCut, 0), kTongueMaleCut);
    EXPECT_EQ(s.Tag, 0);
    EXPECT_FALSE(s.Row);
    EXPECT_TRUE(s.Cut);
    EXPECT_TRUE(s.CutEnabled);
    EXPECT_EQ(s.Hint, "");
    seen(s);
    EXPECT_EQ(run(kTongueFemale, 1), kTongueFemale);
    EXPECT_EQ(s.Tag, 1);
    EXPECT_TRUE(s.Row);
    EXPECT_FALSE(s.CutEnabled);
    EXPECT_EQ(s.Hint, "");
}

// 基礎の変更 of a strip whose stored core shift no button carries (the next
// past －・0・＋ either way, 99, the largest integer): no button is checked,
// the number is said and OK keeps it, shown twice after a listed shift; a
// button chosen stores it; new input after it shows 0. Before, 0 was
// checked and stored.
TEST_F(MemberPages, StripChangeKeepsAStoredCoreShiftNoButtonCarries) {
    auto run = [this](int32_t Shift, bool Change = true) {
        TStripSpecValues v;
        v.Fugo = "F1";
        v.Concrete = 1;
        v.StirrupBar = v.FootingBar = 7;
        // These are the F150 sizes of the strip master test in hundredths of a millimetre: 150,
        // 600, 400, -300 and 150. Bar 7 above is D10 and bar 8 below is D13.
        v.WidthB = 15000, v.FootingWidth = 60000, v.Dg = 40000, v.Df = -30000, v.FootingThickness = 15000;
        v.TopCover = v.BottomCover = 7000;
        v.StirrupPitch = v.FootingPitch = 20000;
        v.EdgeTop = v.EdgeBottom = v.CentreTop = v.CentreBottom = {8};
        v.CoreShift = Shift;
        EXPECT_TRUE(fPanel->ReadKisoInp(Call(Change ? "基礎の変更" : "基礎の入力"), v));
        return v.CoreShift;
    };
    auto seen = [this](int& Tag, std::string& Hint) {
        Confirm([&Tag, &Hint](TPF301& P) {
            // -1 is a button's tag here: none checked reads -9.
            Tag = CheckedTag(P.Page(82), "Zure", -9);
            Hint = SaidOnRadioGroup(P.Page(82), "Zure");
        });
    };
    // The buttons carry -1, 0 and 1, so 2 and -2 are the nearest values without one on either
    // side.
    for (const int32_t value : {2, -2, 99, 2147483647}) {
        Confirm();
        EXPECT_EQ(run(1), 1);
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(value) + " showing " + std::to_string(shown));
            // 0 is the tag of a real button, the one that a page losing the shift would show, so a
            // look that never took place fails the check for -9.
            int tag = 0;
            std::string hint = "?";
            seen(tag, hint);
            EXPECT_EQ(run(value), value);
            EXPECT_EQ(tag, -9);
            EXPECT_EQ(hint, "番号" + std::to_string(value) + "（一覧にない番号です）");
        }
    }
    std::string hint = "?";
    Confirm([&](TPF301& P) {
        P.Page(82).CheckRadio("btnKisoInp_ZureM");
        P.RadioClicked(82, "btnKisoInp_ZureM", false);
        hint = P.Page(82)["btnKisoInp_ZureN"].Hint;
    });
    // The M button stores -1, so a negative shift can be chosen as well as kept.
    EXPECT_EQ(run(200), -1);
    EXPECT_EQ(hint, "");
    Confirm();
    // 200 is kept once more, so the new input that follows starts from a page without a checked
    // button. Although it is given 200 as well, it shows and reads 0.
    EXPECT_EQ(run(200), 200);
    int tag = 0;
    seen(tag, hint);
    EXPECT_EQ(run(200, false), 0);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(hint, "");
}

// ---------------------------------------------------------------- whole numbers

TEST_F(MemberPages, NumberThatIsNoWholeNumberKeepsThePageOpen) {
    TCountValue count;
    // Two entries for one call: 2.5 is refused with a dialog and the page stays open, then 4 is
    // accepted. A reader that closed the page at once would leave the second entry for the next
    // page.
    Confirm([](TPF301& P) { P.Page(33)["edtStadHonsu"].Text = "2.5"; });
    Confirm([](TPF301& P) { P.Page(33)["edtStadHonsu"].Text = "4"; });
    ASSERT_TRUE(fPanel->ReadStadHonsu(Call("根太追加"), count));
    EXPECT_EQ(count.Count, 4);
    EXPECT_EQ(fDialogs.Count(), 1);

    TNumberValues number;
    number.Label = "番号";
    Confirm([](TPF301& P) { P.Page(57)["EdtGneNam"].Text = "abc"; });
    Cancel();
    // Set after queueing but before the reader is called, so the page starts from 9. The refused
    // abc and the 中止 after it leave the 9 alone.
    number.Number = 9;
    EXPECT_FALSE(fPanel->ReadGneNam(Call("割付番号変更"), number));
    EXPECT_EQ(number.Number, 9);
    EXPECT_EQ(fDialogs.Count(), 2);

    // Names take any text.
    TNameValues name;
    // The same field of the same page as above, but this reader takes it as a name. It raises no
    // dialog, which the running total of 3 at the end confirms.
    Confirm([](TPF301& P) { P.Page(57)["EdtGneNam"].Text = "abc"; });
    ASSERT_TRUE(fPanel->ReadGneNam2(Call("梱包グループ"), name));
    EXPECT_EQ(name.Name, "abc");

    TAnnotationStyleValues style;
    // An empty field is no whole number either and is refused like 2.5 and abc.
    Confirm([](TPF301& P) { P.Page(78)["edtHojoDataInpW"].Text = ""; });
    Confirm([](TPF301& P) { P.Page(78)["edtHojoDataInpW"].Text = "2"; });
    ASSERT_TRUE(fPanel->SetupHojoDataInp(Call("記入連続線入力"), style));
    EXPECT_EQ(style.LineWidth, 2);
    EXPECT_EQ(fDialogs.Count(), 3);
}

// ---------------------------------------------------------------- texts and names

TEST_F(MemberPages, NewTextKeepsItsStyleAndStartsWithoutMoves) {
    TTextValues first;
    first.Change = true;
    first.Text = "寝室";
    // 905 goes in and 900 comes back: the page does not carry the last 5, even when the angle is
    // left alone.
    first.Angle = 905;
    first.Alignment = 1;
    first.Flags = 7;
    // The move belongs to the first text. The next page shows 0 again, while the text 寝室 and the
    // alignment 1 are carried over.
    Confirm([](TPF301& P) { P.Page(43)["edtMojiInp_MovX"].Text = "100"; });
    ASSERT_TRUE(fPanel->ReadMojiInp(Call("記入文字変更"), first));
    EXPECT_DOUBLE_EQ(first.Angle, 900);
    EXPECT_EQ(first.Alignment, 1);
    EXPECT_EQ(first.Flags, 7);

    TTextValues next;
    next.Flags = 7;
    // The short text is filled in to show that the reader empties it for a new text.
    next.ShortText = "x";
    std::string moveX;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(43);
        moveX = p["edtMojiInp_MovX"].Text;
        // Flags 7 are the bits 1, 2 and 4. Unchecking the two decorations takes out 2 and 4, and
        // bit 1, which these boxes do not carry, stays.
        p["ckMojiInp_deco1"].Checked = false;
        p["ckMojiInp_Deco2"].Checked = false;
        // With none of the nine base point buttons checked, the reader falls back to base point 2.
        for (int i = 0; i < 9; ++i) p["btnMojiInp_Base" + std::to_string(i)].Checked = false;
    });
    ASSERT_TRUE(fPanel->ReadMojiInp(Call("記入文字入力"), next));
    EXPECT_EQ(moveX, "0");
    EXPECT_EQ(next.Text, "寝室");
    EXPECT_EQ(next.Alignment, 1);
    EXPECT_EQ(next.Flags, 1);
    EXPECT_EQ(next.BasePoint, 2);
    EXPECT_TRUE(next.ShortText.empty());
}

TEST_F(MemberPages, DimensionTextSectorsAtTheirBorders) {
    const double pi = std::numbers::pi;
    // A direction right on a border has to land in one sector: pi/4 belongs to B and -pi/4 to A.
    // The other two rows reach the remaining panels C and D.
    struct TCase {
        double Direction;
        const char* Panel;
    } cases[] = {{pi / 4, "pnlDtldInpB"}, {-pi / 4, "pnlDtldInpA"}, {pi, "pnlDtldInpC"}, {-pi / 2, "pnlDtldInpD"}};
    for (const TCase& c : cases) {
        TDimTextValues v;
        // The page works with a quarter turn minus the angle, so the angle is built the other way
        // round: for the direction -pi/4 it is 3 pi/4.
        v.Angle = pi / 2 - c.Direction;
        v.X = 2;
        v.Y = 3;
        Confirm();
        ASSERT_TRUE(fPanel->ReadDtldInp(Call("寸法値位置"), v));
        EXPECT_TRUE(Page(79)[c.Panel].Visible) << c.Panel;
        // A page confirmed unchanged gives the position back as it was, whichever panel is
        // visible.
        EXPECT_EQ(v.X, 2);
        EXPECT_EQ(v.Y, 3);
    }
}

TEST_F(MemberPages, ChamferDxfAndNumberingChoices) {
    TChamferValues chamfer;
    Confirm([](TPF301& P) {
        // Y is 0 and X is 15: the second size then takes the first one, which is the 1500 checked
        // below.
        P.Page(113)["edtHojoLineMenX"].Text = "15";
        P.Page(113)["edtHojoLineMenY"].Text = "0";
    });
    ASSERT_TRUE(fPanel->ReadPage113(Call("記入線の面取"), chamfer));
    EXPECT_DOUBLE_EQ(chamfer.SizeY, 1500);

    fPanel->SetStoreyCount(2);
    TDxfUnderlayValues dxf;
    // Storey 3 is flagged in a building of two. Its box is disabled, but the flag is not lost when
    // the page is confirmed.
    dxf.Storeys = {true, false, true, false, false, false};
    bool third = true;
    Confirm([&](TPF301& P) { third = P.Page(64)["chkDxfInp_Flr3"].Enabled; });
    ASSERT_TRUE(fPanel->ReadDxfInp(Call("図形処理"), dxf));
    EXPECT_FALSE(third);
    EXPECT_EQ(dxf.Storeys, (std::vector<bool>{true, false, true, false, false, false}));

    TNumberingChoices choices;
    choices.Choices[kKindWall] = 7;
    // The cells run row by row, label first: cell 0 is 柱 and cell 1 is its choice. The change
    // therefore reaches the columns alone, and the kinds left as they were keep their 1.
    Confirm([](TPF301& P) { P.Page(65)["grdWariName"].Cells[1] = "0"; });
    ASSERT_TRUE(fPanel->ReadWariName(Call("割付番号自動"), choices));
    EXPECT_EQ(Page(65)["grdWariName"].Rows, 12);
    EXPECT_EQ(Page(65)["grdWariName"].Cells[0], "柱");
    EXPECT_EQ(choices.Choices[kKindColumn], 0);
    EXPECT_EQ(choices.Choices[kKindSleeper], 1);
    EXPECT_EQ(choices.Choices[kKindNojiGohan], 1);
    // 7 is given for the walls before the page opens and has to pass through it unchanged.
    EXPECT_EQ(choices.Choices[kKindWall], 7);
}

// The deletion page lists the marks of its kind in sorted order; 全選択
// checks all, a second press none; OK marks the checked ones alone.
TEST_F(MemberPages, SectionDeletionOffersTheMarksOfItsKind) {
    TList_TDanmen marks;
    // The marks are added out of order and each starts with the bit set, so the test can tell the
    // sorted list from the plan's order and a cleared bit from one that was never set.
    auto add = [&marks](Byte Side, const char* Name, double X) {
        auto d = TDanmen::CreateWith(0, Side, Name, X, 0, X, 100000, 0, 0);
        d->Flags = cSectionMarkDeleteBit;  // left over from an earlier pick
        marks.Add(d);
    };
    add(0, "X3", 182000);
    add(1, "面X1", 0);
    add(0, "X1", 0);
    add(5, "X2", 91000);  // outside 0..2: framing
    TSectionDeleteValues v;
    v.Marks = &marks;
    // Kind 0 takes the sides 0 and 5 and leaves out side 1, so 面X1 is not listed and three lines
    // remain.
    v.Kind = 0;
    Confirm([](TPF301& P) {
        TPanelControl& l = P.Page(56)["lstDanDel"];
        // An ASSERT in here leaves the lambda and not the test. It guards the indexed lines that
        // follow against a list that is too short.
        ASSERT_EQ(l.Combo.Items.Count(), 3);
        EXPECT_EQ(l.Combo.Items[0], "X1");
        EXPECT_EQ(l.Combo.Items[1], "X2");
        EXPECT_EQ(l.Combo.Items[2], "X3");
        P.btnBasInpMastClick(56, "btnSelect", true);
        EXPECT_EQ(l.ItemsChecked, (std::vector<bool>{true, true, true}));
        EXPECT_FALSE(P.Page(56)["btnSelect"].Checked);
        // The button is passed as pressed both times and pops up again after each press. Whether
        // lines get checked or unchecked thus depends on the state of the list.
        P.btnBasInpMastClick(56, "btnSelect", true);
        EXPECT_EQ(l.ItemsChecked, (std::vector<bool>{false, false, false}));
        l.ItemsChecked[1] = true;
    });
    ASSERT_TRUE(fPanel->ReadDanDel(Call("立面図の削除"), v));
    std::vector<std::string> marked;
    for (int i = 0; i < marks.Count(); ++i)
        if (marks.GetItem(i)->Flags & cSectionMarkDeleteBit) marked.push_back(marks.GetItem(i)->Name.str());
    EXPECT_EQ(marked, std::vector<std::string>{"X2"});

    // Cancelled: the bits stay cleared and nothing is marked.
    Cancel();
    EXPECT_FALSE(fPanel->ReadDanDel(Call("立面図の削除"), v));
    // This includes X2, marked by the run before: the old bits are cleared even when the page is
    // cancelled.
    for (int i = 0; i < marks.Count(); ++i) EXPECT_EQ(marks.GetItem(i)->Flags & cSectionMarkDeleteBit, 0);
    // Listed sorted, the plan keeps its own order: a page that deletes
    // nothing leaves the plan as it was.
    std::vector<std::string> order;
    for (int i = 0; i < marks.Count(); ++i) order.push_back(marks.GetItem(i)->Name.str());
    EXPECT_EQ(order, (std::vector<std::string>{"X3", "面X1", "X1", "X2"}));
}

TEST_F(MemberPages, WindowEventsRunThePageHandlers) {
    // No modal loop runs in this test. The page is set up directly, and the handlers are reached
    // through the events that a window would send.
    fPanel->SetupPage(1);
    TPanelPage& region = Page(1);
    // The line is found by its object, the region kind 2, and not by its position. As in the
    // region table for calculation 1, use is then disabled and the ceiling enabled.
    region["cmbRoomInp_dtype"].Combo.Select(region["cmbRoomInp_dtype"].Combo.Items.IndexOfObject(2));
    fPanel->ControlChanged(1, "cmbRoomInp_dtype", false);
    EXPECT_FALSE(region["cmbRoomInp_Youto"].Enabled);
    EXPECT_TRUE(region["cmbRoomInp_CeilSiage"].Enabled);

    TPanelPage& chamfer = Page(113);
    chamfer.CheckRadio("rbHojoLineMen2");
    // The changed control is named and the panel finds the handler for it. For the circle the
    // first size becomes a radius, so the second one is disabled.
    fPanel->ControlChanged(113, "rbHojoLineMen2", false);
    EXPECT_EQ(chamfer["lbHojoLineMenX"].Caption, "円半径");
    EXPECT_FALSE(chamfer["edtHojoLineMenY"].Enabled);

    // The text master window is not there yet.
    fPanel->btnBasInpMastClick(43, "btnMojiInp_MojiMast", true);
    EXPECT_FALSE(Page(43)["btnMojiInp_MojiMast"].Checked);
    EXPECT_EQ(fDialogs.Count(), 1);
    int opened = 0;
    fPanel->OpenTextMaster = [&](int32_t, int32_t) { ++opened; };
    fPanel->btnBasInpMastClick(43, "btnMojiInp_MojiMast", true);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Page(43)["btnMojiInp_MojiMast"].Checked);
}

}  // namespace

// ---------------------------------------------------------------- one-combo pages

namespace {

TEST_F(MemberPages, ZaisyuChgOffersTheHeightsOrTheMaterialsOfItsList) {
    TZaisyuChgValues v;
    // What 1 asks for heights and 0 for materials. Code 2 is the height 300, so the text shows 300
    // and the length comes back as 30000; the grade combo is hidden because heights have no grade.
    v.What = 1;
    v.Usage = 1;
    v.Value = 2;
    Confirm([](TPF301& P) {
        const TPanelPage& p = P.Page(36);
        EXPECT_EQ(p["lblZaisyuChg"].Caption, "Ｈ");
        EXPECT_FALSE(p["cmbZaisyuChgT"].Visible);
        EXPECT_EQ(p["cmbZaisyuChg"].Combo.Text, "300");
    });
    ASSERT_TRUE(fPanel->ReadZaisyuChg(Call("母屋の材成変更"), v));
    EXPECT_EQ(v.Value, 2);
    EXPECT_DOUBLE_EQ(v.Height, 30000) << "the chosen code's length";

    TZaisyuChgValues w;
    w.Usage = 1;
    w.Value = 20;
    Confirm([](TPF301& P) { EXPECT_EQ(P.Page(36)["lblZaisyuChg"].Caption, "材"); });
    ASSERT_TRUE(fPanel->ReadZaisyuChg(Call("母屋の材種変更"), w));
    EXPECT_EQ(w.Value, 20);
    Cancel();
    // No material has code 5. It is set after the 中止 was queued but before the page opens, and it
    // comes back untouched.
    w.Value = 5;
    EXPECT_FALSE(fPanel->ReadZaisyuChg(Call("母屋の材種変更"), w));
    EXPECT_EQ(w.Value, 5);
}

TEST_F(MemberPages, TaruChgEdgShowsTheGivenChoicesAndReturnsTheChosenOne) {
    TTaruChgEdgValues v;
    v.Choices = {"標準", "端部矩形状"};
    v.Index = 1;
    Confirm([](TPF301& P) {
        TComboState& c = P.Page(41)["cmbTaruChgEdg"].Combo;
        ASSERT_EQ(c.Items.Count(), 2);
        EXPECT_EQ(c.ItemIndex, 1);
        c.Select(0);
    });
    ASSERT_TRUE(fPanel->ReadTaruChgEdg(Call("垂木の端部矩形状"), v));
    EXPECT_EQ(v.Index, 0);
}

// The change pages of loads, foundations and regions that show stored
// codes from a master: a code no line carries (one past the last row, 999,
// the largest integer), as another program or a shortened master leaves
// it, shows blank and said, 確定 gives it back, and a line chosen is
// stored. -1 comes back as -1 where it is "none". The masters: concrete
// rows 1 and 2, bars 7 and 8, uses 1 and 2, room names 1 and 2, the floor
// beam loads 1 and 2, the load choices 3 and 4; the region kinds 0 to 4.
TEST_F(MemberPages, ChangePagesKeepAStoredCodeNoLineCarries) {
    TScopedGlobal<TMasterList> concrete(gMastConku, Master(1, {"Fc21", "Fc24"}));
    TScopedGlobal<TMasterList> uses(gMastYoutoKajyu, Master(1, {"住宅", "倉庫"}));
    TScopedGlobal<TMasterList> rooms(gMastRoom, Master(1, {"居間", "寝室"}));
    auto beamLoads = Master(1, {"床ばり軽", "床ばり重"});
    // The second number is the load category, and 7 is the one the floor beam page lists; with
    // another category its combo would stay empty.
    for (int i = 0; i < beamLoads->Count(); ++i) beamLoads->Get(i)->Ints = {600, 7};
    TScopedGlobal<TMasterList> etc(gMastEtcKajyu, std::move(beamLoads));
    using TEdit = std::function<void(TPF301&)>;
    // Shows the page with every code of the family at Code, reads it back.
    struct TFamily {
        const char* Name;
        uint8_t Page;
        // The order is that of the codes returned by Run, so entry i of the result belongs to
        // combo i. Chosen is picked in the first one.
        std::vector<const char*> Combos;
        // Takes the code to show and the edit to make, queues the edit with 確定, runs the reader
        // and returns the codes it gave back.
        std::function<std::vector<int32_t>(int32_t, TEdit)> Run;
        std::vector<int32_t> Unlisted;
        int32_t Chosen;                // a line's object the user picks in the first combo
        std::vector<int32_t> Listed;   // codes a line carries, or the "none" of the page
    };
    // These lines are handed over by the caller as text and code and do not come from a master, so
    // the codes 3 and 4 are independent of the rows above.
    const TPanelChoices loads = {{"瓦", 3}, {"スレート", 4}};
    auto loadChange = [&](int32_t Code, TEdit Edit) {
        TLoadChangeValues v;
        v.Choices = loads;
        v.LoadCode = Code;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadLoadSetChg(Call("外壁固定荷重変更"), v));
        return std::vector<int32_t>{v.LoadCode};
    };
    auto regionLoads = [&](int32_t Code, TEdit Edit) {
        TLoadChangeRegionValues v;
        v.CeilingChoices = v.FloorChoices = loads;
        v.CeilingCode = v.FloorCode = Code;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadLoadSetChgR(Call("固定荷重変更"), v));
        return std::vector<int32_t>{v.CeilingCode, v.FloorCode};
    };
    auto floorBeam = [&](int32_t Code, TEdit Edit) {
        TFloorBeamLoadValues v;
        v.LoadCode = Code;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadFlplBeamInp(Call("床ばり荷重詳細変更"), v));
        return std::vector<int32_t>{v.LoadCode};
    };
    // One page serves three families, so the caller sets the concrete, bar and use codes apart.
    // The result holds the concrete at 0, the four bars at 1 to 4 and the use at 5; each family
    // cuts out its own part.
    auto mat = [&](int32_t Concrete, int32_t Bar, int32_t Use, TEdit Edit) {
        TMatFoundationValues v;
        v.Fugo = "S1";
        v.Thickness = 20000;
        v.TopCover = v.BottomCover = 7000;
        v.XEdgePitch = v.XCentrePitch = v.YEdgePitch = v.YCentrePitch = 20000;
        v.Concrete = Concrete;
        v.XEdgeBar = v.XCentreBar = v.YEdgeBar = v.YCentreBar = Bar;
        v.LiveLoad = true;
        v.Use = Use;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadFnbInp(Call("ベタ基礎の変更"), v));
        return std::vector<int32_t>{v.Concrete, v.XEdgeBar, v.XCentreBar, v.YEdgeBar, v.YCentreBar, v.Use};
    };
    // The result holds the concrete at 0 and the two bars behind it. The family under test varies
    // one kind of code, and the other stays at a listed one.
    auto strip = [&](int32_t Concrete, int32_t Bar, TEdit Edit) {
        TStripSpecValues v;
        v.Fugo = "F1";
        v.Concrete = Concrete;
        v.StirrupBar = v.FootingBar = Bar;
        // F150 of the strip master test: a page its OK takes.
        v.WidthB = 15000, v.FootingWidth = 60000, v.Dg = 40000, v.Df = -30000, v.FootingThickness = 15000;
        v.TopCover = v.BottomCover = 7000;
        v.StirrupPitch = v.FootingPitch = 20000;
        v.EdgeTop = v.EdgeBottom = v.CentreTop = v.CentreBottom = {8};
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadKisoInp(Call("基礎の変更"), v));
        return std::vector<int32_t>{v.Concrete, v.StirrupBar, v.FootingBar};
    };
    auto region = [&](int32_t Name, int32_t Kind, TEdit Edit) {
        TRegionValues v;
        v.NameCode = Name;
        // The kind is stored in one byte, so its family stops at 255; a larger number would be cut
        // off before it reached the page.
        v.Kind = static_cast<uint8_t>(Kind);
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadRomInp(Call("属性変更"), v));
        return std::vector<int32_t>{v.NameCode, v.Kind};
    };
    // The unlisted codes begin one past the last line: 5 after the loads 3 and 4, 9 after the bars
    // 7 and 8, 3 after rows 1 and 2. -1 stands among the listed codes except for the region loads
    // and the region kind.
    const TFamily families[] = {
        {"load change", 74, {"cmbLoadSetChg"}, loadChange, {5, 999, 2147483647}, 3, {3, 4, -1}},
        {"region load change", 75, {"cmbLoadSetChgR_T", "cmbLoadSetChgR_Y"}, regionLoads, {5, 999, 2147483647}, 4,
         {3, 4}},
        {"floor beam load", 87, {"cmbFlplBeam_LoadID"}, floorBeam, {3, 999, 2147483647}, 2, {1, 2, -1}},
        // The mat's concrete, its bars and its use, each at the family's code.
        {"mat concrete", 23, {"cmbFnbInp_Conk"}, [&](int32_t C, TEdit E) { return std::vector<int32_t>{mat(C, 7, 1, std::move(E))[0]}; },
         {3, 999, 2147483647}, 2, {1, 2, -1}},
        {"mat bars", 23, {"cmbFnbInp_XEB", "cmbFnbInp_XCT", "cmbFnbInp_YEB", "cmbFnbInp_YCT"},
         [&](int32_t C, TEdit E) {
             // The iterators take the entries 1 to 4, leaving out the concrete in front and the
             // use at the end.
             std::vector<int32_t> r = mat(1, C, 1, std::move(E));
             return std::vector<int32_t>(r.begin() + 1, r.begin() + 5);
         },
         {9, 999, 2147483647}, 8, {7, 8, -1}},
        {"mat use", 23, {"cmbFnbInp_Load"}, [&](int32_t C, TEdit E) { return std::vector<int32_t>{mat(1, 7, C, std::move(E))[5]}; },
         {3, 999, 2147483647}, 2, {1, 2, -1}},
        {"strip concrete", 82, {"cmbKisoInp_Conk"}, [&](int32_t C, TEdit E) { return std::vector<int32_t>{strip(C, 7, std::move(E))[0]}; },
         {3, 999, 2147483647}, 1, {1, 2, -1}},
        {"strip bars", 82, {"cmbKisoInp_Aba", "cmbKisoInp_Fuchi"},
         [&](int32_t C, TEdit E) {
             std::vector<int32_t> r = strip(1, C, std::move(E));
             return std::vector<int32_t>(r.begin() + 1, r.end());
         },
         {9, 999, 2147483647}, 7, {7, 8, -1}},
        {"region name", 1, {"cmbRomInp"}, [&](int32_t C, TEdit E) { return std::vector<int32_t>{region(C, 0, std::move(E))[0]}; },
         {3, 999, 2147483647}, 2, {1, 2, -1}},
        {"region kind", 1, {"cmbRoomInp_dtype"}, [&](int32_t C, TEdit E) { return std::vector<int32_t>{region(1, C, std::move(E))[1]}; },
         {5, 99, 255}, 4, {0, 4}},
    };
    for (const TFamily& f : families) {
        SCOPED_TRACE(f.Name);
        for (const int32_t code : f.Unlisted) {
            SCOPED_TRACE(code);
            std::vector<std::string> shown, said;
            const std::vector<int32_t> back = f.Run(code, [&](TPF301& P) {
                for (const char* c : f.Combos) {
                    shown.push_back(P.Page(f.Page)[c].Combo.Text);
                    said.push_back(P.Page(f.Page)[c].NotSelectedText);
                }
            });
            // As many copies of the code as the family has combos: each of them has to keep its
            // own stored code.
            EXPECT_EQ(back, std::vector<int32_t>(f.Combos.size(), code));
            EXPECT_EQ(shown, std::vector<std::string>(f.Combos.size(), ""));
            EXPECT_EQ(said, std::vector<std::string>(f.Combos.size(), "番号" + std::to_string(code) + "（一覧にない番号です）"));
            // A line chosen in the first combo is stored; the others stay.
            const std::vector<int32_t> chosen = f.Run(code, [&f](TPF301& P) {
                TComboState& c = P.Page(f.Page)[f.Combos[0]].Combo;
                c.Select(c.Items.IndexOfObject(f.Chosen));
                // Select changes the combo alone; ComboChanged reports the choice to the panel, as
                // a window does after the user picked a line.
                P.ComboChanged(f.Page, f.Combos[0]);
            });
            std::vector<int32_t> expected(f.Combos.size(), code);
            // For the mat bars with 9 this gives 8, 9, 9, 9: choosing a line in one combo must not
            // drop the codes kept by its neighbours.
            expected[0] = f.Chosen;
            EXPECT_EQ(chosen, expected);
        }
        for (const int32_t code : f.Listed) {
            SCOPED_TRACE(code);
            std::vector<std::string> said;
            const std::vector<int32_t> back = f.Run(code, [&](TPF301& P) {
                // A code with a line, or a -1 that means none, must leave no message behind, even
                // right after an unlisted code was shown on the same page.
                for (const char* c : f.Combos) said.push_back(P.Page(f.Page)[c].NotSelectedText);
            });
            EXPECT_EQ(back, std::vector<int32_t>(f.Combos.size(), code));
            EXPECT_EQ(said, std::vector<std::string>(f.Combos.size(), ""));
        }
    }
}

}  // namespace


// ---------------------------------------------------------------- the material change's OK with nothing chosen

namespace {

// 材種変更 / 材成変更 store the page's choice over every marked member: OK
// with nothing chosen (the plan's page starts blank, the roof's shows the
// picked member's code, blank when no line carries it) asks for a choice
// and keeps the page; 中止 then returns false and nothing is stored.
TEST_F(MemberPages, ZaisyuChgOkWithNothingChosenAsksForAChoice) {
    struct TCase {
        int32_t What;    // 1 height, 0 material
        int32_t Preset;  // shown blank: none, one past the last line, 999, the largest
        int ChooseLine;  // chosen after
        int32_t Chosen;  // its code: heights 1 "240", 2 "300"; materials 10 杉?E70, 20 米松?E110
        const char* Asks;
    };
    // With usage 1 the height list has the codes 1 and 2, so 4 has no line there. For materials 21
    // is one past the last code 20.
    const TCase cases[] = {
        {1, -1, 1, 2, "変更後の材成を[Ｈ]の一覧から選んでください"},
        {1, 4, 0, 1, "変更後の材成を[Ｈ]の一覧から選んでください"},
        {1, 999, 1, 2, "変更後の材成を[Ｈ]の一覧から選んでください"},
        {1, 2147483647, 1, 2, "変更後の材成を[Ｈ]の一覧から選んでください"},
        {0, -1, 1, 20, "変更後の材種と等級を[材]の一覧から選んでください"},
        {0, 21, 0, 10, "変更後の材種と等級を[材]の一覧から選んでください"},
        {0, 999, 1, 20, "変更後の材種と等級を[材]の一覧から選んでください"},
        {0, 2147483647, 0, 10, "変更後の材種と等級を[材]の一覧から選んでください"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.What) + " " + std::to_string(c.Preset));
        for (int shown = 0; shown < 2; ++shown) {
            // The dialogs are forgotten before each showing, so the count of 1 below belongs to
            // this page alone.
            fDialogs.Reset();
            // The window counts refusals over the whole test, so the number is compared with the
            // one before this call.
            const int refused = fView->Refused;
            TZaisyuChgValues v;
            v.What = c.What;
            v.Usage = 1;
            v.Value = c.Preset;
            // First entry: 確定 with nothing chosen, which is refused. The second entry, 中止, closes
            // the page, and the preset comes back as it went in.
            Confirm([](TPF301& P) { EXPECT_EQ(P.Page(36)["cmbZaisyuChg"].Combo.ItemIndex, -1); });
            Cancel();
            EXPECT_FALSE(fPanel->ReadZaisyuChg(Call("梁の材種変更"), v));
            EXPECT_EQ(v.Value, c.Preset);
            EXPECT_EQ(fView->Refused, refused + 1);
            ASSERT_EQ(fDialogs.Count(), 1);
            EXPECT_NE(fDialogs.LastText().find(c.Asks), std::string::npos) << fDialogs.LastText();
            // rfind with position 0 checks that the message starts with this heading.
            EXPECT_EQ(fDialogs.LastText().rfind("入力制限エラー", 0), 0u);
        }
        fDialogs.Reset();
        TZaisyuChgValues v;
        v.What = c.What;
        v.Usage = 1;
        v.Value = c.Preset;
        Confirm();  // refused, the page stays
        Confirm([&c](TPF301& P) {
            TPanelPage& p = P.Page(36);
            p["cmbZaisyuChg"].Combo.Select(c.ChooseLine);
            P.ComboChanged(36, "cmbZaisyuChg");
            if (c.What == 0) p["cmbZaisyuChgT"].Combo.Select(0);
        });
        ASSERT_TRUE(fPanel->ReadZaisyuChg(Call("梁の材種変更"), v));
        EXPECT_EQ(v.Value, c.Chosen);
        // One dialog came from the refused first entry; the confirmed choice raises no other.
        EXPECT_EQ(fDialogs.Count(), 1);
    }
}

}  // namespace

// ---------------------------------------------------------------- the region's joist direction

namespace {

// 属性変更 of a region whose joist direction byte (0 X方向, 1 Y方向) is
// one the page lacks, as another program leaves it: one past the last line
// (2), 99 and 255. The combo shows blank and said, and 確定 gives the byte
// back as stored, twice over, instead of 0 (X方向); a line chosen is
// stored, and a listed direction shows its line.
TEST_F(MemberPages, RegionJoistDirectionNoLineCarriesComesBackAsStored) {
    auto run = [this](uint8_t Direction, std::function<void(TPF301&)> Edit) {
        TRegionValues v;
        // The region uses a joist of its own, since the direction combo is disabled when it takes
        // the joists of the model.
        v.UseThisJoist = 1;
        v.JoistDirection = Direction;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadRomInp(Call("属性変更"), v));
        return int{v.JoistDirection};
    };
    for (const uint8_t way : {uint8_t{2}, uint8_t{99}, uint8_t{255}}) {
        SCOPED_TRACE(int(way));
        for (int shown = 0; shown < 2; ++shown) {
            // The text starts as ? and the message as empty, the opposite of what is expected, so
            // a script that did not run would be noticed.
            std::string text = "?", said;
            EXPECT_EQ(run(way,
                          [&](TPF301& P) {
                              text = P.Page(1)["cmbRoomInp_JMuki"].Combo.Text;
                              said = P.Page(1)["cmbRoomInp_JMuki"].NotSelectedText;
                          }),
                      way);
            EXPECT_EQ(text, "");
            EXPECT_EQ(said, "番号" + std::to_string(way) + "（一覧にない番号です）");
        }
        EXPECT_EQ(run(way,
                      [](TPF301& P) {
                          P.Page(1)["cmbRoomInp_JMuki"].Combo.Select(1);
                          P.ComboChanged(1, "cmbRoomInp_JMuki");
                      }),
                  1);
    }
    std::string text, said = "?";
    // The listed direction is shown right after the unlisted ones: it has its line back, and no
    // message is left over.
    EXPECT_EQ(run(1,
                  [&](TPF301& P) {
                      text = P.Page(1)["cmbRoomInp_JMuki"].Combo.Text;
                      said = P.Page(1)["cmbRoomInp_JMuki"].NotSelectedText;
                  }),
              1);
    EXPECT_EQ(text, "Y方向");
    EXPECT_EQ(said, "");
}

// 梁の詳細変更's finish buttons carry 0 化粧無し, 1 あらわし and 3 サンダー; a
// beam record another program wrote can hold any byte. A finish no button
// carries (2, 4, 99, 255) checks none, is said on the buttons and comes back
// as it was, shown twice; a button chosen stores its value. Before, 化粧無し
// was checked and 0 stored.
TEST_F(MemberPages, BeamChangeKeepsAStoredFinishNoButtonCarries) {
    // The level records have to exist before run, because the beam values refer to record 2.
    TwoLevels();
    auto run = [this](int Finish, std::function<void(TPF301&)> Edit) {
        TBeamInputValues v;
        v.MemberLevelRecord = 2;
        v.Level = 1;
        v.Material = 10;
        v.WidthCode = 1;
        v.HeightCode = 1;
        v.Finish = static_cast<uint8_t>(Finish);
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadBeamInput(Call("梁変更(1 ～ 2)"), v));
        return int{v.Finish};
    };
    // 1 comes first and has a button, so the values after it meet a page with rdocf12 checked. A
    // page that kept that check would give back 1 in place of 2.
    for (const int finish : {1, 2, 4, 99, 255}) {
        const bool carried = finish == 1;
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::to_string(finish) + " showing " + std::to_string(shown));
            bool none = false, bare = true;
            std::string said = "?";
            EXPECT_EQ(run(finish,
                          [&](TPF301& P) {
                              const TPanelPage& p = P.Page(8);
                              // The number in the name is not the finish: rdocf11 carries 0 and
                              // rdocf12 carries 1. For finish 1 none must be false, for the other
                              // values true.
                              none = !p["rdocf11"].Checked && !p["rdocf12"].Checked && !p["rdocf14"].Checked;
                              bare = p["rdocf11"].Checked;
                              said = p["rdocf12"].Hint;
                          }),
                      finish);
            EXPECT_EQ(none, !carried);
            EXPECT_FALSE(bare);
            EXPECT_EQ(said, carried ? "" : "番号" + std::to_string(finish) + "（一覧にない番号です）");
        }
    }
    // あらわし chosen over a kept 99.
    std::string said = "?";
    EXPECT_EQ(run(99,
                  [&](TPF301& P) {
                      P.Page(8).CheckRadio("rdocf12");
                      // The click is what ends the keeping of 99; the hint on the button is read
                      // after it and must be gone.
                      P.RadioClicked(8, "rdocf12", false);
                      said = P.Page(8)["rdocf12"].Hint;
                  }),
              1);
    EXPECT_EQ(said, "");
    // A new beam after it starts from its own finish again.
    TBeamInputValues v;
    v.Level = 1;
    // The word bare is written when the button for finish 0 is checked. The new beam is thus shown
    // with its own finish and not with the one kept or chosen before.
    Confirm([&](TPF301& P) { said = P.Page(8)["rdocf11"].Checked ? "bare" : "?"; });
    EXPECT_TRUE(fPanel->ReadBeamInput(Call("梁の入力"), v));
    EXPECT_EQ(said, "bare");
    EXPECT_EQ(v.Finish, 0);
}

}  // namespace

}  // namespace parameter_panel_member_test
