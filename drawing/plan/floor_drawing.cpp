/*
 * Draws the floor parts of the plan, one record per call. Each routine reads its record from the
 * building that P leads to, leaves before drawing when the shape is out of view, sets the pen from
 * the record's mark and flags, and then strokes the shape with the style values of a drawing item
 * or with fixed ones. The tables are indexed without a check, so the caller must pass an existing
 * record number.
 */
#include "drawing/plan/floor_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/keisan/keisan_example.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"

namespace {

struct TJoistStyle {
    int32_t Entry, Item;
};
// Entry picks the colour and Item the drawing item. Kinds without a case share 87 and 74, and only
// the ceiling kind uses an item other than 74.
TJoistStyle JoistStyle(Byte Kind) {
    switch (Kind) {
        case 1: return {88, 74};
        case 2: return {89, 74};
        case kJoistTypeCeiling: return {90, 76};
        case kJoistTypeGohanUke: return {106, 74};
        default: return {87, 74};
    }
}

// The closed band of half width H around A-B.
void SegmentBand(const TPoint2D& A, const TPoint2D& B, double H, TPoint2D (&Q)[5]) {
    const double L = std::hypot(B.X - A.X, B.Y - A.Y);
    // A zero length gives a zero offset instead of a division by zero, and the band shrinks to a
    // point. For A (0, 0), B (1000, 0) and H 50 the offset is (0, 50), so the corners run (0,
    // -50), (1000, -50), (1000, 50), (0, 50).
    const double nx = L > 0 ? -(B.Y - A.Y) / L * H : 0, ny = L > 0 ? (B.X - A.X) / L * H : 0;
    Q[0] = {A.X - nx, A.Y - ny};
    Q[1] = {B.X - nx, B.Y - ny};
    Q[2] = {B.X + nx, B.Y + ny};
    Q[3] = {A.X + nx, A.Y + ny};
    Q[4] = Q[0];
}

}  // namespace

void DrawPlan_Joist(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TJoistRec r = DrawnBuilding(P).Joists[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    const TJoistStyle st = JoistStyle(r.JoistType);
    SetPenColour(Canvas, ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
    DrawLineMemberForm(Canvas, P, r.Line.P1, r.Line.P2, r.Width, st.Item, 74,
                       HeightAboveLayer(DrawnBuilding(P), P.Layer, r.Floor, r.Z));
    const TDrawPtnParam& it = DrawItem(P, st.Item);
    if (it.Values[2] == 0)
        AddCalcFigure(4, 0, "根太", [&](TList_KeisanExampleZumen& z) {
            TSegment2D s;
            InitDefaultMemberRec(s);
            z.AddLine(it.Values[0], it.Values[1], s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        });
}

void DrawPlan_JoistLedger(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TJoistLedgerRec r = DrawnBuilding(P).JoistLedgers[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColourMaster(P, 91, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 75);
    // A width that fails the check falls through to the centre line, so the ledger still shows on
    // the plan.
    if (it.Values[2] != 0 && PlanValueSane(r.Width)) {
        TPoint2D q[5];
        MemberOutline(r.Line.P1, r.Line.P2, r.Width, q, 0, 0);
        DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    } else {
        const TPoint2D l[2] = {r.Line.P1, r.Line.P2};
        DrawStyledPolyline(Canvas, l, &it, it.Values[0], it.Values[1]);
    }
}

void DrawPlan_Floor(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    const TFlplRec r = m.Floors[Index];
    const TFlplShapeRec& shape = m.Floors.Par(Index);
    // Limits the count to the slots that exist: with 10 slots, a count of 12 reads 10 and a
    // negative one reads none.
    const int32_t n = std::clamp<int32_t>(shape.PointCount, 0, static_cast<int32_t>(shape.Outline.size()));
    std::vector<TPoint2D> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) pts.push_back(shape.Outline[static_cast<size_t>(i)]);
    if (pts.size() < 2) return;
    TPoint2D mn = pts[0], mx = pts[0];
    for (const TPoint2D& q : pts) {
        // One bad corner drops the whole panel, before it can spoil the box.
        if (!PlanPointSane(q)) return;
        mn = {std::fmin(mn.X, q.X), std::fmin(mn.Y, q.Y)};
        mx = {std::fmax(mx.X, q.X), std::fmax(mx.Y, q.Y)};
    }
    if (!BoxInView(P, mn, mx)) return;
    SetPenColour(Canvas, ElementColour(P, r.FloorNo ? 95 : 92, r.Mark, r.Flags));
    const int32_t L = ItemStyle(P, 86), W = ItemWidth(P, 86);
    DrawStyledPolyline(Canvas, pts, nullptr, L, W);
    if (r.Mark == 3) DrawAreaHatch(Canvas, 2, 3 * P.Scale, 1 * P.Scale, pts, n, nullptr, 0, 1, nullptr);
    if (r.Attr135 != 1) return;
    // Arrow byte 1: the laying direction beside the panel.
    const double cx = std::floor((mn.X + mx.X) / 2 + 0.5), cy = std::floor((mn.Y + mx.Y) / 2 + 0.5);
    const char* text;
    TPoint2D at;
    switch (r.Direction) {
        // The arrow stands 20000 outside the box: with mn.X at 5000, the right arrow goes to x =
        // -15000. A direction other than 0, 1 or 2 takes the last case.
        case 0: text = "→"; at = {mn.X - 20000, cy}; break;
        case 1: text = "←"; at = {mx.X + 20000, cy}; break;
        case 2: text = "↑"; at = {cx, mn.Y - 20000}; break;
        default: text = "↓"; at = {cx, mx.Y + 20000}; break;
    }
    // Mark and flags are passed as 0, so the arrow's colour does not follow the state of the
    // panel.
    DrawMemberTextPlain(Canvas, text, ElementColour(P, 92, 0, 0), P.Scale, 5, at, UprightTextAngle(0), 0, 0,
                        nullptr, "");
}

void DrawPlan_FloorOpening(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TFloorOpeningRec r = DrawnBuilding(P).FloorOpenings[Index];
    const TPoint2D c2{r.Corner.X + r.SizeX, r.Corner.Y + r.SizeY};
    if (!BoxInView(P, r.Corner, c2)) return;
    SetPenColour(Canvas, ElementColour(P, r.ShapeFlag ? 96 : 93, r.Mark, r.Flags));
    const int32_t count = r.PointCount;  // a packed field: read before clamping
    // One less than the slots, since each step also reads point i + 1: with 10 slots the last i is
    // 8 and the last point read is 9.
    const int32_t n = std::clamp<int32_t>(count, 0, static_cast<int32_t>(r.Outline.size()) - 1);
    for (int32_t i = 0; i < n; ++i)
        DrawStyledSegment(Canvas, r.Outline[static_cast<size_t>(i)], r.Outline[static_cast<size_t>(i + 1)], 0, 1);
    // The two diagonals of the box are drawn even when the outline has no points.
    DrawStyledSegment(Canvas, r.Corner, c2, 0, 1);
    DrawStyledSegment(Canvas, {r.Corner.X, c2.Y}, {c2.X, r.Corner.Y}, 0, 1);
}

void DrawPlan_FloorSpacer(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TFloorSpacerRec r = DrawnBuilding(P).FloorSpacers[Index];
    if (!BoxInView(P, r.Line.P1, r.Line.P2) || !PlanValueSane(r.Width)) return;
    SetPenColour(Canvas, ElementColour(P, 94, r.Mark, r.Flags));
    TPoint2D q[5];
    SegmentBand(r.Line.P1, r.Line.P2, r.Width / 2, q);
    const TDrawPtnParam& it = DrawItem(P, 88);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    // A Values[5] of 0 stands for 10, which at a scale of 50 gives 500.
    DrawAreaHatch(Canvas, it.Values[2], (it.Values[5] == 0 ? 10 : it.Values[5]) * P.Scale, 1 * P.Scale, q, 5, &it,
                  it.Values[3], it.Values[4], nullptr);
}
