// Columns and walls entered through the real parameter panel's pages (a
// scripted window presses 確定): the typed sizes, the page defaults and the
// silent 連続 path that reads the page as it stands.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "core/general_masters.h"
#include "core/master_catalogue.h"
#include "core/program_paths.h"
#include "core/step_fields.h"
#include "editor/parameter_panel.h"
#include "model/tables/level_heights.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace {

std::unique_ptr<TMastSet> Masters() {
    const std::initializer_list<int> all = {0, 1, 2, 6, 18, 21, 22, 23, 24, 26, 29, 30, 31, 32, 35, 45};
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", all);
    AddMasterRow(set->GetSheet(1), 1, "105", all);
    AddMasterRow(set->GetSheet(1), 2, "120", all);
    AddMasterRow(set->GetSheet(1), 3, "30", all);
    AddMasterRow(set->GetSheet(2), 1, "105", all);
    AddMasterRow(set->GetSheet(2), 2, "120", all);
    return set;
}

// Each modal showing runs the next step of the script and presses 確定.
class TScriptView : public TPF301View {
public:
    explicit TScriptView(TPF301& Panel) : fPanel(Panel) {}
    std::deque<std::function<void(TPF301&)>> Script;
    int Modals = 0;
    bool Shown = false;

    void PageChanged() override {}
    void SetCaption(const std::string&) override {}
    void SetClientSize(int32_t, int32_t) override {}
    void MoveTo(int32_t, int32_t) override {}
    int32_t WindowWidth() const override { return 400; }
    int32_t WindowHeight() const override { return 300; }
    TPanelRect WorkArea() const override { return {0, 0, 1920, 1040}; }
    bool ShowModal() override {
        ++Modals;
        if (Script.empty()) return false;
        auto step = std::move(Script.front());
        Script.pop_front();
        if (step) step(fPanel);
        return fPanel.btnOkClick();
    }
    void ShowNonModal() override { Shown = true; }
    bool OnScreen() const override { return Shown; }
    void Hide() override { Shown = false; }
    void CommitEdits() override {}

private:
    TPF301& fPanel;
};

class RealPanelCommands : public ::testing::Test {
protected:
    RealPanelCommands() : H(4400, 3600, -40000, -40000) {
        H.Model->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        auto add = [&](const char* Name, uint8_t Floor) {
            TGridRec g{};
            g.Kind = 1;
            g.Name.set(Name);
            g.Floor = Floor;
            H.Model->Grids.Append(g);
        };
        add("1FL", 1);
        add("2FL", 2);
        gBuildInfo.FloorCount = 2;
        fPanel = std::make_unique<TPF301>();
        fView = std::make_unique<TScriptView>(*fPanel);
        fPanel->SetView(fView.get());
        fPanel->SetStoreyCount(2);
        H.Core.SetPanel(fPanel.get());
        H.Core.PlanRepainted();
    }
    ~RealPanelCommands() override { H.Core.SetPanel(&H.Panel); }

    void Begin(TOpeType Op, uint8_t Kind = 0) {
        H.Start(Op, Kind);
        H.SetContinuous(false);
    }
    static void Pick(TComboState& Combo, const char* Text) { Combo.Select(Combo.Items.IndexOf(Text)); }

    TScopedGlobal<std::unique_ptr<TMastSet>> fSet{gMastSet, Masters()};
    TScopedGlobal<TBuildInfoRec> fBuild{gBuildInfo};
    TScopedGlobal<std::string> fDataDir{gDataDir, std::string()};
    TCommandHarness H;
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TScriptView> fView;
};

TEST_F(RealPanelCommands, ColumnsAndWallsFromThePagesAndTheSilentContinuousPath) {
    Begin(cOpColm_Inp, 1);
    fView->Script.push_back([](TPF301& P) {
        TPanelPage& p = P.Page(5);
        p["cmbClmInpTyp"].Combo.Select(p["cmbClmInpTyp"].Combo.Items.IndexOfObject(1));
        P.cmbClmInpTypChange();
        Pick(p["cmbClmInpW"].Combo, "120");
        Pick(p["cmbClmInpH"].Combo, "120");
    });
    H.Click({0, 0});
    ASSERT_EQ(H.Model->Columns.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Columns[1].Width, 12000);
    EXPECT_EQ(+H.Model->Columns[1].ColmType, 1);
    // Ticked: the page as it stands, no window.
    H.SetContinuous(true);
    H.Click({364000, 0});
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    EXPECT_EQ(+H.Model->Columns[2].Width, 12000);
    EXPECT_EQ(fView->Modals, 1);

    for (Integer i = 1; i <= H.Model->Columns.Count(); ++i)
        H.Model->Columns[i].Flags = H.Model->Columns[i].Flags | kFlagDisplayed;
    Begin(cOpWall_Inp);
    fView->Script.push_back([](TPF301& P) { P.Page(37)["edtWallInp_Atu"].Text = "120"; });
    H.Click({0, 0});
    H.Click({364000, 0});
    H.Click({182000, 0});
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(+H.Model->Walls[1].Thickness, 12000);
    // Between the two 120 mm columns.
    EXPECT_NEAR(H.Model->Walls[1].P1.X, 6000, 1e-6);
    EXPECT_NEAR(H.Model->Walls[1].P2.X, 358000, 1e-6);
    H.SetContinuous(true);
    H.Click({0, 273000});
    H.Click({364000, 273000});
    H.Click({182000, 273000});
    ASSERT_EQ(H.Model->Walls.Count(), 2);
    EXPECT_EQ(+H.Model->Walls[2].Thickness, 12000);
    EXPECT_EQ(fView->Modals, 2);
}

}  // namespace
