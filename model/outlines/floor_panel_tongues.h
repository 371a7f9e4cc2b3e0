#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The tongue-and-groove check of floor panel edges. Panels are 1-based
// indexes of the floor panel table; A-B is a panel's layout rectangle, C-D
// the rectangle against which an edge counts as uncut. A direction above 3
// or a level above 6 is a range error.

// Side s of rectangle A-B and whether it is uncut against C-D.
void FlplEdge(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, int Side, TSegment2D& Edge,
              bool& Uncut);
// Result code 0..6 of one edge (see the floor panel commands).
int CheckFlplMaterial(const BuildingModel& Building, Integer Panel, const TPoint2D& A, const TPoint2D& B,
                      const TPoint2D& C, const TPoint2D& D, double Height, Byte Direction, Byte Side,
                      Integer TongueState, Byte Recheck);
bool TongueOrientationMatches(const BuildingModel& Building, Integer Panel, Byte Direction);
bool FlplEndEdge(const BuildingModel& Building, Integer Panel, int Which, TSegment2D& Edge);
bool RectEndEdge(Byte Direction, int Which, Integer TongueState, const TPoint2D& A, const TPoint2D& B,
                 TSegment2D& Edge);
void RecheckTonguesAround(BuildingModel& Building, Integer Panel);
void RecheckTonguesAroundRect(BuildingModel& Building, Integer Count, Byte Direction, Integer TongueState,
                              const TPoint2D& A, const TPoint2D& B, double Bottom, double Top);
// The side a direction's tongue is on.
int FlplAheadSide(Byte Direction);
