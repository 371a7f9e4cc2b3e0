/*
 * Checks the numbers of a record against what a drawing can hold and words the first misfit for a
 * refusal message. The shape methods break points, segments and lines down into single values,
 * which all end in Take. Once Take has stored a text, Bad turns true and later values change
 * nothing.
 */
#include "core/text/drawing_values.h"

#include <cmath>
#include <cstdio>

namespace {

std::string ValueText(double V) {
    if (std::isnan(V)) return "NaN";
    if (std::isinf(V)) return V > 0 ? "+∞" : "-∞";
    char buf[32];
    // Six significant digits, so 1234567890 reads 1.23457e+09.
    std::snprintf(buf, sizeof buf, "%.6g", V);
    return buf;
}

}  // namespace

// NaN is refused here and below because comparing it with <= gives false.
bool DrawingLengthFits(double V) { return std::fabs(V) <= cMaxDrawingLength; }
bool DrawingAngleFits(double V) { return std::fabs(V) <= cMaxDrawingAngle; }
bool AxisEndFits(double V) { return DrawingLengthFits(V) || std::fabs(V) == cFarAxisEnd; }

void TDrawingValues::Take(double V, bool Fits, const char* Kind) {
    if (Fits || Bad()) return;
    fWhat = std::string(Kind) + " " + ValueText(V);
}

void TDrawingValues::Length(double V) { Take(V, DrawingLengthFits(V), "座標・寸法"); }
void TDrawingValues::Angle(double V) { Take(V, DrawingAngleFits(V), "角度"); }

void TDrawingValues::Point(const TPoint2D& P) {
    Length(P.X);
    Length(P.Y);
}

void TDrawingValues::Point(const TPoint3D& P) {
    Length(P.X);
    Length(P.Y);
    Length(P.Z);
}

void TDrawingValues::Segment(const TSegment2D& S) {
    Point(S.P1);
    Point(S.P2);
}

void TDrawingValues::AxisEnd(const TPoint2D& P) {
    Take(P.X, AxisEndFits(P.X), "座標・寸法");
    Take(P.Y, AxisEndFits(P.Y), "座標・寸法");
}

// Opposite far ends lie 4294967294 apart, which Length would refuse.
void TDrawingValues::AxisLength(double V) { Take(V, DrawingLengthFits(V) || std::fabs(V) <= 2 * cFarAxisEnd, "座標・寸法"); }

void TDrawingValues::Line(const TLine3D& L) {
    Point(L.P1);
    Point(L.P2);
}

std::string DrawingValueRefusal(const std::string& What, int32_t Number, const TDrawingValues& V) {
    return What + "の" + std::to_string(Number) + "件目の" + V.What() + " は図面にない値です";
}
