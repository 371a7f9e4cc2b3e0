#pragma once

// The roof height probe of an input point: up to five candidate heights
// (x100) of the roof over the point, each with the level record and the
// eave line it was taken from, and the candidate chosen.

#include <array>
#include <cstdint>

struct RoofHeightProbeRec {
    uint8_t Chosen = 0;  // 0..4
    std::array<int32_t, 5> GridRec{};  // level records, 0 none
    std::array<int32_t, 5> KetaRec{};  // eave lines, 0 none
    std::array<double, 5> Height{};
};
