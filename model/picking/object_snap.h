#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "model/services/editor_services.h"
#include "platform/types.h"

class BuildingModel;

// Object snapping over the displayed model and the nearest-line searches.
// Only elements the last plan drawing displayed, on visible drawing kinds,
// take part; nothing in the model changes.

void SnapToModelGeometry(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches,
                         bool CentreLinesOnly, TPoint2D& Result, const TSegment2D& Reference, const TPoint2D& Snapped,
                         const TPoint2D& Raw);

void SnapToModel(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches, const TPoint2D& Raw,
                 TPoint2D& Result, const TPoint2D& Snapped);
void SnapToModelAlongLine(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches,
                          const TPoint2D& Raw, TPoint2D& Result, const TSegment2D& Reference, const TPoint2D& Snapped);
void SnapToModelEx(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches, bool CentreLinesOnly,
                   TPoint2D& Result, const TPoint2D& Snapped, const TPoint2D& Raw);

bool FindNearestModelEdge(const BuildingModel& Building, const TPoint2D& Point, TSegment2D& Segment);
bool FindNearestCentreLine(const BuildingModel& Building, const TPoint2D& Point, TSegment2D& Segment);

// The direction Base->Free turned to the nearest multiple of Step degrees,
// at Free's distance from Base.
void SnapDirectionToStep(int32_t Step, const TPoint2D& Base, const TPoint2D& Free, TPoint2D& Result);
