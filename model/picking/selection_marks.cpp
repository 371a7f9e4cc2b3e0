/*
 * Sets and clears the marks that the element tables carry in their own records. Three small
 * templates do the record work, one for tables with a mark byte and two for the mark bit in the
 * flags word, and the exported clearing functions pick the table and the template that fits it.
 * The marking functions scan a table for records that refer to a given element and add marks
 * without removing others, apart from the framing one, which can clear on request.
 */
#include "model/picking/selection_marks.h"

#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

// Tables count from 1. Any nonzero value is wiped, not only a plain selection.
template <class T, class P>
void ClearMarkByte(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// Just the mark bit, value 2, goes: flags of 1026 become 1024, so a displayed element stays
// displayed.
template <class T, class P>
void ClearFlagMark(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~Cardinal(kFlagMarked);
}

template <class R>
void SetFlagMark(R& r) {
    r.Flags = r.Flags | Cardinal(kFlagMarked);
}

}  // namespace

void ClearSelect_Rooms(BuildingModel& Building) { ClearMarkByte(Building.Rooms); }
// The whole status byte is zeroed, so any other value held in it goes too.
void ClearSelect_GridLines(BuildingModel& m) {
    // The axis records keep their mark in the leading status byte.
    for (auto* t : {&m.AxisPosX, &m.AxisPosY})
        for (int32_t i = 1; i <= t->Count(); ++i) (*t)[i].Status = 0;
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) m.AxisLines[i].Status = 0;
}
void ClearSelect_Walls(BuildingModel& Building) { ClearFlagMark(Building.Walls); }
void ClearSelect_NukiInfo(BuildingModel& Building) { ClearFlagMark(Building.NukiInfo); }
void ClearSelect_Nuki(BuildingModel& Building) { ClearFlagMark(Building.Nuki); }
void ClearSelect_StripFoundations(BuildingModel& Building) { ClearMarkByte(Building.NunoKiso); }
void ClearSelect_MatFoundations(BuildingModel& Building) { ClearMarkByte(Building.BetaKiso); }
void ClearSelect_FoundationBlocks(BuildingModel& Building) { ClearMarkByte(Building.KisoBlocks); }
void ClearSelect_Dampers(BuildingModel& Building) { ClearMarkByte(Building.Dampers); }
void ClearSelect_FoundationPosts(BuildingModel& Building) { ClearMarkByte(Building.KisoTuka); }
void ClearSelect_GroundBeams(BuildingModel& Building) { ClearMarkByte(Building.GroundBeams); }
void ClearSelect_Floors(BuildingModel& Building) { ClearMarkByte(Building.Floors); }
void ClearSelect_FloorsForward(BuildingModel& Building) { ClearSelect_Floors(Building); }
void ClearSelect_FloorOpenings(BuildingModel& Building) { ClearMarkByte(Building.FloorOpenings); }
// Floor spacers and temporary grid points are marked in both.
void ClearSelect_FloorSpacers(BuildingModel& Building) {
    ClearFlagMark(Building.FloorSpacers);
    ClearMarkByte(Building.FloorSpacers);
}
void ClearSelect_Planes(BuildingModel& Building) { ClearFlagMark(Building.Perimeters); }
void ClearSelect_Annotations(BuildingModel& Building) {
    auto& t = Building.Annotations;
    // Both forms of mark are cleared, since either one left behind would keep the record marked
    // for code that reads it.
    ClearFlagMark(t);
    ClearMarkByte(t);
}
void ClearSelect_KerabaRegions(BuildingModel& Building) { ClearFlagMark(Building.KerabaAreas); }
void ClearSelect_DummyMembers(BuildingModel& Building) { ClearFlagMark(Building.DummyMembers); }
void ClearSelect_WallGrooves(BuildingModel& Building) { ClearFlagMark(Building.WallGrooves); }
void ClearSelect_Canopies(BuildingModel& Building) { ClearFlagMark(Building.Canopies); }
void ClearSelect_OpeningFrames(BuildingModel& Building) { ClearFlagMark(Building.OpeningFrames); }
void ClearSelect_TempGrid(BuildingModel& Building) {
    ClearFlagMark(Building.TempGrids);
    ClearMarkByte(Building.TempGrids);
}

// Marks are added to those already set. The references are compared as stored, so an OfsID of 0
// would hit every record whose reference is 0.
void MarkHoldDownsOf(BuildingModel& Building, Byte Mode, Integer OfsID) {
    auto& t = Building.HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THoldDownRec& r = t[i];
        const bool hit = Mode == 1 ? (r.UpperColumnID == OfsID || r.LowerColumnID == OfsID) : r.HostID == OfsID;
        if (hit) SetFlagMark(r);
    }
}

void MarkNukiOfInfo(BuildingModel& Building, Integer InfoID) {
    auto& t = Building.Nuki;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].InfoID == InfoID) SetFlagMark(t[i]);
}

void MarkWallFramingByKind(BuildingModel& Building, Integer WallID, Integer OpeningID, Byte Kind, bool ClearFirst) {
    auto& t = Building.Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec& r = t[i];
        // Comes before the kind test on purpose: records of other kinds lose their marks too, so
        // afterwards just the new hits are marked.
        if (ClearFirst) r.Flags = r.Flags & ~Cardinal(kFlagMarked);
        if (r.FrameKind != Kind) continue;
        // Kind 2 with OpeningID 7 hits the framing of opening 7 and ignores WallID; the same kind
        // with OpeningID 0 goes by the wall.
        bool hit;
        if (Kind >= 1 && Kind <= 3 && OpeningID > 0)
            hit = r.OpeningID == OpeningID;
        else
            hit = r.WallID == WallID;
        if (hit) SetFlagMark(r);
    }
}

void MarkFrameMember(BuildingModel& m, Integer OfsID) {
    // The resolved number carries its table: up to kOfsBaseStep it is the sill index itself, above
    // that the base of its table is taken off, so the beam base plus 5 means Beams[5]. Zero, a
    // negative number or another base marks nothing. The record must exist, as the index is used
    // directly.
    const Integer v = ResolveMemberId(m, OfsID);
    if (v >= 1 && v <= kOfsBaseStep)
        m.Sills[v].Mark = 1;
    else if (v > 0 && OfsBaseOf(v) == kBaseBeam)
        m.Beams[v - OfsBaseValue(kBaseBeam)].Mark = 1;
    else if (v > 0 && OfsBaseOf(v) == kBaseColumn)
        m.Columns[v - OfsBaseValue(kBaseColumn)].Mark = 1;
}
