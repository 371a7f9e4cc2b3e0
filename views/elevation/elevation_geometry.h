#pragma once

// Elevation coordinates of a section mark: a plan point P is seen at
// (E, H), E its distance along the mark from the start point (positive
// towards the end point), H its absolute height (0 is GL).

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TDanmen;
class TQPaintBox;

// The paint box's world window (X min, Y min, X max, Y max) and the right
// and bottom of its pixel rectangle.
struct TElevViewRects {
    double World[4] = {0, 0, 0, 0};
    int32_t Pixels[2] = {0, 0};
};
void GetPaintBoxViewRects(const TQPaintBox& PaintBox, TElevViewRects& Rects);
inline void SecGetViewExtent(const TQPaintBox& PaintBox, TElevViewRects& Rects) { GetPaintBoxViewRects(PaintBox, Rects); }

// 1: the mark runs along plan Y, 2: along plan X, 0: oblique.
Byte DirectionClass(const TDanmen& Mark);

// The mark with that index of the plan's section-mark list; nullptr for an
// index outside it.
TDanmen* SectionMarkAt(const BuildingModel& Building, int32_t MarkIndex);

// The plan point and height of an elevation point on the mark with that
// list index; nothing is written for an index outside the list.
void SecElevToPlan(const BuildingModel& Building, int32_t MarkIndex, const TPoint2D& Elev, double& X, double& Y,
                   double& Z);
void SecLineElevToPlan(const TPoint2D& P0, const TPoint2D& P1, const TPoint2D& Elev, double& X, double& Y,
                       double& Z);
// The elevation point of a plan point at height Z above level Floor. A mark
// whose ends coincide has no direction: E is then 0.
void SecPlanToElev(const BuildingModel& Building, int32_t MarkIndex, const TPoint2D& Plan, Byte Floor, double Z,
                   double& E, double& H);
void SecGetMarkLine(const BuildingModel& Building, int32_t MarkIndex, TPoint2D& Start, TPoint2D& End);

// The distance of a plan point from the mark's line, positive on the left
// of start -> end, and whether it lies in the mark's depth band.
double MarkDepth(const TDanmen& Mark, const TPoint2D& P);
bool InMarkDepthBand(const TDanmen& Mark, const TPoint2D& P);

// Whether an annotation with these ownership fields shows on the mark.
bool ElevBelongsToMark(const TDanmen& Mark, int32_t MarkId, Byte ViewKind);
