/*
 * Holds the outcome of a wall-quantity check and moves it to and from a stream: required and
 * existing wall, ratios, flags, stiffness and eccentricity, many of them in Y and X pairs.
 * TKeisanWallComp owns two sets of wall-line lists, and each line refers to its walls by index.
 * Clearing, loading and saving run from the result down into those lists. The values carry no
 * names in the stream, so reader and writer stay in step by their order alone.
 */
#include "calc/results/keisan_wall_results.h"

// The version is not used: the line has one layout, the one SaveToStream writes.
void TKeisanWallCompTori::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Position = Stream.ReadDouble();
    WallIndices.LoadFromStream(Stream);
    ExistWall = Stream.ReadDouble();
}

void TKeisanWallCompTori::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Position);
    WallIndices.SaveToStream(Stream);
    Stream.WriteDouble(ExistWall);
}

// Counts lines, not mentions. With lines holding walls {3, 5}, {5} and {7}, wall 5 gives 2 and
// wall 9 gives 0.
int32_t TList_KeisanWallCompTori::CountContaining(int32_t WallIndex) const {
    int32_t n = 0;
    for (const auto& line : fItems)
        if (line->WallIndices.IndexOf(WallIndex) >= 0) ++n;
    return n;
}

void TList_KeisanWallCompTori::Sort() {
    // Position alone is the key; the wall indices and ExistWall have no say in the order.
    StableSortByKey(fItems, [](const TKeisanWallCompTori& Line) { return Line.Position; });
}

void TList_KeisanWallCompTori::SetRoundingMode(int32_t Mode) {
    // Reaches the lines present now; one added later keeps the mode it came with.
    for (const auto& line : fItems) line->SetRoundingMode(Mode);
}

TKeisanWallComp::TKeisanWallComp(int32_t Mode) : TKeisanRounded(Mode) {
    // The lists are made once here, and Clear, the load and the save use the pointers without a
    // check, so no entry may become null.
    for (TLines* l : {&fWallLinesY, &fWallLinesX})
        for (auto& list : *l) list = std::make_unique<TList_KeisanWallCompTori>();
}

void TKeisanWallComp::Clear() {
    // RoundingMode is not reset here; the root hands its own mode down after clearing.
    WindUnitReqWall = 0;
    for (TStoreys* a : {&fSeismicUnitReqWall, &fSeismicReqWall, &fWindReqWallY, &fWindReqWallX, &fExistWallY,
                        &fExistWallX, &fSeismicRatioY, &fSeismicRatioX, &fWindRatioY, &fWindRatioX, &fStiffCentreY,
                        &fStiffCentreX, &fStiff2ndMomentY, &fStiff2ndMomentX, &fTorsionStiffY, &fTorsionStiffX,
                        &fElasticRadiusY, &fElasticRadiusX, &fEccentDistY, &fEccentDistX, &fEccentRatioY,
                        &fEccentRatioX})
        a->Clear();
    for (TFlags* f : {&fSeismicOkY, &fSeismicOkX, &fWindOkY, &fWindOkX}) f->Fill(0);
    for (TLines* l : {&fWallLinesY, &fWallLinesX})
        for (auto& list : *l) list->Clear();
}

void TKeisanWallComp::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fSeismicUnitReqWall.LoadFromStream(Stream);
    fSeismicReqWall.LoadFromStream(Stream);
    WindUnitReqWall = Stream.ReadDouble();
    fWindReqWallY.LoadFromStream(Stream);
    fWindReqWallX.LoadFromStream(Stream);
    for (TLines* l : {&fWallLinesY, &fWallLinesX})
        for (auto& list : *l) list->LoadFromStream(Version, Stream);
    // The seismic ratios are read here and the wind ratios only after the seismic flags. Clear
    // groups the arrays differently, so its order is no guide to the stream's.
    for (TStoreys* a : {&fExistWallY, &fExistWallX, &fStiffCentreY, &fStiffCentreX, &fSeismicRatioY,
                        &fSeismicRatioX})
        a->LoadFromStream(Stream);
    fSeismicOkY.LoadFromStream(Stream);
    fSeismicOkX.LoadFromStream(Stream);
    fWindRatioY.LoadFromStream(Stream);
    fWindRatioX.LoadFromStream(Stream);
    fWindOkY.LoadFromStream(Stream);
    fWindOkX.LoadFromStream(Stream);
    for (TStoreys* a : {&fStiff2ndMomentY, &fStiff2ndMomentX, &fTorsionStiffY, &fTorsionStiffX, &fElasticRadiusY,
                        &fElasticRadiusX, &fEccentDistY, &fEccentDistX, &fEccentRatioY, &fEccentRatioX})
        a->LoadFromStream(Stream);
}

void TKeisanWallComp::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fSeismicUnitReqWall.SaveToStream(Stream);
    fSeismicReqWall.SaveToStream(Stream);
    Stream.WriteDouble(WindUnitReqWall);
    fWindReqWallY.SaveToStream(Stream);
    fWindReqWallX.SaveToStream(Stream);
    for (const TLines* l : {&fWallLinesY, &fWallLinesX})
        for (const auto& list : *l) list->SaveToStream(Stream);
    for (const TStoreys* a : {&fExistWallY, &fExistWallX, &fStiffCentreY, &fStiffCentreX, &fSeismicRatioY,
                              &fSeismicRatioX})
        a->SaveToStream(Stream);
    fSeismicOkY.SaveToStream(Stream);
    fSeismicOkX.SaveToStream(Stream);
    fWindRatioY.SaveToStream(Stream);
    fWindRatioX.SaveToStream(Stream);
    fWindOkY.SaveToStream(Stream);
    fWindOkX.SaveToStream(Stream);
    for (const TStoreys* a : {&fStiff2ndMomentY, &fStiff2ndMomentX, &fTorsionStiffY, &fTorsionStiffX,
                              &fElasticRadiusY, &fElasticRadiusX, &fEccentDistY, &fEccentDistX, &fEccentRatioY,
                              &fEccentRatioX})
        a->SaveToStream(Stream);
}
