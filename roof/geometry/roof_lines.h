#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Roof lines: the kind of a face edge (eave, verge, ridge, hip, valley,
// wall-side line...) judged against the eave line of its face, the roof-line
// append with its merges, and the lookups by vertex, segment and height.

// Display names of the roof-line kinds 0..13.
const char* RoofLineKindName(Byte Kind);

// The kind of the segment A-B (plan) bounding a face of eave line KetaIndex
// (1-based): from its direction against the eave line, whether another face
// shares it and the walls, beams and purlins it runs along.
Byte ClassifyRoofLine(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Integer KetaIndex);
// True when the 3-D segment runs along a wall, a beam, a ridge beam or a purlin.
bool RoofLineAlongMember(const BuildingModel& building, const TPoint3D& A, const TPoint3D& B);
// ClassifyRoofLine raised to a wall-side line where a wall or gable panel of
// the storey stands under the segment; its outline, widened by Widen on each
// side, goes to Outline and WallFound is set.
Byte ClassifyRoofLineWithWalls(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Integer KetaIndex,
                               std::vector<TPoint2D>& Outline, bool& WallFound, Double Widen = 0);
// The kind of the edge of face FaceIndex ending at its point PointIndex
// (1-based faces; edge PointIndex - 1 -> PointIndex), the matching roof line
// (0 none) and the width of the wall-side member (hundredths).
Byte FaceEdgeLineKind(const BuildingModel& building, Integer KetaIndex, Integer FaceIndex, int32_t PointIndex,
                      Integer& LineIndex, Double& Width);

// A roof line from A to B on face FaceIndex with that face's plane heights;
// a line repeating or continuing one of the storey merges into it. Returns
// the index of the new or merged line.
Integer AddRoofLine(BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey, Integer FaceIndex,
                    Byte LineKind);

// The code of the roof-line junction at P on the storey (0 none, 1 hip
// vertex, ... 100 hips meeting a ridge end in mode 1).
Integer ClassifyRoofVertex(const BuildingModel& building, Byte Storey, const TPoint2D& P, Byte Mode);
// The kind of the roof line of the eave line's storey nearest the segment
// within SearchMm millimetres; Default when none (-1 gives 0).
Byte RoofLineKindAt(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Integer KetaIndex,
                    Integer Default, Double SearchMm);
// The same on a given storey.
Byte RoofLineKindOnStorey(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Byte Storey,
                          Integer Default, Double SearchMm);
// The extra height (hundredths) of a roof strut at P by the roof vertex
// there. KetaIndex is set to 0 at a hip vertex; Height may rise to the face.
Double ProbeRoofHeightAt(const BuildingModel& building, Byte Storey, const TPoint2D& P, Integer& KetaIndex,
                         Double SlopeNum, Double& Height);
// The height of the roof plane over the eave line (hundredths above its storey).
Double EaveLineBaseHeight(const BuildingModel& building, Integer KetaIndex);
