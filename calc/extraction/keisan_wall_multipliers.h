#pragma once

// The multipliers of the calculation walls: neighbour corrections of the
// face strength kinds, the wall multipliers of the three rules, the
// per-direction and per-sense multipliers, quantities, capacities and
// shear angles, and the capacities reduced for walls on beams.

#include <cstdint>

#include "geometry/box_grid.h"
#include "platform/types.h"

class BuildingModel;
struct TCalcRun;
class TKeisanWall;

void SetWallMultipliers(TCalcRun& Run);
void SetWallEffCapacities(int32_t I, TCalcRun& Run);

double FaceEffMultiplier(int32_t PanelClass, uint8_t StrengthKind, double ClearHeight, double EffHeight,
                         double NailFactor, double ConvMult, double Mult);
double CombinedMultiplier(bool Direct, uint8_t Kind1, uint8_t Kind2, double BraceEq, double Face2, double Face1,
                          double DirectMult, int32_t AddMethod);
// The panel code of a calculation wall's face, the project default where
// the wall has none.
Integer FacePanelCode(int Face, const TKeisanWall& Wall, const TCalcRun& Run);
// +1, -1 or 0: the sense in which the braces act on compression.
int WallBraceDirection(const BuildingModel& Building, int32_t WallIndex);
// The calculation walls by the boxes of their ends, in their order: for the
// two tests below, which then read only the walls near the one tested.
TBoxGrid WallEndBoxes(const TCalcRun& Run);
// WallEnds: WallEndBoxes of the run's walls as they are; none, every wall
// is read.
bool SpandrelFaceBounded(int Face, int32_t Position, const TCalcRun& Run, const TBoxGrid* WallEnds = nullptr);
bool JoinedFaceQualifies(int Face, int32_t Position, const TCalcRun& Run, const TBoxGrid* WallEnds = nullptr);
