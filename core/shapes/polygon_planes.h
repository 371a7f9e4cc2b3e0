#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

// Planes of sloping polygons given in internal units, rises along a slope,
// and crossings of 3-D segments and polygons. Tolerance: PolyEps.

void Vec3A_Normalize(double V[3]);
double Vec3A_Dot(const double V[3], const double W[3]);
void Vec3A_Cross(const double V[3], const double W[3], double R[3]);
void Vec3A_NormalOf3(const double P0[3], const double P1[3], const double P2[3], double N[3]);
// Plane A x + B y + C z + D = 0 of points 0..Last; D refers to coordinates
// divided by 100. All zero without three usable points.
void Poly_PlaneCoef(int32_t Last, const double* X, const double* Y, const double* Z, double& A, double& B, double& C,
                    double& D);
// Points 0..Last; Out must hold Last + 1 values (ERangeError otherwise).
void Pts_RiseAlongDirection(const TPoint2D& A, const TPoint2D& B, double Angle, double Mul, double Div, int32_t Last,
                            const std::vector<TPoint2D>& Pts, std::vector<double>& Out);
uint8_t Seg_CrossPlane(const TPoint3D& P0, const TPoint3D& P1, int32_t N, const TPoint3D* Poly, const TPoint3D& Normal,
                       double A, double B, double C, double D, bool InPlane, TPoint3D& X, double& T);
int Poly_PointInside3D(const TPoint3D& P, int32_t N, const TPoint3D* Poly, const TPoint3D& Normal);
// Points where two planar polygons cut each other, in the order of A's
// outline; Points grows as needed.
int32_t Poly_CrossPoints3D(int32_t NA, const TPoint3D* PolyA, const TPoint3D& NormalA, double A1, double B1, double C1,
                           double D1, bool InPlaneA, int32_t NB, const TPoint3D* PolyB, const TPoint3D& NormalB,
                           double A2, double B2, double C2, double D2, bool InPlaneB, std::vector<TPoint3D>& Points);
