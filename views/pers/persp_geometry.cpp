/*
 * Computes angles, distances, rotations, crossings and shaded colours from single-precision
 * points. The only state read beyond the arguments is gEnvColors. Ring tests build on the signed
 * angle of AngleAt2D, which in turn subtracts two DirAngle2D directions. Shading runs from
 * ShadeColor through FaceLightAngle to an angle, which ShadeColorOf turns into a light factor and
 * applies to each colour channel. Edge i of a ring joins points i and i + 1, so the closing point
 * must be present.
 */
#include "views/pers/persp_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

// Exactly -1 and 1 are accepted and give pi and 0; callers with rounded cosines must clamp or
// round before calling.
Extended ArcCos(Extended X) {
    if (X < -1 || X > 1) throw Exception("ArcCosの引き数は-1<X<1:" + FloatToStrTrim(X));
    return std::acos(X);
}

void Pt3S_Set(TPoint3S& P, float X, float Y, float Z) { P = {X, Y, Z}; }
void Pt3S_ToVec3D(const TPoint3S& P, TPoint3D& V) { V = {P.X, P.Y, P.Z}; }

double DirAngle2D(float X1, float Y1, float X2, float Y2) {
    float dx = X2 - X1, dy = Y2 - Y1;
    // atan covers only the right half-plane, so leftward vectors add pi: (-1, -1) gives pi/4 + pi
    // = 5pi/4.
    if (LessEps(dx, 0, 1e-4)) return static_cast<double>(std::atan(SafeDiv(dy, dx)) + cPi);
    if (IsZeroEps(dx)) return LessEps(dy, 0, 1e-4) ? 4.71238898038469 : 1.5707963267948966;
    Extended a = std::atan(static_cast<Extended>(dy) / dx);
    // Fourth-quadrant results are negative and move up a full turn: (1, -1) gives -pi/4 + 2pi =
    // 7pi/4.
    if (LessEps(dy, 0, 1e-4)) a += c2Pi;
    return static_cast<double>(a);
}

double AngleAt2D(const TPoint3S& P, const TPoint3S& A, const TPoint3S& B) {
    Extended h = static_cast<Extended>(DirAngle2D(P.X, P.Y, B.X, B.Y)) - DirAngle2D(P.X, P.Y, A.X, A.Y);
    // The two directions may straddle the zero axis: A at 350 degrees and B at 10 give -340, which
    // becomes +20.
    if (LessEqEps(h, -cPi, 1e-4)) h += c2Pi;
    if (LessEps(cPi, h, 1e-4)) h -= c2Pi;
    return static_cast<double>(h);
}

double cadAngleVPD3(const TPoint3S& P0, const TPoint3S& P1, const TPoint3S& P2, const TPoint3D& N) {
    constexpr double cFull = 6.283185307179586;
    if (Dist3S(P0, P1) < 0.01 || Dist3S(P0, P2) < 0.01) return cFull;
    TPoint3D U{double(P1.X) - P0.X, double(P1.Y) - P0.Y, double(P1.Z) - P0.Z};
    TPoint3D V{double(P2.X) - P0.X, double(P2.Y) - P0.Y, double(P2.Z) - P0.Z};
    Vec3Unit(U, U);
    Vec3Unit(V, V);
    double a;
    try {
        // Rounding to 11 decimals turns a dot product such as 1.0000000000000002 back into 1,
        // which ArcCos accepts.
        a = static_cast<double>(ArcCos(std::round(Vec3Dot(U, V) * 1e11) / 1e11));
    } catch (const Exception&) {
        return cFull;
    }
    TPoint3D C;
    Vec3Cross(U, V, C);
    // The arc cosine only reaches pi. A cross product opposed to N means the turn is the longer
    // way round, so 90 degrees becomes 270.
    if (Vec3Dot(N, C) < 0) a = cFull - a;
    return a;
}

float Dist3S(const TPoint3S& A, const TPoint3S& B) {
    Extended dx = A.X - B.X, dy = A.Y - B.Y, dz = A.Z - B.Z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
float Dist2S(float X1, float Y1, float X2, float Y2) {
    Extended dx = X2 - X1, dy = Y2 - Y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void PolarPointS(float& X, float& Y, float CX, float CY, double R, double A) {
    X = static_cast<float>(CX + R * CosSnap(A));
    Y = static_cast<float>(CY + R * SinSnap(A));
}
// The point and centre arrive by value, so X and Y may be the very variables passed as PX and PY.
void RotatePoint2D(float& X, float& Y, float PX, float PY, float CX, float CY, double A) {
    Extended dx = PX - CX, dy = PY - CY, c = CosSnap(A), s = SinSnap(A);
    X = static_cast<float>(CX + dx * c - dy * s);
    Y = static_cast<float>(CY + dx * s + dy * c);
}
void RotateVec2D(float& X, float& Y, float VX, float VY, double A) {
    double x, y;
    RotateVec2DD(x, y, VX, VY, A);
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
}
void RotateVec2DD(double& X, double& Y, double VX, double VY, double A) {
    Extended c = CosSnap(A), s = SinSnap(A);
    X = static_cast<double>(VX * c - VY * s);
    Y = static_cast<double>(VX * s + VY * c);
}

// The closing point is not a corner. Empty and single-point rings both give 0, so loops over edges
// do not run.
static int RingCorners(TRing3S Face) { return Face.empty() ? 0 : static_cast<int>(Face.size()) - 1; }

// Rejects the point at the first edge that has it on the negative side, so the result depends on
// the ring's winding. An empty ring has no edge to fail and gives true.
bool InsideConvexFace2D(TRing3S Face, float X, float Y) {
    int n = RingCorners(Face);
    for (int i = 0; i < n; ++i)
        if (LessEps(Pt_Side(Face[i].X, Face[i].Y, Face[i + 1].X, Face[i + 1].Y, X, Y), 0, 1e-4)) return false;
    return true;
}

// Adds the signed angles under which P sees each edge; Pts must hold N + 1 points. Inside a simple
// ring they total 360 degrees, outside 0. On an edge, that edge is skipped as collinear and the
// others total 180. On a square's corner the total is 90, hence 1.
uint8_t PointInRing2D(const TPoint3S& P, TRing3S Pts, int N) {
    Extended sum = 0;
    for (int i = 0; i < N; ++i)
        if (Pt_Side(P.X, P.Y, Pts[i].X, Pts[i].Y, Pts[i + 1].X, Pts[i + 1].Y) != 0) sum += AngleAt2D(P, Pts[i], Pts[i + 1]);
    // The absolute value makes the result independent of the winding direction.
    int d = std::abs(RoundHalfUpInt(sum * 180 / cPi));
    return d == 0 ? 0 : d == 180 ? 2 : d == 360 ? 3 : 1;
}

int8_t LineCross2D(float& X, float& Y, float A1X, float A1Y, float A2X, float A2Y, float B1X, float B1Y, float B2X,
                   float B2Y) {
    // Both forms satisfy b*y = a*x + c; the vertical one, with b = 0, avoids dividing by a
    // near-zero X difference.
    auto lineOf = [](float X1, float Y1, float X2, float Y2, Extended& a, Extended& b, Extended& c) {
        if (std::fabs(static_cast<Extended>(X2) - X1) <= 1e-4) {
            a = 1, b = 0, c = -X1;
        } else {
            a = (static_cast<Extended>(Y2) - Y1) / (static_cast<Extended>(X2) - X1), b = 1, c = Y1 - a * X1;
        }
    };
    Extended aA, bA, cA, aB, bB, cB;
    lineOf(A1X, A1Y, A2X, A2Y, aA, bA, cA);
    lineOf(B1X, B1Y, B2X, B2Y, aB, bB, cB);
    Extended det = aA * bB - aB * bA;
    // For two non-vertical lines this is the difference of their slopes. X and Y stay untouched on
    // this return.
    if (std::fabs(det) < 1e-4) return -1;
    Extended x = (cB * bA - cA * bB) / det, y = (cA * aB - aA * cB) / (aB * bA - aA * bB);
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
    int8_t r = 3;
    // A positive product puts both ends on the same side of the crossing: ends 0 and 10 with x =
    // 12 give 24, so bit 0 is cleared.
    if ((A1X - x) * (A2X - x) > 1e-5 || (A1Y - y) * (A2Y - y) > 1e-5) r &= ~1;
    if ((B1X - x) * (B2X - x) > 1e-5 || (B1Y - y) * (B2Y - y) > 1e-5) r &= ~2;
    return r;
}

// The normal is the unit cross product of P1 - P0 and P2 - P0, so swapping two points flips it.
// Points (0,0,5), (1,0,5), (0,1,5) give normal (0,0,1) and last term -5.
void PlaneOf3Points(const TPoint3S& P0, const TPoint3S& P1, const TPoint3S& P2, TPlane3D& Plane) {
    Extended A = Extended(P0.Y) * (P1.Z - P2.Z) + Extended(P1.Y) * (P2.Z - P0.Z) + Extended(P2.Y) * (P0.Z - P1.Z);
    Extended B = Extended(P0.Z) * (P1.X - P2.X) + Extended(P1.Z) * (P2.X - P0.X) + Extended(P2.Z) * (P0.X - P1.X);
    Extended C = Extended(P0.X) * (P1.Y - P2.Y) + Extended(P1.X) * (P2.Y - P0.Y) + Extended(P2.X) * (P0.Y - P1.Y);
    Extended q = A * A + B * B + C * C;
    if (std::fabs(q) < 1e-4) q = 0;
    Extended L = std::sqrt(q);
    A = SafeDiv(A, L), B = SafeDiv(B, L), C = SafeDiv(C, L);
    Plane = {double(A), double(B), double(C), double(-(A * P0.X + B * P0.Y + C * P0.Z))};
}

void FaceBounds(TRing3S Face, TBox3S& Box) {
    if (RingCorners(Face) <= 0) throw Exception("ポリゴンの点数が不正");
    Box = {Face[0].X, Face[0].Y, Face[0].Z, Face[0].X, Face[0].Y, Face[0].Z};
    for (size_t i = 1; i < Face.size(); ++i) {
        const TPoint3S& p = Face[i];
        if (LessEps(p.X, Box.MinX, 1e-4)) Box.MinX = p.X;
        if (LessEps(p.Y, Box.MinY, 1e-4)) Box.MinY = p.Y;
        if (LessEps(p.Z, Box.MinZ, 1e-4)) Box.MinZ = p.Z;
        if (LessEps(Box.MaxX, p.X, 1e-4)) Box.MaxX = p.X;
        if (LessEps(Box.MaxY, p.Y, 1e-4)) Box.MaxY = p.Y;
        if (LessEps(Box.MaxZ, p.Z, 1e-4)) Box.MaxZ = p.Z;
    }
}

// Solves for the fraction t along A to B. With A at Z 0, B at Z 10 and a horizontal plane at Z 4,
// num is -4, den is 10 and t is 0.4. A segment parallel to the plane gives false even when it lies
// in it, and Q is written only on success.
bool SegmentPlaneCross(const TPoint3S& A, const TPoint3S& B, const TPoint3S& P0, double NX, double NY, double NZ,
                       TPoint3S& Q) {
    if (Dist3S(A, B) <= 0.001) return false;
    Extended nx = float(NX), ny = float(NY), nz = float(NZ);
    Extended wx = A.X - P0.X, wy = A.Y - P0.Y, wz = A.Z - P0.Z;
    Extended dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
    Extended num = nx * wx + ny * wy + nz * wz, den = nx * dx + ny * dy + nz * dz;
    if (std::fabs(den) < 1e-7) return false;
    Extended t = std::fabs(num) < 1e-7 ? 0 : -num / den;
    if (LessEps(t, 0, 1e-4) || LessEps(1, t, 1e-4)) return false;
    Q = {float(A.X + t * dx), float(A.Y + t * dy), float(A.Z + t * dz)};
    return true;
}

// Tests the sphere whose diameter is AB, not the line itself, so P should already be collinear.
// For a segment from 0 to 10 on X, the point (5, 3, 0) also passes.
bool WithinSegmentSpan(const TPoint3S& P, const TPoint3S& A, const TPoint3S& B) {
    TPoint3S M{(A.X + B.X) / 2, (A.Y + B.Y) / 2, (A.Z + B.Z) / 2};
    return Dist3S(M, A) >= Dist3S(M, P);
}

double VecAngle3D(double AX, double AY, double AZ, double BX, double BY, double BZ) {
    double u = std::sqrt(AX * AX + AY * AY + AZ * AZ) * std::sqrt(BX * BX + BY * BY + BZ * BZ);
    if (IsZeroEps(u)) return 0;
    Extended k = (Extended(AX) * BX + Extended(AY) * BY + Extended(AZ) * BZ) / u;
    // Rounding can push the cosine slightly past the limits, where ArcCos would throw.
    if (k > 1) return 0;
    if (k < -1) return static_cast<double>(cPi);
    return static_cast<double>(ArcCos(k));
}

// The normal comes from the first three points alone, so their order decides which side counts as
// lit.
double FaceLightAngle(TRing3S Face, double LX, double LY, double LZ) {
    if (Face.size() < 3) return 0;
    TPoint3D a, b, n;
    a = {double(Face[1].X) - Face[0].X, double(Face[1].Y) - Face[0].Y, double(Face[1].Z) - Face[0].Z};
    b = {double(Face[2].X) - Face[0].X, double(Face[2].Y) - Face[0].Y, double(Face[2].Z) - Face[0].Z};
    Vec3Cross(a, b, n);
    Vec3Unit(n, n);
    return VecAngle3D(LX, LY, LZ, n.X, n.Y, n.Z);
}

// Light running against the normal (angle pi) gives 1; at pi/2 or less the face is turned away and
// gives 0.
double LightFactor(double Angle) {
    double f = static_cast<double>(-CosSnap(Angle));
    return LessEps(f, 0, 1e-4) ? 0 : f;
}

// An unlit channel keeps about 37 percent: 200 * 0.53 * 0.7 gives 74. At F = 1 the gain is 1.071,
// so 255 would reach 273 and is capped.
uint8_t ShadeChannel(double F, uint8_t Channel) {
    auto v = static_cast<long>(std::trunc((F + 0.53) * Channel * 0.7));
    return static_cast<uint8_t>(std::min(v, 255L));
}

TColor ShadeColorOf(TColor Base, double Angle) {
    double f = LightFactor(Angle);
    // Red sits in the low byte and blue in the third; the result is packed in the same order.
    uint8_t r = ShadeChannel(f, Base & 0xFF), g = ShadeChannel(f, (Base >> 8) & 0xFF),
            b = ShadeChannel(f, (Base >> 16) & 0xFF);
    return b * 65536 + g * 256 + r;
}

TColor ShadeColor(TRing3S Face, uint8_t ColorIndex, uint8_t Flags, float LX, float LY, float LZ) {
    TColor base = gEnvColors.at((Flags & 2) ? 7 : ColorIndex);
    return ShadeColorOf(base, FaceLightAngle(Face, LX, LY, LZ));
}
