// Apex bolts of two rising beams over a ridge beam, through the harness.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/columns/column_edit_commands.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "tests/support/harness/command_harness.h"

namespace {

// A ridge beam along Y at x = 0, 120 mm wide, top at 3100 mm; two rising
// beams along X whose upper ends meet its side faces at 3000 and 3010 mm.
class ApexBoltTest : public ::testing::Test {
protected:
    ApexBoltTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        Member(17, {0, -100000}, {0, 100000}, 12000, 30000, 310000, 310000);
        Left = Member(21, {-300000, 0}, {-6000, 0}, 10500, 24000, 200000, 300000);
        Right = Member(21, {300000, 0}, {6000, 0}, 10500, 24000, 200000, 301000);
    }
    int32_t Member(Byte Kind, const TPoint2D& A, const TPoint2D& B, double W, double D, double Z1, double Z2) {
        TRosuRec r{};
        r.ID = ++NextId;
        r.Kind = Kind;
        r.Floor = 1;
        r.Flags = kFlagDisplayed;
        r.Width = W;
        r.Depth = D;
        r.Z1 = Z1;
        r.Z2 = Z2;
        r.P1 = A;
        r.P2 = B;
        r.JointNo1 = r.JointNo2 = -1;
        H.Model->Rosu.Append(r);
        return H.Model->Rosu.Count();
    }
    uint8_t Pick(const TPoint2D& At, double Height, bool Answer = true) {
        if (Answer) {
            TGenericValue v;
            v.Value = Height;
            H.Panel.Queue(v);
        }
        const size_t from = H.Calls.size();
        H.Click(At);
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }
    TBoltRec Bolt(int32_t I) { return H.Model->Bolts[I]; }
    Integer Host(int32_t Rosu) { return H.Model->Rosu[Rosu].ID + 3000000; }

    TCommandHarness H;
    Integer NextId = 0;
    int32_t Left = 0, Right = 0;
};

TEST_F(ApexBoltTest, BothBoltsOfAnApexShareANumberAndThePartnerFollowsTheHeightDifference) {
    H.Start(cOpGassyouBolt_Inp);
    EXPECT_EQ(Pick({-8000, 500}, 290000), 2);
    ASSERT_EQ(H.Model->Bolts.Count(), 2);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "合掌頂部ボルト");
    const TBoltRec a = Bolt(1), b = Bolt(2);
    EXPECT_EQ(+a.Host, Host(Left));
    EXPECT_EQ(+a.Side, 1);
    EXPECT_EQ(+a.Code, 62);
    EXPECT_EQ(+b.Host, Host(Right));
    EXPECT_EQ(+b.Side, 1);
    EXPECT_EQ(+b.Code, 62);
    EXPECT_EQ(+a.BoltNo, +b.BoltNo);
    EXPECT_DOUBLE_EQ(a.Params.get(0), 290000);
    // 2900 mm + (3010 mm - 3000 mm).
    EXPECT_DOUBLE_EQ(b.Params.get(0), 291000);
    EXPECT_EQ(H.Model->Rosu[Left].Flags & 12u, 0u);

    // An end that has its bolt: input does nothing and asks nothing.
    const size_t asked = H.Panel.Calls.size();
    EXPECT_EQ(Pick({8000, 500}, 0, false), 0);
    EXPECT_EQ(H.Panel.Calls.size(), asked);
    EXPECT_EQ(H.Model->Bolts.Count(), 2);
    H.Escape();

    H.Start(cOpGassyouBolt_Chg);
    H.SetContinuous(false);
    EXPECT_EQ(Pick({8000, 500}, 295000), 2);
    EXPECT_DOUBLE_EQ(Bolt(2).Params.get(0), 295000);
    EXPECT_DOUBLE_EQ(Bolt(1).Params.get(0), 294000);
    EXPECT_EQ(Bolt(2).Flags & 2u, 0u);
    // A start without a bolt: change does nothing.
    EXPECT_EQ(Pick({290000, 500}, 0, false), 0);
    H.Escape();

    H.Start(cOpGassyouBolt_Del);
    EXPECT_EQ(Pick({-8000, 500}, 0, false), 4);
    EXPECT_NE(Bolt(1).Flags & 2u, 0u);
    const size_t from = H.Calls.size();
    H.Confirm();
    // The pair shares its number and goes as one.
    EXPECT_EQ(H.Model->Bolts.Count(), 0);
    H.Confirm();  // nothing marked now
    std::vector<uint8_t> results = H.ResultsSince(from);
    EXPECT_EQ(std::count(results.begin(), results.end(), uint8_t{2}), 1);
}

TEST_F(ApexBoltTest, ABeamWithoutAPartnerTakesItsBoltAlone) {
    TRosuRec r = H.Model->Rosu[Right];
    r.Z2 = 200000;  // far below the picked end
    r.Z1 = 100000;
    H.Model->Rosu[Right] = r;
    H.Start(cOpGassyouBolt_Inp);
    EXPECT_EQ(Pick({-8000, 500}, 290000), 2);
    ASSERT_EQ(H.Model->Bolts.Count(), 1);
    EXPECT_EQ(+Bolt(1).Host, Host(Left));
}

TEST_F(ApexBoltTest, CancellingThePageAddsNothingAndClearsTheHighlight) {
    H.Start(cOpGassyouBolt_Inp);
    H.Panel.QueueCancel();
    EXPECT_EQ(Pick({-8000, 500}, 0, false), 0);
    EXPECT_EQ(H.Model->Bolts.Count(), 0);
    EXPECT_EQ(H.Model->Rosu[Left].Flags & 12u, 0u);
}

}  // namespace
