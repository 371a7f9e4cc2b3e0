#pragma once

#include "geometry/vector_math.h"

// Two 3-D segments compared in plan (heights ignored). False unless both ends
// of B lie within LineTol of A's line; then relation 0: they touch or
// overlap, 1: B lies within A, 4: they overlap with a length above Gap.
// Gap widens A's ends for relations 0 and 1. A degenerate A relates to
// nothing.
bool Seg_RelationPlan(const TLine3D& A, const TLine3D& B, int Relation, double LineTol, double Gap);
