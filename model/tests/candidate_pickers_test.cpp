/*
 * Checks the searches for the wall, framing member or opening nearest to a plan point. Each test
 * fills a two-bay model with rows that compete for the same point and differ in height, kind,
 * storey or direction. A search with a list returns 0 when several candidates remain and leaves
 * the choice to the list, whose entries carry row numbers as their objects. Without a list the
 * search settles on one candidate, and 0 then means nothing was found.
 */
#include <gtest/gtest.h>

#include "core/text/numeric_helpers.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/element_bases.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// A wall along い between axes 1 and 2 (y = 0) at a storey and bottom offset.
int32_t AddWall(BuildingModel& m, Byte kind, Byte storey, Double bottom, Cardinal flags, TPoint2D a = {0, 0},
                TPoint2D b = {182000, 0}) {
    const int32_t k = m.Walls.Append();
    TWallRec& w = m.Walls[k];
    w.ID = k;
    w.WallType = kind;
    w.FloorLo = storey;
    w.Z1 = bottom;
    w.Flags = flags;
    w.P1 = a;
    w.P2 = b;
    return k;
}

// Both walls share one plan line, 500 from the point, so distance cannot separate them. Wall 2
// stands on level 2 at 300000 and wall 1 at 45000, which puts wall 2 first in the list.
TEST(CandidatePickers, StackedWallsOfferTheHigherFirst) {
    TTwoBayModel f;  // level heights 0, 45000, 300000, ...
    AddWall(*f.M, 0, 1, 0, kFlagDisplayed);
    AddWall(*f.M, 1, 2, 0, kFlagDisplayed | kFlagMarked);
    TStringList list;
    // A search that finds something replaces earlier entries, so this one must be gone afterwards.
    list.Add("left by the caller");
    EXPECT_EQ(FindNearest_WallsListed(Model(), {91000, 500}, 0, list, 1000, 0), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "内壁,1,1,0");
    EXPECT_EQ(list.Objects(0), 2);
    EXPECT_EQ(list[1], "外壁,0,1,0");
    EXPECT_EQ(list.Objects(1), 1);
    EXPECT_EQ(FindNearest_WallsShown(Model(), {91000, 500}, 0, 1000), 1);  // without a list: the first

    // Mode 1 by lower storey; mode 2 finds nothing.
    list.Clear();
    // A single candidate is returned directly, though it is still entered in the list.
    EXPECT_EQ(FindNearest_WallsListed(Model(), {91000, 500}, 2, list, 1000, 1), 2);
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(FindNearest_WallsListed(Model(), {91000, 500}, 2, list, 1000, 2), 0);
    EXPECT_EQ(list.Count(), 0);

    // Nothing found: the caller's list stays as it was.
    list.Add("keep");
    EXPECT_EQ(FindNearest_WallsListed(Model(), {91000, 50000}, 0, list, 1000, 0), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "keep");

    TKindSet32 inner;
    inner.set(1);
    // The kind set admits kind 1 only, so wall 2 is found although wall 1 is just as near and
    // comes first.
    EXPECT_EQ(FindNearest_WallsOfKind(Model(), {91000, 500}, 0, inner, 1000), 2);
}

TEST(CandidatePickers, WallAtTheSearchDistanceIsNeitherFoundNorListed) {
    TTwoBayModel f;
    AddWall(*f.M, 0, 1, 0, kFlagDisplayed);
    AddWall(*f.M, 0, 1, 0, kFlagDisplayed, {0, 1000}, {182000, 1000});
    TStringList list;
    // The second wall is exactly 1000 away, equal to the search distance, and drops out. That
    // leaves one candidate, so its row is returned instead of 0.
    EXPECT_EQ(FindNearest_WallsListed(Model(), {91000, 0}, 0, list, 1000, 0), 1);
    EXPECT_EQ(list.Count(), 1);
}

// The point is 800 from the wall along X and 500 from the wall along Y, so wall 2 wins unless a
// direction rules it out. The given segment supplies that direction once it is long enough, and
// its sense does not matter.
TEST(CandidatePickers, WallDirectionTest) {
    TTwoBayModel f;
    AddWall(*f.M, 0, 1, 0, kFlagDisplayed);                          // along X
    AddWall(*f.M, 0, 1, 0, kFlagDisplayed, {500, -90000}, {500, 90000});      // along Y, nearer
    const struct {
        const char* what;
        TPoint2D a, b;
        Integer expect;
    } cases[] = {
        {"0.5 mm apart: no direction test", {0, 0}, {50, 0}, 2},
        {"2 mm along X", {0, 0}, {200, 0}, 1},
        {"2 mm along -X", {200, 0}, {0, 0}, 1},
        {"2 mm along Y", {0, 0}, {0, 200}, 2},
    };
    for (const auto& c : cases) {
        TStringList list;
        EXPECT_EQ(FindNearest_WallsParallel(Model(), {1000, 800}, 0, list, 5000, c.a, c.b), c.expect) << c.what;
    }
}

TEST(CandidatePickers, FramingNamesKindsAndHeights) {
    TTwoBayModel f;
    const struct {
        Byte kind, sub, storey;
        Double z;
        const char* name;
    } rows[] = {{0, 7, 1, 0, "x"}, {9, 0, 1, 10000, "自由名"}, {14, 0, 1, 20000, "a"}, {14, 0, 1, 90000, "b"}};
    for (const auto& r : rows) {
        const int32_t k = f.M->Hagara.Append();
        THagaraRec& h = f.M->Hagara[k];
        // IDs 41 to 44 differ from rows 1 to 4, so a result shows which of the two a search
        // returns.
        h.ID = 40 + k;
        h.FrameKind = r.kind;
        h.SubKind = r.sub;
        h.FloorLo = r.storey;
        h.Z1 = r.z;
        h.Name.set(r.name);
        h.Flags = kFlagDisplayed;
        // The four members share one line, 100 from the search point, which leaves kind, storey
        // and height to decide.
        h.P1 = {0, 50000};
        h.P2 = {10000, 50000};
    }
    EXPECT_EQ(HagaraCandidateName(0, 7, "x"), "間柱");
    EXPECT_EQ(HagaraCandidateName(9, 0, "自由名"), "自由名");

    TKindSet32 none;
    // An empty kind set admits nothing, even with four members in reach.
    EXPECT_EQ(FindNearest_Hagara(Model(), {5000, 50100}, none, 0, 1000, nullptr), 0);

    TKindSet32 kinds;
    kinds.set(0);
    kinds.set(9);
    TStringList list;
    EXPECT_EQ(FindNearest_HagaraListed(Model(), {5000, 50100}, kinds, list, 1000), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "自由名,0,1,0");  // 45000 + 10000 above 45000 + 0
    EXPECT_EQ(list[1], "間柱,0,1,0");
    kinds.reset(9);
    // This search returns the element base plus the member's ID, 41, whereas the search by height
    // below returns a plain row.
    EXPECT_EQ(FindNearest_Hagara(Model(), {5000, 50100}, kinds, 1, 1000, nullptr), OfsBaseValue(kBaseHagara) + 41);

    TKindSet32 k14;
    k14.set(14);
    // Members 3 and 4 stand at 65000 and 135000. The height 125000 is 10000 from member 4 and
    // 60000 from member 3; at 75000 the distances are the other way round.
    EXPECT_EQ(FindNearest_HagaraNearHeight(Model(), {5000, 50100}, k14, 0, 45000 + 80000, 1000), 4);
    EXPECT_EQ(FindNearest_HagaraNearHeight(Model(), {5000, 50100}, k14, 0, 45000 + 30000, 1000), 3);
}

}  // namespace

namespace {

// The bottoms are equal, so the tops decide: 45000 + 50000 + 200000 = 295000 lists row 2 before
// row 1, whose top is 195000.
TEST(CandidatePickers, StackedOpeningsByTop) {
    TTwoBayModel f;
    // Two openings on one wall line of storey 1, the second one reaching higher.
    for (Double h : {100000.0, 200000.0}) {
        const int32_t k = f.M->Openings.Append();
        TOpeningRec& o = f.M->Openings[k];
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom
        o.Z = 50000;
        o.Height = h;
        o.P1 = {0, 0};
        o.P2 = {80000, 0};
    }
    TStringList list;
    EXPECT_EQ(FindNearest_Openings(Model(), {40000, 100}, 1, &list, 1000), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects(0), 2);
    // The text carries Z, which both openings share, so the object value is what proves the order.
    EXPECT_EQ(list[0], "開口" + Inner100ToStr(50000) + ",0,1,0");
    EXPECT_EQ(FindNearest_Openings(Model(), {40000, 100}, 1, nullptr, 1000), 1);
    EXPECT_EQ(FindNearest_Openings(Model(), {40000, 100}, 2, nullptr, 1000), 0);
}

}  // namespace
