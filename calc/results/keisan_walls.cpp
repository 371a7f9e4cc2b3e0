/*
 * Keeps the calculated record of each wall, writes it to a stream and reads it back, and finds a
 * record by its model wall index. The record is a long run of strings, numbers and per-direction
 * arrays without names in the stream, so the load and the save must list them in the same order.
 * MainArrays gives both the order of thirteen of those arrays. The list's lookup keeps a map of
 * remembered positions, which it checks against the list at each use and mends when it finds it
 * stale.
 */
#include "calc/results/keisan_walls.h"

#include <utility>

#include "geometry/text_stream_helpers.h"

// The order here is the order in the stream: the load walks this list and the save walks the const
// one below, so a change must be made in both. The size is fixed at 13; an entry dropped without
// changing it would leave a null pointer that the loops dereference.
std::array<TKeisanWall::TDirs*, 13> TKeisanWall::MainArrays() {
    return {&fBraceEqMultPlus,    &fBraceEqMultMinus, &fApportionRatio, &fWallMultPlus, &fWallMultMinus,
            &fWallQty46,          &fWallQtyPerf,      &fWallQtyPlus,    &fWallQtyMinus, &fAllowShearDQaPlus,
            &fAllowShearDQaMinus, &fAllowCapPlus,     &fAllowCapMinus};
}

std::array<const TKeisanWall::TDirs*, 13> TKeisanWall::MainArrays() const {
    return {&fBraceEqMultPlus,    &fBraceEqMultMinus, &fApportionRatio, &fWallMultPlus, &fWallMultMinus,
            &fWallQty46,          &fWallQtyPerf,      &fWallQtyPlus,    &fWallQtyMinus, &fAllowShearDQaPlus,
            &fAllowShearDQaMinus, &fAllowCapPlus,     &fAllowCapMinus};
}

// Exchanges the finish and panel data of side 1 and side 2 in place; a second call puts them back.
// The wall's start and end points, its brace and the Plus and Minus values are not exchanged.
void TKeisanWall::SwapSides() {
    std::swap(FinishName1, FinishName2);
    std::swap(FinishLoad1, FinishLoad2);
    std::swap(PanelSymbol1, PanelSymbol2);
    std::swap(PanelName1, PanelName2);
    std::swap(PanelMult1, PanelMult2);
    std::swap(PanelConvMult1, PanelConvMult2);
    std::swap(PanelMinWidth1, PanelMinWidth2);
    std::swap(PanelMaxHWRatio1, PanelMaxHWRatio2);
    std::swap(PanelShearAngle1, PanelShearAngle2);
    std::swap(PanelNailFactor1, PanelNailFactor2);
    std::swap(PanelWallType1, PanelWallType2);
    std::swap(PanelClass1, PanelClass2);
    std::swap(PanelHeight1, PanelHeight2);
    std::swap(PanelEffHeight1, PanelEffHeight2);
    std::swap(StrengthKind1, StrengthKind2);
    std::swap(JoinCandidate1, JoinCandidate2);
}

void TKeisanWall::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WallIndex = Stream.ReadInt32();
    FrameName = ReadStreamString(Stream);
    FrameLoad = Stream.ReadDouble();
    FinishName1 = ReadStreamString(Stream);
    FinishLoad1 = Stream.ReadDouble();
    FinishName2 = ReadStreamString(Stream);
    FinishLoad2 = Stream.ReadDouble();
    // The two sides are not stored as equal blocks. Side 1 has five numbers after its names, while
    // side 2 has seven, because the nail factors of both sides follow there. The wall types and
    // classes come after both blocks.
    PanelSymbol1 = ReadStreamString(Stream);
    PanelName1 = ReadStreamString(Stream);
    for (double* v : {&PanelMult1, &PanelConvMult1, &PanelMinWidth1, &PanelMaxHWRatio1, &PanelShearAngle1})
        *v = Stream.ReadDouble();
    PanelSymbol2 = ReadStreamString(Stream);
    PanelName2 = ReadStreamString(Stream);
    for (double* v : {&PanelMult2, &PanelConvMult2, &PanelMinWidth2, &PanelMaxHWRatio2, &PanelShearAngle2,
                      &PanelNailFactor1, &PanelNailFactor2})
        *v = Stream.ReadDouble();
    for (int32_t* v : {&PanelWallType1, &PanelWallType2, &PanelClass1, &PanelClass2}) *v = Stream.ReadInt32();
    for (double* v : {&BraceVolume, &BraceDensity, &BraceLoad, &BraceHWRatio}) *v = Stream.ReadDouble();
    // One byte in the stream, as are the two strength kinds further down; reading four would shift
    // everything behind it.
    BraceInvalid = Stream.ReadUInt8();
    BraceMultName = ReadStreamString(Stream);
    for (double* v : {&BraceMult, &BraceMultComp, &BraceMultTens}) *v = Stream.ReadDouble();
    BraceJointSpec = ReadStreamString(Stream);
    // Nineteen doubles in a row, 152 bytes. Two names exchanged in this list would still load
    // without an error, but with each value in the other's field.
    for (double* v : {&StartX, &StartY, &EndX, &EndY, &Length, &StoreyHWRatio, &UpperH, &LowerH, &UpperArea, &LowerArea,
                      &ClearHeight, &TopToTopHeight, &CentreHeight, &UpperLoad, &LowerLoad, &PanelHeight1,
                      &PanelHeight2, &PanelEffHeight1, &PanelEffHeight2})
        *v = Stream.ReadDouble();
    StrengthKind1 = Stream.ReadUInt8();
    StrengthKind2 = Stream.ReadUInt8();
    for (double* v : {&PanelEffMult1, &PanelEffMult2, &WallMult46, &WallMultN, &WallMultPerf}) *v = Stream.ReadDouble();
    for (TDirs* a : MainArrays()) ReadDoubles(Stream, *a);
    for (double* v : {&ShearAnglePlus, &ShearAngleMinus, &BeamStiffRedPlus, &BeamStiffRedMinus})
        *v = Stream.ReadDouble();
    // These four stay out of MainArrays because the shear angles and beam reductions lie between
    // the two groups in the stream.
    for (TDirs* a : {&fEffAllowCapPlus, &fEffAllowCapMinus, &fEffShearStiffPlus, &fEffShearStiffMinus})
        ReadDoubles(Stream, *a);
    // The join candidates are not saved, so they are set to 0 here; otherwise a record loaded a
    // second time would keep those of its former contents.
    JoinCandidate1 = JoinCandidate2 = 0;
}

void TKeisanWall::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(WallIndex);
    WriteStreamString(Stream, FrameName);
    Stream.WriteDouble(FrameLoad);
    WriteStreamString(Stream, FinishName1);
    Stream.WriteDouble(FinishLoad1);
    WriteStreamString(Stream, FinishName2);
    Stream.WriteDouble(FinishLoad2);
    WriteStreamString(Stream, PanelSymbol1);
    WriteStreamString(Stream, PanelName1);
    // These lists hold copies of the values where the load holds pointers to the fields, but the
    // names must come in the same order.
    for (double v : {PanelMult1, PanelConvMult1, PanelMinWidth1, PanelMaxHWRatio1, PanelShearAngle1})
        Stream.WriteDouble(v);
    WriteStreamString(Stream, PanelSymbol2);
    WriteStreamString(Stream, PanelName2);
    for (double v : {PanelMult2, PanelConvMult2, PanelMinWidth2, PanelMaxHWRatio2, PanelShearAngle2, PanelNailFactor1,
                     PanelNailFactor2})
        Stream.WriteDouble(v);
    for (int32_t v : {PanelWallType1, PanelWallType2, PanelClass1, PanelClass2}) Stream.WriteInt32(v);
    for (double v : {BraceVolume, BraceDensity, BraceLoad, BraceHWRatio}) Stream.WriteDouble(v);
    Stream.WriteUInt8(BraceInvalid);
    WriteStreamString(Stream, BraceMultName);
    for (double v : {BraceMult, BraceMultComp, BraceMultTens}) Stream.WriteDouble(v);
    WriteStreamString(Stream, BraceJointSpec);
    for (double v : {StartX, StartY, EndX, EndY, Length, StoreyHWRatio, UpperH, LowerH, UpperArea, LowerArea,
                     ClearHeight, TopToTopHeight, CentreHeight, UpperLoad, LowerLoad, PanelHeight1, PanelHeight2,
                     PanelEffHeight1, PanelEffHeight2})
        Stream.WriteDouble(v);
    Stream.WriteUInt8(StrengthKind1);
    Stream.WriteUInt8(StrengthKind2);
    for (double v : {PanelEffMult1, PanelEffMult2, WallMult46, WallMultN, WallMultPerf}) Stream.WriteDouble(v);
    for (const TDirs* a : MainArrays()) WriteDoubles(Stream, *a);
    for (double v : {ShearAnglePlus, ShearAngleMinus, BeamStiffRedPlus, BeamStiffRedMinus}) Stream.WriteDouble(v);
    for (const TDirs* a : {&fEffAllowCapPlus, &fEffAllowCapMinus, &fEffShearStiffPlus, &fEffShearStiffMinus})
        WriteDoubles(Stream, *a);
}

// Gives the first position with this WallIndex, or -1. The method is const, yet a lookup may write
// fPositions.
int32_t TList_KeisanWall::IndexOfId(int32_t WallIndex) const {
    // A model wall has one entry, so a remembered position that still holds
    // it is the answer. Otherwise the list is read through as before: a wall
    // added since is remembered, a position that went stale (entries removed
    // or swapped) has all positions taken again.
    const auto it = fPositions.find(WallIndex);
    const bool known = it != fPositions.end();
    // The count is compared first, so a position past the end is never read. Example: walls 4, 7,
    // 9 with 9 remembered at 2. Once 4 is removed, 2 is no longer below the count of 2, the scan
    // finds 9 at 1, and the map is rebuilt as 7 at 0 and 9 at 1.
    if (known && it->second < Count() && GetItem(it->second)->WallIndex == WallIndex) return it->second;
    int32_t found = -1;
    for (int32_t i = 0; i < Count() && found < 0; ++i)
        if (GetItem(i)->WallIndex == WallIndex) found = i;
    // A wall that is gone leaves the map as it is; its old entry fails the check above at the next
    // call too.
    if (found < 0) return -1;
    if (known) {
        fPositions.clear();
        // Runs from the end so that the lowest position is written last and stays. If an index
        // stood at 1 and 3, the map would keep 1, the same answer as the scan gives.
        for (int32_t i = Count() - 1; i >= 0; --i) fPositions[GetItem(i)->WallIndex] = i;
    } else {
        fPositions[WallIndex] = found;
    }
    return found;
}
