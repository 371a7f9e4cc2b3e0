#pragma once

// The joint checks that follow the member checks of a calculation run: the
// counterweights of beams, the boundary-beam shears, the column head and
// foot joints with their required tension, the rafter and roof-post joints
// and the joints at the ends of the horizontal members.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "platform/types.h"

class BuildingModel;
class TDSantei;
class TColmJoint;
class TKeisanMain;
class TColmJointTopBtm;
class TMetalData;
struct TCalcRun;
struct TCalcPhaseContext;
struct TCalcStoreyRegions;

// One row of the column hardware master as the column-joint checks read it.
struct TColmMetalWork {
    std::string MetalName, MetalSymbol;
    double MetalTa = 0, MetalQa = 0;
    bool FoundationLink = false;
    double ExponentN = 0;
    bool Independent = false;
    double Value0 = 0;
};
// Always succeeds: 0.
int FillColmMetalWork(const TMetalData& Row, TColmMetalWork& Work);

// The columns of the storey below that take the tension of a column at its
// foot, with their ratios: the column itself when it runs on, else the first
// column under its foot, else the columns carrying the first beam under it.
// Column numbers are record numbers.
void DistributeColumnTension(const BuildingModel& Building, int32_t Column, bool Through, TList_Longint& Targets,
                             TList_Double& Ratios);

// ---- column head and foot joints ----

// End 1 the head, 0 the foot. Foundation is the hardware's "基礎接続".
void FillColumnEndHardware(const BuildingModel& Building, const TDSantei& Member, int End, bool& Foundation,
                           TColmJointTopBtm& Record, Integer ColumnId, Integer JointNo, bool Through);
// The calculation walls of a run by their start points, so that a column
// reads only the walls that can reach its faces.
class TColumnWallIndex {
public:
    explicit TColumnWallIndex(const TCalcRun& Run);
    // Ascending: every model wall with a calculation wall that can meet the
    // rectangle X0..X1, Y0..Y1 (1/100 mm), and some that cannot.
    void WallsNear(double X0, double Y0, double X1, double Y1, std::vector<int32_t>& Walls) const;

private:
    double fReach = 0;
    // One item a wall with a calculation wall: its start, or everywhere
    // when its length is not finite.
    TBoxGrid fGrid;
    std::vector<int32_t> fWalls;
    mutable std::vector<int32_t> fNear;
};

// The first pass for one member and storey; CornerOutline is the outline of
// the outer-corner test. Walls (optional) spares reading every wall.
void CalcColumnJoints(TCalcRun& Run, int32_t Storey, const TList_Point3D& CornerOutline, const TDSantei& Member,
                      const TColumnWallIndex* Walls = nullptr);
// The columns of one storey's joints by the columns below that their
// tension shares take, in the joints' order, for each of the two methods
// that share: made once a storey, so that a column does not read every
// joint of the storey above.
class TUpperShareIndex {
public:
    TUpperShareIndex(const TKeisanMain& Root, int32_t Storey);
    const std::vector<int32_t>& Nomal(int32_t Column) const { return Of(fNomal, Column); }
    const std::vector<int32_t>& NVal(int32_t Column) const { return Of(fNVal, Column); }

private:
    using TMap = std::unordered_map<int32_t, std::vector<int32_t>>;
    static const std::vector<int32_t>& Of(const TMap& M, int32_t Column);
    TMap fNomal, fNVal;
};

// The second pass: the required tension of the run's method and the checks.
// FloorAbove is the floor-area outline of the storey above; Upper
// (optional), the index of the joints of the storey above.
void CalcColumnJoints2(TCalcRun& Run, int32_t Storey, const TList_Point3D& FloorAbove, const TDSantei& Member,
                       const TUpperShareIndex* Upper = nullptr);
void CheckColumnJointDirection(TCalcRun& Run, int32_t Storey, int Direction, TColmJoint& Joint);

// ---- counterweights and boundary beams ----

void CalcCounterWeight(TCalcRun& Run, const TDSantei& Member);
void CalcBorderBeamShear(TCalcRun& Run);

// ---- roof joints ----

void CalcRafterJoints(TCalcRun& Run, const TDSantei& Member);
void CalcPurlinPostJoints(TCalcRun& Run, const TDSantei& Member);

// ---- beam-end joints ----

// Diaphragms: the horizontal-diaphragm outlines by level.
void CalcBeamEndJoints(TCalcRun& Run, const TCalcStoreyRegions& Diaphragms, const TDSantei& Member);
// True unless the joint at that end (face 5 start, else end) is the female
// half of a splice.
bool IsNotFemaleSpliceEnd(const BuildingModel& Building, Integer Member, uint8_t Face);

// A combined-check term: a zero exponent gives 1; a negative base with a
// non-integral exponent, which has no real power, counts 0.
double JointPowerTerm(double Base, double Exponent);

// ---- the phases ----

// Column joints of every storey from the top down, then the beam-end joints
// (calculation kinds 0, 1 and 3; the joint recalculation).
bool RunColumnBeamJointPhase(TCalcPhaseContext& Context);
// Installs the phase above and the two joint stages of the allowable-stress
// route: counterweights, boundary-beam shears, column and roof joints once
// the wall lines have their moments; beam-end joints and the sill phase once
// the spans have theirs.
void InstallJointPhases();
