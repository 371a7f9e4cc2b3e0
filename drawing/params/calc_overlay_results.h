#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "platform/types.h"

class BuildingModel;

// What the calculation overlays of the plan read of the calculation
// results. The result model lives above plan drawing, so it installs an
// implementation of this interface at start-up; with none installed the
// results count as not calculated and no overlay draws.
//
// Storeys are 1..5; a storey outside that range, or one without results,
// gives false (or an empty list). Pairs indexed [0] and [1] are, as in the
// result model, first the Y direction (lines whose position is an X
// coordinate) and then the X direction. Check bytes are 0 for a failed
// check. Positions and lengths are metres, forces newtons.

// A wall line of the wall-quantity check: position and existing wall quantity.
struct TOverlayWallLineQty {
    double Position = 0;
    double ExistWall = 0;
};

// One direction of a wall-quantity result.
struct TOverlayWallQtyXY {
    std::vector<TOverlayWallLineQty> Lines;
    double ExistWall = 0;
    double WindReqWall = 0;
    double SeismicRatio = 0;
    Byte SeismicOk = 1;
    double WindRatio = 0;
    Byte WindOk = 1;
    double StiffCentre = 0;
    double EccentRatio = 0;
};

// A storey's wall quantity (by the building standard or by the
// performance indication).
struct TOverlayWallQty {
    double SeismicReqWall = 0;
    TOverlayWallQtyXY XY[2];
};

// A wall line with the line its quantity is added to (-1 none) and its kind.
struct TOverlayWallLine {
    double Position = 0;
    int32_t Target = -1;
    Byte Kind = 0;  // 0 non-bearing, 1 bearing, 2 bearing and strong enough
};

// A quarter strip of the balance check.
struct TOverlayBalanceStrip {
    double Position = 0;
    double ReqWall = 0;
    double ExistWall = 0;
    double Ratio = 0;
    Byte Ok = 1;
};

struct TOverlayBalanceXY {
    Byte Ok = 1;
    double Ratio = 0;
    TOverlayBalanceStrip Strips[2];
};

// A wall line of the allowable-stress check, per load sense 0 and 1.
struct TOverlayStreetLine {
    double Position = 0;
    double ShearQ[2]{}, WindShearQ[2]{};
    double AllowPa[2]{};
    double CheckRatio[2]{}, WindCheckRatio[2]{};
    Byte Verdict[2]{1, 1}, WindVerdict[2]{1, 1};
};

// A zone between vertical planes, per load sense 0 and 1.
struct TOverlaySection {
    double Length = 0, Centre = 0;
    double PlusPa = 0, MinusPa = 0;
    double PlusQ[2]{}, MinusQ[2]{}, WindPlusQ[2]{}, WindMinusQ[2]{};
    Byte PlusOk[2]{1, 1}, MinusOk[2]{1, 1}, WindPlusOk[2]{1, 1}, WindMinusOk[2]{1, 1};
};

// Centres of one direction of the allowable-stress route, per load sense.
struct TOverlayEccent {
    double Gravity = 0;
    double WindCentroid[2]{};
    double StiffCentre[2]{};
};

// Floor diaphragms: areas with their wall lines and the intervals between
// successive lines.
struct TOverlayFlplDivision {
    double AverageExist = 0;
    double SeismicRatio = 0;
    Byte SeismicOk = 1;
    double WindRatio = 0;
    Byte WindOk = 1;
};
struct TOverlayFlplInterval {
    double ReqSeismic = 0, ReqWind = 0;
    std::vector<TOverlayFlplDivision> Divisions;
};
struct TOverlayFlplArea {
    std::vector<double> WallLines;
    std::vector<TOverlayFlplInterval> Intervals;  // interval j lies between wall lines j and j + 1
};

// The N-value result of a column on one storey: the two directions (N value
// and the verdicts of the foot [0] and head [1]) and the values of the
// joints chosen for the foot [0] and the head [1].
struct TOverlayNValueXY {
    double N = 0;
    Byte JudgeOk[2]{1, 1};
};
struct TOverlayNValue {
    int32_t Column = 0;  // 1-based record index of the column table
    TOverlayNValueXY XY[2];
    double ShikuN[2]{};
};

// Column-end tension: the allowable tensile capacities of the two end
// objects in field order and the two data records, each with plus [0] and
// minus [1] cases giving the required capacity and check of index 0 and 1.
struct TOverlayColmJointPM {
    double RequiredT[2]{};
    Byte TensionOk[2]{1, 1};
};
struct TOverlayColmJoint {
    double AllowT[2]{};
    TOverlayColmJointPM Data[2][2];
};

// A region of the floor-area quadrature: kind 0 rectangle, 1 to 4 the right
// triangle without the second, third, first or fourth corner; corner in
// millimetres, width and height in metres, area in square metres.
// A floor-area region's shape: the bounding rectangle, or the triangle left
// when one of its corners is cut off.
enum TOverlayRegionShape : Byte {
    kRegionRectangle = 0,
    kRegionNoLowerRight = 1,
    kRegionNoUpperRight = 2,
    kRegionNoLowerLeft = 3,
    kRegionNoUpperLeft = 4,
};

struct TOverlayFloorRegion {
    Byte Kind = kRegionRectangle;
    double CornerX = 0, CornerY = 0;
    double Width = 0, Height = 0;
    double Area = 0;
};

// A joint chosen by the calculation: none, unnamed, its own name, or (any
// other kind) a joint code; with the auxiliary hardware it lists.
enum TOverlayJointKind : int32_t { kJointResultNone = -1, kJointResultUnnamed = 0, kJointResultOwnName = 1 };

struct TOverlayJointResult {
    int32_t Kind = kJointResultNone;
    std::string Name;
    std::vector<std::string> Aux;
};

// One end of a beam-joint result: the joint, the number of auxiliary
// hardware items of its four lists and the required tension of cases 0, 1.
struct TOverlayBeamJointEnd {
    bool Set = false;
    int32_t Kind = 0;
    std::string Name;
    int32_t AuxCount = 0;
    double RequiredTN[2]{};
};

// Loads at a column from the section-check model, newtons.
struct TOverlayColumnLoads {
    double Dead = 0, Live = 0, Snow = 0;
};

// A foundation result: the member and its sections, offsets along the
// member in millimetres, per load case the load (N) and the distributed
// load (N/m).
struct TOverlayFoundationSection {
    double Start = 0, End = 0;
    double Load[5]{}, DistLoad[5]{};
};
struct TOverlayFoundation {
    int32_t OfsID = 0;
    std::vector<TOverlayFoundationSection> Sections;
};

class TCalcOverlayResults {
public:
    virtual ~TCalcOverlayResults() = default;

    // The calculated flag of the result root.
    virtual bool Calculated() const = 0;

    // Wall quantity by the building standard and by the performance indication.
    virtual bool WallComp(int32_t Storey, TOverlayWallQty& Data) const = 0;
    virtual bool WallCompEffic(int32_t Storey, TOverlayWallQty& Data) const = 0;
    virtual std::vector<TOverlayWallLine> WallLines(int32_t Storey, int32_t XY) const = 0;
    virtual bool Balance(int32_t Storey, int32_t XY, TOverlayBalanceXY& Data) const = 0;

    // Allowable-stress route.
    virtual std::vector<TOverlayStreetLine> StreetLines(int32_t Storey, int32_t XY) const = 0;
    virtual std::vector<TOverlaySection> Sections(int32_t Storey, int32_t XY) const = 0;
    virtual bool Eccent(int32_t Storey, int32_t XY, TOverlayEccent& Data) const = 0;
    // Cumulative centroid of the storey (X, Y).
    virtual bool CumCentroid(int32_t Storey, double& X, double& Y) const = 0;

    virtual std::vector<TOverlayFlplArea> FloorDiaphragms(int32_t Storey, int32_t XY) const = 0;
    // N-value results of the storey, in list order.
    virtual std::vector<TOverlayNValue> NValues(int32_t Storey) const = 0;
    // Column-end tension of the joint result with the identifier and storey.
    virtual bool ColumnJoint(int32_t OfsID, int32_t Storey, TOverlayColmJoint& Data) const = 0;

    // The column head and foot joints of the column-joint result and of the
    // N-value result (column by its 1-based record index) at a storey.
    virtual bool ColumnJointEnds(int32_t OfsID, int32_t Storey, TOverlayJointResult& Head,
                                 TOverlayJointResult& Foot) const {
        (void)OfsID, (void)Storey, (void)Head, (void)Foot;
        return false;
    }
    virtual bool NValueEnds(int32_t Column, int32_t Storey, TOverlayJointResult& Head,
                            TOverlayJointResult& Foot) const {
        (void)Column, (void)Storey, (void)Head, (void)Foot;
        return false;
    }
    // End 0 or 1 of the beam-joint result of a beam, in the result's own order.
    virtual bool BeamJointEnd(int32_t OfsID, int32_t EndIndex, TOverlayBeamJointEnd& End) const {
        (void)OfsID, (void)EndIndex, (void)End;
        return false;
    }
    // The loads reaching a column on a storey; the storeys of the members
    // meeting it are those of the building drawn.
    virtual bool ColumnLoads(const BuildingModel& Building, int32_t OfsID, int32_t Storey,
                             TOverlayColumnLoads& Loads) const {
        (void)Building, (void)OfsID, (void)Storey, (void)Loads;
        return false;
    }

    // The strength kinds (0 bearing .. 3 non-bearing) the calculation gave
    // the two faces of a wall (its 1-based record index), as the
    // calculation keeps them: exchanged for a wall running backwards.
    virtual bool WallFaceStrengths(int32_t Wall, Byte& Face1, Byte& Face2) const {
        (void)Wall, (void)Face1, (void)Face2;
        return false;
    }
    // The brace multiplier the calculation gave a wall (its 1-based record
    // index); 0 when its braces bear nothing.
    virtual bool WallBraceValue(int32_t Wall, double& Value) const {
        (void)Wall, (void)Value;
        return false;
    }
    // The symbol and the multiplier (rounded half up at four decimals) the
    // calculation gave a brace-plane region (its 1-based record index) of
    // a storey.
    virtual bool BracePlaneResult(int32_t Region, int32_t Storey, std::string& Symbol, double& Value) const {
        (void)Region, (void)Storey, (void)Symbol, (void)Value;
        return false;
    }
    // The area of the calculation room of a room (its 1-based record index).
    virtual bool CalcRoomArea(int32_t Room, double& Area) const {
        (void)Room, (void)Area;
        return false;
    }
    // The attic clear height of a storey, millimetres.
    virtual bool AtticClearHeight(int32_t Storey, double& Height) const {
        (void)Storey, (void)Height;
        return false;
    }
    // The foundation results, in list order.
    virtual std::vector<TOverlayFoundation> Foundations() const { return {}; }
    // A member running against the positive axis sense (its ends are then
    // exchanged for the result offsets), as the result model tests it.
    virtual bool BackwardDirection(double X1, double Y1, double X2, double Y2) const {
        return IsBackwardDirection(X1, Y1, X2, Y2);
    }

    // The floor-area quadrature of the storey.
    virtual std::vector<TOverlayFloorRegion> FloorAreaRegions(int32_t Storey) const = 0;

    // The calculation setting "偏芯率で性能表示の壁量": centre of rigidity and
    // eccentricity of the wall-quantity route taken from the performance
    // indication.
    virtual bool EccentWallCompEffic() const = 0;
};

// Installed by the calculation result model (not owned); nullptr removes it.
void SetCalcOverlayResults(const TCalcOverlayResults* Results);
const TCalcOverlayResults* CalcOverlayResults();
// The installed results when they are calculated, else nullptr.
const TCalcOverlayResults* CalculatedOverlayResults();

// Puts the calculation overlays into the sub-passes of the plan drawing
// pass (items 150 to 166); called with the other plan sub-passes at start-up.
void InstallCalcOverlayPasses();
