/*
 * Holds the figures of one brace or one diaphragm region per record, with a list type for each.
 * The setters store what the caller has already worked out: some values pass through Rnd under the
 * record's rounding mode, the others are kept as given. No setter derives one field from another,
 * so start, end and average values have to be supplied separately.
 */
#pragma once

// Horizontal braces (火打ち) and their diaphragm regions for the calculation.

#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

class TKeisanHiuc : public TKeisanRounded {
public:
    explicit TKeisanHiuc(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t BraceIndex = 0;
    double StartDepth = 0, EndDepth = 0, AvgDepth = 0;
    double StartWidth = 0, EndWidth = 0, AvgWidth = 0;
    double CornerLength = 0, Volume = 0, SpecificGravity = 0, DeadLoad = 0;

    void SetBraceIndex(int32_t V) { BraceIndex = V; }
    void SetStartDepth(double V) { StartDepth = V; }
    void SetEndDepth(double V) { EndDepth = V; }
    // Takes the caller's own mean; SetStartDepth and SetEndDepth do not refresh it. A direct write
    // to the public field would skip Rnd.
    void SetAvgDepth(double V) { AvgDepth = Rnd(-1, V); }
    void SetStartWidth(double V) { StartWidth = V; }
    void SetEndWidth(double V) { EndWidth = V; }
    void SetAvgWidth(double V) { AvgWidth = Rnd(-1, V); }
    void SetCornerLength(double V) { CornerLength = Rnd(-1, V); }
    void SetVolume(double V) { Volume = Rnd(-1, V); }
    void SetSpecificGravity(double V) { SpecificGravity = V; }
    void SetDeadLoad(double V) { DeadLoad = Rnd(-3, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanHiucKouM : public TKeisanRounded {
public:
    explicit TKeisanHiucKouM(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    std::string RegionSymbol;
    int32_t RegionNo = 0;
    // With three storeys the values run from 2 to 4.
    uint8_t Storey = 0;  // level 2 .. storey count + 1
    double Area = 0;
    // A figure of its own: nothing in this class updates it when BraceIds or BraceMultipliers
    // change length.
    int32_t BraceCount = 0;
    double TributaryArea = 0;
    TList_Longint BraceIds;
    TList_Double BraceMultipliers;
    double RegionMultiplier = 0;

    void SetRegionSymbol(const std::string& V) { RegionSymbol = V; }
    void SetRegionNo(int32_t V) { RegionNo = V; }
    void SetStorey(uint8_t V) { Storey = V; }
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetBraceCount(int32_t V) { BraceCount = V; }
    void SetTributaryArea(double V) { TributaryArea = Rnd(-7, V); }
    void SetRegionMultiplier(double V) { RegionMultiplier = V; }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanHiuc : public TKeisanList<TKeisanHiuc> {};

class TList_KeisanHiucKouM : public TKeisanList<TKeisanHiucKouM> {
public:
    // Takes number and storey together, as the number alone is not the whole key.
    int32_t IndexOfRegion(int32_t RegionNo, uint8_t Storey) const;
};
