#pragma once

// ケラバ横垂木: rafters laid along an axis across a face, one plan step
// apart, the step being the pitch along the slope seen in plan.

#include "geometry/vector_math.h"
#include "platform/types.h"
#include "roof/placement/roof_grid_layout.h"

class BuildingModel;

// Said for a pitch or a slope run of 0 or less (the step would never move).
constexpr const char* cBargeRafterPitchMessage = "ピッチまたは勾配が0以下のため配置できません。";
// Said when both bounding lines were taken from one edge or rafter.
constexpr const char* cBargeRafterRangeMessage =
    "割付範囲１と割付範囲２が同じ線のため配置できません。別の辺か垂木を指示して下さい。";
// Said when no position between the bounds lies within the face.
constexpr const char* cBargeRafterNoneMessage = "割付範囲の屋根面内に配置できる横垂木がありません。";

// The segment at position C: with AlongY from (C, A.y) to (C, B.y), else
// from (A.x, C) to (B.x, C).
void BargeCrossRafterLine(bool AlongY, const TPoint2D& A, const TPoint2D& B, double C, TPoint2D& P1, TPoint2D& P2);

// The plan step of a pitch along a slope Rise / Run; 0 when it cannot be
// formed.
double BargeRafterPlanPitch(double Pitch, double Rise, double Run);

// Rafters between A and B at positions from Reference down to the face's
// extent (less half the rafter width), then from Reference + step up.
// True when one was placed; else a message says why.
bool PlaceBargeCrossRafters(BuildingModel& building, bool AlongY, const TPoint2D& Reference, const TPoint2D& A,
                            const TPoint2D& B, Integer FaceIndex, Integer EaveIndex, double Pitch,
                            const TRoofGridSection& Section);
