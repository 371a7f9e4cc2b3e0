/*
 * Holds the wall quantity and eccentricity results, with matching load, save, clear and rounding
 * operations. Calls on TKeisanWallCompEffic pass down through its storeys to DirY and DirX and
 * from there to their Lines, so callers work on the top object. TKeisanWallLine separately keeps
 * two sets of wall line lists, one per direction, also built once and reused. Stream layouts carry
 * no field marks, so load and save must keep the same order. Loading replaces the rounding mode at
 * each level shown here with the stored one, so a mode chosen by the caller has to be set after
 * it.
 */
#include "calc/results/keisan_perf_walls.h"

#include "geometry/text_stream_helpers.h"

// Passes the mode on to Lines as well; assigning RoundingMode directly would leave the lines on
// their former mode.
void TKeisanWallCompEfficXY::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    Lines.SetRoundingMode(Mode);
}

// Drops the lines and zeroes the totals and verdicts, but does not touch RoundingMode, so the
// object can be refilled without setting the mode again.
void TKeisanWallCompEfficXY::Clear() {
    Lines.Clear();
    WindRequired = Existing = StiffnessCentre = SeismicRatio = WindRatio = 0;
    StiffnessMoment = TorsionKt = ElasticRadius = EccentricDistance = EccentricRatio = 0;
    SeismicOk = WindOk = 0;
}

void TKeisanWallCompEfficXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WindRequired = Stream.ReadDouble();
    // Lines comes between WindRequired and Existing in the stream, although Clear handles it
    // first; only the order here is bound to the save.
    Lines.LoadFromStream(Version, Stream);
    for (double* v : {&Existing, &StiffnessCentre, &SeismicRatio}) *v = Stream.ReadDouble();
    SeismicOk = Stream.ReadUInt8();
    // Ratio and verdict are stored next to each other, seismic before wind, which is why WindRatio
    // is not part of the loop above.
    WindRatio = Stream.ReadDouble();
    WindOk = Stream.ReadUInt8();
    for (double* v : {&StiffnessMoment, &TorsionKt, &ElasticRadius, &EccentricDistance, &EccentricRatio})
        *v = Stream.ReadDouble();
}

void TKeisanWallCompEfficXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(WindRequired);
    Lines.SaveToStream(Stream);
    for (double v : {Existing, StiffnessCentre, SeismicRatio}) Stream.WriteDouble(v);
    Stream.WriteUInt8(SeismicOk);
    Stream.WriteDouble(WindRatio);
    Stream.WriteUInt8(WindOk);
    for (double v : {StiffnessMoment, TorsionKt, ElasticRadius, EccentricDistance, EccentricRatio})
        Stream.WriteDouble(v);
}

// Reaches both directions, so that the storey and its two result sets round alike.
void TKeisanWallCompEfficData::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    DirY.SetRoundingMode(Mode);
    DirX.SetRoundingMode(Mode);
}

void TKeisanWallCompEfficData::Clear() {
    Formula.clear();
    SeismicUnitRequired = SeismicRequired = 0;
    DirY.Clear();
    DirX.Clear();
}

void TKeisanWallCompEfficData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Formula = ReadStreamString(Stream);
    // The two seismic requirements are stored once per storey and precede both directions, whereas
    // WindRequired belongs to each direction and is read inside DirY and DirX.
    SeismicUnitRequired = Stream.ReadDouble();
    SeismicRequired = Stream.ReadDouble();
    DirY.LoadFromStream(Version, Stream);
    DirX.LoadFromStream(Version, Stream);
}

void TKeisanWallCompEfficData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteStreamString(Stream, Formula);
    Stream.WriteDouble(SeismicUnitRequired);
    Stream.WriteDouble(SeismicRequired);
    DirY.SaveToStream(Stream);
    DirX.SaveToStream(Stream);
}

// Creates the storey objects once. The other methods dereference the pointers without a test, and
// Clear empties the objects but keeps them, so the slots stay filled for the object's lifetime
// unless something else resets them.
TKeisanWallCompEffic::TKeisanWallCompEffic() {
    for (auto& s : fStoreys) s = std::make_unique<TKeisanWallCompEfficData>();
}

void TKeisanWallCompEffic::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    for (auto& s : fStoreys) s->SetRoundingMode(Mode);
}

void TKeisanWallCompEffic::Clear() {
    fDiaphragmArea.Clear();
    fBalconyArea.Clear();
    fFloorAreaForWalls.Clear();
    Rf = K1 = K2 = WindUnitRequired = 0;
    for (auto& s : fStoreys) s->Clear();
}

void TKeisanWallCompEffic::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fDiaphragmArea.LoadFromStream(Stream);
    fBalconyArea.LoadFromStream(Stream);
    fFloorAreaForWalls.LoadFromStream(Stream);
    for (double* v : {&Rf, &K1, &K2, &WindUnitRequired}) *v = Stream.ReadDouble();
    // The number of storeys is not stored; the loop reads exactly as many blocks as fStoreys has
    // slots, so changing its size changes the format.
    for (auto& s : fStoreys) s->LoadFromStream(Version, Stream);
}

void TKeisanWallCompEffic::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fDiaphragmArea.SaveToStream(Stream);
    fBalconyArea.SaveToStream(Stream);
    fFloorAreaForWalls.SaveToStream(Stream);
    for (double v : {Rf, K1, K2, WindUnitRequired}) Stream.WriteDouble(v);
    for (const auto& s : fStoreys) s->SaveToStream(Stream);
}

// Copies the line's data field by field but not RoundingMode, so the target goes on with its own
// mode. A new member has to be added here by hand, as well as in the load and the save, or copies
// will lack it. Assigning an object to itself returns at once.
void TKeisanWallLineData::Assign(const TKeisanWallLineData& Other) {
    if (this == &Other) return;
    Pos = Other.Pos;
    WallIndexes = Other.WallIndexes;
    WallQuantity = Other.WallQuantity;
    FloorLength = Other.FloorLength;
    FloorLength60 = Other.FloorLength60;
    LineClass = Other.LineClass;
    CorrectedWallQuantity = Other.CorrectedWallQuantity;
    MergedInto = Other.MergedInto;
    CorrectedClass = Other.CorrectedClass;
    SourceId = Other.SourceId;
}

void TKeisanWallLineData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Pos = Stream.ReadDouble();
    WallIndexes.LoadFromStream(Stream);
    for (double* v : {&WallQuantity, &FloorLength, &FloorLength60}) *v = Stream.ReadDouble();
    LineClass = Stream.ReadUInt8();
    CorrectedWallQuantity = Stream.ReadDouble();
    MergedInto = Stream.ReadInt32();
    CorrectedClass = Stream.ReadUInt8();
    SourceId = Stream.ReadInt32();
}

void TKeisanWallLineData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Pos);
    WallIndexes.SaveToStream(Stream);
    for (double v : {WallQuantity, FloorLength, FloorLength60}) Stream.WriteDouble(v);
    Stream.WriteUInt8(LineClass);
    Stream.WriteDouble(CorrectedWallQuantity);
    Stream.WriteInt32(MergedInto);
    Stream.WriteUInt8(CorrectedClass);
    Stream.WriteInt32(SourceId);
}

// Fills the Y slots and then the X slots with empty lists. Taking the addresses matters: the loop
// then works on the member arrays, not on copies, which unique_ptr elements would not allow
// anyway.
TKeisanWallLine::TKeisanWallLine() {
    for (TLists* l : {&fListY, &fListX})
        for (auto& list : *l) list = std::make_unique<TList_KeisanWallLineData>();
}

// Empties the lists without freeing the list objects, so references to them stay valid.
void TKeisanWallLine::Clear() {
    for (TLists* l : {&fListY, &fListX})
        for (auto& list : *l) list->Clear();
}

void TKeisanWallLine::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The nested loops set the layout: the whole of fListY, slot by slot, then the whole of
    // fListX, with neither a direction nor a slot number in between.
    for (TLists* l : {&fListY, &fListX})
        for (auto& list : *l) list->LoadFromStream(Version, Stream);
}

void TKeisanWallLine::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const TLists* l : {&fListY, &fListX})
        for (const auto& list : *l) list->SaveToStream(Stream);
}
