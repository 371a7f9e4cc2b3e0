/*
 * Puts a column's section, its X and its kind mark on the plan and hands the calculation report a
 * matching sample figure. Both drawing routines copy the record, leave early if it is out of view
 * or its numbers are unusable, build the corner points, set the pen colour and then draw. The
 * colour must come first, because the line, ring and mark calls that follow receive only a style
 * and a width. Lengths are in hundredths of a millimetre, so the 120 mm mark of the report figure
 * is 12000.
 */
#include "drawing/elements/column_drawing.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/keisan/keisan_example.h"
#include "core/settings/environment_globals.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Has is false for kinds without a mark, and the other two fields then carry no meaning. Circle
// false selects the hexagon.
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

// Gives the reach of a rectangle from its centre for the view tests. The diagonal is rounded to a
// whole unit before halving: 10500 by 10500 gives 14849.24, then 14849, then 7424.5. An unusable
// size gives 0.
double HalfDiagonal(double W, double D) {
    const double d = std::floor(std::hypot(W, D) + 0.5);
    return PlanValueSane(d) ? d / 2 : 0;
}

// The corners of the hexagon mark, its first vertex straight above C.
void HexagonCorners(const TPoint2D& C, double R, TPoint2D (&Out)[7]) {
    Out[0] = {C.X, C.Y + R};
    // Running to 6 repeats the first corner at the end, so the sides can be drawn as consecutive
    // pairs.
    for (int k = 1; k <= 6; ++k) {
        const double a = kPi / 2 + k * kPi / 3;
        Out[k] = {C.X + R * std::cos(a), C.Y + R * std::sin(a)};
    }
}

void DrawKindMark(TExCanvas& Canvas, const TPoint2D& C, const TKindMark& M, int32_t Style, int32_t Width) {
    // A radius of zero or less draws no mark.
    if (!PlanValueSane(M.Radius) || M.Radius <= 0) return;
    if (M.Circle) {
        DrawArcWithPen2(Canvas, nullptr, C.X, C.Y, M.Radius, 0, 2 * kPi, Style, Width);
        return;
    }
    TPoint2D h[7];
    HexagonCorners(C, M.Radius, h);
    for (int k = 0; k < 6; ++k) DrawStyledLine(Canvas, h[k], h[k + 1], nullptr, Style, Width);
}

// The caption of a column kind under its report figure; other kinds have none.
std::string ColumnReportName(Byte Kind) {
    // The position in the table is the kind code, so the order of the names must not change.
    static const char* const kNames[] = {"通し柱", "管柱",   "ベランダ柱", "独立柱", "床柱",   "役柱",  "ダミー柱",
                                         "半柱",   "ポーチ柱", "吊束",       "地束",   "階段柱", "補強柱"};
    return Kind < std::size(kNames) ? kNames[Kind] : "";
}

// A column's report figure: the standard 100 mm square with the X (when
// drawn), its sides, and the kind mark at 120 mm.
void AddColumnFigure(Byte Kind, const TKindMark& Mark, bool Cross, int32_t CrossWidth, int32_t Style, int32_t Width) {
    AddCalcFigure(1, Kind, ColumnReportName(Kind), [&](TList_KeisanExampleZumen& z) {
        TPoint2D q[5];
        DefaultRectOutline100(q);
        if (Cross) {
            z.AddLine(Style, CrossWidth, q[0].X, q[0].Y, q[2].X, q[2].Y);
            z.AddLine(Style, CrossWidth, q[1].X, q[1].Y, q[3].X, q[3].Y);
        }
        AddFigureRing(z, q, Style, Width);
        if (!Mark.Has) return;
        constexpr double kFigureMarkRadius = 12000;
        if (Mark.Circle) {
            z.AddCircle(Style, Width, 0, 0, kFigureMarkRadius);
            return;
        }
        TPoint2D h[7];
        HexagonCorners({0, 0}, kFigureMarkRadius, h);
        AddFigureRing(z, h, Style, Width);
    });
}

}  // namespace

TColumnStyle ColumnStyleOfKind(Byte Kind) {
    switch (Kind) {
        case kColmTypeTooshi: return {41, 13};
        case kColmTypeKuda: return {42, 14};
        case kColmTypeVeranda: return {43, 15};
        case kColmTypeDokuritsu: return {44, 16};
        default:
            // Other kinds get consecutive numbers: kind 5 gives entry 47 and item 18. Entry 45 is
            // the one DrawPlan_LowerColumn uses. Codes above 12 fall back to the same style as
            // kColmTypeKuda.
            if (Kind <= 12) return {static_cast<int32_t>(42 + Kind), static_cast<int32_t>(13 + Kind)};
            return {42, 14};
    }
}

void DrawPlan_Column(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TColmRec r = DrawnBuilding(P).Columns[Index];
    const TKindMark mark = KindMark(r.ColmType);
    // A marked column is tested against the view by its mark's radius, any other by half its
    // diagonal.
    const double reach = mark.Has ? mark.Radius : HalfDiagonal(r.Width, r.Depth);
    if (!PointInView(P, r.Pos, reach)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, r.Width, r.Depth, r.Angle);
    const TColumnStyle st = ColumnStyleOfKind(r.ColmType);
    SetPenColour(Canvas, ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, st.Item);
    const int32_t style = it.Values[0], width = it.Values[1];
    // Value 2 of the item is 0 when the X is wanted. Its line width is then value 3 for a column
    // with HeadFlag set and value 4 for one without.
    if (it.Values[2] == 0) {
        const int32_t xw = r.HeadFlag ? it.Values[3] : it.Values[4];
        DrawStyledLine(Canvas, q[0], q[2], nullptr, style, xw);
        DrawStyledLine(Canvas, q[1], q[3], nullptr, style, xw);
    }
    DrawRing(Canvas, q, style, width);
    if (mark.Has) DrawKindMark(Canvas, r.Pos, mark, style, width);
    AddColumnFigure(r.ColmType, mark, it.Values[2] == 0, r.HeadFlag ? it.Values[3] : it.Values[4], style, width);
}

void DrawPlan_LowerColumn(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TColmRec r = DrawnBuilding(P).Columns[Index];
    // The setting is multiplied by 100 to give the size factor, so 0.01 keeps the true size and
    // 0.008 draws at 0.8 of it. An unusable or non-positive setting falls back to 1.
    double s = gEnvSettings.LowerColmScale * 100;
    if (!PlanValueSane(s) || s <= 0) s = 1;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    if (!PointInView(P, r.Pos, s * HalfDiagonal(r.Width, r.Depth))) return;
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, r.Width * s, r.Depth * s, r.Angle);
    SetPenColour(Canvas, ElementColour(P, 45, 0, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, r.ColmType == 9 ? 28 : 27);
    // This item has no switch for the X, so the two widths sit at values 2 and 3, not at 3 and 4
    // as in DrawPlan_Column. No outline is drawn here, only the X.
    const int32_t xw = r.HeadFlag ? it.Values[2] : it.Values[3];
    DrawStyledLine(Canvas, q[0], q[2], nullptr, it.Values[0], xw);
    DrawStyledLine(Canvas, q[1], q[3], nullptr, it.Values[0], xw);
    if (r.HeadFlag && r.ColmType == 0) {
        const TEnvSettings& e = gEnvSettings;
        DrawKindMark(Canvas, r.Pos, {true, e.ThroughColmRadius, e.ThroughColmCircle}, it.Values[0], it.Values[1]);
    }
    AddCalcFigure(2, 0, "下柱", [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline100(d);
        z.AddLine(it.Values[0], it.Values[1], d[0].X, d[0].Y, d[2].X, d[2].Y);
        z.AddLine(it.Values[0], it.Values[1], d[1].X, d[1].Y, d[3].X, d[3].Y);
    });
}
