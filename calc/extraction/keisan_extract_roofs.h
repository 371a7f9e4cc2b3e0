#pragma once

// Roof faces and eave ceilings into calculation records, with the rafter
// check of each roof face.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

struct TCalcRun;

// Roof-face index i (1-based); faces of kind 1 only.
void ExtractRoofFace(int32_t I, TCalcRun& Run);
// False after warning 100 or 101.
bool CheckRafters(int32_t I, TCalcRun& Run);
// Wind on the eaves, the upper end, the rafter joints and the roofing of
// face i, after the wind phase; StoreyOutline is the closed horizontal-
// diaphragm outline of the face's storey.
void CheckRoofWind(int32_t I, TCalcRun& Run, const std::vector<TPoint2D>& StoreyOutline);
// The largest overhang of the face beyond the storey outline across the
// storey edges of direction Theta, internal units (eaves: A; the upper end
// of a shed roof: B, measured square to the edge).
double EaveOverhangA(const std::vector<TPoint2D>& StoreyOutline, const std::vector<TPoint2D>& FaceOutline,
                     double Theta);
double UpperEndOverhangB(const std::vector<TPoint2D>& StoreyOutline, const std::vector<TPoint2D>& FaceOutline,
                         double Theta);
// Soffit position i (0-based) of the model's soffit list.
void ExtractEaveCeiling(int32_t I, TCalcRun& Run);
// The largest rafter span in plan, internal units; 0 without the framing
// face or the roof body.
double CalcRafterSpan(int32_t I, const TCalcRun& Run);
