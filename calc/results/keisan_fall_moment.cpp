/*
 * Holds the overturning check of a building: weights, their moments and centres at the top, and
 * one sub-record for each of the directions Y and X. The sub-records are created with the parent,
 * so clearing, mode changes and streaming can use them directly. Streaming writes the shared
 * figures first, then Y, then X, and loading must follow the same sequence.
 */
#include "calc/results/keisan_fall_moment.h"

// Zeroes results and flags but leaves RoundingMode alone, so a cleared record can be recalculated
// under the same mode.
void TKeisanFallMomentXY::Clear() {
    FrameWidthLw = TowerRatio = SeismicMoment = WindMoment = MomentM = FrameWidthLh = EccentL0 = EccentE = 0;
    ZB = CoreRadius = AlphaE = GroundPressure = CheckRatio = 0;
    Calculated = OverturnOk = JudgeOk = 0;
}

void TKeisanFallMomentXY::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FrameWidthLw = Stream.ReadDouble();
    TowerRatio = Stream.ReadDouble();
    // This one-byte flag lies between TowerRatio and SeismicMoment in the stream, so the doubles
    // around it cannot be read in a single loop; OverturnOk splits them again further down.
    Calculated = Stream.ReadUInt8();
    for (double* v : {&SeismicMoment, &WindMoment, &MomentM, &FrameWidthLh, &EccentL0, &EccentE})
        *v = Stream.ReadDouble();
    OverturnOk = Stream.ReadUInt8();
    for (double* v : {&ZB, &CoreRadius, &AlphaE, &GroundPressure, &CheckRatio}) *v = Stream.ReadDouble();
    JudgeOk = Stream.ReadUInt8();
}

void TKeisanFallMomentXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(FrameWidthLw);
    Stream.WriteDouble(TowerRatio);
    Stream.WriteUInt8(Calculated);
    for (double v : {SeismicMoment, WindMoment, MomentM, FrameWidthLh, EccentL0, EccentE}) Stream.WriteDouble(v);
    Stream.WriteUInt8(OverturnOk);
    for (double v : {ZB, CoreRadius, AlphaE, GroundPressure, CheckRatio}) Stream.WriteDouble(v);
    Stream.WriteUInt8(JudgeOk);
}

TKeisanFallMoment::TKeisanFallMoment()
    : DirY(std::make_unique<TKeisanFallMomentXY>(0)), DirX(std::make_unique<TKeisanFallMomentXY>(0)) {}

// Copies the mode into both directions to keep the three in step. A later load overwrites them
// with three separately stored values.
void TKeisanFallMoment::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    DirY->RoundingMode = Mode;
    DirX->RoundingMode = Mode;
}

void TKeisanFallMoment::Clear() {
    SumW1 = Floor1W = FoundationW = MatFoundationW = TotalWeightW = BaseArea = 0;
    // All six pairs can share one loop because order is irrelevant when clearing; streaming has to
    // split them into four and two.
    for (TAxes* a : {&fMomentSumW1, &fMomentFloor1W, &fMomentFoundationW, &fMomentMatFoundationW, &fCentroid,
                     &fGravityCentre})
        a->Clear();
    fStoreyHeight.Clear();
    DirY->Clear();
    DirX->Clear();
}

void TKeisanFallMoment::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&SumW1, &Floor1W, &FoundationW, &MatFoundationW}) *v = Stream.ReadDouble();
    for (TAxes* a : {&fMomentSumW1, &fMomentFloor1W, &fMomentFoundationW, &fMomentMatFoundationW})
        a->LoadFromStream(Stream);
    // The total weight and base area come after the four moments and before the two centres,
    // matching SaveToStream.
    TotalWeightW = Stream.ReadDouble();
    BaseArea = Stream.ReadDouble();
    fCentroid.LoadFromStream(Stream);
    fGravityCentre.LoadFromStream(Stream);
    fStoreyHeight.LoadFromStream(Stream);
    DirY->LoadFromStream(Version, Stream);
    DirX->LoadFromStream(Version, Stream);
}

void TKeisanFallMoment::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {SumW1, Floor1W, FoundationW, MatFoundationW}) Stream.WriteDouble(v);
    for (const TAxes* a : {&fMomentSumW1, &fMomentFloor1W, &fMomentFoundationW, &fMomentMatFoundationW})
        a->SaveToStream(Stream);
    Stream.WriteDouble(TotalWeightW);
    Stream.WriteDouble(BaseArea);
    fCentroid.SaveToStream(Stream);
    fGravityCentre.SaveToStream(Stream);
    fStoreyHeight.SaveToStream(Stream);
    DirY->SaveToStream(Stream);
    DirX->SaveToStream(Stream);
}
