/*
 * Streams the nested floor diaphragm results and resets them. Each record's Transfer names its
 * fields in one fixed order and hands nested lists or records to the same io, so the walk goes
 * from storeys through directions, areas, wall lines and intervals down to divisions, braces and
 * faces. Clear empties the area lists and zeroes the storey figures but keeps the rounding modes,
 * which have their own reset.
 */
#include "calc/results/parts/keisan_floor_diaphragms.h"

template <class Self, class Io>
void TKeisanFlplPowerDiviHiuc::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BraceId, s.Ratio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerDiviHiuc)

void TKeisanFlplPowerDiviKouMen::Assign(const TKeisanFlplPowerDiviKouMen& Other) {
    // RoundingMode is not copied, and the values are taken as they are, without another Rnd under
    // this record's mode.
    FaceOfsIndex = Other.FaceOfsIndex;
    FaceRatio = Other.FaceRatio;
    FaceLength = Other.FaceLength;
}

template <class Self, class Io>
void TKeisanFlplPowerDiviKouMen::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FaceOfsIndex, s.FaceRatio, s.FaceLength);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerDiviKouMen)

int32_t TList_KeisanFlplPowerDiviKouMen::IndexOfId(int32_t FaceOfsIndex) const {
    return PositionOfKey(FaceOfsIndex, [](const auto& E) { return E.FaceOfsIndex; });
}

template <class Self, class Io>
void TKeisanFlplPowerDivi::Transfer(Self& s, Io& io) {
    // Braces and Faces sit in the middle of the scalars, so moving either one changes the stream
    // layout.
    io(s.RoundingMode, s.PosMinus, s.PosPlus, s.WallLineDistance, s.WallLineDirDistance, s.Area, s.Braces,
       s.BraceTribArea, s.BraceRatio, s.Faces, s.FaceMeanRatio, s.MeanExistingRatio, s.SeismicRatio, s.SeismicOk,
       s.WindRatio, s.WindOk, s.PerimeterRatio, s.PartName, s.PerimeterJointRequired, s.PerimeterJointName,
       s.PerimeterJointMark, s.PerimeterJointExisting, s.JudgeValue, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerDivi)

template <class Self, class Io>
void TKeisanFlplPowerWallInter::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Distance, s.DistanceOk, s.DirDistance, s.Alpha, s.SeismicRequiredRatio, s.WindRequiredRatio,
       s.Divisions);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerWallInter)

template <class Self, class Io>
void TKeisanFlplPowerWallLine::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Pos, s.LineClass);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerWallLine)

template <class Self, class Io>
void TKeisanFlplPowerXYArea::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WallLines, s.Intervals);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerXYArea)

template <class Self, class Io>
void TKeisanFlplPowerXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Areas);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerXY)

void TKeisanFlplPowerData::Clear() {
    SeismicUnitRequired = WindFactor = 0;
    // Drops this direction's areas with everything nested in them; its mode stays.
    DirY.Clear();
    DirX.Clear();
}

template <class Self, class Io>
void TKeisanFlplPowerData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SeismicUnitRequired, s.WindFactor, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPowerData)

TKeisanFlplPower::TKeisanFlplPower() {
    // All five records exist from the start, because Clear and ResetRoundingModes use the slots
    // without a null test.
    for (auto& s : fStoreys) s = std::make_unique<TKeisanFlplPowerData>();
}

void TKeisanFlplPower::Clear() {
    HasBraces = 0;
    for (auto& s : fStoreys) s->Clear();
}

void TKeisanFlplPower::ResetRoundingModes() {
    RoundingMode = 0;
    // Stops at the direction records: areas and the records below them keep their modes. Clear
    // does not do this job, as it would leave a mode read from a file in place.
    for (auto& s : fStoreys) s->RoundingMode = s->DirY.RoundingMode = s->DirX.RoundingMode = 0;
}

template <class Self, class Io>
void TKeisanFlplPower::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.HasBraces, s.fStoreys);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplPower)
