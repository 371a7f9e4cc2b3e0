#pragma once

// The annotations an elevation shows of its own: dimension lines, texts and
// leader texts, and drawn figures (lines, rectangles, circles, polylines,
// perpendicular marks) stored in the plan's lists as belonging to the
// elevation view. Only those of the mark on screen within its depth band
// are drawn.

#include <cstdint>

#include "core/shapes/dimension_lines.h"
#include "geometry/vector_math.h"
#include "platform/types.h"
#include "views/elevation/elevation_drawing.h"

class BuildingModel;
class TDanmen;
class TExCanvas;
class TList_Line3D;
class TQPaintBox;
struct TAnnotationRec;

// Drawing kinds of the annotations.
enum : Word {
    cElevDimensionLine = 167, cElevDimensions = 360, cElevPlainText = 361, cElevLeaderText = 362,
    cElevFigureLine = 363, cElevFigureRect = 364, cElevFigureOther = 365,
};

constexpr Byte cElevDimensionKind = kDimensionKindElevation;
// Flags: shown in the current elevation, marked by a command.
constexpr Integer cElevShownFlag = 1024, cElevMarkedFlag = 2;

// Decoration bits of a text.
constexpr Byte cTextLeader = 1, cTextFrame = 2, cTextArrow = 4;

// The fields of an annotation record as the elevation reads them.
struct TElevTextFields {
    Byte View = 0, Floor = 0, Decoration = 0, BaseCode = 0, Layout = 0, ViewKind = 0;
    double Angle = 0;  // tenths of a degree
    Integer Size = 0;  // paper units
    Integer MarkId = -1;
    TPoint2D Leader, Text, Direction;
    double ZLeader = 0, ZText = 0, ZDirection = 0;
};
TElevTextFields ElevTextFields(const TAnnotationRec& R);

// The elevation point of a stored plan point at height Z above level Floor.
TPoint2D ElevPointOf(const BuildingModel& Building, const TDanmen& Mark, const TPoint2D& Plan, Byte Floor, double Z);

// The cell of the letter "a" of the drawing font at text height H (model
// units), measured in pixels of the paint box and given back in model
// units. Without a paint box the cell is H / 2 wide and H high.
void ElevTextCell(TExCanvas& Canvas, const TQPaintBox* Box, double H, double& CellWidth, double& LineHeight);

// Each walks its store and draws what belongs to Mark; every stroke it drew
// (the circles excepted) is appended to Segs when given, tag 0. Mode 1 is
// the report's black drawing.
void DrawElevDimensions(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox* Box, const TDanmen& Mark,
                        TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale);
void DrawElevTexts(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox* Box, const TDanmen& Mark,
                   TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale);
void DrawElevFigures(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox* Box, const TDanmen& Mark,
                     TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale);

// The three in the order an elevation draws them; the dimension lines only
// while the dimensions kind is shown.
void DrawElevAnnotationLayers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);
