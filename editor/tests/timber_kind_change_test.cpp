// The bulk species change of the secondary members, through the menu frame.

#include "editor/commands/timber_kind_change.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/commands/sub_menu_click.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace timber_kind_change_test {

namespace {

// The menu handler needs a view to drive; these empty overrides let the tests judge the outcome by
// the model, the panel calls and the task list alone.
struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// Every record starts with species 3, so any other value shows a change. The append order fixes
// the 1-based indices the tests use: members 1 to 4 have kinds 0, 5, 6, 1, and boards 1 and 2 have
// kinds 35, 37.
class SpeciesChange : public ::testing::Test {
protected:
    SpeciesChange() {
        ScriptedDialogs().Reset();
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        for (Byte kind : {0, 5, 6, 1}) {
            THagaraRec h{};
            h.FrameKind = kind;
            h.MatCode1 = 3;
            H.Model->Hagara.Append(h);
        }
        for (Byte kind : {35, 37}) {
            TRoofBoardRec b{};
            b.Kind = kind;
            b.MaterialCode = 3;
            H.Model->RoofBoards.Append(b);
        }
    }
    ~SpeciesChange() override { ScriptedDialogs().Reset(); }
    // The panel's answer must be queued before this call, because Drain runs the posted command
    // before returning.
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    Integer Species(int32_t I) { return +H.Model->Hagara[I].MatCode1; }
    Integer BoardSpecies(int32_t I) { return +H.Model->RoofBoards[I].MaterialCode; }
    // Gives one code a species and the other seven -1, which leaves their members unchanged:
    // Only(18, 12) yields {18, 12}, {23, -1}, {22, -1} and so on.
    static TSpeciesChangeList Only(int32_t Code, int32_t Species) {
        TSpeciesChangeList l;
        for (int32_t c : {18, 23, 22, 24, 29, 27, 14, 21}) l.push_back({c, c == Code ? Species : -1});
        return l;
    }
    // Menu is built from H.Core and View, so both must stay declared ahead of it.
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(SpeciesChange, OnlyCode18MovesKinds0And5AndNeverKind6) {
    H.Panel.Queue(Only(18, 12));
    Choose(cOpHagara_ZaiChg);
    EXPECT_EQ(Species(1), 12);  // kind 0
    EXPECT_EQ(Species(2), 12);  // kind 5
    EXPECT_EQ(Species(3), 3);   // kind 6: never
    EXPECT_EQ(Species(4), 3);   // kind 1: its code 22 has no species
    EXPECT_EQ(BoardSpecies(1), 3);
    EXPECT_EQ(BoardSpecies(2), 3);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "羽柄材樹種一括変換");
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

TEST_F(SpeciesChange, BoardsFollowCodes14And27) {
    TSpeciesChangeList l = Only(14, 7);
    // In an entry, Kind holds the list code and Code the species, so this adds species 8 for code
    // 27.
    for (TSpeciesChange& c : l)
        if (c.Kind == 27) c.Code = 8;
    ASSERT_TRUE(ApplySpeciesChange(l));
    EXPECT_EQ(BoardSpecies(1), 7);  // 鼻隠し
    EXPECT_EQ(BoardSpecies(2), 8);  // 破風下地板
    EXPECT_EQ(Species(1), 3);
}

TEST_F(SpeciesChange, CancelChangesNothing) {
    H.Panel.QueueCancel();
    Choose(cOpHagara_ZaiChg);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Species(i), 3);
    // A cancelled panel must neither mark the project modified nor push an undo step.
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 0);
}

}  // namespace

}  // namespace timber_kind_change_test
