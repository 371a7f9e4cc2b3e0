/*
 * Draws what sits on a wall line in the plan: openings, wall-line members, grooves and opening
 * frames. Each routine reads one record of the drawn building by index and takes line style and
 * width from a numbered drawing item. An opening is drawn as thick as its wall, so one entry point
 * finds the wall and passes its index to the one that draws. Members and grooves share a helper
 * that strokes a line with dotted ends.
 */
#include "drawing/elements/opening_drawing.h"

#include "core/keisan/keisan_example.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"

namespace {

// The opening width factor of the common settings; the settings layer
// sets it to 1.0 when it loads them.
constexpr double kOpeningWidthFactor = 1.0;
// Internal units, 100 to the millimetre, so an opening without a wall is drawn 50 mm thick.
constexpr double kOpeningWithoutWall = 5000;

void DrawMarkedLine(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B, int32_t Item,
                    TColor Colour) {
    SetPenColour(Canvas, Colour);
    if (!PlanPointSane(A) || !PlanPointSane(B)) return;
    DrawLabelledLineFromRecs(Canvas, A, B, P.Scale, ItemStyle(P, Item), ItemWidth(P, Item), 0, kEndMarkDot, 0, Colour,
                             0, "", &DrawItem(P, Item));
}

}  // namespace

// Walls are matched by ID in a linear search over records counted from 1. If none matches, wall
// stays 0, which the drawing routine takes as "no wall".
void DrawPlan_Opening(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    const Integer wallId = m.Openings[Index].WallID;
    int32_t wall = 0;
    for (int32_t i = 1; i <= m.Walls.Count() && !wall; ++i)
        if (m.Walls[i].ID == wallId) wall = i;
    DrawPlan_OpeningInWall(Canvas, Index, wall, P);
}

void DrawPlan_OpeningInWall(TExCanvas& Canvas, Integer Index, int32_t Wall, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    const TOpeningRec r = m.Openings[Index];
    double w = Wall ? static_cast<double>(m.Walls[Wall].Thickness) : kOpeningWithoutWall;
    // A wall thickness that is not sane falls back to the same width as a missing wall, so the
    // opening is still drawn.
    if (!PlanValueSane(w)) w = kOpeningWithoutWall;
    w *= kOpeningWidthFactor;
    // Half the width is the margin, because the outline reaches that far to either side of the
    // line. An opening out of view also registers no figure.
    if (!SegmentInView(P, r.P1, r.P2, w / 2)) return;
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, w, q, 0, 0);
    SetPenColour(Canvas, ElementColour(P, 83, 0, r.Flags));
    const int32_t L = ItemStyle(P, 73), W = ItemWidth(P, 73);
    DrawRing(Canvas, q, L, W);
    // The diagonals join opposite corners of the ring, 0 to 2 and 1 to 3.
    DrawStyledLine(Canvas, q[0], q[2], nullptr, L, W);
    DrawStyledLine(Canvas, q[1], q[3], nullptr, L, W);
    AddCalcFigure(9, 0, "開口", [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline(d);
        AddFigureRing(z, d, L, W);
        z.AddLine(L, W, d[0].X, d[0].Y, d[2].X, d[2].Y);
        z.AddLine(L, W, d[1].X, d[1].Y, d[3].X, d[3].Y);
    });
}

void DrawPlan_NukiInfo(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TNukiInfoRec r = DrawnBuilding(P).NukiInfo[Index];
    // Item and colour entry are chosen by the same test and must stay paired; a kind matching
    // neither test takes the last pair.
    const int32_t item = r.Kind == kWallLineBoardUke ? 80 : r.Kind == kWallLineDobuchi ? 81 : 79;
    const int32_t entry = r.Kind == kWallLineBoardUke ? 115 : r.Kind == kWallLineDobuchi ? 116 : 114;
    TPoint2D a, b;
    // The ends are looked up by the record's ID, not by its table index.
    NukiInfoExtendedEnds(DrawnBuilding(P), r.ID, a, b);
    DrawMarkedLine(Canvas, P, a, b, item, ElementColour(P, entry, 0, r.Flags));
}

void DrawPlan_WallGroove(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TWallGrooveRec r = DrawnBuilding(P).WallGrooves[Index];
    const int32_t item = r.Kind == kKindLathGroove ? 83 : r.Kind == kKindColumnGroove ? 84 : 82;
    const int32_t entry = r.Kind == kKindLathGroove ? 85 : r.Kind == kKindColumnGroove ? 86 : 84;
    TPoint2D a, b;
    WallGrooveExtendedEnds(DrawnBuilding(P), r.ID, a, b);
    DrawMarkedLine(Canvas, P, a, b, item, ElementColour(P, entry, 0, r.Flags));
}

void DrawPlan_OpeningFrame(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TOpeningFrameRec r = DrawnBuilding(P).OpeningFrames[Index];
    SetPenColour(Canvas, clBlue);
    DrawStyledLine(Canvas, r.P1, r.P2, nullptr, ItemStyle(P, 38), ItemWidth(P, 38));
}
