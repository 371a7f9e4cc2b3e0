// Column head join rules: passing through the beams on the head and locking
// it, joining them again, and refusing beams that differ.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/columns/column_edit_commands.h"
#include "model/tables/element_bases.h"
#include "model/tables/strip_plates.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace column_join_rule_test {

namespace {

constexpr double kLevel2 = 273000;

// The command's last non-zero result for one click on the member at the origin.
uint8_t LastResultOfClick(TCommandHarness& H, TOpeType Op) {
    // Marked before the start, so results given on starting the command count too. They are read
    // before the Escape, which ends the command so that the next call begins afresh.
    const size_t from = H.Calls.size();
    H.Start(Op);
    H.Click({100, 100});
    uint8_t last = 0;
    for (uint8_t r : H.ResultsSince(from))
        if (r != 0) last = r;
    H.Escape();
    return last;
}

// A 105 mm storey column at the origin, head on storey 2.
class ColumnJoinRuleTest : public ::testing::Test {
protected:
    // Levels are indexed by storey: the head's level is LevelHeights[2], 273000 (2,730 mm), and Z2
    // is counted from there. The tests address this column as record 1.
    ColumnJoinRuleTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, kLevel2, 546000, 546000, 546000, 546000};
        TColmRec c{};
        c.ColmType = 1;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        const int32_t i = AddColm(*H.Model, c, false);
        TColmRec r = H.Model->Columns[i];
        r.Flags = kFlagDisplayed;
        H.Model->Columns[i] = r;
    }
    // Adds a beam 105 mm wide with its top at the level of storey 2, so its bottom is at minus its
    // depth. A test that needs another width rewrites the stored record, whose number is returned.
    int32_t Beam(const TPoint2D& A, const TPoint2D& B, double Depth) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = Depth;
        b.Z = 0;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        b.Length = std::hypot(B.X - A.X, B.Y - A.Y);
        return AddBeam(*H.Model, b, 0, 0);
    }
    // 255 locks the head and 0 leaves it free. Z2 has to fit the beams the test has placed: -10500
    // puts the head under a 105 mm beam, 0 carries it through to the beam's top.
    void SetHead(Byte Lock, double Z2) {
        TColmRec c = H.Model->Columns[1];
        c.HeadFlag = Lock;
        c.Z2 = Z2;
        H.Model->Columns[1] = c;
    }
    uint8_t Switch(TOpeType Op = cOpColm_WinLose) {
        return LastResultOfClick(H, Op);
    }
    // Beam lines, sorted by their start.
    std::vector<TSegment2D> Beams() {
        std::vector<TSegment2D> out;
        for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) out.push_back(H.Model->Beams[i].Line);
        // Cutting and joining can leave the records in another order, so they are sorted before
        // the tests compare them by position.
        std::sort(out.begin(), out.end(), [](const TSegment2D& a, const TSegment2D& b) { return a.P1.X < b.P1.X; });
        return out;
    }

    TCommandHarness H;
};

// The two runs undo each other. The first cuts the beam at -5250 and 5250, half of the column's
// 10500 to each side, lifts the head from -10500 to 0 and locks it; the second joins the halves
// and puts head and lock back.
TEST_F(ColumnJoinRuleTest, TwiceRestoresTheLockAndTheBeam) {
    Beam({-182000, 0}, {182000, 0}, 10500);
    SetHead(0, -10500);  // under the beam

    EXPECT_EQ(Switch(), 2);
    TColmRec c = H.Model->Columns[1];
    EXPECT_EQ(+c.HeadFlag, 255);
    EXPECT_NEAR(+c.Z2, 0, 1e-6);  // through to the beam's top
    std::vector<TSegment2D> b = Beams();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0].P1.X, -182000, 1e-6);
    EXPECT_NEAR(b[0].P2.X, -5250, 1e-6);
    EXPECT_NEAR(b[1].P1.X, 5250, 1e-6);
    EXPECT_NEAR(b[1].P2.X, 182000, 1e-6);

    EXPECT_EQ(Switch(), 2);
    c = H.Model->Columns[1];
    EXPECT_EQ(+c.HeadFlag, 0);
    EXPECT_NEAR(+c.Z2, -10500, 1e-6);  // at the beam's bottom again
    b = Beams();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].P1.X, -182000, 1e-6);
    EXPECT_NEAR(b[0].P2.X, 182000, 1e-6);
    EXPECT_NEAR(b[0].P1.Y, 0, 1e-6);
}

// A locked head with a beam on one face only: the beam is carried across
// the column by the column's 105 mm face (its end from 5,250 to −5,250) and
// the head goes down under it, unlocked.
TEST_F(ColumnJoinRuleTest, ALockedHeadWithOneBeamCarriesItAcrossTheColumn) {
    Beam({5250, 0}, {182000, 0}, 10500);
    SetHead(255, 0);
    EXPECT_EQ(Switch(), 2);
    EXPECT_TRUE(H.Messages().empty()) << H.Messages().front();
    const TColmRec c = H.Model->Columns[1];
    EXPECT_EQ(+c.HeadFlag, 0);
    EXPECT_NEAR(+c.Z2, -10500, 1e-6);
    const std::vector<TSegment2D> b = Beams();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].P1.X, -5250, 1e-6);
    EXPECT_NEAR(b[0].P2.X, 182000, 1e-6);
}

TEST_F(ColumnJoinRuleTest, StackedBeamsAreAllPassedThrough) {
    Beam({-182000, 0}, {182000, 0}, 10500);
    TBeamRec top{};
    top.Floor = 2;
    top.Width = 10500;
    top.Depth = 12000;
    // With a depth of 12000 its bottom comes to 0, the top of the lower beam. The head has to go
    // up through both, to 12000, and each beam is cut in two, which makes four records.
    top.Z = 12000;  // resting on the first
    top.JointNo1 = top.JointNo2 = -1;
    top.Line = {{0, -91000}, {0, 91000}};
    top.Length = 182000;
    AddBeam(Model(), top, 0, 0);
    SetHead(0, -10500);
    EXPECT_EQ(Switch(), 2);
    EXPECT_NEAR(+H.Model->Columns[1].Z2, 12000, 1e-6);
    EXPECT_EQ(H.Model->Beams.Count(), 4);
}

// At the foot the switch works on Z1 and the sill. The sill's top is at the foot's level and it is
// 10500 deep, so passing through it puts Z1 at -10500; the second run joins the two halves again.
TEST_F(ColumnJoinRuleTest, FootPriorityCutsTheSillItStandsOnAndJoinsItAgain) {
    TSillRec sill{};
    sill.Width = sill.Depth = 10500;
    sill.JointNo1 = sill.JointNo2 = -1;
    sill.Line = {{-182000, 0}, {182000, 0}};
    sill.Length = 364000;
    AddSill(Model(), sill);
    Beam({-182000, 0}, {182000, 0}, 10500);
    SetHead(0, -10500);

    EXPECT_EQ(Switch(cOpColmSpriorChg), 2);
    EXPECT_NEAR(+H.Model->Columns[1].Z1, -10500, 1e-6);  // through to the sill's bottom
    ASSERT_EQ(H.Model->Sills.Count(), 2);
    EXPECT_EQ(H.Model->Beams.Count(), 1);  // the head is untouched

    EXPECT_EQ(Switch(cOpColmSpriorChg), 2);
    EXPECT_NEAR(+H.Model->Columns[1].Z1, 0, 1e-6);  // on the sill's top again
    ASSERT_EQ(H.Model->Sills.Count(), 1);
    const TSillRec s = H.Model->Sills[1];
    EXPECT_NEAR(s.Line.P1.X, -182000, 1e-6);
    EXPECT_NEAR(s.Line.P2.X, 182000, 1e-6);
}

TEST_F(ColumnJoinRuleTest, HeadPriorityPassesThroughTheBeamPicked) {
    Beam({-182000, 0}, {182000, 0}, 10500);
    SetHead(0, -10500);
    EXPECT_EQ(Switch(cOpColmEpriorChg), 2);
    EXPECT_NEAR(+H.Model->Columns[1].Z2, 0, 1e-6);
    EXPECT_EQ(+H.Model->Columns[1].HeadFlag, 0);  // a priority change leaves the lock alone
    EXPECT_EQ(H.Model->Beams.Count(), 2);
}

// A through column of storeys 1 to 3 (levels 0, 2730, 5460 mm, head at
// 8190 mm) with a foot joint.
class ColumnDivideTest : public ColumnJoinRuleTest {
protected:
    // The base fixture has already added the column as record 1, and this rewrites it: type 0 is a
    // through column, type 1 a storey column. The head's level is now LevelHeights[4], 819000.
    // Joint 77 and the flag 0x10 go together, and the division test follows both.
    ColumnDivideTest() {
        H.Model->LevelHeights = {0, 0, 273000, 546000, 819000, 819000, 819000};
        TColmRec c = H.Model->Columns[1];
        c.ColmType = 0;
        c.FloorHi = 4;
        c.Z2 = 0;
        c.JointNo1 = 77;
        c.Flags = c.Flags | 0x10;
        c.Name = "C7";
        H.Model->Columns[1] = c;
    }
    // Looks for the column whose foot stands at the absolute height Foot, the level of its lower
    // storey plus Z1; null when there is none. The result points into Pieces, a copy that the next
    // call writes again, so it does not follow later changes to the model. Record numbers up to 7
    // fit.
    const TColmRec* Piece(double Foot) {
        for (int32_t i = 1; i <= H.Model->Columns.Count(); ++i) {
            Pieces[i] = H.Model->Columns[i];
            const TColmRec& c = Pieces[i];
            if (std::fabs(H.Model->LevelHeights[c.FloorLo] + c.Z1 - Foot) < 1e-6) return &Pieces[i];
        }
        return nullptr;
    }
    TColmRec Pieces[8];
};

TEST_F(ColumnDivideTest, AThroughColumnDividesIntoThreeStoreyColumnsAndTheBottomKeepsTheFootJoint) {
    EXPECT_EQ(Switch(cOpColm_DivComp), 2);
    ASSERT_EQ(H.Model->Columns.Count(), 3);
    struct TCase {
        double Foot;
        int Lo, Hi;
        double Z1, Z2;
        int Joint;
    };
    // The cuts fall on the storey levels, so each piece has Z1 and Z2 at 0. The foot joint and its
    // flag stay on the piece at 0; the two above get -1.
    for (const TCase& k : {TCase{0, 1, 2, 0, 0, 77}, TCase{273000, 2, 3, 0, 0, -1}, TCase{546000, 3, 4, 0, 0, -1}}) {
        const TColmRec* c = Piece(k.Foot);
        ASSERT_NE(c, nullptr) << k.Foot;
        EXPECT_EQ(+c->ColmType, 1);
        EXPECT_EQ(+c->FloorLo, k.Lo);
        EXPECT_EQ(+c->FloorHi, k.Hi);
        EXPECT_NEAR(+c->Z1, k.Z1, 1e-6);
        EXPECT_NEAR(+c->Z2, k.Z2, 1e-6);
        EXPECT_EQ(+c->JointNo1, k.Joint);
        EXPECT_EQ((c->Flags & 0x10) != 0, k.Joint == 77) << k.Foot;
        EXPECT_DOUBLE_EQ(+c->Width, 10500);
    }
}

// The pieces stand on the same point in plan, so the top one is hidden to keep it out of the
// click. The command then joins storeys 1 to 2 and 2 to 3 into a through column 1 to 3, which
// takes over the lower piece's foot joint.
TEST_F(ColumnDivideTest, TheBottomStoreyColumnComposesWithTheOneOnIt) {
    ASSERT_EQ(Switch(cOpColm_DivComp), 2);
    ASSERT_EQ(H.Model->Columns.Count(), 3);
    TColmRec hidden = H.Model->Columns[1];  // the top piece, out of the pick
    hidden.Flags = hidden.Flags & ~kFlagDisplayed;
    H.Model->Columns[1] = hidden;
    EXPECT_EQ(Switch(cOpColm_DivComp), 2);
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    const TColmRec* c = Piece(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(+c->ColmType, 0);
    EXPECT_EQ(+c->FloorLo, 1);
    EXPECT_EQ(+c->FloorHi, 3);
    EXPECT_EQ(+c->JointNo1, 77);
}

// The column's type decides what is tried: type 0 is divided, which needs a storey level between
// foot and head, and type 1 is joined to the column on it. Messages pile up over the tries, so the
// last one is read.
TEST_F(ColumnDivideTest, NothingToDivideOrComposeIsSaid) {
    TColmRec c = H.Model->Columns[1];
    c.FloorHi = 2;  // one storey only
    H.Model->Columns[1] = c;
    EXPECT_EQ(Switch(cOpColm_DivComp), 0);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "階高で分割できません");
    c.ColmType = 1;
    H.Model->Columns[1] = c;
    EXPECT_EQ(Switch(cOpColm_DivComp), 0);
    EXPECT_EQ(H.Messages().back(), "上柱が無い為結合できません");
    // One standing 1 mm off is not the column above.
    TColmRec u = c;
    u.FloorLo = 2;
    u.FloorHi = 3;
    u.Pos = {100, 0};
    const int32_t i = AddColm(*H.Model, u, false);
    TColmRec r = H.Model->Columns[i];
    r.Flags = kFlagDisplayed;
    H.Model->Columns[i] = r;
    EXPECT_EQ(Switch(cOpColm_DivComp), 0);
    EXPECT_EQ(H.Messages().back(), "上柱が無い為結合できません");
    EXPECT_EQ(H.Model->Columns.Count(), 2);
}

struct TLockedEnd {
    TOpeType Op;
    const char* Text;
};

class ColumnLockedEndTest : public ColumnJoinRuleTest, public ::testing::WithParamInterface<TLockedEnd> {};

TEST_P(ColumnLockedEndTest, APriorityChangeOnALockedEndIsRefused) {
    Beam({-182000, 0}, {182000, 0}, 10500);
    SetHead(0, -10500);
    TColmRec c = H.Model->Columns[1];
    // Each end has its own lock, HeadFlag for the head and PostByte131 for the foot. The change is
    // refused for the end it would work on, with the column and the beam left as they were.
    if (GetParam().Op == cOpColmEpriorChg) c.HeadFlag = 255;
    else c.PostByte131 = 255;
    H.Model->Columns[1] = c;
    EXPECT_EQ(Switch(GetParam().Op), 0);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), GetParam().Text);
    EXPECT_EQ(H.Model->Beams.Count(), 1);
    EXPECT_NEAR(+H.Model->Columns[1].Z2, -10500, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ends, ColumnLockedEndTest,
                         ::testing::Values(TLockedEnd{cOpColmSpriorChg, "柱脚ロックの材は変更できません"},
                                           TLockedEnd{cOpColmEpriorChg, "柱頭ロックの材は変更できません"}));

TEST_F(ColumnJoinRuleTest, OfFourBeamsTheDeeperPairIsJoinedAndTheOthersEndAtItsFaces) {
    for (const TPoint2D& far : {TPoint2D{-182000, 0}, TPoint2D{182000, 0}}) {
        const int32_t x = Beam(far, {far.X < 0 ? -5250.0 : 5250.0, 0}, 12000);
        TBeamRec b = H.Model->Beams[x];
        b.Width = 9000;
        H.Model->Beams[x] = b;
    }
    Beam({0, -182000}, {0, -5250}, 10500);
    Beam({0, 182000}, {0, 5250}, 10500);
    SetHead(255, 0);

    EXPECT_EQ(Switch(), 2);
    EXPECT_NEAR(+H.Model->Columns[1].Z2, -12000, 1e-6);
    EXPECT_EQ(+H.Model->Columns[1].HeadFlag, 0);
    // Four beams become three. The deeper pair is now one from -182000 to 182000, with the head
    // under it at -12000. The other two are lengthened from the column's face at 5250 to the
    // joined beam's face, 9000 / 2 = 4500 from the centre.
    ASSERT_EQ(H.Model->Beams.Count(), 3);
    int joined = 0;
    for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) {
        const TBeamRec b = H.Model->Beams[i];
        if (b.Depth == 12000) {
            ++joined;
            EXPECT_NEAR(std::fabs(b.Line.P2.X - b.Line.P1.X), 364000, 1e-6);
        } else {
            EXPECT_NEAR(std::fabs(b.Line.P2.Y), 4500, 1e-6);  // half the 90 mm beam from the centre
        }
    }
    EXPECT_EQ(joined, 1);
}

// Each case changes one of the three values and keeps the other two as on the first beam (10500,
// 10500, 0), so the refusal comes from that one difference.
struct TRefusal {
    const char* What;
    double Depth, Width, OffsetY;
};

class ColumnJoinRefusalTest : public ColumnJoinRuleTest, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(ColumnJoinRefusalTest, OppositeBeamsThatDifferAreRefusedAndNothingChanges) {
    const TRefusal& r = GetParam();
    Beam({-182000, 0}, {-5250, 0}, 10500);
    const int32_t other = Beam({5250, r.OffsetY}, {182000, r.OffsetY}, r.Depth);
    TBeamRec o = H.Model->Beams[other];
    o.Width = r.Width;
    H.Model->Beams[other] = o;
    Beam({0, 5250}, {0, 182000}, 10500);  // a side beam that a join would trim
    SetHead(255, 0);
    // Taken once all beams and the head are set. The comparison covers the side beam too: a
    // refusal must not leave it trimmed for a join that did not happen.
    const std::vector<TSegment2D> before = Beams();
    const TColmRec cb = H.Model->Columns[1];

    EXPECT_EQ(Switch(), 0) << r.What;
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "梁成・梁幅・芯ズレ違いの為結合できません");
    const TColmRec ca = H.Model->Columns[1];
    EXPECT_EQ(+ca.HeadFlag, 255);
    EXPECT_DOUBLE_EQ(+ca.Z2, +cb.Z2);
    const std::vector<TSegment2D> after = Beams();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_DOUBLE_EQ(after[i].P1.X, before[i].P1.X);
        EXPECT_DOUBLE_EQ(after[i].P1.Y, before[i].P1.Y);
        EXPECT_DOUBLE_EQ(after[i].P2.X, before[i].P2.X);
        EXPECT_DOUBLE_EQ(after[i].P2.Y, before[i].P2.Y);
    }
}

INSTANTIATE_TEST_SUITE_P(Differences, ColumnJoinRefusalTest,
                         ::testing::Values(TRefusal{"depth 105 and 120", 12000, 10500, 0},
                                           TRefusal{"width 105 and 120", 10500, 12000, 0},
                                           TRefusal{"offset 10 mm", 10500, 10500, 1000}));

// What was joined at the end of a side beam goes when the beam is brought to
// the face of the joined one: its end bolts, its strip plate and its end code.
TEST_F(ColumnJoinRuleTest, ASideBeamTrimmedToTheJoinedOneLosesWhatWasJoinedAtThatEnd) {
    Beam({-182000, 0}, {-5250, 0}, 10500);
    Beam({5250, 0}, {182000, 0}, 10500);
    const int32_t side = Beam({0, -182000}, {0, -5250}, 10500);
    TBeamRec b = H.Model->Beams[side];
    b.EndCode2 = 3;
    H.Model->Beams[side] = b;
    // Made from the beam's ID and not from its record number, so it still finds the beam's
    // attachments after the join has taken a record out of the table.
    const Integer address = OfsAddress(kBaseBeam, b.ID);
    TShikuEndRec bolts{};
    bolts.Member = address;
    // Ends are counted from 0 here: 1 is the P2 end, the one at the column that gets trimmed, and
    // matches EndCode2.
    bolts.End = 1;
    AddShikuEnd(Model(), bolts);
    OpenTanzakuList().Clear();
    const Integer masters[3] = {-1, -1, -1};
    const Double heights[3] = {0, 0, 0};
    const Byte faces[3] = {0, 0, 0};
    OpenTanzakuList().Add(address, 1, OfsAddress(kBaseBeam, H.Model->Beams[1].ID), 1, 1, masters, heights, faces, faces);
    SetHead(255, 0);

    EXPECT_EQ(Switch(), 2);
    ASSERT_EQ(H.Model->Beams.Count(), 2);
    int32_t trimmed = 0;
    // Joining the other two takes a record away and can shift the numbers, so the side beam is
    // found again by its ID.
    for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i)
        if (H.Model->Beams[i].ID == b.ID) trimmed = i;
    ASSERT_GT(trimmed, 0);
    const TBeamRec t = H.Model->Beams[trimmed];
    EXPECT_NEAR(+t.Line.P2.Y, -5250, 1e-6);  // at the joined beam's face
    EXPECT_EQ(+t.EndCode2, -1);
    // The two searches report nothing found differently: the bolts by 0, the plates by a negative
    // index.
    EXPECT_EQ(FindShikuEnd(Model(), address, 1), 0);
    EXPECT_LT(OpenTanzakuList().IndexOfMemberEnd(address, 1), 0);
    OpenTanzakuList().Clear();
}

// A 90 mm roof strut standing on storey 3 with its head under a purlin
// 105 mm deep whose bottom is 1500 mm above that level.
class StrutJoinRuleTest : public ::testing::Test {
protected:
    // Heights are counted from the level of storey 3. The purlin's top at 160500 less its depth of
    // 10500 gives 150000, which is where the strut's head is, so the two touch before the first
    // command.
    StrutJoinRuleTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, kLevel2, 546000, 546000, 546000, 546000};
        TTukaRec t{};
        t.Width = t.Depth = 9000;
        t.Floor1 = t.Floor2 = 3;
        t.Z2 = t.SavedZ2 = 150000;
        t.JointNo1 = t.JointNo2 = -1;
        t.HardwareBits2 = 0x7;
        t.Flags = kFlagDisplayed;
        t.ID = 1;
        H.Model->Tuka.Append(t);
        TRosuRec r{};
        r.ID = 1;
        r.Kind = kKindMoya;
        r.Floor = 3;
        r.P1 = r.Q1 = {-182000, 0};
        r.P2 = r.Q2 = {182000, 0};
        r.Width = r.Depth = 10500;
        r.Z1 = r.Z2 = 160500;
        r.Length = 364000;
        r.Flags = kFlagDisplayed;
        r.JointNo1 = r.JointNo2 = -1;
        AddRosu(*H.Model, r, false);
    }
    uint8_t Run(TOpeType Op) {
        return LastResultOfClick(H, Op);
    }
    TCommandHarness H;
};

// Passing through also clears two of the three hardware bits, leaving 0x2. The purlin is cut at
// half of the strut's 9000 to each side, and the second run makes one purlin of 364000 again.
TEST_F(StrutJoinRuleTest, TheHeadOfARoofStrutPassesThroughThePurlinAndIsJoinedUnderItAgain) {
    EXPECT_EQ(Run(cOpColm_WinLose), 2);
    TTukaRec t = H.Model->Tuka[1];
    EXPECT_EQ(+t.HeadWins, 255);
    EXPECT_NEAR(+t.Z2, 160500, 1e-6);  // the purlin's top
    EXPECT_EQ(+t.HardwareBits2, 0x2u);
    ASSERT_EQ(H.Model->Rosu.Count(), 2);
    std::vector<double> ends;
    for (int32_t i = 1; i <= 2; ++i) {
        const TRosuRec r = H.Model->Rosu[i];
        // The end nearer the origin is the cut one, whichever way round P1 and P2 have been left.
        ends.push_back(std::min(std::fabs(r.P1.X), std::fabs(r.P2.X)));
    }
    EXPECT_NEAR(ends[0], 4500, 1e-6);  // cut at the strut's faces
    EXPECT_NEAR(ends[1], 4500, 1e-6);

    EXPECT_EQ(Run(cOpColm_WinLose), 2);
    t = H.Model->Tuka[1];
    EXPECT_EQ(+t.HeadWins, 0);
    EXPECT_NEAR(+t.Z2, 150000, 1e-6);
    ASSERT_EQ(H.Model->Rosu.Count(), 1);
    const TRosuRec r = H.Model->Rosu[1];
    EXPECT_NEAR(std::fabs(r.P2.X - r.P1.X), 364000, 1e-6);
}

TEST_F(StrutJoinRuleTest, AHeadPriorityChangePicksTheStrutUnderThePurlin) {
    EXPECT_EQ(Run(cOpColmEpriorChg), 2);
    const TTukaRec t = H.Model->Tuka[1];
    EXPECT_EQ(+t.HeadWins, 0);  // a priority change leaves the lock alone
    EXPECT_NEAR(+t.Z2, 160500, 1e-6);
    EXPECT_EQ(H.Model->Rosu.Count(), 2);

    // The foot lock is put on the strut as the head change left it. The head being free does not
    // matter: the foot change is refused by the foot's own lock.
    TTukaRec locked = t;
    locked.FootWins = 255;
    H.Model->Tuka[1] = locked;
    EXPECT_EQ(Run(cOpColmSpriorChg), 0);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "柱脚ロックの材は変更できません");
}

}  // namespace

}  // namespace column_join_rule_test
