/*
 * Finds the strip across a member that the columns at its ends cover. ColumnBandAtMemberEnds works
 * in a frame with its origin at s and x along the member, picks a column standing flush against
 * either end, and turns their extents across into three parallel lines. ColumnReachesStorey is its
 * storey test when mode is set.
 */
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/model_appends.h"

// A column from FloorLo 1 to FloorHi 3 reaches storey 2, and storey 3 only with HeadFlag set.
bool ColumnReachesStorey(const TColmRec& C, Byte Storey) {
    return (C.FloorLo < Storey && Storey < C.FloorHi) || (C.FloorHi == Storey && C.HeadFlag != 0);
}

bool ColumnBandAtMemberEnds(const BuildingModel& Building, bool mode, Byte floor, const TPoint2D& s, const TPoint2D& e,
                            Double width, TPoint2D out[6]) {
    Integer angle10 = RadToDeg10(Pt_Angle(s.X, s.Y, e.X, e.Y));
    double a = Deg10ToRad(angle10);
    double ca = std::cos(a), sa = std::sin(a);
    auto toFrame = [&](const TPoint2D& p, double& x, double& y) {
        double dx = p.X - s.X, dy = p.Y - s.Y;
        x = dx * ca + dy * sa;
        y = -dx * sa + dy * ca;
    };
    double ex, ey;
    toFrame(e, ex, ey);
    bool haveStart = false, haveEnd = false;
    double lo = 0, hi = 0, loS = 0, hiS = 0, loE = 0, hiE = 0;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        TColmRec c = Building.Columns[i];
        const bool onFloor = mode ? ColumnReachesStorey(c, floor) : (c.FloorLo <= floor && floor < c.FloorHi);
        if (!onFloor) continue;
        double diag = std::floor(std::hypot(c.Width, c.Depth) + 0.5);
        double reach = (width + diag) / 2;
        double ds = std::hypot(c.Pos.X - s.X, c.Pos.Y - s.Y), de = std::hypot(c.Pos.X - e.X, c.Pos.Y - e.Y);
        if (!LessEps(ds, reach, 1e-4L) && !LessEps(de, reach, 1e-4L)) continue;
        // Angles are in tenths of a degree, taken modulo 180°: 0 keeps the width along the member,
        // 900 swaps width and depth, and a column at another angle is passed over.
        long diff = std::lround(c.Angle - angle10) % 1800;
        if (diff < 0) diff += 1800;
        double along, across;
        if (diff == 0) {
            along = c.Width / 2;
            across = c.Depth / 2;
        } else if (diff == 900) {
            along = c.Depth / 2;
            across = c.Width / 2;
        } else {
            continue;
        }
        double x, y;
        toFrame(c.Pos, x, y);
        if (!LessEps(std::fabs(y), across + width / 2, 1e-4L)) continue;
        // The column must stand outside the member with its near face within 10 of the end: with
        // along 5250, its centre is near x = -5250 at the start. The first match counts.
        if (!haveStart && std::fabs(x + along) < 10) {
            haveStart = true;
            loS = y - across;
            hiS = y + across;
        }
        if (!haveEnd && std::fabs(x - along - ex) < 10) {
            haveEnd = true;
            loE = y - across;
            hiE = y + across;
        }
    }
    if (!haveStart && !haveEnd) return false;
    if (haveStart && haveEnd) {
        // With a column at both ends only the strip common to both is used.
        lo = std::max(loS, loE);
        hi = std::min(hiS, hiE);
    } else {
        lo = haveStart ? loS : loE;
        hi = haveStart ? hiS : hiE;
    }
    double nx = -sa, ny = ca;  // the member direction turned by +90°
    auto moved = [&](const TPoint2D& p, double d) { return TPoint2D{p.X + nx * d, p.Y + ny * d}; };
    double mid = (lo + hi) / 2;
    // The points come in pairs from s and e: lower edge, middle, upper edge.
    out[0] = moved(s, lo);
    out[1] = moved(e, lo);
    out[2] = moved(s, mid);
    out[3] = moved(e, mid);
    out[4] = moved(s, hi);
    out[5] = moved(e, hi);
    return true;
}
