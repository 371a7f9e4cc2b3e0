#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Horizontal brace planes (火打ち構面): the bay of the floor framing that a
// horizontal brace stiffens, bounded by the two beams it joins and the beams
// that close the bay on the far sides.

// Clears Planes and fills it with the brace planes of floor level Storey:
// closed counter-clockwise quadrilaterals (five points), tag 0. BeamLines,
// when given, receives the beam lines the planes were found on.
void HiuchiPlaneFaces(const BuildingModel& Building, Byte Storey, TList_Face3D* Planes, TList_Line3D* BeamLines);

// The end of a beam line for one end of beam record Beam (1-based):
// EndPoint that end of the centre line, DefaultEnd the same end of the
// framing end points, Nodes the column positions under the floor.
TPoint2D BeamEndAtColumn(const BuildingModel& Building, int32_t Beam, const TPoint2D& EndPoint,
                         const TPoint2D& DefaultEnd, const std::vector<TPoint2D>& Nodes);

// 0-based index of the line whose open span holds the foot of Point and
// which lies nearest to it; -1 for none.
int32_t LineAtPoint(const TPoint2D& Point, const TList_Line3D& Lines);

// Orders the lines by the distance of Point from their lines, farthest first.
void SortLinesFarthestFirst(const TPoint2D& Point, TList_Line3D& Lines);

// The boxes of the first four points of A and B overlap with area.
bool QuadBoxesOverlap(const TList_Point3D& A, const TList_Point3D& B);

// The running label of brace-plane region record Region (1-based): Prefix
// and its number counted storey by storey; empty for Region <= 0.
void PerimeterRegionLabel(const BuildingModel& Building, const std::string& Prefix, int32_t Region,
                          std::string& Label);
