#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"

class BuildingModel;

// Plan outlines of hips (隅木, kind 19) and valleys (谷木, kind 20): each
// end cut against the hips and valleys it meets and, at the eaves, to the
// two faces and their fascias. Index is the member's 1-based index.

// Cut styles other than 5. Ends meeting other hips and valleys are cut;
// the lower end at an eave follows the faces and fascias there.
void HipValleyOutline(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext);
// Cut style 5: the ten-vertex stepped form.
void HipValleyOutlineStepped(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext);

// The crossings of the edges of two closed polygons (EdgesA and EdgesB
// edges, points 0..Edges), repeated ones dropped, at most 10 kept; true with
// the first two when there are exactly two.
bool TwoOutlineCrossings(const TPoint2D* A, int32_t EdgesA, const TPoint2D* B, int32_t EdgesB, TPoint2D& X1,
                         TPoint2D& X2);
