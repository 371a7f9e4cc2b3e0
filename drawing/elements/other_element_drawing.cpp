/*
 * Puts one element per call on the plan, read by index from the drawn building's tables or object
 * lists. The usual path is to reject coordinates that are not sane, set the pen colour with the
 * element's flags, take style and width from a drawing item and stroke the shape. Flat insulation
 * pieces pass through a ring builder that closes the outline and then a dot filler limited to the
 * view. The load adjustments also register a report figure built from sample shapes, so it does
 * not depend on where the element stands. Drawing a DXF underlay also sets a flag in the model.
 */
#include "drawing/elements/other_element_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/shapes/cad_records.h"
#include "core/shapes/point_helpers.h"
#include "core/keisan/keisan_example.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/ex_canvas.h"
#include "geometry/geometry_routines.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void DrawPlan_HoldDown(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const THoldDownRec r = DrawnBuilding(P).HoldDowns[Index];
    if (!PlanPointSane(r.Position)) return;
    SetPenColour(Canvas, ElementColour(P, 179, 0, r.Flags));
    // A full circle of radius 2000 internal units, which is 20 mm in the plan at whatever scale.
    DrawArcWithPen2(Canvas, nullptr, r.Position.X, r.Position.Y, 2000, 0, 2 * kPi, ItemStyle(P, 130), ItemWidth(P, 130));
}

void DrawPlan_DXFData(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    TDXFData& d = DrawnBuilding(P).Lists.DXFData.GetItem(Index);
    const TColor colour = ElementColour(P, 184, 0, static_cast<uint32_t>(d.Flags));
    SetPenColour(Canvas, colour);
    // Pen and font get the same colour, so the texts among the records match the lines.
    if (TFont* font = Canvas.GetFont()) font->SetColor(colour);
    TFigPlacement at;
    at.PosX = d.AbsX();
    at.PosY = d.AbsY();
    at.Scale = d.DrawScale(P.Scale);
    if (at.Scale == 0) return;
    // The reference d is the model's own entry, so the mark outlives this call. It is set after
    // the scale test, which leaves an underlay with scale 0 unmarked.
    d.Flags |= static_cast<Integer>(cFlagDrawn);
    DrawCadRecordsOn(Canvas, *d.Entities, at);
}

void DrawPlan_DummyMember(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TDummyMemberRec r = DrawnBuilding(P).DummyMembers[Index];
    const double w = r.Width;
    if (!PlanPointSane(r.P1) || !PlanPointSane(r.P2) || !PlanValueSane(w)) return;
    SetPenColour(Canvas, ElementColour(P, 55, 0, r.Flags));
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, w, q, 0, 0);
    DrawRing(Canvas, q, ItemStyle(P, 143), ItemWidth(P, 143));
}

void DrawPlan_Canopy(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TCanopyRec r = DrawnBuilding(P).Canopies[Index];
    // The margin is half of the 10500 (105 mm) strip width used below; the two numbers belong
    // together.
    if (!SegmentInView(P, r.P1, r.P2, 5250)) return;
    SetPenColour(Canvas, ElementColour(P, 128, 0, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 85);
    // The strip is narrowed by the world length of two pixels. With no pixel width there is
    // nothing to convert and the full width stands; zoomed far out, the fmax below stops the width
    // at 0 instead of letting it turn negative.
    const double twoPixels = P.PixelSize.Width > 0 ? std::fabs(ScaleLenFromRange(2, P.WorldRect, P.PixelSize)) : 0;
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, std::fmax(0.0, 10500 - twoPixels), q, 0, 0);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    if (it.Values[2] != 0) {
        // A stored pitch of 0 counts as 1 before it is multiplied by the scale.
        DrawRingHatch45(Canvas, q, (it.Values[5] == 0 ? 1 : it.Values[5]) * P.Scale, it.Values[3], it.Values[4]);
        // Pen and brush are left clear after hatching, so whatever is drawn next has to set its
        // own styles.
        if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psClear);
        if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
    } else {
        // Without a hatch pattern the member line itself is drawn down the middle of the strip.
        DrawStyledLine(Canvas, r.P1, r.P2, &it, it.Values[0], it.Values[1]);
    }
}

namespace {

// The plan ring of a piece's outline, closed; empty when a point is not sane.
std::vector<TPoint2D> PieceRing(const std::vector<TPoint3D>& Outline) {
    std::vector<TPoint2D> ring;
    for (const TPoint3D& q : Outline) {
        if (!PlanValueSane(q.X) || !PlanValueSane(q.Y)) return {};
        ring.push_back({q.X, q.Y});
    }
    // The first point is repeated only if the outline does not already end on it, so a closed
    // outline gains no zero-length edge. A single point stays single, and the caller rejects it.
    if (ring.size() >= 2 && (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y))
        ring.push_back(ring.front());
    return ring;
}

// A dot at every crossing of the 100 mm grid inside the ring, as far as
// the view reaches.
void DotGridInside(TExCanvas& Canvas, const TDrawParam& P, const std::vector<TPoint2D>& Ring, TColor Colour) {
    constexpr double kPitch = 10000;
    // The ring repeats its first point, so four entries are the least that enclose an area: a
    // triangle.
    if (Ring.size() < 4) return;
    double x1 = Ring[0].X, x2 = x1, y1 = Ring[0].Y, y2 = y1;
    for (const TPoint2D& q : Ring) {
        x1 = std::min(x1, q.X), x2 = std::max(x2, q.X);
        y1 = std::min(y1, q.Y), y2 = std::max(y2, q.Y);
    }
    // The ring's box is cut down to the view. The corners of WorldRect may come in either order,
    // hence the min and max on each side.
    x1 = std::max(x1, std::min(P.WorldRect.X1, P.WorldRect.X2));
    x2 = std::min(x2, std::max(P.WorldRect.X1, P.WorldRect.X2));
    y1 = std::max(y1, std::min(P.WorldRect.Y1, P.WorldRect.Y2));
    y2 = std::min(y2, std::max(P.WorldRect.Y1, P.WorldRect.Y2));
    // An empty overlap draws nothing. More than 5000 steps in either direction (500 m of grid) is
    // also skipped, which bounds the number of inside tests.
    if (x1 > x2 || y1 > y2 || (x2 - x1) / kPitch > 5000 || (y2 - y1) / kPitch > 5000) return;
    const int32_t edges = static_cast<int32_t>(Ring.size()) - 1;
    // Rounding up to a multiple of the pitch ties the dots to the plan origin and not to the
    // piece, so neighbouring pieces share one grid. A left edge at 12345 starts at 20000, one at
    // -12345 starts at -10000.
    for (double y = std::ceil(y1 / kPitch) * kPitch; y <= y2; y += kPitch) {
        std::vector<double> row;
        for (double x = std::ceil(x1 / kPitch) * kPitch; x <= x2; x += kPitch)
            if (Poly_PointInside({x, y}, Ring.data(), edges) == 3) row.push_back(x);
        DrawDotRow(Canvas, Colour, row, y);
    }
}

}  // namespace

// Kinds up to kPieceCeiling lie flat and get outline and dots; later ones up to kPieceGableWall
// stand and get a strip; beyond that nothing is drawn. The comparisons rely on the order of the
// kind values.
void DrawPlan_DanNet(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TDanNet& d = DrawnBuilding(P).Lists.DanNet.GetItem(Index);
    const int32_t entry = d.PieceKind == kPieceFloorOutside ? 103 : d.PieceKind == kPieceCeiling ? 104 : 102;
    const TColor colour = ElementColour(P, entry, 0, static_cast<uint32_t>(d.Flags));
    SetPenColour(Canvas, colour);
    const int32_t style = ItemStyle(P, 94), width = ItemWidth(P, 94);
    if (d.PieceKind <= kPieceCeiling) {
        const std::vector<TPoint2D> ring = PieceRing(d.Outline);
        if (ring.size() < 2) return;
        DrawStyledPolyline(Canvas, ring, nullptr, style, width);
        DotGridInside(Canvas, P, ring, colour);
        return;
    }
    if (d.PieceKind > kPieceGableWall || d.Outline.empty()) return;
    // A standing piece: the strip of its thickness beside the line between
    // its extreme points, on the side the reference line turns to.
    TBox3D b;
    Box3DInit(b);
    Box3DExtend(b, d.Outline.data(), static_cast<int>(d.Outline.size()));
    const TPoint2D lo{b.Min.X, b.Min.Y}, hi{b.Max.X, b.Max.Y};
    if (!PlanPointSane(lo) || !PlanPointSane(hi) || !PlanValueSane(d.Thickness)) return;
    // The strip is offset a quarter turn from the reference line's direction. A line running along
    // +X puts it on the +Y side, and the same line reversed puts it on the -Y side.
    const double phi = Pt_Angle(d.BaseLine.P1.X, d.BaseLine.P1.Y, d.BaseLine.P2.X, d.BaseLine.P2.Y);
    const TPoint2D strip[5] = {lo, hi, Pt_Polar(hi, phi + kPi / 2, d.Thickness), Pt_Polar(lo, phi + kPi / 2, d.Thickness),
                               lo};
    DrawStyledPolyline(Canvas, strip, nullptr, style, width);
}

// The outline is stroked as stored, with no closing edge added. One point that is not sane drops
// the whole piece.
void DrawPlan_Gohan(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TGohan& g = DrawnBuilding(P).Lists.Gohan.GetItem(Index);
    SetPenColour(Canvas, ElementColour(P, 105, 0, static_cast<uint32_t>(g.Flags)));
    std::vector<TPoint2D> pts;
    for (const TPoint3D& q : g.Outline) {
        if (!PlanValueSane(q.X) || !PlanValueSane(q.Y)) return;
        pts.push_back({q.X, q.Y});
    }
    if (pts.size() < 2) return;
    DrawStyledPolyline(Canvas, pts, nullptr, ItemStyle(P, 95), ItemWidth(P, 95));
}

void DrawPlan_AdjstPos(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAdjstPos& a = DrawnBuilding(P).Lists.AdjstPos.GetItem(Index);
    if (!PlanPointSane(a.Pos)) return;
    SetPenColour(Canvas, ElementColour(P, 126, 0, static_cast<uint32_t>(a.Flags)));
    const int32_t style = ItemStyle(P, 146), width = ItemWidth(P, 146);
    const double r = cAdjstPosHalfCross;
    DrawStyledLine(Canvas, {a.Pos.X - r, a.Pos.Y - r}, {a.Pos.X + r, a.Pos.Y + r}, nullptr, style, width);
    DrawStyledLine(Canvas, {a.Pos.X - r, a.Pos.Y + r}, {a.Pos.X + r, a.Pos.Y - r}, nullptr, style, width);
    // The figure repeats the two strokes about the origin, with the same half length as on the
    // plan.
    AddCalcFigure(17, 0, "追加荷重(点)", [&](TList_KeisanExampleZumen& z) {
        z.AddLine(style, width, -r, -r, r, r);
        z.AddLine(style, width, -r, r, r, -r);
    });
}

void DrawPlan_AdjstLine(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAdjstLine& a = DrawnBuilding(P).Lists.AdjstLine.GetItem(Index);
    if (!PlanPointSane(a.Seg.P1) || !PlanPointSane(a.Seg.P2)) return;
    const TColor colour = ElementColour(P, 126, 0, static_cast<uint32_t>(a.Flags));
    SetPenColour(Canvas, colour);
    const int32_t style = ItemStyle(P, 147), width = ItemWidth(P, 147);
    DrawLabelledLineFromRecs(Canvas, a.Seg.P1, a.Seg.P2, P.Scale, style, width, 0, 0, 0, colour, 0, "",
                             &DrawItem(P, 147));
    AddCalcFigure(18, 0, "追加荷重(線)", [&](TList_KeisanExampleZumen& z) {
        TSegment2D s;
        InitDefaultMemberRec(s);
        z.AddLine(style, width, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
    });
}

void DrawPlan_AdjstFace(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAdjstFace& a = DrawnBuilding(P).Lists.AdjstFace.GetItem(Index);
    // At most one less than the stored vertices is read, so the last slot never counts as a
    // corner. A zero or negative count, or an empty list, gives no ring and the routine returns.
    const int32_t n = std::min<int32_t>(a.VertexCount, static_cast<int32_t>(a.Vertices.size()) - 1);
    std::vector<TPoint2D> ring;
    for (int32_t i = 0; i < n; ++i) {
        if (!PlanPointSane(a.Vertices[static_cast<size_t>(i)])) return;
        ring.push_back(a.Vertices[static_cast<size_t>(i)]);
    }
    if (ring.size() < 2) return;
    if (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y) ring.push_back(ring.front());
    const TColor colour = ElementColour(P, 126, 0, static_cast<uint32_t>(a.Flags));
    SetPenColour(Canvas, colour);
    const TDrawPtnParam& it = DrawItem(P, 148);
    // Edges go out one by one, since the labelled line routine takes a single segment.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        DrawLabelledLineFromRecs(Canvas, ring[i], ring[i + 1], P.Scale, it.Values[0], it.Values[1], 0, 0, 0, colour, 0,
                                 "", &it);
    // A stored pitch of 0 counts as 10: at a scale of 100 the hatch lines are then 1000 units
    // apart.
    const double pitch = (it.Values[5] == 0 ? 10 : it.Values[5]) * P.Scale;
    DrawPolygonHatch(Canvas, it.Values[2], pitch, 1 * P.Scale, ring, static_cast<int32_t>(ring.size()), it.Values[3],
                     it.Values[4]);
    AddCalcFigure(19, 0, "追加荷重(面)", [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline(d);
        AddFigureRing(z, d, it.Values[0], it.Values[1]);
        // The sample is hatched with a fixed pitch of 3 times the scale; only the pattern, style
        // and width follow the item.
        AddFigureHatch(Canvas, z, it.Values[2], 3 * P.Scale, 0.2 * P.Scale, d, it.Values[3], it.Values[4]);
    });
}
