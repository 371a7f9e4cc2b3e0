// Member labels of the elevation: the anchor on a segment, the stored place
// of a moved label, a hidden label kind.

#include <gtest/gtest.h>

#include <cmath>

#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/elevation_member_labels.h"

namespace elevation_member_labels_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(ElevationMemberLabels, ASegmentPointingLeftIsTurnedRound) {
    const struct {
        TPoint2D P1, P2;
        double Deg;
        Byte Alignment;
        TPoint2D Anchor;
        double TurnedDeg;
    } cases[] = {
        {{100, 100}, {0, 0}, 225, 0, {50, 50}, 45},     // reversed, midpoint
        {{100, 100}, {0, 0}, 225, 1, {0, 0}, 45},       // the first point of the reversed segment
        {{100, 100}, {0, 0}, 225, 2, {100, 100}, 45},
        {{100, 100}, {200, 200}, 45, 1, {100, 100}, 45},  // pointing right: kept
        {{100, 50}, {0, 50}, 180, 0, {50, 50}, 180},      // 180.0 is not above it
    };
    for (const auto& c : cases) {
        TPoint2D P1 = c.P1, P2 = c.P2, anchor;
        double a = c.Deg * kPi / 180;
        ElevLabelAnchor(P1, P2, a, c.Alignment, anchor);
        EXPECT_NEAR(a * 180 / kPi, c.TurnedDeg, 1e-9) << c.Deg;
        EXPECT_NEAR(anchor.X, c.Anchor.X, 1e-9) << c.Deg << " " << int(c.Alignment);
        EXPECT_NEAR(anchor.Y, c.Anchor.Y, 1e-9) << c.Deg << " " << int(c.Alignment);
    }
}

TEST(ElevationMemberLabels, AMovedLabelHasItsStoredPlace) {
    // The open document is another, empty one: the place is the handed building's.
    TScopedModel open;
    BuildingModel building;
    TPoint2D second{-1, -1}, first{-2, -2};
    Byte hasSecond = 0;
    EXPECT_EQ(FindMemberLabelPosi(building, 1000005, 3, 1, second, hasSecond, first), 1);
    EXPECT_EQ(first.X, -2);  // untouched: labelled at its anchor
    EXPECT_EQ(hasSecond, 0);

    TDrawPosi d;
    d.Element = 1000005;
    d.Storey = 1;
    d.LabelNumber = 3;
    d.LabelKind = 10;
    d.PosSet = 1;
    d.Pos = {10, 20, 0};
    d.Pos2Set = 1;
    d.Pos2 = {30, 40, 0};
    d.Shown = 0;
    building.Lists.DrawPosi.Add(d);
    EXPECT_EQ(FindMemberLabelPosi(building, 1000005, 3, 1, second, hasSecond, first), 0);
    EXPECT_EQ(first.X, 10);
    EXPECT_EQ(first.Y, 20);
    EXPECT_EQ(hasSecond, 255);
    EXPECT_EQ(second.X, 30);
    EXPECT_EQ(second.Y, 40);
    // Another pattern's or floor's position does not count.
    hasSecond = 0;
    EXPECT_EQ(FindMemberLabelPosi(building, 1000005, 4, 1, second, hasSecond, first), 1);
    EXPECT_EQ(FindMemberLabelPosi(building, 1000005, 3, 2, second, hasSecond, first), 1);
    EXPECT_EQ(hasSecond, 0);
}

TEST(ElevationMemberLabels, AHiddenLabelKindDrawsAndRecordsNothing) {
    TScopedModel m;
    TRecordingCanvas canvas;
    ElevLabelSegments().clear();
    TPoint2D a, b, c;
    Byte leader = 7;
    const TElevPatternOf hidden = [](Word, TDrawPtnParam& P) { P.Visible = false; };
    EXPECT_FALSE(DrawElevMemberLabel(*m, canvas, nullptr, clBlack, true, leader, a, b, c, hidden, 0, 0, {0, 0},
                                     {100, 0}, 1000005, 387, 0, 5000));
    EXPECT_TRUE(ElevLabelSegments().empty());
    EXPECT_TRUE(canvas.Calls.empty());
    TPoint2D anchor;
    Byte end = 9;
    EXPECT_EQ(SecPickMemberLabel(*m, canvas, nullptr, hidden, {0, 0}, 0, 5000, 1e9, anchor, end), -1);
}

}  // namespace

}  // namespace elevation_member_labels_test
