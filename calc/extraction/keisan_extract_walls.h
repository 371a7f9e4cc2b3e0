#pragma once

// Walls into calculation walls: where a wall really runs, its clear
// heights, frame, finishes, face panels, braces, loads above and below the
// split height and the strength kind of each face.

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
struct TCalcRun;

// False after warning 27 or 28, once the whole record is filled.
bool ExtractWall(int32_t I, TCalcRun& Run);
// The weights a wall of the kind carries (its frame and two finishes) on
// every route but the wall-quantity one.
bool WallCarriesWeights(Byte Kind);
// The row of the 構造計算 page whose codes a wall of the kind takes when it
// has none of its own.
enum TWallLoadClass : int { cWallLoadNone = -1, cWallLoadOuter, cWallLoadInner, cWallLoadMinor, cWallLoadGable };
TWallLoadClass WallLoadClass(Byte Kind);
// One warning for each pair of walls standing in each other on one line, on
// the later wall, naming the earlier: the calculation counts both.
void WarnOverlappingWalls(TCalcRun& Run);

// The height at which wall and opening loads split into upper and lower.
Double LoadSplitHeight(int Storey, const TCalcRun& Run);
// The point moved onto the centre of the first column or roof post whose
// footprint holds it, else of the nearest one that the line A-B reaches
// within Reach beyond P; with that member (-1 and the point itself for none).
TPoint2D SnapWallEndToColumn(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B, Double Bottom, Double Top,
                             Double Reach, const TCalcRun& Run, Integer& Member);
// A column of a type that can end a bearing wall (not ダミー柱, 半柱 ...).
bool IsWallEndColumn(const BuildingModel& Building, Integer Member);

struct TWallBounds {
    bool UpperFound = false;
    Double UpperFace = 0, UpperDepth = 0;
    bool LowerFound = false;
    Double LowerFace = 0, LowerDepth = 0;
};
// The horizontal members above and below wall i (heights absolute).
TWallBounds FindWallBoundingMembers(int32_t I, const TCalcRun& Run);
// The level a member belongs to by its start height.
int MemberLevel(const BuildingModel& Building, Integer Member);
// The highest top and lowest bottom of the openings of a wall (by its
// identifier); false when it has none.
bool WallOpeningHeightRange(const BuildingModel& Building, Integer WallId, Double& HighestTop, Double& LowestBottom);

struct TBraceMultEntry {
    std::string Name, Text;
    double Mult = 0, Comp = 0, Tens = 0;
};
// The brace-master row nearest above thickness W and width D (mm).
bool FindBraceMultEntry(double W, double D, TBraceMultEntry& Entry);

// Effective panel height of a face and its attaching height (internal).
void CalcPanelEffHeight(int Face, Integer HeightCode, int32_t I, Double Bottom, Double Top, const TCalcRun& Run,
                        Double& EffHeight, Double& PanelHeight);
// 0 耐力, 1 準耐力, 2 腰壁等, 3 非耐力; sets the join flag of a full-height
// 大壁 face too short for its panel. EndColumns: both ends stand on columns
// that can end a bearing wall (IsWallEndColumn). Heights and lengths in mm.
uint8_t ClassifyFaceStrength(Integer HeightCode, bool EndColumns, int32_t WallType, bool Spandrel, double NailFactor,
                             double EffHeight, double ClearHeight, double StoreyRatio, double Length, double HWLimit,
                             double MinWidth, const TCalcRun& Run, uint8_t& JoinFlag);

// Opening fields the calculation reads.
struct TOpeningRec;
bool OpeningLoadOn(const TOpeningRec& O);
Integer OpeningLoadCode(const TOpeningRec& O);
