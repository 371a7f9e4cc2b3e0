/*
 * Draws the dimensions, texts and figures that belong to one elevation mark, turning plan points
 * with heights into flat coordinates: distance along the mark's line, and height.
 * DrawElevAnnotationLayers sets the pen and brush styles, then runs the dimensions, texts and
 * figures in that order. Each pass walks its own table and skips records that are not shown,
 * belong to another mark, lie outside the mark's depth band or hold values no plan can have. The
 * rest go to the canvas, with line types and visibility taken from the pattern callback. Strokes
 * gather in a list local to the pass, which is handed to the caller's segment list once the table
 * is done.
 */
#include "views/elevation/elevation_annotations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/section_view_settings.h"
#include "core/text/text_helpers.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/canvas_font_height.h"
#include "model/access/plan_direction.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "views/elevation/elevation_geometry.h"

namespace {

// cColHighlight indexes gEnvColors directly; the other three are passed to MemberColorDefault.
constexpr int cColDimension = 4, cColText = 24, cColLeaderText = 25, cColHighlight = 7;
constexpr int cPolylineMaxPoints = 5;
constexpr double kPi = static_cast<double>(cPi);

// Without a callback the item keeps the defaults of TDrawPtnParam, so those defaults then decide
// whether it is drawn and how.
TDrawPtnParam ItemOf(const TElevPatternOf& PatternOf, Word Kind) {
    TDrawPtnParam p;
    if (PatternOf) PatternOf(Kind, p);
    return p;
}

// Stored points come from files: values no plan can hold draw nothing.
bool Sane(const TPoint2D& P, double Z) { return PlanPointSane(P) && PlanValueSane(Z); }

void PenColour(TExCanvas& Canvas, TColor C) {
    if (TPen* p = Canvas.GetPen()) p->SetColor(C);
}

// A stroke drawn and kept for the segment list.
void Stroke(TExCanvas& Canvas, TList_Line3D& Local, const TPoint2D& A, const TPoint2D& B) {
    Canvas.Line(A.X, A.Y, B.X, B.Y);
    // The elevation is flat once projected, so both ends are kept with a Z of 0.
    Local.AddSegment(A.X, A.Y, 0, B.X, B.Y, 0, 0);
}

// Copies the segments with their tags. A null Segs means the caller wants no segments: the pass
// has still drawn everything on the canvas.
void Hand(TList_Line3D& Local, TList_Line3D* Segs) {
    if (!Segs) return;
    for (int32_t i = 0; i < Local.Count(); ++i) {
        const TLine3D l = Local.Items()[i];
        Segs->AddSegment(l.P1, l.P2, Local.Tag(i));
    }
}

// Splits a text at its commas, one entry a line. The result holds at least one entry, so the line
// count passed to the alignment helpers is never 0, even for an empty text.
std::vector<std::string> TextLines(const std::string& Text) {
    TStringList list;
    SplitText(Text, ",", list);
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
    if (out.empty()) out.emplace_back();
    return out;
}

}  // namespace

// The record keeps these values under numbered attributes; this mapping gives them their meaning
// for elevation texts. P1 is where the leader starts, P2 the point the text is placed and turned
// about, P3 the point that gives the alignment its direction, each with its own height.
TElevTextFields ElevTextFields(const TAnnotationRec& R) {
    TElevTextFields f;
    f.View = R.Attr9;
    f.Floor = R.Attr10;
    f.Decoration = R.Attr11;
    f.Angle = R.Attr12;
    f.Size = R.Attr20;
    // Byte 24 the alignment, byte 25 the base code, as the plan texts keep them.
    f.Layout = R.Attr24;
    f.BaseCode = R.Attr25;
    f.ZLeader = R.Attr282;
    f.ZText = R.Attr290;
    f.ZDirection = R.Attr298;
    f.ViewKind = R.Attr306;
    f.MarkId = R.Attr307;
    f.Leader = R.P1;
    f.Text = R.P2;
    f.Direction = R.P3;
    return f;
}

// Projects the plan point onto the mark's line. For a mark from (0, 0) to (300, 400) and a point
// (300, 0), E = (300 x 300 + 400 x 0) / 500 = 180. A point behind the mark's start gets a negative
// E, and a mark without length gives 0 instead of a division by zero.
TPoint2D ElevPointOf(const BuildingModel& Building, const TDanmen& Mark, const TPoint2D& Plan, Byte Floor, double Z) {
    const double dx = Mark.X2 - Mark.X1, dy = Mark.Y2 - Mark.Y1, L = std::hypot(dx, dy);
    const double E = L < 1e-9 ? 0 : (dx * (Plan.X - Mark.X1) + dy * (Plan.Y - Mark.Y1)) / L;
    // Z is counted from the floor's level for floors up to 6; with a higher floor number Z is
    // taken as it stands.
    return {E, Z + (Floor <= 6 ? Building.LevelHeight(Floor) : 0)};
}

void ElevTextCell(TExCanvas& Canvas, const TQPaintBox* Box, double H, double& CellWidth, double& LineHeight) {
    // Without a paint box there is no pixel scale to measure with, so the cell is taken as half as
    // wide as it is high: H 300 gives 150 by 300.
    CellWidth = H / 2;
    LineHeight = H;
    if (!Box) return;
    TCanvas* device = nullptr;
    if (auto* vcl = dynamic_cast<TVCLCanvas*>(&Canvas)) device = vcl->GetCanvas();
    // A drawing without a device (a recording) measures on a scratch picture.
    std::unique_ptr<TBitmap> scratch;
    if (!device || !device->HasSurface()) {
        scratch = std::make_unique<TBitmap>(1, 1);
        device = scratch->Canvas();
    }
    TSize cell;
    // A height that comes to less than a pixel is still measured as one pixel. The measured cell
    // is turned back into world lengths through the same box.
    GetCanvasFontHeight(*device, std::max(1, Box->WorldToPixelLen(H)), cell);
    CellWidth = Box->PixelToWorldLen(cell.cx);
    LineHeight = Box->PixelToWorldLen(cell.cy);
}

// Does not test the Visible flag of cElevDimensions; DrawElevAnnotationLayers does that before the
// call.
void DrawElevDimensions(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox*, const TDanmen& Mark,
                        TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale) {
    const TList_Dimensions* dims = Building.CoreLists.Dimensions.get();
    if (!dims) return;
    const TDrawPtnParam it = ItemOf(PatternOf, cElevDimensionLine);
    const std::array<Integer, 6> p{it.Values[0], it.Values[1], it.Values[2], it.Values[3], it.Values[4], it.Values[5]};
    TList_Line3D local;
    for (int i = 0; i < dims->Count(); ++i) {
        const TDimensions& d = *dims->GetItem(i);
        if (d.Kind != cElevDimensionKind || (d.Flags & cElevShownFlag) == 0) continue;
        if (!ElevBelongsToMark(Mark, d.CmdInt, d.CmdByte)) continue;
        const TColor colour = MemberColorDefault(cColDimension, Mode, d.Mark, static_cast<Cardinal>(d.Flags));
        PenColour(Canvas, colour);
        if (!InMarkDepthBand(Mark, d.P1) || !InMarkDepthBand(Mark, d.P2)) continue;
        if (!Sane(d.P1, d.Z1) || !Sane(d.P2, d.Z2) || !Sane(d.P3, d.Z3) || !PlanValueSane(d.LegLength)) continue;
        const TPoint2D A = ElevPointOf(Building, Mark, d.P1, d.Floor, d.Z1);
        const TPoint2D B = ElevPointOf(Building, Mark, d.P2, d.Floor, d.Z2);
        // Ends that agree in height, along the mark and in depth are one and the same point, with
        // no length to write.
        if (EqualEps(d.Z1, d.Z2, 1e-4) && EqualEps(A.X, B.X, 1e-4) &&
            EqualEps(MarkDepth(Mark, d.P1), MarkDepth(Mark, d.P2), 1e-4))
            continue;
        const TPoint2D C = ElevPointOf(Building, Mark, d.P3, d.Floor, d.Z3);
        Double angle = 0, dist = 0;
        // The third point only tells on which side of A-B the dimension line goes; angle and dist
        // are not used afterwards.
        const Integer s = SideOfLine(A, B, C, angle, dist);
        const double t = Pt_Angle(A.X, A.Y, B.X, B.Y);
        // The stored sign of LegLength is dropped, so s alone picks the side. LegLength -50 at
        // Scale 2 gives a move of 100 for s = 1 and -100 for s = -1.
        const double move = std::fabs(d.LegLength) * s * Scale;
        const TPoint2D A1 = Pt_Polar(A, t + kPi / 2, move), B1 = Pt_Polar(B, t + kPi / 2, move);
        // The written length is the one seen in the view: ends 300 apart along the mark and 400
        // apart in height give 500, whatever their difference in depth.
        const std::string text = Inner100ToStr2(Pt_Dist(A.X, A.Y, B.X, B.Y));
        // Values 3 and 5 change sign with s, so what they place follows the dimension line to its
        // side.
        DrawLineTextMarks(Canvas, A1, B1, Scale, p[0], p[1], -static_cast<double>(p[3] * s), p[4], -(p[5] * s),
                          colour, p[2], text, &local, 0, true, 0);
    }
    Hand(local, Segs);
}

void DrawElevTexts(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox* Box, const TDanmen& Mark,
                   TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale) {
    const auto& table = Building.Annotations;
    TList_Line3D local;
    for (Integer i = 1; i <= table.Count(); ++i) {
        const TAnnotationRec r = table[i];
        const TElevTextFields f = ElevTextFields(r);
        if (f.View != 1 || (r.Flags & cElevShownFlag) == 0 || !ElevBelongsToMark(Mark, f.MarkId, f.ViewKind))
            continue;
        // The leader bit chooses both the pattern item and the colour, so texts with and without a
        // leader can be shown and styled apart.
        const bool leader = (f.Decoration & cTextLeader) != 0;
        const TDrawPtnParam it = ItemOf(PatternOf, leader ? cElevLeaderText : cElevPlainText);
        if (!it.Visible) continue;
        SetPlanPen(Canvas, it.Values[0], it.Values[1]);
        const TColor colour = MemberColorDefault(leader ? cColLeaderText : cColText, Mode, r.Mark, r.Flags);
        PenColour(Canvas, colour);
        if (!InMarkDepthBand(Mark, f.Leader) || !InMarkDepthBand(Mark, f.Text)) continue;
        // A size of 0 or less, or beyond any paper, writes nothing.
        if (!Sane(f.Leader, f.ZLeader) || !Sane(f.Text, f.ZText) || !Sane(f.Direction, f.ZDirection) ||
            !PlanValueSane(f.Angle) || f.Size <= 0 || f.Size > 1000)
            continue;
        const TPoint2D L = ElevPointOf(Building, Mark, f.Leader, f.Floor, f.ZLeader);
        const TPoint2D T = ElevPointOf(Building, Mark, f.Text, f.Floor, f.ZText);
        const TPoint2D D = ElevPointOf(Building, Mark, f.Direction, f.Floor, f.ZDirection);
        // The height is rounded to a whole unit before measuring, so the cell and the written text
        // use the same value: 25 at Scale 0.5 is 12.5 and becomes 13.
        const double h = static_cast<double>(RoundHalfUp(static_cast<Extended>(f.Size) * Scale));
        double cw = 0, lh = 0;
        ElevTextCell(Canvas, Box, h, cw, lh);
        const double angle = Deg10ToRad(f.Angle);
        const std::vector<std::string> lines = TextLines(r.Text.str());
        // The block is as wide as its longest line, counted in bytes: lines of 3 and 8 with a cell
        // of 50 give W 400.
        double W = 0;
        for (const std::string& l : lines) W = std::max(W, static_cast<double>(l.size()) * cw);
        const Integer n = static_cast<Integer>(lines.size());
        TPoint2D O;
        AlignOffsetByDirection(T, D, n, W, lh, O);
        // The start point is worked out for an unturned block and then turned about T. The frame
        // below turns its corners about the same T by the same angle, which keeps it round the
        // text.
        O = Pt_RotateAbout(O, T, angle);
        if (TFont* font = Canvas.GetFont()) font->SetColor(colour);
        // Values above 2 count as 2. The alignment code 7 - 3 * layout is then 7, 4 or 1; a layout
        // of 3 would give -2, which does not fit the unsigned byte.
        const Byte layout = f.Layout <= 2 ? f.Layout : 2;
        for (const std::string& l : lines) {
            // The anchor moves along the turned text line: its far end for layout 0, its middle
            // for 1, its start for 2.
            const TPoint2D R = layout == 0 ? Pt_Polar(O, angle, W) : layout == 1 ? Pt_Polar(O, angle, std::floor(W / 2)) : O;
            if (!l.empty())
                Canvas.TextOut(l, static_cast<uint8_t>(7 - 3 * layout), R.X, R.Y, angle, h, 0);
            // Steps one line height at a right angle to the text. An empty line writes nothing but
            // still takes its height, and after the loop O lies below the last line.
            O = Pt_Polar(O, angle - kPi / 2, lh);
        }
        if (leader) {
            Stroke(Canvas, local, L, T);
            // Uses O as the loop left it, so this stroke underlines the whole block over its width
            // W.
            Stroke(Canvas, local, O, Pt_Polar(O, angle, W));
            if (f.Decoration & cTextArrow) {
                // The arrow head sits at L, the leader's start: two strokes of 3 * Scale, 15
                // degrees to either side of the direction towards T.
                const double u = Pt_Angle(L.X, L.Y, T.X, T.Y), a = 15 * kPi / 180;
                Stroke(Canvas, local, L, Pt_Polar(L, u - a, 3 * Scale));
                Stroke(Canvas, local, L, Pt_Polar(L, u + a, 3 * Scale));
            }
        }
        if (f.Decoration & cTextFrame) {
            TPoint2D c1, c2;
            AlignOffsetByCode(T, D, n, W, lh, c1, c2);
            std::array<TPoint2D, 5> box{};
            RectOutline(c1, c2, box, false);
            for (TPoint2D& p : box) p = Pt_RotateAbout(p, T, angle);
            for (int k = 0; k < 4; ++k) Stroke(Canvas, local, box[static_cast<size_t>(k)], box[static_cast<size_t>(k + 1)]);
        }
    }
    Hand(local, Segs);
}

// Line, rectangle and polyline edges go to the segment list through Stroke. Circles, ellipses and
// hatches are drawn on the canvas alone and add no segments.
void DrawElevFigures(const BuildingModel& Building, TExCanvas& Canvas, const TQPaintBox*, const TDanmen& Mark,
                     TList_Line3D* Segs, Byte Mode, const TElevPatternOf& PatternOf, double Scale) {
    const TList_HojoData& list = Building.Lists.HojoData;
    TList_Line3D local;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const THojoData& h = list.GetItem(i);
        if (h.Window != 1 || (h.Flags & cElevShownFlag) == 0 || !ElevBelongsToMark(Mark, h.Section, h.SectionDir))
            continue;
        // Figure types from 2 up share one pattern item, so they are shown or hidden together.
        const Word item = h.FigType == 0 ? cElevFigureLine : h.FigType == 1 ? cElevFigureRect : cElevFigureOther;
        if (!ItemOf(PatternOf, item).Visible) continue;
        if (!InMarkDepthBand(Mark, {h.GetX(0), h.GetY(0)}) || !InMarkDepthBand(Mark, {h.GetX(1), h.GetY(1)})) continue;
        bool sane = PlanValueSane(h.HatchPitch);
        // One bad point drops the whole figure, even a point the figure's type does not draw.
        for (const TPoint3D& p : h.Points) sane = sane && Sane({p.X, p.Y}, p.Z);
        if (!sane) continue;
        TColor colour = clBlack;
        // Mode 1 draws everything black. Otherwise a marked figure takes the highlight colour and
        // the rest their own.
        if (Mode != 1)
            colour = h.Mark == 1 || (h.Flags & cElevMarkedFlag) ? gEnvColors[cColHighlight] : static_cast<TColor>(h.Colour);
        SetPlanPen(Canvas, h.LineType, h.LineWidth);
        PenColour(Canvas, colour);
        auto at = [&](int32_t k) { return ElevPointOf(Building, Mark, {h.GetX(k), h.GetY(k)}, h.Storey, h.GetZ(k)); };
        const TPoint2D A = at(0), B = at(1);
        const double pitch = h.HatchPitch * Scale;
        switch (h.FigType) {
            case 0: Stroke(Canvas, local, A, B); break;
            case 1: {
                // The two points may be any opposite corners: A (500, 100) and B (200, 400) give
                // lo (200, 100) and hi (500, 400).
                const TPoint2D lo{LessEps(B.X, A.X, 1e-4) ? B.X : A.X, LessEps(B.Y, A.Y, 1e-4) ? B.Y : A.Y};
                const TPoint2D hi{GreaterEps(B.X, A.X, 1e-4) ? B.X : A.X, GreaterEps(B.Y, A.Y, 1e-4) ? B.Y : A.Y};
                std::array<TPoint2D, 5> box{};
                RectOutline(lo, hi, box, false);
                for (size_t k = 0; k < 4; ++k) Stroke(Canvas, local, box[k], box[k + 1]);
                DrawPolygonHatch(Canvas, h.HatchType, pitch, 0, box, 5, h.HatchLineType, h.LineWidth);
                break;
            }
            case 2: {
                // The first point is the centre and the second lies on the circle, so the radius
                // is their distance in the view, not in plan.
                const double radius = Pt_Dist(A.X, A.Y, B.X, B.Y);
                Canvas.Arc(A.X, A.Y, radius, 0, 2 * kPi);
                DrawCircleHatch(Canvas, h.HatchType, h.HatchLineType, pitch, 0, A.X, A.Y, radius, h.LineWidth);
                break;
            }
            case 3: {
                // The record holds five points; any beyond are not drawn.
                const int32_t n = std::min<int32_t>(static_cast<int32_t>(h.Points.size()), cPolylineMaxPoints);
                std::vector<TPoint2D> pts;
                for (int32_t k = 0; k < n; ++k) pts.push_back(at(k));
                for (size_t k = 0; k + 1 < pts.size(); ++k) Stroke(Canvas, local, pts[k], pts[k + 1]);
                // Only a closed polyline is hatched: it needs three points or more, with the last
                // back at the first.
                if (pts.size() >= 3 && Pt_Near(pts.front(), pts.back()))
                    DrawPolygonHatch(Canvas, h.HatchType, pitch, 0, pts, n, h.HatchLineType, h.LineWidth);
                break;
            }
            case 4: DrawAxisEllipse(Canvas, A, B, at(2), 0, 1); break;
            default: break;
        }
    }
    Hand(local, Segs);
}

void DrawElevAnnotationLayers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    if (TPen* p = Canvas.GetPen()) p->SetStyle(psSolid);
    // With a clear brush, closed shapes do not cover what is already drawn beneath them.
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    // Dimensions have one switch for the whole layer, tested here; texts and figures are called
    // regardless and test Visible record by record.
    if (ItemOf(Param.PatternOf, cElevDimensions).Visible)
        DrawElevDimensions(ElevBuilding(Param), Canvas, Param.PaintBox, Param.Mark, &Segs, Param.ReportMode,
                           Param.PatternOf, Param.Scale);
    DrawElevTexts(ElevBuilding(Param), Canvas, Param.PaintBox, Param.Mark, &Segs, Param.ReportMode, Param.PatternOf,
                  Param.Scale);
    DrawElevFigures(ElevBuilding(Param), Canvas, Param.PaintBox, Param.Mark, &Segs, Param.ReportMode, Param.PatternOf,
                    Param.Scale);
}
