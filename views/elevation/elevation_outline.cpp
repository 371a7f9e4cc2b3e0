/*
 * Draws the outline of the building as seen from the mark: the mark gives one of four view
 * directions, the projected faces for it are collected, and each face's edges are laid along the
 * mark and drawn at their own heights. The edges also go to the pick list under one common frame
 * tag, and sloped ones can get a pitch mark.
 */
#include "views/elevation/elevation_outline.h"

#include <cmath>

#include "core/keisan/keisan_env_globals.h"
#include "core/settings/section_view_settings.h"
#include "drawing/params/draw_primitives.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/key_guard.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_utilities.h"
#include "model/outlines/projected_faces.h"
#include "model/tables/building_model.h"
#include "views/elevation/elevation_members.h"

namespace {

TDrawPtnParam ItemOf(const TElevDrawParam& Param, Word Kind) {
    TDrawPtnParam p;
    if (Param.PatternOf) Param.PatternOf(Kind, p);
    return p;
}

double AlongMark(const TDanmen& M, double X, double Y) {
    const double dx = M.X2 - M.X1, dy = M.Y2 - M.Y1, L = std::hypot(dx, dy);
    return L < 1e-9 ? 0 : (dx * (X - M.X1) + dy * (Y - M.Y1)) / L;
}

}  // namespace

// Numbers the four directions as 0 for +X, 1 for +Y, 2 for -X and 3 for -Y. A slanting mark goes
// by the sign of its X run alone: (0, 0) to (100, 900) gives 0.
Byte ElevViewDirection(const TDanmen& Mark) {
    if (EqualEps(Mark.X1, Mark.X2, 1e-4)) return GreaterEps(Mark.Y2, Mark.Y1, 1e-4) ? 1 : 3;
    return GreaterEps(Mark.X2, Mark.X1, 1e-4) ? 0 : 2;
}

void DrawElevOutline(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs) {
    const TDrawPtnParam line = ItemOf(Param, cElevOutline), pitch = ItemOf(Param, cElevOutlinePitch);
    if (!line.Visible && !pitch.Visible) return;
    const bool ctrl = IsKeyDown(VK_CONTROL);
    TList_Face3D faces;
    ElevationFaces(ElevBuilding(Param), gMitsu, ctrl ? 0 : 1, ElevViewDirection(Param.Mark), gMitsuDist * 100, &faces,
                   cNoLowerLimit, cNoUpperLimit);
    for (int32_t f = 0; f < faces.Count(); ++f) {
        const TList_Point3D& face = faces.Face(f);
        TColor colour = clBlack;
        int32_t width = line.Values[1];
        // While Control is held, screen drawings show the faces coloured by tag with a wide pen;
        // report mode 1 keeps black and the item's width.
        if (ctrl && Param.ReportMode != 1) {
            const int32_t tag = faces.Tag(f);
            colour = tag == 0 ? clBlue : tag == 2 ? clGreen : clBlack;
            width = 5;
        }
        SetPlanPen(Canvas, line.Values[0], width);
        if (TPen* p = Canvas.GetPen()) p->SetColor(colour);
        // Joins successive points only, so a face is closed just when its last point repeats the
        // first.
        for (int32_t k = 0; k + 1 < face.Count(); ++k) {
            const TPoint3D a = face.Items()[k], b = face.Items()[k + 1];
            const double E1 = AlongMark(Param.Mark, a.X, a.Y), E2 = AlongMark(Param.Mark, b.X, b.Y);
            if (line.Visible) {
                Canvas.Line(E1, a.Z, E2, b.Z);
                AddElevPickLine(Segs, E1, a.Z, E2, b.Z, cElevFrameTag);
            }
            if (pitch.Visible) DrawRoofPitchMark(Canvas, pitch, Param.Scale, E1, a.Z, E2, b.Z);
        }
    }
}
