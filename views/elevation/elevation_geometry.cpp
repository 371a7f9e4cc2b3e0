/*
 * Converts between plan coordinates and the elevation seen along a section mark, and decides what
 * belongs to a mark. Going to elevation projects a point onto the mark's line; going back always
 * lands on that line, so depth is lost on a round trip and has to be measured separately.
 */
#include "views/elevation/elevation_geometry.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/section_view_settings.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"

void GetPaintBoxViewRects(const TQPaintBox& PaintBox, TElevViewRects& Rects) {
    for (int i = 0; i < 4; ++i) Rects.World[i] = PaintBox.GetWorldRect(i);
    Rects.Pixels[0] = PaintBox.GetPixelRect(2);
    Rects.Pixels[1] = PaintBox.GetPixelRect(3);
}

Byte DirectionClass(const TDanmen& Mark) {
    const int32_t a = RadToDeg10(Pt_Angle(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2));
    // Folds opposite directions together, in tenths of a degree: 2700 becomes 900, and -900 does
    // too.
    const int32_t m = ((a % 1800) + 1800) % 1800;
    if (m == 900) return 1;
    if (m == 0) return 2;
    return 0;
}

TDanmen* SectionMarkAt(const BuildingModel& Building, int32_t MarkIndex) {
    const TList_TDanmen& marks = *Building.CoreLists.Danmen;
    if (MarkIndex < 0 || MarkIndex >= marks.Count()) return nullptr;
    return marks.GetItem(MarkIndex);
}

// With a mark from (100, 200) to (100, 900), elevation (50, 30) turns into the plan point (100,
// 250) at height 30.
void SecLineElevToPlan(const TPoint2D& P0, const TPoint2D& P1, const TPoint2D& Elev, double& X, double& Y,
                       double& Z) {
    const double a = Pt_Angle(P0.X, P0.Y, P1.X, P1.Y);
    const TPoint2D d = Pt_Rotate(TPoint2D{Elev.X, 0}, a);
    X = P0.X + d.X;
    Y = P0.Y + d.Y;
    Z = Elev.Y;
}

void SecElevToPlan(const BuildingModel& Building, int32_t MarkIndex, const TPoint2D& Elev, double& X, double& Y,
                   double& Z) {
    const TDanmen* m = SectionMarkAt(Building, MarkIndex);
    if (!m) return;
    SecLineElevToPlan({m->X1, m->Y1}, {m->X2, m->Y2}, Elev, X, Y, Z);
}

void SecPlanToElev(const BuildingModel& Building, int32_t MarkIndex, const TPoint2D& Plan, Byte Floor, double Z,
                   double& E, double& H) {
    const TDanmen* m = SectionMarkAt(Building, MarkIndex);
    if (!m) return;
    const double dx = m->X2 - m->X1, dy = m->Y2 - m->Y1;
    const double L = std::hypot(dx, dy);
    // The dot product divided by the length. On a mark from (0, 0) to (3, 4), the point (3, 4)
    // gives 25 / 5 = 5.
    E = L < 1e-9 ? 0 : (dx * (Plan.X - m->X1) + dy * (Plan.Y - m->Y1)) / L;
    // Floor 0 or above 6 adds no level, so Z is then taken as absolute.
    H = Z + (Floor != 0 && Floor <= 6 ? Building.LevelHeight(Floor) : 0);
}

void SecGetMarkLine(const BuildingModel& Building, int32_t MarkIndex, TPoint2D& Start, TPoint2D& End) {
    const TDanmen* m = SectionMarkAt(Building, MarkIndex);
    if (!m) return;
    Start = {m->X1, m->Y1};
    End = {m->X2, m->Y2};
}

double MarkDepth(const TDanmen& Mark, const TPoint2D& P) {
    const double dx = Mark.X2 - Mark.X1, dy = Mark.Y2 - Mark.Y1;
    const double L = std::hypot(dx, dy);
    if (L < 1e-9) return 0;
    // For a mark from (0, 0) to (10, 0), the point (4, 3) gives 30 / 10 = 3.
    return (dx * (P.Y - Mark.Y1) - (P.X - Mark.X1) * dy) / L;
}

bool InMarkDepthBand(const TDanmen& Mark, const TPoint2D& P) {
    const double d = MarkDepth(Mark, P);
    return LessEqEps(Mark.Lower, d, 1e-4) && LessEqEps(d, Mark.Upper, 1e-4);
}

bool ElevBelongsToMark(const TDanmen& Mark, int32_t MarkId, Byte ViewKind) {
    // An id other than -1 ties the annotation to one mark and ViewKind is ignored. Otherwise
    // ViewKind 0 fits all marks, and an oblique mark shows nothing else.
    if (MarkId != -1) return MarkId == Mark.ID;
    return ViewKind == 0 || ViewKind == DirectionClass(Mark);
}
