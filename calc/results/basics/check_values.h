#pragma once

// Check values of demand over capacity as the calculation stores them: a
// capacity of 0 under a demand gives 9999, which no check may pass.

#include <cmath>
#include <cstdint>

#include "model/tables/joint_records.h"

inline constexpr double cNoCapacityCheckValue = 9999;

// The stored values are rounded to four decimals or fewer.
inline bool IsNoCapacityCheckValue(double Value) { return std::fabs(Value - cNoCapacityCheckValue) < 1e-4; }

// A capacity of 0 under a demand: the check fails, whatever its own rule.
inline bool NoCapacityUnderDemand(double Capacity, double Demand) {
    return std::fabs(Capacity) < 1e-4 && !(std::fabs(Demand) < 1e-4);
}

// A 茶臼 or 逆蟻 end has no capacity downwards by design: its seat bears a
// downward shear.
inline bool SeatBearsBeamEndShear(int32_t JointKind, double Shear) {
    return (JointKind == kJointChausu || JointKind == kJointSakaAri) && Shear > 1e-4;
}

// A beam end's shear check, as the calculation judges it and the report
// prints it: an end of no capacity under a shear fails unless its seat
// bears that shear; any other end passes at a check value of 1 or less.
inline bool BeamEndShearPasses(int32_t JointKind, double Shear, double Capacity, double Value, double Eps) {
    if (NoCapacityUnderDemand(Capacity, Shear)) return SeatBearsBeamEndShear(JointKind, Shear);
    return Value <= 1 + Eps;
}
