/*
 * Streams a tree of results: TBorderBeamQ holds Y and X directions, each direction a list of
 * frames, each frame a set of storeys, and each storey a list of walls plus a plus and a minus
 * record. Each level reads or writes its own RoundingMode and fields and then hands the same
 * stream down to its children. Nothing marks where a child begins, so the load and save of a level
 * must list the same items in the same order.
 */
#include "calc/results/keisan_border_beam.h"

#include "calc/results/keisan_result_arrays.h"

// The version argument is unnamed because this record has the same layout for all versions.
void TBorderBeamQJikuWallPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fAllowableShearDQa.LoadFromStream(Stream);
}

void TBorderBeamQJikuWallPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fAllowableShearDQa.SaveToStream(Stream);
}

// Both sign records are created here because loading fills them through the pointers and does not
// allocate them.
TBorderBeamQJikuWall::TBorderBeamQJikuWall(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TBorderBeamQJikuWallPM>(Mode)),
      Minus(std::make_unique<TBorderBeamQJikuWallPM>(Mode)) {}

// Version is not tested at this level; it is passed on to the two sign records. Plus comes before
// Minus in the stream.
void TBorderBeamQJikuWall::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WallIndex = Stream.ReadInt32();
    WallLength = Stream.ReadDouble();
    fHeightH.LoadFromStream(Stream);
    fInflectionRatioB.LoadFromStream(Stream);
    Plus->LoadFromStream(Version, Stream);
    Minus->LoadFromStream(Version, Stream);
}

void TBorderBeamQJikuWall::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(WallIndex);
    Stream.WriteDouble(WallLength);
    fHeightH.SaveToStream(Stream);
    fInflectionRatioB.SaveToStream(Stream);
    Plus->SaveToStream(Stream);
    Minus->SaveToStream(Stream);
}

// QG is read from the stream and not recomputed from fSumMG, so code that changes one must also
// update the other before saving.
void TBorderBeamQJikuDataPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fSumMG.LoadFromStream(Stream);
    QG = Stream.ReadDouble();
}

void TBorderBeamQJikuDataPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fSumMG.SaveToStream(Stream);
    Stream.WriteDouble(QG);
}

TBorderBeamQJikuData::TBorderBeamQJikuData(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TBorderBeamQJikuDataPM>(Mode)),
      Minus(std::make_unique<TBorderBeamQJikuDataPM>(Mode)) {}

// Columns takes no version while Walls does, because only Walls gets the number to hand on.
void TBorderBeamQJikuData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Columns.LoadFromStream(Stream);
    SumL = Stream.ReadDouble();
    Walls.LoadFromStream(Version, Stream);
    Plus->LoadFromStream(Version, Stream);
    Minus->LoadFromStream(Version, Stream);
}

void TBorderBeamQJikuData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Columns.SaveToStream(Stream);
    Stream.WriteDouble(SumL);
    Walls.SaveToStream(Stream);
    Plus->SaveToStream(Stream);
    Minus->SaveToStream(Stream);
}

// Fills every slot with a storey record, since loading, saving and frame access go straight
// through these pointers.
TBorderBeamQJiku::TBorderBeamQJiku(int32_t Mode) : TKeisanRounded(Mode) {
    for (auto& s : fStoreys) s = std::make_unique<TBorderBeamQJikuData>(Mode);
}

void TBorderBeamQJiku::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Position = Stream.ReadDouble();
    // No storey count is stored. The loop reads as many records as fStoreys has slots, so changing
    // that size changes the stream layout.
    for (auto& s : fStoreys) s->LoadFromStream(Version, Stream);
}

void TBorderBeamQJiku::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Position);
    for (const auto& s : fStoreys) s->SaveToStream(Stream);
}

// Orders frames by Position, the coordinate stored with each frame. Frame indices taken before the
// call may point at another frame afterwards.
void TList_BorderBeamQJiku::Sort() {
    StableSortByKey(fItems, [](const TBorderBeamQJiku& Frame) { return Frame.Position; });
}

void TBorderBeamQXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Frames.LoadFromStream(Version, Stream);
}

void TBorderBeamQXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Frames.SaveToStream(Stream);
}

// Passes the mode to both directions so that they agree with the parent. A later LoadFromStream
// replaces it with the stored modes.
void TBorderBeamQ::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    DirY.SetRoundingMode(Mode);
    DirX.SetRoundingMode(Mode);
}

// Empties the frame lists only; RoundingMode keeps its value here and in both directions.
void TBorderBeamQ::Clear() {
    DirY.Frames.Clear();
    DirX.Frames.Clear();
}

// DirY comes before DirX, as in SaveToStream. Both have the same type, so a swap on one side would
// exchange the directions unnoticed.
void TBorderBeamQ::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    DirY.LoadFromStream(Version, Stream);
    DirX.LoadFromStream(Version, Stream);
}

void TBorderBeamQ::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    DirY.SaveToStream(Stream);
    DirX.SaveToStream(Stream);
}
