/*
 * Sweeps the base numbers and checks which element tables the member readers and writers serve,
 * and which record fields they use. A test builds a fresh TScopedModel, puts one probe record into
 * the table of the base, calls the access functions with an address from OfsAddress, and compares
 * the result with a list of served bases. The scoped model is also what Model() answers with, so
 * it has to outlive the calls. The expectations repeat the numbers AddProbeRecord stores, so a
 * probe value changed there has to be changed in the tests too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/element_table_visitor.h"
#include "model/access/line_member_ends.h"
#include "model/access/member_access.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Differs on purpose from the record's index, which is 1 in a fresh table, so an ID address taken
// for an index address finds nothing.
constexpr Integer kId = 7;

// One record in the table of a base, every field the readers may look at set
// to a value of its own, so a reader that takes another field shows.
void AddProbeRecord(BuildingModel& m, int base) {
    // The visitor hands over the typed table, and the requires tests pick the fields at compile
    // time, so one lambda fits records with different fields. A name that no record has drops out
    // without an error, so a field renamed in a record must be renamed here too.
    VisitElementTable(m, base, [&](auto& t) {
        int32_t i = t.Append();
        auto r = t[i];
        // Roof faces and bolts are addressed by their face and bolt numbers.
        if constexpr (std::is_same_v<decltype(r), TRoofFaceRec>) r.FaceNo = kId;
        else if constexpr (std::is_same_v<decltype(r), TBoltRec>) r.BoltNo = kId;
        else r.ID = kId;
        if constexpr (requires { r.Width; }) r.Width = 11;
        if constexpr (requires { r.Depth; }) r.Depth = 22;
        // Paired fields get two different values, so a reader that swaps the ends is caught: end 1
        // must answer 32, not 31.
        if constexpr (requires { r.JointNo1; }) {
            r.JointNo1 = 31;
            r.JointNo2 = 32;
        }
        if constexpr (requires { r.Floor; }) r.Floor = 2;
        if constexpr (requires { r.FloorLo; }) {
            r.FloorLo = 2;
            r.FloorHi = 3;
        }
        if constexpr (requires { r.Floor1; }) {
            r.Floor1 = 2;
            r.Floor2 = 3;
        }
        if constexpr (requires { r.Name; }) r.Name.set("N");
        if constexpr (requires { r.Length; }) r.Length = 40;
        if constexpr (requires { r.Z; }) r.Z = 50;
        if constexpr (requires { r.Z1; }) {
            r.Z1 = 51;
            r.Z2 = 52;
        }
        if constexpr (requires { r.Line; }) r.Line = TSegment2D{{1, 2}, {3, 4}};
        if constexpr (requires { r.P1; }) {
            r.P1 = TPoint2D{1, 2};
            r.P2 = TPoint2D{3, 4};
        }
        if constexpr (requires { r.Pos; }) r.Pos = TPoint2D{1, 2};
        t[i] = r;
    });
}

bool In(int base, std::initializer_list<int> bases) {
    return std::find(bases.begin(), bases.end(), base) != bases.end();
}

}  // namespace

// Each reader and writer serves exactly the bases it lists, from the fields
// of that base's record; every other base answers the empty result.
TEST(MemberAccessBases, ReadersServeTheirBasesOnly) {
    for (int base = 0; base < kOfsBaseCount; ++base) {
        if (!IsIdTableBase(base)) continue;
        TScopedModel m;
        AddProbeRecord(*m, base);
        const Integer id = OfsAddress(base, kId);
        // Bases that answer with section, end joint and floor. Name and line have lists of their
        // own below: base 11 has a section but no name, bases 12 and 19 a line but no section.
        const bool member = In(base, {0, 1, 2, 3, 5, 6, 7, 8, 11});

        // Neither a stored value nor the empty answer, so a reader that returns without writing
        // its outputs fails for unserved bases as well.
        Double w = -9, d = -9;
        GetMemberSection(Model(), id, w, d);
        EXPECT_EQ(w, member ? 11 : 0) << base;
        EXPECT_EQ(d, member ? 22 : 0) << base;

        Integer joint = 0;
        GetMemberEndJointNo(Model(), id, 1, joint);
        EXPECT_EQ(joint, member ? 32 : -1) << base;

        Byte floor = 9;
        GetMemberFloor(Model(), id, 1, floor);
        // Bases 0 and 1 answer floor 1 whatever the record holds, as the probe stores only 2 and
        // 3. Bases 6 and 7 span two floors: end 1 gives 3, and end 0, asked below, gives 2. The
        // other members give 2 at both ends.
        const Byte wantFloor = In(base, {0, 1}) ? 1 : In(base, {6, 7}) ? 3 : member ? 2 : 0;
        EXPECT_EQ(+floor, +wantFloor) << base;
        GetMemberFloor(Model(), id, 0, floor);
        EXPECT_EQ(+floor, In(base, {0, 1}) ? 1 : member ? 2 : 0) << base;

        std::string name = "x";
        GetMemberName(Model(), id, name);
        EXPECT_EQ(name, In(base, {0, 1, 2, 3, 5, 6, 7, 8}) ? "N" : "") << base;

        TSegment2D line{{9, 9}, {9, 9}};
        GetMemberLine(Model(), id, line);
        const bool lineBase = In(base, {0, 1, 2, 3, 5, 8, 11, 12, 19});
        // Posts have a single point, so both ends of their line are Pos, and P2.X is 1 where a
        // true line gives 3.
        const bool pointBase = In(base, {6, 7});
        EXPECT_EQ(line.P1.X, lineBase || pointBase ? 1 : 0) << base;
        EXPECT_EQ(line.P2.X, lineBase ? 3 : pointBase ? 1 : 0) << base;
    }
}

TEST(MemberAccessBases, WritersServeTheirBasesOnly) {
    for (int base = 0; base < kOfsBaseCount; ++base) {
        if (!IsIdTableBase(base) || base == kBaseBeamAlias) continue;
        TScopedModel m;
        AddProbeRecord(*m, base);
        // The writers ending in OfIndex take an index address: the 1 is the place of the probe
        // record, not its ID.
        const Integer pos = OfsAddress(base, 1);
        SetMemberEndJointNoOfIndex(Model(), pos, 0, 61);
        SetMemberLengthOfIndex(Model(), pos, 62);
        // A record with a single Z keeps the first offset, 63; one with Z1 and Z2 keeps 63 and 64.
        // An unserved record stays at the probe's 50, or 51 and 52.
        SetMemberHeightOffsetsOfIndex(Model(), pos, 63, 64);
        SetMemberLineOfIndex(Model(), pos, TSegment2D{{5, 6}, {7, 8}});
        VisitElementTable(*m, base, [&](auto& t) {
            auto r = t[1];
            if constexpr (requires { r.JointNo1; }) {
                // 31 is the probe value, so it means the write was passed over. The list has base
                // 10, from which the reader test expects -1: the sets served for reading and for
                // writing are not the same.
                EXPECT_EQ(+r.JointNo1, In(base, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11}) ? 61 : 31) << base;
            }
            if constexpr (requires { r.Length; }) {
                EXPECT_EQ(+r.Length, In(base, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}) ? 62 : 40) << base;
            }
            if constexpr (requires { r.Z; }) {
                EXPECT_EQ(+r.Z, In(base, {0, 1, 2, 5}) ? 63 : 50) << base;
            }
            if constexpr (requires { r.Z1; }) {
                const bool both = In(base, {3, 6, 7, 8});
                EXPECT_EQ(+r.Z1, both ? 63 : 51) << base;
                EXPECT_EQ(+r.Z2, both ? 64 : 52) << base;
            }
            const bool whole = In(base, {0, 1, 2, 3, 5, 8, 11, 12, 19});
            if constexpr (requires { r.Line; }) {
                EXPECT_EQ(+r.Line.P2.Y, whole ? 8 : 4) << base;
            }
            if constexpr (requires { r.P2; }) {
                EXPECT_EQ(+r.P2.Y, whole ? 8 : 4) << base;
            }
            // A post has room for one point of the segment and takes the first: Pos.X becomes 5,
            // not 7.
            if constexpr (requires { r.Pos; }) {
                EXPECT_EQ(+r.Pos.X, In(base, {6, 7}) ? 5 : 1) << base;
            }
        });
    }
}

// The mark and flags readers: mark byte or marked flag bit by record, no
// mark for openings and foundation posts, nothing outside their tables.
TEST(MemberAccessBases, MarkAndFlagsReadersByBase) {
    const std::initializer_list<int> byteMark = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 18, 29, 47};
    const std::initializer_list<int> bitMark = {12, 15, 16, 17, 19, 46};
    // Bases 27 and 28 stand in the flags list but in neither mark list: their flags can be read,
    // yet the mark reader answers 0 even for flags 66.
    const std::initializer_list<int> flagsWord = {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12,
                                                  13, 14, 15, 16, 17, 18, 19, 27, 28, 29, 46, 47};
    struct TCase {
        Byte mark;
        uint32_t flags;
    };
    // The two cases set mark byte and flag bit against each other: mark 1 with 64, where the bit
    // of value 2 is clear, then mark 0 with 66 = 64 + 2, where it is set. A reader that looks at
    // the wrong one gives the opposite answer.
    for (TCase c : {TCase{1, 64}, TCase{0, 66}}) {
        for (int base = 0; base < kOfsBaseCount; ++base) {
            if (!IsIdTableBase(base)) continue;
            TScopedModel m;
            AddProbeRecord(*m, base);
            VisitElementTable(*m, base, [&](auto& t) {
                auto r = t[1];
                if constexpr (requires { r.Mark; }) r.Mark = c.mark;
                if constexpr (requires { r.Flags; }) r.Flags = static_cast<decltype(r.Flags)>(c.flags);
                t[1] = r;
            });
            const Integer pos = OfsAddress(base, 1);
            const Byte want = In(base, byteMark) ? c.mark : In(base, bitMark) ? (c.flags & 2 ? 1 : 0) : 0;
            EXPECT_EQ(+IsElementMarkedOfIndex(Model(), pos), +want) << base << " flags " << c.flags;
            EXPECT_EQ(GetElementFlagsOfIndex(Model(), pos), In(base, flagsWord) ? Integer(c.flags) : 0) << base;
        }
    }
    EXPECT_EQ(+IsElementMarkedOfIndex(Model(), 0), 0);
    EXPECT_EQ(GetElementFlagsOfIndex(Model(), -5), 0);
}

// The mark writers: the mark byte of the tables that take one, else the
// marked flag bit of walls, wall framing and openings; the end marks only on
// the line and post members. Nothing else changes.
TEST(MemberAccessBases, MarkWritersByBase) {
    const std::initializer_list<int> byteMark = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 28, 47};
    const std::initializer_list<int> bitMark = {12, 19, 27};
    const std::initializer_list<int> endMark = {0, 1, 2, 3, 5, 6, 7, 8, 11, 12, 13};
    for (int base = 0; base < kOfsBaseCount; ++base) {
        if (!IsIdTableBase(base)) continue;
        TScopedModel m;
        AddProbeRecord(*m, base);
        const Integer pos = OfsAddress(base, 1);
        MarkElementOfIndexNoRedraw(Model(), pos, 1);
        // The end mark goes by ID and the element mark above by index, but both name the probe
        // record. Neither may undo the other: for base 12 the flags word must end with the marked
        // bit and the bit of value 4 both set.
        SetMemberEndMarkNoRedraw(Model(), 1, OfsAddress(base, kId), 0);
        VisitElementTable(*m, base, [&](auto& t) {
            auto r = t[1];
            if constexpr (requires { r.Mark; }) {
                EXPECT_EQ(+r.Mark, In(base, byteMark) ? 1 : 0) << base;
            }
            if constexpr (requires { r.Flags; }) {
                // Base 19 expects the marked bit without the end bit; base 11 expects the end bit
                // alone, as its mark goes into the Mark byte.
                EXPECT_EQ((r.Flags & kFlagMarked) != 0, In(base, bitMark)) << base;
                EXPECT_EQ((r.Flags & 4u) != 0, In(base, endMark)) << base;
            }
        });
    }
    TScopedModel m;
    m->Rooms.Append();
    MarkElementOfIndexNoRedraw(Model(), OfsAddress(kBaseRoom, 1), 1);
    EXPECT_EQ(+m->Rooms[1].Mark, 1);
}

// The flag bit writers serve every table and list but dummy members, wall
// grooves, foundation posts, roof lines, canopies and inclined ceilings.
TEST(MemberAccessBases, FlagBitWritersByBase) {
    const std::initializer_list<int> unserved = {15, 16, 28, 29, 42, 46};
    const Cardinal bit = 1u << 5;
    for (int base = 0; base < kOfsBaseCount; ++base) {
        TScopedModel m;
        auto add = [&](auto& l) {
            using T = std::remove_cvref_t<decltype(l.GetItem(0))>;
            // A list takes its items by value or by pointer; the test picks the Add that compiles.
            if constexpr (requires { l.Add(T{}); })
                l.Add(T{});
            else
                l.Add(std::make_unique<T>());
        };
        AddProbeRecord(*m, base);
        // The || stops at the first container that serves the base. A table base has its probe
        // record already; otherwise the visitor adds one item to the element list or, failing
        // that, to the adjust list. A base with none of the three is passed over.
        bool any = IsIdTableBase(base) || VisitElementList(*m, base, add) || VisitAdjustList(*m, base, add);
        if (!any) continue;
        // Reads the stored word anew at each call. Tables count from 1 and lists from 0, so t[1]
        // and GetItem(0) are both the record that OfsAddress(base, 1) names. An item without Flags
        // leaves f at 0.
        auto flags = [&] {
            Cardinal f = 0;
            VisitElementTable(*m, base, [&](auto& t) { f = t[1].Flags; });
            auto item = [&](auto& l) {
                if constexpr (requires { l.GetItem(0).Flags; }) f = static_cast<Cardinal>(l.GetItem(0).Flags);
            };
            VisitElementList(*m, base, item);
            VisitAdjustList(*m, base, item);
            return f & bit;
        };
        const Integer pos = OfsAddress(base, 1);
        SetMemberFlagBitOfIndex(Model(), pos, 5);
        EXPECT_EQ(flags(), In(base, unserved) ? 0u : bit) << base;
        SetMemberFlagBitOfIndex(Model(), pos, 32);  // beyond the word: nothing
        ClearMemberFlagBitOfIndex(Model(), pos, 5);
        EXPECT_EQ(flags(), 0u) << base;
    }
}

// The end view of the line members: read from each record's own fields and
// written back to them; other tables have none.
TEST(MemberAccessBases, LineMemberEndsByBase) {
    const std::initializer_list<int> served = {0, 1, 2, 3, 8, 13};
    // These bases keep an offset for each end. The other served ones hold a single Z, which the
    // view shows at both ends as 50 and 50.
    const std::initializer_list<int> twoOffsets = {3, 8, 13};
    for (int base = 0; base < kOfsBaseCount; ++base) {
        if (!IsIdTableBase(base)) continue;
        TScopedModel m;
        AddProbeRecord(*m, base);
        const Integer pos = OfsAddress(base, 1);
        TLineMemberEnds e;
        const bool ok = ReadLineMemberEnds(Model(), pos, e);
        EXPECT_EQ(ok, In(base, served)) << base;
        if (!ok) {
            EXPECT_EQ(e.Base, -1) << base;
            continue;
        }
        const bool two = In(base, twoOffsets);
        EXPECT_EQ(e.Base, base);
        EXPECT_EQ(+e.P[0].X, 1) << base;
        EXPECT_EQ(+e.P[1].Y, 4) << base;
        EXPECT_EQ(e.Joint[0], 31) << base;
        EXPECT_EQ(e.Joint[1], 32) << base;
        EXPECT_EQ(e.Width, 11) << base;
        EXPECT_EQ(e.Depth, 22) << base;
        EXPECT_EQ(e.Length, 40) << base;
        EXPECT_EQ(e.PerEndHeight, two) << base;
        EXPECT_EQ(e.Z[0], two ? 51 : 50) << base;
        EXPECT_EQ(e.Z[1], two ? 52 : 50) << base;
        EXPECT_EQ(+e.Floor, In(base, {0, 1}) ? 1 : 2) << base;
        // The Has fields tell which optional pairs the record can store. The sets overlap without
        // matching: base 2 has Int and Real, base 3 only Int, bases 0 and 1 only Real, bases 8 and
        // 13 neither.
        EXPECT_EQ(e.HasSecondLine, In(base, {0, 1, 2, 3})) << base;
        EXPECT_EQ(e.HasEndCode, In(base, {0, 1, 2, 3})) << base;
        EXPECT_EQ(e.HasFlagSet, In(base, {0, 1, 2, 3})) << base;
        EXPECT_EQ(e.HasMarker, In(base, {0, 1, 2, 3})) << base;
        EXPECT_EQ(e.HasInt, In(base, {2, 3})) << base;
        EXPECT_EQ(e.HasReal, In(base, {0, 1, 2})) << base;
        EXPECT_EQ(e.HasSecondHeight, base == 3) << base;

        // Starts from the view just read, so Base, Floor and the Has fields stay as they were.
        TLineMemberEnds w = e;
        w.P = {TPoint2D{5, 6}, TPoint2D{7, 8}};
        w.Q = {TPoint2D{15, 16}, TPoint2D{17, 18}};
        w.Joint = {41, 42};
        w.EndCode = {3, 4};
        w.FlagSet = {5, 6};
        w.Int = {7, 8};
        w.Real = {1.5, 2.5};
        w.Marker = {9, 10};
        w.Z = {61, 62};
        w.Z2 = {63, 64};
        w.Flags = 99;
        w.Width = 12;
        w.Depth = 23;
        w.Length = 45;
        w.HeightCode = 77;
        // The last argument names the end whose height goes into a record with one offset. With Z
        // = {61, 62} and end 1 such a record stores 62 and shows it at both ends; a record with
        // two offsets stores both.
        WriteLineMemberEnds(Model(), pos, w, 1);
        // A new view, so its values come from the record and not from w. Pairs the record has no
        // room for read back as 0, although w carried values for them.
        TLineMemberEnds r;
        ASSERT_TRUE(ReadLineMemberEnds(Model(), pos, r)) << base;
        EXPECT_EQ(+r.P[0].X, 5) << base;
        EXPECT_EQ(+r.P[1].Y, 8) << base;
        EXPECT_EQ(+r.Q[1].X, e.HasSecondLine ? 17 : 0) << base;
        EXPECT_EQ(r.Joint[1], 42) << base;
        EXPECT_EQ(r.EndCode[1], e.HasEndCode ? 4 : 0) << base;
        EXPECT_EQ(r.FlagSet[1], e.HasFlagSet ? 6u : 0u) << base;
        EXPECT_EQ(r.Int[1], e.HasInt ? 8u : 0u) << base;
        EXPECT_EQ(r.Real[1], e.HasReal ? 2.5 : 0) << base;
        EXPECT_EQ(+r.Marker[1], e.HasMarker ? 10 : 0) << base;
        EXPECT_EQ(r.Z[0], two ? 61 : 62) << base;  // one offset: the end asked for
        EXPECT_EQ(r.Z[1], 62) << base;
        EXPECT_EQ(r.Z2[1], e.HasSecondHeight ? 64 : 0) << base;
        EXPECT_EQ(r.Flags, 99u) << base;
        EXPECT_EQ(r.Width, 12) << base;
        EXPECT_EQ(r.Depth, 23) << base;
        EXPECT_EQ(r.Length, 45) << base;
        EXPECT_EQ(r.HeightCode, 77) << base;
        EXPECT_EQ(+r.Floor, +e.Floor) << base;
    }
}

// Heights of the level members (one offset, top minus depth below) and of
// posts and walls (head at the upper storey, foot at the lower one).
TEST(MemberAccessBases, HeightsOfLevelMembersAndPosts) {
    // Worked from the level heights and the probe values. Sill: 50000 + Z 50 = 50050, less depth
    // 22 = 50028. Beam on floor 2: 330000 + 50 = 330050. Column head on floor 3: 610000 + Z2 52 =
    // 610052; foot on floor 2: 330000 + Z1 51 = 330051.
    const struct {
        int base;
        Double first, second;  // mode 0
    } cases[] = {{kBaseSill, 50050, 50028},          {kBaseSleeper, 50050, 50028},  {kBaseBeam, 330050, 330028},
                 {kBaseJoist, 330050, 330028},       {kBaseJoistLedger, 330050, 330028},
                 {kBaseColumn, 610052, 330051},      {kBaseTuka, 610052, 330051},   {kBaseWall, 610052, 330051}};
    for (const auto& c : cases) {
        TScopedModel m;
        m->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        AddProbeRecord(*m, c.base);
        const bool post = In(c.base, {kBaseColumn, kBaseTuka, kBaseWall});
        for (Byte mode : {0, 1, 2}) {
            Double first = -1, second = -1;
            GetMemberHeightsOfIndex(Model(), OfsAddress(c.base, 1), mode, first, second);
            EXPECT_EQ(first, c.first) << c.base << " mode " << +mode;
            // Mode 2 gives the top of a level member twice, without the depth. Posts and walls
            // answer head and foot in all three modes.
            EXPECT_EQ(second, mode == 2 && !post ? c.first : c.second) << c.base << " mode " << +mode;
        }
    }
}
