// The automatic joint commands of the main window on the joint placement.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/master_catalogue.h"
#include "editor/sub_menu_click.h"
#include "joints/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_info.h"
#include "model/tables/joint_store.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/harness/command_harness.h"

namespace {

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

struct JointResetCommand : ::testing::Test {
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
    TJointSettings S;
    TPortal F;
    TModelJointRulesScope Rules;
    JointResetCommand() {
        LoadMasterLists();
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        ScriptedDialogs().Reset();
        S.Maker(-1, {"蟻", "鎌継手", "大入れ", "エリワ１", "エリワ２", "エリワ３"});
        S.Rules({{"仕口配置0_1_4", "54"}, {"仕口配置1_1_0", "2"}, {"仕口配置1_1_2", "5"}});
        S.SizeTable(0);
        S.SizeTable(2);
    }
    ~JointResetCommand() override { FreeMasterLists(); }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    Byte EndCode(Integer Member, Byte End) {
        TBuzaiInfoRec m;
        GetMemberInfo(Member, m);
        TKanaRec k{};
        CopyKanaRec(End == 0 ? m.JointNoS : m.JointNoE, k);
        return k.Code;
    }
};

}  // namespace

// The menu commands run the re-set as one undo step; the search of the
// error check is not installed here, which is said once.
TEST_F(JointResetCommand, AutoAllAndAutoNPlaceJointsAsOneUndoStep) {
    H.Core.SetModified(false);
    Choose(cOpKako_AutoAll);
    EXPECT_TRUE(H.Core.Modified());
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    EXPECT_EQ(int(EndCode(F.Girder, 0)), 53);
    EXPECT_EQ(int(EndCode(F.Beam, 0)), 2);
    for (const std::string& m : H.Messages()) EXPECT_EQ(m.find("自動配置が組み込まれていません"), std::string::npos);
    const int32_t records = F.M->Kana.Count();
    Choose(cOpKako_AutoN);  // nothing without a joint is left: the same records
    EXPECT_EQ(F.M->Kana.Count(), records);
    EXPECT_EQ(int(EndCode(F.Girder, 1)), 53);
}
