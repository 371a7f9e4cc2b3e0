#pragma once

// Plan-geometry and naming helpers of the calculation phases: grid-axis
// names of positions, the grid frame, rectangle and polygon overlaps, the
// elevation outline of a wall and the member kinds the report draws.

#include <cstdint>
#include <string>
#include <vector>

// RunsAlongAxis, asked with the plan tests here.
#include "core/shapes/plan_segment_tests.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanEnv;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;

// False for members flagged out of the calculation (bit 27) and for the
// member kinds the report's stress diagrams are set to leave out.
bool IsMemberKindInCalc(uint32_t Flags, uint8_t Kind, const TKeisanEnv& Env);

// The 番付 name of a coordinate (mm) along X, or along Y with the flag.
void GridAxisName(const BuildingModel& Building, uint8_t YAxis, std::string& Text, double Coordinate);
// "a～b" of the two edges of a band, b first when reversed.
void GridRangeName(const BuildingModel& Building, uint8_t YAxis, uint8_t Reversed, std::string& Text, double Centre,
                   double Width);
// Side 0..3 of the frame of the first and last grid axes; false for
// another side.
bool GridFrameSide(const BuildingModel& Building, int Side, TSegment2D& Segment);
// The reference line of side 0..3 (Ｙ(+), Ｘ(-), Ｙ(-), Ｘ(+)) on the frame of
// the first and last grid axes, counter-clockwise round the building as the
// elevations run, and its angle; unbounded along an axis table that is
// empty. False for another side.
bool DirectionReferenceLine(const BuildingModel& Building, int Direction, TSegment2D& Line, double& Angle);
// The closed, counter-clockwise rectangle of a mat foundation (1-based).
void BuildRectOutline(const BuildingModel& Building, int32_t Index, TList_Point3D& Outline);

// Overlap of two closed outlines given with their high index: axis-parallel
// rectangles by their boxes (touching is no overlap), anything else by the
// area of the common part (above 1 mm²).
bool RectOrPolygonOverlap(const TPoint2D* A, int HighA, const TPoint2D* B, int HighB);
bool PolygonOverlapArea(const TPoint2D* A, int HighA, const TPoint2D* B, int HighB);

// Whether the plan part where outline B lies between the plane of outline A
// and that plane raised by Offset meets both outlines (at least 0.25
// squared internal units); Faces keeps that common part.
bool PlaneStripOverlap(const TList_Point3D& A, const TList_Point3D& B, TList_Face3D& Faces, double Offset);

// Wall i in the vertical plane of the line S→E: points (along, height, 0)
// in internal units; empty when S and E coincide.
void WallElevationOutline(const BuildingModel& Building, int32_t I, const TPoint2D& S, const TPoint2D& E,
                          TList_Point3D& Outline);

// The centroid of a closed outline (internal units); Point stays as it was
// when the outline has no area.
void OutlineCentroid(const TList_Point3D& Outline, TPoint2D& Point);
// Plan overlap of two closed outlines, their closing points left out.
bool PlanPolygonsOverlap(const TList_Point3D& A, const TList_Point3D& B);
// Of the feet of Points on the line S-E, the one farthest before S and the
// one farthest past E (each left as it was without a candidate). More than
// 51 points raise the range error.
void FeetBeyondLineEnds(const TPoint2D& S, const TPoint2D& E, const std::vector<TPoint2D>& Points,
                        TPoint2D& Before, TPoint2D& Past);
// An outside corner (出隅) column of a counter-clockwise outline.
bool IsCornerColumn(const BuildingModel& Building, const TBuzaiInfoRec& Column, const TList_Point3D& Outline,
                    const TKeisanEnv& Env);
