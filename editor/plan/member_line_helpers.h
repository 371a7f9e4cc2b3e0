#pragma once

// Drawing and picking the entries of the member line list.

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"
#include "model/outlines/member_line_helpers.h"
#include "model/outlines/member_line_list.h"

class TExCanvas;

// Sets the entry's pick flag, draws it, and hands back its geometry.
void PickMemberLine(TExCanvas& Canvas, const std::array<double, 4>& ViewWindow, int32_t Index, uint8_t Pick,
                    TPoint2D& P1, TPoint2D& P2, double& Width, double& Height);
// One entry's outline in the pick or kind colour, when it meets the view
// window widened by half its width.
void DrawMemberLine(TExCanvas& Canvas, const std::array<double, 4>& ViewWindow, int32_t Index);
