#pragma once

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"

class TKakoBuild;

// The line member as the joint build sees it after its ends are
// normalised: centre line, section, absolute top at the start, plan
// direction in tenths of a degree, square outline (corners 0, 3 at P1) and
// its two long sides (0 -> 1 and 3 -> 2).
struct TMemberFrame {
    TPoint2D P1{}, P2{};
    double Width = 0, Depth = 0, MemberTop = 0;
    int32_t DirAngle = 0;
    std::array<TPoint2D, 5> Outline{};
    std::array<std::array<TPoint2D, 2>, 2> Side{};
};

// Height to which a roof face cuts a member at P: its plane there less the
// roof build-up ("ケラバカット" turned vertical); 2147483647 without the
// face's eave line.
double RoofCutHeightAt(const TKakoBuild& Build, int32_t Face, const TPoint2D& P);

// Upper-storey members (Floor above 1): the ends whose top corners lie
// under a roof face near one of its verges get a roof cut record each.
void BuildUpperRoofCuts(TKakoBuild& Build, const TMemberFrame& M, int Floor);

// Every hip and valley that crosses the member with its underside below the
// member's top: one crossing record each (ten at most, HipCutTableFull
// beyond).
void BuildHipValleyCrossings(TKakoBuild& Build, const TMemberFrame& M);

// Where a roof face lies over the member with its plane below the member's
// top on the low side, the seat cut along that side, paired from the marks
// of every face into the member's rafter seat lists.
void BuildRoofPlaneSeats(TKakoBuild& Build, const TMemberFrame& M);
