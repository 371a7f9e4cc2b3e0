/*
 * Checks that deletion removes just the marked records and keeps the rest in order, and that marks
 * can be set and cleared without disturbing other flags. Depending on the table, a mark is a byte,
 * a bit in Flags or a status byte, so the tests set the different kinds and look at what is left.
 * Marks go onto the model first; a DeleteMarked call then packs the table and reports whether
 * anything went, while a clearing call drops the marks and keeps the records. Table records count
 * from 1, items of the object lists from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/access/member_access.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/marked_deletion.h"
#include "model/picking/selection_marks.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_table_list.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/strip_plates.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// Collects the IDs in table order, so a comparison checks both which records survive and their
// sequence. The unary plus hands push_back a plain value instead of binding its reference to the
// record's field.
template <class T, class P>
std::vector<Integer> Ids(const TRecordTable<T, P>& t) {
    std::vector<Integer> v;
    for (int32_t i = 1; i <= t.Count(); ++i) v.push_back(+t[i].ID);
    return v;
}

// One run over five dampers with IDs 1 to 5, where marks[0] belongs to ID 1. kept holds the
// surviving IDs in their old order.
struct TDeleteCase {
    const char* what;
    std::vector<Byte> marks;  // mark byte of dampers 1..5
    bool changed;
    std::vector<Integer> kept;
};

// A mark byte deletes only when it is exactly 1: with 2, 3, 1, 0, 255 just ID 3 goes, although
// four of the bytes are non-zero.
TEST(MarkedDeletion, MarkBytePackingKeepsOrder) {
    const TDeleteCase cases[] = {
        {"nothing marked", {0, 0, 0, 0, 0}, false, {1, 2, 3, 4, 5}},
        {"first and last", {1, 0, 0, 0, 1}, true, {2, 3, 4}},
        {"only value 1 deletes", {2, 3, 1, 0, 255}, true, {1, 2, 4, 5}},
        {"all", {1, 1, 1, 1, 1}, true, {}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        for (Integer id = 1; id <= 5; ++id) {
            const int32_t k = m->Dampers.Append();
            m->Dampers[k].ID = id;
            m->Dampers[k].Mark = c.marks[static_cast<size_t>(id - 1)];
        }
        // Read after the appends, which may enlarge the table, and before the delete.
        const int32_t capBefore = m->Dampers.Capacity();
        EXPECT_EQ(DeleteMarked_Dampers(Model()), c.changed) << c.what;
        EXPECT_EQ(Ids(m->Dampers), c.kept) << c.what;
        // A delete that removed something trims the capacity to the new count: 3 after two of five
        // went, 0 after all went. With nothing marked the capacity stays as it was.
        EXPECT_EQ(+m->Dampers.Capacity(), c.changed ? static_cast<int32_t>(c.kept.size()) : capBefore) << c.what;
    }
}

TEST(MarkedDeletion, FlagTablesUseBitTwoAndKeepOtherBits) {
    TScopedModel m;
    // Records 2 and 4 carry the selection mark; 1 and 3 have only other bits, which must neither
    // delete them nor get lost.
    const Cardinal flags[] = {kFlagDisplayed, kFlagMarked | kFlagDisplayed, 1 | 4, kFlagMarked};
    for (int i = 0; i < 4; ++i) {
        const int32_t k = m->Canopies.Append();
        m->Canopies[k].ID = i + 1;
        m->Canopies[k].Flags = flags[i];
        m->Walls[m->Walls.Append()].Flags = flags[i];
    }
    // Walls and canopies hold the same flags, but only the walls are cleared here. The canopies'
    // marks must survive for the delete below.
    ClearSelect_Walls(Model());
    EXPECT_EQ(+m->Walls[2].Flags, kFlagDisplayed);
    EXPECT_EQ(+m->Walls[3].Flags, Cardinal(1 | 4));
    EXPECT_EQ(+m->Walls[4].Flags, 0u);
    EXPECT_TRUE(DeleteMarked_Canopies(Model()));
    EXPECT_EQ(Ids(m->Canopies), (std::vector<Integer>{1, 3}));
    EXPECT_FALSE(DeleteMarked_Canopies(Model()));

    // Annotations go by their delete byte, not by the selection bit.
    for (int i = 0; i < 3; ++i) {
        // Attr5 serves as a label to recognise the records by. Record 1 has the selection bit and
        // record 2 the mark byte, so only label 2 may go.
        const int32_t k = m->Annotations.Append();
        m->Annotations[k].Attr5 = i + 1;
        m->Annotations[k].Flags = i == 0 ? kFlagMarked : 0;
        m->Annotations[k].Mark = i == 1 ? 1 : 0;
    }
    EXPECT_TRUE(DeleteMarked_Annotations(Model()));
    ASSERT_EQ(m->Annotations.Count(), 2);
    EXPECT_EQ(+m->Annotations[1].Attr5, 1);
    EXPECT_EQ(+m->Annotations[2].Attr5, 3);
    // Clearing has to cover both kinds of mark: the byte on record 2 and the bit on record 1,
    // whose displayed bit stays.
    m->Annotations[2].Mark = 1;
    m->Annotations[1].Flags = kFlagMarked | kFlagDisplayed;
    ClearSelect_Annotations(Model());
    EXPECT_EQ(+m->Annotations[2].Mark, 0);
    EXPECT_EQ(+m->Annotations[1].Flags, kFlagDisplayed);
}

// Deleting an info record takes along the braces whose InfoID names it. Info 20 goes with braces 2
// and 4. Brace 3 belongs to info 30 and was marked beforehand; it must not be swept along, and it
// loses that mark.
TEST(MarkedDeletion, ThroughBraceInfoTakesOnlyItsOwnBraces) {
    TScopedModel m;
    for (Integer id : {10, 20, 30}) {
        const int32_t k = m->NukiInfo.Append();
        m->NukiInfo[k].ID = id;
        m->NukiInfo[k].Flags = id == 20 ? kFlagMarked : 0;
    }
    // Braces: owner, and whether the caller had marked it beforehand.
    const struct {
        Integer owner;
        bool marked;
    } braces[] = {{10, false}, {20, false}, {30, true}, {20, false}};
    Integer id = 1;
    for (const auto& b : braces) {
        const int32_t k = m->Nuki.Append();
        m->Nuki[k].ID = id++;
        m->Nuki[k].InfoID = b.owner;
        m->Nuki[k].Flags = b.marked ? kFlagMarked : 0;
    }
    EXPECT_TRUE(DeleteMarked_NukiInfo(Model()));
    EXPECT_EQ(Ids(m->NukiInfo), (std::vector<Integer>{10, 30}));
    EXPECT_EQ(Ids(m->Nuki), (std::vector<Integer>{1, 3}));
    EXPECT_TRUE((m->Nuki[2].Flags & kFlagMarked) == 0);  // the old mark is gone, the brace kept
    EXPECT_FALSE(DeleteMarked_NukiInfo(Model()));
    // Marking by owner and then deleting the braces is a separate route: it picks brace 3 of info
    // 30 and leaves brace 1.
    MarkNukiOfInfo(Model(), 30);
    EXPECT_TRUE(DeleteMarked_Nuki(Model()));
    EXPECT_EQ(Ids(m->Nuki), (std::vector<Integer>{1}));
}

// Mode 0 compares the number with HostID, mode 1 with the two column references. Hold-down 4 is
// hosted by the column itself, so for the column's number it goes in mode 0 and stays in mode 1,
// while 2 and 3 do the opposite.
TEST(MarkedDeletion, HoldDownsByHostOrColumn) {
    const Integer beam = 2000001, column = 6000003;
    // Host, first column, second column of hold-downs 1..4.
    const Integer refs[4][3] = {{beam, 0, 0}, {beam, column, 0}, {0, 0, column}, {column, 0, 0}};
    const struct {
        const char* what;
        Byte mode;
        Integer ofsId;
        std::vector<Integer> kept;
    } cases[] = {
        {"host mode", 0, beam, {3, 4}},
        {"column mode: either column reference", 1, column, {1, 4}},
        {"host mode with the column: only as host", 0, column, {1, 2, 3}},
        {"nobody", 1, 6000009, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // Marking followed by a delete must end the same way as the direct delete. Each pass
        // builds its own model, because the one before has lost records.
        for (bool viaMarks : {false, true}) {
            TScopedModel m;
            for (Integer i = 0; i < 4; ++i) {
                const int32_t k = m->HoldDowns.Append();
                m->HoldDowns[k].ID = i + 1;
                m->HoldDowns[k].HostID = refs[i][0];
                m->HoldDowns[k].UpperColumnID = refs[i][1];
                m->HoldDowns[k].LowerColumnID = refs[i][2];
            }
            bool changed;
            if (viaMarks) {
                MarkHoldDownsOf(Model(), c.mode, c.ofsId);
                changed = DeleteMarked_HoldDowns(Model());
            } else {
                changed = DeleteHoldDownsOf(Model(), c.mode, c.ofsId);
            }
            EXPECT_EQ(changed, c.kept.size() != 4) << c.what << viaMarks;
            EXPECT_EQ(Ids(m->HoldDowns), c.kept) << c.what << viaMarks;
        }
    }
    TScopedModel m;
    m->HoldDowns.Append();
    // With a single record the pair 1, 2 is refused; the pair 1, 1 then removes the record and
    // brings the capacity down to 0 as well.
    EXPECT_THROW(DeleteHoldDownAt(Model(), 1, 2, true), ERangeError);
    DeleteHoldDownAt(Model(), 1, 1, true);
    EXPECT_EQ(+m->HoldDowns.Count(), 0);
    EXPECT_EQ(+m->HoldDowns.Capacity(), 0);
}

TEST(SelectionMarks, WallFramingByKind) {
    TScopedModel m;
    // Wall, opening, kind of framing records 1..5.
    const Integer rows[5][3] = {{1, 7, 1}, {1, 8, 1}, {2, 7, 1}, {1, 7, 4}, {2, 7, 4}};
    for (const auto& r : rows) {
        const int32_t k = m->Hagara.Append();
        m->Hagara[k].WallID = r[0];
        m->Hagara[k].OpeningID = r[1];
        m->Hagara[k].FrameKind = static_cast<Byte>(r[2]);
    }
    // Holds m by reference and reads the table anew at each call, so it shows the marks as they
    // stand after the latest step.
    auto marked = [&m] {
        std::vector<int> v;
        for (int32_t i = 1; i <= m->Hagara.Count(); ++i)
            if (m->Hagara[i].Flags & kFlagMarked) v.push_back(i);
        return v;
    };
    MarkWallFramingByKind(Model(), 1, 7, 1, true);  // kind 1 by opening
    EXPECT_EQ(marked(), (std::vector<int>{1, 3}));
    // Record 3, marked by the call before, drops out because the last argument true clears the
    // earlier marks first.
    MarkWallFramingByKind(Model(), 1, 0, 1, true);  // no opening: by wall
    EXPECT_EQ(marked(), (std::vector<int>{1, 2}));
    // With false the earlier marks 1 and 2 stay and record 4 joins them. Record 5 has the same
    // opening and kind but belongs to wall 2.
    MarkWallFramingByKind(Model(), 1, 7, 4, false);  // kind 4 ignores the opening
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 4}));
    // No record has wall 9, yet the old marks go: the clearing does not depend on finding a match.
    MarkWallFramingByKind(Model(), 9, 0, 4, true);
    EXPECT_TRUE(marked().empty());
}

// The fixture's arrays count from 0 and the tables from 1, so Col[4] is column 5 and Beam[1] is
// beam 2. A joist, or a column number with no record behind it, is passed over without an
// exception.
TEST(SelectionMarks, FrameMemberResolvesSillBeamColumnOnly) {
    TTwoBayModel f;
    MarkFrameMember(Model(), f.Col[4]);
    MarkFrameMember(Model(), f.Beam[1]);
    MarkFrameMember(Model(), f.Sill);
    MarkFrameMember(Model(), f.Joist);                         // not a frame member
    MarkFrameMember(Model(), OfsBaseValue(kBaseColumn) + 99);  // no such column
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(+f.M->Columns[i].Mark, i == 5 ? 1 : 0) << i;
    EXPECT_EQ(+f.M->Beams[1].Mark, 0);
    EXPECT_EQ(+f.M->Beams[2].Mark, 1);
    EXPECT_EQ(+f.M->Sills[1].Mark, 1);
    EXPECT_EQ(+f.M->Joists[1].Mark, 0);
    ClearSelect_Columns(Model());
    EXPECT_EQ(+f.M->Columns[5].Mark, 0);
    f.M->Floors.Append();
    // A mark byte other than 1 has to be cleared too.
    f.M->Floors[1].Mark = 3;
    ClearSelect_Floors(Model());
    EXPECT_EQ(+f.M->Floors[1].Mark, 0);
}

// A record marked as a delete or change command marks it: its mark byte, the
// selection bit of its flags where it has none, the status byte of the grid
// axes.
template <class R>
void MarkAsPicked(R& r) {
    // The first field that exists decides, at compile time: a record with both Mark and Flags gets
    // only its Mark set, and a record with none of the three stays as it is.
    if constexpr (requires { r.Mark; }) r.Mark = 1;
    else if constexpr (requires { r.Status; }) r.Status = 1;
    else if constexpr (requires { r.Flags; }) r.Flags = r.Flags | kFlagMarked;
}
template <class R>
bool LeftMarked(const R& r) {
    // Looks for the fields in the same order as MarkAsPicked. In another order it could test a
    // field that was never set and miss a mark that is still there.
    if constexpr (requires { r.Mark; }) return r.Mark != 0;
    else if constexpr (requires { r.Status; }) return r.Status != 0;
    else if constexpr (requires { r.Flags; }) return (r.Flags & kFlagMarked) != 0;
    else return false;  // a table with no mark
}

// Every table of the model's table list, the object lists the plan's delete
// commands mark, and the strip plates: one marked record each, and none left
// marked once the marks are cleared (a cancelled pick is no pick of the
// next command).
TEST(MarkedDeletion, ClearingEverySelectionMarkLeavesNoTableMarked) {
    TScopedModel m;
    int tables = 0;
    // The tables have different record types, hence the generic lambda. The record appended here
    // is the one read back as t[1] after the clearing.
    ForEachModelTable(*m, [&](auto& t) {
        ++tables;
        MarkAsPicked(t[t.Append()]);
    });
    // Fails when the number of visited tables and the constant no longer agree.
    EXPECT_EQ(tables, cModelTableCount);
    auto& lists = m->Lists;
    // GetItem(0) inside decltype is not evaluated, it only supplies the item type, so the list may
    // still be empty. The new item is handed over in a unique_ptr.
    auto markOne = [](auto& List) {
        List.Add(std::make_unique<std::remove_cvref_t<decltype(List.GetItem(0))>>());
        List.GetItem(0).Flags |= kFlagMarked;
    };
    markOne(lists.AdjstPos), markOne(lists.AdjstLine), markOne(lists.AdjstFace), markOne(lists.InclineCeilling);
    markOne(lists.DXFData), markOne(lists.DanNet), markOne(lists.Gohan), markOne(lists.HojoData);
    markOne(lists.Kiso), markOne(lists.FlplBeamLoad), markOne(lists.KouzouBlockLine), markOne(lists.KouzouBlock);
    markOne(lists.TsuukiSo), markOne(lists.Nktn);
    // Dimensions are marked by a byte instead of a flag bit, so markOne does not fit them.
    TList_Dimensions& dims = *m->CoreLists.Dimensions;
    dims.Add(TDimensionInit{});
    dims.GetItem(0)->Mark = 1;
    const std::array<Integer, 3> masters{1, 0, 0};
    const std::array<Double, 3> heights{};
    const std::array<Byte, 3> bytes{};
    m->Tanzaku.Add(2000001, 1, 2000002, 0, 1, masters, heights, bytes, bytes);
    m->Tanzaku.GetItem(0).SetMark();
    // Temporary grid points and floor spacers carry both marks.
    m->TempGrids[1].Flags = kFlagMarked;
    m->FloorSpacers[1].Flags = kFlagMarked;
    // A beam and a sill whose ends the joints' bulk change picked; the
    // beam's other flags stay.
    const Cardinal ends = (1u << kStartEndMarkBit) | (1u << kEndEndMarkBit);
    // Flags is assigned as a whole: the beam gets the displayed bit and both end bits, the sill
    // only the second end bit.
    m->Beams[1].ID = 7;
    m->Beams[1].Flags = kFlagDisplayed | ends;
    m->Sills[1].ID = 8;
    m->Sills[1].Flags = 1u << kEndEndMarkBit;

    ClearEverySelectionMark(Model());

    // Numbers the tables in visiting order, so that a failure message can tell which one kept its
    // mark.
    int table = 0;
    ForEachModelTable(*m, [&](auto& t) {
        ++table;
        EXPECT_FALSE(LeftMarked(t[1])) << "table " << table << " of the model's table list";
    });
    EXPECT_EQ(m->TempGrids[1].Flags & kFlagMarked, 0u);
    EXPECT_EQ(m->FloorSpacers[1].Flags & kFlagMarked, 0u);
    auto leftMarked = [](const auto& List) { return (List.GetItem(0).Flags & kFlagMarked) != 0; };
    EXPECT_FALSE(leftMarked(lists.AdjstPos)) << "荷重加減(点)";
    EXPECT_FALSE(leftMarked(lists.AdjstLine)) << "荷重加減(線)";
    EXPECT_FALSE(leftMarked(lists.AdjstFace)) << "荷重加減(面)";
    EXPECT_FALSE(leftMarked(lists.InclineCeilling)) << "勾配天井";
    EXPECT_FALSE(leftMarked(lists.DXFData));
    EXPECT_FALSE(leftMarked(lists.DanNet));
    EXPECT_FALSE(leftMarked(lists.Gohan));
    EXPECT_FALSE(leftMarked(lists.HojoData));
    EXPECT_FALSE(leftMarked(lists.Kiso));
    EXPECT_FALSE(leftMarked(lists.FlplBeamLoad));
    EXPECT_FALSE(leftMarked(lists.KouzouBlockLine));
    EXPECT_FALSE(leftMarked(lists.KouzouBlock));
    EXPECT_FALSE(leftMarked(lists.TsuukiSo));
    EXPECT_FALSE(leftMarked(lists.Nktn)) << "軒裏天井";
    EXPECT_EQ(dims.GetItem(0)->Mark, 0) << "寸法";
    EXPECT_FALSE(m->Tanzaku.GetItem(0).IsMarked()) << "短冊金物";
    // The beam's flags are compared as a whole, so the end bits must go and the displayed bit must
    // stay. For the sill only the end bits are looked at.
    EXPECT_EQ(+m->Beams[1].Flags, kFlagDisplayed) << "梁の端";
    EXPECT_EQ(m->Sills[1].Flags & ends, 0u) << "土台の端";
}

}  // namespace
