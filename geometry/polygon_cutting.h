#pragma once

#include <cstdint>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"

// Region questions answered with the face, point and segment lists.

// Overlap in plan of two face sets (a point is inside a set when it lies in an
// odd number of its faces); TouchCounts makes touching regions overlap.
bool FaceSetsOverlap(const TList_Face3D& A, const TList_Face3D& B, bool TouchCounts);
bool PolygonsOverlap(const TList_Point3D& A, const TList_Point3D& B, bool TouchCounts);
// Pieces of A-B inside (or outside) Poly into Result; whether any was found.
bool ClipLineToPolygon(const TPoint3D& A, const TPoint3D& B, const TList_Point3D& Poly, bool Inside, bool WithBoundary,
                       TList_Line3D& Result);
// Cuts every face by the infinite plan line A-B; Src and Dst may be one list.
void CutFacesByLine(const TList_Face3D& Src, const TPoint3D& A, const TPoint3D& B, int32_t TagAlong,
                    int32_t TagAgainst, TList_Face3D& Dst);
void CutPolygonByLine(const TList_Point3D& Poly, const TPoint3D& A, const TPoint3D& B, int32_t TagAlong,
                      int32_t TagAgainst, TList_Face3D& Dst);
// Clean faces of the wanted orientation (+1 outer, -1 holes) from an outline
// that may cross itself; whether any face remains.
bool PolygonToFaceList(int WantSign, const TList_Point3D& Poly, TList_Face3D& Faces);
void PolygonLabelPoint(const TList_Point3D& Poly, TPoint2D& C);
// One closed ring found in a set of segments (used by CutFacesByLine).
bool ChainSegmentsToRing(const TLine3D* Segs, int32_t Count, TList_Point3D& Ring);

void PolygonBoxCenter(const TList_Point3D& Poly, TPoint2D& C);
int PointInFaceList(const TList_Face3D& Faces, double X, double Y);
bool SegmentCrossesPolygon(const TPoint3D& S1, const TPoint3D& S2, const TList_Point3D& Poly);
