/*
 * Places texts and leaders relative to a plan line or a pair of points. The direction between two
 * points is reduced to one code, a base-3 pair of per-axis compares, which the point and box
 * helpers split up again. The functions share no state, and only the last one reads the project
 * settings.
 */
#include "model/access/plan_direction.h"

#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"

namespace {

int AxisCode(Double a, Double b) {
    if (LessEps(a, b, 1e-4L)) return 0;
    if (GreaterEps(a, b, 1e-4L)) return 2;
    return 1;
}

// Halves and box heights are cut to whole units towards minus infinity.
Double FloorUnit(Extended v) { return static_cast<Double>(std::floor(v)); }

}  // namespace

void OffsetMidpoint(const TPoint2D& P1, const TPoint2D& P2, TPoint2D& Out, Double D) {
    Double theta = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    TPoint2D q1 = Pt_Polar(P1, theta + cPi / 2, D);
    TPoint2D q2 = Pt_Polar(P2, theta + cPi / 2, D);
    Out = {(q1.X + q2.X) / 2, (q1.Y + q2.Y) / 2};
}

Integer SideOfLine(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P, Double& Angle, Double& Distance) {
    Angle = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    Distance = Pt_SignedLineDist(P1.X, P1.Y, P2.X, P2.Y, P.X, P.Y);
    // A point on the line, within the tolerance, counts as left and gives 1.
    return LessEps(Distance, 0, 1e-4L) ? -1 : 1;
}

// From A (0, 0) to B (10, 0) the axis codes are 0 and 1, so the result is 1.
Byte DirectionCode(const TPoint2D& A, const TPoint2D& B) {
    return static_cast<Byte>(3 * AxisCode(A.X, B.X) + AxisCode(A.Y, B.Y));
}

void OffsetPointByCode(const TPoint2D& P, Byte Code, TPoint2D& Out, Double D) {
    // Axis code 0 steps up and 2 steps down; the modulo on X keeps the index in range for codes
    // above 8.
    static constexpr Double kStep[3] = {1, 0, -1};
    Out = {P.X + kStep[(Code / 3) % 3] * D, P.Y + kStep[Code % 3] * D};
}

// Gives the same C1 as AlignOffsetByCode, so the two have to change together.
void AlignOffsetByDirection(const TPoint2D& A, const TPoint2D& B, Integer N, Double W, Double H, TPoint2D& C1) {
    Extended nh = static_cast<Extended>(N) * H;
    if (LessEps(A.X, B.X, 1e-4L))
        C1.X = A.X;
    else if (GreaterEps(A.X, B.X, 1e-4L))
        C1.X = A.X - W;
    else
        C1.X = A.X - FloorUnit(W / 2.0L);
    if (LessEps(A.Y, B.Y, 1e-4L))
        C1.Y = A.Y;
    else if (GreaterEps(A.Y, B.Y, 1e-4L))
        C1.Y = A.Y + FloorUnit(nh);
    else
        C1.Y = A.Y + FloorUnit(nh / 2);
}

void AlignOffsetByCode(const TPoint2D& A, const TPoint2D& B, Integer N, Double W, Double H, TPoint2D& C1,
                       TPoint2D& C2) {
    Byte code = DirectionCode(A, B);
    int cx = code / 3, cy = code % 3;
    Extended nh = static_cast<Extended>(N) * H;
    // Both sides get the same cut half: W = 5 centred spans A.X - 2 to A.X + 2, only 4 wide.
    Double halfW = FloorUnit(W / 2.0L), fullH = FloorUnit(nh), halfH = FloorUnit(nh / 2);
    switch (cx) {
        case 0: C1.X = A.X; C2.X = A.X + W; break;
        case 1: C1.X = A.X - halfW; C2.X = A.X + halfW; break;
        default: C1.X = A.X - W; C2.X = A.X; break;
    }
    switch (cy) {
        case 0: C1.Y = A.Y; C2.Y = A.Y - fullH; break;
        case 1: C1.Y = A.Y + halfH; C2.Y = A.Y - halfH; break;
        default: C1.Y = A.Y + fullH; C2.Y = A.Y; break;
    }
}

Byte NamingDirectionCode() {
    // Read anew on each call, nothing is cached here.
    TDataWorkFile settings;
    settings.Read(gDataDir);
    bool x = settings.Naming.XAllocation != 0;
    bool y = settings.Naming.YAllocation != 0;
    if (x && y) return 3;
    if (x) return 2;
    if (y) return 4;
    return 1;
}
