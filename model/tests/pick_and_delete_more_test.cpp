/*
 * Checks what the pickers find at a point of a two-bay frame and what the mark-driven deletions
 * take away. A picker that accepts a list fills it with the candidates and returns 0 if there are
 * several; without a list it returns one winner. A deletion returns true when it removed
 * something, and the records it keeps stay in order. Each test builds its own TTwoBayModel, whose
 * data Model() also reaches; section marks and dimensions come from PlanCoreLists() instead, so
 * their test empties those lists itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/access/joint_store.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/object_list_deletion.h"
#include "model/outlines/load_flows.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tests/two_bay_fixture.h"

namespace pick_and_delete_more_test {

// Pickers and deletions on the two-bay frame (level heights 0, 45000,
// 300000, 580000; six 105 mm columns from level 1 to level 2).

namespace {

// Joins each entry's text with its object number, so one comparison checks the wording, the order
// and the record an entry stands for.
std::vector<std::string> Lines(const TStringList& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i] + " #" + std::to_string(l.Objects(i)));
    return v;
}

// Takes the kind's name from the program's own table, so the expected texts do not repeat that
// wording.
std::string Named(int kind, const std::string& rest) { return ElementKindName(kind) + " " + rest; }

TEST(MorePickers, WallGroovesStackByHeight) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    // The end points are the same for all grooves, so only storey, kind, height and flags can tell
    // them apart.
    auto groove = [&](Byte storey, Byte kind, Double z, Cardinal flags) {
        TWallGrooveRec g{};
        g.Flags = flags;
        g.Level = storey;
        g.Kind = kind;
        g.Bottom = z;
        g.P1 = {0, 91000};
        g.P2 = {182000, 91000};
        m.WallGrooves.Append(g);
    };
    groove(1, 3, 1000, kFlagDisplayed);
    groove(1, 3, 5000, kFlagDisplayed | kFlagMarked);
    groove(2, 3, 9000, kFlagDisplayed);  // other storey
    groove(1, 9, 9000, kFlagDisplayed);  // kind not asked for
    groove(1, 3, 9000, 0);               // not shown
    TKindSet160 walls;
    walls.set(3);
    TStringList list;
    // The point lies 91500 - 91000 = 500 from both matching grooves, inside the limit of 1000. Two
    // candidates make the result 0, and the list has the higher one first. A height of 5000 is
    // written as 50, and the marked groove has 1 in its second field.
    EXPECT_EQ(FindNearest_WallGrooves(m, {91000, 91500}, 1, walls, 1000, &list), 0);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{Named(123, "高さ: 50,1,1,0 #2"), Named(123, "高さ: 10,0,1,0 #1")}));
    // Without a list record 1 is returned, although record 2 is higher and heads the list.
    EXPECT_EQ(FindNearest_WallGrooves(m, {91000, 91500}, 1, walls, 1000, nullptr), 1);
    EXPECT_EQ(FindNearest_WallGrooves(m, {91000, 91500}, 1, walls, 500, nullptr), 0);  // exactly at the distance
    EXPECT_EQ(FindNearest_WallGrooves(m, {91000, 91500}, 1, TKindSet160{}, 1000, nullptr), 0);
}

TEST(MorePickers, DummyMembersTakeEveryOneWhoseFootIsInside) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    auto dummy = [&](Double z, Byte storey, TPoint2D a, TPoint2D b) {
        TDummyMemberRec d{};
        d.Flags = kFlagDisplayed;
        d.Level = storey;
        d.Top = z;
        d.P1 = a;
        d.P2 = b;
        m.DummyMembers.Append(d);
    };
    // The level height counts for the order: the second member stands at 300000 + 0, above the
    // first at 45000 + 3000 = 48000, although its own Top is smaller. The texts still show each
    // member's own Top, 0 and 30.
    dummy(3000, 1, {0, 50000}, {100000, 50000});
    dummy(0, 2, {0, 50500}, {100000, 50500});
    dummy(0, 1, {0, 60000}, {100000, 60000});  // too far
    struct Case {
        const char* name;
        TPoint2D at;
        Integer withList, withoutList;
        std::vector<std::string> lines;
    };
    // In the first case the point is 200 from member 1 and 300 from member 2, yet member 2 wins
    // without a list, so the nearer line does not decide. In the last case it is 1000 from member
    // 1 and exactly 1500 from member 2, which the limit of 1500 leaves out.
    const Case cases[] = {
        {"both: the higher first", {50000, 50200}, 0, 2,
         {Named(122, "【】 高さ=0,0,1,0 #2"), Named(122, "【】 高さ=30,0,1,0 #1")}},
        {"foot exactly on the end", {100000, 50200}, 0, 0, {}},
        {"one", {50000, 49000}, 1, 1, {Named(122, "【】 高さ=30,0,1,0 #1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        // An old entry has to disappear even in the case where nothing is found and the list ends
        // up empty.
        list.Add("cleared at the start");
        EXPECT_EQ(FindNearest_DummyMembers(m, c.at, &list, 1500), c.withList);
        EXPECT_EQ(Lines(list), c.lines);
        EXPECT_EQ(FindNearest_DummyMembers(m, c.at, nullptr, 1500), c.withoutList);
    }
}

TEST(MorePickers, ThroughBraceLinesByTheirLowestBrace) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    auto info = [&](Integer id, const char* name) {
        TNukiInfoRec r{};
        r.ID = id;
        r.Flags = kFlagDisplayed;
        r.Level = 1;
        r.Name.set(name);
        r.P1 = {0, 91000};
        r.P2 = {182000, 91000};
        m.NukiInfo.Append(r);
    };
    auto nuki = [&](Integer owner, Byte storey, Double z) {
        TNukiRec n{};
        n.InfoID = owner;
        n.Level = storey;
        n.Z = z;
        m.Nuki.Append(n);
    };
    // All four lines share the same end points, so distance cannot order them; only the braces
    // tied to them by InfoID can.
    info(1, "A");
    info(2, "B");
    info(3, "C");
    info(4, "D");
    nuki(1, 1, 90000);  // A: 135000
    nuki(1, 1, 30000);  // A: lowest 75000
    nuki(2, 0, 75000);  // B: 75000, equal to A
    nuki(3, 2, 0);      // C: 300000; D has none
    TStringList list;
    // A line is placed by its lowest brace: A counts as 45000 + 30000 = 75000, not as 45000 +
    // 90000 = 135000. That ties with B, and the tie keeps table order. D, which has no brace,
    // comes before even C at 300000.
    EXPECT_EQ(FindNearest_NukiInfo(m, {91000, 91000}, 0, 1, 100, &list), 0);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{Named(141, "D,0,1,0 #4"), Named(141, "C,0,1,0 #3"),
                                                     Named(141, "A,0,1,0 #1"), Named(141, "B,0,1,0 #2")}));
    // The winner without a list is A, not the first entry of the list.
    EXPECT_EQ(FindNearest_NukiInfo(m, {91000, 91000}, 0, 1, 100, nullptr), 1);
    // The storey is compared with the line's own Level, which is 1 for all four; C's brace on
    // level 2 does not bring C in.
    EXPECT_EQ(FindNearest_NukiInfo(m, {91000, 91000}, 0, 2, 100, nullptr), 0);
}

TEST(MorePickers, ColumnsAndStrutsAtOnePlaceTheHigherWins) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    TTukaRec s{};
    // The ID differs from the record's table index, 1, so the two result forms below cannot be
    // mistaken for each other.
    s.ID = 40;
    s.Pos = {0, 0};
    s.Width = s.Depth = 9000;
    s.Floor1 = 2;
    s.Floor2 = 3;  // top 580000, above the column's 300000
    m.Tuka.Append(s);
    TByteSet throughAndStorey;
    throughAndStorey.set(0).set(1);
    struct Case {
        const char* name;
        TByteSet kinds;
        Double low, high;
        Byte form;
        Integer want;
    };
    // Form 0 returns the kind's base plus the table index, 7000001 for strut 1; form 1 returns the
    // base plus the record's ID, 7000040. The range applies to the member's top, so a limit of
    // 300000 drops the strut at 580000 and lets the column below it win.
    const Case cases[] = {
        {"strut above the column", throughAndStorey, 0, 600000, 0, 7000001},
        {"its OfsID", throughAndStorey, 0, 600000, 1, 7000040},
        {"tops up to 300000: the column", throughAndStorey, 0, 300000, 0, 6000001},
        {"top range ends included", throughAndStorey, 300000, 300000, 1, f.Col[0]},
        {"column kind not in the set", TByteSet{}, 0, 300000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindNearest_ColumnsAndStruts(m, c.kinds, {1000, 1000}, c.form, c.low, c.high, 50000), c.want);
    }
}

TEST(MorePickers, ColumnAtFaceWantsThePointOnTheFace) {
    TTwoBayModel f;
    struct Case {
        const char* name;
        TPoint2D at;
        Byte storey;
        Double margin;
        Integer want;
    };
    // Column 2 has its centre at 182000 and is 10500 wide, which puts its face at 182000 + 5250 =
    // 187250. A margin of 1000 widens the whole section, so each face moves by half of it, to
    // 187750. A point inside the section, such as the centre, is no hit.
    const Case cases[] = {
        {"on the face of column 2", {187250, 0}, 2, 0, 2},
        {"at its centre", {182000, 0}, 2, 0, 0},
        {"on the face grown by the margin", {187750, 1000}, 2, 1000, 2},
        {"band above the column", {187250, 0}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value the call never leaves behind: a hit sets the column's width and a miss
        // sets 0.
        Double size = -1;
        EXPECT_EQ(FindColumnAtFace(Model(), c.at, c.storey, size, 0, 24000, c.margin), c.want);
        EXPECT_EQ(size, c.want ? 10500 : 0);
    }
    Double size = 0;
    // The frame's levels end at 3, and a storey beyond the table raises an error instead of
    // reporting that no column was found.
    EXPECT_THROW(FindColumnAtFace(Model(), {0, 0}, 7, size, 0, 24000, 0), ERangeError);
}

TEST(MorePickers, RegionsHoldingThePoint) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    auto keraba = [&](Integer id, Double x, Cardinal flags) {
        TKerabaAreaRec r{};
        r.ID = id;
        r.Flags = flags;
        r.OwnKind = 2;
        r.Floor = 1;
        r.PointCount = 4;
        const TPoint3D p[5] = {{x, 0, 0}, {x + 100000, 0, 0}, {x + 100000, 100000, 0}, {x, 100000, 0}, {x, 0, 0}};
        // The outline is closed: the fifth point repeats the first, while PointCount counts only
        // the four corners.
        for (int k = 0; k < 5; ++k) r.Points.set(static_cast<size_t>(k), p[k]);
        m.KerabaAreas.Append(r);
    };
    // Areas 2 and 3 cover the same square from x = 50000 to 150000, and area 1 runs from 0 to
    // 100000, so the point at x = 60000 lies in all three. Area 3 is not shown, which is why a
    // last argument of 1 gives 2 instead.
    keraba(1, 0, kFlagDisplayed);
    keraba(2, 50000, kFlagDisplayed);
    keraba(3, 50000, 0);
    EXPECT_EQ(FindKerabaAreaAt(m, {60000, 50000}, 1, 2, 0, 0), 3);  // the last one wins
    EXPECT_EQ(FindKerabaAreaAt(m, {60000, 50000}, 1, 2, 0, 1), 2);
    EXPECT_EQ(FindKerabaAreaAt(m, {0, 50000}, 1, 2, 0, 1), 1);  // on the edge
    EXPECT_EQ(FindKerabaAreaAt(m, {60000, 50000}, 2, 2, 0, 0), 0);
    EXPECT_EQ(FindKerabaAreaAt(m, {60000, 50000}, 1, 3, 0, 0), 0);

    auto plane = [&](Byte kind, Byte storey, Double x, Cardinal flags) {
        TPerimeterRec r{};
        r.Flags = flags;
        r.RegionKind = kind;
        r.Floor = storey;
        r.PointCount = 4;
        const TPoint2D p[5] = {{x, 0}, {x + 100000, 0}, {x + 100000, 100000}, {x, 100000}, {x, 0}};
        for (int k = 0; k < 5; ++k) r.Outline.set(static_cast<size_t>(k), p[k]);
        m.Perimeters.Append(r);
    };
    // Each record fails one filter: the first is not shown, the second lies on storey 1 only, and
    // the third has a kind outside the set.
    plane(3, 2, 0, 0);
    plane(3, 1, 50000, kFlagDisplayed);
    plane(5, 1, 0, kFlagDisplayed);
    TSmallSet floorArea;
    floorArea.set(3);
    EXPECT_EQ(FindPlaneAt(m, {60000, 50000}, 1, floorArea, 0, 0), 2);  // the first of the storey
    EXPECT_EQ(FindPlaneAt(m, {60000, 50000}, 2, floorArea, 0, 0), 1);
    EXPECT_EQ(FindPlaneAt(m, {60000, 50000}, 2, floorArea, 0, 1), 2);  // shown ones, any storey
    // An empty kind set matches no plane; it does not mean all kinds.
    EXPECT_EQ(FindPlaneAt(m, {60000, 50000}, 1, TSmallSet{}, 0, 0), 0);
}

// The older mark-driven deletions of sills, sleepers and beams now take the
// references along and shrink their tables.
TEST(MoreDeletions, SillsSleepersAndBeamsGoWithTheirReferences) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    // Each beam gets a joint record of its own, so j1 must vanish with the first beam while j2
    // stays.
    const Integer j1 = AddKanaRec(Model(), f.Beam[0], 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    const Integer j2 = AddKanaRec(Model(), f.Beam[1], 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    m.Beams[1].JointNo1 = j1;
    m.Beams[1].JointNo2 = -1;
    m.Beams[2].JointNo1 = j2;
    m.Beams[2].JointNo2 = -1;
    m.Lists.BuzaiMemo.Add(TBuzaiMemo{f.Beam[0], "memo"});
    m.Lists.BuzaiMemo.Add(TBuzaiMemo{f.Beam[1], "kept"});
    // Both beams get one entry in each list, so a count of 1 holding the second beam afterwards
    // proves that just the deleted beam's entry went.
    for (Integer beam : {f.Beam[0], f.Beam[1]}) {
        m.Lists.InpLowerH.Add(TInpLowerH{beam, 24000});
        m.Lists.AdjstPos.Add(TAdjstPos{beam, 0, {1000, 182000}, 5});
        m.Lists.AdjstLine.Add(TAdjstLine{beam, 0, {{0, 182000}, {1000, 182000}}, 5});
        LoadFlowAdd(m.Lists.LoadFlow, beam, f.Col[4], 1, 0, 0, {0, 182000}, 0);
    }
    // With this there are three load flows. Two must go, the one where the deleted beam is the
    // member and this one where it is the receiver.
    LoadFlowAdd(m.Lists.LoadFlow, f.Col[3], f.Beam[0], 1, 0, 0, {0, 182000}, 0);  // received by the beam
    // Nothing is marked yet, so the call reports false and changes nothing.
    EXPECT_FALSE(DeleteMarked_Beams(m));
    m.Beams[1].Mark = 1;
    m.Beams[2].Mark = 2;  // not a deletion mark
    EXPECT_TRUE(DeleteMarked_Beams(m));
    ASSERT_EQ(m.Beams.Count(), 1);
    // The kept beam has moved from index 2 to index 1, so it is recognised by its ID and not by
    // its place in the table.
    EXPECT_EQ(OfsBaseValue(kBaseBeam) + m.Beams[1].ID, f.Beam[1]);
    // The capacity drops to the count as well, so the table gives up the room of the deleted
    // record.
    EXPECT_EQ(m.Beams.Capacity(), 1);
    EXPECT_EQ(FindKanaRec(Model(), j1), 0);
    EXPECT_NE(FindKanaRec(Model(), j2), 0);
    EXPECT_EQ(m.Lists.BuzaiMemo.IndexOf(f.Beam[0]), -1);
    EXPECT_NE(m.Lists.BuzaiMemo.IndexOf(f.Beam[1]), -1);
    // Every list reference of the deleted beam goes; the kept beam's stay.
    ASSERT_EQ(m.Lists.InpLowerH.Count(), 1);
    EXPECT_EQ(m.Lists.InpLowerH.GetItem(0).Element, f.Beam[1]);
    ASSERT_EQ(m.Lists.AdjstPos.Count(), 1);
    EXPECT_EQ(m.Lists.AdjstPos.GetItem(0).Element, f.Beam[1]);
    ASSERT_EQ(m.Lists.AdjstLine.Count(), 1);
    EXPECT_EQ(m.Lists.AdjstLine.GetItem(0).Element, f.Beam[1]);
    ASSERT_EQ(m.Lists.LoadFlow.Count(), 1);
    EXPECT_EQ(m.Lists.LoadFlow.GetItem(0).Member, f.Beam[1]);

    const int32_t a = m.AnkBolts.Append();
    m.AnkBolts[a].Owner = f.Sill;
    // The copy has to be taken before the marks are set below; otherwise the sill with ID 50 would
    // carry the mark and be deleted too.
    TSillRec s = m.Sills[1];
    s.ID = 50;
    m.Sills.Append(s);
    m.Sleepers.Append(s);
    m.Sills[1].Mark = 1;
    m.Sleepers[1].Mark = 1;
    EXPECT_TRUE(DeleteMarked_Sills(m));
    ASSERT_EQ(m.Sills.Count(), 1);
    EXPECT_EQ(+m.Sills[1].ID, 50);
    EXPECT_EQ(m.Sills.Capacity(), 1);
    // The anchor bolt was never marked; it goes because its Owner is the deleted sill.
    EXPECT_EQ(m.AnkBolts.Count(), 0);
    EXPECT_TRUE(DeleteMarked_Sleepers(m));
    EXPECT_EQ(m.Sleepers.Count(), 0);
    EXPECT_EQ(m.Sleepers.Capacity(), 0);
}

TEST(MoreDeletions, HoldDownsAndFramingShrinkTheirTables) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    for (Integer i = 1; i <= 3; ++i) {
        THoldDownRec h{};
        h.ID = i;
        // The marks are opposite in the two tables: the middle hold-down is deleted, but the two
        // outer framing records are, so both closing a gap and keeping a middle record are
        // covered.
        h.Flags = i == 2 ? kFlagMarked : 0;
        m.HoldDowns.Append(h);
        THagaraRec g{};
        g.ID = i;
        g.Flags = i != 2 ? kFlagMarked : 0;
        const int32_t k = m.Hagara.Append(g);
        // Par(k) holds data kept beside record k. A different code for each record shows later
        // that this data moves with its record: record 2 ends at index 1 and must bring its 20
        // along.
        m.Hagara.Par(k).Code1 = 10 * i;
    }
    EXPECT_TRUE(DeleteMarked_HoldDowns(m));
    EXPECT_EQ(m.HoldDowns.Count(), 2);
    EXPECT_EQ(m.HoldDowns.Capacity(), 2);
    EXPECT_EQ(+m.HoldDowns[2].ID, 3);
    EXPECT_TRUE(DeleteMarked_WallFraming(m));
    ASSERT_EQ(m.Hagara.Count(), 1);
    EXPECT_EQ(m.Hagara.Capacity(), 1);
    EXPECT_EQ(+m.Hagara[1].ID, 2);
    EXPECT_EQ(+m.Hagara.Par(1).Code1, 20);
    EXPECT_FALSE(DeleteMarked_WallFraming(m));
}

// Every object list: items 0 and 2 of four are marked; 1 and 3 stay in order.
TEST(MoreDeletions, ObjectListsDeleteExactlyTheMarkedItems) {
    // The lists hold different item types, so each case brings plain functions for filling,
    // counting, reading an ID and deleting, and one loop can run them all.
    struct Case {
        const char* name;
        void (*fill)(TModelObjects&, int, bool);
        int (*count)(TModelObjects&);
        Integer (*id)(TModelObjects&, int);
        bool (*deleteMarked)(BuildingModel&);
    };
// The marking argument is pasted into the fill function as a statement and works on its local
// variable item, so callers must use that name. The list name L also completes the name of the
// deletion function. The lambdas capture nothing, which lets them convert to the function pointers
// of Case.
#define NPK_LIST_CASE(L, T, marking)                                                              \
    {#L,                                                                                          \
     [](TModelObjects& o, int i, bool marked) {                                                   \
         T item;                                                                                  \
         item.ID = i;                                                                             \
         item.Flags = 1024;                                                                       \
         if (marked) marking;                                                                     \
         o.L.Add(std::make_unique<T>(std::move(item)));                                           \
     },                                                                                           \
     [](TModelObjects& o) { return static_cast<int>(o.L.Count()); },                              \
     [](TModelObjects& o, int i) { return +o.L.GetItem(i).ID; }, DeleteMarked_##L}
    // HojoData is marked through its Mark byte; the other lists use bit 2 of Flags.
    const Case cases[] = {
        NPK_LIST_CASE(Kiso, TKiso, item.Flags |= 2),
        NPK_LIST_CASE(DXFData, TDXFData, item.Flags |= 2),
        NPK_LIST_CASE(DanNet, TDanNet, item.Flags |= 2),
        NPK_LIST_CASE(Gohan, TGohan, item.Flags |= 2),
        NPK_LIST_CASE(HojoData, THojoData, item.Mark = 1),
        NPK_LIST_CASE(KariLine, TKariLine, item.Flags |= 2),
        NPK_LIST_CASE(FlplBeamLoad, TFlplBeamLoad, item.Flags |= 2),
        NPK_LIST_CASE(KouzouBlockLine, TKouzouBlockLine, item.Flags |= 2),
        NPK_LIST_CASE(TsuukiSo, TTsuukiSo, item.Flags |= 2),
    };
#undef NPK_LIST_CASE
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        TModelObjects& o = f.M->Lists;
        EXPECT_FALSE(c.deleteMarked(Model()));
        for (int i = 0; i < 4; ++i) c.fill(o, i, i % 2 == 0);
        // The IDs are read back after filling and not assumed to be 1 and 3.
        const Integer second = c.id(o, 1), fourth = c.id(o, 3);  // some lists number their items
        EXPECT_NE(second, fourth);
        EXPECT_TRUE(c.deleteMarked(Model()));
        ASSERT_EQ(c.count(o), 2);
        EXPECT_EQ(c.id(o, 0), second);
        EXPECT_EQ(c.id(o, 1), fourth);
        EXPECT_FALSE(c.deleteMarked(Model()));
    }
    // The figures are deleted by their delete byte, not the selection bit.
    TTwoBayModel f;
    THojoData h;
    h.Flags = 2;
    f.M->Lists.HojoData.Add(h);
    EXPECT_FALSE(DeleteMarked_HojoData(Model()));
    ClearSelect_HojoData(Model());
    EXPECT_EQ(f.M->Lists.HojoData.GetItem(0).Flags, 0);
    TGohan g;
    // The second bit shows that clearing the selection removes bit 2 alone and leaves the other
    // flags as they were.
    g.Flags = 2 | 8192;
    f.M->Lists.Gohan.Add(g);
    ClearSelect_Gohan(Model());
    EXPECT_EQ(f.M->Lists.Gohan.GetItem(0).Flags, 8192);
}

// A deleted section mark takes the section window's dimension lines, texts
// and figures made on it; those of another mark and of the plan stay.
TEST(MoreDeletions, SectionMarksTakeWhatWasDrawnOnThem) {
    TTwoBayModel f;
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    marks.Clear();
    dims.Clear();
    EXPECT_FALSE(DeleteMarked_TDanmen(Model()));
    for (double x : {0.0, 91000.0}) {
        auto d = TDanmen::CreateWith(0, 0, "X", x, 0, x, 100000, 0, 0);
        ASSERT_EQ(marks.Add(d), -1);
    }
    TDanmen& gone = *marks.GetItem(0);
    // Both IDs are copied before the delete, so the later checks need not reach the removed mark
    // through gone.
    const Integer goneId = gone.ID, keptId = marks.GetItem(1)->ID;
    ASSERT_NE(goneId, keptId);
    gone.Flags |= cSectionMarkDeleteBit;
    struct TDim {
        uint8_t Kind;
        Integer Owner;
        bool Stays;
    };
    // CmdInt names a section mark only when Kind is 2; the last dimension holds the same number
    // under kind 0 and must stay.
    const TDim dimCases[] = {{2, goneId, false}, {2, keptId, true}, {0, goneId, true}};
    for (const TDim& c : dimCases) {
        TDimensionInit d;
        d.Kind = c.Kind;
        d.CmdInt = c.Owner;
        d.Text = c.Stays ? "stays" : "goes";
        dims.Add(d);
    }
    // Owner -1 stands for the plan, so of the three annotations and three figures just the first
    // of each may go.
    for (Integer owner : {goneId, Integer(-1), keptId}) {
        TAnnotationRec r{};
        r.Attr307 = owner;
        f.M->Annotations.Append(r);
        THojoData h;
        h.Section = owner;
        f.M->Lists.HojoData.Add(h);
    }
    EXPECT_TRUE(DeleteMarked_TDanmen(Model()));
    ASSERT_EQ(marks.Count(), 1);
    EXPECT_EQ(marks.GetItem(0)->ID, keptId);
    ASSERT_EQ(dims.Count(), 2);
    for (int i = 0; i < dims.Count(); ++i) EXPECT_EQ(dims.GetItem(i)->Text, "stays");
    ASSERT_EQ(f.M->Annotations.Count(), 2);
    // Annotations count from 1, while the object lists below count from 0.
    EXPECT_EQ(+f.M->Annotations[1].Attr307, -1);
    EXPECT_EQ(+f.M->Annotations[2].Attr307, keptId);
    ASSERT_EQ(f.M->Lists.HojoData.Count(), 2);
    EXPECT_EQ(f.M->Lists.HojoData.GetItem(0).Section, -1);
    EXPECT_EQ(f.M->Lists.HojoData.GetItem(1).Section, keptId);
    EXPECT_FALSE(DeleteMarked_TDanmen(Model()));
    marks.Clear();
    dims.Clear();
}

}  // namespace

}  // namespace pick_and_delete_more_test
