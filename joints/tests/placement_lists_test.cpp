#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "joints/hardware/junction_collectors.h"
#include "joints/hardware/junction_list.h"
#include "joints/hardware/placement_driver.h"
#include "joints/hardware/placement_lists.h"
#include "joints/services/placement_services.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/progress.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/roof_records.h"

namespace placement_lists_test {

namespace {

using TIds = std::vector<Integer>;

Integer AddColumn(BuildingModel& M, TPoint2D At, Byte Lo, Byte Hi, double Z1, double Z2) {
    TColmRec c{};
    c.Pos = At;
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = Lo;
    c.FloorHi = Hi;
    c.Z1 = Z1;
    c.Z2 = Z2;
    return OfsBaseValue(kBaseColumn) + M.Columns[AddColm(M, c, false)].ID;
}

THostShape LineHost(Integer Id) {
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), Id, m);
    THostShape h;
    h.Host = Id;
    h.Floor = m.FloorS;
    h.A = m.P1;
    h.B = m.P2;
    MemberOutline(m.P1, m.P2, m.W, h.Outline, 0, 0);
    h.Outline[4] = h.Outline[0];
    h.Top = m.ZTopS;
    h.Second = m.H;
    return h;
}

// The kind bits of the item that holds Member, or -1.
Integer KindsOf(const TJunctionList& L, Integer Member) {
    for (int i = 1; i <= L.Count(); ++i)
        for (size_t k = 0; k < 4; ++k)
            if (L.Item(i).MemberId[k] == Member) return L.Item(i).Kinds[k];
    return -1;
}

// The girder takes the beam's end with no column under it; the two beams in
// line hold each other's ends until a column carries their meeting point.
TEST(CarryingBeams, ColumnsOnTopAndEndsWithNothingUnder) {
    TPortal p;
    EXPECT_EQ(BuildCarryingBeamList(Model()), (TIds{p.Girder, p.West, p.East}));
    EXPECT_TRUE(NoColumnCarriesAt(Model(), {182000, 300000}, 276000));

    AddColumn(*p.M, {182000, 300000}, 1, 2, 0, -24000);  // top at the beams' underside
    EXPECT_FALSE(NoColumnCarriesAt(Model(), {182000, 300000}, 276000));
    EXPECT_TRUE(NoColumnCarriesAt(Model(), {182000, 300000}, 276000 + 20));
    EXPECT_EQ(BuildCarryingBeamList(Model()), (TIds{p.Girder}));

    AddColumn(*p.M, {182000, 100000}, 2, 3, 0, 0);  // stands on the beam
    EXPECT_EQ(BuildCarryingBeamList(Model()), (TIds{p.Girder, p.Beam}));

    // The junction of the beam on the girder carries kind bit 2 only with the list.
    const TIds list = BuildCarryingBeamList(Model());
    THostShape h = LineHost(p.Girder);
    TJunctionList bare, listed;
    CollectHorizontalJunctions(Model(), 0, h, bare);
    h.CarryingBeams = &list;
    CollectHorizontalJunctions(Model(), 0, h, listed);
    EXPECT_EQ(KindsOf(bare, p.Beam), 8);
    EXPECT_EQ(KindsOf(listed, p.Beam), 8 | 2);
}

TEST(WallChangeColumns, OppositeFacesOfDifferentWalls) {
    struct TCase {
        double West, East;
        Byte EastType;
        bool Listed;
    } cases[] = {
        {10, 25, 0, true},
        {25, 10, 1, true},
        {10, 14.9, 0, false},
        {10, 25, 2, false},  // a wall of another kind
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.East);
        TPortal p;
        const Integer mid = AddColumn(*p.M, {100000, 0}, 1, 2, 0, 0);
        auto wall = [&](TPoint2D a, TPoint2D b, double size, Byte type) {
            TWallRec w{};
            w.ID = p.M->Walls.Count() + 1;
            w.WallType = type;
            w.FloorLo = 1;
            w.FloorHi = 2;
            w.Multiplier = size;
            w.P1 = a;
            w.P2 = b;
            p.M->Walls.Append(w);
        };
        wall({0, 0}, {100000, 0}, c.West, 0);
        wall({100000, 0}, {200000, 0}, c.East, c.EastType);
        const TIds list = BuildWallChangeColumnList(Model());
        EXPECT_EQ(list, c.Listed ? TIds{mid} : TIds{});

        // The column standing on the sill carries kind bit 4 with the list.
        THostShape h = LineHost(p.Sill);
        h.WallChangeColumns = &list;
        TJunctionList l;
        CollectColumnJunctions(Model(), 0, h, l);
        EXPECT_EQ(KindsOf(l, mid), c.Listed ? (8 | 4) : 8);
    }
}

// The girder of the portal is 240 mm deep with its top at 3000 mm: its
// underside is at 2760 mm over the whole span, and only inside its outline.
TEST(ColumnTopUnderBeam, UndersideWithinOneMillimetre) {
    struct TCase {
        TPoint2D At;
        double Top;
        bool Under;
    } cases[] = {
        {{100000, 0}, 276000, true},
        {{100000, 0}, 276000 + 99, true},
        {{100000, 0}, 276000 - 100, false},
        {{100000, 5250}, 276000, true},   // on the girder's face
        {{100000, 6000}, 276000, false},  // beside it
        {{182000, 100000}, 279000, true},  // under the 210 mm beam
        {{182000, 100000}, 276000, false},
    };
    TPortal p;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.At.Y + c.Top);
        EXPECT_EQ(IsColumnTopUnderBeam(Model(), c.At, c.Top), c.Under);
    }
}

// A hip over the girder: 105 mm deep, rising 200 mm over a plan length of
// 2236.07 mm, so s = 0.8944 and its vertical thickness is
// RoundHalfUp(sqrt(100.8) x 10500 / 10) = 10542 (105.42 mm).
TEST(RoofCrossings, HipsOverTheHostTop) {
    struct TCase {
        const char* Name;
        double Z1, Z2;
        int Count;
    } cases[] = {
        {"top 100 mm above the girder's", 0, 20000, 1},
        {"top level with the girder's", 0, 0, 0},
        {"underside 95 mm above the girder's top", 20000, 20000, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPortal p;
        TRosuRec r{};
        r.ID = 1;
        r.Kind = 19;
        r.Floor = 2;
        r.Width = 10500;
        r.Depth = 10500;
        r.Z1 = c.Z1;
        r.Z2 = c.Z2;
        r.JointNo1 = r.JointNo2 = -1;
        r.P1 = {100000, -100000};
        r.P2 = {200000, 100000};
        p.M->Rosu.Append(r);
        THostShape h = LineHost(p.Girder);
        TRoofCrossings x;
        h.RoofCrossings = &x;
        TJunctionList l;
        CollectHorizontalJunctions(Model(), 0, h, l);
        ASSERT_EQ(x.Count(), c.Count);
        EXPECT_EQ(l.Count(), 1) << "the beam only; a hip is no junction";
        if (c.Count == 1) {
            EXPECT_NEAR(x.Item(1).Point.X, 150000, 1e-6);
            EXPECT_NEAR(x.Item(1).Distance, 150000 - 5250, 1e-6);
            EXPECT_EQ(x.Item(1).Kind, 0);
        }
    }
}

TEST(RoofCrossings, TenAtMost) {
    TRoofCrossings x;
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(x.Add(0, {i * 1000.0, 0}, i * 1000.0));
    EXPECT_FALSE(x.Add(0, {11000, 0}, 11000));
    EXPECT_EQ(x.Count(), 10);
    EXPECT_EQ(x.Item(10).Distance, 10000);
}

void AddRegion(BuildingModel& M, Byte Floor, std::initializer_list<TPoint2D> Points) {
    TPerimeterRec r{};
    r.ID = M.Perimeters.Count() + 1;
    r.Floor = Floor;
    r.PointCount = static_cast<Integer>(Points.size());
    size_t k = 0;
    for (const TPoint2D& p : Points) r.Outline.set(k++, p);
    M.Perimeters.Append(r);
}

// An L-shaped ground floor, counter-clockwise, with one re-entrant corner at
// (2000, 1500) mm, and an upper floor over its southern half reaching 1 m
// past it on both sides (a corner on another region's corner is on none of
// its edges: edges are open).
TEST(PerimeterEdges, CornerCodesAndSideCodes) {
    TScopedModel m;
    AddRegion(*m, 1, {{0, 0}, {400000, 0}, {400000, 300000}, {200000, 300000}, {200000, 150000}, {0, 150000}});
    AddRegion(*m, 2, {{-100000, 0}, {500000, 0}, {500000, 150000}, {-100000, 150000}});
    const TPerimeterEdges t = BuildPerimeterEdgeTable(Model());
    ASSERT_EQ(t.size(), 2u);
    // Corners 0, 1 and 5 lie on the upper floor's outline.
    EXPECT_EQ((std::vector<Byte>(t[0].begin(), t[0].begin() + 7)), (std::vector<Byte>{2, 2, 1, 1, 4, 2, 0}));
    EXPECT_EQ((std::vector<Byte>(t[1].begin(), t[1].begin() + 5)), (std::vector<Byte>{1, 1, 1, 1, 0}));

    struct TCase {
        const char* Name;
        TPoint2D P, Q, T;
        std::array<Byte, 3> Code;
    } cases[] = {
        {"60 mm from the corner along its edge", {6000, 0}, {6000, 0}, {100000, 0}, {2, 3, 0}},
        {"150 mm along the edge", {15000, 0}, {15000, 0}, {100000, 0}, {3, 3, 0}},
        {"150 mm out, running square to the edge", {15000, 0}, {15000, 0}, {15000, 100000}, {0, 0, 0}},
        {"at the re-entrant corner", {200000, 150000}, {200000, 200000}, {200000, 250000}, {4, 0, 0}},
        {"inside, far from every edge", {100000, 75000}, {100000, 75000}, {150000, 75000}, {0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ComputeSideCode(Model(), t, 1, c.P, c.Q, c.T), c.Code);
    }
}

// The driver hands the family each end that meets a member in line, and each
// column with another standing on it.
TEST(PlacementDriver, EndPartnersAndStackedColumnsReachTheFamily) {
    struct TEnd {
        Byte End;
        bool PartnerFirst;
        Integer Partner, Host;
        bool operator==(const TEnd&) const = default;
    };
    struct TStack {
        Integer Lower, Upper;
        double Offset;
        bool operator==(const TStack&) const = default;
    };
    struct TFamily : IHardwareSchemeFamily {
        std::vector<TEnd> Ends;
        std::vector<TStack> Stacks;
        void PlaceEnd(THardwareRun&, Byte End, bool First, Integer Partner, Integer Host) override {
            Ends.push_back({End, First, Partner, Host});
        }
        void PlaceStacked(THardwareRun&, Integer Lower, Integer Upper, double Offset) override {
            Stacks.push_back({Lower, Upper, Offset});
        }
    };
    for (int winLose : {0, 1}) {
        SCOPED_TRACE(winLose);
        TPortal p;
        const Integer upper = AddColumn(*p.M, {0, 0}, 2, 3, 0, 0);
        for (int32_t i : {3, 4}) {  // the two beams in line
            TBeamRec b = p.M->Beams[i];
            b.Mark = 1;
            if (i == 4 && winLose == 1) b.EndFlags1 |= 1;  // the east beam's west end locked
            p.M->Beams[i] = b;
        }
        TColmRec c = p.M->Columns[1];
        c.Mark = 1;
        p.M->Columns[1] = c;
        TFamily family;
        SetHardwareSchemeFamily(2, &family);
        TMetalPlaceSettings settings;
        settings.ColumnWinLose = winLose;
        TNullProgressWindow progress;
        PlaceMetalsByType(Model(), 2, settings, 0, nullptr, progress);
        SetHardwareSchemeFamily(2, nullptr);
        std::vector<TEnd> ends{{1, false, p.East, p.West}};
        if (winLose == 0) ends.push_back({0, true, p.West, p.East});
        EXPECT_EQ(family.Ends, ends);
        EXPECT_EQ(family.Stacks, (std::vector<TStack>{{p.Col[0], upper, winLose == 1 ? 900.0 : 0.0}}));
    }
}

}  // namespace


}  // namespace placement_lists_test
