/*
 * Resets, copies and streams the wall quantity results and the wall lines. Mode changes and
 * clearing run down the tree of wall quantities: from the building to its storeys, from a storey
 * to both directions, and from a direction to its Lines. Clearing empties the objects in place and
 * keeps their rounding modes. The Transfer templates fix the stream layout by the order of their
 * arguments, with Y ahead of X.
 */
#include "calc/results/records/keisan_perf_walls.h"

// Values already stored here are not rounded again; the new mode acts on later Set calls. Set the
// mode first, then fill the record.
void TKeisanWallCompEfficXY::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    Lines.SetRoundingMode(Mode);
}

void TKeisanWallCompEfficXY::Clear() {
    Lines.Clear();
    WindRequired = Existing = StiffnessCentre = SeismicRatio = WindRatio = 0;
    StiffnessMoment = TorsionKt = ElasticRadius = EccentricDistance = EccentricRatio = 0;
    SeismicOk = WindOk = 0;
}

template <class Self, class Io>
void TKeisanWallCompEfficXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WindRequired, s.Lines, s.Existing, s.StiffnessCentre, s.SeismicRatio, s.SeismicOk, s.WindRatio,
       s.WindOk, s.StiffnessMoment, s.TorsionKt, s.ElasticRadius, s.EccentricDistance, s.EccentricRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallCompEfficXY)

void TKeisanWallCompEfficData::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    DirY.SetRoundingMode(Mode);
    DirX.SetRoundingMode(Mode);
}

// RoundingMode is left out on purpose of the reset, so a cleared record can be refilled under the
// same mode.
void TKeisanWallCompEfficData::Clear() {
    Formula.clear();
    SeismicUnitRequired = SeismicRequired = 0;
    DirY.Clear();
    DirX.Clear();
}

template <class Self, class Io>
void TKeisanWallCompEfficData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Formula, s.SeismicUnitRequired, s.SeismicRequired, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallCompEfficData)

TKeisanWallCompEffic::TKeisanWallCompEffic() {
    // The storeys start with the default mode; SetRoundingMode has to run before the results are
    // filled if another one is wanted.
    for (auto& s : fStoreys) s = std::make_unique<TKeisanWallCompEfficData>();
}

void TKeisanWallCompEffic::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    for (auto& s : fStoreys) s->SetRoundingMode(Mode);
}

// The storey objects survive, so pointers from GetStoreyData stay valid and simply see zeroed
// values.
void TKeisanWallCompEffic::Clear() {
    fDiaphragmArea.Clear();
    fBalconyArea.Clear();
    fFloorAreaForWalls.Clear();
    Rf = K1 = K2 = WindUnitRequired = 0;
    for (auto& s : fStoreys) s->Clear();
}

template <class Self, class Io>
void TKeisanWallCompEffic::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fDiaphragmArea, s.fBalconyArea, s.fFloorAreaForWalls, s.Rf, s.K1, s.K2, s.WindUnitRequired,
       s.fStoreys);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallCompEffic)

void TKeisanWallLineData::Assign(const TKeisanWallLineData& Other) {
    // With the same object on both sides there is nothing to copy. Otherwise the values are taken
    // over as they stand, without Rnd: they keep the rounding of Other's mode even if this record
    // has a different one.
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

template <class Self, class Io>
void TKeisanWallLineData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Pos, s.WallIndexes, s.WallQuantity, s.FloorLength, s.FloorLength60, s.LineClass,
       s.CorrectedWallQuantity, s.MergedInto, s.CorrectedClass, s.SourceId);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallLineData)

TKeisanWallLine::TKeisanWallLine() {
    // The loop goes over pointers because an initializer list of the arrays themselves would have
    // to copy their unique_ptr elements, which does not compile.
    for (TLists* l : {&fListY, &fListX})
        for (auto& list : *l) list = std::make_unique<TList_KeisanWallLineData>();
}

void TKeisanWallLine::Clear() {
    // Drops the lines but keeps the ten list objects, so pointers from GetListY and GetListX
    // remain usable.
    for (TLists* l : {&fListY, &fListX})
        for (auto& list : *l) list->Clear();
}

template <class Self, class Io>
void TKeisanWallLine::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fListY, s.fListX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallLine)
