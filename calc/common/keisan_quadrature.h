#pragma once

// The area quadrature of the calculation: floor outlines and elevation
// bands cut into rectangles and right triangles (the tables the report
// shows), and the wind density rows of one side of the building.

#include <array>
#include <cstdint>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"

class BuildingModel;
class TList_FlplWHData;
class TList_SearchWallLine;
class TList_WindMitsu;

// The wall-line search results of storeys 0..5.
using TCalcWallLineSets = std::array<TList_SearchWallLine, 6>;

// Cuts the outline at the vertical, then at the horizontal lines through
// its corners that cross at most one of its edges; the pieces, counter-
// clockwise, into Cells (cleared first).
void SplitIntoQuadratureCells(const TList_Point3D& Outline, TList_Face3D& Cells);
// 0 rectangle; 1..4 a right triangle whose sloped edge starts at the
// corner (min x, min y), (max x, min y), (min x, max y), (max x, max y).
// X and Y get that corner, or the minimum corner for code 0.
uint8_t CellShapeCode(const TList_Point3D& Cell, double& X, double& Y);

// The cells of a floor outline (internal units) with corners in mm and
// extents in m.
void BuildFloorQuadrature(int32_t RoundingMode, const TList_Point3D& Outline, TList_FlplWHData& Cells);
// The cells of an elevation band of direction 0 (X) or 1 (Y), unfolded
// onto the side's reference line; the sum of the cell areas (m²).
double BuildElevationQuadrature(const BuildingModel& Building, uint8_t Direction, int32_t RoundingMode,
                                const TList_Face3D& Band, TList_FlplWHData& Cells);
// The wind density rows of direction 0..3 (Ｙ(+), Ｘ(-), Ｙ(-), Ｘ(+)) from
// the side's elevation, cut at the wall lines: lines of constant X (First)
// for 0 and 2, of constant Y (Second) for 1 and 3.
void BuildDirectionWindRows(const BuildingModel& Building, uint8_t Direction, const TList_Face3D& Elevation,
                            const TCalcWallLineSets& First, const TCalcWallLineSets& Second, TList_WindMitsu& Rows);
