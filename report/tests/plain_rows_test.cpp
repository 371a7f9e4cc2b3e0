/*
 * Fills the plain report row lists through AddRow and reads the rows back through GetItem. List
 * positions count from zero, while the numbered accessors Text, Int, Flag and Value count from
 * one. AddRow returns the new row's position, or -1 when the row was merged into an earlier one.
 * The later tests cover copying between lists, ids kept per row and merging by mode.
 */
#include "report/tables/plain_rows.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

TEST(PlainRows, AddRowStoresEveryArgumentInItsField) {
    TList_Statement_Work_Zairyou z;
    TRowValues<24> v{};
    // Gives each slot its own number, so a shifted field shows: Value(1) must read v[0] = 100 and
    // Value(24) must read v[23] = 123.
    for (int i = 0; i < 24; ++i) v[static_cast<size_t>(i)] = 100 + i;
    EXPECT_EQ(z.AddRow({"A", "杉", "集成材", "105×105"}, 3, 12, v), 0);
    // Lists shorter than the row leave the remaining fields empty or zero, which Value(24) of this
    // row confirms below.
    EXPECT_EQ(z.AddRow({"B"}, 1, 1, {}), 1);
    const TStatement_Work_Zairyou& zr = *z.GetItem(0);
    EXPECT_EQ(zr.Text(2), "杉");
    EXPECT_EQ(zr.Text(4), "105×105");
    EXPECT_EQ(zr.Kind, 3);
    EXPECT_EQ(zr.Number, 12);
    EXPECT_EQ(zr.Value(1), 100);
    EXPECT_EQ(zr.Value(24), 123);
    EXPECT_EQ(z.GetItem(1)->Value(24), 0);
    // The row holds values 1 to 24, so 25 and 0 are the nearest numbers outside. The list holds
    // positions 0 and 1, so 2 is the first one missing.
    EXPECT_THROW(zr.Value(25), ERangeError);
    EXPECT_THROW(zr.Value(0), ERangeError);
    EXPECT_THROW(z.GetItem(2), EListError);

    TList_Statement_Work_Buzai b;
    b.AddRow(6000012, "柱", "スギ", {105, 105, 11025, 192937.5, 10129218.75});
    EXPECT_EQ(b.GetItem(0)->Number, 6000012);
    EXPECT_EQ(b.GetItem(0)->Text2, "スギ");
    EXPECT_EQ(b.GetItem(0)->Value(4), 192937.5);

    TList_Statement_Work_Katei k;
    k.AddRow(2, {1, 2, 3, 4}, {"屋根", "瓦", "葺土"}, {1, 0, 1}, 5, {10, 20, 30, 40, 50, 60, 70});
    const TStatement_Work_Katei& kr = *k.GetItem(0);
    EXPECT_EQ(kr.Kind, 2);
    EXPECT_EQ(kr.Int(4), 4);
    EXPECT_EQ(kr.Int(5), 5);  // after the flags in the call
    EXPECT_EQ(kr.Text(3), "葺土");
    EXPECT_EQ(kr.Flag(3), 1);
    EXPECT_EQ(kr.Value(7), 70);

    TList_Statement_Work_Keisan c;
    c.AddRow("たわみ", 1, 2, 300, {1, 2, 3, 4});
    EXPECT_EQ(c.GetItem(0)->Flag2, 2);
    EXPECT_EQ(c.GetItem(0)->Int1, 300);
    EXPECT_EQ(c.GetItem(0)->Value(4), 4);

    TList_Statement_Work_Fuki f;
    f.AddRow(2, "瓦", 1, {-2.5, 0, 1, 2, 3, 0.8});
    EXPECT_EQ(f.GetItem(0)->Floor, 2);
    EXPECT_EQ(f.GetItem(0)->Value(1), -2.5);
    EXPECT_EQ(f.GetItem(0)->Value(6), 0.8);
}

TEST(PlainRows, AssumedLoadListAssignCopiesRowByRow) {
    TList_Statement_Work_Katei from, to;
    from.AddRow(1, {1}, {"床"}, {1}, 2, {600});
    from.AddRow(2, {1}, {"床"}, {0}, 0, {300});
    // Gives the target a row of its own: Assign must replace it, as appending would make the count
    // 3.
    to.AddRow(9, {}, {}, {}, 0, {});
    to.Assign(from);
    ASSERT_EQ(to.Count(), 2);
    EXPECT_EQ(to.GetItem(1)->Kind, 2);
    EXPECT_EQ(to.GetItem(1)->Value(1), 300);
    from.GetItem(0)->Value(1) = 1;  // a copy, not the same rows
    EXPECT_EQ(to.GetItem(0)->Value(1), 600);
    TList_Statement_Work_Katei empty;
    to.Assign(empty);
    EXPECT_EQ(to.Count(), 0);
}

TEST(PlainRows, BeamZoneRowsKeepTheirIdsAndJoinNumbers) {
    TList_Statement_Work_HariZone z;
    TList_Longint ids{10, 11};
    z.AddRow(1, 2, 0, 1, ids);
    // The same list is reused for the next row, so the first row keeps its two ids only if AddRow
    // copied them.
    ids.Clear();
    ids.Add(12);
    z.AddRow(1, 2, 0, 2, ids);
    ids.Clear();
    ids.Add(11);
    z.AddRow(1, 2, 0, 3, ids);
    z.AddRow(1, 3, 0, 4, ids);  // other keys
    ids.Clear();
    EXPECT_EQ(z.GetItem(0)->Ids.Count(), 2);
    // Rows match on the first three numbers and on holding the id. Id 11 is in rows 1, 3 and 4,
    // but row 4 has 3 as its second key and drops out.
    EXPECT_EQ(z.JoinNumbers(1, 2, 0, 11), "1,3");
    EXPECT_EQ(z.JoinNumbers(1, 2, 0, 12), "2");
    EXPECT_EQ(z.JoinNumbers(1, 2, 0, 99), "");
    EXPECT_EQ(z.JoinNumbers(2, 2, 0, 11), "");
}

TEST(PlainRows, OverviewRowsMergeByTheirMode) {
    TList_Statement_Work_Gaiyou g;
    // Mode 2: Text(5) gathers the new texts of rows equal in Text(1)..Text(4).
    EXPECT_EQ(g.AddRow({"a", "b", "c", "d", "第一"}, 2, {1, 1, 1, 1, 1}), 0);
    EXPECT_EQ(g.AddRow({"a", "b", "c", "d", "第二"}, 2, {}), -1);
    // This text is already gathered, so it is not appended a second time.
    EXPECT_EQ(g.AddRow({"a", "b", "c", "d", "第一"}, 2, {}), -1);
    ASSERT_EQ(g.Count(), 1);
    EXPECT_EQ(g.GetItem(0)->Text(5), "第一、第二");
    EXPECT_EQ(g.AddRow({"a", "b", "c", "e", "第一"}, 2, {}), 1);

    // Mode 1: nine equal texts drop the new row; the first keeps its flags.
    TList_Statement_Work_Gaiyou one;
    one.AddRow({"x", "", "", "", "", "", "", "", "z"}, 1, {1, 2, 3});
    EXPECT_EQ(one.AddRow({"x", "", "", "", "", "", "", "", "z"}, 1, {2, 2, 2}), -1);
    // Only the ninth text differs, and only in case, which is enough to keep the row.
    EXPECT_EQ(one.AddRow({"x", "", "", "", "", "", "", "", "Z"}, 1, {}), 1);
    EXPECT_EQ(one.GetItem(0)->Flag(1), 1);
    EXPECT_EQ(one.GetItem(0)->Flag(3), 3);

    // Mode 0: always appended.
    TList_Statement_Work_Gaiyou zero;
    zero.AddRow({"x"}, 0, {});
    EXPECT_EQ(zero.AddRow({"x"}, 0, {}), 1);
}
