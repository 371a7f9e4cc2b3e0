// One walk sets a command's state in the menu (which the menu bar and the
// button panel both show) and on its direct-command buttons; the start-up
// states and the save-time numbering kinds of the main window.

#include "editor/operations/command_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/shapes/paper_layout.h"
#include "editor/operations/candidate_menu.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/operations/main_menu_file.h"
#include "editor/commands/save_numbering.h"
#include "platform/menus.h"
#include "platform/string_list.h"

namespace {

bool Has(const std::vector<TOpeType>& Ops, TOpeType Op) { return std::find(Ops.begin(), Ops.end(), Op) != Ops.end(); }

TMenuItem* Find(TMenuItem& Parent, TOpeType Op) {
    for (int i = 0; i < Parent.Count(); ++i) {
        TMenuItem* m = Parent.Items(i);
        if (m->Tag == Op) return m;
        if (TMenuItem* f = Find(*m, Op)) return f;
    }
    return nullptr;
}

// The shipped menu: the save command's entry and its button take the same
// state from one call, in both directions; showing and hiding leave the
// enabled state alone.
TEST(CommandStates, TheShippedMenuAndItsDirectButtonsFollowOneCall) {
    TMenu menu;
    ASSERT_GT(LoadMainMenu(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/MainMenu.dat", menu, {}).Entries,
              100);
    const std::vector<TOpeType> direct = DirectCommandsOfMenu(menu.Items);
    EXPECT_EQ(direct, (std::vector<TOpeType>{cOpNewData, cOpOpenData, cOpOverWrite, cOpKeisanGo, cOpHekryo_StaOut}));

    TMenuItem* save = Find(menu.Items, cOpOverWrite);
    ASSERT_NE(save, nullptr);
    for (bool value : {false, true, false}) {
        const std::vector<TOpeType> buttons = ApplyCommandState(menu.Items, 1, cOpOverWrite, value);
        EXPECT_EQ(save->Enabled, value);
        EXPECT_TRUE(Has(buttons, cOpOverWrite));
        EXPECT_FALSE(Has(buttons, cOpOpenData));
    }
    ApplyCommandState(menu.Items, 0, cOpOverWrite, true);
    EXPECT_FALSE(save->Enabled);
    EXPECT_TRUE(save->Visible);

    // A hidden entry no longer carries its direct command.
    ApplyCommandState(menu.Items, 0, cOpHekryo_StaOut, false);
    EXPECT_FALSE(Has(DirectCommandsOfMenu(menu.Items), cOpHekryo_StaOut));
}

// An entry whose own children hold direct commands passes its state on to
// their buttons, at any depth, and every entry carrying the code changes.
TEST(CommandStates, AGroupEntryPassesItsStateToTheButtonsBelowIt) {
    TMenu menu;
    TMenuItem* file = menu.Items.Add("ファイル");
    file->Tag = cOpDataEnabled;
    TMenuItem* sub = file->Add("保存");
    sub->Tag = cOpNone;
    sub->Add("上書保存")->Tag = cOpOverWrite;
    TMenuItem* again = menu.Items.Add("もう一つ");
    again->Tag = cOpDataEnabled;
    menu.Items.Add("開く")->Tag = cOpOpenData;

    const std::vector<TOpeType> buttons = ApplyCommandState(menu.Items, 1, cOpDataEnabled, false);
    EXPECT_FALSE(file->Enabled);
    EXPECT_FALSE(again->Enabled);
    EXPECT_TRUE(sub->Enabled);  // entries below keep their own state
    EXPECT_TRUE(Has(buttons, cOpOverWrite));
    EXPECT_TRUE(Has(buttons, cOpDataEnabled));
    EXPECT_FALSE(Has(buttons, cOpOpenData));
    EXPECT_EQ(ButtonPanelSlots(menu.Items), 3 + 1);
}

// The roof boards' single-member drawing shows with any one of its five
// machining drawings in use, and only then.
TEST(CommandStates, StartUpStatesFollowTheMachiningDrawingsInUse) {
    auto singleH = [](const TProcessEnv& Env) {
        for (const TCommandState& c : StartupCommandStates(Env))
            if (c.Op == cOpZumen_SingleH) return c.Value;
        ADD_FAILURE() << "no state for the single-member drawing";
        return false;
    };
    auto index = [](const std::string& Name) {
        for (int i = 0; i < TProcessEnv::cKinds; ++i)
            if (Name == DrawingKindSections[static_cast<size_t>(i)]) return i;
        return -1;
    };
    TProcessEnv none;
    EXPECT_FALSE(singleH(none));
    for (const char* drawing : {"隅木加工図", "谷木加工図", "垂木加工図", "破風加工図", "鼻隠し加工図"}) {
        TProcessEnv env;
        const int i = index(drawing);
        ASSERT_GE(i, 0);
        env.GetPaper(i).Used = true;
        EXPECT_TRUE(singleH(env)) << i;
    }
    TProcessEnv columns;
    columns.GetPaper(index("柱加工図")).Used = true;
    EXPECT_FALSE(singleH(columns));
    // The rest is fixed: the DXF output hidden, the PDF output and the grid
    // input shown, the three old group entries hidden.
    const std::vector<TCommandState> s = StartupCommandStates(none);
    const std::pair<TOpeType, bool> fixed[] = {{cOpDXFOut, false}, {cOpPDFOut, true}, {cOpTmpl, false},
                                                {cOpDtld, false},   {cOpGrid, false},  {cOpGridInp, true}};
    for (auto [op, value] : fixed) {
        auto it = std::find_if(s.begin(), s.end(), [op](const TCommandState& c) { return c.Op == op; });
        ASSERT_NE(it, s.end()) << op;
        EXPECT_EQ(it->Mode, 0) << op;
        EXPECT_EQ(it->Value, value) << op;
    }
}

// Saving numbers every plan kind but only the eleven roof framing kinds,
// each only for its added members.
TEST(CommandStates, SaveNumberingKinds) {
    const TSaveNumbering s = SaveNumbering();
    EXPECT_TRUE(s.PlanKinds.all());
    EXPECT_EQ(s.RoofKinds.count(), 11u);
    for (size_t k : {12u, 15u, 17u, 18u, 19u, 20u, 21u, 33u, 35u, 37u, 48u}) EXPECT_TRUE(s.RoofKinds.test(k)) << k;
    EXPECT_TRUE(std::all_of(s.Modes.begin(), s.Modes.end(), [](Byte m) { return m == 1; }));
}

// A candidate's comma list: caption, checked, enabled and the extra fields
// that follow the number in the hint.
TEST(CommandStates, CandidateEntries) {
    struct Case {
        const char* Text;
        int32_t Number;
        const char* Caption;
        bool Checked, Enabled;
        const char* Hint;
    };
    const Case cases[] = {
        {"通し柱", 3, "通し柱", false, true, "KVpopHint,3"},
        {"管柱,1", 4, "管柱", true, true, "KVpopHint,4"},
        {"梁,0,0", 5, "梁", false, false, "KVpopHint,5"},
        {"桁,1,1,2,東", 12, "桁", true, true, "KVpopHint,12,2,東"},
        {",,1,", 0, "", false, true, "KVpopHint,0,"},
    };
    for (const Case& c : cases) {
        const TCandidateEntry e = CandidateEntryOf({c.Text, c.Number});
        EXPECT_EQ(e.Caption, c.Caption) << c.Text;
        EXPECT_EQ(e.Checked, c.Checked) << c.Text;
        EXPECT_EQ(e.Enabled, c.Enabled) << c.Text;
        EXPECT_EQ(e.Hint, c.Hint) << c.Text;
    }
}

TEST(CommandStates, PatternSetOfTheCalculationKind) {
    const int32_t want[] = {0, 1, 2, 2, 0, 0};
    for (uint8_t kind = 0; kind < 6; ++kind) EXPECT_EQ(PatternSetOfCalcKind(kind), want[kind]) << +kind;
}

}  // namespace
