// Splitting roof members and moving their ends, played through the command
// harness with the scripted parameter panel giving the distances.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/panels/panel_member_values.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/commands/roof_split_commands.h"
#include "roof/geometry/roof_member_split.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"

namespace {

constexpr uint8_t kKindRafter = 33;

// Builds the panel answer for the split and end-move commands. The amount is in hundredths of a
// millimetre, like the coordinates, and may be negative: -250000 shortens a member by 2500 mm.
TMoveAmountValues Distance(double D) {
    TMoveAmountValues v;
    v.Amount = D;
    return v;
}

// Returns the index used with m.Taru, where the first record has index 1. Coordinates, heights and
// section sizes are in hundredths of a millimetre, while the Length field checked below is in
// millimetres, so a level run of 100000 gives a Length of 1000.
int32_t AddShownRafter(TPoint2D A, double ZA, TPoint2D B, double ZB) {
    TTaruRec t{};
    t.Kind = kKindRafter;
    t.Floor = 1;
    t.Width = 4500;
    t.Depth = 6000;
    t.MaterialCode = 7;
    t.P1 = A;
    t.P2 = B;
    t.Z1 = ZA;
    t.Z2 = ZB;
    const int32_t i = AddTaru(Model(), t, false, false);
    BuildingModel& m = Model();
    // The display bit is or-ed in after AddTaru, so flag bits already in the stored record are
    // kept.
    m.Taru[i].Flags = m.Taru[i].Flags | kFlagDisplayed;
    return i;
}

// Every test drives a command through the harness and then reads the records back from Model().
// Panel answers must be queued before the click or confirm that opens the page, since the page
// takes its answer at that moment.
class RoofMemberEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // 10 mm a pixel around the origin.
        h.Box.ZoomToWorldRect(false, -100000, -100000, 1500000, 1100000);
        h.Core.SetBasicModule(100000);
        h.Core.SetGridDivision(0);
    }
    // Gives the outcome of the latest button release. At least one click must have been played, as
    // back() needs a recorded call; commands that finish with a confirm are checked through
    // ceConfirm instead.
    uint8_t LastRelease() const { return h.CallsOf(ceRelease).back().Result; }
    TCommandHarness h;
};

// The cut at 100000 lies a third of the way along 300000, so its height is 120000 / 3 = 40000. The
// old record keeps the first part, and whatever hung on the far end has to move to the new piece.
TEST_F(RoofMemberEdit, RafterSplitAtAPointGivesTwoPiecesAndTheFarJointToTheNewOne) {
    BuildingModel& m = Model();
    const int32_t r = AddShownRafter({0, 0}, 0, {300000, 0}, 120000);
    {
        TTaruRec t = m.Taru[r];
        t.JointNo2 = 5;
        m.Taru[r] = t;
    }
    // This end record names its member by a base value plus the member's ID, not by table index.
    // After the split the far end belongs to a member with another ID, so the reference must be
    // rewritten or it would point at the piece that no longer reaches that end.
    TShikuEndRec end{};
    end.End = 1;
    end.Member = OfsBaseValue(kBaseTaru) + m.Taru[r].ID;
    AddShikuEnd(Model(), end);

    // The command takes three clicks: the first marks the member, the second fixes a point on it,
    // and the third gives the side for the distance and opens the page. With distance 0 the cut
    // falls on the fixed point itself, whichever side was clicked.
    h.Start(cOpTaru_Divi, kKindRafter);
    h.Click({150000, 0});
    ASSERT_EQ(h.Step().Step, 1);
    // Adding 0 hands the macro a plain number instead of the record field itself; the unary plus
    // in other checks does the same.
    EXPECT_EQ(m.Taru[r].Mark + 0, 1);
    h.Click({100000, 0});
    ASSERT_EQ(h.Step().Step, 2);
    h.Panel.Queue(Distance(0));
    h.Click({50000, 0});
    EXPECT_EQ(LastRelease(), crModelChanged);

    // The new piece is appended, so it has index 2, while the shortened original stays at index r.
    ASSERT_EQ(m.Taru.Count(), 2);
    const TTaruRec old = m.Taru[r], piece = m.Taru[2];
    EXPECT_DOUBLE_EQ(+old.P2.X, 100000);
    EXPECT_DOUBLE_EQ(+old.P2.Y, 0);
    EXPECT_NEAR(+old.Z2, 40000, 1e-6);
    // The stored length is rounded to two decimals: hypot(1000, 400) is 1077.0329..., and the
    // exact comparison with 1077.03 holds only for the rounded value.
    EXPECT_DOUBLE_EQ(+old.Length, 1077.03);  // hypot(1000, 400)
    // The cut leaves both new ends without a joint, written as -1, while joint 5 goes with the far
    // end to the new piece.
    EXPECT_EQ(+old.JointNo2, -1);
    EXPECT_EQ(+old.Mark + 0, 0);
    EXPECT_DOUBLE_EQ(+piece.P1.X, 100000);
    EXPECT_NEAR(+piece.Z1, 40000, 1e-6);
    EXPECT_DOUBLE_EQ(+piece.P2.X, 300000);
    EXPECT_DOUBLE_EQ(+piece.Z2, 120000);
    EXPECT_DOUBLE_EQ(+piece.Length, 2154.07);  // hypot(2000, 800)
    EXPECT_EQ(+piece.JointNo2, 5);
    EXPECT_EQ(+piece.JointNo1, -1);
    EXPECT_EQ(+piece.MaterialCode, 7);
    EXPECT_NE(+piece.ID, old.ID);
    EXPECT_EQ(+m.ShikuEnds[1].Member, OfsBaseValue(kBaseTaru) + piece.ID);
}

// The cut point is the fixed point moved by the distance toward the side click. On a rafter from 0
// to 300000 the four cases give 150000, 50000, 50 and 400000; the last two are refused, one for
// lying too near an end and one for lying outside the member.
TEST_F(RoofMemberEdit, SplitPointsFollowTheArrowAndAreRefusedAtAnEnd) {
    const struct {
        TPoint2D Fix, Side;
        double Distance;
        bool Splits;
        double CutX;
    } cases[] = {
        {{100000, 0}, {200000, 0}, 50000, true, 150000},   // arrow toward the second end
        {{100000, 0}, {50000, 0}, 50000, true, 50000},     // toward the first end
        {{100000, 0}, {50000, 0}, 99950, false, 0},        // 0.5 mm from the first end
        {{100000, 0}, {200000, 0}, 300000, false, 0},      // beyond the second end
    };
    for (const auto& c : cases) {
        TScopedModel fresh;
        // The records are emptied for each case because the checks read the last message and
        // release. Otherwise the refusal message of the third case could satisfy the check of the
        // fourth.
        h.ClearRecords();
        // Model() is asked again inside the loop, after the scoped model is in place, so that the
        // reference belongs to this case's model.
        BuildingModel& m = Model();
        const int32_t r = AddShownRafter({0, 0}, 0, {300000, 0}, 120000);
        h.Start(cOpTaru_Divi, kKindRafter);
        h.Click({150000, 0});
        h.Click(c.Fix);
        h.Panel.Queue(Distance(c.Distance));
        h.Click(c.Side);
        // The mark must be gone whether the split was made or refused.
        EXPECT_EQ(m.Taru[r].Mark + 0, 0);
        if (c.Splits) {
            EXPECT_EQ(LastRelease(), crModelChanged);
            ASSERT_EQ(m.Taru.Count(), 2);
            EXPECT_NEAR(+m.Taru[r].P2.X, c.CutX, 1e-6);
        } else {
            EXPECT_EQ(LastRelease(), crNothing);
            EXPECT_EQ(m.Taru.Count(), 1);
            EXPECT_DOUBLE_EQ(+m.Taru[r].P2.X, 300000);
            ASSERT_FALSE(h.Messages().empty());
            EXPECT_EQ(h.Messages().back(), cSplitAtEndMessage);
            // A refusal returns the command to its first step, so the member has to be picked
            // again before another try.
            EXPECT_EQ(h.Step().Step, 0);
        }
    }
}

// The cross may be placed on an end; the refusal comes only once the distance is known, because a
// distance could still move the cut inside the member. Here the distance is 0, so the cut stays on
// the end.
TEST_F(RoofMemberEdit, SplitNearAnEndPutsTheCrossOnTheEndAndACancelledPageKeepsTheStep) {
    BuildingModel& m = Model();
    AddShownRafter({0, 0}, 0, {300000, 0}, 120000);
    h.Start(cOpTaru_Divi, kKindRafter);
    h.Click({150000, 0});
    h.Move({200000, 0});
    EXPECT_DOUBLE_EQ(h.Step().Pt1.X, 200000);
    h.Move({400000, 0});  // beyond the end: the cross stays
    EXPECT_DOUBLE_EQ(h.Step().Pt1.X, 200000);
    h.Move({0, 0});
    EXPECT_DOUBLE_EQ(h.Step().Pt1.X, 0);
    h.Click({0, 0});
    h.Panel.QueueCancel();
    h.Click({100000, 0});
    EXPECT_EQ(LastRelease(), crNothing);
    // A cancelled page keeps the picked member and the fixed point, so repeating just the third
    // click opens the page again.
    EXPECT_EQ(h.Step().Step, 2);
    EXPECT_EQ(m.Taru.Count(), 1);
    h.Panel.Queue(Distance(0));
    h.Click({100000, 0});
    EXPECT_EQ(h.Messages().back(), cSplitAtEndMessage);
    EXPECT_EQ(LastRelease(), crNothing);
}

// The rafter rises 80000 over 200000, a pitch of 0.4. Moving the lower end out by 50000 must
// therefore lower it by 20000, while the other end stays where it was.
TEST_F(RoofMemberEdit, RafterEndLengthenedKeepsItsPitch) {
    BuildingModel& m = Model();
    const int32_t r = AddShownRafter({0, 0}, 0, {200000, 0}, 80000);
    h.Start(cOpTaru_Edge, kKindRafter);
    h.Click({20000, 0});  // near the lower, first end
    ASSERT_EQ(h.Step().Step, 1);
    // IntA tells which end was picked: 1 for the first end here, 0 for the second end in the ridge
    // test below.
    EXPECT_EQ(h.Step().IntA, 1);
    // The band follows the pointer without complaint.
    h.Move({-30000, 0});
    EXPECT_TRUE(h.Messages().empty()) << h.Messages().front();
    h.Panel.Queue(Distance(50000));
    h.Click({0, 0});
    EXPECT_EQ(LastRelease(), crModelChanged);
    const TTaruRec t = m.Taru[r];
    EXPECT_DOUBLE_EQ(+t.P1.X, -50000);
    EXPECT_DOUBLE_EQ(+t.P1.Y, 0);
    EXPECT_NEAR(+t.Z1, -20000, 1e-6);
    EXPECT_DOUBLE_EQ(+t.P2.X, 200000);
    EXPECT_DOUBLE_EQ(+t.Z2, 80000);
    EXPECT_DOUBLE_EQ(+t.Length, 2692.58);  // hypot(2500, 1000)
    EXPECT_EQ(+t.Mark + 0, 0);
}

// Unlike a rafter, a ridge keeps its end heights when an end moves, so its slope changes: 20000
// over 200000 becomes 20000 over 250000.
TEST_F(RoofMemberEdit, RidgeEndMovedKeepsBothHeightsAndAZeroLengthIsRefused) {
    BuildingModel& m = Model();
    TRosuRec r{};
    r.Kind = 17;
    r.Floor = 1;
    r.Width = r.Depth = 10500;
    r.Z1 = 500000;
    r.Z2 = 520000;
    r.P1 = {0, 0};
    r.P2 = {200000, 0};
    const int32_t i = AddRosu(m, r, false);
    m.Rosu[i].Flags = m.Rosu[i].Flags | kFlagDisplayed;

    h.Start(cOpMune_edge, 17);
    h.Click({180000, 0});  // near the second end
    ASSERT_EQ(h.Step().Step, 1);
    EXPECT_EQ(h.Step().IntA, 0);
    h.Panel.Queue(Distance(50000));
    h.Click({200000, 0});
    EXPECT_EQ(LastRelease(), crModelChanged);
    TRosuRec after = m.Rosu[i];
    EXPECT_DOUBLE_EQ(+after.P2.X, 250000);
    EXPECT_DOUBLE_EQ(+after.Z1, 500000);
    EXPECT_DOUBLE_EQ(+after.Z2, 520000);

    // Shortened onto its fixed end: a warning and nothing changes.
    h.Start(cOpMune_edge, 17);
    h.Click({240000, 0});
    // The first move left this end at 250000, so a distance of -250000 brings it to 0, exactly
    // onto the fixed end.
    h.Panel.Queue(Distance(-250000));
    h.Click({250000, 0});
    EXPECT_EQ(LastRelease(), crNothing);
    EXPECT_EQ(h.Messages().back(), cZeroLengthMessage);
    after = m.Rosu[i];
    EXPECT_DOUBLE_EQ(+after.P2.X, 250000);
    EXPECT_EQ(+after.Mark + 0, 0);
    EXPECT_EQ(h.Step().Step, 0);
}

}  // namespace

// ---- material and depth, gable-edge cut ----------------------------------

#include "core/panels/roof_panel_readers.h"
#include "joints/runs/model_joint_rules.h"
#include "roof/commands/roof_change_commands.h"
#include "roof/placement/roof_engine.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

// Adds a level member whose height Z is its top; its underside lies Depth lower, at 489500 for the
// defaults. The joint numbers are set to -1 explicitly because a zeroed record would hold 0, which
// is not the value for an end without a joint.
int32_t AddShownRosu(Byte Kind, TPoint2D A, TPoint2D B, double Z = 500000) {
    TRosuRec r{};
    r.Kind = Kind;
    r.Floor = 1;
    r.Width = 10500;
    r.Depth = 10500;
    r.DepthCode = 105;
    r.MaterialCode = 3;
    r.Z1 = r.Z2 = Z;
    r.P1 = A;
    r.P2 = B;
    r.JointNo1 = r.JointNo2 = -1;
    const int32_t i = AddRosu(Model(), r, false);
    BuildingModel& m = Model();
    m.Rosu[i].Flags = m.Rosu[i].Flags | kFlagDisplayed;
    return i;
}

// Adds an upright strut: both plan positions are the same point, and it rises from 300000 to Head.
// To stand right under a member, Head must be that member's top less its depth.
int32_t AddShownStrut(TPoint2D At, double Head) {
    TTukaRec t{};
    t.Floor1 = t.Floor2 = 1;
    t.Width = t.Depth = 9000;
    t.Pos = t.Pos2 = At;
    t.Z1 = 300000;
    t.Z2 = Head;
    t.JointNo1 = t.JointNo2 = -1;
    const int32_t i = AddTuka(Model(), t);
    BuildingModel& m = Model();
    m.Tuka[i].Flags = m.Tuka[i].Flags | kFlagDisplayed;
    return i;
}

// One answer serves two commands. The depth change stores Code as the depth code and Height as the
// depth, while the material change stores Code as the material and leaves the depth alone, so
// Height can stay 0 there.
TZaisyuChgValues Choice(int32_t Code, double Height = 0) {
    TZaisyuChgValues v;
    v.Value = Code;
    v.Height = Height;
    return v;
}

// Adds what the change commands need beyond the base fixture: the joint rules, the placement
// engine and a scripted roof panel. Answers for roof pages are queued on roof, those for simpler
// pages on the harness panel; an answer queued on the wrong one would not reach its page.
class RoofMemberChange : public RoofMemberEdit {
protected:
    void SetUp() override {
        // The base set-up runs first, so the view and the grid are ready before the engine and the
        // roof panel are attached.
        RoofMemberEdit::SetUp();
        InstallRoofPlacementEngine();
        h.Core.SetRoofPanel(&roof);
    }
    void TearDown() override {
        // The panel is detached here because roof, a member of this class, is destroyed before the
        // base class's harness, whose core would otherwise be left holding a pointer to a
        // destroyed object.
        h.Core.SetRoofPanel(nullptr);
        RemoveRoofPlacementEngine();
    }
    TModelJointRulesScope rules;
    TScriptedRoofPanel roof;
};

// The purlin's top stays at 500000 when its depth grows from 10500 to 15000, so its underside
// drops from 489500 to 485000 and the strut head has to follow. The growing Kana table shows that
// the end joints were decided again.
TEST_F(RoofMemberChange, PurlinDepthRefitsTheStrutUnderItAndDecidesItsEndJointsAgain) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(18, {0, 100000}, {400000, 100000});
    const int32_t s = AddShownStrut({200000, 100000}, 500000 - 10500);
    const int32_t kana = m.Kana.Count();

    h.Start(cOpMoya_ChgH, 18);
    h.Click({200000, 100000});
    EXPECT_EQ(m.Rosu[p].Mark + 0, 1);
    h.Panel.Queue(Choice(150, 15000));
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    const TRosuRec r = m.Rosu[p];
    EXPECT_EQ(+r.DepthCode, 150);
    EXPECT_DOUBLE_EQ(+r.Depth, 15000);
    EXPECT_EQ(r.Mark + 0, 0);
    EXPECT_DOUBLE_EQ(+m.Tuka[s].Z2, 500000 - 15000);
    EXPECT_GT(m.Kana.Count(), kana);

    // The same depth again: the code is written, nothing else moves.
    const int32_t after = m.Kana.Count();
    h.Start(cOpMoya_ChgH, 18);
    h.Click({200000, 100000});
    // Code 151 with the unchanged depth of 15000 tells the two effects apart: the code must be
    // stored, but the strut and the joints must not be touched.
    h.Panel.Queue(Choice(151, 15000));
    h.Confirm();
    EXPECT_EQ(+m.Rosu[p].DepthCode, 151);
    EXPECT_DOUBLE_EQ(+m.Tuka[s].Z2, 500000 - 15000);
    EXPECT_EQ(m.Kana.Count(), after);
}

TEST_F(RoofMemberChange, MaterialChangeWritesTheCodeOnlyAndNamesItsPage) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(18, {0, 100000}, {400000, 100000});
    const int32_t s = AddShownStrut({200000, 100000}, 500000 - 10500);
    h.Start(cOpMoya_ChgZai, 18);
    h.Click({200000, 100000});
    h.Panel.Queue(Choice(9));
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(+m.Rosu[p].MaterialCode, 9);
    EXPECT_EQ(+m.Rosu[p].DepthCode, 105);
    // The strut head stays at 489500, which shows that a material change does not refit the
    // members below.
    EXPECT_DOUBLE_EQ(+m.Tuka[s].Z2, 500000 - 10500);
    ASSERT_FALSE(h.Panel.Calls.empty());
    EXPECT_EQ(h.Panel.Calls.back().Call.Caption, "母屋の材種変更");

    // Marked and clicked off again: the confirm has nothing to change.
    h.Start(cOpKeep_ChgH, 27);
    // No member of kind 27 is marked when the confirm comes, so it must end without asking for a
    // page. Comparing the number of panel calls before and after proves that none was opened.
    const size_t asked = h.Panel.Calls.size();
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(h.Panel.Calls.size(), asked);
}

// Builds the answer for the gable-cut page. In these tests Roofing 1 stands for tile and Kind 1
// for the 300 cut; Base is 0 for an eave beam, 1 for a purlin, 2 for a ridge, and 5 to take the
// type from the member's own kind.
TKerabaCutValues Cut(uint8_t Roofing, uint8_t Kind, uint8_t Base) {
    TKerabaCutValues v;
    v.Roofing = Roofing;
    v.Kind = Kind;
    v.BaseMember = Base;
    return v;
}

TEST_F(RoofMemberChange, NewGableCutOnAPurlinEndTakesThePurlinType) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(18, {0, 100000}, {400000, 100000});
    h.Start(cOpKerabaCut_Inp, 18);
    // The pick goes to the nearer end: 50000 on a member of 400000 selects the start, so
    // KerabaCut1 is written and KerabaCut2 stays 0.
    h.Click({50000, 100000});  // near the start
    EXPECT_EQ(m.Rosu[p].Mark + 0, 1);
    roof.Queue(Cut(1, 1, 5));  // tile, 300, the type left to the member
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    const TRosuRec r = m.Rosu[p];
    EXPECT_EQ(+r.KerabaCut1, kKerabaCutPresent | kKerabaCutTile | kKerabaCut300 | kKerabaCutPurlin);  // 23
    EXPECT_EQ(+r.KerabaCut2, 0u);
    EXPECT_EQ(r.Mark + 0, 0);
    // The selection of an end is kept in two flag bits beside the mark. They must be cleared with
    // it, or a later command would find an end still selected.
    EXPECT_EQ(r.Flags & (kKerabaStartSelected | kKerabaEndSelected), 0u);
}

TEST_F(RoofMemberChange, GableCutRemovedAtOneEndKeepsTheOtherAndABandTakesOnlyEndsInside) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(17, {0, 100000}, {400000, 100000});
    {
        TRosuRec r = m.Rosu[p];
        r.KerabaCut1 = kKerabaCutPresent | kKerabaCutRidge;
        r.KerabaCut2 = kKerabaCutPresent | kKerabaCutTile | kKerabaCutRidge;
        m.Rosu[p] = r;
    }
    // A band across the middle selects nothing.
    h.Start(cOpKerabaCut_Del, 17);
    // The band crosses the purlin between 150000 and 250000 but holds neither end, so nothing is
    // marked. For gable cuts an end point itself must lie inside the band, whereas the
    // section-change commands below accept a band that merely crosses the member.
    h.Drag({150000, 50000}, {250000, 150000});
    EXPECT_EQ(m.Rosu[p].Mark + 0, 0);
    // This band holds the end at 400000 and not the one at 0, so just the second cut is removed.
    h.Drag({350000, 50000}, {450000, 150000});
    EXPECT_EQ(m.Rosu[p].Mark + 0, 1);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(+m.Rosu[p].KerabaCut1, kKerabaCutPresent | kKerabaCutRidge);
    EXPECT_EQ(+m.Rosu[p].KerabaCut2, 0u);

    // Two clicks at one end select and deselect it.
    h.Start(cOpKerabaCut_Dtl, 17);
    h.Click({50000, 100000});
    // The second click is at another point but has the same nearer end, so it takes the selection
    // back. The mark goes too, as no end of the member is left selected.
    h.Click({60000, 100000});
    EXPECT_EQ(m.Rosu[p].Mark + 0, 0);
    h.Click({50000, 100000});
    roof.Queue(Cut(0, 0, 0));  // turned into an eave-beam cut
    h.Confirm();
    // The cut is rebuilt from the page values, not or-ed into the old ones: the ridge bit must
    // disappear when the eave bit is set.
    EXPECT_EQ(+m.Rosu[p].KerabaCut1, kKerabaCutPresent | kKerabaCutEave);
    // The other end was not selected and has no cut, and the change must not give it one.
    EXPECT_EQ(+m.Rosu[p].KerabaCut2, 0u);
}

// Changing the cut of one end and then of the other: each page opens with
// its own end's cut, the 連続 box left as the command started it.
TEST_F(RoofMemberChange, GableCutChangesShowEachEndsPage) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(18, {0, 100000}, {400000, 100000});
    {
        TRosuRec r = m.Rosu[p];
        r.KerabaCut1 = kKerabaCutPresent | kKerabaCutRidge;
        r.KerabaCut2 = kKerabaCutPresent | kKerabaCutTile | kKerabaCut300 | kKerabaCutPurlin;
        m.Rosu[p] = r;
    }
    h.Start(cOpKerabaCut_Dtl, 18);
    // The queued callbacks write into this list by reference, so it has to outlive both confirms.
    std::vector<TKerabaCutValues> shown;
    h.Click({50000, 100000});
    roof.QueueEdit<TKerabaCutValues>([&](TKerabaCutValues& v) {
        // The page's opening values are copied before they are replaced; after the assignment they
        // would be lost.
        shown.push_back(v);
        v = Cut(0, 0, 0);
    });
    h.Confirm();
    EXPECT_EQ(+m.Rosu[p].KerabaCut1, kKerabaCutPresent | kKerabaCutEave);
    EXPECT_FALSE(h.Core.IsContinuous());
    // There is no new Start here: the command is still running after its confirm and takes the
    // next end at once.
    h.Click({350000, 100000});
    roof.QueueEdit<TKerabaCutValues>([&](TKerabaCutValues& v) { shown.push_back(v); });
    h.Confirm();
    EXPECT_EQ(roof.Pending(), 0) << "the second page was not shown";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(+shown[0].BaseMember, 2);  // 棟木
    EXPECT_EQ(+shown[1].BaseMember, 1);  // 母屋
    EXPECT_EQ(+shown[1].Roofing, 1);
    // The second page is accepted as it opened, so the cut has to survive the way from flags to
    // page values and back without losing a bit.
    EXPECT_EQ(+m.Rosu[p].KerabaCut2, kKerabaCutPresent | kKerabaCutTile | kKerabaCut300 | kKerabaCutPurlin);
}

}  // namespace

// ---- page changes, end flags, end stretch and roof line kinds -------------

#include "roof/commands/roof_member_change_commands.h"

namespace {

TEST_F(RoofMemberChange, MarkedPurlinsTakeTheTemplatesSectionAndKeepTheirLines) {
    BuildingModel& m = Model();
    for (double y : {100000.0, 200000.0, 300000.0}) AddShownRosu(18, {0, y}, {400000, y});
    {
        TRosuRec r = m.Rosu[2];
        // The second purlin gets a value of its own, 3000, to show that the page's Extra
        // overwrites this field in every marked purlin: all three end with 1500. Further values
        // that the page does not hold are covered by the rafter test below.
        r.Reserved105 = 3000;
        m.Rosu[2] = r;
    }
    h.Start(cOpMoya_Chg, 18);
    h.Drag({100000, 50000}, {300000, 350000});
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(m.Rosu[i].Mark + 0, 1) << i;
    roof.QueueEdit<TRidgeInputValues>([](TRidgeInputValues& v) {
        // The page opens with the height of the marked purlins. The one Top typed there is later
        // written to both ends of each of them.
        EXPECT_DOUBLE_EQ(v.Top, 500000);
        v.Section.HeightCode = 180;
        v.Section.Height = 18000;
        v.Extra = 1500;
        v.Top = 510000;
    });
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    ASSERT_EQ(roof.Calls.size(), 1u);
    EXPECT_EQ(roof.Calls[0].Call.Caption, "母屋の変更");
    EXPECT_TRUE(roof.Calls[0].Call.PropertyLines.empty());  // several marked: no length list
    for (int32_t i = 1; i <= 3; ++i) {
        const TRosuRec r = m.Rosu[i];
        EXPECT_EQ(+r.DepthCode, 180) << i;
        EXPECT_DOUBLE_EQ(+r.Depth, 18000) << i;
        EXPECT_DOUBLE_EQ(+r.Reserved105, 1500) << i;
        EXPECT_DOUBLE_EQ(+r.Z1, 510000) << i;
        EXPECT_DOUBLE_EQ(+r.Z2, 510000) << i;
        EXPECT_DOUBLE_EQ(+r.P1.X, 0) << i;
        EXPECT_DOUBLE_EQ(+r.P2.X, 400000) << i;
        EXPECT_EQ(r.Mark + 0, 0) << i;
    }
}

// The first run is cancelled and must clear the mark without changing the depth code. The second
// run changes the material alone, and the square-end bit, which is not edited on the page, must
// still be set afterwards.
TEST_F(RoofMemberChange, HipChangeKeepsItsSquareEndAndACancelChangesNothing) {
    BuildingModel& m = Model();
    const int32_t hip = AddShownRosu(19, {0, 0}, {300000, 300000});
    m.Rosu[hip].Flags = m.Rosu[hip].Flags | kStartSquareEnd;
    h.Start(cOpSumi_Chg, 19);
    h.Click({150000, 150000});
    roof.QueueCancel();
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(m.Rosu[hip].Mark + 0, 0);
    EXPECT_EQ(+m.Rosu[hip].DepthCode, 105);

    h.Start(cOpSumi_Chg, 19);
    h.Click({150000, 150000});
    roof.QueueEdit<TRoofMemberInputValues>([](TRoofMemberInputValues& v) { v.Section.Material = 12; });
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_EQ(+m.Rosu[hip].MaterialCode, 12);
    EXPECT_NE(m.Rosu[hip].Flags & kStartSquareEnd, 0u);
}

TEST_F(RoofMemberChange, RafterChangeWritesThePageSectionIntoEveryMarkedRafter) {
    BuildingModel& m = Model();
    for (int k = 0; k < 5; ++k) {
        const int32_t i = AddShownRafter({100000.0 * k, 0}, 0, {100000.0 * k, 300000}, 120000);
        TTaruRec t = m.Taru[i];
        // The rafters get the values 40 to 44 at indexes 1 to 5, which is why the check below
        // expects 39 + i. Copying a whole record from one rafter to the others would make these
        // values equal and fail the test.
        t.Reserved96 = 40 + k;  // each keeps its own further values
        m.Taru[i] = t;
    }
    h.Start(cOpTaru_Chg, kKindRafter);
    h.Drag({-50000, 100000}, {450000, 200000});
    roof.QueueEdit<TTaruInpValues>([](TTaruInpValues& v) {
        EXPECT_EQ(v.Rafter.Material, 7);
        v.Rafter.HeightCode = 90;
        v.Rafter.Height = 9000;
    });
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    for (int32_t i = 1; i <= 5; ++i) {
        const TTaruRec t = m.Taru[i];
        EXPECT_EQ(+t.DepthCode, 90) << i;
        EXPECT_DOUBLE_EQ(+t.Depth, 9000) << i;
        EXPECT_EQ(+t.Reserved96, 39 + i) << i;
        EXPECT_EQ(t.Mark + 0, 0) << i;
    }
    // Cancelled: the marks go, nothing else.
    h.Start(cOpTaru_Chg, kKindRafter);
    h.Click({0, 150000});
    roof.QueueCancel();
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(m.Taru[1].Mark + 0, 0);
}

// Index 0 clears the command's own flag bit at the picked end, and index 1 sets it.
TTaruChgEdgValues Pick(int32_t Index) {
    TTaruChgEdgValues v;
    v.Index = Index;
    return v;
}

TEST_F(RoofMemberChange, EndShapeFlagsWorkOnTheNearerEndAndTheirOwnBit) {
    BuildingModel& m = Model();
    const int32_t r = AddShownRafter({0, 0}, 0, {0, 300000}, 120000);
    m.Taru[r].Flags = m.Taru[r].Flags | kEndSquareEnd;
    // In the middle: the end end, preset from its square bit.
    h.Start(cOpTaru_ChgEdg, kKindRafter);
    h.Panel.QueueEdit<TTaruChgEdgValues>([](TTaruChgEdgValues& v) {
        EXPECT_EQ(v.Index, 1);
        // An ASSERT inside the callback leaves just the callback, not the test; it guards the
        // access to Choices[1] that follows.
        ASSERT_EQ(v.Choices.size(), 2u);
        EXPECT_EQ(v.Choices[1], "端部形状チェックしない");
        v.Index = 1;
    });
    // The click at 150000 is equally far from both ends of the 300000 run, and such a tie goes to
    // the second end.
    h.Click({0, 150000});
    EXPECT_EQ(LastRelease(), crModelChanged);
    EXPECT_EQ(h.Panel.Calls.back().Call.Caption, "垂木の端部変更");
    // Setting the no-check bit must leave the square-end bit of the same end alone; the next step
    // clears the square-end bit and checks the reverse.
    EXPECT_EQ(m.Taru[r].Flags & (kEndNoShapeCheck | kEndSquareEnd), kEndNoShapeCheck | kEndSquareEnd);
    // 標準 on the square end clears that bit only.
    h.Start(cOpTaru_EdgeKane, kKindRafter);
    h.Panel.Queue(Pick(0));
    h.Click({0, 250000});
    EXPECT_EQ(m.Taru[r].Flags & (kEndNoShapeCheck | kEndSquareEnd), kEndNoShapeCheck);
    EXPECT_EQ(h.Panel.Calls.back().Call.Caption, "垂木の端部矩形状");
    // The start end, then a cancelled page.
    h.Panel.Queue(Pick(1));
    h.Click({0, 20000});
    EXPECT_NE(m.Taru[r].Flags & kStartSquareEnd, 0u);
    h.Panel.QueueCancel();
    h.Click({0, 20000});
    EXPECT_EQ(LastRelease(), crNothing);
    EXPECT_NE(m.Taru[r].Flags & kStartSquareEnd, 0u);
    EXPECT_EQ(m.Taru[r].Mark + 0, 0);
}

// Count1 counts ends, not members: both ends of one rafter make 2. One page then serves all
// selected ends, so distance 2500 appears in both end cuts. The mark stays as long as one end is
// selected and goes with the last.
TEST_F(RoofMemberChange, StretchedEndsToggleStopAtFortyAndTakeOnePage) {
    BuildingModel& m = Model();
    const int32_t a = AddShownRafter({0, 0}, 0, {0, 300000}, 120000);
    h.Start(cOpTaru_EdgeTy, kKindRafter);
    h.Click({0, 20000});
    h.Click({0, 20000});  // the same end again: off
    EXPECT_EQ(h.Step().Count1, 0);
    EXPECT_EQ(m.Taru[a].Mark + 0, 0);
    h.Click({0, 20000});
    h.Click({0, 280000});
    EXPECT_EQ(h.Step().Count1, 2);
    TTaruEdgeValues page;
    page.Shape = 0;
    page.Direction = 1;
    page.Distance = 2500;
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    const TTaruRec t = m.Taru[a];
    EXPECT_EQ(t.EndCut1.B1 + 0, 0);
    EXPECT_EQ(t.EndCut1.B2 + 0, 1);
    EXPECT_EQ(+t.EndCut1.I1, 2500);
    EXPECT_EQ(+t.EndCut2.I1, 2500);
    EXPECT_EQ(t.Mark + 0, 0);

    // Forty-one separate rafter ends: the last is refused with a warning.
    TScopedModel fresh;
    // AddShownRafter now writes into the fresh model, while m still refers to the earlier one;
    // from here on the checks therefore read the command state and the messages, not m.
    for (int k = 0; k < 41; ++k) AddShownRafter({20000.0 * k, 0}, 0, {20000.0 * k, 300000}, 120000);
    h.Start(cOpTaru_EdgeTy, kKindRafter);
    for (int k = 0; k < 41; ++k) h.Click({20000.0 * k, 10000});
    EXPECT_EQ(h.Step().Count1, kMaxStretchEnds);
    EXPECT_EQ(h.Messages().back(), "一括選択は40本までです。");
    // The refused end has not been counted, so deselecting one brings the count to 39 and the end
    // at 800000 can be added as the fortieth.
    h.Click({0, 10000});  // one taken off, another then fits
    h.Click({20000.0 * 40, 10000});
    EXPECT_EQ(h.Step().Count1, kMaxStretchEnds);
}

TEST_F(RoofMemberChange, RoofLineKindTakesTheEarlierOfTwoEqualLinesAndShowsTheLength3D) {
    BuildingModel& m = Model();
    // The lines run 3 mm to either side of the click at y = 0, so the distances tie and the line
    // added first has to win.
    for (double y : {300.0, -300.0}) {
        TRoofLineRec l{};
        l.Floor = 1;
        l.LineKind = 3;
        l.P1 = {0, y};
        l.P2 = {300000, y};
        l.Z1 = 0;
        l.Z2 = 400000;
        m.RoofLines.ReserveNext();
        m.RoofLines.Append(l);
    }
    roof.QueueEdit<TRoliChgValues>([](TRoliChgValues& v) {
        EXPECT_DOUBLE_EQ(v.Length, 500000);  // 3-4-5
        EXPECT_EQ(v.Kind + 0, 3);
        v.Kind = 1;
        // Length is shown but not written back: the typed 1 must have no effect, and the end
        // height stays 400000.
        v.Length = 1;
    });
    h.Start(cOpRoli_Chg, 12);
    h.Click({150000, 0});
    EXPECT_EQ(LastRelease(), crModelChanged);
    EXPECT_EQ(m.RoofLines[1].LineKind + 0, 1);
    EXPECT_EQ(m.RoofLines[2].LineKind + 0, 3);
    EXPECT_DOUBLE_EQ(+m.RoofLines[1].Z2, 400000);
    EXPECT_EQ(roof.Calls.back().Call.Caption, "屋根線種の変更");
}

}  // namespace

// ---- rafters of one face split along a line ---------------------------------

#include <cmath>
#include <numbers>

#include "model/edits/roof_upkeep.h"

namespace {

// One face over (0,0)-(1000000,600000) whose eave runs at Degrees.
void AddShownFace(double Degrees) {
    // The eave direction follows Degrees, but the outline stays the same rectangle, so a click at
    // (500000, 300000) hits the face at any angle. The face finds its eave through the shared ID
    // 5, and the slope of 400 / 1000 matches the rafters added below.
    BuildingModel& m = Model();
    TKetaRec k{};
    k.Floor = 1;
    k.ID = 5;
    k.SlopeNum = 400;
    k.SlopeDen = 1000;
    const double a = Degrees * std::numbers::pi / 180;
    k.P1 = {0, 0};
    k.P2 = {1000000 * std::cos(a), 1000000 * std::sin(a)};
    AddKeta(m, k, "軒桁線");
    TRoofFaceRec f{};
    f.Floor = 1;
    f.Layer = RoofMemberCategory(kKindRafter);
    f.KetaID = 5;
    f.FaceNo = 1;
    const TPoint2D ring[] = {{0, 0}, {1000000, 0}, {1000000, 600000}, {0, 600000}};
    const int32_t i = AddRoofFace(m, f, ring);
    m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
}

// The rafter rises 240000 over 600000, the 0.4 pitch of the face from AddShownFace. FaceNo 1 ties
// it to that face; another number makes it a rafter that the command must pass over, even where it
// lies inside the outline.
int32_t AddFaceRafter(double X, Word FaceNo) {
    BuildingModel& m = Model();
    const int32_t i = AddShownRafter({X, 0}, 0, {X, 600000}, 240000);
    TTaruRec t = m.Taru[i];
    t.FaceNo = FaceNo;
    m.Taru[i] = t;
    return i;
}

// The eave counts as horizontal when it lies within one degree of the x axis in either direction,
// so 359.5 is taken as -0.5 and 180.5 as 0.5 for the reversed line. The angles 0.5 and 1.5 lie on
// the two sides of the limit; one degree exactly is not tested.
TEST_F(RoofMemberEdit, SplitLineRunsAlongTheEaveWithinOneDegreeEitherWay) {
    const struct {
        double Degrees;
        bool Horizontal;
    } cases[] = {{0.5, true}, {359.5, true}, {180.5, true}, {1.5, false}, {90, false}};
    for (const auto& c : cases) {
        TScopedModel fresh;
        AddShownFace(c.Degrees);
        h.Start(cOpTaru_DiviJ, kKindRafter);
        h.Click({500000, 300000});
        ASSERT_EQ(h.Step().Step, 1) << c.Degrees;
        EXPECT_EQ(h.Step().Flag4 != 0, c.Horizontal) << c.Degrees;
    }
}

TEST_F(RoofMemberEdit, RaftersOfThePickedFaceAreCutAlongTheLine) {
    BuildingModel& m = Model();
    AddShownFace(0);
    const int32_t a = AddFaceRafter(200000, 1), b = AddFaceRafter(400000, 1), other = AddFaceRafter(300000, 2);
    // The command goes through four stages: pick the face, place the line, click the side on which
    // the distance counts, then mark rafters and confirm.
    h.Start(cOpTaru_DiviJ, kKindRafter);
    h.Click({500000, 300000});
    h.Click({500000, 300000});
    ASSERT_EQ(h.Step().Step, 2);
    h.Click({500000, 400000});  // above the line
    ASSERT_EQ(h.Step().Step, 3);
    EXPECT_EQ(h.Step().IntA, 1);
    h.Click({300000, 100000});  // a rafter of another face: nothing
    EXPECT_EQ(m.Taru[other].Mark + 0, 0);
    // The band also crosses the rafter at 300000, which belongs to face 2 and so must stay
    // unmarked.
    h.Drag({100000, 250000}, {450000, 350000});
    EXPECT_EQ(m.Taru[a].Mark + 0, 1);
    EXPECT_EQ(m.Taru[b].Mark + 0, 1);
    EXPECT_EQ(m.Taru[other].Mark + 0, 0);
    h.Panel.Queue(Distance(10000));  // 100 mm up from the line
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    // Three rafters were added and two of them cut, each adding one piece: 3 + 2 = 5.
    ASSERT_EQ(m.Taru.Count(), 5);
    for (int32_t i : {a, b}) {
        // The line at y = 300000 is moved up by 10000, so the cuts are at 310000, and their height
        // is 310000 * 0.4 = 124000.
        EXPECT_DOUBLE_EQ(+m.Taru[i].P2.Y, 310000) << i;
        EXPECT_NEAR(+m.Taru[i].Z2, 124000, 1e-6) << i;  // 0.4 of the plan run
    }
    EXPECT_DOUBLE_EQ(+m.Taru[other].P2.Y, 600000);
    EXPECT_EQ(m.RoofFaces[1].Mark + 0, 0);
    EXPECT_EQ(h.Panel.Calls.back().Call.Caption, "垂木分割");
}

TEST_F(RoofMemberEdit, SlopeLengthIsBroughtToPlanByThePitchOfTheFirstMarkedRafter) {
    BuildingModel& m = Model();
    AddShownFace(0);
    const int32_t a = AddFaceRafter(200000, 1);
    // The split function is called directly, without a command to pick the rafter, so the mark is
    // set by hand.
    m.Taru[a].Mark = 1;
    // 1077.03 mm on a 4/10 pitch is 1000 mm in plan.
    h.Panel.Queue(Distance(107703.3));
    TPanelCall call;
    ASSERT_TRUE(
        SplitMarkedMembers(Model(), h.Panel, call, kKindRafter, std::numbers::pi / 2, {200000, 100000}, -1, true));
    // The typed slope length is divided by sqrt(1 + 0.4 * 0.4) = 1.07703, giving 100000 in plan;
    // measured from y = 100000 in the direction pi / 2 the cut is at 200000. The tolerance covers
    // the rounded input.
    EXPECT_NEAR(+m.Taru[a].P2.Y, 200000, 0.1);
    // Cancelled: nothing is cut.
    m.Taru[a].Mark = 1;
    h.Panel.QueueCancel();
    EXPECT_FALSE(SplitMarkedMembers(Model(), h.Panel, call, kKindRafter, 0, {200000, 100000}, -1));
    // The count is still 2 from the first split, so the cancelled call has added nothing.
    EXPECT_EQ(m.Taru.Count(), 2);
}

}  // namespace

// ---- framing members and boards split, a ridge raised -----------------------

namespace {

TEST_F(RoofMemberChange, PurlinAndFasciaSplitAtTheTypedDistance) {
    BuildingModel& m = Model();
    const int32_t p = AddShownRosu(18, {0, 100000}, {400000, 100000});
    h.Start(cOpMoya_Divi, 18);
    h.Click({200000, 100000});
    h.Click({100000, 100000});
    h.Panel.Queue(Distance(50000));
    h.Click({300000, 100000});  // the arrow toward the second end
    EXPECT_EQ(LastRelease(), crModelChanged);
    ASSERT_EQ(m.Rosu.Count(), 2);
    // The fixed point 100000 plus 50000 toward the second end gives 150000, where the old purlin
    // now ends and the new one begins.
    EXPECT_DOUBLE_EQ(+m.Rosu[p].P2.X, 150000);
    EXPECT_DOUBLE_EQ(+m.Rosu[2].P1.X, 150000);
    EXPECT_DOUBLE_EQ(+m.Rosu[2].P2.X, 400000);
    EXPECT_EQ(+m.Rosu[2].Kind + 0, 18);

    TRoofBoardRec b{};
    b.Kind = 35;
    b.Floor = 1;
    b.Width = 2400;
    b.P1 = {0, 300000};
    b.P2 = {400000, 300000};
    const int32_t k = AddRoofBoard(m, b, false);
    m.RoofBoards[k].Flags = m.RoofBoards[k].Flags | kFlagDisplayed;
    h.Start(cOpNose_Divi, 35);
    h.Click({200000, 300000});
    h.Click({100000, 300000});
    h.Panel.Queue(Distance(0));
    h.Click({50000, 300000});
    EXPECT_EQ(LastRelease(), crModelChanged);
    ASSERT_EQ(m.RoofBoards.Count(), 2);
    EXPECT_DOUBLE_EQ(+m.RoofBoards[k].P2.X, 100000);
    // Both lengths are worked out again, in millimetres: the 4000 mm board becomes 1000 and 3000.
    EXPECT_DOUBLE_EQ(+m.RoofBoards[k].Length, 1000);
    EXPECT_DOUBLE_EQ(+m.RoofBoards[2].Length, 3000);
}

TEST_F(RoofMemberChange, RidgeRaisedOnItsPageTakesOneTopAtBothEnds) {
    BuildingModel& m = Model();
    const int32_t ridge = AddShownRosu(17, {0, 100000}, {400000, 100000});
    {
        TRosuRec r = m.Rosu[ridge];
        // The ridge starts with ends at 500000 and 510000. The page holds a single Top, so
        // confirming it writes 505000 to both and the earlier difference in height is lost, while
        // the plan line stays as it was.
        r.Z2 = 510000;
        m.Rosu[ridge] = r;
    }
    h.Start(cOpMune_Chg, 17);
    h.Click({200000, 100000});
    roof.QueueEdit<TRidgeInputValues>([](TRidgeInputValues& v) { v.Top = 505000; });
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_DOUBLE_EQ(+m.Rosu[ridge].Z1, 505000);
    EXPECT_DOUBLE_EQ(+m.Rosu[ridge].Z2, 505000);
    EXPECT_DOUBLE_EQ(+m.Rosu[ridge].P1.X, 0);
    EXPECT_DOUBLE_EQ(+m.Rosu[ridge].P2.X, 400000);
    EXPECT_EQ(m.Rosu[ridge].Mark + 0, 0);
}

}  // namespace
