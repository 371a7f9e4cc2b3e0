/*
 * Checks how stretching a plan at a line moves the coordinates of stored elements. Cases()
 * supplies a table of element kinds; for each entry the first test makes a fresh model, lets add
 * fill it, compares what read returns with before, runs StretchPlan and compares again with after.
 * The second test runs the stretch backwards and then along Y on one model. The entries keep
 * several rules apart: points that move one by one, axis-parallel lines that grow, shapes that
 * move whole or not at all, and data that stays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "core/settings/section_view_settings.h"
#include "model/edits/grid_stretch.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Axis 0, direction +1, line X = 4550 mm, amount 910 mm: an X at or right of
// 455000 grows by 91000.
constexpr double L = 455000, A = 91000;
constexpr double kBefore = 400000;  // a point left of the line
constexpr double kOn = L;           // on the line: counts as beyond
constexpr double kPast = 500000;    // right of it

// One element kind with its rule in numbers. The order in which read lists its values must match
// before and after position by position, so a value added to read needs an entry in both vectors.
struct TKindCase {
    const char* kind;
    std::function<void(BuildingModel&)> add;
    std::function<std::vector<double>(BuildingModel&)> read;  // the X values, in a fixed order
    std::vector<double> before, after;
};

// Appends a row and returns it for filling. Rows count from 1, so the first Add on an empty table
// is read back as [1]. The cases finish with one reference before appending to the same table
// again.
template <class T>
T& Add(TRecordTable<T>& t) {
    return t[t.Append()];
}

std::vector<double> Xs(std::initializer_list<TPoint2D> pts) {
    std::vector<double> v;
    for (const TPoint2D& p : pts) v.push_back(p.X);
    return v;
}

const TSegment2D kAcross{{0, 0}, {910000, 0}};          // axis-parallel, stretches
const TSegment2D kDiagonal{{kBefore, 0}, {kPast, 1000}}; // one end beyond, moves not
// Slanted like kDiagonal, but with both ends beyond the line, so it shifts as a whole: 500000 and
// 501000 become 591000 and 592000.
const TSegment2D kAllPast{{kPast, 0}, {kPast + 1000, 5000}};

std::vector<TKindCase> Cases() {
    std::vector<TKindCase> c;
    // The position on the line goes from 455000 to 546000. The Y position of 500000 exceeds the
    // line's number but is measured along the other axis, so a stretch along X must leave it.
    c.push_back({"grid axis X", [](BuildingModel& m) {
                     Add(m.AxisPosX).Coord = kOn;
                     Add(m.AxisPosX).Coord = kBefore;
                     Add(m.AxisPosY).Coord = kPast;  // the other table stays
                 },
                 [](BuildingModel& m) {
                     return std::vector<double>{m.AxisPosX[1].Coord, m.AxisPosX[2].Coord, m.AxisPosY[1].Coord};
                 },
                 {kOn, kBefore, kPast}, {kOn + A, kBefore, kPast}});
    c.push_back({"temporary axis line", [](BuildingModel& m) {
                     auto& r = Add(m.AxisLines);
                     r.P1 = {kPast, 0};
                     r.P2 = {kPast, 100000};
                 },
                 [](BuildingModel& m) { return Xs({m.AxisLines[1].P1, m.AxisLines[1].P2}); },
                 {kPast, kPast}, {kPast + A, kPast + A}});
    // Four corners are stored as five points, the last repeating the first. All five are read back
    // so that the closing point is seen to stay equal to the first while the corners at 600000 go
    // to 691000.
    c.push_back({"room outline", [](BuildingModel& m) {
                     auto& r = Add(m.Rooms);
                     r.PointCount = 4;
                     const TPoint2D p[] = {{0, 0}, {600000, 0}, {600000, 9000}, {0, 9000}, {0, 0}};
                     for (size_t i = 0; i < 5; ++i) r.Outline.set(i, p[i]);
                 },
                 [](BuildingModel& m) {
                     std::vector<double> v;
                     for (size_t i = 0; i < 5; ++i) v.push_back(m.Rooms[1].Outline[i].X);
                     return v;
                 },
                 {0, 600000, 600000, 0, 0}, {0, 600000 + A, 600000 + A, 0, 0}});
    // The corner at 500000 moves although the edges meeting it end at X 0, and one of them is
    // slanted. Corners go one by one here, so the slanted edge changes its angle, unlike the floor
    // panel outline further down.
    c.push_back({"plane region", [](BuildingModel& m) {
                     auto& r = Add(m.Perimeters);
                     r.PointCount = 3;
                     const TPoint2D p[] = {{0, 0}, {kPast, 0}, {0, 9000}, {0, 0}};
                     for (size_t i = 0; i < 4; ++i) r.Outline.set(i, p[i]);
                 },
                 [](BuildingModel& m) {
                     return std::vector<double>{m.Perimeters[1].Outline[1].X, m.Perimeters[1].Outline[2].X};
                 },
                 {kPast, 0}, {kPast + A, 0}});
    // The same line is added twice and differs in Kind alone: the first goes in with the default
    // Kind and grows to 1001000, the second with Kind 1 stays at 910000. Items of these lists
    // count from 0, while table rows count from 1.
    c.push_back({"dimension line of kind 0 only", [](BuildingModel&) {
                     TDimensionInit a;
                     a.P1 = kAcross.P1;
                     a.P2 = kAcross.P2;
                     PlanCoreLists().Dimensions->Add(a);
                     a.Kind = 1;
                     PlanCoreLists().Dimensions->Add(a);
                 },
                 [](BuildingModel&) {
                     auto& d = *PlanCoreLists().Dimensions;
                     return std::vector<double>{d.GetItem(0)->P2.X, d.GetItem(1)->P2.X};
                 },
                 {910000, 910000}, {910000 + A, 910000}});
    c.push_back({"annotation: first two points", [](BuildingModel& m) {
                     auto& r = Add(m.Annotations);
                     r.P1 = kAcross.P1;
                     r.P2 = kAcross.P2;
                     r.P3 = {kPast, 0};
                 },
                 [](BuildingModel& m) { return Xs({m.Annotations[1].P1, m.Annotations[1].P2, m.Annotations[1].P3}); },
                 {0, 910000, kPast}, {0, 910000 + A, kPast}});
    // The two points are judged separately. Pos lies on the line and goes to 546000, while
    // RefPoint at 400000 stays, so the distance between them grows by the amount.
    c.push_back({"column on the line and its reference", [](BuildingModel& m) {
                     auto& r = Add(m.Columns);
                     r.Pos = {kOn, 0};
                     r.RefPoint = {kBefore, 0};
                 },
                 [](BuildingModel& m) { return Xs({m.Columns[1].Pos, m.Columns[1].RefPoint}); },
                 {kOn, kBefore}, {kOn + A, kBefore}});
    c.push_back({"roof strut", [](BuildingModel& m) { m.Tuka[m.Tuka.Append()].Pos = {kPast, 0}; },
                 [](BuildingModel& m) { return Xs({m.Tuka[1].Pos}); }, {kPast}, {kPast + A}});
    // Line is parallel to the axis, so its far end moves from 910000 to 1001000. Line2 has an end
    // at 500000, beyond the line, but it is slanted and straddles the line, so neither end moves
    // and its direction is kept.
    c.push_back({"beam: line stretches, diagonal second line stays", [](BuildingModel& m) {
                     auto& r = Add(m.Beams);
                     r.Line = kAcross;
                     r.Line2 = kDiagonal;
                 },
                 [](BuildingModel& m) {
                     return Xs({m.Beams[1].Line.P2, m.Beams[1].Line2.P1, m.Beams[1].Line2.P2});
                 },
                 {910000, kBefore, kPast}, {910000 + A, kBefore, kPast}});
    // The sill's two lines start out identical, which shows that Line2 is left at 910000 while
    // Line grows to 1001000. The ledger is slanted but wholly beyond the line, so it still moves,
    // from 500000 to 591000.
    c.push_back({"sill, sleeper (second line left), joist, ledger", [](BuildingModel& m) {
                     auto& s = Add(m.Sills);
                     s.Line = kAcross;
                     s.Line2 = kAcross;
                     Add(m.Sleepers).Line = kAcross;
                     Add(m.Joists).Line = kAcross;
                     Add(m.JoistLedgers).Line = kAllPast;
                 },
                 [](BuildingModel& m) {
                     return Xs({m.Sills[1].Line.P2, m.Sills[1].Line2.P2, m.Sleepers[1].Line.P2, m.Joists[1].Line.P2,
                                m.JoistLedgers[1].Line.P1});
                 },
                 {910000, 910000, 910000, 910000, kPast}, {910000 + A, 910000, 910000 + A, 910000 + A, kPast + A}});
    // Rows 1 to 3 get the same geometry and the kinds 17, 18 and 19, so the kind alone decides:
    // the first two move and the third keeps both its P2 and its Q1.
    c.push_back({"roof framing: ridge and purlin only", [](BuildingModel& m) {
                     for (Byte k : {Byte(17), Byte(18), Byte(19)}) {
                         const int32_t i = m.Rosu.Append();
                         TRosuRec r = m.Rosu[i];
                         r.Kind = k;
                         r.P1 = kAcross.P1;
                         r.P2 = kAcross.P2;
                         r.Q1 = {kPast, 0};
                         r.Q2 = {kPast, 9000};
                         m.Rosu[i] = r;
                     }
                 },
                 [](BuildingModel& m) {
                     return Xs({m.Rosu[1].P2, m.Rosu[1].Q1, m.Rosu[2].P2, m.Rosu[3].P2, m.Rosu[3].Q1});
                 },
                 {910000, kPast, 910000, 910000, kPast}, {910000 + A, kPast + A, 910000 + A, 910000, kPast}});
    // The record's four points move one by one, while the outline, held in the row paired with it
    // through Par(i), has point 0 before the line and points 1 and 2 beyond. Such an outline is
    // left as it was, so point 1 stays at 500000.
    c.push_back({"floor panel points; straddling outline stays whole", [](BuildingModel& m) {
                     const int32_t i = m.Floors.Append();
                     TFlplRec r = m.Floors[i];
                     r.Layout1 = {kBefore, 0};
                     r.Layout2 = {kPast, 0};
                     r.Attr222 = {kPast, 0};
                     r.Attr238 = {kPast, 100};
                     m.Floors[i] = r;
                     TFlplShapeRec s = m.Floors.Par(i);
                     s.PointCount = 3;
                     s.Outline.set(0, {kBefore, 0});
                     s.Outline.set(1, {kPast, 0});
                     s.Outline.set(2, {kPast, 100});
                     m.Floors.Par(i) = s;
                 },
                 [](BuildingModel& m) {
                     const TFlplRec r = m.Floors[1];
                     const TFlplShapeRec s = m.Floors.Par(1);
                     return Xs({r.Layout1, r.Layout2, r.Attr222, r.Attr238, s.Outline[0], s.Outline[1]});
                 },
                 {kBefore, kPast, kPast, kPast, kBefore, kPast}, {kBefore, kPast + A, kPast + A, kPast + A, kBefore, kPast}});
    // The outline points are all beyond the line and move. The rectangle given by Corner and SizeX
    // reaches from 400000 to 600000, across the line, so its corner stays.
    c.push_back({"floor opening: beyond moves, straddling rectangle stays", [](BuildingModel& m) {
                     auto& r = Add(m.FloorOpenings);
                     r.PointCount = 2;
                     r.Outline.set(0, {kPast, 0});
                     r.Outline.set(1, {kPast, 5000});
                     r.Outline.set(2, {kPast + 100, 0});
                     r.Corner = {kBefore, 0};
                     r.SizeX = 200000;
                     r.SizeY = 1000;
                 },
                 [](BuildingModel& m) { return Xs({m.FloorOpenings[1].Outline[0], m.FloorOpenings[1].Corner}); },
                 {kPast, kBefore}, {kPast + A, kBefore}});
    // The four kinds that move show both ways to do so: an axis-parallel line grows at its far
    // end, and a slanted one wholly beyond shifts. The ground beam is slanted and straddles the
    // line, so it stays.
    c.push_back({"floor spacer, brace, strip foundation, block, ground beam", [](BuildingModel& m) {
                     Add(m.FloorSpacers).Line = kAcross;
                     m.Hiuchi[m.Hiuchi.Append()].Line = kAllPast;
                     Add(m.NunoKiso).Line = kAcross;
                     Add(m.KisoBlocks).Line = kAcross;
                     Add(m.GroundBeams).Line = kDiagonal;
                 },
                 [](BuildingModel& m) {
                     return Xs({m.FloorSpacers[1].Line.P2, m.Hiuchi[1].Line.P2, m.NunoKiso[1].Line.P2,
                                m.KisoBlocks[1].Line.P2, m.GroundBeams[1].Line.P2});
                 },
                 {910000, kPast + 1000, 910000, 910000, kPast}, {910000 + A, kPast + 1000 + A, 910000 + A, 910000 + A, kPast}});
    c.push_back({"anchor bolt, bolt, hold-down, foundation post", [](BuildingModel& m) {
                     m.AnkBolts[m.AnkBolts.Append()].X = kPast;
                     m.Bolts[m.Bolts.Append()].X = kOn;
                     Add(m.HoldDowns).Position = {kBefore, 0};
                     Add(m.KisoTuka).Pos = {kPast, 0};
                 },
                 [](BuildingModel& m) {
                     return std::vector<double>{m.AnkBolts[1].X, m.Bolts[1].X, m.HoldDowns[1].Position.X, m.KisoTuka[1].Pos.X};
                 },
                 {kPast, kOn, kBefore, kPast}, {kPast + A, kOn + A, kBefore, kPast + A}});
    // The second wall ends exactly on the line, so its end goes from 455000 to 546000. The opening
    // lies parallel to the axis from 400000 to 500000, yet neither end moves: a stretch must not
    // change its width, whereas a wall may grow.
    c.push_back({"walls, opening whole only, framing, through-brace info", [](BuildingModel& m) {
                     auto& w1 = Add(m.Walls);
                     w1.P1 = {0, 0};
                     w1.P2 = {910000, 0};
                     auto& w2 = Add(m.Walls);
                     w2.P1 = {0, 0};
                     w2.P2 = {455000, 0};
                     auto& o = Add(m.Openings);
                     o.P1 = {kBefore, 0};
                     o.P2 = {kPast, 0};
                     m.Hagara[m.Hagara.Append()].P2 = {kPast, 0};
                     auto& n = Add(m.NukiInfo);
                     n.P1 = {kPast, 0};
                     n.P2 = {kPast, 1000};
                 },
                 [](BuildingModel& m) {
                     return Xs({m.Walls[1].P2, m.Walls[2].P2, m.Openings[1].P1, m.Openings[1].P2, m.Hagara[1].P2,
                                m.NukiInfo[1].P2});
                 },
                 {910000, 455000, kBefore, kPast, kPast, kPast}, {1001000, 546000, kBefore, kPast, kPast + A, kPast + A}});
    // P1 and P2 are opposite corners, not the ends of a line, so the slant between them does not
    // hold P2 back. The damper is parallel to the axis and still stays, because it straddles the
    // line.
    c.push_back({"mat foundation corners, damper whole only", [](BuildingModel& m) {
                     auto& b = Add(m.BetaKiso);
                     b.P1 = {kBefore, 0};
                     b.P2 = {kPast, 9000};
                     Add(m.Dampers).Line = kAcross;
                 },
                 [](BuildingModel& m) { return Xs({m.BetaKiso[1].P1, m.BetaKiso[1].P2, m.Dampers[1].Line.P2}); },
                 {kBefore, kPast, 910000}, {kBefore, kPast + A, 910000}});
    c.push_back({"section mark points", [](BuildingModel&) {
                     auto d = TDanmen::CreateWith(0, 0, "X", kBefore, 0, kPast, 0, 0, 0);
                     PlanCoreLists().Danmen->Add(d);
                 },
                 [](BuildingModel&) {
                     const TDanmen* d = PlanCoreLists().Danmen->GetItem(0);
                     return std::vector<double>{d->X1, d->X2};
                 },
                 {kBefore, kPast}, {kBefore, kPast + A}});
    // The lists differ in how far the stretch reaches into them. Of the three HojoData points the
    // one at index 1 moves and the one at index 2 stays, and a beam load's points move just up to
    // PointCount, so its entry at index 2 keeps 500000.
    c.push_back({"object lists", [](BuildingModel& m) {
                     auto dxf = std::make_unique<TDXFData>();
                     dxf->RelX = kPast;
                     m.Lists.DXFData.Add(std::move(dxf));
                     m.Lists.HojoData.Add(1, 0, 0, 1, 0, -1, 0, 0, 1, kAcross.P1, kAcross.P2, 0, 0, 0, 0, 0);
                     m.Lists.HojoData.GetItem(0).Points.push_back({kPast, 0, 0});  // point 2 stays
                     m.Lists.KariLine.AddUnique(1, 0, 0, {kPast, 0, 0});
                     TList_Longint none;
                     m.Lists.Kiso.Add("F", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBefore, 0, kPast, 0, none, none, none,
                                      none);
                     // The list takes over the object through the moved pointer, which is empty
                     // afterwards, so the fields have to be filled before the Add.
                     auto load = std::make_unique<TFlplBeamLoad>();
                     load->PointCount = 2;
                     load->Points[0] = {kPast, 0};
                     load->Points[1] = {kBefore, 0};
                     load->Points[2] = {kPast, 0};  // beyond the count
                     m.Lists.FlplBeamLoad.Add(std::move(load));
                     auto line = std::make_unique<TKouzouBlockLine>();
                     // The same slanted segment that stays put as a beam's second line loses its
                     // shape here: P2 goes to 591000 while P1 stays.
                     line->Seg = kDiagonal;  // two points, each on its own
                     m.Lists.KouzouBlockLine.Add(std::move(line));
                     auto block = std::make_unique<TKouzouBlock>();
                     // Here the point beyond the line comes first, so the order of the ends is
                     // seen not to matter. The third outline value, 123, must come through
                     // unchanged.
                     block->LabelSeg = {{kPast, 0}, {kBefore, 0}};
                     block->Outline = {{kPast, 0, 123}, {kBefore, 0, 7}};
                     m.Lists.KouzouBlock.Add(std::move(block));
                 },
                 [](BuildingModel& m) {
                     auto& l = m.Lists;
                     const THojoData& h = l.HojoData.GetItem(0);
                     const TKouzouBlock& b = l.KouzouBlock.GetItem(0);
                     return std::vector<double>{l.DXFData.GetItem(0).RelX, h.GetX(1), h.GetX(2),
                                                l.KariLine.GetItem(0).Point.X, l.Kiso.GetItem(0).StartX,
                                                l.Kiso.GetItem(0).EndX, l.FlplBeamLoad.GetItem(0).Points[0].X,
                                                l.FlplBeamLoad.GetItem(0).Points[2].X,
                                                l.KouzouBlockLine.GetItem(0).Seg.P2.X, b.LabelSeg.P1.X,
                                                b.Outline[0].X, b.Outline[0].Z, b.Outline[1].X};
                 },
                 {kPast, 910000, kPast, kPast, kBefore, kPast, kPast, kPast, kPast, kPast, kPast, 123, kBefore},
                 {kPast + A, 910000 + A, kPast, kPast + A, kBefore, kPast + A, kPast + A, kPast, kPast + A, kPast + A,
                  kPast + A, 123, kBefore}});
    return c;
}

TEST(GridStretch, EveryElementKindMovesAsItsRuleSays) {
    for (const TKindCase& c : Cases()) {
        TScopedModel m;
        // These lists are reached through their own function and not through m. They are emptied
        // before and after a case, because read takes item 0 and would otherwise see what an
        // earlier case left.
        PlanCoreLists().Clear();
        c.add(*m);
        // A case whose own data does not read back as expected ends the test here, since its after
        // values would prove nothing. Exact comparison is fine because these whole numbers and
        // their sums are held exactly by a double.
        ASSERT_EQ(c.read(*m), c.before) << c.kind;
        StretchPlan(Model(), 0, 1, L, A);
        EXPECT_EQ(c.read(*m), c.after) << c.kind;
        PlanCoreLists().Clear();
    }
}

// With direction -1 the line itself still counts as moving: the wall's start goes from 455000 to
// 364000 while its end at 500000 stays, so the wall grows to the left. The column at 300000 goes
// to 209000.
TEST(GridStretch, BackwardsAndOnY) {
    TScopedModel m;
    auto& w = m->Walls[m->Walls.Append()];
    w.P1 = {455000, 455000};
    w.P2 = {500000, 455000};
    auto& c = m->Columns[m->Columns.Append()];
    c.Pos = {300000, 600000};
    // Direction -1: the points at or left of the line move by -amount.
    StretchPlan(Model(), 0, -1, L, A);
    // The unary plus hands the macro a plain value instead of a reference to the record's field.
    EXPECT_DOUBLE_EQ(+m->Walls[1].P1.X, 455000 - A);
    EXPECT_DOUBLE_EQ(+m->Walls[1].P2.X, 500000);
    EXPECT_DOUBLE_EQ(+m->Columns[1].Pos.X, 300000 - A);
    // Axis 1 works on Y only.
    StretchPlan(Model(), 1, 1, 500000, 1000);
    // The second stretch starts from the result of the first. The column's Y of 600000 is past
    // 500000 and gains 1000, its X keeps the earlier result, and the wall's Y of 455000 is short
    // of the line.
    EXPECT_DOUBLE_EQ(+m->Columns[1].Pos.Y, 601000);
    EXPECT_DOUBLE_EQ(+m->Columns[1].Pos.X, 300000 - A);
    EXPECT_DOUBLE_EQ(+m->Walls[1].P1.Y, 455000);
}

}  // namespace
