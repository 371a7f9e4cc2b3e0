#pragma once

// Plan cuts of the wall-line and span phases: the part of an outline beyond
// an edge line or inside the strip between two lines, and the length of a
// line or segment inside such a part. Outlines are rings of plan points in
// any orientation; a closing copy of the first point is allowed.

#include <cstdint>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"

using TCutRing = std::vector<TPoint2D>;

TCutRing CutRing(const TList_Point3D& Outline);
// Plan X and Y of a face-list face; faces of a vertical plane give
// (coordinate along Axis 0 X / 1 Y, height) instead.
TCutRing FaceCutRing(const TList_Point3D& Face, int AlongAxis = -1);

// Sign of the cross product of A→B with A→P: +1 left of the line, -1 right,
// 0 on it.
int LineSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);
// The part of the ring on side Side (+1 or -1) of the infinite line A-B.
TCutRing ClipToLineSide(const TCutRing& Ring, const TPoint2D& A, const TPoint2D& B, int Side);
// The part of the ring whose coordinate Axis (0 X, 1 Y) lies in [Lo, Hi].
TCutRing ClipToBand(const TCutRing& Ring, int Axis, double Lo, double Hi);
// Area of a ring, always positive (squared input units).
double CutRingArea(const TCutRing& Ring);
// Length of the infinite line of coordinate Axis = At inside the ring.
double LineLengthInRing(const TCutRing& Ring, int Axis, double At);
// Length of the segment A-B whose coordinate Axis lies in [Lo, Hi].
double SegmentLengthInBand(const TPoint2D& A, const TPoint2D& B, int Axis, double Lo, double Hi);

// The line a load adjustment entered beside it belongs to: of the lines at
// coordinates Lines (across them, Axis 0 X / 1 Y), the nearest within Reach
// of the point; -1 when none is. Reach is the distance within which walls
// gather onto one wall line.
int32_t AdjustmentLine(const std::vector<double>& Lines, const TPoint2D& P, int Axis, double Reach);
// The same for a segment that runs along its line, a millimetre off square
// or not: both ends belong to one line and it runs further along than
// across; -1 otherwise.
int32_t AdjustmentLine(const std::vector<double>& Lines, const TPoint2D& P1, const TPoint2D& P2, int Axis,
                       double Reach);
// Length of the part of segment P1-P2 on side Side (+1 or -1) of the
// infinite line A-B, by LineSide's sign.
double SegmentLengthOnSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P1, const TPoint2D& P2, int Side);
