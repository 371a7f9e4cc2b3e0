/*
 * Counts the storey's roof lines touching a plan point by kind and turns the counts into a
 * junction code. The tests run in a fixed order and the first that holds decides.
 */
#include "roof/geometry/roof_line_junctions.h"

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

Integer RoofLineJunctionClass(const BuildingModel& building, Byte Storey, const TPoint2D& P, Integer /*Flag*/) {
    const auto& lines = building.RoofLines;
    int a = 0, b = 0, c = 0;
    int firstA = 0, firstB = 0;
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofLineRec& l = lines[i];
        if (l.Floor != Storey) continue;
        const TPoint2D p1 = l.P1, p2 = l.P2;
        const bool at = Pt_Near(p1, P) || Pt_Near(p2, P) ||
                        DistancePointSegment(p1.X, p1.Y, p2.X, p2.Y, P.X, P.Y) < NearDist;
        if (!at) continue;
        switch (l.LineKind) {
            case kRoofLineHip:
                if (a++ == 0) firstA = i;
                break;
            case kRoofLineSlopedValley:
                if (b++ == 0) firstB = i;
                break;
            case kRoofLineEave:
            case kRoofLineVerge:
            case kRoofLineWallSloped:
            case kRoofLineWallLevel: ++c; break;
            default: break;  // ridges and the rest do not decide the class
        }
    }
    if (a + b == 0) return 0;
    // A lone hip gives 6 whatever edges meet it; only a lone valley looks at the edge count.
    if (a + b == 1) return a == 1 ? 6 : c == 1 ? 8 : 7;
    if (a >= 2 && b == 0 && c == 0) return 1;
    // Has to come before the general mix below, which two hips with two valleys would also
    // satisfy.
    if (a == 2 && b == 2) return 3;
    if (a == 1 && b == 1) {
        const TRoofLineRec &la = lines[firstA], &lb = lines[firstB];
        const TPoint2D a1 = la.P1, a2 = la.P2, b1 = lb.P1, b2 = lb.P2;
        if (Seg_IsParallel(a1, a2, b1, b2, 1e-4)) return 5;
    }
    if (a > 0 && b > 0) return 2;
    if (a == 0 && b > 0 && c == 0) return 4;
    // Left over are two or more lines of one sort that also meet an edge, such as two valleys and
    // an eave.
    return -1;
}
