/*
 * Checks member access on small hand-built models with worked numbers: descriptions, kinds,
 * heights, end codes, flags, joint lookup and the record order key. The member tests keep a
 * TScopedModel alive so that Model() reaches the tables they fill. They address a member as base
 * times 1000000 plus ID, as in 6000001 for the first column, while calls ending in OfIndex take
 * the record's index in place of the ID. Lengths are in 0.01 mm and angles in tenths of a degree.
 * The order key tests pass in BuildingModel objects of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/record_order_key.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"

namespace member_access_test {

namespace {

TSegment2D Seg(double x1, double y1, double x2, double y2) { return TSegment2D{TPoint2D{x1, y1}, TPoint2D{x2, y2}}; }

// Adds to Model(), so a scoped model must be alive. The ID is read back from the stored record, as
// b is passed without one; the result is an ID address, not an index.
Integer AddBeamAt(const TSegment2D& l, Byte floor, double z, double depth) {
    TBeamRec b{};
    b.Line = l;
    b.Floor = floor;
    b.Z = z;
    b.Width = 10500;
    b.Depth = depth;
    int32_t i = AddBeam(Model(), b, 0, 0);
    return OfsBaseValue(kBaseBeam) + Model().Beams[i].ID;
}

}  // namespace

TEST(MemberInfo, SillBeamAndReverse) {
    TScopedModel m;
    m->LevelHeights[1] = 45000;
    m->LevelHeights[2] = 300000;
    TSillRec s{};
    s.Depth = 10500;
    s.Line = Seg(0, 0, 91000, 0);
    AddSill(Model(), s);
    TBuzaiInfoRec d;
    GetMemberInfo(Model(), 1, d);
    EXPECT_EQ(+d.Kind, 88);
    // The top is the level height of 45000, with no offset set; the bottom is 45000 - 10500 =
    // 34500.
    EXPECT_DOUBLE_EQ(+d.ZTopS, 45000);
    EXPECT_DOUBLE_EQ(+d.ZBotE, 34500);
    EXPECT_EQ(+d.FloorS, 1);
    EXPECT_EQ(+d.OfsID, 1);
    EXPECT_EQ(+d.Index, 1);

    Integer beam = AddBeamAt(Seg(0, 0, 0, 100000), 2, 0, 24000);

    m->Beams[1].JointNo1 = 7;
    m->Beams[1].CutAngle1 = 0.5;
    GetMemberInfo(Model(), beam, d);
    // The beam runs along +Y, so 90 degrees reads 900, and 2700 once turned round. Reversing also
    // exchanges the end points and the joint numbers: 7 moves to the end, and the -1 of the end
    // without a joint moves to the start.
    EXPECT_DOUBLE_EQ(+d.Angle, 900);
    EXPECT_EQ(+d.JointNoS, 7);
    ReverseMemberInfo(d);
    EXPECT_DOUBLE_EQ(+d.Angle, 2700);
    EXPECT_EQ(+d.JointNoE, 7);
    EXPECT_EQ(+d.JointNoS, -1);
    EXPECT_DOUBLE_EQ(+d.P1.Y, 100000);
    EXPECT_DOUBLE_EQ(+d.CutAngleA, 0.5) << "cut angles keep their places";
    EXPECT_DOUBLE_EQ(+d.Line2.P2.Y, 0) << "Line2 of a beam is its second line, unchanged";

    // d still holds the beam, so an OfsID of 0 shows that a failed read clears the old
    // description.
    GetMemberInfo(Model(), OfsBaseValue(kBaseBeamAlias) + 1, d);
    EXPECT_EQ(+d.OfsID, 0) << "the second beam base has no description";
    EXPECT_EQ(+GetMemberKind(Model(), 4000001), 86);
}

TEST(MemberInfo, KindsAndCategoriesByType) {
    TScopedModel m;
    struct Case {
        Byte type;
        Byte kind;
        Integer category;
    } joists[] = {{3, 113, 28}, {4, 132, 38}, {0, 96, 4}, {5, 96, 4}};
    // Types 3 and 4 have a kind and category of their own; 0 and 5 share 96 and 4, and only
    // GetJoistVariant tells them apart.
    for (auto c : joists) {
        TJoistRec j{};
        j.JoistType = c.type;
        int32_t i = AddJoist(Model(), j);
        Integer id = OfsBaseValue(kBaseJoist) + m->Joists[i].ID;
        EXPECT_EQ(+GetMemberKind(Model(), id), c.kind) << int(c.type);
        EXPECT_EQ(+GetMemberCategory(Model(), id), c.category) << int(c.type);
        EXPECT_EQ(+GetJoistVariant(Model(), id), c.type);
    }
    TColmRec col{};
    col.ColmType = 12;
    AddColm(Model(), col, false);
    col.ColmType = 1;
    AddColm(Model(), col, false);
    EXPECT_EQ(+GetMemberKind(Model(), 6000001), 153);
    EXPECT_EQ(+GetMemberCategory(Model(), 6000001), 45);
    EXPECT_EQ(+GetMemberKind(Model(), 6000002), 1);
    EXPECT_EQ(+GetMemberCategory(Model(), 6000002), 0);
    // No record has this address. The kind is then 0 and the optional output is written as well,
    // so the -5 must not survive.
    Integer local = -5;
    EXPECT_EQ(+GetMemberKind(Model(), 9999999, &local), 0);
    EXPECT_EQ(+local, 0);
}

TEST(MemberInfo, FramingKindsVerticalAndHorizontal) {
    TScopedModel m;
    THagaraRec h{};
    h.FrameKind = 0;
    h.Angle = 450;
    h.Depth = 3000;
    h.Z1 = 100;
    h.Z2 = 2000;
    // Both ends fall on one point, so the plan gives no direction and the angle has to come from
    // the Angle field, 450. The second record runs along +Y and gives 900, although its Angle
    // still holds 450.
    h.P1 = TPoint2D{0, 0};
    h.P2 = TPoint2D{0, 0};
    AddHagara(Model(), h, false, false, false, false);
    h.FrameKind = 1;
    h.P2 = TPoint2D{0, 5000};
    AddHagara(Model(), h, false, false, false, false);
    TBuzaiInfoRec d;
    GetMemberInfo(Model(), 12000001, d);
    EXPECT_EQ(+d.Kind, 125);
    // The depth is not taken off for FrameKind 0, so top and bottom agree; FrameKind 1 gives 100 -
    // 3000 = -2900.
    EXPECT_DOUBLE_EQ(+d.ZBotS, +d.ZTopS);
    EXPECT_DOUBLE_EQ(+d.Angle, 450);
    GetMemberInfo(Model(), 12000002, d);
    EXPECT_EQ(+d.Kind, 129);
    EXPECT_DOUBLE_EQ(+d.ZBotS, 100 - 3000);
    EXPECT_DOUBLE_EQ(+d.Angle, 900);
}

TEST(MemberAccess, HeightsByContainerAndMode) {
    TScopedModel m;
    m->LevelHeights[2] = 300000;
    Integer beam = AddBeamAt(Seg(0, 0, 100000, 0), 2, 0, 24000);
    TColmRec c{};
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.Z1 = 10;
    c.Z2 = -20;
    AddColm(Model(), c, false);
    // Rising 300000 over 400000, the brace is 500000 long, so its depth measured upright is 9000 *
    // 500000 / 400000 = 11250, half of it 5625. The expected heights stay between 0 and 300000:
    // mode 0 gives 5625 and 0 at the low end, mode 1 gives 300000 and 294375 at the high end.
    THagaraRec brace{};
    brace.FrameKind = 7;
    brace.Z1 = 0;
    brace.Z2 = 300000;
    brace.Depth = 9000;
    brace.FloorLo = 0;
    brace.FloorHi = 0;
    brace.P1 = TPoint2D{0, 0};
    brace.P2 = TPoint2D{400000, 0};
    AddHagara(Model(), brace, false, false, false, false);
    // The beam's bottom is 300000 - 24000 = 276000. The column's head is 300000 - 20 = 299980, and
    // its foot, on a level left at 0, is 10. An address that names no member gives 0 and 0.
    struct Case {
        Integer id;
        Byte mode;
        double first, second;
    } cases[] = {
        {beam, 2, 300000, 300000}, {beam, 0, 300000, 276000}, {beam, 1, 300000, 276000},
        {6000001, 0, 299980, 10},  {6000001, 2, 299980, 10},   {12000001, 0, 5625, 0},
        {12000001, 1, 300000, 294375}, {99000001, 0, 0, 0},
    };
    for (auto k : cases) {
        double a = -1, b = -1;
        GetMemberHeights(Model(), k.id, k.mode, a, b);
        EXPECT_DOUBLE_EQ(+a, k.first) << k.id << " mode " << int(k.mode);
        EXPECT_DOUBLE_EQ(+b, k.second) << k.id << " mode " << int(k.mode);
    }
}

TEST(MemberAccess, RisingBeamBottomFollowsSlope) {
    TScopedModel m;
    int32_t i = m->Rosu.Append();
    TRosuRec r{};
    r.ID = 1;
    r.Kind = 21;
    r.Depth = 12000;
    r.Z1 = 0;
    r.Z2 = 100000;
    r.P1 = TPoint2D{0, 0};
    r.P2 = TPoint2D{100000, 0};
    m->Rosu[i] = r;
    double top, bottom;
    GetMemberHeights(Model(), 3000001, 1, top, bottom);
    // Rise equals run, so the beam slopes at 45 degrees and its depth of 12000 measures 12000 *
    // sqrt(2), about 16970.6, upright. HV in the description must agree.
    EXPECT_NEAR(top - bottom, 12000 * std::sqrt(2.0), 1e-6);
    TBuzaiInfoRec d;
    GetMemberInfo(Model(), 3000001, d);
    EXPECT_NEAR(+d.HV, 12000 * std::sqrt(2.0), 1e-6);
}

TEST(MemberAccess, EndCodesFlagsAndJointNumbers) {
    TScopedModel m;
    Integer beam = AddBeamAt(Seg(0, 0, 100, 0), 0, 0, 100);
    Integer code = 0;
    GetMemberEndCode(Model(), beam, 0, code);
    EXPECT_EQ(+code, -1);
    // 200 is refused before anything is stored, so the -1 that stands for no code survives the
    // exception.
    EXPECT_THROW(SetMemberEndCode(Model(), beam, 0, 200), ERangeError);
    GetMemberEndCode(Model(), beam, 0, code);
    EXPECT_EQ(+code, -1) << "unchanged after the refused write";
    SetMemberEndCode(Model(), beam, 1, 5);
    GetMemberEndCode(Model(), beam, 1, code);
    EXPECT_EQ(+code, 5);

    EXPECT_FALSE(TestMemberEndFlagBit(Model(), beam, 0, 40));
    // The argument before the bit number chooses the action: 0 sets the bit, 1 clears it. Bit 40
    // lies beyond the flags word and must leave it at 0, not wrap round to bit 40 - 32 = 8.
    SetMemberEndFlagBit(Model(), beam, 0, 0, 40);
    EXPECT_EQ(+m->Beams[1].EndFlags1, 0u);
    SetMemberEndFlagBit(Model(), beam, 0, 0, 3);
    EXPECT_TRUE(TestMemberEndFlagBit(Model(), beam, 0, 3));
    SetMemberEndFlagBit(Model(), beam, 0, 1, 3);
    EXPECT_FALSE(TestMemberEndFlagBit(Model(), beam, 0, 3));

    SetMemberHeightOffsets(Model(), beam, 5000, 9000);
    EXPECT_DOUBLE_EQ(+m->Beams[1].Z, 5000);

    TColmRec c{};
    AddColm(Model(), c, false);
    // Joint 12 stands at the column's second end and at the beam's first. The search answers with
    // one member, here the column, and isEnd 1 for its second end. A search that finds nothing
    // writes 0 to both outputs.
    m->Columns[1].JointNo2 = 12;
    m->Beams[1].JointNo1 = 12;
    Integer member = -1;
    Byte isEnd = 9;
    EXPECT_TRUE(FindMemberByJointNo(Model(), 12, member, isEnd));
    EXPECT_EQ(+member, 6000001);
    EXPECT_EQ(+isEnd, 1);
    EXPECT_FALSE(FindMemberByJointNo(Model(), 99, member, isEnd));
    EXPECT_EQ(+member, 0);
    EXPECT_EQ(+isEnd, 0);
}

TEST(MemberAccess, BoltFlagBitsChangeTheWholeBolt) {
    TScopedModel m;
    for (Integer no : {4, 4, 5}) {
        int32_t i = m->Bolts.Append();
        m->Bolts[i].BoltNo = no;
    }
    // Records 1 and 2 share bolt number 4. Setting bit 3, value 8, through record 1 must reach
    // record 2 too and leave record 3, with number 5, alone.
    SetMemberFlagBitOfIndex(Model(), 50000001, 3);
    EXPECT_EQ(+m->Bolts[2].Flags, 8u);
    EXPECT_EQ(+m->Bolts[3].Flags, 0u);
    SetMemberFlagsOfIndex(Model(), 50000002, 1);
    EXPECT_EQ(+m->Bolts[1].Flags, 8u) << "replacing the flags word touches one record";
    EXPECT_EQ(+m->Bolts[2].Flags, 1u);
}

TEST(MemberAccess, HeadTieKeepsItsSlopingTop) {
    TScopedModel m;
    m->LevelHeights[1] = 1000;
    THagaraRec h{};
    h.FrameKind = 6;
    h.FloorLo = h.FloorHi = 1;
    h.Z1 = 0;
    h.Z2 = 10000;
    h.P1 = TPoint2D{0, 0};
    h.P2 = TPoint2D{100000, 0};
    AddHagara(Model(), h, false, false, false, false);
    // The line is cut to its second half. The top climbs from 0 to 10000 over 100000, so at the
    // new start, x = 50000, it is 5000; a Z1 left at 0 would make the tie steeper.
    SetMemberLine(Model(), 12000001, Seg(50000, 0, 100000, 0));
    EXPECT_DOUBLE_EQ(+m->Hagara[1].Z1, 5000);
    EXPECT_DOUBLE_EQ(+m->Hagara[1].Z2, 10000);
}

}  // namespace member_access_test

// The kind read without the whole view is the view's, at every base and
// at indexes on and past each table's ends (where both raise the same).
TEST(MemberInfo, ViewKindWithoutTheViewIsTheViewsKind) {
    TScopedModel m;
    auto fill = [](auto& table, int n) {
        table.SetCapacity(n);
        table.SetCount(n);
        if constexpr (requires { table[1].ID; })
            for (int32_t i = 1; i <= n; ++i) table[i].ID = i;
    };
    fill(m->Sills, 2);
    fill(m->Sleepers, 2);
    fill(m->Beams, 2);
    fill(m->Tuka, 1);
    fill(m->Taru, 2);
    fill(m->Floors, 1);
    fill(m->Hiuchi, 1);
    fill(m->RoofFaces, 2);
    fill(m->Walls, 2);
    fill(m->Rooms, 2);
    fill(m->Rosu, 3);
    m->Rosu[2].Kind = 33;  // a record that names a rafter's kind itself
    const Byte joistTypes[] = {0, 3, 4, 5};
    fill(m->Joists, 4);
    for (int32_t i = 1; i <= 4; ++i) m->Joists[i].JoistType = joistTypes[i - 1];
    const Byte columnTypes[] = {0, 1, 12};
    fill(m->Columns, 3);
    for (int32_t i = 1; i <= 3; ++i) m->Columns[i].ColmType = columnTypes[i - 1];
    for (Integer id : {1, 2}) m->Lists.FlplBeamLoad.Add(TFlplBeamLoad{.ID = id});

    // The loop goes one base past kBaseBolt. The tables filled here hold at most four records, so
    // indexes 0 to 5 also ask for places before the first and after the last.
    for (int base = 0; base <= kBaseBolt + 1; ++base)
        for (Integer i = 0; i <= 5; ++i) {
            const Integer pos = OfsBaseValue(base) + i;
            // Empty stands for a raised Exception, so one comparison covers the kind and whether
            // both calls refuse the same places. An exception of another type is not caught and
            // fails the test.
            std::optional<Byte> viewKind, kind;
            try {
                TBuzaiInfoRec d;
                FillMemberInfo(*m, pos, d);
                viewKind = d.Kind;
            } catch (const Exception&) {
            }
            try {
                kind = GetMemberKindOfIndex(*m, pos);
            } catch (const Exception&) {
            }
            EXPECT_EQ(kind, viewKind) << "base " << base << " index " << i;
        }
}

namespace record_order_key_test {

namespace {

// Three posts and two beams of a 3,640 mm bay (0.01 mm units).
void House(BuildingModel& m) {
    const struct {
        double X, Y;
        Byte Lo, Hi;
    } posts[] = {{0, 0, 1, 3}, {364000, 0, 1, 2}, {364000, 364000, 2, 3}};
    for (const auto& p : posts) {
        TColmRec c{};
        c.ID = m.Columns.Count() + 1;
        c.Width = c.Depth = 10500;
        c.Pos = {p.X, p.Y};
        c.FloorLo = p.Lo, c.FloorHi = p.Hi;
        m.Columns.Append(c);
    }
    for (const TSegment2D& l : {TSegment2D{{0, 0}, {364000, 0}}, TSegment2D{{364000, 0}, {364000, 364000}}}) {
        TBeamRec b{};
        b.ID = m.Beams.Count() + 1;
        b.Floor = 2;
        b.Line = l;
        m.Beams.Append(b);
    }
}

}  // namespace

// The key follows the order of the records the results name by number and
// where each stands, not the place of the whole house nor what the records
// hold besides.
TEST(RecordOrderKey, ChangesWithTheRecordOrderOnly) {
    BuildingModel plain;
    House(plain);
    const uint64_t key = RecordOrderKey(plain);
    EXPECT_NE(key, 0u);
    struct TCase {
        const char* Name;
        void (*Change)(BuildingModel&);
        bool Same;
    };
    const TCase cases[] = {
        {"as it was", [](BuildingModel&) {}, true},
        {"moved by (123,456.7, -98,765.4) mm",
         [](BuildingModel& m) {
             // Posts and beams move by the same whole number of units, so their places relative to
             // one another stay exact and the key must not change.
             for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
                 TColmRec c = m.Columns[i];
                 c.Pos = {c.Pos.X + 12345670, c.Pos.Y - 9876540};
                 m.Columns[i] = c;
             }
             for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
                 TBeamRec b = m.Beams[i];
                 b.Line = {{b.Line.P1.X + 12345670, b.Line.P1.Y - 9876540},
                           {b.Line.P2.X + 12345670, b.Line.P2.Y - 9876540}};
                 m.Beams[i] = b;
             }
         },
         true},
        {"a post's section changed",
         [](BuildingModel& m) {
             TColmRec c = m.Columns[2];
             c.Width = 12000;
             m.Columns[2] = c;
         },
         true},
        {"the posts last to first", [](BuildingModel& m) { std::swap(m.Columns.Rec(1), m.Columns.Rec(3)); }, false},
        {"two posts exchanged", [](BuildingModel& m) { std::swap(m.Columns.Rec(2), m.Columns.Rec(3)); }, false},
        {"the beams exchanged", [](BuildingModel& m) { std::swap(m.Beams.Rec(1), m.Beams.Rec(2)); }, false},
        {"a post 0.1 mm over",
         [](BuildingModel& m) {
             TColmRec c = m.Columns[2];
             c.Pos = {c.Pos.X + 10, c.Pos.Y};
             m.Columns[2] = c;
         },
         false},
        {"a post on another storey",
         [](BuildingModel& m) {
             TColmRec c = m.Columns[2];
             c.FloorHi = 3;
             m.Columns[2] = c;
         },
         false},
        {"a post more", [](BuildingModel& m) { m.Columns.Append(TColmRec(m.Columns[1])); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildingModel m;
        House(m);
        c.Change(m);
        EXPECT_EQ(RecordOrderKey(m) == key, c.Same);
    }
    // The key kept between changes is the key worked out anew after each
    // change, one after the other on one plan; a plan made where another
    // stood has its own.
    BuildingModel one;
    House(one);
    EXPECT_EQ(PlanRecordOrderKey(one), key);
    // Here the changes pile up on one plan. The key is asked for twice after each: the first
    // answer must not be the one kept from before the change, and the second, with nothing changed
    // in between, must repeat it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change(one);
        EXPECT_EQ(PlanRecordOrderKey(one), RecordOrderKey(one));
        EXPECT_EQ(PlanRecordOrderKey(one), RecordOrderKey(one));
    }
    // The second plan may be given the memory the first one had. A kept key found by address alone
    // would then answer with the key of the four-post house; more differs from key, so the last
    // check would show it.
    auto first = std::make_unique<BuildingModel>();
    House(*first);
    first->Columns.Append(TColmRec(first->Columns[1]));
    const uint64_t more = PlanRecordOrderKey(*first);
    first.reset();
    auto second = std::make_unique<BuildingModel>();
    House(*second);
    EXPECT_NE(more, key);
    EXPECT_EQ(PlanRecordOrderKey(*second), key);
}

}  // namespace record_order_key_test
