#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Opening frames (開口フレーム): two posts set in from the facing faces of two
// base columns, a head beam over them and, for the box type, a foot member,
// with the frame's own bolt rows. Lengths are internal units.

struct TOpeningFrameMember {
    Integer Material = -1, WidthCode = -1, DepthCode = -1;
    Double Width = 0, Depth = 0;
};

struct TOpeningFrameBolts {
    Integer Kind = 0;
    Double Start = 0, End = 0, Pitch = 0;  // pitch 0: no bolts
};

// The values of the opening-frame page.
struct TOpeningFrameInput {
    Byte FrameType = 0;  // 0 門型, 1 門型 with a split head beam, 2 BOX型
    Double Z = 0;
    Double ClearTop = 0, ClearBottom = 0, ClearLeft = 0, ClearRight = 0;
    Double BeamExtension = 0;  // stored only
    TOpeningFrameMember Post, Beam, Sill;
    TOpeningFrameBolts PostBolts, BeamBolts;
};

// Checks the place, appends the frame record and makes its members. A second
// frame on the same line of the level is refused with "配置できません"; a
// member that the placement refuses is named in a message and its slot stays
// empty. The result is always 255.
Byte PlaceOpeningFrame(BuildingModel& Building, Byte Level, Integer BaseColumn1, Integer BaseColumn2,
                       const TPoint2D& P1, const TPoint2D& P2, const TOpeningFrameInput& V);

// True when a frame of the level other than record Except (1-based; 0 none)
// lies on the line P1-P2 and overlaps it: the place PlaceOpeningFrame refuses.
bool OpeningFrameLineTaken(const BuildingModel& Building, Byte Level, const TPoint2D& P1, const TPoint2D& P2,
                           int32_t Except = 0);

// Appends the frame record with a new identifier; returns its index.
int32_t AddOpeningFrame(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level,
                        const TOpeningFrameInput& V);

// Bolt positions along a piece of length L.
std::vector<Double> BoltPositionsAlong(bool Reverse, Double Pitch, Double EndDistance, Double StartDistance, Double L);

// Removes the automatic bolts of the frame's members (kind 45 on posts, 31
// on beams and sills) and adds the frame's own rows.
void ReplaceOpeningFrameBolts(BuildingModel& Building, int32_t FrameIndex);
