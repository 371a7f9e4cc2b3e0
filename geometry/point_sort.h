#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

// The points Items[0 .. Count) with their tags sorted by their projection on
// the direction (DX, DY, DZ), as TList_Point3D::SortAlongDirection sorts a
// list; Key is scratch. The count left, after merging points of equal
// projection when Merge is set.
int32_t SortPointsAlong(TPoint3D* Items, int32_t* Tags, int32_t Count, bool Merge, double DX, double DY, double DZ,
                        std::vector<double>& Key);
