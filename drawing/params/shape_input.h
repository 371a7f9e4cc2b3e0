#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/vector_math.h"

class TCanvas;
class TInpVar;
class TQPaintBox;

// The rectangle-list and polygon input shared by the area, outline, panel
// and roof commands. Both keep all their state in the command's step state
// (the names of core/operations/step_fields.h):
//   rectangles: VertexCount stored (at most 20), Vertices3 their corner
//     pairs (rectangle k in entries 2k and 2k+1), PickFlag a first corner
//     pending at Pt1, Pt3 the moving corner or the cross mark;
//   polygons: VertexCount points in Vertices (capacity VertexMax, at most
//     40), Pt3 the cursor, FlagOn polygon mode (off: two-corner rectangle),
//     and the finished ring in Vertices2 with PolygonCount sides, closed by
//     a copy of its first point.
// The dispatcher's reset after a change clears VertexCount and PickFlag, so
// the next input starts empty; a step reset keeps them.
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

// The two services the command handlers call. ClickCode is the paint box's
// code (0 move, 1 left click, 9 Shift + left click, 3 right click, 128 not a
// mouse event). BandShown is the step's 0/255 byte.

// Polygon vertices: result 1 when the ring is complete (Vertices2 and
// PolygonCount, counter-clockwise, closed), 3 on a right click with no
// vertex, else 0. Event kind 10 drops the last vertex and redraws (a
// cancelled completion continues from the open polyline). With
// RectangleAllowed two corners off a common axis make a rectangle; without
// it the input is a polygon from its first vertex.
uint8_t PolygonVertexInput(TShapeGuide& Guide, uint8_t EventKind, int32_t ClickCode, bool RectangleAllowed,
                           uint8_t& BandShown, TInpVar& Step, const TPoint2D& P);
// Up to 20 rectangles: 1 one stored, 3 a right click with nothing left to
// take back, 128 confirmed (event 4) with at least one rectangle, else 0.
uint8_t MultiRectInput(TShapeGuide& Guide, uint8_t EventKind, int32_t ClickCode, uint8_t& BandShown, TInpVar& Step,
                       const TPoint2D& P);
// The stored rectangles as corner pairs.
std::vector<TSegment2D> InputRectangles(const TInpVar& Step);

// A guide that draws nothing (no canvas: a headless editor).
class TNullShapeGuide : public TShapeGuide {
public:
    void Rect(const TPoint2D&, const TPoint2D&) override {}
    void Line(const TPoint2D&, const TPoint2D&) override {}
    void Cross(const TPoint2D&) override {}
    void Text(const TPoint2D&, const std::string&, int32_t, uint8_t) override {}
};
