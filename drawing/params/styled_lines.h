#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/shapes/drawing_styles.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TExCanvas;
class TList_Line3D;

// Lines, chains, arcs, ellipses, dimension-style brackets and framed labels
// in world coordinates through TExCanvas. Each operation sets the plan pen
// (style, width) itself; the pen colour is the caller's. Lengths given in
// printed millimetres are multiplied by Scale (world length of one paper mm).

// Angle brought into (-pi, pi] and turned by pi so that text never reads
// upside down.
double UprightTextAngle(double Angle);
// -1 when Angle lies in (pi/2, 3pi/2], else +1.
int32_t TextSideSign(double Angle);

void DrawStyledSegment(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, int32_t Style, int32_t Width);
void DrawStyledLine(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, const TDrawPtnParam* Pattern,
                    int32_t Style, int32_t Width);
void DrawStyledPolyline(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam* Pattern,
                        int32_t Style, int32_t Width);
void DrawStyledPolyline2(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam* Pattern,
                         int32_t Style, int32_t Width);
void DrawArcWithPen(TExCanvas& Canvas, int32_t Style, int32_t Width, double X, double Y, double R, double Angle1,
                    double Angle2);
void DrawArcWithPen2(TExCanvas& Canvas, const TDrawPtnParam* Pattern, double X, double Y, double R,
                     double Angle1, double Angle2, int32_t Style, int32_t Width);
// The ellipse along P-Q (X or Y axis) reaching the distance of R from it.
void DrawAxisEllipse(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, const TPoint2D& R, int32_t Style,
                     int32_t Width);

// End marks of a bracketed line; any other kind draws none.
enum TEndMarkKind : int32_t {
    kEndMarkDiamond = 1,  // ◇
    kEndMarkCircle = 2,   // ○
    kEndMarkDot = 3,      // ●
};

// Bracket T0 - A' - B' - T3 beside A-B (Offset to the right of A->B), its
// text between bracket and line, and end marks (MarkKind a TEndMarkKind).
// Segments, when given, receives the three bracket segments.
void DrawLineTextMarks(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                       int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                       int32_t TextHeight, const std::string& Text, TList_Line3D* Segments, int32_t TextSide,
                       bool Draw, double TextShift);
// The form the element routines call: a positive Offset moves the bracket
// to the left of A->B.
void DrawLabelledLine(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                      int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                      int32_t TextHeight, const std::string& Text, const TDrawPtnParam* Pattern,
                      TList_Line3D* Segments, bool Draw);
// Bracket and marks only, always drawn.
void DrawLineTextMarks2(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                        int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                        int32_t TextHeight, const std::string& Text, TList_Line3D* Segments);
void DrawLabelledLineFromRecs(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale,
                              int32_t Style, int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset,
                              TColor TextColour, int32_t TextHeight, const std::string& Text,
                              const TDrawPtnParam* Pattern);

// Frame kinds of a framed text; any other kind draws no frame.
constexpr int32_t kTextFrameCircle = 1;
constexpr int32_t kTextFrameSquare = 2;

// A horizontal text beside P (HorzSide, VertSide -1, 0, +1) with a circle
// (kTextFrameCircle) or square (kTextFrameSquare) frame of FrameSize about its centre.
void DrawFramedText(TExCanvas& Canvas, const TPoint2D& P, int32_t Style, double Scale, int32_t Width,
                    int32_t FrameKind, double FrameSize, TColor TextColour, double TextHeight, int32_t HorzSide,
                    int32_t VertSide, const std::string& Text);
void DrawFramedLabel(TExCanvas& Canvas, const TPoint2D& P, int32_t Style, double Scale, int32_t Width,
                     int32_t FrameKind, double FrameSize, TColor TextColour, double TextHeight, int32_t HorzSide,
                     int32_t VertSide, const std::string& Text);

// Fills the closed ring (last point repeats the first) in the pen colour.
void FillPolygonSolid(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam* Pattern);
void DrawDot(TExCanvas& Canvas, TColor Colour, const TDrawPtnParam* Pattern, double X, double Y);
// Dots of one row, as DrawDot of each in turn.
void DrawDotRow(TExCanvas& Canvas, TColor Colour, std::span<const double> Xs, double Y);
