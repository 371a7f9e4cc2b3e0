#include "drawing/params/styled_lines.h"

#include <cmath>

#include "core/shapes/point_helpers.h"
#include "drawing/params/draw_primitives.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"

namespace {

constexpr double kPi = static_cast<double>(cPi);

double DirectionAngle(const TPoint2D& A, const TPoint2D& B) {
    const double a = std::atan2(B.Y - A.Y, B.X - A.X);
    double t = a < 0 ? a + 2 * kPi : a;
    if (std::fabs(t) < 1e-14 || t >= 2 * kPi) t = 0;
    return t;
}

TPoint2D Polar(const TPoint2D& P, double Dist, double Angle) {
    return {P.X + Dist * std::cos(Angle), P.Y + Dist * std::sin(Angle)};
}

const char* EndMark(int32_t Kind) {
    switch (Kind) {
        case kEndMarkDiamond:
            return "◇";
        case kEndMarkCircle:
            return "○";
        case kEndMarkDot:
            return "●";
        default: return nullptr;
    }
}

// Steps 1 to 5 of the bracket: its chain, drawn and collected.
void Bracket(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style, int32_t Width,
             double TickLength, int32_t Offset, TColor TextColour, TList_Line3D* Segments, bool Draw,
             double& Theta, TPoint2D& A1, TPoint2D& B1, TPoint2D& T0) {
    Theta = DirectionAngle(A, B);
    A1 = Polar(A, Offset * Scale, Theta - kPi / 2);
    B1 = Polar(B, Offset * Scale, Theta - kPi / 2);
    T0 = Polar(A1, TickLength * Scale, Theta + kPi / 2);
    const TPoint2D T3 = Polar(B1, TickLength * Scale, Theta + kPi / 2);
    if (TFont* f = Canvas.GetFont()) f->SetColor(TextColour);
    SetPlanPen(Canvas, Style, Width);
    const TPoint2D chain[4] = {T0, A1, B1, T3};
    for (int i = 0; i < 3; ++i) {
        if (Draw) Canvas.Line(chain[i].X, chain[i].Y, chain[i + 1].X, chain[i + 1].Y);
        if (Segments)
            Segments->AddSegment(chain[i].X, chain[i].Y, 0, chain[i + 1].X, chain[i + 1].Y, 0, 0);
    }
}

void Marks(TExCanvas& Canvas, int32_t MarkKind, const TPoint2D& A1, const TPoint2D& B1, double Theta,
           double Scale) {
    const char* mark = EndMark(MarkKind);
    if (!mark) return;
    Canvas.TextOut(mark, 5, A1.X, A1.Y, Theta, 1 * Scale, 0);
    Canvas.TextOut(mark, 5, B1.X, B1.Y, Theta, 1 * Scale, 0);
}

}  // namespace

double UprightTextAngle(double Angle) {
    Extended a = NormalizeAngle(Angle);
    if (LessEqEps(a, -cPi / 2, 1e-4) || GreaterEps(a, cPi / 2, 1e-4)) a = NormalizeAngle(a + cPi);
    return static_cast<double>(a);
}

int32_t TextSideSign(double Angle) {
    return GreaterEps(Angle, kPi / 2, 1e-4) && LessEqEps(Angle, 3 * kPi / 2, 1e-4) ? -1 : 1;
}

void DrawStyledSegment(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, int32_t Style, int32_t Width) {
    SetPlanPen(Canvas, Style, Width);
    Canvas.Line(P.X, P.Y, Q.X, Q.Y);
}

void DrawStyledLine(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, const TDrawPtnParam*, int32_t Style,
                    int32_t Width) {
    DrawStyledSegment(Canvas, P, Q, Style, Width);
}

void DrawStyledPolyline(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam*, int32_t Style,
                        int32_t Width) {
    for (size_t i = 0; i + 1 < Points.size(); ++i) DrawStyledSegment(Canvas, Points[i], Points[i + 1], Style, Width);
}

void DrawStyledPolyline2(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam* Pattern,
                         int32_t Style, int32_t Width) {
    DrawStyledPolyline(Canvas, Points, Pattern, Style, Width);
}

void DrawArcWithPen(TExCanvas& Canvas, int32_t Style, int32_t Width, double X, double Y, double R, double Angle1,
                    double Angle2) {
    SetPlanPen(Canvas, Style, Width);
    Canvas.Arc(X, Y, R, Angle1, Angle2);
}

void DrawArcWithPen2(TExCanvas& Canvas, const TDrawPtnParam*, double X, double Y, double R, double Angle1,
                     double Angle2, int32_t Style, int32_t Width) {
    DrawArcWithPen(Canvas, Style, Width, X, Y, R, Angle1, Angle2);
}

void DrawAxisEllipse(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, const TPoint2D& R, int32_t Style,
                     int32_t Width) {
    SetPlanPen(Canvas, Style, Width);
    // Coinciding P and Q have no axis; the distance is then taken to P.
    const double h = (P.X == Q.X && P.Y == Q.Y) ? Pt_Dist(P.X, P.Y, R.X, R.Y)
                                                 : std::fabs(Pt_SignedLineDist(P.X, P.Y, Q.X, Q.Y, R.X, R.Y));
    if (EqualEps(P.X, Q.X, 1e-4))
        Canvas.Ellipse(P.X - h, P.Y, P.X + h + 1, Q.Y);
    else
        Canvas.Ellipse(P.X, P.Y - h, Q.X, P.Y + h + 1);
}

void DrawLineTextMarks(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                       int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                       int32_t TextHeight, const std::string& Text, TList_Line3D* Segments, int32_t TextSide,
                       bool Draw, double TextShift) {
    double theta;
    TPoint2D A1, B1, T0;
    Bracket(Canvas, A, B, Scale, Style, Width, TickLength, Offset, TextColour, Segments, Draw, theta, A1, B1, T0);
    if (!Draw) return;
    TPoint2D S = T0;
    if (TextSide == -1) S = Polar(A1, 10 * Scale, theta - kPi / 2);
    if (TextSide == 1) S = Polar(A1, 10 * Scale, theta + kPi / 2);
    const double cross = (B1.X - A1.X) * (S.Y - A1.Y) - (B1.Y - A1.Y) * (S.X - A1.X);
    const int32_t side = (cross > 0 ? 1 : (cross < 0 ? -1 : 0)) * TextSideSign(theta);
    TPoint2D M{(A1.X + B1.X) / 2, (A1.Y + B1.Y) / 2};
    if (!EqualEps(TextShift, 0, 1e-4)) M = Polar(M, TextShift, theta - kPi / 2);
    Canvas.TextOut(Text, side == -1 ? 6 : 4, M.X, M.Y, UprightTextAngle(theta), TextHeight * Scale, 0);
    Marks(Canvas, MarkKind, A1, B1, theta, Scale);
}

void DrawLabelledLine(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                      int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                      int32_t TextHeight, const std::string& Text, const TDrawPtnParam*, TList_Line3D* Segments,
                      bool Draw) {
    DrawLineTextMarks(Canvas, A, B, Scale, Style, Width, TickLength, MarkKind, -Offset, TextColour, TextHeight, Text,
                      Segments, 0, Draw, 0);
}

void DrawLineTextMarks2(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale, int32_t Style,
                        int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset, TColor TextColour,
                        int32_t, const std::string&, TList_Line3D* Segments) {
    double theta;
    TPoint2D A1, B1, T0;
    Bracket(Canvas, A, B, Scale, Style, Width, TickLength, Offset, TextColour, Segments, true, theta, A1, B1, T0);
    Marks(Canvas, MarkKind, A1, B1, theta, Scale);
}

void DrawLabelledLineFromRecs(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, double Scale,
                              int32_t Style, int32_t Width, double TickLength, int32_t MarkKind, int32_t Offset,
                              TColor TextColour, int32_t TextHeight, const std::string& Text,
                              const TDrawPtnParam*) {
    DrawLineTextMarks2(Canvas, A, B, Scale, Style, Width, TickLength, MarkKind, -Offset, TextColour, TextHeight, Text,
                       nullptr);
}

void DrawFramedText(TExCanvas& Canvas, const TPoint2D& P, int32_t Style, double Scale, int32_t Width,
                    int32_t FrameKind, double FrameSize, TColor TextColour, double TextHeight, int32_t HorzSide,
                    int32_t VertSide, const std::string& Text) {
    if (TFont* f = Canvas.GetFont()) f->SetColor(TextColour);
    const double H = TextHeight * Scale, R = FrameSize * Scale;
    Canvas.TextOut(Text, static_cast<uint8_t>(3 * (1 - HorzSide) + (VertSide + 2)), P.X, P.Y, 0, H, 0);
    const double L = static_cast<double>(Text.size());
    const TPoint2D C{P.X + HorzSide * (L / 4) * H, P.Y + VertSide * H / 2};
    SetPlanPen(Canvas, Style, Width);
    if (FrameKind == kTextFrameCircle) {
        Canvas.Circle(C.X, C.Y, R);
    } else if (FrameKind == kTextFrameSquare) {
        const TPoint2D sq[5] = {{C.X - R, C.Y - R}, {C.X + R, C.Y - R}, {C.X + R, C.Y + R}, {C.X - R, C.Y + R},
                                {C.X - R, C.Y - R}};
        for (int i = 0; i < 4; ++i) Canvas.Line(sq[i].X, sq[i].Y, sq[i + 1].X, sq[i + 1].Y);
    }
}

void DrawFramedLabel(TExCanvas& Canvas, const TPoint2D& P, int32_t Style, double Scale, int32_t Width,
                     int32_t FrameKind, double FrameSize, TColor TextColour, double TextHeight, int32_t HorzSide,
                     int32_t VertSide, const std::string& Text) {
    DrawFramedText(Canvas, P, Style, Scale, Width, FrameKind, FrameSize, TextColour, TextHeight, HorzSide, VertSide,
                   Text);
}

void FillPolygonSolid(TExCanvas& Canvas, std::span<const TPoint2D> Points, const TDrawPtnParam*) {
    TPen* pen = Canvas.GetPen();
    TBrush* brush = Canvas.GetBrush();
    if (pen) {
        pen->SetWidth(1);
        pen->SetMode(pmCopy);
    }
    if (brush && pen) {
        brush->SetColor(pen->Color());
        brush->SetStyle(bsSolid);
    }
    if (Points.size() >= 2) Canvas.Polygon(Points, static_cast<int32_t>(Points.size()) - 1);
    if (brush) brush->SetStyle(bsClear);
}

void DrawDot(TExCanvas& Canvas, TColor Colour, const TDrawPtnParam*, double X, double Y) {
    if (TPen* pen = Canvas.GetPen()) pen->SetColor(Colour);
    Canvas.SetPixel(X, Y);
}

void DrawDotRow(TExCanvas& Canvas, TColor Colour, std::span<const double> Xs, double Y) {
    if (Xs.empty()) return;
    if (TPen* pen = Canvas.GetPen()) pen->SetColor(Colour);
    Canvas.SetPixelRow(Xs, Y);
}
