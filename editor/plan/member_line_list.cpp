/*
 * Gathers the axis lines of one level and drawing pattern, and finds where a segment running along
 * X or Y meets the nearest grid axis. The rebuild reads the model's axis-line table, stores
 * missing end points back into it, and fills two lists in the same order. The snap reads the first
 * of these lists next to the model's own axis positions, so it answers for the level and pattern
 * of the last rebuild.
 */
#include "editor/plan/member_line_list.h"

#include <cmath>

#include "editor/plan/grid_axis_order.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"

std::vector<TLevelAxisLine> gLevelAxisLines;

void RebuildLevelAxisLines(BuildingModel& M, uint8_t Level, int32_t PatternId) {
    gLevelAxisLines.clear();
    // The pickers' copy: grid-crossing picks and snaps see the same lines.
    gAxisSegments.clear();
    bool unmeasured = false;
    for (int32_t i = 1; i <= M.AxisLines.Count(); ++i) unmeasured |= M.AxisLines[i].Length == 0;
    if (unmeasured) NormaliseGridAxes(M);
    for (int32_t i = 1; i <= M.AxisLines.Count(); ++i) {
        TAxisLineRec& r = M.AxisLines[i];
        if (r.Length == 0) {
            if (r.Direction == 0 || r.Direction == 1) {
                TSegment2D s;
                if (r.Direction == 0) GridLineX(s, r.Coord);
                else GridLineY(s, r.Coord);
                r.P1 = s.P1;
                r.P2 = s.P2;
            }
            // Writing the length back into the model marks the line as measured, so the next
            // rebuild skips it.
            r.Length = std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y);
        }
        // The range test comes first because a shift by a negative count is undefined. A PatternId
        // outside 0 to 31 matches no line and leaves both lists empty.
        const bool inPattern = PatternId >= 0 && PatternId < 32 && ((r.LineFlags >> PatternId) & 1u);
        if (r.Kind != Level || !inPattern) continue;
        gLevelAxisLines.push_back({i, static_cast<int32_t>(r.Flags), r.Direction, r.Coord, r.P1, r.P2});
        gAxisSegments.push_back({i, r.Flags, r.Direction, r.Coord, TSegment2D{r.P1, r.P2}});
    }
}

int32_t SnapToAxisCrossing(const BuildingModel& M, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Cursor,
                           double SnapDist, bool Beyond, uint8_t& Kind, int32_t& Index, TPoint2D& Crossing) {
    constexpr double kTol = 1e-4;
    // Modulo 180 makes the drawing direction irrelevant: right to left gives 180 and becomes 0,
    // straight down gives -90 and becomes 90.
    long deg = std::lround(std::atan2(B.Y - A.Y, B.X - A.X) * 180 / M_PI) % 180;
    if (deg < 0) deg += 180;
    if (deg != 0 && deg != 90) return 0;
    // Along X the axes are lines x = c crossing it; the other coordinate is
    // read off the segment's line.
    const bool alongX = deg == 0;
    double best = SnapDist;
    int32_t result = 0;
    auto consider = [&](double c, uint8_t K, int32_t I) {
        TPoint2D p;
        if (alongX) {
            if (std::fabs(B.X - A.X) <= kTol) return;
            const double t = (c - A.X) / (B.X - A.X);
            p = {c, std::floor(A.Y + t * (B.Y - A.Y) + 0.5)};
        } else {
            if (std::fabs(B.Y - A.Y) <= kTol) return;
            const double t = (c - A.Y) / (B.Y - A.Y);
            p = {std::floor(A.X + t * (B.X - A.X) + 0.5), c};
        }
        const double lo = alongX ? std::min(A.X, B.X) : std::min(A.Y, B.Y);
        const double hi = alongX ? std::max(A.X, B.X) : std::max(A.Y, B.Y);
        const bool within = c >= lo - kTol && c <= hi + kTol;
        if (!within && !Beyond) return;
        const double d = std::hypot(p.X - Cursor.X, p.Y - Cursor.Y);
        // The margin keeps the first of two equally near crossings, so a grid axis wins over an
        // axis line at the same place.
        if (d >= best - kTol) return;
        best = d;
        Kind = K;
        Index = I;
        Crossing = p;
        result = within ? 1 : 2;
    };
    const auto& axes = alongX ? M.AxisPosX : M.AxisPosY;
    for (int32_t i = 1; i <= axes.Count(); ++i) consider(axes[i].Coord, alongX ? 0 : 1, i);
    for (size_t i = 0; i < gLevelAxisLines.size(); ++i)
        if (gLevelAxisLines[i].Kind == (alongX ? 0 : 1)) consider(gLevelAxisLines[i].Coord, 2, static_cast<int32_t>(i + 1));
    return result;
}
