#pragma once

// The seismic forces of the allowable-stress route: shear coefficient,
// natural period and per storey αi, Ai, Ci, Qi, Pi and Ci'. Storey index 0
// is a reinforced-concrete first storey.

#include <cstdint>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanAi : public TKeisanRounded {
public:
    using TStoreys = TKeisanRangeArray<0, 5>;

    explicit TKeisanAi(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double Co = 0, PeriodAlpha = 0, PeriodT = 0, Rt = 0, RcCumWeight = 0;

    void SetCo(double V) { Co = Rnd(-4, V); }
    void SetPeriodAlpha(double V) { PeriodAlpha = Rnd(-6, V); }
    void SetPeriodT(double V) { PeriodT = Rnd(-4, V); }
    void SetRt(double V) { Rt = Rnd(-4, V); }
    void SetRcCumWeight(double V) { RcCumWeight = Rnd(-3, V); }

    double GetAlphaI(int64_t Storey) const { return fAlphaI.Get(Storey); }
    double GetAi(int64_t Storey) const { return fAi.Get(Storey); }
    double GetCi(int64_t Storey) const { return fCi.Get(Storey); }
    double GetQi(int64_t Storey) const { return fQi.Get(Storey); }
    double GetPi(int64_t Storey) const { return fPi.Get(Storey); }
    double GetCiDash(int64_t Storey) const { return fCiDash.Get(Storey); }
    void SetAlphaI(int64_t Storey, double V) { fAlphaI.Set(Storey, Rnd(-4, V)); }
    void SetAi(int64_t Storey, double V) { fAi.Set(Storey, Rnd(-4, V)); }
    void SetCi(int64_t Storey, double V) { fCi.Set(Storey, Rnd(-6, V)); }
    void SetQi(int64_t Storey, double V) { fQi.Set(Storey, Rnd(-1, V)); }
    void SetPi(int64_t Storey, double V) { fPi.Set(Storey, Rnd(-1, V)); }
    void SetCiDash(int64_t Storey, double V) { fCiDash.Set(Storey, Rnd(-4, V)); }
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }

    // Every value to 0; the rounding mode stays.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    TStoreys fAlphaI, fAi, fCi, fQi, fPi, fCiDash;
};
