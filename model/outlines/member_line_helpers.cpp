/*
 * Answers geometric questions about the shared list gMemberLines: where a point snaps, which line
 * lies under a segment, and where a new member fits beside a line. The list has to be filled
 * beforehand; with an empty one the snaps leave their input as it is, the search gives 0 and the
 * offset fails. OffsetMemberLine shifts the chosen line and its collinear neighbours sideways,
 * joins them, marks what columns and other members occupy along the result, and returns the gap at
 * the user's point.
 */
#include "model/outlines/member_line_helpers.h"

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_line_list.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr double kTol = 1e-4;

double SegDist(const TPoint2D& P, const TMemberLine& L) {
    return DistancePointSegment(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y, P.X, P.Y);
}

// Direction in tenths of a degree, rounded, 0..3599.
long Dir10(const TPoint2D& A, const TPoint2D& B) {
    // The remainder folds a direction just below a full turn back to 0: 359.97 degrees gives
    // 3599.7, rounds to 3600 and becomes 0.
    return std::lround(Pt_Angle(A.X, A.Y, B.X, B.Y) * 1800.0 / M_PI) % 3600;
}

// Expects directions already rounded to whole tenths of a degree. 2700 and 900 differ by 1800, so
// they count as parallel with opposite senses.
bool DifferByMultiple(double A, double B, double Step) {
    return std::fabs(std::fmod(std::fabs(A - B), Step)) < 1e-7;
}

double Round6(double V) { return std::round(V * 1e6) / 1e6; }

// Integer part of the half; a value within 1e-11 of a whole number counts
// as that number.
double HalfTrunc(double V) {
    // An odd width loses its half unit: 105 gives 52.5 and then 52. The rounding test keeps a half
    // stored as 51.9999999999999 from dropping to 51.
    const double h = V / 2;
    const double r = std::round(h);
    return std::fabs(h - r) < 1e-11 ? r : std::trunc(h);
}

TPoint2D Foot(const TPoint2D& P, const TMemberLine& L) {
    TPoint2D f;
    double x, y;
    PerpendicularFoot2D(P.X, P.Y, L.P1.X, L.P1.Y, L.P2.X, L.P2.Y, x, y);
    f.X = x;
    f.Y = y;
    return f;
}

// The nearest line of the given direction class (0 along X, 900 along Y),
// strictly nearer than Limit; 0-based, -1 when none.
int NearestOfDirection(const TPoint2D& P, long Class, double Limit) {
    int found = -1;
    double best = Limit;
    for (size_t i = 0; i < gMemberLines.size(); ++i) {
        const TMemberLine& L = gMemberLines[i];
        // The remainder ignores the sense of a line, so one drawn at 1800 still falls in class 0.
        if (Dir10(L.P1, L.P2) % 1800 != Class) continue;
        const double d = SegDist(P, L);
        // A later line has to be nearer by more than kTol, so near ties keep the earlier one, and
        // a Limit of 0 finds nothing.
        if (d < best - kTol) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Turns a 1-based index into a list entry; 0 and indices past the end give null. The pointer holds
// only while the list is not resized.
const TMemberLine* Entry(int32_t Index) {
    if (Index < 1 || Index > static_cast<int32_t>(gMemberLines.size())) return nullptr;
    return &gMemberLines[static_cast<size_t>(Index - 1)];
}

}  // namespace

TPoint2D SnapToMemberLinesRounded(const TPoint2D& P, double SnapDist) {
    TPoint2D r = P;
    // Both lines are chosen from the original P, so the first move cannot change the second
    // choice.
    const int x = NearestOfDirection(P, 0, SnapDist);
    const int y = NearestOfDirection(P, 900, SnapDist);
    for (int i : {x, y}) {
        if (i < 0) continue;
        // The foot is taken from the point already moved. With lines y = 100 and x = 200, (205,
        // 103) goes to (205, 100) and then to (200, 100), the crossing.
        const TPoint2D f = Foot(r, gMemberLines[static_cast<size_t>(i)]);
        r.X = Round6(f.X);
        r.Y = Round6(f.Y);
    }
    return r;
}

void SnapCornerToMemberLines(const TPoint2D& P, const TPoint2D& InputSnapped, TPoint2D& Snapped) {
    Snapped = InputSnapped;
    // The distance the input snap moved each coordinate is the limit to beat. A coordinate it left
    // alone has limit 0 and stays as it is.
    const double dy = std::fabs(InputSnapped.Y - P.Y), dx = std::fabs(InputSnapped.X - P.X);
    if (const int x = NearestOfDirection(P, 0, dy); x >= 0)
        Snapped.Y = Round6(Foot(P, gMemberLines[static_cast<size_t>(x)]).Y);
    if (const int y = NearestOfDirection(P, 900, dx); y >= 0)
        Snapped.X = Round6(Foot(P, gMemberLines[static_cast<size_t>(y)]).X);
}

int32_t FindMemberLineOnSegment(const TPoint2D& A, const TPoint2D& B, bool& IsPoint) {
    IsPoint = false;
    for (size_t i = 0; i < gMemberLines.size(); ++i) {
        const TMemberLine& L = gMemberLines[i];
        if (!Seg_Relation(L.P1, L.P2, A, B, HalfTrunc(L.Width), 0, 0)) continue;
        // Any length under 2 floors to 0 and counts as a point: 1.9 gives 0.95, then 0. Without a
        // hit IsPoint stays false.
        IsPoint = IsZeroEps(std::floor(Distance2D(A.X, A.Y, B.X, B.Y) / 2));
        return static_cast<int32_t>(i + 1);
    }
    return 0;
}

void AddOccupiedRange(std::vector<TOccupiedRange>& Ranges, uint8_t Kind, double Height, double End, double Start) {
    // Containment is tested against the whole list before anything is replaced. Note that End
    // comes before Start in the parameters.
    for (const TOccupiedRange& r : Ranges)
        if (Start >= r.Start - kTol && End <= r.End + kTol) return;
    for (TOccupiedRange& r : Ranges)
        if (Start <= r.Start + kTol && End >= r.End - kTol) {
            r = {Start, End, Kind, Height};
            return;
        }
    Ranges.push_back({Start, End, Kind, Height});
}

bool OffsetMemberLine(const BuildingModel& M, const TOffsetRequest& R, double& Height, TPoint2D& Start,
                      TPoint2D& End) {
    const TMemberLine* L = Entry(R.Line);
    if (!L) return false;
    const long dirL = Dir10(L->P1, L->P2);
    auto top = [&](const TMemberLine& E) { return M.LevelHeight(E.Floor) + E.TopHeight; };
    const double topL = top(*L), bottomL = topL - L->Height;
    auto overlapsL = [&](double Top, double Bottom) { return Val_Range(0x08, Top, Bottom, topL, bottomL, kTol); };
    // Side turns the direction of L by a quarter turn to the left or right. The same angle serves
    // the neighbours, so one drawn the other way still shifts to the same side.
    const double phi = Pt_Angle(L->P1.X, L->P1.Y, L->P2.X, L->P2.Y) + R.Side * M_PI / 2;
    auto offset = [&](const TMemberLine& E) {
        TSegment2D s;
        MakeSegment2D(E.P1, E.P2, s);
        // Half the sum of both widths puts the new centre line where the faces touch: 105 and 45
        // give 75.
        return Seg_OffsetByAngle(s, phi, HalfTrunc(E.Width + R.Width));
    };

    // 1. The offset segments of L and of the lines collinear with it.
    std::vector<TSegment2D> segs;
    segs.reserve(20);
    segs.push_back(offset(*L));
    for (const TMemberLine& E : gMemberLines) {
        if (&E == L) continue;
        if (E.Kind == kKindSleeper && R.JoistsOnSleepers && R.Sleepers) continue;
        if (!DifferByMultiple(static_cast<double>(Dir10(E.P1, E.P2)), static_cast<double>(dirL), 1800)) continue;
        const double d =
            std::round(std::fabs(SignedDistancePointLine(L->P1.X, L->P1.Y, L->P2.X, L->P2.Y, E.P1.X, E.P1.Y)));
        if (d > 10) continue;
        if (!overlapsL(top(E), top(E) - E.Height)) continue;
        segs.push_back(offset(E));
    }
    // 2. Joined into the offset line S; every segment carries the same
    // clearance, so the larger of two is that clearance.
    for (size_t i = segs.size(); i-- > 1;) {
        for (size_t j = i; j-- > 0;) {
            if (!Seg_MergeCollinear(segs[j].P1, segs[j].P2, segs[i].P1, segs[i].P2, R.Clearance)) continue;
            segs[i] = segs.back();
            segs.pop_back();
            break;
        }
    }
    const TSegment2D S = segs.front();
    const double len = Distance2D(S.P1.X, S.P1.Y, S.P2.X, S.P2.Y);
    const double alpha = Pt_Angle(S.P1.X, S.P1.Y, S.P2.X, S.P2.Y);
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // Coordinates relative to S: U runs along it from S.P1, V is the distance to its left. All
    // occupied ranges are kept in U.
    auto uv = [&](double X, double Y, double& U, double& V) {
        const double dx = X - S.P1.X, dy = Y - S.P1.Y;
        U = dx * ca + dy * sa;
        V = -dx * sa + dy * ca;
    };
    const double halfW = HalfTrunc(R.Width);
    double pu, pv;
    {
        const TPoint2D p = Pt_ProjectOnLine(S.P1, S.P2, R.Point);
        uv(p.X, p.Y, pu, pv);
    }

    // 4. Occupied ranges along S.
    std::vector<TOccupiedRange> ranges;
    ranges.reserve(10);
    const double c = R.Clearance;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec& k = M.Columns[i];
        const double bottom = M.LevelHeight(k.FloorLo) + k.Z1, ctop = M.LevelHeight(k.FloorHi) + k.Z2;
        if (!overlapsL(ctop, bottom)) continue;
        const double rot = std::round(static_cast<double>(k.Angle) * 1800.0 / M_PI);
        if (!DifferByMultiple(rot, static_cast<double>(dirL), 900)) continue;
        const bool along = DifferByMultiple(rot, static_cast<double>(dirL), 1800);
        // a is the half extent along S and q the half extent across it, so a column turned by a
        // quarter swaps width and depth.
        const double a = HalfTrunc(along ? k.Width : k.Depth), q = HalfTrunc(along ? k.Depth : k.Width);
        const TPoint2D centre = k.Pos;
        double u, v;
        uv(centre.X, centre.Y, u, v);
        if (u + a > kTol && u - a < len - kTol && v - q < halfW - kTol && v + q > -halfW + kTol)
            AddOccupiedRange(ranges, 1, 0, u + a + c, u - a - c);
    }
    for (const TMemberLine& E : gMemberLines) {
        if (E.Kind == kKindSleeper && R.JoistsOnSleepers) continue;
        const double dirE = static_cast<double>(Dir10(E.P1, E.P2));
        if (!DifferByMultiple(dirE, static_cast<double>(dirL), 900)) continue;
        if (!overlapsL(top(E), top(E) - E.Height)) continue;
        const bool along = DifferByMultiple(dirE, static_cast<double>(dirL), 1800);
        const double mx = std::trunc((E.P1.X + E.P2.X) / 2), my = std::trunc((E.P1.Y + E.P2.Y) / 2);
        const double elen = Distance2D(E.P1.X, E.P1.Y, E.P2.X, E.P2.Y);
        const double a = HalfTrunc(along ? elen : E.Width), q = HalfTrunc(along ? E.Width : elen);
        double u, v;
        uv(mx, my, u, v);
        if (u + a + c >= -kTol && u - a - c <= len + kTol && v - q < halfW - kTol && v + q > -halfW + kTol)
            AddOccupiedRange(ranges, 2, E.TopHeight, u + a + c, u - a - c);
    }

    // 5. Free stretches between neighbouring ranges.
    for (size_t i = 0; i < ranges.size(); ++i)
        for (size_t j = i + 1; j < ranges.size(); ++j)
            if (ranges[i].Start > ranges[j].Start + kTol) std::swap(ranges[i], ranges[j]);
    // Zero-length markers at both ends let the loop below treat the ends of S like any other
    // neighbour. This insert also ensures that the list is not empty when back() is called.
    if (ranges.empty() || ranges.front().Start > kTol) ranges.insert(ranges.begin(), TOccupiedRange{0, 0, 0, 0});
    if (ranges.back().End < len - kTol) AddOccupiedRange(ranges, 0, 0, len, len);
    for (size_t k = 0; k + 1 < ranges.size(); ++k) {
        const double a = ranges[k].End, b = ranges[k + 1].Start;
        // Stretches shorter than 1000 are passed over. With S 4000 long and one range from 1935 to
        // 2065, the gaps are 0 to 1935 and 2065 to 4000; a point at 2500 picks the second.
        if (b - a < 1000 - kTol) continue;
        if (pu < a - kTol || pu > b + kTol) continue;
        auto at = [&](double U) {
            TPoint2D p;
            p.X = S.P1.X + U * ca;
            p.Y = S.P1.Y + U * sa;
            return p;
        };
        Start = at(a);
        End = at(b);
        // Added to the caller's value, so Height must be set before the call. Columns and end
        // markers carry 0, so beside one of them a positive neighbour height adds nothing.
        Height += std::min(ranges[k].Height, ranges[k + 1].Height);
        return true;
    }
    return false;
}
