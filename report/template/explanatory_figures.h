#pragma once

// The explanatory figures of the V template records: fixed line drawings of
// calculation methods, built from line, text and circle elements of the
// current page and placed by the record's box.

#include <cstdint>
#include <string_view>

struct TemplateRunState;
struct TPoint2D;

// Draws the figure the record names; an unknown name draws nothing and
// leaves the line position.
void DrawExplanatoryFigure(TemplateRunState& Run);

// Primitives onto the run's current page, in drawing order.
void AddFigureLine(TemplateRunState& Run, int32_t Width, double X1, double Y1, double X2, double Y2);
void AddFigureStyledLine(TemplateRunState& Run, uint8_t PenStyle, int32_t Width, double X1, double Y1, double X2,
                         double Y2);
void AddFigureText(TemplateRunState& Run, uint8_t Anchor, std::string_view Text, double X, double Y,
                   double Angle = 0);
void AddFigureMarker(TemplateRunState& Run, double X, double Y);
void AddFigureCircle(TemplateRunState& Run, double X, double Y, double R);
void AddFigureArc(TemplateRunState& Run, double X, double Y, double R, double A0, double A1);
