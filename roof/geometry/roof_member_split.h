#pragma once

// Cutting a roof member in two at a distance typed on the parameter panel's
// move page: framing members, rafters and the fascia and barge-board bases.

#include <cstdint>

#include "core/panels/panel_readers.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

constexpr const char* cSplitAtEndMessage = "分割位置が端部のため分割できません。";

// Kind 33 rafters, 35 and 37 roof boards, any other framing members. The
// split point is Base moved by the typed (plan) distance along Angle
// (radians). Index is the 1-based record; for rafters an Index below 1
// splits every rafter marked 1 at the foot of that point. A split point
// within 1 mm of an end (or beyond it) is refused with a warning and the
// member stays whole. 0 when the distance page was cancelled, else 255;
// Splits (when given) receives how many members were cut.
Byte SplitRoofMember(BuildingModel& building, TPF301Reader& Panel, const TPanelCall& Call, Byte Kind, double Angle,
                     const TPoint2D& Base, Integer Index, int32_t* Splits = nullptr);

// The split of the marked rafters along one line (Index below 1: all of
// them). With SlopeLength the typed distance is a length on the slope of the
// first marked rafter's face and is brought to plan by the cosine of its
// pitch. False when the page was cancelled.
bool SplitMarkedMembers(BuildingModel& building, TPF301Reader& Panel, const TPanelCall& Call, Byte Kind, double Angle,
                        const TPoint2D& Base, Integer Index, bool SlopeLength = false);

// The rafter (1-based) cut at plan point Foot, which must lie on it clear of
// its ends: the old record ends there, a new one runs on to the old end and
// takes over its end joint. Returns the new record's index.
int32_t SplitRafterAt(BuildingModel& building, int32_t Rafter, const TPoint2D& Foot);
