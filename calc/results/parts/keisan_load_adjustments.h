/*
 * Holds line adjustments, face adjustments and floor-beam regions as three record types with a
 * list for each. Setters round the lengths, areas and loads under the record's mode and store
 * indexes and names as given. A record is found again through the IndexOfId of its own list type.
 */
#pragma once

// Line and face load adjustments and floor-beam load regions for the
// calculation.

#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanAjsL : public TKeisanRounded {
public:
    explicit TKeisanAjsL(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t AdjIndex = 0;  // 0-based in the model's list
    double AdjLength = 0;  // m
    double UnitLoad = 0;   // N/m

    void SetAdjIndex(int32_t V) { AdjIndex = V; }
    // Length and load are rounded apart, and no product of the two is kept, so a total is for the
    // caller to form.
    void SetAdjLength(double V) { AdjLength = Rnd(-4, V); }
    void SetUnitLoad(double V) { UnitLoad = Rnd(-3, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanAjsF : public TKeisanRounded {
public:
    explicit TKeisanAjsF(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t AdjIndex = 0;
    double AdjArea = 0;   // m2
    double UnitLoad = 0;  // N/m2

    void SetAdjIndex(int32_t V) { AdjIndex = V; }
    void SetAdjArea(double V) { AdjArea = Rnd(-4, V); }
    void SetUnitLoad(double V) { UnitLoad = Rnd(-3, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFlplBeam : public TKeisanRounded {
public:
    explicit TKeisanFlplBeam(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t RegionIndex = 0;
    double RegionArea = 0;
    std::string LoadName;
    double Load = 0;

    void SetRegionIndex(int32_t V) { RegionIndex = V; }
    void SetRegionArea(double V) { RegionArea = Rnd(-3, V); }
    // The name is only stored; setting it does not fetch a load, so SetLoad needs its own call.
    void SetLoadName(const std::string& V) { LoadName = V; }
    void SetLoad(double V) { Load = Rnd(-7, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanAjsL : public TKeisanList<TKeisanAjsL> {
public:
    int32_t IndexOfId(int32_t AdjIndex) const;
};
class TList_KeisanAjsF : public TKeisanList<TKeisanAjsF> {
public:
    int32_t IndexOfId(int32_t AdjIndex) const;
};
class TList_KeisanFlplBeam : public TKeisanList<TKeisanFlplBeam> {
public:
    int32_t IndexOfId(int32_t RegionIndex) const;
};
