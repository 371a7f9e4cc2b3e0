/*
 * Declares the geometry records and the free functions that work on them, from plain coordinates
 * up to crossings, clipping and matrices. The records are packed groups of doubles, while most
 * functions take loose coordinates and give results through reference parameters. Return codes say
 * whether and where a result applies, so read them before the outputs, which some functions leave
 * unset.
 */
#pragma once

#include <cstdint>

#include "geometry/tolerance.h"
#include "platform/types.h"

// Plain geometry records, stored in files as they stand.
#pragma pack(push, 1)
struct TPoint2D {
    double X = 0, Y = 0;
};
// Serves both as a position and as a vector; the Vec3 functions read it as a vector,
// Mat4TransformPoint as a position that shifts move.
struct TPoint3D {
    double X = 0, Y = 0, Z = 0;
};
struct TSegment2D {
    TPoint2D P1, P2;
};
struct TLine3D {
    TPoint3D P1, P2;
};
struct TBox3D {
    TPoint3D Min, Max;
};
struct TRect2D {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// Points on the plane satisfy X*x + Y*y + Z*z + D = 0. PlaneFromPoints makes (X, Y, Z) a unit
// vector, so the left side is then the signed distance of a point.
struct TPlane3D {
    double X = 0, Y = 0, Z = 0, D = 0;
};
// Stored row by row, element (i, j) at M[i * 4 + j], with the shift in M[12] to M[14]. A new
// matrix is all zeros, not the identity, and would send each point to the origin.
struct TMatrix4 {
    double M[16] = {};
};
#pragma pack(pop)
// A new field, a virtual method or lost packing would change how stored files are read; these
// checks stop the build instead.
static_assert(sizeof(TPoint2D) == 16 && sizeof(TPoint3D) == 24 && sizeof(TSegment2D) == 32);
static_assert(sizeof(TLine3D) == 48 && sizeof(TBox3D) == 48 && sizeof(TRect2D) == 32);
static_assert(sizeof(TPlane3D) == 32 && sizeof(TMatrix4) == 128);

// Setters and conversions
void SetPoint2D(TPoint2D& P, double X, double Y);
void SetPoint3D(TPoint3D& P, double X, double Y, double Z);
void Point3DFrom2D(const TPoint2D& P2, TPoint3D& P3, double Z);
void Point3DAxisPair(const TPoint3D& P, int Axis, TPoint2D& Q);  // ERangeError for Axis > 2
void SetRect2D(TRect2D& R, double X1, double Y1, double X2, double Y2);
void MakeSegment2D(const TPoint2D& P1, const TPoint2D& P2, TSegment2D& S);
void SetLine3D(TLine3D& L, double X1, double Y1, double Z1, double X2, double Y2, double Z2);

bool Point2DEqualEps(const TPoint2D& P, const TPoint2D& Q, Extended Eps);
bool Point3DEqualEps(const TPoint3D& P, const TPoint3D& Q, Extended Eps);

// Angles and distances
double AngleOf(double X1, double Y1, double X2, double Y2);
double AngleBetween(double VX, double VY, double AX, double AY, double BX, double BY);
// The extended worker: an edge seen from a point on it gives exactly pi.
Extended AngleBetweenExt(Extended VX, Extended VY, Extended AX, Extended AY, Extended BX, Extended BY);
bool AngleInArc(double Angle, double Start, double End);
// The sign alone: 1 for a left turn, -1 for a right turn.
int8_t TurnSign(double AX, double AY, double BX, double BY, double CX, double CY);
double Distance2D(double X1, double Y1, double X2, double Y2);
double Distance3D(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
// From P to the segment from point 1 to point 2, the foot of the
// perpendicular kept between the ends; a segment of no length gives the
// distance to its point.
double DistancePointSegment(double X1, double Y1, double X2, double Y2, double PX, double PY);
// The same with the foot (FX, FY) it is taken to.
double DistancePointSegment(double X1, double Y1, double X2, double Y2, double PX, double PY, double& FX,
                            double& FY);
// The same, from P to the segment A-B.
double DistancePointSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B);
// Distance to the endless line, positive on the left, so callers needing a plain distance must
// drop the sign.
double SignedDistancePointLine(double X1, double Y1, double X2, double Y2, double PX, double PY);
// False for a segment without length, with the outputs unset.
bool PointSegmentOffsets(double X1, double Y1, double X2, double Y2, double PX, double PY, double& Side,
                         double& Before, double& After);

// Constructions
void PolarOffset(double Angle, double Dist, double& X, double& Y);
void PolarPoint(double X0, double Y0, double Angle, double Dist, double& X, double& Y);
// The foot on the endless line; use DistancePointSegment with FX and FY for one kept between the
// ends.
void PerpendicularFoot2D(double PX, double PY, double X1, double Y1, double X2, double Y2, double& X, double& Y);
void OffsetSegment2D(double X1, double Y1, double X2, double Y2, double Dist, double& OX1, double& OY1, double& OX2,
                     double& OY2);
void RotateVector2D(double X, double Y, double Angle, double& OX, double& OY);
// Throws EZeroDivide when X1 equals X2, even if Y1 and Y2 are equal as well.
double InterpolateY(double X1, double Y1, double X2, double Y2, double X);
double SegmentZAt(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double QX, double QY);

// Intersections and hit tests. Kind bytes: 255 parallel, else 1 (on segment
// 1-2) + 2 (on segment 3-4).
uint8_t IntersectLines2DExt(Extended& X, Extended& Y, Extended X1, Extended Y1, Extended X2, Extended Y2,
                            Extended X3, Extended Y3, Extended X4, Extended Y4);
// The crossing of the endless lines is given even when the kind is 0, that is, when it lies on
// neither segment.
uint8_t IntersectLines2D(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4);
// 255 also means skew lines here. LenEps limits the gap between the lines along the projection
// axis, AngEps the angle under which projections count as parallel.
uint8_t IntersectLines3D(double& X, double& Y, double& Z, double X1, double Y1, double Z1, double X2, double Y2,
                         double Z2, double X3, double Y3, double Z3, double X4, double Y4, double Z4,
                         Extended LenEps, Extended AngEps);
// These result codes are not the kind bytes above: 0 none, 1 on the line only, 2 on the segment.
uint8_t IntersectLineCircle(int8_t Dir, double& X, double& Y, double X1, double Y1, double X2, double Y2, double CX,
                            double CY, double R);
uint8_t LineMeetsArc(int8_t Dir, double& X, double& Y, double X1, double Y1, double X2, double Y2, double CX,
                     double CY, double R, double Start, double End);
// Expects each Min not above its Max, as does RectsOverlap; neither sorts them.
bool ArcMeetsRect(double CX, double CY, double R, double Start, double End, double MinX, double MinY, double MaxX,
                  double MaxY);
bool RectsOverlap(double MinX1, double MinY1, double MaxX1, double MaxY1, double MinX2, double MinY2, double MaxX2,
                  double MaxY2);
// 0 outside, 1 undetermined, 2 on an edge, 3 inside.
int WindingCode2D(const TPoint2D* Points, int EdgeCount, double PX, double PY);
int ClipOutcode(double X, double Y, double MinX, double MinY, double MaxX, double MaxY);
// The rectangle may be given by any two opposite corners. The clipped ends keep the order of the
// input ends.
bool ClipSegmentToRect(double X1, double Y1, double X2, double Y2, double RX1, double RY1, double RX2, double RY2,
                       double& OX1, double& OY1, double& OX2, double& OY2);
// Not symmetric: rules 1 and 5 measure B against A, so exchanging the segments can change the
// answer.
bool ParallelSegmentsMeet2D(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                            double MaxDist, double Gap, int Rule);

// 3-D vectors, planes, matrices (row vectors: [X Y Z 1] x M)
double Vec3Normalize(double X, double Y, double Z, double& UX, double& UY, double& UZ);
void Vec3Unit(const TPoint3D& V, TPoint3D& U);
void Vec3UnitBetween(const TPoint3D& A, const TPoint3D& B, TPoint3D& U);
void Vec3Negate(const TPoint3D& V, TPoint3D& W);
double Vec3Dot(const TPoint3D& A, const TPoint3D& B);
void Vec3Cross(const TPoint3D& A, const TPoint3D& B, TPoint3D& C);
void PlaneFromPoints(TPlane3D& P, double AX, double AY, double AZ, double BX, double BY, double BZ, double CX,
                     double CY, double CZ);
void Mat4Identity(TMatrix4& M);
void Mat4Translation(TMatrix4& M, double TX, double TY, double TZ);
void Mat4Scaling(TMatrix4& M, double SX, double SY, double SZ);
void Mat4RotationZ(TMatrix4& M, double Angle);
// C = A x B, which moves points by A first and by B second.
void Mat4Multiply(const TMatrix4& A, const TMatrix4& B, TMatrix4& C);
void Mat4TransformPoint(const TPoint3D& P, const TMatrix4& M, TPoint3D& Q);
void Mat4Copy(const TMatrix4& Src, TMatrix4& Dst);
