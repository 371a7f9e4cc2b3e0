/*
 * Checks the joint decisions on small hand-built models: which outline sides a point lies near,
 * which face of a member looks outside, and which joint code, partner and dimensions a member end
 * gets. Most cases write joint rules and maker flags to scratch settings files, build or extend a
 * portal frame, then call one decision function. The result comes back in a cleared work record,
 * or for crossings as rows of the bolt table. Expected numbers follow from the geometry in
 * hundredths of a millimetre. Settings and members must be in place before the decision that reads
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "joints/decisions/column_tenons.h"
#include "joints/decisions/crossing_joints.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/notch_decisions.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/decisions/joint_work_record.h"
#include "joints/tests/joint_fixtures.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "model/access/member_info.h"
#include "model/access/joint_store.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/owner_info.h"
#include "model/tables/element_kinds.h"

namespace {

// Unpacks the set into an ascending list, so a failed comparison prints side numbers instead of
// one packed value.
std::vector<int> Members(TPerimeterSideSet s) {
    std::vector<int> v;
    for (int i = 0; i < 32; ++i)
        if (SideSetHas(s, i)) v.push_back(i);
    return v;
}

// Appends an outline to the open model. The cases below use kind 0 for an outer outline, 1 for
// insulation and 2 for a void.
void AddRegion(Byte Kind, Byte Floor, std::vector<TPoint2D> Points) {
    TPerimeterRec r{};
    r.RegionKind = Kind;
    r.Floor = Floor;
    AddPerimeter(Model(), r, Points, {});
}

// A ring of 10 m by 6 m, counter-clockwise from the origin. The first vertex is not repeated at
// the end; the closing edge runs from (0, 600000) back to it.
const std::vector<TPoint2D> kRing = {{0, 0}, {1000000, 0}, {1000000, 600000}, {0, 600000}};

TEST(PerimeterSides, OuterAndVoidRegionsByHand) {
    TScopedModel m;
    // The storey count is a global outside the scoped model, so it needs its own scope to be put
    // back afterwards.
    TScopedGlobal<Byte> floors(OpenBuildInfo().FloorCount, 1);
    m->LevelHeights = {0, 50000, 340000, 0, 0, 0, 0};
    AddRegion(0, 1, kRing);
    // Near the corner at the origin both edges count: +X gives {0, 10},
    // the closing edge down the Y axis {3, 11}.
    EXPECT_EQ(Members(PerimeterSideSet(Model(), {3000, 3000}, 200000, 10000)), (std::vector<int>{0, 3, 10, 11}));
    // The single-side test has to agree with the set above: 11 is in it, 2 is not.
    EXPECT_TRUE(PerimeterSideTest(Model(), {3000, 3000}, 11, 200000, 10000));
    EXPECT_FALSE(PerimeterSideTest(Model(), {3000, 3000}, 2, 200000, 10000));
    // A height on level 2 still tests storey 1; above it storey 2, which
    // has no region.
    EXPECT_NE(PerimeterSideSet(Model(), {3000, 3000}, 340000, 10000), 0u);
    // Level 2 lies at 340000, so one unit more is enough to leave storey 1.
    EXPECT_EQ(PerimeterSideSet(Model(), {3000, 3000}, 340001, 10000), 0u);
    // Beyond the end of the edge but in line with it, and too far from it.
    EXPECT_EQ(Members(PerimeterSideSet(Model(), {500000, -9000}, 200000, 10000)), (std::vector<int>{0, 10}));
    // With a reach of 10000, the point 9000 away counted, while one exactly 10000 away does not:
    // the limit itself is excluded.
    EXPECT_EQ(PerimeterSideSet(Model(), {500000, 10000}, 200000, 10000), 0u);

    // The newer scoped model becomes the open one, so the outer outline added to the first model
    // plays no part from here on.
    TScopedModel v;
    v->LevelHeights = {0, 50000, 340000, 0, 0, 0, 0};
    AddRegion(2, 1, kRing);
    AddRegion(1, 1, kRing);  // insulation outlines never count
    // A counter-clockwise void turns right at its corners: no corner counts.
    EXPECT_EQ(PerimeterSideSet(Model(), {3000, 3000}, 200000, 10000), 0u);
    // The same bottom edge gave {0, 10} as an outer outline. As a void its outside lies on the
    // other hand, which turns the answer into {2, 11}.
    EXPECT_EQ(Members(PerimeterSideSet(Model(), {500000, 5000}, 200000, 10000)), (std::vector<int>{2, 11}));
}

TEST(PerimeterSides, CornerCodesAndObliqueCorner) {
    TScopedModel m;
    TScopedGlobal<Byte> floors(OpenBuildInfo().FloorCount, 1);
    m->LevelHeights = {0, 50000, 340000, 0, 0, 0, 0};
    // A pentagon with a 135 degree corner at (1,000,000, 0).
    AddRegion(0, 1, {{0, 0}, {1000000, 0}, {1300000, 300000}, {1300000, 600000}, {0, 600000}});
    // Code 1 is a square left turn, 0 a corner that is not square, and 2, in the clockwise ring
    // below, a square right turn.
    EXPECT_EQ(PerimeterCornerCode(Model(), 1, 0), 1);
    EXPECT_EQ(PerimeterCornerCode(Model(), 1, 1), 0);
    EXPECT_EQ(PerimeterCornerCode(Model(), 1, 5), 1);  // the closing copy is vertex 0
    // The point is 3000 from the bottom edge's end, well within reach, but the oblique corner
    // keeps that edge from counting.
    EXPECT_EQ(PerimeterSideSet(Model(), {1000000, 3000}, 200000, 10000), 0u);
    TScopedModel cw;
    cw->LevelHeights = m->LevelHeights;
    AddRegion(0, 1, {{0, 0}, {0, 600000}, {1000000, 600000}, {1000000, 0}});
    // The clockwise ring arrives at the origin heading west and leaves heading north, a right
    // turn.
    EXPECT_EQ(PerimeterCornerCode(Model(), 1, 0), 2);
}

TEST(FaceSideCodes, OutsideSideOfMembersAndColumnAxes) {
    TScopedModel m;
    TScopedGlobal<Byte> floors(OpenBuildInfo().FloorCount, 1);
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    AddRegion(0, 1, kRing);
    // Returns the table row, not a member address, because the checks below read the beam rows
    // directly.
    auto beam = [&](TPoint2D a, TPoint2D b) {
        TBeamRec r{};
        r.Line = {a, b};
        r.Width = 10500;
        r.Depth = 24000;
        r.Floor = 2;
        return AddBeam(Model(), r, 0, 0);
    };
    // On the south edge the outside is towards negative y. That is the right hand of a beam
    // running east (11) and the left hand of one running west (21).
    const int32_t westEast = beam({100000, 0}, {500000, 0});
    const int32_t eastWest = beam({500000, 0}, {100000, 0});
    const int32_t northSouth = beam({300000, 400000}, {300000, 200000});
    const int32_t southNorth = beam({400000, 200000}, {400000, 400000});
    const int32_t preset = beam({100000, 600000}, {500000, 600000});
    {
        // Rows are changed through a copy that is written back. The value 12 must survive, because
        // a code already set is not replaced.
        TBeamRec r = m->Beams[preset];
        r.AttrA = 12;
        m->Beams[preset] = r;
    }
    TColmRec c{};
    c.Pos = {300000, 600000};  // on the north edge
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    const int32_t col = AddColm(Model(), c, false);
    {
        TColmRec r = m->Columns[col];
        // The array holds two axes per storey, so slot 3 is 2 * (2 - 1) + 1.
        r.SideData[3] = 22;  // level 2, axis 1 already set
        m->Columns[col] = r;
    }

    // One storey is passed, and the storey above it is filled too. That covers slots 0 to 3 and
    // leaves slot 4 at zero.
    SetColumnSideCodes(Model(), 1);
    EXPECT_EQ(m->Beams[westEast].AttrA, 11);   // outside to the right
    EXPECT_EQ(m->Beams[eastWest].AttrA, 21);
    EXPECT_EQ(m->Beams[northSouth].AttrA, 11);  // along no edge: by direction
    EXPECT_EQ(m->Beams[southNorth].AttrA, 21);
    EXPECT_EQ(m->Beams[preset].AttrA, 12);
    const TColmRec got = m->Columns[col];
    // Axis 0 runs west to east along the north edge: the outside is left.
    EXPECT_EQ(got.SideData[0], 21);
    EXPECT_EQ(got.SideData[1], 21);
    EXPECT_EQ(got.SideData[2], 11);  // storey 2 has no outline: the axis default
    EXPECT_EQ(got.SideData[3], 22);
    EXPECT_EQ(got.SideData[4], 0);  // beyond storey count + 1
}

// The portal with the sill run out to the corner columns' outer faces.
class PortalTenons : public ::testing::Test {
protected:
    // Declared before the portal, so the scratch settings paths are set while the frame is built
    // and are given back after it is gone.
    TJointSettings S;
    TPortal F;
    TMetalPlaceSettings P;
    void SetUp() override {
        S.Maker(0, {"ホゾ"});
        // The value is the joint code the rule asks for. The cases below meet 23 at feet on the
        // sill, 1 at heads under a beam and 27 where a column stands on a column.
        S.Rules({{"仕口配置2_0_7", "23"}, {"仕口配置1_0_8", "1"}, {"仕口配置0_0_2", "27"}});
        TSillRec s = F.M->Sills[1];
        s.Line = {{-5250, 0}, {369250, 0}};
        F.M->Sills[1] = s;
    }
    // Runs the tenon decision for one column end, 0 being the foot and 1 the head. It reads P at
    // each call, so a case can change a placement setting between two calls.
    TShikuWorkRec Decide(Integer Column, Byte End, bool PartnerOnly = false) {
        TBuzaiInfoRec c;
        GetMemberInfo(Model(), Column, c);
        TShikuWorkRec w;
        ClearShikuWorkRec(w);
        const Byte level = End == 0 ? c.FloorS : c.FloorE;
        // The decision takes the height relative to the level of that end. A column without height
        // offsets therefore passes 0.
        const double h = (End == 0 ? c.ZTopS : c.ZTopE) - Model().LevelHeight(level);
        DecideColumnTenons(Model(), Column, End, level, h, c.P1, P, w, PartnerOnly);
        return w;
    }
    // Adds a 105 mm square column and returns its member address, base value plus ID, which is the
    // form the decisions take.
    Integer Column(TPoint2D At, Byte Lo, Byte Hi) {
        TColmRec c{};
        c.Pos = At;
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        return OfsBaseValue(kBaseColumn) + F.M->Columns[AddColm(Model(), c, false)].ID;
    }
};

TEST_F(PortalTenons, FeetOnTheSillShiftTowardItsEnds) {
    const Integer mid = Column({100000, 2000}, 1, 2);
    struct Case {
        Integer column;
        Byte code;
        // The rule's code 23 holds for the column along the sill, while the ones at the sill's two
        // ends get 24 and 25. The middle column stands 2000 beside the sill's axis, and the offset
        // of -2000 brings its tenon back onto it.
        double dx, dy;
    } cases[] = {{F.Col[0], 24, 0, 0}, {F.Col[1], 25, 0, 0}, {mid, 23, 0, -2000}};
    for (const Case& c : cases) {
        TShikuWorkRec w = Decide(c.column, 0);
        EXPECT_EQ(w.MemberID, F.Sill);
        EXPECT_EQ(w.JointCode, c.code);
        EXPECT_EQ(w.DimC, 4500);
        EXPECT_EQ(w.SubType, 1);  // 土台貫通ホゾ 0: every sill tenon goes through
        EXPECT_EQ(w.TenonOffsetX, c.dx);
        EXPECT_EQ(w.TenonOffsetY, c.dy);
    }
    // Partner only: nothing but the receiving member.
    TShikuWorkRec p = Decide(F.Col[0], 0, true);
    EXPECT_EQ(p.MemberID, F.Sill);
    EXPECT_EQ(p.JointCode, 0);
    EXPECT_EQ(p.DimC, 0);
}

TEST_F(PortalTenons, HeadsUnderTheEaveBeamTakeHardwareAtTheNearCrossing) {
    auto raised = [&](TPoint2D a, TPoint2D b) {
        const Integer id = F.AddBeamAt(a, b, 24000);
        // The new beam is the last row of the table, which counts from 1. AddBeamAt sets no
        // height, so the row is edited here.
        TBeamRec r = F.M->Beams[F.M->Beams.Count()];
        r.Z = 24000;  // bottom at the column heads
        F.M->Beams[F.M->Beams.Count()] = r;
        return id;
    };
    const Integer eave = raised({-5250, 0}, {369250, 0});
    raised({2000, 0}, {2000, 200000});  // crosses the eave 20 mm from column 0
    TShikuWorkRec w = Decide(F.Col[0], 1);
    EXPECT_EQ(w.MemberID, eave);
    EXPECT_EQ(w.JointCode, 1);
    EXPECT_EQ(w.DimC, 6000);
    // The tenon moves from the column centre at x = 0 to the crossing at x = 2000.
    EXPECT_EQ(w.TenonOffsetX, 2000);
    EXPECT_EQ(w.TenonOffsetY, 0);
    // No beam crosses the eave near the other column, so its tenon stays in the centre.
    TShikuWorkRec far = Decide(F.Col[1], 1);
    EXPECT_EQ(far.JointCode, 1);
    EXPECT_EQ(far.TenonOffsetX, 0);
    // This setting keeps the tenon in the column centre even though the crossing is still there.
    P.TenonCentrePos = 1;
    EXPECT_EQ(Decide(F.Col[0], 1).TenonOffsetX, 0);
}

TEST_F(PortalTenons, SpliceOnParallelBeamsKeepsTheColumnCentre) {
    const Integer lower = Column({100000, 100000}, 1, 2);
    const Integer upper = Column({100000, 100000}, 2, 3);
    // Two diagonal beams end on the south and east faces of the lower
    // column's top: they never cross.
    F.AddBeamAt({107250, 89500}, {102000, 94750}, 24000);
    // This beam runs along x + y = 203250 and the one before it along x + y = 196750. The centre
    // lines are parallel, so they give no common point.
    F.AddBeamAt({110500, 92750}, {105250, 98000}, 24000);
    TPoint2D p;
    EXPECT_FALSE(FindSplicePoint(Model(), lower, {100000, 100000}, p));
    TShikuWorkRec w = Decide(upper, 0);
    EXPECT_EQ(w.MemberID, lower);
    EXPECT_EQ(w.JointCode, 27);
    EXPECT_EQ(w.TenonOffsetX, 0);
    EXPECT_EQ(w.TenonOffsetY, 0);
    // One beam ending on the east face: the tenon sits on its centre line.
    F.AddBeamAt({200000, 101000}, {105250, 101000}, 24000);
    // Deletes the second-last row twice. That removes the two diagonal beams and keeps the one
    // just added at the end of the table.
    F.M->Beams.DeleteAt(F.M->Beams.Count() - 1);
    F.M->Beams.DeleteAt(F.M->Beams.Count() - 1);
    ASSERT_TRUE(FindSplicePoint(Model(), lower, {100000, 100000}, p));
    EXPECT_EQ(p.X, 100000);
    // The splice point is the column centre carried onto the beam's centre line at y = 101000. The
    // lower column's head is then shifted by the same 1000.
    EXPECT_EQ(p.Y, 101000);
    TShikuWorkRec head = Decide(lower, 1);
    EXPECT_EQ(head.MemberID, upper);
    EXPECT_EQ(head.TenonOffsetY, 1000);
}

// The post search answers the first post in table order whose outline
// holds the point, and a post on a storey the model does not have raises
// the range error wherever it stands, as reading every post did.
TEST_F(PortalTenons, PostSearchKeepsTableOrderAndStoreyErrors) {
    // Two identical columns share one spot, so the position in the table alone decides which is
    // answered.
    const Integer first = Column({100000, 100000}, 1, 2);
    Column({100000, 100000}, 1, 2);
    Integer id = 0;
    TPoint2D centre;
    int kind = -1;
    // The point is 3000 and 1000 from the centre, inside the half width of 5250. The later point
    // at 6000 is outside.
    ASSERT_TRUE(FindColumnOrStrutAt(Model(), {103000, 99000}, 2, 1, 10000, id, centre, kind));
    EXPECT_EQ(id, first);
    EXPECT_EQ(kind, 0);
    EXPECT_FALSE(FindColumnOrStrutAt(Model(), {106000, 100000}, 2, 1, 10000, id, centre,
                                     kind));  // just off its outline
    // Level 9 does not exist: the model has heights for levels 0 to 6.
    Column({900000, 900000}, 1, 9);
    ASSERT_TRUE(FindColumnOrStrutAt(Model(), {100000, 100000}, 2, 1, 10000, id, centre, kind));  // found before it
    EXPECT_EQ(id, first);
    // No post stands at this point, so the search goes on through the table and reaches the faulty
    // column.
    EXPECT_THROW(FindColumnOrStrutAt(Model(), {300000, 300000}, 2, 1, 10000, id, centre, kind), ERangeError);
}

class PortalCrossings : public ::testing::Test {
protected:
    TJointSettings S;
    TPortal F;
    void SetUp() override { S.Maker(0, {}); }
    // Adds a beam that by default crosses the west beam at mid-span, at (91000, 300000). Z shifts
    // its top against level 2 at 300000, so its underside lies at 276000 + Z.
    Integer Across(double Z, TPoint2D A = {91000, 200000}, TPoint2D B = {91000, 400000}) {
        const Integer id = F.AddBeamAt(A, B, 24000);
        TBeamRec r = F.M->Beams[F.M->Beams.Count()];
        r.Z = Z;
        F.M->Beams[F.M->Beams.Count()] = r;
        return id;
    }
    // Takes a copy of the bolt table. Later decisions do not show in it, so it has to be fetched
    // again.
    std::vector<TBoltRec> Bolts() {
        std::vector<TBoltRec> v;
        for (int32_t i = 1; i <= F.M->Bolts.Count(); ++i) v.push_back(F.M->Bolts[i]);
        return v;
    }
};

TEST_F(PortalCrossings, CrossLapSharesOneNumberWithTheUpperOnSideOne) {
    S.Rules({{"仕口配置1_1_15", "32"}});
    const Integer upper = Across(3000);
    bool hardware = false;
    // A call records the crossing for the host it is given. Both beams need their own call, and
    // the shared number ties the two records together.
    DecideCrossingJoints(Model(), F.West, hardware);
    DecideCrossingJoints(Model(), upper, hardware);
    DecideCrossingJoints(Model(), upper, hardware);  // a second run finds its record
    EXPECT_FALSE(hardware);
    const auto b = Bolts();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(Integer(b[0].Host), F.West);
    EXPECT_EQ(b[0].Side, 0);
    EXPECT_EQ(Integer(b[1].Host), upper);
    EXPECT_EQ(b[1].Side, 1);
    EXPECT_EQ(Integer(b[0].BoltNo), Integer(b[1].BoltNo));
    for (const TBoltRec& r : b) {
        EXPECT_EQ(r.Code, 32);
        // The west beam spans 276000 to 300000 and the upper one 279000 to 303000, so they overlap
        // by 21000.
        EXPECT_EQ(r.Params.get(0), 21000);  // the smaller of 300,000 - 279,000 and 303,000 - 276,000
        EXPECT_EQ(Double(r.X), 91000);
        EXPECT_EQ(Double(r.Y), 300000);
    }
}

TEST_F(PortalCrossings, LevelPairTakesOppositeSidesAndLockedRecordsStay) {
    S.Rules({{"仕口配置1_1_15", "32"}});
    const Integer level = Across(0);
    bool hardware = false;
    DecideCrossingJoints(Model(), F.West, hardware);
    DecideCrossingJoints(Model(), level, hardware);
    auto b = Bolts();
    ASSERT_EQ(b.size(), 2u);
    // With equal tops no beam is the upper one; here the host decided first has side 1 and the
    // second takes the opposite side.
    EXPECT_EQ(b[0].Side, 1);
    EXPECT_EQ(b[1].Side, 0);
    EXPECT_EQ(Integer(b[0].BoltNo), Integer(b[1].BoltNo));
    // Both beams span 276000 to 300000, so the overlap is the full depth.
    EXPECT_EQ(b[1].Params.get(0), 24000);
    // A locked record keeps its side, kind and depth.
    TBoltRec r = F.M->Bolts[2];
    // This bit marks the record as locked. The odd depth of 1234 would be overwritten by 24000 if
    // the lock were ignored.
    r.Flags = 0x40;
    r.Params.set(0, 1234);
    F.M->Bolts[2] = r;
    DecideCrossingJoints(Model(), level, hardware);
    EXPECT_EQ(TBoltRec(F.M->Bolts[2]).Params.get(0), 1234);
    EXPECT_EQ(F.M->Bolts.Count(), 2);
}

TEST_F(PortalCrossings, ObliqueCrossingsTakeHardwareButNoLap) {
    const Integer oblique = Across(3000, {0, 200000}, {173205, 400000});  // 49 degrees
    S.Rules({{"仕口配置1_1_15", "32"}});
    bool hardware = false;
    DecideCrossingJoints(Model(), oblique, hardware);
    EXPECT_EQ(F.M->Bolts.Count(), 0);
    // Replaces the rule under the same key, so the same crossing is now decided for hardware
    // instead of a lap.
    S.Rules({{"仕口配置1_1_15", "1"}});
    DecideCrossingJoints(Model(), oblique, hardware);
    DecideCrossingJoints(Model(), F.West, hardware);
    ASSERT_EQ(F.M->Bolts.Count(), 2);
    EXPECT_TRUE(hardware);
    EXPECT_EQ(TBoltRec(F.M->Bolts[1]).Code, 1);
    EXPECT_EQ(Integer(TBoltRec(F.M->Bolts[1]).BoltNo), Integer(TBoltRec(F.M->Bolts[2]).BoltNo));
}

TEST_F(PortalCrossings, JoistNotchIntoTheBeamItCrosses) {
    S.Maker(0, {"根太彫り"});
    S.Rules({{"仕口配置1_4_-1", "19"}});
    TJoistRec j{};
    j.Line = {{150000, 100000}, {182000, 100000}};
    j.Width = 4500;
    j.Depth = 4500;
    j.Floor = 2;
    j.Z = 2000;
    const int32_t k = AddJoist(Model(), j);
    const Integer joist = OfsBaseValue(kBaseJoist) + F.M->Joists[k].ID;
    TMetalMaker maker;
    // The maker is read from the file written by the Maker call above, so that call has to come
    // first.
    maker.Load(gMetalPath + "/MetalMaker.ini");
    struct Case {
        double z;
        double dimT, dimU, dimE;
    } cases[] = {
        {2000, 2000, -18500, 0},      // top 20 mm above the beam's
        {-1000, -1000, -15500, 1},    // inside the beam's depth
        {-17500, -17500, 1000, 2},    // 10 mm below the beam's bottom
    };
    for (const Case& c : cases) {
        // The height goes into the stored joist as well as into the call, so the two agree.
        TJoistRec r = F.M->Joists[k];
        r.Z = c.z;
        F.M->Joists[k] = r;
        TShikuWorkRec w;
        ClearShikuWorkRec(w);
        DecideJoistNotches(Model(), joist, 2, {182000, 100000}, 0, 4500, 4500, c.z, maker, w);
        EXPECT_EQ(w.MemberID, F.Beam) << c.z;
        EXPECT_EQ(w.JointCode, 19);
        EXPECT_EQ(w.CandidateCount, 2);
        EXPECT_EQ(w.CandidateCodes[1], 48);
        EXPECT_EQ(w.DimT, c.dimT);
        EXPECT_EQ(w.DimU, c.dimU);
        EXPECT_EQ(w.DimE, c.dimE);
        EXPECT_EQ(w.DimC, 1500);
        EXPECT_EQ(w.DimR, 10500);
    }
    // Resting on the beam's top: the ranges only touch.
    TJoistRec r = F.M->Joists[k];
    // The joist's underside is then 304500 - 4500 = 300000, exactly the beam's top. Touching is
    // not overlapping, so no receiver is found.
    r.Z = 4500;
    F.M->Joists[k] = r;
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    DecideJoistNotches(Model(), joist, 2, {182000, 100000}, 0, 4500, 4500, 4500, maker, w);
    EXPECT_EQ(w.MemberID, 0);
    EXPECT_EQ(w.CandidateCount, 1);
}

TEST_F(PortalCrossings, BraceEndsOnTheLongFacesOfGirderAndBeam) {
    S.Maker(0, {"火打ち彫り"});
    S.Rules({{"仕口配置1_20_-1", "19"}});
    THiuchiRec h{};
    h.ID = 1;
    h.Floor = 2;
    h.Width = 9000;
    h.Depth2 = 9000;
    // The drop reaches the brace's mid-depth: 300000 - 6000 = 294000, with 4500 above and below.
    h.Drop = 6000;  // top 298,500, bottom 289,500
    h.Line = {{170000, 5250}, {176750, 12000}};
    F.M->Hiuchi.Append(h);
    const Integer brace = OfsBaseValue(kBaseHiuchi) + 1;
    TMetalMaker maker;
    maker.Load(gMetalPath + "/MetalMaker.ini");
    struct Case {
        TPoint2D end;
        Integer receiver;
        double dimT, dimU;
    } cases[] = {{{170000, 5250}, F.Girder, -1500, -13500}, {{176750, 12000}, F.Beam, -1500, -10500}};
    for (const Case& c : cases) {
        TShikuWorkRec w;
        ClearShikuWorkRec(w);
        DecideHiuchiNotches(Model(), brace, 2, c.end, 6000, maker, w);
        EXPECT_EQ(w.MemberID, c.receiver);
        EXPECT_EQ(w.JointCode, 19);
        EXPECT_EQ(w.CandidateCount, 2);
        EXPECT_EQ(w.CandidateCodes[1], 50);
        EXPECT_EQ(w.DimT, c.dimT);
        EXPECT_EQ(w.DimU, c.dimU);
        EXPECT_EQ(w.DimE, 1);
        EXPECT_EQ(w.DimC, 1500);
    }
    // At the very end of the beam's face (t = 0) the beam does not take it.
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    // The beam starts at y = 5250, so this point is the corner of its west face. A receiving point
    // has to lie inside the face's length.
    DecideHiuchiNotches(Model(), brace, 2, {176750, 5250}, 6000, maker, w);
    EXPECT_NE(w.MemberID, F.Beam);
}

TEST(HipValleySplice, LowerPieceCarriesTheMaleHalf) {
    TJointSettings s;
    s.Maker(0, {"相欠き"});
    s.Rules({{"仕口配置10_10_2", "30"}});
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    // Appends straight to the table, so the ID has to be set by hand to the number of the new row.
    auto hip = [&](TPoint2D a, TPoint2D b, double za, double zb) {
        TRosuRec r{};
        r.Kind = kKindSumigi;
        r.Floor = 3;
        r.Width = 10500;
        r.Depth = 15500;
        r.P1 = a;
        r.P2 = b;
        r.Z1 = za;
        r.Z2 = zb;
        r.ID = m->Rosu.Count() + 1;
        m->Rosu.Append(r);
    };
    // Rising from (0, 0) to (200,000, 200,000) in two pieces.
    hip({0, 0}, {100000, 100000}, 0, 50000);
    hip({100000, 100000}, {200000, 200000}, 50000, 100000);
    // The plan direction in which the hip rises. Both pieces are decided with this same direction,
    // although they meet at opposite ends.
    const double rising = RadToDeg10(Pt_Angle(0, 0, 1, 1));
    TShikuWorkRec lowerEnd, upperEnd;
    ClearShikuWorkRec(lowerEnd);
    ClearShikuWorkRec(upperEnd);
    // Both calls use the shared point (100000, 100000) at height 50000. They differ in the piece
    // asked for, and the answers must form a pair: 29 with flag 0 for the lower piece, 30 with
    // flag 1 for the upper.
    DecideHipValleySplice(Model(), kKindSumigi, 1, 3, rising, 10500, 15500, 50000, {100000, 100000}, lowerEnd, nullptr);
    DecideHipValleySplice(Model(), kKindSumigi, 2, 3, rising, 10500, 15500, 50000, {100000, 100000}, upperEnd, nullptr);
    EXPECT_EQ(lowerEnd.JointCode, 29);  // the partner rises away
    EXPECT_EQ(upperEnd.JointCode, 30);
    EXPECT_EQ(lowerEnd.WorkFlag, 0);
    EXPECT_EQ(upperEnd.WorkFlag, 1);
    EXPECT_EQ(lowerEnd.CandidateCount, 3);
    // No half-lap keys: the joint environment's defaults of 135 and 45 mm.
    EXPECT_EQ(lowerEnd.DimA, 13500);
    EXPECT_EQ(lowerEnd.DimB, 4500);
    // A piece in another plan direction does not continue it.
    TShikuWorkRec bent;
    ClearShikuWorkRec(bent);
    DecideHipValleySplice(Model(), kKindSumigi, 1, 3, rising + 10, 10500, 15500, 50000, {100000, 100000}, bent,
                          nullptr);
    // The other piece still starts at this point and height; the direction alone rules it out, so
    // neither code nor partner is set.
    EXPECT_EQ(bent.JointCode, 0);
    EXPECT_EQ(bent.PartnerID, 0);
}

}  // namespace
