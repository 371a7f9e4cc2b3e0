/*
 * Checks how the report orders and selects members, on small plans whose expected index lists can
 * be worked out by hand. The first test runs the comparisons directly on member records, through
 * Order and ExchangeIndexSort. The later tests append records to a TScopedModel, build calculation
 * results that refer to them by address or record number, and hand both to the selections. A
 * selection returns a count and writes that many entries at the front of an index sized by the
 * caller. The scoped model must stay alive during these calls, since Model() is where the records
 * are looked up.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/filler/rows/member_sorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_counterweights.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/records/keisan_sill_results.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "report/filler/rows/index_sorts.h"

namespace {

// The empty braces zero the whole record, so a comparison that reads Kind or FloorS sees equal
// values for two plain lines and the coordinates alone decide.
TBuzaiInfoRec Line(double SX, double SY, double EX, double EY) {
    TBuzaiInfoRec m{};
    m.P1 = {SX, SY};
    m.P2 = {EX, EY};
    return m;
}

// A standing member is a line whose two ends coincide, so the point comparisons read the same P1
// and P2 fields as the line comparisons.
TBuzaiInfoRec Point(double X, double Y, uint8_t Kind, uint8_t Storey) {
    TBuzaiInfoRec m = Line(X, Y, X, Y);
    m.Kind = Kind;
    m.FloorS = Storey;
    return m;
}

// Turns a comparison of two records into one of two positions, which is what ExchangeIndexSort
// takes. The index goes in zero-filled and comes out as positions in Members, so the sort itself
// must number the entries before it exchanges them; Members is never reordered.
template <class TBefore>
std::vector<int> Order(const std::vector<TBuzaiInfoRec>& Members, TBefore Before) {
    std::vector<int> index(Members.size());
    ExchangeIndexSort(index, static_cast<int>(Members.size()), [&](int A, int B) {
        return Before(Members[static_cast<size_t>(A)], Members[static_cast<size_t>(B)]);
    });
    return index;
}

// Cuts off the tail of an index that is longer than the selection, where values from an earlier
// call or the initial -1 may remain. Count must not exceed the size of Index.
std::vector<int> First(const std::vector<int>& Index, int Count) {
    return {Index.begin(), Index.begin() + Count};
}

// The same seven lines go through three comparisons. Direction classes come first in each,
// verticals, then horizontals, then obliques, so a change of rule shows up as a swap inside one
// class: 0 with 1 among the verticals, 4 with 6 among the obliques.
TEST(MemberOrders, PlanOrdersAgainstAHandDrawnPlan) {
    // 0, 1, 5 vertical (5 drawn downward), 2 and 3 horizontal (2 drawn
    // toward -X), 4 and 6 oblique.
    const std::vector<TBuzaiInfoRec> m = {Line(0, 0, 0, 3000),      Line(0, 1000, 0, 2000), Line(1000, 500, 0, 500),
                                          Line(0, 900, 1000, 900),  Line(0, 0, 1000, 1000), Line(300, 1000, 300, 0),
                                          Line(0, 1000, 1000, 200)};
    // A: verticals by X, then by their upper end from the top (0 reaches
    // 3000, 1 only 2000); horizontals from the top; obliques by start.
    EXPECT_EQ(Order(m, PlanOrderABefore), (std::vector<int>{0, 1, 5, 3, 2, 4, 6}));
    // A2: the lower end decides (1 starts at 1000, 0 at 0).
    EXPECT_EQ(Order(m, PlanOrderA2Before), (std::vector<int>{1, 0, 5, 3, 2, 4, 6}));
    // B: verticals by their lower end from the top; obliques by start X,
    // then start Y from the top (6 starts at Y 1000).
    EXPECT_EQ(Order(m, PlanOrderBBefore), (std::vector<int>{1, 0, 5, 3, 2, 6, 4}));

    // Box 1 is drawn from its upper right corner back to the lower left. It still comes first, as
    // its left edge is at X 0 like that of box 0 and it lies higher; going by the X of the first
    // point drawn, 1000, would put it last.
    const std::vector<TBuzaiInfoRec> boxes = {Line(0, 0, 1000, 1000), Line(1000, 2000, 0, 1500),
                                              Line(500, 0, 600, 100)};
    EXPECT_EQ(Order(boxes, BoxOrderBefore), (std::vector<int>{1, 0, 2}));

    // One position: the upper storey first, then roof strut, column,
    // foundation strut.
    const std::vector<TBuzaiInfoRec> points = {Point(0, 0, kKindColumn, 1),   Point(0, 0, kKindTuka, 1),
                                               Point(0, 0, kKindColumn, 2),   Point(0, 0, kKindKisoTuka, 1),
                                               Point(-100, 0, kKindColumn, 1), Point(0, 100, kKindColumn, 1)};
    // Position outranks storey and kind: 4 leads with X -100, then 5 with the larger Y of 100.
    // Only the four points left at the origin are told apart by storey (2) and then by kind (1, 0,
    // 3).
    EXPECT_EQ(Order(points, PointOrderWithStoreysBefore), (std::vector<int>{4, 5, 2, 1, 0, 3}));
    // Within the tolerance one position: no exchange.
    EXPECT_FALSE(PointOrderBefore(Point(0, 0.00005, kKindColumn, 1), Point(0, 0, kKindColumn, 1)));
    // A Y larger by 1 is beyond the tolerance, and the larger Y goes first.
    EXPECT_TRUE(PointOrderBefore(Point(0, 1, kKindColumn, 1), Point(0, 0, kKindColumn, 1)));
}

// Six beams shared by the joint, counterweight and perimeter checks: two vertical, two horizontal
// and one oblique on storey 1, and a horizontal one on storey 2. Beams keeps their addresses in
// drawing order, so position i in a result list built from it stands for beam record i + 1.
struct TBeamPlan {
    TScopedModel Model;
    std::vector<int32_t> Beams;  // addresses
    TBeamPlan() {
        struct TB {
            double SX, SY, EX, EY;
            Byte Storey;
        };
        // Beams 1 and 3 are drawn toward the smaller coordinate, so an ordering that trusted the
        // drawn start point would give different lists below.
        for (const TB& b : {TB{1000, 500, 0, 500, 1}, TB{0, 0, 0, 1000, 1}, TB{300, 1000, 300, 0, 1},
                            TB{0, 900, 1000, 900, 1}, TB{0, 0, 1000, 1000, 1}, TB{0, 2000, 1000, 2000, 2}}) {
            TBeamRec r{};
            r.Line = TSegment2D{{b.SX, b.SY}, {b.EX, b.EY}};
            r.Floor = b.Storey;
            Beams.push_back(OfsAddress(kBaseBeam, Model->Beams.Append(r)));
        }
    }
};

TEST(MemberSelections, BeamJointsCounterweightsAndPerimeterJointsByTheirBeams) {
    TBeamPlan plan;
    TList_BeamJoint joints;
    TList_CounterWeight weights;
    TList_KeisanOutBeamEdge edges;
    for (size_t i = 0; i < plan.Beams.size(); ++i) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = plan.Beams[i];
        joints.Add(std::move(j));
        auto w = std::make_unique<TCounterWeight>();
        w->OfsIndex = plan.Beams[i];
        weights.Add(std::move(w));
        auto e = std::make_unique<TKeisanOutBeamEdge>();
        // Perimeter joints refer to a beam by its plain record number, counted from 1, whereas the
        // joints and counterweights above hold the full address. Mixing the two would look up
        // another record.
        e->BeamIndex = static_cast<int32_t>(i + 1);
        edges.Add(std::move(e));
    }
    std::vector<int> index(6, -1);
    ASSERT_EQ(SelectBeamJoints(Model(), joints, false, 1, index), 5);
    // Verticals by X (1 at 0, 2 at 300), horizontals from the top (3 at Y 900, 0 at Y 500), then
    // the oblique 4. Beam 5 is on storey 2 and is not counted.
    EXPECT_EQ(First(index, 5), (std::vector<int>{1, 2, 3, 0, 4}));
    // Both ends end-grain: left out with the flag; one end is not enough.
    joints.GetItem(3)->EndMinus->EndConnect = 1;
    joints.GetItem(3)->EndPlus->EndConnect = 1;
    joints.GetItem(0)->EndMinus->EndConnect = 1;
    ASSERT_EQ(SelectBeamJoints(Model(), joints, true, 1, index), 4);
    EXPECT_EQ(First(index, 4), (std::vector<int>{1, 2, 0, 4}));
    ASSERT_EQ(SelectBeamJoints(Model(), joints, true, 2, index), 1);
    EXPECT_EQ(index[0], 5);
    // No beam is on storey 3, and the selection answers 0 instead of raising.
    ASSERT_EQ(SelectBeamJoints(Model(), joints, false, 3, index), 0);

    // The third argument picks the direction and the fourth the storey: 1 takes the horizontals, 0
    // the verticals and 2 the obliques, as this call and the next two show. Within a direction the
    // plan order holds, so 3 at Y 900 precedes 0 at Y 500.
    ASSERT_EQ(SelectCounterWeights(Model(), weights, 1, 1, index), 2);
    EXPECT_EQ(First(index, 2), (std::vector<int>{3, 0}));
    ASSERT_EQ(SelectCounterWeights(Model(), weights, 0, 1, index), 2);
    EXPECT_EQ(First(index, 2), (std::vector<int>{1, 2}));
    ASSERT_EQ(SelectCounterWeights(Model(), weights, 2, 1, index), 1);
    EXPECT_EQ(index[0], 4);
    ASSERT_EQ(SelectCounterWeights(Model(), weights, 1, 2, index), 1);
    EXPECT_EQ(index[0], 5);

    // Positive-sense starts: 1 (0,500), 2 (0,0), 3 (300,0), 4 (0,900),
    // 5 (0,0), 6 (0,2000); 2 and 5 part at their ends.
    SortPerimeterJoints(Model(), edges, 1, index);
    // X ascends and then Y: beams 2 and 5 at (0,0), 1 at Y 500, 4 at Y 900, 6 at Y 2000, and last
    // 3 at X 300. Beams 2 and 5 share a start, and their ends (0,1000) and (1000,1000) put 2
    // first. There is no storey filter here, so the storey-2 beam is sorted in with the others.
    EXPECT_EQ(index, (std::vector<int>{1, 4, 0, 3, 5, 2}));
    SortPerimeterJoints(Model(), edges, 7, index);
    // With 7 the X still ascends but Y runs from the top: 2000, 900, 500, then the two at 0. The
    // tie between beams 2 and 5 is settled as before.
    EXPECT_EQ(index, (std::vector<int>{5, 3, 0, 1, 4, 2}));

    std::vector<int> shorter(5);
    // Six joints do not fit an index of five; the sort raises ERangeError and does not write a
    // shortened order.
    EXPECT_THROW(SortPerimeterJoints(Model(), edges, 1, shorter), ERangeError);
    TList_BeamJoint none;
    std::vector<int> empty;
    // An empty list with an index of size 0 is valid input and gives 0.
    EXPECT_EQ(SelectBeamJoints(Model(), none, false, 1, empty), 0);
}

TEST(MemberSelections, SillsAnchorsAndFootings) {
    TScopedModel model;
    const auto sill = [&](double SX, double SY, double EX, double EY) {
        TSillRec r{};
        r.Line = TSegment2D{{SX, SY}, {EX, EY}};
        return OfsAddress(kBaseSill, model->Sills.Append(r));
    };
    const auto anchor = [&](double X, double Y) {
        TAnkBoltRec r{};
        r.X = X;
        r.Y = Y;
        return OfsAddress(kBaseAnkBolt, model->AnkBolts.Append(r));
    };
    const auto holdDown = [&](double X, double Y) {
        THoldDownRec r{};
        r.Position = {X, Y};
        return OfsAddress(kBaseHoldDown, model->HoldDowns.Append(r));
    };

    TList_BaseInfo sills;
    // A braced list is evaluated from left to right, so the sills get their records in the order
    // written and ids[i] belongs to position i of the result list.
    const int32_t ids[] = {sill(0, 0, 1000, 0), sill(0, 0, 0, 1000), sill(0, 1000, 1000, 1000)};
    for (int32_t id : ids) {
        auto s = std::make_unique<TBaseInfo>();
        s->SillIndex = id;
        sills.Add(std::move(s));
    }
    sills.GetItem(0)->Columns.Add(std::make_unique<TBaseColmInfo>());
    sills.GetItem(1)->HoldDowns.Add(std::make_unique<THdwnInfo>());
    std::vector<int> index(3, -1);
    ASSERT_EQ(SelectSills(Model(), sills, 0, index), 3);
    // With filter 0 every sill here is taken: the vertical 1 first, then the horizontals from the
    // top, 2 at Y 1000 and 0 at Y 0.
    EXPECT_EQ(index, (std::vector<int>{1, 2, 0}));
    // Filter 1 keeps sills that carry column entries and filter 2 those with hold-downs; each was
    // given to one sill above, so each answer is a single position.
    ASSERT_EQ(SelectSills(Model(), sills, 1, index), 1);
    EXPECT_EQ(index[0], 0);
    ASSERT_EQ(SelectSills(Model(), sills, 2, index), 1);
    EXPECT_EQ(index[0], 1);
    // A result left from a sill deleted since the run is passed over.
    auto gone = std::make_unique<TBaseInfo>();
    gone->SillIndex = 9;
    sills.Add(std::move(gone));
    std::vector<int> four(4, -1);
    ASSERT_EQ(SelectSills(Model(), sills, 0, four), 3);
    // The count drops to 3 though the list has four results, and the last entry keeps its -1: the
    // selection leaves the index untouched past its count.
    EXPECT_EQ(four, (std::vector<int>{1, 2, 0, -1}));

    // Along an oblique sill from its first point; along a vertical one from
    // the top, whichever way it is drawn.
    const auto bolts = [&](std::vector<int32_t> Anchors, std::vector<int32_t> HoldDowns) {
        // No SillIndex is set, because SelectAnchorsAlongLine gets the ends of the line as
        // arguments and takes only the bolts and hold-downs from this result.
        auto s = std::make_unique<TBaseInfo>();
        for (int32_t a : Anchors) {
            auto b = std::make_unique<TAnkBoltInfo>();
            b->BoltIndex = a;
            s->AnchorBolts.Add(std::move(b));
        }
        for (int32_t h : HoldDowns) {
            auto d = std::make_unique<THdwnInfo>();
            d->HoldDownIndex = h;
            s->HoldDowns.Add(std::move(d));
        }
        return s;
    };
    const auto oblique = bolts({anchor(800, 800), anchor(100, 100)}, {holdDown(500, 500)});
    ASSERT_EQ(SelectAnchorsAlongLine(Model(), *oblique, {0, 0}, {1000, 1000}, index), 3);
    // Anchor bolts and hold-downs are merged into one order along the line. A bolt appears as its
    // position in AnchorBolts; the hold-down at position 0 appears as cHoldDownIndexBase, which
    // keeps it apart from bolt 0. Along the line the points are at 100, 500 and 800.
    EXPECT_EQ(index, (std::vector<int>{1, cHoldDownIndexBase, 0}));
    const auto vertical = bolts({anchor(0, 900), anchor(0, 200)}, {holdDown(0, 500)});
    ASSERT_EQ(SelectAnchorsAlongLine(Model(), *vertical, {0, 0}, {0, 1000}, index), 3);
    // The line is passed upward, from Y 0 to 1000, yet the bolt at 900 leads and the one at 200
    // ends the list.
    EXPECT_EQ(index, (std::vector<int>{0, cHoldDownIndexBase, 1}));

    TList_FunbInfo mats;
    // These are the boxes of the BoxOrderBefore check above, now reached through foundation
    // records and their addresses, so the same order 1, 0, 2 must come out.
    for (const TSegment2D& box : {TSegment2D{{0, 0}, {1000, 1000}}, TSegment2D{{1000, 2000}, {0, 1500}},
                                  TSegment2D{{500, 0}, {600, 100}}}) {
        TBetaKisoRec r{};
        r.P1 = box.P1;
        r.P2 = box.P2;
        auto f = std::make_unique<TFunbInfo>();
        f->MatOfsIndex = OfsAddress(kBaseBetaKiso, model->BetaKiso.Append(r));
        mats.Add(std::move(f));
    }
    SortFootings(Model(), mats, index);
    EXPECT_EQ(index, (std::vector<int>{1, 0, 2}));
}

// Everything here stands at or starts from the origin, so position cannot decide and the expected
// lists rest on storey and kind alone.
TEST(MemberSelections, CheckedMembersThatStand) {
    TScopedModel model;
    const auto column = [&](Byte Storey) {
        TColmRec r{};
        r.Pos = {0, 0};
        r.FloorLo = r.FloorHi = Storey;
        return OfsAddress(kBaseColumn, model->Columns.Append(r));
    };
    TTukaRec t{};
    t.Pos = {0, 0};
    t.Floor1 = t.Floor2 = 2;
    TKisoTukaRec k{};
    k.Pos = {0, 0};
    TBeamRec b{};
    b.Line = TSegment2D{{0, 0}, {1000, 0}};
    b.Floor = 1;
    const int32_t addresses[] = {OfsAddress(kBaseBeam, model->Beams.Append(b)), column(1),
                                 OfsAddress(kBaseKisoTuka, model->KisoTuka.Append(k)), column(2),
                                 OfsAddress(kBaseTuka, model->Tuka.Append(t))};
    TList_DSantei members;
    for (int32_t a : addresses) {
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = a;
        members.Add(std::move(d));
    }
    auto section = std::make_unique<TDSanteiSection>();
    section->Bucklings.Add(std::make_unique<TDSanteiZakutu>());
    // The wind mark sits deep in the result: member, section, buckling entry, then the record for
    // one axis. Only the X record of the storey-2 column gets it, so a query for Y has to come
    // back empty.
    section->Bucklings.GetItem(0)->DataX->HasWindPressure = 1;
    members.GetItem(3)->Sections.Add(std::move(section));

    std::vector<int> index(5, -1);
    ASSERT_EQ(SelectCheckedMembers(Model(), members, 1, 0, index), 4);
    // Storey 2 first, with the roof strut 4 before the column 3, then the storey-1 column 1 and
    // the foundation strut 2. The beam at position 0 is not a standing member and is left out.
    EXPECT_EQ(First(index, 4), (std::vector<int>{4, 3, 1, 2}));
    ASSERT_EQ(SelectCheckedMembers(Model(), members, 2, 0, index), 2);
    // Selection 2 narrows this to columns, the upper storey still first.
    EXPECT_EQ(First(index, 2), (std::vector<int>{3, 1}));
    ASSERT_EQ(SelectCheckedMembers(Model(), members, 3, 0, index), 1);  // wind in its X record
    EXPECT_EQ(index[0], 3);
    EXPECT_EQ(SelectCheckedMembers(Model(), members, 3, 1, index), 0);  // none in Y
}

// Member groups: a joist counts over a calculated room of its storey
// only, a member flagged 8 in none.
TEST(MemberSelections, CategoriesAndTheSelectionsByThem) {
    TScopedModel model;
    TList_KeisanRoom rooms;
    TList_KeisanRosu faces;
    // Draws a rectangular room from Y 0 to 1000 in the model, and gives it a calculation result
    // only when Calculated is set. RoomIndex holds the record number, not an address.
    const auto room = [&](double X0, double X1, Byte Storey, bool Calculated) {
        TRoomRec r{};
        r.Floor = Storey;
        r.PointCount = 4;
        const TPoint2D pts[] = {{X0, 0}, {X1, 0}, {X1, 1000}, {X0, 1000}};
        for (size_t k = 0; k < 4; ++k) r.Outline.set(k, pts[k]);
        const int32_t record = model->Rooms.Append(r);
        if (Calculated) {
            auto c = std::make_unique<TKeisanRoom>();
            c->RoomIndex = record;
            rooms.Add(std::move(c));
        }
    };
    room(0, 1000, 1, true);
    room(2000, 3000, 1, false);
    room(4000, 5000, 2, true);
    const auto joist = [&](double X) {
        TJoistRec j{};
        j.Floor = 1;
        j.Width = 45;
        j.Line = TSegment2D{{X, 100}, {X, 900}};
        return OfsAddress(kBaseJoist, model->Joists.Append(j));
    };
    TBeamRec beam{};
    beam.Floor = 1;
    beam.Line = TSegment2D{{0, 500}, {1000, 500}};
    const int32_t beamAt = OfsAddress(kBaseBeam, model->Beams.Append(beam));
    TBeamRec upper = beam;
    upper.Floor = 2;
    const int32_t upperAt = OfsAddress(kBaseBeam, model->Beams.Append(upper));
    TRosuRec purlin{};
    purlin.Kind = kKindMoya;
    purlin.Floor = 1;
    purlin.P1 = {0, 800};
    purlin.P2 = {1000, 800};
    const int32_t purlinAt = OfsAddress(kBaseRosu, model->Rosu.Append(purlin));
    TSillRec sill{};
    sill.Line = TSegment2D{{0, 0}, {1000, 0}};
    const int32_t sillAt = OfsAddress(kBaseSill, model->Sills.Append(sill));
    // An end picked (bit 3) by a command still running: the sill is still a sill.
    sill.Flags = 8;
    const int32_t flaggedAt = OfsAddress(kBaseSill, model->Sills.Append(sill));

    struct TCase {
        int32_t Address;
        int Category;
    };
    // The joists differ only in X: 500 lies in the calculated room of storey 1, 2500 in a room
    // without a result, 4500 in a room of storey 2 although the joist is on storey 1. The last
    // address names a column, which has no group.
    const TCase cases[] = {{joist(500), 10},  {joist(2500), 0}, {joist(4500), 0}, {beamAt, 3},
                           {purlinAt, 5},     {sillAt, 1},      {flaggedAt, 1},   {OfsAddress(kBaseColumn, 1), 0}};
    for (const TCase& c : cases) EXPECT_EQ(MemberCategory(Model(), c.Address, rooms, faces), c.Category) << c.Address;

    TList_DSantei members;
    for (int32_t a : {cases[0].Address, beamAt, upperAt, purlinAt, sillAt, cases[1].Address}) {
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = a;
        members.Add(std::move(d));
    }
    std::vector<int> index(6, -1);
    ASSERT_EQ(SelectCheckedMembersByCategory(Model(), members, 1, 3, rooms, faces, index), 1);
    EXPECT_EQ(index[0], 1);
    ASSERT_EQ(SelectCheckedMembersByCategory(Model(), members, 2, 3, rooms, faces, index), 1);
    EXPECT_EQ(index[0], 2);
    // The group numbers asked for here are not the ones MemberCategory returns throughout: it
    // gives 10 for this joist, while the selection takes joists under 12. The joist at position 5
    // lies in no calculated room and stays out.
    ASSERT_EQ(SelectCheckedMembersByCategory(Model(), members, 1, 12, rooms, faces, index), 1);  // joists
    EXPECT_EQ(index[0], 0);

    // Bearing entries on the sill, the purlin and the joist: by group.
    for (int i : {0, 3, 4}) members.GetItem(i)->Bearings.Add(std::make_unique<TDSanteiInto>());
    ASSERT_EQ(SelectCheckedMembersByStorey(Model(), members, 1, 1, rooms, faces, index), 3);
    // Sill, purlin, joist follow their category values 1, 5 and 10, not their list positions,
    // which would give 0, 3, 4.
    EXPECT_EQ(First(index, 3), (std::vector<int>{4, 3, 0}));
    // With 2 in place of 1 the purlin and the joist, both on storey 1, drop out and the sill
    // remains.
    ASSERT_EQ(SelectCheckedMembersByStorey(Model(), members, 2, 1, rooms, faces, index), 1);
    EXPECT_EQ(index[0], 4);

    // The flags start false, so no member matches until its own group is set; setting ccPurlin
    // admits the purlin and still not the beam.
    bool flags[ccCount] = {};
    EXPECT_FALSE(MemberInCategories(Model(), members, purlinAt, flags, rooms, faces));
    flags[ccPurlin] = true;
    EXPECT_TRUE(MemberInCategories(Model(), members, purlinAt, flags, rooms, faces));
    EXPECT_FALSE(MemberInCategories(Model(), members, beamAt, flags, rooms, faces));

    // The upper storey first among the members with wind sections.
    for (int i : {1, 2}) members.GetItem(i)->WindSections.Add(std::make_unique<TDSanteiWindSection>());
    ASSERT_EQ(SelectCheckedMembersByKind(Model(), members, rooms, faces, index), 2);
    EXPECT_EQ(First(index, 2), (std::vector<int>{2, 1}));

    TList_BeamJoint beamJoints;
    for (int32_t a : {beamAt, purlinAt, upperAt}) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = a;
        beamJoints.Add(std::move(j));
    }
    // A joint list may hold addresses of different tables. The group picks out the purlin between
    // two beams.
    ASSERT_EQ(SelectBeamJointsByCategory(Model(), beamJoints, 1, 5, rooms, faces, index), 1);
    EXPECT_EQ(index[0], 1);

    // A rafter counts on a roof face the calculation has.
    const auto rafter = [&](Word FaceNo, bool Calculated) {
        TRoofFaceRec f{};
        f.FaceNo = FaceNo;
        const int32_t record = model->RoofFaces.Append(f);
        if (Calculated) {
            auto c = std::make_unique<TKeisanRosu>();
            c->FaceIndex = record;
            faces.Add(std::move(c));
        }
        TTaruRec t{};
        t.Kind = kKindTaru;
        t.FaceNo = FaceNo;
        t.Floor = 2;
        t.P1 = {0, 0};
        t.P2 = {0, 1000};
        return OfsAddress(kBaseTaru, model->Taru.Append(t));
    };
    TList_TaruJoint rafterJoints;
    for (const auto& [no, calculated] : {std::pair<Word, bool>{5, false}, std::pair<Word, bool>{6, true}}) {
        auto j = std::make_unique<TTaruJoint>();
        j->OfsIndex = rafter(no, calculated);
        rafterJoints.Add(std::move(j));
    }
    EXPECT_EQ(MemberCategory(Model(), rafterJoints.GetItem(0)->OfsIndex, rooms, faces), 0);
    EXPECT_EQ(MemberCategory(Model(), rafterJoints.GetItem(1)->OfsIndex, rooms, faces), 9);
    // As with joists, the selection's number differs from the category: 11 here for the rafter
    // whose category is 9. The joint on the face without a result is left out although it is on
    // storey 2 as well.
    ASSERT_EQ(SelectRafterJoints(Model(), rafterJoints, 2, 11, faces, index), 1);
    EXPECT_EQ(index[0], 1);
}

TEST(MemberSelections, ColumnJointsOfAStoreyAndFoundationsInPlanOrderB) {
    TScopedModel model;
    TList_ColmJoint joints;
    for (const auto& [x, y, storey] : {std::tuple{0.0, 0.0, 1}, std::tuple{0.0, 910.0, 1}, std::tuple{0.0, 1820.0, 2},
                                       std::tuple{-455.0, 0.0, 1}}) {
        TColmRec c{};
        c.Pos = {x, y};
        auto j = std::make_unique<TColmJoint>();
        j->OfsIndex = OfsAddress(kBaseColumn, model->Columns.Append(c));
        // The storey is set on the joint alone and the column's own floors stay zero, so the
        // selection must read it from the joint.
        j->Storey = static_cast<uint8_t>(storey);
        joints.Add(std::move(j));
    }
    std::vector<int> index(4, -1);
    // Same X: the larger Y first; the storey-2 joint is not selected.
    ASSERT_EQ(SelectColumnJoints(Model(), joints, 1, index), 3);
    EXPECT_EQ(First(index, 3), (std::vector<int>{3, 1, 0}));

    // Foundation beams: verticals by X then lower end from the top, then
    // horizontals from the top.
    TList_KisoInfo foundations;
    for (const TSegment2D& l : {TSegment2D{{0, 0}, {1000, 0}}, TSegment2D{{0, 0}, {0, 3000}},
                                TSegment2D{{0, 2000}, {0, 1000}}, TSegment2D{{1000, 900}, {0, 900}}}) {
        TKiso k{};
        k.SetStartPoint(l.P1);
        k.SetEndPoint(l.P2);
        auto f = std::make_unique<TKisoInfo>();
        // Kiso is a list whose Add gives a position from 0, while addresses count from 1 above the
        // base value, hence the + 1.
        f->FoundationOfsIndex = OfsBaseValue(kBaseKiso) + 1 + model->Lists.Kiso.Add(k);
        foundations.Add(std::move(f));
    }
    SortFoundations(Model(), foundations, index);
    // Among the verticals at X 0, 2 has its lower end at 1000 and precedes 1, which reaches down
    // to 0. The horizontals follow from the top, 3 at Y 900 and 0 at Y 0.
    EXPECT_EQ(index, (std::vector<int>{2, 1, 3, 0}));
}

}  // namespace
