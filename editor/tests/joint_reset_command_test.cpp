// The automatic joint commands of the main window on the joint placement.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/master_catalogue.h"
#include "editor/sub_menu_click.h"
#include "editor/undo_snapshots.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme9.h"
#include "joints/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_info.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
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
        S.MenuJointRules();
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

// Scheme 9 starts by removing every hold-down; the run is one undo step, so
// one undo brings the hold-downs and the joints back as they were.
TEST_F(JointResetCommand, Scheme9RunIsUndoneInOneStep) {
    S.Maker(9, {"蟻", "鎌継手", "大入れ", "エリワ１", "エリワ２", "エリワ３"});
    TColmRec c{};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 2;
    c.FloorHi = 3;
    const Integer upper = OfsBaseValue(kBaseColumn) + F.M->Columns[AddColm(c, false)].ID;
    for (int i = 0; i < 2; ++i) {
        THoldDownRec h{};
        h.HardwareCode = 5 + i;
        h.LowerColumnID = F.M->Columns[1].ID;
        AddHoldDown(h);
    }
    TMetalData hw;
    hw.SetCode(802);
    hw.SetInt(10, 2);
    gMastColmMetal->AddCopy(hw);
    const std::string folder = S.Dir.Dir() + "/undo/";
    std::filesystem::create_directories(folder);
    TUndoSnapshots undo(folder);
    undo.Start(5);
    auto bytes = [](auto& T) {
        return std::string(reinterpret_cast<const char*>(T.Data()), static_cast<size_t>(T.Count()) * sizeof(*T.Data()));
    };
    const std::string holdDowns = bytes(F.M->HoldDowns), joints = bytes(F.M->Kana);

    InstallScheme9Family();
    H.Tasks.clear();
    Choose(cOpKako_AutoAll);
    SetHardwareSchemeFamily(9, nullptr);
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    undo.Push();
    EXPECT_EQ(F.M->HoldDowns.Count(), 0);
    TBuzaiInfoRec u;
    GetMemberInfo(upper, u);
    TKanaRec k{};
    CopyKanaRec(u.JointNoS, k);
    EXPECT_EQ(int(k.Code), 1);
    EXPECT_EQ(k.Values.get(0), 802);

    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(F.M->HoldDowns.Count(), 2);
    EXPECT_EQ(bytes(F.M->HoldDowns), holdDowns);
    EXPECT_EQ(bytes(F.M->Kana), joints);
}
