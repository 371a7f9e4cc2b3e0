/*
 * Checks how elements are collected into lists by kind, height order and mark, and how members are
 * found above or below one another. Each test fills a TScopedModel through the append functions
 * and then queries it through Model(), so the scoped model has to be created before the helpers
 * are called. A listed element is its base times 1,000,000 plus its table position, except for
 * bolts, which are listed by bolt number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/access/element_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// The address sits as a plain number in each entry's object slot; it is not a pointer.
std::vector<Integer> Objects(const TStringList& l) {
    std::vector<Integer> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(static_cast<Integer>(l.Objects(i)));
    return v;
}

void AddBeamZ(double z) {
    TBeamRec b{};
    b.Floor = 2;
    b.Z = z;
    AddBeam(Model(), b, 0, 0);
}

void AddBolt(Integer no, Integer host) {
    int32_t i = Model().Bolts.Append();
    Model().Bolts[i].BoltNo = no;
    Model().Bolts[i].Host = host;
}

void AddSillZ(double z) {
    TSillRec s{};
    s.Z = z;
    AddSill(Model(), s);
}

}  // namespace

TEST(ElementLists, HeightOrderByMode) {
    TScopedModel m;
    // With both levels at 0 the sort keys follow from Z alone. They are rounded up: 1.5 gives 2,
    // 0.2 gives 1, and 3000.2 and 3000.9 both give 3001, which produces the ties.
    m->LevelHeights[1] = 0;
    m->LevelHeights[2] = 0;
    AddBeamZ(2);      // beam 1, key 2
    AddBeamZ(1.5);    // beam 2, key 2
    AddBeamZ(0.2);    // beam 3, key 1
    AddSillZ(5);      // sill 1, key 5
    AddSillZ(3000.2); // sill 2, key 3001
    AddSillZ(3000.9); // sill 3, key 3001
    // Mode 0 keeps table order, sills before beams. Mode 1 sorts each table by rising key, modes 2
    // and 4 by falling key. Mode 3 sorts both tables as one list, so beam 3 with key 1 comes ahead
    // of sill 1 with key 5.
    struct Case {
        Byte mode;
        std::vector<Integer> want;
    } cases[] = {
        {0, {1, 2, 3, 2000001, 2000002, 2000003}},
        {1, {1, 2, 3, 2000003, 2000002, 2000001}},
        {2, {2, 3, 1, 2000001, 2000002, 2000003}},
        {3, {2000003, 2000002, 2000001, 1, 3, 2}},  // the exchange sort by hand: equal keys swap places
        {4, {2, 3, 1, 2000001, 2000002, 2000003}},
    };
    for (auto& c : cases) {
        TStringList l;
        ListElementsOfKinds(Model(), TElementKindSet{2, 88}, &l, c.mode);
        EXPECT_EQ(Objects(l), c.want) << "mode " << int(c.mode);
    }
    ListElementsOfKinds(Model(), TElementKindSet{2}, nullptr, 1);  // nothing happens
}

TEST(ElementLists, KindsSelectRecordsOfTheirTypes) {
    TScopedModel m;
    for (Byte t : {0, 1, 2, 3, 4, 5}) {
        TJoistRec j{};
        j.JoistType = t;
        AddJoist(Model(), j);
    }
    for (Byte f : {0, 4, 8, 11}) {
        THagaraRec h{};
        h.FrameKind = f;
        AddHagara(Model(), h, false, false, false, false);
    }
    AddBolt(7, 1);
    AddBolt(7, 2);
    AddBolt(8, 1);
    // Positions give the types away: kind 96 takes joist types 0 to 2 and kind 113 type 3, kind
    // 118 takes frame kinds 4 and 8 and kind 125 frame kind 0. The two bolts numbered 7 have
    // different hosts but appear once.
    struct Case {
        TElementKindSet kinds;
        std::vector<Integer> want;
    } cases[] = {
        {TElementKindSet{113}, {5000004}},
        {TElementKindSet{96}, {5000001, 5000002, 5000003}},
        {TElementKindSet{118}, {12000002, 12000003}},
        {TElementKindSet{125}, {12000001}},
        {TElementKindSet{157}, {50000007, 50000008}},
        {TElementKindSet{}, {}},
        {TElementKindSet{1}, {}},
    };
    for (auto& c : cases) {
        TStringList l;
        // An entry left from earlier use: the list must be emptied first, even when no kind is
        // asked for.
        l.Add("old");
        ListElementsOfKinds(Model(), c.kinds, &l, 0);
        EXPECT_EQ(Objects(l), c.want);
    }
}

TEST(ElementLists, ByMarkListsPositionsAndMarks) {
    TScopedModel m;
    TOpeningRec o{};
    AddOpening(Model(), o);
    AddOpening(Model(), o);
    // Openings carry their mark as a flag bit and columns in the Mark byte; the list function has
    // to honour both.
    m->Openings[2].Flags = kFlagMarked;
    TColmRec c{};
    AddColm(Model(), c, false);
    AddColm(Model(), c, false);
    m->Columns[1].Mark = 1;
    TStringList l;
    ListElementsOfKindsByMark(Model(), TElementKindSet{1, 9}, &l, 1);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Objects(0), 6000001);
    EXPECT_EQ(l.Objects(1), 27000002);
    EXPECT_EQ(l[1], "27000002");
    // Mark 0 lists all four elements, marked or not; mark 2 finds none because no element carries
    // it.
    ListElementsOfKindsByMark(Model(), TElementKindSet{1, 9}, &l, 0);
    EXPECT_EQ(l.Count(), 4);
    ListElementsOfKindsByMark(Model(), TElementKindSet{1, 9}, &l, 2);
    EXPECT_EQ(l.Count(), 0);

    EXPECT_EQ(IsElementMarked(Model(), 27000002), 0) << "openings have no mark here";
    EXPECT_EQ(GetElementFlags(Model(), 27000002), 2);
    EXPECT_EQ(IsElementMarked(Model(), 6000001), 1);
    EXPECT_EQ(IsElementMarked(Model(), 6000009), 0);
    EXPECT_EQ(GetElementFlags(Model(), 0), 0);
}

TEST(ElementLists, StackedMemberAndSideDistance) {
    TScopedModel m;
    m->LevelHeights[1] = 0;
    m->LevelHeights[2] = 24000;
    TSillRec s{};
    s.Depth = 10000;
    s.Width = 10500;
    s.Line = TSegment2D{TPoint2D{0, 0}, TPoint2D{100000, 0}};
    AddSleeper(Model(), s, 0, 0);  // top 0
    TBeamRec b{};
    b.Floor = 2;
    b.Depth = 24000;  // bottom 0: sits on the sleeper
    b.Width = 12000;
    // Runs from right to left and covers X 20000 to 100000, so the search must not depend on the
    // direction of the line.
    b.Line = TSegment2D{TPoint2D{100000, 0}, TPoint2D{20000, 0}};
    AddBeam(Model(), b, 0, 0);
    // Carried from case to case, so a miss has to write 0; otherwise the previous hit would
    // remain.
    Integer found = -1;
    struct Case {
        // Half the beam's width is 6000: a point 5000 off the axis is still on it, while one at
        // exactly 6000 is not.
        TPoint2D p;
        bool upper;
        Integer member, want;
    } cases[] = {
        {{50000, 0}, true, 1000001, 2000001},
        {{50000, 5000}, true, 1000001, 2000001},
        {{50000, 6000}, true, 1000001, 0},  // off the beam's width
        {{20000, 0}, true, 1000001, 0},     // at the beam's end: not strictly inside
        {{50000, 0}, false, 2000001, 1000001},
        {{50000, 0}, false, 1000001, 0},
    };
    for (auto& c : cases) {
        bool ok = FindStackedMemberAt(Model(), c.upper, c.p, c.member, found);
        EXPECT_EQ(ok, c.want != 0) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(found, c.want) << c.p.X << "," << c.p.Y;
    }
    // The sleeper's sides lie 10500 / 2 = 5250 from its axis. From 20000 away, direction (0, 1)
    // measures to the near side, 14750, and (0, -1) to the far side, 25250.
    EXPECT_DOUBLE_EQ(DistanceToMemberSide(Model(), TPoint2D{50000, 20000}, TPoint2D{0, 1}, 1000001), 20000 - 5250);
    EXPECT_DOUBLE_EQ(DistanceToMemberSide(Model(), TPoint2D{50000, 20000}, TPoint2D{0, -1}, 1000001), 20000 + 5250);
}
