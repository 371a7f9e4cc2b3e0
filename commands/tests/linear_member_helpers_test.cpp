// The helpers of the line input on a small model: the column snap of
// through-braces and furring strips, moving a member-pair line onto an
// axis, dropping an end member the point is not in, and the storey rules.

#include <gtest/gtest.h>

#include "commands/lines/linear_member_input.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"

namespace {

class LinearHelpersTest : public ::testing::Test {
protected:
    LinearHelpersTest() {
        TColmRec c{};
        c.Pos = {0, 0};
        c.Width = c.Depth = 12000;  // 120 mm
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Flags = kFlagDisplayed;
        const int32_t k = AddColm(Model(), c, false);
        M->Columns[k].Flags = M->Columns[k].Flags | kFlagDisplayed;
        Column = OfsBaseValue(kBaseColumn) + M->Columns[k].ID;
        const int32_t x = M->AxisPosX.Append();
        M->AxisPosX[x].Coord = 182000;
        M->AxisPosX[x].Flags = kFlagDisplayed;
    }
    TScopedModel M;
    Integer Column = 0;
};

TEST_F(LinearHelpersTest, ColumnSnapOffersCentreAndFaceMidpoints) {
    struct TCase {
        bool Faces;
        TPoint2D Cursor, Snapped, Want;
    } cases[] = {
        {true, {5000, 500}, {0, 0}, {6000, 0}},          // the right face's midpoint is nearer
        {false, {5000, 500}, {20000, 20000}, {0, 0}},    // centres only
        {false, {5000, 500}, {3000, 3000}, {3000, 3000}},  // the snapped point is nearer than the centre
        {true, {1000, 4800}, {0, 0}, {0, 6000}},         // the top face
        {true, {500, 500}, {500, 500}, {500, 500}},      // the snapped point is nearest already
        {true, {9000, 0}, {10000, 0}, {10000, 0}},       // beside the column: unchanged
        {true, {5000, 500}, {0, 0}, {6000, 0}},
    };
    for (const TCase& c : cases) {
        TPoint2D p = c.Snapped;
        SnapToColumnPoint(Model(), c.Faces, c.Cursor, p, 1);
        const TPoint2D want = c.Want;
        EXPECT_DOUBLE_EQ(p.X, want.X) << "case " << &c - cases;
        EXPECT_DOUBLE_EQ(p.Y, want.Y) << "case " << &c - cases;
    }
    // Not on the storey of the column: unchanged.
    TPoint2D p{0, 0};
    SnapToColumnPoint(Model(), true, {5000, 500}, p, 3);
    EXPECT_DOUBLE_EQ(p.X, 0);
}

TEST_F(LinearHelpersTest, AlignLineMovesAVerticalLineOntoTheXAxisWithin100mm) {
    struct TCase {
        TSegment2D In;
        double WantX;
    } cases[] = {
        {{{181000, 0}, {181000, 300000}}, 182000},   // 10 mm off
        {{{172100, 0}, {172100, 300000}}, 182000},   // 99 mm off
        {{{171900, 0}, {171900, 300000}}, 171900},   // 101 mm off: no axis, the editor's snap keeps it
        {{{190000, 0}, {191000, 300000}}, 182000},   // slightly slanted, the midpoint 85 mm off
    };
    for (const TCase& c : cases) {
        TSegment2D l = c.In;
        AlignLineToGridAxis(Model(), l);
        EXPECT_DOUBLE_EQ(l.P1.X, c.WantX) << "case " << &c - cases;
        EXPECT_DOUBLE_EQ(l.P2.X, c.WantX) << "case " << &c - cases;
    }
}

TEST_F(LinearHelpersTest, AnEndMemberIsDroppedUnlessThePointIsInIt) {
    struct TCase {
        TPoint2D P;
        bool Kept;
    } cases[] = {{{0, 0}, true}, {{5900, -5900}, true}, {{6100, 0}, false}, {{0, -7000}, false}};
    for (const TCase& c : cases) {
        Integer m = Column;
        DropIfOutsideMember(Model(), c.P, m);
        EXPECT_EQ(m, c.Kept ? Column : 0) << "case " << &c - cases;
    }
    Integer none = 0;
    DropIfOutsideMember(Model(), {0, 0}, none);
    EXPECT_EQ(none, 0);
}

TEST(LinearStoreyTest, StoreysOfTheOperations) {
    struct TCase {
        TOpeType Op;
        bool On1, On2;
    } cases[] = {
        {cOpBeam_Inp, false, true}, {cOpBeam_Inp2, false, true}, {cOpBase_Inp, true, false},
        {cOpPull_Inp2, true, false}, {cOpFund_Inp, true, false}, {cOpBlck_Inp, true, false},
        {cOpGbem_Inp, true, false}, {cOpKiso_Inp, true, false},  {cOpWall_Inp, true, true},
        {cOpJist_Inp, true, true},   {cOpKasagi_Inp, true, true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LinearMemberFloorAllowed(c.Op, 1), c.On1) << c.Op;
        EXPECT_EQ(LinearMemberFloorAllowed(c.Op, 2), c.On2) << c.Op;
    }
}

}  // namespace
