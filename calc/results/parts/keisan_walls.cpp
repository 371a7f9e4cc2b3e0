/*
 * Streams the wall record, exchanges data between its two sides and looks walls up by index.
 * Loading and saving run the same Transfer, which passes the scalars, then the arrays from
 * MainArrays, then the angle, stiffness and effective-capacity values. That shared path keeps
 * reading and writing in step, so the order of fields and of MainArrays is the file layout.
 */
#include "calc/results/parts/keisan_walls.h"

#include <utility>

// Loading walks this overload and saving the const one below, so both must list the same arrays in
// the same order; otherwise a saved array would be read back into another member.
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

// Exchanges the listed fields pairwise; nothing is recalculated or rounded again, and a second
// call restores the state before the first.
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
    // Not part of the stream, yet they follow their side while the wall is in memory.
    std::swap(JoinCandidate1, JoinCandidate2);
}

template <class Self, class Io>
void TKeisanWall::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WallIndex, s.FrameName, s.FrameLoad, s.FinishName1, s.FinishLoad1, s.FinishName2,
       s.FinishLoad2, s.PanelSymbol1, s.PanelName1, s.PanelMult1, s.PanelConvMult1, s.PanelMinWidth1,
       s.PanelMaxHWRatio1, s.PanelShearAngle1, s.PanelSymbol2, s.PanelName2, s.PanelMult2, s.PanelConvMult2,
       s.PanelMinWidth2, s.PanelMaxHWRatio2, s.PanelShearAngle2, s.PanelNailFactor1, s.PanelNailFactor2,
       s.PanelWallType1, s.PanelWallType2, s.PanelClass1, s.PanelClass2, s.BraceVolume, s.BraceDensity, s.BraceLoad,
       s.BraceHWRatio, s.BraceInvalid, s.BraceMultName, s.BraceMult, s.BraceMultComp, s.BraceMultTens, s.BraceJointSpec,
       s.StartX, s.StartY, s.EndX, s.EndY, s.Length, s.StoreyHWRatio, s.UpperH, s.LowerH, s.UpperArea, s.LowerArea,
       s.ClearHeight, s.TopToTopHeight, s.CentreHeight, s.UpperLoad, s.LowerLoad, s.PanelHeight1, s.PanelHeight2,
       s.PanelEffHeight1, s.PanelEffHeight2, s.StrengthKind1, s.StrengthKind2, s.PanelEffMult1, s.PanelEffMult2,
       s.WallMult46, s.WallMultN, s.WallMultPerf);
    // For a const wall this picks the const overload, which lets SaveToStream share the template.
    for (auto* a : s.MainArrays()) io(*a);
    io(s.ShearAnglePlus, s.ShearAngleMinus, s.BeamStiffRedPlus, s.BeamStiffRedMinus, s.fEffAllowCapPlus,
       s.fEffAllowCapMinus, s.fEffShearStiffPlus, s.fEffShearStiffMinus);
}

void TKeisanWall::LoadFromStream(int32_t Version, TStream& Stream) {
    TKeisanLoadIo io(Version, Stream);
    Transfer(*this, io);
    // Without this, a reused record would keep the candidates of the wall it held before.
    JoinCandidate1 = JoinCandidate2 = 0;  // not stored
}

void TKeisanWall::SaveToStream(TStream& Stream) const {
    TKeisanSaveIo io(Stream);
    Transfer(*this, io);
}

int32_t TList_KeisanWall::IndexOfId(int32_t WallIndex) const {
    return PositionOfKey(WallIndex, [](const TKeisanWall& E) { return E.WallIndex; });
}
