/*
 * Draws the module dot grid, the axis lines with their labels, temporary axes and grid marks, and
 * the dimensions between axes. Coordinates come from the axis tables of the building model, and
 * most routines skip values that PlanValueSane rejects. Dimension lines are placed from the shared
 * gGridExtent and gGridLegs, which must be set before drawing. The X and Y routines mirror each
 * other, so a change to one usually belongs in the other. DrawPlan_AxisLine also writes to the
 * model, completing a record that has no length yet.
 */
#include "drawing/elements/grid_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"

// Divides the module outside the axes and each axis interval inside them: with 2, a module of 900
// gives a pitch of 450, while an interval of 1800 is stepped by 900. At 0 or less no dots are
// drawn.
int32_t gGridDiv = 1;

namespace {

constexpr int32_t cColGrid = 3, cColAxis = 11, cColTempAxis = 12, cColAxisName = 10, cColDimension = 185;
constexpr int32_t cItemAxis = 4, cItemAxisLine = 5, cItemAxisName = 175, cItemTotal = 173, cItemPitch = 174;
// A module grid never takes more steps than this, whatever the model holds.
constexpr long kMaxDots = 4'000'000;

// Unusable coordinates are dropped and the rest reordered, so a position in the result is not a
// record number.
std::vector<double> SortedCoords(const TRecordTable<TAxisPosRec>& T) {
    std::vector<double> v;
    v.reserve(static_cast<size_t>(T.Count()));
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const double c = T[i].Coord;
        if (PlanValueSane(c)) v.push_back(c);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The step and repeat count at Pos: inside an axis interval it divides the
// interval, outside it runs at the module pitch.
void GridStep(const std::vector<double>& Axes, bool AxisMode, double Pos, double Pitch, int32_t Divisions,
              double& At, double& Step, long& Repeat) {
    // These values stand whenever no axis interval applies: one step of the module pitch from Pos
    // itself.
    At = Pos;
    Step = Pitch;
    Repeat = 1;
    // AxisMode has to be tested first, because without it Axes may be empty and front() would be
    // invalid.
    if (!AxisMode || !(GreaterEqEps(Pos, Axes.front(), 1e-4) && LessEqEps(Pos, Axes.back(), 1e-4))) return;
    // The last interval holding Pos, found by halving (every row of dots asks
    // once per interval): over the sorted axes the starts at or below Pos
    // form a prefix and the ends clear above it a suffix, so the intervals
    // holding it run up to the last start of the prefix, if any hold it.
    const auto past = std::partition_point(Axes.begin(), Axes.end() - 1,
                                           [&](double A) { return LessEqEps(A, Pos, 1e-4); });
    // With axes 0, 900 and 2700 and Pos 900, the starts 0 and 900 both qualify, so u becomes 1 and
    // the interval 900 to 2700 is taken. The tolerance lets a Pos that rounding left just short of
    // an axis move on to the next interval.
    if (past == Axes.begin()) return;
    const size_t u = static_cast<size_t>(past - Axes.begin()) - 1;
    if (!LessEps(Pos, Axes[u + 1], 1e-4)) return;
    // Goes back to the start of the interval, so the caller's position may move to a smaller
    // value, even out of view.
    At = Axes[u];
    Step = std::fabs(Axes[u + 1] - Axes[u]) / Divisions;
    // The last interval gets one extra step to reach the closing axis. For 900 to 2700 with 2
    // divisions the step is 900 and the three positions are 900, 1800 and 2700; other intervals
    // leave their end to the next one.
    Repeat = Divisions + (u + 2 == Axes.size() ? 1 : 0);
}

// Puts the corners in ascending order, which the comparisons against X1, X2, Y1 and Y2 in the
// callers depend on.
TRect2D View(const TDrawParam& P) {
    const TRect2D& r = P.WorldRect;
    return {std::fmin(r.X1, r.X2), std::fmin(r.Y1, r.Y2), std::fmax(r.X1, r.X2), std::fmax(r.Y1, r.Y2)};
}

TColor TableColour(const TDrawParam& P, int32_t Entry) {
    if (P.Monochrome == 1) return clBlack;
    return gEnvColors.at(static_cast<size_t>(Entry));
}

// The off-view label of an axis end: plain red text at the view's edge.
bool OnScreen(TExCanvas& Canvas, const TDrawParam& P) {
    // The canvas must be a VCL canvas attached to the very paint box in P. Any other canvas gives
    // false, and its labels stay at the axis ends.
    auto* v = dynamic_cast<TVCLCanvas*>(&Canvas);
    return v && P.PaintBox && v->PaintBox == P.PaintBox;
}

// Inward: the sides that keep the off-view text inside the view at its edge.
struct TSides {
    int32_t Horz, Vert;
};

void AxisLabel(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& End, const TPoint2D& Edge, bool EndInView,
               int32_t Horz, int32_t Vert, TSides Inward, TColor Colour, const std::string& Text) {
    // Scale is tested because the text height below is divided by it.
    if (!EndInView && OnScreen(Canvas, P) && P.Scale > 0) {
        // Stands inside the view at its edge: placed like the framed label
        // (outward or centred), the text would lie half or wholly beyond it.
        const double h = 30 * P.PaintBox->PixelToWorldLen(1) / P.Scale;
        // The height is the world length of 30 pixels divided by Scale: with 10 units to a pixel
        // and Scale 100 it is 3. In TColor order 0x0000FF is red.
        DrawMemberTextPlain(Canvas, Text, 0x0000FF, P.Scale, h, Edge, 0, Inward.Horz, Inward.Vert, nullptr, "");
        return;
    }
    const TDrawPtnParam& it = DrawItem(P, cItemAxisName);
    DrawFramedLabel(Canvas, End, it.Values[0], P.Scale, it.Values[1], it.Values[4], it.Values[3], Colour,
                    it.Values[2], Horz, Vert, Text);
}

// The direction from A to B matters. Callers go counter-clockwise round the plan (bottom
// rightwards, right upwards, top leftwards, left downwards), so the same side of the line faces
// outward on all four sides.
void AxisDimension(TExCanvas& Canvas, const TDrawParam& P, int32_t Item, const TPoint2D& A, const TPoint2D& B,
                   const std::string& Text) {
    const TDrawPtnParam& it = DrawItem(P, Item);
    const TColor c = ElementColour(P, cColDimension, 0, 0);
    SetPenColour(Canvas, c);
    DrawLabelledLine(Canvas, A, B, P.Scale, it.Values[0], it.Values[1], it.Values[3], it.Values[4], it.Values[5], c,
                     it.Values[2], Text, &it, nullptr, true);
}

struct TGuideSides {
    double Bottom, Top, Left, Right;
};
// Moves each side of the grid extent outward by its leg: XFirst 0 with a left leg of 2000 puts the
// left guide at -2000.
TGuideSides GuideSides() {
    return {gGridExtent.YFirst - gGridLegs.Bottom, gGridExtent.YLast + gGridLegs.Top,
            gGridExtent.XFirst - gGridLegs.Left, gGridExtent.XLast + gGridLegs.Right};
}

}  // namespace

void DrawGridAxes(TExCanvas& Canvas, Integer, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    // The pen is reset before the early returns, so it is left in this state even when no dots are
    // drawn.
    if (TPen* pen = Canvas.GetPen()) {
        pen->SetMode(pmCopy);
        pen->SetStyle(psSolid);
        pen->SetWidth(1);
    }
    if (!P.SnapGridDots || gGridDiv <= 0 || !PlanValueSane(m.ModuleLength)) return;
    const double pitch = m.ModuleLength / gGridDiv;
    // A zero or negative pitch could not carry the loops below towards the far edge of the view.
    if (IsZeroEps(pitch) || pitch < 0) return;
    const TRect2D v = View(P);
    if (!(v.X2 > v.X1) || !PlanValueSane(v.X1) || !PlanValueSane(v.X2) || !PlanValueSane(v.Y1) ||
        !PlanValueSane(v.Y2))
        return;
    // Leaves the grid out when the pitch, scaled to the view, is 3 or less and the dots would run
    // together.
    if (ScaleLenToRange(P.WorldRect, P.PixelSize, pitch) <= 3) return;
    const std::vector<double> xs = SortedCoords(m.AxisPosX), ys = SortedCoords(m.AxisPosY);
    // Interval stepping needs two axes in both directions. The origin below is chosen per
    // direction, so with axes in X alone the dots still line up with the first X axis.
    const bool axisMode = xs.size() >= 2 && ys.size() >= 2;
    const double ox = xs.size() >= 2 ? xs.front() : 0, oy = ys.size() >= 2 ? ys.front() : 0;
    const TColor colour = TableColour(P, cColGrid);
    long dots = 0;
    std::vector<double> row;
    // Starts on a multiple of the pitch from the origin. With origin 0, pitch 900 and a view from
    // 2000, the start is 1800, just below the view; from -2000 it is -1800, the first multiple
    // inside.
    double y = oy + std::trunc((v.Y1 - oy) / pitch) * pitch;
    while (y <= v.Y2 && dots < kMaxDots) {
        double at, step;
        long repeat;
        GridStep(ys, axisMode, y, pitch, gGridDiv, at, step, repeat);
        // A step too fine to advance the row would never end it.
        if (!(step > 1e-6)) step = pitch, repeat = 1, at = y;
        // May step back to the start of the interval, below the view; the test on v.Y1 further
        // down keeps those rows empty.
        y = at;
        for (long r = 0; r < repeat && dots < kMaxDots; ++r) {
            row.clear();
            double x = ox + std::trunc((v.X1 - ox) / pitch) * pitch;
            while (x <= v.X2 && dots < kMaxDots) {
                double ax, sx;
                long rx;
                GridStep(xs, axisMode, x, pitch, gGridDiv, ax, sx, rx);
                // The same guard for columns. Written as a negated comparison, it also catches a
                // NaN step.
                if (!(sx > 1e-6)) sx = pitch, rx = 1, ax = x;
                x = ax;
                for (long k = 0; k < rx && dots < kMaxDots; ++k) {
                    ++dots;  // every step counts, drawn or not, so no row can stall the paint
                    if (y >= v.Y1 && x >= v.X1 && x <= v.X2) row.push_back(x);
                    x += sx;
                }
                if (rx == 0) x += pitch;
            }
            DrawDotRow(Canvas, colour, row, y);
            y += step;
            // Counts the row as well, so rows without a single column still use up the limit.
            ++dots;
        }
        if (repeat == 0) y += pitch;
    }
}

void DrawPlan_GridLineX(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAxisPosRec r = DrawnBuilding(P).AxisPosX[Index];
    const TRect2D v = View(P);
    if (!PlanValueSane(r.Coord) || LessEps(r.Coord, v.X1, 1e-4) || GreaterEps(r.Coord, v.X2, 1e-4)) return;
    TSegment2D s;
    GridLineX(s, r.Coord);
    // An axis marked NoNaming takes the colour of a temporary axis.
    SetPenColour(Canvas, ElementColour(P, r.NoNaming ? cColTempAxis : cColAxis, r.Status, r.Flags));
    DrawStyledLine(Canvas, s.P1, s.P2, nullptr, ItemStyle(P, cItemAxis), ItemWidth(P, cItemAxis));
}

void DrawPlan_GridLineY(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAxisPosRec r = DrawnBuilding(P).AxisPosY[Index];
    const TRect2D v = View(P);
    if (!PlanValueSane(r.Coord) || LessEps(r.Coord, v.Y1, 1e-4) || GreaterEps(r.Coord, v.Y2, 1e-4)) return;
    TSegment2D s;
    GridLineY(s, r.Coord);
    SetPenColour(Canvas, ElementColour(P, r.NoNaming ? cColTempAxis : cColAxis, r.Status, r.Flags));
    DrawStyledLine(Canvas, s.P1, s.P2, nullptr, ItemStyle(P, cItemAxis), ItemWidth(P, cItemAxis));
}

void DrawGridLineLabelsX(TExCanvas& Canvas, Integer Index, const TDrawParam& P, const TAxisNotation& N) {
    const TAxisPosRec r = DrawnBuilding(P).AxisPosX[Index];
    if (!PlanValueSane(r.Coord)) return;
    TSegment2D s;
    GridLineX(s, r.Coord);
    TPoint2D b = s.P1, t = s.P2;
    const TDrawPtnParam& it = DrawItem(P, cItemAxisName);
    const TColor c = ElementColour(P, cColAxisName, r.Status, r.Flags);
    // The labels start out aligned away from the plan, -1 at the bottom and 1 at the top.
    int32_t vb = -1, vt = 1;
    // In this form the anchor moves outward and the label is centred on it: a Values[3] of 4 at
    // Scale 100 shifts it by 400. The shift has to come before the view test below, which judges
    // the moved point.
    if (it.Values[3] > 0 && (it.Values[4] == 0 || it.Values[4] == 1)) {
        b.Y -= it.Values[3] * P.Scale;
        t.Y += it.Values[3] * P.Scale;
        vb = vt = 0;
    }
    const TRect2D v = View(P);
    const std::string text = r.Label.str();
    // N.X selects the ends: 0 bottom, 1 top, 2 both. The view's edge is rounded the same way in
    // the test and in the fallback position, so the two agree.
    if (N.X == 0 || N.X == 2)
        AxisLabel(Canvas, P, b, {r.Coord, std::round(v.Y1)}, b.Y >= std::round(v.Y1), 0, vb, {0, 1}, c, text);
    if (N.X == 1 || N.X == 2)
        AxisLabel(Canvas, P, t, {r.Coord, std::round(v.Y2)}, t.Y <= std::round(v.Y2), 0, vt, {0, -1}, c, text);
}

void DrawGridLineLabelsY(TExCanvas& Canvas, Integer Index, const TDrawParam& P, const TAxisNotation& N) {
    const TAxisPosRec r = DrawnBuilding(P).AxisPosY[Index];
    if (!PlanValueSane(r.Coord)) return;
    TSegment2D s;
    GridLineY(s, r.Coord);
    TPoint2D l = s.P1, rt = s.P2;
    const TDrawPtnParam& it = DrawItem(P, cItemAxisName);
    const TColor c = ElementColour(P, cColAxisName, r.Status, r.Flags);
    // As for X, but sideways: -1 is the left end and 1 the right.
    int32_t hl = -1, hr = 1;
    if (it.Values[3] > 0 && (it.Values[4] == 0 || it.Values[4] == 1)) {
        l.X -= it.Values[3] * P.Scale;
        rt.X += it.Values[3] * P.Scale;
        hl = hr = 0;
    }
    const TRect2D v = View(P);
    const std::string text = r.Label.str();
    // N.Y is 0 for left, 1 for right and 2 for both; the inward side keeps text at the view's edge
    // inside it.
    if (N.Y == 0 || N.Y == 2)
        AxisLabel(Canvas, P, l, {std::round(v.X1), r.Coord}, l.X >= std::round(v.X1), hl, 0, {1, 0}, c, text);
    if (N.Y == 1 || N.Y == 2)
        AxisLabel(Canvas, P, rt, {std::round(v.X2), r.Coord}, rt.X <= std::round(v.X2), hr, 0, {-1, 0}, c, text);
}

void DrawPlan_AxisLine(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    TAxisLineRec r = m.AxisLines[Index];
    // An X or Y axis line without a length gets its end points from its coordinate on first
    // drawing.
    if (IsZeroEps(r.Length) && (r.Direction == 0 || r.Direction == 1) && PlanValueSane(r.Coord)) {
        TSegment2D s;
        if (r.Direction == 0) GridLineX(s, r.Coord);
        else GridLineY(s, r.Coord);
        r.P1 = s.P1;
        r.P2 = s.P2;
        r.Length = std::hypot(s.P2.X - s.P1.X, s.P2.Y - s.P1.Y);
        // Stored back in the model, so once Length is non-zero later draws use these end points as
        // they are.
        m.AxisLines[Index] = r;
    }
    TPoint2D a = r.P1, b = r.P2;
    const TRect2D v = View(P);
    constexpr double kUnbounded = -2147483647.0;
    // A vertical or horizontal line whose first end holds the exact kUnbounded mark is stretched
    // across the view. Only the local copies change, since the span depends on the current view.
    if (r.Direction == 2) {
        if (EqualEps(a.X, b.X, 1e-4) && a.Y == kUnbounded) a.Y = v.Y1, b.Y = v.Y2;
        else if (EqualEps(a.Y, b.Y, 1e-4) && a.X == kUnbounded) a.X = v.X1, b.X = v.X2;
    }
    // Has to follow the stretching, or the mark value would be tested as a real coordinate.
    if (!SegmentInView(P, a, b, 0)) return;
    SetPenColour(Canvas, ElementColour(P, cColTempAxis, r.Status, r.Flags));
    DrawStyledLine(Canvas, a, b, nullptr, ItemStyle(P, cItemAxisLine), ItemWidth(P, cItemAxisLine));
}

void DrawPlan_TempGrid(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TTempGridRec r = DrawnBuilding(P).TempGrids[Index];
    // The margin is 0, so the whole cross disappears once its centre leaves the view.
    if (!PointInView(P, r.Pos, 0)) return;
    SetPenColour(Canvas, ElementColour(P, cColGrid, 0, r.Flags));
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, 5000, 5000, 0);
    // The outline serves for its corners alone: joining opposite ones gives a diagonal cross.
    DrawStyledSegment(Canvas, q[0], q[2], 0, 1);
    DrawStyledSegment(Canvas, q[1], q[3], 0, 1);
}

// Measures from the first to the last usable axis, NoNaming ones included, unlike the pitch
// dimensions. A direction with fewer than two axes gets none.
void DrawAxisTotalDimensions(TExCanvas& Canvas, const TDrawParam& P, const TAxisNotation& N) {
    const BuildingModel& m = DrawnBuilding(P);
    const TGuideSides g = GuideSides();
    const std::vector<double> xs = SortedCoords(m.AxisPosX), ys = SortedCoords(m.AxisPosY);
    if (xs.size() > 1) {
        const std::string t = Inner100ToStr(std::fabs(xs.back() - xs.front()));
        if (N.X == 0 || N.X == 2) AxisDimension(Canvas, P, cItemTotal, {xs.front(), g.Bottom}, {xs.back(), g.Bottom}, t);
        if (N.X == 1 || N.X == 2) AxisDimension(Canvas, P, cItemTotal, {xs.back(), g.Top}, {xs.front(), g.Top}, t);
    }
    if (ys.size() > 1) {
        const std::string t = Inner100ToStr(std::fabs(ys.back() - ys.front()));
        if (N.Y == 0 || N.Y == 2) AxisDimension(Canvas, P, cItemTotal, {g.Left, ys.back()}, {g.Left, ys.front()}, t);
        if (N.Y == 1 || N.Y == 2) AxisDimension(Canvas, P, cItemTotal, {g.Right, ys.front()}, {g.Right, ys.back()}, t);
    }
}

void DrawAxisPitchDimensions(TExCanvas& Canvas, const TDrawParam& P, const TAxisNotation& N) {
    const BuildingModel& m = DrawnBuilding(P);
    const TGuideSides g = GuideSides();
    auto walk = [&](const TRecordTable<TAxisPosRec>& T, bool IsX) {
        std::vector<double> v;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const double c = T[i].Coord;  // by value: the record is packed
            // Axes without a name are passed over and their neighbours measured across them: 0, an
            // unnamed 900 and 2700 give one dimension of 2700.
            if (!T[i].NoNaming && PlanValueSane(c)) v.push_back(c);
        }
        std::sort(v.begin(), v.end());
        // Starts at the second axis, so an empty or single-entry list draws nothing.
        for (size_t i = 1; i < v.size(); ++i) {
            const double p = v[i - 1], q = v[i];
            const std::string t = Inner100ToStr(std::fabs(q - p));
            const Byte side = IsX ? N.X : N.Y;
            if (IsX) {
                if (side == 0 || side == 2) AxisDimension(Canvas, P, cItemPitch, {p, g.Bottom}, {q, g.Bottom}, t);
                if (side == 1 || side == 2) AxisDimension(Canvas, P, cItemPitch, {q, g.Top}, {p, g.Top}, t);
            } else {
                if (side == 0 || side == 2) AxisDimension(Canvas, P, cItemPitch, {g.Left, q}, {g.Left, p}, t);
                if (side == 1 || side == 2) AxisDimension(Canvas, P, cItemPitch, {g.Right, p}, {g.Right, q}, t);
            }
        }
    };
    walk(m.AxisPosX, true);
    walk(m.AxisPosY, false);
}
