/*
 * Draws wall quantities, wall line marks, quarter divisions and check texts around the plan, and
 * enters matching sample figures in gKeisanExample. The entry points fetch the installed results
 * with CalculatedOverlayResults and stop when there are none; the helpers of DrawCalc_CalcInfo get
 * the results passed in. Positions come in metres, go through CalcMetresToWorld and are placed
 * just outside the extent read from gGridExtent and gGridLegs, so these globals must be set before
 * drawing. Texts go out through DrawCalcText, coloured by CalcTextColour or, for a check, by
 * CalcCheckColor. DrawCalc_CalcInfo picks its blocks by calculation kind and storey and also calls
 * routines of shear_overlays.h.
 */
#include "drawing/overlays/wall_quantity_overlays.h"

#include <cmath>
#include <numbers>

#include "core/keisan/keisan_example.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/overlays/shear_overlays.h"
#include "drawing/params/styled_lines.h"
#include "drawing/texts/area_hatching.h"
#include "geometry/segment_list.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/access/member_labels.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/mbcs.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Colour entries for PlanMemberColour, a different numbering from the draw items (150 to 154 and
// 163) that supply text sizes and line styles.
constexpr int32_t kEntryText = 14;
constexpr int32_t kEntryAxisDistance = 185;

// Indexed by the Kind of a wall line, in step with kFigureNumbers and WallLineMarks; a new kind
// needs an entry in each and a wider check in DrawCalc_WallLines.
const char* const kFigureNames[3] = {"非耐力壁線", "耐力壁線 最外周壁線で◎でないもの",
                                     "耐力壁線 存在壁量≧(床長さ×0.6 かつ ４ｍ)"};
// The figure numbers run against the kinds: kind 0 gets number 2 and kind 2 gets number 0. Number
// 3 is taken by the arrow figure.
const int32_t kFigureNumbers[3] = {2, 1, 0};

// Valid for text items only. The meaning of Values depends on the item: AddFinishFigure reads
// Values[0] of its item as a line style.
int32_t TextSize(const TDrawParam& P, int32_t Item) { return DrawItem(P, Item).Values[0]; }

// Writes the existing wall quantity of each line: Y lines at the top ends
// of their guides (turned a quarter), X lines at the right ends.
void DrawLineQuantities(TExCanvas& Canvas, const TDrawParam& P, const TOverlayWallQty& Q, int32_t Size) {
    // MaxY + Top and MaxX + Right are the outer ends of the guides, so the texts stay clear of the
    // plan itself.
    const TCalcPlanExtent e = CalcPlanExtent();
    const TColor c = CalcTextColour(P);
    for (const TOverlayWallLineQty& l : Q.XY[0].Lines)
        DrawCalcText(Canvas, P, FloatToStrTrim(l.ExistWall) + "ｍ", c, Size,
                     {CalcMetresToWorld(l.Position), e.MaxY + e.Top}, kPi / 2, 0, 1);
    for (const TOverlayWallLineQty& l : Q.XY[1].Lines)
        DrawCalcText(Canvas, P, FloatToStrTrim(l.ExistWall) + "ｍ", c, Size,
                     {e.MaxX + e.Right, CalcMetresToWorld(l.Position)}, 0, 0, 1);
}

// The nearest axis of the table to Coord; deleted axes do not count.
bool NearestAxis(const TRecordTable<TAxisPosRec>& Axes, double Coord, double& Position, double& Distance) {
    // A start value far beyond plan distances, so that the first live axis replaces it. Position
    // stays untouched when the result is false, so callers must test that first.
    Distance = 2147483647.0;
    bool found = false;
    // The table counts from 1, so the last record is Axes[Count()].
    for (int32_t i = 1; i <= Axes.Count(); ++i) {
        const TAxisPosRec a = Axes[i];
        if (a.Status == 1) continue;
        const double d = std::fabs(Coord - a.Coord);
        // A later axis must be nearer by more than the tolerance to win. With D.X = 91000 and axes
        // at 0 and 182000 both distances are 91000, and the axis listed first is kept.
        if (LessEps(d, Distance, 1e-4)) {
            Distance = d;
            Position = a.Coord;
            found = true;
        }
    }
    return found;
}

// Distance only supplies the label; the line itself runs from D to F. The pen is left in the
// colour of this line, so callers that go on drawing have to set theirs again.
void DrawCalc_AxisDistanceLine(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& D, const TPoint2D& F,
                               double Distance) {
    const TColor c = PlanMemberColour(kEntryAxisDistance, P.Monochrome, 0, 0);
    SetPenColour(Canvas, c);
    DrawLabelledLine(Canvas, D, F, P.Scale, 0, 1, 0, kEndMarkDot, 0, c, 3, Inner100ToStr(Distance), nullptr, nullptr,
                     true);
}

// XAxes: D.X against the X axes; else D.Y against the Y axes.
void DrawCalc_DistanceToNearestAxis(TExCanvas& Canvas, const TDrawParam& P, bool XAxes, const TPoint2D& D) {
    const BuildingModel& m = DrawnBuilding(P);
    double at = 0, distance = 0;
    if (!NearestAxis(XAxes ? m.AxisPosX : m.AxisPosY, XAxes ? D.X : D.Y, at, distance)) return;
    // A point on the axis gets no line, as it would have no length and a label of zero.
    if (EqualEps(distance, 0, 1e-4)) return;
    TSegment2D guide;
    if (XAxes)
        GridLineX(guide, at);
    else
        GridLineY(guide, at);
    // The foot of the perpendicular on the guide is the end point, so the line meets the axis at a
    // right angle and its length is the labelled distance.
    DrawCalc_AxisDistanceLine(Canvas, P, D, Pt_ProjectOnLine(guide.P1, guide.P2, D), distance);
}

}  // namespace

// Monochrome is tested first, so a failed check is then black like the rest. Otherwise only Check
// 0 gives 255, which is pure red in TColor's blue-green-red order; any other value counts as
// passed.
TColor CalcCheckColor(int32_t Entry, Byte Monochrome, Byte Check) {
    if (Monochrome) return clBlack;
    if (Check == 0) return static_cast<TColor>(255);
    return PlanMemberColour(Entry, 0, 0, 0);
}

TCalcPlanExtent CalcPlanExtent() {
    // Filled by position: both minima, both maxima, then the guide lengths left, bottom, right and
    // top. Reordering the fields of TCalcPlanExtent would swap values without a compile error.
    return {gGridExtent.XFirst, gGridExtent.YFirst, gGridExtent.XLast, gGridExtent.YLast,
            gGridLegs.Left,     gGridLegs.Bottom,   gGridLegs.Right,   gGridLegs.Top};
}

// The factor 1000 turns metres into millimetres and Mul100 takes these to world units; 1.82 m goes
// in as 1820.
double CalcMetresToWorld(double Metres) { return Mul100(Metres * 1000); }

void DrawCalcText(TExCanvas& Canvas, const TDrawParam& P, const std::string& Text, TColor Colour, int32_t Size,
                  const TPoint2D& Anchor, double Angle, int32_t HorzSide, int32_t VertSide) {
    DrawMemberTextPlain(Canvas, Text, Colour, P.Scale, Size, Anchor, Angle, HorzSide, VertSide, nullptr, "");
}

// Returns 0 for a floor outside 1 to cMaxFloorCount, and callers take 0 as nothing to draw. The
// limit is the program's maximum, not the storey count of the building.
int32_t CalcStorey(const TDrawParam& P) { return P.Floor >= 1 && P.Floor <= cMaxFloorCount ? P.Floor : 0; }

TColor CalcTextColour(const TDrawParam& P) { return PlanMemberColour(kEntryText, P.Monochrome, 0, 0); }

// Fill runs before this returns, so its lambda may capture locals by reference. Origin and
// duplicate handling come after it because they need the finished items; callers may therefore
// enter the same figure once per drawn element.
void AddCalcFigure(uint8_t Kind, int32_t Number, const std::string& Name,
                   const std::function<void(TList_KeisanExampleZumen&)>& Fill) {
    const int32_t i = gKeisanExample.AddNew();
    TKeisanExample* ex = gKeisanExample.GetItem(i);
    ex->SetKind(Kind);
    ex->SetNumber(Number);
    ex->SetName(Name);
    Fill(ex->Items);
    ex->Items.NormalizeToOrigin();
    gKeisanExample.DropDuplicate(i);
}

// Draws one line per neighbouring pair and does not close the ring, so the first point must be
// repeated at the end: five points give the four sides of a rectangle. Writing i + 1 < size keeps
// an empty ring from wrapping below zero.
void AddFigureRing(TList_KeisanExampleZumen& Items, std::span<const TPoint2D> Ring, int32_t Style, int32_t Width) {
    for (size_t i = 0; i + 1 < Ring.size(); ++i)
        Items.AddLine(Style, Width, Ring[i].X, Ring[i].Y, Ring[i + 1].X, Ring[i + 1].Y);
}

void AddFinishFigure(TExCanvas& Canvas, uint8_t Kind, int32_t Number, Integer OfsID, int32_t LabelItem,
                     const std::string& Symbol, const std::string& Name, const TDrawPtnParam& It,
                     const TDrawParam& P) {
    // Needed because find matches an empty string at position 0, which would let the label test
    // below pass.
    if (Symbol.empty()) return;
    TMemberLabelTexts texts;
    MemberLabelText(DrawnBuilding(P), OfsID, texts);
    int32_t align = 0, frame = 0;
    std::string label;
    // The figure is entered only when the label type set for LabelItem, filled with the texts of
    // this member, contains Symbol. A symbol that the label format leaves out gets no explanation.
    if (!ExpandDrawingType(DrawItem(P, LabelItem).Values[4], ToDrawSize(texts), align, label, frame) ||
        label.find(Symbol) == std::string::npos)
        return;
    AddCalcFigure(Kind, Number, Name, [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline(d);
        AddFigureRing(z, d, It.Values[0], It.Values[1]);
        // Values 0 and 1 are style and width of the outline, 2 is the hatch kind, 3 and 4 are
        // style and width of the hatch. Pitch and spacing grow with the drawing scale.
        AddFigureHatch(Canvas, z, It.Values[2], 3 * P.Scale, 1 * P.Scale, d, It.Values[3], It.Values[4]);
        z.AddText(3, Symbol, 0, 0);
    });
}

void AddFigureHatch(TExCanvas& Canvas, TList_KeisanExampleZumen& Items, int32_t Kind, double Pitch, double Spacing,
                    std::span<const TPoint2D> Ring, int32_t Style, int32_t Width) {
    TList_Line3D lines;
    // The last argument collects the hatch lines in a list, from which they are copied into the
    // figure as plain X and Y after parallel ones are merged.
    DrawAreaHatch(Canvas, Kind, Pitch, Spacing, Ring, static_cast<int32_t>(Ring.size()), nullptr, Style, Width, &lines);
    lines.MergeParallel(true);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TLine3D& l = lines.Items()[i];
        Items.AddLine(Style, Width, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
    }
}

void DrawCalc_LineWallQuantity46(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    const int32_t s = CalcStorey(P);
    TOverlayWallQty q;
    // The order matters: the pointer and the storey are tested before WallComp is called, and q is
    // used only when WallComp returns true.
    if (!r || s == 0 || !r->WallComp(s, q)) return;
    DrawLineQuantities(Canvas, P, q, TextSize(P, 150));
}

// Differs from DrawCalc_LineWallQuantity46 only in its source, WallCompEffic, and in taking the
// text size from item 151.
void DrawCalc_LineWallQuantityEffic(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    const int32_t s = CalcStorey(P);
    TOverlayWallQty q;
    if (!r || s == 0 || !r->WallCompEffic(s, q)) return;
    DrawLineQuantities(Canvas, P, q, TextSize(P, 151));
}

void DrawCalc_WallLines(TExCanvas& Canvas, const TDrawParam& P, bool Lower) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r || (DrawnBuilding(P).CalcKind != cCalcKindWall && DrawnBuilding(P).CalcKind != cCalcKindWallSection)) return;
    // Lower shows the wall lines of the storey below on the current plan, so floor 1 has nothing
    // to show and ends at the range check.
    const int32_t s = Lower ? P.Floor - 1 : P.Floor;
    if (s < 1 || s > cMaxFloorCount) return;
    const int32_t size = TextSize(P, Lower ? 153 : 152);
    const TColor c = CalcTextColour(P);
    const TCalcPlanExtent e = CalcPlanExtent();
    for (int32_t xy = 0; xy < 2; ++xy) {
        const std::vector<TOverlayWallLine> lines = r->WallLines(s, xy);
        for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
            const TOverlayWallLine& l = lines[static_cast<size_t>(i)];
            // Also keeps Kind within the three entries of kFigureNames and kFigureNumbers.
            if (l.Kind > 2) continue;  // not a kind the result model writes
            std::string text = WallLineMarks[l.Kind];
            // The arrow points along the axis to the line that takes the
            // quantity: Y lines are turned a quarter, so up is smaller X.
            if (l.Target != -1 && l.Target != i)
                text = (l.Target < i) == (xy == 0) ? "↑" : "↓";
            if (xy == 0)
                DrawCalcText(Canvas, P, text, c, size, {CalcMetresToWorld(l.Position), e.MaxY + e.Top}, kPi / 2, 0, -1);
            else
                DrawCalcText(Canvas, P, text, c, size, {e.MaxX + e.Right, CalcMetresToWorld(l.Position)}, 0, 0, -1);
            const bool arrow = l.Target != -1 && l.Target != i;
            // Both arrow directions share one sample "→" under number 3, so the figures explain
            // the arrow once instead of by direction.
            const std::string figureText = arrow ? "→" : text;
            AddCalcFigure(21, arrow ? 3 : kFigureNumbers[l.Kind], arrow ? "他の壁線へ壁量合算" : kFigureNames[l.Kind],
                          [&](TList_KeisanExampleZumen& z) { z.AddText(3, figureText, 0, 0); });
        }
    }
}

// P is the tip and Direction points from it into the body. The two sides of 15000 enclose 60
// degrees, so the third is 15000 as well and the triangle is equilateral.
void DrawCalc_TriangleMark(TExCanvas& Canvas, const TPoint2D& P, double Direction, int32_t Style, int32_t Width) {
    const TPoint2D w1 = Pt_Polar(P, Direction - kPi / 6, 15000);
    const TPoint2D w2 = Pt_Polar(P, Direction + kPi / 6, 15000);
    DrawStyledLine(Canvas, P, w1, nullptr, Style, Width);
    DrawStyledLine(Canvas, w1, w2, nullptr, Style, Width);
    DrawStyledLine(Canvas, w2, P, nullptr, Style, Width);
}

void DrawCalc_QuarterDivision(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r || DrawnBuilding(P).CalcKind < 1 || DrawnBuilding(P).CalcKind > 3) return;
    const int32_t s = CalcStorey(P);
    if (s == 0 || s > DrawnBuilding(P).Info.FloorCount) return;
    const int32_t style = ItemStyle(P, 154), width = ItemWidth(P, 154);
    SetPenColour(Canvas, CalcTextColour(P));
    const TCalcPlanExtent e = CalcPlanExtent();
    TOverlayBalanceXY b;
    if (r->Balance(s, 0, b))
        for (const TOverlayBalanceStrip& strip : b.Strips) {
            // The mark sits below the plan with its body pointing down, so the tip points up at
            // the division position. The distance line starts 5000 above the tip to stay clear of
            // it.
            const TPoint2D at{CalcMetresToWorld(strip.Position), e.MinY - 30000};
            // Set again for each strip, because the distance line of the strip before left its own
            // pen colour.
            SetPenColour(Canvas, CalcTextColour(P));
            DrawCalc_TriangleMark(Canvas, at, 3 * kPi / 2, style, width);
            DrawCalc_DistanceToNearestAxis(Canvas, P, true, {at.X, at.Y + 5000});
        }
    if (r->Balance(s, 1, b))
        for (const TOverlayBalanceStrip& strip : b.Strips) {
            // Index 1 holds positions along Y, so these marks stand left of the plan with the tip
            // pointing right.
            const TPoint2D at{e.MinX - 30000, CalcMetresToWorld(strip.Position)};
            SetPenColour(Canvas, CalcTextColour(P));
            DrawCalc_TriangleMark(Canvas, at, kPi, style, width);
            DrawCalc_DistanceToNearestAxis(Canvas, P, false, {at.X + 5000, at.Y});
        }
    AddCalcFigure(22, 0, "1/4分割位置", [&](TList_KeisanExampleZumen& z) {
        // Walks two sides of 10000 by angle and closes back to a. The first call gives (0, 0),
        // (10000, 0) and (5000, 8660), tip up; the second gives (15000, 0), (23660, 5000) and
        // (15000, 10000), tip right, like the two marks on the plan.
        auto triangle = [&](TPoint2D a, double a1, double a2) {
            const TPoint2D b = Pt_Polar(a, a1, 10000), c = Pt_Polar(b, a2, 10000);
            z.AddLine(style, width, a.X, a.Y, b.X, b.Y);
            z.AddLine(style, width, b.X, b.Y, c.X, c.Y);
            z.AddLine(style, width, c.X, c.Y, a.X, a.Y);
        };
        triangle({0, 0}, 0, 2 * kPi / 3);
        triangle({15000, 0}, kPi / 6, 5 * kPi / 6);
    });
}

void DrawCalc_WallQuantitySummary(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R,
                                  int32_t Direction, const TPoint2D& Anchor, int32_t Size,
                                  const TDataWorkFile& Settings, bool WithEffic, double Angle) {
    const int32_t s = CalcStorey(P);
    if (s == 0 || Direction < 0 || Direction > 1) return;
    const double step = Size * P.Scale;
    auto line = [&](int32_t n, const std::string& text, TColor c) {
        DrawCalcText(Canvas, P, text, c, Size, Pt_Polar(Anchor, Angle - kPi / 2, n * step), Angle, 1, -1);
    };
    const TColor c14 = CalcTextColour(P);
    TOverlayWallQty q;
    if (R.WallComp(s, q)) {
        const TOverlayWallQtyXY& d = q.XY[Direction];
        line(0, "【46条】", CalcCheckColor(kEntryText, P.Monochrome, 1));
        line(1, "存在壁量合計=" + FloatToStrTrim(d.ExistWall) + "ｍ", c14);
        line(2, "耐震必要壁量=" + FloatToStrTrim(q.SeismicReqWall) + "ｍ 検定比=" + FloatToStrTrim(d.SeismicRatio),
             CalcCheckColor(kEntryText, P.Monochrome, d.SeismicOk));
        line(3, "耐風必要壁量=" + FloatToStrTrim(d.WindReqWall) + "ｍ 検定比=" + FloatToStrTrim(d.WindRatio),
             CalcCheckColor(kEntryText, P.Monochrome, d.WindOk));
    }
    const bool seismic = Settings.Kouzou.SeismicGrade != 0, wind = Settings.Kouzou.WindGrade != 0;
    // A grade of 0 drops that check, and with both at 0 the whole block is left out. WallCompEffic
    // overwrites q, so the first block must be written before this call.
    if (!WithEffic || (!seismic && !wind) || !R.WallCompEffic(s, q)) return;
    const TOverlayWallQtyXY& d = q.XY[Direction];
    int32_t n = 3 + 3;  // three lines skipped after the last line of the block
    line(n++, "【性能表示】", c14);
    line(n++, "存在壁量合計=" + FloatToStrTrim(d.ExistWall) + "ｍ", c14);
    if (seismic)
        line(n++, "耐震必要壁量=" + FloatToStrTrim(q.SeismicReqWall) + "ｍ 検定比=" + FloatToStrTrim(d.SeismicRatio),
             CalcCheckColor(kEntryText, P.Monochrome, d.SeismicOk));
    if (wind)
        line(n++, "耐風必要壁量=" + FloatToStrTrim(d.WindReqWall) + "ｍ 検定比=" + FloatToStrTrim(d.WindRatio),
             CalcCheckColor(kEntryText, P.Monochrome, d.WindOk));
}

void DrawCalc_BalanceTexts(TExCanvas& Canvas, const TDrawParam& P, const TCalcOverlayResults& R, int32_t Direction,
                           int32_t Size, double Angle) {
    const int32_t s = CalcStorey(P);
    TOverlayBalanceXY b;
    // Direction and the balance index are crossed: direction 1 reads index 0, whose strips are
    // placed along X below the plan, and direction 0 reads index 1, placed along Y on the left.
    if (s == 0 || (Direction != 0 && Direction != 1) || !R.Balance(s, Direction == 1 ? 0 : 1, b)) return;
    const TCalcPlanExtent e = CalcPlanExtent();
    auto anchor = [&](double position) -> TPoint2D {
        return Direction == 1 ? TPoint2D{CalcMetresToWorld(position), e.MinY - 50000}
                              : TPoint2D{e.MinX - 50000, CalcMetresToWorld(position)};
    };
    const int32_t h = Direction == 1 ? 1 : -1;
    for (const TOverlayBalanceStrip& strip : b.Strips) {
        std::string t1 = "1/4存在壁量=" + FloatToStrTrim(strip.ExistWall) + "ｍ 検定比=" + FloatToStrTrim(strip.Ratio);
        std::string t2 = "1/4必要壁量=" + FloatToStrTrim(strip.ReqWall) + "ｍ";
        // Both lines padded to one length so that they line up at both ends.
        const size_t width = std::max(t1.size(), t2.size());
        t1 = Cp932FixedWidth(t1, width);
        t2 = Cp932FixedWidth(t2, width);
        DrawCalcText(Canvas, P, t1, CalcCheckColor(kEntryText, P.Monochrome, strip.Ok), Size, anchor(strip.Position),
                     Angle, h, 1);
        // Same anchor as the line before but on the other vertical side, so the two texts lie on
        // either side of the strip position.
        DrawCalcText(Canvas, P, t2, CalcTextColour(P), Size, anchor(strip.Position), Angle, h, -1);
    }
    DrawCalcText(Canvas, P, "つりあい検定比=" + FloatToStrTrim(b.Ratio), CalcCheckColor(kEntryText, P.Monochrome, b.Ok),
                 Size, anchor((b.Strips[0].Position + b.Strips[1].Position) / 2), Angle, h, -1);
}

void DrawCalc_CalcInfo(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r) return;
    // A clear brush leaves the background of the texts transparent, so they do not blank out lines
    // beneath them.
    if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
    TDataWorkFile settings;
    // Read again on each call, so changed grades take effect at the next drawing.
    settings.Read(gDataDir);
    const int32_t size = TextSize(P, 163);
    const TCalcPlanExtent e = CalcPlanExtent();
    const int32_t s = P.Floor, storeys = DrawnBuilding(P).Info.FloorCount;
    // Both anchors lie to the right of the plan, one below it for direction 0 and one above it for
    // direction 1, so the two summaries do not run into each other.
    const TPoint2D lower{e.MaxX + 10000, e.MinY - 50000}, upper{e.MaxX + 10000, e.MaxY + 50000};
    if (DrawnBuilding(P).CalcKind == cCalcKindWall) {
        if (s <= storeys) {
            DrawCalc_WallQuantitySummary(Canvas, P, *r, 0, lower, size, settings, true, 0);
            DrawCalc_WallQuantitySummary(Canvas, P, *r, 1, upper, size, settings, true, kPi / 2);
            DrawCalc_BalanceTexts(Canvas, P, *r, 0, size, 0);
            DrawCalc_BalanceTexts(Canvas, P, *r, 1, size, 3 * kPi / 2);
            DrawCalc_NValueTexts(Canvas, P, *r, size);
        }
        // The diaphragm belongs to the storey below, so this range is shifted up by one. With two
        // storeys, floor 3 shows the diaphragm of storey 2 but no wall summary, and floor 1 shows
        // none.
        if (s > 1 && s <= storeys + 1 && (settings.Kouzou.SeismicGrade != 0 || settings.Kouzou.WindGrade != 0)) {
            DrawCalc_FloorDiaphragm(Canvas, P, *r, 0, s - 1, size, settings, 0);
            DrawCalc_FloorDiaphragm(Canvas, P, *r, 1, s - 1, size, settings, kPi / 2);
        }
    } else if (DrawnBuilding(P).CalcKind == cCalcKindAllowable) {
        if (s <= storeys) {
            // WithEffic is false here, so the second block of the summary is left out whatever
            // grades are set.
            DrawCalc_WallQuantitySummary(Canvas, P, *r, 0, lower, size, settings, false, 0);
            DrawCalc_WallQuantitySummary(Canvas, P, *r, 1, upper, size, settings, false, kPi / 2);
        }
        // Stands outside the storey test, so it is also called for a floor above the top storey.
        DrawCalc_ColumnJointTexts(Canvas, P, *r, size);
    }
}
