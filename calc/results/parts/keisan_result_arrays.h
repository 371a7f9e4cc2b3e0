#pragma once

// Index-checked arrays of the result records that the generic double array
// does not cover: byte flags per index, and doubles per index and sense.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "calc/results/basics/keisan_stream.h"

// A byte flag per index Low..High, written from the lowest index.
template <int Low, int High>
class TKeisanRangeFlags {
public:
    uint8_t Get(int64_t Index) const {
        CheckIndexRange(Index, Low, High);
        return fValues[static_cast<size_t>(Index - Low)];
    }
    void Set(int64_t Index, uint8_t Value) {
        CheckIndexRange(Index, Low, High);
        fValues[static_cast<size_t>(Index - Low)] = Value;
    }
    void Fill(uint8_t Value) { fValues.fill(Value); }
    void LoadFromStream(TStream& Stream) { ReadBytesArray(Stream, fValues); }
    void SaveToStream(TStream& Stream) const { WriteBytesArray(Stream, fValues); }
    bool operator==(const TKeisanRangeFlags&) const = default;

private:
    std::array<uint8_t, High - Low + 1> fValues{};
};

// A double per load sense: 0 the (+) sense, 1 the (-) sense.
class TKeisanSensePair {
public:
    double Get(int64_t Sense) const {
        CheckIndexRange(Sense, 0, 1);
        return fValues[static_cast<size_t>(Sense)];
    }
    void Set(int64_t Sense, double Value) {
        CheckIndexRange(Sense, 0, 1);
        fValues[static_cast<size_t>(Sense)] = Value;
    }
    void Clear() { fValues.fill(0.0); }
    void LoadFromStream(TStream& Stream) { ReadDoubles(Stream, fValues); }
    void SaveToStream(TStream& Stream) const { WriteDoubles(Stream, fValues); }
    bool operator==(const TKeisanSensePair&) const = default;

private:
    std::array<double, 2> fValues{};
};

// Orders owned records by a double key, ascending. A compare by the sign of
// the difference within the global tolerance is no strict weak order
// (a ~ b ~ c with a < c) and leaves the order undefined; this one is stable
// and exact: equal keys keep their order, a NaN goes last.
template <class Items, class Key>
void StableSortByKey(Items& List, Key&& KeyOf) {
    std::stable_sort(List.begin(), List.end(), [&](const auto& A, const auto& B) {
        const double a = KeyOf(*A), b = KeyOf(*B);
        if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
        return a < b;
    });
}

// Orders by an integer key without the overflow of comparing by subtraction.
template <class Items, class Key>
void StableSortByIntKey(Items& List, Key&& KeyOf) {
    std::stable_sort(List.begin(), List.end(),
                     [&](const auto& A, const auto& B) { return KeyOf(*A) < KeyOf(*B); });
}
