#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The columns, roof struts and studs that carry or stand on a horizontal
// member whose height, depth or place changed follow it: columns and struts
// are marked and refitted, studs on it move with it, studs under it end at
// its new underside. Tops are above the level's base; the band is the
// member's outline at NewWidth with the two end cut angles.
void UpdatePostsUnderMember(BuildingModel& building, Byte Level, const TPoint2D& Start, const TPoint2D& End,
                            Double Width, Double NewDepth, Double NewTop, Double OldDepth, Double OldTop,
                            Double CutAngle1, Double CutAngle2);

// The posts whose outline holds Point (the joint of two beams given by their
// element addresses) get their head set to the beam over them and their
// hardware turned to the beam they now carry or stand on.
void RefitPostsAtBeamJoint(BuildingModel& building, const TPoint2D& Point, Integer BeamA, Integer BeamB);
// Joint record JointNo of a post at Point under or over Beam (element
// address) turned to that beam.
void OrientPostHardware(BuildingModel& building, Integer JointNo, Integer Beam, const TPoint2D& Point);
