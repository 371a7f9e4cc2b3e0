#pragma once

#include <array>
#include <span>
#include <string>

#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/graphics.h"
#include "platform/types.h"

class BuildingModel;

// Small helpers of the plan commands and the machining output.

bool IsKeyDown(int VirtualKey);
// True when every key is down (true for none).
bool AreKeysDown(std::span<const int> VirtualKeys);
// a + (b - a) × percent / 100 per channel, truncated; a system colour (above
// 0xFFFFFF) is taken by its low byte first. ERangeError outside 0..255.
TColor BlendColor(TColor A, TColor B, float Percent);
// "R" or the wall's lower level, "-", the wall's name, "-", the member's name.
// StoreyCount is the building information's.
std::string WallFramingLabel(const TWallRec& Wall, const THagaraRec& Member, int StoreyCount);
bool AllZero30(const std::array<Integer, 30>& Values);

// The plan symbol of a tenon joint: up to two 5-point outlines.
struct TJointSymbol {
    Byte Count1 = 0, Count2 = 0;
    std::array<TPoint2D, 5> Outline1{}, Outline2{};
};
bool JointSymbolOutline(const BuildingModel& Building, bool Large, const TPoint2D& Position, Integer JointNo,
                        TJointSymbol& Out, double Scale);
