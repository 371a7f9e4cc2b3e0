// Bolt records and counterbore marks on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace {

struct TBolts : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;

    void SetUp() override {
        P.Building = &*M;
        P.Floor = 1;
        P.Scale = 10000;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 0, 0};
        }
        M->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TBeamRec b{};
        b.ID = 1;
        b.Floor = 2;
        b.Width = 12000;
        b.Line = {{0, 0}, {300000, 0}};
        M->Beams.Append(b);
        gCounterboreSize = 10000;
        gDoubleCounterbore = false;
    }
    bool HasLine(const TPoint2D& A, const TPoint2D& B) const { return C.FindLine(A, B) != nullptr; }
};

TEST_F(TBolts, BoltRecordShapesByKindAndTheLockedColour) {
    TBoltRec r{};
    r.BoltNo = 1;
    r.Host = 2000001;
    r.X = 100000;
    r.Y = 0;
    M->Bolts.Append(r);
    struct {
        Byte Code, Sub;
        double Ratio;
        int Lines;
    } const cases[] = {{31, 0, 0, 2}, {31, 0, 1, 5}, {44, 0, 0, 4}, {62, 0, 0, 4}, {45, 0, 1, 5}, {12, 0, 0, 0}};
    for (const auto& c : cases) {
        M->Bolts[1].Code = c.Code;
        M->Bolts[1].Side = c.Sub;
        M->Bolts[1].Params.set(0, c.Ratio);
        M->Bolts[1].Flags = 0;
        C.Clear();
        DrawPlan_BoltRec(C, 1, P);
        EXPECT_EQ(C.Count("Line"), c.Lines) << int(c.Code) << " " << c.Ratio;
        EXPECT_TRUE(M->Bolts[1].Flags & cFlagDrawn);
    }
    // Kind 44, sub-kind 0: a 30 mm square about the bolt point.
    M->Bolts[1].Code = 44;
    C.Clear();
    DrawPlan_BoltRec(C, 1, P);
    EXPECT_TRUE(HasLine({98500, -1500}, {101500, -1500}));
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[184]);
    M->Bolts[1].Flags = 64;
    C.Clear();
    DrawPlan_BoltRec(C, 1, P);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[188]);
}

TEST_F(TBolts, CounterboreSitsOnTheMemberItBearsOn) {
    // A joist end on the beam's axis line at the beam's level: the mark's
    // apex is the foot on the beam axis.
    const double level = M->LevelHeight(2);
    DrawPlan_LineMemberEnds(0, C, false, 2, {100000, 3000}, {100000, 200000}, level, 0, P);
    ASSERT_EQ(C.Count("Line"), 3);
    // The end points down (-Y) out of the joist; the triangle's base lies behind it at +Y.
    EXPECT_TRUE(HasLine({100000, 0}, {100000 - 10000, 10000}));
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[176]);
    // Not at the beam's level: at the end point itself.
    C.Clear();
    DrawPlan_LineMemberEnds(0, C, false, 2, {100000, 3000}, {100000, 200000}, level + 1000, 0, P);
    EXPECT_TRUE(HasLine({100000, 3000}, {100000 - 10000, 13000}));
    // End code 2 adds the inner mark; codes from 128 draw nothing; highlighted in the selection colour.
    C.Clear();
    DrawPlan_LineMemberEnds(2, C, true, 2, {100000, 3000}, {100000, 200000}, level, 0, P);
    EXPECT_EQ(C.Count("Line"), 5);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[7]);
    C.Clear();
    DrawPlan_LineMemberEnds(200, C, false, 2, {100000, 3000}, {100000, 200000}, level, 0, P);
    EXPECT_TRUE(C.Calls.empty());
}

TEST_F(TBolts, MemberBoltsFollowTheirItems) {
    for (Byte code : {31, 12}) {
        TBoltRec r{};
        r.BoltNo = code;
        r.Code = code;
        r.Host = 2000001;
        r.X = 100000;
        M->Bolts.Append(r);
    }
    struct {
        bool Joints, Aux;
        bool Drawn31, Drawn12;
    } const cases[] = {{true, true, true, true}, {true, false, false, true}, {false, true, true, false},
                       {false, false, false, false}};
    for (const auto& c : cases) {
        P.PtnData.Params[181].Visible = c.Joints;
        P.PtnData.Params[183].Visible = c.Aux;
        M->Bolts[1].Flags = M->Bolts[2].Flags = 0;
        DrawBoltRecsOfMember(C, 2000001, P);
        EXPECT_EQ((M->Bolts[1].Flags & cFlagDrawn) != 0, c.Drawn31);
        EXPECT_EQ((M->Bolts[2].Flags & cFlagDrawn) != 0, c.Drawn12);
    }
    // Bolts of another member are left alone.
    M->Bolts[1].Flags = 0;
    P.PtnData.Params[183].Visible = true;
    DrawBoltRecsOfMember(C, 2000002, P);
    EXPECT_FALSE(M->Bolts[1].Flags & cFlagDrawn);
}

TEST(TFootOnSegment, EndsCountAsOn) {
    EXPECT_TRUE(FootOnSegment({0, 0}, {1000, 0}, {0, 50}));
    EXPECT_TRUE(FootOnSegment({0, 0}, {1000, 0}, {1000, -50}));
    EXPECT_FALSE(FootOnSegment({0, 0}, {1000, 0}, {1001, 0}));
    EXPECT_FALSE(FootOnSegment({0, 0}, {0, 0}, {0, 0}));
}

}  // namespace
