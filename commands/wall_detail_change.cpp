/*
 * Works out where a wall's centre line goes when its thickness changes, and moves the wall's
 * framing onto that line. One offset calculation supplies both the kept face and the opposite half
 * of the new wall, and the line after the change is built from the two. The realignment takes a
 * finished line and rewrites records in the global model.
 */
#include "commands/wall_detail_change.h"

#include <cmath>

#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

double WallHalfThickness(double Thickness) { return DivTol(Thickness, 2, 1e-11); }

TSegment2D WallSideLine(const TSegment2D& Centre, double Thickness, int Side) {
    if (Side == 0) return Centre;
    const double dx = Centre.P2.X - Centre.P1.X, dy = Centre.P2.Y - Centre.P1.Y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-4) return Centre;
    // A normal, turned to the side Pt_Side calls Side.
    double nx = -dy / len, ny = dx / len;
    // Side follows the sign of Pt_Side, so a normal that tests on the other side is reversed.
    if (Pt_Side(Centre.P1.X, Centre.P1.Y, Centre.P2.X, Centre.P2.Y, Centre.P1.X + nx * len, Centre.P1.Y + ny * len) !=
        (Side > 0 ? 1 : -1)) {
        nx = -nx;
        ny = -ny;
    }
    const double h = WallHalfThickness(Thickness);
    return {{Centre.P1.X + nx * h, Centre.P1.Y + ny * h}, {Centre.P2.X + nx * h, Centre.P2.Y + ny * h}};
}

TSegment2D WallLineAfterChange(const TSegment2D& Centre, double OldThickness, double NewThickness, int Side,
                               const TSegment2D& AlignLine) {
    if (Side == 2 || Side == -2) return AlignLine;
    if (Side != 1 && Side != -1) return Centre;
    const TSegment2D face = WallSideLine(Centre, OldThickness, Side);
    // The new centre lies half the new thickness behind the kept face.
    const TSegment2D back = WallSideLine(Centre, NewThickness, -Side);
    // The shift is the old half thickness less the new one: from 1000 to 600 the centre moves 500
    // - 300 = 200 towards the kept face.
    const double ox = face.P1.X - Centre.P1.X, oy = face.P1.Y - Centre.P1.Y;
    return {{back.P1.X + ox, back.P1.Y + oy}, {back.P2.X + ox, back.P2.Y + oy}};
}

int32_t RealignWallStuds(Integer WallID, const TSegment2D& Line) {
    auto& t = Model().Hagara;
    int32_t moved = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec r = t[i];
        if (r.WallID != WallID || (r.FrameKind != 0 && r.FrameKind != 5)) continue;
        TPoint2D a = r.P1, b = r.P2, fa, fb;
        // Each end drops to its foot on the line, so a stud keeps its position along the wall.
        Pt_LineFootDist(Line.P1, Line.P2, a, fa);
        Pt_LineFootDist(Line.P1, Line.P2, b, fb);
        r.P1 = fa;
        r.P2 = fb;
        t[i] = r;
        ++moved;
    }
    return moved;
}
