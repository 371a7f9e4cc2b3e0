#pragma once

#include <string>

#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// One member kind of the area generator.
struct TAreaMember {
    Integer Material = 0, WCode = 0, HCode = 0;
    Double W = 0, H = 0;
    Double Clr = 0;
};

struct TAreaJoistSettings {
    bool AlongX = false;    // joists run along x (positions step along y)
    bool ByCount = false;   // "本数": Count joists per rectangle instead of a pitch
    TPoint2D Origin;
    Double Pitch = 45500;   // "スパン"
    Integer Count = 1;
    TAreaMember Joist;
    Double JoistTop = 0;    // level offset of the joists' top
    Byte JoistKind = 0;
    TAreaMember SideJoist;  // "際根太"
    bool SideJoists = false;
    TAreaMember Ledger;     // "根太掛"
    bool Ledgers = false;
    bool LedgerUnderJoist = false;  // "根の下端～" (by LedgerOffset), else "根太に揃える"
    Double LedgerOffset = 0;
};

// The joist positions across one rectangle (Lo..Hi along the stepping
// axis), at a pitch from Origin or by count; none for a pitch of 0 or below.
void AreaJoistPositions(Double Lo, Double Hi, Double Origin, Double Pitch, bool ByCount, Integer Count,
                        std::span<Double> Out, Integer& N);

// Lays the joists of the rectangles (two opposite corners each, at most 20)
// on floor level Floor.
void GenerateJoistsInArea(BuildingModel& Building, Byte Floor, std::span<const TSegment2D> Rects,
                          const TAreaJoistSettings& S);

struct TKerabaAreaRec;

// Width and height in model units named by the section master's width and
// height codes (the names read as millimetres); 0 for an unknown code.
void MasterSectionSizes(Integer WCode, Integer HCode, Double& W, Double& H);

// The joist settings a joist region keeps in its unnamed arrays:
//   JoistCodes[0]  joist material, width code, height code
//   JoistInts[0]   direction flag (1: joists along x)
//   JoistInts[1]   count flag, JoistInts[2] joists per rectangle
//   JoistInts[3]   joist kind
//   JoistInts[7]   height choice (1: the second stored joist height)
//   JoistValues[0], [1] grid origin x, y; [2] pitch; [3] joist top level;
//   JoistValues[4] joist clearance; [8] the second joist height
//   JoistCodes[1], [2]  side joist and ledger material and codes
//   JoistInts[4], [5]   side joists on, ledgers on; [6] ledger rule (1: under the joists)
//   JoistValues[5], [6] side-joist and ledger clearance; [7] ledger offset
TAreaJoistSettings AreaJoistSettingsOf(const TKerabaAreaRec& R);
// The refusal of the first joist, side joist or ledger the settings lay
// whose width or depth row is no size in millimetres; "" when none.
std::string AreaJoistSizeProblem(const TAreaJoistSettings& S, const std::string& Cannot);
void StoreAreaJoistSettings(TKerabaAreaRec& R, const TAreaJoistSettings& S, Byte HeightChoice, Double SecondH);

// Lays the joists of processing region Region (1-based) again from its
// stored settings, clipped to its outline; DeleteOld first removes the joists
// and ledgers whose midpoints lie inside it. An index out of range does nothing.
void JoistsInArea(BuildingModel& Building, Integer Region, bool DeleteOld);
