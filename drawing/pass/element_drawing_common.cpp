#include "drawing/pass/element_drawing_common.h"

#include <cmath>

#include "core/shapes/polygon_measures.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"

namespace {

constexpr double kPlanLimit = 1e12;

TRect2D Normalised(const TRect2D& R) {
    return {std::fmin(R.X1, R.X2), std::fmin(R.Y1, R.Y2), std::fmax(R.X1, R.X2), std::fmax(R.Y1, R.Y2)};
}

}  // namespace

int32_t ItemStyle(const TDrawParam& P, int32_t Item) { return DrawItem(P, Item).Values[0]; }
int32_t ItemWidth(const TDrawParam& P, int32_t Item) { return DrawItem(P, Item).Values[1]; }

TColor ElementColour(const TDrawParam& P, int32_t Entry, Byte State, uint32_t Flags) {
    return PlanMemberColour(Entry, P.Monochrome, State, Flags);
}

TColor ElementColourMaster(const TDrawParam& P, int32_t Entry, Byte State, uint32_t Flags) {
    return PlanMemberColour(Entry, P.Monochrome, State, Flags, DrawItemShown(P, 1), DrawItemShown(P, 2));
}

void SetPenColour(TExCanvas& Canvas, TColor Colour) {
    if (TPen* pen = Canvas.GetPen()) pen->SetColor(Colour);
}

bool PlanValueSane(double V) { return std::isfinite(V) && std::fabs(V) < kPlanLimit; }
bool PlanPointSane(const TPoint2D& P) { return PlanValueSane(P.X) && PlanValueSane(P.Y); }

bool SegmentInView(const TDrawParam& P, const TPoint2D& P1, const TPoint2D& P2, double Margin) {
    if (!PlanPointSane(P1) || !PlanPointSane(P2)) return false;
    if (!PlanValueSane(Margin)) Margin = 0;
    const TRect2D r = Normalised(P.WorldRect);
    const double m = std::fabs(Margin);
    return Seg_CrossRect(P1, P2, TPoint2D{r.X1 - m, r.Y1 - m}, TPoint2D{r.X2 + m, r.Y2 + m});
}

bool PointInView(const TDrawParam& P, const TPoint2D& C, double Reach) {
    if (!PlanPointSane(C)) return false;
    if (!PlanValueSane(Reach)) Reach = 0;
    const TRect2D r = Normalised(P.WorldRect);
    const double m = std::fabs(Reach);
    return !(LessEps(C.X, r.X1 - m, 1e-4) || GreaterEps(C.X, r.X2 + m, 1e-4) || LessEps(C.Y, r.Y1 - m, 1e-4) ||
             GreaterEps(C.Y, r.Y2 + m, 1e-4));
}

bool BoxInView(const TDrawParam& P, const TPoint2D& A, const TPoint2D& B) {
    if (!PlanPointSane(A) || !PlanPointSane(B)) return false;
    const TRect2D r = Normalised(P.WorldRect);
    return std::fmax(A.X, B.X) >= r.X1 && std::fmin(A.X, B.X) <= r.X2 && std::fmax(A.Y, B.Y) >= r.Y1 &&
           std::fmin(A.Y, B.Y) <= r.Y2;
}

void DrawRing(TExCanvas& Canvas, std::span<const TPoint2D> Points, int32_t Style, int32_t Width) {
    DrawStyledPolyline2(Canvas, Points, nullptr, Style, Width);
}

void DrawRingHatch45(TExCanvas& Canvas, std::span<const TPoint2D> Ring, double Pitch, int32_t Style,
                     int32_t Width) {
    DrawAreaHatch(Canvas, 2, Pitch, 0, Ring, static_cast<int32_t>(Ring.size()), nullptr, Style, Width, nullptr);
}
