#pragma once

// Plan segment tests several layers ask the same way.

#include "geometry/vector_math.h"

// Whether the plan segment A-B runs along the X axis (AlongX) or the Y
// axis: it goes more along than across it, and its ends lie within Reach
// of one line of the axis. A wall drawn a millimetre off square, within
// half its thickness, is still the wall along the axis.
bool RunsAlongAxis(const TPoint2D& A, const TPoint2D& B, bool AlongX, double Reach);

// Whether the segment A-B meets the closed square Sq (five points, the
// last the first; edges included).
bool SegmentMeetsSquare(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Sq);
