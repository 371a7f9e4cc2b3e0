#pragma once

#include <cstdint>
#include <span>

#include "core/shapes/drawing_styles.h"
#include "geometry/vector_math.h"

class TExCanvas;
class TList_Line3D;

// Line hatches of plan areas; any other kind draws nothing.
enum THatchKind : int32_t {
    kHatchCrossed = 1,  // 45° and 135°
    kHatch45 = 2,
    kHatchMinus45 = 3,
    kHatchAcross = 4,     // across the shorter extent (circle: 0°)
    kHatchGrid = 5,       // 90° and 180°
    kHatchTriples = 100,  // groups of three 45° lines
};

// Pitch is the world distance from one group to the next (0 or less:
// 10,000); Spacing the distance inside a group of kHatchTriples.

// Hatch of the ring of the first N points (the last repeating the first).
// With Segments the list is replaced by the hatch lines and nothing is drawn.
void DrawAreaHatch(TExCanvas& Canvas, int32_t Kind, double Pitch, double Spacing, std::span<const TPoint2D> Points,
                   int32_t N, const TDrawPtnParam* Pattern, int32_t Style, int32_t Width, TList_Line3D* Segments);
void DrawPolygonHatch(TExCanvas& Canvas, int32_t Kind, double Pitch, double Spacing,
                      std::span<const TPoint2D> Points, int32_t N, int32_t Style, int32_t Width);
void DrawCircleHatch(TExCanvas& Canvas, int32_t Kind, int32_t Style, double Pitch, double Spacing, double X,
                     double Y, double R, int32_t Width);
