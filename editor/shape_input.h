#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"

class BuildingModel;
class TCanvas;
class TInpVar;
class TQPaintBox;

// The rectangle-list and polygon input shared by the area, outline and
// panel commands. Both keep all their state in the command's step state:
//   rectangles: Count1 stored (at most 20), PointArrays[1]/[2] their first
//     and second corners, Flag4 a first corner pending at Pt1, Pt2 the
//     moving corner last drawn, Pt3 the cross mark;
//   polygons: Count2 points in PointArrays[0] (capacity Limit, at most 40),
//     Pt3 the cursor, FlagOn polygon mode (off: two-corner rectangle), and
//     the finished ring in PointArrays[1] with Count1 sides.
// Figures go through a guide sink drawn by exclusive or: drawing one twice
// removes it.

class TShapeGuide {
public:
    virtual ~TShapeGuide() = default;
    virtual void Rect(const TPoint2D& A, const TPoint2D& B) = 0;
    virtual void Line(const TPoint2D& A, const TPoint2D& B) = 0;
    virtual void Cross(const TPoint2D& P) = 0;
    virtual void Text(const TPoint2D& At, const std::string& Text, int32_t Size, uint8_t Align) = 0;
};

// The sink on the plan canvas.
class TCanvasShapeGuide : public TShapeGuide {
public:
    TCanvasShapeGuide(TCanvas& Canvas, const TQPaintBox& Box) : fCanvas(Canvas), fBox(Box) {}
    void Rect(const TPoint2D& A, const TPoint2D& B) override;
    void Line(const TPoint2D& A, const TPoint2D& B) override;
    void Cross(const TPoint2D& P) override;
    void Text(const TPoint2D& At, const std::string& Text, int32_t Size, uint8_t Align) override;

private:
    TCanvas& fCanvas;
    const TQPaintBox& fBox;
};

constexpr int32_t cMaxInputRects = 20;
constexpr int32_t cMaxPolygonPoints = 40;

// Step codes 0 (move), 1 (press), 3 (one step back), 128 (with event kind 7
// restart: redraw; 4 confirm: done). Result 0 go on, 1 a rectangle stored,
// 3 nothing left to take back, 128 confirmed with at least one rectangle.
int32_t RectangleListInput(TShapeGuide& Guide, uint8_t EventKind, int32_t StepCode, bool& Drawn, TInpVar& Step,
                           const TPoint2D& P);

// The polygon input. Step codes 0 (move), 1 and 9 (add the point), 3 (one
// step back), 128 (event kind 7: redraw); event kind 10 drops the last
// point. AxisOption: after the first point a second one sharing x or y
// with it switches to polygon mode. Result 0 go on, 1 the ring is complete,
// 3 nothing left to take back.
int32_t DrawCommandGuide(TShapeGuide& Guide, uint8_t EventKind, int32_t StepCode, bool AxisOption, bool& Drawn,
                         TInpVar& Step, const TPoint2D& P);
// Whether the side from the last point to the cursor keeps the polygon simple.
bool PolygonInputValid(const TInpVar& Step);

// 4, 2, 6 for the open quadrants of a side's direction (tenths of a degree),
// 8 on the axes and beyond.
uint8_t SideLabelAlignment(double Angle);
// "100㎡\r\n(30.19坪)" for an area in square metres; empty for 0 or less.
std::string AreaGuideText(double SquareMetres);
// "1820mm" for a length in model units; empty for 0.
std::string SideLengthText(double Length);
// Area and side texts of the input in progress (rectangle or polygon mode).
void DrawAreaAndSideLengths(TShapeGuide& Guide, bool WithCursor, const TInpVar& Step);

// Sorts the X and Y grid-axis tables, drops duplicates (a marked earlier
// entry takes the later one's data) and sets gGridExtent.
void NormaliseGridAxes(BuildingModel& M);
