/*
 * Checks the position labels of wall boards, the renaming of an insulation series and the search
 * for openings with equal heights. SetUp gives the scoped model its level heights and two parallel
 * walls. The helpers append walls, openings and boards, and the indexes they return for openings
 * and boards are what the functions under test take. Those functions read the same rows through
 * Model(), so each test must add its rows before it asks for a result.
 */
#include <gtest/gtest.h>

#include "model/access/board_labels.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace {

class BoardLabels : public ::testing::Test {
protected:
    void SetUp() override {
        // An opening's Z counts from its level, here 45000 for level 1, while board outlines hold
        // absolute heights. A board starting at 45000 therefore stands on the level itself.
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        AddWall(1, {0, 0}, {364000, 0});
        AddWall(2, {0, 100000}, {364000, 100000});
    }
    void AddWall(Integer id, TPoint2D a, TPoint2D b) {
        const int32_t k = M->Walls.Append();
        TWallRec w = M->Walls[k];
        w.ID = id;
        w.P1 = a;
        w.P2 = b;
        M->Walls[k] = w;
    }
    int32_t AddOpening(Integer wall, Double x0, Double x1, Double y, Double bottom, Double height) {
        const int32_t k = M->Openings.Append();
        TOpeningRec o = M->Openings[k];
        o.ID = k;
        o.WallID = wall;
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom
        o.Z = bottom;
        o.Height = o.Height1 = height;
        o.P1 = {x0, y};
        o.P2 = {x1, y};
        M->Openings[k] = o;
        return k;
    }
    // A board on wall 1 or 2 (base line = the wall line) over x0..x1, z0..z1.
    int32_t AddBoard(Byte kind, Integer wall, Double x0, Double x1, Double z0, Double z1, const char* name,
                     Integer flags = 0) {
        // Any wall number other than 2 falls on y = 0. The board given wall 99 thus lies on the
        // line of wall 1 and differs only in naming a wall without a record.
        const Double y = wall == 2 ? 100000 : 0;
        TGohan g;
        g.PieceKind = kind;
        g.Wall = wall;
        g.Flags = flags;
        g.Name.set(name);
        // The first corner is repeated at the end, so the rectangle is a closed run of five
        // points.
        g.Outline = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, {x0, y, z0}};
        g.BaseLine = {{0, y, 0}, {364000, y, 0}};
        return M->Lists.Gohan.Add(g);
    }
    std::string Label(int32_t board, Byte mode = 0) {
        // The string starts filled, so an expected empty label also proves that the function
        // clears its output.
        std::string s = "left over";
        BoardPositionLabel(Model(), board, mode, s);
        return s;
    }
    TScopedModel M;
};

// The opening spans x 100000 to 150000, and each board's word follows from where it lies around
// it. The left, right and middle boards share the heights 45000 to 300000 and are numbered
// together in order of name: "1", "2" and "6" give 1, 2 and 3. Mode 1 gives the word without a
// number.
TEST_F(BoardLabels, PositionWordAndSerialNumber) {
    AddOpening(1, 100000, 150000, 0, 80000, 120000);  // 125000 .. 245000
    const int32_t left = AddBoard(3, 1, 0, 91000, 45000, 300000, "2");
    const int32_t right = AddBoard(3, 1, 273000, 364000, 45000, 300000, "1");
    const int32_t above = AddBoard(4, 1, 100000, 150000, 250000, 300000, "3");
    const int32_t aboveAlone = AddBoard(3, 1, 150000, 200000, 260000, 300000, "4");
    const int32_t below = AddBoard(4, 1, 100000, 150000, 45000, 120000, "5");
    const int32_t middle = AddBoard(4, 1, 91000, 273000, 45000, 300000, "6");
    const int32_t lone = AddBoard(3, 2, 0, 91000, 45000, 300000, "5");
    const int32_t pair1 = AddBoard(5, 2, 91000, 182000, 45000, 200000, "5");
    const int32_t pair2 = AddBoard(6, 2, 182000, 273000, 45000, 200000, "5");
    // Flag 8192 is all that separates this board from the plain one after it, which gets no label.
    const int32_t hatch = AddBoard(0, 1, 0, 1000, 0, 1000, "", 8192);
    const int32_t plain = AddBoard(0, 1, 0, 1000, 0, 1000, "");
    const int32_t orphan = AddBoard(3, 99, 0, 91000, 45000, 300000, "1");
    struct Case {
        int32_t board;
        Byte mode;
        const char* want;
    } cases[] = {
        {left, 0, "左２"},     // right board's name "1" reads smaller
        {left, 1, "左"},
        {right, 0, "右１"},
        {above, 0, "上１"},    // kind 4: numbered even alone
        {aboveAlone, 0, ""},   // kind 3 alone on its line and height: no label
        {aboveAlone, 1, "上"},
        {below, 0, "下１"},
        {middle, 0, "中３"},   // same heights as the left and right boards
        {lone, 0, ""},
        {pair1, 0, "１"},      // no openings: the number only; equal names share it
        {pair2, 0, "１"},
        {hatch, 0, "点検口"},
        {plain, 0, ""},
        {orphan, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Label(c.board, c.mode), c.want) << c.board << " mode " << int(c.mode);
}

TEST_F(BoardLabels, InsulationSeriesByHeightHighestFirst) {
    auto add = [&](const char* name, Integer group, Double value) {
        TDanNet d;
        d.Name.set(name);
        d.Group = group;
        d.Height = value;
        return M->Lists.DanNet.Add(d);
    };
    const int32_t a = add("12B", 7, 10);
    const int32_t b = add("xx", 7, 30);
    const int32_t c = add("zz", 7, 20);
    const int32_t other = add("9", -1, 50);
    // The number 12 comes from the name of the row handed in, not from "xx" or "zz". Heights 30,
    // 20 and 10 then take A, B and C, so the row handed in changes from 12B to 12C.
    RenameInsulationSeries(Model(), a);
    EXPECT_EQ(M->Lists.DanNet.GetItem(b).Name.str(), "12A");
    EXPECT_EQ(M->Lists.DanNet.GetItem(c).Name.str(), "12B");
    EXPECT_EQ(M->Lists.DanNet.GetItem(a).Name.str(), "12C");
    EXPECT_EQ(M->Lists.DanNet.GetItem(other).Name.str(), "9");
    RenameInsulationSeries(Model(), other);  // outside a group: unchanged
    EXPECT_EQ(M->Lists.DanNet.GetItem(other).Name.str(), "9");
}

// Only openings on the same wall with equal heights count, and the one asked about is included:
// rows 1 and 2 match, row 3 is lower and row 4 stands on wall 2.
TEST_F(BoardLabels, OpeningsSharingTheirHeights) {
    const int32_t o1 = AddOpening(1, 0, 10000, 0, 80000, 120000);
    AddOpening(1, 20000, 30000, 0, 80000, 120000);
    const int32_t o3 = AddOpening(1, 40000, 50000, 0, 80000, 100000);
    AddOpening(2, 0, 10000, 100000, 80000, 120000);
    std::vector<TOpeningGroupEntry> group;
    EXPECT_EQ(OpeningsOfSameHeight(Model(), o1, group), 2);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].First, -1);
    EXPECT_EQ(group[0].Index, 1);
    EXPECT_EQ(group[1].Index, 2);
    EXPECT_EQ(group[1].Third, -1);
    group.clear();
    EXPECT_EQ(OpeningsOfSameHeight(Model(), o3, group), 1);
    // Rows count from 1, so index 0 names no opening and gives an empty result.
    EXPECT_EQ(OpeningsOfSameHeight(Model(), 0, group), 0);
}

}  // namespace
