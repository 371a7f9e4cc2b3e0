/*
 * Declares the shared geometry calls and holds the small index and limit helpers inline. Outline
 * arrays come in two forms. The point-in-polygon tests, PolygonTurnSignAbout and
 * PolygonPlaneNormal expect a closed outline: the count is the number of edges, and the element at
 * that index is read too and should repeat the first point. PolygonTurnSign, PolygonArea and
 * FanArea3D read only the elements below the count.
 */
#pragma once

#include <cstdint>

#include "geometry/vector_math.h"

// Stateless routines on points, segments, boxes and polygons shared by the
// lists. Point-in-polygon codes: 0 outside, 1 undetermined, 2 on the
// boundary, 3 inside. Orientation: +1 counter-clockwise, -1 clockwise, 0.

inline int NextIndexCyclic(int I, int Low, int High) { return I >= High ? Low : I + 1; }
// Both bounds are inclusive: within 0 to 3, the index before 0 is 3.
inline int PrevIndexCyclic(int I, int Low, int High) { return Low >= I ? High : I - 1; }
// A NaN in X compares false and leaves V as it was.
inline void KeepMin(double& V, double X) {
    if (X < V) V = X;
}
inline void KeepMax(double& V, double X) {
    if (X > V) V = X;
}

// The axes are compared separately, so the tolerance covers a square around the point rather than
// a circle.
template <class PA, class PB>
bool Point2DSameEps(const PA& A, const PB& B, Extended Eps) {
    return EqualEps(A.X, B.X, Eps) && EqualEps(A.Y, B.Y, Eps);
}

// Directions are in radians from -pi to pi, measured from the X axis; coincident points give 0.
double Line2DDirection(const TSegment2D& S);
double Line3DDirection(const TLine3D& L);
double PointDirection(const TPoint3D& A, const TPoint3D& B);
double PointDirection(const TPoint2D& A, const TPoint2D& B);
double Line3DPlanLength(const TLine3D& L);
double PointPlanDistance(const TPoint3D& A, const TPoint3D& B);
double ProjectOnDirection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& Q);
bool PointInBoxInclusive(double X, double Y, double X1, double Y1, double X2, double Y2);
double SignedAngleAround(const TPoint3D& N, const TPoint3D& V, const TPoint3D& A, const TPoint3D& B);
Extended SignedAngleAroundExt(const TPoint3D& N, const TPoint3D& V, const TPoint3D& A, const TPoint3D& B);
double DistancePointSegment3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q, bool Infinite);
double SignedDistancePointLine3D(const TPoint3D& N, const TPoint3D& A, const TPoint3D& B, const TPoint3D& Q);

void Box2DInit(TRect2D& R);
void Box3DInit(TBox3D& B);
// Widens the present limits of B, so a fresh box needs Box3DInit first.
void Box3DExtend(TBox3D& B, const TPoint3D* Points, int N);

int WindingCode3D(const TPoint3D& P, const TPoint3D& N, const TPoint3D* Points, int EdgeCount);
int PointInPolygonXY(const TPoint3D* Points, int High, double X, double Y);
// Code 1 here means that the point matches a vertex within GeomEps.
int PointInPolygon2D(const TPoint2D* Points, int N, double X, double Y);
bool CrossingTest2D(const TPoint2D* Points, int N, double X, double Y);
// Q is projected together with the outline; its distance from the plane is not tested.
bool CrossingTestOnPlane(const TPoint3D& Q, const TPoint3D& Normal, const TPoint3D* Points, int N);

// 0 on the line, 1 left (h <= l), 255 right.
uint8_t PointSideOfLine(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C);
// Gap is the tolerance along the segments and MaxDist the largest offset across them. A Rule
// outside 0 to 5 gives false.
bool ParallelSegmentsMeet(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1, const TPoint3D& Q2, int Rule,
                          bool AllowOpposite, double Gap, double MaxDist);
bool ParallelSegmentsMeet2DPts(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                               int Rule, double Gap, double MaxDist);
// R1 and R2 are written only when the result is true.
bool MergeCollinearSegments(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1, const TPoint3D& Q2,
                            TPoint3D& R1, TPoint3D& R2, bool AllowOpposite, double Gap, double MaxDist);

uint8_t IntersectSegments2D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4, double& X,
                            double& Y);
uint8_t IntersectSegment2DRecs(const TSegment2D& S1, const TSegment2D& S2, TPoint2D& X);
uint8_t IntersectLineRecs2D(const TLine3D& L1, const TLine3D& L2, double& X, double& Y);
uint8_t IntersectSegments3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                            Extended LenEps, Extended AngEps, TPoint3D& X);
uint8_t SegmentPlaneIntersect(const TPoint3D& P, const TPoint3D& Q, const TPoint3D& O, const TPoint3D& N,
                              TPoint3D& X);
// On false X is unchanged, but Dir may have been overwritten.
bool PlanePlaneIntersect(const TPoint3D& P1, const TPoint3D& N1, const TPoint3D& P2, TPoint3D& Dir, TPoint3D& X,
                         const TPoint3D& N2);
bool PlanesIntersection(const TPlane3D& Plane1, const TPlane3D& Plane2, TPoint3D& X, TPoint3D& Dir);

int PolygonTurnSign(const TPoint3D* Points, int High);
int PolygonTurnSignAbout(const TPoint3D& N, const TPoint3D* Points, int Count);
void PolygonPlaneNormal(const TPoint3D* Points, int Count, TPlane3D& Plane);
// The area in plan, without sign; heights are ignored.
double PolygonArea(int Count, const TPoint3D* Points);
double PolygonArea(int Count, const TPoint2D* Points);
// The outline should be flat with N along its normal, or the signs of the triangles lose their
// meaning.
double FanArea3D(const TPoint3D& N, int Count, const TPoint3D* Points);
