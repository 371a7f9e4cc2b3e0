#include "drawing/elements/column_drawing.h"

#include <cmath>

#include "core/settings/environment_globals.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TKindMark {
    bool Has = false;
    double Radius = 0;
    bool Circle = true;
};

TKindMark KindMark(Byte Kind) {
    const TEnvSettings& e = gEnvSettings;
    switch (Kind) {
        case kColmTypeTooshi: return {true, e.ThroughColmRadius, e.ThroughColmCircle};
        case kColmTypeVeranda: return {true, e.VerandaColmRadius, e.VerandaColmCircle};
        case kColmTypeDokuritsu: return {true, e.FreeColmRadius, e.FreeColmCircle};
        default: return {};
    }
}

double HalfDiagonal(double W, double D) {
    const double d = std::floor(std::hypot(W, D) + 0.5);
    return PlanValueSane(d) ? d / 2 : 0;
}

void DrawKindMark(TExCanvas& Canvas, const TPoint2D& C, const TKindMark& M, int32_t Style, int32_t Width) {
    if (!PlanValueSane(M.Radius) || M.Radius <= 0) return;
    if (M.Circle) {
        DrawArcWithPen2(Canvas, nullptr, C.X, C.Y, M.Radius, 0, 2 * kPi, Style, Width);
        return;
    }
    TPoint2D prev{C.X, C.Y + M.Radius};
    for (int k = 1; k <= 6; ++k) {
        const double a = kPi / 2 + k * kPi / 3;
        const TPoint2D next{C.X + M.Radius * std::cos(a), C.Y + M.Radius * std::sin(a)};
        DrawStyledLine(Canvas, prev, next, nullptr, Style, Width);
        prev = next;
    }
}

}  // namespace

TColumnStyle ColumnStyleOfKind(Byte Kind) {
    switch (Kind) {
        case kColmTypeTooshi: return {41, 13};
        case kColmTypeKuda: return {42, 14};
        case kColmTypeVeranda: return {43, 15};
        case kColmTypeDokuritsu: return {44, 16};
        default:
            if (Kind <= 12) return {static_cast<int32_t>(42 + Kind), static_cast<int32_t>(13 + Kind)};
            return {42, 14};
    }
}

void DrawPlan_Column(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TColmRec r = DrawnBuilding(P).Columns[Index];
    const TKindMark mark = KindMark(r.ColmType);
    const double reach = mark.Has ? mark.Radius : HalfDiagonal(r.Width, r.Depth);
    if (!PointInView(P, r.Pos, reach)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, r.Width, r.Depth, r.Angle);
    const TColumnStyle st = ColumnStyleOfKind(r.ColmType);
    SetPenColour(Canvas, ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, st.Item);
    const int32_t style = it.Values[0], width = it.Values[1];
    if (it.Values[2] == 0) {
        const int32_t xw = r.HeadFlag ? it.Values[3] : it.Values[4];
        DrawStyledLine(Canvas, q[0], q[2], nullptr, style, xw);
        DrawStyledLine(Canvas, q[1], q[3], nullptr, style, xw);
    }
    DrawRing(Canvas, q, style, width);
    if (mark.Has) DrawKindMark(Canvas, r.Pos, mark, style, width);
}

void DrawPlan_LowerColumn(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TColmRec r = DrawnBuilding(P).Columns[Index];
    double s = gEnvSettings.LowerColmScale * 100;
    if (!PlanValueSane(s) || s <= 0) s = 1;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    if (!PointInView(P, r.Pos, s * HalfDiagonal(r.Width, r.Depth))) return;
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, r.Width * s, r.Depth * s, r.Angle);
    SetPenColour(Canvas, ElementColour(P, 45, 0, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, r.ColmType == 9 ? 28 : 27);
    const int32_t xw = r.HeadFlag ? it.Values[2] : it.Values[3];
    DrawStyledLine(Canvas, q[0], q[2], nullptr, it.Values[0], xw);
    DrawStyledLine(Canvas, q[1], q[3], nullptr, it.Values[0], xw);
    if (r.HeadFlag && r.ColmType == 0) {
        const TEnvSettings& e = gEnvSettings;
        DrawKindMark(Canvas, r.Pos, {true, e.ThroughColmRadius, e.ThroughColmCircle}, it.Values[0], it.Values[1]);
    }
}
