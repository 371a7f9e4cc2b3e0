/*
 * Draws the foundation members of the plan: strips, mats, blocks, dampers, posts, ground beams and
 * stems with footings. Each drawing function reads one record from Model() by index, leaves early
 * if it is out of view, sets the pen colour, then draws outlines in the style of a fixed drawing
 * item. Members that run along a line mostly share DrawBand, which relies on the colour its caller
 * has set. No record is changed.
 */
#include "drawing/foundation_drawing.h"

#include <cmath>

#include "core/environment_globals.h"
#include "core/point_helpers.h"
#include "drawing/area_hatching.h"
#include "drawing/element_drawing_common.h"
#include "drawing/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/building_model.h"
#include "model/member_outlines.h"

namespace {

// A bad width becomes 0 instead of dropping the member.
void DrawBand(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B, double Width,
              int32_t Item) {
    TPoint2D q[5];
    MemberOutline(A, B, PlanValueSane(Width) ? Width : 0, q, 0, 0);
    DrawRing(Canvas, q, ItemStyle(P, Item), ItemWidth(P, Item));
}

// 0 stands for 10: at Scale 100 a PaperMm of 0 gives a pitch of 1000, and 5 gives 500.
double HatchPitch(int32_t PaperMm, double Scale) { return (PaperMm == 0 ? 10 : PaperMm) * Scale; }

}  // namespace

void DrawPlan_StripFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TNunoKisoRec r = Model().NunoKiso[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColour(P, 37, r.Mark, r.Flags));
    DrawBand(Canvas, P, r.Line.P1, r.Line.P2, r.Width, 100);
}

void DrawPlan_MatFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TBetaKisoRec r = Model().BetaKiso[Index];
    if (!BoxInView(P, r.P1, r.P2)) return;
    TPoint2D q[5];
    RectOutline(r.P1, r.P2, q, false);
    SetPenColour(Canvas, ElementColour(P, 186, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 101);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    DrawAreaHatch(Canvas, it.Values[2], HatchPitch(it.Values[5], P.Scale), 1 * P.Scale, q, 5, &it, it.Values[3],
                  it.Values[4], nullptr);
}

void DrawPlan_FoundationBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKisoBlockRec r = Model().KisoBlocks[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    const TPoint2D A = r.Line.P1, B = r.Line.P2;
    const double L = std::hypot(B.X - A.X, B.Y - A.Y);
    // A line of no length has to leave here, as the next step divides by L.
    if (!PlanValueSane(L) || IsZeroEps(L)) return;
    const TPoint2D a{(B.X - A.X) / L, (B.Y - A.Y) / L};
    // Attr17 is the block length. One of 0 or below, or one that would cut
    // the line into more blocks than any foundation has, draws one block.
    double block = r.Attr17;
    if (!PlanValueSane(block) || block <= 0 || L / block > cMaxFoundationBlocks) block = L;
    double s = block;
    // Puts the odd-sized block at the start instead of the end. With L 10000 and block 3000 the
    // blocks end at 1000, 4000, 7000 and 10000; with Attr33 at 0 they end at 3000, 6000, 9000 and
    // 10000.
    if (r.Attr33 != 0) {
        // A remainder close to 0 or to a full block is only rounding in an even division, so the
        // first block stays full.
        const double rem = std::fmod(L, block);
        if (!IsZeroEps(rem) && !EqualEps(rem, block, 1e-7)) s = rem;
    }
    if (LessEps(L, s, 1e-4)) s = L;
    SetPenColour(Canvas, ElementColour(P, 187, r.Mark, r.Flags));
    double d = 0;
    // d and s are the distances from A to the start and end of the current block. The count limit
    // leaves room for a remainder block on top of cMaxFoundationBlocks.
    for (int32_t n = 0; d < L && n <= cMaxFoundationBlocks + 1; ++n) {
        DrawBand(Canvas, P, {A.X + d * a.X, A.Y + d * a.Y}, {A.X + s * a.X, A.Y + s * a.Y}, r.Width, 102);
        d = s;
        s = std::fmin(s + block, L);
        // Stops within the tolerance of the end, so rounding cannot add a sliver of a block.
        if (EqualEps(d, L, 1e-4)) break;
    }
}

void DrawPlan_Damper(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TDamperRec r = Model().Dampers[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    // Two screen pixels as a model length, taken off the drawn width below; fmax there stops a
    // narrow damper from going negative. Without a pixel size nothing is taken off.
    const double twoPixels = P.PixelSize.Width > 0 ? std::fabs(ScaleLenFromRange(2, P.WorldRect, P.PixelSize)) : 0;
    SetPenColour(Canvas, ElementColour(P, 40, r.Mark, r.Flags));
    // Attr17 is the drawn width.
    DrawBand(Canvas, P, r.Line.P1, r.Line.P2, std::fmax(0.0, r.Attr17 - twoPixels), 103);
}

void DrawPlan_FoundationPost(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKisoTukaRec r = Model().KisoTuka[Index];
    // Half of a fixed size, 22500 or 10000, whatever the post's own width and depth.
    const double reach = (r.Attr9 == 1 ? 45000 : 20000) / 2;
    if (!PointInView(P, r.Pos, reach)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth)) return;
    SetPenColour(Canvas, ElementColour(P, 38, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 104);
    TPoint2D q[5];
    if (it.Values[2] != 0) {
        PointMemberOutline(r.Pos, q, r.Width, r.Depth, 0);
        DrawRing(Canvas, q, it.Values[0], it.Values[1]);
        return;
    }
    // In this form only the two diagonals are drawn, to a size scaled by the setting; an unusable
    // factor falls back to 1.
    double s = gEnvSettings.LowerColmScale * 100;
    if (!PlanValueSane(s) || s <= 0) s = 1;
    PointMemberOutline(r.Pos, q, r.Width * s, r.Depth * s, 0);
    DrawStyledLine(Canvas, q[1], q[3], &it, it.Values[0], it.Values[1]);
    DrawStyledLine(Canvas, q[0], q[2], &it, it.Values[0], it.Values[1]);
}

void DrawPlan_GroundBeam(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TGroundBeamRec r = Model().GroundBeams[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColour(P, 39, r.Mark, r.Flags));
    DrawBand(Canvas, P, r.Line.P1, r.Line.P2, r.Width, 105);
}

void DrawPlan_Kiso(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKiso& k = Model().Lists.Kiso.GetItem(Index);
    const TPoint2D A{k.StartX, k.StartY}, B{k.EndX, k.EndY};
    if (!SegmentInView(P, A, B, k.FootingWidth / 2)) return;
    if (!PlanValueSane(k.StemWidth) || !PlanValueSane(k.FootingWidth)) return;
    TPoint2D stem[5], footing[5];
    FoundationStripOutline(Index, A, B, k.StemWidth, k.FootingWidth, k.CoreOffset, stem, footing);
    SetPenColour(Canvas, ElementColour(P, 36, 0, static_cast<uint32_t>(k.Flags)));
    DrawRing(Canvas, stem, ItemStyle(P, 98), ItemWidth(P, 98));
    // The footing needs a thickness and must be wider than the stem.
    if (!IsZeroEps(k.FootingThickness) && GreaterEps(k.FootingWidth, k.StemWidth, 1e-4))
        DrawRing(Canvas, footing, ItemStyle(P, 99), ItemWidth(P, 99));
}
