#include "model/picking/selection_marks.h"

#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

template <class T, class P>
void ClearMarkByte(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

template <class T, class P>
void ClearFlagMark(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~Cardinal(kFlagMarked);
}

template <class R>
void SetFlagMark(R& r) {
    r.Flags = r.Flags | Cardinal(kFlagMarked);
}

}  // namespace

void ClearSelect_Rooms() { ClearMarkByte(Model().Rooms); }
void ClearSelect_GridLines() {
    BuildingModel& m = Model();
    // The axis records keep their mark in the leading status byte.
    for (auto* t : {&m.AxisPosX, &m.AxisPosY})
        for (int32_t i = 1; i <= t->Count(); ++i) (*t)[i].Status = 0;
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) m.AxisLines[i].Status = 0;
}
void ClearSelect_Walls() { ClearFlagMark(Model().Walls); }
void ClearSelect_NukiInfo() { ClearFlagMark(Model().NukiInfo); }
void ClearSelect_Nuki() { ClearFlagMark(Model().Nuki); }
void ClearSelect_StripFoundations() { ClearMarkByte(Model().NunoKiso); }
void ClearSelect_MatFoundations() { ClearMarkByte(Model().BetaKiso); }
void ClearSelect_FoundationBlocks() { ClearMarkByte(Model().KisoBlocks); }
void ClearSelect_Dampers() { ClearMarkByte(Model().Dampers); }
void ClearSelect_FoundationPosts() { ClearMarkByte(Model().KisoTuka); }
void ClearSelect_GroundBeams() { ClearMarkByte(Model().GroundBeams); }
void ClearSelect_Floors() { ClearMarkByte(Model().Floors); }
void ClearSelect_FloorsForward() { ClearSelect_Floors(); }
void ClearSelect_FloorOpenings() { ClearMarkByte(Model().FloorOpenings); }
void ClearSelect_FloorSpacers() { ClearFlagMark(Model().FloorSpacers); }
void ClearSelect_Planes() { ClearFlagMark(Model().Perimeters); }
void ClearSelect_Annotations() {
    auto& t = Model().Annotations;
    ClearFlagMark(t);
    ClearMarkByte(t);
}
void ClearSelect_KerabaRegions() { ClearFlagMark(Model().KerabaAreas); }
void ClearSelect_DummyMembers() { ClearFlagMark(Model().DummyMembers); }
void ClearSelect_WallGrooves() { ClearFlagMark(Model().WallGrooves); }
void ClearSelect_Canopies() { ClearFlagMark(Model().Canopies); }
void ClearSelect_OpeningFrames() { ClearFlagMark(Model().OpeningFrames); }
void ClearSelect_TempGrid() { ClearFlagMark(Model().TempGrids); }

void MarkHoldDownsOf(Byte Mode, Integer OfsID) {
    auto& t = Model().HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THoldDownRec& r = t[i];
        const bool hit = Mode == 1 ? (r.UpperColumnID == OfsID || r.LowerColumnID == OfsID) : r.HostID == OfsID;
        if (hit) SetFlagMark(r);
    }
}

void MarkNukiOfInfo(Integer InfoID) {
    auto& t = Model().Nuki;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].InfoID == InfoID) SetFlagMark(t[i]);
}

void MarkWallFramingByKind(Integer WallID, Integer OpeningID, Byte Kind, bool ClearFirst) {
    auto& t = Model().Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec& r = t[i];
        if (ClearFirst) r.Flags = r.Flags & ~Cardinal(kFlagMarked);
        if (r.FrameKind != Kind) continue;
        bool hit;
        if (Kind >= 1 && Kind <= 3 && OpeningID > 0)
            hit = r.OpeningID == OpeningID;
        else
            hit = r.WallID == WallID;
        if (hit) SetFlagMark(r);
    }
}

void MarkFrameMember(Integer OfsID) {
    BuildingModel& m = Model();
    const Integer v = ResolveMemberId(m, OfsID);
    if (v >= 1 && v <= kOfsBaseStep)
        m.Sills[v].Mark = 1;
    else if (v > 0 && OfsBaseOf(v) == kBaseBeam)
        m.Beams[v - OfsBaseValue(kBaseBeam)].Mark = 1;
    else if (v > 0 && OfsBaseOf(v) == kBaseColumn)
        m.Columns[v - OfsBaseValue(kBaseColumn)].Mark = 1;
}
