/*
 * Holds the eccentricity figures as a fixed tree: the root owns one record per direction and
 * storey, and each of those owns reduction-ratio records per load sense. Three macro lists name
 * the per-sense doubles once and are expanded into fields, accessors, clearing and streaming, so
 * an entry added to a list reaches all four. Setters round a double with the mode of the record
 * they are called on, so the mode has to be right before values are stored; changing it later does
 * not touch stored values.
 */
#pragma once

// Storey figures of the eccentricity and stiffness-ratio phases, per storey
// 1..5 and direction, most of them per load sense (0 "(+)", 1 "(-)").

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// Reduction ratio of the shear a storey bears from each storey 1..5 above.
class TKeisanEccentBearQDec : public TKeisanRounded {
public:
    explicit TKeisanEccentBearQDec(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double GetValue(int64_t Storey) const { return fValues.Get(Storey); }
    // Rounds with the mode of this record, not that of the owning storey record, and the two can
    // differ after SetRoundingMode on the owner.
    void SetValue(int64_t Storey, double V) { fValues.Set(Storey, Rnd(-4, V)); }
    // Empties the ratios only; the rounding mode survives.
    void Clear() { fValues.Clear(); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<1, 5> fValues;
};

// Per-sense doubles in stream order: field, setter name, digit (0 unrounded).
#define KEISAN_ECCENT_SENSE_A(X)                                                                      \
    X(VertElevArea, VertElevArea, -7) X(SlopeElevArea, SlopeElevArea, -7)                             \
    X(ProjectedArea, ProjectedArea, -7) X(WindForce, WindForce, -3) X(CumWindForce, CumWindForce, -3) \
    X(Wind1stMoment, Wind1stMoment, -4) X(CumWind1stMoment, CumWind1stMoment, -4)                     \
    X(WindCentroid, WindCentroid, -6) X(AllowShearCap, AllowShearCap, -3) X(Stiffness, Stiffness, -1) \
    X(Stiff1stMoment, Stiff1stMoment, -4) X(StiffnessCentre, RigidityCentre, -6)                      \
    X(Stiff2ndMoment, Stiff2ndMoment, -4) X(TorsionalStiffness, TorsionalStiffnessKt, -2)             \
    X(ElasticRadius, ElasticRadius, -6) X(SeismicEccentDistance, SeismicEccentDistance, -6)           \
    X(SeismicEccentRatio, SeismicEccentRatio, -6) X(WindEccentDistance, WindEccentDistance, -6)       \
    X(WindEccentRatio, WindEccentRatio, -6) X(LineP, LineP, -3) X(Alpha1, Alpha1, -3)                 \
    X(Alpha2, Alpha2, -3) X(LineV, LineV, -3) X(CAlpha, CAlpha, -6)                                   \
    X(SeismicCheckRatio, SeismicCheckRatio, -4) X(SeismicSufficiency, SeismicSufficiency, -4)
// Streamed after the seismic reduction records and seismic judge flags, and before the wind ones.
#define KEISAN_ECCENT_SENSE_B(X)                                                                  \
    X(WindLineP, WindLineP, -3) X(WindAlpha1, WindAlpha1, -3) X(WindAlpha2, WindAlpha2, -3)       \
    X(WindLineV, WindLineV, -3) X(WindCAlpha, WindCAlpha, -6) X(WindCheckRatio, WindCheckRatio, -4) \
    X(WindSufficiency, WindSufficiency, -4)
// Streamed last, after the final reduction records. DriftAngle has digit 0 and so is kept
// unrounded.
#define KEISAN_ECCENT_SENSE_C(X)                                                                    \
    X(SeismicFe, SeismicFe, -4) X(WindFe, WindFe, -4) X(DriftAngle, DriftAngle, 0)                  \
    X(InverseDrift, InverseDrift, -3) X(DriftForStiffness, DriftForStiffness, -7) X(Rs, Rs, -3)     \
    X(MeanRs, MeanRs, -3) X(StiffRatioRs, StiffRatioRs, -4) X(Fs, Fs, -4)                           \
    X(SeismicTorsionMe, SeismicTorsionMe, -4) X(WindTorsionMe, WindTorsionMe, -4) X(Span, Span, -6) \
    X(SeismicCorrectionDQ, SeismicCorrectionDQ, -4) X(WindCorrectionDQ, WindCorrectionDQ, -3)

class TKeisanEccentData : public TKeisanRounded {
public:
    explicit TKeisanEccentData(int32_t Mode = 0);
    // Declaring the copy operations as deleted also suppresses the implicit moves, so a record
    // stays in the place where it was created and is handled through its pointer.
    TKeisanEccentData(const TKeisanEccentData&) = delete;
    TKeisanEccentData& operator=(const TKeisanEccentData&) = delete;

    // Storey totals without a load sense. They are public, so assigning one directly skips the
    // rounding that its setter applies.
    double SeismicWeight = 0, CumSeismicWeight = 0, SeismicWeightMoment = 0, CumSeismicWeightMoment = 0;
    double SeismicWeightCentroid = 0;

    void SetSeismicWeight(double V) { SeismicWeight = Rnd(-3, V); }
    void SetCumSeismicWeight(double V) { CumSeismicWeight = Rnd(-3, V); }
    void SetSeismicWeightMoment(double V) { SeismicWeightMoment = Rnd(-4, V); }
    void SetCumSeismicWeightMoment(double V) { CumSeismicWeightMoment = Rnd(-4, V); }
    void SetSeismicWeightCentroid(double V) { SeismicWeightCentroid = Rnd(-6, V); }

// The getter is named after the field and the setter after the second argument, which may differ.
// X(StiffnessCentre, RigidityCentre, -6) gives GetStiffnessCentre and SetRigidityCentre, both
// working on fStiffnessCentre, with values rounded at digit -6.
#define KEISAN_ECCENT_ACCESSORS(Field, Setter, Digit)                                   \
    double Get##Field(int64_t Sense) const { return f##Field.Get(Sense); }              \
    void Set##Setter(int64_t Sense, double V) { f##Field.Set(Sense, Rnd(Digit, V)); }
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_ACCESSORS)
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_ACCESSORS)
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_ACCESSORS)
#undef KEISAN_ECCENT_ACCESSORS

    uint8_t GetSeismicJudgeOk(int64_t Sense) const { return fSeismicJudgeOk.Get(Sense); }
    uint8_t GetWindJudgeOk(int64_t Sense) const { return fWindJudgeOk.Get(Sense); }
    // Flags are stored as given. The full byte is kept, so 255 from Clear stays distinct from a
    // stored 0 or 1.
    void SetSeismicJudgeOk(int64_t Sense, uint8_t V) { fSeismicJudgeOk.Set(Sense, V); }
    void SetWindJudgeOk(int64_t Sense, uint8_t V) { fWindJudgeOk.Set(Sense, V); }

    // The record stays owned by this object, so callers must not delete it. It can be modified
    // even through a const owner, because constness does not pass through the pointer.
    TKeisanEccentBearQDec* GetSeismicBearQDec(int64_t Sense) const { return Dec(fSeismicBearQDec, Sense); }
    TKeisanEccentBearQDec* GetWindBearQDec(int64_t Sense) const { return Dec(fWindBearQDec, Sense); }
    TKeisanEccentBearQDec* GetFinalBearQDec(int64_t Sense) const { return Dec(fFinalBearQDec, Sense); }

    // Itself only: the reduction-ratio records keep their own mode.
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }
    // Every value to 0 and both judge flags of both senses to 255.
    void Clear();
    // Itself and its reduction-ratio records.
    void ResetRoundingModes(int32_t Mode);
    NUPERAKU_KEISAN_STREAMED;

private:
    using TDecPair = std::array<std::unique_ptr<TKeisanEccentBearQDec>, 2>;
    // The range check comes before the cast because a Sense of -1 would turn into a huge size_t
    // index.
    static TKeisanEccentBearQDec* Dec(const TDecPair& Pair, int64_t Sense) {
        CheckIndexRange(Sense, 0, 1);
        return Pair[static_cast<size_t>(Sense)].get();
    }

// Expands to one private pair per list entry, such as fStiffness, holding both load senses.
#define KEISAN_ECCENT_FIELD(Field, Setter, Digit) TKeisanSensePair f##Field;
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_FIELD)
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_FIELD)
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_FIELD)
#undef KEISAN_ECCENT_FIELD
    TKeisanRangeFlags<0, 1> fSeismicJudgeOk, fWindJudgeOk;
    // Slot 0 is sense (+), slot 1 sense (-). The constructor fills all six slots, and Clear and
    // ResetRoundingModes rely on none being null.
    TDecPair fSeismicBearQDec, fWindBearQDec, fFinalBearQDec;
};

// The member Eccent of the result root: DataY and DataX per storey 1..5.
class TKeisanEccentEtc {
public:
    static constexpr int cStoreys = 5;

    // Creates five records for each direction, all with mode 0.
    TKeisanEccentEtc();
    TKeisanEccentEtc(const TKeisanEccentEtc&) = delete;
    TKeisanEccentEtc& operator=(const TKeisanEccentEtc&) = delete;

    TKeisanEccentData* GetDataY(int64_t Storey) const { return Data(fDataY, Storey); }
    TKeisanEccentData* GetDataX(int64_t Storey) const { return Data(fDataX, Storey); }

    // Resets values and judge flags in all ten records but keeps their rounding modes; call
    // ResetRoundingModes as well to return to the created state.
    void Clear();
    // Every data and reduction-ratio record back to mode 0, as created.
    void ResetRoundingModes();
    NUPERAKU_KEISAN_STREAMED;

private:
    using TStoreys = std::array<std::unique_ptr<TKeisanEccentData>, cStoreys>;
    // Storeys count from 1 and slots from 0: storey 1 is in slot 0, storey 5 in slot 4. Storey 0
    // has to be stopped by the check, or the subtraction would give -1.
    static TKeisanEccentData* Data(const TStoreys& S, int64_t Storey) {
        CheckIndexRange(Storey, 1, cStoreys);
        return S[static_cast<size_t>(Storey - 1)].get();
    }
    TStoreys fDataY, fDataX;
};
