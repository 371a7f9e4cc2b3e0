#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The roof face of a storey and layer over a plan point and its plane height
// there (above the storey level). Of several faces Mode 1 takes the highest,
// any other mode the lowest; equal heights keep the earlier face. A point on
// an edge counts as on the face unless that edge runs along a wall-abutment
// roof line. Answers the 1-based face index; 0 leaves Height untouched.
Integer FindRoofFaceAtPoint(const BuildingModel& building, Byte Floor, const TPoint2D& P, Byte Layer, Double& Height,
                            Byte Mode);
