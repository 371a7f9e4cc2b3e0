#pragma once

// The calculation's view of an opening: its area above and below the load
// split height and its own unit load.

#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanOpen : public TKeisanRounded {
public:
    explicit TKeisanOpen(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t OpeningIndex = 0;
    double UpperArea = 0, LowerArea = 0;
    std::string LoadName;
    double Load = 0;

    void SetOpeningIndex(int32_t V) { OpeningIndex = V; }
    void SetUpperArea(double V) { UpperArea = Rnd(-7, V); }
    void SetLowerArea(double V) { LowerArea = Rnd(-7, V); }
    void SetLoadName(const std::string& V) { LoadName = V; }
    void SetLoad(double V) { Load = V; }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanOpen : public TKeisanList<TKeisanOpen> {
public:
    int32_t IndexOfId(int32_t OpeningIndex) const;
};
