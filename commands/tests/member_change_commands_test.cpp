// The member change commands played through the command harness: one top
// height for a selection, the packing group of walls, joining members and
// walls, and moving chosen member ends onto one line. Expected figures are
// worked by hand from the fixtures.

#include "commands/edits/member_change_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_member_values.h"
#include "editor/view/plan_view_state.h"
#include "joints/runs/model_joint_rules.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/edits/edit_follow_up.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ini_file.h"
#include "core/paths/program_paths.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"
#include "model/access/roof_height_probe.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace member_change_commands_test {

namespace {

// Only one bit is added and the rest of Flags stays, so this can run on a record after its Add
// call has filled in other flags. It takes a reference, so a caller holding a copy must write the
// copy back, as the dummy member fixture does.
template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

// Lengths are in hundredths of a millimetre: 10500 is 105 mm. Line and Line2 start out equal, so
// the face line lies on the centre line. Tests that need an offset face change it afterwards. Both
// joint numbers are -1, and the height fixture later replaces one with a real joint.
TBeamRec Beam(const TPoint2D& A, const TPoint2D& B, double Width, Byte Floor) {
    TBeamRec b{};
    b.Line = b.Line2 = {A, B};
    b.Width = Width;
    b.Depth = 24000;
    b.Floor = Floor;
    b.MatCode1 = 1;
    // The code is the width in whole millimetres: 10500 / 100 = 105. The cast drops any fraction,
    // so pass widths that are whole millimetres, or the code and the width no longer agree.
    b.MatCode2 = static_cast<Integer>(Width / 100);
    b.MatCode3 = 240;
    b.JointNo1 = b.JointNo2 = -1;
    return b;
}

// Shared base of the command tests. Geometry goes straight into the model tables, a command is
// then started and fed clicks through H, and the tables are read back. Subclasses add their
// members in their constructors, which run after this one, so the level heights and the roof
// engine are already in place by then.
class MemberChange : public ::testing::Test {
protected:
    explicit MemberChange(double WorldX = -20000) : H(1600, 1200, WorldX, -20000) {
        InstallRoofPlacementEngine();
        // Clicked points are expected to count as given: the dividing test clicks at x = 30000 and
        // wants the beam cut at exactly that place.
        H.Core.SetGridDivision(0);
        // Storey 1 from 0, storey 2 from 2900 mm.
        H.Model->LevelHeights = {0, 0, 290000, 580000, 580000, 580000, 580000};
    }
    // The body of a destructor runs before the data members are destroyed, so the engine is
    // removed while H and its model still exist.
    ~MemberChange() override { RemoveRoofPlacementEngine(); }

    // Returns the index in the beam table, which counts from 1. It is not the beam's ID, and it
    // can go stale once a command removes or joins beams, so tests that join save the ID
    // beforehand.
    int32_t AddShownBeam(const TBeamRec& b) {
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        Show(H.Model->Beams[k]);
        return k;
    }
    // Turns a table index into the number other records refer to a member by: the base of its kind
    // plus the record's own ID. Hardware partners and the combine functions use this form, so
    // passing a bare index or a bare ID would point at something else.
    Integer BeamId(int32_t K) { return OfsBaseValue(kBaseBeam) + H.Model->Beams[K].ID; }
    // Gives heights above the ground and not above the storey. A beam of storey 2 stored with Z =
    // 270000 reads as ZTopS = 560000, since the storey itself starts at 290000.
    TBuzaiInfoRec Info(Integer Id) {
        TBuzaiInfoRec i{};
        GetMemberInfo(Model(), Id, i);
        return i;
    }
    // Looks through the whole list of recorded calls, so one change keeps this true for the rest
    // of the test. A test that asks again about a later action must empty the records first, with
    // ClearRecords or Calls.clear().
    bool Changed() const {
        for (const auto& c : H.Calls)
            if (c.Result == crModelChanged) return true;
        return false;
    }

    // Declared before JointRules, so the harness is built first and destroyed last. The tests
    // reach the same model through both *H.Model and Model().
    TCommandHarness H;
    TModelJointRulesScope JointRules;
};

// ---- 横材高さ一括変更 ----

class BeamLevelChange : public MemberChange {
protected:
    // Sets up two beams on storey 2 and a sill, all with tops at 0 above their storeys, and a
    // level 2700 mm above storey 2. The members differ in storey so that one common height has to
    // be stored as different Z values.
    BeamLevelChange() {
        TGridRec g{};
        g.Kind = 1;
        g.Floor = 2;
        g.Z = 270000;  // 2700 mm above storey 2's base
        Level = AddGrid(*H.Model, g, "2F+2700");
        // A global, so it outlives the fixture. The destructor sets it back to 0, otherwise a
        // later test would start with the index of a level from a model that is gone.
        gCurLevelIndex = Level;
        BeamA = AddShownBeam(Beam({0, 20000}, {100000, 20000}, 10500, 2));
        BeamB = AddShownBeam(Beam({0, 60000}, {100000, 60000}, 10500, 2));
        TSillRec s{};
        s.Width = s.Depth = 10500;
        s.Line = {{0, 90000}, {100000, 90000}};
        s.JointNo1 = s.JointNo2 = -1;
        s.MatCode1 = 1;
        Sill = AddSill(*H.Model, s);
        Show(H.Model->Sills[Sill]);
        // A top dovetail at the start of beam A: its height goes with the beam.
        Joint = AppendPackedKanaRec(Model(), TKanaRec{});
        // The record is copied out, changed and written back whole; changing the copy alone would
        // leave the table as it was.
        TBeamRec a = H.Model->Beams[BeamA];
        a.JointNo1 = Joint;
        H.Model->Beams[BeamA] = a;
        // The joint is found by its number and not by its position in the table. The loop does not
        // stop at the first hit, so any further record with the same joint number gets the same
        // partner and height.
        for (int32_t i = 1; i <= H.Model->Kana.Count(); ++i) {
            TKanaRec k = H.Model->Kana[i];
            if (k.JointNo != Joint) continue;
            k.Code = 2;
            k.Partner = BeamId(BeamA);
            // A starting height of 10 mm, not 0, lets the test tell raising from overwriting:
            // after a rise of 2700 mm it must read 271000, not 270000.
            k.Real161 = 1000;
            H.Model->Kana[i] = k;
        }
    }
    ~BeamLevelChange() override { gCurLevelIndex = 0; }
    // Reads the first hardware record with the joint's number. The -1 for no record cannot be
    // mistaken for an expected height, since those are positive.
    double JointHeight() {
        for (int32_t i = 1; i <= H.Model->Kana.Count(); ++i)
            if (H.Model->Kana[i].JointNo == Joint) return H.Model->Kana[i].Real161;
        return -1;
    }
    // Must be called before the Confirm that opens the page, because the queued edit is applied
    // while the page is being read. Only Height is replaced; the other values stay as the command
    // offered them.
    void AskHeight(double Z) {
        H.Panel.QueueEdit<TBeamLevelValues>([Z](TBeamLevelValues& v) { v.Height = Z; });
    }
    int32_t Level = 0, BeamA = 0, BeamB = 0, Sill = 0;
    Integer Joint = 0;
};

// A typed height of 0 means the level itself. The level lies at 290000 + 270000 = 560000 above the
// ground, so the beams on storey 2 store 270000 and the sill, counted from 0, stores 560000.
TEST_F(BeamLevelChange, SelectedMembersTakeTheTopOfTheLevel) {
    H.Start(cOpBeam_ChgZ, 106);
    H.Click({50000, 20000});
    H.Click({50000, 60000});
    H.Click({50000, 90000});
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
    AskHeight(0);
    H.Confirm();
    EXPECT_TRUE(H.Messages().empty());
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Reader, "ReadBeam_ChgZ");
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, cBeamLevelCaption);
    // 2900 + 2700 - 2900 above storey 2; the sill 2900 + 2700 - 0 above storey 1.
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Z, 270000);
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamB].Z, 270000);
    EXPECT_DOUBLE_EQ(H.Model->Sills[Sill].Z, 560000);
    EXPECT_DOUBLE_EQ(Info(BeamId(BeamA)).ZTopS, 560000);
    // The dovetail at the beam's end rose by the same 2700 mm.
    EXPECT_DOUBLE_EQ(JointHeight(), 1000 + 270000);
    // After a successful change the members are let go, unlike after a cancel, where the mark
    // stays.
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 0);
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);
    EXPECT_TRUE(Changed());
}

// The typed figure is added to the level with its sign: 270000 - 1500 = 268500, which is 15 mm
// below the level. Beam B, clicked twice, keeps its old Z of 0.
TEST_F(BeamLevelChange, ATypedHeightAddsToTheLevelAndAClickTogglesBack) {
    H.Start(cOpBeam_ChgZ, 106);
    H.Click({50000, 20000});
    H.Click({50000, 60000});
    H.Click({50000, 60000});  // beam B chosen again: let go
    AskHeight(-1500);
    H.Confirm();
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Z, 268500);
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamB].Z, 0);
}

// Covers two ways to end without a change: Confirm with an empty selection, and a cancelled page
// with beam A selected.
TEST_F(BeamLevelChange, NothingSelectedOrCancelledChangesNothing) {
    H.Start(cOpBeam_ChgZ, 106);
    AskHeight(0);
    H.Confirm();
    EXPECT_FALSE(Changed());
    H.Click({50000, 20000});
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Z, 0);
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);  // the choice stays for another try
}

TEST_F(BeamLevelChange, ADraggedBoxTakesTheMembersOfTheStorey) {
    H.Start(cOpBeam_ChgZ, 106);
    // The storey is switched before the drag because the box takes members of the current storey
    // only. The box reaches to y = 100000 and so encloses the sill at y = 90000 too; its storey
    // alone keeps it out.
    H.ChangeFloor(2);
    H.Drag({-10000, 10000}, {110000, 100000});
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
    EXPECT_EQ(H.Model->Beams[BeamB].Mark, 1);
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);  // storey 1
}

// ---- 梱包グループ ----

class GroupName : public MemberChange {
protected:
    // Three parallel walls of 120 mm at y = 20000, 50000 and 80000. They are far enough apart that
    // a click on one axis cannot mean its neighbour.
    GroupName() {
        for (int i = 0; i < 3; ++i) {
            TWallRec w{};
            w.WallType = 1;
            w.FloorLo = 1;
            w.FloorHi = 2;
            w.Thickness = 12000;
            w.P1 = {0, 20000.0 + 30000 * i};
            w.P2 = {100000, 20000.0 + 30000 * i};
            Walls[i] = AddWall(*H.Model, w, 0, false, {});
            Show(H.Model->Walls[Walls[i]]);
        }
    }
    std::string Group(int I) { return H.Model->Walls[Walls[I]].GroupName.str(); }
    int32_t Walls[3] = {};
};

TEST_F(GroupName, ALongNameIsCutToTwentyBytesOnACharacterBoundary) {
    // 12 full-width characters, 24 bytes: the first 10 are kept.
    EXPECT_EQ(std::string("梱包グループＡＢＣＤＥＦ").size(), 24u);
    // The expected cut rests on full-width characters taking two bytes each in narrow strings,
    // which the size check just above confirms. In an encoding with three bytes per character the
    // limit of 20 would fall elsewhere.
    EXPECT_EQ(StoredGroupName("梱包グループＡＢＣＤＥＦ"), "梱包グループＡＢＣＤ");
    // The 20th byte would be the first half of the last character. The cut drops the whole
    // character and leaves 19 bytes, since half a character would be unreadable text.
    EXPECT_EQ(StoredGroupName("ABCDEFGHIJKLMNOPQRS梱"), "ABCDEFGHIJKLMNOPQRS");  // 19 + 2 bytes
    H.Start(cOpGrpNam_Inp, 3);
    H.Click({50000, 20000});
    H.Click({50000, 50000});
    H.Panel.QueueEdit<TNameValues>([](TNameValues& v) { v.Name = "梱包グループＡＢＣＤＥＦ"; });
    H.Confirm();
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, cGroupNameCaption);
    EXPECT_EQ(Group(0), "梱包グループＡＢＣＤ");
    EXPECT_EQ(std::string("梱包グループＡＢＣＤ").size(), 20u);
    EXPECT_EQ(Group(1), "梱包グループＡＢＣＤ");
    // The third wall was not clicked, so it shows that the name goes to the chosen walls and not
    // to the whole table.
    EXPECT_EQ(Group(2), "");
    EXPECT_EQ(H.Model->Walls[Walls[0]].Flags & kFlagMarked, 0u);
    EXPECT_TRUE(Changed());
}

// The third wall is clicked first and then let go, so the second wall becomes the first one still
// chosen. Its name must be the one offered, which shows that the default follows the current
// selection and not the first click.
TEST_F(GroupName, TheFirstChosenWallGivesTheDefaultAndAnEmptyNameClears) {
    TWallRec w = H.Model->Walls[Walls[1]];
    w.GroupName.set("A棟");
    H.Model->Walls[Walls[1]] = w;
    H.Start(cOpGrpNam_Inp, 3);
    H.Confirm();  // nothing chosen: no page
    EXPECT_TRUE(H.Panel.Calls.empty());
    H.Click({50000, 80000});
    H.Click({50000, 50000});
    H.Click({50000, 80000});  // let go of the third again
    std::string shown;
    // The edit runs inside Confirm and writes to a local of the test, so the offered name can be
    // compared afterwards. The variable must be declared before the edit is queued and live past
    // Confirm.
    H.Panel.QueueEdit<TNameValues>([&](TNameValues& v) {
        shown = v.Name;
        v.Name = "";
    });
    H.Confirm();
    EXPECT_EQ(shown, "A棟");
    // An empty name is taken as an answer and removes the old group; it is not treated like a
    // cancelled page.
    EXPECT_EQ(Group(1), "");
    EXPECT_EQ(H.Model->Walls[Walls[2]].Flags & kFlagMarked, 0u);
}

// Cancelling here clears the marks, while the height command above keeps its selection for another
// try. The two commands differ on purpose in these tests, so do not share one cancel check between
// them.
TEST_F(GroupName, CancelLetsGoOfEveryWall) {
    H.Start(cOpGrpNam_Inp, 3);
    H.Click({50000, 20000});
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_EQ(H.Model->Walls[Walls[0]].Flags & kFlagMarked, 0u);
    EXPECT_EQ(Group(0), "");
    EXPECT_FALSE(Changed());
}

// ---- 結合 ----

TEST_F(MemberChange, TwoCollinearBeamsOfOneSectionBecomeOne) {
    // The first two beams meet at x = 50000 and share width, depth and material. The third meets
    // the second at x = 110000 but is 120 mm wide, so the join must stop there.
    const int32_t a = AddShownBeam(Beam({0, 40000}, {50000, 40000}, 10500, 2));
    AddShownBeam(Beam({50000, 40000}, {110000, 40000}, 10500, 2));
    AddShownBeam(Beam({110000, 40000}, {130000, 40000}, 12000, 2));  // another section beyond
    // Saved before the command runs, because joining removes a record and the joined beam is then
    // looked up by its position in the table. The ID proves that the clicked beam survived and was
    // not replaced by a new one.
    const Integer keptId = H.Model->Beams[a].ID;
    H.Start(cOpBeam_Comb, 2);
    H.Click({45000, 40000});  // near the end where the second one goes on
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->Beams.Count(), 2);
    const TBeamRec joined = H.Model->Beams[1];
    EXPECT_EQ(joined.ID, keptId);
    EXPECT_DOUBLE_EQ(joined.Line.P1.X, 0);
    EXPECT_DOUBLE_EQ(joined.Line.P2.X, 110000);
    // Back at step 0 the command waits for a new first member, so several joins can be made
    // without starting it again.
    EXPECT_EQ(H.Step().Step, 0);
}

// Beam a runs from x = 0 to 50000. A click at 5000 is nearer the end at 0, where nothing meets it,
// so no partner is found even though beam b touches the other end. A click at 45000 finds b.
TEST_F(MemberChange, APartnerIsOnlySoughtAtTheClickedEnd) {
    const int32_t a = AddShownBeam(Beam({0, 40000}, {50000, 40000}, 10500, 2));
    const int32_t b = AddShownBeam(Beam({50000, 40000}, {110000, 40000}, 10500, 2));
    const int32_t c = AddShownBeam(Beam({0, 80000}, {50000, 80000}, 10500, 2));
    TBeamRec high = Beam({50000, 80000}, {110000, 80000}, 10500, 2);
    // In plan the two beams meet at x = 50000 just like a and b. Only the height keeps them apart,
    // so a search that compares x and y alone would fail here.
    high.Z = 3000;  // 30 mm higher: the lines do not touch
    AddShownBeam(high);
    EXPECT_EQ(FindCombinePartner(Model(), kKindBeam, {5000, 40000}, BeamId(a)), -1);
    EXPECT_EQ(FindCombinePartner(Model(), kKindBeam, {45000, 40000}, BeamId(a)), BeamId(b));
    EXPECT_EQ(FindCombinePartner(Model(), kKindBeam, {45000, 80000}, BeamId(c)), -1);
    H.Start(cOpBeam_Comb, 2);
    H.Click({5000, 40000});
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Step().Step, 0);
    // A search without a partner also lets go of the clicked beam, so no mark is left on the plan.
    EXPECT_EQ(H.Model->Beams[a].Mark, 0);
    EXPECT_EQ(H.Model->Beams.Count(), 4);
}

class WallCombine : public MemberChange {
protected:
    // Walls keep their axis in P1 and P2 rather than in a Line. The thickness is a parameter
    // because the join tests turn on how far two thicknesses may differ.
    int32_t AddShownWall(const TPoint2D& A, const TPoint2D& B, double Thickness) {
        TWallRec w{};
        w.WallType = 1;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = Thickness;
        w.P1 = A;
        w.P2 = B;
        const int32_t k = AddWall(*H.Model, w, 0, false, {});
        Show(H.Model->Walls[k]);
        return k;
    }
    Integer WallId(int32_t K) { return OfsBaseValue(kBaseWall) + H.Model->Walls[K].ID; }
};

// The click falls on the wall with the higher index, yet the lower record must survive with its
// ID. Which wall is clicked decides where the partner is sought, not which record is kept.
TEST_F(WallCombine, AJoinedWallKeepsTheLowerTableIndex) {
    const int32_t low = AddShownWall({0, 40000}, {50000, 40000}, 12000);
    // The difference of 0.00005 lies under the tolerance of 0.0001, so the thicknesses count as
    // equal. An exact comparison would refuse this join.
    const int32_t high = AddShownWall({50000, 40000}, {110000, 40000}, 12000 + 0.00005);
    const Integer lowId = H.Model->Walls[low].ID;
    EXPECT_FALSE(CombineAttrsDiffer(Model(), true, WallId(low), WallId(high)));  // within 1e-4
    H.Start(cOpWall_Comb, 3);
    H.Click({55000, 40000});  // the higher-index wall, at its start
    ASSERT_TRUE(Changed());
    // Asserted and not just expected, because the following lines read record 1 and make sense
    // only if a single wall is left.
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    EXPECT_EQ(H.Model->Walls[1].ID, lowId);
    EXPECT_DOUBLE_EQ(H.Model->Walls[1].P1.X, 0);
    EXPECT_DOUBLE_EQ(H.Model->Walls[1].P2.X, 110000);
}

// Two paths lead to a refusal. The search by itself skips the wall of other thickness and stays
// silent; a second wall picked by hand is compared and refused with a message.
TEST_F(WallCombine, WallsOfDifferentThicknessAreRefused) {
    const int32_t a = AddShownWall({0, 40000}, {50000, 40000}, 12000);
    AddShownWall({50000, 40000}, {110000, 40000}, 10500);
    EXPECT_EQ(FindCombinePartner(Model(), kKindWall, {45000, 40000}, WallId(a)), -1);
    H.Start(cOpWall_Comb, 3);
    H.Click({45000, 40000});  // never a partner by itself
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(H.Messages().empty());
    // Chosen by hand after a first wall: the join refuses.
    H.Step().Pick2 = WallId(a);
    // Puts the command straight into the state of waiting for a second wall, with the first one
    // already in Pick2. The click at x = 80000 then lands on the second wall, which runs from
    // 50000 to 110000.
    H.Step().Step = 1;
    H.Click({80000, 40000});
    EXPECT_FALSE(Changed());
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "壁情報が違います。");
    EXPECT_EQ(H.Model->Walls.Count(), 2);
    EXPECT_EQ(H.Step().Step, 1);  // the first wall stays chosen
}

// ---- 端部一括伸縮 ----

class EndAlignment : public MemberChange {
protected:
    // The view starts at x = 380000 instead of -20000, because the joists lie between x = 420000
    // and 530000 and the clicks have to fall in that area.
    EndAlignment() : MemberChange(380000) {}
    // The left end is fixed at x = 420000 and only the right end varies, so a test can check that
    // the end not chosen stays where it was.
    int32_t AddShownJoist(double Y, double RightX) {
        TJoistRec j{};
        j.Floor = 2;
        j.Width = 4500;
        j.Depth = 10500;
        j.Line = {{420000, Y}, {RightX, Y}};
        j.JointNo1 = j.JointNo2 = -1;
        const int32_t k = AddJoist(*H.Model, j);
        Show(H.Model->Joists[k]);
        return k;
    }
    Integer JoistId(int32_t K) { return OfsBaseValue(kBaseJoist) + H.Model->Joists[K].ID; }
    // Chooses the members at the points, puts the base point at Base and
    // moves by Distance on the side of Toward.
    void Align(std::initializer_list<TPoint2D> Picks, const TPoint2D& Base, const TPoint2D& Toward,
               double Distance) {
        // The order matters. The picks choose a member and, by the nearer end, which end moves;
        // Confirm closes the choice; the next click sets the base point. The distance is queued
        // before the last click because that click opens the page.
        for (const TPoint2D& p : Picks) H.Click(p);
        H.Confirm();
        H.Click(Base);
        H.Move(Toward);
        H.Panel.Queue(TMoveAmountValues{Distance, 0});
        H.Click(Toward);
    }
};

// The right ends start at 480000, 490000 and 470000, so they need different shifts of 50000, 40000
// and 60000. The typed 30000 counts from the base point at 500000, not from the joists' own ends,
// so they all finish at 530000.
TEST_F(EndAlignment, ThreeJoistsChosenAtTheirRightEndsMoveOntoOneLine) {
    const int32_t j[3] = {AddShownJoist(10000, 480000), AddShownJoist(40000, 490000), AddShownJoist(70000, 470000)};
    H.Start(cOpJist_Edge1, kKindJoist);
    Align({{478000, 10000}, {488000, 40000}, {468000, 70000}}, {500000, 90000}, {520000, 90000}, 30000);
    // One page serves the whole selection; the distance is not asked for again per joist.
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Reader, "ReadGneMov");
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, cMoveDistanceCaption);
    ASSERT_TRUE(Changed());
    for (int32_t k : j) {
        const TJoistRec r = H.Model->Joists[k];
        EXPECT_NEAR(r.Line.P2.X, 530000, 1e-6) << k;
        EXPECT_DOUBLE_EQ(r.Line.P1.X, 420000) << k;
        // Length is kept in millimetres while the coordinates are in hundredths, and it must be
        // updated along with the end: 110000 / 100 = 1100.
        EXPECT_NEAR(r.Length, 1100, 1e-6) << k;  // 530000 - 420000, in mm
        EXPECT_EQ(r.Mark, 0);
    }
}

// The second click on joist b takes it out again, so its end stays at 490000. For joist a the line
// lies at 500000 - 50000 = 450000, on the far side of the base point, and the joist gets shorter.
TEST_F(EndAlignment, AJoistChosenTwiceIsLeftOutAndANegativeDistanceGoesBack) {
    const int32_t a = AddShownJoist(10000, 480000);
    const int32_t b = AddShownJoist(40000, 490000);
    H.Start(cOpJist_Edge1, kKindJoist);
    Align({{478000, 10000}, {488000, 40000}, {488000, 40000}}, {500000, 90000}, {520000, 90000}, -50000);
    EXPECT_NEAR(H.Model->Joists[a].Line.P2.X, 450000, 1e-6);
    EXPECT_DOUBLE_EQ(H.Model->Joists[b].Line.P2.X, 490000);
}

// The rafter rises 30000 over a run of 60000, a slope of 1 in 2. Moving the end to x = 530000
// makes the run 110000, and the end must climb to 55000; keeping the old 30000 would flatten the
// rafter.
TEST_F(EndAlignment, ASlopedRaftersMovedEndTakesTheHeightOnItsSlope) {
    TTaruRec t{};
    t.Kind = 33;
    t.Floor = 3;
    t.Width = 4500;
    t.Depth = 6000;
    t.P1 = {420000, 40000};
    t.P2 = {480000, 40000};
    t.Z1 = 0;
    t.Z2 = 30000;  // rises 300 mm over 600 mm
    t.JointNo1 = t.JointNo2 = -1;
    const int32_t k = AddTaru(Model(), t, false, false);
    Show(H.Model->Taru[k]);
    const Integer id = OfsBaseValue(kBaseTaru) + H.Model->Taru[k].ID;
    // Read before the move, so the start height is compared with what the model itself gave and
    // not with a figure assumed here.
    const double base = Info(id).ZTopS;
    H.Start(cOpTaru_Edge1, kKindTaru);
    Align({{478000, 40000}}, {500000, 90000}, {520000, 90000}, 30000);
    ASSERT_TRUE(Changed());
    const TBuzaiInfoRec after = Info(id);
    EXPECT_NEAR(after.P2.X, 530000, 1e-6);
    // 1100 mm along a 1 in 2 slope: 550 mm up; the start keeps its height.
    EXPECT_NEAR(after.ZTopS, base, 1e-6);
    EXPECT_NEAR(after.ZTopE - after.ZTopS, 55000, 1e-6);
    // The length follows the slope and is rounded to a whole hundredth before it is turned into
    // millimetres: the root of 110000² + 55000² is 122983.7, rounded 122984, stored as 1229.84.
    EXPECT_NEAR(H.Model->Taru[k].Length, std::floor(std::hypot(110000.0, 55000.0) + 0.5) / 100, 1e-6);
}

}  // namespace

// ---- Ｔ字勝負変更 ----

struct TTempFolder {
    // Folder must stay above Path, since members are initialised in the order of declaration and
    // Path asks Folder for its directory. The constructor's check fails the test if no directory
    // could be made, but does not stop it.
    TScratchFolder Folder;
    std::string Path = Folder.Dir();
    TTempFolder() { EXPECT_FALSE(Path.empty()); }
};

class JunctionSwap : public MemberChange {
protected:
    // Beam B of 105 runs along x = 500 mm; A of 105 butts into its west face.
    JunctionSwap() {
        // The through beam's west face lies at 50000 - 5250 = 44750, which is where the butting
        // beam ends. Its east face is at 55250, the place the butting beam must reach after the
        // swap.
        Through = AddShownBeam(Beam({50000, 0}, {50000, 100000}, 10500, 2));
        Butting = AddShownBeam(Beam({0, 40000}, {44750, 40000}, 10500, 2));
    }
    // Returns copies in table order, so they stay valid while the model changes. The exact
    // comparison works because the commands leave the x of these beams untouched; a piece moved
    // even slightly sideways would be missed and the count would fail.
    std::vector<TBeamRec> BeamsAlongX500() {
        std::vector<TBeamRec> out;
        for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) {
            const TBeamRec b = H.Model->Beams[i];
            if (b.Line.P1.X == 50000 && b.Line.P2.X == 50000) out.push_back(b);
        }
        return out;
    }
    int32_t Through = 0, Butting = 0;
};

// The swap lets A pass through the whole width of B: its end goes from 44750 to 55250. B is cut at
// A's faces, 40000 - 5250 = 34750 and 40000 + 5250 = 45250, so the pieces touch the new through
// beam without overlapping it.
TEST_F(JunctionSwap, AButtingBeamRunsToTheFarFaceAndTheThroughBeamIsSplit) {
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 40000});  // near A's end at the junction
    ASSERT_TRUE(Changed());
    // The butting beam keeps its place in the table, so the index from the fixture still finds it
    // after the swap.
    const TBeamRec a = H.Model->Beams[Butting];
    EXPECT_DOUBLE_EQ(a.Line.P1.X, 0);
    EXPECT_NEAR(a.Line.P2.X, 55250, 1e-6);  // 500 + 52.5 mm
    const auto pieces = BeamsAlongX500();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].Line.P2.Y, 34750, 1e-6);  // 400 - 52.5 mm
    EXPECT_NEAR(pieces[1].Line.P1.Y, 45250, 1e-6);
    EXPECT_DOUBLE_EQ(pieces[1].Line.P2.Y, 100000);
}

// With a 300 mm splice length, a butting beam 300 mm short of the through
// beam's end where another beam continues it: the splice moves onto the
// junction and both pieces end at the new through beam's faces.
TEST_F(JunctionSwap, ASpliceOneDivisionAwayMovesOntoTheJunction) {
    // Declared before the ini scope, so it is destroyed after it and the directory exists for as
    // long as the ini file is in use.
    TTempFolder folder;
    TScopedOpenProjectIniFile ini(folder.Path + "/env.ini");
    {
        // TMemIniFile holds changes in memory, so UpdateFile has to write them out before the
        // command starts and reads the setting. The inner block ends the object's life at that
        // point.
        TMemIniFile f(gIniFile);
        f.WriteString("平面環境", "分割寸法", "300");
        f.UpdateFile();
    }
    const int32_t next = AddShownBeam(Beam({50000, 100000}, {50000, 200000}, 10500, 2));
    // The butting beam is moved to y = 70000. The through beam ends at 100000, so the distance is
    // 30000, exactly the 300 mm written to the ini file.
    TBeamRec a = H.Model->Beams[Butting];
    a.Line = a.Line2 = {{0, 70000}, {44750, 70000}};
    H.Model->Beams[Butting] = a;
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 70000});
    ASSERT_TRUE(Changed());
    const TSegment2D la = H.Model->Beams[Butting].Line;
    EXPECT_NEAR(la.P2.X, 55250, 1e-6);
    const TSegment2D lb = H.Model->Beams[Through].Line, ln = H.Model->Beams[next].Line;
    EXPECT_DOUBLE_EQ(lb.P1.Y, 0);
    EXPECT_NEAR(lb.P2.Y, 64750, 1e-6);  // 700 - 52.5 mm
    EXPECT_NEAR(ln.P1.Y, 75250, 1e-6);  // 700 + 52.5 mm
    EXPECT_DOUBLE_EQ(ln.P2.Y, 200000);
    // Two beams and not three: the splice was moved, so no short piece is left between the
    // junction and the old splice at y = 100000.
    EXPECT_EQ(BeamsAlongX500().size(), 2u);
}

// The beams are placed as in the splice test, so only the setting differs. The continuing beam
// still starts at 100000, and the through beam leaves a short piece between the junction and that
// point.
TEST_F(JunctionSwap, WithoutASpliceLengthTheContinuingBeamStays) {
    TScopedOpenProjectIniFile ini{std::string()};
    const int32_t next = AddShownBeam(Beam({50000, 100000}, {50000, 200000}, 10500, 2));
    TBeamRec a = H.Model->Beams[Butting];
    a.Line = a.Line2 = {{0, 70000}, {44750, 70000}};
    H.Model->Beams[Butting] = a;
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 70000});
    ASSERT_TRUE(Changed());
    const TSegment2D ln = H.Model->Beams[next].Line;
    EXPECT_DOUBLE_EQ(ln.P1.Y, 100000);
    EXPECT_EQ(BeamsAlongX500().size(), 3u);  // the through beam split in two
}

// A third beam butts into the east face at x = 55250 on the same axis. One through beam would have
// to take the place of both, and 105 mm against 120 mm leaves no single width for it, so the
// command reports this and touches nothing.
TEST_F(JunctionSwap, BeamsOfDifferentWidthFromBothSidesAreRefused) {
    AddShownBeam(Beam({55250, 40000}, {100000, 40000}, 12000, 2));
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 40000});
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cSwapWidthsDiffer);
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Model->Beams.Count(), 3);
    // The lengths are checked as well as the count, because a refusal that came after the first
    // beam was extended would leave the count at 3 all the same.
    EXPECT_DOUBLE_EQ(H.Model->Beams[Butting].Line.P2.X, 44750);
    EXPECT_DOUBLE_EQ(H.Model->Beams[Through].Line.P2.Y, 100000);
}

// With equal sections on both sides the two butting beams merge into one from x = 0 to 100000, and
// the through beam is split around it.
TEST_F(JunctionSwap, EqualBeamsFromBothSidesBecomeOneThroughBeam) {
    AddShownBeam(Beam({55250, 40000}, {100000, 40000}, 10500, 2));
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 40000});
    EXPECT_TRUE(H.Messages().empty());
    ASSERT_TRUE(Changed());
    int along40 = 0;
    // The merged beam is found by its axis and not by index, because joining removes one record
    // and splitting adds another. The counter then proves that one beam is left on y = 40000.
    for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) {
        const TBeamRec b = H.Model->Beams[i];
        if (b.Line.P1.Y != 40000 || b.Line.P2.Y != 40000) continue;
        ++along40;
        EXPECT_DOUBLE_EQ(b.Line.P1.X, 0);
        EXPECT_NEAR(b.Line.P2.X, 100000, 1e-6);
    }
    EXPECT_EQ(along40, 1);
    EXPECT_EQ(BeamsAlongX500().size(), 2u);
}

// The beam on the east side runs 20 mm beside the axis of the clicked one, 42000 against 40000.
// They cannot form one straight through beam, so the command refuses although the widths agree.
TEST_F(JunctionSwap, OffsetAxesAndCornersAreLeftAlone) {
    AddShownBeam(Beam({55250, 42000}, {100000, 42000}, 10500, 2));
    H.Start(cOpBeam_EdgSwap, 111);
    H.Click({40000, 40000});
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cSwapOffCentre);
    EXPECT_FALSE(Changed());
    // An L corner: end to end.
    const int32_t l = AddShownBeam(Beam({50000, 100000}, {0, 100000}, 10500, 2));
    // Drops the message of the first part, so the corner clicks start with empty records.
    H.ClearRecords();
    H.Click({5000, 100000});
    (void)l;
    H.Click({49000, 99000});
    // One check covers both clicks, the free end at x = 5000 and the corner near (50000, 100000),
    // because Changed looks at all calls since the records were cleared.
    EXPECT_FALSE(Changed());
}

// ---- 通り芯間伸縮 ----

TEST(GridStretchDirection, FromTheDragAngle) {
    // Direction 0 stands for a drag nearer to the x axis, 1 for one nearer to the y axis. The
    // exact diagonals 45, 135 and 315 go to 0, while 46, 134 and 226 go to 1. A negative angle
    // such as -90 is accepted too.
    const struct {
        int32_t Degrees;
        uint8_t Direction;
    } cases[] = {{0, 0}, {45, 0}, {46, 1}, {90, 1}, {134, 1}, {135, 0}, {180, 0}, {226, 1}, {315, 0}, {-90, 1}};
    for (const auto& c : cases) EXPECT_EQ(StretchDirectionOfAngle(c.Degrees), c.Direction) << c.Degrees;
}

class GridStretch : public MemberChange {
protected:
    // Three beams for the three cases at a line x = 50000: one crosses it, one lies wholly beyond
    // it, and one runs along it.
    GridStretch() {
        Crossing = AddShownBeam(Beam({0, 40000}, {100000, 40000}, 10500, 2));
        Beyond = AddShownBeam(Beam({60000, 80000}, {90000, 80000}, 10500, 2));
        OnLine = AddShownBeam(Beam({50000, 0}, {50000, 30000}, 10500, 2));
        // The scripted dialogs are shared between tests, so answers left over or questions
        // recorded earlier would upset the query counts checked below.
        ScriptedDialogs().Reset();
    }
    // A vertical stretch line through x = 500 mm, the side of larger X.
    void StretchRightOf500(const std::string& Answer) {
        // The first click sets a point on the line, and the second gives the drag to the right
        // that makes the line vertical. The third picks the side and opens the question, so the
        // answer has to be queued before it.
        H.Start(cOpDtml_Elas);
        H.Click({50000, 20000});
        H.Click({80000, 20000});
        if (!Answer.empty()) ScriptedDialogs().QueueText(Answer);
        H.Click({80000, 20000});
    }
    int32_t Crossing = 0, Beyond = 0, OnLine = 0;
};

// The typed 300 is in millimetres and becomes 30000. The crossing beam moves only its far end and
// grows, the beam beyond moves both ends and keeps its length of 30000.
TEST_F(GridStretch, TheSideBeyondTheLineMovesByTheTypedAmount) {
    StretchRightOf500("300");
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    const auto& q = ScriptedDialogs().Queries()[0];
    EXPECT_EQ(q.caption, cStretchCaption);
    EXPECT_EQ(q.prompt, cStretchPrompt);
    ASSERT_TRUE(Changed());
    const TBeamRec crossing = H.Model->Beams[Crossing], beyond = H.Model->Beams[Beyond],
                   onLine = H.Model->Beams[OnLine];
    EXPECT_DOUBLE_EQ(crossing.Line.P1.X, 0);
    EXPECT_DOUBLE_EQ(crossing.Line.P2.X, 130000);  // stretched across the line
    EXPECT_DOUBLE_EQ(beyond.Line.P1.X, 90000);
    EXPECT_DOUBLE_EQ(beyond.Line.P2.X, 120000);
    EXPECT_DOUBLE_EQ(onLine.Line.P1.X, 80000);  // on the line: goes with the chosen side
}

// A negative amount pulls the chosen side towards the line: the crossing beam's end goes from
// 100000 to 90000, and the beam beyond from 60000 to 50000, which is just on the line.
TEST_F(GridStretch, ANegativeAmountNarrowsThePlan) {
    StretchRightOf500("-100");
    EXPECT_DOUBLE_EQ(H.Model->Beams[Crossing].Line.P2.X, 90000);
    EXPECT_DOUBLE_EQ(H.Model->Beams[Beyond].Line.P1.X, 50000);
}

TEST_F(GridStretch, TheDefaultIsOneModuleAndTextWithoutANumberIsRefused) {
    StretchRightOf500("abc");
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    // The offered text is compared with the module formatted by the same helper, so the test does
    // not depend on a particular module size.
    EXPECT_EQ(ScriptedDialogs().Queries()[0].offered, Inner100ToStr(H.Core.GridModule()));
    EXPECT_EQ(H.Messages().back(), cStretchNotANumber);
    EXPECT_FALSE(Changed());
    EXPECT_DOUBLE_EQ(H.Model->Beams[Crossing].Line.P2.X, 100000);
    // After refused text the command stays at the choice of side, so the line need not be drawn
    // again.
    EXPECT_EQ(H.Step().Step, 2);
    // Cancelled: nothing changes either, and the command waits on the side.
    H.Click({80000, 20000});
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Step().Step, 2);
}

// Each right click undoes one step, from the side back to the direction and then to the first
// point. The command must work normally after that, which the second half checks with a full
// stretch.
TEST_F(GridStretch, RightClicksStepBack) {
    H.Start(cOpDtml_Elas);
    H.Click({50000, 20000});
    H.Click({50000, 60000});  // a drag upward: a horizontal line at y = 200 mm
    EXPECT_EQ(H.Step().Step, 2);
    H.RightClick({50000, 60000});
    EXPECT_EQ(H.Step().Step, 1);
    H.RightClick({50000, 60000});
    EXPECT_EQ(H.Step().Step, 0);
    H.Click({50000, 20000});
    H.Click({50000, 60000});
    ScriptedDialogs().QueueText("100");
    H.Click({50000, 60000});
    ASSERT_TRUE(Changed());
    // The line is horizontal here, so y changes and x does not. The crossing beam at y = 40000
    // moves up by 10000. The other beam crosses the line, so only its upper end moves, from 30000
    // to 40000.
    EXPECT_DOUBLE_EQ(H.Model->Beams[Crossing].Line.P1.Y, 50000);  // above y = 200 mm
    EXPECT_DOUBLE_EQ(H.Model->Beams[OnLine].Line.P1.Y, 0);
    EXPECT_DOUBLE_EQ(H.Model->Beams[OnLine].Line.P2.Y, 40000);
}

// ---- 分割・結合 ----

TEST_F(MemberChange, AClickInsideABeamDividesItAndAClickAtAMeetingJoins) {
    // One command does both jobs, and the place of the click decides: inside a beam it divides, at
    // a point where two beams meet it joins. The same point is clicked twice to show one undoing
    // the other.
    const int32_t a = AddShownBeam(Beam({0, 40000}, {100000, 40000}, 10500, 2));
    H.Start(cOpBeam_DandC, 2);
    H.Click({30000, 40000});
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->Beams.Count(), 2);
    // The first piece keeps the old record and the second is added behind it, so the second one is
    // read at index 2.
    EXPECT_DOUBLE_EQ(H.Model->Beams[a].Line.P2.X, 30000);
    EXPECT_DOUBLE_EQ(H.Model->Beams[2].Line.P1.X, 30000);
    EXPECT_DOUBLE_EQ(H.Model->Beams[2].Line.P2.X, 100000);
    // The meeting point of the two pieces, one section: one beam again.
    H.ClearRecords();
    // The records were just cleared, so the change found next belongs to the join and not to the
    // division before it.
    H.Click({30000, 40000});
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->Beams.Count(), 1);
    EXPECT_DOUBLE_EQ(H.Model->Beams[1].Line.P1.X, 0);
    EXPECT_DOUBLE_EQ(H.Model->Beams[1].Line.P2.X, 100000);
}

// Here the two beams meet at the clicked point, so the command has a pair to compare. It names the
// difference in a message and leaves both beams, instead of dividing one of them.
TEST_F(MemberChange, MembersOfDifferentSectionsAtAMeetingAreRefused) {
    AddShownBeam(Beam({0, 40000}, {30000, 40000}, 10500, 2));
    AddShownBeam(Beam({30000, 40000}, {100000, 40000}, 12000, 2));
    H.Start(cOpBeam_DandC, 2);
    H.Click({30000, 40000});
    EXPECT_FALSE(Changed());
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "材種等級・Ｗ・Ｈが違います。");
    EXPECT_EQ(H.Model->Beams.Count(), 2);
}

// ---- ダミー材の変更 ----

class DummyChange : public MemberChange {
protected:
    // A 105 column at (500, 500) mm on storeys 1 to 2; a dummy member along
    // x runs 30 mm south of its centre (its right when heading east).
    DummyChange() {
        // The column's centre at y = 50000 is the reference for the offset shown on the page. The
        // dummy member's axis at 47000 lies 3000 to the south, within the column's half width of
        // 5250.
        TColmRec c{};
        c.Pos = c.RefPoint = {50000, 50000};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        Show(H.Model->Columns[AddColm(*H.Model, c, false)]);
        TDummyMemberRec d{};
        d.Level = 1;
        d.Width = 3000;
        d.Height = 12000;
        d.Top = 120000;
        d.P1 = {48000, 47000};
        d.P2 = {52000, 47000};
        Dummy = AddDummyMember(*H.Model, d);
        // Show changes a copy here, so the copy has to be written back or the dummy member would
        // keep its old flags.
        TDummyMemberRec shown = H.Model->DummyMembers[Dummy];
        Show(shown);
        H.Model->DummyMembers[Dummy] = shown;
    }
    int32_t Dummy = 0;
};

TEST_F(DummyChange, ThePageShowsTheOffsetAndAnUnchangedPageKeepsThePlace) {
    TDummyValues shown;
    // Queued before the click, because picking the dummy member opens the page at once, with no
    // Confirm between. The edit only copies the values out, so the page goes back just as it was
    // offered.
    H.Panel.QueueEdit<TDummyValues>([&](TDummyValues& v) { shown = v; });
    H.Start(cOpDamy_Chg);
    H.Click({50000, 47000});
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, cDummyChangeCaption);
    EXPECT_NEAR(shown.Move, -3000, 1e-6);  // 30 mm to the right of the heading
    EXPECT_DOUBLE_EQ(shown.Width, 3000);
    // Accepting the page counts as a change even when no value differs. The checks that follow
    // make sure that the place survives being turned into an offset and back.
    ASSERT_TRUE(Changed());
    const TDummyMemberRec d = H.Model->DummyMembers[Dummy];
    EXPECT_NEAR(d.P1.Y, 47000, 1e-6);
    EXPECT_NEAR(d.P2.Y, 47000, 1e-6);
    EXPECT_EQ(H.Step().Step, 0);
}

TEST_F(DummyChange, ZeroPutsTheAxisOnTheColumnsCentreAndCancelKeepsAll) {
    H.Panel.QueueEdit<TDummyValues>([](TDummyValues& v) {
        // Move is the distance from the column's centre and not a shift of the present place. With
        // 0 the axis goes from 47000 to 50000; a shift of 0 would have left it at 47000.
        v.Move = 0;
        v.Width = 4500;
    });
    H.Start(cOpDamy_Chg);
    H.Click({50000, 47000});
    TDummyMemberRec d = H.Model->DummyMembers[Dummy];
    EXPECT_NEAR(d.P1.Y, 50000, 1e-6);
    EXPECT_NEAR(d.P2.Y, 50000, 1e-6);
    EXPECT_DOUBLE_EQ(d.Width, 4500);
    H.ClearRecords();
    H.Panel.QueueCancel();
    // The dummy member now lies at y = 50000, so the second click has to go there and no longer to
    // 47000.
    H.Click({50000, 50000});
    EXPECT_FALSE(Changed());
    d = H.Model->DummyMembers[Dummy];
    EXPECT_NEAR(d.P1.Y, 50000, 1e-6);
}

// ---- 土台⇔大引き変換 ----

TEST_F(MemberChange, ASillBecomesASleeperWithItsHardwareAndOtherMarkedSillsStay) {
    // The first sill is the one to convert. The second stays in the sill table and carries a mark,
    // to show that the command converts its own pick and not whatever is marked.
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.MatCode1 = 1;
    s.Line = s.Line2 = {{0, 40000}, {100000, 40000}};
    s.JointNo1 = s.JointNo2 = -1;
    const int32_t sill = AddSill(Model(), s);
    Show(H.Model->Sills[sill]);
    s.Line = s.Line2 = {{0, 90000}, {100000, 90000}};
    const int32_t other = AddSill(*H.Model, s);
    TSillRec marked = H.Model->Sills[other];
    marked.Mark = 1;  // chosen by some earlier step: must not go with the conversion
    H.Model->Sills[other] = marked;
    // Taken before the conversion, because the sill's record is gone afterwards. The hardware is
    // tied to this number.
    const Integer oldId = OfsBaseValue(kBaseSill) + H.Model->Sills[sill].ID;
    const Integer keptOtherId = H.Model->Sills[other].ID;
    const Integer joint = AppendPackedKanaRec(Model(), TKanaRec{});
    for (int32_t i = 1; i <= H.Model->Kana.Count(); ++i)
        if (H.Model->Kana[i].JointNo == joint) {
            TKanaRec k = H.Model->Kana[i];
            k.Partner = oldId;
            H.Model->Kana[i] = k;
        }
    TSillSleeperValues page;
    page.Sleeper = {1, 90, 90, 9000, 9000};
    H.Panel.Queue(page);
    H.Start(cOpBasePull, 132);
    H.Click({50000, 40000});
    H.Confirm();
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->Sleepers.Count(), 1);
    const TSillRec sleeper = H.Model->Sleepers[1];
    EXPECT_DOUBLE_EQ(sleeper.Width, 9000);
    EXPECT_DOUBLE_EQ(sleeper.Line.P1.Y, 40000);
    const Integer newId = OfsBaseValue(kBaseSleeper) + sleeper.ID;
    // The sleeper has a new ID and another base, so the hardware's partner must be rewritten. If
    // it kept the old number it would refer to a sill that no longer exists.
    for (int32_t i = 1; i <= H.Model->Kana.Count(); ++i)
        if (H.Model->Kana[i].JointNo == joint) {
            const Integer partner = H.Model->Kana[i].Partner;
            EXPECT_EQ(partner, newId);
        }
    ASSERT_EQ(H.Model->Sills.Count(), 1);
    EXPECT_EQ(H.Model->Sills[1].ID, keptOtherId);
    EXPECT_EQ(H.Model->Sills[1].Mark, 1);
}

// Cancelling must leave both tables alone. A conversion that added the sleeper before reading the
// page would show up in the second count.
TEST_F(MemberChange, AConversionPageNotReadChangesNothing) {
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.Line = s.Line2 = {{0, 40000}, {100000, 40000}};
    s.JointNo1 = s.JointNo2 = -1;
    Show(H.Model->Sills[AddSill(*H.Model, s)]);
    H.Start(cOpBasePull, 132);
    H.Click({50000, 40000});
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Model->Sills.Count(), 1);
    EXPECT_EQ(H.Model->Sleepers.Count(), 0);
}

// ---- 横材詳細変更 ----

namespace {

class MemberDetail : public BeamLevelChange {
protected:
    Integer SillId() { return OfsBaseValue(kBaseSill) + H.Model->Sills[Sill].ID; }
    // Refers to the newest page call, so at least one must have been recorded. Taking the last
    // element of an empty list is undefined, and the first use in a test is therefore usually
    // guarded by an assertion.
    const TScriptedPanel::TCall& LastCall() { return H.Panel.Calls.back(); }
};

// The page offers the top measured from the level, 0 - 270000 = -270000. The value given back is
// measured from the base of the level's storey, so 270000 goes into Z unchanged. Keep the two
// directions apart when editing these figures.
TEST_F(MemberDetail, BeamTakesThePageSectionAndTopAgainstTheLevel) {
    H.Start(cOpBeam_Dtl, kKindBeam);
    H.Click({50000, 20000});
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(LastCall().Reader, "ReadBeamInput");
    EXPECT_EQ(LastCall().Call.Mode, cPanelModeShow);
    // rfind with position 0 finds the text only at the very start, so this checks how the caption
    // begins and leaves the rest of it open.
    EXPECT_EQ(LastCall().Call.Caption.rfind("梁変更(", 0), 0u);
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
    H.Panel.QueueEdit<TBeamInputValues>([this](TBeamInputValues& v) {
        // The page shows the old section and the top against the 2F+2700 level.
        EXPECT_DOUBLE_EQ(v.Height, 24000);
        EXPECT_EQ(v.MemberLevelRecord, Level);
        EXPECT_DOUBLE_EQ(v.TopHeight, -270000);
        v.Height = 30000;
        v.HeightCode = 300;
        v.MemberLevelRecord = Level;
        v.TopHeight = 270000;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    const TBeamRec b = H.Model->Beams[BeamA];
    EXPECT_DOUBLE_EQ(b.Depth, 30000);
    // The unary plus makes a plain integer from the field, so the macro binds its reference to a
    // temporary and not to the field inside the record.
    EXPECT_EQ(+b.MatCode3, 300);
    EXPECT_DOUBLE_EQ(b.Width, 10500);
    EXPECT_DOUBLE_EQ(b.Z, 270000);
    const TSegment2D line = b.Line;
    EXPECT_DOUBLE_EQ(line.P1.X, 0);
    EXPECT_DOUBLE_EQ(line.P2.X, 100000);
    EXPECT_DOUBLE_EQ(line.P1.Y, 20000);
    // The page shows the new values again.
    EXPECT_EQ(LastCall().Call.Mode, cPanelModeShow);
}

// The level belongs to storey 2 and the sill to storey 1, so the height has to be converted:
// 290000 + 270000 - 0 = 560000. Storing the page's 270000 as it stands would put the sill 2900 mm
// too low.
TEST_F(MemberDetail, SillTopIsStoredAboveStoreyOne) {
    H.Start(cOpBase_Dtl, kKindSill);
    H.Click({50000, 90000});
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(LastCall().Reader, "ReadBasInp");
    EXPECT_EQ(LastCall().Call.Caption.rfind("土台変更(", 0), 0u);
    H.Panel.QueueEdit<TSillInputValues>([this](TSillInputValues& v) {
        v.Member.Width = 12000;
        v.Member.WidthCode = 120;
        v.MemberLevelRecord = Level;
        v.TopHeight = 270000;  // 2700 mm above storey 2's base at 2900
    });
    H.Confirm();
    const TSillRec s = H.Model->Sills[Sill];
    EXPECT_DOUBLE_EQ(s.Z, 560000);
    EXPECT_DOUBLE_EQ(s.Width, 12000);
    EXPECT_EQ(+s.MatCode2, 120);
}

TEST_F(MemberDetail, SleeperClearancesGoIntoTheEndFlags) {
    // A level on storey 1's base, the one nearest the sleeper's top.
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 1;
    const int32_t ground = AddGrid(Model(), g, "1FL");
    TSillRec r{};
    r.Width = r.Depth = 9000;
    r.Line = r.Line2 = {{0, 120000}, {100000, 120000}};
    r.JointNo1 = r.JointNo2 = -1;
    const int32_t k = AddSleeper(Model(), r, 0, 0);
    Show(H.Model->Sleepers[k]);
    H.Start(cOpPull_Dtl, kKindSleeper);
    H.Click({50000, 120000});
    EXPECT_EQ(LastCall().Reader, "ReadPulInp");
    H.Panel.QueueEdit<TSillInputValues>([ground](TSillInputValues& v) {
        EXPECT_EQ(v.StartClearance, 0);
        EXPECT_EQ(v.MemberLevelRecord, ground);
        v.StartClearance = 2;
        v.EndClearance = 1;
    });
    H.Confirm();
    const TSillRec s = H.Model->Sleepers[k];
    // The clearance is kept in two bits of the end flags, masked by 48, so the choice is
    // multiplied by 16: 2 gives 32 and 1 gives 16. The mask keeps other bits in the same field out
    // of the comparison.
    EXPECT_EQ(+s.EndFlags1 & 48u, 32u);
    EXPECT_EQ(+s.EndFlags2 & 48u, 16u);
    EXPECT_DOUBLE_EQ(s.Z, 0);
}

TEST_F(MemberDetail, ClosedPageChangesNothing) {
    H.Start(cOpBeam_Dtl, kKindBeam);
    H.Click({50000, 20000});
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Depth, 24000);
    // This command lets go of the beam when the page is closed, so a new change needs a new click.
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 0);
}

// The queued edit would make the beam deeper if it were applied. Confirm with no member picked
// must therefore not reach the model.
TEST_F(MemberDetail, ConfirmWithoutPickChangesNothing) {
    H.Start(cOpBeam_Dtl, kKindBeam);
    H.Panel.QueueEdit<TBeamInputValues>([](TBeamInputValues& v) { v.Height = 30000; });
    H.Confirm();
    EXPECT_FALSE(Changed());
}

// A moved beam keeps its face line while it lies within half the width
// (52.5 mm) of the new centre, else the face sits on the centre.
TEST_F(MemberDetail, MovedBeamFaceLine) {
    // Both cases move the whole beam sideways. With 3000 the old face line is within 5250 of the
    // new centre and stays at 20000; with 6000 it would lie outside the beam, so it goes to the
    // centre at 26000.
    struct Case {
        double Move, FaceY;
    };
    for (const Case c : {Case{3000, 20000}, Case{6000, 26000}}) {
        SCOPED_TRACE(c.Move);
        // Both passes work on one model, so the beam is first put back at y = 20000. Otherwise the
        // second move would start from the result of the first.
        TBeamRec b = H.Model->Beams[BeamA];
        b.Line = b.Line2 = {{0, 20000}, {100000, 20000}};
        H.Model->Beams[BeamA] = b;
        H.Start(cOpBeam_Dtl, kKindBeam);
        H.Click({50000, 20000});
        H.Panel.QueueEdit<TBeamInputValues>([this, c](TBeamInputValues& v) {
            v.StartMoveY = v.EndMoveY = c.Move;
            v.MemberLevelRecord = Level;
            v.TopHeight = 270000;
        });
        H.Confirm();
        const TBeamRec now = H.Model->Beams[BeamA];
        const TSegment2D line = now.Line, face = now.Line2;
        EXPECT_DOUBLE_EQ(line.P1.Y, 20000 + c.Move);
        EXPECT_DOUBLE_EQ(line.P2.Y, 20000 + c.Move);
        EXPECT_DOUBLE_EQ(face.P1.Y, c.FaceY);
        EXPECT_DOUBLE_EQ(face.P2.Y, c.FaceY);
    }
}

// The same command serves several kinds, and the page follows the clicked member: first the
// sill's, then the beam's. A new click replaces the earlier pick, so the sill's mark must go out.
TEST_F(MemberDetail, AnyHorizontalMemberPicksThePageOfItsKind) {
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 90000});
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(LastCall().Reader, "ReadBasInp");
    H.Click({50000, 20000});
    EXPECT_EQ(LastCall().Reader, "ReadBeamInput");
    // The earlier pick is no longer highlighted.
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
}

// Beam A (105 mm) widened to 120 mm over a 105 mm column of storey 1 at its
// middle: the click picks the face kept flush with the column's.
TEST_F(MemberDetail, WidenedBeamOverAColumnKeepsTheChosenFaceFlush) {
    // The column is centred under the beam with the same 105 mm, so their faces are flush at y =
    // 14750 and 25250. Widening to 120 mm makes that impossible on both sides at once, and the
    // user has to choose.
    TColmRec c{};
    c.Pos = {50000, 20000};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.JointNo1 = c.JointNo2 = -1;
    AddColm(Model(), c, false);
    H.ChangeFloor(2);
    struct Case {
        // With a half width of 6000, keeping the left face flush puts the centre at 25250 - 6000 =
        // 19250, and the right face gives 14750 + 6000 = 20750. A click close to the axis keeps
        // the centre at 20000.
        double ClickY, CentreY;
    };
    // Left face 252.5 mm - 60 mm, middle, right face 147.5 mm + 60 mm.
    for (const Case k : {Case{80000, 19250}, Case{20500, 20000}, Case{-40000, 20750}}) {
        SCOPED_TRACE(k.ClickY);
        // Emptied in every pass, since a change recorded by the previous case would make the check
        // for no change after Confirm fail.
        H.Calls.clear();
        TBeamRec b = H.Model->Beams[BeamA];
        b.Line = b.Line2 = {{0, 20000}, {100000, 20000}};
        b.Width = 10500;
        H.Model->Beams[BeamA] = b;
        H.Start(cOpBeam_Dtl, kKindBeam);
        H.Click({30000, 20000});
        auto widen = [this](TBeamInputValues& v) {
            v.Width = 12000;
            v.WidthCode = 120;
            v.MemberLevelRecord = Level;
            v.TopHeight = 270000;
        };
        // The edit is queued twice. Confirm reads the page, finds that a face has to be chosen and
        // changes nothing yet; the click that chooses the face reads the page again and needs the
        // same answer.
        H.Panel.QueueEdit<TBeamInputValues>(widen);
        H.Confirm();
        EXPECT_FALSE(Changed());
        EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Width, 10500);
        H.Panel.QueueEdit<TBeamInputValues>(widen);
        H.Click({30000, k.ClickY});
        EXPECT_TRUE(Changed());
        const TBeamRec now = H.Model->Beams[BeamA];
        const TSegment2D line = now.Line;
        EXPECT_DOUBLE_EQ(now.Width, 12000);
        EXPECT_DOUBLE_EQ(line.P1.Y, k.CentreY);
        EXPECT_DOUBLE_EQ(line.P2.Y, k.CentreY);
        EXPECT_DOUBLE_EQ(line.P1.X, 0);
    }
}

// Here the right click comes while the command waits for the choice of face. It gives up the whole
// change, so the beam keeps its width as well as its place, and its mark goes out.
TEST_F(MemberDetail, RightClickLeavesTheWidenedBeamUnchanged) {
    TColmRec c{};
    c.Pos = {50000, 20000};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.JointNo1 = c.JointNo2 = -1;
    AddColm(Model(), c, false);
    H.ChangeFloor(2);
    H.Start(cOpBeam_Dtl, kKindBeam);
    H.Click({30000, 20000});
    H.Panel.QueueEdit<TBeamInputValues>([](TBeamInputValues& v) { v.Width = 12000; });
    H.Confirm();
    H.RightClick({30000, 80000});
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 0);
    const TBeamRec now = H.Model->Beams[BeamA];
    const TSegment2D line = now.Line;
    EXPECT_DOUBLE_EQ(now.Width, 10500);
    EXPECT_DOUBLE_EQ(line.P1.Y, 20000);
}

// Ridges and purlins of storey 2 go through the roof option panel.
class RoofMemberDetail : public MemberDetail {
protected:
    RoofMemberDetail() { H.Core.SetRoofPanel(&Roof); }
    // The harness is handed a pointer to Roof. Roof is a member of this class and dies before the
    // base's H, so the pointer has to be taken back first.
    ~RoofMemberDetail() override { H.Core.SetRoofPanel(nullptr); }
    // P is the centre line and Q the face line, equal at first. Top and Plus go to both ends, with
    // Plus in the two Reserved fields, and Top already includes it. The 0x2000 flag is set so that
    // a test can see a change clear it.
    int32_t AddRoofMember(Byte Kind, double Y, double Top, double Plus) {
        TRosuRec r{};
        r.Kind = Kind;
        r.Floor = 2;
        r.P1 = r.Q1 = {0, Y};
        r.P2 = r.Q2 = {100000, Y};
        r.Width = r.Depth = 10500;
        r.MaterialCode = 1;
        r.WidthCode = r.DepthCode = 105;
        r.Z1 = r.Z2 = Top;
        r.Reserved105 = r.Reserved113 = Plus;
        r.Flags = 0x2000;
        r.JointNo1 = r.JointNo2 = -1;
        const int32_t k = AddRosu(*H.Model, r, false);
        Show(H.Model->Rosu[k]);
        return k;
    }
    TScriptedRoofPanel Roof;
};

// A purlin 3000 mm above storey 2's base with a plus value of 50 mm: the
// page shows 250 mm above the 2F+2700 level and the plus apart; 300 mm,
// plus 80 mm and a 120 mm width moved 80 mm sideways come back as a stored
// top 308000 on both ends, its face reset onto the centre.
TEST_F(RoofMemberDetail, PurlinKeepsItsPlusValueApartFromTheTop) {
    const int32_t k = AddRoofMember(kKindMoya, 130000, 300000, 5000);
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 130000});
    ASSERT_FALSE(Roof.Calls.empty());
    EXPECT_EQ(Roof.Calls.back().Reader, "ReadMoyaInp");
    EXPECT_EQ(Roof.Calls.back().Call.Caption.rfind("母屋変更(", 0), 0u);
    Roof.QueueEdit<TRidgeInputValues>([this](TRidgeInputValues& v) {
        EXPECT_EQ(v.InputGridRec, Level);
        // The shown height is worked out from the probe and not read from a field: 300000 - 270000
        // - 5000 = 25000, so the plus value is taken off as well as the level.
        EXPECT_DOUBLE_EQ(RoofAdjustedHeight(Model(), v.ShownProbe, v.Section.Width), 25000);
        EXPECT_DOUBLE_EQ(v.Extra, 5000);
        EXPECT_DOUBLE_EQ(v.Section.Width, 10500);
        v.Section.Width = 12000;
        v.Section.WidthCode = 120;
        v.Extra = 8000;
        v.Top = 270000 + 30000 + 8000;  // level offset + height + plus, as the page gives it
        v.StartY = v.EndY = 8000;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    const TRosuRec r = H.Model->Rosu[k];
    EXPECT_DOUBLE_EQ(r.Z1, 308000);
    EXPECT_DOUBLE_EQ(r.Z2, 308000);
    EXPECT_DOUBLE_EQ(r.Reserved105, 8000);
    EXPECT_DOUBLE_EQ(r.Reserved113, 8000);
    EXPECT_DOUBLE_EQ(r.Width, 12000);
    EXPECT_EQ(+r.WidthCode, 120);
    EXPECT_EQ(+r.Flags & 0x2000u, 0u);
    const TPoint2D p1 = r.P1, q1 = r.Q1, q2 = r.Q2;
    EXPECT_DOUBLE_EQ(p1.Y, 138000);
    // 80 mm is beyond half of 120 mm: the face sits on the centre.
    EXPECT_DOUBLE_EQ(q1.Y, 138000);
    EXPECT_DOUBLE_EQ(q2.Y, 138000);
    // The page shows the new values again, the plus still apart.
    EXPECT_EQ(Roof.Calls.back().Call.Mode, cPanelModeShow);
    // The pointer form of any_cast gives null for another type and does not throw, so the
    // assertion after it reports a wrong page cleanly.
    const auto* shown = std::any_cast<TRidgeInputValues>(&Roof.Calls.back().Values);
    ASSERT_NE(shown, nullptr);
    EXPECT_DOUBLE_EQ(shown->Extra, 8000);
    // The stored top holds the plus value, and the page has to take it off again: 308000 - 270000
    // - 8000 = 30000. Otherwise the plus would be added once more each time the page is confirmed.
    EXPECT_DOUBLE_EQ(RoofAdjustedHeight(Model(), shown->ShownProbe, shown->Section.Width), 30000);
}

// A ridge's face line is its centre line, and its plus values are its own.
TEST_F(RoofMemberDetail, RidgeFaceFollowsItsCentreAndKeepsItsPlus) {
    const int32_t k = AddRoofMember(kKindMunagi, 130000, 300000, 0);
    TRosuRec r0 = H.Model->Rosu[k];
    // Set to 700 while the page returns 4000, so the test can see which one survives. For a ridge
    // the page's plus value must not reach the record.
    r0.Reserved105 = r0.Reserved113 = 700;  // a ridge's plus is not the page's
    r0.Q1 = {0, 132000};
    r0.Q2 = {100000, 132000};
    H.Model->Rosu[k] = r0;
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 130000});
    ASSERT_FALSE(Roof.Calls.empty());
    EXPECT_EQ(Roof.Calls.back().Reader, "ReadMuneInp");
    EXPECT_EQ(Roof.Calls.back().Call.Caption.rfind("棟木変更(", 0), 0u);
    Roof.QueueEdit<TRidgeInputValues>([](TRidgeInputValues& v) {
        v.Top = 270000 + 10000;
        v.StartY = v.EndY = 1000;
        v.Extra = 4000;
    });
    H.Confirm();
    const TRosuRec r = H.Model->Rosu[k];
    EXPECT_DOUBLE_EQ(r.Z1, 280000);
    EXPECT_DOUBLE_EQ(r.Reserved105, 700);
    const TPoint2D q1 = r.Q1, p1 = r.P1;
    EXPECT_DOUBLE_EQ(p1.Y, 131000);
    // The face started 2000 off the old centre and would be within half the width of the new one,
    // where a purlin keeps its face. A ridge always gets its centre line instead.
    EXPECT_DOUBLE_EQ(q1.Y, 131000);
}

// Moved along its line, the purlin's face 20 mm off the centre stays there.
TEST_F(RoofMemberDetail, PurlinFaceWithinHalfTheWidthIsProjected) {
    // The face is 2000 off the centre, less than half the width of 5250, so it is kept. It must
    // still follow the move along the line: its ends go to 2000 and 102000, level with the
    // purlin's own ends.
    const int32_t k = AddRoofMember(kKindMoya, 130000, 300000, 0);
    TRosuRec r0 = H.Model->Rosu[k];
    r0.Q1 = {0, 132000};
    r0.Q2 = {100000, 132000};
    H.Model->Rosu[k] = r0;
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 130000});
    Roof.QueueEdit<TRidgeInputValues>([](TRidgeInputValues& v) {
        v.Top = 300000;
        v.StartX = v.EndX = 2000;
    });
    H.Confirm();
    const TRosuRec r = H.Model->Rosu[k];
    const TPoint2D p1 = r.P1, p2 = r.P2, q1 = r.Q1, q2 = r.Q2;
    EXPECT_DOUBLE_EQ(p1.X, 2000);
    EXPECT_DOUBLE_EQ(p2.X, 102000);
    EXPECT_DOUBLE_EQ(q1.X, 2000);
    EXPECT_DOUBLE_EQ(q1.Y, 132000);
    EXPECT_DOUBLE_EQ(q2.X, 102000);
}

// Over a roof face the page's height refers to the face's eave line and
// still shows the purlin's own top above the level.
TEST_F(RoofMemberDetail, PurlinOverARoofFaceRefersToItsEaveLine) {
    H.ChangeFloor(2);
    TKetaInp1Values eave;
    eave.Name = "軒桁線";
    eave.SlopeNum = 400;
    eave.SlopeDen = 1000;
    Roof.Queue(eave);
    H.Start(cOpKeta_Inp, kKindKeta);
    H.Click({-50000, 0});
    H.Click({150000, 260000});
    // The two clicked corners of the rectangle give four eave lines, one for each side. They are
    // made visible next, before one of them is clicked at x = -50000 for the roof face.
    ASSERT_EQ(H.Model->Keta.Count(), 4);
    for (int32_t i = 1; i <= H.Model->Keta.Count(); ++i)
        H.Model->Keta[i].Flags = H.Model->Keta[i].Flags | kFlagDisplayed;
    H.Start(cOpRosu_Auto, kKindRoofFace);
    H.Click({-50000, 130000});
    TRosuInp1Values roof;
    roof.SlopeNum = 400;
    roof.SlopeDen = 1000;
    Roof.Queue(roof);
    H.Confirm();
    ASSERT_GT(H.Model->RoofFaces.Count(), 0);
    for (int32_t i = 1; i <= H.Model->RoofFaces.Count(); ++i)
        H.Model->RoofFaces[i].Flags = H.Model->RoofFaces[i].Flags | kFlagDisplayed;
    AddRoofMember(kKindMoya, 130000, 300000, 5000);
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 130000});
    ASSERT_FALSE(Roof.Calls.empty());
    EXPECT_EQ(Roof.Calls.back().Reader, "ReadMoyaInp");
    int32_t eaveRec = 0;
    double shown = 0;
    Roof.QueueEdit<TRidgeInputValues>([&](TRidgeInputValues& v) {
        // Taken while the page is being read, because the probe exists only in the page's values.
        // The test afterwards checks that it names an eave line.
        eaveRec = v.ShownProbe.KetaRec[0];
        shown = RoofAdjustedHeight(Model(), v.ShownProbe, v.Section.Width);
    });
    H.Confirm();
    EXPECT_GT(eaveRec, 0);
    // The same 250 mm as for the purlin without a roof. The height may be measured by way of the
    // eave line, but the figure for the user must not change.
    EXPECT_NEAR(shown, 25000, 1e-6);
}

TEST_F(RoofMemberDetail, ClosedRoofPageChangesNothing) {
    const int32_t k = AddRoofMember(kKindMoya, 130000, 300000, 5000);
    H.Start(cOpBeam_DtlA, 106);
    H.Click({50000, 130000});
    Roof.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_DOUBLE_EQ(H.Model->Rosu[k].Z1, 300000);
    EXPECT_EQ(H.Model->Rosu[k].Mark, 0);
}

}  // namespace

// ---- 横材変更 (bulk) ----

namespace {

class BulkMemberChange : public BeamLevelChange {
protected:
    // Beam B is made to differ from beam A in width, top and type, while depth and material stay
    // equal. The page then has both shared and mixed fields to show.
    BulkMemberChange() {
        TBeamRec b = H.Model->Beams[BeamB];
        b.Width = 12000;
        b.MatCode2 = 120;
        b.Z = 10000;
        b.BeamType = 4;
        H.Model->Beams[BeamB] = b;
    }
    void Pick(std::initializer_list<TPoint2D> Points) {
        // Starting the command belongs to the picking, so a test must call Pick once with all its
        // points; a second call would start the command over.
        H.Start(cOpBeam_DtlB, 106);
        for (const TPoint2D& p : Points) H.Click(p);
    }
};

// Known tells whether the selected members agree on a value, and Enabled whether the field applies
// to them. Only fields that are known when the page comes back are written, so the widths of 105
// and 120 mm and the type of beam B survive.
TEST_F(BulkMemberChange, PageShowsWhatTheMembersShareAndWritesOnlyWhatWasSet) {
    Pick({{50000, 20000}, {50000, 60000}});
    H.Panel.QueueEdit<TYokoChgValues>([this](TYokoChgValues& v) {
        EXPECT_EQ(v.LevelRecord, Level);
        EXPECT_TRUE(v.Height.Enabled && v.Height.Known);
        EXPECT_DOUBLE_EQ(+v.Height.Value, 24000);
        EXPECT_TRUE(v.Width.Enabled);
        EXPECT_FALSE(v.Width.Known);  // 105 and 120 mm
        EXPECT_FALSE(v.TopHeight.Known);
        EXPECT_TRUE(v.Kind.Enabled);
        EXPECT_FALSE(v.Kind.Known);
        EXPECT_FALSE(v.StartClearance.Enabled);
        // Only the top: the level of 2F+2700 itself.
        v.TopHeight.Known = true;
        // The top counts from the level, so 0 puts both beams at 270000 although they started at 0
        // and 10000.
        v.TopHeight.Value = 0;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadYokoChg");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, cBulkMemberCaption);
    const TBeamRec a = H.Model->Beams[BeamA], b = H.Model->Beams[BeamB];
    EXPECT_DOUBLE_EQ(a.Z, 270000);
    EXPECT_DOUBLE_EQ(b.Z, 270000);
    EXPECT_DOUBLE_EQ(a.Width, 10500);
    EXPECT_DOUBLE_EQ(b.Width, 12000);
    EXPECT_EQ(b.BeamType, 4);
    EXPECT_EQ(a.Mark, 0);
    EXPECT_EQ(b.Mark, 0);
}

// The tops differ, so that field comes up as not known and is left so. Both beams get the new
// depth, while their Z values of 0 and 10000 stay; a common top must not slip in with it.
TEST_F(BulkMemberChange, OnlyTheDepthKeepsEachHeight) {
    Pick({{50000, 20000}, {50000, 60000}});
    H.Panel.QueueEdit<TYokoChgValues>([](TYokoChgValues& v) {
        v.Height.Known = true;
        v.Height.Code = 300;
        v.Height.Value = 30000;
    });
    H.Confirm();
    const TBeamRec a = H.Model->Beams[BeamA], b = H.Model->Beams[BeamB];
    EXPECT_DOUBLE_EQ(a.Depth, 30000);
    EXPECT_DOUBLE_EQ(b.Depth, 30000);
    EXPECT_EQ(+b.MatCode3, 300);
    EXPECT_DOUBLE_EQ(a.Z, 0);
    EXPECT_DOUBLE_EQ(b.Z, 10000);
}

// A beam and a sill are selected together. The material goes to both, the type only to the beam,
// as the sill has none, and the type is known because a single beam supplies it.
TEST_F(BulkMemberChange, TheTypeGoesToBeamsOnly) {
    Pick({{50000, 20000}, {50000, 90000}});
    H.Panel.QueueEdit<TYokoChgValues>([](TYokoChgValues& v) {
        EXPECT_TRUE(v.Kind.Known);  // the one beam's type
        v.Kind.Code = 5;
        v.Material.Known = true;
        v.Material.Code = 7;
    });
    H.Confirm();
    EXPECT_EQ(H.Model->Beams[BeamA].BeamType, 5);
    EXPECT_EQ(+H.Model->Beams[BeamA].MatCode1, 7);
    EXPECT_EQ(+H.Model->Sills[Sill].MatCode1, 7);
    EXPECT_DOUBLE_EQ(H.Model->Sills[Sill].Z, 0);
}

// The mark of beam B goes out with its second click. Cancelling then clears beam A as well, so the
// next attempt begins with an empty selection.
TEST_F(BulkMemberChange, SecondClickUnselectsAndCancelClearsTheSelection) {
    Pick({{50000, 20000}, {50000, 60000}, {50000, 60000}});
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
    EXPECT_EQ(H.Model->Beams[BeamB].Mark, 0);
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 0);
    EXPECT_DOUBLE_EQ(H.Model->Beams[BeamA].Depth, 24000);
}

// With no member selected there is nothing to show as shared, so Confirm must not open the page at
// all.
TEST_F(BulkMemberChange, NothingSelectedShowsNoPage) {
    H.Start(cOpBeam_DtlB, 106);
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(H.Panel.Calls.empty());
}

// The box encloses the sill as well as the beams, and the sill is left out because it belongs to
// storey 1. The selection rule is the same as for the height command.
TEST_F(BulkMemberChange, ADragTakesOnlyTheCurrentStorey) {
    H.Start(cOpBeam_DtlB, 106);
    H.ChangeFloor(2);
    H.Drag({-10000, 10000}, {110000, 100000});
    EXPECT_EQ(H.Model->Beams[BeamA].Mark, 1);
    EXPECT_EQ(H.Model->Beams[BeamB].Mark, 1);
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);
}

}  // namespace

}  // namespace member_change_commands_test
