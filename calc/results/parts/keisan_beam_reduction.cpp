/*
 * Streams the beam reduction records, from a single beam up to a primary beam with its span list,
 * and rounds span results by group before storing them.
 */
#include "calc/results/parts/keisan_beam_reduction.h"

template <class Self, class Io>
void TBeamDecInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.SupportKind, s.A, s.B, s.Width, s.Fb, s.fb, s.E, s.Z, s.I, s.LossRatioBend,
       s.LossRatioDefl, s.RequiredDepth);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamDecInfo)

void TBeamDecSectionData::SetValue(int Which, double V) {
    CheckIndexRange(Which, 0, vValueCount - 1);
    int16_t digit = 0;
    // The ranges lean on the enum order: positions 0..3, 10..13 and 22..29 get -3, 14..21 get -5
    // and 30..33 get -4. What is left, 4..9, keeps digit 0, which marks a value to store
    // unrounded. A new enumerator must therefore be placed inside its group.
    if (Which <= vSumP || (Which >= vKa && Which <= vSumK) || (Which >= vShortMab && Which <= vLongM2))
        digit = -3;
    else if (Which >= vCRa && Which <= vCc)
        digit = -5;
    else if (Which >= vCheckAB)
        digit = -4;
    Values[static_cast<size_t>(Which)] = digit == 0 ? V : Rnd(digit, V);
}

template <class Self, class Io>
void TBeamDecSectionData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Values, s.Verdicts, s.RequiredDepths);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamDecSectionData)

template <class Self, class Io>
void TBeamDecSection::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.LossRatioBend, s.LossRatioDefl, s.MinusPos, s.PlusPos, s.SupportKind, s.SpanType, s.Walls,
       s.WallLengths, s.L, s.SecondaryBeam1, s.SecondaryBeam2, s.PlusData, s.MinusData);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamDecSection)

template <class Self, class Io>
void TBeamDec::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.PrimaryBeam, s.RequiredDepth1, s.RequiredDepth2, s.Sections);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamDec)
