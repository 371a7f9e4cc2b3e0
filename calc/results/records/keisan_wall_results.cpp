/*
 * Implements the wall comparison results: wall lines with their positions and walls, and the
 * values and flags kept for the Y and X directions. TKeisanWallComp creates its line lists on
 * construction, Clear empties them without replacing them, and Transfer passes them among the
 * other fields in a fixed order.
 */
#include "calc/results/records/keisan_wall_results.h"

template <class Self, class Io>
void TKeisanWallCompTori::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Position, s.WallIndices, s.ExistWall);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallCompTori)

int32_t TList_KeisanWallCompTori::CountContaining(int32_t WallIndex) const {
    int32_t n = 0;
    // A line counts once, even if its WallIndices holds the index more than once.
    for (const auto& line : Items())
        if (line->WallIndices.IndexOf(WallIndex) >= 0) ++n;
    return n;
}

void TList_KeisanWallCompTori::Sort() {
    // Lines at equal positions keep their present order.
    StableSortByKey(ItemsToReorder(), [](const TKeisanWallCompTori& Line) { return Line.Position; });
}

void TList_KeisanWallCompTori::SetRoundingMode(int32_t Mode) {
    // Reaches just the lines present at the time of the call; a line added later keeps its own
    // mode.
    for (const auto& line : Items()) line->SetRoundingMode(Mode);
}

TKeisanWallComp::TKeisanWallComp(int32_t Mode) : TKeisanRounded(Mode) {
    // Each list has to exist from the start, because Clear dereferences them without a null test.
    for (TLines* l : {&fWallLinesY, &fWallLinesX})
        for (auto& list : *l) list = std::make_unique<TList_KeisanWallCompTori>();
}

// Resets everything that Transfer passes except RoundingMode. A new result field needs an entry in
// both places, or its old value survives a Clear.
void TKeisanWallComp::Clear() {
    WindUnitReqWall = 0;
    for (TStoreys* a : {&fSeismicUnitReqWall, &fSeismicReqWall, &fWindReqWallY, &fWindReqWallX, &fExistWallY,
                        &fExistWallX, &fSeismicRatioY, &fSeismicRatioX, &fWindRatioY, &fWindRatioX, &fStiffCentreY,
                        &fStiffCentreX, &fStiff2ndMomentY, &fStiff2ndMomentX, &fTorsionStiffY, &fTorsionStiffX,
                        &fElasticRadiusY, &fElasticRadiusX, &fEccentDistY, &fEccentDistX, &fEccentRatioY,
                        &fEccentRatioX})
        a->Clear();
    for (TFlags* f : {&fSeismicOkY, &fSeismicOkX, &fWindOkY, &fWindOkX}) f->Fill(0);
    // Empties the lists but keeps the list objects, so a pointer to a list still holds afterwards.
    for (TLines* l : {&fWallLinesY, &fWallLinesX})
        for (auto& list : *l) list->Clear();
}

template <class Self, class Io>
void TKeisanWallComp::Transfer(Self& s, Io& io) {
    // This order is the stream form, with the line lists between the required and the existing
    // walls; the order in Clear has no such meaning.
    io(s.RoundingMode, s.fSeismicUnitReqWall, s.fSeismicReqWall, s.WindUnitReqWall, s.fWindReqWallY, s.fWindReqWallX,
       s.fWallLinesY, s.fWallLinesX, s.fExistWallY, s.fExistWallX, s.fStiffCentreY, s.fStiffCentreX, s.fSeismicRatioY,
       s.fSeismicRatioX, s.fSeismicOkY, s.fSeismicOkX, s.fWindRatioY, s.fWindRatioX, s.fWindOkY, s.fWindOkX,
       s.fStiff2ndMomentY, s.fStiff2ndMomentX, s.fTorsionStiffY, s.fTorsionStiffX, s.fElasticRadiusY, s.fElasticRadiusX,
       s.fEccentDistY, s.fEccentDistX, s.fEccentRatioY, s.fEccentRatioX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWallComp)
