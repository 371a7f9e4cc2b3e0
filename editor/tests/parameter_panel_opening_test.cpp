// The opening page's name and group lists and the copy of an opening
// master row into the page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_panel_view.h"

namespace parameter_panel_opening_test {

namespace {

struct TOpening {
    const char* Name;
    std::vector<Integer> Ints;  // shape, W, H, H1, height type, height, 3 clearances, -, group
};

std::unique_ptr<TList_MastGeneral> Openings(std::initializer_list<TOpening> Rows) {
    auto list = std::make_unique<TList_MastGeneral>();
    list->NextCode = 100;
    for (const TOpening& o : Rows) {
        TMastGeneral r;
        r.Name = o.Name;
        for (size_t i = 0; i < o.Ints.size(); ++i) r.Ints[i] = o.Ints[i];
        list->Append(r);
    }
    return list;
}

std::unique_ptr<TList_MastGroup> Groups() {
    auto g = std::make_unique<TList_MastGroup>();
    g->Add(2, "引違い");
    g->Add(5, "片開き");
    return g;
}

TPanelCall Call(const char* Caption) {
    TPanelCall c;
    c.Caption = Caption;
    return c;
}

std::vector<std::string> Lines(const TComboState& C) {
    std::vector<std::string> v;
    for (int i = 0; i < C.Items.Count(); ++i) v.push_back(C.Items[i]);
    return v;
}

class OpeningPage : public ::testing::Test {
protected:
    OpeningPage()
        : fOpen(gMastOpen, Openings({{"W1", {0, 16500, 11000, 2005, 0, 20000, 15, 0, 125, 0, 2}},
                                     {"D1", {1, 8000, 20000, 0, 1, 0, 0, 30, 0, 0, 0}},
                                     {"W2", {2, 7800, 9000, 0, 0, 21000, 0, 0, 0, 0, 5}},
                                     {"W3", {0, 12000, 9000, 0, 0, 21000, 0, 0, 0, 0, 2}},
                                     {"X1", {0, 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 9}}})),
          fGroups(gMastGroup, Groups()) {
        SetDialogService(&fDialogs);
        fPanel = std::make_unique<TPF301>();
    }
    ~OpeningPage() override { SetDialogService(nullptr); }

    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fOpen;
    TScopedGlobal<std::unique_ptr<TList_MastGroup>> fGroups;
    TScriptedDialogs fDialogs;
    std::unique_ptr<TPF301> fPanel;
};

TEST_F(OpeningPage, GroupsInFirstSeenOrderWithUngroupedFirst) {
    TStringList groups;
    FillOpeningGroups(groups);
    // 9 is not in the group master; 0 makes "未設定" go first.
    ASSERT_EQ(groups.Count(), 3);
    EXPECT_EQ(groups[0], "未設定");
    EXPECT_EQ(groups.Objects(0), 0);
    EXPECT_EQ(groups[1], "引違い");
    EXPECT_EQ(groups.Objects(1), 2);
    EXPECT_EQ(groups[2], "片開き");
    EXPECT_EQ(groups.Objects(2), 5);

    gMastOpen = Openings({{"W1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}}, {"W2", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}}});
    TStringList grouped;
    FillOpeningGroups(grouped);
    ASSERT_EQ(grouped.Count(), 2);
    EXPECT_EQ(grouped[0], "片開き");
    EXPECT_EQ(grouped[1], "引違い");
}

TEST_F(OpeningPage, MasterRowIntoThePage) {
    TPanelPage& o = fPanel->Page(40);
    TComboState& names = o["cmbOpenInp_Name"].Combo;
    struct TCase {
        const char* Name;
        const char* Shape;
        const char* HeightType;
        std::vector<std::string> Edits;  // W, H, H1, Z, lintel, sill, mullion clearances
    };
    // Tenths of a millimetre by hand: 16500 -> 1650, 2005 -> 200.5, 125 -> 12.5.
    const TCase cases[] = {
        {"W1", "rdoOpenInp_S1", "rdoOpenInp_ZTyp1", {"1650", "1100", "200.5", "2000", "1.5", "0", "12.5"}},
        {"D1", "rdoOpenInp_S2", "rdoOpenInp_ZTyp2", {"800", "2000", "0", "0", "0", "3", "0"}},
        {"W2", "rdoOpenInp_S3", "rdoOpenInp_ZTyp1", {"780", "900", "0", "2100", "0", "0", "0"}},
    };
    const char* edits[] = {"edtOpenInp_W",       "edtOpenInp_H",       "edtOpenInp_H1",      "edtOpenInp_Z",
                           "edtOpenInp_MaguClr", "edtOpenInp_MDaiClr", "edtOpenInp_HTateClr"};
    names.Clear();
    gMastOpen->FillStrings(names.Items);
    for (const TCase& c : cases) {
        names.Select(names.Items.IndexOf(c.Name));
        fPanel->ApplyOpeningMaster();
        EXPECT_TRUE(o[c.Shape].Checked) << c.Name;
        EXPECT_TRUE(o[c.HeightType].Checked) << c.Name;
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(o[edits[i]].Text, c.Edits[i]) << c.Name << " " << edits[i];
    }
    // Nothing selected: the page keeps its values.
    names.Select(-1);
    o["edtOpenInp_W"].Text = "1";
    fPanel->ApplyOpeningMaster();
    EXPECT_EQ(o["edtOpenInp_W"].Text, "1");
}

// A detail change's kept shape and height type (checking no button, said
// on the buttons) give way to the name chosen: its row checks its buttons
// and the words of the kept values go.
TEST_F(OpeningPage, ANameChosenOverAKeptShapeChecksItsOwnAndDropsTheWords) {
    TPanelPage& o = fPanel->Page(40);
    TComboState& names = o["cmbOpenInp_Name"].Combo;
    names.Clear();
    gMastOpen->FillStrings(names.Items);
    panel_pages::ShowStoredTag(o, "S", 3);
    panel_pages::ShowStoredTag(o, "Z", 200);
    ASSERT_EQ(o["rdoOpenInp_S1"].Hint, "番号3（一覧にない番号です）");
    names.Select(names.Items.IndexOf("D1"));
    fPanel->ApplyOpeningMaster();
    EXPECT_TRUE(o["rdoOpenInp_S2"].Checked);
    EXPECT_TRUE(o["rdoOpenInp_ZTyp2"].Checked);
    for (const char* r : {"rdoOpenInp_S1", "rdoOpenInp_S2", "rdoOpenInp_S3", "rdoOpenInp_ZTyp1", "rdoOpenInp_ZTyp2"})
        EXPECT_EQ(o[r].Hint, "") << r;
}

TEST_F(OpeningPage, GroupChoiceListsItsOpenings) {
    fPanel->LoadProjectDefaults();
    TPanelPage& o = fPanel->Page(40);
    TComboState& groups = o["cmbOpenInp_Group"].Combo;
    TComboState& names = o["cmbOpenInp_Name"].Combo;
    EXPECT_EQ(Lines(groups), (std::vector<std::string>{"未設定", "引違い", "片開き"}));
    // The start selection is the first group, handled as if chosen.
    EXPECT_EQ(groups.ItemIndex, 0);
    EXPECT_EQ(Lines(names), std::vector<std::string>{"D1"});
    EXPECT_TRUE(o["rdoOpenInp_S2"].Checked);

    groups.Select(1);
    fPanel->cmbOpenInp_GroupChange();
    EXPECT_EQ(Lines(names), (std::vector<std::string>{"W1", "W3"}));
    EXPECT_EQ(names.ItemIndex, 0);
    EXPECT_EQ(names.Items.Objects(1), 103);
    EXPECT_EQ(o["edtOpenInp_W"].Text, "1650");
}

TEST_F(OpeningPage, ReloadFollowsANewMaker) {
    fPanel->LoadProjectDefaults();
    gMastOpen = Openings({{"K1", {0, 6000, 0, 0, 0, 0, 0, 0, 0, 0, 5}}});
    fPanel->ReloadMasters();
    const TPanelPage& o = fPanel->Page(40);
    EXPECT_EQ(Lines(o["cmbOpenInp_Group"].Combo), std::vector<std::string>{"片開き"});
    EXPECT_EQ(Lines(o["cmbOpenInp_Name"].Combo), std::vector<std::string>{"K1"});
    EXPECT_EQ(o["edtOpenInp_W"].Text, "600");

    // A maker without openings: the group list gets only "未設定".
    gMastOpen = Openings({});
    fPanel->ReloadMasters();
    EXPECT_EQ(Lines(o["cmbOpenInp_Group"].Combo), std::vector<std::string>{"未設定"});
    EXPECT_EQ(o["cmbOpenInp_Name"].Combo.Items.Count(), 0);
    EXPECT_EQ(o["edtOpenInp_W"].Text, "600");
}

// 開口詳細変更 of a stored opening. Codes 100 to 104 are the master's rows;
// the page lists the first group (未設定) at the start. A stored name of
// another group is shown in its group; a code no row carries (one past the
// last row, 999, the largest integer) shows no name and is said with the
// master and where the maker is chosen; 確定 with the page left as shown
// keeps each stored code, the load code too, and a name chosen on the page
// is stored.
TEST_F(OpeningPage, ADetailChangeKeepsAStoredNameAndSaysOneNoRowCarries) {
    fPanel->LoadProjectDefaults();
    TScriptedPanelView<TPF301> view(*fPanel);
    fPanel->SetView(&view);
    struct TCase {
        int32_t Code;
        const char* Shown;    // the name shown; "" none
        const char* Group;    // the group shown; nullptr: as the page had it
        const char* Choose;   // a name chosen on the page; nullptr none
        int32_t Stored;
    } const cases[] = {
        {101, "D1", "未設定", nullptr, 101},  {103, "W3", "引違い", nullptr, 103},
        {102, "W2", "片開き", nullptr, 102},  {-1, "", nullptr, nullptr, -1},
        {105, "", nullptr, nullptr, 105},     {999, "", nullptr, nullptr, 999},
        {2147483647, "", nullptr, nullptr, 2147483647}, {101, "D1", "未設定", nullptr, 101},
        {999, "", nullptr, "D1", 101},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Code);
        fDialogs.Reset();
        TOpeningValues v;
        v.Fill = true;
        v.NameCode = k.Code;
        v.LoadCode = 77;  // the load master is empty
        v.W = 50000;
        std::string shown, group;
        view.Then([&](TPF301& P) {
            TPanelPage& p = P.Page(40);
            const TComboState& n = p["cmbOpenInp_Name"].Combo;
            const TComboState& g = p["cmbOpenInp_Group"].Combo;
            shown = n.ItemIndex >= 0 ? n.Items[n.ItemIndex] : "";
            group = g.ItemIndex >= 0 ? g.Items[g.ItemIndex] : "";
            if (k.Choose) {
                p["cmbOpenInp_Name"].Combo.Select(n.Items.IndexOf(k.Choose));
                P.ApplyOpeningMaster();
            }
        });
        ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口詳細変更"), v));
        EXPECT_EQ(shown, k.Shown);
        if (k.Group) {
            EXPECT_EQ(group, k.Group);
        }
        EXPECT_EQ(v.NameCode, k.Stored);
        EXPECT_EQ(v.LoadCode, 77);
        const bool unknown = k.Code >= 105;
        const std::string said = fDialogs.Texts().empty() ? "" : fDialogs.Texts().front();
        EXPECT_EQ(fDialogs.Texts().size(), unknown ? 1u : 0u) << said;
        if (unknown) {
            EXPECT_NE(said.find("この開口の名前（番号" + std::to_string(k.Code) + "）は開口マスター"), std::string::npos) << said;
            EXPECT_NE(said.find("名前を選ばずにOKすると番号" + std::to_string(k.Code) + "のまま残します"), std::string::npos);
            EXPECT_NE(said.find("設定 → 開口メーカー変更"), std::string::npos) << said;
        }
        // The page's width as the opening holds it; a chosen name brings its own.
        EXPECT_EQ(v.W, k.Choose ? 80000 : 50000);
    }
    // The load code cleared with the Delete key, as its combo allows: none.
    TOpeningValues cleared;
    cleared.Fill = true;
    cleared.NameCode = 999;
    cleared.LoadCode = 77;
    view.Then([](TPF301& P) { P.ComboDeleteKey(40, "cmbOpenInp_Kazyu"); });
    ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口詳細変更"), cleared));
    EXPECT_EQ(cleared.LoadCode, -1);
    EXPECT_EQ(cleared.NameCode, 999);
    // A new opening takes the name shown: none, 999 left blank.
    TOpeningValues fresh;
    fresh.NameCode = 999;
    view.Then(nullptr);
    ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口の入力"), fresh));
    EXPECT_EQ(fresh.NameCode, -1);
    fPanel->SetView(nullptr);
}

}  // namespace

}  // namespace parameter_panel_opening_test
