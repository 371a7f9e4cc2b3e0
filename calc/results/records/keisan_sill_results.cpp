/*
 * Fixes the stream layout of the sill check records, and sorts or searches their lists. Each
 * Transfer passes its fields to io in one set sequence that starts with RoundingMode, so the
 * argument order is the record format; it does not follow the declaration order in the header.
 * Both bolt kinds send their common run of fields through StrengthFields, and TBaseInfo passes its
 * columns, anchor bolts and hold-downs as whole lists.
 */
#include "calc/results/records/keisan_sill_results.h"

template <class Self, class Io>
void TBaseColmData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fTension, s.fShearForce, s.fShearStress, s.fShearValue, s.fShearOk, s.fMoment, s.fBendStress,
       s.fBendValue, s.fBendOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBaseColmData)

template <class Self, class Io>
void TBoltHdwnData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fRequiredT, s.fTensionValue, s.fTensionOk, s.fWasherBearingValue, s.fWasherBearingOk,
       s.fBondValue, s.fBondOk, s.fConeBreakValue, s.fConeBreakOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBoltHdwnData)

template <class Self, class Io>
void TBaseColmInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnIndex, s.Pos, s.ShearLossRatio, s.BendLossRatio, s.fFixKind, s.fInfo, s.fDistance,
       s.fShareRatio, s.Data);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBaseColmInfo)

template <class Self, class Io>
void TKeisanBoltCommon::StrengthFields(Self& s, Io& io) {
    // The shared run stops at BondFa because THdwnInfo puts AnchorEmbedLength before BondCapacity
    // while TAnkBoltInfo goes straight on to it. A field added or moved here shifts the stream
    // form of both kinds.
    io(s.BarKind, s.Area, s.Perimeter, s.BaseStrength, s.fAllowableCompression, s.fAllowableTension, s.fAllowableShear,
       s.AllowableTensionTa, s.WasherArea, s.BearingAllowableTa, s.FoundationIndex, s.ConcreteStrengthF, s.BondFa);
}

template <class Self, class Io>
void TAnkBoltInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BoltIndex, s.Pos, s.Name);
    StrengthFields(s, io);
    io(s.BondCapacity, s.ConeAreaAc, s.ConeBreakCapacity, s.AllowableShearQa, s.ColumnLink1, s.ColumnLink2,
       s.ShareRatio1, s.ShareRatio2, s.Check);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TAnkBoltInfo)

template <class Self, class Io>
void THdwnInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.HoldDownIndex, s.Pos, s.Name, s.AnchorBoltName);
    StrengthFields(s, io);
    io(s.AnchorEmbedLength, s.BondCapacity, s.ConeAreaAc, s.ConeBreakCapacity, s.AllowableShearQa, s.Check);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(THdwnInfo)

void TList_AnkBoltInfo::Sort() {
    // A Pos set through SetPos is already rounded, so bolts that round to the same position tie
    // and keep their present order.
    StableSortByKey(ItemsToReorder(), [](const TAnkBoltInfo& B) { return B.Pos; });
}

void TList_HdwnInfo::Sort() {
    StableSortByKey(ItemsToReorder(), [](const THdwnInfo& H) { return H.Pos; });
}

template <class Self, class Io>
void TBaseInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SillIndex, s.Area, s.ShapeFactor, s.SectionModulus, s.AllowableBendFb, s.AllowableShearFs,
       s.Species, s.AllowableBearingFm, s.Columns, s.AnchorBolts, s.HoldDowns, s.AnchorBoltShearQa, s.HoldDownShearQa,
       s.ShearQa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBaseInfo)

int32_t TList_BaseInfo::IndexOfId(int32_t SillIndex) const {
    // Compares the SillIndex stored in the element, which need not equal its place in the list.
    return PositionOfKey(SillIndex, [](const auto& E) { return E.SillIndex; });
}
