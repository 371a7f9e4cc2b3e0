#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "calc/horizontal/keisan_as_lines.h"
#include "calc/horizontal/keisan_as_plan_cuts.h"
#include "calc/horizontal/keisan_as_spans.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/common/search_wall_lines.h"
#include "calc/extraction/keisan_extract_loads.h"
#include "tests/support/houses/extract_house.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"

namespace {

// The plan of the tests, 8,000 × 6,000 mm, as the diaphragm outline.
TList_Point3D Rectangle(double X0, double Y0, double X1, double Y1) {
    TList_Point3D o;
    for (auto [x, y] : {std::pair{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}, {X0, Y0}}) o.AddPoint(mm(x), mm(y), 0, 0);
    return o;
}

class AllowableBuild : public ::testing::Test, public TExtractHouse {
protected:
    const TWindMitsuFaces fNoFaces{nullptr, nullptr, nullptr, nullptr};

    // A calculation wall on model wall I, from (x1, y1) to (x2, y2) in mm.
    TKeisanWall& CalcWall(int32_t I, double x1, double y1, double x2, double y2, double Plus, double Minus) {
        auto own = std::make_unique<TKeisanWall>();
        TKeisanWall& w = *own;
        Root.Walls.Add(std::move(own));
        w.SetWallIndex(I);
        w.SetStartX(x1), w.SetStartY(y1), w.SetEndX(x2), w.SetEndY(y2);
        w.SetUpperLoad(1000 * I), w.SetLowerLoad(100 * I);
        w.SetUpperArea(2.0), w.SetLowerArea(1.0);
        w.SetLength(std::hypot(x2 - x1, y2 - y1));
        for (int d = 0; d < 3; ++d) {
            w.SetEffAllowCapPlus(d, Plus), w.SetEffAllowCapMinus(d, Minus);
            w.SetEffShearStiffPlus(d, Plus * 10), w.SetEffShearStiffMinus(d, Minus * 10);
        }
        w.SetApportionRatio(1, 0.5), w.SetApportionRatio(2, 0.5);
        return w;
    }
    int32_t AddRoom(std::initializer_list<TPoint2D> mmPoints, Byte Floor, double Multiplier) {
        TRoomRec r{};
        r.Floor = Floor;
        Byte n = 0;
        for (const TPoint2D& p : mmPoints) r.Outline.set(n++, TPoint2D{mm(p.X), mm(p.Y)});
        r.Outline.set(n, r.Outline.get(0));
        r.PointCount = n;
        const int32_t i = M->Rooms.Append(r);
        auto own = std::make_unique<TKeisanRoom>();
        own->SetRoomIndex(i);
        own->SetFloorLoad(600), own->SetLiveLoadSeismic(600), own->SetCeilingLoad(200), own->SetSnowLoad(1000);
        own->SetDiaphragmMultiplier(Multiplier);
        Root.Rooms.Add(std::move(own));
        return i;
    }
    static void Line(TList_SearchWallLine& L, double x1, double y1, double x2, double y2,
                     std::initializer_list<int32_t> Walls, std::initializer_list<int32_t> Upper = {}) {
        const int32_t at = L.AddLine(-1, -1, mm(x1), mm(y1), mm(x2), mm(y2));
        for (int32_t w : Walls) L.GetItem(at)->Walls.Add(w);
        for (int32_t w : Upper) L.GetItem(at)->UpperWalls.Add(w);
    }
};

// Lines inside the outline get edge lines at its bounds; a line on the
// bound is kept alone. Walls on a line give their halves of load and their
// strength by whether they run along or against the line.
TEST_F(AllowableBuild, WallLinesWithEdgeLinesLoadsAndStrength) {
    const int32_t w1 = Wall(0, 2000, 8000, 2000, 1);
    const int32_t w2 = Wall(8000, 6000, 0, 6000, 1);
    const int32_t w3 = Wall(0, 2000, 8000, 2000, 2);
    CalcWall(w1, 0, 2000, 8000, 2000, 5000, 4000);
    CalcWall(w2, 8000, 6000, 0, 6000, 3000, 2000);
    CalcWall(w3, 0, 2000, 8000, 2000, 7000, 7000);
    TList_SearchWallLine x, y;
    Line(x, 0, 2000, 8000, 2000, {w1}, {w3});
    Line(x, 0, 6000, 8000, 6000, {w2});
    Line(y, 4000, 0, 4000, 6000, {});
    CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 8000, 6000), y, x, fNoFaces, Work, Warnings, Root, Env);

    const TList_KeisanStreetData& lx = *Root.StreetCalc.GetLinesX(1);
    const TList_KeisanStreetData& ly = *Root.StreetCalc.GetLinesY(1);
    ASSERT_EQ(lx.Count(), 3);
    ASSERT_EQ(ly.Count(), 3);
    const double xs[3] = {0, 2, 6}, ys[3] = {0, 4, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(lx.GetItem(i)->Position, xs[i]);
        EXPECT_DOUBLE_EQ(ly.GetItem(i)->Position, ys[i]);
    }
    // The search lists now hold the ordered lines with the edge lines.
    EXPECT_EQ(x.Count(), 3);
    EXPECT_EQ(y.Count(), 3);
    EXPECT_DOUBLE_EQ(x.GetItem(0)->Y1, 0);
    const TKeisanStreetData& edge = *lx.GetItem(0);
    EXPECT_DOUBLE_EQ(edge.GetLineAllowShearPa(0), 0);
    EXPECT_DOUBLE_EQ(edge.GetLineStiffDi(1), 0);
    const TKeisanStreetData& inner = *lx.GetItem(1);
    EXPECT_DOUBLE_EQ(inner.WeightAbove, 100 * w3);
    EXPECT_DOUBLE_EQ(inner.WeightBelow, 1000 * w1);
    EXPECT_DOUBLE_EQ(inner.LineWeight, 100 * w3 + 1000 * w1);
    EXPECT_DOUBLE_EQ(inner.LineWeightMoment, inner.LineWeight * 2);
    EXPECT_DOUBLE_EQ(inner.GetLineAllowShearPa(0), 5000);
    EXPECT_DOUBLE_EQ(inner.GetLineAllowShearPa(1), 4000);
    EXPECT_DOUBLE_EQ(inner.GetLineStiffDi(0), 50000);
    EXPECT_DOUBLE_EQ(inner.GetStiff1stMoment(0), 50000 * 2);
    // Against the line: its (-) figures in sense 0.
    const TKeisanStreetData& top = *lx.GetItem(2);
    EXPECT_DOUBLE_EQ(top.GetLineAllowShearPa(0), 2000);
    EXPECT_DOUBLE_EQ(top.GetLineAllowShearPa(1), 3000);
    // An inner line collects nothing beyond it.
    EXPECT_EQ(inner.FloorProj.Count(), 0);
    EXPECT_DOUBLE_EQ(inner.ProjectionWeight, 0);
}

// An oblique wall ending on two lines gives each half its strength.
TEST_F(AllowableBuild, ObliqueWallSharedByTwoLines) {
    const int32_t w = Wall(0, 0, 4000, 2000, 1);
    CalcWall(w, 0, 0, 4000, 2000, 1000, 800);
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 8000, 0, {});
    Line(x, 0, 2000, 8000, 2000, {});
    CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 8000, 2000), y, x, fNoFaces, Work, Warnings, Root, Env);
    const TList_KeisanStreetData& lx = *Root.StreetCalc.GetLinesX(1);
    ASSERT_EQ(lx.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TKeisanStreetData& l = *lx.GetItem(i);
        ASSERT_EQ(l.ObliqueWalls.Count(), 1);
        EXPECT_DOUBLE_EQ(l.GetLineAllowShearPa(0), 500);
        EXPECT_DOUBLE_EQ(l.GetLineAllowShearPa(1), 400);
        EXPECT_DOUBLE_EQ(l.GetLineStiffDi(0), 5000);
        EXPECT_DOUBLE_EQ(l.GetStiff1stMoment(0), 5000 * l.Position);
    }
    // No search lines across: no Y lines and no edge lines either.
    EXPECT_EQ(Root.StreetCalc.GetLinesY(1)->Count(), 0);
}

// A wall a millimetre off square is the line's wall: along the line it
// gives its (+) figures to sense 0 and against it its (-) ones, as the
// square walls do, and it is no oblique wall of the line besides; a
// slanted wall whose ends lie a millimetre off two lines (within half its
// 105 mm) still gives each half its strength, 53 mm off neither.
TEST_F(AllowableBuild, WallsAMillimetreOffSquareOrOffTheLine) {
    for (const double off : {0.1, 1.0, -1.0, 52.0}) {
        SCOPED_TRACE(off);
        Root.Clear();
        M->Walls.Clear();
        const int32_t along = Wall(0, 2000, 8000, 2000 + off, 1);
        const int32_t against = Wall(8000, 6000 + off, 0, 6000, 1);
        CalcWall(along, 0, 2000, 8000, 2000 + off, 5000, 4000);
        CalcWall(against, 8000, 6000 + off, 0, 6000, 3000, 2000);
        TList_SearchWallLine x, y;
        Line(x, 0, 2000, 8000, 2000, {along});
        Line(x, 0, 6000, 8000, 6000, {against});
        CalcAxisCheck1(Model(), 1, Rectangle(0, 2000, 8000, 6000), y, x, fNoFaces, Work, Warnings, Root, Env);
        const TList_KeisanStreetData& lx = *Root.StreetCalc.GetLinesX(1);
        ASSERT_EQ(lx.Count(), 2);
        EXPECT_EQ(lx.GetItem(0)->ObliqueWalls.Count(), 0);
        EXPECT_EQ(lx.GetItem(1)->ObliqueWalls.Count(), 0);
        EXPECT_DOUBLE_EQ(lx.GetItem(0)->GetLineAllowShearPa(0), 5000);
        EXPECT_DOUBLE_EQ(lx.GetItem(0)->GetLineAllowShearPa(1), 4000);
        EXPECT_DOUBLE_EQ(lx.GetItem(1)->GetLineAllowShearPa(0), 2000);
        EXPECT_DOUBLE_EQ(lx.GetItem(1)->GetLineAllowShearPa(1), 3000);
    }
    for (const double off : {0.1, 1.0, -1.0, 52.0, 53.0}) {
        SCOPED_TRACE(off);
        Root.Clear();
        M->Walls.Clear();
        const int32_t w = Wall(0, off, 4000, 2000 - off, 1);
        CalcWall(w, 0, off, 4000, 2000 - off, 1000, 800);
        TList_SearchWallLine x, y;
        Line(x, 0, 0, 8000, 0, {});
        Line(x, 0, 2000, 8000, 2000, {});
        CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 8000, 2000), y, x, fNoFaces, Work, Warnings, Root, Env);
        const TList_KeisanStreetData& lx = *Root.StreetCalc.GetLinesX(1);
        ASSERT_EQ(lx.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            const TKeisanStreetData& l = *lx.GetItem(i);
            const bool on = std::fabs(off) <= 52.5;
            EXPECT_EQ(l.ObliqueWalls.Count(), on ? 1 : 0) << i;
            EXPECT_DOUBLE_EQ(l.GetLineAllowShearPa(0), on ? 500 : 0) << i;
            EXPECT_DOUBLE_EQ(l.GetLineAllowShearPa(1), on ? 400 : 0) << i;
        }
    }
}

// What lies beyond the outermost lines: a balcony floor 1 m deep, a wall
// half beyond the line, and the floor's snow in a heavy-snow region.
TEST_F(AllowableBuild, ProjectionsBeyondAnEdgeLine) {
    Work.Kouzou.HeavySnow = true;
    const int32_t across = Wall(1000, -1000, 1000, 1000, 1);
    CalcWall(across, 1000, -1000, 1000, 1000, 0, 0);
    AddRoom({{0, -1000}, {8000, -1000}, {8000, 6000}, {0, 6000}}, 2, 1);
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 8000, 0, {});
    Line(x, 0, 6000, 8000, 6000, {});
    CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 8000, 6000), y, x, fNoFaces, Work, Warnings, Root, Env);
    const TKeisanStreetData& bottom = *Root.StreetCalc.GetLinesX(1)->GetItem(0);
    const TKeisanStreetData& upper = *Root.StreetCalc.GetLinesX(1)->GetItem(1);
    ASSERT_EQ(bottom.FloorProj.Count(), 1);
    EXPECT_NEAR(bottom.FloorArea.GetItem(0), 8.0, 1e-9);
    // 8 m² × (600 + 600 + 0.35 × 1000).
    EXPECT_NEAR(bottom.FloorWeight.GetItem(0), 8 * 1550, 1e-6);
    ASSERT_EQ(bottom.WallProjBelow.Count(), 1);
    EXPECT_NEAR(bottom.WallAreaBelow.GetItem(0), 1.0, 1e-9);  // half of 2.0
    EXPECT_NEAR(bottom.WallWeightBelow.GetItem(0), 0.5 * 1000 * across, 1e-9);
    EXPECT_NEAR(bottom.ProjectionWeight, 8 * 1550 + 500 * across, 1e-6);
    EXPECT_NEAR(bottom.LineWeight, bottom.ProjectionWeight, 1e-9);
    EXPECT_EQ(upper.FloorProj.Count(), 0);
}

// n lines give n - 1 spans; a room of the floor above with multiplier 2
// over a 3 m section gives Pa = 1960 × 3 × 2 = 11,760 N at each section.
TEST_F(AllowableBuild, SpansBetweenLinesWithDiaphragmStrength) {
    AddRoom({{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}, 2, 2.0);
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 3000, 0, {});
    Line(x, 0, 1500, 3000, 1500, {});
    Line(x, 0, 4000, 3000, 4000, {});
    const TList_Point3D outline = Rectangle(0, 0, 3000, 4000);
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), outline, fNoFaces, Work, Warnings, Root, Env);
    const TList_KeisanSectionData& spans = *Root.SectionCalc.GetSpansX(1);
    ASSERT_EQ(spans.Count(), 2);
    EXPECT_EQ(Root.SectionCalc.GetSpansY(1)->Count(), 0);
    const TKeisanSectionData& a = *spans.GetItem(0);
    const TKeisanSectionData& b = *spans.GetItem(1);
    EXPECT_DOUBLE_EQ(a.Span, 1.5);
    EXPECT_DOUBLE_EQ(b.Span, 2.5);
    EXPECT_DOUBLE_EQ(b.MinusPosition, 1.5);
    EXPECT_DOUBLE_EQ(b.CentrePosition, 2.75);
    EXPECT_NEAR(a.Area, 4.5, 1e-9);
    EXPECT_NEAR(a.Depth, 3.0, 1e-9);
    EXPECT_NEAR(a.MinDepth, 3.0, 1e-9);
    for (const TKeisanSectionData* s : {&a, &b}) {
        EXPECT_NEAR(s->PlusAllowPa, 11760, 1e-3);
        EXPECT_NEAR(s->MinusAllowPa, 11760, 1e-3);
        EXPECT_NEAR(s->CentreAllowPa, 11760, 1e-3);
        ASSERT_EQ(s->RoomsAbove.Count(), 1);
        EXPECT_NEAR(s->RoomDepthPlus.GetItem(0), 3.0, 1e-9);
        EXPECT_NEAR(s->RoomDepthCentre.GetItem(0), 3.0, 1e-9);
    }
    // The floor weight splits by the strips: 4.5 and 7.5 m² of 1,200 N/m².
    EXPECT_NEAR(a.Weight, 4.5 * 1200, 1e-6);
    EXPECT_NEAR(b.Weight, 7.5 * 1200, 1e-6);
    EXPECT_NEAR(b.WeightMoment, 7.5 * 1200 * 2.75, 1e-4);
}

// A wall along the span never counts; one across it counts with its part
// inside the strip.
TEST_F(AllowableBuild, WallsInsideASpan) {
    const int32_t along = Wall(0, 1000, 3000, 1000, 1);
    const int32_t across = Wall(1000, -1000, 1000, 1000, 1);
    CalcWall(along, 0, 1000, 3000, 1000, 0, 0);
    CalcWall(across, 1000, -1000, 1000, 1000, 0, 0);
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 3000, 0, {});
    Line(x, 0, 2000, 3000, 2000, {});
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), Rectangle(0, 0, 3000, 2000), fNoFaces, Work, Warnings, Root, Env);
    const TKeisanSectionData& s = *Root.SectionCalc.GetSpansX(1)->GetItem(0);
    ASSERT_EQ(s.WallsBelow.Count(), 1);
    EXPECT_EQ(s.WallsBelow.GetItem(0), across);
    EXPECT_NEAR(s.WallAreaBelow.GetItem(0), 1.0, 1e-9);  // 2.0 / 2,000 × 1,000
    EXPECT_NEAR(s.WallWeightBelow.GetItem(0), 500.0 * across, 1e-9);
}

// Face pieces of the storey: the part beyond an edge line and the part in
// a span's strip, vertical and sloped, with q × Cf and q × Cr.
TEST_F(AllowableBuild, ProjectedAreasAndWindForces) {
    Root.Wind.SetVelocityPressure(1000);
    Root.Wind.SetRoofCf(0.5);
    Root.Wind.GetFaceData(3)->SetVerticalCf(1, 1.2);
    TList_WindMitsu face3;
    // A wall face along Y from -1,000 to 6,000 mm, 3 m high, and a roof
    // face above it over the whole width, on the plane x = 9,000.
    for (auto [tag, z0, z1] : {std::tuple{0, 0.0, 3000.0}, std::tuple{2, 3000.0, 4000.0}}) {
        auto p = std::make_unique<TWindMitsu>();
        p->SetStorey(1), p->SetFaceTag(tag);
        for (auto [y, z] : {std::pair{-1000.0, z0}, {6000.0, z0}, {6000.0, z1}, {-1000.0, z1}})
            p->Outline.AddPoint(mm(9000), mm(y), mm(z), 0);
        face3.Add(std::move(p));
    }
    const TWindMitsuFaces faces{nullptr, nullptr, nullptr, &face3};
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 8000, 0, {});
    Line(x, 0, 2000, 8000, 2000, {});
    Line(x, 0, 6000, 8000, 6000, {});
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), Rectangle(0, 0, 8000, 6000), faces, Work, Warnings, Root, Env);
    CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 8000, 6000), y, x, faces, Work, Warnings, Root, Env);
    const TKeisanStreetData& edge = *Root.StreetCalc.GetLinesX(1)->GetItem(0);
    EXPECT_NEAR(edge.GetVertElevArea(0), 3.0, 1e-9);  // 1 m beyond × 3 m
    EXPECT_NEAR(edge.GetSlopeElevArea(0), 1.0, 1e-9);
    EXPECT_NEAR(edge.GetLineWindForce(0), 1000 * (1.2 * 3 + 0.5 * 1), 1e-6);
    EXPECT_DOUBLE_EQ(edge.GetVertElevArea(1), 0);  // face 1 holds nothing
    EXPECT_DOUBLE_EQ(Root.StreetCalc.GetLinesX(1)->GetItem(1)->GetVertElevArea(0), 0);
    TKeisanSectionData& span = *Root.SectionCalc.GetSpansX(1)->GetItem(0);
    EXPECT_NEAR(span.GetVertElevArea(0), 6.0, 1e-9);  // 2 m × 3 m
    EXPECT_NEAR(span.GetSpanElevArea(0), 8.0, 1e-9);
    EXPECT_NEAR(span.GetSpanWindForce(0), 1000 * (1.2 * 6 + 0.5 * 2), 1e-6);
    EXPECT_NEAR(span.GetSpanWind1stMoment(0), span.GetSpanWindForce(0) * 1.0, 1e-6);
    ASSERT_EQ(span.GetVertElevAreaNo(0)->Count(), 1);
    Env.WindUseCf = true;  // the sloped part with the wall's Cf
    Root.Clear();
    Root.Wind.SetVelocityPressure(1000);
    Root.Wind.GetFaceData(3)->SetVerticalCf(1, 1.2);
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), Rectangle(0, 0, 8000, 6000), faces, Work, Warnings, Root, Env);
    EXPECT_NEAR(Root.SectionCalc.GetSpansX(1)->GetItem(0)->GetSpanWindForce(0), 1000 * 1.2 * 8, 1e-6);
}

// A point load adjustment on a line counts for the line and in neither of
// the spans beside it; one inside a span counts there.
TEST_F(AllowableBuild, PointAdjustmentOnASpanBoundary) {
    const int32_t beam = Beam(0, 2000, 3000, 2000, 2, 240);
    for (auto [y, load] : {std::pair{2000.0, 500.0}, {1000.0, 300.0}}) {
        TAdjstPos a;
        a.Element = OfsAddress(kBaseBeam, beam);
        a.Pos = {mm(1500), mm(y)};
        a.Value = load;
        M->Lists.AdjstPos.Add(a);
    }
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 3000, 0, {});
    Line(x, 0, 2000, 3000, 2000, {});
    Line(x, 0, 4000, 3000, 4000, {});
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), Rectangle(0, 0, 3000, 4000), fNoFaces, Work, Warnings, Root, Env);
    CalcAxisCheck1(Model(), 1, Rectangle(0, 0, 3000, 4000), y, x, fNoFaces, Work, Warnings, Root, Env);
    const TList_KeisanSectionData& spans = *Root.SectionCalc.GetSpansX(1);
    ASSERT_EQ(spans.Count(), 2);
    ASSERT_EQ(spans.GetItem(0)->PointAdjusts.Count(), 1);
    EXPECT_EQ(spans.GetItem(0)->PointAdjusts.GetItem(0), 1);
    EXPECT_DOUBLE_EQ(spans.GetItem(0)->AdjustWeight, 300);
    EXPECT_DOUBLE_EQ(spans.GetItem(0)->Weight, 300);
    EXPECT_EQ(spans.GetItem(1)->PointAdjusts.Count(), 0);
    const TKeisanStreetData& middle = *Root.StreetCalc.GetLinesX(1)->GetItem(1);
    ASSERT_EQ(middle.PointAdjusts.Count(), 1);
    EXPECT_EQ(middle.PointAdjusts.GetItem(0), 0);
    EXPECT_DOUBLE_EQ(middle.WeightAdjust, 500);
    EXPECT_DOUBLE_EQ(middle.LineWeight, 500);
    // Beyond the edge line at y = 0 lies neither.
    EXPECT_EQ(Root.StreetCalc.GetLinesX(1)->GetItem(0)->PointAdjustProj.Count(), 0);
}

// Load adjustments entered a little off their wall line, or a little off
// square, count as the unmoved ones do: lines at y = 0, 2,000 and 4,000 mm,
// the adjustments moved by Off across the lines.
//   point 500 N at (1,500, 2,000 + Off)                 -> the middle line
//   line 900 N (0, 2,000)-(3,000, 2,000 + Off)           -> the middle line
//   line 600 N (0, 4,000 + Off)-(3,000, 4,000 + Off)     -> the top line
//   point 300 N at (1,500, 1,000)                        -> the lower span
//   line 400 N (1,000, -1,000)-(1,000 + Off, 1,000), across the bottom
//     line: half its length beyond it (200 N), half in the lower span.
TEST_F(AllowableBuild, LoadAdjustmentsALittleOffTheirLine) {
    ASSERT_DOUBLE_EQ(Env.WallLineDist, 150);  // the gathering distance, mm
    const int32_t beam = Beam(0, 2000, 3000, 2000, 2, 240);
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0, -5.0}) {
        SCOPED_TRACE(off);
        Root.Clear();
        M->Lists.AdjstPos.Clear();
        M->Lists.AdjstLine.Clear();
        const Integer element = OfsAddress(kBaseBeam, beam);
        for (auto [x, y, load] : {std::tuple{1500.0, 2000 + off, 500.0}, {1500.0, 1000.0, 300.0}}) {
            TAdjstPos a;
            a.Element = element, a.Pos = {mm(x), mm(y)}, a.Value = load;
            M->Lists.AdjstPos.Add(a);
        }
        for (auto [x1, y1, x2, y2, load] : {std::tuple{0.0, 2000.0, 3000.0, 2000 + off, 900.0},
                                            {0.0, 4000 + off, 3000.0, 4000 + off, 600.0},
                                            {1000.0, -1000.0, 1000 + off, 1000.0, 400.0}}) {
            TAdjstLine a;
            a.Element = element, a.Seg = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}}, a.Value = load;
            M->Lists.AdjstLine.Add(a);
        }
        for (int32_t k = 0; k < M->Lists.AdjstLine.Count(); ++k) ExtractLineLoadAdj(k, TExtractHouse::Run);
        TList_SearchWallLine x, y;
        Line(x, 0, 0, 3000, 0, {});
        Line(x, 0, 2000, 3000, 2000, {});
        Line(x, 0, 4000, 3000, 4000, {});
        const TList_Point3D outline = Rectangle(0, 0, 3000, 4000);
        CalcAxisCheck1(Model(), 1, outline, y, x, fNoFaces, Work, Warnings, Root, Env);
        CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), outline, fNoFaces, Work, Warnings, Root, Env);
        const TList_KeisanStreetData& lines = *Root.StreetCalc.GetLinesX(1);
        const TList_KeisanSectionData& spans = *Root.SectionCalc.GetSpansX(1);
        ASSERT_EQ(lines.Count(), 3);
        ASSERT_EQ(spans.Count(), 2);
        const TKeisanStreetData &bottom = *lines.GetItem(0), &middle = *lines.GetItem(1), &top = *lines.GetItem(2);
        EXPECT_DOUBLE_EQ(bottom.WeightAdjust, 0);
        EXPECT_NEAR(bottom.AdjustWeight, 200, 1e-6);
        ASSERT_EQ(bottom.LineAdjustProj.Count(), 1);
        EXPECT_EQ(bottom.LineAdjustProj.GetItem(0), 2);
        EXPECT_EQ(bottom.PointAdjustProj.Count(), 0);
        EXPECT_DOUBLE_EQ(middle.WeightAdjust, 500 + 900);
        ASSERT_EQ(middle.PointAdjusts.Count(), 1);
        EXPECT_EQ(middle.PointAdjusts.GetItem(0), 0);
        ASSERT_EQ(middle.LineAdjusts.Count(), 1);
        EXPECT_EQ(middle.LineAdjusts.GetItem(0), 0);
        EXPECT_DOUBLE_EQ(top.WeightAdjust, 600);
        ASSERT_EQ(top.LineAdjusts.Count(), 1);
        EXPECT_EQ(top.LineAdjusts.GetItem(0), 1);
        EXPECT_DOUBLE_EQ(top.AdjustWeight, 0);
        EXPECT_NEAR(spans.GetItem(0)->AdjustWeight, 300 + 200, 1e-6);
        EXPECT_EQ(spans.GetItem(0)->PointAdjusts.Count(), 1);
        EXPECT_DOUBLE_EQ(spans.GetItem(1)->AdjustWeight, 0);
        EXPECT_EQ(spans.GetItem(1)->LineAdjusts.Count(), 0);
    }
    // Beyond the gathering distance the point is the span's again.
    Root.Clear();
    M->Lists.AdjstLine.Clear();
    M->Lists.AdjstPos.Clear();
    TAdjstPos a;
    a.Element = OfsAddress(kBaseBeam, beam), a.Pos = {mm(1500), mm(2200)}, a.Value = 500;
    M->Lists.AdjstPos.Add(a);
    TList_SearchWallLine x, y;
    Line(x, 0, 0, 3000, 0, {});
    Line(x, 0, 2000, 3000, 2000, {});
    Line(x, 0, 4000, 3000, 4000, {});
    const TList_Point3D outline = Rectangle(0, 0, 3000, 4000);
    CalcAxisCheck1(Model(), 1, outline, y, x, fNoFaces, Work, Warnings, Root, Env);
    CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), outline, fNoFaces, Work, Warnings, Root, Env);
    EXPECT_DOUBLE_EQ(Root.StreetCalc.GetLinesX(1)->GetItem(1)->WeightAdjust, 0);
    EXPECT_DOUBLE_EQ(Root.SectionCalc.GetSpansX(1)->GetItem(1)->AdjustWeight, 500);
}

// The floor's west side drawn a little off square, its south corner moved
// by Off along X: each span is as deep as the strip at the mean place of
// its piece of that side (a skewed end stays an end of the strip):
//   span 0, y 0-1,500:     the side from x Off to 0.625 Off, 3,000 - 0.8125 Off
//   span 1, y 1,500-4,000: from 0.625 Off to 0,           3,000 - 0.3125 Off
// 200 mm off, its piece in each span runs more than half a 105 mm member
// across: a slanted end, and the spans keep no depth, as for any.
TEST_F(AllowableBuild, SpanDepthWithAnEndALittleOffSquare) {
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0, 200.0}) {
        SCOPED_TRACE(off);
        Root.Clear();
        M->Rooms.Clear();
        AddRoom({{off, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}, 2, 2.0);
        TList_SearchWallLine x, y;
        Line(x, 0, 0, 3000, 0, {});
        Line(x, 0, 1500, 3000, 1500, {});
        Line(x, 0, 4000, 3000, 4000, {});
        TList_Point3D outline;
        for (auto [px, py] : {std::pair{off, 0.0}, {3000.0, 0.0}, {3000.0, 4000.0}, {0.0, 4000.0}, {off, 0.0}})
            outline.AddPoint(mm(px), mm(py), 0, 0);
        CalcZoneCheck1(Model(), 1, y, x, TList_Face3D(), outline, fNoFaces, Work, Warnings, Root, Env);
        const TList_KeisanSectionData& spans = *Root.SectionCalc.GetSpansX(1);
        ASSERT_EQ(spans.Count(), 2);
        const bool square = off < 100;
        const double want[2] = {(3000 - 0.8125 * off) * 0.001, (3000 - 0.3125 * off) * 0.001};
        for (int32_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(spans.GetItem(i)->Depth, square ? want[i] : 0, 5e-6) << i;  // kept to 0.01 mm
            EXPECT_NEAR(spans.GetItem(i)->MinDepth, square ? want[i] : 0, 5e-6) << i;
        }
    }
}

TEST(AllowablePlanCuts, AreasAndLengthsOfCuts) {
    const TCutRing square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_DOUBLE_EQ(CutRingArea(ClipToBand(square, 1, 2, 5)), 30);
    EXPECT_DOUBLE_EQ(CutRingArea(ClipToLineSide(square, {0, 4}, {10, 4}, -1)), 40);
    // An L shape cut across both legs.
    const TCutRing l{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    EXPECT_DOUBLE_EQ(CutRingArea(ClipToBand(l, 0, 2, 6)), 4 * 4 + 2 * 6);
    EXPECT_DOUBLE_EQ(LineLengthInRing(l, 1, 2), 10);
    EXPECT_DOUBLE_EQ(LineLengthInRing(l, 1, 6), 4);
    EXPECT_DOUBLE_EQ(SegmentLengthInBand({0, 0}, {0, 10}, 1, 2, 5), 3);
    EXPECT_DOUBLE_EQ(SegmentLengthInBand({0, 0}, {10, 0}, 1, 2, 5), 0);
    EXPECT_EQ(LineSide({0, 0}, {1, 0}, {5, 1}), 1);
}

}  // namespace
