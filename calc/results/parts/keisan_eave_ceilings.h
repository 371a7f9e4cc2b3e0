/*
 * Stores one eave ceiling's area, slope and finish load, and a list that looks records up by
 * EaveCeilingIndex.
 */
#pragma once

// The calculation's view of an eave ceiling (軒裏天井).

#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanNktn : public TKeisanRounded {
public:
    explicit TKeisanNktn(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t EaveCeilingIndex = 0;  // 0-based in the model's soffit list
    double Area = 0, SlopeAngle = 0;
    std::string FinishLoadName;
    double FinishLoad = 0;

    void SetEaveCeilingIndex(int32_t V) { EaveCeilingIndex = V; }
    // The only setter of this record that uses Rnd; slope and load stay exactly as passed.
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetSlopeAngle(double V) { SlopeAngle = V; }
    void SetFinishLoadName(const std::string& V) { FinishLoadName = V; }
    void SetFinishLoad(double V) { FinishLoad = V; }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanNktn : public TKeisanList<TKeisanNktn> {
public:
    // The argument is the stored index, not a list position; the two can differ, as when the first
    // record holds index 3.
    int32_t IndexOfId(int32_t EaveCeilingIndex) const;
};
