#pragma once

// Helpers shared by the sections of the check-list fill: texts of values
// that read the model (shown as "?" when the model no longer holds what a
// result points to), joint names and coded captions.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "geometry/vector_math.h"

class BuildingModel;

namespace CheckRows {

// A value that cannot be read shows as "?": the results come from a file and
// outlive edits of the model, so an index they hold may point nowhere.
extern const char* const cUnknown;
extern const char* const cYesNo;  // "True/False"

std::string Guard(const std::function<std::string()>& Text);
std::string Int(int64_t V);

// The joint code as the joint rows show it: "通し" for -1, nothing when the
// low byte is 0, else the name of the low seven bits.
std::string JointCodeText(int32_t Code);

// The jump key of an element: its storey and the middle of its line.
std::string MemberJumpKey(const BuildingModel& Building, int32_t OfsIndex);
// The jump key of a ring: its storey and a point inside it.
std::string RingJumpKey(uint8_t Storey, const TPoint2D* Ring, int Count);

// The caption of a code; a code outside the table shows its decimal value.
std::string CodeCaption(std::initializer_list<const char*> Table, int64_t Code);

// The record number of an element address (its part below the base).
int32_t ElementNumber(int32_t OfsIndex);

}  // namespace CheckRows
