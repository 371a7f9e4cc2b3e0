#pragma once

#include <string>

#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;

// Framing of an opening in its wall: a lintel above it and a window sill
// below it, both along the whole wall, and a mullion on each side.

// Opening flag bits that the opening page's choices set.
constexpr Cardinal kOpeningMullionsAtStuds = 0x800;
constexpr Cardinal kOpeningRough = 0x80000;
// Choices 1 to 4: 1本引き込み, 2本引き込み, 3本引き込み, 玄関ドア.
constexpr Cardinal kOpeningDoorChoiceBits[4] = {0x1000, 0x2000, 0x4000, 0x2000000};
// The flag bits of the three choices of the opening page.
Cardinal OpeningChoiceFlags(bool RoughOpening, bool MullionsAtStuds, Byte DoorChoice);

// What the opening page sets for the framing of one opening.
struct TOpeningFramingSpec {
    bool LintelOn = false, SillOn = false, MullionOn = false;
    Integer LintelMaterial = 0, LintelWidthCode = 0, LintelDepthCode = 0;
    Integer SillMaterial = 0, SillWidthCode = 0, SillDepthCode = 0;
    Integer MullionMaterial = 0, MullionWidthCode = 0, MullionDepthCode = 0;
    Double LintelClearance = 0, SillClearance = 0, MullionClearance = 0;
    bool SillStudNotch = false, LintelStudNotch = false, RoughOpening = false;
    bool LintelColumnNotch = false, SillColumnNotch = false;
    bool MullionsAtStuds = false;
    Byte DoorChoice = 0;  // 0 none, 1..4
};

// Mode 0 appends the opening (Values with P1 and P2) to the wall at
// WallIndex and frames it; any other mode frames the existing opening
// OpeningID, whose values Values must hold. False when the opening does not
// fit on the wall or overlaps another of its openings; nothing is changed.
bool PlaceOpeningFraming(BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                         Integer OpeningID, const TOpeningRec& Values, const TOpeningFramingSpec& Framing);

// The refusal of the first lintel, sill or mullion Framing places whose
// width or depth row is no size in millimetres; "" when none.
std::string OpeningFramingSizeProblem(const TOpeningFramingSpec& Framing, const std::string& Cannot);

// The placement limits of lintel, sill and mullion (project 環境.ini,
// 150 mm each by default), read on every call: the settings may change.
struct TFramingLimits {
    Double Lintel = 15000, Sill = 15000, Mullion = 15000;
};
TFramingLimits ReadOpeningFramingLimits();

// Whether PlaceOpeningFraming stands a mullion beside the opening of ends P1
// and P2: on either side its end lies farther than the limit from the wall's.
bool MullionBesideOpening(const TWallRec& Wall, const TPoint2D& P1, const TPoint2D& P2, const TFramingLimits& Limits);
// Framing with each member switched off that PlaceOpeningFraming would not
// stand for the opening Values between P1 and P2 on the wall at WallIndex:
// the limits, the shape and the wall's height leave it out. Its size rows
// are then read by nothing.
TOpeningFramingSpec PlacedOpeningFraming(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2,
                                         Integer WallIndex, const TOpeningRec& Values,
                                         const TOpeningFramingSpec& Framing);

// The fitting tests of PlaceOpeningFraming alone; the opening record at
// ExcludeIndex (the one being changed) takes no part.
bool CheckOpeningPlacement(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                           const TOpeningRec& Values, Integer ExcludeIndex);
// Why those tests refuse the opening (a sentence for the user), or empty when
// it fits.
std::string OpeningPlacementProblem(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                                    const TOpeningRec& Values, Integer ExcludeIndex);

// The braces of the wall at WallIndex that one of its openings cuts through
// removed, and the wall's brace pattern bits of them cleared, so that no
// later regeneration puts them back; how many went.
int32_t RemoveBracesCutByOpenings(BuildingModel& Building, Integer WallIndex);
