#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TStripFoundationCells;

// Cutting back or stretching the ends of existing members that run at right
// angles to a new member and end inside its width, so that they end at its
// face. P1-P2 is the new member's centre line, H its half width; D and T its
// depth and top (beams, sills, sleepers, joists) or B and T its bottom and
// top (walls), all absolute.

// Also clears the joint data of a moved end and lengthens the columns and
// roof struts that stood under it by the beam's depth.
void LinkEnds_Beam(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T);
void LinkEnds_Sill(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T);
void LinkEnds_Sleeper(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T);
void LinkEnds_Joist(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T);
void LinkEnds_Wall(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double B, Double T);
// Cells, when given, answers which foundations can be met and is told of
// each one moved.
void LinkEnds_StripFoundation(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H,
                              TStripFoundationCells* Cells = nullptr);
void LinkEnds_FoundationBlock(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H);
void LinkEnds_GroundBeam(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H);
