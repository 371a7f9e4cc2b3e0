/*
 * Checks the lists that hold load adjustments, load flows between members and floor beam loads.
 * Each test builds its own lists, so nothing passes from one test to the next and positions follow
 * the order of insertion, counting from 0. Lookups answer with a position or -1, and updates and
 * deletes answer with whether they found something to change. Coordinates are in hundredths of a
 * millimetre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/outlines/load_flows.h"
#include "model/tables/record_types.h"
#include "platform/exceptions.h"

namespace load_flows_test {

namespace {

TPoint2D P(double x, double y) { return {x, y}; }

// A replacement does not move the stored point: X is still 1000 after the second call, so 1200 is
// 200 units away and gets its own item. The member number is part of the match, so the same point
// under 2000002 is new as well.
TEST(AdjustmentLists, PointSetReplacesWithinOneMillimetreAndAppendsBeyond) {
    TList_AdjstPos l;
    AdjstPosSet(l, 2000001, P(1000, 1000), 3);
    l.GetItem(0).Flags = 2;
    AdjstPosSet(l, 2000001, P(1050, 1000), 5);  // 0.5 mm away: the same item
    ASSERT_EQ(l.Count(), 1);
    double value = l.GetItem(0).Value, x = l.GetItem(0).Pos.X;
    EXPECT_EQ(value, 5);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(l.GetItem(0).Flags, 2);  // flags stay
    AdjstPosSet(l, 2000001, P(1200, 1000), 7);  // 2 mm away: a new item
    EXPECT_EQ(l.Count(), 2);
    AdjstPosSet(l, 2000002, P(1000, 1000), 1);  // another member
    EXPECT_EQ(l.Count(), 3);
}

// The second lookup has one end moved by 200 units, or 2 mm, which is too far to match. The third
// has the right segment but another member.
TEST(AdjustmentLists, LineIndexOfMatchesEitherDirection) {
    TList_AdjstLine l;
    AdjstLineSet(l, 7, TSegment2D{P(0, 0), P(182000, 0)}, 2);
    EXPECT_EQ(AdjstLineIndexOf(l, 7, TSegment2D{P(182000, 0), P(0, 0)}), 0);
    EXPECT_EQ(AdjstLineIndexOf(l, 7, TSegment2D{P(182000, 0), P(200, 0)}), -1);
    EXPECT_EQ(AdjstLineIndexOf(l, 8, TSegment2D{P(0, 0), P(182000, 0)}), -1);
}

TEST(AdjustmentLists, FindNearTakesOnlyDrawnItemsClearlyNearer) {
    struct Case {
        const char* name;
        std::vector<std::pair<TPoint2D, bool>> items;  // position, drawn
        double distance;
        int expected;
    };
    const Case cases[] = {
        {"exactly at the distance", {{P(1500, 0), true}}, 1500, -1},
        {"tie keeps the lower position", {{P(700, 0), true}, {P(-700, 0), true}}, 1500, 0},
        {"undrawn never found", {{P(10, 0), false}, {P(900, 0), true}}, 1500, 1},
        {"empty list", {}, 1500, -1},
    };
    for (const Case& c : cases) {
        TList_AdjstPos l;
        // An undrawn item is passed over but still counts as a position, which is why the third
        // case expects 1 and not 0.
        for (auto& [p, drawn] : c.items) {
            TAdjstPos a;
            a.Pos = p;
            a.Flags = drawn ? static_cast<Integer>(kFlagDisplayed) : 0;
            l.Add(a);
        }
        EXPECT_EQ(AdjstPosFindNear(l, P(0, 0), c.distance), c.expected) << c.name;
    }
}

// Past the end of the segment the distance runs to the end point: (10800, 700) is 800 along and
// 700 across from (10000, 0), so about 1063. Measured square to the endless line it would be 700
// and would be found.
TEST(AdjustmentLists, LineFindNearClampsToTheSegmentEnds) {
    TList_AdjstLine l;
    TAdjstLine a;
    a.Seg = TSegment2D{P(0, 0), P(10000, 0)};
    a.Flags = static_cast<Integer>(kFlagDisplayed);
    l.Add(a);
    EXPECT_EQ(AdjstLineFindNear(l, P(5000, 900), 1000), 0);
    EXPECT_EQ(AdjstLineFindNear(l, P(10800, 700), 1000), -1);  // 1063 from the end
}

TEST(AdjustmentLists, FaceFindAtCountsAPointOnAnEdge) {
    TList_AdjstFace l;
    std::vector<TPoint2D> ring{P(0, 0), P(1000, 0), P(1000, 1000), P(0, 1000), P(0, 0)};
    AdjstFaceAdd(l, 1, 4, ring, 10);
    l.GetItem(0).Flags = static_cast<Integer>(kFlagDisplayed);
    EXPECT_EQ(AdjstFaceFindAt(l, P(1000, 500)), 0);
    EXPECT_EQ(AdjstFaceFindAt(l, P(500, 500)), 0);
    EXPECT_EQ(AdjstFaceFindAt(l, P(1500, 500)), -1);
    // The first four points leave out the closing repeat of the first one, and such a ring is
    // refused.
    EXPECT_THROW(AdjstFaceAdd(l, 1, 4, std::span<const TPoint2D>(ring.data(), 4), 1), ERangeError);
}

TEST(AdjustmentLists, DeleteElemRemovesEveryItemOfTheMember) {
    TList_AdjstPos l;
    // The points are 10000 units apart, so each call appends instead of replacing. The three
    // matches are neighbours, which would expose a delete that skips the item after a removed one.
    for (int i = 0; i < 3; ++i) AdjstPosSet(l, 5, P(i * 10000.0, 0), 1);
    AdjstPosSet(l, 6, P(0, 0), 1);
    EXPECT_TRUE(AdjstPosDeleteElem(l, 5));
    EXPECT_EQ(l.Count(), 1);
    EXPECT_FALSE(AdjstPosDeleteElem(l, 5));
}

TEST(LoadFlowList, AddUpdateAndDeletes) {
    TList_LoadFlow l;
    LoadFlowAdd(l, 2000001, 6000001, 5, 1, 0.5, P(0, 0), 0);
    LoadFlowAdd(l, 2000001, 6000002, 6, 1, 0.5, P(182000, 0), 0);
    LoadFlowAdd(l, 2000002, 2000001, 3, 0, 1.0, P(91000, 0), 1);
    LoadFlowAdd(l, 2000001, 6000003, 6, 1, 0.7, P(1, 0), 0);
    // The one direction argument, 1, fills both fields.
    EXPECT_EQ(l.GetItem(0).Dir1, 1);
    EXPECT_EQ(l.GetItem(0).Dir2, 1);
    // Items 1 and 3 both fit member 2000001 and kind 6, and the lower position wins. The last
    // argument is matched against the last one given to LoadFlowAdd, which is 0 for this member's
    // flows.
    EXPECT_EQ(LoadFlowIndexOf(l, 2000001, 6, 0), 1);
    EXPECT_EQ(LoadFlowIndexOf(l, 2000001, 6, 1), -1);

    // Only the first match changes; receiver and angle stay.
    EXPECT_TRUE(LoadFlowUpdate(l, 2000001, 2000009, 6, 5, P(7, 7)));
    EXPECT_EQ(l.GetItem(1).Member, 2000009);
    EXPECT_EQ(l.GetItem(1).FlowKind, 5);
    EXPECT_EQ(l.GetItem(1).Receiver, 6000002);
    double angle = l.GetItem(1).Angle;
    EXPECT_EQ(angle, 0.5);
    EXPECT_EQ(l.GetItem(3).Member, 2000001);
    EXPECT_FALSE(LoadFlowUpdate(l, 1, 2, 5, 5, P(0, 0)));

    // A member's own flows and the flows it receives go.
    EXPECT_TRUE(LoadFlowDeleteMember(l, 2000001));
    // Items 0 and 3 go as the member's own, item 2 because 2000001 is its receiver. Item 1 stays
    // because the update moved it to 2000009.
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0).Member, 2000009);
    EXPECT_FALSE(LoadFlowDeleteMemberKind(l, 2000009, 6));
    EXPECT_TRUE(LoadFlowDeleteMemberKind(l, 2000009, 5));
}

TEST(FloorBeamLoads, AddCopiesThePointsAndDrawsTheNextIdentifier) {
    TList_FlplBeamLoad l;
    // The identifier is raised first and then used, so 41 leads to 42.
    l.LastId = 41;
    std::vector<TPoint2D> ring{P(0, 0), P(1, 0), P(1, 1), P(0, 1), P(0, 0)};
    int32_t i = FlplBeamLoadAdd(l, 0, 0, 2, 3, 5, ring);
    const TFlplBeamLoad& a = l.GetItem(i);
    EXPECT_EQ(a.ID, 42);
    EXPECT_EQ(a.PointCount, 5);
    double x2 = a.Points[2].X;
    EXPECT_EQ(x2, 1);
    // Entries 5 to 40, behind the given points, must read as zero.
    for (size_t k = 5; k < 41; ++k) {
        double sum = a.Points[k].X + a.Points[k].Y;
        EXPECT_EQ(sum, 0);
    }
    std::vector<TPoint2D> many(42);
    EXPECT_THROW(FlplBeamLoadAdd(l, 0, 0, 1, 1, 42, many), ERangeError);
}

}  // namespace

}  // namespace load_flows_test
