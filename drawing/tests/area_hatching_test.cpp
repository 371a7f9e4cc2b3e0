/*
 * Checks the hatch routines by the geometry of the lines they produce: direction, spacing, number
 * and end points. Most tests have DrawAreaHatch fill a segment list through Hatch, then reduce the
 * lines to angles or to offsets across their direction, rounded so that they compare exactly. The
 * polygon and circle variants take no list and are checked on the recording canvas.
 */
#include "drawing/texts/area_hatching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "geometry/segment_list.h"
#include "tests/support/recording_canvas.h"

namespace {

// A closed ring with the first corner repeated at the end, hence the point count of 5 in the
// direct calls below.
std::vector<TPoint2D> Rect(double W, double H) { return {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}}; }

// Returns the lines for one hatch and also checks that nothing reaches the canvas while an output
// list is given.
TList_Line3D Hatch(int Kind, double Pitch, double Spacing, const std::vector<TPoint2D>& Ring) {
    TRecordingCanvas canvas;
    TList_Line3D out;
    DrawAreaHatch(canvas, Kind, Pitch, Spacing, Ring, static_cast<int32_t>(Ring.size()), nullptr, 0, 1, &out);
    EXPECT_TRUE(canvas.Calls.empty());
    return out;
}

// The angle of a line in whole degrees from 0 to 179, the same whichever end comes first: -135
// becomes 45. Values a hair under 180 are folded to 0, so level lines with rounding noise do not
// split into two directions.
double Direction(const TLine3D& l) {
    double a = std::atan2(l.P2.Y - l.P1.Y, l.P2.X - l.P1.X) * 180 / M_PI;
    if (a < 0) a += 180;
    if (a >= 179.999) a -= 180;
    return std::round(a);
}

std::multiset<double> Directions(const TList_Line3D& L) {
    std::multiset<double> d;
    for (int i = 0; i < L.Count(); ++i) d.insert(Direction(L.Items()[i]));
    return d;
}

// The segment added beforehand must survive, so an unknown kind may not even empty the list.
TEST(AreaHatching, UnknownKindsLeaveTheListAlone) {
    for (int kind : {0, 7, 99}) {
        TRecordingCanvas canvas;
        TList_Line3D out;
        out.AddSegment(1, 2, 0, 3, 4, 0, 9);
        const auto ring = Rect(1000, 1000);
        DrawAreaHatch(canvas, kind, 100, 0, ring, 5, nullptr, 0, 1, &out);
        EXPECT_EQ(out.Count(), 1) << kind;
        DrawPolygonHatch(canvas, kind, 100, 0, ring, 5, 0, 1);
        DrawCircleHatch(canvas, kind, 0, 100, 0, 0, 0, 500, 1);
        EXPECT_TRUE(canvas.Calls.empty());
    }
}

// On the 4000 by 1000 ring the lines are upright and 1000 long; on the ring turned by a quarter
// they are level.
TEST(AreaHatching, KindFourRunsAcrossTheShorterExtent) {
    TList_Line3D wide = Hatch(4, 500, 0, Rect(4000, 1000));
    ASSERT_GT(wide.Count(), 0);
    for (int i = 0; i < wide.Count(); ++i) {
        const TLine3D& l = wide.Items()[i];
        EXPECT_NEAR(l.P1.X, l.P2.X, 1e-6);
        EXPECT_NEAR(std::fabs(l.P2.Y - l.P1.Y), 1000, 1e-6);
    }
    TList_Line3D tall = Hatch(4, 500, 0, Rect(1000, 4000));
    ASSERT_GT(tall.Count(), 0);
    for (int i = 0; i < tall.Count(); ++i) EXPECT_NEAR(tall.Items()[i].P1.Y, tall.Items()[i].P2.Y, 1e-6);
}

TEST(AreaHatching, KindDirections) {
    struct TCase {
        int Kind;
        std::set<double> Angles;
    };
    const TCase cases[] = {{1, {45, 135}}, {2, {45}}, {3, {135}}, {5, {0, 90}}, {100, {45}}};
    for (const TCase& c : cases) {
        const auto d = Directions(Hatch(c.Kind, 1000, 50, Rect(10000, 10000)));
        EXPECT_EQ(std::set<double>(d.begin(), d.end()), c.Angles) << c.Kind;
        // On a square, a kind with two directions must have equally many lines in each.
        if (c.Angles.size() == 2) {
            EXPECT_EQ(d.count(*c.Angles.begin()), d.count(*c.Angles.rbegin())) << c.Kind;
        }
    }
}

// Offsets of the lines across their direction, sorted.
std::vector<double> Offsets(const TList_Line3D& L, double AngleDeg) {
    // Projects a line's start onto the normal (-sin, cos). All points of a line at this angle give
    // the same value, so one end is enough: at 45 degrees, (100, 0) gives -71.
    const double a = AngleDeg * M_PI / 180;
    std::vector<double> o;
    for (int i = 0; i < L.Count(); ++i) {
        const TLine3D& l = L.Items()[i];
        o.push_back(std::round(-std::sin(a) * l.P1.X + std::cos(a) * l.P1.Y));
    }
    std::sort(o.begin(), o.end());
    return o;
}

// The pitch is the gap from the last line of a group to the first of the next: offsets 0, 30, 60,
// 960 give the gaps 30, 30, 900.
TEST(AreaHatching, TriplesKeepTheirSpacingAndThePitchBetweenGroups) {
    const auto o = Offsets(Hatch(100, 900, 30, Rect(10000, 10000)), 45);
    ASSERT_GE(o.size(), 9u);
    std::multiset<double> gaps;
    for (size_t i = 1; i < o.size(); ++i) gaps.insert(o[i] - o[i - 1]);
    // Only the two gaps, and twice as many 30s as 900s (give or take the ends).
    EXPECT_EQ(gaps.count(30) + gaps.count(900), gaps.size());
    // The ratio is not exactly 2 because the ring can cut off part of the outermost groups.
    EXPECT_NEAR(double(gaps.count(30)) / double(gaps.count(900)), 2.0, 0.5);
    // A group starts on the line through the centre (5000, 5000).
    const double centre = std::round(-std::sin(M_PI / 4) * 5000 + std::cos(M_PI / 4) * 5000);
    EXPECT_NE(std::find(o.begin(), o.end(), centre), o.end());
}

TEST(AreaHatching, NonPositivePitchFallsBackToTheDefault) {
    for (double pitch : {0.0, -500.0, -1e300}) {
        const auto o = Offsets(Hatch(4, pitch, 0, Rect(50000, 50000)), 90);
        ASSERT_GE(o.size(), 2u) << pitch;
        // Equal neighbouring offsets are passed over, so only gaps between distinct lines are held
        // to the default pitch of 10000.
        for (size_t i = 1; i < o.size(); ++i)
            if (o[i] != o[i - 1]) {
                EXPECT_EQ(o[i] - o[i - 1], 10000) << pitch;
            }
    }
    // A uselessly fine pitch ends too, with a bounded number of lines.
    TList_Line3D fine = Hatch(2, 1e-9, 0, Rect(100000, 100000));
    // Taken literally, this pitch would need more than 10^14 lines across the square; the test
    // holds the number to 20001.
    EXPECT_GT(fine.Count(), 0);
    EXPECT_LE(fine.Count(), 20001);
    // A negative spacing inside the groups cannot stall them either.
    EXPECT_GT(Hatch(100, 900, -30, Rect(10000, 10000)).Count(), 0);
}

TEST(AreaHatching, ListIsReplacedAndNothingDrawnWhenGiven) {
    TRecordingCanvas canvas;
    TList_Line3D out;
    out.AddSegment(1, 2, 0, 3, 4, 0, 9);
    const auto ring = Rect(1000, 1000);
    DrawAreaHatch(canvas, 2, 100, 0, ring, 5, nullptr, 0, 1, &out);
    EXPECT_TRUE(canvas.Calls.empty());
    ASSERT_GT(out.Count(), 0);
    for (int i = 0; i < out.Count(); ++i) EXPECT_EQ(Direction(out.Items()[i]), 45);

    DrawPolygonHatch(canvas, 2, 100, 0, ring, 5, 1, 2);
    // The polygon variant draws the same hatch, so equal counts also show that the segment put in
    // beforehand is gone from the list.
    EXPECT_EQ(canvas.Count("Line"), out.Count());
    for (const auto& c : canvas.CallsOf("Line")) {
        EXPECT_EQ(c.PenStyle, psDash);
        EXPECT_EQ(c.PenWidth, 2);
    }
}

TEST(AreaHatching, CircleLinesStayInsideTheCircle) {
    TRecordingCanvas canvas;
    DrawCircleHatch(canvas, 4, 0, 1000, 0, 5000, 5000, 3000, 1);
    auto lines = canvas.CallsOf("Line");
    ASSERT_GT(lines.size(), 3u);
    for (const auto& l : lines) {
        EXPECT_NEAR(l.Args[1], l.Args[3], 1e-6);  // kind 4 on a circle: level lines
        // Args holds x1, y1, x2, y2, so e picks one end. Both ends must lie on the circle itself,
        // 3000 from its centre, not merely inside it.
        for (int e = 0; e < 2; ++e)
            EXPECT_NEAR(std::hypot(l.Args[2 * e] - 5000, l.Args[2 * e + 1] - 5000), 3000, 1e-3);
    }
}

}  // namespace
