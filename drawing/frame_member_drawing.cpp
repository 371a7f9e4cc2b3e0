/*
 * Draws beams, sills and sleepers on the plan. Each is drawn as a single line or as an outline,
 * chosen by its drawing item, and an outline is hatched when the member lies above or below the
 * drawn layer. The callers set the member's colour and work out that height with HeightAboveLayer;
 * DrawLineMemberForm does the drawing for all three.
 */
#include "drawing/frame_member_drawing.h"

#include <cmath>

#include "drawing/element_drawing_common.h"
#include "drawing/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/building_model.h"
#include "model/member_outlines.h"

TBeamStyle BeamStyleOfKind(Byte BeamType) {
    switch (BeamType) {
        case 1: return {58, 31};
        case 2: return {61, 34};
        case 3: return {62, 35};
        case 4: return {57, 30};
        case 5: return {59, 32};
        case 6: return {60, 33};
        default: return {56, 29};
    }
}

double HeightAboveLayer(int32_t Layer, Byte Level, double Height) {
    const BuildingModel& m = Model();
    // An unknown level or layer gives 0, which DrawLineMemberForm takes as level with the layer,
    // so no hatch is drawn.
    if (Level > 6 || Layer < 1 || Layer > m.Grids.Count()) return 0;
    const TGridRec g = m.Grids[Layer];
    if (g.Floor > 6) return 0;
    // Both heights are taken from the same base: a member 500 above a level at 30000, on a layer
    // at that level with Z 200, gives 300.
    return (m.LevelHeight(Level) + Height) - (m.LevelHeight(g.Floor) + g.Z);
}

void DrawLineMemberForm(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B,
                        double Width, int32_t Item, int32_t HatchItem, double HeightAbove) {
    const TDrawPtnParam& it = DrawItem(P, Item);
    if (it.Values[2] == 0 || !PlanValueSane(Width) || Width <= 0) {
        DrawStyledLine(Canvas, A, B, &it, it.Values[0], it.Values[1]);
        return;
    }
    TPoint2D q[5];
    MemberOutline(A, B, Width, q, 0, 0);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    if (!PlanValueSane(HeightAbove) || IsZeroEps(HeightAbove)) return;
    const TDrawPtnParam& h = DrawItem(P, HatchItem);
    // Set after the ring, so the outline keeps the member's colour. The hatch colour is not put
    // back, so the next member must set its own.
    SetPenColour(Canvas, ElementColour(P, HeightAbove > 0 ? 65 : 66, 0, 0));
    const double pitch = (h.Values[5] == 0 ? 1 : h.Values[5]) * P.Scale;
    DrawRingHatch45(Canvas, q, pitch, h.Values[3], h.Values[4]);
    // The pen and brush are left clear after a hatch, so later drawing cannot count on their
    // earlier styles.
    if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psClear);
    if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
}

void DrawPlan_Beam(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TBeamRec r = Model().Beams[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    const TBeamStyle st = BeamStyleOfKind(r.BeamType);
    SetPenColour(Canvas, ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
    DrawLineMemberForm(Canvas, P, r.Line.P1, r.Line.P2, r.Width, st.Item, st.Item,
                       HeightAboveLayer(P.Layer, r.Floor, r.Z));
}

namespace {

void DrawSillLike(TExCanvas& Canvas, const TSillRec& r, const TDrawParam& P, int32_t Entry, int32_t Item) {
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColourMaster(P, Entry, r.Mark, r.Flags));
    // The level is fixed at 1 for sills and sleepers, where a beam passes its own Floor.
    DrawLineMemberForm(Canvas, P, r.Line.P1, r.Line.P2, r.Width, Item, Item, HeightAboveLayer(P.Layer, 1, r.Z));
}

}  // namespace

void DrawPlan_Sill(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    DrawSillLike(Canvas, Model().Sills[Index], P, 63, 36);
}

void DrawPlan_Sleeper(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    DrawSillLike(Canvas, Model().Sleepers[Index], P, 64, 37);
}
