/*
 * Declares the result record of one wall line and the per-storey containers for both directions.
 * Values enter through setters and adders whose digits come from the X lists or stand in the
 * setter itself. The same lists feed members, accessors and Transfer, so reordering their entries
 * changes the stream form. Per-sense values sit in private fields behind an index of 0 or 1, while
 * the per-sense number lists are handed out as pointers.
 */
#pragma once

// Wall-line results of the allowable-stress route (通り算定): per storey
// 1..5 and direction the wall lines with what loads them, their weights,
// wind forces, strength, stiffness, shares of the storey shear, checks and
// moment distribution. Per-sense values: 0 "(+)", 1 "(-)".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// The ID lists of step 2 of the stream form, in order.
#define KEISAN_STREET_IDS(X)                                                                              \
    X(WallsAbove) X(WallsBelow) X(PointAdjusts) X(LineAdjusts) X(WallProjAbove) X(WallProjBelow)          \
    X(FloorProj) X(FloorBeamProj) X(CeilingProj) X(EaveProj) X(RoofProj) X(PointAdjustProj)               \
    X(LineAdjustProj) X(FaceAdjustProj)
// The value lists with their digits, in stream order.
#define KEISAN_STREET_VALUES(X)                                                                           \
    X(WallAreaAbove, -7) X(WallAreaBelow, -7) X(WallWeightAbove, -3) X(WallWeightBelow, -3)                \
    X(FloorArea, -7) X(FloorWeight, -3) X(FloorBeamArea, -7) X(FloorBeamWeight, -3) X(CeilingArea, -7)    \
    X(CeilingWeight, -3) X(EaveArea, -7) X(EaveWeight, -3) X(RoofArea, -7) X(RoofWeight, -3)              \
    X(AdjustLineLength, -6) X(AdjustFaceArea, -7)
// Per-sense doubles of step 9, 10, 11 and 12 (digit 0 unrounded).
#define KEISAN_STREET_SENSE9(X)                                                                           \
    X(LineWindForce, -3) X(LineWind1stMoment, -4) X(LineAllowShearPa, -3) X(LineStiffDi, -1)              \
    X(Stiff1stMoment, -4) X(StiffCentreDist, -6) X(Stiff2ndMoment, -7) X(TorsionCorrAlpha, 0)             \
    X(IncreaseFactorCe, -4) X(LineShearQ, -3) X(StoreyDriftAngle, -7) X(LineCheckRatio, -4)
// In the stream the line verdict comes just before this group and the wind verdict just after it,
// which is why groups 9 and 10 are separate lists.
#define KEISAN_STREET_SENSE10(X)                                                                          \
    X(LineP, -3) X(WindTorsionCorrAlpha, 0) X(WindIncreaseFactorCe, -4) X(WindShearQ, -3)                 \
    X(WindCheckRatio, -3)
// After these two the stream goes on with the three int32 pairs for DistribCount, DistribTarget1
// and DistribTarget2.
#define KEISAN_STREET_SENSE11(X) X(WindLineP, -3) X(SeismicLineMoment, -4)
// Followed in the stream by the anchor shear verdict and then by ObliqueWalls.
#define KEISAN_STREET_SENSE12(X)                                                                          \
    X(DistribRatio1, -6) X(DistribRatio2, -6) X(PrimaryDesignMoment, -4) X(StressCentreHeight, -6)        \
    X(AnchorShearRatio, -5)

class TKeisanStreetData : public TKeisanRounded {
public:
    explicit TKeisanStreetData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Copying is disabled, so a wall line has to be passed by reference or pointer.
    TKeisanStreetData(const TKeisanStreetData&) = delete;
    TKeisanStreetData& operator=(const TKeisanStreetData&) = delete;

    double Position = 0;
// Each name becomes a public id list that callers fill directly; no adder is generated for these.
#define KEISAN_STREET_ID_FIELD(Name) TList_Longint Name;
    KEISAN_STREET_IDS(KEISAN_STREET_ID_FIELD)
#undef KEISAN_STREET_ID_FIELD
    TList_Longint ObliqueWalls;
    // WeightAdjust and AdjustWeight are two different fields, each with its own setter.
    // WeightAdjust is streamed before the value lists, AdjustWeight after them, so mixing them up
    // compiles but puts the number in the wrong place.
    double WeightAbove = 0, WeightBelow = 0, WeightAdjust = 0;
// Digit plays no part in the member; KEISAN_STREET_ADDER applies it when a value is appended.
#define KEISAN_STREET_VALUE_FIELD(Name, Digit) TList_Double Name;
    KEISAN_STREET_VALUES(KEISAN_STREET_VALUE_FIELD)
#undef KEISAN_STREET_VALUE_FIELD
    double AdjustWeight = 0, ProjectionWeight = 0, LineWeight = 0, LineWeightMoment = 0;
    TList_Longint SillInfos;
    double AnchorShearQa = 0;

    // Position uses digit -6, the weights -3 and LineWeightMoment -4. The members are public, and
    // a direct write skips this rounding.
    void SetPosition(double V) { Position = Rnd(-6, V); }
    void SetWeightAbove(double V) { WeightAbove = Rnd(-3, V); }
    void SetWeightBelow(double V) { WeightBelow = Rnd(-3, V); }
    void SetWeightAdjust(double V) { WeightAdjust = Rnd(-3, V); }
    void SetAdjustWeight(double V) { AdjustWeight = Rnd(-3, V); }
    void SetProjectionWeight(double V) { ProjectionWeight = Rnd(-3, V); }
    void SetLineWeight(double V) { LineWeight = Rnd(-3, V); }
    void SetLineWeightMoment(double V) { LineWeightMoment = Rnd(-4, V); }
    void SetAnchorShearQa(double V) { AnchorShearQa = Rnd(-3, V); }

// X(RoofArea, -7) gives AddRoofArea(V), which appends Rnd(-7, V) to RoofArea. Nothing here keeps
// an area list and its weight list the same length; that is up to the caller.
#define KEISAN_STREET_ADDER(Name, Digit) \
    void Add##Name(double V) { Name.Add(Rnd(Digit, V)); }
    KEISAN_STREET_VALUES(KEISAN_STREET_ADDER)
#undef KEISAN_STREET_ADDER

#define KEISAN_STREET_SENSE_ACCESSORS(Name, Digit)                          \
    double Get##Name(int64_t Sense) const { return f##Name.Get(Sense); }   \
    void Set##Name(int64_t Sense, double V) { f##Name.Set(Sense, Rnd(Digit, V)); }
    KEISAN_STREET_SENSE_ACCESSORS(VertElevArea, -7)
    KEISAN_STREET_SENSE_ACCESSORS(SlopeElevArea, -7)
    KEISAN_STREET_SENSE9(KEISAN_STREET_SENSE_ACCESSORS)
    KEISAN_STREET_SENSE10(KEISAN_STREET_SENSE_ACCESSORS)
    KEISAN_STREET_SENSE11(KEISAN_STREET_SENSE_ACCESSORS)
    KEISAN_STREET_SENSE12(KEISAN_STREET_SENSE_ACCESSORS)
#undef KEISAN_STREET_SENSE_ACCESSORS

#define KEISAN_STREET_BYTE_ACCESSORS(Name, Type)                          \
    Type Get##Name(int64_t Sense) const { return f##Name.Get(Sense); }   \
    void Set##Name(int64_t Sense, Type V) { f##Name.Set(Sense, V); }
    KEISAN_STREET_BYTE_ACCESSORS(LineVerdict, uint8_t)
    KEISAN_STREET_BYTE_ACCESSORS(WindVerdict, uint8_t)
    KEISAN_STREET_BYTE_ACCESSORS(AnchorShearVerdict, uint8_t)
    KEISAN_STREET_BYTE_ACCESSORS(DistribCount, int32_t)
    KEISAN_STREET_BYTE_ACCESSORS(DistribTarget1, int32_t)
    KEISAN_STREET_BYTE_ACCESSORS(DistribTarget2, int32_t)
#undef KEISAN_STREET_BYTE_ACCESSORS

    TList_Longint* GetVertElevAreaNo(int64_t Sense) {
        // The range is checked while Sense is still signed; after the cast a negative value would
        // be a huge index.
        CheckIndexRange(Sense, 0, 1);
        // The list stays owned by this record, so the pointer must not be deleted or used after
        // the record is gone.
        return &fVertElevAreaNo[static_cast<size_t>(Sense)];
    }
    TList_Longint* GetSlopeElevAreaNo(int64_t Sense) {
        CheckIndexRange(Sense, 0, 1);
        return &fSlopeElevAreaNo[static_cast<size_t>(Sense)];
    }
    // The numbers of both projected-area lists of the sense, ascending,
    // joined by Separator.
    std::string GetIdListText(int64_t Sense, const std::string& Separator) const;

    NUPERAKU_KEISAN_STREAMED;

private:
    // An int32 per sense.
    class TSenseInts {
    public:
        // Get and Set apply the same 0 or 1 range as the list getters above, so the int32
        // accessors need no check of their own.
        int32_t Get(int64_t Sense) const {
            CheckIndexRange(Sense, 0, 1);
            return fValues[static_cast<size_t>(Sense)];
        }
        void Set(int64_t Sense, int32_t V) {
            CheckIndexRange(Sense, 0, 1);
            fValues[static_cast<size_t>(Sense)] = V;
        }
        void LoadFromStream(TStream& Stream) {
            // Reads two int32 values, sense 0 first, with no count in front. SaveToStream writes
            // them in the same order, and the two have to change together.
            for (int32_t& v : fValues) v = Stream.ReadInt32();
        }
        void SaveToStream(TStream& Stream) const {
            for (int32_t v : fValues) Stream.WriteInt32(v);
        }

    private:
        // Both senses read as 0 until they are set or loaded.
        std::array<int32_t, 2> fValues{};
    };

// The f prefix ties the field to the accessors and to KEISAN_STREET_PAIR in Transfer, which both
// build the same name.
#define KEISAN_STREET_SENSE_FIELD(Name, Digit) TKeisanSensePair f##Name;
    KEISAN_STREET_SENSE_FIELD(VertElevArea, -7)
    KEISAN_STREET_SENSE_FIELD(SlopeElevArea, -7)
    KEISAN_STREET_SENSE9(KEISAN_STREET_SENSE_FIELD)
    KEISAN_STREET_SENSE10(KEISAN_STREET_SENSE_FIELD)
    KEISAN_STREET_SENSE11(KEISAN_STREET_SENSE_FIELD)
    KEISAN_STREET_SENSE12(KEISAN_STREET_SENSE_FIELD)
#undef KEISAN_STREET_SENSE_FIELD
    std::array<TList_Longint, 2> fVertElevAreaNo, fSlopeElevAreaNo;
    TKeisanRangeFlags<0, 1> fLineVerdict, fWindVerdict, fAnchorShearVerdict;
    // Held in TSenseInts because their accessors work on int32_t, while the verdicts above are
    // passed as uint8_t.
    TSenseInts fDistribCount, fDistribTarget1, fDistribTarget2;
};

class TList_KeisanStreetData : public TKeisanList<TKeisanStreetData> {
public:
    // Lines whose oblique walls hold WallId.
    int32_t CountContaining(int32_t WallId) const;
};

// Storey goes unchanged to ListY or ListX of the base class; this class adds no check.
class TKeisanStreetCa : public TKeisanStoreyLists<TList_KeisanStreetData> {
public:
    TList_KeisanStreetData* GetLinesY(int64_t Storey) const { return ListY(Storey); }
    TList_KeisanStreetData* GetLinesX(int64_t Storey) const { return ListX(Storey); }
};
