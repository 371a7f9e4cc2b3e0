#include "calc/results/keisan_sill_results.h"

#include "geometry/text_stream_helpers.h"

void TBaseColmData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (auto* a : {&fTension, &fShearForce, &fShearStress, &fShearValue}) a->LoadFromStream(Stream);
    fShearOk.LoadFromStream(Stream);
    for (auto* a : {&fMoment, &fBendStress, &fBendValue}) a->LoadFromStream(Stream);
    fBendOk.LoadFromStream(Stream);
}

void TBaseColmData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const auto* a : {&fTension, &fShearForce, &fShearStress, &fShearValue}) a->SaveToStream(Stream);
    fShearOk.SaveToStream(Stream);
    for (const auto* a : {&fMoment, &fBendStress, &fBendValue}) a->SaveToStream(Stream);
    fBendOk.SaveToStream(Stream);
}

void TBoltHdwnData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fRequiredT.LoadFromStream(Stream);
    fTensionValue.LoadFromStream(Stream);
    fTensionOk.LoadFromStream(Stream);
    fWasherBearingValue.LoadFromStream(Stream);
    fWasherBearingOk.LoadFromStream(Stream);
    fBondValue.LoadFromStream(Stream);
    fBondOk.LoadFromStream(Stream);
    fConeBreakValue.LoadFromStream(Stream);
    fConeBreakOk.LoadFromStream(Stream);
}

void TBoltHdwnData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fRequiredT.SaveToStream(Stream);
    fTensionValue.SaveToStream(Stream);
    fTensionOk.SaveToStream(Stream);
    fWasherBearingValue.SaveToStream(Stream);
    fWasherBearingOk.SaveToStream(Stream);
    fBondValue.SaveToStream(Stream);
    fBondOk.SaveToStream(Stream);
    fConeBreakValue.SaveToStream(Stream);
    fConeBreakOk.SaveToStream(Stream);
}

void TBaseColmInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnIndex = Stream.ReadInt32();
    for (double* v : {&Pos, &ShearLossRatio, &BendLossRatio}) *v = Stream.ReadDouble();
    fFixKind.LoadFromStream(Stream);
    for (int32_t& i : fInfo) i = Stream.ReadInt32();
    fDistance.LoadFromStream(Stream);
    fShareRatio.LoadFromStream(Stream);
    Data->LoadFromStream(Version, Stream);
}

void TBaseColmInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnIndex);
    for (double v : {Pos, ShearLossRatio, BendLossRatio}) Stream.WriteDouble(v);
    fFixKind.SaveToStream(Stream);
    for (int32_t i : fInfo) Stream.WriteInt32(i);
    fDistance.SaveToStream(Stream);
    fShareRatio.SaveToStream(Stream);
    Data->SaveToStream(Stream);
}

void TKeisanBoltCommon::LoadStrengths(TStream& Stream) {
    BarKind = Stream.ReadUInt8();
    for (double* v : {&Area, &Perimeter, &BaseStrength}) *v = Stream.ReadDouble();
    for (TCases* a : {&fAllowableCompression, &fAllowableTension, &fAllowableShear}) a->LoadFromStream(Stream);
    for (double* v : {&AllowableTensionTa, &WasherArea, &BearingAllowableTa}) *v = Stream.ReadDouble();
    FoundationIndex = Stream.ReadInt32();
    ConcreteStrengthF = Stream.ReadDouble();
    BondFa = Stream.ReadDouble();
}

void TKeisanBoltCommon::SaveStrengths(TStream& Stream) const {
    Stream.WriteUInt8(BarKind);
    for (double v : {Area, Perimeter, BaseStrength}) Stream.WriteDouble(v);
    for (const TCases* a : {&fAllowableCompression, &fAllowableTension, &fAllowableShear}) a->SaveToStream(Stream);
    for (double v : {AllowableTensionTa, WasherArea, BearingAllowableTa}) Stream.WriteDouble(v);
    Stream.WriteInt32(FoundationIndex);
    Stream.WriteDouble(ConcreteStrengthF);
    Stream.WriteDouble(BondFa);
}

void TAnkBoltInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BoltIndex = Stream.ReadInt32();
    Pos = Stream.ReadDouble();
    Name = ReadStreamString(Stream);
    LoadStrengths(Stream);
    for (double* v : {&BondCapacity, &ConeAreaAc, &ConeBreakCapacity, &AllowableShearQa}) *v = Stream.ReadDouble();
    ColumnLink1 = Stream.ReadInt32();
    ColumnLink2 = Stream.ReadInt32();
    ShareRatio1 = Stream.ReadDouble();
    ShareRatio2 = Stream.ReadDouble();
    Check->LoadFromStream(Version, Stream);
}

void TAnkBoltInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(BoltIndex);
    Stream.WriteDouble(Pos);
    WriteStreamString(Stream, Name);
    SaveStrengths(Stream);
    for (double v : {BondCapacity, ConeAreaAc, ConeBreakCapacity, AllowableShearQa}) Stream.WriteDouble(v);
    Stream.WriteInt32(ColumnLink1);
    Stream.WriteInt32(ColumnLink2);
    Stream.WriteDouble(ShareRatio1);
    Stream.WriteDouble(ShareRatio2);
    Check->SaveToStream(Stream);
}

void THdwnInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    HoldDownIndex = Stream.ReadInt32();
    Pos = Stream.ReadDouble();
    Name = ReadStreamString(Stream);
    AnchorBoltName = ReadStreamString(Stream);
    LoadStrengths(Stream);
    for (double* v : {&AnchorEmbedLength, &BondCapacity, &ConeAreaAc, &ConeBreakCapacity, &AllowableShearQa})
        *v = Stream.ReadDouble();
    Check->LoadFromStream(Version, Stream);
}

void THdwnInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(HoldDownIndex);
    Stream.WriteDouble(Pos);
    WriteStreamString(Stream, Name);
    WriteStreamString(Stream, AnchorBoltName);
    SaveStrengths(Stream);
    for (double v : {AnchorEmbedLength, BondCapacity, ConeAreaAc, ConeBreakCapacity, AllowableShearQa})
        Stream.WriteDouble(v);
    Check->SaveToStream(Stream);
}

void TList_AnkBoltInfo::Sort() {
    StableSortByKey(fItems, [](const TAnkBoltInfo& B) { return B.Pos; });
}

void TList_HdwnInfo::Sort() {
    StableSortByKey(fItems, [](const THdwnInfo& H) { return H.Pos; });
}

void TBaseInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SillIndex = Stream.ReadInt32();
    for (double* v : {&Area, &ShapeFactor, &SectionModulus, &AllowableBendFb, &AllowableShearFs})
        *v = Stream.ReadDouble();
    Species = Stream.ReadInt32();
    AllowableBearingFm = Stream.ReadDouble();
    Columns.LoadFromStream(Version, Stream);
    AnchorBolts.LoadFromStream(Version, Stream);
    HoldDowns.LoadFromStream(Version, Stream);
    for (double* v : {&AnchorBoltShearQa, &HoldDownShearQa, &ShearQa}) *v = Stream.ReadDouble();
}

void TBaseInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(SillIndex);
    for (double v : {Area, ShapeFactor, SectionModulus, AllowableBendFb, AllowableShearFs}) Stream.WriteDouble(v);
    Stream.WriteInt32(Species);
    Stream.WriteDouble(AllowableBearingFm);
    Columns.SaveToStream(Stream);
    AnchorBolts.SaveToStream(Stream);
    HoldDowns.SaveToStream(Stream);
    for (double v : {AnchorBoltShearQa, HoldDownShearQa, ShearQa}) Stream.WriteDouble(v);
}

int32_t TList_BaseInfo::IndexOfId(int32_t SillIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->SillIndex == SillIndex) return i;
    return -1;
}
