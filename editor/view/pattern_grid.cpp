/*
 * Connects the drawing items with the rows of the attribute grid and with the elements of the
 * building. DrawItemRows gives the fixed order, and RebuildRows picks from it the items the
 * current pattern lists; until it runs the grid has no rows, and it must run again when the
 * pattern or its listed items change. The visible flags are not kept here: clicks and menu
 * commands write them to the shared TDrawPatternSets, and captions read them back from there.
 * CountDrawItems uses the same item numbers as array indexes, so RowCounts can look up each row
 * directly.
 */
#include "editor/view/pattern_grid.h"

#include "core/shapes/dimension_lines.h"
#include "editor/view/drawing_pattern_sets.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_utilities.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"
#include "platform/sysutils.h"
#include "model/access/generated_regions.h"

std::vector<TDrawBtnSet> DrawItemRows() {
    std::vector<TDrawBtnSet> r;
    // The row starts at -1, meaning not in the grid, until RebuildRows assigns one.
    auto add = [&](int32_t Item, int32_t Item1, int32_t Group) { r.push_back({-1, Item, Item1, static_cast<Byte>(Group)}); };
    // Pairs two number ranges step by step: run(13, 24, 194, 1) joins 13 with 194 and 24 with 205.
    // A negative From1 leaves the whole run without an attribute item.
    auto run = [&](int32_t From, int32_t To, int32_t From1, int32_t Group) {
        for (int32_t i = From; i <= To; ++i) add(i, From1 < 0 ? -1 : From1 + (i - From), Group);
    };
    run(173, 174, -1, 0);
    add(4, 175, 0);
    run(5, 6, -1, 0);
    add(7, 176, 1);
    run(8, 10, -1, 6);
    add(11, 177, 1);
    add(12, -1, 1);
    run(13, 24, 194, 1);
    add(27, -1, 1);
    add(28, -1, 6);
    run(29, 37, 207, 1);
    run(39, 43, 216, 1);
    add(44, -1, 1);
    add(45, 221, 1);
    add(67, 241, 1);
    add(73, 247, 1);
    add(106, -1, 2);
    add(107, 265, 2);
    add(126, 281, 4);
    run(127, 128, -1, 4);
    add(130, 282, 4);
    for (int32_t i : {178, 179, 187, 190}) add(i, -1, 4);
    run(150, 154, -1, 5);
    add(155, 284, 5);
    run(163, 164, -1, 5);
    run(134, 135, -1, 0);
    add(137, 283, 0);
    add(139, -1, 0);
    run(167, 172, -1, 0);
    return r;
}

// The result is indexed by item number. An item that nothing below counts stays 0, so a zero does
// not prove that the building has no such element.
std::array<int32_t, cDrawItemCount> CountDrawItems(const BuildingModel& M) {
    std::array<int32_t, cDrawItemCount> n{};
    n[7] = M.Rooms.Count();
    n[36] = M.Sills.Count();
    n[37] = M.Sleepers.Count();
    n[73] = M.Openings.Count();
    n[6] = M.TempGrids.Count();
    // 通り芯: the axes of both directions the project holds, deleted ones left out.
    for (const auto* axes : {&M.AxisPosX, &M.AxisPosY})
        for (int32_t i = 1; i <= axes->Count(); ++i)
            if ((*axes)[i].Status != 1) ++n[4];
    n[106] = M.Keta.Count();
    n[126] = M.Hiuchi.Count();
    n[127] = M.ShikuEnds.Count();
    n[128] = OpenTanzakuList().Count();
    n[130] = M.HoldDowns.Count();
    n[167] = PlanCoreLists().Dimensions->Count();
    Integer lines = 0, rects = 0, circles = 0, polylines = 0, ellipses = 0;
    M.Lists.HojoData.CountByType(lines, rects, circles, polylines, ellipses);
    n[170] = lines;
    n[171] = rects;
    n[172] = circles;

    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const int t = M.Columns[i].ColmType;
        // Type 0 counts as 13 and types 2 to 12 as 15 to 25; type 1 and anything out of range go
        // to 14.
        ++n[t == 0 ? 13 : (t >= 2 && t <= 12 ? 13 + t : 14)];
    }
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) {
        static const int cByType[] = {29, 31, 34, 35, 30, 32, 33};
        const int t = M.Beams[i].BeamType;
        // The table is used only for types 1 to 6; type 0 and unknown types count as item 29, so
        // no beam is dropped.
        ++n[t >= 1 && t <= 6 ? cByType[t] : 29];
    }
    for (int32_t i = 1; i <= M.Walls.Count(); ++i) {
        static const int cByType[] = {39, 40, 41, 42, 43, 45, 46, 39, 47, 48};
        const int t = M.Walls[i].WallType;
        // As with the beams, a type outside 1 to 9 falls back to the first item, here 39, which
        // type 7 shares.
        ++n[t >= 1 && t <= 9 ? cByType[t] : 39];
    }
    for (int32_t i = 1; i <= M.Hagara.Count(); ++i)
        if (M.Hagara[i].FrameKind == kFrameSujikai) ++n[67];
    // The face kind is the byte the record calls Layer (byte 27).
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i)
        if (M.RoofFaces[i].Layer == 0) ++n[107];
    const bool generated = GeneratedOfThisPlan();
    for (int32_t i = 1; i <= M.Perimeters.Count(); ++i) {
        static const int cByKind[] = {131, 132, 133, 134, 135, 137, 139, 138, 136};
        const int k = M.Perimeters[i].RegionKind;
        // The kind is tested before it indexes the nine-entry table; higher kinds and regions that
        // do not belong to this plan are not counted.
        if (k <= 8 && RegionOfThisPlan(M.Perimeters[i], generated)) ++n[cByKind[k]];
    }
    // The text type is the record's first byte: 0 and 2 are written texts.
    for (int32_t i = 1; i <= M.Annotations.Count(); ++i) {
        const int t = M.Annotations[i].Mark;
        ++n[t == 0 || t == 2 ? 168 : 169];
    }
    for (int32_t i = 1; i <= M.Kana.Count(); ++i) {
        Integer member = 0;
        Byte end = 0;
        // Hardware is counted by the member that its joint number leads to, so a record whose
        // joint belongs to no member is left out.
        if (!FindMemberByJointNo(M, M.Kana[i].JointNo, member, end)) continue;
        const Byte kind = GetMemberKind(M, member);
        // Columns and tuka count as 178 and the horizontal kinds listed below as 179; any other
        // member kind counts in neither.
        if (kind == kKindColumn || kind == kKindTuka) ++n[178];
        else if (kind == kKindBeam || kind == kKindMunagi || kind == kKindMoya || kind == kKindSill ||
                 kind == kKindSleeper) ++n[179];
    }
    return n;
}

std::string DrawItemCaption(int32_t Item) {
    // These two ranges are tested before the table is consulted, so attribute items get the common
    // caption whatever their entry in DrawItems says.
    if (Item >= 175 && Item <= 177) return "名称";
    if (Item >= 194 && Item <= 289) return "属性";
    if (Item < 0 || Item >= cDrawItemCount) return "";
    return StringReplace(DrawItems[static_cast<size_t>(Item)].Name, "通り柱", "通し柱", rfReplaceAll);
}

// fRows keeps its order and size, and only the list of indexes into it is rebuilt. Row numbers are
// therefore consecutive, and one remembered from before the call may afterwards mean another item.
int32_t TPatternGrid::RebuildRows() {
    fRowItems.clear();
    for (size_t i = 0; i < fRows.size(); ++i) {
        TDrawBtnSet& r = fRows[i];
        if (fSets.Listed(r.Item) && r.Group != 6) {
            r.Row = static_cast<int32_t>(fRowItems.size());
            fRowItems.push_back(i);
        } else {
            r.Row = -1;
        }
    }
    return RowCount();
}

const TDrawBtnSet* TPatternGrid::RowItem(int32_t Row) const {
    if (Row < 0 || Row >= RowCount()) return nullptr;
    // The pointer refers to the element in fRows itself, which lets the methods below recognise a
    // row by comparing addresses.
    return &fRows[fRowItems[static_cast<size_t>(Row)]];
}

int32_t TPatternGrid::CellItem(int32_t Row, int32_t Col) const {
    const TDrawBtnSet* r = RowItem(Row);
    if (!r) return -1;
    if (Col == 0) return r->Item;
    if (Col == 1) return r->AttrItem;
    return -1;
}

// The test for a negative item is needed because Shown casts the number to Word, which would turn
// -1 into 65535.
bool TPatternGrid::Shown(int32_t Item) const { return Item >= 0 && fSets.Shown(Item); }

std::vector<int32_t> TPatternGrid::RowCounts(const BuildingModel& M) const {
    const auto n = CountDrawItems(M);
    std::vector<int32_t> out;
    out.reserve(fRowItems.size());
    for (size_t i : fRowItems) out.push_back(n[static_cast<size_t>(fRows[i].Item)]);
    return out;
}

TColor TPatternGrid::CaptionColour(int32_t Row) const {
    const TDrawBtnSet* r = RowItem(Row);
    if (!r) return clBlack;
    TColor c;
    switch (r->Group) {
        case 1: c = clPurple; break;
        case 2: c = clBlue; break;
        case 3: c = clMaroon; break;
        case 4:
        case 6: c = clGreen; break;
        case 5: c = clNavy; break;
        default: c = clBlack; break;
    }
    return Shown(r->Item) ? c : BlendColor(c, 0x808080, 67);
}

bool TPatternGrid::Click(int32_t Row, int32_t Col, bool Shift, bool Ctrl) {
    const TDrawBtnSet* clicked = RowItem(Row);
    if (!clicked || Col < 0) return false;
    // Modifiers act on the item column only and set every row of the grid: Shift shows just the
    // clicked item, Ctrl everything except it, and both together just its group. Items without a
    // row and attribute items keep their flags.
    if (Col == 0 && (Shift || Ctrl)) {
        for (size_t i : fRowItems) {
            const TDrawBtnSet& r = fRows[i];
            if (Shift && Ctrl) fSets.SetShown(r.Item, r.Group == clicked->Group);
            else if (Ctrl) fSets.SetShown(r.Item, &r != clicked);
            else fSets.SetShown(r.Item, &r == clicked);
        }
        return true;
    }
    const int32_t item = CellItem(Row, Col);
    if (item < 0) return false;
    // An attribute can be switched only while its own item is visible.
    if (Col == 1 && !Shown(clicked->Item)) return false;
    // A plain click goes through ToggleShown, so showing one of the paired items hides its
    // partner.
    fSets.ToggleShown(item);
    return true;
}

void TPatternGrid::ShowOnlyRow(int32_t Row) {
    // For a row outside the grid this is null; no address matches it, and every item in the grid
    // is hidden.
    const TDrawBtnSet* chosen = RowItem(Row);
    for (size_t i : fRowItems) fSets.SetShown(fRows[i].Item, &fRows[i] == chosen);
}

void TPatternGrid::ShowAllButRow(int32_t Row) {
    // Here a null row has the opposite effect: every item in the grid is shown.
    const TDrawBtnSet* chosen = RowItem(Row);
    for (size_t i : fRowItems) fSets.SetShown(fRows[i].Item, &fRows[i] != chosen);
}

void TPatternGrid::ShowGroupOfRow(int32_t Row) {
    const TDrawBtnSet* chosen = RowItem(Row);
    // The group is read from the chosen row, so a row outside the grid changes nothing.
    if (!chosen) return;
    for (size_t i : fRowItems) fSets.SetShown(fRows[i].Item, fRows[i].Group == chosen->Group);
}
