#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Picking the element under the cursor among the kinds a command accepts.
// Only elements the last plan drawing displayed take part.

// The caller's check of a candidate (nullptr: the element's mark decides).
using TPickCheckFn = std::function<bool(const TBuzaiInfoRec&)>;

// The element at or nearest the point (OfsID), 0 when none, or when the list
// holds two or more candidates at the end (then sorted, highest first).
// side: 1 nearer the end point, 0 otherwise; written only with a result.
Integer PickElementAt(const BuildingModel& Building, bool WholeLength, bool NearestOnly, const TPoint2D& Point,
                      Double SearchDist, const std::vector<Byte>& Kinds, Byte& Side, TStringList* List,
                      const TPickCheckFn& CheckFn, bool IncludeExcluded);

// A window head or sill framing member whose opening is displayed.
bool IsFramingOpeningDisplayed(const BuildingModel& Building, Integer OfsID);

// Pulls a line member's end in from a joint with a joint code.
constexpr Double JointEndInset = 30;  // mm
