// The opening page's name and group lists and the copy of an opening
// master row into the page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/scoped_global.h"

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

}  // namespace

}  // namespace parameter_panel_opening_test
