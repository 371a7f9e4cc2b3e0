/*
 * Declares the result record of one span and the per-storey containers for both directions. The X
 * lists name most fields once; the class expands them into members, setters and accessors, and
 * Transfer expands them again for the stream. An entry added to a list thus gets its member, its
 * access methods and its stream place together, and moving an entry changes the stream form. The
 * lists are split where fields of another kind stand between them in the stream.
 */
#pragma once

// Span results of the allowable-stress route (区間算定): per storey 1..5
// and direction the spans between neighbouring search lines with what
// loads them, their wind forces, shears, verdicts and corrected moments.
// Per-sense values: 0 "(+)", 1 "(-)".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// Each entry is a name and its rounding digit. X(Span, -6) becomes a member Span that starts at 0
// and a SetSpan(V) that stores Rnd(-6, V); in Transfer the same entry becomes io(s.Span).
#define KEISAN_SPAN_SCALARS1(X)                                                                           \
    X(Span, -6) X(PlusPosition, -6) X(MinusPosition, -6) X(CentrePosition, -6) X(Depth, -6)               \
    X(MinDepth, -6) X(Area, -7)
// Number lists, so there is no digit. Each name becomes a public TList_Longint that callers fill
// directly, as no Add method is generated for it.
#define KEISAN_SPAN_IDS(X)                                                                                \
    X(WallsAbove) X(WallsBelow) X(RoomsAbove) X(RoomsBelow) X(FloorBeams) X(Roofs) X(Eaves)              \
    X(PointAdjusts) X(LineAdjusts) X(FaceAdjusts) X(BraceRegions)
// Each depth gets a list, an Add method that appends Rnd(-6, V) and an AddTo method that rounds
// again after each addition. If Item holds 1.5, adding 0.25 stores Rnd(-6, 1.75). The item is read
// first, so it has to be appended before it can be added to. Many small additions can end at a
// different value than one rounded total.
#define KEISAN_SPAN_DEPTHS(X)                                                                             \
    X(RoomDepthPlus) X(RoomDepthMinus) X(RoomDepthCentre) X(RoofDepthPlus) X(RoofDepthMinus)             \
    X(RoofDepthCentre) X(BraceDepthPlus) X(BraceDepthMinus) X(BraceDepthCentre)
// One list per name with its own digit: AddWallWeightAbove(V) appends Rnd(-3, V). Areas use -7 and
// weights -3. No AddTo form is generated, unlike for the depths.
#define KEISAN_SPAN_VALUES(X)                                                                             \
    X(WallAreaAbove, -7) X(WallWeightAbove, -3) X(WallAreaBelow, -7) X(WallWeightBelow, -3)                \
    X(FloorArea, -7) X(FloorWeight, -3) X(FloorBeamArea, -7) X(FloorBeamWeight, -3) X(CeilingArea, -7)    \
    X(CeilingWeight, -3) X(EaveArea, -7) X(EaveWeight, -3) X(RoofArea, -7) X(RoofWeight, -3)              \
    X(AdjustLineLength, -6) X(AdjustFaceArea, -7)
// Kept apart from KEISAN_SPAN_SCALARS1 because the id, depth and value lists stand between the two
// groups in the stream.
#define KEISAN_SPAN_SCALARS2(X)                                                                           \
    X(AdjustWeight, -3) X(Weight, -3) X(WeightMoment, -4) X(PlusAllowPa, -3) X(MinusAllowPa, -3)          \
    X(CentreAllowPa, -3)
// One double per sense, index 0 or 1. Digit 0 leaves TorsionCorrAlpha unrounded, as it does
// WindTorsionCorr in group B.
#define KEISAN_SPAN_SENSE_A(X)                                                                            \
    X(SpanElevArea, -7) X(SpanWindForce, -3) X(SpanWind1stMoment, -4) X(WindPlusCorrBase, -3)             \
    X(WindMinusCorrBase, -3) X(SeismicPlusCorrBase, -3) X(SeismicMinusCorrBase, -3)                       \
    X(TorsionCorrAlpha, 0) X(SpanForceW, -3) X(PlusEndShearQ, -3) X(MinusEndShearQ, -3)                   \
    X(CentreShearQ, -3)
// Verdict bytes, stored as passed. They follow group A in the stream, so they cannot be merged
// with the wind verdicts without changing the stream form.
#define KEISAN_SPAN_FLAGS_A(X) X(PlusEndVerdict) X(MinusEndVerdict) X(CentreVerdict)
#define KEISAN_SPAN_SENSE_B(X)                                                                            \
    X(WindTorsionCorr, 0) X(WindSpanForceW, -3) X(WindPlusEndShearQ, -3) X(WindMinusEndShearQ, -3)        \
    X(WindCentreShearQ, -3)
#define KEISAN_SPAN_FLAGS_B(X) X(WindPlusEndVerdict) X(WindMinusEndVerdict) X(WindCentreVerdict)
// Shear forces in this group use digit -3, shear distributions and moments -4.
#define KEISAN_SPAN_SENSE_C(X)                                                                            \
    X(ShearDistrib, -4) X(WindShearDistrib, -4) X(CorrPlusEndShearQ, -3) X(CorrMinusEndShearQ, -3)        \
    X(CorrShearDistrib, -4) X(CorrPlusEndMoment, -4) X(CorrMinusEndMoment, -4)                            \
    X(WindCorrPlusEndShearQ, -3) X(WindCorrMinusEndShearQ, -3) X(WindCorrShearDistrib, -4)                \
    X(WindCorrPlusEndMoment, -4) X(WindCorrMinusEndMoment, -4)

class TKeisanSectionData : public TKeisanRounded {
public:
    explicit TKeisanSectionData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Copying is ruled out, so a span has to be passed by reference or pointer.
    TKeisanSectionData(const TKeisanSectionData&) = delete;
    TKeisanSectionData& operator=(const TKeisanSectionData&) = delete;

// The member is public next to its rounding setter; writing to it directly skips the rounding.
#define KEISAN_SPAN_SCALAR(Name, Digit) \
    double Name = 0;                    \
    void Set##Name(double V) { Name = Rnd(Digit, V); }
    KEISAN_SPAN_SCALARS1(KEISAN_SPAN_SCALAR)
    KEISAN_SPAN_SCALARS2(KEISAN_SPAN_SCALAR)
#undef KEISAN_SPAN_SCALAR
#define KEISAN_SPAN_ID(Name) TList_Longint Name;
    KEISAN_SPAN_IDS(KEISAN_SPAN_ID)
#undef KEISAN_SPAN_ID
    // The depth lists: an accumulated item is stored as the rounded sum.
#define KEISAN_SPAN_DEPTH(Name)                           \
    TList_Double Name;                                    \
    void Add##Name(double V) { Name.Add(Rnd(-6, V)); }    \
    void AddTo##Name(int32_t Item, double V) { Name.SetItem(Item, Rnd(-6, Name.GetItem(Item) + V)); }
    KEISAN_SPAN_DEPTHS(KEISAN_SPAN_DEPTH)
#undef KEISAN_SPAN_DEPTH
#define KEISAN_SPAN_VALUE(Name, Digit) \
    TList_Double Name;                 \
    void Add##Name(double V) { Name.Add(Rnd(Digit, V)); }
    KEISAN_SPAN_VALUES(KEISAN_SPAN_VALUE)
#undef KEISAN_SPAN_VALUE

#define KEISAN_SPAN_SENSE_ACCESSORS(Name, Digit)                            \
    double Get##Name(int64_t Sense) const { return f##Name.Get(Sense); }   \
    void Set##Name(int64_t Sense, double V) { f##Name.Set(Sense, Rnd(Digit, V)); }
    KEISAN_SPAN_SENSE_ACCESSORS(VertElevArea, -7)
    KEISAN_SPAN_SENSE_ACCESSORS(SlopeElevArea, -7)
    KEISAN_SPAN_SENSE_A(KEISAN_SPAN_SENSE_ACCESSORS)
    KEISAN_SPAN_SENSE_B(KEISAN_SPAN_SENSE_ACCESSORS)
    KEISAN_SPAN_SENSE_C(KEISAN_SPAN_SENSE_ACCESSORS)
#undef KEISAN_SPAN_SENSE_ACCESSORS
#define KEISAN_SPAN_FLAG_ACCESSORS(Name)                                    \
    uint8_t Get##Name(int64_t Sense) const { return f##Name.Get(Sense); }  \
    void Set##Name(int64_t Sense, uint8_t V) { f##Name.Set(Sense, V); }
    KEISAN_SPAN_FLAGS_A(KEISAN_SPAN_FLAG_ACCESSORS)
    KEISAN_SPAN_FLAGS_B(KEISAN_SPAN_FLAG_ACCESSORS)
#undef KEISAN_SPAN_FLAG_ACCESSORS

    TList_Longint* GetVertElevAreaNo(int64_t Sense) {
        // Checked before the cast, since a negative Sense would become a huge size_t.
        CheckIndexRange(Sense, 0, 1);
        // Points into this span: the caller may fill the list through it but does not own it, and
        // the pointer is valid only while the span exists.
        return &fVertElevAreaNo[static_cast<size_t>(Sense)];
    }
    TList_Longint* GetSlopeElevAreaNo(int64_t Sense) {
        CheckIndexRange(Sense, 0, 1);
        return &fSlopeElevAreaNo[static_cast<size_t>(Sense)];
    }
    // As the wall lines': both projected-area lists of the sense, ascending.
    std::string GetIdListText(int64_t Sense, const std::string& Separator) const;

    NUPERAKU_KEISAN_STREAMED;

private:
// Digit is accepted because the lists supply it, but the field ignores it; rounding takes place in
// the setter.
#define KEISAN_SPAN_SENSE_FIELD(Name, Digit) TKeisanSensePair f##Name;
    // VertElevArea and SlopeElevArea belong to no X list. They are named by hand here, at the
    // accessors and in Transfer, so a change has to be made in all three places.
    KEISAN_SPAN_SENSE_FIELD(VertElevArea, -7)
    KEISAN_SPAN_SENSE_FIELD(SlopeElevArea, -7)
    KEISAN_SPAN_SENSE_A(KEISAN_SPAN_SENSE_FIELD)
    KEISAN_SPAN_SENSE_B(KEISAN_SPAN_SENSE_FIELD)
    KEISAN_SPAN_SENSE_C(KEISAN_SPAN_SENSE_FIELD)
#undef KEISAN_SPAN_SENSE_FIELD
#define KEISAN_SPAN_FLAG_FIELD(Name) TKeisanRangeFlags<0, 1> f##Name;
    KEISAN_SPAN_FLAGS_A(KEISAN_SPAN_FLAG_FIELD)
    KEISAN_SPAN_FLAGS_B(KEISAN_SPAN_FLAG_FIELD)
#undef KEISAN_SPAN_FLAG_FIELD
    std::array<TList_Longint, 2> fVertElevAreaNo, fSlopeElevAreaNo;
};

class TList_KeisanSectionData : public TKeisanList<TKeisanSectionData> {};

// Both getters hand Storey on unchanged to ListY or ListX; no range check is made at this level.
class TKeisanSectionCa : public TKeisanStoreyLists<TList_KeisanSectionData> {
public:
    TList_KeisanSectionData* GetSpansY(int64_t Storey) const { return ListY(Storey); }
    TList_KeisanSectionData* GetSpansX(int64_t Storey) const { return ListX(Storey); }
};
