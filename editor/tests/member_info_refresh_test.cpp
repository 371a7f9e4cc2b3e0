// The member information pass and the update button: end-connection bits,
// joint partners and machining lengths.

#include "editor/member_info_refresh.h"
#include "editor/tally_editor_services.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/tests/plan_fixture.h"
#include "model/access/element_bases.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/joint_records.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/harness/command_harness.h"

namespace {

using namespace plan_fixture;

constexpr Cardinal kOther = 1u << 10;  // a bit the pass must keep

struct TFakeMachining : IModelMachining {
    TKakoSummary MakeKakoSummary(Integer) override { return {}; }
    std::string MachiningNameOf(Integer) override { return ""; }
    void MachiningLengths(const std::vector<Integer>& Ofs, std::vector<Double>& L) override {
        L.clear();
        for (Integer o : Ofs) L.push_back(1000 + o % 1000000);
    }
};

// Every end decides: in-line partner 901, second receiver 902, receiver 903.
struct TFakeRules : IModelJointRules {
    void ClearShikuWorkRec(TShikuWorkRec& w) override { w = TShikuWorkRec{}; }
    void DecideBeamEndJoints(Byte, Integer, Byte, Double, Double, Double, Double, const TPoint2D&, TShikuWorkRec& w,
                             TStringList&, Byte) override {
        w.PartnerID = 901;
        w.AltPartnerID = 902;
        w.MemberID = 903;
    }
    void PackKanaRec(const TShikuWorkRec&, TKanaRec&) override {}
    void PlaceHagoitaDefaults(Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                              const TShikuEndRec&) override {}
};

class MemberInfoPass : public ::testing::Test {
protected:
    MemberInfoPass() {
        ScriptedDialogs().Reset();
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    }
    ~MemberInfoPass() override {
        SetModelMachining(nullptr);
        SetModelJointRules(nullptr);
        ScriptedDialogs().Reset();
    }
    Cardinal BeamFlags(int32_t I) { return +H.Model->Beams[I].Flags; }
    size_t UndoSteps() const {
        return static_cast<size_t>(
            std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo));
    }
    TCommandHarness H;
};

TEST_F(MemberInfoPass, BeamsInLineGetTheBitsAtTheMeetingEndsOnly) {
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    a.Flags = kFlagStartConnected | kOther;  // stale: nothing meets the cantilever start
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(Beam({182000, 0}, {364000, 0}, 2, 0));
    // Parallel, side by side, farther apart than half the sum of the widths.
    H.Model->Beams.Append(Beam({0, 30000}, {182000, 30000}, 2, 0));
    H.Model->Beams.Append(Beam({182000, 41000}, {364000, 41000}, 2, 0));
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(BeamFlags(1), kFlagEndConnected | kOther);
    EXPECT_EQ(BeamFlags(2), kFlagStartConnected);
    EXPECT_EQ(BeamFlags(3), 0u);
    EXPECT_EQ(BeamFlags(4), 0u);
}

TEST_F(MemberInfoPass, BeamEndAgainstTheSideOfAnotherBeam) {
    H.Model->Beams.Append(Beam({0, 0}, {364000, 0}, 2, 0));
    H.Model->Beams.Append(Beam({182000, 0}, {182000, 182000}, 2, 0));  // starts on beam 1's centre line
    H.Model->Beams.Append(Beam({100000, 5250}, {100000, 182000}, 2, 0, -100000));  // below it
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(BeamFlags(2), kFlagStartConnected);
    EXPECT_EQ(BeamFlags(1), 0u);  // its ends are free
    EXPECT_EQ(BeamFlags(3), 0u);  // at the side but no height in common
}

TEST_F(MemberInfoPass, ColumnOnASillGetsTheFootBit) {
    H.Model->Sills.Append(Sill({0, 0}, {182000, 0}));
    TBuzaiInfoRec sill;
    FillMemberInfo(OfsAddress(kBaseSill, 1), sill);
    TColmRec c = Column({91000, 0}, 1, 1, 2);
    c.Z1 = sill.ZTopS - H.Model->LevelHeight(1);
    c.Z2 = -24000;
    c.Flags = kFlagEndConnected;  // stale head bit
    H.Model->Columns.Append(c);
    TColmRec off = Column({91000, 50000}, 1, 1, 2);  // beside the sill: nothing under it
    off.Z1 = c.Z1;
    H.Model->Columns.Append(off);
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(+H.Model->Columns[1].Flags, kFlagStartConnected);
    EXPECT_EQ(+H.Model->Columns[2].Flags, 0u);
}

TEST_F(MemberInfoPass, JointPartnersFollowTheJointCode) {
    const auto addJoint = [&](Integer No, Byte Code) {
        TKanaRec k{};
        k.JointNo = No;
        k.Code = Code;
        k.Partner = -5;
        H.Model->Kana.Append(k);
    };
    addJoint(1, 7);   // 蟻継手: the member in line
    addJoint(2, 3);   // 茶臼: the second receiver
    addJoint(3, 2);   // other: the receiver
    addJoint(4, 0);   // no joint: left alone
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    a.JointNo1 = 1;
    a.JointNo2 = 2;
    TBeamRec b = Beam({0, 90000}, {182000, 90000}, 2, 0);
    b.JointNo1 = 3;
    b.JointNo2 = 4;
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(b);
    TFakeRules rules;
    SetModelJointRules(&rules);
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(+H.Model->Kana[1].Partner, 901);
    EXPECT_EQ(+H.Model->Kana[2].Partner, 902);
    EXPECT_EQ(+H.Model->Kana[3].Partner, 903);
    EXPECT_EQ(+H.Model->Kana[4].Partner, -5);
}

TEST_F(MemberInfoPass, UpdateButtonWithoutMachiningNamesTheLengthsStep) {
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    a.Length = 77;
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(Beam({182000, 0}, {364000, 0}, 2, 0));
    UpdateButtonClick(H.Core);
    EXPECT_NE(ScriptedDialogs().LastText().find("加工長さ"), std::string::npos);
    EXPECT_EQ(+H.Model->Beams[1].Length, 77);  // lengths untouched
    EXPECT_EQ(BeamFlags(1), kFlagEndConnected);  // the bits still refresh
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(MemberInfoPass, MachiningLengthsAreWrittenInListOrder) {
    H.Model->Columns.Append(Column({0, 0}, 1, 1, 2));
    H.Model->Beams.Append(Beam({0, 0}, {182000, 0}, 2, 0));
    H.Model->Beams.Append(Beam({0, 91000}, {182000, 91000}, 2, 0));
    TFakeMachining mc;
    TFakeRules rules;
    SetModelMachining(&mc);
    SetModelJointRules(&rules);
    TRecordingProgressWindow win;
    win.BeginPhase("", 3);
    EXPECT_EQ(RefreshMemberInfo(&win), "");
    EXPECT_EQ(+H.Model->Columns[1].Length, 1001);
    EXPECT_EQ(+H.Model->Beams[1].Length, 1001);
    EXPECT_EQ(+H.Model->Beams[2].Length, 1002);
    EXPECT_EQ(win.Captions().back(), "部材情報更新中...[ 3/3 ]");
}

TEST_F(MemberInfoPass, EmptyBuildingChangesNothingButPushesUndo) {
    UpdateButtonClick(H.Core);
    EXPECT_EQ(UndoSteps(), 1u);
}

}  // namespace

namespace {

TEST_F(MemberInfoPass, TallyRunsThePassWithoutAnUndoStep) {
    H.Model->Beams.Append(Beam({0, 0}, {182000, 0}, 2, 0));
    H.Model->Beams.Append(Beam({182000, 0}, {364000, 0}, 2, 0));
    TEditorTallyServices tally;
    tally.UpdateMemberInfo();
    EXPECT_EQ(BeamFlags(1), kFlagEndConnected);
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(tally.GetMemberNumberText(OfsAddress(kBaseBeam, 1)), "");  // no machining installed
}

}  // namespace
