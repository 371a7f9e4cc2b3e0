// The member edit commands played through the command harness: divide,
// end stretch of lines, joining joist ledgers. Figures are worked by hand.

#include "commands/edits/member_edit_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"

namespace member_edit_commands_test {

namespace {

// Sets the displayed bit on a stored record without touching its other flags. The tests do this
// after each add and before any click meant to pick the record. It must be given the record in the
// model's table, since flagging a local copy changes nothing there.
template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

// Builds a beam in model units of a hundredth of a millimetre, so a Width of 10500 is 105 mm and
// gives the width code 10500 / 100 = 105. The offset line starts out equal to the centre line;
// tests that need them apart set it themselves. Both joint numbers are -1, the value the swap test
// expects at an end that has given its joint away.
TBeamRec Beam(const TPoint2D& A, const TPoint2D& B, double Width, Byte Floor) {
    TBeamRec b{};
    b.Line = b.Line2 = {A, B};
    b.Width = Width;
    b.Depth = 24000;
    b.Floor = Floor;
    b.MatCode1 = 1;
    b.MatCode2 = static_cast<Integer>(Width / 100);
    b.MatCode3 = 240;
    b.JointNo1 = b.JointNo2 = -1;
    return b;
}

// Wraps a typed distance as the page values a command reads. It has to be queued before the click
// that opens the page, because that click takes it at once.
TMoveAmountValues Amount(double A) {
    TMoveAmountValues v;
    v.Amount = A;
    return v;
}

// Shared base of the fixtures here. It owns a fresh harness and model for each test, so tables
// start anew, but loops inside one test must reset records and recorded calls themselves.
class MemberEdit : public ::testing::Test {
protected:
    MemberEdit() : H(1600, 1200, -20000, -20000) {
        H.Core.SetGridDivision(0);
        // Level heights in hundredths of a millimetre: index 2 holds 290000, or 2900 mm, the level
        // on which the floor 2 beams of these tests lie.
        H.Model->LevelHeights = {0, 0, 290000, 580000, 580000, 580000, 580000};
    }
    // Adds a beam, marks it displayed and returns its index in the beam table. Table indices count
    // from 1, so the first beam added to an empty model is 1.
    int32_t AddShownBeam(const TBeamRec& b) {
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        Show(H.Model->Beams[k]);
        return k;
    }
    // Looks through every call recorded so far, not just the last one. A loop that runs a command
    // several times must call ClearRecords before each run, or an earlier success would answer for
    // a later refusal.
    bool Changed() const {
        for (const auto& c : H.Calls)
            if (c.Result == crModelChanged) return true;
        return false;
    }
    TCommandHarness H;
};

// ---- divide ----

class MemberDivide : public MemberEdit {
protected:
    // A 3640 mm beam along y = 0 divided at a typed distance from its
    // west end, measured towards the east.
    void DivideAt(double Distance) {
        // Call this once per test: it adds its own beam, and the tests then count the beams in the
        // model.
        AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2));
        H.Start(cOpBeam_Divi, kKindBeam);
        H.Click({100000, 0});      // pick
        // The click is 30 mm west of the beam, yet the expected figures are measured from x = 0,
        // so the base point is taken at the beam's end and not at the cursor.
        H.Click({-3000, 0});       // base point: the west end
        // The distance is queued before the third click because that click both fixes the
        // direction and makes the command read the page.
        H.Panel.Queue(Amount(Distance));
        H.Click({50000, 0});       // towards the east end
    }
    // Copies the centre lines in table order, so out[0] is the beam at index 1. After a division
    // the test reads the shortened original there and the new piece behind it.
    std::vector<TSegment2D> Lines() {
        std::vector<TSegment2D> out;
        for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) out.push_back(H.Model->Beams[i].Line);
        return out;
    }
};

TEST_F(MemberDivide, InTheMiddleGivesTwoBeamsOfHalfTheLength) {
    // Half of 364000 is 182000. The first record keeps the west half and the second holds the east
    // half, both still running from west to east.
    DivideAt(182000);
    ASSERT_TRUE(Changed());
    const auto l = Lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].P1.X, 0, 1e-6);
    EXPECT_NEAR(l[0].P2.X, 182000, 1e-6);
    EXPECT_NEAR(l[1].P1.X, 182000, 1e-6);
    EXPECT_NEAR(l[1].P2.X, 364000, 1e-6);
}

TEST_F(MemberDivide, APieceUnderTenMillimetresIsDeleted) {
    // 800 units are 8 mm, so the west piece falls under the 10 mm limit and only 364000 - 800 =
    // 363200 remains.
    DivideAt(800);
    ASSERT_TRUE(Changed());
    const auto l = Lines();
    ASSERT_EQ(l.size(), 1u);
    // The length and the larger x are checked instead of P1 and P2, so the test does not depend on
    // which way the remaining beam runs.
    EXPECT_NEAR(std::hypot(l[0].P2.X - l[0].P1.X, l[0].P2.Y - l[0].P1.Y), 363200, 1e-6);
    EXPECT_NEAR(std::max(l[0].P1.X, l[0].P2.X), 364000, 1e-6);
}

TEST_F(MemberDivide, WithinAMillimetreOfAnEndIsRefused) {
    // 50 units are half a millimetre from the west end. Unlike the 8 mm case, which divides and
    // drops the short piece, this leaves the beam whole and shows a message.
    DivideAt(50);
    EXPECT_FALSE(Changed());
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cDivideAtEndMessage);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(H.Step().Step, 2);  // the direction stays chosen for another try
}

TEST_F(MemberDivide, TheDirectionFollowsTheCursorsSideOfTheBasePoint) {
    AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2));
    H.Start(cOpBeam_Divi, kKindBeam);
    H.Click({100000, 0});
    H.Click({100000, 0});            // base at 1000 mm
    H.Panel.Queue(Amount(30000));
    // The cursor is west of the base at 100000, so the distance is subtracted: 100000 - 30000 =
    // 70000. The base point lies inside the beam here, which leaves both directions open.
    H.Click({20000, 0});             // westwards: divides at 700 mm
    ASSERT_TRUE(Changed());
    EXPECT_NEAR(H.Model->Beams[1].Line.P2.X, 70000, 1e-6);
}

TEST_F(MemberDivide, AWallIsNotDividedAndSaysSo) {
    TWallRec w{};
    w.P1 = {0, 0};
    w.P2 = {364000, 0};
    w.Thickness = 12000;
    w.FloorLo = 1;
    w.FloorHi = 2;
    std::array<TPoint2D, 0> none{};
    const int32_t k = AddWall(Model(), w, 0, true, none);
    Show(H.Model->Walls[k]);
    H.Start(cOpWall_Divi, kKindWall);
    // The pick alone brings the refusal. No base point or distance is asked for, and the command
    // is back at step 0, ready for another pick.
    H.Click({100000, 0});
    EXPECT_FALSE(Changed());
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cWallNotDividedMessage);
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->Walls.Count(), 1);
}

// ---- end stretch of lines ----

class LineEdge : public MemberEdit {};

// The sign of the amount follows the axis and not the end: a positive figure moves either end
// towards +X or +Y. In the first case the end at y = 0 is the second point, and 30000 takes it to
// y = 30000, which shortens the line from 200000 to 170000.
TEST_F(LineEdge, AStripFoundationEndMovesAlongTheCanonicalDirection) {
    struct TCase {
        TPoint2D P1, P2, Click;
        double Amount;
        TSegment2D Expected;
    };
    const std::vector<TCase> cases = {
        // The Y line runs canonically towards +Y whichever way it was entered.
        {{0, 200000}, {0, 0}, {0, 1000}, 30000, {{0, 200000}, {0, 30000}}},
        {{0, 0}, {0, 200000}, {0, 1000}, 30000, {{0, 30000}, {0, 200000}}},
        // Along X: the left end moved +500 mm shortens, the right one lengthens.
        {{0, 0}, {100000, 0}, {1000, 0}, 50000, {{50000, 0}, {100000, 0}}},
        {{0, 0}, {100000, 0}, {99000, 0}, 50000, {{0, 0}, {150000, 0}}},
    };
    for (const TCase& c : cases) {
        // The table is emptied for each case so that the click can only find the line of that
        // case.
        H.Model->NunoKiso.Clear();
        TNunoKisoRec f{};
        f.Line = {c.P1, c.P2};
        f.Width = 15000;
        const int32_t k = AddNunoKiso(*H.Model, f);
        Show(H.Model->NunoKiso[k]);
        H.ClearRecords();
        H.Start(cOpFund_Edge);
        // This command needs a single click. The click picks the line, chooses the nearer end and
        // reads the amount, so the amount must already be queued.
        H.Panel.Queue(Amount(c.Amount));
        H.Click(c.Click);
        ASSERT_TRUE(Changed());
        const TNunoKisoRec r = H.Model->NunoKiso[k];
        EXPECT_NEAR(r.Line.P1.X, c.Expected.P1.X, 1e-6);
        EXPECT_NEAR(r.Line.P1.Y, c.Expected.P1.Y, 1e-6);
        EXPECT_NEAR(r.Line.P2.X, c.Expected.P2.X, 1e-6);
        EXPECT_NEAR(r.Line.P2.Y, c.Expected.P2.Y, 1e-6);
        // The mark has to be clear once the command is done, so the line is not left looking
        // picked.
        EXPECT_EQ(r.Mark, 0);
    }
}

TEST_F(LineEdge, ALengthUnderTenMillimetresIsIgnored) {
    TNunoKisoRec f{};
    f.Line = {{0, 0}, {100000, 0}};
    const int32_t k = AddNunoKiso(Model(), f);
    Show(H.Model->NunoKiso[k]);
    H.Start(cOpFund_Edge);
    // The start would move to 99100 and leave 100000 - 99100 = 900 units, which is under the limit
    // of 1000. The line stays as it was and the command returns to step 0 without being started
    // again.
    H.Panel.Queue(Amount(99100));  // 9 mm left
    H.Click({1000, 0});
    EXPECT_FALSE(Changed());
    EXPECT_NEAR(H.Model->NunoKiso[k].Line.P1.X, 0, 1e-9);
    EXPECT_EQ(H.Step().Step, 0);
    // At 110000 the moved start has passed the fixed end at 100000, so the line now runs backwards
    // over 10000 units. The limit is on the distance between the ends, whichever way round they
    // lie, and this is long enough to be written.
    H.Panel.Queue(Amount(110000));  // past the other end by 10 mm: written
    H.Click({1000, 0});
    ASSERT_TRUE(Changed());
    EXPECT_NEAR(H.Model->NunoKiso[k].Line.P1.X, 110000, 1e-6);
}

TEST_F(LineEdge, AJoistLedgerTakesTheMoveOfItsPage) {
    TJoistLedgerRec l{};
    l.Line = {{0, 0}, {182000, 0}};
    l.Width = 4500;
    l.Floor = 2;
    const int32_t k = AddJoistLedger(Model(), l);
    Show(H.Model->JoistLedgers[k]);
    H.Start(cOpHang_Edge, kKindJoistLedger);
    // This page is prefilled by the command, so the test edits the values it is given instead of
    // queueing its own. The length shown is the whole ledger, 182000, and the move of -20000 takes
    // the right end, nearest the click, to 162000.
    H.Panel.QueueEdit<THangerEdgeValues>([](THangerEdgeValues& v) {
        EXPECT_NEAR(v.MemberLength, 182000, 1e-6);
        v.Move = -20000;
    });
    H.Click({180000, 0});
    ASSERT_TRUE(Changed());
    EXPECT_NEAR(H.Model->JoistLedgers[k].Line.P2.X, 162000, 1e-6);
}

// ---- joist ledger joining ----

class HangerConnect : public MemberEdit {
protected:
    // Adds a displayed ledger with chosen joint numbers. The depth follows from the code, 45
    // giving 4500 units or 45 mm, so that a different code also means a different section.
    int32_t Ledger(const TPoint2D& A, const TPoint2D& B, Integer J1, Integer J2, Integer DepthCode = 45) {
        TJoistLedgerRec l{};
        l.Line = {A, B};
        l.Width = 4500;
        l.Depth = DepthCode * 100;
        l.MatCode1 = 1, l.MatCode2 = 45, l.MatCode3 = DepthCode;
        l.Floor = 1;
        l.Z = 20000;
        const int32_t k = AddJoistLedger(*H.Model, l);
        // The joints and the displayed flag are set on a copy of the stored record and written
        // back together, so the table ends up with exactly the numbers the test gave.
        TJoistLedgerRec r = H.Model->JoistLedgers[k];
        r.JointNo1 = J1, r.JointNo2 = J2;
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->JoistLedgers[k] = r;
        return k;
    }
};

TEST_F(HangerConnect, TwoLedgersInLineBecomeOne) {
    const int32_t a = Ledger({0, 0}, {182000, 0}, 11, 12);
    Ledger({182000, 0}, {364000, 0}, 21, 22);
    H.Start(cOpHang_Conn, kKindJoistLedger);
    // One click on the point where the ledgers meet picks both of them. The command then waits at
    // step 1, and nothing is joined until Confirm.
    H.Click({182000, 0});
    EXPECT_EQ(H.Step().Step, 1);
    H.Confirm();
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->JoistLedgers.Count(), 1);
    // The first ledger's record survives and is turned round: it starts at the second's far end,
    // 364000, and ends at its own old start, 0. Each joint stays with its place, so 22 and 11
    // remain while 12 and 21, at the vanished meeting point, are gone.
    const TJoistLedgerRec r = H.Model->JoistLedgers[a];
    const TSegment2D line = r.Line;
    const Integer j1 = r.JointNo1, j2 = r.JointNo2;
    EXPECT_EQ(line.P1.X, 364000);
    EXPECT_EQ(line.P1.Y, 0);
    EXPECT_EQ(line.P2.X, 0);
    EXPECT_EQ(j1, 22);  // the second's end joint
    EXPECT_EQ(j2, 11);  // the first's former start joint
    EXPECT_EQ(r.Mark, 0);
}

TEST_F(HangerConnect, OtherDepthsRightAnglesAndGapsAreNotJoined) {
    struct TCase {
        TPoint2D B1, B2;
        Integer Depth;
    };
    const std::vector<TCase> cases = {
        {{182000, 0}, {364000, 0}, 60},   // another depth code
        {{182000, 0}, {182000, 182000}, 45},  // at a right angle
        {{182100, 0}, {364000, 0}, 45},   // 1 mm apart
    };
    for (const TCase& c : cases) {
        // Each case starts from two new ledgers, and the recorded calls are cleared too, so that
        // Changed speaks for this pair alone.
        H.Model->JoistLedgers.Clear();
        Ledger({0, 0}, {182000, 0}, 1, 2);
        Ledger(c.B1, c.B2, 3, 4, c.Depth);
        H.ClearRecords();
        H.Start(cOpHang_Conn, kKindJoistLedger);
        H.Click({182000, 0});
        H.Confirm();
        EXPECT_FALSE(Changed());
        EXPECT_EQ(H.Model->JoistLedgers.Count(), 2);
    }
    // 0.99 mm apart still joins.
    H.Model->JoistLedgers.Clear();
    Ledger({0, 0}, {182000, 0}, 1, 2);
    // The gap is 182099 - 182000 = 99 units, just under the 100 units that the case above shows to
    // be refused. Together the two fix the limit at less than 1 mm.
    Ledger({182099, 0}, {364000, 0}, 3, 4);
    H.ClearRecords();
    H.Start(cOpHang_Conn, kKindJoistLedger);
    H.Click({182000, 0});
    H.Confirm();
    EXPECT_TRUE(Changed());
    EXPECT_EQ(H.Model->JoistLedgers.Count(), 1);
}

TEST_F(HangerConnect, ARightClickGivesUpThePair) {
    Ledger({0, 0}, {182000, 0}, 1, 2);
    Ledger({182000, 0}, {364000, 0}, 3, 4);
    H.Start(cOpHang_Conn, kKindJoistLedger);
    H.Click({182000, 0});
    // The click marks the picked ledger before anything is confirmed. Giving up must clear the
    // marks on both, and the later Confirm must then find no pair to join.
    EXPECT_EQ(H.Model->JoistLedgers[1].Mark, 1);
    H.RightClick({182000, 0});
    EXPECT_EQ(H.Model->JoistLedgers[1].Mark, 0);
    EXPECT_EQ(H.Model->JoistLedgers[2].Mark, 0);
    H.Confirm();
    EXPECT_FALSE(Changed());
}

}  // namespace

namespace {

// ---- through member swap ----

class MemberSwap : public MemberEdit {
protected:
    // An L corner of two 120 mm beams: B along y = 0 runs 60 mm past the
    // crossing of the centre lines, A along x = 0 stops at B's inner face.
    MemberSwap() {
        // Half of a 120 mm beam is 6000 units. B therefore starts at -6000, level with A's outer
        // face, and A starts at 6000, on B's inner face. The tests rely on these ends, so changing
        // the width means changing both.
        B = AddShownBeam(Beam({-6000, 0}, {364000, 0}, 12000, 2));
        A = AddShownBeam(Beam({0, 6000}, {0, 364000}, 12000, 2));
    }
    TSegment2D LineOf(int32_t K) { return H.Model->Beams[K].Line; }
    int32_t A = 0, B = 0;
};

TEST_F(MemberSwap, AtAnLCornerTheStoppingBeamRunsPastAndTheOtherStopsAtItsFace) {
    for (const TPoint2D click : {TPoint2D{0, 30000}, TPoint2D{30000, 0}}) {
        TBeamRec b = H.Model->Beams[B], a = H.Model->Beams[A];
        // The swap rewrites both beams, so the corner is laid out again before the second click is
        // tried. Without this the second pass would start from swapped beams.
        b.Line = b.Line2 = {{-6000, 0}, {364000, 0}};
        a.Line = a.Line2 = {{0, 6000}, {0, 364000}};
        H.Model->Beams[B] = b;
        H.Model->Beams[A] = a;
        H.ClearRecords();
        H.Start(cOpBeam_Swap, kKindBeam);
        H.Click(click);  // either beam: the roles come from the partner search
        ASSERT_TRUE(Changed());
        const TSegment2D la = LineOf(A), lb = LineOf(B);
        // The two ends trade roles at the crossing: A's start goes from 6000 to -6000 and B's from
        // -6000 to 6000. The far ends at 364000 must not move.
        EXPECT_NEAR(la.P1.Y, -6000, 1e-6);  // 60 mm past the crossing
        EXPECT_NEAR(la.P2.Y, 364000, 1e-6);
        EXPECT_NEAR(lb.P1.X, 6000, 1e-6);  // 60 mm before it, at A's face
        EXPECT_NEAR(lb.P2.X, 364000, 1e-6);
        const TSegment2D oa = H.Model->Beams[A].Line2;
        EXPECT_NEAR(oa.P1.Y, -6000, 1e-6);  // the offset line follows
    }
}

TEST_F(MemberSwap, AJointAtTheStoppingEndMovesToTheOtherBeam) {
    TBeamRec a = H.Model->Beams[A];
    // The joint number, the end code and the flag bit 0x10 are set together at A's corner end. All
    // three have to arrive at B's corner end, and A is left with -1 and the bit cleared, so the
    // joint is moved and not copied.
    a.JointNo1 = 7;
    a.EndCode1 = 3;
    a.Flags = a.Flags | 0x10;
    H.Model->Beams[A] = a;
    H.Start(cOpBeam_Swap, kKindBeam);
    H.Click({0, 30000});
    ASSERT_TRUE(Changed());
    const TBeamRec ra = H.Model->Beams[A], rb = H.Model->Beams[B];
    const Integer ja = ra.JointNo1, jb = rb.JointNo1;
    EXPECT_EQ(ja, -1);
    EXPECT_EQ(jb, 7);
    EXPECT_EQ(rb.EndCode1, 3);
    EXPECT_EQ(ra.Flags & 0x10u, 0u);
    EXPECT_EQ(rb.Flags & 0x10u, 0x10u);
}

// Each case breaks one condition of the swap while B stays as the fixture laid it. The command may
// pick a beam, but it must then find no partner and leave the model unchanged.
TEST_F(MemberSwap, CrossingsFarEndsAndObliqueMembersAreLeftAlone) {
    struct TCase {
        TSegment2D ALine;
    };
    const std::vector<TCase> cases = {
        {{{0, -50000}, {0, 364000}}},     // the two cross
        {{{0, 25000}, {0, 364000}}},      // A's end 250 mm from the crossing
        {{{0, 6000}, {100000, 364000}}},  // not at a right angle
    };
    for (const TCase& c : cases) {
        TBeamRec a = H.Model->Beams[A];
        a.Line = a.Line2 = c.ALine;
        H.Model->Beams[A] = a;
        H.ClearRecords();
        H.Start(cOpBeam_Swap, kKindBeam);
        const TPoint2D& p = c.ALine.P1;
        const TPoint2D& q = c.ALine.P2;
        // The point a fifth of the way along A is on A and clear of B in every case. In the first
        // it is y = -50000 + 0.2 x 414000 = 32800, well away from the crossing at 0.
        H.Click({p.X + (q.X - p.X) * 0.2, p.Y + (q.Y - p.Y) * 0.2});  // on A
        // This shows that the click did pick a beam. Without it a click that hit nothing would
        // also leave the model unchanged, and the test would pass for the wrong reason.
        EXPECT_FALSE(H.CallsOf(ceIndexPicked).empty());
        EXPECT_FALSE(Changed());
        EXPECT_NEAR(LineOf(B).P1.X, -6000, 1e-6);
    }
}

}  // namespace

namespace {

// ---- offsets ----

class MemberOffset : public MemberEdit {
protected:
    // Makes floor 2 the current floor, where the beams and joists of these tests lie.
    MemberOffset() { H.ChangeFloor(2); }
};

TEST_F(MemberOffset, ABeamOffsetToTheNegativeSideIsAParallelBeamOfTheSameSection) {
    const int32_t k = AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2));
    H.Start(cOpBeam_Ofs, kKindBeam);
    H.Click({100000, 0});
    // The pointer is moved before the page opens because its side of the beam decides the sign of
    // the distance: south gives 0 - 91000 = -91000.
    H.Move({100000, -50000});  // the pointer's side: -1, to the south
    bool defaults = false;
    // The page comes filled with the source beam's section. What it shows is kept in a variable
    // and checked after the click, so a page that never opened also fails the test.
    H.Panel.QueueEdit<TMemberOffsetValues>([&](TMemberOffsetValues& v) {
        defaults = v.Member.Width == 10500 && v.Member.WidthCode == 105;
        v.Distance = 91000;
    });
    H.Click({100000, -50000});
    ASSERT_TRUE(Changed());
    EXPECT_TRUE(defaults);
    ASSERT_EQ(H.Model->Beams.Count(), 2);
    const TBeamRec n = H.Model->Beams[2];
    const TSegment2D l = n.Line;
    EXPECT_NEAR(l.P1.X, 0, 1e-6);
    EXPECT_NEAR(l.P1.Y, -91000, 1e-6);
    EXPECT_NEAR(l.P2.X, 364000, 1e-6);
    EXPECT_NEAR(l.P2.Y, -91000, 1e-6);
    const double w = n.Width, d = n.Depth;
    const Integer code = n.MatCode2;
    EXPECT_EQ(w, 10500);
    EXPECT_EQ(d, 24000);
    EXPECT_EQ(code, 105);
    EXPECT_EQ(H.Model->Beams[k].Mark, 0);
}

TEST_F(MemberOffset, AJoistOffsetWithinHalfTheSummedWidthsIsRefused) {
    TJoistRec j{};
    j.Line = {{0, 0}, {364000, 0}};
    j.Width = 3000;
    j.Depth = 4500;
    j.Z = 20000;
    j.Floor = 2;
    j.MatCode1 = 1, j.MatCode2 = 30, j.MatCode3 = 45;
    const int32_t k = AddJoist(Model(), j);
    Show(H.Model->Joists[k]);
    struct TCase {
        double Distance;
        int32_t Joists;
    };
    // Two joists 30 mm wide just touch at (3000 + 3000) / 2 = 3000 units between centres. 2999
    // would overlap and is refused, while exactly 3000 is allowed. The refused pass adds nothing,
    // so the second still starts with one joist.
    for (const TCase c : {TCase{2999, 1}, TCase{3000, 2}}) {  // 29.99 mm, 30 mm
        H.ClearRecords();
        H.Start(cOpJist_Ofs, kKindJoist);
        H.Click({100000, 0});
        H.Panel.QueueEdit<TJoistOffsetValues>([&](TJoistOffsetValues& v) { v.Distance = c.Distance; });
        H.Click({100000, 20000});
        EXPECT_EQ(H.Model->Joists.Count(), c.Joists) << c.Distance;
        EXPECT_EQ(Changed(), c.Joists == 2) << c.Distance;
    }
    const TSegment2D l = H.Model->Joists[2].Line;
    EXPECT_NEAR(l.P1.Y, 3000, 1e-6);
}

TEST_F(MemberOffset, AJoistMovedOntoAnotherIsRefusedAndElseMoves) {
    // The joists are 45 mm wide but only 40 mm apart, so they overlap from the start. Adding them
    // straight to the model does not go through the command's overlap check.
    for (double y : {0.0, 4000.0}) {
        TJoistRec j{};
        j.Line = {{0, y}, {182000, y}};
        j.Width = 4500;
        j.Depth = 4500;
        j.Z = 20000;
        j.Floor = 2;
        Show(H.Model->Joists[AddJoist(*H.Model, j)]);
    }
    H.Start(cOpJist_Ofmv, kKindJoist);
    H.Click({100000, -500});
    H.Panel.Queue(Amount(30000));
    H.Click({100000, -20000});  // 300 mm south: free
    ASSERT_TRUE(Changed());
    EXPECT_NEAR(H.Model->Joists[1].Line.P1.Y, -30000, 1e-6);
    H.ClearRecords();
    // The second joist goes from 4000 to 5000. The first now lies at -30000, so its old place at 0
    // no longer counts against the move.
    H.Click({100000, 4000});
    H.Panel.Queue(Amount(1000));
    H.Click({100000, 20000});  // 10 mm north of the first joist's old place is fine
    EXPECT_TRUE(Changed());
    H.ClearRecords();
    H.Click({100000, 5000});
    // 5000 - 35000 = -30000, exactly where the first joist was put, so the move is refused.
    H.Panel.Queue(Amount(35000));
    H.Click({100000, -20000});  // onto the moved joist at -300 mm
    EXPECT_FALSE(Changed());
}

TEST_F(MemberOffset, AVerticalTemporaryLineGivesAnXPositionOnTheTickedStoreys) {
    // The mask has the bit of the current pattern set. Masking the pattern with 31 keeps the shift
    // within the 32 bits of the value.
    AddAxisLine(Model(), "", 2, 0, 1u << (H.Core.GetCurrentPattern() & 31u), 50000, {50000, -100000}, {50000, 300000});
    H.Start(cOpTmpl_Ofs);
    H.ChangeFloor(2);
    H.Start(cOpTmpl_Ofs);
    H.Click({50000, 0});
    H.Panel.QueueEdit<TTempOffsetValues>([](TTempOffsetValues& v) {
        v.Distance = 91000;
        // Storeys is indexed from 0, so entry 0 is storey 1. The current storey 2 gets its line
        // without being ticked, which makes two new records.
        v.Storeys[0] = true;  // storey 1 besides the current one
    });
    H.Click({60000, 0});
    ASSERT_TRUE(Changed());
    int added = 0;
    // Counting starts at 2 to skip the source line. Each new record must lie at 50000 + 91000 =
    // 141000, on the side where the last click fell.
    for (int32_t i = 2; i <= H.Model->AxisLines.Count(); ++i) {
        const TAxisLineRec a = H.Model->AxisLines[i];
        EXPECT_EQ(a.Direction, 0);
        const double c = a.Coord;
        EXPECT_NEAR(c, 141000, 1e-6);
        ++added;
    }
    EXPECT_EQ(added, 2);
}

}  // namespace

namespace {

// ---- end stretch and trim of members ----

class MemberEdge : public MemberEdit {
protected:
    MemberEdge() {
        TBeamRec b = Beam({0, 0}, {364000, 0}, 10500, 2);
        // The offset line lies half the beam's width, 10500 / 2 = 5250, to the north. With the two
        // lines apart the tests can tell whether a stretch moves both.
        b.Line2 = {{0, 5250}, {364000, 5250}};
        K = AddShownBeam(b);
    }
    int32_t K = 0;
};

TEST_F(MemberEdge, AFarEndPulledBackShortensTheCentreAndOffsetLines) {
    struct TCase {
        TPoint2D Click;
        double Amount, End;
    };
    // Clicked at 2730 mm; clicked at the old end with -910 mm typed.
    for (const TCase& c : std::vector<TCase>{{{273000, 0}, 0, 273000}, {{364000, 0}, -91000, 273000}}) {
        TBeamRec b = H.Model->Beams[K];
        b.Line = {{0, 0}, {364000, 0}};
        b.Line2 = {{0, 5250}, {364000, 5250}};
        H.Model->Beams[K] = b;
        H.ClearRecords();
        H.Start(cOpBeam_Edge, kKindBeam);
        H.Click({340000, 0});  // nearer the second end
        H.Panel.Queue(Amount(c.Amount));
        H.Click(c.Click);
        ASSERT_TRUE(Changed());
        const TBeamRec r = H.Model->Beams[K];
        const TSegment2D l = r.Line, o = r.Line2;
        // Length is held in millimetres while the coordinates are in hundredths of one, so 273000
        // must read as 2730. A stretch has to update it along with the lines.
        const double len = r.Length;
        EXPECT_NEAR(l.P1.X, 0, 1e-6);
        EXPECT_NEAR(l.P2.X, c.End, 1e-6);
        EXPECT_NEAR(o.P2.X, c.End, 1e-6);
        EXPECT_NEAR(o.P2.Y, 5250, 1e-6);
        EXPECT_NEAR(len, 2730, 1e-9);
        EXPECT_EQ(r.Mark, 0);
    }
}

TEST_F(MemberEdge, AnEndMovedOntoTheFixedEndIsRefused) {
    H.Start(cOpBeam_Edge, kKindBeam);
    H.Click({20000, 0});  // the first end moves
    // For the first end outwards is west, so -20000 goes east: 344000 + 20000 = 364000, which is
    // the fixed end. The length would be zero, so the command refuses, stays at step 1 and keeps
    // the beam.
    H.Panel.Queue(Amount(-20000));
    H.Click({344000, 0});  // 3440 mm, then 200 mm on: the other end
    EXPECT_FALSE(Changed());
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cEdgeZeroLengthMessage);
    EXPECT_EQ(H.Step().Step, 1);
    const TSegment2D l = H.Model->Beams[K].Line;
    EXPECT_NEAR(l.P1.X, 0, 1e-6);
}

}  // namespace

namespace {

// ---- beam-pair bolts, dowels and point load adjustments ----

class MemberBolts : public MemberDivide {
protected:
    MemberBolts() { AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2)); }
    // Picks the beam, takes the base at 1000 mm and points east.
    void PointEast(TOpeType Op) {
        // Clearing the records here lets a test call this again in a loop and read only the calls
        // and messages of the new run.
        H.ClearRecords();
        H.Start(Op);
        H.Click({100000, 0});
        // The click is 20 mm off the centre line, but the base counts as x = 100000 on the beam.
        // The direction itself comes from the test's own next click further east, made after the
        // page has been queued.
        H.Click({100000, 2000});
    }
};

TEST_F(MemberBolts, ABeamPairBoltBeyondTheEndIsRefusedAndOnTheEndsOutlineAccepted) {
    struct TCase {
        double Move;
        bool Placed;
    };
    // From the base at 100000 a move of 264000 lands on the beam's end at 364000 and is accepted.
    // 264100 is 1 mm beyond it and is refused, so the end itself counts as part of the beam.
    for (const TCase c : {TCase{264100, false}, TCase{264000, true}}) {
        PointEast(cOpBBolt_Inp);
        H.Panel.QueueEdit<TBBoltInpValues>([&](TBBoltInpValues& v) {
            v.Move = c.Move;
            v.HeightA = 1000, v.HeightB = 2000;
            v.Counterbore = 2;
        });
        H.Click({200000, 0});
        EXPECT_EQ(Changed(), c.Placed) << c.Move;
        if (!c.Placed) {
            ASSERT_EQ(H.Messages().size(), 1u);
            EXPECT_EQ(H.Messages()[0], "横架材内に指示した点がないので入力できません。");
        }
    }
    ASSERT_EQ(H.Model->Bolts.Count(), 1);
    const TBoltRec b = H.Model->Bolts[1];
    const double x = b.X, y = b.Y;
    EXPECT_NEAR(x, 364000, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_EQ(b.Side, 3);  // the counterbore on the far side
    EXPECT_EQ(b.Code, 31);
}

TEST_F(MemberBolts, DowelsOnBothFacesShareOneBoltNumber) {
    PointEast(cOpDabo_Inp);
    H.Panel.QueueEdit<TDowelValues>([](TDowelValues& v) {
        v.Move = 50000;
        v.Top = v.Bottom = true;
        v.TopDepth = 1500, v.BottomDepth = 2000;
    });
    H.Click({200000, 0});
    ASSERT_TRUE(Changed());
    // The two faces give two records, side 0 for the top and side 1 for the bottom. The shared
    // bolt number is what ties them together as one dowel position, here at 100000 + 50000 =
    // 150000.
    ASSERT_EQ(H.Model->Bolts.Count(), 2);
    const TBoltRec a = H.Model->Bolts[1], b = H.Model->Bolts[2];
    const Integer na = a.BoltNo, nb = b.BoltNo;
    EXPECT_EQ(na, nb);
    EXPECT_EQ(a.Side, 0);
    EXPECT_EQ(b.Side, 1);
    EXPECT_EQ(a.Code, 44);
    const double x = a.X;
    EXPECT_NEAR(x, 150000, 1e-6);
}

TEST_F(MemberBolts, ASingleMemberBoltWhereOneStandsIsRefused) {
    // Both passes aim at x = 150000. The first places the bolt, the second finds it there and only
    // reports the duplicate, so the table still holds one.
    for (int i = 0; i < 2; ++i) {
        PointEast(cOpBBolt_InpUD);
        H.Panel.QueueEdit<TBBoltInpValues>([](TBBoltInpValues& v) { v.Move = 50000; });
        H.Click({200000, 0});
        EXPECT_EQ(Changed(), i == 0);
    }
    EXPECT_EQ(H.Model->Bolts.Count(), 1);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "重複するため入力できません。");
}

}  // namespace

namespace {

TEST_F(LineEdge, ATemporaryLineGrowsOutwardsAtEitherEndAndGridPositionsStay) {
    const Cardinal pattern = 1u << (H.Core.GetCurrentPattern() & 31u);
    struct TCase {
        TPoint2D Click;
        TSegment2D Expected;
    };
    // A positive amount lengthens the line at whichever end is clicked: 100000 becomes 150000 at
    // the right, 0 becomes -50000 at the left. This differs from strip foundations, where the sign
    // follows the axis.
    for (const TCase& c : std::vector<TCase>{{{99000, 0}, {{0, 0}, {150000, 0}}},
                                             {{1000, 0}, {{-50000, 0}, {100000, 0}}}}) {
        H.Model->AxisLines.Clear();
        const int32_t k = AddAxisLine(*H.Model, "", 1, 2, pattern, 0, {0, 0}, {100000, 0});
        H.ClearRecords();
        H.Start(cOpTmpl_Edge);
        H.Panel.Queue(Amount(50000));
        H.Click(c.Click);
        ASSERT_TRUE(Changed());
        const TAxisLineRec a = H.Model->AxisLines[k];
        EXPECT_NEAR(a.P1.X, c.Expected.P1.X, 1e-6);
        EXPECT_NEAR(a.P2.X, c.Expected.P2.X, 1e-6);
        EXPECT_EQ(a.Status, 0);
    }
    // An X grid position near the click is not a temporary line record.
    H.Model->AxisLines.Clear();
    TAxisPosRec x{};
    x.Coord = 300000;
    H.Model->AxisPosX.Append(x);
    H.ClearRecords();
    H.Start(cOpTmpl_Edge);
    H.Panel.Queue(Amount(50000));
    H.Click({300000, 50000});
    EXPECT_FALSE(Changed());
    // The queued amount is still waiting, which shows that the click picked nothing and the
    // command never got as far as reading its page.
    EXPECT_EQ(H.Panel.Pending(), 1);
}

}  // namespace

namespace {

TEST_F(MemberOffset, ABoltChangeMovesItAcrossItsHostAndSetsTheCounterbore) {
    const int32_t k = AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2));
    // The bolt names its host by an offset for the kind of element plus the beam's ID. The table
    // index k would not do in its place.
    const Integer host = OfsBaseValue(kBaseBeam) + H.Model->Beams[k].ID;
    const std::array<Double, 6> v{0, 0, 0, -1, 0, 0};
    AddBolt(Model(), 1, host, 0, 31, v, {100000, 0});
    Show(H.Model->Bolts[1]);
    struct TCase {
        double Move;
        double Y;
        bool Refused;
    };
    // 20 mm north lies inside the 105 mm beam; another 100 mm does not.
    for (const TCase c : {TCase{2000, 2000, false}, TCase{10000, 2000, true}}) {
        H.ClearRecords();
        H.Start(cOpBBolt_Chg);
        H.Click({100000, c.Y - 2000 + 100});
        H.Panel.QueueEdit<TBBoltInpValues>([&](TBBoltInpValues& p) {
            p.Move = c.Move;
            p.Counterbore = c.Refused ? 2 : 1;
        });
        H.Click({100000, 4000});  // the north side
        // The model changes even when the move is refused, because the side is written either way.
        // The refusal shows only in the message and the unchanged y.
        ASSERT_TRUE(Changed());
        const TBoltRec b = H.Model->Bolts[1];
        const double y = b.Y, bored = b.Params[2];
        EXPECT_NEAR(y, c.Y, 1e-6);
        EXPECT_EQ(b.Side, c.Refused ? 1 : 0);  // the side changes either way
        EXPECT_EQ(bored, 1.0);
        EXPECT_EQ(H.Messages().size(), c.Refused ? 1u : 0u);
    }
    EXPECT_EQ(H.Messages()[0], "横架材内に指示した点がないので移動できません。");
}

// A joint file another program wrote can hold a doubled-beam bolt's side
// byte above 3 or a counterbore flag neither 0 nor 1. 抱かせ梁変更 passes
// such a bolt to its page as a counterbore no button carries (255), and OK
// without a button chosen keeps the side and the flag as stored; a button
// chosen sets them as it does for any bolt. Before, the flag became 0 and
// the side the page's reading of it.
TEST_F(MemberOffset, ABoltChangeKeepsAStoredCounterboreNoButtonCarries) {
    const int32_t k = AddShownBeam(Beam({0, 0}, {364000, 0}, 10500, 2));
    const Integer host = OfsBaseValue(kBaseBeam) + H.Model->Beams[k].ID;
    const std::array<Double, 6> v{0, 0, 0, -1, 0, 0};
    AddBolt(Model(), 1, host, 0, 31, v, {100000, 0});
    struct TCase {
        Byte Side;
        double Flag;
        int Shown;  // the counterbore the page is given
        int Chosen;  // -1: none chosen
        Byte SideAfter;
        double FlagAfter;
    };
    const TCase cases[] = {
        // Listed: single-beam side 1 bored is the page's third button.
        {1, 1.0, 2, -1, 1, 1.0},
        {0, 0.5, 255, -1, 0, 0.5},
        {1, 2.0, 255, -1, 1, 2.0},
        {4, 1.0, 255, -1, 4, 1.0},
        {4, 1.0, 255, -1, 4, 1.0},  // twice
        {255, 0.0, 255, -1, 255, 0.0},
        // A button chosen: single side 0 bored; doubled なし is side 2.
        {0, 0.5, 255, 1, 0, 1.0},
        {4, 1.0, 255, 0, 2, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(int{c.Side}) + " " + std::to_string(c.Flag) + " chosen " + std::to_string(c.Chosen));
        // Side, flag and position are reset from the table for each row, so no row depends on what
        // the one before it stored. Putting the bolt back at y = 0 also keeps it under the fixed
        // click.
        TBoltRec b = H.Model->Bolts[1];
        b.Side = c.Side;
        b.Params.set(2, c.Flag);
        b.X = 100000, b.Y = 0;
        H.Model->Bolts[1] = b;
        Show(H.Model->Bolts[1]);
        H.ClearRecords();
        H.Start(cOpBBolt_Chg);
        H.Click({100000, 100});
        // No row expects -2, so a page that never opened cannot pass as one that showed the right
        // counterbore.
        int shown = -2;
        H.Panel.QueueEdit<TBBoltInpValues>([&](TBBoltInpValues& p) {
            shown = p.Counterbore;
            // With -1 the page is accepted untouched, so the 255 goes back to the command as it
            // came, and the stored side and flag have to survive it.
            if (c.Chosen >= 0) p.Counterbore = static_cast<uint8_t>(c.Chosen);
        });
        H.Click({100000, 4000});
        ASSERT_TRUE(Changed());
        EXPECT_EQ(shown, c.Shown);
        const TBoltRec a = H.Model->Bolts[1];
        const double flag = a.Params[2];
        EXPECT_EQ(int{a.Side}, int{c.SideAfter});
        EXPECT_EQ(flag, c.FlagAfter);
    }
}

}  // namespace

namespace {

TEST_F(MemberBolts, ALoadAdjustmentAtTheSamePointIsReplacedAndElsewhereAdded) {
    struct TCase {
        double X, Value;
        int32_t Count;
    };
    // The rows build on each other and the list is not cleared between them. The first adds a
    // value, the second replaces 500 with 800 at the same point, and the third adds another
    // elsewhere.
    for (const TCase c : {TCase{100000, 500, 1}, TCase{100000, 800, 1}, TCase{200000, 300, 2}}) {
        H.ClearRecords();
        H.Start(cOpAdjstPos_Inp);
        H.Click({c.X, 0});
        TLoadAdjustValues page;
        page.Value = c.Value;
        H.Panel.Queue(page);
        H.Click({c.X, 0});
        ASSERT_TRUE(Changed());
        const TList_AdjstPos& l = H.Model->Lists.AdjstPos;
        ASSERT_EQ(l.Count(), c.Count);
        // This list counts from 0, unlike the model's tables, so the latest entry is at Count - 1.
        EXPECT_EQ(l.GetItem(c.Count - 1).Value, c.Value);
        EXPECT_NEAR(l.GetItem(c.Count - 1).Pos.X, c.X, 1e-6);
    }
}

// ---- wall junction swap ----

TEST_F(MemberEdit, AtAWallCornerTheThroughWallIsSwapped) {
    auto wall = [&](const TPoint2D& A, const TPoint2D& B) {
        TWallRec w{};
        w.P1 = A, w.P2 = B;
        w.Thickness = 12000;
        w.FloorLo = 1, w.FloorHi = 2;
        std::array<TPoint2D, 0> none{};
        const int32_t k = AddWall(Model(), w, 0, true, none);
        Show(H.Model->Walls[k]);
        return k;
    };
    // The same corner as for the beams: half the 120 mm thickness is 6000, so b runs past the
    // crossing to -6000 and a stops at 6000.
    const int32_t b = wall({-6000, 0}, {364000, 0});
    const int32_t a = wall({0, 6000}, {0, 364000});
    H.Start(cOpWall_Swap, kKindWall);
    H.Click({0, 30000});
    ASSERT_TRUE(Changed());
    const TWallRec wa = H.Model->Walls[a], wb = H.Model->Walls[b];
    const double a1 = wa.P1.Y, a2 = wa.P2.Y, b1 = wb.P1.X, b2 = wb.P2.X;
    // The smaller coordinate is taken as the corner end, so the result does not depend on the
    // direction in which a wall is stored.
    const double ay = std::min(a1, a2), bx = std::min(b1, b2);
    EXPECT_NEAR(ay, -6000, 1e-6);
    EXPECT_NEAR(bx, 6000, 1e-6);
}

}  // namespace

namespace {

// The head is raised to the beam's top and then refitted with the other
// marked columns, which seats it under the beam it now carries.
TEST_F(MemberEdge, AColumnWhoseHeadLiesInTheSweptDepthIsRefittedToTheBeam) {
    TColmRec c{};
    // The column stands at x = 400000, beyond the beam's old end at 364000. Stretching the beam to
    // 410000 covers it, as its east face is at 400000 + 5250 = 405250.
    c.Pos = {400000, 0};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1, c.FloorHi = 2;
    c.Z2 = -10000;  // 100 mm below the beam's top, within its 240 mm depth
    c.JointNo1 = c.JointNo2 = -1;
    const int32_t k = AddColm(Model(), c, false);
    Show(H.Model->Columns[k]);
    H.Start(cOpBeam_Edge, kKindBeam);
    H.Click({340000, 0});
    H.Panel.Queue(Amount(0));
    H.Click({410000, 0});  // over the column
    ASSERT_TRUE(Changed());
    const TColmRec r = H.Model->Columns[k];
    const double head = r.Z2;
    EXPECT_NEAR(head, -24000, 1e-6);  // the underside of the 240 mm beam at storey 2's level
    const TSegment2D l = H.Model->Beams[K].Line;
    EXPECT_NEAR(l.P2.X, 410000, 1e-6);
}

}  // namespace

namespace {

TEST_F(MemberOffset, ALedgerAlongABeamLiesAgainstItsFaceOnThePointersSide) {
    const int32_t k = AddShownBeam(Beam({0, 0}, {364000, 0}, 12000, 2));
    struct TCase {
        double Clearance;
        int32_t Ledgers;
    };
    // A clearance eating the whole beam leaves nothing, yet lets the beam go.
    for (const TCase c : {TCase{0, 1}, TCase{200000, 1}}) {
        H.ClearRecords();
        H.Start(cOpHang_Inp, kKindBeam);
        H.Click({100000, 0});
        H.Panel.QueueEdit<TJoistInputValues>([&](TJoistInputValues& v) {
            // The codes 45 and 90 match the sizes 4500 and 9000. The 4500 is the ledger's width,
            // and its half, 2250, added to half the beam, 6000, gives the expected 8250.
            v.Member = {1, 45, 90, 4500, 9000};
            v.Top = 290000;
            v.Clearance = c.Clearance;
        });
        H.Click({100000, 3000});  // north
        EXPECT_TRUE(Changed());
        EXPECT_EQ(H.Model->JoistLedgers.Count(), c.Ledgers);
        EXPECT_EQ(H.Model->Beams[k].Mark, 0);
    }
    const TSegment2D l = H.Model->JoistLedgers[1].Line;
    EXPECT_NEAR(l.P1.Y, 8250, 1e-6);  // half the beam and half the ledger
    EXPECT_NEAR(std::fabs(l.P2.X - l.P1.X), 364000, 1e-6);
}

}  // namespace

namespace {

// A rising beam of plan length 4000 mm climbing 3000 mm: 2500 mm typed
// along the slope divides it 2000 mm from the base point in plan.
TEST_F(MemberDivide, ARisingBeamIsDividedAtTheSlopeLengthsPlanProjection) {
    TRosuRec r{};
    r.Kind = kKindNoboriBari;
    r.Floor = 2;
    r.P1 = r.Q1 = {0, 0};
    r.P2 = r.Q2 = {400000, 0};
    r.Width = 10500;
    r.Depth = 18000;
    r.Z1 = 0;
    r.Z2 = 300000;
    r.JointNo1 = r.JointNo2 = -1;
    const int32_t k = AddRosu(Model(), r, false);
    Show(H.Model->Rosu[k]);
    H.Start(cOpClim_DivA);
    H.Click({100000, 0});
    H.Click({-3000, 0});
    // The slope length is the root of 400000 squared plus 300000 squared, 500000. The typed 250000
    // is half of that, so the division falls at half the plan length, 200000.
    H.Panel.Queue(Amount(250000));
    H.Click({50000, 0});
    ASSERT_TRUE(Changed());
    ASSERT_EQ(H.Model->Rosu.Count(), 2);
    const TRosuRec a = H.Model->Rosu[k];
    const double x = a.P2.X;
    EXPECT_NEAR(x, 200000, 1e-3);
}

}  // namespace

namespace {

TEST_F(MemberEdit, ARidgeEndMovesOnlyWithTheRoofEngine) {
    TRosuRec r{};
    r.Kind = kKindMunagi;
    r.Floor = 2;
    r.P1 = r.Q1 = {0, 0};
    r.P2 = r.Q2 = {364000, 0};
    r.Width = r.Depth = 12000;
    r.Z1 = r.Z2 = 100000;
    r.JointNo1 = r.JointNo2 = -1;
    const int32_t k = AddRosu(Model(), r, false);
    Show(H.Model->Rosu[k]);
    // One whole run of the stretch, used without and with the engine. It clears the records first
    // so that the message and the change belong to the run just made.
    auto stretch = [&] {
        H.ClearRecords();
        H.Start(cOpBeam_EdgA);
        H.Click({340000, 0});
        H.Panel.Queue(Amount(0));
        H.Click({273000, 0});
    };
    // This run needs the engine to be absent. The ridge must keep its end at 364000 and one
    // message must be shown.
    stretch();
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Messages().size(), 1u);
    TRosuRec now = H.Model->Rosu[k];
    double x = now.P2.X;
    EXPECT_NEAR(x, 364000, 1e-6);
    InstallRoofPlacementEngine();
    stretch();
    // The engine is installed outside the fixture's harness, so it is removed as soon as the run
    // is over. Left in place, it would still be there for later tests that expect none.
    RemoveRoofPlacementEngine();
    EXPECT_TRUE(Changed());
    now = H.Model->Rosu[k];
    x = now.P2.X;
    const double len = now.Length;
    EXPECT_NEAR(x, 273000, 1e-6);
    EXPECT_NEAR(len, 2730, 1e-9);
}

}  // namespace

}  // namespace member_edit_commands_test
