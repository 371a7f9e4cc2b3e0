#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"

class BuildingModel;

// Plan outlines of the rafters (kind 33), cut to the framing regions of
// their face (the face with the hip, valley and fascia footprints removed)
// at the ends flagged as lying on the face boundary or on a hip or valley.
// The standard form has six vertices, the stepped form (cut style 5) ten.

// Index is the rafter's 1-based index; FaceNo picks the framing region.
// The record stays as it is (zeroed by the caller) when the face has no
// region.
void RafterOutline(const BuildingModel& building, int32_t Index, Word FaceNo, bool StartOnEdge, bool EndOnEdge,
                   TRosuExtRec& Ext);
void RafterOutlineStepped(const BuildingModel& building, int32_t Index, Word FaceNo, bool StartOnEdge, bool EndOnEdge,
                          TRosuExtRec& Ext);

// C-D crosses A-B on both segments and neither C nor D lies on A-B's line.
bool SegmentsCrossProperly(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D);
