#pragma once

// Positions of report rows written by the grid axes (通り芯): the nearest
// axis label alone when the position lies on it, else the label with the
// signed offset in millimetres rounded half up to 0.1 mm ("X1+455",
// "Y2-10"). Read from the axis tables of the building, in table order;
// on equal distances the earlier axis wins.

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"

class BuildingModel;

// Which axes label a position.
enum TAxisLabelKind : uint8_t {
    kAxisLabelX = 1,  // Pos is an X coordinate, labelled by the X axes
    kAxisLabelY = 2,  // any other kind: a Y coordinate
};

// While one is held, each position's nearest axis is looked for once per
// axis table. Held only over work that changes no axis.
class TAxisLabelsHeld {
public:
    TAxisLabelsHeld();
    ~TAxisLabelsHeld();
    TAxisLabelsHeld(const TAxisLabelsHeld&) = delete;
    TAxisLabelsHeld& operator=(const TAxisLabelsHeld&) = delete;
};

// Pos in hundredths of a millimetre. Empty with no axes.
std::string FormatAxisPosition(const BuildingModel& Building, uint8_t Kind, double Pos);
// The coordinate of the axis FormatAxisPosition names Pos by; false with no
// axes.
bool NearestAxisCoordinate(const BuildingModel& Building, uint8_t Kind, double Pos, double& Coord);
// X label + "/" + Y label; the "/" is always written.
std::string FormatAxisPoint(const BuildingModel& Building, const TPoint2D& P);

// A position in metres or millimetres as the internal unit the labels take.
inline double MetresToInner(double Metres) { return Metres * 1000 * 100; }
inline double MillimetresToInner(double Millimetres) { return Millimetres * 100; }
