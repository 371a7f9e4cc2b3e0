#include "drawing/elements/other_element_drawing.h"

#include <cmath>

#include "core/shapes/cad_records.h"
#include "core/shapes/point_helpers.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void DrawPlan_HoldDown(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const THoldDownRec r = DrawnBuilding(P).HoldDowns[Index];
    if (!PlanPointSane(r.Position)) return;
    SetPenColour(Canvas, ElementColour(P, 179, 0, r.Flags));
    DrawArcWithPen2(Canvas, nullptr, r.Position.X, r.Position.Y, 2000, 0, 2 * kPi, ItemStyle(P, 130), ItemWidth(P, 130));
}

void DrawPlan_DXFData(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    TDXFData& d = DrawnBuilding(P).Lists.DXFData.GetItem(Index);
    const TColor colour = ElementColour(P, 184, 0, static_cast<uint32_t>(d.Flags));
    SetPenColour(Canvas, colour);
    if (TFont* font = Canvas.GetFont()) font->SetColor(colour);
    TFigPlacement at;
    at.PosX = d.AbsX();
    at.PosY = d.AbsY();
    at.Scale = d.DrawScale(P.Scale);
    if (at.Scale == 0) return;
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
    if (!SegmentInView(P, r.P1, r.P2, 5250)) return;
    SetPenColour(Canvas, ElementColour(P, 128, 0, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 85);
    const double twoPixels = P.PixelSize.Width > 0 ? std::fabs(ScaleLenFromRange(2, P.WorldRect, P.PixelSize)) : 0;
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, std::fmax(0.0, 10500 - twoPixels), q, 0, 0);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    if (it.Values[2] != 0) {
        DrawRingHatch45(Canvas, q, (it.Values[5] == 0 ? 1 : it.Values[5]) * P.Scale, it.Values[3], it.Values[4]);
        if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psClear);
        if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
    } else {
        DrawStyledLine(Canvas, r.P1, r.P2, &it, it.Values[0], it.Values[1]);
    }
}
