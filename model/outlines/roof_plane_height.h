#pragma once

#include <cstdint>
#include <span>

#include "core/paths/form_bounds.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Small roof helpers the whole program uses: plane heights, the mapping of
// plan points between a roof face layer and its girder line, the clean-up
// of a roof outline and the anchor of the roof dialogs.

// Height of a roof face plane A·x + B·y + C·z + D = 0 (coefficients for
// millimetres) at a plan point given in millimetres; the result is in
// internal units (hundredths of a millimetre). A plane standing vertical
// (|C| < 1e-11) gives 0.
double PlaneHeightAt(double X, double Y, double A, double B, double C, double D);
// The same in millimetres.
double PlaneHeightAtRaw(double X, double Y, double A, double B, double C, double D);

// A plan point P on the layer of face Face (1-based) to the developed point
// measured from girder line Keta (1-based): its place along the girder line
// kept, its distance from the (layer-shifted) line replaced by the length
// on the slope. Flag 1 ignores the layer thickness. Without a face or a
// roof body the point comes back unchanged.
void RoofFaceEaveOffset(const BuildingModel& Building, Integer Face, Integer Keta, const TPoint2D& P, Byte Flag,
                        TPoint2D& Out);
// The inverse: a developed point back to the plan point on the face layer.
void RoofFaceEaveOffsetBack(const BuildingModel& Building, Integer Face, Integer Keta, const TPoint2D& P,
                            TPoint2D& Out);

// Makes the polygon counter-clockwise and closed (Points[Count] = Points[0])
// and drops repeated points and points on a straight run (a right turn of
// up to 1.0°). Points must hold at least Count + 1 entries.
void NormalizeRoofPolygon(int32_t& Count, std::span<TPoint2D> Points);

struct TIntPoint {
    int32_t X = 0, Y = 0;
};
// ((Left + Width) div 2, (Top + Height) div 2) of a window.
void DialogAnchorPoint(const TFormBounds& Window, TIntPoint& Out);
