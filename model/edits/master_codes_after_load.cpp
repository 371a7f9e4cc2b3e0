/*
 * Brings the grade and size codes stored in the timber records back in line with the current
 * master set. For each table a set of byte offsets tells where the codes and sizes lie, and a
 * function gives the category of a record. ResolveRecord reads the codes out, has
 * ResolveMemberMasterCodes correct them and writes them back, while the sizes themselves are not
 * changed. Brace codes are then copied to the wall the brace belongs to, so a brace has to be
 * resolved before its wall is written.
 */
#include "model/edits/master_codes_after_load.h"

#include <cstring>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

// Fields by byte offset, as the record layouts give them.
template <class R, class V>
V Field(const R& rec, size_t off) {
    // Catches a field that runs past the record, but not a wrong offset inside it, so the offset
    // tables below must follow any change of a record layout. memcpy is used because offsets such
    // as 31 or 53 are not aligned for the type read.
    if (off + sizeof(V) > sizeof(R)) throw EAssertionFailed("field outside the record");
    V v;
    std::memcpy(&v, reinterpret_cast<const char*>(&rec) + off, sizeof(V));
    return v;
}
template <class R, class V>
void SetField(R& rec, size_t off, V v) {
    if (off + sizeof(V) > sizeof(R)) throw EAssertionFailed("field outside the record");
    std::memcpy(reinterpret_cast<char*>(&rec) + off, &v, sizeof(V));
}

// The first four are offsets of Integer codes, the last three of the Double sizes they belong to.
// The braced lists below fill them in this order: in {18, 22, 26, 14, 137, 145, 153} the third
// code is at 14 and its size at 153.
struct TCodeOffsets {
    size_t grade, width, depth;
    int third;  // -1: the table has no third size
    size_t w, d;
    int t;
};

// Resolves one record in place; returns nothing, the codes stay in the record.
template <class R>
void ResolveRecord(R& rec, Integer category, const TCodeOffsets& o) {
    // Works on local copies, since a reference to an unaligned field cannot be handed on. They are
    // written back whether or not they changed.
    Integer g = Field<R, Integer>(rec, o.grade);
    Integer wc = Field<R, Integer>(rec, o.width);
    Integer dc = Field<R, Integer>(rec, o.depth);
    Integer tc = o.third >= 0 ? Field<R, Integer>(rec, size_t(o.third)) : 0;
    // Without a third size, -1 matches no row and the placeholder code 0 is not written back.
    Double t = o.t >= 0 ? Field<R, Double>(rec, size_t(o.t)) : -1.0;
    ResolveMemberMasterCodes(category, g, wc, dc, tc, Field<R, Double>(rec, o.w), Field<R, Double>(rec, o.d), t);
    SetField(rec, o.grade, g);
    SetField(rec, o.width, wc);
    SetField(rec, o.depth, dc);
    if (o.third >= 0) SetField(rec, size_t(o.third), tc);
}

template <class Table, class Cat>
void ResolveTable(Table& t, const TCodeOffsets& o, Cat&& category) {
    for (int32_t i = 1; i <= t.Count(); ++i) ResolveRecord(t[i], category(t[i]), o);
}

// Sizes are compared as text, so two values that format alike count as equal. The first matching
// row wins, and without a match the code stays as it was.
void ResolveCode(const TMastSheet& sheet, Integer category, Integer& code, Double size) {
    TStringList rows;
    sheet.FillStrings(category, rows, 0);
    std::string text = Inner100ToStr(size);
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Strings(i) == text) {
            // The list carries the row's master code in the object slot beside its text.
            code = static_cast<Integer>(rows.Objects(i));
            return;
        }
}

// The result selects the usage column of the master sheets. A frame kind not named here takes 18.
Integer HagaraCategory(Byte kind) {
    switch (kind) {
        case kFrameMadoMagusa: return 22;
        case kFrameMadodai: return 23;
        case kFrameHodate: return 24;
        case kFrameMabashiraUke:
        case kFrameMabashiraUke2: return 29;
        case kFrameAtamaTsunagi: return 30;
        case kFrameSujikai: return 21;
        case kFrameIrisumiChosei: return 35;
        default: return 18;
    }
}

Integer RosuCategory(Byte kind) {
    switch (kind) {
        case kKindMoya: return 9;
        case kKindSumigi: return 10;
        case kKindTanigi: return 11;
        case kKindNoboriBari: return 12;
        case kKindKorobidome: return 15;
        case kKindTaruTsunagi: return 16;
        default: return 8;
    }
}

}  // namespace

void ResolveMemberMasterCodes(Integer Category, Integer& Grade, Integer& WidthCode, Integer& DepthCode,
                              Integer& ThirdCode, Double Width, Double Depth, Double Third) {
    if (!gMastSet) return;
    const TMastSet& set = *gMastSet;
    // Category -1 (an unknown member) has no usage column: nothing is usable.
    if (Category < 0 || Category >= TMastRec::cUsages) return;

    // A grade the master no longer allows for this kind of member takes the
    // first one it allows. A code no row carries at all is kept: the commands
    // that read it name the member, where the first row would be taken without
    // a word.
    TStringList grades;
    set.GetSheet(0).FillStrings(Category, grades, 0);
    bool usable = false;
    for (int i = 0; i < grades.Count(); ++i)
        if (grades.Objects(i) == Grade) usable = true;
    // Say the category allows grades 3 and 5. Grade 5 stays; grade 7, found in the sheet but not
    // allowed, becomes 3; grade 99, found in no row, stays 99.
    const bool known = set.GetSheet(0).IndexOfCode(Grade) >= 0;
    if (!usable && known && grades.Count() > 0) Grade = static_cast<Integer>(grades.Objects(0));

    // The size codes are resolved independently of the grade, each from its own sheet: 1 for
    // width, 2 for depth, 3 for the third size.
    ResolveCode(set.GetSheet(1), Category, WidthCode, Width);
    ResolveCode(set.GetSheet(2), Category, DepthCode, Depth);
    ResolveCode(set.GetSheet(3), Category, ThirdCode, Third);
}

void RefreshAllMemberMasterCodes(BuildingModel& m) {
    if (!gMastSet) return;
    const TCodeOffsets c31{31, 35, 39, -1, 52, 60, -1};

    // A column's category is looked up per record through its member ID, where the tables below
    // use a constant or a field of the record.
    ResolveTable(m.Columns, c31,
                 [&m](const TColmRec& r) { return GetMemberCategory(m, OfsBaseValue(kBaseColumn) + r.ID); });
    ResolveTable(m.Beams, {31, 35, 39, -1, 53, 61, -1}, [](const TBeamRec&) { return 1; });
    ResolveTable(m.Sills, {30, 34, 38, -1, 50, 58, -1}, [](const TSillRec&) { return 2; });
    ResolveTable(m.Sleepers, {30, 34, 38, -1, 50, 58, -1}, [](const TSillRec&) { return 3; });
    ResolveTable(m.Joists, {35, 39, 43, -1, 56, 64, -1}, [](const TJoistRec& r) {
        Byte t = r.JoistType;
        return t == 3 ? 28 : t == 4 ? 38 : 4;
    });
    ResolveTable(m.JoistLedgers, c31, [](const TJoistLedgerRec&) { return 5; });
    // Floors have a third size, and its code lies at 14, before the grade.
    ResolveTable(m.Floors, {18, 22, 26, 14, 137, 145, 153}, [](const TFlplRec&) { return 25; });

    const TCodeOffsets hagara{53, 57, 61, -1, 73, 81, -1};
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec& h = m.Hagara[i];
        Byte kind = h.FrameKind;
        // Resolved before the copy to the wall below, which would otherwise receive the old codes.
        ResolveRecord(h, HagaraCategory(kind), hagara);
        if (kind != kFrameSujikai) continue;
        Integer wallId = h.WallID;
        for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
            TWallRec& wall = m.Walls[w];
            // The first wall with the ID takes the codes. A brace whose wall is not found changes
            // no wall, and of two braces naming one wall the later record wins.
            if (wall.ID != wallId) continue;
            wall.MatCode1 = h.MatCode1;
            wall.MatCode2 = h.MatCode2;
            wall.MatCode3 = h.MatCode3;
            break;
        }
    }

    ResolveTable(m.Tuka, {31, 35, 39, -1, 51, 59, -1}, [](const TTukaRec&) { return 7; });
    ResolveTable(m.Rosu, {32, 36, 40, -1, 52, 60, -1}, [](const TRosuRec& r) { return RosuCategory(r.Kind); });
    ResolveTable(m.Taru, {33, 37, 41, -1, 55, 63, -1}, [](const TTaruRec&) { return 13; });
    ResolveTable(m.RoofBoards, {33, 37, 41, -1, 55, 63, -1},
                 [](const TRoofBoardRec& r) { return r.Kind == kKindHafuShita ? 27 : 14; });
    const TCodeOffsets ropl{38, 42, 46, 34, 54, 62, 70};
    // Records of other kinds keep their codes untouched.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
        if (m.Ropl[i].Kind == kKindNojiGohan) ResolveRecord(m.Ropl[i], 17, ropl);
    // Here the sizes, at 22 and 30, come before the codes.
    ResolveTable(m.Nuki, {38, 42, 46, -1, 22, 30, -1}, [](const TNukiRec& r) {
        Byte k = r.Kind;
        return k == 1 ? 31 : k == 2 ? 32 : 26;
    });
}
