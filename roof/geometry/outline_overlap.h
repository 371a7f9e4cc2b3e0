#pragma once

// Whether two plan outlines overlap: the first CountA points of A against
// the first CountB points of B, as one face each (Mode 1: touching counts).

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

bool OutlinesOverlap(std::span<const TPoint2D> A, int32_t CountA, std::span<const TPoint2D> B, int32_t CountB,
                     Byte Mode);
