#include <gtest/gtest.h>

#include <cmath>

#include "model/outlines/load_flows.h"
#include "model/tables/element_bases.h"
#include "model/tests/calc_geometry_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A column and three beams on floor 2; beam 1 is drawn right to left.
class LoadFlowFrame : public ::testing::Test {
protected:
    TCalcHouse h;
    Integer col = 0, beam1 = 0, beam2 = 0, beam3 = 0;  // OfsIndex
    void SetUp() override {
        col = OfsBaseValue(kBaseColumn) + h.Column(0, 0, 1, 2);
        beam1 = OfsBaseValue(kBaseBeam) + h.Beam(3640, 0, 0, 0, 2);
        beam2 = OfsBaseValue(kBaseBeam) + h.Beam(0, 0, 0, 3640, 2);
        beam3 = OfsBaseValue(kBaseBeam) + h.Beam(3640, 0, 3640, 3640, 2);
    }
    static TLoadFlowConnect Conn(Integer member, Byte type, Byte side, Byte second = 0, double lo = 0,
                                 double hi = 0) {
        TLoadFlowConnect c;
        c.Member = member;
        c.ConnectType = type;
        c.Side = side;
        c.SecondType = second;
        c.PosMinus = lo;
        c.PosPlus = hi;
        return c;
    }
};

TEST(LoadFlowCodes, Tables) {
    const Byte want[] = {0, 3, 4, 2, 1, 5, 6, 0};
    for (Byte t = 0; t < 8; ++t) EXPECT_EQ(ConnectionCode(t), want[t]) << int(t);
    EXPECT_EQ(SideCode(1), 1);
    EXPECT_EQ(SideCode(2), 0);
    EXPECT_EQ(SideCode(0), 2);
    EXPECT_EQ(SideCode(7), 2);
}

TEST_F(LoadFlowFrame, UnfinishedCalculationLeavesTheListEmpty) {
    TList_LoadFlow l;
    LoadFlowAdd(l, 1, 2, 3, 0, 0, {0, 0}, 0);
    LoadFlowForDSantei(Model(), false, {{col, {Conn(beam1, 1, 1)}}}, l);
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(LoadFlowFrame, ColumnOntoBeamAndSupport) {
    TList_LoadFlow l;
    LoadFlowForDSantei(Model(), true,
                       {{col, {Conn(beam1, 1, 1), Conn(cLoadFlowSupport, 2, 2), Conn(beam1, 3, 1), Conn(col, 1, 1)}}},
                       l);
    ASSERT_EQ(l.Count(), 2);  // type 3 and a column onto a column add nothing
    const TLoadFlow a = l.GetItem(0), b = l.GetItem(1);
    EXPECT_EQ(a.Member, OfsBaseValue(kBaseColumn) + 1);
    EXPECT_EQ(a.Receiver, OfsBaseValue(kBaseBeam) + 1);
    EXPECT_EQ(a.FlowKind, 3);  // connection code of type 1
    EXPECT_EQ(a.LoadKind, 1);
    EXPECT_EQ(a.Dir1, 1);
    EXPECT_DOUBLE_EQ(a.Angle, kPi / 2);
    EXPECT_EQ(b.Receiver, cLoadFlowSupport);
    EXPECT_EQ(b.FlowKind, 4);
    EXPECT_DOUBLE_EQ(b.Angle, 3 * kPi / 2);  // code 4 points down
    EXPECT_EQ(b.Dir1, 0);
}

TEST_F(LoadFlowFrame, BeamDrawnRightToLeftIsReadLeftToRight) {
    TList_LoadFlow l;
    LoadFlowForDSantei(Model(), true,
                       {{beam1,
                         {Conn(beam2, 5, 0), Conn(beam3, 6, 2), Conn(beam2, 1, 1, 0, 1000, 2000),
                          Conn(cLoadFlowSupport, 2, 0, 0, 3000, 3000)}}},
                       l);
    ASSERT_EQ(l.Count(), 4);
    const TLoadFlow s = l.GetItem(0), e = l.GetItem(1), m = l.GetItem(2), p = l.GetItem(3);
    // Type 5 at the left end pointing into the member, type 6 at the right.
    EXPECT_EQ(s.LoadKind, 0);
    EXPECT_DOUBLE_EQ(s.Pos.X, 0);
    EXPECT_NEAR(s.Angle, 0, 1e-12);
    EXPECT_DOUBLE_EQ(e.Pos.X, mm(3640));
    EXPECT_NEAR(e.Angle, kPi, 1e-12);
    // Along the member: midway between 1000 and 2000 mm from the left end.
    EXPECT_EQ(m.LoadKind, 2);
    EXPECT_NEAR(m.Pos.X, mm(1500), 1e-6);
    EXPECT_NEAR(p.Pos.X, mm(3000), 1e-6);
    EXPECT_EQ(p.Receiver, cLoadFlowSupport);
}

TEST_F(LoadFlowFrame, EndRecordOnlyOnceAndNotOnSideOne) {
    TList_LoadFlow l;
    LoadFlowForDSantei(Model(), true,
                       {{beam2, {Conn(beam1, 5, 0)}},     // beam 2's end record, code 5
                        {beam1, {Conn(beam2, 5, 0, 5)}},  // beam 2 already has one: none
                        {beam3, {Conn(beam2, 6, 1, 6), Conn(beam1, 6, 0, 6), Conn(beam1, 6, 0, 3)}}},
                       l);
    // beam 3: side 1 -> none; beam 1 has no code-6 end record -> one; second
    // type 3 -> always one.
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(0).Member, OfsBaseValue(kBaseBeam) + 2);
    EXPECT_EQ(l.GetItem(1).Member, OfsBaseValue(kBaseBeam) + 3);
    EXPECT_EQ(l.GetItem(2).Member, OfsBaseValue(kBaseBeam) + 3);
}

}  // namespace
