#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

class BuildingModel;

// Shared pieces of the roof face solver's files.
namespace roofsolver {

using Ring = std::vector<TPoint2D>;

constexpr double cEps = 1e-4;
constexpr double cDirEps = 1e-5;
constexpr double cNear = 100;
constexpr double cCornerLen = 1000;  // 10 mm
constexpr int32_t cMaxPts = 50;
constexpr Byte cKetaEave = kKetaEave, cKetaGable = kKetaGable, cKetaIrimoya = kKetaHipGable,
               cKetaShedRidge = kKetaShedRidge, cKetaFlat = kKetaFlat, cKetaHalfGable = kKetaHalfGable,
               cKetaWall = kKetaWallSide;

bool SameDir(double a, double b);
double Dir(const TPoint2D& a, const TPoint2D& b);
double Dist(const TPoint2D& a, const TPoint2D& b);
// Crossing of the two infinite lines; false when parallel.
bool LineCross(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2, TPoint2D& x);
// Plane height (hundredths) at a plan point in hundredths.
double HeightAt(const TRoofFaceRec& f, const TPoint2D& p);
// The face outline closed (points 0..N, N = point count).
Ring FaceRing(const TRoofFaceRec& f);
void SetFaceRing(TRoofFaceRec& f, const Ring& closed);
Ring Closed(Ring r);
// Plan ring (hundredths) to millimetres with the plane's heights.
std::vector<TPoint3D> To3D(const Ring& closed, double A, double B, double C, double D);
TPoint3D NormalOf(const std::vector<TPoint3D>& closed);
// The eave line of a face: the first with its roof-body and eave-line IDs.
Integer GirderOfFace(const BuildingModel& building, const TRoofFaceRec& f);
// The face creator on a reference outline (closed); returns the faces made.
int32_t AddFace(BuildingModel& building, Integer Keta, const Ring& closed, Byte Sets, Integer RoofBody, Double Height,
                Byte BodyId, Byte Storey, const TRoofFaceRec* Attributes);

}  // namespace roofsolver
