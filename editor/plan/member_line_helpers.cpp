/*
 * Draws entries of the shared list gMemberLines and marks them as picked. PickMemberLine stores
 * the flag first and then calls DrawMemberLine, which reads it back to choose the colour. Entries
 * are numbered from 1, and a number outside the list does nothing.
 */
#include "editor/plan/member_line_helpers.h"

#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/ex_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_kinds.h"

namespace {

const TMemberLine* Entry(int32_t Index) {
    if (Index < 1 || Index > static_cast<int32_t>(gMemberLines.size())) return nullptr;
    return &gMemberLines[static_cast<size_t>(Index - 1)];
}

}  // namespace

void DrawMemberLine(TExCanvas& Canvas, const std::array<double, 4>& ViewWindow, int32_t Index) {
    const TMemberLine* L = Entry(Index);
    if (!L) return;
    int colour;
    // The pick colour comes before the kind, so a picked entry of another kind is drawn too;
    // unpicked, it is not.
    if (L->Picked == 1) colour = 7;
    else if (L->Kind == kKindBeam) colour = 56;
    else if (L->Kind == kKindSill) colour = 63;
    else if (L->Kind == kKindSleeper) colour = 64;
    else return;
    const double h = L->Width / 2;
    double x1, y1, x2, y2;
    // Only the yes or no counts here: the clipped ends go unused and the whole outline is drawn.
    if (!ClipSegmentToRect(L->P1.X, L->P1.Y, L->P2.X, L->P2.Y, ViewWindow[0] - h, ViewWindow[1] - h,
                           ViewWindow[2] + h, ViewWindow[3] + h, x1, y1, x2, y2))
        return;
    TPoint2D ring[5];
    MemberOutline(L->P1, L->P2, L->Width, std::span<TPoint2D>(ring, 5), 0, 0);
    if (TPen* pen = Canvas.GetPen()) {
        pen->SetColor(gEnvColors[static_cast<size_t>(colour)]);
        pen->SetStyle(psSolid);
        pen->SetMode(pmCopy);
        pen->SetWidth(1);
    }
    Canvas.Polygon(std::span<const TPoint2D>(ring, 5), 4);
}

void PickMemberLine(TExCanvas& Canvas, const std::array<double, 4>& ViewWindow, int32_t Index, uint8_t Pick,
                    TPoint2D& P1, TPoint2D& P2, double& Width, double& Height) {
    // P1, P2, Width and Height then keep the caller's values.
    if (Index < 1 || Index > static_cast<int32_t>(gMemberLines.size())) return;
    TMemberLine& L = gMemberLines[static_cast<size_t>(Index - 1)];
    L.Picked = Pick;
    DrawMemberLine(Canvas, ViewWindow, Index);
    P1 = L.P1;
    P2 = L.P2;
    Width = L.Width;
    Height = L.Height;
}
