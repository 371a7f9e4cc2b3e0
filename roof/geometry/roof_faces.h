#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

class BuildingModel;

// Roof faces of an eave line in their three face sets (0 the reference plane
// through the eave line, 1 the roof thickness above, 2 the thickness below),
// the plan outline of a roof body from its eave lines or from its faces, and
// the plane of a face outline. Plan points are in hundredths of a millimetre,
// planes in millimetres (PlaneHeightAt gives hundredths again).

// A x + B y + C z + D = 0, (A, B, C) of unit length; all 0 when degenerate.
struct TRoofPlane {
    Double A = 0, B = 0, C = 0, D = 0;
};

// The values of a roof body as its append takes them (hundredths of a mm;
// the slope scaled by 100).
struct TRoofBodyValues {
    Double TopThickness = 0, BottomThickness = 0;
    Double EaveOverhang = 0, GableOverhang = 0, RidgeOverhang = 0;
    Double SlopeNum = 0, SlopeDen = 0;
};

// The closed plan outline of the roof body of eave line KetaIndex (1-based):
// its eave lines moved out by their overhangs and joined at the corners.
// Out receives the corners and a copy of the first after the last (at most
// 50 corners are written); returns the number of corners.
int32_t RoofBodyOutlineFromEaves(const BuildingModel& building, Integer KetaIndex, Byte EaveEndShape,
                                 std::vector<TPoint2D>& Out, const TRoofBodyValues& Values);

// The values of a stored roof body.
TRoofBodyValues RoofBodyValuesOf(const TRoofBodyRec& Body);
// The outline of roof body Body again from its eave chain, starting at eave
// line Keta; a chain of fewer than three corners leaves it as it is.
void RebuildBodyOutline(BuildingModel& building, Integer Keta, Integer Body);

// Appends the roof body of eave line KetaIndex: the settings of Values
// (storey, shapes, thicknesses, overhangs, slope, height), the line's
// roof-body ID and first end, and the outline built from its eave lines.
// Returns the new index.
int32_t AddRoofBody(BuildingModel& building, Integer KetaIndex, const TRoofBodyRec& Values, const std::string& Name);
// A roof body is named this and its ID, whichever command made it.
constexpr const char* cRoofBodyNamePrefix = "屋根本体";

// Face set bits of MakeEaveLineFaces.
constexpr Byte cFaceSet0 = 1, cFaceSet1 = 2, cFaceSet2 = 4, cAllFaceSets = 7;

// Appends one face per chosen face set (Sets: bit 1 set 0, 2 set 1, 4 set 2)
// for eave line KetaIndex, all with one new face number. Outline holds Count
// corners of the face set OutlineSet. Thicknesses and RefHeight are in
// hundredths; Attributes (may be null) gives the face attributes from
// FinishLoadCode to PurlinPitch. An eave line that is not flat but whose
// run is 0 gets no face. Returns the number of faces appended.
int32_t MakeEaveLineFaces(BuildingModel& building, Integer KetaIndex, std::span<const TPoint2D> Outline, int32_t Count,
                          Byte OutlineSet, Byte Sets, Double TopThickness, Double BottomThickness, Double RefHeight,
                          Byte Storey, Byte RoofBodyId, const TRoofFaceRec* Attributes);

// The outline of face set Set from the reference outline Ring (Count corners,
// closed; both in and out) and that face set's plane. Offset is the square
// thickness divided by the slope length L (millimetres, signed).
TRoofPlane FaceSetOutline(const BuildingModel& building, Byte Set, Integer KetaIndex, std::vector<TPoint2D>& Ring,
                          int32_t& Count, Double Offset, Double RefHeight);

// The plane through points 0..Last of three coordinate arrays (millimetres).
TRoofPlane PlaneFromOutline(int32_t Last, std::span<const Double> X, std::span<const Double> Y,
                            std::span<const Double> Z);

// Drops repeated points and turns the ring so that it starts at its eave
// edge (the first of the edges running with the eave line in its sense).
void StartOutlineAtEaveEdge(const BuildingModel& building, Integer KetaIndex, int32_t& Count,
                            std::vector<TPoint2D>& Ring);

// The roof body's outline becomes the union of its faces of face set 1.
void UnionRoofBodyOutline(BuildingModel& building, Integer BodyIndex);
