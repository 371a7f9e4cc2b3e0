#include "model/generation/area_joists.h"

#include <algorithm>
#include <vector>

#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/generation/joist_placement.h"
#include "model/outlines/member_line_list.h"
#include "model/tables/building_model.h"

namespace {

// The rectangle's sides parallel to the joists move inwards onto the faces of
// the member-line entries lying along them.
void FitToMembersOnEdges(TPoint2D& lo, TPoint2D& hi, bool alongX) {
    auto inset = [&](const TPoint2D& a, const TPoint2D& b) {
        Double best = 0;
        for (const TMemberLine& e : gMemberLines)
            if (Seg_Relation(a, b, e.P1, e.P2, e.Width / 2, 0, 0)) best = std::max(best, e.Width / 2);
        return best;
    };
    if (alongX) {
        const Double dLo = inset({lo.X, lo.Y}, {hi.X, lo.Y}), dHi = inset({lo.X, hi.Y}, {hi.X, hi.Y});
        lo.Y += dLo;
        hi.Y -= dHi;
    } else {
        const Double dLo = inset({lo.X, lo.Y}, {lo.X, hi.Y}), dHi = inset({hi.X, lo.Y}, {hi.X, hi.Y});
        lo.X += dLo;
        hi.X -= dHi;
    }
}

}  // namespace

void AreaJoistPositions(Double Lo, Double Hi, Double Origin, Double Pitch, bool ByCount, Integer Count,
                        std::span<Double> Out, Integer& N) {
    N = 0;
    auto put = [&](Double x) {
        if (N < static_cast<Integer>(Out.size())) Out[static_cast<size_t>(N)] = x;
        ++N;
    };
    if (ByCount) {
        for (Integer i = 1; i <= Count; ++i) put(Lo + i * (Hi - Lo) / (Count + 1));
        return;
    }
    // A stored region can hold a pitch of 0 or below: no step would ever
    // leave the rectangle.
    if (!(Pitch > 0)) return;
    Double x = DivTol(Lo - Origin, Pitch, 1e-11L) * Pitch + Origin;
    while (!(x > Lo)) x += Pitch;
    for (; x < Hi; x += Pitch) put(x);
}

void GenerateJoistsInArea(Byte Floor, std::span<const TSegment2D> Rects, const TAreaJoistSettings& S) {
    std::vector<TSegment2D> lines;
    lines.reserve(20);
    std::vector<Double> pos;
    for (const TSegment2D& r : Rects.first(std::min<size_t>(Rects.size(), 20))) {
        TPoint2D lo{std::min(r.P1.X, r.P2.X), std::min(r.P1.Y, r.P2.Y)};
        TPoint2D hi{std::max(r.P1.X, r.P2.X), std::max(r.P1.Y, r.P2.Y)};
        FitToMembersOnEdges(lo, hi, S.AlongX);
        const Double a = S.AlongX ? lo.Y : lo.X, b = S.AlongX ? hi.Y : hi.X;
        Integer n = 0;
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, {}, n);
        pos.assign(static_cast<size_t>(std::max<Integer>(n, 0)), 0);
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, pos, n);
        for (Double p : pos) {
            if (S.AlongX) lines.push_back({{lo.X, p}, {hi.X, p}});
            else lines.push_back({{p, lo.Y}, {p, hi.Y}});
        }
    }
    const Integer existing = Model().Joists.Count();
    for (const TSegment2D& l : lines)
        PlaceJoistLine(existing, Floor, l.P1, l.P2, S.Joist.Material, S.Joist.WCode, S.Joist.HCode, S.Joist.W,
                       S.Joist.H, S.JoistTop, S.Joist.Clr, S.JoistKind);
}
