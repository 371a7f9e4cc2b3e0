/*
 * Checks that normalising the grid axes sorts an unordered table by coordinate, merges nearly
 * equal entries and leaves the span in the global gGridExtent.
 */
#include "editor/plan/grid_axis_order.h"

#include <gtest/gtest.h>

#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(GridAxes, SortedDuplicatesDroppedAndExtentSet) {
    TScopedModel m;
    auto add = [](TRecordTable<TAxisPosRec>& T, double At, Byte Status, const char* L) {
        TAxisPosRec r{};
        r.Coord = At;
        r.Status = Status;
        r.Label.set(L);
        T.Append(r);
    };
    add(m->AxisPosX, 182000, 0, "X2");
    add(m->AxisPosX, 0, 1, "X0");
    add(m->AxisPosX, 91000, 0, "X1");
    add(m->AxisPosX, 0.00001, 0, "X0b");  // equal within 1e-4
    NormaliseGridAxes(*m);
    // Four axes went in; 0 and 0.00001 became one. Rows are numbered from 1.
    ASSERT_EQ(m->AxisPosX.Count(), 3);
    EXPECT_EQ(m->AxisPosX[1].Label.str(), "X0b");  // the marked one took the other's data
    EXPECT_EQ(m->AxisPosX[2].Label.str(), "X1");
    EXPECT_EQ(m->AxisPosX[3].Label.str(), "X2");
    EXPECT_DOUBLE_EQ(gGridExtent.XLast, 182000);
    // No Y axis was added, so both ends are expected at 0.
    EXPECT_DOUBLE_EQ(gGridExtent.YFirst, 0);
    EXPECT_DOUBLE_EQ(gGridExtent.YLast, 0);
}

}  // namespace
