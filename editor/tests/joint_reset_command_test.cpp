// The automatic joint commands of the main window on the joint placement.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "calc/results/basics/keisan_warning_codes.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/master_catalogue.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/plan/undo_snapshots.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme9.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/runs/placement_report.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_info.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace joint_reset_command_test {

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
        GetMemberInfo(Model(), Member, m);
        TKanaRec k{};
        CopyKanaRec(Model(), End == 0 ? m.JointNoS : m.JointNoE, k);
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
    // The run ends by saying what it placed, by kind: the beam's dovetail.
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back().find("仕口・金物を配置しました"), 0u) << H.Messages().back();
    EXPECT_NE(H.Messages().back().find("\n　蟻　"), std::string::npos) << H.Messages().back();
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
    const Integer upper = OfsBaseValue(kBaseColumn) + F.M->Columns[AddColm(Model(), c, false)].ID;
    // Two hold-down rows, codes 5 and 6, that the hold-downs name.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> holdDownRows(gMastHoleDown, std::make_unique<TList_MastGeneral>());
    gMastHoleDown->NextCode = 5;
    for (const char* n : {"HD-5", "HD-6"}) {
        TMastGeneral r;
        r.Name = n;
        gMastHoleDown->Append(r);
    }
    for (int i = 0; i < 2; ++i) {
        THoldDownRec h{};
        h.HardwareCode = 5 + i;
        h.LowerColumnID = F.M->Columns[1].ID;
        AddHoldDown(Model(), h);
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
    GetMemberInfo(Model(), upper, u);
    TKanaRec k{};
    CopyKanaRec(Model(), u.JointNoS, k);
    EXPECT_EQ(int(k.Code), 1);
    EXPECT_EQ(k.Values.get(0), 802);

    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(F.M->HoldDowns.Count(), 2);
    EXPECT_EQ(bytes(F.M->HoldDowns), holdDowns);
    EXPECT_EQ(bytes(F.M->Kana), joints);
}

namespace {

// The closing message of a hardware run: what was placed, by kind, and the
// columns still NG after it, each with its storey and its warning as the
// list shows it (柱[3], a blank, the text, a blank, the message); other
// warnings are not columns. A run that placed nothing says so.
TEST(PlacementReport, NamesWhatWasPlacedAndTheColumnsStillFailing) {
    ClearBuildingModel();
    for (Integer i = 1; i <= 3; ++i) {
        TColmRec c{};
        c.ID = i;
        Model().Columns.Append(c);
    }
    TList_KeisanWarning warnings;
    warnings.AddWarning(TCalcWarning::NValueYFoot, OfsAddress(kBaseColumn, 3), 1, "", "", 0, -1);
    warnings.AddWarning(113, OfsAddress(kBaseColumn, 2), 2, "", "", 0, -1);
    const std::vector<std::string> failing = FailingColumnJointLines(Model(), warnings, 2);
    EXPECT_EQ(failing, (std::vector<std::string>{"1階 柱[3]  Ｎ値計算判定Ｙ方向柱脚"}));
    EXPECT_TRUE(FailingColumnJointLines(Model(), warnings, 1).empty());

    TPlacementTally tally;
    tally.Joints = {{"蟻", 6}};
    tally.Hardware = {{"ホールダウン金物", 2}};
    EXPECT_EQ(PlacementReportText(tally, &failing),
              "仕口・金物を配置しました（部材端の数）。\n仕口:\n　蟻　6\n金物:\n　ホールダウン金物　2\n\n"
              "次の柱は、金物マスターに必要な耐力の金物がないためＮＧのままです（1件）:\n　1階 柱[3]  Ｎ値計算判定Ｙ方向柱脚");
    EXPECT_EQ(PlacementReportText(TPlacementTally{}, nullptr), "配置された仕口・金物はありません。");
    ClearBuildingModel();
}

// The note on a joint run whose joint settings give no rule: only when the
// file names no joint environment and no placement rule gives a joint (a
// rule of -1 or 0 gives none).
TEST(PlacementReport, NoJointMasterNoteOnlyWhenNoRuleCanGiveAJoint) {
    TScratchFolder folder;
    const struct {
        const char* Text;
        bool Noted;
    } cases[] = {
        {"", true},
        {"[環境名称]\r\n名称=\r\n\r\n[仕口環境]\r\nｱﾝｶｰｽパン=1820\r\n仕口配置1_0_8=-1\r\n仕口配置1_1_0=0\r\n", true},
        {"[環境名称]\r\n名称=標準\r\n", false},
        {"[仕口環境]\r\n仕口配置1_0_8=20\r\n", false},
    };
    for (const auto& c : cases) {
        folder.Write("joints.ini", c.Text);
        const std::string note = NoJointMasterNote(folder.File("joints.ini"));
        if (!c.Noted) {
            EXPECT_EQ(note, "") << c.Text;
            continue;
        }
        EXPECT_EQ(note,
                  "仕口マスタが選ばれていないため、仕口の配置規則がありません。\n"
                  "仕口マスタは 設定 → 仕口設定 の「仕口マスタ」で選びます。")
            << c.Text;
    }
    EXPECT_NE(NoJointMasterNote(folder.File("none.ini")), "");
}

}  // namespace

}  // namespace joint_reset_command_test
