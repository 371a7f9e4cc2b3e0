// The automatic joint bolts through the menu frame: the outline question,
// the settings page and the automatic marks of the joint ends.

#include "core/paths/open_project_testing.h"
#include "editor/commands/auto_joint_bolts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/commands/sub_menu_click.h"
#include "model/services/edit_services.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "core/paths/program_paths.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/declined_hardware_requests.h"

namespace {

using namespace plan_fixture;

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

class TBoltRequests : public TDeclinedHardwareRequests {
public:
    bool Answer = true;
    bool Hanger = true, Pull = false;
    std::vector<std::string> Captions;
    // The caption is recorded even when the page is refused, so an empty Captions means that the
    // page was never reached. The choices are written to S before either answer.
    bool HagoAutoParams(std::string_view Caption, bool, TShikuEndRec&, TBoltAutoSettings& S) override {
        Captions.emplace_back(Caption);
        S.AutoHanger = Hanger;
        S.AutoPull = Pull;
        return Answer;
    }
};

struct TBoltRules : IModelJointRules {
    int Runs = 0;
    void ClearShikuWorkRec(TShikuWorkRec&) override {}
    void DecideBeamEndJoints(const BuildingModel&, Byte, Integer, Byte, Double, Double, Double, Double,
                             const TPoint2D&, TShikuWorkRec&, TStringList&, Byte) override {}
    void PackKanaRec(const TShikuWorkRec&, TKanaRec&) override {}
    void PlaceHagoitaDefaults(BuildingModel&, Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                              const TShikuEndRec&) override {}
    // Counts the call and leaves the model alone, so a mark that changes in these tests was
    // changed by the command itself.
    void ReplaceHagoitaForKinds(BuildingModel&, const TBoltAutoSettings&, const TShikuEndRec&) override { ++Runs; }
};

class AutoJointBolts : public ::testing::Test {
protected:
    // With one storey the levels needing an outline are 1 and 2, the second being the one above
    // the top storey.
    AutoJointBolts() {
        ScriptedDialogs().Reset();
        InstallHardwareRequests(&Requests);
        SetModelJointRules(&Rules);
        OpenBuildInfo().FloorCount = 1;
        SetOpenProjectDirForTest(fDir.path().toStdString() + "/");
        // The record with flags 0 becomes joint end 1, whose marks count as automatic; the one
        // with 64 becomes joint end 2, whose marks must be kept.
        for (Cardinal flags : {0u, 64u}) {
            TShikuEndRec r{};
            r.Flags = flags;
            for (size_t f = 0; f < 8; ++f) r.InUse.set(f, 1);
            H.Model->ShikuEnds.Append(r);
        }
    }
    ~AutoJointBolts() override {
        InstallHardwareRequests(nullptr);
        SetModelJointRules(nullptr);
        OpenBuildInfo() = fKeptInfo;
        SetOpenProjectDirForTest(fKeptDir);
        ScriptedDialogs().Reset();
    }
    void Outline(Byte Floor) {
        TPerimeterRec p{};
        p.Floor = Floor;
        H.Model->Perimeters.Append(p);
    }
    // Posting only queues the command; Drain carries it out. The item is a local variable, so
    // draining before the return also keeps the posted pointer valid.
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    // Gives one digit for each face, with face 0 leftmost, so "11000011" means that faces 2 to 5
    // are clear.
    std::string Marks(int32_t I) {
        const TShikuEndRec r = H.Model->ShikuEnds[I];
        std::string s;
        for (size_t f = 0; f < 8; ++f) s += char('0' + r.InUse.get(f));
        return s;
    }
    // Initialised before the constructor body overwrites the build information and the project
    // folder, so both hold the values to put back.
    TBuildInfoRec fKeptInfo = OpenBuildInfo();
    std::string fKeptDir = gDataDir;
    QTemporaryDir fDir;
    TCommandHarness H;
    TBoltRequests Requests;
    TBoltRules Rules;
    TNoView View;
    // Declared after H and View because it is built from both; it is also destroyed before them.
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(AutoJointBolts, OutlinesOnEveryLevelAskNothingAndClearOnlyAutomaticMarks) {
    Outline(1);
    Outline(2);
    Choose(cOpHago_Auto);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    ASSERT_EQ(Requests.Captions.size(), 1u);
    EXPECT_EQ(Requests.Captions[0], "仕口ﾎﾞﾙﾄ自動");
    EXPECT_EQ(Rules.Runs, 1);
    EXPECT_EQ(Marks(1), "11000011");  // 羽子板 faces 2..5 cleared
    EXPECT_EQ(Marks(2), "11111111");  // set by hand
    // The command does not stay current once it has run: the editor is left in the input
    // operation.
    EXPECT_EQ(H.Core.CurrentOperation(), cOpHago_Inp);
    EXPECT_EQ(+H.Core.CurrentElementKind(), 105);
}

TEST_F(AutoJointBolts, MissingOutlineAsksAndCancelChangesNothing) {
    Outline(1);  // none on the level above the top storey
    // With Hanger already on, both kinds are chosen, so the accepted run below clears all eight
    // faces instead of only 2 to 5.
    Requests.Pull = true;
    ScriptedDialogs().QueueAnswer(mrCancel);
    // The outline question comes before the settings page, so cancelling it leaves Captions empty
    // and the rules unrun.
    Choose(cOpHago_Auto);
    EXPECT_NE(ScriptedDialogs().LastText().find("[外周]が入力されていない為"), std::string::npos);
    EXPECT_TRUE(Requests.Captions.empty());
    EXPECT_EQ(Rules.Runs, 0);
    ScriptedDialogs().QueueAnswer(mrOk);
    Choose(cOpHago_AutoN);
    // Runs adds up over the whole test; 1 here means that only the accepted command reached the
    // rules.
    EXPECT_EQ(Rules.Runs, 1);
    EXPECT_EQ(Marks(1), "00000000");
}

TEST_F(AutoJointBolts, CancelledPageClearsNoMark) {
    Outline(1);
    Outline(2);
    // Both outlines are present, so no question intervenes and the refusal comes from the settings
    // page itself. The marks may be cleared only after that page is accepted.
    Requests.Answer = false;
    Choose(cOpHago_Auto);
    EXPECT_EQ(Rules.Runs, 0);
    EXPECT_EQ(Marks(1), "11111111");
}

TEST_F(AutoJointBolts, WithoutRulesTheMessageComesBeforeAnyChange) {
    SetModelJointRules(nullptr);
    Choose(cOpHago_Auto);
    EXPECT_TRUE(Requests.Captions.empty());
    EXPECT_EQ(Marks(1), "11111111");
    // No outline was added either, yet just one dialog appears: the missing rules end the command
    // before the outline question.
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
}

}  // namespace
