/*
 * Sets selection marks and end marks on model records, redraws the touched element, and chooses
 * the colour entry and style numbers for drawing. An address packs a table base together with a
 * number. Functions that take an ID resolve it to a table position first and then share the
 * position-based path. A mark is stored before the redraw, so the drawing reads the new state.
 * Drawing goes through the installed plan drawing service, and without one the redraw is skipped
 * silently while the mark still stands. The colour and style functions change nothing in the
 * model.
 */
#include "model/picking/element_marks.h"

#include <algorithm>
#include <iterator>

#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_record_traits.h"
#include "model/access/member_type_codes.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"

namespace {

// Takes an address apart: base * kOfsBaseStep + 5 gives the base and 5. Positions count from 1, so
// a remainder of 0 is refused. With a negative base idx is left unwritten, so callers must not
// read it after false.
bool Split(Integer ofsIndex, int& base, Integer& idx) {
    base = OfsBaseOf(ofsIndex);
    if (base < 0) return false;
    idx = ofsIndex - base * kOfsBaseStep;
    return idx >= 1;
}

// Split checks only the lower end of a position, so the upper end has to be tested against the
// table itself before indexing. Count() is still a valid position because tables are one-based.
template <class Table>
bool InRange(const Table& t, Integer i) {
    return i >= 1 && i <= t.Count();
}

// The plan elements that take a selection mark (a mark byte or the marked
// flag bit) and are redrawn with it; rooms, addressed by position, too.
constexpr int kMarkBases[] = {kBaseSill,     kBaseSleeper, kBaseBeam,        kBaseRosu,      kBaseJoist,
                              kBaseColumn,   kBaseTuka,    kBaseTaru,        kBaseFloor,     kBaseHiuchi,
                              kBaseJoistLedger, kBaseHagara, kBaseRoofBoard,  kBaseWall,      kBaseOpening,
                              kBaseKisoTuka, kBaseFloorSpacer};

// The tables whose members take end marks in their flags word.
constexpr int kEndMarkBases[] = {kBaseSill, kBaseSleeper, kBaseBeam,        kBaseRosu,   kBaseJoist,    kBaseColumn,
                                 kBaseTuka, kBaseTaru,    kBaseJoistLedger, kBaseHagara, kBaseRoofBoard};

// Rooms are not in kMarkBases and are therefore handled apart. The generic lambda lets one body
// serve record types that store their mark differently. A position outside the table changes
// nothing.
void SetMarkOf(BuildingModel& m, int base, Integer i, Byte mark) {
    auto set = [&](auto& t) {
        if (InRange(t, i)) SetRecordMark(t[i], mark);
    };
    if (base == kBaseRoom) set(m.Rooms);
    else VisitElementTableIn(m, base, kMarkBases, set);
}

// Accepts the same tables that SetMarkOf handles. A base added to kMarkBases becomes both markable
// and drawable.
bool DrawnBase(int base) {
    return base == kBaseRoom || std::find(std::begin(kMarkBases), std::end(kMarkBases), base) != std::end(kMarkBases);
}

}  // namespace

void DrawDisplayedElement(const BuildingModel& m, Integer OfsIndex, TExCanvas* Canvas, const TDrawParam* Params) {
    int base;
    Integer idx;
    // The order matters: DrawnBase may read base only after Split has succeeded.
    if (!Split(OfsIndex, base, idx) || !DrawnBase(base)) return;
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    if (!drawing || !Canvas || !Params) return;
    // A hidden element keeps whatever mark it was given but must not appear on the canvas through
    // a redraw.
    if (!(static_cast<Cardinal>(GetElementFlagsOfIndex(m, OfsIndex)) & kFlagDisplayed)) return;
    if (base == kBaseHagara) {
        if (!InRange(m.Hagara, idx)) return;
        const THagaraRec& r = m.Hagara[idx];
        // A brace is drawn by way of its wall, so the service receives the wall's table position w
        // and not the brace's own idx. The wall is found by ID, and the first match ends the
        // search.
        if (r.FrameKind == kFrameSujikai) {
            for (Integer w = 1; w <= m.Walls.Count(); ++w)
                if (m.Walls[w].ID == r.WallID) {
                    drawing->DrawPlanWallBrace(w, *Canvas, *Params);
                    return;
                }
            return;  // the brace's wall is gone: nothing to draw
        }
    }
    // Framing other than braces arrives here too, with its own base and position.
    drawing->DrawPlanRecord(base, idx, *Canvas, *Params);
}

// Storing the mark does not depend on the redraw: with a null canvas or null parameters the record
// is still marked and only the drawing is left out.
void MarkElementOfIndex(BuildingModel& Building, bool Redraw, Integer OfsIndex, Byte Mark, const TDrawParam* Params,
                        TExCanvas* Canvas) {
    int base;
    Integer idx;
    if (!Split(OfsIndex, base, idx)) return;
    SetMarkOf(Building, base, idx, Mark);
    if (Redraw) DrawDisplayedElement(Building, OfsIndex, Canvas, Params);
}

// Differs from MarkElementOfIndex in taking an ID, which stays with a record while its table
// position may not. The resolved position then serves both marking and drawing.
void MarkElement(BuildingModel& Building, bool Redraw, Integer OfsID, Byte Mark, const TDrawParam* Params,
                 TExCanvas* Canvas) {
    Integer p = ResolveMemberId(Building, OfsID);
    if (p <= 0) return;  // no such element: nothing marked, nothing drawn
    MarkElementOfIndex(Building, Redraw, p, Mark, Params, Canvas);
}

// The null canvas and parameters are never used here, because Redraw is false.
void MarkElementNoRedraw(BuildingModel& Building, Integer OfsID, Byte Mark) {
    MarkElement(Building, false, OfsID, Mark, nullptr, nullptr);
}
void MarkElementOfIndexNoRedraw(BuildingModel& Building, Integer OfsIndex, Byte Mark) {
    MarkElementOfIndex(Building, false, OfsIndex, Mark, nullptr, nullptr);
}

// Resolves the ID once and uses the position for both the flag change and the redraw. An ID that
// cannot be resolved leaves the model and the canvas untouched.
void SetMemberEndMark(BuildingModel& Building, bool Redraw, int32_t Value, Integer OfsID, const TDrawParam* Params,
                      TExCanvas* Canvas, Byte Side) {
    Integer p = ResolveMemberId(Building, OfsID);
    int base;
    Integer idx;
    if (p <= 0 || !Split(p, base, idx)) return;
    // Just this one bit changes, so the other end's mark survives. With Flags 4, Side 1 and Value
    // 0 the result is 12; Value -1 then brings it back to 4.
    const Cardinal bit = Side == 1 ? 8u : 4u;
    VisitElementTableIn(Building, base, kEndMarkBases, [&](auto& t) {
        if (!InRange(t, idx)) return;
        auto& r = t[idx];
        r.Flags = Value == -1 ? (r.Flags & ~bit) : (r.Flags | bit);
    });
    // This runs even when the table takes no end marks. A displayed wall, for example, is redrawn
    // with its flags unchanged.
    if (Redraw) DrawDisplayedElement(Building, p, Canvas, Params);
}

void SetMemberEndMarkNoRedraw(BuildingModel& Building, int32_t Value, Integer OfsID, Byte Side) {
    SetMemberEndMark(Building, false, Value, OfsID, nullptr, nullptr, Side);
}

// The order of the tests is the priority of the states, and the first match wins. Flags 2 and
// 2097152 together give cColSelected, because the selection test comes before the dummy test.
// Moving a line changes which state hides which.
int MemberColorEntry(Byte Entry, Byte Black, Byte Mark, Cardinal Flags, bool CommonOwnColour, bool ShowUnmachined) {
    if (Black == 1) return -1;
    // Bit 65536 counts as selected for entry 14 alone; with other entries it has no effect here.
    if (Mark == 1 || (Flags & 2u) || ((Flags & 65536u) && Entry == 14)) return cColSelected;
    if (Flags & 2097152u) return cColDummy;
    // When ShowUnmachined is false, bit 128 is ignored and the later rules still apply.
    if ((Flags & 128u) && ShowUnmachined) return cColUnmachined;
    if (Mark == 2 && Entry == 64) return cColFrame;
    // Mark 2 matters only for entries 64 and 156; elsewhere it falls through to the flag rules.
    // Entry 28 is exempt from bit 32768.
    if ((Mark == 2 && Entry == 156) || ((Flags & 32768u) && Entry != 28)) return cColWarning;
    if (Flags & (1u | 64u)) return cColHardwareLock;
    if ((Flags & 268435456u) && !CommonOwnColour) return cColCommon;
    return Entry;
}

// The answer 0 stands both for black and for the case where no plan drawing is installed to supply
// the colour table.
TColor MemberColor(Byte Entry, Byte Black, Byte Mark, Cardinal Flags, bool CommonOwnColour, bool ShowUnmachined) {
    int e = MemberColorEntry(Entry, Black, Mark, Flags, CommonOwnColour, ShowUnmachined);
    if (e < 0) return 0;
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    return drawing ? drawing->DrawColor(e) : 0;
}

TColor MemberColorDefault(Byte Entry, Byte Black, Byte Mark, Cardinal Flags) {
    return MemberColor(Entry, Black, Mark, Flags, false, false);
}

namespace {

// A and B are the plan styles, EA and EB the pair for view 1.
struct TStyleRow {
    int Entry;  // -1: entry not written
    int16_t A, B, EA, EB;
};

// Every break out of the outer switch ends with known set to false and an all-zero row, which the
// caller must ignore. A zero inside a known row is an ordinary value and is passed on.
TStyleRow StyleRowOf(const BuildingModel& m, int base, Integer idx, bool& known) {
    known = true;
    // Each kind has entries of its own in the colour and style tables.
    switch (base) {
        case kBaseSill: return {63, 36, 214, 318, 407};
        case kBaseSleeper: return {64, 37, 215, 319, 408};
        case kBaseBeam:
        case kBaseBeamAlias: {
            if (!InRange(m.Beams, idx)) break;
            switch (m.Beams[idx].BeamType) {
                case 1: return {58, 31, 209, 313, 402};
                case 2: return {61, 34, 212, 316, 405};
                case 3: return {62, 35, 213, 317, 406};
                case 4: return {57, 30, 208, 312, 401};
                case 5: return {59, 32, 210, 314, 403};
                case 6: return {60, 33, 211, 315, 0};
                default: return {56, 29, 207, 311, 400};
            }
        }
        case kBaseRosu: {
            if (!InRange(m.Rosu, idx)) break;
            switch (m.Rosu[idx].Kind) {
                case kKindMoya: return {146, 113, 269, 351, 425};
                case kKindSumigi: return {147, 114, 270, 0, 0};
                case kKindTanigi: return {148, 115, 271, 0, 0};
                case kKindNoboriBari: return {149, 116, 272, 354, 0};
                case kKindKorobidome: return {153, 120, 276, 0, 0};
                case kKindTaruTsunagi: return {154, 1, 277, 0, 0};
                default: return {145, 112, 268, 350, 424};
            }
        }
        case kBaseJoist: {
            if (!InRange(m.Joists, idx)) break;
            Byte t = m.Joists[idx].JoistType;
            if (t == 3) return {90, 76, 250, 0, 0};
            if (t == 4) return {106, 96, 261, 0, 0};
            return {87, 74, 248, 0, 0};
        }
        // Type 5 gives h = 18 and e = 47, so the row is 47, 18, 199, 303, 392. Types 13 and up
        // share the row of type 1. Styles run on without a gap while the entries skip 45 between
        // types 3 and 4, hence two separate formulas.
        case kBaseColumn: {
            if (!InRange(m.Columns, idx)) break;
            int t = m.Columns[idx].ColmType;
            int h = t == 0 ? 13 : (t == 1 || t >= 13) ? 14 : 13 + t;
            // Entries: 41 通柱, 42 管柱, 43.. ベランダ柱, 独立柱, then 46.. for types 4..12.
            int e = t == 0 ? 41 : (t == 1 || t >= 13) ? 42 : t <= 3 ? 41 + t : 42 + t;
            return {e, static_cast<int16_t>(h), static_cast<int16_t>(h + 181), static_cast<int16_t>(h + 285),
                    static_cast<int16_t>(h + 374)};
        }
        case kBaseTuka: return {144, 110, 266, 349, 423};
        case kBaseTaru: return {150, 117, 273, 0, 0};
        case kBaseFloor: return {92, 86, 253, 343, 0};
        case kBaseHiuchi: return {175, 126, 281, 0, 0};
        case kBaseJoistLedger: return {91, 75, 249, 0, 0};
        case kBaseHagara: {
            if (!InRange(m.Hagara, idx)) break;
            switch (m.Hagara[idx].FrameKind) {
                case kFrameMadoMagusa: return {118, 65, 0, 330, 417};
                case kFrameMadodai: return {119, 66, 0, 331, 418};
                case kFrameHodate: return {120, 64, 240, 329, 416};
                case kFrameMabashiraUke:
                case kFrameMabashiraUke2: return {107, 68, 242, 333, 0};
                case kFrameAtamaTsunagi: return {108, 69, 243, 336, 419};
                case kFrameIrisumiChosei: return {110, 71, 245, 338, 0};
                case kFrameKabeShitajiTate:
                case kFrameKabeShitajiYoko: return {111, 72, 246, 339, 0};
                case kFrameNobuchi: return {97, 89, 254, 0, 0};
                case kFrameNobuchiUke: return {98, 90, 254, 0, 0};
                case kFrameTsurigi: return {99, 91, 256, 0, 0};
                case kFrameTsurigiUke: return {100, 92, 257, 0, 0};
                case kFrameKasagi: return {109, 70, 244, 337, 420};
                case kFrameTsurigiUkeShiji: return {101, 93, 93, 0, 0};
                // For these kinds the caller's entry stays as it was, but both styles are still
                // written, as 0.
                case kFrameUkezai:
                case kFramePacking: return {-1, 0, 0, 0, 0};
                default: return {117, 55, 231, 328, 415};
            }
        }
        case kBaseRoofBoard: {
            if (!InRange(m.RoofBoards, idx)) break;
            if (m.RoofBoards[idx].Kind == kKindHafuShita) return {152, 119, 275, 0, 0};
            return {151, 118, 274, 0, 0};
        }
        // Other kinds in this table have no row and count as unknown.
        case kBaseRopl: {
            if (!InRange(m.Ropl, idx)) break;
            if (m.Ropl[idx].Kind == kKindNojiGohan) return {156, 122, 278, 0, 0};
            if (m.Ropl[idx].Kind == kKindNojiArea) return {155, 121, 0, 0, 0};
            break;
        }
        case kBaseKerabaArea: {
            if (!InRange(m.KerabaAreas, idx)) break;
            Byte k = m.KerabaAreas[idx].OwnKind;
            if (k == kKindJoistArea) return {123, 77, 251, 0, 0};
            if (k == kKindCeilingJoistArea) return {124, 78, 252, 0, 0};
            return {157, 140, 0, 0, 0};
        }
        case kBaseRoofFace: return {142, 107, 265, 347, 0};
        case kBaseWall: {
            if (!InRange(m.Walls, idx)) break;
            switch (m.Walls[idx].WallType) {
                case kWallInner: return {68, 40, 217, 0, 0};
                case kWallHanging: return {69, 41, 218, 0, 0};
                case kWallWaist: return {70, 42, 219, 0, 0};
                case kWallBalcony: return {71, 43, 220, 0, 0};
                case kWallGable: return {72, 45, 221, 0, 0};
                case kWallPanel: return {73, 46, 222, 0, 0};
                case kWallParapet: return {74, 47, 223, 0, 0};
                case kWallPartition: return {75, 48, 224, 0, 0};
                default: return {67, 39, 216, 0, 0};
            }
        }
        case kBaseHoldDown: return {179, 130, 282, 0, 0};
        case kBaseDanNet: {
            // This list counts from 0. Split has already ensured idx >= 1, so idx - 1 cannot be
            // negative and only the upper end needs a test.
            if (idx > m.Lists.DanNet.Count()) break;
            Byte t = m.Lists.DanNet.GetItem(idx - 1).PieceKind;
            return {t == 1 ? 103 : t == 2 ? 104 : 102, 94, 259, 358, 427};
        }
        case kBaseGohan: return {105, 95, 260, 357, 426};
        case kBaseOpening: return {83, 73, 247, 342, 421};
        case kBaseRoofLine: return {142, 107, 108, 347, 0};
        case kBaseKiso: return {36, 97, 262, 0, 0};
        case kBaseBetaKiso: return {186, 101, 263, 0, 0};
        case kBaseAnkBolt: return {174, 125, 280, 0, 0};
        case kBaseDXFData: return {184, 144, 0, 0, 0};
        case kBaseFloorSpacer: return {94, 88, 0, 0, 0};
        default: break;
    }
    known = false;
    return {};
}

}  // namespace

// The three outputs keep their old values when the address cannot be resolved or has no row, so
// the caller must set them beforehand.
void MemberStyleByOfsID(const BuildingModel& Building, Byte View, Integer OfsID, Byte& Entry, int16_t& StyleA,
                        int16_t& StyleB) {
    Integer p = ResolveMemberId(Building, OfsID);
    int base;
    Integer idx;
    if (p <= 0 || !Split(p, base, idx)) return;
    bool known = false;
    TStyleRow r = StyleRowOf(Building, base, idx, known);
    if (!known) return;
    // Entries in the table go up to 186 and so fit a Byte; -1 must be held back before the cast.
    if (r.Entry >= 0) Entry = static_cast<Byte>(r.Entry);
    StyleA = View == 1 ? r.EA : r.A;
    StyleB = View == 1 ? r.EB : r.B;
}
