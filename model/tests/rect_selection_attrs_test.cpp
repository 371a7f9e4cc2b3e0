/*
 * Checks rectangle selection, the merging of attribute values and plane deletion against small
 * in-memory models. The selection tests call the SelectInRect functions and read the outcome back
 * from the marks left on the elements, while the boolean results tell whether a call found
 * something new. Marks stay in the model between calls, so a test either builds a fresh fixture or
 * counts on what earlier calls left. The last two tests feed a TSelectionState by hand and delete
 * regions from a model filled row by row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/edits/rect_selection_attrs.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// Walks the 1-based list upwards, so the result is ascending and expected lists must be written in
// that order.
std::vector<int> MarkedColumns(const BuildingModel& m) {
    std::vector<int> v;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i)
        if (m.Columns[i].Mark == 1) v.push_back(i);
    return v;
}
std::vector<int> MarkedBeams(const BuildingModel& m) {
    std::vector<int> v;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i)
        if (m.Beams[i].Mark == 1) v.push_back(i);
    return v;
}

TEST(RectSelection, ColumnsAndBeamsInARectangle) {
    // Columns 1..3 along い (y = 0), 4..6 along ろ (y = 182000); beams 1, 2 along ろ.
    const struct {
        const char* what;
        // Opposite corners in either order; the second case swaps those of the first and expects
        // the same column.
        TPoint2D c1, c2;
        std::vector<int> columns, beams;
    } cases[] = {
        {"around column 1", {-1000, -1000}, {1000, 1000}, {1}, {}},
        {"the same dragged the other way", {1000, 1000}, {-1000, -1000}, {1}, {}},
        {"a column on the edge counts", {0, 0}, {1000, 1000}, {1}, {}},
        {"a beam ending on the edge does not, the column there does", {364000, 100000}, {400000, 200000}, {6}, {}},
        {"a beam crossing right through", {50000, 170000}, {60000, 190000}, {}, {1}},
        {"row ろ", {-1000, 170000}, {370000, 190000}, {4, 5, 6}, {1, 2}},
    };
    for (const auto& c : cases) {
        // A new model per case, otherwise marks from the previous rectangle would show up in this
        // one.
        TTwoBayModel f;
        SelectInRect_Columns(Model(), 0, 1, c.c1, c.c2, nullptr, nullptr);
        SelectInRect_Beams(Model(), 0, 1, c.c1, c.c2, nullptr, nullptr);
        EXPECT_EQ(MarkedColumns(*f.M), c.columns) << c.what;
        EXPECT_EQ(MarkedBeams(*f.M), c.beams) << c.what;
    }
}

TEST(RectSelection, FiltersModesAndRepeats) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    m.Columns[4].ColmType = 0;  // a through column from storey 1
    m.Columns[6].ColmType = 12;  // a reinforcement column
    m.Columns[3].Flags &= ~Cardinal(kFlagDisplayed);
    const TPoint2D a{-1000, -1000}, b{370000, 190000};
    EXPECT_TRUE(SelectInRect_Columns(m, 1, 2, a, b, nullptr, nullptr));
    // Column 3 is not displayed, 4 belongs to storey 1 while storey 2 is asked for, and 6 is a
    // reinforcement column.
    EXPECT_EQ(MarkedColumns(m), (std::vector<int>{1, 2, 5}));
    EXPECT_FALSE(SelectInRect_Columns(m, 1, 2, a, b, nullptr, nullptr));  // nothing new
    EXPECT_TRUE(SelectInRect_Columns(m, 1, 1, a, b, nullptr, nullptr));   // on its own storey
    EXPECT_EQ(MarkedColumns(m), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(SelectInRect_ReinforcementColumns(m, 1, 1, a, b, nullptr, nullptr));
    // Differs from the call above only in the second argument, and now column 6 is found.
    EXPECT_TRUE(SelectInRect_ReinforcementColumns(m, 0, 1, a, b, nullptr, nullptr));
    EXPECT_EQ(MarkedColumns(m), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_FALSE(SelectInRect_Beams(m, 1, 1, a, b, nullptr, nullptr));
    m.Sills[1].Flags |= 4096;
    EXPECT_FALSE(SelectInRect_Sills(m, 0, 1, a, b, nullptr, nullptr));

    // Walls by kind set, mark bit only.
    for (Byte kind : {0, 5}) {
        const int32_t k = m.Walls.Append();
        m.Walls[k].WallType = kind;
        m.Walls[k].Flags = kFlagDisplayed | 1;
        // Both walls get the same end points, so only the kind can tell them apart.
        m.Walls[k].P1 = {0, 0};
        m.Walls[k].P2 = {182000, 0};
    }
    std::bitset<32> kinds;
    kinds.set(5);
    EXPECT_TRUE(SelectInRect_Walls(m, 0, 1, a, b, nullptr, nullptr, kinds));
    // Comparing the whole flag word also proves that no other bit changed. The unary plus passes a
    // value, since EXPECT_EQ takes its arguments by reference.
    EXPECT_EQ(+m.Walls[1].Flags, kFlagDisplayed | 1);
    EXPECT_EQ(+m.Walls[2].Flags, kFlagDisplayed | 1 | kFlagMarked);
}

TEST(RectSelection, CommonAttributeValue) {
    TSelectionState ints;
    for (Integer v : {5, 5}) UpdateSelectionState(0, v, 0, 0, ints);
    Integer i = -1;
    Double r = -1;
    Byte y = 0;
    CopySelectionState(ints, i, r, y);
    EXPECT_EQ(i, 5);
    UpdateSelectionState(0, 7, 0, 0, ints);
    UpdateSelectionState(0, 5, 0, 0, ints);  // once different, always different
    // Reset to a value no update supplied, so an unwanted copy would be noticed.
    i = -1;
    CopySelectionState(ints, i, r, y);
    EXPECT_EQ(i, -1);

    TSelectionState reals;
    UpdateSelectionState(1, 1, 0, 10.00001, reals);
    // Reals are compared with a tolerance: a gap of 0.00001 still counts as equal, while 10.0002
    // below breaks uniformity. The differing integers 1 and 2 are ignored here.
    UpdateSelectionState(1, 2, 0, 10.00002, reals);
    EXPECT_EQ(reals.Uniform, 1);
    UpdateSelectionState(1, 2, 0, 10.0002, reals);
    EXPECT_EQ(reals.Uniform, 0);

    TSelectionState bytes;
    UpdateSelectionState(2, 1, 3, 0, bytes);
    UpdateSelectionState(2, 9, 3, 7, bytes);  // only the byte counts
    EXPECT_EQ(bytes.Uniform, 1);
    // With no updates there is no common value, so the caller's 4 must survive.
    TSelectionState empty;
    i = 4;
    CopySelectionState(empty, i, r, y);
    EXPECT_EQ(i, 4);
}

TEST(RectSelection, DeletePlanesByKind) {
    TScopedModel m;
    // Storey, kind, sub-kind of regions 1..4.
    const Byte rows[4][3] = {{1, 3, 0}, {2, 3, 0}, {1, 3, 1}, {1, 3, 0}};
    for (int k = 0; k < 4; ++k) {
        const int32_t j = m->Perimeters.Append();
        // The ID records the original position, which the index no longer tells after a deletion.
        m->Perimeters[j].ID = k + 1;
        m->Perimeters[j].Floor = rows[k][0];
        m->Perimeters[j].RegionKind = rows[k][1];
        m->Perimeters[j].Attr9 = rows[k][2];
    }
    m->Perimeters[2].Flags = kFlagMarked;  // a stale mark elsewhere is not obeyed
    EXPECT_FALSE(DeletePlanesByKind(Model(), 1, 4, 0));
    EXPECT_EQ(m->Perimeters.Count(), 4);
    // Regions 1 and 4 match storey 1, kind 3, sub-kind 0; region 2 differs in storey and 3 in
    // sub-kind. The survivors close up to indices 1 and 2 in their old order.
    EXPECT_TRUE(DeletePlanesByKind(Model(), 1, 3, 0));
    ASSERT_EQ(m->Perimeters.Count(), 2);
    EXPECT_EQ(+m->Perimeters[1].ID, 2);
    EXPECT_EQ(+m->Perimeters[2].ID, 3);
}

}  // namespace
