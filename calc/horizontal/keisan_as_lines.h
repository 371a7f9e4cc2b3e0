#pragma once

// The wall-line phases of the allowable-stress route (通り算定): the lines
// of every storey and direction with their loads, strength and stiffness,
// then the storey shear shared out to them, their checks, the moments they
// hand to the storey below and the anchor-bolt shear of the first storey.

#include <array>
#include <cstdint>

#include "geometry/point_lists.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TKeisanEnv;
class TDataWorkFile;
class TList_SearchWallLine;
class TList_WindMitsu;

// The four building-face shape lists, by face 0..3 (Ｙ(+), Ｘ(-), Ｙ(-), Ｘ(+)).
using TWindMitsuFaces = std::array<const TList_WindMitsu*, 4>;

// Phase ①: the lines of a storey from its two search lists, which it then
// replaces with the ordered lists and their edge lines. Diaphragm is the
// section diaphragm outline of level storey + 1.
void CalcAxisCheck1(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Diaphragm,
                    TList_SearchWallLine& LinesY, TList_SearchWallLine& LinesX, const TWindMitsuFaces& Faces,
                    const TDataWorkFile& Work, TList_KeisanWarning& Warnings, TKeisanMain& Root, const TKeisanEnv& Env);
// Phase ②: distance from the centre of stiffness and second moment.
void CalcWallLineStiffMoments(int32_t Storey, TKeisanMain& Root);
// Phase ③ (storeys top down): torsion correction, Ce, shear, drift, check
// ratio with warnings 51 to 58 and the force carried down.
void CalcWallLineShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                       const TKeisanEnv& Env);
// Phase ④ (storeys top down): the line moment, its receiving lines below
// and the moment arriving from above.
void DistributeWallLineMoments(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root);
// Phase ⑤: anchor-bolt shear of the lines of storey 1 (warnings 59 to 62).
void CheckWallLineAnchorShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root,
                              TList_KeisanWarning& Warnings);

// Demand over capacity: 0 when both are 0, 9999 when only the capacity is.
double CalcCheckRatio(double Demand, double Capacity);
