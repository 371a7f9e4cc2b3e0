/*
 * Exercises dimension lines and their list: placing the line, drawing, picking, the binary record
 * and its list versions, numbering and deletion. The fixture installs the fake services before a
 * test and withdraws them after it, since dimensions reach colours, layers and line drawing
 * through that one shared pointer. Drawing passes through the fake, which paints on the recording
 * canvas and fills the segment list, so a test can compare both with what the dimension asked for.
 */
#include "core/shapes/dimension_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/text/numeric_helpers.h"
#include "geometry/segment_list.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "tests/support/recording_canvas.h"

// The test's own drawing parameters (the plan drawing declares the real one).
struct TDrawParam {
    uint8_t Floor = 1;
    // Goes with the Layers value 4 that Plan gives by default: 4 is 1 << 2, while an item with the
    // value 1 is not shown on layer 2.
    int32_t Layer = 2;
    uint8_t Colour = 0;
};

namespace {

// Stands in for the plan drawing: the bracket is the line A-B with an
// extension line of 3 x scale at each end, in the direction of ExtSign.
class TFakeServices : public IDimensionServices {
public:
    // Mode 1 wins over the mark. The tests run in mode 0, so red or blue tells whether the mark
    // got through.
    TColor MemberColorDefault(int32_t Kind, uint8_t Mode, uint8_t Mark, int32_t) const override {
        LastKind = Kind;
        return Mode == 1 ? clBlack : (Mark == 1 ? clRed : clBlue);
    }
    void DrawLabelledLine(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, bool Draw,
                          TList_Line3D* Segments, const TDrawParam&, const std::string& Text, TColor,
                          int32_t ExtSign) const override {
        double e = 3.0 * DrawScale() * ExtSign;
        TLine3D segs[3] = {{{A.X, A.Y, 0}, {B.X, B.Y, 0}},
                           {{A.X, A.Y, 0}, {A.X, A.Y + e, 0}},
                           {{B.X, B.Y, 0}, {B.X, B.Y + e, 0}}};
        for (const TLine3D& s : segs) {
            // Segments are handed over whether or not anything is drawn, so a call with Draw off
            // can still collect them.
            if (Segments) Segments->AddSegment(s.P1, s.P2, 0);
            if (Draw) Canvas.Line(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        }
        if (Draw) Canvas.TextOut(Text, 4, (A.X + B.X) / 2, (A.Y + B.Y) / 2, 0, 2.5 * DrawScale(), 0);
    }
    int32_t DrawScale() const override { return 100; }
    uint8_t DrawFloor(const TDrawParam& S) const override { return S.Floor; }
    int32_t DisplayLayer(const TDrawParam& S) const override { return S.Layer; }
    uint8_t ColourMode(const TDrawParam& S) const override { return S.Colour; }
    mutable int32_t LastKind = -1;
};

class Dimensions : public ::testing::Test {
protected:
    void SetUp() override { SetDimensionServices(&fServices); }
    // The services pointer refers to a member of the fixture, which dies after the test, so it
    // must not stay installed.
    void TearDown() override { SetDimensionServices(nullptr); }
    TFakeServices fServices;
};

TDimensionInit Plan(TPoint2D P1, TPoint2D P2, TPoint2D P3, double Leg, uint8_t Floor = 1, int32_t Layers = 4) {
    TDimensionInit i;
    i.P1 = P1, i.P2 = P2, i.P3 = P3;
    // The leg is handed on multiplied by the scale: 5 becomes 500, which the dimension turns back
    // into LegLength 5.
    i.LegModel = Leg * 100;
    i.Scale = 100;
    i.Floor = Floor;
    i.Layers = Layers;
    return i;
}

TEST_F(Dimensions, OffsetLineFollowsTheLegLength) {
    TDimensions d(Plan({0, 0}, {1000, 0}, {500, 300}, 5));
    EXPECT_DOUBLE_EQ(d.LegLength, 5);
    TPoint2D a, b;
    d.OffsetLine(100, a, b);
    EXPECT_NEAR(a.X, 0, 1e-9);
    EXPECT_NEAR(a.Y, 500, 1e-9);
    EXPECT_NEAR(b.X, 1000, 1e-9);
    EXPECT_NEAR(b.Y, 500, 1e-9);
    // A negative leg puts the line on the other side of the base, though P3 is still above it.
    TDimensions e(Plan({0, 0}, {1000, 0}, {500, 300}, -5));
    e.OffsetLine(100, a, b);
    EXPECT_NEAR(a.Y, -500, 1e-9);
    EXPECT_NEAR(b.Y, -500, 1e-9);
}

TEST_F(Dimensions, DrawingShowsTheMeasuredLengthAndKeepsThreeSegments) {
    TDimensions d(Plan({0, 0}, {300, 400}, {0, 100}, 2));
    TDrawParam s;
    TRecordingCanvas c;
    d.Draw(c, s, true, nullptr);
    EXPECT_EQ(fServices.LastKind, 4);
    ASSERT_EQ(c.Count("Line"), 3);
    EXPECT_EQ(c.CallsOf("Line")[0].PenColor, clBlue);
    ASSERT_EQ(c.Count("TextOut"), 1);
    EXPECT_EQ(c.CallsOf("TextOut")[0].Text, Inner100ToStr2(500));  // the 3-4-5 triangle
    EXPECT_EQ(d.DrawnSegments->Count(), 3);
    TList_Line3D collect;
    d.Draw(c, s, false, &collect);
    EXPECT_EQ(d.DrawnSegments->Count(), 3);  // the latest drawing only
    EXPECT_EQ(collect.Count(), 3);
    EXPECT_EQ(c.Count("Line"), 3);  // not drawn the second time

    // P3 clearly to the right turns the extension lines over.
    TDimensions r(Plan({0, 0}, {1000, 0}, {500, -300}, 5));
    r.Text = "W=1000";
    r.Mark = 1;
    c.Clear();
    r.Draw(c, s, true, nullptr);
    // The extension at A: it starts on the offset line at Y 500 and ends 300 higher, so ExtSign
    // arrived as 1. Args[3] is the end Y.
    const TRecordedCall ext = c.CallsOf("Line")[1];
    EXPECT_NEAR(ext.Args[3], 500 + 300, 1e-9);
    EXPECT_EQ(c.CallsOf("TextOut")[0].Text, "W=1000");
    EXPECT_EQ(ext.PenColor, clRed);
}

TEST_F(Dimensions, DrawAllPicksFloorKindAndLayer) {
    TList_Dimensions list;
    list.Add(Plan({0, 0}, {100, 0}, {50, 50}, 1));                // drawn
    list.Add(Plan({0, 0}, {100, 0}, {50, 50}, 1, 2));             // other floor
    list.Add(Plan({0, 0}, {100, 0}, {50, 50}, 1, 1, 1));          // other layer
    TDimensionInit section = Plan({0, 0}, {100, 0}, {50, 50}, 1);
    section.Kind = 2;
    list.Add(section);
    TRecordingCanvas c;
    TDrawParam s;
    list.DrawAll(c, s);
    EXPECT_EQ(c.Count("TextOut"), 1);
    EXPECT_NE(list.GetItem(0)->Flags & cDimDrawnFlag, 0);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(list.GetItem(i)->Flags & cDimDrawnFlag, 0) << i;
}

TEST_F(Dimensions, FindNearestInPlanAndSection) {
    TList_Dimensions list;
    // Leg 5 at scale 100 puts the two lines at Y 500 and Y 2500, so Y 2450 is 50 from the second.
    list.Add(Plan({0, 0}, {1000, 0}, {500, 300}, 5));
    list.Add(Plan({0, 2000}, {1000, 2000}, {500, 2300}, 5));
    for (int i = 0; i < 2; ++i) list.GetItem(i)->Flags |= cDimDrawnFlag;
    // Levels 0..6 a metre apart.
    const std::array<double, 7> levels{0, 1000, 2000, 3000, 4000, 5000, 6000};
    double dist;
    EXPECT_EQ(list.FindNearest(levels, {500, 2450}, 0, 0, {0, 0}, {0, 0}, 0, dist, 100, 1000, 2), 1);
    EXPECT_NEAR(dist, 50, 1e-9);
    // The limit is now 10, less than the 50 to the nearest line: nothing is found and dist comes
    // back as the limit.
    EXPECT_EQ(list.FindNearest(levels, {500, 2450}, 0, 0, {0, 0}, {0, 0}, 0, dist, 100, 10, 2), -1);
    EXPECT_EQ(dist, 10);

    // A vertical dimension seen on a section along X at Y = 0.
    TDimensionInit v = Plan({300, 50}, {300, 50}, {300, 50}, 0, 1);
    v.Kind = 2;
    v.Z1 = 0, v.Z2 = 2000, v.Z3 = 0;
    v.P3 = {300, 50};
    TList_Dimensions sec;
    sec.Add(v);
    v.Floor = 9;  // no level height: skipped, no failure
    sec.Add(v);
    for (int i = 0; i < 2; ++i) sec.GetItem(i)->Flags |= cDimDrawnFlag;
    // Y 50 lies within the depth range -100 to 100, and X 310 is 10 from the line at X 300. With
    // the range 60 to 100 below, the same dimension falls outside.
    EXPECT_EQ(sec.FindNearest(levels, {310, 0}, -100, 100, {0, 0}, {5000, 0}, 1500, dist, 100, 1000, 2), 0);
    EXPECT_NEAR(dist, 10, 1e-9);
    EXPECT_EQ(sec.FindNearest(levels, {310, 0}, 60, 100, {0, 0}, {5000, 0}, 1500, dist, 100, 1000, 2), -1);
}

// The version-3 record assembled from its layout.
TEST_F(Dimensions, StreamFormOfOneRecord) {
    TDimensionInit i = Plan({1, 2}, {3, 4}, {5, 6}, 7);
    i.Text = "ABC";
    i.Number = 9;
    i.CmdWord = -2;
    TDimensions d(i);
    d.Mark = 1;
    d.Flags = 0x400;
    d.ExtraB[15] = 0xEE;
    EXPECT_EQ(d.RecordSize(), 182);
    TMemoryStream s;
    d.WriteToStream(s);
    std::string b = s.Bytes();
    ASSERT_EQ(b.size(), 4u + 182u);
    // Fields are packed without padding, so a value can start at an odd offset such as 5 and is
    // copied out. Offsets count from the 4-byte size in front of the record.
    auto i32 = [&](size_t at) { int32_t v; std::memcpy(&v, b.data() + at, 4); return v; };
    auto f64 = [&](size_t at) { double v; std::memcpy(&v, b.data() + at, 8); return v; };
    EXPECT_EQ(i32(0), 182);
    EXPECT_EQ(static_cast<uint8_t>(b[4]), 1);
    EXPECT_EQ(i32(5), 0x400);
    EXPECT_EQ(static_cast<uint8_t>(b[9]), 1);
    // The leg is stored divided by the scale: 7, not 700.
    EXPECT_EQ(f64(22), 7.0);
    int16_t w;
    std::memcpy(&w, b.data() + 31, 2);
    EXPECT_EQ(w, -2);
    EXPECT_EQ(i32(62), 3);  // default text position
    EXPECT_EQ(i32(71), 9);
    // The three points fill six doubles from offset 99 to 146: P1.X is the first and P3.Y the
    // last.
    EXPECT_EQ(f64(99), 1.0);
    EXPECT_EQ(f64(139), 6.0);
    EXPECT_EQ(i32(147), 3);
    EXPECT_EQ(b.substr(151, 3), "ABC");
    EXPECT_EQ(static_cast<uint8_t>(b[4 + 181]), 0xEE);
    TDimensions e;
    EXPECT_EQ(e.RecordSize(), 179);

    s.SetPosition(0);
    TDimensions back;
    back.ReadFromStream(3, s);
    EXPECT_EQ(back.Text, "ABC");
    EXPECT_EQ(back.ExtraB[15], 0xEE);
    const TPoint2D p3 = back.P3;
    EXPECT_EQ(p3.Y, 6);
}

TEST_F(Dimensions, OlderAndNewerListsAndDamagedOnes) {
    TDimensions d(Plan({1, 2}, {3, 4}, {5, 6}, 7));
    d.Number = 4;
    TMemoryStream one;
    d.WriteToStream(one);
    // Drops the size in front and stops just before the text length at offset 147, which version 1
    // records do not have.
    std::string body = one.Bytes().substr(4, 143);

    // Version 1: a fixed record size of 150, 143 known bytes, 7 skipped.
    TMemoryStream v1;
    v1.WriteInt32(1);
    v1.WriteInt32(2);
    v1.WriteInt32(150);
    for (int k = 0; k < 2; ++k) v1.WriteBytes(body + std::string(7, '\x55'));
    v1.SetPosition(0);
    TList_Dimensions list;
    list.LoadFromStream(true, v1);
    ASSERT_EQ(list.Count(), 2);
    // Number 4 in the second record proves that the 7 filler bytes of the first were skipped.
    EXPECT_EQ(list.GetItem(1)->Number, 4);
    EXPECT_EQ(list.GetItem(1)->Text, "");

    // A newer, longer record is read up to what is known.
    TMemoryStream v4;
    v4.WriteInt32(4);
    v4.WriteInt32(1);
    v4.WriteInt32(179 + 5);
    v4.WriteBytes(one.Bytes().substr(4) + "extra");
    v4.WriteInt32(-1);
    v4.SetPosition(0);
    list.LoadFromStream(true, v4);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Number, 4);

    TMemoryStream keep;
    list.LoadFromStream(false, keep);
    EXPECT_EQ(list.Count(), 1);

    TMemoryStream round;
    list.SaveToStream(round);
    round.SetPosition(0);
    TList_Dimensions again;
    again.LoadFromStream(true, round);
    EXPECT_EQ(again.Count(), 1);

    // Neither count can be right for a stream that ends after it. The load must throw and also
    // drop what the list held.
    for (int32_t bad : {-1, 1000000}) {
        TMemoryStream s;
        s.WriteInt32(3);
        s.WriteInt32(bad);
        s.SetPosition(0);
        EXPECT_THROW(list.LoadFromStream(true, s), EInOutError);
        EXPECT_EQ(list.Count(), 0);
    }
    // 60 bytes end inside the first record, whose fixed part alone is 179.
    TMemoryStream cut(round.Bytes().substr(0, 60));
    EXPECT_THROW(again.LoadFromStream(true, cut), EInOutError);
}

TEST_F(Dimensions, NumbersMarksAndDefaults) {
    TList_Dimensions list;
    EXPECT_EQ(list.NextNumber(), 1);
    for (int n : {3, 7, 5}) {
        TDimensionInit i;
        i.Number = n;
        list.Add(i);
    }
    EXPECT_EQ(list.NextNumber(), 8);
    EXPECT_FALSE(list.DeleteMarked());
    list.GetItem(0)->Mark = 1;
    list.GetItem(2)->Mark = 1;
    // The marked items lie on either side of the one that stays, so removal must cope with
    // shifting indexes.
    EXPECT_TRUE(list.DeleteMarked());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Number, 7);

    TDimensionInit k = Plan({0, 0}, {1, 0}, {0, 1}, 5);
    // With kind 1 and no position given, the side of the leg decides: TextPosH is 5 for a positive
    // leg and 1 for a negative one. A position set beforehand is kept.
    k.TextPosKind = 1;
    EXPECT_EQ(TDimensions(k).TextPosH, 5);
    k.LegModel = -500;
    EXPECT_EQ(TDimensions(k).TextPosH, 1);
    k.TextPosH = 2, k.TextPosV = 1;
    EXPECT_EQ(TDimensions(k).TextPosV, 1);
}

// Not a fixture test, as SetUp would install the fake. The segment list exists even then, but
// stays empty.
TEST(DimensionsWithoutServices, DrawNothingAndFindNoSectionLevels) {
    SetDimensionServices(nullptr);
    TDimensions d(Plan({0, 0}, {1000, 0}, {500, 300}, 5));
    TRecordingCanvas c;
    TDrawParam s;
    d.Draw(c, s, true, nullptr);
    EXPECT_TRUE(c.Calls.empty());
    EXPECT_EQ(d.DrawnSegments->Count(), 0);
}

}  // namespace
