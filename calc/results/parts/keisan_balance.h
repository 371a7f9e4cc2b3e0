/*
 * Holds balance results as a tree in which TKeisanBalance owns TKeisanBalanceXY records and each
 * of those owns a plus and a minus zone. Callers pick a record by direction and storey, then fill
 * it and its zones through setters, many of which round on the way in. The fields of records and
 * zones are public, so a direct write skips that rounding.
 */
#pragma once

// The quarter-division balance check of one building: per storey 1..5 and
// direction the two side zones and the verdicts, by the wall quantity of the
// building standard ("46条") and of the performance indication ("性能表示").

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// One side zone (the outer quarter of the floor).
class TKeisanBalancePlusMnus : public TKeisanRounded {
public:
    explicit TKeisanBalancePlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double Position = 0, Area = 0, BalconyArea = 0, AtticAreaAdded = 0, FloorAreaForWalls = 0;
    double UnitReqWall = 0, ReqWall = 0;
    TList_Longint WallIndices;
    double ExistWall46 = 0, ExistWallPerf = 0, SufficiencyRatio46 = 0, SufficiencyRatioPerf = 0;
    uint8_t SufficiencyOk46 = 0, SufficiencyOkPerf = 0;

    // Values already stored are not rounded again, so the mode has to be set before the values it
    // is to govern.
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }
    void SetPosition(double V) { Position = Rnd(-6, V); }
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetBalconyArea(double V) { BalconyArea = Rnd(-7, V); }
    double GetAtticArea(int64_t Level) const { return fAtticArea.Get(Level); }
    void SetAtticArea(int64_t Level, double V) { fAtticArea.Set(Level, Rnd(-7, V)); }
    void SetAtticAreaAdded(double V) { AtticAreaAdded = Rnd(-7, V); }
    void SetFloorAreaForWalls(double V) { FloorAreaForWalls = Rnd(-7, V); }
    // Kept as given, unlike the areas around it, so reading it back yields exactly the value
    // passed in.
    void SetUnitReqWall(double V) { UnitReqWall = V; }
    void SetReqWall(double V) { ReqWall = Rnd(-4, V); }
    void SetExistWall46(double V) { ExistWall46 = Rnd(-4, V); }
    void SetExistWallPerf(double V) { ExistWallPerf = Rnd(-4, V); }
    void SetSufficiencyRatio46(double V) { SufficiencyRatio46 = Rnd(-4, V); }
    void SetSufficiencyRatioPerf(double V) { SufficiencyRatioPerf = Rnd(-4, V); }
    void SetSufficiencyOk46(uint8_t V) { SufficiencyOk46 = V; }
    void SetSufficiencyOkPerf(uint8_t V) { SufficiencyOkPerf = V; }

    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    // Levels are counted from 1, not from 0.
    TKeisanRangeArray<1, 6> fAtticArea;
};

// One storey and direction.
class TKeisanBalanceXY : public TKeisanRounded {
public:
    explicit TKeisanBalanceXY(int32_t Mode = 0);
    // Deleting the copy also keeps the compiler from adding a move, so a record stays at its
    // address together with its two zones.
    TKeisanBalanceXY(const TKeisanBalanceXY&) = delete;
    TKeisanBalanceXY& operator=(const TKeisanBalanceXY&) = delete;

    uint8_t BothSidesOk46 = 0, BothSidesOkPerf = 0;
    double WallRateRatio46 = 0, WallRateRatioPerf = 0;
    uint8_t WallRateOk46 = 0, WallRateOkPerf = 0, Verdict = 0;
    // Both are filled by the constructor and must not be left null: SetRoundingMode and Clear
    // dereference them unchecked.
    std::unique_ptr<TKeisanBalancePlusMnus> PlusSide, MinusSide;

    // Itself and both zones.
    void SetRoundingMode(int32_t Mode);
    void SetBothSidesOk46(uint8_t V) { BothSidesOk46 = V; }
    void SetBothSidesOkPerf(uint8_t V) { BothSidesOkPerf = V; }
    void SetWallRateRatio46(double V) { WallRateRatio46 = Rnd(-4, V); }
    void SetWallRateRatioPerf(double V) { WallRateRatioPerf = Rnd(-4, V); }
    void SetWallRateOk46(uint8_t V) { WallRateOk46 = V; }
    void SetWallRateOkPerf(uint8_t V) { WallRateOkPerf = V; }
    void SetVerdict(uint8_t V) { Verdict = V; }

    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanBalance : public TKeisanRounded {
public:
    static constexpr int cStoreys = 5;

    explicit TKeisanBalance(int32_t Mode = 0);
    TKeisanBalance(const TKeisanBalance&) = delete;
    TKeisanBalance& operator=(const TKeisanBalance&) = delete;

    // The record stays owned by this object, so callers must not delete it. The const covers the
    // pointers, not the record, which can still be changed through the result.
    TKeisanBalanceXY* GetBalanceY(int64_t Storey) const { return Get(fY, Storey); }
    TKeisanBalanceXY* GetBalanceX(int64_t Storey) const { return Get(fX, Storey); }
    // On itself, every direction record and their zones.
    void SetRoundingMode(int32_t Mode);

    // Every value to 0 and every index list emptied; the modes stay.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    using TStoreys = std::array<std::unique_ptr<TKeisanBalanceXY>, cStoreys>;
    static TKeisanBalanceXY* Get(const TStoreys& S, int64_t Storey) {
        // Has to come before the subtraction below: storey 1 gives index 0 and storey 5 gives
        // index 4, while storey 0 would turn -1 into a huge size_t.
        CheckIndexRange(Storey, 1, cStoreys);
        return S[static_cast<size_t>(Storey - 1)].get();
    }
    TStoreys fY, fX;
};
