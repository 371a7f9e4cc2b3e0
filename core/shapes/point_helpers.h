/*
 * Declares the shared plan geometry helpers, from near tests and distances through angles and
 * offsets to segment relations and the mapping between drawing and pixels. Points and segments
 * pass by value or constant reference, angles are in radians, and the small constructors are
 * inline. Several names differ only in whether limits are inclusive or results rounded, so the
 * right variant has to be chosen with care.
 */
#pragma once

#include <cstdint>

#include "geometry/vector_math.h"

// Plan point and segment routines in internal units (hundredths of a mm).

constexpr double NearDist = 100.0;  // the pick distance, 1 mm

// Strict: points exactly NearDist apart are not near here, but they are for Pt_IsNear.
bool Pt_Near(const TPoint2D& A, const TPoint2D& B);
bool Pt_IsNear(const TPoint2D& A, const TPoint2D& B);
bool Pt_Within1(const TPoint2D& A, const TPoint2D& B);
bool Pt_InBoxNear(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B);
bool Pt_InSegmentBox(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B);
inline TPoint2D MakePoint2D(double X, double Y) { return {X, Y}; }
inline TPoint3D MakePoint3D(double X, double Y, double Z) { return {X, Y, Z}; }
inline TPoint2D Pt_Copy(const TPoint2D& P) { return P; }
inline TPoint2D Point2DOf(const TPoint2D& P) { return P; }
// Drops the height and keeps the plan position.
inline TPoint2D Point2DOf3D(const TPoint3D& P) { return {P.X, P.Y}; }
inline TPoint2D Pt_Mid(const TPoint2D& A, const TPoint2D& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }
inline TSegment2D Seg_FromPoints(const TPoint2D& A, const TPoint2D& B) { return {A, B}; }
void Poly_Extent(const TPoint2D* Points, int32_t N, TPoint2D& Min, TPoint2D& Max);

double Pt_Dist(double X1, double Y1, double X2, double Y2);
// Gives the same plain distance as Pt_Dist; it is not the squared distance.
double Pt_Dist2(double X1, double Y1, double X2, double Y2);
// Takes the two differences, not two points. The result is whole although the type is double.
double Pt_DistRound(double DX, double DY);
int32_t Pt_Dist100Round(double X1, double Y1, double X2, double Y2);
double Pt3_Dist(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
double Pt3_DistRound(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
// DistancePointSegment (vector_math.h) with the foot it is taken to.
double Pt_SegDistFoot(double AX, double AY, double BX, double BY, double PX, double PY, double& FX, double& FY);
double Pt_LineDistRound(double AX, double AY, double BX, double BY, double PX, double PY);
double Pt_SignedLineDist(double AX, double AY, double BX, double BY, double PX, double PY);
double Pt_LineFootDist(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, TPoint2D& Foot);
double Pt_RectBorderDist(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& P);
bool Pt_LineRelPos(double AX, double AY, double BX, double BY, double PX, double PY, double& Side, double& Before,
                   double& After);

double Pt_Angle(double X1, double Y1, double X2, double Y2);  // [0, 2 pi)
void Pt3_Angles(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double& Plan, double& Elevation);
// V is the vertex; the angle is counted from the direction V-A to V-B, so the order of A and B
// sets its sign.
double Pt_AngleBetween(double VX, double VY, double AX, double AY, double BX, double BY);
double Pt_AngleBetween2Pi(double VX, double VY, double AX, double AY, double BX, double BY);
int8_t Pt_Side(double AX, double AY, double BX, double BY, double PX, double PY);
// Run must not be zero, or EZeroDivide is thrown.
double PitchAngle(uint8_t Mode, double Rise, double Run);
double NormAnglePi(double A);
double FoldAngle45(double A);
double FoldAngle90(double A);
TPoint2D Pt_Polar(const TPoint2D& P, double Angle, double Len);
TPoint3D Pt3_Polar(const TPoint3D& P, double Azimuth, double Elevation, double Len);
TPoint2D Pt_Rotate(const TPoint2D& P, double Angle);
TPoint2D Pt_RotateAbout(const TPoint2D& P, const TPoint2D& Centre, double Angle);
TSegment2D Seg_OffsetByAngle(const TSegment2D& S, double Angle, double Len);
// Len comes before Angle here, the reverse of Seg_OffsetByAngle, and both convert silently if
// swapped.
TSegment2D Seg_OffsetByAngleRound(const TSegment2D& S, int32_t Len, double Angle);
TLine3D Seg3_OffsetByAnglesRound(const TLine3D& L, int32_t Len, double Azimuth, double Elevation);
TSegment2D Seg_OffsetRel(const TPoint2D& A, const TPoint2D& B, double RelAngle, double Len);

// True for a segment running toward -X or -Y: its direction strictly within
// (135 deg, 315 deg), compared with 1e-7.
bool IsBackwardDirection(double X1, double Y1, double X2, double Y2);

TPoint2D Pt_ProjectOnLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);
// Gives the height at P's foot on the plan line through the two points, extrapolating beyond the
// ends.
double InterpolateAlongSegment(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double PX, double PY);

// Tol is in radians, and 0 selects the default AngleEps.
bool Seg_IsParallel(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Tol);
bool Seg_Overlap(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2);
bool Rect_Overlap(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2);
// C1 and C2 are opposite corners in any order. Q1 and Q2 are written only when the result is true.
bool Seg_Clip(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& P1, const TPoint2D& P2, TPoint2D& Q1,
              TPoint2D& Q2);
bool Pt_OnSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B);
// Rule selects the test along AB: 0 overlapping or at most Gap apart, 1 CD within AB, 2 equal
// lengths with midpoints closer than MaxDist, 3 end to end, 4 overlapping by more than Gap, 5 the
// middle of CD within AB. Another value gives false.
bool Seg_Relation(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, double MaxDist,
                  double Gap, int Rule);
bool Seg_RelationNoGap(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, double MaxDist,
                       int Rule);
bool Seg_MergeCollinear(TPoint2D& A1, TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Gap);
bool Seg_MergeCollinearRec(TSegment2D& A, const TSegment2D& B);

// Size of the pixel surface; a zero side makes the scalings that divide by it throw.
struct TPixelSize {
    int32_t Width, Height;
};
int32_t ScaleToRangeX(const TRect2D& Box, const TPixelSize& Size, double X);
int32_t ScaleToRangeY(const TRect2D& Box, const TPixelSize& Size, double Y);
// Uses the X scale for lengths in either direction, so it fits heights only if both axes share one
// scale.
int32_t ScaleLenToRange(const TRect2D& Box, const TPixelSize& Size, double L);
// Reverses ScaleToRangeX up to rounding, since both directions round to whole values.
double ScaleFromRangeX(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size);
double ScaleFromRangeY(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size);
double ScaleLenFromRange(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size);
