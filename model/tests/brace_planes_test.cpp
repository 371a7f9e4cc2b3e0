#include "model/outlines/brace_planes.h"

#include <gtest/gtest.h>

#include "geometry/geometry_routines.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tests/calc_geometry_fixture.h"

namespace {

// Floor-2 framing of two 3640 x 3640 bays side by side on columns of
// storey 1 at every crossing.
class BraceFrame : public ::testing::Test {
protected:
    TCalcHouse h;
    void SetUp() override {
        h.Beam(0, 0, 3640, 0, 2);        // 1
        h.Beam(3640, 0, 7280, 0, 2);     // 2
        h.Beam(0, 3640, 3640, 3640, 2);  // 3
        h.Beam(3640, 3640, 7280, 3640, 2);  // 4
        h.Beam(0, 0, 0, 3640, 2);        // 5
        h.Beam(3640, 0, 3640, 3640, 2);  // 6
        h.Beam(7280, 0, 7280, 3640, 2);  // 7
        for (double x : {0.0, 3640.0, 7280.0})
            for (double y : {0.0, 3640.0}) h.Column(x, y, 1, 2);
    }
    void Brace(double x1, double y1, double x2, double y2, Byte storey = 2) {
        THiuchiRec b{};
        b.Floor = storey;
        b.Line = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}};
        h.M->Hiuchi.Append(b);
    }
};

TEST_F(BraceFrame, OnePlanePerBracedBay) {
    Brace(0, 910, 910, 0);            // bay 1, corner (0, 0)
    Brace(3640, 2730, 2730, 3640);    // bay 1 again, corner (3640, 3640)
    Brace(6370, 0, 7280, 910);        // bay 2, corner (7280, 0)
    Brace(3640, 0, 4550, 910);        // starts on beam ends only: no plane
    Brace(0, 910, 910, 0, 3);         // another floor
    TList_Face3D planes;
    TList_Line3D lines;
    HiuchiPlaneFaces(Model(), 2, &planes, &lines);
    EXPECT_EQ(lines.Count(), 7);
    ASSERT_EQ(planes.Count(), 2);
    for (int32_t i = 0; i < planes.Count(); ++i) {
        const TList_Point3D& f = planes.Face(i);
        EXPECT_EQ(f.Count(), 5);
        EXPECT_EQ(PolygonTurnSign(f.Items(), f.Count() - 1), 1);
        EXPECT_NEAR(PolygonArea(f.Count(), f.Items()) / 1e10, 3.64 * 3.64, 1e-9);
    }
    TBox3D b0, b1;
    planes.Face(0).Extent(b0);
    planes.Face(1).Extent(b1);
    EXPECT_DOUBLE_EQ(b0.Min.X, 0);        // bay 1 (the later duplicate survives)
    EXPECT_DOUBLE_EQ(b1.Min.X, mm(3640));  // bay 2
    HiuchiPlaneFaces(Model(), 1, &planes, nullptr);  // no braces on floor 1
    EXPECT_EQ(planes.Count(), 0);
}

TEST_F(BraceFrame, BraceBetweenParallelBeamsGivesNothing) {
    Brace(0, 1820, 3640, 1820);  // ends on beams 5 and 6, which never meet
    TList_Face3D planes;
    HiuchiPlaneFaces(Model(), 2, &planes, nullptr);
    EXPECT_EQ(planes.Count(), 0);
}

TEST_F(BraceFrame, TJointPullsTheEndOntoTheCrossingBeam) {
    // A beam stopping 40 mm short of beam 3's centre line (half width 52.5).
    const int32_t t = h.Beam(1820, 0, 1820, 3600, 2);
    const TBeamRec r = h.M->Beams[t];
    const TPoint2D e = BeamEndAtColumn(Model(), t, r.Line.P2, r.Line2.P2, {});
    EXPECT_DOUBLE_EQ(e.X, mm(1820));
    EXPECT_DOUBLE_EQ(e.Y, mm(3640));
    // 60 mm short is beyond half the width: the default end stays.
    const int32_t u = h.Beam(2730, 0, 2730, 3580, 2);
    const TBeamRec ru = h.M->Beams[u];
    EXPECT_DOUBLE_EQ(BeamEndAtColumn(Model(), u, ru.Line.P2, ru.Line2.P2, {}).Y, mm(3580));
}

TEST_F(BraceFrame, JointOfTwoEndsIsDrawnToTheNearColumn) {
    // Beam 1 ends at (3640, 0) where beam 2 starts; its framing end stops
    // 200 mm short and the column there takes it.
    TBeamRec r = h.M->Beams[1];
    r.Line2.P2 = {mm(3440), 0};
    h.M->Beams[1] = r;
    const std::vector<TPoint2D> nodes = {{mm(3640), 0}, {mm(1820), mm(500)}};
    const TPoint2D e = BeamEndAtColumn(Model(), 1, r.Line.P2, r.Line2.P2, nodes);
    EXPECT_DOUBLE_EQ(e.X, mm(3640));
    // Without a column within a third of the length the framing end stays.
    const TPoint2D f = BeamEndAtColumn(Model(), 1, r.Line.P2, r.Line2.P2, {{mm(1820), 0}});
    EXPECT_DOUBLE_EQ(f.X, mm(3440));
    // Beam 2 drawn to start a little short of, past or beside beam 1's end
    // (beam 6, which starts there too, moved away): the two still meet and
    // the column takes the end.
    TBeamRec sixth = h.M->Beams[6];
    sixth.Line = sixth.Line2 = TSegment2D{{mm(5460), 0}, {mm(5460), mm(3640)}};
    h.M->Beams[6] = sixth;
    EXPECT_DOUBLE_EQ(BeamEndAtColumn(Model(), 1, r.Line.P2, r.Line2.P2, nodes).X, mm(3640));
    const TBeamRec second = h.M->Beams[2];
    const double sx = second.Line.P1.X, sy = second.Line.P1.Y;
    ASSERT_EQ(sx, mm(3640));
    ASSERT_EQ(sy, 0);
    for (auto [dx, dy] : {std::pair{0.1, 0.0}, {1.0, 0.0}, {-1.0, 0.0}, {5.0, 0.0}, {0.0, 1.0}, {0.0, -5.0}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        TBeamRec moved = second;
        moved.Line.P1 = moved.Line2.P1 = TPoint2D{mm(3640 + dx), mm(dy)};
        h.M->Beams[2] = moved;
        EXPECT_DOUBLE_EQ(BeamEndAtColumn(Model(), 1, r.Line.P2, r.Line2.P2, nodes).X, mm(3640));
    }
    // 60 mm short, beyond half the width, they do not meet.
    TBeamRec far = second;
    far.Line.P1 = far.Line2.P1 = TPoint2D{mm(3700), 0};
    h.M->Beams[2] = far;
    EXPECT_DOUBLE_EQ(BeamEndAtColumn(Model(), 1, r.Line.P2, r.Line2.P2, nodes).X, mm(3440));
}

TEST(LineAtPoint, OpenSpanAndNearestLine) {
    TList_Line3D l;
    l.AddSegment(0, 0, 0, 1000, 0, 0, 0);
    l.AddSegment(0, 50, 0, 1000, 50, 0, 0);
    l.AddSegment(0, 20, 0, 1000, 20, 0, 0);
    EXPECT_EQ(LineAtPoint({500, 30}, l), 2);
    EXPECT_EQ(LineAtPoint({1000, 0}, l), -1);  // at the ends only
    SortLinesFarthestFirst({500, 0}, l);
    EXPECT_EQ(l.Item(0).P1.Y, 50);
    EXPECT_EQ(l.Item(2).P1.Y, 0);
}

TEST(PerimeterRegionLabel, NumberedStoreyByStorey) {
    TCalcHouse h;
    auto region = [&](Byte storey, Byte kind) {
        TPerimeterRec r{};
        r.Floor = storey;
        r.RegionKind = kind;
        const std::vector<TPoint2D> pts = {{0, 0}, {100, 0}, {100, 100}};
        return AddPerimeter(Model(), r, pts, {});
    };
    const int32_t a = region(2, 5), b = region(1, 5), c = region(2, 5);
    region(1, 3);
    std::string s;
    PerimeterRegionLabel(Model(), "HP", b, s);
    EXPECT_EQ(s, "HP1");  // the lowest storey's first
    PerimeterRegionLabel(Model(), "HP", a, s);
    EXPECT_EQ(s, "HP2");
    PerimeterRegionLabel(Model(), "HP", c, s);
    EXPECT_EQ(s, "HP3");
    PerimeterRegionLabel(Model(), "HP", 0, s);
    EXPECT_EQ(s, "");
}

}  // namespace
