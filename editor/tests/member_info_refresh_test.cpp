// The member information pass and the update button: end-connection bits,
// joint partners and machining lengths.

#include "editor/plan/member_info_refresh.h"
#include "editor/plan/tally_editor_services.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/tests/plan_fixture.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"

namespace {

using namespace plan_fixture;

constexpr Cardinal kOther = 1u << 10;  // a bit the pass must keep

struct TFakeMachining : IModelMachining {
    TKakoSummary MakeKakoSummary(Integer) override { return {}; }
    std::string MachiningNameOf(Integer) override { return ""; }
    // Clears the list first and returns one length for each address, in the order asked.
    void MachiningLengths(const std::vector<Integer>& Ofs, std::vector<Double>& L) override {
        L.clear();
        // The last six digits of the address set the length: an address ending in 000002 gives
        // 1002, whatever the kind of member. A length written to the wrong row therefore shows.
        for (Integer o : Ofs) L.push_back(1000 + o % 1000000);
    }
};

// Every end decides: in-line partner 901, second receiver 902, receiver 903.
struct TFakeRules : IModelJointRules {
    void ClearShikuWorkRec(TShikuWorkRec& w) override { w = TShikuWorkRec{}; }
    // Ignores the geometry and answers with three different numbers, so the partner stored in a
    // joint tells which of the three fields the pass took.
    void DecideBeamEndJoints(const BuildingModel&, Byte, Integer, Byte, Double, Double, Double, Double,
                             const TPoint2D&, TShikuWorkRec& w, TStringList&, Byte) override {
        w.PartnerID = 901;
        w.AltPartnerID = 902;
        w.MemberID = 903;
    }
    void PackKanaRec(const TShikuWorkRec&, TKanaRec&) override {}
    void PlaceHagoitaDefaults(BuildingModel&, Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                              const TShikuEndRec&) override {}
};

class MemberInfoPass : public ::testing::Test {
protected:
    MemberInfoPass() {
        // The scripted dialogs are shared between tests; without the reset LastText could return a
        // message from an earlier one.
        ScriptedDialogs().Reset();
        // Heights are in 1/100 mm: storey 1 stands at 500 mm, storey 2 at 3300 mm.
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    }
    ~MemberInfoPass() override {
        // The fakes are locals of the test bodies and are gone by now, so the installed pointers
        // must be cleared. Other tests also count on no service being installed.
        SetModelMachining(nullptr);
        SetModelJointRules(nullptr);
        ScriptedDialogs().Reset();
    }
    // Rows count from 1: the first beam appended is row 1.
    Cardinal BeamFlags(int32_t I) { return +H.Model->Beams[I].Flags; }
    // Counts the requests the harness recorded, not entries of a real undo stack.
    size_t UndoSteps() const {
        return static_cast<size_t>(
            std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo));
    }
    TCommandHarness H;
};

// Beams 1 and 2 meet at x = 1820 mm, so one gets its end bit and the other its start bit. No
// service is installed, which shows that the bits need neither machining nor joint rules.
TEST_F(MemberInfoPass, BeamsInLineGetTheBitsAtTheMeetingEndsOnly) {
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    a.Flags = kFlagStartConnected | kOther;  // stale: nothing meets the cantilever start
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(Beam({182000, 0}, {364000, 0}, 2, 0));
    // Parallel, side by side, farther apart than half the sum of the widths.
    H.Model->Beams.Append(Beam({0, 30000}, {182000, 30000}, 2, 0));
    // The axes lie 41000 - 30000 = 11000 apart, that is 110 mm, although the ends share x = 1820
    // mm.
    H.Model->Beams.Append(Beam({182000, 41000}, {364000, 41000}, 2, 0));
    RefreshMemberInfo(nullptr);
    // The stale start bit is gone and kOther survives: the pass rewrites the connection bits and
    // must leave the rest of Flags alone.
    EXPECT_EQ(BeamFlags(1), kFlagEndConnected | kOther);
    EXPECT_EQ(BeamFlags(2), kFlagStartConnected);
    EXPECT_EQ(BeamFlags(3), 0u);
    EXPECT_EQ(BeamFlags(4), 0u);
}

TEST_F(MemberInfoPass, BeamEndAgainstTheSideOfAnotherBeam) {
    H.Model->Beams.Append(Beam({0, 0}, {364000, 0}, 2, 0));
    H.Model->Beams.Append(Beam({182000, 0}, {182000, 182000}, 2, 0));  // starts on beam 1's centre line
    // Starts 52.5 mm beside beam 1's centre line but 1000 mm lower, so touching in plan alone must
    // not count as a connection.
    H.Model->Beams.Append(Beam({100000, 5250}, {100000, 182000}, 2, 0, -100000));  // below it
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(BeamFlags(2), kFlagStartConnected);
    // A connection marks the beam whose end arrives, not the one that runs through.
    EXPECT_EQ(BeamFlags(1), 0u);  // its ends are free
    EXPECT_EQ(BeamFlags(3), 0u);  // at the side but no height in common
}

TEST_F(MemberInfoPass, ColumnOnASillGetsTheFootBit) {
    H.Model->Sills.Append(Sill({0, 0}, {182000, 0}));
    TBuzaiInfoRec sill;
    FillMemberInfo(Model(), OfsAddress(kBaseSill, 1), sill);
    TColmRec c = Column({91000, 0}, 1, 1, 2);
    // ZTopS is an absolute height while Z1 is an offset from the storey's level, so the level is
    // subtracted to put the foot exactly on the sill.
    c.Z1 = sill.ZTopS - H.Model->LevelHeight(1);
    c.Z2 = -24000;
    c.Flags = kFlagEndConnected;  // stale head bit
    H.Model->Columns.Append(c);
    TColmRec off = Column({91000, 50000}, 1, 1, 2);  // beside the sill: nothing under it
    // The same foot height as the first column, so that the position in plan alone makes the
    // difference.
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
        // -5 is none of the numbers the fake rules return, so a joint the pass leaves alone can be
        // told from one it writes.
        k.Partner = -5;
        H.Model->Kana.Append(k);
    };
    addJoint(1, 7);   // 蟻継手: the member in line
    addJoint(2, 3);   // 茶臼: the second receiver
    addJoint(3, 2);   // other: the receiver
    addJoint(4, 0);   // no joint: left alone
    // The four beam ends refer to the four joints by JointNo. These were appended in number order,
    // so joint n is also row n of Kana.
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

// Every splice code joins the member in line, the rest the receiver.
TEST_F(MemberInfoPass, EverySpliceCodeTakesTheMemberInLine) {
    TFakeRules rules;
    SetModelJointRules(&rules);
    // Code 1 is left out because its partner depends on the hardware master; a test further down
    // covers it.
    for (int code = 2; code <= 64; ++code) {
        if (code == 3) continue;  // 茶臼: the second receiver
        // The splice codes are 5 to 8, 29, 30, 34 to 39, 57 and 58. Code 36 must give 901, the
        // member in line, and code 9 gives 903, the receiver.
        const bool splice = (code >= 5 && code <= 8) || code == 29 || code == 30 || (code >= 34 && code <= 39) ||
                            code == 57 || code == 58;
        // Both tables are emptied in each round, so the joint under test is row 1 again.
        H.Model->Kana.Clear();
        H.Model->Beams.Clear();
        TKanaRec k{};
        k.JointNo = 1;
        k.Code = static_cast<Byte>(code);
        k.Partner = -5;
        H.Model->Kana.Append(k);
        TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
        a.JointNo1 = 1;
        H.Model->Beams.Append(a);
        RefreshMemberInfo(nullptr);
        EXPECT_EQ(+H.Model->Kana[1].Partner, splice ? 901 : 903) << code;
    }
}

TEST_F(MemberInfoPass, UpdateButtonWithoutMachiningNamesTheLengthsStep) {
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    // A recognisable old length, to show that a skipped step keeps the stored value instead of
    // zeroing it.
    a.Length = 77;
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(Beam({182000, 0}, {364000, 0}, 2, 0));
    UpdateButtonClick(H.Core);
    EXPECT_NE(ScriptedDialogs().LastText().find("加工長さ"), std::string::npos);
    EXPECT_EQ(+H.Model->Beams[1].Length, 77);  // lengths untouched
    EXPECT_EQ(BeamFlags(1), kFlagEndConnected);  // the bits still refresh
    // The click makes one undo step even though part of the work was left out.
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
    // The phase is opened by the caller with the number of members, one column and two beams; the
    // last caption must reach that total.
    win.BeginPhase("", 3);
    // With both services installed there is no skipped step to report, so the message is empty.
    EXPECT_EQ(RefreshMemberInfo(&win), "");
    // Column 1 and beam 1 both get 1001 because their addresses end in the same row number; beam 2
    // gets 1002.
    EXPECT_EQ(+H.Model->Columns[1].Length, 1001);
    EXPECT_EQ(+H.Model->Beams[1].Length, 1001);
    EXPECT_EQ(+H.Model->Beams[2].Length, 1002);
    EXPECT_EQ(win.Captions().back(), "部材情報更新中...[ 3/3 ]");
}

// The button does not check whether anything changed before it pushes the undo step.
TEST_F(MemberInfoPass, EmptyBuildingChangesNothingButPushesUndo) {
    UpdateButtonClick(H.Core);
    EXPECT_EQ(UndoSteps(), 1u);
}

}  // namespace

namespace {

// The tally refreshes the same connection bits as the button but must not add to the user's undo
// history.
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

#include "core/settings/roof_settings.h"
#include "model/tables/roof_records.h"
#include "roof/placement/roof_engine.h"

namespace {

// A roof face of face kind 0 on storey 2 over 0..3640 mm square, sloping
// 3/10 along y from 1000 mm at y = 0: at y = 1000 mm it stands 1300 mm
// above the 2nd storey level (3300 mm), 4600 mm absolute.
class ColumnStrutHeights : public MemberInfoPass {
protected:
    ColumnStrutHeights() : fSpec(gRoofClearance.RoofSpec) {
        // A fixed roof setting keeps the expected heights independent of what earlier tests left
        // in the global; the destructor puts the saved value back.
        gRoofClearance.RoofSpec = 0;
        TRoofFaceRec f{};
        f.Floor = 2;
        f.Layer = 0;
        // The plane is B*y + C*z + D = 0 in mm, with A left at 0. At y = 1000 this gives z = 0.3 *
        // 1000 + 1000 = 1300. The outline below is in 1/100 mm instead.
        f.PlaneB = 0.3;
        f.PlaneC = -1;
        f.PlaneD = 1000;
        f.PointCount = 4;
        // The ring repeats its first point to close itself, while PointCount counts the four
        // corners.
        const TPoint2D ring[5] = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}, {0, 0}};
        for (size_t k = 0; k < 5; ++k) f.Outline.set(k, ring[k]);
        H.Model->RoofFaces.Append(f);
    }
    ~ColumnStrutHeights() override {
        gRoofClearance.RoofSpec = fSpec;
        // Some tests install the engine and one needs it absent, so it is removed after each test.
        RemoveRoofPlacementEngine();
    }
    // A column from the sill level to storey 2 (foot 500, head 3300 mm absolute).
    int32_t FollowingColumn(const TPoint2D& At, Byte Follows, Integer HeadJoint = -1, Byte Mark = 0) {
        TColmRec c = Column(At, 1, 1, 2);
        // A value of 1 makes the column's head follow the roof; with 0 its height stays as
        // entered.
        c.Attr5 = Follows;
        c.JointNo2 = HeadJoint;
        c.Mark = Mark;
        return H.Model->Columns.Append(c);
    }
    // A strut standing on storey 2's level (foot 3300 mm absolute).
    int32_t FollowingStrut(const TPoint2D& At, Integer HeadJoint) {
        TTukaRec t{};
        t.Width = t.Depth = 10500;
        t.Floor1 = t.Floor2 = 2;
        t.Reserved5 = 1;
        t.JointNo1 = -1;
        t.JointNo2 = HeadJoint;
        // Both positions are the same, so the strut stands upright.
        t.Pos = t.Pos2 = At;
        return H.Model->Tuka.Append(t);
    }
    void Joint(Integer No, Byte Code) {
        TKanaRec k{};
        k.JointNo = No;
        k.Code = Code;
        // 55 is neither -1 nor the address of a member used here, so it shows whether the joint
        // was touched.
        k.Partner = 55;
        H.Model->Kana.Append(k);
    }
    Integer fSpec;
};

TEST_F(ColumnStrutHeights, RoofFollowingColumnTakesTheRoofHeightAndLosesItsPartner) {
    Joint(7, 2);
    FollowingColumn({91000, 100000}, 1, 7);
    FollowingColumn({200000, 100000}, 0);  // does not follow the roof
    // x = 4000 mm lies outside the face, which ends at 3640 mm.
    FollowingColumn({400000, 100000}, 1);  // no face above it
    EXPECT_EQ(UpdateColumnStrutHeights(nullptr, 0), "");
    EXPECT_DOUBLE_EQ(+H.Model->Columns[1].Z2, 130000);  // 4600 - 3300 mm
    // The head now meets the roof and no member, so the old partner 55 is replaced by -1.
    EXPECT_EQ(+H.Model->Kana[1].Partner, -1);
    EXPECT_DOUBLE_EQ(+H.Model->Columns[2].Z2, 0);
    EXPECT_DOUBLE_EQ(+H.Model->Columns[3].Z2, 0);
}

TEST_F(ColumnStrutHeights, EaveSeatLowersTheHeightByHalfTheWidthOnTheSlope) {
    TKetaRec k{};
    k.Floor = 2;
    k.ID = 4;
    k.PosType = 1;
    // 300 / 1000 is the slope of 0.3 that the face has. The face finds this record through KetaID
    // 4 below.
    k.SlopeNum = 300;
    k.SlopeDen = 1000;
    H.Model->Keta.Append(k);
    // The record is copied, changed and written back, so that the face in the table gets the new
    // KetaID.
    TRoofFaceRec f = H.Model->RoofFaces[1];
    f.KetaID = 4;
    H.Model->RoofFaces[1] = f;
    FollowingColumn({91000, 100000}, 1);
    UpdateColumnStrutHeights(nullptr, 0);
    // 1300 mm less 105 / 2 x 0.3 = 15.75 mm.
    EXPECT_DOUBLE_EQ(+H.Model->Columns[1].Z2, 128425);
}

TEST_F(ColumnStrutHeights, StrutStopsAtTheBeamBetweenAndTakesItAsPartner) {
    // Struts need the placement engine; without it their heights are left alone, as a later test
    // shows.
    InstallRoofPlacementEngine();
    Joint(8, 2);
    Joint(9, 2);
    // Top 3900 mm, underside 3660 mm: between the strut's foot and the roof.
    TBeamRec b = Beam({0, 100000}, {182000, 100000}, 2, 0, 60000);
    // The ID, not the row, ends up in the partner number: row 1 with ID 5 gives 2000005.
    b.ID = 5;
    H.Model->Beams.Append(b);
    FollowingStrut({91000, 100000}, 8);
    FollowingStrut({300000, 100000}, 9);  // beyond the beam's end
    EXPECT_EQ(UpdateColumnStrutHeights(nullptr, 0), "");
    TBuzaiInfoRec beam;
    FillMemberInfo(Model(), OfsAddress(kBaseBeam, 1), beam);
    EXPECT_DOUBLE_EQ(+H.Model->Tuka[1].Z2, 36000);   // 3660 - 3300 mm
    EXPECT_DOUBLE_EQ(+H.Model->Tuka[2].Z2, 130000);  // the roof
    EXPECT_EQ(beam.OfsID, 2000005);
    // The strut stopped by the beam records it as partner. The second one reaches the roof at 4600
    // mm and gets -1.
    EXPECT_EQ(+H.Model->Kana[1].Partner, 2000005);
    EXPECT_EQ(+H.Model->Kana[2].Partner, -1);
    EXPECT_EQ(H.Model->Beams.Count(), 1);  // the strut only touches its underside
}

TEST_F(ColumnStrutHeights, MarkValueVisitsOnlyThoseMarkedAndClearsTheirMark) {
    FollowingColumn({91000, 100000}, 1, -1, 3);
    FollowingColumn({200000, 100000}, 1, -1, 1);
    FollowingColumn({300000, 100000}, 0, -1, 3);  // visited, not re-heighted
    // The second argument picks the columns marked 3. The one marked 1 keeps both its height and
    // its mark, though it follows the roof too.
    UpdateColumnStrutHeights(nullptr, 3);
    EXPECT_DOUBLE_EQ(+H.Model->Columns[1].Z2, 130000);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
    EXPECT_DOUBLE_EQ(+H.Model->Columns[2].Z2, 0);
    EXPECT_EQ(+H.Model->Columns[2].Mark, 1);
    // Being visited is enough to clear the mark, even when the column does not follow the roof.
    EXPECT_EQ(+H.Model->Columns[3].Mark, 0);
}

TEST_F(ColumnStrutHeights, UpdateButtonWithoutRoofPlacementKeepsStrutsAndSaysSo) {
    Joint(8, 2);
    FollowingColumn({91000, 100000}, 1);
    FollowingStrut({200000, 100000}, 8);
    UpdateButtonClick(H.Core);
    // Columns are raised to the roof without the engine, so the same click updates the column and
    // leaves the strut and its joint as they were.
    EXPECT_DOUBLE_EQ(+H.Model->Columns[1].Z2, 130000);
    EXPECT_DOUBLE_EQ(+H.Model->Tuka[1].Z2, 0);
    EXPECT_EQ(+H.Model->Kana[1].Partner, 55);
    EXPECT_NE(ScriptedDialogs().LastText().find("小屋束の高さ"), std::string::npos);
    EXPECT_EQ(UndoSteps(), 1u);
}

}  // namespace

namespace {

TEST_F(ColumnStrutHeights, HeadFixedColumnRunsToTheRoofAndCutsTheBeamItPassesThrough) {
    Joint(7, 2);
    TBeamRec b = Beam({0, 100000}, {182000, 100000}, 2, 0, 60000);
    b.ID = 5;
    H.Model->Beams.Append(b);
    const int32_t c = FollowingColumn({91000, 100000}, 1, 7);
    TColmRec r = H.Model->Columns[c];
    r.HeadFlag = 1;  // no partner search: the beam does not stop it
    H.Model->Columns[c] = r;
    UpdateColumnStrutHeights(nullptr, 0);
    // The head goes on to 4600 mm, through the beam that lies between 3660 and 3900 mm.
    EXPECT_DOUBLE_EQ(+H.Model->Columns[1].Z2, 130000);
    EXPECT_EQ(+H.Model->Kana[1].Partner, -1);
    EXPECT_EQ(H.Model->Beams.Count(), 2);  // divided around the column
}

}  // namespace

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"

namespace {

TEST_F(MemberInfoPass, HardwareFastenedByItsMasterTakesTheMemberInLine) {
    std::unique_ptr<TList_MetalData> saved;
    // The global master list is swapped for one of the test's own and swapped back at the end. The
    // checks between must not be ASSERTs: an early return would leave this list to later tests.
    saved.swap(gMastBeamMetal);
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    const auto metal = [](Integer Code, Integer Fastened) {
        TMetalData d;
        d.Code = Code;
        // Field 11 of the hardware's master record decides between the member in line (1) and the
        // receiver (0).
        d.SetInt(11, Fastened);
        gMastBeamMetal->AddCopy(d);
    };
    metal(120, 1);  // fastened to the partner in line
    metal(121, 0);
    const auto joint = [&](Integer No, Byte Code, Double Hardware) {
        TKanaRec k{};
        k.JointNo = No;
        k.Code = Code;
        k.Partner = -5;
        // For joint code 1 the first value holds the hardware code that is looked up in the
        // master.
        k.Values.set(0, Hardware);
        H.Model->Kana.Append(k);
    };
    joint(1, 1, 120);
    joint(2, 1, 121);
    joint(3, 1, 999);  // no master record
    TBeamRec a = Beam({0, 0}, {182000, 0}, 2, 0);
    a.JointNo1 = 1;
    a.JointNo2 = 2;
    TBeamRec b = Beam({0, 90000}, {182000, 90000}, 2, 0);
    b.JointNo1 = 3;
    H.Model->Beams.Append(a);
    H.Model->Beams.Append(b);
    TFakeRules rules;
    SetModelJointRules(&rules);
    RefreshMemberInfo(nullptr);
    EXPECT_EQ(+H.Model->Kana[1].Partner, 901);  // the member in line
    EXPECT_EQ(+H.Model->Kana[2].Partner, 903);  // the receiver
    // Code 999 is not in the list, and the joint falls back to the receiver, as with a field 11 of
    // 0.
    EXPECT_EQ(+H.Model->Kana[3].Partner, 903);
    saved.swap(gMastBeamMetal);
}

}  // namespace
