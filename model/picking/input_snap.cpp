/*
 * Snaps an input point to the nearer of two candidates: the editor's grid snap and the closest
 * crossing among grid axes and temporary lines. SnapInputPoint passes defaults to
 * SnapInputPointEx, which takes the grid snap first and then lets a crossing from
 * NearestLineIntersection replace it. Both distances are measured from the raw point, so the grid
 * result never shifts the crossing search.
 */
#include "model/picking/input_snap.h"

#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"

namespace {

constexpr Double kEps = 1e-4;

}  // namespace

// Gathers the lines into one list and tests each pair once, so the work grows with the square of
// the line count. Crossing is written only when true is returned; callers must not read it
// otherwise.
bool NearestLineIntersection(const BuildingModel& m, const TPoint2D& Point, TPoint2D& Crossing, TSnapOptions Options,
                             bool MarkedOnly, int32_t LineKind, Double MaxDist) {
    std::vector<TSegment2D> lines;
    auto wanted = [&](Cardinal flags) { return !MarkedOnly || (flags & kFlagDisplayed) != 0; };
    for (Integer i = 1; i <= m.AxisPosX.Count(); ++i) {
        const TAxisPosRec& a = m.AxisPosX[i];
        if (!wanted(a.Flags)) continue;
        TSegment2D s;
        GridLineX(s, a.Coord);
        lines.push_back(s);
    }
    for (Integer i = 1; i <= m.AxisPosY.Count(); ++i) {
        const TAxisPosRec& a = m.AxisPosY[i];
        if (!wanted(a.Flags)) continue;
        TSegment2D s;
        GridLineY(s, a.Coord);
        lines.push_back(s);
    }
    // Bit 1 has the value 2, so Options 0 and 2 both let these lines in, while 4 alone leaves just
    // the grid axes.
    if (Options == 0 || (Options & 2u)) {
        if (LineKind == kMainWindowTempLines) {
            for (const TEditorTempLine& t : ModelEditorServices().TemporaryLines())
                if (wanted(t.Flags)) lines.push_back(t.Line);
        } else {
            for (Integer i = 1; i <= m.AxisLines.Count(); ++i) {
                const TAxisLineRec& a = m.AxisLines[i];
                if (a.Kind != LineKind || !wanted(a.Flags)) continue;
                lines.push_back({a.P1, a.P2});
            }
        }
    }
    Double best = MaxDist;
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const TSegment2D& a = lines[i];
            const TSegment2D& b = lines[j];
            double x, y;
            uint8_t code = IntersectLines2D(x, y, a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
            if (code != 3) continue;  // both segments must hold the crossing
            Double d = Pt_Dist(Point.X, Point.Y, x, y);
            // A new crossing must beat the best by more than 1e-4, so of near ties the first pair
            // found stays.
            if (LessEps(d, best, kEps)) {
                best = d;
                Crossing = {x, y};
                found = true;
            }
        }
    return found;
}

void SnapInputPointEx(const BuildingModel& Building, const TPoint2D& Point, TSnapOptions Options, int32_t Divisions,
                      TPoint2D& Result, bool MarkedOnly) {
    Result = ModelEditorServices().SnapPoint(Divisions, Point);
    TPoint2D crossing;
    if (NearestLineIntersection(Building, Point, crossing, Options, MarkedOnly, -1, 2147483647.0)) {
        Double dc = Pt_Dist(Point.X, Point.Y, crossing.X, crossing.Y);
        Double dg = Pt_Dist(Point.X, Point.Y, Result.X, Result.Y);
        // On a near tie the grid snap stays: a crossing at 5.0 does not replace a grid point at
        // 5.00005.
        if (LessEps(dc, dg, kEps)) Result = crossing;
    }
}

void SnapInputPoint(const BuildingModel& Building, const TPoint2D& Point, bool MarkedOnly, TPoint2D& Result) {
    SnapInputPointEx(Building, Point, 0, -1, Result, MarkedOnly);
}
