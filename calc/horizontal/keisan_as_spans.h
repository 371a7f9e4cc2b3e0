#pragma once

// The span phases of the allowable-stress route (区間算定): the strips of
// the horizontal diaphragm between neighbouring wall lines with what loads
// them and what they can carry, then their shears, checks and the moments
// corrected by the storey's torsion share.

#include <cstdint>
#include <vector>

#include "calc/horizontal/keisan_as_lines.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"

// Phase ①: one span between every two neighbouring lines of the ordered
// search lists that the first wall-line phase left. Braces are the
// horizontal-brace region outlines of level storey + 1 (tags the region
// numbers); Diaphragm the section diaphragm outline of that level.
void CalcZoneCheck1(const BuildingModel& Building, int32_t Storey, const TList_SearchWallLine& LinesY,
                    const TList_SearchWallLine& LinesX, const TList_Face3D& Braces, const TList_Point3D& Diaphragm,
                    const TWindMitsuFaces& Faces, const TDataWorkFile& Work, TList_KeisanWarning& Warnings,
                    TKeisanMain& Root, const TKeisanEnv& Env);
// Phase ②: correction bases of both ends.
void CalcSpanCorrBases(int32_t Storey, TKeisanMain& Root);
// Phase ③: torsion correction, force W and the shears at both ends and the
// centre with their checks (warnings 63 to 70, one per span and load).
void CalcSpanShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                   const TKeisanEnv& Env);
// Phase ④: the shear integrated over each span.
void CalcSpanShearDistrib(int32_t Storey, TKeisanMain& Root);
// Phase ⑤: shears less the storey's ΔQ and the diaphragm moments at both ends.
void CalcSpanCorrectedMoments(int32_t Storey, TKeisanMain& Root);
