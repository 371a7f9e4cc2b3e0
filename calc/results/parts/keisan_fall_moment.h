/*
 * Keeps the figures and verdicts of the check and rounds every double that comes in through a
 * setter. It runs no check itself: the caller computes, then stores the results, reaching the two
 * direction records through DirY and DirX. Set the rounding mode before the values, since Rnd is
 * applied on the way in and not on reading.
 */
#pragma once

// The overturning check of the building on its foundation: weights and
// their first moments, the base outline, storey heights, and per direction
// the overturning moment, eccentricity and ground pressure. Axis arrays are
// [X, Y].

#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanFallMomentXY : public TKeisanRounded {
public:
    explicit TKeisanFallMomentXY(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double FrameWidthLw = 0, TowerRatio = 0;
    // Like OverturnOk and JudgeOk, this flag is stored as passed; no setter here compares values
    // to decide it.
    uint8_t Calculated = 0;
    double SeismicMoment = 0, WindMoment = 0, MomentM = 0, FrameWidthLh = 0, EccentL0 = 0, EccentE = 0;
    uint8_t OverturnOk = 0;
    double ZB = 0, CoreRadius = 0, AlphaE = 0, GroundPressure = 0, CheckRatio = 0;
    uint8_t JudgeOk = 0;

    void SetFrameWidthLw(double V) { FrameWidthLw = Rnd(-6, V); }
    void SetTowerRatio(double V) { TowerRatio = Rnd(-4, V); }
    void SetCalculated(uint8_t V) { Calculated = V; }
    // The moments of a direction use digit -3, while the weight moments of TKeisanFallMoment use
    // -4.
    void SetSeismicMoment(double V) { SeismicMoment = Rnd(-3, V); }
    void SetWindMoment(double V) { WindMoment = Rnd(-3, V); }
    void SetMomentM(double V) { MomentM = Rnd(-3, V); }
    void SetFrameWidthLh(double V) { FrameWidthLh = Rnd(-6, V); }
    void SetEccentL0(double V) { EccentL0 = Rnd(-6, V); }
    void SetEccentE(double V) { EccentE = Rnd(-6, V); }
    void SetOverturnOk(uint8_t V) { OverturnOk = V; }
    void SetZB(double V) { ZB = Rnd(-6, V); }
    void SetCoreRadius(double V) { CoreRadius = Rnd(-6, V); }
    void SetAlphaE(double V) { AlphaE = Rnd(-6, V); }
    void SetGroundPressure(double V) { GroundPressure = Rnd(-3, V); }
    void SetCheckRatio(double V) { CheckRatio = Rnd(-4, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }

    // Leaves RoundingMode alone, so the record can be refilled with the same rounding.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFallMoment : public TKeisanRounded {
public:
    using TAxes = TKeisanRangeArray<0, 1>;

    TKeisanFallMoment();
    // The direction records are uniquely owned, so the object cannot be copied; declaring this
    // also removes the implicit move, and the object stays where it was built.
    TKeisanFallMoment(const TKeisanFallMoment&) = delete;
    TKeisanFallMoment& operator=(const TKeisanFallMoment&) = delete;

    double SumW1 = 0, Floor1W = 0, FoundationW = 0, MatFoundationW = 0, TotalWeightW = 0, BaseArea = 0;
    // Public, but they must never be null: SetRoundingMode and Clear go straight through them.
    // Fill the records they point to and do not reset the pointers.
    std::unique_ptr<TKeisanFallMomentXY> DirY, DirX;

    void SetSumW1(double V) { SumW1 = Rnd(-3, V); }
    void SetFloor1W(double V) { Floor1W = Rnd(-3, V); }
    void SetFoundationW(double V) { FoundationW = Rnd(-3, V); }
    void SetMatFoundationW(double V) { MatFoundationW = Rnd(-3, V); }
    void SetTotalWeightW(double V) { TotalWeightW = Rnd(-3, V); }
    void SetBaseArea(double V) { BaseArea = Rnd(-7, V); }

    // Axis is 0 for X and 1 for Y, the bounds of TAxes.
    double GetMomentSumW1(int64_t Axis) const { return fMomentSumW1.Get(Axis); }
    double GetMomentFloor1W(int64_t Axis) const { return fMomentFloor1W.Get(Axis); }
    double GetMomentFoundationW(int64_t Axis) const { return fMomentFoundationW.Get(Axis); }
    double GetMomentMatFoundationW(int64_t Axis) const { return fMomentMatFoundationW.Get(Axis); }
    double GetCentroid(int64_t Axis) const { return fCentroid.Get(Axis); }
    double GetGravityCentre(int64_t Axis) const { return fGravityCentre.Get(Axis); }
    // Storey counts from 1 to 5, unlike the zero-based axis index.
    double GetStoreyHeight(int64_t Storey) const { return fStoreyHeight.Get(Storey); }
    // Rounds before storing, so the getter returns the rounded figure.
    void SetMomentSumW1(int64_t Axis, double V) { fMomentSumW1.Set(Axis, Rnd(-4, V)); }
    void SetMomentFloor1W(int64_t Axis, double V) { fMomentFloor1W.Set(Axis, Rnd(-4, V)); }
    void SetMomentFoundationW(int64_t Axis, double V) { fMomentFoundationW.Set(Axis, Rnd(-4, V)); }
    void SetMomentMatFoundationW(int64_t Axis, double V) { fMomentMatFoundationW.Set(Axis, Rnd(-4, V)); }
    void SetCentroid(int64_t Axis, double V) { fCentroid.Set(Axis, Rnd(-6, V)); }
    void SetGravityCentre(int64_t Axis, double V) { fGravityCentre.Set(Axis, Rnd(-6, V)); }
    void SetStoreyHeight(int64_t Storey, double V) { fStoreyHeight.Set(Storey, Rnd(-6, V)); }

    // On itself and both directions.
    void SetRoundingMode(int32_t Mode);
    // Every value to 0; the modes stay.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    TAxes fMomentSumW1, fMomentFloor1W, fMomentFoundationW, fMomentMatFoundationW, fCentroid, fGravityCentre;
    // Five slots whatever the building's height; a slot not set since Clear reads 0.
    TKeisanRangeArray<1, 5> fStoreyHeight;
};
