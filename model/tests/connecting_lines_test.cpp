/*
 * Checks ConnectingMemberLines, which turns two column numbers, or one and a picked line, into the
 * centre line and two edges of a member running between them. The caller's array of three segments
 * takes the result: the centre in slot 1, the edges in slots 0 and 2. With a single column, slot 1
 * is also the input. Relations that give no usable line return false.
 */
#include <gtest/gtest.h>

#include "model/edits/connecting_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Returns the number the tested function expects, the column base plus the record's ID. Angles are
// in tenths of a degree, so 900 is a quarter turn.
Integer Column(BuildingModel& m, double x, double y, double w, double d, double angle) {
    TColmRec c{};
    c.Pos = {x, y};
    c.Width = w;
    c.Depth = d;
    c.Angle = angle;
    int32_t i = AddColm(m, c, false);
    return OfsBaseValue(kBaseColumn) + m.Columns[i].ID;
}

void ExpectLine(const TSegment2D& s, double x1, double y1, double x2, double y2, const char* what) {
    EXPECT_NEAR(s.P1.X, x1, 1e-6) << what;
    EXPECT_NEAR(s.P1.Y, y1, 1e-6) << what;
    EXPECT_NEAR(s.P2.X, x2, 1e-6) << what;
    EXPECT_NEAR(s.P2.Y, y2, 1e-6) << what;
}

}  // namespace

// Slot 0 holds the edge on the right of the running direction: y = -5250 going east, x = 5250
// going north. The ends lie on the facing sides, at 0 + 5250 and 182000 - 5250.
TEST(ConnectingLines, BetweenTwoColumnsFaceToFace) {
    TScopedModel m;
    Integer a = Column(*m, 0, 0, 10500, 10500, 0);
    Integer east = Column(*m, 182000, 0, 10500, 10500, 0);
    Integer north = Column(*m, 0, 182000, 10500, 10500, 0);
    Integer deep = Column(*m, 0, 0, 10500, 15000, 0);
    Integer turned = Column(*m, 0, 0, 10500, 15000, 900);
    TSegment2D l[3];

    ASSERT_TRUE(ConnectingMemberLines(Model(), a, east, l));
    ExpectLine(l[0], 5250, -5250, 176750, -5250, "edge 0");
    ExpectLine(l[1], 5250, 0, 176750, 0, "centre");
    ExpectLine(l[2], 5250, 5250, 176750, 5250, "edge 2");

    ASSERT_TRUE(ConnectingMemberLines(Model(), a, north, l));
    ExpectLine(l[0], 5250, 5250, 5250, 176750, "vertical edge 0");
    ExpectLine(l[1], 0, 5250, 0, 176750, "top face to bottom face");
    ExpectLine(l[2], -5250, 5250, -5250, 176750, "vertical edge 2");

    ASSERT_TRUE(ConnectingMemberLines(Model(), east, a, l));
    ExpectLine(l[1], 176750, 0, 5250, 0, "from the first member's face");

    ASSERT_TRUE(ConnectingMemberLines(Model(), deep, east, l));
    ExpectLine(l[0], 5250, -5250, 176750, -5250, "band of the narrower column");
    ExpectLine(l[2], 5250, 5250, 176750, 5250, "band of the narrower column");

    // Rotated by 90 degrees the deep column shows its 150 mm along X.
    ASSERT_TRUE(ConnectingMemberLines(Model(), turned, east, l));
    ExpectLine(l[1], 7500, 0, 176750, 0, "turned column");
}

// A column at 45 degrees, an overlapping one (5000 apart where 10500 is needed), one offset in
// both directions and numbers that name no column each give false. The preset values show that the
// array is left alone.
TEST(ConnectingLines, UnusableRelationsGiveFalseAndKeepTheLines) {
    TScopedModel m;
    Integer a = Column(*m, 0, 0, 10500, 10500, 0);
    Integer diagonal45 = Column(*m, 182000, 0, 10500, 10500, 450);
    Integer overlapping = Column(*m, 5000, 0, 10500, 10500, 0);
    Integer diagonal = Column(*m, 182000, 182000, 10500, 10500, 0);
    TSegment2D l[3] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}, {{9, 10}, {11, 12}}};
    EXPECT_FALSE(ConnectingMemberLines(Model(), a, diagonal45, l));
    EXPECT_FALSE(ConnectingMemberLines(Model(), a, overlapping, l));
    EXPECT_FALSE(ConnectingMemberLines(Model(), a, diagonal, l));
    EXPECT_FALSE(ConnectingMemberLines(Model(), 0, -3, l));
    ExpectLine(l[0], 1, 2, 3, 4, "unchanged");
    ExpectLine(l[2], 9, 10, 11, 12, "unchanged");

    TSegment2D two[2];
    // An array with fewer than three slots throws instead of returning false.
    try {
        ConnectingMemberLines(Model(), a, a, two);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "内部エラー:  配列要素が足りません");
    }
}

TEST(ConnectingLines, OneMemberAndAPickedLine) {
    TScopedModel m;
    Integer a = Column(*m, 0, 0, 10500, 15000, 0);
    TSegment2D l[3];
    // The picked line goes in through slot 1 and is overwritten by the result, so it is set anew
    // before each call.
    l[1] = {{0, 0}, {300000, 0}};
    ASSERT_TRUE(ConnectingMemberLines(Model(), a, 0, l));
    ExpectLine(l[0], 5250, -7500, 300000, -7500, "band covers the member");
    ExpectLine(l[1], 5250, 0, 300000, 0, "from the face to the point");
    ExpectLine(l[2], 5250, 7500, 300000, 7500, "band covers the member");

    l[1] = {{0, 0}, {0, 300000}};
    ASSERT_TRUE(ConnectingMemberLines(Model(), a, 0, l));
    ExpectLine(l[1], 0, 5250, 0, 300000, "picked upwards");

    l[1] = {{-300000, 0}, {0, 0}};
    // With 0 in first place the line runs towards the column, so its end is moved to the face and
    // its start is kept.
    ASSERT_TRUE(ConnectingMemberLines(Model(), 0, a, l));
    ExpectLine(l[0], -300000, -7500, -5250, -7500, "to the second member's face");
    ExpectLine(l[1], -300000, 0, -5250, 0, "to the second member's face");
}
