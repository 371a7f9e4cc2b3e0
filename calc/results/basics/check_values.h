#pragma once

// Check values of demand over capacity as the calculation stores them: a
// capacity of 0 under a demand gives 9999, which no check may pass.

#include <cmath>

inline constexpr double cNoCapacityCheckValue = 9999;

// The stored values are rounded to four decimals or fewer.
inline bool IsNoCapacityCheckValue(double Value) { return std::fabs(Value - cNoCapacityCheckValue) < 1e-4; }

// A capacity of 0 under a demand: the check fails, whatever its own rule.
inline bool NoCapacityUnderDemand(double Capacity, double Demand) {
    return std::fabs(Capacity) < 1e-4 && !(std::fabs(Demand) < 1e-4);
}
