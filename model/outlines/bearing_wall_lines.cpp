/*
 * Finds the straight lines on which a storey's walls stand. SearchWallLines turns each qualifying
 * wall record into a line of its own, files it under constant X or constant Y, and passes each
 * list to Gather. Gather joins lines on one coordinate, then close neighbours, preferring a
 * position on an axis, and adds the gable walls of the storey above last. Walls are carried as
 * 1-based record indices, and list positions shift with every merge.
 */
#include "model/outlines/bearing_wall_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/shapes/plan_segment_tests.h"
#include "core/shapes/point_helpers.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"

namespace {

constexpr Extended kEps = 1e-4;

// The coordinate that a line keeps: X for the lines of constant X.
double Coord(const TWallLine& l, bool alongX) { return alongX ? l.Y1 : l.X1; }

size_t WallCount(const TWallLine& l) { return l.UpperWalls.size() + l.OwnWalls.size(); }

void Gather(const BuildingModel& m, bool alongX, Byte storey, TWallLineList& lines, double distance) {
    // Lines on one coordinate, however far apart along it.
    for (int32_t f = static_cast<int32_t>(lines.size()) - 1; f >= 1; --f)
        for (int32_t i = f - 1; i >= 0; --i)
            if (EqualEps(Coord(lines[i], alongX), Coord(lines[f], alongX), kEps)) {
                // Counting f down keeps this loop valid, because erasing line f moves only lines
                // that were already visited.
                MergeWallLines(alongX, f, i, lines);
                break;
            }
    const int32_t n = static_cast<int32_t>(lines.size());
    for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = i + 1; j < n; ++j)
            if (LessEps(Coord(lines[j], alongX), Coord(lines[i], alongX), kEps)) std::swap(lines[i], lines[j]);
    // Neighbours within the distance, from the smallest coordinate up.
    int32_t f = 0;
    // After a merge f stays, so the joined line meets its next neighbour. With no axis near, one
    // wall each at 0, 50 and 100 and a distance of 60, the tie moves 0 onto 50, then 100 with its
    // one wall joins the two at 50.
    while (f <= static_cast<int32_t>(lines.size()) - 2) {
        if (!LessEqEps(std::fabs(Coord(lines[f + 1], alongX) - Coord(lines[f], alongX)), distance, kEps)) {
            ++f;
            continue;
        }
        // The line that snaps is the one merged into, since a merge keeps that line's coordinate.
        // Without an axis the line with more walls holds its place, and a tie goes to the larger
        // coordinate. A line with no close neighbour is not snapped.
        if (SnapWallLineToAxis(m, storey, alongX, lines[f], distance)) MergeWallLines(alongX, f + 1, f, lines);
        else if (SnapWallLineToAxis(m, storey, alongX, lines[f + 1], distance)) MergeWallLines(alongX, f, f + 1, lines);
        else if (WallCount(lines[f + 1]) < WallCount(lines[f])) MergeWallLines(alongX, f + 1, f, lines);
        else MergeWallLines(alongX, f, f + 1, lines);
    }
    // Lines that were never merged still run the way their wall was drawn; this puts the lower end
    // first, as merging does.
    for (TWallLine& l : lines) {
        if (!alongX && LessEps(l.Y2, l.Y1, kEps)) std::swap(l.Y1, l.Y2);
        if (alongX && LessEps(l.X2, l.X1, kEps)) std::swap(l.X1, l.X2);
    }
    // Gable walls of the storey above run along a line of their coordinate,
    // both ends within half the wall's thickness of it.
    for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec r = m.Walls[w];
        if (r.WallType != kWallGable || r.FloorLo != storey + 1) continue;
        const double reach = AlongAxisReach(r.Thickness);
        if (!RunsAlongAxis(r.P1, r.P2, alongX, reach)) continue;
        for (TWallLine& l : lines) {
            const double c1 = alongX ? r.P1.Y : r.P1.X, c2 = alongX ? r.P2.Y : r.P2.X;
            const double line = Coord(l, alongX);
            if (!LessEqEps(std::fabs(c1 - line), reach, kEps) || !LessEqEps(std::fabs(c2 - line), reach, kEps)) continue;
            l.UpperWalls.push_back(w);
            break;
        }
    }
}

}  // namespace

// The result keeps Into's constant coordinate and spans both extents, gap included: 0 to 300 and
// 500 to 900 become 0 to 900. From and Into must differ, and when From is the lower index, the
// merged line ends up at Into - 1.
void MergeWallLines(bool AlongX, int32_t From, int32_t Into, TWallLineList& Lines) {
    TWallLine& into = Lines.at(static_cast<size_t>(Into));
    TWallLine from = std::move(Lines.at(static_cast<size_t>(From)));
    if (AlongX) {
        const double lo = std::min({into.X1, into.X2, from.X1, from.X2});
        const double hi = std::max({into.X1, into.X2, from.X1, from.X2});
        into.X1 = lo, into.X2 = hi;
    } else {
        const double lo = std::min({into.Y1, into.Y2, from.Y1, from.Y2});
        const double hi = std::max({into.Y1, into.Y2, from.Y1, from.Y2});
        into.Y1 = lo, into.Y2 = hi;
    }
    into.UpperWalls.insert(into.UpperWalls.end(), from.UpperWalls.begin(), from.UpperWalls.end());
    into.OwnWalls.insert(into.OwnWalls.end(), from.OwnWalls.begin(), from.OwnWalls.end());
    Lines.erase(Lines.begin() + From);
}

// The first axis in table order wins, not the nearest: with Distance 100 a line at 1000 goes to an
// axis at 1080 listed before one at 1010. Without a match the line is unchanged.
bool SnapWallLineToAxis(const BuildingModel& Building, Byte Storey, bool AlongX, TWallLine& Line, double Distance) {
    const BuildingModel& m = Building;
    const double c = AlongX ? Line.Y1 : Line.X1;
    auto setCoord = [&](double v) {
        if (AlongX) Line.Y1 = Line.Y2 = v;
        else Line.X1 = Line.X2 = v;
    };
    const TRecordTable<TAxisPosRec>& axes = AlongX ? m.AxisPosY : m.AxisPosX;
    for (int32_t i = 1; i <= axes.Count(); ++i) {
        const TAxisPosRec a = axes[i];
        if (a.Status == 1) continue;  // deleted, waiting for the purge
        if (LessEps(std::fabs(a.Coord - c), Distance, kEps)) {
            setCoord(a.Coord);
            return true;
        }
    }
    const TPoint2D w1{Line.X1, Line.Y1}, w2{Line.X2, Line.Y2};
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec a = m.AxisLines[i];
        if (a.Kind != Storey || a.Status == 1) continue;
        if (!Seg_RelationNoGap(a.P1, a.P2, w1, w2, Distance, 0)) continue;
        const double ac = AlongX ? a.P1.Y : a.P1.X;
        if (LessEps(std::fabs(ac - c), Distance, kEps)) {
            setCoord(ac);
            return true;
        }
    }
    return false;
}

void SearchWallLines(const BuildingModel& Building, Byte Mode, Byte Storey, TWallLineList* LinesX,
                     TWallLineList* LinesY, double Distance) {
    if (!LinesX || !LinesY) return;
    TWallLineList a, b;
    const BuildingModel& m = Building;
    for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec r = m.Walls[w];
        const Byte k = r.WallType;
        const bool here = r.FloorLo == Storey, above = r.FloorLo == Storey + 1;
        bool own = false, upper = false;
        // A wall has one FloorLo, so own and upper exclude each other and the wall enters a single
        // list of its line.
        if (Mode != 0) {
            own = here && (k == 0 || k == 1 || k == 2 || k == 3 || k == 6 || k == 9);
        } else if (k == 0 || k == 1 || k == 6) {
            own = here, upper = above;
        } else if (k == 2) {
            own = here;
        } else if (k == 3 || k == 4 || k == 9) {
            upper = above;
        }
        if (!own && !upper) continue;
        TWallLine l;
        l.X1 = r.P1.X, l.Y1 = r.P1.Y, l.X2 = r.P2.X, l.Y2 = r.P2.Y;
        (own ? l.OwnWalls : l.UpperWalls).push_back(w);
        // A wall drawn a millimetre off square, its ends within half its
        // thickness across, runs along its axis on its start's line.
        const double reach = std::fabs(r.Thickness) / 2;
        const double dx = std::fabs(l.X2 - l.X1), dy = std::fabs(l.Y2 - l.Y1);
        // With thickness 120 a wall 30 across in X and 3000 along Y is within 60 and becomes a
        // line of constant X at X1. Walls slanted further fit neither case and are left out.
        if (EqualEps(l.X1, l.X2, kEps) || (LessEqEps(dx, reach, kEps) && dy > dx)) {
            l.X2 = l.X1;
            a.push_back(std::move(l));
        } else if (EqualEps(l.Y1, l.Y2, kEps) || (LessEqEps(dy, reach, kEps) && dx > dy)) {
            l.Y2 = l.Y1;
            b.push_back(std::move(l));
        }
    }
    Gather(m, false, Storey, a, Distance);
    Gather(m, true, Storey, b, Distance);
    *LinesX = std::move(a);
    *LinesY = std::move(b);
}
