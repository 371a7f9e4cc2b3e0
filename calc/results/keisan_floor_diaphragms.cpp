/*
 * Stores the floor diaphragm check as a tree and streams it from the top down. The root owns one
 * record per storey, each storey splits into directions Y and X, and below these come areas, wall
 * lines, the intervals between them and their divisions with braces and faces. Each level writes
 * its own scalars and hands its children the same stream, so the position after one child is where
 * the next begins. Load and save must therefore agree at every level. Version is only passed down;
 * no loader here branches on it.
 */
#include "calc/results/keisan_floor_diaphragms.h"

#include "geometry/text_stream_helpers.h"

void TKeisanFlplPowerDiviHiuc::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BraceId = Stream.ReadInt32();
    Ratio = Stream.ReadDouble();
}

void TKeisanFlplPowerDiviHiuc::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(BraceId);
    Stream.WriteDouble(Ratio);
}

// Copies the face index, ratio and length but not RoundingMode, so the target goes on using its
// own mode.
void TKeisanFlplPowerDiviKouMen::Assign(const TKeisanFlplPowerDiviKouMen& Other) {
    FaceOfsIndex = Other.FaceOfsIndex;
    FaceRatio = Other.FaceRatio;
    FaceLength = Other.FaceLength;
}

void TKeisanFlplPowerDiviKouMen::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FaceOfsIndex = Stream.ReadInt32();
    FaceRatio = Stream.ReadDouble();
    FaceLength = Stream.ReadDouble();
}

void TKeisanFlplPowerDiviKouMen::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(FaceOfsIndex);
    Stream.WriteDouble(FaceRatio);
    Stream.WriteDouble(FaceLength);
}

// Searches from the front by the stored FaceOfsIndex. With duplicates the earliest record is
// returned, and an empty list gives -1.
int32_t TList_KeisanFlplPowerDiviKouMen::IndexOfId(int32_t FaceOfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->FaceOfsIndex == FaceOfsIndex) return i;
    return -1;
}

void TKeisanFlplPowerDivi::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The loop reads in list order, so the sequence of these addresses is part of the stream
    // format, just like the sequence of statements.
    for (double* v : {&PosMinus, &PosPlus, &WallLineDistance, &WallLineDirDistance, &Area}) *v = Stream.ReadDouble();
    // The brace list has to consume exactly what its save wrote; otherwise BraceTribArea and all
    // that follows would be read from the wrong offset.
    Braces.LoadFromStream(Version, Stream);
    BraceTribArea = Stream.ReadDouble();
    BraceRatio = Stream.ReadDouble();
    Faces.LoadFromStream(Version, Stream);
    for (double* v : {&FaceMeanRatio, &MeanExistingRatio, &SeismicRatio}) *v = Stream.ReadDouble();
    // Judgement flags are stored as single bytes straight after the ratio they belong to, which
    // breaks the runs of doubles.
    SeismicOk = Stream.ReadUInt8();
    WindRatio = Stream.ReadDouble();
    WindOk = Stream.ReadUInt8();
    PerimeterRatio = Stream.ReadDouble();
    // Strings go through the shared helper pair, so reading needs ReadStreamString wherever saving
    // used WriteStreamString.
    PartName = ReadStreamString(Stream);
    PerimeterJointRequired = Stream.ReadDouble();
    PerimeterJointName = ReadStreamString(Stream);
    PerimeterJointMark = ReadStreamString(Stream);
    PerimeterJointExisting = Stream.ReadDouble();
    JudgeValue = Stream.ReadDouble();
    JudgeOk = Stream.ReadUInt8();
}

// Mirrors LoadFromStream step by step. A new field must be added at the same point in both
// methods, and data saved earlier would no longer line up.
void TKeisanFlplPowerDivi::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {PosMinus, PosPlus, WallLineDistance, WallLineDirDistance, Area}) Stream.WriteDouble(v);
    Braces.SaveToStream(Stream);
    Stream.WriteDouble(BraceTribArea);
    Stream.WriteDouble(BraceRatio);
    Faces.SaveToStream(Stream);
    for (double v : {FaceMeanRatio, MeanExistingRatio, SeismicRatio}) Stream.WriteDouble(v);
    Stream.WriteUInt8(SeismicOk);
    Stream.WriteDouble(WindRatio);
    Stream.WriteUInt8(WindOk);
    Stream.WriteDouble(PerimeterRatio);
    WriteStreamString(Stream, PartName);
    Stream.WriteDouble(PerimeterJointRequired);
    WriteStreamString(Stream, PerimeterJointName);
    WriteStreamString(Stream, PerimeterJointMark);
    Stream.WriteDouble(PerimeterJointExisting);
    Stream.WriteDouble(JudgeValue);
    Stream.WriteUInt8(JudgeOk);
}

void TKeisanFlplPowerWallInter::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Distance = Stream.ReadDouble();
    // DistanceOk sits between Distance and DirDistance, so Distance cannot join the loop below.
    DistanceOk = Stream.ReadUInt8();
    for (double* v : {&DirDistance, &Alpha, &SeismicRequiredRatio, &WindRequiredRatio}) *v = Stream.ReadDouble();
    // The divisions come last, once the limits of the interval itself have been read.
    Divisions.LoadFromStream(Version, Stream);
}

void TKeisanFlplPowerWallInter::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Distance);
    Stream.WriteUInt8(DistanceOk);
    for (double v : {DirDistance, Alpha, SeismicRequiredRatio, WindRequiredRatio}) Stream.WriteDouble(v);
    Divisions.SaveToStream(Stream);
}

void TKeisanFlplPowerWallLine::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Pos = Stream.ReadDouble();
    LineClass = Stream.ReadUInt8();
}

void TKeisanFlplPowerWallLine::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Pos);
    Stream.WriteUInt8(LineClass);
}

void TKeisanFlplPowerXYArea::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Wall lines are read before intervals; both lists use the same stream, so the order cannot be
    // changed on one side only.
    WallLines.LoadFromStream(Version, Stream);
    Intervals.LoadFromStream(Version, Stream);
}

void TKeisanFlplPowerXYArea::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WallLines.SaveToStream(Stream);
    Intervals.SaveToStream(Stream);
}

void TKeisanFlplPowerXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Areas.LoadFromStream(Version, Stream);
}

void TKeisanFlplPowerXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Areas.SaveToStream(Stream);
}

// Resets the two storey-wide factors and lets each direction clear itself; the storey's
// RoundingMode is not assigned here.
void TKeisanFlplPowerData::Clear() {
    SeismicUnitRequired = WindFactor = 0;
    DirY.Clear();
    DirX.Clear();
}

void TKeisanFlplPowerData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SeismicUnitRequired = Stream.ReadDouble();
    WindFactor = Stream.ReadDouble();
    DirY.LoadFromStream(Version, Stream);
    DirX.LoadFromStream(Version, Stream);
}

void TKeisanFlplPowerData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(SeismicUnitRequired);
    Stream.WriteDouble(WindFactor);
    DirY.SaveToStream(Stream);
    DirX.SaveToStream(Stream);
}

// Fills every storey slot at once, since the other methods dereference the slots without checking
// them.
TKeisanFlplPower::TKeisanFlplPower() {
    for (auto& s : fStoreys) s = std::make_unique<TKeisanFlplPowerData>();
}

void TKeisanFlplPower::Clear() {
    HasBraces = 0;
    for (auto& s : fStoreys) s->Clear();
}

void TKeisanFlplPower::ResetRoundingModes() {
    RoundingMode = 0;
    // Sets the mode on each storey and on its two direction objects. Records held in the area
    // lists are not visited and keep the mode they carry.
    for (auto& s : fStoreys) s->RoundingMode = s->DirY.RoundingMode = s->DirX.RoundingMode = 0;
}

void TKeisanFlplPower::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    HasBraces = Stream.ReadUInt8();
    // No storey count is stored: the loop reads one record per slot, so changing the number of
    // slots changes the stream layout.
    for (auto& s : fStoreys) s->LoadFromStream(Version, Stream);
}

void TKeisanFlplPower::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(HasBraces);
    for (const auto& s : fStoreys) s->SaveToStream(Stream);
}
