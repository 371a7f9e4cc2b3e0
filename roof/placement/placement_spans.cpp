/*
 * Collects occupied stretches of a centre line and turns them into the points at which a new
 * member is cut. MemberSpanOnFace finds where a ring meets the member's long sides, its callers
 * measure the results and add spans, and PlacementCutPoints then lists the span bounds and both
 * ends in ascending order.
 */
#include "roof/placement/placement_spans.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"

void TPlacementSpanList::AddPlacementSpan(Byte Kind, Double Start, Double End, Double NomStart, Double NomEnd) {
    if (Val_Differ10(Start, End)) return;
    fSpans.push_back({Start, End, NomStart, NomEnd, Kind});
}

bool TPlacementSpanList::Covers(Double M) const {
    for (const TPlacementSpan& s : fSpans)
        if (LessEqEps(s.Start, M, 1e-4) && LessEqEps(M, s.End, 1e-4)) return true;
    return false;
}

namespace {

double DistDiv100Round(const TPoint2D& a, const TPoint2D& b) {
    // Whole hundreds make nearly equal hits tie, and the first one found is then kept.
    return std::nearbyint(Pt_Dist(a.X, a.Y, b.X, b.Y) / 100);
}

}  // namespace

int32_t MemberSpanOnFace(const TPoint2D* Outline, const TPoint2D* Ring, int32_t EdgeCount, int32_t SideCount,
                         const TPoint2D& P1, const TPoint2D& P2, TPoint2D& OutA, TPoint2D& OutB) {
    TPoint2D m1 = Pt_Mid(Outline[0], Outline[3]), m2 = Pt_Mid(Outline[1], Outline[2]);
    int32_t hits = 0;
    double bestA = 0, bestB = 0;
    auto take = [&](const TPoint2D& x) {
        ++hits;
        TPoint2D f = Pt_ProjectOnLine(P1, P2, x);
        double dA = DistDiv100Round(f, P1), dB = DistDiv100Round(f, P2);
        if (hits == 1 || LessEps(dA, bestA, 1e-4)) {
            OutA = f;
            bestA = dA;
        }
        if (hits == 1 || LessEps(dB, bestB, 1e-4)) {
            OutB = f;
            bestB = dB;
        }
    };
    // Edges 0 and 2 are the member's long sides; its square ends are passed over.
    for (int32_t k = 0; k <= SideCount - 1; k += 2) {
        for (int32_t j = 0; j < EdgeCount; ++j) {
            TPoint2D x;
            if (Seg_Cross(Outline[k], Outline[k + 1], Ring[j], Ring[j + 1], x) != 3) {
                // no crossing on both segments
            } else {
                bool nearEnd = Pt_Near(x, Outline[k]) || Pt_Near(x, Outline[k + 1]) || Pt_Near(x, Ring[j]) ||
                               Pt_Near(x, Ring[j + 1]);
                TPoint2D c;
                // A touch at a corner counts only when the member's middle line also crosses this
                // ring edge.
                if (!nearEnd || Seg_Cross(m1, m2, Ring[j], Ring[j + 1], c) == 3) take(x);
            }
            // Finds rings narrower than the member, whose corners lie between its sides; k == 0
            // takes each corner once.
            if (k == 0 && Poly_PointInside(Ring[j], Outline, SideCount) == 3) take(Ring[j]);
        }
    }
    return hits;
}

std::vector<Double> PlacementCutPoints(const TPlacementSpanList& spans, Double L) {
    std::vector<Double> t{0, L};
    for (const TPlacementSpan& s : spans.Spans()) {
        // New points go to the back, so t[0] and t[1] stay 0 and L until the sort; a span from
        // 1000 to 1500 on L 4000 gives 0, 1000, 1500, 4000.
        if (LessEps(t[0], s.Start, 1e-4) && LessEps(s.Start, t[1], 1e-4)) t.push_back(s.Start);
        if (LessEps(t[0], s.End, 1e-4) && LessEps(s.End, t[1], 1e-4)) t.push_back(s.End);
    }
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j)
            if (LessEps(t[j], t[i], 1e-4)) std::swap(t[i], t[j]);
    return t;
}
