#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/types.h"

// Single-precision points of the perspective scene and the small geometric
// toolkit shared by the scene builders, the camera, the clipping and the
// render modes. Every routine keeps its own fixed tolerances.

struct TPoint3S {
    float X = 0, Y = 0, Z = 0;
};
struct TBox3S {
    float MinX = 0, MinY = 0, MinZ = 0, MaxX = 0, MaxY = 0, MaxZ = 0;
};

// A face ring: N corners and N + 1 points, the last repeating the first.
using TRing3S = std::span<const TPoint3S>;

// Raises "ArcCosの引き数は-1<X<1:" + X outside -1 .. 1.
Extended ArcCos(Extended X);
void Pt3S_Set(TPoint3S& P, float X, float Y, float Z);
void Pt3S_ToVec3D(const TPoint3S& P, TPoint3D& V);
// Direction of (X1, Y1) -> (X2, Y2) in [0, 2pi); a zero vector gives pi/2.
double DirAngle2D(float X1, float Y1, float X2, float Y2);
// Signed angle at P from the direction to B to the direction to A, in (-pi, pi].
double AngleAt2D(const TPoint3S& P, const TPoint3S& A, const TPoint3S& B);
// Angle at P0 from P1 to P2 about the normal N, 0 .. 2pi; 2pi for a
// degenerate vertex (silently: it is asked while painting).
double cadAngleVPD3(const TPoint3S& P0, const TPoint3S& P1, const TPoint3S& P2, const TPoint3D& N);
float Dist3S(const TPoint3S& A, const TPoint3S& B);
float Dist2S(float X1, float Y1, float X2, float Y2);
void PolarPointS(float& X, float& Y, float CX, float CY, double R, double A);
void RotatePoint2D(float& X, float& Y, float PX, float PY, float CX, float CY, double A);
void RotateVec2D(float& X, float& Y, float VX, float VY, double A);
// Double-precision twin for the builders, which compute before rounding.
void RotateVec2DD(double& X, double& Y, double VX, double VY, double A);
bool InsideConvexFace2D(TRing3S Face, float X, float Y);
// 0 outside, 1 undetermined, 2 on an edge, 3 inside.
uint8_t PointInRing2D(const TPoint3S& P, TRing3S Pts, int N);
// -1 parallel; else bit 0 within segment A, bit 1 within segment B.
int8_t LineCross2D(float& X, float& Y, float A1X, float A1Y, float A2X, float A2Y, float B1X, float B1Y, float B2X,
                   float B2Y);
void PlaneOf3Points(const TPoint3S& P0, const TPoint3S& P1, const TPoint3S& P2, TPlane3D& Plane);
// Raises "ポリゴンの点数が不正" on an empty ring.
void FaceBounds(TRing3S Face, TBox3S& Box);
bool SegmentPlaneCross(const TPoint3S& A, const TPoint3S& B, const TPoint3S& P0, double NX, double NY, double NZ,
                       TPoint3S& Q);
bool WithinSegmentSpan(const TPoint3S& P, const TPoint3S& A, const TPoint3S& B);
double VecAngle3D(double AX, double AY, double AZ, double BX, double BY, double BZ);
double FaceLightAngle(TRing3S Face, double LX, double LY, double LZ);
double LightFactor(double Angle);
// One channel of a shaded colour for the light factor f.
uint8_t ShadeChannel(double F, uint8_t Channel);
TColor ShadeColorOf(TColor Base, double Angle);
// The face's colour: the selection colour when bit value 2 of Flags is set.
TColor ShadeColor(TRing3S Face, uint8_t ColorIndex, uint8_t Flags, float LX, float LY, float LZ);
