#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Joining two floor panels into one and cutting the marked panels along a
// line or a cross. Both keep the panels' board outlines in step.

// Joins panel B's outline into panel A (1-based). Refused, with an error box
// naming the differing conditions, when level, height, direction, code or
// board group differ or the two outlines do not make one; then nothing is
// changed. Panel B is left for the caller to delete.
bool ComposeFloorPlywood(BuildingModel& Building, Integer A, Integer B, Double Clearance);

// Cuts every panel with mark 1: Mode 0 along the line P1-P2, any other mode
// along the vertical and the horizontal line through P1. A panel keeps its
// first piece; every further piece becomes a new panel with a new ID and no
// name. A non-zero clearance is not supported (EAssertionFailed). False when
// no panel is marked or a piece would not fit the outline record.
bool DivideFloorPanels(BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2, Double Clearance);

// The size test asked before the material check; every size passes.
bool FloorPanelSizeAcceptable(Double Width, Double Depth);
