#include "editor/plan/member_line_helpers.h"

#include <gtest/gtest.h>

#include "core/settings/environment_globals.h"
#include "editor/plan/member_line_list.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace {

// Plan units are hundredths of a millimetre.
TMemberLine Line(uint8_t Kind, double X1, double Y1, double X2, double Y2, double Width = 10500,
                 double Top = 0) {
    TMemberLine l;
    l.Floor = 1;
    l.Kind = Kind;
    l.Width = Width;
    l.Height = 24000;
    l.TopHeight = Top;
    l.P1 = {X1, Y1};
    l.P2 = {X2, Y2};
    return l;
}

struct MemberLineHelpers : ::testing::Test {
    void SetUp() override { ClearMemberLineList(); }
    void TearDown() override { ClearMemberLineList(); }
    TScopedModel m;
};

TEST_F(MemberLineHelpers, SnapsOntoTheNearestLinesAlongXThenY) {
    gMemberLines = {Line(2, 0, 0, 364000, 0), Line(2, 0, 5000, 364000, 5000), Line(2, 100000, -50000, 100000, 50000)};
    struct {
        TPoint2D P;
        double Snap;
        TPoint2D Expected;
    } cases[] = {
        {{50000.1234567, 1200}, 3000, {50000.123457, 0}},   // near y = 0 only; foot rounded to 1e-6
        {{50000, 3000}, 3000, {50000, 5000}},               // 2000 from y = 5000, 3000 from y = 0 (not strictly nearer)
        {{99000, 1200}, 3000, {100000, 0}},                 // both directions
        {{200000, 20000}, 3000, {200000, 20000}},           // nothing within the snap distance
    };
    for (const auto& c : cases) {
        const TPoint2D r = SnapToMemberLinesRounded(c.P, c.Snap);
        EXPECT_DOUBLE_EQ(r.X, c.Expected.X) << c.P.X << "," << c.P.Y;
        EXPECT_DOUBLE_EQ(r.Y, c.Expected.Y) << c.P.X << "," << c.P.Y;
    }

    // The corner snap lets a line override the input snap only where it is
    // nearer than the distance the input snap moved the point.
    TPoint2D s;
    SnapCornerToMemberLines({99500, 800}, {91000, 0}, s);  // moved 800 in y, 8500 in x
    EXPECT_DOUBLE_EQ(s.Y, 0);                               // y = 0 is 800 away: not strictly nearer
    EXPECT_DOUBLE_EQ(s.X, 100000);                          // the Y line is 500 away, nearer than 8500
}

TEST_F(MemberLineHelpers, FindsTheLineUnderASegment) {
    gMemberLines = {Line(2, 0, 0, 364000, 0), Line(2, 0, 91000, 364000, 91000)};
    bool point = true;
    EXPECT_EQ(FindMemberLineOnSegment({1000, 91000}, {50000, 91000}, point), 2);
    EXPECT_FALSE(point);
    EXPECT_EQ(FindMemberLineOnSegment({1000, 5000}, {50000, 5000}, point), 1);  // within half the width
    EXPECT_EQ(FindMemberLineOnSegment({1000, 6000}, {50000, 6000}, point), 0);  // beyond it
    EXPECT_FALSE(point);
    EXPECT_EQ(FindMemberLineOnSegment({1000, 0}, {1001, 0}, point), 1);
    EXPECT_TRUE(point);  // half of 1 rounds down to 0
    EXPECT_EQ(FindMemberLineOnSegment({400000, 0}, {500000, 0}, point), 0);  // on the line, past its end
}

TEST_F(MemberLineHelpers, DrawsAnEntryInItsColourWhenInView) {
    gMemberLines = {Line(2, 0, 0, 364000, 0), Line(88, 0, 91000, 364000, 91000), Line(5, 0, 0, 1, 1)};
    const std::array<double, 4> view{-1000, -1000, 400000, 100000};
    const auto saved = gEnvColors;
    gEnvColors[7] = 0x0000FF;
    gEnvColors[56] = 0x00FF00;
    gEnvColors[63] = 0xFF0000;
    TRecordingCanvas c;
    DrawMemberLine(c, view, 1);
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Calls[0].PenColor, gEnvColors[56]);
    // The outline is the centre line widened by half the width each side.
    const std::vector<double>& a = c.Calls[0].Args;
    double minY = 1e9, maxY = -1e9;
    for (size_t i = 1; i < a.size(); i += 2) minY = std::min(minY, a[i]), maxY = std::max(maxY, a[i]);
    EXPECT_DOUBLE_EQ(minY, -5250);
    EXPECT_DOUBLE_EQ(maxY, 5250);

    c.Clear();
    TPoint2D p1, p2;
    double w = 0, h = 0;
    PickMemberLine(c, view, 2, 1, p1, p2, w, h);
    EXPECT_EQ(gMemberLines[1].Picked, 1);
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Calls[0].PenColor, gEnvColors[7]);
    EXPECT_DOUBLE_EQ(p2.X, 364000);
    EXPECT_DOUBLE_EQ(w, 10500);
    EXPECT_DOUBLE_EQ(h, 24000);

    c.Clear();
    DrawMemberLine(c, view, 3);                              // not a beam, sill or sleeper
    DrawMemberLine(c, {500000, 500000, 600000, 600000}, 1);  // out of view
    DrawMemberLine(c, view, 9);                              // no such entry
    EXPECT_EQ(c.Count("Polygon"), 0);
    gEnvColors = saved;
}

TEST(OccupiedRanges, InsideIsDroppedCoveringReplacesTheFirst) {
    std::vector<TOccupiedRange> r;
    AddOccupiedRange(r, 1, 0, 200, 100);
    AddOccupiedRange(r, 2, 5, 600, 500);
    AddOccupiedRange(r, 2, 7, 180, 120);  // inside the first
    ASSERT_EQ(r.size(), 2u);
    AddOccupiedRange(r, 2, 9, 700, 50);   // covers both: takes the first place
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].Start, 50);
    EXPECT_DOUBLE_EQ(r[0].Height, 9);
    AddOccupiedRange(r, 1, 0, 900, 800);
    EXPECT_EQ(r.size(), 3u);
}

// The ledger goes on the +Y side of a beam along X: the beam is 105 mm wide,
// the ledger 45 mm, so its centre line lies (105 + 45) / 2 = 75 mm off.
struct OffsetLine : MemberLineHelpers {
    TOffsetRequest Request(double U) {
        TOffsetRequest r;
        r.Line = 1;
        r.Side = 1;
        r.Point = {U, 9000};
        r.Width = 4500;
        return r;
    }
    void SetUp() override {
        MemberLineHelpers::SetUp();
        gMemberLines = {Line(2, 0, 0, 364000, 0)};
    }
};

TEST_F(OffsetLine, AFreeLineIsOneStretch) {
    double height = 250;
    TPoint2D a, b;
    ASSERT_TRUE(OffsetMemberLine(*m, Request(100000), height, a, b));
    EXPECT_DOUBLE_EQ(a.X, 0);
    EXPECT_DOUBLE_EQ(a.Y, 7500);
    EXPECT_DOUBLE_EQ(b.X, 364000);
    EXPECT_DOUBLE_EQ(b.Y, 7500);
    EXPECT_DOUBLE_EQ(height, 250);  // the end markers carry no height
}

TEST_F(OffsetLine, CrossingMembersAndColumnsCutTheLine) {
    // Two crossing beams 300 mm high on top; their ranges, 105 mm each,
    // lie 5 mm apart at 94750..105250 and 105750..116250.
    gMemberLines.push_back(Line(2, 100000, -50000, 100000, 50000, 10500, 300));
    gMemberLines.push_back(Line(2, 111000, -50000, 111000, 50000, 10500, 300));
    TColmRec col{};
    col.Width = col.Depth = 10500;
    col.Pos = {250000, 7500};
    col.FloorLo = col.FloorHi = 1;
    col.Z1 = -100000;
    col.Z2 = 100000;
    m->Columns.Append(col);

    struct {
        double U;
        bool Found;
        double From, To, Height;
    } cases[] = {
        {50000, true, 0, 94750, 0},           // from the start marker to the first beam
        {105500, false, 0, 0, 0},             // 5 mm gap: no stretch
        {200000, true, 116250, 244750, 0},    // between a beam and the column (height 0)
        {300000, true, 255250, 364000, 0},
    };
    for (const auto& c : cases) {
        double height = 0;
        TPoint2D a{-1, -1}, b{-1, -1};
        EXPECT_EQ(OffsetMemberLine(*m, Request(c.U), height, a, b), c.Found) << c.U;
        if (!c.Found) {
            EXPECT_DOUBLE_EQ(a.X, -1);  // outputs untouched
            continue;
        }
        EXPECT_NEAR(a.X, c.From, 1e-6) << c.U;
        EXPECT_NEAR(b.X, c.To, 1e-6) << c.U;
        EXPECT_DOUBLE_EQ(height, c.Height) << c.U;
    }

    // Between the two beams, with the second moved away, the height grows
    // by theirs.
    gMemberLines[2] = Line(2, 150000, -50000, 150000, 50000, 10500, 300);
    double height = 10;
    TPoint2D a, b;
    ASSERT_TRUE(OffsetMemberLine(*m, Request(120000), height, a, b));
    EXPECT_NEAR(a.X, 105250, 1e-6);
    EXPECT_NEAR(b.X, 144750, 1e-6);
    EXPECT_DOUBLE_EQ(height, 310);
}

TEST_F(OffsetLine, SleepersUnderTheJoistSetting) {
    gMemberLines.push_back(Line(89, 180000, -50000, 180000, 50000, 9000));  // crossing sleeper
    gMemberLines.push_back(Line(89, 364000, 0, 500000, 0));                  // collinear sleeper
    struct {
        bool Setting, EdgeJoist;
        double From, To;
    } cases[] = {
        {false, false, 0, 175500},  // the crossing sleeper cuts; the line stops at the beam's end
        {true, false, 0, 500000},   // ledger: no cut, the collinear sleeper extends the line
        {true, true, 0, 364000},    // edge joist: no cut, no extension
    };
    for (const auto& c : cases) {
        TOffsetRequest r = Request(100000);
        r.JoistsOnSleepers = c.Setting;
        r.Sleepers = c.EdgeJoist;
        double height = 0;
        TPoint2D a, b;
        ASSERT_TRUE(OffsetMemberLine(*m, r, height, a, b)) << c.Setting << c.EdgeJoist;
        EXPECT_NEAR(a.X, c.From, 1e-6) << c.Setting << c.EdgeJoist;
        EXPECT_NEAR(b.X, c.To, 1e-6) << c.Setting << c.EdgeJoist;
    }
}

}  // namespace
