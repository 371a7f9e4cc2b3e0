#pragma once

// The elevation of one section mark: the frame (grid axes with their names
// and pitch dimensions, the level lines from GL to the roof level, the FL
// and ceiling lines of every storey, the maximum height) drawn in
// elevation coordinates, with the list of every segment drawn.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/section_view_settings.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TExCanvas;
class TList_Line3D;
class TQPaintBox;

// The drawing parameters of one drawing kind of the chosen pattern.
using TElevPatternOf = std::function<void(Word Kind, TDrawPtnParam& Param)>;

struct TElevDrawParam {
    TQPaintBox* PaintBox = nullptr;
    double Scale = 100;  // scale denominator x 100
    Byte ReportMode = 0;  // 1: every colour black, fills white
    Integer PatternId = 0;
    double WorldRect[4] = {0, 0, 0, 0};
    int32_t PixelRight = 0, PixelBottom = 0;
    Integer MarkIndex = -1;
    Byte DirClass = 0;
    double AngleForward = 0, AngleBackward = 0;
    TDanmen Mark;
    TElevPatternOf PatternOf;
    // The building drawn (not owned); every caller hands one.
    BuildingModel* Building = nullptr;
    // Its calculation results (not owned); without them nothing of them is drawn.
    TKeisanMain* Results = nullptr;
};
BuildingModel& ElevBuilding(const TElevDrawParam& Param);

// Drawing kinds of the frame.
enum : Word {
    cElevAxis = 290, cElevLevel = 291, cElevFL = 293, cElevCeiling = 294, cElevMaxHeight = 295,
    cElevAxisTotal = 374, cElevAxisPitch = 375, cElevLevelTotal = 376, cElevLevelPitch = 377,
    cElevFLPitch = 378, cElevCeilingPitch = 379, cElevMaxHeightPitch = 380,
    cElevAxisName = 381, cElevLevelName = 382, cElevFLName = 384, cElevCeilingName = 385, cElevMaxHeightName = 386,
};

// Tag of the frame's own segments in the segment list.
constexpr int32_t cElevFrameTag = -1;

// Draws the whole elevation. OutLines, when given, receives the segments
// drawn (frame lines tag -1, dimension lines tag 0); PickList, when given,
// receives them with the mark's temporary lines, for the pick commands.
void DrawElevation(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D* OutLines, TList_Line3D* PickList);

// The same for a mark given by value (off-screen and report drawings).
void DrawElevationForMark(BuildingModel& Building, TKeisanMain* Results, TExCanvas& Canvas, TQPaintBox& PaintBox,
                          const TDanmen& Mark, double Scale, Integer PatternId, bool ReportMode, TList_Line3D* OutLines,
                          const TElevPatternOf& PatternOf, TList_Line3D* ClearList);

// The text of a dimension of that length (model units): millimetres rounded
// to two decimals, trailing zeros dropped; empty for a zero length.
std::string ElevDimensionText(double Length);

// A dimension between two elevation points with the pen, text height,
// extension, end mark and distance of Param (paper mm x Scale), its
// segments appended to Segments with tag 0. False (nothing drawn) for a
// zero length.
bool DrawElevDimension(TExCanvas& Canvas, double Scale, const TDrawPtnParam& Param, const TPoint2D& P1,
                       const TPoint2D& P2, int32_t Side, double Offset, TList_Line3D* Segments);

// The positions along the mark of the grid axes crossing it (the axis
// table its kind chooses), in table order.
void ElevAxisPositions(const BuildingModel& Building, const TDanmen& Mark, std::vector<double>& Positions);

// The level name of a grid record of level L ("土台天", "2階梁天", "R階梁天").
std::string ElevLevelName(Byte Level, Byte StoreyCount);
