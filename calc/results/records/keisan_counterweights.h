#pragma once

// Counterweight checks (カウンターウェイト): per beam that carries one, the
// columns and walls under it, its beam zones, the weight W with its centre,
// and per loading sense the shear of the walls below and the lever arms of
// the columns below.

#include <cstdint>
#include <memory>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

class TCounterWeightData : public TKeisanRounded {
public:
    explicit TCounterWeightData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double SumQa = 0;
    TList_Double LiL, LiR;
    double LwL = 0, LwR = 0, Alpha = 0, Beta = 0, Gamma = 0;
    int32_t StreetIndex = 0;

    void SetSumQa(double V) { SumQa = Rnd(-3, V); }
    void AddLiL(double V) { LiL.Add(Rnd(-6, V)); }
    void AddLiR(double V) { LiR.Add(Rnd(-6, V)); }
    void SetLwL(double V) { LwL = Rnd(-6, V); }
    void SetLwR(double V) { LwR = Rnd(-6, V); }
    void SetAlpha(double V) { Alpha = Rnd(-6, V); }
    void SetBeta(double V) { Beta = Rnd(-6, V); }
    void SetGamma(double V) { Gamma = Rnd(-9, V); }
    void SetStreetIndex(int32_t V) { StreetIndex = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TCounterWeight : public TKeisanRounded {
public:
    explicit TCounterWeight(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          Plus(std::make_unique<TCounterWeightData>(Mode)),
          Minus(std::make_unique<TCounterWeightData>(Mode)) {}
    int32_t OfsIndex = 0;
    TList_Longint LowerColumns, LowerWalls;
    TList_BeamZone BeamZones;
    double CounterWeightW = 0, ZoneWeightMoment = 0, CounterWeightCentre = 0;
    std::unique_ptr<TCounterWeightData> Plus, Minus;

    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    void SetCounterWeightW(double V) { CounterWeightW = Rnd(-3, V); }
    void SetZoneWeightMoment(double V) { ZoneWeightMoment = Rnd(-3, V); }
    void SetCounterWeightCentre(double V) { CounterWeightCentre = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_CounterWeight : public TKeisanList<TCounterWeight> {
public:
    int32_t IndexOfId(int32_t OfsIndex) const;
};
