// The automatic eave lines along the beam frames, through the menu frame.

#include "editor/commands/auto_keta.h"

#include <gtest/gtest.h>

#include <set>

#include "core/panels/roof_panel_readers.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/commands/sub_menu_click.h"
#include "model/tables/roof_records.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"

namespace auto_keta_test {

namespace {

using namespace plan_fixture;

// Runs the automatic eave-line command the way the menu does: beams go into the harness model, the
// roof page's answers are queued in a scripted panel, and the command is posted as a menu item and
// drained. The tests then compare the eave table, the calls the panel recorded and the last dialog
// text. Answers have to be queued before Choose, because the command has already run when it
// returns.
struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

class AutoKeta : public ::testing::Test {
protected:
    AutoKeta() {
        // The scripted dialogs are reached through one global accessor, so they are reset before
        // and after each test to keep queued answers from leaking into the next.
        ScriptedDialogs().Reset();
        H.Core.SetRoofPanel(&Roof);
        H.ChangeFloor(2);
    }
    ~AutoKeta() override {
        // Roof is declared after H and is destroyed first, so the core must let go of the pointer
        // here, while both still exist.
        H.Core.SetRoofPanel(nullptr);
        ScriptedDialogs().Reset();
    }
    void Frame(double X0, double Y0, double X1, double Y1) {
        const TPoint2D a{X0, Y0}, b{X1, Y0}, c{X1, Y1}, d{X0, Y1};
        // The pairs run a-b, b-c, c-d and d-a, so each beam starts where the previous one ended
        // and the ring closes.
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
            H.Model->Beams.Append(Beam(p, q, 2, 0));
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    static TKetaInp1Values Page() {
        TKetaInp1Values v;
        v.Name = "桁";
        v.SlopeNum = 4;
        v.SlopeDen = 10;
        v.Width = 50000;
        return v;
    }
    TCommandHarness H;
    TScriptedRoofPanel Roof;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(AutoKeta, TwoSeparateFramesGiveTwoRoofBodiesWithOneEaveLinePerEdge) {
    Frame(0, 0, 364000, 182000);
    // Starts at X 500000 while the first frame ends at 364000, so the two share no corner or edge.
    Frame(500000, 0, 682000, 182000);
    Roof.Queue(Page());
    Choose(cOpKeta_Auto);
    ASSERT_EQ(H.Model->Keta.Count(), 8);
    std::set<int> bodies, ids;
    for (int32_t i = 1; i <= 8; ++i) {
        const TKetaRec k = H.Model->Keta[i];
        bodies.insert(k.RoofBodyID);
        ids.insert(k.ID);
        EXPECT_EQ(+k.Floor, 2);
        EXPECT_EQ(+k.Overhang, 50000);
        EXPECT_EQ(+k.SlopeNum, 4);
    }
    EXPECT_EQ(bodies.size(), 2u);
    // Identifiers are distinct across both bodies; they do not start again for the second frame.
    EXPECT_EQ(ids.size(), 8u);
    ASSERT_FALSE(Roof.Calls.empty());
    EXPECT_EQ(Roof.Calls.back().Call.Caption, "桁の入力");
    EXPECT_EQ(H.Core.CurrentOperation(), cOpKeta_Inp);
}

TEST_F(AutoKeta, NoFrameAsksNothingAndCancelAddsNothing) {
    Choose(cOpKeta_Auto);
    EXPECT_TRUE(Roof.Calls.empty());
    Frame(0, 0, 364000, 182000);
    Roof.QueueCancel();
    Choose(cOpKeta_Auto);
    EXPECT_EQ(H.Model->Keta.Count(), 0);
}

TEST_F(AutoKeta, PastTheLastIdentifierNothingIsAppended) {
    // 253 eave lines already hold identifiers: a frame of four edges does not fit.
    for (int i = 1; i <= 253; ++i) {
        TKetaRec k{};
        // These lines lie on floor 1 and the frame on floor 2, so the identifiers in use count
        // whatever their floor.
        k.Floor = 1;
        k.ID = static_cast<Byte>(i);
        k.RoofBodyID = 1;
        k.P1 = {0, 0};
        k.P2 = {1000, 0};
        H.Model->Keta.Append(k);
    }
    Frame(0, 0, 364000, 182000);
    Roof.Queue(Page());
    Choose(cOpKeta_Auto);
    // 253 + 4 = 257 exceeds 255, the largest value a Byte holds. Two edges would still fit, but
    // the frame is refused whole.
    EXPECT_EQ(H.Model->Keta.Count(), 253);
    EXPECT_NE(ScriptedDialogs().LastText().find("255"), std::string::npos);
    EXPECT_TRUE(Roof.Calls.empty());  // refused before the page
}

}  // namespace

}  // namespace auto_keta_test
