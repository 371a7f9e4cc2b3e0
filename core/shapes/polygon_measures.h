#pragma once

#include <cstdint>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"

// Polygon measures in internal units (hundredths of a mm; areas in mm2 or
// m2), label points, overlap, hatching and two outline symbols.

double RoundTo4Dec(double X);
// N points with the closing one; positive when counter-clockwise.
double Poly_AreaInner100(int32_t N, const TPoint2D* Pts);
void Poly_CentroidInner100(int32_t N, const TPoint2D* Pts, TPoint2D& C);  // unchanged for area 0
double Poly_AreaList(const TList_Point2D& List);
void Poly_CentroidList(const TList_Point2D& List, TPoint2D& C);
double Poly_AreaM2(int32_t N, const TPoint2D* Pts);
// N distinct points.
int8_t Poly_Orientation(const TPoint2D* Pts, int32_t N);
// Closed rings with their point counts; 255 when they overlap with area.
uint8_t Poly_Overlap(const TPoint2D* A, int32_t CountA, const TPoint2D* B, int32_t CountB);
bool Seg_CrossRect(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C1, const TPoint2D& C2);
// Crossings of the segment's line with a closed ring, ordered along it.
void Seg_PolyCrossings(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Pts, int32_t N, std::vector<TPoint2D>& Out);
// N distinct points, any number of them.
TPoint2D Poly_LabelPoint(int32_t N, const TPoint2D* Pts, double MinEdge);
TPoint2D Poly_LabelPoint3D(int32_t N, const TPoint3D* Pts, double MinEdge);
void Ring_RotateStart(int32_t Start, int32_t N, TPoint2D* Pts);
// Flags bit k-1 selects run k (1..12); Pts holds 5 points (closed).
int32_t BuildEdgeRuns(uint32_t Flags, const TPoint2D* Pts, double Offset, TSegment2D* Out, int32_t Capacity);
void HatchPolygon(int32_t N, const TPoint2D* Pts, int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing,
                  const TPoint2D& Ref, double Angle, TList_Line3D& Out);
void HatchFaces(const TList_Face3D& Faces, int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing,
                const TPoint2D& Ref, double Angle, TList_Line3D& Out);
void HatchCircle(int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing, const TPoint2D& Ref, double Angle,
                 const TPoint2D& Centre, double Radius, TList_Line3D& Out);

#pragma pack(push, 1)
struct TArcRecord {
    double Radius;
    double StartAngle, EndAngle;  // tenths of a degree
    TPoint2D Centre;
};
#pragma pack(pop)
static_assert(sizeof(TArcRecord) == 40);

int32_t BuildArcSymbol(const TPoint2D& P, double Angle, double Size, TArcRecord* Arcs, int32_t Capacity);
void Point3DList_FromArrays(const TPoint2D* Pts, int32_t N, TList_Point3D* List, const int32_t* Tags);
void Point3DList_FromArray(const TPoint2D* Pts, int32_t N, TList_Point3D* List);
