/*
 * Tests the list of recorded example figures, each made of a kind, a number, a name and drawing
 * items. A figure is added, filled, named, moved to the origin and then offered to DropDuplicate,
 * which removes it if an equal one is already there. DeleteUnnamed later drops nameless figures
 * and sorts the rest by the keys of FigureOrder.
 */
#include "core/keisan/keisan_example.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records one figure the way the drawing routines do and returns whether it
// stayed in the list.
bool Record(TList_KeisanExample& List, uint8_t Kind, int32_t Number, const std::string& Name,
            const std::vector<std::array<double, 4>>& Lines, const std::string& Text = "") {
    // AddNew puts the figure into the list before it has content, so the duplicate check has to
    // come last, once the name is set and the points are normalized. Without normalizing, the same
    // shape at another place on the plan would not match.
    int32_t index = List.AddNew();
    TKeisanExample& figure = *List.GetItem(index);
    figure.SetKind(Kind);
    figure.SetNumber(Number);
    for (const auto& l : Lines) figure.Items.AddLine(1, 2, l[0], l[1], l[2], l[3]);
    if (!Text.empty()) figure.Items.AddText(3, Text, 10, 20);
    // An empty name skips SetName, which leaves the kind of figure that DeleteUnnamed has to
    // remove.
    if (!Name.empty()) figure.SetName(Name);
    figure.Items.NormalizeToOrigin();
    return List.DropDuplicate(index);
}

TEST(KeisanExample, TheSameElementDrawnTwiceIsRecordedOnce) {
    TList_KeisanExample list;
    EXPECT_TRUE(Record(list, 1, 0, "柱", {{1000, 2000, 1100, 2000}, {1100, 2000, 1100, 2100}}));
    // Elsewhere on the plan, with other line styles: the same figure.
    int32_t index = list.AddNew();
    TKeisanExample& again = *list.GetItem(index);
    again.SetKind(1);
    again.Items.AddLine(7, 8, 5000, 300, 5100, 300);
    // After subtracting the smallest point (5000, 300), the end is (100.00000005, 100) against
    // (100, 100) in the first figure, a difference of 5e-8.
    again.Items.AddLine(7, 8, 5100, 300, 5100.00000005, 400);  // within the global tolerance (1e-7 here)
    again.SetName("柱");
    again.Items.NormalizeToOrigin();
    EXPECT_FALSE(list.DropDuplicate(index));
    EXPECT_EQ(list.Count(), 1);

    // Equal outlines, other names: both stay.
    EXPECT_TRUE(Record(list, 10, 1, "居間", {{0, 0, 100, 0}}));
    EXPECT_TRUE(Record(list, 10, 1, "寝室", {{0, 0, 100, 0}}));
    // Same name, a point moved: both stay.
    EXPECT_TRUE(Record(list, 10, 1, "寝室", {{0, 0, 100, 1}}));
    EXPECT_EQ(list.Count(), 4);
}

TEST(KeisanExample, NormalizeMovesTheSmallestPointToTheOrigin) {
    TList_KeisanExampleZumen items;
    // The centre counts as the circle's point, not its outline: (500, 700) moves to (0, 0) and the
    // radius stays 50.
    items.AddCircle(1, 1, 500, 700, 50);
    items.NormalizeToOrigin();
    EXPECT_EQ(items.GetItem(0)->X1, 0);
    EXPECT_EQ(items.GetItem(0)->Y2, 0);
    EXPECT_EQ(items.GetItem(0)->Radius, 50);

    // The minimum is taken per axis over all items: x = 100 from the line's end and y = -50 from
    // the text. The line's start (300, -20) therefore becomes (200, 30), and the text (250, -50)
    // becomes (150, 0).
    TList_KeisanExampleZumen mixed;
    mixed.AddLine(0, 0, 300, -20, 100, 40);
    mixed.AddText(3, "名", 250, -50);
    mixed.NormalizeToOrigin();
    EXPECT_EQ(mixed.GetItem(0)->X1, 200);
    EXPECT_EQ(mixed.GetItem(0)->Y1, 30);
    EXPECT_EQ(mixed.GetItem(0)->X2, 0);
    EXPECT_EQ(mixed.GetItem(1)->X1, 150);
    EXPECT_EQ(mixed.GetItem(1)->Y1, 0);
    EXPECT_EQ(mixed.GetItem(1)->StyleA, 0);
    EXPECT_EQ(mixed.GetItem(1)->Kind, cExampleText);

    TList_KeisanExampleZumen empty;
    empty.NormalizeToOrigin();
    EXPECT_EQ(empty.Count(), 0);
}

// Ten figures go in out of order and nine remain. They sort by FigureOrder of the kind, then by
// number, then by name: kind 31 follows kind 2, number 0 precedes number 1 within kind 23, and A
// precedes b. Kind 0 is kept but goes last.
TEST(KeisanExample, DeleteUnnamedDropsAndOrders) {
    TList_KeisanExample list;
    Record(list, 3, 0, "梁", {{0, 0, 1, 0}});
    Record(list, 0, 0, "種別なし", {{0, 0, 1, 0}});
    Record(list, 31, 0, "壁下地", {{0, 0, 1, 0}});
    Record(list, 5, 0, "", {{0, 0, 1, 0}});  // never named
    Record(list, 2, 0, "下柱", {{0, 0, 1, 0}});
    Record(list, 23, 1, "補助金物b", {}, "b金物");
    Record(list, 23, 1, "補助金物A", {}, "A金物");
    Record(list, 23, 0, "補助金物z", {}, "z金物");
    Record(list, 10, 2, "2階の部屋", {{0, 0, 1, 0}});
    Record(list, 10, 1, "1階の部屋", {{0, 0, 1, 0}});
    list.DeleteUnnamed();

    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) names.push_back(list.GetItem(i)->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"下柱", "壁下地", "梁", "1階の部屋", "2階の部屋", "補助金物z",
                                               "補助金物A", "補助金物b", "種別なし"}));
}

// The ordinary keys here fit (kind - 1) * 100, so kind 30 gives 2900. Kind 31 is the exception
// with 101, which places it directly after kind 2. Kinds 0 and 40 get the largest int32_t and sort
// to the end.
TEST(KeisanExample, FigureOrderKeys) {
    EXPECT_EQ(FigureOrder(1), 0);
    EXPECT_EQ(FigureOrder(2), 100);
    EXPECT_EQ(FigureOrder(31), 101);
    EXPECT_EQ(FigureOrder(30), 2900);
    EXPECT_EQ(FigureOrder(0), 2147483647);
    EXPECT_EQ(FigureOrder(40), 2147483647);
}

}  // namespace
