/*
 * Draws a building's plan one kind of element at a time. A pass walks a model table or object
 * list, keeps the rows that belong to the drawn storey or layer and whose draw item is shown, and
 * hands the row's index to that element's drawing routine. Most passes also set a drawn bit in the
 * row's Flags; nothing here clears those bits, so they add up over passes. Member and joint texts
 * that were really drawn are recorded in DrawnLabels under the element's address. Tables are
 * counted from 1 and the object lists under Lists from 0, and the index is passed on in the same
 * counting.
 */
#include "drawing/plan/plan_sub_passes.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_labels.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/overlays/calc_labels.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/elements/column_drawing.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/plan/floor_drawing.h"
#include "drawing/elements/foundation_drawing.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/texts/member_texts.h"
#include "drawing/elements/opening_drawing.h"
#include "drawing/elements/other_element_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/pass/text_move_picks.h"
#include "drawing/elements/strip_plate_drawing.h"
#include "drawing/elements/wall_drawing.h"
#include "geometry/ex_canvas.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/service_seams.h"
#include "model/access/generated_regions.h"

// MemberText passes this slot on with each member text. The passes here only read it, so whoever
// wants another slot sets it before running them.
int32_t gCurrentPatternSlot = 0;

namespace {

// While this is null, DrawAxisLinesPass uses a default-constructed TAxisNotation.
TAxisNotationSource gNotation = nullptr;

// An element's address is the base of its kind plus the record's ID, and hold-downs, labels and
// bolts are looked up by that sum. Sills have no base here because their bare ID already serves as
// the address.
constexpr Integer cBaseSleeper = OfsBaseValue(kBaseSleeper), cBaseBeam = OfsBaseValue(kBaseBeam),
                  cBaseColumn = OfsBaseValue(kBaseColumn), cBaseFloor = OfsBaseValue(kBaseFloor),
                  cBaseWall = OfsBaseValue(kBaseWall), cBaseHoldDown = OfsBaseValue(kBaseHoldDown),
                  cBaseOpening = OfsBaseValue(kBaseOpening);

// Ors the bit in, so a row can carry cFlagDrawn and cFlagDrawnBelow together. It must be given the
// row in the table: the loops often work on a local copy, and a bit set there would be lost. The
// casts let one template serve Flags fields of different integer types.
template <class T>
void MarkDrawn(T& Rec, uint32_t Bit = cFlagDrawn) {
    Rec.Flags = static_cast<decltype(Rec.Flags)>(static_cast<uint32_t>(Rec.Flags) | Bit);
}

// With a clear brush closed shapes are not filled, so what earlier passes drew stays visible
// inside them unless a drawing routine sets a brush of its own. A canvas without a brush is left
// as it is.
void BrushClear(TExCanvas& Canvas) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
}

// The member text of an element whose attribute item is shown.
void MemberText(TExCanvas& Canvas, const TDrawParam& P, int32_t Item, Integer OfsID, uint32_t Flags) {
    if (!DrawItemShown(P, Item)) return;
    TPoint2D base, e1, e2;
    bool leader = false;
    // The label is recorded only when the routine reports that it drew the text, so a hidden or
    // undrawn text leaves no entry in DrawnLabels.
    if (DrawMemberTextByOfsID(DrawnBuilding(P), Canvas, P.PaintBox, ElementColour(P, 14, 0, Flags), P.Scale,
                              gCurrentPatternSlot, Item, OfsID, base, e1, e2, leader, true))
        DrawnLabels().push_back(MemberTextLabel(OfsID, Item));
}

// Whether the current pattern is in a set of pattern IDs 0..31.
bool InPatternSet(uint32_t Set, const TDrawParam& P) {
    const Integer id = P.PtnData.ID;
    // IDs come from the pattern files; one beyond the set is in none.
    if (id < 0 || id > 31) return false;
    // Bit n stands for pattern ID n: a set of 5 (binary 101) holds the IDs 0 and 2. The range test
    // above also keeps the shift below 32, beyond which its result is undefined. An empty set
    // matches no pattern, so callers for whom 0 means "all patterns" test for that first.
    return (Set >> id) & 1u;
}

}  // namespace

// Passing null takes the source out again and brings back the default notation.
void SetAxisNotationSource(TAxisNotationSource Source) {
    NoteSeam("AxisNotationSource", Source != nullptr);
    gNotation = Source;
}

// Supplies the layer that the height tests compare against. Layer is a 1-based index into Grids; 0
// or an index past the end gives a stand-alone record of Kind 1 on the plan's own storey, with its
// other fields zero. The storey is capped at 6, so Floor 8 yields a layer on storey 6.
TGridRec LayerGridRec(const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    if (P.Layer >= 1 && P.Layer <= m.Grids.Count()) return m.Grids[P.Layer];
    TGridRec g{};
    g.Kind = 1;
    g.Floor = P.Floor <= 6 ? P.Floor : 6;
    return g;
}

namespace {

// The joint labels and calculation labels at a column (items 178, 187,
// 188, 191, 193).
void DrawColumnEndLabels(TExCanvas& Canvas, const TDrawParam& P, int32_t Index) {
    const TColmRec r = DrawnBuilding(P).Columns[Index];
    if (r.ID < 1 || !PlanPointSane(r.Pos)) return;  // no address, or a position from a damaged file
    TPoint2D lead, e1, e2;
    // Joint labels appear only on the plan of the column's lowest storey: a column running from
    // storey 1 to 3 gets them on plan 1 alone. The calculation labels further down have no such
    // test and follow the column onto each plan where it is drawn as a member of the layer.
    const TDrawPtnParam& j = DrawItem(P, 178);
    if (j.Visible && r.FloorLo == P.Floor &&
        DrawColumnJointLabels(Canvas, cBaseColumn + r.ID, r.Pos, P.Scale, r.JointNo1, r.JointNo2, false, false,
                              j.Values[0], j.Values[1], P, lead, e1, e2, true)) {
        DrawnLabels().push_back(
            ColumnJointLabel(cBaseColumn + r.ID, r.Pos, r.JointNo1, r.JointNo2, j.Values[0], j.Values[1]));
    }
    DrawBoltRecsOfMember(Canvas, cBaseColumn + r.ID, P);
    // Pairs of draw item and label mode. The modes do not follow the item order: item 187 asks for
    // mode 1, 188 for mode 0 and 191 for mode 2. The array order is also the order of drawing.
    const std::pair<int32_t, int32_t> modes[] = {{187, 1}, {188, 0}, {191, 2}};
    for (const auto& [item, mode] : modes)
        if (DrawItemShown(P, item))
            DrawColumnCalcLabels(Canvas, mode, Index, P.Scale, r.Pos, r.Flags, DrawItem(P, item).Values[0], P, lead,
                                 e1, e2, true);
    // The circle needs calculation results as well as a shown item; without results it is left
    // out. The second argument is 1 for an allowable-stress calculation and 0 for any other kind.
    if (DrawItemShown(P, 190) && CalculatedOverlayResults())
        DrawTensionCircle(Canvas, DrawnBuilding(P).CalcKind == cCalcKindAllowable ? 1 : 0, Index, r.Pos, gEnvSettings.ThroughColmRadius, P,
                          ItemStyle(P, 190), ItemWidth(P, 190));
    if (DrawItemShown(P, 193)) DrawColumnLoadLabels(Canvas, Index, r.Pos, P.Scale, r.Flags, DrawItem(P, 193).Values[0], P);
}

// The joint labels and calculation labels at both ends of a beam (items 179, 189, 192).
void DrawBeamEndLabels(TExCanvas& Canvas, const TDrawParam& P, int32_t Index) {
    const TBeamRec r = DrawnBuilding(P).Beams[Index];
    // An ID below 1 would give an address at or below the beam base, which names no beam, so such
    // a record gets no labels or bolts at all.
    if (r.ID < 1 || !PlanPointSane(r.Line.P1) || !PlanPointSane(r.Line.P2)) return;
    // Direction from P1 to P2 in radians, used unchanged for both ends: a beam from (0, 0) to
    // (1000, 1000) gives about 0.785. The end number e, not a reversed angle, tells the label
    // routines which end they are at.
    const double angle = std::atan2(r.Line.P2.Y - r.Line.P1.Y, r.Line.P2.X - r.Line.P1.X);
    const TPoint2D ends[2] = {r.Line.P1, r.Line.P2};
    const Integer joints[2] = {r.JointNo1, r.JointNo2};
    const Cardinal flags[2] = {r.EndFlags1, r.EndFlags2};
    TPoint2D lead, e1, e2;
    const TDrawPtnParam& j = DrawItem(P, 179);
    // Visible stands in the loop condition, so a hidden item skips the joint labels while the
    // bolts and calculation labels below are still drawn.
    for (Byte e = 0; e < 2 && j.Visible; ++e) {
        // A joint number of -1 means no label at this end; the other end is still handled.
        if (joints[e] == -1) continue;
        const bool locked = (flags[e] & 1) != 0;
        // When nothing was drawn the end is skipped before the push, which keeps DrawnLabels in
        // step with the canvas. The values recorded must be the ones drawn with, which is why both
        // calls take the same arguments.
        if (!DrawEndJointLabel(Canvas, true, cBaseBeam + r.ID, P.Scale, e, ends[e], joints[e], angle, locked,
                               j.Values[0], j.Values[1], j.Values[1], P, lead, e1, e2, true))
            continue;
        DrawnLabels().push_back(EndJointLabel(cBaseBeam + r.ID, e, ends[e], joints[e], angle, locked, j.Values[0],
                                              j.Values[1], j.Values[1]));
    }
    DrawBoltRecsOfMember(Canvas, cBaseBeam + r.ID, P);
    const std::pair<int32_t, int32_t> modes[] = {{189, 0}, {192, 1}};
    for (const auto& [item, mode] : modes) {
        if (!DrawItemShown(P, item)) continue;
        const TDrawPtnParam& it = DrawItem(P, item);
        for (int32_t e = 0; e < 2; ++e)
            DrawBeamEndCalcLabel(Canvas, mode, Index, P.Scale, e, ends[e], angle, it.Values[0], it.Values[1], P, lead,
                                 e1, e2, true);
    }
}

}  // namespace

// VerticalMemberInLayer decides whether a column touches the layer and, through lower, whether it
// is to be shown as a column from below. The two cases have separate draw items, routines and
// drawn bits, and a lower column gets no member text or end labels.
void DrawColumnsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec r = m.Columns[i];
        const TColumnStyle st = ColumnStyleOfKind(r.ColmType);
        Byte lower = 0;
        if (!VerticalMemberInLayer(DrawnBuilding(P), g, r.FloorLo, r.FloorHi, lower, r.Z2, r.Z1)) continue;
        if (lower) {
            if (!DrawItemShown(P, 27)) continue;
            // With HeadFlag 0 a lower column shows only if its top is within 10 of the layer's
            // height or flag 0x20 is set. Against a layer at 2900, a top at 2905 passes and one at
            // 2950 is dropped. The negated comparison also drops a top that is not a number. Any
            // other HeadFlag skips the test.
            if (r.HeadFlag == 0) {
                const double top = m.LevelHeight(r.FloorHi) + r.Z2, layer = m.LevelHeight(g.Floor) + g.Z;
                if (!(std::fabs(top - layer) <= 10) && !(r.Flags & 0x20u)) continue;
            }
            DrawPlan_LowerColumn(Canvas, i, P);
            MarkDrawn(m.Columns[i], cFlagDrawnBelow);
            continue;
        }
        if (!DrawItemShown(P, st.Item)) continue;
        DrawPlan_Column(Canvas, i, P);
        MarkDrawn(m.Columns[i]);
        // The text item lies 181 above the column style's own item, so a style with item 20 would
        // take its text settings from item 201. New column styles have to keep that distance.
        MemberText(Canvas, P, st.Item + 181, cBaseColumn + r.ID, r.Flags);
        DrawColumnEndLabels(Canvas, P, i);
    }
}

// HostID holds a full address, so the caller passes base plus ID, or the bare ID for a sill. Item
// 130 is not tested here; the callers do that. Each call scans the whole hold-down table.
void DrawHoldDownsOfMember(TExCanvas& Canvas, Integer MemberOfsID, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        if (m.HoldDowns[i].HostID != MemberOfsID) continue;
        DrawPlan_HoldDown(Canvas, i, P);
        MarkDrawn(m.HoldDowns[i]);
        MemberText(Canvas, P, 282, cBaseHoldDown + m.HoldDowns[i].ID, m.HoldDowns[i].Flags);
    }
}

void DrawBeamsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    // Worked out once for the whole table before the loop. It is read with the 1-based beam index,
    // so the result must reach up to m.Beams.Count().
    const std::vector<uint8_t> above = BeamsWithBeamAbove(m);
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec r = m.Beams[i];
        const TBeamStyle st = BeamStyleOfKind(r.BeamType);
        if (!HeightInLayer(DrawnBuilding(P), g, r.Floor, r.Z) || !DrawItemShown(P, st.Item)) continue;
        MarkDrawn(m.Beams[i]);
        DrawPlan_BeamAs(Canvas, i, P, above[static_cast<size_t>(i)] != 0);
        // Flag 0x100 suppresses only the member text; hold-downs, strip plates and end labels of
        // such a beam are still drawn. The text item lies 178 above the style's item.
        if (!(r.Flags & 0x100u)) MemberText(Canvas, P, st.Item + 178, cBaseBeam + r.ID, r.Flags);
        if (DrawItemShown(P, 130)) DrawHoldDownsOfMember(Canvas, cBaseBeam + r.ID, P);
        if (DrawItemShown(P, 128)) DrawStripPlatesOfMember(Canvas, cBaseBeam + r.ID, P);
        DrawBeamEndLabels(Canvas, P, i);
    }
}

void DrawSillsPass(TExCanvas& Canvas, const TDrawParam& P) {
    // Sills belong to the lowest plan: Floor 0 and 1 both draw them, higher plans return at once.
    // The height test below therefore always uses storey 1 rather than a storey from the record.
    if (P.Floor > 1) return;
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) {
        const TSillRec r = m.Sills[i];
        if (!HeightInLayer(DrawnBuilding(P), g, 1, r.Z)) continue;
        MarkDrawn(m.Sills[i]);
        DrawPlan_Sill(Canvas, i, P);
        if (!(r.Flags & 0x100u)) MemberText(Canvas, P, 214, r.ID, r.Flags);
        if (DrawItemShown(P, 130)) DrawHoldDownsOfMember(Canvas, r.ID, P);
        if (DrawItemShown(P, 128)) DrawStripPlatesOfMember(Canvas, r.ID, P);
    }
}

// Follows the sills pass, with the same record type and storey rule, but sleepers have an address
// base of their own and get no hold-downs or strip plates.
void DrawSleepersPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (P.Floor > 1) return;
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i) {
        const TSillRec r = m.Sleepers[i];
        if (!HeightInLayer(DrawnBuilding(P), g, 1, r.Z)) continue;
        MarkDrawn(m.Sleepers[i]);
        DrawPlan_Sleeper(Canvas, i, P);
        if (!(r.Flags & 0x100u)) MemberText(Canvas, P, 215, cBaseSleeper + r.ID, r.Flags);
    }
}

void DrawFloorsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        const TFlplRec r = m.Floors[i];
        // The storey is checked first, so HeightInLayer is not asked about one above 6. The height
        // tested is the sum of Z and Attr161: values of -30 and 12 are tested as -18.
        if (r.Floor > 6 || !HeightInLayer(DrawnBuilding(P), g, r.Floor, r.Z + r.Attr161)) continue;
        MarkDrawn(m.Floors[i]);
        DrawPlan_Floor(Canvas, i, P);
        MemberText(Canvas, P, 253, cBaseFloor + r.ID, r.Flags);
    }
}

namespace {

// The openings of one wall, drawn as DrawWallOpeningsPass draws them; the
// walls pass finds them through an index instead of a scan per wall.
void DrawOpeningsOfWall(TExCanvas& Canvas, int32_t Wall, const std::vector<int32_t>& Openings, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    if (!DrawItemShown(P, 73)) return;
    // Wall 0 means that no wall record was found; there are then no flags to look at and the
    // openings are drawn regardless. A wall that is found must carry cWallBearingFace, otherwise
    // none of its openings are drawn.
    if (Wall && !(m.Walls[Wall].Flags & cWallBearingFace)) return;
    for (int32_t i : Openings) {
        DrawPlan_OpeningInWall(Canvas, i, Wall, P);
        MarkDrawn(m.Openings[i]);
        MemberText(Canvas, P, 247, cBaseOpening + m.Openings[i].ID, m.Openings[i].Flags);
    }
}

}  // namespace

void DrawWallsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    // Maps a wall ID to the indices of its openings. Filling it in table order keeps each list
    // ascending, so openings are drawn in the same order as in DrawWallOpeningsPass.
    std::unordered_map<Integer, std::vector<int32_t>> openings;
    // Keys copied out first: the records are packed.
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        const Integer wallId = m.Openings[i].WallID;
        openings[wallId].push_back(i);
    }
    std::unordered_map<Integer, int32_t> firstWall;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const Integer id = m.Walls[i].ID;
        // emplace leaves an existing entry alone, so the first wall wins if an ID occurs twice:
        // with walls 3 and 7 both having ID 12, the entry stays 3. DrawWallOpeningsPass stops at
        // the first match too, and assigning here instead would make the two disagree.
        firstWall.emplace(id, i);
    }
    // A named empty list lets both branches of the conditional below refer to an existing vector,
    // so no list is copied per wall.
    static const std::vector<int32_t> cNone;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec r = m.Walls[i];
        Byte lower = 0;
        if (!VerticalMemberInLayer(DrawnBuilding(P), g, r.FloorLo, r.FloorHi, lower, r.Z2, r.Z1)) continue;
        const TWallStyle st = WallStyleOfKind(r.WallType);
        // A wall from below never reaches its member text or openings, whether or not item 44 is
        // shown. DrawWallOpeningsPass keeps to the same rule by returning for Lower 1.
        if (lower) {
            if (DrawItemShown(P, 44)) {
                DrawPlan_LowerWall(Canvas, i, P);
                MarkDrawn(m.Walls[i], cFlagDrawnBelow);
            }
            continue;
        }
        if (!DrawItemShown(P, st.Item)) continue;
        DrawPlan_Wall(Canvas, i, P);
        MarkDrawn(m.Walls[i]);
        // Item 44 belongs to the lower walls and has no text item in this numbering, so the offset
        // drops by one after it: 43 gives 220 and 45 gives 221. The flags are read again from the
        // table and so include the drawn bit just set.
        MemberText(Canvas, P, st.Item < 44 ? st.Item + 177 : st.Item + 176, cBaseWall + r.ID, m.Walls[i].Flags);
        const Integer id = r.ID;
        const auto o = openings.find(id);
        // The lookup in firstWall cannot miss, because the map was filled from this same table.
        // For a repeated ID the openings are drawn against the first wall that has it.
        DrawOpeningsOfWall(Canvas, firstWall[id], o == openings.end() ? cNone : o->second, P);
    }
}

// Draws the openings of one wall given by ID, by scanning both tables. If no wall has the ID, wall
// stays 0 and any openings that name it are still drawn, without the bearing-face test.
void DrawWallOpeningsPass(TExCanvas& Canvas, Integer WallID, Byte Lower, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    if (Lower == 1) return;
    int32_t wall = 0;
    for (int32_t w = 1; w <= m.Walls.Count() && !wall; ++w)
        if (m.Walls[w].ID == WallID) wall = w;
    std::vector<int32_t> openings;
    for (int32_t i = 1; i <= m.Openings.Count(); ++i)
        if (m.Openings[i].WallID == WallID) openings.push_back(i);
    DrawOpeningsOfWall(Canvas, wall, openings, P);
}

void DrawOpeningsPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (!DrawItemShown(P, 73)) return;
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        const TOpeningRec r = m.Openings[i];
        // Takes only openings that stand free of a wall (WallID -1); those in a wall are drawn by
        // the walls pass. The storey limit comes before the LevelHeight call below.
        if (r.WallID != -1 || r.Level > 6) continue;
        double bottom = 0, top = 0;
        OpeningHeightRange(m, r, bottom, top);
        // HeightInLayer expects a height above the storey, while top includes the storey's level:
        // a top of 5000 on a level of 2900 is tested as 2100. Only the top decides; bottom is not
        // used.
        if (!HeightInLayer(DrawnBuilding(P), g, r.Level, top - m.LevelHeight(r.Level))) continue;
        DrawPlan_Opening(Canvas, i, P);
        MarkDrawn(m.Openings[i]);
        MemberText(Canvas, P, 247, cBaseOpening + r.ID, r.Flags);
    }
}

// Works from the wall table, since braces are drawn per wall. Walls that count as lower for this
// layer are left out, and the pass itself sets no drawn bit.
void DrawBracesPass(TExCanvas& Canvas, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec r = m.Walls[i];
        Byte lower = 0;
        if (!VerticalMemberInLayer(DrawnBuilding(P), g, r.FloorLo, r.FloorHi, lower, r.Z2, r.Z1) || lower) continue;
        // Showing bearing walls, a wall the calculation gives no brace
        // multiplier shows no braces.
        const int32_t item = r.WallType <= kWallGable ? WallStyleOfKind(r.WallType).Item : 39;
        const TCalcOverlayResults* res = CalculatedOverlayResults();
        double value = 0;
        // A wall is skipped only when the third value of its draw item is 1, results exist, the
        // lookup succeeds and the multiplier is 0. Testing the return value matters because value
        // starts at 0: without it, a wall the results do not know would lose its braces.
        if (DrawItem(P, item).Values[2] == 1 && res && res->WallBraceValue(i, value) && value == 0) continue;
        DrawPlan_WallBrace(Canvas, i, P);
    }
}

void DrawRegionsPass(TExCanvas& Canvas, Byte RegionType, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const bool generated = DrawsDerivedRows(P);
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec r = m.Perimeters[i];
        // Regions are matched by storey number, not by layer height. RegionOfThisPlan then chooses
        // between rows according to whether this drawing shows derived ones.
        if (r.Floor != P.Floor || r.RegionKind != RegionType || !RegionOfThisPlan(r, generated)) continue;
        DrawPlan_PerimeterRegion(Canvas, i, P);
        MarkDrawn(m.Perimeters[i]);
    }
}

void DrawRoomsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
        if (m.Rooms[i].Floor != P.Floor) continue;
        MarkDrawn(m.Rooms[i]);
        DrawPlan_Room(Canvas, i, P);
        if (DrawItemShown(P, 176)) DrawRoomName(Canvas, i, P, false);
        // A room's address is built from its table index, not from an ID as for the other members,
        // so it names a position in the table.
        MemberText(Canvas, P, 12, OfsBaseValue(kBaseRoom) + i, m.Rooms[i].Flags);
    }
}

void DrawLowerRoomsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
        // Takes the storey directly beneath the plan: plan 3 shows the rooms of storey 2. They get
        // the separate "below" bit, so they are not mistaken for rooms drawn on their own plan.
        if (m.Rooms[i].Floor + 1 != P.Floor) continue;
        MarkDrawn(m.Rooms[i], cFlagDrawnBelow);
        DrawPlan_LowerRoom(Canvas, i, P);
        if (DrawItemShown(P, 177)) DrawRoomName(Canvas, i, P, true);
    }
}

void DrawAxisLinesPass(TExCanvas& Canvas, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    // Fetched once, so all names and dimensions of one pass use the same notation.
    const TAxisNotation n = gNotation ? gNotation() : TAxisNotation{};
    const bool axes = DrawItemShown(P, 4), names = DrawItemShown(P, 175);
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
        // A non-zero NoNaming leaves out the grid line itself as well as its names.
        if (m.AxisPosX[i].NoNaming != 0) continue;
        // The bit is set only with the line: when just the names are shown, the row is not marked
        // as drawn.
        if (axes) {
            MarkDrawn(m.AxisPosX[i]);
            DrawPlan_GridLineX(Canvas, i, P);
        }
        if (names) DrawGridLineLabelsX(Canvas, i, P, n);
    }
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
        if (m.AxisPosY[i].NoNaming != 0) continue;
        if (axes) {
            MarkDrawn(m.AxisPosY[i]);
            DrawPlan_GridLineY(Canvas, i, P);
        }
        if (names) DrawGridLineLabelsY(Canvas, i, P, n);
    }
    if (DrawItemShown(P, 5))
        for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
            const TAxisLineRec r = m.AxisLines[i];
            // Kind is compared with the plan's storey. An empty LineFlags set shows the line in no
            // pattern, unlike the underlays and temporary grids, where 0 means every pattern.
            if (r.Kind != P.Floor || !InPatternSet(r.LineFlags, P)) continue;
            MarkDrawn(m.AxisLines[i]);
            DrawPlan_AxisLine(Canvas, i, P);
        }
    if (DrawItemShown(P, 173)) DrawAxisTotalDimensions(Canvas, P, n);
    if (DrawItemShown(P, 174)) DrawAxisPitchDimensions(Canvas, P, n);
}

void DrawDXFUnderlaysPass(TExCanvas& Canvas, const TDrawParam& P) {
    const TList_DXFData& list = DrawnBuilding(P).Lists.DXFData;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDXFData& d = list.GetItem(i);
        const uint32_t storeys = static_cast<uint32_t>(d.ShownStoreys);
        // Bit n of ShownStoreys stands for storey n, so plan 2 tests the value 4. The limit of 31
        // has to come first, as a 32-bit shift by 32 or more is undefined.
        if (P.Floor > 31 || !(storeys & (1u << P.Floor))) continue;
        if (d.PatternSet != 0 && !InPatternSet(static_cast<uint32_t>(d.PatternSet), P)) continue;
        DrawPlan_DXFData(Canvas, i, P);
    }
}

void DrawTempGridPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (!DrawItemShown(P, 6)) return;
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.TempGrids.Count(); ++i) {
        const TTempGridRec r = m.TempGrids[i];
        const uint32_t set = static_cast<uint32_t>(r.Attr10);
        // Attr9 is compared with the storey and Attr10 is a set of pattern IDs; a set of 0 shows
        // the grid in every pattern.
        if (r.Attr9 != P.Floor || (set != 0 && !InPatternSet(set, P))) continue;
        MarkDrawn(m.TempGrids[i]);
        DrawPlan_TempGrid(Canvas, i, P);
    }
}

namespace {

// Byte 9 is the view that wrote the annotation (0 plan, 1 elevation) and bit 0
// of byte 11 marks a leader text, as the text commands and the pickers store
// them: the plan draws its own texts, the leader texts in the leader pass.
void AnnotationPass(TExCanvas& Canvas, const TDrawParam& P, bool Leaders) {
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Annotations.Count(); ++i) {
        const TAnnotationRec& r = m.Annotations[i];
        // Comparing the leader bit with Leaders lets one loop serve both passes: with false it
        // keeps the plain texts, with true the leader texts, so no annotation is drawn by both.
        if (r.Attr9 != 0 || ((r.Attr11 & 1) != 0) != Leaders || r.Attr10 != P.Floor) continue;
        if (!InPatternSet(static_cast<uint32_t>(r.Attr5), P)) continue;
        m.Annotations[i].Flags |= cFlagDrawn;
        DrawPlan_Annotation(Canvas, i, P);
    }
}

}  // namespace

void DrawTextsPass(TExCanvas& Canvas, const TDrawParam& P) { AnnotationPass(Canvas, P, false); }
void DrawLeadersPass(TExCanvas& Canvas, const TDrawParam& P) { AnnotationPass(Canvas, P, true); }

// Foundations have no layer test: on plans 0 and 1 every row of a shown kind is drawn. The calls
// run in drawing order, so later kinds lie over earlier ones.
void DrawFoundationsPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (P.Floor > 1) return;
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    // Serves tables of different record types that share one draw signature. The item is tested
    // once per table, and a hidden table is neither drawn nor marked.
    auto each = [&](auto& Table, int32_t Item, void (*Draw)(TExCanvas&, Integer, const TDrawParam&)) {
        if (!DrawItemShown(P, Item)) return;
        for (int32_t i = 1; i <= Table.Count(); ++i) {
            MarkDrawn(Table[i]);
            Draw(Canvas, i, P);
        }
    };
    each(m.BetaKiso, 101, DrawPlan_MatFoundation);
    if (DrawItemShown(P, 100)) {
        // The boxes of all strips are gathered once, because each strip is drawn with regard to
        // the whole set; building them inside the loop would repeat that work for every strip.
        const TStripBoxes boxes = StripFoundationBoxes(m);
        for (int32_t i = 1; i <= m.NunoKiso.Count(); ++i) {
            MarkDrawn(m.NunoKiso[i]);
            DrawStripFoundationAmong(Canvas, i, P, boxes);
        }
    }
    each(m.GroundBeams, 105, DrawPlan_GroundBeam);
    each(m.KisoBlocks, 102, DrawPlan_FoundationBlock);
    each(m.Dampers, 103, DrawPlan_Damper);
    each(m.KisoTuka, 104, DrawPlan_FoundationPost);
    each(m.AnkBolts, 125, DrawPlan_AnchorBolt);
    // Any one of the three items is enough to run the loop, and every row is then marked and
    // handed to DrawPlan_Kiso with the full parameters.
    if (DrawItemShown(P, 97) || DrawItemShown(P, 98) || DrawItemShown(P, 99))
        for (int32_t i = 0; i < m.Lists.Kiso.Count(); ++i) {
            TKiso& k = m.Lists.Kiso.GetItem(i);
            k.Flags |= static_cast<Integer>(cFlagDrawn);
            DrawPlan_Kiso(Canvas, i, P);
        }
}

void DrawFloorFramingPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Joists.Count(); ++i) {
        const TJoistRec r = m.Joists[i];
        // Ceiling joists have their own item, so the visibility test is made per row: 76 for them,
        // 74 for other types.
        if (r.Floor > 6 || !DrawItemShown(P, r.JoistType == kJoistTypeCeiling ? 76 : 74) ||
            !HeightInLayer(DrawnBuilding(P), g, r.Floor, r.Z))
            continue;
        MarkDrawn(m.Joists[i]);
        DrawPlan_Joist(Canvas, i, P);
    }
    if (DrawItemShown(P, 75))
        for (int32_t i = 1; i <= m.JoistLedgers.Count(); ++i) {
            const TJoistLedgerRec r = m.JoistLedgers[i];
            if (r.Floor > 6 || !HeightInLayer(DrawnBuilding(P), g, r.Floor, r.Z)) continue;
            MarkDrawn(m.JoistLedgers[i]);
            DrawPlan_JoistLedger(Canvas, i, P);
        }
    // DrawFloorsPass does not test item 86 itself, so the test belongs here. Its place after the
    // joists and ledgers puts the floors over them.
    if (DrawItemShown(P, 86)) DrawFloorsPass(Canvas, P);
    // Floor openings carry no storey of their own: they show on every plan,
    // as the snapping offers them.
    if (DrawItemShown(P, 87))
        for (int32_t i = 1; i <= m.FloorOpenings.Count(); ++i) {
            MarkDrawn(m.FloorOpenings[i]);
            DrawPlan_FloorOpening(Canvas, i, P);
        }
    if (DrawItemShown(P, 88))
        for (int32_t i = 1; i <= m.FloorSpacers.Count(); ++i) {
            const TFloorSpacerRec r = m.FloorSpacers[i];
            if (r.Floor != P.Floor) continue;
            MarkDrawn(m.FloorSpacers[i]);
            DrawPlan_FloorSpacer(Canvas, i, P);
        }
    for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
        const TKerabaAreaRec r = m.KerabaAreas[i];
        // OwnKind is a character code: 'r' selects item 77, 's' item 78, and any other value falls
        // to 140.
        const int32_t item = r.OwnKind == 'r' ? 77 : r.OwnKind == 's' ? 78 : 140;
        if (r.Floor != P.Floor || !DrawItemShown(P, item)) continue;
        MarkDrawn(m.KerabaAreas[i]);
        DrawPlan_KerabaArea(Canvas, i, P);
    }
}

void DrawWallFramingPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec r = m.Hagara[i];
            // Braces show as the brace marks of their wall.
            const int32_t item = WallFramingItem(r.FrameKind);
            // Item 0 means that this kind of framing is not drawn by this pass.
            if (item == 0 || !DrawItemShown(P, item)) continue;
            Byte lower = 0;
            if (r.FloorLo > 6 || r.FloorHi > 6 ||
                !VerticalMemberInLayer(DrawnBuilding(P), g, r.FloorLo, r.FloorHi, lower, r.Z2, r.Z1) || lower)
                continue;
            MarkDrawn(m.Hagara[i]);
            DrawPlan_WallFraming(Canvas, i, P);
        }
    if (DrawItemShown(P, 38))
        for (int32_t i = 1; i <= m.OpeningFrames.Count(); ++i) {
            if (m.OpeningFrames[i].Level != P.Floor) continue;
            MarkDrawn(m.OpeningFrames[i]);
            DrawPlan_OpeningFrame(Canvas, i, P);
        }
}

// These rows are matched by storey number alone, without a layer height. In both tables below an
// unlisted kind falls back to a default item, 79 and 82, so a row of a new kind is drawn under
// that item rather than dropped.
void DrawLineItemsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.NukiInfo.Count(); ++i) {
        const TNukiInfoRec& r = m.NukiInfo[i];
        const int32_t item = r.Kind == kWallLineBoardUke ? 80 : r.Kind == kWallLineDobuchi ? 81 : 79;
        if (r.Level != P.Floor || !DrawItemShown(P, item)) continue;
        MarkDrawn(m.NukiInfo[i]);
        DrawPlan_NukiInfo(Canvas, i, P);
    }
    for (int32_t i = 1; i <= m.WallGrooves.Count(); ++i) {
        const TWallGrooveRec& r = m.WallGrooves[i];
        const int32_t item = r.Kind == kKindLathGroove ? 83 : r.Kind == kKindColumnGroove ? 84 : 82;
        if (r.Level != P.Floor || !DrawItemShown(P, item)) continue;
        MarkDrawn(m.WallGrooves[i]);
        DrawPlan_WallGroove(Canvas, i, P);
    }
    if (DrawItemShown(P, 85))
        for (int32_t i = 1; i <= m.Canopies.Count(); ++i) {
            if (m.Canopies[i].Attr12 != P.Floor) continue;
            MarkDrawn(m.Canopies[i]);
            DrawPlan_Canopy(Canvas, i, P);
        }
    if (DrawItemShown(P, 143))
        for (int32_t i = 1; i <= m.DummyMembers.Count(); ++i) {
            if (m.DummyMembers[i].Level != P.Floor) continue;
            MarkDrawn(m.DummyMembers[i]);
            DrawPlan_DummyMember(Canvas, i, P);
        }
}

namespace {

// Every item of an object list the predicate takes, marked and drawn.
template <class List, class Take>
void DrawListItems(TExCanvas& Canvas, const TDrawParam& P, List& L, Take Wanted,
                   void (*Draw)(TExCanvas&, Integer, const TDrawParam&)) {
    // Unlike the tables, these lists start at 0, and the draw routine receives that 0-based index.
    // The item is taken by reference so that the drawn bit lands in the list itself.
    for (int32_t i = 0; i < L.Count(); ++i) {
        auto& item = L.GetItem(i);
        if (!Wanted(item)) continue;
        MarkDrawn(item);
        Draw(Canvas, i, P);
    }
}

// The storey of the member an adjustment lies on; one whose member is gone
// shows on every plan, so that it can still be picked and deleted.
bool OnMemberOfStorey(const BuildingModel& m, Integer Member, Byte Floor) {
    // The address must resolve before the storey is asked for; a result below 1 means that no such
    // member exists.
    if (ResolveMemberId(m, Member) < 1) return true;
    Byte floor = 0;
    GetMemberFloor(m, Member, 0, floor);
    return floor == Floor;
}

}  // namespace

// Beam loads and face adjustments are matched by their own Storey. Point and line adjustments are
// matched through the member they lie on, so they follow it when its storey changes.
void DrawLoadItemsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const Byte floor = P.Floor;
    if (DrawItemShown(P, 145)) {
        // Decides, together with FloorBeamLoadOfThisPlan, which of the storey's beam loads belong
        // to this drawing, in the same way as the regions pass does.
        const bool generated = DrawsDerivedRows(P);
        DrawListItems(
            Canvas, P, m.Lists.FlplBeamLoad,
            [&](const TFlplBeamLoad& f) { return f.Storey == floor && FloorBeamLoadOfThisPlan(f, generated); },
            DrawPlan_FlplBeamLoad);
    }
    if (DrawItemShown(P, 146))
        DrawListItems(Canvas, P, m.Lists.AdjstPos,
                      [&](const TAdjstPos& a) { return OnMemberOfStorey(m, a.Element, floor); }, DrawPlan_AdjstPos);
    if (DrawItemShown(P, 147))
        DrawListItems(Canvas, P, m.Lists.AdjstLine,
                      [&](const TAdjstLine& a) { return OnMemberOfStorey(m, a.Element, floor); }, DrawPlan_AdjstLine);
    if (DrawItemShown(P, 148))
        DrawListItems(Canvas, P, m.Lists.AdjstFace, [&](const TAdjstFace& a) { return a.Storey == floor; },
                      DrawPlan_AdjstFace);
}

// Block lines are limited to the plan's storey and drawn first, so the blocks come out on top of
// them.
void DrawStructureBlocksPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const Byte floor = P.Floor;
    if (DrawItemShown(P, 141))
        DrawListItems(Canvas, P, m.Lists.KouzouBlockLine, [&](const TKouzouBlockLine& l) { return l.Storey == floor; },
                      DrawPlan_KouzouBlockLine);
    // A block carries no storey of its own: it shows on every plan, as its
    // direction command takes it on any.
    if (DrawItemShown(P, 142))
        DrawListItems(Canvas, P, m.Lists.KouzouBlock, [](const TKouzouBlock&) { return true; }, DrawPlan_KouzouBlock);
}

void DrawInsulationBoardsPass(TExCanvas& Canvas, const TDrawParam& P) {
    BrushClear(Canvas);
    BuildingModel& m = DrawnBuilding(P);
    const Byte floor = P.Floor;
    if (DrawItemShown(P, 94))
        DrawListItems(Canvas, P, m.Lists.DanNet, [&](const TDanNet& d) { return d.Storey == floor; }, DrawPlan_DanNet);
    if (DrawItemShown(P, 95))
        DrawListItems(Canvas, P, m.Lists.Gohan, [&](const TGohan& g) { return g.Storey == floor; }, DrawPlan_Gohan);
}
