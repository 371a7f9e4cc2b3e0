#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"
#include "roof/geometry/roof_faces.h"

class BuildingModel;

// Heights of roof faces over plan points (hundredths, above the level of
// the face's storey). Mode 0 keeps the lowest height found, 1 the highest;
// heights within 1e-4 of each other keep the earlier. Drop is subtracted
// from the kept height (a member hanging below the face by its depth).

// The face of Storey and face set Set over the points that gives the kept
// height (1-based, 0 when no point lies on a face) and that height.
Integer ExtremeFaceHeightAtPoints(const BuildingModel& building, Byte Storey, std::span<const TPoint2D> Points,
                                  Byte Set, Byte Mode, Double Drop, Double& Height);
// The kept height of a plane over the points; false (Height untouched) for none.
bool ExtremePlaneHeight(std::span<const TPoint2D> Points, const TRoofPlane& Plane, Byte Mode, Double Drop,
                        Double& Height);
// The same with the plane of face FaceIndex.
bool ExtremeFaceHeight(const BuildingModel& building, Integer FaceIndex, std::span<const TPoint2D> Points, Byte Mode,
                       Double Drop, Double& Height);
// The face of face set Set, on Storey or above, over P with the kept absolute
// height (0 none); Height receives that face's own height at P.
Integer ExtremeFaceAbovePoint(const BuildingModel& building, Byte Storey, const TPoint2D& P, Byte Set, Byte Mode,
                              Double& Height);
