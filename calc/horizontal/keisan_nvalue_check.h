#pragma once

// The N-value check of the column heads and feet (N値計算法) on the
// performance-indication route, and the recalculation of it on stored
// results after hardware has been placed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TKeisanNValue;
class TKeisanNValueData;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;

// What the columns of one storey read around them: the storey's walls by
// the boxes of their calculation walls, the N-value rows of the storey
// above by the columns they hand their share to, the first brace of each
// wall and the hold-downs at each column. Made when the storey above is
// done; walls, rows and records added later are not in it.
class TNValueStoreyIndex {
public:
    TNValueStoreyIndex(const BuildingModel& Building, int32_t Storey, const TKeisanMain& Root);

    struct TWall {
        int32_t Wall;
        double X1, Y1, X2, Y2;  // the calculation wall's ends, 1/100 mm
    };
    struct TUpperRow {
        const TKeisanNValue* Column;
        const TKeisanNValueData* Row;
        int32_t At;  // the first place of the lower column in the row
    };
    int32_t Storey() const { return fStorey; }
    const std::vector<TWall>& Walls() const { return fWalls; }
    // Walls whose box meets the box Lo..Hi, as places in Walls(), ascending.
    void WallsMeeting(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const;
    // The rows above that list the column, in the order of the results.
    const std::vector<TUpperRow>& RowsAbove(int32_t Column) const;
    // The first brace frame (1-based) of the wall with the identifier, 0
    // when none.
    int32_t FirstBrace(Integer WallID) const;
    // The hold-downs (1-based, ascending) under the column's foot (End 0:
    // the column is their upper one) or over its head (End 1), by the
    // column's address.
    const std::vector<int32_t>& HoldDownsAt(int End, Integer Column) const;

private:
    int32_t fStorey = 0;
    std::vector<TWall> fWalls;
    TBoxGrid fGrid;
    std::unordered_map<int32_t, std::vector<TUpperRow>> fRowsAbove;
    std::unordered_map<Integer, int32_t> fFirstBrace;
    std::unordered_map<Integer, std::vector<int32_t>> fHoldDowns[2];
};

// Column c (1-based) on storey s; the diaphragm outline of level s+1 and
// the floor-area outline of storey s+1. Warnings may be absent. Without an
// index of the storey (or with one of another) the call makes its own.
void CalcColumnNValue(const BuildingModel& Building, int32_t Storey, int32_t Column, const TList_Point3D& Diaphragm,
                      const TDataWorkFile& Work, TList_KeisanWarning* Warnings, TKeisanMain& Root,
                      const TList_Point3D& FloorOutline, const TKeisanEnv& Env,
                      const TNValueStoreyIndex* Index = nullptr);

// The shares of the columns below: weight by distance (Mode 0) or by the
// angular sector each candidate covers around Centre. A zero weight takes
// no share; the shares never hold NaN.
void SharesByWeight(int32_t Mode, const TPoint2D& Centre, const std::vector<TPoint2D>& Candidates,
                    std::vector<double>& Shares);

// A column without a joint record, or one whose record is missing, has a
// joint class of its own: -1 means no row of the joint master.
using TJointKindClassTable = std::vector<int32_t>;
// The fixed table of the 65 joint kinds, the one in use until replaced.
TJointKindClassTable DefaultJointKindClasses();
// The joint class of a joint kind (-1 for a kind the table does not know).
int32_t JointKindClass(int32_t Kind);
// The class of the column joint master a post end of this joint kind takes.
int32_t ColumnEndJointClass(int32_t Kind);
