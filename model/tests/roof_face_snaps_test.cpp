// The inclined-ceiling snaps onto roof faces: the nearest shown vertex of a
// face of the storey and type, and the crossing of an edge with a grid axis.

#include "model/picking/roof_face_snaps.h"

#include <gtest/gtest.h>

#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

void AddFace(BuildingModel& M, Byte Floor, Byte Layer, Cardinal Flags, std::initializer_list<TPoint2D> Pts) {
    TRoofFaceRec f{};
    f.Floor = Floor;
    f.Layer = Layer;
    f.Flags = Flags;
    size_t k = 0;
    for (const TPoint2D& p : Pts) f.Outline.set(k++, p);
    f.PointCount = static_cast<Integer>(k - 1);
    M.RoofFaces.Append(f);
}

TEST(RoofFaceSnaps, NearestShownVertexOfTheStoreyAndType) {
    TScopedModel m;
    const TPoint2D sq[] = {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}, {0, 0}};
    AddFace(*m, 3, 2, kFlagDisplayed, {sq[0], sq[1], sq[2], sq[3], sq[4]});
    AddFace(*m, 3, 1, kFlagDisplayed, {{99000, 1000}, {99000, 2000}, {98000, 2000}, {99000, 1000}});  // type 1
    AddFace(*m, 2, 2, kFlagDisplayed, {{99500, 500}, {99500, 900}, {99000, 900}, {99500, 500}});      // storey 2
    AddFace(*m, 3, 2, 0, {{99800, 200}, {99800, 300}, {99700, 300}, {99800, 200}});                  // not shown
    TPoint2D q;
    ASSERT_TRUE(FindRoofFaceVertexNear(Model(), 3, 2, {98000, 3000}, q, 5000));
    EXPECT_DOUBLE_EQ(q.X, 100000);
    EXPECT_DOUBLE_EQ(q.Y, 0);
    EXPECT_FALSE(FindRoofFaceVertexNear(Model(), 3, 2, {50000, 25000}, q, 5000));
}

TEST(RoofFaceSnaps, EdgeCrossingWithAShownAxis) {
    TScopedModel m;
    auto axis = [&](TRecordTable<TAxisPosRec>& T, double At, Cardinal Flags) {
        const int32_t k = T.Append();
        T[k].Coord = At;
        T[k].Flags = Flags;
    };
    axis(m->AxisPosX, 45500, kFlagDisplayed);
    axis(m->AxisPosX, 47000, 0);  // hidden: not offered
    axis(m->AxisPosY, 91000, kFlagDisplayed);
    TPoint2D q;
    // A sloping edge from (0, 0) to (91000, 91000) crosses x = 455 at y = 455.
    ASSERT_TRUE(NearestEdgeAxisCrossing(Model(), {0, 0}, {91000, 91000}, {47000, 46000}, q, 5000));
    EXPECT_DOUBLE_EQ(q.X, 45500);
    EXPECT_DOUBLE_EQ(q.Y, 45500);
    ASSERT_TRUE(NearestEdgeAxisCrossing(Model(), {0, 0}, {91000, 91000}, {90000, 90500}, q, 5000));
    EXPECT_DOUBLE_EQ(q.Y, 91000);
    EXPECT_FALSE(NearestEdgeAxisCrossing(Model(), {0, 0}, {91000, 91000}, {20000, 20000}, q, 5000));
}

}  // namespace
