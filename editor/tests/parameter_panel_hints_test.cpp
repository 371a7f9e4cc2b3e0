// Project default hints of the room, strip foundation and floor-beam pages,
// and the tongue choice of the floor panel page.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/masters/timber_stock.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace parameter_panel_hints_test {

namespace {

using TMasterList = std::unique_ptr<TList_MastGeneral>;

// Rows get the codes First, First + 1, ...; Field1 is the load category.
TMasterList Master(Integer First, std::initializer_list<std::pair<const char*, Integer>> Rows, int Field = 1) {
    auto list = std::make_unique<TList_MastGeneral>();
    // NextCode is set ahead of the first Append, because the codes are counted up from it: with
    // First 10 the four load rows become 10, 11, 12 and 13.
    list->NextCode = First;
    for (auto& [n, v] : Rows) {
        TMastGeneral r;
        r.Name = n;
        r.Ints[static_cast<size_t>(Field)] = v;
        list->Append(r);
    }
    return list;
}

struct TTempFolder {
    TScratchFolder Folder;
    // Path is built from Folder, so Folder has to be declared first: members are constructed in
    // the order of their declaration.
    std::string Path = Folder.Dir();
    TTempFolder() { EXPECT_FALSE(Path.empty()); }
};

TEST(PanelHints, RoomFoundationAndFloorBeamDefaults) {
    TTempFolder folder;
    TScopedOpenProjectDir dataDir(folder.Path);
    TDataWorkFile settings;
    // Each default is a code of a master row below: use 2 is 事務室, ceiling 11 天井B, floor 12 フローリング,
    // diaphragm 32 合板28 and floor beam 13 床ばり荷重.
    settings.Kouzou.Youto = 2;
    settings.Kouzou.Ceiling = 11;
    settings.Kouzou.FloorFloor = 12;
    settings.Kouzou.FloorDiaphragm = 32;
    settings.Kouzou.FloorBeam = 13;
    settings.Write(folder.Path);
    TScopedGlobal<TMasterList> uses(gMastYoutoKajyu, Master(1, {{"居室", 0}, {"事務室", 0}}));
    // Codes 10 .. 13 with categories 1, 1, 2, 7.
    TScopedGlobal<TMasterList> loads(
        gMastEtcKajyu, Master(10, {{"天井A", 1}, {"天井B", 1}, {"フローリング", 2}, {"床ばり荷重", 7}}));
    // Here the number goes into field 2, not into the default field 1. Rows 30 and 32 carry 0 and
    // row 31 carries 1, so the floor diaphragm list is expected to have two lines.
    TScopedGlobal<TMasterList> diaphragms(gMastBaiFlplKoumen,
                                          Master(30, {{"合板24", 0}, {"火打ち", 1}, {"合板28", 0}}, 2));
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    TPF301 panel;

    // Lines is the length of the list after the master has been filtered for the combo. Of the
    // four load rows the ceiling takes two (category 1), the floor finish one (2) and the floor
    // beam one (7).
    struct TCase {
        int Page;
        const char* Combo;
        const char* Default;
        int Lines;
    };
    const TCase cases[] = {
        {1, "cmbRoomInp_Youto", "事務室", 2},        {1, "cmbRoomInp_CeilSiage", "天井B", 2},
        {1, "cmbRoomInp_FlplSiage", "フローリング", 1}, {1, "cmbRoomInp_FlplKouM", "合板28", 2},
        {23, "cmbFnbInp_Load", "事務室", 2},         {87, "cmbFlplBeam_LoadID", "床ばり荷重", 1},
    };
    for (const TCase& c : cases) {
        panel.ShowPage(static_cast<uint8_t>(c.Page), nullptr, cPanelModeModal);
        TPanelControl& combo = panel.Page(c.Page)[c.Combo];
        EXPECT_EQ(combo.Combo.Items.Count(), c.Lines) << c.Combo;
        // With neither a line nor a text left in the combo, the hint can come only from the
        // project default.
        combo.Combo.Select(-1);
        combo.Combo.Text.clear();
        panel.ShowProjectDefaultHints(static_cast<uint8_t>(c.Page));
        EXPECT_TRUE(combo.ShowHint) << c.Combo;
        EXPECT_EQ(combo.NotSelectedText, c.Default) << c.Combo;
        EXPECT_EQ(combo.Hint, c.Default) << c.Combo;
        // A chosen line is its own hint.
        combo.Combo.Select(0);
        panel.ShowProjectDefaultHints(static_cast<uint8_t>(c.Page));
        EXPECT_EQ(combo.Hint, combo.Combo.Items[0]) << c.Combo;
        EXPECT_EQ(combo.NotSelectedText, "") << c.Combo;
    }
    // Field 2 of the diaphragm master picks the floor diaphragms.
    const TComboState& d = panel.Page(1)["cmbRoomInp_FlplKouM"].Combo;
    EXPECT_EQ(d.Items[1], "合板28");
    EXPECT_EQ(d.Items.Objects(1), 32);
    SetDialogService(nullptr);
}

TEST(PanelHints, FloorPanelTongueFollowsTheStock) {
    auto set = std::make_unique<TMastSet>();
    // The name holds material and grade on either side of the ?, and the page offers them in two
    // combos. The 25 matches the first argument of the stock rows below.
    AddMasterRow(set->GetSheet(0), 40, "合板?構造用", {25});
    AddMasterRow(set->GetSheet(0), 41, "合板?普通", {25});
    AddMasterRow(set->GetSheet(1), 5, "910", {25});
    AddMasterRow(set->GetSheet(2), 6, "1820", {25});
    AddMasterRow(set->GetSheet(3), 7, "24", {25});
    AddMasterRow(set->GetSheet(3), 8, "28", {25});
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    auto stock = std::make_unique<TList_MastData>();
    // Material, thickness, height, width in the width, height, length keys.
    TMastData tongued(25, 1, 40, 7, 6, 5, 0);
    tongued.Choice = 2;
    stock->Append(tongued);
    TMastData plain(25, 1, 40, 8, 6, 5, 0);
    stock->Append(plain);
    // It has Choice 2 like the first row, but 0 as its second argument, and 普通 24 is expected to
    // come out without a tongue.
    TMastData notStandard(25, 0, 41, 7, 6, 5, 0);
    notStandard.Choice = 2;
    stock->Append(notStandard);
    TScopedGlobal<std::unique_ptr<TList_MastData>> data(gMastData, std::move(stock));
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    TPF301 panel;
    TPanelPage& p = panel.Page(34);

    struct TCase {
        const char* Grade;  // nullptr: none chosen
        const char* Thickness;
        bool Tongued;
    };
    const TCase cases[] = {
        {"構造用", "24", true}, {"構造用", "28", false}, {"普通", "24", false}, {nullptr, "24", false}};
    for (const TCase& c : cases) {
        // The button opposite to the expected one is checked first, so a match that changes
        // nothing fails the case.
        p.CheckRadio(c.Tongued ? "rdoFlplInpSane0" : "rdoFlplInpSane1");
        TComboState& grade = p["cmbFlplInpTou"].Combo;
        p["cmbFlplInpZai"].Combo.Select(p["cmbFlplInpZai"].Combo.Items.IndexOf("合板"));
        grade.Select(c.Grade ? grade.Items.IndexOf(c.Grade) : -1);
        p["cmbFlplInpW"].Combo.Select(p["cmbFlplInpW"].Combo.Items.IndexOf("910"));
        p["cmbFlplInpH"].Combo.Select(p["cmbFlplInpH"].Combo.Items.IndexOf("1820"));
        p["cmbFlplInpT"].Combo.Select(p["cmbFlplInpT"].Combo.Items.IndexOf(c.Thickness));
        panel.FlplInpTongueMatch();
        EXPECT_EQ(p["rdoFlplInpSane1"].Checked, c.Tongued) << (c.Grade ? c.Grade : "-") << c.Thickness;
        EXPECT_EQ(p["rdoFlplInpSane0"].Checked, !c.Tongued) << (c.Grade ? c.Grade : "-") << c.Thickness;
    }
    // Without a thickness the choice stays as it is.
    p.CheckRadio("rdoFlplInpSane1");
    p["cmbFlplInpT"].Combo.Select(-1);
    panel.FlplInpTongueMatch();
    EXPECT_TRUE(p["rdoFlplInpSane1"].Checked);
    SetDialogService(nullptr);
}

}  // namespace

}  // namespace parameter_panel_hints_test
