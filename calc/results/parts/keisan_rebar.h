#pragma once

// One reinforcing bar kind of the foundation results, as the rebar master
// gives it; load-case arrays 0..6 (0 long-term, 1 short-term).

#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

using TKeisanLoadCases = TKeisanRangeArray<0, 6>;

// Bar kinds of the rebar and anchor bolt masters.
enum TBarKind : uint8_t { kBarRound = 0, kBarDeformed = 1 };  // 丸鋼, 異形鉄筋

class TTekinData : public TKeisanRounded {
public:
    explicit TTekinData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    std::string Name;
    uint8_t BarKind = kBarRound;  // TBarKind
    double Area = 0, Perimeter = 0, BaseStrength = 0;
    TKeisanLoadCases AllowableCompression, AllowableTension, AllowableShear;

    void SetName(const std::string& V) { Name = V; }
    void SetBarKind(uint8_t V) { BarKind = V; }
    void SetArea(double V) { Area = V; }
    void SetPerimeter(double V) { Perimeter = V; }
    void SetBaseStrength(double V) { BaseStrength = V; }
    NUPERAKU_KEISAN_STREAMED;
};
